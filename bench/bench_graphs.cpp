// Sampling behind the graph window for the first-start geometry (R1x 15, R1y 10, R2x 20,
// R2y -22 mm, steel, 1000 N): the default view (stresses along the depth axis), the other
// point-contact curves, one body's full-slip field at standard resolution, an export text,
// and the line-contact curves of two steel cylinders (10 mm radius and length, 1000 N).
#include "engine/linecontact.h"
#include "engine/pointcontact.h"
#include "engine/fullslipcache.h"
#include "graphs/graphexport.h"
#include "graphs/sampling/linesampling.h"
#include "graphs/sampling/pointsampling.h"
#include "tests/engine/engine_test_helpers.h"

#include <benchmark/benchmark.h>

#include <QLocale>
#include <memory>

using namespace calvoro;

namespace {

// The first-start contact at 1000 N, with friction for the full-slip field.
CalculationInputs firstStart() {
    CalculationInputs in = test::firstStartInputs(0);
    in.dblFn = 1000;
    in.uFric = 0.3;
    return in;
}

struct PointCase {
    CalculationInputs in = firstStart();
    PointContactEngine engine;
    CalculationResults res;
    bool ok = engine.calcHertz(in, CalculationOptions{}, res);
};

// The case's calculation, or the benchmark stops with an error: timing a failed case means nothing.
PointCase* calculatedPointCase(benchmark::State& state);

PointCase* calculatedPointCase(benchmark::State& state) {
    static PointCase c;
    if (c.ok)
        return &c;
    state.SkipWithError("calcHertz failed");
    return nullptr;
}

void BM_DefaultViewStressesZ(benchmark::State& state) {
    PointCase* pc = calculatedPointCase(state);
    if (!pc)
        return;
    PointCase& c = *pc;
    const EngineHost host;
    GraphData g;
    for (auto _ : state) {
        const bool ok = calcStressesZ(g, c.res, c.in.dblNu1, c.in.dblNu2, host);
        benchmark::DoNotOptimize(ok);
    }
}

void BM_SurfaceStressesXY(benchmark::State& state) {
    PointCase* pc = calculatedPointCase(state);
    if (!pc)
        return;
    PointCase& c = *pc;
    const EngineHost host;
    GraphData g;
    for (auto _ : state)
        benchmark::DoNotOptimize(calcSxyZ0(g, c.res, c.in.dblNu1, c.in.dblNu2, host));
}

void BM_Deflection(benchmark::State& state) {
    PointCase* pc = calculatedPointCase(state);
    if (!pc)
        return;
    PointCase& c = *pc;
    const EngineHost host;
    GraphData g;
    for (auto _ : state)
        benchmark::DoNotOptimize(calcDz(g, c.res, c.in.dblE1, c.in.dblE2, c.in.dblNu1, c.in.dblNu2, host));
}

void BM_ForceApproachPoint(benchmark::State& state) {
    PointCase* pc = calculatedPointCase(state);
    if (!pc)
        return;
    PointCase& c = *pc;
    const EngineHost host;
    GraphData g;
    for (auto _ : state) {
        calcFdZ(g, c.engine.state(), c.in, true, host);
        benchmark::DoNotOptimize(g.ForceDz.data.data());
    }
}

void BM_FullSlipBodyStandardResolution(benchmark::State& state) {
    PointCase* pc = calculatedPointCase(state);
    if (!pc)
        return;
    PointCase& c = *pc;
    const EngineHost host;
    GraphData g;
    for (auto _ : state)
        benchmark::DoNotOptimize(calcBodyI(g, c.engine.state(), c.in.dblNu1, c.in.uFric, 1, 2, c.res.bCircular, host));
}

// Both bodies' full-slip fields on the graph window's grid at resolution 1 (457 x 229 points), as
// the window computes them: evaluated (arg 0, no field kept from before) or after a change of the
// force only (arg 1, the fields of the previous force scaled).
void BM_FullSlipBothBodiesResolution1(benchmark::State& state) {
    PointCase* pc = calculatedPointCase(state);
    if (!pc)
        return;
    PointCase& c = *pc;
    const EngineHost host;
    PointContactState st = c.engine.state();
    st.fullSlipCache = std::make_shared<FullSlipCache>();
    const bool reuse = state.range(0) == 1;
    GraphData g;
    for (auto _ : state) {
        if (!reuse)
            st.fullSlipCache->clear();
        const bool ok1 = calcBodyI(g, st, c.in.dblNu1, c.in.uFric, 1, 1, c.res.bCircular, host);
        const bool ok2 = calcBodyI(g, st, c.in.dblNu2, c.in.uFric, 2, 1, c.res.bCircular, host);
        benchmark::DoNotOptimize(ok1 && ok2);
    }
}

void BM_ExportTextStressesZ(benchmark::State& state) {
    PointCase* pc = calculatedPointCase(state);
    if (!pc)
        return;
    PointCase& c = *pc;
    GraphData g;
    calcStressesZ(g, c.res, c.in.dblNu1, c.in.dblNu2, EngineHost{});
    const QLocale locale(QLocale::German, QLocale::Germany);
    for (auto _ : state)
        benchmark::DoNotOptimize(exportDataText(g, GraphDataSet::StressZ, true, locale));
}

void BM_LineStressesAndForceApproach(benchmark::State& state) {
    const CalculationInputs in = test::steelCylinders();
    LineContactEngine engine;
    CalculationResults res;
    if (!engine.calcLineHertz(in, CalculationOptions{}, res)) {
        state.SkipWithError("calcLineHertz failed");
        return;
    }
    const EngineHost host;
    GraphData g;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calcStressLine(g, res.dblContactWidth, res.dblSigmaMax, in.dblNu1, in.dblNu2, host));
        calcFdZline(g, engine, in, true, false, host);
    }
}

} // namespace

BENCHMARK(BM_DefaultViewStressesZ);
BENCHMARK(BM_SurfaceStressesXY);
BENCHMARK(BM_Deflection);
BENCHMARK(BM_ForceApproachPoint);
BENCHMARK(BM_FullSlipBodyStandardResolution)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullSlipBothBodiesResolution1)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ExportTextStressesZ);
BENCHMARK(BM_LineStressesAndForceApproach);
BENCHMARK_MAIN();
