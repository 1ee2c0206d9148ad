#pragma once
// A widget that shows a figure painted by a function at the widget's size, and tells where it was
// clicked. The profile window's pictures are made of it.
#include <QPointF>
#include <QSizeF>
#include <QWidget>
#include <functional>

class QPainter;

namespace calvoro {

class FigureView : public QWidget {
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter&, QSizeF)>;
    explicit FigureView(const QString& objectName, QWidget* parent = nullptr);
    void setPainter(Painter painter);
    // How many times it was painted (a test or benchmark waits for a paint).
    int paintCount() const { return m_paints; }

signals:
    void clicked(QPointF pixel, QSizeF size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Painter m_painter;
    int m_paints = 0;
};

} // namespace calvoro
