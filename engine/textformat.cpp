/*
 * Turns doubles and integers into texts with "." as separator, and reads such texts back. vbStr
 * works on the absolute value: it rounds to 15 significant digits in scientific form, then chooses
 * the exponent form or the fixed form, and finally puts a sign or a blank in front. fifteenDigits
 * rounds the same way so that numbers agree with their texts. exactText prints the shortest exact
 * form with "E". vbVal accepts only a plain decimal with an optional E or D exponent.
 */
#include "engine/textformat.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace calvoro {

namespace {

// Mantissa digits without trailing zeros, e.g. "1.25" from "1.25000000000000".
std::string trimZeros(std::string s) {
    // Texts without a "." keep their zeros, so "100" stays "100".
    if (s.find('.') == std::string::npos)
        return s;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s;
}

} // namespace

std::string vbStr(double v) {
    if (std::isnan(v))
        return " NaN";
    if (std::isinf(v))
        return v > 0 ? " Inf" : "-Inf";
    if (v == 0.0)
        return " 0";
    const bool negative = v < 0.0;
    const double a = std::fabs(v);
    // std::to_chars ignores the C locale, which a Dutch desktop sets to ",".
    char buf[64];
    *std::to_chars(buf, buf + sizeof buf - 1, a, std::chars_format::scientific, 14).ptr = '\0';
    // buf is d.dddddddddddddde±XX, rounded to 15 significant digits.
    std::string s(buf);
    const std::size_t e = s.find('e');
    // The exponent is read from the scientific text, for example 3 from "1.23450000000000e+03" for
    // 1234.5.
    const int exponent = std::atoi(s.c_str() + e + 1);
    std::string body;
    // For example 0.00001 has exponent -5 and gives mantissa "1", so the text is "1E-05".
    if (exponent < -4 || exponent >= 15) {
        const std::string mantissa = trimZeros(s.substr(0, e));
        char ex[16];
        std::snprintf(ex, sizeof ex, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        body = mantissa + ex;
    } else {
        *std::to_chars(buf, buf + sizeof buf - 1, a, std::chars_format::fixed, exponent >= 14 ? 0 : 14 - exponent).ptr =
            '\0';
        // The fixed form used 14 - exponent decimals, which is again 15 significant digits; for
        // 1234.5 that is 11 decimals, trimmed to "1234.5".
        body = trimZeros(buf);
        if (body.size() > 1 && body[0] == '0' && body[1] == '.')
            body.erase(0, 1); // the classic form has no leading zero: " .5"
    }
    return (negative ? "-" : " ") + body;
}

std::string vbStr(long long v) {
    // Negative numbers already carry "-" from to_string.
    return (v < 0 ? "" : " ") + std::to_string(v);
}

double vbVal(const std::string& text) {
    std::string t;
    for (char c : text)
        if (c != ' ' && c != '\t')
            t.push_back(c);
    // Only the plain decimal form: sign, digits, one ".", an optional exponent.
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    bool digits = false;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
        ++i;
        digits = true;
    }
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
            ++i;
            digits = true;
        }
    }
    // A text like "-" or "." has no digits and reads as 0.
    if (!digits)
        return 0.0;
    std::size_t end = i;
    // The exponent counts only when a digit follows, so "1.5E" reads as 1.5.
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-'))
            ++j;
        if (j < t.size() && std::isdigit(static_cast<unsigned char>(t[j]))) {
            while (j < t.size() && std::isdigit(static_cast<unsigned char>(t[j])))
                ++j;
            end = j;
        }
    }
    std::string number = t.substr(0, end);
    for (char& c : number)
        if (c == 'D' || c == 'd')
            c = 'E';
    double v = 0.0;
    const char* first = number.c_str();
    // from_chars rejects a leading "+", so it is skipped.
    if (*first == '+')
        ++first;
    std::from_chars(first, number.c_str() + number.size(), v);
    return std::isfinite(v) ? v : 0.0;
}

double fifteenDigits(double v) {
    if (!std::isfinite(v) || v == 0.0)
        return 0.0;
    char buf[64];
    // 14 decimals in scientific form give 15 significant digits, the same rounding vbStr uses.
    char* end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14).ptr;
    double rounded = 0.0;
    std::from_chars(buf, end, rounded);
    return rounded;
}

std::string exactText(double v) {
    char buf[64];
    *std::to_chars(buf, buf + sizeof buf - 1, v).ptr = '\0';
    std::string s(buf);
    for (char& c : s)
        if (c == 'e')
            c = 'E';
    return s;
}

} // namespace calvoro
