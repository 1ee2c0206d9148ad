// The main window's state handed to the graph window, and the graph window's answers put
// back into the main window.
#include "mainwindow/graphsourceadapter.h"

#include "graphs/graphwindow.h"
#include "language/linegroups.h"
#include "run/rules/tangentialload.h"
#include "session/reporttext.h"
#include "session/resulttext.h"
#include "session/units.h"

namespace calvoro {

// The graph window is created with this adapter as its source, and its four signals are wired once
// here. Each setting the user changes in it is written straight back to the session or the main
// window, so the next opening reads it from there.
GraphSourceAdapter::GraphSourceAdapter(Services& services, MainCalvoro& main)
    : GraphSource(&main), m_main(main), m_window(new GraphWindow(services, *this, &main)) {
    connect(m_window, &GraphWindow::openChanged, &main, &MainCalvoro::graphWindowOpenChanged);
    // The session takes the resolution together with the open flag it already holds, so a change
    // of resolution neither opens nor closes the graphs.
    connect(m_window, &GraphWindow::resolutionChanged, this,
            [this](int resolution) { m_main.session().setGraphs(m_main.session().graphsOpen(), resolution); });
    connect(m_window, &GraphWindow::exportFolderChanged, this,
            [this](const QString& folder) { m_main.setGraphExportFolder(folder); });
    connect(m_window, &GraphWindow::pictureFormatChanged, this,
            [this](const QString& format) { m_main.setGraphPictureFormat(format); });
}

// m_window is a QPointer: if the window has already been deleted elsewhere it reads null, and
// deleting a null pointer does nothing.
GraphSourceAdapter::~GraphSourceAdapter() {
    delete m_window;
}

// Turns an SI value into the number and unit text of the session's current unit system; the graph
// window only places the two strings.
ValueText GraphSourceAdapter::formatValue(double siValue, DisplayQuantity q) const {
    const ShownValue shown = formatResult(session().unitsSI(), siValue, q);
    return {shown.number, shown.unit};
}

ValueText GraphSourceAdapter::formatReadOutLength(double metres) const {
    const ShownValue shown = calvoro::formatReadOutLength(session().unitsSI(), metres);
    return {shown.number, shown.unit};
}

ExportDescription GraphSourceAdapter::exportDescription() const {
    return exportDescriptionOf(session());
}

// Every field comes from the session's stored texts and options, not from the main window's boxes.
// The unit captions follow the unit system in force at the time of the call.
ExportDescription exportDescriptionOf(const CalculationSession& s) {
    const bool si = s.unitsSI();
    ExportDescription d;
    d.lineContact = s.options().lineContact;
    d.E1 = s.text(InputField::E1);
    d.E2 = s.text(InputField::E2);
    d.Nu1 = s.text(InputField::Nu1);
    d.Nu2 = s.text(InputField::Nu2);
    d.R11 = s.text(InputField::R11);
    d.R12 = s.text(InputField::R12);
    d.R21 = s.text(InputField::R21);
    d.R22 = s.text(InputField::R22);
    d.inf12 = s.options().infinite12;
    d.inf21 = s.options().infinite21;
    d.inf22 = s.options().infinite22;
    d.Fn = s.text(InputField::Fn);
    d.modulusUnit = unitCaption(Quantity::Modulus, si);
    d.lengthUnit = unitCaption(Quantity::Length, si);
    d.forceUnit = unitCaption(Quantity::Force, si);
    // A material typed in by hand has no name to state.
    d.material1 = s.materialIndex(1) > 0 ? oneLineText(s.materialName(1)) : QString();
    // Same rule for body 2: an index of 0 leaves the material name empty.
    d.material2 = s.materialIndex(2) > 0 ? oneLineText(s.materialName(2)) : QString();
    d.friction = s.text(InputField::Friction);
    d.tangentialLoad = s.options().tangentialLoad;
    // The slip fields are filled only while a tangential load is on and the session requests a
    // slip stage; otherwise slip, slipOption and Ftan keep their default-constructed values.
    if (s.options().tangentialLoad && s.slipStageRequested()) {
        // The result reads "<slip caption> <chosen option>;  <tangential force caption> <Ftan>
        // <force unit>", each language line trimmed.
        d.slip = s.line(kSlipOptionLine).trimmed() + QLatin1Char(' ') +
                 s.line(lines::slipOptionLine(s.options().slipMode)).trimmed() + QStringLiteral(";  ") +
                 s.line(kTangentialForceLine).trimmed() + QLatin1Char(' ') + s.text(InputField::Ftan) +
                 QLatin1Char(' ') + unitCaption(Quantity::Force, si);
        d.slipOption = s.line(lines::slipOptionLine(s.options().slipMode)).trimmed();
        d.Ftan = s.text(InputField::Ftan);
    }
    return d;
}

// The QPointer guard makes both calls do nothing once the window is gone.
void GraphSourceAdapter::showGraphs() {
    if (m_window)
        m_window->showGraphs();
}

void GraphSourceAdapter::closeGraphs() {
    if (m_window)
        m_window->close();
}

} // namespace calvoro
