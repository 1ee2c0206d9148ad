#pragma once
// The program's services: the message windows, the error log, the desktop shell, the program
// folders, the help viewer and the release check, with what each of them keeps between calls.
// main creates one and passes it to every window that needs it; a test builds its own
// (temporary folders, a presenter that records, a shell that opens nothing). Nothing here is
// kept process-wide, so two of them can live side by side.
#include "settings/programpaths.h"
#include "settings/reportsink.h"
#include "support/errorlog.h"
#include "support/msgbox.h"
#include "support/shell.h"
#include "support/updatecheck.h"

#include <QPointer>

namespace calvoro {

class HelpWindow;

// The help viewer (a single one) and the help pointer of context help.
struct HelpState {
    QPointer<HelpWindow> window;
    bool pointer = false; // the help pointer is shown
};

class Services final : public ReportSink {
public:
    Services();
    ~Services() override;
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // Message windows. With a presenter set, no window is built: the presenter gets the message
    // (tests record it). nullptr restores the real windows; returns the previous presenter.
    MessagePresenter* setMessagePresenter(MessagePresenter* presenter);
    MessagePresenter* messagePresenter() const { return m_presenter; }
    // What the message windows need from the main window (language, "Don't show again").
    MessageBoxServices& messageBox() { return m_messageBox; }

    // The error log's folders, support mail and input dump.
    ErrorLogEnvironment& errorLog() { return m_errorLog; }
    const ErrorLogEnvironment& errorLog() const { return m_errorLog; }

    // Replaces the desktop shell of OpenDocument (an empty function restores it); returns the previous one.
    ShellOpenHook setShellOpenHook(ShellOpenHook hook);
    const ShellOpenHook& shellOpenHook() const { return m_shellHook; }

    // Where the special folders and the program folder are.
    FolderLocator& folders() { return m_folders; }

    HelpState& help() { return m_help; }

    // The release server and what the last release check found.
    UpdateCheckEnvironment& releaseCheck() { return m_releaseCheck; }
    ReleaseState& release() { return m_release; }

    // Reports can start each other (the error log shows a message, a failing message window
    // writes the log): how deep such a chain is, so that it ends.
    int& reportDepth() { return m_reportDepth; }
    bool& messageBoxReporting() { return m_messageBoxReporting; }

    // The settings layer's reports: an error becomes a short error-log entry, a message a message box.
    void reportError(int number, const QString& description, const QString& location, int position,
                     const QString& details) override;
    void showMessage(const QString& text) override;

private:
    MessagePresenter* m_presenter = nullptr;
    MessageBoxServices m_messageBox;
    ErrorLogEnvironment m_errorLog;
    ShellOpenHook m_shellHook;
    FolderLocator m_folders;
    HelpState m_help;
    UpdateCheckEnvironment m_releaseCheck;
    ReleaseState m_release;
    int m_reportDepth = 0;
    bool m_messageBoxReporting = false;
};

} // namespace calvoro
