#pragma once
// Contour plot of one stress component of a full-slip field in the section y = 0 below
// the contact: each grid point painted in one of 21 colours between the component's
// minimum and maximum, with markers at both extremes. The picture covers x from -1.1 s
// to 1.1 s and depth z from 0 to s (s the contact's half width b), 451 by 228 pixels.
#include "engine/stressgrid.h"

#include <QImage>
#include <QPainter>
#include <QString>

namespace calvoro {

constexpr int kContourWidth = 451;
constexpr int kContourHeight = 228;

// Units of the labels: divisors from SI and unit texts with their leading blank.
struct ContourUnits {
    double lengthDivisor = 1e-6;
    double stressDivisor = 1e6;
    QString lengthUnit = QStringLiteral(" um");
    QString stressUnit = QStringLiteral(" MPa");
    static ContourUnits forSystem(bool bSI);
};

// Extremes of the component painted, as read from the field's extremes text.
struct ContourExtremes {
    double minimum = 0, maximum = 0;
    int minPoint = 0, maxPoint = 0; // grid point numbers
};

struct ContourPicture {
    QImage image; // kContourWidth x kContourHeight
    QString topLabel, midLabel, bottomLabel;
    QString location;            // "Maximum: ... ;  X = ... ;  Z = ... "
    bool mainlyNegative = false; // colour 0 marks the most negative value
};

// Paints `component` (row 2 to 8) of `field` (rows x, z, ...; z positive downwards, m).
// dotSize is the square dot painted per grid point (1, 2 or 4 pixels).
ContourPicture DrawContour(const StressGrid& field, int component, const ContourExtremes& ext, double s, int dotSize,
                           const ContourUnits& units);

// Paints the same picture's dots and extreme markers on any painter whose coordinates are the
// picture's pixels (a printed page keeps them as shapes, not as a picture).
void paintContour(QPainter& painter, const StressGrid& field, int component, const ContourExtremes& ext, double s,
                  int dotSize);

// Value read-out: the grid point under picture pixel (px, py), searched from the point
// number round(px 228 / resol^2) onwards as the first with x and z at least those of the
// pixel. `found` false (value and coordinates 0) when the search finds nothing.
struct ContourPoint {
    bool found = false;
    double value = 0, x = 0, z = 0; // Pa, m (z positive downwards)
};
ContourPoint contourPointAt(const StressGrid& field, int component, int px, int py, double s, int resol);

} // namespace calvoro
