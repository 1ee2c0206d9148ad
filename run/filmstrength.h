#pragma once
// The last step of a run: the lubricant film and the strength margins of its contact, closed
// forms on the results and on the roughness corrections the engines applied. SI units.
#include "engine/linecontact.h"
#include "engine/pointcontactstate.h"
#include "run/runinputs.h"
#include "run/runresults.h"
#include "run/strengthmargins.h"

namespace calvoro {

// How the maxima of the contact of `inputs` follow the normal force, with the dry roughness
// correction the engine applied at the inputs' force (its state after the run).
ForceScaling forceScalingOf(const RunInputs& inputs, const PointContactState& point, const LineContactState& line);

// The film (when inputs.film is given) and the margins of successful results, with the film's
// warning. Results that did not succeed get neither.
void addFilmAndMargins(const RunInputs& inputs, const PointContactState& point, const LineContactState& line,
                       RunResults& results);

} // namespace calvoro
