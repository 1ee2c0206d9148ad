// The contour plots of the graph window: the contour layout, the full-slip field of the
// selected body at the chosen resolution, the pictures kept per body, resolution and
// component, and the read-out of the field under the mouse.
#include "graphs/colourscale.h"
#include "graphs/contourplot.h"
#include "graphs/graphsource.h"
#include "graphs/graphwindow.h"
#include <cmath>
#include <algorithm>
#include <QPainter>
#include "session/rules/tangentialload.h"
#include "engine/constants.h"
#include "graphs/lineplot.h"
#include "graphs/graphwindowlayout.h"
#include "graphs/sampling/linesampling.h"
#include "graphs/sampling/pointsampling.h"
#include "support/helpmode.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace calvoro {

using namespace graphlayout;

void GraphWindow::SwitchContour() {
    bContour = true;
    showContour(QImage());
    picColorScale->show();
    picContourOptions->show();
    picContourOptions->setEnabled(true);
    picContour->show();
    // The force-approach view hides the body choice; every contour belongs to one body.
    picBodies->show();
    picSxyz->hide();
    for (QWidget* w : {picStressZ, picStressZ0, picDz, picTresca, picLineZ, picTrescaLine, picViewPoint, picViewLine,
                       static_cast<QWidget*>(picMaxValues), static_cast<QWidget*>(picMaxValuesLine),
                       static_cast<QWidget*>(picClickValue)})
        w->hide();
    cmdExport->hide();
    txtMap->hide();
    picXYCoord->hide();
    const bool adirX = m_source.largerAxisAlongX();
    const bool circular = m_source.circular();
    optContour[5]->setText(!lineContact() && adirX ? QStringLiteral("Tzy") : QStringLiteral("Tzx"));
    showContactSketch(lineContact() ? QStringLiteral("LineContact")
                      : circular    ? QStringLiteral("CircularContact")
                                 : (adirX ? QStringLiteral("EllipticContactXA") : QStringLiteral("EllipticContactYA")));

    clearLabels();
    lblXunit->setText(L(332));
    lblYunit->setText(QStringLiteral("Z"));
    const bool circ = !lineContact() && circular;
    const QString half = circ ? QStringLiteral("a") : QStringLiteral("b");
    const QString tops[3] = {QStringLiteral("-") + half, QStringLiteral("X=0"), QStringLiteral("+") + half};
    const int tx[3] = {92, 296, 500};
    for (int i = 0; i < 3; ++i) {
        lblTop[i]->setText(tops[i]);
        lblTop[i]->adjustSize();
        lblTop[i]->move(tx[i] - lblTop[i]->width() / 2, kPlotTop - 24);
        lblTop[i]->show();
    }
    lblLeft[0]->setText(QStringLiteral("0"));
    lblLeft[1]->setText(QStringLiteral("-") + half);
    for (int i = 0; i < 2; ++i) {
        lblLeft[i]->resize(48, 16);
        lblLeft[i]->move(14, (i == 0 ? 49 : 273) - 8);
        lblLeft[i]->show();
    }
    // The three scale labels beside the colour strip.
    const std::array<int, 3> ticks = colourScaleTickRows();
    for (int i = 0; i < 3; ++i) {
        QLabel* l = lblLeft[2 + i];
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setText(QStringLiteral("MPa"));
        l->resize(110, 16);
        l->move(picColorScale->x() + 19 + 4, picColorScale->y() + ticks[i] - 8);
        l->show();
    }
    arrangeLayout();
}

bool GraphWindow::ensureBodyField() {
    const int body = selectedBody();
    if (body == 1 ? data.bBody1Done : data.bBody2Done)
        return true;
    lblCalculating->show();
    lblCalculating->raise();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const CalculationInputs& in = m_source.inputs();
    const EngineHost& host = m_source.engineHost();
    const double nu = body == 1 ? in.dblNu1 : in.dblNu2;
    bool ok;
    if (const SlipSolution* slip = m_source.slipSolution()) {
        // Partial or no slip: the superposed field at the window's resolution.
        SlipField field;
        ok = calcSlipField(*slip, nu, true, iResol, field, host);
        if (ok) {
            (body == 1 ? data.CombiNT1 : data.CombiNT2) = std::move(field.grid);
            (body == 1 ? data.sMinMaxContour1 : data.sMinMaxContour2) = field.extremes;
            TractionMaxima& t = body == 1 ? data.traction1 : data.traction2;
            t.dTractShearMax = field.shearMax;
            t.dTractShearDepth = field.shearDepth;
            t.dMisesMax = field.misesMax;
            t.dTractMisesDepth = field.misesDepth;
            (body == 1 ? data.bBody1Done : data.bBody2Done) = true;
        }
    } else if (lineContact()) {
        int resolution = iResol;
        ok = calcBodyLine(data, m_source.lineContactEngine().state(), nu, in.uFric, body, resolution, host);
    } else {
        ok = calcBodyI(data, m_source.pointContactState(), nu, in.uFric, body, iResol, m_source.circular(), host);
    }
    if (ok)
        m_fields.insert(body * 10 + iResol,
                        std::make_shared<const StressGrid>(body == 1 ? data.CombiNT1 : data.CombiNT2));
    QApplication::restoreOverrideCursor();
    lblCalculating->hide();
    return ok;
}

void GraphWindow::ContourClick(int component) {
    int pos = 10;
    try {
        showContour(QImage());
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const int body = selectedBody();
        const std::string& extremes = body == 1 ? data.sMinMaxContour1 : data.sMinMaxContour2;
        ContourExtremes ext;
        if (!GetMinMaxVal(extremes, component, ext.minimum, ext.maximum, ext.maxPoint, ext.minPoint)) {
            QApplication::restoreOverrideCursor();
            return;
        }
        pos = 100;
        const CalculationResults& res = m_source.results();
        const double s = lineContact() ? res.dblContactWidth : res.dblRadiusB;
        const int dot = iResol == 3 ? 4 : iResol;
        const ContourPicture pic = DrawContour(body == 1 ? data.CombiNT1 : data.CombiNT2, component, ext, s, dot,
                                               ContourUnits::forSystem(si()));
        pos = 200;
        const int element = body * 100 + iResol * 10 + component;
        showContour(pic.image, element);
        lblLeft[2]->setText(pic.topLabel);
        lblLeft[3]->setText(pic.midLabel);
        lblLeft[4]->setText(pic.bottomLabel);
        lblMaxPosition->setText(pic.location);
        lblMaxPosition->setVisible(!pic.location.isEmpty());
        CopyPic2Buffer(element);
        bGraphMade = true;
    } catch (const std::exception& e) {
        logError(QStringLiteral("frmGraph.ContourClick"),
                 QString::fromLocal8Bit(e.what()) + QStringLiteral("\r\nPosition=%1").arg(pos));
    }
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void GraphWindow::CopyPic2Buffer(int element) {
    int component, resolution, body;
    if (!GetActivePlot(component, resolution, body))
        return;
    if (m_contourBuffers.contains(element))
        return;
    ContourBuffer b;
    b.image = m_contourImage;
    b.labels = {lblLeft[2]->text(), lblLeft[3]->text(), lblLeft[4]->text(), lblMaxPosition->text()};
    // The element is painted by (body, resolution, component); its field is that body's at that resolution.
    const int bodyPainted = element / 100;
    b.field = m_fields.value(bodyPainted * 10 + element / 10 % 10);
    if (!b.field)
        b.field = std::make_shared<const StressGrid>(bodyPainted == 1 ? data.CombiNT1 : data.CombiNT2);
    m_contourBuffers.insert(element, b);
}

void GraphWindow::ClearBuffersAndLabels() {
    m_contourBuffers.clear();
    m_fields.clear();
    m_shownElement = 0;
}

void GraphWindow::showContourOrMake(int component) {
    picStress->hide();
    picStress->clear();
    showContour(QImage());
    int c, r, body;
    GetActivePlot(c, r, body);
    const int element = body * 100 + iResol * 10 + component;
    auto it = m_contourBuffers.constFind(element);
    if (it != m_contourBuffers.constEnd()) {
        showContour(it->image, element);
        lblLeft[2]->setText(it->labels[0]);
        lblLeft[3]->setText(it->labels[1]);
        lblLeft[4]->setText(it->labels[2]);
        lblMaxPosition->setText(it->labels[3]);
        lblMaxPosition->setVisible(!it->labels[3].isEmpty());
        return;
    }
    if (ensureBodyField())
        ContourClick(component);
}

void GraphWindow::optContour_Click(int component) {
    if (!bContour)
        return;
    showContourOrMake(component);
}

void GraphWindow::optResolution_Click(int index) {
    // A read-out of the old grid would stand beside a picture without its cross-hair.
    picStress->hide();
    clearLabels();
    data.clearBodyFlags();
    iResol = index;
    emit resolutionChanged(iResol);
    if (!bContour)
        return;
    SwitchContour();
    showContour(QImage());
    int c, r, body;
    GetActivePlot(c, r, body);
    if (m_contourBuffers.contains(body * 100 + iResol * 10 + selectedComponent()))
        showContourOrMake(selectedComponent());
    else
        ShowGraph(true, selectedComponent());
}

// ---------------------------------------------------------------- read-out

void GraphWindow::contourMouseDown(QPoint at) {
    if (helpPointerActive(m_services))
        endHelpMode(m_services);
    // The read-out reads the field of the picture shown: a picture restored from its buffer
    // may belong to another resolution than the field computed last.
    const auto shown = m_contourBuffers.constFind(m_shownElement);
    if (!bContour || shown == m_contourBuffers.constEnd() || !shown->field)
        return;
    const CalculationResults& res = m_source.results();
    const double s = lineContact() ? res.dblContactWidth : res.dblRadiusB;
    const ContourPoint pt =
        contourPointAt(*shown->field, m_shownElement % 10, at.x(), at.y(), s, m_shownElement / 10 % 10);
    auto text = [this](double value, const QString& key) { return valueText(value, key); };
    picStress->setText(QStringLiteral("Stress = ") + text(pt.value / 1e6, QStringLiteral("MPa")) +
                       QStringLiteral("\n         X = ") + text(pt.x * 1e6, QStringLiteral("um")) +
                       QStringLiteral("\n         Z = ") + text(-pt.z * 1e6, QStringLiteral("um")));
    picStress->show();
    // The read-out box lengthens the option column: let the window grow with it.
    arrangeLayout();
    // Restore the stored picture, then the cross-hair.
    QImage image = shown->image;
    drawCrossHair(image, at);
    m_contourImage = image;
    picContour->setPixmap(QPixmap::fromImage(image));
    m_lastClick = at;
}

} // namespace calvoro

namespace calvoro {

void GraphWindow::updateSurfaceTractionBox() {
    const bool offered = m_source.slipSolution() != nullptr && bContour;
    chkSurfaceTraction->setVisible(offered);
    if (offered && chkSurfaceTraction->isChecked())
        showSurfaceTraction();
}

bool GraphWindow::showSurfaceTraction() {
    const SlipSolution* slip = m_source.slipSolution();
    if (!slip)
        return false;
    // Over the width of the contour pictures, whose -b and +b marks then hold; the traction of
    // no slip grows without bound at the edge, so its scale stops at four times the mean traction.
    const double b = slip->b;
    const double xEnd = 1.101449275362 * b;
    TractionProfile profile;
    if (!surfaceTractionProfile(*slip, -xEnd, xEnd, 480, profile, m_source.engineHost()))
        return false;
    PlotCurve q, limit;
    q.colour = curvecolour::blue;
    limit.colour = curvecolour::red;
    limit.pattern = CurvePattern::Dashed;
    double top = 0;
    for (const TractionSample& t : profile.samples) {
        q.x.push_back(t.x);
        q.y.push_back(t.q);
        limit.x.push_back(t.x);
        limit.y.push_back(t.muP);
        top = std::max(top, t.muP);
    }
    if (slip->verdict == SlipVerdict::NoSlip) {
        const double mean = slip->line ? slip->Q / slip->length / (2 * b) : slip->Q / (kTruePi * slip->a * b);
        top = std::max(top, 4 * mean);
        for (double& v : q.y)
            v = std::min(v, 1.05 * top);
    }
    if (!(top > 0))
        top = 1;
    AxisScale scale;
    scale.width = kContourWidth;
    scale.height = kContourHeight;
    scale.setScale(-xEnd, xEnd, 0, 1.1 * top);
    QImage image = drawLinePlot(scale, 1e-6, 1e6, {limit, q});
    // The stick zone between two green lines; its edge values and the units along the bottom.
    QPainter p(&image);
    p.setPen(QPen(curvecolour::green, 2, Qt::DashLine));
    for (double x : {-profile.stickEnd, profile.stickEnd}) {
        const int px = int(std::lround(scale.pixelX(x)));
        p.drawLine(px, 0, px, kContourHeight);
    }
    p.setPen(Qt::black);
    const ValueText c = m_source.formatValue(profile.stickEnd / 1e-6, QStringLiteral("um"));
    const ValueText peak = m_source.formatValue(top / 1e6, QStringLiteral("MPa"));
    p.drawText(QRect(4, 2, kContourWidth - 8, 16), Qt::AlignLeft, QStringLiteral("c = %1 %2").arg(c.number, c.unit));
    p.drawText(QRect(4, 2, kContourWidth - 8, 16), Qt::AlignRight, QStringLiteral("%1 %2").arg(peak.number, peak.unit));
    p.end();
    showContour(image);
    for (QLabel* l : lblLeft)
        if (l)
            l->hide();
    picColorScale->hide();
    lblMaxPosition->setText(L(kSurfaceTractionLegendLine));
    lblMaxPosition->show();
    return true;
}

} // namespace calvoro
