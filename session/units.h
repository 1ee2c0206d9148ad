#pragma once
// The main window's input boxes: what a typed number in the chosen unit system is in SI base
// units (m, N, Pa), by the program's table of display units, and the captions beside the boxes.
#include "run/displayunits.h"

#include <QString>

namespace calvoro {

// The unit system the window shows and takes numbers in (the designed "SI" and "Imperial").
enum class UnitSystem { SI, Imperial };

// The quantities typed into the main window's boxes.
enum class Quantity {
    Length,    // radii, length, datum distances: mm or in
    Force,     // N or lbf
    Modulus,   // Young's modulus: GPa or ksi
    Stress,    // maximum stress of a material: MPa or psi
    Roughness, // um or uin
    Plain,     // ratios, friction, angle in degrees: no unit system
};

// SI base units per typed unit: a typed number times this factor is the value in m, N or Pa.
double unitFactor(Quantity q, bool si);

// The caption of the unit beside a box ("mm", "in", "Newton", "Lbf", "GPa", "ksi", "MPa",
// "psi", "um", "uin"); empty for plain numbers.
QString unitCaption(Quantity q, bool si);

} // namespace calvoro
