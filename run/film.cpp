// Hamrock-Dowson, Pan-Hamrock and Dowson-Higginson film thickness, the film parameter and
// the regime it suggests (SI units).
#include "run/film.h"

#include "engine/calculation.h"
#include "run/filmlanguagelines.h"

#include <cmath>
#include <limits>
#include <utility>

namespace calvoro {

namespace {

constexpr double kPi = 3.14159265358979;

// Gaussian surfaces: Rq = 1.25 Ra.
constexpr double kRqPerRa = 1.25;

// A radius at or beyond kInfiniteRadius in either sign counts as flat (curvature 0). A negative
// radius gives a negative, concave curvature.
double curvatureOf(double r) {
    return std::fabs(r) >= kInfiniteRadius ? 0.0 : 1.0 / r;
}

// The return after the switch covers a value outside the listed enumerators.
FilmProblem problemOfLubricant(LubricantProblem p) {
    switch (p) {
    case LubricantProblem::None:
        return FilmProblem::None;
    case LubricantProblem::Viscosities:
        return FilmProblem::GradeViscosities;
    case LubricantProblem::Density:
        return FilmProblem::GradeDensity;
    case LubricantProblem::PressureViscosity:
        return FilmProblem::PressureViscosity;
    case LubricantProblem::TemperatureOutOfRange:
        return FilmProblem::TemperatureOutOfRange;
    case LubricantProblem::Conductivity:
        return FilmProblem::GradeConductivity;
    }
    return FilmProblem::GradeViscosities;
}

bool positiveFinite(double v) {
    return std::isfinite(v) && v > 0;
}

// Above 0 but below the smallest normal double: the film's products of such a number underflow.
bool subnormal(double v) {
    // Example: 1e-310 is above 0 but below the smallest normal double, so it counts as subnormal.
    return v > 0 && v < std::numeric_limits<double>::min();
}

// The problem of a film input that must be 0 or more (a speed, a roughness), by its kind: not a
// finite number, negative, or too small to calculate with.
FilmProblem problemOfNotNegative(double v, FilmProblem notFinite, FilmProblem negative, FilmProblem tooSmall) {
    if (!std::isfinite(v))
        return notFinite;
    if (v < 0)
        return negative;
    return subnormal(v) ? tooSmall : FilmProblem::None;
}

// The same for an input that must be more than 0 (eta0, alpha).
FilmProblem problemOfPositive(double v, FilmProblem notFinite, FilmProblem notPositive, FilmProblem tooSmall) {
    if (!std::isfinite(v))
        return notFinite;
    if (!(v > 0))
        return notPositive;
    return subnormal(v) ? tooSmall : FilmProblem::None;
}

// Degrees measured from the ellipse's b axis: along b is 0, along a is 90, otherwise the user's
// own angle.
double entrainmentAngleOf(const FilmInputs& in) {
    switch (in.entrainment) {
    case Entrainment::AlongB:
        return 0;
    case Entrainment::AlongA:
        return 90;
    case Entrainment::AtAngle:
        break;
    }
    return in.entrainmentAngle;
}

// Checks that friction is finite and not negative, and that the bulk temperature is above absolute
// zero in °C. A limit, when given, must be finite. Each body's conductivity, density and specific
// heat must be positive, finite and normal.
bool flashInputsUsable(const FlashInputs& f) {
    bool ok = std::isfinite(f.friction) && f.friction >= 0 && std::isfinite(f.bulkTemperature) &&
              f.bulkTemperature > -273.15 && (!f.limit || std::isfinite(*f.limit));
    for (const BodyThermal* b : {&f.body1, &f.body2})
        for (double v : {b->conductivity, b->density, b->specificHeat})
            ok = ok && positiveFinite(v) && !subnormal(v);
    return ok;
}

} // namespace

// Two steels with E = 210e9 Pa and nu = 0.3 each give 0.91 / 210e9 = 4.333e-12 per body. The
// reduced modulus is then 2 / 8.667e-12 = 2.31e11 Pa.
double reducedModulus(double E1, double nu1, double E2, double nu2) {
    return 2 / ((1 - nu1 * nu1) / E1 + (1 - nu2 * nu2) / E2);
}

// Half the sum and half the difference of the two bodies' curvature differences, combined through
// the crossing angle, give A <= B, because the difference is never negative. Example: two balls of
// radius 0.01 m have all curvatures 100 and d1 = d2 = 0, so sum = 200 and A = B = 100.
void principalRelativeCurvatures(double R1x, double R1y, double R2x, double R2y, double angleDegrees, double& A,
                                 double& B) {
    const double k1x = curvatureOf(R1x), k1y = curvatureOf(R1y);
    const double k2x = curvatureOf(R2x), k2y = curvatureOf(R2y);
    const double d1 = k1x - k1y, d2 = k2x - k2y;
    // Degrees to radians, doubled for the cosine of the difference term.
    const double twoTheta = 2 * angleDegrees * kPi / 180;
    const double sum = 0.5 * (k1x + k1y + k2x + k2y);
    // The square can come out a rounding below 0 for crossed bodies whose differences cancel.
    const double square = d1 * d1 + d2 * d2 + 2 * d1 * d2 * std::cos(twoTheta);
    const double difference = 0.5 * std::sqrt(square > 0 ? square : 0.0);
    A = 0.5 * (sum - difference);
    B = 0.5 * (sum + difference);
}

// Below 1 is boundary, 1 up to 3 inclusive is mixed, and above 3 is full film; lambda = 3 is still
// mixed.
LubricationRegime regimeOfLambda(double lambda) {
    if (lambda < 1)
        return LubricationRegime::Boundary;
    if (lambda <= 3)
        return LubricationRegime::Mixed;
    return LubricationRegime::FullFilm;
}

// Checks the inputs in a fixed order: speeds, mean speed, entrainment angle (point contacts only),
// flash inputs, roughness, lubricant, then the contact itself. It returns at the first problem,
// leaving later fields at their defaults. The film comes next, then the thermal factor, the flash
// temperature and lambda. A final scan replaces the results with OutOfRange when anything came out
// non-finite.
FilmResults filmThickness(const FilmInputs& in, const FilmContact& c) {
    FilmResults r;
    r.lineContact = c.line;
    // A speed may be negative, so only its magnitude is checked for being finite and normal.
    for (double speed : {in.speed1, in.speed2}) {
        r.problem = problemOfNotNegative(std::fabs(speed), FilmProblem::SpeedNotFinite, FilmProblem::Speed,
                                         FilmProblem::SpeedTooSmall);
        if (r.problem != FilmProblem::None)
            return r;
    }
    // Halved before the sum, so that two speeds near the largest double keep a finite mean.
    const double u = in.speed1 / 2 + in.speed2 / 2;
    // Opposite speeds can cancel. For example, 2 and -2 m/s give u = 0 and a Speed problem,
    // although each speed passed on its own.
    if (!(u > 0)) {
        r.problem = FilmProblem::Speed;
        return r;
    }
    const double angle = entrainmentAngleOf(in);
    // A line contact ignores the angle (theta is 0 below), so its angle is not checked.
    if (!c.line && !std::isfinite(angle)) {
        r.problem = FilmProblem::EntrainmentAngle;
        return r;
    }
    if (in.flash && !flashInputsUsable(*in.flash)) {
        r.problem = FilmProblem::Flash;
        return r;
    }
    for (double Ra : {in.Ra1, in.Ra2}) {
        r.problem = problemOfNotNegative(Ra, FilmProblem::RoughnessNotFinite, FilmProblem::Roughness,
                                         FilmProblem::RoughnessTooSmall);
        if (r.problem != FilmProblem::None)
            return r;
    }
    // Either a grade's properties at the temperature, or the four values given directly, fill
    // r.lubricant. Both paths end with the same fields set.
    if (in.grade) {
        r.fromGrade = true;
        r.lubricant = lubricantAt(*in.grade, in.temperature);
        if (!r.lubricant.ok()) {
            r.problem = problemOfLubricant(r.lubricant.problem);
            return r;
        }
    } else {
        r.problem = problemOfPositive(in.eta0, FilmProblem::ViscosityNotFinite, FilmProblem::Viscosity,
                                      FilmProblem::ViscosityTooSmall);
        if (r.problem == FilmProblem::None)
            r.problem = problemOfPositive(in.alpha, FilmProblem::PressureViscosityNotFinite,
                                          FilmProblem::PressureViscosity, FilmProblem::PressureViscosityTooSmall);
        if (r.problem != FilmProblem::None)
            return r;
        // beta may be 0, which turns the thermal factor off; the oil's conductivity must be
        // positive and normal.
        if (!(std::isfinite(in.beta) && in.beta >= 0 && positiveFinite(in.oilConductivity) &&
              !subnormal(in.oilConductivity))) {
            r.problem = FilmProblem::Thermal;
            return r;
        }
        r.lubricant.eta0 = in.eta0;
        r.lubricant.alpha = in.alpha;
        // A subnormal beta is taken as 0, so the beta > 0 test below skips the thermal factor
        // instead of working with an underflowing product.
        r.lubricant.beta = subnormal(in.beta) ? 0.0 : in.beta;
        r.lubricant.conductivity = in.oilConductivity;
    }

    const double Ep = reducedModulus(c.E1, c.nu1, c.E2, c.nu2);
    // The reduced radii along the entrainment (Re) and across it (Rs): the gap is A x^2 + B y^2
    // with b along y, so an entrainment at theta from b sees the curvature B cos^2 + A sin^2.
    const double theta = c.line ? 0.0 : angle * kPi / 180;
    double cs = std::cos(theta), sn = std::sin(theta);
    // The principal directions exactly, so that "along a" is a principal axis as "along b" is.
    if (std::fmod(angle, 90.0) == 0) {
        // Which quarter turn the angle sits on. 90 gives quarter 1 (along a); 0, 180 and -180 give
        // quarter 0 (along b); -90 gives 1 through fabs.
        const int quarter = int(std::fmod(std::fabs(angle) / 90, 2.0));
        cs = quarter == 0 ? 1.0 : 0.0;
        sn = 1 - cs;
    }
    const double curvature = c.line ? c.B : c.B * cs * cs + c.A * sn * sn;
    const double across = c.B * sn * sn + c.A * cs * cs;
    // Two balls of radius 0.01 m give B = 100 along b, so Rx = 1 / 200 = 0.005 m. A curvature of 0
    // gives an infinite Rx, and a negative one a negative Rx, and both are rejected just below.
    const double Rx = 1 / (2 * curvature);
    const bool lineOk = !c.line || positiveFinite(c.length);
    // Besides a positive finite modulus, radius and force, a line needs a positive finite length.
    // The ellipse must have a/b >= 1, and a NaN ratio fails that test too.
    if (!positiveFinite(Ep) || !positiveFinite(Rx) || !positiveFinite(c.Fn) || !lineOk || !(c.aOverB >= 1)) {
        r.problem = FilmProblem::NoContact;
        return r;
    }
    const double eta0 = r.lubricant.eta0, alpha = r.lubricant.alpha;
    r.reducedModulus = Ep;
    r.speed = u;
    r.sliding = in.speed1 - in.speed2;
    // Speeds 3 and 1 m/s give u = 2, sliding 2 and a slide-to-roll ratio of 1.
    r.slideToRoll = std::fabs(r.sliding) / u;
    r.radius = Rx;
    // The dimensionless speed and material parameters shared by all three formulas.
    r.U = eta0 * u / (Ep * Rx);
    r.G = alpha * Ep;
    if (c.line) {
        // The load parameter of a line uses the force per unit length.
        const double W = c.Fn / (Ep * Rx * c.length);
        r.W = W;
        r.formula = FilmFormula::PanHamrock;
        // Pan-Hamrock, and Dowson-Higginson for comparison.
        r.minimum = Rx * 1.714 * std::pow(W, -0.128) * std::pow(r.U, 0.694) * std::pow(r.G, 0.568);
        r.central = Rx * 2.922 * std::pow(W, -0.166) * std::pow(r.U, 0.692) * std::pow(r.G, 0.470);
        r.minimumDowsonHigginson = Rx * 2.65 * std::pow(r.U, 0.70) * std::pow(r.G, 0.54) * std::pow(W, -0.13);
    } else {
        // The point contact's load parameter over Rx squared.
        const double W = c.Fn / (Ep * Rx * Rx);
        r.W = W;
        r.entrainmentAngle = angle;
        // The ellipse's semi-axis across the entrainment over the one along it (b = 1 along y,
        // a = a/b along x; the entrainment runs along (sin, cos)).
        const double along = 1 / std::sqrt(sn * sn / (c.aOverB * c.aOverB) + cs * cs);
        const double acrossAxis = 1 / std::sqrt(cs * cs / (c.aOverB * c.aOverB) + sn * sn);
        r.ellipticity = acrossAxis / along;
        // Ry/Rx as curvatures. No curvature across the motion gives HUGE_VAL rather than a
        // division by 0.
        r.radiusRatio = across > 0 ? curvature / across : HUGE_VAL;
        // Along a principal axis, Hamrock and Dowson's fits where they were fitted (a circle is
        // k = 1 in either direction); otherwise Chittenden et al., whose Re and Rs take any angle.
        const bool principal = sn == 0 || cs == 0;
        // The 1e-12 relative slack keeps an ellipticity a rounding below the minimum within the
        // fitted range.
        const bool hdRange = r.ellipticity >= kFilmEllipticityMin * (1 - 1e-12) && r.ellipticity <= kFilmEllipticityMax;
        if (principal && hdRange) {
            const double kk = r.ellipticity;
            r.formula = FilmFormula::HamrockDowson;
            r.central = Rx * 2.69 * std::pow(r.U, 0.67) * std::pow(r.G, 0.53) * std::pow(W, -0.067) *
                        (1 - 0.61 * std::exp(-0.73 * kk));
            r.minimum = Rx * 3.63 * std::pow(r.U, 0.68) * std::pow(r.G, 0.49) * std::pow(W, -0.073) *
                        (1 - std::exp(-0.68 * kk));
        } else {
            // Chittenden's fit uses (Ry/Rx)^(2/3) in place of the ellipticity. Only this branch
            // sets ellipticityInRange; the Hamrock-Dowson branch leaves it at its default.
            const double ratio = std::pow(r.radiusRatio, 2.0 / 3);
            const double common = Rx * std::pow(r.U, 0.68) * std::pow(r.G, 0.49) * std::pow(W, -0.073);
            r.formula = FilmFormula::Chittenden;
            r.central = 4.31 * common * (1 - std::exp(-1.23 * ratio));
            r.minimum = 3.68 * common * (1 - std::exp(-0.67 * ratio));
            r.ellipticityInRange =
                r.radiusRatio >= kChittendenRatioMin * (1 - 1e-12) && r.radiusRatio <= kChittendenRatioMax;
        }
    }
    // lambda uses the isothermal minimum film unless the thermal factor is applied below.
    double lambdaFilm = r.minimum;
    // A positive beta applies Gupta's factor to both the central and the minimum film, and lambda
    // then uses the reduced minimum.
    if (r.lubricant.beta > 0) {
        r.thermalComputed = true;
        r.thermalLoading = thermalLoading(r.lubricant.beta, eta0, u, r.lubricant.conductivity);
        r.thermalFactor = guptaThermalFactor(c.p0 / Ep, r.thermalLoading, r.slideToRoll);
        r.centralThermal = r.central * r.thermalFactor;
        r.minimumThermal = r.minimum * r.thermalFactor;
        lambdaFilm = r.minimumThermal;
    }
    if (in.flash) {
        const FlashInputs& f = *in.flash;
        // The semi-axis of the ellipse along the motion (a line's half width).
        const double l = c.line ? c.b : 1 / std::sqrt(cs * cs / (c.b * c.b) + sn * sn / (c.a * c.a));
        const FlashResult fr = flashTemperature(c.line ? HeatSource::Band : HeatSource::Spot, l, c.pMean, f.friction,
                                                in.speed1, in.speed2, f.body1, f.body2);
        r.flashComputed = true;
        r.peclet1 = fr.peclet1;
        r.peclet2 = fr.peclet2;
        r.flashTemperature = fr.rise;
        r.flashInRange = fr.inRange;
        r.contactTemperature = f.bulkTemperature + fr.rise;
        // Flagged only when a limit was given and the contact temperature exceeds it.
        r.aboveLimit = f.limit && r.contactTemperature > *f.limit;
    }
    // Ra of 0.1 µm on each body gives Rq 0.125 µm each and a combined 0.177 µm. A 0.5 µm minimum
    // film then gives lambda 2.83, which is mixed.
    const double rq1 = kRqPerRa * in.Ra1, rq2 = kRqPerRa * in.Ra2;
    r.combinedRoughness = std::sqrt(rq1 * rq1 + rq2 * rq2);
    // With both Ra at 0, lambda stays undefined and no regime is suggested.
    if (r.combinedRoughness > 0) {
        r.lambdaDefined = true;
        r.lambda = lambdaFilm / r.combinedRoughness;
        r.suggested = regimeOfLambda(r.lambda);
    }
    // Inputs far beyond any bearing: no number rather than an infinite one, and why. So also where
    // the speed parameter of moving surfaces underflows (eta0 u far below any lubricant's), which
    // would give a film of 0 as if the surfaces stood still.
    bool outOfRange = u > 0 && !(r.U >= std::numeric_limits<double>::min());
    // Any of these values non-finite flags the whole result.
    for (double v : {r.U, r.G, r.W, r.central, r.minimum, r.minimumDowsonHigginson, r.lambda, r.combinedRoughness,
                     r.thermalLoading, r.centralThermal, r.minimumThermal, r.flashTemperature, r.contactTemperature,
                     r.peclet1, r.peclet2})
        outOfRange = outOfRange || !std::isfinite(v);
    if (outOfRange) {
        // A fresh result, so no partial numbers stay beside the OutOfRange problem; only
        // lineContact and problem are set.
        FilmResults none;
        none.lineContact = c.line;
        none.problem = FilmProblem::OutOfRange;
        return none;
    }
    r.problem = FilmProblem::None;
    r.computed = true;
    return r;
}

// The language line of a problem's message. None and NoContact have no message and return -1, as
// does a value outside the enum.
int filmProblemLanguageLine(FilmProblem problem) {
    switch (problem) {
    case FilmProblem::None:
    case FilmProblem::NoContact:
        return -1;
    case FilmProblem::Viscosity:
        return kFilmViscosityProblemLine;
    case FilmProblem::PressureViscosity:
        return kFilmPressureViscosityProblemLine;
    case FilmProblem::Speed:
        return kFilmSpeedProblemLine;
    case FilmProblem::Roughness:
        return kFilmRoughnessProblemLine;
    case FilmProblem::GradeViscosities:
        return kFilmGradeViscositiesProblemLine;
    case FilmProblem::GradeDensity:
        return kFilmGradeDensityProblemLine;
    case FilmProblem::TemperatureOutOfRange:
        return kFilmTemperatureProblemLine;
    case FilmProblem::OutOfRange:
        return kFilmOutOfRangeProblemLine;
    case FilmProblem::ViscosityNotFinite:
        return kFilmViscosityNotFiniteLine;
    case FilmProblem::PressureViscosityNotFinite:
        return kFilmPressureViscosityNotFiniteLine;
    case FilmProblem::SpeedNotFinite:
        return kFilmSpeedNotFiniteLine;
    case FilmProblem::RoughnessNotFinite:
        return kFilmRoughnessNotFiniteLine;
    case FilmProblem::ViscosityTooSmall:
        return kFilmViscosityTooSmallLine;
    case FilmProblem::PressureViscosityTooSmall:
        return kFilmPressureViscosityTooSmallLine;
    case FilmProblem::SpeedTooSmall:
        return kFilmSpeedTooSmallLine;
    case FilmProblem::RoughnessTooSmall:
        return kFilmRoughnessTooSmallLine;
    case FilmProblem::GradeConductivity:
        return kFilmGradeConductivityProblemLine;
    case FilmProblem::EntrainmentAngle:
        return kFilmAngleProblemLine;
    case FilmProblem::Flash:
        return kFilmFlashProblemLine;
    case FilmProblem::Thermal:
        return kFilmThermalProblemLine;
    }
    return -1;
}

// An empty name for a value outside the enum.
const char* filmFormulaName(FilmFormula formula) {
    switch (formula) {
    case FilmFormula::PanHamrock:
        return "Pan-Hamrock";
    case FilmFormula::HamrockDowson:
        return "Hamrock-Dowson";
    case FilmFormula::Chittenden:
        return "Chittenden";
    }
    return "";
}

const char* lubricationRegimeName(LubricationRegime regime) {
    switch (regime) {
    case LubricationRegime::Boundary:
        return "boundary";
    case LubricationRegime::Mixed:
        return "mixed";
    case LubricationRegime::FullFilm:
        return "full film";
    // None has no name and falls through to the empty text.
    case LubricationRegime::None:
        break;
    }
    return "";
}

namespace {

// A change of any input of the film is a new calculation (a sweep's, the session's).
bool sameGrade(const std::optional<LubricantGrade>& a, const std::optional<LubricantGrade>& b) {
    return a.has_value() == b.has_value() &&
           (!a || (a->name == b->name && a->nu40 == b->nu40 && a->nu100 == b->nu100 && a->rho15 == b->rho15 &&
                   a->alpha == b->alpha && a->oilClass == b->oilClass && a->conductivity == b->conductivity));
}

bool sameBody(const BodyThermal& a, const BodyThermal& b) {
    return a.conductivity == b.conductivity && a.density == b.density && a.specificHeat == b.specificHeat;
}

bool sameFlash(const std::optional<FlashInputs>& a, const std::optional<FlashInputs>& b) {
    return a.has_value() == b.has_value() &&
           (!a || (a->friction == b->friction && a->bulkTemperature == b->bulkTemperature && a->limit == b->limit &&
                   sameBody(a->body1, b->body1) && sameBody(a->body2, b->body2)));
}

} // namespace

// Compares every film input field by field, including the grade and the flash inputs. Two absent
// inputs count as the same.
bool sameFilmInputs(const std::optional<FilmInputs>& a, const std::optional<FilmInputs>& b) {
    return a.has_value() == b.has_value() &&
           (!a || (a->speed1 == b->speed1 && a->speed2 == b->speed2 && a->entrainment == b->entrainment &&
                   a->eta0 == b->eta0 && a->alpha == b->alpha && sameGrade(a->grade, b->grade) &&
                   a->temperature == b->temperature && a->Ra1 == b->Ra1 && a->Ra2 == b->Ra2 &&
                   a->entrainmentAngle == b->entrainmentAngle && a->beta == b->beta &&
                   a->oilConductivity == b->oilConductivity && sameFlash(a->flash, b->flash)));
}

} // namespace calvoro
