// The profiled contact of a case: its JSON written and read back for every kind of profile, the
// members a damaged one names, a case with and without it; and the settings as the solver's
// inputs: the calculation's bodies taken, the faults named, the presets.
#include "run/profilesettings.h"
#include "session/codec/casecodec.h"
#include "session/codec/profilecodec.h"

#include "engine/calculation.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace calvoro;
using Kind = halfspace::AxialProfile::Kind;
using json::Json;

namespace {

// Compares every member with exact equality, so a round trip passes only if each double keeps
// every bit. A height map counts as equal when both sides lack one, or when both have one whose
// heights, columns, dx and y0 match.
bool sameSettings(const ProfileSettings& a, const ProfileSettings& b) {
    auto body = [](const BodyProfile& x, const BodyProfile& y) {
        const halfspace::AxialProfile &p = x.profile, &q = y.profile;
        // Short-circuits on the has_value test, so the map is dereferenced only when both sides
        // hold one.
        const bool maps = x.heightMap.has_value() == y.heightMap.has_value() &&
                          (!x.heightMap || (x.heightMap->heights == y.heightMap->heights &&
                                            x.heightMap->columns == y.heightMap->columns &&
                                            x.heightMap->dx == y.heightMap->dx && x.heightMap->y0 == y.heightMap->y0));
        return x.bounded == y.bounded && x.length == y.length && p.kind == q.kind && p.cornerRadius == q.cornerRadius &&
               p.chamfer == q.chamfer && p.crownRadius == q.crownRadius && p.straightLength == q.straightLength &&
               p.designForce == q.designForce && p.johnsGoharFactor == q.johnsGoharFactor &&
               p.tablePosition == q.tablePosition && p.tableDrop == q.tableDrop && x.profileFile == y.profileFile &&
               maps && x.heightMapFile == y.heightMapFile;
    };
    // Beyond the two bodies, the tilt, the resolution, the cell counts and the stress measure must
    // all match.
    return body(a.body1, b.body1) && body(a.body2, b.body2) && a.tilt == b.tilt && a.resolution == b.resolution &&
           a.cellsX == b.cellsX && a.cellsY == b.cellsY && a.measure == b.measure;
}

// A roller of 12 mm on a flat, steel on steel, 4 kN, as the main window's line contact holds it.
RunInputs lineContact() {
    // Here R1y, R2x and R2y hold kFlatRadius. profiledRunInputs turns these into kInfiniteRadius,
    // and the length of 0.012 m becomes a bounded body's length when the body has none of its own.
    RunInputs in;
    in.contact = ContactKind::Line;
    in.R1x = 0.006;
    in.R1y = kFlatRadius;
    in.R2x = kFlatRadius;
    in.R2y = kFlatRadius;
    in.E1 = in.E2 = 210e9;
    in.nu1 = in.nu2 = 0.3;
    in.Fn = 4000;
    in.length = 0.012;
    return in;
}

} // namespace

// Each kind of profile, with a tilt, a height map and every resolution and measure, reads back
// as it was written; members its kind does not use are left out.
TEST(ProfileCodec, WritesAndReadsBackEveryKind) {
    // Each row pairs a profile kind with whether body 1 is bounded. The unbounded row is the only
    // one whose kind is never written.
    struct Case {
        const char* name;
        Kind kind;
        bool bounded;
    } cases[] = {{"unbounded", Kind::Straight, false},
                 {"straight", Kind::Straight, true},
                 {"corner radius", Kind::CornerRadius, true},
                 {"chamfer", Kind::Chamfer, true},
                 {"crowned", Kind::Crowned, true},
                 {"Lundberg", Kind::Lundberg, true},
                 {"Johns-Gohar", Kind::JohnsGohar, true},
                 {"measured", Kind::Table, true}};
    // Lets one loop cover many combinations. The tilt cycles through -3.5e-4, 0 and 3.5e-4 rad via
    // n % 3 - 1, and the resolution and measure cycle through their first four enumerator values
    // via n % 4. For example, n = 4 gives tilt 0, resolution 0 and measure 0.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileSettings s;
        s.body1.bounded = c.bounded;
        s.body1.profile.kind = c.kind;
        // Bounded rows at even n (corner radius, crowned, Johns-Gohar) get their own length of
        // 0.0125 m. The other rows leave it empty, so both a set and an absent length are read
        // back.
        if (c.bounded && n % 2 == 0)
            s.body1.length = 0.0125;
        halfspace::AxialProfile& p = s.body1.profile;
        // Each kind sets only the members it uses, so the checks after the round trip can confirm
        // that other kinds' members are left out of the JSON.
        switch (c.kind) {
        case Kind::CornerRadius:
            p.cornerRadius = 0.6e-3;
            break;
        case Kind::Chamfer:
            p.chamfer = 0.3e-3;
            break;
        case Kind::Crowned:
            p.crownRadius = 1.75;
            p.straightLength = 5e-3;
            break;
        case Kind::Lundberg:
            p.designForce = 3500;
            break;
        case Kind::JohnsGohar:
            p.designForce = 3500;
            p.johnsGoharFactor = 0.25;
            break;
        // Positions and drops are paired by index and must have the same count, here three points
        // each. The file name is kept alongside the table.
        case Kind::Table:
            p.tablePosition = {0, 2e-3, 6e-3};
            p.tableDrop = {0, 0.1e-6, 4e-6};
            s.body1.profileFile = "profile 7.csv";
            break;
        case Kind::Straight:
            break;
        }
        // Body 2 carries the same height map and file name in every row. This tests a map on the
        // unbounded body next to each kind of profile on body 1.
        s.body2.heightMap = halfspace::HeightMap{
            3, 2, -1e-5, -5e-6, 1e-5, 1e-5, {0, 1e-6, 0, -2e-6, 0, 0.5e-6},
        };
        s.body2.heightMapFile = "dent.csv";
        s.tilt = 3.5e-4 * (n % 3 - 1);
        s.resolution = static_cast<halfspace::Resolution>(n % 4);
        // Cell counts are set only for the Cells resolution. In every other row both sides keep
        // the default counts, and sameSettings still compares them.
        if (s.resolution == halfspace::Resolution::Cells) {
            s.cellsX = 96;
            s.cellsY = 160;
        }
        s.measure = static_cast<StressMeasure>(n % 4);
        ++n;
        // readProfileObject returns an empty string on success; otherwise it returns the dotted
        // name of the faulty member.
        const Json o = profileObject(s);
        ProfileSettings back;
        EXPECT_EQ(readProfileObject(o, back), "") << json::write(o);
        EXPECT_TRUE(sameSettings(s, back)) << json::write(o);
        // Through the text of a case as well: the numbers keep every bit.
        ProfileSettings again;
        json::ParseError error;
        // Writing to text and parsing again shows that the number text carries every bit of each
        // double, not just the in-memory Json values.
        const auto reread = json::parse(json::write(o), error);
        ASSERT_TRUE(reread.has_value());
        EXPECT_EQ(readProfileObject(*reread, again), "");
        EXPECT_TRUE(sameSettings(s, again));
        const Json& body = o.at("body1");
        // The crown radius appears only for a bounded crowned body, and the table only for a
        // bounded measured one. Since "unbounded" is Straight, no unbounded body writes either.
        EXPECT_EQ(body.contains("crownRadius"), c.bounded && c.kind == Kind::Crowned);
        EXPECT_EQ(body.contains("table"), c.bounded && c.kind == Kind::Table);
    }
}

// A damaged member is named with its path and nothing is read.
TEST(ProfileCodec, NamesTheDamagedMember) {
    // A valid bounded table profile with two points. Every damaged case starts from its JSON.
    ProfileSettings s;
    s.body1.bounded = true;
    s.body1.profile.kind = Kind::Table;
    s.body1.profile.tablePosition = {0, 1e-3};
    s.body1.profile.tableDrop = {0, 1e-6};
    const Json good = profileObject(s);
    // The pointer is a JSON Pointer path to the member being replaced, and the member is the
    // dotted name readProfileObject must report.
    struct Case {
        const char* name;
        const char* pointer;
        Json value;
        const char* member;
    } cases[] = {
        {"kind unknown", "/body1/kind", "elliptic", "profile.body1.kind"},
        {"kind not a word", "/body1/kind", 3, "profile.body1.kind"},
        {"length not a number", "/body1/length", "12", "profile.body1.length"},
        {"table pair of three", "/body1/table", Json::array({Json::array({0, 1, 2}), Json::array({1, 2, 3})}),
         "profile.body1.table"},
        {"table empty", "/body1/table", Json::array(), "profile.body1.table"},
        {"table text", "/body1/table", Json::array({Json::array({0, "x"})}), "profile.body1.table"},
        {"map rows of two lengths", "/body2/heightMap",
         Json{{"dx", 1e-5}, {"dy", 1e-5}, {"heights", Json::array({Json::array({0, 1}), Json::array({0})})}},
         "profile.body2.heightMap"},
        {"map spacing 0", "/body2/heightMap",
         Json{{"dx", 0}, {"dy", 1e-5}, {"heights", Json::array({Json::array({0, 1})})}}, "profile.body2.heightMap.dx"},
        {"body not an object", "/body2", 7, "profile.body2"},
        {"tilt text", "/tilt", "0.1", "profile.tilt"},
        {"resolution unknown", "/resolution", "medium", "profile.resolution"},
        {"cells not whole", "/cellsX", 12.5, "profile.cellsX"},
        {"stress unknown", "/stress", "rankine", "profile.stress"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json bad = good;
        // Assigning through json_pointer replaces that one member and leaves the rest of the good
        // document unchanged.
        bad[Json::json_pointer(c.pointer)] = c.value;
        ProfileSettings out;
        // The marker 0.5 must survive every refusal, including a damaged tilt. A faulty object
        // therefore writes nothing into the output settings, not even the members read before the
        // fault.
        out.tilt = 0.5;
        EXPECT_EQ(readProfileObject(bad, out), c.member);
        EXPECT_EQ(out.tilt, 0.5);
    }
    ProfileSettings out;
    // A top level that is not an object is named by the root name "profile" alone.
    EXPECT_EQ(readProfileObject(Json(4), out), "profile");
}

// A case keeps its profile; a case without one reads without one and writes none; a damaged one
// is refused naming the member.
TEST(ProfileCodec, CaseWithAndWithoutProfile) {
    CaseRecord r;
    r.inputs.dblFn = 100;
    ProfileSettings s;
    s.body1.bounded = true;
    s.body1.profile.kind = Kind::Lundberg;
    s.body1.profile.designForce = 100;
    s.tilt = 1e-4;
    r.profile = s;
    CaseRecord back;
    // The case holds a bounded Lundberg profile on body 1 and a tilt, read back from the case's
    // text.
    ASSERT_TRUE(readCaseText(caseText(r), back).ok());
    ASSERT_TRUE(back.profile.has_value());
    EXPECT_TRUE(sameSettings(*back.profile, s));
    // Writing the read-back case reproduces the same text, so reading and writing a profile is
    // stable.
    EXPECT_EQ(caseText(back), caseText(r));
    // The profile member must be taken into back.profile and must not also stay among the case's
    // unknown members.
    EXPECT_FALSE(back.unknown.contains("profile"));

    CaseRecord plain;
    plain.inputs.dblFn = 100;
    const std::string text = caseText(plain);
    // A case without a profile writes no "profile" key, and reading that text leaves the profile
    // empty.
    EXPECT_EQ(text.find("\"profile\""), std::string::npos);
    CaseRecord plainBack;
    ASSERT_TRUE(readCaseText(text, plainBack).ok());
    EXPECT_FALSE(plainBack.profile.has_value());
    EXPECT_EQ(caseText(plainBack), text);

    Json damaged = caseDocument(r);
    // An unknown kind name is refused as BadValue, and the detail gives the member's full path
    // within the case.
    damaged["profile"]["body1"]["kind"] = "round";
    CaseRecord refused;
    const CaseFault f = readCaseDocument(damaged, refused);
    EXPECT_EQ(f.problem, CaseProblem::BadValue);
    EXPECT_EQ(f.detail, "profile.body1.kind");
    EXPECT_FALSE(refused.profile.has_value());
}

// The solver's inputs of the settings: the bodies, materials and force of the calculation, the
// line contact's length for a bounded body without its own, and each fault named with its body.
TEST(ProfileSettings, MakeTheSolversInputsOrNameTheFault) {
    // Only body 1 is bounded here, and without its own length, so it takes the line contact's
    // length.
    const RunInputs main = lineContact();
    ProfileSettings s;
    s.body1.bounded = true;
    ProfiledRunInputs in;
    ASSERT_TRUE(profiledRunInputs(main, s, in).ok());
    EXPECT_EQ(in.body1.Rx, 0.006);
    // A flat radius in the calculation becomes kInfiniteRadius in the solver's inputs.
    EXPECT_EQ(in.body1.Ry, kInfiniteRadius);
    EXPECT_EQ(in.body2.Rx, kInfiniteRadius);
    EXPECT_EQ(in.body1.length, std::optional<double>(0.012));
    // Body 2 is unbounded, so it gets no length even in a line contact.
    EXPECT_FALSE(in.body2.length.has_value());
    EXPECT_EQ(in.dblFn, 4000);
    EXPECT_EQ(in.body1.E, 210e9);

    using F = ProfileInputFault;
    // Each row changes copies of the calculation and settings. It gives the expected fault kind,
    // the body it names (1 or 2) and the limit reported, which is 0 where no limit applies.
    struct Case {
        const char* name;
        void (*change)(RunInputs&, ProfileSettings&);
        F::Kind fault;
        int body;
        double limit;
    } cases[] = {
        {"point contact roller without length", [](RunInputs& m, ProfileSettings&) { m.contact = ContactKind::Point; },
         F::NoLength, 1, 0},
        {"body 2 bounded in a point contact",
         [](RunInputs& m, ProfileSettings& p) {
             // Body 1 gets its own length, so the point contact's missing line length fails only
             // for body 2, which is bounded without one.
             m.contact = ContactKind::Point;
             p.body1.length = 0.01;
             p.body2.bounded = true;
         },
         F::NoLength, 2, 0},
        {"line contact of two unbounded bodies", [](RunInputs&, ProfileSettings& p) { p.body1.bounded = false; },
         F::LineNoRoller, 1, 0},
        {"length 0", [](RunInputs&, ProfileSettings& p) { p.body1.length = 0.0; }, F::Length, 1, 0},
        {"corner radius over half the length",
         [](RunInputs&, ProfileSettings& p) {
             p.body1.profile.kind = Kind::CornerRadius;
             // The limit is half the 0.012 m line length, 0.006 m, and 0.0061 m exceeds it. A
             // chamfer of its default 0 is refused with the same limit.
             p.body1.profile.cornerRadius = 0.0061;
         },
         F::CornerRadius, 1, 0.006},
        {"chamfer 0", [](RunInputs&, ProfileSettings& p) { p.body1.profile.kind = Kind::Chamfer; }, F::Chamfer, 1,
         0.006},
        {"straight part as long as the roller",
         [](RunInputs&, ProfileSettings& p) {
             p.body1.profile.kind = Kind::Crowned;
             p.body1.profile.crownRadius = 1;
             // The straight part must be shorter than the roller, so 0.012 m is refused with the
             // roller's length as the limit.
             p.body1.profile.straightLength = 0.012;
         },
         F::StraightLength, 1, 0.012},
        {"crown radius shorter than the crowned half",
         [](RunInputs&, ProfileSettings& p) {
             p.body1.profile.kind = Kind::Crowned;
             p.body1.profile.crownRadius = 0.002;
             // The crowned half is (0.012 - 0.004) / 2 = 0.004 m, and a crown radius of 0.002 m is
             // below it. The reported limit is that 0.004 m.
             p.body1.profile.straightLength = 0.004;
         },
         F::CrownRadius, 1, 0.004},
        {"design force 0", [](RunInputs&, ProfileSettings& p) { p.body1.profile.kind = Kind::Lundberg; },
         F::DesignForce, 1, 0},
        {"Johns-Gohar factor 10",
         [](RunInputs&, ProfileSettings& p) {
             p.body1.profile.kind = Kind::JohnsGohar;
             p.body1.profile.designForce = 1;
             p.body1.profile.johnsGoharFactor = 10;
         },
         F::JohnsGoharFactor, 1, 10},
        {"body 2's own length",
         [](RunInputs&, ProfileSettings& p) {
             p.body2.bounded = true;
             // A bounded body 2 with a negative length of its own is refused for body 2, with
             // limit 0.
             p.body2.length = -1.0;
         },
         F::Length, 2, 0},
        {"tilt of 50 degrees", [](RunInputs&, ProfileSettings& p) { p.tilt = 50 * 3.141592653589793 / 180; }, F::Tilt,
         1, 3.141592653589793 / 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunInputs m = main;
        // Each row starts again from the passing line contact, so it fails only through its own
        // change.
        ProfileSettings p = s;
        c.change(m, p);
        ProfiledRunInputs out;
        // The marker -1 must survive every fault: profiledRunInputs leaves its output untouched
        // unless it succeeds.
        out.dblFn = -1;
        const F f = profiledRunInputs(m, p, out);
        EXPECT_EQ(f.kind, c.fault);
        EXPECT_EQ(f.body, c.body);
        // The 50 degree tilt reports a limit of pi/4, that is 45 degrees, in radians.
        EXPECT_NEAR(f.limit, c.limit, 1e-15);
        EXPECT_EQ(out.dblFn, -1); // left as it was
    }
}

// The presets: the roller of the line contact's length, its profile for the force; the ball's
// check leaves both bodies unbounded; the resolution and the measure shown stay.
TEST(ProfileSettings, PresetsStartFromTheCalculation) {
    // The current settings hold values that a preset either keeps (resolution, measure) or resets
    // (tilt, body 2 bounded).
    const RunInputs main = lineContact();
    ProfileSettings current;
    current.resolution = halfspace::Resolution::Fine;
    current.measure = StressMeasure::Tresca;
    current.tilt = 1e-3;
    current.body2.bounded = true;

    // The cylindrical roller gets a corner radius of a twentieth of the line length, 0.012 / 20 =
    // 0.6 mm. Body 1's length stays empty so it follows the line contact.
    const ProfileSettings cyl = presetSettings(ProfilePreset::CylindricalRoller, main, current);
    EXPECT_TRUE(cyl.body1.bounded);
    EXPECT_FALSE(cyl.body1.length.has_value()); // follows the line contact
    EXPECT_EQ(cyl.body1.profile.kind, Kind::CornerRadius);
    EXPECT_DOUBLE_EQ(cyl.body1.profile.cornerRadius, 0.012 / 20);
    EXPECT_FALSE(cyl.body2.bounded);
    // The preset resets the tilt to 0 and unbounds body 2, even though the current settings had
    // both set.
    EXPECT_EQ(cyl.tilt, 0);
    EXPECT_EQ(cyl.resolution, halfspace::Resolution::Fine);
    EXPECT_EQ(cyl.measure, StressMeasure::Tresca);

    // The crown drops at the ends 1.5 times the approach of Palmgren's formula for steel rollers,
    // 3.84e-5 Q^0.9 / L^0.8 mm = 9.2 um for 4000 N over 12 mm; half as far for a pair twice as stiff.
    const ProfileSettings crowned = presetSettings(ProfilePreset::CrownedRoller, main, current);
    ASSERT_EQ(crowned.body1.profile.kind, Kind::Crowned);
    EXPECT_DOUBLE_EQ(crowned.body1.profile.straightLength, 0.006);
    // Worked example: 4000^0.9 is about 1747 and 12^0.8 about 7.30. So 3.84e-5 * 1747 / 7.30 is
    // about 0.00919 mm, and 1.5 times that is 13.8 um.
    const double drop = 1.5 * 3.84e-5 * std::pow(4000, 0.9) / std::pow(12, 0.8) * 1e-3;
    EXPECT_NEAR(drop, 13.8e-6, 0.1e-6);
    // The preset's straight part of 0.006 m leaves (0.012 - 0.006) / 2 = 0.003 m crowned at each
    // end.
    const double s = 0.003; // the crowned part of each end
    const halfspace::AxialProfile& p = crowned.body1.profile;
    // The sagitta R - sqrt(R^2 - s^2) of the crown over the crowned part must equal the intended
    // drop, within a relative 1e-9.
    EXPECT_NEAR(p.crownRadius - std::sqrt(p.crownRadius * p.crownRadius - s * s), drop, 1e-9 * drop);
    RunInputs stiff = main;
    // Doubling both moduli doubles the pair's stiffness. The expected drop halves, and the crown
    // radius must give half the sagitta over the same 3 mm.
    stiff.E1 = stiff.E2 = 420e9;
    const halfspace::AxialProfile& q = presetSettings(ProfilePreset::CrownedRoller, stiff, current).body1.profile;
    EXPECT_NEAR(q.crownRadius - std::sqrt(q.crownRadius * q.crownRadius - s * s), drop / 2, 1e-9 * drop);

    const ProfileSettings log = presetSettings(ProfilePreset::LogarithmicRoller, main, current);
    EXPECT_EQ(log.body1.profile.kind, Kind::Lundberg);
    // The logarithmic roller is a Lundberg profile designed for the calculation's own normal force
    // of 4000 N.
    EXPECT_EQ(log.body1.profile.designForce, 4000);

    const ProfileSettings ball = presetSettings(ProfilePreset::BallHertzCheck, main, current);
    EXPECT_FALSE(ball.body1.bounded);
    // The ball check unbounds both bodies, overriding the current settings' bounded body 2.
    EXPECT_FALSE(ball.body2.bounded);

    // A point contact's roller is twice its radius long, given as its own length.
    RunInputs point = main;
    // A point contact has no line length, so the cylindrical preset gives body 1 its own length of
    // 2 * R1x = 0.012 m.
    point.contact = ContactKind::Point;
    EXPECT_EQ(presetSettings(ProfilePreset::CylindricalRoller, point, current).body1.length,
              std::optional<double>(0.012));
}
