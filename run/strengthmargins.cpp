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
        double lo = std::log(ratio) / s.exponent, hi = lo;
        double hLo = h(lo), hHi = hLo;
        if (!std::isfinite(hLo))
            return false;
        // Bracket the root, widening the step each time.
        double step = 0.5;
        for (int i = 0; i < kStepCap && hLo > 0; ++i, step *= 2) {
            hi = lo;
            hHi = hLo;
            lo = hi - step;
            hLo = h(lo);
            if (!std::isfinite(hLo) || lo < -kLogRange)
                return false;
        }
        for (int i = 0; i < kStepCap && hHi < 0; ++i, step *= 2) {
            lo = hi;
            hLo = hHi;
            hi = lo + step;
            hHi = h(hi);
            if (!std::isfinite(hHi) || hi > kLogRange)
                return false;
        }
        if (hLo > 0 || hHi < 0)
            return false;
        // Bisection with a secant step inside the bracket (Illinois), down to a few units in the
        // last place of t.
        int side = 0;
        for (int i = 0; i < kStepCap && hi - lo > 4 * kEps * std::fmax(1.0, std::fabs(lo)); ++i) {
            double t = hHi != hLo ? hi - hHi * (hi - lo) / (hHi - hLo) : 0.5 * (lo + hi);
            if (!(t > lo && t < hi))
                t = 0.5 * (lo + hi);
            const double ht = h(t);
            if (!std::isfinite(ht))
                return false;
            if (ht == 0) {
                lo = hi = t;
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
        force = Fn * std::exp(std::fabs(hLo) < std::fabs(hHi) ? lo : hi);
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
