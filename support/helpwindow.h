#pragma once
// The in-program help viewer: one window showing help/<language>.html, opened at a topic
// anchor ("topic-<number>") or at the contents. Topic numbers are the context numbers the
// windows' help targets use (20 graph window, 30 message box, 40 material editor, ...).
#include <QDialog>
#include <QString>

class QTextBrowser;
class QUrl;

namespace calvoro {

class Services;

// programFolder + "/help/" + languageName + ".html" (languageName "English" or "Nederlands").
QString helpFilePathFor(const QString& programFolder, const QString& languageName);

// The help file next to the running program.
QString helpFilePathForLanguage(const QString& languageName);

// The HTML help file for a help file path: a path ending in ".chm" (the classic name of the
// compiled help file) means the ".html" file of the same name; other paths are kept.
QString htmlHelpFile(const QString& helpFilePath);

// Opens the help viewer on the file (through htmlHelpFile) at a topic; topic 0 or less opens the contents (the top of
// the file). When the file does not exist, shows missingFileText (or the English "Could not
// find the help file.") with DisplayMessageBox and returns false. The services keep the single viewer.
bool ShowHelpFile(Services& services, const QString& helpFilePath, int topic, QWidget* owner = nullptr,
                  const QString& missingFileText = QString());

// Closes the help viewer when it is open (the main window does this when it closes).
void CloseAllHelpWindows(Services& services);

// The viewer window (objectName "frmHelp"); ShowHelpFile keeps a single one.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(Services& services, QWidget* owner = nullptr);
    // Loads the file (when another one is shown) and scrolls to the topic's anchor.
    void showTopic(const QString& helpFilePath, int topic);
    QString currentFile() const { return m_file; }
    int currentTopic() const { return m_topic; }

    QTextBrowser* txtHelp;

private:
    // Scrolls the section of a named anchor to the top of the viewer.
    void scrollToSection(const QString& anchor);
    // A clicked link: a section of this file, or anything else through the desktop.
    void followLink(const QUrl& link);

    Services& m_services;
    QString m_file;
    int m_topic = 0;
};

// The open viewer, or nullptr.
HelpWindow* helpWindow(Services& services);

} // namespace calvoro
