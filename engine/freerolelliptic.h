#pragma once
// Free rolling of a point contact: the maximum orthogonal shear stress below the surface,
// per unit of the maximum contact pressure, and its depth (m), from the free-rolling
// coefficients refined by a grid search for elliptical contacts.
#include "engine/stressgrid.h"

namespace calvoro {

struct CalculationResults;
struct EngineHost;
struct PointContactState;

// Reads dblRadiusA, dblRadiusB and dBeta of the state and writes dStressTzx, dTzxZ (b axis)
// or, for an elliptical contact, dStressTzy, dTzyZ (a axis) too. A circular contact leaves
// the y values alone. Always true.
bool calcFreeRolElliptic(PointContactState& state, CalculationResults& out, const EngineHost& host);

// Orthogonal shear stress tau_zx / p0 of an elliptical contact with semi-axis A (m) along x
// and axis ratio k on a grid of (Nx + 1)(Nz + 1) points over X0..X1 by Z0..Z1 (m), z
// running fastest. `grid` gets 3 rows (x, z, stress); `indexMax` is the first point with the
// largest absolute stress. False only after a trapped run-time error (logged).
[[nodiscard]] bool calcFreeRolEllStress(double A, double k, int Nx, int Nz, double X0, double X1, double Z0, double Z1,
                                        int& indexMax, StressGrid& grid, const EngineHost& host);

} // namespace calvoro
