// The tables of a sweep's inputs and results (SI units), and the value of a result at a point.
#include "run/sweeps/sweeptables.h"

#include "run/filmlanguagelines.h"
#include "run/quantitytable.h"
#include "run/rules/contactrules.h"
#include "run/sweeps/sweeplines.h"

#include <cmath>
#include <cstring>
#include <deque>

namespace calvoro {

namespace {

using U = SweepUnit;
using C = SweepContacts;
using D = SweepDefault;

// Language lines of the designed table the captions come from.
enum : int {
    // The numbers are positions of lines in the designed table's language file; the sweep's own
    // captions come from sweeplines.h instead.
    kAngleCaption = 101, // "Angle ="
    kForceCaption = 102, // "Force Fn ="
    kLengthCaption = 104,
    kRadius1xCaption = 43,
    kRadius1yCaption = 44,
    kRadius2xCaption = 45,
    kRadius2yCaption = 46,
    kRadiusACaption = 107,
    kRadiusBCaption = 108,
    kHalfWidthCaption = 109,
    kPressureCaption = 110,
    kMeanPressureCaption = 111,
    kShear1Caption = 112,
    kTensileA1Caption = 113,
    kTensileB1Caption = 114,
    kImpressionCaption = 116,
    kStiffnessCaption = 117,
    kFrictionCaption = 129,
    kHardness1Caption = 133,
    kHardness2Caption = 134,
    kRoughness1Caption = 135,
    kRoughness2Caption = 136,
    kShear2Caption = 154,
    kEnergyCaption = 166,
    kMises1Caption = 168,
    kMises2Caption = 169,
    kTensileEdgeCaption = 308,
    kTzxCaption = 309,
    kTzxDepthCaption = 310,
    kTzyCaption = 313,
    kTzyDepthCaption = 314,
    kTangentialStiffnessXCaption = 346,
    kTangentialStiffnessYCaption = 347,
};

// The friction coefficient enters only when the surfaces slide or partly slip; without slip the
// tangential force is used instead.
bool frictionUsed(const RunInputs& in) {
    return in.slip == SlipOption::Sliding || in.slip == SlipOption::PartialSlip;
}

// Under partial slip both friction and the tangential force are inputs; under sliding only
// friction is.
bool tangentialForceUsed(const RunInputs& in) {
    return in.slip == SlipOption::PartialSlip || in.slip == SlipOption::NoSlip;
}

// The film panel's inputs count while it is open; a grade of the lubricant list brings its own
// eta0 and alpha at the temperature, typed values have no temperature.
bool filmUsed(const RunInputs& in) {
    return in.film.has_value();
}

// Typed viscosity and pressure coefficient and a chosen grade exclude each other: eta0 and alpha
// are sweepable only without a grade, the temperature only with one.
bool typedLubricantUsed(const RunInputs& in) {
    return in.film && !in.film->grade;
}

bool gradeUsed(const RunInputs& in) {
    return in.film && in.film->grade;
}

// A film input of the calculation; 0 without a film (the input is then not used).
template <double FilmInputs::*member> double filmValue(const RunInputs& in) {
    // One getter per FilmInputs field, picked by the member pointer, so the table names a field
    // without writing a lambda for it.
    return in.film ? (*in.film).*member : 0.0;
}

// Without a film the setter changes nothing, so a point would repeat the base calculation; the
// used() test of these inputs keeps them from being offered then.
template <double FilmInputs::*member> void setFilmValue(RunInputs& in, double v) {
    if (in.film)
        (*in.film).*member = v;
}

// clang-format off
const std::vector<SweepInput> kInputs = {
    {"dblFn", kForceCaption, U::Force, C::Both, false, D::Around, 1, 100,
     [](const RunInputs& i) { return i.Fn; }, [](RunInputs& i, double v) { i.Fn = v; }, nullptr},
    {"dblAngle", kAngleCaption, U::Angle, C::Point, true, D::Fixed, 0, 90,
     [](const RunInputs& i) { return i.angle; }, [](RunInputs& i, double v) { i.angle = v; }, nullptr},
    {"dblR11", kRadius1xCaption, U::Length, C::Both, true, D::Around, 0.005, 0.05,
     [](const RunInputs& i) { return i.R1x; }, [](RunInputs& i, double v) { i.R1x = v; }, nullptr},
    {"dblR12", kRadius1yCaption, U::Length, C::Point, true, D::Around, 0.01, 1,
     [](const RunInputs& i) { return i.R1y; }, [](RunInputs& i, double v) { i.R1y = v; }, nullptr},
    {"dblR21", kRadius2xCaption, U::Length, C::Both, true, D::Around, 0.01, 1,
     [](const RunInputs& i) { return i.R2x; }, [](RunInputs& i, double v) { i.R2x = v; }, nullptr},
    {"dblR22", kRadius2yCaption, U::Length, C::Point, true, D::Around, 0.01, 1,
     [](const RunInputs& i) { return i.R2y; }, [](RunInputs& i, double v) { i.R2y = v; }, nullptr},
    {"dblLength", kLengthCaption, U::Length, C::Line, false, D::Around, 0.005, 0.05,
     [](const RunInputs& i) { return i.length; }, [](RunInputs& i, double v) { i.length = v; }, nullptr},
    {"dblD1", kSweepD1Line, U::Length, C::Line, false, D::Around, 0.001, 0.02,
     [](const RunInputs& i) { return i.D1.value_or(0.0); }, [](RunInputs& i, double v) { i.D1 = v; }, nullptr},
    {"dblD2", kSweepD2Line, U::Length, C::Line, false, D::Around, 0.001, 0.02,
     [](const RunInputs& i) { return i.D2.value_or(0.0); }, [](RunInputs& i, double v) { i.D2 = v; }, nullptr},
    {"dblE1", kSweepModulus1Line, U::Modulus, C::Both, false, D::Around, 100e9, 300e9,
     [](const RunInputs& i) { return i.E1; }, [](RunInputs& i, double v) { i.E1 = v; }, nullptr},
    {"dblE2", kSweepModulus2Line, U::Modulus, C::Both, false, D::Around, 100e9, 300e9,
     [](const RunInputs& i) { return i.E2; }, [](RunInputs& i, double v) { i.E2 = v; }, nullptr},
    {"dblNu1", kSweepPoisson1Line, U::Plain, C::Both, false, D::Fixed, 0.1, 0.5,
     [](const RunInputs& i) { return i.nu1; }, [](RunInputs& i, double v) { i.nu1 = v; }, nullptr},
    {"dblNu2", kSweepPoisson2Line, U::Plain, C::Both, false, D::Fixed, 0.1, 0.5,
     [](const RunInputs& i) { return i.nu2; }, [](RunInputs& i, double v) { i.nu2 = v; }, nullptr},
    {"uFric", kFrictionCaption, U::Plain, C::Both, false, D::FromZero, 0, 0.5,
     [](const RunInputs& i) { return i.friction; }, [](RunInputs& i, double v) { i.friction = v; }, frictionUsed},
    {"dblFtan", kTangentialForceLine, U::Force, C::Both, false, D::FromZero, 0, 10,
     [](const RunInputs& i) { return i.tangentialForce; }, [](RunInputs& i, double v) { i.tangentialForce = v; },
     tangentialForceUsed},
    {"dblRa1", kRoughness1Caption, U::Roughness, C::Both, false, D::FromZero, 0, 2e-6,
     [](const RunInputs& i) { return i.Ra1; }, [](RunInputs& i, double v) { i.Ra1 = v; }, nullptr},
    {"dblRa2", kRoughness2Caption, U::Roughness, C::Both, false, D::FromZero, 0, 2e-6,
     [](const RunInputs& i) { return i.Ra2; }, [](RunInputs& i, double v) { i.Ra2 = v; }, nullptr},
    {"film.speed1", kFilmSpeed1Line, U::Speed, C::Both, false, D::Around, 0.5, 20,
     filmValue<&FilmInputs::speed1>, setFilmValue<&FilmInputs::speed1>, filmUsed},
    {"film.speed2", kFilmSpeed2Line, U::Speed, C::Both, false, D::Around, 0.5, 20,
     filmValue<&FilmInputs::speed2>, setFilmValue<&FilmInputs::speed2>, filmUsed},
    {"film.eta0", kFilmEta0Line, U::Viscosity, C::Both, false, D::Around, 0.01, 0.5,
     filmValue<&FilmInputs::eta0>, setFilmValue<&FilmInputs::eta0>, typedLubricantUsed},
    {"film.alpha", kFilmAlphaLine, U::PressureViscosity, C::Both, false, D::Around, 1e-8, 3e-8,
     filmValue<&FilmInputs::alpha>, setFilmValue<&FilmInputs::alpha>, typedLubricantUsed},
    {"film.temperature", kFilmTemperatureLine, U::Temperature, C::Both, true, D::Fixed, 20, 120,
     filmValue<&FilmInputs::temperature>, setFilmValue<&FilmInputs::temperature>, gradeUsed},
    {"film.Ra1", kFilmRa1Line, U::Roughness, C::Both, false, D::FromZero, 0, 0.5e-6,
     filmValue<&FilmInputs::Ra1>, setFilmValue<&FilmInputs::Ra1>, filmUsed},
    {"film.Ra2", kFilmRa2Line, U::Roughness, C::Both, false, D::FromZero, 0, 0.5e-6,
     filmValue<&FilmInputs::Ra2>, setFilmValue<&FilmInputs::Ra2>, filmUsed},
    {"film.flashFriction", kFilmFrictionLine, U::Plain, C::Both, false, D::FromZero, 0, 0.15,
     [](const RunInputs& i) { return i.film && i.film->flash ? i.film->flash->friction : 0.0; },
     [](RunInputs& i, double v) { if (i.film) { if (!i.film->flash) i.film->flash = FlashInputs(); i.film->flash->friction = v; } },
     [](const RunInputs& i) { return i.film && i.film->flash.has_value(); }},
};
// clang-format on

// Values of the results. Each returns false when the run does not compute the result.
using In = const RunInputs&;
using Res = const RunResults&;

// Writes v and returns true, so a value function can write condition && set(out, v): out is
// written only when the condition holds and the function returns the condition.
bool set(double& out, double v) {
    out = v;
    return true;
}

// The depth below the surface of a maximum (a line contact's fitted depths are positive).
bool depthOf(const RunResults& r, const StressAtDepth& s, double& out) {
    // The absolute value turns the sign of z into a depth, so both contact kinds plot positive
    // depths.
    return r.maximaComputed && set(out, std::fabs(s.z));
}

bool hardnessOf(const RunResults& r, int body, int BodyHardness::*scale, double& out) {
    // The scale (HB, HV or HRC) is chosen by member pointer; body is 0 or 1 as the table passes
    // it.
    const int v = r.hardness.body[std::size_t(body)].*scale;
    // A value of 0 or below means the scale has none, and any state other than Values gives no
    // hardness at all.
    return r.hardness.state == HardnessState::Values && v > 0 && set(out, v);
}

// Free rolling along x: the point contact's as the window shows it, or the line contact's
// while it rolls freely.
const FreeRollingShear* rollingAlongX(In in, Res r) {
    // A line contact has its free-rolling shear only when the inputs say rolling and free rolling;
    // other motions give no value.
    if (r.contact == ContactKind::Line)
        return in.motion == Motion::Rolling && in.rolling == RollingKind::Free ? &r.lineFreeRolling : nullptr;
    // A point contact needs the overall free-rolling result and the x direction's own flag.
    return r.freeRolling.computed && r.freeRollingAlongX().computed ? &r.freeRollingAlongX() : nullptr;
}

// Along y: an elliptical point contact only (a circular one has the one value).
const FreeRollingShear* rollingAlongY(Res r) {
    // The y direction is left out for a circular contact, whose single value is already plotted
    // along x.
    return r.contact == ContactKind::Point && r.freeRolling.computed && !r.circular && r.freeRollingAlongY().computed
               ? &r.freeRollingAlongY()
               : nullptr;
}

const FilmResults* filmOf(Res r) {
    // A film that was not computed gives null, so every film result reads as not calculated.
    return r.film.computed ? &r.film : nullptr;
}

// A strength margin of a body: the safety factor, or the force at which the maximum reaches
// the allowed stress.
bool marginValue(Res r, int body, Margin BodyMargins::*kind, bool force, double& out) {
    // Without computed margins neither body's safety factor nor force has a value.
    if (!r.margins.computed)
        return false;
    const Margin& m = r.margins.body[std::size_t(body)].*kind;
    // force selects the force at the allowed stress, which needs forceDefined; otherwise the
    // safety factor, which needs only defined, so a safety factor can exist while its force does
    // not.
    return force ? m.forceDefined && set(out, m.forceAtAllowed) : m.defined && set(out, m.safetyFactor);
}

const SlipSolution* slipOf(Res r) {
    // Every slip result needs the slip solution; the displacement and the stiffness at load also
    // need displacementDefined.
    return r.slip.computed ? &r.slip.solution : nullptr;
}

const SlipSolution* slipWithDisplacement(Res r) {
    return r.slip.computed && r.slip.solution.displacementDefined ? &r.slip.solution : nullptr;
}

// clang-format off
const std::vector<SweepResult> kResults = {
    {"a", kRadiusACaption, false, nullptr, U::SmallLength, C::Point, [](In, Res r, double& v) { return set(v, r.a); }},
    {"b", kRadiusBCaption, false, nullptr, U::SmallLength, C::Point, [](In, Res r, double& v) { return set(v, r.b); }},
    {"half_width", kHalfWidthCaption, false, nullptr, U::SmallLength, C::Line,
     [](In, Res r, double& v) { return set(v, r.b); }},
    {"b_over_a", kSweepAxisRatioLine, false, nullptr, U::Plain, C::Point,
     [](In, Res r, double& v) { return set(v, r.bOverA); }},
    {"p0", kPressureCaption, false, nullptr, U::Stress, C::Both, [](In, Res r, double& v) { return set(v, r.p0); }},
    {"p_mean", kMeanPressureCaption, false, nullptr, U::Stress, C::Both,
     [](In, Res r, double& v) { return set(v, r.pMean); }},
    {"approach", kImpressionCaption, false, nullptr, U::SmallLength, C::Both,
     [](In, Res r, double& v) { return r.approachDefined && set(v, r.approach); }},
    {"stiffness", kStiffnessCaption, false, nullptr, U::Stiffness, C::Both,
     [](In, Res r, double& v) { return r.approachDefined && set(v, r.stiffness); }},
    {"energy", kEnergyCaption, false, nullptr, U::Energy, C::Both,
     [](In, Res r, double& v) { return r.approachDefined && set(v, r.energy); }},
    {"tangential_stiffness_x", kTangentialStiffnessXCaption, false, nullptr, U::Stiffness, C::Point,
     [](In, Res r, double& v) { return r.tangential.defined && r.tangential.stiffnessX > 0 && set(v, r.tangential.stiffnessX); }},
    {"tangential_stiffness_y", kTangentialStiffnessYCaption, false, nullptr, U::Stiffness, C::Point,
     [](In, Res r, double& v) { return r.tangential.defined && r.tangential.stiffnessY > 0 && set(v, r.tangential.stiffnessY); }},
    {"tangential_stiffness_a", kStiffnessAlongAReportLine, false, nullptr, U::Stiffness, C::Point,
     [](In, Res r, double& v) { return r.tangential.defined && r.tangential.complianceA > 0 && set(v, 1 / r.tangential.complianceA); }},
    {"tangential_stiffness_b", kStiffnessAlongBReportLine, false, nullptr, U::Stiffness, C::Point,
     [](In, Res r, double& v) { return r.tangential.defined && r.tangential.complianceB > 0 && set(v, 1 / r.tangential.complianceB); }},
    {"shear_max_1", kShear1Caption, false, nullptr, U::Stress, C::Both,
     [](In, Res r, double& v) { return r.maximaComputed && set(v, r.maxima[0].shear.stress); }},
    {"shear_max_2", kShear2Caption, false, nullptr, U::Stress, C::Both,
     [](In, Res r, double& v) { return r.maximaComputed && set(v, r.maxima[1].shear.stress); }},
    {"shear_depth_1", kSweepShearDepth1Line, false, nullptr, U::SmallLength, C::Both,
     [](In, Res r, double& v) { return depthOf(r, r.maxima[0].shear, v); }},
    {"shear_depth_2", kSweepShearDepth2Line, false, nullptr, U::SmallLength, C::Both,
     [](In, Res r, double& v) { return depthOf(r, r.maxima[1].shear, v); }},
    {"tresca_1", kSweepTresca1Line, false, nullptr, U::Stress, C::Both,
     [](In, Res r, double& v) { return r.maximaComputed && set(v, r.maxima[0].tresca()); }},
    {"tresca_2", kSweepTresca2Line, false, nullptr, U::Stress, C::Both,
     [](In, Res r, double& v) { return r.maximaComputed && set(v, r.maxima[1].tresca()); }},
    {"mises_max_1", kMises1Caption, false, nullptr, U::Stress, C::Both,
     [](In, Res r, double& v) { return r.maximaComputed && set(v, r.maxima[0].mises.stress); }},
    {"mises_max_2", kMises2Caption, false, nullptr, U::Stress, C::Both,
     [](In, Res r, double& v) { return r.maximaComputed && set(v, r.maxima[1].mises.stress); }},
    {"mises_depth_1", kSweepMisesDepth1Line, false, nullptr, U::SmallLength, C::Both,
     [](In, Res r, double& v) { return depthOf(r, r.maxima[0].mises, v); }},
    {"mises_depth_2", kSweepMisesDepth2Line, false, nullptr, U::SmallLength, C::Both,
     [](In, Res r, double& v) { return depthOf(r, r.maxima[1].mises, v); }},
    // Without slip the edge is unbounded at the ends of b; the end of a keeps its value.
    {"tensile_a_1", kTensileA1Caption, false, nullptr, U::Stress, C::Point,
     [](In, Res r, double& v) { return set(v, r.edgeTension[0].atA); }},
    {"tensile_b_1", kTensileB1Caption, false, nullptr, U::Stress, C::Point,
     [](In, Res r, double& v) { return !r.slip.edgeUnbounded && set(v, r.edgeTension[0].atB); }},
    {"tensile_a_2", kTensileA1Caption, true, nullptr, U::Stress, C::Point,
     [](In, Res r, double& v) { return set(v, r.edgeTension[1].atA); }},
    {"tensile_b_2", kTensileB1Caption, true, nullptr, U::Stress, C::Point,
     [](In, Res r, double& v) { return !r.slip.edgeUnbounded && set(v, r.edgeTension[1].atB); }},
    {"tensile_edge", kTensileEdgeCaption, false, nullptr, U::Stress, C::Line,
     [](In, Res r, double& v) { return !r.slip.edgeUnbounded && set(v, r.lineTension); }},
    {"tzx", kTzxCaption, false, nullptr, U::Stress, C::Both,
     [](In i, Res r, double& v) { const FreeRollingShear* f = rollingAlongX(i, r); return f && set(v, std::fabs(f->stress)); }},
    {"tzx_depth", kTzxDepthCaption, false, nullptr, U::SmallLength, C::Both,
     [](In i, Res r, double& v) { const FreeRollingShear* f = rollingAlongX(i, r); return f && set(v, std::fabs(f->depth)); }},
    {"tzy", kTzyCaption, false, nullptr, U::Stress, C::Point,
     [](In, Res r, double& v) { const FreeRollingShear* f = rollingAlongY(r); return f && set(v, std::fabs(f->stress)); }},
    {"tzy_depth", kTzyDepthCaption, false, nullptr, U::SmallLength, C::Point,
     [](In, Res r, double& v) { const FreeRollingShear* f = rollingAlongY(r); return f && set(v, std::fabs(f->depth)); }},
    {"hardness_hb_1", kHardness1Caption, false, " (HB)", U::Plain, C::Both,
     [](In, Res r, double& v) { return hardnessOf(r, 0, &BodyHardness::HB, v); }},
    {"hardness_hv_1", kHardness1Caption, false, " (HV)", U::Plain, C::Both,
     [](In, Res r, double& v) { return hardnessOf(r, 0, &BodyHardness::HV, v); }},
    {"hardness_hrc_1", kHardness1Caption, false, " (HRC)", U::Plain, C::Both,
     [](In, Res r, double& v) { return hardnessOf(r, 0, &BodyHardness::HRC, v); }},
    {"hardness_hb_2", kHardness2Caption, false, " (HB)", U::Plain, C::Both,
     [](In, Res r, double& v) { return hardnessOf(r, 1, &BodyHardness::HB, v); }},
    {"hardness_hv_2", kHardness2Caption, false, " (HV)", U::Plain, C::Both,
     [](In, Res r, double& v) { return hardnessOf(r, 1, &BodyHardness::HV, v); }},
    {"hardness_hrc_2", kHardness2Caption, false, " (HRC)", U::Plain, C::Both,
     [](In, Res r, double& v) { return hardnessOf(r, 1, &BodyHardness::HRC, v); }},
    {"stick_ratio", kSweepStickRatioLine, false, nullptr, U::Plain, C::Both,
     [](In, Res r, double& v) { const SlipSolution* s = slipOf(r); return s && set(v, s->stickRatio); }},
    {"stick_a", kStickZoneALine, false, nullptr, U::SmallLength, C::Point,
     [](In, Res r, double& v) { const SlipSolution* s = slipOf(r); return s && set(v, s->dblStickA); }},
    {"stick_b", kStickZoneBLine, false, nullptr, U::SmallLength, C::Point,
     [](In, Res r, double& v) { const SlipSolution* s = slipOf(r); return s && set(v, s->dblStickB); }},
    {"stick_half_width", kStickHalfWidthLine, false, nullptr, U::SmallLength, C::Line,
     [](In, Res r, double& v) { const SlipSolution* s = slipOf(r); return s && set(v, s->dblStickHalfWidth); }},
    {"tangential_displacement", kTangentialDisplacementLine, false, nullptr, U::SmallLength, C::Both,
     [](In, Res r, double& v) { const SlipSolution* s = slipWithDisplacement(r); return s && set(v, s->dblDeltaT); }},
    {"tangential_stiffness_at_load", kTangentialStiffnessLoadLine, false, nullptr, U::Stiffness, C::Both,
     [](In, Res r, double& v) { const SlipSolution* s = slipWithDisplacement(r); return s && set(v, s->dblCtLoad); }},
    {"fretting_energy", kDissipatedEnergyLine, false, nullptr, U::Energy, C::Both,
     [](In, Res r, double& v) { const SlipSolution* s = slipOf(r); return s && set(v, s->dblFrettingEnergy); }},
    // The lubricant film (while its panel is open) and the strength margins.
    {"film_central", kFilmCentralLine, false, nullptr, U::Roughness, C::Both,
     [](In, Res r, double& v) { const FilmResults* f = filmOf(r); return f && set(v, f->central); }},
    {"film_min", kFilmMinimumLine, false, nullptr, U::Roughness, C::Both,
     [](In, Res r, double& v) { const FilmResults* f = filmOf(r); return f && set(v, f->minimum); }},
    {"film_min_dh", kFilmMinimumDHLine, false, nullptr, U::Roughness, C::Line,
     [](In, Res r, double& v) { const FilmResults* f = filmOf(r); return f && f->lineContact && set(v, f->minimumDowsonHigginson); }},
    {"film_lambda", kFilmLambdaLine, false, nullptr, U::Plain, C::Both,
     [](In, Res r, double& v) { const FilmResults* f = filmOf(r); return f && f->lambdaDefined && set(v, f->lambda); }},
    {"film_central_thermal", kFilmCentralThermalLine, false, nullptr, U::Roughness, C::Both,
     [](In, Res r, double& v) { const FilmResults* f = filmOf(r); return f && f->thermalComputed && set(v, f->centralThermal); }},
    {"film_min_thermal", kFilmMinimumThermalLine, false, nullptr, U::Roughness, C::Both,
     [](In, Res r, double& v) { const FilmResults* f = filmOf(r); return f && f->thermalComputed && set(v, f->minimumThermal); }},
    {"flash_temperature", kFilmFlashLine, false, nullptr, U::TemperatureRise, C::Both,
     [](In, Res r, double& v) { const FilmResults* f = filmOf(r); return f && f->flashComputed && set(v, f->flashTemperature); }},
    {"contact_temperature", kFilmContactTemperatureLine, false, nullptr, U::Temperature, C::Both,
     [](In, Res r, double& v) { const FilmResults* f = filmOf(r); return f && f->flashComputed && set(v, f->contactTemperature); }},
    {"safety_factor_1", kFilmSafetyMisesLine, false, " 1", U::Plain, C::Both,
     [](In, Res r, double& v) { return marginValue(r, 0, &BodyMargins::vonMises, false, v); }},
    {"safety_factor_2", kFilmSafetyMisesLine, false, " 2", U::Plain, C::Both,
     [](In, Res r, double& v) { return marginValue(r, 1, &BodyMargins::vonMises, false, v); }},
    {"safety_factor_tresca_1", kFilmSafetyTrescaLine, false, " 1", U::Plain, C::Both,
     [](In, Res r, double& v) { return marginValue(r, 0, &BodyMargins::tresca, false, v); }},
    {"safety_factor_tresca_2", kFilmSafetyTrescaLine, false, " 2", U::Plain, C::Both,
     [](In, Res r, double& v) { return marginValue(r, 1, &BodyMargins::tresca, false, v); }},
    {"force_at_allowed_1", kFilmForceMisesLine, false, " 1", U::Force, C::Both,
     [](In, Res r, double& v) { return marginValue(r, 0, &BodyMargins::vonMises, true, v); }},
    {"force_at_allowed_2", kFilmForceMisesLine, false, " 2", U::Force, C::Both,
     [](In, Res r, double& v) { return marginValue(r, 1, &BodyMargins::vonMises, true, v); }},
    {"force_at_allowed_tresca_1", kFilmForceTrescaLine, false, " 1", U::Force, C::Both,
     [](In, Res r, double& v) { return marginValue(r, 0, &BodyMargins::tresca, true, v); }},
    {"force_at_allowed_tresca_2", kFilmForceTrescaLine, false, " 2", U::Force, C::Both,
     [](In, Res r, double& v) { return marginValue(r, 1, &BodyMargins::tresca, true, v); }},
};
// clang-format on

// The results above, then those the table of output quantities lets a sweep plot that are written
// from it, per element under the friendly CSV column's name.
std::vector<SweepResult> allResults() {
    // The fixed results come first, so their keys win in findSweepResult over any table quantity
    // of the same name.
    std::vector<SweepResult> all = kResults;
    // Both tables are walked; a quantity of both contacts appears in each of them and is added
    // only in the point pass.
    for (const ContactKind kind : {ContactKind::Point, ContactKind::Line})
        for (const OutputQuantity* q : tableWritten(kind)) {
            // A row of both contacts once.
            if (!q->sweepable || (kind == ContactKind::Line && q->contacts == QuantityContacts::Both))
                continue;
            // The quantity table's contact kind maps one to one onto the sweep's.
            const C contacts = q->contacts == QuantityContacts::Both    ? C::Both
                               : q->contacts == QuantityContacts::Point ? C::Point
                                                                        : C::Line;
            // Each element of a quantity becomes its own result; a single element keeps the plain
            // name as its key.
            for (int e = 0; e < q->elements; ++e) {
                const char* key = q->name;
                if (q->elements > 1) {
                    // Kept for the program's life, where the entries point.
                    static std::deque<std::string> keys;
                    // The key is the name followed by the element's suffix.
                    keys.push_back(std::string(q->name) + q->suffix[e]);
                    // A deque never moves its elements on push_back, so the c_str pointers of
                    // earlier keys stay valid while the static vector of results holds them.
                    key = keys.back().c_str();
                }
                // The lambda copies q and e, and q points into the quantity table; set always
                // succeeds here, so a value that cannot be computed shows only as a non-finite
                // number, which sweepValueOf turns into not calculated.
                all.push_back({key, q->captionLine, false, nullptr, q->unit, contacts,
                               [q, e](In, Res r, double& v) { return set(v, q->value(r, e)); }});
            }
        }
    return all;
}

} // namespace

// Both suits every contact; otherwise the booleans compare, e.g. Line with a line contact gives
// false == false, true, and Point with a line contact gives true == false, false.
bool appliesTo(SweepContacts contacts, ContactKind kind) {
    return contacts == SweepContacts::Both || (contacts == SweepContacts::Point) == (kind == ContactKind::Point);
}

const std::vector<SweepInput>& sweepInputs() {
    return kInputs;
}

const std::vector<SweepResult>& sweepResults() {
    // The list is built once, on the first call; C++11 guarantees this initialisation runs once
    // even if several threads call at once, and afterwards the keys and entries keep their
    // addresses.
    static const std::vector<SweepResult> results = allResults();
    return results;
}

// A linear search by key that returns the first match, or null for a key not in the table.
const SweepInput* findSweepInput(const std::string& key) {
    for (const SweepInput& i : kInputs)
        if (key == i.key)
            return &i;
    return nullptr;
}

// Searches the fixed results and those from the quantity table; the first call builds the list.
const SweepResult* findSweepResult(const std::string& key) {
    for (const SweepResult& r : sweepResults())
        if (key == r.key)
            return &r;
    return nullptr;
}

// Film results are known by key: any key starting with film_, plus the two flash temperatures; the
// safety factors and forces are not film results although their captions come from the film's
// lines.
bool isFilmResult(const SweepResult& result) {
    return std::strncmp(result.key, "film_", 5) == 0 || std::strcmp(result.key, "flash_temperature") == 0 ||
           std::strcmp(result.key, "contact_temperature") == 0;
}

// One line covers both a contact the input does not apply to and an input the calculation does not
// use; -1 means the input can be swept.
int sweepInputProblemLine(const SweepInput& input, const RunInputs& base) {
    if (!appliesTo(input.contacts, base.contact) || (input.used && !input.used(base)))
        return kSweepNotAnInputLine;
    return -1;
}

void proposedRange(const SweepInput& input, const RunInputs& base, double& from, double& to) {
    // The base's current value is the centre of the proposal; the table's fallback range is used
    // when it cannot be.
    const double v = input.value(base);
    from = input.fallbackFrom;
    to = input.fallbackTo;
    // A flat radius or a value of 0 says nothing about a sensible range.
    if (!std::isfinite(v) || isFlatRadius(std::fabs(v)) || v == 0 || input.proposal == SweepDefault::Fixed)
        return;
    // FromZero suits inputs whose 0 is meaningful: a friction of 0.2 proposes 0 .. 0.4.
    if (input.proposal == SweepDefault::FromZero) {
        from = 0;
        to = 2 * v;
    } else {
        // Around proposes a factor of 2 each way: a force of 100 N gives 50 .. 200 N.
        from = v / 2;
        to = 2 * v;
    }
    // A negative value inverts the ends: -4 gives -2 .. -8, swapped to -8 .. -2, and FromZero with
    // -3 gives 0 .. -6, swapped to -6 .. 0.
    if (from > to)
        std::swap(from, to);
}

SweepValue sweepValueOf(const SweepResult& result, const RunInputs& inputs, const RunResults& results, bool computed) {
    SweepValue s;
    // A point not yet computed is pending whatever the result is, so no other check reads its
    // results.
    if (!computed) {
        s.reasonLine = kSweepPendingLine;
        return s;
    }
    // The contact test comes before the run's success, so a result meant for the other contact
    // reads as not applying rather than repeating the run's failure; the reason names the
    // calculation's kind, so a line-only result on a point contact gets kSweepNotPointLine.
    if (!appliesTo(result.contacts, inputs.contact)) {
        s.reasonLine = inputs.contact == ContactKind::Point ? kSweepNotPointLine : kSweepNotLineLine;
        return s;
    }
    // A failed run passes its own message on and sets no reason line.
    if (!results.succeeded()) {
        s.message = results.message;
        return s;
    }
    double v = 0;
    // A result the run did not compute, or a value that is infinite or NaN, becomes a gap with the
    // not-calculated reason.
    if (!result.value(inputs, results, v) || !std::isfinite(v)) {
        s.reasonLine = kSweepNotCalculatedLine;
        return s;
    }
    s.ok = true;
    s.value = v;
    return s;
}

} // namespace calvoro
