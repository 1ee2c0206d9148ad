// Free rolling of a point contact: the largest orthogonal shear stress tau_zx below the surface,
// per unit of p0, and its depth, m.
//
// In the plane y = 0 through the semi-axis A along the rolling direction x (the ellipse's other
// semi-axis k A), with lengths in units of A, the point (x, z) has the ellipsoidal coordinate
// lambda of x^2 / (1 + lambda) + z^2 / lambda = 1, so x = sqrt(1 + lambda) cos(phi) and
// z = sqrt(lambda) sin(phi), and the Hertz pressure gives (Thomas and Hoersch 1930)
//   tau_zx / p0 = -k sqrt(lambda / (k^2 + lambda)) cos(phi) s / (lambda + s),  s = sin^2(phi).
// For each lambda the factor sqrt(1 - s) s / (lambda + s), 0 at s = 0 and s = 1, has one
// stationary point, its maximum, at the positive root of s^2 + 3 lambda s - 2 lambda = 0. What
// is left, F(lambda), has d ln F / d lambda = k^2 / (2 lambda (k^2 + lambda)) - 1 / (lambda + s),
// which vanishes where k^2 s(lambda) = lambda (k^2 + 2 lambda): s(lambda) is concave and rises
// as sqrt(2 lambda) from 0, the right side is convex, so that happens at exactly one lambda.
// F has one maximum and no other stationary point: the search below brackets it on a grid in
// ln(lambda) and places it by Brent's method. The same condition, with s = 1 / (t + 1), gives
// Lundberg and Palmgren's closed form (1947) for rolling along the minor axis.
#include "engine/freerolelliptic.h"

#include "engine/brent.h"
#include "engine/calculation.h"
#include "engine/common.h"
#include "engine/engineerror.h"
#include "engine/enginehost.h"
#include "engine/pointcontactstate.h"
#include "engine/textformat.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace calvoro {

namespace {

constexpr double kEps = std::numeric_limits<double>::epsilon();
// Newton's steps for t, and Brent's for the search: far beyond the few either needs.
constexpr int kNewtonCap = 200;
constexpr int kBrentCap = 200;
// Grid of the search in ln(lambda): the maximum lies near lambda = min(1, k^2) (k small) or 1
// (k large); the grid reaches four decades of lambda beyond either end.
constexpr double kGridReach = 4 * 2.302585092994046; // ln(1e4)
constexpr double kGridStep = 0.05;

// sin^2(phi) of the largest stress at the ellipsoidal coordinate lambda: the positive root of
// s^2 + 3 lambda s - 2 lambda = 0, written without the difference of nearly equal terms.
double bestShareOfPhi(double lambda) {
    return 4 * lambda / (3 * lambda + std::sqrt(9 * lambda * lambda + 8 * lambda));
}

double shearAt(double k, double lambda) {
    // exp() of the grid's lower end underflows for the slenderest ellipses: no stress there.
    if (!(lambda > 0))
        return 0;
    const double s = bestShareOfPhi(lambda);
    return k * std::sqrt(lambda / (k * k + lambda)) * std::sqrt(1 - s) * s / (lambda + s);
}

} // namespace

OrthogonalShearMaximum orthogonalShearAlongB(double bOverA) {
    if (!(bOverA > 0 && bOverA <= 1))
        throw EngineError::domainError("orthogonalShearAlongB: b/a must be in (0, 1], but got " + vbStr(bOverA));
    // u = t - 1 solves u (u + 2)(2u + 1) = (b/a)^2, rising and convex for u >= 0: Newton's method
    // from u = (b/a)^2 / 2, which lies above the root, falls to it monotonically. Working in u
    // keeps every digit of t - 1 for slender contacts (u is about (b/a)^2 / 2).
    const double q2 = bOverA * bOverA;
    double u = q2 / 2;
    OrthogonalShearMaximum m;
    bool converged = false;
    for (int i = 0; i < kNewtonCap; ++i) {
        const double f = u * (u + 2) * (2 * u + 1) - q2;
        const double slope = 6 * u * u + 10 * u + 2;
        const double next = u - f / slope;
        if (!(next < u) || u - next <= 4 * kEps * u) {
            converged = true;
            u = std::min(u, std::max(next, 0.0));
            break;
        }
        u = next;
    }
    m.capped = !converged;
    const double t = 1 + u, twoTMinus1 = 1 + 2 * u;
    m.tau = std::sqrt(twoTMinus1) / (2 * t * (t + 1));
    m.depth = 1 / ((t + 1) * std::sqrt(twoTMinus1));
    m.x = t * std::sqrt((2 * t + 1) / twoTMinus1) / (t + 1);
    return m;
}

OrthogonalShearMaximum orthogonalShearSearch(double k) {
    if (!(k > 0) || !std::isfinite(k))
        throw EngineError::domainError("orthogonalShearSearch: k must be > 0 and finite, but got " + vbStr(k));
    const double lo = 2 * std::log(std::min(1.0, k)) - kGridReach;
    const double hi = 2 * std::log(std::max(1.0, k)) + kGridReach;
    const int n = static_cast<int>(std::ceil((hi - lo) / kGridStep));
    const double step = (hi - lo) / n;
    auto F = [k](double logLambda) { return shearAt(k, std::exp(logLambda)); };
    int best = 0;
    double fBest = F(lo);
    for (int i = 1; i <= n; ++i) {
        const double f = F(lo + i * step);
        if (f > fBest) {
            fBest = f;
            best = i;
        }
    }
    // F falls towards both ends of the grid, so the best sample has a neighbour on each side. Brent's
    // search runs in the offset from the best sample, so that its tolerance, relative to the
    // offset, places the maximum as closely as the flat top of F allows.
    const double centre = lo + best * step;
    const double left = best > 0 ? -step : 0.0, right = best < n ? step : 0.0;
    const BrentMaximum r = brentMaximum([&](double d) { return F(centre + d); }, left, 0.0, right, fBest,
                                        std::sqrt(kEps) * step, kBrentCap);
    const double lambda = std::exp(centre + r.x), s = bestShareOfPhi(lambda);
    OrthogonalShearMaximum m;
    m.tau = checked(r.value);
    m.depth = checked(std::sqrt(lambda * s));
    m.x = checked(std::sqrt((1 + lambda) * (1 - s)));
    m.capped = r.capped;
    return m;
}

bool calcFreeRolElliptic(const PointContactState& state, CalculationResults& out, const EngineHost& host) {
    // Steps as the error log numbers them.
    enum Step { kCircular = 10, kAlongB = 30, kAlongA = 70 };
    int marker = 0;
    try {
        const double a = state.dblRadiusA;
        const double b = state.dblRadiusB;
        const double beta = state.dBeta;
        if (beta == 1) {
            marker = kCircular;
            double tau = 0, zRel = 0, xRel = 0;
            calcFreeRolling(FreeRollingFit::Circular, tau, zRel, xRel, beta);
            out.dStressTzx = tau;
            out.dTzxZ = zRel * b;
            return true;
        }
        // Both values are found before either is written: a failure leaves the pair as it was.
        marker = kAlongB;
        const OrthogonalShearMaximum alongB = orthogonalShearAlongB(beta);
        marker = kAlongA;
        const OrthogonalShearMaximum alongA = orthogonalShearSearch(beta);
        if (alongB.capped || alongA.capped)
            host.reportLoopCap("calcExactBas.calcFreeRolElliptic");
        out.dStressTzx = alongB.tau;
        out.dTzxZ = checked(alongB.depth * b);
        out.dStressTzy = alongA.tau;
        out.dTzyZ = checked(alongA.depth * a);
    } catch (const EngineError& e) {
        host.logError("calcExactBas.calcFreeRolElliptic", e.what(), {"Positie = " + std::to_string(marker)});
    }
    return true;
}

} // namespace calvoro
