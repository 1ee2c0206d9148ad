#pragma once
// A sweep as far as it is computed: its settings, the calculation it varies, the values of its
// input and the results of each point computed so far. SI units.
#include "run/runinputs.h"
#include "run/runresults.h"
#include "run/sweeps/sweepsettings.h"
#include "run/sweeps/sweeptables.h"

#include <cstddef>
#include <vector>

namespace calvoro {

// Two calculations alike in every input and option (a sweep of the one is a sweep of the other).
bool sameRunInputs(const RunInputs& a, const RunInputs& b);

// The inputs of each point: `base` with the input set to each value.
std::vector<RunInputs> sweepPointInputs(const SweepInput& input, const RunInputs& base, const std::vector<double>& x);

struct SweepData {
    SweepSettings settings;
    RunInputs base;        // the calculation the sweep varies
    std::vector<double> x; // the input's value at each point, SI
    std::vector<RunResults> results;
    std::vector<bool> computed;
    std::size_t computedCount = 0;

    // A sweep of `base` by `settings`, no point computed yet (no points when the range has a
    // problem or the input is unknown).
    static SweepData start(const SweepSettings& settings, const RunInputs& base);
    std::size_t size() const { return x.size(); }
    RunInputs inputsAt(std::size_t i) const;
    void setResult(std::size_t i, RunResults r);
    bool complete() const { return computedCount == x.size(); }
    SweepValue valueAt(const SweepResult& result, std::size_t i) const;
    // Points whose run failed (a gap in every curve).
    std::size_t failedCount() const;
};

} // namespace calvoro
