// Numerical toolkit: Carlson integrals, step-halving quadratures, false position and the
// small helpers, against closed forms and an independent AGM evaluation of K and E.
#include "engine/constants.h"
#include "engine/enginehost.h"
#include "engine/engineerror.h"
#include "engine/functions.h"
#include "engine/numerical.h"
#include "engine/simpson.h"

#include "engine_test_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace calvoro;

using namespace calvoro::test;

TEST(Carlson, PublishedValuesAndIdentities) {
    struct Case {
        const char* name;
        bool rd3;
        double x, y, z, expected;
    };
    const Case cases[] = {
        {"RF(0,1,1) = pi/2", false, 0, 1, 1, kTruePi / 2},
        {"RF(0,2,1): one deviation starts at 0", false, 0, 2, 1, 1.3110287771461},
        {"RF(2,3,4)", false, 2, 3, 4, 0.58408284167715},
        {"RF(x,x,x) = 1/sqrt(x)", false, 7, 7, 7, 1 / std::sqrt(7.0)},
        {"RD(0,1,1)/3 = pi/4", true, 0, 1, 1, kTruePi / 4},
        {"RD(0,2,1)/3", true, 0, 2, 1, 1.7972103521034 / 3},
        {"RD(2,3,4)/3", true, 2, 3, 4, 0.16510527294261 / 3},
        {"RD(x,x,x)/3 = x^-1.5/3", true, 0.25, 0.25, 0.25, 8.0 / 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double v = -1;
        ASSERT_TRUE(c.rd3 ? CarlsonRD3(c.x, c.y, c.z, v) : CarlsonF(c.x, c.y, c.z, v));
        EXPECT_NEAR(v, c.expected, 1e-9 * c.expected);
    }
    // RF is symmetric in its arguments.
    double a = 0, b = 0;
    ASSERT_TRUE(CarlsonF(0.3, 5, 0.01, a));
    ASSERT_TRUE(CarlsonF(5, 0.01, 0.3, b));
    EXPECT_NEAR(a, b, 1e-12 * a);
}

TEST(Carlson, FailuresGiveFalseAndLogTrappedErrors) {
    MemoryErrorLog log;
    EngineHost host;
    host.errorLog = &log;
    double v = 123;
    EXPECT_FALSE(CarlsonRD3(1, 1, 0, v, &host)) << "z = 0";
    EXPECT_FALSE(CarlsonF(0, 0, 0, v, &host)) << "average 0";
    EXPECT_EQ(v, 123);
    EXPECT_TRUE(log.entries.empty()) << "plain failures are not errors";

    EXPECT_FALSE(CarlsonF(-1, 2, 3, v, &host)) << "negative argument: a trapped domain error";
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_NE(log.entries[0].find("Sub-procedure: NumericalBas.CarlsonF"), std::string::npos);
    EXPECT_NE(log.entries[0].find("iPos="), std::string::npos);
}

// Outside its domain an integral has no value; the duplication would still return a finite
// number. Each rule is checked before anything is computed and named in the log.
TEST(Carlson, ArgumentsOutsideTheDomainAreTrappedWithArgumentRuleAndValue) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        bool rd3;
        double x, y, z;
        const char* message;
    };
    const Case cases[] = {
        {"RF x negative", false, -1, 2, 3, "Argument x must be >= 0, but got -1"},
        {"RF y negative", false, 1, -0.5, 3, "Argument y must be >= 0, but got -0.5"},
        {"RF z not a number", false, 1, 2, nan, "Argument z must be >= 0, but got nan"},
        {"RF two zeros", false, 0, 4, 0, "Only one of x, y and z may be 0, but got x = 0, y = 4, z = 0"},
        {"RD x negative", true, -1e-300, 1, 1, "Argument x must be >= 0, but got -1e-300"},
        {"RD y negative", true, 1, -2, 1, "Argument y must be >= 0, but got -2"},
        {"RD z negative", true, 1, 1, -3, "Argument z must be > 0, but got -3"},
        {"RD x and y zero", true, 0, 0, 1, "Only one of x and y may be 0, but got x = 0, y = 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryErrorLog log;
        EngineHost host;
        host.errorLog = &log;
        double v = 123;
        EXPECT_FALSE(c.rd3 ? CarlsonRD3(c.x, c.y, c.z, v, &host) : CarlsonF(c.x, c.y, c.z, v, &host));
        EXPECT_EQ(v, 123);
        EXPECT_EQ(host.trappedErrorCount, 1);
        ASSERT_EQ(log.entries.size(), 1u);
        const std::string procedure = c.rd3 ? "NumericalBas.CarlsonRD3" : "NumericalBas.CarlsonF";
        EXPECT_NE(log.entries[0].find("Sub-procedure: " + procedure + "\r\n" + c.message + "\r\n"), std::string::npos)
            << log.entries[0];
    }
}

// With one argument 0, RF is the complete integral, taken by the arithmetic-geometric mean: it must
// be what the duplication gives as that argument goes to 0, in whichever place the 0 stands.
TEST(Carlson, CompleteIntegralIsTheLimitOfTheDuplication) {
    for (double q : {1e-12, 1e-6, 0.01, 0.5, 0.99, 1.0, 1.01, 2.0, 1e3, 1e8}) {
        SCOPED_TRACE(q);
        double complete = 0, limit = 0, second = 0, third = 0;
        ASSERT_TRUE(CarlsonF(0, q, 1, complete));
        ASSERT_TRUE(CarlsonF(1e-300, q, 1, limit));
        ASSERT_TRUE(CarlsonF(q, 0, 1, second));
        ASSERT_TRUE(CarlsonF(q, 1, 0, third));
        EXPECT_NEAR(complete, limit, 1e-14 * limit);
        EXPECT_EQ(second, complete);
        EXPECT_EQ(third, complete);
    }
}

// The pair with swapped first and third arguments is the two integrals it stands for, from equal
// arguments to arguments twelve decades apart; outside the domain it fails as RD does.
TEST(Carlson, PairOfSwappedArgumentsIsTheTwoIntegrals) {
    const double values[] = {1e-12, 1e-6, 0.01, 0.3, 1, 2, 7, 1e3, 1e6};
    for (double x : values)
        for (double y : {0.0, 1e-9, 0.5, 3.0, 1e5})
            for (double z : values) {
                SCOPED_TRACE(testing::Message() << "x=" << x << " y=" << y << " z=" << z);
                double first = 0, second = 0, rxyz = 0, rzyx = 0;
                ASSERT_TRUE(carlsonRD3Pair(x, y, z, first, second));
                ASSERT_TRUE(CarlsonRD3(x, y, z, rxyz));
                ASSERT_TRUE(CarlsonRD3(z, y, x, rzyx));
                EXPECT_NEAR(first, rxyz, 1e-14 * rxyz);
                EXPECT_NEAR(second, rzyx, 1e-14 * rzyx);
            }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        double x, y, z;
        bool logged;
    } failures[] = {{"x 0", 0, 1, 1, false},
                    {"z 0", 1, 1, 0, false},
                    {"y negative", 1, -2, 1, true},
                    {"x not a number", nan, 1, 1, true},
                    {"z infinite", 1, 1, std::numeric_limits<double>::infinity(), true}};
    for (const auto& c : failures) {
        SCOPED_TRACE(c.name);
        MemoryErrorLog log;
        EngineHost host;
        host.errorLog = &log;
        double first = 123, second = 456;
        EXPECT_FALSE(carlsonRD3Pair(c.x, c.y, c.z, first, second, &host));
        EXPECT_EQ(first, 123);
        EXPECT_EQ(second, 456);
        EXPECT_EQ(log.entries.size(), c.logged ? 1u : 0u);
    }
}

TEST(Quadrature, CompleteEllipticIntegralsMatchAgm) {
    for (double k : {0.1, 0.5, 0.9, 0.99}) {
        SCOPED_TRACE(k);
        double K = 0, E = 0;
        completeElliptic(k * k, K, E);
        EXPECT_NEAR(ElliptIntegralFirstK(2e-6f, kDesignHalfPi, k), K, 2e-6 * K);
        EXPECT_NEAR(ElliptIntegralSecondK(2e-6f, kDesignHalfPi, k), E, 2e-6 * E);
    }
    // The integrand fails at the end point for k >= 1: the result is 0.
    EXPECT_EQ(ElliptIntegralFirstK(2e-6f, kDesignHalfPi, 1.0), 0.0);
    EXPECT_EQ(ElliptIntegralSecondK(2e-6f, kDesignHalfPi, 1.0), 0.0);
}

// Below a quarter period the quadrature evaluates its points itself instead of reading the
// table of the quarter-period points. k = 1 has closed forms; other k a dense reference.
// K and E from one pass over the points are the two quadratures to the last bit, the caps of
// nearly flat ellipses included; outside (0, 1) the quadratures are left to themselves.
TEST(Quadrature, CompleteIntegralsTogetherAreTheQuadraturesToTheLastBit) {
    for (double k : {1e-6, 0.1, 0.5, 0.9, 0.99, 0.999999, 1 - 1e-12}) {
        SCOPED_TRACE(k);
        std::vector<std::string> capsTogether, capsApart;
        EngineHost together, apart;
        together.loopCapReached = [&](const std::string& p) { capsTogether.push_back(p); };
        apart.loopCapReached = [&](const std::string& p) { capsApart.push_back(p); };
        double K = 0, E = 0;
        ASSERT_TRUE(completeEllipticIntegrals(kQuadratureTolerance, k, K, E, &together));
        EXPECT_EQ(K, ElliptIntegralFirstK(kQuadratureTolerance, kDesignHalfPi, k, &apart));
        EXPECT_EQ(E, ElliptIntegralSecondK(kQuadratureTolerance, kDesignHalfPi, k, &apart));
        EXPECT_EQ(capsTogether, capsApart);
    }
    double K = 5, E = 5;
    EXPECT_FALSE(completeEllipticIntegrals(kQuadratureTolerance, 0, K, E));
    EXPECT_FALSE(completeEllipticIntegrals(kQuadratureTolerance, 1, K, E));
    EXPECT_EQ(K, 5);
}

TEST(Quadrature, IncompleteIntegralsBelowAQuarterPeriod) {
    auto dense = [](double phi, double k, bool second) {
        const int n = 200000; // composite Simpson in long double: error far below 1e-12
        long double sum = 0;
        for (int i = 0; i <= n; ++i) {
            const long double x = phi * static_cast<long double>(i) / n, s = std::sin(x);
            const long double t = std::sqrt(1.0L - k * k * s * s);
            sum += (i == 0 || i == n ? 1 : i % 2 ? 4 : 2) * (second ? t : 1.0L / t);
        }
        return static_cast<double>(sum * phi / n / 3);
    };
    const struct {
        double phi, k, F, E;
    } cases[] = {
        {1.0, 1.0, std::atanh(std::sin(1.0)), std::sin(1.0)},
        {0.3, 1.0, std::atanh(std::sin(0.3)), std::sin(0.3)},
        {kTruePi / 6, 0.8, dense(kTruePi / 6, 0.8, false), dense(kTruePi / 6, 0.8, true)},
        {1.4, 0.99, dense(1.4, 0.99, false), dense(1.4, 0.99, true)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "phi=" << c.phi << " k=" << c.k);
        EXPECT_NEAR(ElliptIntegralFirstK(2e-6f, c.phi, c.k), c.F, 2e-6 * c.F);
        EXPECT_NEAR(ElliptIntegralSecondK(2e-6f, c.phi, c.k), c.E, 2e-6 * c.E);
    }
}

TEST(Quadrature, ZeroIntegrandIsTrappedByFirstKindOnly) {
    MemoryErrorLog log;
    EngineHost host;
    host.errorLog = &log;
    // k = 0: every integrand value is 0, so the convergence test divides by zero.
    EXPECT_EQ(ElliptIntegralFirstK(2e-6f, kDesignHalfPi, 0.0, &host), 0.0);
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_NE(log.entries[0].find("NumericalBas.ElliptIntegralFirstK"), std::string::npos);
    EXPECT_NE(log.entries[0].find("dblk=  0"), std::string::npos);
    EXPECT_THROW(ElliptIntegralSecondK(2e-6f, kDesignHalfPi, 0.0, &host), EngineError);
}

// The first-kind integrand reports where it overflowed: users send these entries in, so the
// position line keeps its text.
TEST(Quadrature, IntegrandOverflowLogsItsPosition) {
    struct Case {
        const char* name;
        double phi;
        const char* position;
    };
    const Case cases[] = {
        {"quarter turn", kDesignHalfPi, "\r\nPos= 2\r\n"},
        {"other angle", 1.0, "\r\nPos= 3\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryErrorLog log;
        EngineHost host;
        host.errorLog = &log;
        bool failed = false;
        EXPECT_EQ(FuncIntegralFirstK(c.phi, 1e200, failed, &host), 0.0);
        EXPECT_TRUE(failed);
        ASSERT_EQ(log.entries.size(), 1u);
        EXPECT_NE(log.entries[0].find("FunctionsBas.FuncIntegralFirstK"), std::string::npos);
        EXPECT_NE(log.entries[0].find(c.position), std::string::npos) << log.entries[0];
    }
}

// Two successive halvings can agree by chance while both are a percent off; the bands of k
// where that happened are in this table together with ordinary values.
TEST(Quadrature, QuarterIntegralsMatchReferenceIncludingChanceAgreementBands) {
    const double ks[] = {0.001, 0.00185, 0.0148,   0.0592, 0.0925, 0.11788, 0.117906, 0.2319,
                         0.3,   0.43693, 0.437094, 0.5,    0.75,   0.9,     0.999};
    for (double k : ks) {
        SCOPED_TRACE(k);
        const double I = refI(k), J = refJ(k);
        EXPECT_NEAR(IntegralIk(2e-6f, k), I, 2e-6 * I);
        EXPECT_NEAR(IntegralJk(2e-6f, k), J, 2e-6 * J);
    }
    EXPECT_NEAR(IntegralIk(2e-6f, 1.0), kTruePi / 4, 1e-9);
    EXPECT_NEAR(IntegralJk(2e-6f, 1.0), kTruePi / 4, 1e-9);
    // k = 0: the integrand of I fails at pi/2, which ends the quadrature with 0.
    EXPECT_EQ(IntegralIk(2e-6f, 0.0), 0.0);
}

// A quadrature whose cap of halvings ends it (b/a far below any real contact) still returns
// its last estimate, and says so; a converging one says nothing.
TEST(Quadrature, HalvingCapIsReportedThroughTheHost) {
    EngineHost host;
    std::vector<std::string> capped;
    host.loopCapReached = [&](const std::string& procedure) { capped.push_back(procedure); };
    EXPECT_NEAR(IntegralIk(2e-6f, 0.5, &host), refI(0.5), 2e-6 * refI(0.5));
    EXPECT_TRUE(capped.empty());
    const double rough = IntegralIk(2e-6f, 2e-6, &host);
    EXPECT_GT(rough, 0.0);
    EXPECT_EQ(host.loopCapCount, 1);
    EXPECT_EQ(capped, std::vector<std::string>{"NumericalBas.IntegralIk"});
}

// The shared halving loop, with rules that make it end each of its ways.
TEST(Simpson, EndsConvergedOnItsCapOnAFailedIntegrandOrBelowTheNormalRange) {
    auto rule = [](double upper, double ends, double tolerance, int agreements, int cap) {
        SimpsonRule r;
        r.upper = upper;
        r.endValues = ends;
        r.tolerance = tolerance;
        r.agreementsNeeded = agreements;
        r.maxHalvings = cap;
        return r;
    };
    const auto cube = [](int, long long, double x, bool&) { return x * x * x; };
    const auto root = [](int, long long, double x, bool&) { return std::sqrt(x); };
    struct Case {
        const char* name;
        SimpsonRule rule;
        std::function<double(int, long long, double, bool&)> g;
        SimpsonEnd end;
        int halvings;
        double value, tolerance;
    };
    // A constant over a tiny interval with a test it never passes: only the step ends it.
    SimpsonRule tiny = rule(1e-305, 2, -1, 1, 99);
    tiny.normalStepOnly = true;
    const auto one = [](int, long long, double, bool&) { return 1.0; };
    const Case cases[] = {
        // Simpson's rule is exact for a cubic: the second estimate repeats the first.
        {"cubic, one agreement", rule(2, 8, 1e-12, 1, 20), cube, SimpsonEnd::Converged, 2, 4, 0},
        {"cubic, two agreements", rule(2, 8, 1e-12, 2, 20), cube, SimpsonEnd::Converged, 3, 4, 0},
        // sqrt converges slowly at 0: the cap ends it with the last estimate, not the integral.
        {"root on its cap", rule(1, 1, 1e-14, 1, 6), root, SimpsonEnd::HalvingCap, 6, 2.0 / 3, 2e-3},
        {"failed interior point", rule(1, 1, 1e-6, 1, 20),
         [](int, long long, double x, bool& failed) {
             failed = x > 0.6;
             return 1.0;
         },
         SimpsonEnd::IntegrandFailed, 2, 0, 0},
        {"step below the normal range", tiny, one, SimpsonEnd::StepUnderflow, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SimpsonResult r = simpsonHalving(c.rule, c.g);
        EXPECT_EQ(r.end, c.end);
        if (c.halvings > 0) {
            EXPECT_EQ(r.halvings, c.halvings);
        }
        EXPECT_NEAR(r.value, c.value, c.tolerance);
        if (c.end == SimpsonEnd::HalvingCap) {
            EXPECT_GT(std::fabs(r.value - c.value), 1e-6);
        }
    }
    EXPECT_EQ(simpsonHalving(tiny, one).halvings, 9) << "1e-305 / 2^9 is the first step below 2.2e-308";

    // An integrand that is 0 everywhere: accepted when the rule says so, otherwise the relative
    // change divides by zero.
    SimpsonRule zero = rule(1, 0, 2e-6, 1, 20);
    const auto nothing = [](int, long long, double, bool&) { return 0.0; };
    EXPECT_THROW(simpsonHalving(zero, nothing), EngineError);
    zero.zeroEstimateConverged = true;
    const SimpsonResult accepted = simpsonHalving(zero, nothing);
    EXPECT_EQ(accepted.end, SimpsonEnd::Converged);
    EXPECT_EQ(accepted.value, 0.0);
}

TEST(RegulaFalsi, FindsRootWithEitherOrderOfTheBracket) {
    int calls = 0;
    const RootFunction r = [&](double x, double) {
        ++calls;
        return x * x * x - 2.0;
    };
    const double root = std::cbrt(2.0);
    const double a = RegulaFalsi(1.0, 2.0, r(1.0, 0), r(2.0, 0), 100, 1e-12, r);
    const double b = RegulaFalsi(2.0, 1.0, r(2.0, 0), r(1.0, 0), 100, 1e-12, r);
    EXPECT_NEAR(a, root, 1e-10);
    EXPECT_EQ(a, b);
    // The count limit bounds the number of new points: at most maxCount - 1, and says so.
    calls = 0;
    bool countReached = false;
    RegulaFalsi(1.0, 2.0, -1.0, 6.0, 5, 0.0, r, nullptr, &countReached);
    EXPECT_LE(calls, 4);
    EXPECT_TRUE(countReached);
    countReached = false;
    RegulaFalsi(1.0, 2.0, r(1.0, 0), r(2.0, 0), 100, 1e-12, r, nullptr, &countReached);
    EXPECT_FALSE(countReached);
    // A caller-supplied acceptance replaces the absolute residual test.
    const double loose =
        RegulaFalsi(1.0, 2.0, -1.0, 6.0, 100, 1e-14, r, [](double, double rx) { return std::fabs(rx) < 0.1; });
    EXPECT_NEAR(loose, root, 0.1);
    EXPECT_GT(std::fabs(loose - root), 1e-6);
}

TEST(Helpers, ArcCosHArctanExtremesAndVertex) {
    EXPECT_NEAR(ArcCos(0.5), kTruePi / 3, 1e-14);
    EXPECT_EQ(ArcCos(0.0), 1.570796326794895);
    EXPECT_NEAR(ArcCos(-0.5), 2 * kTruePi / 3, 1e-14);
    EXPECT_EQ(ArcCos(1.0), kArcCosFailed);
    EXPECT_EQ(ArcCos(-1.0), kArcCosFailed);
    EXPECT_EQ(ArcCos(1.5), kArcCosFailed);
    EXPECT_NEAR(HArctan(0.5), std::log(3.0) / 2, 1e-15);
    EXPECT_EQ(HArctan(1.0), 0.0);

    // Trapped errors: the logarithm of 0 at x = -1, a NaN argument; logged, result 0.
    MemoryErrorLog log;
    EngineHost host;
    host.errorLog = &log;
    EXPECT_EQ(HArctan(-1.0, &host), 0.0);
    EXPECT_EQ(ArcCos(std::nan(""), &host), 0.0);
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_NE(log.entries[0].find("Sub-procedure: FunctionsBas.HArctan\r\n"), std::string::npos);
    EXPECT_NE(log.entries[0].find("dblPhi= -1\r\n"), std::string::npos);
    EXPECT_NE(log.entries[1].find("Sub-procedure: FunctionsBas.ArcCos\r\n"), std::string::npos);

    // On equal elements the first one found stays: +0 and -0 compare equal but differ in sign.
    EXPECT_EQ(MaxValue({2, 5, 5}), 5);
    EXPECT_EQ(MinValue({3, 1}), 1);
    EXPECT_FALSE(std::signbit(MaxValue({0.0, -0.0})));
    EXPECT_TRUE(std::signbit(MinValue({-0.0, 0.0})));
    EXPECT_EQ(MaxValue({-4}), -4);

    double xv = 7, yv = 8;
    ParabolaVertex(0, 1, 2, 0, 1, 0, xv, yv);
    EXPECT_NEAR(xv, 1, 1e-15);
    EXPECT_NEAR(yv, 1, 1e-15);
    ParabolaVertex(-1, 0.5, 3, 2 * 1 + 2 + 3, 2 * 0.25 - 1 + 3, 2 * 9 - 6 + 3, xv, yv); // y = 2x^2 - 2x + 3
    EXPECT_NEAR(xv, 0.5, 1e-14);
    EXPECT_NEAR(yv, 2.5, 1e-14);
    xv = 7;
    yv = 8;
    ParabolaVertex(1, 1, 2, 0, 1, 0, xv, yv);
    EXPECT_EQ(xv, 7);
    EXPECT_EQ(yv, 8);
    ParabolaVertex(0, 1, 2, 0, 1, 2, xv, yv); // a straight line has no vertex
    EXPECT_EQ(xv, 7);
    EXPECT_EQ(yv, 8);
}

// Samples of y = 2 - (x - 1.3)^2 at x = 0..4, and of a ramp: inside the range the largest sample
// moves to the vertex; at either end, or without a vertex, it stands as sampled.
TEST(Helpers, SampledMaximumIsRefinedInsideTheRangeOnly) {
    const double xs[] = {0, 1, 2, 3, 4};
    auto x = [&](int i) { return xs[i]; };
    auto bump = [&](int i) { return 2 - (xs[i] - 1.3) * (xs[i] - 1.3); };
    auto ramp = [&](int i) { return 0.5 * xs[i]; };
    struct Case {
        const char* name;
        bool onRamp;
        int k;
        double xv, yv;
    };
    const Case cases[] = {
        {"interior maximum", false, 1, 1.3, 2},
        {"first sample", false, 0, 0, 2 - 1.69},
        {"last sample", true, 4, 4, 2},
        {"no curvature", true, 2, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double xv = -1, yv = -1;
        if (c.onRamp)
            refineSampledMaximum(c.k, 4, x, ramp, xv, yv);
        else
            refineSampledMaximum(c.k, 4, x, bump, xv, yv);
        EXPECT_NEAR(xv, c.xv, 1e-14);
        EXPECT_NEAR(yv, c.yv, 1e-14);
    }
}
