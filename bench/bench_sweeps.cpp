// Parametric sweeps: a 1,000-point force sweep of a slender ellipse (b/a 0.1) with its
// subsurface maxima, on the worker threads of a sweep (all cores) and on one thread; and the
// main window's keystroke in the force box while the sweep window computes such a sweep (each
// stroke changes the calculation, so each one also restarts the sweep). Targets: the sweep
// 0.5 s; a keystroke as fast as without a sweep (it never waits for the points).
#include "mainwindow/maincalvoro.h"
#include "mainwindow/sweepsourceadapter.h"
#include "run/sweeps/sweepdata.h"
#include "run/sweeps/sweepjob.h"
#include "run/sweeps/sweeptables.h"
#include "support/services.h"
#include "sweeps/sweepwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <thread>

using namespace calvoro;

namespace {

// A steel ellipse whose axis ratio b/a is 0.1: R1y found by bisection on the run itself.
RunInputs slenderEllipse() {
    RunInputs in;
    in.R1x = 10e-3;
    in.R2x = in.R2y = kFlatRadius;
    in.E1 = in.E2 = 210e9;
    in.nu1 = in.nu2 = 0.3;
    in.Fn = 100;
    const SweepResult& ratio = *findSweepResult("b_over_a");
    double lo = 10e-3, hi = 10; // R1y: b/a falls as it grows
    for (int i = 0; i < 60; ++i) {
        in.R1y = std::sqrt(lo * hi);
        const RunResults r = runCalculation(in);
        double v = 1;
        if (!r.succeeded() || !ratio.value(in, r, v))
            break;
        (v > 0.1 ? lo : hi) = in.R1y;
    }
    return in;
}

std::vector<RunInputs> forcePoints(const RunInputs& base, int count) {
    SweepSettings s;
    s.input = "dblFn";
    s.from = 1;
    s.to = 10000;
    s.count = count;
    s.logarithmic = true;
    return sweepPointInputs(*findSweepInput(s.input), base, sweepValues(s));
}

void runSweep(benchmark::State& state, unsigned threads) {
    const RunInputs base = slenderEllipse();
    const std::vector<RunInputs> points = forcePoints(base, 1000);
    std::size_t failed = 0;
    for (auto _ : state) {
        const std::vector<RunResults> r = runSweepPoints(points, RunServices{}, threads);
        failed = 0;
        for (const RunResults& x : r)
            failed += x.succeeded() && x.maximaComputed ? 0 : 1;
        benchmark::DoNotOptimize(r.data());
    }
    state.counters["threads"] = threads ? threads : std::max(1u, std::thread::hardware_concurrency());
    state.counters["points_without_maxima"] = double(failed);
}

void BM_Sweep1000ForcesSlenderEllipseAllCores(benchmark::State& state) {
    runSweep(state, 0);
}
BENCHMARK(BM_Sweep1000ForcesSlenderEllipseAllCores)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_Sweep1000ForcesSlenderEllipseOneThread(benchmark::State& state) {
    runSweep(state, 1);
}
BENCHMARK(BM_Sweep1000ForcesSlenderEllipseOneThread)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void sendKey(QWidget* w, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

struct BenchServices {
    BenchServices() { services.setMessagePresenter(&messages); }
    Services services;
    MessageRecorder messages;
};

void typeRadius(QLineEdit* box, const QString& text) {
    box->selectAll();
    for (QChar c : text)
        sendKey(box, c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_Period, QString(c));
}

// Keystrokes in the force box (alternately "5" added and deleted), each until the window has
// handled it and repainted; with `sweeping` the sweep window computes a 1,000-point sweep of the
// slender ellipse meanwhile, which every stroke restarts.
void keystrokes(benchmark::State& state, bool sweeping, bool hidden = false) {
    static BenchServices bench;
    auto w = std::make_unique<MainCalvoro>(bench.services);
    w->show();
    QApplication::processEvents();
    const RunInputs e = slenderEllipse();
    typeRadius(w->findChild<QLineEdit*>(QStringLiteral("txtR11")), QString::number(e.R1x * 1e3));
    typeRadius(w->findChild<QLineEdit*>(QStringLiteral("txtR12")), QString::number(e.R1y * 1e3, 'f', 3));
    QApplication::processEvents();
    SweepWindow* sw = nullptr;
    if (sweeping) {
        w->findChild<QToolButton*>(QStringLiteral("picSweeps"))->click();
        sw = w->sweeps()->window();
        sw->txtPoints->setText(QStringLiteral("1000"));
        sw->txtFrom->setText(QStringLiteral("1"));
        sw->txtTo->setText(QStringLiteral("10000"));
        sw->chkLogarithmic->setChecked(true);
        if (hidden)
            sw->hide();
        QApplication::processEvents();
    }
    QLineEdit* fn = w->findChild<QLineEdit*>(QStringLiteral("txtFn"));
    fn->setCursorPosition(int(fn->text().size()));
    bool append = true;
    double slowest = 0;
    std::size_t pointsSeen = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        if (append)
            sendKey(fn, Qt::Key_5, QStringLiteral("5"));
        else
            sendKey(fn, Qt::Key_Backspace, QStringLiteral("\b"));
        append = !append;
        QApplication::processEvents();
        slowest = std::max(slowest, double(t.nsecsElapsed()) / 1e6);
        if (sw)
            pointsSeen += sw->data().computedCount;
    }
    state.counters["slowest_ms"] = slowest;
    if (sw) {
        state.counters["sweep_running"] = sw->running() ? 1 : 0;
        state.counters["points_shown_per_stroke"] = double(pointsSeen) / double(state.iterations());
        sw->finishSweep();
    }
    w.reset();
}

void BM_KeystrokeWithoutSweep(benchmark::State& state) {
    keystrokes(state, false);
}
BENCHMARK(BM_KeystrokeWithoutSweep)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_KeystrokeWhileSweeping(benchmark::State& state) {
    keystrokes(state, true);
}
BENCHMARK(BM_KeystrokeWhileSweeping)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_KeystrokeWhileSweepingHidden(benchmark::State& state) {
    keystrokes(state, true, true);
}
BENCHMARK(BM_KeystrokeWhileSweepingHidden)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
