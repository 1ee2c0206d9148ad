// The result panels' controls and their layout: point, line and the message in place of results,
// in one place of the window's left column.
#include "mainwindow/resultpanels.h"

#include "mainwindow/panelframe.h"
#include "mainwindow/widgetmaking.h"
#include "run/quantitytable.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace calvoro {

using namespace widgetmaking;

// Creates every control of the point panel, the line panel and the message panel, and lays them
// out. Values, units and several captions stay empty here until the fill and language calls write
// them, and those calls go through the label pointers set here. Each call appends to
// pointTableRows and lineTableRows.
void ResultPanels::build(QVBoxLayout* left, QWidget* window, const PanelMaker& makePanel) {
    // ---------------- results: point, line, none (one place) ----------------
    resultsArea = makePlain(window, "resultsArea");
    auto* resGrid = new QGridLayout(resultsArea);
    // Zero margins let each panel fill the whole results area, edge to edge.
    resGrid->setContentsMargins(0, 0, 0, 0);
    prmCircular = makePanel("prmCircular", 13, QStringLiteral("Results"), false, resultsArea);
    prmLine = makePanel("prmLine", 5, QStringLiteral("Results"), false, resultsArea);
    prmNoValidResults = makePanel("prmNoValidResults", 4, QStringLiteral("Results"), false, resultsArea);
    // All three panels sit in the same cell (0, 0), so they overlap in one place; which one the
    // user sees depends only on which of them is visible.
    resGrid->addWidget(prmCircular, 0, 0);
    resGrid->addWidget(prmLine, 0, 0);
    resGrid->addWidget(prmNoValidResults, 0, 0);
    // Stretch factor 1 gives the results area the left column's spare height, shared against the
    // stretch of the column's other items.
    left->addWidget(resultsArea, 1);

    {
        auto* v = column(prmNoValidResults, -1);
        lblErrorMessage = makeLabel(prmNoValidResults, "lblErrorMessage", QStringLiteral("No valid results."));
        lblErrorMessage->setAlignment(Qt::AlignCenter);
        lblErrorMessage->setWordWrap(true);
        QFont f = lblErrorMessage->font();
        f.setBold(true);
        // Bold, at 1.2 times the label's own size: a 9 pt font becomes 10.8 pt.
        f.setPointSizeF(f.pointSizeF() * 1.2);
        lblErrorMessage->setFont(f);
        // The stretches of 1 above and 2 below put the message at one third of the free height,
        // not at the centre: with 90 px spare, 30 px go above it and 60 px below.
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
        // optBody12 has three slots so that the body numbers 1 and 2 index it directly; slot 0
        // stays null from its {} initializer.
        optBody12[1] = makeRadio(p, QStringLiteral("optBody12_1"), QStringLiteral("1"));
        optBody12[2] = makeRadio(p, QStringLiteral("optBody12_2"), QStringLiteral("2"));
        // Body 1 is selected from the start; the settings file does not store the choice.
        optBody12[1]->setChecked(true);
        // The connections are made only after body 1 is checked, so that first check runs no
        // handler: build calls neither showBody nor bodyChosen.
        for (int i = 1; i <= 2; ++i)
            connect(optBody12[i], &QRadioButton::toggled, this, [this, i](bool on) {
                // When the check moves between the two buttons, toggled fires with false on the
                // one left and with true on the one chosen. Returning on false leaves one showBody
                // and one bodyChosen per switch, both from the newly chosen button.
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
        // Wraps addResultRow for grid g and panel p: it creates a caption with the given text,
        // plus a value label and a unit label, each under its object name, and places them in row
        // r from column c.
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
        // The body 1 and body 2 rows are created in the same cells: shear at (3, 0), Von Mises at
        // (4, 0), tensile at (0, 4) and (1, 4). They overlap, so the panel can show one body's set
        // at a time, the one showBody chooses.
        row(3, 0, lblShear1, "lblShear1", "Max. shear stress 1", lblMaxShear1, "lblMaxShear1", lblShear1Unit,
            "lblShear1Unit");
        row(3, 0, lblShear2, "lblShear2", "Max. shear stress 2", lblMaxShear2, "lblMaxShear2", lblShear2Unit,
            "lblShear2Unit");
        row(4, 0, lblVonMises1, "lblVonMises1", "Von Mises body 1", lblMaxVonMises1, "lblMaxVonMises1",
            lblMaxVonMises1Unit, "lblMaxVonMises1Unit");
        row(4, 0, lblVonMises2, "lblVonMises2", "Von Mises body 2", lblMaxVonMises2, "lblMaxVonMises2",
            lblMaxVonMises2Unit, "lblMaxVonMises2Unit");
        // The tensile rows begin at column 4, to the right of the stress rows, with column 3
        // between the two blocks as a gap.
        row(0, 4, lblTensilePuntA1, "lblTensilePuntA1", "Tensile stress at radius a 1", lblTensileA1, "lblTensileA1",
            lblTensileA1_unit, "lblTensileA1_unit");
        row(1, 4, lblTensilePuntB1, "lblTensilePuntB1", "Tensile stress at radius b 1", lblTensileB1, "lblTensileB1",
            lblTensileB1_unit, "lblTensileB1_unit");
        row(0, 4, lblTensilePuntA2, "lblTensilePuntA2", "Tensile stress at radius a 2", lblTensileA2, "lblTensileA2",
            lblTensileA2_unit, "lblTensileA2_unit");
        row(1, 4, lblTensilePuntB2, "lblTensilePuntB2", "Tensile stress at radius b 2", lblTensileB2, "lblTensileB2",
            lblTensileB2_unit, "lblTensileB2_unit");
        // Column 3 is the gap between the two blocks of rows and is at least 16 px wide. Column 7,
        // past the right block, takes all spare width, so both blocks stay packed to the left.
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
        // In this block, index 0 of lblCxyz and lblCxyzResult belongs to the impression row, whose
        // unit is lbl_dZUnit, while lblCxyzUnit[0] is the unit of the Cz row. Indices 1 and 2 are
        // whole Cx and Cy rows.
        irow(0, lblCxyz[0], "lblCxyz_0", "Impression", lblCxyzResult[0], "lblCxyzResult_0", lbl_dZUnit, "lbl_dZUnit");
        irow(1, lblStiffnessPunt, "lblStiffnessPunt", "Hertz contact stiffness Cz", lblCz, "lblCz", lblCxyzUnit[0],
             "lblCxyzUnit_0");
        irow(2, lblCxyz[1], "lblCxyz_1", "Tangential stiffness Cx", lblCxyzResult[1], "lblCxyzResult_1", lblCxyzUnit[1],
             "lblCxyzUnit_1");
        irow(3, lblCxyz[2], "lblCxyz_2", "Tangential stiffness Cy", lblCxyzResult[2], "lblCxyzResult_2", lblCxyzUnit[2],
             "lblCxyzUnit_2");
        irow(4, lblEnergy, "lblEnergy", "Elastic energy", lblEn, "lblEn", lblEnUnit, "lblEnUnit");
        // The table rows start at row 5, right below the five designed rows 0 to 4. Adding a
        // designed row here means raising this start too, or the two sets of rows overlap.
        addTableRows(gi, 5, picImprStifEner, false, pointTableRows);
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
        // The note has no text at build. It spans columns 0 to 3 of row 5, under the five slip
        // rows, so a long note can run across the caption, value and unit columns.
        lblSlipNote = makeLabel(picSlipResults, "lblSlipNote");
        gs->addWidget(lblSlipNote, 5, 0, 1, 4);
        gs->setColumnStretch(3, 1);
        // The slip rows start hidden; nothing in build shows them.
        picSlipResults->hide();
        v->addWidget(picSlipResults);

        // Holds the traction stiffness rows in its own small grid, built directly rather than
        // through addResultRow. Its unit labels start empty, and the block is hidden at once.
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

        // The depth lines are created empty. Their text names the body shown (sDepthShearCaption
        // and sDepthMisesCaption carry "Z1" or "Z2"), so setDepthLabels writes it, not build.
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
        // The heading spans columns 0 to 6, across both caption-value-unit blocks and the gap
        // column between them.
        gf->addWidget(lblOrthoStress[0], 0, 0, 1, 7);
        auto frow = [&](int r, QLabel*& cap, const char* capName, QLabel*& val, const char* valName, QLabel*& unit,
                        const char* unitName, QLabel*& dcap, const char* dcapName, QLabel*& dval, const char* dvalName,
                        QLabel*& dunit, const char* dunitName) {
            // The stress and, after a spacer column, its depth.
            addResultRow(gf, r, 0, picFreeRolling[0], cap, QLatin1String(capName), QString(), val,
                         QLatin1String(valName), unit, QLatin1String(unitName));
            // The depth triple starts at column 4, leaving column 3 as the spacer. Both captions
            // are passed empty here, unlike the line panel's Tzx captions, which get their text at
            // build.
            addResultRow(gf, r, 4, picFreeRolling[0], dcap, QLatin1String(dcapName), QString(), dval,
                         QLatin1String(dvalName), dunit, QLatin1String(dunitName));
        };
        frow(1, lblTzx, "lblTzx", lblTzxMax, "lblTzxMax", lblTzxUnit, "lblTzxUnit", lblTzxDepth, "lblTzxDepth",
             lblTzxDepthRes, "lblTzxDepthRes", lblTzxDepthUnit, "lblTzxDepthUnit");
        frow(2, lblTzy, "lblTzy", lblTzyMax, "lblTzyMax", lblTzyUnit, "lblTzyUnit", lblTzyDepth, "lblTzyDepth",
             lblTzyDepthRes, "lblTzyDepthRes", lblTzyDepthUnit, "lblTzyDepthUnit");
        // Same column scheme as the upper grid: the gap at column 3 and the spare width in column
        // 7.
        gf->setColumnMinimumWidth(3, 16);
        gf->setColumnStretch(7, 1);
        v->addWidget(picFreeRolling[0]);

        prmHardnessResult = makePlain(p, "prmHardnessResult");
        auto* hv = new QVBoxLayout(prmHardnessResult);
        hv->setContentsMargins(0, 4, 0, 0);
        hv->setSpacing(2);
        lblHardness = makeLabel(prmHardnessResult, "lblHardness", "Minimum hardness:");
        hv->addWidget(lblHardness);
        // Builds one body's strip: a caption, then a value and a fixed unit for each of HB, HV and
        // HRC in one horizontal row, appended to hv. Here hv is the block's vertical layout and
        // hvv is the HV value label.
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
            // Each value is at least as wide as " 0000 " in its own font, so values of up to four
            // characters keep the unit labels from moving as the numbers change.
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
        // In each strip, the lblMinHardness… labels are the values and the lblHardness… labels are
        // the fixed HB, HV and HRC unit texts.
        hardStrip(picHard1, "picHard1", lblMinHardness1Text, "lblMinHardness1Text", "Body 1", lblMinHardnessHB1,
                  "lblMinHardnessHB1", lblHardnessHB1, "lblHardnessHB1", lblMinHardnessHV1, "lblMinHardnessHV1",
                  lblHardnessHV1, "lblHardnessHV1", lblMinHardnessHRC1, "lblMinHardnessHRC1", lblHardnessHRC1,
                  "lblHardnessHRC1");
        hardStrip(picHard2, "picHard2", lblMinHardness2Text, "lblMinHardness2Text", "Body 2", lblMinHardnessHB2,
                  "lblMinHardnessHB2", lblHardnessHB2, "lblHardnessHB2", lblMinHardnessHV2, "lblMinHardnessHV2",
                  lblHardnessHV2, "lblHardnessHV2", lblMinHardnessHRC2, "lblMinHardnessHRC2", lblHardnessHRC2,
                  "lblHardnessHRC2");
        v->addWidget(prmHardnessResult);
        // The final stretch keeps all blocks at the top of the panel when the panel is taller than
        // its contents.
        v->addStretch(1);
    }

    // Line results.
    {
        QWidget* p = prmLine;
        // The line panel has no body selector: each quantity of either body gets its own row in a
        // single caption-value-unit column, and no rows overlap.
        auto* v = column(p);
        auto* g = new QGridLayout;
        g->setHorizontalSpacing(5);
        g->setVerticalSpacing(3);
        v->addLayout(g);
        // r counts rows as row() places them. After the ten designed rows it is 10, so the table
        // rows that follow need no fixed start.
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
        // The table rows go straight below the designed rows, starting at r.
        addTableRows(g, r, p, true, lineTableRows);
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
        // The line slip block has one stick zone row, a half width, in place of the point panel's
        // two rows along a and b. Its note therefore falls at row 4, not row 5.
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
        // Like the point slip block, this one starts hidden.
        picSlipResultsLine->hide();
        v->addWidget(picSlipResultsLine);
        lblDepthShearLine = makeLabel(p, "lblDepthShearLine");
        lblDepthMisesLine = makeLabel(p, "lblDepthMisesLine");
        v->addWidget(lblDepthShearLine);
        v->addWidget(lblDepthMisesLine);

        // For a line contact only the Tzx stress and its depth are shown, so the size-1 arrays
        // hold that single pair. Unlike the point panel, these captions get their text here.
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
        // The depth triple starts at column 4, after the column 3 gap, matching the point panel's
        // free-rolling grid.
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
        // The heading spans columns 0 to 7, over the body captions and all six value and unit
        // columns.
        gh->addWidget(lblHardnessLine, 0, 0, 1, 8);
        // The six values and units are listed body 1 first, then body 2, each in the order HB, HV,
        // HRC. So the loop index i maps to body i / 3 and scale i % 3, and unitText[i % 3] gives
        // the unit.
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
            // Index i goes to row 1 + i / 3, value column 1 + 2 * (i % 3), with its unit one
            // column to the right. For i = 4 (lblHV2Line): row 2, value column 3, and unit "HV" in
            // column 4. Column 0 holds the body captions, and column 7 takes the spare width.
            gh->addWidget(*vals[i], 1 + i / 3, 1 + 2 * (i % 3));
            gh->addWidget(*units[i], 1 + i / 3, 2 + 2 * (i % 3));
        }
        gh->setColumnStretch(7, 1);
        v->addWidget(prmHardnessResultLine);
        v->addStretch(1);
    }
}

// One row per single-valued quantity of the contact that the table writes, named after its
// friendly name ("lblQuantity_contact_area", "lblQuantityValue_...", "lblQuantityUnit_...").
void ResultPanels::addTableRows(QGridLayout* grid, int firstRow, QWidget* parent, bool line,
                                std::vector<TableRow>& rows) {
    // r advances only for the quantities kept, so the rows stay contiguous. If the table yields a
    // single number, then a three-element quantity, then another single number, starting at row 5,
    // the two numbers land in rows 5 and 6.
    int r = firstRow;
    // The panel's kind chooses between the line and the point quantities, so each panel gets only
    // its own contact's list.
    for (const OutputQuantity* q : tableWritten(line ? ContactKind::Line : ContactKind::Point)) {
        // Only single-valued numbers get a row; any quantity with several elements or of another
        // kind is skipped.
        if (q->elements != 1 || q->kind != QuantityKind::Number)
            continue;
        TableRow t;
        t.quantity = q;
        // q->name is read as Latin-1, and its text becomes part of all three object names.
        const QString name = QString::fromLatin1(q->name);
        // The caption, value and unit are all created empty here; per the TableRow rule, their
        // texts come from the table when the rows are filled.
        widgetmaking::addResultRow(grid, r++, 0, parent, t.caption, QStringLiteral("lblQuantity_") + name, QString(),
                                   t.value, QStringLiteral("lblQuantityValue_") + name, t.unit,
                                   QStringLiteral("lblQuantityUnit_") + name);
        // Rows are pushed in the same order as their grid rows. The caller's vector is only
        // appended to, gaining one entry per kept quantity on each call.
        rows.push_back(t);
    }
}

} // namespace calvoro
