// Validity marks of the main window: contact size against the radii, the datum
// distances of the line stiffness model, the modulus the hardness estimate needs,
// the maximum stress and the roughness. The window is real; a calculation's results
// are set by hand and shown through the result fill, which ends with the checks.
#include "mainwindow/validity.h"
#include "shown_results_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace calvoro;

namespace {

const QColor kRed(255, 204, 204);
const QColor kYellow(255, 255, 225);
const QColor kGrey(225, 225, 225);
const QColor kWhite(255, 255, 255);

// Results of a point contact that suit the first-start geometry (R1x 15, R1y 10,
// R2x 20, R2y -22 mm): every radius well above 4 times the contact size.
RunResults pointResults() {
    RunResults r;
    r.a = 0.25e-3;
    r.b = 0.15e-3;
    r.p0 = 1.2e9;
    r.maxima[0] = {{3.75e8, 1.2e-4}, {2.5e8, 1.3e-4}};
    r.maxima[1] = {{3.7e8, 1.1e-4}, {2.4e8, 1.25e-4}};
    r.approach = 2.5e-6;
    r.stiffness = 3.6e6;
    r.energy = 1e-5;
    r.hardness.state = HardnessState::Values;
    r.hardness.body = {BodyHardness{250, 265, 25}, BodyHardness{240, 255, 24}};
    r.resultsValid = true;
    return r;
}

// A line contact of half width 50 um under the first-start radii (R1x 15, R2x 20 mm).
RunResults lineResults() {
    RunResults r;
    r.b = 5e-5;
    r.p0 = 8e8;
    r.maxima[0] = {{2.4e8, 4e-5}, {2.5e8, 3.5e-5}};
    r.maxima[1] = {{2.3e8, 3.9e-5}, {2.4e8, 3.6e-5}};
    r.approachDefined = true;
    r.approach = 1.2e-6;
    r.stiffness = 5e8;
    r.energy = 2.5e-3;
    r.resultsValid = true;
    return r;
}

class ValidityMarks : public calvoro::testing::ShownResultsTest {
protected:
    QColor colour(const char* name) { return background(child<QWidget>(name)); }
    // Warnings appear in the window's strip, never in a message box.
    int timesShown(const QString& text) const {
        EXPECT_TRUE(messages.information.isEmpty()) << messages.information.first().message.toStdString();
        return strip.times(text);
    }
};

TEST_F(ValidityMarks, ContactSizeMessageFollowsTheSmallestRadiusRatio) {
    adirX = true; // a along x: R1x and R2x face a, R1y and R2y face b
    struct Case {
        const char* name;
        double a;            // semi-axis along x, m
        const char* message; // shown once for this ratio band
        bool r21Small;       // R2x (20 mm) below 3 a as well
    } cases[] = {
        {"R1x / a = 2.5", 6e-3, "Contact area is high. Results less accurate. Expected error > 10%.", false},
        {"R1x / a = 1.75", 15e-3 / 1.75, "Contact area is too high! Results less accurate. Expected error > 20%.",
         true},
        {"R1x / a = 1.25", 12e-3, "Contact area is too high! Results less accurate. Big errors expected.", true},
        {"R1x / a = 0.5", 30e-3, "Impossible combination. Contact area bigger than radius!", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunResults r = pointResults();
        r.a = c.a;
        show(r, "Point");
        show(r, "Point"); // a second fill of the same results does not repeat the message
        EXPECT_EQ(timesShown(QString::fromLatin1(c.message)), 1);
        EXPECT_EQ(colour("txtR11"), kRed);
        EXPECT_EQ(colour("txtR21"), c.r21Small ? kRed : kWhite);
        EXPECT_EQ(colour("txtR12"), kWhite);
        EXPECT_EQ(colour("txtR22"), kWhite);
        EXPECT_EQ(colour("txtFn"), kRed);
        EXPECT_EQ(colour("lblRadiusA"), kRed) << "results beyond the theory are marked invalid";
    }
    // The strip holds the message of the band reached last, with its "Don't show again".
    auto* shown = child<WarningStrip>("warningStrip");
    EXPECT_TRUE(shown->isVisibleTo(&window));
    EXPECT_EQ(shown->texts(), QStringList{QString::fromLatin1(cases[3].message)});
    EXPECT_TRUE(child<QCheckBox>("chkWarningDontShowAgain")->isVisibleTo(&window));
}

TEST_F(ValidityMarks, EachContactSizeIsComparedWithTheRadiiInItsDirection) {
    // First-start radii: R1x 15, R1y 10, R2x 20, R2y -22 mm. The marked radius is
    // the one the larger semi-axis (or the half width) faces, not its neighbour.
    struct Case {
        const char* name;
        const char* kind;
        bool bAdirX;
        double size; // larger semi-axis, or half width of a line contact, m
        const char* red;
    } cases[] = {
        {"a along x: 3 a > R1x", "Point", true, 5.5e-3, "txtR11"},
        {"a along y: 3 a > R1y", "Point", false, 4e-3, "txtR12"},
        {"line: 3 b > R1x", "Line", true, 5.5e-3, "txtR11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        child<QRadioButton>(QLatin1String(c.kind) == "Line" ? "optLine" : "optSpherical")->click();
        adirX = c.bAdirX;
        const bool line = QLatin1String(c.kind) == "Line";
        RunResults r = line ? lineResults() : pointResults();
        (line ? r.b : r.a) = c.size;
        show(r, c.kind);
        for (const char* box : {"txtR11", "txtR12", "txtR21", "txtR22"})
            EXPECT_EQ(colour(box), qstrcmp(box, c.red) == 0 ? kRed : kWhite) << box;
        EXPECT_EQ(colour("txtFn"), kRed);
    }
}

TEST_F(ValidityMarks, ContactSizeMarksClearWhenTheRadiiGrow) {
    adirX = true;
    RunResults big = pointResults();
    big.a = 6e-3; // R1x / a = 2.5
    const QString message = QStringLiteral("Contact area is high. Results less accurate. Expected error > 10%.");
    show(big, "Point");
    ASSERT_EQ(timesShown(message), 1);

    typeQuietly("txtR11", "150");
    typeQuietly("txtR21", "200");
    show(big, "Point");
    for (const char* box : {"txtR11", "txtR21", "txtFn"})
        EXPECT_EQ(colour(box), kWhite) << box;
    EXPECT_EQ(colour("lblRadiusA"), kYellow);
    EXPECT_EQ(colour("lblCzLine"), kGrey);

    // The condition cleared, so the warning may come back.
    typeQuietly("txtR11", "15");
    show(big, "Point");
    EXPECT_EQ(timesShown(message), 2);
    EXPECT_EQ(colour("txtR11"), kRed);
}

TEST_F(ValidityMarks, LowModulusWithLubricationMarksThatBodysHardness) {
    child<QComboBox>("cboLubrication")->setCurrentIndex(1);
    child<QComboBox>("cboLoadCycles1")->setCurrentIndex(2);
    child<QComboBox>("cboLoadCycles2")->setCurrentIndex(1);
    typeQuietly("txtE1", "120");
    const QString message = QStringLiteral("Youngs Modulus to low. Requirement for hardness: E > 140 GPa");
    show(pointResults(), "Point");
    show(pointResults(), "Point");
    EXPECT_EQ(timesShown(message), 1);
    EXPECT_EQ(colour("txtE1"), kRed);
    EXPECT_EQ(colour("txtE2"), kWhite);
    for (const char* label :
         {"lblMinHardnessHB1", "lblMinHardnessHV1", "lblMinHardnessHRC1", "lblHB1Line", "lblHV1Line", "lblHRC1Line"})
        EXPECT_EQ(colour(label), kRed) << label;
    for (const char* label : {"lblMinHardnessHB2", "lblMinHardnessHV2", "lblMinHardnessHRC2"})
        EXPECT_EQ(colour(label), kYellow) << label;

    typeQuietly("txtE1", "210");
    show(pointResults(), "Point");
    EXPECT_EQ(colour("txtE1"), kWhite);
    EXPECT_EQ(colour("lblMinHardnessHB1"), kYellow);
    typeQuietly("txtE1", "120");
    show(pointResults(), "Point");
    EXPECT_EQ(timesShown(message), 2) << "the warning returns once its condition cleared";
}

TEST_F(ValidityMarks, LowModulusWithoutHardnessRequestIsNotMarked) {
    child<QComboBox>("cboLubrication")->setCurrentIndex(1);
    child<QComboBox>("cboLoadCycles1")->setCurrentIndex(2); // body 2 stays at "0" cycles
    typeQuietly("txtE1", "120");
    show(pointResults(), "Point");
    EXPECT_EQ(colour("txtE1"), kWhite);
    EXPECT_FALSE(anyFlag(window.validity().emodTooLow));
}

TEST_F(ValidityMarks, DatumDistanceOutsideTheLineStiffnessModel) {
    child<QRadioButton>("optLine")->click();
    const QString tooLow = QStringLiteral("D1 too low. Requirement: D1/b > 2.5");
    const QString tooHigh = QStringLiteral("D1 too high. Requirement: D1 <= R1x");

    typeQuietly("txtD1", "0.1"); // D1 / b = 2
    show(lineResults(), "Line");
    show(lineResults(), "Line");
    EXPECT_EQ(timesShown(tooLow), 1);
    EXPECT_FALSE(window.session().verdicts().d1OK);
    for (const char* label : {"lblDeltaLine", "lblCzLine", "lblEnLine", "txtD1"})
        EXPECT_EQ(colour(label), kRed) << label;
    EXPECT_EQ(colour("txtD2"), kWhite);
    EXPECT_EQ(child<QLineEdit>("txtD1")->toolTip(), tooLow);

    typeQuietly("txtD1", "16"); // above R1x
    show(lineResults(), "Line");
    EXPECT_EQ(timesShown(tooHigh), 1);
    EXPECT_EQ(child<QLineEdit>("txtD1")->toolTip(), tooHigh);

    typeQuietly("txtD1", "5");
    show(lineResults(), "Line");
    EXPECT_EQ(colour("txtD1"), kWhite);
    EXPECT_EQ(colour("lblDeltaLine"), kGrey);
    EXPECT_TRUE(window.session().verdicts().d1OK) << "inside the model";
    EXPECT_EQ(child<QLineEdit>("txtD1")->toolTip(),
              QStringLiteral("Distance from datum to contact area, for calculation of stiffness and compression "
                             "(see help)."));
    EXPECT_EQ(timesShown(tooLow) + timesShown(tooHigh), 2);
}

// Beside a concave radius the datum rules of the stiffness model do not apply, but an approach
// term the engine had to take as 0 means the distance is too small for the formula: marked as
// for a convex contact.
TEST_F(ValidityMarks, DatumTooSmallForTheApproachIsMarkedBesideAConcaveRadius) {
    child<QRadioButton>("optLine")->click();
    typeQuietly("txtR21", "-21"); // a cylinder of 15 mm in a bore of 21 mm
    const QString tooLow = QStringLiteral("D1 too low. Requirement: D1/b > 2.5");

    // The run says so: D1 judged too low.
    RunResults clamped = lineResults();
    clamped.verdicts.d1OK = false;
    clamped.warnings = {{WarningKind::D1TooLow, -1}};
    show(clamped, "Line", false);
    show(clamped, "Line", false);
    EXPECT_EQ(timesShown(tooLow), 1);
    for (const char* label : {"lblDeltaLine", "lblCzLine", "lblEnLine", "txtD1"})
        EXPECT_EQ(colour(label), kRed) << label;
    EXPECT_EQ(colour("txtD2"), kWhite);
    EXPECT_EQ(child<QLineEdit>("txtD1")->toolTip(), tooLow);

    show(lineResults(), "Line");
    EXPECT_EQ(colour("txtD1"), kWhite);
    EXPECT_EQ(colour("lblDeltaLine"), kGrey);
    EXPECT_EQ(timesShown(tooLow), 1);
}

// A maximum stress typed is judged at once, by value against the von Mises maximum of the
// calculation, in the unit of the unit system (MPa or psi, exponent form included).
TEST_F(ValidityMarks, MaximumStressIsJudgedAgainstTheVonMisesMaximum) {
    struct Case {
        const char* name;
        bool si;
        const char* box;
        double factor; // of the body's von Mises maximum
        bool marked;
    } cases[] = {
        {"MPa, body 1, below", true, "txtSigmaMax1", 0.99, true},
        {"MPa, body 1, above", true, "txtSigmaMax1", 1.01, false},
        {"MPa, body 2, below", true, "txtSigmaMax2", 0.99, true},
        {"MPa, body 2, above", true, "txtSigmaMax2", 1.01, false},
        {"psi, body 1, below", false, "txtSigmaMax1", 0.99, true},
        {"psi, body 1, above", false, "txtSigmaMax1", 1.01, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        child<QRadioButton>(c.si ? "OptSI" : "OptImperial")->click();
        ASSERT_TRUE(window.session().calcOK());
        const int body = QLatin1String(c.box) == QLatin1String("txtSigmaMax1") ? 0 : 1;
        const double mises = window.session().results().maxima[std::size_t(body)].mises.stress;
        const double unit = c.si ? 1e6 : 6894.757293168361;
        child<QLineEdit>(c.box)->setText(
            QString::number(mises * c.factor / unit, 'E', 4)); // its change handler rechecks
        EXPECT_EQ(colour(c.box), c.marked ? kRed : kWhite);
    }
    child<QLineEdit>("txtSigmaMax1")->setText(QString());
    EXPECT_EQ(colour("txtSigmaMax1"), kWhite) << "no maximum stress typed";
}

TEST_F(ValidityMarks, RoughnessTooHighMarksTheRougherSurface) {
    const QString message = QStringLiteral("Surface roughness too high.");
    struct Case {
        const char* name;
        const char* ra1;
        const char* ra2;
        bool red1, red2;
        const char* tip1;
        const char* tip2;
    } cases[] = {
        {"body 1 rougher", "2", "1", true, false, ">>>>>>>>>>>>>>Ra1", ""},
        {"body 2 rougher", "1", "2", false, true, "", ">>>>>>>>>>>>>>Ra2"},
        {"equal", "1", "1", true, true, ">>>>>>>>>>>>>>Ra1, Ra2", ">>>>>>>>>>>>>>Ra1, Ra2"},
    };
    RunResults rough = pointResults();
    rough.resultsValid = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        typeQuietly("txtRa1", c.ra1);
        typeQuietly("txtRa2", c.ra2);
        child<QLineEdit>("txtRa1")->setToolTip(QString());
        child<QLineEdit>("txtRa2")->setToolTip(QString());
        show(rough, "Point");
        EXPECT_EQ(colour("txtRa1"), c.red1 ? kRed : kWhite);
        EXPECT_EQ(colour("txtRa2"), c.red2 ? kRed : kWhite);
        EXPECT_EQ(child<QLineEdit>("txtRa1")->toolTip(), QString::fromLatin1(c.tip1));
        EXPECT_EQ(child<QLineEdit>("txtRa2")->toolTip(), QString::fromLatin1(c.tip2));
        EXPECT_EQ(colour("lblSigmaMax"), kRed);
        EXPECT_EQ(colour("lblDeltaLine"), kRed);
    }
    EXPECT_EQ(timesShown(message), 1);

    show(pointResults(), "Point");
    EXPECT_EQ(colour("txtRa1"), kWhite);
    EXPECT_EQ(child<QLineEdit>("txtRa1")->toolTip(), QString());
    EXPECT_EQ(colour("lblSigmaMax"), kYellow);
}

TEST_F(ValidityMarks, DontShowAgainSilencesTheWarningsButKeepsTheMarks) {
    window.setDontShowAgain(true);
    adirX = true;
    typeQuietly("txtRa1", "2");
    RunResults r = pointResults();
    r.a = 6e-3;
    r.resultsValid = false;
    const qsizetype before = strip.shown.size();
    show(r, "Point");
    EXPECT_EQ(strip.shown.size(), before);
    EXPECT_EQ(colour("txtR11"), kRed);
    EXPECT_EQ(colour("txtFn"), kRed);
    EXPECT_EQ(colour("txtRa1"), kRed);

    window.setDontShowAgain(false);
    show(r, "Point");
    EXPECT_EQ(timesShown(QStringLiteral("Surface roughness too high.")), 1)
        << "silenced warnings were never marked as shown";
}

} // namespace
