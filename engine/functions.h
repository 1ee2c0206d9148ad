#pragma once
// Small helpers of the engines (inverse cosine with a failure marker, inverse hyperbolic
// tangent, list extremes, parabola vertex) and the integrands of the quadratures.
#include "engine/constants.h"

#include <vector>

namespace calvoro {

struct EngineHost;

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

// The maximum of a sampled curve refined by the parabola through the largest sample k and its two
// neighbours: (xv, yv) becomes the vertex. A maximum on the first (0) or last sample has a
// neighbour on one side only and stands as sampled, as does one whose parabola has no vertex.
// x(i) and y(i) give the coordinate and the value of sample i, 0 <= i <= last.
template <typename SampleX, typename SampleY>
void refineSampledMaximum(int k, int last, const SampleX& x, const SampleY& y, double& xv, double& yv) {
    xv = x(k);
    yv = y(k);
    if (k > 0 && k < last)
        ParabolaVertex(x(k - 1), x(k), x(k + 1), y(k - 1), y(k), y(k + 1), xv, yv);
}

// Integrands of the quadratures. `failed` belongs to the caller: a failing integrand sets it,
// a succeeding one clears it, otherwise it is left alone. Trapped errors are logged.
double FuncIntegralFirstK(double x, double k, bool& failed, const EngineHost* host = nullptr);
double FuncIntegralSecondK(double x, double k, bool& failed, const EngineHost* host = nullptr);
double Ifunc(double phi, double k, bool& failed, const EngineHost* host = nullptr);
double Jfunc(double phi, double k, bool& failed, const EngineHost* host = nullptr);

} // namespace calvoro
