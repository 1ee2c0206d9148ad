// Unit factors and captions of both unit systems.
#include "session/units.h"

namespace calvoro {

double unitFactor(Quantity q, bool si) {
    switch (q) {
    case Quantity::Length:
        return si ? 0.001 : kMetresPerInch;
    case Quantity::Force:
        return si ? 1.0 : kNewtonsPerLbf;
    case Quantity::Modulus:
        return si ? 1e9 : kPascalsPerKsi;
    case Quantity::Stress:
        return si ? 1e6 : kPascalsPerPsi;
    case Quantity::Roughness:
        return si ? 1e-6 : kMetresPerMicroinch;
    case Quantity::Plain:
        break;
    }
    return 1.0;
}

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
        return si ? QStringLiteral("um") : QStringLiteral("uin");
    case Quantity::Plain:
        break;
    }
    return QString();
}

} // namespace calvoro
