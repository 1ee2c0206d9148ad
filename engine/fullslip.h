#pragma once
// Full-slip stress field of a point contact: normal pressure plus a sliding
// traction mu times the pressure along the minor axis, on a grid in the plane
// y = 0 below the contact. Coordinates in m, stresses in Pa.
#include "engine/enginehost.h"
#include "engine/fullslipcache.h"
#include "engine/pointcontactstate.h"

#include <functional>
#include <memory>
#include <string>

namespace calvoro {

// A full-slip grid: nx by nz intervals over x from -xEnd to xEnd and z from 0 to zEnd (m).
struct FullSlipGrid {
    int nx = 0, nz = 0;
    double xEnd = 0, zEnd = 0;
};

// The grid of the results: 140 by 70 intervals over -b..b and 0..0.8 b.
FullSlipGrid fullSlipResultsGrid(double b);

// The graph window's grid at `resolution` (1 high, 2 standard, 3 low; at least 1):
// 456 / resolution intervals across and half as many down to b. It reaches just beyond
// 1.101449 b on either side so that x = -b and x = +b are grid points: the traction
// stresses peak at the contact's edge, and a grid that steps over it misses the peak.
FullSlipGrid fullSlipGraphGrid(double b, int resolution);

// Computes the field of one body (body 1 or 2) into state.CombiNT and, on
// success, copies it to CombiNT1 or CombiNT2. GraphsOpen selects the graph
// window's grid (457 x 229 points at resolution 1; resolution 0 fails),
// otherwise 141 x 71 points. Delivers the largest shear stress and von Mises
// stress with their depths (negative), always those of the results' grid, and the
// extremes of the grid computed; the caller keeps them as contourExtremes1/2 when the graph
// window is open.
// bCircular: the contact is circular (a = b), so the field uses Beta = 1.
[[nodiscard]] bool calcFullSlipCirc(PointContactState& state, double nu, double mu, double& MaxShear,
                                    double& ShearDepth, double& MaxMises, double& MisesDepth, bool GraphsOpen, int body,
                                    FieldExtremes& extremes, int resolution, bool bCircular, const EngineHost& host);

// The maxima, depths and extremes of calcFullSlipCirc with the graph window closed, to the
// last bit, without a grid: they come from the field in units of p0 (kept from an earlier force
// or evaluated), scaled. state.CombiNT, CombiNT1 and CombiNT2 are left empty; the grids belong
// to the graph window, which computes them itself.
[[nodiscard]] bool fullSlipMaxima(PointContactState& state, double nu, double mu, double& MaxShear, double& ShearDepth,
                                  double& MaxMises, double& MisesDepth, FieldExtremes& extremes, bool bCircular,
                                  const EngineHost& host);

// Fills state.CombiNT with (Nx + 1)(Nz + 1) points, x from X0 to X1 along the
// minor axis and z from Z0 to Z1 (m): every row, the components and what follows from them.
[[nodiscard]] bool calcSubSurfCirc(PointContactState& state, int Nx, int Nz, double X0, double X1, double Z0, double Z1,
                                   double nu, double mu, bool bCircular, const EngineHost& host);

// Extremes of state.CombiNT: the maxima of shear and von Mises stress with their
// depths, and the extremes. Forms rows 6 to 12 from the components first, so it serves
// any grid whose rows 0 to 5 are filled.
[[nodiscard]] bool CombiStress(PointContactState& state, double& MaxShear, double& ShearDepth, double& MaxMises,
                               double& MisesDepth, FieldExtremes& extremes, const EngineHost& host);

// ---- Fields in units of p0, which partial and no slip build on ----

// The sliding field of `key` (kind Sliding) with (nx + 1)(nz + 1) points: the one kept in `cache`
// (which may be null), or evaluated and kept there unless a run-time error was trapped meanwhile.
std::shared_ptr<const NormalizedFullSlipField> slidingFieldInUnitsOfP0(const FullSlipFieldKey& key,
                                                                       FullSlipCache* cache, const EngineHost& host);

// The extremes of a field in units of p0, its largest true maximum shear and whether every stress
// is finite, searched from point 0 on (in two halves at once on a large grid).
void searchFieldInUnitsOfP0(NormalizedFullSlipField& field);

// The grid of a field in units of p0 at the pressure p0 (Pa): x from X0 to X1 and z from Z0 to Z1
// (m) in Nx by Nz intervals, and every stress row, each the field's value times p0.
void gridOfFieldInUnitsOfP0(const NormalizedFullSlipField& field, double p0, int Nx, int Nz, double X0, double X1,
                            double Z0, double Z1, StressGrid& g);

// Runs fillColumns(from, to, host) over the columns [0, columns) of a grid of `points` points,
// split between two threads when the grid is large and the machine has the cores. The worker's
// error-log entries and stopped loops reach `host` after the join; an exception of either part
// propagates.
void fieldColumnsInParallel(int columns, int points, const EngineHost& host,
                            const std::function<void(int, int, const EngineHost&)>& fillColumns);

} // namespace calvoro
