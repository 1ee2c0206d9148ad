#pragma once
// The graph window opened from the real main window, and what its tests look at: pixels of a
// colour in a picture, a press of the mouse, the window's controls by objectName.
#include "graphs/colourscale.h"
#include "graphs/graphwindow.h"
#include "test_mainwindow_fixture.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

#include <algorithm>

namespace calvoro::testing {

inline bool sameRgb(QRgb a, const QColor& b) {
    return qRed(a) == b.red() && qGreen(a) == b.green() && qBlue(a) == b.blue();
}

inline int pixelsOf(const QImage& image, const QColor& colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += sameRgb(image.pixel(x, y), colour) ? 1 : 0;
    return n;
}

// The contour picture shows its colour scale: violet (colour 20) at the top, dark red (colour 0)
// at the bottom of the strip the layout places beside the field.
inline bool colourScaleShown(const GraphWindow* g) {
    const QRectF scale = g->contourLayout().scale;
    const QImage image = g->contourImage();
    if (scale.isEmpty() || !image.rect().contains(scale.toRect()))
        return false;
    const int x = static_cast<int>(scale.center().x());
    return sameRgb(image.pixel(x, static_cast<int>(scale.top()) + 2), contourColours()[20]) &&
           sameRgb(image.pixel(x, static_cast<int>(scale.bottom()) - 2), contourColours()[0]);
}

// Pixels of a strong colour (curves, grid lines, contour cells; not the black and grey of text
// and frames) in a band of an SVG file drawn at its own size.
inline int colouredPixelsInSvg(const QString& path, QRect band) {
    QSvgRenderer svg(path);
    QImage image(svg.defaultSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    svg.render(&p);
    p.end();
    int n = 0;
    for (int y = std::max(0, band.top()); y <= std::min(image.height() - 1, band.bottom()); ++y)
        for (int x = std::max(0, band.left()); x <= std::min(image.width() - 1, band.right()); ++x)
            n += QColor(image.pixel(x, y)).hsvSaturation() > 120 ? 1 : 0;
    return n;
}

inline void pressAt(QWidget* w, QPoint at) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

class GraphWindowTest : public MainWindowTest {
protected:
    GraphWindow* open() {
        get<QToolButton>("picGraphs")->click();
        auto* g = w->findChild<GraphWindow*>(QStringLiteral("frmGraphs"));
        EXPECT_NE(g, nullptr);
        return g;
    }
    template <class T> T* in(GraphWindow* g, const char* name) {
        T* c = g->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    bool shown(GraphWindow* g, const char* name) { return in<QWidget>(g, name)->isVisibleTo(g); }
    QString text(GraphWindow* g, const char* name) { return in<QLabel>(g, name)->text(); }
};

} // namespace calvoro::testing
