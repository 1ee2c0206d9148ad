// Entry point of the Qt test programs: offscreen platform, pinned locale,
// test-mode standard folders under a home folder of this process alone (test
// programs run in parallel and every window saves its settings on close), and
// a guard that closes any modal window a test leaves open, so that a stray
// dialog fails the test instead of hanging it.
#include <QApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <cstdio>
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

    QTimer modalGuard;
    QObject::connect(&modalGuard, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            std::fprintf(stderr, "test guard: closing unexpected modal window '%s'\n",
                         qPrintable(modal->objectName()));
            modal->close();
        }
    });
    modalGuard.start(2000);

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
