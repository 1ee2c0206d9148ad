// Closed-form stress field of a Hertzian elliptical contact: normal pressure and
// sliding traction, normalised by p0 and mu p0 (see stressfield.h).
#include "engine/stressfield.h"

#include "engine/engineerror.h"
#include "engine/numerical.h"
#include "engine/textformat.h"

#include <cmath>

namespace calvoro {

namespace {

// The full-slip grid evaluates this field some 10^4 to 10^5 times per run, so the
// checks stay inline: the plain operation first, the library helper (which throws
// the right error) only when the result is not a finite number.
inline double dv(double a, double b) {
    const double r = a / b;
    if (b != 0.0 && std::isfinite(r))
        return r;
    return cdiv(a, b);
}
inline double sq(double x) {
    if (x >= 0.0) {
        const double r = std::sqrt(x);
        if (r <= 1.79e308)
            return r;
    }
    return csqrt(x);
}
inline double fin(double x) {
    return std::isfinite(x) ? x : checked(x);
}
inline double at(double x) {
    return std::atan(fin(x));
}
inline double ln(double x) {
    if (x > 0.0 && x <= 1.79e308)
        return std::log(x);
    return clog(x);
}

// One third of Carlson's RD; its flag is not tested here (a failure leaves 0).
inline double rd3(double x, double y, double z, const EngineHost& host) {
    double value = 0;
    CarlsonRD3(x, y, z, value, &host);
    return value;
}

// Real cube root. The branches that need it are reached only through rounding (the
// cubic of the ellipsoidal coordinate has three real roots), so a slightly negative
// argument must give the small negative root, not a failure.
inline double cubeRoot(double x) {
    return x < 0.0 ? -std::pow(-x, 0.3333333333333333) : std::pow(x, 0.3333333333333333);
}

constexpr double kPiStress = 3.14159265358979;

void logPosition(const EngineHost& host, const char* procedure, const EngineError& e, int position) {
    host.logError(procedure, e.what(), {"Positie = " + vbStr(position)});
}

} // namespace

double SROOT(double u, double v, double w, double b2, const EngineHost& host) {
    double s = 0;
    try {
        if (std::fabs(v) < 0.001) {
            // In the plane y = 0 the cubic loses its y term and the largest root is that of a quadratic.
            const double e = 1 - w - u;
            s = sq(fin(dv(sq(fin(e * e + 4 * w)) - e, 2)));
            return s;
        }
        const double f = 1 + b2 - u - v - w;
        const double g = b2 - v - w - b2 * (u + w);
        const double p = g - f * f / 3;
        const double q = fin((2 * f * f * f - 9 * f * g - 27 * w * b2) / 27);
        const double h = fin(p * p * p / 27 + q * q / 4);
        if (h < 0) {
            const double r = sq(fin(std::fabs(p) * std::fabs(p) * std::fabs(p) / 27));
            const double c = dv(-q, 2 * r);
            // |c| <= 1 for three real roots; rounding can step just past 1.
            const double sine = sq(std::fmax(0.0, 1 - c * c));
            double psi = c == 0.0 ? kPiStress / 2 : at(dv(sine, c));
            if (c < 0)
                psi += kPiStress;
            s = sq(2 * sq(std::fabs(p) / 3) * std::cos(psi / 3) - f / 3);
        } else if (std::fabs(h) < 1e-6) {
            if (std::fabs(p) < 1e-6)
                s = sq(std::fabs(f / 3));
            else
                s = sq(fin(2 * cubeRoot(-q / 2) - f / 3));
        } else {
            const double rh = sq(h);
            s = sq(fin(cubeRoot(-q / 2 + rh) + cubeRoot(-q / 2 - rh) - f / 3));
        }
    } catch (const EngineError& e) {
        logPosition(host, "EllipsFor.SROOT", e, 0);
    }
    return s;
}

void THETAS(double t, double Beta, double x, double y, double A1, double A2, double& Th1, double& Th2,
            const EngineHost& host) {
    try {
        const double r = sq(std::fabs(t));
        const double k = -t * r;
        const double Y = dv(r * y, A2);
        const double X = dv(r * x, A1);
        if (Beta < 1) {
            Th1 = dv(at(Y), k);
            Th2 = dv(0.5 * ln(dv(1 + X, 1 - X)), k);
        } else {
            Th1 = dv(0.5 * ln(dv(1 + Y, 1 - Y)), k);
            Th2 = dv(at(X), k);
        }
    } catch (const EngineError& e) {
        logPosition(host, "EllipsFor.THETAS", e, 0);
    }
}

void HERTZA(double nu, double x, double y, double z, StressComponents& o, const EngineHost& host) {
    if (z < 0 || nu < 0 || nu > 0.5)
        return;
    try {
        const double nu2 = 2 * nu;
        const double B = 1 - 2 * nu;
        const double u = x * x;
        const double v = y * y;
        const double r2 = u + v;
        const double r4 = r2 * r2;
        if (z < 1e-10) {
            o.SZt = o.TXZn = o.TYZn = o.TYZt = 0;
            if (r2 <= 1) {
                const double w = sq(1 - r2);
                o.SZn = -w;
                o.TXZt = -w;
                const double g = (w * w * w - 1) / 3;
                const double c8 = 0.39269908169872375; // pi/8
                o.SXt = -x * (4 + nu) * c8;
                o.SYt = -3 * x * nu * c8;
                o.TXYt = -y * (2 - nu) * c8;
                if (r2 > 1e-10) {
                    const double m = -w - 2 * g / r2;
                    o.SXn = -nu2 * w + B * (g + u * m) / r2;
                    o.SYn = -nu2 * w + B * (g + v * m) / r2;
                    o.TXYn = B * x * y * m / r2;
                } else {
                    o.SXn = o.SYn = -(0.5 + nu);
                    o.TXYn = 0;
                }
            } else {
                const double q = sq(r2 - 1);
                const double a = at(dv(1, q));
                const double g1 = (r2 * a - q) / 2;
                const double g2 = (q * q * q - r2 * (r2 * a + q) / 2) / 2;
                o.SZn = 0;
                o.TXZt = 0;
                const double c = 4 * u / r2;
                o.SXt = fin(-x * (2 * g1 * (r2 + nu * v) + g2 * nu * (3 - c)) / r4);
                o.SYt = fin(-nu * x * (2 * u * g1 + (1 - 4 * v / r2) * g2) / r4);
                o.TXYt = fin(-y * ((r2 - nu2 * u) * g1 + nu * (1 - c) * g2) / r4);
                o.SXn = fin(B * (2 * u / r4 - 1 / r2) / 3);
                o.SYn = fin(B * (2 * v / r4 - 1 / r2) / 3);
                o.TXYn = fin(2 * B * x * y / r4 / 3);
            }
            return;
        }
        const double zz = z * z;
        const double ov = 1 - zz - r2;
        const double L = (sq(fin(ov * ov + 4 * zz)) - ov) / 2;
        const double s = sq(L);
        const double p = dv(1, 1 + L);
        const double n = dv(1, L * L + zz);
        const double k1 = s * p * n;
        const double a = at(dv(1, s));
        const double k2 = k1 * p * s;
        const double w = dv(z, s);
        o.SZn = fin(-w * zz * n);
        o.TXZn = -x * zz * k1;
        o.TYZn = -y * zz * k1;
        o.TXZt = fin(z * (1.5 * a - dv(1, s) - 0.5 * s * p - u * s * k2));
        o.SZt = o.TXZn;
        o.TYZt = -x * y * z * s * k2;
        if (r2 < 1e-10) {
            o.TXYn = o.TXYt = o.SXt = o.SYt = 0;
            o.SXn = o.SYn = (1 + nu) * (z * a - 1) + 0.5 / (1 + zz);
            return;
        }
        const double Dd = w * (w * w - 3) + 2;
        const double E = fin(x * y * Dd / 3 / r4);
        double e1, e2;
        if (std::fabs(x) < 1e-10) {
            e1 = fin(Dd * y * v / 3 / r4 / r2);
            e2 = 0;
        } else if (std::fabs(y) < 1e-10) {
            e1 = 0;
            e2 = fin(Dd * x * u / 3 / r4 / r2);
        } else {
            e1 = fin((E * (v / x - 3 * x) + k1 * u * y * z) / r2);
            e2 = fin((E * (u / y - 3 * y) + k1 * x * v * z) / r2);
        }
        const double F = (u - v) / r2;
        const double G = B * (1 - w * w * w) / 3 / r2;
        const double H = 0.5 * zz * n;
        const double I = (1 - nu) * p - H;
        const double H2 = (1 + nu) * (s * a - 1) + H;
        o.SYn = fin(-G * F + w * (F * I + H2));
        o.SXn = fin(G * F - w * (F * I - H2));
        o.TXYn = fin(2 * x * y * (G - w * I) / r2);
        const double J = s * p;
        const double K8 = (a - J) / 8;
        const double L2 = k2 * s * L * p;
        const double J4 = J * p / 4;
        o.SYt = fin(nu2 * x * (-3 * K8 + J4 - v * L2) + B * z * e2);
        o.SXt = fin(-(o.SYt + o.SZt) - x * (1 + nu) * (a - s * p));
        o.TXYt = fin(nu2 * y * (K8 + J4 - u * L2) + B * z * e1 - 0.5 * y * a + 0.5 * y * s * p);
    } catch (const EngineError& e) {
        logPosition(host, "EllipsFor.HERTZA", e, 0);
    }
}

bool STRESS(double nu, double Beta, double x, double y, double z, StressComponents& o, const EngineHost& host) {
    if (Beta * nu == 0)
        return false;
    int position = 0;
    try {
        const double nu2 = 2 * nu;
        const double B = 1 - 2 * nu;
        const double b2 = Beta * Beta;
        const double t = 1 - b2;
        const double u = x * x;
        const double v = y * y;
        position = 20;
        if (std::fabs(t) < 1e-5) {
            HERTZA(nu, x, y, z, o, host);
            return true;
        }
        double Th1 = 0, Th2 = 0;
        if (z < 0.001) {
            o.TYZn = o.TXZn = o.TYZt = o.SZt = 0;
            const double C = 1 - u - dv(v, b2);
            double D1, D2, E, L;
            if (C >= 0) {
                D1 = rd3(0, b2, 1, host);
                D2 = rd3(0, 1, b2, host);
                o.SZn = -sq(C);
                E = Beta * sq(C);
                L = 0;
            } else {
                const double F0 = 1 + b2 - u - v;
                L = 0.5 * (sq(fin(F0 * F0 - 4 * (b2 * (1 - u) - v))) - F0);
                D1 = rd3(L, b2 + L, 1 + L, host);
                D2 = rd3(L, 1 + L, b2 + L, host);
                o.SZn = 0;
                E = 0;
            }
            const double F = 1 + L;
            const double G = b2 + L;
            THETAS(t, Beta, x, y, F + E, G + E, Th1, Th2, host);
            o.TXYn = -Beta * B * (x * Th1 - y * Th2);
            const double H = Beta * B * (x * Th2 + y * Th1 + 1 / t);
            o.SXn = fin((nu2 - b2 * B / t) * o.SZn - H);
            o.SYn = fin(H + (nu2 + B / t) * o.SZn);
            o.SYt = fin(nu2 * x * Beta * b2 * (D1 - D2) / t);
            o.SXt = fin(-2 * Beta * x * ((t + nu) * D1 - nu * b2 * D2) / t);
            o.TXYt = fin(y * Beta * (nu2 * (D1 - b2 * D2) / t - D2));
            o.TXZt = o.SZn;
            if (C < 0) {
                const double Q = sq(F * G);
                const double J = dv(y, G);
                const double xF = dv(x, F);
                const double W = dv(nu2 * Beta * x * y * sq(L), F * G * (xF * xF + J * J) * Q);
                o.SYt = fin(o.SYt - W * J);
                o.SXt = fin(o.SXt + W * J);
                o.TXYt = fin(o.TXYt - xF * W);
            }
            return true;
        }
        const double zz = z * z;
        const double s = SROOT(u, v, zz, b2, host);
        const double L = s * s;
        const double P2 = b2 + L;
        const double P1 = 1 + L;
        const double D1 = rd3(L, P2, P1, host);
        const double D2 = rd3(L, P1, P2, host);
        // The third integral follows from Carlson's identity RD(x,y,z) + RD(y,z,x) + RD(z,x,y)
        // = 3/sqrt(xyz), which saves a third of the cost of a field point. D3 is the
        // largest of the three terms, so the subtraction loses no significant digits.
        const double D3 = dv(1, sq(L * P1 * P2)) - D1 - D2;
        const double F = P1 * P2;
        const double Q = sq(F);
        const double H = dv(Q * z, s);
        THETAS(t, Beta, x, y, P1 + H, P2 + H, Th1, Th2, host);
        const double Ly = dv(y, P2);
        const double Mx = dv(x, P1);
        const double zL = dv(z, L);
        const double N = Mx * Mx + Ly * Ly + zL * zL;
        const double O = dv(z, L * s * N * Q);
        const double S = Beta * L * Mx * Ly * O;
        const double U = -Beta * (z * D2 - L * Ly * Ly * O);
        const double V = -Beta * (z * D1 - L * Mx * Mx * O);
        const double P = fin((2 + zz * (1 - b2 / L / L) / H) / N / F);
        const double R0 = P1 + H + P2 + H - u - v;
        const double Vt = fin(Th2 + x * ((P2 + H) / t - v * P) / P2 / R0);
        const double Ht = fin(-Th1 - y * ((P1 + H) / t + u * P) / P1 / R0);
        const double K = sq(P2 / P1);
        const double O2 = -Beta * z * O;
        o.TXZn = O2 * Mx;
        o.TYZn = O2 * Ly;
        o.SZn = zL * O2;
        const double R = dv(-Beta * x * z, s * N * Q);
        o.TXZt = fin(R * Mx / P1 + z * (D1 - D3) * Beta);
        o.TYZt = R * y / F;
        o.SZt = o.TXZn;
        const double I2 = -2 * Beta * z * D3 * nu;
        const double J2 = y * Th1 + x * Th2;
        const double zs = z / s;
        o.SXn = fin(I2 + Beta * (z * D1 - (J2 + (1 - zs * K) / t)) * B - V);
        o.SYn = fin(I2 + Beta * (z * D2 + (J2 + (1 - zs / K) / t)) * B - U);
        o.TXYn = fin(-(Beta * (x * Th1 - y * Th2) * B + S));
        const double N2 = dv(y * s, N * F * Q);
        o.SYt = fin(Beta * (nu2 * x * (b2 * (D1 - D2) / t - Ly * N2) + B * z * Vt));
        o.TXYt = fin(Beta * (y * (nu2 * (D1 - b2 * D2) / t - D2) - nu2 * x * Mx * N2 + B * z * Ht));
        o.SXt = fin(-2 * x * (1 + nu) * Beta * D1 - o.SZt - o.SYt);
    } catch (const EngineError& e) {
        logPosition(host, "EllipsFor.STRESS", e, position);
    }
    return true;
}

} // namespace calvoro
