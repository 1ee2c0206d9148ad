// Sampling of a point contact for the graph window: the depth and surface stresses against an
// independent reference table and the engine's own field routine, the maxima and their
// refinement, the deflection against the closure of the gap, the force-approach curve and the
// full-slip field of one body with its extremes text.
#include "engine/principalstress.h"
#include "engine/common.h"
#include "engine/functions.h"
#include "engine/pointcontact.h"
#include "engine/stressfield.h"
#include "engine/textformat.h"
#include "graphs/sampling/linesampling.h"
#include "graphs/sampling/pointsampling.h"
#include "tests/engine/engine_test_helpers.h"
#include "tests/reference_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace calvoro;

namespace {

// One row of the reference table: stresses of the normal Hertz load / p0 at (x, y, z) in units
// of the x semi-axis, for the axis ratio Beta = (y semi-axis) / (x semi-axis).
struct RefPoint {
    double nu, Beta, x, y, z, SX, SY, SZ;
};

std::vector<RefPoint> referenceTable() {
    std::vector<RefPoint> rows;
    const test::ReferenceTable table = test::stressFieldReference();
    EXPECT_TRUE(table.ok()) << table.error();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const test::ReferenceTable::Row r = table[i];
        rows.push_back({r["nu"], r["Beta"], r["x"], r["y"], r["z"], r["SXn"], r["SYn"], r["SZn"]});
    }
    return rows;
}

// Results of a contact with semi-axes a >= b (m) and pressure p0 (Pa); the depth range of the
// sampling is five times the deepest of the four depths.
CalculationResults contact(double a, double b, double p0, double deepest) {
    CalculationResults r;
    r.dblRadiusA = a;
    r.dblRadiusB = b;
    r.dblSigmaMax = p0;
    setDepths(r, -deepest / 2, -deepest, -deepest / 3, 0.0, true);
    return r;
}

// The first-start geometry at 1000 N.
CalculationInputs firstStartInputs() {
    CalculationInputs in = test::firstStartInputs(0);
    in.dblFn = 1000;
    return in;
}

constexpr double kP0 = 1.5e9;
constexpr double kA = 2e-4;

} // namespace

// Depth sampling of an ellipse (b = a / 2) and a circle against the reference table (body 1,
// nu 0.3) and against the engine's field routine (body 2, nu 0.2): every tabulated depth on
// the axis falls on a sample point when the range is 3 a.
TEST(GraphSamplingPoint, DepthStressesMatchTheReferenceTable) {
    const auto table = referenceTable();
    ASSERT_FALSE(table.empty());
    const EngineHost host;
    for (double Beta : {0.5, 1.0}) {
        SCOPED_TRACE(Beta);
        GraphData g;
        ASSERT_TRUE(calcStressesZ(g, contact(kA, Beta * kA, kP0, 0.6 * kA), 0.3, 0.2, host));
        EXPECT_EQ(g.bCircularGraph, Beta == 1.0);
        EXPECT_TRUE(g.bStressesZCalc);
        ASSERT_DOUBLE_EQ(g.dZmax, 3 * kA);
        int checked = 0;
        for (const RefPoint& r : table) {
            if (r.Beta != Beta || r.x != 0 || r.y != 0 || r.z > 3)
                continue;
            const int i = static_cast<int>(std::lround(r.z / 3 * 60));
            SCOPED_TRACE(r.z);
            const auto& s = g.StressesZ;
            EXPECT_NEAR(s.at(ZCoord, i), -r.z * kA, 1e-15);
            EXPECT_NEAR(s.at(ZSx1, i) / kP0, r.SX, 1e-7);
            EXPECT_NEAR(s.at(ZSy1, i) / kP0, r.SY, 1e-7);
            EXPECT_NEAR(s.at(ZSz, i) / kP0, r.SZ, 1e-7);
            StressComponents c;
            ASSERT_TRUE(STRESS(0.2, Beta, 0, 0, r.z, c, host));
            EXPECT_NEAR(s.at(ZSx1 + ZBody2, i) / kP0, c.SXn, 1e-6);
            EXPECT_NEAR(s.at(ZSy1 + ZBody2, i) / kP0, c.SYn, 1e-6);
            EXPECT_EQ(s.at(ZSz + ZBody2, i), s.at(ZSz, i));
            // Derived rows of each body from its own normal stresses.
            for (int o : {0, int(ZBody2)}) {
                const double sx = s.at(ZSx1 + o, i), sy = s.at(ZSy1 + o, i), sz = s.at(ZSz + o, i);
                EXPECT_NEAR(s.at(ZTauA1 + o, i), (sz - sx) / 2, 1e-6 * kP0);
                EXPECT_NEAR(s.at(ZTauB1 + o, i), (sz - sy) / 2, 1e-6 * kP0);
                const double vm =
                    std::sqrt(((sx - sy) * (sx - sy) + (sy - sz) * (sy - sz) + (sz - sx) * (sz - sx)) / 2);
                EXPECT_NEAR(s.at(ZMises1 + o, i), vm, 1e-6 * kP0);
            }
            ++checked;
        }
        EXPECT_GE(checked, 4) << "the tabulated depths were not found";
    }
}

// Classic maxima below a circular contact with nu = 0.3: the largest shear 0.31 p0 at 0.48 a
// (Tresca 0.62 p0), von Mises about 0.62 p0 at the same depth; refined between the samples.
TEST(GraphSamplingPoint, CircularMaximaAreTheClassicValues) {
    GraphData g;
    ASSERT_TRUE(calcStressesZ(g, contact(kA, kA, kP0, 0.6 * kA), 0.3, 0.3, EngineHost{}));
    const ZMaxima& m = g.maxima;
    EXPECT_NEAR(m.dTrescaMaxZ1 / kP0, 0.620, 0.002);
    EXPECT_NEAR(m.dTrescaDepth1 / kA, -0.48, 0.01);
    EXPECT_NEAR(m.dMisesMaxZ1 / kP0, 0.62, 0.01);
    EXPECT_NEAR(m.dMisesDepth1 / kA, -0.48, 0.02);
    // sigma_z is the most compressive stress on the axis: the shear (sigma_z - sigma_r) / 2 keeps
    // its negative sign as extreme and peaks with the Tresca stress.
    EXPECT_NEAR(m.dTauBMax1, -m.dTrescaMaxZ1 / 2, 1e-9 * kP0);
    EXPECT_DOUBLE_EQ(m.dTrescaMaxZ2, m.dTrescaMaxZ1);
    EXPECT_DOUBLE_EQ(m.dMisesDepth2, m.dMisesDepth1);
    // The refined maximum lies at or above every sample.
    for (int i = 0; i <= 60; ++i)
        ASSERT_LE(g.StressesZ.at(ZTresca1, i), m.dTrescaMaxZ1 * (1 + 1e-12));
    // Deep below the contact sigma_r turns tensile (nu < 0.5): that bounds the stress axis.
    double tension = 0;
    for (int i = 0; i <= 60; ++i)
        tension = std::max(tension, g.StressesZ.at(ZSx1, i));
    EXPECT_GT(tension, 0);
    EXPECT_EQ(m.dTensMaxZ, tension);
}

// On the axis no shear acts: the principal stresses of each body are its sigma_x, sigma_y and
// sigma_z in order, and their spread s1 - s3 is the Tresca stress; an ellipse and two Poisson ratios.
TEST(GraphSamplingPoint, PrincipalStressesAlongTheAxis) {
    GraphData g;
    ASSERT_TRUE(calcStressesZ(g, contact(kA, 0.5 * kA, kP0, 0.6 * kA), 0.3, 0.1, EngineHost{}));
    const StressGrid& s = g.StressesZ;
    ASSERT_EQ(s.rows, StressesZRows);
    for (int body = 0; body < 2; ++body)
        for (int i = 0; i <= 60; ++i) {
            SCOPED_TRACE(testing::Message() << "body " << body + 1 << " point " << i);
            double axis[3] = {s.at(ZSx1 + body * ZBody2, i), s.at(ZSy1 + body * ZBody2, i), s.at(ZSz, i)};
            std::sort(axis, axis + 3);
            const int o = body * ZPrincipalBody2;
            EXPECT_NEAR(s.at(ZS1_1 + o, i), axis[2], 1e-12 * kP0);
            EXPECT_NEAR(s.at(ZS2_1 + o, i), axis[1], 1e-12 * kP0);
            EXPECT_NEAR(s.at(ZS3_1 + o, i), axis[0], 1e-12 * kP0);
            EXPECT_NEAR(s.at(ZS1_1 + o, i) - s.at(ZS3_1 + o, i), s.at(ZTresca1 + body * ZBody2, i), 1e-9 * kP0);
        }
}

// Closed forms at the surface point of the depth sampling: a circle and an ellipse a = 2 b.
TEST(GraphSamplingPoint, SurfacePointOfTheDepthSampling) {
    struct Case {
        const char* name;
        double b, sx, sy, tresca;
    } cases[] = {
        {"circle: sigma_r = -(1 + 2 nu) / 2 p0", kA, -0.8, -0.8, 2 * std::abs((-1 + 0.8) / 2)},
        {"ellipse a = 2b", kA / 2, -(0.6 + 0.4 / 3), -(0.6 + 0.8 / 3), 2 * std::abs((-1 + 0.6 + 0.4 / 3) / 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GraphData g;
        ASSERT_TRUE(calcStressesZ(g, contact(kA, c.b, kP0, kA), 0.3, 0.3, EngineHost{}));
        EXPECT_NEAR(g.StressesZ.at(ZSx1, 0), c.sx * kP0, 1e-12 * kP0);
        EXPECT_NEAR(g.StressesZ.at(ZSy1, 0), c.sy * kP0, 1e-12 * kP0);
        EXPECT_EQ(g.StressesZ.at(ZSz, 0), -kP0);
        EXPECT_NEAR(g.StressesZ.at(ZTresca1, 0), c.tresca * kP0, 1e-12 * kP0);
    }
}

// Just below the threshold ratio the circular formulas are used, at it the elliptical ones;
// both give the same curves there, so the switch leaves no jump.
TEST(GraphSamplingPoint, CircularThresholdLeavesNoJump) {
    GraphData circle, ellipse;
    ASSERT_TRUE(calcStressesZ(circle, contact(kA, kA / 1.00004, kP0, kA), 0.3, 0.3, EngineHost{}));
    ASSERT_TRUE(calcStressesZ(ellipse, contact(kA, kA / 1.00005, kP0, kA), 0.3, 0.3, EngineHost{}));
    EXPECT_TRUE(circle.bCircularGraph);
    EXPECT_FALSE(ellipse.bCircularGraph);
    for (int row : {int(ZSx1), int(ZSy1), int(ZSz), int(ZTresca1), int(ZMises1)})
        for (int i = 0; i <= 60; ++i)
            ASSERT_NEAR(ellipse.StressesZ.at(row, i), circle.StressesZ.at(row, i), 5e-5 * kP0) << row << " " << i;
}

// Depth range from the results' depths, and the cases that sample nothing.
TEST(GraphSamplingPoint, DepthRangeAndRefusedInputs) {
    const EngineHost host;
    GraphData g;
    CalculationResults r = contact(kA, kA, kP0, 0);
    setDepths(r, 0, 0, 0, 0, true);
    ASSERT_TRUE(calcStressesZ(g, r, 0.3, 0.3, host));
    EXPECT_EQ(g.dZmax, 0.001) << "all depths 0: 1 mm";
    setDepths(r, -1.2e-4, -3e-5, -2.5e-4, -1e-4, true);
    ASSERT_TRUE(calcStressesZ(g, r, 0.3, 0.3, host));
    EXPECT_DOUBLE_EQ(g.dZmax, 5 * 2.5e-4);
    EXPECT_DOUBLE_EQ(g.StressesZ.at(ZCoord, 60), -5 * 2.5e-4);

    struct Case {
        const char* name;
        double a, b, nu1, nu2;
    } refused[] = {{"zero semi-axis", kA, 0, 0.3, 0.3}, {"zero Poisson ratio of body 2", kA, kA, 0.3, 0}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        GraphData fresh;
        EXPECT_FALSE(calcStressesZ(fresh, contact(c.a, c.b, kP0, kA), c.nu1, c.nu2, host));
        EXPECT_FALSE(fresh.bStressesZCalc);
        EXPECT_TRUE(fresh.StressesZ.empty());
    }
    GraphData none;
    EXPECT_FALSE(calcSxyZ0(none, contact(kA, 0, kP0, kA), 0.3, 0.3, host));
    EXPECT_FALSE(calcDz(none, contact(kA, 0, kP0, kA), 210e9, 210e9, 0.3, 0.3, host));
    EXPECT_FALSE(none.bSxyZ0Calc || none.bDzCalc);
}

// A maximum inside the curve is the vertex of the parabola through its neighbours; at the
// first or last point the sample itself is kept.
TEST(GraphSamplingPoint, FindMaximaRefinesOnlyInteriorPoints) {
    GraphData g;
    g.StressesZ.resize(StressesZRows, 61);
    const double zv = -0.3137; // vertex of the test parabola, between samples 31 and 32
    for (int i = 0; i <= 60; ++i) {
        const double z = -i / 100.0;
        g.StressesZ.at(ZCoord, i) = z;
        g.StressesZ.at(ZTresca1, i) = 5 - 7 * (z - zv) * (z - zv);
        g.StressesZ.at(ZMises1, i) = 1 + i;                       // largest at the last point
        g.StressesZ.at(ZTauA1, i) = -3 + 2 * (z - zv) * (z - zv); // a signed (negative) extreme
    }
    const EngineHost host;
    FindMaxima(g, {31, 60, 0, 0, 31, 0, 0, 0}, MaximaKind::Elliptical, host);
    EXPECT_NEAR(g.maxima.dTrescaMaxZ1, 5, 1e-12);
    EXPECT_NEAR(g.maxima.dTrescaDepth1, zv, 1e-12);
    EXPECT_EQ(g.maxima.dMisesMaxZ1, 61);
    EXPECT_EQ(g.maxima.dMisesDepth1, -0.6);
    EXPECT_NEAR(g.maxima.dTauAMax1, -3, 1e-12);
    EXPECT_NEAR(g.maxima.dTauADepth1, zv, 1e-12);
    EXPECT_EQ(g.maxima.dTrescaMaxZ2, g.StressesZ.at(ZTresca1 + ZBody2, 0)) << "point 0 is taken as sampled";
}

// Surface stresses along both axes against the reference table (ellipse b = a / 2 along x from
// the Beta 0.5 rows, along y from the Beta 2 rows with the axes exchanged; circle from Beta 1),
// the Hertz pressure as sigma_z, and the closed-form values at the centre and at the edge.
TEST(GraphSamplingPoint, SurfaceStressesAlongTheAxes) {
    const auto table = referenceTable();
    const EngineHost host;
    for (bool circle : {false, true}) {
        SCOPED_TRACE(circle ? "circle" : "ellipse a = 2b");
        const double b = circle ? kA : kA / 2;
        GraphData g;
        ASSERT_TRUE(calcSxyZ0(g, contact(kA, b, kP0, kA), 0.3, 0.2, host));
        EXPECT_TRUE(g.bSxyZ0Calc);
        const auto& s = g.StressesXY;
        int checked = 0;
        for (const RefPoint& r : table) {
            if (r.y != 0 || r.z != 0 || std::abs(r.x) >= 1 || r.x == 0)
                continue;
            const int i = static_cast<int>(std::lround(std::abs(r.x) * 60));
            if (circle && r.Beta == 1.0) {
                EXPECT_NEAR(s.at(XYSxAlongX1, i) / kP0, r.SX, 1e-7) << r.x;
                EXPECT_NEAR(s.at(XYSyAlongX1, i) / kP0, r.SY, 1e-7) << r.x;
                EXPECT_NEAR(s.at(XYSxAlongY1, i) / kP0, r.SY, 1e-7) << r.x;
                EXPECT_NEAR(s.at(XYSyAlongY1, i) / kP0, r.SX, 1e-7) << r.x;
                ++checked;
            } else if (!circle && r.Beta == 0.5) {
                EXPECT_NEAR(s.at(XYSxAlongX1, i) / kP0, r.SX, 1e-7) << r.x;
                EXPECT_NEAR(s.at(XYSyAlongX1, i) / kP0, r.SY, 1e-7) << r.x;
                ++checked;
            } else if (!circle && r.Beta == 2.0) {
                // Table x runs along the minor axis: our y; its sigma_x is our sigma_y.
                EXPECT_NEAR(s.at(XYSxAlongY1, i) / kP0, r.SY, 1e-7) << r.x;
                EXPECT_NEAR(s.at(XYSyAlongY1, i) / kP0, r.SX, 1e-7) << r.x;
                ++checked;
            }
        }
        EXPECT_GE(checked, 2);
        for (int i = 0; i <= 60; ++i) {
            const double t = i / 60.0;
            ASSERT_DOUBLE_EQ(s.at(XYx, i), t * kA);
            ASSERT_DOUBLE_EQ(s.at(XYy, i), t * b);
            ASSERT_NEAR(s.at(XYSzAlongX, i), -kP0 * std::sqrt(1 - t * t), 1e-9 * kP0);
            ASSERT_EQ(s.at(XYSzAlongY, i), s.at(XYSzAlongX, i));
            // Body 2 (nu 0.2) against the engine's field routine on the x axis.
            StressComponents c;
            ASSERT_TRUE(STRESS(0.2, b / kA, t, 0, 0, c, host));
            ASSERT_NEAR(s.at(XYSxAlongX1 + XYBody2, i) / kP0, c.SXn, 1e-6) << i;
            ASSERT_NEAR(s.at(XYSyAlongX1 + XYBody2, i) / kP0, c.SYn, 1e-6) << i;
        }
        // At the edge of the major axis the surface is in pure shear, sigma_x = -sigma_y > 0;
        // for a circle that is the largest tensile stress (1 - 2 nu) p0 / 3.
        EXPECT_NEAR(s.at(XYSxAlongX1, 60), -s.at(XYSyAlongX1, 60), 1e-9 * kP0);
        EXPECT_GT(s.at(XYSxAlongX1, 60), 0);
        if (circle) {
            EXPECT_NEAR(s.at(XYSxAlongX1, 60), (1 - 0.6) / 3 * kP0, 1e-9 * kP0);
        }
        // The centre of the surface sampling equals the surface point of the depth sampling.
        GraphData z;
        ASSERT_TRUE(calcStressesZ(z, contact(kA, b, kP0, kA), 0.3, 0.2, host));
        EXPECT_NEAR(s.at(XYSxAlongX1, 0), z.StressesZ.at(ZSx1, 0), 1e-9 * kP0);
        EXPECT_NEAR(s.at(XYSyAlongX1, 0), z.StressesZ.at(ZSy1, 0), 1e-9 * kP0);
    }
}

// Circular deflection: t pi p0 a / (2 E) at the centre and half of it at the edge, per body
// with its own modulus and Poisson ratio.
TEST(GraphSamplingPoint, CircularDeflectionClosedForm) {
    GraphData g;
    const double E1 = 210e9, E2 = 70e9, nu1 = 0.3, nu2 = 0.33;
    ASSERT_TRUE(calcDz(g, contact(kA, kA, kP0, kA), E1, E2, nu1, nu2, EngineHost{}));
    EXPECT_TRUE(g.bDzCalc);
    const double pi = 3.14159265358979;
    const double centre1 = (1 - nu1 * nu1) * pi * kP0 * kA / (2 * E1);
    const double centre2 = (1 - nu2 * nu2) * pi * kP0 * kA / (2 * E2);
    const auto& d = g.dDzOut;
    EXPECT_NEAR(d.at(DzAlongX1, 0), centre1, 1e-12 * centre1);
    EXPECT_NEAR(d.at(DzAlongX2, 0), centre2, 1e-12 * centre2);
    EXPECT_NEAR(d.at(DzAlongX1, 60), centre1 / 2, 1e-12 * centre1);
    EXPECT_NEAR(d.at(DzAlongY2, 60), centre2 / 2, 1e-12 * centre2);
    EXPECT_DOUBLE_EQ(d.at(DzX, 60), kA);
}

// Inside the contact the two surfaces close the gap: the summed deflection is the approach
// minus the gap h = x^2 / (2 Rx) along a and y^2 / (2 Ry) along b, with the curvature sums of
// the two bodies. Checked with engine solutions, including the first-start geometry.
TEST(GraphSamplingPoint, EllipticalDeflectionClosesTheGap) {
    struct Case {
        const char* name;
        double R11, R12, R21, R22;
    } cases[] = {
        {"first start: saddle with a concave radius", 0.015, 0.010, 0.020, -0.022},
        {"ball in a wide groove", 0.010, 0.010, 0.2, -0.0105},
        {"barrel on a plane", 0.05, 0.004, kInfiniteRadius, kInfiniteRadius},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalculationInputs in = firstStartInputs();
        in.dblR11 = c.R11;
        in.dblR12 = c.R12;
        in.dblR21 = c.R21;
        in.dblR22 = c.R22;
        PointContactEngine engine;
        CalculationResults res;
        ASSERT_TRUE(engine.calcHertz(in, CalculationOptions{}, res));
        GraphData g;
        ASSERT_TRUE(calcDz(g, res, in.dblE1, in.dblE2, in.dblNu1, in.dblNu2, EngineHost{}));
        const double cx = 1 / c.R11 + 1 / c.R21, cy = 1 / c.R12 + 1 / c.R22;
        // The larger semi-axis lies along the smaller curvature sum.
        const double curvA = std::min(cx, cy) / 2, curvB = std::max(cx, cy) / 2;
        const auto& d = g.dDzOut;
        for (int i = 0; i <= 60; i += 5) {
            const double x = d.at(DzX, i), y = d.at(DzY, i);
            EXPECT_NEAR(d.at(DzAlongX1, i) + d.at(DzAlongX2, i), res.dblDelta - curvA * x * x, 2e-5 * res.dblDelta)
                << i;
            EXPECT_NEAR(d.at(DzAlongY1, i) + d.at(DzAlongY2, i), res.dblDelta - curvB * y * y, 2e-5 * res.dblDelta)
                << i;
        }
    }
}

// The force-approach curve of a point contact: delta ~ F^(2/3) from (0, 0) up to the
// calculation's force and approach; the engine keeps its own results.
TEST(GraphSamplingPoint, ForceApproachFollowsTheTwoThirdsPower) {
    for (double angle : {0.0, 30.0}) {
        SCOPED_TRACE(angle);
        CalculationInputs in = firstStartInputs();
        in.dblAngle = angle;
        PointContactEngine engine;
        CalculationResults res;
        ASSERT_TRUE(engine.calcHertz(in, CalculationOptions{}, res));
        const double aBefore = engine.state().dblRadiusA;
        GraphData g;
        calcFdZ(g, engine.state(), in, true, EngineHost{});
        EXPECT_TRUE(g.bFdZCalc);
        EXPECT_EQ(g.iNr, 120);
        ASSERT_EQ(g.ForceDz.cols, 121);
        EXPECT_EQ(g.ForceDz.at(FdzForce, 0), 0);
        EXPECT_EQ(g.ForceDz.at(FdzApproach, 0), 0);
        EXPECT_DOUBLE_EQ(g.ForceDz.at(FdzForce, 120), in.dblFn);
        EXPECT_NEAR(g.ForceDz.at(FdzApproach, 120), res.dblDelta, 1e-9 * res.dblDelta);
        for (int i = 1; i <= 120; ++i)
            ASSERT_NEAR(g.ForceDz.at(FdzApproach, i), res.dblDelta * std::pow(i / 120.0, 2.0 / 3.0),
                        1e-6 * res.dblDelta)
                << i;
        EXPECT_EQ(engine.state().dblRadiusA, aBefore);
    }
}

// Without a point contact the curve stays at its start point, but counts as sampled.
TEST(GraphSamplingPoint, ForceApproachOfALineContactStaysAtTheOrigin) {
    CalculationInputs in = firstStartInputs();
    PointContactEngine engine;
    CalculationResults res;
    ASSERT_TRUE(engine.calcHertz(in, CalculationOptions{}, res));
    GraphData g;
    calcFdZ(g, engine.state(), in, false, EngineHost{});
    EXPECT_TRUE(g.bFdZCalc);
    ASSERT_EQ(g.ForceDz.cols, 121);
    for (int i = 0; i <= 120; ++i)
        ASSERT_TRUE(g.ForceDz.at(FdzForce, i) == 0 && g.ForceDz.at(FdzApproach, i) == 0) << i;
}

// The full-slip field of each body: the grid goes to the graph data, and the extremes text
// read back by GetMinMaxVal names values that really are the grid's extremes at the points given.
TEST(GraphSamplingPoint, FullSlipFieldAndItsExtremes) {
    CalculationInputs in = firstStartInputs();
    in.uFric = 0.3;
    PointContactEngine engine;
    CalculationResults res;
    ASSERT_TRUE(engine.calcHertz(in, CalculationOptions{}, res));
    GraphData g;
    const EngineHost host;
    for (int body : {1, 2}) {
        SCOPED_TRACE(body);
        ASSERT_TRUE(
            calcBodyI(g, engine.state(), body == 1 ? in.dblNu1 : in.dblNu2, in.uFric, body, 3, res.bCircular, host));
        const StressGrid& grid = body == 1 ? g.CombiNT1 : g.CombiNT2;
        const std::optional<FieldExtremes>& extremes = body == 1 ? g.contourExtremes1 : g.contourExtremes2;
        const TractionMaxima& t = body == 1 ? g.traction1 : g.traction2;
        EXPECT_TRUE(body == 1 ? g.bBody1Done : g.bBody2Done);
        ASSERT_EQ(grid.rows, GridRowsWithPrincipal);
        ASSERT_GT(grid.cols, 100);
        EXPECT_GT(t.dMisesMax, 0);
        EXPECT_LE(t.dTractMisesDepth, 0);
        for (int component = 2; component <= 8; ++component) {
            SCOPED_TRACE(component);
            double lo = 0, hi = 0;
            int atHi = -1, atLo = -1;
            ASSERT_TRUE(GetMinMaxVal(extremes, component, lo, hi, atHi, atLo));
            ASSERT_TRUE(atLo >= 0 && atLo < grid.cols && atHi >= 0 && atHi < grid.cols);
            const double* row = &grid.data[static_cast<std::size_t>(component) * grid.cols];
            const double scale = res.dblSigmaMax;
            EXPECT_NEAR(lo, MinValue(row, grid.cols), 1e-6 * scale);
            EXPECT_NEAR(grid.at(component, atLo), lo, 1e-6 * scale);
            // The engine starts the maxima of the principal shears T1 and T2 at 0, so T2 (never
            // positive) reports a maximum of 0 at point 0.
            const double gridMax = MaxValue(row, grid.cols);
            if (component == 8 && gridMax < 0) {
                EXPECT_EQ(hi, 0);
                continue;
            }
            EXPECT_NEAR(hi, gridMax, 1e-6 * scale);
            EXPECT_NEAR(grid.at(component, atHi), hi, 1e-6 * scale);
        }
    }
    EXPECT_EQ(engine.state().CombiNT1.empty(), true) << "the engine's own grids are left alone";

    // A resolution the stage refuses: the body is not done, its previous field stays.
    const std::optional<FieldExtremes> kept = g.contourExtremes1;
    EXPECT_FALSE(calcBodyI(g, engine.state(), in.dblNu1, in.uFric, 1, 0, res.bCircular, host));
    EXPECT_FALSE(g.bBody1Done);
    EXPECT_EQ(g.contourExtremes1, kept);
}

// Each contour component reads its own grid row's extremes and points, with the digits the
// designed extremes text (its positions 2k, 2k + 1, 16 + 2k, 17 + 2k) gives them.
TEST(GraphSamplingPoint, GetMinMaxValReadsEachComponentsExtremes) {
    // Three grid points; row r holds r + 1/3 at point 0, r + 3 at point 1 and r - 3 at point 2.
    StressGrid grid;
    grid.resize(9, 3);
    for (int row = 0; row < 9; ++row) {
        grid.at(row, 0) = row + 1.0 / 3;
        grid.at(row, 1) = row + 3;
        grid.at(row, 2) = row - 3 - 1.0 / 7;
    }
    FieldExtremes ext;
    for (int k = 0; k < FieldExtremes::kQuantities; ++k) {
        const double v = grid.at(FieldExtremes::kGridRow[k], 0);
        ext.start(static_cast<FieldExtremes::Quantity>(k), v, v);
    }
    for (int p = 0; p < 3; ++p)
        ext.offer(grid, p);
    const std::optional<FieldExtremes> extremes = ext;
    const std::vector<std::string> text = test::split(ext.text(), ';');
    ASSERT_EQ(text.size(), 30u);
    for (int component = 2; component <= 8; ++component) {
        SCOPED_TRACE(component);
        double lo = 0, hi = 0;
        int atHi = -1, atLo = -1;
        ASSERT_TRUE(GetMinMaxVal(extremes, component, lo, hi, atHi, atLo));
        EXPECT_NEAR(lo, component - 3 - 1.0 / 7, 1e-14);
        EXPECT_EQ(hi, component + 3);
        EXPECT_EQ(atLo, 2);
        EXPECT_EQ(atHi, 1);
        // The same numbers at the component's place in the designed text.
        const int at = 2 * int(std::find(FieldExtremes::kGridRow.begin(), FieldExtremes::kGridRow.end(), component) -
                               FieldExtremes::kGridRow.begin());
        EXPECT_EQ(lo, vbVal(text[at]));
        EXPECT_EQ(hi, vbVal(text[at + 1]));
        EXPECT_EQ(atLo, std::lround(vbVal(text[16 + at])));
        EXPECT_EQ(atHi, std::lround(vbVal(text[17 + at])));
    }
    double lo = 0, hi = 0;
    int atHi = 0, atLo = 0;
    EXPECT_FALSE(GetMinMaxVal(extremes, 1, lo, hi, atHi, atLo)) << "the coordinate rows are no component";
    EXPECT_FALSE(GetMinMaxVal(extremes, 9, lo, hi, atHi, atLo));
    EXPECT_FALSE(GetMinMaxVal(std::nullopt, 2, lo, hi, atHi, atLo)) << "no field computed";
}

// A run-time error while sampling (here stresses beyond the number range, or a pressure that
// is not a number) is logged under the procedure's name with its position marker; the
// procedure fails, its flag stays false and no infinity or NaN is left marked as sampled.
TEST(GraphSamplingPoint, RunTimeErrorsAreLoggedAndFail) {
    MemoryErrorLog log;
    EngineHost host;
    host.errorLog = &log;
    struct Case {
        const char* procedure;
        double b, p0;
    } cases[] = {
        {"frmGraphs.calcStressesZ", kA, 1e308},        {"frmGraphs.calcStressesZ", kA / 2, std::nan("")},
        {"frmGraphs.calcSxyZ0", kA / 2, std::nan("")}, {"frmGraphs.calcDz", kA / 2, 1e308},
        {"frmGraphs.calcStressLine", kA, 1e308},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.procedure);
        log.entries.clear();
        GraphData g;
        const std::string name = c.procedure;
        bool ok = true, flag = true;
        if (name == "frmGraphs.calcStressesZ") {
            ASSERT_TRUE(calcStressesZ(g, contact(kA, c.b, kP0, kA), 0.3, 0.3, host)) << "a good sampling first";
            ok = calcStressesZ(g, contact(kA, c.b, c.p0, kA), 0.3, 0.3, host);
            flag = g.bStressesZCalc;
        } else if (name == "frmGraphs.calcSxyZ0") {
            ok = calcSxyZ0(g, contact(kA, c.b, c.p0, kA), 0.3, 0.3, host);
            flag = g.bSxyZ0Calc;
        } else if (name == "frmGraphs.calcDz") {
            ok = calcDz(g, contact(kA, c.b, c.p0, kA), 1e-300, 1e-300, 0.3, 0.3, host);
            flag = g.bDzCalc;
        } else {
            ok = calcStressLine(g, c.b, c.p0, 0.3, 0.3, host);
            flag = g.bStressZline;
        }
        EXPECT_FALSE(ok);
        EXPECT_FALSE(flag);
        ASSERT_EQ(log.entries.size(), 1u);
        EXPECT_NE(log.entries[0].find("Sub-procedure: " + name), std::string::npos) << log.entries[0];
        EXPECT_TRUE(log.entries[0].find("Pos") != std::string::npos) << log.entries[0];
    }
}
