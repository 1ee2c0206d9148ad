// Stresses under a tangential force: the normal-load field plus the field of the traction of
// the slip solution, at one point and on the grid of the full-slip field with its maxima.
// The traction fields are built from the full-slip fields of the contact engines: partial
// slip is the full-slip field of the contact minus that of the stick zone scaled to it, no
// slip the derivative of the full-slip field with respect to the contact size. Coordinates
// in m, stresses in Pa.
#include "engine/constants.h"
#include "engine/engineerror.h"
#include "engine/fullslip.h"
#include "engine/principalstress.h"
#include "engine/functions.h"
#include "engine/linecontact.h"
#include "engine/linestress.h"
#include "engine/partialslip.h"
#include "engine/partialslipdetail.h"
#include "engine/pointcontactstate.h"
#include "engine/stressfield.h"
#include "engine/textformat.h"

#include <cmath>
#include <exception>
#include <thread>
#include <vector>

namespace calvoro {

namespace {

using slipdetail::kEdgeBand;
using slipdetail::kNoSlipStep;

enum GridRow { RowX = 0, RowZ = 1, RowSx = 2, RowSz = 3, RowSy = 4, RowTxz = 5 };

// Forwards error-log entries and counts them: the field routines log a trapped error and go
// on, and a field with such a hole must not pass as a result.
class CountingLog : public ErrorLogSink {
public:
    explicit CountingLog(ErrorLogSink* target) : m_target(target) {}
    void writeErrorLog(const std::string& text) override {
        ++count;
        if (m_target)
            m_target->writeErrorLog(text);
    }
    std::string nowText() const override { return m_target ? m_target->nowText() : ErrorLogSink::nowText(); }
    int count = 0;

private:
    ErrorLogSink* m_target;
};

// Collects the entries of a worker thread; they reach the real sink after the join.
class BufferedLog : public ErrorLogSink {
public:
    explicit BufferedLog(const ErrorLogSink* target) : m_target(target) {}
    void writeErrorLog(const std::string& text) override { entries.push_back(text); }
    std::string nowText() const override { return m_target ? m_target->nowText() : ErrorLogSink::nowText(); }
    std::vector<std::string> entries;

private:
    const ErrorLogSink* m_target;
};

EngineHost countingHost(const EngineHost& host, CountingLog& log) {
    EngineHost h = host;
    h.errorLog = &log;
    return h;
}

// Below this many grid points a second thread costs more than it saves.
constexpr int kParallelPoints = 4000;

// The grid of the full-slip fields: the results' grid, or the graph window's at its
// resolution (with nodes on the contact edges). A line contact takes resolution 0 as 2,
// as its full-slip field does.
struct GridLayout {
    int nx = 140, nz = 70;
    double x0 = 0, x1 = 0, z0 = 0, z1 = 0;
};

bool gridLayout(const SlipSolution& sol, bool graphsOpen, int resolution, GridLayout& g) {
    if (graphsOpen && sol.line && resolution == 0)
        resolution = 2;
    if (graphsOpen && (resolution < 1 || resolution > 228))
        return false;
    const FullSlipGrid grid = graphsOpen ? fullSlipGraphGrid(sol.b, resolution) : fullSlipResultsGrid(sol.b);
    g.nx = grid.nx;
    g.nz = grid.nz;
    g.x0 = -grid.xEnd;
    g.x1 = grid.xEnd;
    g.z1 = grid.zEnd;
    // Without slip the surface carries the unbounded edge stresses: start one step below it.
    if (sol.verdict == SlipVerdict::NoSlip)
        g.z0 = g.z1 / g.nz;
    return true;
}

// ---- Point contact ----

struct Stress4 {
    double sx = 0, sz = 0, sy = 0, txz = 0;
};

struct PointParts {
    StressComponents n; // normal load, / p0
    StressComponents t; // traction of the solution, Pa (only the tangential members are used)
};

// Tangential members of `s` scaled by f, added to t.
void addTangential(StressComponents& t, const StressComponents& s, double f) {
    t.SXt += f * s.SXt;
    t.SYt += f * s.SYt;
    t.SZt += f * s.SZt;
    t.TXYt += f * s.TXYt;
    t.TYZt += f * s.TYZt;
    t.TXZt += f * s.TXZt;
}

// Both parts at (xi, eta, zeta), in units of b. False when STRESS refuses the arguments.
bool pointParts(const SlipSolution& sol, double nu, double xi, double eta, double zeta, PointParts& out,
                const EngineHost& host) {
    const double Beta = sol.circular ? 1.0 : cdiv(sol.a, sol.b);
    StressComponents s;
    if (!STRESS(nu, Beta, xi, eta, zeta, s, host))
        return false;
    out.n = s;
    out.t = StressComponents();
    const double muP0 = sol.mu * sol.p0;
    switch (sol.verdict) {
    case SlipVerdict::FullSlip:
        addTangential(out.t, s, muP0);
        break;
    case SlipVerdict::PartialSlip: {
        const double k = sol.stickRatio;
        if (k >= 1 || muP0 == 0)
            break; // the stick zone cancels the whole traction
        addTangential(out.t, s, muP0);
        if (k > 0) {
            // The stick ellipse k a by k b with the traction k mu p0 sqrt(1 - rho^2/k^2).
            StressComponents sk;
            if (!STRESS(nu, Beta, xi / k, eta / k, zeta / k, sk, host))
                return false;
            addTangential(out.t, sk, -muP0 * k);
        }
        break;
    }
    case SlipVerdict::NoSlip: {
        // d/dl [l sqrt(1 - rho^2/l^2)] at l = 1 is 1/sqrt(1 - rho^2): the rigid-shift traction
        // Q/(2 pi a b) / sqrt(1 - rho^2) is that derivative times Q/(2 pi a b).
        const double amplitude = cdiv(sol.Q, 2 * kTruePi * sol.a * sol.b);
        const double hi = 1 + kNoSlipStep, lo = 1 - kNoSlipStep;
        StressComponents sp, sm;
        if (!STRESS(nu, Beta, xi / hi, eta / hi, zeta / hi, sp, host) ||
            !STRESS(nu, Beta, xi / lo, eta / lo, zeta / lo, sm, host))
            return false;
        const double f = amplitude / (2 * kNoSlipStep);
        addTangential(out.t, sp, f * hi);
        addTangential(out.t, sm, -f * lo);
        break;
    }
    }
    return true;
}

bool onNoSlipEdge(const SlipSolution& sol, double u, double w, double zeta) {
    return sol.verdict == SlipVerdict::NoSlip && zeta == 0 && std::fabs(1 - std::sqrt(u * u + w * w)) < kEdgeBand;
}

// Rows x, z, sx, sz, sy, txz of the point contact's field on the layout; the other rows are
// formed by CombiStress.
bool fillPointGrid(const SlipSolution& sol, double nu, const GridLayout& L, StressGrid& g, const EngineHost& host) {
    const long long points = (static_cast<long long>(L.nx) + 1) * (L.nz + 1);
    g.resize(GridRowsWithPrincipal, static_cast<int>(points));
    const double b = sol.b, p0 = sol.p0;
    const double dx = cdiv(L.x1 - L.x0, L.nx), dz = cdiv(L.z1 - L.z0, L.nz);
    // Mirrored about x = 0 the normal load keeps its normal stresses and turns tau_xz, the
    // traction turns its normal stresses and keeps tau_xz: half the columns suffice.
    const bool mirrored = L.x0 == -L.x1;
    const int columns = mirrored ? L.nx / 2 + 1 : L.nx + 1;
    auto store = [&](int n, double x, double z, const Stress4& s) {
        g.at(RowX, n) = x;
        g.at(RowZ, n) = z;
        g.at(RowSx, n) = s.sx;
        g.at(RowSz, n) = s.sz;
        g.at(RowSy, n) = s.sy;
        g.at(RowTxz, n) = s.txz;
    };
    auto fill = [&](int from, int to, const EngineHost& h) {
        for (int i = from; i < to; ++i) {
            const double x = L.x0 + i * dx;
            const int iMirror = L.nx - i;
            const bool hasMirror = mirrored && iMirror != i;
            for (int j = 0; j <= L.nz; ++j) {
                const double z = L.z0 + j * dz;
                PointParts p;
                if (!pointParts(sol, nu, x / b, 0, z / b, p, h))
                    throw EngineError::invalidArgument();
                const StressComponents& n = p.n;
                const StressComponents& t = p.t;
                store(j + (L.nz + 1) * i, x, z,
                      {n.SXn * p0 + t.SXt, n.SZn * p0 + t.SZt, n.SYn * p0 + t.SYt, n.TXZn * p0 + t.TXZt});
                if (hasMirror)
                    store(j + (L.nz + 1) * iMirror, L.x0 + iMirror * dx, z,
                          {n.SXn * p0 - t.SXt, n.SZn * p0 - t.SZt, n.SYn * p0 - t.SYt, -n.TXZn * p0 + t.TXZt});
            }
        }
    };
    const unsigned cores = std::thread::hardware_concurrency();
    if (points >= kParallelPoints && cores > 1 && columns >= 2) {
        const int half = columns / 2;
        std::exception_ptr failure;
        BufferedLog workerLog(host.errorLog);
        EngineHost workerHost = host;
        workerHost.errorLog = host.errorLog ? &workerLog : nullptr;
        std::thread worker([&] {
            try {
                fill(half, columns, workerHost);
            } catch (...) {
                failure = std::current_exception();
            }
        });
        try {
            fill(0, half, host);
        } catch (...) {
            worker.join();
            throw;
        }
        worker.join();
        for (const std::string& entry : workerLog.entries)
            host.errorLog->writeErrorLog(entry);
        if (failure)
            std::rethrow_exception(failure);
    } else {
        fill(0, columns, host);
    }
    for (int c = 0; c < g.cols; ++c)
        for (int r = RowSx; r <= RowTxz; ++r)
            checked(g.at(r, c));
    return true;
}

// ---- Line contact ----

// A line state carrying only what the field routines read: half width and pressure.
LineContactState bandState(double b, double p0) {
    LineContactState s;
    s.dblB = b;
    s.dblSigmaMaxLine = p0;
    return s;
}

// Traction field of a band of half width c with the traction mu p0' sqrt(1 - x^2/c^2), into
// st.StressesT (st.StressesN gets the band's normal field on the way).
void bandTraction(LineContactState& st, double c, double p0, double mu, double nu, const GridLayout& L,
                  const EngineHost& host) {
    st = bandState(c, p0);
    calcSubSurfN(st, L.nx, L.nz, L.x0, L.x1, L.z0, L.z1, nu, host);
    calcSubSurfT(st, L.nx, L.nz, L.x0, L.x1, L.z0, L.z1, nu, mu, "Full", host);
}

// w.StressesN: the normal field of the contact; w.StressesT: the traction of the solution.
void fillLineFields(const SlipSolution& sol, double nu, const GridLayout& L, LineContactState& w,
                    const EngineHost& host) {
    w = bandState(sol.b, sol.p0);
    calcSubSurfN(w, L.nx, L.nz, L.x0, L.x1, L.z0, L.z1, nu, host);
    auto combine = [&](const StressGrid& plus, double fp, const StressGrid& minus, double fm) {
        StressGrid t = plus;
        for (int c = 0; c < t.cols; ++c)
            for (int r = RowSx; r <= RowTxz; ++r)
                t.at(r, c) = fp * plus.at(r, c) + fm * minus.at(r, c);
        return t;
    };
    switch (sol.verdict) {
    case SlipVerdict::FullSlip:
        calcSubSurfT(w, L.nx, L.nz, L.x0, L.x1, L.z0, L.z1, nu, sol.mu, "Full", host);
        break;
    case SlipVerdict::PartialSlip: {
        calcSubSurfT(w, L.nx, L.nz, L.x0, L.x1, L.z0, L.z1, nu, sol.mu, "Full", host);
        const double k = sol.stickRatio;
        if (k >= 1) {
            w.StressesT = combine(w.StressesT, 0, w.StressesT, 0);
        } else if (k > 0 && sol.mu > 0) {
            LineContactState stick;
            bandTraction(stick, k * sol.b, k * sol.p0, sol.mu, nu, L, host);
            w.StressesT = combine(w.StressesT, 1, stick.StressesT, -1);
        }
        break;
    }
    case SlipVerdict::NoSlip: {
        // Unit traction amplitude at c = b: its derivative with respect to c is 1/sqrt(b^2 - x^2),
        // and the rigid-shift traction is Q'/pi times that.
        const double hi = 1 + kNoSlipStep, lo = 1 - kNoSlipStep;
        LineContactState plus, minus;
        bandTraction(plus, hi * sol.b, hi, 1, nu, L, host);
        bandTraction(minus, lo * sol.b, lo, 1, nu, L, host);
        const double f = cdiv(cdiv(sol.Q, sol.length) / kTruePi, 2 * kNoSlipStep * sol.b);
        w.StressesT = combine(plus.StressesT, f, minus.StressesT, -f);
        break;
    }
    }
}

} // namespace

bool slipStressAt(const SlipSolution& sol, double nu, double x, double y, double z, SlipStress& out,
                  const EngineHost& host) {
    int marker = 0;
    CountingLog log(host.errorLog);
    const EngineHost h = countingHost(host, log);
    try {
        if (!(sol.b > 0) || !(sol.p0 > 0) || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z) || z < 0)
            return false;
        SlipStress r;
        marker = 10;
        if (!sol.line) {
            const double u = x / sol.b, w = sol.a > 0 ? y / sol.a : 0.0;
            if (onNoSlipEdge(sol, u, w, z)) {
                r.unbounded = true;
                out = r;
                return true;
            }
            PointParts p;
            if (!pointParts(sol, nu, x / sol.b, y / sol.b, z / sol.b, p, h))
                return false;
            const double p0 = sol.p0;
            r.sx = checked(p.n.SXn * p0 + p.t.SXt);
            r.sy = checked(p.n.SYn * p0 + p.t.SYt);
            r.sz = checked(p.n.SZn * p0 + p.t.SZt);
            r.txy = checked(p.n.TXYn * p0 + p.t.TXYt);
            r.tyz = checked(p.n.TYZn * p0 + p.t.TYZt);
            r.txz = checked(p.n.TXZn * p0 + p.t.TXZt);
        } else {
            if (onNoSlipEdge(sol, x / sol.b, 0, z)) {
                r.unbounded = true;
                out = r;
                return true;
            }
            marker = 20;
            // A grid of one interval each way whose corners all lie on the point.
            GridLayout L;
            L.nx = L.nz = 1;
            L.x0 = L.x1 = x;
            L.z0 = L.z1 = z;
            LineContactState w;
            fillLineFields(sol, nu, L, w, h);
            if (w.StressesN.cols < 1 || w.StressesT.cols != w.StressesN.cols)
                return false;
            r.sx = checked(w.StressesN.at(RowSx, 0) + w.StressesT.at(RowSx, 0));
            r.sz = checked(w.StressesN.at(RowSz, 0) + w.StressesT.at(RowSz, 0));
            r.sy = checked(w.StressesN.at(RowSy, 0) + w.StressesT.at(RowSy, 0));
            r.txz = checked(w.StressesN.at(RowTxz, 0) + w.StressesT.at(RowTxz, 0));
        }
        if (log.count > 0)
            return false;
        out = r;
        return true;
    } catch (const EngineError& e) {
        host.logError("partialslip.slipStressAt", e.what(),
                      {"Position= " + vbStr(marker), "X= " + vbStr(x), "Y= " + vbStr(y), "Z= " + vbStr(z)});
        return false;
    }
}

bool calcSlipField(const SlipSolution& sol, double nu, bool graphsOpen, int resolution, SlipField& out,
                   const EngineHost& host) {
    int marker = 0;
    CountingLog log(host.errorLog);
    const EngineHost h = countingHost(host, log);
    try {
        if (!(sol.b > 0) || !(sol.p0 > 0))
            return false;
        // The maxima always come from the results' grid, whether the graph window is open or
        // not; the graph window's grid gives the picture and its extremes text.
        auto fieldOn = [&](const GridLayout& L, SlipField& f) {
            f.depthFrom = L.z0;
            f.depthTo = L.z1;
            marker = 10;
            if (!sol.line) {
                PointContactState work;
                work.dblRadiusA = sol.a;
                work.dblRadiusB = sol.b;
                work.dblSigmaMax = sol.p0;
                if (sol.verdict == SlipVerdict::FullSlip) {
                    // Sliding: the full-slip field itself.
                    if (!calcFullSlipCirc(work, nu, sol.mu, f.shearMax, f.shearDepth, f.misesMax, f.misesDepth,
                                          graphsOpen, 0, f.extremes, resolution, sol.circular, h))
                        return false;
                } else {
                    marker = 20;
                    fillPointGrid(sol, nu, L, work.CombiNT, h);
                    marker = 30;
                    if (!CombiStress(work, f.shearMax, f.shearDepth, f.misesMax, f.misesDepth, f.extremes, h))
                        return false;
                }
                f.grid = std::move(work.CombiNT);
            } else {
                LineContactState work = bandState(sol.b, sol.p0);
                marker = 40;
                fillLineFields(sol, nu, L, work, h);
                marker = 50;
                if (!CombiStressLine(work, nu, f.shearMax, f.shearDepth, f.misesMax, f.misesDepth, f.extremes, h))
                    return false;
                f.grid = std::move(work.CombiNTline);
            }
            return true;
        };
        GridLayout results;
        if (!gridLayout(sol, false, resolution, results))
            return false;
        SlipField f;
        if (!fieldOn(results, f))
            return false;
        // Sliding runs the full-slip field, which already covers both grids.
        if (graphsOpen && !(sol.verdict == SlipVerdict::FullSlip && !sol.line)) {
            GridLayout graph;
            if (!gridLayout(sol, true, resolution, graph))
                return false;
            SlipField picture;
            if (!fieldOn(graph, picture))
                return false;
            f.grid = std::move(picture.grid);
            f.extremes = std::move(picture.extremes);
        }
        if (log.count > 0)
            return false;
        marker = 60;
        for (double v : f.grid.data)
            checked(v);
        out = std::move(f);
        return true;
    } catch (const EngineError& e) {
        host.logError("partialslip.calcSlipField", e.what(),
                      {"Position= " + vbStr(marker), "nu= " + vbStr(nu), "iResol= " + vbStr(resolution)});
        return false;
    }
}

} // namespace calvoro
