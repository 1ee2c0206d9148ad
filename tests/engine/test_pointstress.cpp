// Subsurface maxima of a point contact without tangential force (fit estimate,
// axis sampling and refinement) and the tensile edge stresses, checked against
// closed forms and a dense scan of the stress field on the axis.
#include "engine/fittable.h"
#include "engine/pointstress.h"
#include "engine/stressfield.h"
#include "engine/textformat.h"

#include "engine_test_helpers.h"

#include <array>
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

using namespace calvoro;
using namespace calvoro::test;

namespace {

std::vector<double> depths(const std::array<double, 4>& z) {
    for (double v : z)
        EXPECT_LE(v, 0) << "a depth coordinate above the surface";
    return {z.begin(), z.end()};
}

struct Peak {
    double depth, value; // m, Pa
};

// Dense scan of the axis below the centre: z from 0 to 2 b in 4000 steps.
void scanAxis(double nu, double a, double b, double p0, Peak& shear, Peak& mises) {
    EngineHost host;
    shear = mises = {0, 0};
    for (int i = 0; i <= 4000; ++i) {
        const double z = 2 * b * i / 4000;
        StressComponents s;
        // x semi-axis b, y semi-axis a.
        STRESS(nu, a / b, 0, 0, z / b, s, host);
        const double sx = s.SXn * p0, sy = s.SYn * p0, sz = s.SZn * p0;
        const double t = std::fmax(std::fabs(sz - sx), std::fabs(sz - sy)) / 2;
        const double vm = std::sqrt(((sx - sy) * (sx - sy) + (sy - sz) * (sy - sz) + (sz - sx) * (sz - sx)) / 2);
        if (t > shear.value)
            shear = {z, t};
        if (vm > mises.value)
            mises = {z, vm};
    }
}

} // namespace

TEST(StressFit, PicksTheTableLineOfTheNearestPoissonRatio) {
    const struct {
        const char* name;
        const char* keyword;
        double nu;
        int line;
    } cases[] = {
        {"nu 0.3 is offset 11", "von Mises Z/b", 0.3, 11},
        {"nu 0.5 is offset 19", "Shear/Hertz", 0.5, 82},
        {"nu 0.0375 rounds up to offset 1", "Shear Z/b", 0.0375, 22},
        {"just below 0.0375 is offset 0", "Shear Z/b", 0.0374, 21},
        {"0.4875 is the last line", "von Mises/ Hertz", 0.4875, 61},
        {"just below 0.4875", "von Mises/ Hertz", 0.4874, 60},
        {"unknown keyword reads the first block", "Tresca", 0.3, 11},
        {"historic von Mises maximum", "von Mises/ Hertz", 0.3, 53},
        {"historic shear depth", "Shear Z/b", 0.31, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double c4, c3, c2, c1, c0;
        EXPECT_TRUE(ReadStressFit(c.keyword, c.nu, c4, c3, c2, c1, c0));
        EXPECT_EQ((std::array<double, 5>{c4, c3, c2, c1, c0}), misesTrescaFitLine(c.line));
    }
    double c4, c3, c2, c1, c0;
    ReadStressFit("Shear/Hertz", 0.3, c4, c3, c2, c1, c0);
    EXPECT_DOUBLE_EQ(c0, 0.3018762754);
}

// The circle, nu = 0.3: shear 0.31 p0 and von Mises 0.62 p0, both at 0.48 a.
TEST(ShearMisesMax, CircularContactGivesTheKnownMaxima) {
    const double a = 2e-4, p0 = 1.5e9;
    PointContactState s = pointContact(a, a, p0);
    EngineHost host;
    std::vector<std::string> captions;
    host.progress = [&](const std::string& t) { captions.push_back(t); };
    ASSERT_TRUE(calcShearMisesMax(s, 0.3, 0.3, host));
    std::array<double, 4> sDepth{};
    ASSERT_TRUE(calcShearMisesMaxFit(s, 0.3, 0.3, sDepth, host));
    EXPECT_TRUE(s.bNearlyCircular);
    ASSERT_GE(captions.size(), 2u);
    EXPECT_EQ(captions[0], "V O N   M I S E S . . .");
    EXPECT_EQ(captions[1], "V O N   M I S E S . . . .");
    const auto& e = s.dblPointResults;
    EXPECT_NEAR(e[0] / p0, 0.310, 0.002);
    EXPECT_NEAR(e[2] / p0, 0.310, 0.002);
    EXPECT_NEAR(e[4] / p0, 0.620, 0.003);
    EXPECT_NEAR(e[6] / p0, 0.620, 0.003);
    const std::vector<double> d = depths(sDepth);
    for (double depth : d)
        EXPECT_NEAR(depth / a, -0.48, 0.01);
}

// Elliptical contacts: the sampled and refined maxima of each body must be those of
// the stress field on the axis, for normal and low Poisson's ratios (the latter
// sample from the surface down), with different ratios in the two bodies.
TEST(ShearMisesMax, SampledMaximaMatchTheFieldOnTheAxis) {
    const struct {
        const char* name;
        double a, b, nu1, nu2;
    } cases[] = {
        {"b/a 0.5, steel", 3e-4, 1.5e-4, 0.3, 0.3},
        {"b/a 0.5, two materials", 3e-4, 1.5e-4, 0.3, 0.45},
        {"b/a 0.2, low nu samples from the surface", 5e-4, 1e-4, 0.2, 0.3},
        {"b/a 0.8, very low nu", 2.5e-4, 2e-4, 0.1, 0.35},
        {"b/a 0.05", 2e-3, 1e-4, 0.28, 0.28},
        // Body 1's maxima lie at the surface, body 2's deep below: the sampling must reach both.
        {"nu 0.025 with its maxima at the surface, and nu 0.3", 1e-3, 1e-4, 0.025, 0.3},
        {"nu 0.3, and nu 0.025 with its maxima at the surface", 1e-3, 1e-4, 0.3, 0.025},
        {"nu 0.025 at b/a 0.3", 1e-3, 3e-4, 0.025, 0.025},
    };
    const double p0 = 1e9;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PointContactState s = pointContact(c.a, c.b, p0);
        EngineHost host;
        ASSERT_TRUE(calcShearMisesMax(s, c.nu1, c.nu2, host));
        std::array<double, 4> sDepth{};
        ASSERT_TRUE(calcShearMisesMaxFit(s, c.nu1, c.nu2, sDepth, host));
        EXPECT_FALSE(s.bNearlyCircular);
        const std::vector<double> d = depths(sDepth);
        ASSERT_EQ(d.size(), 4u);
        const double nus[2] = {c.nu1, c.nu2};
        for (int body = 0; body < 2; ++body) {
            SCOPED_TRACE(body + 1);
            Peak shear, mises;
            scanAxis(nus[body], c.a, c.b, p0, shear, mises);
            EXPECT_NEAR(s.dblPointResults[2 * body], shear.value, 0.005 * p0);
            EXPECT_NEAR(s.dblPointResults[4 + 2 * body], mises.value, 0.005 * p0);
            EXPECT_NEAR(-d[body], shear.depth, 0.05 * c.b);
            EXPECT_NEAR(-d[2 + body], mises.depth, 0.05 * c.b);
        }
    }
}

// The sampling depths follow body 1's estimate, so the exchange holds to the
// sampling accuracy rather than exactly.
TEST(ShearMisesMax, SwappingTheBodiesSwapsTheResults) {
    EngineHost host;
    PointContactState s12 = pointContact(3e-4, 1e-4, 1e9), s21 = s12;
    std::array<double, 4> d12{}, d21{};
    ASSERT_TRUE(calcShearMisesMax(s12, 0.22, 0.4, host));
    ASSERT_TRUE(calcShearMisesMaxFit(s12, 0.22, 0.4, d12, host));
    ASSERT_TRUE(calcShearMisesMax(s21, 0.4, 0.22, host));
    ASSERT_TRUE(calcShearMisesMaxFit(s21, 0.4, 0.22, d21, host));
    EXPECT_NEAR(s12.dblPointResults[0], s21.dblPointResults[2], 1e-3 * 1e9);
    EXPECT_NEAR(s12.dblPointResults[2], s21.dblPointResults[0], 1e-3 * 1e9);
    EXPECT_NEAR(s12.dblPointResults[4], s21.dblPointResults[6], 1e-3 * 1e9);
    EXPECT_NEAR(s12.dblPointResults[6], s21.dblPointResults[4], 1e-3 * 1e9);
    const std::vector<double> a = depths(d12), b = depths(d21);
    ASSERT_EQ(a.size(), 4u);
    ASSERT_EQ(b.size(), 4u);
    EXPECT_NEAR(a[0], b[1], 0.01 * 1e-4);
    EXPECT_NEAR(a[1], b[0], 0.01 * 1e-4);
    EXPECT_NEAR(a[2], b[3], 0.01 * 1e-4);
    EXPECT_NEAR(a[3], b[2], 0.01 * 1e-4);
}

TEST(ShearMisesMax, FailsWithoutAContactOrPoissonRatio) {
    EngineHost host;
    MemoryErrorLog log;
    host.errorLog = &log;
    PointContactState none = pointContact(0, 0, 1e9);
    none.dblPointResults[10] = 7;
    EXPECT_FALSE(calcShearMisesMax(none, 0.3, 0.3, host));
    EXPECT_EQ(none.dblPointResults[10], 0);

    PointContactState s = pointContact(2e-4, 1e-4, 1e9);
    std::array<double, 4> sDepth = {1, 2, 3, 4};
    EXPECT_FALSE(calcShearMisesMaxFit(s, 0.0, 0.3, sDepth, host));
    PointContactState flat = pointContact(2e-4, 0, 1e9);
    EXPECT_FALSE(calcShearMisesMaxFit(flat, 0.3, 0.3, sDepth, host)); // a / b has no value: logged
    EXPECT_EQ(sDepth, (std::array<double, 4>{1, 2, 3, 4}));
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_NE(log.entries[0].find("Sub-procedure: calcExactBas.calcShearMisesMaxFit"), std::string::npos);
    EXPECT_NE(log.entries[0].find("Pos="), std::string::npos);
}

// Surface stress at the ends of the axes of an elliptical contact, in closed form:
// at the end of a: (1 - 2nu) p0 (r/e^2)(artanh(e)/e - 1); at the end of b:
// (1 - 2nu) p0 (r/e^2)(1 - (r/e) arctan(e/r)), r = b/a, e^2 = 1 - r^2. A sliding
// traction adds mu p0 pi (4 + nu)/8 at the trailing edge of a circle.
TEST(TensileStress, EdgeStressesFollowTheClosedForms) {
    EngineHost host;
    const double p0 = 1.2e9, nu = 0.3;
    for (double r : {0.9, 0.5, 0.2, 0.05}) {
        SCOPED_TRACE(r);
        const PointContactState s = pointContact(1e-3, r * 1e-3, p0);
        double tensA = 0, tensB = 0;
        ASSERT_TRUE(calcTensileStress(s, nu, 0.0, tensA, tensB, host));
        const double e = std::sqrt(1 - r * r);
        EXPECT_NEAR(tensA, (1 - 2 * nu) * p0 * r / (e * e) * (std::atanh(e) / e - 1), 1e-7 * p0);
        EXPECT_NEAR(tensB, (1 - 2 * nu) * p0 * r / (e * e) * (1 - r / e * std::atan(e / r)), 1e-7 * p0);
    }
    const PointContactState circle = pointContact(1e-3, 1e-3, p0);
    double tensA = 0, tensB = 0;
    ASSERT_TRUE(calcTensileStress(circle, nu, 0.25, tensA, tensB, host));
    EXPECT_NEAR(tensA, (1 - 2 * nu) / 3 * p0, 1e-9 * p0);
    EXPECT_NEAR(tensB, ((1 - 2 * nu) / 3 + 0.25 * 3.14159265358979 * (4 + nu) / 8) * p0, 1e-9 * p0);
}

TEST(TensileStress, NoContactIsLoggedAndFails) {
    EngineHost host;
    MemoryErrorLog log;
    host.errorLog = &log;
    double tensA = 5, tensB = 5;
    EXPECT_FALSE(calcTensileStress(pointContact(0, 0, 1e9), 0.3, 0.1, tensA, tensB, host));
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_NE(log.entries[0].find("dblEcc1=  0"), std::string::npos) << log.entries[0];
    EXPECT_TRUE(std::isfinite(tensA) && std::isfinite(tensB));
}
