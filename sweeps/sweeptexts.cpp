// Captions, units and reasons of a sweep in the chosen language and unit system.
#include "sweeps/sweeptexts.h"

#include "language/languagetable.h"
#include "run/sweeps/sweeplines.h"
#include "session/filmunits.h"

#include <QLocale>
#include <QRegularExpression>

namespace calvoro {

namespace {

// The line is trimmed, and a trailing "=" with any spaces around it is removed, so "Pressure p0 ="
// becomes "Pressure p0". For body two, every '1' in the caption becomes '2', not only the last
// one. The suffix is appended as UTF-8.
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
    // A plain number has an empty unit text, so no empty brackets are added.
    return u.isEmpty() ? caption : caption + QStringLiteral(" [") + u + QLatin1Char(']');
}

QString sweepReason(const SweepValue& value, const QStringList& lines) {
    // A message from the run takes precedence; only without one is the reason's language line
    // used.
    if (!value.message.empty())
        return QString::fromStdString(value.message);
    return languageLine(lines, value.reasonLine).trimmed();
}

QString sweepNumberText(double siValue, SweepUnit unit, bool si, int digits) {
    QLocale locale;
    // Group separators are left out, so 12345.678 with 6 digits reads "12345.7", with the locale's
    // decimal sign.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const double v = displayValue(unit, siValue, si);
    // Comparing to zero turns -0 into 0, so a negative zero never shows as "-0".
    return locale.toString(v == 0 ? 0.0 : v, 'g', digits);
}

QString sweepFilmDescription(const FilmInputs& film, bool lineContact, bool si) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Each field reads key=value [unit], in the chosen unit system and with 6 significant digits.
    auto value = [&](const char* key, double siValue, FilmQuantity q) {
        const double v = filmValueFromSI(q, siValue, si);
        return QLatin1String(key) + QLatin1Char('=') + locale.toString(v == 0 ? 0.0 : v, 'g', 6) +
               QStringLiteral(" [") + filmUnitCaption(q, si) + QLatin1Char(']');
    };
    QStringList fields;
    // A lubricant from the list is given by name and temperature; a typed one by Eta0 and Alpha.
    if (film.grade) {
        // The field separator may stand in no name.
        fields << QStringLiteral("Lubricant=") +
                      QString::fromStdString(film.grade->name).replace(QLatin1Char(';'), QLatin1Char(','))
               << value("Temperature", film.temperature, FilmQuantity::Temperature);
    } else {
        fields << value("Eta0", film.eta0, FilmQuantity::Viscosity)
               << value("Alpha", film.alpha, FilmQuantity::PressureViscosity);
    }
    fields << value("Speed1", film.speed1, FilmQuantity::Speed) << value("Speed2", film.speed2, FilmQuantity::Speed);
    // Only a point contact gets an entrainment field: AlongA writes "a", and any other value
    // writes "b".
    if (!lineContact)
        fields << QStringLiteral("Entrainment=") +
                      (film.entrainment == Entrainment::AlongA ? QStringLiteral("a") : QStringLiteral("b"));
    fields << value("Ra1", film.Ra1, FilmQuantity::Thickness) << value("Ra2", film.Ra2, FilmQuantity::Thickness);
    // Fields are joined with ';', which is why a ';' in a lubricant name was replaced by ','.
    return fields.join(QLatin1Char(';'));
}

} // namespace calvoro
