#pragma once
// The main window on a small screen: its panels sit in a scroll area, and the window never grows
// past the free area of its screen (less its frame). Where the screen has room the window is as
// large as its panels need, as it would be without the scroll area; where it has not, the
// panels scroll instead of running off the screen.
#include <QObject>
#include <QSize>

class QScrollArea;
class QWidget;

namespace calvoro {

class ScreenFit : public QObject {
public:
    // `scroll` holds the window's panels as its widget.
    ScreenFit(QWidget& window, QScrollArea& scroll);

    // The size the window takes for panels of size `panels`: with the scroll bars they then
    // need, within the room the screen has.
    QSize fitted(QSize panels) const;
    // The free area of the window's screen less the window's frame (a title bar is assumed
    // while the window has not been shown).
    QSize room() const;
    // The window's minimum size follows what its panels need, its maximum the room.
    void apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applySoon();
    void keepBottomOnScreen();

    QWidget& m_window;
    QScrollArea& m_scroll;
    bool m_pending = false;
    bool m_applying = false;
};

} // namespace calvoro
