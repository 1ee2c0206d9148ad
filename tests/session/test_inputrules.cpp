// The input rules every front end shares: what is refused and with which words, what acts of the
// slip option, the friction and the tangential force, when a contact is a circle whatever the
// force (against the curvature difference of Hertz's theory over radii and angles), what an
// allowed stress of 0 means and where a roughness is not calculated.
#include "engine/calculation.h"
#include "language/english/englishtexts.h"
#include "run/rules/inputrules.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace calvoro;

namespace {

constexpr double kInf = kInfiniteRadius;

CalculationInputs firstStart() {
    CalculationInputs in;
    in.dblR11 = 0.015;
    in.dblR12 = 0.010;
    in.dblR21 = 0.020;
    in.dblR22 = -0.022;
    in.dblFn = 6;
    in.dblLength = 0.015;
    return in;
}

} // namespace

TEST(InputRules, RefusalsInTheWindowsOrderAndWords) {
    const struct {
        const char* name;
        bool line;
        void (*change)(CalculationInputs&);
        const char* text; // nullptr: calculated
    } cases[] = {
        {"first start", false, [](CalculationInputs&) {}, nullptr},
        {"angle beyond 360 degrees, with no force either", false,
         [](CalculationInputs& in) {
             in.dblAngle = 361;
             in.dblFn = 0;
         },
         "-360 > Angle > 360 degrees"},
        {"R1y and R2y flat", false,
         [](CalculationInputs& in) {
             in.dblR12 = kInf;
             in.dblR22 = kInf;
         },
         "Invalid combination of radii."},
        {"line contact without length, with no force either", true,
         [](CalculationInputs& in) {
             in.dblLength = 0;
             in.dblFn = 0;
         },
         "Length must be >0."},
        {"no force", false, [](CalculationInputs& in) { in.dblFn = 0; }, "Normal force must be >0."},
        {"a force that is no number", false, [](CalculationInputs& in) { in.dblFn = NAN; }, "Normal force must be >0."},
        {"concave point contact with roughness: calculated smooth", false,
         [](CalculationInputs& in) { in.dblRa1 = 1e-7; }, nullptr},
        {"concave line contact with roughness", true,
         [](CalculationInputs& in) {
             in.dblR21 = -0.03;
             in.dblRa2 = 1e-7;
         },
         "Roughness calculation not possible with a negative radius in line contact."},
        {"line contact whose concave R2y does not count", true, [](CalculationInputs& in) { in.dblRa2 = 1e-7; },
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalculationInputs in = firstStart();
        c.change(in);
        const Refusal refusal = refusalOf(c.line, in, false);
        EXPECT_EQ(refusal == Refusal::None, c.text == nullptr);
        EXPECT_EQ(refusalText(refusal, englishLine), c.text ? c.text : "");
    }
}

TEST(InputRules, WhatActsOfTheSlipOptionTheFrictionAndTheForce) {
    using S = SlipOption;
    const struct {
        const char* name;
        bool load, rolling;
        int mode; // the option buttons: 0 full, 1 partial, 2 none, -1 none chosen
        double friction;
        S slip;
        double frictionActs, forceActs; // of a friction of `friction` and a force of 5 N
        bool stiffness;
    } cases[] = {
        {"no tangential load, friction typed", false, false, 0, 0.3, S::None, 0, 0, true},
        {"full slip", true, false, 0, 0.3, S::Sliding, 0.3, 0, false},
        {"full slip without friction: no load", true, false, 0, 0, S::None, 0, 0, true},
        {"none chosen is full slip", true, false, -1, 0.3, S::Sliding, 0.3, 0, false},
        {"partial slip", true, false, 1, 0.3, S::PartialSlip, 0.3, 5, false},
        {"partial slip without friction", true, false, 1, 0, S::PartialSlip, 0, 5, true},
        {"no slip ignores the friction", true, false, 2, 0.3, S::NoSlip, 0, 5, true},
        {"rolling takes no tangential load", true, true, 1, 0.3, S::None, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const S slip = slipOptionOf(c.load, c.rolling, c.mode, c.friction);
        EXPECT_EQ(slip, c.slip);
        EXPECT_EQ(frictionActing(slip, c.friction), c.frictionActs);
        EXPECT_EQ(tangentialForceActing(slip, 5), c.forceActs);
        EXPECT_EQ(tangentialStiffnessDefined(slip, c.friction), c.stiffness);
        // A run given the option as it stands makes the same of it.
        EXPECT_EQ(slipActing(slip, c.rolling, c.friction), slip);
    }
    // Options typed straight into a run act as the window's do.
    EXPECT_EQ(slipActing(S::Sliding, false, 0), S::None);
    EXPECT_EQ(slipActing(S::NoSlip, true, 0), S::None);
}

// Hertz: the contact ellipse is a circle when the difference of its principal relative
// curvatures, 1/2 sqrt(d1^2 + d2^2 + 2 d1 d2 cos 2 phi) with d the difference of a body's
// principal curvatures, is 0 (Johnson, Contact Mechanics, 1985, 4.2).
TEST(InputRules, ACircleWhereTheCurvatureDifferenceVanishesAtTheAngle) {
    const double radii[] = {0.01, 0.02, -0.04, kInf};
    const double angles[] = {0, 30, 90, 180, 270, -90, 45};
    const double pi = std::acos(-1.0);
    auto curvature = [](double r) { return r >= kInf ? 0.0 : 1 / r; };
    int circles = 0, ellipses = 0;
    for (double r11 : radii)
        for (double r12 : radii)
            for (double r21 : radii)
                for (double r22 : radii)
                    for (double angle : angles) {
                        const double d1 = curvature(r11) - curvature(r12), d2 = curvature(r21) - curvature(r22);
                        const double phi = angle * pi / 180;
                        const double difference =
                            0.5 * std::sqrt(std::fabs(d1 * d1 + d2 * d2 + 2 * d1 * d2 * std::cos(2 * phi)));
                        const bool expected = difference < 1e-9 * (std::fabs(d1) + std::fabs(d2) + 1);
                        SCOPED_TRACE(testing::Message()
                                     << r11 << " " << r12 << " " << r21 << " " << r22 << " at " << angle);
                        EXPECT_EQ(circularByCurvatures(r11, r12, r21, r22, angle), expected);
                        ++(expected ? circles : ellipses);
                    }
    // The grid holds both kinds.
    EXPECT_GT(circles, 0);
    EXPECT_GT(ellipses, 0);
    EXPECT_FALSE(circularByCurvatures(0, 0.01, 0.02, 0.02, 0)) << "a zero radius is no contact";
}

TEST(InputRules, AnAllowedStressCountsAboveZero) {
    EXPECT_FALSE(allowedStressGiven(0.0).has_value());
    EXPECT_FALSE(allowedStressGiven(std::nullopt).has_value());
    EXPECT_FALSE(allowedStressGiven(NAN).has_value());
    EXPECT_EQ(allowedStressGiven(300e6), 300e6);
    EXPECT_FALSE(allowedStressExceeded(0.0, 1e9));
    EXPECT_FALSE(allowedStressExceeded(300e6, 300e6)) << "equal is not above";
    EXPECT_TRUE(allowedStressExceeded(300e6, 300.1e6));
}

TEST(InputRules, NoRoughnessBesideAConcaveRadius) {
    // A point contact looks at all four radii, a line contact at R1x and R2x only.
    EXPECT_TRUE(roughnessLeftOut(false, 0.015, 0.01, 0.02, -0.022, 1e-7, 0));
    EXPECT_FALSE(roughnessLeftOut(false, 0.015, 0.01, 0.02, -0.022, 0, 0));
    EXPECT_FALSE(roughnessLeftOut(false, 0.015, 0.01, 0.02, 0.022, 1e-7, 1e-7));
    EXPECT_FALSE(roughnessLeftOut(true, 0.015, -0.01, 0.02, -0.022, 1e-7, 0));
    EXPECT_TRUE(roughnessLeftOut(true, 0.015, kInf, -0.03, kInf, 0, 1e-7));
}
