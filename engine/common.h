#pragma once
// Parts shared by the point and the line contact engines: the check of the elastic
// constants, the load-cycle factor, the minimum hardness (HB, HV, HRC) a body needs for
// its von Mises stress (Pa), the free-rolling coefficients of the orthogonal shear stress,
// the roughness corrections, the rule of the energy integrations and the full-slip grids.
#include "engine/calculation.h"
#include "engine/simpson.h"

#include <string>

namespace calvoro {

struct EngineHost;

// The results of a run are marked as not valid when the maximum pressure has fallen below this
// share of the copy the pressure stage keeps of it (both engines keep that copy right after the
// stage, so the ratio is 1 in a run that ends normally).
constexpr double kValidPressureRatio = 0.526;

// The full-slip fields of the graph window sample the section below the contact on a grid of
// its resolution r: kGraphGridIntervals / r intervals across and half as many in depth, over z
// from 0 to b and over x just beyond 76/69 b either side, with grid points on x = -b and x = b
// (see fullSlipGraphGrid).
constexpr int kGraphGridIntervals = 456;
// The results' grid, whether the graph window is open or not: 140 by 70 intervals over x from
// -b to b and z from 0 to 0.8 b.
constexpr int kFieldIntervalsX = 140;
constexpr int kFieldIntervalsZ = 70;
constexpr double kFieldDepth = 0.8;

// The rule of both energy integrations, W = F delta(F) - integral_0^F delta(f) df, over the
// approach delta of the intermediate forces: delta(0) = 0, endValue at F, the first estimate
// compared with 0, a relative change below 2e-6 once, an estimate of 0 accepted, a step below
// the normal double range refused, at most maxHalvings halvings.
SimpsonRule forceIntegrationRule(double force, double endValue, int maxHalvings);

// Roughness of two surfaces as the approach sees it: sqrt((1.25 Ra1)^2 + (1.25 Ra2)^2), m
// (1.25 Ra is close to the rms roughness of a surface with a Gaussian height distribution).
double combinedRoughness(double Ra1, double Ra2);
// Share of the smooth approach (m) that the combined roughness sigma (m) takes: 0 when either
// is 0. The corrections below hold for shares from 0 to 1.
double roughnessShare(double sigma, double smoothApproach);
// Factor on the contact size for a roughness share: the fitted -0.167 r^2 + 0.616 r + 1.0035,
// and exactly 1 for a smooth contact (r = 0), which the fit's constant would miss.
double roughnessSizeFactor(double share);

// True when E1 > 0, E2 > 0, 0 < nu1 <= 0.5 and 0 < nu2 <= 0.5 (moduli in Pa). The first
// failing test sets `message` to "Invalid Young's modulus 1" (language lines 146 and 148
// with the body number); a passed check leaves it empty.
[[nodiscard]] bool checkEmodNu(double dblE1, double dblE2, double dblNu1, double dblNu2, std::string& message,
                               const EngineHost& host);

// Load-cycle factor of a lubrication regime (1 boundary, 2 mixed, 3 full film) and a
// cycle-list entry, keyed by the list index + 4 (5 for the first real entry, up to 9).
// An unlisted pair leaves `factor` as it is. True when the factor is positive.
bool LoadCycleFactor(int regime, int cycleKey, double& factor);

// Minimum hardness HB, HV, HRC of both bodies for the two von Mises maxima dblTresca1/2 (Pa), the
// shear correction dblTcorr and the load-cycle factors dblCvalue1/2. None when a factor or the
// correction is 0, Unrealistic when a value leaves the 16-bit range. False only after a trapped
// run-time error (logged, hardness unchanged).
[[nodiscard]] bool calcMinHardness(double dblTresca1, double dblTresca2, double dblTcorr, double dblCvalue1,
                                   double dblCvalue2, HardnessFigures& hardness, const EngineHost& host);

// Sets a result's depth list, text and numbers together. quoted: the point engines' form, each
// coordinate with 15 significant digits (" z1; z2; z3; z4"), the numbers as the text holds them;
// otherwise the line engine's form, shortest round trip ("z1;z2;z3;z4"), the numbers exact.
void setDepths(CalculationResults& results, double shear1, double shear2, double mises1, double mises2, bool quoted);
void clearDepths(CalculationResults& results);
// Sets a result's hardness, figures and text together.
void setHardness(CalculationResults& results, const HardnessFigures& hardness);

// The contact types with fixed free-rolling coefficients: a line contact and a circular one (an
// elliptical contact's come from its axis ratio, see freerolelliptic.h).
enum class FreeRollingFit { Line, Circular };

// Free-rolling coefficients: the maximum orthogonal shear stress / p0 (tau) and its depth / the
// semi-axis (zRel) of the contact type `fit`. xRel and beta are not used.
void calcFreeRolling(FreeRollingFit fit, double& tau, double& zRel, double& xRel, double beta);

} // namespace calvoro
