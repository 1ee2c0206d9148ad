// The main window's links to the modules that know nothing of it: the material editor, the
// release check, the maker's links and the context help.
#include "language/languagetable.h"
#include "mainwindow/maincalvoro.h"
#include "mainwindow/settingspanel.h"
#include "materials/materialeditor.h"
#include "settings/settingsfile.h"
#include "support/helpmode.h"
#include "support/helpwindow.h"
#include "support/links.h"
#include "support/services.h"
#include "support/updatecheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace calvoro {

MaterialEditor* MainCalvoro::openMaterialEditor() const {
    return m_materialEditor && m_materialEditor->isVisible() ? m_materialEditor.data() : nullptr;
}

// One material editor at a time, following the window's unit system and language while it
// is open; closed first when the window closes, while the window can still take its refill of
// the material boxes.
void MainCalvoro::showMaterialEditor() {
    QPointer<MainCalvoro> p(this);
    MaterialEditorHost host;
    host.matListPath = sMatListPath;
    host.imperial = !m_session.unitsSI();
    host.languageLine = [p](int n) { return p ? p->line(n) : languageLine(LanguageEnglish, n); };
    host.dontShowAgain = [p] { return p && p->bDontShowAgain; };
    host.closed = [p] {
        if (!p)
            return;
        p->setDontShowAgain(false);
        p->FillMatProperties();
        p->bEditMatOpen = false;
    };
    host.showHelp = [p](int topic) {
        if (p)
            ShowHelpFile(p->services(), p->HTMLHelpFilePath, topic, p->openMaterialEditor(),
                         p->strCouldNotFindHelpFile);
    };
    host.bodiesUsing = [p](const QString& entry) {
        QList<int> bodies;
        for (int body = 1; body <= 2; ++body)
            if (p && p->materialBox(body)->currentIndex() > 0 && p->materialBox(body)->currentText() == entry)
                bodies << body;
        return bodies;
    };
    bEditMatOpen = true;
    m_materialEditor = ShowMaterialEditor(m_services, m_materialEditor, std::move(host), this);
}

void MainCalvoro::SetupExtras() {
    Services& services = m_services;
    // Runs after the material boxes' own handler, which stores both positions.
    connect(cmdMaterial, &QPushButton::clicked, this, [this] { showMaterialEditor(); });
    connect(m_settingsPanel, &SettingsPanel::unitsChosen, this, [this](bool si) {
        if (MaterialEditor* e = openMaterialEditor())
            e->setImperial(!si);
    });
    connect(m_settingsPanel, &SettingsPanel::languageChosen, this, [this] {
        if (MaterialEditor* e = openMaterialEditor()) {
            e->SetLanguage();
            e->LoadMaterialList();
        }
    });

    // An administrator may point the release check at another server.
    QString server;
    if (GetSettingValue(strSettingsLines, QStringLiteral("UpdateServer"), server) && !server.trimmed().isEmpty())
        services.releaseCheck().serverBase = server;
    m_updateCheck = new UpdateCheck(services, m_settingsPanel->updateCheckControls(this));

    LinkControls links;
    links.window = this;
    links.picWWW = picWWW;
    links.picMail = picMail;
    links.cmdDonate = cmdDonate;
    links.picRelNotes = picRelNotes;
    links.lblTamrik = lblTamrik;
    QPointer<MainCalvoro> p(this);
    links.dutch = [p] { return p && languageIndexForName(p->m_settingsPanel->languageName()) == LanguageNederlands; };
    SetupLinks(services, links);

    HelpModeServices help;
    help.helpFilePath = [p] { return p ? p->HTMLHelpFilePath : QString(); };
    help.missingFileText = [p] { return p ? p->strCouldNotFindHelpFile : QString(); };
    SetupHelpMode(services, *this, std::move(help));
}

void MainCalvoro::StartupUpdateCheck() {
    // The check at start-up needs a release server set in settings.ini ("UpdateServer="):
    // this build knows no maker's server, and a check that can only fail would greet every
    // start with two messages. The update button still checks on request.
    if (services().releaseCheck().serverBase.trimmed().isEmpty())
        return;
    if (m_settingsPanel->autoUpdateCheck() && m_updateCheck)
        m_updateCheck->cmdCheckUpdates_Click(true);
}

} // namespace calvoro
