// Shape of the point contact: curvature stages, the estimate of b/a, Hertz's coefficient
// table and the axis-ratio searches, against an independent high-precision solution of the
// axis-ratio equation.
#include "engine/engineerror.h"
#include "engine/functions.h"
#include "engine/numerical.h"
#include "engine/pointcontact.h"
#include "engine/pointgeometry.h"

#include "engine_test_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

using namespace calvoro;
using namespace calvoro::test;

namespace {

// tan^2(omega/2) at which b/a = beta solves beta^3 / t = J/I.
double tForBeta(double beta) {
    return beta * beta * beta * refI(beta) / refJ(beta);
}

CalculationInputs steel(double R11, double R12, double R21, double R22, double angle, double Fn) {
    CalculationInputs in;
    in.dblR11 = R11;
    in.dblR12 = R12;
    in.dblR21 = R21;
    in.dblR22 = R22;
    in.dblE1 = in.dblE2 = 210e9;
    in.dblNu1 = in.dblNu2 = 0.3;
    in.dblFn = Fn;
    in.dblAngle = angle;
    return in;
}

} // namespace

TEST(ShapeStages, CurvatureAndOmega) {
    EngineHost host;
    PointContactState s;
    ASSERT_TRUE(calcTheta(s, 210e9, 0.3, 70e9, 0.5, host));
    EXPECT_DOUBLE_EQ(s.dblTheta1, 4 * (1 - 0.09) / 210e9);
    EXPECT_DOUBLE_EQ(s.dblTheta2, 4 * 0.75 / 70e9);
    EXPECT_FALSE(calcTheta(s, 210e9, 0.3, -1e9, 0.3, host));
    EXPECT_EQ(s.dblTheta1, 0.0);
    EXPECT_FALSE(calcTheta(s, 210e9, 1.5, 210e9, 1.0, host)) << "nu1 nu2 >= 1";
    EXPECT_FALSE(calcR0(s, 0.01, 0, 0.01, 0.01, host));
    EXPECT_EQ(s.dblR0, 0.0);

    // omega from the curvature differences; 45 and 90 degrees take cos(2 phi) exactly.
    struct Case {
        const char* name;
        double r1, r2, r0, phi, omega;
    };
    const Case cases[] = {
        {"aligned", 100, 50, 300, 0, std::acos(150.0 / 300)},
        {"45 degrees: cos(2 phi) = 0", 100, 50, 300, 45, std::acos(std::sqrt(100.0 * 100 + 50 * 50) / 300)},
        {"90 degrees: cos(2 phi) = -1", 100, 100, 300, 90, kDesignHalfPi},
        {"30 degrees", 100, 50, 300, 30, std::acos(std::sqrt(12500 + 10000 * std::cos(kDesignPi / 3)) / 300)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.dblR1 = c.r1;
        s.dblR2 = c.r2;
        s.dblR0 = c.r0;
        ASSERT_TRUE(calcOmega(s, c.phi, host));
        EXPECT_NEAR(s.dblOmega, c.omega, 1e-13);
    }
    // One principal curvature sum 0: cos(omega) = 1 has no angle.
    s.dblR1 = 100;
    s.dblR2 = 0;
    s.dblR0 = 100;
    EXPECT_FALSE(calcOmega(s, 0, host));
    EXPECT_EQ(s.dblOmega, 1.46074774427916);
}

TEST(ShapeStages, HertzCoefficientTable) {
    struct Case {
        double x, m, n;
    };
    const Case cases[] = {
        {0.99, 7.774, 0.287},  {0.995, 53.887, (0.287 + 0.1) / 2}, {0.05, 1.035, 0.968}, {0.0, 1, 1}, {1.0, 100, 0.1},
        {0.775, 2.182, 0.561},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        double m = 0, n = 0;
        EXPECT_TRUE(HertzCoefficients(c.x, m, n));
        EXPECT_NEAR(m, c.m, 1e-12);
        EXPECT_NEAR(n, c.n, 1e-12);
    }
    double m = 0, n = 0;
    EXPECT_THROW(HertzCoefficients(-0.1, m, n), EngineError);
}

TEST(ShapeStages, AlignedEstimateAndFixedPoint) {
    EngineHost host;
    // Closed-form estimate: c = 1 gives 1, c = 0.5 about 0.636, c = 0.1 about 0.223.
    struct Case {
        double R12, expected;
    };
    for (const Case& c : {Case{0.01, 1.0}, Case{0.02, 0.636}, Case{0.1, 0.223}}) {
        double beta = 0;
        ASSERT_TRUE(Estimate_BA_ratioK(0.01, c.R12, 1e300, 1e300, 0, 1, beta, host));
        EXPECT_NEAR(beta, c.expected, 1.5e-3) << c.R12;
    }
    // Rx/Ry = 2: the estimate is within 1 % of the fixed point of the RD iteration, and that
    // solves the axis-ratio equation with cos(omega) = |A - B| / (A + B), A and B the
    // curvature sums of the two aligned directions.
    double estimate = 0;
    ASSERT_TRUE(Estimate_BA_ratioK(0.02, 0.01, 1e300, 1e300, 0, 1, estimate, host));
    double beta = estimate;
    ASSERT_TRUE(calcBA_CarlRd(0.02, 0.01, 1e300, 1e300, beta, host));
    EXPECT_NEAR(estimate, beta, 0.01 * beta);
    const double A = 1 / 0.02, B = 1 / 0.01;
    const double omega = std::acos(std::fabs(A - B) / (A + B));
    const double t = std::tan(omega / 2) * std::tan(omega / 2);
    EXPECT_NEAR(beta * beta * beta / t, refJ(beta) / refI(beta), 1e-6 * refJ(beta) / refI(beta));
}

// b/a of crossed equal cylinders (omega = the crossing angle) against the root of the
// axis-ratio equation solved to full precision: within 1e-6 relative down to b/a = 1e-3.
TEST(AxisRatio, CrossedCylindersMatchHighPrecisionRoot) {
    // Log-spaced ratios from 1e-3 to 0.98, and those where the faults were largest.
    std::vector<double> targets = {0.093, 0.437094};
    for (int i = 0; i <= 80; ++i)
        targets.push_back(std::pow(10.0, -3.0 + 2.99 * i / 80));
    for (double target : targets) {
        SCOPED_TRACE(target);
        const double phi = 2 * std::atan(std::sqrt(tForBeta(target))) * 180 / kTruePi;
        PointContactEngine engine;
        CalculationResults out;
        // The pipeline may stop in a later stage while those are unfinished; b/a is set by then.
        (void)engine.calcHertz(steel(0.01, kInfiniteRadius, 0.01, kInfiniteRadius, phi, 10), CalculationOptions{}, out);
        const PointContactState& s = engine.state();
        ASSERT_GT(s.dblRadiusA, 0.0);
        // omega equals phi up to the rounded pi of the engine; use the engine's own omega.
        const double t = std::tan(s.dblOmega / 2) * std::tan(s.dblOmega / 2);
        double lo = target * 0.9, hi = std::min(1.0, target * 1.1);
        for (int i = 0; i < 200; ++i) {
            const double mid = std::sqrt(lo * hi);
            (mid * mid * mid / t - refJ(mid) / refI(mid) > 0 ? hi : lo) = mid;
        }
        const double beta = std::sqrt(lo * hi);
        EXPECT_NEAR(s.dBeta, beta, 1e-6 * beta);
        // Semi-axes and pressure follow from b/a: a = F (3 Fn theta / (8 R0))^(1/3).
        const double T = 3 * 10 * (s.dblTheta1 + s.dblTheta2) / (8 * s.dblR0);
        const double sh = std::sin(s.dblOmega / 2);
        const double a = std::cbrt(2 * refI(beta) / (kTruePi * sh * sh) * T);
        const double ch = std::cos(s.dblOmega / 2);
        const double b = std::cbrt(2 * refJ(beta) / (kTruePi * ch * ch) * T);
        EXPECT_NEAR(s.dblRadiusA, a, 2e-6 * a);
        EXPECT_NEAR(s.dblRadiusB, b, 2e-6 * b);
        EXPECT_NEAR(s.dblSigmaMax, 1.5 * 10 / (kTruePi * a * b), 5e-6 * s.dblSigmaMax);
    }
}

// The axis-ratio search takes the quarter-period integrals in closed form: they must be the
// quadratures' values (which converge on them) and those of the independent reference, from
// b/a = 1e-3 to the circle and beyond it, where the bracketing may step.
TEST(AxisRatio, QuarterPeriodIntegralsInClosedFormAreThoseOfTheQuadratures) {
    EngineHost host;
    for (int i = 0; i <= 60; ++i) {
        const double k = std::pow(10.0, -3.0 + 3.5 * i / 60);
        SCOPED_TRACE(k);
        double I = 0, J = 0;
        ASSERT_TRUE(quarterPeriodIntegrals(k, I, J, host));
        EXPECT_NEAR(I, IntegralIk(kQuadratureTolerance, k), 1e-11 * I);
        EXPECT_NEAR(J, IntegralJk(kQuadratureTolerance, k), 1e-11 * J);
        // The reference forms 1 - k^2 in double precision, which costs it digits at small k.
        EXPECT_NEAR(I, refI(k), 1e-11 * I);
        EXPECT_NEAR(J, refJ(k), 1e-11 * J);
    }
    double I = 5, J = 5;
    EXPECT_FALSE(quarterPeriodIntegrals(0, I, J, host));
    PointContactState s;
    s.dblOmega = 1;
    double residual = 0;
    EXPECT_FALSE(calcRootFunc(s, 0, residual, kQuadratureTolerance, host));
    EXPECT_EQ(residual, -9999);
}

TEST(AxisRatio, EqualCylindersAt90DegreesNeedNoBracketing) {
    // Radii differing by a few rounding units make the squared curvature difference of omega
    // slightly negative: it must count as 0, not fail the run.
    const double radii[][2] = {{0.01, 0.01}, {0.02, 0.02000000000000002}, {0.004985, 0.004985000000000003}};
    for (const auto& r : radii) {
        SCOPED_TRACE(r[1]);
        PointContactEngine engine;
        CalculationResults out;
        ASSERT_TRUE(
            engine.calcHertz(steel(r[0], kInfiniteRadius, r[1], kInfiniteRadius, 90, 100), CalculationOptions{}, out));
        const PointContactState& s = engine.state();
        EXPECT_EQ(s.iIterCount, 0);
        EXPECT_NEAR(s.dBeta, 1.0, 1e-12);
        EXPECT_NEAR(s.dblOmega, kDesignHalfPi, 1e-7);
        EXPECT_GT(s.dblSigmaMax, 0.0);
        EXPECT_NEAR(s.dblRadiusA, s.dblRadiusB, 1e-9 * s.dblRadiusA);
    }
}

// Equal cylinders crossed at 0.003 degrees touch in an ellipse with b/a near 7.5e-6. The axis ratio
// takes the quarter-period integrals in closed form, but the complete elliptic integral of the
// tangential compliance stops on its cap of halvings there: the run still gives its results, and
// flags them, naming the loop; the same engine and results at 1 degree are converged again.
TEST(AxisRatio, LoopsStoppedOnTheirCapFlagTheResults) {
    PointContactEngine engine;
    std::set<std::string> capped;
    engine.host.loopCapReached = [&](const std::string& procedure) { capped.insert(procedure); };
    CalculationResults out;
    ASSERT_TRUE(
        engine.calcHertz(steel(0.01, kInfiniteRadius, 0.01, kInfiniteRadius, 0.003, 10), CalculationOptions{}, out));
    EXPECT_NEAR(engine.state().dBeta, 7.5e-6, 0.1e-6);
    EXPECT_FALSE(out.bLoopsConverged);
    EXPECT_EQ(capped, std::set<std::string>{"NumericalBas.ElliptIntegralFirstK"});
    EXPECT_GT(out.dblSigmaMax, 0.0);

    capped.clear();
    ASSERT_TRUE(
        engine.calcHertz(steel(0.01, kInfiniteRadius, 0.01, kInfiniteRadius, 1, 10), CalculationOptions{}, out));
    EXPECT_TRUE(out.bLoopsConverged);
    EXPECT_TRUE(capped.empty());
}

TEST(AxisRatio, BracketingReportsProgressAndEndsWithFalsePosition) {
    // From the estimate 1 down to b/a = 0.01 the search brackets in 20 % steps, showing the
    // count, then finishes by false position.
    PointContactState s;
    const double t = tForBeta(0.01);
    s.dblOmega = 2 * std::atan(std::sqrt(t));
    int warnings = 0;
    std::vector<std::string> captions;
    EngineHost host;
    host.iterationLimitExceeded = [&] { ++warnings; };
    host.progress = [&](const std::string& text) { captions.push_back(text); };
    double beta = 1.0;
    ASSERT_TRUE(calcBAratio(s, beta, host));
    EXPECT_NEAR(beta, 0.01, 1e-8);
    ASSERT_GT(s.iIterCount, 5);
    EXPECT_EQ(warnings, 0);
    ASSERT_EQ(captions.size(), static_cast<size_t>(s.iIterCount) + 1);
    EXPECT_EQ(captions.front(), "C A L C U L A T I N G . . .  1");
    EXPECT_EQ(captions.back(), "L A S T   STEP . . .");
}

// Two steel cylinders of 10 mm radius crossed at an angle near 90 degrees, 500 N: the contact
// turns into a line contact at 90. Where the axis-ratio search still resolves the ellipse the
// results follow Hertz; beyond, the run fails with its message instead of wrong numbers.
TEST(ShapeStages, NearlyParallelCylindersFollowHertzOrFailWithAMessage) {
    const double R = 0.01, E = 210e9, nu = 0.3, P = 500;
    // Hertz: B/A = (E(e) - x^2 K(e)) / (x^2 (K(e) - E(e))) with x = b/a, e^2 = 1 - x^2; here
    // A = (1 - sin phi) / (2R) = sin^2((90 - phi)/2) / R, taken without cancellation, and
    // A + B = 1/R. Then a^3 = 3 P (K - E) / (2 pi E* A e^2) with E* = E / (2 (1 - nu^2)).
    auto hertz = [&](double phi, double& a, double& b) {
        const long double half = (90.0L - phi) / 2 * kTruePi / 180;
        const long double A = std::sin(half) * std::sin(half) / R, ratio = (1 / R - A) / A;
        // K and E of e^2 = 1 - x^2 from the mean of 1 and x itself, so that a b/a far below the
        // resolution of 1 - x^2 keeps its digits: K - E = K (e^2/2 + S), E - x^2 K = K (e^2/2 - S).
        auto integrals = [](long double x, long double& K, long double& KminusE, long double& EminusX2K) {
            const long double e2 = (1 - x) * (1 + x);
            long double m = 1, g = x, S = 0, p = 0.5L;
            for (int n = 0; n < 80 && m - g > 1e-19L * m; ++n) {
                const long double c = (m - g) / 2;
                const long double next = (m + g) / 2;
                g = std::sqrt(m * g);
                m = next;
                p *= 2;
                S += p * c * c;
            }
            K = kTruePi / (2 * m);
            KminusE = K * (e2 / 2 + S);
            EminusX2K = K * (e2 / 2 - S);
        };
        long double lo = 1e-30L, hi = 1, K = 0, KE = 0, EK = 0;
        for (int i = 0; i < 400; ++i) {
            const long double x = std::sqrt(lo * hi);
            integrals(x, K, KE, EK);
            (EK / (x * x * KE) > ratio ? lo : hi) = x;
        }
        const long double x = std::sqrt(lo * hi);
        integrals(x, K, KE, EK);
        const long double Estar = E / (2 * (1 - nu * nu));
        a = static_cast<double>(std::cbrt(3 * P * KE / (2 * kTruePi * Estar * A * (1 - x * x))));
        b = static_cast<double>(a * x);
    };
    // Down to b/a = 2e-7 (89.9999 degrees) the ellipse is resolved; its shape angle, the arccosine
    // of a number near 1, holds the last ones to about 1e-5.
    const struct {
        double phi, tolerance;
    } resolved[] = {{60.0, 1e-6},   {89.0, 1e-6},   {89.9, 1e-6},   {89.99, 1e-6},
                    {89.995, 1e-6}, {89.999, 1e-6}, {89.9999, 1e-4}};
    for (const auto& row : resolved) {
        const double phi = row.phi;
        SCOPED_TRACE(phi);
        PointContactEngine engine;
        CalculationResults out;
        ASSERT_TRUE(engine.calcHertz(steel(R, kInfiniteRadius, kInfiniteRadius, R, phi, P), {}, out));
        double a = 0, b = 0;
        hertz(phi, a, b);
        EXPECT_NEAR(out.dblRadiusA, a, row.tolerance * a);
        EXPECT_NEAR(out.dblRadiusB, b, row.tolerance * b);
        EXPECT_NEAR(out.dblSigmaMax, 3 * P / (2 * kTruePi * a * b), row.tolerance * out.dblSigmaMax);
    }
    for (double phi : {89.99999, 89.999999, 89.9999999, 90.0, -90.0, 270.0}) {
        SCOPED_TRACE(phi);
        PointContactEngine engine;
        CalculationResults out;
        EXPECT_FALSE(engine.calcHertz(steel(R, kInfiniteRadius, kInfiniteRadius, R, phi, P), {}, out));
        // A failure with its own message, not a verdict on a roughness the run never came to.
        EXPECT_TRUE(out.bResultsValid);
        EXPECT_EQ(out.strErrorMessage.rfind("Contact ellipse too slender to resolve", 0), 0u) << out.strErrorMessage;
    }
}
