// Calvoro: Hertzian contact stress calculator.
#include "mainwindow/extraswiring.h"
#include "mainwindow/maincalvoro.h"
#include "support/services.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("Calvoro");
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/calvoro.svg")));
    // The program's one set of services, handed to every window; it outlives them all.
    calvoro::Services services;
    calvoro::MainCalvoro w(services);
    w.show();
    // The window's position was settled while loading; showing may move it.
    w.move(w.lWindowLeft, w.lWindowTop);
    calvoro::StartupUpdateCheck(w);
    return app.exec();
}
