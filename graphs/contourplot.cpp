// Painting of the full-slip contour figures (pixels of the figure; field values in Pa,
// coordinates in m) and the read-out of the field under a point.
#include "graphs/contourplot.h"

#include "graphs/axis.h"
#include "graphs/colourscale.h"
#include "graphs/figure.h"
#include "run/displayunits.h"
#include "session/units.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace calvoro {

// Each unit text starts with a space so that it can be appended straight after a number; it is
// trimmed wherever it stands alone.
ContourUnits ContourUnits::forSystem(bool bSI) {
    ContourUnits u;
    u.lengthDivisor = displayDivisor(DisplayQuantity::SmallLength, bSI);
    u.stressDivisor = displayDivisor(DisplayQuantity::Stress, bSI);
    u.lengthUnit = QLatin1Char(' ') + QString::fromStdString(displayCaption(DisplayQuantity::SmallLength, bSI));
    u.stressUnit = QLatin1Char(' ') + QString::fromStdString(displayCaption(DisplayQuantity::Stress, bSI));
    return u;
}

// This decides which way the colour scale runs. For example, with minimum -5 and maximum 3 it is
// true. Unordered extremes (minimum above maximum) count as mainly positive.
bool mainlyNegative(const ContourExtremes& ext) {
    return ext.maximum >= ext.minimum && std::fabs(ext.minimum) >= std::fabs(ext.maximum);
}

// The value maps linearly onto 0..20 with t = 20 (value - min) / span, is clamped, then rounded. A
// zero or non-finite span gives 0, and a non-finite value counts as the minimum. Mainly negative
// fields keep the minimum at colour 0; otherwise the maximum takes colour 0. For example, with min
// 0 and max 10 the value 2 gives t = 4, so the index is 16.
int contourColourIndex(double value, const ContourExtremes& ext) {
    const double span = ext.maximum - ext.minimum;
    if (!(span != 0 && std::isfinite(span)))
        return 0;
    const double t = std::isfinite(value) ? 20 * (value - ext.minimum) / span : 0;
    const int u = static_cast<int>(std::lround(std::clamp(t, 0.0, 20.0)));
    return mainlyNegative(ext) ? u : 20 - u;
}

ContourLabels contourLabels(const StressGrid& field, const ContourExtremes& ext, const ContourUnits& units) {
    ContourLabels l;
    const double mn = ext.minimum, mx = ext.maximum, sd = units.stressDivisor;
    auto label = [&](double v) { return ContourFormat(v / sd, false) + units.stressUnit; };
    // The top label shows the value that takes colour 20, which sits at the top of the strip.
    l.top = label(mainlyNegative(ext) ? mx : mn);
    l.bottom = label(mainlyNegative(ext) ? mn : mx);
    l.mid = label((mx + mn) / 2);
    // The extreme of larger magnitude (the maximum unless the minimum's is larger).
    const bool useMin = std::fabs(mn) > std::fabs(mx);
    const int point = useMin ? ext.minPoint : ext.maxPoint;
    // The location text is built only when the extreme's point index lies within the grid and rows
    // 0 (x) and 1 (z) exist; otherwise it stays empty. Z is shown with its sign reversed, as a
    // depth.
    if (point >= 0 && point < field.cols && field.rows >= 2) {
        const double ld = units.lengthDivisor;
        l.location = QStringLiteral("Maximum: ") + ContourFormat((useMin ? mn : mx) / sd, true) + units.stressUnit +
                     QStringLiteral(" ;  X = ") + ContourFormat(field.at(0, point) / ld, false) + units.lengthUnit +
                     QStringLiteral(" ;  Z = ") + ContourFormat(-field.at(1, point) / ld, false) + units.lengthUnit +
                     QLatin1Char(' ');
    }
    return l;
}

// The result holds 22 values: the two ends and 20 interior edges, each half a colour step from a
// colour's centre, because contourColourIndex rounds. For example, top 0 and bottom 20 give 0,
// 0.5, 1.5, …, 19.5, 20. This matches edgeY in paintContourFigure.
std::vector<double> bandEdgeValues(const ContourExtremes& ext) {
    const bool negative = mainlyNegative(ext);
    const double top = negative ? ext.maximum : ext.minimum;
    const double bottom = negative ? ext.minimum : ext.maximum;
    std::vector<double> v;
    v.push_back(top);
    for (int k = 1; k <= 20; ++k)
        v.push_back(top + (k - 0.5) / 20 * (bottom - top));
    v.push_back(bottom);
    return v;
}

ContourView ContourView::whole(double s) {
    return {-1.1 * s, 1.1 * s, 0, s};
}

// Layout and painting divide by both extents, so both must be finite and positive.
bool ContourView::valid() const {
    return std::isfinite(x0) && std::isfinite(x1) && std::isfinite(z0) && std::isfinite(z1) && x1 > x0 && z1 > z0;
}

// The map is linear in both directions, with z growing downwards like the pixel row.
QPointF ContourLayout::toPixel(const ContourView& v, double x, double z) const {
    return {field.left() + (x - v.x0) * pixelsPerMetreX, field.top() + (z - v.z0) * pixelsPerMetreZ};
}

// With a scale of zero or below, the inverse cannot be taken, so the coordinate is set to 0.
void ContourLayout::toField(const ContourView& v, QPointF px, double& x, double& z) const {
    x = pixelsPerMetreX > 0 ? v.x0 + (px.x() - field.left()) / pixelsPerMetreX : 0;
    z = pixelsPerMetreZ > 0 ? v.z0 + (px.y() - field.top()) / pixelsPerMetreZ : 0;
}

namespace {

// Columns of a field: the points per column (z runs fastest) and their number.
struct FieldShape {
    int perColumn = 0, columns = 0;
};

// The number of leading points that share the first x gives the column height. For example, 600
// points whose first 30 share x give 30 per column and 20 columns. If the count does not divide
// the total, columns is 0. Only the first column is checked.
FieldShape fieldShape(const StressGrid& g) {
    FieldShape s;
    if (g.rows < 2 || g.cols < 1)
        return s;
    int n = 1;
    while (n < g.cols && g.at(0, n) == g.at(0, 0))
        ++n;
    s.perColumn = n;
    s.columns = g.cols / n;
    if (s.columns * n != g.cols)
        s.columns = 0; // not a rectangular grid
    return s;
}

// Grid-line values between lo and hi at a nice step for about `count` steps.
std::vector<double> niceTicks(double lo, double hi, double count, double& step) {
    std::vector<double> t;
    // The step is the range over count, rounded up to one nice digit. For example, the range -2.2
    // to 2.2 with count 5 gives 0.88, which rounds up to 1, so the ticks are -2 to 2. The 1e-9
    // tolerances keep the ends from being lost to rounding, and at most 200 ticks are made.
    step = RoundAxis((hi - lo) / std::max(1.0, count), 1, true, true);
    if (!(step > 0) || !std::isfinite(step))
        return t;
    for (double k = std::ceil(lo / step - 1e-9); k * step <= hi + 1e-9 * step && t.size() < 200; k += 1)
        t.push_back(k * step);
    return t;
}

QString tickText(double v, double step) {
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    // The decimals are enough to show the step. A step of 0.5 or 0.2 gives 1 decimal, and 0.05
    // gives 2; the count is capped at 6.
    const int decimals = step >= 1 ? 0 : std::min(6, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
    QString t = loc.toString(v, 'f', decimals);
    if (std::fabs(v) < step * 1e-6)
        t = loc.toString(0.0, 'f', decimals); // no "-0"
    return t;
}

struct Margins {
    double left, top, right, bottom, labelWidth;
};

// The caption's lines as painted in a figure `width` pixels wide.
QStringList captionLines(const ContourFigure& f, double width) {
    QStringList lines;
    for (const QString& line : f.caption)
        lines << withMicroSign(line);
    return wrapCaption(lines, width - 8);
}

// These margins must match the painting offsets. On the right they allow 18 for the gap, 14 for
// the strip, 8 for the tick and its space, then the widest label (the unit or any band edge value)
// and 6 more. On the left, "-0000.0" sets the room for the depth tick labels. The top holds the
// titles and the x tick labels.
Margins figureMargins(const ContourFigure& f, double width) {
    const QFontMetricsF fm(figureFont());
    double labelWidth = fm.horizontalAdvance(f.units.stressUnit.trimmed());
    for (double v : bandEdgeValues(f.ext))
        labelWidth = std::max(labelWidth, fm.horizontalAdvance(ContourFormat(v / f.units.stressDivisor, false)));
    const double lineH = fm.height();
    Margins m;
    m.labelWidth = labelWidth;
    m.left = fm.horizontalAdvance(QStringLiteral("-0000.0")) + 14;
    m.top = 2 * lineH + 10;
    m.right = 18 + 14 + 8 + labelWidth + 6;
    m.bottom = (f.location.isEmpty() ? 0 : lineH + 8) +
               (f.caption.isEmpty() ? 0 : static_cast<double>(captionLines(f, width).size()) * lineH + 10) + 6;
    return m;
}

void drawMarker(QPainter& p, QPointF at) {
    p.drawLine(at + QPointF(-3, 0), at + QPointF(4, 0));
    p.drawLine(at + QPointF(0, -3), at + QPointF(0, 4));
}

} // namespace

// For example, room of 400 by 300 with a view 2.2 m across and 1 m down gives across 181.8 and
// down 300. With stretch 1 both scales are 181.8 px/m; with stretch 2 the depth scale grows to 300
// and the field fills the room.
ContourLayout layoutContourFigure(const ContourFigure& f, QSizeF size) {
    ContourLayout l;
    const Margins m = figureMargins(f, size.width());
    const double w = std::max(10.0, size.width() - m.left - m.right);
    const double h = std::max(10.0, size.height() - m.top - m.bottom);
    if (f.view.valid()) {
        // One scale across and down: the view's shape, as large as the room allows. The other
        // direction then grows into the room that is left, as far as the stretch allows.
        const double across = w / (f.view.x1 - f.view.x0), down = h / (f.view.z1 - f.view.z0);
        const double one = std::min(across, down);
        const double stretch = std::isfinite(f.maxStretch) ? std::max(1.0, f.maxStretch) : 1.0;
        l.pixelsPerMetreX = std::min(across, stretch * one);
        l.pixelsPerMetreZ = std::min(down, stretch * one);
        l.field = QRectF(m.left, m.top, (f.view.x1 - f.view.x0) * l.pixelsPerMetreX,
                         (f.view.z1 - f.view.z0) * l.pixelsPerMetreZ);
    } else {
        l.field = QRectF(m.left, m.top, w, h);
    }
    // The strip is at least 120 pixels tall, even for a flat field, so its labels keep room.
    const double stripH = std::max(l.field.height(), 120.0);
    l.scale = QRectF(l.field.right() + 18, l.field.top(), 14, stripH);
    // The scale's bottom value stands centred on its last band edge, half a line below the strip.
    l.height = std::max(l.field.bottom(), l.scale.bottom() + QFontMetricsF(figureFont()).height() / 2) + m.bottom;
    return l;
}

void paintContourFigure(QPainter& p, const ContourFigure& f, QSizeF size, bool vector) {
    const ContourLayout l = layoutContourFigure(f, size);
    const QFont font = figureFont();
    const QFontMetricsF fm(font);
    p.save();
    p.setFont(font);
    p.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    const auto& colours = contourColours();
    const ContourView& v = f.view;
    // Rows 0 and 1 of the field hold x and z, so only rows from 2 up can be drawn as a component.
    const bool haveField = f.field && f.component >= 2 && f.component < f.field->rows && f.s > 0 && v.valid();

    // The field: each grid point's cell, neighbours of one colour along a row joined.
    if (haveField) {
        const StressGrid& g = *f.field;
        const FieldShape shape = fieldShape(g);
        p.save();
        p.setClipRect(l.field);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        // In vector output each cell is widened by 0.35 px, so that neighbouring cells overlap.
        const double hair = vector ? 0.35 : 0;
        // For example, with coordinates 0, 1 and 2 (count 3), the edges are -0.5 at index 0, 0.5
        // at index 1 and 2.5 at index 3.
        auto edge = [&](int index, int count, auto coordinate) {
            // Cell boundary before `index`: halfway between neighbours, half a step beyond the ends.
            if (index <= 0)
                return coordinate(0) - (count > 1 ? (coordinate(1) - coordinate(0)) / 2 : 0.0);
            if (index >= count)
                return coordinate(count - 1) + (count > 1 ? (coordinate(count - 1) - coordinate(count - 2)) / 2 : 0.0);
            return (coordinate(index - 1) + coordinate(index)) / 2;
        };
        auto xOf = [&](int i) { return g.at(0, i * shape.perColumn); };
        auto zOf = [&](int j) { return g.at(1, j); };
        // A grid that is not rectangular gets no cells, but its markers are still drawn.
        if (shape.columns > 0) {
            for (int j = 0; j < shape.perColumn; ++j) {
                const double zTop = edge(j, shape.perColumn, zOf), zBottom = edge(j + 1, shape.perColumn, zOf);
                if (zBottom < v.z0 || zTop > v.z1)
                    continue;
                const double top = l.toPixel(v, 0, zTop).y(), bottom = l.toPixel(v, 0, zBottom).y();
                int i = 0;
                // A run of neighbouring columns of one colour in this row is filled as one
                // rectangle, and i then jumps past the run.
                while (i < shape.columns) {
                    const int c = contourColourIndex(g.at(f.component, j + i * shape.perColumn), f.ext);
                    int k = i + 1;
                    while (k < shape.columns &&
                           contourColourIndex(g.at(f.component, j + k * shape.perColumn), f.ext) == c)
                        ++k;
                    const double x0 = edge(i, shape.columns, xOf), x1 = edge(k, shape.columns, xOf);
                    if (x1 >= v.x0 && x0 <= v.x1) {
                        const double left = l.toPixel(v, x0, 0).x(), right = l.toPixel(v, x1, 0).x();
                        // Cut to the view: an SVG file keeps no clip region.
                        const QRectF cell =
                            QRectF(left, top, right - left + hair, bottom - top + hair).intersected(l.field);
                        if (!cell.isEmpty())
                            p.fillRect(cell, colours[c]);
                    }
                    i = k;
                }
            }
        }
        // Markers at the minimum and at the maximum (one pixel to the right), black.
        p.setPen(QPen(Qt::black, 1));
        auto marker = [&](int point, QPointF shift) {
            if (point < 0 || point >= g.cols)
                return;
            const QPointF at = l.toPixel(v, g.at(0, point), g.at(1, point)) + shift;
            if (l.field.adjusted(-1, -1, 1, 1).contains(at)) // a marker on the view's edge still shows
                drawMarker(p, at);
        };
        marker(f.ext.minPoint, QPointF(0, 0));
        marker(f.ext.maxPoint, QPointF(1, 0));
        p.restore();
    }
    p.setPen(QPen(QColor(120, 130, 150), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(l.field);

    // Value axes: x along the top (the surface), the depth coordinate -z down the left.
    p.setPen(QPen(Qt::black, 1));
    const double ld = f.units.lengthDivisor;
    // Ticks are counted so that labels fit: across, one label width per tick; down, 2.2 text lines
    // per tick. Tick values are in the shown unit and go back to metres for placement. Depth
    // labels show -z.
    if (v.valid() && l.pixelsPerMetreX > 0 && l.pixelsPerMetreZ > 0) {
        double step = 0;
        const double xLabelWidth = fm.horizontalAdvance(QStringLiteral("-0000.0")) + 12;
        for (double t : niceTicks(v.x0 / ld, v.x1 / ld, l.field.width() / xLabelWidth, step)) {
            const double px = l.toPixel(v, t * ld, 0).x();
            p.drawLine(QPointF(px, l.field.top() - 5), QPointF(px, l.field.top()));
            const QString text = tickText(t, step);
            const double tw = fm.horizontalAdvance(text);
            p.drawText(QPointF(px - tw / 2, l.field.top() - 7 - fm.descent()), text);
        }
        for (double t : niceTicks(v.z0 / ld, v.z1 / ld, l.field.height() / (2.2 * fm.height()), step)) {
            const double py = l.toPixel(v, 0, t * ld).y();
            p.drawLine(QPointF(l.field.left() - 5, py), QPointF(l.field.left(), py));
            const QString text = tickText(-t, step);
            const double tw = fm.horizontalAdvance(text);
            p.drawText(QPointF(l.field.left() - 7 - tw, py + fm.ascent() / 2 - 1), text);
        }
    }
    p.setFont(figureFont(true));
    const QFontMetricsF bold(p.font());
    const QString unit = withMicroSign(f.units.lengthUnit.trimmed());
    const QString xTitle = f.xTitle + QStringLiteral(" [") + unit + QLatin1Char(']');
    const QString zTitle = f.zTitle + QStringLiteral(" [") + unit + QLatin1Char(']');
    // The depth's title at the left, the across one over the field, moved right where they would meet.
    const double xTitleLeft =
        std::max(l.field.center().x() - bold.horizontalAdvance(xTitle) / 2, 4 + bold.horizontalAdvance(zTitle) + 12);
    p.drawText(QPointF(xTitleLeft, bold.ascent() + 2), xTitle);
    p.drawText(QPointF(4, bold.ascent() + 2), zTitle);
    p.setFont(font);

    // The colour scale: linear in the value, colour 20 at the top, a value at each band edge
    // as far as they stay apart.
    const std::vector<double> edges = bandEdgeValues(f.ext);
    const QRectF& s = l.scale;
    // Index 0 is the strip's top and index 21 its bottom; edges in between lie at (k - 0.5) / 20.
    // As a result, the top and bottom bands are half as tall as the others, matching
    // bandEdgeValues.
    auto edgeY = [&](int k) {
        const double frac = k == 0 ? 0.0 : k == 21 ? 1.0 : (k - 0.5) / 20;
        return s.top() + frac * s.height();
    };
    p.setPen(Qt::NoPen);
    for (int k = 0; k <= 20; ++k) {
        // Band k from the top holds colour 20 - k (values at the edges k and k + 1).
        const double y0 = edgeY(k), y1 = edgeY(k + 1);
        p.fillRect(QRectF(s.left(), y0, s.width(), y1 - y0 + (vector ? 0.35 : 0)), colours[20 - k]);
    }
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(s);
    const double gap = fm.height() * 1.05;
    const double bottomY = edgeY(21);
    double lastY = -1e9;
    for (int k = 0; k <= 21; ++k) {
        const double y = edgeY(k);
        p.drawLine(QPointF(s.right(), y), QPointF(s.right() + 5, y));
        const bool end = k == 0 || k == 21;
        // Both end labels are always drawn. An inner label is skipped when it would come within a
        // line of the last label drawn or of the bottom label.
        if (!end && (y - lastY < gap || bottomY - y < gap))
            continue;
        p.drawText(QPointF(s.right() + 8, y + fm.ascent() / 2 - 1),
                   ContourFormat(edges[k] / f.units.stressDivisor, false));
        lastY = y;
    }
    p.drawText(QPointF(s.left(), s.top() - 6 - fm.descent()), f.units.stressUnit.trimmed());

    // Under the figure: the extreme's place, then the caption.
    double y = std::max(l.field.bottom(), l.scale.bottom() + fm.height() / 2) + 6;
    if (!f.location.isEmpty()) {
        p.drawText(QPointF(l.field.left(), y + fm.ascent()), withMicroSign(f.location));
        y += fm.height() + 8;
    }
    for (const QString& line : captionLines(f, size.width())) {
        p.drawText(QPointF(4, y + fm.ascent()), line);
        y += fm.height();
    }
    p.restore();
}

QImage renderContourFigure(const ContourFigure& f, QSize size) {
    // The image is at least 1 by 1 pixel, even for an empty size.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    paintContourFigure(p, f, QSizeF(size));
    return image;
}

ContourPoint contourPointNear(const StressGrid& field, int component, double x, double z) {
    ContourPoint pt;
    const FieldShape shape = fieldShape(field);
    if (component < 2 || component >= field.rows || shape.columns < 1 || !std::isfinite(x) || !std::isfinite(z))
        return pt;
    // Nearest column, then nearest point in it (the grid is uniform, but search to be safe).
    int bestI = 0, bestJ = 0;
    // The nearest column is chosen by the x of each column's first point. The nearest depth is
    // then taken from the first column's z values, which are applied to every column.
    for (int i = 1; i < shape.columns; ++i)
        if (std::fabs(field.at(0, i * shape.perColumn) - x) < std::fabs(field.at(0, bestI * shape.perColumn) - x))
            bestI = i;
    for (int j = 1; j < shape.perColumn; ++j)
        if (std::fabs(field.at(1, j) - z) < std::fabs(field.at(1, bestJ) - z))
            bestJ = j;
    const double x0 = field.at(0, 0), x1 = field.at(0, (shape.columns - 1) * shape.perColumn);
    const double z0 = field.at(1, 0), z1 = field.at(1, shape.perColumn - 1);
    const double halfX = shape.columns > 1 ? (x1 - x0) / (shape.columns - 1) / 2 : 0;
    const double halfZ = shape.perColumn > 1 ? (z1 - z0) / (shape.perColumn - 1) / 2 : 0;
    // A point more than half a grid step beyond the grid's outer points finds nothing.
    if (x < x0 - halfX || x > x1 + halfX || z < z0 - halfZ || z > z1 + halfZ)
        return pt;
    const int n = bestJ + bestI * shape.perColumn;
    pt.found = true;
    pt.value = field.at(component, n);
    pt.x = field.at(0, n);
    pt.z = field.at(1, n);
    return pt;
}

// Strict comparisons keep the first point on ties. A non-finite value at index 0 stays as the
// extreme, and the function then returns false.
bool gridRowExtremes(const StressGrid& field, int row, ContourExtremes& ext) {
    if (row < 2 || row >= field.rows || field.cols < 1)
        return false;
    ext = ContourExtremes{field.at(row, 0), field.at(row, 0), 0, 0};
    for (int n = 1; n < field.cols; ++n) {
        const double v = field.at(row, n);
        if (v < ext.minimum) {
            ext.minimum = v;
            ext.minPoint = n;
        }
        if (v > ext.maximum) {
            ext.maximum = v;
            ext.maxPoint = n;
        }
    }
    return std::isfinite(ext.minimum) && std::isfinite(ext.maximum);
}

} // namespace calvoro
