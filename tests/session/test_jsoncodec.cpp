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

// Each refusal names the fault and where it is: line and column count from 1, columns in
// characters, line breaks as LF, CR LF or CR. A fault inside a token is placed at the character
// that could not be read; a token where another was due, and a word that is no value, at its start.
TEST(Json, RefusesWhatTheGrammarDoesNotAllowAndSaysWhere) {
    const struct {
        const char* name;
        std::string text;
        std::size_t line, column;
        const char* message; // a part of the message
    } cases[] = {
        {"empty document", "", 1, 1, "unexpected end of input"},
        {"only white space", " \n ", 2, 2, "unexpected end of input"},
        {"trailing comma in an array", "[1,]", 1, 4, "unexpected ']'"},
        {"trailing comma in an object", R"({"a":1,})", 1, 8, "unexpected '}'; expected string literal"},
        {"missing comma", "[1 2]", 1, 4, "unexpected number literal; expected ']'"},
        {"missing colon", R"({"a" 1})", 1, 6, "expected ':'"},
        {"string where a colon is due", R"({"a" "bc"})", 1, 6, "unexpected string literal"},
        {"name without quotes", "{a:1}", 1, 2, "invalid literal 'a'; expected string literal"},
        {"single quotes", "['a']", 1, 2, "invalid literal '''"},
        {"unclosed array", "[1", 1, 3, "unexpected end of input; expected ']'"},
        {"unclosed string", R"(["abc)", 1, 6, "missing closing quote"},
        {"text after the value", "{} x", 1, 4, "invalid literal 'x'; expected end of input"},
        {"two values", "1 2", 1, 3, "expected end of input"},
        {"misspelt literal", "[tru]", 1, 2, "invalid literal 'tru'"},
        {"word that is no literal", "this is not json", 1, 1, "invalid literal 'this'"},
        {"NaN", "[NaN]", 1, 2, "invalid literal 'NaN'"},
        {"Infinity", "[-Infinity]", 1, 3, "expected digit after '-'"},
        {"leading zero", "[01]", 1, 2, "unexpected number literal"},
        {"plus sign", "[+1]", 1, 2, "invalid literal '+'"},
        {"point without digits after", "[1.]", 1, 4, "expected digit after '.'"},
        {"point without digits before", "[.5]", 1, 2, "invalid literal '.'"},
        {"exponent without digits", "[1e+]", 1, 5, "expected digit after exponent sign"},
        {"hexadecimal", "[0x10]", 1, 3, "invalid literal 'x'"},
        {"control character where a value should be", "[\x01]", 1, 2, "invalid literal byte 0x01"},
        {"number too large", "[1e400]", 1, 2, "the number 1e400 is outside the range of a double"},
        {"number too small to be anything but zero", "[-1e-400]", 1, 2, "-1e-400 is outside the range"},
        {"number too small at the end of the text", "1e-400", 1, 1, "outside the range"},
        {"raw tab in a string", "[\"a\tb\"]", 1, 4, "control character U+0009"},
        {"raw line break in a string", "[\"a\nb\"]", 1, 4, "control character U+000A"},
        {"unknown escape", R"(["a\x"])", 1, 5, "forbidden character after backslash"},
        {"short \\u escape", R"(["\u12"])", 1, 7, "must be followed by 4 hex digits"},
        {"first half of a surrogate pair alone", R"(["\ud83dx"])", 1, 9, "must be followed by U+DC00..U+DFFF"},
        {"first half followed by another first half", R"(["\ud83d\ud83d"])", 1, 14, "must be followed by"},
        {"second half alone", R"(["\ude00"])", 1, 8, "must follow U+D800..U+DBFF"},
        {"byte that starts no UTF-8", "[\"\xFF\"]", 1, 3, "ill-formed UTF-8 byte"},
        {"overlong encoding", "[\"\xC0\x80\"]", 1, 3, "ill-formed UTF-8 byte"},
        {"encoded surrogate", "[\"\xED\xA0\x80\"]", 1, 4, "ill-formed UTF-8 byte"},
        {"code point above U+10FFFF", "[\"\xF4\x90\x80\x80\"]", 1, 4, "ill-formed UTF-8 byte"},
        {"truncated sequence", "[\"\xE2\x82\"]", 1, 4, "ill-formed UTF-8 byte"},
        {"member named twice", R"({"a":1,"b":2,"a":3})", 1, 14, "member \"a\" appears twice"},
        {"member named twice, once with an escape", R"({"a":1,"\u0061":2})", 1, 8, "member \"a\" appears twice"},
        {"name with an escaped quote named twice", R"({"a\"":1,"b":2,"a\"":3})", 1, 16, "appears twice"},
        {"columns count characters", "[\"\xC3\xA9\xE2\x82\xAC\", x]", 1, 8, "invalid literal 'x'"},
        {"line after LF", "[1,\n  2,\n x]", 3, 2, "invalid literal 'x'"},
        {"line after CR LF and CR", "[1,\r\n2,\r x]", 3, 2, "invalid literal 'x'"},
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
