// calvoro-cli on several threads and for spreadsheets: answers in input order whatever the
// number of jobs, a bounded window of lines in flight, CSV in and out with the same numbers as
// JSON, and rows that cannot be read named by row and column.
#include "cli/batch.h"
#include "cli/csvio.h"
#include "cli/parallel.h"
#include "session/codec/inputline.h"
#include "session/codec/jsoncodec.h"
#include "cli_process_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace calvoro;
using namespace calvoro::cli;

namespace {

// A line whose calculation traps run-time errors (a length of 5e270 m leaves the stress grids
// dividing by zero).
// Radii 1e28 apart with moduli of a few Pa: an ellipse slender enough for its edge stress to trap
// a run-time error. (Sizes beyond 1e-30 to 1e30 are refused before the engines now, so the line
// of a length of 5e270 that once trapped one no longer does.)
const char* const kTrappedErrorLine =
    R"({"contact":"point","dblR11":62.9687738417585,"dblR12":7.139028412914033e-15,)"
    R"("dblR21":358791702460200.5,"dblR22":5.246312024105217e-13,"dblE1":1.8392373978953296e-08,)"
    R"("dblNu1":0.3,"dblE2":16.117873688382723,"dblNu2":0.3,"dblFn":276994.04304692097})";

// A broad sweep: both contact kinds, crossed and concave bodies, every slip option, rolling,
// roughness, validity warnings, refused and failed lines, a line that is no JSON, blank lines
// and a case written on one line.
std::vector<std::string> sweepLines() {
    std::vector<std::string> lines;
    const char* point = R"({"R1x":%g,"R1y":0.01,"R2x":0.02,"R2y":%g,"E1":210e9,"E2":200e9,"nu1":0.29,"nu2":0.3,)"
                        R"("Fn":%g,"angle":%g%s})";
    const char* extras[] = {"", R"(,"traction":true,"friction":0.2)", R"(,"rolling":true)", R"(,"Ra1":2e-6)",
                            R"(,"sigma_max1":5e8,"dblLoadFactor1":0,"dblLoadFactor2":0)"};
    char buffer[512];
    int k = 0;
    for (double fn : {0.5, 6.0, 60.0, 600.0, 6000.0})
        for (double angle : {0.0, 25.0, 60.0, 90.0})
            for (double r22 : {-0.022, 0.05, 9.9e200})
                for (double r11 : {0.015, 0.004}) {
                    std::snprintf(buffer, sizeof buffer, point, r11, r22, fn, angle, extras[k++ % 5]);
                    lines.push_back(buffer);
                }
    const char* line = R"({"contact":"line","R1":0.01,"R2":%g,"E1":210e9,"E2":110e9,"nu1":0.3,"nu2":0.25,"Fn":%g,)"
                       R"("length":0.012,"D1":0.004,"D2":0.009%s})";
    for (double fn : {10.0, 1000.0, 1e5})
        for (double r2 : {0.02, -0.05})
            for (const char* e : extras) {
                std::snprintf(buffer, sizeof buffer, line, r2, fn, e);
                lines.push_back(buffer);
            }
    // The first-start case with R1x, E1 and more of one's own.
    auto first = [](const char* r1x, const char* e1, const std::string& more) {
        return std::string(R"({"R1x":)") + r1x + R"(,"R1y":0.01,"R2x":0.02,"R2y":-0.022,"E1":)" + e1 +
               R"(,"E2":200e9,"nu1":0.29,"nu2":0.3,"Fn":6)" + more + "}";
    };
    // The costly slip stages, a few of each.
    lines.push_back(first("0.015", "210e9", R"(,"slip":"partial","friction":0.3,"tangential_force":1)"));
    lines.push_back(first("0.015", "210e9", R"(,"slip":"partial","friction":0.3,"tangential_force":5)"));
    lines.push_back(first("0.015", "210e9", R"(,"slip":"none","tangential_force":1)"));
    lines.push_back(R"({"contact":"line","R1":0.01,"R2":0.02,"E1":210e9,"E2":210e9,"nu1":0.3,"nu2":0.3,"Fn":100,)"
                    R"("length":0.01,"slip":"partial","friction":0.3,"tangential_force":10})");
    // Refused radii, a failed calculation, an angle out of range, a member named twice.
    lines.push_back(first("-0.01", "210e9", ""));
    lines.push_back(first("0.015", "0", ""));
    lines.push_back(first("0.015", "210e9", R"(,"angle":400)"));
    lines.push_back(first("0.015", "210e9", R"(,"Fn":7)"));
    // The lubricant film, with its one input that is a word.
    lines.push_back(
        first("0.015", "210e9", R"(,"speed":2,"eta0":0.05,"alpha":2e-8,"entrainment":"a","film_Ra1":2e-7)"));
    lines.push_back(R"({"contact":"line","R1":0.01,"R2":0.02,"E1":210e9,"E2":210e9,"nu1":0.3,"nu2":0.3,"Fn":100,)"
                    R"("length":0.01,"speed1":1,"speed2":3,"eta0":0.05,"alpha":2e-8})");
    // A line contact so long that the stress grids divide by zero: trapped run-time errors.
    lines.push_back(kTrappedErrorLine);
    lines.push_back("not json");
    lines.push_back("");
    lines.push_back(R"({"format":"calvoro-case","version":1,"dblR11":0.015,"dblR12":0.01,"dblR21":0.02,)"
                    R"("dblR22":-0.022,"dblE1":210e9,"dblE2":200e9,"dblNu1":0.29,"dblNu2":0.3,"dblFn":6})");
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines)
        text += l + '\n';
    return text;
}

std::vector<std::string> outputLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l))
        lines.push_back(l);
    return lines;
}

// The records of a CSV text: a quoted cell may hold line breaks (the texts of trapped errors do).
std::vector<std::string> csvRecords(const std::string& text) {
    std::vector<std::string> records;
    std::istringstream in(text);
    csv::RecordReader reader(*in.rdbuf(), text.size() + 1);
    std::string record, error;
    std::size_t row = 0;
    while (reader.next(record, row, error))
        records.push_back(record);
    return records;
}

test::CliRun runCli(const std::vector<std::string>& args, const std::string& input) {
    return test::runCli(CALVORO_CLI, args, input);
}

// The sweep as a CSV under the given column names: each input of the line in its column, an
// empty cell where the line leaves it out. Lines that are no object are left out.
std::string sweepAsCsv(const std::vector<std::string>& lines, std::vector<std::string>& kept) {
    std::vector<json::Json> objects;
    std::vector<std::string> names;
    for (const std::string& l : lines) {
        json::ParseError e;
        std::optional<json::Json> v = json::parse(l, e);
        if (!v || !v->is_object() || v->contains("format"))
            continue;
        kept.push_back(l);
        for (auto m = v->begin(); m != v->end(); ++m)
            if (std::find(names.begin(), names.end(), m.key()) == names.end())
                names.push_back(m.key());
        objects.push_back(*v);
    }
    std::string csvText;
    for (const std::string& n : names)
        csvText += (csvText.empty() ? "" : ",") + n;
    csvText += "\r\n";
    for (const json::Json& o : objects) {
        std::string row;
        for (std::size_t c = 0; c < names.size(); ++c) {
            if (c > 0)
                row += ',';
            const auto v = o.find(names[c]);
            if (v != o.end())
                row += v->is_string() ? csv::cell(v->get<std::string>()) : json::write(*v);
        }
        csvText += row + "\r\n";
    }
    return csvText;
}

TEST(CliBatch, AnswersAreTheSameAndInInputOrderWhateverTheJobs) {
    const std::string input = joined(sweepLines());
    for (const char* format : {"json", "csv"}) {
        SCOPED_TRACE(format);
        std::vector<std::string> kept;
        const std::string text = std::string(format) == "csv" ? sweepAsCsv(sweepLines(), kept) : input;
        const test::CliRun one = runCli({"--format", format, "--jobs", "1"}, text);
        ASSERT_EQ(one.exitCode, 0) << one.err;
        EXPECT_GT(outputLines(one.out).size(), 150u);
        for (const char* jobs : {"2", "7"}) {
            const test::CliRun more = runCli({"--format", format, "--jobs", jobs}, text);
            ASSERT_EQ(more.exitCode, 0) << more.err;
            EXPECT_EQ(more.out, one.out) << "--jobs " << jobs;
        }
        // The default, all cores, and the friendly names alike.
        EXPECT_EQ(runCli({"--format", format}, text).out, one.out);
        EXPECT_EQ(runCli({"--format", format, "--names", "friendly", "--jobs", "2"}, text).out,
                  runCli({"--format", format, "--names", "friendly", "--jobs", "1"}, text).out);
    }
}

// The texts of trapped run-time errors in an answer carry no date and time (the error log's
// entries begin with them): a line's answer is the same whenever and on whichever job it is
// calculated, in JSON and in CSV.
TEST(CliBatch, TrappedErrorsAreAnsweredWithoutTheTimeOfDay) {
    const std::regex timeOfDay(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})");
    const test::CliRun run = runCli({"--jobs", "1"}, std::string(kTrappedErrorLine) + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    json::ParseError e;
    const std::optional<json::Json> answer = json::parse(test::trimmed(run.out), e);
    ASSERT_TRUE(answer && answer->contains("errors")) << run.out;
    const json::Json& errors = (*answer)["errors"];
    ASSERT_FALSE(errors.empty()) << "the line traps no error any more; choose another";
    for (const json::Json& text : errors) {
        const std::string t = text.get<std::string>();
        EXPECT_EQ(t.rfind("Sub-procedure: EllipsFor.", 0), 0u) << t;
        EXPECT_FALSE(std::regex_search(t, timeOfDay)) << t;
    }
    std::vector<std::string> kept;
    const test::CliRun rows = runCli({"--format", "csv"}, sweepAsCsv({kTrappedErrorLine}, kept));
    EXPECT_NE(rows.out.find("Sub-procedure: EllipsFor."), std::string::npos) << rows.out;
    EXPECT_FALSE(std::regex_search(rows.out, timeOfDay)) << rows.out;
}

// A column's value in the answer as the CSV writes it: per body and per end of the axes from
// the arrays, texts of a list joined.
std::string expectedCell(const json::Json& answer, const csv::OutputColumn& c) {
    const auto found = answer.find(c.member);
    const json::Json* v = found == answer.end() ? nullptr : &*found;
    if (v && c.index >= 0)
        v = v->is_array() && v->size() > static_cast<std::size_t>(c.index) ? &(*v)[c.index] : nullptr;
    if (v && c.subIndex >= 0)
        v = v->is_array() && v->size() > static_cast<std::size_t>(c.subIndex) ? &(*v)[c.subIndex] : nullptr;
    if (!v || v->is_null())
        return {};
    if (v->is_array()) {
        // A list of texts; the numbers of an array have columns of their own.
        std::string j;
        for (const json::Json& t : *v) {
            if (!t.is_string())
                return {};
            j += (j.empty() ? "" : "; ") + t.get<std::string>();
        }
        return j;
    }
    if (v->is_boolean())
        return v->get<bool>() ? "true" : "false";
    if (v->is_string())
        return v->get<std::string>();
    return json::write(*v);
}

TEST(CliBatch, CsvCarriesEveryMemberOfTheJsonAnswerWithTheSameValue) {
    for (const bool friendly : {false, true}) {
        SCOPED_TRACE(friendly ? "friendly" : "designed");
        std::vector<std::string> kept;
        const std::string csvText = sweepAsCsv(sweepLines(), kept);
        std::vector<std::string> names;
        if (friendly)
            names = {"--names", "friendly"};
        std::vector<std::string> csvArgs = names, jsonArgs = names;
        csvArgs.insert(csvArgs.end(), {"--format", "csv"});
        const test::CliRun fromCsv = runCli(csvArgs, csvText);
        const test::CliRun fromJson = runCli(jsonArgs, joined(kept));
        ASSERT_EQ(fromCsv.exitCode, 0) << fromCsv.err;
        const std::vector<std::string> rows = csvRecords(fromCsv.out), objects = outputLines(fromJson.out);
        ASSERT_EQ(rows.size(), objects.size() + 1);
        std::vector<std::string> header, cells;
        std::string error;
        ASSERT_TRUE(csv::splitRecord(rows[0], header, error)) << error;
        const std::vector<csv::OutputColumn> columns = csv::outputColumns(friendly, true, false);
        ASSERT_EQ(header.size(), columns.size());
        std::map<std::string, bool> covered;
        for (std::size_t r = 0; r < objects.size(); ++r) {
            SCOPED_TRACE(kept[r]);
            json::ParseError e;
            const json::Json answer = json::parse(objects[r], e).value_or(json::Json::object());
            ASSERT_TRUE(csv::splitRecord(rows[r + 1], cells, error)) << error;
            ASSERT_EQ(cells.size(), header.size());
            // Row 1 is the header.
            EXPECT_EQ(cells[0], std::to_string(r + 2));
            for (std::size_t c = 1; c < columns.size(); ++c) {
                const std::string expected = expectedCell(answer, columns[c]);
                const auto member = answer.find(columns[c].member);
                if (member != answer.end() && (member->is_number() || member->is_array()) && !expected.empty() &&
                    expected.find_first_not_of("0123456789+-.e") == std::string::npos) {
                    // A number reads back to the very double of the JSON answer.
                    EXPECT_EQ(std::strtod(cells[c].c_str(), nullptr), std::strtod(expected.c_str(), nullptr))
                        << header[c] << ": " << cells[c] << " against " << expected;
                } else {
                    EXPECT_EQ(cells[c], expected) << header[c];
                }
                covered[columns[c].member] = true;
            }
            for (auto m = answer.begin(); m != answer.end(); ++m)
                EXPECT_TRUE(covered.count(m.key())) << m.key() << " has no CSV column";
        }
    }
}

TEST(CliBatch, CsvCellsAndRowsThatCannotBeRead) {
    const std::string header = "R1x,R1y,R2x,R2y,E1,E2,nu1,nu2,Fn,traction,contact\n";
    const std::string good = "0.015,0.01,0.02,-0.022,210e9,200e9,0.29,0.3,6,false,point";
    struct Case {
        const char* name;
        std::string row;
        std::string error;         // empty: calculated
        bool takesTheRest = false; // an open quote holds the rest of the input
    } cases[] = {
        {"a plain row", good, ""},
        {"quoted cells, blanks, a plus sign and a spreadsheet's TRUE",
         R"( "0.015" ,0.01,0.02,-0.022,+210e9,200e9,0.29,0.3,"6",TRUE,"point")", ""},
        {"empty cells take the defaults", "0.015,0.01,0.02,-0.022,210e9,200e9,0.29,0.3,6,,", ""},
        {"a decimal comma", "0.015,0.01,0.02,-0.022,210e9,200e9,0.29,0.3,6,5,false,point",
         R"(row 2 has 12 cells, the header 11 ("." is the decimal separator))"},
        // Too few cells come of a cell left out, never of a decimal comma, which only adds cells.
        {"a cell left out", "0.015,0.01,0.02,-0.022,210e9,200e9,0.29,0.3,6,false", "row 2 has 10 cells, the header 11"},
        {"a decimal comma in a row short of cells", "0.015,0.01,0.02,-0.022,210e9,200e9,0.29,0,3,6",
         "row 2 has 10 cells, the header 11"},
        {"text in a number", "0.015,0.01,0.02,-0.022,210e9,200e9,0.29,0.3,six,false,point",
         R"(row 2, column 9 (Fn): "six" is not a number)"},
        {"no finite number", "0.015,0.01,0.02,-0.022,210e9,200e9,0.29,0.3,inf,false,point",
         R"(row 2, column 9 (Fn): "inf" is not a finite number)"},
        {"out of range", "0.015,0.01,0.02,-0.022,1e999,200e9,0.29,0.3,6,false,point",
         R"(row 2, column 5 (E1): "1e999" is out of range)"},
        {"a flag that is none", "0.015,0.01,0.02,-0.022,210e9,200e9,0.29,0.3,6,yes,point",
         R"(row 2, column 10 (traction): "yes" is not true or false)"},
        {"a quote not closed", "0.015,0.01,0.02,-0.022,210e9,200e9,0.29,0.3,6,false,\"point",
         "row 2, column 11: a quote is not closed", true},
        {"a decimal comma in quotes", "0.015,0.01,0.02,-0.022,210e9,200e9,0.29,0.3,\"6,5\",false,point",
         R"(row 2, column 9 (Fn): "6,5" is not a number ("." is the decimal separator))"},
        {"text after a quote", "0.015,0.01,0.02,-0.022,210e9,200e9,0.29,0.3,\"6\"N,false,point",
         "row 2, column 9: text after the closing quote"},
        {"a quote within a cell", "0.015,0.01,0.02,-0.022,210e9,200e9,0.29,0.3,6\",false,point",
         "row 2, column 9: a quote within a cell that does not start with one"},
        {"a word the calculation refuses", "0.015,0.01,0.02,-0.022,210e9,200e9,0.29,0.3,6,false,plane",
         R"(member "contact" must be "point" or "line", not "plane")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A good row after the bad one: the run goes on.
        const test::CliRun r = runCli({"--format", "csv", "--names", "friendly"}, header + c.row + "\n" + good + "\n");
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const std::vector<std::string> rows = outputLines(r.out);
        ASSERT_EQ(rows.size(), c.takesTheRest ? 2u : 3u) << r.out;
        std::vector<std::string> head, cells, last;
        std::string error;
        ASSERT_TRUE(csv::splitRecord(rows[0], head, error));
        ASSERT_TRUE(csv::splitRecord(rows[1], cells, error));
        ASSERT_TRUE(csv::splitRecord(rows.back(), last, error));
        const auto at = [&head](const std::vector<std::string>& row, const char* name) {
            const std::size_t i = std::find(head.begin(), head.end(), name) - head.begin();
            return i < row.size() ? row[i] : std::string("<missing>");
        };
        EXPECT_EQ(at(cells, "row"), "2");
        if (!c.takesTheRest) {
            EXPECT_EQ(at(last, "row"), "3");
            EXPECT_EQ(at(last, "valid"), "true");
        }
        if (c.error.empty()) {
            EXPECT_EQ(at(cells, "valid"), "true") << at(cells, "error") << at(cells, "message");
            EXPECT_EQ(at(cells, "p0"), at(last, "p0"));
        } else {
            EXPECT_EQ(at(cells, "error"), c.error);
            EXPECT_EQ(at(cells, "valid"), "false");
            EXPECT_EQ(at(cells, "p0"), "");
        }
    }
}

TEST(CliBatch, CsvHeadersThatStopTheRun) {
    struct Case {
        const char* name;
        std::string input;
        std::string message;
    } cases[] = {
        {"an unknown input", "R1x,Force\n1,2\n", R"(the header, column 2: "Force" is no input (see --help))"},
        // A spreadsheet of a decimal-comma locale separates its columns with semicolons.
        {"columns separated by semicolons", "R1x;R1y;Fn\n0,015;0,01;6\n",
         R"(the header, column 1: "R1x;R1y;Fn" is no input (columns are separated by ",", see --help))"},
        {"a name twice", "Fn,R1x,Fn\n", R"(the header, column 3: "Fn" is named twice)"},
        {"an empty name", "Fn,,R1x\n", "the header, column 2 has no name"},
        {"a broken quote", "Fn,\"R1x\n", "the header, column 2: a quote is not closed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::CliRun r = runCli({"--format", "csv"}, c.input);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(test::trimmed(r.err), "calvoro-cli: " + c.message);
    }
    // Without any input the output is the header alone; blank lines before the header are passed over,
    // and a byte order mark is no part of the first name.
    const test::CliRun empty = runCli({"--format", "csv", "--names", "friendly"}, "");
    EXPECT_EQ(empty.exitCode, 0);
    EXPECT_EQ(empty.out, csv::headerLine(csv::outputColumns(true, true, false)) + "\n");
    for (const char* input : {"\xEF\xBB\xBF"
                              "Fn\r\n6\r\n",
                              "\r\n \nFn\n6\n"}) {
        const test::CliRun r = runCli({"--format", "csv"}, input);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(outputLines(r.out).size(), 2u) << r.out;
    }
}

TEST(CliBatch, OptionsRefuseWhatTheyCannotTake) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{{"--jobs", "0"},
                                                                                      {"--jobs", "-1"},
                                                                                      {"--jobs", "two"},
                                                                                      {"--jobs"},
                                                                                      {"--jobs=1025"},
                                                                                      {"--format", "xml"},
                                                                                      {"--format=JSON"}}) {
        const test::CliRun r = runCli(args, "");
        EXPECT_EQ(r.exitCode, 2) << args[0];
        EXPECT_NE(r.err.find("see --help"), std::string::npos) << r.err;
    }
    EXPECT_EQ(runCli({"--jobs=3", "--format=csv"}, "").exitCode, 0);
}

TEST(CliBatch, CaseFilesAnswerInTheirOrderAsCsvRows) {
    const std::string examples = CALVORO_SOURCE_DIR "/examples/";
    const std::vector<std::string> files = {examples + "ball-in-race.calvoro", "/nonexistent/x.calvoro",
                                            examples + "cylinders.calvoro"};
    std::vector<std::string> args = {"--format", "csv", "--jobs", "3", "--case"};
    args.insert(args.end(), files.begin(), files.end());
    const test::CliRun r = runCli(args, "");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> rows = outputLines(r.out);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].rfind("case,contact,ok,", 0), 0u) << rows[0];
    for (std::size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(rows[i + 1].rfind(csv::cell(files[i]) + ",", 0), 0u) << rows[i + 1];
    EXPECT_NE(rows[2].find("cannot read the file"), std::string::npos);
}

TEST(CsvIo, NumbersAreShortestAndReadBackExactly) {
    for (const double v : {0.1, 1.0 / 3.0, 9.9e200, 5e-324, -2.5e-7, 460347265.93090546, 0.0, 1e22, 123456789.0}) {
        const std::string text = csv::number(v);
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), v) << text;
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        char longer[64];
        std::snprintf(longer, sizeof longer, "%.17g", v);
        EXPECT_LE(text.size(), std::string(longer).size()) << text;
    }
    EXPECT_EQ(csv::number(0.1), "0.1");
    EXPECT_EQ(csv::number(std::numeric_limits<double>::quiet_NaN()), "");
    EXPECT_EQ(csv::number(-std::numeric_limits<double>::infinity()), "");
}

TEST(CsvIo, RecordsAndCellsRoundTrip) {
    const std::vector<std::vector<std::string>> rows = {
        {"plain", "with, comma", "with \"quotes\"", ""},
        {"two\nlines", " spaced ", "HB, HV", "x"},
        {"", "", "", ""},
    };
    std::string text;
    for (const auto& row : rows) {
        std::string line;
        for (const std::string& c : row)
            line += (line.empty() && &c == &row.front() ? "" : ",") + csv::cell(c);
        text += line + "\r\n";
    }
    std::istringstream in(text);
    csv::RecordReader reader(*in.rdbuf(), 1 << 20);
    std::string record, error;
    std::size_t row = 0;
    std::vector<std::string> cells;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_TRUE(reader.next(record, row, error));
        EXPECT_EQ(row, i + 1);
        EXPECT_EQ(error, "");
        ASSERT_TRUE(csv::splitRecord(record, cells, error)) << error;
        EXPECT_EQ(cells, rows[i]);
    }
    EXPECT_FALSE(reader.next(record, row, error));

    // A record over the limit is passed over to its end; the next one is read as usual.
    std::istringstream big("short\n" + std::string(100, 'x') + "\nnext\n");
    csv::RecordReader limited(*big.rdbuf(), 50);
    ASSERT_TRUE(limited.next(record, row, error));
    EXPECT_EQ(record, "short");
    ASSERT_TRUE(limited.next(record, row, error));
    EXPECT_EQ(error, "row 2 has 100 bytes, more than the limit of 50 (see --help)");
    ASSERT_TRUE(limited.next(record, row, error));
    EXPECT_EQ(record, "next");
    EXPECT_EQ(error, "");
    // The limit counts the row, not the CR of its line end.
    std::istringstream crlf(std::string(50, 'y') + "\r\n" + std::string(51, 'z') + "\r\n");
    csv::RecordReader atLimit(*crlf.rdbuf(), 50);
    ASSERT_TRUE(atLimit.next(record, row, error));
    EXPECT_EQ(error, "");
    EXPECT_EQ(record, std::string(50, 'y'));
    ASSERT_TRUE(atLimit.next(record, row, error));
    EXPECT_EQ(error, "row 2 has 51 bytes, more than the limit of 50 (see --help)");
}

TEST(AnswerInOrder, OrderKeptAndWindowBoundedWhateverTheTimes) {
    for (const unsigned jobs : {1u, 2u, 5u}) {
        SCOPED_TRACE(jobs);
        InOrderLimits limits;
        limits.jobs = jobs;
        limits.maxItems = 8;
        std::mutex m;
        std::size_t readCount = 0, writtenCount = 0, widest = 0;
        std::vector<std::string> written;
        answerInOrder(
            limits,
            [&](InputItem& item) {
                std::lock_guard<std::mutex> lock(m);
                if (readCount == 200)
                    return false;
                item.text = std::to_string(readCount);
                item.number = ++readCount;
                widest = std::max(widest, readCount - writtenCount);
                return true;
            },
            [](const InputItem& item) {
                // Later items often finish first.
                std::this_thread::sleep_for(std::chrono::microseconds((item.number * 7919) % 13 * 50));
                return "answer " + item.text;
            },
            [&](const std::string& answer) {
                std::lock_guard<std::mutex> lock(m);
                written.push_back(answer);
                ++writtenCount;
            },
            [] {});
        ASSERT_EQ(written.size(), 200u);
        for (std::size_t i = 0; i < written.size(); ++i)
            EXPECT_EQ(written[i], "answer " + std::to_string(i));
        // The window, the one item the reader holds while it waits for room and the one being written.
        EXPECT_LE(widest, limits.maxItems + 2);
    }
}

TEST(AnswerInOrder, AnAnswerIsWrittenBeforeTheNextInputArrives) {
    // A program that writes one line and waits for its answer before it writes the next (a
    // coprocess) must get it: the answers may not wait for more input.
    InOrderLimits limits;
    limits.jobs = 2;
    std::mutex m;
    std::condition_variable cv;
    std::size_t written = 0, next = 0;
    bool timedOut = false;
    answerInOrder(
        limits,
        [&](InputItem& item) {
            std::unique_lock<std::mutex> lock(m);
            if (next == 5)
                return false;
            if (!cv.wait_for(lock, std::chrono::seconds(20), [&] { return written == next; })) {
                timedOut = true;
                return false;
            }
            item.number = ++next;
            return true;
        },
        [](const InputItem& item) { return std::to_string(item.number); },
        [&](const std::string&) {
            std::lock_guard<std::mutex> lock(m);
            ++written;
            cv.notify_all();
        },
        [] {});
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(written, 5u);
}

TEST(CliBatch, TheHelpAndTheReadmeExplainTheNewOptionsAndColumns) {
    const std::string help = runCli({"--help"}, "").out;
    std::ifstream file(CALVORO_SOURCE_DIR "/README.md", std::ios::binary);
    std::ostringstream readme;
    readme << file.rdbuf();
    for (const char* text : {"--jobs N", "--format csv", "_1", "_2", "tensile_a_1", "tangential_stiffness_x", "row"}) {
        EXPECT_NE(help.find(text), std::string::npos) << text << " not in --help";
        EXPECT_NE(readme.str().find(text), std::string::npos) << text << " not in README.md";
    }
}

} // namespace
