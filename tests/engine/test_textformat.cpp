// Locale-independent number texts: the form the depth lists, extremes texts
// and error-log lines are written in, and reading them back.
#include "engine/textformat.h"

#include <gtest/gtest.h>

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

TEST(TextFormat, ReadsLeadingNumberOnly) {
    EXPECT_DOUBLE_EQ(vbVal(" 12.5 mm"), 12.5);
    EXPECT_DOUBLE_EQ(vbVal("abc"), 0.0);
    EXPECT_DOUBLE_EQ(vbVal(""), 0.0);
    EXPECT_DOUBLE_EQ(vbVal("-.25"), -0.25);
    EXPECT_DOUBLE_EQ(vbVal("1E-"), 1.0);
    EXPECT_DOUBLE_EQ(vbVal("1e999"), 0.0);
}
