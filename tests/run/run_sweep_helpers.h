#pragma once
// The cases the run is compared on with today's drivers: the inputs engineers type (the first
// start, a ball on a flat, crossed cylinders, a concave race, line contacts with and without D1
// and D2, every slip option, the hardness) and a seeded random sweep over point and line
// contacts, slip options, rolling, roughness, concave and flat bodies and failing inputs.
#include "run/resulttexts.h"
#include "run/runresults.h"

#include <array>
#include <string>
#include <vector>

namespace calvoro::test {

struct SweepRow {
    std::string name;
    RunInputs in;
    // The window's lubrication regime and load-cycle positions behind in.loadCycles.
    int regime = 0, cycles1 = 0, cycles2 = 0;
};

// The named cases, then `count` random ones from `seed`.
std::vector<SweepRow> sweepRows(unsigned seed, int count);

// The two values are the same double, bit for bit (NaN equal to NaN).
bool sameBits(double a, double b);
#define EXPECT_SAME_NUMBER(expected, actual)                                                                           \
    EXPECT_TRUE(::calvoro::test::sameBits((expected), (actual)))                                                       \
        << #actual << " = " << (actual) << ", expected " << (expected)

// A line of the run's outcome for a trace.
std::string describe(const SweepRow& row);

} // namespace calvoro::test
