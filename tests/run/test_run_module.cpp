// The run against the Python module's calculations (solvePointContact, solveLineContact) over
// the named cases and a seeded random sweep: every number the module returns, its validity, its
// message and its warnings equal the run's typed results, to the last bit. The module has no
// rolling and no hardness; each case is run as the module can give it.
#include "language/english/englishtexts.h"
#include "python/contactbatch.h"
#include "run/calculationrun.h"
#include "run_sweep_helpers.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace calvoro;
using namespace calvoro::test;

namespace {

double moduleRadius(double r) {
    return isFlatRadius(r) ? INFINITY : r;
}

int moduleSlip(SlipOption s) {
    return s == SlipOption::PartialSlip ? 1 : s == SlipOption::NoSlip ? 2 : 0;
}

// The case as the module can give it, as run inputs: static, without load cycles, and without a
// tangential load only by a friction of 0 (the slip option, the friction and the force it passes
// as they are, and both make of them what the window does).
RunInputs moduleView(RunInputs in) {
    in.motion = Motion::Static;
    in.rolling = RollingKind::Free;
    in.loadCycles.reset();
    if (in.slip == SlipOption::None)
        in.friction = 0;
    return in;
}

std::vector<std::string> warningTexts(const RunResults& r) {
    std::vector<std::string> texts;
    for (const RunWarning& w : r.warnings) {
        if (w.kind == WarningKind::IterationLimit || w.kind == WarningKind::LoopCap)
            texts.push_back(kIterationLimitText);
        else
            texts.push_back(englishLine(warningLanguageLine(w, true)));
    }
    return texts;
}

// The module's message: the run's, with the trapped error named after "No valid results.".
std::string moduleMessage(const RunResults& r) {
    std::string m = r.message;
    if (r.outcome == CalculationOutcome::TrappedError && m == englishLine(39))
        m += " (" + r.errors.front().procedure + ": " + r.errors.front().description + ")";
    return m;
}

void expectSlipRows(const SlipRows& rows, const RunResults& r, bool line) {
    const TangentialLoad& t = r.slip;
    const double none = NAN;
    const SlipSolution& s = t.solution;
    EXPECT_SAME_NUMBER(t.computed && line ? s.dblStickHalfWidth : none, rows.stickHalfWidth);
    EXPECT_SAME_NUMBER(t.computed && !line ? s.dblStickA : none, rows.stickA);
    EXPECT_SAME_NUMBER(t.computed && !line ? s.dblStickB : none, rows.stickB);
    EXPECT_SAME_NUMBER(t.computed && s.displacementDefined ? s.dblDeltaT : none, rows.tangentialDisplacement);
    EXPECT_SAME_NUMBER(t.computed && s.displacementDefined ? s.dblCtLoad : none, rows.tangentialStiffnessAtLoad);
    EXPECT_SAME_NUMBER(t.computed ? s.dblFrettingEnergy : none, rows.frettingEnergy);
}

void comparePoint(const RunInputs& in, const RunResults& r) {
    PointCase c;
    c.R1x = moduleRadius(in.R1x);
    c.R1y = moduleRadius(in.R1y);
    c.R2x = moduleRadius(in.R2x);
    c.R2y = moduleRadius(in.R2y);
    c.E1 = in.E1;
    c.E2 = in.E2;
    c.nu1 = in.nu1;
    c.nu2 = in.nu2;
    c.Fn = in.Fn;
    c.angle = in.angle;
    c.Ra1 = in.Ra1;
    c.Ra2 = in.Ra2;
    c.friction = in.friction;
    c.sigmaMax1 = in.allowedStress1.value_or(NAN);
    c.sigmaMax2 = in.allowedStress2.value_or(NAN);
    c.slip = moduleSlip(in.slip);
    c.tangentialForce = in.tangentialForce;
    const PointOutcome o = solvePointContact(c);
    ASSERT_EQ(o.valid, r.succeeded()) << o.message << " / " << r.message;
    EXPECT_EQ(o.message, r.succeeded() ? std::string() : moduleMessage(r));
    EXPECT_EQ(o.warnings, warningTexts(r));
    if (!o.valid)
        return;
    EXPECT_EQ(o.circular, r.circular);
    EXPECT_SAME_NUMBER(o.a, r.a);
    EXPECT_SAME_NUMBER(o.b, r.b);
    EXPECT_SAME_NUMBER(o.bOverA, r.bOverA);
    EXPECT_SAME_NUMBER(o.p0, r.p0);
    EXPECT_SAME_NUMBER(o.pMean, r.pMean);
    EXPECT_SAME_NUMBER(o.approach, r.approach);
    EXPECT_SAME_NUMBER(o.stiffness, r.stiffness);
    EXPECT_SAME_NUMBER(o.energy, r.energy);
    EXPECT_SAME_NUMBER(o.tangentialStiffness[0], r.tangential.defined ? r.tangential.stiffnessX : NAN);
    EXPECT_SAME_NUMBER(o.tangentialStiffness[1], r.tangential.defined ? r.tangential.stiffnessY : NAN);
    for (int body = 0; body < 2; ++body) {
        SCOPED_TRACE(body + 1);
        EXPECT_SAME_NUMBER(o.shearMax[body], r.maxima[body].shear.stress);
        EXPECT_SAME_NUMBER(o.shearDepth[body], r.maxima[body].shear.depth());
        EXPECT_SAME_NUMBER(o.misesMax[body], r.maxima[body].mises.stress);
        EXPECT_SAME_NUMBER(o.misesDepth[body], r.maxima[body].mises.depth());
        // Without slip only the ends of b are unbounded; the end of a keeps its normal-load value.
        EXPECT_SAME_NUMBER(o.tensile[body][0], r.edgeTension[body].atA);
        EXPECT_SAME_NUMBER(o.tensile[body][1], r.slip.edgeUnbounded ? NAN : r.edgeTension[body].atB);
    }
    expectSlipRows(o.slipRows, r, false);
}

void compareLine(const RunInputs& in, const RunResults& r) {
    LineCase c;
    c.R1 = moduleRadius(in.R1x);
    c.R2 = moduleRadius(in.R2x);
    c.E1 = in.E1;
    c.E2 = in.E2;
    c.nu1 = in.nu1;
    c.nu2 = in.nu2;
    c.Fn = in.Fn;
    c.length = in.length;
    c.D1 = in.D1.value_or(NAN);
    c.D2 = in.D2.value_or(NAN);
    c.Ra1 = in.Ra1;
    c.Ra2 = in.Ra2;
    c.friction = in.friction;
    c.sigmaMax1 = in.allowedStress1.value_or(NAN);
    c.sigmaMax2 = in.allowedStress2.value_or(NAN);
    c.slip = moduleSlip(in.slip);
    c.tangentialForce = in.tangentialForce;
    const LineOutcome o = solveLineContact(c);
    ASSERT_EQ(o.valid, r.succeeded()) << o.message << " / " << r.message;
    EXPECT_EQ(o.message, r.succeeded() ? std::string() : moduleMessage(r));
    EXPECT_EQ(o.warnings, warningTexts(r));
    if (!o.valid)
        return;
    EXPECT_SAME_NUMBER(o.b, r.b);
    EXPECT_SAME_NUMBER(o.p0, r.p0);
    EXPECT_SAME_NUMBER(o.approach, r.approachDefined ? r.approach : NAN);
    EXPECT_SAME_NUMBER(o.stiffness, r.approachDefined ? r.stiffness : NAN);
    EXPECT_SAME_NUMBER(o.energy, r.approachDefined ? r.energy : NAN);
    for (int body = 0; body < 2; ++body) {
        SCOPED_TRACE(body + 1);
        EXPECT_SAME_NUMBER(o.shearMax[body], r.maxima[body].shear.stress);
        EXPECT_SAME_NUMBER(o.shearDepth[body], r.maxima[body].shear.depth());
        EXPECT_SAME_NUMBER(o.misesMax[body], r.maxima[body].mises.stress);
        EXPECT_SAME_NUMBER(o.misesDepth[body], r.maxima[body].mises.depth());
    }
    EXPECT_SAME_NUMBER(o.tensile, r.slip.edgeUnbounded ? NAN : r.lineTension);
    expectSlipRows(o.slipRows, r, true);
}

TEST(RunAgainstModule, EveryCaseOfTheSweepGivesTheModulesNumbersMessagesAndWarnings) {
    for (const SweepRow& row : sweepRows(2101, 150)) {
        SCOPED_TRACE(describe(row));
        const RunInputs in = moduleView(row.in);
        const RunResults r = runCalculation(in);
        if (in.contact == ContactKind::Line)
            compareLine(in, r);
        else
            comparePoint(in, r);
    }
}

} // namespace
