#pragma once
// Numerical toolkit of the contact engines: Carlson's symmetric elliptic integrals,
// complete elliptic and quarter-period integrals by step-halving Simpson quadrature,
// and the bracketed false-position root search of the axis-ratio equation.
#include <functional>

namespace calvoro {

struct EngineHost;

// Tolerance of the quadratures as the engines call them (single precision).
constexpr float kQuadratureTolerance = 2e-6f;

// RF(x, y, z) = 1/2 integral_0^inf dt / sqrt((t + x)(t + y)(t + z)); x, y, z >= 0, at most one 0.
// An argument outside that domain is a trapped error (logged through host, which may be null)
// and gives false, as does any other trapped run-time error. All three 0 (average 0) gives
// false without a value and without an error.
[[nodiscard]] bool CarlsonF(double x, double y, double z, double& value, const EngineHost* host = nullptr);

// RD(x, y, z) / 3 = 1/2 integral_0^inf dt / (sqrt(t + x) sqrt(t + y) (t + z)^(3/2)); x, y >= 0,
// at most one of them 0, z > 0. Outside that domain a trapped error and false, except z = 0,
// which gives false without a value and without an error.
[[nodiscard]] bool CarlsonRD3(double x, double y, double z, double& value, const EngineHost* host = nullptr);

// RD(x, y, z) / 3 and RD(z, y, x) / 3 at once; x, z > 0, y >= 0. The duplication moves the three
// arguments the same way for both, so the pair costs little more than one of them. x or z 0 gives
// false without a value; another argument outside the domain, or a trapped run-time error, is
// logged through host (which may be null) and gives false.
[[nodiscard]] bool carlsonRD3Pair(double x, double y, double z, double& first, double& second,
                                  const EngineHost* host = nullptr);

// F(phi, k) = integral_0^phi dx / sqrt(1 - k^2 sin^2 x), modulus k. A trapped error is logged
// and gives 0.
double ElliptIntegralFirstK(float tolerance, double phi, double k, const EngineHost* host = nullptr);
// E(phi, k) = integral_0^phi sqrt(1 - k^2 sin^2 x) dx. Run-time errors propagate (EngineError).
double ElliptIntegralSecondK(float tolerance, double phi, double k, const EngineHost* host = nullptr);
// K(k) and E(k), the complete integrals: ElliptIntegralFirstK and ElliptIntegralSecondK over [0,
// pi/2] to the last bit, evaluating each point once for both. False (K and E untouched) where one
// of them would take its checked path (k outside (0, 1), a point that fails, a trapped error):
// the caller then runs the two quadratures themselves.
[[nodiscard]] bool completeEllipticIntegrals(float tolerance, double k, double& K, double& E,
                                             const EngineHost* host = nullptr);
// integral_0^(pi/2) cos^2 phi / (1 - (1 - k^2) sin^2 phi)^(3/2) dphi. Errors propagate.
double IntegralIk(float tolerance, double k, const EngineHost* host = nullptr);
// integral_0^(pi/2) cos^2 phi / (1 - (1 - 1/k^2) sin^2 phi)^(3/2) dphi. Errors propagate.
double IntegralJk(float tolerance, double k, const EngineHost* host = nullptr);
// A quadrature that stops on its cap of halvings reports it through host (when given) and
// returns its last estimate.

// Residual r(x) of a root search; the tolerance is passed on as the caller gave it.
using RootFunction = std::function<double(double x, double tolerance)>;

// False-position search for r(x) = 0 between x0 and x1 with r0 = r(x0), r1 = r(x1) given,
// halving the residual kept at the end that did not move. Always returns an estimate.
// It stops when a new point lies within tolerance (relative) of the upper end, or when its
// residual is accepted: by `accepted`(x, r) when given, else when |r| <= tolerance. When it
// stops on maxCount instead, *countReached (when given) becomes true.
// Errors of r propagate.
double RegulaFalsi(double x0, double x1, double r0, double r1, int maxCount, double tolerance, const RootFunction& r,
                   const std::function<bool(double x, double r)>& accepted = nullptr, bool* countReached = nullptr);

} // namespace calvoro
