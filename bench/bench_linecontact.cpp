// Speed of the line contact engine: the whole solver without traction (energy integration
// included), with full slip for both bodies and the graph window closed, and one body's
// full-slip field at the finest graph resolution.
#include "engine/calculation.h"
#include "engine/linecontact.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace calvoro;

namespace {

CalculationInputs steelCylinders() {
    CalculationInputs in;
    in.dblR11 = in.dblR21 = 0.01;
    in.dblE1 = in.dblE2 = 210e9;
    in.dblNu1 = in.dblNu2 = 0.3;
    in.dblFn = 1000;
    in.dblLength = 0.01;
    in.dblD1 = in.dblD2 = 0.01;
    in.uFric = 0.3;
    return in;
}

void BM_LineHertz(benchmark::State& state) {
    LineContactEngine engine;
    const CalculationInputs in = steelCylinders();
    CalculationOptions opt;
    opt.traction = false;
    for (auto _ : state) {
        CalculationResults out;
        benchmark::DoNotOptimize(engine.calcLineHertz(in, opt, out));
    }
}

void BM_LineHertzFullSlip(benchmark::State& state) {
    LineContactEngine engine;
    const CalculationInputs in = steelCylinders();
    CalculationOptions opt;
    opt.traction = true;
    opt.fullSlip = true;
    opt.bGraphsOpen = false;
    for (auto _ : state) {
        CalculationResults out;
        benchmark::DoNotOptimize(engine.calcLineHertz(in, opt, out));
    }
}

void BM_LineFullSlipBodyResolution1(benchmark::State& state) {
    LineContactEngine engine;
    CalculationResults out;
    engine.calcLineHertz(steelCylinders(), CalculationOptions{}, out);
    double shear, shearAt, mises, misesAt;
    std::string extremes;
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
