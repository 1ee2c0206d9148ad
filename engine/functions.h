#pragma once
// Small helpers of the engines (inverse cosine with a failure marker, inverse hyperbolic
// tangent, list extremes, parabola vertex) and the integrands of the quadratures.
#include <vector>

namespace calvoro {

struct EngineHost;

// pi as the engines use it in every formula, and its halves.
constexpr double kPi = 3.14159265358979;
constexpr double kHalfPi = 1.570796326794895;
constexpr double kQuarterPi = 0.7853981633974475;

// Marker ArcCos returns when |x| >= 1.
constexpr double kArcCosFailed = 999999999.0;

// Arc cosine in rad; kArcCosFailed for |x| >= 1. A trapped error is logged and gives 0.
double ArcCos(double x, const EngineHost* host = nullptr);
// Inverse hyperbolic tangent; 0 for x = 1. A trapped error is logged and gives 0.
double HArctan(double x, const EngineHost* host = nullptr);

// Largest / smallest element; on equal elements the first one found stays. The list is not empty.
double MaxValue(const std::vector<double>& values);
double MinValue(const std::vector<double>& values);
double MaxValue(const double* values, int count);
double MinValue(const double* values, int count);

// Vertex (xv, yv) of the parabola through three points; when it cannot be formed
// (equal x values, no curvature) xv and yv keep their values.
void ParabolaVertex(double x0, double x1, double x2, double y0, double y1, double y2, double& xv, double& yv);

// Integrands of the quadratures. `failed` belongs to the caller: a failing integrand sets it,
// a succeeding one clears it, otherwise it is left alone. Trapped errors are logged.
double FuncIntegralFirstK(double x, double k, bool& failed, const EngineHost* host = nullptr);
double FuncIntegralSecondK(double x, double k, bool& failed, const EngineHost* host = nullptr);
double Ifunc(double phi, double k, bool& failed, const EngineHost* host = nullptr);
double Jfunc(double phi, double k, bool& failed, const EngineHost* host = nullptr);

} // namespace calvoro
