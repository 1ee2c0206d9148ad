#pragma once
// The release check: fetches Releases/ReleaseCalvoro.txt from the maker's web server
// ("number//Dutch message//English message"), compares the number with the running
// version and offers the download of a different release.
//
// The check works on the main window through its controls' objectNames (chkAutoUpdateCheck,
// cmdCheckUpdates, cboTaal) and the window properties the settings file keeps:
// "UpdatePresent" (bNewReleaseAvailable), "LatestRelNr" (strLatestRelNr) and
// "ShowMsg4Updates" (bShowMsg4Updates); "DownloadURL" (strDownloadURL) is not saved.
#include <QString>

class QWidget;

namespace calvoro {

// Where the release file and the downloads live. The server address is a setting
// ("UpdateServer" in settings.ini, set by hand and kept when the program saves).
struct UpdateCheckEnvironment {
    QString serverBase;    // empty: defaultReleaseServer()
    int timeoutMs = 15000; // the request gives up after this long
};
UpdateCheckEnvironment& updateCheckEnvironment();

QString defaultReleaseServer();
// Addresses the release check fetches from and hands to the desktop: https, and plain http only
// to this machine (127.0.0.1, localhost), where a test server runs. A file:, ftp: or other
// address would read local files or start any program.
bool isAcceptedReleaseAddress(const QString& address);
// The server's base address ending with "/", blanks removed.
QString releaseServer();
QString releaseFileAddress();
QString downloadAddress(const QString& releaseNumber);

// major.minor.revision immediately followed by the version comments ("1.0.0beta").
QString runningVersionText();

// One GET of address (blanks removed first, also in the caller's text) with the given user
// agent, no proxy. success is false for a failed request (reported to the error log) and for
// an HTML answer (an error page); the text is then empty.
QString GetHist(QString& address, const QString& userAgent, bool& success);

// The check behind cmdCheckUpdates. A manual press while a newer release is known (the button
// reads "Download <number>") opens its download instead; the automatic check always fetches.
void cmdCheckUpdates_Click(QWidget& w, bool automatic = false);

// Evaluates the release file text: marks the caption and offers the download when the number
// differs from the running version; a manual check that finds the same version says so.
void ShowInformationAboutVersion(QWidget& w, const QString& releaseText);

// The question "Download it?" with "Don't ask me again" and the download's host; "Yes" opens
// the download. A long release text is shown first in a scrolling box of its own.
void ShowUpdateMsg2User(QWidget& w, const QString& message);

// Start-up with a stored result: a release found earlier that is not the running one marks the
// button and the caption again; otherwise the button reads "Update check".
void ApplyStoredRelease(QWidget& w);

// cmdCheckUpdates is visible exactly when the automatic check is off.
void chkAutoUpdateCheck_Click(QWidget& w);

// Connects chkAutoUpdateCheck and cmdCheckUpdates and applies the stored result.
void SetupUpdateCheck(QWidget& w);

} // namespace calvoro
