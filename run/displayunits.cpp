// The table of shown units: divisors and captions per unit system.
#include "run/displayunits.h"

#include <cstddef>
#include <limits>

namespace calvoro {

namespace {

// One row of the table. Each divisor is the SI value of one shown unit, so the shown number is the
// SI value over the divisor. For example, a stress of 250e6 Pa over 1e6 shows as 250 MPa. The
// captions are UTF-8 byte strings.
struct Units {
    double siDivisor, imperialDivisor;
    const char* siCaption;
    const char* imperialCaption;
};

// In the order of DisplayQuantity.
const Units kUnits[] = {
    {1e-3, kMetresPerInch, "mm", "in"},                                                  // Length
    {1e-6, kMetresPerMil, "\xc2\xb5m", "mil"},                                           // SmallLength
    {1e-6, kMetresPerMicroinch, "\xc2\xb5m", "\xc2\xb5in"},                              // Roughness
    {1.0, kNewtonsPerLbf, "N", "Lbf"},                                                   // Force
    {1e9, kPascalsPerKsi, "GPa", "ksi"},                                                 // Modulus
    {1e6, kPascalsPerPsi, "MPa", "psi"},                                                 // Stress
    {1e6, kNewtonsPerLbf / kMetresPerMil, "N/\xc2\xb5m", "Lbf/mil"},                     // Stiffness
    {1e-3, kJoulesPerInchPound, "mJ", "in\xc2\xb7lbf"},                                  // Energy
    {1.0, 1.0, "\xc2\xb0", "\xc2\xb0"},                                                  // Angle
    {1.0, 1.0, "", ""},                                                                  // Plain
    {1.0, kMetresPerSecondPerFootPerMinute, "m/s", "ft/min"},                            // Speed
    {1.0, kPascalSecondsPerCentipoise, "Pa\xc2\xb7s", "cP"},                             // Viscosity
    {1.0, 1 / kPascalsPerPsi, "1/Pa", "1/psi"},                                          // PressureViscosity
    {1.0, 5.0 / 9.0, u8"\u00b0C", u8"\u00b0F"},                                          // Temperature
    {1e-6, kMetresPerMicroinch, "\xc2\xb5m", "\xc2\xb5in"},                              // FilmThickness
    {1e-6, 1e-6, "mm\xc2\xb2/s", "cSt"},                                                 // KinematicViscosity
    {1.0, kKilogramsPerCubicMetrePerPoundPerCubicFoot, "kg/m\xc2\xb3", "lb/ft\xc2\xb3"}, // Density
    {1e-6, kMetresPerInch* kMetresPerInch, "mm\xc2\xb2", "in\xc2\xb2"},                  // Area
    {1.0, kWattsPerMetreKelvinPerBtuPerHourFootF, "W/(m\xc2\xb7K)",
     "BTU/(h\xc2\xb7"
     "ft\xc2\xb7\xc2\xb0"
     "F)"},
    {1.0, kJoulesPerKilogramKelvinPerBtuPerPoundF, "J/(kg\xc2\xb7K)",
     "BTU/(lb\xc2\xb7\xc2\xb0"
     "F)"},
    {1.0, 5.0 / 9.0, "K", u8"\u00b0F"},     // TemperatureRise
    {1.0, 9.0 / 5.0, "1/K", u8"1/\u00b0F"}, // PerTemperature
};

// The row count must equal the last enumerator plus one, so a quantity added without a row fails
// to compile. The rows must still follow the enum's order by hand, because unitsOf indexes by
// position.
static_assert(sizeof kUnits / sizeof kUnits[0] == static_cast<std::size_t>(DisplayQuantity::PerTemperature) + 1,
              "one row per quantity");

// Indexes the table by the enumerator's integer value, relying on the row order noted above
// kUnits.
const Units& unitsOf(DisplayQuantity q) {
    return kUnits[static_cast<int>(q)];
}

} // namespace

// For Temperature this is the size of a degree (5/9 in imperial), not a full conversion;
// displayValue handles the offset.
double displayDivisor(DisplayQuantity q, bool si) {
    return si ? unitsOf(q).siDivisor : unitsOf(q).imperialDivisor;
}

// Degrees F from degrees C as 9/5 C + 32, and back as (F - 32) 5/9: the film panel's forms.
double displayValue(DisplayQuantity q, double siValue, bool si) {
    // Temperature carries an offset, so no divisor alone converts it. For example, 100 °C shows as
    // 100 * 9 / 5 + 32 = 212 °F.
    if (q == DisplayQuantity::Temperature)
        return si ? siValue : siValue * 9 / 5 + 32;
    // Every other quantity is a plain ratio. For example, a length of 0.0254 m over kMetresPerInch
    // shows as 1 in.
    return siValue / displayDivisor(q, si);
}

// Undoes displayValue. For example, 212 °F gives (212 - 32) * 5 / 9 = 100 °C.
double siValueOfDisplayed(DisplayQuantity q, double shown, bool si) {
    if (q == DisplayQuantity::Temperature)
        return si ? shown : (shown - 32) * 5 / 9;
    // The shown number times the SI value per shown unit; 1 in gives 0.0254 m.
    return shown * displayDivisor(q, si);
}

// The const char* row converts to a std::string; Plain gives an empty caption in both systems.
std::string displayCaption(DisplayQuantity q, bool si) {
    return si ? unitsOf(q).siCaption : unitsOf(q).imperialCaption;
}

// Only five quantities get a base for prefixed result texts. Every other quantity returns divisor
// 0, which callers read as "not shown with prefixes".
ResultBaseUnit resultBaseUnit(DisplayQuantity q, bool si) {
    switch (q) {
    case DisplayQuantity::SmallLength:
    case DisplayQuantity::Stress:
        return {displayDivisor(q, si), displayCaption(q, si)};
    case DisplayQuantity::Stiffness:
        // Stiffness uses N/m and lbf/in as its base here, not the table's N/µm and Lbf/mil, so the
        // prefix picked by magnitude starts from the plain unit.
        return si ? ResultBaseUnit{1.0, "N/m"} : ResultBaseUnit{kNewtonsPerMetrePerLbfPerInch, "lbf/in"};
    case DisplayQuantity::Force:
        // The SI force keeps the table's N. The imperial caption is the lowercase "lbf" rather
        // than the table's "Lbf".
        return si ? ResultBaseUnit{displayDivisor(q, si), displayCaption(q, si)}
                  : ResultBaseUnit{kNewtonsPerLbf, "lbf"};
    case DisplayQuantity::Energy:
        // Energy uses J in SI, where the table shows mJ, and keeps the table's in·lbf caption in
        // imperial.
        return si ? ResultBaseUnit{1.0, "J"} : ResultBaseUnit{kJoulesPerInchPound, displayCaption(q, si)};
    default:
        return {0.0, std::string()};
    }
}

// Picks the prefix by magnitude. For example, 25000 N reaches 1e4 and gives divisor 1e3 and "kN",
// shown as 25 kN; 0.005 N gives "mN", shown as 5 mN.
ResultBaseUnit forceResultUnit(double newtons, bool si) {
    const ResultBaseUnit base = resultBaseUnit(DisplayQuantity::Force, si);
    // The magnitude only, so a negative force gets the same prefix as its positive counterpart.
    const double a = newtons < 0 ? -newtons : newtons;
    // Imperial always uses lbf. NaN fails the comparison and infinity exceeds max, so both fall
    // back to plain N.
    if (!si || !(a <= std::numeric_limits<double>::max()))
        return base;
    // From 1e4 N up, kN; forces from 1 N up to just below 1e4 N stay in N.
    if (a >= 1e4)
        return {1e3 * base.divisor, "k" + base.caption};
    if (a >= 1)
        return base;
    if (a >= 1e-3)
        return {1e-3 * base.divisor, "m" + base.caption};
    // Below 1 mN, including 0, the force is shown in µN.
    return {1e-6 * base.divisor, "\xc2\xb5" + base.caption};
}

} // namespace calvoro
