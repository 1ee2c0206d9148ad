// The printed report of a case into a PDF in memory: a plain ball on a flat, and the same case
// with a note of one paragraph of 200,000 words (some 360 pages), which runs on over the pages,
// or of one word of 300,000 or 2,000,000 characters, which breaks where it must.
#include "report/casereport.h"
#include "session/calculationsession.h"
#include "session/casefile.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

calvoro::CaseData ballOnFlat(const QString& notes) {
    calvoro::CaseData d;
    calvoro::CalculationInputs& in = d.inputs;
    in.dblR11 = in.dblR12 = 0.01;
    in.dblE1 = in.dblE2 = 210e9;
    in.dblNu1 = in.dblNu2 = 0.3;
    in.dblFn = 100;
    d.options.infinite21 = d.options.infinite22 = true;
    d.notes = notes;
    return d;
}

calvoro::CaseData ballOnFlat(int noteWords) {
    QStringList words;
    for (int i = 0; i < noteWords; ++i)
        words << QStringLiteral("word%1").arg(i);
    return ballOnFlat(words.join(QLatin1Char(' ')));
}

void reportPdf(benchmark::State& state, const calvoro::CaseData& d) {
    calvoro::CalculationSession session;
    calvoro::applyCaseToSession(session, d);
    calvoro::ReportHeader header;
    header.caseName = QStringLiteral("bench");
    int pages = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(600);
        pages = calvoro::paintCaseReport(pdf, session, header);
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
}

void BM_ReportPdf(benchmark::State& state) {
    reportPdf(state, ballOnFlat(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ReportPdf)->Arg(0)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(3);

// A note of one word of state.range(0) characters.
void BM_ReportPdfOneWord(benchmark::State& state) {
    reportPdf(state, ballOnFlat(QString(static_cast<qsizetype>(state.range(0)), QLatin1Char('x'))));
}
BENCHMARK(BM_ReportPdfOneWord)->Arg(300000)->Arg(2000000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
