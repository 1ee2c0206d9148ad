// Every line calvoro-cli does not calculate says why, naming the member at fault; input beyond
// the tool's limits (a line of megabytes, a case file without end) is refused with a message
// while the lines and files after it are answered as usual.
#include "cli_process_helpers.h"
#include "session/codec/casecodec.h"
#include "session/codec/inputline.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

using namespace calvoro;
using json::Json;
namespace fs = std::filesystem;

namespace {

// A point contact but for R1x, and with it.
const std::string kPointBut = R"("R1y": 0.01, "R2x": 0.02, "R2y": -0.022, "E1": 210e9, "E2": 200e9, "nu1": 0.29,
    "nu2": 0.3)";
const std::string kPoint = R"("R1x": 0.015, )" + kPointBut;
const std::string kLine = R"("contact": "line", "dblR11": 0.01, "dblR21": 0.012, "dblE1": 210e9, "dblE2": 210e9,
    "dblNu1": 0.3, "dblNu2": 0.3)";

std::vector<Json> answers(const std::string& out) {
    std::vector<Json> objects;
    std::istringstream lines(out);
    std::string l;
    json::ParseError error;
    while (std::getline(lines, l))
        if (!test::trimmed(l).empty())
            objects.push_back(json::parse(l, error).value_or(Json()));
    return objects;
}

std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\n')
            c = ' ';
    return text;
}

// A case file on disk for one test, removed with it.
class CaseFile {
public:
    CaseFile(const std::string& name, const std::string& bytes)
        : m_path(fs::temp_directory_path() / (name + "-" + std::to_string(static_cast<long long>(::getpid())))) {
        std::ofstream(m_path, std::ios::binary) << bytes;
    }
    ~CaseFile() {
        std::error_code ignored;
        fs::remove(m_path, ignored);
    }
    std::string path() const { return m_path.string(); }

private:
    fs::path m_path;
};

} // namespace

// A line that is read but not calculated: "error" names the member and what is wrong with it
// (its kind before any rule that combines members, so a number written as text is never blamed
// on the slip option); a line that is read but cannot be calculated: "ok" false with the message
// the window would show.
TEST(CliRefusals, EveryRefusalNamesItsReason) {
    const struct {
        const char* name;
        std::string line;
        const char* error;                 // the whole "error", or nullptr
        const char* message;               // the whole "strErrorMessage", or nullptr
        const char* filmMessage = nullptr; // the whole "strFilmMessage", or nullptr
    } cases[] = {
        {"a number as text with partial slip",
         "{" + kPointBut + R"(, "R1x": "0.01", "slip": "partial", "traction": true, "Fn": 6, "dblFtan": 1})",
         "member \"R1x\" must be a number", nullptr},
        {"a flag as text with partial slip",
         "{" + kPoint + R"(, "slip": "partial", "traction": "yes", "Fn": 6, "dblFtan": 1, "friction": 0.3})",
         "member \"traction\" must be true or false", nullptr},
        {"a maximum stress as text after the slip option",
         "{" + kPoint + R"(, "Fn": 6, "slip": "none", "rolling": true, "sigma_max1": "3e8"})",
         "member \"sigma_max1\" must be a number", nullptr},
        {"negative force", "{" + kPoint + R"(, "Fn": -1})", "member \"Fn\" must not be negative", nullptr},
        {"negative force under its designed name", "{" + kLine + R"(, "dblFn": -1e308, "dblLength": 0.01})",
         "member \"dblFn\" must not be negative", nullptr},
        {"negative roughness", "{" + kPoint + R"(, "Fn": 6, "Ra2": -1e-6})", "member \"Ra2\" must not be negative",
         nullptr},
        {"negative friction", "{" + kPoint + R"(, "Fn": 6, "traction": true, "uFric": -0.3})",
         "member \"uFric\" must not be negative", nullptr},
        {"negative tangential force", "{" + kPoint + R"(, "Fn": 6, "slip": "none", "tangential_force": -2})",
         "member \"tangential_force\" must not be negative", nullptr},
        {"negative distance D1", "{" + kLine + R"(, "dblFn": 1000, "dblLength": 0.01, "D1": -0.01, "D2": 0.01})",
         "member \"D1\" must not be negative", nullptr},
        {"negative maximum stress", "{" + kPoint + R"(, "Fn": 6, "dblSigmaMax2": -3e8})",
         "member \"dblSigmaMax2\" must not be negative", nullptr},
        {"zero force, point contact", "{" + kPoint + R"(, "Fn": 0})", nullptr, "Normal force must be >0."},
        {"zero force, line contact", "{" + kLine + R"(, "dblFn": 0, "dblLength": 0.01})", nullptr,
         "Normal force must be >0."},
        {"zero length", "{" + kLine + R"(, "dblFn": 1000, "dblLength": 0})", nullptr, "Length must be >0."},
        {"negative length", "{" + kLine + R"(, "dblFn": 1000, "dblLength": -0.01})", nullptr, "Length must be >0."},
        // Numbers the calculation's arithmetic cannot hold are named, as the window names them;
        // a load-cycle factor so small that the hardness overflows needs a hardness beyond every
        // scale.
        {"radius too small for the engine", "{" + kPointBut + R"(, "R1x": 1e-300, "Fn": 6})", nullptr,
         "Radius 1x is too small to calculate with: its size is below 1E-30 in SI units (m, N, Pa)."},
        {"force too large for the engine", "{" + kLine + R"(, "dblFn": 1e300, "dblLength": 0.01})", nullptr,
         "Force Fn is too large to calculate with: its size is above 1E+30 in SI units (m, N, Pa)."},
        {"a tiny load-cycle factor is calculated",
         "{" + kPoint + R"(, "Fn": 6, "dblLoadFactor1": 1e-300, "dblLoadFactor2": 1})", nullptr, ""},
        // A subnormal number, whose products and quotients underflow or overflow (a load-cycle
        // factor overflowed the hardness and failed the whole line), is named as too small.
        {"a subnormal radius", "{" + kPointBut + R"(, "R1x": 1e-320, "Fn": 6})",
         "member \"R1x\" is too small to calculate with: 1e-320 lies between 0 and 2.2250738585072014e-308, the "
         "smallest normal number",
         nullptr},
        {"a subnormal load-cycle factor", "{" + kPoint + R"(, "Fn": 6, "dblLoadFactor1": 5e-324})",
         "member \"dblLoadFactor1\" is too small to calculate with: 5e-324 lies between 0 and "
         "2.2250738585072014e-308, the smallest normal number",
         nullptr},
        {"a negative subnormal angle", "{" + kPoint + R"(, "Fn": 6, "angle": -4e-310})",
         "member \"angle\" is too small to calculate with: -4e-310 lies between 0 and 2.2250738585072014e-308, "
         "the smallest normal number",
         nullptr},
        // A film asks for all of its lubricant and speeds, as the module does: a left-out
        // speed is no stationary surface and a left-out viscosity no "0".
        {"film with one surface speed", "{" + kPoint + R"(, "Fn": 6, "speed1": 2, "eta0": 0.04, "alpha": 2e-8})",
         "the lubricant film needs \"dblSpeed2\" (\"speed2\") as well", nullptr},
        {"film without a speed", "{" + kLine + R"(, "dblFn": 1000, "dblLength": 0.01, "dblEta0": 0.04,
           "dblAlpha": 2e-8, "dblFilmRa1": 1e-7})",
         "the lubricant film needs \"speed\" (or \"dblSpeed1\" and \"dblSpeed2\") as well", nullptr},
        {"film without its lubricant", "{" + kPoint + R"(, "Fn": 6, "speed": 1, "entrainment": "a"})",
         "the lubricant film needs \"dblEta0\" (\"eta0\") and \"dblAlpha\" (\"alpha\") as well", nullptr},
        {"film of a roughness alone", "{" + kPoint + R"(, "Fn": 6, "film_Ra2": 1e-7})",
         "the lubricant film needs \"speed\" (or \"dblSpeed1\" and \"dblSpeed2\"), \"dblEta0\" (\"eta0\") and "
         "\"dblAlpha\" (\"alpha\") as well",
         nullptr},
        {"film with a zero viscosity is calculated",
         "{" + kPoint + R"(, "Fn": 6, "speed": 1, "eta0": 0, "alpha": 2e-8})", nullptr, "",
         "Viscosity must be more than 0."},
        // A subnormal film input is the film's own problem, as a viscosity of 0 is: the contact
        // is calculated and the film says why it has no number (below).
        {"film with a subnormal viscosity is calculated",
         "{" + kPoint + R"(, "Fn": 6, "speed": 1, "eta0": 5e-324, "alpha": 2e-8})", nullptr, "",
         "Viscosity is too small to calculate with (a number below 2.2E-308)."},
        // The members a case holds beyond the inputs: checked on a line as in a case, and refused
        // where they contradict the members that give the same input another way.
        {"slip option out of the window's list", "{" + kPoint + R"(, "Fn": 6, "traction": true, "slipMode": 3})",
         "member \"slipMode\" must be -1 (none chosen), 0 (full slip), 1 (partial slip) or 2 (no slip)", nullptr},
        {"load-cycle position as text", "{" + kPoint + R"(, "Fn": 6, "lubrication": 2, "loadCycles2": "3"})",
         "member \"loadCycles2\" must be a whole number from -1 to 5", nullptr},
        {"unit system unknown", "{" + kPoint + R"(, "Fn": 6, "units": "metric"})",
         "member \"units\" must be \"SI\" or \"imperial\"", nullptr},
        {"a film member of the wrong kind", "{" + kPoint + R"(, "Fn": 6, "film": {"open": true, "eta0": "thick"}})",
         "member \"film.eta0\" has a value of the wrong kind", nullptr},
        {"a newer format version", "{" + kPoint + R"(, "Fn": 6, "version": 2})",
         "member \"version\" is 2: this program reads version 1 and older", nullptr},
        {"a format that is no case", "{" + kPoint + R"(, "Fn": 6, "format": "calvoro"})",
         "member \"format\" must be \"calvoro-case\", which makes the line a case", nullptr},
        {"slip and slipMode apart", "{" + kPoint + R"(, "Fn": 6, "slip": "partial", "slipMode": 2, "dblFtan": 1})",
         "members \"slip\" and \"slipMode\" are names of one input but give different values", nullptr},
        {"load-cycle factor and position apart",
         "{" + kPoint + R"(, "Fn": 6, "lubrication": 1, "loadCycles1": 2, "dblLoadFactor1": 0.5})",
         "members \"dblLoadFactor1\" and \"lubrication\", \"loadCycles1\" give different load-cycle factors", nullptr},
        {"the film twice", "{" + kPoint + R"(, "Fn": 6, "speed": 1, "eta0": 0.04, "alpha": 2e-8,
           "film": {"open": true, "speed1": 1, "speed2": 1, "eta0": 0.04, "alpha": 2e-8}})",
         "give the lubricant film either as \"film\" (the film panel of a case) or as its members (\"speed\", "
         "\"dblEta0\", ...), not both",
         nullptr},
        // Negative numbers stay where they mean something.
        {"concave radius and negative angle are no fault",
         "{" + kPoint + R"(, "Fn": 6, "angle": -30, "sigma_max1": 1e9})", nullptr, ""},
    };
    std::string input;
    for (const auto& c : cases)
        input += oneLine(c.line) + "\n";
    const test::CliRun run = test::runCli(CALVORO_CLI, {}, input);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<Json> a = answers(run.out);
    ASSERT_EQ(a.size(), std::size(cases)) << run.out;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        const Json& o = a[i];
        if (c.error) {
            EXPECT_EQ(o.value("error", ""), c.error) << json::write(o);
            EXPECT_FALSE(o.value("ok", true));
        }
        if (c.message) {
            EXPECT_FALSE(o.contains("error")) << json::write(o);
            EXPECT_EQ(o.value("strErrorMessage", "?"), c.message) << json::write(o);
            EXPECT_EQ(o.value("ok", false), std::string(c.message).empty()) << json::write(o);
        }
        if (c.filmMessage) {
            EXPECT_EQ(o.value("strFilmMessage", "?"), c.filmMessage) << json::write(o);
        }
    }
}

// A line beyond the limit costs no more memory than the limit: it is refused with its length,
// and the next line is answered. The same for a case file beyond its limit, also one that never
// ends; a case within the limit, long notes and all, is calculated.
TEST(CliRefusals, ReadingIsBoundedAndTheRunGoesOn) {
    const std::string good = oneLine("{" + kPoint + R"(, "Fn": 6})");
    const std::string longLine = "{\"contact\":\"" + std::string(3 * kMaxLineBytes, 'a') + "\"}";
    const test::CliRun run = test::runCli(CALVORO_CLI, {}, good + "\n" + longLine + "\n" + good + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<Json> a = answers(run.out);
    ASSERT_EQ(a.size(), 3u) << run.out.substr(0, 500);
    EXPECT_TRUE(a[0].value("ok", false));
    EXPECT_EQ(a[1].value("error", ""), "the line has " + std::to_string(longLine.size()) +
                                           " bytes, more than the limit of " + std::to_string(kMaxLineBytes) +
                                           " (see --help)");
    EXPECT_EQ(json::write(a[2]), json::write(a[0]));
    // On one thread as on several, and a CSV row under the same limit.
    for (const char* jobs : {"1", "3"})
        EXPECT_EQ(test::runCli(CALVORO_CLI, {"--jobs", jobs}, good + "\n" + longLine + "\n" + good + "\n").out, run.out)
            << jobs;
    const std::string header = "R1x,R1y,R2x,R2y,E1,E2,nu1,nu2,Fn\r\n";
    const std::string row = "0.01,0.01,0.02,0.02,210e9,210e9,0.3,0.3,6\r\n";
    const std::string longRow = "0.01" + std::string(2 * kMaxLineBytes, ' ') + ",0.01,0.02,0.02,210e9,210e9,0.3,0.3,6";
    const test::CliRun csvRun =
        test::runCli(CALVORO_CLI, {"--format", "csv", "--jobs", "2"}, header + row + longRow + "\r\n" + row);
    ASSERT_EQ(csvRun.exitCode, 0) << csvRun.err;
    std::istringstream rows(csvRun.out);
    std::vector<std::string> r;
    for (std::string l; std::getline(rows, l);)
        r.push_back(l);
    ASSERT_EQ(r.size(), 4u) << csvRun.out.substr(0, 500);
    EXPECT_EQ(r[1].rfind("2,point,true,", 0), 0u) << r[1];
    EXPECT_NE(r[2].find(",\"row 3 has " + std::to_string(longRow.size()) + " bytes, more than the limit of " +
                        std::to_string(kMaxLineBytes) + " (see --help)\","),
              std::string::npos)
        << r[2].substr(0, 300);
    EXPECT_EQ(r[3].substr(r[3].find(',')), r[1].substr(r[1].find(',')));

    CaseRecord c;
    c.inputs.dblR11 = c.inputs.dblR12 = 0.01;
    c.inputs.dblR21 = c.inputs.dblR22 = 0.02;
    c.inputs.dblE1 = c.inputs.dblE2 = 210e9;
    c.inputs.dblNu1 = c.inputs.dblNu2 = 0.3;
    c.inputs.dblFn = 10;
    c.notes = std::string(4 << 20, 'n');
    const CaseFile longNotes("long-notes.calvoro", caseText(c));
    c.notes = std::string(kMaxCaseBytes, 'n');
    const CaseFile tooLarge("too-large.calvoro", caseText(c));
    const std::string limitText = "the file has more than " + std::to_string(kMaxCaseBytes) + " bytes";
    const test::CliRun files =
        test::runCli(CALVORO_CLI, {"--case", tooLarge.path(), "/dev/zero", longNotes.path()}, "");
    ASSERT_EQ(files.exitCode, 0) << files.err;
    const std::vector<Json> f = answers(files.out);
    ASSERT_EQ(f.size(), 3u) << files.out.substr(0, 500);
    EXPECT_NE(f[0].value("error", "").find(limitText), std::string::npos) << json::write(f[0]);
    EXPECT_NE(f[1].value("error", "").find(limitText), std::string::npos) << json::write(f[1]);
    EXPECT_TRUE(f[2].value("ok", false)) << json::write(f[2]).substr(0, 500);

    // The limits are stated where a user looks for them.
    const test::CliRun help = test::runCli(CALVORO_CLI, {"--help"}, "");
    EXPECT_NE(help.out.find(std::to_string(kMaxLineBytes) + " bytes"), std::string::npos);
    EXPECT_NE(help.out.find(std::to_string(kMaxCaseBytes) + " bytes"), std::string::npos);
}
