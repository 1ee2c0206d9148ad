// The validity warnings of the main window as the user meets them: typed key by key
// into a window that has the keyboard focus, through real calculations. A warning
// appears in the window's strip, never in a box that takes the keys typed next; it appears
// once, can be silenced with "Don't show again" and brought back with "Reset pop-ups"; a
// failed radius check silences nothing later.
#include "mainwindow/validity.h"
#include "run/rules/inputrules.h"
#include "support/errorlog.h"
#include "language/languagetable.h"
#include "test_mainwindow_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <functional>

using namespace calvoro;
using namespace calvoro::testing;

namespace {

const QString kRoughness = QStringLiteral("Surface roughness too high.");
const QString kD2TooHigh = QStringLiteral("D2 too high. Requirement: D2 <= R2x");

class WarningsTest : public MainWindowTest {
protected:
    // Warnings appear in the strip, never in a message box.
    int timesShown(const QString& text) const {
        EXPECT_TRUE(messages.information.isEmpty()) << messages.information.first().message.toStdString();
        return strip.times(text);
    }
    QStringList stripTexts() { return get<WarningStrip>("warningStrip")->texts(); }
    // The first start's contact made convex (R2y 22 mm): no roughness is calculated beside a
    // concave radius, so only a convex contact can be too rough.
    void convexFirstStart() {
        retype(box("txtR22"), QStringLiteral("22"));
        ASSERT_TRUE(w->session().calcOK());
    }
    // The window on the screen with the keyboard focus in `box`, as after a click into it.
    void focusInto(QLineEdit* box) {
        w->show();
        QApplication::setActiveWindow(w.get());
        box->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(box->hasFocus());
    }
    // Key by key into the focused box; no message may open between two keystrokes, and the
    // focus stays in the box.
    void typeWithoutInterruption(QLineEdit* box, const QString& text) {
        const qsizetype before = messages.information.size();
        for (QChar c : text) {
            sendKey(box, keyFor(c), QString(c));
            QApplication::processEvents();
            EXPECT_EQ(messages.information.size(), before)
                << "a message opened after the key " << QString(c).toStdString();
            EXPECT_EQ(QApplication::focusWidget(), box);
        }
    }
    // Tab to another box: the edit has settled.
    void leave(QLineEdit* box) {
        (box == w->findChild<QLineEdit*>(QStringLiteral("txtR11")) ? w->findChild<QLineEdit*>(QStringLiteral("txtFn"))
                                                                   : w->findChild<QLineEdit*>(QStringLiteral("txtR11")))
            ->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_FALSE(box->hasFocus());
    }
};

// A key that ends an edit (Tab to the next box, Return) and the keys typed right after it: a
// warning the edit raised shows in the strip without taking any of them.
TEST_F(WarningsTest, KeysTypedAfterAWarningsTriggerAllReachTheBoxes) {
    struct Case {
        const char* name;
        bool line;         // line contact (D1 = D2 = 5 mm) or the first-start point contact
        const char* force; // typed first, before the box has the focus; nullptr: the default
        const char* box;   // emptied, then typed into
        const char* typed;
        int endKey;       // Tab or Return
        const char* next; // typed right after the end key, into whatever box has the focus then
    } cases[] = {
        {"contact area on Tab from R1x to R1y", false, "100000", "txtR11", "1", Qt::Key_Tab, "25"},
        {"roughness on Return", false, nullptr, "txtRa1", "5", Qt::Key_Return, "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w = std::make_unique<MainCalvoro>(services);
        strip.watch(w.get());
        if (c.line)
            get<QRadioButton>("optLine")->click();
        if (c.force)
            retype(box("txtFn"), QString::fromLatin1(c.force));
        QLineEdit* e = box(c.box);
        focusInto(e);
        clearBox(e);
        strip.shown.clear();
        typeWithoutInterruption(e, QString::fromLatin1(c.typed));
        sendKey(e, c.endKey, c.endKey == Qt::Key_Return ? QStringLiteral("\r") : QStringLiteral("\t"));
        QApplication::processEvents();
        ASSERT_FALSE(strip.shown.isEmpty())
            << "the edit raised a warning; shown before: " << stripTexts().join(QLatin1Char('|')).toStdString();
        const QString raised = strip.shown.first();
        auto* next = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(next, nullptr) << "the focus stays in the boxes";
        const QString before = next->hasSelectedText() ? QString() : next->text();
        typeWithoutInterruption(next, QString::fromLatin1(c.next));
        QApplication::processEvents();
        EXPECT_EQ(next->text(), before + QString::fromLatin1(c.next)) << "every key reached the box";
        EXPECT_TRUE(messages.information.isEmpty()) << "no message box";
        EXPECT_EQ(strip.times(raised), 1);
    }
}

// A warning raised while typing shows at once and only while its condition holds; once shown it
// is not repeated while the condition stays, also after the strip was closed.
TEST_F(WarningsTest, WarningWhileTypingShowsOnceInTheStrip) {
    struct Case {
        const char* name;
        bool line;          // line contact (D1 = D2 = 5 mm) or the first-start point contact
        const char* box;    // emptied, then typed into
        const char* typed;  // every key reaches the box
        QString shownAtEnd; // in the strip at the end of the edit; empty: none
    } cases[] = {
        {"D2 above R2x after the first digit, fine after the second", true, "txtR21", "20", QString()},
        {"D2 above R2x at the end of the edit", true, "txtR21", "3", kD2TooHigh},
        {"roughness too high", false, "txtRa1", "5", kRoughness},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w = std::make_unique<MainCalvoro>(services);
        strip.watch(w.get());
        if (c.line)
            get<QRadioButton>("optLine")->click();
        else
            convexFirstStart();
        QLineEdit* e = box(c.box);
        focusInto(e);
        clearBox(e);
        strip.shown.clear();
        typeWithoutInterruption(e, QString::fromLatin1(c.typed));
        EXPECT_EQ(e->text(), QString::fromLatin1(c.typed)) << "no key was lost";
        leave(e);
        if (c.shownAtEnd.isEmpty()) {
            EXPECT_TRUE(stripTexts().isEmpty()) << "a cleared condition leaves the strip";
            EXPECT_FALSE(get<WarningStrip>("warningStrip")->isVisibleTo(w.get()));
            continue;
        }
        EXPECT_EQ(stripTexts(), QStringList{c.shownAtEnd});
        EXPECT_EQ(timesShown(c.shownAtEnd), 1);
        // Closed by the user; more typing with the condition still there shows nothing new.
        get<QToolButton>("cmdWarningClose")->click();
        EXPECT_FALSE(get<WarningStrip>("warningStrip")->isVisibleTo(w.get()));
        focusInto(e);
        typeWithoutInterruption(e, QStringLiteral("1"));
        EXPECT_EQ(timesShown(c.shownAtEnd), 1);
        EXPECT_TRUE(stripTexts().isEmpty());
    }
}

// Typing a maximum stress recalculates nothing, but its marks follow at once: a warning
// brought back by "Reset pop-ups" shows without interrupting that edit.
TEST_F(WarningsTest, MaximumStressTypedAfterResetShowsTheWarning) {
    convexFirstStart();
    w->setDontShowAgain(true);
    retype(box("txtRa1"), QStringLiteral("5"));
    ASSERT_EQ(timesShown(kRoughness), 0);
    get<QPushButton>("cmdReset")->click();
    QLineEdit* sigma = box("txtSigmaMax1");
    focusInto(sigma);
    typeWithoutInterruption(sigma, QStringLiteral("12"));
    EXPECT_EQ(sigma->text(), QStringLiteral("30012"));
    EXPECT_EQ(timesShown(kRoughness), 1);
}

// A large force typed digit by digit crosses several contact-size bands: the strip ends with
// the warning of the band reached, alone.
TEST_F(WarningsTest, ContactSizeWarningFollowsTheTypedForce) {
    QLineEdit* fn = box("txtFn");
    focusInto(fn);
    clearBox(fn);
    typeWithoutInterruption(fn, QStringLiteral("2000000"));
    ASSERT_FALSE(w->validity().bPointRadiiOK) << "the force makes the contact too large";
    const int band = w->validity().dblMinRadiusRatio > 3     ? 230
                     : w->validity().dblMinRadiusRatio > 2   ? 115
                     : w->validity().dblMinRadiusRatio > 1.5 ? 226
                     : w->validity().dblMinRadiusRatio >= 1  ? 195
                                                             : 298;
    EXPECT_EQ(stripTexts(), QStringList{w->line(band)});
    // Back to a small force: the condition cleared, the strip empties.
    retype(fn, QStringLiteral("6"));
    EXPECT_TRUE(stripTexts().isEmpty());
}

// "Don't show again" ticked in the strip silences every warning and offers "Reset pop-ups"; the
// warnings seen stay seen while their conditions hold, and come back once they cleared.
TEST_F(WarningsTest, DontShowAgainInTheStripSilencesTheWarnings) {
    get<QRadioButton>("optLine")->click();
    QLineEdit* fn = box("txtFn");
    focusInto(fn);
    clearBox(fn);
    // A wide contact band: too large for the radii, and D1, D2 below 2.5 half widths.
    typeWithoutInterruption(fn, QStringLiteral("20000000"));
    ASSERT_FALSE(w->validity().bLineRadiiOK);
    ASSERT_FALSE(w->validity().bD1OK);
    const QStringList three = stripTexts();
    EXPECT_EQ(three.size(), 3);
    EXPECT_TRUE(three.contains(w->line(193))) << "D1 too low";
    EXPECT_TRUE(three.contains(w->line(209))) << "D2 too low";

    get<QCheckBox>("chkWarningDontShowAgain")->click();
    EXPECT_TRUE(w->dontShowAgain());
    EXPECT_TRUE(get<QPushButton>("cmdReset")->isVisibleTo(w.get()));
    EXPECT_FALSE(get<WarningStrip>("warningStrip")->isVisibleTo(w.get()));
    EXPECT_EQ(QApplication::focusWidget(), fn) << "the click took no focus";
    // A maximum stress typed rechecks the marks without a calculation.
    strip.shown.clear();
    QLineEdit* sigma = box("txtSigmaMax1");
    focusInto(sigma);
    typeWithoutInterruption(sigma, QStringLiteral("1"));
    EXPECT_TRUE(strip.shown.isEmpty());

    get<QPushButton>("cmdReset")->click();
    EXPECT_FALSE(w->dontShowAgain());
    typeWithoutInterruption(sigma, QStringLiteral("2"));
    EXPECT_TRUE(strip.shown.isEmpty()) << "seen once while their conditions hold";
    retype(fn, QStringLiteral("6"));
    EXPECT_TRUE(stripTexts().isEmpty());
    retype(fn, QStringLiteral("20000000"));
    EXPECT_EQ(stripTexts().size(), 3) << "back after the conditions cleared";
}

// The strip speaks the window's language, also for a warning it already shows.
TEST_F(WarningsTest, StripFollowsTheLanguage) {
    convexFirstStart();
    retype(box("txtRa1"), QStringLiteral("5"));
    ASSERT_EQ(stripTexts(), QStringList{kRoughness});
    get<QComboBox>("cboTaal")->setCurrentIndex(1);
    EXPECT_EQ(stripTexts(), QStringList{languageLine(1, 229)});
    EXPECT_EQ(get<QCheckBox>("chkWarningDontShowAgain")->text(), QStringLiteral("Niet meer tonen"));
    EXPECT_EQ(get<QToolButton>("cmdWarningClose")->toolTip(), languageLine(1, closeWarningTipLine));
    get<QComboBox>("cboTaal")->setCurrentIndex(0);
    EXPECT_EQ(stripTexts(), QStringList{kRoughness});
    EXPECT_EQ(get<QCheckBox>("chkWarningDontShowAgain")->text(), QStringLiteral("Don't show again"));
    EXPECT_EQ(timesShown(kRoughness), 1);
}

// The radius check of one run must not silence the marks and warnings of later runs.
TEST_F(WarningsTest, FailedRadiusCheckDoesNotSilenceLaterRuns) {
    convexFirstStart();
    QLineEdit* ra1 = box("txtRa1");
    QLineEdit* r11 = box("txtR11");
    retype(ra1, QStringLiteral("5"));
    ASSERT_EQ(timesShown(kRoughness), 1);
    ASSERT_EQ(background(ra1), invalidColour());
    retype(ra1, QStringLiteral("0"));
    EXPECT_EQ(background(ra1), inputColour());
    clearBox(r11);
    ASSERT_EQ(get<QLabel>("lblErrorMessage")->text(), w->line(153)) << "Error, radius = 0";
    typeText(r11, QStringLiteral("15"));
    ASSERT_TRUE(w->session().calcOK());
    retype(ra1, QStringLiteral("5"));
    EXPECT_EQ(timesShown(kRoughness), 2);
    EXPECT_EQ(background(ra1), invalidColour());
    EXPECT_EQ(background(box("txtFn")), inputColour());
}

// "Don't show again" offers "Reset pop-ups", which brings the warnings back.
TEST_F(WarningsTest, ResetPopUpsBringsTheWarningsBack) {
    auto* reset = get<QPushButton>("cmdReset");
    ASSERT_NE(reset, nullptr);
    EXPECT_FALSE(reset->isVisibleTo(w.get()));
    {
        // Ticked in a real message box, as the user does.
        MyMsgbox box(services);
        box.setup({kRoughness, false, false, QString(), QString(), true, false});
        box.findChild<QCheckBox*>("chkDontShowAgain")->click();
    }
    EXPECT_TRUE(w->dontShowAgain());
    EXPECT_TRUE(reset->isVisibleTo(w.get()));
    EXPECT_EQ(reset->text(), QStringLiteral("Reset pop-ups"));

    convexFirstStart();
    retype(box("txtRa1"), QStringLiteral("5"));
    EXPECT_EQ(timesShown(kRoughness), 0);
    EXPECT_EQ(background(box("txtRa1")), invalidColour()) << "the marks stay";

    get<QComboBox>("cboTaal")->setCurrentIndex(1);
    EXPECT_EQ(reset->text(), QStringLiteral("Pop-ups herstellen"));
    get<QComboBox>("cboTaal")->setCurrentIndex(0);

    reset->click();
    EXPECT_FALSE(w->dontShowAgain());
    EXPECT_FALSE(reset->isVisibleTo(w.get()));
    retype(box("txtRa1"), QStringLiteral("6"));
    EXPECT_EQ(timesShown(kRoughness), 1) << "a silenced warning was never marked as shown";

    // Clearing the box in a message takes the button away as well.
    w->setDontShowAgain(true);
    MyMsgbox box(services);
    box.setup({kRoughness, false, false, QString(), QString(), true, false});
    auto* check = box.findChild<QCheckBox*>("chkDontShowAgain");
    check->click();
    check->click();
    EXPECT_FALSE(w->dontShowAgain());
    EXPECT_FALSE(reset->isVisibleTo(w.get()));
}

} // namespace

// Equal cylinders whose axes are 0.003 degrees from parallel (R2x flat, so the planes stand at
// 90 - 0.003 degrees) make an ellipse so slender that the quarter-period integrals stop on their
// cap: the results are shown, with the iteration-limit warning once, until a run converges again.
// Its mail opens when the support address in the strip is clicked, never by itself.
TEST_F(WarningsTest, ResultsOfACappedLoopWarnOnceUntilTheLoopsConvergeAgain) {
    QStringList mailed;
    services.setShellOpenHook([&mailed](const QString& target) {
        mailed << target;
        return true;
    });
    const QString warning =
        QStringLiteral("Maximum number of iterations exeeded. Results are not reliable!\n\nPlease send the input to ") +
        supportMailAddress(services.errorLog()) + QLatin1Char('.');
    retype(box("txtR11"), QStringLiteral("10"));
    retype(box("txtR22"), QStringLiteral("10"));
    get<QCheckBox>("chkInf12")->setChecked(true);
    get<QCheckBox>("chkInf21")->setChecked(true);
    retype(box("txtAngle"), QStringLiteral("80"));
    ASSERT_TRUE(w->session().results().loopsConverged);
    ASSERT_EQ(timesShown(warning), 0);

    retype(box("txtAngle"), QStringLiteral("89.997"));
    ASSERT_TRUE(w->session().calcOK());
    ASSERT_FALSE(w->session().results().loopsConverged);
    EXPECT_EQ(timesShown(warning), 1);
    EXPECT_TRUE(mailed.isEmpty()) << "no mail program opens while the user types";
    QLabel* link = nullptr;
    for (QLabel* label : get<WarningStrip>("warningStrip")->findChildren<QLabel*>())
        if (label->isVisibleTo(w.get()) && label->text().contains(QStringLiteral("<a href=")))
            link = label;
    ASSERT_NE(link, nullptr) << "the support address is a link";
    emit link->linkActivated(QStringLiteral("action"));
    ASSERT_EQ(mailed.size(), 1);
    EXPECT_TRUE(mailed[0].startsWith(QStringLiteral("mailto:"))) << mailed[0].toStdString();
    retype(box("txtFn"), QStringLiteral("7"));
    ASSERT_FALSE(w->session().results().loopsConverged);
    EXPECT_EQ(timesShown(warning), 1) << "shown once while the loops keep stopping on their cap";

    retype(box("txtAngle"), QStringLiteral("80"));
    ASSERT_TRUE(w->session().results().loopsConverged);
    EXPECT_FALSE(stripTexts().contains(warning));
    retype(box("txtAngle"), QStringLiteral("89.997"));
    EXPECT_EQ(timesShown(warning), 2) << "the converged run cleared it";
    EXPECT_EQ(mailed.size(), 1);
}

// A rough line contact without D1 and D2 (empty boxes) shows the results of smooth surfaces: the
// strip says that the roughness was left out, in the window's language, until D1 and D2 are given.
TEST_F(WarningsTest, ARoughLineContactWithoutD1AndD2SaysItsRoughnessIsLeftOut) {
    get<QRadioButton>("optLine")->click();
    retype(box("txtFn"), QStringLiteral("1000"));
    retype(box("txtRa1"), QStringLiteral("0.2"));
    ASSERT_TRUE(w->session().calcOK()) << w->noResultsMessage().toStdString();
    const QString leftOut = w->line(kLineRoughnessIgnoredLine);
    ASSERT_FALSE(leftOut.isEmpty());
    EXPECT_FALSE(stripTexts().contains(leftOut)) << "D1 and D2 given: the roughness counts";
    clearBox(box("txtD1"));
    clearBox(box("txtD2"));
    ASSERT_TRUE(w->session().calcOK());
    EXPECT_TRUE(stripTexts().contains(leftOut)) << stripTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(box("txtRa1")->toolTip(), leftOut);
    get<QComboBox>("cboTaal")->setCurrentIndex(1);
    EXPECT_TRUE(stripTexts().contains(languageLine(LanguageNederlands, kLineRoughnessIgnoredLine)));
    get<QComboBox>("cboTaal")->setCurrentIndex(0);
    typeText(box("txtD1"), QStringLiteral("5"));
    typeText(box("txtD2"), QStringLiteral("5"));
    EXPECT_FALSE(stripTexts().contains(leftOut));
    EXPECT_TRUE(box("txtRa1")->toolTip().isEmpty());
    EXPECT_EQ(timesShown(leftOut), 1);
}

// No roughness is calculated beside a concave radius: typed into the first start's point contact
// (R2y -22 mm) it leaves the results those of smooth surfaces, and the strip and the roughness boxes
// say so in the window's language, until the radius is convex and the roughness counts.
TEST_F(WarningsTest, ARoughnessBesideAConcaveRadiusIsLeftOutAndSaidSo) {
    ASSERT_TRUE(w->session().calcOK());
    const double smooth = w->session().results().p0;
    retype(box("txtRa1"), QStringLiteral("0.2"));
    ASSERT_TRUE(w->session().calcOK()) << w->noResultsMessage().toStdString();
    EXPECT_EQ(w->session().results().p0, smooth);
    const QString leftOut = w->line(kRoughnessLeftOutLine);
    ASSERT_FALSE(leftOut.isEmpty());
    EXPECT_TRUE(stripTexts().contains(leftOut)) << stripTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(box("txtRa1")->toolTip(), leftOut);
    get<QComboBox>("cboTaal")->setCurrentIndex(1);
    EXPECT_TRUE(stripTexts().contains(languageLine(LanguageNederlands, kRoughnessLeftOutLine)));
    get<QComboBox>("cboTaal")->setCurrentIndex(0);
    retype(box("txtR22"), QStringLiteral("22"));
    ASSERT_TRUE(w->session().calcOK());
    EXPECT_FALSE(stripTexts().contains(leftOut));
    EXPECT_TRUE(box("txtRa1")->toolTip().isEmpty());
}

// An input refused before anything is judged takes the warnings and marks of the earlier results
// with it: the strip never speaks of a contact the window no longer shows.
TEST_F(WarningsTest, ARefusedInputTakesTheEarlierWarningsAway) {
    const struct {
        const char* name;
        const char* box;
        const char* refused;
        const char* restored;
    } cases[] = {
        {"negative radius too small", "txtR22", "-9", "-22"},
        {"radius 0", "txtR11", "0", "15"},
        {"modulus 0", "txtE1", "0", "210"},
    };
    QLineEdit* fn = box("txtFn");
    retype(fn, QStringLiteral("2000000"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(w->validity().bPointRadiiOK);
        ASSERT_EQ(stripTexts().size(), 1);
        const QString sizeWarning = stripTexts().first();
        ASSERT_EQ(background(fn), invalidColour());

        retype(box(c.box), QString::fromLatin1(c.refused));
        ASSERT_FALSE(w->session().resultsCurrent()) << "refused";
        EXPECT_TRUE(stripTexts().isEmpty()) << stripTexts().join(QLatin1Char('|')).toStdString();
        for (const char* b : {"txtFn", "txtR11", "txtR12", "txtR21", "txtR22"})
            EXPECT_EQ(background(box(b)), inputColour()) << b;

        // The input mended: the contact is as large as before, and said so again.
        retype(box(c.box), QString::fromLatin1(c.restored));
        EXPECT_EQ(stripTexts(), QStringList{sizeWarning});
        EXPECT_EQ(background(fn), invalidColour());
    }
}

// A modulus beyond any material (a value in Pa typed into the GPa box) marks its box and is said
// once, in the unit system shown; a real modulus takes both away.
TEST_F(WarningsTest, AModulusBeyondAnyMaterialIsMarked) {
    QLineEdit* e1 = box("txtE1");
    retype(e1, QStringLiteral("210000000000"));
    ASSERT_TRUE(w->session().resultsCurrent());
    EXPECT_EQ(background(e1), invalidColour());
    EXPECT_EQ(background(box("txtE2")), inputColour());
    EXPECT_EQ(stripTexts(), QStringList{w->line(670)});
    retype(box("txtFn"), QStringLiteral("7"));
    EXPECT_EQ(timesShown(w->line(670)), 1) << "said once while it holds";

    get<QRadioButton>("OptImperial")->click();
    EXPECT_EQ(stripTexts(), QStringList{w->line(671)}) << "in ksi";
    EXPECT_EQ(background(e1), invalidColour());
    get<QRadioButton>("OptSI")->click();

    retype(e1, QStringLiteral("210"));
    EXPECT_EQ(background(e1), inputColour());
    EXPECT_TRUE(stripTexts().isEmpty());
}
