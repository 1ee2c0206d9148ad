// The plot drawing of the graph window without the window: axis rounding and grid
// labels, line curves on their image, the colour scale and the contour pictures.
#include "engine/fullslip.h"
#include "graphs/axis.h"
#include "graphs/colourscale.h"
#include "graphs/contourplot.h"
#include "graphs/lineplot.h"

#include <QImage>
#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>

using namespace calvoro;

namespace {

bool sameRgb(QRgb a, const QColor& b) {
    return qRed(a) == b.red() && qGreen(a) == b.green() && qBlue(a) == b.blue();
}

// Pixels of the image that are neither white nor the grid colour.
int curvePixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (!sameRgb(p, Qt::white) && !sameRgb(p, curvecolour::gridGreen))
                ++n;
        }
    return n;
}

} // namespace

TEST(RoundAxis, RoundsToSignificantDigitsAndNiceSteps) {
    struct Case {
        const char* name;
        double v;
        int digits;
        bool up, nice;
        double expected;
    };
    const Case cases[] = {
        {"up to two digits", 1234, 2, true, false, 1300},
        {"down to two digits", 1234, 2, false, false, 1200},
        {"small value snapped up to the next decade", 7.34e-3, 1, true, true, 0.01},
        {"27 snapped to the step 4", 27, 1, true, true, 40},
        {"grid step of 1300/12 becomes 200", 1300.0 / 12, 1, true, true, 200},
        {"exact value stays", 1300, 2, true, false, 1300},
        {"half rounds to even, then up", 1.25, 2, true, false, 1.3},
        {"half rounds to even, down keeps it", 1.25, 2, false, false, 1.2},
        {"negative rounded down grows in magnitude", -1.016e-6, 2, false, false, -1.02e-6},
        {"mantissa below 1 keeps all digits", 0.3e-3 * 3.14159, 2, true, false, 0.00095},
        {"zero stays zero", 0, 2, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(RoundAxis(c.v, c.digits, c.up, c.nice), c.expected, 1e-12 * std::max(1.0, std::fabs(c.expected)));
    }
    EXPECT_EQ(Log10(0), 0);
}

TEST(AxisScale, GridOfAStressAxisFrom0To1300MPa) {
    AxisScale s;
    s.setScale(0, 1300e6, -1e-3, 0);
    EXPECT_DOUBLE_EQ(s.gridStepX, 200e6);
    const std::vector<GridMark> marks = gridMarksX(s, 1e6);
    ASSERT_EQ(marks.size(), 14u);
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(marks[i].text, QString::number(200 * i));
        EXPECT_NEAR(marks[i].pixel, 200e6 * i * 452 / 1300e6, 1e-6);
        // 1200 MPa is the last column inside the 452 pixels; the rest are hidden, not clipped.
        EXPECT_EQ(marks[i].inside, i <= 6);
    }
    // The depth axis: 0 at the top row, -1 mm at the bottom.
    EXPECT_DOUBLE_EQ(s.pixelY(0), 0);
    EXPECT_DOUBLE_EQ(s.pixelY(-1e-3), 500);
    EXPECT_NEAR(s.valueY(250), -0.5e-3, 1e-15);
}

TEST(AxisScale, AZeroRangeKeepsThePreviousScale) {
    AxisScale s;
    s.setScale(-100, 100, -10, 0);
    const AxisScale before = s;
    s.setScale(0, 0, 0, 0); // for example p0 = 0 and no depth
    EXPECT_EQ(s.scaleX, before.scaleX);
    EXPECT_EQ(s.offsetX, before.offsetX);
    EXPECT_EQ(s.scaleY, before.scaleY);
    EXPECT_EQ(s.offsetY, before.offsetY);
    EXPECT_TRUE(gridMarksX(s, 1).size() > 0);
}

TEST(AxisScale, LabelFormatFollowsTheGridStep) {
    struct Case {
        const char* name;
        double v, step;
        bool xAxis;
        const char* expected;
    };
    const Case cases[] = {
        {"tiny step: exponent", 0.005, 0.005, true, "5.0E-03"},
        {"step below 0.1: two decimals", 0.05, 0.05, false, "0.05"},
        {"step below 1: one decimal", -0.4, 0.2, false, "-0.4"},
        {"plain integer", 1200, 200, true, "1200"},
        {"large x step: exponent with sign", 40000, 20000, true, "4.0E+04"},
        {"large y step stays an integer", 40000, 20000, false, "40000"},
        {"a rounded zero has no sign", -1e-17, 0.5, false, "0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(axisLabelText(c.v, c.step, c.xAxis).toStdString(), c.expected);
    }
}

// A narrow range far from 0 whose grid step the designed format cannot show (0.2000 to 0.2225 um
// in steps of 0.0025): with distinct labels every line reads differently and its number is the
// line's value; without, the graph window's format stays.
TEST(AxisScale, DistinctLabelsTellEveryGridLineApart) {
    struct Case {
        const char* name;
        double lo, hi, div; // SI range and the shown unit's divisor
        bool xAxis;
    };
    const Case cases[] = {
        {"film in um, y", 1.99e-7, 2.23e-7, 1e-6, false},
        {"alpha in 1/Pa, x", 2.0e-8, 2.2e-8, 1, true},
        {"stress in MPa, y", 459.7e6, 460.3e6, 1e6, false},
        {"a wide range keeps its format, y", 0, 1300e6, 1e6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AxisScale s;
        s.setScale(c.lo, c.hi, c.lo, c.hi);
        const std::vector<GridMark> designed = c.xAxis ? gridMarksX(s, c.div) : gridMarksY(s, c.div);
        const std::vector<GridMark> marks = c.xAxis ? gridMarksX(s, c.div, true) : gridMarksY(s, c.div, true);
        ASSERT_EQ(marks.size(), designed.size());
        ASSERT_GE(marks.size(), 3u);
        bool designedAlike = false;
        for (std::size_t i = 1; i < marks.size(); ++i) {
            EXPECT_NE(marks[i].text, marks[i - 1].text) << i;
            designedAlike = designedAlike || designed[i].text == designed[i - 1].text;
            // Each label is its line's value: the pixel maps back to the number shown.
            const double value = (c.xAxis ? s.valueX(marks[i].pixel) : s.valueY(marks[i].pixel)) / c.div;
            EXPECT_NEAR(QLocale().toDouble(marks[i].text), value, std::fabs(value) * 1e-9 + 1e-12) << i;
        }
        if (!designedAlike) {
            for (std::size_t i = 0; i < marks.size(); ++i)
                EXPECT_EQ(marks[i].text, designed[i].text) << "a format that tells lines apart stays";
        }
    }
}

TEST(AxisScale, RangeWidensForValuesBeyondItOrOnItsFrame) {
    struct Case {
        const char* name;
        double lo, hi, vMin, vMax;
        bool headroom;
        double expectedLo, expectedHi;
    };
    const Case cases[] = {
        {"values inside stay", -1010, 200, -1000, 150, true, -1010, 200},
        {"a peak on the upper end gets room above it", -1010, 182.8, -1000, 182.8, true, -1010, 210},
        {"a value beyond the end moves it", -1010, 100, -1000, 182.8, true, -1010, 210},
        {"the lower end likewise, rounded outwards", -1000, 200, -1000, 100, true, -1030, 200},
        {"an end at 0 that values only reach stays", -1010, 0, -1000, 0, true, -1010, 0},
        {"an end at 0 that values pass moves", -1010, 0, -1000, 50, true, -1010, 72},
        {"a coordinate reaches its end", 0, 1e-4, 0, 1e-4, false, 0, 1e-4},
        {"a coordinate beyond the end moves it to the value", 0, 1e-4, 0, 1.2e-4, false, 0, 1.2e-4},
        {"values that cannot be drawn change nothing", 0, 1, NAN, NAN, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double lo = c.lo, hi = c.hi;
        fitAxisRange(lo, hi, c.vMin, c.vMax, c.headroom);
        EXPECT_NEAR(lo, c.expectedLo, 1e-9 * std::fabs(c.expectedLo));
        EXPECT_NEAR(hi, c.expectedHi, 1e-9 * std::fabs(c.expectedHi));
    }
}

TEST(LinePlot, KnownCurvesLandOnTheirPixels) {
    AxisScale s;
    s.setScale(0, 1, 0, 1); // 452 x 500 pixels
    PlotCurve horizontal;
    horizontal.x = {0, 0.5, 1};
    horizontal.y = {0.5, 0.5, 0.5};
    horizontal.colour = curvecolour::red;
    const QImage image = drawLinePlot(s, 1, 1, {horizontal});
    ASSERT_EQ(image.size(), QSize(452, 500));
    // The line y = 0.5 is 2 pixels wide round row 250.
    EXPECT_TRUE(sameRgb(image.pixel(100, 249), curvecolour::red));
    EXPECT_TRUE(sameRgb(image.pixel(300, 250), curvecolour::red));
    EXPECT_TRUE(sameRgb(image.pixel(100, 200), Qt::white) || sameRgb(image.pixel(100, 200), curvecolour::gridGreen));

    // Dashed: only the segments ending at an odd point; the second quarter stays empty.
    PlotCurve dashed = horizontal;
    dashed.x = {0, 0.25, 0.5, 0.75, 1};
    dashed.y = {0.5, 0.5, 0.5, 0.5, 0.5};
    dashed.pattern = CurvePattern::Dashed;
    const QImage d = drawLinePlot(s, 1, 1, {dashed});
    EXPECT_TRUE(sameRgb(d.pixel(56, 250), curvecolour::red));
    EXPECT_FALSE(sameRgb(d.pixel(170, 250), curvecolour::red));
    EXPECT_TRUE(sameRgb(d.pixel(282, 250), curvecolour::red));
}

TEST(LinePlot, NothingIsDrawnOutsideThePlotArea) {
    AxisScale s;
    s.setScale(0, 1, 0, 1);
    // A curve entirely beyond the top edge and one with a value that is not finite.
    PlotCurve above;
    above.x = {0, 1};
    above.y = {5, 7};
    above.colour = curvecolour::blue;
    PlotCurve broken;
    broken.x = {0, std::numeric_limits<double>::infinity()};
    broken.y = {-3, -3};
    broken.colour = curvecolour::black;
    const QImage image = drawLinePlot(s, 1, 1, {above, broken});
    EXPECT_EQ(curvePixels(image), 0);
    // Only the grid: dotted green pixels on the grid columns.
    bool grid = false;
    for (int y = 0; y < 500 && !grid; ++y)
        grid = sameRgb(image.pixel(0, y), curvecolour::gridGreen);
    EXPECT_TRUE(grid);
}

TEST(LinePlot, CrossHairAndLegendSample) {
    QImage image(452, 500, QImage::Format_RGB32);
    image.fill(Qt::white);
    drawCrossHair(image, QPoint(100, 200));
    int red = 0;
    for (int x = 0; x < 452; ++x)
        red += sameRgb(image.pixel(x, 200), curvecolour::red) ? 1 : 0;
    EXPECT_GT(red, 100) << "dotted line over the whole width";
    EXPECT_LT(red, 452) << "dotted, not solid";

    const QImage solid = legendSample(curvecolour::green, CurvePattern::Solid);
    const QImage dashed = legendSample(curvecolour::green, CurvePattern::Dashed);
    EXPECT_EQ(solid.width(), 30);
    auto greenAt = [](const QImage& img, int x) {
        for (int y = 0; y < img.height(); ++y)
            if (qAlpha(img.pixel(x, y)) == 255 && sameRgb(img.pixel(x, y), curvecolour::green))
                return true;
        return false;
    };
    EXPECT_TRUE(greenAt(solid, 15));
    EXPECT_FALSE(greenAt(dashed, 15)) << "6-pixel gap between two pieces of 12";
    EXPECT_TRUE(greenAt(dashed, 5));
    EXPECT_TRUE(greenAt(dashed, 25));
}

TEST(ColourScale, StripRunsFromViolet20AtTheTopToRed0AtTheBottom) {
    const QImage strip = colourScaleStrip();
    ASSERT_EQ(strip.size(), QSize(13, 171));
    for (int k = 0; k <= 20; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(sameRgb(strip.pixel(6, 8 * k + 4), contourColours()[20 - k]));
    }
    EXPECT_EQ(contourColours()[0], QColor(204, 0, 0));
    EXPECT_EQ(contourColours()[20], QColor(128, 0, 255));
}

TEST(ColourScale, ContourFormat) {
    struct Case {
        double v;
        bool longer;
        const char* expected;
    };
    const Case cases[] = {
        {0, false, "0"},
        {-0.0005, false, "-5.00E-04"},
        {0.0005, true, "+5.000E-04"},
        {-0.05, false, "-0.050"},
        {0.05, true, "+0.0500"},
        {-3.14159, false, "-3.14"},
        {304.114, false, "+304.1"},
        {304.114, true, "+304.11"},
        {-1234.6, false, "-1235"},
        {1234.5, true, "+1234.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(ContourFormat(c.v, c.longer).toStdString(), c.expected);
    }
}

namespace {

// A field of 11 x 6 points over x = -1.1 s .. 1.1 s and z = 0 .. s (s = 1 mm), z running
// fastest, with a component in row 7 that rises linearly with depth and x: min at the first
// point, max at the last.
StressGrid smallField(double lo, double hi) {
    const double s = 1e-3;
    StressGrid g;
    g.resize(9, 11 * 6);
    int n = 0;
    for (int i = 0; i <= 10; ++i)
        for (int j = 0; j <= 5; ++j, ++n) {
            g.at(0, n) = (-1.1 + 0.22 * i) * s;
            g.at(1, n) = j * s / 5;
            g.at(7, n) = lo + (hi - lo) * n / (11 * 6 - 1);
        }
    return g;
}

int colourIndexAt(const QImage& image, int x, int y) {
    for (int k = 0; k <= 20; ++k)
        if (sameRgb(image.pixel(x, y), contourColours()[k]))
            return k;
    return -1;
}

} // namespace

// A figure of the whole field (x from -1.1 s to 1.1 s, z from 0 to s) at one scale.
ContourFigure wholeFigure(const StressGrid& g, const ContourExtremes& ext, double s, bool si = true) {
    ContourFigure f;
    f.field = &g;
    f.component = 7;
    f.ext = ext;
    f.s = s;
    f.view = ContourView::whole(s);
    f.units = ContourUnits::forSystem(si);
    f.xTitle = QStringLiteral("X-position");
    f.zTitle = QStringLiteral("Z");
    return f;
}

// The colour painted at a field point (m), looked up through the figure's layout.
int colourAtPoint(const QImage& image, const ContourLayout& l, const ContourView& v, double x, double z) {
    const QPointF px = l.toPixel(v, x, z);
    return colourIndexAt(image, static_cast<int>(std::floor(px.x())), static_cast<int>(std::floor(px.y())));
}

TEST(ContourPlot, LargestMagnitudeIsAlwaysColour0) {
    const double s = 1e-3;
    struct Case {
        const char* name;
        double lo, hi;
        const char *top, *bottom;
        int colourAtMin, colourAtMax;
    };
    const Case cases[] = {
        // von Mises: minimum 0; the maximum is dark red, the top label the minimum.
        {"positive field", 0, 100e6, "0 MPa", "+100.0 MPa", 20, 0},
        // sigma_z: all negative; the most negative value is dark red, the top label the maximum.
        {"negative field", -100e6, -1e6, "-1.00 MPa", "-100.0 MPa", 0, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StressGrid g = smallField(c.lo, c.hi);
        ContourExtremes ext{c.lo, c.hi, 0, g.cols - 1};
        const ContourFigure f = wholeFigure(g, ext, s);
        const QSize size(700, 330);
        const QImage image = renderContourFigure(f, size);
        ASSERT_EQ(image.size(), size);
        const ContourLayout l = layoutContourFigure(f, QSizeF(size));
        // One scale across and down: the picture of the field is 2.2 times as wide as deep.
        EXPECT_NEAR(l.field.width() / l.field.height(), 2.2, 1e-9);
        const ContourLabels labels = contourLabels(g, ext, f.units);
        EXPECT_EQ(labels.top.toStdString(), c.top);
        EXPECT_EQ(labels.bottom.toStdString(), c.bottom);
        // The first point (-1.1 s, 0) and the last (1.1 s, s) lie in the corners; the markers cross
        // there, so look a little inside.
        EXPECT_EQ(colourAtPoint(image, l, f.view, -1.08 * s, 0.03 * s), c.colourAtMin);
        EXPECT_EQ(colourAtPoint(image, l, f.view, 1.08 * s, 0.97 * s), c.colourAtMax);
        // The location names the extreme of larger magnitude at its point.
        const QString where = c.lo < 0
                                  ? QStringLiteral("Maximum: -100.00 MPa ;  X = -1100 \u00b5m ;  Z = 0 \u00b5m ")
                                  : QStringLiteral("Maximum: +100.00 MPa ;  X = +1100 \u00b5m ;  Z = -1000 \u00b5m ");
        EXPECT_EQ(labels.location.toStdString(), where.toStdString());
        // The colour scale: 22 band edges from the top label's value to the bottom one's.
        const std::vector<double> edges = bandEdgeValues(ext);
        ASSERT_EQ(edges.size(), 22u);
        EXPECT_EQ(edges.front(), c.lo < 0 ? c.hi : c.lo);
        EXPECT_EQ(edges.back(), c.lo < 0 ? c.lo : c.hi);
        for (std::size_t k = 1; k < edges.size(); ++k) {
            // Each band between two edges has one colour: the one of its middle value.
            const double middle = (edges[k - 1] + edges[k]) / 2;
            EXPECT_EQ(contourColourIndex(middle, ext), 21 - static_cast<int>(k));
        }
    }
}

TEST(ContourPlot, FieldWithoutSpreadAndImperialUnits) {
    StressGrid g = smallField(5e6, 5e6);
    ContourExtremes ext{5e6, 5e6, 0, 0};
    const ContourFigure f = wholeFigure(g, ext, 1e-3, false);
    const QImage image = renderContourFigure(f, QSize(700, 330));
    const ContourLayout l = layoutContourFigure(f, QSizeF(700, 330));
    // Without spread every cell is colour 0; no number is divided by the empty range.
    EXPECT_EQ(colourAtPoint(image, l, f.view, 0.3e-3, 0.5e-3), 0);
    const ContourLabels labels = contourLabels(g, ext, f.units);
    EXPECT_TRUE(labels.top.endsWith(QStringLiteral(" psi")));
    EXPECT_TRUE(labels.location.contains(QStringLiteral(" mil")));
    // A marker point outside the field gives no location.
    ext.maxPoint = g.cols + 5;
    ext.minPoint = -1;
    EXPECT_TRUE(contourLabels(g, ext, ContourUnits()).location.isEmpty());
}

// A zoomed view shows part of the field at a larger scale; pixels map back to the same place.
TEST(ContourPlot, ZoomedViewKeepsOneScaleAndTheCellsInPlace) {
    const double s = 1e-3;
    const StressGrid g = smallField(0, 65);
    const ContourExtremes ext{0, 65, 0, g.cols - 1};
    ContourFigure f = wholeFigure(g, ext, s);
    f.view = {0.2 * s, 0.75 * s, 0.3 * s, 0.55 * s};
    const QSize size(800, 400);
    const QImage image = renderContourFigure(f, size);
    const ContourLayout l = layoutContourFigure(f, QSizeF(size));
    EXPECT_NEAR(l.field.width() / l.field.height(), 0.55 / 0.25, 1e-9);
    double x, z;
    l.toField(f.view, l.toPixel(f.view, 0.5 * s, 0.4 * s), x, z);
    EXPECT_NEAR(x, 0.5 * s, 1e-12);
    EXPECT_NEAR(z, 0.4 * s, 1e-12);
    // Grid point (i = 8, j = 2): x = 0.66 s, z = 0.4 s, value n = 2 + 6 * 8.
    const int n = 2 + 6 * 8;
    EXPECT_EQ(colourAtPoint(image, l, f.view, 0.66 * s, 0.4 * s), contourColourIndex(g.at(7, n), ext));
}

TEST(ContourPlot, ReadOutFindsTheNearestGridPointOrNothing) {
    const double s = 1e-3;
    const StressGrid g = smallField(0, 65);
    const struct {
        const char* name;
        double x, z;
        bool found;
        int point;
    } cases[] = {
        {"first point", -1.1 * s, 0, true, 0},     {"near (i 8, j 2)", 0.67 * s, 0.41 * s, true, 2 + 6 * 8},
        {"last point", 1.1 * s, s, true, 65},      {"beyond the right edge", 1.3 * s, 0.5 * s, false, 0},
        {"below the field", 0, 1.2 * s, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ContourPoint pt = contourPointNear(g, 7, c.x, c.z);
        EXPECT_EQ(pt.found, c.found);
        EXPECT_EQ(pt.value, c.found ? g.at(7, c.point) : 0);
        EXPECT_EQ(pt.x, c.found ? g.at(0, c.point) : 0);
        EXPECT_EQ(pt.z, c.found ? g.at(1, c.point) : 0);
    }
    EXPECT_FALSE(contourPointNear(g, 12, 0, 0).found); // no such row
}
