// The program's run with its main window: a window closed by force while the start-up release
// check shows its failure ends the program, and the watcher that sees the desktop destroy the
// window's native window closes it.
#include "mainwindow/maincalvoro.h"
#include "mainwindow/programrun.h"
#include "support/msgbox.h"
#include "support/services.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>

namespace calvoro {
namespace {

// A release server on 127.0.0.1 that fails every request with a server error.
class FailingServer : public QObject {
public:
    FailingServer() {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
                connect(s, &QTcpSocket::readyRead, s, [s] {
                    s->readAll();
                    s->write("HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                    s->disconnectFromHost();
                });
            }
        });
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort()); }

private:
    QTcpServer m_server;
};

MainCalvoro* mainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<MainCalvoro*>(w))
            return m;
    return nullptr;
}

class ProgramRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
        services.setShellOpenHook([](const QString&) { return true; });
    }
    void TearDown() override {
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    }
    // The settings of an earlier run: the automatic release check on, against the failing server.
    void writeSettings() {
        QString path;
        {
            MainCalvoro probe(services);
            path = probe.settingsPath();
        }
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("AutoCheckUpdates=1\r\nUpdateServer=" + server.base() + "\r\n").toLatin1());
    }

    Services services;
    FailingServer server;
};

// The release check at start-up fails and says so in a modal box; the main window is closed by
// force meanwhile. The program ends (the event loop returns) and shows nothing more.
TEST_F(ProgramRunTest, ForcedCloseDuringTheFailedReleaseCheckEndsTheProgram) {
    writeSettings();
    bool closed = false;
    QStringList shownBefore, shownAfter;
    QTimer script;
    QObject::connect(&script, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        QStringList texts;
        for (const QLabel* l : modal->findChildren<QLabel*>())
            if (!l->text().isEmpty())
                texts << l->text();
        if (closed) {
            shownAfter << texts.join(QLatin1Char(' '));
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->done(0);
            return;
        }
        shownBefore << texts.join(QLatin1Char(' '));
        MainCalvoro* w = mainWindow();
        ASSERT_NE(w, nullptr);
        closed = true;
        w->nativeWindowDestroyed();
    });
    script.start(20);
    // A program that goes on without its window is stopped here, and the test fails.
    QTimer::singleShot(15000, [] { QCoreApplication::exit(99); });
    const int code = runMainWindow(services, {QStringLiteral("calvoro")});
    script.stop();
    EXPECT_NE(code, 99) << "the program went on without its window";
    EXPECT_TRUE(closed) << "the release check showed a message";
    EXPECT_FALSE(shownBefore.isEmpty());
    EXPECT_TRUE(shownAfter.isEmpty()) << shownAfter.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(mainWindow(), nullptr);
}

// The watcher closes the window when the desktop reports its native window destroyed, and
// ignores the destruction of any other window and every other event.
TEST_F(ProgramRunTest, WatcherClosesTheWindowWhoseNativeWindowWasDestroyed) {
    ScopedMessageRecorder messages(services);
    MainCalvoro w(services);
    w.show();
    NativeWindowWatcher watcher(w);
    const auto id = static_cast<std::uint32_t>(w.winId());
    struct Case {
        const char* name;
        QByteArray type;
        std::uint8_t response;
        std::uint32_t window;
        bool closes;
    } cases[] = {
        {"another window destroyed", "xcb_generic_event_t", 17, id + 1, false},
        {"another event of the window (unmap)", "xcb_generic_event_t", 18, id, false},
        {"another platform's event", "windows_generic_MSG", 17, id, false},
        {"the window destroyed (sent event)", "xcb_generic_event_t", 17 | 0x80, id, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unsigned char event[32] = {};
        event[0] = c.response;
        std::memcpy(event + 8, &c.window, sizeof c.window);
        qintptr result = 0;
        EXPECT_FALSE(watcher.nativeEventFilter(c.type, event, &result)) << "the event goes on to Qt";
        QCoreApplication::processEvents();
        EXPECT_EQ(w.isVisible(), !c.closes);
    }
}

} // namespace
} // namespace calvoro
