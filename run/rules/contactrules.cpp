// Contact-type classification, direction of the larger semi-axis and the angle rule
// (radii in m, the angle in degrees).
#include "run/rules/contactrules.h"

#include "engine/calculation.h"

#include <algorithm>
#include <cmath>

namespace calvoro {

namespace {

// Language line "Invalid combination of radii.".
constexpr int kInvalidCombinationLine = 152;

// The three "Infinite" boxes form a number (R1y 4, R2x 2, R2y 1) that picks the case. Each case
// tests only the signs of radii whose box is unchecked. Counts 5 and 7 fall to the default.
std::string pointContactType(const RadiusPattern& p) {
    const bool n11 = p.negative11, n12 = p.negative12, n21 = p.negative21, n22 = p.negative22;
    // Example: R1y and R2x checked, R2y not: 4 + 2 + 0 = 6, so case 6 gives "CilCilHaaks" when R1x
    // and R2y are convex.
    const int infinity = (p.infinite12 ? 4 : 0) + (p.infinite21 ? 2 : 0) + (p.infinite22 ? 1 : 0);
    const int count = int(n11) + int(n12) + int(n21) + int(n22);
    switch (infinity) {
    case 0:
        if (count == 0)
            return "BolBol";
        if (count == 1)
            return "BolZadel";
        // Two negatives on the same body make "BolHol", one on each body crosswise makes
        // "ZadelOring". The pairs R1x with R2x and R1y with R2y fall through to empty, as do three
        // or four negatives.
        if (count == 2 && ((n21 && n22) || (n11 && n12)))
            return "BolHol";
        if (count == 2 && ((n12 && n21) || (n11 && n22)))
            return "ZadelOring";
        return {};
    case 1: // R2y infinite
        if (!n11 && !n12 && !n21)
            return "BolCil";
        if (n21 && !n11 && !n12)
            return "BolPijp";
        if (n11 && !n12 && !n21)
            return "CilZadel";
        return {};
    case 2: // R2x infinite
        if (!n11 && !n12 && !n22)
            return "BolCil";
        if (n22 && !n11 && !n12)
            return "BolPijp";
        if (n12 && !n11 && !n22)
            return "CilZadel";
        return {};
    case 3: // R2x and R2y infinite
        return !n11 && !n12 ? "BolPlat" : "";
    case 4: // R1y infinite
        if (!n11 && !n21 && !n22)
            return "BolCil";
        if (n21 && !n11 && !n22)
            return "CilZadel";
        if (n11 && !n21 && !n22)
            return "BolPijp";
        return {};
    case 6: // R1y and R2x infinite
        return !n11 && !n22 ? "CilCilHaaks" : "";
    default: // R1y and R2y both infinite: no contact point
        return {};
    }
}

} // namespace

// An infinite R1x is refused before anything else. A line contact tests only R1x and R2x: both
// convex gives "CilCil", exactly one concave gives "CilPijp", both concave is refused. With R2x
// flat, only a convex R1x is accepted.
std::string contactTypeName(const RadiusPattern& p) {
    if (p.infinite11)
        return {};
    if (!p.lineContact)
        return pointContactType(p);
    if (!p.infinite21) {
        if (!p.negative11 && !p.negative21)
            return "CilCil";
        if (p.negative11 != p.negative21)
            return "CilPijp";
        return {};
    }
    return !p.negative11 ? "CilPlat" : "";
}

RadiusPattern radiusPattern(bool lineContact, double R11, double R12, double R21, double R22, bool body2Flat) {
    RadiusPattern p;
    p.lineContact = lineContact;
    p.infinite11 = R11 >= kInfiniteRadius;
    // A line contact forces R1y and R2y flat, whatever their numbers hold.
    p.infinite12 = lineContact || R12 >= kInfiniteRadius;
    p.infinite21 = (lineContact && body2Flat) || R21 >= kInfiniteRadius;
    p.infinite22 = lineContact || R22 >= kInfiniteRadius;
    p.negative11 = R11 < 0;
    p.negative12 = R12 < 0;
    p.negative21 = R21 < 0;
    p.negative22 = R22 < 0;
    return p;
}

// h is 5% of the smallest radius actually used, so both directions are compared at the same small
// distance. The gap in a direction is the sum of the two bodies' sagittas there. A flat radius
// adds 0, and a concave one subtracts.
bool semiAxisAlongX(double R11, double R12, double R21, double R22, bool infinite12, bool infinite21, bool infinite22) {
    const double hx = infinite21 ? 0.05 * std::fabs(R11) : 0.05 * std::min(std::fabs(R11), std::fabs(R21));
    double hy;
    if (infinite12)
        hy = 0.05 * std::fabs(R22);
    else if (infinite22)
        hy = 0.05 * std::fabs(R12);
    else
        hy = 0.05 * std::min(std::fabs(R12), std::fabs(R22));
    const double h = std::min(hx, hy);
    // Sagitta of a surface of radius r at the distance h, signed like r.
    auto sagitta = [h](double r) {
        // For the radii evaluated below, h is at most 5% of their size, so d stays positive. The
        // guard returns 0 for any other case.
        const double d = r * r - h * h;
        if (d < 0)
            return 0.0;
        return (r < 0 ? -1.0 : r > 0 ? 1.0 : 0.0) * (std::fabs(r) - std::sqrt(d));
    };
    const double sx1 = sagitta(R11);
    const double sx2 = infinite21 ? 0.0 : sagitta(R21);
    const double sy1 = infinite12 ? 0.0 : sagitta(R12);
    const double sy2 = infinite22 ? 0.0 : sagitta(R22);
    // Example: R11 = R21 = 0.01 and R12 = R22 = 0.02 give h = 0.0005, gap x ≈ 2.5e-5 and gap y ≈
    // 1.25e-5. The result is false: the flatter y direction holds the longer semi-axis.
    return sy1 + sy2 > sx1 + sx2;
}

bool stiffnessAlongSemiAxes(const CalculationInputs& in, bool circular) {
    // fmod keeps the sign, but -180 gives -0.0, which still equals 0.0. So 0, ±180 and ±360 all
    // count as aligned.
    return !circular && std::fmod(in.dblAngle, 180.0) != 0.0 && in.dblR21 != in.dblR22;
}

bool angleOutOfRange(double angle) {
    // Not "> 360": an angle that is not a number must not pass either.
    return !(std::fabs(angle) <= 360);
}

InputRule checkInputRules(bool lineContact, const CalculationInputs& in, bool body2Flat) {
    // A line contact has no angle, so its value is never checked.
    if (!lineContact && angleOutOfRange(in.dblAngle))
        return InputRule::AngleOutOfRange;
    const RadiusPattern p = radiusPattern(lineContact, in.dblR11, in.dblR12, in.dblR21, in.dblR22, body2Flat);
    if (contactTypeName(p).empty())
        return InputRule::InvalidCombination;
    return InputRule::Accepted;
}

int inputRuleMessageLine(InputRule rule) {
    // Only InvalidCombination has a language line; the other outcomes return -1.
    return rule == InputRule::InvalidCombination ? kInvalidCombinationLine : -1;
}

std::string inputRuleFixedText(InputRule rule) {
    return rule == InputRule::AngleOutOfRange ? "-360 > Angle > 360 degrees" : "";
}

} // namespace calvoro
