// Divisors and names of the sweep units (SI base units per shown unit).
#include "sweeps/model/sweepunits.h"

namespace calvoro {

namespace {
// Exact by definition: 1 in = 25.4 mm, 1 lbf = 4.4482216152605 N; the same numbers as the
// main window's unit table.
constexpr double kInch = 0.0254;
// A mil is a thousandth of an inch and a microinch a millionth: 0.0254 / 1e3 and 0.0254 / 1e6.
constexpr double kMil = 2.54e-5;
constexpr double kMicroinch = 2.54e-8;
constexpr double kLbf = 4.4482216152605;
// One pound-force per square inch: 4.4482216152605 / 0.0254² ≈ 6894.757 Pa; a ksi is 1000 of them.
constexpr double kPsi = 6894.757293168362;
constexpr double kKsi = 6894757.293168361;
constexpr double kFootPerMinute = 0.00508; // 0.3048 m in 60 s
constexpr double kCentipoise = 1e-3;
constexpr double kFahrenheitDegree = 5.0 / 9.0;
constexpr double kFahrenheitAtZeroCelsius = 32;
} // namespace

// The shown number is the SI value divided by this: 0.0254 m reads 25.4 (mm) in SI and 1 (in)
// otherwise. Energy uses mJ in both systems; angles and plain numbers divide by 1.
double sweepUnitDivisor(SweepUnit unit, bool si) {
    switch (unit) {
    case SweepUnit::Length:
        return si ? 1e-3 : kInch;
    case SweepUnit::SmallLength:
        return si ? 1e-6 : kMil;
    case SweepUnit::Roughness:
        return si ? 1e-6 : kMicroinch;
    case SweepUnit::Force:
        return si ? 1.0 : kLbf;
    case SweepUnit::Modulus:
        return si ? 1e9 : kKsi;
    case SweepUnit::Stress:
        return si ? 1e6 : kPsi;
    case SweepUnit::Stiffness:
        // Lbf per mil: 4.4482 / 2.54e-5 ≈ 175127 N/m.
        return si ? 1e6 : kLbf / kMil;
    case SweepUnit::Energy:
        return 1e-3;
    case SweepUnit::Speed:
        return si ? 1.0 : kFootPerMinute;
    case SweepUnit::Viscosity:
        return si ? 1.0 : kCentipoise;
    case SweepUnit::PressureViscosity:
        // The value is per pascal, so the divisor is the inverse: 2e-8 1/Pa × 6894.757 reads
        // 1.379e-4 1/psi.
        return si ? 1.0 : 1 / kPsi;
    case SweepUnit::Temperature:
        return si ? 1.0 : kFahrenheitDegree;
    case SweepUnit::Angle:
    case SweepUnit::Plain:
        break;
    }
    return 1.0;
}

// The two escaped names are UTF-8 bytes: a middle dot in Pa·s and the degree sign; Plain has no
// name.
std::string sweepUnitName(SweepUnit unit, bool si) {
    switch (unit) {
    case SweepUnit::Length:
        return si ? "mm" : "in";
    case SweepUnit::SmallLength:
        return si ? "um" : "mil";
    case SweepUnit::Roughness:
        return si ? "um" : "uin";
    case SweepUnit::Force:
        return si ? "N" : "Lbf";
    case SweepUnit::Modulus:
        return si ? "GPa" : "ksi";
    case SweepUnit::Stress:
        return si ? "MPa" : "psi";
    case SweepUnit::Stiffness:
        return si ? "N/um" : "Lbf/mil";
    case SweepUnit::Energy:
        return "mJ";
    case SweepUnit::Speed:
        return si ? "m/s" : "ft/min";
    case SweepUnit::Viscosity:
        return si ? "Pa\xc2\xb7s" : "cP";
    case SweepUnit::PressureViscosity:
        return si ? "1/Pa" : "1/psi";
    case SweepUnit::Temperature:
        return si ? u8"\u00b0C" : u8"\u00b0F";
    case SweepUnit::Angle:
        return "\xc2\xb0"; // the degree sign
    case SweepUnit::Plain:
        break;
    }
    return {};
}

// A Fahrenheit reading scales first, then shifts: 100 °C / (5/9) = 180, plus 32 gives 212 °F.
double sweepShownValue(SweepUnit unit, double siValue, bool si) {
    const double shown = siValue / sweepUnitDivisor(unit, si);
    return unit == SweepUnit::Temperature && !si ? shown + kFahrenheitAtZeroCelsius : shown;
}

// The inverse undoes the shift before scaling: 212 °F − 32 = 180, × 5/9 = 100 °C.
double sweepSIValue(SweepUnit unit, double shown, bool si) {
    if (unit == SweepUnit::Temperature && !si)
        shown -= kFahrenheitAtZeroCelsius;
    return shown * sweepUnitDivisor(unit, si);
}

} // namespace calvoro
