// calvoro-cli under both sets of names: the Python module's argument names give the same
// calculation as the designed names, two names of one input must not disagree, and
// --names friendly writes the designed results under the module's attribute names.
#include "run/calculationrun.h"
#include "run/quantitytable.h"
#include "session/codec/jsoncodec.h"
#include "cli_answer_helpers.h"
#include "cli_process_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace calvoro;
using json::Json;
using test::asBool;
using test::asNumber;
using test::asText;

namespace {

test::CliRun runCli(const std::vector<std::string>& args, const std::string& input) {
    return test::runCli(CALVORO_CLI, args, input);
}

// The answers to the given lines, one object each.
std::vector<Json> answers(const std::vector<std::string>& lines, const std::vector<std::string>& args = {}) {
    std::string input;
    for (const std::string& l : lines)
        input += l + '\n';
    const test::CliRun r = runCli(args, input);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::vector<Json> objects;
    std::istringstream out(r.out);
    std::string l;
    json::ParseError error;
    while (std::getline(out, l))
        if (!test::trimmed(l).empty())
            objects.push_back(json::parse(l, error).value_or(Json::object()));
    EXPECT_EQ(objects.size(), lines.size()) << r.out;
    return objects;
}

Json answer(const std::string& line, const std::vector<std::string>& args = {}) {
    const std::vector<Json> a = answers({line}, args);
    return a.empty() ? Json::object() : a.front();
}

std::string text(const Json& o) {
    return json::write(o);
}

// The member's value, null when missing.
Json value(const Json& o, const char* name) {
    const auto v = o.find(name);
    return v != o.end() ? *v : Json();
}

// The first-start geometry at 60 N, 25 degrees, with roughness, sliding friction and
// maximum stresses of which only body 1's is exceeded; each input has a value of its own,
// so an input read into the wrong member changes the results.
const char* kPointDesigned =
    R"({"contact":"point","dblR11":0.015,"dblR12":0.01,"dblR21":0.02,"dblR22":-0.022,"dblE1":210e9,"dblE2":200e9,)"
    R"("dblNu1":0.29,"dblNu2":0.3,"dblFn":60,"dblAngle":25,"dblRa1":2e-8,"dblRa2":1e-8,"traction":true,"uFric":0.3,)"
    R"("dblSigmaMax1":2e8,"dblSigmaMax2":9e8})";
const char* kPointFriendly =
    R"({"contact":"point","R1x":0.015,"R1y":0.01,"R2x":0.02,"R2y":-0.022,"E1":210e9,"E2":200e9,"nu1":0.29,)"
    R"("nu2":0.3,"Fn":60,"angle":25,"Ra1":2e-8,"Ra2":1e-8,"traction":true,"friction":0.3,"sigma_max1":2e8,)"
    R"("sigma_max2":9e8})";
const char* kLineDesigned =
    R"({"contact":"line","dblR11":0.01,"dblR21":0.02,"dblE1":210e9,"dblE2":110e9,"dblNu1":0.3,"dblNu2":0.25,)"
    R"("dblFn":1000,"dblLength":0.012,"dblD1":0.004,"dblD2":0.009,"dblRa1":1e-7,"dblSigmaMax2":1e8})";
const char* kLineFriendly =
    R"({"contact":"line","R1":0.01,"R2":0.02,"E1":210e9,"E2":110e9,"nu1":0.3,"nu2":0.25,"Fn":1000,)"
    R"("length":0.012,"D1":0.004,"D2":0.009,"Ra1":1e-7,"sigma_max2":1e8})";
const char* kLineFriendlyX =
    R"({"contact":"line","R1x":0.01,"R2x":0.02,"E1":210e9,"E2":110e9,"nu1":0.3,"nu2":0.25,"Fn":1000,)"
    R"("length":0.012,"D1":0.004,"D2":0.009,"Ra1":1e-7,"sigma_max2":1e8})";

TEST(CliNames, EveryInputGivesTheSameCalculationUnderItsPythonName) {
    struct Case {
        const char* name;
        const char* designed;
        const char* friendly;
    } cases[] = {
        {"point contact", kPointDesigned, kPointFriendly},
        {"line contact, R1 and R2", kLineDesigned, kLineFriendly},
        {"line contact, R1x and R2x", kLineDesigned, kLineFriendlyX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Json> a = answers({c.designed, c.friendly});
        ASSERT_EQ(a.size(), 2u);
        EXPECT_TRUE(asBool(value(a[0], "ok"))) << text(a[0]);
        EXPECT_FALSE(value(a[0], "warnings").empty()) << "the case should judge the maximum stress";
        EXPECT_EQ(a[0], a[1]) << text(a[0]) << "\n" << text(a[1]);
    }
}

TEST(CliNames, TwoNamesOfOneInputMustGiveOneValue) {
    const std::string firstStart =
        R"("R1y":0.01,"R2x":0.02,"R2y":-0.022,"E1":210e9,"E2":200e9,"nu1":0.29,"nu2":0.3,"Fn":6)";
    struct Case {
        const char* name;
        std::string line;
        std::string error; // empty: calculated like the first start
    } cases[] = {
        {"designed and friendly differ", R"({"R1x":0.015,"dblR11":0.016,)" + firstStart + "}",
         R"(members "R1x" and "dblR11" are names of one input but give different values)"},
        {"two friendly names differ",
         R"({"contact":"line","R1":0.01,"R1x":0.02,"R2":0.01,"E1":210e9,"E2":210e9,"length":0.01})",
         R"(members "R1" and "R1x" are names of one input but give different values)"},
        {"a number and a text", R"({"R1x":0.015,"friction":0.3,"uFric":"0.3",)" + firstStart + "}",
         R"(members "friction" and "uFric" are names of one input but give different values)"},
        {"the same value twice", R"({"R1x":0.015,"dblR11":0.015,"dblFn":6,)" + firstStart + "}", ""},
        {"a wrong type names the member as written", R"({"R1x":0.015,"R1y":"ten"})",
         R"(member "R1y" must be a number)"},
        {"an unknown member", R"({"R1z":0.015})", R"(unknown member "R1z" (see --help))"},
    };
    const Json reference = answer(R"({"R1x":0.015,)" + firstStart + "}");
    ASSERT_TRUE(asBool(value(reference, "ok"))) << text(reference);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Json a = answer(c.line);
        if (c.error.empty()) {
            EXPECT_EQ(a, reference) << text(a);
        } else {
            EXPECT_TRUE(value(a, "ok").is_boolean() && !asBool(value(a, "ok"))) << text(a);
            EXPECT_EQ(asText(value(a, "error")), c.error) << text(a);
        }
    }
}

// The numbers of a designed depth or stress list ("a; b; c; d").
std::vector<double> listed(const Json& v) {
    std::vector<double> numbers;
    std::istringstream fields(asText(v));
    std::string f;
    while (std::getline(fields, f, ';'))
        numbers.push_back(std::stod(f));
    return numbers;
}

double depth(double coordinate) {
    return coordinate == 0 ? 0.0 : -coordinate;
}

TEST(CliNames, FriendlyNamesWriteTheResultsAsThePythonModuleNamesThem) {
    const std::vector<std::string> lines = {
        // First start: the larger semi-axis lies along y.
        R"({"contact":"point","dblR11":0.015,"dblR12":0.01,"dblR21":0.02,"dblR22":-0.022,"dblE1":210e9,"dblE2":200e9,)"
        R"("dblNu1":0.29,"dblNu2":0.3,"dblFn":6})",
        kPointDesigned,
        kLineDesigned,
        R"({"dblR11":0.015,"dblR12":9.9e200,"dblR21":0.02,"dblR22":9.9e200,"dblFn":6})",
        "not json",
    };
    const std::vector<Json> designed = answers(lines);
    const std::vector<Json> friendly = answers(lines, {"--names", "friendly"});
    ASSERT_EQ(designed.size(), lines.size());
    ASSERT_EQ(friendly.size(), lines.size());
    auto pair = [](const Json& o, const char* name, std::size_t i) {
        const Json list = value(o, name);
        return list.is_array() && i < list.size() ? asNumber(list[i]) : 0.0;
    };

    // Members the module has, renamed; those it has no attribute for keep their designed names,
    // and those that only repeat another (Tresca, the verdicts) stay in the designed set.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        const Json& d = designed[i];
        const Json& f = friendly[i];
        EXPECT_FALSE(f.contains("ok") || f.contains("strErrorMessage")) << text(f);
        EXPECT_EQ(value(f, "valid"), value(d, "ok"));
        EXPECT_EQ(value(f, "message"), value(d, "strErrorMessage"));
        for (const char* kept : {"contact", "error", "errors", "warnings", "strHardness", "dStressTzx", "dTzxZ",
                                 "dStressTzy", "dTzyZ", "dStressTzxLine", "dTzxZLine"})
            EXPECT_EQ(value(f, kept), value(d, kept)) << kept;
    }

    for (std::size_t i : {0, 1}) {
        SCOPED_TRACE(lines[i]);
        const Json& d = designed[i];
        const Json& f = friendly[i];
        const double a = asNumber(value(d, "dblRadiusA")), b = asNumber(value(d, "dblRadiusB"));
        EXPECT_EQ(asNumber(value(f, "a")), a);
        EXPECT_EQ(asNumber(value(f, "b")), b);
        EXPECT_EQ(asNumber(value(f, "b_over_a")), b / a);
        EXPECT_EQ(value(f, "p0"), value(d, "dblSigmaMax"));
        EXPECT_GT(asNumber(value(f, "p_mean")), 0.6 * asNumber(value(f, "p0"))); // 2/3 p0 in Hertz
        EXPECT_LT(asNumber(value(f, "p_mean")), 0.7 * asNumber(value(f, "p0")));
        EXPECT_EQ(value(f, "approach"), value(d, "dblDelta"));
        EXPECT_EQ(value(f, "stiffness"), value(d, "dblCz"));
        EXPECT_EQ(value(f, "energy"), value(d, "dblEnergy"));
        EXPECT_EQ(value(f, "shear_max"), Json::array({value(d, "dShearMax1"), value(d, "dShearMax2")}));
        EXPECT_EQ(value(f, "mises_max"), Json::array({value(d, "dMisesMax1"), value(d, "dMisesMax2")}));
        const std::vector<double> z = listed(value(d, "sDepth"));
        ASSERT_EQ(z.size(), 4u);
        for (std::size_t body : {0, 1}) {
            EXPECT_EQ(pair(f, "shear_depth", body), depth(z[body]));
            EXPECT_EQ(pair(f, "mises_depth", body), depth(z[2 + body]));
        }
        EXPECT_EQ(value(f, "tensile"), Json::array({Json::array({value(d, "dblTensA1"), value(d, "dblTensB1")}),
                                                    Json::array({value(d, "dblTensA2"), value(d, "dblTensB2")})}));
    }
    // Without friction the maxima lie below the surface: positive depths.
    EXPECT_GT(pair(friendly[0], "mises_depth", 0), 0);
    EXPECT_GT(pair(friendly[0], "shear_depth", 1), 0);
    // Along x and y of the bodies: a along y exchanges the engine's compliances along a and b.
    EXPECT_EQ(value(friendly[0], "tangential_stiffness"), Json::array({1 / asNumber(value(designed[0], "dblComplY")),
                                                                       1 / asNumber(value(designed[0], "dblComplX"))}));
    // A sliding contact has no tangential stiffness.
    EXPECT_EQ(value(friendly[1], "tangential_stiffness"), Json::array({nullptr, nullptr}));

    const Json& d = designed[2];
    const Json& f = friendly[2];
    EXPECT_EQ(value(f, "b"), value(d, "dblContactWidth"));
    EXPECT_EQ(value(f, "p0"), value(d, "dblSigmaMax"));
    EXPECT_EQ(value(f, "tensile"), value(d, "dblTensLine"));
    const std::vector<double> s = listed(value(d, "sStressMaxLine")), z = listed(value(d, "sDepth"));
    ASSERT_EQ(s.size(), 4u);
    ASSERT_EQ(z.size(), 4u);
    for (std::size_t body : {0, 1}) {
        EXPECT_EQ(pair(f, "shear_max", body), s[body]);
        EXPECT_EQ(pair(f, "mises_max", body), s[2 + body]);
        EXPECT_EQ(pair(f, "shear_depth", body), depth(z[body]));
        EXPECT_EQ(pair(f, "mises_depth", body), depth(z[2 + body]));
    }

    EXPECT_EQ(asText(value(friendly[3], "message")), "Invalid combination of radii.");
    EXPECT_FALSE(friendly[3].contains("a"));
    EXPECT_TRUE(value(friendly[4], "valid").is_boolean() && !asBool(value(friendly[4], "valid")));
}

TEST(CliNames, TheNamesOptionTakesDesignedOrFriendly) {
    const std::string line = R"({"R1x":0.01,"R1y":0.01,"R2x":0.01,"R2y":0.01,"E1":2e11,"E2":2e11,"nu1":0.3,"nu2":0.3,)"
                             R"("Fn":10})"
                             "\n";
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
        const char* verdict; // the member that holds it, or nullptr
    } cases[] = {
        {"default", {}, 0, "ok"},
        {"designed", {"--names", "designed"}, 0, "ok"},
        {"friendly", {"--names", "friendly"}, 0, "valid"},
        {"friendly with =", {"--names=friendly"}, 0, "valid"},
        {"unknown set", {"--names", "python"}, 2, nullptr},
        {"no value", {"--names"}, 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::CliRun r = runCli(c.args, line);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        if (c.verdict) {
            json::ParseError error;
            const Json o = json::parse(test::trimmed(r.out), error).value_or(Json());
            EXPECT_TRUE(asBool(value(o, c.verdict))) << r.out;
        } else {
            EXPECT_TRUE(r.out.empty());
            EXPECT_NE(r.err.find("--names"), std::string::npos) << r.err;
        }
    }
}

// The first-start geometry (R1x 15, R1y 10, R2x 20, R2y -22 mm) with more members.
std::string firstStart(const std::string& more) {
    return R"({"R1x":0.015,"R1y":0.01,"R2x":0.02,"R2y":-0.022,"E1":210e9,"E2":200e9,"nu1":0.29,"nu2":0.3,"Fn":6)" +
           more + "}";
}

// Every number in a value (also inside arrays), for "none of them is a result".
void collectNumbers(const Json& v, std::vector<double>& numbers) {
    if (v.is_number())
        numbers.push_back(asNumber(v));
    else if (v.is_array())
        for (const Json& item : v)
            collectNumbers(item, numbers);
}

TEST(CliNames, ValidityMembersNeverContradictEachOther) {
    struct Case {
        const char* name;
        std::string line;
        bool ok;
    } cases[] = {
        {"calculated", firstStart(""), true},
        {"calculated with roughness", firstStart(R"(,"Ra1":2e-7)"), true},
        {"free rolling", firstStart(R"(,"rolling":true)"), true},
        {"Young's modulus 0", firstStart(R"(,"E1":0)"), false},
        // Convex: no roughness is calculated beside a concave radius.
        {"roughness too high",
         R"({"R1x":0.015,"R1y":0.01,"R2x":0.02,"R2y":0.022,"E1":210e9,"E2":200e9,"nu1":0.29,"nu2":0.3,"Fn":6,"Ra1":1e-5})",
         false},
        {"no force", firstStart(R"(,"Fn":0)"), false},
        {"partial slip", firstStart(R"(,"slip":"partial","friction":0.3,"tangential_force":1)"), true},
        {"line contact without length",
         R"({"contact":"line","R1":0.01,"R2":0.02,"E1":210e9,"E2":210e9,"nu1":0.3,"nu2":0.3,"Fn":100})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Json d = answer(c.line);
        const Json f = answer(c.line, {"--names", "friendly"});
        EXPECT_EQ(asBool(value(d, "ok")), c.ok) << text(d);
        EXPECT_EQ(asBool(value(f, "valid")), c.ok) << text(f);
        // Designed: results are valid only where the calculation ran through.
        if (!c.ok) {
            EXPECT_FALSE(asBool(value(d, "bResultsValid"))) << text(d);
        }
        // Friendly: "valid" is the only verdict, as in the module; a case that was not
        // calculated has no numbers (the module's NaN), not zeros.
        for (const char* designedOnly :
             {"ok", "bResultsValid", "bBadRadii", "bCircular", "dblCtX", "dblCtY", "dblTresca1", "dblComplX"})
            EXPECT_FALSE(f.contains(designedOnly)) << designedOnly << " in " << text(f);
        if (!c.ok) {
            for (auto m = f.begin(); m != f.end(); ++m) {
                std::vector<double> numbers;
                collectNumbers(m.value(), numbers);
                EXPECT_TRUE(numbers.empty()) << m.key() << " in " << text(f);
            }
        }
    }
}

TEST(CliNames, FreeRollingShearIsInPascalAlongTheBodiesAxes) {
    // The engine gives the orthogonal shear per unit of p0 along the ellipse's axes; the tool
    // writes it as the window shows it: in Pa, along x and y of the bodies. Turning both
    // bodies by 90 degrees (x and y radii exchanged) exchanges the two directions.
    const Json sphere = answer(R"({"R1x":0.01,"R1y":0.01,"R2x":9.9e200,"R2y":9.9e200,"E1":210e9,"E2":210e9,)"
                               R"("nu1":0.3,"nu2":0.3,"Fn":100,"rolling":true})");
    const double p0 = asNumber(value(sphere, "dblSigmaMax"));
    // Circular contact: 0.2139 p0 at 0.35 a, the same along x and y.
    EXPECT_NEAR(asNumber(value(sphere, "dStressTzx")) / p0, 0.2139, 1e-3) << text(sphere);
    EXPECT_EQ(value(sphere, "dStressTzy"), value(sphere, "dStressTzx"));
    EXPECT_EQ(value(sphere, "dTzyZ"), value(sphere, "dTzxZ"));
    EXPECT_NEAR(asNumber(value(sphere, "dTzxZ")) / asNumber(value(sphere, "dblRadiusA")), 0.35, 0.01);

    const Json ax = answer(firstStart(R"(,"rolling":true)"));
    const Json turned =
        answer(R"({"R1x":0.01,"R1y":0.015,"R2x":-0.022,"R2y":0.02,"E1":210e9,"E2":200e9,"nu1":0.29,"nu2":0.3,"Fn":6,)"
               R"("rolling":true})");
    const double tzx = asNumber(value(ax, "dStressTzx")), tzy = asNumber(value(ax, "dStressTzy"));
    EXPECT_GT(tzx, 0.1 * asNumber(value(ax, "dblSigmaMax"))) << text(ax);
    EXPECT_GT(tzy, 0.1 * asNumber(value(ax, "dblSigmaMax"))) << text(ax);
    EXPECT_NE(tzx, tzy);
    EXPECT_EQ(value(turned, "dStressTzx"), value(ax, "dStressTzy"));
    EXPECT_EQ(value(turned, "dStressTzy"), value(ax, "dStressTzx"));
    EXPECT_EQ(value(turned, "dTzxZ"), value(ax, "dTzyZ"));
    EXPECT_EQ(value(turned, "dTzyZ"), value(ax, "dTzxZ"));
    // Tractive rolling and static contact compute none, in a line contact as well (0.25 p0 at
    // 0.5 b while it rolls freely), under both sets of names.
    EXPECT_EQ(asNumber(value(answer(firstStart(R"(,"rolling":true,"freeRolling":false)")), "dStressTzx")), 0);
    const std::string cylinders = R"({"contact":"line","R1":0.01,"R2":0.01,"E1":210e9,"E2":210e9,"nu1":0.3,)"
                                  R"("nu2":0.3,"Fn":1000,"length":0.01)";
    for (const char* names : {"designed", "friendly"}) {
        SCOPED_TRACE(names);
        const Json free = answer(cylinders + R"(,"rolling":true})", {"--names", names});
        const double pressure = asNumber(value(free, std::string(names) == "designed" ? "dblSigmaMax" : "p0"));
        EXPECT_NEAR(asNumber(value(free, "dStressTzxLine")) / pressure, 0.25, 1e-3) << text(free);
        EXPECT_GT(asNumber(value(free, "dTzxZLine")), 0);
        for (const char* motion : {"", R"(,"rolling":true,"freeRolling":false)"}) {
            SCOPED_TRACE(motion);
            const Json none = answer(cylinders + motion + "}", {"--names", names});
            EXPECT_EQ(asNumber(value(none, "dStressTzxLine")), 0) << text(none);
            EXPECT_EQ(asNumber(value(none, "dTzxZLine")), 0) << text(none);
        }
    }
}

// True when `word` stands in `text` as a word of its own: no letter, digit or "_" right
// before or after it, and no "-" before it (so "--names" does not count as "names").
bool hasWord(const std::string& text, const std::string& word) {
    auto wordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        const bool freeBefore = at == 0 || (!wordChar(text[at - 1]) && text[at - 1] != '-');
        const bool freeAfter = end == text.size() || !wordChar(text[end]);
        if (freeBefore && freeAfter)
            return true;
    }
    return false;
}

TEST(CliNames, HelpNamesBothSets) {
    const std::string help = runCli({"--help"}, {}).out;
    const char* names[] = {// the module's arguments and the designed names they stand for
                           "R1x", "R1y", "R2x", "R2y", "R1", "R2", "E1", "nu1", "E2", "nu2", "Fn", "angle", "length",
                           "D1", "D2", "Ra1", "Ra2", "friction", "sigma_max1", "sigma_max2", "dblR11", "dblR12",
                           "dblR21", "dblR22", "dblNu1", "dblFn", "uFric", "dblSigmaMax1",
                           // the module's result attributes
                           "a", "b", "b_over_a", "p0", "p_mean", "approach", "stiffness", "energy",
                           "tangential_stiffness", "shear_max", "shear_depth", "mises_max", "mises_depth", "tensile",
                           "valid", "message", "warnings",
                           // the option
                           "--names friendly"};
    for (const char* n : names) {
        EXPECT_TRUE(hasWord(help, n)) << n;
    }
}

// --no-maxima: the subsurface maxima, their depths and the hardness leave the answer, and the
// von Mises stress is no longer judged against a maximum stress; everything else stays as it was,
// under either set of names, for a point contact sliding or not, under partial slip, and for a
// line contact.
TEST(CliNames, NoMaximaLeavesOutTheMaximaAndNothingElse) {
    const std::string partial =
        R"({"R1x":0.015,"R1y":0.01,"R2x":0.02,"R2y":-0.022,"E1":210e9,"E2":200e9,"nu1":0.29,"nu2":0.3,"Fn":6,)"
        R"("slip":"partial","friction":0.3,"tangential_force":0.9,"dblLoadFactor1":1,"dblLoadFactor2":1})";
    const std::string frictionless =
        R"({"R1x":0.015,"R1y":0.01,"R2x":0.02,"R2y":-0.022,"E1":210e9,"E2":200e9,"nu1":0.29,"nu2":0.3,"Fn":6,)"
        R"("angle":30,"dblLoadFactor1":1,"dblLoadFactor2":1,"sigma_max1":2e8})";
    const std::vector<const char*> designedMaxima = {
        "dShearMax1", "dShearMax2", "dMisesMax1", "dMisesMax2", "dblTresca1", "dblTresca2", "sDepth", "sStressMaxLine",
        "strHardness",
        // the strength margins follow the maxima
        "dblSafetyFactor1", "dblSafetyFactor2", "dblForceAtAllowed1", "dblForceAtAllowed2", "dblSafetyFactorTresca1",
        "dblSafetyFactorTresca2", "dblForceAtAllowedTresca1", "dblForceAtAllowedTresca2"};
    const std::vector<const char*> friendlyMaxima = {"shear_max",
                                                     "shear_depth",
                                                     "mises_max",
                                                     "mises_depth",
                                                     "dblTresca1",
                                                     "dblTresca2",
                                                     "strHardness",
                                                     "safety_factor",
                                                     "force_at_allowed",
                                                     "safety_factor_tresca",
                                                     "force_at_allowed_tresca"};
    for (const std::string& line : {std::string(kPointDesigned), frictionless, partial, std::string(kLineDesigned)})
        for (bool friendly : {false, true}) {
            SCOPED_TRACE(line + (friendly ? " friendly" : " designed"));
            std::vector<std::string> args;
            if (friendly)
                args = {"--names", "friendly"};
            const Json with = answer(line, args);
            args.push_back("--no-maxima");
            const Json without = answer(line, args);
            EXPECT_TRUE(asBool(value(with, friendly ? "valid" : "ok"))) << text(with);
            EXPECT_TRUE(asBool(value(without, friendly ? "valid" : "ok"))) << text(without);
            const std::vector<const char*>& maxima = friendly ? friendlyMaxima : designedMaxima;
            bool hadMaxima = false;
            for (const char* k : maxima) {
                hadMaxima = hadMaxima || with.contains(k);
                EXPECT_FALSE(without.contains(k)) << k;
            }
            EXPECT_TRUE(hadMaxima);
            for (auto m = with.begin(); m != with.end(); ++m) {
                const bool maximum = std::find_if(maxima.begin(), maxima.end(),
                                                  [&](const char* k) { return m.key() == k; }) != maxima.end();
                if (maximum || m.key() == "warnings")
                    continue;
                EXPECT_EQ(text(value(without, m.key().c_str())), text(m.value())) << m.key();
            }
            const Json all = value(with, "warnings");
            for (const Json& w : value(without, "warnings"))
                EXPECT_NE(std::find(all.begin(), all.end(), w), all.end()) << text(w);
        }
    EXPECT_NE(runCli({"--help"}, {}).out.find("--no-maxima"), std::string::npos);
}

// The text from `from` up to `to` (or the end); empty when `from` is missing.
std::string section(const std::string& text, const std::string& from, const std::string& to) {
    const std::size_t start = text.find(from);
    if (start == std::string::npos)
        return {};
    const std::size_t end = text.find(to, start + from.size());
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(CliNames, EveryOutputMemberIsExplainedUnderItsSetInTheHelpAndTheReadme) {
    // Lines that between them give every member the tool writes: both contact kinds, every
    // slip option, free rolling, a refused, a failed and an unreadable line.
    const std::vector<std::string> lines = {
        firstStart(""),
        firstStart(R"(,"rolling":true)"),
        firstStart(R"(,"traction":true,"friction":0.2)"),
        firstStart(R"(,"slip":"partial","friction":0.3,"tangential_force":1)"),
        firstStart(R"(,"slip":"none","tangential_force":1)"),
        firstStart(R"(,"E1":0)"),
        firstStart(R"(,"R1x":-0.01)"),
        R"({"contact":"line","R1":0.01,"R2":0.02,"E1":210e9,"E2":210e9,"nu1":0.3,"nu2":0.3,"Fn":100,"length":0.01,)"
        R"("D1":0.01,"D2":0.01,"rolling":true})",
        R"({"contact":"line","R1":0.01,"R2":0.02,"E1":210e9,"E2":210e9,"nu1":0.3,"nu2":0.3,"Fn":100,"length":0.01,)"
        R"("slip":"partial","friction":0.3,"tangential_force":10})",
        "not json",
    };
    const std::string help = runCli({"--help"}, {}).out;
    const std::string readme = readFile(CALVORO_SOURCE_DIR "/README.md");
    ASSERT_FALSE(readme.empty());
    struct Set {
        const char* name;
        std::vector<std::string> args;
        std::string help, readme; // where its members are explained
    } sets[] = {
        {"designed",
         {},
         section(help, "Output under both sets", "Output, friendly names"),
         section(readme, "#### Under both sets", "#### Friendly names")},
        {"friendly",
         {"--names", "friendly"},
         section(help, "Output under both sets", "Output, designed names") +
             section(help, "Output, friendly names", "Case files:"),
         section(readme, "#### Under both sets", "#### Designed names") +
             section(readme, "#### Friendly names", "\n## ")},
    };
    for (const Set& set : sets) {
        SCOPED_TRACE(set.name);
        ASSERT_FALSE(set.help.empty());
        ASSERT_FALSE(set.readme.empty());
        std::vector<Json> objects = answers(lines, set.args);
        // A case file's answer names the file.
        objects.push_back(answer(std::string(), [&set] {
            std::vector<std::string> a = set.args;
            a.insert(a.end(), {"--case", "/nonexistent/x.calvoro"});
            return a;
        }()));
        for (const Json& o : objects)
            for (auto m = o.begin(); m != o.end(); ++m) {
                EXPECT_TRUE(hasWord(set.help, m.key())) << m.key() << " not in --help";
                EXPECT_TRUE(hasWord(set.readme, m.key())) << m.key() << " not in README.md";
            }
        // Every member of the table of output quantities, also those no line above gives.
        for (const ContactKind kind : {ContactKind::Point, ContactKind::Line})
            for (const std::string& m : outputMembers(kind, std::string(set.name) == "friendly")) {
                EXPECT_TRUE(hasWord(set.help, m)) << m << " not in --help";
                EXPECT_TRUE(hasWord(set.readme, m)) << m << " not in README.md";
            }
    }
}

} // namespace

namespace {

// The film and the margins under both sets of names: the film of the run for the same inputs,
// its problems as messages, the margins always with a maximum stress, null without one.
TEST(CliFilm, FilmAndMarginsUnderBothNames) {
    const std::string geometry = R"("R1x":0.015,"R1y":0.01,"R2x":0.02,"R2y":-0.022,"E1":210e9,"E2":200e9,)"
                                 R"("nu1":0.29,"nu2":0.3,"Fn":6,"sigma_max1":300e6,)";
    const Json friendly = answer("{" + geometry +
                                     R"("speed":1,"eta0":0.04,"alpha":2e-8,"film_Ra1":1e-7,)"
                                     R"("film_Ra2":1e-7})",
                                 {"--names", "friendly"});
    ASSERT_TRUE(asBool(value(friendly, "valid"))) << text(friendly);
    const double film = asNumber(value(friendly, "film_min"));
    EXPECT_NEAR(film, 0.208e-6, 0.001e-6);
    EXPECT_GT(asNumber(value(friendly, "film_central")), film);
    EXPECT_NEAR(asNumber(value(friendly, "film_lambda")), film / (1.25e-7 * std::sqrt(2.0)), 1e-9);
    EXPECT_EQ(asText(value(friendly, "film_regime")), "mixed");
    const Json factors = value(friendly, "safety_factor");
    ASSERT_TRUE(factors.is_array()) << text(friendly);
    const double S = asNumber(factors[0]);
    const Json forces = value(friendly, "force_at_allowed");
    EXPECT_NEAR(asNumber(forces[0]), 6 * S * S * S, 1e-9);
    EXPECT_TRUE(factors[1].is_null()); // no maximum stress of material 2

    // The designed names: the same numbers.
    const Json designed = answer("{" + geometry +
                                 R"("dblSpeed1":1,"dblSpeed2":1,"dblEta0":0.04,"dblAlpha":2e-8,)"
                                 R"("dblFilmRa1":1e-7,"dblFilmRa2":1e-7})");
    EXPECT_EQ(asNumber(value(designed, "dblFilmMin")), film) << text(designed);
    EXPECT_EQ(asNumber(value(designed, "dblSafetyFactor1")), S);
    EXPECT_TRUE(value(designed, "dblSafetyFactor2").is_null());

    // Entrainment along a: k below 1, Chittenden et al.'s film, inside its range: no warning.
    const Json alongA =
        answer("{" + geometry + R"("speed":1,"eta0":0.04,"alpha":2e-8,"entrainment":"a"})", {"--names", "friendly"});
    EXPECT_EQ(asText(value(alongA, "film_formula")), "Chittenden") << text(alongA);
    bool warned = false;
    const Json warnings = value(alongA, "warnings");
    for (const Json& w : warnings)
        warned = warned || asText(w).find("film formula") != std::string::npos;
    EXPECT_FALSE(warned) << text(alongA);
    // Opposed speeds, an angle, a typed beta and the contact temperature under both names: the
    // numbers of the run.
    FilmInputs f;
    f.speed1 = 3;
    f.speed2 = -1;
    f.entrainment = Entrainment::AtAngle;
    f.entrainmentAngle = 30;
    f.eta0 = 0.04;
    f.alpha = 2e-8;
    f.beta = 0.03;
    f.flash = FlashInputs{0.08, 60, {}, {}, 100.0};
    RunInputs in;
    in.R1x = 0.015;
    in.R1y = 0.01;
    in.R2x = 0.02;
    in.R2y = -0.022;
    in.E1 = 210e9;
    in.E2 = 200e9;
    in.nu1 = 0.29;
    in.nu2 = 0.3;
    in.Fn = 6;
    in.film = f;
    const RunResults run = runCalculation(in);
    ASSERT_TRUE(run.film.computed && run.film.thermalComputed && run.film.flashComputed);
    const Json hot = answer("{" + geometry +
                                R"("speed1":3,"speed2":-1,"eta0":0.04,"alpha":2e-8,"entrainment":"angle",)"
                                R"("entrainment_angle":30,"film_beta":0.03,"flash_friction":0.08,)"
                                R"("bulk_temperature":60,"temperature_limit":100})",
                            {"--names", "friendly"});
    EXPECT_EQ(asNumber(value(hot, "film_min")), run.film.minimum) << text(hot);
    EXPECT_EQ(asNumber(value(hot, "film_sliding")), 4);
    EXPECT_EQ(asNumber(value(hot, "film_min_thermal")), run.film.minimumThermal);
    EXPECT_EQ(asNumber(value(hot, "flash_temperature")), run.film.flashTemperature);
    EXPECT_EQ(asNumber(value(hot, "contact_temperature")), run.film.contactTemperature);
    EXPECT_EQ(asBool(value(hot, "above_limit")), run.film.aboveLimit);
    const Json hotDesigned = answer("{" + geometry +
                                    R"("dblSpeed1":3,"dblSpeed2":-1,"dblEta0":0.04,"dblAlpha":2e-8,)"
                                    R"("entrainment":"angle","dblEntrainAngle":30,"dblBeta":0.03,)"
                                    R"("dblFlashFriction":0.08,"dblBulkTemp":60,"dblTempLimit":100})");
    EXPECT_EQ(asNumber(value(hotDesigned, "dblFilmMinThermal")), run.film.minimumThermal) << text(hotDesigned);
    EXPECT_EQ(asNumber(value(hotDesigned, "dblContactTemp")), run.film.contactTemperature);
    EXPECT_EQ(asText(value(hotDesigned, "strFilmFormula")), "Chittenden");
    // No entrainment: the message.
    const Json still =
        answer("{" + geometry + R"("speed1":1,"speed2":-1,"eta0":0.04,"alpha":2e-8})", {"--names", "friendly"});
    EXPECT_TRUE(value(still, "film_min").is_null());
    EXPECT_EQ(asText(value(still, "film_message")),
              "The entrainment speed (u1 + u2)/2 must be more than 0: no film is built.");
    // A viscosity of 0: the film's message, no film, the contact's results stand.
    const Json noViscosity = answer("{" + geometry + R"("speed":1,"eta0":0,"alpha":2e-8})", {"--names", "friendly"});
    EXPECT_TRUE(asBool(value(noViscosity, "valid")));
    EXPECT_TRUE(value(noViscosity, "film_min").is_null());
    EXPECT_EQ(asText(value(noViscosity, "film_message")), "Viscosity must be more than 0.");
    // Refused members.
    EXPECT_NE(text(answer("{" + geometry + R"("speed":1,"speed1":2})")).find("error"), std::string::npos);
    EXPECT_NE(text(answer("{" + geometry + R"("entrainment":"c"})")).find("entrainment"), std::string::npos);
    // Without film members there is no film in the answer.
    EXPECT_FALSE(answer("{" + std::string(geometry, 0, geometry.size() - 1) + "}").contains("dblFilmMin"));
}

} // namespace
