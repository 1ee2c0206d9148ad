#pragma once
// The force panel of the main window: the normal force, static or rolling, the tangential load
// with its slip options and their inputs, and free or tractive rolling. A view of the session:
// each option goes to the session as its control changes, an option the session takes from
// elsewhere shows on its control quietly, and which controls show follows from the session's
// options alone, however they were reached. The window decides what a choice does.
#include "session/calculationsession.h"

#include <QObject>
#include <QString>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace calvoro {

class ForcePanel : public QObject {
    Q_OBJECT
public:
    ForcePanel(CalculationSession& session, QObject* parent);

    // Lays the panel's controls out in `frame` (prmForce, whose title the window keeps) and
    // binds them to the session.
    void build(QWidget* frame);

    // The panel's input box of `field` (Fn, Friction, Ftan, Traction); nullptr for another field.
    QLineEdit* box(InputField field) const;
    // The tangential-load box, whose caption names the force's axis (Fx or Fy).
    QCheckBox* tangentialLoadBox() const { return chkTraction; }

    // Chooses as the user does: the control's handler runs when the choice changes.
    void chooseRolling(bool rolling);
    void chooseSlip(int mode); // -1 clears the slip options
    void chooseFreeRolling(bool freeRolling);
    void chooseTangentialLoad(bool on);
    // Shows the session's option on its control without reporting it (the panel's four options).
    void showOption(SessionOption option);
    // Shows and hides the controls for the session's options: the tangential load in a static
    // contact, its slip options while it is on, the inputs of the chosen slip option, free or
    // tractive rolling while rolling.
    void layOut();

signals:
    // The user (or code, as a click) changed a choice.
    void tangentialLoadToggled();
    void rollingChosen(int index); // 0 static, 1 rolling
    void slipChosen(int mode);
    void freeRollingToggled();

private:
    // The force unit of the session's units beside the normal and the tangential force.
    void showUnits(bool si);

    CalculationSession& m_session;
    QWidget *picTractContainer = nullptr, *picRolling = nullptr;
    QLabel *lblForce = nullptr, *lblFrictionCoef = nullptr, *lblFtan = nullptr, *lblTractionForce = nullptr;
    QLineEdit *txtFn = nullptr, *txtFriction = nullptr, *txtFtan = nullptr, *txtTraction = nullptr;
    QCheckBox* chkTraction = nullptr;
    std::array<QRadioButton*, 3> optSlip{};
    std::array<QRadioButton*, 2> optStatic{};
    std::array<QRadioButton*, 2> optFree{};
};

} // namespace calvoro
