// The contour plots of the graph window: the contour layout, the stress field of the
// selected body at the chosen resolution (full slip, or the superposed field of partial and
// no slip), the pictures kept per body, resolution and component, the surface traction plot
// of partial and no slip, and the read-out of the field or the traction under the mouse.
#include "engine/constants.h"
#include "graphs/colourscale.h"
#include "graphs/contourplot.h"
#include "graphs/graphsource.h"
#include "graphs/graphwindow.h"
#include "graphs/graphwindowlayout.h"
#include "graphs/lineplot.h"
#include "graphs/sampling/linesampling.h"
#include "graphs/sampling/pointsampling.h"
#include "graphs/tractionfigure.h"
#include "language/english/linenames.h"
#include "run/rules/tangentialload.h"
#include "session/units.h"
#include "support/helpmode.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cmath>

namespace calvoro {

using namespace graphlayout;

void GraphWindow::SwitchContour() {
    bContour = true;
    showContour(QImage());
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
    cmdExportGrid->show();
    picXYCoord->hide();
    const bool adirX = m_source.largerAxisAlongX();
    const bool circular = m_source.circular();
    optContour[5]->setText(!lineContact() && adirX ? QStringLiteral("Tzy") : QStringLiteral("Tzx"));
    showContactSketch(lineContact() ? QStringLiteral("LineContact")
                      : circular    ? QStringLiteral("CircularContact")
                                 : (adirX ? QStringLiteral("EllipticContactXA") : QStringLiteral("EllipticContactYA")));

    clearLabels();
    lblXunit->setText(L(lines::kXPosition));
    lblYunit->setText(QStringLiteral("Z"));
    // The figure draws its axes, their values and the colour scale itself.
    for (int i = 0; i < kAxisLabels; ++i) {
        lblTop[i]->hide();
        lblLeft[i]->hide();
    }
    picColorScale->hide();
    arrangeLayout();
}

GraphWindow::FieldJob GraphWindow::fieldJob(int component) const {
    FieldJob job;
    job.generation = m_generation;
    job.body = selectedBody();
    job.resolution = iResol;
    job.component = component;
    const CalculationInputs& in = m_source.inputs();
    job.nu = job.body == 1 ? in.dblNu1 : in.dblNu2;
    job.mu = in.uFric;
    job.line = lineContact();
    job.circular = m_source.circular();
    // What the full-slip stage reads, not the engine's own grids.
    if (job.line) {
        const LineContactState& src = m_source.lineContactEngine().state();
        job.lineState.dblB = src.dblB;
        job.lineState.dblSigmaMaxLine = src.dblSigmaMaxLine;
    } else {
        const PointContactState& src = m_source.pointContactState();
        job.pointState.dblRadiusA = src.dblRadiusA;
        job.pointState.dblRadiusB = src.dblRadiusB;
        job.pointState.dblSigmaMax = src.dblSigmaMax;
        job.pointState.fullSlipCache = src.fullSlipCache;
    }
    if (const SlipSolution* slip = m_source.slipSolution())
        job.slip = *slip;
    return job;
}

bool GraphWindow::computeBodyField(const FieldJob& job, GraphData& data, const EngineHost& host) {
    const int body = job.body;
    if (job.slip) {
        // Partial or no slip: the superposed field at the window's resolution. The engine's
        // full-slip fields play no part: they are those of sliding.
        SlipField field;
        if (!calcSlipField(*job.slip, job.nu, true, job.resolution, field, host, job.pointState.fullSlipCache))
            return false;
        (body == 1 ? data.CombiNT1 : data.CombiNT2) = std::move(field.grid);
        (body == 1 ? data.contourExtremes1 : data.contourExtremes2) = field.extremes;
        TractionMaxima& t = body == 1 ? data.traction1 : data.traction2;
        t.dTractShearMax = field.shearMax;
        t.dTractShearDepth = field.shearDepth;
        t.dMisesMax = field.misesMax;
        t.dTractMisesDepth = field.misesDepth;
        (body == 1 ? data.bBody1Done : data.bBody2Done) = true;
        return true;
    }
    if (job.line) {
        int resolution = job.resolution;
        return calcBodyLine(data, job.lineState, job.nu, job.mu, body, resolution, host);
    }
    return calcBodyI(data, job.pointState, job.nu, job.mu, body, job.resolution, job.circular, host);
}

bool GraphWindow::ensureBodyField() {
    const int body = selectedBody();
    if (body == 1 ? data.bBody1Done : data.bBody2Done)
        return true;
    lblCalculating->show();
    lblCalculating->raise();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = computeBodyField(fieldJob(selectedComponent()), data, m_source.engineHost());
    if (ok)
        m_fields.insert(body * 10 + iResol,
                        std::make_shared<const StressGrid>(body == 1 ? data.CombiNT1 : data.CombiNT2));
    QApplication::restoreOverrideCursor();
    lblCalculating->hide();
    return ok;
}

bool GraphWindow::fieldWorkPending() const {
    return m_fieldScheduled || (m_fieldWatcher && m_handledSerial != m_jobSerial);
}

void GraphWindow::scheduleFieldWork(int component) {
    m_scheduledComponent = component;
    lblBusy->show();
    lblBusy->raise();
    if (m_fieldScheduled)
        return; // several calculations in one event: the latest is the one started
    m_fieldScheduled = true;
    QTimer::singleShot(0, this, [this] { startScheduledFieldWork(); });
}

void GraphWindow::startScheduledFieldWork() {
    if (!m_fieldScheduled)
        return;
    m_fieldScheduled = false;
    startFieldWork(m_scheduledComponent);
}

void GraphWindow::startFieldWork(int component) {
    if (!m_fieldWatcher) {
        m_fieldWatcher = new QFutureWatcher<FieldOutcome>(this);
        connect(m_fieldWatcher, &QFutureWatcherBase::finished, this, [this] { fieldWorkFinished(); });
    }
    lblBusy->show();
    lblBusy->raise();
    if (m_fieldWatcher->isRunning()) {
        // Only the latest calculation's grid is wanted: it starts when the running one ends.
        m_fieldQueued = true;
        m_queuedComponent = component;
        return;
    }
    ++m_jobSerial;
    const FieldJob job = fieldJob(component);
    m_fieldWatcher->setFuture(QtConcurrent::run([job] {
        FieldOutcome out;
        out.job = job;
        MemoryErrorLog log;
        EngineHost host;
        host.errorLog = &log;
        out.ok = computeBodyField(job, out.data, host);
        out.log = log.entries;
        return out;
    }));
}

void GraphWindow::fieldWorkFinished() {
    // Handled once: from the watcher's signal or from finishFieldWork, whichever comes first.
    if (!m_fieldWatcher->future().isFinished() || m_handledSerial == m_jobSerial)
        return;
    m_handledSerial = m_jobSerial;
    FieldOutcome out = m_fieldWatcher->future().takeResult();
    for (const std::string& entry : out.log)
        if (m_source.engineHost().errorLog)
            m_source.engineHost().errorLog->writeErrorLog(entry);
    if (m_fieldQueued) {
        // A newer calculation came in meanwhile: this grid is void, the latest one starts.
        m_fieldQueued = false;
        startFieldWork(m_queuedComponent);
        return;
    }
    lblBusy->hide();
    // Void when a calculation, a failed one or another choice of body or resolution came since.
    if (out.job.generation != m_generation || !bContour || out.job.body != selectedBody() ||
        out.job.resolution != iResol)
        return;
    const int body = out.job.body;
    bool& done = body == 1 ? data.bBody1Done : data.bBody2Done;
    done = out.ok;
    if (!out.ok) {
        ClearBuffersAndLabels();
        showContour(QImage());
        return;
    }
    (body == 1 ? data.CombiNT1 : data.CombiNT2) = std::move(body == 1 ? out.data.CombiNT1 : out.data.CombiNT2);
    (body == 1 ? data.contourExtremes1 : data.contourExtremes2) =
        body == 1 ? out.data.contourExtremes1 : out.data.contourExtremes2;
    (body == 1 ? data.traction1 : data.traction2) = body == 1 ? out.data.traction1 : out.data.traction2;
    ClearBuffersAndLabels();
    m_fields.insert(body * 10 + iResol, std::make_shared<const StressGrid>(body == 1 ? data.CombiNT1 : data.CombiNT2));
    ContourClick(selectedComponent());
}

void GraphWindow::finishFieldWork() {
    startScheduledFieldWork();
    // A queued grid starts when the running one is handled: wait for both.
    for (int round = 0; round < 3 && m_fieldWatcher && m_handledSerial != m_jobSerial; ++round) {
        m_fieldWatcher->waitForFinished();
        fieldWorkFinished();
    }
}

void GraphWindow::ContourClick(int component) {
    int pos = 10;
    try {
        showContour(QImage());
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const int body = selectedBody();
        const StressGrid& field = body == 1 ? data.CombiNT1 : data.CombiNT2;
        ContourExtremes ext;
        // The designed components come with the field's extremes; the principal ones from the grid.
        const bool designed = component <= 8;
        if (designed ? !GetMinMaxVal(body == 1 ? data.contourExtremes1 : data.contourExtremes2, component, ext.minimum,
                                     ext.maximum, ext.maxPoint, ext.minPoint)
                     : !gridRowExtremes(field, component, ext)) {
            QApplication::restoreOverrideCursor();
            return;
        }
        pos = 100;
        const int key = contourKey(body, iResol, component);
        ContourBuffer b;
        b.field = m_fields.value(body * 10 + iResol);
        if (!b.field)
            b.field = std::make_shared<const StressGrid>(field);
        b.ext = ext;
        b.component = component;
        const ContourLabels labels = contourLabels(*b.field, ext, ContourUnits::forSystem(si()));
        b.labels = {labels.top, labels.mid, labels.bottom, labels.location};
        pos = 200;
        m_contourBuffers.insert(key, b);
        paintContourElement(key);
        bGraphMade = true;
    } catch (const std::exception& e) {
        logError(QStringLiteral("frmGraph.ContourClick"),
                 QString::fromLocal8Bit(e.what()) + QStringLiteral("\r\nPosition=%1").arg(pos));
    }
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

ContourView GraphWindow::contourView() const {
    const double s = m_source.results().b;
    const ContourView whole = ContourView::whole(s);
    const Zoom& z = m_contourZoom;
    const double w = whole.x1 - whole.x0, h = whole.z1 - whole.z0;
    return {whole.x0 + z.u0 * w, whole.x0 + z.u1 * w, whole.z0 + z.v0 * h, whole.z0 + z.v1 * h};
}

ContourFigure GraphWindow::contourFigure(const ContourBuffer& b, bool withCaption) const {
    ContourFigure f;
    f.field = b.field.get();
    f.component = b.component;
    f.ext = b.ext;
    f.s = m_source.results().b;
    f.view = contourView();
    f.units = ContourUnits::forSystem(si());
    f.xTitle = L(lines::kXPosition);
    f.zTitle = QStringLiteral("Z");
    // The section is more than twice as wide as deep, the window's room about square: the depth is
    // drawn at up to twice the scale across so that the field fills the room (the axes keep
    // their values). The picture kept is the one shown.
    f.maxStretch = kContourStretch;
    if (withCaption) {
        f.location = b.labels[3];
        f.caption = figureCaption();
    }
    return f;
}

void GraphWindow::paintContourElement(int key) {
    // The traction plot keeps its place while a field is made or restored behind it.
    if (tractionShown() && showSurfaceTraction())
        return;
    const auto it = m_contourBuffers.constFind(key);
    if (it == m_contourBuffers.constEnd() || !it->field) {
        showContour(QImage());
        return;
    }
    const ContourFigure f = contourFigure(*it, false);
    const QSize size = picContour->size();
    m_contourLayout = layoutContourFigure(f, QSizeF(size));
    showContour(renderContourFigure(f, size), key);
    cmdExportGrid->setEnabled(true);
    lblLeft[2]->setText(it->labels[0]);
    lblLeft[3]->setText(it->labels[1]);
    lblLeft[4]->setText(it->labels[2]);
    lblMaxPosition->setText(it->labels[3]);
    lblMaxPosition->setToolTip(QString());
    lblMaxPosition->setVisible(!it->labels[3].isEmpty());
    fitLocationLabel();
    emit contourPainted();
}

const StressGrid* GraphWindow::shownField() const {
    if (!bContour)
        return nullptr;
    const auto it = m_contourBuffers.constFind(m_shownElement);
    return it == m_contourBuffers.constEnd() ? nullptr : it->field.get();
}

void GraphWindow::CopyPic2Buffer(int element) {
    // The contour is kept as its field and extremes when it is made (ContourClick): a picture
    // is painted from them at whatever size and zoom the window has.
    Q_UNUSED(element);
}

void GraphWindow::ClearBuffersAndLabels() {
    m_contourBuffers.clear();
    m_fields.clear();
    m_shownElement = 0;
}

void GraphWindow::showContourOrMake(int component) {
    picStress->hide();
    picStress->clear();
    // The traction plot needs no field: the field is made when the box is cleared.
    if (tractionShown() && showSurfaceTraction())
        return;
    showContour(QImage());
    int c, r, body;
    GetActivePlot(c, r, body);
    const int key = contourKey(body, iResol, component);
    if (m_contourBuffers.contains(key)) {
        paintContourElement(key);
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
    if (m_contourBuffers.contains(contourKey(body, iResol, selectedComponent())))
        showContourOrMake(selectedComponent());
    else
        ShowGraph(true, selectedComponent());
}

// ---------------------------------------------------------------- read-out

ContourPoint GraphWindow::contourPointAtPixel(QPointF pixel) const {
    const auto shown = m_contourBuffers.constFind(m_shownElement);
    if (!bContour || shown == m_contourBuffers.constEnd() || !shown->field)
        return {};
    double x, z;
    m_contourLayout.toField(contourView(), pixel, x, z);
    if (!m_contourLayout.field.contains(pixel))
        return {};
    return contourPointNear(*shown->field, shown->component, x, z);
}

void GraphWindow::contourMouseDown(QPoint at) {
    if (helpPointerActive(m_services))
        endHelpMode(m_services);
    if (tractionShown()) {
        tractionMouseDown(at);
        return;
    }
    // The read-out reads the field of the picture shown: a picture restored from its buffer
    // may belong to another resolution than the field computed last.
    if (!bContour || !m_contourBuffers.contains(m_shownElement))
        return;
    const ContourPoint pt = contourPointAtPixel(at);
    if (!pt.found)
        return;
    picStress->setText(QStringLiteral("Stress = ") + valueText(pt.value, DisplayQuantity::Stress) +
                       QStringLiteral("\n         X = ") + readOutLengthText(pt.x) + QStringLiteral("\n         Z = ") +
                       readOutLengthText(-pt.z));
    picStress->show();
    // The read-out box lengthens the option column: let the window grow with it.
    arrangeLayout();
    // The picture as painted, then the cross-hair.
    const int shown = m_shownElement;
    paintContourElement(shown);
    QImage image = m_contourImage;
    drawCrossHair(image, at, QColor(255, 28, 30));
    m_contourImage = image;
    picContour->setPixmap(QPixmap::fromImage(image));
    m_lastClick = at;
}

// ---------------------------------------------------------------- surface traction

bool GraphWindow::tractionShown() const {
    return bContour && chkSurfaceTraction->isChecked() && m_source.slipSolution() != nullptr;
}

void GraphWindow::updateSurfaceTractionBox() {
    const SlipSolution* slip = m_source.slipSolution();
    chkSurfaceTraction->setVisible(bContour && slip != nullptr);
    if (slip)
        chkSurfaceTraction->setToolTip(L(surfaceTractionLegendLine(*slip)));
}

LineFigure GraphWindow::tractionFigure(bool withCaption) const {
    const bool si = this->si();
    TractionFigureTexts texts;
    texts.xTitle = L(lines::kXPosition) + QStringLiteral("   ") + (si ? L(lines::kUm) : QStringLiteral("mil"));
    texts.yTitle = si ? L(lines::kStressMPa) : L(lines::kStressPsi);
    texts.stickName = QStringLiteral("\u00b1c = ") + valueText(m_traction.stickEnd, DisplayQuantity::SmallLength);
    const Zoom& z = m_tractionZoom;
    LineFigure f = surfaceTractionFigure(m_traction, si, iGridDiv, texts, z.u0, z.u1, z.v0, z.v1);
    if (withCaption)
        f.caption = figureCaption();
    return f;
}

bool GraphWindow::showSurfaceTraction() {
    const SlipSolution* slip = m_source.slipSolution();
    if (!slip || !surfaceTractionCurves(*slip, m_traction, m_source.engineHost()))
        return false;

    const LineFigure f = tractionFigure(false);
    const QSize size = picContour->size();
    m_tractionPlot = lineFigurePlotRect(f, QSizeF(size));
    showContour(figureImage(size, [&f](QPainter& p, QSizeF s, bool) { paintLineFigure(p, f, s); }));
    cmdExportGrid->setEnabled(false); // the grid export writes a contour's field
    // The legend under the plot, whole: on as many lines as the window's width needs.
    const QString legend = L(surfaceTractionLegendLine(*slip));
    lblMaxPosition->setText(legend);
    lblMaxPosition->setToolTip(legend);
    lblMaxPosition->show();
    bGraphMade = true;
    fitLocationLabel();
    return true;
}

void GraphWindow::tractionMouseDown(QPoint at) {
    if (!m_tractionPlot.contains(at))
        return;
    // The scale of the plot as painted: the figure's axis on the plot area's pixels.
    const LineFigure f = tractionFigure(false);
    AxisScale a = f.axis;
    a.width = static_cast<int>(m_tractionPlot.width());
    a.height = static_cast<int>(m_tractionPlot.height());
    a.setScale(f.axis.xMin, f.axis.xMax, f.axis.yMin, f.axis.yMax);
    const double x = a.valueX(at.x() - m_tractionPlot.left());
    QString text = QStringLiteral("X = ") + valueText(x, DisplayQuantity::SmallLength);
    for (const PlotCurve& c : m_traction.curves) {
        double v = 0;
        if (curveValueAt(c, x, false, v))
            text += QStringLiteral("\n") + c.name + QStringLiteral(" = ") + valueText(v, DisplayQuantity::Stress);
    }
    picStress->setText(text);
    picStress->show();
    arrangeLayout();
    showSurfaceTraction();
    QImage image = m_contourImage;
    drawCrossHair(image, at, QColor(255, 28, 30));
    m_contourImage = image;
    picContour->setPixmap(QPixmap::fromImage(image));
    m_lastClick = at;
}

void GraphWindow::repaintContourArea() {
    if (tractionShown() && showSurfaceTraction())
        return;
    if (m_shownElement)
        paintContourElement(m_shownElement);
    else
        showContour(QImage());
}

} // namespace calvoro
