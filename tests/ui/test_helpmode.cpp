// Context help on the main window: the "?" label turns the help pointer on and off; in help
// mode a click on a control opens its topic once, and the control still does its own work.
#include "materials/materialeditor.h"
#include "support/helpmode.h"
#include "support/helpwindow.h"
#include "support/msgbox.h"
#include "test_mainwindow_fixture.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace calvoro {
namespace {

// A left click as the mouse delivers it: press and release in the middle of the control.
void click(QWidget* target) {
    const QPointF local = QRectF(target->rect()).center();
    const QPointF global = target->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

class HelpModeTest : public testing::MainWindowTest {
protected:
    void SetUp() override {
        testing::MainWindowTest::SetUp();
        const QString file = dir.filePath(QStringLiteral("English.html"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html><body><a name=\"topic-50\"></a>Inputs</body></html>");
        f.close();
        w->setHelpFilePath(file);
        w->show();
        lblHelp = w->findChild<QLabel*>(QStringLiteral("lblHelp"));
        ASSERT_NE(lblHelp, nullptr);
    }
    void TearDown() override {
        endHelpMode(services);
        CloseAllHelpWindows(services);
        QApplication::processEvents();
        testing::MainWindowTest::TearDown();
    }
    QWidget* control(const char* name) {
        auto* c = w->findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    int shownTopic() {
        return helpWindow(services) && helpWindow(services)->isVisible() ? helpWindow(services)->currentTopic() : -1;
    }

    QTemporaryDir dir;
    QLabel* lblHelp = nullptr;
    ScopedMessageRecorder recorder{services};
};

// The topic of a click in help mode, for single controls, array elements and panels.
TEST_F(HelpModeTest, ClickInHelpModeOpensTheControlsTopicOnce) {
    struct Case {
        const char* control;
        int topic;
    } cases[] = {
        {"txtFn", 50},
        {"lblR11_1", 50},
        {"lblMat_8", 65},
        {"txtD1", 60},
        {"lblCxyzResult_1", 110},
        {"prmCircular", 110},
        {"txtRa2", 120},
        {"lblMinHardnessHV2", 130},
        {"lblCz", 150},
        {"lblEnLine", 160},
        {"picContact", 190},
        {"lblTzxDepthRes", 200},
        {"lblQuantityValue_contact_area", 110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        CloseAllHelpWindows(services);
        QApplication::processEvents();
        click(lblHelp);
        ASSERT_TRUE(helpPointerActive(services));
        click(control(c.control));
        EXPECT_EQ(shownTopic(), c.topic);
        EXPECT_FALSE(helpPointerActive(services));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // Help mode ended: the next click is an ordinary one.
        CloseAllHelpWindows(services);
        QApplication::processEvents();
        click(control(c.control));
        EXPECT_EQ(shownTopic(), -1);
    }
}

// "?" twice leaves help mode without opening anything; a unit label has no topic and keeps
// help mode on, and a click on a label inside a results panel does not open the panel's topic.
TEST_F(HelpModeTest, ControlsWithoutTopicKeepHelpModeOn) {
    click(lblHelp);
    click(lblHelp);
    EXPECT_FALSE(helpPointerActive(services));
    EXPECT_EQ(shownTopic(), -1);

    click(lblHelp);
    for (const char* name : {"lblMat_2", "lblContactRadUnitA", "lblMat_11"}) {
        SCOPED_TRACE(name);
        click(control(name));
        EXPECT_TRUE(helpPointerActive(services));
        EXPECT_EQ(shownTopic(), -1);
    }
    click(control("txtRa1"));
    EXPECT_EQ(shownTopic(), 120);
}

// The material button opens topic 40 and then the editor, as without help mode.
TEST_F(HelpModeTest, MaterialButtonOpensItsTopicAndTheEditor) {
    click(lblHelp);
    click(control("cmdMaterial"));
    EXPECT_EQ(shownTopic(), 40);
    MaterialEditor* editor = testing::shownMaterialEditor(w.get());
    ASSERT_NE(editor, nullptr);
    editor->close();
}

// A missing help file: the message, and help mode ends.
TEST_F(HelpModeTest, MissingHelpFileSaysSoAndEndsHelpMode) {
    w->setHelpFilePath(dir.filePath(QStringLiteral("Nederlands.chm")));
    click(lblHelp);
    click(control("chkTraction"));
    ASSERT_EQ(recorder.information.size(), 1);
    EXPECT_EQ(recorder.information.at(0).message, w->missingHelpFileText());
    EXPECT_FALSE(recorder.information.at(0).message.isEmpty());
    EXPECT_FALSE(helpPointerActive(services));
    EXPECT_EQ(shownTopic(), -1);
}

TEST(HelpTopics, ArrayElementsAndUnlistedNames) {
    struct Case {
        const char* name;
        int topic;
    } cases[] = {
        {"cmdMaterial", 40},       {"lblR22_0", 50}, {"lblMat_0", 50},
        {"lblMat_9", 65},          {"lblMat_5", 0},  {"lblMat_10", 0},
        {"lblOrthoStress_1", 200}, {"lblTzx", 200},  {"txtE1", 0},
        {"lblR11_x", 0},           {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(helpTopicFor(QString::fromLatin1(c.name)), c.topic);
    }
}

} // namespace
} // namespace calvoro
