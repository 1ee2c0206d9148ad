// The numerical contact solver against the Hertz engines where the Hertz idealisation holds (a sphere
// and an ellipse on a flat, the middle of a long roller) and in the cases it cannot answer: the edge
// stress of a straight roller, Lundberg's profile at its design force, a tilted crowned roller.
#include "halfspace/profiledcontact.h"
#include "halfspace/solvererror.h"

#include "engine/calculation.h"
#include "engine/linecontact.h"
#include "engine/pointcontact.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

using namespace calvoro;
using namespace calvoro::halfspace;

namespace {

constexpr double kSteelE = 210e9, kSteelNu = 0.3;

BodyShape flat() {
    return BodyShape{kInfiniteRadius, kInfiniteRadius, kSteelE, kSteelNu, {}, {}, {}};
}

double rel(double got, double want) {
    return std::fabs(got / want - 1.0);
}

// The Hertz engine's answer, subsurface maxima included.
CalculationResults hertzPoint(const ContactProblem& pb) {
    PointContactEngine engine;
    CalculationInputs in;
    in.dblR11 = pb.geometry.body1.Rx;
    in.dblR12 = pb.geometry.body1.Ry;
    in.dblR21 = pb.geometry.body2.Rx;
    in.dblR22 = pb.geometry.body2.Ry;
    in.dblE1 = pb.geometry.body1.E;
    in.dblE2 = pb.geometry.body2.E;
    in.dblNu1 = pb.geometry.body1.nu;
    in.dblNu2 = pb.geometry.body2.nu;
    in.dblFn = pb.force;
    CalculationResults out;
    EXPECT_TRUE(engine.calcHertz(in, CalculationOptions{}, out));
    return out;
}

struct LineAnswer {
    double p0 = 0, b = 0, shear = 0, mises = 0;
};

// The line engine's answer for a roller of radius R on a flat with load q per unit length.
LineAnswer hertzLine(double R, double q, double L) {
    LineContactEngine engine;
    CalculationInputs in;
    in.dblR11 = R;
    in.dblR21 = kInfiniteRadius;
    in.dblE1 = in.dblE2 = kSteelE;
    in.dblNu1 = in.dblNu2 = kSteelNu;
    in.dblFn = q * L;
    in.dblLength = L;
    in.dblD1 = R;
    in.dblD2 = 10 * R;
    CalculationOptions opt;
    opt.chkInf21 = true;
    CalculationResults out;
    EXPECT_TRUE(engine.calcLineHertz(in, opt, out));
    const auto& r = engine.state().dblLineResults;
    return LineAnswer{out.dblSigmaMax, out.dblContactWidth, r[0], r[2]};
}

ContactProblem roller(double R, double L, AxialProfile profile, double force) {
    ContactProblem pb;
    pb.geometry.body1 = BodyShape{R, kInfiniteRadius, kSteelE, kSteelNu, L, profile, {}};
    pb.geometry.body2 = flat();
    pb.force = force;
    return pb;
}

} // namespace

TEST(ProfiledContact, HertzPointContactsAtTheNormalResolution) {
    // A sphere and a body giving an ellipse of b/a = 0.3 on a flat, no profile: the pressure, the
    // semi-axes and the approach within 0.5 %, the von Mises and shear maxima and their depths within
    // 1 % of the Hertz engine; the errors fall from the coarse to the fine grid.
    struct Case {
        const char* name;
        double Rx, Ry;
    };
    const Case cases[] = {{"sphere on flat", 0.01, 0.01}, {"ellipse b/a 0.3", 0.01, 0.0625}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContactProblem pb;
        pb.geometry.body1 = BodyShape{c.Rx, c.Ry, kSteelE, kSteelNu, {}, {}, {}};
        pb.geometry.body2 = flat();
        pb.force = 1000;
        const CalculationResults h = hertzPoint(pb);
        if (c.Rx != c.Ry) {
            EXPECT_NEAR(h.dblRadiusB / h.dblRadiusA, 0.3, 0.01);
        }
        ContactSolver solver;
        double errCoarse = 0, errFine = 0;
        for (Resolution r : {Resolution::Coarse, Resolution::Normal, Resolution::Fine}) {
            pb.resolution = r;
            pb.stresses = r == Resolution::Normal;
            const ContactSolution s = solver.solve(pb);
            const double a = std::max(s.halfWidthX, s.halfWidthY), b = std::min(s.halfWidthX, s.halfWidthY);
            const double errP = rel(s.maxPressure, h.dblSigmaMax), errD = rel(s.approach, h.dblDelta);
            std::printf("%s cells %d: p0 %.2e a %.2e b %.2e approach %.2e\n", c.name, s.grid.nx, errP,
                        rel(a, h.dblRadiusA), rel(b, h.dblRadiusB), errD);
            EXPECT_NEAR(s.force, pb.force, 1e-9 * pb.force);
            if (r == Resolution::Coarse)
                errCoarse = errP + errD;
            if (r == Resolution::Fine)
                errFine = errP + errD;
            if (r != Resolution::Normal)
                continue;
            EXPECT_LT(errP, 0.005);
            EXPECT_LT(rel(a, h.dblRadiusA), 0.005);
            EXPECT_LT(rel(b, h.dblRadiusB), 0.005);
            EXPECT_LT(errD, 0.005);
            ASSERT_TRUE(s.body1.has_value());
            EXPECT_LT(rel(s.body1->mises.value, h.dMisesMax1), 0.01);
            EXPECT_LT(rel(s.body1->shear.value, h.dShearMax1), 0.01);
            // The engine's depths are coordinates (negative below the surface): shear 1, shear 2, von Mises 1, 2.
            EXPECT_LT(rel(s.body1->shear.z, -h.depthZ[0]), 0.01);
            EXPECT_LT(rel(s.body1->mises.z, -h.depthZ[2]), 0.01);
            // Identical materials: body 2 has the same field.
            EXPECT_EQ(s.body2->mises.value, s.body1->mises.value);
            // The stiffness of the Hertz contact is 3 F / (2 approach).
            EXPECT_LT(rel(s.stiffness, 1.5 * pb.force / h.dblDelta), 0.005);
        }
        EXPECT_LT(errFine, errCoarse);
    }
}

TEST(ProfiledContact, SwappingTheBodiesChangesNothing) {
    ContactProblem pb;
    pb.geometry.body1 = BodyShape{0.01, 0.03, 200e9, 0.28, {}, {}, {}};
    pb.geometry.body2 = BodyShape{0.05, kInfiniteRadius, 110e9, 0.34, {}, {}, {}};
    pb.force = 500;
    pb.resolution = Resolution::Coarse;
    pb.stresses = false;
    ContactSolver solver;
    const ContactSolution a = solver.solve(pb);
    std::swap(pb.geometry.body1, pb.geometry.body2);
    const ContactSolution b = solver.solve(pb);
    EXPECT_NEAR(a.maxPressure, b.maxPressure, 1e-9 * a.maxPressure);
    EXPECT_NEAR(a.approach, b.approach, 1e-9 * a.approach);
    EXPECT_NEAR(a.area, b.area, 1e-9 * a.area);
}

TEST(ProfiledContact, MiddleOfALongRollerIsTheLineContact) {
    // A straight roller ten times longer than the contact width, corner radii of a fifth of its
    // length: in the middle the pressure and half width of the Hertz line contact of the load there
    // (within 1 %), and the stresses below it those of the line contact.
    const double R = 0.01, F = 20000;
    const double b0 = hertzLine(R, F / 0.01, 0.01).b;
    const double L = 20 * b0;
    AxialProfile prof;
    prof.kind = AxialProfile::Kind::CornerRadius;
    prof.cornerRadius = L / 5;
    ContactProblem pb = roller(R, L, prof, F * L / 0.01);
    pb.resolution = Resolution::Cells;
    pb.cellsX = 96;
    pb.cellsY = 160;
    pb.stresses = false;
    ContactSolver solver;
    const ContactSolution s = solver.solve(pb);
    const LineAnswer line = hertzLine(R, s.middleLoad, L);
    EXPECT_LT(rel(s.middlePressure, line.p0), 0.01);
    // The half width across the middle row, from the outline.
    const std::size_t mid = s.outline.y.size() / 2;
    ASSERT_GT(s.outline.y.size(), 2u);
    const double halfWidth = (s.outline.xMax[mid] - s.outline.xMin[mid]) / 2;
    EXPECT_LT(rel(halfWidth, line.b), 0.01);
    EXPECT_LT(rel(s.middleLineP0, line.p0), 1e-9);
    std::printf("middle: p %.4e line %.4e; b %.4e line %.4e\n", s.middlePressure, line.p0, halfWidth, line.b);
}

TEST(ProfiledContact, StressesBelowTheMiddleOfALongRollerAreTheLineContacts) {
    // Below the middle the stresses approach plane strain only as the roller gets long: the load
    // missing beyond the ends leaves sigma_x less compressive by about (1 - 2 nu) b / L of p0 (2.5 %
    // of p0 at ten contact widths). At a hundred contact widths they are the line contact's within 1 %.
    const double R = 0.01, F = 20000;
    const double b0 = hertzLine(R, F / 0.01, 0.01).b;
    const double L = 200 * b0;
    AxialProfile prof;
    prof.kind = AxialProfile::Kind::CornerRadius;
    prof.cornerRadius = L / 10;
    ContactProblem pb = roller(R, L, prof, F * L / 0.01);
    pb.resolution = Resolution::Cells;
    pb.cellsX = 96;
    pb.cellsY = 256;
    pb.stresses = false;
    ContactSolver solver;
    const ContactSolution s = solver.solve(pb);
    const LineAnswer line = hertzLine(R, s.middleLoad, L);
    const double halfWidth = line.b;
    FftPlanCache plans;
    // The stresses of the row through the middle of the length.
    const BodyStressField f =
        subsurfaceStresses(plans, s.grid, s.pressure, kSteelNu, 0, 32, 2.5 * halfWidth, s.maxI, s.grid.ny / 2, {});
    double mises = 0, tres = 0;
    for (std::size_t k = 0; k < f.acrossAxis.mises.size(); ++k) {
        mises = std::max(mises, f.acrossAxis.mises[k]);
        tres = std::max(tres, f.acrossAxis.tresca[k]);
    }
    EXPECT_LT(rel(mises, line.mises), 0.01);
    EXPECT_LT(rel(tres / 2, line.shear), 0.01);
    std::printf("middle: von Mises %.4e line %.4e; shear %.4e line %.4e\n", mises, line.mises, tres / 2, line.shear);
}

TEST(ProfiledContact, StraightRollerPeaksAtItsEnds) {
    // Small corner radii: the pressure peaks near the ends above the middle and the peak settles as
    // the grid along the axis is refined. A sharp corner: the peak keeps growing with refinement
    // (the pressure under a sharp edge is singular, as the inverse square root of the distance).
    const double R = 0.005, L = 0.01, F = 10000;
    struct Case {
        const char* name;
        AxialProfile::Kind kind;
        double cornerRadius;
    };
    const Case cases[] = {{"corner radius 1 mm", AxialProfile::Kind::CornerRadius, 1e-3},
                          {"sharp corner", AxialProfile::Kind::Straight, 0}};
    ContactSolver solver;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AxialProfile prof;
        prof.kind = c.kind;
        prof.cornerRadius = c.cornerRadius;
        std::vector<double> peaks;
        for (int ny : {128, 256, 512}) {
            ContactProblem pb = roller(R, L, prof, F);
            pb.resolution = Resolution::Cells;
            pb.cellsX = 48;
            pb.cellsY = ny;
            pb.stresses = false;
            const ContactSolution s = solver.solve(pb);
            EXPECT_GT(s.edgeToMiddle, 1.1);
            EXPECT_GT(std::fabs(s.maxY), 0.3 * L);
            peaks.push_back(s.maxPressure);
            std::printf("%s, %d cells along: peak %.4e Pa at y = %.4e m, middle %.4e Pa, ratio %.3f\n", c.name, ny,
                        s.maxPressure, s.maxY, s.middlePressure, s.edgeToMiddle);
        }
        const double step1 = peaks[1] / peaks[0] - 1, step2 = peaks[2] / peaks[1] - 1;
        if (c.kind == AxialProfile::Kind::CornerRadius) {
            EXPECT_LT(std::fabs(step1), 0.01);
            EXPECT_LT(std::fabs(step2), 0.01);
        } else {
            EXPECT_GT(step2, 0.05);
        }
    }
}

TEST(ProfiledContact, LundbergProfileAtItsDesignForceIsNearlyUniform) {
    const double R = 0.005, L = 0.01, F = 10000;
    AxialProfile prof;
    prof.kind = AxialProfile::Kind::Lundberg;
    prof.designForce = F;
    ContactProblem pb = roller(R, L, prof, F);
    pb.resolution = Resolution::Cells;
    pb.cellsX = 48;
    pb.cellsY = 128;
    pb.stresses = false;
    ContactSolver solver;
    const ContactSolution s = solver.solve(pb);
    double largest = 0;
    for (double v : s.axisPressure)
        largest = std::max(largest, v / s.middlePressure);
    std::printf("Lundberg at its design force: largest pressure along the axis / middle %.4f\n", largest);
    // Within 1 % over the middle 80 % of the length; the rise in the last cells before the ends (the
    // profile is derived for a line load, blind to the contact's width) stays below a quarter.
    for (std::size_t j = 0; j < s.axisPressure.size(); ++j)
        if (std::fabs(s.grid.y[j]) <= 0.4 * L) {
            EXPECT_NEAR(s.axisPressure[j] / s.middlePressure, 1.0, 0.01) << "y " << s.grid.y[j];
        }
    EXPECT_LT(largest, 1.25);
    // No edge peak: the pressure falls towards both ends.
    EXPECT_LT(s.axisPressure.front(), s.middlePressure);
    EXPECT_LT(s.axisPressure.back(), s.middlePressure);
}

TEST(ProfiledContact, TiltedCrownedRollerLoadsOneEnd) {
    const double R = 0.005, L = 0.012, F = 3000;
    AxialProfile prof;
    prof.kind = AxialProfile::Kind::Crowned;
    prof.crownRadius = 1.0;
    ContactSolver solver;
    double centroid[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        ContactProblem pb = roller(R, L, prof, F);
        pb.geometry.tilt = k == 0 ? 0.0 : 2e-3;
        pb.resolution = Resolution::Coarse;
        pb.stresses = false;
        const ContactSolution s = solver.solve(pb);
        EXPECT_NEAR(s.force, F, 1e-9 * F);
        double q = 0, qy = 0;
        for (int j = 0; j < s.grid.ny; ++j) {
            q += s.loadPerLength[static_cast<std::size_t>(j)];
            qy += s.loadPerLength[static_cast<std::size_t>(j)] * s.grid.y[static_cast<std::size_t>(j)];
        }
        centroid[k] = qy / q;
        if (k == 1) {
            EXPECT_GT(s.maxY, 0.1 * L);
        }
    }
    EXPECT_NEAR(centroid[0], 0.0, 1e-9);
    EXPECT_GT(centroid[1], 0.1 * L);
}

TEST(ProfiledContact, ADentUnloadsTheMiddleOfAHertzContact) {
    // A dent of 1 um depth and a third of the contact radius in the flat, as a height map: the
    // pressure over it falls and moves to its rim, the force stays the given one.
    ContactProblem pb;
    pb.geometry.body1 = BodyShape{0.01, 0.01, kSteelE, kSteelNu, {}, {}, {}};
    pb.geometry.body2 = flat();
    pb.force = 1000;
    pb.resolution = Resolution::Coarse;
    pb.stresses = false;
    ContactSolver solver;
    const ContactSolution smooth = solver.solve(pb);
    const double a = smooth.halfWidthX, r = a / 3;
    HeightMap dent;
    dent.columns = dent.rows = 41;
    dent.dx = dent.dy = 2 * r / 40;
    dent.x0 = dent.y0 = -r;
    for (int j = 0; j < 41; ++j)
        for (int i = 0; i < 41; ++i) {
            const double x = dent.x0 + i * dent.dx, y = dent.y0 + j * dent.dy;
            const double s = (x * x + y * y) / (r * r);
            dent.heights.push_back(s < 1 ? -1e-6 * (1 - s) * (1 - s) : 0.0);
        }
    pb.geometry.body2.heightMap = dent;
    const ContactSolution dented = solver.solve(pb);
    EXPECT_NEAR(dented.force, pb.force, 1e-9 * pb.force);
    // The four cells around the centre.
    auto centre = [](const ContactSolution& c) {
        const int i = c.grid.nx / 2, j = c.grid.ny / 2, ny = c.grid.ny;
        auto P = [&](int u, int v) { return c.pressure[static_cast<std::size_t>(u * ny + v)]; };
        return (P(i, j) + P(i - 1, j) + P(i, j - 1) + P(i - 1, j - 1)) / 4;
    };
    EXPECT_LT(centre(dented), 0.8 * centre(smooth));
    EXPECT_GT(dented.maxPressure, smooth.maxPressure);
    EXPECT_GT(std::hypot(dented.maxX, dented.maxY), 0.3 * r);
}

TEST(ProfiledContact, ABodyFarLongerThanItsContactIsSolvedOverTheContact) {
    // A ball given a length of 30 mm and an end relief touches over a fraction of a millimetre: the
    // grid covers the Hertz contact, not the length, and the answer is the Hertz one. A crowned
    // roller under a light load touches over a short middle part of its length: the grid is laid
    // anew over that part, and the answer is the Hertz contact of the crown's radius.
    AxialProfile corner;
    corner.kind = AxialProfile::Kind::CornerRadius;
    corner.cornerRadius = 1.5e-3;
    AxialProfile chamfer;
    chamfer.kind = AxialProfile::Kind::Chamfer;
    chamfer.chamfer = 1e-3;
    AxialProfile crown;
    crown.kind = AxialProfile::Kind::Crowned;
    crown.crownRadius = 0.05;
    struct Case {
        const char* name;
        double Rx, Ry, L;
        AxialProfile profile;
        double force;
        double hertzRy; // the radius along the axis of the Hertz contact it equals
    };
    const Case cases[] = {
        {"ball, corner radius", 0.01, 0.01, 0.03, corner, 1000, 0.01},
        {"ball, chamfer", 0.01, 0.01, 0.03, chamfer, 1000, 0.01},
        {"ball, straight, short", 0.01, 0.01, 0.003, AxialProfile{}, 100, 0.01},
        {"ellipse, corner radius", 0.01, 0.0625, 0.03, corner, 1000, 0.0625},
        {"crowned roller, light load", 0.01, kInfiniteRadius, 0.03, crown, 10, crown.crownRadius},
    };
    ContactSolver solver;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContactProblem pb;
        pb.geometry.body1 = BodyShape{c.Rx, c.Ry, kSteelE, kSteelNu, c.L, c.profile, {}};
        pb.geometry.body2 = flat();
        pb.force = c.force;
        pb.stresses = false;
        ContactProblem hertz = pb;
        hertz.geometry.body1.Ry = c.hertzRy;
        const CalculationResults h = hertzPoint(hertz);
        const ContactSolution s = solver.solve(pb);
        EXPECT_LT(s.grid.ny * s.grid.dy, 0.5 * c.L);
        const double a = std::max(s.halfWidthX, s.halfWidthY), b = std::min(s.halfWidthX, s.halfWidthY);
        EXPECT_LT(rel(s.maxPressure, h.dblSigmaMax), 0.005);
        EXPECT_LT(rel(a, h.dblRadiusA), 0.005);
        EXPECT_LT(rel(b, h.dblRadiusB), 0.005);
        EXPECT_LT(rel(s.approach, h.dblDelta), 0.005);
        EXPECT_NEAR(s.force, pb.force, 1e-9 * pb.force);
    }
}

TEST(ProfiledContact, AContactOfTooFewCellsIsRefused) {
    // A grid of 8 by 8 cells laid over a Hertz contact with its margin cannot give the contact 8
    // cells each way: refused, naming the cells and the grid, rather than a pressure of a few cells.
    ContactProblem pb;
    pb.geometry.body1 = BodyShape{0.01, 0.01, kSteelE, kSteelNu, {}, {}, {}};
    pb.geometry.body2 = flat();
    pb.force = 1000;
    pb.resolution = Resolution::Cells;
    pb.cellsX = pb.cellsY = 8;
    ContactSolver solver;
    try {
        solver.solve(pb);
        ADD_FAILURE() << "solved on a grid too coarse for the contact";
    } catch (const SolverError& e) {
        EXPECT_EQ(e.kind(), SolverError::Kind::Unresolved);
        EXPECT_NE(std::string(e.what()).find("cells of the 8 by 8 grid"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("finer resolution"), std::string::npos) << e.what();
    }
    // Sixteen cells each way resolve it.
    pb.cellsX = pb.cellsY = 16;
    EXPECT_GT(solver.solve(pb).maxPressure, 0);
}

// A long, lightly crowned roller on cells some hundreds of times longer than wide, whose contact
// set keeps changing while the iteration runs: the coarse and the normal grid converge, carry the
// force, and the middle of the straight part is the Hertz line contact of its load.
TEST(ProfiledContact, LongCrownedRollerOnLongThinCellsConverges) {
    const double inch = 0.0254;
    AxialProfile crown;
    crown.kind = AxialProfile::Kind::Crowned;
    crown.crownRadius = 42820.5 * inch;
    crown.straightLength = 7.5 * inch;
    ContactProblem pb = roller(15 * inch, 15 * inch, crown, 5000 * 4.4482216152605);
    pb.geometry.body1.E = 210e9;
    pb.geometry.body1.nu = 0.29;
    pb.geometry.body2 = BodyShape{20 * inch, kInfiniteRadius, 200e9, 0.3, {}, {}, {}};
    pb.stresses = false;
    ContactSolver solver;
    for (Resolution r : {Resolution::Coarse, Resolution::Normal}) {
        SCOPED_TRACE(static_cast<int>(r));
        pb.resolution = r;
        const ContactSolution s = solver.solve(pb);
        EXPECT_GT(s.grid.dy / s.grid.dx, 100.0);
        EXPECT_LT(rel(s.force, pb.force), 1e-9);
        EXPECT_LT(rel(s.middlePressure, s.middleLineP0), 0.01);
    }
}
