#pragma once
// The results of one calculation as typed values in SI base units (m, N, Pa, J, N/m): every
// number the window, the report, calvoro-cli and the Python module show or write, per body where
// there are two, depths as numbers; the hardness as numbers; the slip stage; the validity
// verdicts and the warnings as kinds with their language lines; the outcome with the trapped
// run-time errors. No member is a text to be split; texts are formed where they are shown.
#include "run/runinputs.h"
#include "run/strengthmargins.h"
#include "run/rules/tangentialload.h"
#include "run/rules/validityverdicts.h"

#include <array>
#include <string>
#include <vector>

namespace calvoro {

enum class CalculationOutcome {
    Succeeded,
    Failed,             // no valid results; `message` says why
    AngleOutOfRange,    // a point contact's angle outside -360..360 degrees: not calculated
    InvalidCombination, // the radii make no contact type: not calculated
    TrappedError,       // a run-time error was trapped (see `errors`); no valid results
};

// A trapped run-time error as the error log received it.
struct TrappedError {
    std::string procedure;   // qualified name, e.g. "calcExactBas.calcHertz"
    std::string description; // the error's text
    std::string entry;       // the whole log entry (date and time, name, description, diagnostic lines)
};

// A stress maximum below the surface and where it lies.
struct StressAtDepth {
    double stress = 0; // Pa
    // Coordinate of the point, m: negative below the surface, as the engines give it (a line
    // contact's fitted fall-back depths are positive).
    double z = 0;
    // The depth below the surface, m (positive).
    double depth() const { return z == 0 ? 0.0 : -z; }
};

struct BodyMaxima {
    StressAtDepth shear; // maximum shear stress
    StressAtDepth mises; // maximum von Mises stress
    double tresca() const { return 2.0 * shear.stress; }
};

// Tensile surface stress of a point contact's body at the ends of the semi-axes a and b, Pa.
struct EdgeTension {
    double atA = 0, atB = 0;
};

// The free-rolling maximum of the orthogonal shear stress along one axis.
struct FreeRollingShear {
    bool computed = false;
    double relative = 0; // per unit of the maximum pressure p0
    double stress = 0;   // relative x p0, Pa (shown as +/-)
    double depth = 0;    // m below the surface
};

// Point contact: free rolling along the semi-axes a and b of the contact ellipse. A circular
// contact has one value, kept in alongB (alongA is not computed).
struct PointFreeRolling {
    bool computed = false; // rolling with free rolling was asked for
    FreeRollingShear alongA, alongB;
};

// Tangential (Mindlin) compliance and stiffness of a point contact. They are the contact's
// tangential stiffness only without friction acting (`defined`): under a sliding force or partial
// slip the window hides them; the clipboard report and calvoro-cli's designed members still give
// the contact's values.
struct TangentialStiffness {
    bool defined = false;
    double complianceA = 0, complianceB = 0; // m/N along the semi-axes a and b
    double complianceX = 0, complianceY = 0; // the same along the bodies' x and y
    double stiffnessX = 0, stiffnessY = 0;   // 1 / compliance, N/m (0 for a compliance of 0)
};

enum class HardnessState {
    NotAsked,    // no load-cycle factors (or no maxima): no hardness
    NoValue,     // asked, but the maxima give none
    Values,      // per body HB, HV, HRC below
    Unrealistic, // asked, but the values are beyond any hardness scale
};

// A body's required minimum hardness; 0 means the scale does not apply (HB above 618, HRC
// outside 230..940 HV).
struct BodyHardness {
    int HB = 0, HV = 0, HRC = 0;
};

struct Hardness {
    HardnessState state = HardnessState::NotAsked;
    std::array<BodyHardness, 2> body{};
};

enum class WarningKind {
    IterationLimit,   // the axis-ratio search ran out of steps (its own fixed text)
    LoopCap,          // another capped loop stopped on its cap (the same text)
    ContactSize,      // contact large against the radii; `band` 0..4 picks the message
    RoughnessTooHigh, // the roughness makes the results unreliable
    D1TooLow,
    D1TooHigh,
    D2TooLow,
    D2TooHigh,
    ModulusTooLow, // Young's modulus too low for the hardness estimate
    StressExceeded1,
    StressExceeded2,   // von Mises maximum above the body's allowed stress
    PartialSlipSlides, // partial slip asked for, but the force makes the contact slide
    FilmEllipticity,   // the film's ellipticity ratio k lies outside the fitted range 1..8
    // A line contact's roughness did not count: without D1 and D2 there is no approach to
    // measure it against, and the results are those of smooth surfaces.
    LineRoughnessIgnored,
    // A Young's modulus stiffer than any material: typed in another unit (Pa into the GPa box).
    ModulusBeyondMaterial,
    // A point contact's roughness did not count: no roughness is calculated with a concave
    // radius, and the results are those of smooth surfaces.
    RoughnessLeftOut,
};

struct RunWarning {
    WarningKind kind = WarningKind::IterationLimit;
    int band = -1; // ContactSize only
};

// The language line of a warning's message (the modulus message names its unit), or -1 for
// the iteration-limit texts, which are the window's own (kIterationLimitText).
int warningLanguageLine(const RunWarning& warning, bool siUnits);

// Only a success makes the numbers results; after a failure they are what the engine reached
// before it stopped (0 for the rest), and the verdicts and warnings are those of that state.
struct RunResults {
    CalculationOutcome outcome = CalculationOutcome::Failed;
    // The text shown in place of the results when there are none: the engine's message, the
    // rule's message, or "No valid results."; empty on success.
    std::string message;
    std::vector<TrappedError> errors;

    ContactKind contact = ContactKind::Point;
    std::string contactType; // "BolBol", "CilCil", ...: names the sketch; empty for no contact
    bool badRadii = false;   // the engine's radius check failed
    // False when the roughness makes the results unreliable (roughness too high).
    bool resultsValid = true;
    // False when a capped loop stopped on its cap: the numbers are its last estimates.
    bool loopsConverged = true;

    // ---- the contact ----
    double a = 0, b = 0;          // point: semi-axes, a the larger; line: b is the half width
    double length = 0;            // line: the contact length L, m, as given
    double bOverA = 0;            // point: b / a
    bool circular = false;        // point: a circular contact
    bool aAlongX = true;          // point: the larger semi-axis a lies along the bodies' x
    double p0 = 0;                // maximum contact pressure, Pa
    double pMean = 0;             // mean contact pressure, Pa
    bool approachDefined = false; // line: D1 and D2 given and both bodies convex or flat
    double approach = 0;          // approach of the bodies including roughness, m (0 when not defined)
    double stiffness = 0;         // normal contact stiffness, N/m
    double energy = 0;            // stored elastic energy, J
    TangentialStiffness tangential;

    // ---- stresses ----
    bool maximaComputed = false;
    std::array<BodyMaxima, 2> maxima{};
    std::array<EdgeTension, 2> edgeTension{}; // point contact
    double lineTension = 0;                   // line contact: tensile stress at the trailing edge, Pa
    PointFreeRolling freeRolling;             // point contact
    FreeRollingShear lineFreeRolling;         // line contact (always computed)
    Hardness hardness;
    // The tangential force with partial or no slip: its rows, verdict, and whether the edge
    // stresses are unbounded (then the tensile stresses above have no value).
    TangentialLoad slip;
    // The lubricant film (computed when the inputs ask for it and the contact has results) and
    // the strength margins of both bodies (when the maxima were computed).
    FilmResults film;
    StrengthMargins margins;

    // ---- judgement ----
    ValidityVerdicts verdicts;
    std::vector<RunWarning> warnings; // in the order the window shows them

    bool succeeded() const { return outcome == CalculationOutcome::Succeeded; }
    // Free rolling along the bodies' x and y, as the window shows it (a circular contact's one
    // value along x).
    const FreeRollingShear& freeRollingAlongX() const;
    const FreeRollingShear& freeRollingAlongY() const;
};

} // namespace calvoro
