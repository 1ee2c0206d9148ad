#pragma once
// Stresses far from a Hertz contact, where the closed forms lose their digits: the contact's
// pressure (and sliding traction) replaced by a few point forces (Boussinesq 1885, Cerruti 1882)
// or line forces (Flamant 1892) with its total force and its second moments. Units and outputs
// as those of the closed forms they stand in for; tension positive, z >= 0 the depth.
#include "engine/stressfield.h"

namespace calvoro {

// Whether (x, y, z), in units of the semi-axis along x of an elliptical contact whose semi-axis
// along y is Beta, lies so far from the contact that ellipticalFarField is the more accurate.
bool farFromEllipticalContact(double Beta, double x, double y, double z);

// STRESS's twelve outputs at (x, y, z), far from the contact: normal load over p0, the sliding
// traction in +x over mu p0. Finite for every finite point, 0 where they underflow.
void ellipticalFarField(double nu, double Beta, double x, double y, double z, StressComponents& out);

// Whether the point (x, z), m, lies so far from a line contact of half width b (m) that the
// line forces are the more accurate.
bool farFromLineContact(double b, double x, double z);

// Plane-strain stresses, Pa, at (x, z), m, far from a line contact of half width b and maximum
// pressure p0: of the pressure (normal) and of the sliding traction mu times it in the direction
// the line engine takes it (traction). Each gives sigma_x, sigma_z, tau_xz; sigma_y is the
// caller's nu (sigma_x + sigma_z).
struct PlaneStress {
    double sx = 0, sz = 0, txz = 0;
};
PlaneStress lineFarFieldNormal(double b, double p0, double x, double z);
PlaneStress lineFarFieldTraction(double b, double p0, double mu, double x, double z);

} // namespace calvoro
