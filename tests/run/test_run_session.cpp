// The window's calculation session against the run over the named cases and a seeded random
// sweep: each case typed into a fresh session as the window's boxes and options hold it, the
// session's driver run, and a run given the session's boxes and options through
// runInputsFromWindow. The results the panels show, the hardness, the slip stage, the validity
// verdicts and messages equal the run's, to the last bit. A sequence of force-only changes
// gives the run's results at each step. Where the window once differed from the run the row
// says what it does now.
#include "run/calculationrun.h"
#include "run_sweep_helpers.h"
#include "session/calculationsession.h"
#include "session/numbertext.h"
#include "session/units.h"

#include <QLocale>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace calvoro;
using namespace calvoro::test;

namespace {

// Each test fixes the default locale to US English, so the session reads the dot-decimal texts
// that QString::number writes no matter what machine runs the test; TearDown puts back the locale
// saved in SetUp.
class RunAgainstSession : public ::testing::Test {
protected:
    void SetUp() override {
        // The current default is saved before it is replaced; saving after the call would make
        // TearDown restore English instead of the machine's own locale.
        m_saved = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override { QLocale::setDefault(m_saved); }

private:
    // The default locale in force before the test, held only between SetUp and TearDown.
    QLocale m_saved;
};

// Seventeen significant digits are enough to bring any double back exactly, so the session parses
// the very bits the run is given; for example, 0.1 is written as "0.10000000000000001".
QString typed(double v) {
    return QString::number(v, 'g', 17);
}

// Types a value in SI units into the session's box in the window's units.
void type(CalculationSession& s, InputField f, Quantity q, double si) {
    // The SI value is divided by the window unit's factor; with a factor of 1e-3, for example,
    // 0.02 is typed as "20".
    s.setText(f, typed(si / unitFactor(q, true)));
}

// The row typed into the window: boxes, "Infinite" boxes and options.
void typeRow(CalculationSession& s, const SweepRow& row) {
    const RunInputs& in = row.in;
    // In a line contact only R11 and R21 carry radii; the other two radii are always typed as flat
    // below.
    const bool line = in.contact == ContactKind::Line;
    // The contact kind is chosen before any box is typed, as a user of the window would choose it.
    s.setLineContact(line);
    struct Radius {
        InputField field;
        double value;
    };
    for (const Radius& r : {Radius{InputField::R11, in.R1x},
                            {InputField::R12, in.R1y},
                            {InputField::R21, in.R2x},
                            {InputField::R22, in.R2y}}) {
        // A flat radius keeps a typed value behind its checked box.
        const bool flat = isFlatRadius(r.value) || (line && r.field != InputField::R11 && r.field != InputField::R21);
        // No Infinite box is set for R11 here, so body 1's first radius always comes from its
        // typed text.
        if (r.field != InputField::R11)
            s.setInfinite(r.field, flat);
        // A flat radius still gets the placeholder text 0.02; setValue runs after the text so that
        // kInfiniteRadius is the value left in the box.
        type(s, r.field, Quantity::Length, flat ? 0.02 : r.value);
        if (flat)
            s.setValue(r.field, kInfiniteRadius);
    }
    type(s, InputField::E1, Quantity::Modulus, in.E1);
    type(s, InputField::E2, Quantity::Modulus, in.E2);
    type(s, InputField::Nu1, Quantity::Plain, in.nu1);
    type(s, InputField::Nu2, Quantity::Plain, in.nu2);
    type(s, InputField::Fn, Quantity::Force, in.Fn);
    type(s, InputField::Angle, Quantity::Plain, in.angle);
    // A point contact still fills the Length box, with 0.015, because the run ignores the length
    // outside a line contact.
    type(s, InputField::Length, Quantity::Length, line ? in.length : 0.015);
    // The window's D boxes always hold a number.
    type(s, InputField::D1, Quantity::Length, in.D1.value_or(0));
    type(s, InputField::D2, Quantity::Length, in.D2.value_or(0));
    type(s, InputField::Ra1, Quantity::Roughness, in.Ra1);
    type(s, InputField::Ra2, Quantity::Roughness, in.Ra2);
    type(s, InputField::Friction, Quantity::Plain, in.friction);
    type(s, InputField::Ftan, Quantity::Force, in.tangentialForce);
    // Allowed stresses are typed in MPa, and an empty box stands for no limit at all;
    // allowedStress reads them back the same way.
    s.setText(InputField::SigmaMax1, in.allowedStress1 ? typed(*in.allowedStress1 / 1e6) : QString());
    s.setText(InputField::SigmaMax2, in.allowedStress2 ? typed(*in.allowedStress2 / 1e6) : QString());
    s.setTangentialLoad(in.slip != SlipOption::None);
    // The slip mode index: 1 for partial slip, 2 for no slip, and 0 for every other option, the
    // same mapping as the module's.
    s.setSlipMode(in.slip == SlipOption::PartialSlip ? 1 : in.slip == SlipOption::NoSlip ? 2 : 0);
    s.setRolling(in.motion == Motion::Rolling);
    s.setFreeRolling(in.rolling == RollingKind::Free);
    // The lubrication regime and the load cycles come from the sweep row itself rather than from
    // its RunInputs.
    s.setLubrication(row.regime);
    s.setLoadCycles(1, row.cycles1);
    s.setLoadCycles(2, row.cycles2);
}

std::optional<double> allowedStress(const CalculationSession& s, InputField f) {
    // Text that is empty, or that does not parse as a locale number after trimming, gives nullopt,
    // meaning no limit; a parsed value is converted to SI with the stress factor.
    bool ok = false;
    const double v = parseLocaleNumber(s.text(f).trimmed(), &ok);
    return ok ? std::optional<double>(v * unitFactor(Quantity::Stress, true)) : std::nullopt;
}

// The run's inputs from what the session holds, formed here from its boxes and options as a
// caller outside the window would.
RunInputs windowInputs(const CalculationSession& s) {
    // Only the session's eleven choices copied below reach runInputsFromWindow; every other member
    // of the fresh SessionOptions keeps its default value.
    const SessionOptions& o = s.options();
    SessionOptions w;
    w.lineContact = o.lineContact;
    w.infinite12 = o.infinite12;
    w.infinite21 = o.infinite21;
    w.infinite22 = o.infinite22;
    w.tangentialLoad = o.tangentialLoad;
    w.slipMode = o.slipMode;
    w.rolling = o.rolling;
    w.freeRolling = o.freeRolling;
    w.lubrication = o.lubrication;
    w.loadCycles1 = o.loadCycles1;
    w.loadCycles2 = o.loadCycles2;
    return runInputsFromWindow(s.inputs(), w, allowedStress(s, InputField::SigmaMax1),
                               allowedStress(s, InputField::SigmaMax2));
}

// RunOutcome is mapped onto the run's outcomes so the two can be compared; every value not listed,
// Failed included, becomes Failed.
CalculationOutcome outcomeOf(RunOutcome o) {
    switch (o) {
    case RunOutcome::Succeeded:
        return CalculationOutcome::Succeeded;
    case RunOutcome::AngleOutOfRange:
        return CalculationOutcome::AngleOutOfRange;
    case RunOutcome::InvalidCombination:
        return CalculationOutcome::InvalidCombination;
    default:
        return CalculationOutcome::Failed;
    }
}

// Every verdict flag is compared exactly, and the smallest radius ratio is compared bit for bit.
void compareVerdicts(const ValidityVerdicts& s, const ValidityVerdicts& r) {
    EXPECT_EQ(s.radiusTooSmall, r.radiusTooSmall);
    EXPECT_SAME_NUMBER(s.minRadiusRatio, r.minRadiusRatio);
    EXPECT_EQ(s.pointRadiiOK, r.pointRadiiOK);
    EXPECT_EQ(s.lineRadiiOK, r.lineRadiiOK);
    EXPECT_EQ(s.d1OK, r.d1OK);
    EXPECT_EQ(s.d2OK, r.d2OK);
    EXPECT_EQ(s.emodTooLow, r.emodTooLow);
    EXPECT_EQ(s.sigmaExceeded, r.sigmaExceeded);
    EXPECT_EQ(s.tangentialForceOK, r.tangentialForceOK);
}

// The computed flag is compared along with the numbers, so a shear the session left uncomputed
// cannot pass as equal to a computed one.
void compareFreeRolling(const FreeRollingShear& s, const FreeRollingShear& r) {
    EXPECT_EQ(s.computed, r.computed);
    EXPECT_SAME_NUMBER(s.relative, r.relative);
    EXPECT_SAME_NUMBER(s.stress, r.stress);
    EXPECT_SAME_NUMBER(s.depth, r.depth);
}

// The session's shown results are fetched for the run's own contact kind, and the run's values are
// compared against them.
void compareShown(const CalculationSession& s, const RunResults& r) {
    const bool line = r.contact == ContactKind::Line;
    const RunResults& shown = s.shownResults(line);
    EXPECT_EQ(shown.contact, r.contact);
    EXPECT_EQ(shown.contactType, r.contactType);
    EXPECT_SAME_NUMBER(shown.a, r.a);
    EXPECT_SAME_NUMBER(shown.b, r.b);
    EXPECT_SAME_NUMBER(shown.p0, r.p0);
    EXPECT_SAME_NUMBER(shown.approach, r.approach);
    EXPECT_SAME_NUMBER(shown.stiffness, r.stiffness);
    EXPECT_SAME_NUMBER(shown.energy, r.energy);
    for (std::size_t body = 0; body < 2; ++body) {
        EXPECT_SAME_NUMBER(shown.maxima[body].shear.stress, r.maxima[body].shear.stress);
        EXPECT_SAME_NUMBER(shown.maxima[body].shear.z, r.maxima[body].shear.z);
        EXPECT_SAME_NUMBER(shown.maxima[body].mises.stress, r.maxima[body].mises.stress);
        EXPECT_SAME_NUMBER(shown.maxima[body].mises.z, r.maxima[body].mises.z);
        EXPECT_SAME_NUMBER(shown.edgeTension[body].atA, r.edgeTension[body].atA);
        EXPECT_SAME_NUMBER(shown.edgeTension[body].atB, r.edgeTension[body].atB);
        EXPECT_EQ(shown.hardness.body[body].HB, r.hardness.body[body].HB);
        EXPECT_EQ(shown.hardness.body[body].HV, r.hardness.body[body].HV);
        EXPECT_EQ(shown.hardness.body[body].HRC, r.hardness.body[body].HRC);
    }
    EXPECT_EQ(shown.hardness.state, r.hardness.state);
    EXPECT_SAME_NUMBER(shown.lineTension, r.lineTension);
    compareFreeRolling(shown.lineFreeRolling, r.lineFreeRolling);
    compareFreeRolling(shown.freeRolling.alongA, r.freeRolling.alongA);
    compareFreeRolling(shown.freeRolling.alongB, r.freeRolling.alongB);
    // Circularity and the larger axis's direction are read from the session only for a point
    // contact.
    if (!line) {
        EXPECT_EQ(s.circular(), r.circular);
        EXPECT_EQ(s.largerAxisAlongX(), r.aAlongX);
    }
    EXPECT_EQ(shown.tangential.defined, r.tangential.defined);
    EXPECT_SAME_NUMBER(shown.tangential.stiffnessX, r.tangential.stiffnessX);
    EXPECT_SAME_NUMBER(shown.tangential.stiffnessY, r.tangential.stiffnessY);
    // The slip details are compared only once both sides agree that a slip solution was computed.
    const TangentialLoad& t = s.tangentialLoad(line);
    EXPECT_EQ(t.computed, r.slip.computed);
    if (t.computed) {
        EXPECT_EQ(t.solution.verdict, r.slip.solution.verdict);
        EXPECT_EQ(t.edgeUnbounded, r.slip.edgeUnbounded);
        EXPECT_SAME_NUMBER(t.depthFrom, r.slip.depthFrom);
        EXPECT_SAME_NUMBER(t.depthTo, r.slip.depthTo);
        EXPECT_SAME_NUMBER(t.solution.dblStickA, r.slip.solution.dblStickA);
        EXPECT_SAME_NUMBER(t.solution.dblStickB, r.slip.solution.dblStickB);
        EXPECT_SAME_NUMBER(t.solution.dblStickHalfWidth, r.slip.solution.dblStickHalfWidth);
        EXPECT_SAME_NUMBER(t.solution.dblDeltaT, r.slip.solution.dblDeltaT);
        EXPECT_SAME_NUMBER(t.solution.dblCtLoad, r.slip.solution.dblCtLoad);
        EXPECT_SAME_NUMBER(t.solution.dblFrettingEnergy, r.slip.solution.dblFrettingEnergy);
    }
}

// Warnings at the iteration limit or loop cap are skipped, so only the language lines of the
// remaining warnings are compared, in their order.
std::vector<int> messageLines(const RunResults& r) {
    std::vector<int> lines;
    for (const RunWarning& w : r.warnings)
        if (w.kind != WarningKind::IterationLimit && w.kind != WarningKind::LoopCap)
            lines.push_back(warningLanguageLine(w, true));
    return lines;
}

void compareRun(CalculationSession& s, const RunReport& report, const RunResults& r) {
    // The session's report has no trapped-error outcome, so a trapped error of the run counts as
    // Failed here.
    ASSERT_EQ(outcomeOf(report.outcome),
              r.outcome == CalculationOutcome::TrappedError ? CalculationOutcome::Failed : r.outcome)
        << report.message.toStdString() << " / " << r.message;
    // Messages are compared only on Failed, since a refused angle or combination can be told in
    // other ways.
    if (report.outcome == RunOutcome::Failed) {
        EXPECT_EQ(report.message.toStdString(), r.message);
    }
    // The bad-radii flag is compared even when the outcome is a refusal.
    EXPECT_EQ(report.badRadii, r.badRadii);
    if (report.outcome != RunOutcome::Succeeded)
        return;
    // Results, verdicts and messages exist only after success, so they are compared only then.
    EXPECT_EQ(s.results().loopsConverged, r.loopsConverged);
    compareShown(s, r);
    compareVerdicts(s.verdicts(), r.verdicts);
    EXPECT_EQ(messageLines(s.shownResults(r.contact == ContactKind::Line)), messageLines(r));
}

TEST_F(RunAgainstSession, EveryCaseOfTheSweepGivesTheSessionsResultsVerdictsAndMessages) {
    for (const SweepRow& row : sweepRows(2103, 120)) {
        SCOPED_TRACE(describe(row));
        // A fresh session for each row, so no row inherits the boxes, the options or the reuse
        // state of the row before it.
        CalculationSession session;
        typeRow(session, row);
        const RunReport report = session.DoCalculations();
        // The run gets the session's own boxes and options, not row.in, so it also covers the
        // conversion of the typed texts back into numbers.
        const RunResults r = runCalculation(windowInputs(session));
        const RunInputs& in = row.in;
        if (in.contact == ContactKind::Line && (in.Ra1 > 0 || in.Ra2 > 0) && (in.R1x < 0 || in.R2x < 0)) {
            // Unified: the window sets the roughness of a concave line contact to 0 before the
            // session sees it; the run refuses it, as the module does.
            EXPECT_EQ(r.outcome, CalculationOutcome::Failed);
            // Such rows are skipped in full, because the session and the run are expected to part
            // there.
            continue;
        }
        compareRun(session, report, r);
    }
}

// Where the window's driver once parted from the run, the session now has the run's behaviour.
TEST_F(RunAgainstSession, WhereTheWindowOnceDifferedItHasTheRunsBehaviour) {
    // A change applied to the base row and a check of the session, its report and the run
    // afterwards.
    struct Case {
        const char* name;
        std::function<void(CalculationSession&)> change;
        std::function<void(const CalculationSession&, const RunReport&, const RunResults&)> check;
    };
    const Case cases[] = {
        {"a radius in exponent notation is classified by its value, not by the minus of its exponent, by both",
         [](CalculationSession& s) { s.setText(InputField::R21, QStringLiteral("2000e-2")); },
         [](const CalculationSession& s, const RunReport& report, const RunResults& r) {
             EXPECT_EQ(report.outcome, RunOutcome::Succeeded);
             EXPECT_EQ(s.contactType(), QStringLiteral("BolZadel"));
             EXPECT_TRUE(r.succeeded());
             EXPECT_EQ(r.contactType, "BolZadel");
         }},
        {"an exponent's minus in two radii: both calculate the convex combination",
         [](CalculationSession& s) {
             s.setText(InputField::R11, QStringLiteral("150e-1"));
             s.setText(InputField::R21, QStringLiteral("200e-1"));
         },
         [](const CalculationSession&, const RunReport& report, const RunResults& r) {
             EXPECT_EQ(report.outcome, RunOutcome::Succeeded);
             EXPECT_TRUE(r.succeeded()) << r.message;
             EXPECT_EQ(r.contactType, "BolZadel");
         }},
        {"a friction kept while the tangential load is off: neither the run nor the session takes it",
         [](CalculationSession& s) { s.setText(InputField::Friction, QStringLiteral("0.3")); },
         [](const CalculationSession& s, const RunReport&, const RunResults& r) {
             // The edge tension at b must match bit for bit, so a friction the run ignores leaves
             // the session's value untouched as well.
             EXPECT_EQ(s.shownResults(false).edgeTension[0].atB, r.edgeTension[0].atB);
             EXPECT_EQ(r.slip.computed, false);
         }},
        {"tangential load ticked while rolling: neither the run nor the session slides",
         [](CalculationSession& s) {
             s.setText(InputField::Friction, QStringLiteral("0.3"));
             s.setTangentialLoad(true);
             s.setRolling(true);
         },
         [](const CalculationSession& s, const RunReport&, const RunResults& r) {
             EXPECT_EQ(s.shownResults(false).maxima[0].mises.stress, r.maxima[0].mises.stress);
             EXPECT_TRUE(r.freeRolling.computed);
         }},
        {"no slip option chosen with the tangential load: both slide, with maxima",
         [](CalculationSession& s) {
             s.setText(InputField::Friction, QStringLiteral("0.3"));
             s.setTangentialLoad(true);
             // An index of -1 stands for no slip option chosen at all; windowInputs turns this
             // into SlipOption::Sliding.
             s.setSlipMode(-1);
         },
         [](const CalculationSession& s, const RunReport&, const RunResults& r) {
             EXPECT_GT(r.maxima[0].mises.stress, 0);
             EXPECT_EQ(s.shownResults(false).maxima[0].mises.stress, r.maxima[0].mises.stress);
             RunInputs sliding = windowInputs(s);
             EXPECT_EQ(sliding.slip, SlipOption::Sliding);
         }},
        {"an allowed stress between the von Mises maximum and its rounded display: judged by value",
         [](CalculationSession& s) {
             // A force whose von Mises maximum of body 1 (above 1000 MPa, shown as a whole number)
             // rounds up; the allowed stress lies between the two.
             s.setText(InputField::SigmaMax2, QString());
             // The force is tried from 600 to 699 until the von Mises maximum's fraction in MPa is
             // above 0.6; the limit is then set halfway to the next whole number, so 1234.7 gives
             // 1234.85.
             for (int fn = 600; fn < 700; ++fn) {
                 s.setText(InputField::Fn, QString::number(fn));
                 // Each try runs the calculation on the session's current inputs, with the force
                 // changed to fn.
                 const double mises = runCalculation(windowInputs(s)).maxima[0].mises.stress / 1e6;
                 if (mises - std::floor(mises) > 0.6) {
                     s.setText(InputField::SigmaMax1, QString::number((mises + std::ceil(mises)) / 2, 'f', 6));
                     return;
                 }
             }
         },
         [](const CalculationSession& s, const RunReport&, const RunResults& r) {
             ASSERT_FALSE(s.text(InputField::SigmaMax1).isEmpty());
             // anyFlag is false only when neither body's stress is judged above its allowed
             // stress.
             EXPECT_FALSE(anyFlag(s.verdicts().sigmaExceeded));
             EXPECT_FALSE(anyFlag(r.verdicts.sigmaExceeded));
         }},
        {"a line contact without length: both give the window's message",
         [](CalculationSession& s) {
             // Both second radii are made flat through their boxes and values, and R21 is set to
             // 20, so that the zero length is the only thing left to refuse.
             s.setLineContact(true);
             s.setInfinite(InputField::R12, true);
             s.setInfinite(InputField::R22, true);
             s.setValue(InputField::R12, kInfiniteRadius);
             s.setValue(InputField::R22, kInfiniteRadius);
             s.setText(InputField::R21, QStringLiteral("20"));
             s.setText(InputField::Length, QStringLiteral("0"));
         },
         [](const CalculationSession&, const RunReport& report, const RunResults& r) {
             EXPECT_EQ(report.message.toStdString(), "Length must be >0.");
             EXPECT_EQ(r.message, "Length must be >0.");
         }},
    };
    // sweepRows with seed 0 and no random rows still gives the named cases; its first row is the
    // base that each case then changes.
    const SweepRow first = sweepRows(0, 0).front();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalculationSession session;
        typeRow(session, first);
        c.change(session);
        const RunReport report = session.DoCalculations();
        c.check(session, report, runCalculation(windowInputs(session)));
    }
}

// The window's force-only changes: the session and a run of its own reuse the axis ratio alike,
// step after step, a line contact and an angle out of range in between.
TEST_F(RunAgainstSession, AForceOnlySequenceGivesTheSessionsResultsAtEachStep) {
    // forceOnly marks the steps where only the force changed; the session is told of them, and so
    // is the run.
    struct Step {
        const char* name;
        std::function<void(CalculationSession&)> change;
        bool forceOnly;
    };
    // Builds a step that types the given Latin-1 text into one box.
    auto text = [](InputField f, const char* t) {
        return [f, t](CalculationSession& s) { s.setText(f, QString::fromLatin1(t)); };
    };
    const Step steps[] = {
        {"first start at 25 degrees", text(InputField::Angle, "25"), false},
        {"force 600", text(InputField::Fn, "600"), true},
        {"force 0.5", text(InputField::Fn, "0.5"), true},
        {"R1y 12", text(InputField::R12, "12"), false},
        {"force 40", text(InputField::Fn, "40"), true},
        {"angle out of range", text(InputField::Angle, "400"), false},
        {"force 41 with the angle still out of range", text(InputField::Fn, "41"), true},
        {"angle 10", text(InputField::Angle, "10"), false},
        {"line contact", [](CalculationSession& s) { s.setLineContact(true); }, false},
        {"point contact again", [](CalculationSession& s) { s.setLineContact(false); }, false},
        {"force 42", text(InputField::Fn, "42"), true},
        {"sliding",
         [](CalculationSession& s) {
             s.setTangentialLoad(true);
             s.setText(InputField::Friction, QStringLiteral("0.2"));
         },
         false},
        {"force 43 while sliding", text(InputField::Fn, "43"), true},
    };
    CalculationSession session;
    typeRow(session, sweepRows(0, 0).front());
    // One CalculationRun is kept across all the steps, so the state it reuses from step to step
    // carries over as the session's does.
    CalculationRun run;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change(session);
        // The session is told of a force-only change before it calculates, the same way the run
        // receives step.forceOnly.
        if (step.forceOnly)
            session.noteForceOnly();
        const RunReport report = session.DoCalculations();
        const RunResults r = run.run(windowInputs(session), step.forceOnly);
        // Each step is compared in full, refusals included, such as the out-of-range angle.
        compareRun(session, report, r);
    }
}

} // namespace
