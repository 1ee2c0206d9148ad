#pragma once
// Subsurface maxima of shear and von Mises stress of a point contact without
// tangential force (estimate from fitted polynomials, refined by sampling the
// axis of symmetry), and the tensile surface stress at the ends of the contact
// ellipse. Stresses in Pa, depths in m (negative below the surface).
#include "engine/enginehost.h"
#include "engine/pointcontactstate.h"

#include <string>

namespace calvoro {

// The coefficients c4..c0 of the fitted quartic in r = b/a for one quantity
// ("von Mises Z/b", "Shear Z/b", "von Mises/ Hertz", "Shear/Hertz") and the
// table row nearest to nu. Always true.
bool ReadStressFit(const std::string& keyword, double nu, double& c4, double& c3, double& c2, double& c1, double& c0);

// Estimates dblPointResults 0..7 (shear max, depth, shear max 2, depth 2,
// von Mises max, depth, von Mises max 2, depth 2) from the fitted polynomials,
// using dblRadiusA, dblRadiusB and dblSigmaMax of the state.
[[nodiscard]] bool calcShearMisesMax(PointContactState& state, double nu1, double nu2, const EngineHost& host);

// Samples the stresses on the axis of symmetry around the estimated depths and
// places the four maxima (elements 0, 2, 4, 6) by Brent's search from the samples; they
// are values the field takes, never above its largest value on the axis. Writes the depth
// coordinates of the four (shear 1, shear 2, von Mises 1, von Mises 2; m, negative below
// the surface) into depths and sets bNearlyCircular. Progress captions go through host.progress.
[[nodiscard]] bool calcShearMisesMaxFit(PointContactState& state, double nu1, double nu2, std::array<double, 4>& depths,
                                        const EngineHost& host);

// Tensile surface stress, Pa, at the end of the a axis (tensA) and of the b axis
// (tensB, including the sliding traction mu = uFric).
[[nodiscard]] bool calcTensileStress(const PointContactState& state, double nu, double uFric, double& tensA,
                                     double& tensB, const EngineHost& host);

} // namespace calvoro
