#pragma once
// JSON for calvoro-cli without Qt: a strict reader of one document (RFC 8259) with limits on
// nesting and size and the line and column of every error, and a compact writer whose
// output keeps the tool's lines as they always were (members sorted by name, numbers in
// their shortest exact form).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calvoro::json {

enum class Type { Null, Boolean, Number, String, Array, Object };

class Value;
struct Member;
using Array = std::vector<Value>;

// One JSON value. An object keeps its members sorted by name, so that a member is found
// quickly and the writer's order does not depend on the order of insertion.
class Value {
public:
    Value();
    Value(std::nullptr_t);
    Value(bool b);
    Value(double d);
    Value(int i);
    Value(const char* s);
    Value(std::string s);
    Value(Array items);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    // An object without members.
    static Value object();

    Type type() const { return m_type; }
    bool isNull() const { return m_type == Type::Null; }
    bool isBool() const { return m_type == Type::Boolean; }
    bool isNumber() const { return m_type == Type::Number; }
    bool isString() const { return m_type == Type::String; }
    bool isArray() const { return m_type == Type::Array; }
    bool isObject() const { return m_type == Type::Object; }

    // The value as that type; false, 0, an empty text or no items for a value of another type.
    bool toBool() const;
    double toNumber() const;
    const std::string& toString() const;
    const Array& items() const;
    const std::vector<Member>& members() const;

    // Appends to an array (a null becomes an empty array first).
    void append(Value v);

    // Object members by name. find gives nullptr when there is none; operator[] adds a null
    // member when missing (a null becomes an empty object first); take removes the member
    // and gives its value (null when there was none).
    const Value* find(std::string_view name) const;
    bool contains(std::string_view name) const { return find(name) != nullptr; }
    Value& operator[](std::string_view name);
    Value take(std::string_view name);

    // Same type and contents; numbers compare as doubles, objects member by member.
    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

private:
    Type m_type = Type::Null;
    bool m_bool = false;
    double m_number = 0;
    std::string m_string;
    Array m_items;
    std::vector<Member> m_members;
};

struct Member {
    std::string name;
    Value value;
};

// Where and why a document was refused. line and column count from 1 (columns in
// characters); both are 0 for an error that has no place, such as a document over the size
// limit.
struct ParseError {
    std::size_t line = 0;
    std::size_t column = 0;
    std::string message;

    // "line 1, column 7: expected ':' after the member name", or the message alone.
    std::string text() const;
};

struct Limits {
    // Arrays and objects inside each other; a deeper document is refused before it can
    // exhaust the stack.
    std::size_t maxDepth = 64;
    // Bytes of the whole document.
    std::size_t maxBytes = std::size_t{1} << 20;
};

// Reads one document: exactly one value with optional white space around it. Strings must
// be valid UTF-8 and escapes give valid Unicode (a surrogate pair or none), numbers must fit
// a double (no infinity, no silent underflow to zero), and an object must not name a member
// twice. Nothing on failure, with `error` saying where and why.
std::optional<Value> parse(std::string_view text, ParseError& error, const Limits& limits = {});

// The value as compact text: no white space, members in name order, non-finite numbers as
// null, strings as UTF-8 with quotes, backslashes and control characters escaped (bytes
// that are not UTF-8 become U+FFFD). A number is written exactly, as short as it can be: an
// integer up to 2^53 in digits, otherwise the shortest digits that read back as the same
// double, in exponent form where that is shorter than the plain form.
std::string write(const Value& value);

// One number as write gives it.
std::string writeNumber(double d);

} // namespace calvoro::json
