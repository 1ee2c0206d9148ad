#pragma once
// Contact calculations case by case for the Python module: one element of an array call is
// one calculation run on fresh engines, turned into plain numbers (SI base units: m, N, Pa, J,
// N/m; depths positive below the surface). A case that cannot be calculated gives valid =
// false, a message and NaN in every number. The warnings are the window's validity texts, as
// calvoro-cli lists them. No Qt.
#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace calvoro {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The lubricant film of a case, when the call asks for one: the surface speeds of the bodies
// relative to the contact (m/s), the viscosity eta0 (Pa s) and pressure-viscosity coefficient
// alpha (1/Pa), the roughness Ra of the film parameter (m), and for a point contact the
// entrainment along b, along a or at an angle (degrees from b toward a). The thermal reduction
// takes beta (1/K, 0: none) and the oil's conductivity (W/(m K)); the contact temperature, when
// asked for, the friction, the bulk temperature and limit (degrees C, NaN: no limit) and the
// bodies' thermal data. Values out of their domain give a film message, not an invalid case.
struct FilmCase {
    bool wanted = false;
    double speed1 = 0, speed2 = 0, eta0 = 0, alpha = 0, Ra1 = 0, Ra2 = 0;
    bool alongA = false;
    bool atAngle = false;
    double entrainmentAngle = 0, beta = 0, oilConductivity = 0;
    bool flash = false;
    double flashFriction = 0, bulkTemperature = 0, temperatureLimit = kNaN;
    double conductivity[2] = {0, 0}, density[2] = {0, 0}, specificHeat[2] = {0, 0};
};

// The film (NaN without one) and the strength margins of both bodies (NaN for a body without
// an allowed stress, and a force where there is none).
struct FilmOutcome {
    double central = kNaN, minimum = kNaN;
    double minimumDowsonHigginson = kNaN; // line contact only
    double lambda = kNaN;                 // NaN for two smooth surfaces
    std::string regime;                   // "boundary", "mixed", "full film"; "" without a film parameter
    std::string message;                  // why there is no film; "" with one, or when none was asked
    double safetyFactor[2] = {kNaN, kNaN}, forceAtAllowed[2] = {kNaN, kNaN};
    double safetyFactorTresca[2] = {kNaN, kNaN}, forceAtAllowedTresca[2] = {kNaN, kNaN};
};

// One point contact. Radii in m (negative: concave, +inf: flat), moduli in Pa, force in N,
// angle in degrees, roughness Ra in m. sigmaMax1/2: the allowed stress of each body, Pa,
// NaN when not given.
struct PointCase {
    double R1x = 0, R1y = 0, R2x = 0, R2y = 0;
    double E1 = 0, nu1 = 0, E2 = 0, nu2 = 0;
    double Fn = 0, angle = 0;
    double Ra1 = 0, Ra2 = 0, friction = 0;
    double sigmaMax1 = kNaN, sigmaMax2 = kNaN;
    // The slip option (0 sliding with the friction, 1 partial slip, 2 no slip) and the
    // tangential force of the latter two, N.
    int slip = 0;
    double tangentialForce = 0;
    // False: geometry only, without the subsurface maxima (NaN), which are then not computed.
    bool maxima = true;
    FilmCase film;
};

// The rows of a tangential force with partial or no slip; NaN for sliding (and the
// displacement and stiffness of a line contact without D1 and D2).
struct SlipRows {
    double stickA = kNaN, stickB = kNaN;     // point: stick-zone semi-axes along a and b, m
    double stickHalfWidth = kNaN;            // line: stick-band half width, m
    double tangentialDisplacement = kNaN;    // m
    double tangentialStiffnessAtLoad = kNaN; // N/m
    double frettingEnergy = kNaN;            // J per cycle of a force oscillating +-Q
};

struct PointOutcome {
    bool valid = false;
    std::string message;                      // why the case failed; empty when valid
    std::vector<std::string> warnings;        // validity texts, also of a failed engine run
    bool circular = false;                    // a = b: the stress field is the axisymmetric one
    double a = kNaN, b = kNaN, bOverA = kNaN; // semi-axes, m (a the larger)
    double p0 = kNaN, pMean = kNaN;           // maximum and mean contact pressure, Pa
    double approach = kNaN;                   // approach of the bodies including roughness, m
    double stiffness = kNaN;                  // normal contact stiffness, N/m
    double energy = kNaN;                     // stored elastic energy, J
    // Tangential stiffness along the x and y directions of the bodies, N/m; NaN under
    // sliding friction, where the contact has none.
    double tangentialStiffness[2] = {kNaN, kNaN};
    double shearMax[2] = {kNaN, kNaN}, shearDepth[2] = {kNaN, kNaN}; // per body: Pa, m
    double misesMax[2] = {kNaN, kNaN}, misesDepth[2] = {kNaN, kNaN};
    double tensile[2][2] = {{kNaN, kNaN}, {kNaN, kNaN}}; // [body][end of a, end of b], Pa; NaN without slip
    SlipRows slipRows;
    FilmOutcome film;
    // The quantities written straight from the table of output quantities (moduleTableWritten), their
    // elements one after another; empty for a case not calculated.
    std::vector<double> tableValues;
};

// One line contact. D1, D2 (m): the distances over which the approach is measured, NaN
// when not given (then approach, stiffness and energy are NaN and D1, D2 are not judged).
// R2 = +inf: body 2 flat; body 1 cannot be flat, as in the window.
struct LineCase {
    double R1 = 0, R2 = 0;
    double E1 = 0, nu1 = 0, E2 = 0, nu2 = 0;
    double Fn = 0, length = 0;
    double D1 = kNaN, D2 = kNaN;
    double Ra1 = 0, Ra2 = 0, friction = 0;
    double sigmaMax1 = kNaN, sigmaMax2 = kNaN;
    int slip = 0; // as for PointCase; the force on the whole length
    double tangentialForce = 0;
    bool maxima = true; // false: the subsurface maxima are left out (NaN)
    FilmCase film;
};

struct LineOutcome {
    bool valid = false;
    std::string message;
    std::vector<std::string> warnings;
    double b = kNaN, p0 = kNaN; // half width, m; maximum pressure, Pa
    double approach = kNaN;     // m
    double stiffness = kNaN;    // N/m
    double energy = kNaN;       // J
    double shearMax[2] = {kNaN, kNaN}, shearDepth[2] = {kNaN, kNaN};
    double misesMax[2] = {kNaN, kNaN}, misesDepth[2] = {kNaN, kNaN};
    double tensile = kNaN; // surface stress at the trailing edge, Pa; NaN without slip
    SlipRows slipRows;
    FilmOutcome film;
    std::vector<double> tableValues; // as for PointOutcome
};

// The whole calculation of one case; never throws. The numbers are checked first (not NaN,
// finite, not negative where the window's box refuses the minus key and the engine has no check
// of its own), then the run applies the window's rules with their English texts.
PointOutcome solvePointContact(const PointCase& c);
LineOutcome solveLineContact(const LineCase& c);

// The six stress components sigma_x, sigma_y, sigma_z, tau_xy, tau_yz, tau_xz (Pa, tension
// positive) at the point (x, y, z) (m, z >= 0 the depth) under a point contact with semi-axes
// a >= b (x along a, y along b), maximum pressure p0 and Poisson's ratio nu: the normal load
// plus, for friction mu > 0, a sliding traction mu times the pressure in the +y direction
// (along b, as the full-slip maxima are computed). False and NaN for a point above the
// surface or numbers the stress field cannot take.
bool pointStressAt(double a, double b, double p0, double nu, double mu, bool circular, double x, double y, double z,
                   double out[6]);

// The same for a line contact of half width b (plane strain; x across the contact band, y
// along the cylinders, which does not matter, z the depth), with the engine's full-slip
// traction for mu > 0.
bool lineStressAt(double b, double p0, double nu, double mu, double x, double z, double out[6]);

// Runs work(i) for i = 0 .. count - 1 on the machine's cores, handing out `chunk` indices
// at a time so that slow cases do not leave a worker idle. work must not throw.
void forEachIndex(std::size_t count, std::size_t chunk, const std::function<void(std::size_t)>& work);

} // namespace calvoro
