#include "mainwindow/forcepanel.h"

#include "mainwindow/widgetmaking.h"
#include "run/rules/tangentialload.h"
#include "session/units.h"

#include <QButtonGroup>
#include <QHBoxLayout>

namespace calvoro {

using namespace widgetmaking;

ForcePanel::ForcePanel(CalculationSession& session, QObject* parent) : QObject(parent), m_session(session) {}

void ForcePanel::build(QWidget* frame) {
    auto* v = column(frame);
    auto* fr = new QHBoxLayout;
    QLabel* lblNormalForce = makeLabel(frame, "lblNormalForce", QStringLiteral("Normal (Fz)"));
    txtFn = makeEdit(frame, "txtFn", 9);
    lblForce = makeLabel(frame, "lblForce", QStringLiteral("Newton"));
    fr->addWidget(lblNormalForce);
    fr->addWidget(txtFn);
    fr->addWidget(lblForce);
    fr->addStretch(1);
    v->addLayout(fr);
    auto* sr = new QHBoxLayout;
    optStatic[0] = makeRadio(frame, QStringLiteral("optStatic_0"), QStringLiteral("Static"));
    optStatic[1] = makeRadio(frame, QStringLiteral("optStatic_1"), QStringLiteral("Rolling"));
    sr->addWidget(optStatic[0]);
    sr->addWidget(optStatic[1]);
    sr->addStretch(1);
    v->addLayout(sr);

    picTractContainer = makePlain(frame, "picTractContainer");
    auto* tv = new QGridLayout(picTractContainer);
    tv->setContentsMargins(0, 0, 0, 0);
    tv->setVerticalSpacing(2);
    chkTraction = makeCheck(picTractContainer, "chkTraction", QStringLiteral("Tangential load (Fx)"));
    tv->addWidget(chkTraction, 0, 0, 1, 3);
    const char* slipText[3] = {"Sliding", "Partial slip", "No slip"};
    for (int i = 0; i < 3; ++i) {
        optSlip[i] = makeRadio(picTractContainer, arrayName("optSlip", i), QString::fromLatin1(slipText[i]));
        tv->addWidget(optSlip[i], 1 + i, 0, 1, 3);
    }
    lblFrictionCoef = makeLabel(picTractContainer, "lblFrictionCoef", QStringLiteral("Friction coef."));
    txtFriction = makeEdit(picTractContainer, "txtFriction");
    tv->addWidget(lblFrictionCoef, 4, 0);
    tv->addWidget(txtFriction, 4, 1);
    lblTractionForce = makeLabel(picTractContainer, "lblTractionForce", QStringLiteral("Traction"));
    txtFtan = makeEdit(picTractContainer, "txtFtan");
    lblFtan = makeLabel(picTractContainer, "lblFtan", QStringLiteral("Newton"));
    txtTraction = makeEdit(picTractContainer, "txtTraction");
    tv->addWidget(lblTractionForce, 5, 0);
    tv->addWidget(txtFtan, 5, 1);
    tv->addWidget(lblFtan, 5, 2);
    tv->addWidget(txtTraction, 6, 1);
    lblTractionForce->hide();
    txtTraction->hide();
    txtTraction->setText(QStringLiteral("0"));
    tv->setColumnStretch(3, 1);
    v->addWidget(picTractContainer);

    picRolling = makePlain(frame, "picRolling");
    auto* rv = new QHBoxLayout(picRolling);
    rv->setContentsMargins(0, 0, 0, 0);
    optFree[0] = makeRadio(picRolling, QStringLiteral("optFree_0"), QStringLiteral("Free rolling"));
    optFree[1] = makeRadio(picRolling, QStringLiteral("optFree_1"), QStringLiteral("Tractive rolling"));
    rv->addWidget(optFree[0]);
    rv->addWidget(optFree[1]);
    rv->addStretch(1);
    optFree[0]->setChecked(true);
    v->addWidget(picRolling);
    // Static and Rolling are one choice of their own. Left to their parent, radio buttons
    // exclude every radio button below it, the slip and free-rolling options too: a click on
    // the selected one would then clear it, as another option counts as the selected one.
    auto* staticRolling = new QButtonGroup(frame);
    staticRolling->addButton(optStatic[0], 0);
    staticRolling->addButton(optStatic[1], 1);

    // Each control hands over its own option the moment it changes, and nothing else: a change
    // never copies the other controls, which may be half-way through a change of their own.
    // Connected before the handlers: a handler finds the session up to date.
    CalculationSession& s = m_session;
    connect(chkTraction, &QAbstractButton::toggled, this, [&s](bool on) { s.setTangentialLoad(on); });
    for (QRadioButton* b : optSlip)
        connect(b, &QAbstractButton::toggled, this, [this, &s] {
            int slip = -1; // none chosen
            for (int i = 0; i < 3; ++i)
                if (optSlip[i]->isChecked())
                    slip = i;
            s.setSlipMode(slip);
        });
    for (QRadioButton* b : optStatic)
        connect(b, &QAbstractButton::toggled, this, [this, &s] { s.setRolling(optStatic[1]->isChecked()); });
    for (QRadioButton* b : optFree)
        connect(b, &QAbstractButton::toggled, this, [this, &s] { s.setFreeRolling(optFree[0]->isChecked()); });

    // And the handlers of the window.
    connect(chkTraction, &QAbstractButton::toggled, this, [this] { emit tangentialLoadToggled(); });
    for (int i = 0; i < 2; ++i)
        connect(optStatic[i], &QAbstractButton::toggled, this, [this, i](bool on) {
            if (on)
                emit rollingChosen(i);
        });
    for (int i = 0; i < 3; ++i)
        connect(optSlip[i], &QAbstractButton::toggled, this, [this, i](bool on) {
            if (on)
                emit slipChosen(i);
        });
    connect(optFree[0], &QAbstractButton::toggled, this, [this] { emit freeRollingToggled(); });

    showUnits(m_session.unitsSI());
    layOut();
    connect(&m_session, &CalculationSession::unitsChanged, this, &ForcePanel::showUnits);
    // Whatever changed an option, the panel shows the controls that belong to the options.
    connect(&m_session, &CalculationSession::optionChanged, this, [this](SessionOption o) {
        if (o == SessionOption::TangentialLoad || o == SessionOption::SlipMode || o == SessionOption::Rolling)
            layOut();
    });
}

QLineEdit* ForcePanel::box(InputField field) const {
    switch (field) {
    case InputField::Fn:
        return txtFn;
    case InputField::Friction:
        return txtFriction;
    case InputField::Ftan:
        return txtFtan;
    case InputField::Traction:
        return txtTraction;
    default:
        return nullptr;
    }
}

void ForcePanel::chooseRolling(bool rolling) {
    optStatic[rolling ? 1 : 0]->setChecked(true);
}

void ForcePanel::chooseSlip(int mode) {
    if (mode >= 0 && mode < 3) {
        optSlip[mode]->setChecked(true);
        return;
    }
    // No option chosen: a box of its group cannot be unchecked while exclusive.
    for (QRadioButton* b : optSlip) {
        const bool exclusive = b->autoExclusive();
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(exclusive);
    }
}

void ForcePanel::chooseFreeRolling(bool freeRolling) {
    optFree[freeRolling ? 0 : 1]->setChecked(true);
}

void ForcePanel::chooseTangentialLoad(bool on) {
    chkTraction->setChecked(on);
}

void ForcePanel::showOption(SessionOption option) {
    const SessionOptions& o = m_session.options();
    switch (option) {
    case SessionOption::TangentialLoad:
        showCheck(chkTraction, o.tangentialLoad);
        break;
    case SessionOption::SlipMode:
        showChoice(optSlip, o.slipMode);
        break;
    case SessionOption::Rolling:
        showChoice(optStatic, o.rolling ? 1 : 0);
        break;
    case SessionOption::FreeRolling:
        showChoice(optFree, o.freeRolling ? 0 : 1);
        break;
    default:
        break;
    }
}

void ForcePanel::layOut() {
    const SessionOptions& o = m_session.options();
    // A rolling contact takes no tangential load; its rolling is free or tractive.
    picTractContainer->setVisible(!o.rolling);
    chkTraction->setVisible(!o.rolling);
    picRolling->setVisible(o.rolling);
    const bool load = o.tangentialLoad && !o.rolling;
    for (QRadioButton* b : optSlip)
        b->setVisible(load);
    // A friction coefficient for sliding and partial slip, the tangential force for partial
    // slip and no slip.
    const bool friction = load && (o.slipMode == kSlipFull || o.slipMode == kSlipPartial);
    const bool force = load && (o.slipMode == kSlipPartial || o.slipMode == kSlipNone);
    lblFrictionCoef->setVisible(friction);
    txtFriction->setVisible(friction);
    for (QWidget* w :
         {static_cast<QWidget*>(lblTractionForce), static_cast<QWidget*>(txtFtan), static_cast<QWidget*>(lblFtan)})
        w->setVisible(force);
}

void ForcePanel::showUnits(bool si) {
    const QString caption = unitCaption(Quantity::Force, si);
    lblForce->setText(caption);
    lblFtan->setText(caption);
}

} // namespace calvoro
