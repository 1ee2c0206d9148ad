#pragma once
// The figures of a profiled contact, painted on any QPainter so that the window, its pictures and
// the report get the same ones: the pressure map as the graph window's colour contour with the
// contact outline, the pressure and the load per length along the axis beside the Hertz line
// contact of the same force and length, the stress below the surface in the sections through the
// pressure maximum with its maximum marked, and the drop of the profiles along the axis to scale.
// Values in SI units; the axes in the unit system asked for (mm, um, MPa or in, mil, psi).
#include "engine/stressgrid.h"
#include "graphs/contourplot.h"
#include "graphs/figure.h"
#include "run/displayunits.h"
#include "run/profilesettings.h"

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QPainter;

namespace calvoro {

struct ProfileFigureTexts {
    bool si = true;
    QStringList lines;   // the language table
    QStringList caption; // lines under a kept picture; empty on the screen
    StressMeasure measure = StressMeasure::Mises;
};

// The figures of one answer. It keeps the pressure and the sections as grids of the contour plots.
class ProfileFigures {
public:
    ProfileFigures() = default;
    explicit ProfileFigures(const halfspace::ContactSolution& solution);

    bool empty() const { return m_map.empty(); }
    const halfspace::ContactSolution& solution() const { return m_solution; }

    // The pressure map: x across (the rolling direction), y along the axis upwards.
    ContourFigure mapFigure(const ProfileFigureTexts& t) const;
    void paintMap(QPainter& p, QSizeF size, bool vector, const ProfileFigureTexts& t) const;
    // The pressure and its place under a pixel of a map figure of `size`; false outside the grid.
    bool mapValueAt(const ProfileFigureTexts& t, QSizeF size, QPointF pixel, double& x, double& y,
                    double& pressure) const;

    // The pressure along the axis through the middle of the contact and q(y) on a second axis,
    // with the Hertz line contact's p0 and q = F/L over the length (none for an unbounded pair).
    LineFigure axialFigure(const ProfileFigureTexts& t) const;

    // The stress measure of `body` (1, 2) in the section along the axis (or across it), the
    // maximum of the section marked. False when the answer has no stresses of that body.
    bool sectionFigure(const ProfileFigureTexts& t, int body, bool alongAxis, ContourFigure& figure) const;
    void paintSection(QPainter& p, QSizeF size, bool vector, const ProfileFigureTexts& t, int body,
                      bool alongAxis) const;

private:
    halfspace::ContactSolution m_solution;
    StressGrid m_map;
    // [body - 1][along]: x (the position along the section), z (the depth), the four measures.
    StressGrid m_sections[2][2];
    ContourView m_mapView;
    ContourView m_sectionView[2][2];
};

// The drop of the profiles of both bodies along the axis (um or uin, down), and the tilt of body
// 1's axis as a dashed line, over the longer body's length; an empty figure when no body is
// bounded.
LineFigure dropFigure(const ProfiledRunInputs& inputs, const ProfileFigureTexts& t);

// The text of a length, stress, force or stiffness in the unit system's unit of `q`, with the
// locale's decimal separator and `digits` significant digits.
QString profileNumber(double siValue, DisplayQuantity q, bool si, int digits = 4);

} // namespace calvoro
