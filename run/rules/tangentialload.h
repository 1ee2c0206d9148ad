#pragma once
// A tangential force with partial slip or no slip on a point or line contact, after the run of
// its engine: the rows of the slip solution (stick zone, tangential displacement, stiffness at
// the load, energy dissipated per cycle) and, in place of the normal-load values, the
// subsurface maxima, their depths, the tensile edge stresses and the hardness of the
// superposed stress field. Partial slip under a force of mu P or more slides: the engine then
// runs its full-slip pipeline and only the rows (at the onset of sliding) are added. The
// window, the command-line tool and the Python module share this stage. SI units.
#include "engine/calculation.h"
#include "engine/partialslip.h"

#include <string>

namespace calvoro {

class PointContactEngine;
class LineContactEngine;

// The slip options of the tangential force, as the option buttons number them.
constexpr int kSlipFull = 0, kSlipPartial = 1, kSlipNone = 2;

struct TangentialLoad {
    bool computed = false; // a tangential force with partial or no slip was solved
    SlipSolution solution;
    // No slip: the surface stresses at the contact edge have no finite value, the tensile
    // stresses at the ends of b (point) or of the band among them; the one at the end of a keeps
    // its normal-load value. The maxima were sought from depthFrom to depthTo (m).
    bool edgeUnbounded = false;
    double depthFrom = 0, depthTo = 0;
};

// Partial slip asked for under a force Q (N) of mu P or more: the contact slides.
bool partialSlipSlides(int slipMode, double Q, double mu, double P);

// The inputs and options the engine runs with ahead of the stage: the full-slip pipeline when
// partial slip slides, else the normal-load pipeline (no traction); no slip has no friction.
void prepareEngineRun(int slipMode, double Q, CalculationInputs& in, CalculationOptions& opt);

// The stage after a successful engine run prepared as above. `res` holds the engine's results
// and receives the superposed ones; false with `message` for an input outside the domain
// (a negative force), or after a trapped run-time error (logged through `host`).
bool applyTangentialLoadPoint(const PointContactEngine& engine, const CalculationInputs& in,
                              const CalculationOptions& opt, int slipMode, double Q, CalculationResults& res,
                              TangentialLoad& out, std::string& message, const EngineHost& host);
bool applyTangentialLoadLine(const LineContactEngine& engine, const CalculationInputs& in,
                             const CalculationOptions& opt, int slipMode, double Q, CalculationResults& res,
                             TangentialLoad& out, std::string& message, const EngineHost& host);

// Language lines of the stage's texts.
enum TangentialLoadLine {
    kStickZoneALine = 406,     // "Stick zone along a"
    kStickZoneBLine = 407,     // "Stick zone along b"
    kStickHalfWidthLine = 408, // "Stick zone half width"
    kTangentialDisplacementLine = 409,
    kTangentialStiffnessLoadLine = 410,
    kDissipatedEnergyLine = 411,
    kFullSlipLine = 412,       // partial slip under a force of mu P or more
    kOnsetOfSlidingLine = 413, // "(at the onset of sliding)"
    kNoSlipEdgeLine = 414,     // no slip, with the depth range as %1 and %2
    kDisplacementNeedsDatumLine = 415,
    kNegativeForceLine = 416,   // "Tangential force must be 0 or more"
    kUnboundedLine = 417,       // a value without a finite value
    kSlipOptionLine = 418,      // report: "Slip option ="
    kTangentialForceLine = 419, // report: "Tangential force ="
    kSurfaceTractionLine = 420, // graph window: the box of the traction plot
    kSurfaceTractionLegendLine = 421,
    kNoSlipTractionLegendLine = 440, // the same without the friction limit, which no slip lacks
};

} // namespace calvoro
