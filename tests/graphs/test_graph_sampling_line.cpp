// Sampling of a line contact for the graph window: the plane-strain stresses on the axis and
// their maxima against the classic values and the engine's own axis maxima, the force-approach
// curve against the closed form of the Hertz line contact, and the full-slip field of one body.
#include "engine/principalstress.h"
#include "engine/functions.h"
#include "engine/linecontact.h"
#include "engine/linestress.h"
#include "engine/textformat.h"
#include "graphs/sampling/linesampling.h"
#include "graphs/sampling/pointsampling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace calvoro;

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kB = 1e-4, kP0 = 1e9;

// Two steel cylinders of 10 and 20 mm radius, 20 mm long, 5000 N, approach between points
// 10 mm deep in each body.
CalculationInputs cylinders() {
    CalculationInputs in;
    in.dblR11 = 0.010;
    in.dblR21 = 0.020;
    in.dblE1 = 210e9;
    in.dblE2 = 200e9;
    in.dblNu1 = 0.3;
    in.dblNu2 = 0.25;
    in.dblFn = 5000;
    in.dblLength = 0.020;
    in.dblD1 = 0.010;
    in.dblD2 = 0.010;
    return in;
}

// Approach of a smooth line contact at force F: per body th F (2 ln(4 D / b(F)) - 1) / (pi L),
// th = (1 - nu^2) / E, with the half width b(F) = sqrt(4 F (th1 + th2) / (pi L (1/R1 + 1/R2))).
double closedFormApproach(const CalculationInputs& in, double F) {
    const double th1 = (1 - in.dblNu1 * in.dblNu1) / in.dblE1, th2 = (1 - in.dblNu2 * in.dblNu2) / in.dblE2;
    const double L = in.dblLength;
    const double b = std::sqrt(4 * F / L * (th1 + th2) / (kPi * (1 / in.dblR11 + 1 / in.dblR21)));
    return th1 * F * (2 * std::log(4 * in.dblD1 / b) - 1) / (kPi * L) +
           th2 * F * (2 * std::log(4 * in.dblD2 / b) - 1) / (kPi * L);
}

} // namespace

// Stresses on the axis for nu = 0.3 (body 1) and 0.25 (body 2): the Hertz pressure as sigma_z,
// sigma_x = -p0 at the surface, plane strain sigma_y = nu (sigma_x + sigma_z), and the classic
// maxima: Tresca 0.601 p0 near 0.79 b, von Mises 0.557 p0 near 0.70 b (nu = 0.3).
TEST(GraphSamplingLine, AxisStressesAndClassicMaxima) {
    GraphData g;
    ASSERT_TRUE(calcStressLine(g, kB, kP0, 0.3, 0.25, EngineHost{}));
    EXPECT_TRUE(g.bStressZline);
    EXPECT_EQ(g.iNr, 180);
    EXPECT_DOUBLE_EQ(g.dZmax, 3.9 * kB);
    const auto& s = g.StressesLineZ;
    ASSERT_EQ(s.cols, 181);
    EXPECT_DOUBLE_EQ(s.at(LZCoord, 180), -3.9 * kB);
    EXPECT_DOUBLE_EQ(s.at(LZSx, 0), -kP0);
    for (int i = 0; i <= 180; i += 6) {
        const double z = -s.at(LZCoord, i);
        ASSERT_NEAR(s.at(LZSz, i), -kP0 * kB / std::sqrt(kB * kB + z * z), 1e-9 * kP0) << i;
        ASSERT_NEAR(s.at(LZSy1, i), 0.3 * (s.at(LZSx, i) + s.at(LZSz, i)), 1e-9 * kP0) << i;
        ASSERT_NEAR(s.at(LZSy2, i), 0.25 * (s.at(LZSx, i) + s.at(LZSz, i)), 1e-9 * kP0) << i;
        ASSERT_LE(s.at(LZSx, i), 0) << "compressive all the way down";
    }
    const ZMaxima& m = g.maxima;
    EXPECT_NEAR(m.dTrescaMaxZ1 / kP0, 0.601, 0.001);
    EXPECT_NEAR(m.dTrescaDepth1 / kB, -0.786, 0.01);
    EXPECT_NEAR(m.dMisesMaxZ1 / kP0, 0.557, 0.001);
    EXPECT_NEAR(m.dMisesDepth1 / kB, -0.70, 0.01);
    // The smaller nu of body 2 leaves the Tresca maximum (from tau_xz) and raises von Mises.
    EXPECT_NEAR(m.dTrescaMaxZ2, m.dTrescaMaxZ1, 1e-9 * kP0);
    EXPECT_GT(m.dMisesMaxZ2, m.dMisesMaxZ1);
    // tau_xz is the same for both bodies: its extreme is copied with its depth.
    EXPECT_LT(m.dTauAMax1, 0);
    EXPECT_EQ(m.dTauAMax2, m.dTauAMax1);
    EXPECT_EQ(m.dTauADepth2, m.dTauADepth1);
    EXPECT_NEAR(2 * std::abs(m.dTauAMax1), m.dTrescaMaxZ1, 1e-6 * kP0);
}

// With equal Poisson ratios the rows of the two bodies and their maxima agree.
TEST(GraphSamplingLine, EqualPoissonRatiosGiveEqualBodies) {
    GraphData g;
    ASSERT_TRUE(calcStressLine(g, kB, kP0, 0.28, 0.28, EngineHost{}));
    const auto& s = g.StressesLineZ;
    const int pairs[][2] = {{LZSy1, LZSy2}, {LZTauYZ1, LZTauYZ2}, {LZTresca1, LZTresca2}, {LZMises1, LZMises2}};
    for (const auto& p : pairs)
        for (int i = 0; i <= 180; ++i)
            ASSERT_EQ(s.at(p[0], i), s.at(p[1], i)) << p[0] << " " << i;
    EXPECT_EQ(g.maxima.dTrescaMaxZ1, g.maxima.dTrescaMaxZ2);
    EXPECT_EQ(g.maxima.dMisesDepth1, g.maxima.dMisesDepth2);
    EXPECT_EQ(g.maxima.dTauBMax1, g.maxima.dTauBMax2);
}

// The refined maxima of the graph agree with the axis maxima of the engine's own calculation.
TEST(GraphSamplingLine, MaximaAgreeWithTheEngine) {
    const CalculationInputs in = cylinders();
    LineContactEngine engine;
    CalculationResults res;
    ASSERT_TRUE(engine.calcLineHertz(in, CalculationOptions{}, res));
    GraphData g;
    ASSERT_TRUE(calcStressLine(g, res.dblContactWidth, res.dblSigmaMax, in.dblNu1, in.dblNu2, EngineHost{}));
    // Engine slots: 0, 1 shear maxima; 2, 3 von Mises maxima; 6, 7 von Mises depth coordinates.
    const auto& r = engine.state().dblLineResults;
    ASSERT_GT(r[2], 0);
    EXPECT_NEAR(g.maxima.dTrescaMaxZ1, 2 * r[0], 1e-3 * r[0]);
    EXPECT_NEAR(g.maxima.dTrescaMaxZ2, 2 * r[1], 1e-3 * r[1]);
    EXPECT_NEAR(g.maxima.dMisesMaxZ1, r[2], 1e-3 * r[2]);
    EXPECT_NEAR(g.maxima.dMisesMaxZ2, r[3], 1e-3 * r[3]);
    EXPECT_NEAR(g.maxima.dMisesDepth1, r[6], 1e-2 * res.dblContactWidth);
    EXPECT_NEAR(g.maxima.dMisesDepth2, r[7], 1e-2 * res.dblContactWidth);
}

// No valid solution (b = 0): nothing is sampled and the previous samples stay.
TEST(GraphSamplingLine, ZeroHalfWidthKeepsThePreviousSamples) {
    GraphData g;
    ASSERT_TRUE(calcStressLine(g, kB, kP0, 0.3, 0.3, EngineHost{}));
    const double kept = g.StressesLineZ.at(LZSx, 10);
    g.bStressZline = false; // a new calculation invalidated the curves
    EXPECT_FALSE(calcStressLine(g, 0, kP0, 0.3, 0.3, EngineHost{}));
    EXPECT_FALSE(g.bStressZline);
    EXPECT_EQ(g.StressesLineZ.at(LZSx, 10), kept);
    EXPECT_DOUBLE_EQ(g.dZmax, 3.9 * kB);
}

// The force-approach curve follows the closed form of the Hertz line contact from (0, 0) to
// the calculation's force and approach, and leaves the engine's half width alone.
TEST(GraphSamplingLine, ForceApproachFollowsTheClosedForm) {
    for (bool flat : {false, true}) {
        SCOPED_TRACE(flat ? "body 2 flat" : "two cylinders");
        CalculationInputs in = cylinders();
        CalculationOptions opt;
        if (flat) {
            in.dblR21 = kInfiniteRadius;
            opt.chkInf21 = true;
        }
        LineContactEngine engine;
        CalculationResults res;
        ASSERT_TRUE(engine.calcLineHertz(in, opt, res));
        const double bBefore = engine.state().dblB;
        GraphData g;
        calcFdZline(g, engine, in, true, flat, EngineHost{});
        EXPECT_TRUE(g.bFdZCalcLine);
        EXPECT_EQ(g.iNr, 60);
        ASSERT_EQ(g.ForceDz.cols, 61);
        EXPECT_EQ(g.ForceDz.at(FdzForce, 0), 0);
        EXPECT_EQ(g.ForceDz.at(FdzApproach, 0), 0);
        EXPECT_DOUBLE_EQ(g.ForceDz.at(FdzForce, 60), in.dblFn);
        EXPECT_NEAR(g.ForceDz.at(FdzApproach, 60), res.dblDelta, 1e-12 * res.dblDelta);
        if (!flat)
            for (int i = 1; i <= 60; ++i) {
                const double F = g.ForceDz.at(FdzForce, i);
                ASSERT_DOUBLE_EQ(F, in.dblFn * i / 60);
                const double ref = closedFormApproach(in, F);
                ASSERT_NEAR(g.ForceDz.at(FdzApproach, i), ref, 1e-9 * ref) << i;
            }
        for (int i = 1; i <= 60; ++i)
            ASSERT_GT(g.ForceDz.at(FdzApproach, i), g.ForceDz.at(FdzApproach, i - 1)) << i;
        EXPECT_EQ(engine.state().dblB, bBefore);
    }
}

// Without a length or without a line contact the curve stays at its start point.
TEST(GraphSamplingLine, ForceApproachWithoutALineContactStaysAtTheOrigin) {
    const CalculationInputs base = cylinders();
    LineContactEngine engine;
    CalculationResults res;
    ASSERT_TRUE(engine.calcLineHertz(base, CalculationOptions{}, res));
    struct Case {
        const char* name;
        double length;
        bool line;
    } cases[] = {{"length 0", 0, true}, {"point contact selected", 0.02, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalculationInputs in = base;
        in.dblLength = c.length;
        GraphData g;
        calcFdZline(g, engine, in, c.line, false, EngineHost{});
        EXPECT_TRUE(g.bFdZCalcLine);
        ASSERT_EQ(g.ForceDz.cols, 61);
        for (int i = 0; i <= 60; ++i)
            ASSERT_TRUE(g.ForceDz.at(FdzForce, i) == 0 && g.ForceDz.at(FdzApproach, i) == 0) << i;
    }
}

// Full-slip field of each body: grid and extremes text in the graph data, read back consistently;
// resolution 0 is taken as standard and written back.
TEST(GraphSamplingLine, FullSlipFieldOfEachBody) {
    CalculationInputs in = cylinders();
    in.uFric = 0.2;
    LineContactEngine engine;
    CalculationResults res;
    ASSERT_TRUE(engine.calcLineHertz(in, CalculationOptions{}, res));
    GraphData g;
    const EngineHost host;
    int resolution = 0;
    ASSERT_TRUE(calcBodyLine(g, engine.state(), in.dblNu1, in.uFric, 1, resolution, host));
    EXPECT_EQ(resolution, 2);
    resolution = 3;
    ASSERT_TRUE(calcBodyLine(g, engine.state(), in.dblNu2, in.uFric, 2, resolution, host));
    EXPECT_TRUE(g.bBody1Done && g.bBody2Done);
    EXPECT_GT(g.CombiNT1.cols, g.CombiNT2.cols) << "standard resolution is finer than low";
    EXPECT_TRUE(engine.state().CombiNTline1.empty()) << "the engine's own grids are left alone";
    for (int body : {1, 2}) {
        SCOPED_TRACE(body);
        const StressGrid& grid = body == 1 ? g.CombiNT1 : g.CombiNT2;
        ASSERT_EQ(grid.rows, GridRowsWithPrincipal);
        double lo = 0, hi = 0;
        int atHi = -1, atLo = -1;
        ASSERT_TRUE(GetMinMaxVal(body == 1 ? g.contourExtremes1 : g.contourExtremes2, 7, lo, hi, atHi, atLo));
        const double* vm = &grid.data[7 * static_cast<std::size_t>(grid.cols)];
        EXPECT_NEAR(hi, MaxValue(vm, grid.cols), 1e-6 * res.dblSigmaMax);
        EXPECT_NEAR(grid.at(7, atHi), hi, 1e-6 * res.dblSigmaMax);
        // The body's maxima are those of the results' grid, whatever the resolution.
        LineContactState results = engine.state();
        double shear, shearDepth, mises, misesDepth;
        FieldExtremes text;
        int none = 0;
        ASSERT_TRUE(calcFullSlip(results, body == 1 ? in.dblNu1 : in.dblNu2, in.uFric, shear, shearDepth, mises,
                                 misesDepth, false, text, body, none, host));
        const TractionMaxima& t = body == 1 ? g.traction1 : g.traction2;
        EXPECT_EQ(t.dMisesMax, mises);
        EXPECT_EQ(t.dTractMisesDepth, misesDepth);
        EXPECT_EQ(t.dTractShearMax, shear);
    }
}
