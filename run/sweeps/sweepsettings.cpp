// The points of a sweep's range (SI values).
#include "run/sweeps/sweepsettings.h"

#include "run/sweeps/sweeplines.h"

#include <cmath>

namespace calvoro {

bool SweepSettings::operator==(const SweepSettings& o) const {
    return input == o.input && from == o.from && to == o.to && count == o.count && logarithmic == o.logarithmic &&
           results == o.results;
}

SweepRangeProblem sweepRangeProblem(const SweepSettings& s) {
    if (!std::isfinite(s.from) || !std::isfinite(s.to))
        return SweepRangeProblem::NotNumber;
    if (s.count < kSweepMinPoints || s.count > kSweepMaxPoints)
        return SweepRangeProblem::Count;
    if (s.from == s.to)
        return SweepRangeProblem::EqualEnds;
    // Equal ratios need two ends on one side of 0 (their ratio positive, its logarithm finite).
    if (s.logarithmic && (s.from == 0 || s.to == 0 || (s.from < 0) != (s.to < 0)))
        return SweepRangeProblem::LogSign;
    return SweepRangeProblem::None;
}

int sweepRangeProblemLine(SweepRangeProblem problem) {
    switch (problem) {
    case SweepRangeProblem::None:
        break;
    case SweepRangeProblem::NotNumber:
        return kSweepNotNumberLine;
    case SweepRangeProblem::Count:
        return kSweepCountRangeLine;
    case SweepRangeProblem::EqualEnds:
        return kSweepEqualEndsLine;
    case SweepRangeProblem::LogSign:
        return kSweepLogSignLine;
    }
    return -1;
}

std::vector<double> sweepValues(const SweepSettings& s) {
    std::vector<double> x;
    if (sweepRangeProblem(s) != SweepRangeProblem::None)
        return x;
    const int n = s.count;
    x.reserve(std::size_t(n));
    // Steps in the logarithms: no ratio of the ends can overflow.
    const double sign = s.from < 0 ? -1.0 : 1.0;
    const double log0 = s.logarithmic ? std::log(std::fabs(s.from)) : 0.0;
    const double log1 = s.logarithmic ? std::log(std::fabs(s.to)) : 0.0;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / (n - 1);
        // The ends are the typed values themselves, not the result of the steps.
        if (i == 0)
            x.push_back(s.from);
        else if (i == n - 1)
            x.push_back(s.to);
        else if (s.logarithmic)
            x.push_back(sign * std::exp(log0 + (log1 - log0) * t));
        else
            x.push_back(s.from * (1 - t) + s.to * t); // no difference of the ends, which could overflow
    }
    return x;
}

} // namespace calvoro
