// The profile window driven as an engineer drives it, from the main window: a preset chosen and a
// crown radius typed give the run's answer for the same case; a tilt moves the peak to one end; a
// measured profile opened; a wrong table refused with its line and column; the profile kept in
// the case file (older cases open and save unchanged) and drawn in the report.
#include "language/languagetable.h"
#include "mainwindow/casecontroller.h"
#include "profile/figureview.h"
#include "profile/profilelines.h"
#include "profile/profilewindow.h"
#include "report/casereport.h"
#include "run/profiledrun.h"
#include "session/casefile.h"
#include "test_mainwindow_fixture.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace calvoro;
using calvoro::testing::retype;

namespace {

using Kind = halfspace::AxialProfile::Kind;

class ProfileWindowTest : public calvoro::testing::MainWindowTest {
protected:
    // A roller on a flat in the main window: R1x 6 mm, length 12 mm, 4000 N, steel on steel.
    void rollerOnFlat() {
        get<QRadioButton>("optLine")->click();
        QApplication::processEvents();
        typeMain("txtR11", QStringLiteral("6"));
        if (!w->session().infinite(InputField::R21))
            get<QCheckBox>("chkInf21")->click();
        typeMain("txtLength", QStringLiteral("12"));
        typeMain("txtFn", QStringLiteral("4000"));
        typeMain("txtE1", QStringLiteral("210"));
        typeMain("txtE2", QStringLiteral("210"));
        typeMain("txtNu1", QStringLiteral("0.3"));
        typeMain("txtNu2", QStringLiteral("0.3"));
    }
    void typeMain(const char* name, const QString& text) {
        retype(box(name), text);
        QApplication::processEvents();
    }
    // Opens the window with the main window's button.
    ProfileWindow& open() {
        w->findChild<QToolButton*>(QStringLiteral("picProfile"))->click();
        auto* pw = w->findChild<ProfileWindow*>(QStringLiteral("frmProfile"));
        EXPECT_NE(pw, nullptr);
        EXPECT_TRUE(pw->isVisible());
        return *pw;
    }
    template <class T> static T* in(ProfileWindow& pw, const char* name) {
        T* c = pw.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Waits for the worker to give its answers.
    static void settle(ProfileWindow& pw) {
        ASSERT_TRUE(pw.runner().waitIdle(120000));
        ASSERT_NE(pw.answer(), nullptr) << pw.statusText().toStdString();
    }
    static void preset(ProfileWindow& pw, int index) {
        emit in<QComboBox>(pw, "cboPreset")->activated(index);
        QApplication::processEvents();
    }
    // The run's own answer for the session's calculation and profile.
    ProfiledRunResults direct() {
        ProfiledRunInputs inputs;
        EXPECT_TRUE(profiledRunInputs(w->session().runInputs(), *w->session().profile(), inputs).ok());
        return runProfiledContact(inputs);
    }
};

// A preset chosen and a crown radius typed: the session's profile holds the typed radius (SI) and
// the answer of the window is the run's answer for the same case.
TEST_F(ProfileWindowTest, PresetAndTypedCrownGiveTheRunsAnswer) {
    rollerOnFlat();
    ProfileWindow& pw = open();
    settle(pw);
    // Without a choice the roller has sharp edges: its ends carry more than its middle.
    ASSERT_TRUE(pw.answer()->ok);
    EXPECT_FALSE(w->session().profile().has_value()); // nothing chosen: the case stays as it was
    EXPECT_GT(pw.answer()->solution.edgeToMiddle, 1.05);

    preset(pw, 2); // crowned roller
    ASSERT_TRUE(w->session().profile().has_value());
    EXPECT_EQ(w->session().profile()->body1.profile.kind, Kind::Crowned);
    EXPECT_EQ(in<QComboBox>(pw, "cboProfile_1")->currentIndex(), 1 + static_cast<int>(Kind::Crowned));
    QLineEdit* crown = in<QLineEdit>(pw, "txtCrownRadius_1");
    ASSERT_TRUE(crown->isVisible());
    retype(crown, QStringLiteral("500"));
    QApplication::processEvents();
    settle(pw);
    EXPECT_FALSE(pw.answerCoarse());
    EXPECT_DOUBLE_EQ(w->session().profile()->body1.profile.crownRadius, 0.5);

    const ProfiledRunResults run = direct();
    ASSERT_TRUE(run.ok) << run.message;
    const ProfiledRunResults& shown = *pw.answer();
    ASSERT_TRUE(shown.ok);
    EXPECT_EQ(shown.solution.grid.nx, run.solution.grid.nx);
    EXPECT_NEAR(shown.solution.maxPressure, run.solution.maxPressure, 1e-9 * run.solution.maxPressure);
    EXPECT_NEAR(shown.solution.approach, run.solution.approach, 1e-9 * run.solution.approach);
    EXPECT_NEAR(shown.solution.body1->mises.value, run.solution.body1->mises.value,
                1e-9 * run.solution.body1->mises.value);
    // A crown of 9 um at the ends leaves them unloaded: the largest pressure stands where the crown
    // meets the straight middle part (3 mm), not at the ends.
    EXPECT_LT(std::fabs(shown.solution.maxY), 0.7 * 0.006);
    // The results table shows the largest pressure as the run has it.
    auto* table = in<QTableWidget>(pw, "tblResults");
    ASSERT_GT(table->rowCount(), 8);
    QLocale plain;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    EXPECT_EQ(table->item(0, 1)->text().toStdString(),
              QStringLiteral("%1 MPa").arg(plain.toString(run.solution.maxPressure / 1e6, 'g', 4)).toStdString());
}

// A tilt brings one end of a crowned roller down: the peak moves to that end, and the answer is
// the run's for the tilted case.
TEST_F(ProfileWindowTest, TiltMovesThePeakToOneEnd) {
    rollerOnFlat();
    ProfileWindow& pw = open();
    preset(pw, 2);
    settle(pw);
    // The crowned roller's ends are free.
    EXPECT_LT(std::fabs(pw.answer()->solution.maxY), 0.7 * 0.006);
    retype(in<QLineEdit>(pw, "txtTilt"), QStringLiteral("0.1"));
    QApplication::processEvents();
    settle(pw);
    ASSERT_TRUE(pw.answer()->ok) << pw.statusText().toStdString();
    const halfspace::ContactSolution& s = pw.answer()->solution;
    EXPECT_GT(s.maxY, 0.5 * 0.006) << "the peak at the end the tilt brings down";
    EXPECT_NEAR(w->session().profile()->tilt, 0.1 * 3.14159265358979323846 / 180, 1e-15);
    // The load along the axis: far more at +y than at -y.
    double plus = 0, minus = 0;
    for (std::size_t j = 0; j < s.grid.y.size(); ++j)
        (s.grid.y[j] > 0 ? plus : minus) += s.loadPerLength[j];
    EXPECT_GT(plus, 2 * minus);
    EXPECT_NEAR(s.force, 4000, 1e-9 * 4000);
}

// The status line follows a change of language made after the answer came: it is formed anew in
// the new language, not left in the old one until the next answer.
TEST_F(ProfileWindowTest, StatusFollowsTheLanguage) {
    rollerOnFlat();
    ProfileWindow& pw = open();
    settle(pw);
    ASSERT_TRUE(pw.answer()->ok) << pw.statusText().toStdString();
    ASSERT_FALSE(pw.answerCoarse());
    const int nx = pw.answer()->solution.grid.nx, ny = pw.answer()->solution.grid.ny;
    const QString seconds = QLocale().toString(pw.answerSeconds(), 'f', 2);
    for (int language : {LanguageNederlands, LanguageEnglish}) {
        SCOPED_TRACE(language);
        get<QComboBox>("cboTaal")->setCurrentIndex(language);
        QApplication::processEvents();
        ASSERT_TRUE(pw.runner().waitIdle(120000));
        EXPECT_EQ(
            pw.statusText().toStdString(),
            languageLine(LoadLanguageText(language), kProfileDoneLine).arg(nx).arg(ny).arg(seconds).toStdString());
    }
}

// A measured profile opened from a file becomes body 1's profile in SI (mm and um of the window's
// units) and is solved; a table with a word in it or positions out of order is refused with its
// line and column, and the profile stays as it was.
TEST_F(ProfileWindowTest, MeasuredProfileOpenedAndWrongTableRefused) {
    rollerOnFlat();
    ProfileWindow& pw = open();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto write = [&dir](const char* name, const QByteArray& text) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    };
    // Half a roller: straight to 3 mm, then a drop of up to 12 um at the end.
    const QString good = write("crown.csv", "position;drop\r\n0;0\r\n3;0\r\n4.5;1.5\r\n6;12\r\n");
    pw.setPathChooser([good](const QString&, const QString&, const QString&, QString&) { return good; });
    in<QComboBox>(pw, "cboProfile_1")->setCurrentIndex(1 + static_cast<int>(Kind::Table));
    QApplication::processEvents();
    EXPECT_EQ(pw.statusText(), w->line(kProfileNoTableLine).arg(1));
    in<QPushButton>(pw, "cmdOpenProfile_1")->click();
    settle(pw);
    ASSERT_TRUE(pw.answer()->ok) << pw.statusText().toStdString();
    const halfspace::AxialProfile& p = w->session().profile()->body1.profile;
    EXPECT_EQ(p.kind, Kind::Table);
    ASSERT_EQ(p.tablePosition.size(), 4u);
    EXPECT_DOUBLE_EQ(p.tablePosition[3], 6e-3);
    EXPECT_DOUBLE_EQ(p.tableDrop[3], 12e-6);
    EXPECT_EQ(w->session().profile()->body1.profileFile, "crown.csv");
    EXPECT_TRUE(in<QLabel>(pw, "lblProfileFile_1")->text().contains(QStringLiteral("crown.csv")));

    const struct {
        const char* name;
        QByteArray text;
        int line, column;
    } bad[] = {{"a word", "0;0\r\n3;0\r\n4.5;abc\r\n", 3, 2},
               {"out of order", "# measured\r\n0;0\r\n3;0\r\n2;1\r\n", 4, 1},
               {"a missing drop", "0;0\n1\n", 2, 2}};
    for (const auto& b : bad) {
        SCOPED_TRACE(b.name);
        EXPECT_FALSE(pw.openProfileFile(1, write("bad.csv", b.text)));
        EXPECT_EQ(pw.statusText(), w->line(kProfileErrBadTableLine).arg(b.line).arg(b.column));
        EXPECT_EQ(w->session().profile()->body1.profile.tablePosition.size(), 4u);
    }
    // The same refusal in Dutch: a translated line with the same place.
    w->findChild<QComboBox*>(QStringLiteral("cboTaal"))->setCurrentIndex(LanguageNederlands);
    QApplication::processEvents();
    EXPECT_FALSE(pw.openProfileFile(1, write("bad.csv", bad[0].text)));
    EXPECT_EQ(pw.statusText(), languageLine(LanguageNederlands, kProfileErrBadTableLine).arg(3).arg(2));
}

// A height map (a bump of 2 um on body 2) opens centred on the contact with the spacing typed, is
// solved, and raises the largest pressure; a map with a word in it is refused with its place.
TEST_F(ProfileWindowTest, HeightMapOpened) {
    rollerOnFlat();
    ProfileWindow& pw = open();
    preset(pw, 3); // logarithmic roller
    settle(pw);
    const double smooth = pw.answer()->solution.maxPressure;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto write = [&dir](const char* name, const QByteArray& text) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    };
    retype(in<QLineEdit>(pw, "txtMapDx_2"), QStringLiteral("50"));
    retype(in<QLineEdit>(pw, "txtMapDy_2"), QStringLiteral("500"));
    QApplication::processEvents();
    ASSERT_TRUE(pw.openHeightMapFile(2, write("bump.csv", "0 0 0\n0 2 0\n0 0 0\n")));
    settle(pw);
    ASSERT_TRUE(pw.answer()->ok) << pw.statusText().toStdString();
    const halfspace::HeightMap& map = *w->session().profile()->body2.heightMap;
    EXPECT_EQ(map.columns, 3);
    EXPECT_EQ(map.rows, 3);
    EXPECT_DOUBLE_EQ(map.dx, 50e-6);
    EXPECT_DOUBLE_EQ(map.dy, 500e-6);
    EXPECT_DOUBLE_EQ(map.x0, -50e-6);
    EXPECT_DOUBLE_EQ(map.heights[4], 2e-6);
    EXPECT_GT(pw.answer()->solution.maxPressure, 1.05 * smooth);
    EXPECT_TRUE(in<QPushButton>(pw, "cmdRemoveHeightMap_2")->isEnabled());

    EXPECT_FALSE(pw.openHeightMapFile(2, write("bad.csv", "0 0 0\n0 x 0\n")));
    EXPECT_EQ(pw.statusText(), w->line(kProfileErrBadTableLine).arg(2).arg(2));
    in<QPushButton>(pw, "cmdRemoveHeightMap_2")->click();
    settle(pw);
    EXPECT_FALSE(w->session().profile()->body2.heightMap.has_value());
    EXPECT_NEAR(pw.answer()->solution.maxPressure, smooth, 1e-9 * smooth);
}

// The profile is kept in the case: saved, opened in a fresh window and shown again in the window
// (in the case's units); a case without one opens and saves without one; the report draws it.
TEST_F(ProfileWindowTest, CaseKeepsTheProfileAndTheReportDrawsIt) {
    rollerOnFlat();
    ProfileWindow& pw = open();
    preset(pw, 3); // logarithmic roller
    retype(in<QLineEdit>(pw, "txtTilt"), QStringLiteral("0.01"));
    QApplication::processEvents();
    settle(pw);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("roller.calvoro"));
    ASSERT_TRUE(w->cases().saveTo(path));
    QApplication::processEvents();
    EXPECT_FALSE(w->cases().modified());
    const ProfileSettings saved = *w->session().profile();
    // A change in the profile window is a change of the case.
    retype(in<QLineEdit>(pw, "txtTilt"), QStringLiteral("0.02"));
    QApplication::processEvents();
    EXPECT_TRUE(w->cases().modified());

    w.reset();
    w = std::make_unique<MainCalvoro>(services);
    get<QRadioButton>("OptImperial")->click();
    QApplication::processEvents();
    ASSERT_TRUE(w->cases().openCase(path));
    ASSERT_TRUE(w->session().profile().has_value());
    EXPECT_EQ(w->session().profile()->body1.profile.kind, Kind::Lundberg);
    EXPECT_EQ(w->session().profile()->body1.profile.designForce, saved.body1.profile.designForce);
    EXPECT_EQ(w->session().profile()->tilt, saved.tilt);
    ProfileWindow& reopened = open();
    EXPECT_EQ(in<QComboBox>(reopened, "cboProfile_1")->currentIndex(), 1 + static_cast<int>(Kind::Lundberg));
    EXPECT_EQ(in<QLineEdit>(reopened, "txtDesignForce_1")->text(), QStringLiteral("4000"));
    settle(reopened);
    ASSERT_TRUE(reopened.answer()->ok);

    // The report draws the section with its heading and the results.
    const QString pdf = dir.filePath(QStringLiteral("roller.pdf"));
    QString error;
    ASSERT_TRUE(writeCaseReportPdf(pdf, w->session(), ReportHeader{}, error)) << error.toStdString();
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    ASSERT_FALSE(tool.isEmpty()) << "pdftotext (poppler-utils) is needed";
    QProcess p;
    p.start(tool, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    const QString text = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    for (int line : {int(kProfileReportLine), int(kProfileMaxPressureLine), int(kProfileMapTitleLine),
                     int(kProfileAxialTitleLine), int(kProfileEdgeRatioLine)})
        EXPECT_TRUE(text.contains(w->line(line).simplified())) << w->line(line).toStdString();

    // An older case without a profile: opened, it has none, the window proposes one without
    // putting it in the case, and it saves as it was.
    CaseData data;
    ASSERT_TRUE(readCaseFile(path, data).ok());
    data.profile.reset();
    const QString older = dir.filePath(QStringLiteral("older.calvoro"));
    QFile f(older);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QByteArray olderBytes = caseBytes(data);
    f.write(olderBytes);
    f.close();
    ASSERT_TRUE(w->cases().openCase(older));
    QApplication::processEvents();
    EXPECT_FALSE(w->session().profile().has_value());
    settle(reopened);
    EXPECT_FALSE(w->session().profile().has_value());
    EXPECT_FALSE(w->cases().modified());
    EXPECT_FALSE(caseBytes(w->cases().currentCase()).contains("\"profile\""));
}

// The CSV names the case, the units and the grid and holds the map and both bodies' sections; a
// click on the map reads the pressure there.
TEST_F(ProfileWindowTest, ExportAndReadOut) {
    rollerOnFlat();
    ProfileWindow& pw = open();
    preset(pw, 1); // cylindrical roller
    settle(pw);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("map.csv"));
    QString error;
    ASSERT_TRUE(pw.exportCsv(path, error)) << error.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(f.readAll());
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    EXPECT_TRUE(text.contains(w->line(kProfileKindCornerLine))) << "the case's profile";
    EXPECT_TRUE(text.contains(QStringLiteral("x [mm];y [mm];p [MPa]")));
    EXPECT_TRUE(text.contains(w->line(kProfileCsvAlongLine).arg(2)));
    const int nx = pw.answer()->solution.grid.nx, ny = pw.answer()->solution.grid.ny;
    EXPECT_TRUE(text.contains(w->line(kProfileGridLine) + QStringLiteral(";%1;%2").arg(nx).arg(ny)));
    const int header = static_cast<int>(lines.indexOf(QStringLiteral("x [mm];y [mm];p [MPa]")));
    ASSERT_GE(header, 0);
    EXPECT_EQ(lines.at(header + 1 + nx * ny).trimmed(), w->line(kProfileCsvAlongLine).arg(1));

    // A click in the middle of the map reads a pressure of the answer.
    auto* map = in<FigureView>(pw, "picPressureMap");
    map->resize(500, 400);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(200, 150), map->mapToGlobal(QPointF(200, 150)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(map, &press);
    const QString readOut = in<QLabel>(pw, "lblReadOut")->text();
    EXPECT_TRUE(readOut.contains(QStringLiteral("p = "))) << readOut.toStdString();
}

} // namespace
