#include "support/updatecheck.h"

#include "calvoro_version.h"
#include "language/languagetable.h"
#include "support/errorlog.h"
#include "support/msgbox.h"
#include "support/links.h"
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
const char* const propUpdatePresent = "UpdatePresent";
const char* const propLatestRelNr = "LatestRelNr";
const char* const propShowMsg4Updates = "ShowMsg4Updates";
const char* const propDownloadURL = "DownloadURL";
const QColor downloadColour(200, 212, 232);
constexpr qint64 maxReleaseFileBytes = 64 * 1024;

QCheckBox* autoCheckBox(QWidget& w) {
    return w.findChild<QCheckBox*>(QStringLiteral("chkAutoUpdateCheck"));
}

QPushButton* checkButton(QWidget& w) {
    return w.findChild<QPushButton*>(QStringLiteral("cmdCheckUpdates"));
}

int languageIndex(QWidget& w) {
    const QComboBox* taal = w.findChild<QComboBox*>(QStringLiteral("cboTaal"));
    return taal ? languageIndexForName(taal->currentText()) : LanguageEnglish;
}

QString line(QWidget& w, int n) {
    return languageLine(languageIndex(w), n);
}

// A window without the property has never been told otherwise: the question is shown.
bool showMsg4Updates(QWidget& w) {
    const QVariant v = w.property(propShowMsg4Updates);
    return !v.isValid() || v.toBool();
}

QString updateMark(QWidget& w) {
    return QStringLiteral("     *** ") + line(w, 360) + QStringLiteral(" ***");
}

void markCaption(QWidget& w) {
    // A second check in the same session does not add a second mark.
    const QString mark = updateMark(w);
    if (!w.windowTitle().endsWith(mark))
        w.setWindowTitle(w.windowTitle() + mark);
}

void setButtonDownload(QWidget& w, const QString& releaseNumber) {
    QPushButton* b = checkButton(w);
    if (!b)
        return;
    b->setText(QStringLiteral("Download ") + releaseNumber);
    QPalette pal = b->palette();
    pal.setColor(QPalette::Button, downloadColour);
    b->setPalette(pal);
    b->setAutoFillBackground(true);
    b->setToolTip(line(w, 361));
    b->setProperty("downloadState", true);
}

void setButtonCheck(QWidget& w) {
    QPushButton* b = checkButton(w);
    if (!b)
        return;
    b->setText(line(w, 353));
    b->setPalette(QPalette());
    b->setToolTip(line(w, 354));
    b->setProperty("downloadState", false);
}

void uncheckAutomatic(QWidget& w) {
    if (QCheckBox* c = autoCheckBox(w))
        c->setChecked(false); // its handler shows the button
    chkAutoUpdateCheck_Click(w);
}

void checkFailed(QWidget& w) {
    DisplayMessageBox(line(w, 362), true, false, QString(), QString(), false, false, &w);
}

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

// Opens the download of the release, when its address may be opened at all.
bool openDownload(QWidget& w, const QString& url) {
    if (!isAcceptedReleaseAddress(url)) {
        checkFailed(w);
        return false;
    }
    return OpenDocument(url);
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

UpdateCheckEnvironment& updateCheckEnvironment() {
    static UpdateCheckEnvironment env;
    return env;
}

QString supportMailLink() {
    return mailLink(supportMailAddress());
}

QString releaseServer() {
    QString base = updateCheckEnvironment().serverBase;
    if (base.trimmed().isEmpty())
        base = defaultReleaseServer();
    base.remove(QLatin1Char(' '));
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base;
}

QString releaseFileAddress() {
    return releaseServer() + QStringLiteral("Releases/ReleaseCalvoro.txt");
}

QString downloadAddress(const QString& releaseNumber) {
    return releaseServer() + QStringLiteral("DLclv/Calvoro-") + releaseNumber + QStringLiteral(".zip");
}

QString runningVersionText() {
    return QStringLiteral("%1.%2.%3")
               .arg(CALVORO_VERSION_MAJOR)
               .arg(CALVORO_VERSION_MINOR)
               .arg(CALVORO_VERSION_REVISION) +
           QStringLiteral(CALVORO_VERSION_COMMENTS);
}

QString GetHist(QString& address, const QString& userAgent, bool& success) {
    success = false;
    int position = 0;
    address.remove(QLatin1Char(' '));
    if (!isAcceptedReleaseAddress(address)) {
        ReportError(1, QStringLiteral("Release server refused: only https addresses are used"),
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
    request.setTransferTimeout(updateCheckEnvironment().timeoutMs);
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
    guard.start(updateCheckEnvironment().timeoutMs + 1000);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    const QByteArray bytes = reply->readAll();
    const QNetworkReply::NetworkError error = reply->error();
    const QString errorText = reply->errorString();
    reply->deleteLater();
    if (tooLong)
        return QString();
    if (error != QNetworkReply::NoError) {
        ReportError(static_cast<int>(error) > 0 ? static_cast<int>(error) : 1, errorText,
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

void cmdCheckUpdates_Click(QWidget& w, bool automatic) {
    QPushButton* b = checkButton(w);
    const QString known = w.property(propLatestRelNr).toString();
    if (!automatic && b && b->property("downloadState").toBool() && w.property(propUpdatePresent).toBool() &&
        !known.isEmpty()) {
        const QString url = downloadAddress(known);
        w.setProperty(propDownloadURL, url);
        openDownload(w, url);
        return;
    }
    QString address = releaseFileAddress();
    bool ok = false;
    const QString text = GetHist(address, w.windowTitle(), ok);
    if (ok)
        ShowInformationAboutVersion(w, text);
    else
        checkFailed(w);
}

void ShowInformationAboutVersion(QWidget& w, const QString& releaseText) {
    const QStringList fields = releaseText.split(QStringLiteral("//"));
    const QString number = fields.value(0).trimmed();
    // Not a release file (an empty answer, a stray text): a check that found nothing.
    if (!isReleaseNumber(number)) {
        checkFailed(w);
        return;
    }
    const bool dutch = languageIndex(w) == LanguageNederlands;
    const QString message = fields.value(dutch ? 1 : 2).trimmed();
    w.setProperty(propLatestRelNr, number);
    const bool differs = number != runningVersionText();
    w.setProperty(propUpdatePresent, differs);
    if (differs) {
        markCaption(w);
        w.setProperty(propDownloadURL, downloadAddress(number));
        if (showMsg4Updates(w)) {
            ShowUpdateMsg2User(w, message);
        } else {
            uncheckAutomatic(w);
            setButtonDownload(w, number);
        }
    } else {
        const QCheckBox* c = autoCheckBox(w);
        if (c && !c->isChecked()) {
            DisplayMessageBox(line(w, 355) + number, false, false, QString(), QString(), false, false, &w);
            w.setProperty(propShowMsg4Updates, true);
        }
    }
}

void ShowUpdateMsg2User(QWidget& w, const QString& message) {
    if (!showMsg4Updates(w))
        return;
    const QString url = w.property(propDownloadURL).toString();
    QString prompt = message + crlf + crlf;
    if (longReleaseText(message)) {
        ShowReleaseNotes(message, &w);
        prompt.clear();
    }
    // Where the download comes from, so that an address set in the settings file is seen.
    prompt += line(w, 359) + crlf + line(w, downloadFromLine) + QUrl(url).host();
    MsgBox box(&w);
    const int pressed = box.MsgCstm(prompt, line(w, 360), 2, 2, true, {QStringLiteral("Yes"), QStringLiteral("No")});
    w.setProperty(propShowMsg4Updates, !box.g_bDontAsk);
    const QString number = w.property(propLatestRelNr).toString();
    if (pressed == 1) {
        if (openDownload(w, url)) {
            if (QPushButton* b = checkButton(w))
                b->setText(line(w, 353));
        } else {
            // Nothing opened it (the user has been told): the download stays on offer under the
            // button, and the automatic check stays as the user set it.
            setButtonDownload(w, number);
        }
    } else if (pressed == 2) {
        MsgBox info(&w);
        info.MsgCstm(line(w, 363) + crlf + line(w, 364), line(w, 360), 2, 1, false, {QStringLiteral("OK")});
        setButtonDownload(w, number);
        uncheckAutomatic(w);
    }
}

void ApplyStoredRelease(QWidget& w) {
    const QString stored = w.property(propLatestRelNr).toString();
    // The stored release is pending only while a different version runs (after an update the
    // stored number is the running one).
    const bool pending =
        w.property(propUpdatePresent).toBool() && isReleaseNumber(stored) && stored != runningVersionText();
    w.setProperty(propUpdatePresent, pending);
    if (pending) {
        w.setProperty(propDownloadURL, downloadAddress(stored));
        setButtonDownload(w, stored);
        markCaption(w);
    } else {
        setButtonCheck(w);
    }
}

void chkAutoUpdateCheck_Click(QWidget& w) {
    const QCheckBox* c = autoCheckBox(w);
    if (QPushButton* b = checkButton(w))
        b->setVisible(c && !c->isChecked());
}

void SetupUpdateCheck(QWidget& w) {
    if (QCheckBox* c = autoCheckBox(w))
        QObject::connect(c, &QCheckBox::toggled, &w, [&w] { chkAutoUpdateCheck_Click(w); });
    if (QPushButton* b = checkButton(w))
        QObject::connect(b, &QPushButton::clicked, &w, [&w] { cmdCheckUpdates_Click(w); });
    // The window's language switch relabels the button "Update check"; a known download keeps its caption.
    if (QComboBox* taal = w.findChild<QComboBox*>(QStringLiteral("cboTaal")))
        QObject::connect(taal, qOverload<int>(&QComboBox::currentIndexChanged), &w, [&w] {
            QPushButton* b = checkButton(w);
            if (b && b->property("downloadState").toBool())
                setButtonDownload(w, w.property(propLatestRelNr).toString());
        });
    ApplyStoredRelease(w);
    chkAutoUpdateCheck_Click(w);
}

} // namespace calvoro
