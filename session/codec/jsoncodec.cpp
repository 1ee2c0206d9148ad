// The program's JSON on nlohmann-json: its SAX parser builds the document while this reader adds
// what the library leaves out (a member named twice, a nesting limit, numbers that underflow to
// zero) and says where each fault is; the writers give numbers in the form calvoro-cli's lines
// and the case files have always had.
#include "session/codec/jsoncodec.h"

#include "session/codec/jsonfault.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <vector>

namespace calvoro::json {

namespace {

// Walks the text for the library's parser and counts the bytes it has taken, so that the reader
// knows where the parser stands when it reports a member or a value.
class CountingIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    CountingIterator(const char* at, const char* begin, std::size_t* taken)
        : m_at(at), m_begin(begin), m_taken(taken) {}

    reference operator*() const { return *m_at; }
    CountingIterator& operator++() {
        ++m_at;
        *m_taken = static_cast<std::size_t>(m_at - m_begin);
        return *this;
    }
    CountingIterator operator++(int) {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const CountingIterator& other) const { return m_at == other.m_at; }
    bool operator!=(const CountingIterator& other) const { return m_at != other.m_at; }

private:
    const char* m_at;
    const char* m_begin;
    std::size_t* m_taken;
};

// The library's message without its own prefix ("[json.exception.parse_error.101] parse error at
// line 1, column 4: "), whose place counts bytes and knows no CR.
std::string withoutPrefix(const std::string& what) {
    const std::size_t column = what.find(", column ");
    if (column != std::string::npos) {
        const std::size_t colon = what.find(": ", column);
        if (colon != std::string::npos)
            return what.substr(colon + 2);
    }
    const std::size_t bracket = what.find("] ");
    return bracket == std::string::npos ? what : what.substr(bracket + 2);
}

// A number of the text for a message, shortened when it is very long.
std::string shownNumber(std::string_view text) {
    std::string shown(text);
    if (shown.size() > 40)
        shown = shown.substr(0, 37) + "...";
    return shown;
}

// Builds the document from the parser's events; refuses a member named twice, nesting beyond the
// limit and numbers that only read as zero because they are too small for a double. It follows
// where the parser stands (the end of the last token it took, and what the grammar wants next),
// so that a refusal is told in the program's words at the place of the fault.
class Builder : public nlohmann::json_sax<Json> {
public:
    Builder(std::string_view text, const std::size_t& taken, const Limits& limits, ParseError& error)
        : m_text(text), m_taken(taken), m_limits(limits), m_error(error) {
        // The parser passes over a byte-order mark before the value.
        if (m_text.substr(0, 3) == "\xEF\xBB\xBF")
            m_resume = 3;
    }

    Json& root() { return m_root; }

    // The parser takes a NUL byte for the end of the text: whatever follows the value must still
    // be white space alone.
    bool finish() {
        if (const std::optional<Fault> fault = findFault(m_text, m_resume, Due::End, m_afterNumber))
            return fail(fault->message, fault->at);
        return true;
    }

    bool null() override { return scalar(nullptr); }
    bool boolean(bool val) override { return scalar(val); }
    bool number_integer(number_integer_t val) override { return number(val); }
    bool number_unsigned(number_unsigned_t val) override { return number(val); }
    bool number_float(number_float_t val, const string_t& s) override {
        if (val == 0 && nonzeroMantissa(s)) {
            const std::size_t start = nextTokenStart(m_text, m_resume, due());
            return fail("the number " + shownNumber(m_text.substr(start, numberEnd(m_text, start) - start)) +
                            " is outside the range of a double",
                        start);
        }
        return number(val);
    }
    bool string(string_t& val) override { return scalar(std::move(val)); }
    bool binary(binary_t& val) override { return scalar(std::move(val)); }
    bool start_object(std::size_t) override { return open(Json::object()); }
    bool key(string_t& val) override {
        Frame& frame = m_frames.back();
        Json& object = *frame.container;
        // A name given twice is told once the object is read, and the first of such names in
        // name order, so that a fault of the grammar further on in the object comes first.
        if (object.contains(val) && (!frame.twice || val < frame.twiceName)) {
            frame.twice = true;
            frame.twiceName = val;
            frame.twiceAt = nextTokenStart(m_text, m_resume, due());
        }
        m_element = &object[val];
        frame.after = After::Key;
        m_resume = m_taken;
        m_afterNumber = false;
        return true;
    }
    bool end_object() override {
        const Frame& frame = m_frames.back();
        if (frame.twice)
            return fail("member \"" + frame.twiceName + "\" appears twice", frame.twiceAt);
        return close();
    }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t position, const std::string& lastToken,
                     const nlohmann::detail::exception& ex) override {
        if (const std::optional<Fault> fault = findFault(m_text, m_resume, due(), m_afterNumber))
            return fail(fault->message, fault->at);
        return libraryFault(position, lastToken, ex);
    }

private:
    enum class After { Opened, Key, Value };
    struct Frame {
        explicit Frame(Json* c) : container(c) {}
        Json* container;
        After after = After::Opened;
        // The member named twice that is told, if any.
        bool twice = false;
        std::string twiceName;
        std::size_t twiceAt = 0;
    };

    Due due() const {
        if (m_frames.empty())
            return m_rootRead ? Due::End : Due::Document;
        const Frame& frame = m_frames.back();
        if (frame.container->is_array())
            return frame.after == After::Opened ? Due::FirstItem : Due::NextItem;
        switch (frame.after) {
        case After::Opened:
            return Due::FirstMember;
        case After::Key:
            return Due::Colon;
        case After::Value:
            break;
        }
        return Due::NextMember;
    }

    // A value is read whole, its last character at `end - 1`.
    void valueRead(std::size_t end, bool isNumber) {
        m_resume = end;
        m_afterNumber = isNumber;
        if (m_frames.empty())
            m_rootRead = true;
        else
            m_frames.back().after = After::Value;
    }

    template <class Value> bool scalar(Value&& v) {
        place(std::forward<Value>(v));
        valueRead(m_taken, false);
        return true;
    }
    // The lexer has read one character past a number unless the text ended: its end is found in
    // the text.
    template <class Value> bool number(Value v) {
        const std::size_t start = nextTokenStart(m_text, m_resume, due());
        place(v);
        valueRead(numberEnd(m_text, start), true);
        return true;
    }

    // The parser's own words, kept for a refusal in which the text from the last token on shows
    // no fault to the program's reading of the grammar; the two readings agree, so this is a
    // safeguard.
    bool libraryFault(std::size_t position, const std::string& lastToken, const nlohmann::detail::exception& ex) {
        // position counts the characters the lexer took, the end of the text as one.
        const std::size_t last = position > 0 ? position - 1 : 0;
        if (ex.id == 406) // a number beyond the range of a double; the lexer's token is the number
            return fail("the number " + shownNumber(lastToken) + " is outside the range of a double",
                        position - std::min(position, lastToken.size()));
        std::string message = withoutPrefix(ex.what());
        const std::size_t lastRead = message.find("; last read: '");
        if (lastRead != std::string::npos) {
            const std::size_t expected = message.find("'; expected ", lastRead);
            message.erase(lastRead, expected == std::string::npos ? std::string::npos : expected + 1 - lastRead);
        }
        return fail(message, std::min(last, m_text.size()));
    }

    static bool nonzeroMantissa(const std::string& number) {
        for (char c : number) {
            if (c == 'e' || c == 'E')
                return false;
            if (c >= '1' && c <= '9')
                return true;
        }
        return false;
    }

    template <class Value> Json* place(Value&& v) {
        if (m_frames.empty()) {
            m_root = Json(std::forward<Value>(v));
            return &m_root;
        }
        Json& parent = *m_frames.back().container;
        if (parent.is_array()) {
            parent.emplace_back(std::forward<Value>(v));
            return &parent.back();
        }
        *m_element = Json(std::forward<Value>(v));
        return m_element;
    }
    bool open(Json container) {
        if (m_frames.size() >= m_limits.maxDepth)
            return fail("arrays and objects nested deeper than " + std::to_string(m_limits.maxDepth) + " levels",
                        m_taken - 1);
        m_frames.emplace_back(place(std::move(container)));
        m_resume = m_taken;
        m_afterNumber = false;
        return true;
    }
    bool close() {
        m_frames.pop_back();
        valueRead(m_taken, false);
        return true;
    }

    bool fail(const std::string& message, std::size_t at) {
        at = std::min(at, m_text.size());
        // Lines end with LF, CR LF or a lone CR; columns count characters, not the bytes that
        // continue one.
        std::size_t line = 1, lineStart = 0;
        for (std::size_t i = 0; i < at; ++i) {
            const char c = m_text[i];
            if (c == '\n' || (c == '\r' && (i + 1 >= m_text.size() || m_text[i + 1] != '\n'))) {
                ++line;
                lineStart = i + 1;
            }
        }
        std::size_t column = 1;
        for (std::size_t i = lineStart; i < at; ++i)
            if ((static_cast<unsigned char>(m_text[i]) & 0xC0) != 0x80)
                ++column;
        m_error = {line, column, message};
        return false;
    }

    std::string_view m_text;
    const std::size_t& m_taken;
    const Limits& m_limits;
    ParseError& m_error;
    Json m_root;
    std::vector<Frame> m_frames;
    Json* m_element = nullptr;
    // Where the parser goes on after the last token it took, and whether that token is a number.
    std::size_t m_resume = 0;
    bool m_afterNumber = false;
    bool m_rootRead = false;
};

void writeString(std::string& out, const std::string& s) {
    // Plain ASCII needs no escape: written as it is, since notes of megabytes pass here whenever
    // the window compares a case.
    const bool plain =
        std::all_of(s.begin(), s.end(), [](char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; });
    if (plain) {
        out += '"';
        out += s;
        out += '"';
        return;
    }
    // The library's escapes; a byte that is not UTF-8 becomes U+FFFD, so the output always reads.
    out += Json(s).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void writeValue(std::string& out, const Json& v, int indent, int level) {
    const auto newline = [&out, indent](int depth) {
        if (indent < 0)
            return;
        out += '\n';
        out.append(static_cast<std::size_t>(indent * depth), ' ');
    };
    switch (v.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
        out += "null";
        break;
    case Json::value_t::boolean:
        out += v.get<bool>() ? "true" : "false";
        break;
    case Json::value_t::number_integer:
        out += std::to_string(v.get<std::int64_t>());
        break;
    case Json::value_t::number_unsigned:
        out += std::to_string(v.get<std::uint64_t>());
        break;
    case Json::value_t::number_float:
        out += writeNumber(v.get<double>());
        break;
    case Json::value_t::string:
        writeString(out, v.get_ref<const std::string&>());
        break;
    case Json::value_t::binary:
        out += "null";
        break;
    case Json::value_t::array: {
        if (v.empty()) {
            out += "[]";
            break;
        }
        out += '[';
        bool first = true;
        for (const Json& item : v) {
            if (!first)
                out += ',';
            first = false;
            newline(level + 1);
            writeValue(out, item, indent, level + 1);
        }
        newline(level);
        out += ']';
        break;
    }
    case Json::value_t::object: {
        if (v.empty()) {
            out += "{}";
            break;
        }
        out += '{';
        bool first = true;
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (!first)
                out += ',';
            first = false;
            newline(level + 1);
            writeString(out, it.key());
            out += indent < 0 ? ":" : ": ";
            writeValue(out, it.value(), indent, level + 1);
        }
        newline(level);
        out += '}';
        break;
    }
    }
}

} // namespace

std::string ParseError::text() const {
    if (line == 0)
        return message;
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message;
}

std::optional<Json> parse(std::string_view text, ParseError& error, const Limits& limits) {
    error = ParseError();
    if (text.size() > limits.maxBytes) {
        error.message = "the document has " + std::to_string(text.size()) + " bytes, more than the limit of " +
                        std::to_string(limits.maxBytes);
        return std::nullopt;
    }
    std::size_t taken = 0;
    Builder builder(text, taken, limits, error);
    const char* begin = text.data();
    const bool read = Json::sax_parse(CountingIterator(begin, begin, &taken),
                                      CountingIterator(begin + text.size(), begin, &taken), &builder);
    if (!read || !builder.finish())
        return std::nullopt;
    return std::move(builder.root());
}

std::string write(const Json& value) {
    std::string out;
    writeValue(out, value, -1, 0);
    return out;
}

std::string writeIndented(const Json& value) {
    std::string out;
    writeValue(out, value, 4, 0);
    return out;
}

double toNumber(const Json& value) {
    return value.is_number() ? value.get<double>() : 0.0;
}

std::string writeNumber(double d) {
    if (!std::isfinite(d))
        return "null";
    // Whole numbers that a double holds exactly, as plain digits (and -0 as 0).
    constexpr double kExactIntegers = 9007199254740992.0; // 2^53
    if (d == std::trunc(d) && std::fabs(d) <= kExactIntegers)
        return std::to_string(static_cast<long long>(d));

    // The shortest digits that read back as d, e.g. "1.2345e-07": digits and power of ten.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(d), std::chars_format::scientific);
    const std::string sci(buf, r.ptr);
    const std::size_t e = sci.find('e');
    std::string digits = sci.substr(0, 1) + (e > 2 ? sci.substr(2, e - 2) : std::string());
    const int exponent = std::stoi(sci.substr(e + 1));
    const int n = static_cast<int>(digits.size());
    const int point = exponent + 1; // digits before the decimal point in the plain form

    std::string plain;
    if (point <= 0)
        plain = "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    else if (point < n)
        plain =
            digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
    else
        plain = digits + std::string(static_cast<std::size_t>(point - n), '0');

    char expText[16];
    std::snprintf(expText, sizeof expText, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    const std::string exp = digits.substr(0, 1) + (n > 1 ? "." + digits.substr(1) : std::string()) + expText;

    // The exponent form only where it is strictly shorter.
    return (d < 0 ? "-" : "") + (exp.size() < plain.size() ? exp : plain);
}

} // namespace calvoro::json
