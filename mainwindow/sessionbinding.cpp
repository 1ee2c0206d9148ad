// The main window's binding to its session: the window's options, box texts and materials
// handed to the session the moment a control changes, and the session's signals shown on the
// window.
#include "mainwindow/maincalvoro.h"

#include "mainwindow/dimensionspanel.h"
#include "mainwindow/forcepanel.h"
#include "mainwindow/lifetimepanel.h"
#include "mainwindow/materialpanel.h"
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
    // The session always knows what the boxes show; their values follow through ChangeInput.
    for (int f = 0; f < kInputFieldCount; ++f) {
        const auto field = InputField(f);
        if (QLineEdit* box = inputBox(field))
            connect(box, &QLineEdit::textChanged, this,
                    [this, field](const QString& t) { m_session.keepText(field, t); });
    }
    // Each control hands over its own option the moment it changes, and nothing else: a change
    // never copies the other controls, which may be half-way through a change of their own.
    // Connected before the controls' handlers: a handler finds the session up to date. (The
    // material, dimensions and force panels hand over their own.)
    CalculationSession& s = m_session;
    connect(m_lifetime, &LifetimePanel::regimeChosen, this, [&s](int regime) { s.setLubrication(regime); });
    // And back: an option the session takes from elsewhere (a case, a rule of another option)
    // shows on its control, and so does a text the session is given. A box already showing the
    // text (the user typed it) is left alone, cursor and all.
    connect(&m_session, &CalculationSession::optionChanged, this, &MainCalvoro::showOption);
    connect(&m_session, &CalculationSession::inputTextChanged, this, [this](InputField field) {
        QLineEdit* box = inputBox(field);
        const QString text = m_session.text(field);
        if (box && box->text() != text)
            box->setText(text);
    });
    connect(&m_session, &CalculationSession::calculationStarting, this, [this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_results->setMessageText(QStringLiteral("C A L C U L A T I N G . . .  "));
        if (m_session.graphsOpen() && !bLanguageChanging && graphs)
            graphs->resetBeforeCalculation();
    });
    connect(&m_session, &CalculationSession::resultsChanged, this,
            [this](bool line) { FillResults(line ? ContactKind::Line : ContactKind::Point); });
    connect(&m_session, &CalculationSession::progress, this,
            [this](const QString& t) { m_results->setMessageText(t); });
    connect(&m_session, &CalculationSession::iterationLimitExceeded, this, [this] { iterationLimitWarning(); });
}

QLineEdit* MainCalvoro::inputBox(InputField field) const {
    if (QLineEdit* box = m_dims->box(field))
        return box;
    if (QLineEdit* box = m_materials->box(field))
        return box;
    return m_force->box(field);
}

void MainCalvoro::showOption(SessionOption option) {
    // Only the control (the panels lay their boxes out for the options themselves): a handler's
    // work, such as calculating, is done by whoever changed the option.
    const SessionOptions& o = m_session.options();
    switch (option) {
    case SessionOption::LineContact:
    case SessionOption::Infinite12:
    case SessionOption::Infinite21:
    case SessionOption::Infinite22:
        m_dims->showOption(option);
        break;
    case SessionOption::TangentialLoad:
    case SessionOption::SlipMode:
    case SessionOption::Rolling:
    case SessionOption::FreeRolling:
        m_force->showOption(option);
        break;
    case SessionOption::Lubrication:
        m_lifetime->showRegime(o.lubrication);
        break;
    }
}

} // namespace calvoro
