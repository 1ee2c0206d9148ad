#pragma once
// The graph window opened from the real main window, and what its tests look at: pixels of a
// colour in a picture, a press of the mouse, the window's controls by objectName.
#include "graphs/graphwindow.h"
#include "test_mainwindow_fixture.h"

#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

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
