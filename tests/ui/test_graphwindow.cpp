// The graph window driven through the main window: opening and closing, the views and
// their legends, the body switch, the read-out under the mouse, the refresh after a new
// calculation, the line-contact views and the export. The contour plots are in
// test_graphwindow_contours.cpp.
#include "engine/fullslipcache.h"
#include "engine/partialslip.h"
#include "engine/principalstress.h"
#include "graphs/colourscale.h"
#include "graphs/contourplot.h"
#include "graphs/graphsource.h"
#include "graphs/lineplot.h"
#include "graphs/sampling/linesampling.h"
#include "graphs/sampling/pointsampling.h"
#include "language/languagetable.h"
#include "mainwindow/showresults.h"
#include "graph_window_fixture.h"
#include "save_dialog_driver.h"
#include "session/resulttext.h"
#include "run/rules/tangentialload.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <cmath>

using namespace calvoro;
using namespace calvoro::testing;

TEST_F(GraphWindowTest, OpensFromTheMainWindowAndClosesStoringTheFolder) {
    ASSERT_TRUE(get<QToolButton>("picGraphs")->isEnabled());
    GraphWindow* g = open();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(g->windowTitle(), QStringLiteral("Calvoro - Graphs"));
    EXPECT_TRUE(w->session().graphsOpen());
    EXPECT_FALSE(box("txtTraction")->isEnabled());
    // The first-start ellipse: the depth view with the black sigma_z and green tau_bz curves,
    // Sa(z) and Taz(z) unchecked, the tau_bz maximum beside it.
    EXPECT_TRUE(in<QRadioButton>(g, "optSxyzt")->isChecked());
    EXPECT_TRUE(shown(g, "picStressZ"));
    EXPECT_GT(pixelsOf(g->plotImage(), curvecolour::black), 200);
    EXPECT_GT(pixelsOf(g->plotImage(), curvecolour::green), 200);
    EXPECT_EQ(pixelsOf(g->plotImage(), curvecolour::orange), 0);
    EXPECT_EQ(text(g, "lblMax2"), QStringLiteral("Tbz(z) maximum:"));
    EXPECT_TRUE(text(g, "LabMaxValue2").contains(QStringLiteral("MPa,  -")));
    EXPECT_FALSE(shown(g, "lblMax1"));

    QTemporaryDir dir;
    in<QLineEdit>(g, "txtMap")->setText(dir.path() + QLatin1Char('/'));
    EXPECT_TRUE(in<QPushButton>(g, "cmdExport")->isEnabled());
    in<QPushButton>(g, "cmdClose")->click();
    EXPECT_FALSE(g->isVisible());
    EXPECT_FALSE(w->session().graphsOpen());
    EXPECT_TRUE(box("txtTraction")->isEnabled());
    EXPECT_EQ(w->graphExportFolder(), dir.path() + QLatin1Char('/'));
    // Reopening shows the folder again and makes the graph anew.
    GraphWindow* again = open();
    EXPECT_EQ(again, g);
    EXPECT_EQ(in<QLineEdit>(g, "txtMap")->text(), dir.path() + QLatin1Char('/'));
    EXPECT_TRUE(g->graphMade());
}

TEST_F(GraphWindowTest, EachViewShowsItsLegendAndPanels) {
    GraphWindow* g = openCounted();
    ASSERT_NE(g, nullptr);
    struct Case {
        const char* option;
        GraphView view;
        const char* strip; // legend strip shown, nullptr for none
        bool maxima, bodies;
        QColor curve; // a colour its default curves use
    };
    const Case cases[] = {
        {"optSxyZ0", GraphView::StressZ0, "picStressZ0", false, true, curvecolour::red},
        {"optDz", GraphView::Dz, "picDz", false, true, curvecolour::lightBlue},
        {"optTresca", GraphView::Tresca, "picTresca", true, true, curvecolour::red},
        {"optForceDz", GraphView::FdZ, nullptr, false, false, curvecolour::red},
        {"optSxyzt", GraphView::Zellipt, "picStressZ", true, true, curvecolour::black},
    };
    const char* strips[] = {"picStressZ", "picStressZ0", "picDz", "picTresca", "picLineZ", "picTrescaLine"};
    QImage previous = g->plotImage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        in<QRadioButton>(g, c.option)->click();
        EXPECT_EQ(g->shownView(), c.view);
        for (const char* s : strips)
            EXPECT_EQ(shown(g, s), c.strip && QLatin1String(s) == QLatin1String(c.strip)) << s;
        EXPECT_EQ(shown(g, "picMaxValues"), c.maxima);
        EXPECT_EQ(shown(g, "picBodies"), c.bodies);
        EXPECT_GT(pixelsOf(g->plotImage(), c.curve), 100);
        EXPECT_NE(g->plotImage(), previous);
        previous = g->plotImage();
    }
    // Each view has its samples of this calculation: showing them again samples nothing.
    const int reads = counting->engineReads();
    for (const Case& c : cases)
        in<QRadioButton>(g, c.option)->click();
    EXPECT_EQ(counting->engineReads(), reads);

    // A curve the user unchecked stays unchecked through other views.
    in<QRadioButton>(g, "optSxyZ0")->click();
    in<QCheckBox>(g, "chkSyy")->click();
    ASSERT_FALSE(in<QCheckBox>(g, "chkSyy")->isChecked());
    in<QRadioButton>(g, "optSxyzt")->click();
    in<QRadioButton>(g, "optSxyZ0")->click();
    EXPECT_FALSE(in<QCheckBox>(g, "chkSyy")->isChecked());
    EXPECT_EQ(pixelsOf(g->plotImage(), curvecolour::blue), 0);

    // The Tresca view names the von Mises and Tresca maxima.
    in<QRadioButton>(g, "optTresca")->click();
    EXPECT_EQ(text(g, "lblMax1"), QStringLiteral("von Mises maximum:"));
    EXPECT_EQ(text(g, "lblMax2"), QStringLiteral("Tresca maximum:"));
    // Unchecking every curve leaves only the grid.
    in<QCheckBox>(g, "chkTresca")->click();
    in<QCheckBox>(g, "chkMises")->click();
    EXPECT_EQ(pixelsOf(g->plotImage(), curvecolour::red), 0);
    EXPECT_EQ(pixelsOf(g->plotImage(), curvecolour::lightBlue), 0);
    EXPECT_GT(pixelsOf(g->plotImage(), curvecolour::gridGreen), 100);
    EXPECT_FALSE(shown(g, "lblMax1"));
}

TEST_F(GraphWindowTest, BodySwitchRedrawsTheSameViewFromTheSameSamples) {
    // The first-start materials have Poisson ratios 0.29 and 0.3, so the bodies' curves differ.
    ASSERT_NE(w->session().inputs().dblNu1, w->session().inputs().dblNu2);
    GraphWindow* g = openCounted();
    ASSERT_NE(g, nullptr);
    const QImage body1 = g->plotImage();
    const QString max1 = text(g, "LabMaxValue2");
    // A sampling asks the source for the engines: a body switch must not.
    const int reads = counting->engineReads();
    in<QRadioButton>(g, "optBody2")->click();
    EXPECT_EQ(g->shownView(), GraphView::Zellipt);
    EXPECT_NE(g->plotImage(), body1);
    EXPECT_NE(text(g, "LabMaxValue2"), max1);
    EXPECT_EQ(counting->engineReads(), reads);
    in<QRadioButton>(g, "optBody1")->click();
    EXPECT_EQ(g->plotImage(), body1);
    EXPECT_EQ(counting->engineReads(), reads);
}

TEST_F(GraphWindowTest, ClickShowsTheValuesUnderThePointerWithOneCrossHair) {
    GraphWindow* g = open();
    ASSERT_NE(g, nullptr);
    auto* plot = in<QLabel>(g, "picSxyz");
    EXPECT_FALSE(shown(g, "picClickValue"));
    const QPoint at(226, 250);
    pressAt(plot, at);
    EXPECT_TRUE(shown(g, "picClickValue"));
    QString unit;
    const QString stress = ShowResults(true, g->lineAxis().valueX(at.x()), DisplayQuantity::Stress, nullptr, &unit);
    EXPECT_EQ(text(g, "lblHorValue"), stress + unit);
    const QString depth = ShowResults(true, g->lineAxis().valueY(at.y()), DisplayQuantity::SmallLength, nullptr, &unit);
    EXPECT_EQ(text(g, "lblVertValue"), depth + unit);
    EXPECT_TRUE(text(g, "lblVertValue").startsWith(QLatin1Char('-'))) << "below the surface";

    auto redInRow = [](const QImage& img, int y) {
        int n = 0;
        for (int x = 0; x < img.width(); ++x)
            n += sameRgb(img.pixel(x, y), curvecolour::red) ? 1 : 0;
        return n;
    };
    EXPECT_GT(redInRow(g->plotImage(), 250), 100);
    // The next click moves the cross-hair: the old row is clean again.
    pressAt(plot, QPoint(100, 400));
    EXPECT_LT(redInRow(g->plotImage(), 250), 5);
    EXPECT_GT(redInRow(g->plotImage(), 400), 100);
    // The plot is restored from a copy without cross-hair: a third click leaves no trace of the second.
    pressAt(plot, QPoint(300, 150));
    EXPECT_LT(redInRow(g->plotImage(), 400), 5) << "the buffer keeps no cross-hair";
    EXPECT_GT(redInRow(g->plotImage(), 150), 100);
}

TEST_F(GraphWindowTest, NewCalculationSamplesTheSelectedViewAgain) {
    GraphWindow* g = openCounted();
    ASSERT_NE(g, nullptr);
    const QString before = text(g, "LabMaxValue2");
    int reads = counting->engineReads();
    retype(box("txtFn"), QStringLiteral("60"));
    EXPECT_GT(counting->engineReads(), reads) << "sampled for the new force";
    EXPECT_NE(text(g, "LabMaxValue2"), before);
    EXPECT_FALSE(shown(g, "lblCalculating"));
    EXPECT_TRUE(g->graphMade());

    // Another view stays selected through a calculation and is sampled for it: the deflection
    // at the centre grows with the force.
    in<QRadioButton>(g, "optDz")->click();
    const QString dzAlongX = in<QCheckBox>(g, "chkDzx")->text();
    const PlotCurve* dz = shownCurve(g, dzAlongX);
    ASSERT_TRUE(dz && !dz->y.empty());
    const double centre = dz->y.front();
    retype(box("txtFn"), QStringLiteral("600"));
    EXPECT_EQ(g->shownView(), GraphView::Dz);
    dz = shownCurve(g, dzAlongX);
    ASSERT_TRUE(dz && !dz->y.empty());
    EXPECT_GT(dz->y.front(), centre);
    // The depth samples of the old force are stale: the depth view samples anew.
    reads = counting->engineReads();
    in<QRadioButton>(g, "optSxyzt")->click();
    EXPECT_GT(counting->engineReads(), reads) << "the depth samples of the old force are stale";
}

TEST_F(GraphWindowTest, FailedCalculationLeavesNoMaximaCaptionBehind) {
    GraphWindow* g = open();
    ASSERT_NE(g, nullptr);
    ASSERT_FALSE(text(g, "lblMax2").isEmpty());
    // A concave radius smaller than the convex one it touches: no valid contact.
    retype(box("txtR22"), QStringLiteral("-9"));
    ASSERT_FALSE(g->graphMade());
    for (const char* label : {"lblMax1", "lblMax2", "LabMaxValue1", "LabMaxValue2"}) {
        SCOPED_TRACE(label);
        EXPECT_TRUE(!shown(g, label) || text(g, label).isEmpty());
    }
}

// Some inputs out of range keep the results of the run before (and the graph button) while
// the main window says that there are none: the graph window must not draw those.
TEST_F(GraphWindowTest, OpensEmptyWhileTheInputsGiveNoValidResults) {
    struct Case {
        const char* name;
        const char* kind;
        const char* box;
        const char* invalid;
        const char* valid;
        QColor curve; // drawn by the default view of the contact kind
    };
    const Case cases[] = {{"angle out of range", "optSpherical", "txtAngle", "400", "40", curvecolour::green},
                          {"line without length", "optLine", "txtLength", "0", "10", curvecolour::black}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        get<QRadioButton>(c.kind)->click();
        retype(box(c.box), QString::fromLatin1(c.invalid));
        ASSERT_FALSE(get<QWidget>("prmNoValidResults")->isHidden());
        ASSERT_TRUE(get<QToolButton>("picGraphs")->isEnabled());
        // Opened, and opened again while it is open: nothing drawn, the views disabled.
        for (int click = 0; click < 2; ++click) {
            GraphWindow* g = open();
            ASSERT_NE(g, nullptr);
            EXPECT_TRUE(g->isVisible());
            EXPECT_FALSE(g->graphMade());
            EXPECT_EQ(pixelsOf(g->plotImage(), c.curve), 0);
            EXPECT_FALSE(in<QWidget>(g, "picViewPoint")->isEnabled() && in<QWidget>(g, "picViewLine")->isEnabled());
            EXPECT_FALSE(in<QWidget>(g, "picBodies")->isEnabled());
        }
        // Valid again: the graph of the new results.
        retype(box(c.box), QString::fromLatin1(c.valid));
        GraphWindow* g = w->findChild<GraphWindow*>(QStringLiteral("frmGraphs"));
        EXPECT_TRUE(g->graphMade());
        EXPECT_GT(pixelsOf(g->plotImage(), c.curve), 200);
        g->close();
    }
}

TEST_F(GraphWindowTest, LineContactViewsAndTheForceApproachSwitch) {
    // Switched while the window shows the point-contact depth view.
    GraphWindow* g = open();
    ASSERT_NE(g, nullptr);
    get<QRadioButton>("optLine")->click();
    ASSERT_TRUE(w->session().options().lineContact);
    EXPECT_EQ(g->shownView(), GraphView::StressesZline);
    EXPECT_TRUE(in<QRadioButton>(g, "optStressLine")->isChecked());
    EXPECT_TRUE(shown(g, "picViewLine"));
    EXPECT_FALSE(shown(g, "picViewPoint"));
    EXPECT_TRUE(shown(g, "picLineZ"));
    EXPECT_GT(pixelsOf(g->plotImage(), curvecolour::black), 200);

    in<QRadioButton>(g, "optTrescaLine")->click();
    EXPECT_TRUE(shown(g, "picMaxValuesLine"));
    EXPECT_EQ(text(g, "lblMaxLine1"), QStringLiteral("von Mises maximum:"));
    EXPECT_GT(pixelsOf(g->plotImage(), curvecolour::red), 200);

    // The force-approach view needs an approach: D1 = 0 is outside the stiffness model.
    EXPECT_TRUE(in<QRadioButton>(g, "optForceDzLine")->isEnabled());
    retype(box("txtD1"), QStringLiteral("0"));
    ASSERT_FALSE(w->session().verdicts().d1OK);
    EXPECT_FALSE(in<QRadioButton>(g, "optForceDzLine")->isEnabled());
    EXPECT_EQ(g->shownView(), GraphView::TrescaLine);
}

TEST_F(GraphWindowTest, ExportWritesTheShownDataAndTellsWhere) {
    GraphWindow* g = open();
    ASSERT_NE(g, nullptr);
    QTemporaryDir dir;
    in<QLineEdit>(g, "txtMap")->setText(dir.path() + QLatin1Char('/'));
    in<QRadioButton>(g, "optTresca")->click();
    // "On top" keeps the window above the others without closing it; export switches it off
    // so that its message stays visible.
    in<QCheckBox>(g, "chkOnTop")->click();
    EXPECT_TRUE(g->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(g->isVisible());
    in<QPushButton>(g, "cmdExport")->click();
    EXPECT_FALSE(in<QCheckBox>(g, "chkOnTop")->isChecked());
    EXPECT_FALSE(g->windowFlags() & Qt::WindowStaysOnTopHint);
    const QString file = dir.path() + QStringLiteral("/Tresca and von Mises yield stress 0.csv");
    EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
    ASSERT_FALSE(messages.information.isEmpty());
    const InformationMessage& m = messages.information.last();
    EXPECT_TRUE(m.message.startsWith(QStringLiteral("Data saved in:\n")));
    EXPECT_TRUE(m.link);
    EXPECT_EQ(m.linkText, QStringLiteral("Open folder"));
    EXPECT_TRUE(w->graphExportFolder().startsWith(dir.path()));
    // A folder text that names no folder disables the button.
    in<QLineEdit>(g, "txtMap")->setText(QStringLiteral("relative"));
    EXPECT_FALSE(in<QPushButton>(g, "cmdExport")->isEnabled());
    EXPECT_EQ(in<QPushButton>(g, "cmdExport")->toolTip(), QStringLiteral("No valid directory"));
}

TEST_F(GraphWindowTest, UnitsAndLanguageRelabelTheOpenWindow) {
    GraphWindow* g = open();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(text(g, "lblXunit"), QStringLiteral("Stress   MPa"));
    // The language line's "um" shows as the micro sign, as everywhere else.
    EXPECT_TRUE(text(g, "lblYunit").startsWith(QStringLiteral("\u00b5m\n"))) << text(g, "lblYunit").toStdString();
    in<QRadioButton>(g, "optSxyZ0")->click();
    EXPECT_EQ(text(g, "lblXunit"), QStringLiteral("Radius a, b   X, Y   \u00b5m"));
    in<QRadioButton>(g, "optSxyzt")->click();
    get<QRadioButton>("OptImperial")->click();
    EXPECT_EQ(text(g, "lblXunit"), QStringLiteral("Stress   psi"));
    EXPECT_TRUE(text(g, "lblYunit").startsWith(QStringLiteral("mil")));
    pressAt(in<QLabel>(g, "picSxyz"), QPoint(226, 250));
    EXPECT_TRUE(text(g, "lblHorValue").endsWith(QStringLiteral("psi"))) << text(g, "lblHorValue").toStdString();
    EXPECT_TRUE(text(g, "lblVertValue").endsWith(QStringLiteral("mil"))) << text(g, "lblVertValue").toStdString();

    get<QComboBox>("cboTaal")->setCurrentIndex(1);
    EXPECT_EQ(in<QRadioButton>(g, "optSxyzt")->text(), LoadLanguageText(1)[272]);
    EXPECT_EQ(g->windowTitle(), QStringLiteral("Calvoro - ") + LoadLanguageText(1)[275]);
    EXPECT_EQ(text(g, "lblXunit"), LoadLanguageText(1)[292]);
}

TEST_F(GraphWindowTest, EveryViewWithABodyChoiceDrawsTheSelectedBody) {
    retype(box("txtNu2"), QStringLiteral("0.1"));
    GraphWindow* g = open();
    ASSERT_NE(g, nullptr);
    for (const char* view : {"optSxyzt", "optSxyZ0", "optDz", "optTresca"}) {
        SCOPED_TRACE(view);
        in<QRadioButton>(g, "optBody1")->click();
        in<QRadioButton>(g, view)->click();
        const QImage body1 = g->plotImage();
        const QString max1 = text(g, "LabMaxValue1") + text(g, "LabMaxValue2");
        in<QRadioButton>(g, "optBody2")->click();
        EXPECT_NE(g->plotImage(), body1);
        if (shown(g, "picMaxValues")) {
            EXPECT_NE(text(g, "LabMaxValue1") + text(g, "LabMaxValue2"), max1);
        }
    }
}

TEST_F(GraphWindowTest, ForceAxisFollowsTheUnitOfTheForce) {
    // The caption takes the unit the formatter picks for the force; the labels count in it.
    struct Case {
        const char* force;
        const char* caption;
        const char* label;    // shown at the force itself
        const char* notLabel; // the same force in newtons
    };
    const Case cases[] = {{"50000", "Force kN", "50", "50000"}, {"0.5", "Force mN", "500", "0.5"}};
    GraphWindow* g = open();
    ASSERT_NE(g, nullptr);
    in<QRadioButton>(g, "optForceDz")->click();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.force);
        retype(box("txtFn"), QString::fromLatin1(c.force));
        EXPECT_EQ(text(g, "lblXunit"), QString::fromLatin1(c.caption));
        QStringList labels;
        for (int i = 0; i < 14; ++i)
            if (shown(g, qPrintable(QStringLiteral("lblTop_%1").arg(i))))
                labels << text(g, qPrintable(QStringLiteral("lblTop_%1").arg(i)));
        EXPECT_TRUE(labels.contains(QString::fromLatin1(c.label))) << labels.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(labels.contains(QString::fromLatin1(c.notLabel))) << labels.join(QLatin1Char(' ')).toStdString();
    }
}

TEST_F(GraphWindowTest, ExportWritesTheDataSetOfTheSelectedViewForEachContactKind) {
    struct Case {
        bool line;
        const char* view;
        const char* file;
    };
    const Case cases[] = {{false, "optSxyZ0", "Stress along X- and Y-axis 0.csv"},
                          {false, "optForceDz", "Force vs Impression 0.csv"},
                          {true, "optStressLine", "Stress along Z-axis - Line 0.csv"},
                          {true, "optTrescaLine", "Tresca and von Mises yield stress - Line 0.csv"}};
    GraphWindow* g = open();
    ASSERT_NE(g, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        get<QRadioButton>(c.line ? "optLine" : "optSpherical")->click();
        QTemporaryDir dir;
        in<QLineEdit>(g, "txtMap")->setText(dir.path() + QLatin1Char('/'));
        in<QRadioButton>(g, c.view)->click();
        in<QPushButton>(g, "cmdExport")->click();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QString::fromLatin1(c.file)});
    }
}

TEST_F(GraphWindowTest, CircularContactRelabelsAndHidesTheCurveBoxes) {
    GraphWindow* g = open();
    ASSERT_NE(g, nullptr);
    // Equal radii in both directions of each body: a circular contact.
    retype(box("txtR12"), QStringLiteral("15"));
    retype(box("txtR22"), QStringLiteral("20"));
    ASSERT_TRUE(w->session().circular());
    struct Case {
        const char* box;
        const char* circular; // caption, or nullptr when the box is hidden
        const char* elliptic;
    };
    const Case cases[] = {{"chkSx", nullptr, "Sa(z)"},    {"chkSy", "Sr(z)", "Sb(z)"},  {"chkTxz", nullptr, "Taz(z)"},
                          {"chkTyz", "Trz(z)", "Tbz(z)"}, {"chkSxx", "Sr(r)", "Sa(a)"}, {"chkSyx", "St(r)", "Sb(a)"},
                          {"chkSzx", "Sz(r)", "Sz(a)"},   {"chkSyy", nullptr, "Sb(b)"}, {"chkDzy", "Dz(r)", "Dz(b)"},
                          {"chkDzx", nullptr, "Dz(a)"}};
    auto check = [&](bool circular) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.box);
            const char* caption = circular ? c.circular : c.elliptic;
            auto* b = in<QCheckBox>(g, c.box);
            EXPECT_EQ(!b->isHidden(), caption != nullptr);
            if (caption) {
                EXPECT_EQ(b->text(), QString::fromLatin1(caption));
            }
        }
    };
    {
        SCOPED_TRACE("circular");
        check(true);
        EXPECT_EQ(text(g, "lblMax2"), QStringLiteral("Trz(z) maximum:"));
    }
    retype(box("txtR12"), QStringLiteral("10"));
    ASSERT_FALSE(w->session().circular());
    SCOPED_TRACE("elliptic");
    check(false);
    EXPECT_EQ(text(g, "lblMax2"), QStringLiteral("Tbz(z) maximum:"));
}

// Very different Poisson's ratios: body 2's stresses lie far above body 1's, which the
// main window's von Mises result describes.
TEST_F(GraphWindowTest, TrescaAxisCoversTheCurvesOfBothBodies) {
    retype(box("txtNu1"), QStringLiteral("0.45"));
    retype(box("txtNu2"), QStringLiteral("0.1"));
    struct Case {
        const char* name;
        bool line;
        const char* option;
        const char* boxes[2]; // the Tresca and von Mises curves
    };
    const Case cases[] = {{"point contact", false, "optTresca", {"chkTresca", "chkMises"}},
                          {"line contact", true, "optTrescaLine", {"chkTrescaLine", "chkMisesLine"}}};
    GraphWindow* g = open();
    ASSERT_NE(g, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        get<QRadioButton>(c.line ? "optLine" : "optSpherical")->click();
        in<QRadioButton>(g, c.option)->click();
        for (int body : {1, 2}) {
            SCOPED_TRACE(body);
            in<QRadioButton>(g, body == 1 ? "optBody1" : "optBody2")->click();
            double largest = 0;
            for (const char* box : c.boxes) {
                const PlotCurve* curve = shownCurve(g, in<QCheckBox>(g, box)->text());
                ASSERT_NE(curve, nullptr) << box;
                for (double stress : curve->x)
                    largest = std::max(largest, stress);
            }
            ASSERT_GT(largest, 0);
            EXPECT_GE(g->lineAxis().xMax, largest);
            EXPECT_LE(g->lineAxis().xMin, 0);
        }
    }
}

// The graph window unhooks itself from the main window when it goes, so it must go while
// the main window is still whole, not once the main window's own part is taken apart.
TEST_F(GraphWindowTest, GraphWindowGoesWhileTheMainWindowIsWhole) {
    GraphWindow* g = open();
    ASSERT_NE(g, nullptr);
    QObject* owner = g->parent();
    bool gone = false, ownerWhole = false;
    QObject::connect(g, &QObject::destroyed, [&] {
        gone = true;
        ownerWhole = qobject_cast<MainCalvoro*>(owner) != nullptr;
    });
    w.reset();
    EXPECT_TRUE(gone);
    EXPECT_TRUE(ownerWhole);
}

// The grid of a contour is computed off the user-interface thread. A burst of keystrokes never
// paints the field of an input that is no longer the latest, and the picture at the end is the
// last input's field.
TEST_F(GraphWindowTest, BurstOfKeystrokesPaintsOnlyTheLatestField) {
    get<QCheckBox>("chkTraction")->click();
    retype(box("txtFriction"), QStringLiteral("0.3"));
    GraphWindow* g = open();
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(g->contourShown());
    in<QRadioButton>(g, "optResolution_1")->click();
    ASSERT_EQ(g->resolution(), 1);
    // On every paint the field shown is the one of the results then shown: the centre of the
    // surface carries sigma_z = -p0.
    int paints = 0, stale = 0;
    QObject::connect(g, &GraphWindow::contourPainted, g, [&] {
        ++paints;
        ContourExtremes sigmaZ;
        if (!g->shownField() || !gridRowExtremes(*g->shownField(), 3, sigmaZ) ||
            std::fabs(-sigmaZ.minimum / w->session().results().p0 - 1) > 1e-9)
            ++stale;
    });
    for (int i = 1; i <= 20; ++i)
        retype(box("txtFn"), QString::number(600 + 7 * i));
    EXPECT_TRUE(g->fieldWorkPending() || paints > 0);
    g->finishFieldWork();
    EXPECT_GE(paints, 1);
    EXPECT_EQ(stale, 0);
    EXPECT_FALSE(g->fieldWorkPending());
    // The picture shown is that of the last input, as a computation of its own gives it.
    GraphData last;
    const CalculationSession& s = w->session();
    ASSERT_TRUE(calcBodyI(last, s.pointEngine().state(), s.inputs().dblNu1, s.inputs().uFric, 1, 1, s.circular(),
                          s.engineHost()));
    EXPECT_EQ(s.inputs().dblFn, 740);
    ASSERT_NE(g->shownField(), nullptr);
    EXPECT_EQ(g->shownField()->data, last.CombiNT1.data);
    EXPECT_TRUE(g->hasContourBuffer(117));
}

// Partial slip: the contours are those of the superposed field (their von Mises maximum is the
// results' one, not the sliding contact's), and the surface traction can take their place,
// with the stick zone marked; sliding offers no traction plot.
TEST_F(GraphWindowTest, PartialSlipContoursAndSurfaceTraction) {
    for (const bool line : {false, true}) {
        SCOPED_TRACE(line ? "line contact" : "point contact");
        w = std::make_unique<MainCalvoro>(services);
        get<QRadioButton>(line ? "optLine" : "optSpherical")->click();
        get<QCheckBox>("chkTraction")->click();
        retype(box("txtFriction"), QStringLiteral("0.3"));
        const double slidingMises = w->session().results().maxima[0].mises.stress;
        get<QRadioButton>("optSlip_1")->click();
        // Half the friction limit.
        retype(box("txtFtan"), QString::number(0.5 * 0.3 * w->session().inputs().dblFn, 'g', 12));
        const double mises = w->session().results().maxima[0].mises.stress;
        ASSERT_GT(std::fabs(slidingMises - mises), 0.02 * mises) << "partial slip must differ from sliding";
        GraphWindow* g = open();
        ASSERT_NE(g, nullptr);
        // The picture's grid is not the results' grid: they agree to its spacing.
        EXPECT_NEAR(shownFieldExtremes(g, 7).maximum, mises, 5e-3 * mises);

        auto* traction = in<QCheckBox>(g, "chkSurfaceTraction");
        ASSERT_TRUE(traction->isVisibleTo(g));
        // Its caption and those of the graph types are shown whole.
        for (QWidget* c :
             {static_cast<QWidget*>(traction), in<QWidget>(g, "optGraphType_0"), in<QWidget>(g, "optGraphType_1")})
            EXPECT_GE(c->width(), c->sizeHint().width()) << c->objectName().toStdString();
        traction->click();
        const QImage plot = in<QLabel>(g, "picContour")->pixmap().toImage();
        EXPECT_GT(pixelsOf(plot, curvecolour::blue), 100) << "the traction curve";
        EXPECT_GT(pixelsOf(plot, curvecolour::green), 100) << "the stick-zone lines";
        EXPECT_FALSE(colourScaleShown(g));
        EXPECT_FALSE(in<QPushButton>(g, "cmdExportGrid")->isEnabled()) << "no grid behind the traction";
        traction->click();
        EXPECT_TRUE(colourScaleShown(g)) << "the contour is back";
        EXPECT_TRUE(in<QPushButton>(g, "cmdExportGrid")->isEnabled());

        get<QRadioButton>("optSlip_0")->click();
        EXPECT_FALSE(traction->isVisibleTo(g)) << "sliding";
        g->close();
    }
}

// The traction plot of partial and no slip lives in the resizable window like the contours: it
// fills the grown picture, zooms and resets on its own (the contour's view is left alone), and is
// kept as a picture whose caption states the slip option and the tangential force. Without slip
// it shows no friction limit.
TEST_F(GraphWindowTest, SurfaceTractionFollowsTheWindowAndIsKeptWithItsSlip) {
    const struct {
        const char* option;
        int slipLine; // the option's name
    } cases[] = {{"optSlip_1", 306}, {"optSlip_2", 307}};
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        w = std::make_unique<MainCalvoro>(services);
        get<QCheckBox>("chkTraction")->click();
        retype(box("txtFriction"), QStringLiteral("0.3"));
        get<QRadioButton>(c.option)->click();
        retype(box("txtFtan"), QString::number(0.4 * 0.3 * w->session().inputs().dblFn, 'g', 12));
        GraphWindow* g = open();
        ASSERT_NE(g, nullptr);
        auto* traction = in<QCheckBox>(g, "chkSurfaceTraction");
        ASSERT_TRUE(traction->isVisibleTo(g));
        traction->click();
        const ContourView contourWhole = g->contourView();

        QLabel* picture = in<QLabel>(g, "picContour");
        const QSize before = picture->size();
        g->resize(g->width() + 300, g->height() + 200);
        EXPECT_EQ(picture->width(), before.width() + 300);
        const QImage grown = g->contourImage();
        EXPECT_EQ(grown.size(), picture->size());
        EXPECT_GT(pixelsOf(grown, curvecolour::blue), 150) << "the traction curve";

        g->zoomAt(QPointF(grown.width() / 2.0, grown.height() / 2.0), 2);
        EXPECT_NE(g->contourImage(), grown) << "the traction plot zoomed";
        // Zoomed, mu p runs beyond the top of the plot: an SVG file, which keeps no clip region,
        // holds only what lies inside it (above it are the titles and the value labels).
        const QString zoomedSvg = dir.filePath(QStringLiteral("zoomed%1.svg").arg(c.slipLine));
        ASSERT_TRUE(g->saveFigureAs(zoomedSvg));
        EXPECT_EQ(colouredPixelsInSvg(zoomedSvg, QRect(0, 0, g->figureSize().width(), 30)), 0);
        g->resetZoom();
        EXPECT_EQ(g->contourImage(), grown);

        const QStringList caption = g->figureCaption();
        ASSERT_GE(caption.size(), 3);
        const QString slip = w->session().line(c.slipLine).trimmed();
        EXPECT_TRUE(caption[2].contains(slip)) << caption[2].toStdString();
        const QString svgPath = dir.filePath(QStringLiteral("traction%1.svg").arg(c.slipLine));
        ASSERT_TRUE(g->saveFigureAs(svgPath));
        QFile svg(svgPath);
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
        const QString svgText = QString::fromUtf8(svg.readAll());
        EXPECT_FALSE(svgText.contains(QStringLiteral("<image"))) << "vectors, not a pasted bitmap";
        EXPECT_TRUE(svgText.contains(QStringLiteral("q(x)")));
        EXPECT_TRUE(svgText.contains(slip));
        // No slip has no friction limit: mu p(x) is neither drawn, nor in the legend, the caption,
        // the line under the plot or the read-out.
        const bool noSlip = c.slipLine == 307;
        const QString limit = QStringLiteral("\u03bc p(x)");
        EXPECT_EQ(svgText.contains(QStringLiteral("p(x)")), !noSlip); // the SVG writes mu as an entity
        const QString legend = w->session().line(noSlip ? kNoSlipTractionLegendLine : kSurfaceTractionLegendLine);
        EXPECT_TRUE(caption.last().endsWith(legend)) << caption.last().toStdString();
        EXPECT_EQ(in<QLabel>(g, "lblMaxPosition")->toolTip(), legend);
        pressAt(picture, picture->rect().center());
        const QString readOut = text(g, "picStress");
        EXPECT_TRUE(readOut.contains(QStringLiteral("q(x)"))) << readOut.toStdString();
        EXPECT_EQ(readOut.contains(limit), !noSlip) << readOut.toStdString();
        ASSERT_TRUE(g->saveFigureAs(dir.filePath(QStringLiteral("traction%1.pdf").arg(c.slipLine))));

        traction->click();
        EXPECT_TRUE(colourScaleShown(g));
        EXPECT_EQ(g->contourView().x0, contourWhole.x0) << "the contour's zoom is its own";
        EXPECT_EQ(g->contourView().x1, contourWhole.x1);
        // A zoomed contour's cells end at the field's frame in an SVG file as well.
        const QRectF field = g->contourLayout().field;
        g->zoomAt(field.center(), 4);
        const QString contourSvg = dir.filePath(QStringLiteral("contour%1.svg").arg(c.slipLine));
        ASSERT_TRUE(g->saveFigureAs(contourSvg));
        const QRectF zoomedField = g->contourLayout().field;
        // Left of the field lie only the depth labels, black.
        EXPECT_EQ(colouredPixelsInSvg(contourSvg, QRect(0, static_cast<int>(zoomedField.top()) + 8,
                                                        static_cast<int>(zoomedField.left()) - 6,
                                                        static_cast<int>(zoomedField.height()) - 16)),
                  0);
        g->close();
    }
}

// The open contour follows the slip option and the tangential force: each change shows the field
// a computation of its own gives (the superposed field of partial and no slip, the sliding field
// with a new friction), never a field kept for the inputs before. The rows of the maximum shear
// and the principal stresses are filled in the superposed grids as in the sliding ones.
TEST_F(GraphWindowTest, ContoursFollowTheSlipOptionAndTheTangentialForce) {
    get<QCheckBox>("chkTraction")->click();
    retype(box("txtFriction"), QStringLiteral("0.3"));
    GraphWindow* g = open();
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(g->contourShown());
    const CalculationSession& s = w->session();
    const double Fn = s.inputs().dblFn;
    const struct {
        const char* option; // nullptr: the force box only
        double force;       // as a part of mu Fn
        const char* friction;
    } steps[] = {{"optSlip_1", 0.5, nullptr}, {nullptr, 0.8, nullptr}, {"optSlip_2", 0.8, nullptr},
                 {"optSlip_0", 0, nullptr},   {nullptr, 0, "0.2"},     {"optSlip_1", 0.5, nullptr}};
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.option ? step.option : "txtFtan") + " " + std::to_string(step.force));
        if (step.option)
            get<QRadioButton>(step.option)->click();
        if (step.friction)
            retype(box("txtFriction"), QString::fromLatin1(step.friction));
        if (step.force > 0)
            retype(box("txtFtan"), QString::number(step.force * 0.3 * Fn, 'g', 12));
        g->finishFieldWork();
        GraphData fresh;
        const double nu = s.inputs().dblNu1;
        const TangentialLoad& t = s.tangentialLoad(false);
        bool superposed = false;
        if (t.computed && s.resultsCurrent()) {
            SlipField f;
            ASSERT_TRUE(calcSlipField(t.solution, nu, true, g->resolution(), f, s.engineHost()));
            fresh.contourExtremes1 = f.extremes;
            fresh.CombiNT1 = f.grid;
            superposed = t.solution.verdict != SlipVerdict::FullSlip;
        } else {
            // A state of its own: nothing kept from an earlier run.
            PointContactState own = s.pointEngine().state();
            own.fullSlipCache = std::make_shared<FullSlipCache>();
            ASSERT_TRUE(calcBodyI(fresh, own, nu, s.inputs().uFric, 1, g->resolution(), s.circular(), s.engineHost()));
        }
        ASSERT_NE(g->shownField(), nullptr);
        const StressGrid& shown = *g->shownField();
        ASSERT_EQ(shown.rows, GridRowsWithPrincipal);
        ASSERT_EQ(shown.cols, fresh.CombiNT1.cols);
        // The extremes of the designed components, as the scale labels take them.
        for (int row = 2; row <= 8; ++row) {
            SCOPED_TRACE(row);
            ContourExtremes got, want;
            ASSERT_TRUE(gridRowExtremes(shown, row, got));
            ASSERT_TRUE(gridRowExtremes(fresh.CombiNT1, row, want));
            EXPECT_DOUBLE_EQ(got.minimum, want.minimum);
            EXPECT_DOUBLE_EQ(got.maximum, want.maximum);
            EXPECT_EQ(got.minPoint, want.minPoint);
            EXPECT_EQ(got.maxPoint, want.maxPoint);
        }
        for (int n = 0; n < shown.cols; n += 37) {
            EXPECT_DOUBLE_EQ(shown.at(GridRowMaxShear, n), fresh.CombiNT1.at(GridRowMaxShear, n));
            EXPECT_DOUBLE_EQ(shown.at(GridRowS1, n), fresh.CombiNT1.at(GridRowS1, n));
        }
        if (superposed) {
            // sigma_y is principal in the section: the true maximum shear is half the spread.
            for (int n = 0; n < shown.cols; n += 53) {
                const PrincipalStresses ps =
                    principalStressesXZ(shown.at(2, n), shown.at(4, n), shown.at(3, n), shown.at(5, n));
                // Formed in units of p0 and scaled, as the sliding grid's rows: equal to rounding.
                EXPECT_NEAR(shown.at(GridRowMaxShear, n), ps.maxShear(),
                            1e-14 * (std::fabs(shown.at(2, n)) + std::fabs(shown.at(3, n)) + std::fabs(shown.at(4, n)) +
                                     std::fabs(shown.at(5, n))));
                EXPECT_GE(shown.at(GridRowS1, n), shown.at(GridRowS2, n));
                EXPECT_GE(shown.at(GridRowS2, n), shown.at(GridRowS3, n));
            }
        }
    }
}

// The texts painted into the contour and traction pictures (axis titles, the traction's legend
// line) follow a change of language while the window is open.
TEST_F(GraphWindowTest, OpenContourAndTractionFollowTheLanguage) {
    choosePartialSlip();
    GraphWindow* g = open();
    ASSERT_NE(g, nullptr);
    const QImage englishContour = g->contourImage();
    get<QComboBox>("cboTaal")->setCurrentIndex(1);
    EXPECT_NE(g->contourImage(), englishContour) << "the axis titles in Dutch";
    EXPECT_TRUE(colourScaleShown(g));

    in<QCheckBox>(g, "chkSurfaceTraction")->click();
    const QStringList dutch = LoadLanguageText(1);
    // The line under the plot, whole, on the lines the window's width needs.
    QLabel* legend = in<QLabel>(g, "lblMaxPosition");
    EXPECT_EQ(legend->text(), dutch[kSurfaceTractionLegendLine]);
    EXPECT_GE(legend->height(), legend->heightForWidth(legend->width()));
    const QImage dutchTraction = g->contourImage();
    get<QComboBox>("cboTaal")->setCurrentIndex(0);
    EXPECT_EQ(legend->toolTip(), LoadLanguageText(0)[kSurfaceTractionLegendLine]);
    EXPECT_NE(g->contourImage(), dutchTraction);
    EXPECT_GT(pixelsOf(g->contourImage(), curvecolour::blue), 100);
}

// Partial and no slip offer the line graphs: the depth views show the superposed field below the
// centre, follow every change of the force and of the slip option with samples of their own, say
// so in the stress caption and give the maxima of those samples. Sliding shows contours only, and
// without the force the views show the normal load again.
TEST_F(GraphWindowTest, DepthViewsShowTheSuperposedFieldAndFollowTheSlip) {
    for (const bool line : {false, true}) {
        SCOPED_TRACE(line ? "line contact" : "point contact");
        w = std::make_unique<MainCalvoro>(services);
        get<QRadioButton>(line ? "optLine" : "optSpherical")->click();
        get<QCheckBox>("chkTraction")->click();
        retype(box("txtFriction"), QStringLiteral("0.3"));
        GraphWindow* g = open();
        ASSERT_NE(g, nullptr);
        auto* lineGraphs = in<QRadioButton>(g, "optGraphType_0");
        EXPECT_FALSE(lineGraphs->isEnabled()) << "sliding: contours only";
        const CalculationSession& s = w->session();
        const double Fn = s.inputs().dblFn;
        const QString note = s.line(depthWithTangentialForceLine);
        // The von Mises and Tresca curves of each body drawn from the rows of `samples`, and the
        // von Mises maximum of body 1 shown: those of these samples.
        auto showsSamples = [&](const GraphData& samples) {
            const StressGrid& expected = line ? samples.StressesLineZ : samples.StressesZ;
            for (const int body : {2, 1}) {
                SCOPED_TRACE(body);
                in<QRadioButton>(g, body == 1 ? "optBody1" : "optBody2")->click();
                const int misesRow = line ? int(body == 1 ? LZMises1 : LZMises2) : int(ZMises1) + (body - 1) * ZBody2;
                const int trescaRow =
                    line ? int(body == 1 ? LZTresca1 : LZTresca2) : int(ZTresca1) + (body - 1) * ZBody2;
                for (const auto& [box, row] : {std::pair{line ? "chkMisesLine" : "chkMises", misesRow},
                                               std::pair{line ? "chkTrescaLine" : "chkTresca", trescaRow}}) {
                    const PlotCurve* curve = shownCurve(g, in<QCheckBox>(g, box)->text());
                    ASSERT_NE(curve, nullptr) << box;
                    ASSERT_EQ(static_cast<int>(curve->x.size()), expected.cols) << box;
                    for (int i = 0; i < expected.cols; ++i)
                        ASSERT_EQ(curve->x[i], expected.at(row, i)) << box << " " << i;
                }
            }
            const ShownValue v = formatResult(s.unitsSI(), samples.maxima.dMisesMaxZ1, DisplayQuantity::Stress);
            const QString maximum = v.number + QLatin1Char(' ') + v.unit;
            EXPECT_TRUE(text(g, line ? "LabMaxValueLine1" : "LabMaxValue1").startsWith(maximum))
                << maximum.toStdString();
        };
        const struct {
            const char* option; // nullptr: the force box only
            double share;       // of mu Fn; 0: the tangential force switched off
        } steps[] = {{"optSlip_1", 0.5}, {nullptr, 0.95}, {"optSlip_2", 0.95}, {nullptr, 0.2}, {"optSlip_1", 0.2}};
        bool first = true;
        for (const auto& step : steps) {
            SCOPED_TRACE(std::string(step.option ? step.option : "txtFtan") + " " + std::to_string(step.share));
            if (step.option)
                get<QRadioButton>(step.option)->click();
            retype(box("txtFtan"), QString::number(step.share * 0.3 * Fn, 'g', 12));
            ASSERT_TRUE(lineGraphs->isEnabled());
            if (first) {
                lineGraphs->click();
                in<QRadioButton>(g, line ? "optTrescaLine" : "optTresca")->click();
                first = false;
            }
            ASSERT_FALSE(g->contourShown()) << "the line graph stays through the calculation";
            const TangentialLoad& t = s.tangentialLoad(line);
            ASSERT_TRUE(t.computed);
            GraphData fresh;
            const RunResults& res = s.results();
            ASSERT_TRUE(line ? calcStressLine(fresh, res.b, res.p0, s.inputs().dblNu1, s.inputs().dblNu2,
                                              s.engineHost(), &t.solution)
                             : calcStressesZ(fresh, pointContactSize(res), s.inputs().dblNu1, s.inputs().dblNu2,
                                             s.engineHost(), &t.solution));
            showsSamples(fresh);
            EXPECT_TRUE(text(g, "lblXunit").contains(note));
        }

        // The traction box goes with the contour plots, whichever way they are reached.
        auto* traction = in<QCheckBox>(g, "chkSurfaceTraction");
        EXPECT_FALSE(traction->isVisibleTo(g));
        in<QRadioButton>(g, "optGraphType_1")->click();
        EXPECT_TRUE(traction->isVisibleTo(g));
        lineGraphs->click();
        EXPECT_FALSE(traction->isVisibleTo(g));

        get<QRadioButton>("optSlip_0")->click();
        EXPECT_TRUE(g->contourShown()) << "sliding";
        EXPECT_FALSE(lineGraphs->isEnabled());
        get<QCheckBox>("chkTraction")->click();
        ASSERT_FALSE(g->contourShown());
        in<QRadioButton>(g, line ? "optTrescaLine" : "optTresca")->click();
        EXPECT_FALSE(text(g, "lblXunit").contains(note)) << "the normal load";
        GraphData normal;
        const RunResults& res = s.results();
        ASSERT_TRUE(
            line ? calcStressLine(normal, res.b, res.p0, s.inputs().dblNu1, s.inputs().dblNu2, s.engineHost())
                 : calcStressesZ(normal, pointContactSize(res), s.inputs().dblNu1, s.inputs().dblNu2, s.engineHost()));
        showsSamples(normal);
        g->close();
    }
}

// A picture name typed without an extension is saved with the one of the chosen type, so the
// dialog asks before a picture of that name is replaced; answering No keeps it.
TEST_F(GraphWindowTest, SavePictureAsksBeforeReplacingAPictureOfANameTypedWithoutExtension) {
    GraphWindow* g = open();
    ASSERT_NE(g, nullptr);
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("plot.png"));
    {
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept");
    }
    EXPECT_TRUE(calvoro::testing::saveAnsweringNoToReplace([&] { in<QPushButton>(g, "cmdSavePicture")->click(); },
                                                           dir.filePath(QStringLiteral("plot")),
                                                           QStringLiteral("PNG (*.png)")));
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("kept"));
}
