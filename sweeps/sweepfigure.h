#pragma once
// A sweep as a line figure of the graph window's painter: the chosen results over the varied
// input, one value axis per unit (a second one on the right for a second unit), gaps where a
// point has no value, and a dashed mark at the main window's value of the input. The window and
// the report paint the same figure. Values SI; axes in the units of the chosen unit system (the
// input's axis in shown numbers, as a temperature in degrees F is no multiple of one in C).
#include "graphs/figure.h"
#include "graphs/graphexport.h"
#include "graphs/plotzoom.h"
#include "run/sweeps/sweepdata.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace calvoro {

// The chosen results a figure draws: those of the contact kind whose unit has one of the two
// value axes; the others of the contact kind would need a third axis.
struct SweepCurveChoice {
    std::vector<const SweepResult*> drawn;
    std::vector<const SweepResult*> thirdUnit;
    std::vector<SweepUnit> axisUnits; // the left axis's unit, then the right one's
};
SweepCurveChoice sweepCurveChoice(const SweepSettings& settings, ContactKind contact);

// The ranges of the whole plot: x of the points, each axis's values with a margin.
struct SweepRanges {
    double x0 = 0, x1 = 1;   // shown numbers of the input, or their logarithms on a logarithmic axis
    double y0 = 0, y1 = 1;   // left axis, SI
    double y20 = 0, y21 = 1; // right axis, SI
};
SweepRanges sweepRanges(const SweepData& data, const SweepCurveChoice& choice, bool si);

// A logarithmic axis shows a sweep with logarithmic steps of positive values.
bool sweepLogAxis(const SweepSettings& settings);

// Where the input's value (SI) lies on the figure's x axis, and back; NaN where a logarithmic
// axis has no place for it.
double sweepFigureX(const SweepData& data, double siValue, bool si);
double sweepValueAtFigureX(const SweepData& data, double figureX, bool si);

// The figure of the part `zoom` of the plot. `current`: the main window's value of the input.
LineFigure sweepFigure(const SweepData& data, const QStringList& lines, bool si, std::optional<double> current,
                       const PlotZoom& zoom = {});

// The lines under a kept picture: the case as the graph window states it, then the sweep.
QStringList sweepFigureCaption(const SweepData& data, const ExportDescription& description, const QStringList& lines,
                               bool si);

} // namespace calvoro
