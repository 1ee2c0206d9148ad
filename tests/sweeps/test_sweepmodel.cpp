// The sweep model: the values of a range, the tables of inputs and results, and sweeps run on
// worker threads against closed forms, against one run per point, across an invalid region and
// when cancelled.
#include "engine/constants.h"
#include "run/sweeps/sweepdata.h"
#include "run/sweeps/sweepjob.h"
#include "run/sweeps/sweeplines.h"
#include "run/sweeps/sweepsettings.h"
#include "run/sweeps/sweeptables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

using namespace calvoro;

namespace {

constexpr double mm = 1e-3;

// A steel ball of radius R on a flat steel plate.
RunInputs ballOnFlat(double R = 10 * mm) {
    RunInputs in;
    in.R1x = in.R1y = R;
    in.R2x = in.R2y = kFlatRadius;
    in.E1 = in.E2 = 210e9;
    in.nu1 = in.nu2 = 0.3;
    in.Fn = 100;
    return in;
}

// The same ball lubricated: both surfaces move, typed lubricant values, rough surfaces.
RunInputs lubricated() {
    RunInputs in = ballOnFlat();
    FilmInputs f;
    f.speed1 = f.speed2 = 5;
    f.eta0 = 0.05;
    f.alpha = 2e-8;
    f.Ra1 = f.Ra2 = 0.1e-6;
    in.film = f;
    return in;
}

SweepSettings settingsOf(const char* input, double from, double to, int count, bool log = false) {
    SweepSettings s;
    s.input = input;
    s.from = from;
    s.to = to;
    s.count = count;
    s.logarithmic = log;
    return s;
}

SweepData runSweep(const SweepSettings& s, const RunInputs& base, unsigned threads = 0) {
    SweepData d = SweepData::start(s, base);
    const std::vector<RunResults> r =
        runSweepPoints(sweepPointInputs(*findSweepInput(s.input), base, d.x), RunServices{}, threads);
    for (std::size_t i = 0; i < r.size(); ++i)
        d.setResult(i, r[i]);
    return d;
}

TEST(SweepRange, ValuesRunFromEndToEndExactly) {
    struct Case {
        const char* name;
        double from, to;
        int count;
        bool log;
    };
    const Case cases[] = {
        {"linear, upwards", 1, 10, 4, false},
        {"linear, downwards through 0", 5, -5, 11, false},
        {"logarithmic, decades", 1, 1e4, 5, true},
        {"logarithmic, negative values", -0.01, -1, 3, true},
        {"two points", 3, 4, 2, false},
        {"ends at the limits of numbers", -1.7e308, 1.7e308, 3, false},
        {"logarithmic over the range of numbers", 1e-300, 1e300, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> x = sweepValues(settingsOf("dblFn", c.from, c.to, c.count, c.log));
        ASSERT_EQ(x.size(), std::size_t(c.count));
        EXPECT_EQ(x.front(), c.from);
        EXPECT_EQ(x.back(), c.to);
        for (std::size_t i = 1; i + 1 < x.size(); ++i) {
            ASSERT_TRUE(std::isfinite(x[i]));
            if (c.log) // equal ratios
                EXPECT_NEAR(std::log(x[i] / x[i - 1]), std::log(x[i + 1] / x[i]), 1e-12);
            else // equal steps
                EXPECT_NEAR((x[i] - x[i - 1]) / (c.to - c.from), (x[i + 1] - x[i]) / (c.to - c.from), 1e-12);
        }
    }
}

TEST(SweepRange, ProblemsGiveNoPointsAndTheirMessage) {
    struct Case {
        const char* name;
        SweepSettings s;
        SweepRangeProblem problem;
        int line;
    };
    const double nan = std::nan("");
    const Case cases[] = {
        {"one point", settingsOf("dblFn", 1, 2, 1), SweepRangeProblem::Count, kSweepCountRangeLine},
        {"too many points", settingsOf("dblFn", 1, 2, kSweepMaxPoints + 1), SweepRangeProblem::Count,
         kSweepCountRangeLine},
        {"equal ends", settingsOf("dblFn", 2, 2, 10), SweepRangeProblem::EqualEnds, kSweepEqualEndsLine},
        {"not a number", settingsOf("dblFn", nan, 2, 10), SweepRangeProblem::NotNumber, kSweepNotNumberLine},
        {"infinite", settingsOf("dblFn", 1, INFINITY, 10), SweepRangeProblem::NotNumber, kSweepNotNumberLine},
        {"logarithmic from 0", settingsOf("dblFn", 0, 2, 10, true), SweepRangeProblem::LogSign, kSweepLogSignLine},
        {"logarithmic across 0", settingsOf("dblFn", -1, 2, 10, true), SweepRangeProblem::LogSign, kSweepLogSignLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sweepRangeProblem(c.s), c.problem);
        EXPECT_EQ(sweepRangeProblemLine(c.problem), c.line);
        EXPECT_TRUE(sweepValues(c.s).empty());
        EXPECT_EQ(SweepData::start(c.s, ballOnFlat()).size(), 0u);
    }
}

TEST(SweepTables, KeysAreUniqueAndEveryInputSetsWhatItReads) {
    std::set<std::string> keys;
    for (const SweepInput& i : sweepInputs()) {
        SCOPED_TRACE(i.key);
        EXPECT_TRUE(keys.insert(i.key).second);
        EXPECT_EQ(findSweepInput(i.key), &i);
        RunInputs in = lubricated();
        i.setValue(in, 0.123);
        EXPECT_EQ(i.value(in), 0.123);
        EXPECT_LT(i.fallbackFrom, i.fallbackTo);
        for (const RunInputs& base : {ballOnFlat(), lubricated()}) {
            double from = 0, to = 0;
            proposedRange(i, base, from, to);
            EXPECT_LT(from, to);
        }
    }
    keys.clear();
    for (const SweepResult& r : sweepResults()) {
        SCOPED_TRACE(r.key);
        EXPECT_TRUE(keys.insert(r.key).second);
        EXPECT_EQ(findSweepResult(r.key), &r);
    }
    EXPECT_EQ(findSweepInput("noSuchInput"), nullptr);
    EXPECT_EQ(findSweepResult("no_such_result"), nullptr);
}

TEST(SweepTables, InputsOfTheOtherContactOrOptionsAreRefused) {
    RunInputs point = ballOnFlat();
    RunInputs line = ballOnFlat();
    line.contact = ContactKind::Line;
    RunInputs sliding = point;
    sliding.slip = SlipOption::Sliding;
    const RunInputs typedLubricant = lubricated();
    RunInputs graded = lubricated();
    graded.film->grade = LubricantGrade{"Gear oil 220", 220, 19.4, 895, 21e-9};
    struct Case {
        const char* key;
        const RunInputs& base;
        bool usable;
    };
    const Case cases[] = {
        {"dblAngle", point, true},
        {"dblAngle", line, false},
        {"dblR12", line, false},
        {"dblLength", point, false},
        {"dblD1", line, true},
        {"uFric", point, false},
        {"uFric", sliding, true},
        {"dblFtan", sliding, false},
        // The film's inputs while the film panel is open; a grade's temperature, or typed values.
        {"film.speed1", point, false},
        {"film.speed1", typedLubricant, true},
        {"film.Ra2", graded, true},
        {"film.eta0", typedLubricant, true},
        {"film.eta0", graded, false},
        {"film.alpha", graded, false},
        {"film.temperature", typedLubricant, false},
        {"film.temperature", graded, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(sweepInputProblemLine(*findSweepInput(c.key), c.base) == -1, c.usable);
    }
}

// A force sweep of a ball on a flat: the contact radius is the closed form
// a = (3 F R / (4 E*))^(1/3) at every point, and with it a grows as Fn^(1/3).
TEST(SweepRuns, ForceSweepOfABallFollowsTheClosedFormAtEveryPoint) {
    const RunInputs base = ballOnFlat();
    const SweepData d = runSweep(settingsOf("dblFn", 1, 1e4, 41, true), base);
    ASSERT_TRUE(d.complete());
    const double eStar = 1 / ((1 - 0.09) / 210e9 + (1 - 0.09) / 210e9);
    const SweepResult& a = *findSweepResult("a");
    const SweepResult& p0 = *findSweepResult("p0");
    for (std::size_t i = 0; i < d.size(); ++i) {
        SCOPED_TRACE(d.x[i]);
        const SweepValue va = d.valueAt(a, i);
        ASSERT_TRUE(va.ok) << va.message;
        const double expected = std::cbrt(3 * d.x[i] * base.R1x / (4 * eStar));
        EXPECT_NEAR(va.value, expected, 1e-6 * expected);
        EXPECT_NEAR(va.value / std::cbrt(d.x[i]), d.valueAt(a, 0).value / std::cbrt(d.x[0]), 1e-6 * va.value);
        const SweepValue vp = d.valueAt(p0, i);
        ASSERT_TRUE(vp.ok);
        EXPECT_NEAR(vp.value, 3 * d.x[i] / (2 * kTruePi * expected * expected), 1e-5 * vp.value);
    }
}

// The contact area, a result the table of output quantities adds to the sweep, against Hertz's
// closed forms at every point of a force sweep: pi a^2 with a = (3 F R / 4 E*)^(1/3) for a ball on a
// flat plate, 2 b L with b = (4 F R / (pi L E*))^(1/2) for a cylinder on a flat plate.
TEST(SweepRuns, ContactAreaOfAForceSweepFollowsTheClosedForms) {
    const double eStar = 1 / ((1 - 0.09) / 210e9 + (1 - 0.09) / 210e9);
    RunInputs cylinder = ballOnFlat();
    cylinder.contact = ContactKind::Line;
    cylinder.length = 10 * mm;
    const struct {
        const char* name;
        RunInputs base;
        double (*area)(double force, const RunInputs& in, double eStar);
    } cases[] = {
        {"ball", ballOnFlat(),
         [](double f, const RunInputs& in, double e) {
             const double a = std::cbrt(3 * f * in.R1x / (4 * e));
             return kTruePi * a * a;
         }},
        {"cylinder", cylinder,
         [](double f, const RunInputs& in, double e) {
             return 2 * std::sqrt(4 * f * in.R1x / (kTruePi * in.length * e)) * in.length;
         }},
    };
    const SweepResult* area = findSweepResult("contact_area");
    ASSERT_NE(area, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SweepData d = runSweep(settingsOf("dblFn", 1, 1e4, 21, true), c.base);
        ASSERT_TRUE(d.complete());
        for (std::size_t i = 0; i < d.size(); ++i) {
            const SweepValue v = d.valueAt(*area, i);
            ASSERT_TRUE(v.ok) << v.message;
            const double expected = c.area(d.x[i], c.base, eStar);
            EXPECT_NEAR(v.value, expected, 1e-5 * expected) << d.x[i];
        }
    }
}

// A sweep of one surface's speed with the other at rest: the mean entrainment speed is half of
// it, and the Hamrock-Dowson films grow as u^0.67 (central) and u^0.68 (minimum) at every point.
TEST(SweepRuns, SpeedSweepOfALubricatedBallFollowsTheFilmExponents) {
    RunInputs base = lubricated();
    base.film->speed2 = 0;
    const SweepData d = runSweep(settingsOf("film.speed1", 0.1, 40, 17, true), base);
    ASSERT_TRUE(d.complete());
    struct Film {
        const char* key;
        double exponent;
    };
    for (const Film& f : {Film{"film_central", 0.67}, Film{"film_min", 0.68}}) {
        SCOPED_TRACE(f.key);
        const SweepResult& r = *findSweepResult(f.key);
        const SweepValue first = d.valueAt(r, 0);
        ASSERT_TRUE(first.ok) << first.message;
        for (std::size_t i = 1; i < d.size(); ++i) {
            const SweepValue v = d.valueAt(r, i);
            ASSERT_TRUE(v.ok) << v.message;
            const double expected = first.value * std::pow(d.x[i] / d.x[0], f.exponent);
            EXPECT_NEAR(v.value, expected, 1e-12 * expected) << "speed1 = " << d.x[i];
        }
    }
}

// Shown numbers of each unit system and back; a temperature in degrees F is no multiple of one
// in degrees C.
TEST(SweepUnits, ShownNumbersAndTheirSIValues) {
    struct Case {
        SweepUnit unit;
        bool si;
        double siValue, shown;
    };
    const Case cases[] = {
        {SweepUnit::Temperature, true, 40, 40},
        {SweepUnit::Temperature, false, 100, 212},
        {SweepUnit::Temperature, false, -40, -40},
        {SweepUnit::Temperature, false, 0, 32},
        {SweepUnit::Speed, false, 0.508, 100},
        {SweepUnit::Viscosity, false, 0.05, 50},
        {SweepUnit::PressureViscosity, true, 2e-8, 2e-8},
        {SweepUnit::Force, true, 100, 100},
        {SweepUnit::Length, true, 0.01, 10},
        {SweepUnit::Roughness, false, 2.54e-7, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(displayCaption(c.unit, c.si) + " " + std::to_string(c.siValue));
        EXPECT_NEAR(displayValue(c.unit, c.siValue, c.si), c.shown, 1e-12 * std::fabs(c.shown) + 1e-12);
        EXPECT_NEAR(siValueOfDisplayed(c.unit, c.shown, c.si), c.siValue, 1e-12 * std::fabs(c.siValue) + 1e-12);
    }
    // 1/psi is a coefficient: 2e-8 1/Pa is 1.379e-4 1/psi.
    EXPECT_NEAR(displayValue(SweepUnit::PressureViscosity, 2e-8, false), 2e-8 * 6894.757293168362, 1e-16);
}

// The points are independent runs: worker threads and their order change nothing.
TEST(SweepRuns, EveryPointEqualsOneRunOfItsInputs) {
    RunInputs base = ballOnFlat();
    base.R1y = 30 * mm;
    base.angle = 20;
    const SweepSettings s = settingsOf("dblR21", 20 * mm, 200 * mm, 9);
    const SweepData one = runSweep(s, base, 1);
    const SweepData many = runSweep(s, base, 4);
    for (std::size_t i = 0; i < one.size(); ++i) {
        const RunResults alone = runCalculation(one.inputsAt(i));
        for (const SweepResult& r : sweepResults()) {
            SCOPED_TRACE(r.key);
            const SweepValue v1 = one.valueAt(r, i), v4 = many.valueAt(r, i);
            double expected = 0;
            const bool has = alone.succeeded() && appliesTo(r.contacts, ContactKind::Point) &&
                             r.value(one.inputsAt(i), alone, expected);
            EXPECT_EQ(v1.ok, has);
            EXPECT_EQ(v4.ok, has);
            if (has) {
                EXPECT_EQ(v1.value, expected);
                EXPECT_EQ(v4.value, expected);
            }
        }
    }
}

// A range of Poisson's ratios beyond 0.5 and of a concave radius smaller than the ball: the
// points outside the theory are gaps with the run's own message, the others have values.
TEST(SweepRuns, ARangeAcrossAnInvalidRegionLeavesGapsWithTheReason) {
    struct Case {
        const char* name;
        SweepSettings s;
        RunInputs base;
        double validFrom, validTo; // the input's values that have results
    };
    RunInputs inConcave = ballOnFlat();
    inConcave.R2x = inConcave.R2y = -20 * mm;
    const Case cases[] = {
        {"Poisson's ratio up to 0.7", settingsOf("dblNu1", 0.1, 0.7, 13), ballOnFlat(), 0.1, 0.5},
        {"concave radius through the ball's", settingsOf("dblR21", -40 * mm, -5 * mm, 8), inConcave, -40 * mm,
         -10.1 * mm},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SweepData d = runSweep(c.s, c.base);
        const SweepResult& p0 = *findSweepResult("p0");
        int gaps = 0, values = 0;
        for (std::size_t i = 0; i < d.size(); ++i) {
            SCOPED_TRACE(d.x[i]);
            const SweepValue v = d.valueAt(p0, i);
            const bool inside = d.x[i] >= c.validFrom - 1e-12 && d.x[i] <= c.validTo + 1e-12;
            EXPECT_EQ(v.ok, inside);
            if (!v.ok) {
                ++gaps;
                EXPECT_FALSE(v.message.empty());
                EXPECT_EQ(v.message, runCalculation(d.inputsAt(i)).message);
            } else {
                ++values;
            }
        }
        EXPECT_GT(gaps, 0);
        EXPECT_GT(values, 0);
        EXPECT_EQ(d.failedCount(), std::size_t(gaps));
    }
}

TEST(SweepRuns, ResultsOfTheOtherContactOrNotComputedSayWhy) {
    const SweepData d = runSweep(settingsOf("dblFn", 10, 20, 2), ballOnFlat());
    EXPECT_EQ(d.valueAt(*findSweepResult("half_width"), 0).reasonLine, kSweepNotPointLine);
    // No load cycles: no hardness.
    EXPECT_EQ(d.valueAt(*findSweepResult("hardness_hb_1"), 0).reasonLine, kSweepNotCalculatedLine);
    SweepData pending = SweepData::start(settingsOf("dblFn", 10, 20, 2), ballOnFlat());
    EXPECT_EQ(pending.valueAt(*findSweepResult("a"), 1).reasonLine, kSweepPendingLine);
    // The free-rolling shear only while the contact rolls freely, of a line contact as of a
    // point contact (the line engine works it out in every run).
    RunInputs cylinders;
    cylinders.contact = ContactKind::Line;
    cylinders.R1x = cylinders.R2x = 10 * mm;
    cylinders.R1y = cylinders.R2y = kFlatRadius;
    cylinders.E1 = cylinders.E2 = 210e9;
    cylinders.nu1 = cylinders.nu2 = 0.3;
    cylinders.Fn = 1000;
    cylinders.length = 10 * mm;
    for (const RunInputs& base : {ballOnFlat(), cylinders}) {
        SCOPED_TRACE(base.contact == ContactKind::Line ? "line" : "point");
        RunInputs rolling = base;
        rolling.motion = Motion::Rolling;
        const SweepData free = runSweep(settingsOf("dblFn", 10, 20, 2), rolling);
        EXPECT_GT(free.valueAt(*findSweepResult("tzx"), 0).value, 0);
        rolling.rolling = RollingKind::Tractive;
        for (const RunInputs& none : {base, rolling}) {
            const SweepData d2 = runSweep(settingsOf("dblFn", 10, 20, 2), none);
            EXPECT_EQ(d2.valueAt(*findSweepResult("tzx"), 0).reasonLine, kSweepNotCalculatedLine);
        }
    }
}

TEST(SweepJobs, ACancelledJobStopsEarlyAndKeepsOnlyFinishedPoints) {
    RunInputs base = ballOnFlat();
    base.R1y = 500 * mm; // a slender ellipse: every point takes a while
    SweepData d = SweepData::start(settingsOf("dblFn", 1, 1000, 2000), base);
    SweepJob job(sweepPointInputs(*findSweepInput("dblFn"), base, d.x), RunServices{}, 2, true);
    while (job.doneCount() < 4)
        std::this_thread::yield();
    job.cancel();
    job.wait();
    EXPECT_TRUE(job.finished());
    EXPECT_TRUE(job.cancelled());
    EXPECT_LT(job.doneCount(), job.size());
    const auto finished = job.takeFinished();
    EXPECT_EQ(finished.size(), job.doneCount());
    for (const auto& [i, r] : finished) {
        ASSERT_LT(i, d.size());
        EXPECT_TRUE(r.succeeded());
        EXPECT_EQ(r.a, runCalculation(d.inputsAt(i)).a);
    }
    EXPECT_TRUE(job.takeFinished().empty());
}

TEST(SweepJobs, AJobWithoutPointsIsFinishedAtOnce) {
    SweepJob job({}, RunServices{});
    EXPECT_TRUE(job.finished());
    EXPECT_EQ(job.threadCount(), 0u);
    EXPECT_TRUE(job.takeFinished().empty());
}

} // namespace
