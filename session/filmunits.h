#pragma once
// Units of the lubricant film's inputs and results in both unit systems: what a typed number is
// in SI units (m/s, Pa s, 1/Pa, degrees C, m, m2/s, kg/m3), the captions, and the number text of
// a film result.
#include <QLocale>
#include <QString>

namespace calvoro {

enum class FilmQuantity {
    Speed,              // m/s or ft/min
    Viscosity,          // Pa s or cP
    PressureViscosity,  // 1/Pa or 1/psi
    Temperature,        // degrees C or F (the SI value is in degrees C)
    Thickness,          // roughness and film thickness: um or uin
    KinematicViscosity, // mm2/s or cSt
    Density,            // kg/m3 or lb/ft3
    Conductivity,       // W/(m K) or BTU/(h ft F)
    SpecificHeat,       // J/(kg K) or BTU/(lb F)
    TemperatureRise,    // K or degrees F of a difference
    Plain,              // friction coefficients, ratios
    Angle,              // degrees
    PerTemperature,     // temperature-viscosity coefficient: 1/K or 1/F
};

// The SI value of a number in the unit of the system, and back.
double filmValueToSI(FilmQuantity q, double value, bool si);
double filmValueFromSI(FilmQuantity q, double siValue, bool si);

// The caption of the unit ("m/s", "ft/min", "Pa·s", "cP", ...).
QString filmUnitCaption(FilmQuantity q, bool si);

// A result in the locale with `significant` digits, as a fixed number (no exponent down to
// 1e-6 of the unit, nor below 1e9 of it); 0 as "0".
QString filmNumberText(double v, int significant = 3, const QLocale& locale = QLocale());

} // namespace calvoro
