#pragma once
// The settings panel of the main window: the unit system, the language, saving the settings on
// exit, the automatic release check with its button, and "Reset pop-ups". A view: it shows what
// it is given and reports what the user chooses; the window decides what a choice does.
#include "support/updatecheck.h"

#include <QObject>
#include <QString>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QWidget;

namespace calvoro {

class SettingsPanel : public QObject {
    Q_OBJECT
public:
    explicit SettingsPanel(QObject* parent);

    // Lays the panel's controls out in `frame` (prmSettings, whose title the window keeps).
    void build(QWidget* frame);

    // The unit system the panel shows.
    bool unitsSI() const;
    // Shows a unit system without reporting it as chosen.
    void showUnits(bool si);
    // Chooses a unit system as a click does: unitsChosen follows when it changes.
    void chooseUnits(bool si);

    // Fills the language list with both languages and selects `index`, without reporting it.
    void showLanguages(int index);
    // The selected language's position (-1 while the list is empty) and name.
    int language() const;
    QString languageName() const;

    bool saveOnExit() const;
    void setSaveOnExit(bool on);
    bool autoUpdateCheck() const;
    void setAutoUpdateCheck(bool on);
    // "Reset pop-ups" is offered while "Don't show again" is on.
    void showResetPopUps(bool shown);

    // The controls the release check works on (its box, its button and the language list).
    UpdateCheckControls updateCheckControls(QWidget* window) const;

signals:
    void unitsChosen(bool si);
    void languageChosen(int index);
    void resetPopUpsClicked();

private:
    QRadioButton *OptSI = nullptr, *OptImperial = nullptr;
    QComboBox* cboTaal = nullptr;
    QCheckBox *chkSaveSettingsOnExit = nullptr, *chkAutoUpdateCheck = nullptr;
    QPushButton *cmdCheckUpdates = nullptr, *cmdReset = nullptr;
};

} // namespace calvoro
