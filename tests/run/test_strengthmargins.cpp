// The strength margins against a recalculation: at the force the margins give, the maximum
// below the surface equals the allowed stress (to 1e-9), by von Mises and by Tresca, for point and
// line contacts, smooth and rough, without traction, sliding, with partial slip and without slip
// at the same ratio of the forces.
#include "run/calculationrun.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

using namespace calvoro;

namespace {

constexpr double mm = 1e-3, um = 1e-6;

RunInputs pointCase() {
    // The window's first start: an ellipsoid on a saddle, steel.
    RunInputs in;
    in.R1x = 15 * mm;
    in.R1y = 10 * mm;
    in.R2x = 20 * mm;
    in.R2y = -22 * mm;
    in.E1 = 210e9;
    in.E2 = 200e9;
    in.nu1 = 0.29;
    in.nu2 = 0.3;
    in.Fn = 6;
    return in;
}

RunInputs lineCase() {
    RunInputs in;
    in.contact = ContactKind::Line;
    in.R1x = 10 * mm;
    in.R2x = 10 * mm;
    in.R1y = in.R2y = kFlatRadius;
    in.E1 = in.E2 = 210e9;
    in.nu1 = in.nu2 = 0.3;
    in.Fn = 1000;
    in.length = 10 * mm;
    in.D1 = 10 * mm;
    in.D2 = 10 * mm;
    return in;
}

// The inputs at another normal force, with a tangential force in the same ratio.
RunInputs atForce(RunInputs in, double F) {
    in.tangentialForce *= F / in.Fn;
    in.Fn = F;
    return in;
}

struct Case {
    std::string name;
    RunInputs in;
};

// Every contact kind, slip option and surface: {point, line} x {no traction, sliding, partial
// slip, no slip} x {smooth, rough}, and a few more shapes.
std::vector<Case> cases() {
    std::vector<Case> c;
    for (bool line : {false, true}) {
        for (SlipOption slip : {SlipOption::None, SlipOption::Sliding, SlipOption::PartialSlip, SlipOption::NoSlip}) {
            for (bool rough : {false, true}) {
                RunInputs in = line ? lineCase() : pointCase();
                in.slip = slip;
                in.friction = slip == SlipOption::Sliding || slip == SlipOption::PartialSlip ? 0.3 : 0.0;
                if (slip == SlipOption::PartialSlip)
                    in.tangentialForce = 0.5 * in.friction * in.Fn;
                if (slip == SlipOption::NoSlip)
                    in.tangentialForce = 0.2 * in.Fn;
                if (rough) {
                    // Convex: no roughness is calculated beside a concave radius.
                    in.R2y = line ? in.R2y : 22 * mm;
                    in.Ra1 = (line ? 0.3 : 0.1) * um;
                    in.Ra2 = (line ? 0.2 : 0.05) * um;
                }
                const char* slipName[] = {"no traction", "sliding", "partial slip", "no slip"};
                c.push_back({std::string(line ? "line, " : "point, ") + slipName[static_cast<int>(slip)] +
                                 (rough ? ", rough" : ", smooth"),
                             in});
            }
        }
    }
    RunInputs sphere = pointCase();
    sphere.R1x = sphere.R1y = sphere.R2x = sphere.R2y = 10 * mm;
    sphere.Fn = 100;
    c.push_back({"sphere on sphere", sphere});
    RunInputs crossed = pointCase();
    crossed.angle = 35;
    crossed.Fn = 40;
    c.push_back({"ellipsoids at 35 degrees", crossed});
    RunInputs lineFlat = lineCase();
    lineFlat.Ra1 = 0.3 * um;
    lineFlat.Ra2 = 0.2 * um;
    lineFlat.R2x = kFlatRadius;
    c.push_back({"rough cylinder on a flat", lineFlat});
    RunInputs lineFlatNoSlip = lineFlat;
    lineFlatNoSlip.slip = SlipOption::NoSlip;
    lineFlatNoSlip.tangentialForce = 100;
    c.push_back({"rough cylinder on a flat without slip", lineFlatNoSlip});
    return c;
}

} // namespace

TEST(StrengthMargins, TheMaximumReachesTheAllowedStressAtTheForceGiven) {
    for (Case& c : cases()) {
        SCOPED_TRACE(c.name);
        // Allowed stresses above and below the maxima: forces above and below Fn.
        const RunResults plain = runCalculation(c.in);
        ASSERT_TRUE(plain.succeeded()) << plain.message;
        c.in.allowedStress1 = plain.maxima[0].mises.stress * 1.7;
        c.in.allowedStress2 = plain.maxima[1].mises.stress * 0.8;
        const RunResults r = runCalculation(c.in);
        ASSERT_TRUE(r.succeeded()) << r.message;
        ASSERT_TRUE(r.margins.computed);
        for (int body = 0; body < 2; ++body) {
            SCOPED_TRACE(body + 1);
            const double allowed = body == 0 ? *c.in.allowedStress1 : *c.in.allowedStress2;
            const BodyMargins& m = r.margins.body[body];
            ASSERT_TRUE(m.vonMises.defined && m.tresca.defined);
            EXPECT_DOUBLE_EQ(m.vonMises.safetyFactor, allowed / r.maxima[body].mises.stress);
            EXPECT_DOUBLE_EQ(m.tresca.safetyFactor, allowed / r.maxima[body].tresca());
            ASSERT_TRUE(m.vonMises.forceDefined);
            ASSERT_TRUE(m.tresca.forceDefined);

            const RunResults atMises = runCalculation(atForce(c.in, m.vonMises.forceAtAllowed));
            ASSERT_TRUE(atMises.succeeded()) << atMises.message;
            EXPECT_NEAR(atMises.maxima[body].mises.stress / allowed, 1, 1e-9);
            const RunResults atTresca = runCalculation(atForce(c.in, m.tresca.forceAtAllowed));
            ASSERT_TRUE(atTresca.succeeded()) << atTresca.message;
            EXPECT_NEAR(atTresca.maxima[body].tresca() / allowed, 1, 1e-9);

            // A smooth contact keeps its field's shape: Fn S^3 for a point, Fn S^2 for a line.
            if (c.in.Ra1 == 0 && c.in.Ra2 == 0) {
                const double S = m.vonMises.safetyFactor;
                const double expected = c.in.contact == ContactKind::Point ? c.in.Fn * S * S * S : c.in.Fn * S * S;
                EXPECT_DOUBLE_EQ(m.vonMises.forceAtAllowed, expected);
            }
        }
    }
}

TEST(StrengthMargins, WithoutAnAllowedStressOrResultsThereIsNoMargin) {
    RunInputs in = pointCase();
    in.allowedStress1 = 300e6;
    const RunResults r = runCalculation(in);
    ASSERT_TRUE(r.succeeded());
    EXPECT_TRUE(r.margins.body[0].vonMises.defined);
    EXPECT_FALSE(r.margins.body[1].vonMises.defined);
    EXPECT_FALSE(r.margins.body[1].tresca.forceDefined);

    in.allowedStress2 = 0.0;
    EXPECT_FALSE(runCalculation(in).margins.body[1].vonMises.defined);

    RunInputs failed = in;
    failed.E1 = 0;
    const RunResults none = runCalculation(failed);
    ASSERT_FALSE(none.succeeded());
    EXPECT_FALSE(none.margins.computed);
    EXPECT_FALSE(none.margins.body[0].vonMises.defined);
}

TEST(StrengthMargins, NoForceWhereTheRoughnessRefusesTheContact) {
    // Rough enough that the roughness share is near its limit: a lower force makes the share
    // larger than the elastic approach, where the contact has no results.
    RunInputs in = pointCase();
    in.R2y = 22 * mm; // convex: no roughness is calculated beside a concave radius
    in.Ra1 = in.Ra2 = 0.09 * um;
    const RunResults plain = runCalculation(in);
    ASSERT_TRUE(plain.succeeded()) << plain.message;
    in.allowedStress1 = plain.maxima[0].mises.stress * 0.3;
    const RunResults r = runCalculation(in);
    ASSERT_TRUE(r.succeeded());
    const Margin& m = r.margins.body[0].vonMises;
    EXPECT_TRUE(m.defined);
    EXPECT_NEAR(m.safetyFactor, 0.3, 1e-12);
    EXPECT_FALSE(m.forceDefined);
    EXPECT_EQ(m.forceAtAllowed, 0);
    // Indeed: at the smooth estimate of that force the run refuses the roughness.
    const RunResults lower = runCalculation(atForce(in, in.Fn * 0.3 * 0.3 * 0.3));
    EXPECT_FALSE(lower.succeeded());
}

// A ball-bearing-like contact without slip and with rough surfaces: the field's shape changes
// with the force under the roughness correction, so the force at the allowed Tresca stress is
// 104.3 N, not the 117.75 N a scaling of the smooth field gives (4.6 % above the allowed stress).
TEST(StrengthMargins, NoSlipOnRoughSurfacesIsRecalculatedAtItsForce) {
    RunInputs in;
    in.R1x = 0.005;
    in.R1y = 0.0033;
    in.R2x = 0.043;
    in.R2y = 0.015;
    in.E1 = in.E2 = 210e9;
    in.nu1 = 0.285;
    in.nu2 = 0.3;
    in.Fn = 5.14;
    in.slip = SlipOption::NoSlip;
    in.tangentialForce = 1.175;
    in.Ra1 = 8.2e-8;
    in.Ra2 = 2.15e-7;
    in.allowedStress1 = in.allowedStress2 = 1.8656e9;
    const RunResults r = runCalculation(in);
    ASSERT_TRUE(r.succeeded()) << r.message;
    const Margin& m = r.margins.body[0].tresca;
    ASSERT_TRUE(m.forceDefined);
    EXPECT_NEAR(m.forceAtAllowed, 104.3, 0.1);
    const RunResults at = runCalculation(atForce(in, m.forceAtAllowed));
    ASSERT_TRUE(at.succeeded()) << at.message;
    EXPECT_NEAR(at.maxima[0].tresca() / 1.8656e9, 1, 1e-9);
}
