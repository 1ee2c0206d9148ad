#pragma once
// The program's run with its main window: the window opened (with a case named on the command
// line), the release check of the start-up, and the event loop, which ends with the window
// however it went (closed by the user, or its native window destroyed from outside).
#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QStringList>

namespace calvoro {

class MainCalvoro;
class Services;

// Runs the program until its main window is gone; returns the event loop's exit code.
// `arguments` are the program's arguments (the first one is the program itself).
int runMainWindow(Services& services, const QStringList& arguments);

// Closes a main window whose native window the desktop destroyed (a forced close): the window
// closes as if the user had closed it, and the program ends with it.
class NativeWindowWatcher : public QAbstractNativeEventFilter {
public:
    explicit NativeWindowWatcher(MainCalvoro& window);
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QPointer<MainCalvoro> m_window;
};

} // namespace calvoro
