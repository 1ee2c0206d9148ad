#pragma once
// The sweep window's plot: a line figure painted by the graph window's figure painter at the
// widget's size, zoomed with the wheel, moved by dragging, shown whole again by a double click;
// a click asks for the read-out at that point and leaves a dotted line through it.
#include "graphs/figure.h"
#include "graphs/plotzoom.h"

#include <QPoint>
#include <QWidget>
#include <optional>

namespace calvoro {

class SweepPlot : public QWidget {
    Q_OBJECT
public:
    explicit SweepPlot(QWidget* parent = nullptr);

    void setFigure(LineFigure figure);
    const LineFigure& figure() const { return m_figure; }
    // Where the plot area lies in the widget.
    QRectF plotRect() const;
    const PlotZoom& zoom() const { return m_zoom; }
    // Shows the whole plot again (a new sweep); no signal.
    void resetZoom();
    // Zooms by `factor` about a point of the widget, and moves by pixels, as the mouse does.
    void zoomAt(QPointF at, double factor);
    void panBy(QPointF pixels);
    // The read-out's line at this horizontal position of the widget; none removes it.
    void setReadOutAt(std::optional<double> x);

signals:
    // The part of the plot shown changed: the owner paints the figure of the new part.
    void zoomChanged();
    // A click (not a drag) at a point of the widget.
    void clicked(QPointF at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    LineFigure m_figure;
    PlotZoom m_zoom;
    std::optional<double> m_readOutX;
    QPointF m_dragFrom;
    bool m_pressed = false, m_dragging = false;
};

} // namespace calvoro
