#pragma once
// The results of one calculation as the JSON object calvoro-cli writes: under the program's own
// names (the default) or under those of the Python module (--names friendly). SI base units.
// Everything is written from the run's typed results; the designed texts (sDepth,
// sStressMaxLine, strHardness) are formed from them.
#include "session/codec/jsoncodec.h"
#include "run/runresults.h"

#include <string>
#include <vector>

namespace calvoro::cli {

// A number, or null where it is not finite (JSON has no NaN or infinity).
json::Json num(double v);
// The values of body 1 and body 2 as a two-element array.
json::Json pair(double body1, double body2);
// A list of texts as an array.
json::Json texts(const std::vector<std::string>& list);

// A point or line contact's results under the designed names, and under the module's names.
json::Json pointResults(const RunResults& r);
json::Json friendlyPointResults(const RunResults& r);
json::Json lineResults(const RunResults& r);
json::Json friendlyLineResults(const RunResults& r);
// The members written straight from the table of output quantities: under the friendly names
// null where there is no value (the module's NaN), under the designed names left out there.
void addTableQuantities(json::Json& o, const RunResults& r, bool friendly);
// The rows of the tangential force with partial or no slip.
void addTangentialLoad(json::Json& o, const TangentialLoad& t, bool line, bool friendly);
// Leaves out the subsurface maxima, their depths and the hardness that follows from them (the
// option --no-maxima), under either set of names.
void dropMaxima(json::Json& o, bool friendly);
// The answer of a line that could not be calculated.
json::Json failure(const std::string& message);

} // namespace calvoro::cli
