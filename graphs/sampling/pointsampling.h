#pragma once
// Sampling of a point (circular or elliptical) contact for the graph window: stresses along
// the depth axis and the surface axes, surface deflection, the force-approach curve and the
// full-slip field of one body. Reads the calculation's results (a, b, p0 and the depths);
// SI units in and out (m, N, Pa).
#include "engine/calculation.h"
#include "engine/enginehost.h"
#include "engine/partialslip.h"
#include "engine/pointcontactstate.h"
#include "graphs/sampling/graphdata.h"

#include <array>
#include <optional>
#include <string>

namespace calvoro {

// Which depth sampling FindMaxima refines.
enum class MaximaKind { Elliptical, Line };

// What the point sampling reads of a point contact's results: the semi-axes a and b and the
// maximum pressure p0 (SI units), and the deepest of the four subsurface maxima, m (0: none).
struct PointContactSize {
    double a = 0, b = 0, p0 = 0;
    double deepest = 0;
};
// The size of an engine's results; the depths are its four depths of the maxima (depthZ).
PointContactSize pointContactSize(const CalculationResults& res);

// Stresses along the depth axis below the centre for both bodies into StressesZ (61 points
// down to dZmax, five times the deepest of the four depths, or 1 mm when they are all 0), with
// the refined maxima. False, and nothing sampled, when nu1 nu2 = 0 or a b = 0,
// or after a logged run-time error. Sets bStressesZCalc on success.
// With a partial-slip or no-slip solution the stresses are those of the superposed field
// (normal load and the traction along b) below the centre: the b-z shear row holds the largest
// shear of that plane, the Tresca row s1 - s3, von Mises and the principal stresses include the
// traction's shear; the depth range is then at least 2.4 b.
bool calcStressesZ(GraphData& g, const PointContactSize& c, double nu1, double nu2, const EngineHost& host,
                   const SlipSolution* slip = nullptr);
bool calcStressesZ(GraphData& g, const CalculationResults& res, double nu1, double nu2, const EngineHost& host,
                   const SlipSolution* slip = nullptr);

// The largest shear in the plane of sigma_z and a horizontal stress s that carries the shear
// tau: the radius of its Mohr circle, with the sign of (sz - s) / 2, which it equals for tau = 0.
double depthPlaneShear(double sz, double s, double tau);

// Surface stresses along the x (a) and y (b) axes into StressesXY. False when a b = 0 or
// after a logged error. Sets bSxyZ0Calc on success.
bool calcSxyZ0(GraphData& g, const PointContactSize& c, double nu1, double nu2, const EngineHost& host);
bool calcSxyZ0(GraphData& g, const CalculationResults& res, double nu1, double nu2, const EngineHost& host);

// Surface deflection of both bodies along both axes into dDzOut (moduli E1, E2 in Pa). False
// when a b = 0 or after a logged error. Sets bDzCalc on success.
bool calcDz(GraphData& g, const PointContactSize& c, double E1, double E2, double nu1, double nu2,
            const EngineHost& host);
bool calcDz(GraphData& g, const CalculationResults& res, double E1, double E2, double nu1, double nu2,
            const EngineHost& host);

// Force-approach curve into ForceDz, 121 points from (0, 0) to the calculation's force. The
// approach comes from the point engine's approach stage, run on a copy of its state so the
// engine keeps its own results. Only for a point contact (pointContact); otherwise the curve
// stays at its start point. Sets bFdZCalc in any case.
void calcFdZ(GraphData& g, const PointContactState& state, const CalculationInputs& in, bool pointContact,
             const EngineHost& host);

// Refines eight maxima of the last depth sampling with a parabola through the largest sample
// and its neighbours; a maximum at the first or last point keeps the sample. The point numbers
// are those of dTrescaMaxZ1, dMisesMaxZ1, dTrescaMaxZ2, dMisesMaxZ2, dTauAMax1, dTauAMax2,
// dTauBMax1, dTauBMax2 in this order (dTauAMax2's is unused for the line kind).
void FindMaxima(GraphData& g, const std::array<int, 8>& points, MaximaKind kind, const EngineHost& host);

// Full-slip field of one body (1 or 2) of a point contact, friction uFric, grid resolution
// (1 high, 2 standard, 3 low). Works on a copy of the engine state; on success the grid goes
// to CombiNT1/2, the extremes to contourExtremes1/2, the maxima to traction1/2 and the
// body's done flag is set; on failure the done flag is cleared and the rest kept.
bool calcBodyI(GraphData& g, const PointContactState& state, double nu, double uFric, int body, int resolution,
               bool circular, const EngineHost& host);

// The extremes of a full-slip field for the contour component 2..8 (sigma_x, sigma_z, sigma_y,
// tau_xz, T1, von Mises, T2): minimum, maximum and their grid points, the values with the 15
// significant digits of the designed extremes text. False for another component or without a field.
bool GetMinMaxVal(const std::optional<FieldExtremes>& extremes, int component, double& minimum, double& maximum,
                  int& pointOfMaximum, int& pointOfMinimum);

} // namespace calvoro
