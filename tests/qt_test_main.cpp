// Entry point of the Qt test programs, compiled once for all of them: offscreen
// platform on a screen of 1920 x 1200 (a program may name a screen of its own in
// QT_QPA_PLATFORM, "offscreen:configfile=..."), pinned locale, test-mode standard folders under a home folder of this
// process alone (test programs run in parallel and every window saves its settings
// on close), and a guard that fails the test that leaves a modal window open,
// instead of letting it hang.
#include "stray_modal_guard.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QTemporaryDir home;
    if (home.isValid())
        qputenv("HOME", home.path().toLocal8Bit());
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen:"))) {
        // The windows are laid out as on a desktop screen, not on the platform's 800 x 600.
        QByteArray platform("offscreen");
        QFile config(QDir(home.path()).filePath(QStringLiteral("screen.json")));
        if (home.isValid() && config.open(QIODevice::WriteOnly)) {
            config.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1920, "height": 1200,
                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            config.close();
            platform += ":configfile=" + config.fileName().toLocal8Bit();
        }
        qputenv("QT_QPA_PLATFORM", platform);
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("Calvoro");
    QCoreApplication::setOrganizationName(QString());

    const StrayModalGuard modalGuard(2000);

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
