// Carlson's symmetric elliptic integrals by duplication, step-halving Simpson quadrature
// of the elliptic and quarter-period integrals, and the false-position root search.
#include "engine/numerical.h"

#include "engine/engineerror.h"
#include "engine/enginehost.h"
#include "engine/functions.h"
#include "engine/textformat.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <mutex>
#include <vector>

namespace calvoro {

namespace {

// Duplication steps of the Carlson integrals.
constexpr int kCarlsonMaxSteps = 51;

// Halvings of the Simpson quadrature: about 1e6 integrand values at the limit, far beyond
// what the engines need (the quarter-period integrals at b/a = 1e-3 converge after about 14
// halvings, at 1e-4 after about 18). Below b/a of about 1e-5 the limit is reached; it bounds
// the run time of absurdly slender ellipses (crossed cylinders at a tiny angle).
constexpr int kMaxHalvings = 20;

double maxAbs3(double a, double b, double c) {
    const double fa = std::fabs(a), fb = std::fabs(b), fc = std::fabs(c);
    const double m = fb > fa ? fb : fa;
    return fc > m ? fc : m;
}

// The checked operations inline for the duplication loops, which run for every approach of
// the energy integration: the ordinary case is computed here, anything else goes to the
// checked helper, which throws as it always does.
inline double qdiv(double a, double b) {
    const double r = a / b;
    return (b != 0.0 && std::isfinite(r)) ? r : cdiv(a, b);
}
inline double qsqrt(double x) {
    return x >= 0.0 && std::isfinite(x) ? std::sqrt(x) : csqrt(x);
}
inline double qmul(double a, double b) {
    const double r = a * b;
    return std::isfinite(r) ? r : cmul(a, b);
}
inline double qadd(double a, double b) {
    const double r = a + b;
    return std::isfinite(r) ? r : cadd(a, b);
}

// Relative deviations of x, y, z from their mean a (a != 0); returns the largest magnitude.
inline double carlsonDeviations(double a, double x, double y, double z, double& dx, double& dy, double& dz) {
    dx = qdiv(a - x, a);
    dy = qdiv(a - y, a);
    dz = qdiv(a - z, a);
    return maxAbs3(dx, dy, dz);
}

// lambda = sqrt(x) sqrt(y) + sqrt(x) sqrt(z) + sqrt(y) sqrt(z) of a duplication step; sz
// receives sqrt(z).
inline double carlsonLambda(double x, double y, double z, double& sz) {
    const double sx = qsqrt(x), sy = qsqrt(y);
    sz = qsqrt(z);
    return qadd(qmul(sx, sy + sz), qmul(sy, sz));
}

// Squares of sine and cosine at the interior points of every halving of [0, pi/2]. The
// points do not depend on the integrand, and the axis-ratio search runs hundreds of
// quadratures over them, so each level is computed once, when first needed (thread-safe).
// Level n (h = (pi/2) / 2^n) holds the 2^(n-1) odd multiples of h, computed exactly as the
// quadrature computes its points. These are constants, not results: two engines share them.
class QuarterPeriodGrid {
public:
    static constexpr int kLevels = kMaxHalvings;
    static const QuarterPeriodGrid& instance() {
        static const QuarterPeriodGrid grid;
        return grid;
    }
    struct Level {
        std::vector<double> sin2, cos2;
    };
    const Level& level(int n) const {
        std::call_once(m_once[n], [this, n] {
            Level& l = m_levels[n];
            const std::size_t count = std::size_t{1} << (n - 1);
            double h = kHalfPi;
            for (int i = 0; i < n; ++i)
                h /= 2.0;
            l.sin2.resize(count);
            l.cos2.resize(count);
            for (std::size_t j = 0; j < count; ++j) {
                const double x = static_cast<double>(2 * j + 1) * h;
                const double sn = std::sin(x), cs = std::cos(x);
                l.sin2[j] = sn * sn;
                l.cos2[j] = cs * cs;
            }
        });
        return m_levels[n];
    }

private:
    QuarterPeriodGrid() = default;
    mutable std::array<std::once_flag, kLevels + 1> m_once;
    mutable std::array<Level, kLevels + 1> m_levels;
};

// Step-halving Simpson rule over [0, upper]. Two successive estimates can agree by chance
// while both are still off by a percent or more, so a result is accepted only when the
// relative-change test passes on two successive halvings. An integrand failure ends the
// quadrature with 0. Run-time errors propagate to the caller.
// The integrand g offers g.full(x, failed), the checked function, and
// g.interior(x, sin^2 x, cos^2 x, failed) for points strictly inside the interval.
template <typename Integrand> double simpsonHalving(float tolerance, double upper, const Integrand& g) {
    bool failed = false;
    double oldValue = g.full(upper / 2.0, failed);
    double h = upper;
    failed = false;
    double sum0 = g.full(0.0, failed);
    if (failed)
        return 0.0;
    sum0 = cadd(sum0, g.full(upper, failed));
    if (failed)
        return 0.0;
    const QuarterPeriodGrid* grid = upper == kHalfPi ? &QuarterPeriodGrid::instance() : nullptr;
    bool passedOnce = false;
    long long points = 1; // new points of this halving
    for (int halving = 1;; ++halving, points *= 2) {
        h /= 2.0;
        double odd = 0.0;
        // The new points are the odd multiples of h; on [0, pi/2] their squared sines and
        // cosines come from the shared table. An index loop keeps them exact multiples of h,
        // and its count ends it also when a tiny upper limit lets h underflow to 0.
        const QuarterPeriodGrid::Level* level =
            grid && halving <= QuarterPeriodGrid::kLevels ? &grid->level(halving) : nullptr;
        for (long long j = 0; j < points; ++j) {
            const double x = static_cast<double>(2 * j + 1) * h;
            if (!(x < upper))
                break;
            double s2, c2;
            if (level) {
                s2 = level->sin2[static_cast<std::size_t>(j)];
                c2 = level->cos2[static_cast<std::size_t>(j)];
            } else {
                const double sn = std::sin(x), cs = std::cos(x);
                s2 = sn * sn;
                c2 = cs * cs;
            }
            const double v = g.interior(x, s2, c2, failed);
            if (failed)
                return 0.0;
            odd += 2.0 * v;
        }
        checked(odd);
        const double newValue = cmul(cadd(sum0, 2.0 * odd), h) / 3.0;
        sum0 = cadd(sum0, odd);
        const float change = static_cast<float>(cdiv(cdiv(std::fabs(oldValue - newValue), 15.0), newValue));
        if (change > tolerance) {
            passedOnce = false;
        } else {
            if (passedOnce)
                return newValue;
            passedOnce = true;
        }
        if (halving >= kMaxHalvings)
            return newValue;
        oldValue = newValue;
    }
}

// The integrands at interior points, evaluated inline with the same operations as the
// checked integrands of FunctionsBas; anything unusual (T not positive, a value that is
// not finite) goes through the checked integrand, which reports it as it always does.
struct FirstKindIntegrand {
    double k, k2;
    const EngineHost* host;
    double full(double x, bool& failed) const { return FuncIntegralFirstK(x, k, failed, host); }
    double interior(double x, double s2, double, bool& failed) const {
        if (k > 0.0) {
            const double t = 1.0 - k2 * s2;
            if (t > 0.0) {
                const double v = 1.0 / std::sqrt(t);
                if (std::isfinite(v) && std::isfinite(k2)) {
                    failed = false;
                    return v;
                }
            }
        }
        return full(x, failed);
    }
};

struct SecondKindIntegrand {
    double k, k2;
    const EngineHost* host;
    double full(double x, bool& failed) const { return FuncIntegralSecondK(x, k, failed, host); }
    double interior(double x, double s2, double, bool& failed) const {
        if (k > 0.0) {
            const double t = 1.0 - k2 * s2;
            if (t > 0.0 && std::isfinite(k2)) {
                failed = false;
                return std::sqrt(t);
            }
        }
        return full(x, failed);
    }
};

// cos^2 / T^(3/2) with T = 1 - c1 sin^2: c1 = 1 - k^2 for Ik, 1 - 1/k^2 for Jk.
struct QuarterIntegrand {
    double k, c1;
    bool jk;
    const EngineHost* host;
    double full(double x, bool& failed) const { return jk ? Jfunc(x, k, failed, host) : Ifunc(x, k, failed, host); }
    double interior(double x, double s2, double c2, bool& failed) const {
        if ((!jk || k != 0.0) && std::isfinite(c1)) {
            const double t = 1.0 - c1 * s2;
            if (t > 0.0) {
                const double v = c2 / std::sqrt(t * t * t);
                if (std::isfinite(v)) {
                    failed = false;
                    return v;
                }
            }
        }
        return full(x, failed);
    }
};

} // namespace

bool CarlsonF(double x, double y, double z, double& value, const EngineHost* host) {
    int i = 0;
    int iPos = 10;
    try {
        double a = 0, dx = 0, dy = 0, dz = 0;
        for (;;) {
            iPos = 20;
            a = qadd(qadd(x, y), z) / 3.0;
            if (a == 0.0)
                return false;
            iPos = 30;
            if (carlsonDeviations(a, x, y, z, dx, dy, dz) <= 2e-6)
                break;
            iPos = 40;
            double sz = 0;
            const double lambda = carlsonLambda(x, y, z, sz);
            x = (x + lambda) / 4.0;
            y = (y + lambda) / 4.0;
            z = (z + lambda) / 4.0;
            ++i;
            if (i >= kCarlsonMaxSteps)
                break;
        }
        iPos = 50;
        const double e2 = dx * dy - dz * dz;
        const double e3 = dx * dy * dz;
        iPos = 60;
        value = qdiv(1.0 + (0.041666666666666664 * e2 - 0.1 - 0.06818181818181818 * e3) * e2 + 0.07142857142857142 * e3,
                     qsqrt(a));
        iPos = 70;
        return true;
    } catch (const EngineError& e) {
        if (host)
            host->logError("NumericalBas.CarlsonF", e.what(), {"i=" + vbStr(i), "iPos=" + vbStr(iPos)});
        return false;
    }
}

bool CarlsonRD3(double x, double y, double z, double& value, const EngineHost* host) {
    int iPos = 10;
    try {
        if (z == 0.0)
            return false;
        double s = 0.0, f = 1.0;
        double a = 0, dx = 0, dy = 0, dz = 0;
        for (int i = 0;;) {
            iPos = 20;
            a = qadd(qadd(x, y), 3.0 * z) / 5.0;
            if (a == 0.0)
                return false;
            iPos = 30;
            if (carlsonDeviations(a, x, y, z, dx, dy, dz) <= 1e-5)
                break;
            iPos = 40;
            double sz = 0;
            const double lambda = carlsonLambda(x, y, z, sz);
            const double den = qmul(sz, z + lambda);
            if (den == 0.0)
                return false;
            iPos = 50;
            s = qadd(s, f / den);
            f /= 4.0;
            x = (x + lambda) / 4.0;
            y = (y + lambda) / 4.0;
            z = (z + lambda) / 4.0;
            ++i;
            if (i >= kCarlsonMaxSteps)
                break;
        }
        iPos = 60;
        const double ea = dx * dy, eb = dz * dz;
        const double ec = ea - eb, ed = ea - 6.0 * eb, ee = ed + 2.0 * ec;
        iPos = 70;
        const double t =
            1.0 + ed * (-0.21428571428571427 + 0.10227272727272728 * ed - 1.5 * 0.11538461538461539 * dz * ee) +
            dz * (0.16666666666666666 * ee + dz * (-0.4090909090909091 * ec + dz * 0.11538461538461539 * ea));
        iPos = 80;
        value = qadd(s, qdiv(f * t, qmul(3.0 * a, qsqrt(a))));
        iPos = 90;
        return true;
    } catch (const EngineError& e) {
        if (host)
            host->logError("NumericalBas.CarlsonRD3", e.what(), {"iPos=" + vbStr(iPos)});
        return false;
    }
}

double ElliptIntegralFirstK(float tolerance, double phi, double k, const EngineHost* host) {
    try {
        return simpsonHalving(tolerance, phi, FirstKindIntegrand{k, k * k, host});
    } catch (const EngineError& e) {
        if (host)
            host->logError("NumericalBas.ElliptIntegralFirstK", e.what(), {"dblk= " + vbStr(k)});
        return 0.0;
    }
}

double ElliptIntegralSecondK(float tolerance, double phi, double k, const EngineHost* host) {
    return simpsonHalving(tolerance, phi, SecondKindIntegrand{k, k * k, host});
}

double IntegralIk(float tolerance, double k, const EngineHost* host) {
    return simpsonHalving(tolerance, kHalfPi, QuarterIntegrand{k, 1.0 - k * k, false, host});
}

double IntegralJk(float tolerance, double k, const EngineHost* host) {
    const double c1 = k != 0.0 ? 1.0 - 1.0 / (k * k) : 0.0;
    return simpsonHalving(tolerance, kHalfPi, QuarterIntegrand{k, c1, true, host});
}

double RegulaFalsi(double x0, double x1, double r0, double r1, int maxCount, double tolerance, const RootFunction& r,
                   const std::function<bool(double x, double r)>& accepted) {
    if (x0 > x1) {
        std::swap(x0, x1);
        std::swap(r0, r1);
    }
    int count = 0;
    double x = 0.0;
    for (;;) {
        ++count;
        if (count >= maxCount)
            break;
        x = cdiv(csub(x0 * r1, x1 * r0), csub(r1, r0));
        if (cdiv(std::fabs(x1 - x), x) < tolerance)
            break;
        const double rx = r(x, tolerance);
        if (r0 * rx > 0.0) {
            x0 = x;
            r0 = rx;
            r1 /= 2.0;
        } else if (r1 * rx > 0.0) {
            x1 = x;
            r1 = rx;
            r0 /= 2.0;
        } else {
            break;
        }
        if (accepted ? accepted(x, rx) : std::fabs(rx) <= tolerance)
            break;
    }
    return x;
}

} // namespace calvoro
