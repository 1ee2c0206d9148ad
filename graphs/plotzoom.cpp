// Zoom and pan of a plot as fractions of its whole ranges.
#include "graphs/plotzoom.h"

#include <algorithm>
#include <cmath>

namespace calvoro {

bool PlotZoom::zoomAbout(double fx, double fy, double factor) {
    if (!(factor > 0) || !std::isfinite(factor) || !std::isfinite(fx) || !std::isfinite(fy))
        return false;
    fx = std::clamp(fx, 0.0, 1.0);
    fy = std::clamp(fy, 0.0, 1.0);
    // cu, cv are the point in whole-plot fractions; placing it at fx, fy of the new width keeps it
    // still: u 0..1, fx 0.25, factor 2 gives 0.125..0.625.
    const double cu = u0 + fx * (u1 - u0), cv = v0 + fy * (v1 - v0);
    const double w = (u1 - u0) / factor, h = (v1 - v0) / factor;
    if (w < 1e-3 || h < 1e-3)
        return false;
    // Reaching the whole along either axis resets both.
    if (w >= 1 || h >= 1) {
        *this = PlotZoom{};
    } else {
        u0 = std::clamp(cu - fx * w, 0.0, 1 - w);
        u1 = u0 + w;
        v0 = std::clamp(cv - fy * h, 0.0, 1 - h);
        v1 = v0 + h;
    }
    return true;
}

bool PlotZoom::panBy(double du, double dv) {
    // A whole view has nowhere to move.
    if (whole() || !std::isfinite(du) || !std::isfinite(dv))
        return false;
    const double w = u1 - u0, h = v1 - v0;
    // Clamping stops a drag at the plot's edges without changing the size shown.
    u0 = std::clamp(u0 + du * w, 0.0, 1 - w);
    u1 = u0 + w;
    v0 = std::clamp(v0 + dv * h, 0.0, 1 - h);
    v1 = v0 + h;
    return true;
}

} // namespace calvoro
