// The line graphs of the graph window: choosing and sampling a view, drawing its curves
// with axis labels, legends and maxima, and the value read-out under the mouse. Values are
// SI; the labels show MPa and um (psi and mil in imperial units).
#include "graphs/graphsource.h"
#include "graphs/graphwindow.h"
#include "graphs/graphwindowlayout.h"
#include "graphs/sampling/linesampling.h"
#include "graphs/sampling/pointsampling.h"
#include "language/english/linenames.h"
#include "language/languagetable.h"
#include "session/units.h"
#include "support/helpmode.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <limits>

namespace calvoro {

using namespace graphlayout;

namespace {

// Label divisors of the axes: MPa or psi, um or mil.
double stressDivisor(bool si) {
    return displayDivisor(DisplayQuantity::Stress, si);
}
// Uses the same display table as stressDivisor, for small lengths; the depth, radius and approach
// axes divide their SI values by it.
double lengthDivisor(bool si) {
    return displayDivisor(DisplayQuantity::SmallLength, si);
}

// Copies one grid row into a new vector. A row below 0 or at or past g.rows gives an empty vector,
// so a curve built from it has no points.
std::vector<double> rowOf(const StressGrid& g, int row) {
    std::vector<double> v;
    if (row < 0 || row >= g.rows)
        return v;
    v.reserve(static_cast<std::size_t>(g.cols));
    for (int i = 0; i < g.cols; ++i)
        v.push_back(g.at(row, i));
    return v;
}

// Gives the value in a row's last column, or 0 when the grid has no columns or the row is at or
// past g.rows. DrawSxyZ0 uses it as the end of a curve along the axis.
double lastOf(const StressGrid& g, int row) {
    return g.cols > 0 && row < g.rows ? g.at(row, g.cols - 1) : 0;
}

} // namespace

// In contour mode this hands over to SwitchContour and returns without touching the line widgets.
// Otherwise it hides the contour widgets, shows the line-graph ones, and picks the contact sketch.
// arrangeLayout runs last so the layout sees the final visibility of every widget.
void GraphWindow::SwitchLineEllipt(ContactKind kind) {
    if (bContour) {
        SwitchContour();
        return;
    }
    picContour->hide();
    picColorScale->hide();
    picContourOptions->hide();
    lblMaxPosition->hide();
    picStress->hide();
    picSxyz->show();
    cmdExport->show();
    txtMap->show();
    cmdExportGrid->hide();
    picXYCoord->show();
    clearLabels();
    // The line and point view panels swap on the contact kind; exactly one of them is visible
    // after this.
    const bool line = kind == ContactKind::Line;
    picViewPoint->setVisible(!line);
    picViewLine->setVisible(line);
    QString sketch;
    // The sketch is chosen in this order: line contact, then circular, then elliptic with the
    // larger axis along x or along y.
    if (line)
        sketch = QStringLiteral("LineContact");
    else if (data.bCircularGraph)
        sketch = QStringLiteral("CircularContact");
    else
        sketch =
            m_source.largerAxisAlongX() ? QStringLiteral("EllipticContactXA") : QStringLiteral("EllipticContactYA");
    showContactSketch(sketch);
    arrangeLayout();
}

// Puts the unit and Z on separate lines with a blank line between them. finishPlot turns the two
// newlines into one space for m_titleY, so "mil\n\nZ" is kept as "mil Z".
QString GraphWindow::depthCaption() const {
    return (si() ? L(lines::kUm) : QStringLiteral("mil")) + QStringLiteral("\n\nZ");
}

// Shared end of the four depth views (Zellipt, Tresca, StressesZline, TrescaLine). Stress runs
// along x and depth along y, and valuesAlongX is passed as true to match that.
void GraphWindow::finishStressDepthPlot(const std::vector<PlotCurve>& curves) {
    const bool si = this->si();
    // Partial and no slip: the curves are those of the superposed field, which the stress axis's
    // caption says (and with it the pictures kept of the plot).
    QString stress = si ? L(lines::kStressMPa) : L(lines::kStressPsi);
    if (m_source.slipSolution())
        stress += QStringLiteral("   ") + L(depthWithTangentialForceLine);
    setCaptions(stress, depthCaption());
    // The read-out formats the horizontal value as a stress and the vertical value as a small
    // length; it reads these two fields.
    m_quantityX = DisplayQuantity::Stress;
    m_quantityY = DisplayQuantity::SmallLength;
    finishPlot(stressDivisor(si), lengthDivisor(si), curves, true);
}

// ---------------------------------------------------------------- ShowGraph and views

void GraphWindow::ShowGraph(bool contour, int component) {
    // pos records how far the call got, so the logged error names the branch that threw (10
    // contour, 20 point, 30 line).
    int pos = 0;
    try {
        // The third resolution button gives 2 and the second gives 1; with neither checked the
        // resolution is 3. The signal is emitted on every call, even when the value is unchanged.
        iResol = optResolution[2]->isChecked() ? 2 : optResolution[1]->isChecked() ? 1 : 3;
        emit resolutionChanged(iResol);
        if (contour) {
            pos = 10;
            SwitchContour();
            // The traction plot needs no field: it is made when the plot goes back to the contour.
            if (!(tractionShown() && showSurfaceTraction()) && ensureBodyField())
                ContourClick(component);
        } else if (!lineContact()) {
            pos = 20;
            const RunResults& res = m_source.results();
            // The contact counts as circular when a is within 0.005 % of b; for example a =
            // 1.00004 and b = 1 give a ratio of 1.00004, which is below 1.00005, so the contact is
            // circular. With b of 0 or less the division is skipped and the contact is elliptic.
            data.bCircularGraph = res.b > 0 && res.a / res.b < 1.00005;
            // The curve boxes are set up anew for new samples; otherwise the user's choice stays.
            const ContactShape shape = data.bCircularGraph ? ContactShape::Circular : ContactShape::Elliptic;
            if (data.bStressesZCalc)
                applyCurveCaptions(shape);
            else
                SetCurveChecks(shape);
            SwitchLineEllipt(ContactKind::Point);
            // With none of the five point views chosen, optSxyzt is checked. showSelectedView has
            // no branch of its own for it, so it ends in the Zellipt default.
            if (!optSxyzt->isChecked() && !optSxyZ0->isChecked() && !optDz->isChecked() && !optTresca->isChecked() &&
                !optForceDz->isChecked())
                optSxyzt->setChecked(true);
            showSelectedView();
        } else {
            pos = 30;
            SwitchLineEllipt(ContactKind::Line);
            // Outside the line stiffness model (D1 or D2 out of range) the approach has no meaning.
            const RunResults& res = m_source.results();
            // A failed D1 or D2 verdict sets delta to 0. That disables the force-approach option
            // and moves a checked force view back to the stress view, so no force curve is drawn
            // outside the model.
            const double delta = res.verdicts.d1OK && res.verdicts.d2OK ? res.approach : 0.0;
            optForceDzLine->setEnabled(delta != 0);
            if (optForceDzLine->isChecked() && delta == 0)
                optStressLine->setChecked(true);
            // Ensures that one line view is selected; otherwise showSelectedView would fall back
            // to the stress view with no button showing it.
            if (!optStressLine->isChecked() && !optTrescaLine->isChecked() && !optForceDzLine->isChecked())
                optStressLine->setChecked(true);
            showSelectedView();
        }
        // Set only when nothing threw. plotMouseDown refuses the read-out until a graph has been
        // made.
        bGraphMade = true;
    } catch (const std::exception& e) {
        logError(QStringLiteral("frmGraphs.ShowGraph"),
                 QString::fromLocal8Bit(e.what()) + QStringLiteral("\r\nPositie=%1").arg(pos));
    }
    // This runs after the catch as well, so a wait cursor left by a calculation that threw inside
    // ensureData is still removed. The loop pops every stacked override cursor, not just one.
    lblCalculating->hide();
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// The first checked button in the listed order wins. When none of the named ones is checked, the
// view falls back to the stress-against-depth view of its contact kind.
void GraphWindow::showSelectedView() {
    GraphView key;
    if (lineContact())
        key = optTrescaLine->isChecked()    ? GraphView::TrescaLine
              : optForceDzLine->isChecked() ? GraphView::ForceDzLine
                                            : GraphView::StressesZline;
    else
        key = optSxyZ0->isChecked()     ? GraphView::StressZ0
              : optDz->isChecked()      ? GraphView::Dz
              : optTresca->isChecked()  ? GraphView::Tresca
              : optForceDz->isChecked() ? GraphView::FdZ
                                        : GraphView::Zellipt;
    drawView(key);
}

// bContour must be cleared before SwitchLineEllipt is called; otherwise that call would go back to
// SwitchContour and the line view would never be shown.
void GraphWindow::viewClicked(GraphView key) {
    picClickValue->hide();
    if (bContour) {
        // Choosing a line view leaves the contour mode.
        bContour = false;
        optGraphType[0]->setChecked(true);
        updateSurfaceTractionBox();
        txtMap_Change(); // the export button belongs to the line graphs
    }
    // DrawFdZ draws a single curve without asking for selectedBody, so the body choice is hidden
    // for the two force views.
    const bool force = key == GraphView::FdZ || key == GraphView::ForceDzLine;
    picBodies->setVisible(!force);
    // Only point contact has circular and elliptic captions; the line boxes keep their own.
    if (!lineContact())
        applyCurveCaptions(data.bCircularGraph ? ContactShape::Circular : ContactShape::Elliptic);
    SwitchLineEllipt(lineContact() ? ContactKind::Line : ContactKind::Point);
    drawView(key);
    bGraphMade = true;
}

// Returns true without calculating when the flag for the view's samples is set. Otherwise it runs
// the matching calculation under a wait cursor. Zellipt and Tresca share one flag and one
// calculation, and so do the two line depth views, because each pair is drawn from the same grid.
bool GraphWindow::ensureData(GraphView key) {
    const bool depth = key == GraphView::Zellipt || key == GraphView::Tresca;
    const bool lineDepth = key == GraphView::StressesZline || key == GraphView::TrescaLine;
    // Samples that belong to the calculation are drawn as they are: the source is not asked again.
    const bool current = depth                           ? data.bStressesZCalc
                         : key == GraphView::StressZ0    ? data.bSxyZ0Calc
                         : key == GraphView::Dz          ? data.bDzCalc
                         : key == GraphView::FdZ         ? data.bFdZCalc
                         : lineDepth                     ? data.bStressZline
                         : key == GraphView::ForceDzLine ? data.bFdZCalcLine
                                                         : true;
    // A key not named in the chain counts as current and is never calculated here.
    if (current)
        return true;
    const CalculationInputs& in = m_source.inputs();
    const RunResults& res = m_source.results();
    const PointContactSize size = pointContactSize(res);
    const EngineHost& host = m_source.engineHost();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool ok = true;
    // Sets StressesZ, which DrawStressesZellipt and DrawTresca both read.
    if (depth) {
        ok = calcStressesZ(data, size, in.dblNu1, in.dblNu2, host, m_source.slipSolution());
    } else if (key == GraphView::StressZ0) {
        // The x-y view shows the maxima of neither view; its depth maxima come from the z samples.
        ok = calcSxyZ0(data, size, in.dblNu1, in.dblNu2, host);
    } else if (key == GraphView::Dz) {
        ok = calcDz(data, size, in.dblE1, in.dblE2, in.dblNu1, in.dblNu2, host);
    } else if (key == GraphView::FdZ) {
        // The result of calcFdZ is not read, so ok stays true for this view; calcFdZline below is
        // handled the same way.
        calcFdZ(data, m_source.pointContactState(), in, !lineContact(), host);
    } else if (lineDepth) {
        ok = calcStressLine(data, res.b, res.p0, in.dblNu1, in.dblNu2, host, m_source.slipSolution());
    } else {
        calcFdZline(data, m_source.lineContactEngine(), in, lineContact(), m_source.body2Flat(), host);
    }
    QApplication::restoreOverrideCursor();
    return ok;
}

// Clears the plot and hides every legend strip and both maxima panels, then shows those that
// belong to key. The force views get neither a strip nor a panel, and StressZ0 and Dz get no
// maxima panel.
void GraphWindow::ShowViewPanel(GraphView key) {
    clearPlot();
    for (QWidget* w : {picStressZ, picStressZ0, picDz, picTresca, picLineZ, picTrescaLine,
                       static_cast<QWidget*>(picMaxValues), static_cast<QWidget*>(picMaxValuesLine)})
        w->hide();
    if (key == GraphView::Zellipt) {
        picStressZ->show();
        picMaxValues->show();
    } else if (key == GraphView::StressZ0) {
        picStressZ0->show();
    } else if (key == GraphView::Dz) {
        picDz->show();
    } else if (key == GraphView::Tresca) {
        picTresca->show();
        picMaxValues->show();
    } else if (key == GraphView::StressesZline) {
        picLineZ->show();
    } else if (key == GraphView::TrescaLine) {
        picTrescaLine->show();
        picMaxValuesLine->show();
    }
}

// The order matters. The panel and currentView are set first, then the data is ensured. The draw
// sets the axis and the curves, and only then are the legend icons and maxima filled from the same
// check boxes.
void GraphWindow::drawView(GraphView key) {
    int pos = 0;
    try {
        picClickValue->hide();
        const bool force = key == GraphView::FdZ || key == GraphView::ForceDzLine;
        picBodies->setVisible(!force);
        pos = 10;
        ShowViewPanel(key);
        // currentView is set even when the data then fails. The read-out uses it to decide whether
        // curves are read along the depth.
        currentView = key;
        // ShowViewPanel has already cleared the plot, so returning here leaves the plot empty. The
        // legends and maxima are not updated.
        if (!ensureData(key)) {
            // Nothing valid to draw: leave the plot empty rather than show old curves.
            clearLabels();
            return;
        }
        pos = 20;
        // Each Draw function sets the designed axis and the captions, then ends in finishPlot.
        if (key == GraphView::Zellipt)
            DrawStressesZellipt();
        else if (key == GraphView::StressZ0)
            DrawSxyZ0();
        else if (key == GraphView::Dz)
            DrawDz();
        else if (key == GraphView::Tresca)
            DrawTresca();
        else if (key == GraphView::FdZ || key == GraphView::ForceDzLine)
            DrawFdZ();
        else if (key == GraphView::StressesZline)
            DrawStressesZline();
        else if (key == GraphView::TrescaLine)
            DrawTrescaLine();
        pos = 30;
        DrawLegends(key);
        ShowMaxValues(key);
    } catch (const std::exception& e) {
        logError(QStringLiteral("frmGraphs.DrawView"),
                 QString::fromLocal8Bit(e.what()) + QStringLiteral("\r\nPos=%1").arg(pos));
    }
}

// Keeps the divisors, curves and titles for the read-out, then widens the designed ranges to fit
// the curves. It applies the zoom, and may move the plot right to make room for wide labels. It
// draws the image and finally places the axis labels.
void GraphWindow::finishPlot(double divX, double divY, const std::vector<PlotCurve>& curves, bool valuesAlongX) {
    m_divX = divX;
    m_divY = divY;
    m_curves = curves;
    m_titleX = lblXunit->text();
    // The vertical caption is stored on one line, for example "um Z" from depthCaption.
    m_titleY = lblYunit->text().replace(QStringLiteral("\n\n"), QStringLiteral(" "));
    // Every curve within its axes: the designed ranges widen where a curve would leave them, or
    // would draw its peak on the frame.
    double xMin = axis.xMin, xMax = axis.xMax, yMin = axis.yMin, yMax = axis.yMax;
    for (const PlotCurve& c : curves) {
        // Takes the smallest and largest finite values of one coordinate. An empty or
        // all-non-finite curve leaves lo at +infinity and hi at -infinity.
        auto range = [](const std::vector<double>& v, double& lo, double& hi) {
            lo = std::numeric_limits<double>::infinity();
            hi = -lo;
            for (double d : v)
                if (std::isfinite(d)) {
                    lo = std::min(lo, d);
                    hi = std::max(hi, d);
                }
        };
        double lo, hi;
        range(c.x, lo, hi);
        // Each curve can only widen the ranges built up so far, so the final ranges cover every
        // curve in turn.
        fitAxisRange(xMin, xMax, lo, hi, valuesAlongX);
        range(c.y, lo, hi);
        fitAxisRange(yMin, yMax, lo, hi, !valuesAlongX);
    }
    axis.setScale(xMin, xMax, yMin, yMax);
    // The part of the graph zoomed into, as fractions of its whole ranges.
    AxisScale whole = axis;
    // Maps the zoom fractions onto the whole ranges. For example, with x from 0 to 200 and u0 =
    // 0.25, u1 = 0.5, the shown x range is 50 to 100. An unzoomed view keeps whole as it is.
    auto zoomed = [this, &whole] {
        AxisScale a = whole;
        const Zoom& z = m_lineZoom;
        if (!z.whole())
            a.setScale(whole.xMin + z.u0 * (whole.xMax - whole.xMin), whole.xMin + z.u1 * (whole.xMax - whole.xMin),
                       whole.yMin + z.v0 * (whole.yMax - whole.yMin), whole.yMin + z.v1 * (whole.yMax - whole.yMin));
        return a;
    };
    axis = zoomed();
    // Wide numbers on the vertical axis move the plot right rather than run under its caption.
    const int left = plotLeftForLabels(gridMarksY(axis, divY));
    // m_fittingLabels is set only while arrangeLayout runs, so a call that comes back into here
    // during that layout does not start a second re-layout.
    if (left != m_plotLeft && !m_fittingLabels) {
        m_plotLeft = left;
        m_fittingLabels = true;
        arrangeLayout();
        m_fittingLabels = false;
        // arrangeLayout changes the plot's pixel size held in axis. whole takes the new width and
        // height and is rescaled so the same value ranges map onto the new pixels, and the zoom is
        // then applied again.
        whole.width = axis.width;
        whole.height = axis.height;
        whole.setScale(whole.xMin, whole.xMax, whole.yMin, whole.yMax);
        axis = zoomed();
    }
    m_wholeAxis = whole;
    QImage image = drawLinePlot(axis, divX, divY, curves);
    // The clean image is kept so that showLineReadOut can redraw the crosshair on it without
    // piling up earlier ones.
    picLinBuffer = image;
    showPlot(image);
    // Axis labels: centred on their grid line, hidden beyond the plot area; the top ones clear of
    // the first left one in the corner.
    const std::vector<GridMark> xs = gridMarksX(axis, divX);
    const std::vector<GridMark> ys = gridMarksY(axis, divY);
    const int labelsLeft = leftLabelsColumn();
    // Numbers too wide for the grid's spacing label every second (third...) line.
    int widestTop = 0;
    const QFontMetrics topMetrics(lblTop[0]->font());
    for (const GridMark& m : xs)
        if (m.inside)
            widestTop = std::max(widestTop, topMetrics.boundingRect(m.text).width() + 1);
    const int strideX = labelStride(xs, widestTop, 6);
    // Each left label is 2 * kLeftLabelHalfHeight = 16 pixels high, and that height is what is
    // spaced against the vertical grid.
    const int strideY = labelStride(ys, 2 * kLeftLabelHalfHeight, 2);
    // Only kAxisLabels labels exist per axis; grid marks beyond that count get no label.
    for (int i = 0; i < kAxisLabels; ++i) {
        QLabel* t = lblTop[i];
        // A mark is labelled when it is inside the plot and its step is a multiple of the stride;
        // with a stride of 2, steps 0, 2, 4 and so on are labelled.
        if (i < static_cast<int>(xs.size()) && xs[i].inside && xs[i].step % strideX == 0) {
            t->setText(xs[i].text);
            t->adjustSize();
            // The top label is centred on its grid line, and its bottom sits kLeftLabelHalfHeight
            // + 1 pixels above the plot top. With kPlotTop = 49 it ends at 40, while a left label
            // on the top grid line starts at 41, so the two do not overlap in the corner.
            t->move(m_plotLeft + static_cast<int>(std::lround(xs[i].pixel)) - t->width() / 2,
                    kPlotTop - kLeftLabelHalfHeight - 1 - t->height());
            t->show();
        } else {
            t->hide();
        }
        QLabel* l = lblLeft[i];
        if (i < static_cast<int>(ys.size()) && ys[i].inside && ys[i].step % strideY == 0) {
            l->setText(ys[i].text);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The left label fills the column from labelsLeft to kLabelGap short of the plot, and
            // is right-aligned and centred on its grid line within the 16-pixel height.
            l->setGeometry(labelsLeft, kPlotTop + static_cast<int>(std::lround(ys[i].pixel)) - kLeftLabelHalfHeight,
                           m_plotLeft - kLabelGap - labelsLeft, 2 * kLeftLabelHalfHeight);
            l->show();
        } else {
            l->hide();
        }
    }
}

// The caption column is as wide as the wider of the caption and the arrow. For example, a caption
// 30 pixels wide and an arrow 20 pixels wide give 6 + 30 + 6 = 42.
int GraphWindow::leftLabelsColumn() const {
    return kCaptionLeft + std::max(lblYunit->sizeHint().width(), picArrowUp->width()) + kCaptionGap;
}

// Takes the widest inside label, by both its advance and its bounding box + 1, since either can be
// the larger. The result is never less than kPlotLeft. For example, a column at 42 and labels 40
// wide give 42 + 40 + 4 = 86, which is more than 72, so the plot moves right.
int GraphWindow::plotLeftForLabels(const std::vector<GridMark>& marks) const {
    int widest = 0;
    const QFontMetrics fm(lblLeft[0]->font());
    for (const GridMark& m : marks)
        if (m.inside)
            widest = std::max({widest, fm.horizontalAdvance(m.text), fm.boundingRect(m.text).width() + 1});
    return std::max(kPlotLeft, leftLabelsColumn() + widest + kLabelGap);
}

namespace {

// The curve takes x from one grid row and y from another. Its name is the check box text with the
// '&' mnemonic marker removed; without a box the name stays empty.
PlotCurve curve(const StressGrid& g, int xRow, int yRow, const QColor& colour, CurvePattern pattern,
                const QCheckBox* box = nullptr) {
    PlotCurve c;
    c.x = rowOf(g, xRow);
    c.y = rowOf(g, yRow);
    c.colour = colour;
    c.pattern = pattern;
    if (box)
        c.name = box->text().remove(QLatin1Char('&'));
    return c;
}

} // namespace

void GraphWindow::DrawStressesZellipt() {
    // Body 2's rows lie ZBody2 rows after body 1's in StressesZ. The depth coordinate row and the
    // Sz row carry no offset, so both bodies share them.
    const int b = selectedBody() == 2 ? ZBody2 : 0;
    const double p0 = m_source.results().p0;
    axis.gridDiv = iGridDiv;
    // The stress axis runs from just beyond -p0 to the largest tensile stress, and the depth axis
    // from -dZmax up to the surface at 0.
    axis.setScale(-1.01 * RoundAxis(p0, 2, true, false), RoundAxis(data.maxima.dTensMaxZ, 2, true, false), -data.dZmax,
                  0);
    std::vector<PlotCurve> curves;
    const StressGrid& g = data.StressesZ;
    namespace cc = curvecolour;
    // Stress (x) against the depth coordinate (row 0, y).
    if (chkSx->isChecked() && chkSx->isVisible())
        curves.push_back(curve(g, ZSx1 + b, ZCoord, cc::red, CurvePattern::Dashed, chkSx));
    if (chkSy->isChecked())
        curves.push_back(curve(g, ZSy1 + b, ZCoord, cc::blue, CurvePattern::Solid, chkSy));
    if (chkSz->isChecked())
        curves.push_back(curve(g, ZSz + b, ZCoord, cc::black, CurvePattern::Solid, chkSz));
    if (chkTxz->isChecked() && chkTxz->isVisible())
        curves.push_back(curve(g, ZTauA1 + b, ZCoord, cc::orange, CurvePattern::Dashed, chkTxz));
    if (chkTyz->isChecked())
        curves.push_back(curve(g, ZTauB1 + b, ZCoord, cc::green, CurvePattern::Solid, chkTyz));
    finishStressDepthPlot(curves);
}

void GraphWindow::DrawSxyZ0() {
    const bool si = this->si();
    const int b = selectedBody() == 2 ? XYBody2 : 0;
    const double a = m_source.results().a;
    const double p0 = m_source.results().p0;
    const StressGrid& g = data.StressesXY;
    // top is taken from the last column of Sx along x and Sy along y, for both bodies. This bounds
    // the stress axis the same way whichever body is selected.
    double top = lastOf(g, XYSxAlongX1 + b);
    for (int r : {XYSyAlongY1 + b, XYSxAlongX1 + XYBody2, XYSyAlongY1 + XYBody2})
        top = std::max(top, lastOf(g, r));
    // Only the selected body's rows are drawn, but the design bounds the axis by rows 2, 5, 6, 9.
    axis.gridDiv = iGridDiv;
    // x runs from 1 % of a below zero to a, and stress from just beyond -p0 to top.
    axis.setScale(RoundAxis(-0.01 * a, 2, false, false), RoundAxis(a, 2, true, false), -1.01 * p0, top);
    setCaptions(si ? L(lines::kRadiusABXYUm) : L(lines::kRadiusABXYMil),
                si ? QStringLiteral("MPa") : QStringLiteral("psi"));
    namespace cc = curvecolour;
    std::vector<PlotCurve> curves;
    // Curves along x use the XYx coordinate row, and curves along y use XYy. Sz has one row per
    // direction, with no body offset.
    if (chkSxx->isChecked())
        curves.push_back(curve(g, XYx, XYSxAlongX1 + b, cc::red, CurvePattern::Solid, chkSxx));
    if (chkSyx->isChecked())
        curves.push_back(curve(g, XYx, XYSyAlongX1 + b, cc::green, CurvePattern::Dashed, chkSyx));
    if (chkSzx->isChecked())
        curves.push_back(curve(g, XYx, XYSzAlongX, cc::black, CurvePattern::Solid, chkSzx));
    if (chkSxy->isChecked() && chkSxy->isVisible())
        curves.push_back(curve(g, XYy, XYSxAlongY1 + b, cc::orange, CurvePattern::Dashed, chkSxy));
    if (chkSyy->isChecked() && chkSyy->isVisible())
        curves.push_back(curve(g, XYy, XYSyAlongY1 + b, cc::blue, CurvePattern::Solid, chkSyy));
    if (chkSzy->isChecked() && chkSzy->isVisible())
        curves.push_back(curve(g, XYy, XYSzAlongY, cc::grey, CurvePattern::Solid, chkSzy));
    m_quantityX = DisplayQuantity::SmallLength;
    m_quantityY = DisplayQuantity::Stress;
    finishPlot(lengthDivisor(si), stressDivisor(si), curves);
}

void GraphWindow::DrawDz() {
    const bool si = this->si();
    const bool body2 = selectedBody() == 2;
    const double a = m_source.results().a;
    const StressGrid& g = data.dDzOut;
    // d0 is the selected body's first value along x, or 0 for a grid without columns. The axis
    // then spans from -1 % of d0 to d0.
    const double d0 = g.cols > 0 ? g.at(body2 ? DzAlongX2 : DzAlongX1, 0) : 0;
    axis.gridDiv = iGridDiv;
    axis.setScale(RoundAxis(-0.01 * a, 2, false, false), RoundAxis(a, 2, true, false), -0.01 * d0, d0);
    setCaptions(si ? L(lines::kRadiusABXYUm) : L(lines::kRadiusABXYMil), depthCaption());
    namespace cc = curvecolour;
    std::vector<PlotCurve> curves;
    if (chkDzx->isChecked() && chkDzx->isVisible())
        curves.push_back(curve(g, DzX, body2 ? DzAlongX2 : DzAlongX1, cc::lightBlue, CurvePattern::Dashed, chkDzx));
    if (chkDzy->isChecked())
        curves.push_back(curve(g, DzY, body2 ? DzAlongY2 : DzAlongY1, cc::green, CurvePattern::Solid, chkDzy));
    m_quantityX = DisplayQuantity::SmallLength;
    m_quantityY = DisplayQuantity::SmallLength;
    const double ld = lengthDivisor(si);
    finishPlot(ld, ld, curves);
}

// Takes the largest value over every column of the given rows; rows at or past g.rows are skipped.
// Starting from 0 means negative values never count. For example, with designed at 600 and a
// largest value of 650, the end becomes factor times RoundAxis(650); otherwise designed is
// returned unchanged.
double GraphWindow::trescaAxisEnd(double designed, double factor, const StressGrid& g,
                                  std::initializer_list<int> rows) const {
    double largest = 0;
    for (int row : rows)
        for (int i = 0; row < g.rows && i < g.cols; ++i)
            largest = std::max(largest, g.at(row, i));
    // The calculation's result is body 1's: body 2's curves, and a Tresca curve of a
    // nearly incompressible body, can reach beyond it. Both bodies share one axis.
    return largest > designed ? factor * RoundAxis(largest, 2, true, false) : designed;
}

void GraphWindow::DrawTresca() {
    const int b = selectedBody() == 2 ? ZBody2 : 0;
    // The row list holds both bodies' Tresca and Mises rows, so switching bodies does not rescale
    // the axis.
    const double s = trescaAxisEnd(1.2 * RoundAxis(m_source.results().maxima[0].mises.stress, 2, true, false), 1.2,
                                   data.StressesZ, {ZTresca1, ZMises1, ZTresca1 + ZBody2, ZMises1 + ZBody2});
    axis.gridDiv = iGridDiv;
    // The principal stresses are mostly compressive: their curves need the negative side.
    const double p0 = m_source.results().p0;
    const bool principal = chkS1->isChecked() || chkS2->isChecked() || chkS3->isChecked();
    // Without principal curves the stress axis starts at 1 % of its end below zero.
    axis.setScale(principal ? -1.01 * RoundAxis(p0, 2, true, false) : -0.01 * s, s, -data.dZmax, 0);
    namespace cc = curvecolour;
    std::vector<PlotCurve> curves;
    if (chkTresca->isChecked())
        curves.push_back(curve(data.StressesZ, ZTresca1 + b, ZCoord, cc::lightBlue, CurvePattern::Dashed, chkTresca));
    if (chkMises->isChecked())
        curves.push_back(curve(data.StressesZ, ZMises1 + b, ZCoord, cc::red, CurvePattern::Solid, chkMises));
    // The principal stresses use their own body offset, ZPrincipalBody2, and not ZBody2.
    const int pb = selectedBody() == 2 ? ZPrincipalBody2 : 0;
    if (chkS1->isChecked())
        curves.push_back(curve(data.StressesZ, ZS1_1 + pb, ZCoord, cc::orange, CurvePattern::Solid, chkS1));
    if (chkS2->isChecked())
        curves.push_back(curve(data.StressesZ, ZS2_1 + pb, ZCoord, cc::green, CurvePattern::Dashed, chkS2));
    if (chkS3->isChecked())
        curves.push_back(curve(data.StressesZ, ZS3_1 + pb, ZCoord, cc::blue, CurvePattern::Solid, chkS3));
    finishStressDepthPlot(curves);
}

void GraphWindow::DrawFdZ() {
    const bool si = this->si();
    const double fn = m_source.inputs().dblFn;
    axis.gridDiv = iGridDiv;
    // Force runs along x and approach along y, both from 0 to their rounded results.
    axis.setScale(0, RoundAxis(fn, 2, true, false), 0, RoundAxis(m_source.results().approach, 2, true, false));
    // The force unit the number formatter picks for Fn, and its label divisor from the same table.
    const ValueText shown = m_source.formatValue(fn, DisplayQuantity::Force);
    // The caption's unit and the divisor both come from Fn. An empty unit from the formatter is
    // shown as N.
    const double divF = forceResultUnit(fn, si).divisor;
    setCaptions(L(lines::kForce_184) + QLatin1Char(' ') + (shown.unit.isEmpty() ? QStringLiteral("N") : shown.unit),
                depthCaption());
    std::vector<PlotCurve> curves;
    // This is the only curve, and it has no check box. Its name is set from the language table so
    // the read-out can still label it.
    curves.push_back(curve(data.ForceDz, FdzForce, FdzApproach, curvecolour::red, CurvePattern::Solid));
    curves.back().name = L(lines::kForceImpression_185).remove(QLatin1Char('&'));
    m_quantityX = DisplayQuantity::Force;
    m_quantityY = DisplayQuantity::SmallLength;
    finishPlot(divF, lengthDivisor(si), curves);
}

void GraphWindow::DrawStressesZline() {
    const bool body2 = selectedBody() == 2;
    const double p0 = m_source.results().p0;
    axis.gridDiv = iGridDiv;
    // The stress axis ends at 0 on the right, with no tensile side.
    axis.setScale(-1.01 * RoundAxis(p0, 2, true, false), 0, -data.dZmax, 0);
    namespace cc = curvecolour;
    const StressGrid& g = data.StressesLineZ;
    std::vector<PlotCurve> curves;
    if (chkSxLine->isChecked())
        curves.push_back(curve(g, LZSx, LZCoord, cc::red, CurvePattern::Solid, chkSxLine));
    if (chkSyLine->isChecked())
        curves.push_back(curve(g, body2 ? LZSy2 : LZSy1, LZCoord, cc::blue, CurvePattern::Dotted, chkSyLine));
    if (chkSzLine->isChecked())
        curves.push_back(curve(g, LZSz, LZCoord, cc::black, CurvePattern::Solid, chkSzLine));
    if (chkTxzLine->isChecked())
        curves.push_back(curve(g, LZTauXZ, LZCoord, cc::green, CurvePattern::Solid, chkTxzLine));
    if (chkTyzLine->isChecked())
        curves.push_back(curve(g, body2 ? LZTauYZ2 : LZTauYZ1, LZCoord, cc::orange, CurvePattern::Dotted, chkTyzLine));
    finishStressDepthPlot(curves);
}

void GraphWindow::DrawTrescaLine() {
    const bool body2 = selectedBody() == 2;
    axis.gridDiv = iGridDiv;
    // Works like DrawTresca but with 1.1 in place of 1.2; without principal curves the stress axis
    // starts at 0.
    const double s = trescaAxisEnd(1.1 * RoundAxis(m_source.results().maxima[0].mises.stress, 2, true, false), 1.1,
                                   data.StressesLineZ, {LZTresca1, LZTresca2, LZMises1, LZMises2});
    const double p0 = m_source.results().p0;
    const bool principal = chkS1Line->isChecked() || chkS2Line->isChecked() || chkS3Line->isChecked();
    axis.setScale(principal ? -1.01 * RoundAxis(p0, 2, true, false) : 0, s, -data.dZmax, 0);
    namespace cc = curvecolour;
    const StressGrid& g = data.StressesLineZ;
    std::vector<PlotCurve> curves;
    if (chkTrescaLine->isChecked())
        curves.push_back(
            curve(g, body2 ? LZTresca2 : LZTresca1, LZCoord, cc::lightBlue, CurvePattern::Dashed, chkTrescaLine));
    if (chkMisesLine->isChecked())
        curves.push_back(curve(g, body2 ? LZMises2 : LZMises1, LZCoord, cc::red, CurvePattern::Solid, chkMisesLine));
    const int pb = body2 ? LZPrincipalBody2 : 0;
    if (chkS1Line->isChecked())
        curves.push_back(curve(g, LZS1_1 + pb, LZCoord, cc::orange, CurvePattern::Solid, chkS1Line));
    if (chkS2Line->isChecked())
        curves.push_back(curve(g, LZS2_1 + pb, LZCoord, cc::green, CurvePattern::Dashed, chkS2Line));
    if (chkS3Line->isChecked())
        curves.push_back(curve(g, LZS3_1 + pb, LZCoord, cc::blue, CurvePattern::Solid, chkS3Line));
    finishStressDepthPlot(curves);
}

void GraphWindow::DrawLegends(GraphView key) {
    // Maps each view to the object name of its legend strip. The force views have no entry, so
    // strip stays empty for them.
    static const std::pair<GraphView, const char*> strips[] = {{GraphView::Zellipt, "picStressZ"},
                                                               {GraphView::StressZ0, "picStressZ0"},
                                                               {GraphView::Dz, "picDz"},
                                                               {GraphView::Tresca, "picTresca"},
                                                               {GraphView::StressesZline, "picLineZ"},
                                                               {GraphView::TrescaLine, "picTrescaLine"}};
    QString strip;
    for (const auto& [k, s] : strips)
        if (key == k)
            strip = QLatin1String(s);
    const QImage blank = legendSample(Qt::transparent, CurvePattern::Solid);
    // Only the boxes in the strip of the current view get an icon: a sample of their colour and
    // pattern when drawn, and a transparent one otherwise. That keeps the legend row's width.
    for (const CurveBox& c : m_curveBoxes) {
        if (c.box->parentWidget()->objectName() != strip)
            continue;
        // Drawn means checked and not hidden, which follows the visibility tests in the Draw
        // functions.
        const bool drawn = c.box->isChecked() && !c.box->isHidden();
        c.box->setIcon(QIcon(QPixmap::fromImage(drawn ? legendSample(c.colour, c.pattern) : blank)));
    }
}

void GraphWindow::ShowMaxValues(GraphView key) {
    const bool body2 = selectedBody() == 2;
    const ZMaxima& m = data.maxima;
    // Joins the stress and its depth into one text, for example a maximum and the depth at which
    // it occurs.
    auto text = [this](double stress, double depth) {
        return valueText(stress, DisplayQuantity::Stress) + QStringLiteral(",  ") + readOutLengthText(depth);
    };
    // A hidden caption and value pair also loses its value text, so no stale number is left
    // behind.
    auto set = [](QLabel* caption, QLabel* value, bool show, const QString& c, const QString& v) {
        caption->setVisible(show);
        value->setVisible(show);
        caption->setText(c);
        value->setText(show ? v : QString());
    };
    // Only Zellipt, Tresca and TrescaLine have maxima panels, and ShowViewPanel hides them for the
    // other views.
    if (key == GraphView::Zellipt) {
        set(lblMax1, LabMaxValue1, chkTxz->isChecked() && chkTxz->isVisible(), L(lines::kTazZMaximum),
            body2 ? text(m.dTauAMax2, m.dTauADepth2) : text(m.dTauAMax1, m.dTauADepth1));
        set(lblMax2, LabMaxValue2, chkTyz->isChecked(),
            data.bCircularGraph ? L(lines::kTrzZMaximum) : L(lines::kTbzZMaximum),
            body2 ? text(m.dTauBMax2, m.dTauBDepth2) : text(m.dTauBMax1, m.dTauBDepth1));
    } else if (key == GraphView::Tresca) {
        set(lblMax1, LabMaxValue1, chkMises->isChecked(), L(lines::kVonMisesMaximum),
            body2 ? text(m.dMisesMaxZ2, m.dMisesDepth2) : text(m.dMisesMaxZ1, m.dMisesDepth1));
        set(lblMax2, LabMaxValue2, chkTresca->isChecked(), L(lines::kTrescaMaximum),
            body2 ? text(m.dTrescaMaxZ2, m.dTrescaDepth2) : text(m.dTrescaMaxZ1, m.dTrescaDepth1));
    } else if (key == GraphView::TrescaLine) {
        set(lblMaxLine1, LabMaxValueLine1, chkMisesLine->isChecked(), L(lines::kVonMisesMaximum),
            body2 ? text(m.dMisesMaxZ2, m.dMisesDepth2) : text(m.dMisesMaxZ1, m.dMisesDepth1));
        set(lblMaxLine2, LabMaxValueLine2, chkTrescaLine->isChecked(), L(lines::kTrescaMaximum),
            body2 ? text(m.dTrescaMaxZ2, m.dTrescaDepth2) : text(m.dTrescaMaxZ1, m.dTrescaDepth1));
    }
}

// ---------------------------------------------------------------- read-out

void GraphWindow::plotMouseDown(QPoint at) {
    // A click in help mode ends that mode and still goes on to the read-out.
    if (helpPointerActive(m_services))
        endHelpMode(m_services);
    // The read-out works only on a drawn line graph that has a kept image.
    if (bContour || !bGraphMade || picLinBuffer.isNull())
        return;
    m_lastClick = at;
    showLineReadOut(at);
}

// Converts the click's pixel to values through the current axis and shows both. Each curve is read
// at the click, and the crosshair is drawn on a copy of the clean image.
void GraphWindow::showLineReadOut(QPoint at) {
    const double h = axis.valueX(at.x());
    const double v = axis.valueY(at.y());
    auto text = [this](double value, DisplayQuantity q) { return valueText(value, q); };
    lblHorValue->setText(text(h, m_quantityX));
    lblVertValue->setText(text(v, m_quantityY));
    // Each curve's value where the cursor stands: at its depth for the curves drawn against the
    // depth, at its horizontal position for the others.
    const bool alongDepth = currentView == GraphView::Zellipt || currentView == GraphView::Tresca ||
                            currentView == GraphView::StressesZline || currentView == GraphView::TrescaLine;
    QStringList lines;
    for (const PlotCurve& c : m_curves) {
        double value = 0;
        // Depth views are read at the vertical value v and the others at the horizontal value h. A
        // curve that has no value there is left out of the list.
        if (!curveValueAt(c, alongDepth ? v : h, alongDepth, value))
            continue;
        // The curve value is formatted with the other axis's quantity: stress for the depth views,
        // and the vertical quantity for the rest.
        lines << c.name + QStringLiteral(": ") + (alongDepth ? text(value, m_quantityX) : text(value, m_quantityY));
    }
    lblCurveValues->setText(lines.join(QLatin1Char('\n')));
    lblCurveValues->setVisible(!lines.isEmpty());
    picClickValue->show();
    QImage image = picLinBuffer;
    drawCrossHair(image, at);
    showPlot(image);
    // The read-out labels change size with their text, so the layout is arranged again afterwards.
    arrangeLayout();
}

} // namespace calvoro
