// Entry point of the Qt test programs, compiled once for all of them: offscreen
// platform, pinned locale, test-mode standard folders under a home folder of this
// process alone (test programs run in parallel and every window saves its settings
// on close), and a guard that fails the test that leaves a modal window open,
// instead of letting it hang.
#include "stray_modal_guard.h"

#include <QApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (home.isValid())
        qputenv("HOME", home.path().toLocal8Bit());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("Calvoro");
    QCoreApplication::setOrganizationName(QString());

    const StrayModalGuard modalGuard(2000);

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
