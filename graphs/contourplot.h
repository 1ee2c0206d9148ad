#pragma once
// Contour plot of one stress component of a full-slip field in the section y = 0 below the
// contact: each grid point's cell painted in one of 21 colours between the component's minimum
// and maximum, with markers at both extremes, value axes in um or mil (at one scale in x and z,
// or stretched to fill the room, see ContourFigure::maxStretch), and a colour scale with a value
// at each band edge. The whole field spans x from -1.1 s to
// 1.1 s and depth z from 0 to s (s the contact's half width b); a view shows part of it.
// Painted on any QPainter, so that the screen, PNG, SVG, PDF and print get the same figure.
#include "engine/stressgrid.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

class QPainter;

namespace calvoro {

// The designed size of the field picture: the smallest the window shows.
constexpr int kContourWidth = 451;
constexpr int kContourHeight = 228;
// How far the graph window stretches the depth (or the width) of a section to fill its room.
constexpr double kContourStretch = 2;

// Units of the labels: divisors from SI and unit texts with their leading blank.
struct ContourUnits {
    double lengthDivisor = 1e-6;
    double stressDivisor = 1e6;
    QString lengthUnit = QStringLiteral(" \u00b5m");
    QString stressUnit = QStringLiteral(" MPa");
    static ContourUnits forSystem(bool bSI);
};

// Extremes of the component painted, as read from the field's extremes text.
struct ContourExtremes {
    double minimum = 0, maximum = 0;
    int minPoint = 0, maxPoint = 0; // grid point numbers
};

// A field of mainly negative values (colour 0 marks its most negative value).
bool mainlyNegative(const ContourExtremes& ext);
// Colour index 0..20 of a value: the value of the largest magnitude is colour 0. A field without
// spread paints everything in colour 0.
int contourColourIndex(double value, const ContourExtremes& ext);

// The designed three scale labels (top, middle, bottom) and the extreme's location text
// ("Maximum: ... ;  X = ... ;  Z = ... "; empty when the extreme's point is not in the field).
struct ContourLabels {
    QString top, mid, bottom, location;
};
ContourLabels contourLabels(const StressGrid& field, const ContourExtremes& ext, const ContourUnits& units);

// The values at the 22 band edges of the colour scale from its top to its bottom: the end
// bands cover half a step, so the scale is linear in the value.
std::vector<double> bandEdgeValues(const ContourExtremes& ext);

// The region of the section shown, m (z positive downwards).
struct ContourView {
    double x0 = 0, x1 = 0, z0 = 0, z1 = 0;
    // The whole field of half width s.
    static ContourView whole(double s);
    bool valid() const;
};

// What a contour figure shows.
struct ContourFigure {
    const StressGrid* field = nullptr;
    int component = 7; // grid row
    ContourExtremes ext;
    double s = 0; // half width b (m)
    ContourView view;
    ContourUnits units;
    QString xTitle, zTitle; // axis titles; the unit is added
    QString location;       // one line under the field
    QStringList caption;    // lines under the picture (for the pictures kept)
    // 1: one scale across and down, the view's own shape. Above 1, a room of another shape is
    // filled by drawing the depth (or the width) at up to this many times the other's scale; the
    // axes keep their values, so distances read true.
    double maxStretch = 1;
};

// Where the parts of a figure of `size` pixels lie.
struct ContourLayout {
    QRectF field; // the view
    QRectF scale; // the colour strip
    double pixelsPerMetreX = 0, pixelsPerMetreZ = 0;
    double height = 0; // the figure's height with its caption
    // Pixel of a field point (m) and back.
    QPointF toPixel(const ContourView& v, double x, double z) const;
    void toField(const ContourView& v, QPointF px, double& x, double& z) const;
};
ContourLayout layoutContourFigure(const ContourFigure& f, QSizeF size);

// Paints the figure on a white ground. `vector` output (SVG, PDF) joins neighbouring cells of one
// colour into rectangles that overlap by a hair, so that no viewer shows seams between them.
void paintContourFigure(QPainter& p, const ContourFigure& f, QSizeF size, bool vector = false);
QImage renderContourFigure(const ContourFigure& f, QSize size);

// Value read-out: the grid point nearest to (x, z) (m). `found` false (value and coordinates 0)
// when (x, z) lies outside the field's extent or the field has no such component.
struct ContourPoint {
    bool found = false;
    double value = 0, x = 0, z = 0; // Pa, m (z positive downwards)
};
ContourPoint contourPointNear(const StressGrid& field, int component, double x, double z);

// Minimum and maximum of a grid row with their points (for components without extremes text).
bool gridRowExtremes(const StressGrid& field, int row, ContourExtremes& ext);

} // namespace calvoro
