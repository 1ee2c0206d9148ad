#pragma once
// The last step of a run: the lubricant film and the strength margins of its contact, closed
// forms on the results and on the roughness corrections the engines applied. SI units.
#include "engine/linecontact.h"
#include "engine/pointcontactstate.h"
#include "run/runinputs.h"
#include "run/runresults.h"
#include "run/strengthmargins.h"

#include <array>
#include <functional>

namespace calvoro {

// How the maxima of the contact of `inputs` follow the normal force, with the dry roughness
// correction the engine applied at the inputs' force (its state after the run).
ForceScaling forceScalingOf(const RunInputs& inputs, const PointContactState& point, const LineContactState& line);

// The maxima of both bodies recalculated at the normal force F (N) with the tangential force in
// the same ratio to it; false when the contact has no results there.
using MaximaAtForce = std::function<bool(double F, std::array<BodyMaxima, 2>& maxima)>;

// The film (when inputs.film is given) and the margins of successful results, with the film's
// warning. Results that did not succeed get neither. recalculate serves the margins whose field
// changes its shape with the force (no slip on rough surfaces); without it they keep the scaling.
void addFilmAndMargins(const RunInputs& inputs, const PointContactState& point, const LineContactState& line,
                       RunResults& results, const MaximaAtForce& recalculate = {});

} // namespace calvoro
