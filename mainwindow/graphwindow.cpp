// The graph window: its controls, the line views, the contour plots with their picture
// buffers, the value read-outs and the export. Values are SI; the labels show MPa and um
// (psi and mil in imperial units).
#include "mainwindow/graphwindow.h"

#include "graphs/colourscale.h"
#include "graphs/contourplot.h"
#include "graphs/graphexport.h"
#include "graphs/linesampling.h"
#include "graphs/pointsampling.h"
#include "mainwindow/showresults.h"
#include "session/units.h"
#include "support/helpmode.h"
#include "support/helpwindow.h"
#include "support/msgbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace calvoro {

namespace {

// Plot area origin in the window and the legend strips' row, pixels.
constexpr int kPlotLeft = 72;
constexpr int kPlotTop = 49;
constexpr int kPlotWidth = 452;
constexpr int kPlotHeight = 500;
constexpr int kLegendTop = 552;
constexpr int kColumnWidth = 236;

// These divisors turn SI values into the numbers on the axis labels. For example, a stress of
// 2.5e8 Pa divided by 1e6 labels as 250 (MPa), and a depth of 3e-5 m divided by 1e-6 labels as 30
// (um).
constexpr double kStressDivSI = 1e6;
constexpr double kStressDivImp = kPascalsPerPsi;
constexpr double kLengthDivSI = 1e-6;
constexpr double kLengthDivImp = kMetresPerMil;
constexpr double kLbf = kNewtonsPerLbf;

const QColor kWindowColour(216, 228, 248);

// Copies one grid row into a vector. A row outside 0..rows-1 gives an empty vector, so a curve
// built on a missing row has no samples rather than reading past the grid.
std::vector<double> rowOf(const StressGrid& g, int row) {
    std::vector<double> v;
    if (row < 0 || row >= g.rows)
        return v;
    v.reserve(static_cast<std::size_t>(g.cols));
    for (int i = 0; i < g.cols; ++i)
        v.push_back(g.at(row, i));
    return v;
}

// Returns the last column of a row, or 0 when the grid has no columns or the row lies past the
// last one. The line plots use it as the end value of a curve to bound an axis.
double lastOf(const StressGrid& g, int row) {
    return g.cols > 0 && row < g.rows ? g.at(row, g.cols - 1) : 0;
}

// Curve boxes are placed by absolute position inside their legend strip, without a layout. With x
// steps of 98, five boxes fit across a strip of kPlotWidth + 40 = 492 pixels. The 30x8 icon holds
// the legend sample that DrawLegends paints.
QCheckBox* makeCurveBox(QWidget* strip, const char* name, int x) {
    auto* box = new QCheckBox(strip);
    box->setObjectName(QLatin1String(name));
    box->setIconSize(QSize(30, 8));
    box->move(x, 4);
    box->resize(98, 22);
    return box;
}

// The layout is optional: with nullptr the caller places the button itself.
QRadioButton* makeRadio(QWidget* parent, const QString& name, QLayout* layout) {
    auto* b = new QRadioButton(parent);
    b->setObjectName(name);
    if (layout)
        layout->addWidget(b);
    return b;
}

} // namespace

// The controls are built before the handlers are connected, so the defaults set with setChecked in
// buildControls run no handler. The window then registers itself with the main window, which
// reaches it through m_main->graphs.
GraphWindow::GraphWindow(Services& services, MainCalvoro* main)
    : QWidget(main, Qt::Window), m_services(services), m_main(main) {
    setObjectName(QStringLiteral("frmGraphs"));
    // Closing only hides the window, so its widgets, contour buffers and computed samples survive
    // until the next showGraphs.
    setAttribute(Qt::WA_DeleteOnClose, false);
    buildControls();
    connectHandlers();
    m_main->graphs = this;
}

// The pointer is cleared only while the main window still names this window, so a window
// registered later stays hooked up.
GraphWindow::~GraphWindow() {
    if (m_main && m_main->graphs == this)
        m_main->graphs = nullptr;
}

// Returns language line n of the main window; every caption and tooltip below is set by its line
// number.
QString GraphWindow::L(int n) const {
    return m_main->line(n);
}

bool GraphWindow::lineContact() const {
    return m_main->session().options().lineContact;
}

// Reads the main window's check box itself rather than a session option.
bool GraphWindow::tractionOn() const {
    return m_main->chkTraction->isChecked();
}

// ---------------------------------------------------------------- controls

void GraphWindow::buildControls() {
    // The palette colour together with autofill paints the whole window background.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kWindowColour);
    setPalette(pal);
    setAutoFillBackground(true);

    // The line-plot picture. Its event filter sends mouse presses to plotMouseDown (see
    // eventFilter).
    picSxyz = new QLabel(this);
    picSxyz->setObjectName(QStringLiteral("picSxyz"));
    picSxyz->setGeometry(kPlotLeft, kPlotTop, kPlotWidth, kPlotHeight);
    picSxyz->setFrameShape(QFrame::NoFrame);
    picSxyz->installEventFilter(this);
    picSxyz->setCursor(Qt::CrossCursor);

    picContour = new QLabel(this);
    picContour->setObjectName(QStringLiteral("picContour"));
    // The contour picture shares its top-left corner with picSxyz. SwitchContour and
    // SwitchLineEllipt show one of the two and hide the other.
    picContour->setGeometry(kPlotLeft, kPlotTop, kContourWidth, kContourHeight);
    picContour->installEventFilter(this);
    picContour->setCursor(Qt::CrossCursor);
    picContour->hide();

    picColorScale = new QLabel(this);
    picColorScale->setObjectName(QStringLiteral("picColorScale"));
    picColorScale->setPixmap(QPixmap::fromImage(colourScaleWithTicks()));
    // The colour strip sits 14 pixels right of the contour and 28 below its top; SwitchContour
    // places the three value labels beside it.
    picColorScale->setGeometry(kPlotLeft + kContourWidth + 14, kPlotTop + 28, 19, 171);
    picColorScale->hide();

    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    // There are fourteen label pairs. In a line plot, finishPlot uses them as tick labels. In
    // contour mode, lblTop[0..2] and lblLeft[0..1] mark the contour axes and lblLeft[2..4] show
    // the colour-scale values.
    for (int i = 0; i < 14; ++i) {
        lblTop[i] = new QLabel(this);
        lblTop[i]->setObjectName(QStringLiteral("lblTop_%1").arg(i));
        lblTop[i]->setFont(small);
        lblTop[i]->hide();
        lblLeft[i] = new QLabel(this);
        lblLeft[i]->setObjectName(QStringLiteral("lblLeft_%1").arg(i));
        lblLeft[i]->setFont(small);
        lblLeft[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblLeft[i]->hide();
    }
    lblXunit = new QLabel(this);
    lblXunit->setObjectName(QStringLiteral("lblXunit"));
    QFont bold = font();
    bold.setBold(true);
    lblXunit->setFont(bold);
    lblYunit = new QLabel(this);
    lblYunit->setObjectName(QStringLiteral("lblYunit"));
    lblYunit->setFont(bold);
    lblYunit->setAlignment(Qt::AlignCenter);
    picArrowRight = new QLabel(this);
    picArrowRight->setObjectName(QStringLiteral("picArrowRight"));
    // Both arrows are drawn from SVG resources at exactly their label size; arrangeLayout places
    // them beside the axis captions.
    picArrowRight->setPixmap(m_main->picture(QStringLiteral(":/legends/ArrowRight.svg"), QSize(28, 10)));
    picArrowRight->resize(28, 10);
    picArrowUp = new QLabel(this);
    picArrowUp->setObjectName(QStringLiteral("picArrowUp"));
    picArrowUp->setPixmap(m_main->picture(QStringLiteral(":/legends/ArrowUp.svg"), QSize(10, 28)));
    picArrowUp->resize(10, 28);

    // Legend strips with their curve boxes.
    auto strip = [this](const char* name) {
        auto* w = new QWidget(this);
        w->setObjectName(QLatin1String(name));
        w->setGeometry(kPlotLeft, kLegendTop, kPlotWidth + 40, 30);
        w->hide();
        return w;
    };
    picStressZ = strip("picStressZ");
    // This strip is twice as tall because it holds two rows of boxes: the along-x components in
    // row 0 and the along-y components, which are moved to y 28 below.
    picStressZ0 = new QWidget(this);
    picStressZ0->setObjectName(QStringLiteral("picStressZ0"));
    picStressZ0->setGeometry(kPlotLeft, kLegendTop, kPlotWidth + 40, 56);
    picStressZ0->hide();
    picDz = strip("picDz");
    picTresca = strip("picTresca");
    picLineZ = strip("picLineZ");
    picTrescaLine = strip("picTrescaLine");

    chkSx = makeCurveBox(picStressZ, "chkSx", 0);
    chkSy = makeCurveBox(picStressZ, "chkSy", 98);
    chkSz = makeCurveBox(picStressZ, "chkSz", 196);
    chkTxz = makeCurveBox(picStressZ, "chkTxz", 294);
    chkTyz = makeCurveBox(picStressZ, "chkTyz", 392);
    chkSxx = makeCurveBox(picStressZ0, "chkSxx", 0);
    chkSyx = makeCurveBox(picStressZ0, "chkSyx", 98);
    chkSzx = makeCurveBox(picStressZ0, "chkSzx", 196);
    chkSxy = makeCurveBox(picStressZ0, "chkSxy", 0);
    chkSyy = makeCurveBox(picStressZ0, "chkSyy", 98);
    chkSzy = makeCurveBox(picStressZ0, "chkSzy", 196);
    // Moves the along-y boxes to the second row of picStressZ0.
    for (QCheckBox* b : {chkSxy, chkSyy, chkSzy})
        b->move(b->x(), 28);
    chkDzx = makeCurveBox(picDz, "chkDzx", 0);
    chkDzy = makeCurveBox(picDz, "chkDzy", 196);
    chkTresca = makeCurveBox(picTresca, "chkTresca", 0);
    chkMises = makeCurveBox(picTresca, "chkMises", 150);
    chkSxLine = makeCurveBox(picLineZ, "chkSxLine", 0);
    chkSyLine = makeCurveBox(picLineZ, "chkSyLine", 98);
    chkSzLine = makeCurveBox(picLineZ, "chkSzLine", 196);
    chkTxzLine = makeCurveBox(picLineZ, "chkTxzLine", 294);
    chkTyzLine = makeCurveBox(picLineZ, "chkTyzLine", 392);
    chkTrescaLine = makeCurveBox(picTrescaLine, "chkTrescaLine", 0);
    chkMisesLine = makeCurveBox(picTrescaLine, "chkMisesLine", 150);
    // The Tresca and von Mises boxes are widened to 145 for their longer captions; their x
    // positions of 0 and 150 leave room for that width.
    for (QCheckBox* b : {chkTresca, chkMises, chkTrescaLine, chkMisesLine})
        b->resize(145, 22);
    // The line-contact stress boxes keep fixed captions; setLanguage gives them only tooltips.
    chkSxLine->setText(QStringLiteral("Sx(z)"));
    chkSyLine->setText(QStringLiteral("Sy(z)"));
    chkSzLine->setText(QStringLiteral("Sz(z)"));
    chkTxzLine->setText(QStringLiteral("Txz(z)"));
    chkTyzLine->setText(QStringLiteral("Tyz(z)"));

    using P = CurvePattern;
    namespace cc = curvecolour;
    // Each box is paired with the colour and pattern of its curve. DrawLegends paints the legend
    // sample from this table, while the Draw functions repeat the same colour and pattern when
    // they add the curve, so an entry here and its push_back must change together.
    m_curveBoxes = {{chkSx, cc::red, P::Dashed},
                    {chkSy, cc::blue, P::Solid},
                    {chkSz, cc::black, P::Solid},
                    {chkTxz, cc::orange, P::Dashed},
                    {chkTyz, cc::green, P::Solid},
                    {chkSxx, cc::red, P::Solid},
                    {chkSyx, cc::green, P::Dashed},
                    {chkSzx, cc::black, P::Solid},
                    {chkSxy, cc::orange, P::Dashed},
                    {chkSyy, cc::blue, P::Solid},
                    {chkSzy, cc::grey, P::Solid},
                    {chkDzx, cc::lightBlue, P::Dashed},
                    {chkDzy, cc::green, P::Solid},
                    {chkTresca, cc::lightBlue, P::Dashed},
                    {chkMises, cc::red, P::Solid},
                    {chkSxLine, cc::red, P::Solid},
                    {chkSyLine, cc::blue, P::Dotted},
                    {chkSzLine, cc::black, P::Solid},
                    {chkTxzLine, cc::green, P::Solid},
                    {chkTyzLine, cc::orange, P::Dotted},
                    {chkTrescaLine, cc::lightBlue, P::Dashed},
                    {chkMisesLine, cc::red, P::Solid}};
    // These boxes start checked and the rest start unchecked. SetCurveChecks later resets chkSyy
    // and chkDzx according to the contact kind.
    for (QCheckBox* b : {chkSz, chkTyz, chkSxx, chkSzx, chkSyy, chkDzx, chkDzy, chkTresca, chkMises, chkSxLine,
                         chkSzLine, chkTxzLine, chkTrescaLine, chkMisesLine})
        b->setChecked(true);

    // The option column right of the plot.
    picOptions = new QWidget(this);
    picOptions->setObjectName(QStringLiteral("picOptions"));
    auto* col = new QVBoxLayout(picOptions);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(6);

    auto panel = [&](const char* name) {
        auto* f = new QFrame(picOptions);
        f->setObjectName(QLatin1String(name));
        f->setFrameShape(QFrame::StyledPanel);
        col->addWidget(f);
        return f;
    };
    // A panel of option buttons, side by side or one below the other.
    auto optionPanel = [&](const char* name, bool vertical) {
        QFrame* f = panel(name);
        // The static_cast gives both branches of the conditional one pointer type.
        QBoxLayout* l = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(f)) : new QHBoxLayout(f);
        l->setContentsMargins(6, 3, 6, 3);
        if (vertical)
            l->setSpacing(2);
        return std::make_pair(f, l);
    };
    // Creates each button and stores it through its member pointer, so the fields are set before
    // the setChecked calls that follow.
    auto radios = [](QWidget* parent, QLayout* layout,
                     std::initializer_list<std::pair<QRadioButton**, const char*>> rs) {
        for (const auto& [member, name] : rs)
            *member = makeRadio(parent, QLatin1String(name), layout);
    };
    QBoxLayout* l;
    std::tie(picGraphType, l) = optionPanel("picGraphType", false);
    radios(picGraphType, l, {{&optGraphType[0], "optGraphType_0"}, {&optGraphType[1], "optGraphType_1"}});
    optGraphType[1]->setText(QStringLiteral("Contour plot"));
    // The line graph is the default type; showGraphs and refreshAfterPoint switch to the contour
    // type while a tangential load is on.
    optGraphType[0]->setChecked(true);

    std::tie(picBodies, l) = optionPanel("picBodies", false);
    radios(picBodies, l, {{&optBody1, "optBody1"}, {&optBody2, "optBody2"}});
    optBody1->setChecked(true);

    std::tie(picViewPoint, l) = optionPanel("picViewPoint", true);
    radios(picViewPoint, l,
           {{&optSxyzt, "optSxyzt"},
            {&optSxyZ0, "optSxyZ0"},
            {&optDz, "optDz"},
            {&optTresca, "optTresca"},
            {&optForceDz, "optForceDz"}});
    optSxyzt->setChecked(true);

    std::tie(picViewLine, l) = optionPanel("picViewLine", true);
    radios(picViewLine, l,
           {{&optStressLine, "optStressLine"}, {&optTrescaLine, "optTrescaLine"}, {&optForceDzLine, "optForceDzLine"}});
    optStressLine->setChecked(true);

    picContourOptions = panel("picContourOptions");
    auto* co = new QHBoxLayout(picContourOptions);
    co->setContentsMargins(6, 3, 6, 3);
    auto* comps = new QWidget(picContourOptions);
    auto* cl = new QVBoxLayout(comps);
    cl->setContentsMargins(0, 0, 0, 0);
    cl->setSpacing(1);
    // The captions are indexed by component number 2..8, and entries 0 and 1 go unused. The same
    // number selects optContour[i] and forms the last digit of a contour's element code. Component
    // 7 is the default.
    static const char* const componentCaptions[9] = {"", "", "Sxx", "Szz", "Syy", "Tzx", "T1", "von Mises", "T2"};
    for (int i = 2; i <= 8; ++i) {
        optContour[i] = makeRadio(comps, QStringLiteral("optContour_%1").arg(i), cl);
        optContour[i]->setText(QLatin1String(componentCaptions[i]));
    }
    optContour[7]->setChecked(true);
    co->addWidget(comps);
    auto* res = new QWidget(picContourOptions);
    auto* rl = new QVBoxLayout(res);
    rl->setContentsMargins(0, 0, 0, 0);
    rl->setSpacing(1);
    lblResolution = new QLabel(res);
    lblResolution->setObjectName(QStringLiteral("lblResolution"));
    rl->addWidget(lblResolution);
    // The resolutions are numbered 1..3; the checked one becomes iResol in ShowGraph and
    // optResolution_Click.
    for (int i = 1; i <= 3; ++i)
        optResolution[i] = makeRadio(res, QStringLiteral("optResolution_%1").arg(i), rl);
    optResolution[2]->setChecked(true);
    rl->addStretch();
    co->addWidget(res, 0, Qt::AlignTop);

    // The maxima panels: caption and bold value, twice, one below the other.
    auto maxPanel = [&](const char* name, std::array<std::pair<QLabel**, const char*>, 4> labels) {
        QFrame* f = panel(name);
        auto* grid = new QGridLayout(f);
        grid->setContentsMargins(6, 3, 6, 3);
        for (int row = 0; row < 4; ++row) {
            QLabel* lbl = new QLabel(f);
            lbl->setObjectName(QLatin1String(labels[row].second));
            if (row % 2 == 1) {
                QFont bold = lbl->font();
                bold.setBold(true);
                lbl->setFont(bold);
            }
            grid->addWidget(lbl, row, 0);
            *labels[row].first = lbl;
        }
        return f;
    };
    picMaxValues = maxPanel("picMaxValues", {{{&lblMax1, "lblMax1"},
                                              {&LabMaxValue1, "LabMaxValue1"},
                                              {&lblMax2, "lblMax2"},
                                              {&LabMaxValue2, "LabMaxValue2"}}});
    picMaxValuesLine = maxPanel("picMaxValuesLine", {{{&lblMaxLine1, "lblMaxLine1"},
                                                      {&LabMaxValueLine1, "LabMaxValueLine1"},
                                                      {&lblMaxLine2, "lblMaxLine2"},
                                                      {&LabMaxValueLine2, "LabMaxValueLine2"}}});

    picClickValue = panel("picClickValue");
    // A light yellow palette shared by the click read-out panel and the contour read-out
    // picStress.
    QPalette yellow = picClickValue->palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 225));
    picClickValue->setPalette(yellow);
    picClickValue->setAutoFillBackground(true);
    auto* cv = new QVBoxLayout(picClickValue);
    cv->setContentsMargins(6, 3, 6, 3);
    lblHorValue = new QLabel(picClickValue);
    lblHorValue->setObjectName(QStringLiteral("lblHorValue"));
    lblVertValue = new QLabel(picClickValue);
    lblVertValue->setObjectName(QStringLiteral("lblVertValue"));
    cv->addWidget(lblHorValue);
    cv->addWidget(lblVertValue);
    picClickValue->hide();

    picStress = new QLabel(picOptions);
    picStress->setObjectName(QStringLiteral("picStress"));
    picStress->setFrameShape(QFrame::StyledPanel);
    picStress->setAutoFillBackground(true);
    picStress->setPalette(yellow);
    picStress->setMargin(4);
    col->addWidget(picStress);
    picStress->hide();

    picContactType = new QLabel(picOptions);
    picContactType->setObjectName(QStringLiteral("picContactType"));
    picContactType->setAlignment(Qt::AlignCenter);
    // The contact sketch keeps a fixed 236x96 box; its pixmap is drawn 8 pixels smaller each way.
    picContactType->setFixedSize(kColumnWidth, 96);
    col->addWidget(picContactType);

    chkOnTop = new QCheckBox(picOptions);
    chkOnTop->setObjectName(QStringLiteral("chkOnTop"));
    chkOnTop->setText(QStringLiteral("On top"));
    col->addWidget(chkOnTop);
    col->addStretch(1);

    picXYCoord = new QLabel(picOptions);
    picXYCoord->setObjectName(QStringLiteral("picXYCoord"));
    picXYCoord->setAlignment(Qt::AlignCenter);
    picXYCoord->setPixmap(m_main->picture(QStringLiteral(":/legends/XY-Coord.svg"), QSize(90, 60)));
    col->addWidget(picXYCoord);
    cmdExport = new QPushButton(picOptions);
    cmdExport->setObjectName(QStringLiteral("cmdExport"));
    col->addWidget(cmdExport);
    // The export folder box. Its event filter checks each typed character with folderKeyAccepted.
    txtMap = new QLineEdit(picOptions);
    txtMap->setObjectName(QStringLiteral("txtMap"));
    txtMap->installEventFilter(this);
    col->addWidget(txtMap);
    auto* buttons = new QHBoxLayout();
    cmdHelp = new QPushButton(picOptions);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdHelp->setIcon(QIcon(QStringLiteral(":/icons/help.svg")));
    cmdHelp->setText(QStringLiteral("Help"));
    cmdClose = new QPushButton(picOptions);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setIcon(QIcon(QStringLiteral(":/icons/exit.svg")));
    buttons->addWidget(cmdHelp);
    buttons->addWidget(cmdClose);
    col->addLayout(buttons);
    // A fixed width of kColumnWidth keeps arrangeLayout's arithmetic for the window width valid.
    picOptions->setFixedWidth(kColumnWidth);

    lblCalculating = new QLabel(this);
    lblCalculating->setObjectName(QStringLiteral("lblCalculating"));
    lblCalculating->setText(QStringLiteral("C A L C U L A T I N G . . . ."));
    QFont calc = font();
    calc.setBold(true);
    calc.setPointSizeF(calc.pointSizeF() * 1.3);
    lblCalculating->setFont(calc);
    lblCalculating->setStyleSheet(QStringLiteral("color: rgb(204, 0, 0); background: rgb(255, 255, 225);"));
    lblCalculating->setAlignment(Qt::AlignCenter);
    // This banner over the upper plot is shown by resetBeforeCalculation and ensureBodyField, and
    // hidden by ShowGraph, ensureBodyField and clearGraph.
    lblCalculating->setGeometry(kPlotLeft + 60, kPlotTop + 90, kPlotWidth - 120, 36);
    lblCalculating->hide();

    lblMaxPosition = new QLabel(this);
    lblMaxPosition->setObjectName(QStringLiteral("lblMaxPosition"));
    lblMaxPosition->setGeometry(kPlotLeft, kPlotTop + kContourHeight + 36, kContourWidth + 80, 20);
    lblMaxPosition->hide();

    // Starts picSxyz with a white picture of the plot size.
    clearPlot();
}

void GraphWindow::connectHandlers() {
    // The connections use clicked rather than toggled, so they fire on user clicks but not on
    // setChecked. Defaults set in formLoad, showGraphs and ShowGraph therefore trigger no redraw.
    connect(optGraphType[0], &QRadioButton::clicked, this, [this] { graphTypeClicked(0); });
    connect(optGraphType[1], &QRadioButton::clicked, this, [this] { graphTypeClicked(1); });
    connect(optBody1, &QRadioButton::clicked, this, [this] { bodyClicked(); });
    connect(optBody2, &QRadioButton::clicked, this, [this] { bodyClicked(); });
    // Each view button is tied to the key string that drawView, ensureData, ShowViewPanel and
    // DrawLegends compare against; a new view needs the same key in each of them.
    const std::pair<QRadioButton*, const char*> views[] = {{optSxyzt, "Zellipt"},
                                                           {optSxyZ0, "StressZ0"},
                                                           {optDz, "Dz"},
                                                           {optTresca, "Tresca"},
                                                           {optForceDz, "FdZ"},
                                                           {optStressLine, "StressesZline"},
                                                           {optTrescaLine, "TrescaLine"},
                                                           {optForceDzLine, "ForceDzLine"}};
    for (const auto& [b, key] : views) {
        const QString k = QLatin1String(key);
        connect(b, &QRadioButton::clicked, this, [this, k] { viewClicked(k); });
    }
    for (int i = 2; i <= 8; ++i)
        connect(optContour[i], &QRadioButton::clicked, this, [this, i] { optContour_Click(i); });
    for (int i = 1; i <= 3; ++i)
        connect(optResolution[i], &QRadioButton::clicked, this, [this, i] { optResolution_Click(i); });
    // Curve boxes redraw their view (when it is shown) and their legend.
    for (const CurveBox& c : m_curveBoxes) {
        // A box finds its view through its strip's object name. If that view is the line view on
        // screen, the whole view is redrawn (curves and maxima); otherwise only the legend icons
        // change, and the choice takes effect when the view is next drawn.
        connect(c.box, &QCheckBox::clicked, this, [this, box = c.box] {
            const QWidget* strip = box->parentWidget();
            static const std::pair<const char*, const char*> keys[] = {
                {"picStressZ", "Zellipt"}, {"picStressZ0", "StressZ0"},   {"picDz", "Dz"},
                {"picTresca", "Tresca"},   {"picLineZ", "StressesZline"}, {"picTrescaLine", "TrescaLine"}};
            for (const auto& [s, key] : keys) {
                if (strip->objectName() == QLatin1String(s)) {
                    if (!bContour && currentView == QLatin1String(key))
                        drawView(currentView);
                    else
                        DrawLegends(QLatin1String(key));
                }
            }
        });
    }
    connect(chkOnTop, &QCheckBox::toggled, this, [this](bool on) {
        // Changing the window flags hides the window; keep its place and size.
        const QRect g = geometry();
        const bool visible = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, on);
        // The window is shown again only if it was visible before, so toggling the box while it is
        // hidden does not open it.
        if (visible) {
            setGeometry(g);
            show();
        }
    });
    connect(cmdClose, &QPushButton::clicked, this, [this] { close(); });
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { ShowHelpFile(m_services, m_main->HTMLHelpFilePath, 20, this, m_main->strCouldNotFindHelpFile); });
    connect(cmdExport, &QPushButton::clicked, this, [this] { cmdExport_Click(); });
    // textChanged also fires for the setText inside txtMap_Change; m_editingFolder stops that
    // inner call.
    connect(txtMap, &QLineEdit::textChanged, this, [this] { txtMap_Change(); });
}

// Sets every caption from its language line. Afterwards, contour mode needs only its horizontal
// caption, while a visible, made line graph is redrawn so that its axis and maxima captions, which
// are also language lines, follow the new language.
void GraphWindow::setLanguage() {
    setWindowTitle(QStringLiteral("Calvoro - ") + L(275));
    optGraphType[0]->setText(L(341));
    optBody1->setText(L(240));
    optBody2->setText(L(239));
    optSxyzt->setText(L(272));
    optSxyzt->setToolTip(L(273));
    optSxyZ0->setText(L(270));
    optSxyZ0->setToolTip(L(271));
    optDz->setText(L(268));
    optDz->setToolTip(L(269));
    optTresca->setText(L(266));
    optTresca->setToolTip(L(267));
    optForceDz->setText(L(185));
    optStressLine->setText(L(276));
    optStressLine->setToolTip(L(277));
    optTrescaLine->setText(L(278));
    optForceDzLine->setText(L(211));
    chkOnTop->setToolTip(L(233));
    cmdExport->setText(L(263));
    cmdExport->setToolTip(L(264));
    txtMap->setToolTip(L(232));
    cmdClose->setText(L(265));
    chkTresca->setText(L(235));
    chkTresca->setToolTip(L(236));
    chkMises->setText(L(237));
    chkMises->setToolTip(L(238));
    chkTrescaLine->setText(L(235));
    chkTrescaLine->setToolTip(L(236));
    chkMisesLine->setText(L(237));
    chkMisesLine->setToolTip(L(238));
    chkSx->setText(L(255));
    chkSx->setToolTip(L(256));
    chkSz->setText(L(253));
    chkSz->setToolTip(L(254));
    chkTxz->setText(L(261));
    chkTxz->setToolTip(L(262));
    chkSxy->setText(L(247));
    chkSxy->setToolTip(L(248));
    chkSyy->setText(L(245));
    chkSyy->setToolTip(L(246));
    chkSzy->setText(L(280));
    chkSzy->setToolTip(L(282));
    chkDzx->setText(L(243));
    chkDzx->setToolTip(L(244));
    chkSxLine->setToolTip(L(299));
    chkSyLine->setToolTip(L(300));
    chkSzLine->setToolTip(L(301));
    chkTxzLine->setToolTip(L(302));
    chkTyzLine->setToolTip(L(303));
    static const int contourTips[9] = {0, 0, 320, 321, 322, 323, 324, 325, 335};
    for (int i = 2; i <= 8; ++i)
        optContour[i]->setToolTip(L(contourTips[i]));
    lblResolution->setText(L(326));
    lblResolution->setToolTip(L(327));
    optResolution[1]->setText(L(330));
    optResolution[1]->setToolTip(L(331));
    optResolution[2]->setText(L(328));
    optResolution[2]->setToolTip(L(329));
    optResolution[3]->setText(L(333));
    optResolution[3]->setToolTip(L(334));
    // The box captions depend on the contact kind, because several boxes take a language line in
    // one kind and fixed text in the other.
    applyCurveCaptions(data.bCircularGraph ? QStringLiteral("Circular") : QStringLiteral("Elliptic"));
    if (bContour)
        lblXunit->setText(L(332));
    else if (isVisible() && bGraphMade && !currentView.isEmpty())
        drawView(currentView);
}

// ---------------------------------------------------------------- opening and closing

void GraphWindow::formLoad() {
    // Every opening from a hidden window resets the graph state: samples, flags and buffers of an
    // earlier opening are dropped, so the views are computed anew from the current results.
    data = GraphData{};
    bContour = false;
    bGraphMade = false;
    iResol = 2;
    // The line plots divide each axis into 12 grid steps.
    iGridDiv = 12;
    axis = AxisScale{};
    axis.width = kPlotWidth;
    axis.height = kPlotHeight;
    axis.gridDiv = iGridDiv;
    currentView.clear();
    ClearBuffersAndLabels();
    optResolution[2]->setChecked(true);
    optContour[7]->setChecked(true);
    optBody1->setChecked(true);
    chkOnTop->setChecked(false);
    lblHorValue->clear();
    lblVertValue->clear();
    // The export folder: the one used last, else the documents folder.
    txtMap->setText(!m_main->sDataFolder.isEmpty()
                        ? m_main->sDataFolder
                        : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // setLanguage runs before SwitchLineEllipt, so the captions are in place before arrangeLayout
    // measures them.
    setLanguage();
    SwitchLineEllipt(lineContact() ? QStringLiteral("Line") : QStringLiteral("Elliptical"));
    placeWindow();
    // m_loaded tells closeEvent to hand the folder and the main window's boxes back; closeEvent
    // clears it, so a repeated close does this once.
    m_loaded = true;
}

// Worked example: with the main frame's bottom at 700, a window 650 high and the screen's bottom
// at 1040, 701 + 650 > 1040, so the window goes right of the main window. If it overflows there
// too, it goes left, with x clamped at 0.
void GraphWindow::placeWindow() {
    // Below the main window; else right of it; else left of it (never off the left edge).
    const QRect mainFrame = m_main->frameGeometry();
    const QScreen* screen = m_main->screen() ? m_main->screen() : QGuiApplication::primaryScreen();
    // Without any screen, a 1600x1000 area stands in for the available geometry.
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

// Clicks stay disabled while formLoad resets a hidden window. The session first marks the graphs
// open with its stored resolution, then receives the window's own resolution along with that open
// flag.
void GraphWindow::showGraphs() {
    const bool wasVisible = isVisible();
    if (!wasVisible) {
        EnableClicks(false);
        formLoad();
    }
    m_main->session().setGraphs(true, m_main->session().graphResolution());
    // The main window's traction box stays disabled while the graphs are open; closeEvent enables
    // it again.
    m_main->txtTraction->setEnabled(false);
    m_main->session().setGraphs(m_main->session().graphsOpen(), iResol);
    show();
    raise();
    activateWindow();
    // If the window was already showing a made graph, it is only brought to the front and its
    // clicks re-enabled.
    if (wasVisible && bGraphMade) {
        EnableClicks(true);
        return;
    }
    // Under a tangential load only the contour type is offered. The first contour shows component
    // 7, the default of the caption table.
    if (tractionOn()) {
        optGraphType[1]->setChecked(true);
        optGraphType[0]->setEnabled(false);
        bContour = true;
        if (!bGraphMade)
            ShowGraph(true, 7);
    } else {
        optGraphType[0]->setEnabled(true);
        optGraphType[0]->setChecked(true);
        bContour = false;
        if (!bGraphMade)
            ShowGraph(false);
    }
    EnableClicks(true);
}

void GraphWindow::closeGraphs() {
    close();
}

// Hands the export folder back to the main window, enables its traction and friction boxes, and
// marks the graphs closed in the session. The close itself is accepted in every case.
void GraphWindow::closeEvent(QCloseEvent* event) {
    if (m_loaded) {
        m_main->sDataFolder = txtMap->text();
        m_main->txtTraction->setEnabled(true);
        m_main->txtFriction->setEnabled(true);
        m_main->session().setGraphs(false, m_main->session().graphResolution());
        m_loaded = false;
    }
    event->accept();
}

// ---------------------------------------------------------------- calculation hooks

void GraphWindow::clearGraph() {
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
    // Body flags are cleared too, so the contour fields are computed anew after the next
    // calculation.
    data.clearBodyFlags();
    // A null image blanks the contour and sets the shown element to 0; with no buffer under that
    // key, a click reads nothing.
    showContour(QImage());
    picColorScale->hide();
    EnableClicks(false);
    // Nothing valid to show: keep the buttons that do not need results.
    picOptions->setEnabled(true);
    for (QWidget* w : {picGraphType, picBodies, picViewPoint, picViewLine, picContourOptions})
        w->setEnabled(false);
    cmdExport->setEnabled(false);
}

// Clears the line samples and the plot but keeps the contour buffers; refreshAfterPoint drops
// those once the new results are in.
void GraphWindow::resetBeforeCalculation() {
    data.clearSampleFlags();
    clearPlot();
    clearLabels();
    bGraphMade = false;
    lblCalculating->show();
    lblCalculating->raise();
}

// After a successful calculation, the buffers are dropped and every panel is enabled again. The
// graph is redrawn in the mode that matches the traction box, and the contour keeps the user's
// component rather than the 7 that showGraphs uses.
void GraphWindow::refreshAfterPoint() {
    data.clearBodyFlags();
    ClearBuffersAndLabels();
    for (QWidget* w : {picGraphType, picBodies, picViewPoint, picViewLine, picContourOptions})
        w->setEnabled(true);
    // A failed run before this one disabled the views (clearGraph).
    EnableClicks(true);
    if (tractionOn()) {
        optGraphType[1]->setChecked(true);
        optGraphType[0]->setEnabled(false);
        bContour = true;
        ShowGraph(true, selectedComponent());
    } else {
        optGraphType[0]->setEnabled(true);
        optGraphType[0]->setChecked(true);
        bContour = false;
        ShowGraph(false);
    }
    // EnableClicks enabled the export button whenever the folder is valid; txtMap_Change adds the
    // rule that contour mode has no export.
    txtMap_Change();
}

// Point and line results take the same redraw path; ShowGraph tells them apart through
// lineContact().
void GraphWindow::refreshAfterLine() {
    refreshAfterPoint();
}

// ---------------------------------------------------------------- state helpers

int GraphWindow::selectedBody() const {
    // Any state other than body 2 checked counts as body 1.
    return optBody2->isChecked() ? 2 : 1;
}

int GraphWindow::selectedComponent() const {
    for (int i = 2; i <= 8; ++i)
        if (optContour[i]->isChecked())
            return i;
    // With no component checked, the default component 7 is returned.
    return 7;
}

// The out-parameters start at 0, and each stays 0 when no button of its group is checked; the
// result is true only when all three groups have a choice.
bool GraphWindow::GetActivePlot(int& component, int& resolution, int& body) const {
    component = 0;
    resolution = 0;
    body = 0;
    for (int i = 2; i <= 8; ++i)
        if (optContour[i]->isChecked())
            component = i;
    for (int i = 1; i <= 3; ++i)
        if (optResolution[i]->isChecked())
            resolution = i;
    body = optBody1->isChecked() ? 1 : optBody2->isChecked() ? 2 : 0;
    return component != 0 && resolution != 0 && body != 0;
}

// Disabling also clears the computed-sample flags of the contact kind in use, so ensureData
// computes those samples again before the next draw.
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
        // The point-view panel itself stays enabled, so optSxyzt, which is not in the list above,
        // remains clickable; only its siblings and the z-stress curve boxes follow enable.
        picViewPoint->setEnabled(true);
        for (QCheckBox* b : {chkSx, chkSy, chkSz, chkTxz, chkTyz})
            b->setEnabled(enable);
        if (!enable)
            data.bStressesZCalc = data.bSxyZ0Calc = data.bDzCalc = false;
    }
    // The contour options are touched only in contour mode.
    if (bContour)
        picContourOptions->setEnabled(enable);
}

// Used when samples are new: elliptic contact checks chkSyy and chkDzx, and circular contact
// unchecks them.
void GraphWindow::SetCurveChecks(const QString& kind) {
    applyCurveCaptions(kind);
    const bool elliptic = kind == QLatin1String("Elliptic");
    chkSyy->setChecked(elliptic);
    chkDzx->setChecked(elliptic);
}

// In circular contact the boxes listed first are hidden, and the remaining ones take circular
// captions and some move to close the gaps.
void GraphWindow::applyCurveCaptions(const QString& kind) {
    const bool elliptic = kind == QLatin1String("Elliptic");
    for (QCheckBox* b : {chkSx, chkTxz, chkSxy, chkSyy, chkSzy, chkDzx})
        b->setVisible(elliptic);
    // Caption (fixed text, or the language line when empty) and tooltip line of each kind,
    // and the box's place in its legend strip.
    struct Captions {
        QCheckBox* box;
        const char* ellipticText;
        int ellipticLine, ellipticTip, ellipticX;
        const char* circularText;
        int circularTip, circularX;
    };
    // A text of nullptr leaves the caption alone, an empty text takes language line ellipticLine,
    // and an x of -1 leaves the position alone. For example, chkSy shows "Sb(z)" at x 98 in
    // elliptic contact and "Sr(z)" at x 0, in hidden chkSx's place, in circular contact.
    const Captions captions[] = {
        {chkSy, "Sb(z)", 0, 258, 98, "Sr(z)", 283, 0}, {chkTyz, "Tbz(z)", 0, 260, 392, "Trz(z)", 284, 196},
        {chkSxx, "", 251, 252, -1, "Sr(r)", 285, -1},  {chkSyx, "", 249, 250, -1, "St(r)", 286, -1},
        {chkSzx, "", 279, 281, -1, "Sz(r)", 287, -1},  {chkDzy, "", 241, 242, 196, "Dz(r)", 288, 0},
        {chkSz, nullptr, 0, 0, 196, nullptr, 0, 98}};
    for (const Captions& c : captions) {
        const char* text = elliptic ? c.ellipticText : c.circularText;
        if (text) {
            c.box->setText(*text ? QString::fromLatin1(text) : L(c.ellipticLine));
            c.box->setToolTip(L(elliptic ? c.ellipticTip : c.circularTip));
        }
        const int x = elliptic ? c.ellipticX : c.circularX;
        if (x >= 0)
            c.box->move(x, c.box->y());
    }
}

// Logs through the engine host with an empty third argument; the where text names the function and
// the detail carries the stage.
void GraphWindow::logError(const QString& where, const QString& detail) {
    m_main->session().engineHost().logError(where.toStdString(), detail.toStdString(), {});
}

// ---------------------------------------------------------------- layout

void GraphWindow::SwitchLineEllipt(const QString& kind) {
    // In contour mode the line layout is skipped entirely and SwitchContour lays out the window
    // instead.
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
    picXYCoord->show();
    clearLabels();
    // Any kind other than "Line" counts as point contact.
    const bool line = kind == QLatin1String("Line");
    picViewPoint->setVisible(!line);
    picViewLine->setVisible(line);
    // The point sketch follows data.bCircularGraph, which ShowGraph derives from the radii, and
    // the larger axis direction otherwise.
    QString sketch;
    if (line)
        sketch = QStringLiteral("LineContact");
    else if (data.bCircularGraph)
        sketch = QStringLiteral("CircularContact");
    else
        sketch = m_main->session().largerAxisAlongX() ? QStringLiteral("EllipticContactXA")
                                                      : QStringLiteral("EllipticContactYA");
    // The pixmap is 8 pixels smaller than its label each way.
    picContactType->setPixmap(
        m_main->picture(QStringLiteral(":/legends/%1.svg").arg(sketch), picContactType->size() - QSize(8, 8)));
    arrangeLayout();
}

// Enters contour mode: the line-plot picture, strips, view panels, maxima, read-out and export
// controls are hidden, and the contour picture with its fixed axis labels is shown.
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
    // Component 5 is captioned Tzy in point contact with the larger axis along x, and Tzx
    // otherwise.
    optContour[5]->setText(!lineContact() && m_main->session().largerAxisAlongX() ? QStringLiteral("Tzy")
                                                                                  : QStringLiteral("Tzx"));
    const QString sketch = lineContact() ? QStringLiteral("LineContact")
                           : m_main->session().circular()
                               ? QStringLiteral("CircularContact")
                               : (m_main->session().largerAxisAlongX() ? QStringLiteral("EllipticContactXA")
                                                                       : QStringLiteral("EllipticContactYA"));
    picContactType->setPixmap(
        m_main->picture(QStringLiteral(":/legends/%1.svg").arg(sketch), picContactType->size() - QSize(8, 8)));

    clearLabels();
    lblXunit->setText(L(332));
    lblYunit->setText(QStringLiteral("Z"));
    const bool circ = !lineContact() && m_main->session().circular();
    // The half-width is "a" in circular contact and "b" otherwise. The top labels read -b, X=0 and
    // +b, centred at x 92, 296 and 500, the same x positions where paintEvent draws its tick
    // marks.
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
        // The label is 16 high, so subtracting 8 centres it on y 49 or 273, the rows of
        // paintEvent's left ticks.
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

// The caption and arrow positions depend on bContour, because the contour and line pictures differ
// in width and height.
void GraphWindow::arrangeLayout() {
    // Captions and arrows round the plot.
    lblXunit->adjustSize();
    const int plotW = bContour ? kContourWidth : kPlotWidth;
    lblXunit->move(kPlotLeft + (plotW - lblXunit->width()) / 2, 4);
    picArrowRight->move(lblXunit->x() + lblXunit->width() + 5, lblXunit->y() + (lblXunit->height() - 10) / 2);
    lblXunit->show();
    picArrowRight->show();
    lblYunit->adjustSize();
    const int yCaption = bContour ? 178 : kPlotTop + kPlotHeight / 2 - lblYunit->height() / 2;
    lblYunit->move(bContour ? 11 : 6, yCaption);
    picArrowUp->move(lblYunit->x() + (lblYunit->width() - 10) / 2, yCaption - 3 - 28);
    lblYunit->show();
    picArrowUp->show();

    // The window height is the larger of the plot's bottom and the column height plus 16. For
    // example, in line mode the plot bottom is 552 + 60 = 612; with a column hint of 700, h is 716
    // and the column runs from y 8 to 708. The window is then 72 + 452 + 48 + 236 + 12 = 820 wide.
    const int columnLeft = bContour ? kPlotLeft + kContourWidth + 160 : kPlotLeft + kPlotWidth + 48;
    picOptions->adjustSize();
    const int plotBottom = bContour ? kPlotTop + kContourHeight + 64 : kLegendTop + 60;
    const int columnHeight = picOptions->sizeHint().height();
    const int h = std::max(plotBottom, columnHeight + 16);
    picOptions->setGeometry(columnLeft, 8, kColumnWidth, h - 16);
    // The fixed size is left alone while the window is minimized.
    if (!isMinimized())
        setFixedSize(columnLeft + kColumnWidth + 12, h);
    update();
}

// In contour mode, tick marks are drawn above the picture at the x positions of the top labels and
// left of it at the rows of the left labels, with a frame one pixel outside the picture.
void GraphWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!bContour)
        return;
    // Tick marks of the contour axes.
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1));
    for (int x : {92, 296, 500})
        p.drawLine(x, kPlotTop - 6, x, kPlotTop + 1);
    for (int y : {49, 273})
        p.drawLine(kPlotLeft - 6, y, kPlotLeft - 1, y);
    p.setPen(QPen(QColor(120, 130, 150), 1));
    p.drawRect(QRect(kPlotLeft - 1, kPlotTop - 1, kContourWidth + 1, kContourHeight + 1));
}

void GraphWindow::clearLabels() {
    for (int i = 0; i < 14; ++i) {
        lblTop[i]->hide();
        lblLeft[i]->hide();
        lblLeft[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    lblMaxPosition->clear();
    lblMaxPosition->hide();
}

// Replaces the line plot with a white picture of the plot size.
void GraphWindow::clearPlot() {
    QImage blank(kPlotWidth, kPlotHeight, QImage::Format_RGB32);
    blank.fill(Qt::white);
    showPlot(blank);
}

void GraphWindow::showPlot(const QImage& image) {
    m_plotImage = image;
    picSxyz->setPixmap(QPixmap::fromImage(image));
}

// A null image gives element 0, a key that no buffer uses (buffer keys are 100 or more), so a
// click on a blank contour finds nothing to read.
void GraphWindow::showContour(const QImage& image, int element) {
    m_shownElement = image.isNull() ? 0 : element;
    if (image.isNull()) {
        QImage blank(kContourWidth, kContourHeight, QImage::Format_RGB32);
        blank.fill(Qt::white);
        m_contourImage = blank;
    } else {
        m_contourImage = image;
    }
    picContour->setPixmap(QPixmap::fromImage(m_contourImage));
}

void GraphWindow::setCaptions(const QString& horizontal, const QString& vertical) {
    lblXunit->setText(horizontal);
    lblYunit->setText(vertical);
    arrangeLayout();
}

// The depth caption stacks the unit line, a blank line and "Z" vertically beside the axis.
QString GraphWindow::depthCaption() const {
    return (m_main->session().unitsSI() ? L(274) : QStringLiteral("mil")) + QStringLiteral("\n\nZ");
}

// Stress runs along the horizontal axis and depth along the vertical one. The axis labels use the
// divisors of the current unit system, while the click read-out units and divisors are set here as
// MPa and um.
void GraphWindow::finishStressDepthPlot(const std::vector<PlotCurve>& curves) {
    const bool si = m_main->session().unitsSI();
    setCaptions(si ? L(289) : L(292), depthCaption());
    m_unitX = QStringLiteral("MPa");
    m_unitY = QStringLiteral("um");
    m_readDivX = 1e6;
    m_readDivY = 1e-6;
    finishPlot(si ? kStressDivSI : kStressDivImp, si ? kLengthDivSI : kLengthDivImp, curves);
}

// ---------------------------------------------------------------- ShowGraph and views

void GraphWindow::ShowGraph(bool contour, int component) {
    // pos records how far ShowGraph got, so that a logged exception names the stage.
    int pos = 0;
    try {
        // The resolution is taken from the buttons: 2 if checked, else 1 if checked, else 3.
        iResol = optResolution[2]->isChecked() ? 2 : optResolution[1]->isChecked() ? 1 : 3;
        m_main->session().setGraphs(m_main->session().graphsOpen(), iResol);
        if (contour) {
            pos = 10;
            SwitchContour();
            if (ensureBodyField())
                ContourClick(component);
        } else if (!lineContact()) {
            pos = 20;
            // The contact counts as circular when a/b < 1.00005. For example, a = 1.00004e-4 and b
            // = 1e-4 give 1.00004, which is circular. A b of 0 counts as elliptic, so the division
            // never runs on it.
            data.bCircularGraph =
                m_main->session().results().dblRadiusB > 0 &&
                m_main->session().results().dblRadiusA / m_main->session().results().dblRadiusB < 1.00005;
            // The curve boxes are set up anew for new samples; otherwise the user's choice stays.
            const QString kind = data.bCircularGraph ? QStringLiteral("Circular") : QStringLiteral("Elliptic");
            if (data.bStressesZCalc)
                applyCurveCaptions(kind);
            else
                SetCurveChecks(kind);
            SwitchLineEllipt(QStringLiteral("Elliptical"));
            // If no point view is checked, the z-stress view is chosen.
            if (!optSxyzt->isChecked() && !optSxyZ0->isChecked() && !optDz->isChecked() && !optTresca->isChecked() &&
                !optForceDz->isChecked())
                optSxyzt->setChecked(true);
            showSelectedView();
        } else {
            pos = 30;
            SwitchLineEllipt(QStringLiteral("Line"));
            // The force-approach view is offered only when the approach dblDelta is non-zero; if
            // it was selected anyway, the selection falls back to the stress view.
            optForceDzLine->setEnabled(m_main->session().results().dblDelta != 0);
            if (optForceDzLine->isChecked() && m_main->session().results().dblDelta == 0)
                optStressLine->setChecked(true);
            if (!optStressLine->isChecked() && !optTrescaLine->isChecked() && !optForceDzLine->isChecked())
                optStressLine->setChecked(true);
            showSelectedView();
        }
        // bGraphMade is set only when no exception occurred on the way.
        bGraphMade = true;
    } catch (const std::exception& e) {
        logError(QStringLiteral("frmGraphs.ShowGraph"),
                 QString::fromLocal8Bit(e.what()) + QStringLiteral("\r\nPositie=%1").arg(pos));
    }
    // The banner is hidden and every wait cursor is popped whatever happened. The loop pops nested
    // overrides too, because ensureData, ensureBodyField and ContourClick each push their own.
    lblCalculating->hide();
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// Maps the checked view button to its key; when none is checked, the key falls back to the stress
// view of the contact kind.
void GraphWindow::showSelectedView() {
    QString key;
    if (lineContact())
        key = optTrescaLine->isChecked()    ? QStringLiteral("TrescaLine")
              : optForceDzLine->isChecked() ? QStringLiteral("ForceDzLine")
                                            : QStringLiteral("StressesZline");
    else
        key = optSxyZ0->isChecked()     ? QStringLiteral("StressZ0")
              : optDz->isChecked()      ? QStringLiteral("Dz")
              : optTresca->isChecked()  ? QStringLiteral("Tresca")
              : optForceDz->isChecked() ? QStringLiteral("FdZ")
                                        : QStringLiteral("Zellipt");
    drawView(key);
}

// A click on a view leaves contour mode. The body choice is hidden for the force views, because
// DrawFdZ does not depend on the selected body.
void GraphWindow::viewClicked(const QString& key) {
    picClickValue->hide();
    if (bContour) {
        // Choosing a line view leaves the contour mode.
        bContour = false;
        optGraphType[0]->setChecked(true);
    }
    const bool force = key == QLatin1String("FdZ") || key == QLatin1String("ForceDzLine");
    picBodies->setVisible(!force);
    if (!lineContact())
        applyCurveCaptions(data.bCircularGraph ? QStringLiteral("Circular") : QStringLiteral("Elliptic"));
    SwitchLineEllipt(lineContact() ? QStringLiteral("Line") : QStringLiteral("Elliptical"));
    drawView(key);
    bGraphMade = true;
}

// Each sample set is computed once, until its flag is cleared. The force-approach calls return no
// status here, so ok stays true for those views.
bool GraphWindow::ensureData(const QString& key) {
    const MainCalvoro& m = *m_main;
    const CalculationSession& cs = m.session();
    const EngineHost& host = cs.engineHost();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool ok = true;
    if (key == QLatin1String("Zellipt") || key == QLatin1String("Tresca")) {
        if (!data.bStressesZCalc)
            ok = calcStressesZ(data, cs.results(), cs.inputs().dblNu1, cs.inputs().dblNu2, host);
    } else if (key == QLatin1String("StressZ0")) {
        if (!data.bSxyZ0Calc)
            ok = calcSxyZ0(data, cs.results(), cs.inputs().dblNu1, cs.inputs().dblNu2, host);
        // The x-y view shows the maxima of neither view; its depth maxima come from the z samples.
    } else if (key == QLatin1String("Dz")) {
        if (!data.bDzCalc)
            ok = calcDz(data, cs.results(), cs.inputs().dblE1, cs.inputs().dblE2, cs.inputs().dblNu1,
                        cs.inputs().dblNu2, host);
    } else if (key == QLatin1String("FdZ")) {
        if (!data.bFdZCalc)
            calcFdZ(data, cs.pointEngine().state(), cs.inputs(), !cs.options().lineContact, host);
    } else if (key == QLatin1String("StressesZline") || key == QLatin1String("TrescaLine")) {
        if (!data.bStressZline)
            ok = calcStressLine(data, cs.results().dblContactWidth, cs.results().dblSigmaMax, cs.inputs().dblNu1,
                                cs.inputs().dblNu2, host);
    } else if (key == QLatin1String("ForceDzLine")) {
        if (!data.bFdZCalcLine)
            calcFdZline(data, cs.lineEngine(), cs.inputs(), cs.options().lineContact, m.chkInf21->isChecked(), host);
    }
    QApplication::restoreOverrideCursor();
    return ok;
}

// Clears the plot, hides every legend strip and maxima panel, then shows the ones of key; the
// force views show none.
void GraphWindow::ShowViewPanel(const QString& key) {
    clearPlot();
    for (QWidget* w : {picStressZ, picStressZ0, picDz, picTresca, picLineZ, picTrescaLine,
                       static_cast<QWidget*>(picMaxValues), static_cast<QWidget*>(picMaxValuesLine)})
        w->hide();
    if (key == QLatin1String("Zellipt")) {
        picStressZ->show();
        picMaxValues->show();
    } else if (key == QLatin1String("StressZ0")) {
        picStressZ0->show();
    } else if (key == QLatin1String("Dz")) {
        picDz->show();
    } else if (key == QLatin1String("Tresca")) {
        picTresca->show();
        picMaxValues->show();
    } else if (key == QLatin1String("StressesZline")) {
        picLineZ->show();
    } else if (key == QLatin1String("TrescaLine")) {
        picTrescaLine->show();
        picMaxValuesLine->show();
    }
}

// currentView is set before the data check, so a later box click or language change redraws this
// view even after a failed computation.
void GraphWindow::drawView(const QString& key) {
    int pos = 0;
    try {
        picClickValue->hide();
        const bool force = key == QLatin1String("FdZ") || key == QLatin1String("ForceDzLine");
        picBodies->setVisible(!force);
        pos = 10;
        ShowViewPanel(key);
        currentView = key;
        if (!ensureData(key)) {
            // Nothing valid to draw: leave the plot empty rather than show old curves.
            clearLabels();
            return;
        }
        pos = 20;
        if (key == QLatin1String("Zellipt"))
            DrawStressesZellipt();
        else if (key == QLatin1String("StressZ0"))
            DrawSxyZ0();
        else if (key == QLatin1String("Dz"))
            DrawDz();
        else if (key == QLatin1String("Tresca"))
            DrawTresca();
        else if (key == QLatin1String("FdZ") || key == QLatin1String("ForceDzLine"))
            DrawFdZ();
        else if (key == QLatin1String("StressesZline"))
            DrawStressesZline();
        else if (key == QLatin1String("TrescaLine"))
            DrawTrescaLine();
        pos = 30;
        DrawLegends(key);
        ShowMaxValues(key);
    } catch (const std::exception& e) {
        logError(QStringLiteral("frmGraphs.DrawView"),
                 QString::fromLocal8Bit(e.what()) + QStringLiteral("\r\nPos=%1").arg(pos));
    }
}

// picLinBuffer keeps the clean picture, so a click can draw its cross-hair on a fresh copy. The
// divisors are kept for the labels.
void GraphWindow::finishPlot(double divX, double divY, const std::vector<PlotCurve>& curves) {
    m_divX = divX;
    m_divY = divY;
    QImage image = drawLinePlot(axis, divX, divY, curves);
    picLinBuffer = image;
    showPlot(image);
    // Axis labels: centred on their grid line, hidden beyond the plot area.
    const std::vector<GridMark> xs = gridMarksX(axis, divX);
    const std::vector<GridMark> ys = gridMarksY(axis, divY);
    for (int i = 0; i < 14; ++i) {
        QLabel* t = lblTop[i];
        if (i < static_cast<int>(xs.size()) && xs[i].inside) {
            t->setText(xs[i].text);
            t->adjustSize();
            // Each top label is centred on its grid line, 2 pixels above the plot.
            t->move(kPlotLeft + static_cast<int>(std::lround(xs[i].pixel)) - t->width() / 2,
                    kPlotTop - t->height() - 2);
            t->show();
        } else {
            t->hide();
        }
        QLabel* l = lblLeft[i];
        if (i < static_cast<int>(ys.size()) && ys[i].inside) {
            l->setText(ys[i].text);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Left labels are right-aligned in a box kPlotLeft - 24 = 48 wide starting at x 20, so
            // they end 4 pixels left of the plot.
            l->resize(kPlotLeft - 24, 16);
            l->move(20, kPlotTop + static_cast<int>(std::lround(ys[i].pixel)) - 8);
            l->show();
        } else {
            l->hide();
        }
    }
}

namespace {

// The x and y samples of a curve come from two rows of the same grid, paired column by column.
PlotCurve curve(const StressGrid& g, int xRow, int yRow, const QColor& colour, CurvePattern pattern) {
    PlotCurve c;
    c.x = rowOf(g, xRow);
    c.y = rowOf(g, yRow);
    c.colour = colour;
    c.pattern = pattern;
    return c;
}

} // namespace

void GraphWindow::DrawStressesZellipt() {
    // For body 2, the rows are offset by ZBody2.
    const int b = selectedBody() == 2 ? ZBody2 : 0;
    const double p0 = m_main->session().results().dblSigmaMax;
    axis.gridDiv = iGridDiv;
    // The horizontal axis runs from 1% beyond the rounded maximum pressure on the compressive side
    // to the rounded largest tension; the vertical axis runs from -dZmax up to the surface at 0.
    axis.setScale(-1.01 * RoundAxis(p0, 2, true, false), RoundAxis(data.maxima.dTensMaxZ, 2, true, false), -data.dZmax,
                  0);
    std::vector<PlotCurve> curves;
    const StressGrid& g = data.StressesZ;
    namespace cc = curvecolour;
    // Stress (x) against the depth coordinate (row 0, y).
    if (chkSx->isChecked() && chkSx->isVisible())
        curves.push_back(curve(g, ZSx1 + b, ZCoord, cc::red, CurvePattern::Dashed));
    // chkSy and chkTyz show in both contact kinds, so only their check is tested; the boxes hidden
    // in circular contact add no curve even while checked.
    if (chkSy->isChecked())
        curves.push_back(curve(g, ZSy1 + b, ZCoord, cc::blue, CurvePattern::Solid));
    if (chkSz->isChecked())
        curves.push_back(curve(g, ZSz + b, ZCoord, cc::black, CurvePattern::Solid));
    if (chkTxz->isChecked() && chkTxz->isVisible())
        curves.push_back(curve(g, ZTauA1 + b, ZCoord, cc::orange, CurvePattern::Dashed));
    if (chkTyz->isChecked())
        curves.push_back(curve(g, ZTauB1 + b, ZCoord, cc::green, CurvePattern::Solid));
    finishStressDepthPlot(curves);
}

void GraphWindow::DrawSxyZ0() {
    const bool si = m_main->session().unitsSI();
    const int b = selectedBody() == 2 ? XYBody2 : 0;
    const double a = m_main->session().results().dblRadiusA;
    const double p0 = m_main->session().results().dblSigmaMax;
    const StressGrid& g = data.StressesXY;
    double top = lastOf(g, XYSxAlongX1 + b);
    for (int r : {XYSyAlongY1 + b, XYSxAlongX1 + XYBody2, XYSyAlongY1 + XYBody2})
        top = std::max(top, lastOf(g, r));
    // Only the selected body's rows are drawn, but the design bounds the axis by rows 2, 5, 6, 9.
    axis.gridDiv = iGridDiv;
    axis.setScale(RoundAxis(-0.01 * a, 2, false, false), RoundAxis(a, 2, true, false), -1.01 * p0, top);
    // The vertical axis caption shows the stress unit of the current system.
    setCaptions(si ? L(290) : L(293), si ? QStringLiteral("MPa") : QStringLiteral("psi"));
    namespace cc = curvecolour;
    std::vector<PlotCurve> curves;
    if (chkSxx->isChecked())
        curves.push_back(curve(g, XYx, XYSxAlongX1 + b, cc::red, CurvePattern::Solid));
    if (chkSyx->isChecked())
        curves.push_back(curve(g, XYx, XYSyAlongX1 + b, cc::green, CurvePattern::Dashed));
    if (chkSzx->isChecked())
        curves.push_back(curve(g, XYx, XYSzAlongX, cc::black, CurvePattern::Solid));
    if (chkSxy->isChecked() && chkSxy->isVisible())
        curves.push_back(curve(g, XYy, XYSxAlongY1 + b, cc::orange, CurvePattern::Dashed));
    if (chkSyy->isChecked() && chkSyy->isVisible())
        curves.push_back(curve(g, XYy, XYSyAlongY1 + b, cc::blue, CurvePattern::Solid));
    if (chkSzy->isChecked() && chkSzy->isVisible())
        curves.push_back(curve(g, XYy, XYSzAlongY, cc::grey, CurvePattern::Solid));
    m_unitX = QStringLiteral("um");
    m_unitY = QStringLiteral("MPa");
    m_readDivX = 1e-6;
    m_readDivY = 1e6;
    finishPlot(si ? kLengthDivSI : kLengthDivImp, si ? kStressDivSI : kStressDivImp, curves);
}

void GraphWindow::DrawDz() {
    const bool si = m_main->session().unitsSI();
    const bool body2 = selectedBody() == 2;
    const double a = m_main->session().results().dblRadiusA;
    const StressGrid& g = data.dDzOut;
    // d0 is the first sample of the selected body's displacement along x; the vertical axis runs
    // from -1% of d0 to d0.
    const double d0 = g.cols > 0 ? g.at(body2 ? DzAlongX2 : DzAlongX1, 0) : 0;
    axis.gridDiv = iGridDiv;
    axis.setScale(RoundAxis(-0.01 * a, 2, false, false), RoundAxis(a, 2, true, false), -0.01 * d0, d0);
    setCaptions(si ? L(290) : L(293), depthCaption());
    namespace cc = curvecolour;
    std::vector<PlotCurve> curves;
    if (chkDzx->isChecked() && chkDzx->isVisible())
        curves.push_back(curve(g, DzX, body2 ? DzAlongX2 : DzAlongX1, cc::lightBlue, CurvePattern::Dashed));
    if (chkDzy->isChecked())
        curves.push_back(curve(g, DzY, body2 ? DzAlongY2 : DzAlongY1, cc::green, CurvePattern::Solid));
    m_unitX = QStringLiteral("um");
    m_unitY = QStringLiteral("um");
    m_readDivX = 1e-6;
    m_readDivY = 1e-6;
    const double ld = si ? kLengthDivSI : kLengthDivImp;
    finishPlot(ld, ld, curves);
}

// For example, with designed = 600 and a largest sample of 650, the end becomes factor *
// RoundAxis(650, ...); if no sample exceeds 600, the designed end is kept.
double GraphWindow::trescaAxisEnd(double designed, double factor, const StressGrid& g,
                                  std::initializer_list<int> rows) const {
    double largest = 0;
    // The row < g.rows test skips rows the grid does not have.
    for (int row : rows)
        for (int i = 0; row < g.rows && i < g.cols; ++i)
            largest = std::max(largest, g.at(row, i));
    // The main window's result is body 1's: body 2's curves, and a Tresca curve of a
    // nearly incompressible body, can reach beyond it. Both bodies share one axis.
    return largest > designed ? factor * RoundAxis(largest, 2, true, false) : designed;
}

void GraphWindow::DrawTresca() {
    const int b = selectedBody() == 2 ? ZBody2 : 0;
    const double s = trescaAxisEnd(1.2 * RoundAxis(m_main->session().results().dMisesMax1, 2, true, false), 1.2,
                                   data.StressesZ, {ZTresca1, ZMises1, ZTresca1 + ZBody2, ZMises1 + ZBody2});
    axis.gridDiv = iGridDiv;
    // The horizontal axis starts 1% of s below zero.
    axis.setScale(-0.01 * s, s, -data.dZmax, 0);
    namespace cc = curvecolour;
    std::vector<PlotCurve> curves;
    if (chkTresca->isChecked())
        curves.push_back(curve(data.StressesZ, ZTresca1 + b, ZCoord, cc::lightBlue, CurvePattern::Dashed));
    if (chkMises->isChecked())
        curves.push_back(curve(data.StressesZ, ZMises1 + b, ZCoord, cc::red, CurvePattern::Solid));
    finishStressDepthPlot(curves);
}

void GraphWindow::DrawFdZ() {
    const bool si = m_main->session().unitsSI();
    // Force runs along x from 0 to the rounded Fn, and approach along y from 0 to the rounded
    // dblDelta.
    const double fn = m_main->session().inputs().dblFn;
    axis.gridDiv = iGridDiv;
    axis.setScale(0, RoundAxis(fn, 2, true, false), 0, RoundAxis(m_main->session().results().dblDelta, 2, true, false));
    // The force unit the number formatter picks for Fn, and its label divisor.
    const ShownValue shown = formatResult(si, fn, QStringLiteral("N"));
    double divF = si ? 1.0 : kLbf;
    // divF matches the axis labels to the unit the formatter chose for Fn. For example, if Fn is
    // shown in kN, divF is 1e3 and a force of 2500 N labels as 2.5.
    if (si) {
        if (shown.unit == QLatin1String("mN"))
            divF = 1e-3;
        else if (shown.unit == QLatin1String("uN"))
            divF = 1e-6;
        else if (shown.unit == QLatin1String("kN"))
            divF = 1e3;
        else if (shown.unit == QLatin1String("MN"))
            divF = 1e6;
    }
    setCaptions(L(184) + QLatin1Char(' ') + (shown.unit.isEmpty() ? QStringLiteral("N") : shown.unit), depthCaption());
    std::vector<PlotCurve> curves;
    curves.push_back(curve(data.ForceDz, FdzForce, FdzApproach, curvecolour::red, CurvePattern::Solid));
    // The click read-out of force is in newtons with a divisor of 1.
    m_unitX = QStringLiteral("N");
    m_unitY = QStringLiteral("um");
    m_readDivX = 1;
    m_readDivY = 1e-6;
    finishPlot(divF, si ? kLengthDivSI : kLengthDivImp, curves);
}

void GraphWindow::DrawStressesZline() {
    const bool body2 = selectedBody() == 2;
    const double p0 = m_main->session().results().dblSigmaMax;
    axis.gridDiv = iGridDiv;
    // The line-contact stress axis ends at 0, so only the compressive side is shown.
    axis.setScale(-1.01 * RoundAxis(p0, 2, true, false), 0, -data.dZmax, 0);
    namespace cc = curvecolour;
    const StressGrid& g = data.StressesLineZ;
    std::vector<PlotCurve> curves;
    // Sx, Sz and Txz use one row for both bodies; only Sy and Tyz have a row per body.
    if (chkSxLine->isChecked())
        curves.push_back(curve(g, LZSx, LZCoord, cc::red, CurvePattern::Solid));
    if (chkSyLine->isChecked())
        curves.push_back(curve(g, body2 ? LZSy2 : LZSy1, LZCoord, cc::blue, CurvePattern::Dotted));
    if (chkSzLine->isChecked())
        curves.push_back(curve(g, LZSz, LZCoord, cc::black, CurvePattern::Solid));
    if (chkTxzLine->isChecked())
        curves.push_back(curve(g, LZTauXZ, LZCoord, cc::green, CurvePattern::Solid));
    if (chkTyzLine->isChecked())
        curves.push_back(curve(g, body2 ? LZTauYZ2 : LZTauYZ1, LZCoord, cc::orange, CurvePattern::Dotted));
    finishStressDepthPlot(curves);
}

void GraphWindow::DrawTrescaLine() {
    const bool body2 = selectedBody() == 2;
    axis.gridDiv = iGridDiv;
    // The line views use a factor of 1.1 where the point Tresca view uses 1.2; the vertical axis
    // starts at 0.
    const double s = trescaAxisEnd(1.1 * RoundAxis(m_main->session().results().dMisesMax1, 2, true, false), 1.1,
                                   data.StressesLineZ, {LZTresca1, LZTresca2, LZMises1, LZMises2});
    axis.setScale(0, s, -data.dZmax, 0);
    namespace cc = curvecolour;
    const StressGrid& g = data.StressesLineZ;
    std::vector<PlotCurve> curves;
    if (chkTrescaLine->isChecked())
        curves.push_back(curve(g, body2 ? LZTresca2 : LZTresca1, LZCoord, cc::lightBlue, CurvePattern::Dashed));
    if (chkMisesLine->isChecked())
        curves.push_back(curve(g, body2 ? LZMises2 : LZMises1, LZCoord, cc::red, CurvePattern::Solid));
    finishStressDepthPlot(curves);
}

// Both the view keys and the shorter names StressZ and LineZ map to a strip. An unknown key
// matches no strip name, so no icon changes.
void GraphWindow::DrawLegends(const QString& key) {
    static const std::pair<const char*, const char*> strips[] = {
        {"StressZ", "picStressZ"},     {"Zellipt", "picStressZ"},
        {"StressZ0", "picStressZ0"},   {"Dz", "picDz"},
        {"Tresca", "picTresca"},       {"LineZ", "picLineZ"},
        {"StressesZline", "picLineZ"}, {"TrescaLine", "picTrescaLine"}};
    QString strip;
    for (const auto& [k, s] : strips)
        if (key == QLatin1String(k))
            strip = QLatin1String(s);
    // Unchecked and hidden boxes get a transparent sample, which keeps the icon space so the
    // caption does not shift.
    const QImage blank = legendSample(Qt::transparent, CurvePattern::Solid);
    for (const CurveBox& c : m_curveBoxes) {
        if (c.box->parentWidget()->objectName() != strip)
            continue;
        // The test uses isHidden rather than isVisible, so boxes in a strip that is hidden still
        // get the right icon.
        const bool drawn = c.box->isChecked() && !c.box->isHidden();
        c.box->setIcon(QIcon(QPixmap::fromImage(drawn ? legendSample(c.colour, c.pattern) : blank)));
    }
}

// Stress is shown as stress / 1e6 MPa and depth as depth * 1e6 um; for example, 3.2e8 Pa reads as
// 320 MPa. A caption is hidden together with its value whenever its curve is not drawn.
void GraphWindow::ShowMaxValues(const QString& key) {
    const bool si = m_main->session().unitsSI();
    const bool body2 = selectedBody() == 2;
    const ZMaxima& m = data.maxima;
    auto text = [si](double stress, double depth) {
        QString su, du;
        const QString s = ShowResults(si, stress / 1e6, QStringLiteral("MPa"), nullptr, &su);
        const QString d = ShowResults(si, depth * 1e6, QStringLiteral("um"), nullptr, &du);
        return s + su + QStringLiteral(",  ") + d + du;
    };
    auto set = [](QLabel* caption, QLabel* value, bool show, const QString& c, const QString& v) {
        caption->setVisible(show);
        value->setVisible(show);
        caption->setText(c);
        value->setText(show ? v : QString());
    };
    // Views without maxima leave the labels as they are; ShowViewPanel has hidden their panels.
    if (key == QLatin1String("Zellipt")) {
        set(lblMax1, LabMaxValue1, chkTxz->isChecked() && chkTxz->isVisible(), L(296),
            body2 ? text(m.dTauAMax2, m.dTauADepth2) : text(m.dTauAMax1, m.dTauADepth1));
        set(lblMax2, LabMaxValue2, chkTyz->isChecked(), data.bCircularGraph ? L(234) : L(297),
            body2 ? text(m.dTauBMax2, m.dTauBDepth2) : text(m.dTauBMax1, m.dTauBDepth1));
    } else if (key == QLatin1String("Tresca")) {
        set(lblMax1, LabMaxValue1, chkMises->isChecked(), L(294),
            body2 ? text(m.dMisesMaxZ2, m.dMisesDepth2) : text(m.dMisesMaxZ1, m.dMisesDepth1));
        set(lblMax2, LabMaxValue2, chkTresca->isChecked(), L(295),
            body2 ? text(m.dTrescaMaxZ2, m.dTrescaDepth2) : text(m.dTrescaMaxZ1, m.dTrescaDepth1));
    } else if (key == QLatin1String("TrescaLine")) {
        set(lblMaxLine1, LabMaxValueLine1, chkMisesLine->isChecked(), L(294),
            body2 ? text(m.dMisesMaxZ2, m.dMisesDepth2) : text(m.dMisesMaxZ1, m.dMisesDepth1));
        set(lblMaxLine2, LabMaxValueLine2, chkTrescaLine->isChecked(), L(295),
            body2 ? text(m.dTrescaMaxZ2, m.dTrescaDepth2) : text(m.dTrescaMaxZ1, m.dTrescaDepth1));
    }
}

// ---------------------------------------------------------------- contours

bool GraphWindow::ensureBodyField() {
    // The field of a body is computed once, until clearBodyFlags runs. A successful field is
    // copied under key body * 10 + resolution (body 2 at resolution 3 gives 23), the key
    // CopyPic2Buffer looks up.
    const int body = selectedBody();
    if (body == 1 ? data.bBody1Done : data.bBody2Done)
        return true;
    lblCalculating->show();
    lblCalculating->raise();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const MainCalvoro& m = *m_main;
    const CalculationSession& cs = m.session();
    const double nu = body == 1 ? cs.inputs().dblNu1 : cs.inputs().dblNu2;
    bool ok;
    if (lineContact()) {
        int resolution = iResol;
        ok = calcBodyLine(data, cs.lineEngine().state(), nu, cs.inputs().uFric, body, resolution, cs.engineHost());
    } else {
        ok = calcBodyI(data, cs.pointEngine().state(), nu, cs.inputs().uFric, body, iResol, cs.circular(),
                       cs.engineHost());
    }
    if (ok)
        m_fields.insert(body * 10 + iResol,
                        std::make_shared<const StressGrid>(body == 1 ? data.CombiNT1 : data.CombiNT2));
    QApplication::restoreOverrideCursor();
    lblCalculating->hide();
    return ok;
}

// GetMinMaxVal reads the minimum, maximum and their points for the component from the body's
// extremes string. If it fails, the contour stays blank and nothing is buffered.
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
        const double s =
            lineContact() ? m_main->session().results().dblContactWidth : m_main->session().results().dblRadiusB;
        // The dot size is 1, 2 and 4 for resolutions 1, 2 and 3.
        const int dot = iResol == 3 ? 4 : iResol;
        const ContourPicture pic = DrawContour(body == 1 ? data.CombiNT1 : data.CombiNT2, component, ext, s, dot,
                                               ContourUnits::forSystem(m_main->session().unitsSI()));
        pos = 200;
        // The element code packs body, resolution and component: body 2, resolution 3 and
        // component 7 give 237. CopyPic2Buffer and contourMouseDown decode it with /100, /10%10
        // and %10.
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

// The first picture of an element is kept, and a later one with the same code is ignored. The
// buffer stores the image, the four label texts and the field the read-out needs.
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
    // For example, element 237 gives body 2 and key 2 * 10 + 3 = 23. When that key holds no field,
    // a copy of the body's current field is stored instead.
    b.field = m_fields.value(bodyPainted * 10 + element / 10 % 10);
    if (!b.field)
        b.field = std::make_shared<const StressGrid>(bodyPainted == 1 ? data.CombiNT1 : data.CombiNT2);
    m_contourBuffers.insert(element, b);
}

// Setting the shown element to 0 leaves clicks on the contour nothing to read until a new picture
// is buffered.
void GraphWindow::ClearBuffersAndLabels() {
    m_contourBuffers.clear();
    m_fields.clear();
    m_shownElement = 0;
}

// A buffered picture is restored together with its labels without recomputing anything; otherwise
// the field is ensured and the picture drawn.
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

// Clearing the body flags makes the fields be computed anew at the new resolution. The buffers
// stay, so switching back to a resolution shown earlier restores its pictures.
void GraphWindow::optResolution_Click(int index) {
    // A read-out of the old grid would stand beside a picture without its cross-hair.
    picStress->hide();
    clearLabels();
    data.clearBodyFlags();
    iResol = index;
    m_main->session().setGraphs(m_main->session().graphsOpen(), iResol);
    if (!bContour)
        return;
    SwitchContour();
    showContour(QImage());
    int c, r, body;
    GetActivePlot(c, r, body);
    // A buffered picture for the new resolution is restored; otherwise ShowGraph recomputes the
    // field and draws it.
    if (m_contourBuffers.contains(body * 100 + iResol * 10 + selectedComponent()))
        showContourOrMake(selectedComponent());
    else
        ShowGraph(true, selectedComponent());
}

// In line mode the current view is redrawn for the new body, or the z-stress view if none has been
// drawn yet.
void GraphWindow::bodyClicked() {
    picStress->hide();
    if (bContour)
        showContourOrMake(selectedComponent());
    else if (bGraphMade || !currentView.isEmpty())
        drawView(currentView.isEmpty() ? QStringLiteral("Zellipt") : currentView);
}

void GraphWindow::graphTypeClicked(int index) {
    if (index == 1) {
        bContour = true;
        clearLabels();
        ShowGraph(true, selectedComponent());
    } else {
        bContour = false;
        clearLabels();
        ShowGraph(false);
    }
}

// ---------------------------------------------------------------- read-outs

bool GraphWindow::eventFilter(QObject* watched, QEvent* event) {
    // Presses on either picture are consumed here and go to their read-out handler.
    if (event->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(event);
        if (watched == picSxyz) {
            plotMouseDown(me->position().toPoint());
            return true;
        }
        if (watched == picContour) {
            contourMouseDown(me->position().toPoint());
            return true;
        }
    }
    // In the folder box, a printable character (code 32 or above) that folderKeyAccepted rejects
    // is swallowed; control keys such as backspace always pass.
    if (watched == txtMap && event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        const QString t = ke->text();
        if (!t.isEmpty() && t.at(0).unicode() >= 32 && !folderKeyAccepted(txtMap->text(), t.at(0).unicode()))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void GraphWindow::mousePressEvent(QMouseEvent* event) {
    // A click on the background ends a pending help pointer.
    if (helpPointerActive(m_services))
        endHelpMode(m_services);
    QWidget::mousePressEvent(event);
}

// Converts the pixel to axis values and divides them by the read-out divisors; for example, a
// depth of -3e-5 m divided by 1e-6 reads -30 um. A divisor of 0 gives 0.
void GraphWindow::plotMouseDown(QPoint at) {
    if (helpPointerActive(m_services))
        endHelpMode(m_services);
    // Clicks count only on a made line graph that has a clean picture.
    if (bContour || !bGraphMade || picLinBuffer.isNull())
        return;
    const bool si = m_main->session().unitsSI();
    const double h = axis.valueX(at.x());
    const double v = axis.valueY(at.y());
    auto text = [si](double value, double divisor, const QString& key) {
        QString unit;
        const QString n = ShowResults(si, divisor == 0 ? 0 : value / divisor, key, nullptr, &unit);
        return n + unit;
    };
    lblHorValue->setText(text(h, m_readDivX, m_unitX));
    lblVertValue->setText(text(v, m_readDivY, m_unitY));
    picClickValue->show();
    // The cross-hair is drawn on a copy of the clean picture, so the previous cross-hair
    // disappears.
    QImage image = picLinBuffer;
    drawCrossHair(image, at);
    showPlot(image);
    m_lastClick = at;
}

void GraphWindow::contourMouseDown(QPoint at) {
    if (helpPointerActive(m_services))
        endHelpMode(m_services);
    // The read-out reads the field of the picture shown: a picture restored from its buffer
    // may belong to another resolution than the field computed last.
    const auto shown = m_contourBuffers.constFind(m_shownElement);
    if (!bContour || shown == m_contourBuffers.constEnd() || !shown->field)
        return;
    const double s =
        lineContact() ? m_main->session().results().dblContactWidth : m_main->session().results().dblRadiusB;
    const ContourPoint pt =
        contourPointAt(*shown->field, m_shownElement % 10, at.x(), at.y(), s, m_shownElement / 10 % 10);
    const bool si = m_main->session().unitsSI();
    auto text = [si](double value, const QString& key) {
        QString unit;
        const QString n = ShowResults(si, value, key, nullptr, &unit);
        return n + unit;
    };
    picStress->setText(QStringLiteral("Stress = ") + text(pt.value / 1e6, QStringLiteral("MPa")) +
                       QStringLiteral("\n         X = ") + text(pt.x * 1e6, QStringLiteral("um")) +
                       QStringLiteral("\n         Z = ") + text(-pt.z * 1e6, QStringLiteral("um")));
    picStress->show();
    // The read-out box lengthens the option column: let the window grow with it.
    arrangeLayout();
    // Restore the stored picture, then the cross-hair.
    QImage image = shown->image;
    drawCrossHair(image, at);
    // The shown picture carries the cross-hair while the buffer keeps the clean one, so the next
    // click starts from a clean picture again.
    m_contourImage = image;
    picContour->setPixmap(QPixmap::fromImage(image));
    m_lastClick = at;
}

// ---------------------------------------------------------------- export

void GraphWindow::txtMap_Change() {
    if (m_editingFolder)
        return;
    m_editingFolder = true;
    const QString normal = normaliseFolderText(txtMap->text());
    if (normal != txtMap->text()) {
        const int cursor = txtMap->cursorPosition();
        txtMap->setText(normal);
        // The cursor keeps its place, clamped to the new length; for example, a cursor at 10 in a
        // text normalised to 8 characters moves to 8.
        txtMap->setCursorPosition(std::min(cursor, static_cast<int>(normal.size())));
    }
    m_editingFolder = false;
    const bool valid = isValidFolderText(normal);
    // Export is offered only in line mode and with a valid folder.
    cmdExport->setEnabled(valid && !bContour);
    const QString tip = valid ? QString() : QStringLiteral("No valid directory");
    cmdExport->setToolTip(valid ? L(264) : tip);
    txtMap->setToolTip(valid ? L(232) : tip);
}

void GraphWindow::cmdExport_Click() {
    // The stay-on-top setting is switched off before the export and its message box.
    if (chkOnTop->isChecked())
        chkOnTop->setChecked(false);
    // The data set of the view option that is selected for the contact kind.
    GraphDataSet set;
    // dataSetForOption maps the checked view button's object name to the data set to write. With
    // no button checked, or no mapping for it, nothing is exported.
    const std::vector<QRadioButton*> options =
        lineContact() ? std::vector<QRadioButton*>{optStressLine, optTrescaLine, optForceDzLine}
                      : std::vector<QRadioButton*>{optSxyzt, optSxyZ0, optDz, optTresca, optForceDz};
    const auto selected = std::find_if(options.begin(), options.end(), [](QRadioButton* b) { return b->isChecked(); });
    if (selected == options.end() || !dataSetForOption(lineContact(), (*selected)->objectName(), set))
        return;
    const MainCalvoro& m = *m_main;
    const CalculationSession& cs = m.session();
    // This description is read from the main window's boxes and unit labels as they show now.
    ExportDescription d;
    d.lineContact = cs.options().lineContact;
    d.E1 = m.txtE1->text();
    d.E2 = m.txtE2->text();
    d.Nu1 = m.txtNu1->text();
    d.Nu2 = m.txtNu2->text();
    d.R11 = m.txtR11->text();
    d.R12 = m.txtR12->text();
    d.R21 = m.txtR21->text();
    d.R22 = m.txtR22->text();
    d.inf12 = m.chkInf12->isChecked();
    d.inf21 = m.chkInf21->isChecked();
    d.inf22 = m.chkInf22->isChecked();
    d.Fn = m.txtFn->text();
    d.modulusUnit = m.lblMat[2]->text();
    d.lengthUnit = m.lblR11[1]->text();
    d.forceUnit = m.lblForce->text();
    // Numbers are written in the default locale.
    const ExportResult r = exportGraphData(txtMap->text(), data, set, cs.unitsSI(), d, QLocale());
    if (!r.ok) {
        logError(QStringLiteral("frmGraphs.cmdExport_Click"), r.error);
        return;
    }
    // The folder the export actually used becomes the remembered folder for the next opening.
    m_main->sDataFolder = r.folder;
    QString shown = r.folder;
    // Trailing slashes are trimmed but the text is kept at three characters or more: "C:\data\"
    // becomes "C:\data", while "C:\" stays as it is.
    while (shown.size() > 3 && (shown.endsWith(QLatin1Char('/')) || shown.endsWith(QLatin1Char('\\'))))
        shown.chop(1);
    DisplayMessageBox(m_services, L(291) + QLatin1Char('\n') + shown, false, true, L(231), shown, false, false, this);
}

} // namespace calvoro
