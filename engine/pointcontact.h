#pragma once
// The point (elliptical) contact engine: the Hertz solution of two bodies with double
// curvature at any angle between their principal planes, with roughness corrections and
// everything derived from it. SI units throughout (m, N, Pa, J).
#include "engine/calculation.h"
#include "engine/enginehost.h"
#include "engine/pointcontactstate.h"

#include <string>

namespace calvoro {

class PointContactEngine {
public:
    EngineHost host; // error log, progress, iteration-limit warning, language lines

    // Runs the whole point-contact pipeline. `out` is in/out: members the run does not
    // reach keep what the caller passed in (the window passes its current results).
    [[nodiscard]] bool calcHertz(const CalculationInputs& in, const CalculationOptions& opt, CalculationResults& out);
    const PointContactState& state() const { return m_state; }

private:
    PointContactState m_state;
};

// Checks the four principal radii (m) of a point contact; on failure `message` holds the text.
[[nodiscard]] bool checkRadii(double dblR11, double dblR12, double dblR21, double dblR22, std::string& message,
                              const EngineHost& host);

} // namespace calvoro
