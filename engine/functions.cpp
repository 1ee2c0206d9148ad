// Small numerical helpers and the integrands of the quadratures (angles in rad).
#include "engine/functions.h"

#include "engine/engineerror.h"
#include "engine/enginehost.h"
#include "engine/textformat.h"

#include <cmath>
#include <string>

namespace calvoro {

namespace {

void logTrapped(const EngineHost* host, const char* procedure, const EngineError& e,
                const std::vector<std::string>& lines) {
    if (host)
        host->logError(std::string("FunctionsBas.") + procedure, e.what(), lines);
}

} // namespace

// Uses arccos(x) = atan(-x / sqrt(1 - x²)) + π/2, so only |x| < 1 gives t > 0; anything else
// returns kArcCosFailed. For example, x = 0.5 gives t = 0.75 and atan(-0.577) = -π/6, so the
// result is π/3.
double ArcCos(double x, const EngineHost* host) {
    try {
        // x = 0 skips the division and returns the quarter turn directly.
        if (x == 0.0)
            return kDesignHalfPi;
        const double t = csub(1.0, cmul(x, x));
        if (t > 0.0)
            return checked(std::atan(cdiv(-x, csqrt(t))) + kDesignHalfPi);
        return kArcCosFailed;
    } catch (const EngineError& e) {
        logTrapped(host, "ArcCos", e, {"dblPhi= " + vbStr(x)});
        return 0.0;
    }
}

// Inverse hyperbolic tangent as ln((1 + x) / (1 - x)) / 2. For example, x = 0.5 gives ln 3 / 2 ≈
// 0.549.
double HArctan(double x, const EngineHost* host) {
    try {
        // x = 1 would divide by zero, so it returns 0.
        if (x == 1.0)
            return 0.0;
        return clog(cdiv(cadd(1.0, x), csub(1.0, x))) / 2.0;
    } catch (const EngineError& e) {
        logTrapped(host, "HArctan", e, {"dblPhi= " + vbStr(x)});
        return 0.0;
    }
}

// Needs count ≥ 1, because values[0] is read before the loop.
double MaxValue(const double* values, int count) {
    double m = values[0];
    for (int i = 1; i < count; ++i)
        if (values[i] > m)
            m = values[i];
    return m;
}

double MinValue(const double* values, int count) {
    double m = values[0];
    for (int i = 1; i < count; ++i)
        if (values[i] < m)
            m = values[i];
    return m;
}

double MaxValue(const std::vector<double>& values) {
    return MaxValue(values.data(), static_cast<int>(values.size()));
}
double MinValue(const std::vector<double>& values) {
    return MinValue(values.data(), static_cast<int>(values.size()));
}

// Fits y = a x² + b x + c through the three points and returns its vertex at -b / 2a. For example,
// (0,0), (1,1), (2,0) give den = 2, a = -1, b = 2, c = 0, so the vertex is (1, 1).
void ParabolaVertex(double x0, double x1, double x2, double y0, double y1, double y2, double& xv, double& yv) {
    const double den = (x0 - x2) * (x1 * x1 - x0 * x0) + (x1 - x0) * (x2 * x2 - x0 * x0);
    // In every degenerate case (coincident abscissas, a straight line, or a non-finite result), xv
    // and yv keep whatever values the caller gave them.
    if (den == 0.0 || x1 == x0)
        return;
    const double a = ((y1 - y0) * (x0 - x2) + (y2 - y0) * (x1 - x0)) / den;
    if (a == 0.0 || !std::isfinite(a))
        return;
    const double b = (y1 - y0 - a * (x1 * x1 - x0 * x0)) / (x1 - x0);
    const double c = y0 - a * x0 * x0 - b * x0;
    const double v = -b / (2.0 * a);
    const double w = a * v * v + b * v + c;
    if (!std::isfinite(v) || !std::isfinite(w))
        return;
    xv = v;
    yv = w;
}

// Integrand 1 / sqrt(1 - k² sin² x) of the elliptic integral of the first kind.
double FuncIntegralFirstK(double x, double k, bool& failed, const EngineHost* host) {
    // Steps as the error log numbers them.
    enum Step { kStart = 1, kQuarterTurn = 2, kGeneralAngle = 3, kRoot = 4 };
    int marker = kStart;
    double t = 0.0;
    try {
        // k ≤ 0 or x < 0 returns 0 without touching failed.
        if (k <= 0.0 || x < 0.0)
            return 0.0;
        // At x = 0 the sine vanishes, so the integrand is exactly 1.
        if (x == 0.0)
            return 1.0;
        // At exactly the quarter turn, sin x is taken as 1 so that rounding in std::sin cannot
        // enter.
        if (x == kDesignHalfPi) {
            marker = kQuarterTurn;
            t = csub(1.0, cmul(k, k));
        } else {
            marker = kGeneralAngle;
            const double s = std::sin(x);
            t = csub(1.0, cmul(cmul(k, k), s * s));
        }
        marker = kRoot;
        // t ≤ 0, which is possible once k ≥ 1, would make the root undefined; failed reports it.
        if (t > 0.0) {
            failed = false;
            return cdiv(1.0, csqrt(t));
        }
        failed = true;
        return 0.0;
    } catch (const EngineError& e) {
        logTrapped(
            host, "FuncIntegralFirstK", e,
            {"dblPhi= " + vbStr(x), "dblK= " + vbStr(k), "Pos= " + std::to_string(marker), "dblTemp= " + vbStr(t)});
        failed = true;
        return 0.0;
    }
}

// Integrand sqrt(1 - k² sin² x) of the second kind. Here t = 0 also counts as failed, even though
// its root would be 0.
double FuncIntegralSecondK(double x, double k, bool& failed, const EngineHost* host) {
    double t = 0.0;
    try {
        if (k <= 0.0 || x < 0.0)
            return 0.0;
        if (x == kDesignHalfPi) {
            t = csub(1.0, cmul(k, k));
        } else {
            const double s = std::sin(x);
            t = csub(1.0, cmul(cmul(k, k), s * s));
        }
        if (t > 0.0) {
            failed = false;
            return csqrt(t);
        }
        failed = true;
        return 0.0;
    } catch (const EngineError& e) {
        logTrapped(host, "FuncIntegralSecondK", e,
                   {"dblPhi= " + vbStr(x), "dblK= " + vbStr(k), "dblTemp= " + vbStr(t)});
        failed = true;
        return 0.0;
    }
}

// Integrand cos² φ / (1 - (1 - k²) sin² φ)^(3/2). Only t = 0 is flagged as failed.
double Ifunc(double phi, double k, bool& failed, const EngineHost* host) {
    double t = 0.0;
    try {
        const double s = std::sin(phi);
        t = csub(1.0, cmul(csub(1.0, cmul(k, k)), s * s));
        if (t == 0.0) {
            failed = true;
            return 0.0;
        }
        const double c = std::cos(phi);
        failed = false;
        return cdiv(c * c, csqrt(cmul(cmul(t, t), t)));
    } catch (const EngineError& e) {
        logTrapped(host, "Ifunc", e, {"dblPhi= " + vbStr(phi), "dblK= " + vbStr(k), "dblTemp= " + vbStr(t)});
        failed = true;
        return 0.0;
    }
}

// Same form as Ifunc, with 1 - 1/k² in place of 1 - k². k = 0 returns 0 and leaves failed
// unchanged.
double Jfunc(double phi, double k, bool& failed, const EngineHost* host) {
    double t = 0.0;
    try {
        if (k == 0.0)
            return 0.0;
        const double s = std::sin(phi);
        t = csub(1.0, cmul(csub(1.0, cdiv(1.0, cmul(k, k))), s * s));
        if (t > 0.0) {
            const double c = std::cos(phi);
            failed = false;
            return cdiv(c * c, csqrt(cmul(cmul(t, t), t)));
        }
        failed = true;
        return 0.0;
    } catch (const EngineError& e) {
        logTrapped(host, "Jfunc", e, {"dblPhi= " + vbStr(phi), "dblK= " + vbStr(k), "dblTemp= " + vbStr(t)});
        failed = true;
        return 0.0;
    }
}

} // namespace calvoro
