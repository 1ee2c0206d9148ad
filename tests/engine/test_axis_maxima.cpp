// The subsurface maxima of shear and von Mises stress without traction must be the largest
// values over all depths, for every Poisson's ratio and axis ratio, in both bodies. The
// reference comes from outside the engine: the axis stresses of the Hertz pressure as one
// integral over the contact boundary of Boussinesq's point-load solution (its radial part in
// closed form), checked against the shared reference table, then searched for their maxima.
#include "engine/calculation.h"
#include "engine/enginehost.h"
#include "engine/linecontact.h"
#include "engine/pointstress.h"
#include "engine/textformat.h"

#include "engine_test_helpers.h"
#include "tests/reference_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace calvoro;
using namespace calvoro::test;

namespace {

// Normal stresses on the axis below the centre, divided by p0 (compression negative).
struct Axis {
    double sx, sy, sz;
};

// Adaptive Gauss-Kronrod (7/15) quadrature of a three-component integrand.
using Integrand = std::function<std::array<double, 3>(double)>;

std::array<double, 3> gaussKronrod(const Integrand& f, double lo, double hi, double tol, int depth) {
    static const double xk[8] = {0.991455371120812639, 0.949107912342758525, 0.864864423359769073, 0.741531185599394440,
                                 0.586087235467691130, 0.405845151377397167, 0.207784955007898468, 0.0};
    static const double wk[8] = {0.022935322010529225, 0.063092092629978553, 0.104790010322250184,
                                 0.140653259715525919, 0.169004726639267903, 0.190350578064785410,
                                 0.204432940075298892, 0.209482141084727828};
    static const double wg[4] = {0.129484966168869693, 0.279705391489276668, 0.381830050505118945,
                                 0.417959183673469388};
    const double c = (lo + hi) / 2, h = (hi - lo) / 2;
    const std::array<double, 3> fc = f(c);
    std::array<double, 3> kron{}, gauss{};
    for (int k = 0; k < 3; ++k) {
        kron[k] = wk[7] * fc[k];
        gauss[k] = wg[3] * fc[k];
    }
    for (int i = 0; i < 7; ++i) {
        const std::array<double, 3> v1 = f(c + h * xk[i]), v2 = f(c - h * xk[i]);
        for (int k = 0; k < 3; ++k) {
            kron[k] += wk[i] * (v1[k] + v2[k]);
            if (i % 2 == 1)
                gauss[k] += wg[i / 2] * (v1[k] + v2[k]);
        }
    }
    double err = 0;
    for (int k = 0; k < 3; ++k) {
        kron[k] *= h;
        gauss[k] *= h;
        err = std::max(err, std::fabs(kron[k] - gauss[k]));
    }
    if (err <= tol || depth > 40)
        return kron;
    const std::array<double, 3> left = gaussKronrod(f, lo, c, tol / 2, depth + 1);
    const std::array<double, 3> right = gaussKronrod(f, c, hi, tol / 2, depth + 1);
    return {left[0] + right[0], left[1] + right[1], left[2] + right[2]};
}

// Axis stresses at depth z of an elliptical Hertz contact with semi-axis ax along x and ay
// along y. A unit point load at distance s gives Boussinesq's radial, hoop and normal stresses;
// their integrals over the pressure along a ray to the boundary at distance R are, with
// c = sqrt(R^2 + z^2) and t = (z / R) atan(R / z),
//   radial-hoop part  A = ln(c / z) - 1 + t   (its ln z cancels over a full turn),
//   hoop part         B = 1 - t,
//   radial part       C = 3 - 3 t - R^2 / c^2,
//   normal part       R^2 / c^2.
// The ray angle phi is written through the boundary's parameter psi, which smooths the
// integrand of slender ellipses: dphi = ax ay / R^2 dpsi.
Axis axisStresses(double nu, double ax, double ay, double z) {
    const Integrand f = [&](double psi) {
        const double cp = std::cos(psi), sp = std::sin(psi);
        const double r2 = ax * ax * cp * cp + ay * ay * sp * sp;
        const double R = std::sqrt(r2);
        const double cos2 = ax * ax * cp * cp / r2, sin2 = ay * ay * sp * sp / r2;
        const double w = ax * ay / r2;
        const double t = z / R * std::atan2(R, z);
        const double c2 = r2 + z * z;
        const double A = 0.5 * std::log(c2) - 1 + t;
        const double B = 1 - t;
        const double C = 3 - 3 * t - r2 / c2;
        return std::array<double, 3>{((1 - 2 * nu) * (A * (cos2 - sin2) + B * sin2) - C * cos2) * w,
                                     ((1 - 2 * nu) * (-A * (cos2 - sin2) + B * cos2) - C * sin2) * w, -r2 / c2 * w};
    };
    const std::array<double, 3> q = gaussKronrod(f, 0, kTruePi / 2, 1e-12, 0);
    // A quarter of the turn, times 4, over 2 pi.
    return {q[0] * 2 / kTruePi, q[1] * 2 / kTruePi, q[2] * 2 / kTruePi};
}

// Plane strain below a line contact: McEwen's closed form on the axis, zeta = z / b.
Axis lineAxisStresses(double nu, double zeta) {
    const double q = std::sqrt(1 + zeta * zeta);
    const double sx = -((1 + 2 * zeta * zeta) / q - 2 * zeta);
    const double sz = -1 / q;
    return {sx, nu * (sx + sz), sz};
}

double tresca(const Axis& s) {
    return (std::max({s.sx, s.sy, s.sz}) - std::min({s.sx, s.sy, s.sz})) / 2;
}
double vonMises(const Axis& s) {
    return std::sqrt(((s.sx - s.sy) * (s.sx - s.sy) + (s.sy - s.sz) * (s.sy - s.sz) + (s.sz - s.sx) * (s.sz - s.sx)) /
                     2);
}

// The largest value of a function of the depth over 0..3 (in units of b): a scan, then a
// golden-section search around every local maximum. `rival` is the largest of the other local
// maxima, so that a test can tell a unique maximum from two nearly equal ones.
struct Peak {
    double depth = 0, value = 0, rival = 0;
};

Peak globalMaximum(const std::function<double(double)>& g) {
    constexpr int n = 150;
    constexpr double top = 3;
    std::vector<double> v(n + 1);
    for (int i = 0; i <= n; ++i)
        v[i] = g(top * i / n);
    std::vector<std::pair<double, double>> peaks; // value, depth
    for (int i = 0; i <= n; ++i) {
        const bool left = i == 0 || v[i] >= v[i - 1];
        const bool right = i == n || v[i] > v[i + 1];
        if (!(left && right))
            continue;
        double lo = top * std::max(0, i - 1) / n, hi = top * std::min(n, i + 1) / n;
        const double phi = (std::sqrt(5.0) - 1) / 2;
        double x1 = hi - phi * (hi - lo), x2 = lo + phi * (hi - lo);
        double f1 = g(x1), f2 = g(x2);
        for (int k = 0; k < 60 && hi - lo > 1e-9; ++k) {
            if (f1 > f2) {
                hi = x2;
                x2 = x1;
                f2 = f1;
                x1 = hi - phi * (hi - lo);
                f1 = g(x1);
            } else {
                lo = x1;
                x1 = x2;
                f1 = f2;
                x2 = lo + phi * (hi - lo);
                f2 = g(x2);
            }
        }
        // A maximum on the surface stays there.
        const double z = i == 0 && v[0] >= g(lo) ? 0.0 : (lo + hi) / 2;
        peaks.push_back({std::max(g(z), v[i]), g(z) >= v[i] ? z : top * i / n});
    }
    std::sort(peaks.begin(), peaks.end(), std::greater<>());
    Peak p;
    p.value = peaks[0].first;
    p.depth = peaks[0].second;
    p.rival = peaks.size() > 1 ? peaks[1].first : 0;
    return p;
}

// Reference maxima of one body: shear and von Mises, values / p0 and depths / b.
struct BodyMaxima {
    Peak shear, mises;
};

BodyMaxima pointReference(double nu, double r) {
    static std::map<std::pair<double, double>, BodyMaxima> cache;
    const auto key = std::make_pair(nu, r);
    auto it = cache.find(key);
    if (it != cache.end())
        return it->second;
    // a = 1 along x, b = r along y; depths in units of b.
    auto at = [&](double zeta) { return axisStresses(nu, 1.0, r, zeta * r); };
    BodyMaxima m{globalMaximum([&](double zeta) { return tresca(at(zeta)); }),
                 globalMaximum([&](double zeta) { return vonMises(at(zeta)); })};
    return cache[key] = m;
}

BodyMaxima lineReference(double nu) {
    return {globalMaximum([&](double zeta) { return tresca(lineAxisStresses(nu, zeta)); }),
            globalMaximum([&](double zeta) { return vonMises(lineAxisStresses(nu, zeta)); })};
}

// The steel cylinders with the Poisson's ratios nu1 and nu2 through the line engine: p0, b, the
// maxima and depths as the engine keeps them (dblLineResults 0..7) and as its texts give them.
struct LineRun {
    bool ok = false;
    double p0 = 0, b = 0;
    std::array<double, 8> maxima{};
    std::vector<std::string> values, depths;
};

LineRun lineRun(double nu1, double nu2) {
    LineContactEngine engine;
    CalculationInputs in = steelCylinders();
    in.dblNu1 = nu1;
    in.dblNu2 = nu2;
    CalculationResults out;
    LineRun r;
    r.ok = engine.calcLineHertz(in, CalculationOptions{}, out);
    r.p0 = out.dblSigmaMax;
    r.b = out.dblContactWidth;
    for (std::size_t k = 0; k < 8; ++k)
        r.maxima[k] = engine.state().dblLineResults[k];
    r.values = split(out.sStressMaxLine, ';');
    r.depths = split(out.sDepth, ';');
    return r;
}

// Worst deviations over a table, in % of p0 (value) and % of b (depth).
struct Worst {
    double value = 0, depth = 0;
    std::string valueAt, depthAt;
};

// Compares one reported maximum with the reference: value within 1 % of p0, depth within 2 %
// of b unless another local maximum comes within the value tolerance (then either is right).
void compare(const char* what, double value, double depth, const Peak& ref, Worst& worst, const std::string& where) {
    SCOPED_TRACE(what);
    const double dv = std::fabs(value - ref.value) * 100;
    EXPECT_LE(dv, 1.0) << where << ": " << value << " p0 against " << ref.value << " p0 at depth " << ref.depth << " b";
    if (dv > worst.value) {
        worst.value = dv;
        worst.valueAt = where + " " + what;
    }
    if (ref.value - ref.rival > 0.01) {
        const double dd = std::fabs(depth - ref.depth) * 100;
        EXPECT_LE(dd, 2.0) << where << ": depth " << depth << " b against " << ref.depth << " b";
        if (dd > worst.depth) {
            worst.depth = dd;
            worst.depthAt = where + " " + what;
        }
    }
}

void report(const char* name, const Worst& shear, const Worst& mises) {
    std::printf("%s: worst shear %.3f %% p0 (%s), depth %.3f %% b (%s)\n", name, shear.value, shear.valueAt.c_str(),
                shear.depth, shear.depthAt.c_str());
    std::printf("%s: worst von Mises %.3f %% p0 (%s), depth %.3f %% b (%s)\n", name, mises.value, mises.valueAt.c_str(),
                mises.depth, mises.depthAt.c_str());
}

const double kNus[] = {0.05, 0.1, 0.15, 0.18, 0.2, 0.21, 0.22, 0.23, 0.24, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5};
constexpr int kNuCount = sizeof kNus / sizeof kNus[0];

} // namespace

// The reference itself: the axis rows of the shared reference table (nu 0.3, three ellipses).
TEST(AxisReference, MatchesTheSharedReferenceTable) {
    const ReferenceTable table = stressFieldReference();
    ASSERT_TRUE(table.ok()) << table.error();
    int rows = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ReferenceTable::Row r = table[i];
        if (r["x"] != 0 || r["y"] != 0)
            continue;
        SCOPED_TRACE(testing::Message() << "nu " << r["nu"] << ", Beta " << r["Beta"] << ", z " << r["z"]);
        const Axis s = axisStresses(r["nu"], 1.0, r["Beta"], r["z"]);
        EXPECT_NEAR(s.sx, r["SXn"], 1e-9);
        EXPECT_NEAR(s.sy, r["SYn"], 1e-9);
        EXPECT_NEAR(s.sz, r["SZn"], 1e-9);
        ++rows;
    }
    EXPECT_GT(rows, 0);
}

// Point contacts from b/a = 0.01 to the circle; each Poisson's ratio in both bodies, alone and
// beside another one (the sampled depths serve both bodies).
TEST(AxisMaxima, PointContactReportsTheGlobalMaximaOfBothBodies) {
    const double ratios[] = {0.01, 0.02, 0.03, 0.05, 0.07, 0.1, 0.15, 0.2, 0.35, 0.5, 0.7, 0.9, 1.0};
    const double a = 1e-3, p0 = 1e9;
    Worst shear, mises;
    for (double r : ratios) {
        // Each ratio with itself and with one of another part of the table.
        for (int pair = 0; pair < 2 * kNuCount; ++pair) {
            const int i = pair % kNuCount;
            const double nus[2] = {kNus[i], kNus[pair < kNuCount ? i : (i + 4) % kNuCount]};
            const std::string where =
                "b/a " + std::to_string(r) + ", nu " + std::to_string(nus[0]) + " and " + std::to_string(nus[1]);
            SCOPED_TRACE(where);
            const double b = r * a;
            PointContactState s = pointContact(a, b, p0);
            EngineHost host;
            ASSERT_TRUE(calcShearMisesMax(s, nus[0], nus[1], host));
            std::array<double, 4> d{};
            ASSERT_TRUE(calcShearMisesMaxFit(s, nus[0], nus[1], d, host));
            for (int body = 0; body < 2; ++body) {
                const BodyMaxima ref = pointReference(nus[body], r);
                const std::string who = where + " body " + std::to_string(body + 1);
                compare("shear", s.dblPointResults[2 * body] / p0, -d[body] / b, ref.shear, shear, who);
                compare("von Mises", s.dblPointResults[4 + 2 * body] / p0, -d[2 + body] / b, ref.mises, mises, who);
            }
        }
    }
    report("point contact", shear, mises);
}

TEST(AxisMaxima, LineContactReportsTheGlobalMaximaOfBothBodies) {
    Worst shear, mises;
    for (int pair = 0; pair < 2 * kNuCount; ++pair) {
        const int i = pair % kNuCount;
        const double nus[2] = {kNus[i], kNus[pair < kNuCount ? i : (i + 4) % kNuCount]};
        const std::string where = "nu " + std::to_string(nus[0]) + " and " + std::to_string(nus[1]);
        SCOPED_TRACE(where);
        const LineRun run = lineRun(nus[0], nus[1]);
        ASSERT_TRUE(run.ok);
        const double p0 = run.p0, b = run.b;
        const std::vector<std::string>&v = run.values, &d = run.depths;
        ASSERT_EQ(v.size(), 4u);
        ASSERT_EQ(d.size(), 4u);
        for (int body = 0; body < 2; ++body) {
            const BodyMaxima ref = lineReference(nus[body]);
            const std::string who = where + " body " + std::to_string(body + 1);
            compare("shear", vbVal(v[body]) / p0, -vbVal(d[body]) / b, ref.shear, shear, who);
            compare("von Mises", vbVal(v[2 + body]) / p0, -vbVal(d[2 + body]) / b, ref.mises, mises, who);
        }
    }
    report("line contact", shear, mises);
}

// A reported maximum is a value the field takes: never above the largest value on the axis, and
// at that value's depth. Random axis ratios and Poisson's ratios of both bodies, the circle among
// them, against the independent reference above (its values hold to about 1e-11 p0).
TEST(AxisMaxima, NeverAboveTheTrueMaximumAndAtItsDepth) {
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> logRatio(std::log(0.01), 0.0), nuOf(0.05, 0.5);
    const double a = 1e-3, p0 = 1e9;
    struct Sample {
        double r, nu1, nu2;
    };
    // The case of a steel sphere on a bronze flat and 39 random ones; every fourth a circle.
    std::vector<Sample> samples = {{1.0, 0.3756, 0.4575}};
    for (int i = 1; i < 40; ++i)
        samples.push_back({i % 4 == 0 ? 1.0 : std::exp(logRatio(random)), nuOf(random), nuOf(random)});
    for (const Sample& c : samples) {
        const std::string where =
            "b/a " + std::to_string(c.r) + ", nu " + std::to_string(c.nu1) + " and " + std::to_string(c.nu2);
        SCOPED_TRACE(where);
        const double b = c.r * a;
        PointContactState s = pointContact(a, b, p0);
        EngineHost host;
        ASSERT_TRUE(calcShearMisesMax(s, c.nu1, c.nu2, host));
        std::array<double, 4> d{};
        ASSERT_TRUE(calcShearMisesMaxFit(s, c.nu1, c.nu2, d, host));
        for (int body = 0; body < 2; ++body) {
            SCOPED_TRACE(body + 1);
            const BodyMaxima ref = pointReference(body == 0 ? c.nu1 : c.nu2, c.r);
            const double shear = s.dblPointResults[2 * body] / p0, mises = s.dblPointResults[4 + 2 * body] / p0;
            EXPECT_LE(shear, ref.shear.value + 1e-10);
            EXPECT_LE(mises, ref.mises.value + 1e-10);
            EXPECT_NEAR(shear, ref.shear.value, 1e-9);
            EXPECT_NEAR(mises, ref.mises.value, 1e-9);
            // The depth is that of the maximum unless another one comes within the tolerance.
            if (ref.shear.value - ref.shear.rival > 1e-6) {
                EXPECT_NEAR(-d[body] / b, ref.shear.depth, 1e-5);
            }
            if (ref.mises.value - ref.mises.rival > 1e-6) {
                EXPECT_NEAR(-d[2 + body] / b, ref.mises.depth, 1e-5);
            }
            // On a circle's axis sigma_x = sigma_y: von Mises is |sigma_z - sigma_x|, the Tresca stress.
            if (c.r == 1.0) {
                EXPECT_NEAR(2 * shear / mises, 1, 1e-12);
                EXPECT_NEAR(d[body] / d[2 + body], 1, 1e-6);
            }
        }
    }
}

// The same for line contacts, whose axis field is McEwen's closed form.
TEST(AxisMaxima, LineContactNeverAboveTheTrueMaximum) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> nuOf(0.05, 0.5);
    for (int i = 0; i < 30; ++i) {
        const double nus[2] = {nuOf(random), nuOf(random)};
        SCOPED_TRACE(testing::Message() << "nu " << nus[0] << " and " << nus[1]);
        const LineRun run = lineRun(nus[0], nus[1]);
        ASSERT_TRUE(run.ok);
        // The engine's numbers, not the texts made from them.
        const auto& lr = run.maxima;
        const double p0 = run.p0, b = run.b;
        for (int body = 0; body < 2; ++body) {
            SCOPED_TRACE(body + 1);
            const BodyMaxima ref = lineReference(nus[body]);
            EXPECT_LE(lr[body] / p0, ref.shear.value + 1e-12);
            EXPECT_LE(lr[2 + body] / p0, ref.mises.value + 1e-12);
            EXPECT_NEAR(lr[body] / p0, ref.shear.value, 1e-10);
            EXPECT_NEAR(lr[2 + body] / p0, ref.mises.value, 1e-10);
            if (ref.shear.value - ref.shear.rival > 1e-6) {
                EXPECT_NEAR(-lr[4 + body] / b, ref.shear.depth, 1e-5);
            }
            if (ref.mises.value - ref.mises.rival > 1e-6) {
                EXPECT_NEAR(-lr[6 + body] / b, ref.mises.depth, 1e-5);
            }
        }
    }
}
