// One point case at a time on one core, as the Python module and calvoro-cli compute each element:
// the random crossed geometries of bench_python_module.py (radii 5 to 50 mm, 1 to 89 degrees,
// steel on steel, 1 N to 1 kN), with the subsurface maxima and without them (geometry only: a, b,
// p0, approach, stiffness). Processor time per case, median of 5 repetitions. Targets: 50 us
// per case with the maxima, 5 us without.
#include "python/contactbatch.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

using namespace calvoro;

namespace {

std::vector<PointCase> crossedGeometries(std::size_t n) {
    std::mt19937_64 rng(2024);
    std::uniform_real_distribution<double> radius(0.005, 0.05), force(1.0, 1000.0), angle(1.0, 89.0);
    std::vector<PointCase> cases(n);
    for (PointCase& c : cases) {
        c.R1x = radius(rng);
        c.R1y = radius(rng);
        c.R2x = radius(rng);
        c.R2y = radius(rng);
        c.E1 = c.E2 = 210e9;
        c.nu1 = c.nu2 = 0.3;
        c.Fn = force(rng);
        c.angle = angle(rng);
    }
    return cases;
}

// Arg: 1 with the subsurface maxima, 0 without.
void BM_PointCase(benchmark::State& state) {
    std::vector<PointCase> cases = crossedGeometries(2000);
    for (PointCase& c : cases)
        c.maxima = state.range(0) == 1;
    std::size_t i = 0;
    int invalid = 0;
    for (auto _ : state) {
        const PointOutcome o = solvePointContact(cases[i]);
        invalid += o.valid ? 0 : 1;
        benchmark::DoNotOptimize(o.p0);
        i = (i + 1) % cases.size();
    }
    if (invalid > 0)
        state.SkipWithError("a random crossed geometry failed");
}
BENCHMARK(BM_PointCase)
    ->ArgName("maxima")
    ->Arg(1)
    ->Arg(0)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
