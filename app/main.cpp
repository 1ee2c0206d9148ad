// Calvoro: Hertzian contact stress calculator.
#include "calvoro_version.h"
#include "mainwindow/maincalvoro.h"
#include "support/services.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstring>

namespace {

const char* kUsage = R"(Usage: calvoro [--help] [--version] [file.calvoro]

Calvoro calculates the contact stresses between two elastic bodies after Hertz.
Without options it opens the calculator window.

  --help       show this text and exit
  --version    show the program name and version and exit

A case file (.calvoro) given as an argument is accepted; the window opens
with the inputs of the last session. The usual Qt options (such as
-platform) are passed on to Qt. For batch calculations see calvoro-cli.
)";

// Answered before any window system is needed, so both work without a display.
bool answersWithoutWindow(int argc, char** argv, int& exitCode) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("Calvoro %s %s\n", CALVORO_VERSION_TEXT, CALVORO_VERSION_COMMENTS);
            exitCode = 0;
            return true;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            exitCode = 0;
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    if (answersWithoutWindow(argc, argv, exitCode))
        return exitCode;

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("Calvoro");
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(CALVORO_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/calvoro.svg")));
    // The program's one set of services, handed to every window; it outlives them all.
    calvoro::Services services;
    calvoro::MainCalvoro w(services);
    w.show();
    // The window's position was settled while loading; showing may move it.
    w.move(w.loadedPosition());
    w.StartupUpdateCheck();
    return app.exec();
}
