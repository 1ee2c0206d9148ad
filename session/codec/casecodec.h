#pragma once
// Case files (.calvoro) without Qt: the one reader and the one writer of a case, shared by the
// window, the report and calvoro-cli. A case is one UTF-8 JSON object with "format":
// "calvoro-case" and "version": 1, the inputs in SI base units under calvoro-cli's names, the
// window's options, the unit system, the language, the material names shown, free notes, the
// parameter sweep and the lubricant film (member names in run/rules/casemembers.h). Members
// this version does not know are kept and written back.
#include "engine/calculation.h"
#include "run/film.h"
#include "run/rules/inputvalues.h"
#include "run/rules/sessionoptions.h"
#include "run/profilesettings.h"
#include "run/sweeps/sweepsettings.h"
#include "session/codec/jsoncodec.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace calvoro {

// The largest case file the program reads: far above what the window writes (a case whose notes
// hold a few MB), small enough to read and check at once.
inline constexpr std::size_t kMaxCaseBytes = std::size_t{16} << 20;

// The film panel's inputs in a case file: one object under "film" (SI units; the lubricant's
// grade with its data, so that a case opens alike on a computer whose list lacks it). A case
// without it has no film; this program's older cases open unchanged.
inline constexpr const char* kFilmMember = "film";

struct FilmCase {
    bool open = false; // the panel is open: the film is part of the calculation
    FilmInputs inputs; // SI values; inputs.grade set when a grade of the list is chosen
};

struct CaseRecord {
    // SI values; a radius behind a checked "Infinite" box is the typed one.
    CalculationInputs inputs;
    // The materials' maximum stresses, Pa, when their boxes hold one.
    bool hasSigmaMax1 = false, hasSigmaMax2 = false;
    double sigmaMax1 = 0, sigmaMax2 = 0;
    SessionOptions options;
    bool unitsSI = true;
    int language = 0;                   // 0 English, 1 Nederlands
    std::string material1, material2;   // UTF-8, the names shown; empty: the values were typed by hand
    std::string notes;                  // UTF-8
    std::optional<SweepSettings> sweep; // none: no sweep was set up
    // The film panel's inputs; none in a case without a film (and in this program's older cases).
    std::optional<FilmCase> film;
    json::Json unknown = json::Json::object(); // members of a newer or other writer, kept as they are
    // The profiled contact (session/codec/profilecodec.h); none in a case without one.
    std::optional<ProfileSettings> profile;
};

// Why a file is not a case this program opens.
enum class CaseProblem {
    None,
    Unreadable,   // the file could not be read at all
    TooLarge,     // more than kMaxCaseBytes
    Damaged,      // not JSON: line and column say where the reading stopped
    NotACase,     // JSON, but not a Calvoro case
    NewerVersion, // a case of a newer format version
    BadValue,     // a member of this version with a value of the wrong kind
    OutOfRange,   // a member with a value outside its range (see inputvalues.h)
};

struct CaseFault {
    CaseProblem problem = CaseProblem::None;
    int line = 0, column = 0; // Damaged: 1-based place of the fault
    // Damaged: the reader's words; BadValue, OutOfRange: the member; NewerVersion: its version.
    std::string detail;
    ValueFault valueFault = ValueFault::None; // OutOfRange: what is wrong with it
    double value = 0;                         // OutOfRange: the value
    bool ok() const { return problem == CaseProblem::None; }
};

// True for a JSON object marked as a case.
bool isCaseDocument(const json::Json& document);

// Reads a case from the text of a file, or from a document already parsed. Only a good case fills
// `out`; anything else leaves it as it was.
CaseFault readCaseText(std::string_view text, CaseRecord& out);
CaseFault readCaseDocument(const json::Json& document, CaseRecord& out);

// The case as a JSON object (unknown members included), and as the text of a file: indented, or
// on one line (then it is also a valid input line of calvoro-cli); the format and the version
// first, the other members in name order.
json::Json caseDocument(const CaseRecord& record);
std::string caseText(const CaseRecord& record, bool oneLine = false);

} // namespace calvoro
