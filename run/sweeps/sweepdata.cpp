// The points of a sweep and their values (SI).
#include "run/sweeps/sweepdata.h"

namespace calvoro {

// Every input and option is compared with ==, so a single differing field, the load cycles or the
// film inputs (compared by sameFilmInputs) makes the two calculations different.
bool sameRunInputs(const RunInputs& a, const RunInputs& b) {
    // Two absent cycle counts match, one absent and one present differ, and only when both are
    // present are the two bodies compared; checking has_value first keeps an empty optional from
    // being dereferenced.
    const bool sameCycles =
        a.loadCycles.has_value() == b.loadCycles.has_value() &&
        (!a.loadCycles || (a.loadCycles->body1 == b.loadCycles->body1 && a.loadCycles->body2 == b.loadCycles->body2));
    return a.contact == b.contact && a.R1x == b.R1x && a.R1y == b.R1y && a.R2x == b.R2x && a.R2y == b.R2y &&
           a.D1 == b.D1 && a.D2 == b.D2 && a.E1 == b.E1 && a.E2 == b.E2 && a.nu1 == b.nu1 && a.nu2 == b.nu2 &&
           a.Fn == b.Fn && a.angle == b.angle && a.length == b.length && a.Ra1 == b.Ra1 && a.Ra2 == b.Ra2 &&
           a.slip == b.slip && a.friction == b.friction && a.tangentialForce == b.tangentialForce &&
           a.motion == b.motion && a.rolling == b.rolling && sameCycles && a.allowedStress1 == b.allowedStress1 &&
           a.allowedStress2 == b.allowedStress2 && a.maximaWanted == b.maximaWanted && sameFilmInputs(a.film, b.film);
}

// Each point is a full copy of base with only the swept input replaced, in the order of x, so
// index i of the result is point i of the sweep; an empty x gives no points.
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

// x stays empty for an unknown input key, and sweepValues returns nothing for a range with a
// problem; results and computed are then sized to x, so every index below size() is valid in all
// three vectors.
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

// An unknown input or an index past the last point gives base unchanged.
RunInputs SweepData::inputsAt(std::size_t i) const {
    RunInputs in = base;
    if (const SweepInput* input = findSweepInput(settings.input); input && i < x.size())
        input->setValue(in, x[i]);
    return in;
}

// A second result for the same point replaces the first without raising computedCount, so
// complete() still compares a count of distinct points; out-of-range indexes are ignored.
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
    // The results read the contact kind and the motion, which no sweep varies: the base holds them.
    return sweepValueOf(result, base, results[i], computed[i]);
}

// Only points that have a result can fail; a point still pending is not counted.
std::size_t SweepData::failedCount() const {
    std::size_t n = 0;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (computed[i] && !results[i].succeeded())
            ++n;
    return n;
}

} // namespace calvoro
