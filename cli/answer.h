#pragma once
// calvoro-cli's answer to one calculation read from a line or a case file: the results under the
// designed or the friendly names, the refusals of the window's rules, the validity warnings, the
// film and the strength margins. Each answer stands alone (its own engines and error log), so
// answers can be given on several threads at once.
#include "cli/profileoutput.h"
#include "engine/enginehost.h"
#include "session/codec/inputline.h"
#include "session/codec/jsoncodec.h"

#include <string>

namespace calvoro::cli {

// One calculation as the input line or case file gave it, under the designed names (the verdict
// under "ok" and "strErrorMessage"); maxima false: without the subsurface maxima (--no-maxima).
// A line with a profile is also solved numerically, its pressure map written to `map`.
json::Json calculate(const InputLine& input, MemoryErrorLog& log, bool friendly, bool maxima,
                     const PressureMapTarget& map = {});

// The tool's own members of an answer under the Python module's names ("valid", "message"); an
// answer that was not calculated keeps no numbers, as the module gives NaN for it.
json::Json withFriendlyVerdict(json::Json o);

// One line or case read and calculated; a fault of the reading (`readError`) is the answer.
json::Json answer(const std::string& readError, const InputLine& input, bool friendly, bool maxima,
                  const PressureMapTarget& map = {});

} // namespace calvoro::cli
