// Number texts with automatic unit prefixes for small lengths (around um), stresses
// (MPa), stiffness (N/m), forces (N) and energy (J). Fixed patterns round to their
// decimals; the exponent patterns keep two decimals.
#include "session/resulttext.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace calvoro {

namespace {

// Which pattern a row uses: fixed decimals, or one digit, two decimals and an
// exponent of at least two digits (signed always, or only when negative).
struct Pattern {
    enum Kind { Fixed, ExpMinus, ExpPlus } kind;
    int decimals;
};

constexpr Pattern fixed(int decimals) {
    return {Pattern::Fixed, decimals};
}
constexpr Pattern expMinus{Pattern::ExpMinus, 2};
constexpr Pattern expPlus{Pattern::ExpPlus, 2};

// The user's locale without group separators: the patterns have none.
QLocale numberLocale() {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString applyPattern(double x, Pattern p) {
    const QLocale locale = numberLocale();
    if (p.kind == Pattern::Fixed)
        return locale.toString(x, 'f', p.decimals);
    // "%.2e" rounds the mantissa and carries into the exponent (9.999e5 -> 1.00e+06).
    const QString c = QString::number(x, 'e', p.decimals);
    const qsizetype e = c.indexOf(QLatin1Char('e'));
    const double mantissa = c.left(e).toDouble();
    const int exponent = c.mid(e + 1).toInt();
    QString text = locale.toString(mantissa, 'f', p.decimals) + QLatin1Char('E');
    if (exponent < 0)
        text += QLatin1Char('-');
    else if (p.kind == Pattern::ExpPlus)
        text += QLatin1Char('+');
    text += QStringLiteral("%1").arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
    return text;
}

QString caption(DisplayQuantity q, bool si) {
    return QString::fromStdString(displayCaption(q, si));
}

const QString micro = QStringLiteral("\u00b5");

struct Row {
    QString unit;
    double number;
    Pattern pattern;
};

Row siLength(double v) {
    const QString mm = caption(DisplayQuantity::Length, true), um = caption(DisplayQuantity::SmallLength, true);
    const double a = std::fabs(v);
    if (a >= 1e6)
        return {"m", v * 1e-6, a > 1e8 ? expMinus : fixed(2)};
    if (a >= 1e5)
        return {mm, v / 1000, fixed(1)};
    if (a >= 1e4)
        return {mm, v / 1000, fixed(2)};
    if (a >= 1000)
        return {mm, v / 1000, fixed(3)};
    if (a >= 100)
        return {um, v, fixed(1)};
    if (a >= 10)
        return {um, v, fixed(2)};
    if (a >= 1)
        return {um, v, fixed(3)};
    if (a >= 0.1)
        return {"nm", v * 1000, fixed(1)};
    if (a >= 0.01)
        return {"nm", v * 1000, fixed(2)};
    if (a >= 0.001)
        return {"nm", v * 1000, fixed(3)};
    if (a >= 1e-5)
        return {"nm", v * 1000, fixed(4)};
    return {um, v, fixed(3)};
}

// SI stress in MPa and stiffness in N/m share their rows; only the top row differs.
Row siStressOrStiffness(double v, const QString& key) {
    const double a = std::fabs(v);
    if (a >= 10000) {
        if (key == QLatin1String("N/m"))
            return {key, v, expMinus};
        const Pattern p = a > 1e7 ? expMinus : a > 1e6 ? fixed(0) : a > 1e5 ? fixed(1) : fixed(2);
        return {caption(DisplayQuantity::Modulus, true), v / 1000, p};
    }
    if (a >= 1000)
        return {key, v, fixed(0)};
    if (a >= 100)
        return {key, v, fixed(1)};
    if (a >= 1)
        return {key, v, fixed(2)};
    if (a >= 0.1)
        return {key, v, fixed(3)};
    if (a >= 0.001)
        return {key, v, fixed(5)};
    return {key, v, expMinus};
}

// v in N. The unit is the table's prefix for the force (the graph's axis divides by it); the
// number keeps the arithmetic it always had.
Row siForce(double v) {
    const QString unit = QString::fromStdString(forceResultUnit(v, true).caption);
    const double a = std::fabs(v);
    if (a >= 1e6)
        return {unit, v / 1000, a > 1e8 ? expMinus : fixed(2)};
    if (a >= 1e5)
        return {unit, v / 1000, fixed(1)};
    if (a >= 1e4)
        return {unit, v / 1000, fixed(2)};
    if (a >= 100)
        return {unit, v, fixed(1)};
    if (a >= 10)
        return {unit, v, fixed(2)};
    if (a >= 1)
        return {unit, v, fixed(3)};
    if (a >= 0.1)
        return {unit, v * 1000, fixed(1)};
    if (a >= 0.01)
        return {unit, v * 1000, fixed(2)};
    if (a >= 0.001)
        return {unit, v * 1000, fixed(3)};
    if (a >= 1e-5)
        return {unit, v * 1e6, fixed(0)};
    return {unit, v * 1e6, fixed(3)};
}

// m in metres: inches, mil and microinches as the inputs and the sweeps have them.
Row imperialLength(double m) {
    const double perMil = displayDivisor(DisplayQuantity::SmallLength, false);
    const double s = std::fabs(m) / perMil; // size in mil
    const double inch = m / displayDivisor(DisplayQuantity::Length, false), mil = m / perMil,
                 uin = m / displayDivisor(DisplayQuantity::Roughness, false);
    const QString in = caption(DisplayQuantity::Length, false), milUnit = caption(DisplayQuantity::SmallLength, false),
                  uinUnit = caption(DisplayQuantity::Roughness, false);
    if (s >= 1e7)
        return {in, inch, expMinus};
    if (s >= 1e6)
        return {in, inch, fixed(0)};
    if (s >= 1e5)
        return {in, inch, fixed(1)};
    if (s >= 1e4)
        return {in, inch, fixed(2)};
    if (s >= 1000)
        return {in, inch, fixed(3)};
    if (s >= 100)
        return {milUnit, mil, fixed(1)};
    if (s >= 10)
        return {milUnit, mil, fixed(2)};
    if (s >= 0.1)
        return {milUnit, mil, fixed(3)};
    if (s >= 0.01)
        return {uinUnit, uin, fixed(2)};
    if (s >= 0.001)
        return {uinUnit, uin, fixed(3)};
    if (s >= 1e-5)
        return {uinUnit, uin, fixed(4)};
    return {milUnit, mil, fixed(3)};
}

// Imperial stress (psi), stiffness (lbf/in) and force (lbf), already converted.
Row imperialScaled(double x, const QString& unit) {
    const double a = std::fabs(x);
    if (a > 1e5)
        return {unit, x, expMinus};
    if (a >= 1000)
        return {unit, x, fixed(0)};
    if (a >= 100)
        return {unit, x, fixed(1)};
    if (a >= 10)
        return {unit, x, fixed(2)};
    if (a >= 0.1)
        return {unit, x, fixed(3)};
    if (a >= 0.001)
        return {unit, x, fixed(5)};
    return {unit, x, expMinus};
}

Row energy(double v) {
    const double a = std::fabs(v);
    // Below a microjoule (the energy of a small fretting cycle) three decimals of uJ would show
    // 0.000: joules with an exponent keep the digits, as the stiffnesses do.
    if (a > 0 && a < 1e-6)
        return {"J", v, expPlus};
    if (a < 0.001)
        return {micro + "J", v * 1e6, fixed(3)};
    if (a < 1)
        return {caption(DisplayQuantity::Energy, true), v * 1000, fixed(2)};
    if (a < 1000)
        return {"J", v, fixed(2)};
    if (a < 1e6)
        return {"kJ", v / 1000, fixed(3)};
    return {"J", v, expPlus};
}

// v is the value in the quantity's SI base unit of the result rows (um, MPa, N/m, N, J).
// An imperial value goes back to SI and then into its unit, in these steps, so that the
// texts keep every digit they had when the callers passed the base-unit value.
bool pickRow(bool bSI, double v, DisplayQuantity q, Row& row) {
    const ResultBaseUnit base = resultBaseUnit(q, true);
    const ResultBaseUnit imperial = resultBaseUnit(q, false);
    const QString unit = QString::fromStdString(bSI ? base.caption : imperial.caption);
    switch (q) {
    case DisplayQuantity::Energy:
        row = bSI ? energy(v) : imperialScaled(v * base.divisor / imperial.divisor, unit);
        return true;
    case DisplayQuantity::SmallLength:
        row = bSI ? siLength(v) : imperialLength(v * base.divisor);
        return true;
    case DisplayQuantity::Stress:
    case DisplayQuantity::Stiffness:
        row = bSI ? siStressOrStiffness(v, unit) : imperialScaled(v * base.divisor / imperial.divisor, unit);
        return true;
    case DisplayQuantity::Force:
        // Imperial forces are shown in lbf with the rows of the other imperial quantities.
        row = bSI ? siForce(v) : imperialScaled(v * base.divisor / imperial.divisor, unit);
        return true;
    case DisplayQuantity::Area: {
        // In the table's unit with its significant digits (an exponent below 1e-5 of it).
        const double shown = displayValue(q, v, bSI);
        const double a = std::fabs(shown);
        const int magnitude = a > 0 ? static_cast<int>(std::floor(std::log10(a))) : 0;
        row = {caption(q, bSI), shown,
               a > 0 && a < 1e-5 ? expMinus : fixed(std::max(0, kShownSignificantDigits - 1 - magnitude))};
        return true;
    }
    default:
        return false;
    }
}

// value is in the base unit of the quantity's result rows (um, MPa, N/m, N, J).
ShownValue formatBaseValue(bool bSI, double value, DisplayQuantity q) {
    // Nothing that is not a number may reach the screen.
    if (!std::isfinite(value))
        return {};
    Row row;
    if (!pickRow(bSI, value, q, row))
        return {value == 0 ? QStringLiteral("0") : QString(), QString()};
    if (value == 0)
        return {QStringLiteral("0"), row.unit};
    return {applyPattern(row.number, row.pattern), row.unit};
}

} // namespace

ShownValue formatResult(bool bSI, double siValue, DisplayQuantity q) {
    const double divisor = resultBaseUnit(q, true).divisor;
    return formatBaseValue(bSI, divisor == 0 ? siValue : siValue / divisor, q);
}

ShownValue formatReadOutLength(bool bSI, double metres) {
    return formatBaseValue(bSI, metres * 1e6, DisplayQuantity::SmallLength);
}

ShownValue formatMeanPressure(bool bSI, double p0) {
    return formatBaseValue(bSI, p0 / 1.5e6, DisplayQuantity::Stress);
}

} // namespace calvoro
