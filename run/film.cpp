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

double curvatureOf(double r) {
    return std::fabs(r) >= kInfiniteRadius ? 0.0 : 1.0 / r;
}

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
    }
    return FilmProblem::GradeViscosities;
}

bool positiveFinite(double v) {
    return std::isfinite(v) && v > 0;
}

// Above 0 but below the smallest normal double: the film's products of such a number underflow.
bool subnormal(double v) {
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

} // namespace

double reducedModulus(double E1, double nu1, double E2, double nu2) {
    return 2 / ((1 - nu1 * nu1) / E1 + (1 - nu2 * nu2) / E2);
}

void principalRelativeCurvatures(double R1x, double R1y, double R2x, double R2y, double angleDegrees, double& A,
                                 double& B) {
    const double k1x = curvatureOf(R1x), k1y = curvatureOf(R1y);
    const double k2x = curvatureOf(R2x), k2y = curvatureOf(R2y);
    const double d1 = k1x - k1y, d2 = k2x - k2y;
    const double twoTheta = 2 * angleDegrees * kPi / 180;
    const double sum = 0.5 * (k1x + k1y + k2x + k2y);
    // The square can come out a rounding below 0 for crossed bodies whose differences cancel.
    const double square = d1 * d1 + d2 * d2 + 2 * d1 * d2 * std::cos(twoTheta);
    const double difference = 0.5 * std::sqrt(square > 0 ? square : 0.0);
    A = 0.5 * (sum - difference);
    B = 0.5 * (sum + difference);
}

LubricationRegime regimeOfLambda(double lambda) {
    if (lambda < 1)
        return LubricationRegime::Boundary;
    if (lambda <= 3)
        return LubricationRegime::Mixed;
    return LubricationRegime::FullFilm;
}

FilmResults filmThickness(const FilmInputs& in, const FilmContact& c) {
    FilmResults r;
    r.lineContact = c.line;
    for (double speed : {in.speed1, in.speed2}) {
        r.problem =
            problemOfNotNegative(speed, FilmProblem::SpeedNotFinite, FilmProblem::Speed, FilmProblem::SpeedTooSmall);
        if (r.problem != FilmProblem::None)
            return r;
    }
    for (double Ra : {in.Ra1, in.Ra2}) {
        r.problem = problemOfNotNegative(Ra, FilmProblem::RoughnessNotFinite, FilmProblem::Roughness,
                                         FilmProblem::RoughnessTooSmall);
        if (r.problem != FilmProblem::None)
            return r;
    }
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
        r.lubricant.eta0 = in.eta0;
        r.lubricant.alpha = in.alpha;
    }

    const double Ep = reducedModulus(c.E1, c.nu1, c.E2, c.nu2);
    // The effective radius along the entrainment: 1/(2B) across the long axis, 1/(2A) along it.
    const double curvature = c.line || in.entrainment == Entrainment::AlongB ? c.B : c.A;
    const double Rx = 1 / (2 * curvature);
    const bool lineOk = !c.line || positiveFinite(c.length);
    if (!positiveFinite(Ep) || !positiveFinite(Rx) || !positiveFinite(c.Fn) || !lineOk || !(c.aOverB >= 1)) {
        r.problem = FilmProblem::NoContact;
        return r;
    }
    const double eta0 = r.lubricant.eta0, alpha = r.lubricant.alpha;
    const double u = (in.speed1 + in.speed2) / 2;
    r.reducedModulus = Ep;
    r.speed = u;
    r.radius = Rx;
    r.U = eta0 * u / (Ep * Rx);
    r.G = alpha * Ep;
    if (c.line) {
        const double W = c.Fn / (Ep * Rx * c.length);
        r.W = W;
        // Pan-Hamrock, and Dowson-Higginson for comparison.
        r.minimum = Rx * 1.714 * std::pow(W, -0.128) * std::pow(r.U, 0.694) * std::pow(r.G, 0.568);
        r.central = Rx * 2.922 * std::pow(W, -0.166) * std::pow(r.U, 0.692) * std::pow(r.G, 0.470);
        r.minimumDowsonHigginson = Rx * 2.65 * std::pow(r.U, 0.70) * std::pow(r.G, 0.54) * std::pow(W, -0.13);
    } else {
        const double k = in.entrainment == Entrainment::AlongB ? c.aOverB : 1 / c.aOverB;
        const double W = c.Fn / (Ep * Rx * Rx);
        r.W = W;
        r.ellipticity = k;
        // A circle is k = 1 in either direction; the bounds themselves are inside the fit.
        r.ellipticityInRange = k >= kFilmEllipticityMin * (1 - 1e-12) && k <= kFilmEllipticityMax;
        // Hamrock-Dowson.
        r.central = Rx * 2.69 * std::pow(r.U, 0.67) * std::pow(r.G, 0.53) * std::pow(W, -0.067) *
                    (1 - 0.61 * std::exp(-0.73 * k));
        r.minimum =
            Rx * 3.63 * std::pow(r.U, 0.68) * std::pow(r.G, 0.49) * std::pow(W, -0.073) * (1 - std::exp(-0.68 * k));
    }
    const double rq1 = kRqPerRa * in.Ra1, rq2 = kRqPerRa * in.Ra2;
    r.combinedRoughness = std::sqrt(rq1 * rq1 + rq2 * rq2);
    if (r.combinedRoughness > 0) {
        r.lambdaDefined = true;
        r.lambda = r.minimum / r.combinedRoughness;
        r.suggested = regimeOfLambda(r.lambda);
    }
    // Inputs far beyond any bearing: no number rather than an infinite one, and why. So also where
    // the speed parameter of moving surfaces underflows (eta0 u far below any lubricant's), which
    // would give a film of 0 as if the surfaces stood still.
    bool outOfRange = u > 0 && !(r.U >= std::numeric_limits<double>::min());
    for (double v : {r.U, r.G, r.W, r.central, r.minimum, r.minimumDowsonHigginson, r.lambda, r.combinedRoughness})
        outOfRange = outOfRange || !std::isfinite(v);
    if (outOfRange) {
        FilmResults none;
        none.lineContact = c.line;
        none.problem = FilmProblem::OutOfRange;
        return none;
    }
    r.problem = FilmProblem::None;
    r.computed = true;
    return r;
}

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
    }
    return -1;
}

const char* lubricationRegimeName(LubricationRegime regime) {
    switch (regime) {
    case LubricationRegime::Boundary:
        return "boundary";
    case LubricationRegime::Mixed:
        return "mixed";
    case LubricationRegime::FullFilm:
        return "full film";
    case LubricationRegime::None:
        break;
    }
    return "";
}

} // namespace calvoro
