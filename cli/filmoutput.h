#pragma once
// calvoro-cli's lubricant film and strength margins: the film's input members, and the film and
// margins of a calculated line under the designed or the friendly names (SI base units).
#include "cli/json.h"
#include "run/runresults.h"

#include <string>

namespace calvoro::cli {

// Reads the film's members of a line (under their designed names: speed or dblSpeed1 and
// dblSpeed2, dblEta0, dblAlpha, entrainment, dblFilmRa1, dblFilmRa2). `film` is empty when
// the line asks for no film; the text is why the members cannot be read.
std::string readFilmInputs(const json::Value& obj, std::optional<FilmInputs>& film);

// Adds the film (when asked for) and the margins of the results to the output object, and the
// film's warning text to `warnings`.
void addFilmAndMarginsOutput(json::Value& out, const RunResults& r, bool friendly, std::vector<std::string>& warnings);

} // namespace calvoro::cli
