#pragma once
// The error log ErrorCalvoro.log in the user's documents folder: the full report
// with the main window's inputs and a prepared error mail (WriteErrorLog), and the
// short report with version and settings file (ReportError, FormatErrorEntry).
// Entries are Latin-1 text with CR LF line ends, appended, never truncated.
#include "engine/enginehost.h"

#include <QString>
#include <functional>
#include <string>

namespace calvoro {

class Services;

// The main window's inputs as the full report dumps them (texts as typed, indexes
// as selected, window position and screen size in twips).
struct ErrorLogInputs {
    bool spherical = true;     // circular/elliptical contact selected, else line contact
    bool staticContact = true; // static option selected, else rolling
    bool traction = false;     // tangential-force box checked
    QString friction;
    int matList1 = -1, matList2 = -1;
    QString E1, E2, Nu1, Nu2, R11, R12, R21, R22, Fn, SigmaMax1, SigmaMax2;
    int inf12 = 0, inf21 = 0, inf22 = 0;
    QString length, D1, D2, angle;
    bool si = true;
    long screenWidth = 0, screenHeight = 0;
    QString Ra1, Ra2;
    int lubrication = -1, loadCycles1 = -1, loadCycles2 = -1;
    long windowX = 0, windowY = 0;
};

// What the log needs from the program around it, kept in the program's services. The main
// window fills it in at start-up; tests set it to a temporary folder and fixed texts.
struct ErrorLogEnvironment {
    // Folder of ErrorCalvoro.log, ending with "/"; the desktop when the documents
    // folder could not be had (then myDocsIsDesktop is set).
    QString myDocs;
    bool myDocsIsDesktop = false;
    // Folder of the executable and its name without extension; empty: the running ones.
    QString programFolder;
    QString executableName;
    QString settingsPath;
    // Address of the error mail and the program's other mail links.
    QString supportMailAddress;
    // Language lines 144, 145 and 223; empty function or text: the English lines.
    std::function<QString(int line)> languageLine;
    // Fills the input dump of a full entry; without it the dump is left out.
    std::function<bool(ErrorLogInputs& inputs)> inputs;
    // Date at the head of a short entry (the locale's long date) and the operating
    // system text; empty: the real ones.
    std::function<QString()> dateText;
    std::function<QString()> osVersionText;
};

// Used when no address was set, or when the one set is not a single plain address.
QString defaultSupportMailAddress();
// The address of the error mail and the program's mail links: the one set, when it is one plain address.
QString supportMailAddress(const ErrorLogEnvironment& env);

// Full path of ErrorCalvoro.log.
QString errorLogPath(const ErrorLogEnvironment& env);

// The log as the window shows it, read only: its path, an empty line, then its text (the last
// megabyte of a longer one); `noErrorsText` in place of the text when there is no log or it is
// empty.
QString errorLogViewText(const ErrorLogEnvironment& env, const QString& noErrorsText);

// Message after a written entry: language line 144, or the desktop text when the
// log lies on the desktop.
QString errorLogWrittenText(const ErrorLogEnvironment& env);

// Lines "Alle input:" to "Einde input" and one empty line, each ended by CR LF.
QString FormatInputDump(const ErrorLogInputs& inputs);

// The full entry around a caller's text: release and program folder, the caller's
// text, the separator and the input dump (when the environment provides one).
QString FullErrorEntry(const ErrorLogEnvironment& env, const QString& callerText);

// The short entry framed around text: equals signs, date, text, version, operating
// system and the whole settings file.
QString FormatErrorEntry(const ErrorLogEnvironment& env, const QString& text);

// "mailto:" link of the error mail to the support address, the entry in its body, every text
// percent-encoded (see mailLink in support/shell.h).
QString ErrorMailAddress(const ErrorLogEnvironment& env, const QString& entry);

// Appends text and CR LF to the log; false when the file could not be written.
bool AppendToErrorLog(const ErrorLogEnvironment& env, const QString& text);

// Full report: appends the entry, tells the user where it is (or shows the entry
// when it could not be written) and opens the prepared error mail.
void WriteErrorLog(Services& services, const QString& callerText);

// Short report of a trapped error of a main-window procedure or the file layer.
// Does nothing for an error number of 0 or less.
void ReportError(Services& services, int number, const QString& description, const QString& location, int iPos,
                 const QString& details = QString());

// The engines' error-log sink: every entry goes through WriteErrorLog. Inline, so
// that only the programs that link the engine need its base class.
class ErrorCalvoroLogSink : public ErrorLogSink {
public:
    explicit ErrorCalvoroLogSink(Services& services) : m_services(services) {}
    void writeErrorLog(const std::string& callerText) override {
        WriteErrorLog(m_services, QString::fromStdString(callerText));
    }
    std::string nowText() const override { return generalDateText().toStdString(); }
    // The current date and time in the locale's short format.
    static QString generalDateText();

private:
    Services& m_services;
};

} // namespace calvoro
