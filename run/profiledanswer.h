#pragma once
// The profiled contact of one calculation as calvoro-cli and the Python module answer it: the
// profile settings (lengths, axial profiles, tilt, height maps, resolution) on the bodies,
// materials and force of a run's inputs, checked and solved, every fault said in English. Both
// call this one function, so their numbers are the same to the last bit. SI units. No Qt.
#include "run/profiledrun.h"
#include "run/profilesettings.h"
#include "run/runinputs.h"

#include <string>
#include <vector>

namespace calvoro {

struct ProfiledAnswer {
    bool ok = false;
    std::string message;               // why there is no answer; empty when ok
    std::vector<std::string> warnings; // remarks on an answer (a maximum on the deepest level)
    ProfiledRunResults results;        // with ok: the solution
};

// The depth levels of the subsurface stresses of an answer.
inline constexpr int kProfiledAnswerDepthLevels = 32;

// A fault of the settings in words, naming the body and the bound (m) it broke.
std::string profileFaultMessage(const ProfileInputFault& fault);

// The settings solved on the bodies, materials and force (and a point contact's angle) of `in`;
// `stresses`: with the subsurface stresses of both bodies. Never throws.
ProfiledAnswer answerProfiled(const RunInputs& in, const ProfileSettings& settings, bool stresses);

} // namespace calvoro
