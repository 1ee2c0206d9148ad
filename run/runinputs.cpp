// Typed inputs of a run and the conversion from the window's options (SI units).
#include "run/runinputs.h"

#include "run/rules/casemembers.h"

namespace calvoro {

bool isFlatRadius(double r) {
    return r >= kInfiniteRadius;
}

// Gives no factors when the regime or either list position is 0 or below, so no hardness is asked
// for. Both bodies' factors are looked up under the same regime: regime 2 with positions 3 and 0
// gives no factors at all.
std::optional<LoadCycleFactors> loadCycleFactorsOf(int regime, int cycles1, int cycles2) {
    if (regime <= 0 || cycles1 <= 0 || cycles2 <= 0)
        return std::nullopt;
    return LoadCycleFactors{casefile::loadCycleFactor(regime, cycles1), casefile::loadCycleFactor(regime, cycles2)};
}

RunInputs runInputsFromWindow(const CalculationInputs& in, const SessionOptions& o,
                              std::optional<double> allowedStress1, std::optional<double> allowedStress2) {
    RunInputs r;
    const bool line = o.lineContact;
    r.contact = line ? ContactKind::Line : ContactKind::Point;
    r.R1x = in.dblR11;
    // R1x always takes its box. A line contact makes R1y and R2y flat whatever those boxes hold; a
    // point contact takes them unless their "Infinite" box is checked.
    r.R1y = line || o.infinite12 ? kFlatRadius : in.dblR12;
    r.R2x = o.infinite21 ? kFlatRadius : in.dblR21;
    r.R2y = line || o.infinite22 ? kFlatRadius : in.dblR22;
    // Only the members of the chosen contact kind are set; the other kind's keep their defaults
    // (D1 and D2 unset, angle 0).
    if (line) {
        r.D1 = in.dblD1;
        r.D2 = in.dblD2;
        r.length = in.dblLength;
    } else {
        r.angle = in.dblAngle;
    }
    r.E1 = in.dblE1;
    r.E2 = in.dblE2;
    r.nu1 = in.dblNu1;
    r.nu2 = in.dblNu2;
    r.Fn = in.dblFn;
    r.Ra1 = in.dblRa1;
    r.Ra2 = in.dblRa2;
    // Rolling hides the tangential load, whatever its box held before.
    r.slip = slipOptionOf(o.tangentialLoad, o.rolling, o.slipMode, in.uFric);
    // Friction and force come from the slip option, not straight from the boxes, so a value left
    // in a hidden box does not reach the engines.
    r.friction = frictionActing(r.slip, in.uFric);
    r.tangentialForce = tangentialForceActing(r.slip, in.dblFtan);
    r.motion = o.rolling ? Motion::Rolling : Motion::Static;
    // A static contact gets Free, which then does not count, since the rolling kind counts only
    // with Motion::Rolling.
    r.rolling = o.rolling && !o.freeRolling ? RollingKind::Tractive : RollingKind::Free;
    r.loadCycles = loadCycleFactorsOf(o.lubrication, o.loadCycles1, o.loadCycles2);
    r.allowedStress1 = allowedStress1;
    r.allowedStress2 = allowedStress2;
    return r;
}

} // namespace calvoro
