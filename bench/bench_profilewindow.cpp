// The profile window driven offscreen on a roller of 12 mm on a flat (a line contact of 4000 N):
// a keystroke in the main window's force box with the profile window open (the main window's own
// calculation and the profile window's request, never a wait for the solver), and the time from a
// keystroke in the profile window until its coarse answer and its answer of the normal resolution
// are painted (the worker's solve, the figures and the results table). The processor time of those
// two is the whole process's (the worker's threads and the window's), beside the wall time.
#include "mainwindow/maincalvoro.h"
#include "profile/figureview.h"
#include "profile/profilewindow.h"
#include "support/services.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <benchmark/benchmark.h>
#include <memory>

using namespace calvoro;

namespace {

void sendKey(QWidget* w, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

void retype(QLineEdit* e, const QString& text) {
    e->selectAll();
    sendKey(e, Qt::Key_Backspace, QStringLiteral("\b"));
    for (const QChar c : text)
        sendKey(e, c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_Period, QString(c));
}

struct BenchServices {
    BenchServices() { services.setMessagePresenter(&messages); }
    Services services;
    MessageRecorder messages;
};

// The main window with a roller on a flat and its profile window open with a crowned roller.
struct Windows {
    std::unique_ptr<MainCalvoro> main;
    ProfileWindow* profile = nullptr;
};

Windows rollerWindows() {
    static BenchServices bench;
    Windows w;
    w.main = std::make_unique<MainCalvoro>(bench.services);
    w.main->show();
    QApplication::processEvents();
    w.main->findChild<QRadioButton*>(QStringLiteral("optLine"))->click();
    auto box = [&w](const char* name) { return w.main->findChild<QLineEdit*>(QString::fromLatin1(name)); };
    if (!w.main->session().infinite(InputField::R21))
        w.main->findChild<QCheckBox*>(QStringLiteral("chkInf21"))->click();
    retype(box("txtR11"), QStringLiteral("6"));
    retype(box("txtLength"), QStringLiteral("12"));
    retype(box("txtFn"), QStringLiteral("4000"));
    QApplication::processEvents();
    w.main->findChild<QToolButton*>(QStringLiteral("picProfile"))->click();
    w.profile = w.main->findChild<ProfileWindow*>(QStringLiteral("frmProfile"));
    w.profile->resize(1280, 720);
    emit w.profile->findChild<QComboBox*>(QStringLiteral("cboPreset"))->activated(2); // crowned roller
    w.profile->runner().waitIdle(60000);
    return w;
}

// A keystroke in the main window's force box with the profile window open: the main window's
// calculation and repaint, and the profile window's new request (the solve runs on meanwhile).
void BM_KeystrokeMainWindowProfileOpen(benchmark::State& state) {
    Windows w = rollerWindows();
    QLineEdit* fn = w.main->findChild<QLineEdit*>(QStringLiteral("txtFn"));
    fn->setCursorPosition(static_cast<int>(fn->text().size()));
    bool append = true;
    const int before = w.profile->runner().latest();
    for (auto _ : state) {
        if (append)
            sendKey(fn, Qt::Key_5, QStringLiteral("5"));
        else
            sendKey(fn, Qt::Key_Backspace, QStringLiteral("\b"));
        append = !append;
        QApplication::processEvents();
    }
    state.counters["profile_requests"] = double(w.profile->runner().latest() - before);
    w.profile->runner().waitIdle(60000);
}
BENCHMARK(BM_KeystrokeMainWindowProfileOpen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// From a keystroke in the tilt box until the answer of the coarse grid (`coarse`) or of the
// normal resolution is painted on the pressure map.
void answerPainted(benchmark::State& state, bool coarse) {
    Windows w = rollerWindows();
    QLineEdit* tilt = w.profile->findChild<QLineEdit*>(QStringLiteral("txtTilt"));
    auto* map = w.profile->findChild<FigureView*>(QStringLiteral("picPressureMap"));
    const QString tilts[] = {QStringLiteral("0.01"), QStringLiteral("0.02")};
    int k = 0;
    double solver = 0;
    for (auto _ : state) {
        // An event loop that sleeps until the answer comes, as the program's does: a loop of
        // processEvents would keep a core busy that the worker needs.
        bool shown = false;
        QEventLoop loop;
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        auto c = QObject::connect(w.profile, &ProfileWindow::answerShown, &loop, [&](bool isCoarse) {
            if (isCoarse == coarse) {
                shown = true;
                loop.quit();
            }
        });
        retype(tilt, tilts[k++ % 2]);
        if (!shown)
            loop.exec();
        // The figures of that answer on the screen.
        map->repaint();
        QObject::disconnect(c);
        solver += w.profile->answerSeconds();
        state.PauseTiming();
        w.profile->runner().waitIdle(60000);
        state.ResumeTiming();
    }
    // The worker's share: the solve alone, without the queue, the figures and the table.
    state.counters["solve_ms"] = benchmark::Counter(1e3 * solver, benchmark::Counter::kAvgIterations);
}

void BM_CoarseAnswerPainted(benchmark::State& state) {
    answerPainted(state, true);
}
BENCHMARK(BM_CoarseAnswerPainted)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_NormalAnswerPainted(benchmark::State& state) {
    answerPainted(state, false);
}
BENCHMARK(BM_NormalAnswerPainted)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Calvoro"));
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
