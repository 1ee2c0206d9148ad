#pragma once
// The member names of a case file (.calvoro), shared by the session that reads and writes
// case files and by calvoro-cli, which reads them as input lines: one list of names, so the
// two can never disagree. A case is one JSON object; the inputs are in SI base units (m, N,
// Pa; the angle in degrees) under calvoro-cli's names, the window's options after them.
#include "engine/calculation.h"

namespace calvoro::casefile {

// "format": "calvoro-case" marks an object as a case; "version" is the format's version.
inline constexpr const char* kFormatMember = "format";
inline constexpr const char* kFormatValue = "calvoro-case";
inline constexpr const char* kVersionMember = "version";
// The version this program writes and the newest it reads.
inline constexpr int kVersion = 1;

// The numeric inputs held in CalculationInputs, in the order they are written.
struct NumberMember {
    const char* name;
    double CalculationInputs::*member;
};
inline constexpr NumberMember kNumberMembers[] = {
    {"dblR11", &CalculationInputs::dblR11},       {"dblR12", &CalculationInputs::dblR12},
    {"dblR21", &CalculationInputs::dblR21},       {"dblR22", &CalculationInputs::dblR22},
    {"dblE1", &CalculationInputs::dblE1},         {"dblE2", &CalculationInputs::dblE2},
    {"dblNu1", &CalculationInputs::dblNu1},       {"dblNu2", &CalculationInputs::dblNu2},
    {"dblFn", &CalculationInputs::dblFn},         {"dblAngle", &CalculationInputs::dblAngle},
    {"dblLength", &CalculationInputs::dblLength}, {"dblD1", &CalculationInputs::dblD1},
    {"dblD2", &CalculationInputs::dblD2},         {"dblRa1", &CalculationInputs::dblRa1},
    {"dblRa2", &CalculationInputs::dblRa2},       {"uFric", &CalculationInputs::uFric},
    {"dblFtan", &CalculationInputs::dblFtan},
};

// The materials' maximum stresses, Pa; absent when the box is empty (no check).
inline constexpr const char* kSigmaMax1 = "dblSigmaMax1";
inline constexpr const char* kSigmaMax2 = "dblSigmaMax2";

// Options that calvoro-cli also reads.
inline constexpr const char* kContact = "contact"; // "point" or "line"
inline constexpr const char* kContactPoint = "point";
inline constexpr const char* kContactLine = "line";
inline constexpr const char* kTraction = "traction";       // tangential force on
inline constexpr const char* kRolling = "rolling";         // rolling instead of static
inline constexpr const char* kFreeRolling = "freeRolling"; // free rather than tractive rolling
// The "Infinite" boxes of R1y, R2x and R2y: the radius counts as flat; the typed radius stays
// in its member, so clearing the box brings it back.
inline constexpr const char* kInfinite12 = "chkInf12";
inline constexpr const char* kInfinite21 = "chkInf21";
inline constexpr const char* kInfinite22 = "chkInf22";
// The slip option: 0 full slip, 1 partial slip, 2 no slip, -1 none chosen.
inline constexpr const char* kSlipMode = "slipMode";
// The lubrication regime (0 none, 1..3) and the positions in the two load-cycle lists; together
// they give the load-cycle factors (loadCycleFactor below).
inline constexpr const char* kLubrication = "lubrication";
inline constexpr const char* kLoadCycles1 = "loadCycles1";
inline constexpr const char* kLoadCycles2 = "loadCycles2";

// What the window shows besides the calculation.
inline constexpr const char* kUnits = "units"; // "SI" or "imperial"
inline constexpr const char* kUnitsSI = "SI";
inline constexpr const char* kUnitsImperial = "imperial";
inline constexpr const char* kLanguage = "language"; // "English" or "Nederlands": the language table's index
inline constexpr const char* kLanguageNames[] = {"English", "Nederlands"};
inline constexpr const char* kMaterial1 = "material1"; // name shown in the material box; absent: typed by hand
inline constexpr const char* kMaterial2 = "material2";
inline constexpr const char* kNotes = "notes";
// The parameter sweep of the calculation, when one was set up: an object with the input varied
// (its member name above), the range in SI base units, the number of points, linear or
// logarithmic steps and the names of the results plotted.
inline constexpr const char* kSweep = "sweep";
inline constexpr const char* kSweepInput = "input";
inline constexpr const char* kSweepFrom = "from";
inline constexpr const char* kSweepTo = "to";
inline constexpr const char* kSweepPoints = "points";
inline constexpr const char* kSweepLogarithmic = "logarithmic";
inline constexpr const char* kSweepResults = "results";

// Every member name a case of this version defines (the format and version included).
inline constexpr const char* kOtherMembers[] = {
    kFormatMember, kVersionMember, kSigmaMax1,  kSigmaMax2,  kContact,   kTraction,    kRolling,
    kFreeRolling,  kInfinite12,    kInfinite21, kInfinite22, kSlipMode,  kLubrication, kLoadCycles1,
    kLoadCycles2,  kUnits,         kLanguage,   kMaterial1,  kMaterial2, kNotes,       kSweep,
};

// The load-cycle factor of a regime and a position in its load-cycle list: 0 for position 0
// ("0" cycles), for no position and for a pair the lists do not hold.
double loadCycleFactor(int regime, int listIndex);

} // namespace calvoro::casefile
