// The clipboard report of the main window: the session's report text, put on the clipboard.
#include "mainwindow/maincalvoro.h"
#include "language/english/linenames.h"
#include "session/reporttext.h"
#include "support/msgbox.h"
#include "support/services.h"

#include <QApplication>
#include <QClipboard>

namespace calvoro {

QString MainCalvoro::MakeTextString() {
    return calvoro::MakeTextString(m_session);
}

void MainCalvoro::picCopy_Click() {
    const QString report = MakeTextString();
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(report);
    DisplayMessageBox(services(), line(lines::kDataCopiedToTheClipboard), false, false, QString(), QString(), false,
                      false, this);
}

} // namespace calvoro
