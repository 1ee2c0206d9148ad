#pragma once
// The results of one calculation as the JSON object calvoro-cli writes: under the program's own
// names (the default) or under those of the Python module (--names friendly). SI base units.
#include "session/codec/jsoncodec.h"
#include "engine/calculation.h"
#include "run/rules/tangentialload.h"

#include <array>
#include <string>
#include <vector>

namespace calvoro::cli {

// A number, or null where it is not finite (JSON has no NaN or infinity).
json::Json num(double v);
// The values of body 1 and body 2 as a two-element array.
json::Json pair(double body1, double body2);
// A list of texts as an array.
json::Json texts(const std::vector<std::string>& list);
// The four depths of the engine's depth text (shear 1, shear 2, von Mises 1, von Mises 2),
// positive below the surface; NaN when the text has no four numbers.
std::vector<double> depthsFromText(const std::string& text);

// A point contact's results under the designed names, and under the module's names (aAlongX:
// the larger semi-axis a lies along the bodies' x).
json::Json pointResults(const CalculationResults& r, bool aAlongX);
json::Json friendlyPointResults(const CalculationResults& r, const CalculationInputs& in, double pMean, bool aAlongX);
// A line contact's results under the designed names, and under the module's names (lr: the
// engine's result list).
json::Json lineResults(const CalculationResults& r);
json::Json friendlyLineResults(const CalculationResults& r, const std::array<double, 11>& lr);
// The rows of the tangential force with partial or no slip.
void addTangentialLoad(json::Json& o, const TangentialLoad& t, bool line, bool friendly);
// Leaves out the subsurface maxima, their depths and the hardness that follows from them (the
// option --no-maxima), under either set of names.
void dropMaxima(json::Json& o, bool friendly);
// The answer of a line that could not be calculated.
json::Json failure(const std::string& message);

} // namespace calvoro::cli
