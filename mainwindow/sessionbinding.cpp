// The main window's binding to its session: the window's options, box texts and materials
// handed to the session the moment a control changes, and the session's signals shown on the
// window.
#include "mainwindow/maincalvoro.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace calvoro {

void MainCalvoro::connectSession() {
    const struct {
        QLineEdit* box;
        InputField field;
    } boxes[] = {
        {txtR11, InputField::R11},
        {txtR12, InputField::R12},
        {txtR21, InputField::R21},
        {txtR22, InputField::R22},
        {txtD1, InputField::D1},
        {txtD2, InputField::D2},
        {txtLength, InputField::Length},
        {txtAngle, InputField::Angle},
        {txtFn, InputField::Fn},
        {txtTraction, InputField::Traction},
        {txtE1, InputField::E1},
        {txtE2, InputField::E2},
        {txtNu1, InputField::Nu1},
        {txtNu2, InputField::Nu2},
        {txtRa1, InputField::Ra1},
        {txtRa2, InputField::Ra2},
        {txtFriction, InputField::Friction},
        {txtSigmaMax1, InputField::SigmaMax1},
        {txtSigmaMax2, InputField::SigmaMax2},
        {txtFtan, InputField::Ftan},
    };
    // The session always knows what the boxes show; their values follow through ChangeInput.
    for (const auto& b : boxes) {
        const InputField field = b.field;
        connect(b.box, &QLineEdit::textChanged, this,
                [this, field](const QString& t) { m_session.keepText(field, t); });
    }
    // Connected before the controls' handlers: a handler finds the session up to date.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             optSpherical, optLine, chkInf12, chkInf21, chkInf22, chkTraction, optSlip[0], optSlip[1], optSlip[2],
             optStatic[0], optStatic[1], optFree[0], optFree[1]})
        connect(b, &QAbstractButton::toggled, this, [this] { optionsToSession(); });
    for (QComboBox* c : {cboLubrication, cboMatList1, cboMatList2})
        connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { optionsToSession(); });
    connect(&m_session, &CalculationSession::calculationStarting, this, [this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        lblErrorMessage->setText(QStringLiteral("C A L C U L A T I N G . . .  "));
        if (m_session.graphsOpen() && !bLanguageChanging && graphs)
            graphs->resetBeforeCalculation();
    });
    connect(&m_session, &CalculationSession::resultsChanged, this,
            [this](bool line) { FillResults(line ? QStringLiteral("Line") : QStringLiteral("Point")); });
    connect(&m_session, &CalculationSession::progress, this, [this](const QString& t) { lblErrorMessage->setText(t); });
    connect(&m_session, &CalculationSession::iterationLimitExceeded, this, [this] { iterationLimitWarning(); });
}

void MainCalvoro::optionsToSession() {
    CalculationSession& s = m_session;
    s.setLineContact(optLine->isChecked());
    s.setInfinite(InputField::R12, chkInf12->isChecked());
    s.setInfinite(InputField::R21, chkInf21->isChecked());
    s.setInfinite(InputField::R22, chkInf22->isChecked());
    s.setTangentialLoad(chkTraction->isChecked());
    int slip = -1;
    for (int i = 0; i < 3; ++i)
        if (optSlip[i]->isChecked())
            slip = i;
    s.setSlipMode(slip);
    s.setRolling(optStatic[1]->isChecked());
    s.setFreeRolling(optFree[0]->isChecked());
    s.setLubrication(cboLubrication->currentIndex());
    for (int body = 1; body <= 2; ++body) {
        const QComboBox* list = body == 1 ? cboMatList1 : cboMatList2;
        s.setMaterial(body, list->currentIndex(), list->currentText());
    }
}

} // namespace calvoro
