// The main window's state handed to the graph window, and the graph window's answers put
// back into the main window.
#include "mainwindow/graphsourceadapter.h"

#include "graphs/graphwindow.h"
#include "mainwindow/panelframe.h"
#include "mainwindow/showresults.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace calvoro {

GraphSourceAdapter::GraphSourceAdapter(Services& services, MainCalvoro& main)
    : GraphSource(&main), m_main(main), m_window(new GraphWindow(services, *this, &main)) {
    connect(m_window, &GraphWindow::openChanged, &main, &MainCalvoro::graphWindowOpenChanged);
    connect(m_window, &GraphWindow::resolutionChanged, this, [this](int resolution) { m_main.iResol = resolution; });
    connect(m_window, &GraphWindow::exportFolderChanged, this,
            [this](const QString& folder) { m_main.sDataFolder = folder; });
    connect(m_window, &GraphWindow::pictureFormatChanged, this,
            [this](const QString& format) { m_main.sGraphPictureFormat = format; });
}

GraphSourceAdapter::~GraphSourceAdapter() {
    delete m_window;
}

bool GraphSourceAdapter::tangentialLoad() const {
    return m_main.chkTraction->isChecked();
}

bool GraphSourceAdapter::body2Flat() const {
    return m_main.chkInf21->isChecked();
}

bool GraphSourceAdapter::resultsValid() const {
    // The results panels give way to the message panel whenever the inputs give no valid
    // calculation, also on the paths that keep the results of the run before.
    return m_main.prmNoValidResults->isHidden();
}

ValueText GraphSourceAdapter::formatValue(double value, const QString& unitKey) const {
    const ShownValue shown = formatResult(m_main.bSI, value, unitKey);
    return {shown.number, shown.unit};
}

ExportDescription GraphSourceAdapter::exportDescription() const {
    const MainCalvoro& m = m_main;
    ExportDescription d;
    d.lineContact = m.bLineContact;
    d.E1 = m.txtE1->text();
    d.E2 = m.txtE2->text();
    d.Nu1 = m.txtNu1->text();
    d.Nu2 = m.txtNu2->text();
    d.R11 = m.txtR11->text();
    d.R12 = m.txtR12->text();
    d.R21 = m.txtR21->text();
    d.R22 = m.txtR22->text();
    d.inf12 = m.chkInf12->isChecked();
    d.inf21 = m.chkInf21->isChecked();
    d.inf22 = m.chkInf22->isChecked();
    d.Fn = m.txtFn->text();
    d.modulusUnit = m.lblMat[2]->text();
    d.lengthUnit = m.lblR11[1]->text();
    d.forceUnit = m.lblForce->text();
    d.material1 = m.cboMatList1->currentText();
    d.material2 = m.cboMatList2->currentText();
    d.friction = m.txtFriction->text();
    return d;
}

void GraphSourceAdapter::showGraphs() {
    if (m_window)
        m_window->showGraphs();
}

void GraphSourceAdapter::closeGraphs() {
    if (m_window)
        m_window->close();
}

} // namespace calvoro
