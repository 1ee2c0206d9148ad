// The graph window's contour plots driven through the main window: the tangential force's
// fields with their scale and buffers, the body choice, the refresh after a new calculation,
// the read-out of the field shown, the maxima at every resolution, and a failed calculation.
#include "graphs/colourscale.h"
#include "graphs/contourplot.h"
#include "graphs/lineplot.h"
#include "graphs/sampling/pointsampling.h"
#include "language/languagetable.h"
#include "mainwindow/showresults.h"
#include "graph_window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

using namespace calvoro;
using namespace calvoro::testing;

TEST_F(GraphWindowTest, TangentialForceShowsContoursWithScaleAndBuffers) {
    get<QCheckBox>("chkTraction")->click();
    retype(box("txtFriction"), QStringLiteral("0.3"));
    GraphWindow* g = openCounted();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->contourShown());
    EXPECT_FALSE(in<QRadioButton>(g, "optGraphType_0")->isEnabled());
    EXPECT_TRUE(in<QRadioButton>(g, "optGraphType_1")->isChecked());
    EXPECT_TRUE(in<QRadioButton>(g, "optContour_7")->isChecked());
    EXPECT_TRUE(shown(g, "picContour"));
    EXPECT_TRUE(colourScaleShown(g));
    EXPECT_FALSE(shown(g, "picSxyz"));
    EXPECT_FALSE(shown(g, "cmdExport"));

    // The scale labels against the extremes of the field shown: von Mises is positive, so the top
    // label shows the minimum and the bottom the maximum (dark red).
    struct Case {
        const char* option;
        int component;
        bool negative;
    };
    const Case cases[] = {{"optContour_7", 7, false}, {"optContour_3", 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        in<QRadioButton>(g, c.option)->click();
        const ContourExtremes ext = shownFieldExtremes(g, c.component);
        const double mn = ext.minimum, mx = ext.maximum;
        const QString top = ContourFormat((c.negative ? mx : mn) / 1e6, false) + QStringLiteral(" MPa");
        const QString bottom = ContourFormat((c.negative ? mn : mx) / 1e6, false) + QStringLiteral(" MPa");
        EXPECT_EQ(text(g, "lblLeft_2"), top);
        EXPECT_EQ(text(g, "lblLeft_4"), bottom);
        EXPECT_TRUE(text(g, "lblMaxPosition").startsWith(QStringLiteral("Maximum: ")));
        EXPECT_GT(pixelsOf(g->contourImage(), contourColours()[0]), 10);
        EXPECT_TRUE(g->hasContourBuffer(100 + 20 + c.component));
    }

    // Body 2 makes its own picture; back to body 1 shows the stored one without a new field.
    // A field asks the source for the engines: the count shows each one computed.
    const QImage body1 = g->contourImage();
    int reads = counting->engineReads();
    in<QRadioButton>(g, "optBody2")->click();
    EXPECT_TRUE(g->hasContourBuffer(223));
    EXPECT_GT(counting->engineReads(), reads) << "body 2's field";
    reads = counting->engineReads();
    in<QRadioButton>(g, "optBody1")->click();
    EXPECT_EQ(counting->engineReads(), reads) << "no new field";
    EXPECT_EQ(g->contourImage(), body1);

    // A click reads the value at the pointer and draws a cross-hair on the stored picture.
    pressAt(in<QLabel>(g, "picContour"), QPoint(225, 60));
    EXPECT_TRUE(shown(g, "picStress"));
    EXPECT_TRUE(text(g, "picStress").startsWith(QStringLiteral("Stress = ")));
    EXPECT_NE(g->contourImage(), body1);

    // Another resolution recomputes the field; the pictures of the old one stay stored.
    reads = counting->engineReads();
    in<QRadioButton>(g, "optResolution_3")->click();
    EXPECT_EQ(g->resolution(), 3);
    EXPECT_GT(counting->engineReads(), reads);
    EXPECT_TRUE(g->hasContourBuffer(133));
    EXPECT_TRUE(g->hasContourBuffer(123));
    // A new calculation discards them all.
    retype(box("txtFn"), QStringLiteral("7"));
    g->finishFieldWork();
    EXPECT_FALSE(g->hasContourBuffer(123));
    EXPECT_TRUE(g->hasContourBuffer(133)) << "the shown picture is made again";

    // Without the tangential force the window returns to the line graphs.
    get<QCheckBox>("chkTraction")->click();
    EXPECT_FALSE(g->contourShown());
    EXPECT_TRUE(in<QRadioButton>(g, "optGraphType_0")->isEnabled());
    EXPECT_TRUE(in<QRadioButton>(g, "optGraphType_0")->isChecked());
    EXPECT_TRUE(shown(g, "picSxyz"));
    EXPECT_FALSE(shown(g, "picContour"));
    EXPECT_FALSE(shown(g, "picColorScale"));
    EXPECT_TRUE(shown(g, "cmdExport"));
    EXPECT_GT(pixelsOf(g->plotImage(), curvecolour::black), 200);
}

TEST_F(GraphWindowTest, ContourKeepsBodyChoiceAndRoomForItsReadOut) {
    // Coming from the force-approach view, which hides the body options, into contour mode.
    get<QRadioButton>("optLine")->click();
    GraphWindow* g = open();
    ASSERT_NE(g, nullptr);
    in<QRadioButton>(g, "optForceDzLine")->click();
    EXPECT_FALSE(shown(g, "picBodies"));
    get<QCheckBox>("chkTraction")->click();
    retype(box("txtFriction"), QStringLiteral("0.3"));
    ASSERT_TRUE(g->contourShown());
    EXPECT_TRUE(shown(g, "picBodies"));

    // The read-out box must not squeeze the option column (the window grows with it).
    pressAt(in<QLabel>(g, "picContour"), QPoint(200, 60));
    QApplication::processEvents();
    ASSERT_TRUE(shown(g, "picStress"));
    auto* column = in<QWidget>(g, "picOptions");
    EXPECT_GE(column->height(), column->sizeHint().height());

    // Another resolution: the old read-out goes with the old picture.
    in<QRadioButton>(g, "optResolution_3")->click();
    EXPECT_FALSE(shown(g, "picStress"));
}

TEST_F(GraphWindowTest, ContourFollowsANewCalculationAndReadsOutBelowTheSurface) {
    get<QCheckBox>("chkTraction")->click();
    retype(box("txtFriction"), QStringLiteral("0.3"));
    GraphWindow* g = open();
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(g->contourShown());
    const QString bottom = text(g, "lblLeft_4");
    const double mises = shownFieldExtremes(g, 7).maximum;
    // A hundred times the force: the field is computed again (off the user-interface thread,
    // the old picture shown meanwhile), its scale labels change.
    retype(box("txtFn"), QStringLiteral("600"));
    EXPECT_EQ(text(g, "lblLeft_4"), bottom) << "the last finished picture until the new one is there";
    g->finishFieldWork();
    EXPECT_NE(shownFieldExtremes(g, 7).maximum, mises);
    EXPECT_NE(text(g, "lblLeft_4"), bottom);

    // A click left of the centre and below the surface reads a negative X and a negative Z.
    pressAt(in<QLabel>(g, "picContour"), QPoint(100, 120));
    const QStringList lines = text(g, "picStress").split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Stress = ")));
    EXPECT_TRUE(lines[1].trimmed().startsWith(QStringLiteral("X = -"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].trimmed().startsWith(QStringLiteral("Z = -"))) << lines[2].toStdString();
}

TEST_F(GraphWindowTest, ContourReadOutReadsTheFieldOfThePictureShown) {
    get<QCheckBox>("chkTraction")->click();
    retype(box("txtFriction"), QStringLiteral("0.3"));
    GraphWindow* g = open();
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(g->contourShown());
    auto readOut = [](const ContourPoint& pt) {
        QString u1;
        const QString s = ShowResults(true, pt.value, DisplayQuantity::Stress, nullptr, &u1);
        // The positions as the read-out has always scaled them (metres times 1e6).
        const ShownValue x = formatReadOutLength(true, pt.x), z = formatReadOutLength(true, -pt.z);
        return QStringLiteral("Stress = ") + s + u1 + QStringLiteral("\n         X = ") + x.number + QLatin1Char(' ') +
               x.unit + QStringLiteral("\n         Z = ") + z.number + QLatin1Char(' ') + z.unit;
    };
    // Each time the picture coming back is a stored one, while the field computed last
    // belongs to the resolution left.
    struct Case {
        const char* name;
        int away, back;
    };
    const Case cases[] = {{"Low, then Standard again", 3, 2}, {"High, then Low again", 1, 3}};
    // Places in the field as fractions of its picture across and down.
    const QPointF clicks[] = {QPointF(0.5, 0.26), QPointF(0.09, 0.02), QPointF(0.93, 0.88)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        in<QRadioButton>(g, qPrintable(QStringLiteral("optResolution_%1").arg(c.away)))->click();
        in<QRadioButton>(g, qPrintable(QStringLiteral("optResolution_%1").arg(c.back)))->click();
        ASSERT_EQ(g->resolution(), c.back);
        // The field of the resolution shown, computed on its own.
        GraphData shownField;
        ASSERT_TRUE(calcBodyI(shownField, w->session().pointEngine().state(), w->session().inputs().dblNu1,
                              w->session().inputs().uFric, 1, c.back, w->session().circular(),
                              w->session().engineHost()));
        for (QPointF fraction : clicks) {
            const QRectF field = g->contourLayout().field;
            const QPoint at(static_cast<int>(field.left() + fraction.x() * field.width()),
                            static_cast<int>(field.top() + fraction.y() * field.height()));
            SCOPED_TRACE(::testing::Message() << at.x() << "," << at.y());
            pressAt(in<QLabel>(g, "picContour"), at);
            double x, z;
            g->contourLayout().toField(g->contourView(), QPointF(at), x, z);
            const ContourPoint pt = contourPointNear(shownField.CombiNT1, 7, x, z);
            ASSERT_TRUE(pt.found);
            EXPECT_EQ(text(g, "picStress"), readOut(pt));
        }
    }
}

// The maxima of the full-slip field agree between the windows and over the resolutions:
// the main window's results do not change when the graph window is open, and every
// resolution's field holds the tension peak at the trailing edge x = -b.
TEST_F(GraphWindowTest, ContourMaximaAgreeWithTheResultsAtEveryResolution) {
    struct Case {
        const char* name;
        bool line;
        double misesTolerance; // relative: the line contact's maximum lies on a flat crest inside the contact
    };
    const Case cases[] = {{"point contact", false, 1e-7}, {"line contact", true, 1e-4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        get<QRadioButton>(c.line ? "optLine" : "optSpherical")->click();
        if (!get<QCheckBox>("chkTraction")->isChecked())
            get<QCheckBox>("chkTraction")->click();
        retype(box("txtFriction"), QStringLiteral("0.3"));
        const double mises = w->session().results().maxima[0].mises.stress;
        const double depth = w->session().results().maxima[0].mises.z;
        const double p0 = w->session().results().p0;
        GraphWindow* g = open();
        ASSERT_NE(g, nullptr);
        // The same inputs calculated again, now with the graph window open.
        const QString force = box("txtFn")->text();
        retype(box("txtFn"), force + QStringLiteral("1"));
        retype(box("txtFn"), force);
        EXPECT_EQ(w->session().results().maxima[0].mises.stress, mises);
        EXPECT_EQ(w->session().results().maxima[0].mises.z, depth);

        double sigmaX = 0;
        for (int resolution : {2, 1, 3}) {
            SCOPED_TRACE(resolution);
            in<QRadioButton>(g, qPrintable(QStringLiteral("optResolution_%1").arg(resolution)))->click();
            double mx = shownFieldExtremes(g, 2).maximum;
            if (c.line) {
                EXPECT_NEAR(mx, 2 * 0.3 * p0, 1e-7 * p0);
            } else if (sigmaX != 0) {
                EXPECT_NEAR(mx, sigmaX, 1e-7 * p0);
            }
            sigmaX = mx;
            mx = shownFieldExtremes(g, 7).maximum;
            EXPECT_NEAR(mx, mises, c.misesTolerance * mises);
        }
        g->close();
    }
}

TEST_F(GraphWindowTest, FailedCalculationClearsTheContourAndItsScale) {
    get<QCheckBox>("chkTraction")->click();
    retype(box("txtFriction"), QStringLiteral("0.3"));
    GraphWindow* g = open();
    ASSERT_NE(g, nullptr);
    const QColor darkRed = contourColours()[0];
    ASSERT_GT(pixelsOf(g->contourImage(), darkRed), 10);
    ASSERT_TRUE(colourScaleShown(g));

    retype(box("txtNu1"), QStringLiteral("0.6"));
    ASSERT_EQ(get<QLabel>("lblErrorMessage")->text(), QStringLiteral("Invalid Poisson's ratio 1"));
    const QImage blank = g->contourImage();
    EXPECT_EQ(pixelsOf(blank, Qt::white), blank.width() * blank.height());
    EXPECT_FALSE(colourScaleShown(g));
    for (const char* label : {"lblLeft_2", "lblLeft_3", "lblLeft_4", "lblMaxPosition"}) {
        SCOPED_TRACE(label);
        EXPECT_TRUE(!shown(g, label) || text(g, label).isEmpty());
    }
    // A click reads nothing and brings no old picture back.
    pressAt(in<QLabel>(g, "picContour"), QPoint(225, 60));
    EXPECT_FALSE(shown(g, "picStress"));
    EXPECT_EQ(pixelsOf(g->contourImage(), darkRed), 0);

    // Valid again: the contour and its scale return.
    retype(box("txtNu1"), QStringLiteral("0.3"));
    EXPECT_GT(pixelsOf(g->contourImage(), darkRed), 10);
    EXPECT_TRUE(colourScaleShown(g));
    EXPECT_TRUE(shown(g, "lblMaxPosition"));
}

// A contour plot chosen without a tangential force stays chosen through a new calculation (a
// change of force, of units), showing the new field.
TEST_F(GraphWindowTest, ChosenContourPlotStaysThroughANewCalculation) {
    GraphWindow* g = open();
    ASSERT_NE(g, nullptr);
    in<QRadioButton>(g, "optGraphType_1")->click();
    in<QRadioButton>(g, "optContour_4")->click();
    g->finishFieldWork();
    ASSERT_TRUE(g->contourShown());
    const QImage before = g->contourImage();
    for (const char* step : {"force", "units"}) {
        SCOPED_TRACE(step);
        if (QLatin1String(step) == QLatin1String("force"))
            retype(box("txtFn"), QStringLiteral("60"));
        else
            get<QRadioButton>("OptImperial")->click();
        g->finishFieldWork();
        EXPECT_TRUE(in<QRadioButton>(g, "optGraphType_1")->isChecked());
        EXPECT_TRUE(in<QRadioButton>(g, "optContour_4")->isChecked());
        EXPECT_TRUE(g->contourShown());
        EXPECT_TRUE(shown(g, "picContour"));
        EXPECT_FALSE(shown(g, "picSxyz"));
    }
    EXPECT_NE(g->contourImage(), before) << "the field of the new calculation";
}
