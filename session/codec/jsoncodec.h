#pragma once
// The program's JSON, on nlohmann-json: a strict reader of one document (RFC 8259) with limits on
// nesting and size, no member named twice, and the line and column of every fault; writers whose
// numbers keep the form calvoro-cli and the case files have always had (members sorted by name,
// numbers in their shortest exact form). No Qt.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace calvoro::json {

// A JSON value; an object keeps its members sorted by name.
using Json = nlohmann::json;

// Where and why a document was refused. line and column count from 1 (columns in characters; a
// line ends with LF, CR LF or CR); both are 0 for a fault without a place, such as a document
// over the size limit.
struct ParseError {
    std::size_t line = 0;
    std::size_t column = 0;
    std::string message;

    // "line 1, column 7: <message>", or the message alone.
    std::string text() const;
};

struct Limits {
    // Arrays and objects inside each other.
    std::size_t maxDepth = 64;
    // Bytes of the whole document.
    std::size_t maxBytes = std::size_t{1} << 20;
};

// Reads one document: exactly one value with white space around it (a UTF-8 byte-order mark
// before it is allowed). Strings must be valid UTF-8, numbers must fit a double (no infinity, no
// silent underflow to zero), an object must not name a member twice. Nothing on failure, with
// `error` saying where and why.
std::optional<Json> parse(std::string_view text, ParseError& error, const Limits& limits = {});

// The value as compact text on one line: no white space, members in name order, non-finite
// numbers as null, strings as UTF-8 (bytes that are not UTF-8 become U+FFFD) with quotes,
// backslashes and control characters escaped.
std::string write(const Json& value);
// The same, indented by four blanks per level, ": " after a member name, a line per member and
// element.
std::string writeIndented(const Json& value);

// One number as the writers give it, exactly and as short as it can be: an integer up to 2^53 in
// digits, otherwise the shortest digits that read back as the same double, in exponent form
// where that is shorter than the plain form.
std::string writeNumber(double d);

// A number of a document as a double (0 for a value that is no number).
double toNumber(const Json& value);

} // namespace calvoro::json
