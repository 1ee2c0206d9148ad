// Unit factors, captions and number texts of the lubricant film.
#include "session/filmunits.h"

#include "session/units.h"

#include <cmath>

namespace calvoro {

namespace {

constexpr double kMetresPerSecondPerFootPerMinute = 0.00508; // 0.3048 m / 60 s
constexpr double kPascalSecondsPerCentipoise = 1e-3;
constexpr double kKilogramsPerCubicMetrePerPoundPerCubicFoot = 16.018463373960138;

double factor(FilmQuantity q, bool si) {
    switch (q) {
    case FilmQuantity::Speed:
        return si ? 1.0 : kMetresPerSecondPerFootPerMinute;
    case FilmQuantity::Viscosity:
        return si ? 1.0 : kPascalSecondsPerCentipoise;
    case FilmQuantity::PressureViscosity:
        return si ? 1.0 : 1 / kPascalsPerPsi;
    case FilmQuantity::Thickness:
        return si ? 1e-6 : kMetresPerMicroinch;
    case FilmQuantity::KinematicViscosity:
        return 1e-6; // mm2/s and cSt are the same
    case FilmQuantity::Density:
        return si ? 1.0 : kKilogramsPerCubicMetrePerPoundPerCubicFoot;
    case FilmQuantity::Temperature:
        break;
    }
    return 1.0;
}

} // namespace

double filmValueToSI(FilmQuantity q, double value, bool si) {
    if (q == FilmQuantity::Temperature)
        return si ? value : (value - 32) * 5 / 9;
    return value * factor(q, si);
}

double filmValueFromSI(FilmQuantity q, double siValue, bool si) {
    if (q == FilmQuantity::Temperature)
        return si ? siValue : siValue * 9 / 5 + 32;
    return siValue / factor(q, si);
}

QString filmUnitCaption(FilmQuantity q, bool si) {
    switch (q) {
    case FilmQuantity::Speed:
        return si ? QStringLiteral("m/s") : QStringLiteral("ft/min");
    case FilmQuantity::Viscosity:
        return si ? QStringLiteral("Pa\u00b7s") : QStringLiteral("cP");
    case FilmQuantity::PressureViscosity:
        return si ? QStringLiteral("1/Pa") : QStringLiteral("1/psi");
    case FilmQuantity::Temperature:
        return si ? QStringLiteral("\u00b0C") : QStringLiteral("\u00b0F");
    case FilmQuantity::Thickness:
        return si ? QStringLiteral("\u00b5m") : QStringLiteral("\u00b5in");
    case FilmQuantity::KinematicViscosity:
        return si ? QStringLiteral("mm\u00b2/s") : QStringLiteral("cSt");
    case FilmQuantity::Density:
        return si ? QStringLiteral("kg/m\u00b3") : QStringLiteral("lb/ft\u00b3");
    }
    return QString();
}

QString filmNumberText(double v, int significant, const QLocale& locale) {
    if (v == 0 || !std::isfinite(v))
        return QStringLiteral("0");
    const int magnitude = int(std::floor(std::log10(std::fabs(v))));
    int decimals = significant - 1 - magnitude;
    if (decimals < 0)
        decimals = 0;
    if (decimals > 6 + significant)
        decimals = 6 + significant;
    QString t = locale.toString(v, 'f', decimals);
    t.remove(locale.groupSeparator());
    return t;
}

} // namespace calvoro
