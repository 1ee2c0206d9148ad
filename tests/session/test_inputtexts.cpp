// Texts of the inputs without a window: numbers read as a typist writes them (exponents, a
// leading separator, an exponent still being typed) in the user's locale; the contact type
// judged by the sign of the values, as calvoro-cli and the module judge it; and the texts
// shown for values a case holds exactly, which read back as those exact values.
#include "session/casefile.h"
#include "session/numbertext.h"
#include "run/rules/contactrules.h"
#include "session/units.h"

#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace calvoro;

namespace {

class LocaleGuard {
public:
    explicit LocaleGuard(const QLocale& locale) : m_saved(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleGuard() { QLocale::setDefault(m_saved); }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

private:
    QLocale m_saved;
};

} // namespace

TEST(InputTexts, NumbersAreReadAsATypistWritesThem) {
    const struct {
        const char* name;
        QLocale locale;
        QString text;
        bool ok;
        double value;
    } cases[] = {
        {"exponent", QLocale::c(), QStringLiteral("1E3"), true, 1000},
        {"negative exponent", QLocale::c(), QStringLiteral("2e-2"), true, 0.02},
        {"leading point", QLocale::c(), QStringLiteral(".3"), true, 0.3},
        {"leading point with a sign", QLocale::c(), QStringLiteral("-.3"), true, -0.3},
        {"plus sign", QLocale::c(), QStringLiteral("+5"), true, 5},
        {"exponent still being typed", QLocale::c(), QStringLiteral("1E"), true, 1},
        {"exponent sign still being typed", QLocale::c(), QStringLiteral("2.5e-"), true, 2.5},
        {"exponent plus still being typed", QLocale::c(), QStringLiteral("-4E+"), true, -4},
        {"a sign alone", QLocale::c(), QStringLiteral("-"), false, 0},
        {"an exponent without a mantissa", QLocale::c(), QStringLiteral("e3"), false, 0},
        {"two exponents", QLocale::c(), QStringLiteral("1e3e"), false, 0},
        {"a comma in English", QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("1,5"), false, 0},
        {"decimal comma and exponent in Dutch", QLocale(QLocale::Dutch, QLocale::Netherlands), QStringLiteral("1,5e3"),
         true, 1500},
        {"leading comma in Dutch", QLocale(QLocale::Dutch, QLocale::Netherlands), QStringLiteral(",25"), true, 0.25},
        {"unfinished exponent in Dutch", QLocale(QLocale::Dutch, QLocale::Netherlands), QStringLiteral("7,5E"), true,
         7.5},
        {"too large", QLocale::c(), QStringLiteral("1e400"), false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LocaleGuard locale(c.locale);
        bool ok = !c.ok;
        EXPECT_EQ(parseLocaleNumber(c.text, &ok), c.value);
        EXPECT_EQ(ok, c.ok);
    }
}

// The window's session and the tools judge one input alike: by the sign of the value.
TEST(InputTexts, ContactTypeFollowsTheSignOfTheValues) {
    LocaleGuard locale(QLocale::c());
    const struct {
        const char* name;
        const char *r11, *r12, *r21, *r22;
        const char* type;
    } cases[] = {
        {"negative exponent of a convex radius", "2e-2", "10", "20", "22", "BolBol"},
        {"negative exponent of a concave radius", "15", "10", "20", "-2.2e1", "BolZadel"},
        {"typographic minus", "15", "10", "\u221220", "\u221222", "BolHol"},
        {"minus zero is no concave radius", "15", "10", "20", "-0", "BolBol"},
        {"a text that is no number", "15", "10", "20", "-abc", "BolBol"},
        {"three concave radii", "-15", "-1e1", "-20", "22", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalculationSession s;
        s.setText(InputField::R11, QString::fromUtf8(c.r11));
        s.setText(InputField::R12, QString::fromUtf8(c.r12));
        s.setText(InputField::R21, QString::fromUtf8(c.r21));
        s.setText(InputField::R22, QString::fromUtf8(c.r22));
        const CalculationInputs& in = s.inputs();
        const std::string tools =
            contactTypeName(radiusPattern(false, in.dblR11, in.dblR12, in.dblR21, in.dblR22, false));
        EXPECT_EQ(s.contactType().toStdString(), tools);
        EXPECT_EQ(tools, c.type);
    }
}

// A value shown in a unit it was not typed in shows as the unit switch shows a converted
// value, five significant digits; a value that is round in the shown unit shows as typed.
TEST(InputTexts, ValuesShowAsTypedOrWithFiveSignificantDigits) {
    const struct {
        const char* name;
        QLocale locale;
        bool si;
        InputField field;
        double value; // SI
        const char* text;
    } cases[] = {
        {"1000 N in lbf", QLocale::c(), false, InputField::Fn, 1000, "224.81"},
        {"210 GPa in ksi", QLocale::c(), false, InputField::E1, 210e9, "30458"},
        {"30000 ksi written with fewer digits", QLocale::c(), false, InputField::E1, 206842718795.3, "30000"},
        {"15 mm in inches", QLocale::c(), false, InputField::R11, -0.015, "-0.59055"},
        {"typed in lbf", QLocale::c(), false, InputField::Fn, 224.8123 * kNewtonsPerLbf, "224.8123"},
        {"typed in SI", QLocale::c(), true, InputField::R11, 0.0153, "15.3"},
        {"0.3 um in microinches", QLocale::c(), false, InputField::Ra1, 0.3e-6, "11.811"},
        {"Dutch separator", QLocale(QLocale::Dutch, QLocale::Netherlands), false, InputField::Fn, 1000, "224,81"},
        {"plain ratio", QLocale::c(), true, InputField::Nu1, 0.29, "0.29"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LocaleGuard locale(c.locale);
        CalculationSession s;
        s.setUnitsSI(c.si);
        EXPECT_EQ(s.textOfValue(c.field, c.value).toStdString(), c.text);
    }
}

// A case in imperial units put into a session shows short texts but calculates, and saves,
// with its exact values; a text changed by the user is its own value again.
TEST(InputTexts, ACaseKeepsItsExactValuesBehindShortTexts) {
    LocaleGuard locale(QLocale::c());
    CaseData d;
    d.inputs.dblR11 = 0.015;
    d.inputs.dblR12 = 0.01;
    d.inputs.dblR21 = 0.02;
    d.inputs.dblR22 = -0.022;
    d.inputs.dblE1 = 210e9;
    d.inputs.dblE2 = 200e9;
    d.inputs.dblNu1 = 0.29;
    d.inputs.dblNu2 = 0.3;
    d.inputs.dblFn = 1000;
    d.hasSigmaMax1 = true;
    d.sigmaMax1 = 300e6;
    d.unitsSI = false;
    CaseData si = d;
    si.unitsSI = true;

    CalculationSession imperial, metric;
    ASSERT_EQ(applyCaseToSession(imperial, d).outcome, RunOutcome::Succeeded);
    ASSERT_EQ(applyCaseToSession(metric, si).outcome, RunOutcome::Succeeded);
    EXPECT_EQ(imperial.text(InputField::Fn), QStringLiteral("224.81"));
    EXPECT_EQ(imperial.text(InputField::R11), QStringLiteral("0.59055"));
    EXPECT_EQ(imperial.text(InputField::SigmaMax1), QStringLiteral("43511"));
    EXPECT_EQ(imperial.inputs().dblFn, 1000);
    EXPECT_EQ(imperial.inputs().dblR11, 0.015);
    EXPECT_EQ(imperial.inputs().dblE1, 210e9);
    EXPECT_EQ(imperial.results().p0, metric.results().p0) << "the same calculation";

    const CaseData back = caseFromSession(imperial);
    EXPECT_EQ(caseBytes(back), caseBytes(d)) << "saved unchanged, the case writes the same numbers";

    // Read in the other unit system, the text is a number of that system.
    imperial.setUnitsSI(true);
    imperial.reconvertTexts();
    EXPECT_DOUBLE_EQ(imperial.inputs().dblFn, 224.81);
    imperial.setUnitsSI(false);
    imperial.reconvertTexts();
    EXPECT_EQ(imperial.inputs().dblFn, 1000) << "back where the text stood for the exact value";
    // Typed by the user: the typed number.
    imperial.setText(InputField::Fn, QStringLiteral("224.82"));
    EXPECT_DOUBLE_EQ(imperial.inputs().dblFn, 224.82 * kNewtonsPerLbf);
    imperial.setText(InputField::Fn, QStringLiteral("224.81"));
    EXPECT_DOUBLE_EQ(imperial.inputs().dblFn, 224.81 * kNewtonsPerLbf) << "retyped: what the user typed";
}
