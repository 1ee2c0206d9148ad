#pragma once
// The rules on a calculation's inputs that every front end shares: what is refused before a
// calculation and with which text, what the slip option and the friction coefficient make of
// each other, when a contact has a tangential stiffness, when it is a circle whatever the force,
// what an allowed stress of 0 means, and that no roughness is calculated with a concave radius.
// The window, the session, calvoro-cli, the Python module and the report ask these functions
// instead of judging again. Radii in m (kInfiniteRadius or more is flat), forces in N.
#include "engine/calculation.h"

#include <functional>
#include <optional>
#include <string>

namespace calvoro {

// What acts along the surface: nothing, a sliding force of friction x normal force (full slip),
// or a given tangential force with partial slip or without slip.
enum class SlipOption { None, Sliding, PartialSlip, NoSlip };

// ---- the slip option and the friction ----

// The window's choice (the tangential-load box, rolling and the slip option buttons: 0 full,
// 1 partial, 2 none, -1 none chosen, which is full slip) as what acts. A tangential load acts
// only in a static contact. Full slip without a friction coefficient slides with no force at
// all, so nothing acts: the contact is the one without a tangential load, with its tangential
// stiffness.
SlipOption slipOptionOf(bool tangentialLoad, bool rolling, int slipMode, double friction);
// An option as it acts on a contact: none while it rolls, and none for sliding without a
// friction coefficient.
SlipOption slipActing(SlipOption slip, bool rolling, double friction);
// The slip option buttons' number of an option (None is full slip, as the buttons show it).
int slipModeOf(SlipOption slip);

// The friction coefficient that acts: the given one under sliding and partial slip, else 0
// (without slip the surfaces do not move against each other, without a load nothing rubs).
double frictionActing(SlipOption slip, double friction);
// The tangential force that is given: under partial slip and no slip, else 0 (sliding makes
// its own force of friction x normal force).
double tangentialForceActing(SlipOption slip, double force);

// The contact has a tangential stiffness (the compliances along a and b) while no friction
// acts: with no tangential load, without slip, or with a friction coefficient of 0.
bool tangentialStiffnessDefined(SlipOption slip, double friction);

// ---- roughness of concave contacts ----

// A body has a concave radius in the directions the contact kind uses (a line contact only R1x
// and R2x).
bool hasConcaveRadius(bool lineContact, double R11, double R12, double R21, double R22);
// Roughness is not calculated with a concave radius: a line contact with a roughness is refused
// (refusalOf), a point contact is calculated with smooth surfaces and says so.
bool roughnessLeftOut(bool lineContact, double R11, double R12, double R21, double R22, double Ra1, double Ra2);

// ---- circular contacts ----

// The contact ellipse is a circle at every force: the differences of the principal curvatures
// of both bodies cancel at the angle between their planes (both bodies of revolution, or equal
// differences at 90 degrees, or opposite ones at 0 and 180). A zero radius makes no contact.
bool circularByCurvatures(double R11, double R12, double R21, double R22, double angle);

// ---- allowed stress ----

// An allowed stress counts only above 0: the material list keeps 0 for "none given", and a
// stress of 0 would make every contact fail. A value that is no number counts as none.
std::optional<double> allowedStressGiven(std::optional<double> allowed);
// The body's von Mises maximum lies above its allowed stress (none given: never).
bool allowedStressExceeded(std::optional<double> allowed, double misesMax);

// ---- refusals ----

// Why no calculation is started, in the window's order: the angle of a point contact, a
// combination of radii that is no contact, a line contact without length, no normal force,
// roughness on a concave line contact.
enum class Refusal { None, AngleOutOfRange, InvalidCombination, NoLength, NoForce, RoughnessConcaveLine };

// The refusal of a calculation's inputs (engine units, a flat radius kInfiniteRadius); body2Flat
// is the "Infinite" box of R2x in a line contact.
Refusal refusalOf(bool lineContact, const CalculationInputs& in, bool body2Flat);

// The text of a refusal: a language line through `languageLine`, or a fixed text of the window.
std::string refusalText(Refusal refusal, const std::function<std::string(int)>& languageLine);

// Language lines of the rules' texts.
enum InputRuleLine {
    kNoValidResultsRuleLine = 39,
    kRoughnessConcaveLineRuleLine = 224, // "Roughness calculation not possible with a negative radius in line contact."
    kNoForceLine = 708,                  // "Normal force must be >0."
    kRoughnessLeftOutLine = 709,         // a point contact with a concave radius calculated smooth
};

} // namespace calvoro
