// The points of a sweep and their values (SI).
#include "sweeps/model/sweepdata.h"

namespace calvoro {

// Each point is a copy of base with only the swept input set to that value, in the order of x, so
// element i belongs to x[i]; an empty x gives no points.
std::vector<RunInputs> sweepPointInputs(const SweepInput& input, const RunInputs& base, const std::vector<double>& x) {
    std::vector<RunInputs> points;
    points.reserve(x.size());
    for (double v : x) {
        RunInputs in = base;
        input.setValue(in, v);
        points.push_back(in);
    }
    return points;
}

// When settings.input names no known sweep input, x stays empty, and so do results and computed;
// every point starts as not computed.
SweepData SweepData::start(const SweepSettings& settings, const RunInputs& base) {
    SweepData d;
    d.settings = settings;
    d.base = base;
    if (findSweepInput(settings.input))
        d.x = sweepValues(settings);
    d.results.resize(d.x.size());
    d.computed.assign(d.x.size(), false);
    return d;
}

RunInputs SweepData::inputsAt(std::size_t i) const {
    RunInputs in = base;
    if (const SweepInput* input = findSweepInput(settings.input); input && i < x.size())
        input->setValue(in, x[i]);
    return in;
}

// An index past the points is ignored; computedCount grows only the first time a point is set, so
// a second result replaces the first without counting twice.
void SweepData::setResult(std::size_t i, RunResults r) {
    if (i >= x.size())
        return;
    if (!computed[i])
        ++computedCount;
    computed[i] = true;
    results[i] = std::move(r);
}

SweepValue SweepData::valueAt(const SweepResult& result, std::size_t i) const {
    if (i >= x.size())
        return {};
    return sweepValueOf(result, inputsAt(i), results[i], computed[i]);
}

// Only points that have run and did not succeed count; points not computed yet are no failures.
std::size_t SweepData::failedCount() const {
    std::size_t n = 0;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (computed[i] && !results[i].succeeded())
            ++n;
    return n;
}

} // namespace calvoro
