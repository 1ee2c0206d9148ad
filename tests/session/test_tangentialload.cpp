// Partial slip and no slip through the session's driver: the stress results of the superposed
// field against their limits (no force gives the normal load, a force at mu P gives full
// slip), the line contact's trailing-edge stress against its closed form, the unbounded edge
// without slip, and a force that is no force.
#include "session/calculationsession.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

using namespace calvoro;

namespace {

class Slip : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override { QLocale::setDefault(m_saved); }

    // An elliptical point contact (the window's first start) or a line contact of two cylinders.
    static void typeContact(CalculationSession& s, bool line) {
        const struct {
            InputField f;
            const char* text;
        } typed[] = {{InputField::E1, "210"},  {InputField::E2, "200"},       {InputField::Nu1, "0.29"},
                     {InputField::Nu2, "0.3"}, {InputField::R11, "15"},       {InputField::R12, "10"},
                     {InputField::R21, "20"},  {InputField::R22, "-22"},      {InputField::Length, "15"},
                     {InputField::Fn, "600"},  {InputField::Friction, "0.3"}, {InputField::D1, "5"},
                     {InputField::D2, "5"}};
        for (const auto& t : typed)
            s.setText(t.f, QString::fromLatin1(t.text));
        s.setLineContact(line);
        if (line) {
            s.setInfinite(InputField::R12, true);
            s.setInfinite(InputField::R22, true);
            s.setValue(InputField::R12, kInfiniteRadius);
            s.setValue(InputField::R22, kInfiniteRadius);
        }
        s.setTangentialLoad(true);
    }
    // A session of the contact run with the slip option and the force (N).
    static void run(CalculationSession& s, bool line, int slipMode, double force) {
        typeContact(s, line);
        s.setSlipMode(slipMode);
        s.setText(InputField::Ftan, QString::number(force, 'g', 17));
        ASSERT_EQ(s.DoCalculations().outcome, RunOutcome::Succeeded) << s.results().message;
    }

private:
    QLocale m_saved;
};

// Maxima, their depths and the trailing-edge stresses of two runs, within tol x p0.
void expectSameStresses(const RunResults& a, const RunResults& b, double tol) {
    const double p0 = b.p0;
    for (int body = 0; body < 2; ++body) {
        EXPECT_NEAR(a.maxima[body].shear.stress, b.maxima[body].shear.stress, tol * p0);
        EXPECT_NEAR(a.maxima[body].mises.stress, b.maxima[body].mises.stress, tol * p0);
        EXPECT_NEAR(a.edgeTension[body].atB, b.edgeTension[body].atB, tol * p0);
    }
    EXPECT_NEAR(a.lineTension, b.lineTension, tol * p0);
}

// The depth coordinates of the four maxima of two runs are the same.
void expectSameDepths(const RunResults& a, const RunResults& b) {
    for (int body = 0; body < 2; ++body) {
        EXPECT_EQ(a.maxima[body].shear.z, b.maxima[body].shear.z) << body;
        EXPECT_EQ(a.maxima[body].mises.z, b.maxima[body].mises.z) << body;
    }
}

TEST_F(Slip, PartialSlipMeetsTheNormalLoadAndFullSlipAtItsEnds) {
    for (const bool line : {false, true}) {
        SCOPED_TRACE(line ? "line contact" : "point contact");
        const double muP = 0.3 * 600;
        CalculationSession fullSlip, normal;
        run(fullSlip, line, kSlipFull, 0);
        typeContact(normal, line);
        normal.setTangentialLoad(false);
        ASSERT_EQ(normal.DoCalculations().outcome, RunOutcome::Succeeded);
        // Without a force the results are the normal load's themselves; close to mu P they agree
        // with full slip to the grid's resolution.
        const struct {
            const char* name;
            double force;
            const CalculationSession& reference;
            double tol;
            bool slides;
        } cases[] = {
            {"no force: the normal load", 0, normal, 0, false},
            {"just below mu P: full slip", muP * (1 - 1e-9), fullSlip, 1e-6, false},
            {"at mu P: full slip itself", muP, fullSlip, 0, true},
            {"beyond mu P: full slip itself", 1.5 * muP, fullSlip, 0, true},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            CalculationSession s;
            run(s, line, kSlipPartial, c.force);
            RunResults ref = c.reference.results();
            if (&c.reference == &normal) {
                // Without a force the trailing edge carries no traction.
                CalculationSession frictionless;
                typeContact(frictionless, line);
                frictionless.setTangentialLoad(false);
                frictionless.setText(InputField::Friction, QStringLiteral("0"));
                ASSERT_EQ(frictionless.DoCalculations().outcome, RunOutcome::Succeeded);
                ref.edgeTension[0].atB = frictionless.results().edgeTension[0].atB;
                ref.edgeTension[1].atB = frictionless.results().edgeTension[1].atB;
            }
            expectSameStresses(s.results(), ref, c.tol);
            if (c.slides || c.force == 0)
                expectSameDepths(s.results(), ref);
            const TangentialLoad& t = s.tangentialLoad(line);
            ASSERT_TRUE(t.computed);
            EXPECT_EQ(t.solution.verdict == SlipVerdict::FullSlip, c.slides);
            EXPECT_EQ(s.verdicts().tangentialForceOK, !c.slides);
        }
    }
}

// Under partial slip the band behind the stick zone slides: the surface stress at the trailing
// edge is 2 mu p0 sqrt(Q / (mu P)), between 0 without force and the full-slip 2 mu p0.
TEST_F(Slip, LineTrailingEdgeStressFollowsItsClosedForm) {
    for (const double ratio : {0.1, 0.5, 0.9}) {
        SCOPED_TRACE(ratio);
        CalculationSession s;
        run(s, true, kSlipPartial, ratio * 0.3 * 600);
        const RunResults& r = s.results();
        EXPECT_NEAR(r.lineTension, 2 * 0.3 * r.p0 * std::sqrt(ratio), 1e-9 * r.p0);
        EXPECT_NEAR(s.tangentialLoad(true).solution.dblStickHalfWidth, r.b * std::sqrt(1 - ratio), 1e-12 * r.b);
    }
}

// No slip without a force: no traction, so nothing unbounded and the normal load's results.
TEST_F(Slip, NoSlipWithoutAForceIsTheNormalLoad) {
    for (const bool line : {false, true}) {
        SCOPED_TRACE(line ? "line contact" : "point contact");
        CalculationSession s, normal;
        run(s, line, kSlipNone, 0);
        typeContact(normal, line);
        normal.setTangentialLoad(false);
        normal.setText(InputField::Friction, QStringLiteral("0"));
        ASSERT_EQ(normal.DoCalculations().outcome, RunOutcome::Succeeded);
        EXPECT_FALSE(s.tangentialLoad(line).edgeUnbounded);
        expectSameStresses(s.results(), normal.results(), 0);
        expectSameDepths(s.results(), normal.results());
        EXPECT_EQ(s.results().hardness.state, normal.results().hardness.state);
    }
}

TEST_F(Slip, NoSlipHasAnUnboundedEdgeAndMaximaBelowIt) {
    for (const bool line : {false, true}) {
        SCOPED_TRACE(line ? "line contact" : "point contact");
        CalculationSession s;
        run(s, line, kSlipNone, 50);
        const TangentialLoad& t = s.tangentialLoad(line);
        ASSERT_TRUE(t.computed);
        EXPECT_TRUE(t.edgeUnbounded);
        EXPECT_EQ(t.solution.verdict, SlipVerdict::NoSlip);
        EXPECT_GT(t.depthFrom, 0);
        EXPECT_EQ(s.results().edgeTension[0].atB, 0);
        EXPECT_EQ(s.results().edgeTension[1].atB, 0);
        EXPECT_EQ(s.results().lineTension, 0);
        if (!line) {
            // The traction along b adds nothing to the stress along a on the a axis (the two
            // halves of the contact pull it opposite ways): the end of a keeps its normal-load value.
            CalculationSession normal;
            typeContact(normal, false);
            normal.setTangentialLoad(false);
            ASSERT_EQ(normal.DoCalculations().outcome, RunOutcome::Succeeded);
            EXPECT_NE(normal.results().edgeTension[0].atA, 0);
            EXPECT_EQ(s.results().edgeTension[0].atA, normal.results().edgeTension[0].atA);
            EXPECT_EQ(s.results().edgeTension[1].atA, normal.results().edgeTension[1].atA);
        }
        // The depths (negative coordinates) lie in the range the maxima were sought in.
        for (const BodyMaxima& m : s.results().maxima) {
            for (const double depth : {m.shear.depth(), m.mises.depth()}) {
                EXPECT_GE(depth, t.depthFrom * (1 - 1e-12));
                EXPECT_LE(depth, t.depthTo * (1 + 1e-12));
            }
        }
        // No friction limit: the whole force sticks, whatever the friction box says.
        EXPECT_DOUBLE_EQ(t.solution.dblCtLoad, t.solution.dblCtNoSlip);
        EXPECT_EQ(t.solution.dblFrettingEnergy, 0);
    }
}

TEST_F(Slip, ANegativeForceIsRefusedWithItsMessage) {
    CalculationSession s;
    typeContact(s, false);
    s.setSlipMode(kSlipPartial);
    s.setText(InputField::Ftan, QStringLiteral("-5"));
    const RunReport run = s.DoCalculations();
    EXPECT_EQ(run.outcome, RunOutcome::Failed);
    EXPECT_EQ(run.message, QStringLiteral("Tangential force must be 0 or more."));
}

} // namespace

// The window hides the tangential force of a rolling contact, and a friction of 0 carries no
// traction: neither changes a result of the session, the depths of the maxima included.
TEST_F(Slip, HiddenOrFrictionlessTangentialForceChangesNothing) {
    const struct {
        const char* name;
        bool rolling, freeRolling;
        const char* friction;
        int slipMode;
    } cases[] = {
        {"static, sliding with friction 0", false, true, "0", kSlipFull},
        {"tractive rolling, hidden sliding with friction", true, false, "0.3", kSlipFull},
        {"free rolling, hidden partial slip", true, true, "0.3", kSlipPartial},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalculationSession with, without;
        for (CalculationSession* s : {&with, &without}) {
            typeContact(*s, false);
            s->setText(InputField::R11, QStringLiteral("10"));
            s->setText(InputField::R12, QStringLiteral("10"));
            s->setInfinite(InputField::R21, true);
            s->setInfinite(InputField::R22, true);
            s->setValue(InputField::R21, kInfiniteRadius);
            s->setValue(InputField::R22, kInfiniteRadius);
            s->setText(InputField::Fn, QStringLiteral("100"));
            s->setText(InputField::Friction, QString::fromLatin1(c.friction));
            s->setText(InputField::Ftan, QStringLiteral("1"));
            s->setSlipMode(c.slipMode);
            s->setRolling(c.rolling);
            s->setFreeRolling(c.freeRolling);
        }
        without.setTangentialLoad(false);
        without.setText(InputField::Friction, QStringLiteral("0"));
        ASSERT_EQ(with.DoCalculations().outcome, RunOutcome::Succeeded);
        ASSERT_EQ(without.DoCalculations().outcome, RunOutcome::Succeeded);
        expectSameDepths(with.results(), without.results());
        EXPECT_EQ(with.results().maxima[0].shear.stress, without.results().maxima[0].shear.stress);
        EXPECT_EQ(with.results().maxima[0].mises.stress, without.results().maxima[0].mises.stress);
        EXPECT_EQ(with.results().edgeTension[0].atB, without.results().edgeTension[0].atB);
        // Friction 0 carries no traction: the tangential stiffness stays that of the contact, and a
        // hidden load changes nothing of it.
        EXPECT_TRUE(with.results().tangential.defined);
        EXPECT_EQ(with.results().tangential.complianceY, without.results().tangential.complianceY);
    }
}
