// Where a refused document goes wrong and how the program says it. The parser has already read up
// to the last token it took; from there at most the punctuation the grammar wants and one token
// remain to be looked at, and the first fault among them is the one named.
#include "session/codec/jsonfault.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <system_error>

namespace calvoro::json {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool isWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string hex(unsigned value, int digits) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*X", digits, value);
    return buf;
}

// Length of the well-formed UTF-8 sequence at text[i] (1 to 4), or 0 when the bytes there are
// not one: overlong forms, surrogates and code points above U+10FFFF are refused, as the parser
// refuses them.
std::size_t utf8Length(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80)
        return 1;
    std::size_t n = 0;
    unsigned char lo = 0x80, hi = 0xBF; // allowed range of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        if (b0 == 0xE0)
            lo = 0xA0; // overlong below U+0800
        else if (b0 == 0xED)
            hi = 0x9F; // U+D800..U+DFFF are surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        if (b0 == 0xF0)
            lo = 0x90; // overlong below U+10000
        else if (b0 == 0xF4)
            hi = 0x8F; // above U+10FFFF
    } else {
        return 0;
    }
    if (i + n > text.size())
        return 0;
    if (byte(i + 1) < lo || byte(i + 1) > hi)
        return 0;
    for (std::size_t k = 2; k < n; ++k)
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
    return n;
}

std::size_t skipWhiteSpace(std::string_view text, std::size_t at) {
    while (at < text.size() && isWhiteSpace(text[at]))
        ++at;
    return at;
}

// What stands at `at`, for a message.
std::string found(std::string_view text, std::size_t at) {
    if (at >= text.size())
        return "end of the document";
    const unsigned char c = static_cast<unsigned char>(text[at]);
    if (c >= 0x20 && c < 0x7F)
        return std::string("'") + static_cast<char>(c) + "'";
    if (c < 0x80)
        return "control character U+" + hex(c, 4);
    if (const std::size_t n = utf8Length(text, at))
        return "character '" + std::string(text.substr(at, n)) + "'";
    return "byte 0x" + hex(c, 2) + " (not UTF-8)";
}

using Found = std::optional<Fault>;

Fault fault(std::size_t at, std::string message) {
    return Fault{at, std::move(message)};
}

// A word where a value should be, named whole ("found 'this'", not only its first letter).
Fault notAValue(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && end - at < 20 && (isLetter(text[end]) || isDigit(text[end])))
        ++end;
    return fault(at, "expected a value, found '" + std::string(text.substr(at, end - at)) + "'");
}

std::uint32_t hexValue(std::string_view digits) {
    std::uint32_t v = 0;
    for (char c : digits)
        v = v * 16 + static_cast<std::uint32_t>(isDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10);
    return v;
}

// The four digits of a \u escape whose 'u' stands at `u`: nothing, or the first that is none.
Found hexDigitsFault(std::string_view text, std::size_t u) {
    for (std::size_t k = u + 1; k <= u + 4; ++k)
        if (k >= text.size() || !isHexDigit(text[k]))
            return fault(k, "expected four hexadecimal digits after \\u, found " + found(text, k));
    return std::nullopt;
}

// The string whose opening quote stands at `at`.
Found stringFault(std::string_view text, std::size_t at) {
    std::size_t i = at + 1;
    for (;;) {
        if (i >= text.size())
            return fault(text.size(), "the string is not closed");
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '"')
            return std::nullopt;
        if (c < 0x20)
            return fault(i, found(text, i) + " in a string must be written as an escape");
        if (c >= 0x80) {
            const std::size_t n = utf8Length(text, i);
            if (n == 0)
                return fault(i, "a string holds " + found(text, i));
            i += n;
            continue;
        }
        if (c != '\\') {
            ++i;
            continue;
        }
        const std::size_t escape = i++;
        if (i >= text.size())
            return fault(text.size(), "the string is not closed");
        const char e = text[i];
        if (std::string_view("\"\\/bfnrtu").find(e) == std::string_view::npos)
            return fault(escape, "invalid escape: a backslash before " + found(text, i));
        if (e != 'u') {
            ++i;
            continue;
        }
        if (Found f = hexDigitsFault(text, i))
            return f;
        const std::uint32_t cp = hexValue(text.substr(i + 1, 4));
        i += 5;
        if (cp >= 0xDC00 && cp <= 0xDFFF)
            return fault(escape, "\\u" + hex(cp, 4) + " is the second half of a surrogate pair without the first");
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            const std::string unpaired =
                "\\u" + hex(cp, 4) + " must be followed by the second half of its surrogate pair";
            if (text.substr(i, 2) != "\\u")
                return fault(escape, unpaired);
            if (Found f = hexDigitsFault(text, i + 1))
                return f;
            const std::uint32_t low = hexValue(text.substr(i + 2, 4));
            if (low < 0xDC00 || low > 0xDFFF)
                return fault(escape, unpaired);
            i += 6;
        }
    }
}

// The number that starts at `start` (a '-' or a digit).
Found numberFault(std::string_view text, std::size_t start) {
    const auto peek = [&](std::size_t k) { return k < text.size() ? text[k] : '\0'; };
    std::size_t i = start;
    if (peek(i) == '-')
        ++i;
    if (peek(i) == '0') {
        ++i;
        if (isDigit(peek(i)))
            return fault(i, "a number must not start with 0 followed by digits");
    } else if (isDigit(peek(i))) {
        while (isDigit(peek(i)))
            ++i;
    } else {
        return fault(i, "expected a digit after '-', found " + found(text, i));
    }
    if (peek(i) == '.') {
        ++i;
        if (!isDigit(peek(i)))
            return fault(i, "expected a digit after the decimal point, found " + found(text, i));
        while (isDigit(peek(i)))
            ++i;
    }
    if (peek(i) == 'e' || peek(i) == 'E') {
        ++i;
        if (peek(i) == '+' || peek(i) == '-')
            ++i;
        if (!isDigit(peek(i)))
            return fault(i, "expected a digit in the exponent, found " + found(text, i));
        while (isDigit(peek(i)))
            ++i;
    }
    // The grammar holds, so the only fault left is a value beyond a double: too large, or so
    // small that it would silently read as zero.
    double d = 0;
    const char* first = text.data() + start;
    const char* last = text.data() + i;
    const auto read = std::from_chars(first, last, d);
    if (read.ec == std::errc() && read.ptr == last)
        return std::nullopt;
    std::string shown(first, last);
    if (shown.size() > 40)
        shown = shown.substr(0, 37) + "...";
    return fault(start, "the number " + shown + " is outside the range of a double");
}

// The value that starts at `at`.
Found valueFault(std::string_view text, std::size_t at) {
    if (at >= text.size())
        return fault(at, "expected a value, found " + found(text, at));
    const char c = text[at];
    const auto literal = [&](std::string_view word) -> Found {
        if (text.substr(at, word.size()) == word)
            return std::nullopt;
        return notAValue(text, at);
    };
    switch (c) {
    case '{':
    case '[':
        return std::nullopt;
    case '"':
        return stringFault(text, at);
    case 't':
        return literal("true");
    case 'f':
        return literal("false");
    case 'n':
        return literal("null");
    default:
        if (c == '-' || isDigit(c))
            return numberFault(text, at);
        if (isLetter(c))
            return notAValue(text, at);
        return fault(at, "expected a value, found " + found(text, at));
    }
}

// A member name where one is due at `at`.
Found nameFault(std::string_view text, std::size_t at) {
    if (at >= text.size() || text[at] != '"')
        return fault(at, "expected a member name in double quotes, found " + found(text, at));
    return stringFault(text, at);
}

} // namespace

std::optional<Fault> findFault(std::string_view text, std::size_t from, Due due, bool afterNumber) {
    // The parser ends a number before a digit that follows a lone 0; the digit is the fault.
    if (afterNumber && from < text.size() && isDigit(text[from]))
        return fault(from, "a number must not start with 0 followed by digits");
    const std::size_t at = skipWhiteSpace(text, from);
    const char c = at < text.size() ? text[at] : '\0';
    const bool atEnd = at >= text.size();
    switch (due) {
    case Due::Document:
        if (atEnd)
            return fault(at, "no value: the document is empty");
        return valueFault(text, at);
    case Due::End:
        if (atEnd)
            return std::nullopt;
        return fault(at, "unexpected " + found(text, at) + " after the value");
    case Due::FirstItem:
        if (!atEnd && c == ']')
            return std::nullopt;
        return valueFault(text, at);
    case Due::NextItem:
        if (!atEnd && c == ']')
            return std::nullopt;
        if (atEnd || c != ',')
            return fault(at, "expected ',' or ']' after an array element, found " + found(text, at));
        return valueFault(text, skipWhiteSpace(text, at + 1));
    case Due::FirstMember:
        if (!atEnd && c == '}')
            return std::nullopt;
        return nameFault(text, at);
    case Due::Colon:
        if (atEnd || c != ':')
            return fault(at, "expected ':' after the member name, found " + found(text, at));
        return valueFault(text, skipWhiteSpace(text, at + 1));
    case Due::NextMember:
        if (!atEnd && c == '}')
            return std::nullopt;
        if (atEnd || c != ',')
            return fault(at, "expected ',' or '}' after a member, found " + found(text, at));
        return nameFault(text, skipWhiteSpace(text, at + 1));
    }
    return std::nullopt;
}

std::size_t nextTokenStart(std::string_view text, std::size_t from, Due due) {
    std::size_t at = skipWhiteSpace(text, from);
    if ((due == Due::NextItem || due == Due::Colon || due == Due::NextMember) && at < text.size())
        at = skipWhiteSpace(text, at + 1);
    return at;
}

std::size_t numberEnd(std::string_view text, std::size_t start) {
    std::size_t i = start;
    const auto digits = [&] {
        while (i < text.size() && isDigit(text[i]))
            ++i;
    };
    if (i < text.size() && text[i] == '-')
        ++i;
    if (i < text.size() && text[i] == '0')
        ++i;
    else
        digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        digits();
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        digits();
    }
    return i;
}

} // namespace calvoro::json
