// The JSON reader and writer of calvoro-cli: what the grammar accepts and how it reads back,
// what it refuses and where it says the fault is, the nesting and size limits, and the
// writer's number and string forms, which keep the tool's output lines as they were.
#include "cli/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

using namespace calvoro::json;

namespace {

std::string reparsed(const std::string& text) {
    ParseError error;
    const std::optional<Value> v = parse(text, error);
    return v ? write(*v) : "refused: " + error.text();
}

} // namespace

// Documents the grammar allows, written back in the writer's form.
TEST(Json, ReadsWhatTheGrammarAllows) {
    const struct {
        const char* name;
        std::string text, written;
    } cases[] = {
        {"members sorted by name", R"({"b":1,"a":[true,false,null],"B":{}})",
         R"({"B":{},"a":[true,false,null],"b":1})"},
        {"white space of every kind", " \t\r\n[ 1 ,\r\n2\n]\r ", "[1,2]"},
        {"empty containers", R"([{},[],""])", R"([{},[],""])"},
        {"a scalar alone", "-12.5", "-12.5"},
        {"simple escapes", R"(["\"\\\/\b\f\n\r\t"])", R"(["\"\\/\b\f\n\r\t"])"},
        {"escaped control characters", R"(["\u0000\u001F\u007f"])", "[\"\\u0000\\u001f\x7f\"]"},
        {"escape of a two-byte character", R"(["\u00e9"])", "[\"\xC3\xA9\"]"},
        {"escape of a three-byte character", R"(["\u20AC"])", "[\"\xE2\x82\xAC\"]"},
        {"surrogate pair", R"(["\ud83d\ude00"])", "[\"\xF0\x9F\x98\x80\"]"},
        {"UTF-8 as it is", "[\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\"]", "[\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\"]"},
        {"negative zero", "[-0, -0.0]", "[0,0]"},
        {"exponents", "[1E2, 0.5e1, 25e-1, 1e+2]", "[100,5,2.5,100]"},
        {"smallest subnormal", "[5e-324]", "[5e-324]"},
        {"largest double", "[1.7976931348623157e308]", "[1.7976931348623157e+308]"},
        {"long mantissa rounds", "[0.100000000000000000000000000001]", "[0.1]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reparsed(c.text), c.written);
    }
}

// Each refusal names the fault and where it is: line and column count from 1, columns in
// characters, line breaks as LF, CR LF or CR.
TEST(Json, RefusesWhatTheGrammarDoesNotAllowAndSaysWhere) {
    const struct {
        const char* name;
        std::string text;
        std::size_t line, column;
        const char* message; // a part of the message
    } cases[] = {
        {"empty document", "", 1, 1, "empty"},
        {"only white space", " \n ", 2, 2, "empty"},
        {"trailing comma in an array", "[1,]", 1, 4, "expected a value, found ']'"},
        {"trailing comma in an object", R"({"a":1,})", 1, 8, "expected a member name"},
        {"missing comma", "[1 2]", 1, 4, "expected ',' or ']'"},
        {"missing colon", R"({"a" 1})", 1, 6, "expected ':'"},
        {"name without quotes", "{a:1}", 1, 2, "expected a member name in double quotes"},
        {"single quotes", "['a']", 1, 2, "found '''"},
        {"unclosed array", "[1", 1, 3, "found end of the document"},
        {"unclosed string", R"(["abc)", 1, 6, "not closed"},
        {"text after the value", "{} x", 1, 4, "unexpected 'x' after the value"},
        {"two values", "1 2", 1, 3, "after the value"},
        {"misspelt literal", "[tru]", 1, 2, "found 'tru'"},
        {"word that is no literal", "this is not json", 1, 1, "found 'this'"},
        {"NaN", "[NaN]", 1, 2, "found 'NaN'"},
        {"Infinity", "[-Infinity]", 1, 3, "expected a digit after '-'"},
        {"leading zero", "[01]", 1, 3, "must not start with 0"},
        {"plus sign", "[+1]", 1, 2, "found '+'"},
        {"point without digits after", "[1.]", 1, 4, "digit after the decimal point"},
        {"point without digits before", "[.5]", 1, 2, "found '.'"},
        {"exponent without digits", "[1e+]", 1, 5, "digit in the exponent"},
        {"hexadecimal", "[0x10]", 1, 3, "expected ',' or ']'"},
        {"number too large", "[1e400]", 1, 2, "1e400 is outside the range of a double"},
        {"number too small to be anything but zero", "[-1e-400]", 1, 2, "outside the range"},
        {"raw tab in a string", "[\"a\tb\"]", 1, 4, "control character U+0009"},
        {"raw line break in a string", "[\"a\nb\"]", 1, 4, "control character U+000A"},
        {"unknown escape", R"(["a\x"])", 1, 4, "invalid escape: a backslash before 'x'"},
        {"short \\u escape", R"(["\u12"])", 1, 7, "four hexadecimal digits"},
        {"first half of a surrogate pair alone", R"(["\ud83dx"])", 1, 3, "second half of its surrogate pair"},
        {"first half followed by another first half", R"(["\ud83d\ud83d"])", 1, 3, "second half"},
        {"second half alone", R"(["\ude00"])", 1, 3, "without the first"},
        {"byte that starts no UTF-8", "[\"\xFF\"]", 1, 3, "byte 0xFF (not UTF-8)"},
        {"overlong encoding", "[\"\xC0\x80\"]", 1, 3, "byte 0xC0"},
        {"encoded surrogate", "[\"\xED\xA0\x80\"]", 1, 3, "byte 0xED"},
        {"code point above U+10FFFF", "[\"\xF4\x90\x80\x80\"]", 1, 3, "byte 0xF4"},
        {"truncated sequence", "[\"\xE2\x82\"]", 1, 3, "byte 0xE2"},
        {"bytes outside a string", "\xEF\xBB\xBF{}", 1, 1, "character '\xEF\xBB\xBF'"},
        {"member named twice", R"({"a":1,"b":2,"a":3})", 1, 14, "member \"a\" appears twice"},
        {"columns count characters", "[\"\xC3\xA9\xE2\x82\xAC\", x]", 1, 8, "found 'x'"},
        {"line after LF", "[1,\n  2,\n x]", 3, 2, "found 'x'"},
        {"line after CR LF and CR", "[1,\r\n2,\r x]", 3, 2, "found 'x'"},
        {"second line of an object", "{\"a\":1,\n \"a\":2}", 2, 2, "appears twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ParseError error;
        EXPECT_FALSE(parse(c.text, error).has_value());
        EXPECT_EQ(error.line, c.line);
        EXPECT_EQ(error.column, c.column);
        EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
        EXPECT_EQ(error.text(),
                  "line " + std::to_string(c.line) + ", column " + std::to_string(c.column) + ": " + error.message);
    }
}

// Nesting up to the limit is read; one level more is refused before the stack can run out,
// also for a document far deeper than the limit. A document over the size limit is refused
// as a whole, without a place.
TEST(Json, NestingAndSizeLimits) {
    Limits limits;
    limits.maxDepth = 5;
    limits.maxBytes = 64;
    ParseError error;
    EXPECT_TRUE(parse("[[[{\"a\":[]}]]]", error, limits).has_value()) << error.text();
    EXPECT_FALSE(parse("[[[{\"a\":[[]]}]]]", error, limits).has_value());
    EXPECT_EQ(error.text(), "line 1, column 10: arrays and objects nested deeper than 5 levels");

    const std::string deep(100000, '[');
    EXPECT_FALSE(parse(deep, error).has_value());
    EXPECT_EQ(error.column, Limits().maxDepth + 1);

    const std::string fits = "[\"" + std::string(60, 'a') + "\"]";
    ASSERT_EQ(fits.size(), 64u);
    EXPECT_TRUE(parse(fits, error, limits).has_value()) << error.text();
    EXPECT_FALSE(parse(" " + fits, error, limits).has_value());
    EXPECT_EQ(error.line, 0u);
    EXPECT_EQ(error.text(), "the document has 65 bytes, more than the limit of 64");
}

// The writer's number form: integers up to 2^53 in digits, otherwise the shortest exact
// digits, in exponent form (two exponent digits at least) only where that is shorter than
// the plain form; the two forms cost the same for 0.00010157308, and the plain one is kept.
TEST(Json, WritesNumbersShortestAndExact) {
    const struct {
        double value;
        const char* written;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {6, "6"},
        {-2.5, "-2.5"},
        {0.1, "0.1"},
        {1.0 / 3, "0.3333333333333333"},
        {0.30000000000000004, "0.30000000000000004"},
        {210e9, "210000000000"},
        {8e15, "8000000000000000"},
        {9007199254740992.0, "9007199254740992"},
        {9.1e15, "9.1e+15"},
        {1e16, "1e+16"},
        {1.2345678901234568e17, "123456789012345680"},
        {-1e18, "-1e+18"},
        {1e-4, "1e-04"},
        {0.00010157308, "0.00010157308"},
        {6.1267257e-05, "6.1267257e-05"},
        {1000000000000000.5, "1000000000000000.5"},
        {9.9e200, "9.9e+200"},
        {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {-std::numeric_limits<double>::infinity(), "null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        EXPECT_EQ(writeNumber(c.value), c.written);
    }
}

// Any finite double, bit pattern by bit pattern, reads back as itself.
TEST(Json, NumbersReadBackExactly) {
    std::mt19937_64 rng(20261213);
    ParseError error;
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t bits = rng();
        double d = 0;
        std::memcpy(&d, &bits, sizeof d);
        if (!std::isfinite(d))
            continue;
        const std::string text = writeNumber(d);
        const std::optional<Value> v = parse(text, error);
        ASSERT_TRUE(v.has_value()) << text << ": " << error.text();
        ASSERT_TRUE(v->toNumber() == d || (d == 0 && v->toNumber() == 0)) << text;
    }
}

// Strings come out as valid UTF-8 with quotes, backslashes and control characters escaped;
// bytes that are not UTF-8 become U+FFFD, so the output is always readable JSON.
TEST(Json, WritesStringsAsValidJson) {
    const struct {
        const char* name;
        std::string text, written;
    } cases[] = {
        {"escapes", "q\"b\\s/\b\f\n\r\t", R"("q\"b\\s/\b\f\n\r\t")"},
        {"other control characters", std::string("\x00\x01\x1f\x7f", 4), "\"\\u0000\\u0001\\u001f\x7f\""},
        {"UTF-8 kept", "\xC3\xA9\xF0\x9F\x98\x80", "\"\xC3\xA9\xF0\x9F\x98\x80\""},
        {"Latin-1 byte", "a\xE9z", "\"a\xEF\xBF\xBDz\""},
        {"cut sequence at the end", "\xE2\x82", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    ParseError error;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string written = write(Value(c.text));
        EXPECT_EQ(written, c.written);
        EXPECT_TRUE(parse(written, error).has_value()) << error.text();
    }
}

// Objects built member by member keep name order; members are found, replaced and taken.
// Numbers compare as doubles, so "1" and "1.0" are one value.
TEST(Json, ObjectMembersAndEquality) {
    Value o = Value::object();
    o["ok"] = true;
    o["contact"] = "point";
    o["a"] = Array{1, Value(), "x"};
    o["ok"] = false;
    EXPECT_EQ(write(o), R"({"a":[1,null,"x"],"contact":"point","ok":false})");
    ASSERT_NE(o.find("contact"), nullptr);
    EXPECT_EQ(o.find("contact")->toString(), "point");
    EXPECT_EQ(o.find("missing"), nullptr);
    EXPECT_FALSE(o.take("ok").toBool());
    EXPECT_TRUE(o.take("ok").isNull());
    EXPECT_EQ(write(o), R"({"a":[1,null,"x"],"contact":"point"})");
    EXPECT_EQ(write(Value::object()), "{}");

    ParseError error;
    EXPECT_EQ(*parse("1", error), *parse("1.0e0", error));
    EXPECT_NE(*parse("1", error), *parse("\"1\"", error));
    EXPECT_EQ(*parse(R"({"a":[1,{"b":null}]})", error), *parse(R"({ "a" : [ 1.0 , { "b" : null } ] })", error));
    EXPECT_NE(*parse(R"({"a":1})", error), *parse(R"({"a":1,"b":1})", error));
}
