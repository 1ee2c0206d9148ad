#pragma once
// Language lines that a list or a report row picks by position: the lubrication regimes (list
// positions 0 to 3), the slip options (0 sliding, 1 partial slip, 2 no slip), the two bodies, the
// material editor's column captions and the titles of the main window's panels.
#include "language/english/linenames.h"

#include <array>

namespace calvoro::lines {

inline constexpr std::array<int, 4> kLubricationRegimes = {kSelectLubricationRegime, kBoundaryLubrication,
                                                           kMixedLubrication, kFullFilm};
inline constexpr std::array<int, 3> kSlipOptions = {kSliding, kPartialSlip, kNoSlip};
inline constexpr std::array<int, 2> kBodies = {kBody1_9, kBody2_10};
inline constexpr std::array<int, 5> kMaterialColumns = {kCode, kName, kYoungsModulus, kPoissonSRatio_203,
                                                        kMaximumStress_204};
// The titles of the main window's panels lblPic(1) to lblPic(13), in the order of their numbers.
inline constexpr std::array<int, 13> kPanelTitles = {kContact,
                                                     kForce_3,
                                                     kSettings,
                                                     kResults_5,
                                                     kResults_6,
                                                     kLifetime,
                                                     kMaterialProperties,
                                                     kBody1_9,
                                                     kBody2_10,
                                                     kDimensionsAndContactType,
                                                     kBody1_12,
                                                     kBody2_13,
                                                     kResults_14};

// The line of a lubrication regime; a position outside the list names none chosen.
inline int lubricationRegimeLine(int regime) {
    return regime >= 0 && regime < int(kLubricationRegimes.size()) ? kLubricationRegimes[regime]
                                                                   : kSelectLubricationRegime;
}

// The line of a slip option (0 to 2); the option of sliding for any other.
inline int slipOptionLine(int mode) {
    return mode >= 0 && mode < int(kSlipOptions.size()) ? kSlipOptions[mode] : kSliding;
}

} // namespace calvoro::lines
