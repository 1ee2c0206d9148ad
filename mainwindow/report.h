#pragma once
// The clipboard report: every input and result as shown on the main window,
// tab-separated label and value lines with CR LF line ends, in the selected
// language and unit system.
#include <QString>

namespace calvoro {

class MainCalvoro;

// Builds the report from the window's boxes, labels and language table.
QString MakeTextString(MainCalvoro& w);
// Puts the report on the clipboard and tells the user.
void picCopy_Click(MainCalvoro& w);

} // namespace calvoro
