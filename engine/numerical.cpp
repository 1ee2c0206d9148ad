// Carlson's symmetric elliptic integrals by duplication, step-halving Simpson quadrature
// of the elliptic and quarter-period integrals, and the false-position root search.
#include "engine/numerical.h"

#include "engine/constants.h"
#include "engine/engineerror.h"
#include "engine/enginehost.h"
#include "engine/functions.h"
#include "engine/simpson.h"
#include "engine/textformat.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace calvoro {

namespace {

// Duplication steps of the Carlson integrals. Each step divides the relative deviations of
// the arguments from their mean by about four, so the tolerances below are reached in some
// fifteen steps even from arguments that span the whole double range.
constexpr int kCarlsonMaxSteps = 51;
// Largest relative deviation of the arguments from their mean at which the series takes over.
constexpr double kCarlsonRfTolerance = 2e-6;
constexpr double kCarlsonRdTolerance = 1e-5;
// Steps of the arithmetic-geometric mean: it doubles its digits each step, so some six suffice
// from arguments twelve decades apart.
constexpr int kAgmMaxSteps = 40;

// Coefficients of the series that finish the duplication, in the deviations Dx, Dy, Dz from
// the mean (E2, E3 and EA .. EE are their symmetric combinations). The terms left out are of
// degree six in the deviations, so at the tolerances above the truncation error lies below
// 1e-30 for RF and 1e-29 for RD, far below double precision.
// RF: 1 + E2 (E2/24 - 1/10 - 3/44 E3) + E3/14.
constexpr double kRfE2Squared = 1.0 / 24;
constexpr double kRfE2 = 1.0 / 10;
constexpr double kRfE2E3 = 3.0 / 44;
constexpr double kRfE3 = 1.0 / 14;
// RD: 1 + ED (-3/14 + 9/88 ED - 9/52 Dz EE) + Dz (EE/6 + Dz (-9/22 EC + Dz 3/26 EA)).
constexpr double kRdED = 3.0 / 14;
constexpr double kRdEDSquared = 9.0 / 88;
constexpr double kRdDzEE2 = 9.0 / 52;
constexpr double kRdEE = 1.0 / 6;
constexpr double kRdEC = 9.0 / 22;
constexpr double kRdEA = 3.0 / 26;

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

// A number of a domain-error message, as short as it reads back exactly ("-0.5", "1e-300", "nan").
std::string argumentText(double v) {
    char buf[32];
    *std::to_chars(buf, buf + sizeof buf - 1, v).ptr = '\0';
    return buf;
}

// Each argument must be >= 0 (NaN is not); `rule` names the bound in the message.
void requireNotNegative(const char* name, double v, const char* rule = ">= 0") {
    if (!(v >= 0.0))
        throw EngineError::domainError(std::string("Argument ") + name + " must be " + rule + ", but got " +
                                       argumentText(v));
}

// Relative deviations of x, y, z from their mean a (a != 0); returns the largest magnitude.
inline double carlsonDeviations(double a, double x, double y, double z, double& dx, double& dy, double& dz) {
    dx = cdiv(a - x, a);
    dy = cdiv(a - y, a);
    dz = cdiv(a - z, a);
    return maxAbs3(dx, dy, dz);
}

// lambda = sqrt(x) sqrt(y) + sqrt(x) sqrt(z) + sqrt(y) sqrt(z) of a duplication step; sz
// receives sqrt(z).
inline double carlsonLambda(double x, double y, double z, double& sz) {
    const double sx = csqrt(x), sy = csqrt(y);
    sz = csqrt(z);
    return cadd(cmul(sx, sy + sz), cmul(sy, sz));
}

void reportCap(const EngineHost* host, const char* procedure) {
    if (host)
        host->reportLoopCap(std::string("NumericalBas.") + procedure);
}

// Moves x, y, z to (x + lambda)/4, (y + lambda)/4, (z + lambda)/4 and counts the step; true
// when that was the last step allowed, which is reported as a loop stopped on its cap.
bool duplicate(double& x, double& y, double& z, double lambda, int& steps, const EngineHost* host,
               const char* procedure) {
    x = (x + lambda) / 4.0;
    y = (y + lambda) / 4.0;
    z = (z + lambda) / 4.0;
    if (++steps < kCarlsonMaxSteps)
        return false;
    reportCap(host, procedure);
    return true;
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
            double h = kDesignHalfPi;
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

// The elliptic and quarter-period integrals over [0, upper]. Two successive estimates can
// agree by chance while both are still off by a percent or more, so a result is accepted only
// when the relative-change test passes on two successive halvings. The first estimate is
// compared with the integrand's value at the midpoint. An integrand failure at an end point
// ends the quadrature with 0. Run-time errors propagate to the caller.
// The integrand g offers g.full(x, failed), the checked function, and
// g.interior(x, sin^2 x, cos^2 x, failed) for points strictly inside the interval.
template <typename Integrand>
double ellipticQuadrature(float tolerance, double upper, const Integrand& g, const EngineHost* host,
                          const char* procedure) {
    bool failed = false;
    SimpsonRule rule;
    rule.upper = upper;
    rule.firstComparison = g.full(upper / 2.0, failed);
    failed = false;
    double ends = g.full(0.0, failed);
    if (failed)
        return 0.0;
    ends = cadd(ends, g.full(upper, failed));
    if (failed)
        return 0.0;
    rule.endValues = ends;
    rule.tolerance = tolerance;
    rule.singlePrecisionTest = true;
    rule.agreementsNeeded = 2;
    rule.maxHalvings = kMaxHalvings;
    // On [0, pi/2] the squared sines and cosines of the new points come from the shared table.
    const QuarterPeriodGrid* grid = upper == kDesignHalfPi ? &QuarterPeriodGrid::instance() : nullptr;
    const QuarterPeriodGrid::Level* level = nullptr;
    int levelOf = 0;
    const SimpsonResult r = simpsonHalving(rule, [&](int halving, long long j, double x, bool& pointFailed) {
        if (grid && halving != levelOf) {
            levelOf = halving;
            level = halving <= QuarterPeriodGrid::kLevels ? &grid->level(halving) : nullptr;
        }
        double s2, c2;
        if (level) {
            s2 = level->sin2[static_cast<std::size_t>(j)];
            c2 = level->cos2[static_cast<std::size_t>(j)];
        } else {
            const double sn = std::sin(x), cs = std::cos(x);
            s2 = sn * sn;
            c2 = cs * cs;
        }
        return g.interior(x, s2, c2, pointFailed);
    });
    if (r.end == SimpsonEnd::HalvingCap)
        reportCap(host, procedure);
    return r.value;
}

// The integrands at interior points, evaluated inline with the same operations as the
// checked integrands of FunctionsBas; anything unusual (T not positive, a value that is
// not finite) goes through the checked integrand, which reports it as it always does.
// 1/sqrt(T) (first kind) or sqrt(T) (second kind) with T = 1 - k^2 sin^2.
struct LegendreIntegrand {
    double k, k2;
    bool secondKind;
    const EngineHost* host;
    double full(double x, bool& failed) const {
        return secondKind ? FuncIntegralSecondK(x, k, failed, host) : FuncIntegralFirstK(x, k, failed, host);
    }
    double interior(double x, double s2, double, bool& failed) const {
        if (k > 0.0 && std::isfinite(k2)) {
            const double t = 1.0 - k2 * s2;
            if (t > 0.0) {
                const double v = secondKind ? std::sqrt(t) : 1.0 / std::sqrt(t);
                if (std::isfinite(v)) {
                    failed = false;
                    return v;
                }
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
    // Steps as the error log numbers them.
    enum { kArguments = 10, kAgm = 15, kMean = 20, kDeviations = 30, kDuplicate = 40 };
    enum { kSeriesTerms = 50, kSeries = 60, kDone = 70 };
    int marker = kArguments;
    try {
        requireNotNegative("x", x);
        requireNotNegative("y", y);
        requireNotNegative("z", z);
        // All three 0: the average is 0, the designed failure without a value.
        if (x == 0.0 && y == 0.0 && z == 0.0)
            return false;
        // Two zeros make the integral diverge; the duplication would return a rough finite number.
        if ((x == 0.0) + (y == 0.0) + (z == 0.0) > 1)
            throw EngineError::domainError("Only one of x, y and z may be 0, but got x = " + argumentText(x) +
                                           ", y = " + argumentText(y) + ", z = " + argumentText(z));
        // One argument 0: the complete integral, pi / (2 AGM(sqrt y, sqrt z)), whose mean doubles
        // its digits each step where the duplication gains a factor four.
        if (x == 0.0 || y == 0.0 || z == 0.0) {
            const double u = x == 0.0 ? y : x, w = z == 0.0 ? y : z;
            if (std::isfinite(u) && std::isfinite(w)) {
                marker = kAgm;
                double a = std::sqrt(u), b = std::sqrt(w);
                for (int step = 0; std::fabs(a - b) > std::numeric_limits<double>::epsilon() * a; ++step) {
                    if (step >= kAgmMaxSteps) {
                        reportCap(host, "CarlsonF");
                        break;
                    }
                    const double next = (a + b) / 2.0;
                    b = std::sqrt(a * b);
                    a = next;
                }
                value = cdiv(kTruePi, 2.0 * a);
                return true;
            }
        }
        double a = 0, dx = 0, dy = 0, dz = 0;
        for (;;) {
            marker = kMean;
            a = cadd(cadd(x, y), z) / 3.0;
            if (a == 0.0)
                return false;
            marker = kDeviations;
            if (carlsonDeviations(a, x, y, z, dx, dy, dz) <= kCarlsonRfTolerance)
                break;
            marker = kDuplicate;
            double sz = 0;
            if (duplicate(x, y, z, carlsonLambda(x, y, z, sz), i, host, "CarlsonF"))
                break;
        }
        marker = kSeriesTerms;
        const double e2 = dx * dy - dz * dz;
        const double e3 = dx * dy * dz;
        marker = kSeries;
        value = cdiv(1.0 + (kRfE2Squared * e2 - kRfE2 - kRfE2E3 * e3) * e2 + kRfE3 * e3, csqrt(a));
        marker = kDone;
        return true;
    } catch (const EngineError& e) {
        if (host)
            host->logError("NumericalBas.CarlsonF", e.what(), {"i=" + vbStr(i), "iPos=" + vbStr(marker)});
        return false;
    }
}

bool CarlsonRD3(double x, double y, double z, double& value, const EngineHost* host) {
    // Steps as the error log numbers them.
    enum { kArguments = 10, kMean = 20, kDeviations = 30, kLambda = 40, kSum = 50 };
    enum { kSeriesTerms = 60, kSeries = 70, kValue = 80, kDone = 90 };
    int marker = kArguments;
    try {
        requireNotNegative("x", x);
        requireNotNegative("y", y);
        requireNotNegative("z", z, "> 0");
        // z = 0: the designed failure without a value.
        if (z == 0.0)
            return false;
        // x and y both 0 make the integral diverge.
        if (x == 0.0 && y == 0.0)
            throw EngineError::domainError("Only one of x and y may be 0, but got x = " + argumentText(x) +
                                           ", y = " + argumentText(y));
        double s = 0.0, f = 1.0;
        double a = 0, dx = 0, dy = 0, dz = 0;
        int steps = 0;
        for (;;) {
            marker = kMean;
            a = cadd(cadd(x, y), 3.0 * z) / 5.0;
            if (a == 0.0)
                return false;
            marker = kDeviations;
            if (carlsonDeviations(a, x, y, z, dx, dy, dz) <= kCarlsonRdTolerance)
                break;
            marker = kLambda;
            double sz = 0;
            const double lambda = carlsonLambda(x, y, z, sz);
            const double den = cmul(sz, z + lambda);
            if (den == 0.0)
                return false;
            marker = kSum;
            s = cadd(s, f / den);
            f /= 4.0;
            if (duplicate(x, y, z, lambda, steps, host, "CarlsonRD3"))
                break;
        }
        marker = kSeriesTerms;
        const double ea = dx * dy, eb = dz * dz;
        const double ec = ea - eb, ed = ea - 6.0 * eb, ee = ed + 2.0 * ec;
        marker = kSeries;
        const double t = 1.0 + ed * (-kRdED + kRdEDSquared * ed - kRdDzEE2 * dz * ee) +
                         dz * (kRdEE * ee + dz * (-kRdEC * ec + dz * kRdEA * ea));
        marker = kValue;
        value = cadd(s, cdiv(f * t, cmul(3.0 * a, csqrt(a))));
        marker = kDone;
        return true;
    } catch (const EngineError& e) {
        if (host)
            host->logError("NumericalBas.CarlsonRD3", e.what(), {"iPos=" + vbStr(marker)});
        return false;
    }
}

namespace {

// The series that finishes RD / 3 from the deviations of its arguments from their mean a (dz that
// of its third argument), f the factor and s the sum of the duplication steps.
double rd3Finish(double s, double f, double a, double dx, double dy, double dz) {
    const double ea = dx * dy, eb = dz * dz;
    const double ec = ea - eb, ed = ea - 6.0 * eb, ee = ed + 2.0 * ec;
    const double t = 1.0 + ed * (-kRdED + kRdEDSquared * ed - kRdDzEE2 * dz * ee) +
                     dz * (kRdEE * ee + dz * (-kRdEC * ec + dz * kRdEA * ea));
    return s + f * t / (3.0 * a * std::sqrt(a));
}

// Below this |1 - x / z| the arguments of RD(0, x, z) are close enough for the duplication to end
// in a few steps; above it the arithmetic-geometric mean is the quicker way.
constexpr double kCompleteCloseArguments = 0.01;

// RD(x, 0, z)/3 and RD(z, 0, x)/3 for x, z > 0 through the complete elliptic integrals K and E of
// the parameter m = 1 - q, q = x/z: RD(0, q, 1) = 3 (K - E)/m and RD(0, 1, q) = 3 (E - q K)/(m q).
// With the sums of the mean, E = K (1 - m/2 - sum of 2^(n-1) c_n^2), so K - E and E - q K follow
// from that sum without the cancellation of their differences. Needs |m| above the closeness
// limit, where no c_n^2 / m loses its digits.
void rd3PairByMean(double x, double z, double& first, double& second, const EngineHost* host) {
    const double q = x / z, m = 1.0 - q;
    const double rootQ = std::sqrt(q);
    double a = (1.0 + rootQ) / 2.0, b = std::sqrt(rootQ);
    // c_1 = (1 - sqrt(q)) / 2 written without the difference; t = sum over n >= 1 of 2^(n-1) c_n^2 / m.
    const double c1 = m / (2.0 * (1.0 + rootQ));
    double t = c1 / (2.0 * (1.0 + rootQ));
    double weight = 2.0;
    const double inverseM = 1.0 / m;
    // The mean doubles its digits each step: once c_n is below sqrt(epsilon) a, c_(n+1) is below
    // epsilon a, its term and its change of a are rounding, and the next mean is final.
    const double lastC = std::sqrt(std::numeric_limits<double>::epsilon()) * a;
    for (int steps = 0;; ++steps) {
        const double c = (a - b) / 2.0;
        t += weight * c * c * inverseM;
        weight *= 2.0;
        const double next = (a + b) / 2.0;
        if (std::fabs(c) <= lastC) {
            a = next;
            break;
        }
        if (steps >= kAgmMaxSteps) {
            reportCap(host, "carlsonRD3Pair");
            break;
        }
        b = std::sqrt(a * b);
        a = next;
    }
    const double K = kTruePi / (2.0 * a);
    const double scale = 1.0 / (z * std::sqrt(z));
    first = checked(scale * K * (0.5 + t));
    second = checked(scale * K * (0.5 - t) / q);
}

} // namespace

bool carlsonRD3Pair(double x, double y, double z, double& first, double& second, const EngineHost* host) {
    try {
        requireNotNegative("x", x, "> 0");
        requireNotNegative("y", y);
        requireNotNegative("z", z, "> 0");
        if (x == 0.0 || z == 0.0)
            return false;
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z))
            throw EngineError::domainError("Arguments must be finite, but got x = " + argumentText(x) +
                                           ", y = " + argumentText(y) + ", z = " + argumentText(z));
        if (y == 0.0 && std::fabs(1.0 - x / z) >= kCompleteCloseArguments) {
            rd3PairByMean(x, z, first, second, host);
            return true;
        }
        // Both integrals end when the arguments lie within the tolerance of either mean; their
        // sums take the step's term of their own third argument.
        double s1 = 0.0, s2 = 0.0, f = 1.0;
        double a1 = 0, a2 = 0;
        int steps = 0;
        for (;;) {
            a1 = (x + y + 3.0 * z) / 5.0;
            a2 = (z + y + 3.0 * x) / 5.0;
            const double spread = maxAbs3(x - y, y - z, z - x);
            // The means are positive and finite here: the smaller of the two without the call
            // std::fmin costs (it must treat NaN).
            if (spread <= kCarlsonRdTolerance * (a2 < a1 ? a2 : a1))
                break;
            const double sx = std::sqrt(x), sy = std::sqrt(y), sz = std::sqrt(z);
            const double lambda = sx * (sy + sz) + sy * sz;
            s1 += f / (sz * (z + lambda));
            s2 += f / (sx * (x + lambda));
            f /= 4.0;
            x = (x + lambda) / 4.0;
            y = (y + lambda) / 4.0;
            z = (z + lambda) / 4.0;
            if (++steps >= kCarlsonMaxSteps) {
                reportCap(host, "carlsonRD3Pair");
                break;
            }
        }
        first = checked(rd3Finish(s1, f, a1, (a1 - x) / a1, (a1 - y) / a1, (a1 - z) / a1));
        second = checked(rd3Finish(s2, f, a2, (a2 - z) / a2, (a2 - y) / a2, (a2 - x) / a2));
        return true;
    } catch (const EngineError& e) {
        if (host)
            host->logError("NumericalBas.carlsonRD3Pair", e.what(), {});
        return false;
    }
}

namespace {

// One step-halving Simpson quadrature as simpsonHalving runs it (single-precision test, two
// agreements), fed one new point at a time, so that two quadratures over the same points can share
// their evaluation.
class HalvingSums {
public:
    HalvingSums(double upper, double firstComparison, double endValues, float tolerance)
        : m_old(firstComparison), m_sum0(endValues), m_h(upper), m_tolerance(tolerance) {}
    bool done() const { return m_done; }
    double value() const { return m_value; }
    bool capped() const { return m_capped; }
    void startHalving() {
        m_h /= 2.0;
        m_odd = 0.0;
    }
    void add(double v) { m_odd += 2.0 * v; }
    void fail() {
        m_value = 0.0;
        m_done = true;
    }
    void endHalving(int halving) {
        const double newValue = cmul(cadd(m_sum0, 2.0 * checked(m_odd)), m_h) / 3.0;
        m_sum0 = cadd(m_sum0, m_odd);
        const double change = cdiv(cdiv(std::fabs(m_old - newValue), 15.0), newValue);
        m_agreements = !(static_cast<float>(change) > m_tolerance) ? m_agreements + 1 : 0;
        if (m_agreements >= 2) {
            m_value = newValue;
            m_done = true;
        } else if (halving >= kMaxHalvings) {
            m_value = newValue;
            m_done = m_capped = true;
        }
        m_old = newValue;
    }

private:
    double m_old, m_sum0, m_h;
    float m_tolerance;
    double m_odd = 0.0, m_value = 0.0;
    int m_agreements = 0;
    bool m_done = false, m_capped = false;
};

} // namespace

bool completeEllipticIntegrals(float tolerance, double k, double& K, double& E, const EngineHost* host) {
    try {
        // Where an integrand needs its checked form (k outside (0, 1), a point where it fails), the
        // two quadratures go their own ways.
        if (!(k > 0.0 && k < 1.0))
            return false;
        const double k2 = k * k;
        bool failed = false;
        const double upper = kDesignHalfPi;
        const double midK = FuncIntegralFirstK(upper / 2.0, k, failed, host);
        failed = false;
        const double midE = FuncIntegralSecondK(upper / 2.0, k, failed, host);
        failed = false;
        double endsK = FuncIntegralFirstK(0.0, k, failed, host);
        if (failed)
            return false;
        endsK = cadd(endsK, FuncIntegralFirstK(upper, k, failed, host));
        if (failed)
            return false;
        double endsE = FuncIntegralSecondK(0.0, k, failed, host);
        if (failed)
            return false;
        endsE = cadd(endsE, FuncIntegralSecondK(upper, k, failed, host));
        if (failed)
            return false;
        HalvingSums first(upper, midK, endsK, tolerance), second(upper, midE, endsE, tolerance);
        const QuarterPeriodGrid& grid = QuarterPeriodGrid::instance();
        long long points = 1;
        for (int halving = 1; !(first.done() && second.done()); ++halving, points *= 2) {
            const QuarterPeriodGrid::Level& level = grid.level(halving);
            first.startHalving();
            second.startHalving();
            for (long long j = 0; j < points; ++j) {
                const double t = 1.0 - k2 * level.sin2[static_cast<std::size_t>(j)];
                if (!(t > 0.0))
                    return false;
                const double root = std::sqrt(t);
                first.add(1.0 / root);
                second.add(root);
            }
            if (!first.done())
                first.endHalving(halving);
            if (!second.done())
                second.endHalving(halving);
        }
        if (first.capped())
            reportCap(host, "ElliptIntegralFirstK");
        if (second.capped())
            reportCap(host, "ElliptIntegralSecondK");
        K = first.value();
        E = second.value();
        return true;
    } catch (const EngineError&) {
        return false;
    }
}

double ElliptIntegralFirstK(float tolerance, double phi, double k, const EngineHost* host) {
    try {
        return ellipticQuadrature(tolerance, phi, LegendreIntegrand{k, k * k, false, host}, host,
                                  "ElliptIntegralFirstK");
    } catch (const EngineError& e) {
        if (host)
            host->logError("NumericalBas.ElliptIntegralFirstK", e.what(), {"dblk= " + vbStr(k)});
        return 0.0;
    }
}

double ElliptIntegralSecondK(float tolerance, double phi, double k, const EngineHost* host) {
    return ellipticQuadrature(tolerance, phi, LegendreIntegrand{k, k * k, true, host}, host, "ElliptIntegralSecondK");
}

double IntegralIk(float tolerance, double k, const EngineHost* host) {
    return ellipticQuadrature(tolerance, kDesignHalfPi, QuarterIntegrand{k, 1.0 - k * k, false, host}, host,
                              "IntegralIk");
}

double IntegralJk(float tolerance, double k, const EngineHost* host) {
    const double c1 = k != 0.0 ? 1.0 - 1.0 / (k * k) : 0.0;
    return ellipticQuadrature(tolerance, kDesignHalfPi, QuarterIntegrand{k, c1, true, host}, host, "IntegralJk");
}

double RegulaFalsi(double x0, double x1, double r0, double r1, int maxCount, double tolerance, const RootFunction& r,
                   const std::function<bool(double x, double r)>& accepted, bool* countReached) {
    if (x0 > x1) {
        std::swap(x0, x1);
        std::swap(r0, r1);
    }
    int count = 0;
    double x = 0.0;
    for (;;) {
        ++count;
        if (count >= maxCount) {
            if (countReached)
                *countReached = true;
            break;
        }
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
