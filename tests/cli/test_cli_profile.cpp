// calvoro-cli's profiled contact: a line or case with a "profile" member solved numerically, its
// numbers the solver's own to the last bit, the same whatever the jobs, the pressure map written
// under a name the program makes, and each bad profile answered with its reason beside the Hertz
// results.
#include "cli/arguments.h"
#include "cli/profileoutput.h"
#include "halfspace/profiledcontact.h"
#include "run/profiledrun.h"
#include "run/profilesettings.h"
#include "run/rules/casemembers.h"
#include "session/codec/casecodec.h"
#include "session/codec/jsoncodec.h"
#include "session/codec/profilecodec.h"
#include "cli_process_helpers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace calvoro;
using json::Json;
namespace fs = std::filesystem;

namespace {

// Splits the tool's output into one JSON answer per non-blank line. A line that fails to parse
// still adds an empty Json, so the count matches the answered lines and a bad line shows up as a
// missing member rather than a shorter list.
std::vector<Json> answersOf(const std::string& out) {
    std::vector<Json> objects;
    std::istringstream lines(out);
    std::string l;
    json::ParseError error;
    while (std::getline(lines, l))
        if (!test::trimmed(l).empty())
            objects.push_back(json::parse(l, error).value_or(Json()));
    return objects;
}

// Runs the tool once with a single input line and the given flags, and expects exactly one answer.
// When there is none, it returns an empty Json after the expectation has reported the output and
// error text.
Json answerTo(const std::string& line, const std::vector<std::string>& args = {}) {
    const test::CliRun r = test::runCli(CALVORO_CLI, args, line + "\n");
    const std::vector<Json> a = answersOf(r.out);
    EXPECT_EQ(a.size(), 1u) << r.out << r.err;
    return a.empty() ? Json() : a.front();
}

// A steel roller of radius 5 mm and length 10 mm on a flat race, and a ball of 6.35 mm on a flat.
const std::string kRoller = R"("contact":"line","dblR11":0.005,"dblR21":9.9e200,"chkInf21":true,"dblE1":210e9,)"
                            R"("dblE2":210e9,"dblNu1":0.3,"dblNu2":0.3,"dblFn":5000,"dblLength":0.01)";
// dblR21 and dblR22 of 9.9e200 give the ball's flat counterpart, the same large radius the
// roller's race uses.
const std::string kBall = R"("contact":"point","dblR11":0.00635,"dblR12":0.00635,"dblR21":9.9e200,)"
                          R"("dblR22":9.9e200,"dblE1":210e9,"dblE2":210e9,"dblNu1":0.3,"dblNu2":0.3,"dblFn":100)";

// The profile objects below are read both by the tool, inside a line, and by direct() through
// readProfileObject. This keeps both sides on one set of settings. Each is solved on the coarse
// grid.
const char* const kCrowned =
    R"({"body1":{"kind":"crowned","crownRadius":0.5,"straightLength":0.005},"resolution":"coarse"})";
// The same crowned roller with a small tilt of 0.0002. The bad-profile test uses 0.02, which lifts
// the roller off.
const char* const kTilted =
    R"({"body1":{"kind":"crowned","crownRadius":0.5,"straightLength":0.005},"tilt":0.0002,"resolution":"coarse"})";
const char* const kCorners = R"({"body1":{"kind":"cornerRadius","cornerRadius":0.0005},"resolution":"coarse"})";
const char* const kLundberg = R"({"body1":{"kind":"lundberg","designForce":5000},"resolution":"coarse"})";
// Only a resolution, no body: the ball is solved numerically with its own radii, so the result can
// be set beside the Hertz answer.
const char* const kHertzCheck = R"({"resolution":"coarse"})";

// Builds one input line by appending a "profile" member to the case members, for example
// {"contact":"line",...,"profile":{...}}.
std::string lineOf(const std::string& inputs, const std::string& profile) {
    return "{" + inputs + ",\"profile\":" + profile + "}";
}

// The run of the same case straight through the solver, without the tool.
ProfiledRunResults direct(bool line, const std::string& profile, bool stresses = true) {
    // These inputs must match kRoller and kBall member for member. The first test compares the
    // tool's numbers to these with exact equality, so any difference, even in the last bit, fails
    // it.
    RunInputs in;
    in.contact = line ? ContactKind::Line : ContactKind::Point;
    in.E1 = in.E2 = 210e9;
    in.nu1 = in.nu2 = 0.3;
    if (line) {
        in.R1x = 0.005;
        // Here the flat counterpart is given as kFlatRadius, while the tool's lines send 9.9e200
        // and, for the roller, chkInf21.
        in.R2x = in.R1y = in.R2y = kFlatRadius;
        in.Fn = 5000;
        in.length = 0.01;
    } else {
        in.R1x = in.R1y = 0.00635;
        in.R2x = in.R2y = kFlatRadius;
        in.Fn = 100;
    }
    json::ParseError error;
    ProfileSettings settings;
    // readProfileObject returns an empty string on success and a reason otherwise. The parse
    // result is dereferenced directly because every profile passed here is a literal that parses.
    EXPECT_EQ(readProfileObject(*json::parse(profile, error), settings), "");
    ProfiledRunInputs run;
    // Converts the plain inputs and profile settings into a profiled run. A non-ok result here
    // would mean the direct side itself was refused.
    EXPECT_TRUE(profiledRunInputs(in, settings, run).ok());
    run.stresses = stresses;
    // Stresses are solved on 32 depth levels. The stress maxima compared bit for bit depend on the
    // tool using the same count.
    run.depthLevels = 32;
    return runProfiledContact(run);
}

// For each case the tool runs twice, with the designed member names and with --names friendly.
// Both answers are checked against one direct solve with exact double equality.
TEST(CliProfile, TheAnswerIsTheSolversOwnToTheLastBit) {
    struct Case {
        const char* name;
        bool line;
        const char* profile;
    } cases[] = {{"crowned roller", true, kCrowned},
                 {"crowned roller tilted", true, kTilted},
                 {"straight roller with corner radii", true, kCorners},
                 {"Lundberg's profile at its design force", true, kLundberg},
                 {"ball on a flat, no profile", false, kHertzCheck}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same line text is sent under both naming schemes, so any difference between them
        // comes from the names alone.
        const Json designed = answerTo(lineOf(c.line ? kRoller : kBall, c.profile));
        const Json friendly = answerTo(lineOf(c.line ? kRoller : kBall, c.profile), {"--names", "friendly"});
        const ProfiledRunResults r = direct(c.line, c.profile);
        ASSERT_TRUE(r.ok) << r.message;
        const halfspace::ContactSolution& s = r.solution;
        ASSERT_EQ(designed.value("profileOk", false), true) << designed.dump();
        EXPECT_EQ(designed.value("ok", false), true);
        EXPECT_EQ(friendly.value("profile_valid", false), true);
        // Maps each suffix of a designed "profile…" member to the solver field it must equal.
        // Iterations and cell counts are integers held as doubles because the JSON numbers are
        // read back with get<double>.
        const std::pair<const char*, double> numbers[] = {{"PressureMax", s.maxPressure},
                                                          {"PressureMaxX", s.maxX},
                                                          {"PressureMaxY", s.maxY},
                                                          {"MiddlePressure", s.middlePressure},
                                                          {"Area", s.area},
                                                          {"Approach", s.approach},
                                                          {"Stiffness", s.stiffness},
                                                          {"Force", s.force},
                                                          {"HalfWidthX", s.halfWidthX},
                                                          {"HalfWidthY", s.halfWidthY},
                                                          {"Residual", s.change},
                                                          {"Iterations", double(s.iterations)},
                                                          {"CellsX", double(s.grid.nx)},
                                                          {"CellsY", double(s.grid.ny)}};
        // Every entry of the table is compared with EXPECT_EQ, not EXPECT_NEAR, so the written
        // numbers must round-trip to the solver's doubles exactly.
        for (const auto& [name, value] : numbers)
            EXPECT_EQ(designed.at(std::string("profile") + name).get<double>(), value) << name;
        EXPECT_EQ(friendly.at("profile_p_max").get<double>(), s.maxPressure);
        EXPECT_EQ(friendly.at("profile_approach").get<double>(), s.approach);
        // Only a line contact carries the line Hertz values and edgeToMiddle, which the solution
        // keeps beside the numerical result.
        if (c.line) {
            EXPECT_EQ(designed.at("profileLineP0").get<double>(), s.hertz.lineP0);
            EXPECT_EQ(designed.at("profileLineB").get<double>(), s.hertz.lineB);
            EXPECT_EQ(designed.at("profileEdgeToMiddle").get<double>(), s.edgeToMiddle);
        } else {
            // Two unbounded bodies have no line contact beside them.
            EXPECT_FALSE(designed.contains("profileLineP0"));
            // Friendly names keep the member with a null value, while designed names leave it out.
            EXPECT_TRUE(friendly.at("profile_line_p0").is_null());
        }
        // The stress fields are dereferenced without a check because direct() was called with
        // stresses on.
        const halfspace::BodyStressField* bodies[] = {&*s.body1, &*s.body2};
        for (int b = 0; b < 2; ++b) {
            const std::string n = std::to_string(b + 1);
            EXPECT_EQ(designed.at("profileMisesMax" + n).get<double>(), bodies[b]->mises.value);
            EXPECT_EQ(designed.at("profileMisesDepth" + n).get<double>(), bodies[b]->mises.z);
            EXPECT_EQ(designed.at("profileTrescaMax" + n).get<double>(), bodies[b]->tresca.value);
            EXPECT_EQ(designed.at("profileShearDepth" + n).get<double>(), bodies[b]->shear.z);
            EXPECT_EQ(designed.at("profileOrthogonalShearMax" + n).get<double>(), bodies[b]->tauXZ.value);
            // Friendly names group both bodies into one array, index 0 for body 1 and index 1 for
            // body 2. Designed names put the body number at the end of the member name.
            EXPECT_EQ(friendly.at("profile_mises_max")[static_cast<std::size_t>(b)].get<double>(),
                      bodies[b]->mises.value);
            EXPECT_EQ(friendly.at("profile_mises_depth")[static_cast<std::size_t>(b)].get<double>(),
                      bodies[b]->mises.z);
        }
    }
}

// With --no-maxima the pressure solution is still written and matches a direct solve with stresses
// off. No stress member for either body appears.
TEST(CliProfile, WithoutMaximaTheStressesAreNeitherSolvedNorWritten) {
    const Json a = answerTo(lineOf(kRoller, kCrowned), {"--no-maxima"});
    const ProfiledRunResults r = direct(true, kCrowned, false);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(a.at("profilePressureMax").get<double>(), r.solution.maxPressure);
    EXPECT_FALSE(a.contains("profileMisesMax1"));
    EXPECT_FALSE(a.contains("profileOrthogonalShearDepth2"));
}

TEST(CliProfile, JobsOneAndTwoGiveTheSameAnswersAndPressureMaps) {
    std::string input;
    const char* profiles[] = {kCrowned, kTilted, kCorners, kLundberg};
    // Eight rounds cycle through the four profiles twice. Each round adds a profiled roller, a
    // plain ball solved by Hertz alone, and a ball with only a resolution, giving 24 lines in
    // which profiled and plain lines alternate.
    for (int k = 0; k < 8; ++k) {
        input += lineOf(kRoller, profiles[k % 4]) + "\n";
        input += "{" + kBall + "}\n"; // a Hertz line between them
        input += lineOf(kBall, kHertzCheck) + "\n";
    }
    // The process id in the name keeps concurrent test runs from sharing a directory. Each format
    // and jobs pair gets its own subdirectory, such as json1 or csv2.
    const fs::path base = fs::temp_directory_path() / ("calvoro_profile_jobs_" + std::to_string(::getpid()));
    for (const char* format : {"json", "csv"}) {
        SCOPED_TRACE(format);
        // Declared inside the format loop, so the jobs 1 run of each format is the reference for
        // that format's jobs 2 run.
        std::string first, firstMaps;
        for (const char* jobs : {"1", "2"}) {
            const fs::path dir = base / (std::string(format) + jobs);
            fs::create_directories(dir);
            std::string in = input;
            if (std::string(format) == "csv") {
                // The same lines as CSV rows: one JSON column per member is not how a sheet looks,
                // so the rows give the roller's numbers in columns and the profile as JSON.
                in = "contact,dblR11,dblR21,chkInf21,dblE1,dblE2,dblNu1,dblNu2,dblFn,dblLength,profile\n";
                // The CSV input holds only the four roller rows, one per profile, not the 24 JSON
                // lines.
                for (int k = 0; k < 4; ++k) {
                    std::string p = profiles[k];
                    std::string quoted;
                    // Doubles each quote so the profile JSON survives as one quoted CSV field, for
                    // example {"a":1} becomes "{""a"":1}".
                    for (char ch : p)
                        quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
                    in += "line,0.005,9.9e200,true,210e9,210e9,0.3,0.3,5000,0.01,\"" + quoted + "\"\n";
                }
            }
            const test::CliRun r =
                test::runCli(CALVORO_CLI, {"--jobs", jobs, "--format", format, "--pressure-map", dir.string()}, in);
            ASSERT_EQ(r.exitCode, 0) << r.err;
            // The file names the answers give differ by directory only.
            std::string out = r.out;
            // The answers name map files by full path, and the two runs write to different
            // directories. Replacing the directory with DIR leaves only the differences that
            // matter.
            for (std::size_t at; (at = out.find(dir.string())) != std::string::npos;)
                out.replace(at, dir.string().size(), "DIR");
            std::string maps;
            std::set<std::string> names;
            // A std::set sorts the file names, so the concatenated maps do not depend on the order
            // the directory is listed in.
            for (const auto& e : fs::directory_iterator(dir))
                names.insert(e.path().filename().string());
            for (const std::string& n : names) {
                std::ifstream f(dir / n, std::ios::binary);
                maps += n + "\n" + std::string(std::istreambuf_iterator<char>(f), {});
            }
            EXPECT_FALSE(names.empty());
            // The jobs 1 run fills the reference, and the jobs 2 run must reproduce its answers
            // and every map byte for byte.
            if (first.empty()) {
                first = out;
                firstMaps = maps;
            } else {
                EXPECT_EQ(out, first);
                EXPECT_TRUE(maps == firstMaps) << "the pressure maps differ between --jobs 1 and 2";
            }
        }
    }
    // Removes every per-format directory together with the base.
    fs::remove_all(base);
}

TEST(CliProfile, ThePressureMapGoesToAFileTheProgramNamesInTheChosenDirectory) {
    const fs::path dir = fs::temp_directory_path() / ("calvoro_profile_map_" + std::to_string(::getpid()));
    // Clears anything left from an earlier run with the same process id, so the check that the
    // directory holds only one file is meaningful.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // A profile that names files of its own: they are kept as names and never opened or written.
    const std::string steering = R"({"body1":{"kind":"table","table":[[0,0],[0.003,0],[0.005,2e-6]],)"
                                 R"("tableFile":"../../escape.csv","heightMapFile":"/tmp/x"},"resolution":"coarse"})";
    const std::string input = "{" + kBall + "}\n\n" + lineOf(kRoller, steering) + "\n";
    const test::CliRun r = test::runCli(CALVORO_CLI, {"--pressure-map", dir.string()}, input);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<Json> a = answersOf(r.out);
    ASSERT_EQ(a.size(), 2u);
    // The Hertz-only ball writes no pressure map and names none.
    EXPECT_FALSE(a[0].contains("profilePressureMap"));
    ASSERT_EQ(a[1].value("profileOk", false), true) << a[1].dump();
    // Blank lines count: the roller is line 3 of the input.
    const fs::path map = dir / "pressure-map-3.csv";
    EXPECT_EQ(a[1].at("profilePressureMap").get<std::string>(), map.string());
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"pressure-map-3.csv"});
    // tableFile points two levels up from the map directory. Nothing may appear there, which shows
    // the profile's own file names are not used as paths.
    EXPECT_FALSE(fs::exists(dir.parent_path().parent_path() / "escape.csv"));

    // The map carries the force: the sum of the cells' pressures times the cell's area.
    std::ifstream f(map);
    // The map is CSV with an x,y,pressure header and one row per cell.
    std::string header, row;
    std::getline(f, header);
    EXPECT_EQ(header, "x,y,pressure");
    std::set<double> xs, ys;
    double sum = 0;
    std::size_t rows = 0;
    while (std::getline(f, row)) {
        double x = 0, y = 0, p = 0;
        ASSERT_EQ(std::sscanf(row.c_str(), "%lf,%lf,%lf", &x, &y, &p), 3) << row;
        xs.insert(x);
        ys.insert(y);
        sum += p;
        ++rows;
    }
    // One row per grid cell, so the row count must equal profileCellsX times profileCellsY.
    const double cells = a[1].at("profileCellsX").get<double>() * a[1].at("profileCellsY").get<double>();
    EXPECT_EQ(static_cast<double>(rows), cells);
    ASSERT_GT(xs.size(), 1u);
    // The cell pitch is taken from the two smallest distinct x and y positions, which gives the
    // cell size of a uniform grid. The ASSERT above makes std::next valid for xs.
    const double dx = *std::next(xs.begin()) - *xs.begin(), dy = *std::next(ys.begin()) - *ys.begin();
    // Pressure summed over cells times the cell area must give back the roller's 5000 N, within a
    // relative 1e-6, that is ±0.005 N.
    EXPECT_NEAR(sum * dx * dy, 5000.0, 5000.0 * 1e-6);

    // A directory that does not exist is refused before any input is read. The tool exits with
    // status 2 and gives the reason on stderr.
    const test::CliRun missing = test::runCli(CALVORO_CLI, {"--pressure-map", (dir / "none").string()}, "");
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("--pressure-map takes an existing directory"), std::string::npos) << missing.err;
    fs::remove_all(dir);
}

// Each bad profile still yields ok true and the Hertz result dblSigmaMax. Only the profile part
// fails, with profileOk false, a message holding the given text, and no profiled numbers.
TEST(CliProfile, ABadProfileIsAnsweredWithItsReasonBesideTheHertzResults) {
    struct Case {
        const char* name;
        std::string inputs, profile;
        const char* message; // within profileMessage
    } cases[] = {
        {"profile table out of order", kRoller,
         R"({"body1":{"kind":"table","table":[[0,0],[0.004,1e-6],[0.002,2e-6],[0.005,3e-6]]},"resolution":"coarse"})",
         "line 3: position 0.002 m does not follow 0.004 m"},
        {"tilt that lifts the roller off", kRoller,
         R"({"body1":{"kind":"crowned","crownRadius":0.5,"straightLength":0.005},"tilt":0.02,"resolution":"coarse"})",
         "lifts the roller off"},
        {"tilt beyond 45 degrees", kRoller, R"({"body1":{"kind":"straight"},"tilt":1.0})", "The tilt must lie within"},
        {"length of 0", kBall, R"({"body1":{"kind":"straight","length":0}})", "The length of body 1 must be > 0."},
        {"roller without a length in a point contact", kBall, R"({"body1":{"kind":"straight"}})",
         "The profile of body 1 needs a length"},
        {"corner radius beyond half the length", kRoller, R"({"body1":{"kind":"cornerRadius","cornerRadius":0.006}})",
         "The corner radius of body 1 must be > 0 and at most half the length, 0.005 m."},
        {"grid larger than any machine", kRoller,
         R"({"body1":{"kind":"straight"},"resolution":"cells","cellsX":1000000,"cellsY":1000000})",
         "A grid of 1000000 by 1000000 cells"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Json a = answerTo(lineOf(c.inputs, c.profile));
        EXPECT_EQ(a.value("ok", false), true) << a.dump();
        EXPECT_TRUE(a.contains("dblSigmaMax"));
        // The default true makes a missing profileOk fail the check, just as a true value would.
        EXPECT_EQ(a.value("profileOk", true), false);
        EXPECT_NE(a.value("profileMessage", "").find(c.message), std::string::npos) << a.value("profileMessage", "");
        EXPECT_FALSE(a.contains("profilePressureMax"));
        const Json f = answerTo(lineOf(c.inputs, c.profile), {"--names", "friendly"});
        EXPECT_EQ(f.value("profile_valid", true), false);
        // Under friendly names the profiled pressure stays present as null when the profile fails.
        EXPECT_TRUE(f.at("profile_p_max").is_null());
    }
    // A line the window's rules refuse is not solved either.
    const Json refused = answerTo(R"({"contact":"point","dblR11":9.9e200,"dblR12":0.01,"dblR21":0.02,"dblR22":0.02,)"
                                  R"("dblE1":210e9,"dblE2":210e9,"dblNu1":0.3,"dblNu2":0.3,"dblFn":10,"profile":{}})");
    // This point contact is refused by the case rules, so it gives ok false. The profile, though
    // empty, is reported failed with the same message as the case.
    EXPECT_EQ(refused.value("ok", true), false);
    EXPECT_EQ(refused.value("profileOk", true), false);
    // Different defaults, "" and "?", keep two missing members from comparing equal.
    EXPECT_EQ(refused.value("profileMessage", ""), refused.value("strErrorMessage", "?"));
    // A profile not of the case file's form: the line cannot be read, and says which member.
    const Json unread = answerTo(lineOf(kRoller, R"({"body1":{"kind":"banana"}})"));
    // An unknown kind makes the whole line unreadable. The answer is a single error naming the
    // member by its dotted path.
    EXPECT_EQ(unread.value("error", ""), "member \"profile.body1.kind\" has a value of the wrong kind (see --help)");
}

// dblRa1 makes the Hertz side fail while the profiled solve still runs. The profiled numbers must
// equal a direct solve of the smooth ball with the same resolution.
TEST(CliProfile, AFailedHertzCalculationLeavesTheProfiledContactItsNumbers) {
    // Roughness the Hertz engine refuses; the numerical solve takes smooth surfaces.
    const std::string line = "{" + kBall + R"(,"dblRa1":5e-6,"profile":{"resolution":"coarse"}})";
    const Json designed = answerTo(line);
    const Json friendly = answerTo(line, {"--names", "friendly"});
    // Under designed names the failed Hertz part gives ok false, under friendly names valid false
    // with p0 null, while profile_valid stays true.
    EXPECT_EQ(designed.value("ok", true), false);
    EXPECT_EQ(friendly.value("valid", true), false);
    EXPECT_TRUE(friendly.at("p0").is_null());
    const ProfiledRunResults r = direct(false, kHertzCheck);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(designed.at("profilePressureMax").get<double>(), r.solution.maxPressure);
    EXPECT_EQ(friendly.value("profile_valid", false), true);
    EXPECT_EQ(friendly.at("profile_p_max").get<double>(), r.solution.maxPressure);
    EXPECT_EQ(friendly.at("profile_mises_max")[0].get<double>(), r.solution.body1->mises.value);
}

// A case file holding the same roller and crowned profile must give the same profiled numbers as
// the equivalent input line.
TEST(CliProfile, ACaseFileWithAProfileIsSolvedAsItsLineIs) {
    const fs::path path =
        fs::temp_directory_path() / ("calvoro_profile_case_" + std::to_string(::getpid()) + ".calvoro");
    // The inputs follow kRoller, but dblR21 is 0.02 while infinite21 is set. The comparison below
    // expects the same answer as kRoller's flat race.
    CaseRecord c;
    c.inputs.dblR11 = 0.005;
    c.inputs.dblR21 = 0.02;
    c.inputs.dblE1 = c.inputs.dblE2 = 210e9;
    c.inputs.dblNu1 = c.inputs.dblNu2 = 0.3;
    c.inputs.dblFn = 5000;
    c.inputs.dblLength = 0.01;
    c.options.lineContact = true;
    c.options.infinite21 = true;
    json::ParseError error;
    ProfileSettings settings;
    // The profile goes into the case record as parsed settings, and caseText then writes it back
    // out in the case file's form.
    ASSERT_EQ(readProfileObject(*json::parse(kCrowned, error), settings), "");
    c.profile = settings;
    {
        std::ofstream f(path, std::ios::binary);
        f << caseText(c);
    }
    const test::CliRun r = test::runCli(CALVORO_CLI, {"--case", path.string()}, "");
    const std::vector<Json> a = answersOf(r.out);
    ASSERT_EQ(a.size(), 1u) << r.out << r.err;
    const Json line = answerTo(lineOf(kRoller, kCrowned));
    EXPECT_EQ(a[0].value("profileOk", false), true) << a[0].dump();
    // The Json values are compared directly, so the case file and the line must yield identical
    // numbers.
    EXPECT_EQ(a[0].at("profilePressureMax"), line.at("profilePressureMax"));
    EXPECT_EQ(a[0].at("profileMisesMax2"), line.at("profileMisesMax2"));
    fs::remove(path);
}

// Every profiled member name, under both naming schemes, must appear in the profiled-contact part
// of --help and of README.md.
TEST(CliProfile, EveryMemberIsExplainedInTheHelpAndTheReadme) {
    std::ifstream f(CALVORO_SOURCE_DIR "/README.md", std::ios::binary);
    const std::string readme(std::istreambuf_iterator<char>(f), {});
    const std::string help = cli::kHelp;
    // The search starts at each section heading, so a name found elsewhere in the text does not
    // count.
    const std::string readmePart = readme.substr(readme.find("### Profiled contacts"));
    const std::string helpPart = help.substr(help.find("Profiled contact:"));
    for (bool friendly : {false, true})
        for (const std::string& name : cli::profileMemberNames(friendly)) {
            SCOPED_TRACE(name);
            // The designed members of body 1 and 2 may be named as a range, "profileTrescaMax1 ...
            // profileTrescaDepth2".
            std::string stem = name;
            // Designed names ending in 1 or 2 are looked up without that digit, so a documented
            // range covering both bodies passes. Names containing "Cells" keep their full
            // spelling.
            if (!friendly && (stem.back() == '1' || stem.back() == '2') && stem.find("Cells") == std::string::npos)
                stem.pop_back();
            // Friendly names are always searched whole, since the body is an array index there and
            // not part of the name.
            EXPECT_NE(helpPart.find(friendly ? name : stem), std::string::npos) << "not in --help";
            EXPECT_NE(readmePart.find(friendly ? name : stem), std::string::npos) << "not in README.md";
        }
}

} // namespace
