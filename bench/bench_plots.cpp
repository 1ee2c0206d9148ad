// Painting of the graph window's pictures: the von Mises contour of one body's full-slip field
// at the highest resolution (one dot per grid point) and a line graph of five 181-point curves
// over its grid, for the first-start point contact under full sliding (friction 0.3, 1000 N).
#include "engine/pointcontact.h"
#include "graphs/contourplot.h"
#include "graphs/lineplot.h"
#include "graphs/sampling/pointsampling.h"
#include "tests/engine/engine_test_helpers.h"

#include <benchmark/benchmark.h>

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
             GetMinMaxVal(g.sMinMaxContour1, kVonMises, ext.minimum, ext.maximum, ext.maxPoint, ext.minPoint);
    }
};

const FullSlipField& fullSlipField() {
    static const FullSlipField f;
    return f;
}

void BM_ContourHighResolution(benchmark::State& state) {
    const FullSlipField& f = fullSlipField();
    if (!f.ok) {
        state.SkipWithError("no full-slip field");
        return;
    }
    const ContourUnits units = ContourUnits::forSystem(true);
    for (auto _ : state) {
        ContourPicture pic = DrawContour(f.g.CombiNT1, kVonMises, f.ext, f.s, 1, units);
        benchmark::DoNotOptimize(pic.image.constBits());
    }
    state.counters["points"] = f.g.CombiNT1.cols;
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
BENCHMARK(BM_LineGraphFiveCurves)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
