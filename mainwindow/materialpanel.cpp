/*
 * Builds the material panel of the main window and gives other code access to its input boxes and
 * material lists. build lays out two sub-panels side by side, one per body. Each holds a material
 * list spanning the top row and, below it, rows for Young's modulus, Poisson's ratio and maximum
 * stress, each with a caption, an edit and, for the modulus and the stress, a unit label. After
 * build, the unit labels follow the session's unitsChanged signal, and each list's index change is
 * passed to session.setMaterial. The boxes and lists are null until build has run.
 */
#include "mainwindow/materialpanel.h"

#include "mainwindow/panelframe.h"
#include "mainwindow/widgetmaking.h"
#include "session/units.h"

#include <QHBoxLayout>

namespace calvoro {

using namespace widgetmaking;

// Only stores the session; every widget pointer stays null until build runs.
MaterialPanel::MaterialPanel(CalculationSession& session, QObject* parent) : QObject(parent), m_session(session) {}

void MaterialPanel::build(QWidget* frame, const PanelMaker& makePanel) {
    // Copying the frame's own contents margins keeps the row inside the area the frame reserves,
    // below its title.
    auto* matRow = new QHBoxLayout(frame);
    matRow->setContentsMargins(frame->contentsMargins());
    // Title indices 8 and 9 make the titles lblPic_8 and lblPic_9; subPanel true gives them a
    // normal-weight font.
    prmBodyMat1 = makePanel("prmBodyMat1", 8, QStringLiteral("Body 1"), true, frame);
    prmBodyMat2 = makePanel("prmBodyMat2", 9, QStringLiteral("Body 2"), true, frame);
    matRow->addWidget(prmBodyMat1);
    matRow->addWidget(prmBodyMat2);
    for (int body = 1; body <= 2; ++body) {
        PanelFrame* p = body == 1 ? prmBodyMat1 : prmBodyMat2;
        QGridLayout* g = grid(p);
        // Base index into lblMat: body 1 uses 0..2 and body 2 uses 3..5 for the modulus caption,
        // ratio caption and modulus unit. The maximum stress caption is at 8/9 and its unit at
        // 10/11, so showUnits finds the unit labels at 2, 5, 10 and 11.
        const int o = body == 1 ? 0 : 3;
        QComboBox* cbo = makeCombo(p, body == 1 ? "cboMatList1" : "cboMatList2");
        cbo->setMinimumContentsLength(16);
        cbo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        lblMat[o] = makeLabel(p, qPrintable(arrayName("lblMat", o)), QStringLiteral("Young's modulus"));
        lblMat[o + 1] = makeLabel(p, qPrintable(arrayName("lblMat", o + 1)), QStringLiteral("Poisson's ratio"));
        lblMat[o + 2] = makeLabel(p, qPrintable(arrayName("lblMat", o + 2)), QStringLiteral("GPa"));
        lblMat[8 + body - 1] =
            makeLabel(p, qPrintable(arrayName("lblMat", 8 + body - 1)), QStringLiteral("Maximum stress"));
        lblMat[10 + body - 1] = makeLabel(p, qPrintable(arrayName("lblMat", 10 + body - 1)), QStringLiteral("MPa"));
        QLineEdit* e = makeEdit(p, body == 1 ? "txtE1" : "txtE2");
        QLineEdit* nu = makeEdit(p, body == 1 ? "txtNu1" : "txtNu2");
        QLineEdit* sm = makeEdit(p, body == 1 ? "txtSigmaMax1" : "txtSigmaMax2");
        // Row 0 is the list across all three columns; rows 1 to 3 are caption, edit and unit, with
        // no unit for the ratio.
        g->addWidget(cbo, 0, 0, 1, 3);
        g->addWidget(lblMat[o], 1, 0);
        g->addWidget(e, 1, 1);
        g->addWidget(lblMat[o + 2], 1, 2);
        g->addWidget(lblMat[o + 1], 2, 0);
        g->addWidget(nu, 2, 1);
        g->addWidget(lblMat[8 + body - 1], 3, 0);
        g->addWidget(sm, 3, 1);
        g->addWidget(lblMat[10 + body - 1], 3, 2);
        // Column 2 takes the extra width, so the caption and edit columns keep their natural size.
        g->setColumnStretch(2, 1);
        (body == 1 ? cboMatList1 : cboMatList2) = cbo;
        (body == 1 ? txtE1 : txtE2) = e;
        (body == 1 ? txtNu1 : txtNu2) = nu;
        (body == 1 ? txtSigmaMax1 : txtSigmaMax2) = sm;
    }

    // Sets the captions for the current unit system once, because the signal only fires on later
    // changes.
    showUnits(m_session.unitsSI());
    connect(&m_session, &CalculationSession::unitsChanged, this, &MaterialPanel::showUnits);
    // The material chosen goes to the session before the window's handler copies its values.
    CalculationSession& s = m_session;
    for (int body = 1; body <= 2; ++body) {
        // body and l are captured by value, so each lambda reports its own body number, the new
        // index and the list's shown text.
        QComboBox* l = list(body);
        connect(l, qOverload<int>(&QComboBox::currentIndexChanged), this,
                [&s, body, l](int index) { s.setMaterial(body, index, l->currentText()); });
    }
}

// Only the six material fields belong to this panel; any other InputField gets nullptr.
QLineEdit* MaterialPanel::box(InputField field) const {
    switch (field) {
    case InputField::E1:
        return txtE1;
    case InputField::E2:
        return txtE2;
    case InputField::Nu1:
        return txtNu1;
    case InputField::Nu2:
        return txtNu2;
    case InputField::SigmaMax1:
        return txtSigmaMax1;
    case InputField::SigmaMax2:
        return txtSigmaMax2;
    default:
        return nullptr;
    }
}

void MaterialPanel::showUnits(bool si) {
    // lblMat[2] and lblMat[5] are the modulus units of body 1 and body 2; lblMat[10] and
    // lblMat[11] are their stress units.
    for (QLabel* l : {lblMat[2], lblMat[5]})
        l->setText(unitCaption(Quantity::Modulus, si));
    for (QLabel* l : {lblMat[10], lblMat[11]})
        l->setText(unitCaption(Quantity::Stress, si));
}

} // namespace calvoro
