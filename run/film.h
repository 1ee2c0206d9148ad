#pragma once
// Elastohydrodynamic film thickness of a lubricated contact (isothermal, fully flooded,
// Newtonian): the Hamrock-Dowson fits for point and elliptical contacts, the Pan-Hamrock fits
// for line contacts with the Dowson-Higginson minimum film beside them, the film parameter
// lambda and the lubrication regime it suggests. Closed forms on the contact's geometry and
// load; SI units (m, N, Pa, Pa s, 1/Pa, m/s).
#include "run/lubricant.h"

#include <optional>

namespace calvoro {

// The direction in which the surfaces carry the lubricant into a point contact: along the
// smaller semi-axis b, across the long axis of the ellipse (ball bearings), along a, or at an
// angle from b toward a.
enum class Entrainment { AlongB, AlongA, AtAngle };

// The published film formula a film came from.
enum class FilmFormula { PanHamrock, HamrockDowson, Chittenden };

// The flash temperature's own inputs.
struct FlashInputs {
    double friction = 0;         // friction coefficient of the sliding contact
    double bulkTemperature = 40; // temperature of both bodies outside the contact, degrees C
    BodyThermal body1, body2;
    std::optional<double> limit; // the largest contact temperature allowed, degrees C
};

// The lubrication regimes in the order of the window's list (0: none chosen).
enum class LubricationRegime { None = 0, Boundary = 1, Mixed = 2, FullFilm = 3 };

// The film's own inputs. The lubricant is eta0 and alpha as typed, or a grade of the lubricant
// list at the operating temperature (then eta0 and alpha follow from the grade).
struct FilmInputs {
    // Surface speeds of body 1 and 2 relative to the contact, m/s, either sign: the film is built
    // by their mean u = (u1 + u2) / 2, which must be more than 0.
    double speed1 = 0, speed2 = 0;
    Entrainment entrainment = Entrainment::AlongB;
    double entrainmentAngle = 0; // Entrainment::AtAngle: degrees from b toward a
    double eta0 = 0;             // dynamic viscosity at the inlet, at atmospheric pressure, Pa s
    double alpha = 0;            // pressure-viscosity coefficient, 1/Pa
    // With typed values: the temperature-viscosity coefficient -d ln eta / dT (1/K; 0 for none,
    // no thermal reduction) and the oil's thermal conductivity, W/(m K).
    double beta = 0;
    double oilConductivity = kOilConductivityDefault;
    std::optional<LubricantGrade> grade;
    double temperature = 40; // operating temperature of a grade, degrees C
    // Roughness Ra of the two surfaces for the film parameter, m (the dry contact's roughness
    // correction keeps its own values).
    double Ra1 = 0, Ra2 = 0;
    std::optional<FlashInputs> flash;
};

// Why a film was not computed.
enum class FilmProblem {
    None,
    NoContact,             // the contact itself has no valid results
    Viscosity,             // eta0 must be more than 0
    PressureViscosity,     // alpha must be more than 0
    Speed,                 // the entrainment speed (u1 + u2) / 2 must be more than 0
    Roughness,             // roughness must be 0 or more
    GradeViscosities,      // the grade's nu40 > nu100 >= 0.21 mm2/s
    GradeDensity,          // the grade's density must be more than 0
    TemperatureOutOfRange, // outside kLubricantTemperatureMin..Max
    OutOfRange,            // inputs so far beyond any bearing that the film has no finite number
    // An input that is no finite number (NaN, infinite): named as such rather than by its range.
    ViscosityNotFinite,
    PressureViscosityNotFinite,
    SpeedNotFinite,
    RoughnessNotFinite,
    // A subnormal input (above 0, below the smallest normal double, 2.2e-308): too small to
    // calculate with, its products underflow to a film of 0.
    ViscosityTooSmall,
    PressureViscosityTooSmall,
    SpeedTooSmall,
    RoughnessTooSmall,
    GradeConductivity, // the grade's thermal conductivity must be more than 0
    EntrainmentAngle,  // the angle must be a finite number
    Flash,             // friction 0 or more, thermal properties more than 0, finite temperatures
    Thermal,           // a typed beta 0 or more, the oil's conductivity more than 0
};

// The Hamrock-Dowson fits hold for ellipticity ratios k from 1 to 8, entrainment along a principal
// axis.
constexpr double kFilmEllipticityMin = 1;
constexpr double kFilmEllipticityMax = 8;
// The range of Chittenden, Dowson, Dunn & Taylor's (1985) formula for any direction of
// entrainment, in the ratio of the reduced radii across and along the entrainment, Rs / Re.
constexpr double kChittendenRatioMin = 1.0 / 25;
constexpr double kChittendenRatioMax = 50;

struct FilmResults {
    bool computed = false;
    FilmProblem problem = FilmProblem::NoContact;
    bool lineContact = false;
    // The lubricant as used: eta0 and alpha, and for a grade its temperature, nu and rho.
    bool fromGrade = false;
    LubricantState lubricant;
    double reducedModulus = 0;      // E' = 2 / ((1 - nu1^2)/E1 + (1 - nu2^2)/E2), Pa
    double speed = 0;               // mean entrainment speed u = (u1 + u2) / 2, m/s
    double radius = 0;              // Rx along the entrainment (point) or the effective radius R (line), m
    double ellipticity = 1;         // point: k, the semi-axis across the entrainment over the one along it
    bool ellipticityInRange = true; // inside the range of the formula used
    double sliding = 0;             // sliding speed u1 - u2, m/s
    double slideToRoll = 0;         // |u1 - u2| / u
    double entrainmentAngle = 0;    // point: degrees from b toward a
    FilmFormula formula = FilmFormula::HamrockDowson;
    double radiusRatio = 1;     // point: Rs / Re, the reduced radius across the entrainment over the one along it
    double U = 0, G = 0, W = 0; // speed, material and load parameters (W' per length for a line)
    double central = 0;         // central film thickness, m
    double minimum = 0;         // minimum film thickness, m
    double minimumDowsonHigginson = 0; // line contact only, m
    // Gupta et al.'s thermal reduction (a grade, whose Walther line gives beta, or a typed beta):
    // the thermal
    // loading, the factor and the films multiplied by it; lambda and the regime follow them.
    bool thermalComputed = false;
    double thermalLoading = 0;
    double thermalFactor = 1;
    double centralThermal = 0, minimumThermal = 0; // m
    // The flash temperature (when asked for) and the largest contact temperature, degrees C.
    bool flashComputed = false;
    double peclet1 = 0, peclet2 = 0;
    double flashTemperature = 0; // K
    double contactTemperature = 0;
    bool flashInRange = true;
    bool aboveLimit = false;
    double combinedRoughness = 0; // sqrt(Rq1^2 + Rq2^2) with Rq = 1.25 Ra, m
    bool lambdaDefined = false;   // false for two smooth surfaces
    double lambda = 0;            // h_min / combined roughness
    LubricationRegime suggested = LubricationRegime::None;
};

// What the film needs of the contact.
struct FilmContact {
    bool line = false;
    // Principal relative curvatures A <= B, 1/m: the gap is A x^2 + B y^2 in the principal
    // axes (a line contact has A = 0).
    double A = 0, B = 0;
    double aOverB = 1; // point: the larger semi-axis over the smaller one (1 for a circle)
    double E1 = 0, nu1 = 0, E2 = 0, nu2 = 0;
    double Fn = 0;     // N
    double length = 0; // line: m
    // The Hertz contact: maximum and mean pressure, Pa, and the semi-axes a >= b (a line's half
    // width b), m, for the thermal reduction and the flash temperature.
    double p0 = 0, pMean = 0, a = 0, b = 0;
};

// E' = 2 / ((1 - nu1^2)/E1 + (1 - nu2^2)/E2), Pa.
double reducedModulus(double E1, double nu1, double E2, double nu2);

// Principal relative curvatures A <= B (1/m) of two bodies with principal radii R1x, R1y, R2x,
// R2y (m; negative concave, infinite or 9.9e200 and more flat) whose principal planes make an
// angle (degrees).
void principalRelativeCurvatures(double R1x, double R1y, double R2x, double R2y, double angleDegrees, double& A,
                                 double& B);

// The regime of a film parameter: below 1 boundary, 1 to 3 mixed, above 3 full film.
LubricationRegime regimeOfLambda(double lambda);

// The film of a contact that has valid results.
// Two films' inputs are the same, value for value (none equals none).
bool sameFilmInputs(const std::optional<FilmInputs>& a, const std::optional<FilmInputs>& b);

FilmResults filmThickness(const FilmInputs& inputs, const FilmContact& contact);

// The language line of the message of a film problem; -1 for none (None, and NoContact, where
// the contact's own message says why).
int filmProblemLanguageLine(FilmProblem problem);

// The formula's name in calvoro-cli and the Python module: "Pan-Hamrock", "Hamrock-Dowson",
// "Chittenden".
const char* filmFormulaName(FilmFormula formula);

// The regime's name in calvoro-cli and the Python module: "boundary", "mixed", "full film"; ""
// for none.
const char* lubricationRegimeName(LubricationRegime regime);

} // namespace calvoro
