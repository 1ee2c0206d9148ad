// The program's run with its main window.
#include "mainwindow/programrun.h"

#include "mainwindow/maincalvoro.h"
#include "support/services.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <cstdint>
#include <cstring>

namespace calvoro {

namespace {

// The head of an X11 DestroyNotify event as the XCB platform hands it over (xcb_destroy_notify_
// event_t): response type 17, then the window that was destroyed at byte 8.
constexpr std::uint8_t xcbDestroyNotify = 17;
constexpr std::size_t xcbDestroyedWindowOffset = 8;

} // namespace

NativeWindowWatcher::NativeWindowWatcher(MainCalvoro& window) : m_window(&window) {}

bool NativeWindowWatcher::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || !message || !m_window)
        return false;
    const auto* bytes = static_cast<const unsigned char*>(message);
    if ((bytes[0] & 0x7f) != xcbDestroyNotify)
        return false;
    std::uint32_t destroyed = 0;
    std::memcpy(&destroyed, bytes + xcbDestroyedWindowOffset, sizeof destroyed);
    if (!m_window->testAttribute(Qt::WA_WState_Created) || destroyed != static_cast<std::uint32_t>(m_window->winId()))
        return false;
    // After the event has been handled: closing may ask about unsaved changes.
    QPointer<MainCalvoro> window = m_window;
    QTimer::singleShot(0, window, [window] { window->nativeWindowDestroyed(); });
    return false;
}

int runMainWindow(Services& services, const QStringList& arguments) {
    MainCalvoro w(services);
    // A case named on the command line (a double-click on a .calvoro file) opens in the window.
    for (int i = 1; i < arguments.size(); ++i)
        if (!arguments.at(i).startsWith(QLatin1Char('-')) &&
            QFileInfo(arguments.at(i)).suffix().compare(QLatin1String("calvoro"), Qt::CaseInsensitive) == 0) {
            w.openCaseFile(arguments.at(i));
            break;
        }
    w.show();
    // The window's position was settled while loading; showing may move it.
    w.move(w.loadedPosition());
    NativeWindowWatcher watcher(w);
    QCoreApplication::instance()->installNativeEventFilter(&watcher);
    // The release check runs inside the event loop: its messages are modal, and a window closed
    // while one is open must end the loop (closed before the loop ran, it would leave the program
    // running without a window).
    QTimer::singleShot(0, &w, [&w] { w.StartupUpdateCheck(); });
    const int code = QApplication::exec();
    QCoreApplication::instance()->removeNativeEventFilter(&watcher);
    return code;
}

} // namespace calvoro
