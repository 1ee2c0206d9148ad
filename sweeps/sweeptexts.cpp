// Captions, units and reasons of a sweep in the chosen language and unit system.
#include "sweeps/sweeptexts.h"

#include "language/languagetable.h"
#include "run/sweeps/sweeplines.h"

#include <QLocale>
#include <QRegularExpression>

namespace calvoro {

namespace {

QString captionOf(int line, bool bodyTwo, const char* suffix, const QStringList& lines) {
    QString t = languageLine(lines, line).trimmed();
    // The report's labels end in " =".
    static const QRegularExpression equals(QStringLiteral("\\s*=\\s*$"));
    t.remove(equals);
    if (bodyTwo)
        t.replace(QLatin1Char('1'), QLatin1Char('2'));
    if (suffix)
        t += QString::fromUtf8(suffix);
    return t;
}

} // namespace

QString sweepCaption(const SweepInput& input, const QStringList& lines) {
    return captionOf(input.captionLine, false, nullptr, lines);
}

QString sweepCaption(const SweepResult& result, const QStringList& lines) {
    return captionOf(result.captionLine, result.bodyTwo, result.suffix, lines);
}

QString sweepUnitText(SweepUnit unit, bool si) {
    return QString::fromStdString(displayCaption(unit, si));
}

QString withUnit(const QString& caption, SweepUnit unit, bool si) {
    const QString u = sweepUnitText(unit, si);
    return u.isEmpty() ? caption : caption + QStringLiteral(" [") + u + QLatin1Char(']');
}

QString sweepReason(const SweepValue& value, const QStringList& lines) {
    if (!value.message.empty())
        return QString::fromStdString(value.message);
    return languageLine(lines, value.reasonLine).trimmed();
}

QString sweepNumberText(double siValue, SweepUnit unit, bool si, int digits) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const double v = displayValue(unit, siValue, si);
    return locale.toString(v == 0 ? 0.0 : v, 'g', digits);
}

} // namespace calvoro
