#pragma once
// The graph window opened from the real main window, and what its tests look at: pixels of a
// colour in a picture, a press of the mouse, the window's controls by objectName.
#include "graphs/colourscale.h"
#include "graphs/contourplot.h"
#include "graphs/graphsource.h"
#include "graphs/graphwindow.h"
#include "test_mainwindow_fixture.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

#include <algorithm>
#include <memory>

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

// The main window's own source read through a counter, for a graph window of a test's own. The
// window asks for the engines and their host only to sample or to compute a field, so the count
// shows whether it did. Everything else, the signals included, is the main window's.
class CountingGraphSource : public GraphSource {
public:
    explicit CountingGraphSource(GraphSource& real) : m_real(real) {
        connect(&real, &GraphSource::calculationStarting, this, &GraphSource::calculationStarting);
        connect(&real, &GraphSource::resultsChanged, this, &GraphSource::resultsChanged);
        connect(&real, &GraphSource::resultsCleared, this, &GraphSource::resultsCleared);
        connect(&real, &GraphSource::languageChanged, this, &GraphSource::languageChanged);
    }
    int engineReads() const { return m_engineReads; }

    const CalculationInputs& inputs() const override { return m_real.inputs(); }
    const RunResults& results() const override { return m_real.results(); }
    const PointContactState& pointContactState() const override {
        ++m_engineReads;
        return m_real.pointContactState();
    }
    const LineContactEngine& lineContactEngine() const override {
        ++m_engineReads;
        return m_real.lineContactEngine();
    }
    const EngineHost& engineHost() const override {
        ++m_engineReads;
        return m_real.engineHost();
    }
    const SlipSolution* slipSolution() const override { return m_real.slipSolution(); }
    bool lineContact() const override { return m_real.lineContact(); }
    bool circular() const override { return m_real.circular(); }
    bool largerAxisAlongX() const override { return m_real.largerAxisAlongX(); }
    bool tangentialLoad() const override { return m_real.tangentialLoad(); }
    bool body2Flat() const override { return m_real.body2Flat(); }
    bool resultsValid() const override { return m_real.resultsValid(); }
    bool unitsSI() const override { return m_real.unitsSI(); }
    QString text(int line) const override { return m_real.text(line); }
    ValueText formatValue(double siValue, DisplayQuantity q) const override { return m_real.formatValue(siValue, q); }
    ValueText formatReadOutLength(double metres) const override { return m_real.formatReadOutLength(metres); }
    ExportDescription exportDescription() const override { return m_real.exportDescription(); }
    QString dataFolder() const override { return m_real.dataFolder(); }
    QString helpFilePath() const override { return m_real.helpFilePath(); }
    QString pictureFormat() const override { return m_real.pictureFormat(); }

private:
    GraphSource& m_real;
    mutable int m_engineReads = 0;
};

// The curve of the line graph shown whose curve box has this caption; nullptr when none is drawn.
inline const PlotCurve* shownCurve(const GraphWindow* g, QString caption) {
    caption.remove(QLatin1Char('&'));
    for (const PlotCurve& c : g->shownCurves())
        if (c.name == caption)
            return &c;
    return nullptr;
}

// Minimum and maximum of a row of the contour field shown (rows as the full-slip grid: 2 sigma_x,
// 3 sigma_z, 7 von Mises, ...).
inline ContourExtremes shownFieldExtremes(const GraphWindow* g, int row) {
    ContourExtremes ext;
    const StressGrid* field = g->shownField();
    EXPECT_NE(field, nullptr);
    if (field) {
        EXPECT_TRUE(gridRowExtremes(*field, row, ext));
    }
    return ext;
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
    // A tangential force under partial slip at half the friction limit (friction 0.3).
    void choosePartialSlip() {
        get<QCheckBox>("chkTraction")->click();
        retype(box("txtFriction"), QStringLiteral("0.3"));
        get<QRadioButton>("optSlip_1")->click();
        retype(box("txtFtan"), QString::number(0.5 * 0.3 * w->session().inputs().dblFn, 'g', 12));
    }
    QString text(GraphWindow* g, const char* name) { return in<QLabel>(g, name)->text(); }

    // A graph window of the test's own on the main window's source read through `counting`, shown
    // beside the main window's own graph window, which keeps the main window telling the source
    // of each calculation.
    GraphWindow* openCounted() {
        if (!open())
            return nullptr;
        auto* source = w->findChild<GraphSource*>();
        EXPECT_NE(source, nullptr);
        if (!source)
            return nullptr;
        counting = std::make_unique<CountingGraphSource>(*source);
        counted = std::make_unique<GraphWindow>(services, *counting, &countedOwner);
        counted->showGraphs();
        return counted.get();
    }

    QWidget countedOwner;
    std::unique_ptr<CountingGraphSource> counting;
    std::unique_ptr<GraphWindow> counted;
};

} // namespace calvoro::testing
