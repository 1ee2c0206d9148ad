// Safety factors and the normal force at the allowed stress (SI units).
#include "run/strengthmargins.h"

#include <cmath>
#include <limits>

namespace calvoro {

namespace {

constexpr double kEps = std::numeric_limits<double>::epsilon();
// The force is sought within e^-700 .. e^700 times the given one, inside the range of doubles.
constexpr double kLogRange = 700;
constexpr int kStepCap = 200;
// A recalculated maximum within this relative distance of the target ends the search: far below
// the 1e-9 the force is meant to hold, and above the rounding of the maxima.
constexpr double kRecalculatedTolerance = 1e-13;
// The first step from the estimate when the force is found by recalculation, in ln F: the
// estimate of the scaling law is within some 15 % of the force.
constexpr double kRecalculatedStep = 0.05;

double divisorAt(const ForceScaling& s, double F) {
    return s.pressureDivisor ? s.pressureDivisor(F) : 1.0;
}

// The force exactly when the field keeps its shape and nothing else changes with the force.
double smoothForce(double Fn, double ratio, double exponent) {
    if (exponent == 1.0 / 3)
        return Fn * ratio * ratio * ratio;
    if (exponent == 0.5)
        return Fn * ratio * ratio;
    return Fn * std::pow(ratio, 1 / exponent);
}

// The root of h, rising in t, from t0 on: the bracket is widened from t0 in steps that double,
// then narrowed by bisection with a secant step inside it (Illinois) until it is a few units in the
// last place of t wide or |h| <= hTolerance. False when h is not finite on the way, the bracket
// leaves +-kLogRange, or a loop reaches its cap.
template <typename H> bool risingRoot(const H& h, double t0, double firstStep, double hTolerance, double& root) {
    double lo = t0, hi = t0;
    double hLo = h(t0), hHi = hLo;
    if (!std::isfinite(hLo))
        return false;
    double step = firstStep;
    for (int i = 0; i < kStepCap && hLo > 0; ++i, step *= 2) {
        hi = lo;
        hHi = hLo;
        lo = hi - step;
        if (lo < -kLogRange)
            return false;
        hLo = h(lo);
        if (!std::isfinite(hLo))
            return false;
    }
    for (int i = 0; i < kStepCap && hHi < 0; ++i, step *= 2) {
        lo = hi;
        hLo = hHi;
        hi = lo + step;
        if (hi > kLogRange)
            return false;
        hHi = h(hi);
        if (!std::isfinite(hHi))
            return false;
    }
    if (hLo > 0 || hHi < 0)
        return false;
    int side = 0;
    bool done = false;
    for (int i = 0; i < kStepCap; ++i) {
        if (hi - lo <= 4 * kEps * std::fmax(1.0, std::fabs(lo)) || std::fabs(hLo) <= hTolerance ||
            std::fabs(hHi) <= hTolerance) {
            done = true;
            break;
        }
        double t = hHi != hLo ? hi - hHi * (hi - lo) / (hHi - hLo) : 0.5 * (lo + hi);
        if (!(t > lo && t < hi))
            t = 0.5 * (lo + hi);
        const double ht = h(t);
        if (!std::isfinite(ht))
            return false;
        if (ht == 0) {
            lo = hi = t;
            hLo = hHi = 0;
            done = true;
            break;
        }
        if (ht < 0) {
            lo = t;
            hLo = ht;
            if (side == -1)
                hHi /= 2;
            side = -1;
        } else {
            hi = t;
            hHi = ht;
            if (side == 1)
                hLo /= 2;
            side = 1;
        }
    }
    if (!done)
        return false;
    root = std::fabs(hLo) < std::fabs(hHi) ? lo : hi;
    return true;
}

} // namespace

bool forceAtStress(double Fn, double maximum, double target, const ForceScaling& s, double& force) {
    force = 0;
    if (!(Fn > 0 && maximum > 0 && target > 0) || !std::isfinite(Fn) || !std::isfinite(maximum) ||
        !std::isfinite(target) || !(s.exponent > 0))
        return false;
    const double ratio = target / maximum;
    if (!s.pressureDivisor) {
        force = smoothForce(Fn, ratio, s.exponent);
    } else {
        // In t = ln(F / Fn) the maximum is maximum e^(exponent t) D(Fn) / D(F): h(t) is its
        // logarithm less that of the target, rising with t as the divisor falls with the force.
        const double d0 = divisorAt(s, Fn);
        if (!(d0 > 0) || !std::isfinite(d0))
            return false;
        auto h = [&](double t) {
            const double d = divisorAt(s, Fn * std::exp(t));
            if (!(d > 0) || !std::isfinite(d))
                return std::numeric_limits<double>::quiet_NaN();
            return s.exponent * t + std::log(d0 / d) - std::log(ratio);
        };
        double t = 0;
        if (!risingRoot(h, std::log(ratio) / s.exponent, 0.5, 0.0, t))
            return false;
        force = Fn * std::exp(t);
    }
    if (s.maximumAt && std::isfinite(force) && force > 0) {
        // The field changes its shape with the force: the maximum itself, recalculated, is brought
        // to the target, from the scaling law's force on.
        auto h = [&](double t) {
            double m = 0;
            if (!s.maximumAt(Fn * std::exp(t), m) || !(m > 0) || !std::isfinite(m))
                return std::numeric_limits<double>::quiet_NaN();
            return std::log(m / target);
        };
        double t = 0;
        if (!risingRoot(h, std::log(force / Fn), kRecalculatedStep, kRecalculatedTolerance, t)) {
            force = 0;
            return false;
        }
        force = Fn * std::exp(t);
    }
    if (!std::isfinite(force) || !(force > 0) || (s.calculable && !s.calculable(force))) {
        force = 0;
        return false;
    }
    return true;
}

Margin marginOf(double Fn, double maximum, std::optional<double> allowed, const ForceScaling& scaling) {
    Margin m;
    if (!allowed || !(*allowed > 0) || !std::isfinite(*allowed) || !(maximum > 0) || !std::isfinite(maximum))
        return m;
    m.safetyFactor = *allowed / maximum;
    if (!std::isfinite(m.safetyFactor)) {
        m.safetyFactor = 0;
        return m;
    }
    m.defined = true;
    m.forceDefined = forceAtStress(Fn, maximum, *allowed, scaling, m.forceAtAllowed);
    return m;
}

} // namespace calvoro
