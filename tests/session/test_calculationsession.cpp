// The calculation session without any window: the driver's rules (force-only reuse of the
// axis ratio, classification from the typed radii, the bad-radii verdict of each run), the
// validity verdicts of the shown results, and the report text against the window's golden
// report of the first start.
#include "engine/pointcontact.h"
#include "session/calculationsession.h"
#include "session/reporttext.h"
#include "session/storedcalculation.h"
#include "settings/settingsfile.h"

#include <QFile>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <gtest/gtest.h>

using namespace calvoro;

namespace {

// One typed box of the window: the field it fills and the text a user would type. The text is read
// in the session's current unit system and under the default locale.
struct TypedInput {
    InputField field;
    const char* text;
};

// The first-start inputs of the window (SI units, English locale).
const TypedInput kFirstStart[] = {
    {InputField::E1, "210"},        {InputField::E2, "200"},  {InputField::Nu1, "0.29"},
    {InputField::Nu2, "0.3"},       {InputField::R11, "15"},  {InputField::R12, "10"},
    {InputField::R21, "20"},        {InputField::R22, "-22"}, {InputField::Length, "15"},
    {InputField::Fn, "6"},          {InputField::Angle, "0"}, {InputField::Traction, "0"},
    {InputField::Friction, "0"},    {InputField::Ra1, "0"},   {InputField::Ra2, "0"},
    {InputField::D1, "5"},          {InputField::D2, "5"},    {InputField::SigmaMax1, "300"},
    {InputField::SigmaMax2, "350"},
};

// Each test starts from a session that already holds every first-start text, typed under an
// English (United States) default locale. The locale that was the default before is saved in SetUp
// and set again in TearDown.
class Session : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before it is replaced, because TearDown sets it back; without this the English
        // default would stay in force for every later test in the same process.
        m_saved = QLocale();
        // An English locale makes '.' the decimal separator, so texts such as "0.29" read as
        // numbers and "1,5" does not (InputsFollowTheUnitSystem relies on this).
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Types every first-start box in array order. Each setText also converts its text into the
        // session's inputs, so the session holds a complete input set before any test body runs.
        for (const TypedInput& t : kFirstStart)
            session.setText(t.field, QString::fromLatin1(t.text));
    }
    void TearDown() override { QLocale::setDefault(m_saved); }

    // Types one box, as the window does on a keystroke. The bool that setText returns is ignored
    // here.
    void type(InputField f, const char* text) { session.setText(f, QString::fromLatin1(text)); }

    // gtest builds a new fixture for each TEST_F, so each test gets a new session with no earlier
    // runs.
    CalculationSession session;

private:
    QLocale m_saved;
};

// A fresh engine's full run on the session's inputs, as the reference of a reused axis ratio.
CalculationResults fullRun(const CalculationInputs& in) {
    // A new engine solves from scratch. That solve is the reference a force-only run with a reused
    // axis ratio has to match.
    PointContactEngine engine;
    CalculationOptions opt;
    CalculationResults r;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
    // returning void. A failed solve is still recorded, and the results are returned as filled.
    EXPECT_TRUE(engine.calcHertz(in, opt, r));
    return r;
}

TEST_F(Session, ForceOnlyRunsReuseTheAxisRatioOnlyOfTheSameGeometry) {
    // A first full run of the first-start geometry, which gives the axis ratio a later force-only
    // run may reuse.
    ASSERT_EQ(session.DoCalculations().outcome, RunOutcome::Succeeded);

    // Only the force changed: the axis ratio of the last run still holds.
    type(InputField::Fn, "60");
    // Tells the session that only the force changed since the last run, so it may keep the last
    // axis ratio instead of solving for it again.
    session.noteForceOnly();
    ASSERT_EQ(session.DoCalculations().outcome, RunOutcome::Succeeded);
    // The tolerance is 1e-12 m, since a is in metres. A reused ratio has to agree with the fresh
    // solve this closely, not bit for bit.
    EXPECT_NEAR(session.results().a, fullRun(session.inputs()).dblRadiusA, 1e-9 * 1e-3);

    // A line run in between changed a radius: the next force-only point run must solve anew.
    session.setLineContact(true);
    type(InputField::R11, "40");
    ASSERT_EQ(session.DoCalculations().outcome, RunOutcome::Succeeded);
    session.setLineContact(false);
    type(InputField::Fn, "30");
    // Force-only is claimed again even though a radius changed since the last point run; the
    // session has to notice the change and solve anew.
    session.noteForceOnly();
    ASSERT_EQ(session.DoCalculations().outcome, RunOutcome::Succeeded);
    const CalculationResults reference = fullRun(session.inputs());
    // Exact equality: a full solve is expected here, so a, b and p0 match the fresh engine's to
    // the last bit.
    EXPECT_DOUBLE_EQ(session.results().a, reference.dblRadiusA);
    EXPECT_DOUBLE_EQ(session.results().b, reference.dblRadiusB);
    EXPECT_DOUBLE_EQ(session.results().p0, reference.dblSigmaMax);
}

// An input changed while a run is under way (the window handles a key between two progress
// captions) starts the run again: the results shown are those of the inputs as they stand.
TEST_F(Session, AnInputChangedDuringARunStartsItAgain) {
    // Only the first progress signal changes the force, so the restarted run can finish without a
    // further change.
    bool changed = false;
    // The signal is emitted inside DoCalculations, and the lambda runs at once because sender and
    // receiver share a thread. This stands in for a key the window handles between two progress
    // captions.
    QObject::connect(&session, &CalculationSession::progress, [&] {
        if (!changed) {
            changed = true;
            type(InputField::Fn, "60");
        }
    });
    // The count before the run. The interrupted run with Fn 6 and its restart with Fn 60 should
    // add two.
    const int runs = session.calculationCount();
    ASSERT_EQ(session.DoCalculations().outcome, RunOutcome::Succeeded);
    ASSERT_TRUE(changed);
    EXPECT_EQ(session.calculationCount(), runs + 2);
    // The reference is a run of the inputs as they now stand, with Fn 60. Exact equality shows
    // that the shown results come from the restart and not from the interrupted run.
    const RunResults fresh = runCalculation(session.runInputs());
    ASSERT_TRUE(fresh.succeeded());
    EXPECT_EQ(session.shownResults(false).p0, fresh.p0);
    EXPECT_EQ(session.shownResults(false).maxima[0].mises.stress, fresh.maxima[0].mises.stress);
}

// Each case types four radius texts and sets three "Infinite" boxes, then compares the
// classification string. An empty string means the combination is no contact, and the run must
// then refuse with InvalidCombination.
TEST_F(Session, ClassifiesFromTheSignsOfTheValuesAndTheInfiniteBoxes) {
    struct Case {
        const char* name;
        bool line;
        const char *r11, *r12, *r21, *r22;
        bool inf12, inf21, inf22;
        const char* type; // empty: no contact
    } cases[] = {
        {"two convex bodies", false, "15", "10", "20", "22", false, false, false, "BolBol"},
        {"concave R2y", false, "15", "10", "20", "-22", false, false, false, "BolZadel"},
        {"ball on a flat", false, "15", "15", "1", "1", false, true, true, "BolPlat"},
        {"both concave in x", false, "-15", "10", "-20", "22", false, false, false, ""},
        {"a minus sign in the exponent is no concave radius", false, "15", "10", "20", "2e-2", false, false, false,
         "BolBol"},
        {"line: two cylinders", true, "15", "10", "20", "22", true, false, true, "CilCil"},
        {"line: cylinder on a flat", true, "15", "10", "20", "22", true, true, true, "CilPlat"},
        {"line: cylinder in a pipe", true, "15", "10", "-20", "22", true, false, true, "CilPijp"},
    };
    // The cases run one after another on the same session. Each sets every radius text and
    // infinite box its row holds, so an earlier case's values are overwritten.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session.setLineContact(c.line);
        type(InputField::R11, c.r11);
        type(InputField::R12, c.r12);
        type(InputField::R21, c.r21);
        type(InputField::R22, c.r22);
        session.setInfinite(InputField::R12, c.inf12);
        session.setInfinite(InputField::R21, c.inf21);
        session.setInfinite(InputField::R22, c.inf22);
        EXPECT_EQ(session.contactType().toStdString(), c.type);
        // Only the no-contact cases run the calculation, to check that such a combination is
        // refused rather than calculated.
        if (QString::fromLatin1(c.type).isEmpty()) {
            EXPECT_EQ(session.DoCalculations().outcome, RunOutcome::InvalidCombination);
        }
    }
}

TEST_F(Session, AnAngleOutsideTheRangeIsNotCalculated) {
    // 400 degrees lies outside the accepted range of -360 to 360.
    type(InputField::Angle, "400");
    const RunReport run = session.DoCalculations();
    EXPECT_EQ(run.outcome, RunOutcome::AngleOutOfRange);
    // The message is compared verbatim, so its wording is part of what the session promises.
    EXPECT_EQ(run.message, QStringLiteral("-360 > Angle > 360 degrees"));
    // Still zero: the fixture ran nothing, and a refused angle is not counted as a calculation.
    EXPECT_EQ(session.calculationCount(), 0);
}

TEST_F(Session, TheBadRadiiVerdictBelongsToItsOwnRun) {
    type(InputField::R22, "-5"); // |R2y| below R1y: the radius check fails
    // The first run fails on the radius check; its report sets badRadii and carries a message.
    RunReport run = session.DoCalculations();
    ASSERT_EQ(run.outcome, RunOutcome::Failed);
    EXPECT_TRUE(run.badRadii);
    EXPECT_FALSE(run.message.isEmpty());

    // The next run fails for another reason: its verdict is not the earlier one.
    type(InputField::R22, "-22");
    // The radii are restored and E1 is zeroed, so this run fails for another reason. badRadii must
    // not carry over from the previous report.
    type(InputField::E1, "0");
    run = session.DoCalculations();
    ASSERT_EQ(run.outcome, RunOutcome::Failed);
    EXPECT_FALSE(run.badRadii);
    // calcOK follows the last run, not the last successful one.
    EXPECT_FALSE(session.calcOK());

    type(InputField::E1, "210");
    run = session.DoCalculations();
    // A success clears both flags.
    EXPECT_EQ(run.outcome, RunOutcome::Succeeded);
    EXPECT_FALSE(run.badRadii);
    EXPECT_TRUE(session.calcOK());
}

TEST_F(Session, FreeRollingShearIsInPascalAndTheSameAtEveryRun) {
    session.setRolling(true);
    session.setFreeRolling(true);
    ASSERT_EQ(session.DoCalculations().outcome, RunOutcome::Succeeded);
    const RunResults first = session.results();
    // The threshold of 1e6 tells a stress in pascals from a value divided by p0.
    EXPECT_GT(std::fabs(first.freeRollingAlongX().stress), 1e6) << "in Pa, not divided by p0";
    // A second run of the same inputs (the window's refill) gives the same values.
    ASSERT_EQ(session.DoCalculations().outcome, RunOutcome::Succeeded);
    // Exact equality: a repeated run of the same inputs must give the same shear, with nothing
    // piled up or rescaled between runs.
    EXPECT_EQ(session.shownResults(false).freeRollingAlongX().stress, first.freeRollingAlongX().stress);
    EXPECT_EQ(session.shownResults(false).freeRollingAlongY().stress, first.freeRollingAlongY().stress);
}

// True when any warning of the run has the kind; order and count are not checked.
bool warned(const RunResults& r, WarningKind kind) {
    return std::any_of(r.warnings.begin(), r.warnings.end(), [kind](const RunWarning& w) { return w.kind == kind; });
}

// The window paints the verdicts of the run: a force that makes the contact large against the
// radii gives the contact-size verdict and its message.
TEST_F(Session, TheVerdictsAreThoseOfTheLastRun) {
    // The first-start run keeps its contact small against the radii.
    ASSERT_EQ(session.DoCalculations().outcome, RunOutcome::Succeeded);
    EXPECT_TRUE(session.verdicts().pointRadiiOK);
    // 5000000 in the force box of the SI system, against the first start's 6, makes the contact
    // large compared with the radii.
    type(InputField::Fn, "5000000");
    ASSERT_EQ(session.DoCalculations().outcome, RunOutcome::Succeeded);
    const ValidityVerdicts& v = session.verdicts();
    EXPECT_FALSE(v.pointRadiiOK);
    EXPECT_GE(contactSizeBand(v.minRadiusRatio), 0);
    // At least one body's radius is flagged too small.
    EXPECT_TRUE(v.radiusTooSmall.any());
    EXPECT_TRUE(warned(session.results(), WarningKind::ContactSize));
    // A failed radius check judges nothing: the verdicts stay those of the run before.
    type(InputField::R22, "-5");
    // The bad-radii run stops before judging, so the verdicts of the large-force run stay in
    // place.
    ASSERT_TRUE(session.DoCalculations().badRadii);
    EXPECT_FALSE(session.verdicts().pointRadiiOK);
}

TEST_F(Session, DatumDistancesOutsideTheStiffnessModelAreJudgedWithTheApproachShown) {
    // In a line contact, D1 is typed as 0.01 against the first start's 5, which takes it outside
    // the stiffness model.
    session.setLineContact(true);
    type(InputField::D1, "0.01");
    ASSERT_EQ(session.DoCalculations().outcome, RunOutcome::Succeeded);
    // The run still succeeds and shows its approach. The low D1 gives a verdict and a warning, not
    // an empty result.
    EXPECT_GT(session.shownResults(true).approach, 0) << "the panel shows the approach as computed";
    EXPECT_FALSE(session.verdicts().d1OK);
    // Only body 1 is judged too low; D2 keeps its first-start value.
    EXPECT_TRUE(session.verdicts().d2OK);
    EXPECT_TRUE(warned(session.results(), WarningKind::D1TooLow));

    // Back to 5, the verdict turns true again and the warning disappears after the next run.
    type(InputField::D1, "5");
    ASSERT_EQ(session.DoCalculations().outcome, RunOutcome::Succeeded);
    EXPECT_TRUE(session.verdicts().d1OK);
    EXPECT_FALSE(warned(session.results(), WarningKind::D1TooLow));
}

TEST_F(Session, RoughSurfacesMakeTheResultUnreliable) {
    type(InputField::R22, "22"); // convex: no roughness is calculated beside a concave radius
    type(InputField::Ra1, "40");
    type(InputField::Ra2, "40");
    // The outcome is not checked; whatever it is, the results must be marked invalid and carry the
    // roughness warning.
    session.DoCalculations();
    EXPECT_FALSE(session.results().resultsValid);
    EXPECT_TRUE(warned(session.results(), WarningKind::RoughnessTooHigh));
}

// The maximum stress is judged by its value in the unit it is typed in, in both unit systems.
TEST_F(Session, MaximumStressIsJudgedByItsValueInItsUnit) {
    // Each case types body 1's maximum stress just below or just above its computed von Mises
    // maximum, in MPa or in psi.
    struct Case {
        const char* name;
        bool si;
        double factor; // of the von Mises maximum typed as the maximum stress
        bool exceeded;
    } cases[] = {
        {"MPa, just below", true, 0.999, true},
        {"MPa, just above", true, 1.001, false},
        {"psi, just below", false, 0.999, true},
        {"psi, just above", false, 1.001, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The texts are read in the unit system: the calculation is another one in psi.
        session.setUnitsSI(c.si);
        // After the switch the same texts are read in the new unit system, so the calculation
        // itself differs between the SI and the psi cases.
        session.reconvertTexts();
        ASSERT_EQ(session.DoCalculations().outcome, RunOutcome::Succeeded);
        const double mises = session.results().maxima[0].mises.stress; // Pa
        // Pascals per typed unit: 1e6 for MPa, 6894.757293168361 for psi.
        const double unit = c.si ? 1e6 : 6894.757293168361;
        // With 12 significant digits the 0.1 % step survives the text round trip. For example, a
        // maximum of 3e8 Pa at factor 0.999 is typed as 299.7 in MPa.
        type(InputField::SigmaMax1, QString::number(mises * c.factor / unit, 'g', 12).toLatin1().constData());
        ASSERT_EQ(session.DoCalculations().outcome, RunOutcome::Succeeded);
        // Just below the maximum means the allowed stress is exceeded, so stressOK must be false.
        EXPECT_EQ(!session.verdicts().stressOK, c.exceeded);
        // BodyFlags compares both bodies' flags at once.
        EXPECT_EQ(session.verdicts().sigmaExceeded, (BodyFlags{c.exceeded, false}));
    }
    // Typed without a calculation: judged against the shown maxima, its message with them.
    const double mises = session.shownResults(false).maxima[0].mises.stress;
    // Going 0.999, then 1.001, then 0.999 checks that the verdict and the warning are both set and
    // cleared without a run.
    for (const double factor : {0.999, 1.001, 0.999}) {
        SCOPED_TRACE(factor);
        type(InputField::SigmaMax1,
             QString::number(mises * factor / 6894.757293168361, 'g', 12).toLatin1().constData());
        const int runs = session.calculationCount();
        session.judgeAllowedStresses();
        // judgeAllowedStresses only judges: the calculation count stays the same.
        EXPECT_EQ(session.calculationCount(), runs);
        EXPECT_EQ(session.verdicts().stressOK, factor > 1);
        EXPECT_EQ(session.shownResults(false).verdicts.stressOK, factor > 1);
        // The shown results carry the warning exactly when body 1 is exceeded.
        EXPECT_EQ(warned(session.shownResults(false), WarningKind::StressExceeded1), factor < 1);
    }
    // An empty box judges nothing.
    type(InputField::SigmaMax1, "");
    // An empty box is no allowed stress, so nothing is exceeded, both without a run and after one.
    session.judgeAllowedStresses();
    EXPECT_TRUE(session.verdicts().stressOK);
    ASSERT_EQ(session.DoCalculations().outcome, RunOutcome::Succeeded);
    EXPECT_TRUE(session.verdicts().stressOK);
}

TEST_F(Session, InputsFollowTheUnitSystem) {
    session.setUnitsSI(false);
    session.reconvertTexts();
    // "15" is now read as inches: 0.0254 m per inch. The force is in lbf at 4.4482216152605 N, and
    // E is in thousands of psi at 6894757.293168361 Pa.
    EXPECT_DOUBLE_EQ(session.inputs().dblR11, 15 * 0.0254);
    EXPECT_DOUBLE_EQ(session.inputs().dblFn, 6 * 4.4482216152605);
    EXPECT_DOUBLE_EQ(session.inputs().dblE1, 210 * 6894757.293168361);
    EXPECT_DOUBLE_EQ(session.inputs().dblRa1, 0);
    // A checked "Infinite" box keeps its radius infinite through the conversion.
    session.setInfinite(InputField::R12, true);
    // The radius itself is set to kInfiniteRadius; going back to SI must keep it exactly, not
    // scale it by a length factor.
    session.setValue(InputField::R12, kInfiniteRadius);
    session.setUnitsSI(true);
    session.reconvertTexts();
    EXPECT_DOUBLE_EQ(session.inputs().dblR11, 0.015);
    EXPECT_EQ(session.inputs().dblR12, kInfiniteRadius);
    // A text that is no number stores 0 and says so.
    EXPECT_FALSE(session.setText(InputField::Fn, QStringLiteral("1,5")));
    EXPECT_EQ(session.inputs().dblFn, 0);
}

TEST_F(Session, FirstStartReportEqualsTheWindowsReport) {
    RunResults r;
    // The results are built by hand and adopted without a run, so the report depends only on these
    // values and the first-start texts.
    r.outcome = CalculationOutcome::Succeeded;
    r.aAlongX = false;
    r.a = 2.5e-4;
    r.b = 1.5e-4;
    r.p0 = 1.2e9;
    r.maximaComputed = true;
    r.maxima[0] = {{3.75e8, .00012}, {6.5e8, .00013}};
    r.maxima[1] = {{3.7e8, .00011}, {6.4e8, .000125}};
    r.edgeTension[0] = {1e8, 9.5e7};
    r.edgeTension[1] = {8e7, 5e7};
    r.approach = 2.5e-6;
    r.stiffness = 3.6e6;
    r.tangential.defined = true;
    // Given as reciprocals of the compliances 1e-7 and 2e-7, that is 1e7 and 5e6.
    r.tangential.stiffnessX = 1 / 1e-7;
    r.tangential.stiffnessY = 1 / 2e-7;
    r.energy = 1e-5;
    session.adoptResults(r);
    // The build supplies CALVORO_TEST_DATA_DIR as a string literal, which is joined to the file
    // name here.
    QFile golden(QStringLiteral(CALVORO_TEST_DATA_DIR "/report_point_si_english.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    // Compared as std::string so that a failure prints both texts in full; every character of the
    // report, line ends included, is fixed by the golden file.
    EXPECT_EQ(MakeTextString(session).toStdString(), QString::fromLatin1(golden.readAll()).toStdString());
}

TEST_F(Session, ReportLeavesTheUnitOffAnInputLeftEmpty) {
    // The maximum stresses are optional: an empty box is reported as a label without a value,
    // not as a unit without its number ("SigmaMax1 = MPa").
    type(InputField::SigmaMax1, "");
    // A text of spaces only counts as empty, like the blank box above.
    type(InputField::SigmaMax2, "  ");
    // Report lines are separated by CRLF.
    const QStringList lines = MakeTextString(session).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lines.contains(QStringLiteral("SigmaMax1 =\t")));
    EXPECT_TRUE(lines.contains(QStringLiteral("SigmaMax2 =\t")));
    EXPECT_TRUE(lines.contains(QStringLiteral("E1 =\t210 GPa"))) << "a value keeps its unit";
}

} // namespace

// The calculation's keys of a settings file read into a session, without any window: the
// designed value for each missing key, lenient numbers, the options' rules, values in SI.
TEST_F(Session, SettingsFileIsReadIntoTheSession) {
    // Each case reads a settings text into a StoredCalculation, restores a new session from it,
    // and checks both.
    struct Case {
        const char* name;
        const char* file;
        std::function<void(const CalculationSession&, const StoredCalculation&)> check;
    };
    const Case cases[] = {
        {"an empty file gives the designed values of missing keys", "",
         [](const CalculationSession& s, const StoredCalculation& st) {
             EXPECT_TRUE(s.unitsSI());
             EXPECT_EQ(s.text(InputField::E1), "210");
             EXPECT_EQ(s.text(InputField::SigmaMax2), "520");
             // The designed R21 is concave.
             EXPECT_EQ(s.text(InputField::R21), "-20");
             EXPECT_EQ(s.text(InputField::Fn), "10");
             EXPECT_EQ(s.text(InputField::D1), "15") << "D1 falls back on the text of R1x";
             EXPECT_EQ(s.text(InputField::D2), "-20") << "D2 falls back on the text of R2x";
             EXPECT_DOUBLE_EQ(s.inputs().dblR21, -0.020);
             EXPECT_DOUBLE_EQ(s.inputs().dblE2, 200e9);
             EXPECT_DOUBLE_EQ(s.inputs().dblNu1, 0.29);
             EXPECT_FALSE(s.options().lineContact);
             EXPECT_FALSE(s.options().rolling);
             // -1 means no slip mode chosen.
             EXPECT_EQ(s.options().slipMode, -1);
             EXPECT_EQ(s.text(InputField::Ftan), "0");
             EXPECT_EQ(s.inputs().dblFtan, 0.0);
             // No material is selected when the file has none.
             EXPECT_FALSE(st.material[0].has_value());
         }},
        {"imperial texts are read in inches and lbf",
         "SI=False\r\nR11=2\r\nFn=10\r\nE1=30000\r\nRoughnessRa1=16\r\nContact=Line\r\nchkInf2=1\r\n",
         [](const CalculationSession& s, const StoredCalculation&) {
             EXPECT_FALSE(s.unitsSI());
             EXPECT_DOUBLE_EQ(s.inputs().dblR11, 2 * 0.0254);
             EXPECT_DOUBLE_EQ(s.inputs().dblFn, 10 * 4.4482216152605);
             EXPECT_DOUBLE_EQ(s.inputs().dblE1, 30000 * 6894757.293168361);
             // Roughness is read in microinches: 2.54e-8 m each.
             EXPECT_DOUBLE_EQ(s.inputs().dblRa1, 16 * 2.54e-8);
             EXPECT_TRUE(s.options().lineContact);
             EXPECT_TRUE(s.options().infinite21);
             // chkInf2 checks the R21 box as infinite, so R21 is infinite although the file gives
             // no R21.
             EXPECT_EQ(s.inputs().dblR21, kInfiniteRadius);
         }},
        {"numbers are read leniently and shown in their shortest form",
         "Fn=12.50abc\r\nR12=1e1\r\nAngle=abc\r\nMatList1=3.6\r\n",
         [](const CalculationSession& s, const StoredCalculation& st) {
             // "12.50abc" keeps its leading number and is shown in its shortest form; "abc" has no
             // number and gives 0.
             EXPECT_EQ(s.text(InputField::Fn), "12.5");
             EXPECT_EQ(s.text(InputField::R12), "10");
             EXPECT_EQ(s.text(InputField::Angle), "0");
             // A fractional list index is stored as a whole one: 3.6 becomes 4.
             EXPECT_EQ(st.material[0], 4);
         }},
        {"friction counts with a sliding tangential load", "Traction=1\r\nSlip=Full\r\nFrictioncoef.=0.25\r\n",
         [](const CalculationSession& s, const StoredCalculation&) {
             EXPECT_TRUE(s.options().tangentialLoad);
             EXPECT_EQ(s.options().slipMode, kSlipFull);
             EXPECT_DOUBLE_EQ(s.inputs().uFric, 0.25);
             EXPECT_EQ(s.inputs().dblFtan, 0.0) << "no force saved";
         }},
        {"partial slip keeps the friction and its tangential force",
         "Traction=1\r\nSlip=Part\r\nFrictioncoef.=0.25\r\nFtan=3.5\r\n",
         [](const CalculationSession& s, const StoredCalculation&) {
             EXPECT_EQ(s.options().slipMode, kSlipPartial);
             // Partial slip asks for the slip stage.
             EXPECT_TRUE(s.slipStageRequested());
             EXPECT_DOUBLE_EQ(s.inputs().uFric, 0.25);
             EXPECT_EQ(s.text(InputField::Ftan), "3.5");
             EXPECT_DOUBLE_EQ(s.inputs().dblFtan, 3.5);
         }},
        {"no slip knows no friction; its force is read in the saved units",
         "SI=False\r\nTraction=1\r\nSlip=Stick\r\nFrictioncoef.=0.25\r\nFtan=2\r\n",
         [](const CalculationSession& s, const StoredCalculation&) {
             // "Stick" maps to kSlipNone. Without slip the friction is zeroed in the inputs, while
             // its typed text is kept.
             EXPECT_EQ(s.options().slipMode, kSlipNone);
             EXPECT_EQ(s.inputs().uFric, 0.0);
             EXPECT_EQ(s.text(InputField::Friction), "0.25") << "the typed text stays";
             // The saved 2 is read as lbf because the file sets SI=False.
             EXPECT_DOUBLE_EQ(s.inputs().dblFtan, 2 * 4.4482216152605);
         }},
        {"a rolling contact carries no tangential load",
         "Rolling=False\r\nTraction=1\r\nSlip=Full\r\nFrictioncoef.=0.25\r\n",
         [](const CalculationSession& s, const StoredCalculation&) {
             // With Rolling=False in the file the option still reads true. The tangential load and
             // the friction are then dropped, although Traction=1 and Slip=Full are given.
             EXPECT_TRUE(s.options().rolling);
             EXPECT_FALSE(s.options().tangentialLoad);
             EXPECT_EQ(s.inputs().uFric, 0.0);
             EXPECT_EQ(s.text(InputField::Friction), "0.25") << "the typed text stays";
         }},
        {"an unknown slip and lubrication fall back", "Slip=Sideways\r\nLubricationtype=9\r\nLanguage=5\r\n",
         [](const CalculationSession& s, const StoredCalculation&) {
             EXPECT_EQ(s.options().slipMode, -1);
             EXPECT_EQ(s.options().lubrication, 0);
             // An out-of-range language index falls back to -1.
             EXPECT_EQ(s.languageIndex(), -1);
         }},
        {"load cycles beyond the regime's list", "Lubricationtype=1\r\nLoadCycles1=99\r\nLoadCycles2=99\r\n",
         [](const CalculationSession& s, const StoredCalculation&) {
             EXPECT_EQ(s.options().lubrication, 1);
             // The same 99 falls back differently for the two bodies: -1 for body 1 and 0 for body
             // 2.
             EXPECT_EQ(s.options().loadCycles1, -1) << "no entry for body 1";
             EXPECT_EQ(s.options().loadCycles2, 0) << "the first entry for body 2";
             // With lubrication type 1 no hardness is asked for.
             EXPECT_FALSE(s.hardnessRequested());
         }},
        {"load cycles within the list carry their factors", "Lubricationtype=2\r\nLoadCycles1=2\r\nLoadCycles2=4\r\n",
         [](const CalculationSession& s, const StoredCalculation&) {
             EXPECT_TRUE(s.hardnessRequested());
             // List entries 2 and 4 show as "1E7" and "1E9".
             EXPECT_EQ(s.loadCyclesText(1), "1E7");
             EXPECT_EQ(s.loadCyclesText(2), "1E9");
             EXPECT_GT(s.loadFactor(1), 0);
             EXPECT_GT(s.loadFactor(2), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a session of its own, so the fixture's first-start texts play no part.
        CalculationSession s;
        const StoredCalculation st = readStoredCalculation(splitSettingsLines(QString::fromLatin1(c.file)));
        s.restore(st);
        c.check(s, st);
    }
}

// The film and the margins belong to the session's run: whatever changed last (the film's
// inputs, an allowed stress, the contact), the shown results carry the film and margins a fresh
// run of the session's inputs gives, to the last digit, and the film's warning once.
TEST_F(Session, TheShownResultsCarryTheFilmAndMarginsOfAFreshRun) {
    // Film inputs with both surfaces moving the same way, then a flash-temperature block attached
    // to them.
    FilmInputs film;
    film.speed1 = 3;
    film.speed2 = 1;
    film.eta0 = 0.04;
    film.alpha = 20e-9;
    film.Ra1 = film.Ra2 = 0.1e-6;
    film.beta = 0.03;
    FlashInputs flash;
    flash.friction = 0.05;
    flash.bulkTemperature = 70;
    flash.limit = 90;
    film.flash = flash;
    // The steps run in order on the fixture's session, each changing one thing. After every step
    // the shown film, margins and warnings must equal those of a fresh run.
    struct Step {
        const char* name;
        std::function<void()> act;
        bool filmComputed;
    } steps[] = {
        {"the film set before the run",
         [&] {
             // The second argument says whether the film is wanted.
             session.setFilm(film, true);
             session.DoCalculations();
         },
         true},
        {"the speeds changed, no run",
         [&] {
             // The speeds change without a run, so the session has to recompute the film itself.
             film.speed1 = 9;
             film.speed2 = -1;
             session.setFilm(film, true);
         },
         true},
        {"entrained along a",
         [&] {
             film.entrainment = Entrainment::AlongA;
             session.setFilm(film, true);
         },
         true},
        {"the same film again changes nothing",
         [&] {
             // Setting the same film again and refreshing must leave everything equal to a fresh
             // run.
             session.setFilm(film, true);
             session.refreshFilm();
         },
         true},
        {"a close groove (outside the formula's range), then new speeds",
         [&] {
             // R22 at -10.1 against R12 at 10 makes a close groove. The ellipticity falls outside
             // the film formula's range, which the step's check at the end expects as a
             // FilmEllipticity warning.
             type(InputField::R22, "-10.1");
             session.DoCalculations();
             film.speed1 = 8;
             session.setFilm(film, true);
         },
         true},
        {"an allowed stress typed, no run",
         [&] {
             // An allowed stress judged without a run must still change the margins to those of a
             // fresh run.
             type(InputField::SigmaMax1, "250");
             session.judgeAllowedStresses();
         },
         true},
        {"a new force, a new run",
         [&] {
             type(InputField::Fn, "60");
             session.DoCalculations();
         },
         true},
        {"a line contact",
         [&] {
             session.setLineContact(true);
             session.DoCalculations();
         },
         true},
        {"the film not wanted: the margins stay", [&] { session.setFilm(film, false); }, false},
        {"no entrainment: no film",
         [&] {
             // Speeds of -1 and 0.5 entrain nothing: the film stays wanted and stored but is not
             // computed.
             film.speed1 = -1;
             film.speed2 = 0.5;
             session.setFilm(film, true);
         },
         false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        // The shown results must belong to the session's current inputs before they are compared.
        ASSERT_TRUE(session.resultsCurrent());
        const bool line = session.options().lineContact;
        // Picks the results of the panel for the contact kind now chosen.
        const RunResults& shown = session.shownResults(line);
        const RunResults fresh = runCalculation(session.runInputs());
        ASSERT_TRUE(fresh.succeeded()) << fresh.message;
        // The session keeps film inputs exactly when the film is wanted.
        EXPECT_EQ(session.film().has_value(), session.filmWanted());
        EXPECT_EQ(shown.film.computed, s.filmComputed);
        EXPECT_EQ(shown.film.computed, fresh.film.computed);
        EXPECT_EQ(shown.film.problem, fresh.film.problem);
        // Each film quantity is reached through a pointer to member and compared exactly.
        for (auto member : {&FilmResults::central, &FilmResults::minimum, &FilmResults::minimumThermal,
                            &FilmResults::flashTemperature, &FilmResults::contactTemperature, &FilmResults::lambda,
                            &FilmResults::ellipticity})
            EXPECT_EQ(shown.film.*member, fresh.film.*member);
        EXPECT_EQ(shown.film.aboveLimit, fresh.film.aboveLimit);
        // The margins are computed in every step, with or without a film.
        ASSERT_TRUE(shown.margins.computed);
        for (int body = 0; body < 2; ++body)
            for (auto which : {&BodyMargins::vonMises, &BodyMargins::tresca}) {
                const Margin& a = shown.margins.body[std::size_t(body)].*which;
                const Margin& b = fresh.margins.body[std::size_t(body)].*which;
                EXPECT_EQ(a.defined, b.defined);
                EXPECT_EQ(a.safetyFactor, b.safetyFactor);
                EXPECT_EQ(a.forceAtAllowed, b.forceAtAllowed);
            }
        // Comparing the count and each kind in order also shows that the film's warning appears
        // only once.
        ASSERT_EQ(shown.warnings.size(), fresh.warnings.size());
        for (std::size_t i = 0; i < shown.warnings.size(); ++i)
            EXPECT_EQ(shown.warnings[i].kind, fresh.warnings[i].kind) << i;
        // rfind with position 0 is a prefix test, so only the close-groove step checks for the
        // ellipticity warning.
        if (std::string(s.name).rfind("a close groove", 0) == 0) {
            EXPECT_TRUE(std::any_of(fresh.warnings.begin(), fresh.warnings.end(),
                                    [](const RunWarning& w) { return w.kind == WarningKind::FilmEllipticity; }));
        }
        // The results of the last run are the shown ones.
        EXPECT_EQ(session.results().film.minimum, shown.film.minimum);
        EXPECT_EQ(session.results().warnings.size(), shown.warnings.size());
    }
}
