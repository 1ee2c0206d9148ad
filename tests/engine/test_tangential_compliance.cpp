// Tangential compliance of a contact without slip: against the Cerruti integral of the
// reference table, the closed form of the ellipse, and through the pipeline and the partial-
// slip solution of a worked contact.
#include "engine/partialslip.h"
#include "engine/pointcontact.h"
#include "engine/pointcontactstate.h"
#include "engine/pointsize.h"

#include "engine_test_helpers.h"
#include "tests/reference_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace calvoro;
using namespace calvoro::test;

namespace {

// Per body: G a C along a and along b of an ellipse of axis ratio r = b/a (closed form with
// elliptic integrals by the arithmetic-geometric mean, e^2 = 1 - r^2):
//   along a [(1 - nu) K + (nu/e^2)(K - E)] / (2 pi),  along b [K - (nu/e^2)(K - E)] / (2 pi).
void closedForm(double r, double nu, double& alongA, double& alongB) {
    if (r == 1) {
        alongA = alongB = (2 - nu) / 8;
        return;
    }
    const double e2 = 1 - r * r;
    double K = 0, E = 0;
    completeElliptic(e2, K, E);
    alongA = ((1 - nu) * K + nu / e2 * (K - E)) / (2 * kTruePi);
    alongB = (K - nu / e2 * (K - E)) / (2 * kTruePi);
}

// G a C of body 1 along a and b from the engine for an ellipse with a = 1 m.
void engineCompliance(double r, double nu, double& alongA, double& alongB) {
    const double E = 2e11;
    const double G = E / (2 * (1 + nu));
    if (r == 1) {
        // The pipeline takes the circle's compliance for both directions.
        alongA = alongB = G * ShearCompliance(E, nu, E, nu, 1) / 2;
        return;
    }
    PointContactState st;
    st.dblRadiusA = 1;
    st.dblRadiusB = r;
    double cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
    EllipticCompliance(st, E, nu, E, nu, cx1, cy1, cx2, cy2);
    alongA = G * cx1;
    alongB = G * cy1;
}

CalculationInputs workedEllipse() {
    // R1x 28.4275 mm, R1y 10 mm on a flat, steel, 100 N: b/a = 0.5.
    CalculationInputs in;
    in.dblR11 = 0.0284275;
    in.dblR12 = 0.01;
    in.dblR21 = in.dblR22 = kInfiniteRadius;
    in.dblE1 = in.dblE2 = 210e9;
    in.dblNu1 = in.dblNu2 = 0.3;
    in.dblFn = 100;
    return in;
}

} // namespace

// The displacement of Mindlin's traction integrated from the Cerruti point-force solution, at
// three points of the contact (it is uniform), for the force along a and along b.
TEST(TangentialCompliance, MatchesTheCerrutiIntegral) {
    const ReferenceTable table(CALVORO_TEST_DATA_DIR "/tangential_compliance.csv");
    ASSERT_TRUE(table.ok()) << table.error();
    ASSERT_GT(table.size(), 0u);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto row = table[i];
        const double r = row["b_over_a"], nu = row["nu"];
        SCOPED_TRACE("b/a " + std::to_string(r) + ", nu " + std::to_string(nu));
        double alongA = 0, alongB = 0;
        engineCompliance(r, nu, alongA, alongB);
        // The engine's elliptic integrals stop at a relative step of 2e-6.
        EXPECT_NEAR(alongA, row["along_a"], 1e-6 * row["along_a"]);
        EXPECT_NEAR(alongB, row["along_b"], 1e-6 * row["along_b"]);
    }
}

TEST(TangentialCompliance, MatchesTheClosedFormOfTheEllipse) {
    for (double r : {1.0, 0.5, 0.2, 0.05}) {
        for (double nu : {0.0, 0.3, 0.5}) {
            SCOPED_TRACE("b/a " + std::to_string(r) + ", nu " + std::to_string(nu));
            double refA = 0, refB = 0, alongA = 0, alongB = 0;
            closedForm(r, nu, refA, refB);
            engineCompliance(r, nu, alongA, alongB);
            EXPECT_NEAR(alongA, refA, 1e-6 * refA);
            EXPECT_NEAR(alongB, refB, 1e-6 * refB);
        }
    }
}

// The frictionless pipeline and the partial-slip solution of the worked ellipse use the same
// compliance along b, the direction of the force.
TEST(TangentialCompliance, PipelineAndPartialSlipUseTheEllipsesCompliance) {
    const CalculationInputs in = workedEllipse();
    PointContactEngine engine;
    CalculationResults res;
    ASSERT_TRUE(engine.calcHertz(in, CalculationOptions{}, res));
    const double a = res.dblRadiusA, r = res.dblRadiusB / a;
    EXPECT_NEAR(r, 0.5, 1e-3);
    const double G = in.dblE1 / (2 * (1 + in.dblNu1));
    double refA = 0, refB = 0;
    closedForm(r, in.dblNu1, refA, refB);
    // Two equal bodies.
    const double complA = 2 * refA / (G * a), complB = 2 * refB / (G * a);
    EXPECT_NEAR(res.dblComplX, complA, 1e-6 * complA);
    EXPECT_NEAR(res.dblComplY, complB, 1e-6 * complB);

    // Partial slip under Q 15 N with mu 0.3 (load ratio x = 0.5): Mindlin's displacement
    // (3 mu P / (2 Ct)) (1 - (1 - x)^(2/3)), stiffness Ct (1 - x)^(1/3) and the area of its
    // Masing loop (36 mu^2 P^2 / (5 Ct)) (1 - (1 - x)^(5/3) - (5x/6)(1 + (1 - x)^(2/3))).
    SlipSolution s;
    std::string message;
    ASSERT_TRUE(calcSlipPoint(engine.state(), in, res.bCircular, SlipMode::Partial, 15, 0.3, s, message, EngineHost()))
        << message;
    const double Ct = 1 / complB, muP = 30, x = 0.5;
    EXPECT_NEAR(s.dblCtNoSlip, Ct, 1e-6 * Ct);
    const double delta = 1.5 * muP / Ct * (1 - std::pow(1 - x, 2.0 / 3));
    EXPECT_NEAR(s.dblDeltaT, delta, 1e-6 * delta);
    EXPECT_NEAR(s.dblCtLoad, Ct * std::cbrt(1 - x), 1e-6 * Ct);
    const double energy =
        7.2 * muP * muP / Ct * (1 - std::pow(1 - x, 5.0 / 3) - 5 * x / 6 * (1 + std::pow(1 - x, 2.0 / 3)));
    EXPECT_NEAR(s.dblFrettingEnergy, energy, 1e-6 * energy);
}
