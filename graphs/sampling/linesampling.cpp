// Sampling of a line contact for the graph window: closed-form plane-strain stresses along
// the depth axis below the middle of the contact band, the force-approach curve and the
// full-slip field of one body. SI units (m, N, Pa).
#include "graphs/sampling/linesampling.h"

#include "engine/engineerror.h"
#include "engine/linestress.h"
#include "engine/principalstress.h"
#include "engine/textformat.h"
#include "graphs/sampling/pointsampling.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace calvoro {

namespace {

constexpr int kLineDepthPoints = 180;  // intervals of the depth curve
constexpr int kLineForcePoints = 60;   // intervals of the force-approach curve
constexpr double kDepthRangeInB = 3.9; // the curves go down to 3.9 half widths

double vonMises(double sx, double sy, double sz, double txz = 0) {
    return checked(
        csqrt(((sx - sy) * (sx - sy) + (sy - sz) * (sy - sz) + (sz - sx) * (sz - sx) + 6 * txz * txz) / 2.0));
}

} // namespace

bool calcStressLine(GraphData& g, double b, double p0, double nu1, double nu2, const EngineHost& host,
                    const SlipSolution* slip) {
    const double zMax = kDepthRangeInB * b;
    if (!(zMax > 0) || !std::isfinite(zMax))
        return false; // no valid line-contact solution: the previous samples stay as they were
    int pos = 10, i = 0;
    try {
        g.bStressZline = false; // the arrays are being overwritten
        g.iNr = kLineDepthPoints;
        StressGrid& s = g.StressesLineZ;
        s.resize(StressesLineZRows, kLineDepthPoints + 1);
        g.dZmax = zMax;
        g.maxima = ZMaxima{};
        double tauXZ = 0, tauYZ1 = 0, tauYZ2 = 0, tresca1 = 0, tresca2 = 0, mises1 = 0, mises2 = 0;
        int iTauXZ = 0, iTauYZ1 = 0, iTauYZ2 = 0, iTresca1 = 0, iTresca2 = 0, iMises1 = 0, iMises2 = 0;
        // A later point replaces the kept one only when strictly larger.
        auto keepAbs = [](double v, int at, double& kept, int& keptAt) {
            if (std::abs(v) > std::abs(kept)) {
                kept = v;
                keptAt = at;
            }
        };
        auto keep = [](double v, int at, double& kept, int& keptAt) {
            if (v > kept) {
                kept = v;
                keptAt = at;
            }
        };
        for (i = 0; i <= kLineDepthPoints; ++i) {
            pos = 50;
            const double z = i * zMax / kLineDepthPoints;
            double sx = -p0 * ((b * b + 2 * z * z) / csqrt(b * b + z * z) - 2 * z) / b;
            double sz = -p0 / csqrt(1 + z * z / (b * b));
            double sy1 = nu1 * (sx + sz), sy2 = nu2 * (sx + sz);
            // Partial and no slip: the superposed field below the middle of the band, per body.
            // In plane strain only sigma_y depends on nu; sigma_x, sigma_z and the shear tau_xz
            // of the traction are body 1's for both.
            double txz[2] = {0, 0};
            if (slip) {
                pos = 60;
                SlipStress st[2];
                for (int k = 0; k < 2; ++k)
                    if (!slipStressAt(*slip, k == 0 ? nu1 : nu2, 0, 0, z, st[k], host) || st[k].unbounded)
                        throw EngineError::invalidArgument();
                sx = st[0].sx;
                sz = st[0].sz;
                sy1 = st[0].sy;
                sy2 = st[1].sy;
                txz[0] = st[0].txz;
                txz[1] = st[1].txz;
            }
            pos = 70;
            s.at(LZCoord, i) = -z;
            s.at(LZSx, i) = checked(sx);
            s.at(LZSy1, i) = checked(sy1);
            s.at(LZSy2, i) = checked(sy2);
            s.at(LZSz, i) = checked(sz);
            const double r5 = slip ? depthPlaneShear(sz, sx, txz[0]) : checked((sz - sx) / 2);
            const double r6 = checked((sz - sy1) / 2), r7 = checked((sz - sy2) / 2);
            s.at(LZTauXZ, i) = r5;
            s.at(LZTauYZ1, i) = r6;
            s.at(LZTauYZ2, i) = r7;
            pos = 100;
            if (slip) {
                // The true Tresca stress and von Mises with the traction's shear.
                for (int k = 0; k < 2; ++k) {
                    const PrincipalStresses ps = principalStressesXZ(sx, k == 0 ? sy1 : sy2, sz, txz[k]);
                    s.at(k == 0 ? LZTresca1 : LZTresca2, i) = checked(ps.s1 - ps.s3);
                    s.at(k == 0 ? LZMises1 : LZMises2, i) = vonMises(sx, k == 0 ? sy1 : sy2, sz, txz[k]);
                }
            } else {
                s.at(LZTresca1, i) = checked(std::max(2 * std::abs(r5), 2 * std::abs(r6)));
                s.at(LZTresca2, i) = checked(std::max(2 * std::abs(r5), 2 * std::abs(r7)));
                s.at(LZMises1, i) = vonMises(sx, sy1, sz);
                s.at(LZMises2, i) = vonMises(sx, sy2, sz);
            }
            for (int k = 0; k < 2; ++k) {
                const PrincipalStresses ps = principalStressesXZ(sx, k == 0 ? sy1 : sy2, sz, txz[k]);
                s.at(LZS1_1 + k * LZPrincipalBody2, i) = ps.s1;
                s.at(LZS2_1 + k * LZPrincipalBody2, i) = ps.s2;
                s.at(LZS3_1 + k * LZPrincipalBody2, i) = ps.s3;
            }
            pos = 120;
            keepAbs(r5, i, tauXZ, iTauXZ);
            keepAbs(r6, i, tauYZ1, iTauYZ1);
            keepAbs(r7, i, tauYZ2, iTauYZ2);
            keep(s.at(LZTresca1, i), i, tresca1, iTresca1);
            keep(s.at(LZTresca2, i), i, tresca2, iTresca2);
            keep(s.at(LZMises1, i), i, mises1, iMises1);
            keep(s.at(LZMises2, i), i, mises2, iMises2);
        }
        pos = 140;
        ZMaxima& m = g.maxima;
        m.dTrescaMaxZ1 = tresca1;
        m.dTrescaMaxZ2 = tresca2;
        m.dMisesMaxZ1 = mises1;
        m.dMisesMaxZ2 = mises2;
        m.dTauAMax1 = tauXZ;
        m.dTauBMax1 = tauYZ1;
        m.dTauBMax2 = tauYZ2;
        FindMaxima(g, {iTresca1, iMises1, iTresca2, iMises2, iTauXZ, iTauXZ, iTauYZ1, iTauYZ2}, MaximaKind::Line, host);
        g.bStressZline = true;
        return true;
    } catch (const EngineError& e) {
        host.logError("frmGraphs.calcStressLine", e.what(),
                      {"Position = " + vbStr(pos), "i=" + vbStr(i), "b=" + vbStr(b), "p0=" + vbStr(p0)});
        return false;
    }
}

void calcFdZline(GraphData& g, const LineContactEngine& engine, const CalculationInputs& in, bool lineContact,
                 bool body2Flat, const EngineHost& host) {
    g.iNr = kLineForcePoints;
    g.ForceDz.resize(ForceDzRows, kLineForcePoints + 1);
    if (lineContact && in.dblLength > 0) {
        // The stages rewrite the half width and approach of the engine: a copy keeps its results.
        LineContactEngine work = engine;
        work.host = host;
        for (int i = 1; i <= kLineForcePoints; ++i) {
            const double F = in.dblFn * i / kLineForcePoints;
            double delta = 0;
            // A failed step leaves delta at 0, which the curve shows as such.
            (void)work.calcDeltaZ(in.dblD1, in.dblD2, F, in.dblLength, in.dblNu2, body2Flat, delta);
            g.ForceDz.at(FdzForce, i) = F;
            g.ForceDz.at(FdzApproach, i) = std::isfinite(delta) ? delta : 0.0;
        }
    }
    g.bFdZCalcLine = true;
}

bool calcBodyLine(GraphData& g, const LineContactState& state, double nu, double uFric, int body, int& resolution,
                  const EngineHost& host) {
    if (body != 1 && body != 2)
        return false;
    bool& done = body == 1 ? g.bBody1Done : g.bBody2Done;
    // The full-slip stage writes its grids into the state it is given: a copy keeps the engine's own.
    LineContactState work = state;
    TractionMaxima t;
    FieldExtremes extremes;
    done = calcFullSlip(work, nu, uFric, t.dTractShearMax, t.dTractShearDepth, t.dMisesMax, t.dTractMisesDepth, true,
                        extremes, body, resolution, host);
    if (done) {
        (body == 1 ? g.CombiNT1 : g.CombiNT2) = std::move(body == 1 ? work.CombiNTline1 : work.CombiNTline2);
        (body == 1 ? g.contourExtremes1 : g.contourExtremes2) = extremes;
        (body == 1 ? g.traction1 : g.traction2) = t;
    }
    return done;
}

} // namespace calvoro
