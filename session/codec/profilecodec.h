#pragma once
// The profiled contact of a case, as JSON: one object under "profile" with each body's axial
// profile, length and height map, the tilt, the grid's resolution and the stress measure shown
// (SI units: m, N, rad). The case files of the window and calvoro-cli's lines read and write it
// through these two functions. A case without it has no profiled contact; older cases open
// unchanged. No Qt.
#include "run/profilesettings.h"
#include "session/codec/jsoncodec.h"

#include <string>

namespace calvoro {

inline constexpr const char* kProfileMember = "profile";

// The settings as a JSON object. Members of a body's profile that its kind does not use are left
// out; a measured profile's table is an array of [position, drop] pairs, a height map an object
// with its origin, spacing and rows of heights.
json::Json profileObject(const ProfileSettings& settings);

// Reads the object; empty when it is good (then `out` holds it), else the member that is wrong
// ("profile", "profile.body1.kind", "profile.tilt"): a value of the wrong kind, a word this version does
// not know, a table or height map that is not rectangular or has no rows. The numbers' ranges
// are the solver's to check. `out` is left as it was on a fault.
std::string readProfileObject(const json::Json& object, ProfileSettings& out);

} // namespace calvoro
