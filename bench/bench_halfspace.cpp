// Speed of the numerical contact solver on a sphere on a flat (steel, 1 kN): the pressure on grids
// of 64 to 512 cells each way, the subsurface stresses on 32 depth levels, and a 512 by 512 solve
// with its stresses (peak memory as a counter). DoNotOptimize takes pointers: on a double it may
// rewrite the value through an integer register. Counters: the error of p0 against the Hertz engine,
// the iterations. The solver is kept across repetitions, as a window or batch keeps it. Processor
// time is the whole process's (both threads of the transforms), beside the wall time.
#include "halfspace/profiledcontact.h"
#include "halfspace/subsurfacestresses.h"

#include "engine/calculation.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <sys/resource.h>

using namespace calvoro;
using namespace calvoro::halfspace;

namespace {

ContactProblem sphere(int cells, bool stresses) {
    ContactProblem pb;
    pb.geometry.body1 = BodyShape{0.01, 0.01, 210e9, 0.3, {}, {}, {}};
    pb.geometry.body2 = BodyShape{kInfiniteRadius, kInfiniteRadius, 210e9, 0.3, {}, {}, {}};
    pb.force = 1000;
    pb.resolution = Resolution::Cells;
    pb.cellsX = pb.cellsY = cells;
    pb.stresses = stresses;
    pb.depthLevels = 32;
    return pb;
}

double peakMegabytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

void BM_HalfspaceSolve(benchmark::State& state) {
    const ContactProblem pb = sphere(static_cast<int>(state.range(0)), false);
    ContactSolver solver;
    ContactSolution s = solver.solve(pb); // plans made once, outside the timing
    for (auto _ : state) {
        s = solver.solve(pb);
        benchmark::DoNotOptimize(s.pressure.data());
    }
    state.counters["cells"] = static_cast<double>(pb.cellsX) * pb.cellsY;
    state.counters["p0_error"] = std::fabs(s.maxPressure / s.hertz.p0 - 1);
    state.counters["approach_error"] = std::fabs(s.approach / s.hertz.approach - 1);
    state.counters["iterations"] = s.iterations;
}
BENCHMARK(BM_HalfspaceSolve)
    ->Arg(64)
    ->Arg(128)
    ->Arg(256)
    ->Arg(512)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

void BM_HalfspaceStresses(benchmark::State& state) {
    const int cells = static_cast<int>(state.range(0));
    ContactSolver solver;
    const ContactSolution s = solver.solve(sphere(cells, false));
    FftPlanCache plans;
    BodyStressField f =
        subsurfaceStresses(plans, s.grid, s.pressure, 0.3, 0, 32, 2.5 * s.halfWidthX, s.maxI, s.maxJ, {});
    for (auto _ : state) {
        f = subsurfaceStresses(plans, s.grid, s.pressure, 0.3, 0, 32, 2.5 * s.halfWidthX, s.maxI, s.maxJ, {});
        benchmark::DoNotOptimize(f.depth.data());
    }
    state.counters["levels"] = 32;
    state.counters["mises_over_p0"] = f.mises.value / s.hertz.p0;
}
BENCHMARK(BM_HalfspaceStresses)->Arg(256)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// Run alone (--benchmark_filter=WithStresses) for its peak memory to mean anything.
void BM_HalfspaceSolveWithStresses(benchmark::State& state) {
    const ContactProblem pb = sphere(static_cast<int>(state.range(0)), true);
    ContactSolver solver;
    ContactSolution s;
    for (auto _ : state) {
        s = solver.solve(pb);
        benchmark::DoNotOptimize(s.pressure.data());
    }
    state.counters["peak_MB"] = peakMegabytes();
    state.counters["p0_error"] = std::fabs(s.maxPressure / s.hertz.p0 - 1);
}
BENCHMARK(BM_HalfspaceSolveWithStresses)
    ->Arg(512)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(2);

} // namespace

BENCHMARK_MAIN();
