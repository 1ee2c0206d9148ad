// The main window driven offscreen: one keystroke in the normal-force box until the
// result labels show the new value (engine, result fill and repaint included), for
// the first-start point contact and for a line contact, with the film panel closed and open,
// and the same until the results are set (painting not timed), and at a force where the film
// panel's colours and suggestion stay;
// a keystroke in the film panel; and start-up to the first calculated window.
#include "mainwindow/maincalvoro.h"
#include "support/services.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QLocale>
#include <QRadioButton>
#include <QStandardPaths>
#include <benchmark/benchmark.h>
#include <memory>

using calvoro::MainCalvoro;

namespace {

void sendKey(QWidget* w, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

// Services of the benchmark's own, messages recorded instead of shown.
struct BenchServices {
    BenchServices() { services.setMessagePresenter(&messages); }
    calvoro::Services services;
    calvoro::MessageRecorder messages;
};

std::unique_ptr<MainCalvoro> shownWindow() {
    static BenchServices bench; // outlives every window of the run
    auto w = std::make_unique<MainCalvoro>(bench.services);
    w->show();
    QApplication::processEvents();
    return w;
}

// Alternately types "5" after the force and deletes it again: every stroke changes the
// force, so every stroke recalculates. `untilSet`: timed until the results are set on the
// labels, their layout and painting not timed. `force`: typed over the first-start force first
// (empty: the first start's 6 N, so 6 N and 65 N).
void typeForce(benchmark::State& state, MainCalvoro& w, QLabel* result, bool untilSet = false,
               const QString& force = QString()) {
    QLineEdit* fn = w.findChild<QLineEdit*>(QStringLiteral("txtFn"));
    if (!force.isEmpty()) {
        fn->selectAll();
        for (const QChar c : force)
            sendKey(fn, Qt::Key_0 + c.digitValue(), QString(c));
        QApplication::processEvents();
    }
    fn->setCursorPosition(static_cast<int>(fn->text().size()));
    bool append = true;
    const int before = w.session().calculationCount();
    QString last = result->text();
    int unchanged = 0;
    for (auto _ : state) {
        if (append)
            sendKey(fn, Qt::Key_5, QStringLiteral("5"));
        else
            sendKey(fn, Qt::Key_Backspace, QStringLiteral("\b"));
        append = !append;
        if (untilSet)
            state.PauseTiming();
        QApplication::processEvents(); // layout and repaint of the new labels
        if (untilSet)
            state.ResumeTiming();
        if (result->text() == last)
            ++unchanged;
        last = result->text();
    }
    state.counters["calculations"] = double(w.session().calculationCount() - before);
    state.counters["labels_unchanged"] = double(unchanged);
}

void BM_KeystrokeForcePoint(benchmark::State& state) {
    auto w = shownWindow();
    typeForce(state, *w, w->findChild<QLabel*>(QStringLiteral("lblSigmaMax")));
}
BENCHMARK(BM_KeystrokeForcePoint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_KeystrokeForceLine(benchmark::State& state) {
    auto w = shownWindow();
    w->findChild<QRadioButton*>(QStringLiteral("optLine"))->click();
    QApplication::processEvents();
    typeForce(state, *w, w->findChild<QLabel*>(QStringLiteral("lblSigmaMaxLine")));
}
BENCHMARK(BM_KeystrokeForceLine)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same keystrokes with the film panel open: its film and margins follow every stroke.
std::unique_ptr<MainCalvoro> windowWithFilm(bool line) {
    auto w = shownWindow();
    if (line)
        w->findChild<QRadioButton*>(QStringLiteral("optLine"))->click();
    w->findChild<QPushButton*>(QStringLiteral("cmdFilm"))->click();
    QApplication::processEvents();
    return w;
}

void BM_KeystrokeForcePointFilmOpen(benchmark::State& state) {
    auto w = windowWithFilm(false);
    typeForce(state, *w, w->findChild<QLabel*>(QStringLiteral("lblFilmMin")));
}
BENCHMARK(BM_KeystrokeForcePointFilmOpen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_KeystrokeForceLineFilmOpen(benchmark::State& state) {
    auto w = windowWithFilm(true);
    typeForce(state, *w, w->findChild<QLabel*>(QStringLiteral("lblFilmMin")));
}
BENCHMARK(BM_KeystrokeForceLineFilmOpen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same four, timed until the results are set: what the painting adds is the difference.
void BM_KeystrokeForcePointUntilSet(benchmark::State& state) {
    auto w = shownWindow();
    typeForce(state, *w, w->findChild<QLabel*>(QStringLiteral("lblSigmaMax")), true);
}
BENCHMARK(BM_KeystrokeForcePointUntilSet)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_KeystrokeForcePointFilmOpenUntilSet(benchmark::State& state) {
    auto w = windowWithFilm(false);
    typeForce(state, *w, w->findChild<QLabel*>(QStringLiteral("lblFilmMin")), true);
}
BENCHMARK(BM_KeystrokeForcePointFilmOpenUntilSet)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_KeystrokeForceLineUntilSet(benchmark::State& state) {
    auto w = shownWindow();
    w->findChild<QRadioButton*>(QStringLiteral("optLine"))->click();
    QApplication::processEvents();
    typeForce(state, *w, w->findChild<QLabel*>(QStringLiteral("lblSigmaMaxLine")), true);
}
BENCHMARK(BM_KeystrokeForceLineUntilSet)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_KeystrokeForceLineFilmOpenUntilSet(benchmark::State& state) {
    auto w = windowWithFilm(true);
    typeForce(state, *w, w->findChild<QLabel*>(QStringLiteral("lblFilmMin")), true);
}
BENCHMARK(BM_KeystrokeForceLineFilmOpenUntilSet)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// 600 N and 6005 N: the suggested regime and the margins' colours stay as they are, only the
// numbers change.
void BM_KeystrokeForcePointSameColours(benchmark::State& state) {
    auto w = shownWindow();
    typeForce(state, *w, w->findChild<QLabel*>(QStringLiteral("lblSigmaMax")), false, QStringLiteral("600"));
}
BENCHMARK(BM_KeystrokeForcePointSameColours)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_KeystrokeForcePointFilmOpenSameColours(benchmark::State& state) {
    auto w = windowWithFilm(false);
    typeForce(state, *w, w->findChild<QLabel*>(QStringLiteral("lblFilmMin")), false, QStringLiteral("600"));
}
BENCHMARK(BM_KeystrokeForcePointFilmOpenSameColours)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A keystroke in the film panel itself: the closed forms alone, no engine run.
void BM_KeystrokeFilmSpeed(benchmark::State& state) {
    auto w = windowWithFilm(false);
    QLineEdit* speed = w->findChild<QLineEdit*>(QStringLiteral("txtSpeed1"));
    QLabel* film = w->findChild<QLabel*>(QStringLiteral("lblFilmMin"));
    speed->setCursorPosition(static_cast<int>(speed->text().size()));
    bool append = true;
    const int before = w->session().calculationCount();
    QString last = film->text();
    int unchanged = 0;
    for (auto _ : state) {
        if (append)
            sendKey(speed, Qt::Key_5, QStringLiteral("5"));
        else
            sendKey(speed, Qt::Key_Backspace, QStringLiteral("\b"));
        append = !append;
        QApplication::processEvents();
        if (film->text() == last)
            ++unchanged;
        last = film->text();
    }
    state.counters["calculations"] = double(w->session().calculationCount() - before);
    state.counters["labels_unchanged"] = double(unchanged);
}
BENCHMARK(BM_KeystrokeFilmSpeed)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_StartUpToFirstCalculatedWindow(benchmark::State& state) {
    for (auto _ : state) {
        auto w = shownWindow();
        benchmark::DoNotOptimize(w->session().calcOK());
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToFirstCalculatedWindow)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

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
