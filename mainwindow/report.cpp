// The clipboard report of the main window: the session's report text and, while its panel is
// open, the film and margins, put on the clipboard.
#include "mainwindow/maincalvoro.h"
#include "mainwindow/filmpanel.h"
#include "run/filmlanguagelines.h"
#include "language/english/linenames.h"
#include "session/reporttext.h"
#include "support/msgbox.h"
#include "support/services.h"

#include <QApplication>
#include <QClipboard>

namespace calvoro {

QString MainCalvoro::MakeTextString() {
    QString text = calvoro::MakeTextString(m_session);
    // While the film panel is open the window shows its film and margins: the report holds them
    // after the designed lines, as the printed report does.
    if (filmPanel().isOpen()) {
        text += QStringLiteral("\r\n    ") + line(kFilmReportTitleLine) + QStringLiteral(":\r\n");
        for (const auto& row : filmPanel().reportRows())
            text += (row.first.isEmpty() ? row.second : row.first + QStringLiteral(" =\t") + row.second) +
                    QStringLiteral("\r\n");
    }
    return text;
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
