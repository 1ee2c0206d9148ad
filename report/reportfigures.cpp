// The report's figures: the stresses along the depth, the contours, the surface traction and the
// sweep, from the graph window's and the sweep window's sampling, axes, curves and painting.
#include "report/reportwriter.h"

#include "graphs/axis.h"
#include "graphs/contourplot.h"
#include "graphs/figure.h"
#include "graphs/graphsource.h"
#include "graphs/lineplot.h"
#include "graphs/sampling/linesampling.h"
#include "graphs/sampling/pointsampling.h"
#include "graphs/tractionfigure.h"
#include "language/english/linenames.h"
#include "language/languagetable.h"
#include "run/rules/tangentialload.h"
#include "run/sweeps/sweeplines.h"
#include "session/resulttext.h"
#include "session/units.h"
#include "sweeps/sweepexport.h"
#include "sweeps/sweepfigure.h"
#include "sweeps/sweeptexts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace calvoro {

namespace reportdetail {

// Paints one body's depth plot in `box`: a title above, then a line figure of the four stress
// curves against depth. When the field is superposed, the title is longer and gets two lines.
void ReportWriter::stressDepthPlot(const QRectF& box, int body, const DepthData& d) {
    const bool si = s.unitsSI();
    const QFont title = font(9, true);
    const double tl = lineHeight(title);
    QString heading = L(reportDepthPlotLine).arg(body);
    if (d.superposed)
        heading += QLatin1Char(' ') + L(depthWithTangentialForceLine);
    // Two plots share the width: the longer title wraps onto a second line.
    const double titleHeight = d.superposed ? 2 * tl : tl;
    text(QRectF(box.left(), box.top(), box.width(), titleHeight), title, heading,
         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    // The graph window's figure of the stresses along the depth: the same painter as its
    // pictures, on figure pixels scaled onto the page.
    const StressGrid& g = *d.grid;
    // Copies one grid row across all its columns. Each curve is a stress row plotted against the
    // depth-coordinate row.
    auto rowOf = [&g](int row) {
        std::vector<double> v;
        for (int i = 0; i < g.cols; ++i)
            v.push_back(g.at(row, i));
        return v;
    };
    namespace cc = curvecolour;
    struct Row {
        int row;
        QColor colour;
        CurvePattern pattern;
        const char* name;
    };
    // Always the four curves: an array, which also spares GCC a false null-pointer warning about
    // assigning a braced list to a vector.
    std::array<Row, 4> rows;
    // The line-contact grid has its own σy and von Mises rows for each body, with σx and σz
    // shared. The point-contact grid offsets all four rows by ZBody2 for body 2.
    if (d.line) {
        rows = {{{LZSx, cc::red, CurvePattern::Dashed, "\u03c3x"},
                 {body == 1 ? LZSy1 : LZSy2, cc::blue, CurvePattern::Solid, "\u03c3y"},
                 {LZSz, cc::black, CurvePattern::Solid, "\u03c3z"},
                 {body == 1 ? LZMises1 : LZMises2, cc::green, CurvePattern::Solid, "von Mises"}}};
    } else {
        const int b = body == 2 ? ZBody2 : 0;
        rows = {{{ZSx1 + b, cc::red, CurvePattern::Dashed, "\u03c3x"},
                 {ZSy1 + b, cc::blue, CurvePattern::Solid, "\u03c3y"},
                 {ZSz + b, cc::black, CurvePattern::Solid, "\u03c3z"},
                 {ZMises1 + b, cc::green, CurvePattern::Solid, "von Mises"}}};
    }
    LineFigure f;
    double top = 0;
    for (const Row& r : rows) {
        PlotCurve c;
        c.x = rowOf(r.row);
        c.y = rowOf(d.line ? int(LZCoord) : int(ZCoord)); // depth coordinates
        c.colour = r.colour;
        c.pattern = r.pattern;
        c.name = QString::fromUtf8(r.name);
        // The right end of the stress axis follows the largest finite stress over the four curves.
        // Infinite and NaN values are ignored.
        for (double v : c.x)
            if (std::isfinite(v))
                top = std::max(top, v);
        f.curves.push_back(std::move(c));
    }
    f.axis.gridDiv = 8;
    // The stress axis runs from 1.01 times the rounded p0 on the negative side to the rounded
    // largest stress, or to 0 when no stress is positive. The depth axis runs from -depth to 0.
    f.axis.setScale(-1.01 * RoundAxis(d.p0, 2, true, false), top > 0 ? RoundAxis(top, 2, true, false) : 0, -d.depth, 0);
    // The divisors turn SI values into the shown units of stress and small length.
    f.divX = displayDivisor(DisplayQuantity::Stress, si);
    f.divY = displayDivisor(DisplayQuantity::SmallLength, si);
    f.xTitle = unitCaption(Quantity::Stress, si);
    f.yTitle = L(reportDepthAxisLine) + QStringLiteral(" (") +
               (si ? QStringLiteral("\u00b5m") : QStringLiteral("mil")) + QLatin1Char(')');
    paintFigure(QRectF(box.left(), box.top() + titleHeight, box.width(), box.bottom() - box.top() - titleHeight),
                [&f](QPainter& p, QSizeF size) { paintLineFigure(p, f, size); });
}

// Maps figure pixels onto the page. With a translation to the area's corner and a scale of one
// figure pixel, a painter draws in pixels and gets the area's size divided by the pixel size. For
// example, an area W mm wide is W / kFigurePixelMm pixels wide. save and restore keep the
// transform from reaching later drawing.
void ReportWriter::paintFigure(const QRectF& area, const std::function<void(QPainter&, QSizeF)>& paint) {
    if (m_dry)
        return;
    // A figure pixel on paper: the figures' 12-pixel text then prints at about 7 points.
    const double pixel = mm(kFigurePixelMm);
    m_painter.save();
    m_painter.translate(area.topLeft());
    m_painter.scale(pixel, pixel);
    paint(m_painter, area.size() / pixel);
    m_painter.restore();
}

// The stresses below the centre are computed into a local GraphData, and `d.grid` points into it.
// That pointer is valid only until this method returns.
void ReportWriter::stressDepthPlots() {
    if (!hasResults())
        return;
    const SessionOptions& o = s.options();
    const bool line = o.lineContact;
    const RunResults& res = s.shownResults(line);
    const CalculationInputs& in = s.inputs();
    GraphData g;
    DepthData d;
    d.line = line;
    d.p0 = res.p0;
    // Partial and no slip: the superposed field below the centre, as the graph window shows it.
    const TangentialLoad& tangential = s.tangentialLoad(line);
    // The superposed field is used only when the tangential-load option is on and its solution has
    // been computed.
    const SlipSolution* slip = o.tangentialLoad && tangential.computed ? &tangential.solution : nullptr;
    d.superposed = slip != nullptr;
    bool ok;
    if (line) {
        ok = calcStressLine(g, res.b, res.p0, in.dblNu1, in.dblNu2, s.engineHost(), slip);
        d.grid = &g.StressesLineZ;
    } else {
        ok = calcStressesZ(g, pointContactSize(res), in.dblNu1, in.dblNu2, s.engineHost(), slip);
        d.grid = &g.StressesZ;
    }
    d.depth = g.dZmax;
    // When the calculation fails or the depth is not positive (NaN included), no room is taken and
    // no plot is drawn.
    if (!ok || !(d.depth > 0))
        return;
    const double height = mm(95);
    room(height + mm(8));
    m_y += mm(4);
    const double gap = mm(8);
    // The two bodies' plots sit side by side with an 8 mm gap. Each is half of what remains of the
    // page width.
    const double width = (right() - left() - gap) / 2;
    stressDepthPlot(QRectF(left(), m_y, width, height), 1, d);
    stressDepthPlot(QRectF(left() + width + gap, m_y, width, height), 2, d);
    m_y += height + mm(2);
}

void ReportWriter::contours() {
    const SessionOptions& o = s.options();
    const CalculationInputs& in = s.inputs();
    // Contours appear only with the tangential-load option.
    if (!hasResults() || !o.tangentialLoad)
        return;
    const bool line = o.lineContact;
    // Partial and no slip: the superposed field of the slip solution (partial slip under a force
    // of mu P or more slides, and its field is the sliding one).
    const TangentialLoad& tangential = s.tangentialLoad(line);
    // The slip solution is used when the slip mode is not full slip and the solution has been
    // computed. Without it, contours are drawn only when the run's slip option is Sliding.
    const SlipSolution* slip = o.slipMode != kSlipFull && tangential.computed ? &tangential.solution : nullptr;
    if (!slip && s.runInputs().slip != SlipOption::Sliding)
        return;
    const SlipVerdict verdict = slip ? slip->verdict : SlipVerdict::FullSlip;
    const int titleLine = verdict == SlipVerdict::PartialSlip ? reportContourPartialSlipLine
                          : verdict == SlipVerdict::NoSlip    ? reportContourNoSlipLine
                                                              : reportContourLine;
    const double halfWidth = s.shownResults(line).b;
    // The same component is passed both to the extremes search and to the figure, so the colour
    // scale and the marked maximum refer to the plotted field.
    constexpr int kMises = 7;
    constexpr int kResolution = 2;
    for (int body = 1; body <= 2; ++body) {
        GraphData g;
        bool ok;
        const double nu = body == 1 ? in.dblNu1 : in.dblNu2;
        if (slip) {
            SlipField field;
            ok = calcSlipField(*slip, nu, true, kResolution, field, s.engineHost());
            if (ok) {
                (body == 1 ? g.CombiNT1 : g.CombiNT2) = std::move(field.grid);
                (body == 1 ? g.contourExtremes1 : g.contourExtremes2) = field.extremes;
            }
        } else if (line) {
            int resolution = kResolution;
            ok = calcBodyLine(g, s.lineEngine().state(), nu, in.uFric, body, resolution, s.engineHost());
        } else {
            ok = calcBodyI(g, s.pointEngine().state(), nu, in.uFric, body, kResolution, s.circular(), s.engineHost());
        }
        ContourExtremes ext;
        const std::optional<FieldExtremes>& extremes = body == 1 ? g.contourExtremes1 : g.contourExtremes2;
        // A body whose field or extremes cannot be found is skipped, and the other body is still
        // tried.
        if (!ok || !GetMinMaxVal(extremes, kMises, ext.minimum, ext.maximum, ext.maxPoint, ext.minPoint))
            continue;
        const StressGrid& field = body == 1 ? g.CombiNT1 : g.CombiNT2;
        // The graph window's contour figure: value axes, the colour scale valued at its band
        // edges and the place of the maximum, painted as shapes.
        ContourFigure f;
        f.field = &field;
        f.component = kMises;
        f.ext = ext;
        f.s = halfWidth;
        f.view = ContourView::whole(halfWidth);
        f.units = ContourUnits::forSystem(s.unitsSI());
        f.xTitle = L(lines::kXPosition);
        f.zTitle = QStringLiteral("Z");
        f.location = contourLabels(field, ext, f.units).location;
        const QFont title = font(9, true);
        const double tl = lineHeight(title);
        const double width = right() - left();
        const double pixel = mm(kFigurePixelMm);
        // As tall as the figure is at the page's width.
        const double height = layoutContourFigure(f, QSizeF(width / pixel, 1e5)).height * pixel;
        room(tl + height + mm(6));
        m_y += mm(4);
        text(QRectF(left(), m_y, right() - left(), tl), title, L(titleLine).arg(body));
        m_y += tl + mm(1);
        paintFigure(QRectF(left(), m_y, width, height),
                    [&f](QPainter& p, QSizeF size) { paintContourFigure(p, f, size, true); });
        m_y += height + mm(1);
    }
    // The surface traction follows the contours only for partial slip and no slip.
    if (slip && verdict != SlipVerdict::FullSlip)
        surfaceTraction(*slip);
}

void ReportWriter::surfaceTraction(const SlipSolution& slip) {
    SurfaceTraction traction;
    // No traction curves means no section at all: no room is taken and no title is painted.
    if (!surfaceTractionCurves(slip, traction, s.engineHost()))
        return;
    const bool si = s.unitsSI();
    TractionFigureTexts texts;
    texts.xTitle = L(lines::kXPosition) + QStringLiteral(" (") +
                   (si ? QStringLiteral("\u00b5m") : QStringLiteral("mil")) + QLatin1Char(')');
    texts.yTitle = unitCaption(Quantity::Stress, si);
    const ShownValue stick = formatResult(si, traction.stickEnd, DisplayQuantity::SmallLength);
    // The stick-zone half-width is shown as "±c = " followed by the value in the small-length
    // unit.
    texts.stickName = QStringLiteral("\u00b1c = ") + stick.number + QLatin1Char(' ') + stick.unit;
    const LineFigure f = surfaceTractionFigure(traction, si, 8, texts);
    const QFont title = font(9, true);
    const double tl = lineHeight(title);
    const double height = mm(80);
    room(tl + height + mm(14));
    m_y += mm(4);
    text(QRectF(left(), m_y, right() - left(), tl), title, L(kSurfaceTractionLine));
    m_y += tl + mm(1);
    paintFigure(QRectF(left(), m_y, right() - left(), height),
                [&f](QPainter& p, QSizeF size) { paintLineFigure(p, f, size); });
    m_y += height + mm(1);
    // A legend paragraph for the slip solution follows the figure.
    paragraph(font(8.5), L(surfaceTractionLegendLine(slip)));
}

// Nothing is drawn without results, without a known sweep input, for an empty sweep, or when the
// input reports a problem for the sweep's base case.
void ReportWriter::sweepPlot() {
    const SweepInput* input = findSweepInput(m_sweep.settings.input);
    // A sweep of an input this calculation does not use has no points to show.
    if (!hasResults() || !input || m_sweep.size() == 0 || sweepInputProblemLine(*input, m_sweep.base) >= 0)
        return;
    const QStringList lines = s.languageLines();
    const bool si = s.unitsSI();
    // The base case's value of the swept input is passed to the figure along with the sweep.
    const LineFigure f = sweepFigure(m_sweep, lines, si, input->value(m_sweep.base));
    // A sweep whose points give no curve adds neither a title nor the room for one.
    if (f.curves.empty())
        return;
    const QFont title = font(9, true);
    const double tl = lineHeight(title);
    const double height = mm(95);
    room(tl + height + mm(6));
    m_y += mm(4);
    text(QRectF(left(), m_y, right() - left(), tl), title, L(kSweepReportLine).arg(sweepCaption(*input, lines)));
    m_y += tl + mm(1);
    paintFigure(QRectF(left(), m_y, right() - left(), height),
                [&f](QPainter& p, QSizeF size) { paintLineFigure(p, f, size); });
    m_y += height + mm(1);
    // The range and, when there are any, the points without values and why.
    QStringList notes{sweepFigureCaption(m_sweep, ExportDescription{}, lines, si).constLast()};
    // With any failed points, one note gives the failed count out of all points, followed by the
    // reason of the first computed point that did not succeed. The loop stops after that note, so
    // only one reason is shown.
    if (const std::size_t failed = m_sweep.failedCount(); failed > 0) {
        for (std::size_t i = 0; i < m_sweep.size(); ++i)
            if (m_sweep.computed[i] && !m_sweep.results[i].succeeded()) {
                notes << L(kSweepGapsLine).arg(failed).arg(m_sweep.size()) + QStringLiteral(": ") +
                             sweepPointReason(m_sweep, i, lines);
                break;
            }
    }
    paragraph(font(8.5), notes.join(QLatin1Char('\n')));
}

} // namespace reportdetail

} // namespace calvoro
