// JSON reader and writer of calvoro-cli: the grammar of RFC 8259 with nothing added, and the
// writer's number form chosen so that the tool's lines stay byte for byte as they were.
#include "cli/json.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <system_error>

namespace calvoro::json {

namespace {

const std::string kEmptyString;
const Array kEmptyArray;
const std::vector<Member> kEmptyMembers;

// Length of the well-formed UTF-8 sequence at text[i] (1 to 4), or 0 when the bytes there
// are not one: overlong forms, surrogates and code points above U+10FFFF are refused.
std::size_t utf8Length(std::string_view text, std::size_t i) {
    // Reads a byte as unsigned, so that the range tests below compare 0x80 to 0xFF as they are
    // written and not as negative chars.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80)
        return 1;
    std::size_t n = 0;
    unsigned char lo = 0x80, hi = 0xBF; // allowed range of the second byte
    // Lead bytes 0xC0 and 0xC1 fall outside this range because they could only start an overlong
    // two-byte form; 0x80 to 0xBF fall through to the final else because they are continuation
    // bytes and cannot start a sequence.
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
    // A sequence cut short by the end of the text is refused, so the byte reads below never go
    // past the end.
    if (i + n > text.size())
        return 0;
    // Only the second byte has a range that depends on the lead byte. For example, E0 80 80 is
    // refused here because 0x80 is below 0xA0, while C3 A9 passes with the default 0x80 to 0xBF
    // and gives 2.
    if (byte(i + 1) < lo || byte(i + 1) > hi)
        return 0;
    // The third and fourth bytes only need the 10xxxxxx continuation pattern.
    for (std::size_t k = 2; k < n; ++k)
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
    return n;
}

// Encodes a code point of at most U+10FFFF as UTF-8. For example, 0xE9 becomes 0xC0|3 = C3 and
// 0x80|0x29 = A9. The parser only passes code points it has already checked, so a surrogate or a
// larger value never arrives here.
void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Uppercase hexadecimal, zero-padded to `digits`. For example, hex(0x1F, 4) gives "001F", as used
// in messages such as "U+001F".
std::string hex(unsigned value, int digits) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*X", digits, value);
    return buf;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A recursive-descent reader over one text. m_pos only moves forward, and the first fail() ends
// the whole parse, because every caller returns false at once. m_line and m_lineStart follow the
// line breaks that skipWhiteSpace passes, so that fail() can turn a byte offset into a line and
// column.
class Parser {
public:
    Parser(std::string_view text, ParseError& error, const Limits& limits)
        : m_text(text), m_error(error), m_limits(limits) {}

    std::optional<Value> document() {
        // The size is checked before any byte is read. The error is set directly with line and
        // column 0, so that ParseError::text gives the message without a place.
        if (m_text.size() > m_limits.maxBytes) {
            m_error = {0, 0,
                       "the document has " + std::to_string(m_text.size()) + " bytes, more than the limit of " +
                           std::to_string(m_limits.maxBytes)};
            return std::nullopt;
        }
        skipWhiteSpace();
        if (atEnd()) {
            fail("no value: the document is empty");
            return std::nullopt;
        }
        Value v;
        // The top-level value starts at depth 0, so a document that is itself an array or object
        // counts as depth 1.
        if (!value(v, 0))
            return std::nullopt;
        skipWhiteSpace();
        if (!atEnd()) {
            fail("unexpected " + found() + " after the value");
            return std::nullopt;
        }
        return v;
    }

private:
    bool atEnd() const { return m_pos >= m_text.size(); }
    // The end of the text reads as '\0'. No case in value() or in the grammar checks accepts that
    // character, so reaching the end turns into an ordinary "expected" message.
    char peek() const { return atEnd() ? '\0' : m_text[m_pos]; }

    // Line breaks count as LF, CR LF or a lone CR; only white space can hold them.
    void skipWhiteSpace() {
        while (!atEnd()) {
            const char c = m_text[m_pos];
            if (c == ' ' || c == '\t') {
                ++m_pos;
            } else if (c == '\n' || c == '\r') {
                ++m_pos;
                if (c == '\r' && peek() == '\n')
                    ++m_pos;
                // A CR LF pair counts as a single break, because the LF is consumed with the CR
                // before the line number goes up.
                ++m_line;
                m_lineStart = m_pos;
            } else {
                break;
            }
        }
    }

    // Records the first error, at `at` (a byte offset on the current line).
    bool fail(const std::string& message, std::size_t at) {
        // Columns count characters, not bytes: each byte that is not a UTF-8 continuation byte
        // adds one. For example, an error at byte 2 of a line that starts "é:" counts only 0xC3
        // and gives column 2.
        std::size_t column = 1;
        for (std::size_t i = m_lineStart; i < at && i < m_text.size(); ++i)
            if ((static_cast<unsigned char>(m_text[i]) & 0xC0) != 0x80)
                ++column;
        m_error = {m_line, column, message};
        return false;
    }
    bool fail(const std::string& message) { return fail(message, m_pos); }

    // What stands at the current place, for a message.
    std::string found() const {
        if (atEnd())
            return "end of the document";
        const unsigned char c = static_cast<unsigned char>(m_text[m_pos]);
        // A printable ASCII character is quoted as it is, and other ASCII bytes are named by code
        // point. Bytes from 0x80 up are shown as the whole character only when they form valid
        // UTF-8.
        if (c >= 0x20 && c < 0x7F)
            return std::string("'") + static_cast<char>(c) + "'";
        if (c < 0x80)
            return "control character U+" + hex(c, 4);
        if (utf8Length(m_text, m_pos) > 0)
            return "character '" + std::string(m_text.substr(m_pos, utf8Length(m_text, m_pos))) + "'";
        return "byte 0x" + hex(c, 2) + " (not UTF-8)";
    }

    bool value(Value& out, std::size_t depth) {
        switch (peek()) {
        case '{':
            // Depth goes up only when an array or object opens. Strings, numbers and literals
            // inside an array or object use the depth of their container.
            return object(out, depth + 1);
        case '[':
            return array(out, depth + 1);
        case '"': {
            std::string s;
            if (!string(s))
                return false;
            out = Value(std::move(s));
            return true;
        }
        case 't':
            return literal("true", Value(true), out);
        case 'f':
            return literal("false", Value(false), out);
        case 'n':
            return literal("null", Value(), out);
        default:
            if (peek() == '-' || isDigit(peek()))
                return number(out);
            // A word such as "True" or "nul" reports the whole word rather than its first letter.
            if (std::isalpha(static_cast<unsigned char>(peek())))
                return notAValueWord();
            return fail("expected a value, found " + found());
        }
    }

    // A word where a value should be ("found 'this'", not only its first letter).
    bool notAValueWord() {
        std::size_t end = m_pos;
        // At most 20 letters and digits are quoted, so that a long word does not swell the
        // message.
        while (end < m_text.size() && end - m_pos < 20 && std::isalnum(static_cast<unsigned char>(m_text[end])))
            ++end;
        return fail("expected a value, found '" + std::string(m_text.substr(m_pos, end - m_pos)) + "'");
    }

    bool literal(std::string_view word, Value v, Value& out) {
        // A prefix match is enough here. For "truex", "true" is read and document() then reports
        // "unexpected 'x' after the value".
        if (m_text.substr(m_pos, word.size()) != word)
            return notAValueWord();
        m_pos += word.size();
        out = std::move(v);
        return true;
    }

    bool enter(std::size_t depth) {
        // With the default maxDepth of 64, 64 nested levels are read and the 65th is refused. The
        // error is placed on the bracket itself, because m_pos has not moved yet.
        if (depth > m_limits.maxDepth)
            return fail("arrays and objects nested deeper than " + std::to_string(m_limits.maxDepth) + " levels");
        ++m_pos; // the opening bracket
        skipWhiteSpace();
        return true;
    }

    bool array(Value& out, std::size_t depth) {
        if (!enter(depth))
            return false;
        Array items;
        // The empty array is handled before the loop. After a comma the loop always wants another
        // value, so "[1,]" fails with "expected a value, found ']'".
        if (peek() == ']') {
            ++m_pos;
            out = Value(std::move(items));
            return true;
        }
        for (;;) {
            Value item;
            if (!value(item, depth))
                return false;
            items.push_back(std::move(item));
            skipWhiteSpace();
            if (peek() == ']') {
                ++m_pos;
                out = Value(std::move(items));
                return true;
            }
            if (peek() != ',')
                return fail("expected ',' or ']' after an array element, found " + found());
            ++m_pos;
            skipWhiteSpace();
        }
    }

    bool object(Value& out, std::size_t depth) {
        if (!enter(depth))
            return false;
        // Each member keeps the position where its name began. A duplicate can only be found after
        // the whole object has been read, and by then the parser's current position has moved on.
        struct Read {
            Member member;
            std::size_t line, lineStart, at; // where the name starts, for a duplicate
        };
        std::vector<Read> read;
        if (peek() == '}') {
            ++m_pos;
        } else {
            for (;;) {
                if (peek() != '"')
                    return fail("expected a member name in double quotes, found " + found());
                // The position is taken before string() moves m_pos past the name.
                Read r{{}, m_line, m_lineStart, m_pos};
                if (!string(r.member.name))
                    return false;
                skipWhiteSpace();
                if (peek() != ':')
                    return fail("expected ':' after the member name, found " + found());
                ++m_pos;
                skipWhiteSpace();
                if (!value(r.member.value, depth))
                    return false;
                read.push_back(std::move(r));
                skipWhiteSpace();
                if (peek() == '}') {
                    ++m_pos;
                    break;
                }
                if (peek() != ',')
                    return fail("expected ',' or '}' after a member, found " + found());
                ++m_pos;
                skipWhiteSpace();
            }
        }
        // Sorted by name with the document order kept among equal names, so that a second
        // use of a name is reported where it stands.
        std::stable_sort(read.begin(), read.end(),
                         [](const Read& a, const Read& b) { return a.member.name < b.member.name; });
        for (std::size_t i = 1; i < read.size(); ++i)
            if (read[i].member.name == read[i - 1].member.name) {
                // Moves the current line back to the duplicate's line, so that fail() counts its
                // column from that line's start.
                m_line = read[i].line;
                m_lineStart = read[i].lineStart;
                return fail("member \"" + read[i].member.name + "\" appears twice", read[i].at);
            }
        // The members are already in name order here, so each operator[] call below lands at the
        // end of m_members.
        Value o = Value::object();
        for (Read& r : read)
            o[r.member.name] = std::move(r.member.value);
        out = std::move(o);
        return true;
    }

    bool hex4(std::uint32_t& out) {
        out = 0;
        // m_pos moves with each digit. A non-hex character therefore makes the error point at that
        // character, not at the backslash.
        for (int k = 0; k < 4; ++k, ++m_pos) {
            const char c = peek();
            std::uint32_t d = 0;
            if (c >= '0' && c <= '9')
                d = static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                d = static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                d = static_cast<std::uint32_t>(c - 'A' + 10);
            else
                return fail("expected four hexadecimal digits after \\u, found " + found());
            out = out * 16 + d;
        }
        return true;
    }

    bool string(std::string& out) {
        ++m_pos; // the opening quote
        for (;;) {
            if (atEnd())
                return fail("the string is not closed");
            const unsigned char c = static_cast<unsigned char>(m_text[m_pos]);
            if (c == '"') {
                ++m_pos;
                return true;
            }
            // Raw control characters below 0x20, including tab and newline, are refused inside a
            // string; only their escapes are accepted.
            if (c < 0x20)
                return fail(found() + " in a string must be written as an escape");
            // A byte from 0x80 up must begin a complete, valid UTF-8 sequence, and the whole
            // sequence is copied unchanged.
            if (c >= 0x80) {
                const std::size_t n = utf8Length(m_text, m_pos);
                if (n == 0)
                    return fail("a string holds " + found());
                out.append(m_text.substr(m_pos, n));
                m_pos += n;
                continue;
            }
            ++m_pos;
            if (c != '\\') {
                out += static_cast<char>(c);
                continue;
            }
            // The place of the backslash, so that escape errors point at the start of the escape
            // rather than at the letter after it.
            const std::size_t escapeAt = m_pos - 1;
            if (atEnd())
                return fail("the string is not closed");
            const char e = m_text[m_pos];
            if (std::string_view("\"\\/bfnrtu").find(e) == std::string_view::npos)
                return fail("invalid escape: a backslash before " + found(), escapeAt);
            ++m_pos;
            switch (e) {
            case '"':
            case '\\':
            case '/':
                out += e;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                std::uint32_t cp = 0;
                if (!hex4(cp))
                    return false;
                // A low surrogate that appears on its own is refused, since it has no code point
                // of its own to encode.
                if (cp >= 0xDC00 && cp <= 0xDFFF)
                    return fail("\\u" + hex(cp, 4) + " is the second half of a surrogate pair without the first",
                                escapeAt);
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    std::uint32_t low = 0;
                    if (m_text.substr(m_pos, 2) != "\\u")
                        return fail("\\u" + hex(cp, 4) + " must be followed by the second half of its surrogate pair",
                                    escapeAt);
                    m_pos += 2;
                    if (!hex4(low))
                        return false;
                    if (low < 0xDC00 || low > 0xDFFF)
                        return fail("\\u" + hex(cp, 4) + " must be followed by the second half of its surrogate pair",
                                    escapeAt);
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                }
                appendUtf8(out, cp);
                break;
            }
            }
        }
    }

    // Checks the RFC 8259 number grammar by hand: an optional '-', either 0 or a digit run that
    // does not start with 0, an optional fraction, and an optional exponent. Only after that is
    // the value converted. "-0" is accepted; "01", "1." and "1e" are refused.
    bool number(Value& out) {
        const std::size_t start = m_pos;
        if (peek() == '-')
            ++m_pos;
        if (peek() == '0') {
            ++m_pos;
            if (isDigit(peek()))
                return fail("a number must not start with 0 followed by digits");
        } else if (isDigit(peek())) {
            while (isDigit(peek()))
                ++m_pos;
        } else {
            // value() only calls number() at '-' or a digit, so this branch is reached only when
            // '-' is followed by something other than a digit.
            return fail("expected a digit after '-', found " + found());
        }
        if (peek() == '.') {
            ++m_pos;
            if (!isDigit(peek()))
                return fail("expected a digit after the decimal point, found " + found());
            while (isDigit(peek()))
                ++m_pos;
        }
        if (peek() == 'e' || peek() == 'E') {
            ++m_pos;
            if (peek() == '+' || peek() == '-')
                ++m_pos;
            if (!isDigit(peek()))
                return fail("expected a digit in the exponent, found " + found());
            while (isDigit(peek()))
                ++m_pos;
        }
        double d = 0;
        const char* first = m_text.data() + start;
        const char* last = m_text.data() + m_pos;
        const auto result = std::from_chars(first, last, d);
        // The grammar is checked above, so the only failure left is a value beyond a double:
        // too large, or so small that it would silently read as zero.
        if (result.ec != std::errc() || result.ptr != last) {
            std::string shown(first, last);
            // A long number is cut to 37 characters plus "...", so the message shows at most 40.
            if (shown.size() > 40)
                shown = shown.substr(0, 37) + "...";
            return fail("the number " + shown + " is outside the range of a double", start);
        }
        out = Value(d);
        return true;
    }

    std::string_view m_text;
    ParseError& m_error;
    const Limits& m_limits;
    // m_pos is the current byte offset, and m_lineStart is the offset where the current line
    // begins. fail() counts columns from m_lineStart.
    std::size_t m_pos = 0;
    std::size_t m_line = 1;
    std::size_t m_lineStart = 0;
};

// Writes a string in quotes. Valid UTF-8 sequences are copied unchanged, and each byte that does
// not start one is replaced on its own. '/' and DEL are written as they are.
void writeString(std::string& out, const std::string& s) {
    out += '"';
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            const std::size_t n = utf8Length(s, i);
            if (n == 0) {
                out += "\xEF\xBF\xBD"; // U+FFFD: the output stays valid UTF-8
                ++i;
            } else {
                out.append(s, i, n);
                i += n;
            }
            continue;
        }
        ++i;
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                static const char digits[] = "0123456789abcdef";
                out += "\\u00";
                out += digits[c >> 4];
                out += digits[c & 0xF];
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
}

void writeValue(std::string& out, const Value& v) {
    switch (v.type()) {
    case Type::Null:
        out += "null";
        break;
    case Type::Boolean:
        out += v.toBool() ? "true" : "false";
        break;
    case Type::Number:
        out += writeNumber(v.toNumber());
        break;
    case Type::String:
        writeString(out, v.toString());
        break;
    case Type::Array: {
        out += '[';
        bool first = true;
        for (const Value& item : v.items()) {
            if (!first)
                out += ',';
            first = false;
            writeValue(out, item);
        }
        out += ']';
        break;
    }
    case Type::Object: {
        out += '{';
        bool first = true;
        // Members come out in the sorted order that Value keeps, so the output does not depend on
        // the order in which they were added.
        for (const Member& m : v.members()) {
            if (!first)
                out += ',';
            first = false;
            writeString(out, m.name);
            out += ':';
            writeValue(out, m.value);
        }
        out += '}';
        break;
    }
    }
}

} // namespace

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(bool b) : m_type(Type::Boolean), m_bool(b) {}
Value::Value(double d) : m_type(Type::Number), m_number(d) {}
// An int is stored as a double, so Value(1) and Value(1.0) compare equal and are written the same
// way.
Value::Value(int i) : m_type(Type::Number), m_number(i) {}
Value::Value(const char* s) : m_type(Type::String), m_string(s) {}
Value::Value(std::string s) : m_type(Type::String), m_string(std::move(s)) {}
Value::Value(Array items) : m_type(Type::Array), m_items(std::move(items)) {}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

Value Value::object() {
    Value v;
    v.m_type = Type::Object;
    return v;
}

// A value of another type gives false, 0 or an empty result instead of failing. The empty results
// are static objects, so the returned references stay valid.
bool Value::toBool() const {
    return m_type == Type::Boolean && m_bool;
}
double Value::toNumber() const {
    return m_type == Type::Number ? m_number : 0.0;
}
const std::string& Value::toString() const {
    return m_type == Type::String ? m_string : kEmptyString;
}
const Array& Value::items() const {
    return m_type == Type::Array ? m_items : kEmptyArray;
}
const std::vector<Member>& Value::members() const {
    return m_type == Type::Object ? m_members : kEmptyMembers;
}

// A value that is neither null nor an array is left unchanged.
void Value::append(Value v) {
    if (m_type == Type::Null)
        m_type = Type::Array;
    if (m_type == Type::Array)
        m_items.push_back(std::move(v));
}

namespace {
struct ByName {
    bool operator()(const Member& m, std::string_view name) const { return m.name < name; }
};
} // namespace

// A binary search by name. It relies on m_members staying sorted, which operator[] keeps by
// inserting at the lower_bound position.
const Value* Value::find(std::string_view name) const {
    if (m_type != Type::Object)
        return nullptr;
    const auto it = std::lower_bound(m_members.begin(), m_members.end(), name, ByName());
    return it != m_members.end() && it->name == name ? &it->value : nullptr;
}

// A new name is inserted at its sorted place with a null value. The returned reference is valid
// only until the next insertion or removal in this object.
Value& Value::operator[](std::string_view name) {
    if (m_type == Type::Null)
        m_type = Type::Object;
    const auto it = std::lower_bound(m_members.begin(), m_members.end(), name, ByName());
    if (it != m_members.end() && it->name == name)
        return it->value;
    return m_members.insert(it, Member{std::string(name), Value()})->value;
}

// Removing the member with erase keeps the remaining members in order, so find stays correct.
Value Value::take(std::string_view name) {
    if (m_type != Type::Object)
        return Value();
    const auto it = std::lower_bound(m_members.begin(), m_members.end(), name, ByName());
    if (it == m_members.end() || it->name != name)
        return Value();
    Value v = std::move(it->value);
    m_members.erase(it);
    return v;
}

bool Value::operator==(const Value& other) const {
    if (m_type != other.m_type)
        return false;
    switch (m_type) {
    case Type::Null:
        return true;
    case Type::Boolean:
        return m_bool == other.m_bool;
    case Type::Number:
        // Numbers compare as doubles, so a NaN is never equal to anything, not even to itself.
        return m_number == other.m_number;
    case Type::String:
        return m_string == other.m_string;
    case Type::Array:
        return m_items == other.m_items;
    case Type::Object:
        // Both member lists are sorted by name, so comparing them position by position compares
        // the objects regardless of the order in which members were added.
        return std::equal(m_members.begin(), m_members.end(), other.m_members.begin(), other.m_members.end(),
                          [](const Member& a, const Member& b) { return a.name == b.name && a.value == b.value; });
    }
    return false;
}

std::string ParseError::text() const {
    if (line == 0)
        return message;
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message;
}

std::optional<Value> parse(std::string_view text, ParseError& error, const Limits& limits) {
    // Clears any earlier error first, so a reused ParseError holds nothing stale, and stays empty
    // when the parse succeeds.
    error = ParseError();
    return Parser(text, error, limits).document();
}

std::string write(const Value& value) {
    std::string out;
    writeValue(out, value);
    return out;
}

// Non-finite values have no JSON form and become null. Whole numbers up to 2^53 in magnitude are
// written as integers; for example, 1e20 is whole but too large and goes on to the exponent path.
std::string writeNumber(double d) {
    if (!std::isfinite(d))
        return "null";
    // Whole numbers that a double holds exactly, as plain digits (and -0 as 0).
    constexpr double kExactIntegers = 9007199254740992.0; // 2^53
    if (d == std::trunc(d) && std::fabs(d) <= kExactIntegers)
        return std::to_string(static_cast<long long>(d));

    // The shortest digits that read back as d, e.g. "1.2345e-07": digits and power of ten.
    char buf[64];
    // to_chars without a precision gives the shortest scientific form that reads back exactly. The
    // sign is left out here and added at the end.
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(d), std::chars_format::scientific);
    const std::string sci(buf, r.ptr);
    const std::size_t e = sci.find('e');
    // Gathers the significant digits. For example, "1.2345e-07" gives "12345", while "1e+20" has
    // no point (e is 1) and gives "1".
    std::string digits = sci.substr(0, 1) + (e > 2 ? sci.substr(2, e - 2) : std::string());
    const int exponent = std::stoi(sci.substr(e + 1));
    const int n = static_cast<int>(digits.size());
    const int point = exponent + 1; // digits before the decimal point in the plain form

    std::string plain;
    // For example, 1.2345e-07 has point -6, so plain is "0.000000" followed by "12345", 13
    // characters. For 1.5, point 1 gives "1.5", and for 1e20, point 21 gives "1" followed by 20
    // zeros.
    if (point <= 0)
        plain = "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    else if (point < n)
        plain =
            digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
    else
        plain = digits + std::string(static_cast<std::size_t>(point - n), '0');

    char expText[16];
    // The exponent always carries a sign and at least two digits, such as "e-07" or "e+20". For
    // 1.2345e-07 this gives "1.2345e-07", 10 characters, which is shorter than the plain form, so
    // it is chosen. For 1.5 the plain "1.5" wins over "1.5e+00".
    std::snprintf(expText, sizeof expText, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    const std::string exp = digits.substr(0, 1) + (n > 1 ? "." + digits.substr(1) : std::string()) + expText;

    // The exponent form only where it is strictly shorter.
    return (d < 0 ? "-" : "") + (exp.size() < plain.size() ? exp : plain);
}

} // namespace calvoro::json
