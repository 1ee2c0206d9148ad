#include "mainwindow/resultpanels.h"

#include "engine/common.h"
#include "language/english/linenames.h"
#include "mainwindow/panelframe.h"
#include "mainwindow/showresults.h"
#include "mainwindow/validity.h"
#include "mainwindow/widgetmaking.h"
#include "session/calculationsession.h"
#include "session/numbertext.h"
#include "run/rules/contactrules.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace calvoro {

using namespace widgetmaking;

ResultPanels::ResultPanels(CalculationSession& session, QObject* parent) : QObject(parent), m_session(session) {}

QString ResultPanels::line(int n) const {
    return m_session.line(n);
}

void ResultPanels::build(QVBoxLayout* left, QWidget* window, const MakePanel& makePanel) {
    // ---------------- results: point, line, none (one place) ----------------
    resultsArea = makePlain(window, "resultsArea");
    auto* resGrid = new QGridLayout(resultsArea);
    resGrid->setContentsMargins(0, 0, 0, 0);
    prmCircular = makePanel("prmCircular", 13, QStringLiteral("Results"), false, resultsArea);
    prmLine = makePanel("prmLine", 5, QStringLiteral("Results"), false, resultsArea);
    prmNoValidResults = makePanel("prmNoValidResults", 4, QStringLiteral("Results"), false, resultsArea);
    resGrid->addWidget(prmCircular, 0, 0);
    resGrid->addWidget(prmLine, 0, 0);
    resGrid->addWidget(prmNoValidResults, 0, 0);
    left->addWidget(resultsArea, 1);

    {
        auto* v = column(prmNoValidResults, -1);
        lblErrorMessage = makeLabel(prmNoValidResults, "lblErrorMessage", QStringLiteral("No valid results."));
        lblErrorMessage->setAlignment(Qt::AlignCenter);
        lblErrorMessage->setWordWrap(true);
        QFont f = lblErrorMessage->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.2);
        lblErrorMessage->setFont(f);
        v->addStretch(1);
        v->addWidget(lblErrorMessage);
        v->addStretch(2);
    }

    // Point results.
    {
        QWidget* p = prmCircular;
        auto* v = column(p);
        auto* sel = new QHBoxLayout;
        lblBodySelect = makeLabel(p, "lblBodySelect", QStringLiteral("Results for body:"));
        optBody12[1] = makeRadio(p, QStringLiteral("optBody12_1"), QStringLiteral("1"));
        optBody12[2] = makeRadio(p, QStringLiteral("optBody12_2"), QStringLiteral("2"));
        // Body 1 is selected from the start; the settings file does not store the choice.
        optBody12[1]->setChecked(true);
        for (int i = 1; i <= 2; ++i)
            connect(optBody12[i], &QRadioButton::toggled, this, [this, i](bool on) {
                if (!on)
                    return;
                showBody(i);
                emit bodyChosen(i);
            });
        sel->addWidget(lblBodySelect);
        sel->addWidget(optBody12[1]);
        sel->addWidget(optBody12[2]);
        sel->addStretch(1);
        v->addLayout(sel);

        auto* g = new QGridLayout;
        g->setHorizontalSpacing(5);
        g->setVerticalSpacing(3);
        v->addLayout(g);
        auto row = [&](int r, int c, QLabel*& cap, const char* capName, const QString& text, QLabel*& val,
                       const char* valName, QLabel*& unit, const char* unitName) {
            addResultRow(g, r, c, p, cap, QLatin1String(capName), text, val, QLatin1String(valName), unit,
                         QLatin1String(unitName));
        };
        row(0, 0, lblContactRadiusA, "lblContactRadiusA", "Contact radius a", lblRadiusA, "lblRadiusA",
            lblContactRadUnitA, "lblContactRadUnitA");
        row(1, 0, lblContactRadiusB, "lblContactRadiusB", "Contact radius b", lblRadiusB, "lblRadiusB",
            lblContactRadUnitB, "lblContactRadUnitB");
        row(2, 0, lblHertzStress, "lblHertzStress", "Hertz contact stress", lblSigmaMax, "lblSigmaMax",
            lblMaxStressUnit, "lblMaxStressUnit");
        row(3, 0, lblShear1, "lblShear1", "Max. shear stress 1", lblMaxShear1, "lblMaxShear1", lblShear1Unit,
            "lblShear1Unit");
        row(3, 0, lblShear2, "lblShear2", "Max. shear stress 2", lblMaxShear2, "lblMaxShear2", lblShear2Unit,
            "lblShear2Unit");
        row(4, 0, lblVonMises1, "lblVonMises1", "Von Mises body 1", lblMaxVonMises1, "lblMaxVonMises1",
            lblMaxVonMises1Unit, "lblMaxVonMises1Unit");
        row(4, 0, lblVonMises2, "lblVonMises2", "Von Mises body 2", lblMaxVonMises2, "lblMaxVonMises2",
            lblMaxVonMises2Unit, "lblMaxVonMises2Unit");
        row(0, 4, lblTensilePuntA1, "lblTensilePuntA1", "Tensile stress at radius a 1", lblTensileA1, "lblTensileA1",
            lblTensileA1_unit, "lblTensileA1_unit");
        row(1, 4, lblTensilePuntB1, "lblTensilePuntB1", "Tensile stress at radius b 1", lblTensileB1, "lblTensileB1",
            lblTensileB1_unit, "lblTensileB1_unit");
        row(0, 4, lblTensilePuntA2, "lblTensilePuntA2", "Tensile stress at radius a 2", lblTensileA2, "lblTensileA2",
            lblTensileA2_unit, "lblTensileA2_unit");
        row(1, 4, lblTensilePuntB2, "lblTensilePuntB2", "Tensile stress at radius b 2", lblTensileB2, "lblTensileB2",
            lblTensileB2_unit, "lblTensileB2_unit");
        g->setColumnMinimumWidth(3, 16);
        g->setColumnStretch(7, 1);

        picImprStifEner = makePlain(p, "picImprStifEner");
        auto* gi = new QGridLayout(picImprStifEner);
        gi->setContentsMargins(0, 4, 0, 4);
        gi->setHorizontalSpacing(5);
        gi->setVerticalSpacing(3);
        auto irow = [&](int r, QLabel*& cap, const QString& capName, const QString& text, QLabel*& val,
                        const QString& valName, QLabel*& unit, const QString& unitName) {
            addResultRow(gi, r, 0, picImprStifEner, cap, capName, text, val, valName, unit, unitName);
        };
        irow(0, lblCxyz[0], "lblCxyz_0", "Impression", lblCxyzResult[0], "lblCxyzResult_0", lbl_dZUnit, "lbl_dZUnit");
        irow(1, lblStiffnessPunt, "lblStiffnessPunt", "Hertz contact stiffness Cz", lblCz, "lblCz", lblCxyzUnit[0],
             "lblCxyzUnit_0");
        irow(2, lblCxyz[1], "lblCxyz_1", "Tangential stiffness Cx", lblCxyzResult[1], "lblCxyzResult_1", lblCxyzUnit[1],
             "lblCxyzUnit_1");
        irow(3, lblCxyz[2], "lblCxyz_2", "Tangential stiffness Cy", lblCxyzResult[2], "lblCxyzResult_2", lblCxyzUnit[2],
             "lblCxyzUnit_2");
        irow(4, lblEnergy, "lblEnergy", "Elastic energy", lblEn, "lblEn", lblEnUnit, "lblEnUnit");
        gi->setColumnStretch(3, 1);
        v->addWidget(picImprStifEner);

        // Tangential force with partial or no slip.
        picSlipResults = makePlain(p, "picSlipResults");
        auto* gs = new QGridLayout(picSlipResults);
        gs->setContentsMargins(0, 0, 0, 4);
        gs->setHorizontalSpacing(5);
        gs->setVerticalSpacing(3);
        auto srow = [&](int line, QLabel*& cap, const char* capName, const char* text, QLabel*& val,
                        const char* valName, QLabel*& unit, const char* unitName) {
            addResultRow(gs, line, 0, picSlipResults, cap, QLatin1String(capName), QString::fromLatin1(text), val,
                         QLatin1String(valName), unit, QLatin1String(unitName));
        };
        srow(0, lblStickZoneA, "lblStickZoneA", "Stick zone along a", lblStickA, "lblStickA", lblStickAUnit,
             "lblStickAUnit");
        srow(1, lblStickZoneB, "lblStickZoneB", "Stick zone along b", lblStickB, "lblStickB", lblStickBUnit,
             "lblStickBUnit");
        srow(2, lblTangentialDisplacement, "lblTangentialDisplacement", "Tangential displacement", lblDeltaT,
             "lblDeltaT", lblDeltaTUnit, "lblDeltaTUnit");
        srow(3, lblTangentialStiffnessLoad, "lblTangentialStiffnessLoad", "Tangential stiffness at this load",
             lblCtLoad, "lblCtLoad", lblCtLoadUnit, "lblCtLoadUnit");
        srow(4, lblDissipatedEnergy, "lblDissipatedEnergy", "Energy dissipated per cycle", lblFrettingEnergy,
             "lblFrettingEnergy", lblFrettingEnergyUnit, "lblFrettingEnergyUnit");
        lblSlipNote = makeLabel(picSlipResults, "lblSlipNote");
        gs->addWidget(lblSlipNote, 5, 0, 1, 4);
        gs->setColumnStretch(3, 1);
        picSlipResults->hide();
        v->addWidget(picSlipResults);

        Picture1 = makePlain(p, "Picture1");
        auto* gt = new QGridLayout(Picture1);
        gt->setContentsMargins(0, 0, 0, 0);
        lblTractionStiffnessPuntX = makeLabel(Picture1, "lblTractionStiffnessPuntX", "Hertz traction stiffness Ca");
        lblCtX = makeValue(Picture1, "lblCtX");
        lblTractionStiffnessUnitX = makeLabel(Picture1, "lblTractionStiffnessUnitX");
        lblTractionStiffnessPuntY = makeLabel(Picture1, "lblTractionStiffnessPuntY", "Hertz traction stiffness Cb");
        lblCtY = makeValue(Picture1, "lblCtY");
        lblTractionStiffnessUnitY = makeLabel(Picture1, "lblTractionStiffnessUnitY");
        gt->addWidget(lblTractionStiffnessPuntX, 0, 0);
        gt->addWidget(lblCtX, 0, 1);
        gt->addWidget(lblTractionStiffnessUnitX, 0, 2);
        gt->addWidget(lblTractionStiffnessPuntY, 1, 0);
        gt->addWidget(lblCtY, 1, 1);
        gt->addWidget(lblTractionStiffnessUnitY, 1, 2);
        Picture1->hide();
        v->addWidget(Picture1);

        lblDepthShear = makeLabel(p, "lblDepthShear");
        lblDepthMises = makeLabel(p, "lblDepthMises");
        v->addWidget(lblDepthShear);
        v->addWidget(lblDepthMises);

        picFreeRolling[0] = makePlain(p, "picFreeRolling_0");
        auto* gf = new QGridLayout(picFreeRolling[0]);
        gf->setContentsMargins(0, 4, 0, 0);
        gf->setHorizontalSpacing(5);
        gf->setVerticalSpacing(3);
        lblOrthoStress[0] = makeLabel(picFreeRolling[0], "lblOrthoStress_0", "Orthogonal shear stress:");
        gf->addWidget(lblOrthoStress[0], 0, 0, 1, 7);
        auto frow = [&](int r, QLabel*& cap, const char* capName, QLabel*& val, const char* valName, QLabel*& unit,
                        const char* unitName, QLabel*& dcap, const char* dcapName, QLabel*& dval, const char* dvalName,
                        QLabel*& dunit, const char* dunitName) {
            // The stress and, after a spacer column, its depth.
            addResultRow(gf, r, 0, picFreeRolling[0], cap, QLatin1String(capName), QString(), val,
                         QLatin1String(valName), unit, QLatin1String(unitName));
            addResultRow(gf, r, 4, picFreeRolling[0], dcap, QLatin1String(dcapName), QString(), dval,
                         QLatin1String(dvalName), dunit, QLatin1String(dunitName));
        };
        frow(1, lblTzx, "lblTzx", lblTzxMax, "lblTzxMax", lblTzxUnit, "lblTzxUnit", lblTzxDepth, "lblTzxDepth",
             lblTzxDepthRes, "lblTzxDepthRes", lblTzxDepthUnit, "lblTzxDepthUnit");
        frow(2, lblTzy, "lblTzy", lblTzyMax, "lblTzyMax", lblTzyUnit, "lblTzyUnit", lblTzyDepth, "lblTzyDepth",
             lblTzyDepthRes, "lblTzyDepthRes", lblTzyDepthUnit, "lblTzyDepthUnit");
        gf->setColumnMinimumWidth(3, 16);
        gf->setColumnStretch(7, 1);
        v->addWidget(picFreeRolling[0]);

        prmHardnessResult = makePlain(p, "prmHardnessResult");
        auto* hv = new QVBoxLayout(prmHardnessResult);
        hv->setContentsMargins(0, 4, 0, 0);
        hv->setSpacing(2);
        lblHardness = makeLabel(prmHardnessResult, "lblHardness", "Minimum hardness:");
        hv->addWidget(lblHardness);
        auto hardStrip = [&](QWidget*& strip, const char* name, QLabel*& text, const char* textName,
                             const char* caption, QLabel*& hb, const char* hbName, QLabel*& hbU, const char* hbUName,
                             QLabel*& hvv, const char* hvName, QLabel*& hvU, const char* hvUName, QLabel*& hrc,
                             const char* hrcName, QLabel*& hrcU, const char* hrcUName) {
            strip = makePlain(prmHardnessResult, name);
            auto* h = new QHBoxLayout(strip);
            h->setContentsMargins(0, 0, 0, 0);
            h->setSpacing(4);
            text = makeLabel(strip, textName, QString::fromLatin1(caption));
            hb = makeValue(strip, hbName);
            hbU = makeLabel(strip, hbUName, QStringLiteral("HB"));
            hvv = makeValue(strip, hvName);
            hvU = makeLabel(strip, hvUName, QStringLiteral("HV"));
            hrc = makeValue(strip, hrcName);
            hrcU = makeLabel(strip, hrcUName, QStringLiteral("HRC"));
            for (QLabel* l : {hb, hvv, hrc})
                l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral(" 0000 ")));
            h->addWidget(text);
            h->addSpacing(8);
            for (QWidget* w : {static_cast<QWidget*>(hb), static_cast<QWidget*>(hbU), static_cast<QWidget*>(hvv),
                               static_cast<QWidget*>(hvU), static_cast<QWidget*>(hrc), static_cast<QWidget*>(hrcU)})
                h->addWidget(w);
            h->addStretch(1);
            hv->addWidget(strip);
        };
        hardStrip(picHard1, "picHard1", lblMinHardness1Text, "lblMinHardness1Text", "Body 1", lblMinHardnessHB1,
                  "lblMinHardnessHB1", lblHardnessHB1, "lblHardnessHB1", lblMinHardnessHV1, "lblMinHardnessHV1",
                  lblHardnessHV1, "lblHardnessHV1", lblMinHardnessHRC1, "lblMinHardnessHRC1", lblHardnessHRC1,
                  "lblHardnessHRC1");
        hardStrip(picHard2, "picHard2", lblMinHardness2Text, "lblMinHardness2Text", "Body 2", lblMinHardnessHB2,
                  "lblMinHardnessHB2", lblHardnessHB2, "lblHardnessHB2", lblMinHardnessHV2, "lblMinHardnessHV2",
                  lblHardnessHV2, "lblHardnessHV2", lblMinHardnessHRC2, "lblMinHardnessHRC2", lblHardnessHRC2,
                  "lblHardnessHRC2");
        v->addWidget(prmHardnessResult);
        v->addStretch(1);
    }

    // Line results.
    {
        QWidget* p = prmLine;
        auto* v = column(p);
        auto* g = new QGridLayout;
        g->setHorizontalSpacing(5);
        g->setVerticalSpacing(3);
        v->addLayout(g);
        int r = 0;
        auto row = [&](QLabel*& cap, const char* capName, const char* text, QLabel*& val, const char* valName,
                       QLabel*& unit, const char* unitName) {
            addResultRow(g, r++, 0, p, cap, QLatin1String(capName), QString::fromLatin1(text), val,
                         QLatin1String(valName), unit, QLatin1String(unitName));
        };
        row(lblWidthB, "lblWidthB", "Half contact width b", lblContactWidth, "lblContactWidth", lblContactWidthUnit,
            "lblContactWidthUnit");
        row(lblHertzStressLijn, "lblHertzStressLijn", "Hertz contact stress", lblSigmaMaxLine, "lblSigmaMaxLine",
            lblSigmaMaxLineUnit, "lblSigmaMaxLineUnit");
        row(lblMaxShearStressLijn1, "lblMaxShearStressLijn1", "Max. shear stress 1", lblMaxShearLine1,
            "lblMaxShearLine1", lblMaxShearLineUnit1, "lblMaxShearLineUnit1");
        row(lblMaxShearStressLijn2, "lblMaxShearStressLijn2", "Max. shear stress 2", lblMaxShearLine2,
            "lblMaxShearLine2", lblMaxShearLineUnit2, "lblMaxShearLineUnit2");
        row(lblMaxMisesStressLijn1, "lblMaxMisesStressLijn1", "Von Mises body 1", lblMaxMisesLine1, "lblMaxMisesLine1",
            lblMaxMisesLineUnit1, "lblMaxMisesLineUnit1");
        row(lblMaxMisesStressLijn2, "lblMaxMisesStressLijn2", "Von Mises body 2", lblMaxMisesLine2, "lblMaxMisesLine2",
            lblMaxMisesLineUnit2, "lblMaxMisesLineUnit2");
        row(lblTensileLineText, "lblTensileLineText", "Tensile stress at edge of contact", lblTensileLine,
            "lblTensileLine", lblTensLineUnit, "lblTensLineUnit");
        row(lblApproachLijn, "lblApproachLijn", "Impression", lblDeltaLine, "lblDeltaLine", lbl_dZLineUnit,
            "lbl_dZLineUnit");
        row(lblStiffnessLijn, "lblStiffnessLijn", "Hertz contact stiffness Cz", lblCzLine, "lblCzLine",
            lblStiffnessLineUnit, "lblStiffnessLineUnit");
        row(lblEnergyLine, "lblEnergyLine", "Elastic energy", lblEnLine, "lblEnLine", lblEnUnitLine, "lblEnUnitLine");
        g->setColumnStretch(3, 1);

        // Tangential force with partial or no slip.
        picSlipResultsLine = makePlain(p, "picSlipResultsLine");
        auto* gs = new QGridLayout(picSlipResultsLine);
        gs->setContentsMargins(0, 4, 0, 4);
        gs->setHorizontalSpacing(5);
        gs->setVerticalSpacing(3);
        auto srow = [&](int line, QLabel*& cap, const char* capName, const char* text, QLabel*& val,
                        const char* valName, QLabel*& unit, const char* unitName) {
            addResultRow(gs, line, 0, picSlipResultsLine, cap, QLatin1String(capName), QString::fromLatin1(text), val,
                         QLatin1String(valName), unit, QLatin1String(unitName));
        };
        srow(0, lblStickBand, "lblStickBand", "Stick zone half width", lblStickHalfWidth, "lblStickHalfWidth",
             lblStickHalfWidthUnit, "lblStickHalfWidthUnit");
        srow(1, lblTangentialDisplacementLine, "lblTangentialDisplacementLine", "Tangential displacement",
             lblDeltaTLine, "lblDeltaTLine", lblDeltaTLineUnit, "lblDeltaTLineUnit");
        srow(2, lblTangentialStiffnessLoadLine, "lblTangentialStiffnessLoadLine", "Tangential stiffness at this load",
             lblCtLoadLine, "lblCtLoadLine", lblCtLoadLineUnit, "lblCtLoadLineUnit");
        srow(3, lblDissipatedEnergyLine, "lblDissipatedEnergyLine", "Energy dissipated per cycle",
             lblFrettingEnergyLine, "lblFrettingEnergyLine", lblFrettingEnergyLineUnit, "lblFrettingEnergyLineUnit");
        lblSlipNoteLine = makeLabel(picSlipResultsLine, "lblSlipNoteLine");
        gs->addWidget(lblSlipNoteLine, 4, 0, 1, 4);
        gs->setColumnStretch(3, 1);
        picSlipResultsLine->hide();
        v->addWidget(picSlipResultsLine);
        lblDepthShearLine = makeLabel(p, "lblDepthShearLine");
        lblDepthMisesLine = makeLabel(p, "lblDepthMisesLine");
        v->addWidget(lblDepthShearLine);
        v->addWidget(lblDepthMisesLine);

        picFreeRolling[1] = makePlain(p, "picFreeRolling_1");
        auto* gf = new QGridLayout(picFreeRolling[1]);
        gf->setContentsMargins(0, 4, 0, 0);
        gf->setHorizontalSpacing(5);
        QWidget* q = picFreeRolling[1];
        lblOrthoStress[1] = makeLabel(q, "lblOrthoStress_1", "Orthogonal shear stress:");
        gf->addWidget(lblOrthoStress[1], 0, 0, 1, 7);
        addResultRow(gf, 1, 0, q, lblTzxLine[0], QStringLiteral("lblTzxLine_0"), QStringLiteral("Stress Tzx"),
                     lblTzxMaxLine[0], QStringLiteral("lblTzxMaxLine_0"), lblTzxUnitLine[0],
                     QStringLiteral("lblTzxUnitLine_0"));
        addResultRow(gf, 1, 4, q, lblTzxDepthLine[0], QStringLiteral("lblTzxDepthLine_0"), QStringLiteral("Depth Tzx"),
                     lblTzxDepthResLine[0], QStringLiteral("lblTzxDepthResLine_0"), lblTzxDepthUnitLine[0],
                     QStringLiteral("lblTzxDepthUnitLine_0"));
        gf->setColumnMinimumWidth(3, 16);
        gf->setColumnStretch(7, 1);
        v->addWidget(picFreeRolling[1]);

        prmHardnessResultLine = makePlain(p, "prmHardnessResultLine");
        auto* gh = new QGridLayout(prmHardnessResultLine);
        gh->setContentsMargins(0, 4, 0, 0);
        gh->setHorizontalSpacing(4);
        lblHardnessLine = makeLabel(prmHardnessResultLine, "lblHardnessLine", "Minimum hardness:");
        gh->addWidget(lblHardnessLine, 0, 0, 1, 8);
        QLabel** vals[6] = {&lblHB1Line, &lblHV1Line, &lblHRC1Line, &lblHB2Line, &lblHV2Line, &lblHRC2Line};
        QLabel** units[6] = {&lblHB1LineUnit, &lblHV1LineUnit, &lblHRC1LineUnit,
                             &lblHB2LineUnit, &lblHV2LineUnit, &lblHRC2LineUnit};
        const char* valNames[6] = {"lblHB1Line", "lblHV1Line", "lblHRC1Line",
                                   "lblHB2Line", "lblHV2Line", "lblHRC2Line"};
        const char* unitNames[6] = {"lblHB1LineUnit", "lblHV1LineUnit", "lblHRC1LineUnit",
                                    "lblHB2LineUnit", "lblHV2LineUnit", "lblHRC2LineUnit"};
        const char* unitText[3] = {"HB", "HV", "HRC"};
        lblHardness1 = makeLabel(prmHardnessResultLine, "lblHardness1", "Body 1");
        lblHardness2 = makeLabel(prmHardnessResultLine, "lblHardness2", "Body 2");
        gh->addWidget(lblHardness1, 1, 0);
        gh->addWidget(lblHardness2, 2, 0);
        for (int i = 0; i < 6; ++i) {
            *vals[i] = makeValue(prmHardnessResultLine, valNames[i]);
            (*vals[i])->setMinimumWidth((*vals[i])->fontMetrics().horizontalAdvance(QStringLiteral(" 0000 ")));
            *units[i] = makeLabel(prmHardnessResultLine, unitNames[i], QString::fromLatin1(unitText[i % 3]));
            gh->addWidget(*vals[i], 1 + i / 3, 1 + 2 * (i % 3));
            gh->addWidget(*units[i], 1 + i / 3, 2 + 2 * (i % 3));
        }
        gh->setColumnStretch(7, 1);
        v->addWidget(prmHardnessResultLine);
        v->addStretch(1);
    }
}

// ---------------------------------------------------------------- results

QString ResultPanels::showValue(double siValue, DisplayQuantity q, QLabel* unitLabel) {
    return ShowResults(m_session.unitsSI(), siValue, q, unitLabel);
}

namespace {
void setValue(QLabel* l, const QString& number) {
    widgetmaking::setKeptSizeText(l, QLatin1Char(' ') + number + QLatin1Char(' '));
}
} // namespace

void ResultPanels::setTresca(QLabel* value, QLabel* unit) {
    bool ok = false;
    const double shown = parseLocaleNumber(value->text(), &ok);
    value->setToolTip(QStringLiteral("Tresca: ") + QString::number(2 * shown, 'g', 15) + QLatin1Char(' ') +
                      unit->text());
}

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

void ResultPanels::fill(bool lineKind) {
    {
        if (!lineKind) {
            const RunResults& res = m_session.shownResults(false);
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
            showBody(shownBody());
        } else {
            const RunResults& res = m_session.shownResults(true);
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
    }
}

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

void ResultPanels::showStiffnessCaptions() {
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

void ResultPanels::setDepthLabels(QLabel* shear, QLabel* mises, bool body2) {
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

void ResultPanels::showBodyRows(int body) {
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
    return optBody12[2]->isChecked() ? 2 : 1;
}

void ResultPanels::showBody(int body) {
    const bool body2 = body == 2;
    showBodyRows(body2 ? 2 : 1);
    const QString from = body2 ? QStringLiteral("Z1") : QStringLiteral("Z2");
    const QString to = body2 ? QStringLiteral("Z2") : QStringLiteral("Z1");
    sDepthShearCaption.replace(from, to);
    sDepthMisesCaption.replace(from, to);
    setDepthLabels(lblDepthShear, lblDepthMises, body2);
}

void ResultPanels::selectFirstBodyQuietly() {
    const QSignalBlocker quiet(optBody12[1]);
    optBody12[1]->setChecked(true);
}

void ResultPanels::showMessage(const QString& message) {
    prmLine->hide();
    prmCircular->hide();
    lblErrorMessage->setText(message);
    prmNoValidResults->show();
}

void ResultPanels::setMessageText(const QString& text) {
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
    for (int i = 1; i <= 2; ++i) {
        lblCxyz[i]->setVisible(show);
        lblCxyzResult[i]->setVisible(show);
        lblCxyzUnit[i]->setVisible(show);
    }
}

QList<QWidget*> ResultPanels::freeRollingRows() const {
    return {picFreeRolling[0], picFreeRolling[1], lblOrthoStress[0], lblOrthoStress[1]};
}

void ResultPanels::setLanguage() {
    lblTensilePuntA2->setText(line(lines::kTensileStressAtRadiusA1_48).replace(QLatin1Char('1'), QLatin1Char('2')));
    lblTensilePuntB2->setText(line(lines::kTensileStressAtRadiusB1_49).replace(QLatin1Char('1'), QLatin1Char('2')));
    lblTensileLineText->setText(
        line(lines::kTensileStressAtEdgeOfContact).remove(QRegularExpression(QStringLiteral("\\s*=\\s*$"))));
    // Depth captions keep the body chosen; the numbers after the prefix stay.
    const QString oldShear = sDepthShearCaption;
    const QString oldMises = sDepthMisesCaption;
    const bool body2 = optBody12[2]->isChecked();
    sDepthShearCaption = line(lines::kMaxShearStressZ1);
    sDepthMisesCaption = line(lines::kMaxVonMisesStressZ1);
    if (body2) {
        sDepthShearCaption.replace(QStringLiteral("Z1"), QStringLiteral("Z2"));
        sDepthMisesCaption.replace(QStringLiteral("Z1"), QStringLiteral("Z2"));
    }
    auto relabel = [](QLabel* l, const QString& oldPrefix, const QString& newPrefix) {
        QString t = l->text();
        if (!oldPrefix.isEmpty() && t.startsWith(oldPrefix))
            widgetmaking::setKeptSizeText(l, newPrefix + t.mid(oldPrefix.size()));
    };
    relabel(lblDepthShear, oldShear, sDepthShearCaption);
    relabel(lblDepthMises, oldMises, sDepthMisesCaption);
    QString oldShearLine = oldShear, oldMisesLine = oldMises;
    oldShearLine.replace(QStringLiteral("Z2"), QStringLiteral("Z1"));
    oldMisesLine.replace(QStringLiteral("Z2"), QStringLiteral("Z1"));
    relabel(lblDepthShearLine, oldShearLine, line(lines::kMaxShearStressZ1));
    relabel(lblDepthMisesLine, oldMisesLine, line(lines::kMaxVonMisesStressZ1));
    lblBodySelect->setText(line(lines::kResultsForBody));
    // The rows of the tangential force carry texts of the language in their values too.
    fillSlipRows(false);
    fillSlipRows(true);
    showStiffnessCaptions();
}

QList<QLabel*> ResultPanels::valueLabels() const {
    return {lblRadiusA,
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
}

QList<QWidget*> ResultPanels::lineModelLabels() const {
    return {lblDeltaLine, lblCzLine, lblEnLine, lblDeltaTLine, lblCtLoadLine};
}

QList<QWidget*> ResultPanels::hardnessLabels(int body) const {
    if (body == 1)
        return {lblMinHardnessHB1, lblMinHardnessHV1, lblMinHardnessHRC1, lblHB1Line, lblHV1Line, lblHRC1Line};
    return {lblMinHardnessHB2, lblMinHardnessHV2, lblMinHardnessHRC2, lblHB2Line, lblHV2Line, lblHRC2Line};
}

void ResultPanels::setLineStiffnessTip(const QString& tip) {
    lblDeltaLine->setToolTip(tip);
    lblCzLine->setToolTip(tip);
}

} // namespace calvoro
