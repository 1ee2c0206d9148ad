// The whole point-contact pipeline calcHertz on typical geometries. Targets (medians on a
// 2-core machine): 0.5 ms aligned, 1 ms at 30 degrees, 5 ms for b/a = 0.02, 15 ms for full
// slip with the graph window closed (both bodies), 60 ms per body at graph resolution 1.
#include "engine/functions.h"
#include "engine/numerical.h"
#include "engine/pointcontact.h"
#include "tests/engine/engine_test_helpers.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace calvoro;
using calvoro::test::firstStartInputs;

namespace {

CalculationInputs contact(double R11, double R12, double R21, double R22, double angle) {
    CalculationInputs in;
    in.dblR11 = R11;
    in.dblR12 = R12;
    in.dblR21 = R21;
    in.dblR22 = R22;
    in.dblE1 = 210e9;
    in.dblE2 = 200e9;
    in.dblNu1 = 0.29;
    in.dblNu2 = 0.3;
    in.dblFn = 6;
    in.dblAngle = angle;
    return in;
}

// Equal cylinders crossed at the angle whose ellipse has the axis ratio beta: omega equals
// the crossing angle, and beta^3 / tan^2(omega/2) = Jk/Ik.
CalculationInputs crossedCylinders(double beta) {
    const double t = beta * beta * beta * IntegralIk(2e-6f, beta) / IntegralJk(2e-6f, beta);
    const double angle = 2 * std::atan(std::sqrt(t)) * 180 / kDesignPi;
    return contact(0.01, kInfiniteRadius, 0.01, kInfiniteRadius, angle);
}

void run(benchmark::State& state, const CalculationInputs& in, const CalculationOptions& opt) {
    PointContactEngine engine;
    CalculationResults out;
    if (!engine.calcHertz(in, opt, out))
        state.SkipWithError("calcHertz failed");
    for (auto _ : state) {
        const bool ok = engine.calcHertz(in, opt, out);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(out.dblSigmaMax);
    }
    state.counters["b/a"] = engine.state().dBeta;
}

CalculationOptions fullSlip(bool graphsOpen) {
    CalculationOptions opt;
    opt.traction = true;
    opt.fullSlip = true;
    opt.bGraphsOpen = graphsOpen;
    opt.iResol = 1;
    return opt;
}

CalculationInputs withFriction(CalculationInputs in) {
    in.uFric = 0.3;
    return in;
}

void BM_EqualSpheres(benchmark::State& state) {
    run(state, contact(0.01, 0.01, 0.01, 0.01, 0), CalculationOptions{});
}
void BM_FirstStartAligned(benchmark::State& state) {
    run(state, firstStartInputs(0), CalculationOptions{});
}
void BM_FirstStartAt30Degrees(benchmark::State& state) {
    run(state, firstStartInputs(30), CalculationOptions{});
}
void BM_CrossedCylindersRatio0_1(benchmark::State& state) {
    run(state, crossedCylinders(0.1), CalculationOptions{});
}
void BM_CrossedCylindersRatio0_02(benchmark::State& state) {
    run(state, crossedCylinders(0.02), CalculationOptions{});
}
void BM_FullSlipGraphsClosed(benchmark::State& state) {
    run(state, withFriction(firstStartInputs(0)), fullSlip(false));
}
// Both bodies at resolution 1: the target is per body, so half of this.
void BM_FullSlipGraphsOpenResolution1(benchmark::State& state) {
    run(state, withFriction(firstStartInputs(0)), fullSlip(true));
}

} // namespace

BENCHMARK(BM_EqualSpheres)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstStartAligned)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstStartAt30Degrees)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrossedCylindersRatio0_1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrossedCylindersRatio0_02)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullSlipGraphsClosed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullSlipGraphsOpenResolution1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
