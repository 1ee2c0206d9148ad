// Tangential force on an elliptical point contact, both bodies, on the main window's grid
// (141 x 71 points): the partial-slip calculation with its maxima against the full-slip field
// of the same case. The whole calculations (normal-load pipeline included) are timed as well;
// target: a partial-slip run in 2 ms or less (median). The CPU time counts both threads of the
// grid. The full-slip runs evaluate their field afresh in every iteration (as after a change of
// the geometry; arg 0) or scale the field kept from the last run (as after a change of the force
// only; arg 1); the slip runs likewise, and with a new tangential force every time.
#include "engine/fullslip.h"
#include "engine/partialslip.h"
#include "engine/pointcontact.h"
#include "tests/engine/engine_test_helpers.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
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
    calvoro::FieldExtremes extremes;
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

// How a run meets the fields in units of p0 it builds on (partial slip: the sliding field and the
// stick zone's traction; no slip: the frictionless field and the no-slip traction), as the
// engine's cache holds them: all evaluated afresh (after a change of the geometry; arg 0), the
// same case again (all kept; arg 1), or a new tangential force every time (as a keystroke in a
// force box: the superposed field new, the sliding field and, without slip, the traction field
// kept; arg 2).
enum Fields { Fresh = 0, Kept = 1, NewLoad = 2 };

// Q / (mu P) of iteration i: a new value every time under NewLoad.
double loadShare(Fields fields, double base, long long i) {
    if (fields != NewLoad)
        return base;
    const double golden = 0.6180339887498949;
    const double frac = static_cast<double>(i) * golden - std::floor(static_cast<double>(i) * golden);
    return 0.2 + 0.6 * frac;
}

// The results rows and both bodies' maxima at Q = mu P / 2, as the session takes them (args: slip
// option, Q / (mu P) in %, fields).
void BM_SlipCalculationBothBodies(benchmark::State& state) {
    Case c;
    const auto mode = static_cast<SlipMode>(state.range(0));
    const auto fields = static_cast<Fields>(state.range(2));
    EngineHost host;
    const std::shared_ptr<FullSlipCache>& cache = c.engine.state().fullSlipCache;
    long long i = 0;
    for (auto _ : state) {
        if (fields == Fresh)
            cache->clear();
        const double Q = loadShare(fields, static_cast<double>(state.range(1)) / 100.0, i++) * kMu * c.in.dblFn;
        SlipSolution sol;
        std::string message;
        bool ok = calcSlipPoint(c.engine.state(), c.in, c.res.bCircular, mode, Q, kMu, sol, message, host);
        for (int body = 1; body <= 2; ++body) {
            SlipField f;
            ok = ok && slipFieldMaxima(sol, body == 1 ? c.in.dblNu1 : c.in.dblNu2, f, host, cache);
            benchmark::DoNotOptimize(f.misesMax);
        }
        if (!ok)
            state.SkipWithError("the slip calculation failed");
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

// Arg: fields.
void BM_WholeRunPartialSlip(benchmark::State& state) {
    Case c;
    EngineHost host;
    const auto fields = static_cast<Fields>(state.range(0));
    long long i = 0;
    for (auto _ : state) {
        if (fields == Fresh)
            c.engine.state().fullSlipCache->clear();
        CalculationResults r;
        bool ok = c.engine.calcHertz(c.in, {}, r);
        SlipSolution sol;
        std::string message;
        const double Q = loadShare(fields, 0.5, i++) * kMu * c.in.dblFn;
        ok = ok && calcSlipPoint(c.engine.state(), c.in, r.bCircular, SlipMode::Partial, Q, kMu, sol, message, host);
        for (int body = 1; body <= 2; ++body) {
            SlipField f;
            ok = ok &&
                 slipFieldMaxima(sol, body == 1 ? c.in.dblNu1 : c.in.dblNu2, f, host, c.engine.state().fullSlipCache);
        }
        if (!ok)
            state.SkipWithError("the partial-slip run failed");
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
    ->ArgsProduct({{static_cast<int>(SlipMode::Partial), static_cast<int>(SlipMode::None)},
                   {50},
                   {Fresh, Kept, NewLoad}})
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
    ->Arg(Fresh)
    ->Arg(Kept)
    ->Arg(NewLoad)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
