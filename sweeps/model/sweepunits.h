#pragma once
// The units a sweep shows its inputs and results in, per unit system: a value in SI base units
// (m, N, Pa, J, N/m, m/s, Pa s, 1/Pa; angles and temperatures in degrees) divided by the unit's
// divisor is the number shown; a temperature in degrees F also moves by 32. The inputs keep the
// units of the main window's boxes and the film panel's; lengths of the contact in um or mil, as
// the graph window shows them.
#include <string>

namespace calvoro {

enum class SweepUnit {
    Length,      // radii, length, D1, D2: mm or in
    SmallLength, // contact size, approach, depths: um or mil
    Roughness,   // um or uin
    Force,       // N or Lbf
    Modulus,     // GPa or ksi
    Stress,      // MPa or psi
    Stiffness,   // N/um or Lbf/mil
    Energy,      // mJ in both systems, as the result panels show energies in joules
    Angle,       // degrees
    Plain,       // ratios, friction coefficients, hardness numbers
    // The film panel's inputs.
    Speed,             // m/s or ft/min
    Viscosity,         // Pa s or cP
    PressureViscosity, // 1/Pa or 1/psi
    Temperature,       // degrees C or F
};

// SI base units per shown unit (for a temperature: per degree).
double sweepUnitDivisor(SweepUnit unit, bool si);

// The number shown for an SI value, and the SI value of a shown number.
double sweepShownValue(SweepUnit unit, double siValue, bool si);
double sweepSIValue(SweepUnit unit, double shown, bool si);

// The unit's name as the axes and the table head show it (UTF-8); empty for plain numbers.
std::string sweepUnitName(SweepUnit unit, bool si);

// Two results share a value axis when they share a unit.
inline bool sameAxisUnit(SweepUnit a, SweepUnit b) {
    return a == b;
}

} // namespace calvoro
