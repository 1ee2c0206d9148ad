#pragma once
// The gap between two real bodies before they deform (m): the quadratic part of the Hertz engines,
// a finite length along the roller axis y with its axial profile, a tilt of that axis in the plane
// of the load, and measured height maps. x is the rolling direction, across the roller.
#include <optional>
#include <string>
#include <vector>

namespace calvoro::halfspace {

// The drop of a roller's surface along its axis (m), measured from the middle of its length.
struct AxialProfile {
    enum class Kind {
        Straight,     // no relief: a sharp corner at each end
        CornerRadius, // straight, rounded into the end faces with cornerRadius
        Chamfer,      // straight, with a 45 degree chamfer of leg `chamfer` at each end
        Crowned,      // a circular crown of crownRadius beyond a straight middle part straightLength
        Lundberg,     // Lundberg's logarithmic profile for designForce (1939)
        JohnsGohar,   // the logarithmic profile of Johns & Gohar (1981) for designForce
        Table,        // a measured profile: drop against position, interpolated linearly
    };
    Kind kind = Kind::Straight;
    double cornerRadius = 0;   // m
    double chamfer = 0;        // leg of the 45 degree chamfer, m
    double crownRadius = 0;    // m
    double straightLength = 0; // straight middle part of a crown, m (0: crowned over the whole length)
    double designForce = 0;    // N, logarithmic profiles
    // Johns & Gohar's factor on b/a (their 0.3033), a the half length and b the Hertz half width of
    // the design force.
    double johnsGoharFactor = 0.3033;
    // Measured profile, m: positions from the middle of the length, increasing; a table whose first
    // position is not negative describes one half and is mirrored.
    std::vector<double> tablePosition, tableDrop;
};

// A measured or made height map (m) added to a body's surface: heights[iy * columns + ix] at
// x = x0 + ix dx, y = y0 + iy dy (a positive height stands out of the surface); 0 outside the map.
struct HeightMap {
    int columns = 0, rows = 0;
    double x0 = 0, y0 = 0, dx = 0, dy = 0;
    std::vector<double> heights;
    // Bilinear interpolation.
    double at(double x, double y) const;
};

// One body: its principal radii (m, negative concave, kInfiniteRadius flat) as the Hertz engines take
// them, with x of body 1 the rolling direction; the elastic constants; and what the Hertz engines
// cannot describe.
struct BodyShape {
    double Rx = 0, Ry = 0;
    double E = 0, nu = 0;         // Pa, -
    std::optional<double> length; // along y, m; none: unbounded
    AxialProfile profile;         // used with a length
    std::optional<HeightMap> heightMap;
};

struct ContactGeometry {
    BodyShape body1, body2;
    double angle = 0; // between the principal planes, degrees, as the Hertz engines take it
    double tilt = 0;  // of body 1's axis against body 2 in the plane of the load (y-z), rad
};

// The quadratic part of the gap, 1/2 (cxx x^2 + 2 cxy x y + cyy y^2), in body 1's axes (1/m).
struct QuadraticGap {
    double cxx = 0, cxy = 0, cyy = 0;
    double A = 0, B = 0; // its principal coefficients, A <= B (gap = A s^2 + B t^2), 1/m
    double thetaB = 0;   // direction of B's axis against x, rad
    double Estar = 0;    // 1/E* = (1 - nu1^2)/E1 + (1 - nu2^2)/E2, Pa
};

// The quadratic gap of the two bodies with the Hertz engines' curvature sum and shape angle, so that a
// case without profiles is the Hertz case. Throws SolverError for radii or elastic constants the
// engines refuse.
QuadraticGap quadraticGap(const ContactGeometry& g);

// The drop (m) of the profile at y (m from the middle) of a body of length L (m) made of
// E*, the combined modulus of the pair (Pa); infinity beyond the length.
double profileDrop(const AxialProfile& profile, double L, double Estar, double kx, double y);

// The gap (m) at cell centres x[i], y[j] (nx by ny, y fastest); +infinity where a body has ended.
// Its minimum is not shifted.
std::vector<double> gapOnGrid(const ContactGeometry& g, const QuadraticGap& q, const std::vector<double>& x,
                              const std::vector<double>& y);

// Checks the profile and length of a body (1 or 2) and throws SolverError naming what is wrong.
void checkBody(const BodyShape& b, int body);

// Reads a measured profile: lines of position and drop separated by a comma, semicolon, tab or
// blanks, '.' the decimal point; `#` starts a comment line. Each number is multiplied by its scale
// (to m). Refused (SolverError::Kind::BadTable, with line and column) for a field that is not a
// number, a missing field, positions that do not increase.
void readProfileTable(const std::string& text, double positionScale, double dropScale, AxialProfile& profile);

// Reads a height map: one row per line (y increasing), heights separated as above, times
// heightScale (to m). Refused with line and column for a field that is not a number and for rows of
// different lengths.
HeightMap readHeightMap(const std::string& text, double heightScale, double x0, double y0, double dx, double dy);

} // namespace calvoro::halfspace
