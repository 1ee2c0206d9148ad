#pragma once
// Axis scaling of the line graphs: rounding of axis bounds and grid steps to
// "nice" numbers, the value-to-pixel scale and the grid positions with their
// label texts. Values are in SI units; label divisors turn them into the shown unit.
#include <QString>
#include <vector>

namespace calvoro {

// Decimal logarithm; 0 for an argument of 0 (so that RoundAxis(0) stays 0).
double Log10(double v);

// Rounds v to `digits` significant digits, upwards or downwards; with `nice` the
// mantissa snaps to 2, 4, 5 or 10 (times a power of ten). RoundAxis(0, ...) is 0.
double RoundAxis(double v, int digits, bool up, bool nice);

// Value-to-pixel scale of one plot area (pixel y runs downwards).
struct AxisScale {
    int width = 452, height = 500; // plot area, pixels
    int gridDiv = 12;              // number of grid divisions
    // A logarithmic horizontal axis: x values (xMin, xMax and the curves' x) are the decimal
    // logarithms of the SI values, and the grid stands at 1, 2, 5 times the powers of ten of the
    // shown unit.
    bool logX = false;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    double scaleX = 1, offsetX = 0, scaleY = -1, offsetY = 0;
    double gridStepX = 0, gridStepY = 0;

    // Sets the ranges and, for a range that is not 0, its scale; a zero range keeps
    // the previous scale of that axis.
    void setScale(double x0, double x1, double y0, double y1);
    double pixelX(double v) const { return scaleX * v + offsetX; }
    double pixelY(double v) const { return scaleY * v + offsetY; }
    // Back from pixels to values; 0 when the scale is 0.
    double valueX(double px) const;
    double valueY(double py) const;
};

// Widens the range [lo, hi] of an axis to values from vMin to vMax. A value beyond an end moves
// that end out. With `headroom` (an axis of values rather than of coordinates) a value within half
// a percent of the span of an end moves it too, so that a peak is never drawn on the plot's frame;
// the end moves to the value plus 2 % of the span, rounded outwards to two digits. An end at 0
// that the values only reach stays: curves that meet zero there meet the axis.
void fitAxisRange(double& lo, double& hi, double vMin, double vMax, bool headroom);

// One grid line with its label.
struct GridMark {
    double pixel = 0;   // column (x) or row (y) of the grid line
    QString text;       // the label text, in the shown unit
    bool inside = true; // false: beyond the plot area, the label is hidden
    long long step = 0; // the grid line's value as a multiple of the grid step
    // Where labels would touch, the lower rank keeps its label: on a logarithmic axis 0 for a
    // power of ten, 1 for 5, 2 for 2 and 3 for the other digits; 0 on a linear one.
    int rank = 0;
};

// Every how many grid lines a label can stand, so that labels of `longest` pixels along the axis
// keep `gap` pixels apart: 1 when every line has room for its label. The lines whose step is a
// multiple of it are labelled (0 among them).
int labelStride(const std::vector<GridMark>& marks, double longest, double gap);

// Grid lines and labels of the x axis (iGridDiv + 2 marks) and the y axis (iGridDiv + 1
// marks); divisor a (x) or b (y) turns SI values into the shown unit. `distinct`: labels with
// more decimals than the grid step's format where it would give two neighbouring lines the same
// text (the graph window keeps its format).
std::vector<GridMark> gridMarksX(const AxisScale& s, double a, bool distinct = false);
std::vector<GridMark> gridMarksY(const AxisScale& s, double b, bool distinct = false);

// Label text of v in the number format chosen for grid step c ("0.0E-00", "0.00", "0.0",
// "0" or, for the x axis, "0.0E+00"), with the locale's decimal separator.
QString axisLabelText(double v, double c, bool xAxis);

} // namespace calvoro
