#pragma once
// The step-halving Simpson rule of the engines: the elliptic and quarter-period integrals and
// the two energy integrations over the force all run this one loop, each with its own rule.
#include "engine/engineerror.h"

#include <cmath>
#include <limits>

namespace calvoro {

struct SimpsonRule {
    double upper = 0;           // the interval is [0, upper]
    double endValues = 0;       // g(0) + g(upper)
    double firstComparison = 0; // what the first estimate's change is measured against
    // Convergence: the relative change |old - new| / 15 / new of successive estimates (the
    // error estimate of Simpson's rule) at most `tolerance`, on `agreementsNeeded` successive
    // halvings.
    double tolerance = 0;
    int agreementsNeeded = 1;
    // The quadratures compare in single precision: the change is rounded to a float before it
    // meets the float tolerance. Their results depend on that rounding, so it stays.
    bool singlePrecisionTest = false;
    // An estimate of 0 counts as converged. Otherwise its relative change divides by zero,
    // which the checked division reports as a run-time error.
    bool zeroEstimateConverged = false;
    // A step below the normal double range ends the integration: its points have lost their
    // digits and would no longer be distinct.
    bool normalStepOnly = false;
    // The last halving, far beyond what a convergent integrand needs.
    int maxHalvings = 20;
};

enum class SimpsonEnd {
    Converged,
    HalvingCap,      // stopped on maxHalvings: the value is the last estimate, not a converged one
    IntegrandFailed, // the integrand reported failure: the value is 0
    StepUnderflow,   // the step left the normal range (normalStepOnly): the value is 0
};

struct SimpsonResult {
    double value = 0;
    SimpsonEnd end = SimpsonEnd::Converged;
    int halvings = 0;
};

// Halves the step until the rule's convergence test passes. Each halving adds the odd multiples
// x = (2j + 1) h below `upper`; g(halving, j, x, failed) gives the integrand there and sets
// `failed` when it cannot be evaluated, which ends the quadrature with 0. Run-time errors of
// g and of the estimates (EngineError) propagate to the caller.
template <typename Integrand> SimpsonResult simpsonHalving(const SimpsonRule& rule, const Integrand& g) {
    double oldValue = rule.firstComparison;
    double sum0 = rule.endValues;
    double h = rule.upper;
    int agreements = 0;
    long long points = 1; // new points of this halving
    for (int halving = 1;; ++halving, points *= 2) {
        h /= 2.0;
        if (rule.normalStepOnly && h < std::numeric_limits<double>::min())
            return {0.0, SimpsonEnd::StepUnderflow, halving};
        double odd = 0.0;
        // An index loop keeps the points exact multiples of h, and its count ends it also when
        // a tiny upper limit lets h underflow to 0.
        for (long long j = 0; j < points; ++j) {
            const double x = static_cast<double>(2 * j + 1) * h;
            if (!(x < rule.upper))
                break;
            bool failed = false;
            const double v = g(halving, j, x, failed);
            if (failed)
                return {0.0, SimpsonEnd::IntegrandFailed, halving};
            odd += 2.0 * v;
        }
        const double newValue = cmul(cadd(sum0, 2.0 * checked(odd)), h) / 3.0;
        sum0 = cadd(sum0, odd);
        const double change = rule.zeroEstimateConverged && newValue == 0.0
                                  ? 0.0
                                  : cdiv(cdiv(std::fabs(oldValue - newValue), 15.0), newValue);
        const bool passed = rule.singlePrecisionTest
                                ? !(static_cast<float>(change) > static_cast<float>(rule.tolerance))
                                : !(change > rule.tolerance);
        agreements = passed ? agreements + 1 : 0;
        if (agreements >= rule.agreementsNeeded)
            return {newValue, SimpsonEnd::Converged, halving};
        if (halving >= rule.maxHalvings)
            return {newValue, SimpsonEnd::HalvingCap, halving};
        oldValue = newValue;
    }
}

} // namespace calvoro
