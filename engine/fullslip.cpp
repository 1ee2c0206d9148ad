// Full-slip stress field of a point contact on the section y = 0 through the
// minor axis: grid, extremes and the per-body copies. Coordinates in m, stresses in Pa.
#include "engine/fullslip.h"

#include "engine/engineerror.h"
#include "engine/stressfield.h"
#include "engine/textformat.h"

#include <cmath>
#include <exception>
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

// Grids of the graph window go up to some 10^5 points; two threads halve the wait.
// Below this many points the thread start costs more than it saves.
constexpr int kParallelPoints = 4000;

} // namespace

bool calcSubSurfCirc(PointContactState& st, int Nx, int Nz, double X0, double X1, double Z0, double Z1, double nu,
                     double mu, bool bCircular, const EngineHost& host) {
    int pos = 0;
    long long iMax = 0, iRow = 0;
    try {
        if (Nx < 0 || Nz < 0)
            throw EngineError::overflow(); // no grid of a negative size
        iMax = (static_cast<long long>(Nx) + 1) * (Nz + 1) - 1;
        if (iMax >= 50000000)
            throw EngineError::overflow(); // far beyond any resolution: refuse rather than exhaust memory
        st.CombiNT.resize(9, static_cast<int>(iMax + 1));
        pos = 10;
        const double a = st.dblRadiusA, b = st.dblRadiusB, p0 = st.dblSigmaMax;
        const double Beta = bCircular ? 1.0 : (a == 0 ? 0.0 : cdiv(a, b));
        pos = 20;
        const double dx = cdiv(X1 - X0, Nx);
        const double dz = cdiv(Z1 - Z0, Nz);
        pos = 30;
        StressGrid& g = st.CombiNT;
        const int cols = g.cols;
        double* rowX = &g.at(RowX, 0);
        double* rowZ = &g.at(RowZ, 0);
        double* rowSx = &g.at(RowSx, 0);
        double* rowSz = &g.at(RowSz, 0);
        double* rowSy = &g.at(RowSy, 0);
        double* rowTxz = &g.at(RowTxz, 0);
        double* rowT1 = &g.at(RowT1, 0);
        double* rowMises = &g.at(RowMises, 0);
        const double invB = b == 0 ? 0.0 : 1.0 / b;
        if (b == 0)
            cdiv(1, b); // the scaling by b is a division: report it as such

        // On a grid symmetric about x = 0 the column at -x follows from that at x: the
        // pressure is even in x, so its normal stresses are even and tau_xz odd; the
        // traction along +x mirrors into one along -x, so its normal stresses are odd
        // and tau_xz even. Only the columns up to the middle are evaluated.
        const bool mirrored = X0 == -X1;
        const int computedColumns = mirrored ? Nx / 2 + 1 : Nx + 1;
        auto store = [&](int n, double x, double z, double sx, double sz, double sy, double txz) {
            rowX[n] = x;
            rowZ[n] = z;
            rowSx[n] = sx;
            rowSz[n] = sz;
            rowSy[n] = sy;
            rowTxz[n] = txz;
            rowT1[n] = t1(sx, sz, txz);
            rowMises[n] = misesXZ(sx, sy, sz, txz);
        };
        // Each x column is independent; STRESS traps and logs its own errors.
        auto fillColumns = [&](int iFrom, int iTo, const EngineHost& h) {
            for (int i = iFrom; i < iTo; ++i) {
                const double x = X0 + i * dx;
                const int iMirror = Nx - i;
                const bool hasMirror = mirrored && iMirror != i;
                const double xMirror = X0 + iMirror * dx;
                for (int j = 0; j <= Nz; ++j) {
                    const double z = Z0 + j * dz;
                    StressComponents s;
                    STRESS(nu, Beta, x * invB, 0, z * invB, s, h);
                    store(j + (Nz + 1) * i, x, z, (s.SXn + mu * s.SXt) * p0, (s.SZn + mu * s.SZt) * p0,
                          (s.SYn + mu * s.SYt) * p0, (s.TXZn + mu * s.TXZt) * p0);
                    if (hasMirror)
                        store(j + (Nz + 1) * iMirror, xMirror, z, (s.SXn - mu * s.SXt) * p0, (s.SZn - mu * s.SZt) * p0,
                              (s.SYn - mu * s.SYt) * p0, (-s.TXZn + mu * s.TXZt) * p0);
                }
            }
        };
        const unsigned cores = std::thread::hardware_concurrency();
        if (cols >= kParallelPoints && cores > 1 && computedColumns >= 2) {
            const int half = computedColumns / 2;
            std::exception_ptr failure;
            BufferedLog workerLog(host.errorLog);
            EngineHost workerHost;
            workerHost.errorLog = host.errorLog ? &workerLog : nullptr;
            std::thread worker([&] {
                try {
                    fillColumns(half, computedColumns, workerHost);
                } catch (...) {
                    failure = std::current_exception();
                }
            });
            fillColumns(0, half, host);
            worker.join();
            for (const std::string& entry : workerLog.entries)
                host.errorLog->writeErrorLog(entry);
            host.trappedErrorCount += workerHost.trappedErrorCount;
            if (failure)
                std::rethrow_exception(failure);
        } else {
            fillColumns(0, computedColumns, host);
        }
        pos = 200;
        // A trapped error inside the field leaves a point's components partly computed;
        // a number that is not finite must not reach the extremes.
        for (iRow = 0; iRow < cols; ++iRow)
            for (int r = RowSx; r <= RowMises; ++r)
                checked(g.at(r, static_cast<int>(iRow)));
        return true;
    } catch (const EngineError& err) {
        host.logError("calcExactBas.calcSubSurfCirc", err.what(),
                      {"Positie = " + vbStr(pos), "iMax = " + vbStr(iMax), "iRow = " + vbStr(iRow)});
        return false;
    }
}

bool CombiStress(PointContactState& st, double& MaxShear, double& ShearDepth, double& MaxMises, double& MisesDepth,
                 std::string& extremes, const EngineHost& host) {
    int pos = 0;
    int n = 0;
    StressGrid& g = st.CombiNT;
    try {
        if (g.rows < 9 || g.cols < 1)
            return false;
        // The fourteen extremes in the order of the text: min/max of rows 2, 3, 4, 6, 7, 5, 8.
        static const int kRowOf[7] = {RowSx, RowSz, RowSy, RowT1, RowMises, RowTxz, RowT2};
        double value[14];
        int at[14] = {};
        for (int k = 0; k < 7; ++k) {
            value[2 * k] = g.at(kRowOf[k], 0);
            value[2 * k + 1] = g.at(kRowOf[k], 0);
        }
        // Rows 6 and 8 start their maxima at 0, and the minimum of row 8 at row 6 of point 0.
        value[7] = 0;
        value[12] = g.at(RowT1, 0);
        value[13] = 0;
        pos = 10;
        pos = 40;
        for (n = 0; n < g.cols; ++n) {
            const double sx = g.at(RowSx, n), sz = g.at(RowSz, n), sy = g.at(RowSy, n), txz = g.at(RowTxz, n);
            g.at(RowT1, n) = t1(sx, sz, txz);
            g.at(RowT2, n) = t2(sy, sz, txz);
            g.at(RowMises, n) = misesXZ(sx, sy, sz, txz);
            for (int k = 0; k < 7; ++k) {
                const double v = g.at(kRowOf[k], n);
                if (v < value[2 * k]) {
                    value[2 * k] = v;
                    at[2 * k] = n;
                }
                if (v > value[2 * k + 1]) {
                    value[2 * k + 1] = v;
                    at[2 * k + 1] = n;
                }
            }
        }
        pos = 220;
        // The larger in absolute value of minimum and maximum; the maximum on a tie.
        const int s6 = std::fabs(value[6]) > std::fabs(value[7]) ? 6 : 7;
        const int s8 = std::fabs(value[12]) > std::fabs(value[13]) ? 12 : 13;
        if (std::fabs(value[s6]) > std::fabs(value[s8])) {
            MaxShear = std::fabs(value[s6]);
            ShearDepth = -g.at(RowZ, at[s6]);
        } else {
            MaxShear = std::fabs(value[s8]);
            ShearDepth = -g.at(RowZ, at[s8]);
        }
        pos = 240;
        MaxMises = value[9];
        MisesDepth = -g.at(RowZ, at[9]);
        pos = 260;
        std::string text;
        for (int k = 0; k < 14; ++k)
            text += vbStr(checked(value[k])) + ";";
        text += vbStr(0) + ";" + vbStr(0);
        for (int k = 0; k < 14; ++k)
            text += ";" + vbStr(at[k]);
        pos = 300;
        extremes = text;
        return true;
    } catch (const EngineError& err) {
        host.logError("calcExactBas.CombiStress", err.what(),
                      {"Positie = " + vbStr(pos), "MaxRow = " + vbStr(g.cols - 1), "i = " + vbStr(n)});
        return false;
    }
}

FullSlipGrid fullSlipResultsGrid(double b) {
    return FullSlipGrid{140, 70, b, 0.8 * b};
}

FullSlipGrid fullSlipGraphGrid(double b, int resolution) {
    FullSlipGrid g;
    g.nx = resolution > 0 ? 456 / resolution : 0;
    g.nz = resolution > 0 ? 456 / resolution / 2 : 0;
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

bool calcFullSlipCirc(PointContactState& st, double nu, double mu, double& MaxShear, double& ShearDepth,
                      double& MaxMises, double& MisesDepth, bool GraphsOpen, int body, std::string& extremes,
                      int resolution, bool bCircular, const EngineHost& host) {
    int pos = 0;
    try {
        const double b = st.dblRadiusB;
        // Resolution 0 has no grid; a negative one would give a grid of negative size.
        pos = 10;
        if (GraphsOpen && resolution <= 0)
            return false;
        // The results come from the same grid whether the graph window is open or not, and
        // whatever its resolution; the window's own grid serves its contour picture.
        pos = 30;
        const FullSlipGrid results = fullSlipResultsGrid(b);
        double shear = 0, shearDepth = 0, mises = 0, misesDepth = 0;
        std::string text;
        if (!calcSubSurfCirc(st, results.nx, results.nz, -results.xEnd, results.xEnd, 0.0, results.zEnd, nu, mu,
                             bCircular, host))
            return false;
        if (!CombiStress(st, shear, shearDepth, mises, misesDepth, text, host))
            return false;
        if (GraphsOpen) {
            pos = 20;
            const FullSlipGrid graph = fullSlipGraphGrid(b, resolution);
            double graphShear, graphShearDepth, graphMises, graphMisesDepth;
            if (!calcSubSurfCirc(st, graph.nx, graph.nz, -graph.xEnd, graph.xEnd, 0.0, graph.zEnd, nu, mu, bCircular,
                                 host))
                return false;
            if (!CombiStress(st, graphShear, graphShearDepth, graphMises, graphMisesDepth, text, host))
                return false;
        }
        pos = 50;
        MaxShear = shear;
        ShearDepth = shearDepth;
        MaxMises = mises;
        MisesDepth = misesDepth;
        extremes = text;
        if (body == 1)
            st.CombiNT1 = st.CombiNT;
        else if (body == 2)
            st.CombiNT2 = st.CombiNT;
        return true;
    } catch (const EngineError& err) {
        host.logError("calcExactBas.calcFullSlipCirc", err.what(), {"Positie = " + vbStr(pos)});
        return false;
    }
}

} // namespace calvoro
