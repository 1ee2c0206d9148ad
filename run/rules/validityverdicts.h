#pragma once
// Validity verdicts of a calculation: its results checked against the limits of the theory
// (contact size against the radii, roughness, the datum distances of the line stiffness
// model, the modulus the hardness estimate needs, the materials' maximum stress), with the
// language lines of the messages the window shows for them. Lengths in m, moduli in Pa.
#include "engine/calculation.h"

#include <array>
#include <string>
#include <vector>

namespace calvoro {

// What the checks need besides the inputs and the results.
struct ValidityContext {
    bool lineContact = false;
    bool semiAxisAlongX = true;     // the larger semi-axis a lies along x (point contact)
    bool hardnessRequested = false; // a lubrication regime and both load-cycle counts are chosen
    // The materials' maximum stress and the von Mises maxima, both in one unit of stress;
    // without a maximum stress a body is not checked.
    bool hasSigmaMax1 = false, hasSigmaMax2 = false;
    double sigmaMax1 = 0, sigmaMax2 = 0;
    double misesMax1 = 0, misesMax2 = 0;
    // Partial slip was asked for, but the tangential force reaches mu P: the contact slides.
    bool partialSlipSlides = false;
    // A line contact was given a roughness but has no smooth approach to measure it against
    // (no D1 and D2, or both too small for the approach formula): its results are the smooth ones.
    bool lineRoughnessIgnored = false;
    // A point contact was given a roughness beside a concave radius: no roughness is calculated
    // with one, and its results are the smooth ones.
    bool roughnessLeftOut = false;
};

// A flag per radius box a contact's size is judged against.
struct RadiusFlags {
    bool R1x = false, R1y = false, R2x = false, R2y = false;
    bool any() const { return R1x || R1y || R2x || R2y; }
    bool operator==(const RadiusFlags& o) const { return R1x == o.R1x && R1y == o.R1y && R2x == o.R2x && R2y == o.R2y; }
};
// A flag per body: index 0 for body 1, 1 for body 2.
using BodyFlags = std::array<bool, 2>;
inline bool anyFlag(const BodyFlags& flags) {
    return flags[0] || flags[1];
}

struct ValidityVerdicts {
    RadiusFlags radiusTooSmall; // the radius below 3 x the contact size along it
    double minRadiusRatio = 0;  // smallest radius / contact size; kept when it has no value
    bool pointRadiiOK = true;   // no radius listed; each contact kind clears the other's flag
    bool lineRadiiOK = true;
    bool d1OK = true; // D1 (D2) acceptable for the line stiffness model; kept when it cannot be judged
    bool d2OK = true;
    BodyFlags emodTooLow{};         // E1, E2 below 1.4e11 Pa while a hardness is asked for
    BodyFlags emodBeyondMaterial{}; // E1, E2 above 1500 GPa: stiffer than any material
    BodyFlags sigmaExceeded{};      // the body's von Mises maximum above its maximum stress
    bool stressOK = true;
    bool tangentialForceOK = true;     // false: partial slip asked for, full slip computed
    bool lineRoughnessIgnored = false; // the roughness of a line contact did not count (see ValidityContext)
    bool roughnessLeftOut = false;     // the roughness of a concave point contact did not count
};

// The verdicts for a calculation's inputs and results. Verdicts that cannot be judged from
// them (the ratio without a contact size, the datum distances without a half width) keep the
// values of `previous`; a caller without a history passes the default.
ValidityVerdicts checkValidityVerdicts(const CalculationInputs& in, const CalculationResults& res,
                                       const ValidityContext& ctx, const ValidityVerdicts& previous);

// The contact-size message for the smallest radius ratio: band 0 above 3, 1 above 2, 2 above
// 1.5, 3 from 1, 4 below 1; -1 for a ratio of 0 (no message). Its language line: 230, 115, 226,
// 195, 298.
int contactSizeBand(double minRadiusRatio);
int contactSizeMessageLine(int band);

// Why a datum distance of a line contact fails, once its verdict is false.
enum class DatumVerdict {
    Acceptable,     // the verdict holds
    TooLow,         // D / b below 2.5, or too small for the approach formula at all
    TooHigh,        // D beyond its radius
    NoWidth,        // no half width: nothing to judge
    NegativeRadius, // a concave radius is outside the stiffness model
};
DatumVerdict datumVerdict(int body, const CalculationInputs& in, const CalculationResults& res,
                          const ValidityVerdicts& verdicts);
// The message of body 1 (193 too low, 194 too high) or body 2 (209, 210); -1 for the others.
int datumMessageLine(int body, DatumVerdict verdict);

// Language lines of the other messages.
constexpr int kRoughnessTooHighLine = 229;
// A line contact's roughness left out for want of D1 and D2 (added after the sweeps' lines).
constexpr int kLineRoughnessIgnoredLine = 545;
int modulusMessageLine(bool siUnits);    // 191 (GPa) or 192 (ksi)
int stressExceededMessageLine(int body); // the von Mises stress of the body above its maximum stress
// A modulus stiffer than any material (typed in Pa into the GPa box): 670 (GPa) or 671 (ksi).
constexpr int kModulusBeyondMaterialLineSI = 670;
int modulusBeyondMaterialLine(bool siUnits);

// Every message these verdicts call for, in the order the window shows them (contact size,
// roughness, a line contact's roughness left out, a concave point contact's roughness left out, D1, D2, modulus, a
// modulus beyond any material, maximum stress of body 1 and 2, full slip under a force meant for partial slip), each at
// most once.
std::vector<int> validityMessageLines(const CalculationInputs& in, const CalculationResults& res,
                                      const ValidityContext& ctx, const ValidityVerdicts& verdicts, bool siUnits);

} // namespace calvoro
