// Randomized sweep of the line contact engine over wide, degenerate, subnormal and huge
// inputs: every run must end, and no result it hands out may be NaN or infinite, whether it
// succeeds or not. A result reported as valid has a positive half width and pressure, no
// negative approach, stiffness or energy, and without traction subsurface maxima within the
// bounds of the Hertz field (shear 0.2 to 0.5 p0, von Mises below 1.1 p0).
#include "engine/calculation.h"
#include "engine/enginehost.h"
#include "engine/linecontact.h"
#include "engine/textformat.h"

#include "engine_test_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>

using namespace calvoro;
using namespace calvoro::test;

namespace {

class Draw {
public:
    explicit Draw(unsigned seed) : m_rng(seed) {}
    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(m_rng); }
    double logUniform(double lo, double hi) { return std::exp(uniform(std::log(lo), std::log(hi))); }
    bool chance(double p) { return uniform(0, 1) < p; }
    // Now and then a value at the edge of the double range instead of v.
    double orEdge(double v) {
        static const double edges[] = {5e-324, 1e-310, 2.2250738585072014e-308, 1e-200, 1e200, 1e300, 1.7e308};
        return chance(0.02) ? edges[static_cast<int>(uniform(0, 7)) % 7] : v;
    }
    // A length: mostly physical, sometimes negative, zero or "Infinite".
    double radius() {
        if (chance(0.04))
            return 0;
        if (chance(0.04))
            return kInfiniteRadius;
        const double r = orEdge(logUniform(1e-7, 1e4));
        return chance(0.2) ? -r : r;
    }
    double positiveOrEdge(double lo, double hi) {
        if (chance(0.03))
            return 0;
        if (chance(0.02))
            return -logUniform(lo, hi);
        return orEdge(logUniform(lo, hi));
    }

private:
    std::mt19937_64 m_rng;
};

std::string describe(const CalculationInputs& in, const CalculationOptions& o) {
    std::ostringstream s;
    s.precision(17);
    s << "R11=" << in.dblR11 << " R21=" << in.dblR21 << " E1=" << in.dblE1 << " E2=" << in.dblE2 << " nu1=" << in.dblNu1
      << " nu2=" << in.dblNu2 << " Fn=" << in.dblFn << " L=" << in.dblLength << " D1=" << in.dblD1 << " D2=" << in.dblD2
      << " Ra1=" << in.dblRa1 << " Ra2=" << in.dblRa2 << " mu=" << in.uFric << " traction=" << o.traction
      << " fullSlip=" << o.fullSlip << " graphs=" << o.bGraphsOpen << " resol=" << o.iResol << " flat=" << o.chkInf21;
    return s.str();
}

} // namespace

TEST(LineSweep, NoRunLeaksANonFiniteResult) {
    Draw d(20261213);
    LineContactEngine engine; // one engine: every run starts from the state the last one left
    MemoryErrorLog log;
    engine.host.errorLog = &log;
    HangGuard guard(120);
    int succeeded = 0;
    for (int i = 0; i < 3000; ++i) {
        CalculationInputs in;
        in.dblR11 = d.radius();
        in.dblR21 = d.radius();
        in.dblE1 = d.positiveOrEdge(1e3, 1e13);
        in.dblE2 = d.positiveOrEdge(1e3, 1e13);
        in.dblNu1 = d.chance(0.05) ? d.uniform(-0.1, 0.7) : d.uniform(0.01, 0.5);
        in.dblNu2 = d.chance(0.05) ? d.uniform(-0.1, 0.7) : d.uniform(0.01, 0.5);
        in.dblFn = d.positiveOrEdge(1e-6, 1e9);
        in.dblLength = d.positiveOrEdge(1e-7, 10);
        in.dblD1 = d.positiveOrEdge(1e-8, 1e3);
        in.dblD2 = d.positiveOrEdge(1e-8, 1e3);
        in.dblRa1 = d.chance(0.5) ? 0 : d.orEdge(d.logUniform(1e-10, 1e-4));
        in.dblRa2 = d.chance(0.5) ? 0 : d.orEdge(d.logUniform(1e-10, 1e-4));
        CalculationOptions o;
        o.traction = d.chance(0.3);
        o.fullSlip = !d.chance(0.1);
        in.uFric = o.traction ? d.orEdge(d.uniform(0, 1.5)) : 0;
        o.bGraphsOpen = d.chance(0.05);
        o.iResol = o.bGraphsOpen ? static_cast<int>(d.uniform(0, 4)) : 0;
        if (o.iResol == 1)
            o.iResol = 3; // the finest grid is slow and adds no new paths
        o.chkInf21 = in.dblR21 == kInfiniteRadius;
        o.dblLoadFactor1 = d.chance(0.1) ? 0 : d.uniform(0.25, 0.72);
        o.dblLoadFactor2 = d.chance(0.1) ? 0 : d.uniform(0.25, 0.72);

        SCOPED_TRACE(describe(in, o));
        CalculationResults out;
        guard.start(describe(in, o));
        const bool ok = engine.calcLineHertz(in, o, out);
        guard.done();
        std::string bad;
        EXPECT_TRUE(finiteResults(out, bad)) << "not finite: " << bad;
        if (ok) {
            ++succeeded;
            EXPECT_GT(out.dblContactWidth, 0);
            EXPECT_GT(out.dblSigmaMax, 0);
            EXPECT_GE(out.dblDelta, 0);
            EXPECT_GE(out.dblCz, 0);
            EXPECT_GE(out.dblEnergy, 0);
            if (!o.traction) {
                const std::vector<std::string> maxima = split(out.sStressMaxLine, ';');
                ASSERT_EQ(maxima.size(), 4u);
                const double p0 = out.dblSigmaMax;
                for (std::size_t body = 0; body < 2; ++body) {
                    EXPECT_GE(vbVal(maxima[body]), 0.2 * p0);
                    EXPECT_LE(vbVal(maxima[body]), 0.5 * p0);
                    EXPECT_LT(vbVal(maxima[2 + body]), 1.1 * p0);
                }
            }
        }
        if (::testing::Test::HasFailure())
            break;
    }
    // The sweep must reach the results, not only the checks.
    EXPECT_GT(succeeded, 300);
}
