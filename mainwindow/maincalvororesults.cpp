// Calculation side of the main window: the driver that runs the point or line
// engine with the window's inputs, the load options (tangential force, rolling,
// lubrication and load cycles) and the two result panels.
#include "engine/common.h"
#include "language/english/linenames.h"
#include "mainwindow/filmpanel.h"
#include "mainwindow/maincalvoro.h"
#include "mainwindow/panelframe.h"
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
            lblDeltaLine->setToolTip(note);
            lblCzLine->setToolTip(note);
        } else {
            chkTraction->setText(sTractionCaption +
                                 (m_session.largerAxisAlongX() ? QStringLiteral(" (Fy)") : QStringLiteral(" (Fx)")));
        }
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
            showNoValidResults(run.message);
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

void MainCalvoro::ShowTractionControls(bool panel) {
    QString friction;
    const bool rolling = m_session.options().rolling;
    QWidget* slipAndFriction[] = {optSlip[0],  optSlip[1],       optSlip[2], lblFrictionCoef,
                                  txtFriction, lblTractionForce, txtFtan,    lblFtan};
    if (panel) {
        picTractContainer->show();
        if (!rolling) {
            chkTraction->show();
        } else {
            chkTraction->hide();
            // Quietly: the box shows the session's option without running its handler.
            m_session.setTangentialLoad(false);
            m_session.setValue(InputField::Friction, 0);
        }
        if (!m_session.options().tangentialLoad) {
            for (QWidget* w : slipAndFriction)
                w->hide();
            m_session.setValue(InputField::Friction, 0);
            return;
        }
        // A tangential load always has a slip option: sliding when none is chosen (a settings
        // file without one).
        if (m_session.options().slipMode < 0)
            m_session.setSlipMode(kSlipFull);
        for (QRadioButton* o : optSlip)
            o->show();
        showSlipInputs();
        chkTraction->show();
        friction = m_session.options().slipMode == kSlipNone ? QStringLiteral("0") : txtFriction->text();
    } else {
        for (QWidget* w : slipAndFriction)
            w->hide();
        chkTraction->setVisible(!rolling);
        friction = QStringLiteral("0");
    }
    ChangeInput(friction, InputKind::Friction, InputField::Friction);
}

// The inputs of the chosen slip option: a friction coefficient for sliding and partial slip,
// the tangential force for partial slip and no slip.
void MainCalvoro::showSlipInputs() {
    const bool on = m_session.options().tangentialLoad && !m_session.options().rolling;
    const int slip = m_session.options().slipMode;
    const bool friction = on && (slip == kSlipFull || slip == kSlipPartial);
    const bool force = on && (slip == kSlipPartial || slip == kSlipNone);
    lblFrictionCoef->setVisible(friction);
    txtFriction->setVisible(friction);
    for (QWidget* w :
         {static_cast<QWidget*>(lblTractionForce), static_cast<QWidget*>(txtFtan), static_cast<QWidget*>(lblFtan)})
        w->setVisible(force);
}

// Without a full set of lifetime inputs there is no hardness, so no modulus mark either.
void MainCalvoro::clearModulusMarks() {
    for (QLineEdit* e : {txtE1, txtE2}) {
        QPalette p = e->palette();
        p.setColor(QPalette::Base, Qt::white);
        e->setPalette(p);
    }
    ClearModulusWarning();
}

void MainCalvoro::chkTraction_Click() {
    if (m_session.options().tangentialLoad) {
        ShowTractionControls(true);
        if (m_session.inputs().uFric != 0)
            showHorizontalStiffnessRows(false);
    } else {
        m_session.setValue(InputField::Friction, 0);
        ShowTractionControls(false);
        showHorizontalStiffnessRows(true);
    }
    if (bCalcEnabled)
        DoCalculations();
}

void MainCalvoro::optStatic_Click(int index) {
    QWidget* rollingRows[] = {picFreeRolling[0], picFreeRolling[1], picRolling, lblOrthoStress[0], lblOrthoStress[1]};
    if (index == 0) {
        ShowTractionControls(true);
        for (QWidget* w : rollingRows)
            w->hide();
        if (m_session.options().tangentialLoad) {
            if (m_session.options().slipMode != kSlipNone)
                ChangeInput(txtFriction->text(), InputKind::Friction, InputField::Friction);
            if (m_session.inputs().uFric != 0)
                showHorizontalStiffnessRows(false);
        } else {
            m_session.setValue(InputField::Friction, 0);
        }
    } else if (index == 1) {
        ShowTractionControls(false);
        for (QWidget* w : rollingRows)
            w->show();
        showHorizontalStiffnessRows(true);
        m_session.setValue(InputField::Friction, 0);
    }
    if (bCalcEnabled)
        DoCalculations();
}

void MainCalvoro::optSlip_Click(int index) {
    if (index < 0 || index > 2)
        return;
    showSlipInputs();
    // No slip knows no friction limit; the other two take the friction box.
    const bool friction = m_session.options().tangentialLoad && !m_session.options().rolling && index != kSlipNone;
    ChangeInput(friction ? txtFriction->text() : QStringLiteral("0"), InputKind::Friction, InputField::Friction);
    showHorizontalStiffnessRows(m_session.inputs().uFric == 0);
    // The option decides what is computed: results of another option must not stay.
    if (bCalcEnabled && m_session.options().tangentialLoad)
        DoCalculations();
}

namespace {
// Selects an entry without the signal; the caller runs the handler itself, so the
// handler runs also when the entry was already selected.
void selectQuietly(QComboBox* c, int index) {
    QSignalBlocker b(c);
    c->setCurrentIndex(index);
}
} // namespace

void MainCalvoro::FillLoadCycleLists(int regime, const QString& keep1, const QString& keep2) {
    for (QComboBox* c : {cboLoadCycles1, cboLoadCycles2}) {
        QSignalBlocker b(c);
        c->clear();
        c->addItem(QStringLiteral("0"));
    }
    if (regime <= 0 || regime > 3) {
        const bool saved = bCalcEnabled;
        bCalcEnabled = false;
        selectQuietly(cboLoadCycles1, 0);
        cboLoadCycles1_Click();
        selectQuietly(cboLoadCycles2, 0);
        cboLoadCycles2_Click();
        bCalcEnabled = saved;
        return;
    }
    for (QComboBox* c : {cboLoadCycles1, cboLoadCycles2}) {
        QSignalBlocker b(c);
        const QStringList entries = CalculationSession::loadCycleEntries(regime);
        for (int i = 1; i < entries.size(); ++i)
            c->addItem(entries[i]);
    }
    const int i1 = std::max(0, cboLoadCycles1->findText(keep1));
    selectQuietly(cboLoadCycles1, i1);
    cboLoadCycles1_Click();
    const int i2 = std::max(0, cboLoadCycles2->findText(keep2));
    selectQuietly(cboLoadCycles2, i2);
    cboLoadCycles2_Click();
}

void MainCalvoro::cboLubrication_Click() {
    const int regime = cboLubrication->currentIndex();
    const QString t1 = cboLoadCycles1->currentText();
    const QString t2 = cboLoadCycles2->currentText();
    const bool saved = bCalcEnabled;
    if (regime <= 0 || cboLoadCycles1->currentIndex() <= 0 || cboLoadCycles2->currentIndex() <= 0)
        bCalcEnabled = false;
    FillLoadCycleLists(regime, t1, t2);
    bCalcEnabled = saved;
    if (regime <= 0) {
        prmHardnessResult->hide();
        prmHardnessResultLine->hide();
        clearModulusMarks();
        return;
    }
    selectQuietly(cboLoadCycles1, std::min(m_session.options().loadCycles1, cboLoadCycles1->count() - 1));
    cboLoadCycles1_Click();
    selectQuietly(cboLoadCycles2, std::min(m_session.options().loadCycles2, cboLoadCycles2->count() - 1));
    cboLoadCycles2_Click();
    // A lubrication regime and roughness exclude each other.
    txtRa1->setText(QStringLiteral("0"));
    txtRa2->setText(QStringLiteral("0"));
    m_session.setValue(InputField::Ra1, 0);
    m_session.setValue(InputField::Ra2, 0);
}

void MainCalvoro::loadCycleClick(int body) {
    QComboBox* c = body == 1 ? cboLoadCycles1 : cboLoadCycles2;
    m_session.setLubrication(cboLubrication->currentIndex());
    m_session.setLoadCycles(body, c->currentIndex());
    if (c->currentIndex() <= 0) {
        prmHardnessResult->hide();
        prmHardnessResultLine->hide();
    }
    const bool saved = bCalcEnabled;
    if (cboLubrication->currentIndex() <= 0 || cboLoadCycles1->currentIndex() <= 0 ||
        cboLoadCycles2->currentIndex() <= 0) {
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

QString MainCalvoro::showValue(double siValue, DisplayQuantity q, QLabel* unitLabel) {
    return ShowResults(m_session.unitsSI(), siValue, q, unitLabel);
}

namespace {
void setValue(QLabel* l, const QString& number) {
    widgetmaking::setKeptSizeText(l, QLatin1Char(' ') + number + QLatin1Char(' '));
}
} // namespace

void MainCalvoro::setTresca(QLabel* value, QLabel* unit) {
    bool ok = false;
    const double shown = parseLocaleNumber(value->text(), &ok);
    value->setToolTip(QStringLiteral("Tresca: ") + QString::number(2 * shown, 'g', 15) + QLatin1Char(' ') +
                      unit->text());
}

void MainCalvoro::fillHardness(bool lineKind) {
    const Hardness& hardness = m_session.shownResults(lineKind).hardness;
    QLabel* const pointVals[6] = {lblMinHardnessHB1, lblMinHardnessHV1, lblMinHardnessHRC1,
                                  lblMinHardnessHB2, lblMinHardnessHV2, lblMinHardnessHRC2};
    QLabel* const pointUnits[6] = {lblHardnessHB1, lblHardnessHV1, lblHardnessHRC1,
                                   lblHardnessHB2, lblHardnessHV2, lblHardnessHRC2};
    QLabel* const lineVals[6] = {lblHB1Line, lblHV1Line, lblHRC1Line, lblHB2Line, lblHV2Line, lblHRC2Line};
    QLabel* const lineUnits[6] = {lblHB1LineUnit, lblHV1LineUnit, lblHRC1LineUnit,
                                  lblHB2LineUnit, lblHV2LineUnit, lblHRC2LineUnit};
    QLabel* const* vals = lineKind ? lineVals : pointVals;
    QLabel* const* units = lineKind ? lineUnits : pointUnits;
    QWidget* panel = lineKind ? prmHardnessResultLine : prmHardnessResult;
    // Beyond every hardness scale: a point panel shows zeros in the rows it shows.
    if (!lineKind && hardness.state == HardnessState::Unrealistic) {
        for (int i = 0; i < 6; ++i)
            vals[i]->setText(QStringLiteral(" 0 "));
        return;
    }
    if (hardness.state != HardnessState::Values) {
        panel->hide();
        return;
    }
    for (int i = 0; i < 6; ++i) {
        const BodyHardness& body = hardness.body[std::size_t(i / 3)];
        const int v = i % 3 == 0 ? body.HB : i % 3 == 1 ? body.HV : body.HRC;
        // 0: the scale does not apply.
        const bool show = v > 0;
        if (show)
            vals[i]->setText(QLatin1Char(' ') + QString::number(v) + QLatin1Char(' '));
        vals[i]->setVisible(show);
        units[i]->setVisible(show);
    }
    panel->show();
}

void MainCalvoro::FillResults(const QString& kind) {
    try {
        if (kind == QLatin1String("Point")) {
            const RunResults& res = m_session.shownResults(false);
            // Legend and slip sketch.
            if ((m_session.inputs().dblR11 == m_session.inputs().dblR12 &&
                 m_session.inputs().dblR21 == m_session.inputs().dblR22) ||
                (m_session.options().infinite12 && m_session.options().infinite21 &&
                 m_session.inputs().dblR11 == m_session.inputs().dblR22 && m_session.inputs().dblAngle == 0)) {
                picLegend->setPixmap(picture(QStringLiteral(":/legends/CircularContact.svg"), picLegend->size()));
            } else {
                picLegend->setPixmap(picture(m_session.largerAxisAlongX()
                                                 ? QStringLiteral(":/legends/EllipticContactXA.svg")
                                                 : QStringLiteral(":/legends/EllipticContactYA.svg"),
                                             picLegend->size()));
            }
            if (m_session.inputs().uFric > 0 && m_session.options().tangentialLoad) {
                const QString name = m_session.circular()           ? QStringLiteral("SLIPX")
                                     : m_session.largerAxisAlongX() ? QStringLiteral("ELLIPTICSLIPY")
                                                                    : QStringLiteral("ELLIPTICSLIPX");
                picSlipDir->setPixmap(picture(QStringLiteral(":/legends/%1.svg").arg(name), picSlipDir->size()));
                picSlipDir->show();
            } else {
                picSlipDir->hide();
            }

            setValue(lblRadiusA, showValue(res.a, DisplayQuantity::SmallLength, lblContactRadUnitA));
            setValue(lblRadiusB, showValue(res.b, DisplayQuantity::SmallLength, lblContactRadUnitB));
            setValue(lblCxyzResult[0], showValue(res.approach, DisplayQuantity::SmallLength, lbl_dZUnit));

            // Stresses, MPa.
            setValue(lblSigmaMax, showValue(res.p0, DisplayQuantity::Stress, lblMaxStressUnit));
            {
                QString unit;
                const QString avg =
                    ShowResults(m_session.unitsSI(), res.p0 / 1.5, DisplayQuantity::Stress, nullptr, &unit);
                lblSigmaMax->setToolTip(line(lines::kAverageStress) + QLatin1Char(' ') + avg + QLatin1Char(' ') + unit);
            }
            setValue(lblMaxShear1, showValue(res.maxima[0].shear.stress, DisplayQuantity::Stress, lblShear1Unit));
            setTresca(lblMaxShear1, lblShear1Unit);
            setValue(lblMaxShear2, showValue(res.maxima[1].shear.stress, DisplayQuantity::Stress, lblShear2Unit));
            setTresca(lblMaxShear2, lblShear2Unit);
            setValue(lblMaxVonMises1,
                     showValue(res.maxima[0].mises.stress, DisplayQuantity::Stress, lblMaxVonMises1Unit));
            setValue(lblMaxVonMises2,
                     showValue(res.maxima[1].mises.stress, DisplayQuantity::Stress, lblMaxVonMises2Unit));
            setValue(lblTensileA1, showValue(res.edgeTension[0].atA, DisplayQuantity::Stress, lblTensileA1_unit));
            setValue(lblTensileB1, showValue(res.edgeTension[0].atB, DisplayQuantity::Stress, lblTensileB1_unit));
            setValue(lblTensileA2, showValue(res.edgeTension[1].atA, DisplayQuantity::Stress, lblTensileA2_unit));
            setValue(lblTensileB2, showValue(res.edgeTension[1].atB, DisplayQuantity::Stress, lblTensileB2_unit));

            // Stiffness, N/m. The tangential stiffness is not defined with friction acting.
            setValue(lblCz, showValue(res.stiffness, DisplayQuantity::Stiffness, lblCxyzUnit[0]));
            const TangentialStiffness& t = res.tangential;
            if (t.defined && t.stiffnessX != 0)
                setValue(lblCxyzResult[1], showValue(t.stiffnessX, DisplayQuantity::Stiffness, lblCxyzUnit[1]));
            else
                lblCxyzResult[1]->setText(QStringLiteral(" 0 "));
            if (t.defined && t.stiffnessY != 0)
                setValue(lblCxyzResult[2], showValue(t.stiffnessY, DisplayQuantity::Stiffness, lblCxyzUnit[2]));
            else
                lblCxyzResult[2]->setText(QStringLiteral(" 0 "));
            showStiffnessCaptions();
            // No stage computes a traction stiffness.
            setValue(lblCtX, showValue(0.0, DisplayQuantity::Stiffness, lblTractionStiffnessUnitX));
            setValue(lblCtY, showValue(0.0, DisplayQuantity::Stiffness, lblTractionStiffnessUnitY));
            setValue(lblEn, showValue(res.energy, DisplayQuantity::Energy, lblEnUnit));

            fillHardness(false);

            // Free rolling along the bodies' x and y; tractive rolling computes none.
            picFreeRolling[0]->setVisible(m_session.options().rolling && m_session.options().freeRolling);
            const bool circular = m_session.circular();
            for (QWidget* w : {lblTzy, lblTzyMax, lblTzyUnit, lblTzyDepth, lblTzyDepthRes, lblTzyDepthUnit})
                w->setVisible(!circular);
            const FreeRollingShear& tzx = res.freeRollingAlongX();
            const FreeRollingShear& tzy = res.freeRollingAlongY();
            widgetmaking::setKeptSizeText(lblTzxMax, QStringLiteral(" +/- ") +
                                                         showValue(tzx.stress, DisplayQuantity::Stress, lblTzxUnit) +
                                                         QLatin1Char(' '));
            widgetmaking::setKeptSizeText(lblTzxDepthRes,
                                          QStringLiteral(" -") +
                                              showValue(tzx.depth, DisplayQuantity::SmallLength, lblTzxDepthUnit) +
                                              QLatin1Char(' '));
            widgetmaking::setKeptSizeText(lblTzyMax, QStringLiteral(" +/- ") +
                                                         showValue(tzy.stress, DisplayQuantity::Stress, lblTzyUnit) +
                                                         QLatin1Char(' '));
            widgetmaking::setKeptSizeText(lblTzyDepthRes,
                                          QStringLiteral(" -") +
                                              showValue(tzy.depth, DisplayQuantity::SmallLength, lblTzyDepthUnit) +
                                              QLatin1Char(' '));

            fillSlipRows(false);

            prmCircular->show();
            prmNoValidResults->hide();
            prmLine->hide();
            optBody12_Click(optBody12[2]->isChecked() ? 2 : 1);
        } else if (kind == QLatin1String("Line")) {
            const RunResults& res = m_session.shownResults(true);
            if (m_session.inputs().uFric > 0 && m_session.options().tangentialLoad) {
                picSlipDir->setPixmap(picture(QStringLiteral(":/legends/SLIPX.svg"), picSlipDir->size()));
                picSlipDir->show();
            } else {
                picSlipDir->hide();
            }
            setValue(lblContactWidth, showValue(res.b, DisplayQuantity::SmallLength, lblContactWidthUnit));
            setValue(lblDeltaLine, showValue(res.approach, DisplayQuantity::SmallLength, lbl_dZLineUnit));
            if (res.maximaComputed) {
                // The depth coordinates as the engine gives them.
                auto depthText = [this](const QString& caption, double z1, double z2) {
                    QString u1, u2;
                    const QString n1 = ShowResults(m_session.unitsSI(), z1, DisplayQuantity::SmallLength, nullptr, &u1);
                    const QString n2 = ShowResults(m_session.unitsSI(), z2, DisplayQuantity::SmallLength, nullptr, &u2);
                    return caption + n1 + u1 + QStringLiteral(" ;  Z2= ") + n2 + u2;
                };
                widgetmaking::setKeptSizeText(
                    lblDepthShearLine,
                    depthText(line(lines::kMaxShearStressZ1), res.maxima[0].shear.z, res.maxima[1].shear.z));
                widgetmaking::setKeptSizeText(
                    lblDepthMisesLine,
                    depthText(line(lines::kMaxVonMisesStressZ1), res.maxima[0].mises.z, res.maxima[1].mises.z));
            }
            setValue(lblSigmaMaxLine, showValue(res.p0, DisplayQuantity::Stress, lblSigmaMaxLineUnit));
            {
                QString unit;
                const QString avg = ShowResults(m_session.unitsSI(), res.p0 * 3.14159265358979 / 4,
                                                DisplayQuantity::Stress, nullptr, &unit);
                lblSigmaMaxLine->setToolTip(line(lines::kAverageStress) + QLatin1Char(' ') + avg + QLatin1Char(' ') +
                                            unit);
            }
            if (res.maximaComputed) {
                setValue(lblMaxShearLine1,
                         showValue(res.maxima[0].shear.stress, DisplayQuantity::Stress, lblMaxShearLineUnit1));
                setTresca(lblMaxShearLine1, lblMaxShearLineUnit1);
                setValue(lblMaxShearLine2,
                         showValue(res.maxima[1].shear.stress, DisplayQuantity::Stress, lblMaxShearLineUnit2));
                setTresca(lblMaxShearLine2, lblMaxShearLineUnit2);
                setValue(lblMaxMisesLine1,
                         showValue(res.maxima[0].mises.stress, DisplayQuantity::Stress, lblMaxMisesLineUnit1));
                setValue(lblMaxMisesLine2,
                         showValue(res.maxima[1].mises.stress, DisplayQuantity::Stress, lblMaxMisesLineUnit2));
                setValue(lblTensileLine, showValue(res.lineTension, DisplayQuantity::Stress, lblTensLineUnit));
            }
            setValue(lblCzLine, showValue(res.stiffness, DisplayQuantity::Stiffness, lblStiffnessLineUnit));
            setValue(lblEnLine, showValue(res.energy, DisplayQuantity::Energy, lblEnUnitLine));
            fillHardness(true);
            widgetmaking::setKeptSizeText(lblTzxMaxLine[0], QStringLiteral(" +/- ") +
                                                                showValue(res.lineFreeRolling.stress,
                                                                          DisplayQuantity::Stress, lblTzxUnitLine[0]) +
                                                                QLatin1Char(' '));
            widgetmaking::setKeptSizeText(
                lblTzxDepthResLine[0],
                QStringLiteral(" -") +
                    showValue(res.lineFreeRolling.depth, DisplayQuantity::SmallLength, lblTzxDepthUnitLine[0]) +
                    QLatin1Char(' '));
            fillSlipRows(true);
            prmLine->show();
            prmNoValidResults->hide();
            prmCircular->hide();
        }
    } catch (const std::exception& e) {
        reportError(QStringLiteral("MainCalvoro.FillResults"), QStringLiteral("strType= ") + kind);
    }
    RecheckValidity();
}

void MainCalvoro::fillSlipRows(bool lineKind) {
    const TangentialLoad& t = m_session.tangentialLoad(lineKind);
    QWidget* panel = lineKind ? picSlipResultsLine : picSlipResults;
    panel->setVisible(t.computed);
    if (!t.computed)
        return;
    const SlipSolution& sol = t.solution;
    // Sliding: the displacement and energy are those at the onset of sliding.
    const QString onset = sol.onsetValues ? QLatin1Char(' ') + line(kOnsetOfSlidingLine) : QString();
    QLabel* displacementCaption = lineKind ? lblTangentialDisplacementLine : lblTangentialDisplacement;
    QLabel* energyCaption = lineKind ? lblDissipatedEnergyLine : lblDissipatedEnergy;
    displacementCaption->setText(line(kTangentialDisplacementLine) + onset);
    energyCaption->setText(line(kDissipatedEnergyLine) + onset);
    QStringList notes;
    if (lineKind) {
        setValue(lblStickHalfWidth,
                 showValue(sol.dblStickHalfWidth, DisplayQuantity::SmallLength, lblStickHalfWidthUnit));
        // The displacement is measured against the datum points D1 and D2.
        const bool datum = sol.displacementDefined;
        for (QWidget* w :
             {static_cast<QWidget*>(lblTangentialDisplacementLine), static_cast<QWidget*>(lblDeltaTLine),
              static_cast<QWidget*>(lblDeltaTLineUnit), static_cast<QWidget*>(lblTangentialStiffnessLoadLine),
              static_cast<QWidget*>(lblCtLoadLine), static_cast<QWidget*>(lblCtLoadLineUnit)})
            w->setVisible(datum);
        if (datum) {
            setValue(lblDeltaTLine, showValue(sol.dblDeltaT, DisplayQuantity::SmallLength, lblDeltaTLineUnit));
            setValue(lblCtLoadLine, showValue(sol.dblCtLoad, DisplayQuantity::Stiffness, lblCtLoadLineUnit));
        } else {
            notes << line(kDisplacementNeedsDatumLine);
        }
        setValue(lblFrettingEnergyLine,
                 showValue(sol.dblFrettingEnergy, DisplayQuantity::Energy, lblFrettingEnergyLineUnit));
    } else {
        setValue(lblStickA, showValue(sol.dblStickA, DisplayQuantity::SmallLength, lblStickAUnit));
        setValue(lblStickB, showValue(sol.dblStickB, DisplayQuantity::SmallLength, lblStickBUnit));
        setValue(lblDeltaT, showValue(sol.dblDeltaT, DisplayQuantity::SmallLength, lblDeltaTUnit));
        setValue(lblCtLoad, showValue(sol.dblCtLoad, DisplayQuantity::Stiffness, lblCtLoadUnit));
        setValue(lblFrettingEnergy, showValue(sol.dblFrettingEnergy, DisplayQuantity::Energy, lblFrettingEnergyUnit));
    }
    if (sol.mode == SlipMode::Partial && sol.verdict == SlipVerdict::FullSlip)
        notes << line(kFullSlipLine);
    if (t.edgeUnbounded) {
        auto depth = [this](double z) {
            QString unit;
            const QString n = ShowResults(m_session.unitsSI(), z, DisplayQuantity::SmallLength, nullptr, &unit);
            return n + unit;
        };
        notes << line(kNoSlipEdgeLine).arg(depth(t.depthFrom), depth(t.depthTo));
        // The surface stresses at the edge have no value to show.
        const QString unbounded = QLatin1Char(' ') + line(kUnboundedLine) + QLatin1Char(' ');
        if (lineKind) {
            widgetmaking::setKeptSizeText(lblTensileLine, unbounded);
            lblTensLineUnit->clear();
        } else {
            // The end of a keeps its normal-load value.
            for (QLabel* v : {lblTensileB1, lblTensileB2})
                widgetmaking::setKeptSizeText(v, unbounded);
            for (QLabel* u : {lblTensileB1_unit, lblTensileB2_unit})
                u->clear();
        }
    }
    QLabel* note = lineKind ? lblSlipNoteLine : lblSlipNote;
    // One sentence part per line: a label that wraps by itself gets too little height in the
    // result grid and would overlap the rows above.
    QString text = notes.join(QLatin1Char('\n'));
    text.replace(QStringLiteral("; "), QStringLiteral(";\n")).replace(QStringLiteral(". "), QStringLiteral(".\n"));
    note->setText(text);
    note->setVisible(!notes.isEmpty());
}

void MainCalvoro::showStiffnessCaptions() {
    // An ellipse turned against the bodies' axes has its stiffnesses along a and b; the first
    // row holds the one of the axis the window lays along x.
    const bool semiAxes = stiffnessAlongSemiAxes(m_session.inputs(), m_session.shownResults(false).circular);
    const bool aFirst = m_session.largerAxisAlongX();
    lblCxyz[1]->setText(line(!semiAxes ? lines::kTangentialStiffnessCx_348
                             : aFirst  ? kStiffnessAlongALine
                                       : kStiffnessAlongBLine));
    lblCxyz[2]->setText(line(!semiAxes ? lines::kTangentialStiffnessCy_349
                             : aFirst  ? kStiffnessAlongBLine
                                       : kStiffnessAlongALine));
}

// ---------------------------------------------------------------- body selection

void MainCalvoro::setDepthLabels(QLabel* shear, QLabel* mises, bool body2) {
    const RunResults& res = m_session.shownResults(false);
    if (!res.maximaComputed)
        return;
    const BodyMaxima& m = res.maxima[body2 ? 1 : 0];
    // The depth coordinates as the engine gives them (negative below the surface).
    QString u;
    const QString n1 = ShowResults(m_session.unitsSI(), m.shear.z, DisplayQuantity::SmallLength, nullptr, &u);
    widgetmaking::setKeptSizeText(shear, sDepthShearCaption + n1 + u);
    QString u2;
    const QString n2 = ShowResults(m_session.unitsSI(), m.mises.z, DisplayQuantity::SmallLength, nullptr, &u2);
    widgetmaking::setKeptSizeText(mises, sDepthMisesCaption + n2 + u2);
}

void MainCalvoro::showBodyRows(int body) {
    const std::array<QWidget*, 13> rows[2] = {
        {lblShear1, lblMaxShear1, lblShear1Unit, lblVonMises1, lblMaxVonMises1, lblMaxVonMises1Unit, lblTensilePuntA1,
         lblTensileA1, lblTensileA1_unit, lblTensilePuntB1, lblTensileB1, lblTensileB1_unit, picHard1},
        {lblShear2, lblMaxShear2, lblShear2Unit, lblVonMises2, lblMaxVonMises2, lblMaxVonMises2Unit, lblTensilePuntA2,
         lblTensileA2, lblTensileA2_unit, lblTensilePuntB2, lblTensileB2, lblTensileB2_unit, picHard2},
    };
    // Hide the other body's rows first: both bodies share the same grid cells.
    for (QWidget* w : rows[body == 1 ? 1 : 0])
        w->hide();
    for (QWidget* w : rows[body == 1 ? 0 : 1])
        w->show();
}

void MainCalvoro::ShowBody1Results() {
    showBodyRows(1);
}

void MainCalvoro::ShowBody2Results() {
    showBodyRows(2);
}

void MainCalvoro::optBody12_Click(int index) {
    const bool body2 = index == 2;
    if (body2)
        ShowBody2Results();
    else
        ShowBody1Results();
    const QString from = body2 ? QStringLiteral("Z1") : QStringLiteral("Z2");
    const QString to = body2 ? QStringLiteral("Z2") : QStringLiteral("Z1");
    sDepthShearCaption.replace(from, to);
    sDepthMisesCaption.replace(from, to);
    setDepthLabels(lblDepthShear, lblDepthMises, body2);
    prmBody1->setTitleBold(!body2);
    prmBodyMat1->setTitleBold(!body2);
    prmBody2->setTitleBold(body2);
    prmBodyMat2->setTitleBold(body2);
}

} // namespace calvoro
