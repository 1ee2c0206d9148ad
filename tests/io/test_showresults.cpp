// Number texts of the result panels: every magnitude row of the length, stress,
// stiffness, force and energy tables in SI and imperial units, the exponent
// patterns, the locale's decimal separator and the unit label / unit text outputs.
// Values go in as SI base units; the case names give the magnitudes in the rows' base
// units (um, MPa, N/m, N, J). Expected texts are worked out by hand from the magnitude tables.
#include "mainwindow/showresults.h"
#include "run/displayunits.h"

#include <QLabel>
#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using calvoro::DisplayQuantity;
using calvoro::formatResult;
using calvoro::ShowResults;

namespace {

// One expected display: siValue is in SI base units (m, Pa, N/m, N, J), and number and unit are
// the exact texts formatResult must give for it in the chosen system.
struct Case {
    const char* name;
    bool bSI;
    calvoro::DisplayQuantity q;
    double siValue;
    const char* number;
    const char* unit;
};

// Compares as std::string so that a failing case prints both texts in full, under the case name
// from SCOPED_TRACE.
void checkCases(const Case* cases, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const calvoro::ShownValue shown = formatResult(c.bSI, c.siValue, c.q);
        EXPECT_EQ(shown.number.toStdString(), c.number);
        EXPECT_EQ(shown.unit.toStdString(), c.unit);
    }
}

// Restores the default locale the test main pinned.
class LocaleGuard {
public:
    explicit LocaleGuard(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleGuard() { QLocale::setDefault(m_saved); }

private:
    // A member initialiser runs before the constructor body, so m_saved captures the default
    // locale before setDefault replaces it, and the destructor puts that one back.
    QLocale m_saved{QLocale()};
};

} // namespace

TEST(ShowResults, SiLengthRows) {
    // 200 m is 2e8 um, above 1e8, so it is shown in metres with an exponent, while 100 m is
    // exactly 1e8 and stays fixed with two decimals. 0.00025 m is 250 um with one decimal; 4e-10 m
    // is 4e-4 um, shown as 0.4000 nm.
    const Case cases[] = {
        {"above 1e8 um: metres with exponent", true, DisplayQuantity::SmallLength, 200, "2.00E02", "m"},
        {"negative above 1e8 um keeps its sign", true, DisplayQuantity::SmallLength, -200, "-2.00E02", "m"},
        {"1e6 um up to 1e8: metres, two decimals", true, DisplayQuantity::SmallLength, 5, "5.00", "m"},
        {"exactly 1e8 um is not above 1e8", true, DisplayQuantity::SmallLength, 100, "100.00", "m"},
        {"1e5 um: millimetres, one decimal", true, DisplayQuantity::SmallLength, 0.123456, "123.5", "mm"},
        {"1e4 um: millimetres, two decimals", true, DisplayQuantity::SmallLength, 0.012346, "12.35", "mm"},
        {"1000 um: millimetres, three decimals", true, DisplayQuantity::SmallLength, 0.0025, "2.500", "mm"},
        {"radius a = 0.25 mm", true, DisplayQuantity::SmallLength, 0.00025, "250.0", "\u00b5m"},
        {"negative length uses its magnitude for the row", true, DisplayQuantity::SmallLength, -0.00025, "-250.0",
         "\u00b5m"},
        {"10 um: two decimals", true, DisplayQuantity::SmallLength, 1.234e-5, "12.34", "\u00b5m"},
        {"1 um: three decimals", true, DisplayQuantity::SmallLength, 1.5e-6, "1.500", "\u00b5m"},
        {"0.1 um: nanometres, one decimal", true, DisplayQuantity::SmallLength, 2.5e-7, "250.0", "nm"},
        {"0.01 um: nanometres, two decimals", true, DisplayQuantity::SmallLength, 2.5e-8, "25.00", "nm"},
        {"0.001 um: nanometres, three decimals", true, DisplayQuantity::SmallLength, 2.5e-9, "2.500", "nm"},
        {"radius a = 4e-7 mm", true, DisplayQuantity::SmallLength, 4e-10, "0.4000", "nm"},
        {"below 1e-5 um: micrometres again", true, DisplayQuantity::SmallLength, 5e-12, "0.000", "\u00b5m"},
        {"zero", true, DisplayQuantity::SmallLength, 0, "0", "\u00b5m"},
    };
    // 5e-12 m is 5e-6 um, below 1e-5 um, so it falls back to micrometres, where three decimals
    // round it to 0.000; zero prints as a bare 0.
    checkCases(cases, std::size(cases));
}

TEST(ShowResults, SiStressAndStiffnessRows) {
    // 9.9999e13 Pa is 9.9999e4 GPa, and its mantissa rounds to 10.00, which carries into 1.00E05.
    // Positive exponents here have at least two digits and no plus sign, as 1e105 N/m giving
    // 1.00E105 shows; 5e2 Pa is 5e-4 MPa, below 0.001, so it becomes 5.00E-04.
    const Case cases[] = {
        {"above 1e7 MPa: GPa with exponent", true, DisplayQuantity::Stress, 2e13, "2.00E04", "GPa"},
        {"rounding carries into the exponent", true, DisplayQuantity::Stress, 9.9999e13, "1.00E05", "GPa"},
        {"above 1e6 MPa: whole GPa", true, DisplayQuantity::Stress, 5e12, "5000", "GPa"},
        {"above 1e5 MPa: GPa, one decimal", true, DisplayQuantity::Stress, 5e11, "500.0", "GPa"},
        {"exactly 1e5 MPa: GPa, two decimals", true, DisplayQuantity::Stress, 1e11, "100.00", "GPa"},
        {"12 GPa", true, DisplayQuantity::Stress, 1.2e10, "12.00", "GPa"},
        {"1000 MPa: whole, no group separator", true, DisplayQuantity::Stress, 1.5e9, "1500", "MPa"},
        {"negative stress", true, DisplayQuantity::Stress, -1.5e9, "-1500", "MPa"},
        {"100 MPa: one decimal", true, DisplayQuantity::Stress, 2.5e8, "250.0", "MPa"},
        {"1 MPa: two decimals", true, DisplayQuantity::Stress, 1.23456e7, "12.35", "MPa"},
        {"0.1 MPa: three decimals", true, DisplayQuantity::Stress, 2.5e5, "0.250", "MPa"},
        {"0.05 MPa", true, DisplayQuantity::Stress, 5e4, "0.05000", "MPa"},
        {"below 0.001 MPa: exponent with minus", true, DisplayQuantity::Stress, 5e2, "5.00E-04", "MPa"},
        {"zero stress", true, DisplayQuantity::Stress, 0, "0", "MPa"},
        {"stiffness from 1e4 N/m: exponent, unit kept", true, DisplayQuantity::Stiffness, 2.5e7, "2.50E07", "N/m"},
        {"stiffness with a three-digit exponent", true, DisplayQuantity::Stiffness, 1e105, "1.00E105", "N/m"},
        {"stiffness 1000 N/m: whole", true, DisplayQuantity::Stiffness, 5000, "5000", "N/m"},
        {"stiffness 1 N/m: two decimals", true, DisplayQuantity::Stiffness, 2.5, "2.50", "N/m"},
        {"stiffness below 0.001 N/m", true, DisplayQuantity::Stiffness, 5e-4, "5.00E-04", "N/m"},
    };
    checkCases(cases, std::size(cases));
}

TEST(ShowResults, SiForceRows) {
    // 5e6 N is 5000 kN with two decimals, while 5000 N stays in newtons with one; 5e-5 N is 50 uN
    // shown whole, but 5e-6 N gets three decimals.
    const Case cases[] = {
        {"above 1e8 N: kN with exponent", true, DisplayQuantity::Force, 2e8, "2.00E05", "kN"},
        {"1e6 N: kN, two decimals", true, DisplayQuantity::Force, 5e6, "5000.00", "kN"},
        {"1e5 N: kN, one decimal", true, DisplayQuantity::Force, 5e5, "500.0", "kN"},
        {"1e4 N: kN, two decimals", true, DisplayQuantity::Force, 5e4, "50.00", "kN"},
        {"100 N up to 1e4: newtons, one decimal", true, DisplayQuantity::Force, 5000, "5000.0", "N"},
        {"10 N: two decimals", true, DisplayQuantity::Force, 50, "50.00", "N"},
        {"1 N: three decimals", true, DisplayQuantity::Force, 5, "5.000", "N"},
        {"0.1 N: mN, one decimal", true, DisplayQuantity::Force, 0.5, "500.0", "mN"},
        {"0.01 N: mN, two decimals", true, DisplayQuantity::Force, 0.05, "50.00", "mN"},
        {"0.001 N: mN, three decimals", true, DisplayQuantity::Force, 0.005, "5.000", "mN"},
        {"1e-5 N: whole uN", true, DisplayQuantity::Force, 5e-5, "50", "\u00b5N"},
        {"below 1e-5 N: uN, three decimals", true, DisplayQuantity::Force, 5e-6, "5.000", "\u00b5N"},
    };
    checkCases(cases, std::size(cases));
}

// The graph's force axis divides by the display table's unit for the force: it must be the unit
// the text shows, and the number shown times that divisor the force, on every row, at the row
// boundaries and on both sides of them, in both unit systems.
TEST(ShowResults, ForceUnitOfTheTableIsTheUnitShown) {
    // Each decade from 1e-9 N gets its power of ten, a value just below it and two values inside
    // the row, so both sides of every boundary are met.
    std::vector<double> forces;
    for (double decade = 1e-9; decade < 1e10; decade *= 10)
        for (double m : {1.0, 0.999999, 2.5, 7.0})
            forces.push_back(m * decade);
    forces.push_back(0);
    for (bool si : {true, false}) {
        for (double f : forces) {
            // Both signs are checked, since a row is chosen from the magnitude.
            for (double F : {f, -f}) {
                SCOPED_TRACE(testing::Message() << (si ? "SI " : "imperial ") << F);
                const calvoro::ShownValue shown = formatResult(si, F, DisplayQuantity::Force);
                // forceResultUnit is asked on its own for the unit, and its caption must match
                // what formatResult printed.
                const calvoro::ResultBaseUnit unit = calvoro::forceResultUnit(F, si);
                EXPECT_EQ(shown.unit.toStdString(), unit.caption);
                bool ok = false;
                // The C locale reads the decimal point these texts use under the pinned default,
                // and the exponent letter is lowered to e before parsing.
                const double number = QLocale::c().toDouble(QString(shown.number).replace(QLatin1Char('E'), 'e'), &ok);
                ASSERT_TRUE(ok) << shown.number.toStdString();
                // Within the digits shown: half a thousandth of the unit at most.
                EXPECT_NEAR(number * unit.divisor, F, 5e-3 * std::fabs(F) + 5e-4 * unit.divisor);
            }
        }
    }
    // A NaN force gets no prefix row: divisor 1 with caption N.
    const calvoro::ResultBaseUnit none = calvoro::forceResultUnit(std::nan(""), true);
    EXPECT_EQ(none.divisor, 1.0);
    EXPECT_EQ(none.caption, "N");
}

// 508 m is 20000 in, so it takes an exponent; 0.00025 m is 250 um, and 250 / 25.4 = 9.8425 mil
// shows as 9.843. 1e-13 m is about 3.9e-9 mil, below 1e-5 mil, so it falls back to mil and rounds
// to 0.000.
TEST(ShowResults, ImperialLengthRows) {
    // Values in micrometres; 1 in = 25400 um, 1 mil = 25.4 um, 1 uin = 0.0254 um.
    const Case cases[] = {
        {"1e7 mil: inches with exponent", false, DisplayQuantity::SmallLength, 508, "2.00E04", "in"},
        {"1e6 mil: whole inches", false, DisplayQuantity::SmallLength, 127, "5000", "in"},
        {"1e5 mil: inches, one decimal", false, DisplayQuantity::SmallLength, 12.7, "500.0", "in"},
        {"1e4 mil: inches, two decimals", false, DisplayQuantity::SmallLength, 1.27, "50.00", "in"},
        {"1000 mil: inches, three decimals", false, DisplayQuantity::SmallLength, 0.127, "5.000", "in"},
        {"100 mil: mil, one decimal", false, DisplayQuantity::SmallLength, 0.0127, "500.0", "mil"},
        {"10 mil: mil, two decimals", false, DisplayQuantity::SmallLength, 0.00127, "50.00", "mil"},
        {"radius a = 0.25 mm", false, DisplayQuantity::SmallLength, 0.00025, "9.843", "mil"},
        {"negative length", false, DisplayQuantity::SmallLength, -0.00025, "-9.843", "mil"},
        {"0.01 mil: uin, two decimals", false, DisplayQuantity::SmallLength, 1.27e-6, "50.00", "\u00b5in"},
        {"0.001 mil: uin, three decimals", false, DisplayQuantity::SmallLength, 1.27e-7, "5.000", "\u00b5in"},
        {"1e-5 mil: uin, four decimals", false, DisplayQuantity::SmallLength, 1.27e-9, "0.0500", "\u00b5in"},
        {"below 1e-5 mil: mil again", false, DisplayQuantity::SmallLength, 1e-13, "0.000", "mil"},
        {"zero", false, DisplayQuantity::SmallLength, 0, "0", "mil"},
    };
    checkCases(cases, std::size(cases));
}

// 1e9 Pa is 1000 MPa, or 145037.7 psi, above 1e5, hence 1.45E05; 1e8 Pa gives 14503.77, shown
// whole as 14504. For stiffness, 1.75e8 N/m / 175.1268352 is about 999276 lbf/in, hence 9.99E05,
// and 1e6 N/m gives 5710.
TEST(ShowResults, ImperialStressStiffnessAndForceRows) {
    // 1 MPa = 145.0377377 psi; 1 N/m = 1 / 175.1268352 lbf/in.
    const Case cases[] = {
        {"1000 MPa: above 1e5 psi, exponent without plus", false, DisplayQuantity::Stress, 1e9, "1.45E05", "psi"},
        {"100 MPa: whole psi", false, DisplayQuantity::Stress, 1e8, "14504", "psi"},
        {"1 MPa: psi, one decimal", false, DisplayQuantity::Stress, 1e6, "145.0", "psi"},
        {"0.1 MPa: psi, two decimals", false, DisplayQuantity::Stress, 1e5, "14.50", "psi"},
        {"0.01 MPa: psi, three decimals", false, DisplayQuantity::Stress, 1e4, "1.450", "psi"},
        {"0.001 MPa: psi, three decimals", false, DisplayQuantity::Stress, 1e3, "0.145", "psi"},
        {"1e-5 MPa: psi, five decimals", false, DisplayQuantity::Stress, 10, "0.00145", "psi"},
        {"1e-7 MPa: below 0.001 psi", false, DisplayQuantity::Stress, 0.1, "1.45E-05", "psi"},
        {"negative stress", false, DisplayQuantity::Stress, -1e8, "-14504", "psi"},
        {"zero stress", false, DisplayQuantity::Stress, 0, "0", "psi"},
        {"stiffness above 1e5 lbf/in", false, DisplayQuantity::Stiffness, 1.75e8, "9.99E05", "lbf/in"},
        {"stiffness 1e6 N/m: whole lbf/in", false, DisplayQuantity::Stiffness, 1e6, "5710", "lbf/in"},
        {"stiffness 1 N/m: five decimals", false, DisplayQuantity::Stiffness, 1, "0.00571", "lbf/in"},
        {"50 lbf in newtons", false, DisplayQuantity::Force, 222.411080763025, "50.00", "lbf"},
        {"force in N shown in lbf", false, DisplayQuantity::Force, 4.4482216152605, "1.000", "lbf"},
    };
    checkCases(cases, std::size(cases));
}

// 5e-4 J is 500 uJ with three decimals; in inch-pounds it is 5e-4 / 0.1129848, about 0.004425,
// shown as 0.00443. The SI joule row from 1e6 J writes a plus in its exponent, unlike the imperial
// 4.43E07. 9.996e-7 J is below a microjoule and takes the exponent row, where its mantissa rounds
// up to 1.00E-06.
TEST(ShowResults, EnergyRowsInBothSystems) {
    const Case cases[] = {
        {"5e-4 J: microjoules", true, DisplayQuantity::Energy, 5e-4, "500.000", "\u00b5J"},
        {"imperial energy in inch-pounds", false, DisplayQuantity::Energy, 5e-4, "0.00443", "in\u00b7lbf"},
        {"exactly 0.001 J: millijoules", true, DisplayQuantity::Energy, 0.001, "1.00", "mJ"},
        {"0.05 J", true, DisplayQuantity::Energy, 0.05, "50.00", "mJ"},
        {"2.5 J", true, DisplayQuantity::Energy, 2.5, "2.50", "J"},
        {"5000 J: kilojoules", true, DisplayQuantity::Energy, 5000, "5.000", "kJ"},
        {"1e6 J and more: joules with a signed exponent", true, DisplayQuantity::Energy, 5e6, "5.00E+06", "J"},
        {"imperial: above 1e5 in-lbf with an exponent", false, DisplayQuantity::Energy, 5e6, "4.43E07", "in\u00b7lbf"},
        {"zero energy", true, DisplayQuantity::Energy, 0, "0", "\u00b5J"},
        {"1e-6 J: still microjoules with four digits", true, DisplayQuantity::Energy, 1e-6, "1.000", "\u00b5J"},
        {"below a microjoule: joules with an exponent", true, DisplayQuantity::Energy, 1.4e-11, "1.40E-11", "J"},
        {"imperial: below 0.001 in-lbf with an exponent", false, DisplayQuantity::Energy, 4.123e-9, "3.65E-08",
         "in\u00b7lbf"},
        {"just below a microjoule", true, DisplayQuantity::Energy, 9.996e-7, "1.00E-06", "J"},
    };
    checkCases(cases, std::size(cases));
}

TEST(ShowResults, NothingThatIsNotANumberReachesTheScreen) {
    // NaN and both infinities give an empty number and unit. A quantity without result rows shows
    // nothing for 12 but 0 for zero. 1e305 m would be 1e311 um, beyond the largest double, so it
    // also shows nothing.
    const Case cases[] = {
        {"a quantity without result rows", true, DisplayQuantity::Angle, 12, "", ""},
        {"a quantity without result rows, zero", true, DisplayQuantity::Angle, 0, "0", ""},
        {"not a number", true, DisplayQuantity::Stress, std::nan(""), "", ""},
        {"infinite", false, DisplayQuantity::SmallLength, std::numeric_limits<double>::infinity(), "", ""},
        {"minus infinite", true, DisplayQuantity::Energy, -std::numeric_limits<double>::infinity(), "", ""},
        {"a length too large for micrometres", true, DisplayQuantity::SmallLength, 1e305, "", ""},
    };
    checkCases(cases, std::size(cases));
}

// The imperial base units of the result rows against the definitions 1 in = 25.4 mm and
// 1 lbf = 4.4482216152605 N: a mistyped digit in a stated constant shows on every panel.
TEST(ShowResults, ImperialBaseUnitsFollowTheInchAndThePoundForce) {
    // Each divisor is the size of one imperial base unit in SI, built from these definitions; lbf
    // / (inch * inch), for example, is about 6894.76 Pa for one psi.
    const double inch = 0.0254, lbf = 4.4482216152605;
    const struct {
        DisplayQuantity q;
        double divisor;
        const char* caption;
    } units[] = {
        {DisplayQuantity::SmallLength, inch / 1000, "mil"},   {DisplayQuantity::Stress, lbf / (inch * inch), "psi"},
        {DisplayQuantity::Stiffness, lbf / inch, "lbf/in"},   {DisplayQuantity::Force, lbf, "lbf"},
        {DisplayQuantity::Energy, inch * lbf, "in\u00b7lbf"},
    };
    for (const auto& u : units) {
        const calvoro::ResultBaseUnit base = calvoro::resultBaseUnit(u.q, false);
        // A relative tolerance of 1e-15 allows only rounding in the last bits, so a wrong digit in
        // a stored constant fails.
        EXPECT_NEAR(base.divisor, u.divisor, 1e-15 * u.divisor) << u.caption;
        EXPECT_EQ(base.caption, u.caption);
    }
    EXPECT_EQ(calvoro::resultBaseUnit(DisplayQuantity::Modulus, true).divisor, 0)
        << "no prefix rows for a quantity the panels show as typed";
}

TEST(ShowResults, FollowsTheLocaleDecimalSeparatorWithoutGroups) {
    // The guard keeps Dutch as the default only until this test ends, so other tests keep the
    // pinned locale.
    LocaleGuard dutch(QLocale(QLocale::Dutch, QLocale::Netherlands));
    // The comma becomes the decimal separator, also in exponent mantissas, while 1500 and 5000,0
    // show that no Dutch group dot is inserted.
    const Case cases[] = {
        {"fixed decimals", true, DisplayQuantity::SmallLength, 0.00025, "250,0", "\u00b5m"},
        {"whole number has no group separator", true, DisplayQuantity::Stress, 1.5e9, "1500", "MPa"},
        {"group separator absent with decimals", true, DisplayQuantity::Force, 5000, "5000,0", "N"},
        {"exponent mantissa", false, DisplayQuantity::Stress, 1e9, "1,45E05", "psi"},
        {"signed exponent mantissa", true, DisplayQuantity::Energy, 5e6, "5,00E+06", "J"},
    };
    checkCases(cases, std::size(cases));
}

TEST(ShowResults, UnitGoesToTheLabelOrTheOutText) {
    QLabel unitLabel(QStringLiteral("old"));
    QString outText = QStringLiteral("untouched");
    // Given a label, ShowResults returns only the number and puts the unit on the label.
    EXPECT_EQ(ShowResults(true, 1.2e10, DisplayQuantity::Stress, &unitLabel, &outText), QStringLiteral("12.00"));
    EXPECT_EQ(unitLabel.text(), QStringLiteral("GPa"));
    EXPECT_EQ(outText, QStringLiteral("untouched")) << "the out-text is only for calls without a unit label";

    // Without a label, the unit goes to the out-text with a leading blank.
    EXPECT_EQ(ShowResults(false, 0.00025, DisplayQuantity::SmallLength, nullptr, &outText), QStringLiteral("9.843"));
    EXPECT_EQ(outText, QStringLiteral(" mil"));

    EXPECT_EQ(ShowResults(true, std::nan(""), DisplayQuantity::SmallLength, &unitLabel), QString());
    EXPECT_EQ(unitLabel.text(), QString()) << "a stale unit must not stay next to an empty number";
}

// The graph window's contour read-out and depths of the maxima scale metres up by 1e6, and the
// mean-pressure tooltip divides p0 by 1.5e6 at once; on these exact rounding halves that gives
// another last digit than the result rows' division of the SI value by the unit's size, and the
// texts must stay the ones those places always showed.
TEST(ShowResults, ReadOutsAndMeanPressureKeepTheirOwnArithmetic) {
    // Each case sits on a rounding half. For example, 7.9205e-04 m scaled by 1e6 gives 792.0 um,
    // while dividing by the micrometre's size gives 792.1.
    const struct {
        const char* name;
        bool bSI;
        bool meanPressure; // else a read-out length
        double siValue;    // m, or p0 in Pa
        const char* number;
        const char* unit;
        const char* dividedNumber; // what the result rows' arithmetic would show
    } cases[] = {
        {"nanometres, four decimals", true, false, 1.105e-11, "0.0110", "nm", "0.0111"},
        {"nanometres, three decimals", true, false, 7.9195e-09, "7.919", "nm", "7.920"},
        {"micrometres, one decimal", true, false, 7.9205e-04, "792.0", "\u00b5m", "792.1"},
        {"millimetres, two decimals", true, false, 0.079225, "79.22", "mm", "79.23"},
        {"microinches", false, false, 3.24485e-08, "1.277", "\u00b5in", "1.278"},
        {"mil", false, false, 2.39395e-05, "0.942", "mil", "0.943"},
        {"inches", false, false, 0.0398145, "1.567", "in", "1.568"},
        {"mean pressure in psi", false, true, 11.738324291619135, "0.00113", "psi", "0.00114"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // formatMeanPressure takes p0 itself: 11.738324291619135 Pa / 1.5e6 is about 7.8255e-6
        // MPa, or 0.001135 psi, which rounds to 0.00113 here and to 0.00114 along the result rows'
        // route.
        const calvoro::ShownValue shown = c.meanPressure ? calvoro::formatMeanPressure(c.bSI, c.siValue)
                                                         : calvoro::formatReadOutLength(c.bSI, c.siValue);
        EXPECT_EQ(shown.number.toStdString(), c.number);
        EXPECT_EQ(shown.unit.toStdString(), c.unit);
        // The result rows' route for comparison takes the mean pressure as p0 / 1.5 in pascals and
        // the length unchanged in metres.
        const calvoro::ShownValue divided = c.meanPressure
                                                ? formatResult(c.bSI, c.siValue / 1.5, DisplayQuantity::Stress)
                                                : formatResult(c.bSI, c.siValue, DisplayQuantity::SmallLength);
        // Equal texts on both routes would make a case prove nothing, so this check keeps every
        // case on a rounding half.
        EXPECT_EQ(divided.number.toStdString(), c.dividedNumber) << "the case is no rounding half";
    }
}
