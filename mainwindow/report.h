#pragma once
// The clipboard report of the main window: every input and result as shown, tab-separated
// label and value lines with CR LF line ends, in the selected language and unit system.
#include <QString>

namespace calvoro {

class MainCalvoro;

// The session's report after the window handed it its options; changes nothing shown.
QString MakeTextString(MainCalvoro& w);
// Puts the report on the clipboard and tells the user.
void picCopy_Click(MainCalvoro& w);

} // namespace calvoro
