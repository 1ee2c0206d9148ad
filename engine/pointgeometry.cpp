// Curvature geometry and ellipse shape of a point contact (radii in m, angles in degrees
// on input, omega in rad).
#include "engine/pointgeometry.h"

#include "engine/constants.h"
#include "engine/engineerror.h"
#include "engine/functions.h"
#include "engine/numerical.h"
#include "engine/textformat.h"

#include <cmath>
#include <limits>

namespace calvoro {

namespace {

constexpr const char* kModule = "calcExactBas.";
// Bracketing steps of the axis-ratio search before the iteration-limit warning.
constexpr int kMaxBracketSteps = 500;
// The final false-position search: at most 99 new points, each within 2e-6 (relative) of the
// upper end of the bracket or accepted by its residual.
constexpr int kRootSearchMaxCount = 100;
constexpr double kRootSearchTolerance = 2e-6;
// Passes of the fixed-point iteration of aligned principal planes, and the change of b/a at
// which it has converged.
constexpr int kMaxFixedPointPasses = 51;
constexpr double kFixedPointTolerance = 1e-10;
// The residual of the axis-ratio equation where it cannot be formed.
constexpr double kResidualFailed = -9999.0;
// The angle omega (rad) that the omega stage leaves when the cosine of its curvature
// combination lies outside [-1, 1]. The stage fails then, so the value reaches no result;
// it is kept because a later error-log line may show it.
constexpr double kOmegaWhenOutOfRange = 1.46074774427916;

void logStage(const EngineHost& host, const char* procedure, const EngineError& e,
              const std::vector<std::string>& lines) {
    host.logError(std::string(kModule) + procedure, e.what(), lines);
}

double sgn(double v) {
    return v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0);
}

// tan^2(omega / 2), the divisor of the axis-ratio equation's first term.
double tanHalfOmegaSquared(const PointContactState& s) {
    const double th = std::tan(s.dblOmega / 2.0);
    return th * th;
}

// Size of the terms of the axis-ratio equation at x, with t = tanHalfOmegaSquared: both are
// equal at the root.
double residualScale(double t, double x) {
    if (t == 0.0)
        return 1.0;
    const double v = std::fabs(x * x * x / t);
    return std::isfinite(v) ? v : 1.0;
}

// calcRootFunc after its divisor t = tanHalfOmegaSquared (finite, not 0): the axis-ratio search
// evaluates the residual at many x on one omega and works t out once.
bool rootResidual(const PointContactState& s, double t, double x, double& residual, const EngineHost& host) {
    try {
        // Exact to rounding, where the quadratures of the integrals stop at their tolerance.
        double I = 0.0, J = 0.0;
        if (!quarterPeriodIntegrals(x, I, J, host) || I == 0.0) {
            residual = kResidualFailed;
            return false;
        }
        residual = csub(cdiv(cmul(cmul(x, x), x), t), cdiv(J, I));
        return true;
    } catch (const EngineError& e) {
        logStage(host, "calcRootFunc", e, {"dblOmega= " + vbStr(s.dblOmega), "dblX= " + vbStr(x)});
        return false;
    }
}

} // namespace

bool calcTheta(PointContactState& s, double E1, double nu1, double E2, double nu2, const EngineHost& host) {
    s.dblTheta1 = 0.0;
    s.dblTheta2 = 0.0;
    try {
        if (!(cmul(E1, E2) > 0.0 && cmul(nu1, nu2) < 1.0))
            return false;
        s.dblTheta1 = cdiv(4.0 * csub(1.0, cmul(nu1, nu1)), E1);
        s.dblTheta2 = cdiv(4.0 * csub(1.0, cmul(nu2, nu2)), E2);
        if (s.dblTheta1 > 0.0 && s.dblTheta2 > 0.0)
            return true;
        s.dblTheta1 = 0.0;
        s.dblTheta2 = 0.0;
        return false;
    } catch (const EngineError& e) {
        logStage(host, "calcTheta", e,
                 {"E1= " + vbStr(E1), "Nu1= " + vbStr(nu1), "E2= " + vbStr(E2), "Nu2= " + vbStr(nu2)});
        return false;
    }
}

bool calcR0(PointContactState& s, double R11, double R12, double R21, double R22, const EngineHost& host) {
    s.dblR0 = 0.0;
    try {
        if (R11 * R12 * R21 * R22 == 0.0 || R11 == 0.0 || R12 == 0.0 || R21 == 0.0 || R22 == 0.0)
            return false;
        s.dblR0 = cadd(cadd(cdiv(1.0, R11), cdiv(1.0, R12)), cadd(cdiv(1.0, R21), cdiv(1.0, R22)));
        return true;
    } catch (const EngineError& e) {
        logStage(host, "calcR0", e,
                 {"R11= " + vbStr(R11), "R12= " + vbStr(R12), "R21= " + vbStr(R21), "R22= " + vbStr(R22)});
        return false;
    }
}

bool calcR1(PointContactState& s, double R11, double R12, const EngineHost& host) {
    s.dblR1 = 0.0;
    try {
        if (R11 == 0.0 || R12 == 0.0)
            return false;
        s.dblR1 = csub(cdiv(1.0, R11), cdiv(1.0, R12));
        return true;
    } catch (const EngineError& e) {
        logStage(host, "calcR1", e, {"R11= " + vbStr(R11), "R12= " + vbStr(R12)});
        return false;
    }
}

bool calcR2(PointContactState& s, double R21, double R22, const EngineHost& host) {
    s.dblR2 = 0.0;
    try {
        if (R21 == 0.0 || R22 == 0.0)
            return false;
        s.dblR2 = csub(cdiv(1.0, R21), cdiv(1.0, R22));
        return true;
    } catch (const EngineError& e) {
        logStage(host, "calcR2", e, {"R21= " + vbStr(R21), "R22= " + vbStr(R22)});
        return false;
    }
}

bool calcOmega(PointContactState& s, double phi, const EngineHost& host) {
    s.dblOmega = 0.0;
    double temp = 0.0;
    try {
        double c2;
        if (phi == 0.0)
            c2 = 1.0;
        else if (phi == 45.0)
            c2 = 0.0;
        else if (phi == 90.0)
            c2 = -1.0;
        else
            c2 = std::cos(kDesignPi * phi / 90.0); // cos(2 phi), phi in degrees
        temp = cadd(cadd(cmul(s.dblR1, s.dblR1), cmul(s.dblR2, s.dblR2)), cmul(2.0 * s.dblR1, cmul(s.dblR2, c2)));
        // For crossed cylinders whose curvature differences cancel, rounding can leave
        // the sum a few units below 0: it is 0.
        if (temp < 0.0)
            temp = 0.0;
        if (s.dblR0 == 0.0)
            return false;
        const double omega = ArcCos(cdiv(csqrt(temp), s.dblR0), &host);
        if (omega == kArcCosFailed) {
            s.dblOmega = kOmegaWhenOutOfRange;
            return false;
        }
        s.dblOmega = omega;
        return true;
    } catch (const EngineError& e) {
        logStage(host, "calcOmega", e,
                 {"dblR1= " + vbStr(s.dblR1), "dblR2= " + vbStr(s.dblR2), "dblHoek= " + vbStr(phi),
                  "dblR0= " + vbStr(s.dblR0), "dblTemp= " + vbStr(temp)});
        return false;
    }
}

bool HertzCoefficients(double x, double& m, double& n) {
    static constexpr double kCos[] = {0,   0.1,  0.2, 0.3,  0.4,  0.5,  0.6,  0.7,  0.75,
                                      0.8, 0.85, 0.9, 0.92, 0.94, 0.96, 0.98, 0.99, 1};
    static constexpr double kM[] = {1,     1.07, 1.15,  1.242, 1.351, 1.486, 1.661, 1.905, 2.072,
                                    2.292, 2.6,  3.093, 3.396, 3.824, 4.508, 5.937, 7.774, 100};
    static constexpr double kN[] = {1,     0.936, 0.878, 0.822, 0.769, 0.717, 0.664, 0.608, 0.578,
                                    0.544, 0.507, 0.461, 0.438, 0.412, 0.378, 0.328, 0.287, 0.1};
    constexpr int last = 17;
    double g = 0, f = 0, mg = 0, mf = 0, ng = 0, nf = 0;
    // Intervals by strict comparison from the top; [0, 0.1] takes everything from 0 up.
    for (int i = last - 1; i >= 0; --i) {
        if (x > kCos[i] || (i == 0 && x >= 0.0)) {
            g = kCos[i];
            f = kCos[i + 1];
            mg = kM[i];
            mf = kM[i + 1];
            ng = kN[i];
            nf = kN[i + 1];
            break;
        }
    }
    m = cadd(mg, cdiv((x - g) * (mf - mg), f - g));
    n = cadd(ng, cdiv((x - g) * (nf - ng), f - g));
    return true;
}

bool Estimate_BA_ratioK(double R11, double R12, double R21, double R22, double phi, double, double& Beta,
                        const EngineHost& host) {
    try {
        // cos(2 phi), phi in degrees; written as 2 pi phi / 180 here and pi phi / 90 in the
        // omega stage, which round differently: each keeps its own form.
        const double c2 = std::cos(kDesignTwoPi * phi / 180.0);
        const double d1 = csub(cdiv(1.0, R11), cdiv(1.0, R12));
        const double d2 = csub(cdiv(1.0, R21), cdiv(1.0, R22));
        // Rounding can make the sum slightly negative when the differences cancel.
        double sum = cadd(cadd(d1 * d1, d2 * d2), 2.0 * d1 * d2 * c2);
        if (sum < 0.0)
            sum = 0.0;
        const double S = csqrt(sum);
        if (phi != 0.0) {
            const double total = cadd(cadd(cdiv(1.0, R11), cdiv(1.0, R12)), cadd(cdiv(1.0, R21), cdiv(1.0, R22)));
            double m = 0, n = 0;
            HertzCoefficients(cdiv(S, total), m, n);
            Beta = cdiv(m < n ? m : n, m < n ? n : m);
            return true;
        }
        if (R11 * R12 * R21 * R22 == 0.0)
            return false;
        double c = cdiv(cadd(cdiv(1.0, R12), cdiv(1.0, R22)), cadd(cdiv(1.0, R11), cdiv(1.0, R21)));
        if (std::fabs(c) > cdiv(1.0, c))
            c = cdiv(1.0, c);
        Beta = cdiv(1.0, 1.0 + csqrt(cdiv(clog(cdiv(16.0, c)), 2.0 * c)) - std::sqrt(std::log(4.0)) + 0.16 * clog(c));
        checked(Beta);
        return true;
    } catch (const EngineError& e) {
        logStage(host, "Estimate_BA_ratioK", e,
                 {"R1x= " + vbStr(R11), "R1y= " + vbStr(R12), "R2x= " + vbStr(R21), "R2y= " + vbStr(R22)});
        return false;
    }
}

bool calcRootFunc(const PointContactState& s, double x, double& residual, float tolerance, const EngineHost& host) {
    (void)tolerance;
    double t = 0.0;
    try {
        t = checked(tanHalfOmegaSquared(s));
    } catch (const EngineError& e) {
        logStage(host, "calcRootFunc", e, {"dblOmega= " + vbStr(s.dblOmega), "dblX= " + vbStr(x)});
        return false;
    }
    if (t == 0.0) {
        residual = kResidualFailed;
        return false;
    }
    return rootResidual(s, t, x, residual, host);
}

bool calcBAratio(PointContactState& s, double& Beta, const EngineHost& host) {
    double x0 = Beta, x1 = 0.0, y0 = 0.0, y1 = 0.0;
    // Omega stays as it is during the search: its divisor is worked out once (calcRootFunc
    // itself where it has none).
    const double t = tanHalfOmegaSquared(s);
    const bool tUsable = std::isfinite(t) && t != 0.0;
    auto rootFunc = [&](double x, double& residual) {
        return tUsable ? rootResidual(s, t, x, residual, host)
                       : calcRootFunc(s, x, residual, kQuadratureTolerance, host);
    };
    try {
        if (!rootFunc(x0, y0))
            return false;
        // The residual's terms shrink like x^3, so an absolute acceptance would let b/a drift
        // far from the root for slender ellipses: accept relative to their size.
        if (std::fabs(y0) < kAxisRatioResidualTolerance * residualScale(t, x0)) {
            Beta = x0;
            return true;
        }
        x1 = x0 - sgn(y0) * x0 * 0.05;
        if (x1 < 0.0)
            x1 = x0 / 2.0;
        // The residuals of the trial points are used as they come: a failed one is -9999 (or,
        // after a trapped error, the previous one), which the bracketing moves on from.
        (void)rootFunc(x1, y1);
        s.iIterCount = 0;
        while (y0 * y1 > 0.0) {
            x0 = x1;
            y0 = y1;
            x1 = x1 - sgn(y1) * x1 * 0.2;
            if (x1 < 0.0)
                x1 = x0 / 2.0;
            (void)rootFunc(x1, y1);
            ++s.iIterCount;
            // The caption is formed only for a host that shows it.
            if (host.progress)
                host.report("C A L C U L A T I N G . . .  " + std::to_string(s.iIterCount));
            if (s.iIterCount > kMaxBracketSteps) {
                if (host.iterationLimitExceeded)
                    host.iterationLimitExceeded();
                host.reportLoopCap(std::string(kModule) + "calcBAratio");
                break;
            }
        }
        if (host.progress)
            host.report("L A S T   STEP . . .");
        double r = 0.0;
        bool countReached = false;
        Beta = RegulaFalsi(
            x0, x1, y0, y1, kRootSearchMaxCount, kRootSearchTolerance,
            [&](double x, double) {
                (void)rootFunc(x, r);
                return r;
            },
            [&](double x, double rx) { return std::fabs(rx) <= kAxisRatioResidualTolerance * residualScale(t, x); },
            &countReached);
        if (countReached)
            host.reportLoopCap("FunctionsBas.RegulaFalsi");
        return true;
    } catch (const EngineError& e) {
        logStage(host, "calcBAratio", e,
                 {"dblOmega= " + vbStr(s.dblOmega), "dblX_0= " + vbStr(x0), "dblX_1= " + vbStr(x1),
                  "dblY_0= " + vbStr(y0), "dblY_1= " + vbStr(y1)});
        return false;
    }
}

double axisRatioDeviation(double omega, double beta) {
    const long double x = beta;
    if (!(x > 0 && x < 1) || !std::isfinite(omega))
        return std::numeric_limits<double>::infinity();
    // AGM of 1 and beta: K = pi / (2 a_N) and K - E = K (e^2/2 + S), E - beta^2 K = K (e^2/2 - S)
    // with S = sum over n >= 1 of 2^(n-1) c_n^2; written so that neither difference cancels
    // as beta goes to 1.
    const long double e2 = (1 - x) * (1 + x);
    long double a = 1, g = x, s = 0, p = 0.5L;
    for (int n = 0; n < 64 && a - g > a * std::numeric_limits<long double>::epsilon(); ++n) {
        const long double c = (a - g) / 2;
        const long double an = (a + g) / 2;
        g = std::sqrt(a * g);
        a = an;
        p *= 2;
        s += p * c * c;
    }
    const long double implied = (e2 / 2 - s) / (x * x * (e2 / 2 + s));
    const long double half = std::tan(static_cast<long double>(omega) / 2);
    const long double geometric = 1 / (half * half);
    const long double deviation = std::fabs(implied / geometric - 1);
    return std::isfinite(deviation) ? static_cast<double>(deviation) : std::numeric_limits<double>::infinity();
}

bool calcBA_CarlRd(double R11, double R12, double R21, double R22, double& Beta, const EngineHost& host) {
    int i = 0;
    try {
        const double rx = cdiv(1.0, cadd(cdiv(1.0, R11), cdiv(1.0, R21)));
        const double ry = cdiv(1.0, cadd(cdiv(1.0, R12), cdiv(1.0, R22)));
        if (cmul(rx, ry) == 0.0)
            return false;
        const double ratios[2] = {cdiv(rx, ry), cdiv(ry, rx)};
        const double q = MinValue(ratios, 2);
        // P(k) = (q RD(0, k^-1.5, k^0.5) / RD(0, k^1.5, k^-0.5))^(2/3); false when the divisor is 0.
        auto P = [&](double k, double& result) {
            double d1 = 0.0, d2 = 0.0;
            // A failure leaves 0: in d2 the test below refuses it, in d1 it fails the next power.
            (void)CarlsonRD3(0.0, cpow(k, -1.5), cpow(k, 0.5), d1, &host);
            (void)CarlsonRD3(0.0, cpow(k, 1.5), cpow(k, -0.5), d2, &host);
            if (d2 == 0.0)
                return false;
            result = cpow(cmul(q, cdiv(d1, d2)), 2.0 / 3);
            return true;
        };
        double k = 0.0;
        if (!P(Beta, k))
            return false;
        double d = k - Beta;
        while (std::fabs(d) > kFixedPointTolerance) {
            double k1 = 0.0, k2 = 0.0;
            // A failure leaves k1 = 0, on which the second map fails.
            (void)P(k, k1);
            if (!P(k1, k2))
                return false;
            ++i;
            d = k2 - k1;
            k = k2;
            if (i >= kMaxFixedPointPasses) {
                if (std::fabs(d) > kFixedPointTolerance)
                    host.reportLoopCap(std::string(kModule) + "calcBA_CarlRd");
                break;
            }
        }
        Beta = k;
        return true;
    } catch (const EngineError& e) {
        logStage(host, "calcBA_CarlRd", e, {"i= " + vbStr(i)});
        return false;
    }
}

bool quarterPeriodIntegrals(double k, double& Ik, double& Jk, const EngineHost& host) {
    // RD is symmetric in its first two arguments: RD(0, k^2, 1) = RD(k^2, 0, 1) and RD(0, 1, k^2) =
    // RD(1, 0, k^2), the pair with the first and third arguments swapped.
    double first = 0.0, second = 0.0;
    if (!carlsonRD3Pair(cmul(k, k), 0.0, 1.0, first, second, &host))
        return false;
    Ik = first;
    Jk = cmul(cmul(cmul(k, k), k), second);
    return true;
}

bool calcCoefficientFG(PointContactState& s, const EngineHost& host) {
    try {
        bool flag = false;
        const double sh = std::sin(s.dblOmega / 2.0);
        const double ch = std::cos(s.dblOmega / 2.0);
        const double ds = kDesignPi * sh * sh;
        // The quarter-period integrals in closed form, as the axis-ratio search takes them; 0 (as
        // the quadratures gave) where they have no value.
        double Ik = 0.0, Jk = 0.0;
        if (!quarterPeriodIntegrals(s.dBeta, Ik, Jk, host))
            Ik = Jk = 0.0;
        if (ds != 0.0) {
            s.dbl_F = cpow(cdiv(2.0 * Ik, ds), 1.0 / 3);
            flag = true;
        } else {
            flag = false;
        }
        const double dc = kDesignPi * ch * ch;
        if (dc != 0.0) {
            s.dbl_G = cpow(cdiv(2.0 * Jk, dc), 1.0 / 3);
            flag = true;
        } else {
            flag = false;
        }
        return flag;
    } catch (const EngineError& e) {
        logStage(host, "calcCoefficientFG", e, {"dBeta= " + vbStr(s.dBeta), "dblOmega= " + vbStr(s.dblOmega)});
        return false;
    }
}

} // namespace calvoro
