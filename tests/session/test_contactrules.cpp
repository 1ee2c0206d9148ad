// The rules the window applies before a calculation, as the command-line tool meets them:
// radii held as numbers (9.9e200 for "Infinite"), the contact type, the angle range and the
// direction of the larger semi-axis. Types and rules follow the window's tables.
#include "engine/calculation.h"
#include "language/english/englishtexts.h"
#include "run/rules/contactrules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace calvoro;

namespace {

// The test radii pass this value where the window holds "Infinite"; the type test below also shows
// that any larger positive radius, such as 1e300, counts as infinite while a huge negative one
// stays concave.
constexpr double kInf = kInfiniteRadius;

// Only the four radii and the angle are set; every other input keeps its CalculationInputs
// default. The angle defaults to 0, which is inside the allowed range, so checkInputRules decides
// on the radii alone.
CalculationInputs radii(double r11, double r12, double r21, double r22, double angle = 0) {
    CalculationInputs in;
    in.dblR11 = r11;
    in.dblR12 = r12;
    in.dblR21 = r21;
    in.dblR22 = r22;
    in.dblAngle = angle;
    return in;
}

} // namespace

// Each case checks that the type name and the input rule agree. A line contact passes 0 for the y
// radii, which are ignored, and uses body2Flat instead of infinite radii to mark a plane.
TEST(ContactRules, TypeOfRadiiHeldAsNumbers) {
    const struct {
        const char* name;
        bool line;
        double r11, r12, r21, r22;
        bool body2Flat;
        const char* type; // empty: the window rejects the combination
    } cases[] = {
        {"first start: ball on saddle", false, 0.015, 0.01, 0.02, -0.022, false, "BolZadel"},
        {"ball in a hollow", false, 0.015, 0.01, -0.02, -0.022, false, "BolHol"},
        {"saddle against saddle", false, 0.015, -0.01, -0.02, 0.022, false, "ZadelOring"},
        {"three concave radii", false, -0.015, -0.01, -0.02, 0.022, false, ""},
        {"ball on a plane", false, 0.015, 0.01, kInf, kInf, false, "BolPlat"},
        {"concave body on a plane", false, -0.015, 0.01, kInf, kInf, false, ""},
        {"ball on a cylinder", false, 0.015, 0.01, 0.02, kInf, false, "BolCil"},
        {"ball in a pipe", false, 0.015, 0.01, -0.02, kInf, false, "BolPijp"},
        {"cylinder on a saddle", false, 0.015, -0.01, kInf, 0.022, false, "CilZadel"},
        {"crossed cylinders", false, 0.015, kInf, kInf, 0.022, false, "CilCilHaaks"},
        {"R1y and R2y both infinite", false, 0.015, kInf, 0.02, kInf, false, ""},
        {"R1y, R2x and R2y infinite", false, 0.015, kInf, kInf, kInf, false, ""},
        {"R1x infinite: it has no box", false, kInf, 0.01, 0.02, 0.022, false, ""},
        {"a radius beyond the marker counts as infinite", false, 0.015, 0.01, 1e300, 1e300, false, "BolPlat"},
        {"huge concave radius stays concave", false, 0.015, 0.01, -1e300, 0.022, false, "BolZadel"},
        {"parallel cylinders (y radii ignored)", true, 0.015, -0.01, 0.02, -0.022, false, "CilCil"},
        {"cylinder in a pipe", true, 0.015, 0, -0.02, 0, false, "CilPijp"},
        {"cylinder on a plane", true, 0.015, 0, 0.02, 0, true, "CilPlat"},
        {"both line radii concave", true, -0.015, 0, -0.02, 0, false, ""},
        {"both line radii infinite", true, kInf, 0, 0.02, 0, true, ""},
        {"concave cylinder on a plane", true, -0.015, 0, 0.02, 0, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(contactTypeName(radiusPattern(c.line, c.r11, c.r12, c.r21, c.r22, c.body2Flat)), c.type);
        // *c.type is non-zero only for a non-empty name. For example, "three concave radii" has
        // type "", so InvalidCombination is expected, while "ball on a plane" gives "BolPlat" and
        // is Accepted.
        EXPECT_EQ(checkInputRules(c.line, radii(c.r11, c.r12, c.r21, c.r22), c.body2Flat),
                  *c.type ? InputRule::Accepted : InputRule::InvalidCombination);
    }
}

TEST(ContactRules, AngleBetweenThePrincipalPlanes) {
    const struct {
        double angle;
        bool accepted;
    } cases[] = {{0, true},
                 {-360, true},
                 {360, true},
                 {360.0001, false},
                 {-361, false},
                 {1e300, false},
                 {std::numeric_limits<double>::quiet_NaN(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        // The ball-on-saddle radii are a valid combination, so only the angle can cause a
        // rejection. Both ends of ±360 are accepted, while 360.0001, 1e300 and NaN are rejected.
        const CalculationInputs in = radii(0.015, 0.01, 0.02, -0.022, c.angle);
        EXPECT_EQ(checkInputRules(false, in, false), c.accepted ? InputRule::Accepted : InputRule::AngleOutOfRange);
        // A line contact has no angle.
        EXPECT_EQ(checkInputRules(true, in, false), InputRule::Accepted);
    }
    // The angle is checked first, as the window does, even for an invalid combination.
    EXPECT_EQ(checkInputRules(false, radii(0.015, kInf, 0.02, kInf, 400), false), InputRule::AngleOutOfRange);
}

// Each rule has exactly one source of text. InvalidCombination has a language-table line and no
// fixed text, AngleOutOfRange has no line (-1) but a fixed text, and Accepted has neither.
TEST(ContactRules, MessagesOfRejectedInputs) {
    EXPECT_EQ(englishLine(inputRuleMessageLine(InputRule::InvalidCombination)), "Invalid combination of radii.");
    EXPECT_EQ(inputRuleFixedText(InputRule::InvalidCombination), "");
    EXPECT_EQ(inputRuleMessageLine(InputRule::AngleOutOfRange), -1);
    EXPECT_EQ(inputRuleFixedText(InputRule::AngleOutOfRange), "-360 > Angle > 360 degrees");
    EXPECT_EQ(inputRuleMessageLine(InputRule::Accepted), -1);
    EXPECT_EQ(inputRuleFixedText(InputRule::Accepted), "");
}

// The larger semi-axis lies where the surfaces part more slowly.
TEST(ContactRules, LargerSemiAxisFollowsTheSmallerGap) {
    // The infinite flags come separately from the radii. No flag exists for r11, in line with the
    // rule above that an infinite R1x is refused.
    const struct {
        const char* name;
        double r11, r12, r21, r22;
        bool inf12, inf21, inf22;
        bool alongX;
    } cases[] = {
        {"flatter in x", 0.03, 0.01, 0.03, 0.01, false, false, false, true},
        {"flatter in y", 0.01, 0.03, 0.01, 0.03, false, false, false, false},
        {"conformal in y", 0.015, 0.01, 0.02, -0.011, false, false, false, false},
        {"cylinder along y on a plane", 0.01, kInf, kInf, kInf, true, true, false, false},
        {"ball in a pipe along x: conformal across it", 0.01, 0.01, kInf, -0.011, false, true, false, false},
    };
    // The larger semi-axis is expected along the direction whose curvature sum is smaller. For
    // "flatter in x", x gives 1/0.03+1/0.03 ≈ 67 against 1/0.01+1/0.01 = 200 in y, so the axis
    // lies along x. For "conformal in y", y gives 1/0.01−1/0.011 ≈ 9 against 1/0.015+1/0.02 ≈ 117
    // in x, so it lies along y.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(semiAxisAlongX(c.r11, c.r12, c.r21, c.r22, c.inf12, c.inf21, c.inf22), c.alongX);
    }
}

// The tangential stiffnesses belong to x and y only while the ellipse lies along the bodies'
// axes: aligned principal planes, or a body 2 of revolution that leaves body 1 the orientation.
TEST(ContactRules, StiffnessesAlongTheSemiAxesOfATurnedEllipse) {
    // The expected result is true only when two bodies that are not of revolution are turned
    // against each other: 30 and 90 degrees. At 0 and −180 degrees the planes stay parallel, and a
    // flat or ball as body 2, or a circular contact, also gives false.
    const struct {
        const char* name;
        double r11, r12, r21, r22, angle;
        bool circular, semiAxes;
    } cases[] = {
        {"aligned", 0.015, 0.01, 0.02, -0.022, 0, false, false},
        {"half a turn", 0.015, 0.01, 0.02, -0.022, -180, false, false},
        {"turned 30 degrees", 0.015, 0.01, 0.02, -0.022, 30, false, true},
        {"crossed at 90 degrees", 0.015, 0.01, 0.02, -0.022, 90, false, true},
        {"turned on a flat", 0.015, 0.01, kInf, kInf, 30, false, false},
        {"turned on a ball", 0.015, 0.01, 0.02, 0.02, 45, false, false},
        {"turned circle", 0.01, 0.01, 0.01, 0.01, 30, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalculationInputs in;
        in.dblR11 = c.r11;
        in.dblR12 = c.r12;
        in.dblR21 = c.r21;
        in.dblR22 = c.r22;
        in.dblAngle = c.angle;
        // The circular flag is passed by each case rather than derived here. "turned circle" sets
        // it and expects false even at 30 degrees.
        EXPECT_EQ(stiffnessAlongSemiAxes(in, c.circular), c.semiAxes);
    }
}
