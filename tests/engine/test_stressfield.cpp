// Closed-form stress field of the elliptical and circular Hertz contact: the
// independent reference table, closed forms of the circle, the near-circle
// hand-over and the exchange symmetry of the axes.
#include "engine/stressfield.h"
#include "tests/reference_table.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

using namespace calvoro;

namespace {

std::array<double, 12> asArray(const StressComponents& s) {
    return {s.SXn, s.SYn, s.SZn, s.TXYn, s.TYZn, s.TXZn, s.SXt, s.SYt, s.SZt, s.TXYt, s.TYZt, s.TXZt};
}
// What the field at a shallow depth keeps of the reference, in p0 (or mu p0).
constexpr double kShallowTolerance = 1e-9;

const char* const kNames[12] = {"SXn", "SYn", "SZn", "TXYn", "TYZn", "TXZn",
                                "SXt", "SYt", "SZt", "TXYt", "TYZt", "TXZt"};

} // namespace

TEST(StressField, MatchesTheIndependentReferenceTable) {
    const test::ReferenceTable table = test::stressFieldReference();
    ASSERT_TRUE(table.ok()) << table.error();
    ASSERT_EQ(table.size(), 120u) << "reference table truncated";
    MemoryErrorLog log;
    EngineHost host;
    host.errorLog = &log;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const test::ReferenceTable::Row r = table[i];
        StressComponents s;
        ASSERT_TRUE(STRESS(r["nu"], r["Beta"], r["x"], r["y"], r["z"], s, host));
        const std::array<double, 12> got = asArray(s);
        for (std::size_t k = 0; k < 12; ++k)
            EXPECT_NEAR(got[k], r[kNames[k]], 1e-7) << kNames[k] << " at nu=" << r["nu"] << " Beta=" << r["Beta"]
                                                    << " (" << r["x"] << ", " << r["y"] << ", " << r["z"] << ")";
    }
    EXPECT_TRUE(log.entries.empty());
}

// Just below the surface (z under 0.001 of the x semi-axis, which STRESS takes as the surface)
// the field at the depth asked, against the Boussinesq and Cerruti integrals of
// tools/shallowstress: at the centre, inside, close to and on the edge, beside the contact.
TEST(StressField, ShallowPointsGetTheFieldAtTheirDepth) {
    const test::ReferenceTable table(CALVORO_TEST_DATA_DIR "/shallow_stress_points.csv");
    ASSERT_TRUE(table.ok()) << table.error();
    ASSERT_GT(table.size(), 0u);
    MemoryErrorLog log;
    EngineHost host;
    host.errorLog = &log;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const test::ReferenceTable::Row r = table[i];
        StressComponents s;
        ASSERT_TRUE(stressAtDepth(r["nu"], r["Beta"], r["x"], r["y"], r["z"], s, host));
        const std::array<double, 12> got = asArray(s);
        for (std::size_t k = 0; k < 12; ++k)
            EXPECT_NEAR(got[k], r[kNames[k]], kShallowTolerance)
                << kNames[k] << " at Beta=" << r["Beta"] << " (" << r["x"] << ", " << r["y"] << ", " << r["z"] << ")";
    }
    EXPECT_TRUE(log.entries.empty());
    // From z = 0.001 on the two agree; at z = 0 both give the surface.
    for (double z : {0.0, 0.001, 0.01}) {
        StressComponents a, b;
        ASSERT_TRUE(STRESS(0.3, 2, -1, 0, z, a, host));
        ASSERT_TRUE(stressAtDepth(0.3, 2, -1, 0, z, b, host));
        EXPECT_EQ(asArray(a), asArray(b)) << z;
    }
}

// Closed forms of the circular contact (radius 1, nu = 0.3).
TEST(StressField, CircularContactClosedForms) {
    EngineHost host;
    const double nu = 0.3;
    StressComponents edge, centre, axis;
    ASSERT_TRUE(STRESS(nu, 1.0, -1, 0, 0, edge, host));
    EXPECT_NEAR(edge.SXn, (1 - 2 * nu) / 3, 1e-12);
    EXPECT_NEAR(edge.SYn, -(1 - 2 * nu) / 3, 1e-12);

    ASSERT_TRUE(STRESS(nu, 1.0, 0, 0, 0, centre, host));
    EXPECT_DOUBLE_EQ(centre.SXn, -(0.5 + nu));
    EXPECT_DOUBLE_EQ(centre.SYn, -(0.5 + nu));
    EXPECT_DOUBLE_EQ(centre.SZn, -1);
    EXPECT_EQ(centre.SXt, 0);
    EXPECT_EQ(centre.SYt, 0);
    EXPECT_EQ(centre.TXYt, 0);
    EXPECT_DOUBLE_EQ(centre.TXZt, -1);

    const double z = 0.5;
    ASSERT_TRUE(STRESS(nu, 1.0, 0, 0, z, axis, host));
    const double radial = -(1 + nu) * (1 - z * std::atan(1 / z)) + 1 / (2 * (1 + z * z));
    EXPECT_NEAR(axis.SZn, -0.8, 1e-12);
    EXPECT_NEAR(axis.SXn, radial, 1e-12);
    EXPECT_NEAR(axis.SYn, radial, 1e-12);
}

// Just outside the circular tolerance (|1 - Beta^2| < 1e-5) the elliptical formulas
// take over; they must join the circular ones. The points keep z = 0 or z >= 0.001,
// since the two routines place the surface/subsurface switch differently.
TEST(StressField, EllipticalFormulasJoinTheCircleNearBetaOne) {
    EngineHost host;
    const struct {
        double x, y, z;
    } points[] = {{0.3, 0.2, 0},    {-0.6, 0.5, 0},   {1.3, 0.4, 0}, {0.2, -1.5, 0}, {0.3, 0.4, 0.5},
                  {-0.7, 0.2, 0.3}, {1.4, -0.9, 0.8}, {0.5, 0, 0.6}, {0, 0.5, 0.6},  {0.1, 0.05, 2.0}};
    for (double Beta : {1 + 2e-5, 1 - 2e-5}) {
        for (const auto& p : points) {
            StressComponents circle, ellipse;
            HERTZA(0.3, p.x, p.y, p.z, circle, host);
            ASSERT_TRUE(STRESS(0.3, Beta, p.x, p.y, p.z, ellipse, host));
            const auto c = asArray(circle), e = asArray(ellipse);
            for (int k = 0; k < 12; ++k)
                EXPECT_NEAR(e[k], c[k], 1e-4)
                    << kNames[k] << " Beta=" << Beta << " (" << p.x << ", " << p.y << ", " << p.z << ")";
        }
    }
}

// Exchanging the axes: the field of Beta at (x, y, z) is that of 1/Beta at
// (y, x, z)/Beta with x and y swapped, in units of the other semi-axis.
TEST(StressField, ExchangingTheAxesSwapsTheNormalLoadStresses) {
    EngineHost host;
    const struct {
        double Beta, x, y, z;
    } cases[] = {{0.5, 0.3, 0.2, 0},    {0.5, 1.2, 0.3, 0},    {0.5, 0.3, 0.2, 0.4},
                 {0.4, -0.8, 0.6, 1.1}, {2.5, 0.3, -1.4, 0.7}, {0.2, 0.1, 0.1, 0.05}};
    for (const auto& c : cases) {
        StressComponents a, b;
        ASSERT_TRUE(STRESS(0.3, c.Beta, c.x, c.y, c.z, a, host));
        ASSERT_TRUE(STRESS(0.3, 1 / c.Beta, c.y / c.Beta, c.x / c.Beta, c.z / c.Beta, b, host));
        SCOPED_TRACE(testing::Message() << "Beta=" << c.Beta << " (" << c.x << ", " << c.y << ", " << c.z << ")");
        EXPECT_NEAR(a.SXn, b.SYn, 1e-9);
        EXPECT_NEAR(a.SYn, b.SXn, 1e-9);
        EXPECT_NEAR(a.SZn, b.SZn, 1e-9);
        EXPECT_NEAR(a.TXYn, b.TXYn, 1e-9);
        EXPECT_NEAR(a.TXZn, b.TYZn, 1e-9);
        EXPECT_NEAR(a.TYZn, b.TXZn, 1e-9);
    }
}

TEST(StressField, RejectsZeroBetaOrPoissonWithoutTouchingTheOutputs) {
    EngineHost host;
    StressComponents s;
    s.SXn = 42;
    EXPECT_FALSE(STRESS(0.0, 0.5, 0.1, 0.1, 0.1, s, host));
    EXPECT_FALSE(STRESS(0.3, 0.0, 0.1, 0.1, 0.1, s, host));
    EXPECT_EQ(s.SXn, 42);
    HERTZA(0.3, 0, 0, -0.1, s, host);
    HERTZA(0.6, 0, 0, 0.1, s, host);
    EXPECT_EQ(s.SXn, 42);
}

// The ellipsoidal coordinate: lambda solves x^2/(1 + l) + y^2/(b2 + l) + z^2/l = 1,
// in the plane y = 0 and off it (three-real-root branch).
TEST(StressField, SrootSolvesTheEllipsoidalCoordinate) {
    EngineHost host;
    const struct {
        double x, y, z, b2;
    } cases[] = {{0.3, 0, 0.5, 0.25}, {1.5, 0, 0.01, 4}, {0.4, 0.3, 0.2, 0.25}, {2.0, 1.5, 0.7, 4}, {0, 0.2, 3, 0.04}};
    for (const auto& c : cases) {
        const double s = SROOT(c.x * c.x, c.y * c.y, c.z * c.z, c.b2, host);
        const double l = s * s;
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << ", " << c.z << ", b2=" << c.b2);
        ASSERT_GT(l, 0);
        EXPECT_NEAR(c.x * c.x / (1 + l) + c.y * c.y / (c.b2 + l) + c.z * c.z / l, 1.0, 1e-9);
    }
}

// Any point, axis ratio and Poisson's ratio gives finite numbers: the edge of the
// contact, the surface/subsurface switch at z = 0.001, the circle tolerance and
// very slender ellipses included. (Where rounding defeats the formulas, the
// error is trapped and logged, and the outputs stay finite.)
TEST(StressField, EveryPointGivesFiniteStresses) {
    std::mt19937_64 rng(20261213);
    std::uniform_real_distribution<double> unit(0, 1);
    const double special[] = {0, 1e-12, 1e-6, 0.000999, 0.001, 0.5, 1 - 1e-12, 1, 1 + 1e-12, 2, 1e3};
    auto pick = [&] { return special[rng() % 11] * (rng() % 2 ? 1 : -1); };
    MemoryErrorLog log;
    EngineHost host;
    host.errorLog = &log;
    for (int n = 0; n < 20000; ++n) {
        const double nu = n % 7 == 0 ? 0.5 : 0.001 + 0.499 * unit(rng);
        double Beta = n % 5 == 0 ? 1.0 : std::exp(std::log(1e-3) + unit(rng) * std::log(1e6));
        if (n % 11 == 0)
            Beta = 1 + (unit(rng) - 0.5) * 4e-5;
        double x, y, z;
        if (n % 3 == 0) {
            x = pick();
            y = pick() * Beta;
            z = std::fabs(pick());
        } else {
            x = (unit(rng) - 0.5) * 6;
            y = (unit(rng) - 0.5) * 6 * Beta;
            z = unit(rng) < 0.3 ? 0 : 3 * unit(rng);
        }
        StressComponents s;
        ASSERT_TRUE(STRESS(nu, Beta, x, y, z, s, host));
        for (double v : asArray(s))
            ASSERT_TRUE(std::isfinite(v))
                << "nu=" << nu << " Beta=" << Beta << " (" << x << ", " << y << ", " << z << ")";
    }
}

// The traction's stresses in the plane y = 0 split by Poisson's ratio must be STRESS's tangential
// outputs at any nu: on the surface inside and outside the contact, below it, on the axis, for
// the circle and for ellipses with the traction along either axis.
TEST(StressField, TractionBasisIsTheTangentialFieldAtEveryPoissonRatio) {
    EngineHost host;
    const double points[][2] = {{0, 0},     {0.3, 0},   {-0.99, 0},  {1, 0},      {1.4, 0},
                                {-3, 0},    {0, 0.5},   {0.2, 0.01}, {-0.7, 0.3}, {1.1, 0.05},
                                {2.5, 1.2}, {-0.01, 2}, {0.5, 1e-4}, {1e-11, 0.4}};
    for (double Beta : {1.0, 1.000001, 0.3, 0.999, 1.6, 5.0}) {
        for (const auto& p : points) {
            SCOPED_TRACE(testing::Message() << "Beta " << Beta << " x " << p[0] << " z " << p[1]);
            const TractionBasis t = tractionBasisOnSection(Beta, p[0], p[1]);
            for (double nu : {0.1, 0.3, 0.5}) {
                StressComponents s;
                ASSERT_TRUE(STRESS(nu, Beta, p[0], 0, p[1], s, host));
                const double scale = 1e-12 * (1 + std::fabs(s.SXt) + std::fabs(s.SYt) + std::fabs(s.TXZt));
                EXPECT_NEAR(t.sx0 + nu * t.sx1, s.SXt, scale) << "nu " << nu;
                EXPECT_NEAR(t.sy0 + nu * t.sy1, s.SYt, scale) << "nu " << nu;
                EXPECT_NEAR(t.sz, s.SZt, scale) << "nu " << nu;
                EXPECT_NEAR(t.txz, s.TXZt, scale) << "nu " << nu;
            }
        }
    }
}

namespace {

// The field of one point force with the contact's total force at its centre (Boussinesq 1885 for
// the pressure, Cerruti 1882 for the traction in +x), in STRESS's units: semi-axes 1 and Beta, so
// the pressure's force is 2 pi Beta / 3 p0 and the traction's the same in mu p0. Long double, in
// cylindrical form, so that no point of the table overflows.
std::array<double, 12> pointForceReference(double nu, double Beta, double x, double y, double z) {
    using Real = long double;
    const Real P = 2 * 3.141592653589793238L * Beta / 3, k = P / (2 * 3.141592653589793238L);
    const Real X = x, Y = y, Z = z, B = 1 - 2 * static_cast<Real>(nu);
    const Real rho2 = X * X + Y * Y, R = std::sqrt(rho2 + Z * Z), R3 = R * R * R, R5 = R3 * R * R, Rz = R + Z;
    // Radial and hoop stresses of Boussinesq's solution; on the axis both are k B / (2 z^2).
    const Real c2 = rho2 > 0 ? X * X / rho2 : 0.5L, s2 = rho2 > 0 ? Y * Y / rho2 : 0.5L;
    const Real cs = rho2 > 0 ? X * Y / rho2 : 0.0L;
    const Real sr = k * (B / (R * Rz) - 3 * Z * rho2 / R5), st = k * B * (-1 / (R * Rz) + Z / R3);
    std::array<double, 12> o{};
    o[0] = static_cast<double>(sr * c2 + st * s2);
    o[1] = static_cast<double>(sr * s2 + st * c2);
    o[2] = static_cast<double>(-3 * k * Z * Z * Z / R5);
    o[3] = static_cast<double>((sr - st) * cs);
    o[4] = static_cast<double>(-3 * k * Y * Z * Z / R5);
    o[5] = static_cast<double>(-3 * k * X * Z * Z / R5);
    const Real Rz2 = Rz * Rz, Rz3 = Rz2 * Rz;
    o[6] = static_cast<double>(k * (-3 * X * X * X / R5 + B * (X / R3 - 3 * X / (R * Rz2) + X * X * X / (R3 * Rz2) +
                                                               2 * X * X * X / (R * R * Rz3))));
    o[7] = static_cast<double>(k * (-3 * X * Y * Y / R5 + B * (X / R3 - X / (R * Rz2) + X * Y * Y / (R3 * Rz2) +
                                                               2 * X * Y * Y / (R * R * Rz3))));
    o[8] = static_cast<double>(-3 * k * X * Z * Z / R5);
    o[9] = static_cast<double>(
        k * (-3 * X * X * Y / R5 + B * (-Y / (R * Rz2) + X * X * Y / (R3 * Rz2) + 2 * X * X * Y / (R * R * Rz3))));
    o[10] = static_cast<double>(-3 * k * X * Y * Z / R5);
    o[11] = static_cast<double>(-3 * k * X * X * Z / R5);
    return o;
}

} // namespace

// Far from the contact the field is that of a point force with the contact's total force, up to a
// relative (contact size / distance)^2: it decays to 0 with the right magnitude, never NaN, also
// where the coordinates' squares overflow (the closed form lost all its digits from about a
// million semi-axes on and gave NaN from 1e154). Ellipses with either axis along x, the ball in
// its race (Beta 0.11) and the circle.
TEST(StressField, FarFromTheContactTheFieldIsThatOfItsTotalForce) {
    MemoryErrorLog log;
    EngineHost host;
    host.errorLog = &log;
    struct Point {
        double x, y, z;
    };
    const Point points[] = {{7e6, 0, 0.7},    {0, 7e6, 0.7},     {7e10, 0, 0.7},  {0, 7e10, 0.7},  {7e18, 0, 0.7},
                            {5e33, 5e33, 1},  {1e3, -2e3, 0},    {300, 400, 500}, {0, 0, 1e54},    {3e53, 0, 1e54},
                            {-2e4, 1e4, 3e4}, {0, 1e300, 1e300}, {1e307, 0, 0.5}, {-4e5, 4e5, 4e5}};
    for (double Beta : {0.11, 1.0, 9.0, 0.02}) {
        for (double nu : {0.3, 0.45}) {
            for (const Point& p : points) {
                SCOPED_TRACE(testing::Message()
                             << "Beta " << Beta << " nu " << nu << " at (" << p.x << ", " << p.y << ", " << p.z << ")");
                StressComponents s;
                ASSERT_TRUE(STRESS(nu, Beta, p.x, p.y, p.z, s, host));
                const std::array<double, 12> got = asArray(s), ref = pointForceReference(nu, Beta, p.x, p.y, p.z);
                const double size = std::max(1.0, Beta) / std::hypot(p.x, p.y, p.z);
                // The field's magnitude: the traction's vanishes below the centre, the pressure's does not.
                double scale = 0;
                for (double v : ref)
                    scale = std::max(scale, std::fabs(v));
                for (std::size_t k = 0; k < 12; ++k) {
                    ASSERT_TRUE(std::isfinite(got[k])) << kNames[k];
                    EXPECT_NEAR(got[k], ref[k], (2 * size * size + 1e-13) * scale) << kNames[k];
                }
                StressComponents deep;
                ASSERT_TRUE(stressAtDepth(nu, Beta, p.x, p.y, p.z, deep, host));
                EXPECT_EQ(asArray(deep), got);
            }
        }
    }
    EXPECT_TRUE(log.entries.empty());
}

// Where the far field takes over from the closed form, the two agree: no step in the field.
TEST(StressField, FarFieldJoinsTheClosedForm) {
    EngineHost host;
    std::mt19937_64 rng(11);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (double Beta : {0.05, 0.3, 1.0, 1.7, 30.0}) {
        for (int n = 0; n < 200; ++n) {
            double d[3] = {unit(rng), unit(rng), std::fabs(unit(rng))};
            if (n % 4 == 0)
                d[2] = 0; // the surface
            const double norm = std::hypot(d[0], d[1], d[2]);
            // Just inside and just outside 150 semi-axes.
            std::array<double, 12> inside{}, outside{};
            for (int side = 0; side < 2; ++side) {
                const double r = 150 * std::max(1.0, Beta) * (side ? 1 + 1e-9 : 1 - 1e-9) / norm;
                StressComponents s;
                ASSERT_TRUE(STRESS(0.3, Beta, d[0] * r, d[1] * r, d[2] * r, s, host));
                (side ? outside : inside) = asArray(s);
            }
            double scaleN = 0, scaleT = 0;
            for (std::size_t k = 0; k < 6; ++k) {
                scaleN = std::max(scaleN, std::fabs(outside[k]));
                scaleT = std::max(scaleT, std::fabs(outside[6 + k]));
            }
            for (std::size_t k = 0; k < 12; ++k)
                EXPECT_NEAR(inside[k], outside[k], 1e-6 * (k < 6 ? scaleN : scaleT))
                    << kNames[k] << " Beta " << Beta << " direction " << d[0] << ", " << d[1] << ", " << d[2];
        }
    }
}
