#pragma once
// The clipboard report: every input and result as shown on the main window,
// tab-separated label and value lines with CR LF line ends, in the selected
// language and unit system.
#include <QString>

class QLabel;

namespace calvoro {

class MainCalvoro;

// Builds the report from the window's boxes, labels and language table; changes nothing.
QString MakeTextString(MainCalvoro& w);
// Puts the report on the clipboard and tells the user.
void picCopy_Click(MainCalvoro& w);

// A body's minimum hardness as shown: "HB<v> ;  HV<v> ;  HRC<v>", each part only
// when its value label is shown, blanks removed from the values.
QString hardnessText(const QLabel* hb, const QLabel* hv, const QLabel* hrc);

} // namespace calvoro
