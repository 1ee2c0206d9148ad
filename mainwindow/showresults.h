#pragma once
// The result number texts put on labels: the session's formatter with the unit going to
// a label of its own or after the number.
#include "session/resulttext.h"

#include <QString>

class QLabel;

namespace calvoro {

// Returns the number text. When unitLabel is given its text becomes the unit;
// otherwise outText (when given) receives a blank followed by the unit.
QString ShowResults(bool bSI, double siValue, DisplayQuantity q, QLabel* unitLabel = nullptr,
                    QString* outText = nullptr);

} // namespace calvoro
