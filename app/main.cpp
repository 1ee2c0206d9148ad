// Calvoro: Hertzian contact stress calculator.
#include "mainwindow/maincalvoro.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("Calvoro");
    calvoro::MainCalvoro w;
    w.show();
    // The window's position was settled while loading; showing may move it.
    w.move(w.lWindowLeft, w.lWindowTop);
    return app.exec();
}
