// Values that no box of the window can hold, read from the settings file or a case, never reach
// a calculation: the settings file gives the value of a missing key, a case is refused with a
// message that names the member and its value. The inputs that take a sign keep it, and so does
// every value the window can hold (a force of 0, a negative modulus, which get the window's own
// messages when they are calculated).
#include "language/languagetable.h"
#include "session/casefile.h"
#include "session/numbertext.h"
#include "session/storedcalculation.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace calvoro;

namespace {

// A point case with a maximum stress for both bodies, so that every member is present.
CaseData sampleCase() {
    CaseData d;
    d.inputs.dblR11 = 0.015;
    d.inputs.dblR12 = 0.01;
    d.inputs.dblR21 = 0.02;
    d.inputs.dblR22 = -0.022;
    d.inputs.dblE1 = 210e9;
    d.inputs.dblE2 = 200e9;
    d.inputs.dblNu1 = 0.29;
    d.inputs.dblNu2 = 0.3;
    d.inputs.dblFn = 6;
    d.hasSigmaMax1 = d.hasSigmaMax2 = true;
    d.sigmaMax1 = 300e6;
    d.sigmaMax2 = 350e6;
    return d;
}

} // namespace

TEST(LoadedValues, OutOfRangeInSettingsOrACaseNeverReachesACalculation) {
    const QLocale saved;
    QLocale::setDefault(QLocale::c());
    const struct {
        const char* name;
        InputField field;
        const char* settingsKey;
        const char* caseMember;
        double value;
        bool refused;
        const char* missing; // the settings file's value for a missing key
    } rows[] = {
        {"force far below zero", InputField::Fn, "Fn", "dblFn", -1e308, true, "10"},
        {"negative force", InputField::Fn, "Fn", "dblFn", -1, true, "10"},
        {"negative roughness of body 1", InputField::Ra1, "RoughnessRa1", "dblRa1", -0.2, true, "0"},
        {"negative roughness of body 2", InputField::Ra2, "RoughnessRa2", "dblRa2", -0.2, true, "0"},
        {"negative friction coefficient", InputField::Friction, "Frictioncoef.", "uFric", -0.3, true, "0"},
        {"negative tangential force", InputField::Ftan, "Ftan", "dblFtan", -2, true, "0"},
        {"negative D1: the text of R1x", InputField::D1, "D1", "dblD1", -5, true, "15"},
        {"negative D2: the text of R2x", InputField::D2, "D2", "dblD2", -5, true, "20"},
        {"negative maximum stress of body 1", InputField::SigmaMax1, "SigmaMax1", "dblSigmaMax1", -300, true, "500"},
        {"negative maximum stress of body 2", InputField::SigmaMax2, "SigmaMax2", "dblSigmaMax2", -350, true, "520"},
        {"concave radius", InputField::R22, "R22", "dblR22", -30, false, nullptr},
        {"negative angle", InputField::Angle, "Angle", "dblAngle", -45, false, nullptr},
        {"force of zero", InputField::Fn, "Fn", "dblFn", 0, false, nullptr},
        {"negative modulus", InputField::E1, "E1", "dblE1", -210, false, nullptr},
        {"negative length", InputField::Length, "Length", "dblLength", -15, false, nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const QString value = QString::number(r.value, 'g', 17);

        // The settings file, in SI units: the value of a missing key, or the value as read.
        const QStringList lines = {QStringLiteral("SI=True"), QStringLiteral("R11=15"), QStringLiteral("R21=20"),
                                   QString::fromLatin1(r.settingsKey) + QLatin1Char('=') + value};
        const StoredCalculation stored = readStoredCalculation(lines);
        EXPECT_EQ(stored.texts[int(r.field)].toStdString(),
                  r.refused ? std::string(r.missing) : shortestNumberText(r.value).toStdString());

        // A case: refused with the member and its value, in both languages; the case held stays.
        json::ParseError error;
        json::Json document = *json::parse(caseBytes(sampleCase()).toStdString(), error);
        document[r.caseMember] = r.value;
        CaseData held = sampleCase();
        held.notes = QStringLiteral("held");
        const CaseReadResult read = readCase(QByteArray::fromStdString(json::writeIndented(document)), held);
        if (!r.refused) {
            EXPECT_TRUE(read.ok()) << caseProblemText(read, LoadLanguageText(0)).toStdString();
            continue;
        }
        EXPECT_EQ(read.problem, CaseProblem::OutOfRange);
        EXPECT_EQ(read.detail.toStdString(), r.caseMember);
        EXPECT_EQ(held.notes.toStdString(), "held");
        for (int language : {0, 1}) {
            const QString text = caseProblemText(read, LoadLanguageText(language));
            EXPECT_TRUE(text.contains(QString::fromLatin1(r.caseMember)) && text.contains(shortestNumberText(r.value)))
                << text.toStdString();
        }
    }
    QLocale::setDefault(saved);
}
