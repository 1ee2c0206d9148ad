// Two programs' services side by side in one process: everything a window's services keep
// (folders, error log, messages, desktop shell, language of the message windows, help
// pointer, release found) stays with that window.
#include "mainwindow/maincalvoro.h"
#include "support/helpmode.h"
#include "support/msgbox.h"
#include "support/services.h"
#include "tests/program_folders_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <gtest/gtest.h>

namespace calvoro {
namespace {

TEST(Services, TwoWindowsOnServicesOfTheirOwnKeepApart) {
    testing::ProgramFolders a, b;
    MainCalvoro wa(a.services), wb(b.services);
    a.messages.information.clear();
    b.messages.information.clear();

    // Each window's data files lie in its own folders.
    EXPECT_TRUE(wa.settingsPath().startsWith(a.path())) << wa.settingsPath().toStdString();
    EXPECT_TRUE(wb.settingsPath().startsWith(b.path())) << wb.settingsPath().toStdString();

    // An engine that runs out of steps warns in its own window's strip and mails, on a click on
    // the support address, through its own window's services.
    wa.session().engineHost().iterationLimitExceeded();
    EXPECT_TRUE(a.messages.information.isEmpty());
    QLabel* link = nullptr;
    for (QLabel* l : wa.findChild<QWidget*>(QStringLiteral("warningStrip"))->findChildren<QLabel*>())
        if (l->text().contains(QStringLiteral("<a href=")))
            link = l;
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(a.opened.isEmpty());
    emit link->linkActivated(QStringLiteral("action"));
    EXPECT_EQ(a.opened.size(), 1);
    EXPECT_TRUE(b.messages.information.isEmpty());
    EXPECT_TRUE(b.opened.isEmpty());

    // An engine's error lands in its own window's log.
    wb.session().lineEngine().host.logError("calcExactBas.calcLine", "Overflow", {"Positie=20"});
    EXPECT_TRUE(b.errorLog().contains("Sub-procedure: calcExactBas.calcLine")) << b.errorLog().toStdString();
    EXPECT_TRUE(a.errorLog().isEmpty());

    // The message windows speak the language of their own window.
    wb.findChild<QComboBox*>(QStringLiteral("cboTaal"))->setCurrentIndex(1);
    EXPECT_EQ(MyMsgbox(a.services).windowTitle(), QStringLiteral("Message"));
    EXPECT_EQ(MyMsgbox(b.services).windowTitle(), QStringLiteral("Bericht"));

    // Help mode of one window leaves the other's pointer alone.
    toggleHelpPointer(a.services);
    EXPECT_TRUE(helpPointerActive(a.services));
    EXPECT_FALSE(helpPointerActive(b.services));
    endHelpMode(a.services);

    // A release found by one is not offered by the other.
    a.services.release().strLatestRelNr = QStringLiteral("3.7.0");
    a.services.release().bNewReleaseAvailable = true;
    EXPECT_FALSE(b.services.release().bNewReleaseAvailable);
    EXPECT_TRUE(b.services.release().strLatestRelNr.isEmpty());
}

// A window that goes takes its hooks out of the message windows, unless a later window has
// set its own; the message windows never call into a window that is gone.
TEST(Services, MessageWindowsFollowTheLatestWindowAndForgetOneThatWent) {
    testing::ProgramFolders folders;
    auto first = std::make_unique<MainCalvoro>(folders.services);
    {
        MainCalvoro second(folders.services);
        second.findChild<QComboBox*>(QStringLiteral("cboTaal"))->setCurrentIndex(1);
        first.reset();
        EXPECT_EQ(MyMsgbox(folders.services).windowTitle(), QStringLiteral("Bericht"));
    }
    EXPECT_FALSE(folders.services.messageBox().languageIndex);
    EXPECT_EQ(MyMsgbox(folders.services).windowTitle(), QStringLiteral("Message"));
}

} // namespace
} // namespace calvoro
