// Writes the reference table of the tangential compliance of an elliptical contact without
// slip. Mindlin's traction Q / (2 pi a b) (1 - x^2/a^2 - y^2/b^2)^(-1/2) in one direction of the
// ellipse displaces the contact area rigidly; the displacement in the direction of the force is
// integrated numerically from the Cerruti displacement of a surface point force,
//   u = Q / (2 pi G) ((1 - nu) / r + nu rx^2 / r^3)      (rx along the force),
// at several surface points of the contact, for the force along a and along b. The columns are
// G a u / Q (dimensionless; G the shear modulus, a the semi-major axis).
//
// Uses nothing of the program. Polar coordinates about the field point take the 1/r of the
// kernel away; the radial integral to the edge of the ellipse, whose traction grows like
// (edge - rho)^(-1/2), is made smooth by rho = R (1 - t^2) and done by Gauss-Legendre; the
// angular integral of a smooth periodic function by the trapezoid rule, with twice the points
// as the error estimate.
//
// Usage: tangentialcompliance <output file>   (no argument: the table goes to stdout)
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Real = long double;
const Real kPi = 3.141592653589793238462643383279502884L;

// Gauss-Legendre nodes and weights on [0, 1] by Newton's method on the Legendre polynomial.
struct Gauss {
    std::vector<Real> t, w;
    explicit Gauss(int n) {
        for (int i = 0; i < n; ++i) {
            Real x = std::cos(kPi * (i + 0.75L) / (n + 0.5L));
            Real dp = 0;
            for (int it = 0; it < 100; ++it) {
                Real p0 = 1, p1 = x;
                for (int k = 2; k <= n; ++k) {
                    const Real p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
                    p0 = p1;
                    p1 = p2;
                }
                dp = n * (x * p1 - p0) / (x * x - 1);
                const Real dx = p1 / dp;
                x -= dx;
                if (std::fabs(dx) < 1e-19L)
                    break;
            }
            t.push_back((1 - x) / 2);
            w.push_back(1 / ((1 - x * x) * dp * dp));
        }
    }
};

// Integral over the ray from the field point (x0, y0) in the direction phi of the traction
// profile (alpha - 2 beta rho - gamma rho^2)^(-1/2), where the bracket is 1 - (x/ax)^2 - (y/ay)^2.
Real rayIntegral(const Gauss& g, Real ax, Real ay, Real x0, Real y0, Real phi) {
    const Real c = std::cos(phi), s = std::sin(phi);
    const Real alpha = 1 - x0 * x0 / (ax * ax) - y0 * y0 / (ay * ay);
    const Real beta = x0 * c / (ax * ax) + y0 * s / (ay * ay);
    const Real gamma = c * c / (ax * ax) + s * s / (ay * ay);
    const Real root = std::sqrt(beta * beta + alpha * gamma);
    const Real rhoEdge = (-beta + root) / gamma;  // the edge of the contact along the ray
    const Real rhoOther = (-beta - root) / gamma; // the other root, behind the field point
    // rho = R (1 - t^2): the bracket is gamma (R - rho)(rho - rhoOther) = gamma R t^2 (rho - rhoOther).
    Real sum = 0;
    for (std::size_t i = 0; i < g.t.size(); ++i) {
        const Real t = g.t[i];
        const Real rho = rhoEdge * (1 - t * t);
        sum += g.w[i] * 2 * std::sqrt(rhoEdge) / std::sqrt(gamma * (rho - rhoOther));
    }
    return sum;
}

// G a u / Q at (x0, y0) for the force along the axis of semi-axis ax (the other ay), a the larger.
Real displacement(const Gauss& g, Real ax, Real ay, Real nu, Real x0, Real y0, int n) {
    Real sum = 0;
    for (int i = 0; i < n; ++i) {
        const Real phi = 2 * kPi * i / n;
        const Real c = std::cos(phi);
        sum += ((1 - nu) + nu * c * c) * rayIntegral(g, ax, ay, x0, y0, phi);
    }
    sum *= 2 * kPi / n;
    const Real a = std::max(ax, ay);
    // Q / (2 pi ax ay) times 1 / (2 pi G), made dimensionless with G a / Q.
    return sum * a / (2 * kPi * ax * ay) / (2 * kPi);
}

} // namespace

int main(int argc, char** argv) {
    const Gauss g(64);
    const Real ratios[] = {1.0L, 0.8L, 0.5L, 0.2L, 0.1L, 0.05L};
    const Real nus[] = {0.0L, 0.3L, 0.5L};
    // Points of the contact in units of a and b: the centre and two off the axes.
    const Real points[][2] = {{0, 0}, {0.5L, 0.3L}, {-0.2L, 0.9L}};
    std::ostringstream out;
    out << "b_over_a,nu,x_over_a,y_over_b,along_a,along_b,err_est\n";
    for (Real r : ratios) {
        // The angular features are as narrow as b/a: enough points for the slenderest.
        const int n = static_cast<int>(4000 / r);
        for (Real nu : nus) {
            for (const auto& p : points) {
                const Real x0 = p[0], y0 = p[1] * r; // a = 1
                const Real alongA = displacement(g, 1, r, nu, x0, y0, n);
                const Real alongB = displacement(g, r, 1, nu, y0, x0, n);
                const Real errA = std::fabs(displacement(g, 1, r, nu, x0, y0, 2 * n) - alongA);
                const Real errB = std::fabs(displacement(g, r, 1, nu, y0, x0, 2 * n) - alongB);
                char line[256];
                std::snprintf(line, sizeof line, "%.2Lf,%.1Lf,%.1Lf,%.1Lf,%.15Le,%.15Le,%.0Le\n", r, nu, p[0], p[1],
                              alongA, alongB, std::fmax(std::fmax(errA, errB), 1e-18L));
                out << line;
            }
        }
    }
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
