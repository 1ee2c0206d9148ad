// The shared rules on a calculation's inputs (radii in m, forces in N, the angle in degrees).
#include "run/rules/inputrules.h"

#include "run/rules/contactrules.h"
#include "run/rules/tangentialload.h"

#include <cmath>

namespace calvoro {

namespace {

// The window's fixed text for a line contact without length.
const char* const kLengthText = "Length must be >0.";

double curvature(double r) {
    return r >= kInfiniteRadius ? 0.0 : 1 / r;
}

} // namespace

// Any slipMode other than partial or none, including -1, is taken as full slip (Sliding) before
// slipActing may cancel it.
SlipOption slipOptionOf(bool tangentialLoad, bool rolling, int slipMode, double friction) {
    if (!tangentialLoad)
        return SlipOption::None;
    const SlipOption chosen = slipMode == kSlipPartial ? SlipOption::PartialSlip
                              : slipMode == kSlipNone  ? SlipOption::NoSlip
                                                       : SlipOption::Sliding;
    return slipActing(chosen, rolling, friction);
}

SlipOption slipActing(SlipOption slip, bool rolling, double friction) {
    // Rolling cancels every option. !(friction > 0) also treats a friction that is not a number as
    // no friction.
    if (rolling || (slip == SlipOption::Sliding && !(friction > 0)))
        return SlipOption::None;
    return slip;
}

int slipModeOf(SlipOption slip) {
    // None and Sliding both map to the full-slip button.
    return slip == SlipOption::PartialSlip ? kSlipPartial : slip == SlipOption::NoSlip ? kSlipNone : kSlipFull;
}

double frictionActing(SlipOption slip, double friction) {
    return slip == SlipOption::Sliding || slip == SlipOption::PartialSlip ? friction : 0.0;
}

double tangentialForceActing(SlipOption slip, double force) {
    return slip == SlipOption::PartialSlip || slip == SlipOption::NoSlip ? force : 0.0;
}

bool tangentialStiffnessDefined(SlipOption slip, double friction) {
    // Example: Sliding with friction 0.3 gives false. NoSlip with any friction, or PartialSlip
    // with friction 0, gives true.
    return frictionActing(slip, friction) == 0;
}

bool hasConcaveRadius(bool lineContact, double R11, double R12, double R21, double R22) {
    // R12 and R22 are ignored in a line contact, where they are always flat.
    if (lineContact)
        return R11 < 0 || R21 < 0;
    return R11 < 0 || R12 < 0 || R21 < 0 || R22 < 0;
}

bool roughnessLeftOut(bool lineContact, double R11, double R12, double R21, double R22, double Ra1, double Ra2) {
    return (Ra1 > 0 || Ra2 > 0) && hasConcaveRadius(lineContact, R11, R12, R21, R22);
}

bool circularByCurvatures(double R11, double R12, double R21, double R22, double angle) {
    // Curvature would be unbounded for a zero radius, so zero radii are excluded here before
    // curvature is called.
    if (R11 == 0 || R12 == 0 || R21 == 0 || R22 == 0 || !std::isfinite(angle))
        return false;
    const double d1 = curvature(R11) - curvature(R12);
    const double d2 = curvature(R21) - curvature(R22);
    if (d1 == 0 && d2 == 0)
        return true;
    // The ellipse's curvature difference is that of d1 and d2 turned by twice the angle.
    const double turn = std::fmod(std::fabs(angle), 180.0);
    if (turn == 0)
        return d1 == -d2;
    if (turn == 90)
        return d1 == d2;
    return false;
}

std::optional<double> allowedStressGiven(std::optional<double> allowed) {
    // An empty optional, 0, a negative value and NaN all give nullopt, because NaN > 0 is false.
    if (allowed && *allowed > 0)
        return allowed;
    return std::nullopt;
}

bool allowedStressExceeded(std::optional<double> allowed, double misesMax) {
    const std::optional<double> given = allowedStressGiven(allowed);
    // Strictly below: a maximum equal to the allowed stress is not exceeded.
    return given && *given < misesMax;
}

Refusal refusalOf(bool lineContact, const CalculationInputs& in, bool body2Flat) {
    // The radius and angle rules come first, so a line contact with invalid radii is reported as
    // such even when its length is also missing.
    switch (checkInputRules(lineContact, in, body2Flat)) {
    case InputRule::AngleOutOfRange:
        return Refusal::AngleOutOfRange;
    case InputRule::InvalidCombination:
        return Refusal::InvalidCombination;
    case InputRule::Accepted:
        break;
    }
    // !(x > 0) refuses 0 and NaN alike.
    if (lineContact && !(in.dblLength > 0))
        return Refusal::NoLength;
    if (!(in.dblFn > 0))
        return Refusal::NoForce;
    // Only line contacts are refused for roughness. A point contact with a concave radius passes
    // and is calculated smooth.
    if (lineContact && roughnessLeftOut(true, in.dblR11, in.dblR12, in.dblR21, in.dblR22, in.dblRa1, in.dblRa2))
        return Refusal::RoughnessConcaveLine;
    return Refusal::None;
}

std::string refusalText(Refusal refusal, const std::function<std::string(int)>& languageLine) {
    switch (refusal) {
    case Refusal::None:
        return {};
    case Refusal::AngleOutOfRange:
        return inputRuleFixedText(InputRule::AngleOutOfRange);
    case Refusal::InvalidCombination:
        return languageLine(inputRuleMessageLine(InputRule::InvalidCombination));
    case Refusal::NoLength:
        return kLengthText;
    case Refusal::NoForce:
        return languageLine(kNoForceLine);
    case Refusal::RoughnessConcaveLine:
        return languageLine(kRoughnessConcaveLineRuleLine);
    }
    // Reached only for a value outside the enumerators.
    return {};
}

} // namespace calvoro
