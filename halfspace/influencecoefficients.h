#pragma once
// Influence coefficients of uniform loads on the rectangular cells of a grid: the surface
// displacement of a uniform pressure (Love 1929; Johnson, Contact Mechanics, 1985, eq. 3.25) and the
// six stresses below the surface of a uniform pressure and of a uniform shear traction in +x (Love
// 1929; Cerruti's solution), in closed form. Kernels are laid out for the zero-padded FFT: 2nx by 2ny
// values (y fastest), the offset of -k cells stored at 2n - k.
#include <array>
#include <vector>

namespace calvoro::halfspace {

// The terms the closed-form corner functions share at (X, Y, z), formed without cancellation.
struct CornerTerms {
    double X = 0, Y = 0, z = 0;
    double r = 0;  // sqrt(X^2 + Y^2 + z^2)
    double yp = 0; // Y + r
    double xp = 0; // X + r
    double zm = 0; // r - z
    double tx = 0; // atan(Y/X) - atan(z Y / (X r))
    double ty = 0; // atan(X/Y) - atan(z X / (Y r))
    double sa = 0; // atan(X Y / (z r))
};
CornerTerms cornerTerms(double X, double Y, double z);

// Stresses (Pa per Pa of load) at (x, y, z) relative to the centre of a dx by dy rectangle loaded by a
// uniform pressure (out[k]) and by a uniform shear traction in +x (out[6 + k]), for the components
// k = xx, yy, zz, xy, xz, yz; tension positive, z > 0 into the body.
std::array<double, 12> rectangleStresses(double x, double y, double z, double dx, double dy, double nu);

// Surface displacement kernel of cells dx by dy for the two bodies together (m per Pa): the
// approach of the surfaces at a cell centre per unit pressure on another, 1 / (pi E*) times the
// closed form.
std::vector<double> displacementKernel(int nx, int ny, double dx, double dy, double Estar);
// The same kernel (even in x and y) on its first quadrant of offsets for PaddedFft's symmetric
// transform: (nx + 1) by (ny + 1) values, x fastest, zero at the offsets nx and ny.
std::vector<double> displacementQuadrant(int nx, int ny, double dx, double dy, double Estar);

// Parity in x and in y (+1 even, -1 odd) of the stress kernel k: 0..5 the pressure's xx, yy, zz, xy,
// xz, yz, 6..11 the traction's.
int kernelParityX(int k);
int kernelParityY(int k);

// The twelve stress kernels at depth z (0..5 the pressure's, 6..11 the traction's, Pa per Pa) on the
// first quadrant of offsets: quadrants[k] holds (nx + 1) by (ny + 1) values, x fastest, the offset
// of (i, j) cells at [j (nx + 1) + i], zero at i = nx and j = ny; the other quadrants follow by the
// parities. Without traction its six are left empty.
void stressQuadrants(int nx, int ny, double dx, double dy, double z, double nu, bool traction,
                     std::array<std::vector<double>, 12>& quadrants);

// The six stress kernels at depth z of the load p + tractionFactor p in +x (tractionFactor = mu for
// the body that the traction drags in +x, -mu for the other), each 2nx by 2ny, into kernels[k].
void stressKernels(int nx, int ny, double dx, double dy, double z, double nu, double tractionFactor,
                   std::array<std::vector<double>, 6>& kernels);

} // namespace calvoro::halfspace
