#include "mainwindow/extraswiring.h"

#include "language/languagetable.h"
#include "mainwindow/maincalvoro.h"
#include "mainwindow/materialboxes.h"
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

namespace {

// The material editor opened from one main window: one at a time, following the window's unit
// system and language while it is open, and closed first when the window closes, while the
// window can still take the editor's refill of its material boxes.
class MaterialEditorLink : public QObject {
public:
    explicit MaterialEditorLink(MainCalvoro& w) : QObject(&w), m_window(w) { w.installEventFilter(this); }

    MaterialEditor* editor() const { return m_editor && m_editor->isVisible() ? m_editor.data() : nullptr; }

    void open() {
        MainCalvoro& m = m_window;
        QPointer<MainCalvoro> p(&m);
        QPointer<MaterialEditorLink> self(this);
        MaterialEditorHost host;
        host.matListPath = m.sMatListPath;
        host.imperial = !m.session().unitsSI();
        host.languageLine = [p](int n) { return p ? p->line(n) : languageLine(LanguageEnglish, n); };
        host.dontShowAgain = [p] { return p && p->bDontShowAgain; };
        host.closed = [p] {
            if (!p)
                return;
            p->setDontShowAgain(false);
            FillMatProperties(*p);
            p->bEditMatOpen = false;
        };
        host.showHelp = [p, self](int topic) {
            if (p)
                ShowHelpFile(p->services(), p->HTMLHelpFilePath, topic, self ? self->editor() : nullptr,
                             p->strCouldNotFindHelpFile);
        };
        m.bEditMatOpen = true;
        m_editor = ShowMaterialEditor(m.services(), m_editor, std::move(host), &m);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window && event->type() == QEvent::Close)
            if (MaterialEditor* e = editor())
                e->close();
        return QObject::eventFilter(watched, event);
    }

private:
    MainCalvoro& m_window;
    QPointer<MaterialEditor> m_editor;
};

} // namespace

void SetupExtras(MainCalvoro& w) {
    Services& services = w.services();
    auto* editorLink = new MaterialEditorLink(w);
    // Runs after the material boxes' own handler, which stores both positions.
    QObject::connect(w.cmdMaterial, &QPushButton::clicked, editorLink, [editorLink] { editorLink->open(); });
    QObject::connect(w.OptSI, &QRadioButton::toggled, editorLink, [editorLink](bool on) {
        if (MaterialEditor* e = editorLink->editor())
            e->setImperial(!on);
    });
    QObject::connect(w.cboTaal, qOverload<int>(&QComboBox::currentIndexChanged), editorLink, [editorLink] {
        if (MaterialEditor* e = editorLink->editor()) {
            e->SetLanguage();
            e->LoadMaterialList();
        }
    });

    // An administrator may point the release check at another server.
    QString server;
    if (GetSettingValue(w.strSettingsLines, QStringLiteral("UpdateServer"), server) && !server.trimmed().isEmpty())
        services.releaseCheck().serverBase = server;
    w.updateCheck =
        new UpdateCheck(services, UpdateCheckControls{&w, w.chkAutoUpdateCheck, w.cmdCheckUpdates, w.cboTaal});

    LinkControls links;
    links.window = &w;
    links.picWWW = w.picWWW;
    links.picMail = w.picMail;
    links.cmdDonate = w.cmdDonate;
    links.picRelNotes = w.picRelNotes;
    links.lblTamrik = w.lblTamrik;
    QPointer<MainCalvoro> p(&w);
    links.dutch = [p] { return p && languageIndexForName(p->cboTaal->currentText()) == LanguageNederlands; };
    SetupLinks(services, links);

    HelpModeServices help;
    help.helpFilePath = [p] { return p ? p->HTMLHelpFilePath : QString(); };
    help.missingFileText = [p] { return p ? p->strCouldNotFindHelpFile : QString(); };
    SetupHelpMode(services, w, std::move(help));
}

void StartupUpdateCheck(MainCalvoro& w) {
    // The check at start-up needs a release server set in settings.ini ("UpdateServer="):
    // this build knows no maker's server, and a check that can only fail would greet every
    // start with two messages. The update button still checks on request.
    if (w.services().releaseCheck().serverBase.trimmed().isEmpty())
        return;
    if (w.chkAutoUpdateCheck->isChecked() && w.updateCheck)
        w.updateCheck->cmdCheckUpdates_Click(true);
}

} // namespace calvoro
