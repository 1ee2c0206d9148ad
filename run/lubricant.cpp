// Walther (ASTM D341) viscosity-temperature line and the density at a temperature.
#include "run/lubricant.h"

#include <cmath>

namespace calvoro {

namespace {

constexpr double kKelvin = 273.15;

// ASTM D341: log10 log10 Z = A - B log10 T, T in kelvin, with Z = nu + 0.7 plus a small term
// that keeps the line straight below about 2 mm2/s (nu in mm2/s).
double waltherZ(double nu) {
    return nu + 0.7 + std::exp(-1.47 - 1.84 * nu - 0.51 * nu * nu);
}

// The inverse of waltherZ as the standard gives it.
double viscosityOfZ(double z) {
    const double w = z - 0.7;
    return w - std::exp(-0.7487 - 3.295 * w + 0.6119 * w * w - 0.3193 * w * w * w);
}

bool viscositiesUsable(double nu40, double nu100) {
    return std::isfinite(nu40) && std::isfinite(nu100) && nu100 >= kWaltherViscosityMin && nu40 > nu100;
}

} // namespace

LubricantProblem lubricantGradeProblem(const LubricantGrade& g) {
    if (!viscositiesUsable(g.nu40, g.nu100))
        return LubricantProblem::Viscosities;
    if (!(std::isfinite(g.rho15) && g.rho15 > 0))
        return LubricantProblem::Density;
    if (!(std::isfinite(g.alpha) && g.alpha > 0))
        return LubricantProblem::PressureViscosity;
    if (!(std::isfinite(g.conductivity) && g.conductivity > 0))
        return LubricantProblem::Conductivity;
    return LubricantProblem::None;
}

double waltherViscosity(double nu40, double nu100, double temperatureC) {
    if (!viscositiesUsable(nu40, nu100) || !std::isfinite(temperatureC) || temperatureC <= -kKelvin)
        return 0;
    const double x40 = std::log10(40 + kKelvin), x100 = std::log10(100 + kKelvin);
    const double y40 = std::log10(std::log10(waltherZ(nu40)));
    const double y100 = std::log10(std::log10(waltherZ(nu100)));
    const double slope = (y100 - y40) / (x100 - x40);
    const double y = y40 + slope * (std::log10(temperatureC + kKelvin) - x40);
    const double nu = viscosityOfZ(std::pow(10.0, std::pow(10.0, y)));
    return std::isfinite(nu) && nu > 0 ? nu : 0.0;
}

LubricantState lubricantAt(const LubricantGrade& g, double temperatureC) {
    LubricantState s;
    s.temperature = temperatureC;
    s.problem = lubricantGradeProblem(g);
    if (!s.ok())
        return s;
    if (!(temperatureC >= kLubricantTemperatureMin && temperatureC <= kLubricantTemperatureMax)) {
        s.problem = LubricantProblem::TemperatureOutOfRange;
        return s;
    }
    const double nu = waltherViscosity(g.nu40, g.nu100, temperatureC);
    s.rho = g.rho15 * (1 - kLubricantExpansion * (temperatureC - 15));
    if (!(nu > 0)) {
        s.problem = LubricantProblem::Viscosities;
        return s;
    }
    if (!(s.rho > 0)) {
        s.problem = LubricantProblem::Density;
        return s;
    }
    s.nu = nu * 1e-6;
    s.eta0 = s.nu * s.rho;
    s.alpha = g.alpha;
    if (g.oilClass != OilClass::None) {
        s.alpha = goldPressureViscosity(g.oilClass, nu);
        s.alphaOfClass = true;
    }
    s.conductivity = g.conductivity;
    // -d ln(nu rho) / dT by a central difference of 0.5 K each side: the Walther line is smooth
    // on that scale and the density's share is exact.
    constexpr double h = 0.5;
    const double nuUp = waltherViscosity(g.nu40, g.nu100, temperatureC + h);
    const double nuDown = waltherViscosity(g.nu40, g.nu100, temperatureC - h);
    const double rhoUp = 1 - kLubricantExpansion * (temperatureC + h - 15);
    const double rhoDown = 1 - kLubricantExpansion * (temperatureC - h - 15);
    if (nuUp > 0 && nuDown > 0 && rhoUp > 0 && rhoDown > 0)
        s.beta = -(std::log(nuUp * rhoUp) - std::log(nuDown * rhoDown)) / (2 * h);
    return s;
}

} // namespace calvoro
