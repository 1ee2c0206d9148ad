// The line contact solver: half width, pressure, approach, stiffness, energy, roughness,
// the checks that stop it, the axis maxima and the output texts. References are closed
// forms of the Hertz line contact and the worked case of two 10 mm steel cylinders.
#include "engine/calculation.h"
#include "engine/enginehost.h"
#include "engine/linecontact.h"
#include "engine/textformat.h"

#include "engine_test_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

using namespace calvoro;
using namespace calvoro::test;

namespace {

constexpr double kPi = 3.14159265358979;

// Results a failed run must leave alone.
CalculationResults sentinelResults() {
    CalculationResults r;
    r.dblSigmaMax = -1;
    r.dblContactWidth = -2;
    r.dblDelta = -3;
    r.dblCz = -4;
    r.sStressMaxLine = "old stresses";
    r.sDepth = "old depths";
    r.strHardness = "old hardness";
    return r;
}

struct LineEngine : ::testing::Test {
    LineEngine() { engine.host.errorLog = &log; }
    bool run(const CalculationInputs& in, const CalculationOptions& opt = {}) {
        return engine.calcLineHertz(in, opt, out);
    }
    LineContactEngine engine;
    MemoryErrorLog log;
    CalculationResults out;
};

// Closed forms of a smooth line contact: b = sqrt(4 F (th1 + th2) / (pi L (1/R1 + 1/R2))),
// per body delta_i(f) = k_i f (2 ln(4 D_i / b(f)) - 1) with k_i = th_i / (pi L) and
// b(f) = c sqrt(f). Then d delta/dF = delta/F - (k1 + k2) and
// W = F delta - integral_0^F delta = F delta / 2 - (k1 + k2) F^2 / 4.
struct Closed {
    double b, p0, delta, dDeltaDF, energy;
};

Closed closedForm(const CalculationInputs& in) {
    const double th1 = (1 - in.dblNu1 * in.dblNu1) / in.dblE1;
    const double th2 = (1 - in.dblNu2 * in.dblNu2) / in.dblE2;
    const double F = in.dblFn, L = in.dblLength;
    Closed c;
    c.b = std::sqrt(4 * F / L * (th1 + th2) / (kPi * (1 / in.dblR11 + 1 / in.dblR21)));
    c.p0 = 2 * F / (kPi * L * c.b);
    const double k1 = th1 / (kPi * L), k2 = th2 / (kPi * L);
    c.delta = k1 * F * (2 * std::log(4 * in.dblD1 / c.b) - 1) + k2 * F * (2 * std::log(4 * in.dblD2 / c.b) - 1);
    c.dDeltaDF = c.delta / F - (k1 + k2);
    c.energy = F * c.delta / 2 - (k1 + k2) * F * F / 4;
    return c;
}

} // namespace

TEST_F(LineEngine, SteelCylindersGiveTheHertzSolution) {
    const CalculationInputs in = steelCylinders();
    ASSERT_TRUE(run(in));
    const Closed c = closedForm(in);
    EXPECT_NEAR(out.dblContactWidth, c.b, 1e-12 * c.b);
    EXPECT_NEAR(out.dblSigmaMax, c.p0, 1e-12 * c.p0);
    EXPECT_NEAR(out.dblDelta, c.delta, 1e-12 * c.delta);
    // Forward difference over 0.1 % of the force: first-order accurate.
    EXPECT_NEAR(out.dblCz, 1 / c.dDeltaDF, 1e-3 / c.dDeltaDF);
    // Simpson refinement stops at a relative change of 2e-6.
    EXPECT_NEAR(out.dblEnergy, c.energy, 1e-5 * c.energy);

    // The worked values, to the digits given.
    EXPECT_NEAR(out.dblContactWidth, 74.28e-6, 0.005e-6);
    EXPECT_NEAR(out.dblSigmaMax, 857.1e6, 0.05e6);
    EXPECT_NEAR(out.dblDelta, 3.194e-6, 0.0005e-6);
    EXPECT_NEAR(out.dblCz, 3.427e8, 0.0005e8);
    EXPECT_NEAR(out.dblEnergy, 1.528e-3, 0.0005e-3);
    EXPECT_EQ(out.dblTensLine, 0);
    EXPECT_TRUE(out.bResultsValid);
    // Free rolling: 0.25 p0 at 0.5 b.
    EXPECT_DOUBLE_EQ(out.dStressTzxLine, 0.25 * out.dblSigmaMax);
    EXPECT_DOUBLE_EQ(out.dTzxZLine, 0.5 * out.dblContactWidth);
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(LineEngine, AxisMaximaPerBodyFollowPoissonsRatio) {
    // Ratios to p0 and b to the three digits given (truncated). Shear from tau_a = (sigma_z - sigma_x)/2 for nu = 0.3,
    // from tau_1 against the axial stress for nu = 0.1, where von Mises peaks at the surface with (1 - 2 nu) p0.
    struct Body {
        double nu, shear, shearAt, mises, misesAt;
    } bodies[] = {
        {0.3, 0.300, -0.786, 0.557, -0.704},
        {0.1, 0.408, -0.173, 0.800, 0.0},
    };
    for (int first = 0; first < 2; ++first) {
        const Body& b1 = bodies[first];
        const Body& b2 = bodies[1 - first];
        SCOPED_TRACE(first == 0 ? "nu1 = 0.3, nu2 = 0.1" : "nu1 = 0.1, nu2 = 0.3");
        CalculationInputs in = steelCylinders();
        in.dblNu1 = b1.nu;
        in.dblNu2 = b2.nu;
        ASSERT_TRUE(run(in));
        const double p0 = out.dblSigmaMax, b = out.dblContactWidth;
        const std::vector<std::string> s = split(out.sStressMaxLine, ';');
        const std::vector<std::string> d = split(out.sDepth, ';');
        ASSERT_EQ(s.size(), 4u);
        ASSERT_EQ(d.size(), 4u);
        // Order: shear 1, shear 2, von Mises 1, von Mises 2.
        const Body* order[4] = {&b1, &b2, &b1, &b2};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const bool shear = i < 2;
            EXPECT_NEAR(vbVal(s[i]) / p0, shear ? order[i]->shear : order[i]->mises, 0.001);
            EXPECT_NEAR(vbVal(d[i]) / b, shear ? order[i]->shearAt : order[i]->misesAt, 0.001);
            EXPECT_LE(vbVal(d[i]), 0.0);
        }
    }
}

TEST_F(LineEngine, OutputTextsReadBackExactly) {
    CalculationInputs in = steelCylinders();
    in.dblNu2 = 0.27;
    ASSERT_TRUE(run(in));
    const auto& r = engine.state().dblLineResults;
    const std::vector<std::string> s = split(out.sStressMaxLine, ';');
    const std::vector<std::string> d = split(out.sDepth, ';');
    ASSERT_EQ(s.size(), 4u);
    ASSERT_EQ(d.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s[i].find(' '), std::string::npos);
        EXPECT_EQ(s[i].find(','), std::string::npos);
        EXPECT_EQ(vbVal(s[i]), r[i]);
        EXPECT_EQ(vbVal(d[i]), r[4 + i]);
        EXPECT_EQ(std::stod(d[i]), r[4 + i]);
    }
}

TEST_F(LineEngine, SwappingTheBodiesSwapsTheirResults) {
    CalculationInputs in = steelCylinders();
    in.dblR11 = 0.008;
    in.dblR21 = 0.025;
    in.dblE2 = 110e9;
    in.dblNu2 = 0.34;
    in.dblD2 = 0.02;
    ASSERT_TRUE(run(in));
    const CalculationResults a = out;
    std::swap(in.dblR11, in.dblR21);
    std::swap(in.dblE1, in.dblE2);
    std::swap(in.dblNu1, in.dblNu2);
    std::swap(in.dblD1, in.dblD2);
    ASSERT_TRUE(run(in));
    EXPECT_NEAR(out.dblContactWidth, a.dblContactWidth, 1e-12 * a.dblContactWidth);
    EXPECT_NEAR(out.dblSigmaMax, a.dblSigmaMax, 1e-12 * a.dblSigmaMax);
    EXPECT_NEAR(out.dblDelta, a.dblDelta, 1e-12 * a.dblDelta);
    EXPECT_NEAR(out.dblEnergy, a.dblEnergy, 1e-9 * a.dblEnergy);
    const auto sa = split(a.sStressMaxLine, ';'), sb = split(out.sStressMaxLine, ';');
    const int swapped[4] = {1, 0, 3, 2};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(vbVal(sb[i]), vbVal(sa[swapped[i]]), 1e-9 * vbVal(sa[swapped[i]]));
}

TEST_F(LineEngine, TwoEnginesKeepTheirOwnState) {
    LineContactEngine other;
    CalculationInputs small = steelCylinders();
    small.dblFn = 10;
    CalculationResults otherOut;
    ASSERT_TRUE(run(steelCylinders()));
    const double b = engine.state().dblB;
    ASSERT_TRUE(other.calcLineHertz(small, {}, otherOut));
    EXPECT_EQ(engine.state().dblB, b);
    EXPECT_LT(other.state().dblB, b);
}

TEST_F(LineEngine, RoughnessCorrectsWidthAndPressure) {
    const CalculationInputs smooth = steelCylinders();
    ASSERT_TRUE(run(smooth));
    const CalculationResults s = out;

    // Ra = 0 keeps the factors exactly 1, not the fit's constant 1.0035.
    EXPECT_EQ(engine.state().dRcorrB, 1.0);
    EXPECT_EQ(engine.state().dRcorrP, 1.0);

    CalculationInputs rough = smooth;
    rough.dblRa1 = 0.4e-6;
    rough.dblRa2 = 0.3e-6;
    ASSERT_TRUE(run(rough));
    const double deltaRough = std::hypot(1.25 * 0.4e-6, 1.25 * 0.3e-6);
    const double r = deltaRough / s.dblDelta;
    const double corrB = -0.167 * r * r + 0.616 * r + 1.0035;
    const double corrP = (s.dblDelta + deltaRough) / s.dblDelta;
    EXPECT_NEAR(engine.state().dRcorrB, corrB, 1e-12);
    EXPECT_NEAR(out.dblContactWidth, corrB * s.dblContactWidth, 1e-12 * s.dblContactWidth);
    EXPECT_NEAR(out.dblSigmaMax, s.dblSigmaMax / corrP, 1e-9 * s.dblSigmaMax);
    EXPECT_TRUE(out.bResultsValid);

    // A roughness share above the smooth approach stops the calculation.
    rough.dblRa1 = rough.dblRa2 = 2e-6;
    out = sentinelResults();
    EXPECT_FALSE(run(rough));
    EXPECT_EQ(out.strErrorMessage, "Surface roughness too high.");
    EXPECT_FALSE(out.bResultsValid);
    EXPECT_EQ(out.dblSigmaMax, -1);
    EXPECT_EQ(out.sStressMaxLine, "old stresses");

    // The next smooth run starts again from factors of 1 and marks its results valid.
    ASSERT_TRUE(run(smooth));
    EXPECT_EQ(out.dblSigmaMax, s.dblSigmaMax);
    EXPECT_TRUE(out.bResultsValid);
}

TEST_F(LineEngine, ApproachTermsOfBodyTwo) {
    const CalculationInputs both = steelCylinders();
    ASSERT_TRUE(run(both));
    const double symmetric = out.dblDelta;

    // D2 = 0: body 1 only, and no roughness share even on rough surfaces.
    CalculationInputs in = both;
    in.dblD2 = 0;
    ASSERT_TRUE(run(in));
    EXPECT_NEAR(out.dblDelta, symmetric / 2, 1e-12 * symmetric);
    in.dblRa1 = 0.2e-6;
    ASSERT_TRUE(run(in));
    const double b = engine.state().dblB;
    const double th = (1 - 0.09) / 210e9;
    EXPECT_NEAR(out.dblDelta, 1000 * th * (2 * std::log(4 * 0.01 / b) - 1) / (kPi * 0.01), 1e-12);

    // Flat body 2: the half-space term 2 ln(2 D2 / b) - nu / (1 - nu).
    in = both;
    in.dblR21 = kInfiniteRadius;
    CalculationOptions flat;
    flat.chkInf21 = true;
    ASSERT_TRUE(run(in, flat));
    const double bf = out.dblContactWidth;
    const double k = th / (kPi * 0.01);
    const double expected =
        1000 * k * (2 * std::log(4 * 0.01 / bf) - 1) + 1000 * k * (2 * std::log(2 * 0.01 / bf) - 0.3 / 0.7);
    EXPECT_NEAR(out.dblDelta, expected, 1e-12 * expected);
    EXPECT_NEAR(bf, closedForm(in).b, 1e-9 * bf);
}

TEST_F(LineEngine, NegativeFlatBodyTermIsNotClampedAndANegativeApproachFails) {
    CalculationInputs in = steelCylinders();
    in.dblR21 = kInfiniteRadius;
    in.dblD1 = 0; // only the flat body's term remains
    CalculationOptions flat;
    flat.chkInf21 = true;
    // 2 ln(2 D2 / b) < nu / (1 - nu) for D2 just above b/2.
    in.dblD2 = 0.6 * closedForm(in).b;
    out = sentinelResults();
    EXPECT_FALSE(run(in, flat));
    EXPECT_EQ(out.dblDelta, -3);
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(LineEngine, InvalidInputsStopWithTheirMessages) {
    struct Case {
        const char* name;
        double r11, r21, length, fn, e1, nu2;
        bool ok, badRadii;
        const char* message; // nullptr: message untouched
    } cases[] = {
        {"concave body 1 around body 2", -0.02, 0.01, 0.01, 1000, 210e9, 0.3, true, false, ""},
        {"convex body 1 in concave body 2", 0.01, -0.02, 0.01, 1000, 210e9, 0.3, true, false, ""},
        {"concave body 1 too small", -0.01, 0.02, 0.01, 1000, 210e9, 0.3, false, true,
         "Negative radius too small: | R1x | < R2x"},
        {"concave body 2 too small", 0.02, -0.01, 0.01, 1000, 210e9, 0.3, false, true,
         "Negative radius too small: | R2x | < R1x"},
        {"equal concave and convex radius", -0.01, 0.01, 0.01, 1000, 210e9, 0.3, false, true,
         "Negative radius too small: | R1x | < R2x"},
        {"both concave", -0.01, -0.02, 0.01, 1000, 210e9, 0.3, false, true, nullptr},
        {"R11 zero", 0, 0.01, 0.01, 1000, 210e9, 0.3, false, true, "Negative radius too small: | R1x | < R2x"},
        {"zero length", 0.01, 0.01, 0, 1000, 210e9, 0.3, false, false, ""},
        {"zero force", 0.01, 0.01, 0.01, 0, 210e9, 0.3, false, false, ""},
        {"E1 zero", 0.01, 0.01, 0.01, 1000, 0, 0.3, false, false, "Invalid Young's modulus 1"},
        {"nu2 above 0.5", 0.01, 0.01, 0.01, 1000, 210e9, 0.6, false, false, "Invalid Poisson's ratio 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A successful run first, so a failure must not lean on the state it left.
        ASSERT_TRUE(run(steelCylinders()));
        CalculationInputs in = steelCylinders();
        in.dblR11 = c.r11;
        in.dblR21 = c.r21;
        in.dblLength = c.length;
        in.dblFn = c.fn;
        in.dblE1 = c.e1;
        in.dblNu2 = c.nu2;
        out = sentinelResults();
        out.strErrorMessage = "untouched";
        EXPECT_EQ(run(in), c.ok);
        EXPECT_EQ(out.bBadRadii, c.badRadii);
        EXPECT_EQ(out.strErrorMessage, c.message ? c.message : "untouched");
        if (c.ok) {
            EXPECT_GT(out.dblSigmaMax, 0);
        } else {
            EXPECT_EQ(out.dblSigmaMax, -1);
            EXPECT_EQ(out.dblContactWidth, -2);
            EXPECT_EQ(out.sDepth, "old depths");
            EXPECT_EQ(out.strHardness, "old hardness");
        }
        // Expected failures are tested for, not trapped as run-time errors.
        EXPECT_TRUE(log.entries.empty());
    }
}

TEST_F(LineEngine, HardnessUsesTheVonMisesMaximaAndTheLoadFactors) {
    CalculationInputs in = steelCylinders();
    in.dblNu2 = 0.1; // a different von Mises maximum in body 2
    CalculationOptions opt;
    opt.dblLoadFactor1 = 0.51;
    opt.dblLoadFactor2 = 0.45;
    ASSERT_TRUE(run(in, opt));
    const auto& r = engine.state().dblLineResults;
    auto hb = [](double vm, double c) { return vm / (2 * 0.3) / 0.5 / c / 1e7; };
    const std::vector<std::string> h = split(out.strHardness, ',');
    ASSERT_EQ(h.size(), 6u);
    EXPECT_EQ(vbVal(h[0]), std::round(hb(r[2], 0.51)));
    EXPECT_EQ(vbVal(h[1]), std::round(hb(r[2], 0.51) / 0.95));
    EXPECT_EQ(vbVal(h[3]), std::round(hb(r[3], 0.45)));
    EXPECT_EQ(vbVal(h[4]), std::round(hb(r[3], 0.45) / 0.95));

    opt.dblLoadFactor2 = 0; // no load-cycle factor: no hardness
    ASSERT_TRUE(run(in, opt));
    EXPECT_EQ(out.strHardness, "");
}

TEST_F(LineEngine, OverflowingInputIsLoggedByTheStageThatMeetsIt) {
    CalculationInputs in = steelCylinders();
    in.dblFn = 1e300;
    in.dblLength = 1e-10; // F / L overflows in the half-width stage
    out = sentinelResults();
    EXPECT_FALSE(run(in));
    EXPECT_EQ(out.dblSigmaMax, -1);
    ASSERT_FALSE(log.entries.empty());
    EXPECT_NE(log.entries[0].find("Sub-procedure: calcLineExactBas.calcB\r\n"), std::string::npos);
    EXPECT_NE(log.entries[0].find("dblF=  1E+300"), std::string::npos);
    // The engine is usable again at once.
    ASSERT_TRUE(run(steelCylinders()));
    EXPECT_NEAR(out.dblContactWidth, 74.28e-6, 0.005e-6);
}

TEST_F(LineEngine, FrictionTooLargeForTheStressesFails) {
    // The tensile stress 2 mu p0 and the traction field overflow: the run must fail with the
    // errors logged, not report an infinite stress (or the maxima without traction) as valid.
    for (double mu : {1e300, 1e308}) {
        SCOPED_TRACE(mu);
        log.entries.clear();
        CalculationOptions opt;
        opt.traction = true;
        out = CalculationResults();
        EXPECT_FALSE(run(steelCylinders(mu), opt));
        EXPECT_FALSE(log.entries.empty());
        std::string bad;
        EXPECT_TRUE(finiteResults(out, bad)) << bad;
    }
}

TEST_F(LineEngine, DatumDistancesTooSmallForTheApproachFormula) {
    // A cylinder of 10 mm in a bore of 10.5 mm under 10 kN (half width 1.52 mm): distances of
    // 0.5 mm make the approach term of each body negative, which the solver takes as 0; the
    // energy of the approach then came out negative. A distance of 0.7 mm keeps the term
    // positive but lets the approach fall with the force, with the same result.
    const struct {
        const char* name;
        double R21, D1, D2;
        bool clamped1, clamped2;
    } cases[] = {
        {"bore, both distances 0.5 mm", -0.0105, 0.5e-3, 0.5e-3, true, true},
        {"bore, D1 0.5 mm", -0.0105, 0.5e-3, 10e-3, true, false},
        {"bore, D2 0.5 mm", -0.0105, 10e-3, 0.5e-3, false, true},
        {"bore, both distances 0.7 mm", -0.0105, 0.7e-3, 0.7e-3, false, false},
        {"two cylinders, distances 30 um", 0.01, 30e-6, 30e-6, true, true},
        {"bore, distances 10 mm", -0.0105, 10e-3, 10e-3, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalculationInputs in = steelCylinders();
        in.dblR21 = c.R21;
        in.dblFn = 10000;
        in.dblD1 = c.D1;
        in.dblD2 = c.D2;
        out = CalculationResults();
        ASSERT_TRUE(run(in));
        EXPECT_GE(out.dblEnergy, 0);
        EXPECT_GE(out.dblCz, 0);
        EXPECT_GE(out.dblDelta, 0);
        EXPECT_EQ(out.approachClamped1, c.clamped1);
        EXPECT_EQ(out.approachClamped2, c.clamped2);
    }
    EXPECT_TRUE(log.entries.empty());
}
