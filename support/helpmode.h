#pragma once
// Context help: the "?" label switches the mouse pointer to the help pointer; a click on a
// label or box of the main window then opens the help topic that explains it, and the
// pointer returns to normal. The control's own click action runs as usual afterwards.
// One application event filter maps objectNames to topics, so the windows need no code of
// their own per control.
#include <QObject>
#include <QPointF>
#include <QString>
#include <functional>

class QLabel;
class QWidget;

namespace calvoro {

class Services;

// The help topic (context number) of a main-window control; 0 for a control without one.
// An element "name_i" of a control array takes the topic of "name" unless it is listed itself.
int helpTopicFor(const QString& objectName);

// True while the help pointer is shown (the services keep whether it is).
bool helpPointerActive(Services& services);
// lblHelp_Click: switches between the help pointer and the normal one.
void toggleHelpPointer(Services& services);
// Ends help mode (the normal pointer again).
void endHelpMode(Services& services);

struct HelpModeServices {
    std::function<QString()> helpFilePath;    // the help file of the selected language
    std::function<QString()> missingFileText; // message for a missing help file; empty: English
};

// ShowHelp: in help mode, opens the topic (owner: the window) and ends help mode;
// outside help mode it does nothing.
void ShowHelp(Services& services, int topic, const HelpModeServices& help, QWidget* owner);

// Watches the clicks on one window's controls (the filter is installed on the application
// and removed with the window).
class HelpModeFilter : public QObject {
public:
    HelpModeFilter(Services& services, QWidget* window, HelpModeServices help);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Services& m_services;
    QWidget* m_window;
    HelpModeServices m_help;
    // A press that a control ignores reaches its parents as a copy; only the first one counts.
    bool m_pressOpen = false;
    quint64 m_pressTime = 0;
    QPointF m_pressGlobal;
};

// Gives the window its "?" label lblHelp (beside picHelp, tooltip "Context help") and installs
// the filter. Returns the label.
QLabel* SetupHelpMode(Services& services, QWidget& window, HelpModeServices help);

} // namespace calvoro
