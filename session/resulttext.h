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

// Kept for identical digits: a few texts brought their value to the base unit with arithmetic of
// their own before the formatter took SI values, and on exact rounding halves the last digit shown
// depends on it (1.105e-11 m is "0.0110 nm" as metres times 1e6, "0.0111 nm" as metres over 1e-6).
// A length in metres as the graph window's contour read-out and its depths of the maxima show it:
// metres times 1e6 into um.
ShownValue formatReadOutLength(bool bSI, double metres);
// The mean pressure p0 / 1.5 of a point contact as its tooltip shows it: p0 over 1.5e6 into MPa.
ShownValue formatMeanPressure(bool bSI, double p0);

} // namespace calvoro
