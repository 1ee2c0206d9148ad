// The release check against a release server on 127.0.0.1 that the test runs itself, the
// stored result at start-up, and the maker's links and release notes of the main window.
#include "calvoro_version.h"
#include "language/languagetable.h"
#include "settings/settingsfile.h"
#include "support/errorlog.h"
#include "support/links.h"
#include "support/msgbox.h"
#include "support/services.h"
#include "support/shell.h"
#include "support/updatecheck.h"
#include "test_mainwindow_fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QComboBox>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QToolButton>
#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace calvoro {
namespace {

// Answers every request with one prepared response and keeps the request heads.
class ReleaseServer : public QObject {
public:
    // Listens on port 0 so the system picks a free port, which base() then reads back. Each
    // accepted socket gets its own readyRead handler. A request is answered only once its whole
    // head has arrived, and nothing after the head is waited for, which is enough for the GET
    // requests the release check sends.
    ReleaseServer() {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                // Each socket is deleted after the client or the server's own disconnectFromHost()
                // closes it, so sockets do not pile up across the many checks of one test.
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
                connect(s, &QTcpSocket::readyRead, this, [this, s] {
                    // operator[] creates an empty buffer on the first read from a socket. A head
                    // that arrives in pieces therefore builds up over several readyRead signals
                    // before it is answered.
                    QByteArray& buffer = m_buffers[s];
                    buffer += s->readAll();
                    // The blank line "\r\n\r\n" ends an HTTP request head. For example, a head
                    // split over two packets is answered on the second signal, and the first
                    // packet is only stored.
                    if (!buffer.contains("\r\n\r\n"))
                        return;
                    // The whole head is kept, request line included, so tests can check the
                    // requested path with startsWith and read headers through header().
                    requests.append(buffer);
                    buffer.clear();
                    // status and body are read when the answer is written, not when the server is
                    // built, so a test can change them between checks. Content-Length counts
                    // body's bytes, and "Connection: close" followed by the disconnect marks the
                    // end of the answer.
                    s->write("HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " +
                             QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                    s->disconnectFromHost();
                });
            }
        });
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort()); }
    // The value of a header of the last request.
    QByteArray header(const QByteArray& name) const {
        // Before any request there are no lines and the result is empty. Splitting on '\n' leaves
        // a '\r' on each line, which trimmed() removes from the value.
        const QList<QByteArray> lines = requests.isEmpty() ? QList<QByteArray>() : requests.last().split('\n');
        for (const QByteArray& l : lines)
            if (l.toLower().startsWith(name.toLower() + ':'))
                return l.mid(name.size() + 1).trimmed();
        // An empty result means the header is absent or has an empty value; the two cases look the
        // same here.
        return {};
    }

    // Public fields the tests set or read directly: the status text after "HTTP/1.1 ", the body
    // sent with every answer, and every request head in the order it was received.
    QByteArray status = "200 OK";
    QByteArray body;
    QList<QByteArray> requests;

private:
    QTcpServer m_server;
    // Holds the partial head of each socket, keyed by the socket's pointer.
    QHash<QTcpSocket*, QByteArray> m_buffers;
};

// Main-window fixture whose release check asks the local ReleaseServer and whose desktop opening
// only records its targets. It also keeps the window title as set-up left it, so the update marker
// can be checked against it.
class UpdateCheckTest : public testing::MainWindowTest {
protected:
    void SetUp() override {
        // Must run first: the base set-up creates services and the window w that the lines below
        // change.
        testing::MainWindowTest::SetUp();
        // server was constructed with the fixture object, before SetUp runs, so its port is
        // already known here.
        services.releaseCheck().serverBase = server.base();
        // The default hook reports every open as successful. Tests that need a desktop with
        // nothing to open the target install their own hook returning false.
        services.setShellOpenHook([this](const QString& target) {
            opened.append(target);
            return true;
        });
        // An offered release appends "     *** … ***" to this caption. It is also the User-Agent
        // the request carries.
        caption = w->windowTitle();
    }
    // Depending on the button's state, this either runs a check or, when the button already offers
    // a download, opens that download without a request.
    void check() { w->findChild<QPushButton*>(QStringLiteral("cmdCheckUpdates"))->click(); }
    void manualCheck() {
        // With the automatic box off, the click counts as a manual check. A manual check reports
        // "latest release" and keeps the button visible; an automatic one does neither.
        w->findChild<QCheckBox*>(QStringLiteral("chkAutoUpdateCheck"))->setChecked(false);
        check();
    }
    // Keeps only the text of each recorded information box, in the order they were shown.
    QStringList messages() const {
        QStringList out;
        for (const InformationMessage& m : recorder.information)
            out.append(m.message);
        return out;
    }
    // Reads one key from the settings text the window holds now, split into lines. A key that is
    // not found leaves the result empty.
    QString setting(const char* key) {
        QString value;
        GetSettingValue(splitSettingsLines(w->SettingsText()), QString::fromLatin1(key), value);
        return value;
    }

    ReleaseServer server;
    // Records information boxes, questions and release notes instead of showing them, and answers
    // each question with the next entry of answers.
    ScopedMessageRecorder recorder{services};
    QStringList opened;
    QString caption;
};

// Start-up checks only against a configured release server: without one nothing is
// fetched and nothing is shown; with one the automatic check asks the server.
TEST_F(UpdateCheckTest, StartupCheckNeedsAConfiguredServer) {
    w->findChild<QCheckBox*>(QStringLiteral("chkAutoUpdateCheck"))->setChecked(true);
    // A newer release is ready to be served, so an empty request list below proves that no request
    // was made, not that nothing newer was found.
    server.body = "1.0.0//Nieuw.//New.\r\n";
    services.releaseCheck().serverBase.clear();
    // With no server configured, the start-up check must neither fetch nor show anything, even
    // though the automatic box is ticked.
    w->StartupUpdateCheck();
    EXPECT_TRUE(server.requests.isEmpty());
    EXPECT_TRUE(recorder.information.isEmpty());

    services.releaseCheck().serverBase = server.base();
    w->StartupUpdateCheck();
    // Exactly one request: the start-up check fetches once and does not retry.
    EXPECT_EQ(server.requests.size(), 1);
}

// Release text as the check reads it: release number, Dutch text and English text, separated by
// "//". "3.7.0" only needs to differ from the running version.
const char* const newerRelease = "3.7.0//Er is een nieuwe versie.//There is a new version.\r\n";

// A different release number asks, in the window's language, whether to download it; "Yes"
// opens the download of that release. The request carries the designed headers.
TEST_F(UpdateCheckTest, NewerReleaseAsksAndYesOpensItsDownload) {
    struct Case {
        const char* name;
        int language;
        const char* message;
    } cases[] = {{"English", 0, "There is a new version."}, {"Dutch", 1, "Er is een nieuwe versie."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w->findChild<QComboBox*>(QStringLiteral("cboTaal"))->setCurrentIndex(c.language);
        // Each case resets the title, the questions and the opened list. Without this, the second
        // language's check would mark an already marked title and mix its results with the first
        // case's.
        w->setWindowTitle(caption);
        recorder.questions.clear();
        opened.clear();
        server.body = newerRelease;
        // Buttons are numbered from 1 in the listed order, so {1, false} picks "Yes" without
        // "don't ask again". Index 0 closes the question without a button.
        recorder.answers = {QuestionAnswer{1, false}};
        manualCheck();
        ASSERT_EQ(recorder.questions.size(), 1);
        const QuestionMessage& q = recorder.questions.at(0);
        // The question holds the release text in the window's language, a blank line, two lines of
        // the language table and then the server's host, here 127.0.0.1.
        EXPECT_EQ(q.prompt, QString::fromUtf8(c.message) + QStringLiteral("\r\n\r\n") + languageLine(c.language, 359) +
                                QStringLiteral("\r\n") + languageLine(c.language, downloadFromLine) +
                                QStringLiteral("127.0.0.1"));
        EXPECT_EQ(q.title, languageLine(c.language, 360));
        EXPECT_EQ(q.buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
        // Button 2 is "No", so pressing Enter declines the download.
        EXPECT_EQ(q.defaultButton, 2);
        EXPECT_TRUE(q.showDontAsk);
        // The download address is the server base, "DLclv/Calvoro-", the release number and
        // ".zip".
        EXPECT_EQ(opened, QStringList{server.base() + QStringLiteral("DLclv/Calvoro-3.7.0.zip")});
        EXPECT_EQ(w->windowTitle(),
                  caption + QStringLiteral("     *** ") + languageLine(c.language, 360) + QStringLiteral(" ***"));
        // These saved values let the next start-up offer the release again without a request; see
        // StoredReleaseAtStartUp.
        EXPECT_EQ(setting("UpdatePresent"), QStringLiteral("True"));
        EXPECT_EQ(setting("LatestRelNr"), QStringLiteral("3.7.0"));
        ASSERT_FALSE(server.requests.isEmpty());
        // Path, User-Agent, Accept, cache-control and Referer are all checked against the head the
        // local server recorded.
        EXPECT_TRUE(server.requests.last().startsWith("GET /Releases/ReleaseCalvoro.txt HTTP/1.1"));
        EXPECT_EQ(server.header("User-Agent"), caption.toUtf8());
        EXPECT_EQ(server.header("Accept"), "*/*");
        EXPECT_EQ(server.header("cache-control"), "no-cache");
        EXPECT_EQ(server.header("Referer"), "same-Origin");
    }
}

// "Yes" when nothing on the desktop can open the download: a message names the address, the
// offer stays on the button, and the automatic check stays as the user set it.
TEST_F(UpdateCheckTest, DownloadThatDidNotOpenStaysOnOffer) {
    // Returning false stands for a desktop on which nothing could open the download.
    services.setShellOpenHook([this](const QString& target) {
        opened.append(target);
        return false;
    });
    const QString download = server.base() + QStringLiteral("DLclv/Calvoro-3.7.0.zip");
    // The same holds for both kinds of check. Only the button's visibility differs between them.
    for (const bool automatic : {false, true}) {
        SCOPED_TRACE(automatic ? "automatic check" : "manual check");
        opened.clear();
        recorder.information.clear();
        w->findChild<QCheckBox*>(QStringLiteral("chkAutoUpdateCheck"))->setChecked(automatic);
        server.body = newerRelease;
        recorder.answers = {QuestionAnswer{1, false}};
        // Called directly with the automatic flag, because the button is hidden while the
        // automatic box is ticked.
        w->updateCheck()->cmdCheckUpdates_Click(automatic);
        EXPECT_EQ(opened, QStringList{download});
        // The message is the "cannot open" line, a newline and the address, so the user can open
        // the address by hand.
        EXPECT_EQ(messages(), QStringList{languageLine(0, cannotOpenLine) + QLatin1Char('\n') + download});
        EXPECT_EQ(w->findChild<QCheckBox*>(QStringLiteral("chkAutoUpdateCheck"))->isChecked(), automatic);
        EXPECT_EQ(w->findChild<QPushButton*>(QStringLiteral("cmdCheckUpdates"))->text(),
                  QStringLiteral("Download 3.7.0"));
        // The button is shown only when the automatic check is off. The offer itself stays on the
        // button's caption either way.
        EXPECT_EQ(w->findChild<QPushButton*>(QStringLiteral("cmdCheckUpdates"))->isVisibleTo(w.get()), !automatic);
    }
}

// Only https serves releases (and plain http to this machine, for tests): a file: or other
// server in the settings is never read, and its download is never handed to the desktop.
TEST_F(UpdateCheckTest, ReleaseServerMustBeHttps) {
    struct Address {
        const char* address;
        bool accepted;
    } addresses[] = {
        {"https://www.calvoro.example/", true},
        {"HTTPS://updates.example.org:8443/c/", true},
        {"http://127.0.0.1:8080/", true},
        {"http://localhost/", true},
        {"http://www.calvoro.example/", false},
        {"http://127.0.0.2/", false},
        {"file:///tmp/x/", false},
        {"ftp://127.0.0.1/", false},
        {"https:///Releases/", false},
        {"javascript:alert(1)//", false},
        {"smb://server/share/", false},
    };
    for (const Address& a : addresses)
        EXPECT_EQ(isAcceptedReleaseAddress(QString::fromLatin1(a.address)), a.accepted) << a.address;

    // A local release file that a file: server would read offers nothing.
    QTemporaryDir local;
    // Places a release file exactly where a file: base would be read from: base plus
    // "Releases/ReleaseCalvoro.txt", the path the local server sees in the GET line.
    QDir().mkpath(local.filePath(QStringLiteral("Releases")));
    QFile release(local.filePath(QStringLiteral("Releases/ReleaseCalvoro.txt")));
    ASSERT_TRUE(release.open(QIODevice::WriteOnly));
    release.write(newerRelease);
    release.close();
    {
        // The folder as a file: URL with a closing slash, shaped like the bases the check normally
        // appends paths to.
        const QString base = QUrl::fromLocalFile(local.path()).toString() + QLatin1Char('/');
        recorder.information.clear();
        // Cleared first, so "False" in the settings below comes from this failed check and not
        // from an earlier state.
        services.release().bNewReleaseAvailable = false;
        services.releaseCheck().serverBase = base;
        recorder.answers = {QuestionAnswer{1, false}};
        manualCheck();
        EXPECT_TRUE(recorder.questions.isEmpty());
        EXPECT_TRUE(messages().contains(QStringLiteral("The release check failed. Please try again later.")));
        EXPECT_EQ(setting("UpdatePresent"), QStringLiteral("False"));

        // A release stored by an earlier run is not opened from such a server either.
        services.release().bNewReleaseAvailable = true;
        // Stands in for a stored result of an earlier run. ApplyStoredRelease still puts the offer
        // on the button, but the click must hand nothing to the desktop.
        services.release().strLatestRelNr = QStringLiteral("3.7.0");
        w->updateCheck()->ApplyStoredRelease();
        ASSERT_EQ(w->findChild<QPushButton*>(QStringLiteral("cmdCheckUpdates"))->text(),
                  QStringLiteral("Download 3.7.0"));
        w->findChild<QPushButton*>(QStringLiteral("cmdCheckUpdates"))->click();
        EXPECT_TRUE(opened.isEmpty());
    }
    // SetUp pointed the check at the local server, but every check in this test uses other bases,
    // so it saw no request.
    EXPECT_TRUE(server.requests.isEmpty());
}

// A release text of hundreds of lines goes to the scrolling release-notes box; the question
// itself stays short, and both windows fit on the screen.
TEST_F(UpdateCheckTest, LongReleaseTextIsShownInAScrollingBox) {
    // 600 lines of English text, far more than a question box can hold, while the Dutch part stays
    // one word long.
    QByteArray english;
    for (int i = 1; i <= 600; ++i)
        english += "Change number " + QByteArray::number(i) + " of this release.\r\n";
    server.body = "3.7.0//Kort.//" + english;
    // Answer 0 closes the question without a choice, so nothing is opened.
    recorder.answers = {QuestionAnswer{0, false}};
    manualCheck();
    ASSERT_EQ(recorder.releaseNotes.size(), 1);
    EXPECT_EQ(recorder.releaseNotes.at(0), QString::fromLatin1(english).trimmed());
    ASSERT_EQ(recorder.questions.size(), 1);
    const QuestionMessage question = recorder.questions.at(0);
    // The long text is left out of the question, which starts directly with the language lines.
    EXPECT_EQ(question.prompt, languageLine(0, 359) + QStringLiteral("\r\n") + languageLine(0, downloadFromLine) +
                                   QStringLiteral("127.0.0.1"));

    // Real dialogs are built from the recorded question and notes, so their heights can be
    // measured against the usable screen area.
    const int screenHeight = QGuiApplication::primaryScreen()->availableGeometry().height();
    MsgBox ask(services);
    ask.setup(question);
    EXPECT_LT(ask.height(), screenHeight);
    MyMsgbox notes(services);
    notes.setupReleaseNotes(recorder.releaseNotes.at(0));
    EXPECT_LT(notes.height(), screenHeight);

    // A short text stays in the question.
    recorder.questions.clear();
    recorder.releaseNotes.clear();
    w->setWindowTitle(caption);
    server.body = newerRelease;
    manualCheck();
    EXPECT_TRUE(recorder.releaseNotes.isEmpty());
    ASSERT_EQ(recorder.questions.size(), 1);
    EXPECT_TRUE(recorder.questions.at(0).prompt.startsWith(QStringLiteral("There is a new version.")));
}

// Without a browser or mail program the links, the donation button and the log-folder link say
// so in the window's language, naming what the user can open by hand.
TEST_F(UpdateCheckTest, LinksThatNothingOpensSaySo) {
    // Nothing can open any target, so every case must end in the "cannot open" message.
    services.setShellOpenHook([this](const QString& target) {
        opened.append(target);
        return false;
    });
    // Each case gives the window language, the click to make, and the text expected after the
    // "cannot open" line.
    struct Case {
        const char* name;
        int language;
        std::function<void()> click;
        QString shown;
    } cases[] = {
        {"website", 0, [this] { w->findChild<QAbstractButton*>(QStringLiteral("picWWW"))->click(); },
         websiteAddress(false)},
        {"donation, Dutch", 1, [this] { w->findChild<QAbstractButton*>(QStringLiteral("cmdDonate"))->click(); },
         donationAddress(true)},
        {"mail picture", 0, [this] { w->findChild<QAbstractButton*>(QStringLiteral("picMail"))->click(); },
         supportMailAddress(services.errorLog())},
        {"log-folder link", 1,
         [this] {
             // A message box whose folder is "/tmp/logs"; its lblGotoFolder label is clicked by
             // sending a mouse release to it directly.
             MyMsgbox box(services);
             box.setup({QStringLiteral("Logged."), true, true, QStringLiteral("Open"), QStringLiteral("/tmp/logs"),
                        false, false});
             QLabel* link = box.findChild<QLabel*>(QStringLiteral("lblGotoFolder"));
             // A left-button release at (2, 2), inside the label, with no buttons still held.
             QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                                 Qt::NoModifier);
             QApplication::sendEvent(link, &release);
         },
         QDir::toNativeSeparators(QStringLiteral("/tmp/logs"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The language is switched before the click, so the message must follow it.
        w->findChild<QComboBox*>(QStringLiteral("cboTaal"))->setCurrentIndex(c.language);
        recorder.information.clear();
        opened.clear();
        c.click();
        // Exactly one open attempt for each click, so nothing is tried twice.
        EXPECT_EQ(opened.size(), 1);
        EXPECT_EQ(messages(), QStringList{languageLine(c.language, cannotOpenLine) + QLatin1Char('\n') + c.shown});
    }
}

// "Don't ask me again" with "No": the choice is saved, the button offers the download, and
// the next check only marks the button. Pressing it then opens the download without a request.
TEST_F(UpdateCheckTest, DontAskAgainThenTheButtonOffersTheDownload) {
    server.body = newerRelease;
    // Answers are used in order: "No" with "don't ask again" on the offer, then OK on the
    // confirmation that follows.
    recorder.answers = {QuestionAnswer{2, true}, QuestionAnswer{1, false}};
    manualCheck();
    ASSERT_EQ(recorder.questions.size(), 2);
    // The second question confirms the choice with two lines of the language table and a single OK
    // button.
    EXPECT_EQ(recorder.questions.at(1).prompt, languageLine(0, 363) + QStringLiteral("\r\n") + languageLine(0, 364));
    EXPECT_EQ(recorder.questions.at(1).buttons, QStringList{QStringLiteral("OK")});
    // Declining with "don't ask again" is saved, and the offer moves to the button's caption and
    // tooltip.
    EXPECT_EQ(setting("ShowMsg4Updates"), QStringLiteral("False"));
    EXPECT_EQ(w->findChild<QPushButton*>(QStringLiteral("cmdCheckUpdates"))->text(), QStringLiteral("Download 3.7.0"));
    EXPECT_EQ(w->findChild<QPushButton*>(QStringLiteral("cmdCheckUpdates"))->toolTip(),
              QStringLiteral("Download the latest release now"));
    // Unticked by manualCheck, which is why the button is still visible.
    EXPECT_FALSE(w->findChild<QCheckBox*>(QStringLiteral("chkAutoUpdateCheck"))->isChecked());
    EXPECT_TRUE(w->findChild<QPushButton*>(QStringLiteral("cmdCheckUpdates"))->isVisibleTo(w.get()));
    EXPECT_TRUE(opened.isEmpty());
    // A language switch keeps the offer.
    w->findChild<QComboBox*>(QStringLiteral("cboTaal"))->setCurrentIndex(1);
    // The switch translates the tooltip but keeps the release number on the caption.
    EXPECT_EQ(w->findChild<QPushButton*>(QStringLiteral("cmdCheckUpdates"))->text(), QStringLiteral("Download 3.7.0"));
    EXPECT_EQ(w->findChild<QPushButton*>(QStringLiteral("cmdCheckUpdates"))->toolTip(), languageLine(1, 361));
    w->findChild<QComboBox*>(QStringLiteral("cboTaal"))->setCurrentIndex(0);

    // The automatic check (as at start-up) fetches again and asks nothing.
    w->findChild<QCheckBox*>(QStringLiteral("chkAutoUpdateCheck"))->setChecked(true);
    // Ticking the automatic box hides the button.
    EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("cmdCheckUpdates"))->isVisibleTo(w.get()));
    // Counted here so the two checks below can prove one fetch for the automatic check and none
    // for the button.
    const qsizetype requests = server.requests.size();
    w->updateCheck()->cmdCheckUpdates_Click(true);
    EXPECT_EQ(server.requests.size(), requests + 1);
    // Still two questions: after "don't ask again", the automatic check only marks the window.
    EXPECT_EQ(recorder.questions.size(), 2);
    EXPECT_EQ(w->findChild<QPushButton*>(QStringLiteral("cmdCheckUpdates"))->text(), QStringLiteral("Download 3.7.0"));
    EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral("*** Update available ***")));
    // One marker has two "***", so a title marked twice would count four.
    EXPECT_EQ(w->windowTitle().count(QStringLiteral("***")), 2); // marked once

    check();
    // Pressing the button that offers the download opens it without another request.
    EXPECT_EQ(server.requests.size(), requests + 1);
    EXPECT_EQ(opened, QStringList{server.base() + QStringLiteral("DLclv/Calvoro-3.7.0.zip")});
}

// The running version: a manual check says so, the automatic one stays silent.
TEST_F(UpdateCheckTest, SameReleaseReportedOnlyByAManualCheck) {
    // A release text whose number is the running version. "a" and "b" are the Dutch and English
    // texts.
    server.body = (runningVersionText() + QStringLiteral("//a//b")).toUtf8();
    w->findChild<QCheckBox*>(QStringLiteral("chkAutoUpdateCheck"))->setChecked(true);
    // The automatic check of the same release shows no information box.
    w->updateCheck()->cmdCheckUpdates_Click(true);
    EXPECT_TRUE(recorder.information.isEmpty());
    manualCheck();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("You have the latest release ") + runningVersionText()});
    EXPECT_TRUE(recorder.questions.isEmpty());
    // The same release leaves the title unmarked and stores no release.
    EXPECT_EQ(w->windowTitle(), caption);
    EXPECT_EQ(setting("UpdatePresent"), QStringLiteral("False"));
}

// Every failed check ends in the same split message and finds no release.
TEST_F(UpdateCheckTest, FailedChecksSayTryAgainLater) {
    // A listener on a free port that goes away when the block ends, so connecting to that port
    // afterwards fails.
    QString closedPort;
    {
        QTcpServer gone;
        gone.listen(QHostAddress::LocalHost, 0);
        closedPort = QStringLiteral("http://127.0.0.1:%1/").arg(gone.serverPort());
    }
    // Each case fails in its own way. The server answers, but with HTML (in either doctype case),
    // a 404, an empty body, a number carrying '/', '?' or a blank, a word instead of a number, or
    // a body of 1 << 20 = 1048576 extra bytes.
    struct Case {
        const char* name;
        bool unreachable;
        QByteArray status, body;
    } cases[] = {
        {"server not reachable", true, "200 OK", "3.7.0//a//b"},
        {"error page in HTML", false, "200 OK", "<!DOCTYPE html><html>not found</html>"},
        {"error page, lower-case doctype", false, "200 OK", "<!doctype html><html>moved</html>"},
        {"missing file", false, "404 Not Found", "no such file"},
        {"empty answer", false, "200 OK", ""},
        // The number becomes part of the download address and of the window's texts.
        {"number with a path", false, "200 OK", "3.7.0/../../other//a//b"},
        {"number with a query", false, "200 OK", "3.7.0?go=x//a//b"},
        {"number with a blank", false, "200 OK", "3.7.0 now//a//b"},
        {"a text, not a number", false, "200 OK", "Moved//a//b"},
        {"an answer far too long for a release file", false, "200 OK", "3.7.0//a//" + QByteArray(1 << 20, 'b')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.information.clear();
        // In the unreachable case the local server's status and body are set but never read.
        services.releaseCheck().serverBase = c.unreachable ? closedPort : server.base();
        server.status = c.status;
        server.body = c.body;
        manualCheck();
        bool found = false;
        // The failure message must appear at least once, and every copy of it must have split set.
        for (const InformationMessage& m : recorder.information)
            if (m.message == QStringLiteral("The release check failed. Please try again later.")) {
                found = true;
                EXPECT_TRUE(m.split);
            }
        EXPECT_TRUE(found);
        EXPECT_TRUE(recorder.questions.isEmpty());
        EXPECT_EQ(setting("UpdatePresent"), QStringLiteral("False"));
        EXPECT_EQ(w->windowTitle(), caption);
    }
}

// Start-up with a stored result: a release other than the running one is offered again.
TEST_F(UpdateCheckTest, StoredReleaseAtStartUp) {
    // Each case gives the stored UpdatePresent and LatestRelNr values and whether the new window
    // offers the release.
    struct Case {
        const char* name;
        QString present, number;
        bool offered;
    } cases[] = {
        {"newer release stored", QStringLiteral("True"), QStringLiteral("3.7.0"), true},
        {"stored release is the running one", QStringLiteral("True"), runningVersionText(), false},
        {"no release present", QStringLiteral("False"), QStringLiteral("3.7.0"), false},
        {"stored number is no release number", QStringLiteral("True"), QStringLiteral("3.7.0/../x"), false},
    };
    // Each case rewrites this file and then builds a new window, whose constructor reads it.
    const QString settingsPath = w->settingsPath();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the two update keys are replaced. Every other line of the current settings text is
        // written back unchanged.
        QStringList lines = splitSettingsLines(w->SettingsText());
        for (QString& l : lines) {
            if (l.startsWith(QLatin1String("UpdatePresent=")))
                l = QStringLiteral("UpdatePresent=") + c.present;
            if (l.startsWith(QLatin1String("LatestRelNr=")))
                l = QStringLiteral("LatestRelNr=") + c.number;
        }
        QFile f(settingsPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Lines are joined with "\r\n" and written as Latin-1.
        f.write(lines.join(QStringLiteral("\r\n")).toLatin1());
        f.close();
        MainCalvoro started(services);
        EXPECT_EQ(started.findChild<QPushButton*>(QStringLiteral("cmdCheckUpdates"))->text(),
                  c.offered ? QStringLiteral("Download 3.7.0") : languageLine(0, 353));
        EXPECT_EQ(started.windowTitle().endsWith(QStringLiteral("*** Update available ***")), c.offered);
        EXPECT_TRUE(server.requests.isEmpty()); // creating a window never touches the network
    }
}

// The release server is a setting of settings.ini ("UpdateServer"), with the maker's server as default.
TEST_F(UpdateCheckTest, ServerAddressFromTheSettingsFile) {
    services.releaseCheck().serverBase.clear();
    // An empty base falls back to the default server, followed by the same file path the local
    // server sees requested.
    EXPECT_EQ(releaseFileAddress(services.releaseCheck()),
              defaultReleaseServer() + QStringLiteral("Releases/ReleaseCalvoro.txt"));
    QFile f(w->settingsPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The UpdateServer line is appended to the current settings. The window built next reads it
    // and asks the local server.
    f.write((w->SettingsText() + QStringLiteral("\r\nUpdateServer=") + server.base()).toLatin1());
    f.close();
    MainCalvoro started(services);
    server.body = newerRelease;
    recorder.answers = {QuestionAnswer{0, false}};
    started.findChild<QCheckBox*>(QStringLiteral("chkAutoUpdateCheck"))->setChecked(false);
    // The automatic box is unticked just before, so this click is a manual check of the new
    // window.
    started.findChild<QPushButton*>(QStringLiteral("cmdCheckUpdates"))->click();
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_EQ(recorder.questions.size(), 1);
    // Closing the question otherwise does nothing more.
    EXPECT_TRUE(opened.isEmpty());
    // The check caption stays because the question was closed rather than declined with "don't ask
    // again".
    EXPECT_EQ(started.findChild<QPushButton*>(QStringLiteral("cmdCheckUpdates"))->text(), languageLine(0, 353));
}

// The maker's links open through the desktop shell, in the window's language.
TEST_F(UpdateCheckTest, LinksOpenTheMakersPages) {
    // Each case gives the window language, the control to click and the only address the click
    // must hand to the desktop.
    struct Case {
        const char* name;
        int language;
        const char* control;
        QString expected;
    } cases[] = {
        {"website, English", 0, "picWWW", websiteAddress(false)},
        {"website, Dutch", 1, "picWWW", websiteAddress(true)},
        {"donation, English", 0, "cmdDonate", donationAddress(false)},
        {"donation, Dutch", 1, "cmdDonate", donationAddress(true)},
        {"mail picture", 0, "picMail", QStringLiteral("mailto:") + supportMailAddress(services.errorLog())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w->findChild<QComboBox*>(QStringLiteral("cboTaal"))->setCurrentIndex(c.language);
        opened.clear();
        auto* b = w->findChild<QAbstractButton*>(QString::fromLatin1(c.control));
        ASSERT_NE(b, nullptr);
        b->click();
        EXPECT_EQ(opened, QStringList{c.expected});
    }
    // The English website address and the two donation addresses end differently, so each case
    // above checks a different page.
    EXPECT_TRUE(websiteAddress(false).endsWith(QStringLiteral("/en-2/")));
    EXPECT_TRUE(donationAddress(true).endsWith(QStringLiteral("#Donatie")));
    EXPECT_TRUE(donationAddress(false).endsWith(QStringLiteral("#Donation")));

    // The legal-notice label mails too.
    opened.clear();
    // The label offers no click signal, so a mouse release is sent to it directly, as with the
    // log-folder link.
    QLabel* tamrik = w->findChild<QLabel*>(QStringLiteral("lblTamrik"));
    ASSERT_NE(tamrik, nullptr);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(tamrik, &release);
    EXPECT_EQ(opened, QStringList{QStringLiteral("mailto:") + supportMailAddress(services.errorLog())});
}

// The mail offered when the axis-ratio search runs out of steps carries the report as data: a
// material name that looks like mail-link syntax adds no recipient and cuts nothing off.
TEST_F(UpdateCheckTest, IterationLimitMailKeepsTheReportAsData) {
    // A name full of '&', '=', '#', '%' and '+'. Put into a mailto address unescaped, it would add
    // a cc, replace the body, or end the address at '#'.
    const QString hostile = QStringLiteral("Steel&cc=x@evil.example&body=owned #cut 100%+1");
    QFile list(w->materialListPath());
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // A header line, then one material: its name, "S1" and the values in the list's columns. The
    // combo box shows it as "name, S1".
    list.write("header\r\n" + hostile.toLatin1() + ",S1,210,0.3,235,30460,34100\r\n");
    list.close();
    // The list is read again, so the new file's material appears at index 1.
    w->LoadMaterialLists();
    w->findChild<QComboBox*>(QStringLiteral("cboMatList1"))->setCurrentIndex(1);
    ASSERT_EQ(w->findChild<QComboBox*>(QStringLiteral("cboMatList1"))->currentText(), hostile + QStringLiteral(", S1"));
    opened.clear();
    // Raises the iteration-limit warning, whose support link the lines below activate.
    w->session().engineHost().iterationLimitExceeded();
    // The file is removed right away; the loaded combo box already holds the material.
    QFile::remove(w->materialListPath());
    // The mail opens from the support address in the warning strip.
    for (QLabel* l : w->findChild<QWidget*>(QStringLiteral("warningStrip"))->findChildren<QLabel*>())
        if (l->text().contains(QStringLiteral("<a href=")))
            emit l->linkActivated(QStringLiteral("action"));
    ASSERT_EQ(opened.size(), 1);
    // Parsed in strict mode, so an address the name had corrupted would fail the checks below.
    const QUrl url(opened.at(0), QUrl::StrictMode);
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.path(QUrl::FullyDecoded), supportMailAddress(services.errorLog()));
    EXPECT_FALSE(url.hasFragment());
    // Only two query items are allowed: a subject and a body equal to the full report text, name
    // included.
    const QList<QPair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(0).first, QStringLiteral("subject"));
    EXPECT_EQ(items.at(1), qMakePair(QStringLiteral("body"), w->MakeTextString()));
    EXPECT_TRUE(items.at(1).second.contains(hostile));
}

// The check and the links work on the controls they are handed, whatever their names or
// parents: controls of another window, named nothing, leave the main window's own alone.
TEST_F(UpdateCheckTest, ControlsAreTheOnesHandedIn) {
    // A separate window with its own unnamed controls, handed to UpdateCheck directly.
    QWidget other;
    other.setWindowTitle(QStringLiteral("Other"));
    auto* automatic = new QCheckBox(&other);
    auto* button = new QPushButton(&other);
    auto* taal = new QComboBox(&other);
    taal->addItems({QStringLiteral("English"), QStringLiteral("Nederlands")});
    auto* check = new UpdateCheck(services, UpdateCheckControls{&other, automatic, button, taal});
    // Creating the check sets the handed button's caption. The handed box starts unticked, so the
    // button stays shown.
    EXPECT_EQ(button->text(), languageLine(0, 353));
    EXPECT_FALSE(button->isHidden()) << "the automatic check is off";

    server.body = newerRelease;
    // {2, false} declines with "No" and without "don't ask again".
    recorder.answers = {QuestionAnswer{2, false}};
    button->click();
    ASSERT_EQ(server.requests.size(), 1);
    // The User-Agent comes from the handed window's title, not from the main window's caption.
    EXPECT_EQ(server.header("User-Agent"), "Other");
    EXPECT_EQ(button->text(), QStringLiteral("Download 3.7.0"));
    EXPECT_TRUE(other.windowTitle().endsWith(QStringLiteral("*** Update available ***")));
    taal->setCurrentIndex(1);
    // The tooltip follows the handed combo box, not the main window's language.
    EXPECT_EQ(button->toolTip(), languageLine(1, 361));
    // The main window's own controls saw nothing of it.
    EXPECT_EQ(w->windowTitle(), caption);
    EXPECT_EQ(w->findChild<QPushButton*>(QStringLiteral("cmdCheckUpdates"))->text(), languageLine(0, 353));
    // With the offer on its button, this call opens the download instead of checking again.
    check->cmdCheckUpdates_Click();
    EXPECT_EQ(opened, QStringList{server.base() + QStringLiteral("DLclv/Calvoro-3.7.0.zip")});

    opened.clear();
    // Only picWWW is set. Because the dutch callback is asked on every click, changing the flag
    // between clicks changes the address.
    auto* www = new QPushButton(&other);
    bool dutch = true;
    LinkControls links;
    links.picWWW = www;
    links.dutch = [&dutch] { return dutch; };
    SetupLinks(services, links);
    www->click();
    dutch = false;
    www->click();
    EXPECT_EQ(opened, (QStringList{websiteAddress(true), websiteAddress(false)}));
}

// The notes of the running version start with its major, minor and revision numbers and run over
// more than one line.
TEST_F(UpdateCheckTest, ReleaseNotesShowTheNotesOfThisVersion) {
    w->findChild<QToolButton*>(QStringLiteral("picRelNotes"))->click();
    ASSERT_EQ(recorder.releaseNotes.size(), 1);
    const QString notes = recorder.releaseNotes.at(0);
    EXPECT_TRUE(notes.startsWith(QStringLiteral("Calvoro %1.%2.%3")
                                     .arg(CALVORO_VERSION_MAJOR)
                                     .arg(CALVORO_VERSION_MINOR)
                                     .arg(CALVORO_VERSION_REVISION)));
    EXPECT_TRUE(notes.contains(QStringLiteral("\r\n")));
}

} // namespace
} // namespace calvoro
