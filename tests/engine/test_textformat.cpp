// Locale-independent number texts: the form the depth lists, extremes texts
// and error-log lines are written in, and reading them back.
#include "engine/textformat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

using calvoro::vbStr;
using calvoro::vbVal;

TEST(TextFormat, WritesTheClassicNumberForm) {
    struct Case {
        const char* name;
        double value;
        const char* expected;
    } cases[] = {
        {"zero", 0.0, " 0"},
        {"whole number", 6.0, " 6"},
        {"negative", -2.25, "-2.25"},
        {"no leading zero", 0.5, " .5"},
        {"negative fraction", -0.00012, "-.00012"},
        {"15 significant digits", 3.14159265358979, " 3.14159265358979"},
        {"rounded to 15 digits", 0.1 + 0.2, " .3"},
        {"small uses an exponent", 1.5e-7, " 1.5E-07"},
        {"large uses an exponent", 1e20, " 1E+20"},
        {"depth in metres", -7.0381e-5, "-7.0381E-05"},
        {"just below the exponent form", 123456789012345.0, " 123456789012345"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(vbStr(c.value), c.expected);
    }
    EXPECT_EQ(vbStr(42), " 42");
    EXPECT_EQ(vbStr(-3), "-3");
}

TEST(TextFormat, ReadsBackWhatItWrites) {
    for (double v : {0.0, 1.0, -1.0, 0.5, -7.0381e-5, 1.23456789012345e-9, 8.571e8, 6.02e23}) {
        SCOPED_TRACE(v);
        EXPECT_DOUBLE_EQ(vbVal(vbStr(v)), std::stod(vbStr(v)));
        EXPECT_NEAR(vbVal(vbStr(v)), v, std::abs(v) * 1e-14);
    }
}

// The numbers handed on in place of a text keep exactly the digits the text would have given
// them: over every magnitude of both forms, on rounding halves, carries into the next power of
// ten, and for values that are not finite.
TEST(TextFormat, FifteenDigitsAreWhatTheTextReadsBack) {
    std::mt19937_64 random(20261215);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0), exponent(-320.0, 308.0);
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.1 + 0.2,
                                  999.99999999999994,
                                  9.9999999999999995e-5,
                                  123456789012345.67,
                                  1.000000000000005,
                                  2.5e-15,
                                  5e-324,
                                  1.7976931348623157e308,
                                  std::nan(""),
                                  HUGE_VAL,
                                  -HUGE_VAL};
    for (int i = 0; i < 20000; ++i) {
        const double v = mantissa(random) * std::pow(10.0, std::floor(exponent(random)));
        values.push_back(i % 2 ? -v : v);
    }
    for (double v : values) {
        SCOPED_TRACE(vbStr(v));
        const double viaText = vbVal(vbStr(v));
        EXPECT_EQ(calvoro::fifteenDigits(v), viaText);
        EXPECT_EQ(std::signbit(calvoro::fifteenDigits(v)), std::signbit(viaText));
    }
}

TEST(TextFormat, ReadsLeadingNumberOnly) {
    EXPECT_DOUBLE_EQ(vbVal(" 12.5 mm"), 12.5);
    EXPECT_DOUBLE_EQ(vbVal("abc"), 0.0);
    EXPECT_DOUBLE_EQ(vbVal(""), 0.0);
    EXPECT_DOUBLE_EQ(vbVal("-.25"), -0.25);
    EXPECT_DOUBLE_EQ(vbVal("1E-"), 1.0);
    EXPECT_DOUBLE_EQ(vbVal("1e999"), 0.0);
}
