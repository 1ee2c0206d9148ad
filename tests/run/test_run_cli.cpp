// The run against calvoro-cli, run as a process on JSON lines over the named cases and a seeded
// random sweep: every number the tool writes under its designed names equals the run's typed
// results to the last bit, and its texts (depth and stress lists, hardness) are those formed
// from them. The tool refuses before a run what no calculation can start from, with the run's
// refusals and texts.
#include "../cli/cli_process_helpers.h"
#include "engine/calculation.h"
#include "language/english/englishtexts.h"
#include "run/calculationrun.h"
#include "run/quantitytable.h"
#include "run_sweep_helpers.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

using namespace calvoro;
using namespace calvoro::test;
using nlohmann::json;

namespace {

double cliRadius(double r) {
    return isFlatRadius(r) ? kInfiniteRadius : r;
}

json cliLine(const RunInputs& in) {
    const bool line = in.contact == ContactKind::Line;
    json j;
    j["contact"] = line ? "line" : "point";
    j["dblR11"] = cliRadius(in.R1x);
    j["dblR12"] = cliRadius(in.R1y);
    j["dblR21"] = cliRadius(in.R2x);
    j["dblR22"] = cliRadius(in.R2y);
    j["dblE1"] = in.E1;
    j["dblE2"] = in.E2;
    j["dblNu1"] = in.nu1;
    j["dblNu2"] = in.nu2;
    j["dblFn"] = in.Fn;
    j["dblAngle"] = in.angle;
    j["dblLength"] = in.length;
    if (in.D1)
        j["dblD1"] = *in.D1;
    if (in.D2)
        j["dblD2"] = *in.D2;
    j["dblRa1"] = in.Ra1;
    j["dblRa2"] = in.Ra2;
    j["traction"] = in.slip != SlipOption::None;
    j["slip"] = in.slip == SlipOption::PartialSlip ? "partial" : in.slip == SlipOption::NoSlip ? "none" : "full";
    j["uFric"] = in.friction;
    j["dblFtan"] = in.tangentialForce;
    j["rolling"] = in.motion == Motion::Rolling;
    j["freeRolling"] = in.rolling == RollingKind::Free;
    j["chkInf21"] = line && isFlatRadius(in.R2x);
    j["dblLoadFactor1"] = in.loadCycles ? in.loadCycles->body1 : 0.0;
    j["dblLoadFactor2"] = in.loadCycles ? in.loadCycles->body2 : 0.0;
    if (in.allowedStress1)
        j["dblSigmaMax1"] = *in.allowedStress1;
    if (in.allowedStress2)
        j["dblSigmaMax2"] = *in.allowedStress2;
    return j;
}

// A loop stopped on its cap is warned of with the iteration text, as the window does.
std::vector<std::string> warningTexts(const RunResults& r) {
    std::vector<std::string> texts;
    for (const RunWarning& w : r.warnings) {
        if (w.kind == WarningKind::IterationLimit || w.kind == WarningKind::LoopCap)
            texts.push_back(kIterationLimitText);
        else
            texts.push_back(englishLine(warningLanguageLine(w, true)));
    }
    return texts;
}

// An error-log entry without its first line, the date and time of its writing.
std::string withoutTime(const std::string& entry) {
    const std::size_t end = entry.find('\n');
    return end == std::string::npos ? std::string() : entry.substr(end + 1);
}

double number(const json& o, const char* name) {
    const auto it = o.find(name);
    if (it == o.end() || !it->is_number())
        return NAN;
    return it->get<double>();
}

void compare(const SweepRow& row, const json& o, const RunResults& r) {
    const RunInputs& in = row.in;
    const bool line = in.contact == ContactKind::Line;
    const bool rule =
        r.outcome == CalculationOutcome::AngleOutOfRange || r.outcome == CalculationOutcome::InvalidCombination;
    ASSERT_EQ(o.at("ok").get<bool>(), r.succeeded()) << o.dump();
    const std::string message = o.at("strErrorMessage").get<std::string>();
    // Both say why a calculation failed, "No valid results." where the engine gives no text of
    // its own.
    if (!r.succeeded()) {
        EXPECT_EQ(message, r.message);
    }
    std::vector<std::string> errors;
    // The tool writes the entries without their date and time.
    for (const json& e : o.at("errors"))
        errors.push_back(e.get<std::string>());
    ASSERT_EQ(errors.size(), r.errors.size());
    for (std::size_t i = 0; i < errors.size(); ++i)
        EXPECT_EQ(errors[i], withoutTime(r.errors[i].entry));

    std::vector<std::string> warnings;
    for (const json& w : o.at("warnings"))
        warnings.push_back(w.get<std::string>());
    EXPECT_EQ(warnings, warningTexts(r));
    if (rule || !r.succeeded())
        return;

    EXPECT_EQ(o.at("bResultsValid").get<bool>(), r.resultsValid);
    EXPECT_EQ(o.at("bBadRadii").get<bool>(), r.badRadii);
    EXPECT_EQ(o.at("strHardness").get<std::string>(), hardnessText(r.hardness));
    EXPECT_SAME_NUMBER(number(o, "dblSigmaMax"), r.p0);
    if (!line) {
        EXPECT_SAME_NUMBER(number(o, "dblRadiusA"), r.a);
        EXPECT_SAME_NUMBER(number(o, "dblRadiusB"), r.b);
        EXPECT_SAME_NUMBER(number(o, "dShearMax1"), r.maxima[0].shear.stress);
        EXPECT_SAME_NUMBER(number(o, "dShearMax2"), r.maxima[1].shear.stress);
        EXPECT_SAME_NUMBER(number(o, "dMisesMax1"), r.maxima[0].mises.stress);
        EXPECT_SAME_NUMBER(number(o, "dMisesMax2"), r.maxima[1].mises.stress);
        EXPECT_SAME_NUMBER(number(o, "dblTresca1"), r.maxima[0].tresca());
        EXPECT_SAME_NUMBER(number(o, "dblTresca2"), r.maxima[1].tresca());
        EXPECT_EQ(o.at("sDepth").get<std::string>(), pointDepthText(r));
        EXPECT_SAME_NUMBER(number(o, "dblDelta"), r.approach);
        EXPECT_SAME_NUMBER(number(o, "dblCz"), r.stiffness);
        EXPECT_SAME_NUMBER(number(o, "dblEnergy"), r.energy);
        if (!r.slip.edgeUnbounded) {
            EXPECT_SAME_NUMBER(number(o, "dblTensA1"), r.edgeTension[0].atA);
            EXPECT_SAME_NUMBER(number(o, "dblTensB1"), r.edgeTension[0].atB);
            EXPECT_SAME_NUMBER(number(o, "dblTensA2"), r.edgeTension[1].atA);
            EXPECT_SAME_NUMBER(number(o, "dblTensB2"), r.edgeTension[1].atB);
        }
        // The contact's compliances, also where friction acts and the window hides them.
        EXPECT_SAME_NUMBER(number(o, "dblComplX"), r.tangential.complianceA);
        EXPECT_SAME_NUMBER(number(o, "dblComplY"), r.tangential.complianceB);
        // The tool writes the free-rolling shear in Pa along the bodies' x and y, as the window
        // shows it: across b in x unless a lies along x; a circle has one value for both.
        if (r.freeRolling.computed) {
            const FreeRollingShear& b = r.freeRolling.alongB;
            const FreeRollingShear& a = r.circular ? b : r.freeRolling.alongA;
            const FreeRollingShear& x = r.aAlongX && !r.circular ? a : b;
            const FreeRollingShear& y = r.aAlongX && !r.circular ? b : a;
            EXPECT_NEAR(number(o, "dStressTzx"), x.stress, 1e-12 * std::abs(x.stress));
            EXPECT_SAME_NUMBER(number(o, "dTzxZ"), x.depth);
            EXPECT_NEAR(number(o, "dStressTzy"), y.stress, 1e-12 * std::abs(y.stress));
            EXPECT_SAME_NUMBER(number(o, "dTzyZ"), y.depth);
        }
    } else {
        EXPECT_SAME_NUMBER(number(o, "dblContactWidth"), r.b);
        EXPECT_EQ(o.at("sStressMaxLine").get<std::string>(),
                  lineListText(r.maxima[0].shear.stress, r.maxima[1].shear.stress, r.maxima[0].mises.stress,
                               r.maxima[1].mises.stress));
        EXPECT_EQ(o.at("sDepth").get<std::string>(),
                  lineListText(r.maxima[0].shear.z, r.maxima[1].shear.z, r.maxima[0].mises.z, r.maxima[1].mises.z));
        // 0 without an approach model (no D1 and D2, or a concave body).
        EXPECT_SAME_NUMBER(number(o, "dblDelta"), r.approach);
        EXPECT_SAME_NUMBER(number(o, "dblCz"), r.stiffness);
        EXPECT_SAME_NUMBER(number(o, "dblEnergy"), r.energy);
        if (!r.slip.edgeUnbounded) {
            EXPECT_SAME_NUMBER(number(o, "dblTensLine"), r.lineTension);
        }
        // The run works out the free-rolling shear in every line run; it is a result only while
        // the contact rolls freely (0 otherwise, as a point contact's).
        const bool rollingFreely = in.motion == Motion::Rolling && in.rolling == RollingKind::Free;
        EXPECT_SAME_NUMBER(number(o, "dStressTzxLine"), rollingFreely ? r.lineFreeRolling.stress : 0.0);
        EXPECT_SAME_NUMBER(number(o, "dTzxZLine"), rollingFreely ? r.lineFreeRolling.depth : 0.0);
    }
    const TangentialLoad& t = r.slip;
    EXPECT_EQ(o.contains("slipVerdict"), t.computed);
    if (t.computed) {
        const SlipSolution& s = t.solution;
        const char* verdict = s.verdict == SlipVerdict::FullSlip ? "full"
                              : s.verdict == SlipVerdict::NoSlip ? "none"
                                                                 : "partial";
        EXPECT_EQ(o.at("slipVerdict").get<std::string>(), verdict);
        EXPECT_EQ(o.at("edgeUnbounded").get<bool>(), t.edgeUnbounded);
        if (line) {
            EXPECT_SAME_NUMBER(number(o, "dblStickHalfWidth"), s.dblStickHalfWidth);
        } else {
            EXPECT_SAME_NUMBER(number(o, "dblStickA"), s.dblStickA);
            EXPECT_SAME_NUMBER(number(o, "dblStickB"), s.dblStickB);
        }
        EXPECT_SAME_NUMBER(number(o, "dblDeltaT"), s.displacementDefined ? s.dblDeltaT : NAN);
        EXPECT_SAME_NUMBER(number(o, "dblCtLoad"), s.displacementDefined ? s.dblCtLoad : NAN);
        EXPECT_SAME_NUMBER(number(o, "dblFrettingEnergy"), s.dblFrettingEnergy);
    }
}

TEST(RunAgainstCli, EveryCaseOfTheSweepGivesTheToolsNumbersTextsAndWarnings) {
    const std::vector<SweepRow> rows = sweepRows(2102, 150);
    std::string input;
    for (const SweepRow& row : rows)
        input += cliLine(row.in).dump() + "\n";
    const CliRun run = runCli(CALVORO_CLI, {}, input);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::istringstream out(run.out);
    for (const SweepRow& row : rows) {
        SCOPED_TRACE(describe(row));
        std::string text;
        ASSERT_TRUE(std::getline(out, text));
        compare(row, json::parse(text), runCalculation(row.in));
    }
}

// The friendly answer's value of a table row's element: null is the module's NaN.
double friendlyElement(const json& o, const OutputQuantity& q, ContactKind kind, int element) {
    const json& v = o.at(q.name);
    if (q.elements == 1 || (q.elements == 4 && kind == ContactKind::Line))
        return v.is_number() ? v.get<double>() : NAN;
    const json& e =
        q.elements == 4 ? v.at(std::size_t(element / 2)).at(std::size_t(element % 2)) : v.at(std::size_t(element));
    return e.is_number() ? e.get<double>() : NAN;
}

// Every member the tool writes under either set of names is a row of the table of output
// quantities, for its contact, and every row of the results is written for some case; the
// friendly numbers are the table's values read from the run's results.
TEST(RunAgainstCli, EveryMemberOfBothSetsComesFromTheTableOfOutputQuantities) {
    const std::vector<SweepRow> rows = sweepRows(3507, 80);
    std::string input;
    for (const SweepRow& row : rows)
        input += cliLine(row.in).dump() + "\n";
    for (const bool friendly : {false, true}) {
        SCOPED_TRACE(friendly ? "friendly" : "designed");
        const CliRun run =
            runCli(CALVORO_CLI, friendly ? std::vector<std::string>{"--names", "friendly"} : std::vector<std::string>{},
                   input);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        std::istringstream out(run.out);
        std::set<std::string> written;
        for (const SweepRow& row : rows) {
            SCOPED_TRACE(describe(row));
            std::string text;
            ASSERT_TRUE(std::getline(out, text));
            const json o = json::parse(text);
            const ContactKind kind = row.in.contact;
            const std::vector<std::string> members = outputMembers(kind, friendly);
            for (auto m = o.begin(); m != o.end(); ++m) {
                EXPECT_NE(std::find(members.begin(), members.end(), m.key()), members.end())
                    << m.key() << " is no row of the table";
                written.insert(m.key());
            }
            if (!friendly || !o.at("valid").get<bool>())
                continue;
            const RunResults r = runCalculation(row.in);
            for (const OutputQuantity& q : outputQuantities()) {
                // The line contact's free-rolling shear counts only while it rolls freely.
                if (!q.name || !q.module || q.kind != QuantityKind::Number || !hasContact(q, kind))
                    continue;
                const int elements = q.elements == 4 && kind == ContactKind::Line ? 1 : q.elements;
                for (int e = 0; e < elements; ++e)
                    EXPECT_SAME_NUMBER(friendlyElement(o, q, kind, e), q.value(r, e)) << q.name << " " << e;
            }
        }
        // The sweep has no film: of its members only those the module always has are written,
        // under the friendly names; "error" answers a line that cannot be read.
        std::set<std::string> filmMembers;
        for (const OutputQuantity& q : outputQuantities()) {
            if (q.group != QuantityGroup::FilmAndMargins || (friendly && q.module))
                continue;
            if (q.name)
                filmMembers.insert(q.name);
            for (const char* n : q.designedPoint)
                if (n)
                    filmMembers.insert(n);
            for (const char* n : q.designedLine)
                if (n)
                    filmMembers.insert(n);
        }
        for (const ContactKind kind : {ContactKind::Point, ContactKind::Line})
            for (const std::string& m : outputMembers(kind, friendly)) {
                if (m != "error" && !filmMembers.count(m)) {
                    EXPECT_TRUE(written.count(m)) << m << " never written";
                }
            }
    }
}

// The contact area under both names over the sweep (every axis ratio, material and option it
// holds): pi a b of the answer's own semi-axes for a point contact, 2 b L of its half width and
// the length given for a line contact; none for a case that was not calculated.
TEST(RunAgainstCli, TheContactAreaIsPiABOrTwoBLUnderBothNames) {
    const std::vector<SweepRow> rows = sweepRows(4211, 120);
    std::string input;
    for (const SweepRow& row : rows)
        input += cliLine(row.in).dump() + "\n";
    const CliRun designed = runCli(CALVORO_CLI, {}, input);
    const CliRun friendly = runCli(CALVORO_CLI, {"--names", "friendly"}, input);
    ASSERT_EQ(designed.exitCode, 0) << designed.err;
    ASSERT_EQ(friendly.exitCode, 0) << friendly.err;
    std::istringstream designedOut(designed.out), friendlyOut(friendly.out);
    const double pi = std::acos(-1.0);
    int points = 0, lines = 0;
    for (const SweepRow& row : rows) {
        SCOPED_TRACE(describe(row));
        std::string d, f;
        ASSERT_TRUE(std::getline(designedOut, d));
        ASSERT_TRUE(std::getline(friendlyOut, f));
        const json o = json::parse(d), m = json::parse(f);
        if (!m.at("valid").get<bool>()) {
            // Refused before a run: no results at all.
            EXPECT_TRUE(!m.contains("contact_area") || m.at("contact_area").is_null());
            continue;
        }
        const bool line = row.in.contact == ContactKind::Line;
        const double expectedDesigned = line ? 2 * number(o, "dblContactWidth") * row.in.length
                                             : pi * number(o, "dblRadiusA") * number(o, "dblRadiusB");
        const double expectedFriendly =
            line ? 2 * number(m, "b") * row.in.length : pi * number(m, "a") * number(m, "b");
        EXPECT_GT(expectedFriendly, 0);
        EXPECT_NEAR(number(o, "dblContactArea"), expectedDesigned, 1e-14 * expectedDesigned);
        EXPECT_NEAR(number(m, "contact_area"), expectedFriendly, 1e-14 * expectedFriendly);
        ++(line ? lines : points);
    }
    EXPECT_GT(points, 20);
    EXPECT_GT(lines, 20);
}

// Where the tool's own driver differed from the run, it now has the run's behaviour under both
// sets of names; each row names the case and checks the tool's answers and the run.
TEST(RunAgainstCli, WhereTheDriversDifferedTheToolHasTheRunsBehaviour) {
    RunInputs cylinders;
    cylinders.contact = ContactKind::Line;
    cylinders.R1x = 0.01;
    cylinders.R2x = 0.02;
    cylinders.R1y = cylinders.R2y = kFlatRadius;
    cylinders.E1 = 210e9;
    cylinders.E2 = 200e9;
    cylinders.nu1 = 0.29;
    cylinders.nu2 = 0.3;
    cylinders.Fn = 1000;
    cylinders.length = 0.015;
    struct Case {
        const char* name;
        std::function<void(RunInputs&)> change;
        // The designed answer, the friendly one and the run.
        std::function<void(const json&, const json&, const RunResults&)> check;
    };
    const Case cases[] = {
        {"line contact without D1, D2: nothing judged about them, no approach model", [](RunInputs&) {},
         [](const json& o, const json& f, const RunResults& r) {
             EXPECT_TRUE(o.at("warnings").empty());
             EXPECT_TRUE(r.warnings.empty());
             EXPECT_FALSE(r.approachDefined);
             EXPECT_EQ(number(o, "dblDelta"), 0);
             EXPECT_TRUE(f.at("approach").is_null() && f.at("stiffness").is_null() && f.at("energy").is_null());
         }},
        {"concave line contact: outside the stiffness model",
         [](RunInputs& in) {
             in.R2x = -0.05;
             in.D1 = in.D2 = 0.005;
         },
         [](const json& o, const json& f, const RunResults& r) {
             ASSERT_TRUE(r.succeeded());
             EXPECT_FALSE(r.approachDefined);
             EXPECT_EQ(number(o, "dblDelta"), 0);
             EXPECT_EQ(number(o, "dblCz"), 0);
             EXPECT_TRUE(f.at("approach").is_null());
         }},
        {"concave line contact with roughness: refused with the window's text",
         [](RunInputs& in) {
             in.R2x = -0.05;
             in.Ra1 = 0.1e-6;
         },
         [](const json& o, const json& f, const RunResults& r) {
             EXPECT_FALSE(o.at("ok").get<bool>());
             EXPECT_FALSE(f.at("valid").get<bool>());
             EXPECT_EQ(o.at("strErrorMessage").get<std::string>(), englishLine(224));
             EXPECT_EQ(f.at("message").get<std::string>(), englishLine(224));
             EXPECT_EQ(r.message, englishLine(224));
         }},
        {"sliding: the window hides the tangential stiffness; the designed names keep the compliances",
         [](RunInputs& in) {
             in.contact = ContactKind::Point;
             in.R1y = 0.01;
             in.R2y = 0.03;
             in.slip = SlipOption::Sliding;
             in.friction = 0.2;
         },
         [](const json& o, const json& f, const RunResults& r) {
             ASSERT_TRUE(r.succeeded());
             EXPECT_FALSE(r.tangential.defined);
             EXPECT_GT(o.at("dblComplX").get<double>(), 0);
             EXPECT_GT(o.at("dblComplY").get<double>(), 0);
             EXPECT_TRUE(f.at("tangential_stiffness").at(0).is_null());
         }},
        {"force of 0: the tool and the run name it", [](RunInputs& in) { in.Fn = 0; },
         [](const json& o, const json&, const RunResults& r) {
             EXPECT_EQ(o.at("strErrorMessage").get<std::string>(), "Normal force must be >0.");
             EXPECT_EQ(r.message, "Normal force must be >0.");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunInputs in = cylinders;
        c.change(in);
        const std::string line = cliLine(in).dump() + "\n";
        const CliRun designed = runCli(CALVORO_CLI, {}, line);
        const CliRun friendly = runCli(CALVORO_CLI, {"--names", "friendly"}, line);
        ASSERT_EQ(designed.exitCode, 0) << designed.err;
        ASSERT_EQ(friendly.exitCode, 0) << friendly.err;
        c.check(json::parse(designed.out), json::parse(friendly.out), runCalculation(in));
    }
}

} // namespace
