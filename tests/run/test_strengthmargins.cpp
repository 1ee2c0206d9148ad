// The strength margins against a recalculation: at the force the margins give, the maximum
// below the surface equals the allowed stress, by von Mises and by Tresca, for point and line
// contacts, smooth and rough, sliding, partial slip and no slip at the same ratio of the forces.
#include "run/calculationrun.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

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
    const char* name;
    RunInputs in;
};

std::vector<Case> cases() {
    std::vector<Case> c;
    c.push_back({"first-start ellipsoid", pointCase()});
    RunInputs sphere = pointCase();
    sphere.R1x = sphere.R1y = sphere.R2x = sphere.R2y = 10 * mm;
    sphere.Fn = 100;
    c.push_back({"sphere on sphere", sphere});
    RunInputs crossed = pointCase();
    crossed.angle = 35;
    crossed.Fn = 40;
    c.push_back({"ellipsoids at 35 degrees", crossed});
    RunInputs rough = pointCase();
    rough.Ra1 = 0.1 * um;
    rough.Ra2 = 0.05 * um;
    c.push_back({"rough point contact", rough});
    RunInputs sliding = pointCase();
    sliding.slip = SlipOption::Sliding;
    sliding.friction = 0.3;
    c.push_back({"point contact sliding", sliding});
    RunInputs partial = pointCase();
    partial.slip = SlipOption::PartialSlip;
    partial.friction = 0.3;
    partial.tangentialForce = 1;
    c.push_back({"point contact with partial slip", partial});
    c.push_back({"line contact", lineCase()});
    RunInputs lineRough = lineCase();
    lineRough.Ra1 = 0.3 * um;
    lineRough.Ra2 = 0.2 * um;
    c.push_back({"rough line contact", lineRough});
    RunInputs lineFlat = lineRough;
    lineFlat.R2x = kFlatRadius;
    c.push_back({"rough cylinder on a flat", lineFlat});
    RunInputs lineSliding = lineCase();
    lineSliding.slip = SlipOption::Sliding;
    lineSliding.friction = 0.2;
    c.push_back({"line contact sliding", lineSliding});
    RunInputs lineNoSlip = lineCase();
    lineNoSlip.slip = SlipOption::NoSlip;
    lineNoSlip.tangentialForce = 50;
    c.push_back({"line contact without slip", lineNoSlip});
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
            EXPECT_NEAR(atMises.maxima[body].mises.stress / allowed, 1, 1e-6);
            const RunResults atTresca = runCalculation(atForce(c.in, m.tresca.forceAtAllowed));
            ASSERT_TRUE(atTresca.succeeded()) << atTresca.message;
            EXPECT_NEAR(atTresca.maxima[body].tresca() / allowed, 1, 1e-6);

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
