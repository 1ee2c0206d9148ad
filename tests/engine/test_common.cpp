// Parts shared by both engines: elastic-constant check, load-cycle factors, minimum
// hardness text, free-rolling coefficients, and the free-rolling search of point contacts.
#include "engine/calculation.h"
#include "engine/common.h"
#include "engine/enginehost.h"
#include "engine/freerolelliptic.h"
#include "engine/engineerror.h"
#include "engine/pointcontactstate.h"
#include "tests/reference_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace calvoro;

TEST(CheckEmodNu, AcceptsValidConstantsAndNamesTheFirstBadOne) {
    struct Case {
        const char* name;
        double e1, e2, nu1, nu2;
        bool ok;
        const char* message;
    } cases[] = {
        {"steel on steel", 210e9, 210e9, 0.3, 0.3, true, ""},
        {"nu = 0.5 is accepted", 210e9, 3e6, 0.5, 0.5, true, ""},
        {"E1 zero", 0, 210e9, 0.3, 0.3, false, "Invalid Young's modulus 1"},
        {"E2 negative", 210e9, -1, 0.3, 0.3, false, "Invalid Young's modulus 2"},
        {"E1 checked before nu", 0, 210e9, 0.9, 0.3, false, "Invalid Young's modulus 1"},
        {"nu1 zero", 210e9, 210e9, 0, 0.3, false, "Invalid Poisson's ratio 1"},
        {"nu1 above 0.5", 210e9, 210e9, 0.51, 0.3, false, "Invalid Poisson's ratio 1"},
        {"nu2 negative", 210e9, 210e9, 0.3, -0.1, false, "Invalid Poisson's ratio 2"},
        {"nu1 NaN", 210e9, 210e9, std::nan(""), 0.3, false, "Invalid Poisson's ratio 1"},
    };
    EngineHost host;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string message = "left over from an earlier check";
        EXPECT_EQ(checkEmodNu(c.e1, c.e2, c.nu1, c.nu2, message, host), c.ok);
        EXPECT_EQ(message, c.message);
    }
}

TEST(CheckEmodNu, TakesItsTextsFromTheLanguageTable) {
    EngineHost host;
    host.languageLine = [](int line) { return line == 148 ? std::string("Ongeldige Poisson-factor") : std::string(); };
    std::string message;
    EXPECT_FALSE(checkEmodNu(210e9, 210e9, 0.3, 0.7, message, host));
    EXPECT_EQ(message, "Ongeldige Poisson-factor 2");
}

TEST(LoadCycleFactor, LooksUpRegimeAndCycles) {
    struct Case {
        const char* name;
        int regime, key;
        double before, expected;
        bool ok;
    } cases[] = {
        {"boundary 1E5", 1, 5, 0, 0.72, true},
        {"boundary 1E8", 1, 8, 0, 0.25, true},
        {"mixed first entry 1E6", 2, 5, 0, 0.59, true},
        {"mixed 1E9", 2, 8, 0, 0.32, true},
        {"full film 1E7", 3, 6, 0, 0.51, true},
        {"full film 1E10", 3, 9, 0, 0.34, true},
        {"boundary has no fifth entry", 1, 9, 0.45, 0.45, true},
        {"mixed has no fifth entry", 2, 9, 0, 0, false},
        {"prompt row of the regime list", 0, 5, 0.5, 0.5, true},
        {"cycle key below the list", 3, 4, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double factor = c.before;
        EXPECT_EQ(LoadCycleFactor(c.regime, c.key, factor), c.ok);
        EXPECT_EQ(factor, c.expected);
    }
}

TEST(MinHardness, BuildsTheSixValueText) {
    // HB = S / (2 T) / 0.5 / C / 1e7, HV = HB / 0.95; with T = 0.5 and C = 1, HB = 2e-7 S.
    struct Case {
        const char* name;
        double s1, s2, t, c1, c2;
        const char* expected;
    } cases[] = {
        // HB 774 is above the Brinell range and shows as 0; HRC from HV 815 is 65.
        {"hard steel", 1.2e9, 1.2e9, 0.31, 0.5, 0.5, " 0, 815, 65, 0, 815, 65"},
        {"bodies kept apart", 2.375e9, 1.0e9, 0.5, 1, 1, " 475, 500, 50, 200, 211, 0"},
        {"HV below 230 has no HRC", 1.0e9, 1.0e9, 0.5, 1, 1, " 200, 211, 0, 200, 211, 0"},
        {"HV above 940 has no HRC", 5.0e9, 5.0e9, 0.5, 1, 1, " 0, 1053, 0, 0, 1053, 0"},
        {"halves round to even", 1.0025e9, 1.0075e9, 0.5, 1, 1, " 200, 211, 0, 202, 212, 0"},
        {"load-cycle factor per body", 1.0e9, 1.0e9, 0.5, 1, 0.5, " 200, 211, 0, 400, 421, 44"},
        {"no correction: nothing to show", 1.2e9, 1.2e9, 0, 0.5, 0.5, ""},
        {"no load-cycle factor 1", 1.2e9, 1.2e9, 0.3, 0, 0.5, ""},
        {"no load-cycle factor 2", 1.2e9, 1.2e9, 0.3, 0.5, 0, ""},
        {"no stress in body 2", 1.2e9, 0, 0.3, 0.5, 0.5, ""},
        {"beyond the 16-bit range", 1e13, 1e9, 0.5, 1, 1, "Unrealistic"},
        // A normal but tiny load-cycle factor once overflowed the Brinell number and failed the run.
        {"beyond every number, body 1", 1e9, 1e9, 0.3, 1e-300, 1, "Unrealistic"},
        {"beyond every number, body 2", 1e9, 1e9, 0.3, 1, 1e-300, "Unrealistic"},
    };
    EngineHost host;
    MemoryErrorLog log;
    host.errorLog = &log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HardnessFigures h;
        h.state = HardnessFigures::State::Values;
        h.figures = {1, 2, 3, 4, 5, 6};
        EXPECT_TRUE(calcMinHardness(c.s1, c.s2, c.t, c.c1, c.c2, h, host));
        EXPECT_EQ(h.text(), c.expected);
    }
    EXPECT_TRUE(log.entries.empty());
}

TEST(MinHardness, LogsANonFiniteStressAndKeepsTheText) {
    EngineHost host;
    MemoryErrorLog log;
    host.errorLog = &log;
    HardnessFigures h;
    h.state = HardnessFigures::State::Values;
    h.figures = {1, 2, 3, 4, 5, 6};
    EXPECT_FALSE(calcMinHardness(std::nan(""), 1e9, 0.3, 1, 1, h, host));
    EXPECT_EQ(h.text(), " 1, 2, 3, 4, 5, 6");
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_NE(log.entries[0].find("calcCommonPartsBas.calcMinHardness"), std::string::npos);
    EXPECT_NE(log.entries[0].find("dblTcorr= "), std::string::npos);
}

TEST(FreeRolling, CoefficientsPerContactType) {
    const double nan = std::nan("");
    struct Case {
        const char* name;
        FreeRollingFit fit;
        double beta;
        double tau, zRel, xRel; // NaN: must stay untouched
    } cases[] = {
        {"line", FreeRollingFit::Line, 0, 0.25, 0.5, nan},
        {"circle", FreeRollingFit::Circular, 1, 0.213891, 0.35086, nan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double tau = nan, zRel = nan, xRel = nan;
        calcFreeRolling(c.fit, tau, zRel, xRel, c.beta);
        auto expectValue = [](double actual, double expected) {
            if (std::isnan(expected))
                EXPECT_TRUE(std::isnan(actual)) << actual;
            else
                EXPECT_NEAR(actual, expected, 1e-6);
        };
        expectValue(tau, c.tau);
        expectValue(zRel, c.zRel);
        expectValue(xRel, c.xRel);
    }
}

namespace {

PointContactState ellipse(double beta, double a = 1e-3) {
    PointContactState s;
    s.dBeta = beta;
    s.dblRadiusA = a;
    s.dblRadiusB = beta * a;
    return s;
}

} // namespace

TEST(FreeRolElliptic, CircleUsesTheCoefficientsAndLeavesTheYValues) {
    PointContactState s = ellipse(1.0, 2e-3);
    CalculationResults r;
    r.dStressTzy = 7;
    r.dTzyZ = 8;
    EngineHost host;
    EXPECT_TRUE(calcFreeRolElliptic(s, r, host));
    EXPECT_DOUBLE_EQ(r.dStressTzx, 0.213891);
    EXPECT_DOUBLE_EQ(r.dTzxZ, 0.35086 * 2e-3);
    EXPECT_EQ(r.dStressTzy, 7);
    EXPECT_EQ(r.dTzyZ, 8);
}

namespace {

// Lundberg and Palmgren's closed form for rolling along b, solved here by bisection in long double:
// b/a = sqrt((t^2 - 1)(2t - 1)) for t, then tau / p0 and z / b. A t above the circle's (about
// 1.28) gives the ellipse rolling along a, with a/b in place of b/a.
struct ClosedForm {
    double tau, depth;
};
ClosedForm lundbergPalmgren(long double ratio) {
    long double lo = 1, hi = 2;
    while ((hi * hi - 1) * (2 * hi - 1) < ratio * ratio)
        hi *= 2;
    for (int i = 0; i < 200; ++i) {
        const long double t = (lo + hi) / 2;
        ((t * t - 1) * (2 * t - 1) < ratio * ratio ? lo : hi) = t;
    }
    const long double t = (lo + hi) / 2;
    return {static_cast<double>(std::sqrt(2 * t - 1) / (2 * t * (t + 1))),
            static_cast<double>(1 / ((t + 1) * std::sqrt(2 * t - 1)))};
}

} // namespace

// Rolling along b: the closed form over the whole range of b/a, its ends (the circle's 0.213891 p0
// at 0.35086 b and the line's 0.25 p0 at 0.5 b), and the values of a ball against a cylinder and
// in a groove, which the fitted search gave up to 40 % low and far too shallow.
TEST(FreeRolElliptic, AlongBIsLundbergAndPalmgrensClosedForm) {
    struct Case {
        const char* name;
        double ratio;
        double tau, depth, tolerance; // NaN: from the closed form above, to 1e-13
    } cases[] = {
        {"circle, as rounded for the circular contact", 1.0, 0.213891, 0.35086, 5e-6},
        {"b/a 0.86", 0.86, NAN, NAN, 0},
        {"b/a 0.64", 0.64, NAN, NAN, 0},
        {"b/a 0.38", 0.38, NAN, NAN, 0},
        {"b/a 0.1", 0.1, NAN, NAN, 0},
        {"b/a 0.02", 0.02, NAN, NAN, 0},
        {"ball on a 20 mm cylinder", 0.862, 0.2204, 0.372, 1e-3},
        {"ball on a 5.2 mm cylinder", 0.639, 0.2310, 0.410, 1e-3},
        {"ball in a -6.5 mm groove", 0.380, 0.2420, 0.457, 1e-3},
        {"ball in a -5.2 mm groove", 0.123, 0.2491, 0.494, 1e-3},
        {"slender", 1e-3, 0.25, 0.5, 1e-6},
        {"line contact in the limit", 1e-6, 0.25, 0.5, 1e-12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OrthogonalShearMaximum m = orthogonalShearAlongB(c.ratio);
        EXPECT_FALSE(m.capped);
        if (std::isnan(c.tau)) {
            const ClosedForm ref = lundbergPalmgren(c.ratio);
            EXPECT_NEAR(m.tau, ref.tau, 1e-13);
            EXPECT_NEAR(m.depth, ref.depth, 1e-13);
        } else {
            EXPECT_NEAR(m.tau, c.tau, c.tolerance);
            EXPECT_NEAR(m.depth, c.depth, c.tolerance);
        }
    }
    // Every ratio from 1e-6 to 1 ends, with t - 1 to full precision for slender contacts.
    for (double r = 1e-6; r <= 1; r *= 1.02) {
        const OrthogonalShearMaximum m = orthogonalShearAlongB(r);
        ASSERT_FALSE(m.capped) << r;
        const ClosedForm ref = lundbergPalmgren(r);
        ASSERT_NEAR(m.tau, ref.tau, 1e-13) << r;
        ASSERT_NEAR(m.depth, ref.depth, 1e-13) << r;
    }
    for (double bad : {0.0, -0.5, 1.0001, std::nan("")})
        EXPECT_THROW(orthogonalShearAlongB(bad), EngineError) << bad;
}

// The search along a is checked against the field integrated numerically (tools/freerollingshear):
// along a, and, searching the other way, along b too. The value holds to 1e-10 p0, the place to
// the table's digits.
TEST(FreeRolElliptic, SearchMatchesTheIntegratedField) {
    const test::ReferenceTable table = test::freeRollingShearReference();
    ASSERT_TRUE(table.ok()) << table.error();
    ASSERT_EQ(table.size(), 24u);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const test::ReferenceTable::Row r = table[i];
        const bool alongA = r["along_a"] == 1;
        SCOPED_TRACE(testing::Message() << (alongA ? "along a" : "along b") << ", b/a " << r["b_over_a"]);
        const OrthogonalShearMaximum m = orthogonalShearSearch(alongA ? r["b_over_a"] : 1 / r["b_over_a"]);
        EXPECT_FALSE(m.capped);
        EXPECT_NEAR(m.tau, r["tau_over_p0"], 1e-10);
        EXPECT_NEAR(m.depth, r["z_over_semiaxis"], 2e-6);
        EXPECT_NEAR(m.x, r["x_over_semiaxis"], 2e-6);
        if (!alongA) {
            const OrthogonalShearMaximum c = orthogonalShearAlongB(r["b_over_a"]);
            EXPECT_NEAR(c.tau, r["tau_over_p0"], 1e-10);
            EXPECT_NEAR(c.depth, r["z_over_semiaxis"], 2e-6);
            EXPECT_NEAR(c.x, r["x_over_semiaxis"], 2e-6);
        }
    }
}

// The search and the closed form are two ways to the same maximum: they agree along b over every
// axis ratio, and along a the search meets the closed form's t beyond the circle.
TEST(FreeRolElliptic, SearchAgreesWithTheClosedFormOverEveryAxisRatio) {
    for (double r = 1e-6; r <= 1; r *= 1.1) {
        SCOPED_TRACE(r);
        const OrthogonalShearMaximum closed = orthogonalShearAlongB(r), searched = orthogonalShearSearch(1 / r);
        EXPECT_NEAR(searched.tau, closed.tau, 1e-13);
        EXPECT_NEAR(searched.depth, closed.depth, 1e-7);
        EXPECT_NEAR(searched.x, closed.x, 1e-7);
        const OrthogonalShearMaximum alongA = orthogonalShearSearch(r);
        const ClosedForm ref = lundbergPalmgren(1 / static_cast<long double>(r));
        EXPECT_NEAR(alongA.tau / ref.tau, 1, 1e-12);
        // The slenderer the contact, the flatter the maximum along a, and the less sharply placed.
        EXPECT_NEAR(alongA.depth / ref.depth, 1, r < 1e-4 ? 1e-5 : 1e-6);
    }
    EXPECT_THROW(orthogonalShearSearch(0), EngineError);
    EXPECT_THROW(orthogonalShearSearch(INFINITY), EngineError);
}

TEST(FreeRolElliptic, WritesBothAxesOfAnEllipse) {
    PointContactState s = ellipse(0.38, 2e-3);
    CalculationResults r;
    EngineHost host;
    MemoryErrorLog log;
    host.errorLog = &log;
    EXPECT_TRUE(calcFreeRolElliptic(s, r, host));
    EXPECT_TRUE(log.entries.empty());
    const OrthogonalShearMaximum b = orthogonalShearAlongB(0.38), a = orthogonalShearSearch(0.38);
    EXPECT_EQ(r.dStressTzx, b.tau);
    EXPECT_DOUBLE_EQ(r.dTzxZ, b.depth * s.dblRadiusB);
    EXPECT_EQ(r.dStressTzy, a.tau);
    EXPECT_DOUBLE_EQ(r.dTzyZ, a.depth * s.dblRadiusA);
    // Just off a circle both give the circle's maximum.
    PointContactState near = ellipse(0.999999);
    EXPECT_TRUE(calcFreeRolElliptic(near, r, host));
    EXPECT_NEAR(r.dStressTzx, 0.213891, 1e-6);
    EXPECT_NEAR(r.dTzxZ / near.dblRadiusB, 0.35086, 1e-5);
    EXPECT_NEAR(r.dStressTzy, 0.213891, 1e-6);
    EXPECT_NEAR(r.dTzyZ / near.dblRadiusA, 0.35086, 1e-5);
}

TEST(FreeRolElliptic, DegenerateEllipseIsLoggedAndChangesNothing) {
    PointContactState s = ellipse(0.0);
    CalculationResults r;
    r.dStressTzx = 1;
    r.dTzxZ = 2;
    EngineHost host;
    MemoryErrorLog log;
    host.errorLog = &log;
    EXPECT_TRUE(calcFreeRolElliptic(s, r, host));
    EXPECT_EQ(r.dStressTzx, 1);
    EXPECT_EQ(r.dTzxZ, 2);
    EXPECT_EQ(log.entries.size(), 1u);
}
