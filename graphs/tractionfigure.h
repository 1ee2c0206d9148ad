#pragma once
// The surface traction of a partial-slip or no-slip solution as a line figure, for the graph
// window's traction plot and the report: q(x) along the force over the width of the contour
// pictures, the friction limit mu p(x) beside it and the stick zone between two marks. SI values.
#include "engine/enginehost.h"
#include "engine/partialslip.h"
#include "graphs/figure.h"

#include <QString>
#include <vector>

namespace calvoro {

struct SurfaceTraction {
    std::vector<PlotCurve> curves; // mu p(x) (not without slip) and q(x)
    double top = 0;                // Pa: the traction axis runs from 0 to 1.1 top
    double halfRange = 0;          // m: x runs from -halfRange to halfRange
    double stickEnd = 0;           // m: the stick zone's half size along x
};

// The curves of the traction along x through the centre; without slip q(x) alone. Without slip the traction grows
// without bound at the edge: its axis then stops at four times the mean traction. False
// without a profile (an input outside the solution's domain).
bool surfaceTractionCurves(const SlipSolution& slip, SurfaceTraction& out, const EngineHost& host);

// The language line that explains the plot's curves and marks.
int surfaceTractionLegendLine(const SlipSolution& slip);

struct TractionFigureTexts {
    QString xTitle, yTitle;
    QString stickName; // the legend entry of the stick zone's marks
};

// The figure of the part u0..u1 of the x range and v0..v1 of the traction range (0..1: all).
LineFigure surfaceTractionFigure(const SurfaceTraction& t, bool si, int gridDiv, const TractionFigureTexts& texts,
                                 double u0 = 0, double u1 = 1, double v0 = 0, double v1 = 1);

} // namespace calvoro
