#pragma once
// Line graphs: curves of sampled stress, deflection or force data drawn over a dotted
// green grid into an image of the plot area's pixel size. Values are SI; the axis scale
// (graphs/axis.h) maps them to pixels.
#include "graphs/axis.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <vector>

class QPainter;

namespace calvoro {

enum class CurvePattern { Solid, Dashed, Dotted };

// The curve colours of the line graphs.
namespace curvecolour {
const QColor red(255, 28, 30);
const QColor blue(33, 33, 255);
const QColor black(0, 0, 0);
const QColor orange(217, 95, 2);
const QColor green(0, 160, 62);
const QColor lightBlue(0, 204, 255);
const QColor grey(102, 102, 102);
const QColor gridGreen(0, 255, 0);
} // namespace curvecolour

struct PlotCurve {
    std::vector<double> x, y; // SI values, point 0 to the last; a value that is not finite is a gap
    QColor colour;
    CurvePattern pattern = CurvePattern::Solid;
    QString name;           // the caption of its curve box, for legends and read-outs
    bool rightAxis = false; // a figure's curve of its second value axis
};

// Draws a whole line graph: white background, the grid of `scale` (label divisors
// divX and divY), then each curve segment by segment, 2 pixels wide. A dashed curve
// draws only the segments ending at an odd point, a dotted one only those ending at a
// point divisible by 3. The image has the scale's width and height.
QImage drawLinePlot(const AxisScale& scale, double divX, double divY, const std::vector<PlotCurve>& curves);

// Draws the dotted grid lines of `scale` into `image`.
void drawGrid(QImage& image, const AxisScale& scale, double divX, double divY);

// Draws one curve into `image`.
void drawCurve(QImage& image, const AxisScale& scale, const PlotCurve& curve);

// The same on any painter (an image, an SVG or PDF page), in the plot's own pixels: the
// painter's origin is the plot's top left corner, its size the scale's width and height.
void paintLinePlot(QPainter& p, const AxisScale& scale, double divX, double divY, const std::vector<PlotCurve>& curves);

// Only the curves, without background and grid: curves of a second value axis over a plot.
void paintCurves(QPainter& p, const AxisScale& scale, const std::vector<PlotCurve>& curves);

// The value of a curve at x (SI), interpolated linearly between its two neighbouring points;
// false when x lies outside the curve's x range or in a gap. Curves sampled along the depth hold x as the
// stress and y as the coordinate: `alongY` then reads the curve's x at the coordinate y.
bool curveValueAt(const PlotCurve& curve, double at, bool alongY, double& value);

// Dotted cross-hair through `at`, 1 pixel wide, over the whole image.
void drawCrossHair(QImage& image, QPoint at, const QColor& colour = curvecolour::red);

// Legend sample of a curve: 30 pixels of line for a solid curve, two pieces of 12 pixels
// with a 6-pixel gap for a dashed or dotted one; transparent background.
QImage legendSample(const QColor& colour, CurvePattern pattern, int height = 8);

} // namespace calvoro
