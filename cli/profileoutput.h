#pragma once
// calvoro-cli's profiled contact: a line or case with a "profile" member is also solved
// numerically (run/profiledanswer.h), and its summary numbers are written beside the Hertz
// results under the designed or the friendly names, as CSV columns, and its pressure map to a
// file in the directory of --pressure-map. SI base units.
#include "cli/csvio.h"
#include "run/profilesettings.h"
#include "run/runinputs.h"
#include "session/codec/jsoncodec.h"

#include <cstddef>
#include <string>
#include <vector>

namespace calvoro::cli {

// Where a line's pressure map goes: the directory chosen on the command line (empty: no maps)
// and the number of the line, row or case file, from which the program makes the file's name.
struct PressureMapTarget {
    std::string directory;
    std::size_t item = 0;
};

// The name of the pressure map of item n, made by the program: "pressure-map-<n>.csv".
std::string pressureMapName(std::size_t item);

// Solves the profiled contact of `in` and adds its members to the answer; maxima false
// (--no-maxima): without the subsurface stresses.
void addProfiledOutput(json::Json& out, const RunInputs& in, const ProfileSettings& settings, bool friendly,
                       bool maxima, const PressureMapTarget& map);
// The members of a profiled contact that was not solved because the line was refused.
void addProfiledRefusal(json::Json& out, const std::string& message, bool friendly);

// The CSV columns of the profiled contact, after the others.
void appendProfileColumns(std::vector<csv::OutputColumn>& columns, bool friendly);

// The output members of the profiled contact under one set of names (for the help and tests).
std::vector<std::string> profileMemberNames(bool friendly);

} // namespace calvoro::cli
