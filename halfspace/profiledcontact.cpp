// The numerical contact solve: checks, the grid from the Hertz estimate, the solve repeated on a
// grown grid while the contact reaches an edge it may pass, and the engineer's results.
#include "halfspace/profiledcontact.h"

#include "halfspace/influencecoefficients.h"
#include "halfspace/normalcontact.h"
#include "halfspace/solvererror.h"

#include "engine/calculation.h"
#include "engine/constants.h"
#include "engine/pointcontact.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <new>
#include <sstream>
#include <unistd.h>

namespace calvoro::halfspace {

namespace {

// How far the first grid reaches beyond the Hertz estimate of the contact, and how much a grid
// grows when the contact reaches its edge; after kMaxGrowths growths the contact is truncated.
constexpr double kPointMargin = 1.25;
constexpr double kLineMargin = 1.4;
constexpr double kGrowth = 1.5;
constexpr int kMaxGrowths = 8;
// Cells per direction: the most a grid may have (the padded transforms index with int).
constexpr int kMaxCells = 1 << 14;
constexpr int kMinCells = 8;
// The times a grid is laid anew over a contact that spans too few cells, and by how much at least
// such a grid must shrink.
constexpr int kMaxRefinements = 3;
constexpr double kShrinkAtLeast = 0.8;
// A pair whose smaller curvature is this share of the larger one has no finite contact without a
// length.
constexpr double kUnboundedRatio = 1e-6;
// The iteration has converged when one step changes the pressure by less than sqrt(epsilon) of the
// mean pressure (summed over the cells): the rounding of the FFT convolutions keeps the change from
// falling much further, and the discretisation error of the grid is far larger.
const double kPressureTolerance = std::sqrt(std::numeric_limits<double>::epsilon());
// The cap of iterations: far beyond the few hundred a grid of 512 by 512 cells takes.
constexpr int kMinIterations = 2000;

std::string num(double v, int digits = 4) {
    std::ostringstream s;
    s.precision(digits);
    s << v;
    return s.str();
}

[[noreturn]] void bad(const std::string& message) {
    throw SolverError(SolverError::Kind::BadInput, message);
}

// The contact's ends along a line of cells (values[k * stride], positions pos[k], spacing d): the
// pressure near a smooth contact edge goes as the square root of the distance, so p^2 is
// extrapolated linearly from the last two loaded cells to its zero. False when no cell carries any.
bool contactEnds(const double* values, std::size_t stride, int n, const std::vector<double>& pos, double d, double& lo,
                 double& hi) {
    int first = -1, last = -1;
    for (int k = 0; k < n; ++k)
        if (values[static_cast<std::size_t>(k) * stride] > 0) {
            if (first < 0)
                first = k;
            last = k;
        }
    if (first < 0)
        return false;
    auto p = [&](int k) { return values[static_cast<std::size_t>(k) * stride]; };
    // Distance beyond cell k (loaded) to the zero of p^2, through the cells inward of it: a parabola
    // through three where there are three, else a line through two; at most one cell.
    auto reach = [&](int k, int inward) {
        const int k1 = k + inward, k2 = k + 2 * inward;
        if (k1 < first || k1 > last)
            return d / 2;
        const double a0 = p(k) * p(k), a1 = p(k1) * p(k1);
        double s = -1.0;
        if (k2 >= first && k2 <= last) {
            const double a2 = p(k2) * p(k2);
            const double c = (a0 - 2 * a1 + a2) / 2, b = c + a0 - a1;
            const double disc = b * b - 4 * c * a0;
            if (c != 0 && disc >= 0) {
                const double r1 = (-b - std::sqrt(disc)) / (2 * c), r2 = (-b + std::sqrt(disc)) / (2 * c);
                const double near = std::min(r1, r2), far = std::max(r1, r2);
                s = near > 0 ? near : far;
            }
        }
        if (!(s > 0) && a1 > a0)
            s = a0 / (a1 - a0);
        if (!(s > 0))
            return d / 2;
        return std::min(d, s * d);
    };
    lo = pos[static_cast<std::size_t>(first)] - reach(first, 1);
    hi = pos[static_cast<std::size_t>(last)] + reach(last, -1);
    return true;
}

// The same from outside: the deformed gap next to a smooth contact edge grows as the distance to the
// power 3/2, so gap^(2/3) is extrapolated linearly from the first two open cells beyond each end.
void openEnds(const double* gap, std::size_t stride, int n, const std::vector<double>& pos, double d, int first,
              int last, double& lo, double& hi) {
    auto g = [&](int k) {
        return std::cbrt(std::max(0.0, gap[static_cast<std::size_t>(k) * stride]) *
                         std::max(0.0, gap[static_cast<std::size_t>(k) * stride]));
    };
    auto reach = [&](int k, int outward) {
        const int k1 = k + outward, k2 = k + 2 * outward;
        if (k1 < 0 || k1 >= n || k2 < 0 || k2 >= n)
            return -1.0;
        const double t1 = g(k1), t2 = g(k2);
        if (!(t2 > t1))
            return -1.0;
        return std::clamp(d - d * t1 / (t2 - t1), 0.0, d);
    };
    const double rl = reach(first, -1), rh = reach(last, 1);
    if (rl >= 0)
        lo = pos[static_cast<std::size_t>(first)] - rl;
    if (rh >= 0)
        hi = pos[static_cast<std::size_t>(last)] + rh;
}

std::vector<double> centres(int n, double from, double d) {
    std::vector<double> c(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)
        c[static_cast<std::size_t>(k)] = from + (k + 0.5) * d;
    return c;
}

} // namespace

double availableMemory() {
    std::ifstream f("/proc/meminfo");
    std::string key;
    double kb = 0;
    std::string unit;
    while (f >> key >> kb >> unit)
        if (key == "MemAvailable:")
            return kb * 1024.0;
    const long pages = sysconf(_SC_AVPHYS_PAGES), size = sysconf(_SC_PAGE_SIZE);
    if (pages > 0 && size > 0)
        return static_cast<double>(pages) * static_cast<double>(size);
    return std::numeric_limits<double>::max();
}

int ContactSolver::cellsFor(Resolution r) {
    switch (r) {
    case Resolution::Coarse:
        return 64;
    case Resolution::Normal:
        return 128;
    case Resolution::Fine:
        return 256;
    case Resolution::Cells:
        break;
    }
    return 0;
}

double ContactSolver::bytesNeeded(int nx, int ny, bool stresses) {
    const double cells = static_cast<double>(nx) * ny;
    // The transforms, the padded kernel and its spectrum, the iteration's eight fields and the
    // results; the stresses' own share on top.
    double bytes =
        PaddedFft::bytesNeeded(nx, ny) + 4.0 * cells * 8.0 + 2.0 * nx * (ny + 1.0) * 16.0 + 16.0 * cells * 8.0;
    if (stresses)
        bytes += subsurfaceBytes(nx, ny);
    return bytes;
}

ContactSolution ContactSolver::solve(const ContactProblem& pb, const SolveControl& control) {
    try {
        return solveChecked(pb, control);
    } catch (const std::bad_alloc&) {
        throw SolverError(SolverError::Kind::OutOfMemory, "The machine has too little memory for the grid");
    }
}

ContactSolution ContactSolver::solveChecked(const ContactProblem& pb, const SolveControl& control) {
    const ContactGeometry& g = pb.geometry;
    auto report = [&](const std::string& stage, double fraction) {
        if (control.progress && !control.progress(stage, fraction))
            throw SolverError(SolverError::Kind::Cancelled, "Cancelled");
    };
    if (!(pb.force > 0) || !std::isfinite(pb.force))
        bad("The normal force must be > 0, but got " + num(pb.force) + " N");
    checkBody(g.body1, 1);
    checkBody(g.body2, 2);
    if (g.body2.length && g.angle != 0)
        bad("A length of body 2 needs the principal planes of both bodies aligned (angle 0), but the angle is " +
            num(g.angle) + " degrees");
    const bool bounded = g.body1.length || g.body2.length;
    if (!std::isfinite(g.tilt) || std::fabs(g.tilt) >= kTruePi / 4)
        bad("The tilt must lie within +-45 degrees, but got " + num(g.tilt) + " rad");
    if (g.tilt != 0 && !bounded)
        bad("A tilt needs a roller: give body 1 or body 2 a length");
    if (!std::isfinite(pb.friction) || pb.friction < 0 || pb.friction > 1)
        bad("The friction coefficient must lie in [0, 1], but got " + num(pb.friction));
    if (pb.stresses && (pb.depthLevels < 2 || pb.depthLevels > 4096))
        bad("The depth levels must number 2 to 4096, but got " + std::to_string(pb.depthLevels));
    if (pb.stresses && (!std::isfinite(pb.maxDepth) || pb.maxDepth < 0))
        bad("The largest depth must be >= 0, but got " + num(pb.maxDepth) + " m");
    int nx = cellsFor(pb.resolution), ny = nx;
    if (pb.resolution == Resolution::Cells) {
        nx = pb.cellsX;
        ny = pb.cellsY;
    }
    if (nx < kMinCells || ny < kMinCells)
        bad("A grid needs at least " + std::to_string(kMinCells) + " cells each way, but got " + std::to_string(nx) +
            " by " + std::to_string(ny));
    if (nx > kMaxCells || ny > kMaxCells)
        throw SolverError(SolverError::Kind::OutOfMemory, "A grid of " + std::to_string(nx) + " by " +
                                                              std::to_string(ny) + " cells is more than the " +
                                                              std::to_string(kMaxCells) + " each way a grid may have");
    const double need = bytesNeeded(nx, ny, pb.stresses), have = availableMemory();
    if (need > have)
        throw SolverError(SolverError::Kind::OutOfMemory, "A grid of " + std::to_string(nx) + " by " +
                                                              std::to_string(ny) + " cells needs " +
                                                              num(need / 1048576.0, 5) + " MB, but the machine has " +
                                                              num(have / 1048576.0, 5) + " MB free");
    const QuadraticGap q = quadraticGap(g);
    report("grid", 0.0);

    ContactSolution out;
    out.force = pb.force;
    // The Hertz point contact of the quadratic gap, as the half extents of the grid that holds it
    // (hx, hy) and its approach. False when the gap is not curved both ways.
    auto pointEstimate = [&](HertzReference& h, double& px, double& py) {
        if (!(q.A > kUnboundedRatio * q.B))
            return false;
        PointContactEngine engine;
        CalculationInputs in;
        in.dblR11 = g.body1.Rx;
        in.dblR12 = g.body1.Ry;
        in.dblR21 = g.body2.Rx;
        in.dblR22 = g.body2.Ry;
        in.dblE1 = g.body1.E;
        in.dblE2 = g.body2.E;
        in.dblNu1 = g.body1.nu;
        in.dblNu2 = g.body2.nu;
        in.dblFn = pb.force;
        in.dblAngle = g.angle;
        CalculationOptions opt;
        opt.subsurfaceMaxima = false;
        CalculationResults res;
        if (!engine.calcHertz(in, opt, res) || !(res.dblRadiusA > 0) || !(res.dblRadiusB > 0))
            bad("The Hertz estimate of the contact failed" +
                (res.strErrorMessage.empty() ? std::string() : ": " + res.strErrorMessage));
        h.p0 = res.dblSigmaMax;
        h.a = res.dblRadiusA;
        h.b = res.dblRadiusB;
        h.approach = res.dblDelta;
        // b lies along the direction of the larger curvature B.
        const double c = std::cos(q.thetaB), s = std::sin(q.thetaB);
        const double a = res.dblRadiusA, b = res.dblRadiusB;
        px = kPointMargin * std::sqrt(b * b * c * c + a * a * s * s);
        py = kPointMargin * std::sqrt(b * b * s * s + a * a * c * c);
        return true;
    };
    double hx = 0, hy = 0;
    double lengthY = 0;
    // The gap at the edge of the Hertz contact, for the first estimate of the pressure.
    double edgeGap = 0;
    // A roller's point contact where it lies within the length (point set).
    HertzReference pointReference;
    if (bounded) {
        lengthY = std::min(g.body1.length.value_or(std::numeric_limits<double>::infinity()),
                           g.body2.length.value_or(std::numeric_limits<double>::infinity()));
        if (!(q.cxx > 0))
            bad("The bodies are flat across the roller axis: no contact width");
        out.hertz.lineB = std::sqrt(4.0 * pb.force / (kTruePi * lengthY * q.Estar * q.cxx));
        out.hertz.lineP0 = 2.0 * pb.force / (kTruePi * out.hertz.lineB * lengthY);
        hx = kLineMargin * out.hertz.lineB;
        hy = lengthY / 2;
        edgeGap = 0.5 * q.cxx * out.hertz.lineB * out.hertz.lineB;
        // A body curved along its axis as well may touch over a small part of its length (a ball
        // given a length): the grid then covers the point contact, not the whole length, or the
        // contact would fall within a few cells. A contact that reaches the ends grows the grid to
        // the full length below.
        double px = 0, py = 0;
        if (pointEstimate(pointReference, px, py) && py < hy) {
            hx = std::max(hx, px);
            hy = py;
            edgeGap = 0.5 * pointReference.approach;
            pointReference.point = true;
        }
    } else {
        if (!pointEstimate(out.hertz, hx, hy))
            bad("The bodies touch along a line: give the roller a length");
        out.hertz.point = true;
        edgeGap = 0.5 * out.hertz.approach;
    }

    NormalContactSolution sol;
    std::vector<double> xs, ys, gap;
    double dx = 0, dy = 0;
    const int threads = usefulThreads(nx, ny);
    PaddedFft& fft = m_plans.get(nx, ny, threads);
    std::vector<double> kernelSpectrum(static_cast<std::size_t>(nx + 1) * (ny + 1));
    auto inContact = [&](int i, int j) { return sol.pressure[static_cast<std::size_t>(i) * ny + j] > 0; };
    for (int growth = 0, refinement = 0;;) {
        dx = 2 * hx / nx;
        dy = 2 * hy / ny;
        xs = centres(nx, -hx, dx);
        ys = centres(ny, -hy, dy);
        gap = gapOnGrid(g, q, xs, ys);
        double lowest = std::numeric_limits<double>::infinity();
        for (double v : gap)
            lowest = std::min(lowest, v);
        if (!std::isfinite(lowest))
            bad("No cell of the grid lies on both bodies");
        for (double& v : gap)
            v -= lowest;
        const std::vector<double> kernel = displacementQuadrant(nx, ny, dx, dy, q.Estar);
        fft.symmetricSpectrum(kernel.data(), 1, 1, kernelSpectrum.data());
        // The first estimate: the Hertz pressure's shape over the gap, p ~ sqrt(1 - gap / gap at the
        // edge).
        std::vector<double> start(gap.size(), 0.0);
        for (std::size_t k = 0; k < gap.size(); ++k)
            start[k] = edgeGap > 0 && gap[k] < edgeGap ? std::sqrt(1.0 - gap[k] / edgeGap) : 0.0;
        NormalContactControl cc;
        cc.start = &start;
        cc.tolerance = kPressureTolerance;
        cc.precondition = std::max(dx, dy) <= 2 * std::min(dx, dy);
        cc.maxIterations = std::max(kMinIterations, 4 * (nx + ny));
        cc.keepGoing = [&](int it, double) {
            if (control.progress)
                return control.progress("pressure", std::min(1.0, static_cast<double>(it) / cc.maxIterations));
            return true;
        };
        sol = solveNormalContact(fft, kernelSpectrum, gap, dx * dy, pb.force, cc);
        // A roller's ends are the ends of its body, not of the grid, once the grid spans its length.
        const bool wholeLength = bounded && !(hy < lengthY / 2);
        bool touchX = false, touchY = false;
        for (int j = 0; j < ny; ++j)
            touchX = touchX || inContact(0, j) || inContact(nx - 1, j);
        if (!wholeLength)
            for (int i = 0; i < nx; ++i)
                touchY = touchY || inContact(i, 0) || inContact(i, ny - 1);
        if (touchX || touchY) {
            if (growth == kMaxGrowths)
                throw SolverError(SolverError::Kind::Truncated,
                                  "The contact still reaches the edge of a grid grown " + std::to_string(kMaxGrowths) +
                                      " times (" + num(2 * hx) + " by " + num(2 * hy) + " m): it is not finite");
            if (touchX)
                hx *= kGrowth;
            if (touchY)
                hy = bounded ? std::min(hy * kGrowth, lengthY / 2) : hy * kGrowth;
            out.growths = ++growth;
            continue;
        }
        // The cells the contact spans each way, and how far from the middle it reaches.
        int firstI = nx, lastI = -1, firstJ = ny, lastJ = -1;
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j)
                if (inContact(i, j)) {
                    firstI = std::min(firstI, i);
                    lastI = std::max(lastI, i);
                    firstJ = std::min(firstJ, j);
                    lastJ = std::max(lastJ, j);
                }
        const int spanX = lastI - firstI + 1, spanY = lastJ - firstJ + 1;
        if (spanX >= kMinContactCells && spanY >= kMinContactCells)
            break;
        // Too few cells across the contact to resolve its pressure: the same cells laid over the
        // contact alone (with the margin of a first grid), the middle kept at the origin.
        const double reachX = kPointMargin * (std::max(-xs[static_cast<std::size_t>(std::max(firstI, 0))],
                                                       xs[static_cast<std::size_t>(std::max(lastI, 0))]) +
                                              dx);
        const double reachY = kPointMargin * (std::max(-ys[static_cast<std::size_t>(std::max(firstJ, 0))],
                                                       ys[static_cast<std::size_t>(std::max(lastJ, 0))]) +
                                              dy);
        const double newHx = spanX < kMinContactCells ? std::min(hx, reachX) : hx;
        const double newHy = spanY < kMinContactCells ? std::min(hy, reachY) : hy;
        if (lastI < 0 || refinement == kMaxRefinements || !(newHx < kShrinkAtLeast * hx || newHy < kShrinkAtLeast * hy))
            throw SolverError(SolverError::Kind::Unresolved,
                              "The contact spans only " + std::to_string(std::max(spanX, 0)) + " by " +
                                  std::to_string(std::max(spanY, 0)) + " cells of the " + std::to_string(nx) + " by " +
                                  std::to_string(ny) + " grid, fewer than the " + std::to_string(kMinContactCells) +
                                  " each way that resolve its pressure: choose a finer resolution");
        hx = newHx;
        hy = newHy;
        ++refinement;
    }
    // A contact that stays within the length is compared with the Hertz point contact, not with a
    // line contact over a length it does not reach.
    if (bounded && pointReference.point && hy < lengthY / 2)
        out.hertz = pointReference;
    const std::vector<double>& p = sol.pressure;
    auto P = [&](int i, int j) { return p[static_cast<std::size_t>(i) * ny + j]; };
    // A tilted roller whose middle has lifted off while one end is loaded rests on that end: the load
    // sits on the edge between the profile and the end face, which the gap does not describe.
    if (bounded && g.tilt != 0) {
        bool end0 = false, end1 = false, middle = false;
        for (int i = 0; i < nx; ++i) {
            end0 = end0 || P(i, 0) > 0;
            end1 = end1 || P(i, ny - 1) > 0;
            middle = middle || P(i, ny / 2) > 0 || P(i, (ny - 1) / 2) > 0;
        }
        if ((end0 || end1) && !middle)
            throw SolverError(SolverError::Kind::LiftOff, "The tilt of " + num(g.tilt) +
                                                              " rad lifts the roller off the other body: it rests on " +
                                                              "its end at y = " + num(end1 ? hy : -hy) + " m");
    }

    out.grid = StressGrid{nx, ny, dx, dy, xs, ys};
    out.iterations = sol.iterations;
    out.change = sol.change;
    out.gapResidual = sol.gapResidual;
    out.approach = sol.approach;
    // The largest pressure, refined by a parabola each way through the neighbouring cells.
    std::size_t best = 0;
    double sum = 0, sumX = 0;
    std::size_t loaded = 0;
    for (std::size_t k = 0; k < p.size(); ++k) {
        if (p[k] > p[best])
            best = k;
        if (p[k] > 0) {
            ++loaded;
            sum += p[k];
            sumX += p[k] * xs[k / static_cast<std::size_t>(ny)];
        }
    }
    out.force = sum * dx * dy;
    out.area = static_cast<double>(loaded) * dx * dy;
    out.maxI = static_cast<int>(best / static_cast<std::size_t>(ny));
    out.maxJ = static_cast<int>(best % static_cast<std::size_t>(ny));
    out.maxPressure = p[best];
    out.maxX = xs[static_cast<std::size_t>(out.maxI)];
    out.maxY = ys[static_cast<std::size_t>(out.maxJ)];
    auto refine = [&](double a, double b, double c, double d, double& at) {
        const double curv = a - 2 * b + c;
        if (!(curv < 0) || a <= 0 || c <= 0)
            return 0.0;
        const double off = std::clamp(0.5 * (a - c) / curv, -0.5, 0.5);
        // An offset below a thousandth of a cell is the iteration's rounding between two equal
        // neighbours (the middle of a symmetric contact), far finer than the parabola places a crest.
        if (std::fabs(off) < 1e-3)
            return 0.0;
        at += off * d;
        return -0.25 * (a - c) * off;
    };
    if (out.maxI > 0 && out.maxI < nx - 1)
        out.maxPressure += refine(P(out.maxI - 1, out.maxJ), p[best], P(out.maxI + 1, out.maxJ), dx, out.maxX);
    if (out.maxJ > 0 && out.maxJ < ny - 1)
        out.maxPressure += refine(P(out.maxI, out.maxJ - 1), p[best], P(out.maxI, out.maxJ + 1), dy, out.maxY);

    // The row through the middle of the contact: at the pressure's centroid across the axis.
    const double cx = sumX / sum;
    out.middleI = static_cast<int>(std::clamp(std::floor((cx + hx) / dx), 0.0, nx - 1.0));
    out.axisPressure.resize(static_cast<std::size_t>(ny));
    out.loadPerLength.assign(static_cast<std::size_t>(ny), 0.0);
    for (int j = 0; j < ny; ++j) {
        out.axisPressure[static_cast<std::size_t>(j)] = P(out.middleI, j);
        for (int i = 0; i < nx; ++i)
            out.loadPerLength[static_cast<std::size_t>(j)] += P(i, j) * dx;
    }
    auto atMiddle = [&](const std::vector<double>& v) {
        return ny % 2 == 0 ? 0.5 * (v[static_cast<std::size_t>(ny / 2 - 1)] + v[static_cast<std::size_t>(ny / 2)])
                           : v[static_cast<std::size_t>(ny / 2)];
    };
    // The middle of the axis row: the largest pressure across it at y = 0 (the centroid row may lie
    // half a cell off the crest).
    {
        std::vector<double> mid(static_cast<std::size_t>(nx));
        for (int i = 0; i < nx; ++i) {
            std::vector<double> col(static_cast<std::size_t>(ny));
            for (int j = 0; j < ny; ++j)
                col[static_cast<std::size_t>(j)] = P(i, j);
            mid[static_cast<std::size_t>(i)] = atMiddle(col);
        }
        out.middlePressure = *std::max_element(mid.begin(), mid.end());
    }
    out.middleLoad = atMiddle(out.loadPerLength);
    out.edgeToMiddle = out.middlePressure > 0 ? out.maxPressure / out.middlePressure : 0.0;
    if (out.middleLoad > 0 && q.cxx > 0) {
        out.middleLineB = std::sqrt(4.0 * out.middleLoad / (kTruePi * q.Estar * q.cxx));
        out.middleLineP0 = 2.0 * out.middleLoad / (kTruePi * out.middleLineB);
    }
    // Both estimates of a contact's ends along a line of cells, from inside (p^2) and from outside
    // (gap^(2/3)); their mean, since each alone moves with where the edge falls in its cell.
    auto ends = [&](std::size_t start, std::size_t stride, int n, const std::vector<double>& pos, double d, double& lo,
                    double& hi) {
        if (!contactEnds(&p[start], stride, n, pos, d, lo, hi))
            return false;
        int f = -1, l = -1;
        for (int k = 0; k < n; ++k)
            if (p[start + static_cast<std::size_t>(k) * stride] > 0) {
                if (f < 0)
                    f = k;
                l = k;
            }
        double lo2 = lo, hi2 = hi;
        openEnds(&sol.deformedGap[start], stride, n, pos, d, f, l, lo2, hi2);
        lo = (lo + lo2) / 2;
        hi = (hi + hi2) / 2;
        return true;
    };
    double lo = 0, hi = 0;
    if (ends(static_cast<std::size_t>(out.maxJ), static_cast<std::size_t>(ny), nx, xs, dx, lo, hi)) {
        out.halfWidthX = (hi - lo) / 2;
        out.centreX = (hi + lo) / 2;
    }
    if (ends(static_cast<std::size_t>(out.maxI) * ny, 1, ny, ys, dy, lo, hi)) {
        out.halfWidthY = (hi - lo) / 2;
        out.centreY = (hi + lo) / 2;
    }
    for (int j = 0; j < ny; ++j)
        if (ends(static_cast<std::size_t>(j), static_cast<std::size_t>(ny), nx, xs, dx, lo, hi)) {
            out.outline.y.push_back(ys[static_cast<std::size_t>(j)]);
            out.outline.xMin.push_back(lo);
            out.outline.xMax.push_back(hi);
        }
    report("stiffness", 0.0);
    out.stiffness = contactStiffness(fft, kernelSpectrum, p, dx * dy);
    out.pressure = p;

    if (pb.stresses) {
        const double depth = pb.maxDepth > 0 ? pb.maxDepth : 2.5 * std::min(out.halfWidthX, out.halfWidthY);
        const double nu1 = g.body1.nu, nu2 = g.body2.nu;
        out.body1 =
            subsurfaceStresses(m_plans, out.grid, p, nu1, pb.friction, pb.depthLevels, depth, out.maxI, out.maxJ,
                               [&](double f) { return !control.progress || control.progress("stresses 1", f); });
        if (nu1 == nu2 && pb.friction == 0)
            out.body2 = out.body1;
        else
            out.body2 =
                subsurfaceStresses(m_plans, out.grid, p, nu2, -pb.friction, pb.depthLevels, depth, out.maxI, out.maxJ,
                                   [&](double f) { return !control.progress || control.progress("stresses 2", f); });
    }
    report("done", 1.0);
    return out;
}

} // namespace calvoro::halfspace
