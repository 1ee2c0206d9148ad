#pragma once
// The inputs and results of one calculation, in SI base units (m, N, Pa, J;
// the angle between the principal planes in degrees). The main window holds
// them; the engines read the inputs and write the results.
//
// Names. The quantities, stages and states keep the names the program has always given
// them: type-prefixed members (dblR11, dShearMax1, strHardness), stage procedures (calcHertz,
// calEnergy, calc_dZ12) and a few Dutch words (dblHoek, Positie in the error log). The
// settings file, the clipboard report, the error log's entries and the windows' object names
// are written in these names, and so are the formulas and worked cases engineers check the
// program against; renaming them would break those links for no gain in the code. Helpers
// added since have plain descriptive names (refineSampledMaximum, combinedRoughness). Within
// the engines the position marker every procedure updates as it passes its steps, which its
// error-log entry reports, is called `marker`; the entry keeps its own label ("Positie=",
// "iPos=", "Pos=", "Location=").
#include "engine/fieldextremes.h"

#include <array>
#include <optional>
#include <string>

namespace calvoro {

// "Infinite" radius: a checked "Infinite" box stores this in place of the typed value.
constexpr double kInfiniteRadius = 9.9e200;

struct CalculationInputs {
    double dblR11 = 0, dblR12 = 0; // body 1 principal radii in x and y, m (negative: concave)
    double dblR21 = 0, dblR22 = 0; // body 2 principal radii in x and y, m
    double dblD1 = 0, dblD2 = 0;   // line contact: distances D1 and D2 for the approach, m
    double dblE1 = 0, dblE2 = 0;   // Young's moduli, Pa
    double dblNu1 = 0, dblNu2 = 0; // Poisson's ratios
    double dblFn = 0;              // normal force, N
    double dblLength = 0;          // line contact length, m
    double dQx = 0;                // tangential force, N (always 0)
    double uFric = 0;              // friction coefficient; nonzero only with the tangential force on
    double dblAngle = 0;           // angle between the principal planes, degrees
    double dblRa1 = 0, dblRa2 = 0; // arithmetic mean roughness, m

    // Added: the tangential force of partial slip and no slip (txtFtan), N; the line
    // contact's on its whole length.
    double dblFtan = 0;
};

// The values the engines take from the state of the windows.
struct CalculationOptions {
    bool traction = false;     // tangential-force box checked
    bool fullSlip = true;      // slip option 0 (full slip) selected
    bool rolling = false;      // static/rolling option 1 (rolling) selected
    bool freeRolling = true;   // free-rolling option 0 selected
    bool bGraphsOpen = false;  // graph window open: its resolution sets the full-slip grid
    int iResol = 0;            // graph window resolution
    bool chkInf21 = false;     // line contact: body 2 flat ("Infinite" R2x)
    double dblLoadFactor1 = 1; // load-cycle factors
    double dblLoadFactor2 = 1;
    bool bFnOnly = false; // only the normal force changed since the previous point run
    // False: a point run leaves out the subsurface shear and von Mises maxima (results 0, depth
    // text empty) and the hardness that follows from them: geometry only, for batch callers.
    bool subsurfaceMaxima = true;
};

// The required minimum hardness of both bodies as the hardness stage gives it.
struct HardnessFigures {
    enum class State {
        None,        // not asked for (no load-cycle factors), or the stresses give no value
        Values,      // the figures below
        Unrealistic, // beyond the 16-bit range of the figures
    };
    State state = State::None;
    // HB, HV and HRC of body 1, then of body 2; 0 where a scale does not apply (HB above 618,
    // HRC outside 230..940 HV).
    std::array<int, 6> figures{};
    // strHardness: " HB1, HV1, HRC1, HB2, HV2, HRC2" (each as vbStr writes it), "Unrealistic" or empty.
    std::string text() const;
};

struct CalculationResults {
    double dblSigmaMax = 0;                // maximum contact pressure p0, Pa
    double dblRadiusA = 0, dblRadiusB = 0; // semi-axes, m (a the larger)
    double dblContactWidth = 0;            // line contact half width b, m
    double dblDelta = 0;                   // approach, m
    double dblCz = 0;                      // normal stiffness, N/m
    double dblEnergy = 0;                  // stored elastic energy, J
    double dShearMax1 = 0, dShearMax2 = 0; // maximum subsurface shear stress, Pa
    double dMisesMax1 = 0, dMisesMax2 = 0; // maximum von Mises stress, Pa
    double dblTresca1 = 0, dblTresca2 = 0; // twice the shear maxima, Pa
    std::string sDepth;                    // four depths, m, joined by ";"
    std::string sStressMaxLine;            // line contact: four stresses, Pa, joined by ";"
    double dblTensA1 = 0, dblTensB1 = 0;   // tensile edge stress body 1 at the ends of a and b, Pa
    double dblTensA2 = 0, dblTensB2 = 0;   // the same for body 2
    double dblTensLine = 0;                // line contact tensile stress under full sliding, Pa
    double dblComplX = 0, dblComplY = 0;   // tangential compliance, m/N
    double dStressTzx = 0, dStressTzy = 0; // free rolling: orthogonal shear maxima / p0 (point engine)
    double dTzxZ = 0, dTzyZ = 0;           // depths of those maxima, m
    double dStressTzxLine = 0;             // free rolling of a line contact, Pa
    double dTzxZLine = 0;                  // its depth, m
    std::string strHardness;               // "HB1, HV1, HRC1, HB2, HV2, HRC2", "Unrealistic" or empty
    HardnessFigures hardness;              // strHardness as numbers
    // sDepth as numbers: the depth coordinates of the shear maxima of body 1 and 2, then of the
    // von Mises maxima (m, negative below the surface), as the text holds them (the point engine
    // writes 15 significant digits); depthsGiven false while sDepth is empty.
    std::array<double, 4> depthZ{};
    bool depthsGiven = false;
    std::string strErrorMessage; // message of a failed check
    bool bResultsValid = true;   // false when roughness makes the result unreliable
    // False when a capped loop of the run (an integration, a duplication, a root search, a
    // fixed-point iteration) stopped on its cap instead of converging: the results are its
    // last estimates and not reliable. The host's loopCapReached names each such loop.
    bool bLoopsConverged = true;
    bool bBadRadii = false; // the radius check failed

    // What the engines write into the windows besides the results above.
    bool bCircular = false; // point contact: a = b
    // The full-slip field's extremes of body 1 and 2 (graph window open): the numbers of the
    // designed extremes texts sMinMaxContour1/2; none where no field was computed.
    std::optional<FieldExtremes> contourExtremes1, contourExtremes2;
    int iResolOut = -1; // line contact: resolution written back (0 becomes 2); -1 unchanged
    // Line contact: the approach term of body 1 (2) came out negative at the normal force and was
    // taken as 0, so D1 (D2) is too small for the approach formula.
    bool approachClamped1 = false;
    bool approachClamped2 = false;
};

} // namespace calvoro
