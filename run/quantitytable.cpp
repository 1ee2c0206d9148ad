// The table of output quantities, and the member lists and CSV columns made from it.
#include "run/quantitytable.h"

#include "run/filmlanguagelines.h"

#include <cstddef>
#include <limits>

namespace calvoro {

namespace {

// The value every accessor below returns where a result does not exist, so an uncomputed quantity
// reaches the CSV and the module as NaN instead of as a misleading zero.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using Q = DisplayQuantity;
using C = QuantityContacts;
using K = QuantityKind;
using G = QuantityGroup;
using R = const RunResults&;

// Caption lines of the designed language table.
enum : int {
    // Language-table lines that rows store as their captionLine; a row that no caption names
    // stores -1 instead, and the film rows take their lines from the included film header.
    kRadiusACaption = 107,
    kRadiusBCaption = 108,
    kPressureCaption = 110,
    kMeanPressureCaption = 111,
    kShear1Caption = 112,
    kTensileA1Caption = 113,
    kImpressionCaption = 116,
    kStiffnessCaption = 117,
    kEnergyCaption = 166,
    kMises1Caption = 168,
    kTzxCaption = 309,
    kTzxDepthCaption = 310,
    kTzyCaption = 313,
    kTzyDepthCaption = 314,
    kTangentialStiffnessXCaption = 346,
    kStickZoneALine = 406,
    kStickZoneBLine = 407,
    kStickHalfWidthLine = 408,
    kTangentialDisplacementLine = 409,
    kTangentialStiffnessLoadLine = 410,
    kDissipatedEnergyLine = 411,
    kContactAreaLine = 675,
};

// Used only by the point-contact branch of contact_area, pi a b; for example a = 2e-3 m and b =
// 1e-3 m give about 6.283e-6 m^2.
constexpr double kPi = 3.14159265358979323846;

// Indexes r.maxima by body only after the maxima were computed; before that it returns null, which
// each accessor below turns into NaN. The body is the row's element, 0 or 1 for the two-element
// stress rows.
const BodyMaxima* maximaOf(R r, int body) {
    return r.maximaComputed ? &r.maxima[std::size_t(body)] : nullptr;
}

// The shear and von Mises maxima and depths and the Tresca value all follow one pattern: element e
// picks the body, and missing maxima give NaN for stress and depth together.
double shearMax(R r, int e) {
    const BodyMaxima* m = maximaOf(r, e);
    return m ? m->shear.stress : kNaN;
}
double shearDepth(R r, int e) {
    const BodyMaxima* m = maximaOf(r, e);
    return m ? m->shear.depth() : kNaN;
}
double misesMax(R r, int e) {
    const BodyMaxima* m = maximaOf(r, e);
    return m ? m->mises.stress : kNaN;
}
double misesDepth(R r, int e) {
    const BodyMaxima* m = maximaOf(r, e);
    return m ? m->mises.depth() : kNaN;
}
double tresca(R r, int e) {
    const BodyMaxima* m = maximaOf(r, e);
    return m ? m->tresca() : kNaN;
}

// A point contact per body at the ends of a and b (element 2 body + end); a line contact's one
// value at the trailing edge. Without slip the ends of b and the edge of the band are unbounded.
double tensile(R r, int e) {
    // A line contact has one value whatever the element, so every element reads lineTension; it is
    // NaN when the slip solution marks the edge as unbounded.
    if (r.contact == ContactKind::Line)
        return r.slip.edgeUnbounded ? kNaN : r.lineTension;
    // Elements 0 to 3 follow the designed order A1, B1, A2, B2: e / 2 picks the body and e % 2 the
    // end, so e = 3 reads edgeTension[1].atB and e = 0 reads edgeTension[0].atA.
    const EdgeTension& t = r.edgeTension[std::size_t(e / 2)];
    if (e % 2 == 0)
        return t.atA;
    // Only the end of b depends on the unbounded flag; the end of a is returned as stored.
    return r.slip.edgeUnbounded ? kNaN : t.atB;
}

// Along the bodies' x and y, none where friction acts.
double tangentialStiffness(R r, int e) {
    // Element 0 reads the x compliance and stiffness, any other element the y ones. A stiffness is
    // reported only when the solution is defined and its own compliance is positive, so
    // complianceX = 0 gives NaN for Cx even when stiffnessX holds a number.
    const TangentialStiffness& t = r.tangential;
    const double compliance = e == 0 ? t.complianceX : t.complianceY;
    return t.defined && compliance > 0 ? (e == 0 ? t.stiffnessX : t.stiffnessY) : kNaN;
}

// A line contact has an approach, a stiffness and an energy only with its approach model.
double withApproach(R r, double v) {
    // A point contact passes v through untouched; only a line contact without an approach model
    // loses it, which covers the approach, stiffness and energy rows.
    return r.contact == ContactKind::Line && !r.approachDefined ? kNaN : v;
}

// Null until the slip solution has been computed, so the stick-zone and fretting rows then read
// NaN.
const SlipSolution* slipOf(R r) {
    return r.slip.computed ? &r.slip.solution : nullptr;
}
// Stricter than slipOf: the displacement and the stiffness at load also need displacementDefined,
// so they can be NaN while the stick-zone sizes have values.
const SlipSolution* slipWithDisplacement(R r) {
    return r.slip.computed && r.slip.solution.displacementDefined ? &r.slip.solution : nullptr;
}

// Null when no film was computed, so every film row then reads NaN; the thermal and flash rows
// further check their own computed flags.
const FilmResults* filmOf(R r) {
    return r.film.computed ? &r.film : nullptr;
}

// kind is a pointer to member choosing which margin of the body to read, vonMises or tresca; force
// chooses the force at the allowed stress over the safety factor, each gated by its own defined
// flag. For example margin(r, 1, &BodyMargins::tresca, true) reads body[1].tresca.forceAtAllowed,
// or NaN when its forceDefined is false.
double margin(R r, int body, Margin BodyMargins::*kind, bool force) {
    const Margin& m = r.margins.body[std::size_t(body)].*kind;
    if (force)
        return m.forceDefined ? m.forceAtAllowed : kNaN;
    return m.defined ? m.safetyFactor : kNaN;
}

// clang-format off
const std::vector<OutputQuantity> kQuantities = {
    // The answer's own members.
    {"contact", {"contact"}, {"contact"}, C::Both, K::Text, G::Status, 1, {}, Q::Plain, -1,
     "\"point\" or \"line\", as given", nullptr, false, false, nullptr, false, false},
    {"valid", {"ok"}, {"ok"}, C::Both, K::Flag, G::Status, 1, {}, Q::Plain, -1,
     "the case was calculated", nullptr, false, true, nullptr, false, false},
    {"message", {"strErrorMessage"}, {"strErrorMessage"}, C::Both, K::Text, G::Status, 1, {}, Q::Plain, -1,
     "why not (\"\" when valid)", nullptr, false, true, nullptr, false, false},
    {"error", {"error"}, {"error"}, C::Both, K::Text, G::Status, 1, {}, Q::Plain, -1,
     "where and why a line could not be read", nullptr, false, false, nullptr, false, false},
    {"warnings", {"warnings"}, {"warnings"}, C::Both, K::TextList, G::Status, 1, {}, Q::Plain, -1,
     "the window's validity texts (English), also of a failed calculation", nullptr, false, true, nullptr, false, false},
    {"errors", {"errors"}, {"errors"}, C::Both, K::TextList, G::Status, 1, {}, Q::Plain, -1,
     "the trapped run-time errors", nullptr, false, false, nullptr, false, false},

    // The contact.
    {"a", {"dblRadiusA"}, {}, C::Point, K::Number, G::Contact, 1, {}, Q::SmallLength, kRadiusACaption,
     "larger semi-axis of the contact ellipse, m", nullptr, true, true,
     [](R r, int) { return r.a; }, false, false},
    {"b", {"dblRadiusB"}, {"dblContactWidth"}, C::Both, K::Number, G::Contact, 1, {}, Q::SmallLength, kRadiusBCaption,
     "smaller semi-axis (point) or half width of the contact band (line), m", nullptr, true, true,
     [](R r, int) { return r.b; }, false, false},
    {"b_over_a", {}, {}, C::Point, K::Number, G::Contact, 1, {}, Q::Plain, -1,
     "axis ratio b/a", nullptr, true, true, [](R r, int) { return r.bOverA; }, false, false},
    {"p0", {"dblSigmaMax"}, {"dblSigmaMax"}, C::Both, K::Number, G::Contact, 1, {}, Q::Stress, kPressureCaption,
     "maximum contact pressure, Pa", nullptr, true, true, [](R r, int) { return r.p0; }, false, false},
    {"p_mean", {}, {}, C::Point, K::Number, G::Contact, 1, {}, Q::Stress, kMeanPressureCaption,
     "mean contact pressure, Pa", nullptr, true, true, [](R r, int) { return r.pMean; }, false, false},
    {"approach", {"dblDelta"}, {"dblDelta"}, C::Both, K::Number, G::Contact, 1, {}, Q::SmallLength, kImpressionCaption,
     "approach of the bodies including roughness, m (line: between D1 and D2)", "sDepth", true, true,
     [](R r, int) { return withApproach(r, r.approach); }, false, false},
    {"stiffness", {"dblCz"}, {"dblCz"}, C::Both, K::Number, G::Contact, 1, {}, Q::Stiffness, kStiffnessCaption,
     "normal contact stiffness, N/m", "dblDelta", true, true,
     [](R r, int) { return withApproach(r, r.stiffness); }, false, false},
    {"energy", {"dblEnergy"}, {"dblEnergy"}, C::Both, K::Number, G::Contact, 1, {}, Q::Energy, kEnergyCaption,
     "stored elastic energy, J", "dblCz", true, true, [](R r, int) { return withApproach(r, r.energy); }, false, false},
    {"tangential_stiffness", {}, {}, C::Point, K::Number, G::Contact, 2, {"_x", "_y"}, Q::Stiffness,
     kTangentialStiffnessXCaption, "(Cx, Cy) along the bodies' x and y, N/m", nullptr, true, true,
     tangentialStiffness, false, false},
    {"shear_max", {"dShearMax1", "dShearMax2"}, {"dShearMax1", "dShearMax2"}, C::Both, K::Number, G::Contact, 2,
     {"_1", "_2"}, Q::Stress, kShear1Caption, "per body, the largest shear stress below the surface, Pa", nullptr,
     true, true, shearMax, false, false},
    {"shear_depth", {}, {}, C::Both, K::Number, G::Contact, 2, {"_1", "_2"}, Q::SmallLength, -1,
     "per body, depth of the shear maximum below the surface, m", nullptr, true, true, shearDepth, false, false},
    {"mises_max", {"dMisesMax1", "dMisesMax2"}, {"dMisesMax1", "dMisesMax2"}, C::Both, K::Number, G::Contact, 2,
     {"_1", "_2"}, Q::Stress, kMises1Caption, "per body, the largest von Mises stress, Pa", nullptr, true, true,
     misesMax, false, false},
    {"mises_depth", {}, {}, C::Both, K::Number, G::Contact, 2, {"_1", "_2"}, Q::SmallLength, -1,
     "per body, depth of the von Mises maximum, m", nullptr, true, true, misesDepth, false, false},
    {nullptr, {"dblTresca1", "dblTresca2"}, {"dblTresca1", "dblTresca2"}, C::Both, K::Number, G::Contact, 2, {},
     Q::Stress, -1, "per body, the Tresca stress: twice the shear maximum, Pa", nullptr, true, false, tresca, false, false},
    {nullptr, {}, {"sStressMaxLine"}, C::Line, K::Text, G::Contact, 1, {}, Q::Stress, -1,
     "the maxima as text, Pa: \"shear 1; shear 2; von Mises 1; von Mises 2\"", nullptr, false, false, nullptr, false, false},
    {nullptr, {"sDepth"}, {"sDepth"}, C::Both, K::Text, G::Contact, 1, {}, Q::SmallLength, -1,
     "the depths of the maxima as text, m, negative below the surface", nullptr, false, false, nullptr, false, false},
    {"tensile", {"dblTensA1", "dblTensB1", "dblTensA2", "dblTensB2"}, {"dblTensLine"}, C::Both, K::Number, G::Contact,
     4, {"_1", "_2"}, Q::Stress, kTensileA1Caption,
     "point: per body at the end of a and of b; line: at the trailing edge; tensile surface stress, Pa", nullptr,
     true, true, tensile, false, false},
    {nullptr, {"dblComplX", "dblComplY"}, {}, C::Point, K::Number, G::Contact, 2, {}, Q::Plain, -1,
     "tangential compliance along a and along b, m/N", nullptr, false, false,
     [](R r, int e) { return e == 0 ? r.tangential.complianceA : r.tangential.complianceB; }, false, false},
    {nullptr, {"dblCtX", "dblCtY"}, {}, C::Point, K::Number, G::Contact, 2, {}, Q::Stiffness, -1,
     "the traction stiffnesses of the result record; always 0", nullptr, false, false, [](R, int) { return 0.0; },
     false, false},
    {nullptr, {"bCircular"}, {}, C::Point, K::Flag, G::Contact, 1, {}, Q::Plain, -1,
     "a circular contact (a = b)", nullptr, false, false, nullptr, false, false},
    {nullptr, {"bBadRadii"}, {"bBadRadii"}, C::Both, K::Flag, G::Contact, 1, {}, Q::Plain, -1,
     "the engine's radius check refused the radii", nullptr, false, false, nullptr, false, false},
    {nullptr, {"bResultsValid"}, {"bResultsValid"}, C::Both, K::Flag, G::Contact, 1, {}, Q::Plain, -1,
     "false when the roughness makes the results unreliable, and whenever ok is false", nullptr, false, false,
     nullptr, false, false},

    // The tangential force with partial or no slip.
    {"stick_a", {"dblStickA"}, {}, C::Point, K::Number, G::Contact, 1, {}, Q::SmallLength, kStickZoneALine,
     "partial or no slip: stick-zone semi-axis along a, m", nullptr, true, true,
     [](R r, int) { const SlipSolution* s = slipOf(r); return s ? s->dblStickA : kNaN; }, false, false},
    {"stick_b", {"dblStickB"}, {}, C::Point, K::Number, G::Contact, 1, {}, Q::SmallLength, kStickZoneBLine,
     "stick-zone semi-axis along b, m", nullptr, true, true,
     [](R r, int) { const SlipSolution* s = slipOf(r); return s ? s->dblStickB : kNaN; }, false, false},
    {"stick_half_width", {}, {"dblStickHalfWidth"}, C::Line, K::Number, G::Contact, 1, {}, Q::SmallLength,
     kStickHalfWidthLine, "partial or no slip: stick-band half width, m", nullptr, true, true,
     [](R r, int) { const SlipSolution* s = slipOf(r); return s ? s->dblStickHalfWidth : kNaN; }, false, false},
    {"tangential_displacement", {"dblDeltaT"}, {"dblDeltaT"}, C::Both, K::Number, G::Contact, 1, {}, Q::SmallLength,
     kTangentialDisplacementLine, "tangential displacement under the force, m", nullptr, true, true,
     [](R r, int) { const SlipSolution* s = slipWithDisplacement(r); return s ? s->dblDeltaT : kNaN; }, false, false},
    {"tangential_stiffness_at_load", {"dblCtLoad"}, {"dblCtLoad"}, C::Both, K::Number, G::Contact, 1, {},
     Q::Stiffness, kTangentialStiffnessLoadLine, "tangential stiffness at the force, N/m", nullptr, true, true,
     [](R r, int) { const SlipSolution* s = slipWithDisplacement(r); return s ? s->dblCtLoad : kNaN; }, false, false},
    {"fretting_energy", {"dblFrettingEnergy"}, {"dblFrettingEnergy"}, C::Both, K::Number, G::Contact, 1, {},
     Q::Energy, kDissipatedEnergyLine, "J per cycle of a force oscillating +-tangential_force", nullptr, true, true,
     [](R r, int) { const SlipSolution* s = slipOf(r); return s ? s->dblFrettingEnergy : kNaN; }, false, false},
    {"slip_verdict", {"slipVerdict"}, {"slipVerdict"}, C::Both, K::Text, G::Contact, 1, {}, Q::Plain, -1,
     "\"partial\", \"full\" or \"none\"", nullptr, false, false, nullptr, false, false},
    {"edge_unbounded", {"edgeUnbounded"}, {"edgeUnbounded"}, C::Both, K::Flag, G::Contact, 1, {}, Q::Plain, -1,
     "without slip: the edge stresses at the ends of b have no finite value", nullptr, false, false, nullptr, false, false},

    // Of both sets: the hardness and the free-rolling shear.
    {"strHardness", {"strHardness"}, {"strHardness"}, C::Both, K::Text, G::Contact, 1, {}, Q::Plain, -1,
     "minimum hardness of body 1 and body 2, \"HB1, HV1, HRC1, HB2, HV2, HRC2\"", nullptr, false, false, nullptr,
     false, false},
    {"dStressTzx", {"dStressTzx"}, {}, C::Point, K::Number, G::Contact, 1, {}, Q::Stress, kTzxCaption,
     "free rolling: largest orthogonal shear stress in the x-z plane, +/- Pa", nullptr, false, false,
     [](R r, int) { return r.freeRollingAlongX().stress; }, false, false},
    {"dTzxZ", {"dTzxZ"}, {}, C::Point, K::Number, G::Contact, 1, {}, Q::SmallLength, kTzxDepthCaption,
     "its depth below the surface, m", nullptr, false, false, [](R r, int) { return r.freeRollingAlongX().depth; },
     false, false},
    {"dStressTzy", {"dStressTzy"}, {}, C::Point, K::Number, G::Contact, 1, {}, Q::Stress, kTzyCaption,
     "the same in the y-z plane, +/- Pa", nullptr, false, false, [](R r, int) { return r.freeRollingAlongY().stress; },
     false, false},
    {"dTzyZ", {"dTzyZ"}, {}, C::Point, K::Number, G::Contact, 1, {}, Q::SmallLength, kTzyDepthCaption,
     "its depth below the surface, m", nullptr, false, false, [](R r, int) { return r.freeRollingAlongY().depth; },
     false, false},
    {"dStressTzxLine", {}, {"dStressTzxLine"}, C::Line, K::Number, G::Contact, 1, {}, Q::Stress, kTzxCaption,
     "free rolling: the largest orthogonal shear stress across the band, +/- Pa", nullptr, false, false,
     [](R r, int) { return r.lineFreeRolling.stress; }, false, false},
    {"dTzxZLine", {}, {"dTzxZLine"}, C::Line, K::Number, G::Contact, 1, {}, Q::SmallLength, kTzxDepthCaption,
     "its depth below the surface, m", nullptr, false, false, [](R r, int) { return r.lineFreeRolling.depth; },
     false, false},

    // The lubricant film and the strength margins.
    {"film_central", {"dblFilmCentral"}, {"dblFilmCentral"}, C::Both, K::Number, G::FilmAndMargins, 1, {},
     Q::FilmThickness, kFilmCentralLine, "central film thickness, m; NaN without a film", nullptr, true, true,
     [](R r, int) { const FilmResults* f = filmOf(r); return f ? f->central : kNaN; }, false, false},
    {"film_min", {"dblFilmMin"}, {"dblFilmMin"}, C::Both, K::Number, G::FilmAndMargins, 1, {}, Q::FilmThickness,
     kFilmMinimumLine, "minimum film thickness, m", nullptr, true, true,
     [](R r, int) { const FilmResults* f = filmOf(r); return f ? f->minimum : kNaN; }, false, false},
    {"film_min_dh", {}, {"dblFilmMinDH"}, C::Line, K::Number, G::FilmAndMargins, 1, {}, Q::FilmThickness,
     kFilmMinimumDHLine, "minimum film thickness (Dowson-Higginson), m", nullptr, true, true,
     [](R r, int) { const FilmResults* f = filmOf(r); return f ? f->minimumDowsonHigginson : kNaN; }, false, false},
    {"film_lambda", {"dblFilmLambda"}, {"dblFilmLambda"}, C::Both, K::Number, G::FilmAndMargins, 1, {}, Q::Plain,
     kFilmLambdaLine, "film parameter h_min / sqrt(Rq1^2 + Rq2^2), Rq = 1.25 Ra", nullptr, true, true,
     [](R r, int) { const FilmResults* f = filmOf(r); return f && f->lambdaDefined ? f->lambda : kNaN; }, false, false},
    {"film_regime", {"strFilmRegime"}, {"strFilmRegime"}, C::Both, K::Text, G::FilmAndMargins, 1, {}, Q::Plain,
     kFilmSuggestedLine, "\"boundary\", \"mixed\", \"full film\" by the film parameter; \"\" without one", nullptr,
     false, true, nullptr, false, false},
    {"film_message", {"strFilmMessage"}, {"strFilmMessage"}, C::Both, K::Text, G::FilmAndMargins, 1, {}, Q::Plain,
     -1, "why an asked-for film has no value; \"\" otherwise", nullptr, false, true, nullptr, false, false},
    {"safety_factor", {"dblSafetyFactor1", "dblSafetyFactor2"}, {"dblSafetyFactor1", "dblSafetyFactor2"}, C::Both,
     K::Number, G::FilmAndMargins, 2, {"_1", "_2"}, Q::Plain, kFilmSafetyMisesLine,
     "per body, sigma_max over the von Mises maximum (NaN without it)", nullptr, true, true,
     [](R r, int e) { return margin(r, e, &BodyMargins::vonMises, false); }, false, false},
    {"force_at_allowed", {"dblForceAtAllowed1", "dblForceAtAllowed2"}, {"dblForceAtAllowed1", "dblForceAtAllowed2"},
     C::Both, K::Number, G::FilmAndMargins, 2, {"_1", "_2"}, Q::Force, kFilmForceMisesLine,
     "per body, N: the force at which von Mises reaches sigma_max", nullptr, true, true,
     [](R r, int e) { return margin(r, e, &BodyMargins::vonMises, true); }, false, false},
    {"safety_factor_tresca", {"dblSafetyFactorTresca1", "dblSafetyFactorTresca2"},
     {"dblSafetyFactorTresca1", "dblSafetyFactorTresca2"}, C::Both, K::Number, G::FilmAndMargins, 2, {"_1", "_2"},
     Q::Plain, kFilmSafetyTrescaLine, "per body, by the Tresca stress (2 x shear maximum)", nullptr, true, true,
     [](R r, int e) { return margin(r, e, &BodyMargins::tresca, false); }, false, false},
    {"force_at_allowed_tresca", {"dblForceAtAllowedTresca1", "dblForceAtAllowedTresca2"},
     {"dblForceAtAllowedTresca1", "dblForceAtAllowedTresca2"}, C::Both, K::Number, G::FilmAndMargins, 2,
     {"_1", "_2"}, Q::Force, kFilmForceTrescaLine, "per body, N", nullptr, true, true,
     [](R r, int e) { return margin(r, e, &BodyMargins::tresca, true); }, false, false},

    // The film at operating conditions: written with the film by calvoro-cli, and straight from the
    // table by the module.
    {"film_sliding", {"dblFilmSliding"}, {"dblFilmSliding"}, C::Both, K::Number, G::FilmAndMargins, 1, {}, Q::Speed,
     kFilmSlidingLine, "sliding speed u1 - u2, m/s", nullptr, false, true,
     [](R r, int) { const FilmResults* f = filmOf(r); return f ? f->sliding : kNaN; }, false, true},
    {"film_slide_to_roll", {"dblFilmSlideToRoll"}, {"dblFilmSlideToRoll"}, C::Both, K::Number, G::FilmAndMargins, 1,
     {}, Q::Plain, kFilmSlideToRollLine, "slide-to-roll ratio |u1 - u2| / u", nullptr, false, true,
     [](R r, int) { const FilmResults* f = filmOf(r); return f ? f->slideToRoll : kNaN; }, false, true},
    {"film_formula", {"strFilmFormula"}, {"strFilmFormula"}, C::Both, K::Text, G::FilmAndMargins, 1, {}, Q::Plain,
     kFilmFormulaLine, "the film formula used", nullptr, false, false, nullptr, false, false},
    {"film_thermal_factor", {"dblFilmThermalFactor"}, {"dblFilmThermalFactor"}, C::Both, K::Number,
     G::FilmAndMargins, 1, {}, Q::Plain, kFilmThermalFactorLine,
     "thermal reduction factor of the film (Gupta et al. 1992)", nullptr, false, true,
     [](R r, int) { const FilmResults* f = filmOf(r); return f && f->thermalComputed ? f->thermalFactor : kNaN; },
     false, true},
    {"film_central_thermal", {"dblFilmCentralThermal"}, {"dblFilmCentralThermal"}, C::Both, K::Number,
     G::FilmAndMargins, 1, {}, Q::FilmThickness, kFilmCentralThermalLine, "central film with the thermal factor, m",
     nullptr, false, true,
     [](R r, int) { const FilmResults* f = filmOf(r); return f && f->thermalComputed ? f->centralThermal : kNaN; },
     false, true},
    {"film_min_thermal", {"dblFilmMinThermal"}, {"dblFilmMinThermal"}, C::Both, K::Number, G::FilmAndMargins, 1, {},
     Q::FilmThickness, kFilmMinimumThermalLine, "minimum film with the thermal factor, m", nullptr, false, true,
     [](R r, int) { const FilmResults* f = filmOf(r); return f && f->thermalComputed ? f->minimumThermal : kNaN; },
     false, true},
    {"flash_temperature", {"dblFlashTemp"}, {"dblFlashTemp"}, C::Both, K::Number, G::FilmAndMargins, 1, {},
     Q::TemperatureRise, kFilmFlashLine, "flash temperature rise, K", nullptr, false, true,
     [](R r, int) { const FilmResults* f = filmOf(r); return f && f->flashComputed ? f->flashTemperature : kNaN; },
     false, true},
    {"contact_temperature", {"dblContactTemp"}, {"dblContactTemp"}, C::Both, K::Number, G::FilmAndMargins, 1, {},
     Q::Temperature, kFilmContactTemperatureLine, "bulk plus flash temperature, degrees C", nullptr, false, true,
     [](R r, int) { const FilmResults* f = filmOf(r); return f && f->flashComputed ? f->contactTemperature : kNaN; },
     false, true},
    {"peclet", {"dblPeclet1", "dblPeclet2"}, {"dblPeclet1", "dblPeclet2"}, C::Both, K::Number, G::FilmAndMargins, 2,
     {"_1", "_2"}, Q::Plain, kFilmPecletLine, "per body, the Peclet number of its surface", nullptr, false, true,
     [](R r, int e) {
         // Element 0 gives the surface Peclet number of body 1 and any other element that of body
         // 2; both are NaN until the flash temperature was computed.
         const FilmResults* f = filmOf(r);
         return f && f->flashComputed ? (e == 0 ? f->peclet1 : f->peclet2) : kNaN;
     },
     false, true},
    {"above_limit", {"bolAboveLimit"}, {"bolAboveLimit"}, C::Both, K::Flag, G::FilmAndMargins, 1, {}, Q::Plain,
     kFilmAboveLimitLine, "true where the contact temperature is above the limit given", nullptr, false, true,
     [](R r, int) {
         // The flag travels through the double-valued accessor as 1.0 or 0.0, with NaN when no
         // flash result exists, so the module can write it from the table like the numbers.
         const FilmResults* f = filmOf(r);
         return f && f->flashComputed ? (f->aboveLimit ? 1.0 : 0.0) : kNaN;
     },
     false, true},

    // Written straight from the table.
    {"contact_area", {"dblContactArea"}, {"dblContactArea"}, C::Both, K::Number, G::Contact, 1, {}, Q::Area,
     kContactAreaLine, "area of the contact, m^2: pi a b (point), 2 b L (line)", nullptr, true, true,
     [](R r, int) { return r.contact == ContactKind::Line ? 2 * r.b * r.length : kPi * r.a * r.b; }, true, false},
};
// clang-format on

// The designed members of a row, point contact first, each once.
std::vector<std::string> designedMembers(const OutputQuantity& q, bool point, bool line) {
    // Skips null slots, since the fixed-size arrays hold nullptr after their last member, and
    // skips names already added, found by a linear search. A row whose point and line sets share
    // names, as shear_max with dShearMax1 and dShearMax2 in both, thus yields two names, not four;
    // tensile with both sets yields dblTensA1, dblTensB1, dblTensA2, dblTensB2, dblTensLine.
    std::vector<std::string> names;
    auto add = [&names](const char* n) {
        if (!n)
            return;
        for (const std::string& m : names)
            if (m == n)
                return;
        names.emplace_back(n);
    };
    // Point names go in before line names, so a shared name keeps its point position.
    if (point)
        for (const char* n : q.designedPoint)
            add(n);
    if (line)
        for (const char* n : q.designedLine)
            add(n);
    return names;
}

// The rows in the order of the designed columns: those that name a designedAfter member follow it.
std::vector<const OutputQuantity*> designedOrder() {
    // Rows with designedAfter leave table order and are put back just after the row whose last
    // designed member, over both contacts, equals that name. Moved rows are placed in table order,
    // so a chain works: approach goes after the sDepth row, then stiffness after approach (last
    // member dblDelta), then energy after stiffness (dblCz). A moved row that matches no row is
    // not added at all.
    std::vector<const OutputQuantity*> rows;
    std::vector<const OutputQuantity*> moved;
    for (const OutputQuantity& q : kQuantities)
        (q.designedAfter ? moved : rows).push_back(&q);
    for (const OutputQuantity* m : moved) {
        for (auto it = rows.begin(); it != rows.end(); ++it) {
            const std::vector<std::string> names = designedMembers(**it, true, true);
            // Only the last member counts: the Tresca row with dblTresca1 and dblTresca2 matches
            // "dblTresca2" but not "dblTresca1". Rows with no designed members are passed over.
            if (!names.empty() && names.back() == m->designedAfter) {
                // The break right after the insert is required, since the insert may invalidate it
                // and the loop must not advance it.
                rows.insert(it + 1, m);
                break;
            }
        }
    }
    return rows;
}

} // namespace

// A reference to the one namespace-scope table; its order is the friendly CSV column order.
const std::vector<OutputQuantity>& outputQuantities() {
    return kQuantities;
}

// Both matches every kind; otherwise the row's being Point must agree with the kind's being Point,
// so a Line row with a point contact gives (false) == (true), which is false, and any kind that is
// not Point counts as a line.
bool hasContact(const OutputQuantity& q, ContactKind kind) {
    return q.contacts == C::Both || (q.contacts == C::Point) == (kind == ContactKind::Point);
}

// Both sets walk the designed order. The friendly set adds one name per named row whatever its
// elements and skips rows with no friendly name; the designed set adds only the kind's own array,
// so a point contact never lists dblTensLine.
std::vector<std::string> outputMembers(ContactKind kind, bool friendly) {
    std::vector<std::string> members;
    const bool point = kind == ContactKind::Point;
    for (const OutputQuantity* q : designedOrder()) {
        if (!hasContact(*q, kind))
            continue;
        if (friendly) {
            if (q->name)
                members.emplace_back(q->name);
        } else {
            for (const std::string& n : designedMembers(*q, point, !point))
                members.push_back(n);
        }
    }
    return members;
}

// Covers both contacts in one header, so a designed row contributes its point array unless it is
// Line-only and its line array unless it is Point-only. Each designed member is a whole column
// with index and subIndex -1.
std::vector<QuantityColumn> outputColumns(bool friendly) {
    std::vector<QuantityColumn> columns;
    if (!friendly) {
        for (const OutputQuantity* q : designedOrder())
            for (const std::string& n : designedMembers(*q, q->contacts != C::Line, q->contacts != C::Point))
                columns.push_back({n, n, -1, -1});
        return columns;
    }
    // Friendly columns follow plain table order, not designedOrder, so the approach, stiffness and
    // energy rows keep their table place here. Rows with no friendly name are left out.
    for (const OutputQuantity& q : kQuantities) {
        if (!q.name)
            continue;
        const std::string name = q.name;
        // A two-element row has only its suffixed columns, e.g. shear_max gives shear_max_1 with
        // index 0 and shear_max_2 with index 1, and no column for the whole member.
        if (q.elements == 2) {
            columns.push_back({name + q.suffix[0], name, 0, -1});
            columns.push_back({name + q.suffix[1], name, 1, -1});
            continue;
        }
        // Rows of one or four elements keep the whole-member column; for tensile it carries the
        // line contact's single value.
        columns.push_back({name, name, -1, -1});
        // A point contact's tensile stresses per body at the ends of a and b, beside the line
        // contact's one value.
        if (q.elements == 4)
            for (int body = 0; body < 2; ++body) {
                // Per body the end of a comes before the end of b: tensile gives tensile_a_1 (0,
                // 0), tensile_b_1 (0, 1), tensile_a_2 (1, 0) and tensile_b_2 (1, 1) as (index,
                // subIndex).
                columns.push_back({name + "_a" + q.suffix[body], name, body, 0});
                columns.push_back({name + "_b" + q.suffix[body], name, body, 1});
            }
    }
    return columns;
}

// In table order; rows without a friendly name or not marked module are skipped, whatever their
// kind.
std::vector<std::string> moduleAttributes(ContactKind kind) {
    std::vector<std::string> names;
    for (const OutputQuantity& q : kQuantities)
        if (q.name && q.module && hasContact(q, kind))
            names.emplace_back(q.name);
    return names;
}

// Only rows flagged fromTable; in this table that is contact_area alone, for the contacts that
// have it.
std::vector<const OutputQuantity*> tableWritten(ContactKind kind) {
    std::vector<const OutputQuantity*> rows;
    for (const OutputQuantity& q : kQuantities)
        if (q.fromTable && hasContact(q, kind))
            rows.push_back(&q);
    return rows;
}

// The union of fromTable and moduleFromTable, so it holds every row of tableWritten for the same
// kind plus the film rows the module writes from the table, still in table order.
std::vector<const OutputQuantity*> moduleTableWritten(ContactKind kind) {
    std::vector<const OutputQuantity*> rows;
    for (const OutputQuantity& q : outputQuantities())
        if ((q.fromTable || q.moduleFromTable) && hasContact(q, kind))
            rows.push_back(&q);
    return rows;
}

} // namespace calvoro
