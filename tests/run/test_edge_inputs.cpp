// The table of edge inputs (tests/data/edge_inputs.json) through the window's session and
// calvoro-cli: each case typed into a fresh session as the window's boxes and options hold it and
// written as a calvoro-cli line under the module's names. Both give the table's verdict, message
// and warnings, the same circular verdict (the session's own, judged before the run, too), and
// the same number for every output quantity, to the last bit; a case the table names as having
// the numbers of another has them. The Python module reads the same table (test_edge_inputs.py).
#include "../cli/cli_process_helpers.h"
#include "run/quantitytable.h"
#include "run/resulttexts.h"
#include "run_sweep_helpers.h"
#include "session/calculationsession.h"
#include "session/units.h"

#include <QLocale>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

using namespace calvoro;
using namespace calvoro::test;
using nlohmann::json;

namespace {

json edgeTable() {
    std::ifstream file(CALVORO_TEST_DATA_DIR "/edge_inputs.json");
    return json::parse(file);
}

double input(const json& c, const char* name, double otherwise = 0) {
    const json& in = c.at("inputs");
    return in.contains(name) ? in.at(name).get<double>() : otherwise;
}

// Types an SI value into the session's box in SI units, as a user would.
void type(CalculationSession& s, InputField f, double si) {
    s.setText(f, QString::number(si / unitFactor(inputQuantity(f), true), 'g', 17));
}

// The case typed into a session: the boxes of its contact kind, the "Infinite" boxes of flat
// radii, and the tangential load's options.
void typeCase(CalculationSession& s, const json& c) {
    const bool line = c.at("contact") == "line";
    s.setLineContact(line);
    const struct {
        InputField field;
        const char* name;
    } radii[] = {
        {InputField::R11, "R1x"}, {InputField::R12, "R1y"}, {InputField::R21, "R2x"}, {InputField::R22, "R2y"}};
    for (const auto& r : radii) {
        const double value = input(c, r.name, kInfiniteRadius);
        const bool flat = value >= kInfiniteRadius;
        if (r.field != InputField::R11)
            s.setInfinite(r.field, flat || (line && r.field != InputField::R21));
        type(s, r.field, flat ? 0.02 : value);
        if (flat)
            s.setValue(r.field, kInfiniteRadius);
    }
    for (const auto& [field, name] : {std::pair{InputField::E1, "E1"},
                                      {InputField::E2, "E2"},
                                      {InputField::Nu1, "nu1"},
                                      {InputField::Nu2, "nu2"},
                                      {InputField::Fn, "Fn"},
                                      {InputField::Angle, "angle"},
                                      {InputField::Length, "length"},
                                      {InputField::D1, "D1"},
                                      {InputField::D2, "D2"},
                                      {InputField::Ra1, "Ra1"},
                                      {InputField::Ra2, "Ra2"},
                                      {InputField::Friction, "friction"},
                                      {InputField::Ftan, "tangential_force"}})
        type(s, field, input(c, name));
    for (const auto& [field, name] :
         {std::pair{InputField::SigmaMax1, "sigma_max1"}, {InputField::SigmaMax2, "sigma_max2"}})
        if (c.at("inputs").contains(name))
            type(s, field, input(c, name));
        else
            s.setText(field, QString());
    const std::string load = c.value("tangential_load", "");
    s.setTangentialLoad(!load.empty());
    s.setSlipMode(load == "partial" ? 1 : load == "none" ? 2 : 0);
}

// The case as a calvoro-cli line: its inputs under the module's names, the tangential load as the
// window's options.
json cliLine(const json& c) {
    json line = c.at("inputs");
    line["contact"] = c.at("contact");
    const std::string load = c.value("tangential_load", "");
    line["traction"] = !load.empty();
    if (!load.empty())
        line["slip"] = load;
    return line;
}

// The friendly answer's value of a table row's element: null is the module's NaN.
double answerElement(const json& o, const OutputQuantity& q, ContactKind kind, int element) {
    const json& v = o.at(q.name);
    if (q.elements == 1 || (q.elements == 4 && kind == ContactKind::Line))
        return v.is_number() ? v.get<double>() : NAN;
    const json& e =
        q.elements == 4 ? v.at(std::size_t(element / 2)).at(std::size_t(element % 2)) : v.at(std::size_t(element));
    return e.is_number() ? e.get<double>() : NAN;
}

// Each number the module gives of a contact, as the table reads it from the results.
template <class F> void forEachNumber(ContactKind kind, F f) {
    for (const OutputQuantity& q : outputQuantities()) {
        if (!q.name || !q.module || q.kind != QuantityKind::Number || !hasContact(q, kind))
            continue;
        const int elements = q.elements == 4 && kind == ContactKind::Line ? 1 : q.elements;
        for (int e = 0; e < elements; ++e)
            f(q, e);
    }
}

std::vector<std::string> strings(const json& list) {
    std::vector<std::string> out;
    for (const json& s : list)
        out.push_back(s.get<std::string>());
    return out;
}

class EdgeInputs : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

TEST_F(EdgeInputs, TheSessionAndTheToolGiveEveryVerdictMessageAndNumberOfTheTable) {
    const json table = edgeTable();
    const json& cases = table.at("cases");
    ASSERT_FALSE(cases.empty());
    std::string lines;
    for (const json& c : cases)
        lines += cliLine(c).dump() + "\n";
    const CliRun run = runCli(CALVORO_CLI, {"--names", "friendly"}, lines);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const CliRun designedRun = runCli(CALVORO_CLI, {}, lines);
    ASSERT_EQ(designedRun.exitCode, 0) << designedRun.err;
    std::istringstream out(run.out), designedOut(designedRun.out);

    std::map<std::string, RunResults> results;
    for (const json& c : cases) {
        const std::string name = c.at("name");
        SCOPED_TRACE(name);
        const json& expect = c.at("expect");
        const ContactKind kind = c.at("contact") == "line" ? ContactKind::Line : ContactKind::Point;
        std::string text, designedText;
        ASSERT_TRUE(std::getline(out, text));
        ASSERT_TRUE(std::getline(designedOut, designedText));
        const json answer = json::parse(text), designed = json::parse(designedText);

        CalculationSession s;
        typeCase(s, c);
        const bool judged = s.noteCircularGeometry();
        const RunReport report = s.DoCalculations();
        const RunResults& r = s.results();

        const bool valid = expect.at("valid");
        EXPECT_EQ(r.succeeded(), valid) << report.message.toStdString();
        EXPECT_EQ(answer.at("valid").get<bool>(), valid) << text;
        const std::string message = expect.at("message");
        EXPECT_EQ(report.message.toStdString(), message);
        EXPECT_EQ(answer.at("message").get<std::string>(), message);
        EXPECT_EQ(designed.at("ok").get<bool>(), valid);
        EXPECT_EQ(designed.at("strErrorMessage").get<std::string>(), message);
        const std::vector<std::string> warnings = strings(expect.at("warnings"));
        EXPECT_EQ(englishWarningTexts(r), warnings);
        EXPECT_EQ(strings(answer.at("warnings")), warnings);
        if (expect.contains("circular")) {
            const bool circular = expect.at("circular");
            EXPECT_TRUE(judged);
            EXPECT_EQ(s.circular(), circular) << "before the run";
            EXPECT_EQ(r.circular, circular);
            EXPECT_EQ(designed.at("bCircular").get<bool>(), circular);
        }
        if (!valid)
            continue;
        forEachNumber(kind, [&](const OutputQuantity& q, int e) {
            EXPECT_SAME_NUMBER(q.value(r, e), answerElement(answer, q, kind, e)) << q.name << " " << e;
        });
        if (c.contains("same_numbers_as")) {
            const auto other = results.find(c.at("same_numbers_as"));
            ASSERT_NE(other, results.end()) << "the table names a case after this one";
            forEachNumber(kind, [&](const OutputQuantity& q, int e) {
                EXPECT_SAME_NUMBER(q.value(other->second, e), q.value(r, e)) << q.name << " " << e;
            });
        }
        results[name] = r;
    }
}

} // namespace
