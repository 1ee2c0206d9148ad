// Tangential force with partial slip and without slip: the Cattaneo-Mindlin closed forms of
// the stick zone, displacement and fretting energy, the loop construction of the energy, the
// Coulomb condition of the superposed traction read from the stress field, the force the
// traction carries, the limits towards sliding and towards no force, and the domain checks.
#include "engine/fullslip.h"
#include "engine/fullslipcache.h"
#include "engine/linecontact.h"
#include "engine/linestress.h"
#include "engine/partialslip.h"
#include "engine/pointcontact.h"
#include "engine/principalstress.h"

#include "engine_test_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

using namespace calvoro;
using namespace calvoro::test;

namespace {

// A contact after the normal-load pipeline, with the inputs that made it.
struct PointCase {
    CalculationInputs in;
    PointContactEngine engine;
    CalculationResults res;
    bool ok = false;
    explicit PointCase(const CalculationInputs& inputs) : in(inputs) { ok = engine.calcHertz(in, {}, res); }
    const PointContactState& st() const { return engine.state(); }
    SlipSolution solve(SlipMode mode, double Q, double mu) const {
        SlipSolution s;
        std::string message;
        EXPECT_TRUE(calcSlipPoint(st(), in, res.bCircular, mode, Q, mu, s, message, EngineHost())) << message;
        return s;
    }
    double P() const { return in.dblFn; }
};

struct LineCase {
    CalculationInputs in;
    LineContactEngine engine;
    CalculationResults res;
    bool ok = false;
    explicit LineCase(const CalculationInputs& inputs) : in(inputs) { ok = engine.calcLineHertz(in, {}, res); }
    SlipSolution solve(SlipMode mode, double Q, double mu) const {
        SlipSolution s;
        std::string message;
        EXPECT_TRUE(calcSlipLine(engine.state(), in, mode, Q, mu, s, message, EngineHost())) << message;
        return s;
    }
};

// Two steel spheres of 10 mm radius pressed with 100 N: a circle.
CalculationInputs steelSpheres() {
    CalculationInputs in;
    in.dblR11 = in.dblR12 = in.dblR21 = in.dblR22 = 0.01;
    in.dblE1 = in.dblE2 = 210e9;
    in.dblNu1 = in.dblNu2 = 0.3;
    in.dblFn = 100;
    return in;
}

// (2 - nu1)/G1 + (2 - nu2)/G2, 1/Pa.
double complianceSum(const CalculationInputs& in) {
    const double g1 = in.dblE1 / (2 * (1 + in.dblNu1)), g2 = in.dblE2 / (2 * (1 + in.dblNu2));
    return (2 - in.dblNu1) / g1 + (2 - in.dblNu2) / g2;
}

// Composite Simpson rule over [lo, hi] with n (even) intervals.
double simpson(const std::function<double(double)>& f, double lo, double hi, int n) {
    const double h = (hi - lo) / n;
    double sum = f(lo) + f(hi);
    for (int i = 1; i < n; ++i)
        sum += f(lo + i * h) * (i % 2 ? 4 : 2);
    return sum * h / 3;
}

// Area of the Mindlin-Deresiewicz loop of amplitude Qs for the loading curve delta(Q): the
// unloading branch from +Qs minus the reloading branch from -Qs, integrated over the force.
double loopArea(const std::function<double(double)>& delta, double Qs, int n) {
    const double dStar = delta(Qs);
    return simpson(
        [&](double Q) {
            const double unloading = dStar - 2 * delta((Qs - Q) / 2);
            const double reloading = -dStar + 2 * delta((Qs + Q) / 2);
            return unloading - reloading;
        },
        -Qs, Qs, n);
}

double relDiff(double a, double b) {
    return std::fabs(a - b) / std::max(std::fabs(a), std::fabs(b));
}

} // namespace

// The circle against the closed forms: c/a = (1 - x)^(1/3), delta = (3 mu P / (2 Ct))
// (1 - (1 - x)^(2/3)) with Ct = 8a / K, the loop energy (9 mu^2 P^2 K / (10 a)) [...], and
// the stiffness at the load as the slope of delta.
TEST(PartialSlipPoint, CircleFollowsTheCattaneoMindlinClosedForms) {
    PointCase c(steelSpheres());
    ASSERT_TRUE(c.ok);
    ASSERT_TRUE(c.res.bCircular);
    const double a = c.res.dblRadiusA, P = c.P(), mu = 0.3, K = complianceSum(c.in), Ct = 8 * a / K;
    for (double x : {0.1, 0.5, 0.9, 0.999}) {
        SCOPED_TRACE(testing::Message() << "Q/(mu P)=" << x);
        const SlipSolution s = c.solve(SlipMode::Partial, x * mu * P, mu);
        EXPECT_EQ(s.verdict, SlipVerdict::PartialSlip);
        const double ratio = std::cbrt(1 - x);
        EXPECT_NEAR(s.dblStickA / a, ratio, 1e-13);
        EXPECT_NEAR(s.dblStickB / a, ratio, 1e-13);
        EXPECT_NEAR(relDiff(s.dblCtNoSlip, Ct), 0, 1e-13);
        const double delta = 3 * mu * P / (2 * Ct) * (1 - std::pow(1 - x, 2.0 / 3));
        EXPECT_NEAR(relDiff(s.dblDeltaT, delta), 0, 1e-11);
        const double energy = 9 * mu * mu * P * P * K / (10 * a) *
                              (1 - std::pow(1 - x, 5.0 / 3) - 5 * x / 6 * (1 + std::pow(1 - x, 2.0 / 3)));
        EXPECT_NEAR(relDiff(s.dblFrettingEnergy, energy), 0, 1e-9);
        // dQ/d(delta) by a central difference of the displacement.
        const double dQ = 1e-5 * mu * P * std::min(x, 1 - x);
        const double slope = 2 * dQ /
                             (c.solve(SlipMode::Partial, x * mu * P + dQ, mu).dblDeltaT -
                              c.solve(SlipMode::Partial, x * mu * P - dQ, mu).dblDeltaT);
        EXPECT_NEAR(relDiff(s.dblCtLoad, slope), 0, 1e-6);
    }
}

// For small amplitudes the loop energy tends to K Q^3 / (36 mu P a) and the displacement to
// Q / Ct; the relative deviation grows as about 2x/3. The direct closed form would have lost
// every digit to cancellation at x = 1e-6.
TEST(PartialSlipPoint, SmallAmplitudesTendToTheCubicEnergyLaw) {
    PointCase c(steelSpheres());
    ASSERT_TRUE(c.ok);
    const double a = c.res.dblRadiusA, P = c.P(), mu = 0.5, K = complianceSum(c.in);
    for (double x : {1e-3, 1e-6, 1e-9}) {
        SCOPED_TRACE(testing::Message() << "Q/(mu P)=" << x);
        const double Q = x * mu * P;
        const SlipSolution s = c.solve(SlipMode::Partial, Q, mu);
        EXPECT_NEAR(relDiff(s.dblFrettingEnergy, K * Q * Q * Q / (36 * mu * P * a)), 0, x);
        EXPECT_NEAR(relDiff(s.dblDeltaT, Q * K / (8 * a)), 0, x);
    }
}

// An ellipse has no closed form for the loop: its energy must be the area of the loop built
// from its own displacement curve, integrated finely here.
TEST(PartialSlipPoint, EllipseEnergyIsTheAreaOfItsHysteresisLoop) {
    PointCase c(firstStartInputs(0));
    ASSERT_TRUE(c.ok);
    ASSERT_FALSE(c.res.bCircular);
    const double P = c.P(), mu = 0.25;
    auto delta = [&](double Q) { return Q == 0 ? 0.0 : c.solve(SlipMode::Partial, Q, mu).dblDeltaT; };
    for (double x : {0.2, 0.7, 0.95}) {
        SCOPED_TRACE(testing::Message() << "Q/(mu P)=" << x);
        const double Qs = x * mu * P;
        const SlipSolution s = c.solve(SlipMode::Partial, Qs, mu);
        EXPECT_NEAR(relDiff(s.dblFrettingEnergy, loopArea(delta, Qs, 2000)), 0, 1e-8);
        EXPECT_NEAR(relDiff(frettingEnergy(s, Qs), s.dblFrettingEnergy), 0, 1e-15);
        // The stick ellipse is similar to the contact ellipse.
        EXPECT_NEAR(s.dblStickA / c.res.dblRadiusA, std::cbrt(1 - x), 1e-13);
        EXPECT_NEAR(s.dblStickB / c.res.dblRadiusB, std::cbrt(1 - x), 1e-13);
    }
}

// The superposed surface traction obeys Coulomb's law as the stress field shows it: at the
// surface tau_xz is the traction and sigma_z minus the pressure, so |tau_xz| = mu |sigma_z| in
// the slip annulus and |tau_xz| < mu |sigma_z| in the stick zone. Points in units of the
// semi-axes (x along b, the direction of the force; y along a); the stick zone has the
// relative size (1 - 0.5)^(1/3) = 0.794.
TEST(PartialSlipPoint, SurfaceTractionSlipsInTheAnnulusAndSticksInside) {
    struct Row {
        const char* name;
        double u, w; // x / b, y / a
        bool stick;
    };
    const Row rows[] = {
        {"centre", 0, 0, true},
        {"inside along b", 0.6, 0, true},
        {"inside along a", 0, -0.7, true},
        {"inside oblique", -0.4, 0.5, true},
        {"annulus along b, leading", 0.9, 0, false},
        {"annulus along b, trailing", -0.85, 0, false},
        {"annulus along a", 0, 0.95, false},
        {"annulus oblique", 0.6, -0.6, false},
    };
    const double mu = 0.35;
    for (const CalculationInputs& in : {steelSpheres(), firstStartInputs(0)}) {
        PointCase c(in);
        ASSERT_TRUE(c.ok);
        SCOPED_TRACE(c.res.bCircular ? "circle" : "ellipse");
        const double a = c.res.dblRadiusA, b = c.res.dblRadiusB, p0 = c.res.dblSigmaMax;
        const SlipSolution s = c.solve(SlipMode::Partial, 0.5 * mu * c.P(), mu);
        for (const Row& r : rows) {
            SCOPED_TRACE(r.name);
            SlipStress st;
            ASSERT_TRUE(slipStressAt(s, 0.3, r.u * b, r.w * a, 0, st, EngineHost()));
            const double pressure = -st.sz, traction = -st.txz;
            EXPECT_NEAR(pressure, p0 * std::sqrt(1 - r.u * r.u - r.w * r.w), 1e-9 * p0);
            EXPECT_NEAR(traction, surfaceTraction(s, r.u * b, r.w * a).q, 1e-9 * p0);
            EXPECT_EQ(surfaceTraction(s, r.u * b, r.w * a).inStick, r.stick);
            if (r.stick)
                EXPECT_LT(traction, mu * pressure - 1e-3 * p0);
            else
                EXPECT_NEAR(traction, mu * pressure, 1e-9 * p0);
        }
    }
}

// The traction of each option carries the applied force: its integral over the contact
// ellipse is Q (the no-slip traction is unbounded at the edge; rho = sin t takes that out).
TEST(PartialSlipPoint, TractionCarriesTheTangentialForce) {
    PointCase c(firstStartInputs(0));
    ASSERT_TRUE(c.ok);
    const double a = c.res.dblRadiusA, b = c.res.dblRadiusB, P = c.P(), mu = 0.3;
    struct Row {
        const char* name;
        SlipMode mode;
        double Q;
    };
    const Row rows[] = {{"partial slip", SlipMode::Partial, 0.6 * mu * P},
                        {"sliding", SlipMode::Full, mu * P},
                        {"no slip", SlipMode::None, 0.8 * mu * P}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const SlipSolution s = c.solve(r.mode, r.Q, mu);
        // The traction depends on rho only: dA = 2 pi a b rho drho. rho = k sin t covers the
        // stick zone (the whole contact without slip), rho = sin t the slip annulus; both take
        // the square roots at the ends of their ranges out.
        const double k = s.verdict == SlipVerdict::FullSlip ? 0.0 : s.stickRatio;
        auto ring = [&](double rho, double drho) {
            return surfaceTraction(s, rho * b, 0).q * 2 * kTruePi * a * b * rho * drho;
        };
        const double tEdge = kTruePi / 2 - 1e-6;
        double total = 0;
        if (k > 0)
            total += simpson([&](double t) { return ring(k * std::sin(t), k * std::cos(t)); }, 0,
                             k < 1 ? kTruePi / 2 : tEdge, 4000);
        if (k < 1)
            total += simpson([&](double t) { return ring(std::sin(t), std::cos(t)); }, std::asin(k), kTruePi / 2, 4000);
        EXPECT_NEAR(relDiff(total, r.Q), 0, 3e-6);
    }
}

// Q -> mu P: the stick zone shrinks to nothing and the field becomes the full-slip field; at
// and beyond mu P the verdict is sliding with the full-slip maxima themselves.
TEST(PartialSlipPoint, ApproachingMuPGivesTheFullSlipResults) {
    PointCase c(firstStartInputs(0));
    ASSERT_TRUE(c.ok);
    const double P = c.P(), mu = 0.3, p0 = c.res.dblSigmaMax;
    PointContactState st = c.st();
    for (double nu : {c.in.dblNu1, c.in.dblNu2}) {
        SCOPED_TRACE(testing::Message() << "nu=" << nu);
        double shear, shearDepth, mises, misesDepth;
        FieldExtremes extremes;
        ASSERT_TRUE(calcFullSlipCirc(st, nu, mu, shear, shearDepth, mises, misesDepth, false, 0, extremes, 1,
                                     c.res.bCircular, EngineHost()));
        struct Row {
            const char* name;
            double Q;
            SlipVerdict verdict;
            double tol;
        };
        const Row rows[] = {{"just below mu P", mu * P * (1 - 1e-12), SlipVerdict::PartialSlip, 1e-6},
                            {"at mu P", mu * P, SlipVerdict::FullSlip, 0},
                            {"above mu P", 2 * mu * P, SlipVerdict::FullSlip, 0}};
        for (const Row& r : rows) {
            SCOPED_TRACE(r.name);
            const SlipSolution s = c.solve(SlipMode::Partial, r.Q, mu);
            EXPECT_EQ(s.verdict, r.verdict);
            SlipField f;
            ASSERT_TRUE(calcSlipField(s, nu, false, 0, f, EngineHost()));
            EXPECT_NEAR(f.shearMax, shear, r.tol * p0);
            EXPECT_NEAR(f.misesMax, mises, r.tol * p0);
            EXPECT_DOUBLE_EQ(f.shearDepth, shearDepth);
            EXPECT_DOUBLE_EQ(f.misesDepth, misesDepth);
            if (r.verdict == SlipVerdict::FullSlip) {
                EXPECT_EQ(f.extremes, extremes);
                EXPECT_TRUE(s.onsetValues);
                EXPECT_EQ(s.dblStickA, 0);
                EXPECT_EQ(s.dblCtLoad, 0);
            }
        }
        // The onset values continue the partial-slip curves.
        const SlipSolution below = c.solve(SlipMode::Partial, mu * P * (1 - 1e-12), mu);
        const SlipSolution at = c.solve(SlipMode::Partial, mu * P, mu);
        EXPECT_NEAR(relDiff(below.dblDeltaT, at.dblDeltaT), 0, 1e-7);
        EXPECT_NEAR(relDiff(below.dblFrettingEnergy, at.dblFrettingEnergy), 0, 1e-7);
    }
}

// Q -> 0: the whole contact sticks and the field is that of the normal load alone, the
// full-slip field without friction on the same grid.
TEST(PartialSlipPoint, NoForceGivesTheNormalLoadResults) {
    PointCase c(firstStartInputs(0));
    ASSERT_TRUE(c.ok);
    PointContactState st = c.st();
    const double p0 = c.res.dblSigmaMax;
    for (double Q : {0.0, 1e-12 * c.P()}) {
        SCOPED_TRACE(testing::Message() << "Q=" << Q);
        const SlipSolution s = c.solve(SlipMode::Partial, Q, 0.3);
        EXPECT_NEAR(s.dblStickA, c.res.dblRadiusA, 1e-11 * c.res.dblRadiusA);
        EXPECT_NEAR(s.dblStickB, c.res.dblRadiusB, 1e-11 * c.res.dblRadiusB);
        EXPECT_NEAR(relDiff(s.dblCtLoad, s.dblCtNoSlip), 0, 1e-11);
        EXPECT_NEAR(s.dblFrettingEnergy, 0, 1e-30);
        for (bool graphsOpen : {false, true}) {
            double shear, shearDepth, mises, misesDepth;
            FieldExtremes extremes;
            ASSERT_TRUE(calcFullSlipCirc(st, 0.3, 0, shear, shearDepth, mises, misesDepth, graphsOpen, 0, extremes, 3,
                                         false, EngineHost()));
            SlipField f;
            ASSERT_TRUE(calcSlipField(s, 0.3, graphsOpen, 3, f, EngineHost()));
            EXPECT_EQ(f.grid.cols, st.CombiNT.cols);
            EXPECT_NEAR(f.shearMax, shear, 1e-9 * p0);
            EXPECT_NEAR(f.misesMax, mises, 1e-9 * p0);
            EXPECT_DOUBLE_EQ(f.misesDepth, misesDepth);
        }
    }
}

// No slip: the rigid-shift traction Q / (2 pi a b) / sqrt(1 - rho^2) from the derivative of the
// full-slip fields. At the surface the field's tau_xz must be that traction; below it, the
// field must be what partial slip gives at a vanishing load ratio, per unit force; the edge
// is unbounded and the maxima leave the surface out.
TEST(NoSlipPoint, RigidShiftTractionAndItsField) {
    for (const CalculationInputs& in : {steelSpheres(), firstStartInputs(0)}) {
        PointCase c(in);
        ASSERT_TRUE(c.ok);
        SCOPED_TRACE(c.res.bCircular ? "circle" : "ellipse");
        const double a = c.res.dblRadiusA, b = c.res.dblRadiusB, P = c.P(), mu = 0.3;
        const double Q = 0.4 * mu * P, amplitude = Q / (2 * kTruePi * a * b);
        const SlipSolution s = c.solve(SlipMode::None, Q, mu);
        EXPECT_EQ(s.verdict, SlipVerdict::NoSlip);
        EXPECT_NEAR(relDiff(s.dblDeltaT, Q / s.dblCtNoSlip), 0, 1e-15);
        EXPECT_EQ(s.dblCtLoad, s.dblCtNoSlip);
        EXPECT_EQ(s.dblFrettingEnergy, 0);
        EXPECT_EQ(s.dblStickA, a);

        for (const auto& [u, w] : {std::pair{0.0, 0.0}, {0.5, 0.3}, {-0.9, 0.0}, {0.0, 0.97}}) {
            SCOPED_TRACE(testing::Message() << "surface u=" << u << " w=" << w);
            SlipStress st;
            ASSERT_TRUE(slipStressAt(s, 0.3, u * b, w * a, 0, st, EngineHost()));
            const double expected = amplitude / std::sqrt(1 - u * u - w * w);
            EXPECT_NEAR(relDiff(-st.txz, expected), 0, 1e-6);
            EXPECT_NEAR(relDiff(surfaceTraction(s, u * b, w * a).q, expected), 0, 1e-12);
        }

        // Partial slip at a tiny load ratio: its traction tends to the no-slip one for the same Q.
        const double tiny = 1e-6;
        const SlipSolution ps = c.solve(SlipMode::Partial, tiny * mu * P, mu);
        const SlipSolution ns = c.solve(SlipMode::None, tiny * mu * P, mu);
        for (const auto& [u, z] : {std::pair{0.0, 0.3}, {0.7, 0.1}, {-1.2, 0.5}, {0.95, 0.02}}) {
            SCOPED_TRACE(testing::Message() << "below u=" << u << " z=" << z);
            SlipStress sp, sn, s0;
            ASSERT_TRUE(slipStressAt(ps, 0.3, u * b, 0.2 * a, z * b, sp, EngineHost()));
            ASSERT_TRUE(slipStressAt(ns, 0.3, u * b, 0.2 * a, z * b, sn, EngineHost()));
            ASSERT_TRUE(slipStressAt(c.solve(SlipMode::None, 0, mu), 0.3, u * b, 0.2 * a, z * b, s0, EngineHost()));
            const double pairs[][2] = {{sp.sx, sn.sx},   {sp.sy, sn.sy},   {sp.sz, sn.sz},
                                       {sp.txy, sn.txy}, {sp.tyz, sn.tyz}, {sp.txz, sn.txz}};
            const double normal[] = {s0.sx, s0.sy, s0.sz, s0.txy, s0.tyz, s0.txz};
            double scale = 0;
            for (int i = 0; i < 6; ++i)
                scale = std::max(scale, std::fabs(pairs[i][1] - normal[i]));
            ASSERT_GT(scale, 0);
            for (int i = 0; i < 6; ++i)
                EXPECT_NEAR(pairs[i][0] - normal[i], pairs[i][1] - normal[i], 1e-4 * scale) << "component " << i;
        }

        SlipStress edge;
        ASSERT_TRUE(slipStressAt(s, 0.3, -b, 0, 0, edge, EngineHost()));
        EXPECT_TRUE(edge.unbounded);
        EXPECT_TRUE(surfaceTraction(s, 0, a).unbounded);
        SlipStress below;
        ASSERT_TRUE(slipStressAt(s, 0.3, -b, 0, 0.01 * b, below, EngineHost()));
        EXPECT_FALSE(below.unbounded);

        SlipField f;
        ASSERT_TRUE(calcSlipField(s, 0.3, false, 0, f, EngineHost()));
        EXPECT_NEAR(f.depthFrom, 0.8 * b / 70, 1e-15 * b);
        EXPECT_NEAR(f.depthTo, 0.8 * b, 1e-15 * b);
        EXPECT_LE(f.shearDepth, -f.depthFrom * (1 - 1e-12));
        EXPECT_LE(f.misesDepth, -f.depthFrom * (1 - 1e-12));
        EXPECT_GT(f.misesMax, 0);
    }
}

// The traction profile along x: zero outside the contact, the stick zone marked, the no-slip
// edge samples flagged rather than given a number.
TEST(SlipTraction, ProfileAlongXMarksStickZoneAndUnboundedEdges) {
    PointCase c(steelSpheres());
    ASSERT_TRUE(c.ok);
    const double b = c.res.dblRadiusB, mu = 0.3, P = c.P();
    TractionProfile partial, none;
    ASSERT_TRUE(surfaceTractionProfile(c.solve(SlipMode::Partial, 0.875 * mu * P, mu), -1.5 * b, 1.5 * b, 301, partial,
                                       EngineHost()));
    ASSERT_EQ(partial.samples.size(), 302u);
    EXPECT_NEAR(partial.stickEnd, 0.5 * b, 1e-15 * b); // (1 - 0.875)^(1/3) = 1/2
    for (const TractionSample& t : partial.samples) {
        SCOPED_TRACE(testing::Message() << "x/b=" << t.x / b);
        EXPECT_EQ(t.inStick, std::fabs(t.x) < 0.5 * b * (1 - 1e-12));
        EXPECT_LE(t.q, t.muP * (1 + 1e-12));
        if (std::fabs(t.x) >= b) {
            EXPECT_EQ(t.q, 0);
        }
    }
    ASSERT_TRUE(surfaceTractionProfile(c.solve(SlipMode::None, 0.5 * P, 0), -b, b, 10, none, EngineHost()));
    EXPECT_TRUE(none.samples.front().unbounded);
    EXPECT_TRUE(none.samples.back().unbounded);
    EXPECT_FALSE(none.samples[5].unbounded);
    EXPECT_GT(none.samples[5].q, 0);
    EXPECT_EQ(none.stickEnd, b);
    EXPECT_FALSE(surfaceTractionProfile(c.solve(SlipMode::None, 0.5 * P, 0), -b, b, 0, none, EngineHost()));
}

// Line contact: stick band c/b = sqrt(1 - x); Coulomb's law read from the field at the surface;
// the traction carries Q/L.
TEST(PartialSlipLine, StickBandAndCoulombConditionAcrossTheBand) {
    LineCase c(steelCylinders());
    ASSERT_TRUE(c.ok);
    const double b = c.res.dblContactWidth, p0 = c.res.dblSigmaMax, P = c.in.dblFn, L = c.in.dblLength, mu = 0.3;
    for (double x : {0.1, 0.5, 0.9, 0.999}) {
        SCOPED_TRACE(testing::Message() << "Q/(mu P)=" << x);
        const SlipSolution s = c.solve(SlipMode::Partial, x * mu * P, mu);
        EXPECT_NEAR(s.dblStickHalfWidth / b, std::sqrt(1 - x), 1e-13);
        const double cb = std::sqrt(1 - x);
        for (double u : {0.0, 0.5 * cb, -0.9 * cb, cb + 0.3 * (1 - cb), -(cb + 0.8 * (1 - cb))}) {
            SCOPED_TRACE(testing::Message() << "x/b=" << u);
            SlipStress st;
            ASSERT_TRUE(slipStressAt(s, 0.3, u * b, 0, 0, st, EngineHost()));
            const double pressure = -st.sz, traction = -st.txz;
            EXPECT_NEAR(pressure, p0 * std::sqrt(1 - u * u), 1e-9 * p0);
            if (std::fabs(u) < cb)
                EXPECT_LT(traction, mu * pressure - 1e-4 * p0);
            else
                EXPECT_NEAR(traction, mu * pressure, 1e-9 * p0);
        }
        const double k = s.stickRatio;
        // x = k b sin t over the stick band, x = b sin t over the slip zones: smooth integrands.
        auto q = [&](double t, double half) { return surfaceTraction(s, half * std::sin(t)).q * half * std::cos(t); };
        const double carried = 2 * (simpson([&](double t) { return q(t, k * b); }, 0, kTruePi / 2, 2000) +
                                    simpson([&](double t) { return q(t, b); }, std::asin(k), kTruePi / 2, 2000));
        EXPECT_NEAR(relDiff(carried * L, x * mu * P), 0, 1e-6);
    }
}

// The line displacement against the Flamant solution integrated numerically: the tangential
// displacement of a surface point relative to the point at depth D below the centre is, per
// body and per unit line force, (2 theta / pi)(ln(D / r) + 1/(2(1 - nu))). The traction is
// integrated with its edges and the logarithm at s = 0 taken out by substitutions.
TEST(PartialSlipLine, DisplacementFollowsTheHalfPlaneSolutionAgainstTheDatum) {
    CalculationInputs in = steelCylinders();
    in.dblNu2 = 0.25;
    in.dblE2 = 120e9;
    in.dblD1 = 0.01;
    in.dblD2 = 0.004;
    LineCase c(in);
    ASSERT_TRUE(c.ok);
    const double b = c.res.dblContactWidth, P = in.dblFn, mu = 0.2;
    for (double x : {0.3, 0.8}) {
        SCOPED_TRACE(testing::Message() << "Q/(mu P)=" << x);
        const SlipSolution s = c.solve(SlipMode::Partial, x * mu * P, mu);
        // Displacement of the centre of the stick band, body by body.
        double expected = 0;
        const double nus[] = {in.dblNu1, in.dblNu2}, Es[] = {in.dblE1, in.dblE2}, Ds[] = {in.dblD1, in.dblD2};
        for (int i = 0; i < 2; ++i) {
            const double g = 2 * (1 - nus[i] * nus[i]) / Es[i] / kTruePi;
            auto kernel = [&](double r) { return std::log(Ds[i] / r) + 0.5 / (1 - nus[i]); };
            // s = e sin(t^2 pi/2) per segment [0, e] puts both the edge and the log in smooth form.
            auto part = [&](double half, double f) {
                return simpson(
                    [&](double t) {
                        if (t == 0)
                            return 0.0;
                        const double th = kTruePi / 2 * t * t;
                        const double r = half * std::sin(th);
                        return f * std::cos(th) * kernel(r) * half * std::cos(th) * kTruePi * t;
                    },
                    0, 1, 20000);
            };
            const double muP0 = mu * c.res.dblSigmaMax;
            expected += g * 2 * (part(b, muP0) - part(s.stickRatio * b, muP0 * s.stickRatio));
        }
        EXPECT_NEAR(relDiff(s.dblDeltaT, expected), 0, 1e-6);
        EXPECT_TRUE(s.displacementDefined);
    }
}

// Line loop energy: the area of the loop of the displacement curve, whatever datum D1, D2
// that curve is measured against; the stiffness at the load is the slope of the curve.
TEST(PartialSlipLine, EnergyIsTheLoopAreaAndDoesNotDependOnTheDatum) {
    const double mu = 0.3;
    double energyFirst = 0;
    for (double D : {0.01, 0.003}) {
        CalculationInputs in = steelCylinders();
        in.dblD1 = in.dblD2 = D;
        LineCase c(in);
        ASSERT_TRUE(c.ok);
        SCOPED_TRACE(testing::Message() << "D=" << D);
        const double P = in.dblFn, x = 0.6, Qs = x * mu * P;
        auto delta = [&](double Q) { return Q == 0 ? 0.0 : c.solve(SlipMode::Partial, Q, mu).dblDeltaT; };
        const SlipSolution s = c.solve(SlipMode::Partial, Qs, mu);
        EXPECT_NEAR(relDiff(s.dblFrettingEnergy, loopArea(delta, Qs, 2000)), 0, 1e-7);
        if (energyFirst == 0)
            energyFirst = s.dblFrettingEnergy;
        EXPECT_NEAR(relDiff(s.dblFrettingEnergy, energyFirst), 0, 1e-14);
        const double dQ = 1e-5 * Qs;
        EXPECT_NEAR(relDiff(s.dblCtLoad, 2 * dQ / (delta(Qs + dQ) - delta(Qs - dQ))), 0, 1e-6);
        // Small amplitudes: the series branch and the closed form meet.
        for (double xs : {0.2499999, 0.25})
            EXPECT_NEAR(relDiff(frettingEnergy(s, xs * mu * P), loopArea(delta, xs * mu * P, 2000)), 0, 1e-7);
    }
}

// Line contact limits: towards mu P the full-slip field, at no force the normal field, and no
// slip with the rigid-shift traction Q' / (pi sqrt(b^2 - x^2)) at the surface.
TEST(PartialSlipLine, LimitsAndNoSlip) {
    LineCase c(steelCylinders());
    ASSERT_TRUE(c.ok);
    const double b = c.res.dblContactWidth, p0 = c.res.dblSigmaMax, P = c.in.dblFn, L = c.in.dblLength, mu = 0.3;
    LineContactState st = c.engine.state();
    for (double mu0 : {mu, 0.0}) {
        double shear, shearDepth, mises, misesDepth;
        FieldExtremes extremes;
        int resolution = 0;
        ASSERT_TRUE(calcFullSlip(st, 0.3, mu0, shear, shearDepth, mises, misesDepth, false, extremes, 0, resolution,
                                 EngineHost()));
        for (double Q : mu0 > 0 ? std::vector<double>{mu * P * (1 - 1e-12), mu * P} : std::vector<double>{0.0}) {
            SCOPED_TRACE(testing::Message() << "Q=" << Q);
            SlipField f;
            ASSERT_TRUE(calcSlipField(c.solve(SlipMode::Partial, Q, mu), 0.3, false, 0, f, EngineHost()));
            EXPECT_NEAR(f.shearMax, shear, 1e-6 * p0);
            EXPECT_NEAR(f.misesMax, mises, 1e-6 * p0);
            EXPECT_DOUBLE_EQ(f.misesDepth, misesDepth);
        }
    }
    const double Q = 0.5 * mu * P;
    const SlipSolution s = c.solve(SlipMode::None, Q, mu);
    EXPECT_EQ(s.dblStickHalfWidth, b);
    EXPECT_EQ(s.dblCtLoad, s.dblCtNoSlip);
    EXPECT_NEAR(relDiff(s.dblCtNoSlip, c.solve(SlipMode::Partial, 1e-9 * Q, mu).dblCtLoad), 0, 1e-9);
    for (double u : {0.0, 0.4, -0.8, 0.99}) {
        SCOPED_TRACE(testing::Message() << "x/b=" << u);
        SlipStress stress;
        ASSERT_TRUE(slipStressAt(s, 0.3, u * b, 0, 0, stress, EngineHost()));
        EXPECT_NEAR(relDiff(-stress.txz, Q / L / (kTruePi * b * std::sqrt(1 - u * u))), 0, 1e-6);
    }
    SlipStress edge;
    ASSERT_TRUE(slipStressAt(s, 0.3, b, 0, 0, edge, EngineHost()));
    EXPECT_TRUE(edge.unbounded);
    SlipField f;
    ASSERT_TRUE(calcSlipField(s, 0.3, true, 0, f, EngineHost()));
    // The maxima's range starts one step of the results' grid below the surface; the
    // picture is the graph window's grid.
    EXPECT_NEAR(f.depthFrom, 0.8 * b / 70, 1e-15 * b);
    EXPECT_EQ(f.grid.cols, 229 * 115);
}

// Inputs outside their domain give a message naming the quantity and change nothing; no
// result of any option is NaN or infinite, also at the ends of the load range.
TEST(SlipDomain, BadInputsAreRefusedAndNoResultIsNaN) {
    PointCase c(steelSpheres());
    LineCase l(steelCylinders());
    ASSERT_TRUE(c.ok);
    ASSERT_TRUE(l.ok);
    struct Row {
        const char* name;
        SlipMode mode;
        double Q, mu;
        const char* word;
    };
    const double nan = std::nan("");
    const Row rows[] = {
        {"negative force", SlipMode::Partial, -1, 0.3, "Tangential force"},
        {"force NaN", SlipMode::None, nan, 0.3, "Tangential force"},
        {"infinite force", SlipMode::Partial, HUGE_VAL, 0.3, "Tangential force"},
        {"negative friction", SlipMode::Partial, 1, -0.1, "Friction"},
        {"friction NaN", SlipMode::Full, 1, nan, "Friction"},
        {"unknown option", static_cast<SlipMode>(7), 1, 0.3, "Slip option"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        SlipSolution s;
        s.dblDeltaT = 42;
        std::string message;
        EXPECT_FALSE(calcSlipPoint(c.st(), c.in, true, r.mode, r.Q, r.mu, s, message, EngineHost()));
        EXPECT_NE(message.find(r.word), std::string::npos) << message;
        message.clear();
        EXPECT_FALSE(calcSlipLine(l.engine.state(), l.in, r.mode, r.Q, r.mu, s, message, EngineHost()));
        EXPECT_NE(message.find(r.word), std::string::npos) << message;
        EXPECT_EQ(s.dblDeltaT, 42);
    }
    {
        SlipSolution s;
        std::string message;
        PointContactState empty;
        EXPECT_FALSE(calcSlipPoint(empty, c.in, true, SlipMode::Partial, 1, 0.3, s, message, EngineHost()));
        EXPECT_NE(message.find("Semi-axis a"), std::string::npos) << message;
        CalculationInputs noLength = l.in;
        noLength.dblLength = 0;
        EXPECT_FALSE(calcSlipLine(l.engine.state(), noLength, SlipMode::Partial, 1, 0.3, s, message, EngineHost()));
        EXPECT_NE(message.find("Contact length"), std::string::npos) << message;
        // A point grid of the graph window needs a resolution.
        SlipField f;
        EXPECT_FALSE(calcSlipField(c.solve(SlipMode::Partial, 1, 0.3), 0.3, true, 0, f, EngineHost()));
    }
    // Without friction any force slides, with no friction force to give; the line without a
    // datum in body 2 has no displacement.
    CalculationInputs noDatum = l.in;
    noDatum.dblD2 = 0;
    LineCase nd(noDatum);
    ASSERT_TRUE(nd.ok);
    const SlipSolution lineNoDatum = nd.solve(SlipMode::Partial, 10, 0.3);
    EXPECT_FALSE(lineNoDatum.displacementDefined);
    EXPECT_EQ(lineNoDatum.dblDeltaT, 0);
    EXPECT_GT(lineNoDatum.dblFrettingEnergy, 0);
    MemoryErrorLog log;
    EngineHost host;
    host.errorLog = &log;
    for (SlipMode mode : {SlipMode::Full, SlipMode::Partial, SlipMode::None})
        for (double mu : {0.0, 0.3})
            for (double x : {0.0, 1e-300, 0.5, 1 - 1e-16, 1.0, 1e6}) {
                SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(mode) << " mu=" << mu << " x=" << x);
                SlipSolution sols[2];
                std::string message;
                ASSERT_TRUE(calcSlipPoint(c.st(), c.in, true, mode, x * 0.3 * c.P(), mu, sols[0], message, host));
                ASSERT_TRUE(
                    calcSlipLine(l.engine.state(), l.in, mode, x * 0.3 * l.in.dblFn, mu, sols[1], message, host));
                for (const SlipSolution& s : sols) {
                    for (double v : {s.dblStickA, s.dblStickB, s.dblStickHalfWidth, s.dblDeltaT, s.dblCtNoSlip,
                                     s.dblCtLoad, s.dblFrettingEnergy, s.stickRatio, s.loadRatio})
                        EXPECT_TRUE(std::isfinite(v));
                    SlipStress st;
                    ASSERT_TRUE(slipStressAt(s, 0.3, 0.5 * s.b, 0, 0.2 * s.b, st, host));
                    for (double v : {st.sx, st.sy, st.sz, st.txy, st.tyz, st.txz})
                        EXPECT_TRUE(std::isfinite(v));
                }
            }
    EXPECT_TRUE(log.entries.empty());
}

// The superposed fields carry the rows of the true maximum shear and the principal stresses, as
// the full-slip fields do, and their reported shear maximum is the largest (s1 - s3) / 2 of the
// results' grid, never below the in-plane shear T1.
TEST(SlipField, ShearMaximumIsTheTrueMaximumShear) {
    PointCase point(steelSpheres());
    LineCase line(steelCylinders());
    ASSERT_TRUE(point.ok && line.ok);
    const double mu = 0.3;
    const struct {
        const char* name;
        bool line;
        SlipMode mode;
        double share; // of mu P
    } cases[] = {{"point, partial slip", false, SlipMode::Partial, 0.6},
                 {"point, no slip", false, SlipMode::None, 0.6},
                 {"line, partial slip", true, SlipMode::Partial, 0.6},
                 {"line, no slip", true, SlipMode::None, 0.6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double P = c.line ? line.in.dblFn : point.P();
        const SlipSolution s =
            c.line ? line.solve(c.mode, c.share * mu * P, mu) : point.solve(c.mode, c.share * mu * P, mu);
        ASSERT_NE(s.verdict, SlipVerdict::FullSlip);
        SlipField f;
        ASSERT_TRUE(calcSlipField(s, 0.3, false, 0, f, EngineHost()));
        const StressGrid& g = f.grid;
        ASSERT_EQ(g.rows, GridRowsWithPrincipal);
        double largest = 0, largestT1 = 0;
        int at = 0;
        for (int n = 0; n < g.cols; ++n) {
            const PrincipalStresses ps = principalStressesXZ(g.at(2, n), g.at(4, n), g.at(3, n), g.at(5, n));
            // The rows are formed in units of p0 and scaled, as the full-slip grid's: equal to
            // rounding on the scale of the point's stresses.
            const double scale =
                1e-14 * (std::fabs(g.at(2, n)) + std::fabs(g.at(3, n)) + std::fabs(g.at(4, n)) + std::fabs(g.at(5, n)));
            ASSERT_NEAR(g.at(GridRowMaxShear, n), ps.maxShear(), scale);
            ASSERT_NEAR(g.at(GridRowS1, n), ps.s1, scale);
            ASSERT_NEAR(g.at(GridRowS3, n), ps.s3, scale);
            if (g.at(GridRowMaxShear, n) > largest) {
                largest = g.at(GridRowMaxShear, n);
                at = n;
            }
            largestT1 = std::max(largestT1, g.at(6, n));
        }
        EXPECT_EQ(f.shearMax, largest);
        EXPECT_EQ(f.shearDepth, -g.at(1, at));
        EXPECT_GE(f.shearMax, largestT1 * (1 - 1e-12)); // equal where sigma_y lies outside the in-plane pair
    }
}

// Partial slip and no slip keep their fields in units of p0 beside the engine's full-slip fields:
// a case with the stick ratio (partial slip) or traction amplitude in units of p0 (no slip) of an
// earlier one, at another force, scales the kept field; another ratio reuses the sliding and the
// no-slip traction fields under it. Kept or evaluated afresh, the grid, the maxima and the extremes
// text are the same to the last bit, on the results' grid and on a graph grid, and the maxima
// without a grid are those with one.
TEST(SlipField, KeptFieldsEqualFreshOnesToTheLastBit) {
    const double mu = 0.3;
    for (const CalculationInputs& first : {firstStartInputs(0), steelSpheres()}) {
        for (SlipMode mode : {SlipMode::Partial, SlipMode::None}) {
            SCOPED_TRACE(testing::Message() << (first.dblR11 == first.dblR12 ? "circle" : "ellipse")
                                            << (mode == SlipMode::Partial ? ", partial slip" : ", no slip"));
            auto cache = std::make_shared<FullSlipCache>();
            PointCase a(first);
            ASSERT_TRUE(a.ok);
            SlipField kept;
            ASSERT_TRUE(calcSlipField(a.solve(mode, 0.4 * mu * a.P(), mu), 0.3, true, 3, kept, EngineHost(), cache));
            CalculationInputs stronger = first;
            stronger.dblFn *= 2.5;
            PointCase b(stronger);
            ASSERT_TRUE(b.ok);
            for (double share : {0.4, 0.7}) {
                SCOPED_TRACE(share);
                const SlipSolution s = b.solve(mode, share * mu * b.P(), mu);
                for (bool graphsOpen : {false, true}) {
                    SCOPED_TRACE(graphsOpen ? "graph grid" : "results' grid");
                    SlipField withCache, fresh, maxima;
                    ASSERT_TRUE(calcSlipField(s, 0.3, graphsOpen, 3, withCache, EngineHost(), cache));
                    ASSERT_TRUE(calcSlipField(s, 0.3, graphsOpen, 3, fresh, EngineHost()));
                    ASSERT_EQ(withCache.grid.cols, fresh.grid.cols);
                    ASSERT_GT(fresh.grid.cols, 0);
                    int differing = 0;
                    for (std::size_t k = 0; k < fresh.grid.data.size(); ++k)
                        differing += withCache.grid.data[k] == fresh.grid.data[k] ? 0 : 1;
                    EXPECT_EQ(differing, 0);
                    EXPECT_EQ(withCache.shearMax, fresh.shearMax);
                    EXPECT_EQ(withCache.shearDepth, fresh.shearDepth);
                    EXPECT_EQ(withCache.misesMax, fresh.misesMax);
                    EXPECT_EQ(withCache.misesDepth, fresh.misesDepth);
                    EXPECT_EQ(withCache.extremes, fresh.extremes);
                    ASSERT_TRUE(slipFieldMaxima(s, 0.3, maxima, EngineHost(), cache));
                    EXPECT_TRUE(maxima.grid.empty());
                    EXPECT_EQ(maxima.shearMax, fresh.shearMax);
                    EXPECT_EQ(maxima.shearDepth, fresh.shearDepth);
                    EXPECT_EQ(maxima.misesMax, fresh.misesMax);
                    EXPECT_EQ(maxima.misesDepth, fresh.misesDepth);
                }
            }
        }
    }
}
