// Calculation side of the main window: the driver that runs the point or line
// engine with the window's inputs, the load options (tangential force, rolling,
// lubrication and load cycles) and the two result panels.
#include "engine/common.h"
#include "language/english/linenames.h"
#include "mainwindow/contactsketch.h"
#include "mainwindow/dimensionspanel.h"
#include "mainwindow/filmpanel.h"
#include "mainwindow/forcepanel.h"
#include "mainwindow/lifetimepanel.h"
#include "mainwindow/materialpanel.h"
#include "mainwindow/maincalvoro.h"
#include "mainwindow/panelframe.h"
#include "mainwindow/resultpanels.h"
#include "mainwindow/showresults.h"
#include "mainwindow/validity.h"
#include "mainwindow/widgetmaking.h"
#include "session/numbertext.h"
#include "run/rules/contactrules.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <cmath>
#include <cstring>

namespace calvoro {

// ---------------------------------------------------------------- driver

void MainCalvoro::DoCalculations() {
    if (!bCalcEnabled) {
        if (m_session.graphsOpen() && graphs)
            graphs->clearGraph();
        return;
    }
    const bool saved = bCalcEnabled;
    const RunReport run = m_session.DoCalculations();
    bCalcEnabled = saved;
    const bool line = m_session.options().lineContact;
    switch (run.outcome) {
    case RunOutcome::AngleOutOfRange:
        showNoValidResults(run.message);
        if (m_session.graphsOpen() && graphs)
            graphs->clearGraph();
        break;
    case RunOutcome::InvalidCombination:
        showInvalidCombination();
        break;
    case RunOutcome::Succeeded:
    case RunOutcome::Failed:
        if (line) {
            const QString note = m_session.inputs().dblR11 <= 0 || m_session.inputs().dblR21 <= 0 ? sNegRadiusLineStiff
                                                                                                  : sSeeHelpLineStiff;
            m_results->setLineStiffnessTip(note);
        }
        setTangentialLoadCaption();
        if (run.outcome == RunOutcome::Succeeded) {
            // The session's resultsChanged filled the result panel.
            picGraphs->setEnabled(true);
            picCopy->setEnabled(true);
            loopCapWarning(run);
            if (m_session.graphsOpen() && !bLanguageChanging && graphs) {
                if (line)
                    graphs->refreshAfterLine();
                else
                    graphs->refreshAfterPoint();
            }
        } else {
            showNoValidResults(run.message, !run.badRadii);
            picGraphs->setEnabled(false);
            picCopy->setEnabled(false);
            if (!run.badRadii)
                ShowValidityMarks();
            if (m_session.graphsOpen() && graphs)
                graphs->clearGraph();
        }
        break;
    }
    m_filmPanel->refresh();
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    notifySweeps();
}

// ---------------------------------------------------------------- load options

void MainCalvoro::setTangentialLoadCaption() {
    if (sTractionCaption.isEmpty())
        return; // before the language is applied, which sets it
    const bool alongY = !m_session.options().lineContact && m_session.largerAxisAlongX();
    m_force->tangentialLoadBox()->setText(sTractionCaption +
                                          (alongY ? QStringLiteral(" (Fy)") : QStringLiteral(" (Fx)")));
}

// The session's side of the tangential load; the force panel shows the controls that belong to
// the options. `panel` is false where the load is switched off or the contact rolls.
void MainCalvoro::ShowTractionControls(bool panel) {
    const bool rolling = m_session.options().rolling;
    QString friction = QStringLiteral("0");
    if (panel) {
        if (rolling) {
            // A rolling contact takes no tangential load.
            m_session.setTangentialLoad(false);
            m_session.setValue(InputField::Friction, 0);
        }
        if (!m_session.options().tangentialLoad) {
            m_session.setValue(InputField::Friction, 0);
            return;
        }
        // A tangential load always has a slip option: sliding when none is chosen (a settings
        // file without one).
        if (m_session.options().slipMode < 0)
            m_session.setSlipMode(kSlipFull);
        if (m_session.options().slipMode != kSlipNone)
            friction = inputBox(InputField::Friction)->text();
    }
    ChangeInput(friction, InputKind::Friction, InputField::Friction);
}

void MainCalvoro::showTangentialStiffnessRows() {
    m_results->showHorizontalStiffnessRows(m_session.tangentialStiffnessDefined());
}

// Without a full set of lifetime inputs there is no hardness, so no modulus mark either.
void MainCalvoro::clearModulusMarks() {
    for (QLineEdit* e : {inputBox(InputField::E1), inputBox(InputField::E2)}) {
        QPalette p = e->palette();
        p.setColor(QPalette::Base, Qt::white);
        e->setPalette(p);
    }
    ClearModulusWarning();
}

void MainCalvoro::chkTraction_Click() {
    if (m_session.options().tangentialLoad) {
        ShowTractionControls(true);
    } else {
        m_session.setValue(InputField::Friction, 0);
        ShowTractionControls(false);
    }
    showTangentialStiffnessRows();
    if (bCalcEnabled)
        DoCalculations();
}

void MainCalvoro::optStatic_Click(int index) {
    // The result panels show the free-rolling rows while the session's contact rolls.
    if (index == 0) {
        ShowTractionControls(true);
        if (m_session.options().tangentialLoad) {
            if (m_session.options().slipMode != kSlipNone)
                ChangeInput(inputBox(InputField::Friction)->text(), InputKind::Friction, InputField::Friction);
        } else {
            m_session.setValue(InputField::Friction, 0);
        }
    } else if (index == 1) {
        ShowTractionControls(false);
        m_session.setValue(InputField::Friction, 0);
    }
    showTangentialStiffnessRows();
    if (bCalcEnabled)
        DoCalculations();
}

void MainCalvoro::optSlip_Click(int index) {
    if (index < 0 || index > 2)
        return;
    // No slip knows no friction limit; the other two take the friction box.
    const bool friction = m_session.options().tangentialLoad && !m_session.options().rolling && index != kSlipNone;
    ChangeInput(friction ? inputBox(InputField::Friction)->text() : QStringLiteral("0"), InputKind::Friction,
                InputField::Friction);
    showTangentialStiffnessRows();
    // The option decides what is computed: results of another option must not stay.
    if (bCalcEnabled && m_session.options().tangentialLoad)
        DoCalculations();
}

void MainCalvoro::FillLoadCycleLists(int regime, const QString& keep1, const QString& keep2) {
    LifetimePanel& p = *m_lifetime;
    QStringList entries{QStringLiteral("0")};
    if (regime > 0 && regime <= 3) {
        const QStringList all = CalculationSession::loadCycleEntries(regime);
        for (int i = 1; i < all.size(); ++i)
            entries << all[i];
    }
    p.fillLoadCycleLists(entries);
    if (regime <= 0 || regime > 3) {
        const bool saved = bCalcEnabled;
        bCalcEnabled = false;
        p.selectLoadCyclesQuietly(1, 0);
        cboLoadCycles1_Click();
        p.selectLoadCyclesQuietly(2, 0);
        cboLoadCycles2_Click();
        bCalcEnabled = saved;
        return;
    }
    p.selectLoadCyclesQuietly(1, std::max(0, p.findLoadCycles(1, keep1)));
    cboLoadCycles1_Click();
    p.selectLoadCyclesQuietly(2, std::max(0, p.findLoadCycles(2, keep2)));
    cboLoadCycles2_Click();
}

void MainCalvoro::cboLubrication_Click() {
    LifetimePanel& p = *m_lifetime;
    const int regime = p.regime();
    const QString t1 = p.loadCyclesText(1);
    const QString t2 = p.loadCyclesText(2);
    const bool saved = bCalcEnabled;
    if (regime <= 0 || p.loadCycles(1) <= 0 || p.loadCycles(2) <= 0)
        bCalcEnabled = false;
    FillLoadCycleLists(regime, t1, t2);
    bCalcEnabled = saved;
    if (regime <= 0) {
        m_results->hideHardness();
        clearModulusMarks();
        return;
    }
    p.selectLoadCyclesQuietly(1, std::min(m_session.options().loadCycles1, p.loadCycleCount(1) - 1));
    cboLoadCycles1_Click();
    p.selectLoadCyclesQuietly(2, std::min(m_session.options().loadCycles2, p.loadCycleCount(2) - 1));
    cboLoadCycles2_Click();
    // A lubrication regime and roughness exclude each other.
    inputBox(InputField::Ra1)->setText(QStringLiteral("0"));
    inputBox(InputField::Ra2)->setText(QStringLiteral("0"));
    m_session.setValue(InputField::Ra1, 0);
    m_session.setValue(InputField::Ra2, 0);
}

void MainCalvoro::loadCycleClick(int body) {
    const LifetimePanel& p = *m_lifetime;
    m_session.setLubrication(p.regime());
    m_session.setLoadCycles(body, p.loadCycles(body));
    if (p.loadCycles(body) <= 0) {
        m_results->hideHardness();
    }
    const bool saved = bCalcEnabled;
    if (p.regime() <= 0 || p.loadCycles(1) <= 0 || p.loadCycles(2) <= 0) {
        bCalcEnabled = false;
        clearModulusMarks();
    }
    if (bCalcEnabled)
        DoCalculations();
    bCalcEnabled = saved;
}

void MainCalvoro::cboLoadCycles1_Click() {
    loadCycleClick(1);
}

void MainCalvoro::cboLoadCycles2_Click() {
    loadCycleClick(2);
}

// ---------------------------------------------------------------- results

void MainCalvoro::FillResults(ContactKind kind) {
    try {
        // The legend and the slip direction of the contact the results belong to.
        m_sketch->showLegend();
        m_sketch->showSlipDirection();
        if (kind == ContactKind::Point) {
            m_results->fill(false);
            showBodyInTitles(m_results->shownBody());
        } else {
            m_results->fill(true);
        }
    } catch (const std::exception& e) {
        reportError(QStringLiteral("MainCalvoro.FillResults"),
                    QStringLiteral("strType= ") +
                        (kind == ContactKind::Point ? QStringLiteral("Point") : QStringLiteral("Line")));
    }
    RecheckValidity();
}

void MainCalvoro::showBodyInTitles(int body) {
    const bool body2 = body == 2;
    m_dims->bodyFrame(1)->setTitleBold(!body2);
    m_materials->bodyFrame(1)->setTitleBold(!body2);
    m_dims->bodyFrame(2)->setTitleBold(body2);
    m_materials->bodyFrame(2)->setTitleBold(body2);
}

} // namespace calvoro
