// Painting a figure at the widget's size.
#include "profile/figureview.h"

#include <QMouseEvent>
#include <QPainter>

namespace calvoro {

FigureView::FigureView(const QString& objectName, QWidget* parent) : QWidget(parent) {
    setObjectName(objectName);
    setMinimumSize(200, 150);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void FigureView::setPainter(Painter painter) {
    m_painter = std::move(painter);
    // Schedules a repaint so that the new function draws at the next paint event.
    update();
}

void FigureView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The white fill comes first, so a view without a painter stays blank; m_paints still counts
    // that paint.
    p.fillRect(rect(), Qt::white);
    if (m_painter)
        m_painter(p, QSizeF(size()));
    ++m_paints;
}

void FigureView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit clicked(event->position(), QSizeF(size()));
    // Any button press, left or not, still reaches QWidget's own handler.
    QWidget::mousePressEvent(event);
}

} // namespace calvoro
