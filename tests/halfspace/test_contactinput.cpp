// What the contact solver refuses, with the message that says why, before it calculates anything:
// profile tables out of order, with gaps or with non-numbers (line and column named), a height map
// with a non-number, a length of 0, a tilt that lifts the roller off, a grid larger than the memory;
// and the profiles and readers that it accepts.
#include "halfspace/contactgeometry.h"
#include "halfspace/profiledcontact.h"
#include "halfspace/solvererror.h"

#include "engine/calculation.h"
#include "engine/constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using namespace calvoro;
using namespace calvoro::halfspace;

namespace {

// A roller of length `length` with a 0.005 radius one way and an infinite one the other, pressed
// by 3000 onto a flat body 2 (both radii infinite), both bodies with 210e9 and 0.3. Every refusal
// case starts from this valid problem and changes one thing, so the message checked comes from
// that one change.
ContactProblem steelRoller(double length) {
    ContactProblem pb;
    pb.geometry.body1 = BodyShape{0.005, kInfiniteRadius, 210e9, 0.3, length, {}, {}};
    pb.geometry.body2 = BodyShape{kInfiniteRadius, kInfiniteRadius, 210e9, 0.3, {}, {}, {}};
    pb.force = 3000;
    pb.resolution = Resolution::Coarse;
    pb.stresses = false;
    return pb;
}

// The error a call throws: its kind and message.
struct Thrown {
    // Stays false when the call returns normally; kind and message then keep their defaults and
    // mean nothing.
    bool thrown = false;
    SolverError::Kind kind = SolverError::Kind::BadInput;
    std::string message;
};

// Only SolverError is caught, so any other exception escapes and fails the test rather than being
// read as a refusal.
Thrown thrownBy(const std::function<void()>& f) {
    Thrown t;
    try {
        f();
    } catch (const SolverError& e) {
        t.thrown = true;
        t.kind = e.kind();
        t.message = e.what();
    }
    return t;
}

} // namespace

TEST(ContactInput, ProfileTablesAreReadOrRefusedWithLineAndColumn) {
    struct Case {
        const char* name;
        const char* text;
        bool ok;
        const char* says; // part of the message
    };
    // Each text is read with positions scaled by 1e-3 and drops by 1e-6, so the files are in mm
    // and µm; the first case also has a header line and CRLF endings, which must be accepted.
    const Case cases[] = {
        {"comma separated with a header", "y mm,drop um\r\n0,0\r\n2,0.5\r\n5,3\r\n", true, ""},
        {"blanks and a comment", "# measured\n-5 3\n0 0\n5 3\n", true, ""},
        {"out of order", "0,0\n3,1\n2,2\n5,3\n", false, "line 3: position 2 does not follow"},
        {"a gap in a line", "0,0\n2,\n5,3\n", false, "line 2, column 2: the value is missing"},
        {"a missing drop", "0 0\n2\n5 3\n", false, "line 2, column 2: the value is missing"},
        {"not a number", "0,0\n2,abc\n5,3\n", false, "line 2, column 2: \"abc\" is not a number"},
        {"not a number in the position", "0;0\n1x;1\n", false, "line 2, column 1: \"1x\" is not a number"},
        {"three values", "0,0,1\n", false, "line 1: 3 values"},
        {"one line only", "0,0\n", false, "at least two lines"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AxialProfile p;
        // A fresh profile per case, so a table read by an earlier case cannot leak into the next
        // one.
        const Thrown t = thrownBy([&] { readProfileTable(c.text, 1e-3, 1e-6, p); });
        EXPECT_EQ(t.thrown, !c.ok) << t.message;
        if (!c.ok) {
            EXPECT_EQ(t.kind, SolverError::Kind::BadTable);
            // Only a part of the message is required, so the wording around line and column can
            // change without breaking the test.
            EXPECT_NE(t.message.find(c.says), std::string::npos) << t.message;
        }
    }
    AxialProfile p;
    // Positions 0, 2 and 5 mm with drops 0, 0.5 and 3 µm.
    readProfileTable("0,0\n2,0.5\n5,3\n", 1e-3, 1e-6, p);
    // A table from the middle describes one half, mirrored; linear between its points.
    EXPECT_NEAR(profileDrop(p, 0.01, 1e11, 100, 1e-3), 0.25e-6, 1e-15);
    // y = -3.5 mm is mirrored to 3.5 mm, 1.5 mm into the 2–5 mm segment whose drop rises 2.5 µm
    // over 3 mm: 0.5 + 1.25 = 1.75 µm.
    EXPECT_NEAR(profileDrop(p, 0.01, 1e11, 100, -3.5e-3), (0.5 + 1.5 / 3 * 2.5) * 1e-6, 1e-15);
}

TEST(ContactInput, ProfilesGiveTheirDrops) {
    const double L = 0.02, Estar = 115e9, kx = 200;
    struct Case {
        const char* name;
        AxialProfile p;
        double y, drop;
    };
    // The one value a goes into every parameter field, so whichever field the kind reads gets it;
    // b only sets the straight length.
    auto make = [](AxialProfile::Kind k, double a, double b = 0) {
        AxialProfile p;
        p.kind = k;
        p.cornerRadius = a;
        p.chamfer = a;
        p.crownRadius = a;
        p.straightLength = b;
        p.designForce = a;
        return p;
    };
    using K = AxialProfile::Kind;
    const double Q = 5000;
    // With L = 0.02 the half length is 0.01, so y = 0.0095 lies 0.5e-3 into a 1e-3 corner arc, and
    // the 0.5e-3 chamfer starting at 0.0095 drops 0.4e-3 by y = 0.0099.
    const Case cases[] = {
        {"straight", make(K::Straight, 0), 0.0099, 0},
        {"corner radius, straight part", make(K::CornerRadius, 1e-3), 0.008, 0},
        {"corner radius, on the arc", make(K::CornerRadius, 1e-3), 0.0095, 1e-3 - std::sqrt(1e-6 - 0.25e-6)},
        {"chamfer", make(K::Chamfer, 0.5e-3), 0.0099, 0.4e-3},
        {"crown over the whole length", make(K::Crowned, 2.0), 0.01, 2.0 - std::sqrt(4.0 - 1e-4)},
        {"crown beyond a straight middle", make(K::Crowned, 2.0, 0.01), 0.008, 2.0 - std::sqrt(4.0 - 9e-6)},
        {"Lundberg", make(K::Lundberg, Q), 0.005, Q / (kTruePi * Estar * L) * std::log(1 / (1 - 0.25))},
        {"Johns and Gohar",
         [&] {
             AxialProfile p = make(K::JohnsGohar, Q);
             p.johnsGoharFactor = 0.3033;
             return p;
         }(),
         0.005,
         // b = sqrt(4 Q / (pi L E* kx)) on half the length a = L/2 softens the logarithm.
         Q / (kTruePi * Estar * L) *
             std::log(1 / (1 - (1 - 0.3033 * std::sqrt(4 * Q / (kTruePi * L * Estar * kx)) / (L / 2)) * 0.25))},
        {"beyond the length", make(K::Straight, 0), 0.0101, INFINITY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The arguments are the profile, the whole length, E*, kx and the axial position y
        // measured from the middle.
        const double d = profileDrop(c.p, L, Estar, kx, c.y);
        // A point beyond the half length is expected to have an infinite drop, which cannot be
        // compared within a tolerance.
        if (std::isinf(c.drop))
            EXPECT_TRUE(std::isinf(d));
        else
            EXPECT_NEAR(d, c.drop, 1e-12 * std::max(1.0, c.drop) + 1e-18);
    }
}

TEST(ContactInput, HeightMapsAreReadOrRefused) {
    // Four values 0, 1, 2 and 3 scaled by 1e-6; the test expects them as nodes 1e-3 apart starting
    // at the origin.
    const HeightMap m = readHeightMap("0,1\n2,3\n", 1e-6, 0, 0, 1e-3, 1e-3);
    // The point midway between all four nodes takes their mean: (0+1+2+3)/4 = 1.5, times 1e-6.
    EXPECT_NEAR(m.at(0.5e-3, 0.5e-3), 1.5e-6, 1e-18);
    // A point outside the map reads as 0, not as an error.
    EXPECT_EQ(m.at(-1e-3, 0), 0.0);
    struct Case {
        const char* name;
        const char* text;
        const char* says;
    };
    const Case cases[] = {
        {"not a number", "0,1\n2,x\n", "line 2, column 2: \"x\" is not a number"},
        {"a gap", "0,1\n,3\n", "line 2, column 1: the value is missing"},
        {"rows of different lengths", "0,1,2\n2,3\n", "line 2: 2 values, but the first row has 3"},
        {"nan is not a number", "0,nan\n", "line 1, column 2: \"nan\" is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Thrown t = thrownBy([&] { readHeightMap(c.text, 1e-6, 0, 0, 1e-3, 1e-3); });
        // ASSERT, not EXPECT, so an unthrown result never reaches the kind and message checks.
        ASSERT_TRUE(t.thrown);
        EXPECT_EQ(t.kind, SolverError::Kind::BadTable);
        EXPECT_NE(t.message.find(c.says), std::string::npos) << t.message;
    }
}

TEST(ContactInput, BadProblemsAreRefusedBeforeAnythingIsCalculated) {
    struct Case {
        const char* name;
        std::function<void(ContactProblem&)> change;
        SolverError::Kind kind;
        const char* says;
    };
    const Case cases[] = {
        {"length 0", [](ContactProblem& p) { p.geometry.body1.length = 0.0; }, SolverError::Kind::BadInput,
         "length of body 1 must be > 0, but got 0"},
        {"force 0", [](ContactProblem& p) { p.force = 0; }, SolverError::Kind::BadInput, "force must be > 0"},
        {"tilt lifting the roller off",
         [](ContactProblem& p) {
             p.geometry.body1.profile.kind = AxialProfile::Kind::Crowned;
             p.geometry.body1.profile.crownRadius = 1.0;
             p.geometry.tilt = 0.02;
         },
         SolverError::Kind::LiftOff, "lifts the roller off the other body"},
        {"a grid the memory cannot hold",
         [](ContactProblem& p) {
             p.resolution = Resolution::Cells;
             // 16384 × 16384 is about 2.7e8 cells, which is expected to be refused against the
             // free memory.
             p.cellsX = p.cellsY = 16384;
         },
         SolverError::Kind::OutOfMemory, "MB free"},
        {"a grid beyond any memory",
         [](ContactProblem& p) {
             p.resolution = Resolution::Cells;
             // 2^20 × 2^20 = 2^40 cells, which must be refused by a count check before any memory
             // is asked for.
             p.cellsX = 1 << 20;
             p.cellsY = 1 << 20;
         },
         SolverError::Kind::OutOfMemory, "cells is more than"},
        {"an unordered table",
         [](ContactProblem& p) {
             p.geometry.body1.profile.kind = AxialProfile::Kind::Table;
             p.geometry.body1.profile.tablePosition = {0, 2e-3, 1e-3, 5e-3};
             p.geometry.body1.profile.tableDrop = {0, 1e-6, 2e-6, 3e-6};
         },
         SolverError::Kind::BadTable, "line 3: position"},
        {"a table short of the length",
         [](ContactProblem& p) {
             p.geometry.body1.profile.kind = AxialProfile::Kind::Table;
             // The table ends at 2 mm, but half of the length 0.01 needs positions up to 0.005 m.
             p.geometry.body1.profile.tablePosition = {0, 2e-3};
             p.geometry.body1.profile.tableDrop = {0, 1e-6};
         },
         SolverError::Kind::BadTable, "the length needs 0 to 0.005 m"},
        {"a line contact without a length", [](ContactProblem& p) { p.geometry.body1.length.reset(); },
         SolverError::Kind::BadInput, "touch along a line"},
        {"a tilt without a length",
         [](ContactProblem& p) {
             // Setting Ry, unlike the case before, means removing the length is expected to fail
             // on the tilt rather than on a line contact.
             p.geometry.body1.Ry = 0.005;
             p.geometry.body1.length.reset();
             p.geometry.tilt = 1e-3;
         },
         SolverError::Kind::BadInput, "A tilt needs a roller"},
        {"Poisson's ratio", [](ContactProblem& p) { p.geometry.body2.nu = 0.6; }, SolverError::Kind::BadInput,
         "Poisson's ratio 2 must lie in (0, 0.5], but got 0.6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new problem and solver per case, so the change of one case cannot carry over to the
        // next.
        ContactProblem pb = steelRoller(0.01);
        c.change(pb);
        ContactSolver solver;
        const Thrown t = thrownBy([&] { solver.solve(pb); });
        ASSERT_TRUE(t.thrown);
        EXPECT_EQ(t.kind, c.kind) << t.message;
        EXPECT_NE(t.message.find(c.says), std::string::npos) << t.message;
    }
}

TEST(ContactInput, ProgressCanCancelASolve) {
    ContactProblem pb = steelRoller(0.01);
    ContactSolver solver;
    int calls = 0;
    SolveControl control;
    // The callback allows the first report and returns false on the second, which must end the
    // solve with a Cancelled error.
    control.progress = [&](const std::string&, double) { return ++calls < 2; };
    const Thrown t = thrownBy([&] { solver.solve(pb, control); });
    EXPECT_TRUE(t.thrown);
    EXPECT_EQ(t.kind, SolverError::Kind::Cancelled);
}
