// The main window within its screen: minimum and maximum sizes from the panels and the screen.
#include "mainwindow/screenfit.h"

#include <QEvent>
#include <QMargins>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace calvoro {

namespace {

// Before the window is shown its frame is unknown: this much is kept free for a title bar.
constexpr int kAssumedTitleBar = 32;
// Never smaller than this, whatever the screen says.
constexpr QSize kSmallestRoom(320, 240);

} // namespace

ScreenFit::ScreenFit(QWidget& window, QScrollArea& scroll) : QObject(&window), m_window(window), m_scroll(scroll) {
    if (QWidget* panels = m_scroll.widget())
        panels->installEventFilter(this);
    m_window.installEventFilter(this);
}

QSize ScreenFit::room() const {
    const QScreen* screen = m_window.screen();
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QMargins frame(0, kAssumedTitleBar, 0, 0);
    if (const QWindow* handle = m_window.windowHandle(); handle && m_window.isVisible())
        frame = handle->frameMargins();
    return screen->availableGeometry().size().shrunkBy(frame).expandedTo(kSmallestRoom);
}

QSize ScreenFit::fitted(QSize panels) const {
    const QSize r = room();
    const int frame = 2 * m_scroll.frameWidth();
    QSize need = panels + QSize(frame, frame);
    // A scroll bar along one side takes room from the other.
    const int bar = m_scroll.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &m_scroll);
    if (need.height() > r.height())
        need.rwidth() += bar;
    if (need.width() > r.width())
        need.rheight() += bar;
    return need.boundedTo(r);
}

void ScreenFit::apply() {
    m_pending = false;
    const QWidget* panels = m_scroll.widget();
    if (!panels)
        return;
    QSize need = panels->minimumSizeHint();
    // Texts that wrap (the warning strip's) need more height than the minimum says at the width
    // they get.
    if (panels->hasHeightForWidth())
        need.setHeight(std::max(need.height(), panels->heightForWidth(std::max(need.width(), panels->width()))));
    m_window.setMaximumSize(room());
    m_window.setMinimumSize(fitted(need));
    keepBottomOnScreen();
}

void ScreenFit::applySoon() {
    // After the layouts have settled, once for a burst of changes.
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] { apply(); });
}

void ScreenFit::keepBottomOnScreen() {
    // A window that grew past the bottom of its screen moves up, as far as it can.
    const QScreen* screen = m_window.screen();
    if (!screen || !m_window.isVisible())
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = m_window.frameGeometry();
    if (frame.bottom() > area.bottom())
        m_window.move(m_window.x(), std::max(area.top(), m_window.y() - (frame.bottom() - area.bottom())));
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::LayoutRequest:
        // At once: whoever resizes the window next (the film panel) finds its limits set.
        if (watched == m_scroll.widget() && !m_applying) {
            m_applying = true;
            apply();
            m_applying = false;
        }
        break;
    case QEvent::Show:
    case QEvent::ScreenChangeInternal:
        if (watched == &m_window)
            applySoon();
        break;
    case QEvent::Resize:
        if (watched == &m_window)
            keepBottomOnScreen();
        break;
    default:
        break;
    }
    return false;
}

} // namespace calvoro
