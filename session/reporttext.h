#pragma once
// The clipboard report: every input as typed and every result as the result panels show it,
// tab-separated label and value lines with CR LF line ends, in the session's language and
// unit system.
#include <QString>

namespace calvoro {

class CalculationSession;

QString MakeTextString(const CalculationSession& session);

// A text from outside the program (a material name, a case name) as one line of a report:
// each run of line breaks, tabs and other control characters becomes one blank, so that it
// adds no row and no column.
QString oneLineText(const QString& text);

} // namespace calvoro
