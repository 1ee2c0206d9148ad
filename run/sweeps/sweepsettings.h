#pragma once
// What a sweep is: the input it varies, its range (SI, as the tables' units say), the number of
// points, linear or logarithmic steps, and the results it plots. Kept in the calculation's case.
#include <string>
#include <vector>

namespace calvoro {

struct SweepSettings {
    std::string input = "dblFn";            // key of the sweep's input (sweeptables.h)
    double from = 0, to = 0;                // the range, SI; either may be the larger
    int count = 51;                         // points, both ends included
    bool logarithmic = false;               // equal ratios between the points instead of equal steps
    std::vector<std::string> results{"p0"}; // keys of the results plotted, in their order

    bool operator==(const SweepSettings& o) const;
    bool operator!=(const SweepSettings& o) const { return !(*this == o); }
};

// Far beyond any curve a screen shows, and small enough that a sweep ends within seconds.
constexpr int kSweepMinPoints = 2;
constexpr int kSweepMaxPoints = 10000;

enum class SweepRangeProblem {
    None,
    NotNumber, // from or to is not a finite number
    Count,     // the number of points outside kSweepMinPoints..kSweepMaxPoints
    EqualEnds, // from and to are the same
    LogSign,   // logarithmic steps between values of different signs, or from 0
};

SweepRangeProblem sweepRangeProblem(const SweepSettings& settings);
// The language line that explains a problem (-1 for None).
int sweepRangeProblemLine(SweepRangeProblem problem);

// The values of the points, from `from` to `to` exactly; empty when the range has a problem.
std::vector<double> sweepValues(const SweepSettings& settings);

} // namespace calvoro
