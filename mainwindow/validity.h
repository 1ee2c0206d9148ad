#pragma once
// What the main window keeps of the checks of the results against the limits of the theory
// (contact size against the radii, roughness, the datum distances of the line stiffness model,
// the modulus the hardness estimate needs, the materials' maximum stress), and the colours of
// its marks. The checks themselves are the session's; the window paints them (validity.cpp).
#include "run/rules/validityverdicts.h"

#include <QColor>
#include <QString>

class QWidget;

namespace calvoro {

// Validity members and shown-once flags; the main window holds one (validity()). A
// shown-once flag is cleared only when its condition clears.
struct ValidityState {
    RadiusFlags radiiTooSmall;    // the radius boxes below 3 x the contact size along them
    double dblMinRadiusRatio = 0; // smallest radius / contact size; kept when it cannot be computed
    bool bPointRadiiOK = true;    // no radius listed, point and line contact (the result fill resets them)
    bool bLineRadiiOK = true;
    bool bD1OK = true; // D1 (D2) acceptable for the line stiffness model
    bool bD2OK = true;
    BodyFlags emodTooLow{};    // E1, E2: modulus below 1.4e11 Pa while a hardness is asked for
    BodyFlags sigmaExceeded{}; // per body: shown von Mises maximum above the maximum stress
    bool bStressOK = true;

    bool bSizeShown[5] = {false, false, false, false, false}; // the five contact-size messages
    bool bRoughnessShown = false;
    bool bD1LowShown = false;
    bool bD1HighShown = false;
    bool bD2LowShown = false;
    bool bD2HighShown = false;
    bool bEmodShown = false;
    bool bTangentialForceOK = true; // false: partial slip asked for, but the force makes it slide
    bool bFullSlipShown = false;
    bool bLineRoughnessIgnored = false; // a line contact's roughness left out for want of D1 and D2
    bool bLineRoughnessIgnoredShown = false;
    bool bRoughnessLeftOut = false; // a concave point contact's roughness left out
    bool bRoughnessLeftOutShown = false;
    BodyFlags emodBeyond{}; // E1, E2: modulus above any material's (typed in Pa into the GPa box)
    bool bEmodBeyondShown = false;
};

// Whether the results shown hold: the colour of their values (the designed "Valid" and
// "Invalid").
enum class ResultsVerdict { Valid, Invalid };

// Background colours of the marks.
QColor invalidColour();     // RGB(255, 204, 204): offending input or invalid result
QColor validResultColour(); // RGB(255, 255, 225): valid result value
QColor lineModelColour();   // RGB(225, 225, 225): approach, stiffness, energy of a line contact
QColor inputColour();       // white: input box
// Sets the background a label (its window colour) or an input box (its base colour) shows.
void setBackground(QWidget* widget, const QColor& colour);
QColor background(const QWidget* widget);

} // namespace calvoro
