#include "support/updatecheck.h"

#include "calvoro_version.h"
#include "language/english/linenames.h"
#include "language/languagetable.h"
#include "support/errorlog.h"
#include "support/msgbox.h"
#include "support/links.h"
#include "support/services.h"
#include "support/shell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <QWidget>

namespace calvoro {

namespace {

const QString crlf = QStringLiteral("\r\n");
const QColor downloadColour(200, 212, 232);
constexpr qint64 maxReleaseFileBytes = 64 * 1024;

// The server's release number ends up in the download address and in the window's texts, so
// only a plain version text is taken: a digit first, then digits, letters, ".", "-" or "_"
// ("3.7.0", "1.0.0beta"). Anything else ("3.7/../x", "3.7?a=b", a blank) is no release number.
bool isReleaseNumber(const QString& number) {
    static const QRegularExpression plain(QStringLiteral("^[0-9][0-9A-Za-z._-]{0,39}$"));
    return plain.match(number).hasMatch();
}

// A release text longer than this is shown in a scrolling box of its own before the question:
// in the question box it would make a window taller than the screen, its buttons out of reach.
constexpr int maxPromptLines = 15;
constexpr int maxPromptCharacters = 1200;

bool longReleaseText(const QString& message) {
    QString text = message;
    text.replace(crlf, QStringLiteral("\n"));
    return text.count(QLatin1Char('\n')) + 1 > maxPromptLines || text.size() > maxPromptCharacters;
}

} // namespace

bool isAcceptedReleaseAddress(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    const QString host = url.host().toLower();
    return scheme == QLatin1String("http") &&
           (host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost"));
}

QString releaseServer(const UpdateCheckEnvironment& env) {
    QString base = env.serverBase;
    if (base.trimmed().isEmpty())
        base = defaultReleaseServer();
    base.remove(QLatin1Char(' '));
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base;
}

QString releaseFileAddress(const UpdateCheckEnvironment& env) {
    return releaseServer(env) + QStringLiteral("Releases/ReleaseCalvoro.txt");
}

QString downloadAddress(const UpdateCheckEnvironment& env, const QString& releaseNumber) {
    return releaseServer(env) + QStringLiteral("DLclv/Calvoro-") + releaseNumber + QStringLiteral(".zip");
}

QString runningVersionText() {
    return QStringLiteral("%1.%2.%3")
               .arg(CALVORO_VERSION_MAJOR)
               .arg(CALVORO_VERSION_MINOR)
               .arg(CALVORO_VERSION_REVISION) +
           QStringLiteral(CALVORO_VERSION_COMMENTS);
}

QString GetHist(Services& services, QString& address, const QString& userAgent, bool& success) {
    success = false;
    int position = 0;
    address.remove(QLatin1Char(' '));
    if (!isAcceptedReleaseAddress(address)) {
        ReportError(services, 1, QStringLiteral("Release server refused: only https addresses are used"),
                    QStringLiteral("DownloadBas.GetHist"), position, QStringLiteral("URL=") + address);
        return QString();
    }
    position = 10;
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request{QUrl(address)};
    request.setRawHeader("User-Agent", userAgent.toUtf8());
    request.setRawHeader("Accept", "*/*");
    request.setRawHeader("cache-control", "no-cache");
    request.setRawHeader("Referer", "same-Origin");
    request.setTransferTimeout(services.releaseCheck().timeoutMs);
    position = 20;
    QNetworkReply* reply = manager.get(request);
    // The request blocks the window: only the network's own events run meanwhile, no user input.
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A release file is a line of text; a longer answer is no release file and is not read on.
    bool tooLong = false;
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, &tooLong](qint64 received, qint64) {
        if (received > maxReleaseFileBytes && !tooLong) {
            tooLong = true;
            reply->abort();
        }
    });
    QTimer guard; // the transfer timeout covers a silent server; this covers everything else
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, reply, &QNetworkReply::abort);
    guard.start(services.releaseCheck().timeoutMs + 1000);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    const QByteArray bytes = reply->readAll();
    const QNetworkReply::NetworkError error = reply->error();
    const QString errorText = reply->errorString();
    reply->deleteLater();
    if (tooLong)
        return QString();
    if (error != QNetworkReply::NoError) {
        ReportError(services, static_cast<int>(error) > 0 ? static_cast<int>(error) : 1, errorText,
                    QStringLiteral("DownloadBas.GetHist"), position, QStringLiteral("URL=") + address);
        return QString();
    }
    position = 30;
    QString text = QString::fromUtf8(bytes);
    if (text.contains(QChar::ReplacementCharacter))
        text = QString::fromLatin1(bytes);
    // Servers write the doctype in either case; an error page is never a release file.
    if (text.contains(QLatin1String("<!DOCTYPE html>"), Qt::CaseInsensitive))
        return QString();
    success = true;
    return text;
}

UpdateCheck::UpdateCheck(Services& services, const UpdateCheckControls& controls)
    : QObject(controls.window), m_services(services), m_controls(controls) {
    if (QCheckBox* c = m_controls.chkAutoUpdateCheck)
        connect(c, &QCheckBox::toggled, this, [this] { chkAutoUpdateCheck_Click(); });
    if (QPushButton* b = m_controls.cmdCheckUpdates)
        connect(b, &QPushButton::clicked, this, [this] { cmdCheckUpdates_Click(); });
    // The window's language switch relabels the button "Update check"; a known download keeps its caption.
    if (QComboBox* taal = m_controls.cboTaal)
        connect(taal, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
            if (m_downloadShown)
                setButtonDownload(m_services.release().strLatestRelNr);
        });
    ApplyStoredRelease();
    chkAutoUpdateCheck_Click();
}

int UpdateCheck::languageIndex() const {
    const QComboBox* taal = m_controls.cboTaal;
    return taal ? languageIndexForName(taal->currentText()) : LanguageEnglish;
}

QString UpdateCheck::line(int n) const {
    return languageLine(languageIndex(), n);
}

void UpdateCheck::markCaption() {
    QWidget* w = m_controls.window;
    if (!w)
        return;
    // A second check in the same session does not add a second mark.
    const QString mark = QStringLiteral("     *** ") + line(lines::kUpdateAvailable) + QStringLiteral(" ***");
    if (!w->windowTitle().endsWith(mark))
        w->setWindowTitle(w->windowTitle() + mark);
}

void UpdateCheck::setButtonDownload(const QString& releaseNumber) {
    QPushButton* b = m_controls.cmdCheckUpdates;
    if (!b)
        return;
    b->setText(QStringLiteral("Download ") + releaseNumber);
    QPalette pal = b->palette();
    pal.setColor(QPalette::Button, downloadColour);
    b->setPalette(pal);
    b->setAutoFillBackground(true);
    b->setToolTip(line(lines::kDownloadTheLatestReleaseNow));
    m_downloadShown = true;
}

void UpdateCheck::setButtonCheck() {
    QPushButton* b = m_controls.cmdCheckUpdates;
    if (!b)
        return;
    b->setText(line(lines::kUpdateCheck));
    b->setPalette(QPalette());
    b->setToolTip(line(lines::kCheckForUpdatesNowNoProxy));
    m_downloadShown = false;
}

void UpdateCheck::uncheckAutomatic() {
    if (QCheckBox* c = m_controls.chkAutoUpdateCheck)
        c->setChecked(false); // its handler shows the button
    chkAutoUpdateCheck_Click();
}

void UpdateCheck::checkFailed() {
    DisplayMessageBox(m_services, line(lines::kTheReleaseCheckFailedPleaseTry), true, false, QString(), QString(),
                      false, false, m_controls.window);
}

// Opens the download of the release, when its address may be opened at all.
bool UpdateCheck::openDownload(const QString& url) {
    if (!isAcceptedReleaseAddress(url)) {
        checkFailed();
        return false;
    }
    return OpenDocument(m_services, url);
}

void UpdateCheck::cmdCheckUpdates_Click(bool automatic) {
    ReleaseState& state = m_services.release();
    const UpdateCheckEnvironment& env = m_services.releaseCheck();
    if (!automatic && m_downloadShown && state.bNewReleaseAvailable && !state.strLatestRelNr.isEmpty()) {
        state.strDownloadURL = downloadAddress(env, state.strLatestRelNr);
        openDownload(state.strDownloadURL);
        return;
    }
    QString address = releaseFileAddress(env);
    bool ok = false;
    QWidget* window = m_controls.window;
    const bool shown = window && window->isVisible();
    const QString text = GetHist(m_services, address, window ? window->windowTitle() : QString(), ok);
    // The window was closed while the request or its error message ran: nothing more to tell.
    if (shown && !window->isVisible())
        return;
    if (ok)
        ShowInformationAboutVersion(text);
    else
        checkFailed();
}

void UpdateCheck::ShowInformationAboutVersion(const QString& releaseText) {
    const QStringList fields = releaseText.split(QStringLiteral("//"));
    const QString number = fields.value(0).trimmed();
    // Not a release file (an empty answer, a stray text): a check that found nothing.
    if (!isReleaseNumber(number)) {
        checkFailed();
        return;
    }
    ReleaseState& state = m_services.release();
    const bool dutch = languageIndex() == LanguageNederlands;
    const QString message = fields.value(dutch ? 1 : 2).trimmed();
    state.strLatestRelNr = number;
    const bool differs = number != runningVersionText();
    state.bNewReleaseAvailable = differs;
    if (differs) {
        markCaption();
        state.strDownloadURL = downloadAddress(m_services.releaseCheck(), number);
        if (state.bShowMsg4Updates) {
            ShowUpdateMsg2User(message);
        } else {
            uncheckAutomatic();
            setButtonDownload(number);
        }
    } else {
        const QCheckBox* c = m_controls.chkAutoUpdateCheck;
        if (c && !c->isChecked()) {
            DisplayMessageBox(m_services, line(lines::kYouHaveTheLatestRelease) + number, false, false, QString(),
                              QString(), false, false, m_controls.window);
            state.bShowMsg4Updates = true;
        }
    }
}

void UpdateCheck::ShowUpdateMsg2User(const QString& message) {
    ReleaseState& state = m_services.release();
    if (!state.bShowMsg4Updates)
        return;
    const QString url = state.strDownloadURL;
    QString prompt = message + crlf + crlf;
    if (longReleaseText(message)) {
        ShowReleaseNotes(m_services, message, m_controls.window);
        prompt.clear();
    }
    // Where the download comes from, so that an address set in the settings file is seen.
    prompt += line(lines::kANewReleaseIsAvailableDownload) + crlf + line(downloadFromLine) + QUrl(url).host();
    MsgBox box(m_services, m_controls.window);
    const int pressed =
        box.MsgCstm(prompt, line(lines::kUpdateAvailable), 2, 2, true, {QStringLiteral("Yes"), QStringLiteral("No")});
    state.bShowMsg4Updates = !box.g_bDontAsk;
    const QString number = state.strLatestRelNr;
    if (pressed == 1) {
        if (openDownload(url)) {
            if (QPushButton* b = m_controls.cmdCheckUpdates)
                b->setText(line(lines::kUpdateCheck));
        } else {
            // Nothing opened it (the user has been told): the download stays on offer under the
            // button, and the automatic check stays as the user set it.
            setButtonDownload(number);
        }
    } else if (pressed == 2) {
        MsgBox info(m_services, m_controls.window);
        info.MsgCstm(line(lines::kDownloadTheLatestReleaseUsingThe) + crlf + line(lines::kAtTheBottomOfTheMain),
                     line(lines::kUpdateAvailable), 2, 1, false, {QStringLiteral("OK")});
        setButtonDownload(number);
        uncheckAutomatic();
    }
}

void UpdateCheck::ApplyStoredRelease() {
    ReleaseState& state = m_services.release();
    const QString stored = state.strLatestRelNr;
    // The stored release is pending only while a different version runs (after an update the
    // stored number is the running one).
    const bool pending = state.bNewReleaseAvailable && isReleaseNumber(stored) && stored != runningVersionText();
    state.bNewReleaseAvailable = pending;
    if (pending) {
        state.strDownloadURL = downloadAddress(m_services.releaseCheck(), stored);
        setButtonDownload(stored);
        markCaption();
    } else {
        setButtonCheck();
    }
}

void UpdateCheck::chkAutoUpdateCheck_Click() {
    const QCheckBox* c = m_controls.chkAutoUpdateCheck;
    if (QPushButton* b = m_controls.cmdCheckUpdates)
        b->setVisible(c && !c->isChecked());
}

} // namespace calvoro
