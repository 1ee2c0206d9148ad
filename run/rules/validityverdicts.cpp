// Validity verdicts of a calculation and the language lines of their messages (SI units).
#include "run/rules/validityverdicts.h"

#include "run/rules/inputrules.h"
#include "run/rules/tangentialload.h"

#include <algorithm>
#include <cmath>

namespace calvoro {

namespace {

// A radius is too small when the contact's semi-axis (half width) in its direction exceeds a
// third of it. Hertz replaces each surface by its parabola; the circle's next term adds about
// (a / R)^2 / 4 of the gap at the edge, and some 3 (a / R)^2 / 4 where a ball lies in a groove
// that nearly fits it, as the two curvatures cancel: at a = R / 3 that is 8 % of the gap, the
// error the "Big contact area" message allows. A ball in its standard groove (radius 0.52 d)
// at its usual loads stays below that (a near R / 3.3).
constexpr double kRatioLimit = 3;
// No solid is stiffer than diamond (about 1200 GPa): a modulus above this was typed in another
// unit (Pa into the GPa box).
constexpr double kMaxMaterialModulus = 1.5e12;
// Below this modulus the hardness estimate does not hold (Pa).
constexpr double kMinHardnessModulus = 1.4e11;
// D / b below this is outside the line stiffness model.
constexpr double kMinDatumRatio = 2.5;

// Language lines of the maximum-stress messages of body 1 and 2.
constexpr int kStressExceededLine1 = 373;
constexpr int kStressExceededLine2 = 374;

} // namespace

ValidityVerdicts checkValidityVerdicts(const CalculationInputs& in, const CalculationResults& res,
                                       const ValidityContext& ctx, const ValidityVerdicts& previous) {
    ValidityVerdicts v = previous;
    RadiusFlags tooSmall;
    v.lineRadiiOK = true;

    if (ctx.lineContact) {
        // The radii of a point contact are not those of this one: its verdict must not stay.
        v.pointRadiiOK = true;
        const double b = res.dblContactWidth;
        if (b != 0)
            v.minRadiusRatio = std::min(std::fabs(in.dblR11 / b), std::fabs(in.dblR21 / b));
        tooSmall.R1x = kRatioLimit * b > std::fabs(in.dblR11);
        tooSmall.R2x = kRatioLimit * b > std::fabs(in.dblR21);
        v.lineRadiiOK = !tooSmall.any();
        if (in.dblR11 > 0 && in.dblR21 >= 0 && b != 0) {
            v.d1OK = !(in.dblD1 / b < kMinDatumRatio || in.dblD1 > in.dblR11);
            v.d2OK = !(in.dblD2 / b < kMinDatumRatio || in.dblD2 > in.dblR21);
        } else if (b != 0) {
            // A concave radius is outside the datum rules of the stiffness model, but an approach
            // term the engine had to take as 0 shows a distance too small for the formula itself.
            v.d1OK = !res.approachClamped1;
            v.d2OK = !res.approachClamped2;
        }
    } else {
        v.d1OK = true;
        v.d2OK = true;
        const double a = res.dblRadiusA, b = res.dblRadiusB;
        // a lies along the x direction of the bodies when semiAxisAlongX, along y otherwise.
        const bool x = ctx.semiAxisAlongX;
        const double alongA1 = x ? in.dblR11 : in.dblR12, alongA2 = x ? in.dblR21 : in.dblR22;
        const double alongB1 = x ? in.dblR12 : in.dblR11, alongB2 = x ? in.dblR22 : in.dblR21;
        if (a * b != 0)
            v.minRadiusRatio = std::min(
                {std::fabs(alongA1 / a), std::fabs(alongA2 / a), std::fabs(alongB1 / b), std::fabs(alongB2 / b)});
        if (a > std::fabs(alongA1) / kRatioLimit)
            (x ? tooSmall.R1x : tooSmall.R1y) = true;
        if (a > std::fabs(alongA2) / kRatioLimit)
            (x ? tooSmall.R2x : tooSmall.R2y) = true;
        if (b > std::fabs(alongB1) / kRatioLimit)
            (x ? tooSmall.R1y : tooSmall.R1x) = true;
        if (b > std::fabs(alongB2) / kRatioLimit)
            (x ? tooSmall.R2y : tooSmall.R2x) = true;
        v.pointRadiiOK = !tooSmall.any();
    }
    v.radiusTooSmall = tooSmall;

    v.emodTooLow = {ctx.hardnessRequested && in.dblE1 < kMinHardnessModulus,
                    ctx.hardnessRequested && in.dblE2 < kMinHardnessModulus};
    v.emodBeyondMaterial = {in.dblE1 > kMaxMaterialModulus, in.dblE2 > kMaxMaterialModulus};
    auto given = [](bool has, double value) { return has ? std::optional<double>(value) : std::nullopt; };
    v.sigmaExceeded = {allowedStressExceeded(given(ctx.hasSigmaMax1, ctx.sigmaMax1), ctx.misesMax1),
                       allowedStressExceeded(given(ctx.hasSigmaMax2, ctx.sigmaMax2), ctx.misesMax2)};
    v.stressOK = !anyFlag(v.sigmaExceeded);
    v.tangentialForceOK = !ctx.partialSlipSlides;
    v.lineRoughnessIgnored = ctx.lineContact && ctx.lineRoughnessIgnored;
    v.roughnessLeftOut = !ctx.lineContact && ctx.roughnessLeftOut;
    return v;
}

int contactSizeBand(double x) {
    if (x > 3)
        return 0;
    if (x > 2)
        return 1;
    if (x > 1.5)
        return 2;
    if (x >= 1)
        return 3;
    if (x != 0)
        return 4;
    return -1;
}

int contactSizeMessageLine(int band) {
    static const int lines[] = {230, 115, 226, 195, 298};
    return band >= 0 && band < 5 ? lines[band] : -1;
}

DatumVerdict datumVerdict(int body, const CalculationInputs& in, const CalculationResults& res,
                          const ValidityVerdicts& verdicts) {
    if (body == 1 ? verdicts.d1OK : verdicts.d2OK)
        return DatumVerdict::Acceptable;
    // An approach term taken as 0 means the distance is too small for the formula, whatever
    // the signs of the radii.
    if (body == 1 ? res.approachClamped1 : res.approachClamped2)
        return DatumVerdict::TooLow;
    if (!(in.dblR11 > 0 && in.dblR21 > 0))
        return DatumVerdict::NegativeRadius;
    const double b = res.dblContactWidth;
    if (b == 0)
        return DatumVerdict::NoWidth;
    const double d = body == 1 ? in.dblD1 : in.dblD2;
    return d / b < kMinDatumRatio ? DatumVerdict::TooLow : DatumVerdict::TooHigh;
}

int datumMessageLine(int body, DatumVerdict verdict) {
    if (verdict == DatumVerdict::TooLow)
        return body == 1 ? 193 : 209;
    if (verdict == DatumVerdict::TooHigh)
        return body == 1 ? 194 : 210;
    return -1;
}

int modulusMessageLine(bool siUnits) {
    return siUnits ? 191 : 192;
}

int modulusBeyondMaterialLine(bool siUnits) {
    return siUnits ? kModulusBeyondMaterialLineSI : kModulusBeyondMaterialLineSI + 1;
}

int stressExceededMessageLine(int body) {
    return body == 1 ? kStressExceededLine1 : kStressExceededLine2;
}

std::vector<int> validityMessageLines(const CalculationInputs& in, const CalculationResults& res,
                                      const ValidityContext& ctx, const ValidityVerdicts& v, bool siUnits) {
    std::vector<int> lines;
    if (!(v.lineRadiiOK && v.pointRadiiOK)) {
        const int line = contactSizeMessageLine(contactSizeBand(v.minRadiusRatio));
        if (line >= 0)
            lines.push_back(line);
    }
    if (!res.bResultsValid)
        lines.push_back(kRoughnessTooHighLine);
    if (v.lineRoughnessIgnored)
        lines.push_back(kLineRoughnessIgnoredLine);
    if (v.roughnessLeftOut)
        lines.push_back(kRoughnessLeftOutLine);
    if (ctx.lineContact && !(v.d1OK && v.d2OK)) {
        for (int body : {1, 2}) {
            const int line = datumMessageLine(body, datumVerdict(body, in, res, v));
            if (line >= 0)
                lines.push_back(line);
        }
    }
    if (ctx.hardnessRequested && anyFlag(v.emodTooLow))
        lines.push_back(modulusMessageLine(siUnits));
    if (anyFlag(v.emodBeyondMaterial))
        lines.push_back(modulusBeyondMaterialLine(siUnits));
    if (v.sigmaExceeded[0])
        lines.push_back(stressExceededMessageLine(1));
    if (v.sigmaExceeded[1])
        lines.push_back(stressExceededMessageLine(2));
    if (!v.tangentialForceOK)
        lines.push_back(kFullSlipLine);
    return lines;
}

} // namespace calvoro
