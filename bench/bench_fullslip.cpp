// Full-slip stress field of a point contact alone: both bodies on the main
// window's grid (141 x 71 points), and one body on the graph window's grid at
// resolution 1 (457 x 229 points). Targets: 15 ms and 60 ms.
#include "engine/fullslip.h"
#include "engine/stressfield.h"
#include "tests/engine/engine_test_helpers.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace calvoro;
using calvoro::test::pointContact;

namespace {

void runBodies(benchmark::State& state, double a, double b, bool graphsOpen, int bodies) {
    PointContactState s = pointContact(a, b, 1.2e9);
    // Every iteration evaluates the field: no field of an earlier iteration is scaled.
    s.fullSlipCache = nullptr;
    EngineHost host;
    double shear, shearDepth, mises, misesDepth;
    calvoro::FieldExtremes extremes;
    for (auto _ : state) {
        for (int body = 1; body <= bodies; ++body) {
            const bool ok = calcFullSlipCirc(s, body == 1 ? 0.29 : 0.3, 0.3, shear, shearDepth, mises, misesDepth,
                                             graphsOpen, body, extremes, 1, a == b, host);
            benchmark::DoNotOptimize(ok);
        }
        benchmark::DoNotOptimize(mises);
    }
}

void BM_FullSlipBothBodiesGraphsClosed(benchmark::State& state) {
    runBodies(state, 2e-4, 1.2e-4, false, 2);
}
void BM_FullSlipCircleBothBodiesGraphsClosed(benchmark::State& state) {
    runBodies(state, 2e-4, 2e-4, false, 2);
}
void BM_FullSlipOneBodyResolution1(benchmark::State& state) {
    runBodies(state, 2e-4, 1.2e-4, true, 1);
}

void BM_StressBelowSurface(benchmark::State& state) {
    EngineHost host;
    StressComponents s;
    double z = 0.1;
    for (auto _ : state) {
        STRESS(0.3, 1.7, 0.3, 0, z, s, host);
        benchmark::DoNotOptimize(s);
        z = z > 0.8 ? 0.1 : z + 0.01;
    }
}

} // namespace

BENCHMARK(BM_FullSlipBothBodiesGraphsClosed)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FullSlipCircleBothBodiesGraphsClosed)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FullSlipOneBodyResolution1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StressBelowSurface);
BENCHMARK_MAIN();
