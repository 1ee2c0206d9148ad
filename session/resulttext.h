#pragma once
// Number texts of the result panels, the report and the graph window: picks the
// unit prefix and the number pattern by magnitude, in SI or imperial units, around
// the base unit the table of display units gives the quantity (resultBaseUnit).
#include "run/displayunits.h"

#include <QString>

namespace calvoro {

// A value as shown: the number text in the user's locale and its unit.
struct ShownValue {
    QString number;
    QString unit;
};

// siValue is in SI base units (m, Pa, N/m, N, J). The result rows are those of
// small lengths, stresses, stiffnesses, forces and energies; any other quantity, or
// a value that is not finite, gives an empty number and unit ("0" for zero).
ShownValue formatResult(bool bSI, double siValue, DisplayQuantity q);

} // namespace calvoro
