// The sweep window driven as a user drives it, from the main window: a force sweep of a ball
// against the closed form, a range across an invalid region whose gaps the read-out explains,
// a change of the main window's inputs while points are computed (the latest wins: no point or
// curve of the earlier calculation is ever shown), Cancel and Calculate, and the sweep kept in
// the case file and drawn in the report.
#include "language/languagetable.h"
#include "mainwindow/casecontroller.h"
#include "mainwindow/sweepsourceadapter.h"
#include "report/casereport.h"
#include "run/calculationrun.h"
#include "run/sweeps/sweeplines.h"
#include "session/casefile.h"
#include "session/numbertext.h"
#include "sweeps/sweeptexts.h"
#include "sweeps/sweepwindow.h"
#include "save_dialog_driver.h"
#include "test_mainwindow_fixture.h"
#include "tests/program_folders_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QRegularExpression>
#include <QFile>
#include <QTimer>
#include <QMessageBox>
#include <QFileInfo>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>

using namespace calvoro;
using calvoro::testing::retype;
using calvoro::testing::sendKey;

namespace {

class SweepWindowTest : public calvoro::testing::MainWindowTest {
protected:
    // Opens the sweep window with the main window's button.
    SweepWindow& open() {
        w->findChild<QToolButton*>(QStringLiteral("picSweeps"))->click();
        auto* sw = w->findChild<SweepWindow*>(QStringLiteral("frmSweeps"));
        EXPECT_NE(sw, nullptr);
        EXPECT_TRUE(sw->isVisible());
        return *sw;
    }
    // Types into a box of the main window and lets the queued handlers run.
    void typeMain(const char* name, const QString& text) {
        retype(box(name), text);
        QApplication::processEvents();
    }
    // Types a range box of the sweep window and finishes it with Return, as a user does.
    static void typeRange(QLineEdit* e, const QString& text) {
        retype(e, text);
        sendKey(e, Qt::Key_Return, QStringLiteral("\r"));
        QApplication::processEvents();
    }
    static void choose(SweepWindow& sw, const char* input) {
        const int i = sw.cboInput->findData(QString::fromLatin1(input));
        ASSERT_GE(i, 0) << input;
        sw.cboInput->setCurrentIndex(i);
    }
    // Ticks exactly the given results in the list.
    static void plot(SweepWindow& sw, std::initializer_list<const char*> keys) {
        for (int row = 0; row < sw.lstResults->count(); ++row) {
            QListWidgetItem* item = sw.lstResults->item(row);
            bool wanted = false;
            for (const char* k : keys)
                wanted = wanted || item->data(Qt::UserRole).toString() == QLatin1String(k);
            item->setCheckState(wanted ? Qt::Checked : Qt::Unchecked);
        }
    }
    static void setRange(SweepWindow& sw, const char* input, const QString& from, const QString& to, int points,
                         bool log = false) {
        choose(sw, input);
        sw.chkLogarithmic->setChecked(log);
        typeRange(sw.txtPoints, QString::number(points));
        typeRange(sw.txtFrom, from);
        typeRange(sw.txtTo, to);
    }
    // Every computed point equals one fresh run of the calculation the window shows now.
    static void expectPointsOfCurrentCalculation(const SweepWindow& sw, const RunInputs& current, std::size_t stride) {
        const SweepData& d = sw.data();
        ASSERT_TRUE(sameRunInputs(d.base, current));
        const SweepResult& r = *findSweepResult(d.settings.results.front());
        for (std::size_t i = 0; i < d.size(); i += stride) {
            if (!d.computed[i])
                continue;
            RunInputs in = current;
            findSweepInput(d.settings.input)->setValue(in, d.x[i]);
            const RunResults alone = runCalculation(in);
            double expected = 0;
            ASSERT_TRUE(alone.succeeded() && r.value(in, alone, expected)) << i << " " << alone.message;
            const SweepValue v = d.valueAt(r, i);
            ASSERT_TRUE(v.ok) << i;
            EXPECT_EQ(v.value, expected) << "point " << i;
            // The curve painted holds the same value.
            const PlotCurve& c = sw.picSweep->figure().curves.front();
            ASSERT_LT(i, c.y.size());
            EXPECT_EQ(c.y[i], expected) << "curve point " << i;
        }
    }
};

// Opened by the main window's button on its calculation, a force sweep of a ball on an equal
// ball: a = (3 F R / (4 E*))^(1/3) at every point of a logarithmic range typed in exponent
// notation, so a grows as Fn^(1/3); the table shows the same numbers.
TEST_F(SweepWindowTest, ForceSweepOfTwoBallsFollowsTheClosedFormAtEveryPoint) {
    for (const char* r : {"txtR11", "txtR12", "txtR21", "txtR22"})
        typeMain(r, QStringLiteral("10"));
    SweepWindow& sw = open();
    setRange(sw, "dblFn", QStringLiteral("1"), QStringLiteral("1e4"), 41, true);
    plot(sw, {"a"});
    sw.finishSweep();
    const SweepData& d = sw.data();
    ASSERT_EQ(d.size(), 41u);
    ASSERT_TRUE(d.complete());
    EXPECT_EQ(d.x.front(), 1);
    EXPECT_EQ(d.x.back(), 1e4);
    const RunInputs& in = d.base;
    ASSERT_EQ(in.R1x, 10e-3);
    ASSERT_EQ(in.R2y, 10e-3);
    const double eStar = 1 / ((1 - in.nu1 * in.nu1) / in.E1 + (1 - in.nu2 * in.nu2) / in.E2);
    const double R = 1 / (1 / in.R1x + 1 / in.R2x); // sphere on sphere
    const SweepResult& a = *findSweepResult("a");
    for (std::size_t i = 0; i < d.size(); ++i) {
        const SweepValue v = d.valueAt(a, i);
        ASSERT_TRUE(v.ok) << v.message;
        const double expected = std::cbrt(3 * d.x[i] * R / (4 * eStar));
        EXPECT_NEAR(v.value, expected, 1e-6 * expected) << "Fn = " << d.x[i];
    }
    // The table: the force, then a in mm, row by row.
    sw.chkTable->setChecked(true);
    const QAbstractItemModel* table = sw.tblSweep->model();
    ASSERT_EQ(table->rowCount(), 41);
    const QString shownA = table->index(20, 1).data().toString();
    EXPECT_EQ(shownA, sweepNumberText(d.valueAt(a, 20).value, a.unit, true)) << shownA.toStdString();
    const QString header = table->headerData(1, Qt::Horizontal).toString();
    EXPECT_TRUE(header.endsWith(QLatin1Char('[') + sweepUnitText(a.unit, true) + QLatin1Char(']')))
        << header.toStdString();
}

// With the film panel open every point carries the panel's film: the film thickness and the
// strength margins of a force sweep are those of one run with the film, and a speed typed into
// the panel is a new calculation for the sweep (no point of the old film kept).
TEST_F(SweepWindowTest, FilmAndMarginsOfThePanelAreSweptAndFollowItsInputs) {
    w->findChild<QPushButton*>(QStringLiteral("cmdFilm"))->click();
    QApplication::processEvents();
    SweepWindow& sw = open();
    setRange(sw, "dblFn", QStringLiteral("2"), QStringLiteral("20"), 7);
    plot(sw, {"film_min", "safety_factor_1"});
    sw.finishSweep();
    ASSERT_TRUE(sw.data().complete());
    ASSERT_TRUE(sw.data().base.film.has_value());
    expectPointsOfCurrentCalculation(sw, sw.data().base, 1);
    const double speed = sw.data().base.film->speed1;
    const SweepValue before = sw.data().valueAt(*findSweepResult("film_min"), 3);
    ASSERT_TRUE(before.ok);

    auto* speed1 = w->findChild<QLineEdit*>(QStringLiteral("txtSpeed1"));
    ASSERT_NE(speed1, nullptr);
    retype(speed1, QStringLiteral("4"));
    QApplication::processEvents();
    sw.finishSweep();
    ASSERT_TRUE(sw.data().complete());
    ASSERT_TRUE(sw.data().base.film.has_value());
    EXPECT_NE(sw.data().base.film->speed1, speed);
    expectPointsOfCurrentCalculation(sw, sw.data().base, 1);
    const SweepValue after = sw.data().valueAt(*findSweepResult("film_min"), 3);
    ASSERT_TRUE(after.ok);
    EXPECT_GT(after.value, before.value); // a faster surface drags in a thicker film
}

// A chosen result that no point has gets its reason in the status instead of an empty plot: the
// film while its panel is closed (opening it brings the film), a stick zone without partial slip.
TEST_F(SweepWindowTest, AResultNoPointHasSaysWhyInTheStatus) {
    SweepWindow& sw = open();
    setRange(sw, "dblFn", QStringLiteral("2"), QStringLiteral("20"), 5);
    plot(sw, {"film_min", "safety_factor_1", "stick_ratio"});
    sw.finishSweep();
    ASSERT_TRUE(sw.data().complete());
    ASSERT_FALSE(sw.data().base.film.has_value());
    EXPECT_TRUE(sw.data().valueAt(*findSweepResult("safety_factor_1"), 2).ok);
    const QString film = sweepCaption(*findSweepResult("film_min"), w->session().languageLines());
    const QString stick = sweepCaption(*findSweepResult("stick_ratio"), w->session().languageLines());
    const QString status = sw.lblStatus->text();
    EXPECT_TRUE(status.contains(w->line(kSweepFilmClosedLine).arg(film))) << status.toStdString();
    EXPECT_TRUE(status.contains(stick + QStringLiteral(": ") + w->line(kSweepNotCalculatedLine)))
        << status.toStdString();
    EXPECT_FALSE(status.contains(sweepCaption(*findSweepResult("safety_factor_1"), w->session().languageLines())))
        << status.toStdString();

    w->findChild<QPushButton*>(QStringLiteral("cmdFilm"))->click();
    QApplication::processEvents();
    sw.finishSweep();
    ASSERT_TRUE(sw.data().complete());
    EXPECT_TRUE(sw.data().valueAt(*findSweepResult("film_min"), 2).ok);
    EXPECT_FALSE(sw.lblStatus->text().contains(film)) << sw.lblStatus->text().toStdString();
}

// A picture or table named without its extension: the dialog asks before it replaces the file
// of that name with the extension, as it asks about a name typed in full.
TEST_F(SweepWindowTest, SavingAsksBeforeReplacingAFileOfANameTypedWithoutExtension) {
    SweepWindow& sw = open();
    sw.finishSweep();
    const struct {
        QPushButton* button;
        const char* filter;
        const char* file;
    } cases[] = {{sw.cmdSavePicture, "PNG (*.png)", "plot.png"}, {sw.cmdExport, "CSV (*.csv)", "table.csv"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        QTemporaryDir dir;
        const QString existing = dir.filePath(QLatin1String(c.file));
        {
            QFile f(existing);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("kept");
        }
        EXPECT_TRUE(calvoro::testing::saveAnsweringNoToReplace(
            [&] { c.button->click(); }, dir.filePath(QFileInfo(QLatin1String(c.file)).completeBaseName()),
            QLatin1String(c.filter)));
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("kept"));
    }
}

// A film sweep states the film its points compute: the lubricant (a grade with its temperature,
// or eta0 and alpha as typed), both speeds, the entrainment and both roughnesses stand under the
// picture kept (one caption for PNG, SVG and PDF) and in the table's description, in the units
// shown. The value axis of plain numbers (the film parameter) is titled by its curve.
TEST_F(SweepWindowTest, AFilmSweepNamesItsLubricantSpeedsAndRoughness) {
    SweepWindow& sw = open();
    sw.resize(1000, 700);
    w->findChild<QPushButton*>(QStringLiteral("cmdFilm"))->click();
    QApplication::processEvents();
    struct Case {
        const char* name;
        bool grade, imperial;
        QString film; // the description line of the film
    } cases[] = {
        {"typed values, SI", false, false,
         QStringLiteral("Eta0=0.04 [Pa\u00b7s];Alpha=2E-08 [1/Pa];Speed1=1 [m/s];Speed2=1 [m/s];Entrainment=b;"
                        "Ra1=0.1 [\u00b5m];Ra2=0.1 [\u00b5m]")},
        {"a grade, imperial", true, true, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.grade) {
            auto* lubricant = get<QComboBox>("cboLubricant");
            ASSERT_GT(lubricant->count(), 1);
            lubricant->setCurrentIndex(1);
        }
        get<QRadioButton>(c.imperial ? "OptImperial" : "OptSI")->click();
        QApplication::processEvents();
        setRange(sw, "dblFn", QStringLiteral("700"), QStringLiteral("10000"), 11, true);
        plot(sw, {"p0", "film_lambda"});
        sw.finishSweep();
        ASSERT_TRUE(sw.data().complete());
        ASSERT_TRUE(sw.data().base.film.has_value());
        QString film = c.film;
        if (c.grade) {
            const FilmInputs& in = *sw.data().base.film;
            ASSERT_TRUE(in.grade.has_value());
            film = QStringLiteral("Lubricant=") + QString::fromStdString(in.grade->name) +
                   QStringLiteral(";Temperature=104 [\u00b0F];Speed1=196.85 [ft/min];Speed2=196.85 [ft/min];"
                                  "Entrainment=b;Ra1=3.93701 [\u00b5in];Ra2=3.93701 [\u00b5in]");
        }
        EXPECT_EQ(sweepFilmDescription(*sw.data().base.film, false, !c.imperial), film);

        // The right-hand axis of the film parameter has its title.
        const QString lambda = sweepCaption(*findSweepResult("film_lambda"), w->session().languageLines());
        EXPECT_TRUE(sw.picSweep->figure().rightAxis);
        EXPECT_EQ(sw.picSweep->figure().y2Title, lambda);

        QTemporaryDir dir;
        QString chosen;
        sw.setPathChooser([&chosen](const QString&, const QString&, const QString&, QString&) { return chosen; });
        chosen = dir.filePath(QStringLiteral("film.svg"));
        sw.cmdSavePicture->click();
        const QString svg = QString::fromUtf8(calvoro::testing::readBytes(chosen));
        // Each field's name and number (the caption wraps at its blanks).
        for (const QString& field : film.split(QLatin1Char(';')))
            EXPECT_TRUE(svg.contains(field.section(QLatin1Char(' '), 0, 0))) << field.toStdString();
        EXPECT_TRUE(svg.contains(lambda)) << "the axis title";

        chosen = dir.filePath(QStringLiteral("film.csv"));
        sw.cmdExport->click();
        const QStringList table =
            QString::fromLatin1(calvoro::testing::readBytes(chosen)).split(QStringLiteral("\r\n"));
        ASSERT_GT(table.size(), 4);
        EXPECT_EQ(table.at(2), film) << "after the two lines of the case";
        EXPECT_TRUE(table.at(3).startsWith(QStringLiteral("Force Fn"))) << table.at(3).toStdString();
    }
}

// The film panel's inputs are inputs of a sweep while it is open: with a grade of the lubricant
// list, the temperature typed in degrees F is swept in degrees C, the axis and the mark of the
// panel's temperature are in the shown unit, and a hotter (thinner) oil gives a thinner film.
TEST_F(SweepWindowTest, TheFilmPanelsTemperatureIsSweptInTheShownUnit) {
    SweepWindow& sw = open();
    choose(sw, "film.temperature");
    EXPECT_FALSE(sw.lblStatus->text().isEmpty()); // not an input while the panel is closed
    w->findChild<QPushButton*>(QStringLiteral("cmdFilm"))->click();
    QApplication::processEvents();
    auto* lubricant = get<QComboBox>("cboLubricant");
    ASSERT_GT(lubricant->count(), 1);
    lubricant->setCurrentIndex(1);
    QApplication::processEvents();
    get<QRadioButton>("OptImperial")->click();
    QApplication::processEvents();
    retype(box("txtFilmTemp"), QStringLiteral("104"));
    QApplication::processEvents();
    setRange(sw, "film.temperature", QStringLiteral("100"), QStringLiteral("200"), 5);
    plot(sw, {"film_central"});
    sw.finishSweep();
    const SweepData& d = sw.data();
    ASSERT_TRUE(d.complete());
    ASSERT_TRUE(d.base.film && d.base.film->grade);
    EXPECT_NEAR(d.base.film->temperature, 40, 1e-9);
    EXPECT_NEAR(d.x.front(), (100 - 32) * 5.0 / 9, 1e-9);
    EXPECT_NEAR(d.x.back(), (200 - 32) * 5.0 / 9, 1e-9);
    EXPECT_EQ(sw.lblFromUnit->text(), QStringLiteral(u"\u00b0F"));
    const LineFigure& f = sw.picSweep->figure();
    ASSERT_EQ(f.curves.size(), 1u);
    EXPECT_NEAR(f.curves[0].x.front(), 100, 1e-9);
    EXPECT_NEAR(f.curves[0].x.back(), 200, 1e-9);
    ASSERT_EQ(f.markX.size(), 1u);
    EXPECT_NEAR(f.markX[0], 104, 1e-9);
    expectPointsOfCurrentCalculation(sw, d.base, 1);
    const SweepResult& central = *findSweepResult("film_central");
    for (std::size_t i = 1; i < d.size(); ++i)
        EXPECT_LT(d.valueAt(central, i).value, d.valueAt(central, i - 1).value) << i;
    // Back in SI the same range reads in degrees C.
    get<QRadioButton>("OptSI")->click();
    QApplication::processEvents();
    EXPECT_EQ(sw.txtFrom->text(), convertedNumberText((100 - 32) * 5.0 / 9));
    EXPECT_NEAR(sw.picSweep->figure().curves[0].x.front(), (100 - 32) * 5.0 / 9, 1e-9);
}

// Poisson's ratio of body 1 from 0.1 to 0.7: the points beyond 0.5 are gaps; the status names
// the run's own message, and a click on a gap of the plot says why it has no value.
TEST_F(SweepWindowTest, ARangeAcrossAnInvalidRegionShowsGapsAndTheReadOutSaysWhy) {
    SweepWindow& sw = open();
    sw.resize(1000, 700);
    setRange(sw, "dblNu1", QStringLiteral("0.1"), QStringLiteral("0.7"), 13);
    plot(sw, {"p0"});
    sw.finishSweep();
    QApplication::processEvents();
    const SweepData& d = sw.data();
    ASSERT_EQ(d.size(), 13u);
    const SweepResult& p0 = *findSweepResult("p0");
    RunInputs last = d.base;
    last.nu1 = 0.7;
    const QString reason = QString::fromStdString(runCalculation(last).message);
    ASSERT_FALSE(reason.isEmpty());
    for (std::size_t i = 0; i < d.size(); ++i)
        EXPECT_EQ(d.valueAt(p0, i).ok, d.x[i] <= 0.5 + 1e-12) << d.x[i];
    EXPECT_EQ(d.failedCount(), 4u);
    EXPECT_TRUE(sw.lblStatus->text().contains(reason)) << sw.lblStatus->text().toStdString();
    // The curve has gaps there: not-a-number values the painter leaves out.
    const PlotCurve& c = sw.picSweep->figure().curves.front();
    EXPECT_TRUE(std::isnan(c.y.back()));
    EXPECT_TRUE(std::isfinite(c.y.front()));

    // A click near the right end of the plot: the read-out names the point and the reason.
    const QRectF plotArea = sw.picSweep->plotRect();
    ASSERT_FALSE(plotArea.isEmpty());
    const QPointF at(plotArea.right() - 2, plotArea.center().y());
    QMouseEvent press(QEvent::MouseButtonPress, at, sw.picSweep->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(sw.picSweep, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, sw.picSweep->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(sw.picSweep, &release);
    EXPECT_TRUE(sw.lblReadOut->text().contains(reason)) << sw.lblReadOut->text().toStdString();
    // And at the left end a value, no reason.
    const QString left = sw.readOutAt(QPointF(plotArea.left() + 2, plotArea.center().y()));
    EXPECT_FALSE(left.contains(reason)) << left.toStdString();
    EXPECT_TRUE(left.contains(QStringLiteral("MPa"))) << left.toStdString();
}

// A slow sweep (a slender ellipse with its subsurface maxima) changed under its feet: a new
// radius typed in the main window restarts it, and from then on every point and every curve
// value shown is one of the new calculation. Cancel stops it with what it has; Calculate
// starts it again and it completes.
TEST_F(SweepWindowTest, TheLatestCalculationWinsAndCancelKeepsNoStaleCurve) {
    // A ball of 10 mm in a groove of 500 mm, on a body of large convex radii.
    for (const char* r : {"txtR21", "txtR22"})
        typeMain(r, QStringLiteral("5000"));
    typeMain("txtR11", QStringLiteral("10"));
    typeMain("txtR12", QStringLiteral("500"));
    SweepWindow& sw = open();
    // Far more points than the test waits for: the sweep is still running when it looks.
    setRange(sw, "dblFn", QStringLiteral("10"), QStringLiteral("1000"), kSweepMaxPoints);
    plot(sw, {"mises_max_1"});
    ASSERT_TRUE(sw.running());
    auto waitForPoints = [&sw](std::size_t n) {
        QElapsedTimer t;
        t.start();
        while (sw.data().computedCount < n && t.elapsed() < 30000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_GE(sw.data().computedCount, n);
    };
    waitForPoints(3);
    const RunInputs before = sw.data().base;

    // The user types a new radius while the points are computed: from the next look at the
    // workers on, every point and curve value is one of the new calculation.
    typeMain("txtR11", QStringLiteral("12"));
    const RunInputs current = w->sweeps()->runInputs();
    ASSERT_FALSE(sameRunInputs(current, before));
    QElapsedTimer t;
    t.start();
    while (sw.data().computedCount < 12 && t.elapsed() < 30000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        expectPointsOfCurrentCalculation(sw, current, 1);
    }
    ASSERT_GE(sw.data().computedCount, 12u);
    ASSERT_TRUE(sw.running());

    // Cancel: the points so far stay, nothing more comes, Calculate offers itself.
    sw.cmdCancel->click();
    EXPECT_FALSE(sw.running());
    const std::size_t kept = sw.data().computedCount;
    EXPECT_LT(kept, sw.data().size());
    EXPECT_TRUE(sw.cmdCalculate->isVisibleTo(&sw));
    const QString cancelled =
        languageLine(w->session().languageLines(), kSweepCancelledLine).arg(kept).arg(sw.data().size());
    EXPECT_TRUE(sw.lblStatus->text().contains(cancelled)) << sw.lblStatus->text().toStdString();
    QApplication::processEvents(QEventLoop::AllEvents, 200);
    EXPECT_EQ(sw.data().computedCount, kept);
    expectPointsOfCurrentCalculation(sw, current, 1);

    // A change while cancelled starts it again on the newest inputs; Calculate after another
    // Cancel too; with fewer points it completes.
    typeMain("txtR11", QStringLiteral("11"));
    EXPECT_TRUE(sw.running());
    sw.cmdCancel->click();
    sw.cmdCalculate->click();
    EXPECT_TRUE(sw.running());
    waitForPoints(2);
    expectPointsOfCurrentCalculation(sw, w->sweeps()->runInputs(), 1);
    typeRange(sw.txtPoints, QStringLiteral("40"));
    sw.finishSweep();
    EXPECT_TRUE(sw.data().complete());
    EXPECT_EQ(sw.data().size(), 40u);
    expectPointsOfCurrentCalculation(sw, w->sweeps()->runInputs(), 1);
    EXPECT_EQ(sw.data().base.R1x, 11e-3);
}

// The sweep is part of the case: saved with it, opened into a fresh window as it was (the
// window shows it), drawn in the report under its own heading; a change of it marks the case
// modified. A case of an earlier version has no sweep and opens unchanged; a damaged sweep
// member is named and the case not opened.
TEST_F(SweepWindowTest, TheCaseKeepsTheSweepAndTheReportDrawsIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("sweep.calvoro"));
    typeMain("txtR12", QStringLiteral("18"));
    SweepWindow& sw = open();
    setRange(sw, "dblAngle", QStringLiteral("0"), QStringLiteral("90"), 19);
    plot(sw, {"b_over_a", "p0"});
    sw.finishSweep();
    const SweepSettings saved = sw.settings();
    ASSERT_TRUE(w->cases().saveTo(path));
    QApplication::processEvents();
    EXPECT_FALSE(w->cases().modified());
    const QByteArray bytes = calvoro::testing::readBytes(path);
    json::ParseError parseError;
    const json::Json o =
        json::parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), parseError)
            .value_or(json::Json::object());
    const json::Json s = o.value("sweep", json::Json::object());
    EXPECT_EQ(s.value("input", std::string()), "dblAngle");
    EXPECT_EQ(s.value("to", 0.0), 90);
    EXPECT_EQ(s.value("points", 0), 19);
    // Another number of points is a change of the case.
    typeRange(sw.txtPoints, QStringLiteral("21"));
    QApplication::processEvents();
    EXPECT_TRUE(w->cases().modified());

    // A fresh window opens it with its sweep, and its sweep window shows it.
    w.reset();
    w = std::make_unique<MainCalvoro>(services);
    ASSERT_TRUE(w->cases().openCase(path));
    ASSERT_TRUE(w->session().sweep().has_value());
    EXPECT_EQ(*w->session().sweep(), saved);
    SweepWindow& reopened = open();
    EXPECT_EQ(reopened.cboInput->currentData().toString(), "dblAngle");
    EXPECT_EQ(reopened.txtPoints->text(), "19");
    EXPECT_EQ(reopened.settings(), saved);
    EXPECT_FALSE(w->cases().modified());

    // The report draws it under its heading.
    const QString pdf = dir.filePath(QStringLiteral("sweep.pdf"));
    QString error;
    ASSERT_TRUE(writeCaseReportPdf(pdf, w->session(), ReportHeader{}, error)) << error.toStdString();
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    ASSERT_FALSE(tool.isEmpty()) << "pdftotext (poppler-utils) is needed";
    QProcess p;
    p.start(tool, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    const QString text = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    const QString heading =
        w->line(kSweepReportLine).arg(sweepCaption(*findSweepInput("dblAngle"), w->session().languageLines()));
    EXPECT_TRUE(text.contains(heading.simplified())) << heading.toStdString();
    EXPECT_FALSE(calvoro::testing::readBytes(pdf).contains("/Subtype /Image"));

    // Without a sweep member (an earlier case) nothing of a sweep; a damaged one is refused.
    json::Json old = o;
    old.erase("sweep");
    CaseData data;
    ASSERT_TRUE(readCase(QByteArray::fromStdString(json::write(old)), data).ok());
    EXPECT_FALSE(data.sweep.has_value());
    EXPECT_FALSE(caseBytes(data).contains("\"sweep\""));
    const struct {
        const char* name;
        json::Json sweep;
    } bad[] = {{"not an object", json::Json(3)},
               {"points not whole", json::Json{{"input", "dblFn"}, {"from", 1}, {"to", 2}, {"points", 2.5}}},
               {"no range", json::Json{{"input", "dblFn"}}},
               {"results not names", json::Json{{"input", "dblFn"}, {"from", 1}, {"to", 2}, {"results", 7}}}};
    for (const auto& b : bad) {
        SCOPED_TRACE(b.name);
        json::Json damaged = o;
        damaged["sweep"] = b.sweep;
        const CaseReadResult r = readCase(QByteArray::fromStdString(json::write(damaged)), data);
        EXPECT_EQ(r.problem, CaseProblem::BadValue);
        EXPECT_EQ(r.detail, "sweep");
    }
}

// The list of results follows the main window: a switch to a line contact greys out the results
// of a point contact and enables the half width; a switch of units names the new units.
TEST_F(SweepWindowTest, TheResultListFollowsTheContactKindAndTheUnits) {
    SweepWindow& sw = open();
    auto item = [&sw](const char* key) -> QListWidgetItem* {
        for (int row = 0; row < sw.lstResults->count(); ++row)
            if (sw.lstResults->item(row)->data(Qt::UserRole).toString() == QLatin1String(key))
                return sw.lstResults->item(row);
        ADD_FAILURE() << key;
        return nullptr;
    };
    auto enabled = [&item](const char* key) { return (item(key)->flags() & Qt::ItemIsEnabled) != 0; };
    ASSERT_TRUE(enabled("a"));
    ASSERT_FALSE(enabled("half_width"));
    get<QRadioButton>("optLine")->click();
    QApplication::processEvents();
    EXPECT_FALSE(enabled("a"));
    EXPECT_TRUE(enabled("half_width"));
    EXPECT_EQ(sw.data().base.contact, ContactKind::Line);
    get<QRadioButton>("optSpherical")->click();
    QApplication::processEvents();
    EXPECT_TRUE(enabled("a"));
    EXPECT_FALSE(enabled("half_width"));

    EXPECT_TRUE(item("p0")->text().endsWith(QStringLiteral("[MPa]")));
    get<QRadioButton>("OptImperial")->click();
    QApplication::processEvents();
    EXPECT_TRUE(item("p0")->text().endsWith(QStringLiteral("[psi]"))) << item("p0")->text().toStdString();
    EXPECT_EQ(sw.lblFromUnit->text(), QStringLiteral("Lbf"));
}

// The plot kept as a picture in each format and the numbers as a table: the file the user
// chose, the table's description lines, a header naming the input and the results with their
// units, one row per point in the export number format, and the reason in the row of a gap.
TEST_F(SweepWindowTest, PicturesAndTheTableAreWrittenWhereTheUserChose) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SweepWindow& sw = open();
    sw.resize(1000, 700);
    setRange(sw, "dblNu1", QStringLiteral("0.3"), QStringLiteral("0.6"), 4);
    plot(sw, {"p0", "a"});
    sw.finishSweep();
    QApplication::processEvents();
    QString chosen;
    sw.setPathChooser([&chosen](const QString&, const QString&, const QString&, QString&) { return chosen; });

    for (const char* name : {"plot.png", "plot.svg", "plot.pdf"}) {
        SCOPED_TRACE(name);
        chosen = dir.filePath(QLatin1String(name));
        sw.cmdSavePicture->click();
        const QByteArray bytes = calvoro::testing::readBytes(chosen);
        ASSERT_FALSE(bytes.isEmpty());
        if (chosen.endsWith(QLatin1String(".png"))) {
            const QImage image = QImage::fromData(bytes);
            EXPECT_EQ(image.size(), sw.figureSize());
        }
    }
    EXPECT_TRUE(messages.information.isEmpty());

    chosen = dir.filePath(QStringLiteral("table")); // the extension is added
    sw.cmdExport->click();
    const QStringList lines =
        QString::fromLatin1(calvoro::testing::readBytes(chosen + QStringLiteral(".csv"))).split(QStringLiteral("\r\n"));
    const int header = int(lines.indexOf(QRegularExpression(QStringLiteral("Poisson.*;.*"))));
    ASSERT_GE(header, 0) << lines.join(QLatin1Char('|')).toStdString();
    const QStringList columns = lines[header].split(QLatin1Char(';'));
    ASSERT_EQ(columns.size(), 4);
    EXPECT_TRUE(columns[1].endsWith(QStringLiteral("[MPa]"))) << columns[1].toStdString();
    EXPECT_TRUE(columns[2].endsWith(QStringLiteral("[\u00b5m]"))) << columns[2].toStdString();
    ASSERT_EQ(lines.size(), header + 1 + 4);
    const QStringList first = lines[header + 1].split(QLatin1Char(';'));
    EXPECT_EQ(first[0], QStringLiteral("0.3"));
    // 15 significant digits, as the exports write them.
    const double p0 = sw.data().valueAt(*findSweepResult("p0"), 0).value / 1e6;
    EXPECT_EQ(first[1], QString::number(p0, 'g', 15));
    EXPECT_TRUE(first[3].isEmpty());
    const QStringList last = lines.last().split(QLatin1Char(';'));
    EXPECT_EQ(last[0], QStringLiteral("0.6"));
    EXPECT_TRUE(last[1].isEmpty());
    EXPECT_EQ(last[3], QString::fromStdString(sw.data().results.back().message));
}

} // namespace

namespace {

// A speed sweep of a sliding line contact, as a gear designer asks for it: the isothermal and the
// thermally reduced film on the left axis and the flash temperature on the right one, every
// point the run of the calculation at that speed, the corrected film never above the isothermal
// one, the isothermal film and the flash temperature growing with the speed.
TEST_F(SweepWindowTest, ASpeedSweepOfASlidingLineContactPlotsBothFilmsAndTheFlashTemperature) {
    get<QRadioButton>("optLine")->click();
    typeMain("txtFn", QStringLiteral("5000"));
    w->findChild<QPushButton*>(QStringLiteral("cmdFilm"))->click();
    QApplication::processEvents();
    const struct {
        const char *name, *text;
    } typed[] = {{"txtSpeed2", "0.5"}, {"txtBeta", "0.03"}, {"txtFlashFriction", "0.05"}};
    for (const auto& t : typed)
        retype(w->findChild<QLineEdit*>(QLatin1String(t.name)), QLatin1String(t.text));
    QApplication::processEvents();
    ASSERT_TRUE(w->session().film().has_value());
    SweepWindow& sw = open();
    setRange(sw, "film.speed1", QStringLiteral("1"), QStringLiteral("20"), 11);
    plot(sw, {"film_min", "film_min_thermal", "flash_temperature"});
    sw.finishSweep();
    const SweepData& d = sw.data();
    ASSERT_TRUE(d.complete());
    ASSERT_EQ(d.base.contact, ContactKind::Line);
    ASSERT_TRUE(d.base.film && d.base.film->flash);
    EXPECT_TRUE(sw.lblStatus->text().isEmpty() || !sw.lblStatus->text().contains(QStringLiteral("axis")))
        << sw.lblStatus->text().toStdString();
    const std::vector<PlotCurve>& curves = sw.picSweep->figure().curves;
    ASSERT_EQ(curves.size(), 3u);
    EXPECT_FALSE(curves[0].rightAxis);
    EXPECT_FALSE(curves[1].rightAxis);
    EXPECT_TRUE(curves[2].rightAxis);
    const char* keys[] = {"film_min", "film_min_thermal", "flash_temperature"};
    for (std::size_t i = 0; i < d.size(); ++i) {
        RunInputs in = d.base;
        findSweepInput("film.speed1")->setValue(in, d.x[i]);
        const RunResults alone = runCalculation(in);
        ASSERT_TRUE(alone.succeeded() && alone.film.thermalComputed && alone.film.flashComputed) << i;
        for (std::size_t k = 0; k < 3; ++k) {
            double expected = 0;
            ASSERT_TRUE(findSweepResult(keys[k])->value(in, alone, expected));
            EXPECT_EQ(curves[k].y[i], expected) << keys[k] << " at point " << i;
        }
        EXPECT_LE(curves[1].y[i], curves[0].y[i]) << i;
        if (i > 0) {
            EXPECT_GT(curves[0].y[i], curves[0].y[i - 1]) << i;
            EXPECT_GT(curves[2].y[i], curves[2].y[i - 1]) << i;
        }
    }
    // At 20 m/s the inlet's shear heating takes a clear part of the film.
    EXPECT_LT(curves[1].y.back(), 0.9 * curves[0].y.back());
}

} // namespace
