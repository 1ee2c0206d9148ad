// The validity warnings of the main window as the user meets them: typed key by key
// into a window that has the keyboard focus, through real calculations. A warning
// waits until the edit settles, appears once, can be silenced with "Don't show again"
// and brought back with "Reset pop-ups"; a failed radius check silences nothing later.
#include "mainwindow/validity.h"
#include "support/errorlog.h"
#include "test_mainwindow_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

using namespace calvoro;
using namespace calvoro::testing;

namespace {

const QString kRoughness = QStringLiteral("Surface roughness too high.");
const QString kD2TooHigh = QStringLiteral("D2 too high. Requirement: D2 <= R2x");

class WarningsTest : public MainWindowTest {
protected:
    int timesShown(const QString& text) const {
        int n = 0;
        for (const InformationMessage& m : messages.information)
            n += m.message == text;
        return n;
    }
    // The window on the screen with the keyboard focus in `box`, as after a click into it.
    void focusInto(QLineEdit* box) {
        w->show();
        QApplication::setActiveWindow(w.get());
        box->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(box->hasFocus());
    }
    // Key by key into the focused box; no message may open between two keystrokes.
    void typeWithoutInterruption(QLineEdit* box, const QString& text) {
        const qsizetype before = messages.information.size();
        for (QChar c : text) {
            sendKey(box, keyFor(c), QString(c));
            QApplication::processEvents();
            EXPECT_EQ(messages.information.size(), before)
                << "a message opened after the key " << QString(c).toStdString();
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

// A warning caused by a keystroke waits for the end of the edit, so that the next key still
// reaches the box; it shows once the box is left (or Return is pressed) and only when its
// condition still holds then.
TEST_F(WarningsTest, WarningWhileTypingWaitsUntilTheEditSettles) {
    struct Case {
        const char* name;
        bool line;          // line contact (D1 = D2 = 5 mm) or the first-start point contact
        const char* box;    // emptied, then typed into
        const char* typed;  // every key reaches the box
        bool pressReturn;   // the edit ends with Return instead of leaving the box
        QString shownAfter; // the one message shown once the edit settled; empty: none
    } cases[] = {
        {"D2 above R2x after the first digit, fine after the second", true, "txtR21", "20", false, QString()},
        {"D2 above R2x at the end of the edit", true, "txtR21", "3", false, kD2TooHigh},
        {"Return ends the edit", true, "txtR21", "3", true, kD2TooHigh},
        {"roughness too high", false, "txtRa1", "5", false, kRoughness},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w = std::make_unique<MainCalvoro>(services);
        if (c.line)
            get<QRadioButton>("optLine")->click();
        QLineEdit* e = box(c.box);
        focusInto(e);
        clearBox(e);
        messages.information.clear();
        typeWithoutInterruption(e, QString::fromLatin1(c.typed));
        EXPECT_EQ(e->text(), QString::fromLatin1(c.typed)) << "no key was lost";
        if (c.pressReturn)
            sendKey(e, Qt::Key_Return, QStringLiteral("\r"));
        else
            leave(e);
        QApplication::processEvents();
        ASSERT_EQ(messages.information.size(), c.shownAfter.isEmpty() ? 0 : 1);
        if (c.shownAfter.isEmpty())
            continue;
        EXPECT_EQ(messages.information[0].message, c.shownAfter);
        EXPECT_TRUE(messages.information[0].showDontShowAgain);
        // Once only: more typing with the condition still there shows nothing new.
        focusInto(e);
        typeWithoutInterruption(e, QStringLiteral("1"));
        leave(e);
        QApplication::processEvents();
        EXPECT_EQ(messages.information.size(), 1);
    }
}

// Typing a maximum stress recalculates nothing, but its marks follow at once: a warning
// brought back by "Reset pop-ups" still waits for the end of that edit.
TEST_F(WarningsTest, MaximumStressTypedAfterResetWaitsToo) {
    w->setDontShowAgain(true);
    retype(box("txtRa1"), QStringLiteral("5"));
    ASSERT_EQ(timesShown(kRoughness), 0);
    get<QPushButton>("cmdReset")->click();
    QLineEdit* sigma = box("txtSigmaMax1");
    focusInto(sigma);
    typeWithoutInterruption(sigma, QStringLiteral("12"));
    EXPECT_EQ(sigma->text(), QStringLiteral("30012"));
    leave(sigma);
    EXPECT_EQ(timesShown(kRoughness), 1);
}

// A large force typed digit by digit crosses several contact-size bands: the warning of the
// band reached at the end of the edit is the one shown, once.
TEST_F(WarningsTest, ContactSizeWarningOfTheTypedForceShowsOnceWhenTheEditSettles) {
    QLineEdit* fn = box("txtFn");
    focusInto(fn);
    clearBox(fn);
    messages.information.clear();
    typeWithoutInterruption(fn, QStringLiteral("2000000"));
    ASSERT_FALSE(w->validity().bPointRadiiOK) << "the force makes the contact too large";
    leave(fn);
    ASSERT_EQ(messages.information.size(), 1);
    const int band = w->validity().dblMinRadiusRatio > 3     ? 230
                     : w->validity().dblMinRadiusRatio > 2   ? 115
                     : w->validity().dblMinRadiusRatio > 1.5 ? 226
                     : w->validity().dblMinRadiusRatio >= 1  ? 195
                                                             : 298;
    EXPECT_EQ(messages.information[0].message, w->line(band));
}

// "Don't show again" ticked in the first of several waiting warnings silences the others,
// which count as never shown: they come back once the warnings are on again.
TEST_F(WarningsTest, DontShowAgainInAWaitingWarningSilencesTheRest) {
    get<QRadioButton>("optLine")->click();
    QLineEdit* fn = box("txtFn");
    focusInto(fn);
    clearBox(fn);
    messages.information.clear();
    // A wide contact band: too large for the radii, and D1, D2 below 2.5 half widths.
    typeWithoutInterruption(fn, QStringLiteral("20000000"));
    ASSERT_FALSE(w->validity().bLineRadiiOK);
    ASSERT_FALSE(w->validity().bD1OK);
    // The first warning to show gets its box ticked, as the user would.
    struct Ticking : MessageRecorder {
        MainCalvoro* window = nullptr;
        void showInformation(const InformationMessage& m) override {
            MessageRecorder::showInformation(m);
            window->setDontShowAgain(true);
        }
    } ticking;
    ticking.window = w.get();
    MessagePresenter* previous = services.setMessagePresenter(&ticking);
    leave(fn);
    services.setMessagePresenter(previous);
    ASSERT_EQ(ticking.information.size(), 1);
    EXPECT_TRUE(w->dontShowAgain());

    w->setDontShowAgain(false);
    // 21000000 N in one keystroke, the box without the focus: shown at once.
    fn->setCursorPosition(1);
    typeText(fn, QStringLiteral("1"));
    // The two silenced ones come now; the one shown before does not.
    QStringList shown;
    for (const InformationMessage& m : messages.information)
        shown << m.message;
    EXPECT_EQ(shown.size(), 2);
    EXPECT_FALSE(shown.contains(ticking.information[0].message)) << "shown once already";
    shown << ticking.information[0].message;
    EXPECT_TRUE(shown.contains(w->line(193))) << "D1 too low";
    EXPECT_TRUE(shown.contains(w->line(209))) << "D2 too low";
}

// The radius check of one run must not silence the marks and warnings of later runs.
TEST_F(WarningsTest, FailedRadiusCheckDoesNotSilenceLaterRuns) {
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
// cap: the results are shown, with the iteration-limit warning and its mail once, until a run
// converges again.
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
    ASSERT_TRUE(w->session().results().bLoopsConverged);
    ASSERT_EQ(timesShown(warning), 0);

    retype(box("txtAngle"), QStringLiteral("89.997"));
    ASSERT_TRUE(w->session().calcOK());
    ASSERT_FALSE(w->session().results().bLoopsConverged);
    EXPECT_EQ(timesShown(warning), 1);
    ASSERT_EQ(mailed.size(), 1);
    EXPECT_TRUE(mailed[0].startsWith(QStringLiteral("mailto:"))) << mailed[0].toStdString();
    retype(box("txtFn"), QStringLiteral("7"));
    ASSERT_FALSE(w->session().results().bLoopsConverged);
    EXPECT_EQ(timesShown(warning), 1) << "shown once while the loops keep stopping on their cap";

    retype(box("txtAngle"), QStringLiteral("80"));
    ASSERT_TRUE(w->session().results().bLoopsConverged);
    retype(box("txtAngle"), QStringLiteral("89.997"));
    EXPECT_EQ(timesShown(warning), 2) << "the converged run cleared it";
    EXPECT_EQ(mailed.size(), 2);
}
