#pragma once
// The fit-coefficient table of the subsurface stress maxima (compiled in from
// resources/fits/MISESTRESCAFITS.txt): 83 lines "c4;c3;c2;c1;c0", four blocks of
// twenty Poisson's ratios separated by lines of zeros.
#include <array>
#include <string>

namespace calvoro {

// The table as text, CR LF line ends.
const std::string& misesTrescaFitsText();

// Line i (0..82) of the table as its five coefficients c4..c0; zeros for a line
// outside the table.
std::array<double, 5> misesTrescaFitLine(int i);

} // namespace calvoro
