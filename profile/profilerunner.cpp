// The worker of the profile window: one run at a time on the thread pool, stopped through the
// solver's progress calls when a newer input arrives.
#include "profile/profilerunner.h"

#include "run/profilesettings.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <chrono>

namespace calvoro {

namespace {

// Depth levels of the coarse answer: enough to place the maxima, few enough to answer at once.
constexpr int kCoarseLevels = 8;

double secondsSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

} // namespace

ProfileRunner::ProfileRunner(QObject* parent) : QObject(parent), m_watcher(new QFutureWatcher<void>(this)) {
    connect(m_watcher, &QFutureWatcherBase::finished, this, [this] { finished(); });
}

ProfileRunner::~ProfileRunner() {
    m_pending.reset();
    m_shared->latest.fetch_add(1);
    m_watcher->waitForFinished();
}

int ProfileRunner::request(const ProfiledRunInputs& inputs) {
    const int n = m_shared->latest.fetch_add(1) + 1;
    m_pending = inputs;
    m_pendingRequest = n;
    if (!m_running)
        start();
    return n;
}

void ProfileRunner::cancel() {
    m_pending.reset();
    m_shared->stopped.store(m_shared->latest.load());
}

bool ProfileRunner::busy() const {
    return m_running || m_pending.has_value();
}

bool ProfileRunner::waitIdle(int ms) {
    // An event loop that sleeps until the runner is idle: a loop of processEvents would keep a core
    // busy that the worker needs.
    if (busy()) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        connect(this, &ProfileRunner::idle, &loop, &QEventLoop::quit);
        loop.exec();
    }
    QCoreApplication::processEvents();
    return !busy();
}

void ProfileRunner::start() {
    if (!m_pending)
        return;
    const ProfiledRunInputs inputs = *m_pending;
    const int n = m_pendingRequest;
    m_pending.reset();
    m_running = true;
    std::shared_ptr<Shared> shared = m_shared;
    // The answers go back through queued calls on this object, which waits for the run before it
    // goes: `this` outlives every call the worker makes.
    m_watcher->setFuture(QtConcurrent::run([shared, inputs, n, this] {
        auto stale = [&shared, n] { return shared->latest.load() != n || shared->stopped.load() == n; };
        ProfiledRunControl control;
        control.cancelled = stale;
        if (inputs.resolution != halfspace::Resolution::Coarse) {
            const auto t0 = std::chrono::steady_clock::now();
            auto r = std::make_shared<ProfiledRunResults>(runProfiledContact(
                withResolution(inputs, halfspace::Resolution::Coarse, kCoarseLevels), control, shared->coarseSolver));
            const double s = secondsSince(t0);
            if (stale())
                return;
            QMetaObject::invokeMethod(
                this, [this, n, r, s] { emit answered(n, true, r, s); }, Qt::QueuedConnection);
            // Input the solver refuses is refused on every grid.
            if (!r->ok && (r->errorKind == halfspace::SolverError::Kind::BadInput ||
                           r->errorKind == halfspace::SolverError::Kind::BadTable))
                return;
        }
        double last = -1;
        control.progress = [this, n, &last](const std::string& stage, double fraction) {
            // The pressure takes about half the time, the stresses of each body a quarter.
            double total = fraction;
            if (stage == "pressure")
                total = 0.5 * fraction;
            else if (stage == "stresses 1")
                total = 0.5 + 0.25 * fraction;
            else if (stage == "stresses 2")
                total = 0.75 + 0.25 * fraction;
            else if (stage == "grid" || stage == "stiffness")
                return;
            if (total - last < 0.01 && total < 1)
                return;
            last = total;
            QMetaObject::invokeMethod(
                this, [this, n, total] { emit progressed(n, total); }, Qt::QueuedConnection);
        };
        const auto t0 = std::chrono::steady_clock::now();
        auto r = std::make_shared<ProfiledRunResults>(runProfiledContact(inputs, control, shared->solver));
        const double s = secondsSince(t0);
        if (shared->stopped.load() == n && shared->latest.load() == n) {
            QMetaObject::invokeMethod(
                this, [this, n] { emit cancelled(n); }, Qt::QueuedConnection);
            return;
        }
        if (stale())
            return;
        QMetaObject::invokeMethod(
            this, [this, n, r, s] { emit answered(n, false, r, s); }, Qt::QueuedConnection);
    }));
}

void ProfileRunner::finished() {
    m_running = false;
    if (m_pending)
        start();
    else
        emit idle();
}

} // namespace calvoro
