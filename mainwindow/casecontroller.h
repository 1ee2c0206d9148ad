#pragma once
// The main window's case file: open, save, save as, the recent cases, a case dropped on the
// window or named on the command line, the title with the case name and a mark while it has
// unsaved changes, the question before unsaved changes are lost, the notes, and the printed
// report. The window stays a view of its session; the case is the session written to disk.
#include "session/casefile.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QMenu;
class QPrinter;

namespace calvoro {

class CaseBar;
class MainCalvoro;

// It works through the window's public procedures and its own case bar; the window's controls
// are no business of it.
class CaseController : public QObject {
    Q_OBJECT
public:
    // The bar's buttons and notes are wired to the controller here.
    CaseController(MainCalvoro& window, CaseBar& bar);

    // Reads the recent cases from the settings lines the window loaded; takes the window's title
    // as the program's own. Called once the window has loaded.
    void windowLoaded();

    // The case open in the window; empty while the calculation is not saved as a case.
    const QString& path() const { return m_path; }
    // The window shows something else than the case file holds.
    bool modified() const { return m_modified; }

    // Opens a case file: asks first about unsaved changes; a file that is not a case this
    // program opens gives a message and leaves the window as it was. True when it opened.
    bool openCase(const QString& path);
    // Ctrl+O: asks for the file.
    void openCaseDialog();
    // Ctrl+S: saves into the case's file, or asks for one. True when saved.
    bool save();
    // Ctrl+Shift+S: asks for a file and saves into it.
    bool saveAs();
    bool saveTo(const QString& path);
    // Before the window closes or another case opens: Save, Discard or Cancel when there are
    // unsaved changes, or notes typed while no case is open. False on Cancel (or a failed save).
    bool maybeSave();

    // The case of what the window shows now.
    CaseData currentCase();

    // The recent cases, newest first.
    const QStringList& recentCases() const { return m_recent; }
    // The settings entries of the recent cases, written after the designed keys.
    QVector<QPair<QString, QString>> recentSettingsEntries() const;

    // Ctrl+P: the report in a print preview.
    void printWithPreview();
    // Prints the report on a printer (a PDF printer in the tests).
    void print(QPrinter& printer);

    // The texts of the buttons, the notes and the title in the window's language.
    void setLanguage();
    // Rechecks the unsaved-changes mark once the running handlers are done.
    void scheduleModifiedCheck();

    // Chooses a file to open (save false) or to save (save true); empty when cancelled. Tests
    // replace the file dialog with their own.
    std::function<QString(bool save)> chooseFile;

private:
    void checkModified();
    void updateTitle();
    void addRecent(const QString& path);
    void storeRecentList();
    void fillRecentMenu();
    void applyToWindow(const CaseData& data);
    // The notes in the notes box, or a notice there when they are too long to show.
    void showNotes(const QString& notes);
    // The case as its file would hold it, without the notes (compared on their own: they may be
    // megabytes long and are compared at every change).
    QString json(const CaseData& data) const;
    void setBaseline(const CaseData& data);

    MainCalvoro& w;
    CaseBar& m_bar;
    QString m_path;
    QString m_baseline; // the case as last opened or saved, without its notes
    QString m_baselineNotes;
    // The notes are too long for the notes box: the session holds them, the box a notice.
    bool m_notesHidden = false;
    json::Json m_unknown = json::Json::object();
    // The case shown was opened with a film: it keeps it on saving, also with the panel closed.
    bool m_filmInCase = false;
    bool m_modified = false;
    bool m_checkPending = false;
    bool m_applying = false;
    QString m_baseTitle;
    QStringList m_recent;
    QMenu* m_recentMenu = nullptr;
};

} // namespace calvoro
