// Number texts: typed numbers in the locale, the program's own "." numbers, shortest and
// converted texts.
#include "session/numbertext.h"

#include "engine/textformat.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace calvoro {

namespace {

// The text without an exponent still being typed: "1E", "1e-", "2,5E+" lose the letter and
// its sign and read as their mantissa. Anything else is left for the parser to judge.
QString withoutUnfinishedExponent(const QString& text) {
    qsizetype end = text.size();
    if (end > 0 && (text.at(end - 1) == QLatin1Char('+') || text.at(end - 1) == QLatin1Char('-')))
        --end;
    if (end == 0 || (text.at(end - 1) != QLatin1Char('e') && text.at(end - 1) != QLatin1Char('E')))
        return text;
    const QString mantissa = text.left(end - 1);
    return mantissa.contains(QLatin1Char('e'), Qt::CaseInsensitive) ? text : mantissa;
}

} // namespace

double parseLocaleNumber(const QString& text, bool* ok, bool alsoPlain) {
    const QString t = withoutUnfinishedExponent(text.trimmed());
    bool good = false;
    double v = 0.0;
    if (!t.isEmpty()) {
        QLocale loc;
        loc.setNumberOptions(QLocale::RejectGroupSeparator);
        v = loc.toDouble(t, &good);
        if (!good && alsoPlain) {
            QLocale c = QLocale::c();
            c.setNumberOptions(QLocale::RejectGroupSeparator);
            v = c.toDouble(t, &good);
        }
    }
    if (!good || !std::isfinite(v))
        v = 0.0, good = false;
    if (ok)
        *ok = good;
    return v;
}

int numberKey(const QString& typed, qsizetype at, qsizetype length, int key, bool noMinus) {
    QString text = typed;
    at = std::clamp<qsizetype>(at, 0, text.size());
    text.remove(at, length);
    // A number is a mantissa and an optional exponent: each may hold one sign, the mantissa
    // one decimal separator.
    const qsizetype e = text.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
    const bool inExponent = e >= 0 && at > e;
    const QString part = e < 0 ? text : inExponent ? text.mid(e + 1) : text.left(e);
    if (key == '+' || key == '-') {
        if (part.contains(QLatin1Char('+')) || part.contains(QLatin1Char('-')))
            key = 0;
        // The exponent's sign stands right after its letter.
        if (inExponent && at != e + 1)
            key = 0;
    }
    if (key == ',' || key == '.') {
        if (inExponent || part.contains(QLatin1Char(',')) || part.contains(QLatin1Char('.')))
            key = 0;
    }
    // One exponent letter, after a digit of the mantissa.
    if (key == 'E' || key == 'e') {
        bool digitBefore = false;
        for (qsizetype i = 0; i < at && !digitBefore; ++i)
            digitBefore = text.at(i).isDigit();
        if (e >= 0 || !digitBefore)
            key = 0;
    }
    // Either separator key types the locale's decimal separator.
    const QString sample = QLocale().toString(1.1);
    if (key == ',' && !sample.contains(QLatin1Char(',')))
        key = '.';
    else if (key == '.' && !sample.contains(QLatin1Char('.')))
        key = ',';
    const bool accepted = key == 8 || key == 9 || key == '+' || key == ',' || key == '-' || key == '.' || key == 'E' ||
                          key == 'e' || (key >= '0' && key <= '9');
    if (!accepted)
        return 0;
    if (noMinus && key == '-' && !inExponent)
        return 0;
    return key;
}

double leadingNumber(const QString& text) {
    // Only Latin-1 can hold a digit of such a number; anything else ends it.
    return vbVal(text.toLatin1().toStdString());
}

QString shortestNumberText(double v, const QLocale& locale) {
    QLocale l = locale;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(v, 'g', QLocale::FloatingPointShortest);
}

QString convertedNumberText(double v, const QLocale& locale) {
    QLocale loc = locale;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    if (v == 0 || !std::isfinite(v))
        return QStringLiteral("0");
    if (std::fabs(v) >= 10000)
        return loc.toString(std::nearbyint(v), 'f', 0);
    const int integerDigits = int(std::floor(std::log10(std::fabs(v)))) + 1;
    const int decimals = std::clamp(5 - integerDigits, 0, 12);
    QString text = loc.toString(v, 'f', decimals);
    const QChar point = loc.decimalPoint().at(0);
    if (text.contains(point)) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(1);
    }
    return text;
}

QString shownValueText(double v, const QLocale& locale) {
    if (!std::isfinite(v))
        return QStringLiteral("0");
    // A value typed in this unit comes back from SI units with its own digits and noise in the
    // 16th; a converted one fills all 15.
    const QString exact = QString::number(v, 'g', 15);
    QString mantissa = exact.section(QLatin1Char('e'), 0, 0);
    mantissa.remove(QLatin1Char('-')).remove(QLatin1Char('.'));
    while (mantissa.startsWith(QLatin1Char('0')))
        mantissa.remove(0, 1);
    if (mantissa.size() > 12)
        return convertedNumberText(v, locale);
    QLocale loc = locale;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return loc.toString(v, 'g', 15);
}

} // namespace calvoro
