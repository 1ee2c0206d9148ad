#pragma once
// The program's one place that turns texts into numbers and numbers into texts for people:
// numbers typed in the user's locale, numbers in the program's own files and texts (written
// with "." whatever the locale), the shortest text of a number, and a converted value.
#include <QList>
#include <QLocale>
#include <QString>
#include <string>

namespace calvoro {

// A number typed into a box in the current locale, as a typist writes it: an optional sign, a
// leading separator (".3"), an exponent ("1E3", "2,5e-2" in Dutch). An exponent still being
// typed ("1E", "1E-") reads as its mantissa, so that the value does not drop to 0 between two
// keystrokes. Group separators are rejected ("1,5" must not read as fifteen in English).
// Empty, not a number or not finite: 0 with ok = false.
// alsoPlain accepts "." as the separator too, for boxes that show numbers from a file.
double parseLocaleNumber(const QString& text, bool* ok = nullptr, bool alsoPlain = false);

// A key typed into a number box (its character code), judged against the text that stays when
// it replaces the selected `length` characters at `at` (0: it goes in at the cursor `at`), so that
// typing over a selection accepts what an empty box accepts. Digits, one sign and one decimal
// separator in the mantissa (either separator key gives the locale's), one exponent letter after
// a digit of the mantissa with one sign right after it; backspace and tab pass. noMinus refuses
// the mantissa's minus (a negative exponent leaves the value positive). Returns the key to
// insert, or 0 when it is refused.
int numberKey(const QString& text, qsizetype at, qsizetype length, int key, bool noMinus);

// The leading number of a text written with "." (blanks skipped, optional exponent; the
// rest ignored): settings values, material-list fields. 0 when there is none.
double leadingNumber(const QString& text);

// The shortest text that reads back as v, with the locale's decimal separator and no group
// separators ("0,15" in Dutch, "0.15" in English).
QString shortestNumberText(double v, const QLocale& locale = QLocale());

// A converted modulus or stress as text in the locale: a whole number (halves to the even
// neighbour) from 10000 on, else five significant digits without trailing zeros, so that a
// small value does not round to 0 and a GPa value keeps its decimals.
QString convertedNumberText(double v, const QLocale& locale = QLocale());

// The text a box shows for a value the program holds rather than one typed (a case opened, a
// value in a unit it was not typed in): the value as typed when it is round in the shown unit
// (at most 12 significant digits), else as a converted value (convertedNumberText).
QString shownValueText(double v, const QLocale& locale = QLocale());

} // namespace calvoro
