#include "mainwindow/extraswiring.h"

#include "language/languagetable.h"
#include "mainwindow/maincalvoro.h"
#include "mainwindow/materialboxes.h"
#include "materials/materialeditor.h"
#include "settings/settingsfile.h"
#include "support/helpmode.h"
#include "support/helpwindow.h"
#include "support/links.h"
#include "support/updatecheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QPointer>
#include <QRadioButton>

namespace calvoro {

namespace {

// Closing the main window closes an open editor first, while the window can still take
// the editor's refill of its material boxes.
class CloseEditorFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close)
            if (MaterialEditor* e = materialEditor())
                e->close();
        return QObject::eventFilter(watched, event);
    }
};

void openMaterialEditor(MainCalvoro& m) {
    QPointer<MainCalvoro> p(&m);
    MaterialEditorHost host;
    host.matListPath = m.sMatListPath;
    host.imperial = !m.bSI;
    host.languageLine = [p](int n) { return p ? p->line(n) : languageLine(LanguageEnglish, n); };
    host.dontShowAgain = [p] { return p && p->bDontShowAgain; };
    host.closed = [p] {
        if (!p)
            return;
        p->setDontShowAgain(false);
        FillMatProperties(*p);
        p->bEditMatOpen = false;
    };
    host.showHelp = [p](int topic) {
        if (p)
            ShowHelpFile(p->HTMLHelpFilePath, topic, materialEditor(), p->strCouldNotFindHelpFile);
    };
    ShowMaterialEditor(std::move(host), &m);
}

} // namespace

void SetupExtras(MainCalvoro& w) {
    materialEditorOpener() = openMaterialEditor;
    w.installEventFilter(new CloseEditorFilter(&w));
    // The editor follows the main window's unit system and language while it is open.
    QObject::connect(w.OptSI, &QRadioButton::toggled, &w, [](bool on) {
        if (MaterialEditor* e = materialEditor())
            e->setImperial(!on);
    });
    QObject::connect(w.cboTaal, qOverload<int>(&QComboBox::currentIndexChanged), &w, [] {
        if (MaterialEditor* e = materialEditor()) {
            e->SetLanguage();
            e->LoadMaterialList();
        }
    });

    // An administrator may point the release check at another server.
    QString server;
    if (GetSettingValue(w.strSettingsLines, QStringLiteral("UpdateServer"), server) && !server.trimmed().isEmpty())
        updateCheckEnvironment().serverBase = server;
    SetupUpdateCheck(w);
    SetupLinks(w);

    HelpModeServices help;
    QPointer<MainCalvoro> p(&w);
    help.helpFilePath = [p] { return p ? p->HTMLHelpFilePath : QString(); };
    help.missingFileText = [p] { return p ? p->strCouldNotFindHelpFile : QString(); };
    SetupHelpMode(w, std::move(help));
}

void StartupUpdateCheck(MainCalvoro& w) {
    // The check at start-up needs a release server set in settings.ini ("UpdateServer="):
    // this build knows no maker's server, and a check that can only fail would greet every
    // start with two messages. The update button still checks on request.
    if (updateCheckEnvironment().serverBase.trimmed().isEmpty())
        return;
    if (w.chkAutoUpdateCheck->isChecked())
        cmdCheckUpdates_Click(w, true);
}

} // namespace calvoro
