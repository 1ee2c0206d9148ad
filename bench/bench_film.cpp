// The film and the strength margins of a run's results: the closed forms a keystroke adds, for
// a smooth and a rough point contact and a rough line contact (the rough ones solve for the
// force at the allowed stress), beside the run itself; and a rough contact without slip, whose
// margins recalculate it.
#include "run/calculationrun.h"

#include <benchmark/benchmark.h>

using namespace calvoro;

namespace {

RunInputs pointInputs(double ra) {
    RunInputs in;
    in.R1x = 15e-3;
    in.R1y = 10e-3;
    in.R2x = 20e-3;
    in.R2y = -22e-3;
    in.E1 = 210e9;
    in.E2 = 200e9;
    in.nu1 = 0.29;
    in.nu2 = 0.3;
    in.Fn = 6;
    in.Ra1 = in.Ra2 = ra;
    in.allowedStress1 = 300e6;
    in.allowedStress2 = 350e6;
    FilmInputs f;
    f.speed1 = f.speed2 = 1;
    f.eta0 = 0.04;
    f.alpha = 2e-8;
    f.Ra1 = f.Ra2 = 0.1e-6;
    in.film = f;
    return in;
}

RunInputs lineInputs() {
    RunInputs in = pointInputs(0.2e-6);
    in.contact = ContactKind::Line;
    in.R1x = in.R2x = 10e-3;
    in.R1y = in.R2y = kFlatRadius;
    in.E2 = 210e9;
    in.Fn = 1000;
    in.length = 10e-3;
    in.D1 = in.D2 = 10e-3;
    return in;
}

void filmOnly(benchmark::State& state, const RunInputs& in) {
    CalculationRun run;
    RunInputs without = in;
    without.film.reset();
    without.allowedStress1.reset();
    without.allowedStress2.reset();
    const RunResults base = run.run(without);
    for (auto _ : state) {
        RunResults r = base;
        run.refreshFilmAndMargins(in, r);
        benchmark::DoNotOptimize(r.film.minimum);
        benchmark::DoNotOptimize(r.margins.body[0].vonMises.forceAtAllowed);
    }
}

void BM_FilmAndMarginsSmoothPoint(benchmark::State& state) {
    filmOnly(state, pointInputs(0));
}
BENCHMARK(BM_FilmAndMarginsSmoothPoint);

void BM_FilmAndMarginsRoughPoint(benchmark::State& state) {
    filmOnly(state, pointInputs(0.05e-6));
}
BENCHMARK(BM_FilmAndMarginsRoughPoint);

void BM_FilmAndMarginsRoughLine(benchmark::State& state) {
    filmOnly(state, lineInputs());
}
BENCHMARK(BM_FilmAndMarginsRoughLine);

// The run they are added to, for scale.
void BM_RunPoint(benchmark::State& state) {
    CalculationRun run;
    const RunInputs in = pointInputs(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(run.run(in).p0);
}
BENCHMARK(BM_RunPoint)->Unit(benchmark::kMicrosecond);

// A rough contact without slip, whose field changes its shape with the force: the margins
// recalculate the contact at trial forces. The whole run with the allowed stresses (arg 1) and
// without them (arg 0).
void BM_RunRoughPointWithoutSlip(benchmark::State& state) {
    RunInputs in = pointInputs(0.1e-6);
    in.film.reset();
    in.slip = SlipOption::NoSlip;
    in.tangentialForce = 1.2;
    if (state.range(0) == 0) {
        in.allowedStress1.reset();
        in.allowedStress2.reset();
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(runCalculation(in).margins.body[0].tresca.forceAtAllowed);
}
BENCHMARK(BM_RunRoughPointWithoutSlip)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
