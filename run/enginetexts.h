#pragma once
// The few results the engines still hand over as texts, read into numbers in this one place:
// the depth list, the hardness list and the entries of the error log. SI units.
#include "run/runresults.h"

#include <array>
#include <string>

namespace calvoro {

// The four depth coordinates of an engine's depth list (shear 1, shear 2, von Mises 1,
// von Mises 2; m, negative below the surface). False unless the list has four fields.
bool depthCoordinatesOf(const std::string& text, std::array<double, 4>& z);

// The hardness of the engine's hardness text: empty (no value), "Unrealistic", or HB1, HV1, HRC1,
// HB2, HV2, HRC2 as whole numbers.
Hardness hardnessOf(const std::string& text);

// An error-log entry: date and time, "Sub-procedure: " with the name, the description, then the
// diagnostic lines, separated by CR LF.
TrappedError trappedErrorOf(const std::string& entry);

} // namespace calvoro
