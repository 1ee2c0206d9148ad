#pragma once
// The release check: fetches Releases/ReleaseCalvoro.txt from the maker's web server
// ("number//Dutch message//English message"), compares the number with the running
// version and offers the download of a different release.
//
// The check works on the controls it is given (chkAutoUpdateCheck, cmdCheckUpdates, cboTaal and
// the window whose caption it marks) and keeps what it found in the services' ReleaseState, which
// the settings file saves.
#include <QObject>
#include <QString>

class QCheckBox;
class QComboBox;
class QPushButton;
class QWidget;

namespace calvoro {

class Services;

// Where the release file and the downloads live. The server address is a setting
// ("UpdateServer" in settings.ini, set by hand and kept when the program saves).
struct UpdateCheckEnvironment {
    QString serverBase;    // empty: defaultReleaseServer()
    int timeoutMs = 15000; // the request gives up after this long
};

// What the release checks found; the first three travel through the settings file.
struct ReleaseState {
    bool bNewReleaseAvailable = false; // "UpdatePresent"
    QString strLatestRelNr;            // "LatestRelNr"
    bool bShowMsg4Updates = true;      // "ShowMsg4Updates": ask before offering a download
    QString strDownloadURL;            // download of the release found (not saved)
};

QString defaultReleaseServer();
// Addresses the release check fetches from and hands to the desktop: https, and plain http only
// to this machine (127.0.0.1, localhost), where a test server runs. A file:, ftp: or other
// address would read local files or start any program.
bool isAcceptedReleaseAddress(const QString& address);
// The server's base address ending with "/", blanks removed.
QString releaseServer(const UpdateCheckEnvironment& env);
QString releaseFileAddress(const UpdateCheckEnvironment& env);
QString downloadAddress(const UpdateCheckEnvironment& env, const QString& releaseNumber);

// major.minor.revision immediately followed by the version comments ("1.0.0beta").
QString runningVersionText();

// One GET of address (blanks removed first, also in the caller's text) with the given user
// agent, no proxy. success is false for a failed request (reported to the error log) and for
// an HTML answer (an error page); the text is then empty.
QString GetHist(Services& services, QString& address, const QString& userAgent, bool& success);

// The controls of the main window the check works on.
struct UpdateCheckControls {
    QWidget* window = nullptr; // its caption gets the "update available" mark; owner of the messages
    QCheckBox* chkAutoUpdateCheck = nullptr;
    QPushButton* cmdCheckUpdates = nullptr;
    QComboBox* cboTaal = nullptr; // the language of the texts
};

// The release check of one window; a child of that window.
class UpdateCheck : public QObject {
    Q_OBJECT
public:
    // Connects chkAutoUpdateCheck, cmdCheckUpdates and cboTaal and applies the stored result.
    UpdateCheck(Services& services, const UpdateCheckControls& controls);

    // The check behind cmdCheckUpdates. A manual press while a newer release is known (the button
    // reads "Download <number>") opens its download instead; the automatic check always fetches.
    void cmdCheckUpdates_Click(bool automatic = false);

    // Evaluates the release file text: marks the caption and offers the download when the number
    // differs from the running version; a manual check that finds the same version says so.
    void ShowInformationAboutVersion(const QString& releaseText);

    // The question "Download it?" with "Don't ask me again" and the download's host; "Yes" opens
    // the download. A long release text is shown first in a scrolling box of its own.
    void ShowUpdateMsg2User(const QString& message);

    // Start-up with a stored result: a release found earlier that is not the running one marks the
    // button and the caption again; otherwise the button reads "Update check".
    void ApplyStoredRelease();

    // cmdCheckUpdates is visible exactly when the automatic check is off.
    void chkAutoUpdateCheck_Click();

private:
    int languageIndex() const;
    QString line(int n) const;
    void markCaption();
    void setButtonDownload(const QString& releaseNumber);
    void setButtonCheck();
    void uncheckAutomatic();
    void checkFailed();
    bool openDownload(const QString& url);

    Services& m_services;
    UpdateCheckControls m_controls;
    bool m_downloadShown = false; // cmdCheckUpdates offers the download of the release found
};

} // namespace calvoro
