// The point-contact pipeline calcHertz: closed-form Hertz results, identities between
// equivalent inputs, the entry checks, roughness, energy, compliance and the branches of
// the options, and what a failed run leaves behind.
#include "engine/common.h"
#include "engine/pointcontact.h"
#include "engine/pointsize.h"
#include "engine/simpson.h"
#include "engine/textformat.h"

#include "engine_test_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace calvoro;
using namespace calvoro::test;

namespace {

struct Body {
    double Rx, Ry, E, nu;
};

CalculationInputs inputs(const Body& b1, const Body& b2, double angle, double Fn) {
    CalculationInputs in;
    in.dblR11 = b1.Rx;
    in.dblR12 = b1.Ry;
    in.dblR21 = b2.Rx;
    in.dblR22 = b2.Ry;
    in.dblE1 = b1.E;
    in.dblNu1 = b1.nu;
    in.dblE2 = b2.E;
    in.dblNu2 = b2.nu;
    in.dblFn = Fn;
    in.dblAngle = angle;
    return in;
}

const Body kSteelBall{0.01, 0.01, 210e9, 0.3};
// The geometry of the first start: R1x 15, R1y 10, R2x 20, R2y -22 mm.
const Body kFirst1{0.015, 0.010, 210e9, 0.29};
const Body kFirst2{0.020, -0.022, 200e9, 0.3};

// Hertz solution of two spheres: a^3 = 3 Fn R / (4 E*), delta = a^2 / R.
void hertzSpheres(double R1, double R2, double E1, double nu1, double E2, double nu2, double Fn, double& a,
                  double& delta) {
    const double R = 1 / (1 / R1 + 1 / R2);
    const double Estar = 1 / ((1 - nu1 * nu1) / E1 + (1 - nu2 * nu2) / E2);
    a = std::cbrt(3 * Fn * R / (4 * Estar));
    delta = a * a / R;
}

} // namespace

TEST(PointContact, SpheresMatchHertzAtAnyAngle) {
    // Angle 0 uses the aligned formula with Carlson's RD, any other angle the crossed-axes
    // coefficients: both give the Hertz circle.
    double a = 0, delta = 0;
    hertzSpheres(0.01, 0.01, 210e9, 0.3, 210e9, 0.3, 100, a, delta);
    for (double angle : {0.0, 30.0, 90.0, -200.0}) {
        SCOPED_TRACE(angle);
        PointContactEngine engine;
        CalculationResults out;
        ASSERT_TRUE(engine.calcHertz(inputs(kSteelBall, kSteelBall, angle, 100), CalculationOptions{}, out));
        EXPECT_TRUE(out.bCircular);
        EXPECT_EQ(out.dblRadiusA, out.dblRadiusB);
        EXPECT_EQ(engine.state().dBeta, 1.0);
        EXPECT_EQ(engine.state().dbl_F, 1.0);
        EXPECT_EQ(engine.state().dbl_G, 1.0);
        EXPECT_EQ(engine.state().iIterCount, 0);
        EXPECT_NEAR(out.dblRadiusA, a, 1e-9 * a);
        EXPECT_NEAR(out.dblDelta, delta, 1e-9 * delta);
        EXPECT_NEAR(out.dblSigmaMax, 1.5 * 100 / (kTruePi * a * a), 1e-9 * out.dblSigmaMax);
        EXPECT_NEAR(out.dblEnergy, 0.4 * 100 * out.dblDelta, 1e-12 * out.dblEnergy);
        EXPECT_NEAR(out.dblCz, 1.5 * 100 / out.dblDelta, 1e-9 * out.dblCz);
        EXPECT_TRUE(out.strErrorMessage.empty());
        EXPECT_TRUE(out.bResultsValid);
        // Circular contact: the tangential compliance of the circle in both directions.
        const double G = 210e9 / 2.6;
        EXPECT_NEAR(out.dblComplX, 2 * (2 - 0.3) / (G * a) / 8, 1e-9 * out.dblComplX);
        EXPECT_EQ(out.dblComplX, out.dblComplY);
        // Subsurface maxima of a circle with nu = 0.3: 0.31 p0 and 0.62 p0 at 0.48 a.
        EXPECT_NEAR(out.dShearMax1 / out.dblSigmaMax, 0.31, 0.005);
        EXPECT_NEAR(out.dMisesMax1 / out.dblSigmaMax, 0.62, 0.005);
        EXPECT_NEAR(std::fabs(engine.state().dblPointResults[5]) / a, 0.48, 0.01);
        EXPECT_EQ(out.dblTresca1, 2 * out.dShearMax1);
    }
}

TEST(PointContact, EnergyIsHertzEnergyForBothBranches) {
    // Dissimilar materials on a circle take the closed form; an ellipse integrates the
    // approach over the force, which stops at about 1e-5 relative.
    struct Case {
        const char* name;
        Body b1, b2;
        double angle, relTol;
    };
    const Case cases[] = {
        {"circle, steel on aluminium", {0.01, 0.01, 210e9, 0.3}, {0.02, 0.02, 70e9, 0.33}, 0, 1e-12},
        {"ellipse, aligned", kFirst1, kFirst2, 0, 2e-5},
        {"ellipse, crossed at 30 degrees", kFirst1, kFirst2, 30, 2e-5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointContactEngine engine;
        CalculationResults out;
        ASSERT_TRUE(engine.calcHertz(inputs(c.b1, c.b2, c.angle, 6), CalculationOptions{}, out));
        EXPECT_NEAR(out.dblEnergy, 0.4 * 6 * out.dblDelta, c.relTol * out.dblEnergy);
    }
}

TEST(PointContact, EnergyWithRoughnessDiffersBetweenBranches) {
    // The closed form of a circle takes the approach plus twice the roughness to the power
    // 2.5; the integration over the force subtracts the integral of delta(f) + roughness,
    // with delta ~ f^(2/3), from Fn (delta + 2 roughness): 0.4 Fn delta + Fn roughness.
    struct Case {
        const char* name;
        Body b1, b2;
        bool circle;
    };
    const Case cases[] = {
        {"circle: closed form", {0.01, 0.01, 210e9, 0.3}, {0.02, 0.02, 70e9, 0.33}, true},
        {"ellipse: integration", kFirst1, kFirst2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalculationInputs in = inputs(c.b1, c.b2, 0, 6);
        in.dblRa1 = 0.02e-6;
        in.dblRa2 = 0.01e-6;
        PointContactEngine engine;
        CalculationResults out;
        ASSERT_TRUE(engine.calcHertz(in, CalculationOptions{}, out));
        const PointContactState& s = engine.state();
        const double sigma = 1.25 * std::sqrt(0.02e-6 * 0.02e-6 + 0.01e-6 * 0.01e-6);
        ASSERT_NEAR(s.dblRoughness, sigma, 1e-15);
        const double delta = s.dblPointResults[14];
        if (c.circle) {
            const double Estar = 4 / (s.dblTheta1 + s.dblTheta2);
            const double expected = 8 * Estar * std::sqrt(2 / s.dblR0) * std::pow(delta + 2 * sigma, 2.5) / 15;
            EXPECT_NEAR(out.dblEnergy, expected, 1e-12 * expected);
        } else {
            const double expected = 0.4 * 6 * delta + 6 * sigma;
            EXPECT_NEAR(out.dblEnergy, expected, 2e-5 * expected);
        }
    }
}

// The energy is the designed integration of the approach over the force, step-halving Simpson with
// the approach recomputed at every intermediate force, to rounding: whatever shortcut the engine
// takes must give the same halving and the same estimate.
TEST(PointContact, EnergyIsTheIntegrationOfTheApproachAtEveryForce) {
    struct Case {
        const char* name;
        Body b1, b2;
        double angle, Ra1, Fn;
    };
    const Case cases[] = {
        {"ellipse, aligned, smooth", kFirst1, kFirst2, 0, 0, 6},
        {"ellipse, crossed, smooth", kFirst1, kFirst2, 30, 0, 6},
        {"ellipse, aligned, rough", kFirst1, kFirst2, 0, 0.05e-6, 6},
        {"ellipse, crossed, rough, large force", kFirst1, kFirst2, 60, 0.2e-6, 5000},
        {"slender ellipse, small force", {0.01, 1, 210e9, 0.3}, {0.01, 1, 210e9, 0.3}, 85, 0, 1e-3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalculationInputs in = inputs(c.b1, c.b2, c.angle, c.Fn);
        in.dblRa1 = c.Ra1;
        PointContactEngine engine;
        CalculationResults out;
        ASSERT_TRUE(engine.calcHertz(in, CalculationOptions{}, out));
        ASSERT_FALSE(engine.state().bNearlyCircular);
        const bool useFG = c.angle != 0;
        PointContactState s = engine.state();
        EngineHost host;
        bool circular = false;
        double scratch = 0;
        ASSERT_TRUE(calc_dZ12(s, c.Fn, useFG, true, scratch, circular, host));
        const double full = s.dblPointResults[16];
        const SimpsonResult designed =
            simpsonHalving(forceIntegrationRule(c.Fn, full, 20), [&](int, long long, double f, bool&) {
                double approach = 0;
                EXPECT_TRUE(calc_dZ12(s, f, useFG, true, approach, circular, host));
                return approach;
            });
        ASSERT_EQ(designed.end, SimpsonEnd::Converged);
        const double expected = c.Fn * full - designed.value;
        EXPECT_NEAR(out.dblEnergy, expected, 1e-13 * expected);
    }
}

TEST(PointContact, SwappingBodiesOrRotatingBothChangesNothing) {
    PointContactEngine ref;
    CalculationResults r;
    ASSERT_TRUE(ref.calcHertz(inputs(kFirst1, kFirst2, 30, 6), CalculationOptions{}, r));

    struct Case {
        const char* name;
        CalculationInputs in;
        bool bodiesSwapped;
    };
    const Body rot1{kFirst1.Ry, kFirst1.Rx, kFirst1.E, kFirst1.nu};
    const Body rot2{kFirst2.Ry, kFirst2.Rx, kFirst2.E, kFirst2.nu};
    const Case cases[] = {
        {"bodies swapped", inputs(kFirst2, kFirst1, 30, 6), true},
        {"bodies swapped, angle negated", inputs(kFirst2, kFirst1, -30, 6), true},
        {"both bodies turned by 90 degrees", inputs(rot1, rot2, 30, 6), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointContactEngine engine;
        CalculationResults out;
        ASSERT_TRUE(engine.calcHertz(c.in, CalculationOptions{}, out));
        EXPECT_NEAR(out.dblRadiusA, r.dblRadiusA, 1e-9 * r.dblRadiusA);
        EXPECT_NEAR(out.dblRadiusB, r.dblRadiusB, 1e-9 * r.dblRadiusB);
        EXPECT_NEAR(out.dblSigmaMax, r.dblSigmaMax, 1e-9 * r.dblSigmaMax);
        EXPECT_NEAR(out.dblDelta, r.dblDelta, 1e-9 * r.dblDelta);
        EXPECT_NEAR(out.dblEnergy, r.dblEnergy, 1e-9 * r.dblEnergy);
        EXPECT_NEAR(out.dShearMax1, c.bodiesSwapped ? r.dShearMax2 : r.dShearMax1, 1e-6 * r.dShearMax1);
        EXPECT_NEAR(out.dMisesMax2, c.bodiesSwapped ? r.dMisesMax1 : r.dMisesMax2, 1e-6 * r.dMisesMax1);
    }
}

TEST(PointContact, EachBodyHasTheEdgeStressesOfItsOwnPoissonsRatio) {
    // Same moduli and the two ratios swapped: the same contact, so body 2 of the first run must
    // have body 1's edge stresses of the second, and the two bodies of a run differ; with one
    // ratio for both, both bodies have the same. Frictionless and sliding (the end of b).
    struct Case {
        const char* name;
        bool sliding;
    };
    for (const Case& c : {Case{"frictionless", false}, Case{"sliding", true}}) {
        SCOPED_TRACE(c.name);
        CalculationOptions opt;
        opt.traction = c.sliding;
        opt.subsurfaceMaxima = false;
        auto run = [&](double nu1, double nu2) {
            CalculationInputs in = inputs({0.015, 0.010, 210e9, nu1}, {0.020, 0.030, 210e9, nu2}, 30, 60);
            in.uFric = c.sliding ? 0.3 : 0.0;
            PointContactEngine engine;
            CalculationResults out;
            EXPECT_TRUE(engine.calcHertz(in, opt, out));
            return out;
        };
        const CalculationResults mixed = run(0.2, 0.35), swapped = run(0.35, 0.2), same = run(0.35, 0.35);
        ASSERT_EQ(mixed.dblSigmaMax, swapped.dblSigmaMax);
        EXPECT_EQ(mixed.dblTensA2, swapped.dblTensA1);
        EXPECT_EQ(mixed.dblTensB2, swapped.dblTensB1);
        EXPECT_EQ(mixed.dblTensA1, swapped.dblTensA2);
        EXPECT_EQ(mixed.dblTensB1, swapped.dblTensB2);
        EXPECT_NE(mixed.dblTensA1, mixed.dblTensA2);
        EXPECT_NE(mixed.dblTensB1, mixed.dblTensB2);
        EXPECT_EQ(same.dblTensA1, same.dblTensA2);
        EXPECT_EQ(same.dblTensB1, same.dblTensB2);
    }
}

TEST(PointContact, RadiusCheck) {
    const std::string L149 = "Negative radius too small", L150 = "Wrong combination";
    struct Case {
        const char* name;
        double R11, R12, R21, R22;
        bool valid;
        std::string message; // "<unchanged>": the message keeps what it held
    };
    const Case cases[] = {
        {"all convex", 0.01, 0.02, 0.03, 0.04, true, "<unchanged>"},
        {"code 3: concave body 2 larger", 0.01, 0.01, -0.02, -0.02, true, "<unchanged>"},
        {"code 3: concave body 2 smaller", 0.01, 0.01, -0.008, -0.008, false,
         L150 + ": | R2x | < R1x And | R2y | < R1y."},
        {"code 1", 0.01, 0.03, 0.01, -0.02, false, L149 + ": | R2y | < R1y"},
        {"code 2 valid", 0.01, 0.03, -0.02, 0.01, true, "<unchanged>"},
        {"code 4", 0.01, -0.01, 0.01, 0.02, false, L149 + ": | R1y | < R2y"},
        {"code 8", -0.01, 0.01, 0.02, 0.01, false, L149 + ": | R1x | < R2x"},
        {"code 6 both fail", 0.03, -0.01, -0.02, 0.02, false, L150 + ": | R2x | < R1x And | R1y | < R2y."},
        {"code 6 x fails", 0.03, -0.05, -0.02, 0.02, false, L149 + ": | R2x | < R1x"},
        {"code 9 y fails", -0.05, 0.03, 0.02, -0.02, false, L149 + ": | R2y | < R1y"},
        {"code 12 x fails: full stop", -0.01, -0.05, 0.02, 0.02, false, L149 + ": | R1x | < R2x."},
        {"code 12 y fails: full stop", -0.05, -0.01, 0.02, 0.02, false, L149 + ": | R1y | < R2y."},
        {"code 12 both fail", -0.01, -0.01, 0.02, 0.02, false, L150 + ": | R1x | < R2x And | R1y | < R2y."},
        {"code 6 equal magnitude matches no case", 0.02, -0.05, -0.02, 0.02, false, "<unchanged>"},
        {"code 5: both y radii concave", 0.01, -0.05, 0.01, -0.05, false, "<unchanged>"},
        {"code 15: all concave", -0.01, -0.01, -0.01, -0.01, false, "<unchanged>"},
        {"a radius 0", 0.01, 0.0, 0.01, 0.01, false, "Error, radius = 0"},
    };
    EngineHost host;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string message = "<unchanged>";
        EXPECT_EQ(checkRadii(c.R11, c.R12, c.R21, c.R22, message, host), c.valid);
        EXPECT_EQ(message, c.message);
    }
}

TEST(PointContact, FailedEntryChecksReportAndKeepPreviousResults) {
    struct Case {
        const char* name;
        CalculationInputs in;
        std::string message;
        bool badRadii;
    };
    auto with = [](CalculationInputs in, double CalculationInputs::*m, double v) {
        in.*m = v;
        return in;
    };
    const CalculationInputs good = inputs(kFirst1, kFirst2, 0, 6);
    const Case cases[] = {
        {"radius 0", with(good, &CalculationInputs::dblR22, 0), "Error, radius = 0", true},
        {"concave body 2 too small", inputs(kSteelBall, {-0.008, -0.008, 210e9, 0.3}, 0, 6),
         "Wrong combination: | R2x | < R1x And | R2y | < R1y.", true},
        {"nu1 = 0", with(good, &CalculationInputs::dblNu1, 0), "Invalid Poisson's ratio 1", false},
        {"nu2 = 0.51", with(good, &CalculationInputs::dblNu2, 0.51), "Invalid Poisson's ratio 2", false},
        {"E2 = 0", with(good, &CalculationInputs::dblE2, 0), "Invalid Young's modulus 2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointContactEngine engine;
        CalculationResults out;
        out.dblRadiusA = 42;
        out.dblSigmaMax = 43;
        out.dblEnergy = 44;
        out.sDepth = "previous";
        EXPECT_FALSE(engine.calcHertz(c.in, CalculationOptions{}, out));
        EXPECT_EQ(out.strErrorMessage, c.message);
        EXPECT_EQ(out.bBadRadii, c.badRadii);
        EXPECT_EQ(out.dblRadiusA, 42);
        EXPECT_EQ(out.dblSigmaMax, 43);
        EXPECT_EQ(out.dblEnergy, 44);
        EXPECT_EQ(out.sDepth, "previous");
    }
    // nu = 0.5 is a valid Poisson's ratio.
    PointContactEngine engine;
    CalculationResults out;
    EXPECT_TRUE(engine.calcHertz(with(good, &CalculationInputs::dblNu1, 0.5), CalculationOptions{}, out));
}

TEST(PointContact, Roughness) {
    PointContactEngine smoothEngine;
    CalculationResults smooth;
    CalculationInputs in = inputs(kFirst1, kFirst2, 0, 6);
    ASSERT_TRUE(smoothEngine.calcHertz(in, CalculationOptions{}, smooth));
    const PointContactState& s0 = smoothEngine.state();
    EXPECT_EQ(s0.dRcorrAB, 1.0);
    EXPECT_EQ(s0.dRcorrSigma, 1.0);
    EXPECT_EQ(smooth.dblDelta, s0.dblPointResults[14]);
    EXPECT_NEAR(smooth.dblSigmaMax, 1.5 * 6 / (kTruePi * smooth.dblRadiusA * smooth.dblRadiusB),
                1e-12 * smooth.dblSigmaMax);

    // Combined roughness 1.25 sqrt(Ra1^2 + Ra2^2) just at the smooth approach: accepted.
    const double delta = smooth.dblDelta;
    in.dblRa1 = in.dblRa2 = delta / (1.25 * std::sqrt(2.0)) * (1 - 1e-12);
    PointContactEngine rough;
    CalculationResults out;
    ASSERT_TRUE(rough.calcHertz(in, CalculationOptions{}, out));
    EXPECT_NEAR(rough.state().dRcorrAB, -0.167 + 0.616 + 1.0035, 1e-9);
    EXPECT_NEAR(rough.state().dRcorrSigma, 2.0, 1e-9);
    EXPECT_NEAR(out.dblSigmaMax, smooth.dblSigmaMax / 2, 1e-9 * out.dblSigmaMax);
    EXPECT_NEAR(out.dblRadiusA, smooth.dblRadiusA * 1.4525, 1e-9 * out.dblRadiusA);
    EXPECT_NEAR(out.dblDelta, rough.state().dblPointResults[14] + delta, 1e-9 * out.dblDelta);
    EXPECT_TRUE(out.bResultsValid);

    // Slightly more: "Surface roughness too high.", results invalid, previous results kept.
    in.dblRa1 = in.dblRa2 = delta / (1.25 * std::sqrt(2.0)) * 1.001;
    CalculationResults kept = out;
    EXPECT_FALSE(rough.calcHertz(in, CalculationOptions{}, kept));
    EXPECT_EQ(kept.strErrorMessage, "Surface roughness too high.");
    EXPECT_FALSE(kept.bResultsValid);
    EXPECT_EQ(kept.dblRadiusA, out.dblRadiusA);
    EXPECT_EQ(kept.dblSigmaMax, out.dblSigmaMax);
    EXPECT_EQ(kept.dblDelta, out.dblDelta);
}

TEST(PointContact, ForceOnlyRunReusesAxisRatio) {
    for (double angle : {0.0, 30.0}) {
        SCOPED_TRACE(angle);
        PointContactEngine engine;
        CalculationResults first, again;
        ASSERT_TRUE(engine.calcHertz(inputs(kFirst1, kFirst2, angle, 6), CalculationOptions{}, first));
        CalculationOptions fnOnly;
        fnOnly.bFnOnly = true;
        ASSERT_TRUE(engine.calcHertz(inputs(kFirst1, kFirst2, angle, 250), fnOnly, again));
        const double beta = engine.state().dBeta;

        PointContactEngine fresh;
        CalculationResults full;
        ASSERT_TRUE(fresh.calcHertz(inputs(kFirst1, kFirst2, angle, 250), CalculationOptions{}, full));
        EXPECT_EQ(beta, fresh.state().dBeta);
        EXPECT_EQ(again.dblRadiusA, full.dblRadiusA);
        EXPECT_EQ(again.dblSigmaMax, full.dblSigmaMax);
        // Hertz scaling with the force: a ~ Fn^(1/3).
        EXPECT_NEAR(again.dblRadiusA / first.dblRadiusA, std::cbrt(250.0 / 6), 1e-9);
    }
}

TEST(PointContact, AlignedAndCrossedSolversAgreeAtHalfTurn) {
    // At 180 degrees the principal planes coincide again, but the pipeline takes the crossed
    // route (bracketing, false position, coefficients F and G): it must find the ellipse that
    // the aligned route (fixed point on Carlson's RD) finds at 0 degrees.
    PointContactEngine aligned, crossed;
    CalculationResults a0, a180;
    ASSERT_TRUE(aligned.calcHertz(inputs(kFirst1, kFirst2, 0, 6), CalculationOptions{}, a0));
    ASSERT_TRUE(crossed.calcHertz(inputs(kFirst1, kFirst2, 180, 6), CalculationOptions{}, a180));
    EXPECT_NEAR(aligned.state().dBeta, crossed.state().dBeta, 1e-6 * aligned.state().dBeta);
    EXPECT_NEAR(a0.dblRadiusA, a180.dblRadiusA, 1e-6 * a0.dblRadiusA);
    EXPECT_NEAR(a0.dblRadiusB, a180.dblRadiusB, 1e-6 * a0.dblRadiusB);
    EXPECT_NEAR(a0.dblSigmaMax, a180.dblSigmaMax, 2e-6 * a0.dblSigmaMax);
    EXPECT_FALSE(a0.bCircular);
    std::string bad;
    EXPECT_TRUE(finiteResults(a0, bad)) << bad;
}

TEST(PointContact, EllipticComplianceTendsToCircularCompliance) {
    PointContactState s;
    s.dblRadiusA = 1e-4;
    s.dblRadiusB = 1e-4 * (1 - 1e-6);
    double cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
    EllipticCompliance(s, 210e9, 0.3, 70e9, 0.33, cx1, cy1, cx2, cy2);
    const double circle = ShearCompliance(210e9, 0.3, 70e9, 0.33, 1e-4);
    EXPECT_NEAR(cx1 + cx2, circle, 1e-4 * circle);
    EXPECT_NEAR(cy1 + cy2, circle, 1e-4 * circle);
}

TEST(PointContact, TractionAndRollingBranches) {
    const CalculationInputs base = inputs(kFirst1, kFirst2, 0, 6);
    PointContactEngine plain;
    CalculationResults noTraction;
    ASSERT_TRUE(plain.calcHertz(base, CalculationOptions{}, noTraction));

    // Full slip: stress maxima and depths from the full-slip grid; the compliances are those of
    // the contact, which the force does not change (never those of an earlier run).
    CalculationInputs in = base;
    in.uFric = 0.3;
    CalculationOptions opt;
    opt.traction = true;
    opt.fullSlip = true;
    PointContactEngine slip;
    CalculationResults out;
    out.dblComplX = -1;
    out.dblComplY = -2;
    ASSERT_TRUE(slip.calcHertz(in, opt, out));
    EXPECT_EQ(out.dblComplX, noTraction.dblComplX);
    EXPECT_EQ(out.dblComplY, noTraction.dblComplY);
    const auto& pr = slip.state().dblPointResults;
    EXPECT_EQ(out.sDepth, " " + vbStr(pr[1]) + "; " + vbStr(pr[3]) + "; " + vbStr(pr[5]) + "; " + vbStr(pr[7]));
    EXPECT_GT(out.dMisesMax1, noTraction.dMisesMax1) << "sliding friction raises the stresses";
    EXPECT_FALSE(out.contourExtremes1) << "graph window closed";
    EXPECT_TRUE(slip.state().CombiNT1.empty()) << "the grids are the graph window's";

    // Graph window open: the fields' extremes go to the window.
    opt.bGraphsOpen = true;
    opt.iResol = 2;
    ASSERT_TRUE(slip.calcHertz(in, opt, out));
    EXPECT_TRUE(out.contourExtremes1);
    EXPECT_TRUE(out.contourExtremes2);
    // A resolution the field cannot use fails the field, not the run: the window keeps
    // the extremes it shows instead of losing them.
    const std::optional<FieldExtremes> shown1 = out.contourExtremes1, shown2 = out.contourExtremes2;
    opt.iResol = -1;
    EXPECT_TRUE(slip.calcHertz(in, opt, out));
    EXPECT_EQ(out.contourExtremes1, shown1);
    EXPECT_EQ(out.contourExtremes2, shown2);
    opt.iResol = 2;

    // Partial slip computes no maxima: the previous ones and their depths stay.
    opt = CalculationOptions{};
    opt.traction = true;
    opt.fullSlip = false;
    CalculationResults partial = noTraction;
    partial.sDepth = "previous";
    PointContactEngine partialEngine;
    EXPECT_TRUE(partialEngine.calcHertz(in, opt, partial));
    EXPECT_EQ(partial.sDepth, "previous");
    EXPECT_EQ(partial.dblRadiusA, noTraction.dblRadiusA);

    // Free rolling writes the orthogonal shear stress of the free-rolling stage.
    opt = CalculationOptions{};
    opt.rolling = true;
    opt.freeRolling = true;
    CalculationResults rolling;
    PointContactEngine rollingEngine;
    ASSERT_TRUE(rollingEngine.calcHertz(base, opt, rolling));
    EXPECT_GT(std::fabs(rolling.dStressTzx), 0.0);
    EXPECT_GT(std::fabs(rolling.dTzxZ), 0.0);
}

TEST(PointContact, HardnessUsesTheVonMisesMaximaAndTheMeanShearOfBothBodies) {
    // Two materials give two different shear maxima, so the correction factor (their mean
    // over p0) differs from either body's own ratio; each body has its own load factor.
    PointContactEngine engine;
    CalculationOptions opt;
    opt.dblLoadFactor1 = 0.51;
    opt.dblLoadFactor2 = 0.45;
    CalculationResults out;
    ASSERT_TRUE(engine.calcHertz(inputs(kFirst1, {0.020, -0.022, 70e9, 0.45}, 30, 400), opt, out));
    ASSERT_GT(std::fabs(out.dShearMax1 - out.dShearMax2), 0.01 * out.dShearMax1);
    const double tcorr = 0.5 * (out.dShearMax1 + out.dShearMax2) / out.dblSigmaMax;
    auto hb = [&](double vm, double c) { return vm / (2 * tcorr) / 0.5 / c / 1e7; };
    const std::vector<std::string> h = split(out.strHardness, ',');
    ASSERT_EQ(h.size(), 6u) << out.strHardness;
    EXPECT_EQ(vbVal(h[0]), std::round(hb(out.dMisesMax1, 0.51)));
    EXPECT_EQ(vbVal(h[1]), std::round(hb(out.dMisesMax1, 0.51) / 0.95));
    EXPECT_EQ(vbVal(h[3]), std::round(hb(out.dMisesMax2, 0.45)));
    EXPECT_EQ(vbVal(h[4]), std::round(hb(out.dMisesMax2, 0.45) / 0.95));
}

TEST(PointContact, TrappedRunTimeErrorIsLoggedAndFails) {
    // A negative force has no real cube root of the contact size: the size stage traps it.
    MemoryErrorLog log;
    PointContactEngine engine;
    engine.host.errorLog = &log;
    CalculationResults out;
    out.dblRadiusA = 42;
    EXPECT_FALSE(engine.calcHertz(inputs(kFirst1, kFirst2, 0, -5), CalculationOptions{}, out));
    ASSERT_FALSE(log.entries.empty());
    EXPECT_NE(log.entries[0].find("Sub-procedure: calcExactBas.calcRadiusAB\r\n"), std::string::npos);
    EXPECT_NE(log.entries[0].find("dblFn= -5\r\n"), std::string::npos);
    EXPECT_EQ(out.dblRadiusA, 42);
}

TEST(PointContact, TwoEnginesKeepTheirOwnState) {
    // A force-only run reuses the axis ratio of its own engine's previous run, whatever
    // another engine computed in between.
    PointContactEngine first, second;
    CalculationResults a, b, again;
    ASSERT_TRUE(first.calcHertz(inputs(kFirst1, kFirst2, 30, 6), CalculationOptions{}, a));
    ASSERT_TRUE(second.calcHertz(inputs({0.01, 0.05, 210e9, 0.3}, kSteelBall, 60, 6), CalculationOptions{}, b));
    ASSERT_NE(first.state().dBeta, second.state().dBeta);
    CalculationOptions fnOnly;
    fnOnly.bFnOnly = true;
    ASSERT_TRUE(first.calcHertz(inputs(kFirst1, kFirst2, 30, 6), fnOnly, again));
    EXPECT_EQ(again.dblRadiusA, a.dblRadiusA);
    EXPECT_EQ(again.dblRadiusB, a.dblRadiusB);
    EXPECT_EQ(again.dblSigmaMax, a.dblSigmaMax);
}

TEST(PointContact, ZeroForceFailsCleanlyAndKeepsTheAxisRatio) {
    // An empty force box stores 0 N: no run-time error may be logged (that would open the
    // error mail at every retyped force), and the next force-only run must be right.
    MemoryErrorLog log;
    PointContactEngine engine;
    engine.host.errorLog = &log;
    CalculationResults out;
    EXPECT_FALSE(engine.calcHertz(inputs(kFirst1, kFirst2, 30, 0), CalculationOptions{}, out));
    EXPECT_TRUE(log.entries.empty()) << log.entries.front();

    CalculationOptions forceOnly;
    forceOnly.bFnOnly = true;
    ASSERT_TRUE(engine.calcHertz(inputs(kFirst1, kFirst2, 30, 6), forceOnly, out));
    PointContactEngine fresh;
    CalculationResults full;
    ASSERT_TRUE(fresh.calcHertz(inputs(kFirst1, kFirst2, 30, 6), CalculationOptions{}, full));
    EXPECT_DOUBLE_EQ(out.dblRadiusA, full.dblRadiusA);
    EXPECT_DOUBLE_EQ(out.dblRadiusB, full.dblRadiusB);
    EXPECT_DOUBLE_EQ(out.dblSigmaMax, full.dblSigmaMax);
    EXPECT_TRUE(log.entries.empty());
}

TEST(PointContact, ForcesTooSmallToIntegrateEndWithAMessage) {
    // The stored energy integrates the approach over the force with a halving step. A subnormal
    // force made that step 0 and the loop endless (the same inputs in a settings file hung the
    // program at every start); a force whose energy lies below the double range cannot be
    // integrated either. Both fail with a message and without an error-log entry.
    const struct {
        const char* name;
        double Fn;
        bool ok;
    } cases[] = {
        {"smallest subnormal force", 5e-324, false},
        {"4.9E-324 N of a settings file", 4.9e-324, false},
        {"subnormal force", 1e-310, false},
        {"energy below the double range", 1e-200, false},
        {"tiny force with a normal energy", 1e-150, true},
        {"ordinary force", 6, true},
    };
    HangGuard guard(60);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryErrorLog log;
        PointContactEngine engine;
        engine.host.errorLog = &log;
        // R1y 500 mm, R2y -1000 mm and a modulus of 0.5 Pa: the case of that settings file.
        const CalculationInputs in = inputs({0.015, 0.5, 210e9, 0.29}, {0.02, -1, 0.5, 0.3}, 0, c.Fn);
        CalculationResults out;
        guard.start(c.name);
        const bool ok = engine.calcHertz(in, CalculationOptions{}, out);
        guard.done();
        EXPECT_EQ(ok, c.ok);
        EXPECT_TRUE(log.entries.empty()) << log.entries.front();
        std::string bad;
        EXPECT_TRUE(finiteResults(out, bad)) << bad;
        if (ok) {
            EXPECT_GT(out.dblRadiusB, 0);
            EXPECT_GT(out.dblEnergy, 0);
        } else {
            EXPECT_EQ(out.strErrorMessage, "No valid results.");
        }
    }
}

TEST(PointContact, ARunThatTrappedAnErrorFails) {
    // An "Infinite" R1x, which the window never passes, used to overflow the full-slip stress
    // field, whose flag the pipeline does not test, so the run reported results computed around
    // the trapped errors. Its ellipse (b/a about 1e-105) is now refused before the field, with a
    // message; either way the run fails and leaves no number that is not finite.
    MemoryErrorLog log;
    PointContactEngine engine;
    engine.host.errorLog = &log;
    CalculationInputs in = inputs({kInfiniteRadius, 30.831601151336077, 1123368884351.5864, 0.36042717474455943},
                                  {kInfiniteRadius, 9.193898241201136e-07, 824727.1621672957, 0.19076968600648336}, 0,
                                  0.0018568505244428424);
    in.uFric = 0.11938445686540423;
    CalculationOptions opt;
    opt.traction = true;
    CalculationResults out;
    EXPECT_FALSE(engine.calcHertz(in, opt, out));
    EXPECT_TRUE(!log.entries.empty() || out.strErrorMessage.rfind("Contact ellipse too slender", 0) == 0)
        << out.strErrorMessage;
    std::string bad;
    EXPECT_TRUE(finiteResults(out, bad)) << bad;
}

// A friction coefficient of 0 is no traction, and a rolling contact takes no tangential force
// (the window hides it): whatever the tangential-force options then say, the results are those
// of the contact without it, the maxima and their depths too.
TEST(PointContact, NoFrictionOrRollingGivesTheFrictionlessResults) {
    // Sphere on a flat, 100 N.
    CalculationInputs in = inputs(kSteelBall, {kInfiniteRadius, kInfiniteRadius, 210e9, 0.3}, 0, 100);
    struct Case {
        const char* name;
        bool traction, fullSlip, rolling, freeRolling;
        double mu;
    };
    const Case cases[] = {
        {"static, tangential force with friction 0", true, true, false, true, 0.0},
        {"rolling (tractive), hidden tangential force", true, true, true, false, 0.0},
        {"rolling (free), hidden tangential force", true, true, true, true, 0.0},
        {"rolling, hidden tangential force with partial slip", true, false, true, false, 0.0},
        {"rolling, tangential force and friction", true, true, true, false, 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalculationOptions plain;
        plain.rolling = c.rolling;
        plain.freeRolling = c.freeRolling;
        CalculationResults reference;
        PointContactEngine referenceEngine;
        ASSERT_TRUE(referenceEngine.calcHertz(in, plain, reference));
        CalculationOptions opt = plain;
        opt.traction = c.traction;
        opt.fullSlip = c.fullSlip;
        CalculationInputs withFriction = in;
        withFriction.uFric = c.mu;
        CalculationResults out;
        PointContactEngine engine;
        ASSERT_TRUE(engine.calcHertz(withFriction, opt, out));
        EXPECT_EQ(out.sDepth, reference.sDepth);
        EXPECT_EQ(out.dShearMax1, reference.dShearMax1);
        EXPECT_EQ(out.dMisesMax2, reference.dMisesMax2);
        EXPECT_EQ(out.dblTensA1, reference.dblTensA1);
        EXPECT_EQ(out.dblTensB1, reference.dblTensB1);
        EXPECT_EQ(out.dblComplX, reference.dblComplX);
        EXPECT_EQ(out.dblComplY, reference.dblComplY);
        EXPECT_EQ(out.strHardness, reference.strHardness);
        EXPECT_EQ(out.dStressTzx, reference.dStressTzx);
    }
}
