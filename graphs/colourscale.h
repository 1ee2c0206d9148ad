#pragma once
// The 21 colours of the contour plots and the colour scale strip beside them, with the
// number format of the scale labels and the extreme's location text.
#include <QColor>
#include <QImage>
#include <QString>
#include <array>

namespace calvoro {

// Colour index 0 (dark red) to 20 (violet).
const std::array<QColor, 21>& contourColours();

// The scale strip, 13 by 171 pixels: colour 20 at the top, colour 0 at the bottom,
// eight pixels per colour band.
QImage colourScaleStrip();

// The strip with three black tick marks, 6 pixels long, to its right (at the strip's
// top + 1, bottom - 2 and halfway): 19 by 171 pixels.
QImage colourScaleWithTicks();

// Pixel rows of the three tick marks in the strip (top, middle, bottom).
std::array<int, 3> colourScaleTickRows();

// Number text of a scale label: "0" for 0; otherwise decimals by magnitude (below 0.001
// exponent form "0.00E+00", below 0.1 three decimals, below 10 two, below 1000 one, else
// none), with a plus sign for positive values; `longer` adds one decimal. The locale's
// decimal separator is used.
QString ContourFormat(double v, bool longer);

} // namespace calvoro
