#pragma once
// Strength margins of the two bodies: the safety factor S = allowed stress / maximum stress
// below the surface, and the normal force at which that maximum reaches the allowed stress,
// by von Mises and by Tresca. SI units (Pa, N).
//
// The maxima are the contact pressure p0 times a factor of the stress field's shape. For a
// point contact the axis ratio does not depend on the force and p0 grows as Fn^(1/3); for a
// line contact p0 grows as Fn^(1/2). Sliding friction at the same coefficient, and partial or
// no slip at the same ratio of tangential to normal force, leave the field's shape as it is,
// so the force at the allowed stress is Fn S^3 (point) or Fn S^2 (line). The dry contact's
// roughness correction divides p0 by a factor that falls as the force grows; with a rough
// surface the force is found from that factor instead. Where the shape itself changes with the
// force (the traction without slip, Q / (2 pi a b), does not follow the corrected pressure), the
// maximum is recalculated at each force of a bracketed root search.
#include <array>
#include <functional>
#include <optional>

namespace calvoro {

// How the maxima follow the normal force F: they are proportional to F^exponent divided by
// pressureDivisor(F) (empty: 1, a smooth contact). calculable(F) (empty: always) says whether
// the run has results at F (the roughness correction is refused when the roughness exceeds the
// elastic approach). maximumAt(F, maximum) (empty: the law above holds) recalculates the maximum
// at F, false when the contact has no results there; the law then gives the search's start.
struct ForceScaling {
    double exponent = 1.0 / 3;
    std::function<double(double)> pressureDivisor;
    std::function<bool(double)> calculable;
    std::function<bool(double, double&)> maximumAt;
};

struct Margin {
    bool defined = false; // an allowed stress and a maximum above 0
    double safetyFactor = 0;
    // The force at which the maximum equals the allowed stress, N; undefined when it would be
    // beyond the range of numbers, or the contact has no results at that force.
    bool forceDefined = false;
    double forceAtAllowed = 0;
};

struct BodyMargins {
    Margin vonMises, tresca;
};

struct StrengthMargins {
    bool computed = false; // the contact has results with its maxima
    std::array<BodyMargins, 2> body{};
};

// The margin of a maximum stress (Pa) under the normal force Fn (N) against an allowed stress.
Margin marginOf(double Fn, double maximum, std::optional<double> allowed, const ForceScaling& scaling);

// The normal force (N) at which a maximum that is `maximum` under Fn becomes `target`; false
// when there is none.
bool forceAtStress(double Fn, double maximum, double target, const ForceScaling& scaling, double& force);

} // namespace calvoro
