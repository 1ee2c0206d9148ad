// Subsurface shear and von Mises maxima of a point contact without tangential
// force, and the tensile surface stress at the ends of the contact ellipse.
// Stresses in Pa, lengths in m.
#include "engine/pointstress.h"

#include "engine/brent.h"
#include "engine/engineerror.h"
#include "engine/fittable.h"
#include "engine/functions.h"
#include "engine/numerical.h"
#include "engine/stressfield.h"
#include "engine/textformat.h"

#include <array>
#include <cmath>
#include <limits>

namespace calvoro {

namespace {

// a / b below this: the contact is sampled with the closed form of a circular contact.
constexpr double kNearlyCircularRatio = 1.00005;

int blockStart(const std::string& keyword) {
    if (keyword == "Shear Z/b")
        return 21;
    if (keyword == "von Mises/ Hertz")
        return 42;
    if (keyword == "Shear/Hertz")
        return 63;
    return 0; // "von Mises Z/b" and anything else
}

// Offset of the table line for nu within a block: lines belong to nu = 0.025 (k + 1).
int nuOffset(double nu) {
    if (nu < 0.0375)
        return 0;
    for (int k = 1; k <= 18; ++k)
        if (nu < 0.0375 + 0.025 * k)
            return k;
    return 19;
}

double fitValue(const std::string& keyword, double nu, double r) {
    double c4, c3, c2, c1, c0;
    ReadStressFit(keyword, nu, c4, c3, c2, c1, c0);
    return c4 * r * r * r * r + c3 * r * r * r + c2 * r * r + c1 * r + c0;
}

std::vector<std::string> radiusLines(const PointContactState& s) {
    return {"dblRadiusA= " + vbStr(s.dblRadiusA), "dblRadiusB= " + vbStr(s.dblRadiusB),
            "dblSigmaMax= " + vbStr(s.dblSigmaMax)};
}

} // namespace

bool ReadStressFit(const std::string& keyword, double nu, double& c4, double& c3, double& c2, double& c1, double& c0) {
    const std::array<double, 5> c = misesTrescaFitLine(blockStart(keyword) + nuOffset(nu));
    c4 = c[0];
    c3 = c[1];
    c2 = c[2];
    c1 = c[3];
    c0 = c[4];
    return true;
}

bool calcShearMisesMax(PointContactState& s, double nu1, double nu2, const EngineHost& host) {
    auto& e = s.dblPointResults;
    try {
        const double a = s.dblRadiusA, b = s.dblRadiusB, p0 = s.dblSigmaMax;
        if (a <= 0) {
            e[10] = 0;
            return false;
        }
        const double r = cdiv(b, a);
        e[0] = checked(p0 * fitValue("Shear/Hertz", nu1, r));
        e[1] = checked(b * fitValue("Shear Z/b", nu1, r));
        if (nu2 == nu1) {
            e[2] = e[0];
            e[3] = e[1];
        } else {
            e[2] = checked(p0 * fitValue("Shear/Hertz", nu2, r));
            e[3] = checked(b * fitValue("Shear Z/b", nu2, r));
        }
        e[4] = checked(p0 * fitValue("von Mises/ Hertz", nu1, r));
        e[5] = checked(b * fitValue("von Mises Z/b", nu1, r));
        if (nu2 == nu1) {
            e[6] = e[4];
            e[7] = e[5];
        } else {
            e[6] = checked(p0 * fitValue("von Mises/ Hertz", nu2, r));
            e[7] = checked(b * fitValue("von Mises Z/b", nu2, r));
        }
        return true;
    } catch (const EngineError& err) {
        host.logError("calcExactBas.calcShearMisesMax", err.what(), radiusLines(s));
        return false;
    }
}

namespace {

// Columns of the axis sampling grid (column 0 holds -z).
enum Column {
    Depth = 0,
    Sx1 = 1,
    Sy1 = 2,
    Sz1 = 3,
    Tzx1 = 4,
    Tzy1 = 5,
    Mises1 = 7,
    Sx2 = 8,
    Sy2 = 9,
    Sz2 = 10,
    Tzx2 = 11,
    Tzy2 = 12,
    Mises2 = 14
};

double mises(double s1, double s2, double s3) {
    return std::sqrt(((s1 - s2) * (s1 - s2) + (s2 - s3) * (s2 - s3) + (s3 - s1) * (s3 - s1)) / 2);
}

} // namespace

bool calcShearMisesMaxFit(PointContactState& s, double nu1, double nu2, std::array<double, 4>& depths,
                          const EngineHost& host) {
    // Steps as the error log numbers them; 30 stands for two steps.
    enum Step {
        kShape = 0,
        kSampleCount = 2,
        kWindow = 4,
        kClearMises = 8,
        kSampleSetup = 12,
        kSampleDepth = 15,
        kEllipseDepth = 16,
        kSurfaceStresses = 20,
        kSurfaceDone = 25,
        kEllipseStresses = 30,
        kEllipseDone = 40,
        kProgress = 30,
        kPassedFlags = 80,
        kShears1 = 90,
        kShears2 = 100,
        kMises = 110,
        kAxisSamples = 150,
        kGlobalMaxima = 155,
        kStoreMaxima = 160,
        kStoreDepths = 170
    };
    int marker = kShape;
    auto& e = s.dblPointResults;
    try {
        if (nu1 * nu2 == 0)
            return false;
        const double a = s.dblRadiusA, b = s.dblRadiusB, p0 = s.dblSigmaMax;
        s.bNearlyCircular = cdiv(a, b) < kNearlyCircularRatio;
        if (a * b == 0)
            return false;
        marker = kSampleCount;
        const bool circ = s.bNearlyCircular;
        const bool lowNu = nu1 <= 0.2 || nu2 <= 0.2;
        const int count = lowNu ? (circ ? 8 : 15) : 5;
        marker = kWindow;
        // The sampled depths must reach the maxima of both bodies: with a low Poisson's
        // ratio in body 1 its maxima lie at or near the surface, and a window set by
        // body 1 alone would cut off those of body 2 far below.
        double zMax = std::fmax(std::fmax(e[1], e[5]), std::fmax(e[3], e[7]));
        e[3] = std::fmin(e[3], zMax);
        e[7] = std::fmin(e[7], zMax);
        if (zMax == 0)
            zMax = 0.001;
        marker = kClearMises;
        e[4] = 0;
        e[6] = 0;
        marker = kSampleSetup;

        // The normal stresses of both bodies at depth z on the axis (columns 1 to 3 and 8 to 10).
        auto normalStresses = [&](double z, double* row) {
            if (circ && z > 0) {
                // Closed form on the axis of a circular contact.
                const double za = cdiv(z, a);
                const double q = cdiv(1, 1 + za * za);
                const double radialCore = 1 - za * std::atan(cdiv(a, z));
                row[Sz1] = row[Sz2] = -q * p0;
                row[Sx1] = row[Sy1] = checked(-((1 + nu1) * radialCore - 0.5 * q) * p0);
                row[Sx2] = row[Sy2] = checked(-((1 + nu2) * radialCore - 0.5 * q) * p0);
            } else if (z > 0) {
                marker = kEllipseStresses;
                const double A = a * a + z * z, B = b * b + z * z, zz = z * z;
                double D1 = 0, D2 = 0;
                // With z > 0 every argument is positive: they fail only on a trapped error,
                // which fails the run.
                (void)carlsonRD3Pair(B, zz, A, D1, D2, &host);
                const double W = csqrt(A * B * zz);
                const double sA = std::sqrt(A), sB = std::sqrt(B);
                const double Gx = sA * (sA + sB), Gy = sB * (sA + sB);
                const double ab = a * b;
                const double sxN = 2 * ab * z * D1 - cdiv(ab, Gx);
                const double sxT = -2 * ab * (cdiv(z, W) - z * D2 - cdiv(1, Gx));
                const double syN = 2 * ab * z * D2 - cdiv(ab, Gy);
                const double syT = -2 * ab * (cdiv(z, W) - z * D1 - cdiv(1, Gy));
                const double sz = -cdiv(ab, csqrt(A * B));
                row[Sx1] = checked((sxN + nu1 * sxT) * p0);
                row[Sy1] = checked((syN + nu1 * syT) * p0);
                row[Sx2] = checked((sxN + nu2 * sxT) * p0);
                row[Sy2] = checked((syN + nu2 * syT) * p0);
                row[Sz1] = row[Sz2] = checked(sz * p0);
                marker = kEllipseDone;
            } else {
                marker = kSurfaceStresses;
                row[Sz1] = row[Sz2] = -p0;
                const double fb = b / (a + b), fa = a / (a + b);
                row[Sx1] = checked((-2 * nu1 - (1 - 2 * nu1) * fb) * p0);
                row[Sy1] = checked((-2 * nu1 - (1 - 2 * nu1) * fa) * p0);
                row[Sx2] = checked((-2 * nu2 - (1 - 2 * nu2) * fb) * p0);
                row[Sy2] = checked((-2 * nu2 - (1 - 2 * nu2) * fa) * p0);
                marker = kSurfaceDone;
            }
        };

        double g[16][15] = {};
        double max5 = 0, max12 = 0, max7 = 0, max14 = 0;
        int i5 = 0, i12 = 0, i7 = 0, i14 = 0;
        bool passed5 = false, passed12 = false, passed7 = false, passed14 = false;
        std::string caption = "V O N   M I S E S . . .";
        int rows = 0; // rows sampled: a stop leaves the later ones out
        for (int i = 0; i <= count; ++i) {
            marker = kSampleDepth;
            double* row = g[i];
            double z;
            if (circ) {
                z = zMax * (0.6 + 0.8 * i / count);
            } else {
                marker = kEllipseDepth;
                z = lowNu ? 1.5 * zMax * i / count : zMax * (0.8 + 0.4 * i / count);
            }
            row[Depth] = -z;
            normalStresses(z, row);
            rows = i + 1;
            marker = kProgress;
            if (i > 0)
                caption += " .";
            host.report(caption);
            marker = kPassedFlags;

            // Whether each maximum had already been passed, as the previous row left it.
            const bool w5 = i5 > 2 || passed5, w12 = i12 > 2 || passed12;
            const bool w7 = i7 > 2 || passed7, w14 = i14 > 2 || passed14;
            marker = kShears1;
            row[Tzx1] = (row[Sz1] - row[Sx1]) / 2;
            row[Tzy1] = (row[Sz1] - row[Sy1]) / 2;
            if (std::fabs(row[Tzy1]) > std::fabs(max5)) {
                max5 = row[Tzy1];
                i5 = i;
            } else if (passed7 && passed14 && passed12 && i5 > 2) {
                break;
            } else {
                passed5 = w5;
            }
            marker = kShears2;
            row[Tzx2] = (row[Sz2] - row[Sx2]) / 2;
            row[Tzy2] = (row[Sz2] - row[Sy2]) / 2;
            if (std::fabs(row[Tzy2]) > std::fabs(max12)) {
                max12 = row[Tzy2];
                i12 = i;
            } else if (passed7 && passed14 && i12 > 2 && passed5) {
                break;
            } else {
                passed12 = w12;
            }
            marker = kMises;
            row[Mises1] = mises(row[Sx1], row[Sy1], row[Sz1]);
            if (row[Mises1] > max7) {
                max7 = row[Mises1];
                i7 = i;
            } else if (passed14 && i7 > 2 && passed5 && passed12) {
                break;
            } else {
                passed7 = w7;
            }
            row[Mises2] = mises(row[Sx2], row[Sy2], row[Sz2]);
            if (row[Mises2] > max14) {
                max14 = row[Mises2];
                i14 = i;
            } else if (i14 > 2 && passed5 && passed12 && passed7) {
                break;
            } else {
                passed14 = w14;
            }
        }

        marker = kAxisSamples;

        // The sampling window above follows the fitted depths. Where the maximum lies elsewhere (slender
        // contacts with a low Poisson's ratio have two shear maxima) or is too flat for a parabola
        // through the samples to place it, a sampled result is not the largest value below the
        // surface. The largest value of each stress on the axis down to 3 b is found from the
        // samples: each of the six magnitudes has at most one maximum below the surface, so a sample
        // above both its neighbours brackets it, and Brent's search places it; the surface and a
        // bracket found by stepping on from the deepest sample are the other places a maximum can
        // be. Only a stress whose samples fall all the way from the surface brackets nothing: the
        // axis is scanned for it.
        constexpr double kScanDepth = 3; // in units of b
        const double zCap = kScanDepth * b;
        // Magnitudes at depth z: the two shears and von Mises of body 1, then of body 2.
        auto magnitudesOfRow = [&](const double* row, std::array<double, 6>& m) {
            m[0] = std::fabs(row[Sz1] - row[Sx1]) / 2;
            m[1] = std::fabs(row[Sz1] - row[Sy1]) / 2;
            m[2] = mises(row[Sx1], row[Sy1], row[Sz1]);
            m[3] = std::fabs(row[Sz2] - row[Sx2]) / 2;
            m[4] = std::fabs(row[Sz2] - row[Sy2]) / 2;
            m[5] = mises(row[Sx2], row[Sy2], row[Sz2]);
        };
        auto magnitude = [&](int k, double z) {
            double row[15] = {};
            normalStresses(z, row);
            std::array<double, 6> m{};
            magnitudesOfRow(row, m);
            return m[static_cast<std::size_t>(k)];
        };
        // The samples in order of depth, the surface first.
        std::array<double, 6> surface{};
        {
            double row[15] = {};
            normalStresses(0.0, row);
            magnitudesOfRow(row, surface);
        }
        const bool surfaceSampled = rows > 0 && g[0][Depth] == 0.0;
        const int sampleCount = rows + (surfaceSampled ? 0 : 1);
        double sampleZ[17] = {};
        std::array<double, 6> sampleM[17] = {};
        {
            int n = 0;
            if (!surfaceSampled) {
                sampleZ[n] = 0.0;
                sampleM[n++] = surface;
            }
            for (int i = 0; i < rows; ++i, ++n) {
                sampleZ[n] = -g[i][Depth];
                magnitudesOfRow(g[i], sampleM[n]);
            }
        }
        marker = kGlobalMaxima;
        const double tolerance = std::sqrt(std::numeric_limits<double>::epsilon()) * b;
        constexpr int kBrentIterations = 100;
        constexpr int kBracketSteps = 60;
        constexpr int kScan = 60;
        bool capped = false;
        // The maximum of magnitude k in [lo, hi] around mid, where mid is at least as large as both ends.
        auto polish = [&](int k, double lo, double mid, double hi, double fMid, double& depth, double& value) {
            const BrentMaximum r =
                brentMaximum([&](double z) { return magnitude(k, z); }, lo, mid, hi, fMid, tolerance, kBrentIterations);
            capped = capped || r.capped;
            depth = r.x;
            value = r.value;
        };
        // The largest value of magnitude k on the axis from the surface down to 3 b, and its depth.
        auto globalMaximum = [&](int k, double& depth, double& value) {
            depth = 0.0;
            value = surface[static_cast<std::size_t>(k)];
            auto offer = [&](double z, double v) {
                if (v > value) {
                    value = v;
                    depth = z;
                }
            };
            auto f = [&](int n) { return sampleM[n][static_cast<std::size_t>(k)]; };
            const int last = sampleCount - 1;
            int peak = -1;
            for (int n = 1; n < last; ++n)
                if (f(n) >= f(n - 1) && f(n) >= f(n + 1) && (f(n) > f(n - 1) || f(n) > f(n + 1)) &&
                    (peak < 0 || f(n) > f(peak)))
                    peak = n;
            double z = 0, v = 0;
            if (peak > 0) {
                polish(k, sampleZ[peak - 1], sampleZ[peak], sampleZ[peak + 1], f(peak), z, v);
                offer(z, v);
                return;
            }
            if (last > 0 && f(last) > f(last - 1)) {
                // Rising at the deepest sample: the maximum lies deeper, within the steps below.
                double lo = sampleZ[last - 1], mid = sampleZ[last], fMid = f(last);
                double step = mid - lo;
                for (int n = 0; n < kBracketSteps; ++n) {
                    const double hi = std::fmin(mid + step, zCap);
                    const double fHi = magnitude(k, hi);
                    if (fHi < fMid) {
                        polish(k, lo, mid, hi, fMid, z, v);
                        offer(z, v);
                        return;
                    }
                    if (hi >= zCap) {
                        offer(hi, fHi);
                        return;
                    }
                    lo = mid;
                    mid = hi;
                    fMid = fHi;
                    step *= 1.6;
                }
                capped = true;
                offer(mid, fMid);
                return;
            }
            // Falling from the surface through every sample: the axis is scanned.
            const double step = zCap / kScan;
            int best = 0;
            double fBest = value;
            for (int n = 1; n <= kScan; ++n) {
                const double fn = magnitude(k, step * n);
                if (fn > fBest) {
                    best = n;
                    fBest = fn;
                }
            }
            if (best == 0)
                return;
            if (best == kScan) {
                offer(zCap, fBest);
                return;
            }
            polish(k, step * (best - 1), step * best, step * (best + 1), fBest, z, v);
            offer(z, v);
        };
        std::array<double, 6> globalDepth{}, globalValue{};
        const bool sameBodies = nu1 == nu2;
        for (int k = 0; k < 6; ++k) {
            if (sameBodies && k >= 3) {
                globalDepth[static_cast<std::size_t>(k)] = globalDepth[static_cast<std::size_t>(k) - 3];
                globalValue[static_cast<std::size_t>(k)] = globalValue[static_cast<std::size_t>(k) - 3];
                continue;
            }
            globalMaximum(k, globalDepth[static_cast<std::size_t>(k)], globalValue[static_cast<std::size_t>(k)]);
        }
        if (capped)
            host.reportLoopCap("calcExactBas.calcShearMisesMaxFit");
        // The global maximum is always the result: it is a value the field takes at its depth,
        // where the parabola through three samples may peak above the field (by up to 3e-4 p0 on
        // a circle's axis) and away from the maximum's depth.
        auto settle = [&](int kFirst, int kSecond, double& depth, double& value) {
            double zg = globalDepth[static_cast<std::size_t>(kFirst)],
                   vg = globalValue[static_cast<std::size_t>(kFirst)];
            if (kSecond >= 0 && globalValue[static_cast<std::size_t>(kSecond)] > vg) {
                zg = globalDepth[static_cast<std::size_t>(kSecond)];
                vg = globalValue[static_cast<std::size_t>(kSecond)];
            }
            value = vg;
            depth = zg == 0 ? 0.0 : -zg;
        };
        double dShear1 = 0, vShear1 = 0, dShear2 = 0, vShear2 = 0, dMises1 = 0, vMises1 = 0, dMises2 = 0, vMises2 = 0;
        settle(0, 1, dShear1, vShear1);
        settle(3, 4, dShear2, vShear2);
        settle(2, -1, dMises1, vMises1);
        settle(5, -1, dMises2, vMises2);
        marker = kStoreMaxima;
        e[0] = checked(std::fabs(vShear1));
        e[2] = checked(std::fabs(vShear2));
        e[4] = checked(vMises1);
        e[6] = checked(vMises2);
        marker = kStoreDepths;
        depths = {checked(dShear1), checked(dShear2), checked(dMises1), checked(dMises2)};
        return true;
    } catch (const EngineError& err) {
        host.logError("calcExactBas.calcShearMisesMaxFit", err.what(), {"Pos=" + vbStr(marker)});
        return false;
    }
}

bool calcTensileStress(const PointContactState& s, double nu, double uFric, double& tensA, double& tensB,
                       const EngineHost& host) {
    try {
        const double a = s.dblRadiusA, b = s.dblRadiusB, p0 = s.dblSigmaMax;
        StressComponents endA, endB;
        // STRESS fails only for Beta nu = 0, where its outputs stay 0: no edge stress.
        (void)STRESS(nu, cdiv(b, a), -1, 0, 0, endA, host);
        tensA = checked(p0 * endA.SXn);
        (void)STRESS(nu, cdiv(a, b), -1, 0, 0, endB, host);
        tensB = checked(p0 * (endB.SXn + uFric * endB.SXt));
        return true;
    } catch (const EngineError& err) {
        std::vector<std::string> lines = radiusLines(s);
        lines.push_back("dblEcc1= " + vbStr(0));
        host.logError("calcExactBas.calcTensileStress", err.what(), lines);
        return false;
    }
}

} // namespace calvoro
