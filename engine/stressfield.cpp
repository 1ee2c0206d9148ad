// Closed-form stress field of a Hertzian elliptical contact: normal pressure and
// sliding traction, normalised by p0 and mu p0 (see stressfield.h).
#include "engine/stressfield.h"

#include "engine/constants.h"
#include "engine/engineerror.h"
#include "engine/farfield.h"
#include "engine/numerical.h"
#include "engine/textformat.h"

#include <cmath>
#include <limits>

namespace calvoro {

namespace {

// Real cube root. The branches that need it are reached only through rounding (the
// cubic of the ellipsoidal coordinate has three real roots), so a slightly negative
// argument must give the small negative root, not a failure.
inline double cubeRoot(double x) {
    return x < 0.0 ? -std::pow(-x, 1.0 / 3) : std::pow(x, 1.0 / 3);
}

// The procedures of this file other than STRESS have no steps and report position 0.
void logMarker(const EngineHost& host, const char* procedure, const EngineError& e, int marker) {
    host.logError(procedure, e.what(), {"Positie = " + vbStr(marker)});
}

// The field below the surface at depth z > 0 with s = sqrt(lambda), the point's ellipsoidal
// coordinate. Run-time errors reach the caller's handler.
void subsurface(double nu, double Beta, double x, double y, double z, double s, StressComponents& o,
                const EngineHost& host) {
    const double nu2 = 2 * nu;
    const double B = 1 - 2 * nu;
    const double b2 = Beta * Beta;
    const double t = 1 - b2;
    const double u = x * x;
    const double v = y * y;
    const double zz = z * z;
    double Th1 = 0, Th2 = 0;
    const double L = s * s;
    const double P2 = b2 + L;
    const double P1 = 1 + L;
    // RD(L, P2, P1) = RD(P2, L, P1) and RD(L, P1, P2) = RD(P1, L, P2): one pair. It fails only
    // on a trapped error, which fails the run.
    double D1 = 0, D2 = 0;
    (void)carlsonRD3Pair(P2, L, P1, D1, D2, &host);
    // The third integral follows from Carlson's identity RD(x,y,z) + RD(y,z,x) + RD(z,x,y)
    // = 3/sqrt(xyz), which saves a third of the cost of a field point. D3 is the
    // largest of the three terms, so the subtraction loses no significant digits.
    const double D3 = cdiv(1, csqrt(L * P1 * P2)) - D1 - D2;
    const double F = P1 * P2;
    const double Q = csqrt(F);
    const double H = cdiv(Q * z, s);
    THETAS(t, Beta, x, y, P1 + H, P2 + H, Th1, Th2, host);
    const double Ly = cdiv(y, P2);
    const double Mx = cdiv(x, P1);
    const double zL = cdiv(z, L);
    const double N = Mx * Mx + Ly * Ly + zL * zL;
    const double O = cdiv(z, L * s * N * Q);
    const double S = Beta * L * Mx * Ly * O;
    const double U = -Beta * (z * D2 - L * Ly * Ly * O);
    const double V = -Beta * (z * D1 - L * Mx * Mx * O);
    const double P = checked((2 + zz * (1 - b2 / L / L) / H) / N / F);
    const double R0 = P1 + H + P2 + H - u - v;
    const double Vt = checked(Th2 + x * ((P2 + H) / t - v * P) / P2 / R0);
    const double Ht = checked(-Th1 - y * ((P1 + H) / t + u * P) / P1 / R0);
    const double K = csqrt(P2 / P1);
    const double O2 = -Beta * z * O;
    o.TXZn = O2 * Mx;
    o.TYZn = O2 * Ly;
    o.SZn = zL * O2;
    const double R = cdiv(-Beta * x * z, s * N * Q);
    o.TXZt = checked(R * Mx / P1 + z * (D1 - D3) * Beta);
    o.TYZt = R * y / F;
    o.SZt = o.TXZn;
    const double I2 = -2 * Beta * z * D3 * nu;
    const double J2 = y * Th1 + x * Th2;
    const double zs = z / s;
    o.SXn = checked(I2 + Beta * (z * D1 - (J2 + (1 - zs * K) / t)) * B - V);
    o.SYn = checked(I2 + Beta * (z * D2 + (J2 + (1 - zs / K) / t)) * B - U);
    o.TXYn = checked(-(Beta * (x * Th1 - y * Th2) * B + S));
    const double N2 = cdiv(y * s, N * F * Q);
    o.SYt = checked(Beta * (nu2 * x * (b2 * (D1 - D2) / t - Ly * N2) + B * z * Vt));
    o.TXYt = checked(Beta * (y * (nu2 * (D1 - b2 * D2) / t - D2) - nu2 * x * Mx * N2 + B * z * Ht));
    o.SXt = checked(-2 * x * (1 + nu) * Beta * D1 - o.SZt - o.SYt);
}

// lambda, the largest root of u/(1 + l) + v/(b2 + l) + w/l = 1 for w > 0, to full precision:
// Newton's method kept inside a bracket. The left side falls from infinity (l -> 0) to below 1
// beyond l = u + v + w + 1; the start is the cubic's root when it lies in the bracket.
double ellipsoidalCoordinate(double u, double v, double w, double b2, double start) {
    double lo = 0, hi = u + v + w + 1;
    double l = start > lo && start < hi ? start : hi / 2;
    for (int i = 0; i < 400; ++i) {
        const double a = 1 + l, c = b2 + l;
        const double h = u / a + v / c + w / l - 1;
        if (h == 0)
            break;
        (h > 0 ? lo : hi) = l;
        const double slope = -(u / (a * a) + v / (c * c) + w / (l * l));
        double next = l - h / slope;
        if (!(next > lo && next < hi))
            next = lo > 0 ? std::sqrt(lo * hi) : hi / 2;
        const bool done = std::fabs(next - l) <= 4 * std::numeric_limits<double>::epsilon() * l;
        l = next;
        if (done || hi - lo <= 4 * std::numeric_limits<double>::epsilon() * hi)
            break;
    }
    return l;
}

} // namespace

double SROOT(double u, double v, double w, double b2, const EngineHost& host) {
    double s = 0;
    try {
        if (std::fabs(v) < 0.001) {
            // In the plane y = 0 the cubic loses its y term and the largest root is that of a quadratic.
            const double e = 1 - w - u;
            s = csqrt(checked(cdiv(csqrt(checked(e * e + 4 * w)) - e, 2)));
            return s;
        }
        const double f = 1 + b2 - u - v - w;
        const double g = b2 - v - w - b2 * (u + w);
        const double p = g - f * f / 3;
        const double q = checked((2 * f * f * f - 9 * f * g - 27 * w * b2) / 27);
        const double h = checked(p * p * p / 27 + q * q / 4);
        if (h < 0) {
            const double r = csqrt(checked(std::fabs(p) * std::fabs(p) * std::fabs(p) / 27));
            const double c = cdiv(-q, 2 * r);
            // |c| <= 1 for three real roots; rounding can step just past 1.
            const double sine = csqrt(std::fmax(0.0, 1 - c * c));
            double psi = c == 0.0 ? kDesignPi / 2 : catan(cdiv(sine, c));
            if (c < 0)
                psi += kDesignPi;
            s = csqrt(2 * csqrt(std::fabs(p) / 3) * std::cos(psi / 3) - f / 3);
        } else if (std::fabs(h) < 1e-6) {
            if (std::fabs(p) < 1e-6)
                s = csqrt(std::fabs(f / 3));
            else
                s = csqrt(checked(2 * cubeRoot(-q / 2) - f / 3));
        } else {
            const double rh = csqrt(h);
            s = csqrt(checked(cubeRoot(-q / 2 + rh) + cubeRoot(-q / 2 - rh) - f / 3));
        }
    } catch (const EngineError& e) {
        logMarker(host, "EllipsFor.SROOT", e, 0);
    }
    return s;
}

void THETAS(double t, double Beta, double x, double y, double A1, double A2, double& Th1, double& Th2,
            const EngineHost& host) {
    try {
        const double r = csqrt(std::fabs(t));
        const double k = -t * r;
        const double Y = cdiv(r * y, A2);
        const double X = cdiv(r * x, A1);
        if (Beta < 1) {
            Th1 = cdiv(catan(Y), k);
            Th2 = cdiv(0.5 * clog(cdiv(1 + X, 1 - X)), k);
        } else {
            Th1 = cdiv(0.5 * clog(cdiv(1 + Y, 1 - Y)), k);
            Th2 = cdiv(catan(X), k);
        }
    } catch (const EngineError& e) {
        logMarker(host, "EllipsFor.THETAS", e, 0);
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
                const double w = csqrt(1 - r2);
                o.SZn = -w;
                o.TXZt = -w;
                const double g = (w * w * w - 1) / 3;
                o.SXt = -x * (4 + nu) * kDesignPiOver8;
                o.SYt = -3 * x * nu * kDesignPiOver8;
                o.TXYt = -y * (2 - nu) * kDesignPiOver8;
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
                const double q = csqrt(r2 - 1);
                const double a = catan(cdiv(1, q));
                const double g1 = (r2 * a - q) / 2;
                const double g2 = (q * q * q - r2 * (r2 * a + q) / 2) / 2;
                o.SZn = 0;
                o.TXZt = 0;
                const double c = 4 * u / r2;
                o.SXt = checked(-x * (2 * g1 * (r2 + nu * v) + g2 * nu * (3 - c)) / r4);
                o.SYt = checked(-nu * x * (2 * u * g1 + (1 - 4 * v / r2) * g2) / r4);
                o.TXYt = checked(-y * ((r2 - nu2 * u) * g1 + nu * (1 - c) * g2) / r4);
                o.SXn = checked(B * (2 * u / r4 - 1 / r2) / 3);
                o.SYn = checked(B * (2 * v / r4 - 1 / r2) / 3);
                o.TXYn = checked(2 * B * x * y / r4 / 3);
            }
            return;
        }
        const double zz = z * z;
        const double ov = 1 - zz - r2;
        const double L = (csqrt(checked(ov * ov + 4 * zz)) - ov) / 2;
        const double s = csqrt(L);
        const double p = cdiv(1, 1 + L);
        const double n = cdiv(1, L * L + zz);
        const double k1 = s * p * n;
        const double a = catan(cdiv(1, s));
        const double k2 = k1 * p * s;
        const double w = cdiv(z, s);
        o.SZn = checked(-w * zz * n);
        o.TXZn = -x * zz * k1;
        o.TYZn = -y * zz * k1;
        o.TXZt = checked(z * (1.5 * a - cdiv(1, s) - 0.5 * s * p - u * s * k2));
        o.SZt = o.TXZn;
        o.TYZt = -x * y * z * s * k2;
        if (r2 < 1e-10) {
            o.TXYn = o.TXYt = o.SXt = o.SYt = 0;
            o.SXn = o.SYn = (1 + nu) * (z * a - 1) + 0.5 / (1 + zz);
            return;
        }
        const double Dd = w * (w * w - 3) + 2;
        const double E = checked(x * y * Dd / 3 / r4);
        double e1, e2;
        if (std::fabs(x) < 1e-10) {
            e1 = checked(Dd * y * v / 3 / r4 / r2);
            e2 = 0;
        } else if (std::fabs(y) < 1e-10) {
            e1 = 0;
            e2 = checked(Dd * x * u / 3 / r4 / r2);
        } else {
            e1 = checked((E * (v / x - 3 * x) + k1 * u * y * z) / r2);
            e2 = checked((E * (u / y - 3 * y) + k1 * x * v * z) / r2);
        }
        const double F = (u - v) / r2;
        const double G = B * (1 - w * w * w) / 3 / r2;
        const double H = 0.5 * zz * n;
        const double I = (1 - nu) * p - H;
        const double H2 = (1 + nu) * (s * a - 1) + H;
        o.SYn = checked(-G * F + w * (F * I + H2));
        o.SXn = checked(G * F - w * (F * I - H2));
        o.TXYn = checked(2 * x * y * (G - w * I) / r2);
        const double J = s * p;
        const double K8 = (a - J) / 8;
        const double L2 = k2 * s * L * p;
        const double J4 = J * p / 4;
        o.SYt = checked(nu2 * x * (-3 * K8 + J4 - v * L2) + B * z * e2);
        o.SXt = checked(-(o.SYt + o.SZt) - x * (1 + nu) * (a - s * p));
        o.TXYt = checked(nu2 * y * (K8 + J4 - u * L2) + B * z * e1 - 0.5 * y * a + 0.5 * y * s * p);
    } catch (const EngineError& e) {
        logMarker(host, "EllipsFor.HERTZA", e, 0);
    }
}

bool STRESS(double nu, double Beta, double x, double y, double z, StressComponents& o, const EngineHost& host) {
    if (Beta * nu == 0)
        return false;
    // Far from the contact the closed form's terms cancel to their rounding errors.
    if (farFromEllipticalContact(Beta, x, y, z)) {
        ellipticalFarField(nu, Beta, x, y, std::fmax(z, 0.0), o);
        return true;
    }
    // One position only: 20 once past the plain set-up, 0 before it.
    int marker = 0;
    try {
        const double nu2 = 2 * nu;
        const double B = 1 - 2 * nu;
        const double b2 = Beta * Beta;
        const double t = 1 - b2;
        const double u = x * x;
        const double v = y * y;
        marker = 20;
        if (std::fabs(t) < 1e-5) {
            HERTZA(nu, x, y, z, o, host);
            return true;
        }
        double Th1 = 0, Th2 = 0;
        if (z < 0.001) {
            o.TYZn = o.TXZn = o.TYZt = o.SZt = 0;
            const double C = 1 - u - cdiv(v, b2);
            double D1, D2, E, L;
            if (C >= 0) {
                // RD(0, b2, 1) = RD(b2, 0, 1) and RD(0, 1, b2) = RD(1, 0, b2): one pair. With b2 > 0
                // it fails only on a trapped error, which fails the run.
                D1 = D2 = 0;
                (void)carlsonRD3Pair(b2, 0, 1, D1, D2, &host);
                o.SZn = -csqrt(C);
                E = Beta * csqrt(C);
                L = 0;
            } else {
                const double F0 = 1 + b2 - u - v;
                L = 0.5 * (csqrt(checked(F0 * F0 - 4 * (b2 * (1 - u) - v))) - F0);
                // RD(L, b2 + L, 1 + L) = RD(b2 + L, L, 1 + L) and RD(L, 1 + L, b2 + L) = RD(1 + L, L,
                // b2 + L): one pair.
                D1 = D2 = 0;
                (void)carlsonRD3Pair(b2 + L, L, 1 + L, D1, D2, &host);
                o.SZn = 0;
                E = 0;
            }
            const double F = 1 + L;
            const double G = b2 + L;
            THETAS(t, Beta, x, y, F + E, G + E, Th1, Th2, host);
            o.TXYn = -Beta * B * (x * Th1 - y * Th2);
            const double H = Beta * B * (x * Th2 + y * Th1 + 1 / t);
            o.SXn = checked((nu2 - b2 * B / t) * o.SZn - H);
            o.SYn = checked(H + (nu2 + B / t) * o.SZn);
            o.SYt = checked(nu2 * x * Beta * b2 * (D1 - D2) / t);
            o.SXt = checked(-2 * Beta * x * ((t + nu) * D1 - nu * b2 * D2) / t);
            o.TXYt = checked(y * Beta * (nu2 * (D1 - b2 * D2) / t - D2));
            o.TXZt = o.SZn;
            if (C < 0) {
                const double Q = csqrt(F * G);
                const double J = cdiv(y, G);
                const double xF = cdiv(x, F);
                const double W = cdiv(nu2 * Beta * x * y * csqrt(L), F * G * (xF * xF + J * J) * Q);
                o.SYt = checked(o.SYt - W * J);
                o.SXt = checked(o.SXt + W * J);
                o.TXYt = checked(o.TXYt - xF * W);
            }
            return true;
        }
        const double zz = z * z;
        subsurface(nu, Beta, x, y, z, SROOT(u, v, zz, b2, host), o, host);
    } catch (const EngineError& e) {
        logMarker(host, "EllipsFor.STRESS", e, marker);
    }
    return true;
}

bool stressAtDepth(double nu, double Beta, double x, double y, double z, StressComponents& o, const EngineHost& host) {
    const double t = 1 - Beta * Beta;
    if (Beta * nu == 0 || z <= 0 || std::fabs(t) < 1e-5 || z >= 0.001 || farFromEllipticalContact(Beta, x, y, z))
        return STRESS(nu, Beta, x, y, std::fmax(z, 0.0), o, host);
    try {
        const double u = x * x, v = y * y, w = z * z;
        const double s0 = SROOT(u, v, w, Beta * Beta, host);
        subsurface(nu, Beta, x, y, z, csqrt(ellipsoidalCoordinate(u, v, w, Beta * Beta, s0 * s0)), o, host);
    } catch (const EngineError& e) {
        logMarker(host, "EllipsFor.stressAtDepth", e, 0);
    }
    return true;
}

} // namespace calvoro

namespace calvoro {

namespace {

// HERTZA's traction in the plane y = 0, split by nu (see tractionBasisOnSection).
TractionBasis circularTractionBasis(double x, double z) {
    TractionBasis o;
    const double u = x * x;
    const double r2 = u;
    const double r4 = r2 * r2;
    if (z < 1e-10) {
        if (r2 <= 1) {
            const double w = std::sqrt(1 - r2);
            o.txz = -w;
            o.sx0 = -x * 4 * kDesignPiOver8;
            o.sx1 = -x * kDesignPiOver8;
            o.sy1 = -3 * x * kDesignPiOver8;
        } else {
            const double q = std::sqrt(r2 - 1);
            const double a = std::atan(1 / q);
            const double g1 = (r2 * a - q) / 2;
            const double g2 = (q * q * q - r2 * (r2 * a + q) / 2) / 2;
            // With y = 0, 4 u / r2 = 4.
            o.sx0 = -x * 2 * g1 * r2 / r4;
            o.sx1 = x * g2 / r4;
            o.sy1 = -x * (2 * u * g1 + g2) / r4;
        }
        return o;
    }
    const double zz = z * z;
    const double ov = 1 - zz - r2;
    const double L = (std::sqrt(ov * ov + 4 * zz) - ov) / 2;
    const double s = std::sqrt(L);
    const double p = 1 / (1 + L);
    const double n = 1 / (L * L + zz);
    const double k1 = s * p * n;
    const double a = std::atan(1 / s);
    const double k2 = k1 * p * s;
    o.sz = -x * zz * k1;
    o.txz = z * (1.5 * a - 1 / s - 0.5 * s * p - u * s * k2);
    if (r2 < 1e-10)
        return o;
    const double w = z / s;
    const double Dd = w * (w * w - 3) + 2;
    const double e2 = std::fabs(x) < 1e-10 ? 0.0 : Dd * x * u / 3 / r4 / r2;
    const double J = s * p;
    const double K8 = (a - J) / 8;
    const double J4 = J * p / 4;
    // SYt = 2 nu x (-3 K8 + J4) + (1 - 2 nu) z e2; SXt = -(SYt + SZt) - x (1 + nu)(a - s p).
    o.sy0 = z * e2;
    o.sy1 = 2 * x * (-3 * K8 + J4) - 2 * z * e2;
    o.sx0 = -(o.sy0 + o.sz) - x * (a - s * p);
    o.sx1 = -o.sy1 - x * (a - s * p);
    return o;
}

} // namespace

TractionBasis tractionBasisOnSection(double Beta, double x, double z) {
    const double b2 = Beta * Beta;
    const double t = 1 - b2;
    if (std::fabs(t) < 1e-5)
        return circularTractionBasis(x, z);
    TractionBasis o;
    const double u = x * x;
    if (z < 0.001) {
        const double C = 1 - u;
        double D1 = 0, D2 = 0;
        if (C >= 0) {
            (void)carlsonRD3Pair(b2, 0, 1, D1, D2);
            o.txz = -std::sqrt(C);
        } else {
            const double F0 = 1 + b2 - u;
            const double L = 0.5 * (std::sqrt(F0 * F0 - 4 * (b2 * (1 - u))) - F0);
            (void)carlsonRD3Pair(b2 + L, L, 1 + L, D1, D2);
        }
        // SYt = 2 nu x Beta b2 (D1 - D2)/t; SXt = -2 Beta x ((t + nu) D1 - nu b2 D2)/t.
        o.sy1 = 2 * x * Beta * b2 * (D1 - D2) / t;
        o.sx0 = -2 * Beta * x * D1;
        o.sx1 = -2 * Beta * x * (D1 - b2 * D2) / t;
        return o;
    }
    const double zz = z * z;
    // SROOT in the plane y = 0.
    const double e = 1 - zz - u;
    const double s = std::sqrt((std::sqrt(e * e + 4 * zz) - e) / 2);
    const double L = s * s;
    const double P2 = b2 + L;
    const double P1 = 1 + L;
    // RD is symmetric in its first two arguments: RD(L, P2, P1) = RD(P2, L, P1) and RD(L, P1, P2) =
    // RD(P1, L, P2), one pair; the third, the largest, from the identity as STRESS takes it.
    double D1 = 0, D2 = 0;
    (void)carlsonRD3Pair(P2, L, P1, D1, D2);
    const double D3 = 1 / std::sqrt(L * P1 * P2) - D1 - D2;
    const double F = P1 * P2;
    const double Q = std::sqrt(F);
    const double H = Q * z / s;
    // THETAS at y = 0: only Th2 is needed.
    const double r = std::sqrt(std::fabs(t));
    const double k = -t * r;
    const double X = r * x / (P1 + H);
    const double Th2 = Beta < 1 ? 0.5 * std::log((1 + X) / (1 - X)) / k : std::atan(X) / k;
    const double Mx = x / P1;
    const double zL = z / L;
    const double N = Mx * Mx + zL * zL;
    const double O = z / (L * s * N * Q);
    const double R0 = P1 + H + P2 + H - u;
    const double Vt = Th2 + x * ((P2 + H) / t) / P2 / R0;
    const double O2 = -Beta * z * O;
    const double R = -Beta * x * z / (s * N * Q);
    o.sz = O2 * Mx;
    o.txz = R * Mx / P1 + z * (D1 - D3) * Beta;
    // SYt = Beta (2 nu x b2 (D1 - D2)/t + (1 - 2 nu) z Vt); SXt = -2 x (1 + nu) Beta D1 - SZt - SYt.
    o.sy0 = Beta * z * Vt;
    o.sy1 = Beta * (2 * x * b2 * (D1 - D2) / t - 2 * z * Vt);
    o.sx0 = -2 * x * Beta * D1 - o.sz - o.sy0;
    o.sx1 = -2 * x * Beta * D1 - o.sy1;
    return o;
}

} // namespace calvoro
