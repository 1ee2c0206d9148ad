#pragma once
// Locale-independent number texts used inside the program's own texts (depth
// lists, extremes texts, hardness text, error-log lines): "." as separator,
// at most 15 significant digits, a leading blank for numbers that are not negative.
#include <string>

namespace calvoro {

// " 1.5", "-2.25", " .001", " 1.2E-07", " 1E+20", " 0".
std::string vbStr(double v);
std::string vbStr(long long v);
inline std::string vbStr(int v) {
    return vbStr(static_cast<long long>(v));
}

// The shortest "." text that reads back to exactly the same number, exponent as "E" ("1.5",
// "-2.5E-07"): the line engine's lists and calvoro-cli's numbers.
std::string exactText(double v);

// v as its text by vbStr reads back: rounded to 15 significant digits, 0 for a value that is
// not finite. Numbers handed on in place of such a text keep the digits the text gave them.
double fifteenDigits(double v);

// Reads the leading number of a text written with "." as separator (blanks
// skipped); 0 when there is none. Never throws.
double vbVal(const std::string& text);

} // namespace calvoro
