#pragma once
// Number texts of the result panels, the report and the graph window: picks the
// unit prefix and the number pattern by magnitude, in SI or imperial units.
// The caller scales the value to the base of its unit key: micrometres for "um",
// MPa for "MPa", N/m for "N/m", N for "N", J for "mJ" (and lbf for "Lbf").
#include <QString>

namespace calvoro {

// A value as shown: the number text in the user's locale and its unit.
struct ShownValue {
    QString number;
    QString unit;
};

// An unknown key or a value that is not finite gives an empty number and unit.
ShownValue formatResult(bool bSI, double value, const QString& unitKey);

} // namespace calvoro
