// Pressure-viscosity of an oil class, thermal film reduction and flash temperature (SI units).
#include "run/filmthermal.h"

#include <cctype>
#include <cmath>
#include <string>

namespace calvoro {

namespace {

constexpr double kPi = 3.14159265358979;

std::string lowered(const char* s) {
    std::string r;
    for (; s && *s; ++s)
        r += char(std::tolower(static_cast<unsigned char>(*s)));
    return r;
}

} // namespace

const char* oilClassName(OilClass c) {
    switch (c) {
    case OilClass::Mineral:
        return "mineral";
    case OilClass::Polyalphaolefin:
        return "PAO";
    case OilClass::Polyglycol:
        return "polyglycol";
    case OilClass::None:
        break;
    }
    return "";
}

bool oilClassOfName(const char* name, OilClass& c) {
    const std::string n = lowered(name);
    for (OilClass k : {OilClass::None, OilClass::Mineral, OilClass::Polyalphaolefin, OilClass::Polyglycol}) {
        if (n == lowered(oilClassName(k))) {
            c = k;
            return true;
        }
    }
    return false;
}

double goldPressureViscosity(OilClass c, double nu) {
    // Gold et al. (2001), their fit of alpha = s nu^t over measured base oils.
    double s = 0, t = 0;
    switch (c) {
    case OilClass::Mineral:
        s = 9.904, t = 0.1390;
        break;
    case OilClass::Polyalphaolefin:
        s = 7.382, t = 0.1335;
        break;
    case OilClass::Polyglycol:
        s = 4.386, t = 0.1862;
        break;
    case OilClass::None:
        return 0;
    }
    if (!(nu > 0) || !std::isfinite(nu))
        return 0;
    return s * std::pow(nu, t) * 1e-9;
}

double thermalLoading(double beta, double eta0, double u, double conductivity) {
    return beta * eta0 * u * u / conductivity;
}

double guptaThermalFactor(double p0OverE, double loading, double slideToRoll) {
    const double L = loading > 0 ? loading : 0.0;
    const double srr = slideToRoll > 0 ? slideToRoll : 0.0;
    const double numerator = 1 - 13.2 * p0OverE * std::pow(L, 0.42);
    if (!(numerator > 0))
        return 0;
    return numerator / (1 + 0.213 * (1 + 2.23 * std::pow(srr, 0.83)) * std::pow(L, 0.64));
}

double pecletNumber(double speed, double semiWidth, const BodyThermal& body) {
    const double kappa = body.conductivity / (body.density * body.specificHeat);
    return std::fabs(speed) * semiWidth / (2 * kappa);
}

double flashFactor(HeatSource source, double peclet) {
    // 2.32 = (3/2) I / sqrt(2), I = 2.188 the largest value of the integral of sqrt(1 - s^2) /
    // sqrt(x - s) over the source (Jaeger's fast-moving limit); 1.234 makes the spot's value at
    // rest the exact (3 pi / 8) q_mean a / K.
    constexpr double kHertzian = 2.32;
    if (source == HeatSource::Spot)
        return kHertzian / std::sqrt(kPi * (1.234 + peclet));
    return peclet > 0 ? kHertzian / std::sqrt(kPi * peclet) : HUGE_VAL;
}

FlashResult flashTemperature(HeatSource source, double l, double pMean, double friction, double speed1, double speed2,
                             const BodyThermal& body1, const BodyThermal& body2) {
    FlashResult r;
    r.peclet1 = pecletNumber(speed1, l, body1);
    r.peclet2 = pecletNumber(speed2, l, body2);
    const double q = std::fabs(friction) * pMean * std::fabs(speed1 - speed2);
    // Each body alone reaches F_i q_i l / K_i; equal temperatures share q = q1 + q2 as
    // theta = q l / (K1 / F1 + K2 / F2). A band at rest (F infinite) takes no share.
    const double f1 = flashFactor(source, r.peclet1), f2 = flashFactor(source, r.peclet2);
    const double sink = body1.conductivity / f1 + body2.conductivity / f2;
    r.rise = q > 0 && sink > 0 ? q * l / sink : 0.0;
    if (source == HeatSource::Band)
        r.inRange = r.peclet1 >= kBlokPecletMin && r.peclet2 >= kBlokPecletMin;
    return r;
}

} // namespace calvoro
