// Stresses under a tangential force: the normal-load field plus the field of the traction of
// the slip solution, at one point and on the grid of the full-slip field with its maxima.
// The traction fields are built from the full-slip fields of the contact engines: partial
// slip is the full-slip field of the contact minus that of the stick zone scaled to it, no
// slip the derivative of the full-slip field with respect to the contact size. Coordinates
// in m, stresses in Pa.
#include "engine/constants.h"
#include "engine/engineerror.h"
#include "engine/fieldextremes.h"
#include "engine/fullslip.h"
#include "engine/fullslipcache.h"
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
#include <memory>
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

EngineHost countingHost(const EngineHost& host, CountingLog& log) {
    EngineHost h = host;
    h.errorLog = &log;
    return h;
}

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

// ---- Point contact: fields in units of p0 ----
//
// Divided by p0 the superposed field depends only on the contact's shape, Poisson's ratio and the
// solution's friction and stick ratio (partial slip) or traction amplitude in units of p0 (no
// slip): it is kept with the sliding fields it is built on, so that the results of a case and
// the graph window's picture of it share their evaluations, and a case met again costs nothing.
// Every field is built from its key alone, so a kept field is the fresh one to the last bit.

// The key of the sliding field of the solution's contact on the layout, with friction mu.
FullSlipFieldKey slidingKey(const SlipSolution& sol, double nu, double mu, const GridLayout& L) {
    const double Beta = sol.circular ? 1.0 : cdiv(sol.a, sol.b);
    const double invB = cdiv(1.0, sol.b);
    return FullSlipFieldKey::of(nu, mu, Beta, L.nx, L.nz, L.x0 * invB, L.x1 * invB, L.z0 * invB, L.z1 * invB,
                                sol.circular);
}

// The sliding traction's field (in units of mu p0) of the key's contact scaled by `size` (a stick
// ellipse k a by k b carrying k mu p0 sqrt(1 - rho^2/k^2) has the field k T(x / k)), at the key's
// grid points, for every Poisson's ratio.
void tractionBasisField(const FullSlipFieldKey& key, double size, NormalizedFullSlipField& t, const EngineHost& host) {
    const int cols = (key.nx + 1) * (key.nz + 1);
    for (std::vector<double>* v : {&t.sx, &t.sz, &t.sy, &t.txz, &t.sxPerNu, &t.syPerNu})
        v->resize(static_cast<std::size_t>(cols));
    const double du = cdiv(key.x1 - key.x0, key.nx), dw = cdiv(key.z1 - key.z0, key.nz);
    // Mirrored about x = 0 the traction turns its normal stresses and keeps tau_xz.
    const bool mirrored = key.x0 == -key.x1;
    const int columns = mirrored ? key.nx / 2 + 1 : key.nx + 1;
    auto store = [&](int n, const TractionBasis& b, double sign) {
        const auto at = static_cast<std::size_t>(n);
        t.sx[at] = sign * b.sx0;
        t.sxPerNu[at] = sign * b.sx1;
        t.sz[at] = sign * b.sz;
        t.sy[at] = sign * b.sy0;
        t.syPerNu[at] = sign * b.sy1;
        t.txz[at] = b.txz;
    };
    fieldColumnsInParallel(columns, cols, host, [&](int from, int to, const EngineHost&) {
        for (int i = from; i < to; ++i) {
            const double u = key.x0 + i * du;
            const int iMirror = key.nx - i;
            const bool hasMirror = mirrored && iMirror != i;
            for (int j = 0; j <= key.nz; ++j) {
                const TractionBasis b = tractionBasisOnSection(key.beta, u / size, (key.z0 + j * dw) / size);
                store(j + (key.nz + 1) * i, b, 1.0);
                if (hasMirror)
                    store(j + (key.nz + 1) * iMirror, b, -1.0);
            }
        }
    });
}

// base + factor * part: part a traction field for every Poisson's ratio, taken at nu (or any
// field, whose per-nu rows are empty).
std::shared_ptr<NormalizedFullSlipField> combined(const NormalizedFullSlipField& base, double factor,
                                                  const NormalizedFullSlipField& part, double nu) {
    auto f = std::make_shared<NormalizedFullSlipField>();
    auto add = [&](const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& perNu,
                   std::vector<double>& out) {
        out.resize(x.size());
        for (std::size_t n = 0; n < x.size(); ++n)
            out[n] = x[n] + factor * (perNu.empty() ? y[n] : y[n] + nu * perNu[n]);
    };
    add(base.sx, part.sx, part.sxPerNu, f->sx);
    add(base.sz, part.sz, {}, f->sz);
    add(base.sy, part.sy, part.syPerNu, f->sy);
    add(base.txz, part.txz, {}, f->txz);
    return f;
}

// The field of `key` from the cache, or built by `build` and kept unless an error was trapped
// meanwhile.
template <typename Build>
std::shared_ptr<const NormalizedFullSlipField> keptOrBuilt(const FullSlipFieldKey& key, FullSlipCache* cache,
                                                           const EngineHost& host, const Build& build) {
    const std::size_t cols = static_cast<std::size_t>(key.nx + 1) * static_cast<std::size_t>(key.nz + 1);
    if (cache)
        if (std::shared_ptr<const NormalizedFullSlipField> kept = cache->find(key))
            if (kept->sx.size() == cols)
                return kept;
    const int trappedBefore = host.trappedErrorCount;
    std::shared_ptr<const NormalizedFullSlipField> field = build();
    if (cache && host.trappedErrorCount == trappedBefore)
        cache->keep(key, field);
    return field;
}

// The superposed field of a point contact that does not slide, in units of p0, on the layout, with
// its extremes: the sliding field with mu minus that of the stick zone (partial slip), or the
// frictionless field plus the no-slip traction's field times its amplitude (no slip).
std::shared_ptr<const NormalizedFullSlipField> superposedField(const SlipSolution& sol, double nu, const GridLayout& L,
                                                               FullSlipCache* cache, const EngineHost& host) {
    const FullSlipFieldKey frictionless = slidingKey(sol, nu, 0.0, L);
    if (sol.verdict == SlipVerdict::PartialSlip) {
        const double k = sol.stickRatio, mu = sol.mu;
        // The stick zone cancels the whole traction: the normal load alone.
        if (k >= 1 || mu * sol.p0 == 0)
            return slidingFieldInUnitsOfP0(frictionless, cache, host);
        const FullSlipFieldKey sliding = slidingKey(sol, nu, mu, L);
        // A stick zone of no size takes nothing away.
        if (!(k > 0))
            return slidingFieldInUnitsOfP0(sliding, cache, host);
        return keptOrBuilt(sliding.with(FieldKind::PartialSlip, mu, k), cache, host, [&] {
            const std::shared_ptr<const NormalizedFullSlipField> full = slidingFieldInUnitsOfP0(sliding, cache, host);
            const FullSlipFieldKey everyNu = slidingKey(sol, 0.0, 0.0, L).with(FieldKind::StickTraction, 0.0, k);
            const std::shared_ptr<const NormalizedFullSlipField> stick = keptOrBuilt(everyNu, cache, host, [&] {
                auto t = std::make_shared<NormalizedFullSlipField>();
                tractionBasisField(everyNu, k, *t, host);
                return std::shared_ptr<const NormalizedFullSlipField>(std::move(t));
            });
            std::shared_ptr<NormalizedFullSlipField> f = combined(*full, -mu * k, *stick, nu);
            searchFieldInUnitsOfP0(*f);
            return std::shared_ptr<const NormalizedFullSlipField>(std::move(f));
        });
    }
    // No slip. d/dl [l sqrt(1 - rho^2/l^2)] at l = 1 is 1/sqrt(1 - rho^2): the rigid-shift traction
    // Q/(2 pi a b) / sqrt(1 - rho^2) is that derivative times Q/(2 pi a b), whose field is the
    // central difference of the fields of two sizes.
    const double amplitude = cdiv(cdiv(sol.Q, 2 * kTruePi * sol.a * sol.b), sol.p0);
    return keptOrBuilt(frictionless.with(FieldKind::NoSlip, 0.0, amplitude), cache, host, [&] {
        const std::shared_ptr<const NormalizedFullSlipField> normal =
            slidingFieldInUnitsOfP0(frictionless, cache, host);
        const FullSlipFieldKey everyNu = slidingKey(sol, 0.0, 0.0, L).with(FieldKind::NoSlipTraction, 0.0, 0.0);
        const std::shared_ptr<const NormalizedFullSlipField> traction = keptOrBuilt(everyNu, cache, host, [&] {
            const double hi = 1 + kNoSlipStep, lo = 1 - kNoSlipStep;
            NormalizedFullSlipField plus, minus;
            tractionBasisField(everyNu, hi, plus, host);
            tractionBasisField(everyNu, lo, minus, host);
            auto d = std::make_shared<NormalizedFullSlipField>();
            auto difference = [&](const std::vector<double>& p, const std::vector<double>& m,
                                  std::vector<double>& out) {
                out.resize(p.size());
                for (std::size_t n = 0; n < p.size(); ++n)
                    out[n] = (hi * p[n] - lo * m[n]) / (2 * kNoSlipStep);
            };
            difference(plus.sx, minus.sx, d->sx);
            difference(plus.sxPerNu, minus.sxPerNu, d->sxPerNu);
            difference(plus.sz, minus.sz, d->sz);
            difference(plus.sy, minus.sy, d->sy);
            difference(plus.syPerNu, minus.syPerNu, d->syPerNu);
            difference(plus.txz, minus.txz, d->txz);
            return std::shared_ptr<const NormalizedFullSlipField>(std::move(d));
        });
        std::shared_ptr<NormalizedFullSlipField> f = combined(*normal, amplitude, *traction, nu);
        searchFieldInUnitsOfP0(*f);
        return std::shared_ptr<const NormalizedFullSlipField>(std::move(f));
    });
}

// The maxima of a superposed field at p0 with their depths on the layout: the largest true
// maximum shear and the largest von Mises stress, as the sliding field gives them.
void fieldMaxima(const NormalizedFullSlipField& f, double p0, const GridLayout& L, SlipField& out) {
    if (!f.finite || !std::isfinite(f.largest * p0))
        throw EngineError::overflow();
    const double dz = cdiv(L.z1 - L.z0, L.nz);
    auto depth = [&](int n) { return L.z0 + (n % (L.nz + 1)) * dz; };
    out.shearMax = f.shearMax * p0;
    out.shearDepth = -depth(f.shearAt);
    const FieldExtremes ext = f.extremes.scaled(p0);
    out.misesMax = ext.maximum(FieldExtremes::VonMises);
    out.misesDepth = -depth(ext.maximumAt(FieldExtremes::VonMises));
    ext.requireFinite();
    out.extremes = ext;
    out.depthFrom = L.z0;
    out.depthTo = L.z1;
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
    calcSubSurfT(st, L.nx, L.nz, L.x0, L.x1, L.z0, L.z1, nu, mu, TractionMode::Full, host);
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
        calcSubSurfT(w, L.nx, L.nz, L.x0, L.x1, L.z0, L.z1, nu, sol.mu, TractionMode::Full, host);
        break;
    case SlipVerdict::PartialSlip: {
        calcSubSurfT(w, L.nx, L.nz, L.x0, L.x1, L.z0, L.z1, nu, sol.mu, TractionMode::Full, host);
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
    // Steps as the error log numbers them.
    enum Step { kPointStress = 10, kLineStress = 20 };
    int marker = 0;
    CountingLog log(host.errorLog);
    const EngineHost h = countingHost(host, log);
    try {
        if (!(sol.b > 0) || !(sol.p0 > 0) || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z) || z < 0)
            return false;
        SlipStress r;
        marker = kPointStress;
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
            marker = kLineStress;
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

namespace {

// calcSlipField, and without gridWanted slipFieldMaxima: the same numbers without a grid.
bool slipField(const SlipSolution& sol, double nu, bool graphsOpen, int resolution, bool gridWanted, SlipField& out,
               const std::shared_ptr<FullSlipCache>& cacheOwner, const EngineHost& host) {
    FullSlipCache* cache = cacheOwner.get();
    // Steps as the error log numbers them.
    enum Step {
        kPointField = 10,
        kSuperposed = 20,
        kPointMaxima = 30,
        kLineField = 40,
        kLineMaxima = 50,
        kCheckGrid = 60
    };
    int marker = 0;
    CountingLog log(host.errorLog);
    const EngineHost h = countingHost(host, log);
    try {
        if (!(sol.b > 0) || !(sol.p0 > 0))
            return false;
        // The maxima always come from the results' grid, whether the graph window is open or
        // not; the graph window's grid gives the picture and its extremes.
        GridLayout results;
        if (!gridLayout(sol, false, resolution, results))
            return false;
        SlipField f;
        if (!sol.line) {
            PointContactState work;
            work.dblRadiusA = sol.a;
            work.dblRadiusB = sol.b;
            work.dblSigmaMax = sol.p0;
            work.fullSlipCache = cacheOwner;
            marker = kPointField;
            if (sol.verdict == SlipVerdict::FullSlip) {
                // Sliding: the full-slip field itself, which covers both grids.
                f.depthFrom = results.z0;
                f.depthTo = results.z1;
                const bool ok =
                    gridWanted ? calcFullSlipCirc(work, nu, sol.mu, f.shearMax, f.shearDepth, f.misesMax, f.misesDepth,
                                                  graphsOpen, 0, f.extremes, resolution, sol.circular, h)
                               : fullSlipMaxima(work, nu, sol.mu, f.shearMax, f.shearDepth, f.misesMax, f.misesDepth,
                                                f.extremes, sol.circular, h);
                if (!ok)
                    return false;
                f.grid = std::move(work.CombiNT);
            } else {
                marker = kSuperposed;
                const std::shared_ptr<const NormalizedFullSlipField> field =
                    superposedField(sol, nu, results, cache, h);
                marker = kPointMaxima;
                fieldMaxima(*field, sol.p0, results, f);
                GridLayout shown = results;
                std::shared_ptr<const NormalizedFullSlipField> picture = field;
                if (graphsOpen) {
                    if (!gridLayout(sol, true, resolution, shown))
                        return false;
                    picture = superposedField(sol, nu, shown, cache, h);
                    if (!picture->finite || !std::isfinite(picture->largest * sol.p0))
                        throw EngineError::overflow();
                    f.extremes = picture->extremes.scaled(sol.p0);
                    f.extremes.requireFinite();
                }
                if (gridWanted)
                    gridOfFieldInUnitsOfP0(*picture, sol.p0, shown.nx, shown.nz, shown.x0, shown.x1, shown.z0, shown.z1,
                                           f.grid);
            }
        } else {
            auto fieldOn = [&](const GridLayout& L, SlipField& lf) {
                lf.depthFrom = L.z0;
                lf.depthTo = L.z1;
                LineContactState work = bandState(sol.b, sol.p0);
                marker = kLineField;
                fillLineFields(sol, nu, L, work, h);
                marker = kLineMaxima;
                if (!CombiStressLine(work, nu, lf.shearMax, lf.shearDepth, lf.misesMax, lf.misesDepth, lf.extremes, h))
                    return false;
                lf.grid = std::move(work.CombiNTline);
                return true;
            };
            if (!fieldOn(results, f))
                return false;
            if (graphsOpen) {
                GridLayout graph;
                if (!gridLayout(sol, true, resolution, graph))
                    return false;
                SlipField picture;
                if (!fieldOn(graph, picture))
                    return false;
                f.grid = std::move(picture.grid);
                f.extremes = std::move(picture.extremes);
            }
            if (!gridWanted)
                f.grid = StressGrid();
        }
        if (log.count > 0)
            return false;
        marker = kCheckGrid;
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

} // namespace

bool calcSlipField(const SlipSolution& sol, double nu, bool graphsOpen, int resolution, SlipField& out,
                   const EngineHost& host, const std::shared_ptr<FullSlipCache>& cache) {
    return slipField(sol, nu, graphsOpen, resolution, true, out, cache, host);
}

bool slipFieldMaxima(const SlipSolution& sol, double nu, SlipField& out, const EngineHost& host,
                     const std::shared_ptr<FullSlipCache>& cache) {
    return slipField(sol, nu, false, 0, false, out, cache, host);
}

} // namespace calvoro
