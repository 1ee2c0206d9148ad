// The clipboard report of the main window: the session's report text, put on the clipboard.
#include "mainwindow/report.h"

#include "mainwindow/maincalvoro.h"
#include "session/reporttext.h"
#include "support/msgbox.h"
#include "support/services.h"

#include <QApplication>
#include <QClipboard>

namespace calvoro {

QString MakeTextString(MainCalvoro& w) {
    w.syncSession();
    return MakeTextString(w.session());
}

void picCopy_Click(MainCalvoro& w) {
    const QString report = MakeTextString(w);
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(report);
    DisplayMessageBox(w.services(), w.line(123), false, false, QString(), QString(), false, false, &w);
}

} // namespace calvoro
