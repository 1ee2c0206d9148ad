#pragma once
// A sweep shows its inputs and results in the program's display units: the inputs in the units
// of the main window's boxes and the film panel's, lengths of the contact in um or mil as the
// graph window shows them.
#include "run/displayunits.h"

namespace calvoro {

using SweepUnit = DisplayQuantity;

// Two results share a value axis when they share a unit.
inline bool sameAxisUnit(SweepUnit a, SweepUnit b) {
    return a == b;
}

} // namespace calvoro
