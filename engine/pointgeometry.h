#pragma once
// Stages of the point-contact pipeline that fix the shape of the contact ellipse: elastic
// constants (1/Pa), curvature sum and differences (1/m), the auxiliary angle omega (rad),
// the axis ratio b/a and the semi-axis coefficients of crossed principal planes.
// Each stage returns a success flag and writes PointContactState; run-time errors are
// logged through the host and give false.
#include "engine/enginehost.h"
#include "engine/pointcontactstate.h"

namespace calvoro {

// Residual accepted by the axis-ratio search, relative to the size of the terms of the
// axis-ratio equation (x^3 / tan^2(omega/2) at the trial point x). The residual changes
// about as fast as its terms times the relative change of x, so b/a then lies within 1e-6
// (relative) of the root down to b/a = 1e-3, where an absolute tolerance lets b/a drift
// the further the more slender the ellipse.
constexpr double kAxisRatioResidualTolerance = 2e-7;

[[nodiscard]] bool calcTheta(PointContactState& s, double E1, double nu1, double E2, double nu2,
                             const EngineHost& host);
[[nodiscard]] bool calcR0(PointContactState& s, double R11, double R12, double R21, double R22, const EngineHost& host);
[[nodiscard]] bool calcR1(PointContactState& s, double R11, double R12, const EngineHost& host);
[[nodiscard]] bool calcR2(PointContactState& s, double R21, double R22, const EngineHost& host);
// phi: angle between the principal planes, degrees.
[[nodiscard]] bool calcOmega(PointContactState& s, double phi, const EngineHost& host);

// First estimate of b/a into Beta, from the classical coefficients of Hertz (crossed planes)
// or a closed formula (aligned planes, phi = 0).
[[nodiscard]] bool Estimate_BA_ratioK(double R11, double R12, double R21, double R22, double phi, double Fn,
                                      double& Beta, const EngineHost& host);
// Linear interpolation of Hertz's coefficients m and n against x = cos(tau), 0 <= x <= 1.
// A negative x has no table interval: the division by zero throws EngineError.
bool HertzCoefficients(double x, double& m, double& n);

// Residual x^3 / tan^2(omega/2) - Jk(x)/Ik(x) of the axis-ratio equation; -9999 and false when
// it cannot be formed. On a trapped error the residual keeps its previous value. The
// quarter-period integrals are taken in closed form (quarterPeriodIntegrals), which the step-halving
// quadratures approach to about 1e-12; the tolerance of those quadratures is not needed.
[[nodiscard]] bool calcRootFunc(const PointContactState& s, double x, double& residual, float tolerance,
                                const EngineHost& host);
// b/a of crossed principal planes: bracketing from the estimate in Beta, then false position.
[[nodiscard]] bool calcBAratio(PointContactState& s, double& Beta, const EngineHost& host);
// b/a of aligned principal planes by fixed-point iteration on Carlson's RD.
[[nodiscard]] bool calcBA_CarlRd(double R11, double R12, double R21, double R22, double& Beta, const EngineHost& host);
// The quarter-period integrals Ik(k) = RD(0, k^2, 1)/3 and Jk(k) = k^3 RD(0, 1, k^2)/3 in closed
// form, for k > 0; false (and a logged error for a k that is not a finite number) otherwise.
[[nodiscard]] bool quarterPeriodIntegrals(double k, double& Ik, double& Jk, const EngineHost& host);
// Largest relative deviation of a solved axis ratio that the pipeline accepts, see below.
constexpr double kAxisRatioCheckTolerance = 1e-4;
// Relative deviation of b/a = beta from Hertz's equation of the ellipse for the shape angle
// omega (rad): B/A = cot^2(omega/2) against (E(e) - beta^2 K(e)) / (beta^2 (K(e) - E(e))), with
// e^2 = 1 - beta^2, as |implied / cot^2(omega/2) - 1|. The complete elliptic integrals come from
// the arithmetic-geometric mean in long double, not from the quadratures of the search, so a
// search whose quadratures cannot resolve a very slender ellipse shows here. About twice the
// relative error of b/a; infinity when it cannot be formed.
double axisRatioDeviation(double omega, double beta);
// dbl_F and dbl_G from dBeta and dblOmega.
[[nodiscard]] bool calcCoefficientFG(PointContactState& s, const EngineHost& host);

} // namespace calvoro
