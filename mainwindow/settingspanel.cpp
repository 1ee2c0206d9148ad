/*
 * Builds the settings controls in a grid inside the given frame and turns their changes into three
 * signals: unitsChosen fires only from the radio button that becomes checked, languageChosen
 * passes the combo's new index, and resetPopUpsClicked relays the reset button. showUnits and
 * showLanguages change controls under QSignalBlocker, so what the window puts on screen is not
 * reported back as a choice, while chooseUnits lets the signal through. build must run first,
 * because every control pointer stays null until it does.
 */
#include "mainwindow/settingspanel.h"

#include "language/languagetable.h"
#include "mainwindow/widgetmaking.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace calvoro {

using namespace widgetmaking;

SettingsPanel::SettingsPanel(QObject* parent) : QObject(parent) {}

void SettingsPanel::build(QWidget* frame) {
    QGridLayout* g = grid(frame);
    QLabel* lblUnits = makeLabel(frame, "lblUnits", QStringLiteral("Units"));
    OptSI = makeRadio(frame, QStringLiteral("OptSI"), QStringLiteral("SI"));
    OptImperial = makeRadio(frame, QStringLiteral("OptImperial"), QStringLiteral("Imperial"));
    QLabel* lblLang = makeLabel(frame, "lblLang", QStringLiteral("Language"));
    cboTaal = makeCombo(frame, "cboTaal");
    chkSaveSettingsOnExit = makeCheck(frame, "chkSaveSettingsOnExit", QStringLiteral("Save"));
    chkAutoUpdateCheck = makeCheck(frame, "chkAutoUpdateCheck", QStringLiteral("Auto update check"));
    cmdCheckUpdates = new QPushButton(QStringLiteral("Update check"), frame);
    cmdCheckUpdates->setObjectName(QStringLiteral("cmdCheckUpdates"));
    g->addWidget(lblUnits, 0, 0);
    g->addWidget(OptSI, 0, 1);
    g->addWidget(OptImperial, 0, 2);
    g->addWidget(lblLang, 1, 0);
    g->addWidget(cboTaal, 1, 1, 1, 2);
    g->addWidget(chkSaveSettingsOnExit, 2, 0);
    g->addWidget(chkAutoUpdateCheck, 2, 1, 1, 2);
    g->addWidget(cmdCheckUpdates, 3, 1, 1, 2);
    cmdReset = new QPushButton(QStringLiteral("Reset pop-ups"), frame);
    cmdReset->setObjectName(QStringLiteral("cmdReset"));
    // Hidden from the start; only showResetPopUps(true) brings it into view.
    cmdReset->hide();
    g->addWidget(cmdReset, 4, 1, 1, 2);
    // Column 3 holds no widget, so giving it all the stretch keeps columns 0 to 2 at their natural
    // widths on the left.
    g->setColumnStretch(3, 1);

    // Both buttons share one parent, so they are exclusive: a switch emits toggled(false) on one
    // and toggled(true) on the other. Reacting only to true gives a single unitsChosen per change.
    connect(OptSI, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            emit unitsChosen(true);
    });
    connect(OptImperial, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            emit unitsChosen(false);
    });
    // Reports every index change, including -1 when the list is cleared; showLanguages blocks this
    // while it refills.
    connect(cboTaal, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { emit languageChosen(index); });
    connect(cmdReset, &QPushButton::clicked, this, &SettingsPanel::resetPopUpsClicked);
}

bool SettingsPanel::unitsSI() const {
    return OptSI->isChecked();
}

void SettingsPanel::showUnits(bool si) {
    QRadioButton* b = si ? OptSI : OptImperial;
    // Both buttons are blocked, because checking one unchecks the other, and either may emit
    // toggled.
    const QSignalBlocker quietSI(OptSI);
    const QSignalBlocker quietImperial(OptImperial);
    b->setChecked(true);
}

// Unblocked, so the handlers from build emit unitsChosen. Checking the button that is already
// checked changes nothing and emits nothing.
void SettingsPanel::chooseUnits(bool si) {
    (si ? OptSI : OptImperial)->setChecked(true);
}

void SettingsPanel::showLanguages(int index) {
    const QSignalBlocker quiet(cboTaal);
    // Refilled in a fixed order, so index 0 is English and 1 is Nederlands. The clear and the
    // re-selection stay quiet under the blocker.
    cboTaal->clear();
    cboTaal->addItem(calvoro::languageName(LanguageEnglish));
    cboTaal->addItem(calvoro::languageName(LanguageNederlands));
    cboTaal->setCurrentIndex(index);
}

int SettingsPanel::language() const {
    return cboTaal->currentIndex();
}

QString SettingsPanel::languageName() const {
    return cboTaal->currentText();
}

bool SettingsPanel::saveOnExit() const {
    return chkSaveSettingsOnExit->isChecked();
}

void SettingsPanel::setSaveOnExit(bool on) {
    chkSaveSettingsOnExit->setChecked(on);
}

bool SettingsPanel::autoUpdateCheck() const {
    return chkAutoUpdateCheck->isChecked();
}

void SettingsPanel::setAutoUpdateCheck(bool on) {
    chkAutoUpdateCheck->setChecked(on);
}

void SettingsPanel::showResetPopUps(bool shown) {
    cmdReset->setVisible(shown);
}

// Hands out the panel's own controls, so build must have run before this.
UpdateCheckControls SettingsPanel::updateCheckControls(QWidget* window) const {
    return UpdateCheckControls{window, chkAutoUpdateCheck, cmdCheckUpdates, cboTaal};
}

} // namespace calvoro
