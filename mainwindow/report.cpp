// Clipboard report of the main window's inputs and results.
#include "mainwindow/report.h"

namespace calvoro {

QString MakeTextString(MainCalvoro&) {
    return QString();
}
void picCopy_Click(MainCalvoro&) {}

} // namespace calvoro
