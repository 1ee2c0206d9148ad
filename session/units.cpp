// Unit factors and captions of both unit systems.
#include "session/units.h"

namespace calvoro {

// Each quantity with a unit takes the divisor of the same quantity from the display-unit table, so
// a typed number and a shown result of one quantity use the same scale. Plain breaks out of the
// switch to 1.0, leaving ratios, friction and angles as typed.
double unitFactor(Quantity q, bool si) {
    switch (q) {
    case Quantity::Length:
        return displayDivisor(DisplayQuantity::Length, si);
    case Quantity::Force:
        return displayDivisor(DisplayQuantity::Force, si);
    case Quantity::Modulus:
        return displayDivisor(DisplayQuantity::Modulus, si);
    case Quantity::Stress:
        return displayDivisor(DisplayQuantity::Stress, si);
    case Quantity::Roughness:
        return displayDivisor(DisplayQuantity::Roughness, si);
    case Quantity::Plain:
        break;
    }
    return 1.0;
}

// The captions are fixed per unit system; Roughness uses the micro sign U+00B5. Plain breaks out
// of the switch to an empty caption.
QString unitCaption(Quantity q, bool si) {
    switch (q) {
    case Quantity::Length:
        return si ? QStringLiteral("mm") : QStringLiteral("in");
    case Quantity::Force:
        return si ? QStringLiteral("Newton") : QStringLiteral("Lbf");
    case Quantity::Modulus:
        return si ? QStringLiteral("GPa") : QStringLiteral("ksi");
    case Quantity::Stress:
        return si ? QStringLiteral("MPa") : QStringLiteral("psi");
    case Quantity::Roughness:
        return si ? QStringLiteral("\u00b5m") : QStringLiteral("\u00b5in");
    case Quantity::Plain:
        break;
    }
    return QString();
}

} // namespace calvoro
