// Painting of the graph window's pictures: the von Mises contour figure of one body's full-slip
// field at the highest resolution (one cell per grid point), the same saved as PNG, SVG and PDF
// with a caption, and a line graph of five 181-point curves over its grid, for the first-start
// point contact under full sliding (friction 0.3, 1000 N).
#include "engine/pointcontact.h"
#include "graphs/contourplot.h"
#include "graphs/figure.h"
#include "graphs/lineplot.h"
#include "graphs/sampling/pointsampling.h"
#include "tests/engine/engine_test_helpers.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>

using namespace calvoro;

namespace {

constexpr int kHighResolution = 1;
constexpr int kVonMises = 7;

struct FullSlipField {
    GraphData g;
    ContourExtremes ext;
    double s = 0; // half width b of the contact, m
    bool ok = false;
    FullSlipField() {
        CalculationInputs in = test::firstStartInputs(0);
        in.dblFn = 1000;
        in.uFric = 0.3;
        PointContactEngine engine;
        CalculationResults res;
        ok = engine.calcHertz(in, CalculationOptions{}, res);
        s = res.dblRadiusB;
        ok = ok && calcBodyI(g, engine.state(), in.dblNu1, in.uFric, 1, kHighResolution, res.bCircular, EngineHost{}) &&
             GetMinMaxVal(g.contourExtremes1, kVonMises, ext.minimum, ext.maximum, ext.maxPoint, ext.minPoint);
    }
};

const FullSlipField& fullSlipField() {
    static const FullSlipField f;
    return f;
}

// The window's contour figure at the size the window opens with.
ContourFigure figureOf(const FullSlipField& f) {
    ContourFigure c;
    c.field = &f.g.CombiNT1;
    c.component = kVonMises;
    c.ext = f.ext;
    c.s = f.s;
    c.view = ContourView::whole(f.s);
    c.units = ContourUnits::forSystem(true);
    c.xTitle = QStringLiteral("X-position");
    c.zTitle = QStringLiteral("Z");
    return c;
}

void BM_ContourHighResolution(benchmark::State& state) {
    const FullSlipField& f = fullSlipField();
    if (!f.ok) {
        state.SkipWithError("no full-slip field");
        return;
    }
    const ContourFigure c = figureOf(f);
    for (auto _ : state) {
        QImage image = renderContourFigure(c, QSize(659, 560));
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["points"] = f.g.CombiNT1.cols;
}

// Saving the High contour with its caption: PNG (0), SVG (1) and PDF (2).
void BM_SaveHighContour(benchmark::State& state) {
    const FullSlipField& f = fullSlipField();
    QTemporaryDir dir;
    if (!f.ok || !dir.isValid()) {
        state.SkipWithError("no full-slip field or folder");
        return;
    }
    ContourFigure c = figureOf(f);
    c.location = QStringLiteral("Maximum: +305.79 MPa ;  X = -61.3 um ;  Z = 0 um ");
    c.caption = QStringList{QStringLiteral("Elliptical contact;E1=210 [GPa];E2=200 [GPa];Nu1=0.29;Nu2=0.3"),
                            QStringLiteral("R11=15 [mm];R12=10 [mm];R21=20 [mm];R22=-22 [mm];Force=1000 [Newton]"),
                            QStringLiteral("Material 1 = Steel;  Material 2 = Steel;  Coefficient of friction = 0.3"),
                            QStringLiteral("Body 1: von Mises (High)")};
    const FigureFormat format = static_cast<FigureFormat>(state.range(0));
    const QString path = dir.filePath(QStringLiteral("contour.") + figureFormatName(format).toLower());
    const FigurePainter paint = [&c](QPainter& p, QSizeF size, bool vector) { paintContourFigure(p, c, size, vector); };
    for (auto _ : state) {
        QString error;
        if (!saveFigure(path, format, QSize(659, 640), paint, QStringLiteral("Calvoro"), error)) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
    }
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}

// Five curves of 181 points down to 3.9 half widths, one of them dashed and one dotted, as
// the line-contact depth view draws them.
void BM_LineGraphFiveCurves(benchmark::State& state) {
    constexpr int kPoints = 181;
    constexpr double kB = 1e-4, kP0 = 1e9;
    const CurvePattern patterns[5] = {CurvePattern::Solid, CurvePattern::Dotted, CurvePattern::Solid,
                                      CurvePattern::Solid, CurvePattern::Dashed};
    const QColor colours[5] = {curvecolour::red, curvecolour::blue, curvecolour::black, curvecolour::green,
                               curvecolour::orange};
    std::vector<PlotCurve> curves(5);
    for (int c = 0; c < 5; ++c) {
        curves[c].colour = colours[c];
        curves[c].pattern = patterns[c];
        for (int i = 0; i < kPoints; ++i) {
            const double z = 3.9 * kB * i / (kPoints - 1);
            curves[c].x.push_back(-kP0 * (c + 1) / 5 / std::sqrt(1 + z * z / (kB * kB)));
            curves[c].y.push_back(-z);
        }
    }
    AxisScale scale;
    scale.setScale(-1.01 * RoundAxis(kP0, 2, true, false), 0, -3.9 * kB, 0);
    for (auto _ : state) {
        QImage image = drawLinePlot(scale, 1e6, 1e-6, curves);
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

BENCHMARK(BM_ContourHighResolution)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveHighContour)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_LineGraphFiveCurves)->Unit(benchmark::kMillisecond);
int main(int argc, char** argv) {
    // The figures measure their texts with the fonts of a GUI application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
