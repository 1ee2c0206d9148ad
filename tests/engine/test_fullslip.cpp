// Full-slip field of a point contact: grid layout, the composition of normal and
// traction stresses against the independent reference table, the extremes text,
// the per-body copies and the failure of a graph grid without a resolution.
#include "engine/fieldextremes.h"
#include "engine/fullslip.h"
#include "engine/principalstress.h"
#include "engine/pointstress.h"
#include "engine/stressfield.h"
#include "engine/textformat.h"

#include "engine_test_helpers.h"
#include "tests/reference_table.h"

#include <array>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

using namespace calvoro;
using namespace calvoro::test;

namespace {

struct Slip {
    double maxShear = 0, shearDepth = 0, maxMises = 0, misesDepth = 0;
    FieldExtremes extremes;
};

bool fullSlip(PointContactState& s, double nu, double mu, bool graphsOpen, int body, int resolution, Slip& out,
              const EngineHost& host) {
    return calcFullSlipCirc(s, nu, mu, out.maxShear, out.shearDepth, out.maxMises, out.misesDepth, graphsOpen, body,
                            out.extremes, resolution, s.dblRadiusA == s.dblRadiusB, host);
}

} // namespace

// Rows 2..5 are sigma_x, sigma_z, sigma_y, tau_xz of the normal pressure plus mu times
// the sliding traction, with x along the minor axis b. Grid points placed on rows of
// the independent reference table (y = 0, nu = 0.3) must carry its values.
TEST(FullSlipField, GridCombinesNormalAndTractionStressesAlongTheMinorAxis) {
    struct Ref {
        double x, z, sx, sy, sz, txz, sxt, syt, szt, txzt;
    };
    std::map<double, std::vector<Ref>> byBeta;
    const ReferenceTable table = stressFieldReference();
    ASSERT_TRUE(table.ok()) << table.error();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ReferenceTable::Row v = table[i];
        if (v["nu"] == 0.3 && v["y"] == 0 && v["Beta"] >= 1 && v["z"] <= 1)
            byBeta[v["Beta"]].push_back(
                {v["x"], v["z"], v["SXn"], v["SYn"], v["SZn"], v["TXZn"], v["SXt"], v["SYt"], v["SZt"], v["TXZt"]});
    }
    ASSERT_EQ(byBeta.size(), 2u); // Beta = a/b = 1 and 2
    const double b = 1e-4, p0 = 2e9, mu = 0.4;
    for (const auto& [Beta, refs] : byBeta) {
        SCOPED_TRACE(testing::Message() << "a/b=" << Beta);
        PointContactState s = pointContact(Beta * b, b, p0);
        EngineHost host;
        // x from -1.5 b to 1.5 b and z from 0 to b, both in steps of 0.1 b.
        ASSERT_TRUE(calcSubSurfCirc(s, 30, 10, -1.5 * b, 1.5 * b, 0, b, 0.3, mu, Beta == 1, host));
        const StressGrid& g = s.CombiNT;
        ASSERT_EQ(g.rows, GridRowsWithPrincipal);
        ASSERT_EQ(g.cols, 31 * 11);
        ASSERT_FALSE(refs.empty());
        for (const Ref& r : refs) {
            const int i = static_cast<int>(std::lround((r.x + 1.5) * 10)), j = static_cast<int>(std::lround(r.z * 10));
            const int n = j + 11 * i;
            SCOPED_TRACE(testing::Message() << "x/b=" << r.x << " z/b=" << r.z);
            EXPECT_NEAR(g.at(0, n), r.x * b, 1e-12 * b);
            EXPECT_NEAR(g.at(1, n), r.z * b, 1e-12 * b);
            const double tol = 2e-7 * p0;
            EXPECT_NEAR(g.at(2, n), (r.sx + mu * r.sxt) * p0, tol);
            EXPECT_NEAR(g.at(3, n), (r.sz + mu * r.szt) * p0, tol);
            EXPECT_NEAR(g.at(4, n), (r.sy + mu * r.syt) * p0, tol);
            EXPECT_NEAR(g.at(5, n), (r.txz + mu * r.txzt) * p0, tol);
        }
    }
}

// The grid of the main window and that of the graph window, their extremes text and
// the copy for the body.
TEST(FullSlipField, GridExtentsExtremesTextAndBodyCopies) {
    const double a = 3e-4, b = 1.5e-4, p0 = 1.4e9;
    const struct {
        const char* name;
        bool graphsOpen;
        int resolution, body, nx, nz;
        double xEnd, zEnd;
    } cases[] = {
        {"main window grid", false, 7, 1, 140, 70, b, 0.8 * b},
        // The graph grid reaches just beyond 1.101449 b with x = +-b on grid points:
        // 6 of 114 and 5 of 91 intervals lie beyond each edge.
        {"graph window at resolution 4", true, 4, 2, 114, 57, b * 114 / 102, b},
        {"graph window at resolution 5", true, 5, 1, 91, 45, b * 91 / 81, b},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PointContactState s = pointContact(a, b, p0);
        EngineHost host;
        Slip r;
        ASSERT_TRUE(fullSlip(s, 0.3, 0.3, c.graphsOpen, c.body, c.resolution, r, host));
        const StressGrid& g = s.CombiNT;
        ASSERT_EQ(g.cols, (c.nx + 1) * (c.nz + 1));
        EXPECT_DOUBLE_EQ(g.at(0, 0), -c.xEnd);
        EXPECT_DOUBLE_EQ(g.at(0, g.cols - 1), c.xEnd);
        EXPECT_EQ(g.at(1, 0), 0);
        EXPECT_NEAR(g.at(1, c.nz), c.zEnd, 1e-15);
        EXPECT_EQ(g.at(0, c.nz + 1), g.at(0, 0) + 2 * c.xEnd / c.nx); // point n = j + (Nz + 1) i
        const StressGrid& copy = c.body == 1 ? s.CombiNT1 : s.CombiNT2;
        const StressGrid& other = c.body == 1 ? s.CombiNT2 : s.CombiNT1;
        EXPECT_EQ(copy.data, g.data);
        EXPECT_TRUE(other.empty());

        const std::vector<std::string> f = split(r.extremes.text(), ';');
        ASSERT_EQ(f.size(), 30u) << r.extremes.text();
        EXPECT_EQ(f[14], " 0");
        EXPECT_EQ(f[15], " 0");
        // Minimum and maximum of rows 2, 3, 4, 6, 7, 5, 8, each with its grid point.
        const int rowOf[7] = {2, 3, 4, 6, 7, 5, 8};
        for (int k = 0; k < 14; ++k) {
            SCOPED_TRACE(k);
            const int row = rowOf[k / 2];
            const int n = static_cast<int>(vbVal(f[16 + k]));
            ASSERT_GE(n, 0);
            ASSERT_LT(n, g.cols);
            double extreme = g.at(row, 0);
            for (int m = 0; m < g.cols; ++m)
                extreme = k % 2 ? std::fmax(extreme, g.at(row, m)) : std::fmin(extreme, g.at(row, m));
            if (row == 8 && k % 2)
                extreme = std::fmax(extreme, 0.0); // row 8 is never positive: its maximum stays 0
            EXPECT_NEAR(vbVal(f[k]), extreme, 1e-13 * p0);
            if (!(row == 8 && k % 2)) {
                EXPECT_EQ(g.at(row, n), extreme);
            }
        }
        // The maxima are the results' grid's (those of a graph grid: see below).
        if (c.graphsOpen)
            continue;
        // The true maximum shear: sigma_y is principal in the section, so the largest of the
        // in-plane shear (row 6) and the shears between sigma_y and either in-plane principal stress.
        double peak = 0;
        for (int m = 0; m < g.cols; ++m) {
            const double centre = (g.at(2, m) + g.at(3, m)) / 2, sy = g.at(4, m);
            peak = std::fmax(peak, std::fmax(g.at(6, m), std::fmax(std::fabs(centre + g.at(6, m) - sy),
                                                                   std::fabs(centre - g.at(6, m) - sy)) /
                                                             2));
        }
        EXPECT_NEAR(r.maxShear, peak, 1e-12 * peak);
        const int misesAt = static_cast<int>(vbVal(f[25])); // grid point of the von Mises maximum
        EXPECT_EQ(r.maxMises, g.at(7, misesAt));
        EXPECT_EQ(r.misesDepth, -g.at(1, misesAt));
        EXPECT_LE(r.shearDepth, 0);
    }
}

// Without friction the grid holds the normal-load field; its von Mises maximum is that
// of the axis sampling up to the grid spacing.
TEST(FullSlipField, WithoutFrictionTheMaximaAreThoseOfTheNormalLoad) {
    const struct {
        const char* name;
        double a, b, nu;
    } cases[] = {{"circle", 2e-4, 2e-4, 0.3}, {"b/a 0.5", 4e-4, 2e-4, 0.3}, {"b/a 0.25", 8e-4, 2e-4, 0.45}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double p0 = 1e9;
        PointContactState axis = pointContact(c.a, c.b, p0);
        EngineHost host;
        std::array<double, 4> depths{};
        ASSERT_TRUE(calcShearMisesMax(axis, c.nu, c.nu, host));
        ASSERT_TRUE(calcShearMisesMaxFit(axis, c.nu, c.nu, depths, host));
        PointContactState s = pointContact(c.a, c.b, p0);
        Slip r;
        ASSERT_TRUE(fullSlip(s, c.nu, 0.0, false, 1, 0, r, host));
        EXPECT_NEAR(r.maxMises, axis.dblPointResults[4], 2e-3 * p0);
        const double misesDepth = depths[2];
        EXPECT_NEAR(r.misesDepth, misesDepth, 0.8 * c.b / 70);
        // On the axis of the grid (x = 0) tau_xz vanishes for the normal load.
        EXPECT_NEAR(s.CombiNT.at(5, 70 * 71 + 20), 0, 1e-9 * p0);
        // A traction raises the largest von Mises stress.
        Slip sliding;
        ASSERT_TRUE(fullSlip(s, c.nu, 0.4, false, 1, 0, sliding, host));
        EXPECT_GT(sliding.maxMises, r.maxMises);
    }
}

TEST(FullSlipField, GraphGridWithoutResolutionFailsWithoutComputing) {
    PointContactState s = pointContact(3e-4, 1.5e-4, 1e9);
    EngineHost host;
    Slip first;
    ASSERT_TRUE(fullSlip(s, 0.3, 0.2, false, 1, 0, first, host));
    const std::vector<double> before = s.CombiNT.data;
    Slip r;
    r.extremes.start(FieldExtremes::SigmaX, -7, 7);
    const FieldExtremes unchanged = r.extremes;
    EXPECT_FALSE(fullSlip(s, 0.3, 0.2, true, 1, 0, r, host));
    EXPECT_FALSE(fullSlip(s, 0.3, 0.2, true, 1, -3, r, host));
    EXPECT_EQ(s.CombiNT.data, before);
    EXPECT_EQ(s.CombiNT1.data, before);
    EXPECT_EQ(r.extremes, unchanged);
}

// Degenerate contacts end with a clean false or finite numbers, never NaN.
TEST(FullSlipField, DegenerateContactsGiveFiniteResultsOrFail) {
    const struct {
        const char* name;
        double a, b, p0;
    } cases[] = {{"no contact", 0, 0, 0}, {"zero pressure", 1e-4, 1e-4, 0}, {"needle", 1e-1, 1e-6, 1e9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PointContactState s = pointContact(c.a, c.b, c.p0);
        MemoryErrorLog log;
        EngineHost host;
        host.errorLog = &log;
        Slip r;
        if (fullSlip(s, 0.3, 0.3, false, 2, 0, r, host)) {
            EXPECT_TRUE(std::isfinite(r.maxShear) && std::isfinite(r.maxMises) && std::isfinite(r.shearDepth) &&
                        std::isfinite(r.misesDepth));
            for (double v : s.CombiNT2.data)
                ASSERT_TRUE(std::isfinite(v));
        } else {
            EXPECT_TRUE(s.CombiNT2.empty());
        }
    }
}

// A grid symmetric about x = 0 takes the columns at -x from those at +x; they must
// equal the field evaluated there, traction included. (At the contact edge the field
// has a square-root edge, so a rounding of x moves it by about 1e-8 p0.)
TEST(FullSlipField, MirroredColumnsEqualTheFieldEvaluatedThere) {
    for (double Beta : {1.0, 2.0, 7.0}) {
        SCOPED_TRACE(Beta);
        const double b = 1e-4, p0 = 1e9;
        PointContactState symmetric = pointContact(Beta * b, b, p0), direct = symmetric;
        EngineHost host;
        // Same points, x in steps of 0.1 b; the second grid reaches one step further and so
        // is not symmetric.
        ASSERT_TRUE(calcSubSurfCirc(symmetric, 30, 12, -1.5 * b, 1.5 * b, 0, 1.2 * b, 0.3, 0.35, Beta == 1, host));
        ASSERT_TRUE(calcSubSurfCirc(direct, 31, 12, -1.5 * b, 1.6 * b, 0, 1.2 * b, 0.3, 0.35, Beta == 1, host));
        for (int n = 0; n < symmetric.CombiNT.cols; ++n)
            for (int row = 0; row < 8; ++row)
                ASSERT_NEAR(symmetric.CombiNT.at(row, n), direct.CombiNT.at(row, n), row < 2 ? 1e-15 : 1e-7 * p0)
                    << "row " << row << " x/b=" << direct.CombiNT.at(0, n) / b
                    << " z/b=" << direct.CombiNT.at(1, n) / b;
    }
}

// The traction stresses peak at the contact's trailing edge x = -b. Every grid, that of
// the results and the graph window's at each resolution, has grid points at x = -b and
// x = +b, so its sigma_x maximum is the edge value, not that of a neighbouring point.
TEST(FullSlipField, EveryGridHoldsTheContactEdges) {
    const struct {
        const char* name;
        bool graphsOpen;
        int resolution;
    } cases[] = {{"results' grid", false, 0},
                 {"High", true, 1},
                 {"Standard", true, 2},
                 {"Low", true, 3},
                 {"resolution 5", true, 5}};
    const double b = 1e-4, p0 = 1.2e9, mu = 0.3, nu = 0.3;
    for (double Beta : {1.0, 1.7}) {
        EngineHost host;
        StressComponents edge;
        ASSERT_TRUE(STRESS(nu, Beta, -1, 0, 0, edge, host));
        const double edgeSx = (edge.SXn + mu * edge.SXt) * p0;
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "a/b=" << Beta << " " << c.name);
            PointContactState s = pointContact(Beta * b, b, p0);
            Slip r;
            ASSERT_TRUE(fullSlip(s, nu, mu, c.graphsOpen, 1, c.resolution, r, host));
            const StressGrid& g = s.CombiNT1;
            int atMinus = 0, atPlus = 0;
            for (int n = 0; n < g.cols; ++n) {
                atMinus += std::fabs(g.at(0, n) + b) <= 1e-12 * b ? 1 : 0;
                atPlus += std::fabs(g.at(0, n) - b) <= 1e-12 * b ? 1 : 0;
            }
            EXPECT_GT(atMinus, 0);
            EXPECT_EQ(atPlus, atMinus);
            // The graph grids cover the contour picture, which spans 1.1 b either side.
            if (c.graphsOpen) {
                EXPECT_GE(g.at(0, g.cols - 1), 1.101449 * b);
            }
            EXPECT_NEAR(vbVal(split(r.extremes.text(), ';')[1]), edgeSx, 1e-7 * p0);
        }
    }
}

// The results (shear and von Mises maxima with their depths) come from one grid, whether
// the graph window is open or not and whatever its resolution; its own grid only serves
// the contour picture and its extremes. With little friction the maxima lie below the
// surface, between the grid points of the coarser grids.
TEST(FullSlipField, ResultsDoNotDependOnTheGraphWindow) {
    const double a = 2.4e-4, b = 1.5e-4, p0 = 1.4e9;
    for (double mu : {0.05, 0.3}) {
        EngineHost host;
        PointContactState closed = pointContact(a, b, p0);
        Slip ref;
        ASSERT_TRUE(fullSlip(closed, 0.3, mu, false, 2, 0, ref, host));
        for (int resolution : {1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << "mu=" << mu << " resolution " << resolution);
            PointContactState open = pointContact(a, b, p0);
            Slip r;
            ASSERT_TRUE(fullSlip(open, 0.3, mu, true, 2, resolution, r, host));
            EXPECT_EQ(r.maxShear, ref.maxShear);
            EXPECT_EQ(r.shearDepth, ref.shearDepth);
            EXPECT_EQ(r.maxMises, ref.maxMises);
            EXPECT_EQ(r.misesDepth, ref.misesDepth);
            // The field and its extremes text are the graph window's.
            EXPECT_EQ(open.CombiNT2.cols, (456 / resolution + 1) * (456 / resolution / 2 + 1));
            EXPECT_NE(r.extremes, ref.extremes);
        }
    }
}

// The extremes of both contact types come from one accumulator. On a three-point field: equal
// values keep the first point; a shear takes the larger magnitude of its minimum and maximum,
// the maximum's point on a tie; T1 is the shear maximum only when strictly larger than T2.
TEST(FieldExtremes, TiesKeepTheFirstPointAndTheShearMaximumPrefersT2) {
    struct Case {
        const char* name;
        double t1[3], t2[3];
        double shear;
        int shearPoint;
    };
    const Case cases[] = {
        {"T1 and T2 tie: T2's point", {0.5, -2, 1}, {-1, -0.5, -2}, 2, 2},
        {"T1 larger: its maximum's point on a magnitude tie", {0.5, -2, 2}, {-1, -0.5, -1.5}, 2, 2},
        {"T1 larger from its minimum", {0.5, -3, 2}, {-1, -0.5, -1.5}, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StressGrid g;
        g.resize(9, 3);
        const double sx[3] = {1, 3, 3}, vm[3] = {2, 5, 4};
        for (int p = 0; p < 3; ++p) {
            g.at(2, p) = sx[p];
            g.at(6, p) = c.t1[p];
            g.at(7, p) = vm[p];
            g.at(8, p) = c.t2[p];
        }
        FieldExtremes ext;
        for (int k = 0; k < FieldExtremes::kQuantities; ++k) {
            const double v = g.at(FieldExtremes::kGridRow[k], 0);
            ext.start(static_cast<FieldExtremes::Quantity>(k), v, v);
        }
        for (int p = 0; p < 3; ++p)
            ext.offer(g, p);
        EXPECT_EQ(ext.maximum(FieldExtremes::SigmaX), 3);
        EXPECT_EQ(ext.maximumAt(FieldExtremes::SigmaX), 1);
        EXPECT_EQ(ext.maximumAt(FieldExtremes::VonMises), 1);
        int point = -1;
        EXPECT_EQ(ext.shearMaximum(point), c.shear);
        EXPECT_EQ(point, c.shearPoint);

        // 14 extremes, two zeros, then the 14 points: sigma_x's minimum 1 at point 0, maximum 3 at 1.
        const std::vector<std::string> fields = split(ext.text(), ';');
        ASSERT_EQ(fields.size(), 30u);
        EXPECT_EQ(fields[0], " 1");
        EXPECT_EQ(fields[1], " 3");
        EXPECT_EQ(fields[14], " 0");
        EXPECT_EQ(fields[15], " 0");
        EXPECT_EQ(fields[16], " 0");
        EXPECT_EQ(fields[17], " 1");
    }
}

// A run that differs from an earlier one only in the force (b and p0) scales the earlier run's
// field: the grid is the one a fresh evaluation gives, to the last bit, so that a case's numbers
// do not depend on the forces typed before. Another friction, Poisson's ratio or axis ratio is
// evaluated anew.
TEST(FullSlipField, ReusedFieldEqualsAFreshOne) {
    const double b = 1e-4, p0 = 1e9;
    PointContactState first = pointContact(1.6 * b, b, p0);
    EngineHost host;
    Slip r;
    ASSERT_TRUE(fullSlip(first, 0.3, 0.3, true, 1, 2, r, host));
    // The run kept its two fields: the results' grid and the graph grid.
    EXPECT_TRUE(first.fullSlipCache->find(FullSlipFieldKey::of(0.3, 0.3, 1.6, 140, 70, -1, 1, 0, 0.8, false)) !=
                nullptr);
    const struct {
        const char* name;
        double scaleB, scaleP, nu, mu, ratio;
        bool reused;
    } cases[] = {
        {"more force", 1.2, 1.2 * 1.2, 0.3, 0.3, 1.6, true},
        {"less force", 0.7, 0.49, 0.3, 0.3, 1.6, true},
        {"other friction", 1.2, 1.44, 0.3, 0.2, 1.6, false},
        {"other Poisson ratio", 1.2, 1.44, 0.25, 0.3, 1.6, false},
        {"other axis ratio", 1.2, 1.44, 0.3, 0.3, 1.7, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PointContactState shared = pointContact(c.ratio * c.scaleB * b, c.scaleB * b, c.scaleP * p0);
        shared.fullSlipCache = first.fullSlipCache;
        PointContactState fresh = pointContact(c.ratio * c.scaleB * b, c.scaleB * b, c.scaleP * p0);
        fresh.fullSlipCache = nullptr;
        Slip a, f;
        ASSERT_TRUE(fullSlip(shared, c.nu, c.mu, true, 1, 2, a, host));
        ASSERT_TRUE(fullSlip(fresh, c.nu, c.mu, true, 1, 2, f, host));
        const StressGrid& ga = shared.CombiNT1;
        const StressGrid& gf = fresh.CombiNT1;
        ASSERT_EQ(ga.cols, gf.cols);
        ASSERT_EQ(ga.rows, gf.rows);
        int differing = 0;
        for (std::size_t k = 0; k < ga.data.size(); ++k)
            differing += ga.data[k] == gf.data[k] ? 0 : 1;
        EXPECT_EQ(differing, 0);
        EXPECT_EQ(a.maxShear, f.maxShear);
        EXPECT_EQ(a.maxMises, f.maxMises);
        EXPECT_EQ(a.shearDepth, f.shearDepth);
        EXPECT_EQ(a.extremes, f.extremes);
        // Reused or not, the field is the one of its own inputs, not the first run's.
        EXPECT_EQ(c.reused, std::fabs(a.maxMises / (c.scaleP * p0) - r.maxMises / p0) < 1e-7);
    }
}

// With the graph window closed the engine takes its maxima from the field in units of p0
// without filling a grid. They must be those of the results' grid to the last bit, those of a
// search of that grid itself, leave no grid of an earlier run behind, and fail as the grid does
// where the stresses overflow.
TEST(FullSlipField, MaximaWithoutAGridAreThoseOfTheResultsGrid) {
    const double b = 1e-4, p0 = 1.2e9;
    const struct {
        const char* name;
        double ratio, nu, mu;
    } cases[] = {
        {"circle", 1, 0.3, 0.3},
        {"first-start ellipse", 1 / 0.603184, 0.29, 0.3},
        {"slender ellipse without friction", 10, 0.3, 0},
        {"ellipse, high friction", 1.6, 0.25, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool circular = c.ratio == 1;
        PointContactState withGrid = pointContact(c.ratio * b, b, p0);
        EngineHost host;
        Slip g;
        ASSERT_TRUE(fullSlip(withGrid, c.nu, c.mu, false, 1, 1, g, host));

        // Grids of a run with the graph window open, then the maxima alone.
        PointContactState noGrid = pointContact(c.ratio * b, b, p0);
        Slip before, m;
        ASSERT_TRUE(fullSlip(noGrid, c.nu, c.mu, true, 1, 2, before, host));
        ASSERT_TRUE(fullSlipMaxima(noGrid, c.nu, c.mu, m.maxShear, m.shearDepth, m.maxMises, m.misesDepth, m.extremes,
                                   circular, host));
        EXPECT_EQ(m.maxShear, g.maxShear);
        EXPECT_EQ(m.shearDepth, g.shearDepth);
        EXPECT_EQ(m.maxMises, g.maxMises);
        EXPECT_EQ(m.misesDepth, g.misesDepth);
        EXPECT_EQ(m.extremes, g.extremes);
        EXPECT_TRUE(noGrid.CombiNT.empty() && noGrid.CombiNT1.empty() && noGrid.CombiNT2.empty());

        // The extremes scaled from the field are those found by searching the scaled grid.
        Slip searched;
        ASSERT_TRUE(CombiStress(withGrid, searched.maxShear, searched.shearDepth, searched.maxMises,
                                searched.misesDepth, searched.extremes, host));
        EXPECT_DOUBLE_EQ(searched.maxShear, g.maxShear);
        EXPECT_DOUBLE_EQ(searched.maxMises, g.maxMises);
        EXPECT_EQ(searched.shearDepth, g.shearDepth);
        EXPECT_EQ(searched.misesDepth, g.misesDepth);
        // The grid points of the fourteen extremes (the text's last fourteen fields).
        const std::vector<std::string> a = split(searched.extremes.text(), ';'), f = split(g.extremes.text(), ';');
        ASSERT_EQ(a.size(), 30u);
        ASSERT_EQ(f.size(), 30u);
        EXPECT_EQ(std::vector<std::string>(a.begin() + 16, a.end()), std::vector<std::string>(f.begin() + 16, f.end()));
    }

    // A pressure whose stresses leave the double range (the largest exceeds p0 under this
    // friction): both fail with a logged error.
    for (bool grid : {true, false}) {
        SCOPED_TRACE(grid ? "with grid" : "maxima alone");
        PointContactState s = pointContact(1.6 * b, b, std::numeric_limits<double>::max());
        MemoryErrorLog log;
        EngineHost host;
        host.errorLog = &log;
        Slip r;
        const bool ok = grid ? fullSlip(s, 0.3, 0.9, false, 1, 1, r, host)
                             : fullSlipMaxima(s, 0.3, 0.9, r.maxShear, r.shearDepth, r.maxMises, r.misesDepth,
                                              r.extremes, false, host);
        EXPECT_FALSE(ok);
        ASSERT_FALSE(log.entries.empty());
        EXPECT_NE(log.entries.front().find("calcSubSurfCirc"), std::string::npos);
    }
}
