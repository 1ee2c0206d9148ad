#pragma once
// The inputs and options of one calculation as typed values, in SI base units (m, N, Pa; the
// angle in degrees). The struct holds what is calculated: an option that does not apply (a
// friction without sliding, a tangential force with sliding, a rolling kind of a static contact,
// D1 and D2 of a point contact) does not reach the engines. The window's options, where hidden
// controls keep their values, become these inputs in one function, runInputsFromWindow.
#include "engine/calculation.h"
#include "run/film.h"
#include "run/rules/inputrules.h"
#include "run/rules/sessionoptions.h"

#include <limits>
#include <optional>

namespace calvoro {

enum class ContactKind { Point, Line };

enum class Motion { Static, Rolling };
enum class RollingKind { Free, Tractive };

// A flat surface ("Infinite"). Any radius of kInfiniteRadius or more counts as flat as well, so
// the window's stored radius and a JSON number work alike.
constexpr double kFlatRadius = std::numeric_limits<double>::infinity();
bool isFlatRadius(double r);

// The load-cycle factors of body 1 and 2: given, they ask for the minimum hardness.
struct LoadCycleFactors {
    double body1 = 0, body2 = 0;
};

// The factors of a lubrication regime (1..3) and the positions in its two load-cycle lists, as
// the window's lists give them; none for regime 0 or a position 0 ("0" cycles), so no hardness.
std::optional<LoadCycleFactors> loadCycleFactorsOf(int regime, int cycles1, int cycles2);

struct RunInputs {
    ContactKind contact = ContactKind::Point;
    // Principal radii, m: negative for a concave surface, kFlatRadius for a flat one. A line
    // contact uses R1x and R2x only.
    double R1x = 0, R1y = 0, R2x = 0, R2y = 0;
    // Line contact: the distances over which the approach is measured, m. Without both there is
    // no approach model: no approach, stiffness or energy, and nothing to judge about D1 and D2.
    std::optional<double> D1, D2;
    double E1 = 0, E2 = 0;   // Young's moduli, Pa
    double nu1 = 0, nu2 = 0; // Poisson's ratios
    double Fn = 0;           // normal force, N
    double angle = 0;        // point contact: angle between the principal planes, degrees
    double length = 0;       // line contact: contact length, m
    double Ra1 = 0, Ra2 = 0; // roughness Ra, m
    SlipOption slip = SlipOption::None;
    double friction = 0;        // Sliding and PartialSlip: friction coefficient
    double tangentialForce = 0; // PartialSlip and NoSlip: the tangential force, N (a line contact's on its length)
    Motion motion = Motion::Static;
    RollingKind rolling = RollingKind::Free; // counts only with Motion::Rolling
    std::optional<LoadCycleFactors> loadCycles;
    // The materials' allowed stress, Pa; without one a body's von Mises maximum is not judged.
    std::optional<double> allowedStress1, allowedStress2;
    // The subsurface maxima (and the hardness made from them) are wanted.
    bool maximaWanted = true;
    // The lubricant film of the contact, when it is wanted.
    std::optional<FilmInputs> film;
};

// The window's inputs (SI values as CalculationInputs holds them) and options as the inputs of a
// run: a checked "Infinite" box makes its radius flat (a line contact's R1y and R2y are always
// flat); the tangential load is the one slipOptionOf makes of the options and the friction; the
// free/tractive choice counts only while rolling. The window always has D1 and D2 (an empty box
// is 0).
RunInputs runInputsFromWindow(const CalculationInputs& in, const SessionOptions& options,
                              std::optional<double> allowedStress1, std::optional<double> allowedStress2);

} // namespace calvoro
