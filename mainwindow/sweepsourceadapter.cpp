// The main window's session handed to the sweep window, and its answers put back.
#include "mainwindow/sweepsourceadapter.h"

#include "mainwindow/casecontroller.h"
#include "mainwindow/filmpanel.h"
#include "mainwindow/graphsourceadapter.h"

namespace calvoro {

SweepSourceAdapter::SweepSourceAdapter(Services& services, MainCalvoro& main)
    : SweepSource(&main), m_main(main), m_window(new SweepWindow(services, *this, &main)) {
    connect(m_window, &SweepWindow::exportFolderChanged, this,
            [this](const QString& folder) { m_main.setGraphExportFolder(folder); });
    connect(m_window, &SweepWindow::pictureFormatChanged, this,
            [this](const QString& format) { m_main.setGraphPictureFormat(format); });
}

SweepSourceAdapter::~SweepSourceAdapter() {
    delete m_window;
}

RunInputs SweepSourceAdapter::runInputs() const {
    // The film is computed at every point while it is wanted (its panel is open), as the panel
    // shows it.
    return m_main.session().runInputs();
}

ExportDescription SweepSourceAdapter::exportDescription() const {
    return exportDescriptionOf(m_main.session());
}

void SweepSourceAdapter::setSweepSettings(const SweepSettings& settings) {
    m_main.session().setSweep(settings);
    // The case holds the sweep: its unsaved-changes mark follows.
    m_main.cases().scheduleModifiedCheck();
}

} // namespace calvoro
