#pragma once
// The language lines of the lubricant film and the strength margins, named without Qt: the
// run's warning and messages, the film panel, the lubricant list, the report. They follow all
// other lines of the tables, from kFilmFirstLine on in this order; only that number moves when
// lines are added before them.
namespace calvoro {

constexpr int kFilmFirstLine = 494;

enum FilmLanguageLine {
    kFilmTitleLine = kFilmFirstLine, // "Lubricant film and strength"
    kFilmSpeed1Line,                 // "Surface speed 1"
    kFilmSpeed2Line,                 // "Surface speed 2"
    kFilmMeanSpeedLine,              // "Mean entrainment speed"
    kFilmEntrainmentLine,            // "Entrainment"
    kFilmAlongBLine,                 // "along b"
    kFilmAlongALine,                 // "along a"
    kFilmLubricantLine,              // "Lubricant"
    kFilmTypedValuesLine,            // " Typed values": first entry of the lubricant box
    kFilmEta0Line,                   // "Viscosity eta0"
    kFilmAlphaLine,                  // "Pressure-viscosity coefficient alpha"
    kFilmTemperatureLine,            // "Temperature"
    kFilmRa1Line,                    // "Roughness Ra 1"
    kFilmRa2Line,                    // "Roughness Ra 2"
    kFilmCentralLine,                // "Central film thickness"
    kFilmMinimumLine,                // "Minimum film thickness"
    kFilmMinimumDHLine,              // "Minimum film (Dowson-Higginson)"
    kFilmLambdaLine,                 // "Film parameter lambda"
    kFilmSuggestedLine,              // "Suggested regime:"
    kFilmUseRegimeLine,              // "Use" and its tooltip on the next line
    kFilmUseRegimeTipLine,
    kFilmEllipticityLine,      // k outside 1..8: the film is less reliable
    kFilmSafetyMisesLine,      // "Safety factor von Mises"
    kFilmSafetyTrescaLine,     // "Safety factor Tresca"
    kFilmForceMisesLine,       // "Force at allowed stress, von Mises"
    kFilmForceTrescaLine,      // "Force at allowed stress, Tresca"
    kFilmViscosityProblemLine, // the FilmProblem messages, in their order
    kFilmPressureViscosityProblemLine,
    kFilmSpeedProblemLine,
    kFilmRoughnessProblemLine,
    kFilmGradeViscositiesProblemLine,
    kFilmGradeDensityProblemLine,
    kFilmTemperatureProblemLine,
    kFilmEditListLine, // "Edit list..." and its tooltip on the next line
    kFilmEditListTipLine,
    kFilmListProblemLine,     // followed by a line break and the reason
    kFilmListLineProblemLine, // %1: the line number
    kFilmListTooLargeLine,
    kFilmNoForceLine,     // tooltip of a force without results
    kFilmReportTitleLine, // the report's section
    kFilmFilmLine,        // "Lubricant film"
    kFilmMarginsLine,     // "Strength margins"
    kFilmGradeStateLine,  // %1 kinematic viscosity and %2 density with their units
    kFilmLambdaTipLine,   // how lambda is formed
    kFilmNoAllowedLine,   // tooltip of a margin without an allowed stress
    kFilmMarginsTipLine,  // how the force at the allowed stress is found
    kFilmLastLine = kFilmMarginsTipLine
};

// Added after the case files' lines: the message of FilmProblem::OutOfRange.
constexpr int kFilmOutOfRangeProblemLine = 543;

// Added later: the film inputs that are no finite number or too small to calculate with, in the
// order of FilmProblem.
enum FilmInputProblemLine {
    kFilmViscosityNotFiniteLine = 549,
    kFilmPressureViscosityNotFiniteLine,
    kFilmSpeedNotFiniteLine,
    kFilmRoughnessNotFiniteLine,
    kFilmViscosityTooSmallLine,
    kFilmPressureViscosityTooSmallLine,
    kFilmSpeedTooSmallLine,
    kFilmRoughnessTooSmallLine,
};

// Added for the film and the contact at operating temperature, from kFilmOperatingFirstLine on.
constexpr int kFilmOperatingFirstLine = 676;

enum FilmOperatingLine {
    kFilmSlidingLine = kFilmOperatingFirstLine, // "Sliding speed u1 - u2"
    kFilmSlideToRollLine,                       // "Slide-to-roll ratio"
    kFilmAtAngleLine,                           // "at an angle"
    kFilmAngleLine,                             // "Angle from b toward a"
    kFilmFormulaLine,                           // "Film formula"
    kFilmAlphaOfClassLine,                      // "alpha at the temperature %1 (Gold et al. 2001, %2 oil)"
    kFilmThermalFactorLine,                     // "Thermal factor (Gupta et al.)"
    kFilmCentralThermalLine,                    // "Central film, thermal"
    kFilmMinimumThermalLine,                    // "Minimum film, thermal"
    kFilmThermalTipLine,                        // "Isothermal film times the thermal reduction factor of Gupta,"
    kFilmContactTemperatureTitleLine,           // "Contact temperature"
    kFilmFrictionLine,                          // "Friction coefficient"
    kFilmBulkTemperatureLine,                   // "Bulk temperature"
    kFilmLimitLine,                             // "Temperature limit"
    kFilmConductivityLine,                      // "Thermal conductivity %1"
    kFilmBodyDensityLine,                       // "Density %1"
    kFilmSpecificHeatLine,                      // "Specific heat %1"
    kFilmFlashLine,                             // "Flash temperature"
    kFilmContactTemperatureLine,                // "Maximum contact temperature"
    kFilmPecletLine,                            // "Peclet numbers 1, 2"
    kFilmAboveLimitLine,                        // "The maximum contact temperature is above the temperature lim"
    kFilmPecletRangeLine,                       // "Blok's flash temperature of a line contact holds for Peclet "
    kFilmFlashProblemLine,                      // "Friction must be 0 or more; thermal conductivity, density an"
    kFilmAngleProblemLine,                      // "The entrainment angle must be a number."
    kFilmGradeConductivityProblemLine,          // "The lubricant's thermal conductivity must be more than 0."
    kFilmFlashTipLine,                          // "Blok's flash temperature with the heat shared so that both s"
    kFilmThermalProblemLine,                    // typed beta or conductivity out of range
    kFilmBetaLine,                              // "Temperature-viscosity coefficient beta"
    kFilmOilConductivityLine,                   // "Oil thermal conductivity"
    kFilmBulkAndLimitLine,                      // "Bulk temperature, limit"
    kFilmMeanAndSlidingLine,                    // "Entrainment, sliding speed"
    kFilmOperatingLastLine = kFilmMeanAndSlidingLine
};

} // namespace calvoro
