#pragma once
// Where the program keeps its files: the data folder (settings.ini, MatList.csv),
// in the user's application-data folder or, with "Portable.dat" next to the
// executable, in "data/" beside it; the documents folder; the help files.
// Paths use "/" and folders end with "/".
#include "settings/reportsink.h"

#include <QMap>
#include <QString>

namespace calvoro {

// Special-folder identifiers the program asks for.
enum SpecialFolder { FolderDocuments = 5, FolderDesktop = 16, FolderAppData = 26 };

// Where the special folders and the program folder are: the desktop's own folders, or fixed
// paths a test puts in their place. One per program, created in main and passed in; the
// messages and errors of the lookups go to the sink it is given.
class FolderLocator {
public:
    explicit FolderLocator(ReportSink& sink) : m_sink(sink) {}

    // The folder's current path; the desktop when that fails (desktopFallback is then set);
    // an empty text, after a message, when neither can be had. The application-data folder
    // is created when missing; the documents and desktop folders are not (whoever writes a
    // file into one makes it), but count as failed when a file blocks their path. Mapped onto QStandardPaths;
    // FolderAppData is the folder that holds each program's own application-data folder.
    QString GetSpecialFolder(int folderId, bool* desktopFallback = nullptr) const;

    // A fixed path for a folder identifier (an empty path removes it).
    void setSpecialFolderOverride(int folderId, const QString& path);
    void clearSpecialFolderOverrides();

    // Folder of the executable, without a trailing separator, unless one was set in its place.
    QString programFolder() const;
    void setProgramFolderOverride(const QString& folder);

    ReportSink& sink() const { return m_sink; }

private:
    ReportSink& m_sink;
    QMap<int, QString> m_overrides;
    QString m_programFolder;
};

// Data folder ending with "/": the program folder in portable mode ("Portable.dat"
// beside it; the flag is set), else the application-data folder + "Calvoro/",
// created when missing.
QString SetCommonPath(const FolderLocator& folders, const QString& programFolder, bool& portable);
// Full path of settings.ini or MatList.csv; in portable mode inside "data/" of the
// data folder, which is created when missing.
QString SetSettingsPath(ReportSink& sink, const QString& dataFolder, bool portable);
QString SetMatListPath(ReportSink& sink, const QString& dataFolder, bool portable);

struct ProgramPaths {
    bool portable = false;
    QString sSettingsPath;
    QString sMatListPath;
    QString MyDocs;               // documents folder ending with "/"
    bool myDocsIsDesktop = false; // the documents folder could not be had
    QString HTMLHelpFilePath;     // the help folder until a language is applied
};

// The folder a save dialog opens in, without a trailing separator: `lastUsed` while it is a
// folder, else the documents folder (made when missing), else the user's home folder. A dialog
// given a folder that does not exist offers the folder's own name as the file name instead.
QString saveDialogFolder(const FolderLocator& folders, const QString& lastUsed);

// A file name (without folder) made from a title: the characters no file system takes in a name
// (/ \ : * ? " < > | and control characters) become blanks, runs of blanks one; "Calvoro" when
// nothing is left.
QString fileNameOfTitle(const QString& title);

// All of the above for a program folder (errors reported as
// "frmMainCalvoro.SetProgramPaths"; what was set before an error stays).
ProgramPaths computeProgramPaths(const FolderLocator& folders, const QString& programFolder);

// The help folder, ending with "/": programFolder + "/help/" when it holds a help file (the
// build tree, a portable copy), else the help folder of an installed program when that holds
// one, else programFolder + "/help/" all the same.
QString helpFolderFor(const QString& programFolder);

// Full path of the help file for a language entry ("English", "Nederlands"):
// helpFolderFor(programFolder) + languageName + ".html".
QString helpFilePath(const QString& programFolder, const QString& languageName);

// Moves the help files ("English.html", "Nederlands.html", in any letter case) from the program
// folder into its "help/" sub-folder unless that already holds one; other files stay, and the
// sub-folder is made only when there is a file to move. False when a copy or delete failed
// (reported as "MainCalvoro.CheckFileLocations"); the files then stay where they are.
bool CheckFileLocations(ReportSink& sink, const QString& programFolder);

} // namespace calvoro
