// Painting, zoom, pan and clicks of the sweep window's plot (widget pixels).
#include "sweeps/sweepplot.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

namespace calvoro {

// Qt does not erase the widget before paintEvent, so what paintEvent paints is all that shows.
SweepPlot::SweepPlot(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
    setMinimumSize(320, 260);
}

void SweepPlot::setFigure(LineFigure figure) {
    m_figure = std::move(figure);
    update();
}

QRectF SweepPlot::plotRect() const {
    return lineFigurePlotRect(m_figure, QSizeF(size()));
}

void SweepPlot::resetZoom() {
    m_zoom = PlotZoom{};
}

// The point becomes fractions of the plot area from its left and its bottom: the plot's centre
// gives 0.5, 0.5. An empty area would divide by zero and is ignored. When the zoom changes, the
// read-out line's pixel no longer matches its value, so it goes.
void SweepPlot::zoomAt(QPointF at, double factor) {
    const QRectF r = plotRect();
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // Values grow upwards.
    if (m_zoom.zoomAbout((at.x() - r.left()) / r.width(), 1 - (at.y() - r.top()) / r.height(), factor)) {
        m_readOutX.reset();
        emit zoomChanged();
    }
}

void SweepPlot::panBy(QPointF pixels) {
    const QRectF r = plotRect();
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // The view moves against the drag: 50 px to the right in a 500 px wide plot pans by −0.1.
    // Widget y grows downward while values grow upward, so y keeps its sign.
    if (m_zoom.panBy(-pixels.x() / r.width(), pixels.y() / r.height())) {
        m_readOutX.reset();
        emit zoomChanged();
    }
}

void SweepPlot::setReadOutAt(std::optional<double> x) {
    m_readOutX = x;
    update();
}

void SweepPlot::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintLineFigure(p, m_figure, QSizeF(size()));
    if (m_readOutX) {
        const QRectF r = plotRect();
        p.setPen(QPen(curvecolour::red, 1, Qt::DotLine));
        p.drawLine(QPointF(*m_readOutX, r.top()), QPointF(*m_readOutX, r.bottom()));
    }
}

// Only the start is noted here; whether this becomes a click or a drag is decided by the moves
// that follow.
void SweepPlot::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    m_dragFrom = event->position();
    m_pressed = true;
    m_dragging = false;
}

void SweepPlot::mouseMoveEvent(QMouseEvent* event) {
    if (!m_pressed || !(event->buttons() & Qt::LeftButton))
        return;
    // A small wobble of a click is no drag.
    if (!m_dragging && (event->position() - m_dragFrom).manhattanLength() < 5)
        return;
    // Each move pans by the distance since the previous move and then takes the current point as
    // the new start, so the view follows the pointer step by step.
    m_dragging = true;
    panBy(event->position() - m_dragFrom);
    m_dragFrom = event->position();
}

void SweepPlot::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    // A release after a drag pans only; a clicked signal comes only from a press that never moved
    // 5 px.
    if (!m_dragging)
        emit clicked(event->position());
}

void SweepPlot::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // Clearing the press keeps the release of the double click from being reported as a second
    // click.
    m_pressed = false;
    if (!m_zoom.whole()) {
        m_zoom = PlotZoom{};
        m_readOutX.reset();
        emit zoomChanged();
    }
}

void SweepPlot::wheelEvent(QWheelEvent* event) {
    // Qt reports 120 units per wheel notch: one notch gives the factor 1.25, one notch back gives
    // 0.8; a touchpad's smaller steps give fractional powers.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches != 0)
        zoomAt(event->position(), std::pow(1.25, notches));
    event->accept();
}

} // namespace calvoro
