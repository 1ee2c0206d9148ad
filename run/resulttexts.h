#pragma once
// The designed result texts, formed from the typed results where they are shown or written
// (calvoro-cli's designed members, the settings report): the point engine's depth list, a line
// contact's lists of four and the hardness list, and the warnings in English. Nothing reads them
// back into numbers.
#include "run/runresults.h"

#include <string>
#include <vector>

namespace calvoro {

// " z1; z2; z3; z4": the depth coordinates of shear 1, shear 2, von Mises 1 and von Mises 2
// (m, negative below the surface) with 15 significant digits, as the point engine wrote them.
std::string pointDepthText(const RunResults& r);

// "a;b;c;d" with each number in its shortest round-trip form, as the line engine writes its lists.
std::string lineListText(double a, double b, double c, double d);

// "HB1,HV1,HRC1,HB2,HV2,HRC2", "Unrealistic", or empty when there is no value.
std::string hardnessText(const Hardness& h);

// The run's warnings as calvoro-cli and the Python module write them: each in its English line
// with SI units, a loop stopped on its cap in the window's own words.
std::vector<std::string> englishWarningTexts(const RunResults& r);

} // namespace calvoro
