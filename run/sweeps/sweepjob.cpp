// Worker threads of a sweep: one fresh calculation run per point.
#include "run/sweeps/sweepjob.h"

#include <algorithm>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#elif defined(_WIN32)
#include <windows.h>
#endif

namespace calvoro {

namespace {

// A worker below the priority of the user-interface thread: the scheduler hands a keystroke's
// work the processor at once, and the sweep what is left.
void lowerThisThreadsPriority() {
#if defined(__linux__)
    // Linux schedules threads by their own nice value; the thread's id names it.
    const auto tid = static_cast<id_t>(syscall(SYS_gettid));
    (void)setpriority(PRIO_PROCESS, tid, 10);
#elif defined(_WIN32)
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
#endif
}

} // namespace

SweepJob::SweepJob(std::vector<RunInputs> points, RunServices services, unsigned threads, bool background)
    : m_points(std::move(points)), m_services(std::move(services)), m_background(background) {
    if (threads == 0)
        threads = std::max(1u, std::thread::hardware_concurrency());
    threads = unsigned(std::min<std::size_t>(threads, m_points.size()));
    m_running = threads;
    m_threads.reserve(threads);
    try {
        for (unsigned i = 0; i < threads; ++i)
            m_threads.emplace_back([this] { work(); });
    } catch (...) {
        // No thread to be had: the ones started stop, and the caller hears why.
        m_running -= threads - unsigned(m_threads.size());
        cancel();
        wait();
        throw;
    }
}

SweepJob::~SweepJob() {
    cancel();
    wait();
}

void SweepJob::cancel() {
    m_cancel = true;
}

void SweepJob::wait() {
    for (std::thread& t : m_threads)
        if (t.joinable())
            t.join();
}

std::vector<std::pair<std::size_t, RunResults>> SweepJob::takeFinished() {
    std::vector<std::pair<std::size_t, RunResults>> out;
    std::lock_guard<std::mutex> lock(m_mutex);
    out.swap(m_finished);
    return out;
}

void SweepJob::work() {
    if (m_background)
        lowerThisThreadsPriority();
    while (!m_cancel.load()) {
        const std::size_t i = m_next.fetch_add(1);
        if (i >= m_points.size())
            break;
        RunResults r = runCalculation(m_points[i], m_services);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished.emplace_back(i, std::move(r));
        }
        ++m_done;
    }
    --m_running;
}

std::vector<RunResults> runSweepPoints(const std::vector<RunInputs>& points, const RunServices& services,
                                       unsigned threads) {
    std::vector<RunResults> results(points.size());
    SweepJob job(points, services, threads);
    job.wait();
    for (auto& [i, r] : job.takeFinished())
        results[i] = std::move(r);
    return results;
}

} // namespace calvoro
