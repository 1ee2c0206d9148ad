// Drawing of the line graphs into images; pixel coordinates with y downwards.
#include "graphs/lineplot.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace calvoro {

namespace {

// Pixel coordinates far outside the image are clamped so that a curve running off
// the plot still draws its visible part without integer overflow.
double clampPixel(double v) {
    if (!std::isfinite(v))
        return 0;
    return std::max(-1e5, std::min(1e5, v));
}

// The part of the segment a-b inside the plot area of w by h pixels (Liang-Barsky); false when
// none is. Drawn shapes are cut to the plot themselves: an SVG file keeps no clip region.
bool clipToPlot(QPointF& a, QPointF& b, double w, double h) {
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x(), w - a.x(), a.y(), h - a.y()};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0)
                return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const QPointF start = a;
    a = start + t0 * QPointF(dx, dy);
    b = start + t1 * QPointF(dx, dy);
    return true;
}

} // namespace

namespace {

void gridLines(QPainter& p, const AxisScale& scale, double divX, double divY) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(curvecolour::gridGreen, 1, Qt::DotLine));
    for (const GridMark& m : gridMarksX(scale, divX)) {
        const double x = clampPixel(std::round(m.pixel));
        if (x >= 0 && x <= scale.width)
            p.drawLine(QPointF(x, 0), QPointF(x, scale.height));
    }
    for (const GridMark& m : gridMarksY(scale, divY)) {
        const double y = clampPixel(std::round(m.pixel));
        if (y >= 0 && y <= scale.height)
            p.drawLine(QPointF(0, y), QPointF(scale.width, y));
    }
    p.restore();
}

void curveLines(QPainter& p, const AxisScale& scale, const PlotCurve& curve) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(curve.colour, 2, Qt::SolidLine, Qt::RoundCap));
    const std::size_t n = std::min(curve.x.size(), curve.y.size());
    // A point without a value (not a finite number) is a gap: no segment reaches it.
    auto valid = [&curve](std::size_t i) { return std::isfinite(curve.x[i]) && std::isfinite(curve.y[i]); };
    for (std::size_t i = 1; i < n; ++i) {
        if (!valid(i - 1) || !valid(i))
            continue;
        if (curve.pattern == CurvePattern::Dashed && i % 2 == 0)
            continue;
        if (curve.pattern == CurvePattern::Dotted && i % 3 != 0)
            continue;
        QPointF a(clampPixel(scale.pixelX(curve.x[i - 1])), clampPixel(scale.pixelY(curve.y[i - 1])));
        QPointF b(clampPixel(scale.pixelX(curve.x[i])), clampPixel(scale.pixelY(curve.y[i])));
        if (clipToPlot(a, b, scale.width, scale.height))
            p.drawLine(a, b);
    }
    // A point between two gaps has no segment: it is drawn as a dot, so that it is not lost.
    for (std::size_t i = 0; i < n; ++i) {
        if (!valid(i) || (i > 0 && valid(i - 1)) || (i + 1 < n && valid(i + 1)))
            continue;
        const QPointF at(scale.pixelX(curve.x[i]), scale.pixelY(curve.y[i]));
        if (at.x() >= 0 && at.x() <= scale.width && at.y() >= 0 && at.y() <= scale.height)
            p.drawPoint(at);
    }
    p.restore();
}

} // namespace

void drawGrid(QImage& image, const AxisScale& scale, double divX, double divY) {
    QPainter p(&image);
    gridLines(p, scale, divX, divY);
}

void drawCurve(QImage& image, const AxisScale& scale, const PlotCurve& curve) {
    QPainter p(&image);
    curveLines(p, scale, curve);
}

void paintCurves(QPainter& p, const AxisScale& scale, const std::vector<PlotCurve>& curves) {
    p.save();
    p.setClipRect(QRectF(0, 0, scale.width, scale.height), Qt::IntersectClip);
    for (const PlotCurve& c : curves)
        curveLines(p, scale, c);
    p.restore();
}

void paintLinePlot(QPainter& p, const AxisScale& scale, double divX, double divY,
                   const std::vector<PlotCurve>& curves) {
    p.save();
    p.setClipRect(QRectF(0, 0, scale.width, scale.height), Qt::IntersectClip);
    p.fillRect(QRectF(0, 0, scale.width, scale.height), Qt::white);
    gridLines(p, scale, divX, divY);
    for (const PlotCurve& c : curves)
        curveLines(p, scale, c);
    p.restore();
}

QImage drawLinePlot(const AxisScale& scale, double divX, double divY, const std::vector<PlotCurve>& curves) {
    QImage image(scale.width, scale.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    paintLinePlot(p, scale, divX, divY, curves);
    return image;
}

bool curveValueAt(const PlotCurve& curve, double at, bool alongY, double& value) {
    const std::vector<double>& key = alongY ? curve.y : curve.x;
    const std::vector<double>& val = alongY ? curve.x : curve.y;
    const std::size_t n = std::min(key.size(), val.size());
    if (!std::isfinite(at))
        return false;
    for (std::size_t i = 1; i < n; ++i) {
        const double k0 = key[i - 1], k1 = key[i];
        if ((at - k0) * (at - k1) > 0)
            continue; // not between these two points (the key may run either way)
        // A point next to a gap keeps its own value.
        if (at == k0 && std::isfinite(val[i - 1])) {
            value = val[i - 1];
            return true;
        }
        if (at == k1 && std::isfinite(val[i])) {
            value = val[i];
            return true;
        }
        value = k1 == k0 ? val[i] : val[i - 1] + (val[i] - val[i - 1]) * (at - k0) / (k1 - k0);
        if (std::isfinite(value))
            return true;
    }
    return false;
}

void drawCrossHair(QImage& image, QPoint at, const QColor& colour) {
    QPainter p(&image);
    p.setPen(QPen(colour, 1, Qt::DotLine));
    p.drawLine(QPoint(0, at.y()), QPoint(image.width() - 1, at.y()));
    p.drawLine(QPoint(at.x(), 0), QPoint(at.x(), image.height() - 1));
}

QImage legendSample(const QColor& colour, CurvePattern pattern, int height) {
    QImage image(30, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::FlatCap));
    const double y = height / 2.0;
    if (pattern == CurvePattern::Solid) {
        p.drawLine(QPointF(0, y), QPointF(30, y));
    } else {
        p.drawLine(QPointF(0, y), QPointF(12, y));
        p.drawLine(QPointF(18, y), QPointF(30, y));
    }
    return image;
}

} // namespace calvoro
