#pragma once
// The program's one table of units: what a typed number in the chosen unit system is in SI
// base units (m, N, Pa), the unit captions beside the input boxes, and the conversion
// constants the result texts, the material list and the graphs share.
#include <QString>

namespace calvoro {

// Exact by definition: 1 in = 25.4 mm, 1 lbf = 4.4482216152605 N.
constexpr double kMetresPerInch = 0.0254;
constexpr double kMetresPerMil = 2.54e-5;
constexpr double kMetresPerMicroinch = 2.54e-8;
constexpr double kNewtonsPerLbf = 4.4482216152605;
constexpr double kPascalsPerPsi = 6894.757293168362;
constexpr double kPascalsPerKsi = 6894757.293168361;
constexpr double kNewtonsPerMetrePerLbfPerInch = 175.12683524647636;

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
