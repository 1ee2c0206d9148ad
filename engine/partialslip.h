#pragma once
// A tangential force Q on a Hertzian point or line contact with friction mu: full slip
// (sliding), partial slip (a stick zone in the middle of the contact, the rest slipping)
// or no slip (no friction limit). Stick-zone size, tangential displacement and stiffness,
// the energy dissipated per cycle of an oscillating force, the surface traction and the
// superposed stress field. SI units throughout (m, N, Pa, J, N/m).
//
// Elastically similar bodies are assumed: the tangential traction then changes neither the
// pressure nor the contact size. Point contacts carry the force along the minor axis b, the
// direction of the full-slip field; line contacts across the band.
#include "engine/calculation.h"
#include "engine/enginehost.h"
#include "engine/stressgrid.h"

#include <memory>
#include <string>
#include <vector>

namespace calvoro {

struct PointContactState;
struct LineContactState;
class FullSlipCache;

// The three slip options of the tangential force, in the order of their option buttons.
enum class SlipMode { Full = 0, Partial = 1, None = 2 };

// What the contact does under the force: slides (also partial slip with Q >= mu P),
// sticks in part, or sticks wholly (no-slip option).
enum class SlipVerdict { FullSlip, PartialSlip, NoSlip };

// The solution of one contact under the tangential force and the values of its result rows.
struct SlipSolution {
    bool line = false;
    SlipMode mode = SlipMode::Partial;
    SlipVerdict verdict = SlipVerdict::PartialSlip;
    double Q = 0, mu = 0, P = 0; // tangential force, friction coefficient, normal force (N; line: whole length)
    double length = 0;           // line contact length, m
    double a = 0, b = 0;         // point: semi-axes (a >= b, force along b); line: b the half width, a = 0
    double p0 = 0;               // maximum contact pressure, Pa
    bool circular = false;       // point: a = b
    double loadRatio = 0;        // Q / (mu P), 1 when sliding, 0 without friction limit
    double stickRatio = 1;       // stick-zone size / contact size; 0 when sliding

    double dblStickA = 0, dblStickB = 0; // point: stick ellipse semi-axes along a and b, m
    double dblStickHalfWidth = 0;        // line: stick band half width, m
    double dblDeltaT = 0;                // tangential displacement of the stick zone, m
    double dblCtNoSlip = 0;              // tangential stiffness without slip, N/m
    double dblCtLoad = 0;                // tangential stiffness dQ/d(delta t) at this load, N/m
    double dblFrettingEnergy = 0;        // energy dissipated per cycle of a force oscillating +-Q, J
    // Line contact: the displacement and both stiffnesses are measured against the points at
    // depth D1 and D2 below the contact centre, as the normal approach is; false (values 0)
    // when D1 or D2 is not positive or too small for the band.
    bool displacementDefined = true;
    // Sliding: the displacement and the energy are those at the onset of sliding (Q = mu P);
    // beyond it they depend on how far the bodies slide, which the force does not fix.
    bool onsetValues = false;

    // Working values of the solution.
    double nu1 = 0, nu2 = 0;       // Poisson's ratios of body 1 and 2
    double theta1 = 0, theta2 = 0; // line: (1 - nu^2)/E of body 1 and 2, 1/Pa
    double D1 = 0, D2 = 0;         // line: depths of the displacement datum in body 1 and 2, m
};

// Solves a point contact after calcHertz: `st` gives a, b and p0, `in` the moduli, Poisson's
// ratios and the normal force dblFn; Q (N) and mu are the force and the friction coefficient.
// False with `message` for an input outside its domain (nothing else is written then); a
// trapped run-time error is logged and gives false.
bool calcSlipPoint(const PointContactState& st, const CalculationInputs& in, bool bCircular, SlipMode mode, double Q,
                   double mu, SlipSolution& out, std::string& message, const EngineHost& host);

// The same for a line contact after calcLineHertz: b and p0 from `st`; dblFn, dblLength,
// dblD1, dblD2, the moduli and Poisson's ratios from `in`. Q is the force on the whole length.
bool calcSlipLine(const LineContactState& st, const CalculationInputs& in, SlipMode mode, double Q, double mu,
                  SlipSolution& out, std::string& message, const EngineHost& host);

// The energy dissipated in one cycle of a force oscillating between -Qamp and +Qamp (J),
// the area of the loop between the unloading curve from +Qamp and the reloading curve from
// -Qamp; 0 without a friction limit, the value at mu P when Qamp exceeds it.
double frettingEnergy(const SlipSolution& sol, double Qamp);

// Stresses (Pa, tension positive) at one point: x along the force (m; across the band for a
// line contact), y along a (ignored for a line contact), depth z >= 0 (m).
struct SlipStress {
    double sx = 0, sy = 0, sz = 0, txy = 0, tyz = 0, txz = 0;
    // No slip: the traction is unbounded at the contact edge, and so are the surface stresses
    // there (within 1e-4 of the semi-axis); the stresses are then 0.
    bool unbounded = false;
};

// The normal-load stresses of the body with Poisson's ratio nu plus those of the traction of
// the solution: mu p over the contact minus that of the stick zone scaled to it (partial slip),
// mu p (sliding) or the rigid-shift traction (no slip).
bool slipStressAt(const SlipSolution& sol, double nu, double x, double y, double z, SlipStress& out,
                  const EngineHost& host);

// Surface traction at (x, y) (Pa; line: x only) in the direction of the force, with the friction
// limit mu p beside it.
struct TractionSample {
    double x = 0;           // m
    double q = 0;           // traction, Pa (0 where unbounded)
    double muP = 0;         // mu times the pressure, Pa
    bool inStick = false;   // inside the stick zone (no slip: the whole contact)
    bool unbounded = false; // no slip: at the contact edge
};
TractionSample surfaceTraction(const SlipSolution& sol, double x, double y = 0);

// The traction along the x axis through the centre, from xFrom to xTo (m) in `intervals`
// steps (1 to 100000), for a plot with the stick zone -stickEnd..stickEnd marked.
struct TractionProfile {
    std::vector<TractionSample> samples;
    double stickEnd = 0; // m: stick-zone half size along x (no slip: the contact edge)
};
bool surfaceTractionProfile(const SlipSolution& sol, double xFrom, double xTo, int intervals, TractionProfile& out,
                            const EngineHost& host);

// The superposed field of one body on the grid of the full-slip field (the graph window's grid
// when graphsOpen, at its resolution) with its extremes, and the shear and
// von Mises maxima of the results' grid, as the full-slip field gives them. Without slip the surface row is left out:
// the grid starts one step below the surface.
struct SlipField {
    StressGrid grid;                     // rows x, z, sx, sz, sy, txz, T1, von Mises, T2
    double shearMax = 0, shearDepth = 0; // Pa; depth coordinate, m (negative)
    double misesMax = 0, misesDepth = 0; // Pa; m
    FieldExtremes extremes;              // of the grid above, Pa
    double depthFrom = 0, depthTo = 0;   // depth range of the maxima, m
};
// `cache`, when given, keeps the fields in units of p0 that a point contact's field is built on
// (the engine's full-slip cache): a later call for the same shape, Poisson's ratio, friction and
// stick ratio or amplitude, at any force, scales them instead of evaluating them again.
bool calcSlipField(const SlipSolution& sol, double nu, bool graphsOpen, int resolution, SlipField& out,
                   const EngineHost& host, const std::shared_ptr<FullSlipCache>& cache = nullptr);

// The maxima, their depths and the extremes of calcSlipField on the results' grid, to the last
// bit, without a grid (out.grid stays empty).
bool slipFieldMaxima(const SlipSolution& sol, double nu, SlipField& out, const EngineHost& host,
                     const std::shared_ptr<FullSlipCache>& cache = nullptr);

} // namespace calvoro
