#pragma once
// The texts of the profile window's boxes and unit captions, shared by its controls and its
// settings: a value in the unit system shown, with the locale's decimal separator.
#include "run/displayunits.h"

#include <QString>

namespace calvoro {

// The lines of the graph window's picture buttons, which the profile window shares.
constexpr int kSavePictureLine = 422, kCopyPictureLine = 424, kPrintPictureLine = 426;

// The unit caption of q in the unit system (the micro sign where it has one).
QString profileUnitCaption(DisplayQuantity q, bool si);
// The SI value si of q as a box shows it in the unit system (8 significant digits, no grouping).
QString profileBoxText(double si, DisplayQuantity q, bool siUnits);

} // namespace calvoro
