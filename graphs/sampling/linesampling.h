#pragma once
// Sampling of a line contact for the graph window: stresses along the depth axis below the
// middle of the contact band for both bodies, the force-approach curve and the full-slip
// field of one body. SI units in and out (m, N, Pa).
#include "engine/calculation.h"
#include "engine/enginehost.h"
#include "engine/linecontact.h"
#include "engine/partialslip.h"
#include "graphs/sampling/graphdata.h"

namespace calvoro {

// Stresses along z into StressesLineZ (181 points down to dZmax = 3.9 b) for half width b (m),
// maximum pressure p0 (Pa) and the two Poisson ratios, with the refined maxima. True only when
// dZmax > 0; sets bStressZline then. A logged run-time error gives false.
// With a partial-slip or no-slip solution the stresses are those of the superposed field below
// the middle of the band, as calcStressesZ gives them for a point contact.
bool calcStressLine(GraphData& g, double b, double p0, double nu1, double nu2, const EngineHost& host,
                    const SlipSolution* slip = nullptr);

// Force-approach curve into ForceDz, 61 points from (0, 0) to the calculation's force, from the
// line engine's half-width and approach stages (run on a copy of the engine, which keeps its
// results). Only for a line contact (lineContact) with a length; otherwise the curve stays at
// its start point. body2Flat is the "Infinite" box of R21. Sets bFdZCalcLine in any case.
void calcFdZline(GraphData& g, const LineContactEngine& engine, const CalculationInputs& in, bool lineContact,
                 bool body2Flat, const EngineHost& host);

// Full-slip field of one body (1 or 2) of a line contact with friction uFric. resolution 1 high,
// 2 standard, 3 low (0 becomes 2 and is written back). Works on a copy of the engine state; on
// success the grid goes to CombiNT1/2, the extremes to contourExtremes1/2, the maxima to
// traction1/2 and the body's done flag is set; on failure the done flag is cleared.
bool calcBodyLine(GraphData& g, const LineContactState& state, double nu, double uFric, int body, int& resolution,
                  const EngineHost& host);

} // namespace calvoro
