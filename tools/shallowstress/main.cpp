// Writes the stresses of a Hertzian elliptical contact at points just below its surface, where
// the field changes fastest: the normal pressure p0 sqrt(1 - x^2 - y^2/B^2) (over p0) and a
// sliding traction in +x of mu times it (over mu p0), integrated numerically over the contact
// from the Boussinesq (normal) and Cerruti (tangential) point-force solutions of the half-space.
// Units as in tests/data/stress_field_points.csv: the semi-axis along x is 1, B the one along y,
// z >= 0 the depth; tension positive.
//
// Uses nothing of the program. Polar coordinates about the point's projection on the surface;
// along each ray the pressure's square-root ends are made smooth by a cosine substitution, and
// both integrals are adaptive Gauss-Kronrod (7-15) in long double, the estimate of the error of
// each row written beside it.
//
// Usage: shallowstress <output file> | shallowstress --check <stress_field_points.csv>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Real = long double;
using Vec = std::array<Real, 12>; // SXn SYn SZn TXYn TYZn TXZn, then the same of the traction
const Real kPi = 3.141592653589793238462643383279502884L;

const Real kXk[8] = {0.991455371120812639206854697526329L, 0.949107912342758524526189684047851L,
                     0.864864423359769072789712788640926L, 0.741531185599394439863864773280788L,
                     0.586087235467691130294144845693013L, 0.405845151377397166906606412076961L,
                     0.207784955007898467600689403773245L, 0.0L};
const Real kWk[8] = {0.022935322010529224963732008058970L, 0.063092092629978553290700663189204L,
                     0.104790010322250183839876322541518L, 0.140653259715525918745189590510238L,
                     0.169004726639267902826583426598550L, 0.190350578064785409913256402421014L,
                     0.204432940075298892414161999234649L, 0.209482141084727828012999174891714L};
const Real kWg[4] = {0.129484966168869693270611432679082L, 0.279705391489276667901467771423780L,
                     0.381830050505118944950369775488975L, 0.417959183673469387755102040816327L};

struct Estimate {
    Vec value{};
    Real error = 0;
};

Estimate kronrod(const std::function<Vec(Real)>& f, Real lo, Real hi) {
    const Real c = (lo + hi) / 2, h = (hi - lo) / 2;
    Vec k{}, g{};
    for (int i = 0; i < 8; ++i) {
        const int n = i == 7 ? 1 : 2;
        for (int side = 0; side < n; ++side) {
            const Real x = c + (side ? -1 : 1) * h * kXk[i];
            const Vec v = f(x);
            for (int j = 0; j < 12; ++j) {
                k[j] += kWk[i] * v[j];
                if (i % 2 == 1)
                    g[j] += kWg[i / 2] * v[j];
            }
        }
    }
    Estimate e;
    for (int j = 0; j < 12; ++j) {
        e.value[j] = k[j] * h;
        e.error = std::max(e.error, std::fabs((k[j] - g[j]) * h));
    }
    return e;
}

// Adaptive bisection until the summed error estimate is below tol (absolute).
Estimate adaptive(const std::function<Vec(Real)>& f, Real lo, Real hi, Real tol, int depth = 0) {
    const Estimate whole = kronrod(f, lo, hi);
    if (whole.error <= tol || depth > 60)
        return whole;
    const Real mid = (lo + hi) / 2;
    const Estimate a = adaptive(f, lo, mid, tol / 2, depth + 1);
    const Estimate b = adaptive(f, mid, hi, tol / 2, depth + 1);
    Estimate sum;
    for (int j = 0; j < 12; ++j)
        sum.value[j] = a.value[j] + b.value[j];
    sum.error = a.error + b.error;
    return sum;
}

// Stresses at depth z of unit point forces at the surface, the point seen from the force at
// (X, Y) = -rho (c, s): Boussinesq (normal, compressive) and Cerruti (in +x), times rho (the
// polar area element).
Vec kernels(Real nu, Real rho, Real c, Real s, Real z) {
    const Real X = -rho * c, Y = -rho * s;
    const Real R = std::sqrt(rho * rho + z * z), R3 = R * R * R, R5 = R3 * R * R, Rz = R + z;
    const Real B = 1 - 2 * nu, k = 1 / (2 * kPi);
    Vec v{};
    // Boussinesq; (1 - z/R)/r^2 = 1/(R (R + z)) keeps the axis finite.
    const Real q = 1 / (R * Rz);
    v[0] = k * (B * ((c * c - s * s) * q + z * s * s / R3) - 3 * z * X * X / R5);
    v[1] = k * (B * ((s * s - c * c) * q + z * c * c / R3) - 3 * z * Y * Y / R5);
    v[2] = -3 * k * z * z * z / R5;
    // tau_xy = (sigma_r - sigma_theta) c s of the axisymmetric field.
    v[3] = k * (B * (2 * c * s * q - c * s * z / R3) - 3 * X * Y * z / R5);
    v[4] = -3 * k * Y * z * z / R5;
    v[5] = -3 * k * X * z * z / R5;
    // Cerruti.
    const Real Rz2 = Rz * Rz, Rz3 = Rz2 * Rz;
    v[6] = k * (-3 * X * X * X / R5 +
                B * (X / R3 - 3 * X / (R * Rz2) + X * X * X / (R3 * Rz2) + 2 * X * X * X / (R * R * Rz3)));
    v[7] = k * (-3 * X * Y * Y / R5 +
                B * (X / R3 - X / (R * Rz2) + X * Y * Y / (R3 * Rz2) + 2 * X * Y * Y / (R * R * Rz3)));
    v[8] = -3 * k * X * z * z / R5;
    v[9] = k * (-3 * X * X * Y / R5 + B * (-Y / (R * Rz2) + X * X * Y / (R3 * Rz2) + 2 * X * X * Y / (R * R * Rz3)));
    v[10] = -3 * k * X * Y * z / R5;
    v[11] = -3 * k * X * X * z / R5;
    for (Real& x : v)
        x *= rho;
    return v;
}

// The integral along the ray from (x, y) in direction phi: pressure times kernels.
Vec ray(Real nu, Real B, Real x, Real y, Real z, Real phi, Real tol, Real& err) {
    const Real c = std::cos(phi), s = std::sin(phi);
    const Real alpha = 1 - x * x - y * y / (B * B);
    const Real beta = x * c + y * s / (B * B);
    const Real gamma = c * c + s * s / (B * B);
    const Real disc = beta * beta + alpha * gamma;
    Vec zero{};
    if (disc <= 0)
        return zero;
    const Real root = std::sqrt(disc);
    const Real hi = (-beta + root) / gamma, lo = (-beta - root) / gamma;
    if (hi <= 0)
        return zero;
    // Pressure on the ray: sqrt(gamma (hi - rho)(rho - lo)).
    std::function<Vec(Real)> f;
    Real t0, t1;
    if (lo >= 0) {
        // Outside the contact: rho = mid - half cos(t), t in [0, pi].
        const Real mid = (hi + lo) / 2, half = (hi - lo) / 2;
        f = [=](Real t) {
            const Real rho = mid - half * std::cos(t);
            const Real p = std::sqrt(gamma) * half * std::sin(t);
            Vec v = kernels(nu, rho, c, s, z);
            for (Real& w : v)
                w *= p * half * std::sin(t);
            return v;
        };
        t0 = 0;
        t1 = kPi;
    } else {
        // Inside: rho = hi sin(t), t in [0, pi/2]; hi - rho = 2 hi sin^2(pi/4 - t/2).
        f = [=](Real t) {
            const Real rho = hi * std::sin(t);
            const Real p = std::sqrt(gamma * (rho - lo) * 2 * hi) * std::fabs(std::sin(kPi / 4 - t / 2));
            Vec v = kernels(nu, rho, c, s, z);
            for (Real& w : v)
                w *= p * hi * std::cos(t);
            return v;
        };
        t0 = 0;
        t1 = kPi / 2;
    }
    const Estimate e = adaptive(f, t0, t1, tol);
    err += e.error;
    return e.value;
}

Estimate field(Real nu, Real B, Real x, Real y, Real z, Real tol) {
    Real inner = 0;
    const Real innerTol = tol * 1e-2;
    auto g = [&](Real phi) { return ray(nu, B, x, y, z, phi, innerTol, inner); };
    // Panel ends at the quarter turns and at the directions of the rays that touch the edge of
    // the contact, where the ray integral has a square-root kink.
    auto disc = [&](Real phi) {
        const Real c = std::cos(phi), s = std::sin(phi);
        const Real beta = x * c + y * s / (B * B), gamma = c * c + s * s / (B * B);
        return beta * beta + (1 - x * x - y * y / (B * B)) * gamma;
    };
    std::vector<Real> ends = {0, kPi / 2, kPi, 3 * kPi / 2, 2 * kPi};
    const int n = 7200;
    for (int i = 0; i < n; ++i) {
        Real a = 2 * kPi * i / n, b = 2 * kPi * (i + 1) / n;
        if ((disc(a) > 0) == (disc(b) > 0))
            continue;
        for (int it = 0; it < 200; ++it) {
            const Real m = (a + b) / 2;
            ((disc(m) > 0) == (disc(a) > 0) ? a : b) = m;
        }
        ends.push_back((a + b) / 2);
    }
    std::sort(ends.begin(), ends.end());
    Estimate sum;
    for (std::size_t q = 0; q + 1 < ends.size(); ++q) {
        if (ends[q + 1] - ends[q] <= 0)
            continue;
        const Estimate e = adaptive(g, ends[q], ends[q + 1], tol / static_cast<Real>(ends.size()));
        for (int j = 0; j < 12; ++j)
            sum.value[j] += e.value[j];
        sum.error += e.error;
    }
    sum.error += inner * 1e-3; // the inner estimates, summed over far more rays than they bound
    return sum;
}

std::string row(Real nu, Real B, Real x, Real y, Real z, const Estimate& e) {
    std::ostringstream o;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3Lg,%.6Lg,%.6Lg,%.6Lg,%.6Lg", nu, B, x, y, z);
    o << buf;
    for (Real v : e.value) {
        std::snprintf(buf, sizeof buf, ",%.12Lf", v);
        o << buf;
    }
    std::snprintf(buf, sizeof buf, ",%.0Le", std::max(e.error, 1e-13L));
    o << buf << "\n";
    return o.str();
}

} // namespace

int main(int argc, char** argv) {
    const Real tol = 1e-10L;
    if (argc > 2 && std::string(argv[1]) == "--check") {
        // The subsurface rows of the received table, as a check of the kernels and the quadrature.
        std::ifstream in(argv[2]);
        std::string line;
        std::getline(in, line);
        Real worst = 0;
        while (std::getline(in, line)) {
            std::vector<Real> v;
            std::stringstream ss(line);
            std::string f;
            while (std::getline(ss, f, ','))
                v.push_back(std::stold(f));
            if (v.size() < 17 || v[4] <= 0)
                continue;
            const Estimate e = field(v[0], v[1], v[2], v[3], v[4], tol);
            for (int j = 0; j < 12; ++j)
                worst = std::max(worst, std::fabs(e.value[j] - v[5 + j]));
        }
        std::printf("largest difference from the table's subsurface rows: %.3Le\n", worst);
        return 0;
    }
    std::ostringstream out;
    out << "nu,Beta,x,y,z,SXn,SYn,SZn,TXYn,TYZn,TXZn,SXt,SYt,SZt,TXYt,TYZt,TXZt,ref_err_est\n";
    // x along the first semi-axis (1), y along the second (Beta): an ellipse with the x axis along
    // b (Beta = 2) and one with it along a (Beta = 0.5). Points: the centre, inside, close to and
    // on the edge of the x axis, beside the contact; depths 1e-4 to 9.9e-4 (in x semi-axes).
    const Real betas[] = {2.0L, 0.5L};
    const Real points[][2] = {{0, 0}, {0.3L, 0.4L}, {-0.9L, 0}, {-0.99L, 0}, {-1, 0}, {-1.05L, 0}, {0.2L, -1.0L}};
    const Real depths[] = {1e-4L, 5e-4L, 9.9e-4L};
    for (Real B : betas)
        for (const auto& p : points)
            for (Real z : depths) {
                const Real y = p[1] * B;
                out << row(0.3L, B, p[0], y, z, field(0.3L, B, p[0], y, z, tol));
                std::cerr << ".";
            }
    std::cerr << "\n";
    if (argc > 1) {
        std::ofstream f(argv[1], std::ios::binary);
        f << out.str();
        if (!f) {
            std::cerr << "cannot write " << argv[1] << "\n";
            return 1;
        }
    } else {
        std::cout << out.str();
    }
    return 0;
}
