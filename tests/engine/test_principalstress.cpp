// Principal stresses and the true maximum shear (s1 - s3) / 2: the eigenvalues against the
// invariants of the tensor, the axis of a circular contact against its closed form, field
// points of the independent reference table, and the shear maxima of full-slip fields.
#include "engine/fullslip.h"
#include "engine/linecontact.h"
#include "engine/linestress.h"
#include "engine/principalstress.h"
#include "engine/stressfield.h"

#include "engine_test_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace calvoro;
using namespace calvoro::test;

namespace {

struct Tensor {
    double sx, sy, sz, txy, tyz, txz;
};

// The three invariants of the tensor and of the diagonal of its principal stresses agree.
void expectSameInvariants(const Tensor& t, const PrincipalStresses& p, double tol) {
    const double i1 = t.sx + t.sy + t.sz;
    const double i2 = t.sx * t.sy + t.sy * t.sz + t.sz * t.sx - t.txy * t.txy - t.tyz * t.tyz - t.txz * t.txz;
    const double i3 = t.sx * (t.sy * t.sz - t.tyz * t.tyz) - t.txy * (t.txy * t.sz - t.tyz * t.txz) +
                      t.txz * (t.txy * t.tyz - t.sy * t.txz);
    EXPECT_NEAR(p.s1 + p.s2 + p.s3, i1, tol);
    EXPECT_NEAR(p.s1 * p.s2 + p.s2 * p.s3 + p.s3 * p.s1, i2, tol);
    EXPECT_NEAR(p.s1 * p.s2 * p.s3, i3, tol);
    EXPECT_GE(p.s1, p.s2);
    EXPECT_GE(p.s2, p.s3);
}

std::vector<std::vector<double>> referenceRows() {
    std::ifstream in(std::string(CALVORO_TEST_DATA_DIR) + "/stress_field_points.csv");
    std::vector<std::vector<double>> rows;
    std::string line;
    std::getline(in, line); // header
    while (std::getline(in, line)) {
        std::vector<double> v;
        std::stringstream ss(line);
        std::string f;
        while (std::getline(ss, f, ','))
            v.push_back(std::stod(f));
        if (v.size() >= 17)
            rows.push_back(v);
    }
    return rows;
}

// Largest of a grid row with the depth (m, positive) where it lies.
double rowMaximum(const StressGrid& g, int row, double& depth) {
    int at = 0;
    for (int n = 1; n < g.cols; ++n)
        if (g.at(row, n) > g.at(row, at))
            at = n;
    depth = g.at(1, at);
    return g.at(row, at);
}

} // namespace

TEST(PrincipalStresses, EigenvaluesKeepTheInvariants) {
    const struct {
        const char* name;
        Tensor t;
    } cases[] = {
        {"diagonal, unsorted", {-3, 5, 1, 0, 0, 0}},
        {"hydrostatic with a small shear", {-2, -2, -2, 1e-9, 0, 0}},
        {"x-z shear only", {0, 0, 0, 0, 0, 4}},
        {"two equal roots", {1, 1, 1, 1, 1, 1}},
        {"general", {-0.73, -0.52, -0.91, 0.12, -0.07, 0.33}},
        {"large magnitudes (Pa)", {-1.2e9, -4e8, -2.1e9, 3e7, -5e8, 6.5e8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Tensor& t = c.t;
        const double scale = std::fabs(t.sx) + std::fabs(t.sy) + std::fabs(t.sz) + std::fabs(t.txy) + std::fabs(t.tyz) +
                             std::fabs(t.txz);
        const PrincipalStresses p = principalStresses(t.sx, t.sy, t.sz, t.txy, t.tyz, t.txz);
        expectSameInvariants(t, p, 1e-13 * scale * scale * scale + 1e-13 * scale);
        if (t.txy == 0 && t.tyz == 0) {
            const PrincipalStresses q = principalStressesXZ(t.sx, t.sy, t.sz, t.txz);
            EXPECT_NEAR(q.s1, p.s1, 1e-14 * scale);
            EXPECT_NEAR(q.s2, p.s2, 1e-14 * scale);
            EXPECT_NEAR(q.s3, p.s3, 1e-14 * scale);
        }
    }
}

// Without friction the axis of a circular contact carries no shear: s1..s3 are sigma_r (twice)
// and sigma_z of the closed form, and the maximum shear peaks at 0.310 p0 at 0.481 a (nu 0.3).
TEST(PrincipalStresses, AxisOfACircularContactWithoutFriction) {
    const double a = 1e-4, p0 = 1e9, nu = 0.3;
    PointContactState s = pointContact(a, a, p0);
    EngineHost host;
    // Columns at x = -a, 0, a; depths 0..a in steps of a / 2000.
    ASSERT_TRUE(calcSubSurfCirc(s, 2, 2000, -a, a, 0, a, nu, 0, true, host));
    double shear, shearDepth, mises, misesDepth;
    FieldExtremes extremes;
    ASSERT_TRUE(CombiStress(s, shear, shearDepth, mises, misesDepth, extremes, host));
    const StressGrid& g = s.CombiNT;
    ASSERT_EQ(g.rows, GridRowsWithPrincipal);
    StressGrid axis;
    axis.resize(g.rows, 2001);
    for (int j = 0; j <= 2000; ++j) {
        const int n = j + 2001; // the middle column
        ASSERT_EQ(g.at(0, n), 0.0);
        for (int r = 0; r < g.rows; ++r)
            axis.at(r, j) = g.at(r, n);
        const double zr = g.at(1, n) / a;
        const double sr = zr == 0 ? -(0.5 + nu) : -(1 + nu) * (1 - zr * std::atan(1 / zr)) + 0.5 / (1 + zr * zr);
        const double sz = -1 / (1 + zr * zr);
        SCOPED_TRACE(testing::Message() << "z/a=" << zr);
        EXPECT_NEAR(g.at(GridRowS1, n) / p0, std::fmax(sr, sz), 1e-9);
        EXPECT_NEAR(g.at(GridRowS2, n) / p0, sr, 1e-9);
        EXPECT_NEAR(g.at(GridRowS3, n) / p0, std::fmin(sr, sz), 1e-9);
        EXPECT_NEAR(g.at(GridRowMaxShear, n) / p0, std::fabs(sr - sz) / 2, 1e-9);
    }
    double depth = 0;
    EXPECT_NEAR(rowMaximum(axis, GridRowMaxShear, depth) / p0, 0.310, 0.0005);
    EXPECT_NEAR(depth / a, 0.481, 0.001);
    // The field's reported shear maximum is the largest maximum shear of the grid.
    EXPECT_DOUBLE_EQ(shear, rowMaximum(g, GridRowMaxShear, depth));
    EXPECT_DOUBLE_EQ(shearDepth, -depth);
}

// At the field points of the reference table (normal load plus a sliding traction, mu 0.3) the
// principal stresses of our field are those of the reference tensor. Points on y = 0 go through
// the section's shortcut, the others through the general roots.
TEST(PrincipalStresses, FieldPointsOfTheReferenceTable) {
    const double mu = 0.3;
    int onSection = 0, offSection = 0;
    for (const std::vector<double>& v : referenceRows()) {
        const double nu = v[0], Beta = v[1], x = v[2], y = v[3], z = v[4];
        SCOPED_TRACE(testing::Message() << "nu=" << nu << " Beta=" << Beta << " x=" << x << " y=" << y << " z=" << z);
        const Tensor ref{v[5] + mu * v[11], v[6] + mu * v[12], v[7] + mu * v[13],
                         v[8] + mu * v[14], v[9] + mu * v[15], v[10] + mu * v[16]};
        StressComponents c;
        ASSERT_TRUE(STRESS(nu, Beta, x, y, z, c, EngineHost()));
        const Tensor ours{c.SXn + mu * c.SXt,   c.SYn + mu * c.SYt,   c.SZn + mu * c.SZt,
                          c.TXYn + mu * c.TXYt, c.TYZn + mu * c.TYZt, c.TXZn + mu * c.TXZt};
        const PrincipalStresses expected = principalStresses(ref.sx, ref.sy, ref.sz, ref.txy, ref.tyz, ref.txz);
        expectSameInvariants(ref, expected, 1e-9);
        const PrincipalStresses got = y == 0
                                          ? principalStressesXZ(ours.sx, ours.sy, ours.sz, ours.txz)
                                          : principalStresses(ours.sx, ours.sy, ours.sz, ours.txy, ours.tyz, ours.txz);
        (y == 0 ? onSection : offSection)++;
        EXPECT_NEAR(got.s1, expected.s1, 1e-6);
        EXPECT_NEAR(got.s2, expected.s2, 1e-6);
        EXPECT_NEAR(got.s3, expected.s3, 1e-6);
        EXPECT_NEAR(got.maxShear(), expected.maxShear(), 1e-6);
    }
    EXPECT_GT(onSection, 0);
    EXPECT_GT(offSection, 0);
}

// The shear of the y-z plane (T2) is no principal shear: where sigma_y lies between the in-plane
// principal stresses it overstates the maximum shear, which the full-slip field now reports.
TEST(PrincipalStresses, TrueShearWhereT2OverstatesIt) {
    const double nu = 0.3, mu = 0.3;
    StressComponents c;
    ASSERT_TRUE(STRESS(nu, 1, 0.556, 0, 0.382, c, EngineHost()));
    const double sx = c.SXn + mu * c.SXt, sy = c.SYn + mu * c.SYt, sz = c.SZn + mu * c.SZt;
    const double txz = c.TXZn + mu * c.TXZt;
    EXPECT_NEAR(std::sqrt(0.25 * (sy - sz) * (sy - sz) + txz * txz), 0.3626, 5e-5);
    EXPECT_NEAR(principalStressesXZ(sx, sy, sz, txz).maxShear(), 0.3283, 5e-5);

    // Over the field (resolution 1 of the graph grid) the reported maximum is the true one: for
    // the circle the 0.3411 p0 (T2 peaks at 0.3626 p0); for a contact ten times longer
    // than wide with nu 0.25 it lies between the peaks of T1 and T2, so it is neither.
    const struct {
        const char* name;
        double a, b, nu;
    } cases[] = {{"circle", 1e-4, 1e-4, 0.3}, {"b/a 0.1, nu 0.25", 1e-3, 1e-4, 0.25}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        PointContactState s = pointContact(k.a, k.b, 1e9);
        const FullSlipGrid grid = fullSlipGraphGrid(k.b, 1);
        EngineHost host;
        ASSERT_TRUE(
            calcSubSurfCirc(s, grid.nx, grid.nz, -grid.xEnd, grid.xEnd, 0, grid.zEnd, k.nu, mu, k.a == k.b, host));
        double shear, shearDepth, mises, misesDepth;
        FieldExtremes extremes;
        ASSERT_TRUE(CombiStress(s, shear, shearDepth, mises, misesDepth, extremes, host));
        double t1 = 0, t2 = 0;
        for (int n = 0; n < s.CombiNT.cols; ++n) {
            t1 = std::fmax(t1, s.CombiNT.at(6, n));
            t2 = std::fmax(t2, -s.CombiNT.at(8, n));
        }
        if (k.a == k.b) {
            EXPECT_NEAR(shear / 1e9, 0.3411, 5e-4);
            EXPECT_NEAR(t2 / 1e9, 0.3626, 5e-4);
        } else {
            EXPECT_GT(shear, t1 * 1.01);
            EXPECT_LT(shear, t2 * 0.995);
        }
    }
}

// A line contact in plane strain: sigma_y = nu (sigma_x + sigma_z) is the middle principal
// stress there; without friction the axis carries no shear, so s1..s3 are the axis stresses.
TEST(PrincipalStresses, LineContactAxisWithoutFriction) {
    const double b = 1e-4, p0 = 1e9, nu = 0.3;
    LineContactState st;
    st.dblB = b;
    st.dblSigmaMaxLine = p0;
    EngineHost host;
    double shear, shearDepth, mises, misesDepth;
    FieldExtremes extremes;
    int resolution = 1;
    ASSERT_TRUE(calcFullSlip(st, nu, 0, shear, shearDepth, mises, misesDepth, true, extremes, 1, resolution, host));
    const StressGrid& g = st.CombiNTline;
    ASSERT_EQ(g.rows, GridRowsWithPrincipal);
    int checkedPoints = 0;
    for (int n = 0; n < g.cols; ++n) {
        if (std::fabs(g.at(0, n)) > 1e-9 * b || g.at(1, n) == 0)
            continue;
        const double zb = g.at(1, n) / b;
        const double sx = -((1 + 2 * zb * zb) / std::sqrt(1 + zb * zb) - 2 * zb);
        const double sz = -1 / std::sqrt(1 + zb * zb);
        SCOPED_TRACE(testing::Message() << "z/b=" << zb);
        // Near the surface sigma_y is the largest, deeper down sigma_x.
        double s[3] = {sx, nu * (sx + sz), sz};
        std::sort(s, s + 3);
        EXPECT_NEAR(g.at(GridRowS1, n) / p0, s[2], 1e-9);
        EXPECT_NEAR(g.at(GridRowS2, n) / p0, s[1], 1e-9);
        EXPECT_NEAR(g.at(GridRowS3, n) / p0, s[0], 1e-9);
        EXPECT_NEAR(g.at(GridRowMaxShear, n) / p0, (s[2] - s[0]) / 2, 1e-9);
        ++checkedPoints;
    }
    EXPECT_GT(checkedPoints, 100);
    // The shear maximum of the field, 0.300 p0 at 0.786 b, lies on the axis.
    EXPECT_NEAR(shear / p0, 0.300, 0.0005);
    EXPECT_NEAR(-shearDepth / b, 0.786, 0.01);
}
