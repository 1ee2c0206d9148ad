// Full-slip stress field of a point contact on the section y = 0 through the
// minor axis: grid, extremes and the per-body copies. Coordinates in m, stresses in Pa.
#include "engine/fullslip.h"

#include "engine/common.h"
#include "engine/engineerror.h"
#include "engine/fieldextremes.h"
#include "engine/fullslipcache.h"
#include "engine/principalstress.h"
#include "engine/stressfield.h"
#include "engine/textformat.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

namespace calvoro {

namespace {

enum GridRow { RowX = 0, RowZ = 1, RowSx = 2, RowSz = 3, RowSy = 4, RowTxz = 5, RowT1 = 6, RowMises = 7, RowT2 = 8 };

double t1(double sx, double sz, double txz) {
    return std::sqrt(0.25 * (sz - sx) * (sz - sx) + txz * txz);
}
double t2(double sy, double sz, double txz) {
    return -std::sqrt(0.25 * (sy - sz) * (sy - sz) + txz * txz);
}
double misesXZ(double sx, double sy, double sz, double txz) {
    return std::sqrt(0.5 * ((sx - sy) * (sx - sy) + (sy - sz) * (sy - sz) + (sz - sx) * (sz - sx) + 6 * txz * txz));
}

// Collects the error-log entries of the worker thread; they go to the real sink
// after the join, so the sink never sees two threads at once.
class BufferedLog : public ErrorLogSink {
public:
    explicit BufferedLog(const ErrorLogSink* target) : m_target(target) {}
    void writeErrorLog(const std::string& callerText) override { entries.push_back(callerText); }
    std::string nowText() const override { return m_target ? m_target->nowText() : ErrorLogSink::nowText(); }
    std::vector<std::string> entries;

private:
    const ErrorLogSink* m_target;
};

// Rows 2 to 12 of a grid point from its components (rows 0 and 1 are left alone).
void pointRows(double sx, double sz, double sy, double txz, double (&v)[GridRowsWithPrincipal]) {
    v[RowSx] = sx;
    v[RowSz] = sz;
    v[RowSy] = sy;
    v[RowTxz] = txz;
    v[RowT1] = t1(sx, sz, txz);
    v[RowMises] = misesXZ(sx, sy, sz, txz);
    v[RowT2] = t2(sy, sz, txz);
    // sigma_y is principal in the section y = 0: tau_xy and tau_yz are odd in y.
    const PrincipalStresses ps = principalStressesXZ(sx, sy, sz, txz);
    v[GridRowMaxShear] = ps.maxShear();
    v[GridRowS1] = ps.s1;
    v[GridRowS2] = ps.s2;
    v[GridRowS3] = ps.s3;
}

// The start of a search for extremes: every extreme starts from grid point 0, except the maxima
// of T1 and T2, which start at 0, and the minimum of T2, which starts at T1 of point 0.
void startExtremes(const double (&point0)[GridRowsWithPrincipal], FieldExtremes& ext) {
    for (int k = 0; k < FieldExtremes::kQuantities; ++k) {
        const double v = point0[FieldExtremes::kGridRow[k]];
        ext.start(static_cast<FieldExtremes::Quantity>(k), v, v);
    }
    ext.start(FieldExtremes::T1, point0[RowT1], 0);
    ext.start(FieldExtremes::T2, point0[RowT1], 0);
}

// The search of points [from, to) of a field in units of p0: its extremes, its largest true
// maximum shear (strictly beyond the start at point 0) and whether every stress is finite.
struct FieldSearch {
    FieldExtremes extremes;
    int shearAt = 0;
    double shearMax = 0;
    bool finite = true;
    double largest = 0;

    void run(const NormalizedFullSlipField& f, int from, int to) {
        double v[GridRowsWithPrincipal] = {};
        pointRows(f.sx[0], f.sz[0], f.sy[0], f.txz[0], v);
        startExtremes(v, extremes);
        shearAt = 0;
        shearMax = v[GridRowMaxShear];
        for (int n = from; n < to; ++n) {
            pointRows(f.sx[static_cast<std::size_t>(n)], f.sz[static_cast<std::size_t>(n)],
                      f.sy[static_cast<std::size_t>(n)], f.txz[static_cast<std::size_t>(n)], v);
            for (int r = RowSx; r < GridRowsWithPrincipal; ++r) {
                const double m = std::fabs(v[r]);
                if (!(m <= std::numeric_limits<double>::max()))
                    finite = false;
                else if (m > largest)
                    largest = m;
            }
            if (v[GridRowMaxShear] > shearMax) {
                shearMax = v[GridRowMaxShear];
                shearAt = n;
            }
            extremes.offer(v, n);
        }
    }
    // Followed by the search of the points after these.
    void append(const FieldSearch& later) {
        extremes.append(later.extremes);
        if (later.shearMax > shearMax) {
            shearMax = later.shearMax;
            shearAt = later.shearAt;
        }
        finite = finite && later.finite;
        largest = std::max(largest, later.largest);
    }
};

// The extremes of a grid whose rows are all filled, and the grid point of the largest true
// maximum shear.
void scanExtremes(const StressGrid& g, FieldExtremes& ext, int& shearAt) {
    double point0[GridRowsWithPrincipal] = {};
    for (int r = 0; r < GridRowsWithPrincipal; ++r)
        point0[r] = g.at(r, 0);
    startExtremes(point0, ext);
    shearAt = 0;
    const double* maxShear = g.row(GridRowMaxShear);
    for (int n = 0; n < g.cols; ++n) {
        if (maxShear[n] > maxShear[shearAt])
            shearAt = n;
        ext.offer(g, n);
    }
}

// Grids of the graph window go up to some 10^5 points; two threads halve the wait.
// Below this many points the thread start costs more than it saves.
constexpr int kParallelPoints = 4000;

// Evaluates the field of `key` in units of p0 into `f`: sigma_x, sigma_z, sigma_y, tau_xz of the
// normal pressure plus mu times the sliding traction, at x / b = x0 + i du, z / b = z0 + j dw. Only
// the key enters, so that a field evaluated afresh and one kept from another force are the same.
void fillNormalizedField(NormalizedFullSlipField& f, const FullSlipFieldKey& key, int cols, const EngineHost& host) {
    const int Nx = key.nx, Nz = key.nz;
    const double nu = key.nu, mu = key.mu, Beta = key.beta;
    const double du = cdiv(key.x1 - key.x0, Nx), dw = cdiv(key.z1 - key.z0, Nz);
    const bool mirrored = key.x0 == -key.x1;
    // On a grid symmetric about x = 0 the column at -x follows from that at x: the
    // pressure is even in x, so its normal stresses are even and tau_xz odd; the
    // traction along +x mirrors into one along -x, so its normal stresses are odd
    // and tau_xz even. Only the columns up to the middle are evaluated.
    const int computedColumns = mirrored ? Nx / 2 + 1 : Nx + 1;
    for (std::vector<double>* v : {&f.sx, &f.sz, &f.sy, &f.txz})
        v->resize(static_cast<std::size_t>(cols));
    auto store = [&](int n, double sx, double sz, double sy, double txz) {
        const auto at = static_cast<std::size_t>(n);
        f.sx[at] = sx;
        f.sz[at] = sz;
        f.sy[at] = sy;
        f.txz[at] = txz;
    };
    // Each x column is independent; STRESS traps and logs its own errors.
    auto fillColumns = [&](int iFrom, int iTo, const EngineHost& h) {
        for (int i = iFrom; i < iTo; ++i) {
            const double u = key.x0 + i * du;
            const int iMirror = Nx - i;
            const bool hasMirror = mirrored && iMirror != i;
            for (int j = 0; j <= Nz; ++j) {
                const double w = key.z0 + j * dw;
                StressComponents s;
                // STRESS fails only for Beta nu = 0, where its outputs stay 0: no stress.
                (void)STRESS(nu, Beta, u, 0, w, s, h);
                store(j + (Nz + 1) * i, s.SXn + mu * s.SXt, s.SZn + mu * s.SZt, s.SYn + mu * s.SYt,
                      s.TXZn + mu * s.TXZt);
                if (hasMirror)
                    store(j + (Nz + 1) * iMirror, s.SXn - mu * s.SXt, s.SZn - mu * s.SZt, s.SYn - mu * s.SYt,
                          -s.TXZn + mu * s.TXZt);
            }
        }
    };
    fieldColumnsInParallel(computedColumns, cols, host, fillColumns);
    searchFieldInUnitsOfP0(f);
}

} // namespace

void fieldColumnsInParallel(int columns, int points, const EngineHost& host,
                            const std::function<void(int, int, const EngineHost&)>& fillColumns) {
    const unsigned cores = std::thread::hardware_concurrency();
    if (points >= kParallelPoints && cores > 1 && columns >= 2) {
        const int half = columns / 2;
        std::exception_ptr failure;
        BufferedLog workerLog(host.errorLog);
        EngineHost workerHost;
        workerHost.errorLog = host.errorLog ? &workerLog : nullptr;
        // Loops of the worker that stop on their cap are passed on after the join as well.
        std::vector<std::string> workerCaps;
        workerHost.loopCapReached = [&workerCaps](const std::string& procedure) { workerCaps.push_back(procedure); };
        std::thread worker([&] {
            try {
                fillColumns(half, columns, workerHost);
            } catch (...) {
                failure = std::current_exception();
            }
        });
        try {
            fillColumns(0, half, host);
        } catch (...) {
            worker.join();
            throw;
        }
        worker.join();
        for (const std::string& entry : workerLog.entries)
            host.errorLog->writeErrorLog(entry);
        host.trappedErrorCount += workerHost.trappedErrorCount;
        for (const std::string& procedure : workerCaps)
            host.reportLoopCap(procedure);
        if (failure)
            std::rethrow_exception(failure);
    } else {
        fillColumns(0, columns, host);
    }
}

void searchFieldInUnitsOfP0(NormalizedFullSlipField& f) {
    // What every run at another force reads instead of searching its grid again. A large grid
    // is searched in two halves at once; the second half's extremes count only where strictly
    // beyond the first's, as in one search from point 0.
    const int cols = static_cast<int>(f.sx.size());
    const unsigned cores = std::thread::hardware_concurrency();
    FieldSearch search;
    if (cols >= kParallelPoints && cores > 1) {
        const int half = cols / 2;
        FieldSearch later;
        std::thread worker([&] { later.run(f, half, cols); });
        search.run(f, 0, half);
        worker.join();
        search.append(later);
    } else {
        search.run(f, 0, cols);
    }
    f.extremes = search.extremes;
    f.shearAt = search.shearAt;
    f.shearMax = search.shearMax;
    f.finite = search.finite;
    f.largest = search.largest;
}

std::shared_ptr<const NormalizedFullSlipField> slidingFieldInUnitsOfP0(const FullSlipFieldKey& key,
                                                                       FullSlipCache* cache, const EngineHost& host) {
    const int cols = (key.nx + 1) * (key.nz + 1);
    std::shared_ptr<const NormalizedFullSlipField> unit = cache ? cache->find(key) : nullptr;
    if (unit && static_cast<int>(unit->sx.size()) == cols)
        return unit;
    const int trappedBefore = host.trappedErrorCount;
    auto field = std::make_shared<NormalizedFullSlipField>();
    fillNormalizedField(*field, key, cols, host);
    // A field with a trapped error is not kept: the next run evaluates it again.
    if (cache && host.trappedErrorCount == trappedBefore)
        cache->keep(key, field);
    return field;
}

void gridOfFieldInUnitsOfP0(const NormalizedFullSlipField& unit, double p0, int Nx, int Nz, double X0, double X1,
                            double Z0, double Z1, StressGrid& g) {
    const int cols = static_cast<int>(unit.sx.size());
    const double dx = cdiv(X1 - X0, Nx);
    const double dz = cdiv(Z1 - Z0, Nz);
    // Every row is written: the storage of the previous grid is reused as it is.
    g.reshape(GridRowsWithPrincipal, cols);
    double* rowX = &g.at(RowX, 0);
    double* rowZ = &g.at(RowZ, 0);
    for (int i = 0; i <= Nx; ++i) {
        const double x = X0 + i * dx;
        for (int j = 0; j <= Nz; ++j) {
            const int n = j + (Nz + 1) * i;
            rowX[n] = x;
            rowZ[n] = Z0 + j * dz;
        }
    }
    // Each stress is that of the field in units of p0 times p0, the number its extremes were
    // scaled to.
    double v[GridRowsWithPrincipal] = {};
    for (int n = 0; n < cols; ++n) {
        const auto at = static_cast<std::size_t>(n);
        pointRows(unit.sx[at], unit.sz[at], unit.sy[at], unit.txz[at], v);
        for (int r = RowSx; r < GridRowsWithPrincipal; ++r)
            g.at(r, n) = v[r] * p0;
    }
}

namespace {

// A grid's field in units of p0 with what scales it onto the grid: the contact's p0 and the
// grid's depths.
struct ScaledField {
    std::shared_ptr<const NormalizedFullSlipField> unit; // nullptr after an error
    double p0 = 0, z0 = 0, dz = 0;
    int nz = 0;
    double depth(int n) const { return z0 + (n % (nz + 1)) * dz; } // as the grid's row z holds it
};

// The field of the grid (see calcSubSurfCirc); errors are logged and leave no field. With
// gridWanted st.CombiNT is filled; without it, st.CombiNT is left alone unless the field has a
// stress that is not finite at this p0, which the checks of the filled grid then report.
ScaledField scaledField(PointContactState& st, int Nx, int Nz, double X0, double X1, double Z0, double Z1, double nu,
                        double mu, bool bCircular, bool gridWanted, const EngineHost& host) {
    // Steps as the error log numbers them.
    enum Step { kGridSize = 0, kShape = 10, kDepthStep = 20, kField = 30, kCheckField = 200 };
    int marker = kGridSize;
    long long iMax = 0, iRow = 0;
    ScaledField out;
    try {
        if (Nx < 0 || Nz < 0)
            throw EngineError::overflow(); // no grid of a negative size
        iMax = (static_cast<long long>(Nx) + 1) * (Nz + 1) - 1;
        if (iMax >= 50000000)
            throw EngineError::overflow(); // far beyond any resolution: refuse rather than exhaust memory
        const int cols = static_cast<int>(iMax + 1);
        marker = kShape;
        const double a = st.dblRadiusA, b = st.dblRadiusB, p0 = st.dblSigmaMax;
        const double Beta = bCircular ? 1.0 : (a == 0 ? 0.0 : cdiv(a, b));
        marker = kDepthStep;
        const double dz = cdiv(Z1 - Z0, Nz);
        marker = kField;
        const double invB = b == 0 ? 0.0 : 1.0 / b;
        if (b == 0)
            cdiv(1, b); // the scaling by b is a division: report it as such

        // The field in units of p0: an earlier run's when the contact's shape, friction and grid
        // are the same (only the force changed), otherwise evaluated here.
        const FullSlipFieldKey key =
            FullSlipFieldKey::of(nu, mu, Beta, Nx, Nz, X0 * invB, X1 * invB, Z0 * invB, Z1 * invB, bCircular);
        std::shared_ptr<const NormalizedFullSlipField> unit =
            slidingFieldInUnitsOfP0(key, st.fullSlipCache.get(), host);
        // A finite field stays finite at this p0 when its largest stress does.
        const bool finite = unit->finite && std::isfinite(unit->largest * p0);
        if (gridWanted || !finite) {
            StressGrid& g = st.CombiNT;
            gridOfFieldInUnitsOfP0(*unit, p0, Nx, Nz, X0, X1, Z0, Z1, g);
            marker = kCheckField;
            // A trapped error inside the field leaves a point's components partly computed;
            // a number that is not finite must not reach the extremes.
            if (!finite)
                for (iRow = 0; iRow < cols; ++iRow)
                    for (int r = RowSx; r < GridRowsWithPrincipal; ++r)
                        checked(g.at(r, static_cast<int>(iRow)));
        }
        out.unit = std::move(unit);
        out.p0 = p0;
        out.z0 = Z0;
        out.dz = dz;
        out.nz = Nz;
        return out;
    } catch (const EngineError& err) {
        host.logError("calcExactBas.calcSubSurfCirc", err.what(),
                      {"Positie = " + vbStr(marker), "iMax = " + vbStr(iMax), "iRow = " + vbStr(iRow)});
        return ScaledField();
    }
}

// The shear and von Mises maxima with their depths and the extremes of a field that
// scaledField delivered: the extremes of the field in units of p0, scaled.
void deliverExtremes(const ScaledField& f, double& MaxShear, double& ShearDepth, double& MaxMises, double& MisesDepth,
                     FieldExtremes& extremes) {
    const FieldExtremes ext = f.unit->extremes.scaled(f.p0);
    const int shearAt = f.unit->shearAt;
    // The true maximum shear (s1 - s3) / 2; T1 and T2 are shears of two planes only and
    // miss it where sigma_y lies between the in-plane principal stresses.
    MaxShear = f.unit->shearMax * f.p0;
    ShearDepth = -f.depth(shearAt);
    MaxMises = ext.maximum(FieldExtremes::VonMises);
    MisesDepth = -f.depth(ext.maximumAt(FieldExtremes::VonMises));
    ext.requireFinite();
    extremes = ext;
}

} // namespace

bool calcSubSurfCirc(PointContactState& st, int Nx, int Nz, double X0, double X1, double Z0, double Z1, double nu,
                     double mu, bool bCircular, const EngineHost& host) {
    return scaledField(st, Nx, Nz, X0, X1, Z0, Z1, nu, mu, bCircular, true, host).unit != nullptr;
}

bool CombiStress(PointContactState& st, double& MaxShear, double& ShearDepth, double& MaxMises, double& MisesDepth,
                 FieldExtremes& extremes, const EngineHost& host) {
    // Steps as the error log numbers them.
    enum Step { kPrincipal = 40, kMaxima = 260 };
    int marker = 0;
    int n = 0;
    StressGrid& g = st.CombiNT;
    try {
        if (g.rows < GridRowsWithPrincipal || g.cols < 1)
            return false;
        marker = kPrincipal;
        double v[GridRowsWithPrincipal] = {};
        for (n = 0; n < g.cols; ++n) {
            pointRows(g.at(RowSx, n), g.at(RowSz, n), g.at(RowSy, n), g.at(RowTxz, n), v);
            for (int r = RowT1; r < GridRowsWithPrincipal; ++r)
                g.at(r, n) = v[r];
        }
        FieldExtremes ext;
        int shearAt = 0;
        scanExtremes(g, ext, shearAt);
        marker = kMaxima;
        // The true maximum shear (s1 - s3) / 2; T1 and T2 are shears of two planes only and
        // miss it where sigma_y lies between the in-plane principal stresses.
        MaxShear = g.at(GridRowMaxShear, shearAt);
        ShearDepth = -g.at(RowZ, shearAt);
        MaxMises = ext.maximum(FieldExtremes::VonMises);
        MisesDepth = -g.at(RowZ, ext.maximumAt(FieldExtremes::VonMises));
        ext.requireFinite();
        extremes = ext;
        return true;
    } catch (const EngineError& err) {
        host.logError("calcExactBas.CombiStress", err.what(),
                      {"Positie = " + vbStr(marker), "MaxRow = " + vbStr(g.cols - 1), "i = " + vbStr(n)});
        return false;
    }
}

FullSlipGrid fullSlipResultsGrid(double b) {
    return FullSlipGrid{kFieldIntervalsX, kFieldIntervalsZ, b, kFieldDepth * b};
}

FullSlipGrid fullSlipGraphGrid(double b, int resolution) {
    FullSlipGrid g;
    g.nx = resolution > 0 ? kGraphGridIntervals / resolution : 0;
    g.nz = resolution > 0 ? kGraphGridIntervals / resolution / 2 : 0;
    g.zEnd = b;
    // k of the nx intervals lie beyond each edge: the fewest that reach 76/69 b (1.101449 b,
    // the reach of the finest grid, 21 of 456), so every resolution keeps that margin. A grid
    // too coarse for a margin ends at the edges.
    int k = (7 * g.nx + 151) / 152;
    if (2 * (g.nx - 2 * k) < g.nx)
        k = 0;
    g.xEnd = g.nx > 0 ? b * g.nx / (g.nx - 2 * k) : b;
    return g;
}

namespace {

// calcFullSlipCirc; without keepGrids only the results' maxima and extremes, and no grid at all.
bool fullSlip(PointContactState& st, double nu, double mu, double& MaxShear, double& ShearDepth, double& MaxMises,
              double& MisesDepth, bool GraphsOpen, int body, FieldExtremes& extremes, int resolution, bool bCircular,
              bool keepGrids, const EngineHost& host) {
    // Steps as the error log numbers them.
    enum Step { kCheckResolution = 10, kGraphField = 20, kResultsField = 30, kDeliver = 50 };
    int marker = 0;
    try {
        const double b = st.dblRadiusB;
        // Resolution 0 has no grid; a negative one would give a grid of negative size.
        marker = kCheckResolution;
        if (GraphsOpen && resolution <= 0)
            return false;
        // The results come from the same grid whether the graph window is open or not, and
        // whatever its resolution; the window's own grid serves its contour picture.
        marker = kResultsField;
        const FullSlipGrid results = fullSlipResultsGrid(b);
        double shear = 0, shearDepth = 0, mises = 0, misesDepth = 0;
        FieldExtremes found;
        // The extremes of a grid are those of its field in units of p0, scaled.
        auto fieldOn = [&](const FullSlipGrid& grid, bool gridWanted, double& gridShear, double& gridShearDepth,
                           double& gridMises, double& gridMisesDepth) {
            const ScaledField f = scaledField(st, grid.nx, grid.nz, -grid.xEnd, grid.xEnd, 0.0, grid.zEnd, nu, mu,
                                              bCircular, gridWanted, host);
            if (f.unit)
                deliverExtremes(f, gridShear, gridShearDepth, gridMises, gridMisesDepth, found);
            return f.unit != nullptr;
        };
        // With the graph window open the grid kept is the window's.
        if (!fieldOn(results, keepGrids && !GraphsOpen, shear, shearDepth, mises, misesDepth))
            return false;
        if (GraphsOpen) {
            marker = kGraphField;
            double graphShear, graphShearDepth, graphMises, graphMisesDepth;
            if (!fieldOn(fullSlipGraphGrid(b, resolution), true, graphShear, graphShearDepth, graphMises,
                         graphMisesDepth))
                return false;
        }
        marker = kDeliver;
        MaxShear = shear;
        ShearDepth = shearDepth;
        MaxMises = mises;
        MisesDepth = misesDepth;
        extremes = found;
        if (keepGrids) {
            keepBodyField(st.CombiNT, body, st.CombiNT1, st.CombiNT2);
        } else {
            // No grid of an earlier run stays behind as if it were this one's.
            st.CombiNT = StressGrid();
            st.CombiNT1 = StressGrid();
            st.CombiNT2 = StressGrid();
        }
        return true;
    } catch (const EngineError& err) {
        host.logError("calcExactBas.calcFullSlipCirc", err.what(), {"Positie = " + vbStr(marker)});
        return false;
    }
}

} // namespace

bool calcFullSlipCirc(PointContactState& st, double nu, double mu, double& MaxShear, double& ShearDepth,
                      double& MaxMises, double& MisesDepth, bool GraphsOpen, int body, FieldExtremes& extremes,
                      int resolution, bool bCircular, const EngineHost& host) {
    return fullSlip(st, nu, mu, MaxShear, ShearDepth, MaxMises, MisesDepth, GraphsOpen, body, extremes, resolution,
                    bCircular, true, host);
}

bool fullSlipMaxima(PointContactState& st, double nu, double mu, double& MaxShear, double& ShearDepth, double& MaxMises,
                    double& MisesDepth, FieldExtremes& extremes, bool bCircular, const EngineHost& host) {
    return fullSlip(st, nu, mu, MaxShear, ShearDepth, MaxMises, MisesDepth, false, 0, extremes, 0, bCircular, false,
                    host);
}

} // namespace calvoro
