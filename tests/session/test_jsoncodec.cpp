// The program's JSON on nlohmann-json: what the grammar accepts and how it reads back, what it
// refuses and where it says the fault is (a member named twice and numbers that underflow
// included, which the library itself lets through), the nesting and size limits, and the
// writers' number and string forms, which keep calvoro-cli's lines and the case files as they
// were.
#include "session/codec/jsoncodec.h"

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
    const std::optional<Json> v = parse(text, error);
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
        // Integers stay exact; beyond 64 bits they read as the nearest double.
        {"integers of 64 bits", "[9007199254740993, -9223372036854775808]", "[9007199254740993,-9223372036854775808]"},
        {"integer beyond 64 bits", "[18446744073709551616]", "[18446744073709552000]"},
        {"a byte-order mark before the value", "\xEF\xBB\xBF{}", "{}"},
        {"one name in two objects", R"([{"a":1},{"a":2}])", R"([{"a":1},{"a":2}])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reparsed(c.text), c.written);
    }
}

// Each refusal says, in the program's words, what is wrong and where: line and column count from
// 1, columns in characters, line breaks as LF, CR LF or CR. A fault inside a token is placed at
// the character that could not be read, an unclosed string at the end of the text, a bad escape
// at its backslash, a word or a number where it starts. One case for each kind of fault, and for
// each way of naming what was found.
TEST(Json, RefusesWhatTheGrammarDoesNotAllowAndSaysWhere) {
    const struct {
        const char* name;
        std::string text;
        const char* refusal;
    } cases[] = {
        {"empty document", "", "line 1, column 1: no value: the document is empty"},
        {"only white space, CR LF lines", " \r\n\r\n ", "line 3, column 2: no value: the document is empty"},
        {"text after the value", "{} x", "line 1, column 4: unexpected 'x' after the value"},
        {"a second value", "[1]\r\n[2]", "line 2, column 1: unexpected '[' after the value"},
        {"a word where a value should be", "{\"a\": this}", "line 1, column 7: expected a value, found 'this'"},
        {"a misspelt literal", "[1, tru]", "line 1, column 5: expected a value, found 'tru'"},
        {"a character that starts no value", "[1, 'a']", "line 1, column 5: expected a value, found '''"},
        {"a control character where a value should be",
         "[\x01"
         "]",
         "line 1, column 2: expected a value, found control character U+0001"},
        {"a UTF-8 character where a value should be",
         "[\xC3"
         "\xA9"
         "]",
         "line 1, column 2: expected a value, found character '\xC3"
         "\xA9"
         "'"},
        {"a byte that is no UTF-8 where a value should be",
         "{\"a\":[\xFF"
         "]}",
         "line 1, column 7: expected a value, found byte 0xFF (not UTF-8)"},
        {"the end where a value should be", "{\"a\":", "line 1, column 6: expected a value, found end of the document"},
        {"a trailing comma in an array", "[1,]", "line 1, column 4: expected a value, found ']'"},
        {"a missing comma in an array", "[[1 2]]",
         "line 1, column 5: expected ',' or ']' after an array element, found '2'"},
        {"an unclosed array", "[1",
         "line 1, column 3: expected ',' or ']' after an array element, found end of the document"},
        {"a name without quotes", "{a:1}", "line 1, column 2: expected a member name in double quotes, found 'a'"},
        {"a trailing comma in an object", "{\"a\":1,}",
         "line 1, column 8: expected a member name in double quotes, found '}'"},
        {"a missing colon", "{\"a\" 1}", "line 1, column 6: expected ':' after the member name, found '1'"},
        {"a missing comma in an object", "[{\"a\":1\n \"b\":2}]",
         "line 2, column 2: expected ',' or '}' after a member, found '\"'"},
        {"an unclosed string",
         "[\"ab\xC3"
         "\xA9"
         "",
         "line 1, column 6: the string is not closed"},
        {"a backslash at the end", "[\"a\\", "line 1, column 5: the string is not closed"},
        {"a raw tab in a string", "[\"a\tb\"]",
         "line 1, column 4: control character U+0009 in a string must be written as an escape"},
        {"a byte that is no UTF-8 in a string",
         "[\"\xC3"
         "\xA9"
         "\xE2"
         "\x82"
         "\"]",
         "line 1, column 4: a string holds byte 0xE2 (not UTF-8)"},
        {"an unknown escape", "{\"a\\x\":1}", "line 1, column 4: invalid escape: a backslash before 'x'"},
        {"a short \\u escape", "[\"\\u12G4\"]",
         "line 1, column 7: expected four hexadecimal digits after \\u, found 'G'"},
        {"a second half of a surrogate pair alone", "[\"ab\\ude00\"]",
         "line 1, column 5: \\uDE00 is the second half of a surrogate pair without the first"},
        {"a first half of a surrogate pair alone", "[\"\\ud83d\\u0041\"]",
         "line 1, column 3: \\uD83D must be followed by the second half of its surrogate pair"},
        {"a number with a leading zero", "[-01]",
         "line 1, column 4: a number must not start with 0 followed by digits"},
        {"a minus without digits", "[-Infinity]", "line 1, column 3: expected a digit after '-', found 'I'"},
        {"a decimal point without digits", "{\"a\":1.}",
         "line 1, column 8: expected a digit after the decimal point, found '}'"},
        {"an exponent without digits", "[1e+]", "line 1, column 5: expected a digit in the exponent, found ']'"},
        {"a number too large, after a UTF-8 character",
         "[\"\xC3"
         "\xA9"
         "\", 1e400]",
         "line 1, column 7: the number 1e400 is outside the range of a double"},
        {"a number too small to be anything but zero", "-1e-400",
         "line 1, column 1: the number -1e-400 is outside the range of a double"},
        {"a member named twice", "{\"a\":1,\r\n\"b\":2,\r\n\"a\":3}", "line 3, column 1: member \"a\" appears twice"},
        {"a member named twice, once with an escape", "{\"a\":1,\"\\u0061\":2}",
         "line 1, column 8: member \"a\" appears twice"},
        {"a name with an escaped quote named twice", "{\"a\\\"\":1,\"b\":2,\"a\\\"\":3}",
         "line 1, column 16: member \"a\"\" appears twice"},
        {"names given twice: the first in name order", "{\"b\":1,\"b\":2,\"a\":1,\"a\":2}",
         "line 1, column 20: member \"a\" appears twice"},
        {"a name given twice in an object cut short", "{\"a\":1,\"a\":2,",
         "line 1, column 14: expected a member name in double quotes, found end of the document"},
        {"lines after LF, CR LF and CR", "[1,\n2,\r\n3,\r x]", "line 4, column 2: expected a value, found 'x'"},
        {"a NUL after the value",
         std::string("{}\x00"
                     "x",
                     4),
         "line 1, column 3: unexpected control character U+0000 after the value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ParseError error;
        EXPECT_FALSE(parse(c.text, error).has_value());
        EXPECT_EQ(error.text(), c.refusal);
        EXPECT_EQ(error.text(), "line " + std::to_string(error.line) + ", column " + std::to_string(error.column) +
                                    ": " + error.message);
    }
}

// Nesting up to the limit is read; one level more is refused, also for a document far deeper
// than the limit. A document over the size limit is refused as a whole, without a place.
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

// The writers' number form: integers up to 2^53 in digits, otherwise the shortest exact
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
        // A number in a document is written the same way, compact or indented.
        EXPECT_EQ(write(Json(c.value)), c.written);
        EXPECT_EQ(writeIndented(Json::array({c.value})), std::string("[\n    ") + c.written + "\n]");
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
        const std::optional<Json> v = parse(text, error);
        ASSERT_TRUE(v.has_value()) << text << ": " << error.text();
        ASSERT_TRUE(toNumber(*v) == d || (d == 0 && toNumber(*v) == 0)) << text;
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
        {"cut sequence at the end", "\xE2\x82", "\"\xEF\xBF\xBD\""},
    };
    ParseError error;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string written = write(Json(c.text));
        EXPECT_EQ(written, c.written);
        EXPECT_TRUE(parse(written, error).has_value()) << error.text();
    }
}

// Objects keep name order whatever the order of insertion; the indented form puts a member or
// element on a line of its own. Numbers compare by value, so "1" and "1.0" are one value.
TEST(Json, ObjectsInNameOrderAndEquality) {
    Json o = Json::object();
    o["ok"] = true;
    o["contact"] = "point";
    o["a"] = Json::array({1, nullptr, "x"});
    o["e"] = Json::object();
    o["ok"] = false;
    EXPECT_EQ(write(o), R"({"a":[1,null,"x"],"contact":"point","e":{},"ok":false})");
    EXPECT_EQ(writeIndented(o), "{\n    \"a\": [\n        1,\n        null,\n        \"x\"\n    ],\n"
                                "    \"contact\": \"point\",\n    \"e\": {},\n    \"ok\": false\n}");

    ParseError error;
    EXPECT_EQ(*parse("1", error), *parse("1.0e0", error));
    EXPECT_NE(*parse("1", error), *parse("\"1\"", error));
    EXPECT_EQ(*parse(R"({"a":[1,{"b":null}]})", error), *parse(R"({ "a" : [ 1.0 , { "b" : null } ] })", error));
    EXPECT_NE(*parse(R"({"a":1})", error), *parse(R"({"a":1,"b":1})", error));
}
