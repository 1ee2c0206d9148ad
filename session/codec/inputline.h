#pragma once
// One calculation as calvoro-cli reads it, from an input line (JSON Lines, under the program's
// own member names or the Python module's) or from a case file: the inputs in SI base units, the
// options as the window hands them to the engines, the slip option and the materials' maximum
// stresses. Reading stops at the first fault, which the returned text names; the calculation
// itself is the tool's.
#include "engine/calculation.h"
#include "run/film.h"
#include "run/profilesettings.h"
#include "run/rules/tangentialload.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace calvoro {

// The longest input line the tool reads, in bytes.
inline constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;

struct InputLine {
    bool lineContact = false;
    CalculationInputs inputs;
    CalculationOptions options;
    int slipMode = kSlipFull;
    bool hasSigmaMax1 = false, hasSigmaMax2 = false;
    double sigmaMax1 = 0, sigmaMax2 = 0; // Pa
    bool hasDiameters = false;           // dblD1 and dblD2 both given
    // The lubricant film, when the line gives any of its members.
    std::optional<FilmInputs> film;
    // The profiled contact ("profile", as a case holds it), solved beside the Hertz contact.
    std::optional<ProfileSettings> profile;
};

// Reads one input line; a line holding a case ("format": "calvoro-case") is read as that case.
// Empty when read, else why not.
std::string readInputLine(std::string_view text, InputLine& out);

// What an input member holds, under any of its names; nothing for a name that is no input. Json:
// an object of a case (the sweep, the film).
enum class InputMemberKind { Number, Flag, Text, Json };
std::optional<InputMemberKind> inputMemberKind(const std::string& name);

// Reads the text of a case file (at most kMaxCaseBytes). Empty when read, else why not.
std::string readCaseInput(std::string_view text, InputLine& out);

} // namespace calvoro
