#pragma once
// Shared by the tangential-force results and its stress fields; not for other callers.

namespace calvoro {

struct SlipSolution;

namespace slipdetail {

// Without slip the traction is the derivative of the Hertz-shaped traction with respect to the
// contact size; its field is taken as the central difference of two full-slip fields of sizes
// 1 +- kNoSlipStep. The step is far below the grid's first depth (b/70 or more), so the
// truncation error stays below 1e-6 there, and far above the rounding of the fields.
constexpr double kNoSlipStep = 1e-5;
// Surface points closer than this (in units of the semi-axis) to the contact edge carry an
// unbounded no-slip traction and stresses.
constexpr double kEdgeBand = 1e-4;

// Tangential compliance of body 1 or 2 of a line contact at load ratio x, per unit force and
// length, m^2/N (m of displacement per N/m of force): the stick band against the datum at depth D below the centre.
double lineCompliance(const SlipSolution& s, int body, double x);

} // namespace slipdetail

} // namespace calvoro
