// calvoro-cli --case: a case file the window saved gives the calculation of the input line
// that holds the same inputs and the options as the window hands them to the engines; a file
// that is no readable case gives its error line, in the order given, and the run goes on.
#include "session/codec/jsoncodec.h"
#include "cli_answer_helpers.h"
#include "cli_process_helpers.h"
#include "engine/calculation.h"
#include "run/lubricant.h"
#include "run/rules/casemembers.h"
#include "session/codec/casecodec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

using namespace calvoro;
using json::Json;
using test::asBool;
using test::asNumber;
using test::asText;
namespace fs = std::filesystem;

namespace {

// A folder of its own for the case files of one test, removed at its end.
class CliCaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = fs::temp_directory_path() / ("calvoro-cli-cases-" + std::string(info->name()) + "-" +
                                             std::to_string(static_cast<long long>(::getpid())));
        fs::create_directories(m_dir);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }

    std::string write(const std::string& name, const std::string& bytes) const {
        const fs::path path = m_dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    std::string path(const std::string& name) const { return (m_dir / name).string(); }
    std::string folder() const { return m_dir.string(); }

private:
    fs::path m_dir;
};

// The answer lines of one run, parsed.
std::vector<Json> answers(const test::CliRun& r) {
    std::vector<Json> objects;
    std::istringstream out(r.out);
    std::string l;
    json::ParseError error;
    while (std::getline(out, l))
        if (!test::trimmed(l).empty())
            objects.push_back(json::parse(l, error).value_or(Json()));
    return objects;
}

// The answer to one input line; the line breaks between its members become blanks.
Json answerTo(std::string line, const std::vector<std::string>& args = {}) {
    for (char& c : line)
        if (c == '\n')
            c = ' ';
    const test::CliRun r = test::runCli(CALVORO_CLI, args, line + "\n");
    const std::vector<Json> a = answers(r);
    EXPECT_EQ(a.size(), 1u) << r.out << r.err;
    return a.empty() ? Json() : a.front();
}

std::string number(double v) {
    return json::writeNumber(v);
}

// The members with one member's value replaced.
std::string withValue(std::string members, const std::string& member, const std::string& value) {
    const std::size_t at = members.find("\"" + member + "\": ");
    const std::size_t from = at + member.size() + 4;
    members.replace(from, members.find_first_of(",}", from) - from, value);
    return members;
}

const std::string kPointInputs = R"("contact": "point", "dblR11": 0.015, "dblR12": 0.01, "dblR21": 0.02,
  "dblR22": -0.022, "dblE1": 210e9, "dblE2": 200e9, "dblNu1": 0.29, "dblNu2": 0.3, "dblFn": 6,
  "dblAngle": 25, "dblRa1": 2e-8)";
const std::string kLineInputs = R"("contact": "line", "dblR11": 0.01, "dblR21": 0.012, "dblE1": 210e9,
  "dblE2": 210e9, "dblNu1": 0.3, "dblNu2": 0.3, "dblFn": 1000, "dblLength": 0.01, "dblD1": 0.01,
  "dblD2": 0.01)";
// What the window writes besides the calculation, and a member of another writer: all ignored.
const std::string kOtherWriter = R"(, "writtenBy": "another tool")";
const std::string kWindowOnly = R"("units": "imperial", "language": "Nederlands", "material1": "Steel",
  "notes": "Lager B-12 \u00e9\ud83d\ude00\nsecond line")" +
                                kOtherWriter;

// Cases of every kind, each with the input line of the same calculation: the members of the case
// (after format and version) and the line.
struct CaseAndLine {
    const char* name;
    std::string members; // of the case, after format and version
    std::string line;    // the input line of the same calculation
};

std::vector<CaseAndLine> casesAndLines() {
    const double factor1 = casefile::loadCycleFactor(2, 3);
    const double factor2 = casefile::loadCycleFactor(2, 1);
    EXPECT_GT(factor1, 0);
    EXPECT_GT(factor2, 0);
    const std::string flat = number(kInfiniteRadius);
    // A grade of the lubricant list at 70 degrees C: the line gives its eta0, alpha and beta there.
    const LubricantState oil70 = lubricantAt({"ISO VG 68", 68, 8.7, 880, 2.2e-8}, 70);
    EXPECT_TRUE(oil70.ok());
    const std::string crossed = withValue(kPointInputs, "dblR22", "0.05");
    return {
        {"point, sliding, hardness from the lubrication and load-cycle lists",
         kPointInputs + R"(, "traction": true, "uFric": 0.3, "slipMode": 0, "lubrication": 2,
           "loadCycles1": 3, "loadCycles2": 1, )" +
             kWindowOnly,
         "{" + kPointInputs + R"(, "traction": true, "uFric": 0.3, "fullSlip": true, "dblLoadFactor1": )" +
             number(factor1) + R"(, "dblLoadFactor2": )" + number(factor2) + "}"},
        {"point, partial slip", kPointInputs + R"(, "traction": true, "uFric": 0.3, "dblFtan": 0.9, "slipMode": 1)",
         "{" + kPointInputs + R"(, "slip": "partial", "uFric": 0.3, "dblFtan": 0.9, "dblLoadFactor1": 0,
           "dblLoadFactor2": 0})"},
        // No slip calculates without friction, whatever the case holds.
        {"line, no slip, body 2 flat",
         kLineInputs + R"(, "traction": true, "uFric": 0.2, "dblFtan": 100, "slipMode": 2, "chkInf21": true)",
         "{" + withValue(kLineInputs, "dblR21", flat) +
             R"(, "slip": "none", "dblFtan": 100, "dblLoadFactor1": 0, "dblLoadFactor2": 0})"},
        // The window offers the tangential force only in a static contact: rolling runs without it.
        {"point, rolling with a slip option",
         kPointInputs + R"(, "traction": true, "rolling": true, "freeRolling": false, "uFric": 0.3,
           "dblFtan": 0.9, "slipMode": 1)",
         "{" + kPointInputs + R"(, "rolling": true, "freeRolling": false, "dblLoadFactor1": 0,
           "dblLoadFactor2": 0})"},
        // A checked "Infinite" box keeps the typed radius in the case; the calculation is flat.
        {"point, R2y infinite, a maximum stress",
         kPointInputs + R"(, "chkInf22": true, "dblSigmaMax1": 1e8, "lubrication": 0, "loadCycles1": 2)",
         "{" + withValue(kPointInputs, "dblR22", flat) +
             R"(, "dblSigmaMax1": 1e8, "dblLoadFactor1": 0, "dblLoadFactor2": 0})"},
        // The film panel open: its film is part of the calculation, as the window and its report
        // have it; a closed panel keeps its inputs in the case without them counting.
        {"point, the film panel open, entrainment along a",
         kPointInputs + R"(, "dblSigmaMax2": 4e8, "film": {"open": true, "speed1": 2, "speed2": 0.5,
           "eta0": 0.04, "alpha": 2e-8, "temperature": 40, "Ra1": 1e-7, "Ra2": 2e-7, "entrainment": "a"})",
         "{" + kPointInputs + R"(, "dblSigmaMax2": 4e8, "dblSpeed1": 2, "dblSpeed2": 0.5, "dblEta0": 0.04,
           "dblAlpha": 2e-8, "dblFilmRa1": 1e-7, "dblFilmRa2": 2e-7, "entrainment": "a", "dblFlashFriction": 0.05,
           "dblLoadFactor1": 0,
           "dblLoadFactor2": 0})"},
        {"point, the film panel open with a grade at 70 degrees C",
         kPointInputs + R"(, "film": {"open": true, "speed1": 5, "speed2": 5, "eta0": 0.1, "alpha": 1e-8,
           "temperature": 70, "Ra1": 1e-7, "Ra2": 1e-7, "entrainment": "b", "lubricant": {"name": "ISO VG 68",
           "nu40": 68, "nu100": 8.7, "rho15": 880, "alpha": 2.2e-8}})",
         "{" + kPointInputs + R"(, "speed": 5, "dblEta0": )" + number(oil70.eta0) + R"(, "dblAlpha": )" +
             number(oil70.alpha) + R"(, "dblBeta": )" + number(oil70.beta) + R"(, "dblOilConductivity": )" +
             number(oil70.conductivity) + R"(, "dblFlashFriction": 0.05, "dblFilmRa1": 1e-7, "dblFilmRa2": 1e-7,
           "dblLoadFactor1": 0,
           "dblLoadFactor2": 0})"},
        {"line, the film panel closed",
         kLineInputs + R"(, "film": {"open": false, "speed1": 3, "speed2": 3, "eta0": 0.04, "alpha": 2e-8})",
         "{" + kLineInputs + R"(, "dblLoadFactor1": 0, "dblLoadFactor2": 0})"},
        // The window's sweep and material names are for the window alone.
        {"point, R1y infinite, both roughnesses, a sweep",
         crossed + R"(, "chkInf12": true, "dblRa2": 3e-8, "material2": "Bronze", "sweep": {"input": "dblFn",
           "from": 1, "to": 10, "points": 5, "logarithmic": true, "results": ["p0", "mises_max_1"]})",
         "{" + withValue(crossed, "dblR12", flat) + R"(, "dblRa2": 3e-8, "dblLoadFactor1": 0, "dblLoadFactor2": 0})"},
    };
}

TEST_F(CliCaseTest, ACaseGivesTheCalculationOfTheSameInputsAsALine) {
    for (const CaseAndLine& c : casesAndLines()) {
        SCOPED_TRACE(c.name);
        const std::string file =
            write("case.calvoro", "{\n  \"format\": \"calvoro-case\",\n  \"version\": 1,\n  " + c.members + "\n}\n");
        for (const char* names : {"designed", "friendly"}) {
            SCOPED_TRACE(names);
            const test::CliRun run = test::runCli(CALVORO_CLI, {"--names", names, "--case", file}, "");
            ASSERT_EQ(run.exitCode, 0) << run.err;
            const std::vector<Json> a = answers(run);
            ASSERT_EQ(a.size(), 1u) << run.out;
            Json fromCase = a.front();
            EXPECT_EQ(fromCase["case"], Json(file));
            fromCase.erase("case");
            const Json fromLine = answerTo(c.line, {"--names", names});
            EXPECT_EQ(json::write(fromCase), json::write(fromLine));
            EXPECT_FALSE(fromCase.contains("error")) << json::write(fromCase);
        }
        // The same case on one line is an input line of its own.
        Json fromStdin = answerTo(R"({"format": "calvoro-case", "version": 1, )" + c.members + "}");
        Json fromCase = answers(test::runCli(CALVORO_CLI, {"--case", file}, "")).at(0);
        fromCase.erase("case");
        EXPECT_EQ(json::write(fromStdin), json::write(fromCase));
    }
}

// Every member a case holds is taken on an input line too, with the meaning it has in the case:
// the members of each case above, written as a line without "format" (a member of another writer
// is no input of the tool), give the case's answer; in a CSV as well.
TEST_F(CliCaseTest, EveryMemberOfACaseMeansTheSameOnAnInputLine) {
    std::string all;
    for (const CaseAndLine& c : casesAndLines()) {
        SCOPED_TRACE(c.name);
        std::string members = c.members;
        if (const std::size_t other = members.find(kOtherWriter); other != std::string::npos)
            members.erase(other, kOtherWriter.size());
        all += members;
        // Left out, the load-cycle factors of a line are 1 (the tool asks for the hardness), a
        // case's lubrication regime 0 (none asked).
        if (members.find("\"lubrication\"") == std::string::npos)
            members += R"(, "dblLoadFactor1": 0, "dblLoadFactor2": 0)";
        const std::string file =
            write("case.calvoro", R"({"format": "calvoro-case", "version": 1, )" + c.members + "}");
        for (const char* names : {"designed", "friendly"}) {
            SCOPED_TRACE(names);
            Json fromCase = answers(test::runCli(CALVORO_CLI, {"--names", names, "--case", file}, "")).at(0);
            fromCase.erase("case");
            const Json fromLine = answerTo(R"({"version": 1, )" + members + "}", {"--names", names});
            EXPECT_FALSE(fromLine.contains("error")) << json::write(fromLine);
            EXPECT_EQ(json::write(fromLine), json::write(fromCase));
        }
    }
    // The cases hold every member a case defines.
    for (const casefile::NumberMember& m : casefile::kNumberMembers)
        EXPECT_NE(all.find('"' + std::string(m.name) + '"'), std::string::npos) << m.name;
    for (const char* m : casefile::kOtherMembers) {
        if (std::string(m) != casefile::kFormatMember && std::string(m) != casefile::kVersionMember) {
            EXPECT_NE(all.find('"' + std::string(m) + '"'), std::string::npos) << m;
        }
    }
    EXPECT_NE(all.find('"' + std::string(kFilmMember) + '"'), std::string::npos);

    // A CSV takes them as columns, the film as JSON in its cell, with the same answers as the
    // members that the tool has always taken.
    const std::string caseColumns =
        "dblR11,dblR12,dblR21,dblR22,dblE1,dblE2,dblNu1,dblNu2,dblFn,chkInf22,traction,slipMode,uFric,dblFtan,"
        "lubrication,loadCycles1,loadCycles2,film\n"
        "0.015,0.01,0.02,-0.022,210e9,200e9,0.29,0.3,6,true,true,1,0.3,0.9,2,3,1,"
        "\"{\"\"open\"\": true, \"\"speed1\"\": 2, \"\"speed2\"\": 0.5, \"\"eta0\"\": 0.04, \"\"alpha\"\": 2e-8}\"\n";
    const std::string lineColumns =
        "dblR11,dblR12,dblR21,dblR22,dblE1,dblE2,dblNu1,dblNu2,dblFn,slip,uFric,dblFtan,dblLoadFactor1,"
        "dblLoadFactor2,dblSpeed1,dblSpeed2,dblEta0,dblAlpha,dblFlashFriction\n"
        "0.015,0.01,0.02," +
        number(kInfiniteRadius) + ",210e9,200e9,0.29,0.3,6,partial,0.3,0.9," + number(casefile::loadCycleFactor(2, 3)) +
        "," + number(casefile::loadCycleFactor(2, 1)) + ",2,0.5,0.04,2e-8,0.05\n";
    const test::CliRun fromCaseColumns = test::runCli(CALVORO_CLI, {"--format", "csv"}, caseColumns);
    const test::CliRun fromLineColumns = test::runCli(CALVORO_CLI, {"--format", "csv"}, lineColumns);
    EXPECT_EQ(fromCaseColumns.exitCode, 0) << fromCaseColumns.err;
    EXPECT_NE(fromCaseColumns.out.find("partial"), std::string::npos) << fromCaseColumns.out;
    EXPECT_EQ(fromCaseColumns.out, fromLineColumns.out);
}

TEST_F(CliCaseTest, AFileThatIsNoReadableCaseGivesItsErrorLineAndTheRunGoesOn) {
    const struct {
        const char* name;
        std::string bytes; // empty: no such file
        const char* says;
    } files[] = {
        {"damaged.calvoro", "{\n  \"format\": \"calvoro-case\",\n  x\n}", "not valid JSON at line 3, column 3"},
        {"truncated.calvoro", "{\n  \"format\": \"calvoro-case\", \"version\": 1, \"dblFn\": 5", "line 2, column "},
        {"newer.calvoro", R"({"format": "calvoro-case", "version": 9, "dblFn": 5})",
         "the case has format version 9; this program reads version 1 and older"},
        {"noversion.calvoro", R"({"format": "calvoro-case", "dblFn": 5})", "the case has no version number"},
        {"other.calvoro", R"({"dblFn": 5})", "not a Calvoro case"},
        {"array.calvoro", R"([{"format": "calvoro-case", "version": 1}])", "not a Calvoro case"},
        {"settings.ini", "R11=15\r\nR12=10\r\n", "not valid JSON at line 1, column 1"},
        {"twice.calvoro", R"({"format": "calvoro-case", "version": 1, "dblFn": 5, "dblFn": 6})", "line 1, column "},
        {"missing.calvoro", "", "cannot read the file: "},
    };
    std::vector<std::string> args = {"--case"};
    for (const auto& f : files)
        args.push_back(f.bytes.empty() ? path(f.name) : write(f.name, f.bytes));
    args.push_back(folder()); // a folder is no file
    args.push_back(write("good.calvoro", R"({"format": "calvoro-case", "version": 1, )" + kPointInputs + "}"));

    const test::CliRun run = test::runCli(CALVORO_CLI, args, "");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::vector<Json> a = answers(run);
    ASSERT_EQ(a.size(), std::size(files) + 2) << run.out;
    for (std::size_t i = 0; i < std::size(files); ++i) {
        SCOPED_TRACE(files[i].name);
        EXPECT_EQ(a[i].value("ok", true), false);
        EXPECT_EQ(a[i].value("case", ""), args[i + 1]);
        const std::string error = a[i].value("error", "");
        EXPECT_NE(error.find(files[i].says), std::string::npos) << json::write(a[i]);
    }
    EXPECT_NE(a[std::size(files)].value("error", "").find("cannot read the file: "), std::string::npos);
    EXPECT_TRUE(a.back().value("ok", false)) << json::write(a.back());
}

TEST_F(CliCaseTest, CaseWithoutAFileIsRefused) {
    const test::CliRun run = test::runCli(CALVORO_CLI, {"--case"}, "");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("--case needs at least one case file"), std::string::npos) << run.err;
}

} // namespace
