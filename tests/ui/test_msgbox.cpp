// The message windows MyMsgbox (DisplayMessageBox) and frmMsgBox (msg, MsgCstm): message
// splitting, optional controls and their actions, button rows, default button, the 1-based
// result and 0 when closed, and the recorder hook that replaces the windows in other tests.
#include "support/msgbox.h"
#include "support/services.h"
#include "support/shell.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <functional>
#include <ostream>
#include <gtest/gtest.h>

using namespace calvoro;

// Readable failure messages for texts.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// Runs check on the modal window once it is shown; a failed lookup leaves the window to
// the test main's guard, which closes it.
void whenModal(std::function<void(QWidget*)> check) {
    // The zero-delay timer only fires once an event loop runs, so the check runs inside the modal
    // window's own loop; call whenModal before the blocking call that opens the window, or the
    // check never sees it.
    QTimer::singleShot(0, [check] {
        QWidget* modal = QApplication::activeModalWidget();
        // An ASSERT inside the lambda returns from the lambda only, not from the test, so check is
        // skipped and the window stays open.
        ASSERT_NE(modal, nullptr);
        check(modal);
    });
}

// Labels have no click(), so a left click at the label's centre is faked: a 120 by 20 label is
// pressed and released at (60, 10).
void clickLabel(QLabel* label) {
    const QPointF at(label->width() / 2.0, label->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, label->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // After the release no button is still held, so the buttons state is NoButton, while the press
    // reports LeftButton as both the button and the held state.
    QMouseEvent release(QEvent::MouseButtonRelease, at, label->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // sendEvent delivers at once, bypassing the queue, so the click's effect is visible when
    // clickLabel returns, and the stack-allocated events stay valid for the whole delivery.
    QCoreApplication::sendEvent(label, &press);
    QCoreApplication::sendEvent(label, &release);
}

// Geometry of a visible child in the dialog's client area.
bool insideClient(const QWidget* box, const QWidget* child) {
    // rect() starts at (0, 0) in the box's own coordinates while geometry() is in the parent's, so
    // this holds only for direct children; the whole child rectangle must lie inside.
    return box->rect().contains(child->geometry());
}

// Each test has services of its own.
class MessageWindows : public ::testing::Test {
protected:
    // A fresh Services per test keeps hooks and callbacks set in one test from reaching the next.
    Services services;
};

} // namespace

// The expected texts show the break going after the first blank at or after the middle, taken as
// length / 2: "ab cd" has its middle at 5 / 2 = 2, which is the blank, giving "ab \ncd". With no
// blank from the middle on, the text gets a leading line break instead.
TEST(SplitMessageText, BreaksAfterFirstBlankFromTheMiddle) {
    struct Case {
        const char* name;
        const char* message;
        bool split;
        const char* expected;
    };
    const Case cases[] = {
        {"not split", "abc def ghi", false, "abc def ghi"},
        {"blank after the middle", "abc def ghi", true, "abc def \nghi"},
        {"blank exactly at the middle", "ab cd", true, "ab \ncd"},
        {"only blank before the middle", "Hello worldwide", true, "\nHello worldwide"},
        {"no blank at all", "Abcdefgh", true, "\nAbcdefgh"},
        {"one character", "x", true, "\nx"},
        {"CR LF kept as one break", "Line one.\r\nLine two", false, "Line one.\nLine two"},
        {"long message", "The release check failed. Please try again later.", true,
         "The release check failed. \nPlease try again later."},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE adds the case name to every failure reported in this iteration.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(splitMessageText(QString::fromLatin1(c.message), c.split), QString::fromLatin1(c.expected));
    }
}

// While the recorder lives, both window kinds are captured in its lists and answered from it
// instead of being shown.
TEST_F(MessageWindows, RecorderReplacesTheWindows) {
    ScopedMessageRecorder recorder(services);
    // Only one entry is recorded after two calls, which proves an empty message produces no record
    // at all.
    DisplayMessageBox(services, QString()); // an empty message shows nothing
    DisplayMessageBox(services, QStringLiteral("Data copied to the clipboard!"), true, true,
                      QStringLiteral("Open folder"), QStringLiteral("/tmp/x"), true, false);
    ASSERT_EQ(recorder.information.size(), 1);
    const InformationMessage& m = recorder.information.first();
    EXPECT_EQ(m.message, QStringLiteral("Data copied to the clipboard!"));
    EXPECT_TRUE(m.split);
    EXPECT_TRUE(m.link);
    EXPECT_EQ(m.linkText, QStringLiteral("Open folder"));
    EXPECT_EQ(m.folder, QStringLiteral("/tmp/x"));
    EXPECT_TRUE(m.showDontShowAgain);
    EXPECT_FALSE(m.help);

    // The single queued answer serves the first question; the second, with the queue used up, gets
    // defaultAnswer, as its result 1 and unticked state show.
    recorder.answers = {QuestionAnswer{2, true}};
    recorder.defaultAnswer = QuestionAnswer{1, false};
    MsgBox first(services);
    EXPECT_EQ(first.msg(QStringLiteral("Download it?"), 4, QStringLiteral("Release"), 2, 2, true), 2);
    EXPECT_TRUE(first.g_bDontAsk);
    MsgBox second(services);
    EXPECT_EQ(second.MsgCstm(QStringLiteral("Again?"), QString(), 0, 1, false, {QStringLiteral("OK")}), 1);
    EXPECT_FALSE(second.g_bDontAsk);
    ASSERT_EQ(recorder.questions.size(), 2);
    // Button set 4 is recorded as its captions, the same Yes and No that a shown window uses.
    EXPECT_EQ(recorder.questions.at(0).buttons, QStringList({QStringLiteral("Yes"), QStringLiteral("No")}));
    EXPECT_EQ(recorder.questions.at(0).defaultButton, 2);
    EXPECT_EQ(recorder.questions.at(1).buttons, QStringList({QStringLiteral("OK")}));
}

TEST_F(MessageWindows, MyMsgboxShowsOnlyTheAskedExtrasAndFitsThem) {
    struct Case {
        const char* name;
        bool split, link, check, help;
    };
    const Case cases[] = {
        {"plain", false, false, false, false},    {"link", true, true, false, false},
        {"check box", false, false, true, false}, {"help", false, false, false, true},
        {"everything", true, true, true, true},
    };
    // Short and long messages: the buttons must fit under a one-word message too.
    for (const char* text : {"Saved", "The error has been written to the error log in your documents folder."}) {
        // Two texts times five cases gives ten layouts, each checked in a new box.
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " / " + text);
            MyMsgbox box(services);
            box.setup({QString::fromLatin1(text), c.split, c.link, QStringLiteral("Open folder"), QString(), c.check,
                       c.help});
            // show() is needed before the checks: children of a hidden window report isVisible()
            // as false, and the layout geometry is final only once the box is shown.
            box.show();
            auto* msg = box.findChild<QLabel*>("lblMsgBox");
            auto* link = box.findChild<QLabel*>("lblGotoFolder");
            auto* check = box.findChild<QCheckBox*>("chkDontShowAgain");
            auto* ok = box.findChild<QPushButton*>("cmdOK");
            auto* help = box.findChild<QPushButton*>("cmdHelp");
            // Stop here if any named child is missing, before the lookups below are dereferenced.
            ASSERT_TRUE(msg && link && check && ok && help);
            EXPECT_EQ(msg->text(), splitMessageText(QString::fromLatin1(text), c.split));
            EXPECT_EQ(link->isVisible(), c.link);
            EXPECT_EQ(check->isVisible(), c.check);
            EXPECT_EQ(help->isVisible(), c.help);
            EXPECT_TRUE(ok->isVisible());

            // Only visible widgets are checked for fit and overlap; hidden ones may keep any
            // geometry.
            QList<QWidget*> shown{msg, ok};
            if (c.link)
                shown << link;
            if (c.check)
                shown << check;
            if (c.help)
                shown << help;
            for (QWidget* w : shown)
                EXPECT_TRUE(insideClient(&box, w)) << qPrintable(w->objectName());
            // Each pair is compared once, so five shown widgets give ten pairs.
            for (int i = 0; i < shown.size(); ++i)
                for (int j = i + 1; j < shown.size(); ++j)
                    EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                        << qPrintable(shown[i]->objectName()) << " / " << qPrintable(shown[j]->objectName());

            if (c.help) {
                // Help left of OK on one row; help is the default button.
                EXPECT_LT(help->geometry().right(), ok->x());
                EXPECT_EQ(help->y(), ok->y());
                EXPECT_TRUE(help->isDefault());
            } else if (!c.check) {
                // Without help or check box, OK stands alone and is centred, within 2 pixels for
                // the integer halving of the width.
                EXPECT_NEAR(ok->geometry().center().x(), box.width() / 2, 2);
            }
            // The check box sits under the OK button, starting at the same x.
            if (c.check) {
                EXPECT_EQ(check->x(), ok->x());
                EXPECT_GT(check->y(), ok->geometry().bottom());
            }
            // The link sits under the message, centred on it.
            if (c.link) {
                EXPECT_GT(link->y(), msg->geometry().bottom());
                EXPECT_NEAR(link->geometry().center().x(), msg->geometry().center().x(), 2);
            }
        }
    }
}

// The shell hook records each target and returns true, so nothing is really opened; the two
// callbacks record every check box change and help request.
TEST_F(MessageWindows, MyMsgboxActions) {
    QStringList opened;
    services.setShellOpenHook([&opened](const QString& target) {
        opened << target;
        return true;
    });
    QList<bool> dontShow;
    QList<int> topics;
    services.messageBox().dontShowAgainChanged = [&dontShow](bool on) { dontShow << on; };
    services.messageBox().showHelpTopic = [&topics](int topic) { topics << topic; };

    struct Case {
        const char* name;
        QString folder;
        QString expected;
    };
    // With an empty folder, the link falls back to the user's documents location, which setup
    // stores in sMap.
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    for (const Case& c :
         {Case{"given folder", QStringLiteral("/tmp/calvoro-logs"), QStringLiteral("/tmp/calvoro-logs")},
          Case{"documents folder", QString(), docs}}) {
        SCOPED_TRACE(c.name);
        // Clearing per case means each case sees only the targets from its own click.
        opened.clear();
        MyMsgbox box(services);
        box.setup(
            {QStringLiteral("Written to the log."), true, true, QStringLiteral("Open folder"), c.folder, true, true});
        box.show();
        EXPECT_EQ(box.sMap, c.expected);
        clickLabel(box.findChild<QLabel*>("lblGotoFolder"));
        // One click on the link opens the resolved folder exactly once.
        EXPECT_EQ(opened, QStringList{c.expected});
    }

    MyMsgbox box(services);
    box.setup({QStringLiteral("Confirm"), false, false, QString(), QString(), true, true});
    box.show();
    auto* check = box.findChild<QCheckBox*>("chkDontShowAgain");
    // Two clicks toggle the box on and off, and each change is reported, giving true then false.
    check->click();
    check->click();
    EXPECT_EQ(dontShow, (QList<bool>{true, false}));
    box.findChild<QPushButton*>("cmdHelp")->click();
    // Help asks for topic 30 and leaves the box open; only OK hides it.
    EXPECT_EQ(topics, QList<int>{30});
    EXPECT_TRUE(box.isVisible());
    box.findChild<QPushButton*>("cmdOK")->click();
    EXPECT_FALSE(box.isVisible());
}

TEST_F(MessageWindows, CaptionsFollowTheLanguage) {
    // The language is read when the window is built, so the callback is set before each
    // construction; index 0 gives the first caption set and 1 the other.
    for (int language : {0, 1}) {
        services.messageBox().languageIndex = [language] { return language; };
        MyMsgbox info(services);
        EXPECT_EQ(info.windowTitle(), language ? QStringLiteral("Bericht") : QStringLiteral("Message"));
        EXPECT_EQ(info.findChild<QCheckBox*>("chkDontShowAgain")->text(),
                  language ? QStringLiteral("Niet meer &tonen") : QStringLiteral("Don't &show again"));
        MsgBox question(services);
        EXPECT_EQ(question.findChild<QCheckBox*>("chkDontAsk")->text(),
                  language ? QStringLiteral("Niet opnieuw vragen") : QStringLiteral("Don't ask me again"));
    }
}

// The check is queued first, runs inside DisplayMessageBox's modal loop and presses OK, which ends
// it; seen proves the check really ran.
TEST_F(MessageWindows, DisplayMessageBoxIsModalUntilOk) {
    bool seen = false;
    whenModal([&seen](QWidget* modal) {
        seen = modal->objectName() == QLatin1String("MyMsgbox");
        EXPECT_EQ(modal->findChild<QLabel*>("lblMsgBox")->text(), QStringLiteral("Data copied to the clipboard!"));
        modal->findChild<QPushButton*>("cmdOK")->click();
    });
    DisplayMessageBox(services, QStringLiteral("Data copied to the clipboard!"));
    EXPECT_TRUE(seen);
    // Once DisplayMessageBox returns, no modal window is left.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Each button-set code maps to a caption list, and codes 9 and 0 both fall back to a single Ok.
// The last button is pressed, so the expected result equals the caption count.
TEST_F(MessageWindows, MsgButtonSetsAndResult) {
    struct Case {
        int buttons;
        QStringList captions;
    };
    const Case cases[] = {
        {1, {"Ok", "Cancel"}}, {2, {"Abort", "Retry", "Ignore"}}, {3, {"Yes", "No", "Cancel"}},
        {4, {"Yes", "No"}},    {5, {"Retry", "Cancel"}},          {9, {"Ok"}},
        {0, {"Ok"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttons);
        // Press the last button: the result is its 1-based number.
        QStringList shown;
        whenModal([&shown](QWidget* modal) {
            // The buttons are named btnAction_0 upwards, and the scan stops at the first missing
            // name.
            for (int i = 0;; ++i) {
                auto* b = modal->findChild<QPushButton*>(QStringLiteral("btnAction_%1").arg(i));
                if (!b)
                    break;
                shown << b->text();
            }
            modal->findChild<QPushButton*>(QStringLiteral("btnAction_%1").arg(shown.size() - 1))->click();
        });
        MsgBox box(services);
        EXPECT_EQ(box.msg(QStringLiteral("Continue?"), c.buttons), c.captions.size());
        EXPECT_EQ(shown, c.captions);
        // g_lBtnClicked keeps the same 1-based number that msg returns.
        EXPECT_EQ(box.g_lBtnClicked, c.captions.size());
    }
}

// Closing with the close box yields 0 and clears the don't-ask state even after it was ticked;
// only a button press keeps the tick.
TEST_F(MessageWindows, DontAskStateAndCloseBox) {
    struct Case {
        const char* name;
        bool tick;
        bool close; // close with the window's close box instead of a button
        int expectedButton;
        bool expectedDontAsk;
    };
    const Case cases[] = {
        {"ticked, second button", true, false, 2, true},
        {"not ticked, second button", false, false, 2, false},
        {"ticked, closed", true, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        whenModal([c](QWidget* modal) {
            auto* check = modal->findChild<QCheckBox*>("chkDontAsk");
            // The check box starts visible and unticked whenever asking is enabled.
            EXPECT_TRUE(check->isVisible());
            EXPECT_FALSE(check->isChecked());
            if (c.tick)
                check->click();
            if (c.close)
                modal->close();
            else
                modal->findChild<QPushButton*>("btnAction_1")->click();
        });
        MsgBox box(services);
        EXPECT_EQ(box.MsgCstm(QStringLiteral("A new release is available. Download it?"), QStringLiteral("Release"), 2,
                              2, true, {QStringLiteral("Yes"), QStringLiteral("No")}),
                  c.expectedButton);
        EXPECT_EQ(box.g_lBtnClicked, c.expectedButton);
        EXPECT_EQ(box.g_bDontAsk, c.expectedDontAsk);
    }
}

// The default button index is clamped into 1 to the button count: 0 and -4 become 1, and 7 becomes
// 3. Focus goes to the same button.
TEST_F(MessageWindows, DefaultButtonIsClamped) {
    struct Case {
        int defaultBtn;
        int focused; // 1-based
    };
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{7, 3}, Case{-4, 1}}) {
        SCOPED_TRACE(c.defaultBtn);
        MsgBox box(services);
        box.setup({QStringLiteral("Save changes?"), QString(), 4, c.defaultBtn, false, MsgBox::buttonCaptions(3)});
        // buttonCaptions(3) must yield three buttons, or the indexing below would leave the list.
        ASSERT_EQ(box.btnAction.size(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(box.btnAction.at(i)->isDefault(), i == c.focused - 1) << i;
        EXPECT_EQ(box.focusWidget(), box.btnAction.at(c.focused - 1));
    }
}

// Six long captions cannot share one row within three quarters of the screen, so at least two rows
// form. Each row must be centred, with its buttons left to right without touching.
TEST_F(MessageWindows, LongCaptionsWrapIntoCentredRows) {
    const QStringList captions = {
        QStringLiteral("Download the new release now"),    QStringLiteral("Remind me again next week"),
        QStringLiteral("Show me the release notes first"), QStringLiteral("Open the website in my browser"),
        QStringLiteral("Never check for new releases"),    QStringLiteral("Cancel and keep this release")};
    MsgBox box(services);
    box.setup({QStringLiteral("Choose"), QStringLiteral("Release"), 0, 1, true, captions});
    box.show();
    ASSERT_EQ(box.btnAction.size(), captions.size());

    // Group the buttons by row.
    QMap<int, QList<QPushButton*>> rows;
    for (QPushButton* b : box.btnAction) {
        EXPECT_TRUE(insideClient(&box, b)) << qPrintable(b->text());
        // QMap keys rows by their top y and keeps them in ascending order, top to bottom.
        rows[b->y()] << b;
    }
    EXPECT_GE(rows.size(), 2);
    const int screenWidth = box.screen()->availableGeometry().width();
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        const QList<QPushButton*>& row = it.value();
        const int left = row.first()->x();
        // QRect::right() is left + width - 1, hence the extra 1: in a 400-pixel box, a last button
        // ending at 379 leaves a 20-pixel right margin, matching a row that starts at x = 20.
        const int right = box.width() - 1 - row.last()->geometry().right();
        EXPECT_NEAR(left, right, 2) << "row at " << it.key();
        // No row is wider than three quarters of the screen.
        EXPECT_LE(row.last()->geometry().right() - left, screenWidth * 3 / 4);
        for (int i = 1; i < row.size(); ++i)
            EXPECT_GT(row.at(i)->x(), row.at(i - 1)->geometry().right());
    }
    // Rows do not overlap, the check box is below the last one.
    QList<int> tops = rows.keys();
    // Each row must start below the previous row's bottom, measured by its first button.
    for (int i = 1; i < tops.size(); ++i)
        EXPECT_GT(tops.at(i), rows[tops.at(i - 1)].first()->geometry().bottom());
    auto* check = box.findChild<QCheckBox*>("chkDontAsk");
    EXPECT_GT(check->y(), rows[tops.last()].first()->geometry().bottom());
    EXPECT_TRUE(insideClient(&box, check));
}

// Icon codes 1 to 4 show the icon; 0 and the unknown 8 hide it. The check box stays hidden when
// asking is off.
TEST_F(MessageWindows, PromptTitleAndIcon) {
    struct Case {
        const char* name;
        int icon;
        bool iconShown;
    };
    for (const Case& c : {Case{"none", 0, false}, Case{"warning", 1, true}, Case{"information", 2, true},
                          Case{"error", 3, true}, Case{"question", 4, true}, Case{"unknown", 8, false}}) {
        SCOPED_TRACE(c.name);
        MsgBox box(services);
        box.setup({QStringLiteral("Continue?"), QString(), c.icon, 1, false, {QStringLiteral("Ok")}});
        box.show();
        // An empty title falls back to the application name.
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Calvoro")); // empty title: the application's
        auto* icon = box.findChild<QLabel*>("picIcon");
        auto* prompt = box.findChild<QLabel*>("lblMsg");
        EXPECT_EQ(icon->isVisible(), c.iconShown);
        // The prompt starts right of the icon.
        if (c.iconShown) {
            EXPECT_GT(prompt->x(), icon->geometry().right());
        }
        EXPECT_GT(box.btnAction.first()->y(), prompt->geometry().bottom());
        EXPECT_FALSE(box.findChild<QCheckBox*>("chkDontAsk")->isVisible());
    }

    // A prompt wider than three quarters of the screen wraps inside a screen-wide box.
    MsgBox wide(services);
    // Two hundred words give roughly a thousand characters, and trimmed() drops the final blank.
    const QString longPrompt = QStringLiteral("word ").repeated(200).trimmed();
    wide.setup({longPrompt, QStringLiteral("Long"), 2, 1, false, {QStringLiteral("Ok")}});
    wide.show();
    auto* prompt = wide.findChild<QLabel*>("lblMsg");
    const int screenWidth = wide.screen()->availableGeometry().width();
    EXPECT_TRUE(prompt->wordWrap());
    // The wrapped prompt ends within three quarters of the screen, the box stays within the
    // screen, and a height above three lines proves the text wrapped.
    EXPECT_LE(prompt->geometry().right(), screenWidth * 3 / 4);
    EXPECT_LE(wide.width(), screenWidth);
    EXPECT_GT(prompt->height(), 3 * prompt->fontMetrics().height());
    EXPECT_TRUE(insideClient(&wide, wide.btnAction.first()));
    EXPECT_GT(wide.btnAction.first()->y(), prompt->geometry().bottom());
}
