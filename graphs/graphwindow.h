#pragma once
// The graph window: line graphs of the sampled stresses, deflection and force-approach
// curve of the current contact, and, with a tangential force under full sliding, colour
// contour plots of the full-slip stress field of each body, with a value read-out under
// the mouse and the export of the shown data. Reads the calculation through a GraphSource
// (SI units); the drawing itself is done by the plot functions of graphs/.
// The class is defined by concern: graphwindow.cpp (opening, closing, the source's signals,
// options, layout), graphwindowcontrols.cpp (controls, handlers, texts), graphwindowviews.cpp
// (line graphs and their read-out), graphwindowcontours.cpp (contour plots and their read-out)
// and graphwindowexport.cpp (the export).
#include "graphs/axis.h"
#include "graphs/legendpictures.h"
#include "graphs/lineplot.h"
#include "graphs/sampling/graphdata.h"

#include <QHash>
#include <QImage>
#include <QWidget>
#include <array>
#include <initializer_list>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace calvoro {

class GraphSource;
class Services;

class GraphWindow : public QWidget {
    Q_OBJECT
public:
    // A top-level window of `owner` (destroyed with it, placed beside it) showing `source`.
    GraphWindow(Services& services, GraphSource& source, QWidget* owner);

    // Loads the window when it is closed, shows it and makes the graph of the current results.
    void showGraphs();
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
    QImage picLinBuffer; // the line graph as drawn, without cross-hair
    QString currentView; // key of the line view drawn last ("Zellipt", "StressZ0", ...)

    // ---- procedures ----
    void ShowGraph(bool contour, int component = 7);
    void SwitchLineEllipt(const QString& kind); // "Elliptical" or "Line"
    void SwitchContour();
    void EnableClicks(bool enable);
    // "Elliptic" or "Circular": captions, visibility and places of the point curve boxes,
    // and the boxes checked for new samples.
    void SetCurveChecks(const QString& kind);
    void ContourClick(int component);
    void ClearBuffersAndLabels();
    // Selected component (2..8), resolution (1..3) and body (1, 2); false when one is missing.
    bool GetActivePlot(int& component, int& resolution, int& body) const;
    int selectedBody() const;
    int selectedComponent() const;
    bool hasContourBuffer(int element) const { return m_contourBuffers.contains(element); }
    // The shown line graph or contour picture (for tests and the read-out).
    QImage plotImage() const { return m_plotImage; }
    QImage contourImage() const { return m_contourImage; }

    // ---- controls (objectName = member name; arrays name_i) ----
    QLabel *picSxyz, *picContour, *picColorScale;
    std::array<QLabel*, 14> lblTop{}, lblLeft{};
    QLabel *lblXunit, *lblYunit, *picArrowRight, *picArrowUp;
    QWidget *picStressZ, *picStressZ0, *picDz, *picTresca, *picLineZ, *picTrescaLine;
    QCheckBox *chkSx, *chkSy, *chkSz, *chkTxz, *chkTyz;
    QCheckBox *chkSxx, *chkSyx, *chkSzx, *chkSxy, *chkSyy, *chkSzy;
    QCheckBox *chkDzx, *chkDzy, *chkTresca, *chkMises;
    QCheckBox *chkSxLine, *chkSyLine, *chkSzLine, *chkTxzLine, *chkTyzLine, *chkTrescaLine, *chkMisesLine;
    QWidget *picOptions, *picGraphType, *picBodies, *picViewPoint, *picViewLine, *picContourOptions;
    std::array<QRadioButton*, 2> optGraphType{};
    QRadioButton *optBody1, *optBody2;
    QRadioButton *optSxyzt, *optSxyZ0, *optDz, *optTresca, *optForceDz;
    QRadioButton *optStressLine, *optTrescaLine, *optForceDzLine;
    std::array<QRadioButton*, 9> optContour{};    // 2..8
    std::array<QRadioButton*, 4> optResolution{}; // 1..3
    QLabel* lblResolution;
    QCheckBox* chkOnTop;
    // Partial or no slip: the surface traction along x with the stick zone, in the picture
    // area of the contour plots.
    QCheckBox* chkSurfaceTraction = nullptr;
    QPushButton *cmdExport, *cmdHelp, *cmdClose;
    QLineEdit* txtMap;
    QFrame* picClickValue;
    QLabel *lblHorValue, *lblVertValue;
    QFrame *picMaxValues, *picMaxValuesLine;
    QLabel *lblMax1, *lblMax2, *LabMaxValue1, *LabMaxValue2;
    QLabel *lblMaxLine1, *lblMaxLine2, *LabMaxValueLine1, *LabMaxValueLine2;
    QLabel *lblCalculating, *lblMaxPosition, *picStress, *picContactType, *picXYCoord;

signals:
    // The window was loaded and shown (true), or closed (false).
    void openChanged(bool open);
    // The contour resolution chosen (1 high, 2 standard, 3 low): the engines' full-slip grids follow it.
    void resolutionChanged(int resolution);
    // The export folder to keep: the one an export used, or the folder box's text on closing.
    void exportFolderChanged(const QString& folder);

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ContourBuffer {
        QImage image;
        std::array<QString, 4> labels;           // top, middle, bottom scale label, location
        std::shared_ptr<const StressGrid> field; // the field painted, for the read-out
    };
    struct CurveBox {
        QCheckBox* box;
        QColor colour;
        CurvePattern pattern;
    };

    void buildControls();
    void applyCurveCaptions(const QString& kind); // SetCurveChecks without touching the checks
    void arrangeLayout();
    void connectHandlers();
    void formLoad();
    void placeWindow();
    QString L(int n) const;
    bool lineContact() const;
    bool tractionOn() const;
    bool si() const;
    // Number text and unit of a value scaled to its unit key, as one text ("12.5 MPa").
    QString valueText(double value, const QString& unitKey) const;
    // The sketch of the contact kind beside the plot.
    void showContactSketch(const QString& name);

    // Views
    void showSelectedView();
    void viewClicked(const QString& key);
    void drawView(const QString& key);
    void ShowViewPanel(const QString& key);
    bool ensureData(const QString& key);
    void DrawStressesZellipt();
    void DrawSxyZ0();
    void DrawDz();
    void DrawTresca();
    void DrawFdZ();
    void DrawStressesZline();
    void DrawTrescaLine();
    void finishPlot(double divX, double divY, const std::vector<PlotCurve>& curves);
    // Stress against depth (the z and Tresca views): captions, read-out units, then finishPlot.
    void finishStressDepthPlot(const std::vector<PlotCurve>& curves);
    QString depthCaption() const; // "um" or "mil", two line breaks, "Z"
    void DrawLegends(const QString& key);
    void ShowMaxValues(const QString& key);
    void clearLabels();
    void clearPlot();
    void setCaptions(const QString& horizontal, const QString& vertical);

    // Contours
    void showContourOrMake(int component);
    bool ensureBodyField();
    // The surface traction plot in place of the contour picture; false without a slip solution.
    bool showSurfaceTraction();
    // The traction box is offered with a slip solution only; with it ticked the plot is shown.
    void updateSurfaceTractionBox();
    void CopyPic2Buffer(int element);
    void optResolution_Click(int index);
    void optContour_Click(int component);
    void bodyClicked();
    void graphTypeClicked(int index);

    // Read-outs
    void plotMouseDown(QPoint at);
    void contourMouseDown(QPoint at);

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
    // Full-slip field per body and resolution (body x 10 + resolution), shared with the
    // buffered pictures painted from it.
    QHash<int, std::shared_ptr<const StressGrid>> m_fields;
    int m_shownElement = 0; // buffer element of the contour picture shown, 0 for none
    std::vector<CurveBox> m_curveBoxes;
    double m_divX = 1, m_divY = 1; // label divisors of the graph shown
    QString m_unitX, m_unitY;      // read-out unit keys of the graph shown
    double m_readDivX = 1, m_readDivY = 1;
    bool m_loaded = false;
    bool m_editingFolder = false;
    QPoint m_lastClick;
};

} // namespace calvoro
