#pragma once
// The material panel of the main window: each body's material list with its Young's modulus,
// Poisson's ratio and maximum stress. A view: a material chosen from a list goes to the session
// as it changes; the window fills the lists and decides what a choice does.
#include "mainwindow/panelframe.h"
#include "session/calculationsession.h"

#include <QObject>
#include <QString>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace calvoro {

class MaterialPanel : public QObject {
    Q_OBJECT
public:
    MaterialPanel(CalculationSession& session, QObject* parent);

    // Lays the panel's controls out in `frame` (prmMaterial) and binds the lists to the session.
    void build(QWidget* frame, const PanelMaker& makePanel);

    // The panel's input box of `field` (E, ν and the maximum stress of each body); nullptr for
    // another field.
    QLineEdit* box(InputField field) const;
    // A body's material list (cboMatList1, cboMatList2).
    QComboBox* list(int body) const { return body == 1 ? cboMatList1 : cboMatList2; }
    // A body's frame, whose title is bold while its results are shown.
    PanelFrame* bodyFrame(int body) const { return body == 1 ? prmBodyMat1 : prmBodyMat2; }

private:
    // The units of the session's units beside the moduli and the maximum stresses.
    void showUnits(bool si);

    CalculationSession& m_session;
    PanelFrame *prmBodyMat1 = nullptr, *prmBodyMat2 = nullptr;
    QComboBox *cboMatList1 = nullptr, *cboMatList2 = nullptr;
    std::array<QLabel*, 12> lblMat{}; // 0..2 E1 caption/unit, 1 nu1, 3..5 body 2, 8..11 maximum stress
    QLineEdit *txtE1 = nullptr, *txtE2 = nullptr, *txtNu1 = nullptr, *txtNu2 = nullptr;
    QLineEdit *txtSigmaMax1 = nullptr, *txtSigmaMax2 = nullptr;
};

} // namespace calvoro
