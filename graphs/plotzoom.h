#pragma once
// The part of a plot shown: fractions of the whole plot's ranges (0..1 is all of it) along the
// horizontal (u) and vertical (v) axis, zoomed about a point and moved by a drag. Values grow
// upwards along v.
namespace calvoro {

struct PlotZoom {
    double u0 = 0, u1 = 1, v0 = 0, v1 = 1;

    bool whole() const { return u0 == 0 && u1 == 1 && v0 == 0 && v1 == 1; }
    // Zooms in by `factor` (out below 1) about the point at fractions fx, fy (0..1) of the part
    // shown; the point stays where it is. Zooming out to all of it shows the whole plot; deeper
    // than a thousandfold nothing changes (the axes' numbers would lose their digits). False
    // when nothing changed.
    bool zoomAbout(double fx, double fy, double factor);
    // Moves the part shown by du, dv fractions of its own size, within the whole plot.
    bool panBy(double du, double dv);
    // The part of a whole range lo..hi shown along u or v.
    double uAt(double lo, double hi, double u) const { return lo + u * (hi - lo); }
};

} // namespace calvoro
