// The graph window's controls: the plot area with its axis labels, the legend strips with
// their curve boxes, the option column (graph type, body, views, contour component and
// resolution, maxima, read-out, export, help and close), their handlers and their texts in
// the source's language.
#include "graphs/colourscale.h"
#include "graphs/contourplot.h"
#include "graphs/graphsource.h"
#include "graphs/graphwindow.h"
#include "graphs/graphwindowlayout.h"
#include "language/english/linenames.h"
#include "language/languagetable.h"
#include "run/rules/tangentialload.h"
#include "support/helptopics.h"
#include "support/helpwindow.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <tuple>
#include <utility>

namespace calvoro {

using namespace graphlayout;

namespace {

// The window's background colour, put on its palette by buildControls; autoFillBackground must be
// on as well, or the colour is not painted.
const QColor kWindowColour(216, 228, 248);

// A curve box as a child of a legend strip, on the strip's first row (y = 4) at column x. Its
// width of 98 is why the callers place boxes at 0, 98, 196, 294 and 392; boxes with longer
// captions are widened to 145 afterwards, and second-row boxes are moved to y = 28. The 30 by 8
// icon size leaves room for a curve sample beside the caption.
QCheckBox* makeCurveBox(QWidget* strip, const char* name, int x) {
    auto* box = new QCheckBox(strip);
    box->setObjectName(QLatin1String(name));
    box->setIconSize(QSize(30, 8));
    box->move(x, 4);
    box->resize(98, 22);
    return box;
}

// The parent owns the button. With a null layout the button is left for the caller to place by
// hand; every call in this file passes a layout.
QRadioButton* makeRadio(QWidget* parent, const QString& name, QLayout* layout) {
    auto* b = new QRadioButton(parent);
    b->setObjectName(name);
    if (layout)
        layout->addWidget(b);
    return b;
}

} // namespace

// Makes every child widget and stores it in its member pointer. connectHandlers and setLanguage
// dereference these pointers, so this has to run before either of them.
void GraphWindow::buildControls() {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kWindowColour);
    setPalette(pal);
    setAutoFillBackground(true);

    // The plot area of the line graphs. The event filter routes its mouse events to the window,
    // and the cross cursor marks it as a place to click.
    picSxyz = new QLabel(this);
    picSxyz->setObjectName(QStringLiteral("picSxyz"));
    picSxyz->setGeometry(kPlotLeft, kPlotTop, kPlotWidth, kPlotHeight);
    picSxyz->setFrameShape(QFrame::NoFrame);
    picSxyz->installEventFilter(this);
    picSxyz->setCursor(Qt::CrossCursor);

    // The contour area starts at the same top-left corner as picSxyz. It stays hidden until
    // SwitchContour shows it and hides picSxyz, so the two never show together after a switch.
    picContour = new QLabel(this);
    picContour->setObjectName(QStringLiteral("picContour"));
    picContour->setGeometry(kPlotLeft, kPlotTop, kContourWidth, kContourHeight);
    picContour->installEventFilter(this);
    picContour->setCursor(Qt::CrossCursor);
    picContour->hide();

    // A separate colour scale to the right of the contour area. SwitchContour hides it, because
    // the contour figure paints its own scale.
    picColorScale = new QLabel(this);
    picColorScale->setObjectName(QStringLiteral("picColorScale"));
    picColorScale->setPixmap(QPixmap::fromImage(colourScaleWithTicks()));
    picColorScale->setGeometry(kPlotLeft + kContourWidth + 14, kPlotTop + 28, 19, 171);
    picColorScale->hide();

    // Axis value labels use a font at 90 % of the window's size.
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    // One label pair per axis position. The left labels are right-aligned so their numbers end
    // against the axis. paintContourElement still writes lblLeft[2] to lblLeft[4] while they are
    // hidden, so those indices must exist.
    for (int i = 0; i < kAxisLabels; ++i) {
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
    // Bold axis titles. SwitchContour sets them to the X-position line and "Z".
    lblXunit = new QLabel(this);
    lblXunit->setObjectName(QStringLiteral("lblXunit"));
    QFont bold = font();
    bold.setBold(true);
    lblXunit->setFont(bold);
    lblYunit = new QLabel(this);
    lblYunit->setObjectName(QStringLiteral("lblYunit"));
    lblYunit->setFont(bold);
    lblYunit->setAlignment(Qt::AlignCenter);
    // Pictures are requested at devicePixelRatioF so they stay sharp on high-density screens. The
    // label is then resized to the logical size asked for, 28 by 10 here.
    picArrowRight = new QLabel(this);
    picArrowRight->setObjectName(QStringLiteral("picArrowRight"));
    picArrowRight->setPixmap(
        m_pictures.picture(QStringLiteral(":/legends/ArrowRight.svg"), QSize(28, 10), devicePixelRatioF()));
    picArrowRight->resize(28, 10);
    picArrowUp = new QLabel(this);
    picArrowUp->setObjectName(QStringLiteral("picArrowUp"));
    picArrowUp->setPixmap(
        m_pictures.picture(QStringLiteral(":/legends/ArrowUp.svg"), QSize(10, 28), devicePixelRatioF()));
    picArrowUp->resize(10, 28);

    // Legend strips with their curve boxes.
    auto strip = [this](const char* name) {
        // All strips share one place under the plot and one size, so they overlap. Each starts
        // hidden, and visibility alone decides which one is seen.
        auto* w = new QWidget(this);
        w->setObjectName(QLatin1String(name));
        w->setGeometry(kPlotLeft, kLegendTop, kPlotWidth + 40, 30);
        w->hide();
        return w;
    };
    picStressZ = strip("picStressZ");
    // Twice as tall as a plain strip (56 against 30), since it carries two rows of boxes.
    picStressZ0 = new QWidget(this);
    picStressZ0->setObjectName(QStringLiteral("picStressZ0"));
    picStressZ0->setGeometry(kPlotLeft, kLegendTop, kPlotWidth + 40, 56);
    picStressZ0->hide();
    picDz = strip("picDz");
    picTresca = strip("picTresca");
    picLineZ = strip("picLineZ");
    picTrescaLine = strip("picTrescaLine");

    // Five boxes across in the 98-pixel columns that makeCurveBox's width sets.
    chkSx = makeCurveBox(picStressZ, "chkSx", 0);
    chkSy = makeCurveBox(picStressZ, "chkSy", 98);
    chkSz = makeCurveBox(picStressZ, "chkSz", 196);
    chkTxz = makeCurveBox(picStressZ, "chkTxz", 294);
    chkTyz = makeCurveBox(picStressZ, "chkTyz", 392);
    chkSxx = makeCurveBox(picStressZ0, "chkSxx", 0);
    chkSyx = makeCurveBox(picStressZ0, "chkSyx", 98);
    chkSzx = makeCurveBox(picStressZ0, "chkSzx", 196);
    // Made at the same x as the Sxx row, then moved to the second row (y = 28) just below.
    chkSxy = makeCurveBox(picStressZ0, "chkSxy", 0);
    chkSyy = makeCurveBox(picStressZ0, "chkSyy", 98);
    chkSzy = makeCurveBox(picStressZ0, "chkSzy", 196);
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
    // The equivalent-stress boxes sit at 0 and 150, so a width of 145 still ends before the next
    // column.
    for (QCheckBox* b : {chkTresca, chkMises, chkTrescaLine, chkMisesLine})
        b->resize(145, 22);
    // The principal stresses on a second row below the equivalent stresses, unchecked at first.
    chkS1 = makeCurveBox(picTresca, "chkS1", 0);
    chkS2 = makeCurveBox(picTresca, "chkS2", 150);
    chkS3 = makeCurveBox(picTresca, "chkS3", 300);
    chkS1Line = makeCurveBox(picTrescaLine, "chkS1Line", 0);
    chkS2Line = makeCurveBox(picTrescaLine, "chkS2Line", 150);
    chkS3Line = makeCurveBox(picTrescaLine, "chkS3Line", 300);
    for (QCheckBox* b : {chkS1, chkS2, chkS3, chkS1Line, chkS2Line, chkS3Line}) {
        b->resize(145, 22);
        b->move(b->x(), 28);
    }
    // Without this the second row at y = 28 would fall outside the 30-pixel strip and be clipped.
    for (QWidget* legend : {picTresca, picTrescaLine})
        legend->resize(legend->width(), 56);
    for (QCheckBox* b : {chkS1, chkS1Line})
        b->setText(QStringLiteral("S1(z)"));
    for (QCheckBox* b : {chkS2, chkS2Line})
        b->setText(QStringLiteral("S2(z)"));
    for (QCheckBox* b : {chkS3, chkS3Line})
        b->setText(QStringLiteral("S3(z)"));
    // The line-contact captions are fixed texts. Their tooltips come from the language table in
    // setLanguage.
    chkSxLine->setText(QStringLiteral("Sx(z)"));
    chkSyLine->setText(QStringLiteral("Sy(z)"));
    chkSzLine->setText(QStringLiteral("Sz(z)"));
    chkTxzLine->setText(QStringLiteral("Txz(z)"));
    chkTyzLine->setText(QStringLiteral("Tyz(z)"));

    using P = CurvePattern;
    namespace cc = curvecolour;
    // Each curve box with its colour and line pattern. connectHandlers connects exactly the boxes
    // in this list, so a box made above but left out would get no click handler. Every box created
    // above is listed.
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
                    {chkMisesLine, cc::red, P::Solid},
                    {chkS1, cc::orange, P::Solid},
                    {chkS2, cc::green, P::Dashed},
                    {chkS3, cc::blue, P::Solid},
                    {chkS1Line, cc::orange, P::Solid},
                    {chkS2Line, cc::green, P::Dashed},
                    {chkS3Line, cc::blue, P::Solid}};
    // The boxes checked at start. All the others begin unchecked, among them every
    // principal-stress box. SetCurveChecks later sets chkSyy and chkDzx again according to the
    // contact shape.
    for (QCheckBox* b : {chkSz, chkTyz, chkSxx, chkSzx, chkSyy, chkDzx, chkDzy, chkTresca, chkMises, chkSxLine,
                         chkSzLine, chkTxzLine, chkTrescaLine, chkMisesLine})
        b->setChecked(true);

    // The option column right of the plot.
    picOptions = new QWidget(this);
    picOptions->setObjectName(QStringLiteral("picOptions"));
    auto* col = new QVBoxLayout(picOptions);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(6);

    // A framed panel appended to the bottom of the column. The call order therefore fixes the
    // on-screen order.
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
        QBoxLayout* l = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(f)) : new QHBoxLayout(f);
        l->setContentsMargins(6, 3, 6, 3);
        if (vertical)
            l->setSpacing(2);
        return std::make_pair(f, l);
    };
    // Writes each new button into the member the pointer names. The members are therefore set
    // here, before connectHandlers and setLanguage use them.
    auto radios = [](QWidget* parent, QLayout* layout,
                     std::initializer_list<std::pair<QRadioButton**, const char*>> rs) {
        for (const auto& [member, name] : rs)
            *member = makeRadio(parent, QLatin1String(name), layout);
    };
    // Reused for each panel's layout through std::tie.
    QBoxLayout* l;
    // The two graph types side by side; the traction box of partial and no slip on a row of its
    // own below them, where its caption has the panel's whole width in either language.
    std::tie(picGraphType, l) = optionPanel("picGraphType", true);
    // A horizontal row inside the vertical graph-type panel. The two graph types sit side by side
    // while the traction box takes the next row.
    auto* graphTypes = new QHBoxLayout;
    graphTypes->setContentsMargins(0, 0, 0, 0);
    l->addLayout(graphTypes);
    radios(picGraphType, graphTypes, {{&optGraphType[0], "optGraphType_0"}, {&optGraphType[1], "optGraphType_1"}});
    // Only the contour type gets a fixed text here; optGraphType[0] gets its text from the
    // language table in setLanguage.
    optGraphType[1]->setText(QStringLiteral("Contour plot"));
    optGraphType[0]->setChecked(true);
    // Hidden until updateSurfaceTractionBox finds contour mode together with a slip solution.
    chkSurfaceTraction = new QCheckBox(QStringLiteral("Surface traction"), picGraphType);
    chkSurfaceTraction->setObjectName(QStringLiteral("chkSurfaceTraction"));
    l->addWidget(chkSurfaceTraction);
    chkSurfaceTraction->hide();

    // Body 1 is the default choice.
    std::tie(picBodies, l) = optionPanel("picBodies", false);
    radios(picBodies, l, {{&optBody1, "optBody1"}, {&optBody2, "optBody2"}});
    optBody1->setChecked(true);

    // The views of point contact; the line-contact views follow in their own panel.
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

    // Component buttons on the left, resolution on the right.
    picContourOptions = panel("picContourOptions");
    auto* co = new QHBoxLayout(picContourOptions);
    co->setContentsMargins(6, 3, 6, 3);
    auto* comps = new QWidget(picContourOptions);
    auto* cl = new QVBoxLayout(comps);
    cl->setContentsMargins(0, 0, 0, 0);
    cl->setSpacing(1);
    // Indexed by component number. Entries 0 and 1 are never used, since every loop over
    // optContour here and in connectHandlers and setLanguage starts at 2, so optContour[0] and [1]
    // stay unset. SwitchContour replaces the caption of 5 with "Tzy" or "Tzx". ContourClick takes
    // the extremes of components up to 8 from the field and those of 9 to 12 from the grid.
    static const char* const componentCaptions[kLastComponent + 1] = {
        "", "", "Sxx", "Szz", "Syy", "Tzx", "T1", "von Mises", "T2", "Tmax", "S1", "S2", "S3"};
    for (int i = 2; i <= kLastComponent; ++i) {
        optContour[i] = makeRadio(comps, QStringLiteral("optContour_%1").arg(i), cl);
        optContour[i]->setText(QLatin1String(componentCaptions[i]));
    }
    // Component 7, von Mises, is the default contour.
    optContour[7]->setChecked(true);
    co->addWidget(comps);
    auto* res = new QWidget(picContourOptions);
    auto* rl = new QVBoxLayout(res);
    rl->setContentsMargins(0, 0, 0, 0);
    rl->setSpacing(1);
    lblResolution = new QLabel(res);
    lblResolution->setObjectName(QStringLiteral("lblResolution"));
    rl->addWidget(lblResolution);
    // Indices 1 to 3 only, matching the values optResolution_Click stores in iResol; setLanguage
    // names them high, default and low. iResol is part of the m_fields key body * 10 + iResol, so
    // body 2 at resolution 3 is kept under 23.
    for (int i = 1; i <= 3; ++i)
        optResolution[i] = makeRadio(res, QStringLiteral("optResolution_%1").arg(i), rl);
    // Resolution 2 is the default.
    optResolution[2]->setChecked(true);
    rl->addStretch();
    // Aligned to the top, with a stretch below, so the label and its buttons stay together when
    // the component column is taller.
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
                QFont valueFont = lbl->font();
                valueFont.setBold(true);
                lbl->setFont(valueFont);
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

    // The click read-out panel on a pale yellow palette. autoFillBackground makes that colour
    // visible, and the same palette is reused for picStress.
    picClickValue = panel("picClickValue");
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
    lblCurveValues = new QLabel(picClickValue);
    lblCurveValues->setObjectName(QStringLiteral("lblCurveValues"));
    cv->addWidget(lblHorValue);
    cv->addWidget(lblVertValue);
    cv->addWidget(lblCurveValues);
    lblCurveValues->hide();
    picClickValue->hide();

    // The stress read-out. contourMouseDown and tractionMouseDown fill it and then call
    // arrangeLayout, because showing it lengthens the column.
    picStress = new QLabel(picOptions);
    picStress->setObjectName(QStringLiteral("picStress"));
    picStress->setFrameShape(QFrame::StyledPanel);
    picStress->setAutoFillBackground(true);
    picStress->setPalette(yellow);
    picStress->setMargin(4);
    col->addWidget(picStress);
    picStress->hide();

    // The contact sketch that SwitchContour chooses, at a fixed size so changing pictures do not
    // move the column.
    picContactType = new QLabel(picOptions);
    picContactType->setObjectName(QStringLiteral("picContactType"));
    picContactType->setAlignment(Qt::AlignCenter);
    picContactType->setFixedSize(kColumnWidth, 96);
    col->addWidget(picContactType);

    chkOnTop = new QCheckBox(picOptions);
    chkOnTop->setObjectName(QStringLiteral("chkOnTop"));
    chkOnTop->setText(QStringLiteral("On top"));
    col->addWidget(chkOnTop);
    // The stretch pushes everything added after it to the bottom of the column.
    col->addStretch(1);

    // The coordinate legend of the line graphs; SwitchContour hides it.
    picXYCoord = new QLabel(picOptions);
    picXYCoord->setObjectName(QStringLiteral("picXYCoord"));
    picXYCoord->setAlignment(Qt::AlignCenter);
    picXYCoord->setPixmap(
        m_pictures.picture(QStringLiteral(":/legends/XY-Coord.svg"), QSize(90, 60), devicePixelRatioF()));
    col->addWidget(picXYCoord);
    cmdExport = new QPushButton(picOptions);
    cmdExport->setObjectName(QStringLiteral("cmdExport"));
    col->addWidget(cmdExport);
    // The event filter gives the window this edit's events as well.
    txtMap = new QLineEdit(picOptions);
    txtMap->setObjectName(QStringLiteral("txtMap"));
    txtMap->installEventFilter(this);
    col->addWidget(txtMap);
    // The pictures to keep: save, copy, print; and the contour's grid as data.
    auto* pictures = new QGridLayout();
    pictures->setSpacing(4);
    auto pictureButton = [&](const char* name, int row, int column) {
        auto* b = new QPushButton(picOptions);
        b->setObjectName(QLatin1String(name));
        pictures->addWidget(b, row, column);
        return b;
    };
    cmdSavePicture = pictureButton("cmdSavePicture", 0, 0);
    cmdCopyPicture = pictureButton("cmdCopyPicture", 0, 1);
    cmdPrint = pictureButton("cmdPrint", 1, 0);
    cmdExportGrid = pictureButton("cmdExportGrid", 1, 1);
    // Shown only in contour mode by SwitchContour. The traction plot disables it, since the export
    // writes a contour's field.
    cmdExportGrid->hide();
    col->addLayout(pictures);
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
    picOptions->setFixedWidth(kColumnWidth);
    // A panel shown or grown in the column may need a taller window (see eventFilter).
    picOptions->installEventFilter(this);

    // Shown by ensureBodyField over the plot while a field is computed on the GUI thread, and
    // hidden again when the computation returns.
    lblCalculating = new QLabel(this);
    lblCalculating->setObjectName(QStringLiteral("lblCalculating"));
    lblCalculating->setText(QStringLiteral("C A L C U L A T I N G . . . ."));
    QFont calc = font();
    calc.setBold(true);
    calc.setPointSizeF(calc.pointSizeF() * 1.3);
    lblCalculating->setFont(calc);
    lblCalculating->setStyleSheet(QStringLiteral("color: rgb(204, 0, 0); background: rgb(255, 255, 225);"));
    lblCalculating->setAlignment(Qt::AlignCenter);
    lblCalculating->setGeometry(kPlotLeft + 60, kPlotTop + 90, kPlotWidth - 120, 36);
    lblCalculating->hide();

    // A small hourglass in the top-left corner. It is shown when field work is scheduled or
    // started in the background, and hidden by fieldWorkFinished once no newer job is queued.
    lblBusy = new QLabel(this);
    lblBusy->setObjectName(QStringLiteral("lblBusy"));
    lblBusy->setText(QStringLiteral("\u231B"));
    lblBusy->setStyleSheet(QStringLiteral("color: rgb(204, 0, 0); background: rgb(255, 255, 225);"));
    lblBusy->setAlignment(Qt::AlignCenter);
    lblBusy->setGeometry(12, 12, 22, 20);
    lblBusy->hide();

    // Below the contour area. It carries the extreme's location, or the traction legend, which may
    // be hidden when empty.
    lblMaxPosition = new QLabel(this);
    lblMaxPosition->setObjectName(QStringLiteral("lblMaxPosition"));
    lblMaxPosition->setGeometry(kPlotLeft, kPlotTop + kContourHeight + 36, kContourWidth + 80, 20);
    // The traction plot's legend is a sentence: it wraps onto the lines it needs, never cut short.
    lblMaxPosition->setWordWrap(true);
    lblMaxPosition->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMaxPosition->hide();

    clearPlot();
}

// Wires the controls made in buildControls to their handlers; it needs those widgets to exist.
void GraphWindow::connectHandlers() {
    connect(optGraphType[0], &QRadioButton::clicked, this, [this] { graphTypeClicked(0); });
    connect(optGraphType[1], &QRadioButton::clicked, this, [this] { graphTypeClicked(1); });
    // When the box is unchecked, or the traction plot cannot be drawn (no slip solution, or no
    // curves), the contour of the selected component is shown or made instead.
    connect(chkSurfaceTraction, &QCheckBox::clicked, this, [this] {
        // A read-out of one plot does not belong beside the other.
        picStress->hide();
        if (!bContour)
            return;
        if (!chkSurfaceTraction->isChecked() || !showSurfaceTraction())
            showContourOrMake(selectedComponent());
    });
    connect(optBody1, &QRadioButton::clicked, this, [this] { bodyClicked(); });
    connect(optBody2, &QRadioButton::clicked, this, [this] { bodyClicked(); });
    // Each view button with the view it selects.
    const std::pair<QRadioButton*, GraphView> views[] = {{optSxyzt, GraphView::Zellipt},
                                                         {optSxyZ0, GraphView::StressZ0},
                                                         {optDz, GraphView::Dz},
                                                         {optTresca, GraphView::Tresca},
                                                         {optForceDz, GraphView::FdZ},
                                                         {optStressLine, GraphView::StressesZline},
                                                         {optTrescaLine, GraphView::TrescaLine},
                                                         {optForceDzLine, GraphView::ForceDzLine}};
    for (const auto& [b, key] : views) {
        // Copied into a plain variable because a structured binding cannot be captured by a lambda
        // before C++20.
        const GraphView k = key;
        connect(b, &QRadioButton::clicked, this, [this, k] { viewClicked(k); });
    }
    // i is captured by value, so each button passes its own component number.
    for (int i = 2; i <= kLastComponent; ++i)
        connect(optContour[i], &QRadioButton::clicked, this, [this, i] { optContour_Click(i); });
    connect(cmdSavePicture, &QPushButton::clicked, this, [this] { savePictureClicked(); });
    connect(cmdCopyPicture, &QPushButton::clicked, this, [this] { copyFigure(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { printClicked(); });
    connect(cmdExportGrid, &QPushButton::clicked, this, [this] { exportGridClicked(); });
    for (int i = 1; i <= 3; ++i)
        connect(optResolution[i], &QRadioButton::clicked, this, [this, i] { optResolution_Click(i); });
    // Curve boxes redraw their view (when it is shown) and their legend.
    for (const CurveBox& c : m_curveBoxes) {
        // The box's strip is found by its object name. Renaming a strip in buildControls without
        // updating this table would leave its boxes doing nothing.
        connect(c.box, &QCheckBox::clicked, this, [this, box = c.box] {
            const QWidget* strip = box->parentWidget();
            static const std::pair<const char*, GraphView> keys[] = {{"picStressZ", GraphView::Zellipt},
                                                                     {"picStressZ0", GraphView::StressZ0},
                                                                     {"picDz", GraphView::Dz},
                                                                     {"picTresca", GraphView::Tresca},
                                                                     {"picLineZ", GraphView::StressesZline},
                                                                     {"picTrescaLine", GraphView::TrescaLine}};
            for (const auto& [s, key] : keys) {
                if (strip->objectName() == QLatin1String(s)) {
                    // In line-graph mode with this strip's view on screen the whole view is
                    // redrawn with the new curve set; otherwise only that legend is updated.
                    if (!bContour && currentView == key)
                        drawView(currentView);
                    else
                        DrawLegends(key);
                }
            }
        });
    }
    // Toggling a window flag makes Qt hide the window, so its geometry and visibility are taken
    // first and restored afterwards.
    connect(chkOnTop, &QCheckBox::toggled, this, [this](bool on) {
        // Changing the window flags hides the window; keep its place and size.
        const QRect g = geometry();
        const bool visible = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, on);
        if (visible) {
            setGeometry(g);
            show();
        }
    });
    connect(cmdClose, &QPushButton::clicked, this, [this] { close(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        ShowHelpFile(m_services, m_source.helpFilePath(), kHelpGraphWindow, this, L(lines::kCouldNotFindTheHelpFile));
    });
    connect(cmdExport, &QPushButton::clicked, this, [this] { cmdExport_Click(); });
    connect(txtMap, &QLineEdit::textChanged, this, [this] { txtMap_Change(); });
}

// Puts the language table's texts on every control, then repaints whatever is shown, because the
// contour and traction figures paint their titles into the picture.
void GraphWindow::setLanguage() {
    setWindowTitle(QStringLiteral("Calvoro - ") + L(lines::kGraphs));
    optGraphType[0]->setText(L(lines::kLineGraph));
    chkSurfaceTraction->setText(L(kSurfaceTractionLine));
    const SlipSolution* slip = m_source.slipSolution();
    // With a slip solution the tooltip is the legend of that solution; otherwise it is the general
    // legend line.
    chkSurfaceTraction->setToolTip(L(slip ? surfaceTractionLegendLine(*slip) : kSurfaceTractionLegendLine));
    optBody1->setText(L(lines::kBody1_240));
    optBody2->setText(L(lines::kBody2_239));
    optSxyzt->setText(L(lines::kStressAlongZAxis_272));
    optSxyzt->setToolTip(L(lines::kAtXY0));
    optSxyZ0->setText(L(lines::kStressAlongRadiusAAndB));
    optSxyZ0->setToolTip(L(lines::kAtZ0));
    optDz->setText(L(lines::kImpressionDzXY));
    optDz->setToolTip(L(lines::kWithinTheContactArea));
    optTresca->setText(L(lines::kVonMisesAndTresca_266));
    optTresca->setToolTip(L(lines::kShowYieldStressCriteria));
    optForceDz->setText(L(lines::kForceImpression_185));
    optStressLine->setText(L(lines::kStressAlongZAxis_276));
    optStressLine->setToolTip(L(lines::kAtX0));
    optTrescaLine->setText(L(lines::kVonMisesAndTresca_278));
    optForceDzLine->setText(L(lines::kForceImpression_211));
    chkOnTop->setToolTip(L(lines::kKeepTheGraphsWindowOnTop));
    cmdExport->setText(L(lines::kExport));
    cmdExport->setToolTip(L(lines::kExportDataFromThisPlotTo));
    txtMap->setToolTip(L(lines::kFolderWhereTheExportedDataFile));
    cmdClose->setText(L(lines::kClose));
    chkTresca->setText(L(lines::kTrescaZ));
    chkTresca->setToolTip(L(lines::kTrescaYieldCriterion_236));
    chkMises->setText(L(lines::kVonMisesZ));
    chkMises->setToolTip(L(lines::kVonMisesYieldCriterion));
    chkTrescaLine->setText(L(lines::kTrescaZ));
    chkTrescaLine->setToolTip(L(lines::kTrescaYieldCriterion_236));
    chkMisesLine->setText(L(lines::kVonMisesZ));
    chkMisesLine->setToolTip(L(lines::kVonMisesYieldCriterion));
    chkSx->setText(L(lines::kSaZ));
    chkSx->setToolTip(L(lines::kStressInRadiusADirectionAt));
    chkSz->setText(L(lines::kSzZ));
    chkSz->setToolTip(L(lines::kStressInZDirectionAtX));
    chkTxz->setText(L(lines::kTazZ));
    chkTxz->setToolTip(L(lines::kShearStressAzAtXY));
    chkSxy->setText(L(lines::kSaB));
    chkSxy->setToolTip(L(lines::kStressInRadiusADirectionAlong_248));
    chkSyy->setText(L(lines::kSbB));
    chkSyy->setToolTip(L(lines::kStressInRadiusBDirectionAlong_246));
    chkSzy->setText(L(lines::kSzB));
    chkSzy->setToolTip(L(lines::kStressInZDirectionAlongB));
    chkDzx->setText(L(lines::kDzA));
    chkDzx->setToolTip(L(lines::kDeflectionAlongRadiusA));
    chkSxLine->setToolTip(L(lines::kStressInXDirection));
    chkSyLine->setToolTip(L(lines::kStressInYDirection));
    chkSzLine->setToolTip(L(lines::kStressInZDirection));
    chkTxzLine->setToolTip(L(lines::kShearStressXZ));
    chkTyzLine->setToolTip(L(lines::kShearStressYZ));
    // Tooltip lines indexed by component number, like componentCaptions. Entries 0 and 1 are
    // unused.
    static const int contourTips[kLastComponent + 1] = {0,
                                                        0,
                                                        320,
                                                        321,
                                                        322,
                                                        323,
                                                        324,
                                                        325,
                                                        335,
                                                        maxShearTipLine,
                                                        principalStressTipLine,
                                                        principalStressTipLine + 1,
                                                        principalStressTipLine + 2};
    for (int i = 2; i <= kLastComponent; ++i)
        optContour[i]->setToolTip(L(contourTips[i]));
    // S1 to S3 take consecutive lines from principalStressTipLine in both strips, the same lines
    // the contour components 10 to 12 use.
    for (int i = 0; i < 3; ++i) {
        for (QCheckBox* b : {std::array{chkS1, chkS2, chkS3}[i], std::array{chkS1Line, chkS2Line, chkS3Line}[i]})
            b->setToolTip(L(principalStressTipLine + i));
    }
    // Each picture button uses two consecutive lines: its caption, then its tooltip.
    cmdSavePicture->setText(L(savePictureLine));
    cmdSavePicture->setToolTip(L(savePictureLine + 1));
    cmdCopyPicture->setText(L(copyPictureLine));
    cmdCopyPicture->setToolTip(L(copyPictureLine + 1));
    cmdPrint->setText(L(printPictureLine));
    cmdPrint->setToolTip(L(printPictureLine + 1));
    cmdExportGrid->setText(L(exportGridLine));
    cmdExportGrid->setToolTip(L(exportGridLine + 1));
    picSxyz->setToolTip(L(zoomTipLine));
    picContour->setToolTip(L(zoomTipLine));
    lblResolution->setText(L(lines::kResolution));
    lblResolution->setToolTip(L(lines::kResolutionOfTheContourPlot));
    optResolution[1]->setText(L(lines::kHigh));
    optResolution[1]->setToolTip(L(lines::kLine1PixelPerDataPointSlower));
    optResolution[2]->setText(L(lines::kDefault));
    optResolution[2]->setToolTip(L(lines::kLine2PixelsPerDataPoint));
    optResolution[3]->setText(L(lines::kLow));
    optResolution[3]->setToolTip(L(lines::kLine3PixelsPerDataPointFaster));
    // The captions follow the shape last graphed, so a change of language keeps circular names on
    // a circular contact.
    applyCurveCaptions(data.bCircularGraph ? ContactShape::Circular : ContactShape::Elliptic);
    if (bContour) {
        lblXunit->setText(L(lines::kXPosition));
        // The axis titles and the traction plot's texts are painted into the picture.
        if (isVisible())
            repaintContourArea();
    } else if (isVisible() && bGraphMade && currentView != GraphView::None) {
        drawView(currentView);
    }
}

// Captions and places as for the shape. Syy and Dzx are checked only for an elliptic contact; for
// a circular one they are hidden and unchecked.
void GraphWindow::SetCurveChecks(ContactShape shape) {
    applyCurveCaptions(shape);
    const bool elliptic = shape == ContactShape::Elliptic;
    chkSyy->setChecked(elliptic);
    chkDzx->setChecked(elliptic);
}

// Six boxes are shown only for an elliptic contact. Moving the others closes the gaps the hidden
// ones leave.
void GraphWindow::applyCurveCaptions(ContactShape shape) {
    const bool elliptic = shape == ContactShape::Elliptic;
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
    // Worked case, circular: Sx and Txz are hidden, so Sy moves from 98 to 0, Sz from 196 to 98
    // and Tyz from 392 to 196. The strip then reads Sr, Sz, Trz with no holes. In the same way Dzy
    // moves from 196 to 0 because Dzx is hidden.
    const Captions captions[] = {
        {chkSy, "Sb(z)", 0, 258, 98, "Sr(z)", 283, 0}, {chkTyz, "Tbz(z)", 0, 260, 392, "Trz(z)", 284, 196},
        {chkSxx, "", 251, 252, -1, "Sr(r)", 285, -1},  {chkSyx, "", 249, 250, -1, "St(r)", 286, -1},
        {chkSzx, "", 279, 281, -1, "Sz(r)", 287, -1},  {chkDzy, "", 241, 242, 196, "Dz(r)", 288, 0},
        {chkSz, nullptr, 0, 0, 196, nullptr, 0, 98}};
    for (const Captions& c : captions) {
        const char* text = elliptic ? c.ellipticText : c.circularText;
        if (text) {
            // Tooltips are set only where a text is given, so chkSz keeps the tooltip setLanguage
            // gave it.
            c.box->setText(*text ? QString::fromLatin1(text) : L(c.ellipticLine));
            c.box->setToolTip(L(elliptic ? c.ellipticTip : c.circularTip));
        }
        const int x = elliptic ? c.ellipticX : c.circularX;
        if (x >= 0)
            c.box->move(x, c.box->y());
    }
}

} // namespace calvoro
