// Seeded random and malformed lines through calvoro-cli, one at a time: every line must be
// answered within a time limit (a line that hangs would cost all later lines of a batch) by
// one JSON object, and an "ok" result must hold only finite numbers, positive sizes and
// pressures, b <= a and no trapped errors.
#include "session/codec/jsoncodec.h"
#include "cli_answer_helpers.h"
#include "cli_process_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <string>

using namespace calvoro;
using json::Json;
using test::asBool;
using test::asNumber;
using test::asText;

namespace {

// Far above the slowest ordinary line (some 0.2 s); it only tells a hang from a slow line.
constexpr int kLineLimitMs = 30000;

class LineMaker {
public:
    explicit LineMaker(unsigned seed) : m_rng(seed) {}

    double unit() { return std::uniform_real_distribution<double>(0, 1)(m_rng); }
    bool chance(double p) { return unit() < p; }
    int pick(int n) { return static_cast<int>(unit() * n) % n; }
    double logUniform(double lo, double hi) { return lo * std::pow(hi / lo, unit()); }

    // A number from anywhere in the double range, with the edges over-represented.
    double number(double lo, double hi, bool negative) {
        static const double edges[] = {0.0,    5e-324, 4.9e-324, 1e-310,  2.2250738585072014e-308,
                                       1e-200, 1e200,  1e300,    1.7e308, 9.9e200,
                                       -0.0,   1,      0.5,      360,     -360.5};
        if (chance(0.08))
            return edges[pick(sizeof edges / sizeof edges[0])];
        const double v = logUniform(lo, hi);
        return negative && chance(0.25) ? -v : v;
    }

    // A calculation line: mostly reasonable, some members at the edges of the double range.
    std::string calculation() {
        Json o = Json::object();
        const bool line = chance(0.4);
        if (!chance(0.1))
            o["contact"] = line ? "line" : "point";
        auto put = [&](const char* key, double lo, double hi, bool negative) {
            if (!chance(0.03))
                o[key] = number(lo, hi, negative);
        };
        put("dblR11", 1e-4, 10, true);
        put("dblR12", 1e-4, 10, true);
        put("dblR21", 1e-4, 10, true);
        put("dblR22", 1e-4, 10, true);
        put("dblE1", 1e9, 1e12, false);
        put("dblE2", 1e9, 1e12, false);
        o["dblNu1"] = chance(0.05) ? number(1e-3, 1, true) : 0.5 * (1 - unit());
        o["dblNu2"] = chance(0.05) ? number(1e-3, 1, true) : 0.5 * (1 - unit());
        put("dblFn", 1e-3, 1e6, false);
        if (chance(0.7))
            o["dblAngle"] = chance(0.2) ? 45.0 * pick(9) : -400 + 800 * unit();
        put("dblLength", 1e-4, 1, false);
        put("dblD1", 1e-6, 1, false);
        put("dblD2", 1e-6, 1, false);
        if (chance(0.3))
            o["dblRa1"] = number(1e-9, 1e-4, false);
        if (chance(0.3))
            o["dblRa2"] = number(1e-9, 1e-4, false);
        if (chance(0.3)) {
            o["traction"] = true;
            o["uFric"] = chance(0.1) ? number(1e-3, 1e3, true) : unit();
        }
        if (chance(0.1))
            o["fullSlip"] = chance(0.5);
        if (chance(0.15)) {
            const char* const slips[] = {"full", "partial", "none"};
            o["slip"] = slips[pick(3)];
            o["dblFtan"] = chance(0.1) ? -unit() : number(1e-6, 1e6, true);
        }
        if (chance(0.2))
            o["rolling"] = true;
        if (chance(0.1))
            o["freeRolling"] = false;
        if (line && chance(0.2))
            o["chkInf21"] = true;
        if (chance(0.2))
            o["dblLoadFactor1"] = chance(0.2) ? 0.0 : unit();
        if (chance(0.2))
            o["dblSigmaMax1"] = number(1e6, 1e10, false);
        return json::write(o);
    }

    // A line the tool must refuse with a message: broken JSON, wrong types, unknown members.
    std::string malformed() {
        std::string good = calculation();
        switch (pick(9)) {
        case 0: // cut anywhere
            return good.substr(0, static_cast<std::size_t>(1 + pick(static_cast<int>(good.size()) - 1)));
        case 1: { // random bytes, never a line break
            std::string b;
            const int n = 1 + pick(200);
            for (int i = 0; i < n; ++i) {
                char c = static_cast<char>(pick(256));
                b += c == '\n' || c == '\r' ? 'x' : c;
            }
            return test::trimmed(b).empty() ? std::string("#") : b;
        }
        case 2: // a number as text, a flag as number, null
            return replaced(good, "\"dblFn\":", "\"dblFn\":\"6\",\"x\":");
        case 3:
            return R"({"dblR11":null,"traction":1})";
        case 4: // numbers JSON does not have
            return R"({"dblFn":1e400,"dblR11":0x10})";
        case 5: // not an object
            return chance(0.5) ? "[1,2,3]" : "42";
        case 6: // deeply nested
            return std::string(500, '[') + std::string(500, ']');
        case 7: // an unknown member or kind
            return replaced(good, "{", chance(0.5) ? "{\"dblR13\":1," : "{\"contact\":\"ring\",");
        default: // a very long line
            return "{\"contact\":\"" + std::string(100000, 'a') + "\"}";
        }
    }

private:
    // Every `from` in text replaced by `to`.
    static std::string replaced(std::string text, const std::string& from, const std::string& to) {
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
        return text;
    }

    std::mt19937_64 m_rng;
};

// Checks one answer; returns an empty text when it is acceptable, else what is wrong.
// The member's value, null when missing.
Json member(const Json& o, const char* name) {
    const auto v = o.find(name);
    return v != o.end() ? *v : Json();
}

std::string checkAnswer(const std::string& answer) {
    json::ParseError error;
    const std::optional<Json> doc = json::parse(answer, error);
    if (!doc || !doc->is_object())
        return "not one JSON object";
    const Json& o = *doc;
    if (!member(o, "ok").is_boolean())
        return "no \"ok\"";
    if (!asBool(member(o, "ok")))
        return {};
    for (auto m = o.begin(); m != o.end(); ++m)
        if (m.value().is_null())
            return "a number that is not finite: " + m.key();
    if (!member(o, "errors").empty())
        return "ok with trapped errors";
    if (!(asNumber(member(o, "dblSigmaMax")) > 0))
        return "pressure not positive";
    if (asNumber(member(o, "dblEnergy")) < 0)
        return "negative energy";
    if (asNumber(member(o, "dblCz")) < 0)
        return "negative stiffness";
    if (asText(member(o, "contact")) == "line")
        return asNumber(member(o, "dblContactWidth")) > 0 ? std::string() : "half width not positive";
    const double a = asNumber(member(o, "dblRadiusA")), b = asNumber(member(o, "dblRadiusB"));
    if (!(a > 0 && b > 0))
        return "semi-axes not positive";
    if (b > a)
        return "b larger than a";
    return {};
}

} // namespace

TEST(CliFuzz, EveryLineIsAnsweredAndEveryOkResultIsFinite) {
    test::CliProcess cli(CALVORO_CLI, {});
    ASSERT_TRUE(cli.started());

    LineMaker make(20261213);
    const int lines = 4000;
    int ok = 0, failed = 0, refused = 0;
    for (int i = 0; i < lines; ++i) {
        const std::string line = make.chance(0.25) ? make.malformed() : make.calculation();
        SCOPED_TRACE(testing::Message() << "line " << i << ": " << line.substr(0, 600));
        ASSERT_TRUE(cli.write(line + '\n')) << "the tool stopped reading";
        std::string answer;
        ASSERT_TRUE(cli.readLine(answer, kLineLimitMs)) << "no answer within " << kLineLimitMs << " ms";
        answer = test::trimmed(answer);
        const std::string problem = checkAnswer(answer);
        EXPECT_TRUE(problem.empty()) << problem << "\n" << answer;
        json::ParseError error;
        const Json o = json::parse(answer, error).value_or(Json());
        if (asBool(member(o, "ok")))
            ++ok;
        else if (o.contains("error"))
            ++refused;
        else
            ++failed;
        if (testing::Test::HasFatalFailure())
            break;
    }
    EXPECT_EQ(cli.finish(kLineLimitMs), 0) << cli.err();
    // The spread, so that a run that only meets refusals is noticed.
    std::printf("ok %d, failed %d, refused %d\n", ok, failed, refused);
    EXPECT_GT(ok, lines / 8);
}
