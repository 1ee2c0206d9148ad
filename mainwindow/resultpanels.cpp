// The result panels filled from the session's shown results; the labels the validity marks paint.
#include "mainwindow/resultpanels.h"

#include "engine/common.h"
#include "language/english/linenames.h"
#include "mainwindow/panelframe.h"
#include "mainwindow/showresults.h"
#include "mainwindow/validity.h"
#include "mainwindow/widgetmaking.h"
#include "run/quantitytable.h"
#include "run/rules/contactrules.h"
#include "session/calculationsession.h"
#include "session/numbertext.h"

#include <utility>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>

namespace calvoro {

using namespace widgetmaking;

// Only the Rolling option is watched here. Any other option change leaves the panels as they are
// until the next fill.
ResultPanels::ResultPanels(CalculationSession& session, QObject* parent) : QObject(parent), m_session(session) {
    connect(&m_session, &CalculationSession::optionChanged, this, [this](SessionOption o) {
        if (o == SessionOption::Rolling)
            showRollingRows();
    });
}

QString ResultPanels::line(int n) const {
    return m_session.line(n);
}

// ---------------------------------------------------------------- results

QString ResultPanels::showValue(double siValue, DisplayQuantity q, QLabel* unitLabel) {
    // Formats an SI value in the session's current unit system through ShowResults, handing it the
    // row's unit label along with the value.
    return ShowResults(m_session.unitsSI(), siValue, q, unitLabel);
}

namespace {
// Pads the number with one space on each side, as the literal " 0 " texts elsewhere in this file
// are padded.
void setValue(QLabel* l, const QString& number) {
    widgetmaking::setKeptSizeText(l, QLatin1Char(' ') + number + QLatin1Char(' '));
}
} // namespace

// The stress is shown with a " +/- " prefix and the depth with a " -" prefix; both end with the
// same trailing space that setValue adds.
void ResultPanels::showFreeRolling(const FreeRollingShear& shear, QLabel* stress, QLabel* stressUnit, QLabel* depth,
                                   QLabel* depthUnit) {
    widgetmaking::setKeptSizeText(stress, QStringLiteral(" +/- ") +
                                              showValue(shear.stress, DisplayQuantity::Stress, stressUnit) +
                                              QLatin1Char(' '));
    widgetmaking::setKeptSizeText(depth, QStringLiteral(" -") +
                                             showValue(shear.depth, DisplayQuantity::SmallLength, depthUnit) +
                                             QLatin1Char(' '));
}

// Reads the number back from the label's shown text, so it must run after setValue for that label.
// The tooltip is therefore in the shown units, not SI: a label " 250 " beside "MPa" gives "Tresca:
// 500 MPa".
void ResultPanels::setTresca(QLabel* value, QLabel* unit) {
    bool ok = false;
    const double shown = parseLocaleNumber(value->text(), &ok);
    value->setToolTip(QStringLiteral("Tresca: ") + QString::number(2 * shown, 'g', 15) + QLatin1Char(' ') +
                      unit->text());
}

// The four label arrays list HB, HV and HRC for body 1, then the same for body 2. lineKind picks
// the line set or the point set of labels and the matching panel.
void ResultPanels::fillHardness(bool lineKind) {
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
    // Any state other than Values hides the panel, and so does Unrealistic in a line contact.
    if (hardness.state != HardnessState::Values) {
        panel->hide();
        return;
    }
    for (int i = 0; i < 6; ++i) {
        const BodyHardness& body = hardness.body[std::size_t(i / 3)];
        // i / 3 picks the body and i % 3 the scale; for example, i = 4 gives body 2 and its HV.
        const int v = i % 3 == 0 ? body.HB : i % 3 == 1 ? body.HV : body.HRC;
        // 0: the scale does not apply.
        const bool show = v > 0;
        // A hidden row keeps its previous text; only the rows that are shown get the new value.
        if (show)
            vals[i]->setText(QLatin1Char(' ') + QString::number(v) + QLatin1Char(' '));
        vals[i]->setVisible(show);
        units[i]->setVisible(show);
    }
    panel->show();
}

void ResultPanels::fill(bool lineKind) {
    if (lineKind)
        fillLine();
    else
        fillPoint();
}

// Fills the point-contact panel from the shown point results. It then shows prmCircular and hides
// the message and line panels.
void ResultPanels::fillPoint() {
    const RunResults& res = m_session.shownResults(false);
    setValue(lblRadiusA, showValue(res.a, DisplayQuantity::SmallLength, lblContactRadUnitA));
    setValue(lblRadiusB, showValue(res.b, DisplayQuantity::SmallLength, lblContactRadUnitB));
    setValue(lblCxyzResult[0], showValue(res.approach, DisplayQuantity::SmallLength, lbl_dZUnit));

    // Stresses, MPa.
    setValue(lblSigmaMax, showValue(res.p0, DisplayQuantity::Stress, lblMaxStressUnit));
    {
        // The tooltip on the peak pressure shows the mean pressure computed by formatMeanPressure
        // in the current units.
        const ShownValue avg = formatMeanPressure(m_session.unitsSI(), res.p0);
        lblSigmaMax->setToolTip(line(lines::kAverageStress) + QLatin1Char(' ') + avg.number + QStringLiteral("  ") +
                                avg.unit);
    }
    setValue(lblMaxShear1, showValue(res.maxima[0].shear.stress, DisplayQuantity::Stress, lblShear1Unit));
    setTresca(lblMaxShear1, lblShear1Unit);
    setValue(lblMaxShear2, showValue(res.maxima[1].shear.stress, DisplayQuantity::Stress, lblShear2Unit));
    setTresca(lblMaxShear2, lblShear2Unit);
    setValue(lblMaxVonMises1, showValue(res.maxima[0].mises.stress, DisplayQuantity::Stress, lblMaxVonMises1Unit));
    setValue(lblMaxVonMises2, showValue(res.maxima[1].mises.stress, DisplayQuantity::Stress, lblMaxVonMises2Unit));
    setValue(lblTensileA1, showValue(res.edgeTension[0].atA, DisplayQuantity::Stress, lblTensileA1_unit));
    setValue(lblTensileB1, showValue(res.edgeTension[0].atB, DisplayQuantity::Stress, lblTensileB1_unit));
    setValue(lblTensileA2, showValue(res.edgeTension[1].atA, DisplayQuantity::Stress, lblTensileA2_unit));
    setValue(lblTensileB2, showValue(res.edgeTension[1].atB, DisplayQuantity::Stress, lblTensileB2_unit));

    // Stiffness, N/m. The tangential stiffness is not defined with friction acting.
    setValue(lblCz, showValue(res.stiffness, DisplayQuantity::Stiffness, lblCxyzUnit[0]));
    const TangentialStiffness& t = res.tangential;
    // An undefined or zero stiffness shows a literal " 0 " without going through showValue, so
    // this row's unit label is not passed on for it.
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
    // Each table row computes its own value from the results and carries its own display quantity
    // and unit label.
    fillTableRows(pointTableRows, res);

    fillHardness(false);

    // Free rolling along the bodies' x and y; tractive rolling computes none.
    picFreeRolling[0]->setVisible(m_session.options().rolling && m_session.options().freeRolling);
    const bool circular = m_session.circular();
    // The y-direction free-rolling rows are shown only when the contact is not circular; the
    // x-direction rows are always filled.
    for (QWidget* w : {lblTzy, lblTzyMax, lblTzyUnit, lblTzyDepth, lblTzyDepthRes, lblTzyDepthUnit})
        w->setVisible(!circular);
    const FreeRollingShear& tzx = res.freeRollingAlongX();
    const FreeRollingShear& tzy = res.freeRollingAlongY();
    showFreeRolling(tzx, lblTzxMax, lblTzxUnit, lblTzxDepthRes, lblTzxDepthUnit);
    showFreeRolling(tzy, lblTzyMax, lblTzyUnit, lblTzyDepthRes, lblTzyDepthUnit);

    // This must come after the edge tensile values are set. When the slip edge is unbounded,
    // fillSlipRows overwrites lblTensileB1/B2 and clears their unit labels.
    fillSlipRows(false);

    prmCircular->show();
    prmNoValidResults->hide();
    prmLine->hide();
    // Re-applies the selected body, so that its rows and its depth captions show the new results.
    showBody(shownBody());
}

void ResultPanels::fillTableRows(const std::vector<TableRow>& rows, const RunResults& results) {
    for (const TableRow& t : rows)
        setValue(t.value, showValue(t.quantity->value(results, 0), t.quantity->unit, t.unit));
}

// Fills the line-contact panel from the shown line results. It then shows prmLine and hides the
// message and point panels.
void ResultPanels::fillLine() {
    const RunResults& res = m_session.shownResults(true);
    fillTableRows(lineTableRows, res);
    setValue(lblContactWidth, showValue(res.b, DisplayQuantity::SmallLength, lblContactWidthUnit));
    setValue(lblDeltaLine, showValue(res.approach, DisplayQuantity::SmallLength, lbl_dZLineUnit));
    // Without computed maxima, the depth labels, the shear and von Mises values and the edge
    // tension keep their previous text.
    if (res.maximaComputed) {
        // The depth coordinates as the engine gives them.
        auto depthText = [this](const QString& caption, double z1, double z2) {
            QString u1, u2;
            // No unit label is passed; the unit comes back as text in u1 and is appended, so each
            // depth carries its own unit.
            const QString n1 = ShowResults(m_session.unitsSI(), z1, DisplayQuantity::SmallLength, nullptr, &u1);
            const QString n2 = ShowResults(m_session.unitsSI(), z2, DisplayQuantity::SmallLength, nullptr, &u2);
            return caption + n1 + u1 + QStringLiteral(" ;  Z2= ") + n2 + u2;
        };
        widgetmaking::setKeptSizeText(
            lblDepthShearLine, depthText(line(lines::kMaxShearStressZ1), res.maxima[0].shear.z, res.maxima[1].shear.z));
        widgetmaking::setKeptSizeText(lblDepthMisesLine, depthText(line(lines::kMaxVonMisesStressZ1),
                                                                   res.maxima[0].mises.z, res.maxima[1].mises.z));
    }
    setValue(lblSigmaMaxLine, showValue(res.p0, DisplayQuantity::Stress, lblSigmaMaxLineUnit));
    {
        QString unit;
        // The tooltip shows p0·π/4; for example, p0 = 100 MPa gives about 78.54 MPa.
        const QString avg =
            ShowResults(m_session.unitsSI(), res.p0 * 3.14159265358979 / 4, DisplayQuantity::Stress, nullptr, &unit);
        lblSigmaMaxLine->setToolTip(line(lines::kAverageStress) + QLatin1Char(' ') + avg + QLatin1Char(' ') + unit);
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
    // The line engine works out the free-rolling shear in every run: a result only while rolling
    // freely, as in a point contact.
    picFreeRolling[1]->setVisible(m_session.options().rolling && m_session.options().freeRolling);
    showFreeRolling(res.lineFreeRolling, lblTzxMaxLine[0], lblTzxUnitLine[0], lblTzxDepthResLine[0],
                    lblTzxDepthUnitLine[0]);
    // Runs after lblTensileLine is set, because an unbounded slip edge replaces that value and
    // clears its unit.
    fillSlipRows(true);
    prmLine->show();
    prmNoValidResults->hide();
    prmCircular->hide();
}

// The slip panel is shown only when the tangential load has been computed. Otherwise it is hidden
// and its labels keep their old text.
void ResultPanels::fillSlipRows(bool lineKind) {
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
        // The six displacement and loaded-stiffness widgets are shown only when the displacement
        // is defined. If it is not, a note takes their place.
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
    // A partial-slip run whose verdict is full slip adds a note; the values above are still
    // filled.
    if (sol.mode == SlipMode::Partial && sol.verdict == SlipVerdict::FullSlip)
        notes << line(kFullSlipLine);
    if (t.edgeUnbounded) {
        auto depth = [this](double z) {
            QString unit;
            const QString n = ShowResults(m_session.unitsSI(), z, DisplayQuantity::SmallLength, nullptr, &unit);
            return n + unit;
        };
        // The note's two placeholders get the depth range, each formatted with its own unit text.
        notes << line(kNoSlipEdgeLine).arg(depth(t.depthFrom), depth(t.depthTo));
        // The surface stresses at the edge have no value to show.
        const QString unbounded = QLatin1Char(' ') + line(kUnboundedLine) + QLatin1Char(' ');
        if (lineKind) {
            widgetmaking::setKeptSizeText(lblTensileLine, unbounded);
            lblTensLineUnit->clear();
        } else {
            // The end of a keeps its normal-load value, as wide as the text beside it, so that its
            // unit stays in line with the value.
            for (auto [a, b] : {std::pair{lblTensileA1, lblTensileB1}, std::pair{lblTensileA2, lblTensileB2}}) {
                widgetmaking::setKeptSizeText(b, unbounded);
                // A narrower value label a is fixed to b's maximum width, so the two columns of
                // values stay aligned.
                if (a->maximumWidth() < b->maximumWidth())
                    a->setFixedWidth(b->maximumWidth());
            }
            // Only the B unit labels are cleared; the A labels keep their values and units.
            for (QLabel* u : {lblTensileB1_unit, lblTensileB2_unit})
                u->clear();
        }
    }
    QLabel* note = lineKind ? lblSlipNoteLine : lblSlipNote;
    // One sentence part per line: a label that wraps by itself gets too little height in the
    // result grid and would overlap the rows above.
    QString text = notes.join(QLatin1Char('\n'));
    // For example, "Full slip. Edge stress; see depth" becomes three lines: "Full slip.", "Edge
    // stress;" and "see depth".
    text.replace(QStringLiteral("; "), QStringLiteral(";\n")).replace(QStringLiteral(". "), QStringLiteral(".\n"));
    note->setText(text);
    // With no notes, the label is hidden rather than left empty.
    note->setVisible(!notes.isEmpty());
}

void ResultPanels::showStiffnessCaptions() {
    // An ellipse turned against the bodies' axes has its stiffnesses along a and b; the first
    // row holds the one of the axis the window lays along x.
    const bool semiAxes = stiffnessAlongSemiAxes(m_session.inputs(), m_session.shownResults(false).circular);
    const bool aFirst = m_session.largerAxisAlongX();
    // Three cases. Without semi-axes, the rows are Cx and Cy. With semi-axes and a along x, they
    // are "along a" then "along b". Otherwise they are "along b" then "along a".
    lblCxyz[1]->setText(line(!semiAxes ? lines::kTangentialStiffnessCx_348
                             : aFirst  ? kStiffnessAlongALine
                                       : kStiffnessAlongBLine));
    lblCxyz[2]->setText(line(!semiAxes ? lines::kTangentialStiffnessCy_349
                             : aFirst  ? kStiffnessAlongBLine
                                       : kStiffnessAlongALine));
}

// ---------------------------------------------------------------- body selection

void ResultPanels::setDepthLabels(QLabel* shear, QLabel* mises, bool body2) {
    // Uses point results only. Without computed maxima, the labels keep their current text.
    const RunResults& res = m_session.shownResults(false);
    if (!res.maximaComputed)
        return;
    const BodyMaxima& m = res.maxima[body2 ? 1 : 0];
    // The depth coordinates as the engine gives them (negative below the surface).
    QString u;
    const QString n1 = ShowResults(m_session.unitsSI(), m.shear.z, DisplayQuantity::SmallLength, nullptr, &u);
    // Each label reads as the caption (with Z1 or Z2 for the body) followed by the depth number
    // and its unit text.
    widgetmaking::setKeptSizeText(shear, sDepthShearCaption + n1 + u);
    QString u2;
    const QString n2 = ShowResults(m_session.unitsSI(), m.mises.z, DisplayQuantity::SmallLength, nullptr, &u2);
    widgetmaking::setKeptSizeText(mises, sDepthMisesCaption + n2 + u2);
}

void ResultPanels::showBodyRows(int body) {
    // Both arrays list the same 13 kinds of widget in the same order: shear, von Mises, tensile at
    // A, tensile at B, then the hardness picture.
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

int ResultPanels::shownBody() const {
    // Button 2 checked means body 2; anything else, including neither button checked, means body
    // 1.
    return optBody12[2]->isChecked() ? 2 : 1;
}

void ResultPanels::showBody(int body) {
    const bool body2 = body == 2;
    showBodyRows(body2 ? 2 : 1);
    const QString from = body2 ? QStringLiteral("Z1") : QStringLiteral("Z2");
    const QString to = body2 ? QStringLiteral("Z2") : QStringLiteral("Z1");
    // Swaps Z1 for Z2 (or back) in the stored captions. Calling it again for the body already
    // shown finds nothing to replace and leaves them unchanged.
    sDepthShearCaption.replace(from, to);
    sDepthMisesCaption.replace(from, to);
    setDepthLabels(lblDepthShear, lblDepthMises, body2);
}

void ResultPanels::selectFirstBodyQuietly() {
    // The blocker keeps the toggled signal from firing, so checking button 1 runs no selection
    // handlers.
    const QSignalBlocker quiet(optBody12[1]);
    optBody12[1]->setChecked(true);
}

// Replaces both result panels with the message panel.
void ResultPanels::showMessage(const QString& message) {
    prmLine->hide();
    prmCircular->hide();
    lblErrorMessage->setText(message);
    prmNoValidResults->show();
}

void ResultPanels::setMessageText(const QString& text) {
    // Changes only the message text; which panels are shown stays as it is.
    lblErrorMessage->setText(text);
}

QString ResultPanels::message() const {
    return lblErrorMessage->text();
}

void ResultPanels::hideHardness() {
    prmHardnessResult->hide();
    prmHardnessResultLine->hide();
}

void ResultPanels::showHorizontalStiffnessRows(bool show) {
    // Rows 1 and 2 are the horizontal stiffnesses; row 0 (Cz) is never hidden here.
    for (int i = 1; i <= 2; ++i) {
        lblCxyz[i]->setVisible(show);
        lblCxyzResult[i]->setVisible(show);
        lblCxyzUnit[i]->setVisible(show);
    }
}

void ResultPanels::showRollingRows() {
    // These four widgets follow the rolling option alone; fillPoint and fillLine further restrict
    // the free-rolling pictures to free rolling.
    const bool rolling = m_session.options().rolling;
    for (QWidget* w : {static_cast<QWidget*>(picFreeRolling[0]), static_cast<QWidget*>(picFreeRolling[1]),
                       static_cast<QWidget*>(lblOrthoStress[0]), static_cast<QWidget*>(lblOrthoStress[1])})
        w->setVisible(rolling);
}

void ResultPanels::setLanguage() {
    // Body 2's captions are made from body 1's by replacing every character '1' with '2', for
    // example "radius a1" becomes "radius a2".
    lblTensilePuntA2->setText(line(lines::kTensileStressAtRadiusA1_48).replace(QLatin1Char('1'), QLatin1Char('2')));
    lblTensilePuntB2->setText(line(lines::kTensileStressAtRadiusB1_49).replace(QLatin1Char('1'), QLatin1Char('2')));
    // The regular expression removes a trailing "=" and the whitespace around it, so "… edge of
    // contact =" loses its " =".
    lblTensileLineText->setText(
        line(lines::kTensileStressAtEdgeOfContact).remove(QRegularExpression(QStringLiteral("\\s*=\\s*$"))));
    // Depth captions keep the body chosen; the numbers after the prefix stay.
    const QString oldShear = sDepthShearCaption;
    const QString oldMises = sDepthMisesCaption;
    // The new captions get Z2 when body 2 is selected, matching what showBody last did.
    const bool body2 = optBody12[2]->isChecked();
    sDepthShearCaption = line(lines::kMaxShearStressZ1);
    sDepthMisesCaption = line(lines::kMaxVonMisesStressZ1);
    if (body2) {
        sDepthShearCaption.replace(QStringLiteral("Z1"), QStringLiteral("Z2"));
        sDepthMisesCaption.replace(QStringLiteral("Z1"), QStringLiteral("Z2"));
    }
    // Replaces only the caption prefix and keeps the number and unit after it. An empty old
    // prefix, or a label that does not start with it, is left alone.
    auto relabel = [](QLabel* l, const QString& oldPrefix, const QString& newPrefix) {
        QString t = l->text();
        if (!oldPrefix.isEmpty() && t.startsWith(oldPrefix))
            widgetmaking::setKeptSizeText(l, newPrefix + t.mid(oldPrefix.size()));
    };
    relabel(lblDepthShear, oldShear, sDepthShearCaption);
    relabel(lblDepthMises, oldMises, sDepthMisesCaption);
    // The line labels are always built from the Z1 captions (see fillLine), so the old prefix is
    // mapped back to Z1 before they are matched.
    QString oldShearLine = oldShear, oldMisesLine = oldMises;
    oldShearLine.replace(QStringLiteral("Z2"), QStringLiteral("Z1"));
    oldMisesLine.replace(QStringLiteral("Z2"), QStringLiteral("Z1"));
    relabel(lblDepthShearLine, oldShearLine, line(lines::kMaxShearStressZ1));
    relabel(lblDepthMisesLine, oldMisesLine, line(lines::kMaxVonMisesStressZ1));
    lblBodySelect->setText(line(lines::kResultsForBody));
    // Table captions drop the trailing "=" in the same way as lblTensileLineText.
    for (const std::vector<TableRow>* rows : {&pointTableRows, &lineTableRows})
        for (const TableRow& t : *rows)
            t.caption->setText(line(t.quantity->captionLine).remove(QRegularExpression(QStringLiteral("\\s*=\\s*$"))));
    // The rows of the tangential force carry texts of the language in their values too.
    fillSlipRows(false);
    fillSlipRows(true);
    // The stiffness captions are language texts too, so they are set again from the new lines.
    showStiffnessCaptions();
}

QList<QLabel*> ResultPanels::valueLabels() const {
    // Collects the point, line, hardness and slip value labels, then adds the value label of every
    // table row.
    QList<QLabel*> labels{lblRadiusA,
                          lblRadiusB,
                          lblSigmaMax,
                          lblCxyzResult[0],
                          lblMaxShear1,
                          lblMaxShear2,
                          lblCz,
                          lblCtX,
                          lblCtY,
                          lblMaxVonMises1,
                          lblMaxVonMises2,
                          lblTensileA1,
                          lblTensileB1,
                          lblTensileA2,
                          lblTensileB2,
                          lblEn,
                          lblContactWidth,
                          lblSigmaMaxLine,
                          lblMaxShearLine1,
                          lblMaxShearLine2,
                          lblMaxMisesLine1,
                          lblMaxMisesLine2,
                          lblMinHardnessHB1,
                          lblMinHardnessHB2,
                          lblMinHardnessHV1,
                          lblMinHardnessHV2,
                          lblMinHardnessHRC1,
                          lblMinHardnessHRC2,
                          lblHB1Line,
                          lblHB2Line,
                          lblHV1Line,
                          lblHV2Line,
                          lblHRC1Line,
                          lblHRC2Line,
                          lblStickA,
                          lblStickB,
                          lblDeltaT,
                          lblCtLoad,
                          lblFrettingEnergy,
                          lblStickHalfWidth,
                          lblFrettingEnergyLine};
    for (const std::vector<TableRow>* rows : {&pointTableRows, &lineTableRows})
        for (const TableRow& t : *rows)
            labels.append(t.value);
    return labels;
}

QList<QWidget*> ResultPanels::lineModelLabels() const {
    return {lblDeltaLine, lblCzLine, lblEnLine, lblDeltaTLine, lblCtLoadLine};
}

QList<QWidget*> ResultPanels::hardnessLabels(int body) const {
    // Lists the point labels then the line labels of one body, each in HB, HV, HRC order; any body
    // other than 1 gets body 2's.
    if (body == 1)
        return {lblMinHardnessHB1, lblMinHardnessHV1, lblMinHardnessHRC1, lblHB1Line, lblHV1Line, lblHRC1Line};
    return {lblMinHardnessHB2, lblMinHardnessHV2, lblMinHardnessHRC2, lblHB2Line, lblHV2Line, lblHRC2Line};
}

void ResultPanels::setLineStiffnessTip(const QString& tip) {
    // The same tooltip goes on both the approach value and the stiffness value of the line model.
    lblDeltaLine->setToolTip(tip);
    lblCzLine->setToolTip(tip);
}

} // namespace calvoro
