// Parts shared by both engines: elastic-constant check, load-cycle factors, minimum
// hardness text, free-rolling coefficients, and the free-rolling search of point contacts.
#include "engine/calculation.h"
#include "engine/common.h"
#include "engine/enginehost.h"
#include "engine/freerolelliptic.h"
#include "engine/pointcontactstate.h"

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
        {"ellipse along b sets no tau", FreeRollingFit::EllipseAlongB, 0.5, nan, 0.24753125, 0.85445},
        {"ellipse along a", FreeRollingFit::EllipseAlongA, 0.5, 0.23704375, 0.435125, 0.8553625},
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

TEST(FreeRolling, EllipticFitsMeetTheCircleAtBetaOne) {
    double tau = 0, zB = 0, zA = 0, x = 0;
    calcFreeRolling(FreeRollingFit::EllipseAlongB, tau, zB, x, 1.0);
    calcFreeRolling(FreeRollingFit::EllipseAlongA, tau, zA, x, 1.0);
    EXPECT_NEAR(tau, 0.213891, 1e-4);
    EXPECT_NEAR(zB, 0.35086, 1e-3);
    EXPECT_NEAR(zA, 0.35086, 1e-3);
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

TEST(FreeRolElliptic, NearlyCircularSearchesFindTheCircleMaximum) {
    // The grid searches evaluate the closed-form stress; just off a circle both must give the
    // circular maximum 0.2139 p0 at 0.3509 of the radius.
    PointContactState s = ellipse(0.999);
    CalculationResults r;
    EngineHost host;
    EXPECT_TRUE(calcFreeRolElliptic(s, r, host));
    EXPECT_NEAR(r.dStressTzx, 0.213891, 5e-4);
    EXPECT_NEAR(r.dTzxZ / s.dblRadiusB, 0.35086, 2e-3);
    EXPECT_NEAR(r.dStressTzy, 0.213891, 5e-4);
    EXPECT_NEAR(r.dTzyZ / s.dblRadiusA, 0.35086, 2e-3);
}

TEST(FreeRolElliptic, SearchesA51By51GridAroundTheFittedPoint) {
    PointContactState s = ellipse(0.5);
    CalculationResults r;
    EngineHost host;
    EXPECT_TRUE(calcFreeRolElliptic(s, r, host));
    const StressGrid& g = s.FreeRolGridB;
    ASSERT_EQ(g.rows, 3);
    ASSERT_EQ(g.cols, 51 * 51);
    const double b = s.dblRadiusB;
    // x = (XRel -/+ 0.01) b with XRel(0.5) = 0.85445; z runs fastest.
    EXPECT_NEAR(g.at(0, 0), 0.84445 * b, 1e-12);
    EXPECT_NEAR(g.at(0, g.cols - 1), 0.86445 * b, 1e-12);
    EXPECT_NEAR(g.at(1, 50) - g.at(1, 0), 0.02 * b, 1e-12);
    EXPECT_EQ(g.at(0, 50), g.at(0, 0));
    // The reported maximum is the largest magnitude of the grid, sign reversed.
    double largest = 0;
    for (int t = 0; t < g.cols; ++t)
        largest = std::max(largest, std::fabs(g.at(2, t)));
    EXPECT_DOUBLE_EQ(std::fabs(r.dStressTzx), largest);
    EXPECT_GT(r.dStressTzx, 0);
    EXPECT_GT(r.dTzxZ, 0);
    EXPECT_EQ(s.FreeRolGridA.cols, 51 * 51);
    EXPECT_GT(r.dStressTzy, 0);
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
