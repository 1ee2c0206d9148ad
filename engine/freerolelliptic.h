#pragma once
// Free rolling of a point contact: the largest orthogonal shear stress below the surface in the
// plane through the rolling direction, per unit of the maximum contact pressure, and its depth
// (m), along each semi-axis of the contact ellipse.

namespace calvoro {

struct CalculationResults;
struct EngineHost;
struct PointContactState;

// The largest orthogonal shear stress |tau_zx| of an elliptical Hertz contact in the plane
// through the semi-axis along the rolling direction x, and where it lies: tau per unit of p0,
// depth and x (its distance from the centre along that axis) per unit of that semi-axis.
struct OrthogonalShearMaximum {
    double tau = 0, depth = 0, x = 0;
    bool capped = false; // a search stopped on its iteration cap: the best point found
};

// Rolling along the smaller semi-axis b of a contact of axis ratio b/a in (0, 1]: the closed form
// of Lundberg and Palmgren (1947), b/a = sqrt((t^2 - 1)(2t - 1)), tau / p0 = sqrt(2t - 1) /
// (2t (t + 1)), z / b = 1 / ((t + 1) sqrt(2t - 1)). Throws EngineError outside the domain.
OrthogonalShearMaximum orthogonalShearAlongB(double bOverA);

// Rolling along a semi-axis A whose ellipse has the semi-axis k A across (k > 0; rolling along
// the larger semi-axis a: k = b/a): a global search of the field in that plane. Throws
// EngineError outside the domain.
OrthogonalShearMaximum orthogonalShearSearch(double k);

// Reads dblRadiusA, dblRadiusB and dBeta (b/a) of the state and writes dStressTzx, dTzxZ (rolling
// along b) and, for an elliptical contact, dStressTzy, dTzyZ (along a); a circular contact leaves
// the y values alone. A trapped run-time error is logged and leaves the values as they were.
// Always true.
bool calcFreeRolElliptic(const PointContactState& state, CalculationResults& out, const EngineHost& host);

} // namespace calvoro
