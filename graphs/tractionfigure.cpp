// The surface traction of partial and no slip as a line figure: its curves from the engine's
// traction profile, its axes in SI or imperial units.
#include "graphs/tractionfigure.h"

#include "engine/constants.h"
#include "run/rules/tangentialload.h"
#include "session/units.h"

#include <algorithm>
#include <cmath>

namespace calvoro {

bool surfaceTractionCurves(const SlipSolution& slip, SurfaceTraction& out, const EngineHost& host) {
    // Over the width of the contour pictures.
    const double b = slip.b;
    const double xEnd = 1.1 * b;
    TractionProfile profile;
    if (!surfaceTractionProfile(slip, -xEnd, xEnd, 480, profile, host))
        return false;
    PlotCurve q, limit;
    q.colour = curvecolour::blue;
    q.name = QStringLiteral("q(x)");
    limit.colour = curvecolour::red;
    limit.pattern = CurvePattern::Dashed;
    limit.name = QStringLiteral("\u03bc p(x)");
    double top = 0;
    for (const TractionSample& t : profile.samples) {
        q.x.push_back(t.x);
        q.y.push_back(t.q);
        limit.x.push_back(t.x);
        limit.y.push_back(t.muP);
        top = std::max(top, t.muP);
    }
    if (slip.verdict == SlipVerdict::NoSlip) {
        const double mean = slip.line ? slip.Q / slip.length / (2 * b) : slip.Q / (kTruePi * slip.a * b);
        top = std::max(top, 4 * mean);
        for (double& v : q.y)
            v = std::min(v, 1.05 * top);
    }
    if (!(top > 0) || !std::isfinite(top))
        top = 1;
    // No slip has no friction limit: mu p would be a line of zeros with a legend entry.
    if (slip.verdict == SlipVerdict::NoSlip)
        out.curves = {q};
    else
        out.curves = {limit, q};
    out.top = top;
    out.halfRange = xEnd;
    out.stickEnd = profile.stickEnd;
    return true;
}

int surfaceTractionLegendLine(const SlipSolution& slip) {
    return slip.verdict == SlipVerdict::NoSlip ? kNoSlipTractionLegendLine : kSurfaceTractionLegendLine;
}

LineFigure surfaceTractionFigure(const SurfaceTraction& t, bool si, int gridDiv, const TractionFigureTexts& texts,
                                 double u0, double u1, double v0, double v1) {
    LineFigure f;
    f.curves = t.curves;
    f.divX = displayDivisor(DisplayQuantity::SmallLength, si);
    f.divY = displayDivisor(DisplayQuantity::Stress, si);
    const double x0 = -t.halfRange, w = 2 * t.halfRange, h = 1.1 * t.top;
    f.axis.gridDiv = gridDiv;
    f.axis.setScale(x0 + u0 * w, x0 + u1 * w, v0 * h, v1 * h);
    f.markX = {-t.stickEnd, t.stickEnd};
    f.markColour = curvecolour::green;
    f.markName = texts.stickName;
    f.xTitle = texts.xTitle;
    f.yTitle = texts.yTitle;
    return f;
}

} // namespace calvoro
