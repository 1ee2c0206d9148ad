#pragma once
// Stresses below the surface of a line contact (plane strain, compressive negative, Pa;
// coordinates in m, x across the contact band, z the depth): the maxima on the axis of
// symmetry without traction, and the full field of the normal plus full-slip traction load.
// All read p0 (dblSigmaMaxLine) and b (dblB) from the engine state.
#include "engine/fieldextremes.h"

#include <string>

namespace calvoro {

struct EngineHost;
struct LineContactState;

// Fitted maxima on the axis of symmetry as ratios to p0 and b (depths positive). Always true.
bool calcLineMaxFit(double nu, double& misesRatio, double& shearRatio, double& misesDepthRatio,
                    double& shearDepthRatio);

// Shear and von Mises maxima of both bodies by sampling the axis x = 0 over 0..b and
// placing the largest sample's maximum by Brent's search: writes indices 0..7 of dblLineResults
// (depth coordinates negative). False after a trapped run-time error.
[[nodiscard]] bool calcShearMisesMaxLine(LineContactState& st, double nu1, double nu2, const EngineHost& host);

// Normal-load field (Hertz pressure p0 sqrt(1 - x^2/b^2)) on an nx by nz interval grid over
// xmin..xmax by zmin..zmax into StressesN. True even after a logged error.
bool calcSubSurfN(LineContactState& st, int nx, int nz, double xmin, double xmax, double zmin, double zmax, double nu,
                  const EngineHost& host);

// The surface traction a tangential-load field is computed for: full sliding (mu times the
// pressure) or none (the designed mode texts "Full" and any other).
enum class TractionMode { Full, None };

// Tangential-load field of the traction mu times the pressure, on the same grid, into
// StressesT; reads the normal field at the same points. Mode None leaves the stresses 0. True
// even after a logged error.
bool calcSubSurfT(LineContactState& st, int nx, int nz, double xmin, double xmax, double zmin, double zmax, double nu,
                  double mu, TractionMode mode, const EngineHost& host);

// Combines the two fields into CombiNTline with principal shears T1, T2 and von Mises,
// gives the shear maximum (the larger of T1 and T2) and the von Mises maximum with their
// depth coordinates, and the field's extremes. False when the two fields do not
// cover the same points (nothing is written then) or after a trapped run-time error.
[[nodiscard]] bool CombiStressLine(LineContactState& st, double nu, double& shearMax, double& shearDepth,
                                   double& misesMax, double& misesDepth, FieldExtremes& extremes,
                                   const EngineHost& host);

// The whole full-slip field of one body (1 or 2); see LineContactEngine::calcFullSlip.
[[nodiscard]] bool calcFullSlip(LineContactState& st, double nu, double mu, double& shearMax, double& shearDepth,
                                double& misesMax, double& misesDepth, bool graphsOpen, FieldExtremes& extremes,
                                int body, int& resolution, const EngineHost& host);

} // namespace calvoro
