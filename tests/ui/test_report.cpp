// The clipboard report of the main window, compared line for line with reports
// written by hand: a point contact at the first-start inputs in SI units and
// English, a point contact with an "Infinite" radius, tangential force and a
// lubrication regime in imperial units and Dutch, and a line contact with
// roughness. The results are set by hand and shown through the result fill, so
// the expected numbers follow from the number formats alone.
#include "shown_results_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace calvoro;

namespace {

QString golden(const char* name) {
    QFile file(QStringLiteral(CALVORO_TEST_DATA_DIR "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromLatin1(file.readAll());
}

// Compares line by line first, so that a failure names the line that differs.
void expectReport(const QString& actual, const QString& expected) {
    ASSERT_TRUE(actual.endsWith(QLatin1String("\r\n"))) << "every line ends with CR LF, the last one too";
    const QStringList a = actual.split(QStringLiteral("\r\n"));
    const QStringList e = expected.split(QStringLiteral("\r\n"));
    for (int i = 0; i < std::min(a.size(), e.size()); ++i)
        EXPECT_EQ(a[i].toStdString(), e[i].toStdString()) << "line " << i + 1;
    EXPECT_EQ(a.size(), e.size());
    EXPECT_EQ(actual.toStdString(), expected.toStdString());
}

RunResults pointResults() {
    RunResults r;
    r.a = 2.54e-4;
    r.b = 1.27e-4;
    r.p0 = 1.2e9;
    r.maxima[0] = {{3.75e8, .00012}, {6.5e8, .00013}};
    r.maxima[1] = {{3.7e8, .00011}, {6.4e8, .000125}};
    r.edgeTension[0] = {1e8, 9.5e7};
    r.edgeTension[1] = {8e7, 5e7};
    r.approach = 2.5e-6;
    r.stiffness = 3.6e6;
    r.tangential.defined = true;
    r.tangential.stiffnessX = 1 / 1e-7;
    r.tangential.stiffnessY = 1 / 2e-7;
    r.energy = 1e-5;
    r.resultsValid = true;
    return r;
}

class Report : public calvoro::testing::ShownResultsTest {};

TEST_F(Report, FirstStartPointContactInSiEnglish) {
    RunResults r = pointResults();
    r.a = 2.5e-4;
    r.b = 1.5e-4;
    show(r, "Point");
    expectReport(window.MakeTextString(), golden("report_point_si_english.txt"));
}

TEST_F(Report, PointContactWithInfiniteRadiusTractionAndLubricationInImperialDutch) {
    child<QComboBox>("cboTaal")->setCurrentIndex(1);
    child<QRadioButton>("OptImperial")->click();
    typeQuietly("txtR22", "30");
    child<QCheckBox>("chkInf12")->click();
    child<QCheckBox>("chkTraction")->click();
    typeQuietly("txtFriction", "0.1");
    child<QComboBox>("cboLubrication")->setCurrentIndex(1);
    child<QComboBox>("cboLoadCycles1")->setCurrentIndex(2);
    child<QComboBox>("cboLoadCycles2")->setCurrentIndex(3);

    adirX = true; // a along x: the slip runs in y
    RunResults r = pointResults();
    // Body 1 without HRC keeps one blank of its separator; body 2 with HV only loses all of it.
    r.hardness.state = HardnessState::Values;
    r.hardness.body = {BodyHardness{250, 265, 0}, BodyHardness{0, 300, 0}};
    show(r, "Point");
    expectReport(window.MakeTextString(), golden("report_point_imperial_dutch.txt"));
}

TEST_F(Report, LineContactWithRoughness) {
    child<QRadioButton>("optLine")->click();
    typeQuietly("txtRa1", "0.4");
    typeQuietly("txtRa2", "0.8");
    RunResults r;
    r.b = 5e-5;
    r.length = 0.015; // the window's length
    r.p0 = 8e8;
    r.maxima[0] = {{2.4e8, 4e-5}, {4.5e8, 3.5e-5}};
    r.maxima[1] = {{2.3e8, 3.9e-5}, {4.4e8, 3.6e-5}};
    r.lineTension = 0;
    r.approachDefined = true;
    r.approach = 1.2e-6;
    r.stiffness = 5e8;
    r.energy = 2.5e-3;
    show(r, "Line");
    expectReport(window.MakeTextString(), golden("report_line_roughness.txt"));
}

TEST_F(Report, SlipLineNamesTheDirectionAcrossTheLargerAxis) {
    child<QCheckBox>("chkTraction")->click();
    typeQuietly("txtFriction", "0.2");
    struct Case {
        bool bAdirX;
        const char* line;
    } cases[] = {{true, "Slip =\tYes (Y-direction)"}, {false, "Slip =\tYes (X-direction)"}};
    for (const Case& c : cases) {
        adirX = c.bAdirX;
        show(pointResults(), "Point");
        const QString report = window.MakeTextString();
        EXPECT_TRUE(report.contains(QLatin1String(c.line) + QStringLiteral("\r\nCoefficient of friction =\t0.2\r\n")))
            << c.line;
    }
}

TEST_F(Report, CopyPutsTheReportOnTheClipboardAndSaysSo) {
    show(pointResults(), "Point");
    QApplication::clipboard()->setText(QStringLiteral("stale"));
    const qsizetype before = messages.information.size();
    child<QToolButton>("picCopy")->click();
    EXPECT_EQ(QApplication::clipboard()->text(), window.MakeTextString());
    ASSERT_EQ(messages.information.size(), before + 1);
    EXPECT_EQ(messages.information.last().message, QStringLiteral("Data copied to the clipboard!"));
    EXPECT_FALSE(messages.information.last().split);
}

} // namespace
