// The film panel of the main window, used as an engineer would: opened and closed without
// moving the designed panels, typed into key by key (exponents, a selection typed over), both
// unit systems and languages, a lubricant from the list at a temperature, a failed calculation
// in between, a line contact, the regime taken over, the margins following the maximum stress.
#include "language/languagetable.h"
#include "mainwindow/filmpanel.h"
#include "mainwindow/filmvalues.h"
#include "run/calculationrun.h"
#include "mainwindow/casecontroller.h"
#include "run/filmlanguagelines.h"
#include "report/casereport.h"
#include "report/filmreport.h"
#include "session/casefile.h"
#include "session/codec/jsoncodec.h"
#include "mainwindow/panelframe.h"
#include "mainwindow/validity.h"
#include "session/filmunits.h"
#include "session/numbertext.h"
#include "session/reporttext.h"
#include "session/resulttext.h"
#include "test_mainwindow_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <QWindow>
#include <functional>

using namespace calvoro;
using namespace calvoro::testing;

namespace {

class FilmPanelTest : public MainWindowTest {
protected:
    void open() {
        auto* toggle = get<QPushButton>("cmdFilm");
        if (!toggle->isChecked())
            toggle->click();
        ASSERT_TRUE(w->filmPanel().isOpen());
    }
    QString shown(const char* label) { return get<QLabel>(label)->text().trimmed(); }
    // The background a value is shown on.
    QColor shownColour(const char* label) { return w->filmPanel().values().colour(get<QLabel>(label)); }
    // The film of the first-start contact as the run computes it, for the panel's inputs.
    RunResults expected(const FilmInputs& film, std::optional<double> allowed1 = 300e6,
                        std::optional<double> allowed2 = 350e6) {
        RunInputs in;
        in.R1x = 15e-3;
        in.R1y = 10e-3;
        in.R2x = 20e-3;
        in.R2y = -22e-3;
        in.E1 = 210e9;
        in.E2 = 200e9;
        in.nu1 = 0.29;
        in.nu2 = 0.3;
        in.Fn = 6;
        in.allowedStress1 = allowed1;
        in.allowedStress2 = allowed2;
        in.film = film;
        return runCalculation(in);
    }
    QString thickness(double metres, bool si = true) {
        return filmNumberText(filmValueFromSI(FilmQuantity::Thickness, metres, si));
    }
    QString lubricantListPath() { return calvoro::lubricantListPath(w->materialListPath()); }
};

TEST_F(FilmPanelTest, ClosedThePanelLeavesTheDesignedLayoutAsItWas) {
    w->show();
    // The layout as it settles once shown (a window laid out once keeps the hints of its first
    // layout until a resize).
    w->resize(w->width() + 1, w->height());
    QApplication::processEvents();
    w->resize(w->width() - 1, w->height());
    QApplication::processEvents();
    auto* panel = get<QWidget>("filmPanel");
    EXPECT_FALSE(panel->isVisibleTo(w.get()));
    const QSize before = w->size();
    const char* panels[] = {"prmMaterial", "prmPunt", "prmCircular", "prmForce", "prmSettings", "prmButton"};
    QList<QRect> geometries;
    for (const char* p : panels)
        geometries << get<QWidget>(p)->geometry();

    open();
    QApplication::processEvents();
    EXPECT_TRUE(panel->isVisibleTo(w.get()));
    EXPECT_GT(w->width(), before.width());
    // The designed columns keep their places and sizes while the panel is open.
    for (int i = 0; i < int(std::size(panels)); ++i)
        EXPECT_EQ(get<QWidget>(panels[i])->geometry(), geometries[i]) << panels[i];

    get<QPushButton>("cmdFilm")->click();
    QApplication::processEvents();
    EXPECT_FALSE(panel->isVisibleTo(w.get()));
    EXPECT_EQ(w->size(), before);
    for (int i = 0; i < int(std::size(panels)); ++i)
        EXPECT_EQ(get<QWidget>(panels[i])->geometry(), geometries[i]) << panels[i];
}

TEST_F(FilmPanelTest, EveryKeystrokeGivesTheRunsFilm) {
    open();
    FilmPanelState s = w->filmPanel().state();
    // A speed typed key by key: each keystroke shows the film of the text so far.
    QLineEdit* speed = box("txtSpeed1");
    clearBox(speed);
    for (const char* text : {"3", "3.", "3.5"}) {
        typeText(speed, QString::fromLatin1(text).right(1));
        SCOPED_TRACE(text);
        s.inputs.speed1 = QString::fromLatin1(text).toDouble();
        const RunResults r = expected(s.inputs);
        ASSERT_TRUE(r.film.computed);
        EXPECT_EQ(shown("lblFilmMin"), thickness(r.film.minimum));
        EXPECT_EQ(shown("lblFilmCentral"), thickness(r.film.central));
        EXPECT_EQ(shown("lblLambda"), filmNumberText(r.film.lambda, 3));
    }
    // An exponent typed over the selected alpha.
    QLineEdit* alpha = box("txtAlpha");
    retype(alpha, QStringLiteral("2.2e-8"));
    EXPECT_EQ(alpha->text(), QStringLiteral("2.2e-8"));
    s.inputs.alpha = 2.2e-8;
    EXPECT_EQ(shown("lblFilmMin"), thickness(expected(s.inputs).film.minimum));
    // A minus is taken in a speed (surfaces moving in opposite directions) and in the
    // temperature (of a grade: typed values need none).
    retype(box("txtSpeed2"), QStringLiteral("-1"));
    EXPECT_EQ(box("txtSpeed2")->text(), QStringLiteral("-1"));
    s.inputs.speed2 = -1;
    EXPECT_EQ(shown("lblFilmMin"), thickness(expected(s.inputs).film.minimum));
    retype(box("txtSpeed2"), QStringLiteral("1"));
    get<QComboBox>("cboLubricant")->setCurrentIndex(1);
    retype(box("txtFilmTemp"), QStringLiteral("-5"));
    EXPECT_EQ(box("txtFilmTemp")->text(), QStringLiteral("-5"));
    get<QComboBox>("cboLubricant")->setCurrentIndex(0);
    // Nothing of this ran the engines again.
    const int runs = w->session().calculationCount();
    retype(box("txtFilmRa1"), QStringLiteral("0.4"));
    EXPECT_EQ(w->session().calculationCount(), runs);
    // An empty viscosity: its message and no numbers, never "nan".
    clearBox(box("txtEta0"));
    EXPECT_EQ(shown("lblFilmMin"), QStringLiteral("-"));
    EXPECT_EQ(shown("lblFilmMessage"), w->line(kFilmViscosityProblemLine));
}

// The clipboard report holds what the window shows: with the panel open its film and margins
// follow the designed lines as the printed report has them; closed, the designed report alone.
TEST_F(FilmPanelTest, TheClipboardReportHoldsTheFilmWhileThePanelIsOpen) {
    open();
    retype(box("txtFilmRa1"), QStringLiteral("0.1"));
    const QList<QPair<QString, QString>> rows = w->filmPanel().reportRows();
    ASSERT_FALSE(rows.isEmpty());
    QString film = QStringLiteral("\r\n    ") + w->line(kFilmReportTitleLine) + QStringLiteral(":\r\n");
    for (const auto& row : rows)
        film += (row.first.isEmpty() ? row.second : row.first + QStringLiteral(" =\t") + row.second) +
                QStringLiteral("\r\n");
    const QString designed = MakeTextString(w->session());
    get<QToolButton>("picCopy")->click();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), (designed + film).toStdString());
    EXPECT_TRUE(film.contains(shown("lblFilmMin"))) << film.toStdString();
    EXPECT_TRUE(film.contains(shown("lblSafetyMises1"))) << film.toStdString();

    get<QPushButton>("cmdFilm")->click();
    ASSERT_FALSE(w->filmPanel().isOpen());
    get<QToolButton>("picCopy")->click();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), designed.toStdString());
}

TEST_F(FilmPanelTest, OpenedAgainThePanelShowsWhatWasTypedWhileItWasClosed) {
    open();
    const QString before = shown("lblFilmMin");
    const QString margin = shown("lblSafetyMises1");
    get<QPushButton>("cmdFilm")->click();
    ASSERT_FALSE(w->filmPanel().isOpen());
    retype(box("txtFn"), QStringLiteral("65"));
    retype(box("txtSigmaMax1"), QStringLiteral("250"));
    QApplication::processEvents();
    open();
    const RunResults r = sessionFilmResults(w->session());
    ASSERT_TRUE(r.film.computed);
    EXPECT_EQ(shown("lblFilmMin"), thickness(r.film.minimum));
    EXPECT_NE(shown("lblFilmMin"), before);
    EXPECT_EQ(shown("lblSafetyMises1"), filmNumberText(r.margins.body[0].vonMises.safetyFactor, 3));
    EXPECT_NE(shown("lblSafetyMises1"), margin);
}

TEST_F(FilmPanelTest, BothUnitSystemsShowTheSameFilm) {
    open();
    const RunResults si = expected(w->filmPanel().state().inputs);
    EXPECT_EQ(shown("lblFilmMin"), thickness(si.film.minimum));
    get<QRadioButton>("OptImperial")->setChecked(true);
    // The panel's own inputs keep their values: 1 m/s is 196.85 ft/min, 0.04 Pa s is 40 cP.
    EXPECT_EQ(box("txtSpeed1")->text(), QStringLiteral("196.85"));
    EXPECT_EQ(box("txtEta0")->text(), QStringLiteral("40"));
    EXPECT_EQ(get<QLabel>("lblSpeed1Unit")->text(), QStringLiteral("ft/min"));
    EXPECT_EQ(get<QLabel>("lblEta0Unit")->text(), QStringLiteral("cP"));
    EXPECT_EQ(get<QLabel>("lblFilmTempUnit")->text(), QString::fromUtf8("\u00b0F"));
    EXPECT_EQ(box("txtFilmTemp")->text(), QStringLiteral("104"));
    EXPECT_EQ(get<QLabel>("lblFilmMinUnit")->text(), QString::fromUtf8("\u00b5in"));
    EXPECT_EQ(get<QLabel>("lblForceMises1Unit")->text(), QStringLiteral("lbf"));
    const FilmPanelState s = w->filmPanel().state();
    EXPECT_EQ(s.inputs.speed1, 1.0);
    EXPECT_EQ(s.inputs.eta0, 0.04);
    // The window reads its radii again in inches (as designed): the film of that contact, in
    // microinches.
    RunInputs in = runInputsFromWindow(w->session().inputs(), SessionOptions{}, {}, {});
    in.film = s.inputs;
    const RunResults imperial = runCalculation(in);
    ASSERT_TRUE(imperial.film.computed);
    EXPECT_EQ(shown("lblFilmMin"), thickness(imperial.film.minimum, false));
    EXPECT_EQ(shown("lblFilmCentral"), thickness(imperial.film.central, false));
    // Back in SI the texts are the ones typed.
    get<QRadioButton>("OptSI")->setChecked(true);
    EXPECT_EQ(box("txtSpeed1")->text(), QStringLiteral("1"));
    EXPECT_EQ(box("txtFilmTemp")->text(), QStringLiteral("40"));
    EXPECT_EQ(shown("lblFilmMin"), thickness(si.film.minimum));

    // A speed typed in ft/min.
    get<QRadioButton>("OptImperial")->setChecked(true);
    retype(box("txtSpeed2"), QStringLiteral("393.7"));
    EXPECT_NEAR(w->filmPanel().state().inputs.speed2, 393.7 * 0.00508, 1e-12);
}

TEST_F(FilmPanelTest, DutchCaptionsAndMessages) {
    open();
    get<QComboBox>("cboTaal")->setCurrentIndex(LanguageNederlands);
    const QStringList dutch = LoadLanguageText(LanguageNederlands);
    // Both speeds on one row: "Oppervlaktesnelheid 1, 2".
    EXPECT_TRUE(get<QLabel>("lblSpeed1")->text().startsWith(dutch.at(kFilmSpeed1Line)));
    EXPECT_EQ(get<QLabel>("lblPic_15")->text().trimmed(), dutch.at(kFilmFilmLine));
    EXPECT_EQ(get<QLabel>("lblSafetyMisesCaption")->text(), dutch.at(kFilmSafetyMisesLine));
    EXPECT_TRUE(get<QPushButton>("cmdFilm")->text().startsWith(dutch.at(kFilmTitleLine)));
    EXPECT_EQ(get<QComboBox>("cboLubricant")->itemText(0), dutch.at(kFilmTypedValuesLine));
    EXPECT_TRUE(shown("lblRegimeSuggested").startsWith(dutch.at(kFilmSuggestedLine)));
    clearBox(box("txtAlpha"));
    EXPECT_EQ(shown("lblFilmMessage"), dutch.at(kFilmPressureViscosityProblemLine));
}

// The open panel widens the window when its rows grow (a line contact, Dutch captions): the
// window stays on the screen as it does when the panel opens.
TEST_F(FilmPanelTest, TheWindowStaysOnTheScreenWhenThePanelGrows) {
    const struct {
        const char* name;
        std::function<void()> grow;
    } cases[] = {
        {"line contact", [this] { get<QRadioButton>("optLine")->click(); }},
        // As wider captions of another language do, where the fonts make them wider.
        {"wider", [this] { w->resize(w->width() + 120, w->height()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w = std::make_unique<MainCalvoro>(services);
        w->show();
        open();
        QApplication::processEvents();
        const QRect area = w->screen()->availableGeometry();
        // Placed by the user so that the open window just fits.
        w->move(area.right() - w->frameGeometry().width() + 1, area.top());
        QApplication::processEvents();
        const int before = w->frameGeometry().width();
        c.grow();
        QApplication::processEvents();
        const QRect frame = w->frameGeometry();
        ASSERT_GT(frame.width(), before) << "the window did not grow";
        EXPECT_TRUE(frame.right() <= area.right() || frame.left() == area.left())
            << frame.left() << ".." << frame.right() << " on " << area.left() << ".." << area.right();
    }
}

TEST_F(FilmPanelTest, ALubricantFromTheListAtItsTemperature) {
    // A list of the user's: one grade, one line that is not a lubricant.
    QFile f(lubricantListPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(lubricantListHeader().toLatin1() + "\r\nGear oil 220,220,19.4,895,21\r\nnot a lubricant\r\n");
    f.close();
    open();
    auto* list = get<QComboBox>("cboLubricant");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(1), QStringLiteral("Gear oil 220"));
    EXPECT_EQ(shown("lblFilmMessage"), w->line(kFilmListLineProblemLine).arg(3));
    list->setCurrentIndex(1);
    EXPECT_TRUE(box("txtEta0")->isReadOnly());
    retype(box("txtFilmTemp"), QStringLiteral("70"));
    const LubricantGrade grade{"Gear oil 220", 220, 19.4, 895, 21e-9};
    const LubricantState at70 = lubricantAt(grade, 70);
    ASSERT_TRUE(at70.ok());
    const FilmResults& film = w->filmPanel().results().film;
    ASSERT_TRUE(film.computed);
    EXPECT_TRUE(film.fromGrade);
    EXPECT_DOUBLE_EQ(film.lubricant.eta0, at70.eta0);
    EXPECT_DOUBLE_EQ(film.lubricant.alpha, 21e-9);
    EXPECT_EQ(box("txtEta0")->text(), filmNumberText(at70.eta0, 4));
    // Out of the Walther line's range: the message, no film.
    retype(box("txtFilmTemp"), QStringLiteral("300"));
    EXPECT_EQ(shown("lblFilmMin"), QStringLiteral("-"));
    EXPECT_EQ(shown("lblFilmMessage").section(QLatin1Char('\n'), 0, 0), w->line(kFilmTemperatureProblemLine));
    // Back to typed values: the grade's values to start from.
    retype(box("txtFilmTemp"), QStringLiteral("70"));
    list->setCurrentIndex(0);
    EXPECT_FALSE(box("txtEta0")->isReadOnly());
    EXPECT_NEAR(w->filmPanel().state().inputs.eta0, at70.eta0, at70.eta0 * 1e-4);
}

// The boxes of eta0 and alpha show the chosen grade at the temperature typed, whether the contact
// has results or not; back to typed values, the film is that of the numbers the boxes show.
TEST_F(FilmPanelTest, AGradesBoxesShowItAtTheTemperatureTypedAndTypedValuesAreWhatTheBoxesShow) {
    open();
    // Typed values need no temperature, from the first start on.
    EXPECT_FALSE(box("txtFilmTemp")->isEnabled());
    auto* list = get<QComboBox>("cboLubricant");
    const LubricantGrade vg68{"Mineral oil ISO VG 68", 68, 8.6, 886, 20e-9, OilClass::Mineral, 0.14};
    // Chosen while the contact has no results.
    retype(box("txtE1"), QStringLiteral("0"));
    list->setCurrentIndex(list->findText(QString::fromStdString(vg68.name)));
    EXPECT_TRUE(box("txtFilmTemp")->isEnabled());
    EXPECT_EQ(box("txtEta0")->text(), filmNumberText(lubricantAt(vg68, 40).eta0, 4));
    // alpha at the temperature, from the oil class.
    EXPECT_EQ(box("txtAlpha")->text(), QLocale().toString(lubricantAt(vg68, 40).alpha, 'g', 4));
    retype(box("txtE1"), QStringLiteral("210"));
    ASSERT_TRUE(w->filmPanel().results().film.computed);
    // Typed key by key through 3 and 30 degrees, 300 is beyond the Walther line: no viscosity
    // rather than the one of 30 degrees.
    retype(box("txtFilmTemp"), QStringLiteral("300"));
    EXPECT_EQ(box("txtEta0")->text(), QString());
    const QList<QPair<QString, QString>> rows = w->filmPanel().reportRows();
    for (const auto& r : rows) {
        if (r.first == w->line(kFilmEta0Line)) {
            EXPECT_EQ(r.second.section(QLatin1Char(' '), 0, 0), QStringLiteral("-"));
        }
    }
    // Back to typed values: the film of the numbers in the boxes.
    list->setCurrentIndex(0);
    const FilmInputs typed = w->filmPanel().state().inputs;
    EXPECT_EQ(parseLocaleNumber(box("txtEta0")->text()), typed.eta0);
    EXPECT_EQ(parseLocaleNumber(box("txtAlpha")->text()), typed.alpha);
    const RunResults r = expected(typed);
    ASSERT_TRUE(r.film.computed);
    EXPECT_EQ(shown("lblFilmMin"), thickness(r.film.minimum));
}

// A number typed far beyond any bearing gives results to read, not hundreds of digits that widen
// the panel off the screen for the rest of the session.
TEST_F(FilmPanelTest, AHugeInputGivesReadableNumbers) {
    open();
    const struct {
        const char* box;
        const char* label;
        std::function<double(const FilmResults&)> value; // SI
        FilmQuantity quantity;
    } cases[] = {
        {"txtSpeed1", "lblMeanSpeed", [](const FilmResults& f) { return f.speed; }, FilmQuantity::Speed},
        {"txtEta0", "lblFilmCentral", [](const FilmResults& f) { return f.central; }, FilmQuantity::Thickness},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        const QString before = box(c.box)->text();
        retype(box(c.box), QStringLiteral("1e300"));
        const FilmResults& f = w->filmPanel().results().film;
        ASSERT_TRUE(f.computed);
        const double v = filmValueFromSI(c.quantity, c.value(f), true);
        const QString text = shown(c.label);
        EXPECT_LE(text.size(), 12) << text.left(40).toStdString();
        EXPECT_NEAR(parseLocaleNumber(text), v, v * 5e-3) << text.left(40).toStdString();
        retype(box(c.box), before);
    }
    // An alpha whose film no double holds: dashes and the reason, not dashes alone.
    retype(box("txtAlpha"), QStringLiteral("1e300"));
    EXPECT_EQ(shown("lblFilmMin"), QStringLiteral("-"));
    EXPECT_EQ(shown("lblFilmMessage"), w->line(kFilmOutOfRangeProblemLine));
    retype(box("txtAlpha"), QStringLiteral("2e-8"));
    EXPECT_TRUE(w->filmPanel().results().film.computed);
    EXPECT_TRUE(get<QLabel>("lblFilmMessage")->isHidden());
}

TEST_F(FilmPanelTest, AFailedCalculationShowsNoFilmUntilTheInputsAreGoodAgain) {
    open();
    const QString before = shown("lblFilmMin");
    retype(box("txtE1"), QStringLiteral("0"));
    EXPECT_FALSE(w->session().resultsCurrent());
    for (const char* l : {"lblFilmMin", "lblFilmCentral", "lblLambda", "lblSafetyMises1", "lblForceMises1"})
        EXPECT_EQ(shown(l), QStringLiteral("-")) << l;
    retype(box("txtE1"), QStringLiteral("210"));
    EXPECT_EQ(shown("lblFilmMin"), before);
}

TEST_F(FilmPanelTest, MarginsFollowTheMaximumStressWithoutACalculation) {
    open();
    const int runs = w->session().calculationCount();
    retype(box("txtSigmaMax1"), QStringLiteral("250"));
    QApplication::processEvents();
    EXPECT_EQ(w->session().calculationCount(), runs);
    const RunResults r = expected(w->filmPanel().state().inputs, 250e6);
    const Margin& m = r.margins.body[0].vonMises;
    ASSERT_TRUE(m.defined);
    EXPECT_LT(m.safetyFactor, 1);
    EXPECT_EQ(shown("lblSafetyMises1"), filmNumberText(m.safetyFactor, 3));
    EXPECT_EQ(shownColour("lblSafetyMises1"), invalidColour());
    const ShownValue force = formatResult(true, m.forceAtAllowed, DisplayQuantity::Force);
    EXPECT_EQ(shown("lblForceMises1"), force.number);
    // No maximum stress: no margin.
    clearBox(box("txtSigmaMax2"));
    QApplication::processEvents();
    EXPECT_EQ(shown("lblSafetyMises2"), QStringLiteral("-"));
}

// A rough contact without slip, typed in as an engineer would: its field changes its shape with
// the force, and the panel shows the force at which the recalculated maximum is the allowed stress,
// the run's own, not a scaling of the field (some 13 % higher here).
TEST_F(FilmPanelTest, MarginsOfARoughContactWithoutSlipAreThoseOfTheRun) {
    retype(box("txtRa1"), QStringLiteral("0.1"));
    retype(box("txtRa2"), QStringLiteral("0.2"));
    get<QCheckBox>("chkTraction")->click();
    get<QRadioButton>("optSlip_2")->click();
    retype(box("txtFtan"), QStringLiteral("1.5"));
    retype(box("txtSigmaMax1"), QStringLiteral("900"));
    QApplication::processEvents();
    open();
    RunInputs in = w->session().runInputs();
    ASSERT_EQ(in.slip, SlipOption::NoSlip);
    ASSERT_GT(in.Ra1, 0);
    const RunResults r = runCalculation(in);
    ASSERT_TRUE(r.succeeded()) << r.message;
    for (bool tresca : {false, true}) {
        const Margin& m = tresca ? r.margins.body[0].tresca : r.margins.body[0].vonMises;
        ASSERT_TRUE(m.forceDefined);
        EXPECT_EQ(shown(tresca ? "lblForceTresca1" : "lblForceMises1"),
                  formatResult(true, m.forceAtAllowed, DisplayQuantity::Force).number);
        // At that force the maximum is the allowed stress.
        RunInputs at = in;
        at.tangentialForce *= m.forceAtAllowed / in.Fn;
        at.Fn = m.forceAtAllowed;
        const RunResults again = runCalculation(at);
        ASSERT_TRUE(again.succeeded()) << again.message;
        const double maximum = tresca ? again.maxima[0].tresca() : again.maxima[0].mises.stress;
        EXPECT_NEAR(maximum / 900e6, 1, 1e-9);
    }
}

TEST_F(FilmPanelTest, TheSuggestedRegimeIsTakenOverOnlyOnRequest) {
    open();
    auto* regime = get<QComboBox>("cboLubrication");
    EXPECT_EQ(regime->currentIndex(), 0);
    const int suggested = int(w->filmPanel().results().film.suggested);
    ASSERT_GT(suggested, 0);
    // Typing changes the suggestion, never the regime.
    retype(box("txtFilmRa1"), QStringLiteral("0.01"));
    retype(box("txtFilmRa2"), QStringLiteral("0.01"));
    EXPECT_EQ(int(w->filmPanel().results().film.suggested), int(LubricationRegime::FullFilm));
    EXPECT_EQ(regime->currentIndex(), 0);
    auto* use = get<QPushButton>("cmdUseRegime");
    ASSERT_TRUE(use->isEnabled());
    use->click();
    EXPECT_EQ(regime->currentIndex(), int(LubricationRegime::FullFilm));
    EXPECT_FALSE(use->isEnabled());
}

TEST_F(FilmPanelTest, ALineContactHasItsOwnFormulas) {
    open();
    get<QRadioButton>("optLine")->setChecked(true);
    ASSERT_TRUE(w->session().resultsCurrent());
    EXPECT_TRUE(get<QLabel>("lblFilmMinDH")->isVisibleTo(w.get()));
    EXPECT_FALSE(get<QRadioButton>("optEntrain_0")->isVisibleTo(w.get()));
    const FilmResults& f = w->filmPanel().results().film;
    ASSERT_TRUE(f.computed);
    EXPECT_TRUE(f.lineContact);
    EXPECT_GT(f.minimumDowsonHigginson, 0);
    EXPECT_EQ(shown("lblFilmMinDH"), thickness(f.minimumDowsonHigginson));
    // Back to the point contact: entrainment along a gives k below 1, where Chittenden et al.'s
    // film holds; without a message.
    get<QRadioButton>("optSpherical")->setChecked(true);
    get<QRadioButton>("optEntrain_1")->setChecked(true);
    EXPECT_TRUE(w->filmPanel().results().film.ellipticityInRange);
    EXPECT_EQ(shown("lblFilmFormula"), QStringLiteral("Chittenden"));
    EXPECT_EQ(shownColour("lblFilmMin"), validResultColour());
    EXPECT_TRUE(shown("lblFilmMessage").isEmpty());
    // A groove closer than any bearing's (Rs/Re about 120): outside that range, marked.
    retype(box("txtR22"), QStringLiteral("-10.1"));
    get<QRadioButton>("optEntrain_0")->setChecked(true);
    ASSERT_TRUE(w->filmPanel().results().film.computed);
    EXPECT_FALSE(w->filmPanel().results().film.ellipticityInRange);
    EXPECT_EQ(shownColour("lblFilmMin"), invalidColour());
    EXPECT_EQ(shown("lblFilmMessage"), w->line(kFilmEllipticityLine));
}

TEST_F(FilmPanelTest, SettingsKeepThePanelAndItsLubricantByName) {
    open();
    retype(box("txtSpeed1"), QStringLiteral("2.5"));
    get<QRadioButton>("optEntrain_1")->setChecked(true);
    auto* list = get<QComboBox>("cboLubricant");
    list->setCurrentIndex(list->findText(QStringLiteral("Mineral oil ISO VG 68")));
    const QString text = w->SettingsText();
    EXPECT_TRUE(text.contains(QStringLiteral("FilmOpen=True")));
    EXPECT_TRUE(text.contains(QStringLiteral("FilmLubricant=Mineral%20oil%20ISO%20VG%2068")));

    MainCalvoro again(services);
    again.applyCalculationSettings(text.split(QStringLiteral("\r\n")));
    FilmPanel& p = again.filmPanel();
    EXPECT_TRUE(p.isOpen());
    EXPECT_EQ(p.state().inputs.speed1, 2.5);
    EXPECT_EQ(p.state().inputs.entrainment, Entrainment::AlongA);
    EXPECT_EQ(p.state().grade, QStringLiteral("Mineral oil ISO VG 68"));
}

// Left in imperial units, the settings give back the values the boxes showed in SI, to the
// digits shown: a converted value is kept to all its digits, not as the box rounds it.
TEST_F(FilmPanelTest, SettingsLeftInImperialGiveBackTheSIValues) {
    open();
    const char* const boxes[] = {"txtSpeed1",   "txtSpeed2",  "txtEta0",   "txtAlpha",
                                 "txtFilmTemp", "txtFilmRa1", "txtFilmRa2"};
    QStringList si;
    for (const char* b : boxes)
        si << QStringLiteral("%1=%2").arg(QLatin1String(b), box(b)->text());
    const FilmInputs before = w->filmPanel().state().inputs;
    get<QRadioButton>("OptImperial")->setChecked(true);
    const QStringList settings = w->SettingsText().split(QStringLiteral("\r\n"));
    MainCalvoro again(services);
    again.applyCalculationSettings(settings);
    again.findChild<QRadioButton*>(QStringLiteral("OptSI"))->setChecked(true);
    QStringList back;
    for (const char* b : boxes)
        back << QStringLiteral("%1=%2").arg(QLatin1String(b), again.findChild<QLineEdit*>(QLatin1String(b))->text());
    EXPECT_EQ(back.join(QLatin1Char(' ')).toStdString(), si.join(QLatin1Char(' ')).toStdString());
    const FilmInputs after = again.filmPanel().state().inputs;
    EXPECT_NEAR(after.speed1, before.speed1, before.speed1 * 1e-12);
    EXPECT_NEAR(after.alpha, before.alpha, before.alpha * 1e-12);
}

// A grade beyond its temperature range shows no eta0; the settings still keep the one typed
// before, which the panel takes again when the grade has left the list by the next start.
TEST_F(FilmPanelTest, SettingsKeepTheTypedViscosityBehindAGradeWithoutOne) {
    open();
    retype(box("txtEta0"), QStringLiteral("0.055"));
    auto* list = get<QComboBox>("cboLubricant");
    list->setCurrentIndex(list->findText(QStringLiteral("Mineral oil ISO VG 68")));
    retype(box("txtFilmTemp"), QStringLiteral("300"));
    ASSERT_TRUE(box("txtEta0")->text().isEmpty());
    const QStringList settings = w->SettingsText().split(QStringLiteral("\r\n"));
    QFile file(lubricantListPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lubricantListHeader().toLatin1() + "\r\nGear oil 220,220,19.4,895,21\r\n");
    file.close();
    MainCalvoro again(services);
    again.applyCalculationSettings(settings);
    EXPECT_EQ(again.filmPanel().state().inputs.eta0, 0.055);
    EXPECT_EQ(again.findChild<QLineEdit*>(QStringLiteral("txtEta0"))->text(), QStringLiteral("0.055"));
}

// Opened at the start by the settings, the panel reads the lubricant list again as soon as it is
// saved, as it does once opened by hand.
TEST_F(FilmPanelTest, ThePanelOpenedByTheSettingsFollowsTheListFile) {
    open();
    const QStringList settings = w->SettingsText().split(QStringLiteral("\r\n"));
    MainCalvoro again(services);
    again.applyCalculationSettings(settings);
    ASSERT_TRUE(again.filmPanel().isOpen());
    auto* list = again.findChild<QComboBox*>(QStringLiteral("cboLubricant"));
    ASSERT_NE(list, nullptr);
    QFile file(lubricantListPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lubricantListHeader().toLatin1() + "\r\nGear oil 220,220,19.4,895,21\r\n");
    file.close();
    QElapsedTimer waited;
    waited.start();
    while (list->findText(QStringLiteral("Gear oil 220")) < 0 && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(1), QStringLiteral("Gear oil 220"));
}

} // namespace

namespace {

TEST_F(FilmPanelTest, ACaseKeepsTheFilmAndAnOlderCaseOpensWithoutIt) {
    open();
    retype(box("txtSpeed2"), QStringLiteral("4"));
    auto* list = get<QComboBox>("cboLubricant");
    list->setCurrentIndex(list->findText(QStringLiteral("Mineral oil ISO VG 32")));
    retype(box("txtFilmTemp"), QStringLiteral("60"));
    const QString folder = QFileInfo(w->materialListPath()).absolutePath();
    const QString path = folder + QStringLiteral("/film.calvoro");
    QString error;
    CaseData d = w->cases().currentCase();
    ASSERT_TRUE(d.film.has_value());
    ASSERT_TRUE(writeCaseFile(path, d, error)) << error.toStdString();
    const double film = w->filmPanel().results().film.minimum;
    ASSERT_GT(film, 0);

    // The case on a computer whose list lacks the grade: the case's own data.
    QFile list2(lubricantListPath());
    ASSERT_TRUE(list2.open(QIODevice::WriteOnly));
    list2.write(lubricantListHeader().toLatin1() + "\r\n");
    list2.close();
    MainCalvoro again(services);
    ASSERT_TRUE(again.openCaseFile(path));
    const FilmPanelState s = again.filmPanel().state();
    EXPECT_TRUE(s.open);
    EXPECT_EQ(s.inputs.speed2, 4.0);
    EXPECT_EQ(s.grade, QStringLiteral("Mineral oil ISO VG 32"));
    EXPECT_EQ(s.inputs.temperature, 60.0);
    EXPECT_EQ(again.filmPanel().results().film.minimum, film);

    // Opened before the window is shown (a case given at start), the panel widens a window that
    // is not on the screen yet: shown, the window is moved left into the screen.
    {
        MainCalvoro atStart(services);
        const QRect area = atStart.screen()->availableGeometry();
        atStart.move(area.left() + area.width() / 2, area.top());
        ASSERT_TRUE(atStart.openCaseFile(path));
        atStart.show();
        QApplication::processEvents();
        const QRect frame = atStart.frameGeometry();
        EXPECT_TRUE(frame.right() <= area.right() || frame.left() == area.left())
            << frame.left() << ".." << frame.right() << " on " << area.left() << ".." << area.right();
    }

    // A case written before the film existed: no film member, the panel closed, the results
    // those of the case.
    d.film.reset();
    const QString older = folder + QStringLiteral("/older.calvoro");
    ASSERT_TRUE(writeCaseFile(older, d, error));
    ASSERT_FALSE(QString::fromUtf8(caseBytes(d)).contains(QStringLiteral("\"film\"")));
    ASSERT_TRUE(again.openCaseFile(older));
    EXPECT_FALSE(again.filmPanel().isOpen());
    EXPECT_TRUE(again.session().resultsCurrent());
    // A film member of the wrong kind is refused with its name.
    QByteArray bad = caseBytes(d);
    bad.replace("\"notes\"", "\"film\": {\"speed1\": \"fast\"}, \"notes\"");
    CaseData none;
    const CaseReadResult r = readCase(bad, none);
    EXPECT_EQ(r.problem, CaseProblem::BadValue);
    EXPECT_EQ(r.detail, QStringLiteral("film.speed1"));
}

} // namespace

namespace {

// A case calculates with the grade it was saved with, as calvoro --report does, also where the
// list holds other data under its name (a list since edited, another computer's list).
TEST_F(FilmPanelTest, ACaseOpensWithItsOwnGradeWhateverTheListHoldsUnderItsName) {
    open();
    auto* list = get<QComboBox>("cboLubricant");
    list->setCurrentIndex(list->findText(QStringLiteral("Mineral oil ISO VG 68")));
    retype(box("txtFilmTemp"), QStringLiteral("60"));
    const CaseData d = w->cases().currentCase();
    const double film = w->filmPanel().results().film.minimum;
    ASSERT_GT(film, 0);
    const QString path = QFileInfo(w->materialListPath()).absolutePath() + QStringLiteral("/grade.calvoro");
    QString error;
    ASSERT_TRUE(writeCaseFile(path, d, error)) << error.toStdString();

    // The user's list: the grades in another order, VG 68 with other data.
    QFile userList(lubricantListPath());
    ASSERT_TRUE(userList.open(QIODevice::WriteOnly));
    userList.write(lubricantListHeader().toLatin1() +
                   "\r\nGear oil 220,220,19.4,895,21\r\nMineral oil ISO VG 68,100,11.1,891,20\r\n");
    userList.close();
    MainCalvoro again(services);
    ASSERT_TRUE(again.openCaseFile(path));
    const FilmPanelState s = again.filmPanel().state();
    EXPECT_EQ(s.grade, QStringLiteral("Mineral oil ISO VG 68"));
    ASSERT_TRUE(s.inputs.grade.has_value());
    EXPECT_EQ(s.inputs.grade->nu40, 68.0);
    EXPECT_EQ(again.filmPanel().results().film.minimum, film);
    // Saved again unchanged, the case keeps its grade.
    const CaseData saved = again.cases().currentCase();
    ASSERT_TRUE(saved.film && saved.film->inputs.grade);
    EXPECT_EQ(saved.film->inputs.grade->nu40, 68.0);
}

TEST_F(FilmPanelTest, TheReportPrintsThePanelAsItShowsIt) {
    EXPECT_TRUE(w->filmPanel().reportRows().isEmpty());
    open();
    get<QComboBox>("cboTaal")->setCurrentIndex(LanguageNederlands);
    const auto rows = w->filmPanel().reportRows();
    ASSERT_FALSE(rows.isEmpty());
    const QStringList dutch = LoadLanguageText(LanguageNederlands);
    bool film = false, margin = false;
    for (const auto& r : rows) {
        film = film || (r.first == dutch.at(kFilmMinimumLine) && r.second.startsWith(shown("lblFilmMin")));
        margin = margin || (r.first == dutch.at(kFilmSafetyMisesLine) && r.second.contains(shown("lblSafetyMises2")));
    }
    EXPECT_TRUE(film);
    EXPECT_TRUE(margin);
    // The section on a page of the report: one page more or the same, never fewer.
    const QString path = QFileInfo(w->materialListPath()).absolutePath() + QStringLiteral("/report.pdf");
    ReportHeader header;
    header.film = rows;
    QString error;
    ASSERT_TRUE(writeCaseReportPdf(path, w->session(), header, error)) << error.toStdString();
    EXPECT_GT(QFileInfo(path).size(), 0);
    // CALVORO_FILM_REPORT=file.pdf keeps a copy to look at.
    if (const QByteArray keep = qgetenv("CALVORO_FILM_REPORT"); !keep.isEmpty()) {
        QFile::remove(QString::fromLocal8Bit(keep));
        QFile::copy(path, QString::fromLocal8Bit(keep));
    }
}

// calvoro --report prints the film of a case from its values alone: the rows the window prints for
// the same inputs, a grade's among them.
TEST_F(FilmPanelTest, AReportWithoutTheWindowPrintsTheRowsTheWindowPrints) {
    open();
    auto* list = get<QComboBox>("cboLubricant");
    const struct {
        const char* step;
        std::function<void()> act;
    } steps[] = {
        {"typed values", [] {}},
        {"a grade", [list] { list->setCurrentIndex(list->findText(QStringLiteral("Mineral oil ISO VG 46"))); }},
        {"a grade beyond its temperature range", [this] { retype(box("txtFilmTemp"), QStringLiteral("300")); }},
        {"a grade in a contact without results",
         [this] {
             retype(box("txtFilmTemp"), QStringLiteral("60"));
             retype(box("txtE1"), QStringLiteral("0"));
         }},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.act();
        FilmReportInput in;
        const FilmPanelState state = w->filmPanel().state();
        in.inputs = state.inputs;
        in.gradeName = state.grade;
        in.si = true;
        in.lines = LoadLanguageText(LanguageEnglish);
        auto text = [](const QList<QPair<QString, QString>>& rows) {
            QStringList t;
            for (const auto& r : rows)
                t << r.first + QStringLiteral(" = ") + r.second;
            return t.join(QLatin1Char('\n')).toStdString();
        };
        EXPECT_EQ(text(filmReportRows(in, sessionFilmResults(w->session()))), text(w->filmPanel().reportRows()));
    }
}

// What the screen shows where each value stands: a label's pixels with the value's text on its
// background, after every change as it is painted then (only what changed is repainted); and the
// label is what the mouse finds there.
TEST_F(FilmPanelTest, ValuesAreShownWhereTheyStandAsLabelsWouldShowThem) {
    w->show();
    open();
    const char* const values[] = {"lblMeanSpeed",     "lblFilmK",         "lblFilmCentral",  "lblFilmMin",
                                  "lblFilmMinDH",     "lblLambda",        "lblSafetyMises1", "lblSafetyMises2",
                                  "lblSafetyTresca1", "lblSafetyTresca2", "lblForceMises1",  "lblForceMises2",
                                  "lblForceTresca1",  "lblForceTresca2"};
    auto asLabel = [](const QLabel* shown, const QColor& colour) {
        QLabel l;
        l.setFont(shown->font());
        l.setAlignment(shown->alignment());
        l.setText(shown->text());
        setBackground(&l, colour);
        l.setFixedSize(shown->size());
        return l.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    };
    auto check = [&] {
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
        // The window's pixels as last painted, not drawn anew.
        const QImage screen =
            w->screen()->grabWindow(w->windowHandle()->winId()).toImage().convertToFormat(QImage::Format_ARGB32);
        for (const char* name : values) {
            const QLabel* l = get<QLabel>(name);
            if (!l->isVisibleTo(w.get()))
                continue;
            SCOPED_TRACE(name);
            const QRect at(l->mapTo(w.get(), QPoint(0, 0)), l->size());
            EXPECT_TRUE(screen.copy(at) == asLabel(l, shownColour(name))) << l->text().toStdString();
            // The mouse reaches the label there: its tooltip, its help topic.
            EXPECT_EQ(w->childAt(at.center()), l);
        }
        const QLabel* regime = get<QLabel>("lblRegimeSuggested");
        const QRect at(regime->mapTo(w.get(), QPoint(0, 0)), regime->size());
        EXPECT_TRUE(screen.copy(at) == asLabel(regime, panelBackground())) << regime->text().toStdString();
    };
    const struct {
        const char* step;
        std::function<void()> act;
    } steps[] = {
        {"first start", [] {}},
        {"a force typed key by key", [this] { typeText(box("txtFn"), QStringLiteral("5")); }},
        {"a large force: the margins below 1", [this] { retype(box("txtFn"), QStringLiteral("1e7")); }},
        {"back to a small force", [this] { retype(box("txtFn"), QStringLiteral("6")); }},
        {"Dutch and imperial",
         [this] {
             get<QComboBox>("cboTaal")->setCurrentIndex(LanguageNederlands);
             get<QRadioButton>("OptImperial")->click();
         }},
        {"a failed calculation", [this] { retype(box("txtE1"), QStringLiteral("0")); }},
        {"good again", [this] { retype(box("txtE1"), QStringLiteral("30000")); }},
        {"line contact", [this] { get<QRadioButton>("optLine")->click(); }},
        {"point contact entrained along a",
         [this] {
             get<QRadioButton>("optSpherical")->click();
             get<QRadioButton>("optEntrain_1")->click();
         }},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.act();
        check();
    }
}

// The panel's values keep their size between keystrokes; a number wider than the first one
// (a thin film in imperial units, a large force, a large margin) is still shown whole.
TEST_F(FilmPanelTest, ValuesShowTheirWholeTextAfterEveryChange) {
    w->show();
    open();
    auto cut = [this] {
        // A longer caption widens its frame, the panel and the window, each in a later pass of
        // the loop: settled as the idle loop settles them.
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
        return labelsNarrowerThanTheirText(get<QWidget>("filmPanel"));
    };
    const struct {
        const char* step;
        std::function<void()> act;
    } steps[] = {
        {"first start", [] {}},
        {"a slow speed", [this] { retype(box("txtSpeed1"), QStringLiteral("0.00001")); }},
        {"imperial", [this] { get<QRadioButton>("OptImperial")->click(); }},
        {"a large force", [this] { retype(box("txtFn"), QStringLiteral("1e7")); }},
        {"Dutch", [this] { get<QComboBox>("cboTaal")->setCurrentIndex(LanguageNederlands); }},
        {"a large allowed stress", [this] { retype(box("txtSigmaMax1"), QStringLiteral("9e9")); }},
        {"line contact", [this] { get<QRadioButton>("optLine")->click(); }},
        {"a fast speed", [this] { retype(box("txtSpeed1"), QStringLiteral("1e5")); }},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.act();
        EXPECT_EQ(cut(), "");
    }
}

} // namespace

TEST_F(FilmPanelTest, OperatingConditionsOpposedSpeedsAnAngleHeatAndTheContactTemperature) {
    open();
    FilmPanelState s = w->filmPanel().state();
    // Opposed surfaces: the mean entrains, the difference slides.
    retype(box("txtSpeed1"), QStringLiteral("3"));
    retype(box("txtSpeed2"), QStringLiteral("-1"));
    EXPECT_EQ(shown("lblMeanSpeed"), filmNumberText(1.0, 4));
    EXPECT_EQ(shown("lblSliding"), filmNumberText(4.0, 4));
    EXPECT_EQ(shown("lblSlideToRoll"), filmNumberText(4.0, 3));
    s = w->filmPanel().state();
    RunResults r = expected(s.inputs);
    ASSERT_TRUE(r.film.computed);
    EXPECT_EQ(shown("lblFilmMin"), thickness(r.film.minimum));
    // No entrainment: the message, and no film.
    retype(box("txtSpeed2"), QStringLiteral("-3"));
    EXPECT_EQ(shown("lblFilmMin"), QStringLiteral("-"));
    EXPECT_EQ(shown("lblFilmMessage"), w->line(kFilmSpeedProblemLine));
    EXPECT_EQ(shownColour("lblMeanSpeed"), invalidColour());

    // At 40 degrees from b: Chittenden et al.'s film.
    retype(box("txtSpeed2"), QStringLiteral("1"));
    get<QRadioButton>("optEntrain_2")->click();
    EXPECT_TRUE(box("txtEntrainAngle")->isEnabled());
    retype(box("txtEntrainAngle"), QStringLiteral("40"));
    s = w->filmPanel().state();
    EXPECT_EQ(s.inputs.entrainment, Entrainment::AtAngle);
    EXPECT_EQ(s.inputs.entrainmentAngle, 40);
    r = expected(s.inputs);
    ASSERT_TRUE(r.film.computed);
    EXPECT_EQ(r.film.formula, FilmFormula::Chittenden);
    EXPECT_EQ(shown("lblFilmFormula"), QStringLiteral("Chittenden"));
    EXPECT_EQ(shown("lblFilmMin"), thickness(r.film.minimum));

    // A typed temperature-viscosity coefficient: the thermal film beside the isothermal one, and
    // lambda from it.
    EXPECT_EQ(shown("lblThermalFactor"), QStringLiteral("-"));
    retype(box("txtBeta"), QStringLiteral("0.03"));
    s = w->filmPanel().state();
    r = expected(s.inputs);
    ASSERT_TRUE(r.film.thermalComputed);
    EXPECT_EQ(shown("lblThermalFactor"), filmNumberText(r.film.thermalFactor, 3));
    EXPECT_EQ(shown("lblFilmMinThermal"), thickness(r.film.minimumThermal));
    EXPECT_EQ(shown("lblLambda"), filmNumberText(r.film.minimumThermal / r.film.combinedRoughness, 3));

    // The flash and contact temperature of the run; a limit below it marks it.
    retype(box("txtFlashFriction"), QStringLiteral("0.1"));
    s = w->filmPanel().state();
    r = expected(s.inputs);
    ASSERT_TRUE(r.film.flashComputed);
    EXPECT_GT(r.film.flashTemperature, 0);
    EXPECT_EQ(shown("lblFlash"), filmNumberText(r.film.flashTemperature, 4));
    EXPECT_EQ(shown("lblContactTemp"), filmNumberText(40 + r.film.flashTemperature, 4));
    EXPECT_FALSE(get<QLabel>("lblContactTempMessage")->isVisibleTo(&w->filmPanel()));
    retype(box("txtTempLimit"), QStringLiteral("40"));
    EXPECT_EQ(shownColour("lblContactTemp"), invalidColour());
    EXPECT_EQ(shown("lblContactTempMessage"), w->line(kFilmAboveLimitLine));
    clearBox(box("txtTempLimit"));
    EXPECT_FALSE(w->filmPanel().state().inputs.flash->limit.has_value());
    EXPECT_EQ(shownColour("lblContactTemp"), validResultColour());

    // Imperial: conductivity, specific heat and the temperature rise in their units, the same
    // values.
    get<QRadioButton>("OptImperial")->setChecked(true);
    EXPECT_EQ(get<QLabel>("lblBodyConductivity1Unit")->text(), QString::fromUtf8("BTU/(h\u00b7ft\u00b7\u00b0F)"));
    EXPECT_EQ(get<QLabel>("lblSpecificHeat1Unit")->text(), QString::fromUtf8("BTU/(lb\u00b7\u00b0F)"));
    EXPECT_EQ(get<QLabel>("lblFlashUnit")->text(), QString::fromUtf8("\u00b0F"));
    // (The window reads its radii again in inches, as designed: the contact of those.)
    const FilmResults& imperial = w->filmPanel().results().film;
    ASSERT_TRUE(imperial.flashComputed);
    EXPECT_EQ(shown("lblFlash"), filmNumberText(imperial.flashTemperature * 9 / 5, 4));
    EXPECT_EQ(shown("lblContactTemp"), filmNumberText((40 + imperial.flashTemperature) * 9 / 5 + 32, 4));
    EXPECT_TRUE(box("txtTempLimit")->text().isEmpty());
    EXPECT_NEAR(leadingNumber(box("txtBodyConductivity1")->text()), 46 / 1.7307346663713912, 0.01);
    EXPECT_NEAR(leadingNumber(box("txtSpecificHeat2")->text()), 475 / 4186.8, 1e-4);
    EXPECT_EQ(w->filmPanel().state().inputs.flash->body1.conductivity, 46);
    get<QRadioButton>("OptSI")->setChecked(true);

    // Dutch captions.
    get<QComboBox>("cboTaal")->setCurrentIndex(LanguageNederlands);
    const QStringList dutch = LoadLanguageText(LanguageNederlands);
    EXPECT_EQ(get<QLabel>("lblFlashCaption")->text(), dutch.at(kFilmFlashLine));
    EXPECT_EQ(get<QLabel>("lblSlidingCaption")->text(), dutch.at(kFilmSlidingLine));
    EXPECT_EQ(get<QRadioButton>("optEntrain_2")->text(), dutch.at(kFilmAtAngleLine));

    // A case file keeps all of it.
    const QString path = QFileInfo(w->materialListPath()).absolutePath() + QStringLiteral("/hot.calvoro");
    QString error;
    ASSERT_TRUE(writeCaseFile(path, w->cases().currentCase(), error)) << error.toStdString();
    MainCalvoro again(services);
    ASSERT_TRUE(again.openCaseFile(path));
    const FilmPanelState back = again.filmPanel().state();
    EXPECT_EQ(back.inputs.entrainment, Entrainment::AtAngle);
    EXPECT_EQ(back.inputs.entrainmentAngle, 40);
    EXPECT_EQ(back.inputs.beta, 0.03);
    EXPECT_EQ(back.inputs.flash->friction, 0.1);
    EXPECT_FALSE(back.inputs.flash->limit.has_value());
    EXPECT_EQ(again.filmPanel().results().film.flashTemperature, w->filmPanel().results().film.flashTemperature);
}

namespace {

// The film at operating conditions the window shows is calvoro-cli's for the same case, to the
// last digit: a ball in its groove at 70 degrees, opposed surfaces at an angle, the thermal
// reduction and the contact temperature above its limit.
TEST_F(FilmPanelTest, TheWindowsFilmAtOperatingConditionsIsTheCliAnswerOfItsCase) {
    const struct {
        const char *name, *text;
    } typed[] = {{"txtR11", "6.35"},   {"txtR12", "6.35"},           {"txtR21", "20"},      {"txtR22", "-6.6"},
                 {"txtFn", "800"},     {"txtSpeed1", "9"},           {"txtSpeed2", "-2"},   {"txtEntrainAngle", "25"},
                 {"txtBeta", "0.032"}, {"txtFlashFriction", "0.06"}, {"txtBulkTemp", "70"}, {"txtTempLimit", "90"}};
    open();
    get<QRadioButton>("optEntrain_2")->click();
    for (const auto& t : typed)
        retype(box(t.name), QString::fromLatin1(t.text));
    QApplication::processEvents();
    ASSERT_TRUE(w->session().resultsCurrent());
    const FilmResults& f = w->filmPanel().results().film;
    ASSERT_TRUE(f.computed && f.thermalComputed && f.flashComputed);
    ASSERT_TRUE(f.aboveLimit);
    const QString path = QFileInfo(w->materialListPath()).absolutePath() + QStringLiteral("/hot ball.calvoro");
    QString error;
    ASSERT_TRUE(writeCaseFile(path, w->cases().currentCase(), error)) << error.toStdString();

    QProcess cli;
    cli.start(QString::fromUtf8(CALVORO_CLI),
              {QStringLiteral("--names"), QStringLiteral("friendly"), QStringLiteral("--case"), path});
    ASSERT_TRUE(cli.waitForFinished(120000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    json::ParseError parseError;
    const std::optional<json::Json> o = json::parse(cli.readAllStandardOutput().trimmed().toStdString(), parseError);
    ASSERT_TRUE(o && o->value("valid", false)) << parseError.message;
    const struct {
        const char* member;
        double value;
        const char* label; // where the panel shows it, in micrometres or degrees C; nullptr: none
    } rows[] = {{"film_central", f.central, "lblFilmCentral"},
                {"film_min", f.minimum, "lblFilmMin"},
                {"film_sliding", f.sliding, nullptr},
                {"film_slide_to_roll", f.slideToRoll, nullptr},
                {"film_thermal_factor", f.thermalFactor, nullptr},
                {"film_central_thermal", f.centralThermal, "lblFilmCentralThermal"},
                {"film_min_thermal", f.minimumThermal, "lblFilmMinThermal"},
                {"flash_temperature", f.flashTemperature, nullptr},
                {"contact_temperature", f.contactTemperature, "lblContactTemp"},
                {"film_lambda", f.lambda, nullptr}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.member);
        ASSERT_TRUE(o->contains(r.member));
        const double cliValue = o->at(r.member).get<double>();
        EXPECT_EQ(cliValue, r.value);
        if (r.label && std::string(r.member) == "contact_temperature") {
            EXPECT_EQ(shown(r.label), filmNumberText(cliValue, 4));
        } else if (r.label) {
            EXPECT_EQ(shown(r.label), thickness(cliValue));
        }
    }
    EXPECT_EQ(o->at("film_formula").get<std::string>(), "Chittenden");
    EXPECT_EQ(shown("lblFilmFormula"), QStringLiteral("Chittenden"));
    EXPECT_TRUE(o->at("above_limit").get<bool>());
    EXPECT_EQ(o->at("peclet").at(0).get<double>(), f.peclet1);
    EXPECT_EQ(o->at("peclet").at(1).get<double>(), f.peclet2);
}

} // namespace
