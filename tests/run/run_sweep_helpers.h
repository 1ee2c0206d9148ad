#pragma once
// The cases the run is compared on with today's drivers: the inputs engineers type (the first
// start, a ball on a flat, crossed cylinders, a concave race, line contacts with and without D1
// and D2, every slip option, the hardness) and a seeded random sweep over point and line
// contacts, slip options, rolling, roughness, concave and flat bodies and failing inputs.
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

// The texts the engines and the tools write, formed from the typed results: the point engine's
// depth list (" z1; z2; z3; z4" with 15 digits), a line list ("a;b;c;d" shortest round trip),
// and the hardness list ("HB1,HV1,HRC1,HB2,HV2,HRC2", "Unrealistic" or empty).
std::string pointDepthText(const RunResults& r);
std::string lineList(double a, double b, double c, double d);
std::string hardnessText(const Hardness& h);

// A line of the run's outcome for a trace.
std::string describe(const SweepRow& row);

} // namespace calvoro::test
