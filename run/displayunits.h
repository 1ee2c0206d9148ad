#pragma once
// The one table of the units numbers are shown in, per unit system: for every kind of quantity
// the program shows, the SI value per shown unit and the unit's caption (UTF-8). A value in SI
// base units (m, N, Pa, J, N/m, m/s, Pa s, 1/Pa, m2/s, kg/m3; angles and temperatures in degrees,
// temperatures in degrees C) divided by the divisor is the number shown; a temperature in degrees
// F also moves by 32. The sweeps, the film panel and report, the graph axes and the inputs'
// conversions read it. No Qt.
#include <string>

namespace calvoro {

enum class DisplayQuantity {
    Length,      // radii, length, D1, D2: mm or in
    SmallLength, // contact size, approach, depths: µm or mil
    Roughness,   // µm or µin
    Force,       // N or Lbf
    Modulus,     // GPa or ksi
    Stress,      // MPa or psi
    Stiffness,   // N/µm or Lbf/mil
    Energy,      // mJ or in·lbf (the result panels: J with prefixes, or in·lbf)
    Angle,       // degrees
    Plain,       // ratios, friction coefficients, hardness numbers
    // The lubricant film's inputs and results.
    Speed,              // m/s or ft/min
    Viscosity,          // Pa s or cP
    PressureViscosity,  // 1/Pa or 1/psi
    Temperature,        // degrees C or F
    FilmThickness,      // film and its roughness values: µm or µin
    KinematicViscosity, // mm2/s or cSt (the same unit)
    Density,            // kg/m3 or lb/ft3
    Area,               // the contact area: mm2 or in2
    // The contact temperature's inputs and results.
    Conductivity,    // W/(m K) or BTU/(h ft F)
    SpecificHeat,    // J/(kg K) or BTU/(lb F)
    TemperatureRise, // K or degrees F of a difference (no offset)
    PerTemperature,  // 1/K or 1/F
};

// Exact by definition: 1 in = 25.4 mm, 1 lbf = 4.4482216152605 N, 1 ft = 0.3048 m, 1 lb =
// 0.45359237 kg; 1 psi = 1 lbf/in2.
constexpr double kMetresPerInch = 0.0254;
constexpr double kMetresPerMil = 2.54e-5;
constexpr double kMetresPerMicroinch = 2.54e-8;
constexpr double kNewtonsPerLbf = 4.4482216152605;
constexpr double kPascalsPerPsi = 6894.757293168362;
constexpr double kPascalsPerKsi = 6894757.293168361;
constexpr double kNewtonsPerMetrePerLbfPerInch = 175.12683524647636;
constexpr double kMetresPerSecondPerFootPerMinute = 0.00508; // 0.3048 m in 60 s
constexpr double kPascalSecondsPerCentipoise = 1e-3;
constexpr double kKilogramsPerCubicMetrePerPoundPerCubicFoot = 16.018463373960138;
constexpr double kJoulesPerInchPound = kMetresPerInch * kNewtonsPerLbf; // 1 in·lbf
// The International Table BTU, 1055.05585262 J: 1 BTU/(h ft F) = 1055.05585262 / 3600 / 0.3048
// / (5/9) W/(m K); 1 BTU/(lb F) = 4186.8 J/(kg K).
constexpr double kWattsPerMetreKelvinPerBtuPerHourFootF = 1.7307346663713912;
constexpr double kJoulesPerKilogramKelvinPerBtuPerPoundF = 4186.8;

// SI value per shown unit (for a temperature: per degree).
double displayDivisor(DisplayQuantity q, bool si);

// The number shown for an SI value, and the SI value of a shown number.
double displayValue(DisplayQuantity q, double siValue, bool si);
double siValueOfDisplayed(DisplayQuantity q, double shown, bool si);

// The significant digits of a value shown straight from the table of output quantities.
constexpr int kShownSignificantDigits = 4;

// The unit's caption, UTF-8 ("mm", "N/µm", "Pa·s", "°C"); empty for plain numbers.
std::string displayCaption(DisplayQuantity q, bool si);

// The result panels, the reports and the graph read-outs pick a prefix by magnitude (µm to nm,
// mm or m; MPa to GPa; N to mN or kN) around a base unit of their own: the table's unit above
// for small lengths, stresses and SI forces, and N/m and lbf/in for stiffness, lbf for the
// imperial force and J (in·lbf) for energy, where the sweeps show N/µm, Lbf/mil, Lbf and mJ. The
// divisor is 0 for a quantity those panels do not show with prefixes.
struct ResultBaseUnit {
    double divisor; // SI value per base unit
    std::string caption;
};
ResultBaseUnit resultBaseUnit(DisplayQuantity q, bool si);

// The unit the result texts show a force in, and its divisor: in SI the prefix by magnitude (kN
// from 10 kN, N from 1 N, mN from 1 mN, µN below), in imperial units lbf; N for a force that is
// not finite.
ResultBaseUnit forceResultUnit(double newtons, bool si);

} // namespace calvoro
