// Unit factors, captions and number texts of the lubricant film.
#include "session/filmunits.h"

#include "run/displayunits.h"

#include <cmath>

namespace calvoro {

namespace {

// Maps each film quantity to the display quantity of the shared unit routines. Only Thickness
// changes its name, to FilmThickness. Plain leaves the switch and reaches the same final return as
// any value not listed, so both come out as DisplayQuantity::Plain.
DisplayQuantity displayQuantity(FilmQuantity q) {
    switch (q) {
    case FilmQuantity::Speed:
        return DisplayQuantity::Speed;
    case FilmQuantity::Viscosity:
        return DisplayQuantity::Viscosity;
    case FilmQuantity::PressureViscosity:
        return DisplayQuantity::PressureViscosity;
    case FilmQuantity::Temperature:
        return DisplayQuantity::Temperature;
    case FilmQuantity::Thickness:
        return DisplayQuantity::FilmThickness;
    case FilmQuantity::KinematicViscosity:
        return DisplayQuantity::KinematicViscosity;
    case FilmQuantity::Density:
        return DisplayQuantity::Density;
    case FilmQuantity::Conductivity:
        return DisplayQuantity::Conductivity;
    case FilmQuantity::SpecificHeat:
        return DisplayQuantity::SpecificHeat;
    case FilmQuantity::TemperatureRise:
        return DisplayQuantity::TemperatureRise;
    case FilmQuantity::Angle:
        return DisplayQuantity::Angle;
    case FilmQuantity::PerTemperature:
        return DisplayQuantity::PerTemperature;
    case FilmQuantity::Plain:
        break;
    }
    return DisplayQuantity::Plain;
}

} // namespace

// Both directions go through the display-unit routines, so a film box converts exactly as any
// other box of the same display quantity.
double filmValueToSI(FilmQuantity q, double value, bool si) {
    return siValueOfDisplayed(displayQuantity(q), value, si);
}

double filmValueFromSI(FilmQuantity q, double siValue, bool si) {
    return displayValue(displayQuantity(q), siValue, si);
}

QString filmUnitCaption(FilmQuantity q, bool si) {
    return QString::fromStdString(displayCaption(displayQuantity(q), si));
}

// Example with significant 3: v = 0.01234 gives magnitude -2, decimals 3-1+2 = 4, "0.0123". v =
// 12345 gives magnitude 4 and decimals -2 clamped to 0, so "12345" keeps every whole digit rather
// than rounding to 12300.
QString filmNumberText(double v, int significant, const QLocale& locale) {
    // Zero, NaN and both infinities read "0"; log10 of zero would be minus infinity.
    if (v == 0 || !std::isfinite(v))
        return QStringLiteral("0");
    const int magnitude = int(std::floor(std::log10(std::fabs(v))));
    // Beyond a billion of the unit (inputs far beyond any bearing) a fixed number would run to
    // hundreds of digits: an exponent keeps it readable.
    if (magnitude >= 9)
        return locale.toString(v, 'g', significant);
    int decimals = significant - 1 - magnitude;
    if (decimals < 0)
        decimals = 0;
    // The cap keeps tiny values short: v = 1e-12 would ask for 14 decimals, is held to 9 and reads
    // as zeros.
    if (decimals > 6 + significant)
        decimals = 6 + significant;
    QString t = locale.toString(v, 'f', decimals);
    // The locale may group thousands; dropping the group separator matches parseLocaleNumber,
    // which rejects it.
    t.remove(locale.groupSeparator());
    return t;
}

} // namespace calvoro
