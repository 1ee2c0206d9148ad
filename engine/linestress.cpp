#include "engine/linestress.h"

#include "engine/principalstress.h"

#include "engine/brent.h"
#include "engine/common.h"
#include "engine/engineerror.h"
#include "engine/enginehost.h"
#include "engine/farfield.h"
#include "engine/fieldextremes.h"
#include "engine/fullslip.h"
#include "engine/functions.h"
#include "engine/linecontact.h"
#include "engine/textformat.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace calvoro {

namespace {

// Rows of the stress grids.
enum Row { kX = 0, kZ = 1, kSx = 2, kSz = 3, kSy = 4, kTxz = 5, kVmN = 6, kT1 = 6, kVm = 7, kT2 = 8 };

// McEwen's auxiliary quantities m and n (m) of the point (x, z), z != 0, for half width b:
// m^2 - n^2 = b^2 - x^2 + z^2 and m n = x z. The smaller of the two squares is formed from
// the product so that it keeps its digits where the other one cancels.
void mcEwenMN(double x, double z, double b, double& m, double& n, double& m2n2) {
    const double bq = b * b - x * x + z * z;
    const double xz2 = 2 * x * x * z * z;
    const double sc = csqrt(bq * bq + 2 * xz2);
    double mm, nn;
    if (bq >= 0) {
        mm = (sc + bq) / 2;
        nn = sc + bq > 0 ? xz2 / (sc + bq) : 0.0;
    } else {
        nn = (sc - bq) / 2;
        mm = xz2 / (sc - bq);
    }
    m = std::sqrt(std::max(0.0, mm));
    n = x == 0 ? 0.0 : std::copysign(std::sqrt(std::max(0.0, nn)), x);
    m2n2 = sc;
}

// The coordinate of a point at depth z: negative below the surface, 0 (not -0) on it.
double depthCoordinate(double z) {
    return z == 0 ? 0.0 : -z;
}

double vonMises(double sx, double sy, double sz) {
    return std::sqrt(((sx - sy) * (sx - sy) + (sy - sz) * (sy - sz) + (sz - sx) * (sz - sx)) / 2);
}

// Fills rows x and z of a grid of (nx + 1)(nz + 1) points, z running fastest. A grid without
// intervals stays empty (the combination then refuses it).
void fillCoordinates(StressGrid& g, int rows, int nx, int nz, double xmin, double xmax, double zmin, double zmax) {
    if (nx < 1 || nz < 1) {
        g.resize(rows, 0);
        return;
    }
    g.resize(rows, (nx + 1) * (nz + 1));
    for (int ix = 0; ix <= nx; ++ix) {
        const double x = xmin + ix * (xmax - xmin) / nx;
        for (int iz = 0; iz <= nz; ++iz) {
            const int p = ix * (nz + 1) + iz;
            g.at(kX, p) = x;
            g.at(kZ, p) = zmin + iz * (zmax - zmin) / nz;
        }
    }
}

} // namespace

namespace {

// c2 nu^2 + c1 nu + c0; a coefficient the fit subtracts is kept negative, which gives the same
// numbers.
struct QuadraticInNu {
    double c2, c1, c0;
    double at(double nu) const { return c2 * nu * nu + c1 * nu + c0; }
};

// Fits in Poisson's ratio of the maxima on the axis below a line contact, from the plane-strain
// axis stresses of calcShearMisesMaxLine: stress / p0 and depth / b. Up to kShearFitLimitNu the
// largest shear is (sigma_z - sigma_y) / 2 and depends on nu; beyond it the in-plane shear
// (sigma_z - sigma_x) / 2 is the largest, 0.30028 p0 at 0.78615 b whatever nu.
constexpr double kShearFitLimitNu = 0.2422621622714;
constexpr QuadraticInNu kShearRatioFit{0.5997238363, -0.9647430627, 0.4990856319};
constexpr QuadraticInNu kShearDepthFit{-0.8381722137, 1.7481777283, 0.0063107065};
constexpr double kInPlaneShearRatio = 0.300283106000778;
constexpr double kInPlaneShearDepth = 0.786151377757424;
// Up to kMisesFitLimitNu the von Mises maximum lies on the surface, (1 - 2 nu) p0; beyond it
// below the surface, by the fits.
constexpr double kMisesFitLimitNu = 0.19383776054;
constexpr QuadraticInNu kMisesRatioFit{1.034484193, -1.0134817642, 0.7687807006};
constexpr QuadraticInNu kMisesDepthFit{-2.3796248605, 2.3093551688, 0.2246663735};

} // namespace

bool calcLineMaxFit(double nu, double& misesRatio, double& shearRatio, double& misesDepthRatio,
                    double& shearDepthRatio) {
    if (nu < kShearFitLimitNu) {
        shearRatio = kShearRatioFit.at(nu);
        shearDepthRatio = kShearDepthFit.at(nu);
    } else {
        shearRatio = kInPlaneShearRatio;
        shearDepthRatio = kInPlaneShearDepth;
    }
    if (nu < kMisesFitLimitNu) {
        misesRatio = 1 - 2 * nu;
        misesDepthRatio = 0;
    } else {
        misesRatio = kMisesRatioFit.at(nu);
        misesDepthRatio = kMisesDepthFit.at(nu);
    }
    return true;
}

bool calcShearMisesMaxLine(LineContactState& st, double nu1, double nu2, const EngineHost& host) {
    constexpr int kN = 60;
    // Steps as the error log numbers them.
    enum Step {
        kPlaneStresses = 10,
        kShears = 20,
        kMises = 30,
        kKeepLargest = 40,
        kShear1 = 100,
        kShear2 = 125,
        kMises1 = 150,
        kMises2 = 170,
        kDone = 190
    };
    int marker = 0;
    try {
        const double p0 = st.dblSigmaMaxLine;
        const double b = st.dblB;
        // Samples per point: coordinate, tau_a, tau_1, tau_2, VM1, VM2.
        double coord[kN + 1], tauA[kN + 1], tau1[kN + 1], tau2[kN + 1], vm1[kN + 1], vm2[kN + 1];
        int kA = 0, k1 = 0, k2 = 0, kV1 = 0, kV2 = 0;
        double mA = 0, m1 = 0, m2 = 0, mV1 = 0, mV2 = 0;
        // McEwen's stresses on the axis at depth z: sigma_x and sigma_z.
        auto axis = [&](double z, double& sx, double& sz) {
            const double root = csqrt(b * b + z * z);
            sx = -p0 * (cdiv(b * b + 2 * z * z, root) - 2 * z) / b;
            sz = -p0 / csqrt(1 + cdiv(z * z, b * b));
        };
        for (int i = 0; i <= kN; ++i) {
            marker = kPlaneStresses;
            const double z = i * b / kN;
            double sx = 0, sz = 0;
            axis(z, sx, sz);
            marker = kShears;
            const double sy1 = nu1 * (sx + sz);
            const double sy2 = nu2 * (sx + sz);
            coord[i] = depthCoordinate(z);
            tauA[i] = (sz - sx) / 2;
            tau1[i] = (sz - sy1) / 2;
            tau2[i] = (sz - sy2) / 2;
            marker = kMises;
            vm1[i] = checked(vonMises(sx, sy1, sz));
            vm2[i] = checked(vonMises(sx, sy2, sz));
            marker = kKeepLargest;
            // A later sample replaces the kept one only when strictly larger.
            auto keepLarger = [i](double v, double& largest, int& at) {
                if (v > largest) {
                    largest = v;
                    at = i;
                }
            };
            keepLarger(std::fabs(tauA[i]), mA, kA);
            keepLarger(std::fabs(tau1[i]), m1, k1);
            keepLarger(std::fabs(tau2[i]), m2, k2);
            keepLarger(vm1[i], mV1, kV1);
            keepLarger(vm2[i], mV2, kV2);
        }
        // Magnitudes at depth z: tau_a, then tau_1 or von Mises with Poisson's ratio nu.
        enum Kind { kTauA, kTauY, kVonMises };
        auto magnitude = [&](Kind kind, double nu, double z) {
            double sx = 0, sz = 0;
            axis(z, sx, sz);
            const double sy = nu * (sx + sz);
            return kind == kTauA   ? std::fabs(sz - sx) / 2
                   : kind == kTauY ? std::fabs(sz - sy) / 2
                                   : vonMises(sx, sy, sz);
        };
        // The sampled maximum of v at k, placed by Brent's search between its neighbours (at the
        // ends of the range the sample stands), into result `slot` and its depth coordinate into
        // slot + 4. A parabola through the samples would peak up to 1e-6 p0 above the field.
        const double tolerance = std::sqrt(std::numeric_limits<double>::epsilon()) * b;
        constexpr int kBrentIterations = 100;
        bool capped = false;
        auto keep = [&](const double* v, int k, int slot, Kind kind, double nu) {
            double c = coord[k], value = std::fabs(v[k]);
            if (k > 0 && k < kN) {
                const BrentMaximum r = brentMaximum([&](double z) { return magnitude(kind, nu, z); }, -coord[k - 1],
                                                    -coord[k], -coord[k + 1], value, tolerance, kBrentIterations);
                capped = capped || r.capped;
                c = depthCoordinate(r.x);
                value = r.value;
            }
            st.dblLineResults[slot] = checked(value);
            st.dblLineResults[slot + 4] = checked(c);
        };
        marker = kShear1;
        // tau_1 and tau_2 (against the axial stress) dominate for small Poisson's ratios.
        keep(m1 >= mA ? tau1 : tauA, m1 >= mA ? k1 : kA, 0, m1 >= mA ? kTauY : kTauA, nu1);
        marker = kShear2;
        keep(m2 >= mA ? tau2 : tauA, m2 >= mA ? k2 : kA, 1, m2 >= mA ? kTauY : kTauA, nu2);
        marker = kMises1;
        keep(vm1, kV1, 2, kVonMises, nu1);
        marker = kMises2;
        keep(vm2, kV2, 3, kVonMises, nu2);
        if (capped)
            host.reportLoopCap("calcLineExactBas.calcShearMisesMaxLine");
        marker = kDone;
        return true;
    } catch (const EngineError& e) {
        host.logError("calcLineExactBas.calcShearMisesMaxLine", e.what(), {"Position=" + vbStr(marker)});
        return false;
    }
}

bool calcSubSurfN(LineContactState& st, int nx, int nz, double xmin, double xmax, double zmin, double zmax, double nu,
                  const EngineHost& host) {
    // Steps as the error log numbers them.
    enum Step { kSurface = 10, kMcEwen = 20, kStresses = 30, kStore = 40 };
    int marker = 0, ix = 0, iz = 0;
    double x = 0, z = 0;
    StressGrid& g = st.StressesN;
    fillCoordinates(g, 7, nx, nz, xmin, xmax, zmin, zmax);
    if (g.cols == 0)
        return true;
    try {
        const double p0 = st.dblSigmaMaxLine;
        const double b = st.dblB;
        for (ix = 0; ix <= nx; ++ix) {
            for (iz = 0; iz <= nz; ++iz) {
                const int p = ix * (nz + 1) + iz;
                x = g.at(kX, p);
                z = g.at(kZ, p);
                double sx = 0, sz = 0, sy = 0, txz = 0;
                if (farFromLineContact(b, x, z)) {
                    // McEwen's terms cancel to their rounding errors there, and their squares overflow.
                    marker = kMcEwen;
                    const PlaneStress f = lineFarFieldNormal(b, p0, x, z);
                    sx = f.sx;
                    sz = f.sz;
                    sy = nu * (sx + sz);
                    txz = f.txz;
                } else if (z == 0) {
                    marker = kSurface;
                    if (x == 0) {
                        sx = sz = -p0;
                        sy = -2 * nu * p0;
                    } else if (std::fabs(x) <= b) {
                        const double t = cdiv(x, b);
                        sx = sz = -p0 * csqrt(1 - t * t);
                        sy = 2 * nu * sx;
                    }
                } else {
                    marker = kMcEwen;
                    double m, n, m2n2;
                    mcEwenMN(x, z, b, m, n, m2n2);
                    const double scale = cdiv(p0, b);
                    const double j = cdiv(z * z + n * n, m2n2);
                    marker = kStresses;
                    sx = -scale * (m * (1 + j) - 2 * z);
                    sz = -scale * m * (1 - j);
                    sy = nu * (sx + sz);
                    txz = -scale * n * cdiv(m * m - z * z, m2n2);
                }
                marker = kStore;
                g.at(kSx, p) = checked(sx);
                g.at(kSz, p) = checked(sz);
                g.at(kSy, p) = checked(sy);
                g.at(kTxz, p) = checked(txz);
                g.at(kVmN, p) = checked(vonMises(sx, sy, sz));
            }
        }
    } catch (const EngineError& e) {
        host.logError(
            "calcLineExactBas.calcSubSurfN", e.what(),
            {"Position=" + vbStr(marker), "i=" + vbStr(ix), "j=" + vbStr(iz), "X=" + vbStr(x), "Z=" + vbStr(z)});
    }
    return true;
}

bool calcSubSurfT(LineContactState& st, int nx, int nz, double xmin, double xmax, double zmin, double zmax, double nu,
                  double mu, TractionMode mode, const EngineHost& host) {
    // Steps as the error log numbers them.
    enum Step { kBelowSurface = 10, kSurface = 20, kStore = 30 };
    int marker = 0, ix = 0, iz = 0, iRow = 0;
    double x = 0, z = 0;
    StressGrid& g = st.StressesT;
    fillCoordinates(g, 6, nx, nz, xmin, xmax, zmin, zmax);
    if (mode != TractionMode::Full || g.cols == 0)
        return true;
    const StressGrid& gn = st.StressesN;
    // A normal field of another grid is not read; the combination then reports the mismatch.
    const bool normalMatches = gn.rows >= 6 && gn.cols == g.cols;
    try {
        const double p0 = st.dblSigmaMaxLine;
        const double b = st.dblB;
        const double q0 = -mu * p0;
        for (ix = 0; ix <= nx; ++ix) {
            for (iz = 0; iz <= nz; ++iz) {
                const int p = ix * (nz + 1) + iz;
                iRow = p;
                x = g.at(kX, p);
                z = g.at(kZ, p);
                double sx = 0, sz = 0, sy = 0, txz = 0;
                if (farFromLineContact(b, x, z)) {
                    marker = kBelowSurface;
                    const PlaneStress f = lineFarFieldTraction(b, p0, mu, x, z);
                    sx = f.sx;
                    sz = f.sz;
                    sy = nu * (sx + sz);
                    txz = f.txz;
                } else if (z != 0) {
                    marker = kBelowSurface;
                    double m, n, m2n2;
                    mcEwenMN(x, z, b, m, n, m2n2);
                    sx = -cdiv(q0, b) * (n * (2 - cdiv(z * z - m * m, m2n2)) - 2 * x);
                    if (normalMatches) {
                        sz = mu * gn.at(kTxz, p);
                        txz = mu * gn.at(kSx, p);
                    }
                    sy = nu * (sx + sz);
                } else {
                    marker = kSurface;
                    const double t = cdiv(x, b);
                    if (t < -1)
                        sx = 2 * q0 * (t + csqrt(t * t - 1));
                    else if (t > 1)
                        sx = 2 * q0 * (t - csqrt(t * t - 1));
                    else {
                        sx = 2 * q0 * t;
                        txz = q0 * csqrt(std::max(0.0, 1 - t * t));
                    }
                    sy = nu * sx;
                }
                marker = kStore;
                g.at(kSx, p) = checked(sx);
                g.at(kSz, p) = checked(sz);
                g.at(kSy, p) = checked(sy);
                g.at(kTxz, p) = checked(txz);
            }
        }
    } catch (const EngineError& e) {
        host.logError("calcLineExactBas.calcSubSurfT", e.what(),
                      {"Position=" + vbStr(marker), "iRow=" + vbStr(iRow), "i=" + vbStr(ix), "j=" + vbStr(iz),
                       "X=" + vbStr(x), "Z=" + vbStr(z)});
    }
    return true;
}

bool CombiStressLine(LineContactState& st, double nu, double& shearMax, double& shearDepth, double& misesMax,
                     double& misesDepth, FieldExtremes& extremes, const EngineHost& host) {
    // Steps as the error log numbers them.
    enum Step {
        kStartExtremes = 2,
        kResize = 10,
        kCombine = 14,
        kPrincipal = 20,
        kOffer = 40,
        kShearMax = 150,
        kShearDepth = 170,
        kMises = 180,
        kFinite = 190,
        kHandOver = 200
    };
    int marker = 0, p = 0;
    const StressGrid& gn = st.StressesN;
    const StressGrid& gt = st.StressesT;
    StressGrid& gc = st.CombiNTline;
    const int count = gn.cols;
    if (count < 1 || gn.rows < 7 || gt.rows < 6 || gt.cols != count)
        return false;
    try {
        const double p0 = st.dblSigmaMaxLine;
        FieldExtremes ext;
        marker = kStartExtremes;
        // The normal stresses start from the combined field at point 0, the shears from p0 and
        // -p0, von Mises from the normal load's value at point 0.
        for (auto q : {FieldExtremes::SigmaX, FieldExtremes::SigmaZ, FieldExtremes::SigmaY}) {
            const int row = FieldExtremes::kGridRow[q];
            const double v = gn.at(row, 0) + gt.at(row, 0);
            ext.start(q, v, v);
        }
        for (auto q : {FieldExtremes::T1, FieldExtremes::TauXZ, FieldExtremes::T2})
            ext.start(q, p0, -p0);
        ext.start(FieldExtremes::VonMises, gn.at(kVmN, 0), gn.at(kVmN, 0));
        marker = kResize;
        gc.resize(GridRowsWithPrincipal, count);
        int shearAt = 0;
        for (p = 0; p < count; ++p) {
            marker = kCombine;
            if (gn.at(kX, p) != gt.at(kX, p) || gn.at(kZ, p) != gt.at(kZ, p))
                return false; // one field was rebuilt for another grid
            gc.at(kX, p) = gn.at(kX, p);
            gc.at(kZ, p) = gn.at(kZ, p);
            const double sx = gn.at(kSx, p) + gt.at(kSx, p);
            const double sz = gn.at(kSz, p) + gt.at(kSz, p);
            const double sy = gn.at(kSy, p) + gt.at(kSy, p);
            const double txz = gn.at(kTxz, p) + gt.at(kTxz, p);
            gc.at(kSx, p) = sx;
            gc.at(kSz, p) = sz;
            gc.at(kSy, p) = sy;
            gc.at(kTxz, p) = txz;
            marker = kPrincipal;
            // Principal stresses in the x-z plane and the plane-strain axial one.
            const double r = csqrt((sz - sx) * (sz - sx) / 4 + txz * txz);
            const double c = (sz + sx) / 2;
            const double s1 = c + r, s3 = c - r, s2 = nu * (s1 + s3);
            gc.at(kT1, p) = std::fabs((s1 - s3) / 2);
            gc.at(kT2, p) = std::fabs((s3 - s2) / 2);
            gc.at(kVm, p) = checked(vonMises(s1, s2, s3));
            const PrincipalStresses principal = principalStressesXZ(sx, sy, sz, txz);
            gc.at(GridRowMaxShear, p) = principal.maxShear();
            gc.at(GridRowS1, p) = principal.s1;
            gc.at(GridRowS2, p) = principal.s2;
            gc.at(GridRowS3, p) = principal.s3;
            if (gc.at(GridRowMaxShear, p) > gc.at(GridRowMaxShear, shearAt))
                shearAt = p;
            marker = kOffer;
            ext.offer(gc, p);
        }
        marker = kShearMax;
        // The true maximum shear (s1 - s3) / 2: T1 and T2 leave out the pair s1, s2.
        shearMax = gc.at(GridRowMaxShear, shearAt);
        marker = kShearDepth;
        shearDepth = depthCoordinate(gc.at(kZ, shearAt));
        marker = kMises;
        misesMax = ext.maximum(FieldExtremes::VonMises);
        misesDepth = depthCoordinate(gc.at(kZ, ext.maximumAt(FieldExtremes::VonMises)));
        marker = kFinite;
        ext.requireFinite();
        marker = kHandOver;
        extremes = ext;
        return true;
    } catch (const EngineError& e) {
        host.logError("calcLineExactBas.CombiStressLine", e.what(),
                      {"Position=" + vbStr(marker), "i=" + vbStr(p), "j=" + vbStr(0), "iMaxRow=" + vbStr(count - 1),
                       "Max CombiNTline=" + vbStr(gc.cols - 1), "Max StressesN=" + vbStr(gn.cols - 1),
                       "Max StressesT=" + vbStr(gt.cols - 1)});
        return false;
    }
}

bool calcFullSlip(LineContactState& st, double nu, double mu, double& shearMax, double& shearDepth, double& misesMax,
                  double& misesDepth, bool graphsOpen, FieldExtremes& extremes, int body, int& resolution,
                  const EngineHost& host) {
    // Steps as the error log numbers them.
    enum Step {
        kResolution = 10,
        kGraphField = 20,
        kResultsField = 30,
        kNormalField = 50,
        kTangentialField = 80,
        kCombine = 90
    };
    int marker = 0;
    try {
        const double b = st.dblB;
        if (graphsOpen) {
            marker = kResolution;
            if (resolution == 0)
                resolution = 2;
            // Coarser than one interval in depth cannot be gridded; a negative one is no resolution.
            if (resolution < 1 || resolution > kGraphGridIntervals / 2)
                return false;
        }
        // The results come from the same grid whether the graph window is open or not, and
        // whatever its resolution; the window's own grid serves its contour picture.
        marker = kResultsField;
        // One grid's normal and tangential fields, combined with their extremes.
        auto field = [&](const FullSlipGrid& g, double& s, double& sd, double& m, double& md, FieldExtremes& found) {
            marker = kNormalField;
            // The two fields report true even after a logged error: a damaged field shows in the
            // combination, and the trapped error fails the run.
            (void)calcSubSurfN(st, g.nx, g.nz, -g.xEnd, g.xEnd, 0, g.zEnd, nu, host);
            marker = kTangentialField;
            (void)calcSubSurfT(st, g.nx, g.nz, -g.xEnd, g.xEnd, 0, g.zEnd, nu, mu, TractionMode::Full, host);
            marker = kCombine;
            return CombiStressLine(st, nu, s, sd, m, md, found, host);
        };
        double shear = 0, depthOfShear = 0, mises = 0, depthOfMises = 0;
        FieldExtremes found;
        if (!field(fullSlipResultsGrid(b), shear, depthOfShear, mises, depthOfMises, found))
            return false;
        if (graphsOpen) {
            marker = kGraphField;
            double s, sd, m, md;
            if (!field(fullSlipGraphGrid(b, resolution), s, sd, m, md, found))
                return false;
        }
        shearMax = shear;
        shearDepth = depthOfShear;
        misesMax = mises;
        misesDepth = depthOfMises;
        extremes = found;
        keepBodyField(st.CombiNTline, body, st.CombiNTline1, st.CombiNTline2);
        return true;
    } catch (const EngineError& e) {
        host.logError("calcLineExactBas.calcFullSlip", e.what(), {"Position=" + vbStr(marker)});
        return false;
    }
}

} // namespace calvoro
