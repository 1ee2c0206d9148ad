#pragma once
// Closed-form stresses at one point of an elastic half-space under a Hertzian
// elliptical pressure (normal load) and under a sliding traction in +x equal to
// the friction coefficient times that pressure. Normalised units: the contact
// semi-axis along x is 1, Beta is the semi-axis along y; z >= 0 is the depth.
// Normal-load stresses are divided by p0, tangential-load stresses by mu p0;
// tension is positive.
#include "engine/enginehost.h"

namespace calvoro {

// The twelve outputs of STRESS and HERTZA, in their classic order.
struct StressComponents {
    double SXn = 0, SYn = 0, SZn = 0, TXYn = 0, TYZn = 0, TXZn = 0; // normal load
    double SXt = 0, SYt = 0, SZt = 0, TXYt = 0, TYZt = 0, TXZt = 0; // tangential load
};

// Stresses of the elliptical contact at (x, y, z). False (outputs untouched)
// when Beta * nu = 0. A nearly circular contact (|1 - Beta^2| < 1e-5) goes to
// HERTZA. A trapped run-time error is logged and leaves the outputs computed so far.
bool STRESS(double nu, double Beta, double x, double y, double z, StressComponents& out, const EngineHost& host);

// The same at the depth asked: STRESS takes every z below 0.001 as the surface, which near the
// contact edge is 0.07 p0 away from the field at z = 0.001. Here any z > 0 gets the field below
// the surface, with the ellipsoidal coordinate solved to full precision (the cubic of SROOT
// loses its digits as z goes to 0); z = 0 is the surface. Same outputs and flag as STRESS.
bool stressAtDepth(double nu, double Beta, double x, double y, double z, StressComponents& out, const EngineHost& host);

// Stresses of the circular contact of radius 1; outputs untouched when z < 0
// or nu is outside 0..0.5.
void HERTZA(double nu, double x, double y, double z, StressComponents& out, const EngineHost& host);

// The sliding traction's stresses in the plane y = 0 split by Poisson's ratio: sigma_x = sx0 + nu
// sx1, sigma_z = sz, sigma_y = sy0 + nu sy1, tau_xz = txz, in units of mu p0 (STRESS's tangential
// outputs for every nu at once; they are linear in nu). Circular when |1 - Beta^2| < 1e-5, as in
// STRESS. Numbers that are not finite are passed on for the caller's check.
struct TractionBasis {
    double sx0 = 0, sx1 = 0, sz = 0, sy0 = 0, sy1 = 0, txz = 0;
};
TractionBasis tractionBasisOnSection(double Beta, double x, double z);

// s = sqrt(lambda), lambda the largest root of u/(1 + l) + v/(b2 + l) + w/l = 1
// (u = x^2, v = y^2, w = z^2, b2 = Beta^2). Returns 0 after a trapped error.
double SROOT(double u, double v, double w, double b2, const EngineHost& host);

// The two auxiliary angle functions of the elliptical field (t = 1 - Beta^2).
void THETAS(double t, double Beta, double x, double y, double A1, double A2, double& Th1, double& Th2,
            const EngineHost& host);

} // namespace calvoro
