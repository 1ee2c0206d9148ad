// Principal stresses of a symmetric 3 x 3 stress tensor (any consistent stress unit).
#include "engine/principalstress.h"

#include <algorithm>
#include <cmath>

namespace calvoro {

namespace {

PrincipalStresses sorted(double a, double b, double c) {
    if (a < b)
        std::swap(a, b);
    if (b < c)
        std::swap(b, c);
    if (a < b)
        std::swap(a, b);
    return {a, b, c};
}

} // namespace

PrincipalStresses principalStressesXZ(double sx, double sy, double sz, double txz) {
    // The in-plane pair from Mohr's circle; hypot keeps large shears from overflowing.
    const double c = (sx + sz) / 2;
    const double r = std::hypot((sx - sz) / 2, txz);
    return sorted(c + r, c - r, sy);
}

PrincipalStresses principalStresses(double sx, double sy, double sz, double txy, double tyz, double txz) {
    const double offDiagonal = txy * txy + tyz * tyz + txz * txz;
    if (offDiagonal == 0)
        return sorted(sx, sy, sz);
    // Shift by the mean stress and scale by the deviator's size: the roots of the deviator's
    // cubic are then 2 cos(...), free of the cancellation of the raw invariants.
    const double mean = (sx + sy + sz) / 3;
    const double dx = sx - mean, dy = sy - mean, dz = sz - mean;
    const double p = std::sqrt((dx * dx + dy * dy + dz * dz + 2 * offDiagonal) / 6);
    if (p == 0)
        return {mean, mean, mean};
    const double bx = dx / p, by = dy / p, bz = dz / p;
    const double bxy = txy / p, byz = tyz / p, bxz = txz / p;
    const double halfDet =
        (bx * (by * bz - byz * byz) - bxy * (bxy * bz - byz * bxz) + bxz * (bxy * byz - by * bxz)) / 2;
    // Rounding can carry the argument just beyond [-1, 1].
    const double phi = std::acos(std::clamp(halfDet, -1.0, 1.0)) / 3;
    const double twoPiOver3 = 2.0943951023931954923;
    const double e1 = mean + 2 * p * std::cos(phi);
    const double e3 = mean + 2 * p * std::cos(phi + twoPiOver3);
    const double e2 = 3 * mean - e1 - e3;
    return sorted(e1, e2, e3);
}

} // namespace calvoro
