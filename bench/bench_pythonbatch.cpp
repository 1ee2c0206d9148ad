// The Python module's array path without Python: 100,000 random crossed geometries, one
// fresh calculation run per case, spread over the machine's cores, with the subsurface maxima
// (second argument 1) and without them (0). Target (median of 5 runs on a 2-core machine):
// 0.1 ms per case with the maxima. bench_python_module.py times the same through
// calvoro.point_contact, against scalar calls in a Python loop. BM_FreshCalculationRun is what
// a fresh run's two engines cost each case before it calculates anything.
#include "python/contactbatch.h"
#include "run/calculationrun.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <random>
#include <vector>

using namespace calvoro;

namespace {

// Convex bodies of double curvature, radii 5 to 50 mm, crossed at 1 to 89 degrees, steel
// on steel, 1 N to 1 kN.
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

void BM_RandomCrossedGeometries(benchmark::State& state) {
    std::vector<PointCase> cases = crossedGeometries(static_cast<std::size_t>(state.range(0)));
    for (PointCase& c : cases)
        c.maxima = state.range(1) != 0;
    std::vector<double> p0(cases.size());
    for (auto _ : state) {
        std::atomic<int> invalid{0};
        forEachIndex(cases.size(), 8, [&](std::size_t i) {
            const PointOutcome o = solvePointContact(cases[i]);
            p0[i] = o.p0;
            if (!o.valid)
                ++invalid;
        });
        if (invalid > 0)
            state.SkipWithError("a random crossed geometry failed");
        benchmark::DoNotOptimize(p0.data());
    }
    state.counters["per case"] = benchmark::Counter(
        static_cast<double>(cases.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RandomCrossedGeometries)
    ->Args({100000, 1})
    ->Args({100000, 0})
    ->Iterations(1)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_FreshCalculationRun(benchmark::State& state) {
    for (auto _ : state) {
        CalculationRun run;
        benchmark::DoNotOptimize(&run);
    }
}
BENCHMARK(BM_FreshCalculationRun);

} // namespace

BENCHMARK_MAIN();
