// The main window's binding to its session: the window's options, box texts and materials
// handed to the session the moment a control changes, and the session's signals shown on the
// window.
#include "mainwindow/maincalvoro.h"

#include "mainwindow/lifetimepanel.h"
#include "mainwindow/resultpanels.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <array>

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
    // Each control hands over its own option the moment it changes, and nothing else: a change
    // never copies the other controls, which may be half-way through a change of their own.
    // Connected before the controls' handlers: a handler finds the session up to date.
    CalculationSession& s = m_session;
    for (QRadioButton* b : {optSpherical, optLine})
        connect(b, &QAbstractButton::toggled, this, [this, &s] { s.setLineContact(optLine->isChecked()); });
    const struct {
        QCheckBox* box;
        InputField radius;
    } infinite[] = {{chkInf12, InputField::R12}, {chkInf21, InputField::R21}, {chkInf22, InputField::R22}};
    for (const auto& i : infinite) {
        const InputField radius = i.radius;
        connect(i.box, &QAbstractButton::toggled, this, [&s, radius](bool on) { s.setInfinite(radius, on); });
    }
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
    connect(m_lifetime, &LifetimePanel::regimeChosen, this, [&s](int regime) { s.setLubrication(regime); });
    for (int body = 1; body <= 2; ++body) {
        QComboBox* list = body == 1 ? cboMatList1 : cboMatList2;
        connect(list, qOverload<int>(&QComboBox::currentIndexChanged), this,
                [&s, body, list](int index) { s.setMaterial(body, index, list->currentText()); });
    }
    // And back: an option the session takes from elsewhere (a case, a rule of another option)
    // shows on its control.
    connect(&m_session, &CalculationSession::optionChanged, this, &MainCalvoro::showOption);
    connect(&m_session, &CalculationSession::calculationStarting, this, [this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_results->setMessageText(QStringLiteral("C A L C U L A T I N G . . .  "));
        if (m_session.graphsOpen() && !bLanguageChanging && graphs)
            graphs->resetBeforeCalculation();
    });
    connect(&m_session, &CalculationSession::resultsChanged, this,
            [this](bool line) { FillResults(line ? QStringLiteral("Line") : QStringLiteral("Point")); });
    connect(&m_session, &CalculationSession::progress, this,
            [this](const QString& t) { m_results->setMessageText(t); });
    connect(&m_session, &CalculationSession::iterationLimitExceeded, this, [this] { iterationLimitWarning(); });
}

namespace {

// Checks the one button of an exclusive group that shows `index` (none for an index outside
// the group) without the signals of any of them: the session already holds the option.
template <std::size_t N> void showChoice(const std::array<QRadioButton*, N>& group, int index) {
    for (std::size_t i = 0; i < N; ++i) {
        QRadioButton* b = group[i];
        if (!b || b->isChecked() == (int(i) == index))
            continue;
        // Without exclusivity, so that unchecking the others needs no signal of theirs either.
        const QSignalBlocker quiet(b);
        const bool exclusive = b->autoExclusive();
        b->setAutoExclusive(false);
        b->setChecked(int(i) == index);
        b->setAutoExclusive(exclusive);
    }
}

void showCheck(QCheckBox* box, bool on) {
    if (box->isChecked() == on)
        return;
    const QSignalBlocker quiet(box);
    box->setChecked(on);
}

} // namespace

void MainCalvoro::showOption(SessionOption option) {
    // Only the control: a handler's work (laying the boxes out, calculating) is done by whoever
    // changed the option.
    const SessionOptions& o = m_session.options();
    switch (option) {
    case SessionOption::LineContact:
        showChoice(std::array<QRadioButton*, 2>{optSpherical, optLine}, o.lineContact ? 1 : 0);
        break;
    case SessionOption::Infinite12:
        showCheck(chkInf12, o.infinite12);
        break;
    case SessionOption::Infinite21:
        showCheck(chkInf21, o.infinite21);
        break;
    case SessionOption::Infinite22:
        showCheck(chkInf22, o.infinite22);
        break;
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
    case SessionOption::Lubrication:
        m_lifetime->showRegime(o.lubrication);
        break;
    }
}

} // namespace calvoro
