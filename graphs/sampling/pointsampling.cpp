// Sampling of a point (circular or elliptical) contact for the graph window: closed-form
// Hertz stresses along the depth axis and on the surface axes, the surface deflection, the
// force-approach curve and the full-slip field of one body. SI units (m, N, Pa).
#include "graphs/sampling/pointsampling.h"

#include "engine/engineerror.h"
#include "engine/fullslip.h"
#include "engine/functions.h"
#include "engine/numerical.h"
#include "engine/partialslip.h"
#include "engine/pointsize.h"
#include "engine/principalstress.h"
#include "engine/textformat.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace calvoro {

namespace {

constexpr int kCurvePoints = 60;  // intervals of the depth, surface and deflection curves
constexpr int kForcePoints = 120; // intervals of the force-approach curve
// Below this axis ratio a / b the depth sampling uses the circular formulas: the elliptical
// ones lose their accuracy to cancellation as b approaches a.
constexpr double kEllipticalRatio = 1.00005;

// The toolkit's RD(x, y, z) / 3, which is what the depth formulas below are written with.
double carlsonRD3(double x, double y, double z, const EngineHost& host) {
    double value = 0;
    if (!CarlsonRD3(x, y, z, value, &host))
        throw EngineError::divisionByZero();
    return value;
}

double vonMises(double sx, double sy, double sz) {
    return checked(csqrt(((sx - sy) * (sx - sy) + (sy - sz) * (sy - sz) + (sz - sx) * (sz - sx)) / 2.0));
}

// With a shear tau in the plane of the two normal stresses: von Mises of the whole state.
double vonMises(double sx, double sy, double sz, double tau) {
    return checked(
        csqrt(((sx - sy) * (sx - sy) + (sy - sz) * (sy - sz) + (sz - sx) * (sz - sx) + 6 * tau * tau) / 2.0));
}

// Five times the deepest subsurface depth (m); `none` when there is none.
double depthRange(double deepest, double none = 0.001) {
    const double range = 5.0 * deepest;
    return range > 0 ? range : none;
}

// Keeps the value (and its point) when a later sample is strictly larger.
struct Tracked {
    double value = 0;
    int point = 0;
    void offer(double v, int i) {
        if (v > value) {
            value = v;
            point = i;
        }
    }
    // Largest magnitude, keeping the sign.
    void offerAbs(double v, int i) {
        if (std::abs(v) > std::abs(value)) {
            value = v;
            point = i;
        }
    }
};

} // namespace

PointContactSize pointContactSize(const CalculationResults& res) {
    PointContactSize c;
    c.a = res.dblRadiusA;
    c.b = res.dblRadiusB;
    c.p0 = res.dblSigmaMax;
    if (res.depthsGiven)
        for (double z : res.depthZ)
            if (std::isfinite(z))
                c.deepest = std::max(c.deepest, std::abs(z));
    return c;
}

bool calcStressesZ(GraphData& g, const CalculationResults& res, double nu1, double nu2, const EngineHost& host,
                   const SlipSolution* slip) {
    return calcStressesZ(g, pointContactSize(res), nu1, nu2, host, slip);
}

bool calcSxyZ0(GraphData& g, const CalculationResults& res, double nu1, double nu2, const EngineHost& host) {
    return calcSxyZ0(g, pointContactSize(res), nu1, nu2, host);
}

bool calcDz(GraphData& g, const CalculationResults& res, double E1, double E2, double nu1, double nu2,
            const EngineHost& host) {
    return calcDz(g, pointContactSize(res), E1, E2, nu1, nu2, host);
}

bool calcStressesZ(GraphData& g, const PointContactSize& size, double nu1, double nu2, const EngineHost& host,
                   const SlipSolution* slip) {
    const double a = size.a, b = size.b, p0 = size.p0;
    if (nu1 * nu2 == 0 || a * b == 0)
        return false;
    int pos = 2;
    int i = 0;
    double z = 0;
    try {
        const bool circular = cdiv(a, b) < kEllipticalRatio;
        g.bCircularGraph = circular;
        g.bStressesZCalc = false; // the arrays are being overwritten
        g.iNr = kCurvePoints;
        StressGrid& s = g.StressesZ;
        s.resize(StressesZRows, kCurvePoints + 1);
        pos = 4;
        g.dZmax = depthRange(size.deepest);
        // Under a large tangential force the maxima of partial and no slip lie at or near the
        // surface. The normal-load maxima lie 0.48 b (circle) to 0.79 b (line) deep: five times the
        // shallowest keeps them in view.
        if (slip)
            g.dZmax = std::max(depthRange(size.deepest, 0.0), 2.4 * b);
        g.maxima = ZMaxima{};
        Tracked tresca1, tresca2, mises1, mises2, tauA1, tauA2, tauB1, tauB2;
        Tracked tensX1{-p0, 0}, tensY1, tensX2{-p0, 0}, tensY2;
        const double nu[2] = {nu1, nu2};
        pos = 6;
        for (i = 0; i <= kCurvePoints; ++i) {
            pos = 10;
            z = i * g.dZmax / kCurvePoints;
            s.at(ZCoord, i) = -z;
            double sx[2], sy[2], sz = 0;
            // Partial and no slip: the shear of the traction in the b-z plane, per body.
            double tbz[2] = {0, 0}, szOf[2] = {0, 0};
            if (slip) {
                pos = 15;
                for (int k = 0; k < 2; ++k) {
                    SlipStress st;
                    // The force runs along b, the x of the solution; on the axis the traction adds
                    // only tau_xz (its normal stresses are odd in x).
                    if (!slipStressAt(*slip, nu[k], 0, 0, z, st, host) || st.unbounded)
                        throw EngineError::invalidArgument();
                    sx[k] = st.sy;
                    sy[k] = st.sx;
                    szOf[k] = st.sz;
                    tbz[k] = st.txz;
                }
                sz = szOf[0];
            } else if (circular) {
                const double zr2 = cdiv(z * z, a * a);
                const double q = 0.5 / (1 + zr2);
                sz = -p0 / (1 + zr2);
                pos = 20;
                for (int k = 0; k < 2; ++k) {
                    const double c =
                        z > 0 ? (1 + nu[k]) * (1 - cdiv(z, a) * std::atan(cdiv(a, z))) - q : (1 + nu[k]) - 0.5;
                    sx[k] = sy[k] = -p0 * c;
                }
            } else if (z > 0) {
                pos = 30;
                const double L = z * z, M = a * a + z * z, N = b * b + z * z, O = a * b;
                const double sM = csqrt(M), sN = csqrt(N);
                const double U = sM * (sM + sN), P = sN * (sM + sN);
                pos = 40;
                const double R1 = carlsonRD3(N, L, M, host);
                const double R2 = carlsonRD3(M, L, N, host);
                pos = 50;
                const double root = csqrt(M * N * L);
                const double A = 2 * O * z * R1 - cdiv(O, U);
                const double S = -2 * O * (cdiv(z, root) - z * R2 - cdiv(1, U));
                const double V = 2 * O * z * R2 - cdiv(O, P);
                const double W = -2 * O * (cdiv(z, root) - z * R1 - cdiv(1, P));
                for (int k = 0; k < 2; ++k) {
                    sx[k] = p0 * (A + nu[k] * S);
                    sy[k] = p0 * (V + nu[k] * W);
                }
                sz = cdiv(-O * p0, csqrt(M * N));
            } else {
                pos = 60;
                sz = -p0;
                for (int k = 0; k < 2; ++k) {
                    sx[k] = p0 * (-2 * nu[k] - (1 - 2 * nu[k]) * b / (a + b));
                    sy[k] = p0 * (-2 * nu[k] - (1 - 2 * nu[k]) * a / (a + b));
                }
            }
            pos = 65;
            for (int k = 0; k < 2; ++k) {
                const int o = k * ZBody2;
                if (slip)
                    sz = szOf[k];
                s.at(ZSx1 + o, i) = checked(sx[k]);
                s.at(ZSy1 + o, i) = checked(sy[k]);
                s.at(ZSz + o, i) = checked(sz);
                const double tauA = checked((sz - sx[k]) / 2);
                const double tauB = slip ? depthPlaneShear(sz, sy[k], tbz[k]) : checked((sz - sy[k]) / 2);
                s.at(ZTauA1 + o, i) = tauA;
                s.at(ZTauB1 + o, i) = tauB;
                // The force along b: the b-z plane carries the shear, a is a principal direction.
                const PrincipalStresses ps =
                    slip ? principalStressesXZ(sy[k], sx[k], sz, tbz[k]) : principalStressesXZ(sx[k], sy[k], sz, 0);
                if (slip) {
                    // The true Tresca stress: the sampled shears no longer hold the principal directions.
                    s.at(ZTresca1 + o, i) = checked(ps.s1 - ps.s3);
                    s.at(ZMises1 + o, i) = vonMises(sx[k], sy[k], sz, tbz[k]);
                } else {
                    s.at(ZTresca1 + o, i) =
                        checked(circular ? 2 * std::abs(tauB) : std::max(std::abs(2 * tauB), std::abs(2 * tauA)));
                    s.at(ZMises1 + o, i) = vonMises(sx[k], sy[k], sz);
                }
                const int po = k * ZPrincipalBody2;
                s.at(ZS1_1 + po, i) = ps.s1;
                s.at(ZS2_1 + po, i) = ps.s2;
                s.at(ZS3_1 + po, i) = ps.s3;
            }
            pos = 70;
            tresca1.offer(s.at(ZTresca1, i), i);
            tresca2.offer(s.at(ZTresca1 + ZBody2, i), i);
            mises1.offer(s.at(ZMises1, i), i);
            mises2.offer(s.at(ZMises1 + ZBody2, i), i);
            tauA1.offerAbs(s.at(ZTauA1, i), i);
            tauB1.offerAbs(s.at(ZTauB1, i), i);
            tauA2.offerAbs(s.at(ZTauA1 + ZBody2, i), i);
            tauB2.offerAbs(s.at(ZTauB1 + ZBody2, i), i);
            tensX1.offer(s.at(ZSx1, i), i);
            tensY1.offer(s.at(ZSy1, i), i);
            tensX2.offer(s.at(ZSx1 + ZBody2, i), i);
            tensY2.offer(s.at(ZSy1 + ZBody2, i), i);
        }
        ZMaxima& m = g.maxima;
        m.dTrescaMaxZ1 = tresca1.value;
        m.dTrescaMaxZ2 = tresca2.value;
        m.dMisesMaxZ1 = mises1.value;
        m.dMisesMaxZ2 = mises2.value;
        m.dTauAMax1 = tauA1.value;
        m.dTauAMax2 = tauA2.value;
        m.dTauBMax1 = tauB1.value;
        m.dTauBMax2 = tauB2.value;
        m.dTensMaxZ = std::max({0.0, tensX1.value, tensY1.value, tensX2.value, tensY2.value});
        FindMaxima(g,
                   {tresca1.point, mises1.point, tresca2.point, mises2.point, tauA1.point, tauA2.point, tauB1.point,
                    tauB2.point},
                   MaximaKind::Elliptical, host);
        g.bStressesZCalc = true;
        return true;
    } catch (const EngineError& e) {
        host.logError("frmGraphs.calcStressesZ", e.what(),
                      {"Pos=" + vbStr(pos), "i=" + vbStr(i), "z=" + vbStr(z), "a=" + vbStr(a), "b=" + vbStr(b)});
        return false;
    }
}

double depthPlaneShear(double sz, double s, double tau) {
    const double half = (sz - s) / 2;
    return checked(std::copysign(std::hypot(half, tau), half));
}

void FindMaxima(GraphData& g, const std::array<int, 8>& points, MaximaKind kind, const EngineHost& host) {
    const bool line = kind == MaximaKind::Line;
    const StressGrid& s = line ? g.StressesLineZ : g.StressesZ;
    ZMaxima& m = g.maxima;
    auto pick = [line](int lineRow, int pointRow) { return line ? lineRow : pointRow; };
    struct Target {
        double* value;
        double* depth;
        int row;
    };
    // Order of `points`: Tresca 1, Mises 1, Tresca 2, Mises 2, tau_a 1, tau_a 2, tau_b 1, tau_b 2.
    const Target targets[8] = {
        {&m.dTrescaMaxZ1, &m.dTrescaDepth1, pick(LZTresca1, ZTresca1)},
        {&m.dMisesMaxZ1, &m.dMisesDepth1, pick(LZMises1, ZMises1)},
        {&m.dTrescaMaxZ2, &m.dTrescaDepth2, pick(LZTresca2, ZTresca1 + ZBody2)},
        {&m.dMisesMaxZ2, &m.dMisesDepth2, pick(LZMises2, ZMises1 + ZBody2)},
        {&m.dTauAMax1, &m.dTauADepth1, pick(LZTauXZ, ZTauA1)},
        {&m.dTauAMax2, &m.dTauADepth2, pick(-1, ZTauA1 + ZBody2)},
        {&m.dTauBMax1, &m.dTauBDepth1, pick(LZTauYZ1, ZTauB1)},
        {&m.dTauBMax2, &m.dTauBDepth2, pick(LZTauYZ2, ZTauB1 + ZBody2)},
    };
    int n = 0;
    try {
        const int last = s.cols - 1;
        for (n = 0; n < 8; ++n) {
            const Target& t = targets[n];
            if (t.row < 0)
                continue; // the line contact's tau_xz is the same for both bodies
            const int k = points[static_cast<std::size_t>(n)];
            if (k < 0 || k > last)
                continue;
            double xv = 0, yv = 0;
            refineSampledMaximum(
                k, last, [&](int i) { return s.at(0, i); }, [&](int i) { return s.at(t.row, i); }, xv, yv);
            *t.value = checked(yv);
            *t.depth = checked(xv);
        }
        if (line) {
            m.dTauAMax2 = m.dTauAMax1;
            m.dTauADepth2 = m.dTauADepth1;
        }
    } catch (const EngineError& e) {
        host.logError("frmGraphs.FindMaxima", e.what(), {"Pos=" + vbStr(line ? 10 + 2 * (n / 2) : 1 + 2 * (n / 2))});
    }
}

bool calcSxyZ0(GraphData& g, const PointContactSize& size, double nu1, double nu2, const EngineHost& host) {
    const double a = size.a, b = size.b, p0 = size.p0;
    if (a * b == 0)
        return false;
    int pos = 0, i = 0;
    try {
        g.bSxyZ0Calc = false; // the arrays are being overwritten
        g.iNr = kCurvePoints;
        StressGrid& s = g.StressesXY;
        s.resize(StressesXYRows, kCurvePoints + 1);
        const double nu[2] = {nu1, nu2};
        const bool elliptical = a != b;
        const double e = elliptical ? csqrt(1 - (b / a) * (b / a)) : 0.0;
        for (i = 0; i <= kCurvePoints; ++i) {
            pos = 10;
            const double t = static_cast<double>(i) / kCurvePoints;
            const double x = t * a, y = t * b;
            // Both axes at the same fraction of their semi-axis; 1 - t^2 rather than 1 - x^2/a^2
            // keeps the edge point exactly at 0.
            const double s2 = 1 - t * t;
            const double sq = std::sqrt(s2);
            s.at(XYx, i) = x;
            s.at(XYy, i) = y;
            s.at(XYSzAlongX, i) = checked(-p0 * sq);
            s.at(XYSzAlongY, i) = -p0 * sq;
            for (int k = 0; k < 2; ++k) {
                const double n = nu[k];
                double sxX, syX, sxY, syY;
                if (elliptical) {
                    pos = 20;
                    const double k1 = 1 - b * sq / a, k2 = a * sq / b - 1;
                    const double F = cdiv(b, a * e * e);
                    const double hx = HArctan(cdiv(e * x, a + b * sq), &host);
                    const double hy = std::atan(cdiv(a * e * y, b * (a * sq + b)));
                    const double ae = a * e;
                    sxX = p0 * (-2 * n * sq - (1 - 2 * n) * F * (k1 - x * hx / ae));
                    syX = p0 * (-2 * n * sq - (1 - 2 * n) * F * (k2 + x * hx / ae));
                    sxY = p0 * (-2 * n * sq - (1 - 2 * n) * F * (k1 - y * hy / ae));
                    syY = p0 * (-2 * n * sq - (1 - 2 * n) * F * (k2 + y * hy / ae));
                } else {
                    pos = 30;
                    double sr, st;
                    if (i == 0) {
                        sr = st = -p0 * (1 + 2 * n) / 2;
                    } else {
                        // (1 - h^(3/2)) a^2 / r^2 with h = 1 - t^2 and r = t a.
                        const double c = (1 - 2 * n) * (1 - s2 * sq) / (3 * t * t);
                        sr = p0 * (c - sq);
                        st = p0 * (-c - 2 * n * sq);
                    }
                    sxX = sr;
                    syX = st;
                    sxY = st; // the y axis sees the radial and hoop stresses exchanged
                    syY = sr;
                }
                const int o = k * XYBody2;
                s.at(XYSxAlongX1 + o, i) = checked(sxX);
                s.at(XYSyAlongX1 + o, i) = checked(syX);
                s.at(XYSxAlongY1 + o, i) = checked(sxY);
                s.at(XYSyAlongY1 + o, i) = checked(syY);
            }
        }
        g.bSxyZ0Calc = true;
        return true;
    } catch (const EngineError& e) {
        host.logError("frmGraphs.calcSxyZ0", e.what(),
                      {"Pos=" + vbStr(pos), "i=" + vbStr(i), "a=" + vbStr(a), "b=" + vbStr(b)});
        return false;
    }
}

bool calcDz(GraphData& g, const PointContactSize& size, double E1, double E2, double nu1, double nu2,
            const EngineHost& host) {
    const double a = size.a, b = size.b, p0 = size.p0;
    if (a * b == 0)
        return false;
    int pos = 0, i = 0;
    try {
        g.bDzCalc = false; // the arrays are being overwritten
        g.iNr = kCurvePoints;
        StressGrid& d = g.dDzOut;
        d.resize(DeflectionRows, kCurvePoints + 1);
        const double t[2] = {1 - nu1 * nu1, 1 - nu2 * nu2};
        const double piE[2] = {kDesignPi * E1, kDesignPi * E2};
        // Deflection t (L - M x^2 - N y^2) / (pi E) of the elliptical pressure distribution.
        double L = 0, M = 0, N = 0;
        if (a != b) {
            pos = 10;
            const double e = csqrt(1 - (b / a) * (b / a));
            const double K = ElliptIntegralFirstK(2e-6f, kDesignHalfPi, e, &host);
            const double E = ElliptIntegralSecondK(2e-6f, kDesignHalfPi, e, &host);
            pos = 20;
            L = kDesignPi * p0 * b * K;
            const double c = cdiv(kDesignPi * p0 * b, e * e * a * a);
            M = c * (K - E);
            N = c * (cdiv(a * a, b * b) * E - K);
        } else {
            // Circular: t pi p0 (2 a^2 - r^2) / (4 a E) on both axes.
            L = kDesignPi * p0 * a * kDesignPi / 2;
            M = N = cdiv(kDesignPi * kDesignPi * p0, 4 * a);
        }
        for (i = 0; i <= kCurvePoints; ++i) {
            pos = 30;
            const double x = a * i / kCurvePoints, y = b * i / kCurvePoints;
            d.at(DzX, i) = x;
            d.at(DzY, i) = y;
            for (int k = 0; k < 2; ++k) {
                d.at(DzAlongX1 + 2 * k, i) = cdiv(t[k] * (L - M * x * x), piE[k]);
                d.at(DzAlongY1 + 2 * k, i) = cdiv(t[k] * (L - N * y * y), piE[k]);
            }
        }
        g.bDzCalc = true;
        return true;
    } catch (const EngineError& e) {
        host.logError("frmGraphs.calcDz", e.what(),
                      {"Pos=" + vbStr(pos), "i=" + vbStr(i), "E1=" + vbStr(E1), "E2=" + vbStr(E2)});
        return false;
    }
}

void calcFdZ(GraphData& g, const PointContactState& state, const CalculationInputs& in, bool pointContact,
             const EngineHost& host) {
    g.iNr = kForcePoints;
    g.ForceDz.resize(ForceDzRows, kForcePoints + 1);
    if (pointContact) {
        // The approach stage rewrites the semi-axes and result slots: work on a copy.
        PointContactState work = state;
        const bool crossed = in.dblAngle != 0;
        bool circular = false;
        for (int i = 1; i <= kForcePoints; ++i) {
            const double F = in.dblFn * i / kForcePoints;
            double approach = 0;
            if (!calc_dZ12(work, F, crossed, true, approach, circular, host) || !std::isfinite(approach)) {
                // A curve with a hole would be drawn wrong; it stays at its start point (the stage logged why).
                g.ForceDz.resize(ForceDzRows, kForcePoints + 1);
                break;
            }
            g.ForceDz.at(FdzForce, i) = F;
            g.ForceDz.at(FdzApproach, i) = approach;
        }
    }
    g.bFdZCalc = true;
}

bool calcBodyI(GraphData& g, const PointContactState& state, double nu, double uFric, int body, int resolution,
               bool circular, const EngineHost& host) {
    if (body != 1 && body != 2)
        return false;
    bool& done = body == 1 ? g.bBody1Done : g.bBody2Done;
    // The full-slip stage writes its grids into the state it is given: a copy keeps the engine's own.
    // Body 0 keeps no copy of the grid: it is taken from the working grid instead.
    PointContactState work = state;
    TractionMaxima t;
    FieldExtremes extremes;
    done = calcFullSlipCirc(work, nu, uFric, t.dTractShearMax, t.dTractShearDepth, t.dMisesMax, t.dTractMisesDepth,
                            true, 0, extremes, resolution, circular, host);
    if (done) {
        (body == 1 ? g.CombiNT1 : g.CombiNT2) = std::move(work.CombiNT);
        (body == 1 ? g.contourExtremes1 : g.contourExtremes2) = extremes;
        (body == 1 ? g.traction1 : g.traction2) = t;
    }
    return done;
}

bool GetMinMaxVal(const std::optional<FieldExtremes>& extremes, int component, double& minimum, double& maximum,
                  int& pointOfMaximum, int& pointOfMinimum) {
    // The quantity of components 2 to 8 (sigma_x, sigma_z, sigma_y, tau_xz, T1, von Mises, T2).
    using Q = FieldExtremes::Quantity;
    static const Q quantity[9] = {Q::SigmaX, Q::SigmaX, Q::SigmaX,   Q::SigmaZ, Q::SigmaY,
                                  Q::TauXZ,  Q::T1,     Q::VonMises, Q::T2};
    if (component < 2 || component > 8 || !extremes)
        return false;
    const Q q = quantity[component];
    // The colour scale has always been valued at the digits the extremes text kept.
    minimum = fifteenDigits(extremes->minimum(q));
    maximum = fifteenDigits(extremes->maximum(q));
    pointOfMinimum = extremes->minimumAt(q);
    pointOfMaximum = extremes->maximumAt(q);
    return true;
}

} // namespace calvoro
