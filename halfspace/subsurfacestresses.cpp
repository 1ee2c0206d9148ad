// Subsurface stresses of a pressure on a grid by FFT convolution, one depth level at a time, the
// levels shared by two threads; per level the six components, then the measures and their maxima.
#include "halfspace/subsurfacestresses.h"

#include "halfspace/influencecoefficients.h"
#include "halfspace/solvererror.h"

#include "engine/constants.h"

#include <array>
#include <atomic>
#include <algorithm>
#include <cmath>

namespace calvoro::halfspace {

namespace {

// The largest value of one measure on one level, its cell and its four neighbours in x and y (the
// neighbour itself where the cell is on the edge), for the refinement by parabolas.
struct LevelMaximum {
    double value = -1.0;
    int i = 0, j = 0;
    double xm = 0, xp = 0, ym = 0, yp = 0;
};

// Vertex of the parabola through (-1, a), (0, b), (1, c): offset in [-1, 1] and value.
void vertex(double a, double b, double c, double& offset, double& value) {
    const double d = a - 2 * b + c;
    offset = 0;
    value = b;
    if (d < 0) {
        offset = std::clamp(0.5 * (a - c) / d, -1.0, 1.0);
        value = b - 0.25 * (a - c) * offset;
    }
}

} // namespace

double vonMises(const double* s) {
    const double a = s[0] - s[1], b = s[1] - s[2], c = s[2] - s[0];
    return std::sqrt(0.5 * (a * a + b * b + c * c) + 3.0 * (s[3] * s[3] + s[4] * s[4] + s[5] * s[5]));
}

double tresca(const double* s) {
    // Principal stresses of the symmetric tensor by the trigonometric form of the cubic (Smith 1961).
    const double m = (s[0] + s[1] + s[2]) / 3.0;
    const double a = s[0] - m, b = s[1] - m, c = s[2] - m;
    const double off = s[3] * s[3] + s[4] * s[4] + s[5] * s[5];
    const double q2 = (a * a + b * b + c * c + 2.0 * off) / 6.0;
    if (q2 <= 0)
        return 0.0;
    const double q = std::sqrt(q2);
    const double det = a * (b * c - s[5] * s[5]) - s[3] * (s[3] * c - s[5] * s[4]) + s[4] * (s[3] * s[5] - b * s[4]);
    const double h = std::clamp(det / (2.0 * q2 * q), -1.0, 1.0);
    const double phi = std::acos(h) / 3.0;
    // sigma1 - sigma3 = 2 q (cos(phi) - cos(phi + 2 pi / 3)) = 2 sqrt(3) q sin(phi + pi / 3).
    return 2.0 * std::sqrt(3.0) * q * std::sin(phi + kTruePi / 3.0);
}

double subsurfaceBytes(int nx, int ny) {
    const double spectrum = 2.0 * nx * (ny + 1.0) * 16.0, quadrant = (nx + 1.0) * (ny + 1.0) * 8.0;
    const double cells = static_cast<double>(nx) * ny * 8.0;
    // Per thread: the transforms, a spectrum, the twelve kernel quadrants and their three
    // transforms, the six fields and von Mises; one pressure spectrum.
    return 2.0 * (PaddedFft::bytesNeeded(nx, ny) + spectrum + 15.0 * quadrant + 7.0 * cells) + spectrum;
}

BodyStressField subsurfaceStresses(FftPlanCache& cache, const StressGrid& grid, const std::vector<double>& pressure,
                                   double nu, double tractionFactor, int levels, double maxDepth, int sectionI,
                                   int sectionJ, const std::function<bool(double)>& keepGoing) {
    const int nx = grid.nx, ny = grid.ny;
    const std::size_t cells = static_cast<std::size_t>(nx) * ny;
    BodyStressField out;
    out.nu = nu;
    out.depth.resize(static_cast<std::size_t>(levels));
    for (int k = 0; k < levels; ++k)
        out.depth[static_cast<std::size_t>(k)] = levels > 1 ? maxDepth * k / (levels - 1) : 0.0;
    for (StressSection* s : {&out.acrossAxis, &out.alongAxis}) {
        const std::size_t n = static_cast<std::size_t>(levels) * (s == &out.acrossAxis ? nx : ny);
        s->mises.assign(n, 0.0);
        s->tresca.assign(n, 0.0);
        s->tauXZ.assign(n, 0.0);
        s->tauYZ.assign(n, 0.0);
    }
    out.acrossAxis.position = grid.x;
    out.alongAxis.position = grid.y;

    const int threads = levels > 1 && usefulThreads(nx, ny) == 2 ? 2 : 1;
    PaddedFft& first = cache.get(nx, ny, 1);
    std::vector<Complex> pSpectrum(first.spectrumSize());
    first.forwardField(pressure.data(), pSpectrum.data());
    // Per level and measure (von Mises, Tresca, |tau_xz|, |tau_yz|) its maximum over the level.
    std::vector<std::array<LevelMaximum, 4>> levelMax(static_cast<std::size_t>(levels));
    std::atomic<bool> stop{false};
    std::atomic<int> done{0};

    // Each thread its own transforms, taken from the cache here: the cache is not for two threads.
    PaddedFft* transforms[2] = {&first, threads == 2 ? &cache.get(nx, ny, 1, 1) : nullptr};
    const int mx = 2 * nx, wx = nx + 1;
    const std::size_t quadrantSize = static_cast<std::size_t>(wx) * (ny + 1);
    const bool traction = tractionFactor != 0.0;
    // The spectrum of a kernel of one parity is real times (-i)^(odd directions).
    auto phase = [](int k, double f, double& re, double& im) {
        const int odd = (kernelParityX(k) < 0) + (kernelParityY(k) < 0);
        re = odd == 0 ? f : odd == 2 ? -f : 0.0;
        im = odd == 1 ? -f : 0.0;
    };
    auto work = [&](int part) {
        PaddedFft& fft = *transforms[part];
        std::array<std::vector<double>, 12> quadrants;
        std::array<std::vector<double>, 6> fields;
        for (auto& f : fields)
            f.resize(cells);
        std::vector<double> realP(quadrantSize), realT(traction ? quadrantSize : 0);
        std::vector<Complex> kernelSpectrum(fft.spectrumSize());
        std::vector<double> mises(cells);
        for (int k = part; k < levels; k += threads) {
            if (stop.load())
                return;
            const double z = out.depth[static_cast<std::size_t>(k)];
            stressQuadrants(nx, ny, grid.dx, grid.dy, z, nu, traction, quadrants);
            for (int c = 0; c < 6; ++c) {
                const std::size_t cs = static_cast<std::size_t>(c);
                fft.symmetricSpectrum(quadrants[cs].data(), kernelParityX(c), kernelParityY(c), realP.data());
                if (traction)
                    fft.symmetricSpectrum(quadrants[cs + 6].data(), kernelParityX(c + 6), kernelParityY(c + 6),
                                          realT.data());
                // The kernel's spectrum from the real transforms (mirrored in x above nx) times the
                // pressure's, written out so that it vectorises.
                double aRe = 0, aIm = 0, bRe = 0, bIm = 0;
                phase(c, 1.0, aRe, aIm);
                if (traction)
                    phase(c + 6, tractionFactor, bRe, bIm);
                const double mirrorP = kernelParityX(c), mirrorT = kernelParityX(c + 6);
                for (int v = 0; v <= ny; ++v) {
                    const double* rp = realP.data() + static_cast<std::size_t>(v) * wx;
                    const double* rt = traction ? realT.data() + static_cast<std::size_t>(v) * wx : nullptr;
                    const double* ps =
                        reinterpret_cast<const double*>(pSpectrum.data() + static_cast<std::size_t>(v) * mx);
                    double* sv = reinterpret_cast<double*>(kernelSpectrum.data() + static_cast<std::size_t>(v) * mx);
                    for (int u = 0; u < mx; ++u) {
                        const bool mirror = u > nx;
                        const int uu = mirror ? mx - u : u;
                        const double a = mirror ? mirrorP * rp[uu] : rp[uu];
                        const double b = traction ? (mirror ? mirrorT * rt[uu] : rt[uu]) : 0.0;
                        const double kr = aRe * a + bRe * b, ki = aIm * a + bIm * b;
                        const double pr = ps[2 * u], pi = ps[2 * u + 1];
                        sv[2 * u] = pr * kr - pi * ki;
                        sv[2 * u + 1] = pr * ki + pi * kr;
                    }
                }
                fft.inverseField(kernelSpectrum.data(), fields[cs].data());
            }
            auto state = [&](std::size_t i, double* st) {
                for (int c = 0; c < 6; ++c)
                    st[c] = fields[static_cast<std::size_t>(c)][i];
            };
            auto trescaAt = [&](std::size_t i) {
                double st[6];
                state(i, st);
                return tresca(st);
            };
            double misesTop = 0.0;
            for (std::size_t i = 0; i < cells; ++i) {
                double st[6];
                state(i, st);
                mises[i] = vonMises(st);
                misesTop = std::max(misesTop, mises[i]);
            }
            // The largest value over the level (the first cell of it) and its neighbours.
            auto record = [&](int q, std::size_t best, const auto& value) {
                LevelMaximum& lm = levelMax[static_cast<std::size_t>(k)][static_cast<std::size_t>(q)];
                lm.value = value(best);
                lm.i = static_cast<int>(best / static_cast<std::size_t>(ny));
                lm.j = static_cast<int>(best % static_cast<std::size_t>(ny));
                auto at = [&](int ii, int jj) {
                    ii = std::clamp(ii, 0, nx - 1);
                    jj = std::clamp(jj, 0, ny - 1);
                    return value(static_cast<std::size_t>(ii) * ny + jj);
                };
                lm.xm = at(lm.i - 1, lm.j);
                lm.xp = at(lm.i + 1, lm.j);
                lm.ym = at(lm.i, lm.j - 1);
                lm.yp = at(lm.i, lm.j + 1);
            };
            auto largest = [&](const auto& value) {
                std::size_t best = 0;
                for (std::size_t i = 1; i < cells; ++i)
                    if (value(i) > value(best))
                        best = i;
                return best;
            };
            auto misesAt = [&](std::size_t i) { return mises[i]; };
            auto tauXZAt = [&](std::size_t i) { return std::fabs(fields[4][i]); };
            auto tauYZAt = [&](std::size_t i) { return std::fabs(fields[5][i]); };
            record(0, largest(misesAt), misesAt);
            record(2, largest(tauXZAt), tauXZAt);
            record(3, largest(tauYZAt), tauYZAt);
            {
                // Tresca lies between von Mises and 2 / sqrt(3) times it, so its largest value is at
                // least the largest von Mises: only cells whose bound reaches that are worked out.
                const double bound = 1.1548; // 2 / sqrt(3), rounded up
                std::size_t best = 0;
                double top = trescaAt(0);
                for (std::size_t i = 1; i < cells; ++i) {
                    if (bound * mises[i] < misesTop || bound * mises[i] <= top)
                        continue;
                    const double t = trescaAt(i);
                    if (t > top) {
                        top = t;
                        best = i;
                    }
                }
                record(1, best, trescaAt);
            }
            const std::size_t L = static_cast<std::size_t>(k);
            const std::vector<double>& xl = fields[4];
            const std::vector<double>& yl = fields[5];
            for (int i = 0; i < nx; ++i) {
                const std::size_t c = static_cast<std::size_t>(i) * ny + sectionJ;
                const std::size_t o = L * nx + i;
                out.acrossAxis.mises[o] = mises[c];
                out.acrossAxis.tresca[o] = trescaAt(c);
                out.acrossAxis.tauXZ[o] = xl[c];
                out.acrossAxis.tauYZ[o] = yl[c];
            }
            for (int j = 0; j < ny; ++j) {
                const std::size_t c = static_cast<std::size_t>(sectionI) * ny + j;
                const std::size_t o = L * ny + j;
                out.alongAxis.mises[o] = mises[c];
                out.alongAxis.tresca[o] = trescaAt(c);
                out.alongAxis.tauXZ[o] = xl[c];
                out.alongAxis.tauYZ[o] = yl[c];
            }
            const int n = ++done;
            // Only the caller's thread reports, so that the callback needs no lock.
            if (part == threads - 1 && keepGoing && !keepGoing(static_cast<double>(n) / levels))
                stop.store(true);
        }
    };
    if (threads == 2) {
        TwoWayRunner runner;
        runner.run(work);
    } else {
        work(0);
    }
    if (stop.load())
        throw SolverError(SolverError::Kind::Cancelled, "Cancelled");

    // The largest of the levels' maxima, refined by a parabola through its neighbours in depth (the
    // levels' maxima: the largest value over x and y as a function of depth) and in x and y.
    FieldMaximum* result[4] = {&out.mises, &out.tresca, &out.tauXZ, &out.tauYZ};
    for (int q = 0; q < 4; ++q) {
        auto lv = [&](int k) { return levelMax[static_cast<std::size_t>(k)][static_cast<std::size_t>(q)]; };
        int k = 0;
        for (int kk = 1; kk < levels; ++kk)
            if (lv(kk).value > lv(k).value)
                k = kk;
        const LevelMaximum m = lv(k);
        double z = out.depth[static_cast<std::size_t>(k)];
        double x = grid.x[static_cast<std::size_t>(m.i)], y = grid.y[static_cast<std::size_t>(m.j)];
        double off = 0, v = m.value, gain = 0;
        if (k > 0 && k < levels - 1) {
            vertex(lv(k - 1).value, m.value, lv(k + 1).value, off, v);
            z += off * (out.depth[1] - out.depth[0]);
            gain += v - m.value;
        }
        if (m.i > 0 && m.i < nx - 1) {
            vertex(m.xm, m.value, m.xp, off, v);
            x += off * grid.dx;
            gain += v - m.value;
        }
        if (m.j > 0 && m.j < ny - 1) {
            vertex(m.ym, m.value, m.yp, off, v);
            y += off * grid.dy;
            gain += v - m.value;
        }
        *result[q] = FieldMaximum{m.value + gain, x, y, z};
    }
    out.shear = out.tresca;
    out.shear.value = out.tresca.value / 2.0;
    return out;
}

} // namespace calvoro::halfspace
