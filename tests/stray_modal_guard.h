#pragma once
// Fails a widget test that leaves a modal window open. Such a window (a message the test did
// not expect) would block the test until its time-out; instead the guard fails the running
// test, naming the window's title and text, and closes the window so that the test runs on
// to its end.
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <string>

class StrayModalGuard {
public:
    // Looks every intervalMs milliseconds; 0 leaves the looking to look().
    explicit StrayModalGuard(int intervalMs);

    // One look. A modal window counts as stray when it is still the active one at the next
    // look: a dialog a test opens on purpose and answers itself is seldom open for a whole
    // interval, and a look that happens to land while it is open must not fail the test.
    void look();

    // The window's kind, name, title and the texts of its labels, for the failure message.
    static std::string describe(QWidget* window);

private:
    QTimer m_timer;
    QPointer<QWidget> m_seen;
};
