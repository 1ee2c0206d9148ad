#pragma once
// The graph window: line graphs of the sampled stresses, deflection and force-approach
// curve of the current contact, and, with a tangential force, colour contour plots of the
// stress field of each body (full slip, or the superposed field of partial and no slip with
// the surface traction beside it), with a value read-out under the mouse and the export of
// the shown data. Reads the calculation through a GraphSource
// (SI units); the drawing itself is done by the plot functions of graphs/.
// The class is defined by concern: graphwindow.cpp (opening, closing, the source's signals,
// options, layout), graphwindowcontrols.cpp (controls, handlers, texts), graphwindowviews.cpp
// (line graphs and their read-out), graphwindowcontours.cpp (contour plots and their read-out)
// and graphwindowexport.cpp (the export).
#include "engine/linecontact.h"
#include "engine/partialslip.h"
#include "engine/pointcontactstate.h"
#include "graphs/axis.h"
#include "graphs/contourplot.h"
#include "graphs/figure.h"
#include "graphs/graphexport.h"
#include "graphs/graphwindowlayout.h"
#include "graphs/legendpictures.h"
#include "graphs/lineplot.h"
#include "graphs/plotzoom.h"
#include "graphs/sampling/graphdata.h"
#include "graphs/tractionfigure.h"
#include "run/displayunits.h"
#include "run/runinputs.h"

#include <QFutureWatcher>
#include <QHash>
#include <QImage>
#include <QWidget>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;

namespace calvoro {

class GraphSource;
class Services;

// The shape of a point contact the curve boxes are captioned for (the designed "Elliptic" and
// "Circular").
enum class ContactShape { Elliptic, Circular };

// The line views of the window (the designed view keys), None before one is drawn.
enum class GraphView { None, Zellipt, StressZ0, Dz, FdZ, Tresca, StressesZline, TrescaLine, ForceDzLine };

class GraphWindow : public QWidget {
    Q_OBJECT
public:
    // A top-level window of `owner` (destroyed with it, placed beside it) showing `source`.
    GraphWindow(Services& services, GraphSource& source, QWidget* owner);

    // Loads the window when it is closed, shows it and makes the graph of the current results.
    void showGraphs();

    // ---- what the window shows ----
    // Contour plots are shown (else line graphs).
    bool contourShown() const { return bContour; }
    // A graph has been made since the last calculation.
    bool graphMade() const { return bGraphMade; }
    // The contour resolution chosen: 1 high, 2 standard, 3 low.
    int resolution() const { return iResol; }
    // The line view drawn last.
    GraphView shownView() const { return currentView; }
    // The scale of the line graph shown.
    const AxisScale& lineAxis() const { return axis; }
    // A contour kept for body x 100 + resolution x 10 + component (components 2 to 8).
    bool hasContourBuffer(int element) const {
        return hasContourBuffer(element / 100, element / 10 % 10, element % 10);
    }
    bool hasContourBuffer(int body, int resolution, int component) const {
        return m_contourBuffers.contains(contourKey(body, resolution, component));
    }
    // The shown line graph or contour picture (for tests and the read-out).
    QImage plotImage() const { return m_plotImage; }
    // The curves of the line graph shown (SI values), as drawn on `lineAxis()`.
    const std::vector<PlotCurve>& shownCurves() const { return m_curves; }
    QImage contourImage() const { return m_contourImage; }
    // Where the field of the shown contour picture lies in it, and the part of the section shown.
    ContourLayout contourLayout() const { return m_contourLayout; }
    ContourView contourView() const;
    // The grid point under a pixel of the contour picture.
    ContourPoint contourPointAtPixel(QPointF pixel) const;
    // The field behind the contour picture shown (SI values, the rows of the full-slip grid);
    // nullptr while none is shown (line graphs, a blank picture, the surface traction).
    const StressGrid* shownField() const;

    // ---- pictures to keep ----
    // The lines under a kept picture: the case (contact, radii, materials, force, friction)
    // and what is shown (body, component or view).
    QStringList figureCaption() const;
    // Size and painting of the shown plot as a picture with its caption (empty size: none).
    QSize figureSize() const;
    void paintFigure(QPainter& p, QSizeF size, bool vector) const;
    // Saves the shown plot (format by suffix); false, with a message, when it cannot.
    bool saveFigureAs(const QString& path);
    void copyFigure();
    bool printFigure(QPrinter& printer);
    // Writes the grid of the shown contour (x, z, value) as a semicolon-separated file in the
    // export folder; the path written, empty on failure.
    QString exportContourGrid();
    // The save dialog; replaceable so that a test can answer it. Gets the folder it opens in, the
    // file name it offers and the filter of the last format, returns the chosen path (empty:
    // cancelled).
    using SavePathChooser = std::function<QString(const QString& folder, const QString& fileName,
                                                  const QString& filters, QString& selected)>;
    void setSavePathChooser(SavePathChooser chooser) { m_chooseSavePath = std::move(chooser); }
    // The grid of a contour is computed off the user-interface thread after each calculation;
    // meanwhile the window shows the picture it had, with a small busy sign. A calculation while
    // a grid is computed makes that grid's result void: only the latest is painted.
    bool fieldWorkPending() const;
    // Waits for the grid work in progress (and any queued after it) and paints its picture.
    void finishFieldWork();
    // Zoom of the shown plot: factor > 1 zooms in about the pixel; reset shows the whole plot.
    void zoomAt(QPointF pixel, double factor);
    void panBy(QPointF pixels);
    void resetZoom();

signals:
    // The window was loaded and shown (true), or closed (false).
    void openChanged(bool open);
    // The contour resolution chosen (1 high, 2 standard, 3 low): the engines' full-slip grids follow it.
    void resolutionChanged(int resolution);
    // The export folder to keep: the one an export used, or the folder box's text on closing.
    void exportFolderChanged(const QString& folder);
    // The picture format saved last ("PNG", "SVG" or "PDF").
    void pictureFormatChanged(const QString& format);
    // A contour picture was painted (a new field or a restored one).
    void contourPainted();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the source's signals start while the window is open.
    // Erases the plots and disables the views (no valid results).
    void clearGraph();
    // Invalidates the samples before a calculation starts.
    void resetBeforeCalculation();
    // Makes the selected graph anew after a successful calculation.
    void refreshAfterCalculation();
    // Relabels the window in the source's language.
    void setLanguage();

    // ---- state ----
    GraphData data;          // samples, full-slip fields and their flags
    AxisScale axis;          // scale of the line graph shown
    bool bContour = false;   // contour plots shown (else line graphs)
    bool bGraphMade = false; // a graph has been made since the last calculation
    int iResol = 2;          // contour resolution: 1 high, 2 standard, 3 low
    int iGridDiv = 12;
    // The last calculation had a tangential force (its contour plot was not the user's choice).
    bool m_contourForTraction = false;
    QImage picLinBuffer;                     // the line graph as drawn, without cross-hair
    GraphView currentView = GraphView::None; // the line view drawn last

    // ---- procedures ----
    void ShowGraph(bool contour, int component = 7);
    void SwitchLineEllipt(ContactKind kind); // the designed "Elliptical" (Point) or "Line"
    void SwitchContour();
    void EnableClicks(bool enable);
    // "Elliptic" or "Circular": captions, visibility and places of the point curve boxes,
    // and the boxes checked for new samples.
    void SetCurveChecks(ContactShape shape);
    void ContourClick(int component);
    void ClearBuffersAndLabels();
    // Selected component (2..8), resolution (1..3) and body (1, 2); false when one is missing.
    bool GetActivePlot(int& component, int& resolution, int& body) const;
    int selectedBody() const;
    int selectedComponent() const;
    static int contourKey(int body, int resolution, int component) {
        return body * 1000 + resolution * 100 + component;
    }

    // ---- controls (objectName = member name; arrays name_i) ----
    QLabel *picSxyz, *picContour, *picColorScale;
    static constexpr int kAxisLabels = 40;
    std::array<QLabel*, kAxisLabels> lblTop{}, lblLeft{};
    QLabel *lblXunit, *lblYunit, *picArrowRight, *picArrowUp;
    QWidget *picStressZ, *picStressZ0, *picDz, *picTresca, *picLineZ, *picTrescaLine;
    QCheckBox *chkSx, *chkSy, *chkSz, *chkTxz, *chkTyz;
    QCheckBox *chkSxx, *chkSyx, *chkSzx, *chkSxy, *chkSyy, *chkSzy;
    QCheckBox *chkDzx, *chkDzy, *chkTresca, *chkMises, *chkS1, *chkS2, *chkS3;
    QCheckBox *chkSxLine, *chkSyLine, *chkSzLine, *chkTxzLine, *chkTyzLine, *chkTrescaLine, *chkMisesLine;
    QCheckBox *chkS1Line, *chkS2Line, *chkS3Line;
    QWidget *picOptions, *picGraphType, *picBodies, *picViewPoint, *picViewLine, *picContourOptions;
    std::array<QRadioButton*, 2> optGraphType{};
    QRadioButton *optBody1, *optBody2;
    QRadioButton *optSxyzt, *optSxyZ0, *optDz, *optTresca, *optForceDz;
    QRadioButton *optStressLine, *optTrescaLine, *optForceDzLine;
    // 2..8 the designed components; 9 the maximum shear (S1 - S3)/2, 10..12 S1, S2, S3.
    static constexpr int kLastComponent = 12;
    std::array<QRadioButton*, kLastComponent + 1> optContour{};
    std::array<QRadioButton*, 4> optResolution{}; // 1..3
    QLabel* lblResolution;
    QCheckBox* chkOnTop;
    // Partial or no slip: the surface traction along x with the stick zone, in the picture
    // area of the contour plots.
    QCheckBox* chkSurfaceTraction = nullptr;
    QPushButton *cmdExport, *cmdHelp, *cmdClose;
    QPushButton *cmdSavePicture, *cmdCopyPicture, *cmdPrint, *cmdExportGrid;
    QLineEdit* txtMap;
    QFrame* picClickValue;
    QLabel *lblHorValue, *lblVertValue;
    QLabel* lblCurveValues; // each curve's value at the read-out's position
    QFrame *picMaxValues, *picMaxValuesLine;
    QLabel *lblMax1, *lblMax2, *LabMaxValue1, *LabMaxValue2;
    QLabel *lblMaxLine1, *lblMaxLine2, *LabMaxValueLine1, *LabMaxValueLine2;
    QLabel *lblCalculating, *lblMaxPosition, *picStress, *picContactType, *picXYCoord;
    QLabel* lblBusy; // the small busy sign while a grid is computed

    // A contour made once per body, resolution and component: its field and extremes, from
    // which the picture is painted at any size and zoom.
    struct ContourBuffer {
        std::array<QString, 4> labels;           // top, middle, bottom scale label, location
        std::shared_ptr<const StressGrid> field; // the field painted, for the picture and the read-out
        ContourExtremes ext;
        int component = 7;
    };
    // One body's grid for the calculation of `generation`, with copies of what the field
    // routines read, so that a worker can compute it while the engines run on.
    struct FieldJob {
        quint64 generation = 0;
        int body = 1, resolution = 2, component = 7;
        bool line = false, circular = false;
        double nu = 0, mu = 0;
        LineContactState lineState;       // half width and pressure
        PointContactState pointState;     // semi-axes, pressure and the engine's full-slip fields
        std::optional<SlipSolution> slip; // partial or no slip: the superposed field
    };
    struct FieldOutcome {
        FieldJob job;
        GraphData data;
        bool ok = false;
        std::vector<std::string> log; // error-log entries, written on the user-interface thread
    };
    // Part of a plot shown, as fractions of the whole plot's ranges (0..1 is all of it).
    using Zoom = PlotZoom;
    struct CurveBox {
        QCheckBox* box;
        QColor colour;
        CurvePattern pattern;
    };

    void buildControls();
    void applyCurveCaptions(ContactShape shape); // SetCurveChecks without touching the checks
    void arrangeLayout();
    void connectHandlers();
    void formLoad();
    void placeWindow();
    QString L(int n) const;
    bool lineContact() const;
    bool tractionOn() const;
    // The line graphs can be chosen: without a tangential force, and with partial or no slip.
    bool lineGraphsOffered() const;
    bool si() const;
    // Number text and unit of a value scaled to its unit key, as one text ("12.5 MPa").
    QString valueText(double siValue, DisplayQuantity q) const;
    // The same for a length of the contour read-out or a depth of the maxima.
    QString readOutLengthText(double metres) const;
    // The sketch of the contact kind beside the plot.
    void showContactSketch(const QString& name);

    // Views
    void showSelectedView();
    void viewClicked(GraphView key);
    void drawView(GraphView key);
    void ShowViewPanel(GraphView key);
    bool ensureData(GraphView key);
    void DrawStressesZellipt();
    void DrawSxyZ0();
    void DrawDz();
    void DrawTresca();
    void DrawFdZ();
    void DrawStressesZline();
    void DrawTrescaLine();
    // Draws the curves on `axis`, widened where a curve would run beyond it or touch its frame
    // (`valuesAlongX`: the depth views, whose values run across), with the labels round the plot.
    void finishPlot(double divX, double divY, const std::vector<PlotCurve>& curves, bool valuesAlongX = false);
    // Left edge of the plot that leaves the vertical axis's caption and its widest label side by
    // side; the labels' column starts right of the caption.
    int plotLeftForLabels(const std::vector<GridMark>& marks) const;
    int leftLabelsColumn() const;
    // Stress against depth (the z and Tresca views): captions, read-out units, then finishPlot.
    void finishStressDepthPlot(const std::vector<PlotCurve>& curves);
    QString depthCaption() const; // "um" or "mil", two line breaks, "Z"
    void DrawLegends(GraphView key);
    void ShowMaxValues(GraphView key);
    void clearLabels();
    void clearPlot();
    void setCaptions(const QString& horizontal, const QString& vertical);

    // Contours
    // Starts the grid once the event that brought the calculation is done, so that the main
    // window's results are on screen before the worker takes a processor.
    void scheduleFieldWork(int component);
    void startScheduledFieldWork();
    void startFieldWork(int component);
    void fieldWorkFinished();
    void showContourOrMake(int component);
    bool ensureBodyField();
    FieldJob fieldJob(int component) const;
    // The grid of a job into `data` (either body's members): the one path of the window's
    // grids, on the user-interface thread or a worker.
    static bool computeBodyField(const FieldJob& job, GraphData& data, const EngineHost& host);
    // The surface traction along x in place of the contour picture, at the picture's size and
    // zoom; false without a slip solution.
    bool showSurfaceTraction();
    // The traction box is offered with a slip solution only; with it ticked the plot is shown.
    void updateSurfaceTractionBox();
    // The traction plot is what the contour area shows (contour mode, a slip solution, the box ticked).
    bool tractionShown() const;
    LineFigure tractionFigure(bool withCaption) const;
    // What the contour area shows, painted anew at its size and zoom.
    void repaintContourArea();
    void tractionMouseDown(QPoint at);
    void CopyPic2Buffer(int element);
    void optResolution_Click(int index);
    void optContour_Click(int component);
    void bodyClicked();
    void graphTypeClicked(int index);

    // Read-outs
    void plotMouseDown(QPoint at);
    void contourMouseDown(QPoint at);
    // The read-out of the line graph at a pixel: the axis values, each curve's value and the
    // cross-hair.
    void showLineReadOut(QPoint at);
    // Paints the buffered contour `element` at the picture's size and zoom.
    void paintContourElement(int element);
    ContourFigure contourFigure(const ContourBuffer& b, bool withCaption) const;
    LineFigure lineFigure(bool withCaption) const;
    void redrawAfterZoom();
    void savePictureClicked();
    void printClicked();
    void exportGridClicked();
    QString componentName(int component) const;
    // The option of the line view selected (nullptr for none) and its data set (false for none).
    QRadioButton* shownViewOption() const;
    bool shownDataSet(GraphDataSet& set) const;
    // Height of the line under the contour picture for its text at `width` pixels (at least one
    // line), and the layout made again when the text needs another height than it has.
    int locationLabelHeight(int width) const;
    void fitLocationLabel();
    // The name the save dialog offers for the picture shown (a file name is made of it).
    QString pictureName() const;

    // Export
    void cmdExport_Click();
    void txtMap_Change();

    void logError(const QString& where, const QString& detail);
    void showPlot(const QImage& image);
    // Shows a contour picture; `element` (body x 100 + resolution x 10 + component) names
    // its buffer, 0 for none (a blank picture).
    void showContour(const QImage& image, int element = 0);
    // Right end of a Tresca view's stress axis: the designed one, or one reaching the
    // largest value of the given rows when a curve would run beyond it.
    double trescaAxisEnd(double designed, double factor, const StressGrid& g, std::initializer_list<int> rows) const;

    Services& m_services;
    GraphSource& m_source;
    QWidget* m_owner;
    LegendPictures m_pictures;
    QImage m_plotImage, m_contourImage;
    QHash<int, ContourBuffer> m_contourBuffers;
    ContourLayout m_contourLayout;
    Zoom m_lineZoom, m_contourZoom, m_tractionZoom;
    // The surface traction of the last slip solution: q and mu p along x, the stick zone's edge.
    SurfaceTraction m_traction;
    QRectF m_tractionPlot;           // where its plot area lies in the picture
    AxisScale m_wholeAxis;           // the line graph's scale before zooming
    std::vector<PlotCurve> m_curves; // the curves of the line graph shown
    QString m_titleX, m_titleY;      // its axis titles
    QPoint m_dragFrom;
    bool m_dragging = false;
    QString m_pictureFormat = QStringLiteral("PNG");
    SavePathChooser m_chooseSavePath;
    QFutureWatcher<FieldOutcome>* m_fieldWatcher = nullptr;
    quint64 m_generation = 0; // counts the calculations: a grid of an older one is not shown
    bool m_fieldQueued = false;
    bool m_fieldScheduled = false;
    quint64 m_jobSerial = 0, m_handledSerial = 0; // the job in the watcher, the last one handled
    int m_scheduledComponent = 7;
    int m_queuedComponent = 7;
    // Full-slip field per body and resolution (body x 10 + resolution), shared with the
    // buffered pictures painted from it.
    QHash<int, std::shared_ptr<const StressGrid>> m_fields;
    int m_shownElement = 0; // buffer element of the contour picture shown, 0 for none
    std::vector<CurveBox> m_curveBoxes;
    double m_divX = 1, m_divY = 1; // label divisors of the graph shown
    // The quantities of the graph shown along its axes, for the read-out.
    DisplayQuantity m_quantityX = DisplayQuantity::Plain, m_quantityY = DisplayQuantity::Plain;
    bool m_loaded = false;
    int m_plotLeft = graphlayout::kPlotLeft; // the line graph's left edge in the window
    bool m_fittingLabels = false;            // the plot is moved for its labels: the caller draws it
    bool m_editingFolder = false;
    QPoint m_lastClick;
};

} // namespace calvoro
