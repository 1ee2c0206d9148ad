// Tangential force on an elliptical point contact, both bodies, on the main window's grid
// (141 x 71 points): the partial-slip calculation with its maxima against the full-slip field
// of the same case. Target: partial slip at most twice the full-slip time. The whole
// calculations (normal-load pipeline included) are timed as well. The CPU time counts both
// threads of the grid. The full-slip runs evaluate their field afresh in every iteration (as
// after a change of the geometry; arg 0) or scale the field kept from the last run (as after a
// change of the force only; arg 1).
#include "engine/fullslip.h"
#include "engine/partialslip.h"
#include "engine/pointcontact.h"
#include "tests/engine/engine_test_helpers.h"

#include <benchmark/benchmark.h>
#include <stdexcept>

#include <string>

using namespace calvoro;
using calvoro::test::firstStartInputs;

namespace {

constexpr double kMu = 0.3;

struct Case {
    CalculationInputs in = firstStartInputs(0);
    PointContactEngine engine;
    CalculationResults res;
    Case() {
        in.uFric = kMu;
        if (!engine.calcHertz(in, {}, res))
            throw std::runtime_error("the benchmark case does not solve");
    }
};

void BM_FullSlipFieldBothBodies(benchmark::State& state) {
    Case c;
    PointContactState s = c.engine.state();
    EngineHost host;
    double shear, shearDepth, mises, misesDepth;
    std::string extremes;
    const bool reuse = state.range(0) == 1;
    for (auto _ : state) {
        if (!reuse)
            s.fullSlipCache->clear();
        for (int body = 1; body <= 2; ++body) {
            const bool ok = calcFullSlipCirc(s, body == 1 ? c.in.dblNu1 : c.in.dblNu2, kMu, shear, shearDepth, mises,
                                             misesDepth, false, body, extremes, 0, c.res.bCircular, host);
            benchmark::DoNotOptimize(ok);
        }
        benchmark::DoNotOptimize(mises);
    }
}

// The results rows and both bodies' maxima at Q = mu P / 2 (args: slip option, Q / (mu P) in %).
void BM_SlipCalculationBothBodies(benchmark::State& state) {
    Case c;
    const auto mode = static_cast<SlipMode>(state.range(0));
    const double Q = static_cast<double>(state.range(1)) / 100.0 * kMu * c.in.dblFn;
    EngineHost host;
    for (auto _ : state) {
        SlipSolution sol;
        std::string message;
        bool ok = calcSlipPoint(c.engine.state(), c.in, c.res.bCircular, mode, Q, kMu, sol, message, host);
        for (int body = 1; body <= 2; ++body) {
            SlipField f;
            ok = ok && calcSlipField(sol, body == 1 ? c.in.dblNu1 : c.in.dblNu2, false, 0, f, host);
            benchmark::DoNotOptimize(f.misesMax);
        }
        benchmark::DoNotOptimize(ok);
    }
}

// Whole runs: the normal-load pipeline with the full-slip maxima, and the normal-load pipeline
// followed by the partial-slip calculation.
void BM_WholeRunFullSlip(benchmark::State& state) {
    Case c;
    CalculationOptions opt;
    opt.traction = true;
    opt.fullSlip = true;
    const bool reuse = state.range(0) == 1;
    for (auto _ : state) {
        if (!reuse)
            c.engine.state().fullSlipCache->clear();
        CalculationResults r;
        benchmark::DoNotOptimize(c.engine.calcHertz(c.in, opt, r));
    }
}

void BM_WholeRunPartialSlip(benchmark::State& state) {
    Case c;
    EngineHost host;
    for (auto _ : state) {
        CalculationResults r;
        bool ok = c.engine.calcHertz(c.in, {}, r);
        SlipSolution sol;
        std::string message;
        ok = ok && calcSlipPoint(c.engine.state(), c.in, r.bCircular, SlipMode::Partial, 0.5 * kMu * c.in.dblFn, kMu,
                                 sol, message, host);
        for (int body = 1; body <= 2; ++body) {
            SlipField f;
            ok = ok && calcSlipField(sol, body == 1 ? c.in.dblNu1 : c.in.dblNu2, false, 0, f, host);
        }
        benchmark::DoNotOptimize(ok);
    }
}

} // namespace

BENCHMARK(BM_FullSlipFieldBothBodies)
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SlipCalculationBothBodies)
    ->Args({static_cast<int>(SlipMode::Partial), 50})
    ->Args({static_cast<int>(SlipMode::None), 50})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_WholeRunFullSlip)
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_WholeRunPartialSlip)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
