// Calvoro: Hertzian contact stress calculator.
#include "calvoro_version.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("Calvoro");
    QMainWindow w;
    w.setObjectName("frmMainCalvoro");
    w.setWindowTitle(QString("Calvoro %1 %2").arg(CALVORO_VERSION_TEXT, CALVORO_VERSION_COMMENTS));
    w.show();
    return app.exec();
}
