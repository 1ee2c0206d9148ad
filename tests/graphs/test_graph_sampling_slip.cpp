// The depth sampling of the graph window under partial slip and no slip: the curves are the
// superposed field (normal load and the traction of the slip solution) below the centre, as the
// engine's slipStressAt gives it, and their maxima follow the tangential force from the normal-
// load ones at a vanishing force to higher ones at a large force.
#include "engine/linecontact.h"
#include "engine/partialslip.h"
#include "engine/pointcontact.h"
#include "engine/principalstress.h"
#include "graphs/sampling/linesampling.h"
#include "graphs/sampling/pointsampling.h"
#include "tests/engine/engine_test_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

using namespace calvoro;

namespace {

// A point or line contact after its normal-load run, and a slip solution of it.
struct Contact {
    bool line = false;
    CalculationInputs in;
    PointContactEngine point;
    LineContactEngine band;
    CalculationResults res;

    explicit Contact(bool isLine) : line(isLine) {
        in = isLine ? test::steelCylinders() : test::firstStartInputs(0);
        if (isLine)
            in.dblNu2 = 0.25; // the bodies differ in sigma_y only
        else
            in.dblFn = 1000;
        const bool ok = isLine ? band.calcLineHertz(in, {}, res) : point.calcHertz(in, {}, res);
        EXPECT_TRUE(ok);
    }
    // Q as a share of mu P.
    SlipSolution solve(SlipMode mode, double share, double mu = 0.3) const {
        SlipSolution s;
        std::string message;
        const double Q = share * mu * in.dblFn;
        const bool ok = line ? calcSlipLine(band.state(), in, mode, Q, mu, s, message, EngineHost())
                             : calcSlipPoint(point.state(), in, res.bCircular, mode, Q, mu, s, message, EngineHost());
        EXPECT_TRUE(ok) << message;
        return s;
    }
    bool sample(GraphData& g, const SlipSolution* slip) const {
        return line ? calcStressLine(g, res.dblContactWidth, res.dblSigmaMax, in.dblNu1, in.dblNu2, EngineHost(), slip)
                    : calcStressesZ(g, res, in.dblNu1, in.dblNu2, EngineHost(), slip);
    }
};

// What one body's curves must show at a depth, from the superposed stresses there.
struct Expected {
    double sx, sy, sz, tauXZ, tresca, mises, s1, s2, s3;
};

// sx along the force (b of a point contact, across the band of a line contact), sy across it.
Expected expectedAt(const SlipStress& t) {
    Expected e{};
    e.sx = t.sx;
    e.sy = t.sy;
    e.sz = t.sz;
    const double half = (t.sz - t.sx) / 2;
    e.tauXZ = (half < 0 ? -1 : 1) * std::sqrt(half * half + t.txz * t.txz);
    // Principal stresses from the characteristic cubic of the whole tensor.
    const PrincipalStresses ps = principalStresses(t.sx, t.sy, t.sz, t.txy, t.tyz, t.txz);
    e.s1 = ps.s1;
    e.s2 = ps.s2;
    e.s3 = ps.s3;
    e.tresca = ps.s1 - ps.s3;
    e.mises = std::sqrt(0.5 * ((ps.s1 - ps.s2) * (ps.s1 - ps.s2) + (ps.s2 - ps.s3) * (ps.s2 - ps.s3) +
                               (ps.s3 - ps.s1) * (ps.s3 - ps.s1)));
    return e;
}

} // namespace

// At depths from the surface to the end of the range, each body's curves equal the superposed
// stresses below the centre: the normal stresses, the shear of the plane of the force (the
// radius of its Mohr circle), Tresca, von Mises and the principal stresses.
TEST(GraphSamplingSlip, DepthCurvesAreTheSuperposedFieldBelowTheCentre) {
    const Contact point(false), line(true);
    const struct {
        const char* name;
        const Contact& contact;
        SlipMode mode;
        double share; // of mu P
    } cases[] = {{"ellipse, partial slip", point, SlipMode::Partial, 0.6},
                 {"ellipse, partial slip near mu P", point, SlipMode::Partial, 0.98},
                 {"ellipse, no slip", point, SlipMode::None, 0.6},
                 {"ellipse, partial slip that slides", point, SlipMode::Partial, 1.2},
                 {"line, partial slip", line, SlipMode::Partial, 0.6},
                 {"line, no slip", line, SlipMode::None, 0.9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SlipSolution sol = c.contact.solve(c.mode, c.share);
        GraphData g;
        ASSERT_TRUE(c.contact.sample(g, &sol));
        const bool isLine = c.contact.line;
        const StressGrid& s = isLine ? g.StressesLineZ : g.StressesZ;
        const double p0 = c.contact.res.dblSigmaMax;
        const double tol = 1e-9 * p0;
        const std::vector<int> points =
            isLine ? std::vector<int>{0, 1, 30, 61, 120, 180} : std::vector<int>{0, 1, 7, 20, 41, 60};
        for (const int i : points) {
            SCOPED_TRACE("point " + std::to_string(i));
            const double z = -s.at(isLine ? int(LZCoord) : int(ZCoord), i);
            for (int body = 1; body <= 2; ++body) {
                SCOPED_TRACE("body " + std::to_string(body));
                SlipStress t;
                ASSERT_TRUE(
                    slipStressAt(sol, body == 1 ? c.contact.in.dblNu1 : c.contact.in.dblNu2, 0, 0, z, t, EngineHost()));
                const Expected e = expectedAt(t);
                if (isLine) {
                    const int k = body - 1;
                    EXPECT_NEAR(s.at(LZSx, i), e.sx, tol);
                    EXPECT_NEAR(s.at(LZSy1 + k, i), e.sy, tol);
                    EXPECT_NEAR(s.at(LZSz, i), e.sz, tol);
                    EXPECT_NEAR(s.at(LZTauXZ, i), e.tauXZ, tol);
                    EXPECT_NEAR(s.at(LZTresca1 + k, i), e.tresca, tol);
                    EXPECT_NEAR(s.at(LZMises1 + k, i), e.mises, tol);
                    const int po = k * LZPrincipalBody2;
                    EXPECT_NEAR(s.at(LZS1_1 + po, i), e.s1, tol);
                    EXPECT_NEAR(s.at(LZS2_1 + po, i), e.s2, tol);
                    EXPECT_NEAR(s.at(LZS3_1 + po, i), e.s3, tol);
                } else {
                    // The force runs along b: the row of b takes the stress along the force.
                    const int o = body == 2 ? ZBody2 : 0;
                    EXPECT_NEAR(s.at(ZSy1 + o, i), e.sx, tol);
                    EXPECT_NEAR(s.at(ZSx1 + o, i), e.sy, tol);
                    EXPECT_NEAR(s.at(ZSz + o, i), e.sz, tol);
                    EXPECT_NEAR(s.at(ZTauB1 + o, i), e.tauXZ, tol);
                    EXPECT_NEAR(s.at(ZTauA1 + o, i), (e.sz - e.sy) / 2, tol);
                    EXPECT_NEAR(s.at(ZTresca1 + o, i), e.tresca, tol);
                    EXPECT_NEAR(s.at(ZMises1 + o, i), e.mises, tol);
                    const int po = body == 2 ? ZPrincipalBody2 : 0;
                    EXPECT_NEAR(s.at(ZS1_1 + po, i), e.s1, tol);
                    EXPECT_NEAR(s.at(ZS2_1 + po, i), e.s2, tol);
                    EXPECT_NEAR(s.at(ZS3_1 + po, i), e.s3, tol);
                }
            }
        }
        // Below the surface the traction's shear shows in the curve of the plane of the force.
        const int deep = isLine ? 30 : 7;
        const double normalLoadShear =
            isLine ? (s.at(LZSz, deep) - s.at(LZSx, deep)) / 2 : (s.at(ZSz, deep) - s.at(ZSy1, deep)) / 2;
        EXPECT_GT(std::fabs(s.at(isLine ? int(LZTauXZ) : int(ZTauB1), deep)), std::fabs(normalLoadShear) + 1e-3 * p0);
    }
}

// The depth views' von Mises and Tresca maxima: those of the normal load as the force vanishes,
// higher under a force near mu P (a few per cent with mu = 0.3: the centre sticks) and without
// slip at a large force.
TEST(GraphSamplingSlip, MaximaFollowTheTangentialForce) {
    const Contact point(false), line(true);
    const struct {
        const char* name;
        const Contact& contact;
        SlipMode mode;
        double share;
        bool likeNormalLoad;
    } cases[] = {{"point, partial slip, vanishing force", point, SlipMode::Partial, 1e-7, true},
                 {"point, no slip, vanishing force", point, SlipMode::None, 1e-7, true},
                 {"point, partial slip near mu P", point, SlipMode::Partial, 0.95, false},
                 {"point, no slip at 3 mu P", point, SlipMode::None, 3, false},
                 {"line, partial slip, vanishing force", line, SlipMode::Partial, 1e-7, true},
                 {"line, no slip, vanishing force", line, SlipMode::None, 1e-7, true},
                 {"line, partial slip near mu P", line, SlipMode::Partial, 0.95, false},
                 {"line, no slip at 3 mu P", line, SlipMode::None, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GraphData normal, slip;
        ASSERT_TRUE(c.contact.sample(normal, nullptr));
        const SlipSolution sol = c.contact.solve(c.mode, c.share);
        ASSERT_TRUE(c.contact.sample(slip, &sol));
        const ZMaxima& n = normal.maxima;
        const ZMaxima& m = slip.maxima;
        for (const auto& [name, a, b] : {std::tuple{"von Mises 1", n.dMisesMaxZ1, m.dMisesMaxZ1},
                                         std::tuple{"von Mises 2", n.dMisesMaxZ2, m.dMisesMaxZ2},
                                         std::tuple{"Tresca 1", n.dTrescaMaxZ1, m.dTrescaMaxZ1}}) {
            SCOPED_TRACE(name);
            if (c.likeNormalLoad) {
                EXPECT_NEAR(b, a, 1e-6 * a);
            } else {
                EXPECT_GT(b, 1.02 * a);
            }
        }
        if (c.likeNormalLoad) {
            EXPECT_NEAR(m.dMisesDepth1, n.dMisesDepth1, 1e-3 * std::fabs(n.dMisesDepth1));
        }
    }
}
