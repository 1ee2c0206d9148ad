// The graph window open beside the main window, offscreen: the first-start point contact with a
// tangential force under full sliding (friction 0.3), or under partial slip or no slip at 0.9 N (the
// superposed field), the von Mises contour at "High". One keystroke in the force box until the
// main window's results show the new value, and until the new contour is painted; medians and the
// worst of 50 strokes as counters (ms), and the median processor time of a stroke (all threads).
#include "graphs/graphwindow.h"
#include "mainwindow/maincalvoro.h"
#include "support/services.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QStandardPaths>
#include <QToolButton>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <memory>
#include <vector>

using calvoro::GraphWindow;
using calvoro::MainCalvoro;

namespace {

void sendKey(QWidget* w, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

void retype(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    sendKey(box, Qt::Key_Backspace, QStringLiteral("\b"));
    for (QChar c : text)
        sendKey(box, c.unicode(), QString(c));
}

struct BenchServices {
    BenchServices() { services.setMessagePresenter(&messages); }
    calvoro::Services services;
    calvoro::MessageRecorder messages;
};

// The slip options of the tangential force, as the main window's option buttons number them.
enum Slip { Full = 0, Partial = 1, NoSlip = 2 };

// The main window with friction 0.3 and the graph window open at "High" in contour mode.
struct OpenGraphs {
    std::unique_ptr<MainCalvoro> main;
    GraphWindow* graphs = nullptr;
    explicit OpenGraphs(bool open = true, Slip slip = Full) {
        static BenchServices bench;
        main = std::make_unique<MainCalvoro>(bench.services);
        main->show();
        QApplication::processEvents();
        main->findChild<QCheckBox*>(QStringLiteral("chkTraction"))->click();
        retype(main->findChild<QLineEdit*>(QStringLiteral("txtFriction")), QStringLiteral("0.3"));
        if (slip != Full) {
            // Half the friction limit of the first-start force of 6 N; the strokes only raise it.
            main->findChild<QRadioButton*>(slip == Partial ? QStringLiteral("optSlip_1") : QStringLiteral("optSlip_2"))
                ->click();
            retype(main->findChild<QLineEdit*>(QStringLiteral("txtFtan")), QStringLiteral("0.9"));
        }
        if (open)
            main->findChild<QToolButton*>(QStringLiteral("picGraphs"))->click();
        graphs = open ? main->findChild<GraphWindow*>(QStringLiteral("frmGraphs")) : nullptr;
        if (graphs) {
            graphs->findChild<QRadioButton*>(QStringLiteral("optResolution_1"))->click();
            graphs->finishFieldWork();
        }
        QApplication::processEvents();
    }
};

// Processor time of the whole process (every thread), ms: on a machine others share, the work a
// stroke costs when its wall time is disturbed.
double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Alternately types "5" after the force and deletes it: every stroke changes the force, between two
// values. With newForces every stroke gives a force not met before: the force is written as 6.00,
// and each stroke selects one digit and types the next of 1 to 9 over it, the last digit for nine
// strokes, then the one before it (6.01 ... 6.09, 6.19 ... 6.99, 6.91 ...): the fields of the slip
// options must then be built anew, as when an engineer types a new force.
void typeForce(benchmark::State& state, bool untilContour, bool graphsOpen = true, Slip slip = Full,
               bool newForces = false) {
    OpenGraphs o(graphsOpen, slip);
    if (graphsOpen && (!o.graphs || !o.graphs->contourShown())) {
        state.SkipWithError("no contour shown");
        return;
    }
    QLineEdit* fn = o.main->findChild<QLineEdit*>(QStringLiteral("txtFn"));
    QLabel* result = o.main->findChild<QLabel*>(QStringLiteral("lblSigmaMax"));
    fn->setFocus();
    if (newForces) {
        retype(fn, QStringLiteral("6.00"));
        if (o.graphs)
            o.graphs->finishFieldWork();
        QApplication::processEvents();
    }
    fn->setCursorPosition(static_cast<int>(fn->text().size()));
    bool append = true;
    int stroke = 0;
    std::vector<double> ms, cpuMs;
    int unchanged = 0;
    for (auto _ : state) {
        const QString before = result->text();
        if (newForces) {
            // The digit typed over: the last one for nine strokes, then the one before it.
            const int place = static_cast<int>(fn->text().size()) - 1 - (stroke / 9) % 2;
            fn->setSelection(place, 1);
        }
        QElapsedTimer t;
        t.start();
        const double cpuBefore = processCpuMs();
        if (newForces) {
            const int digit = stroke % 9 + 1;
            sendKey(fn, Qt::Key_0 + digit, QString::number(digit));
            ++stroke;
        } else if (append) {
            sendKey(fn, Qt::Key_5, QStringLiteral("5"));
        } else {
            sendKey(fn, Qt::Key_Backspace, QStringLiteral("\b"));
        }
        append = !append;
        if (untilContour) {
            o.graphs->finishFieldWork();
            o.graphs->findChild<QLabel*>(QStringLiteral("picContour"))->repaint();
        } else {
            result->repaint(); // the new value on screen
        }
        const double elapsed = static_cast<double>(t.nsecsElapsed()) / 1e6;
        cpuMs.push_back(processCpuMs() - cpuBefore);
        state.SetIterationTime(elapsed / 1e3);
        ms.push_back(elapsed);
        unchanged += result->text() == before ? 1 : 0;
        // The contour's grid of this stroke is not timed for the results: let it finish.
        if (!untilContour && o.graphs)
            o.graphs->finishFieldWork();
        QApplication::processEvents();
    }
    state.counters["median_ms"] = median(ms);
    state.counters["median_cpu_ms"] = median(cpuMs);
    state.counters["worst_ms"] = ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end());
    state.counters["labels_unchanged"] = unchanged;
}

void BM_KeystrokeUntilResultsGraphsOpenHigh(benchmark::State& state) {
    typeForce(state, false);
}
BENCHMARK(BM_KeystrokeUntilResultsGraphsOpenHigh)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

// The same keystroke with the graph window closed: what the main window's own run costs.
void BM_KeystrokeUntilResultsGraphsClosed(benchmark::State& state) {
    typeForce(state, false, false, Full);
}
BENCHMARK(BM_KeystrokeUntilResultsGraphsClosed)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

void BM_KeystrokeUntilContourPaintedHigh(benchmark::State& state) {
    typeForce(state, true);
}
BENCHMARK(BM_KeystrokeUntilContourPaintedHigh)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

// Partial slip and no slip: the session's superposed maxima, then the window's superposed field
// at "High". Arg: 0 the strokes alternate between two forces, 1 every stroke a new force.
void BM_PartialSlipKeystrokeUntilResultsGraphsOpenHigh(benchmark::State& state) {
    typeForce(state, false, true, Partial, state.range(0) == 1);
}
BENCHMARK(BM_PartialSlipKeystrokeUntilResultsGraphsOpenHigh)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

void BM_PartialSlipKeystrokeUntilContourPaintedHigh(benchmark::State& state) {
    typeForce(state, true, true, Partial, state.range(0) == 1);
}
BENCHMARK(BM_PartialSlipKeystrokeUntilContourPaintedHigh)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

void BM_NoSlipKeystrokeUntilResultsGraphsOpenHigh(benchmark::State& state) {
    typeForce(state, false, true, NoSlip, state.range(0) == 1);
}
BENCHMARK(BM_NoSlipKeystrokeUntilResultsGraphsOpenHigh)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

void BM_NoSlipKeystrokeUntilContourPaintedHigh(benchmark::State& state) {
    typeForce(state, true, true, NoSlip, state.range(0) == 1);
}
BENCHMARK(BM_NoSlipKeystrokeUntilContourPaintedHigh)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Calvoro"));
    // First-start geometry: no settings file.
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
