// Case files without a window: files that are not a case this program opens give their
// problem and leave the case read before untouched; unknown members survive a save; a case
// put into a session comes back out of it unchanged, in both unit systems and languages.
#include "language/languagetable.h"
#include "session/casefile.h"

#include <QLocale>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace calvoro;

namespace {

// A point contact with every option away from its default.
CaseData sampleCase() {
    CaseData d;
    d.inputs.dblR11 = 0.015;
    d.inputs.dblR12 = 0.0125;
    d.inputs.dblR21 = 0.02;
    d.inputs.dblR22 = -0.022;
    d.inputs.dblE1 = 210e9;
    d.inputs.dblE2 = 200e9;
    d.inputs.dblNu1 = 0.29;
    d.inputs.dblNu2 = 0.3;
    d.inputs.dblFn = 6;
    d.inputs.dblAngle = 12.5;
    d.inputs.dblLength = 0.015;
    d.inputs.dblD1 = 0.005;
    d.inputs.dblD2 = 0.006;
    d.inputs.dblRa1 = 0.2e-6;
    d.inputs.dblRa2 = 0.1e-6;
    d.inputs.uFric = 0.15;
    d.inputs.dblFtan = 0.6; // partial slip: below mu Fn
    d.hasSigmaMax1 = true;
    d.sigmaMax1 = 300e6;
    d.options.tangentialLoad = true;
    d.options.slipMode = 1;
    d.options.lubrication = 2;
    d.options.loadCycles1 = 1;
    d.options.loadCycles2 = 3;
    d.material1 = QStringLiteral("Steel");
    d.notes = QStringLiteral("Bearing B-12\nsecond line, \"quoted\", äöü €");
    return d;
}

// The case as the text of its file, for readable comparisons, and as a document.
std::string text(const CaseData& d) {
    return caseBytes(d).toStdString();
}
json::Json document(const CaseData& d) {
    json::ParseError error;
    return json::parse(caseBytes(d).toStdString(), error).value_or(json::Json());
}

// Equal but for the last digits of the numbers (a value in SI units shown in inches).
void expectNearlyEqual(const CaseData& caseA, const CaseData& caseB) {
    const json::Json a = document(caseA), b = document(caseB);
    ASSERT_EQ(a.size(), b.size());
    for (auto it = a.begin(); it != a.end(); ++it) {
        SCOPED_TRACE(it.key());
        ASSERT_TRUE(b.contains(it.key()));
        const json::Json& other = b[it.key()];
        if (it->is_number() && other.is_number())
            EXPECT_NEAR(it->get<double>(), other.get<double>(), 1e-14 * std::fabs(other.get<double>()));
        else
            EXPECT_EQ(*it, other);
    }
}

} // namespace

TEST(CaseFile, FilesThatAreNoCaseOfThisVersionLeaveTheCaseAsItWas) {
    const QByteArray good = caseBytes(sampleCase());
    const QByteArray truncated = good.left(good.indexOf("dblFn"));
    struct Case {
        const char* name;
        QByteArray bytes;
        CaseProblem problem;
        int line, column; // for a damaged file
        const char* detail;
    } cases[] = {
        {"missing comma on line 3", "{\n  \"format\": \"calvoro-case\",\n  \"version\": 1\n  \"dblFn\": 5\n}",
         CaseProblem::Damaged, 4, 3, nullptr},
        {"truncated file: just past its last character", truncated, CaseProblem::Damaged,
         int(truncated.count('\n')) + 1, int(truncated.size() - truncated.lastIndexOf('\n')), nullptr},
        {"not JSON at all", "R11=15\r\nR12=10\r\n", CaseProblem::Damaged, 1, 1, nullptr},
        {"number too large for a double: at its start", "{\"dblR11\": 1e999}", CaseProblem::Damaged, 1, 12, nullptr},
        {"empty file", "", CaseProblem::Damaged, 1, 1, nullptr},
        {"column counts characters, not bytes", "{\"notes\": \"äöü\" x}", CaseProblem::Damaged, 1, 17, nullptr},
        {"JSON but no case", "{\"dblFn\": 5}", CaseProblem::NotACase, 0, 0, nullptr},
        {"an array", "[1, 2]", CaseProblem::NotACase, 0, 0, nullptr},
        {"newer version", "{\"format\": \"calvoro-case\", \"version\": 2}", CaseProblem::NewerVersion, 0, 0, "2"},
        {"version missing", "{\"format\": \"calvoro-case\"}", CaseProblem::BadValue, 0, 0, "version"},
        {"number as text", "{\"format\": \"calvoro-case\", \"version\": 1, \"dblFn\": \"5\"}", CaseProblem::BadValue, 0,
         0, "dblFn"},
        {"unknown unit system", "{\"format\": \"calvoro-case\", \"version\": 1, \"units\": \"metric\"}",
         CaseProblem::BadValue, 0, 0, "units"},
        {"slip option out of range", "{\"format\": \"calvoro-case\", \"version\": 1, \"slipMode\": 3}",
         CaseProblem::BadValue, 0, 0, "slipMode"},
        // Which of two values would count is anybody's guess: a member named twice is refused.
        {"member named twice", "{\"format\": \"calvoro-case\",\n\"version\": 1, \"dblFn\": 5, \"dblFn\": 6}",
         CaseProblem::Damaged, 2, 27, nullptr},
        {"nested beyond the limit",
         "{\"format\": \"calvoro-case\", \"version\": 1, \"x\": " + QByteArray(100, '[') + "}", CaseProblem::Damaged, 1,
         110, nullptr},
        {"larger than the limit", good + QByteArray(int(kMaxCaseBytes), ' '), CaseProblem::TooLarge, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CaseData held = sampleCase();
        const CaseReadResult r = readCase(c.bytes, held);
        EXPECT_EQ(r.problem, c.problem);
        if (c.problem == CaseProblem::Damaged) {
            EXPECT_EQ(r.line, c.line);
            EXPECT_EQ(r.column, c.column);
        }
        if (c.detail) {
            EXPECT_EQ(r.detail, QString::fromUtf8(c.detail));
        }
        EXPECT_EQ(text(held), text(sampleCase())) << "the case held changed";
        // Every problem has a message in both languages; a damaged file's names its place.
        for (int language : {0, 1}) {
            const QString text = caseProblemText(r, LoadLanguageText(language));
            EXPECT_FALSE(text.isEmpty());
            if (c.problem == CaseProblem::Damaged) {
                EXPECT_TRUE(text.contains(QString::number(c.line)) && text.contains(QString::number(c.column)))
                    << text.toStdString();
            }
        }
    }
}

TEST(CaseFile, UnknownMembersAreKeptAndOneLineFilesReadLikeIndentedOnes) {
    json::Json o = document(sampleCase());
    o["reviewer"] = "J. de Vries";
    o["extra"] = {{"a", 1}, {"big", 12345678901234567890u}};
    CaseData d;
    ASSERT_TRUE(readCase(QByteArray::fromStdString(json::writeIndented(o)), d).ok());
    EXPECT_EQ(document(d), o);
    EXPECT_NE(text(d).find("\"big\": 12345678901234567890"), std::string::npos) << "whole numbers stay exact";

    // The format and version open the file, where a reader looks for them.
    EXPECT_TRUE(caseBytes(d).startsWith("{\n    \"format\": \"calvoro-case\",\n    \"version\": 1,\n"));
    const QByteArray oneLine = caseBytes(d, true);
    EXPECT_TRUE(oneLine.startsWith("{\"format\":\"calvoro-case\",\"version\":1,\""));
    EXPECT_EQ(oneLine.count('\n'), 1);
    EXPECT_TRUE(oneLine.endsWith('\n'));
    CaseData again;
    ASSERT_TRUE(readCase(oneLine, again).ok());
    EXPECT_EQ(document(again), o);
}

TEST(CaseFile, WriteAndReadBackFromDisk) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Bearing B-12.calvoro");
    QString error;
    ASSERT_TRUE(writeCaseFile(path, sampleCase(), error)) << error.toStdString();
    CaseData d;
    ASSERT_TRUE(readCaseFile(path, d).ok());
    EXPECT_EQ(text(d), text(sampleCase()));
    EXPECT_EQ(caseName(path), "Bearing B-12");

    // A folder that does not exist: a message, no file.
    EXPECT_FALSE(writeCaseFile(dir.filePath("missing/x.calvoro"), sampleCase(), error));
    EXPECT_FALSE(error.isEmpty());
    const CaseReadResult missing = readCaseFile(dir.filePath("none.calvoro"), d);
    EXPECT_EQ(missing.problem, CaseProblem::Unreadable);
}

// A case put into a session and taken out again is the same case, and the session calculates
// it: with the tangential force, roughness and the hardness options, in a point and a line
// contact, in SI and imperial units, English and Dutch (whose locale writes "0,29").
TEST(CaseFile, SessionRoundTripInBothUnitSystemsAndLanguages) {
    const QLocale saved;
    for (bool si : {true, false}) {
        for (int language : {0, 1}) {
            for (bool line : {false, true}) {
                SCOPED_TRACE(std::string(si ? "SI " : "imperial ") + (language ? "Dutch " : "English ") +
                             (line ? "line" : "point"));
                QLocale::setDefault(QLocale(language ? QLocale::Dutch : QLocale::English,
                                            language ? QLocale::Netherlands : QLocale::UnitedStates));
                CaseData d = sampleCase();
                d.unitsSI = si;
                d.language = language;
                d.options.lineContact = line;
                if (line) {
                    d.inputs.dblRa1 = d.inputs.dblRa2 = 0;
                    d.options.infinite21 = true; // a flat body 2 keeps its typed radius behind the box
                }
                CalculationSession s;
                const RunReport run = applyCaseToSession(s, d);
                EXPECT_EQ(run.outcome, RunOutcome::Succeeded) << run.message.toStdString();
                EXPECT_GT(s.shownResults(line).p0, 0);
                // SI values shown in inches come back to the last digit or two; what was shown
                // once comes back exactly.
                const CaseData out = caseFromSession(s);
                expectNearlyEqual(out, d);
                CalculationSession again;
                applyCaseToSession(again, out);
                EXPECT_EQ(text(caseFromSession(again)), text(out));
                EXPECT_EQ(again.shownResults(line).p0, s.shownResults(line).p0);
                if (line)
                    EXPECT_EQ(s.inputs().dblR21, kInfiniteRadius);
                else
                    EXPECT_EQ(s.inputs().uFric, 0.15);
                EXPECT_EQ(s.inputs().dblFtan, out.inputs.dblFtan);
                EXPECT_NEAR(out.inputs.dblFtan, 0.6, 1e-12);
            }
        }
    }
    QLocale::setDefault(saved);
}

// A tangential force without a chosen slip option (a case written from settings that had none)
// slides with the case's friction coefficient, as the window and calvoro-cli calculate it; the
// report without a window printed that coefficient over frictionless results.
TEST(CaseFile, TangentialForceWithoutASlipOptionSlidesWithItsFriction) {
    for (bool line : {false, true}) {
        SCOPED_TRACE(line ? "line" : "point");
        CaseData d = sampleCase();
        d.options.lineContact = line;
        d.inputs.dblRa1 = d.inputs.dblRa2 = 0;
        d.options.slipMode = kSlipFull;
        CalculationSession sliding;
        ASSERT_EQ(applyCaseToSession(sliding, d).outcome, RunOutcome::Succeeded);
        d.options.slipMode = -1;
        CalculationSession unchosen;
        ASSERT_EQ(applyCaseToSession(unchosen, d).outcome, RunOutcome::Succeeded);
        EXPECT_EQ(unchosen.options().slipMode, kSlipFull);
        EXPECT_EQ(unchosen.inputs().uFric, 0.15);
        const RunResults& a = sliding.shownResults(line);
        const RunResults& b = unchosen.shownResults(line);
        EXPECT_EQ(b.p0, a.p0);
        for (int body = 0; body < 2; ++body)
            EXPECT_EQ(b.maxima[body].mises.stress, a.maxima[body].mises.stress);
        EXPECT_EQ(b.edgeTension[0].atB, a.edgeTension[0].atB);
        EXPECT_EQ(b.lineTension, a.lineTension);
    }
}
