/*
 * Draws a framed panel whose title label sits on the frame's top line, and colours whole windows
 * to match. The constructor sets the panel's background, the title's font weight and position, and
 * a top contents margin derived from the title's height so that child layouts start below it.
 * resizeEvent keeps the title sized and above the children. paintEvent draws the etched border,
 * starting half a title height down so that the line runs behind the title. ColourWindow gives a
 * window and most of its children the same background, skipping children by object-name prefix.
 */
#include "mainwindow/panelframe.h"

#include <QLabel>
#include <QPainter>

namespace calvoro {

QColor panelBackground() {
    return QColor(216, 228, 248);
}

PanelFrame::PanelFrame(const QString& objectName, int titleIndex, const QString& title, bool subPanel, QWidget* parent)
    : QFrame(parent) {
    setObjectName(objectName);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, panelBackground());
    setPalette(pal);
    // The title is padded with a space on each side. Its filled background hides the frame line on
    // either side of the text.
    m_title = new QLabel(QStringLiteral(" %1 ").arg(title), this);
    m_title->setObjectName(QStringLiteral("lblPic_%1").arg(titleIndex));
    m_title->setAutoFillBackground(true);
    m_title->setPalette(pal);
    QFont f = m_title->font();
    // Top-level panels get a bold title and body sub-panels a normal one; setTitleBold can change
    // this later.
    f.setBold(!subPanel);
    m_title->setFont(f);
    m_title->move(subPanel ? 8 : 10, 0);
    m_title->adjustSize();
    // The title stands on the top line of the frame; the contents start below it.
    const int top = m_title->sizeHint().height() + 2;
    setContentsMargins(8, top, 8, 8);
}

// An unchanged weight returns at once. Otherwise the label is resized, because bold text is wider.
void PanelFrame::setTitleBold(bool bold) {
    QFont f = m_title->font();
    if (f.bold() == bold)
        return;
    f.setBold(bold);
    m_title->setFont(f);
    m_title->adjustSize();
}

void PanelFrame::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    m_title->adjustSize();
    // Children created after the title lie above it in stacking order; raising the title keeps it
    // visible over them.
    m_title->raise();
}

void PanelFrame::paintEvent(QPaintEvent*) {
    // Two rectangles in the highlight colour and one in the shadow colour, offset by
    // one pixel, give an etched frame.
    QPainter p(this);
    const int m = 4;
    // The top edge is drawn at half the title's height, so the line passes through the middle of
    // the title text.
    const int y0 = m_title->height() / 2;
    // One less than the size, so that the outer rectangle drawn one pixel further right and down
    // still ends inside the widget.
    const int w = width() - 1, h = height() - 1;
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(QRect(QPoint(m + 1, y0 + 1), QPoint(w - m + 1, h - m + 1)));
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(QRect(QPoint(m, y0), QPoint(w - m, h - m)));
}

void ColourWindow(QWidget* window) {
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, panelBackground());
    window->setPalette(pal);
    window->setAutoFillBackground(true);
    const auto children = window->findChildren<QWidget*>();
    // Children whose names start with lbl, cbo, Lab, txt or lis keep their palette. Every other
    // child gets the panel background and black window text.
    for (QWidget* c : children) {
        const QString n = c->objectName();
        if (n.startsWith("lbl") || n.startsWith("cbo") || n.startsWith("Lab") || n.startsWith("txt") ||
            n.startsWith("lis"))
            continue;
        QPalette cp = c->palette();
        cp.setColor(QPalette::Window, panelBackground());
        cp.setColor(QPalette::WindowText, Qt::black);
        c->setPalette(cp);
    }
}

} // namespace calvoro
