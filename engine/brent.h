#pragma once
// Brent's search for the maximum of a function of one variable inside a bracket: golden-section
// steps where the parabola through the last three points cannot be trusted, parabolic steps
// where it can. Used where a maximum has been bracketed by samples and wants its exact place.
#include <cmath>
#include <limits>

namespace calvoro {

struct BrentMaximum {
    double x = 0, value = 0;
    bool capped = false; // stopped on the iteration cap: the best point found, not a converged one
};

// The maximum of f in [lo, hi], given mid inside with f(mid) = fMid not below f(lo) and f(hi).
// It ends when the bracket has shrunk to about 2 (sqrt(epsilon) |x| + absoluteTolerance) around
// the best point; maxIterations bounds the evaluations.
template <typename Function>
BrentMaximum brentMaximum(const Function& f, double lo, double mid, double hi, double fMid, double absoluteTolerance,
                          int maxIterations) {
    const double golden = 0.5 * (3.0 - std::sqrt(5.0));
    const double relativeTolerance = std::sqrt(std::numeric_limits<double>::epsilon());
    // Minimises -f; x the best point, w the second best, v the previous w.
    double a = lo, b = hi;
    double x = mid, w = mid, v = mid;
    double fx = -fMid, fw = fx, fv = fx;
    double d = 0.0, e = 0.0;
    for (int iteration = 0; iteration < maxIterations; ++iteration) {
        const double xm = 0.5 * (a + b);
        const double tol1 = relativeTolerance * std::fabs(x) + absoluteTolerance;
        const double tol2 = 2.0 * tol1;
        if (std::fabs(x - xm) <= tol2 - 0.5 * (b - a))
            return {x, -fx, false};
        bool goldenStep = true;
        if (std::fabs(e) > tol1) {
            // The parabola through x, w and v.
            double r = (x - w) * (fx - fv);
            double q = (x - v) * (fx - fw);
            double p = (x - v) * q - (x - w) * r;
            q = 2.0 * (q - r);
            if (q > 0.0)
                p = -p;
            q = std::fabs(q);
            const double previous = e;
            e = d;
            // Taken only when it falls inside the bracket and moves less than half the step
            // before last: otherwise it may cycle.
            if (std::fabs(p) < std::fabs(0.5 * q * previous) && p > q * (a - x) && p < q * (b - x)) {
                d = p / q;
                const double u = x + d;
                if (u - a < tol2 || b - u < tol2)
                    d = xm >= x ? tol1 : -tol1;
                goldenStep = false;
            }
        }
        if (goldenStep) {
            e = x >= xm ? a - x : b - x;
            d = golden * e;
        }
        const double u = std::fabs(d) >= tol1 ? x + d : x + (d >= 0.0 ? tol1 : -tol1);
        const double fu = -f(u);
        if (fu <= fx) {
            if (u >= x)
                a = x;
            else
                b = x;
            v = w;
            fv = fw;
            w = x;
            fw = fx;
            x = u;
            fx = fu;
        } else {
            if (u < x)
                a = u;
            else
                b = u;
            if (fu <= fw || w == x) {
                v = w;
                fv = fw;
                w = u;
                fw = fu;
            } else if (fu <= fv || v == x || v == w) {
                v = u;
                fv = fu;
            }
        }
    }
    return {x, -fx, true};
}

} // namespace calvoro
