#pragma once
// calvoro-cli's lubricant film and strength margins: the film and margins of a calculated line
// under the designed or the friendly names (SI base units); the film's input members are read
// with the line (session/codec/inputline.h).
#include "session/codec/jsoncodec.h"
#include "run/runresults.h"

namespace calvoro::cli {

// Adds the film (when asked for) and the margins of the results to the output object; the film's
// warning is among the run's warnings.
void addFilmAndMarginsOutput(json::Json& out, const RunResults& r, bool friendly);

} // namespace calvoro::cli
