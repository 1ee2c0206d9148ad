// The run's own rules: the window's hidden options never change a result, D1 and D2 not given
// mean no approach model and no datum warnings, the rules ahead of the engines, the force-only
// reuse of the axis ratio, and the caller's language for the messages.
#include "engine/freerolelliptic.h"
#include "engine/textformat.h"
#include "language/english/englishtexts.h"
#include "run/calculationrun.h"
#include "run_sweep_helpers.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <gtest/gtest.h>
#include <thread>

using namespace calvoro;
using namespace calvoro::test;

namespace {

constexpr double mm = 1e-3;

// The window's first start: an ellipsoid on a saddle, steel, 6 N.
CalculationInputs firstStart() {
    CalculationInputs in;
    in.dblR11 = 15 * mm;
    in.dblR12 = 10 * mm;
    in.dblR21 = 20 * mm;
    in.dblR22 = -22 * mm;
    in.dblE1 = 210e9;
    in.dblE2 = 200e9;
    in.dblNu1 = 0.29;
    in.dblNu2 = 0.3;
    in.dblFn = 6;
    in.dblLength = 15 * mm;
    in.dblD1 = 5 * mm;
    in.dblD2 = 5 * mm;
    return in;
}

std::vector<double> numbers(const RunResults& r) {
    std::vector<double> v = {r.a,
                             r.b,
                             r.bOverA,
                             r.p0,
                             r.pMean,
                             r.approach,
                             r.stiffness,
                             r.energy,
                             r.lineTension,
                             r.tangential.stiffnessX,
                             r.tangential.stiffnessY};
    for (int body = 0; body < 2; ++body)
        for (double x : {r.maxima[body].shear.stress, r.maxima[body].shear.z, r.maxima[body].mises.stress,
                         r.maxima[body].mises.z, r.edgeTension[body].atA, r.edgeTension[body].atB})
            v.push_back(x);
    for (const FreeRollingShear* f : {&r.freeRolling.alongA, &r.freeRolling.alongB, &r.lineFreeRolling})
        for (double x : {f->relative, f->stress, f->depth})
            v.push_back(x);
    return v;
}

void expectSameResults(const RunResults& expected, const RunResults& actual) {
    EXPECT_EQ(expected.outcome, actual.outcome);
    EXPECT_EQ(expected.message, actual.message);
    const std::vector<double> a = numbers(expected), b = numbers(actual);
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_SAME_NUMBER(a[i], b[i]) << " (number " << i << ")";
    EXPECT_EQ(hardnessText(expected.hardness), hardnessText(actual.hardness));
    EXPECT_EQ(expected.slip.computed, actual.slip.computed);
    EXPECT_EQ(expected.warnings.size(), actual.warnings.size());
}

TEST(CalculationRun, AnOptionTheWindowHidesChangesNoResult) {
    using Change = std::function<void(CalculationInputs&, SessionOptions&)>;
    const Change nothing = [](CalculationInputs&, SessionOptions&) {};
    const Change sliding = [](CalculationInputs& in, SessionOptions& o) {
        o.tangentialLoad = true;
        in.uFric = 0.2;
    };
    const Change noSlip = [](CalculationInputs& in, SessionOptions& o) {
        o.tangentialLoad = true;
        o.slipMode = 2;
        in.dblFtan = 1;
    };
    struct Case {
        const char* name;
        bool line;
        Change visible; // the state the window shows
        Change hidden;  // what a hidden control holds besides
    };
    const Case cases[] = {
        {"a friction kept while the tangential load is off", false, nothing,
         [](CalculationInputs& in, SessionOptions&) { in.uFric = 0.4; }},
        {"a tangential force kept while sliding", false, sliding,
         [](CalculationInputs& in, SessionOptions&) { in.dblFtan = 3; }},
        {"the tangential load ticked while rolling", false,
         [](CalculationInputs&, SessionOptions& o) { o.rolling = true; },
         [](CalculationInputs& in, SessionOptions& o) {
             o.tangentialLoad = true;
             in.uFric = 0.2;
         }},
        {"tractive rolling chosen in a static contact", false, nothing,
         [](CalculationInputs&, SessionOptions& o) { o.freeRolling = false; }},
        {"D1 and D2 of a point contact", false, nothing,
         [](CalculationInputs& in, SessionOptions&) { in.dblD1 = in.dblD2 = 0.1 * mm; }},
        {"the angle and R1y, R2y of a line contact", true, nothing,
         [](CalculationInputs& in, SessionOptions&) {
             in.dblAngle = 500;
             in.dblR12 = -3 * mm;
             in.dblR22 = 0;
         }},
        {"a friction kept with no slip", false, noSlip, [](CalculationInputs& in, SessionOptions&) { in.uFric = 0.5; }},
        {"load cycles without a regime", false, nothing,
         [](CalculationInputs&, SessionOptions& o) { o.loadCycles1 = o.loadCycles2 = 3; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalculationInputs in = firstStart();
        SessionOptions o;
        o.lineContact = c.line;
        o.infinite12 = o.infinite22 = c.line;
        c.visible(in, o);
        const RunResults expected = runCalculation(runInputsFromWindow(in, o, {}, {}));
        ASSERT_TRUE(expected.succeeded()) << expected.message;
        c.hidden(in, o);
        expectSameResults(expected, runCalculation(runInputsFromWindow(in, o, {}, {})));
    }
}

TEST(CalculationRun, WithoutD1AndD2ALineContactHasNoApproachModelAndNothingToJudge) {
    RunInputs in = runInputsFromWindow(firstStart(), SessionOptions{true, true, false, true}, {}, {});
    ASSERT_EQ(in.contact, ContactKind::Line);
    in.D1.reset();
    in.D2.reset();
    const RunResults none = runCalculation(in);
    ASSERT_TRUE(none.succeeded()) << none.message;
    EXPECT_FALSE(none.approachDefined);
    EXPECT_EQ(none.approach, 0);
    EXPECT_EQ(none.stiffness, 0);
    EXPECT_EQ(none.energy, 0);
    EXPECT_TRUE(none.verdicts.d1OK && none.verdicts.d2OK);
    EXPECT_TRUE(none.warnings.empty());

    // Given as 0 they are judged: far too low for the stiffness model.
    in.D1 = 0.0;
    in.D2 = 0.0;
    const RunResults zero = runCalculation(in);
    ASSERT_TRUE(zero.succeeded()) << zero.message;
    EXPECT_TRUE(zero.approachDefined);
    ASSERT_EQ(zero.warnings.size(), 2u);
    EXPECT_EQ(zero.warnings[0].kind, WarningKind::D1TooLow);
    EXPECT_EQ(zero.warnings[1].kind, WarningKind::D2TooLow);

    // A concave body is outside the stiffness model, D1 and D2 or not.
    in.D1 = in.D2 = 5 * mm;
    in.R2x = -40 * mm;
    const RunResults concave = runCalculation(in);
    ASSERT_TRUE(concave.succeeded()) << concave.message;
    EXPECT_FALSE(concave.approachDefined);
    EXPECT_EQ(concave.approach, 0);
}

TEST(CalculationRun, TheRulesAheadOfTheEnginesRefuseWhatTheWindowRefuses) {
    struct Case {
        const char* name;
        std::function<void(RunInputs&)> change;
        CalculationOutcome outcome;
        std::string message;
    };
    const Case cases[] = {
        {"angle beyond 360 degrees", [](RunInputs& in) { in.angle = 360.5; }, CalculationOutcome::AngleOutOfRange,
         "-360 > Angle > 360 degrees"},
        {"angle of -360 degrees is calculated", [](RunInputs& in) { in.angle = -360; }, CalculationOutcome::Succeeded,
         ""},
        {"three concave radii",
         [](RunInputs& in) {
             in.R1x = -in.R1x;
             in.R2x = -in.R2x;
         },
         CalculationOutcome::InvalidCombination, englishLine(152)},
        {"flat R1y and R2y of a point contact",
         [](RunInputs& in) {
             in.R1y = kFlatRadius;
             in.R2y = kFlatRadius;
         },
         CalculationOutcome::InvalidCombination, englishLine(152)},
        {"line contact without length",
         [](RunInputs& in) {
             in.contact = ContactKind::Line;
             in.length = 0;
         },
         CalculationOutcome::Failed, "Length must be >0."},
        {"no normal force", [](RunInputs& in) { in.Fn = 0; }, CalculationOutcome::Failed, "Normal force must be >0."},
        {"a negative normal force", [](RunInputs& in) { in.Fn = -1; }, CalculationOutcome::Failed,
         "Normal force must be >0."},
        {"roughness on a concave line contact",
         [](RunInputs& in) {
             in.contact = ContactKind::Line;
             in.length = 10 * mm;
             in.R2x = -30 * mm;
             in.Ra1 = 1e-6;
         },
         CalculationOutcome::Failed, englishLine(224)},
        {"invalid Poisson's ratio: the engine's message", [](RunInputs& in) { in.nu2 = 0.7; },
         CalculationOutcome::Failed, englishLine(148) + " 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunInputs in = runInputsFromWindow(firstStart(), SessionOptions{}, {}, {});
        c.change(in);
        const RunResults r = runCalculation(in);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.message, c.message);
        if (r.outcome == CalculationOutcome::AngleOutOfRange || r.outcome == CalculationOutcome::InvalidCombination) {
            EXPECT_TRUE(r.warnings.empty());
        }
    }
}

// "Surface roughness too high." only where the engine judged a roughness and found it too high:
// never for a case it refused before it came to the roughness, with or without one.
TEST(CalculationRun, OnlyARoughnessTheEngineJudgedIsTooHigh) {
    auto hasRoughnessWarning = [](const RunResults& r) {
        for (const RunWarning& w : r.warnings)
            if (w.kind == WarningKind::RoughnessTooHigh)
                return true;
        return false;
    };
    // Crossed cylinders turned parallel: a line contact, the slenderest ellipse of all.
    auto parallelCylinders = [](RunInputs& in) {
        in.R1x = 10 * mm;
        in.R1y = kFlatRadius;
        in.R2x = kFlatRadius;
        in.R2y = 10 * mm;
        in.angle = 90;
        in.E2 = 210e9;
        in.nu1 = in.nu2 = 0.3;
        in.Fn = 100;
    };
    struct Case {
        const char* name;
        std::function<void(RunInputs&)> change;
        bool roughnessTooHigh;
    };
    const Case cases[] = {
        {"ellipse too slender, no roughness", parallelCylinders, false},
        {"ellipse too slender, with roughness",
         [&](RunInputs& in) {
             parallelCylinders(in);
             in.Ra1 = 0.2e-6;
         },
         false},
        {"roughness far above the approach",
         [](RunInputs& in) {
             in.R2y = 22 * mm; // convex: no roughness is calculated with a concave radius
             in.Ra1 = 5e-6;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunInputs in = runInputsFromWindow(firstStart(), SessionOptions{}, {}, {});
        c.change(in);
        const RunResults r = runCalculation(in);
        ASSERT_FALSE(r.succeeded());
        EXPECT_EQ(hasRoughnessWarning(r), c.roughnessTooHigh);
        EXPECT_EQ(r.resultsValid, !c.roughnessTooHigh);
    }
}

// A line contact measures the roughness against the smooth approach of its D1, D2 model: without
// D1 and D2 (or with both 0, as empty boxes give them) it leaves the roughness out, and says so.
TEST(CalculationRun, ALineContactsRoughnessLeftOutForWantOfD1AndD2IsSaidSo) {
    auto lineWarned = [](const RunResults& r) {
        for (const RunWarning& w : r.warnings)
            if (w.kind == WarningKind::LineRoughnessIgnored)
                return true;
        return false;
    };
    RunInputs smooth = runInputsFromWindow(firstStart(), SessionOptions{true, true, false, true}, {}, {});
    smooth.Fn = 1000;
    smooth.D1.reset();
    smooth.D2.reset();
    const RunResults reference = runCalculation(smooth);
    ASSERT_TRUE(reference.succeeded()) << reference.message;
    struct Case {
        const char* name;
        double Ra1, Ra2;
        std::optional<double> D1, D2;
        bool leftOut; // the results are the smooth ones, with the warning
    } cases[] = {
        {"rough, no D1 and D2", 0.2e-6, 0, std::nullopt, std::nullopt, true},
        {"rough body 2, D1 and D2 both 0", 0, 0.2e-6, 0.0, 0.0, true},
        {"rough, D1 and D2 given", 0.2e-6, 0.2e-6, 10 * mm, 10 * mm, false},
        {"smooth, no D1 and D2", 0, 0, std::nullopt, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunInputs in = smooth;
        in.Ra1 = c.Ra1;
        in.Ra2 = c.Ra2;
        in.D1 = c.D1;
        in.D2 = c.D2;
        const RunResults r = runCalculation(in);
        ASSERT_TRUE(r.succeeded()) << r.message;
        EXPECT_EQ(lineWarned(r), c.leftOut);
        EXPECT_EQ(r.verdicts.lineRoughnessIgnored, c.leftOut);
        const bool roughCounted = (c.Ra1 > 0 || c.Ra2 > 0) && !c.leftOut;
        EXPECT_EQ(r.p0 == reference.p0, !roughCounted) << r.p0 << " against the smooth " << reference.p0;
    }
    // A point contact takes its roughness whatever D1 and D2 are.
    RunInputs point = runInputsFromWindow(firstStart(), SessionOptions{}, {}, {});
    point.Ra1 = 0.05e-6;
    EXPECT_FALSE(lineWarned(runCalculation(point)));
}

TEST(CalculationRun, AForceOnlyChangeReusesTheAxisRatioOnlyWhileAllElseIsTheSame) {
    CalculationRun run;
    RunInputs in = runInputsFromWindow(firstStart(), SessionOptions{}, {}, {});
    in.angle = 25;
    ASSERT_TRUE(run.run(in).succeeded());
    const double beta = run.pointEngine().state().dBeta;

    // Reused: the same ratio, whatever the engine would find anew for the other force.
    RunInputs more = in;
    more.Fn = 600;
    const RunResults reused = run.run(more, true);
    ASSERT_TRUE(reused.succeeded());
    EXPECT_SAME_NUMBER(beta, run.pointEngine().state().dBeta);

    // Another input changed as well: solved anew, as a fresh run does.
    RunInputs other = more;
    other.R1y = 12 * mm;
    run.run(other, true);
    CalculationRun fresh;
    fresh.run(other);
    EXPECT_SAME_NUMBER(fresh.pointEngine().state().dBeta, run.pointEngine().state().dBeta);

    // A line run in between changes nothing of the point engine's ratio.
    RunInputs line = other;
    line.contact = ContactKind::Line;
    line.length = 10 * mm;
    ASSERT_TRUE(run.run(line).succeeded());
    other.Fn = 7;
    const RunResults afterLine = run.run(other, true);
    fresh.run(other, true);
    EXPECT_SAME_NUMBER(fresh.results().a, afterLine.a);
    EXPECT_SAME_NUMBER(fresh.results().b, afterLine.b);
}

TEST(CalculationRun, WithoutMaximaTheRestStaysAndNoHardnessIsMade) {
    CalculationInputs win = firstStart();
    win.dblFn = 600;
    SessionOptions o;
    o.lubrication = 3;
    o.loadCycles1 = o.loadCycles2 = 2;
    RunInputs in = runInputsFromWindow(win, o, 300e6, {});
    const RunResults with = runCalculation(in);
    ASSERT_TRUE(with.succeeded());
    ASSERT_EQ(with.hardness.state, HardnessState::Values);
    in.maximaWanted = false;
    const RunResults without = runCalculation(in);
    ASSERT_TRUE(without.succeeded());
    EXPECT_FALSE(without.maximaComputed);
    EXPECT_EQ(without.maxima[0].mises.stress, 0);
    EXPECT_EQ(without.hardness.state, HardnessState::NotAsked);
    EXPECT_FALSE(anyFlag(without.verdicts.sigmaExceeded));
    EXPECT_SAME_NUMBER(with.p0, without.p0);
    EXPECT_SAME_NUMBER(with.energy, without.energy);
    EXPECT_SAME_NUMBER(with.edgeTension[1].atB, without.edgeTension[1].atB);
}

TEST(CalculationRun, RunsSideBySideGiveWhatEachGivesAlone) {
    const std::vector<SweepRow> rows = sweepRows(7, 16);
    std::vector<RunResults> alone;
    for (const SweepRow& row : rows)
        alone.push_back(runCalculation(row.in));
    std::vector<RunResults> together(rows.size());
    auto half = [&](std::size_t first) {
        for (std::size_t i = first; i < rows.size(); i += 2)
            together[i] = runCalculation(rows[i].in);
    };
    std::thread other(half, 1);
    half(0);
    other.join();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(describe(rows[i]));
        expectSameResults(alone[i], together[i]);
    }
}

// An input of a size the calculation's arithmetic cannot hold (a force of 1e300 N overflowed the
// energy, a radius of 1e-300 m the curvature, a force of 1e-300 N left no contact) gets a message
// that names it, in the caller's language, before any engine runs: never "No valid results." and
// a trapped error. Within the sizes taken, at ten times inside either end, every input calculates
// or gets a reason of its own, also in a line contact and with each slip option.
TEST(CalculationRun, InputsBeyondTheSizesTheArithmeticHoldsAreNamed) {
    struct Case {
        const char* name;
        ContactKind contact;
        SlipOption slip;
        std::function<void(RunInputs&, double)> set;
        double small, large; // beyond the ends; 0: that end is not bounded
        const char* caption;
    };
    const ContactKind P = ContactKind::Point, L = ContactKind::Line;
    const Case cases[] = {
        {"R1x", P, SlipOption::None, [](RunInputs& in, double v) { in.R1x = v; }, 1e-300, 0, "Radius 1x"},
        {"R1y", P, SlipOption::None, [](RunInputs& in, double v) { in.R1y = v; }, 1e-31, 0, "Radius 1y"},
        {"R2x concave", P, SlipOption::None, [](RunInputs& in, double v) { in.R2x = -v; }, 1e-300, 0, "Radius 2x"},
        {"R2y", P, SlipOption::None, [](RunInputs& in, double v) { in.R2y = -v; }, 1e-300, 0, "Radius 2y"},
        {"R1 of a line", L, SlipOption::None, [](RunInputs& in, double v) { in.R1x = v; }, 1e-300, 0, "Radius 1x"},
        {"E1", P, SlipOption::None, [](RunInputs& in, double v) { in.E1 = v; }, 1e-300, 1e300,
         "Young's modulus body 1"},
        {"E2 of a line", L, SlipOption::None, [](RunInputs& in, double v) { in.E2 = v; }, 1e-300, 1e31,
         "Young's modulus body 2"},
        {"Fn", P, SlipOption::Sliding, [](RunInputs& in, double v) { in.Fn = v; }, 1e-300, 1e300, "Force Fn"},
        {"Fn of a line", L, SlipOption::NoSlip, [](RunInputs& in, double v) { in.Fn = v; }, 1e-300, 1e300, "Force Fn"},
        {"length", L, SlipOption::None, [](RunInputs& in, double v) { in.length = v; }, 1e-300, 1e300, "Length"},
        {"friction", P, SlipOption::Sliding, [](RunInputs& in, double v) { in.friction = v; }, 0, 1e300,
         "Coefficient of friction"},
        {"friction, partial slip", L, SlipOption::PartialSlip, [](RunInputs& in, double v) { in.friction = v; }, 0,
         1e300, "Coefficient of friction"},
        {"tangential force", P, SlipOption::NoSlip, [](RunInputs& in, double v) { in.tangentialForce = v; }, 0, 1e300,
         "Tangential force"},
        {"Ra1", P, SlipOption::None, [](RunInputs& in, double v) { in.Ra1 = v; }, 0, 1e300, "Roughness Ra 1"},
        {"Ra2 of a line", L, SlipOption::None, [](RunInputs& in, double v) { in.Ra2 = v; }, 0, 1e300, "Roughness Ra 2"},
    };
    const std::string tooSmall = englishLine(710), tooLarge = englishLine(711);
    auto named = [](std::string line, const char* caption) { return line.replace(line.find("%1"), 2, caption); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunInputs base = runInputsFromWindow(firstStart(), SessionOptions{}, {}, {});
        base.contact = c.contact;
        base.length = 15 * mm;
        base.slip = c.slip;
        base.friction = 0.3;
        base.tangentialForce = 1;
        if (c.contact == L)
            base.R2x = 20 * mm;
        for (const auto& [value, message] :
             {std::pair{c.small, named(tooSmall, c.caption)}, std::pair{c.large, named(tooLarge, c.caption)}}) {
            if (value == 0)
                continue;
            SCOPED_TRACE(value);
            RunInputs in = base;
            c.set(in, value);
            const RunResults r = runCalculation(in);
            EXPECT_EQ(r.outcome, CalculationOutcome::Failed);
            EXPECT_EQ(r.message, message);
            EXPECT_TRUE(r.errors.empty());
        }
        for (double value : {1e-29, 1e29}) {
            SCOPED_TRACE(value);
            RunInputs in = base;
            c.set(in, value);
            const RunResults r = runCalculation(in);
            EXPECT_TRUE(r.errors.empty()) << r.errors.front().description;
            EXPECT_NE(r.message, englishLine(39));
        }
    }
    // The caller's language, as for the other messages.
    RunServices services;
    services.languageLine = [](int n) { return n == 711 ? std::string("%1: te groot") : "line " + std::to_string(n); };
    RunInputs in = runInputsFromWindow(firstStart(), SessionOptions{}, {}, {});
    in.Fn = 1e300;
    EXPECT_EQ(runCalculation(in, services).message, "line 102: te groot");
}

TEST(CalculationRun, MessagesComeInTheCallersLanguageAndTrappedErrorsReachItsLog) {
    RunServices services;
    services.languageLine = [](int n) { return "line " + std::to_string(n); };
    MemoryErrorLog log;
    services.errorLog = &log;
    RunInputs in = runInputsFromWindow(firstStart(), SessionOptions{}, {}, {});
    in.R1x = -in.R1x;
    in.R2x = -in.R2x;
    EXPECT_EQ(runCalculation(in, services).message, "line 152");
    in.R1x = -in.R1x;
    in.R2x = -in.R2x;
    in.nu1 = 0;
    EXPECT_EQ(runCalculation(in, services).message, "line 148 1");
    EXPECT_TRUE(log.entries.empty());
}

} // namespace

// Free rolling of elliptical contacts: the largest orthogonal shear stress and its depth along b
// and along a (the engine's closed form and search, tested against the integrated field in the
// engine's tests) as an engineer reads them. A 10 mm steel ball under 1 kN against cylinders and
// in grooves, and the ball of a 6205 bearing (7.938 mm) on its inner race (31.5 mm, groove 0.52
// of the ball) under 800 N: 599 MPa at 64.7 um, where the fitted search gave 365 MPa at 11.9 um.
// Boussinesq's tau_zx holds no Poisson's ratio: over p0 the values are the same for every nu (p0 is
// not).
TEST(CalculationRun, FreeRollingGivesTheLargestOrthogonalShearStress) {
    struct Case {
        const char* name;
        double R2x, R2y, R1, Fn;
        double tauB, depthB;      // along b: / p0 and / b (0: not checked)
        double stressB, depthBum; // along b in MPa and um (0: not checked)
    } cases[] = {
        {"ball on a 20 mm cylinder", 20 * mm, kFlatRadius, 5 * mm, 1000, 0.2204, 0.372, 0, 0},
        {"ball on a 5.2 mm cylinder", 5.2 * mm, kFlatRadius, 5 * mm, 1000, 0.2310, 0.410, 0, 0},
        {"ball in a -6.5 mm groove", kFlatRadius, -6.5 * mm, 5 * mm, 1000, 0.2420, 0.457, 0, 0},
        {"ball in a -5.2 mm groove", kFlatRadius, -5.2 * mm, 5 * mm, 1000, 0.2491, 0.494, 0, 0},
        {"6205 inner race", 15.75 * mm, -0.52 * 7.938 * mm, 7.938 / 2 * mm, 800, 0, 0, 599, 64.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (double nu : {0.3, 0.2, 0.45}) {
            SCOPED_TRACE(nu);
            RunInputs in;
            in.R1x = in.R1y = c.R1;
            in.R2x = c.R2x;
            in.R2y = c.R2y;
            in.E1 = in.E2 = 210e9;
            in.nu1 = in.nu2 = nu;
            in.Fn = c.Fn;
            in.motion = Motion::Rolling;
            in.rolling = RollingKind::Free;
            const RunResults r = runCalculation(in);
            ASSERT_TRUE(r.succeeded()) << r.message;
            ASSERT_TRUE(r.freeRolling.computed);
            const FreeRollingShear& b = r.freeRolling.alongB;
            const FreeRollingShear& a = r.freeRolling.alongA;
            if (c.tauB > 0) {
                EXPECT_NEAR(b.relative, c.tauB, 5e-5);
                EXPECT_NEAR(b.depth / r.b, c.depthB, 5e-4);
            }
            if (c.stressB > 0 && nu == 0.3) {
                EXPECT_NEAR(b.stress / 1e6, c.stressB, 0.5);
                EXPECT_NEAR(b.depth / 1e-6, c.depthBum, 0.05);
            }
            // b/a as the results give it, which may differ from the engine's in the last bits.
            const OrthogonalShearMaximum alongB = orthogonalShearAlongB(r.bOverA);
            const OrthogonalShearMaximum alongA = orthogonalShearSearch(r.bOverA);
            EXPECT_NEAR(b.relative / alongB.tau, 1, 1e-12);
            EXPECT_NEAR(b.depth / (alongB.depth * r.b), 1, 1e-7);
            EXPECT_NEAR(a.relative / alongA.tau, 1, 1e-12);
            EXPECT_NEAR(a.depth / (alongA.depth * r.a), 1, 1e-7);
            EXPECT_DOUBLE_EQ(b.stress, b.relative * r.p0);
            EXPECT_DOUBLE_EQ(a.stress, a.relative * r.p0);
        }
    }
}

// The contact-size verdict fires where the contact is big against the radii: a semi-axis above a
// third of a radius in its direction. A ball in its standard groove (radius 0.52 d, here the
// inner race of a 6205 bearing) at the loads it carries in service stays below that; only
// beyond its static capacity (p0 above 4 GPa) is the contact big.
TEST(CalculationRun, ABallInItsStandardGrooveIsNoBigContactAtServiceLoads) {
    auto sizeWarning = [](const RunResults& r) {
        for (const RunWarning& w : r.warnings)
            if (w.kind == WarningKind::ContactSize)
                return w.band;
        return -1;
    };
    const double ball = 7.938 * mm;
    const struct {
        double Fn;
        int band;        // -1: no contact-size warning
        bool raceListed; // the groove radius R2y is named as too small
    } cases[] = {{200, -1, false}, {500, -1, false}, {800, -1, false}, {2000, 1, true}, {5000, 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Fn);
        CalculationInputs in = firstStart();
        in.dblR11 = in.dblR12 = ball / 2;
        in.dblR21 = 15.53 * mm;
        in.dblR22 = -0.52 * ball;
        in.dblE1 = in.dblE2 = 210e9;
        in.dblNu1 = in.dblNu2 = 0.3;
        in.dblFn = c.Fn;
        const RunResults r = runCalculation(runInputsFromWindow(in, SessionOptions{}, {}, {}));
        ASSERT_TRUE(r.succeeded()) << r.message;
        EXPECT_EQ(sizeWarning(r), c.band);
        EXPECT_EQ(r.verdicts.radiusTooSmall.R2y, c.raceListed);
        EXPECT_EQ(r.verdicts.pointRadiiOK, !c.raceListed);
    }
}

// A modulus beyond any material (a value in Pa typed into the GPa box) is said, for either body,
// once, whatever the kind of contact.
TEST(CalculationRun, AModulusBeyondAnyMaterialIsSaid) {
    const struct {
        const char* name;
        double E1, E2;
        bool line;
        BodyFlags listed;
    } cases[] = {
        {"steel", 210e9, 210e9, false, {false, false}},
        {"diamond and the limit itself", 1200e9, 1500e9, false, {false, false}},
        {"2.1e11 GPa in body 1", 2.1e20, 210e9, false, {true, false}},
        {"just above the limit in body 2", 210e9, 1.5001e12, false, {false, true}},
        {"both, line contact", 2.1e20, 2.1e20, true, {true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalculationInputs in = firstStart();
        in.dblE1 = c.E1;
        in.dblE2 = c.E2;
        const SessionOptions o = c.line ? SessionOptions{true, true, false, true} : SessionOptions{};
        const RunResults r = runCalculation(runInputsFromWindow(in, o, {}, {}));
        ASSERT_TRUE(r.succeeded()) << r.message;
        EXPECT_EQ(r.verdicts.emodBeyondMaterial, c.listed);
        const auto said = std::count_if(r.warnings.begin(), r.warnings.end(), [](const RunWarning& w) {
            return w.kind == WarningKind::ModulusBeyondMaterial;
        });
        EXPECT_EQ(said, anyFlag(c.listed) ? 1 : 0);
    }
    EXPECT_EQ(warningLanguageLine({WarningKind::ModulusBeyondMaterial, -1}, true), 670);
    EXPECT_EQ(warningLanguageLine({WarningKind::ModulusBeyondMaterial, -1}, false), 671);
}
