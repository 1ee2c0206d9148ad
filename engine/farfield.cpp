// Stresses far from a Hertz contact by point and line forces (see farfield.h).
//
// The closed forms of the Hertz field are sums of terms of order 1 whose sum falls as 1/R^2
// (elliptical contact) or 1/R (line contact), R the distance from the contact: each term keeps
// its rounding error, so the relative error grows as R^3 or faster (1e-5 at 3000 semi-axes, 60
// times the stress at a million), and the squares of the coordinates overflow from 1e154 on.
// A pressure of total force P with second moments P a^2/5 and P b^2/5 (Hertz's ellipse) has the
// field of four forces P/4 at (+-sqrt(2/5) a, 0) and (0, +-sqrt(2/5) b) up to a relative
// (a/R)^4. Both agree to a few 1e-9 at 150 semi-axes, where the one's error falls and the
// other's grows. A line pressure's second moment P b^2/4 is met by two line forces P/2 at
// +-b/2; there the two agree best at 300 half widths. Each force's field is its direction
// cosines times 1/R^2 (or 1/R), formed without R^2, so that no finite point overflows and the
// field underflows to 0 far enough away.
#include "engine/farfield.h"

#include "engine/constants.h"

#include <algorithm>
#include <cmath>

namespace calvoro {

namespace {

// Beyond this distance, in units of the contact's larger semi-axis (half width), the forces
// stand in for the closed form.
constexpr double kFarEllipse = 150;
constexpr double kFarLine = 300;

// sqrt(2/5) and 1/2: where the forces sit, in semi-axes.
const double kEllipseOffset = std::sqrt(0.4);
constexpr double kLineOffset = 0.5;

// The field of a unit normal force pressing on the surface (Boussinesq) and of a unit
// tangential force in +x (Cerruti) at the point (X, Y, z) seen from the force, added to `o`
// times w. Tension positive.
void addPointForces(double nu, double X, double Y, double z, double w, StressComponents& o) {
    const double R = std::hypot(X, Y, z);
    // An infinite distance (a coordinate that overflowed in its scaling) has no stress.
    if (!(R > 0) || std::isinf(R))
        return;
    const double ex = X / R, ey = Y / R, ez = z / R;
    // w / (2 pi R^2), formed from 1/R so that it underflows instead of R^2 overflowing.
    const double inv = 1 / R;
    const double k = w / (2 * kTruePi) * inv * inv;
    if (k == 0)
        return;
    const double B = 1 - 2 * nu;
    const double rho2 = ex * ex + ey * ey;
    // Direction cosines of the point in the surface plane; on the axis the radial and hoop
    // stresses are equal, which c^2 = s^2 = 1/2 gives.
    const double c2 = rho2 > 0 ? ex * ex / rho2 : 0.5;
    const double s2 = rho2 > 0 ? ey * ey / rho2 : 0.5;
    const double cs = rho2 > 0 ? ex * ey / rho2 : 0.0;
    // (1 - z/R) / rho^2 = 1 / (R (R + z)), times R^2.
    const double q = 1 / (1 + ez);
    o.SXn += k * (B * ((c2 - s2) * q + ez * s2) - 3 * ez * ex * ex);
    o.SYn += k * (B * ((s2 - c2) * q + ez * c2) - 3 * ez * ey * ey);
    o.SZn += k * (-3 * ez * ez * ez);
    o.TXYn += k * (B * (2 * cs * q - cs * ez) - 3 * ex * ey * ez);
    o.TYZn += k * (-3 * ey * ez * ez);
    o.TXZn += k * (-3 * ex * ez * ez);
    const double q2 = q * q, q3 = q2 * q;
    o.SXt += k * (-3 * ex * ex * ex + B * (ex - 3 * ex * q2 + ex * ex * ex * q2 + 2 * ex * ex * ex * q3));
    o.SYt += k * (-3 * ex * ey * ey + B * (ex - ex * q2 + ex * ey * ey * q2 + 2 * ex * ey * ey * q3));
    o.SZt += k * (-3 * ex * ez * ez);
    o.TXYt += k * (-3 * ex * ex * ey + B * (-ey * q2 + ex * ex * ey * q2 + 2 * ex * ex * ey * q3));
    o.TYZt += k * (-3 * ex * ey * ez);
    o.TXZt += k * (-3 * ex * ex * ez);
}

// The field of a unit line force per length pressing on the surface (normal) or acting along +x
// (tangential) at (X, z) seen from the force, times w (Flamant).
void addLineForce(double X, double z, double w, bool tangential, PlaneStress& o) {
    const double R = std::hypot(X, z);
    if (!(R > 0) || std::isinf(R))
        return;
    const double ex = X / R, ez = z / R;
    const double k = -2 * w / kTruePi / R;
    if (tangential) {
        o.sx += k * ex * ex * ex;
        o.sz += k * ex * ez * ez;
        o.txz += k * ex * ex * ez;
    } else {
        o.sx += k * ex * ex * ez;
        o.sz += k * ez * ez * ez;
        o.txz += k * ex * ez * ez;
    }
}

} // namespace

bool farFromEllipticalContact(double Beta, double x, double y, double z) {
    return std::hypot(x, y, z) > kFarEllipse * std::max(1.0, std::fabs(Beta));
}

void ellipticalFarField(double nu, double Beta, double x, double y, double z, StressComponents& o) {
    o = StressComponents();
    // The pressure's total force over p0 is 2 pi Beta / 3, and the traction's over mu p0 the same.
    const double w = 2 * kTruePi * std::fabs(Beta) / 3 / 4;
    const double dx = kEllipseOffset, dy = kEllipseOffset * std::fabs(Beta);
    addPointForces(nu, x - dx, y, z, w, o);
    addPointForces(nu, x + dx, y, z, w, o);
    addPointForces(nu, x, y - dy, z, w, o);
    addPointForces(nu, x, y + dy, z, w, o);
}

bool farFromLineContact(double b, double x, double z) {
    return std::hypot(x, z) > kFarLine * b;
}

PlaneStress lineFarFieldNormal(double b, double p0, double x, double z) {
    PlaneStress o;
    // Total force per length pi b p0 / 2, in two halves.
    const double w = kTruePi * b * p0 / 4;
    addLineForce(x - kLineOffset * b, z, w, false, o);
    addLineForce(x + kLineOffset * b, z, w, false, o);
    return o;
}

PlaneStress lineFarFieldTraction(double b, double p0, double mu, double x, double z) {
    PlaneStress o;
    const double w = kTruePi * b * mu * p0 / 4;
    addLineForce(x - kLineOffset * b, z, w, true, o);
    addLineForce(x + kLineOffset * b, z, w, true, o);
    return o;
}

} // namespace calvoro
