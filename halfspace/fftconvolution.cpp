// Zero-padded FFT convolution on FFTW 3 (double precision), with the row and column passes of the
// 2-D transforms split over two threads.
#include "halfspace/fftconvolution.h"

#include <fftw3.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace calvoro::halfspace {

namespace {

// FFTW's planner (and plan destruction) is not re-entrant; execution of distinct plans is. One
// mutex for the whole program guards the planner: it is the only shared state FFTW needs.
std::mutex& plannerMutex() {
    static std::mutex m;
    return m;
}

// Field cells from which the second thread pays for its wake-up (measured: below about 128 by 128
// cells a transform pass takes a few microseconds).
constexpr long kThreadedCells = 96L * 96L;

fftw_complex* asFftw(Complex* c) {
    return reinterpret_cast<fftw_complex*>(c);
}

// Columns of a row-major array (rows of cy) into consecutive columns of mx values, two rows at a
// time so that each column takes 32 contiguous bytes; Count fixes the columns at compile time (0:
// count of them).
template <int Count>
void gatherColumns(const Complex* __restrict w, std::size_t cy, Complex* __restrict b, std::size_t mx, int rows,
                   int count = Count) {
    const int cols = Count > 0 ? Count : count;
    int i = 0;
    for (; i + 1 < rows; i += 2) {
        const Complex* r0 = w + static_cast<std::size_t>(i) * cy;
        const Complex* r1 = r0 + cy;
        for (int c = 0; c < cols; ++c) {
            Complex* d = b + static_cast<std::size_t>(c) * mx + i;
            d[0] = r0[c];
            d[1] = r1[c];
        }
    }
    for (; i < rows; ++i)
        for (int c = 0; c < cols; ++c)
            b[static_cast<std::size_t>(c) * mx + i] = w[static_cast<std::size_t>(i) * cy + c];
}

// The reverse of gatherColumns for the first `rows` values of each column.
template <int Count>
void scatterColumns(const Complex* __restrict b, std::size_t mx, Complex* __restrict w, std::size_t cy, int rows,
                    int count = Count) {
    const int cols = Count > 0 ? Count : count;
    int i = 0;
    for (; i + 1 < rows; i += 2) {
        Complex* r0 = w + static_cast<std::size_t>(i) * cy;
        Complex* r1 = r0 + cy;
        for (int c = 0; c < cols; ++c) {
            const Complex* s = b + static_cast<std::size_t>(c) * mx + i;
            r0[c] = s[0];
            r1[c] = s[1];
        }
    }
    for (; i < rows; ++i)
        for (int c = 0; c < cols; ++c)
            w[static_cast<std::size_t>(i) * cy + c] = b[static_cast<std::size_t>(c) * mx + i];
}

} // namespace

void FftwFree::operator()(void* p) const {
    fftw_free(p);
}

TwoWayRunner::TwoWayRunner() : m_thread([this] { loop(); }) {}

TwoWayRunner::~TwoWayRunner() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void TwoWayRunner::run(const std::function<void(int)>& job) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_job = &job;
        m_pending = true;
    }
    m_wake.notify_one();
    job(1);
    std::unique_lock<std::mutex> lock(m_mutex);
    m_done.wait(lock, [this] { return !m_pending; });
    m_job = nullptr;
}

void TwoWayRunner::loop() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_pending || m_quit; });
        if (m_quit)
            return;
        const std::function<void(int)>* job = m_job;
        lock.unlock();
        (*job)(0);
        lock.lock();
        m_pending = false;
        m_done.notify_one();
    }
}

struct PaddedFft::Plans {
    // Index: part. rowField: r2c of the nx field rows; rowAll: r2c of all 2nx rows; rowInv: c2r of
    // the nx rows of the result; colFwd, colInv: c2c of a block of columns ([1]: the last block,
    // when the ny + 1 columns do not fill it).
    fftw_plan rowField[2] = {nullptr, nullptr}, rowAll[2] = {nullptr, nullptr};
    fftw_plan rowInv[2] = {nullptr, nullptr};
    fftw_plan colFwd[2][2] = {{nullptr, nullptr}, {nullptr, nullptr}};
    fftw_plan colInv[2][2] = {{nullptr, nullptr}, {nullptr, nullptr}};
    // The cosine and sine transforms of a kernel's quadrant, by parities.
    fftw_plan symmetric[4] = {nullptr, nullptr, nullptr, nullptr};
    int fieldRow0[3] = {0, 0, 0}, allRow0[3] = {0, 0, 0};
    void destroy() {
        for (fftw_plan* set : {rowField, rowAll, rowInv, colFwd[0], colFwd[1], colInv[0], colInv[1]})
            for (int k = 0; k < 2; ++k)
                if (set[k])
                    fftw_destroy_plan(set[k]);
        for (fftw_plan& s : symmetric)
            if (s)
                fftw_destroy_plan(s);
    }
};

double PaddedFft::bytesNeeded(int nx, int ny) {
    const double mx = 2.0 * nx, my = 2.0 * ny;
    return mx * my * sizeof(double) + mx * (ny + 1.0) * sizeof(Complex) + 2.0 * kBlock * mx * sizeof(Complex);
}

PaddedFft::PaddedFft(int nx, int ny, int threads)
    : m_nx(nx), m_ny(ny), m_threads(threads == 2 ? 2 : 1), m_plans(std::make_unique<Plans>()) {
    const int mx = 2 * nx, my = 2 * ny, cy = ny + 1;
    m_real.reset(static_cast<double*>(fftw_malloc(sizeof(double) * static_cast<std::size_t>(mx) * my)));
    m_work.reset(static_cast<Complex*>(fftw_malloc(sizeof(Complex) * static_cast<std::size_t>(mx) * cy)));
    if (!m_real || !m_work)
        throw std::bad_alloc();
    for (int k = 0; k < m_threads; ++k) {
        m_block[k].reset(static_cast<Complex*>(fftw_malloc(sizeof(Complex) * static_cast<std::size_t>(kBlock) * mx)));
        if (!m_block[k])
            throw std::bad_alloc();
    }
    Plans& p = *m_plans;
    auto split = [&](int n, int* at) {
        at[0] = 0;
        at[1] = m_threads == 2 ? n / 2 : n;
        at[2] = n;
    };
    split(nx, p.fieldRow0);
    split(mx, p.allRow0);
    const int last = cy % kBlock;
    {
        std::lock_guard<std::mutex> lock(plannerMutex());
        // Plans chosen by FFTW's estimate, not by timing: the same grid then gets the same plan, and so
        // the same answer to the last bit, in every run and every process (calvoro-cli, the module).
        // The blocks of columns are the same whatever the threads, so each column's transform is too.
        const unsigned flags = FFTW_ESTIMATE;
        for (int k = 0; k < m_threads; ++k) {
            int n[1] = {my};
            const int fr = p.fieldRow0[k + 1] - p.fieldRow0[k];
            p.rowField[k] = fftw_plan_many_dft_r2c(
                1, n, fr, m_real.get() + static_cast<std::size_t>(p.fieldRow0[k]) * my, nullptr, 1, my,
                asFftw(m_work.get()) + static_cast<std::size_t>(p.fieldRow0[k]) * cy, nullptr, 1, cy, flags);
            const int ar = p.allRow0[k + 1] - p.allRow0[k];
            p.rowAll[k] = fftw_plan_many_dft_r2c(
                1, n, ar, m_real.get() + static_cast<std::size_t>(p.allRow0[k]) * my, nullptr, 1, my,
                asFftw(m_work.get()) + static_cast<std::size_t>(p.allRow0[k]) * cy, nullptr, 1, cy, flags);
            p.rowInv[k] = fftw_plan_many_dft_c2r(
                1, n, fr, asFftw(m_work.get()) + static_cast<std::size_t>(p.fieldRow0[k]) * cy, nullptr, 1, cy,
                m_real.get() + static_cast<std::size_t>(p.fieldRow0[k]) * my, nullptr, 1, my, flags);
            int m[1] = {mx};
            fftw_complex* b = asFftw(m_block[k].get());
            for (int s = 0; s < 2; ++s) {
                const int cols = s == 0 ? kBlock : last;
                if (cols == 0)
                    continue;
                p.colFwd[k][s] =
                    fftw_plan_many_dft(1, m, cols, b, nullptr, 1, mx, b, nullptr, 1, mx, FFTW_FORWARD, flags);
                p.colInv[k][s] =
                    fftw_plan_many_dft(1, m, cols, b, nullptr, 1, mx, b, nullptr, 1, mx, FFTW_BACKWARD, flags);
            }
        }
        bool ok = true;
        for (int k = 0; k < m_threads; ++k)
            ok = ok && p.rowField[k] && p.rowAll[k] && p.rowInv[k] && p.colFwd[k][0] && p.colInv[k][0] &&
                 (last == 0 || (p.colFwd[k][1] && p.colInv[k][1]));
        if (!ok) {
            p.destroy();
            throw std::bad_alloc();
        }
    }
    if (m_threads == 2)
        m_runner = std::make_unique<TwoWayRunner>();
}

PaddedFft::~PaddedFft() {
    m_runner.reset();
    std::lock_guard<std::mutex> lock(plannerMutex());
    m_plans->destroy();
}

void PaddedFft::parts(const std::function<void(int)>& job) {
    if (m_runner)
        m_runner->run(job);
    else
        job(0);
}

void PaddedFft::blockRange(int part, int& from, int& to) const {
    const int half = m_threads == 2 ? blocks() / 2 : blocks();
    from = part == 0 ? 0 : half;
    to = part == 0 ? half : blocks();
}

void PaddedFft::fieldRows(int part, const double* field) {
    const int my = 2 * m_ny;
    const Plans& p = *m_plans;
    for (int i = p.fieldRow0[part]; i < p.fieldRow0[part + 1]; ++i) {
        double* row = m_real.get() + static_cast<std::size_t>(i) * my;
        std::memcpy(row, field + static_cast<std::size_t>(i) * m_ny, sizeof(double) * m_ny);
        std::fill(row + m_ny, row + my, 0.0);
    }
    fftw_execute(p.rowField[part]);
}

void PaddedFft::resultRows(int part, double* field) {
    const int my = 2 * m_ny;
    const Plans& p = *m_plans;
    fftw_execute(p.rowInv[part]);
    for (int i = p.fieldRow0[part]; i < p.fieldRow0[part + 1]; ++i)
        std::memcpy(field + static_cast<std::size_t>(i) * m_ny, m_real.get() + static_cast<std::size_t>(i) * my,
                    sizeof(double) * m_ny);
}

void PaddedFft::gather(int part, int c0, int count, int rows) {
    const std::size_t mx = static_cast<std::size_t>(2 * m_nx), cy = static_cast<std::size_t>(m_ny + 1);
    Complex* b = m_block[part].get();
    const Complex* w = m_work.get() + c0;
    if (count == kBlock)
        gatherColumns<kBlock>(w, cy, b, mx, rows);
    else
        gatherColumns<0>(w, cy, b, mx, rows, count);
    // The padding rows of a field are zero.
    for (int c = 0; c < count && static_cast<std::size_t>(rows) < mx; ++c)
        std::fill(b + static_cast<std::size_t>(c) * mx + rows, b + static_cast<std::size_t>(c + 1) * mx,
                  Complex(0.0, 0.0));
}

void PaddedFft::scatter(int part, int c0, int count) {
    const std::size_t mx = static_cast<std::size_t>(2 * m_nx), cy = static_cast<std::size_t>(m_ny + 1);
    // Only the first nx rows hold the field's cells; the rest is the padding's wrap-around.
    if (count == kBlock)
        scatterColumns<kBlock>(m_block[part].get(), mx, m_work.get() + c0, cy, m_nx);
    else
        scatterColumns<0>(m_block[part].get(), mx, m_work.get() + c0, cy, m_nx, count);
}

void PaddedFft::columnTransform(int part, int count, bool forward) {
    const int s = count == kBlock ? 0 : 1;
    fftw_execute(forward ? m_plans->colFwd[part][s] : m_plans->colInv[part][s]);
}

void PaddedFft::forwardPadded(const double* padded, Complex* spectrum) {
    const std::size_t n = static_cast<std::size_t>(2 * m_nx) * (2 * m_ny);
    std::memcpy(m_real.get(), padded, n * sizeof(double));
    parts([this](int k) { fftw_execute(m_plans->rowAll[k]); });
    // The kernel carries the 1 / (2nx 2ny) of the inverse transform, so that a convolution needs
    // no scaling pass of its own.
    const double scale = 1.0 / (4.0 * m_nx * m_ny);
    const int mx = 2 * m_nx, cy = m_ny + 1;
    parts([&](int k) {
        int from = 0, to = 0;
        blockRange(k, from, to);
        for (int blk = from; blk < to; ++blk) {
            const int c0 = blk * kBlock, count = std::min(kBlock, cy - c0);
            gather(k, c0, count, mx);
            columnTransform(k, count, true);
            const Complex* b = m_block[k].get();
            Complex* out = spectrum + static_cast<std::size_t>(c0) * mx;
            for (std::size_t i = 0, e = static_cast<std::size_t>(count) * mx; i < e; ++i)
                out[i] = b[i] * scale;
        }
    });
}

void* PaddedFft::symmetricPlan(int parityX, int parityY) {
    fftw_plan& plan = m_plans->symmetric[2 * (parityX < 0) + (parityY < 0)];
    if (plan)
        return plan;
    const int wx = m_nx + 1, wy = m_ny + 1;
    if (!m_quadrant) {
        m_quadrant.reset(static_cast<double*>(fftw_malloc(sizeof(double) * static_cast<std::size_t>(wx) * wy)));
        if (!m_quadrant)
            throw std::bad_alloc();
    }
    // An even sequence of period 2n (zero at n) transforms by the cosine transform of its n + 1
    // values 0..n (REDFT00 is its DFT); an odd one, zero at 0 and n, by the sine transform of its
    // n - 1 values 1..n - 1 (its DFT is -i times RODFT00). Each direction on its own.
    const bool oddX = parityX < 0, oddY = parityY < 0;
    int n[2] = {oddY ? m_ny - 1 : wy, oddX ? m_nx - 1 : wx};
    int embed[2] = {wy, wx};
    fftw_r2r_kind kind[2] = {oddY ? FFTW_RODFT00 : FFTW_REDFT00, oddX ? FFTW_RODFT00 : FFTW_REDFT00};
    double* at = m_quadrant.get() + (oddY ? wx : 0) + (oddX ? 1 : 0);
    std::lock_guard<std::mutex> lock(plannerMutex());
    plan = fftw_plan_many_r2r(2, n, 1, at, embed, 1, 0, at, embed, 1, 0, kind, FFTW_ESTIMATE);
    if (!plan)
        throw std::bad_alloc();
    return plan;
}

void PaddedFft::symmetricSpectrum(const double* quadrant, int parityX, int parityY, double* out) {
    const auto plan = static_cast<fftw_plan>(symmetricPlan(parityX, parityY));
    const int wx = m_nx + 1, wy = m_ny + 1;
    const std::size_t size = static_cast<std::size_t>(wx) * wy;
    std::memcpy(m_quadrant.get(), quadrant, size * sizeof(double));
    fftw_execute(plan);
    const double scale = 1.0 / (4.0 * m_nx * m_ny);
    const double* q = m_quadrant.get();
    for (std::size_t k = 0; k < size; ++k)
        out[k] = q[k] * scale;
    // The sine transform leaves the frequencies 0 and n out: there an odd sequence's DFT is zero.
    if (parityY < 0) {
        std::fill(out, out + wx, 0.0);
        std::fill(out + (size - static_cast<std::size_t>(wx)), out + size, 0.0);
    }
    if (parityX < 0)
        for (int v = 0; v < wy; ++v) {
            out[static_cast<std::size_t>(v) * wx] = 0.0;
            out[static_cast<std::size_t>(v) * wx + m_nx] = 0.0;
        }
}

void PaddedFft::forwardField(const double* field, Complex* spectrum) {
    parts([&](int k) { fieldRows(k, field); });
    const int mx = 2 * m_nx, cy = m_ny + 1;
    parts([&](int k) {
        int from = 0, to = 0;
        blockRange(k, from, to);
        for (int blk = from; blk < to; ++blk) {
            const int c0 = blk * kBlock, count = std::min(kBlock, cy - c0);
            gather(k, c0, count, m_nx);
            columnTransform(k, count, true);
            std::memcpy(static_cast<void*>(spectrum + static_cast<std::size_t>(c0) * mx), m_block[k].get(),
                        sizeof(Complex) * static_cast<std::size_t>(count) * mx);
        }
    });
}

void PaddedFft::inverseField(const Complex* spectrum, double* field) {
    const int mx = 2 * m_nx, cy = m_ny + 1;
    parts([&](int k) {
        int from = 0, to = 0;
        blockRange(k, from, to);
        for (int blk = from; blk < to; ++blk) {
            const int c0 = blk * kBlock, count = std::min(kBlock, cy - c0);
            std::memcpy(static_cast<void*>(m_block[k].get()), spectrum + static_cast<std::size_t>(c0) * mx,
                        sizeof(Complex) * static_cast<std::size_t>(count) * mx);
            columnTransform(k, count, false);
            scatter(k, c0, count);
        }
    });
    parts([&](int k) { resultRows(k, field); });
}

void PaddedFft::convolveBlocks(const double* field, double* result, const BlockProduct& product) {
    parts([&](int k) { fieldRows(k, field); });
    const int cy = m_ny + 1;
    parts([&](int k) {
        int from = 0, to = 0;
        blockRange(k, from, to);
        for (int blk = from; blk < to; ++blk) {
            const int c0 = blk * kBlock, count = std::min(kBlock, cy - c0);
            gather(k, c0, count, m_nx);
            columnTransform(k, count, true);
            product(m_block[k].get(), c0, count);
            columnTransform(k, count, false);
            scatter(k, c0, count);
        }
    });
    parts([&](int k) { resultRows(k, result); });
}

void PaddedFft::convolve(const Complex* kernelSpectrum, const double* field, double* result) {
    const std::size_t mx = static_cast<std::size_t>(2 * m_nx);
    convolveBlocks(field, result, [&](Complex* block, int c0, int count) {
        // The product written out: std::complex's operator* checks for infinities and keeps the
        // loop from being vectorised.
        double* __restrict b = reinterpret_cast<double*>(block);
        const double* __restrict s =
            reinterpret_cast<const double*>(kernelSpectrum + static_cast<std::size_t>(c0) * mx);
        for (std::size_t i = 0, e = 2 * static_cast<std::size_t>(count) * mx; i < e; i += 2) {
            const double re = b[i] * s[i] - b[i + 1] * s[i + 1];
            const double im = b[i] * s[i + 1] + b[i + 1] * s[i];
            b[i] = re;
            b[i + 1] = im;
        }
    });
}

void PaddedFft::convolveSymmetric(const double* evenSpectrum, const double* field, double* result) {
    const int mx = 2 * m_nx, wx = m_nx + 1;
    convolveBlocks(field, result, [&](Complex* block, int c0, int count) {
        for (int c = 0; c < count; ++c) {
            double* __restrict b = reinterpret_cast<double*>(block + static_cast<std::size_t>(c) * mx);
            const double* __restrict s = evenSpectrum + static_cast<std::size_t>(c0 + c) * wx;
            // The frequencies above nx mirror those below.
            for (int u = 0; u <= m_nx; ++u) {
                b[2 * u] *= s[u];
                b[2 * u + 1] *= s[u];
            }
            for (int u = m_nx + 1; u < mx; ++u) {
                b[2 * u] *= s[mx - u];
                b[2 * u + 1] *= s[mx - u];
            }
        }
    });
}

PaddedFft& FftPlanCache::get(int nx, int ny, int threads, int slot) {
    auto& entry = m_cache[{nx, ny, threads, slot}];
    if (!entry)
        entry = std::make_unique<PaddedFft>(nx, ny, threads);
    return *entry;
}

int usefulThreads(int nx, int ny) {
    const unsigned hw = std::thread::hardware_concurrency();
    return hw >= 2 && static_cast<long>(nx) * ny >= kThreadedCells ? 2 : 1;
}

} // namespace calvoro::halfspace
