// The graph window: construction, opening and closing beside its owner, what the source's
// signals start (a calculation begins, new results, no results), the graph-type and body
// options, the shared layout of the plot area and the mouse on the window.
#include "graphs/graphwindow.h"

#include "graphs/figure.h"

#include "graphs/contourplot.h"
#include "graphs/graphexport.h"
#include "graphs/graphsource.h"
#include "graphs/graphwindowlayout.h"
#include "support/helpmode.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>

namespace calvoro {

using namespace graphlayout;

GraphWindow::GraphWindow(Services& services, GraphSource& source, QWidget* owner)
    : QWidget(owner, Qt::Window), m_services(services), m_source(source), m_owner(owner) {
    setObjectName(QStringLiteral("frmGraphs"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    buildControls();
    connectHandlers();
    // The source tells every change of the calculation; a closed window has nothing to redo
    // and loads afresh when it opens.
    connect(&source, &GraphSource::calculationStarting, this, [this] {
        if (m_loaded)
            resetBeforeCalculation();
    });
    connect(&source, &GraphSource::resultsChanged, this, [this] {
        if (m_loaded)
            refreshAfterCalculation();
    });
    connect(&source, &GraphSource::resultsCleared, this, [this] {
        if (m_loaded)
            clearGraph();
    });
    connect(&source, &GraphSource::languageChanged, this, [this] {
        if (m_loaded)
            setLanguage();
    });
}

QString GraphWindow::L(int n) const {
    return m_source.text(n);
}

bool GraphWindow::lineContact() const {
    return m_source.lineContact();
}

bool GraphWindow::tractionOn() const {
    return m_source.tangentialLoad();
}

bool GraphWindow::lineGraphsOffered() const {
    // Sliding shows its field as contours only; the depth views of partial and no slip show the
    // superposed field below the centre.
    return !tractionOn() || m_source.slipSolution() != nullptr;
}

bool GraphWindow::si() const {
    return m_source.unitsSI();
}

QString GraphWindow::valueText(double siValue, DisplayQuantity q) const {
    const ValueText v = m_source.formatValue(siValue, q);
    return v.number + QLatin1Char(' ') + v.unit;
}

QString GraphWindow::readOutLengthText(double metres) const {
    const ValueText v = m_source.formatReadOutLength(metres);
    return v.number + QLatin1Char(' ') + v.unit;
}

void GraphWindow::showContactSketch(const QString& name) {
    picContactType->setPixmap(m_pictures.picture(QStringLiteral(":/legends/%1.svg").arg(name),
                                                 picContactType->size() - QSize(8, 8), devicePixelRatioF()));
}

// ---------------------------------------------------------------- opening and closing

void GraphWindow::formLoad() {
    data = GraphData{};
    bContour = false;
    bGraphMade = false;
    iResol = 2;
    iGridDiv = 12;
    axis = AxisScale{};
    axis.width = kPlotWidth;
    axis.height = kPlotHeight;
    axis.gridDiv = iGridDiv;
    currentView = GraphView::None;
    ClearBuffersAndLabels();
    optResolution[2]->setChecked(true);
    optContour[7]->setChecked(true);
    optBody1->setChecked(true);
    chkOnTop->setChecked(false);
    lblHorValue->clear();
    lblVertValue->clear();
    // The export folder: the one used last, else the documents folder.
    FigureFormat format;
    m_pictureFormat =
        figureFormatFromName(m_source.pictureFormat(), format) ? figureFormatName(format) : QStringLiteral("PNG");
    m_lineZoom = m_contourZoom = m_tractionZoom = Zoom{};
    const QString folder = m_source.dataFolder();
    txtMap->setText(!folder.isEmpty() ? folder : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    setLanguage();
    SwitchLineEllipt(lineContact() ? ContactKind::Line : ContactKind::Point);
    placeWindow();
    m_loaded = true;
}

void GraphWindow::placeWindow() {
    // Below the owner (the main window); else right of it; else left of it (never off the left edge).
    const QRect mainFrame = m_owner ? m_owner->frameGeometry() : QRect();
    const QScreen* screen = m_owner && m_owner->screen() ? m_owner->screen() : QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1600, 1000);
    // Before the first show the frame is unknown: allow for a title bar and borders.
    const QSize me = isVisible() ? frameGeometry().size() : size() + QSize(8, 32);
    QPoint at(mainFrame.left(), mainFrame.bottom() + 1);
    if (at.y() + me.height() > avail.bottom()) {
        at = QPoint(mainFrame.right() + 1, mainFrame.top());
        if (at.x() + me.width() > avail.right())
            at = QPoint(std::max(0, mainFrame.left() - me.width()), mainFrame.top());
    }
    move(at);
}

void GraphWindow::showGraphs() {
    const bool wasVisible = isVisible();
    if (!wasVisible) {
        EnableClicks(false);
        formLoad();
    }
    emit openChanged(true);
    emit resolutionChanged(iResol);
    show();
    raise();
    activateWindow();
    // Results of an earlier run that the inputs no longer give (an input out of range since)
    // are not drawn: the window stays empty until the next valid calculation.
    if (!m_source.resultsValid()) {
        ShowViewPanel(GraphView::None); // no legend or maxima panel without a graph
        clearGraph();
        return;
    }
    if (wasVisible && bGraphMade) {
        EnableClicks(true);
        return;
    }
    m_contourForTraction = tractionOn();
    if (tractionOn()) {
        optGraphType[1]->setChecked(true);
        optGraphType[0]->setEnabled(lineGraphsOffered());
        bContour = true;
        updateSurfaceTractionBox();
        if (!bGraphMade)
            ShowGraph(true, 7);
    } else {
        optGraphType[0]->setEnabled(true);
        optGraphType[0]->setChecked(true);
        bContour = false;
        updateSurfaceTractionBox();
        if (!bGraphMade)
            ShowGraph(false);
    }
    EnableClicks(true);
}

void GraphWindow::closeEvent(QCloseEvent* event) {
    if (m_loaded) {
        m_loaded = false;
        emit exportFolderChanged(txtMap->text());
        emit openChanged(false);
    }
    event->accept();
}

// ---------------------------------------------------------------- calculation changes

void GraphWindow::clearGraph() {
    ++m_generation; // a grid still being computed belongs to no valid calculation
    m_fieldScheduled = false;
    lblBusy->hide();
    lblCalculating->hide();
    data.clearSampleFlags();
    clearPlot();
    clearLabels();
    bGraphMade = false;
    picClickValue->hide();
    picStress->hide();
    // Captions go with their values: a caption without a number reads as a missing result.
    for (QLabel* l :
         {lblMax1, lblMax2, lblMaxLine1, lblMaxLine2, LabMaxValue1, LabMaxValue2, LabMaxValueLine1, LabMaxValueLine2})
        l->clear();
    // The contour of the last valid calculation goes too, with its scale and stored pictures;
    // a click then reads nothing.
    ClearBuffersAndLabels();
    data.clearBodyFlags();
    showContour(QImage());
    picColorScale->hide();
    updateSurfaceTractionBox();
    EnableClicks(false);
    // Nothing valid to show: keep the buttons that do not need results.
    picOptions->setEnabled(true);
    for (QWidget* w : {picGraphType, picBodies, picViewPoint, picViewLine, picContourOptions})
        w->setEnabled(false);
    cmdExport->setEnabled(false);
}

void GraphWindow::resetBeforeCalculation() {
    data.clearSampleFlags();
    bGraphMade = false;
    // A contour stays on show until the grid of the new calculation replaces it.
    if (bContour && m_shownElement != 0)
        return;
    clearPlot();
    clearLabels();
    lblCalculating->show();
    lblCalculating->raise();
}

void GraphWindow::refreshAfterCalculation() {
    ++m_generation;
    data.clearBodyFlags();
    for (QWidget* w : {picGraphType, picBodies, picViewPoint, picViewLine, picContourOptions})
        w->setEnabled(true);
    // A failed run before this one disabled the views (clearGraph).
    EnableClicks(true);
    // A contour plot the tangential force brought returns to the line graphs when the force goes;
    // one the user chose without it stays.
    const bool contourChosen = bContour && !m_contourForTraction && !tractionOn();
    m_contourForTraction = tractionOn();
    // Partial and no slip offer the line graphs too: a shown one stays, with the superposed field.
    if (tractionOn() && !(lineGraphsOffered() && !bContour)) {
        optGraphType[1]->setChecked(true);
        optGraphType[0]->setEnabled(lineGraphsOffered());
        const bool wasContour = bContour && (m_shownElement != 0 || tractionShown());
        bContour = true;
        updateSurfaceTractionBox();
        if (wasContour && tractionShown()) {
            // The traction plot needs no field; it is made when the plot goes back to the contour.
            lblCalculating->hide();
            ClearBuffersAndLabels();
            showSurfaceTraction();
        } else if (wasContour) {
            // The picture of the last calculation stays until the new grid is there.
            lblCalculating->hide();
            scheduleFieldWork(selectedComponent());
        } else {
            ClearBuffersAndLabels();
            ShowGraph(true, selectedComponent());
        }
    } else if (contourChosen) {
        optGraphType[0]->setEnabled(true);
        updateSurfaceTractionBox();
        lblCalculating->hide();
        if (m_shownElement != 0) {
            // The picture of the last calculation stays until the new grid is there.
            scheduleFieldWork(selectedComponent());
        } else {
            ClearBuffersAndLabels();
            ShowGraph(true, selectedComponent());
        }
    } else {
        ClearBuffersAndLabels();
        optGraphType[0]->setEnabled(true);
        optGraphType[0]->setChecked(true);
        bContour = false;
        updateSurfaceTractionBox();
        ShowGraph(false);
    }
    txtMap_Change();
}

// ---------------------------------------------------------------- options and state

void GraphWindow::bodyClicked() {
    picStress->hide();
    if (bContour)
        showContourOrMake(selectedComponent());
    else if (bGraphMade || currentView != GraphView::None)
        drawView(currentView == GraphView::None ? GraphView::Zellipt : currentView);
}

void GraphWindow::graphTypeClicked(int index) {
    // Partial and no slip offer both kinds: the traction box belongs to the contour plots.
    bContour = index == 1;
    updateSurfaceTractionBox();
    clearLabels();
    if (bContour)
        ShowGraph(true, selectedComponent());
    else
        ShowGraph(false);
    txtMap_Change(); // the export button belongs to the line graphs
}

int GraphWindow::selectedBody() const {
    return optBody2->isChecked() ? 2 : 1;
}

int GraphWindow::selectedComponent() const {
    for (int i = 2; i <= kLastComponent; ++i)
        if (optContour[i]->isChecked())
            return i;
    return 7;
}

bool GraphWindow::GetActivePlot(int& component, int& resolution, int& body) const {
    component = 0;
    resolution = 0;
    body = 0;
    for (int i = 2; i <= kLastComponent; ++i)
        if (optContour[i]->isChecked())
            component = i;
    for (int i = 1; i <= 3; ++i)
        if (optResolution[i]->isChecked())
            resolution = i;
    body = optBody1->isChecked() ? 1 : optBody2->isChecked() ? 2 : 0;
    return component != 0 && resolution != 0 && body != 0;
}

void GraphWindow::EnableClicks(bool enable) {
    picGraphType->setEnabled(enable);
    picBodies->setEnabled(enable);
    cmdExport->setEnabled(enable && isValidFolderText(txtMap->text()));
    if (lineContact()) {
        picViewLine->setEnabled(enable);
        picLineZ->setEnabled(enable);
        picTrescaLine->setEnabled(enable);
        if (!enable)
            data.bStressZline = false;
    } else {
        for (QWidget* w : {static_cast<QWidget*>(optSxyZ0), static_cast<QWidget*>(optDz),
                           static_cast<QWidget*>(optTresca), static_cast<QWidget*>(optForceDz)})
            w->setEnabled(enable);
        picViewPoint->setEnabled(true);
        for (QCheckBox* b : {chkSx, chkSy, chkSz, chkTxz, chkTyz})
            b->setEnabled(enable);
        if (!enable)
            data.bStressesZCalc = data.bSxyZ0Calc = data.bDzCalc = false;
    }
    if (bContour)
        picContourOptions->setEnabled(enable);
}

void GraphWindow::logError(const QString& where, const QString& detail) {
    m_source.engineHost().logError(where.toStdString(), detail.toStdString(), {});
}

// ---------------------------------------------------------------- layout

void GraphWindow::arrangeLayout() {
    // The designed sizes are the smallest; the plot takes whatever the window has beyond them.
    const int minW = bContour ? kPlotLeft + kContourWidth + 160 + kColumnWidth + 12
                              : m_plotLeft + kPlotWidth + 48 + kColumnWidth + 12;
    picOptions->adjustSize();
    const int columnHeight = picOptions->sizeHint().height();
    const int minH = std::max(bContour ? kPlotTop + kContourHeight + 64 : kLegendTop + 60, columnHeight + 16);
    setMinimumSize(minW, minH);
    const int W = std::max(width(), minW), H = std::max(height(), minH);
    if (W != width() || H != height())
        resize(W, H);
    const int columnLeft = W - kColumnWidth - 12;
    picOptions->setGeometry(columnLeft, 8, kColumnWidth, H - 16);

    if (bContour) {
        // The contour figure draws its own axes, titles and colour scale.
        for (QWidget* w :
             {static_cast<QWidget*>(lblXunit), static_cast<QWidget*>(lblYunit), static_cast<QWidget*>(picArrowRight),
              static_cast<QWidget*>(picArrowUp), static_cast<QWidget*>(picColorScale)})
            w->hide();
        // The line under the picture takes the lines its text needs at the picture's width.
        const int labelW = std::max(1, columnLeft - 16 - 8);
        const int labelH = locationLabelHeight(labelW);
        const QSize figure(columnLeft - 16, H - 16 - 8 - labelH);
        lblMaxPosition->setGeometry(16, H - 8 - 4 - labelH, labelW, labelH);
        if (picContour->geometry() != QRect(QPoint(8, 8), figure)) {
            picContour->setGeometry(QRect(QPoint(8, 8), figure));
            repaintContourArea();
        }
        lblCalculating->move(8 + (figure.width() - lblCalculating->width()) / 2, 8 + figure.height() / 3);
        update();
        return;
    }

    const int plotW = columnLeft - 48 - m_plotLeft;
    const int legendTop = H - 60;
    const int plotH = legendTop - 3 - kPlotTop;
    for (QWidget* strip : {picStressZ, picStressZ0, picDz, picTresca, picLineZ, picTrescaLine})
        strip->setGeometry(m_plotLeft, legendTop, plotW + 40, strip->height());
    lblCalculating->move(m_plotLeft + (plotW - lblCalculating->width()) / 2, kPlotTop + 90);
    // Captions and arrows round the plot.
    lblXunit->adjustSize();
    lblXunit->move(m_plotLeft + (plotW - lblXunit->width()) / 2, 4);
    picArrowRight->move(lblXunit->x() + lblXunit->width() + 5, lblXunit->y() + (lblXunit->height() - 10) / 2);
    lblXunit->show();
    picArrowRight->show();
    lblYunit->adjustSize();
    const int yCaption = kPlotTop + plotH / 2 - lblYunit->height() / 2;
    lblYunit->move(kCaptionLeft, yCaption);
    picArrowUp->move(lblYunit->x() + (lblYunit->width() - 10) / 2, yCaption - 3 - 28);
    lblYunit->show();
    picArrowUp->show();
    const QRect plot(m_plotLeft, kPlotTop, plotW, plotH);
    if (picSxyz->geometry() != plot) {
        const bool resized = picSxyz->size() != plot.size();
        picSxyz->setGeometry(plot);
        if (resized) {
            axis.width = plotW;
            axis.height = plotH;
            // More grid lines on a larger plot, so that their spacing stays about the designed one.
            iGridDiv =
                std::max(12, static_cast<int>(12 * std::min(plotW / double(kPlotWidth), plotH / double(kPlotHeight))));
            if (m_fittingLabels) {
                // The plot moved for its labels: the drawing under way paints it.
            } else if (bGraphMade && currentView != GraphView::None && m_loaded) {
                // A read-out stays with its cross-hair where the pointer was: the window grows for
                // a taller read-out box, which draws the plot anew.
                const bool readOut = picClickValue->isVisible();
                drawView(currentView);
                if (readOut && QRect(QPoint(0, 0), picSxyz->size()).contains(m_lastClick))
                    showLineReadOut(m_lastClick);
            } else {
                clearPlot();
            }
        }
    }
    update();
}

int GraphWindow::locationLabelHeight(int width) const {
    const int line = lblMaxPosition->fontMetrics().height() + 4;
    if (lblMaxPosition->text().isEmpty())
        return line;
    return std::max(line, lblMaxPosition->heightForWidth(width));
}

void GraphWindow::fitLocationLabel() {
    // A text of another number of lines than the label has room for: the picture makes room.
    if (bContour && lblMaxPosition->height() != locationLabelHeight(lblMaxPosition->width()))
        arrangeLayout();
}

void GraphWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_loaded)
        arrangeLayout();
}

void GraphWindow::clearLabels() {
    for (int i = 0; i < kAxisLabels; ++i) {
        lblTop[i]->hide();
        lblLeft[i]->hide();
        lblLeft[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    lblMaxPosition->clear();
    lblMaxPosition->hide();
}

void GraphWindow::clearPlot() {
    QImage blank(picSxyz->size().expandedTo(QSize(kPlotWidth, kPlotHeight)), QImage::Format_RGB32);
    blank.fill(Qt::white);
    m_curves.clear();
    showPlot(blank);
}

void GraphWindow::showPlot(const QImage& image) {
    m_plotImage = image;
    picSxyz->setPixmap(QPixmap::fromImage(image));
}

void GraphWindow::showContour(const QImage& image, int element) {
    m_shownElement = image.isNull() ? 0 : element;
    if (image.isNull()) {
        QImage blank(picContour->size().expandedTo(QSize(kContourWidth, kContourHeight)), QImage::Format_RGB32);
        blank.fill(Qt::white);
        m_contourImage = blank;
        m_contourLayout = ContourLayout{};
    } else {
        m_contourImage = image;
    }
    picContour->setPixmap(QPixmap::fromImage(m_contourImage));
}

void GraphWindow::setCaptions(const QString& horizontal, const QString& vertical) {
    // The language lines write "um": the axes show the micro sign, as the read-outs and the
    // saved pictures do.
    lblXunit->setText(withMicroSign(horizontal));
    lblYunit->setText(withMicroSign(vertical));
    arrangeLayout();
}

// ---------------------------------------------------------------- mouse

bool GraphWindow::eventFilter(QObject* watched, QEvent* event) {
    // The column's content changed (a maxima panel, a read-out, a view's options): the window's
    // smallest size follows it, also when the window is at its smallest already.
    if (watched == picOptions && event->type() == QEvent::LayoutRequest && m_loaded)
        arrangeLayout();
    const bool onPlot = watched == picSxyz || watched == picContour;
    if (onPlot) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* me = static_cast<QMouseEvent*>(event);
            m_dragFrom = me->position().toPoint();
            m_dragging = false;
            if (watched == picSxyz)
                plotMouseDown(m_dragFrom);
            else
                contourMouseDown(m_dragFrom);
            return true;
        }
        case QEvent::MouseMove: {
            // Dragging with the button held moves the plot; a small wobble of a click does not.
            auto* me = static_cast<QMouseEvent*>(event);
            if (!(me->buttons() & Qt::LeftButton))
                break;
            const QPoint at = me->position().toPoint();
            if (!m_dragging && (at - m_dragFrom).manhattanLength() < 5)
                return true;
            m_dragging = true;
            panBy(at - m_dragFrom);
            m_dragFrom = at;
            return true;
        }
        case QEvent::MouseButtonDblClick:
            resetZoom();
            return true;
        case QEvent::Wheel: {
            auto* we = static_cast<QWheelEvent*>(event);
            const double notches = we->angleDelta().y() / 120.0;
            if (notches != 0)
                zoomAt(we->position(), std::pow(1.25, notches));
            return true;
        }
        default:
            break;
        }
    }
    if (watched == txtMap && event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        const QString t = ke->text();
        if (!t.isEmpty() && t.at(0).unicode() >= 32 && !folderKeyAccepted(txtMap->text(), t.at(0).unicode()))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------- zoom

void GraphWindow::zoomAt(QPointF pixel, double factor) {
    if (!(factor > 0) || !std::isfinite(factor))
        return;
    // The point under the mouse stays where it is; x and z of a contour keep one scale.
    const bool traction = tractionShown();
    Zoom& z = traction ? m_tractionZoom : bContour ? m_contourZoom : m_lineZoom;
    double fx, fy;
    if (traction) {
        const QRectF f = m_tractionPlot;
        if (f.width() <= 0 || f.height() <= 0)
            return;
        fx = std::clamp((pixel.x() - f.left()) / f.width(), 0.0, 1.0);
        fy = std::clamp(1 - (pixel.y() - f.top()) / f.height(), 0.0, 1.0); // values grow upwards
    } else if (bContour) {
        const QRectF f = m_contourLayout.field;
        if (f.width() <= 0 || f.height() <= 0)
            return;
        fx = std::clamp((pixel.x() - f.left()) / f.width(), 0.0, 1.0);
        fy = std::clamp((pixel.y() - f.top()) / f.height(), 0.0, 1.0);
    } else {
        if (axis.width <= 0 || axis.height <= 0)
            return;
        fx = std::clamp(pixel.x() / axis.width, 0.0, 1.0);
        fy = std::clamp(1 - pixel.y() / axis.height, 0.0, 1.0); // values grow upwards
    }
    if (z.zoomAbout(fx, fy, factor))
        redrawAfterZoom();
}

void GraphWindow::panBy(QPointF pixels) {
    const bool traction = tractionShown();
    Zoom& z = traction ? m_tractionZoom : bContour ? m_contourZoom : m_lineZoom;
    // Fractions of the part shown, which the zoom moves by.
    double du, dv;
    if (traction) {
        const QRectF f = m_tractionPlot;
        if (f.width() <= 0 || f.height() <= 0)
            return;
        du = -pixels.x() / f.width();
        dv = pixels.y() / f.height();
    } else if (bContour) {
        const QRectF f = m_contourLayout.field;
        if (f.width() <= 0 || f.height() <= 0)
            return;
        du = -pixels.x() / f.width();
        dv = -pixels.y() / f.height();
    } else {
        du = -pixels.x() / std::max(1, axis.width);
        dv = pixels.y() / std::max(1, axis.height);
    }
    if (z.panBy(du, dv))
        redrawAfterZoom();
}

void GraphWindow::resetZoom() {
    (tractionShown() ? m_tractionZoom : bContour ? m_contourZoom : m_lineZoom) = Zoom{};
    redrawAfterZoom();
}

void GraphWindow::redrawAfterZoom() {
    picClickValue->hide();
    picStress->hide();
    if (bContour) {
        repaintContourArea();
    } else if (bGraphMade && currentView != GraphView::None) {
        drawView(currentView);
    }
}

void GraphWindow::mousePressEvent(QMouseEvent* event) {
    // A click on the background ends a pending help pointer.
    if (helpPointerActive(m_services))
        endHelpMode(m_services);
    QWidget::mousePressEvent(event);
}

} // namespace calvoro
