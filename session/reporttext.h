#pragma once
// The clipboard report: every input as typed and every result as the result panels show it,
// tab-separated label and value lines with CR LF line ends, in the session's language and
// unit system.
#include <QString>

namespace calvoro {

class CalculationSession;

QString MakeTextString(const CalculationSession& session);

} // namespace calvoro
