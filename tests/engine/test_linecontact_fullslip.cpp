// Stress fields of a line contact under the normal load and full-slip traction: the
// surface closed forms, continuity into the body, the combination with its extremes
// text, and the full-slip branch of the solver.
#include "engine/calculation.h"
#include "engine/enginehost.h"
#include "engine/linecontact.h"
#include "engine/linestress.h"
#include "engine/textformat.h"

#include "engine_test_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

using namespace calvoro;
using namespace calvoro::test;

namespace {

enum Row { kX, kZ, kSx, kSz, kSy, kTxz, kT1, kVm, kT2 };

// A contact of half width 0.1 mm under p0 = 1 GPa, as the solver leaves it.
LineContactState contact(double p0 = 1e9, double b = 1e-4) {
    LineContactState st;
    st.dblSigmaMaxLine = p0;
    st.dblB = b;
    return st;
}

CalculationOptions fullSlip(bool graphsOpen = false, int resolution = 0) {
    CalculationOptions opt;
    opt.traction = true;
    opt.fullSlip = true;
    opt.bGraphsOpen = graphsOpen;
    opt.iResol = resolution;
    return opt;
}

} // namespace

TEST(LineStressField, SurfaceValuesOfNormalAndTangentialLoad) {
    const double p0 = 1e9, b = 1e-4, nu = 0.3, mu = 0.3, q0 = -mu * p0;
    LineContactState st = contact(p0, b);
    EngineHost host;
    // x = -2b .. 2b in steps of b/2 at the surface (and one row below it).
    calcSubSurfN(st, 8, 1, -2 * b, 2 * b, 0, b, nu, host);
    calcSubSurfT(st, 8, 1, -2 * b, 2 * b, 0, b, nu, mu, TractionMode::Full, host);
    const StressGrid& n = st.StressesN;
    const StressGrid& t = st.StressesT;
    for (int ix = 0; ix <= 8; ++ix) {
        const int p = ix * 2; // iz = 0
        const double x = n.at(kX, p), tx = x / b;
        SCOPED_TRACE(tx);
        ASSERT_EQ(n.at(kZ, p), 0.0);
        const double pressure = std::fabs(tx) <= 1 ? p0 * std::sqrt(std::max(0.0, 1 - tx * tx)) : 0.0;
        EXPECT_NEAR(n.at(kSx, p), -pressure, 1e-6 * p0);
        EXPECT_NEAR(n.at(kSz, p), -pressure, 1e-6 * p0);
        EXPECT_NEAR(n.at(kSy, p), -2 * nu * pressure, 1e-6 * p0);
        EXPECT_EQ(n.at(kTxz, p), 0.0);
        // Traction mu times the pressure; outside the band sigma_x decays as t -/+ sqrt(t^2 - 1).
        double sx = 2 * q0 * tx;
        if (tx < -1)
            sx = 2 * q0 * (tx + std::sqrt(tx * tx - 1));
        if (tx > 1)
            sx = 2 * q0 * (tx - std::sqrt(tx * tx - 1));
        EXPECT_NEAR(t.at(kSx, p), sx, 1e-6 * p0);
        EXPECT_NEAR(t.at(kTxz, p), mu * -pressure, 1e-6 * p0);
        EXPECT_EQ(t.at(kSz, p), 0.0);
        EXPECT_NEAR(t.at(kSy, p), nu * sx, 1e-6 * p0);
    }
    // Trailing edge: tension 2 mu p0.
    EXPECT_NEAR(t.at(kSx, 2 * 2), 2 * mu * p0, 1e-6 * p0);
}

TEST(LineStressField, SubsurfaceFormulasJoinTheSurfaceValues) {
    // Just below the surface the McEwen expressions must meet the surface closed forms.
    const double p0 = 1e9, b = 1e-4, nu = 0.25, mu = 0.4;
    LineContactState st = contact(p0, b);
    EngineHost host;
    const int nx = 12;
    const double dz = 1e-8 * b;
    calcSubSurfN(st, nx, 1, -1.5 * b, 1.5 * b, 0, dz, nu, host);
    calcSubSurfT(st, nx, 1, -1.5 * b, 1.5 * b, 0, dz, nu, mu, TractionMode::Full, host);
    for (const StressGrid* g : {&st.StressesN, &st.StressesT}) {
        for (int ix = 0; ix <= nx; ++ix) {
            SCOPED_TRACE(g->at(kX, 2 * ix) / b);
            for (int r : {kSx, kSz, kSy, kTxz})
                EXPECT_NEAR(g->at(r, 2 * ix + 1), g->at(r, 2 * ix), 1e-3 * p0) << "row " << r;
        }
    }
}

TEST(LineStressField, AxisOfSymmetryMatchesTheAxisFormulas) {
    const double p0 = 1e9, b = 1e-4, nu = 0.3;
    LineContactState st = contact(p0, b);
    EngineHost host;
    calcSubSurfN(st, 2, 10, -b, b, 0, 2 * b, nu, host);
    const StressGrid& n = st.StressesN;
    for (int iz = 0; iz <= 10; ++iz) {
        const int p = 11 + iz; // ix = 1: x = 0
        const double z = n.at(kZ, p);
        SCOPED_TRACE(z / b);
        ASSERT_EQ(n.at(kX, p), 0.0);
        EXPECT_NEAR(n.at(kSz, p), -p0 / std::sqrt(1 + z * z / (b * b)), 1e-9 * p0);
        EXPECT_NEAR(n.at(kSx, p), -p0 * ((b * b + 2 * z * z) / std::sqrt(b * b + z * z) - 2 * z) / b, 1e-9 * p0);
        EXPECT_EQ(n.at(kTxz, p), 0.0);
        // Mirror points: normal stresses symmetric, shear antisymmetric.
        const int left = iz, right = 22 + iz;
        EXPECT_NEAR(n.at(kSx, left), n.at(kSx, right), 1e-9 * p0);
        EXPECT_NEAR(n.at(kTxz, left), -n.at(kTxz, right), 1e-9 * p0);
    }
}

TEST(LineStressField, BothFieldsAreInEquilibrium) {
    // d sigma_x/dx + d tau_xz/dz = 0 and d tau_xz/dx + d sigma_z/dz = 0 at interior points,
    // by central differences on a 3 x 3 grid around each point (b = p0 = 1).
    struct Point {
        const char* name;
        double x, z;
    } points[] = {
        {"under the band", 0.3, 0.4},        {"near the trailing edge", -0.7, 0.2},
        {"outside, leading side", 1.3, 0.5}, {"outside, trailing side", -1.5, 0.1},
        {"on the axis", 0.0, 0.6},
    };
    EngineHost host;
    const double h = 1e-4;
    for (const Point& pt : points) {
        SCOPED_TRACE(pt.name);
        LineContactState st = contact(1.0, 1.0);
        calcSubSurfN(st, 2, 2, pt.x - h, pt.x + h, pt.z - h, pt.z + h, 0.3, host);
        calcSubSurfT(st, 2, 2, pt.x - h, pt.x + h, pt.z - h, pt.z + h, 0.3, 1.0, TractionMode::Full, host);
        for (const StressGrid* g : {&st.StressesN, &st.StressesT}) {
            auto v = [&](int r, int ix, int iz) { return g->at(r, ix * 3 + iz); };
            const double dSxDx = (v(kSx, 2, 1) - v(kSx, 0, 1)) / (2 * h);
            const double dTauDz = (v(kTxz, 1, 2) - v(kTxz, 1, 0)) / (2 * h);
            const double dTauDx = (v(kTxz, 2, 1) - v(kTxz, 0, 1)) / (2 * h);
            const double dSzDz = (v(kSz, 1, 2) - v(kSz, 1, 0)) / (2 * h);
            EXPECT_NEAR(dSxDx + dTauDz, 0.0, 1e-6);
            EXPECT_NEAR(dTauDx + dSzDz, 0.0, 1e-6);
        }
    }
}

TEST(LineStressField, CombinationExtremesAndMaxima) {
    LineContactState st = contact();
    EngineHost host;
    double shear = 0, shearAt = 0, mises = 0, misesAt = 0;
    FieldExtremes text;
    int resolution = 0;
    ASSERT_TRUE(calcFullSlip(st, 0.3, 0.25, shear, shearAt, mises, misesAt, false, text, 1, resolution, host));
    const StressGrid& c = st.CombiNTline;
    const std::vector<std::string> f = split(text.text(), ';');
    ASSERT_EQ(f.size(), 30u);
    EXPECT_EQ(vbVal(f[14]), 0.0);
    EXPECT_EQ(vbVal(f[15]), 0.0);
    // Each extreme is the grid's own minimum or maximum of its row, found at the point given.
    const int rows[7] = {kSx, kSz, kSy, kT1, kVm, kTxz, kT2};
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        double lo = c.at(rows[k], 0), hi = lo;
        for (int p = 1; p < c.cols; ++p) {
            lo = std::min(lo, c.at(rows[k], p));
            hi = std::max(hi, c.at(rows[k], p));
        }
        EXPECT_NEAR(vbVal(f[2 * k + 1]), hi, 1e-13 * 1e9);
        EXPECT_EQ(c.at(rows[k], static_cast<int>(vbVal(f[17 + 2 * k]))), hi);
        if (rows[k] == kVm) {
            // The von Mises range starts from the normal load alone at point 0.
            EXPECT_LE(vbVal(f[2 * k]), lo);
            continue;
        }
        EXPECT_NEAR(vbVal(f[2 * k]), lo, 1e-13 * 1e9);
        EXPECT_EQ(c.at(rows[k], static_cast<int>(vbVal(f[16 + 2 * k]))), lo);
    }
    // Shear result: the true maximum shear, the largest of the three principal shears
    // |s1 - s3| / 2 (T1), |s3 - s2| / 2 (T2) and |s1 - s2| / 2, with s2 = sigma_y in plane
    // strain; depths as negative coordinates.
    double peak = 0;
    for (int p = 0; p < c.cols; ++p) {
        const double s1 = (c.at(kSx, p) + c.at(kSz, p)) / 2 + c.at(kT1, p);
        peak = std::max({peak, c.at(kT1, p), c.at(kT2, p), std::fabs(s1 - c.at(kSy, p)) / 2});
    }
    EXPECT_NEAR(shear, peak, 1e-12 * peak);
    const int vmPoint = static_cast<int>(vbVal(f[25]));
    EXPECT_EQ(mises, c.at(kVm, vmPoint));
    EXPECT_EQ(misesAt, c.at(kZ, vmPoint) == 0 ? 0.0 : -c.at(kZ, vmPoint));
    EXPECT_LE(shearAt, 0.0);
    // Principal shear T1 = sqrt(((sz - sx)/2)^2 + txz^2) at an arbitrary point.
    const int p = c.cols / 3;
    EXPECT_NEAR(c.at(kT1, p), std::hypot((c.at(kSz, p) - c.at(kSx, p)) / 2, c.at(kTxz, p)), 1e-6);
    // The combined field is the sum of the two loads.
    EXPECT_EQ(c.at(kSx, p), st.StressesN.at(kSx, p) + st.StressesT.at(kSx, p));
    EXPECT_EQ(st.CombiNTline1.data, c.data);
    EXPECT_TRUE(st.CombiNTline2.empty());
}

TEST(LineStressField, NoTractionLeavesTheNormalField) {
    struct Case {
        const char* name;
        double mu;
        TractionMode mode;
    } cases[] = {{"mu = 0", 0.0, TractionMode::Full}, {"no traction mode", 0.3, TractionMode::None}};
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        LineContactState st = contact();
        EngineHost host;
        calcSubSurfN(st, 20, 10, -1e-4, 1e-4, 0, 8e-5, 0.3, host);
        calcSubSurfT(st, 20, 10, -1e-4, 1e-4, 0, 8e-5, 0.3, cs.mu, cs.mode, host);
        double s = 0, sz = 0, m = 0, mz = 0;
        FieldExtremes text;
        ASSERT_TRUE(CombiStressLine(st, 0.3, s, sz, m, mz, text, host));
        for (int p = 0; p < st.CombiNTline.cols; ++p)
            for (int r : {kSx, kSz, kSy, kTxz})
                ASSERT_EQ(st.CombiNTline.at(r, p), st.StressesN.at(r, p));
    }
}

TEST(LineStressField, FieldsOfDifferentGridsAreNotCombined) {
    LineContactState st = contact();
    EngineHost host;
    calcSubSurfN(st, 20, 10, -1e-4, 1e-4, 0, 8e-5, 0.3, host);
    calcSubSurfT(st, 20, 10, -1e-4, 1e-4, 0, 1e-4, 0.3, 0.3, TractionMode::Full, host);
    double s = -1, sz = -1, m = -1, mz = -1;
    FieldExtremes text;
    text.start(FieldExtremes::SigmaX, -7, 7);
    const FieldExtremes kept = text;
    EXPECT_FALSE(CombiStressLine(st, 0.3, s, sz, m, mz, text, host));
    EXPECT_EQ(text, kept);
    EXPECT_EQ(s, -1);
    EXPECT_EQ(mz, -1);
    // A grid of another size as well.
    calcSubSurfT(st, 10, 10, -1e-4, 1e-4, 0, 8e-5, 0.3, 0.3, TractionMode::Full, host);
    EXPECT_FALSE(CombiStressLine(st, 0.3, s, sz, m, mz, text, host));
    // No intervals: no grid at all.
    EXPECT_TRUE(calcSubSurfN(st, 0, 10, -1e-4, 1e-4, 0, 8e-5, 0.3, host));
    EXPECT_TRUE(calcSubSurfT(st, 0, 10, -1e-4, 1e-4, 0, 8e-5, 0.3, 0.3, TractionMode::Full, host));
    EXPECT_TRUE(st.StressesN.empty());
    EXPECT_FALSE(CombiStressLine(st, 0.3, s, sz, m, mz, text, host));
    EXPECT_EQ(text, kept);
}

TEST(LineFullSlip, SolverReportsTensionAndKeepsEachBodysField) {
    for (double mu : {0.1, 0.3}) {
        SCOPED_TRACE(mu);
        LineContactEngine engine;
        MemoryErrorLog log;
        engine.host.errorLog = &log;
        CalculationInputs in = steelCylinders(mu);
        in.dblNu2 = 0.25;
        CalculationResults out;
        out.contourExtremes1.reset();
        ASSERT_TRUE(engine.calcLineHertz(in, fullSlip(), out));
        const LineContactState& st = engine.state();
        const double p0 = out.dblSigmaMax, b = out.dblContactWidth;
        EXPECT_DOUBLE_EQ(out.dblTensLine, 2 * mu * p0);
        // Graph window closed: 140 x 70 intervals over -b..b by 0..0.8 b.
        const StressGrid& c1 = st.CombiNTline1;
        ASSERT_EQ(c1.cols, 141 * 71);
        EXPECT_DOUBLE_EQ(c1.at(kX, 0), -b);
        EXPECT_DOUBLE_EQ(c1.at(kZ, 70), 0.8 * b);
        EXPECT_DOUBLE_EQ(c1.at(kX, c1.cols - 1), b);
        // The trailing edge carries the reported tension.
        EXPECT_NEAR(c1.at(kSx, 0), 2 * mu * p0, 1e-9 * p0);
        // Each body's field uses its own Poisson's ratio.
        ASSERT_EQ(st.CombiNTline2.cols, c1.cols);
        const int p = 70 * 71 + 30;
        EXPECT_NE(st.CombiNTline2.at(kSy, p), c1.at(kSy, p));
        // The body results are the fields' maxima.
        double vm1 = 0, vm2 = 0;
        for (int q = 0; q < c1.cols; ++q) {
            vm1 = std::max(vm1, c1.at(kVm, q));
            vm2 = std::max(vm2, st.CombiNTline2.at(kVm, q));
        }
        const std::vector<std::string> s = split(out.sStressMaxLine, ';');
        EXPECT_EQ(vbVal(s[2]), vm1);
        EXPECT_EQ(vbVal(s[3]), vm2);
        EXPECT_FALSE(out.contourExtremes1) << "graph closed";
        EXPECT_TRUE(log.entries.empty());
    }
}

TEST(LineFullSlip, FrictionlessSlipGivesTheNormalField) {
    LineContactEngine engine;
    CalculationResults out;
    ASSERT_TRUE(engine.calcLineHertz(steelCylinders(0.0), fullSlip(), out));
    EXPECT_EQ(out.dblTensLine, 0.0);
    // The pipeline takes a friction of 0 as no traction; the field of a frictionless slip is
    // the normal field.
    CalculationResults plain;
    LineContactEngine plainEngine;
    ASSERT_TRUE(plainEngine.calcLineHertz(steelCylinders(0.0), CalculationOptions{}, plain));
    EXPECT_EQ(out.sStressMaxLine, plain.sStressMaxLine);
    EXPECT_EQ(out.sDepth, plain.sDepth);
    double shear = 0, shearDepth = 0, mises = 0, misesDepth = 0;
    FieldExtremes extremes;
    int resolution = 0;
    ASSERT_TRUE(engine.calcFullSlip(0.3, 0.0, shear, shearDepth, mises, misesDepth, false, extremes, 1, resolution));
    const LineContactState& st = engine.state();
    for (int p = 0; p < st.CombiNTline.cols; p += 97)
        for (int r : {kSx, kSz, kSy, kTxz})
            ASSERT_EQ(st.CombiNTline.at(r, p), st.StressesN.at(r, p));
}

TEST(LineFullSlip, GraphWindowResolutionSetsTheGrid) {
    // The grid reaches just beyond 1.101449 b with x = +-b on grid points: 21 of 456,
    // 11 of 228 and 7 of 152 intervals lie beyond each edge.
    struct Case {
        int resolution, expectedResolution, nx, nz, beyond;
    } cases[] = {{0, 2, 228, 114, 11}, {1, 1, 456, 228, 21}, {3, 3, 152, 76, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resolution);
        LineContactEngine engine;
        CalculationResults out;
        ASSERT_TRUE(engine.calcLineHertz(steelCylinders(0.3), fullSlip(true, c.resolution), out));
        EXPECT_EQ(out.iResolOut, c.expectedResolution);
        const StressGrid& g = engine.state().CombiNTline2;
        ASSERT_EQ(g.cols, (c.nx + 1) * (c.nz + 1));
        const double b = out.dblContactWidth;
        EXPECT_DOUBLE_EQ(g.at(kX, 0), -b * c.nx / (c.nx - 2 * c.beyond));
        EXPECT_DOUBLE_EQ(g.at(kZ, c.nz), b);
        // With the window open both fields' extremes go to it.
        EXPECT_EQ(split(out.contourExtremes1->text(), ';').size(), 30u);
        EXPECT_EQ(split(out.contourExtremes2->text(), ';').size(), 30u);
    }
}

TEST(LineFullSlip, GraphWindowRecomputesOneBody) {
    LineContactEngine engine;
    CalculationResults out;
    ASSERT_TRUE(engine.calcLineHertz(steelCylinders(0.3), fullSlip(), out));
    const std::vector<double> body2 = engine.state().CombiNTline2.data;
    double s, sz, m, mz;
    FieldExtremes text;
    int resolution = 3;
    ASSERT_TRUE(engine.calcFullSlip(0.3, 0.3, s, sz, m, mz, true, text, 1, resolution));
    EXPECT_EQ(engine.state().CombiNTline1.cols, 153 * 77);
    EXPECT_EQ(engine.state().CombiNTline2.data, body2);
    // A resolution that gives no grid is refused.
    resolution = -1;
    EXPECT_FALSE(engine.calcFullSlip(0.3, 0.3, s, sz, m, mz, true, text, 1, resolution));
    EXPECT_EQ(engine.state().CombiNTline1.cols, 153 * 77);
}

// The tangential load gives its largest tension, 2 mu p0, at the trailing edge x = -b.
// Every grid has a grid point there, so the field's sigma_x maximum is that tension at
// each resolution of the graph window as in the results' grid; the shear and von Mises
// results come from the results' grid whether the window is open or not.
TEST(LineFullSlip, EveryGridHoldsTheEdgeAndTheResultsStayTheSame) {
    const double p0 = 1e9, b = 1e-4;
    for (double mu : {0.05, 0.3}) {
        double refShear = 0, refShearDepth = 0, refMises = 0, refMisesDepth = 0;
        for (int resolution : {0, 1, 2, 3}) {
            const bool graphsOpen = resolution > 0;
            SCOPED_TRACE(testing::Message() << "mu=" << mu << " resolution " << resolution);
            LineContactState st = contact(p0, b);
            EngineHost host;
            double shear = 0, shearDepth = 0, mises = 0, misesDepth = 0;
            FieldExtremes text;
            int r = resolution;
            ASSERT_TRUE(calcFullSlip(st, 0.3, mu, shear, shearDepth, mises, misesDepth, graphsOpen, text, 1, r, host));
            const std::vector<std::string> f = split(text.text(), ';');
            ASSERT_EQ(f.size(), 30u);
            EXPECT_NEAR(vbVal(f[1]), 2 * mu * p0, 1e-9 * p0);
            EXPECT_NEAR(st.CombiNTline1.at(kX, static_cast<int>(vbVal(f[17]))), -b, 1e-12 * b);
            if (!graphsOpen) {
                refShear = shear;
                refShearDepth = shearDepth;
                refMises = mises;
                refMisesDepth = misesDepth;
                continue;
            }
            EXPECT_EQ(st.CombiNTline1.cols, (456 / resolution + 1) * (456 / resolution / 2 + 1));
            EXPECT_EQ(shear, refShear);
            EXPECT_EQ(shearDepth, refShearDepth);
            EXPECT_EQ(mises, refMises);
            EXPECT_EQ(misesDepth, refMisesDepth);
        }
    }
}

// Far from the band the fields are those of a line force with the band's total force per length
// (Flamant 1892: the pressure's pi b p0 / 2, the traction's mu times it), up to a relative
// (b / distance)^2: they decay to 0 with the right magnitude, never NaN, also where the squares of
// the coordinates overflow (McEwen's terms lost every digit from about 1e4 half widths on and
// gave NaN from 1e154).
TEST(LineStressField, FarFromTheBandTheFieldIsThatOfItsTotalForce) {
    const double p0 = 1e9, b = 1e-4, mu = 0.3, nu = 0.3;
    const double points[][2] = {{0, 1},       {1, 1},         {1e3, 1e-3}, {-1e3, 2},  {1e7, 1e7},
                                {1e30, 1e30}, {1e100, 1e100}, {-1e100, 0}, {1e300, 1}, {0, 1e300},
                                {3e-2, 4e-2}, {-0.2, 0},      {1e-2, 5e-2}};
    for (const auto& p : points) {
        const double x = p[0], z = p[1];
        SCOPED_TRACE(testing::Message() << "x " << x << " z " << z);
        LineContactState st = contact(p0, b);
        MemoryErrorLog log;
        EngineHost host;
        host.errorLog = &log;
        calcSubSurfN(st, 1, 1, x, x, z, z, nu, host);
        calcSubSurfT(st, 1, 1, x, x, z, z, nu, mu, TractionMode::Full, host);
        ASSERT_TRUE(log.entries.empty()) << log.entries.front();
        // Flamant in long double, which holds R^4 of every point here.
        using Real = long double;
        const Real X = x, Z = z, R2 = X * X + Z * Z, R4 = R2 * R2;
        const Real kn = -2 * (3.141592653589793238L * b * p0 / 2) / 3.141592653589793238L, kt = kn * mu;
        const double normal[3] = {static_cast<double>(kn * X * X * Z / R4), static_cast<double>(kn * Z * Z * Z / R4),
                                  static_cast<double>(kn * X * Z * Z / R4)};
        const double traction[3] = {static_cast<double>(kt * X * X * X / R4), static_cast<double>(kt * X * Z * Z / R4),
                                    static_cast<double>(kt * X * X * Z / R4)};
        const double size = b / std::hypot(x, z);
        const int rows[3] = {kSx, kSz, kTxz};
        // The field's magnitude: the traction's vanishes below the centre, the pressure's does not.
        const double scale = std::max({std::fabs(normal[0]), std::fabs(normal[1]), std::fabs(normal[2]),
                                       std::fabs(traction[0]), std::fabs(traction[1]), std::fabs(traction[2])});
        for (int k = 0; k < 3; ++k) {
            const double n = st.StressesN.at(rows[k], 0), t = st.StressesT.at(rows[k], 0);
            ASSERT_TRUE(std::isfinite(n) && std::isfinite(t)) << "row " << rows[k];
            EXPECT_NEAR(n, normal[k], (size * size + 1e-13) * scale) << "normal, row " << rows[k];
            EXPECT_NEAR(t, traction[k], (size * size + 1e-13) * scale) << "traction, row " << rows[k];
        }
        EXPECT_NEAR(st.StressesN.at(kSy, 0), nu * (st.StressesN.at(kSx, 0) + st.StressesN.at(kSz, 0)), 1e-15 * scale);
    }
}
