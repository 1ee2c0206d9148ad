#pragma once
// The dimensions panel of the main window: the contact kind, each body's radii with their
// "Infinite" boxes and its roughness, a line contact's length and datums, and a point contact's
// angle. A view of the session: the kind and the "Infinite" boxes go to the session as they
// change, an option the session takes from elsewhere shows on its control quietly, and which
// boxes show (and where an "Infinite" box stands) follows from the session's options alone.
// The window decides what a choice does.
#include "mainwindow/panelframe.h"
#include "session/calculationsession.h"

#include <QObject>
#include <QString>
#include <array>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace calvoro {

class DimensionsPanel : public QObject {
    Q_OBJECT
public:
    DimensionsPanel(CalculationSession& session, QObject* parent);

    // Lays the panel's controls out in `frame` (prmPunt) and binds them to the session.
    void build(QWidget* frame, const PanelMaker& makePanel);

    // The panel's input box of `field` (radii, roughness, datums, length, angle); nullptr for
    // another field.
    QLineEdit* box(InputField field) const;
    // The "Infinite" box of a radius (R12, R21, R22); nullptr for another field.
    QCheckBox* infiniteBox(InputField radius) const;
    // A body's frame, whose title is bold while its results are shown.
    PanelFrame* bodyFrame(int body) const { return body == 1 ? prmBody1 : prmBody2; }
    // The sketch of the angle between the bodies' x axes.
    QLabel* angleSketch() const { return PicAngle; }

    // Chooses as the user does: the control's handler runs when the choice changes.
    void chooseLineContact(bool line);
    void chooseInfinite(InputField radius, bool on);
    // Shows the session's option on its control without reporting it (the kind and the three
    // "Infinite" boxes).
    void showOption(SessionOption option);
    // Shows the boxes of the session's contact kind, and each "Infinite" box beside its radius or,
    // while it is ticked, in place of the radius box.
    void layOut();

signals:
    // The user (or code, as a click) chose a contact kind or ticked an "Infinite" box.
    void contactKindChosen(bool line);
    void infiniteToggled(InputField radius);

private:
    // The units of the session's units beside the radii, the length and datums, and the roughness.
    void showUnits(bool si);

    CalculationSession& m_session;
    PanelFrame *prmBody1 = nullptr, *prmBody2 = nullptr;
    QRadioButton *optSpherical = nullptr, *optLine = nullptr;
    std::array<QLabel*, 2> lblR11{}, lblR12{}, lblR21{}, lblR22{}; // (0) caption, (1) unit
    QLineEdit *txtR11 = nullptr, *txtR12 = nullptr, *txtR21 = nullptr, *txtR22 = nullptr;
    QCheckBox *chkInf12 = nullptr, *chkInf21 = nullptr, *chkInf22 = nullptr;
    QLabel *lblRa1Unit = nullptr, *lblRa2Unit = nullptr;
    QLineEdit *txtRa1 = nullptr, *txtRa2 = nullptr;
    QLabel *lblD1 = nullptr, *lblD2 = nullptr, *lblLength = nullptr;
    std::array<QLabel*, 3> lblLen_mm{};
    QLineEdit *txtD1 = nullptr, *txtD2 = nullptr, *txtLength = nullptr;
    QLabel *lblAngle = nullptr, *lblAngleUnit = nullptr, *PicAngle = nullptr;
    QLineEdit* txtAngle = nullptr;
    // The options the boxes were last laid out for: laying out again for the same ones (a
    // radius keystroke classifies the contact) moves nothing.
    int m_laidOutFor = -1;
};

} // namespace calvoro
