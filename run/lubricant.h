#pragma once
// A lubricant grade at its operating temperature: kinematic viscosity by the Walther line of
// ASTM D341 through the grade's viscosities at 40 and 100 degrees C, density by a linear
// temperature coefficient from its density at 15 degrees C, and the dynamic viscosity
// eta0 = nu rho. Viscosities in mm2/s where a data sheet gives them, everything else SI.
#include "run/filmthermal.h"

#include <string>

namespace calvoro {

// One entry of a lubricant list, as a data sheet gives it.
struct LubricantGrade {
    std::string name;
    double nu40 = 0;  // kinematic viscosity at 40 degrees C, mm2/s
    double nu100 = 0; // kinematic viscosity at 100 degrees C, mm2/s
    double rho15 = 0; // density at 15 degrees C, kg/m3
    double alpha = 0; // pressure-viscosity coefficient, 1/Pa
    // The base oil's class: with one, alpha at the operating temperature follows from the
    // viscosity there (Gold et al. 2001) instead of the fixed alpha above.
    OilClass oilClass = OilClass::None;
    double conductivity = kOilConductivityDefault; // thermal conductivity, W/(m K)
};

// The lubricant's thermal expansion: rho(T) = rho15 (1 - beta (T - 15 C)), beta in 1/K. About
// 0.065 % per kelvin, a typical value for mineral oils near their working temperatures.
constexpr double kLubricantExpansion = 6.5e-4;

// The temperatures at which the Walther line is used, degrees C: its extrapolation is trusted
// no further.
constexpr double kLubricantTemperatureMin = -50;
constexpr double kLubricantTemperatureMax = 250;

// The lowest kinematic viscosity the ASTM D341 equations cover, mm2/s.
constexpr double kWaltherViscosityMin = 0.21;

enum class LubricantProblem {
    None,
    Viscosities,       // nu40 must be above nu100, and both at least kWaltherViscosityMin
    Density,           // rho15 must be more than 0 (and stay so at the temperature)
    PressureViscosity, // alpha must be more than 0
    Conductivity,      // the oil's thermal conductivity must be more than 0
    TemperatureOutOfRange,
};

// The grade's own data: the first rule it breaks (the temperature is not looked at).
LubricantProblem lubricantGradeProblem(const LubricantGrade& grade);

// The grade at a temperature, degrees C.
struct LubricantState {
    LubricantProblem problem = LubricantProblem::None;
    double temperature = 0;    // degrees C
    double nu = 0;             // kinematic viscosity, m2/s
    double rho = 0;            // density, kg/m3
    double eta0 = 0;           // dynamic viscosity, Pa s
    double alpha = 0;          // 1/Pa
    bool alphaOfClass = false; // alpha from the oil class at the temperature
    // The temperature-viscosity coefficient -d ln eta / dT of the Walther line and the density
    // at the temperature, 1/K.
    double beta = 0;
    double conductivity = 0; // W/(m K)
    bool ok() const { return problem == LubricantProblem::None; }
};
LubricantState lubricantAt(const LubricantGrade& grade, double temperatureC);

// The Walther line through (40 C, nu40) and (100 C, nu100), in mm2/s, at a temperature in
// degrees C; 0 outside its domain (see lubricantGradeProblem).
double waltherViscosity(double nu40, double nu100, double temperatureC);

} // namespace calvoro
