// Speed of the line contact engine: the whole solver without traction (energy integration
// included), with full slip for both bodies and the graph window closed, and one body's
// full-slip field at the finest graph resolution.
#include "engine/calculation.h"
#include "engine/linecontact.h"
#include "tests/engine/engine_test_helpers.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace calvoro;
using calvoro::test::steelCylinders;

namespace {

void runLine(benchmark::State& state, const CalculationOptions& opt) {
    LineContactEngine engine;
    const CalculationInputs in = steelCylinders(0.3);
    for (auto _ : state) {
        CalculationResults out;
        benchmark::DoNotOptimize(engine.calcLineHertz(in, opt, out));
    }
}

void BM_LineHertz(benchmark::State& state) {
    runLine(state, CalculationOptions{});
}

void BM_LineHertzFullSlip(benchmark::State& state) {
    CalculationOptions opt;
    opt.traction = true;
    opt.fullSlip = true;
    opt.bGraphsOpen = false;
    runLine(state, opt);
}

void BM_LineFullSlipBodyResolution1(benchmark::State& state) {
    LineContactEngine engine;
    CalculationResults out;
    if (!engine.calcLineHertz(steelCylinders(0.3), CalculationOptions{}, out)) {
        state.SkipWithError("calcLineHertz failed");
        return;
    }
    double shear, shearAt, mises, misesAt;
    calvoro::FieldExtremes extremes;
    for (auto _ : state) {
        int resolution = 1;
        benchmark::DoNotOptimize(
            engine.calcFullSlip(0.3, 0.3, shear, shearAt, mises, misesAt, true, extremes, 1, resolution));
    }
}

} // namespace

BENCHMARK(BM_LineHertz)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LineHertzFullSlip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineFullSlipBodyResolution1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
