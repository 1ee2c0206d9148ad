// Writes the largest orthogonal shear stress of free rolling below an elliptical Hertz contact:
// the maximum of |tau_zx| in the plane through the semi-axis along the rolling direction x, with
// its depth and its distance from the centre, for rolling along the minor axis b and along the
// major axis a, over b/a from 0.01 to 1.
//
// Uses nothing of the program. tau_zx is integrated numerically from Boussinesq's point-force
// solution, tau_zx = -3 F X z^2 / (2 pi R^5) per force F at the distance (X, Y, z): the pressure
// p0 sqrt(1 - xi^2/A^2 - eta^2/B^2) over the ellipse (A along x) in the coordinates
// xi = A sin(alpha), eta = B cos(alpha) sin(beta), where pressure times area element is
// p0 A B cos^3(alpha) cos^2(beta) dalpha dbeta, smooth up to the edge; both integrals adaptive
// Gauss-Kronrod (7-15). Boussinesq's tau_zx holds no Poisson's ratio: the table
// holds for every nu. The maximum is found by a scan of the plane y = 0 (in x and in ln z) and
// nested golden-section searches around the best point. With --planes it scans planes y != 0
// instead, for a few axis ratios, and prints whether any holds a larger value (slow).
//
// Usage: freerollingshear <output file> | freerollingshear --planes
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Real = double;
const Real kPi = 3.141592653589793238462643383279502884;

const Real kXk[8] = {0.991455371120812639206854697526329, 0.949107912342758524526189684047851,
                     0.864864423359769072789712788640926, 0.741531185599394439863864773280788,
                     0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
                     0.207784955007898467600689403773245, 0.0};
const Real kWk[8] = {0.022935322010529224963732008058970, 0.063092092629978553290700663189204,
                     0.104790010322250183839876322541518, 0.140653259715525918745189590510238,
                     0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
                     0.204432940075298892414161999234649, 0.209482141084727828012999174891714};
const Real kWg[4] = {0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
                     0.381830050505118944950369775488975, 0.417959183673469387755102040816327};

struct Estimate {
    Real value = 0, error = 0, magnitude = 0; // magnitude: the integral of |f|, for the rounding floor
};

Estimate kronrod(const std::function<Real(Real)>& f, Real lo, Real hi) {
    const Real c = (lo + hi) / 2, h = (hi - lo) / 2;
    Real k = 0, g = 0, m = 0;
    for (int i = 0; i < 8; ++i) {
        const int n = i == 7 ? 1 : 2;
        for (int side = 0; side < n; ++side) {
            const Real v = f(c + (side ? -1 : 1) * h * kXk[i]);
            k += kWk[i] * v;
            m += kWk[i] * std::fabs(v);
            if (i % 2 == 1)
                g += kWg[i / 2] * v;
        }
    }
    return {k * h, std::fabs((k - g) * h), m * h};
}

// Adaptive bisection until the error estimate is below tol (absolute) or down to the rounding of
// the integrand's magnitude, which no rule gets below.
Estimate adaptive(const std::function<Real(Real)>& f, Real lo, Real hi, Real tol, int depth = 0) {
    const Estimate whole = kronrod(f, lo, hi);
    const Real floor = 64 * std::numeric_limits<Real>::epsilon() * whole.magnitude;
    if (whole.error <= std::max(tol, floor) || depth > 40)
        return whole;
    const Real mid = (lo + hi) / 2;
    const Estimate a = adaptive(f, lo, mid, tol / 2, depth + 1);
    const Estimate b = adaptive(f, mid, hi, tol / 2, depth + 1);
    return {a.value + b.value, a.error + b.error, a.magnitude + b.magnitude};
}

// tau_zx / p0 at (x, y, z) below the pressure over the ellipse with semi-axis 1 along x and B
// along y, with an absolute tolerance. The alpha range is split where xi passes x, the kernel's
// peak, which helps the adaptive rule on slender ellipses; in the plane y = 0 the integrand is
// even in beta.
Estimate tauZX(Real B, Real x, Real y, Real z, Real tol) {
    Real innerError = 0;
    const bool even = y == 0;
    auto outer = [&](Real alpha) {
        const Real ca = std::cos(alpha), xi = std::sin(alpha), X = x - xi;
        auto inner = [&](Real beta) {
            const Real cb = std::cos(beta), Y = y - B * ca * std::sin(beta);
            const Real R2 = X * X + Y * Y + z * z, R = std::sqrt(R2);
            return -3 * X * z * z / (2 * kPi * R2 * R2 * R) * B * ca * ca * ca * cb * cb;
        };
        const Estimate e =
            even ? adaptive(inner, 0, kPi / 2, tol * 5e-3) : adaptive(inner, -kPi / 2, kPi / 2, tol * 1e-2);
        innerError += e.error;
        return even ? 2 * e.value : e.value;
    };
    std::vector<Real> ends = {-kPi / 2};
    if (std::fabs(x) < 1)
        ends.push_back(std::asin(x));
    ends.push_back(kPi / 2);
    Estimate sum;
    for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
        const Estimate e = adaptive(outer, ends[i], ends[i + 1], tol / 2);
        sum.value += e.value;
        sum.error += e.error;
    }
    sum.error += innerError * 1e-3;
    return sum;
}

// The maximum of f on [lo, hi] by golden-section search down to a relative width `width`.
std::pair<Real, Real> golden(const std::function<Real(Real)>& f, Real lo, Real hi, Real width) {
    const Real phi = (std::sqrt(5.0) - 1) / 2;
    Real x1 = hi - phi * (hi - lo), x2 = lo + phi * (hi - lo);
    Real f1 = f(x1), f2 = f(x2);
    for (int i = 0; i < 200 && hi - lo > width * std::max(std::fabs(lo), std::fabs(hi)); ++i) {
        if (f1 > f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - phi * (hi - lo);
            f1 = f(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + phi * (hi - lo);
            f2 = f(x2);
        }
    }
    return f1 > f2 ? std::make_pair(x1, f1) : std::make_pair(x2, f2);
}

struct Maximum {
    Real tau = 0, x = 0, z = 0, error = 0;
};

// The largest |tau_zx| in the plane y (in units of the semi-axis along x) below the ellipse of
// semi-axis B across: a scan in x and ln z with the quadrature's absolute tolerance scanTol to
// bracket it, then golden-section in ln z inside golden-section in x, down to the relative width
// `width`, with the tolerance tol. The scan starts at the depth zFloor times the smaller semi-axis.
Maximum planeMaximum(Real B, Real y, Real scanTol, Real tol, Real width, int nx, int nz, Real zFloor = 1e-3) {
    const Real zLo = std::log(zFloor * std::min<Real>(1, B)), zHi = std::log(3.0);
    const Real xHi = 1.5;
    auto tau = [&](Real x, Real z, Real t) { return std::fabs(tauZX(B, x, y, z, t).value); };
    Real best = -1;
    int bi = 0, bj = 0;
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j <= nz; ++j) {
            const Real v = tau(xHi * i / nx, std::exp(zLo + (zHi - zLo) * j / nz), scanTol);
            if (v > best) {
                best = v;
                bi = i;
                bj = j;
            }
        }
    const Real x0 = xHi * std::max(bi - 1, 0) / nx, x1 = xHi * std::min(bi + 1, nx) / nx;
    const Real lz0 = zLo + (zHi - zLo) * std::max(bj - 1, 0) / nz, lz1 = zLo + (zHi - zLo) * std::min(bj + 1, nz) / nz;
    Real zAtBest = 0;
    auto overZ = [&](Real x) {
        const auto r = golden([&](Real lz) { return tau(x, std::exp(lz), tol); }, lz0, lz1, width);
        zAtBest = r.first;
        return r.second;
    };
    const auto rx = golden(overZ, x0, x1, width);
    Maximum m;
    m.x = rx.first;
    overZ(m.x);
    m.z = std::exp(zAtBest);
    const Estimate e = tauZX(B, m.x, y, m.z, tol);
    m.tau = std::fabs(e.value);
    m.error = e.error;
    return m;
}

} // namespace

int main(int argc, char** argv) {
    const bool planes = argc > 1 && std::string(argv[1]) == "--planes";
    std::ostringstream out;
    out << "along_a,b_over_a,tau_over_p0,z_over_semiaxis,x_over_semiaxis,err_est\n";
    const Real ratios[] = {0.01, 0.02, 0.05, 0.1, 0.123, 0.2, 0.38, 0.5, 0.639, 0.8, 0.862, 1.0};
    for (const char* along : {"b", "a"}) {
        for (Real r : ratios) {
            // Lengths in units of the semi-axis along the rolling direction.
            const Real B = along[0] == 'b' ? 1 / r : r;
            if (planes) {
                // No plane beside y = 0 holds a larger value (slow: a few ratios).
                if (r != 0.123 && r != 0.5 && r != 1)
                    continue;
                // Coarse: a larger value elsewhere would stand out by far more than these tolerances.
                const Maximum m = planeMaximum(B, 0, 1e-5, 1e-6, 1e-2, 15, 10, 0.02);
                Real off = 0;
                for (Real y : {0.05, 0.2, 0.5})
                    off = std::max(off, planeMaximum(B, y * B, 1e-5, 1e-6, 1e-2, 15, 10, 0.02).tau);
                std::cerr << "along " << along << " b/a " << r << ": tau " << m.tau << " in the plane y = 0, " << off
                          << " at most in the planes y = 0.05, 0.2, 0.5 of the other semi-axis"
                          << (off < m.tau ? "" : "  LARGER") << std::endl;
                continue;
            }
            const Maximum m = planeMaximum(B, 0, 1e-7, 1e-12, 3e-7, 60, 30);
            std::cerr << "along " << along << " b/a " << r << ": tau " << m.tau << " at z " << m.z << ", x " << m.x
                      << std::endl;
            char buf[200];
            std::snprintf(buf, sizeof buf, "%d,%.6g,%.13f,%.7f,%.7f,%.0e\n", along[0] == 'a' ? 1 : 0, r, m.tau, m.z,
                          m.x, std::max(m.error, 1e-13));
            out << buf;
        }
    }
    if (planes)
        return 0;
    // Without a file the table goes to standard output.
    std::ofstream file;
    if (argc > 1)
        file.open(argv[1], std::ios::binary);
    std::ostream& sink = argc > 1 ? static_cast<std::ostream&>(file) : std::cout;
    sink << out.str();
    return sink.good() ? 0 : 1;
}
