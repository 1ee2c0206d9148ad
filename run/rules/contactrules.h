#pragma once
// Rules the main window applies to the radii and the angle before it starts a calculation:
// the contact type from the contact kind, the signs of the radii and the "Infinite" boxes,
// the direction of the larger semi-axis of the contact ellipse, and the range of the angle
// between the principal planes. Radii in m, the angle in degrees.
#include <string>

namespace calvoro {

struct CalculationInputs;

// What the classification looks at: the contact kind, which radii are negative and which
// "Infinite" boxes are checked. R1x has no box in the window; a caller that holds the radii
// as numbers can still meet an "Infinite" R1x, which no contact type allows.
struct RadiusPattern {
    bool lineContact = false;
    bool negative11 = false, negative12 = false, negative21 = false, negative22 = false;
    bool infinite11 = false, infinite12 = false, infinite21 = false, infinite22 = false;
};

// The contact type ("BolBol", "BolZadel", "BolHol", "ZadelOring", "BolCil", "BolPijp",
// "CilZadel", "BolPlat", "CilCilHaaks" for a point contact; "CilCil", "CilPijp", "CilPlat"
// for a line contact), which also names its sketch; empty for a combination the window
// rejects. A checked box takes its radius out of the sign test; a line contact looks only at
// R1x, R2x and the box of R2x.
std::string contactTypeName(const RadiusPattern& pattern);

// The pattern of radii held as numbers, as the window stores them: a radius of kInfiniteRadius
// or more stands for a checked "Infinite" box, a negative one for a concave surface. In a line
// contact R1y and R2y are always "Infinite", and body2Flat checks the box of R2x.
RadiusPattern radiusPattern(bool lineContact, double R11, double R12, double R21, double R22, bool body2Flat);

// True when the larger semi-axis a of a point contact lies along x: the gap between the
// undeformed surfaces at a small distance from the contact point is smaller along x than
// along y. The flags are the "Infinite" boxes of R1y, R2x and R2y.
bool semiAxisAlongX(double R11, double R12, double R21, double R22, bool infinite12, bool infinite21, bool infinite22);

// True when the tangential stiffnesses of a point contact belong to the directions of the
// semi-axes a and b rather than to x and y: the ellipse is not a circle and is turned against
// the bodies' axes, which happens when the principal planes are not aligned (an angle that is
// no multiple of 180 degrees; at 90 the ellipse lies along the axes, but body 2's x is body 1's
// y) and body 2 has two different radii (else the ellipse follows body 1).
bool stiffnessAlongSemiAxes(const CalculationInputs& in, bool circular);

// Language lines of the stiffness captions along a and b: the report's, with " =", and the
// window's.
enum StiffnessCaptionLine {
    kStiffnessAlongAReportLine = 442, // "Tangential stiffness Ca ="
    kStiffnessAlongBReportLine = 443,
    kStiffnessAlongALine = 444, // "Tangential stiffness Ca"
    kStiffnessAlongBLine = 445,
};

// True when the angle between the principal planes (degrees) is outside -360..360 (or not a
// number): a point contact is then not calculated.
bool angleOutOfRange(double angle);

// The outcome of the rules: a calculation may start, or the window shows a message instead.
enum class InputRule { Accepted, AngleOutOfRange, InvalidCombination };

// The rules in the window's order: the angle of a point contact within -360..360 degrees,
// then a valid contact type. body2Flat is the "Infinite" box of R2x in a line contact.
InputRule checkInputRules(bool lineContact, const CalculationInputs& in, bool body2Flat);

// The window's message for a rejected input: a language line number, or -1 when it shows the
// fixed text of inputRuleFixedText.
int inputRuleMessageLine(InputRule rule);
std::string inputRuleFixedText(InputRule rule);

} // namespace calvoro
