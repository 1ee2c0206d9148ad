// Export of the graph window's data: the folder box and its rules, and the data set of the
// selected view written with the description of the inputs.
#include "graphs/graphexport.h"
#include "graphs/graphsource.h"
#include "graphs/graphwindow.h"
#include "support/msgbox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <vector>

namespace calvoro {

void GraphWindow::txtMap_Change() {
    if (m_editingFolder)
        return;
    m_editingFolder = true;
    const QString normal = normaliseFolderText(txtMap->text());
    if (normal != txtMap->text()) {
        const int cursor = txtMap->cursorPosition();
        txtMap->setText(normal);
        txtMap->setCursorPosition(std::min(cursor, static_cast<int>(normal.size())));
    }
    m_editingFolder = false;
    const bool valid = isValidFolderText(normal);
    cmdExport->setEnabled(valid && !bContour);
    const QString tip = valid ? QString() : QStringLiteral("No valid directory");
    cmdExport->setToolTip(valid ? L(264) : tip);
    txtMap->setToolTip(valid ? L(232) : tip);
}

void GraphWindow::cmdExport_Click() {
    if (chkOnTop->isChecked())
        chkOnTop->setChecked(false);
    // The data set of the view option that is selected for the contact kind.
    GraphDataSet set;
    const std::vector<QRadioButton*> options =
        lineContact() ? std::vector<QRadioButton*>{optStressLine, optTrescaLine, optForceDzLine}
                      : std::vector<QRadioButton*>{optSxyzt, optSxyZ0, optDz, optTresca, optForceDz};
    const auto selected = std::find_if(options.begin(), options.end(), [](QRadioButton* b) { return b->isChecked(); });
    if (selected == options.end() || !dataSetForOption(lineContact(), (*selected)->objectName(), set))
        return;
    const ExportResult r = exportGraphData(txtMap->text(), data, set, si(), m_source.exportDescription(), QLocale());
    if (!r.ok) {
        logError(QStringLiteral("frmGraphs.cmdExport_Click"), r.error);
        return;
    }
    emit exportFolderChanged(r.folder);
    QString shown = r.folder;
    while (shown.size() > 3 && (shown.endsWith(QLatin1Char('/')) || shown.endsWith(QLatin1Char('\\'))))
        shown.chop(1);
    DisplayMessageBox(m_services, L(291) + QLatin1Char('\n') + shown, false, true, L(231), shown, false, false, this);
}

} // namespace calvoro
