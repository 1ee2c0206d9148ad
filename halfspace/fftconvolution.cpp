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
    // Index: part. rowField: r2c of the nx field rows; rowAll: r2c of all 2nx rows; colFwd, colInv:
    // c2c of the columns; rowInv: c2r of the nx rows of the result.
    fftw_plan rowField[2] = {nullptr, nullptr}, rowAll[2] = {nullptr, nullptr};
    fftw_plan colFwd[2] = {nullptr, nullptr}, colInv[2] = {nullptr, nullptr};
    fftw_plan rowInv[2] = {nullptr, nullptr};
    int fieldRow0[3] = {0, 0, 0}, allRow0[3] = {0, 0, 0}, col0[3] = {0, 0, 0};
    void destroy() {
        for (fftw_plan* set : {rowField, rowAll, colFwd, colInv, rowInv})
            for (int k = 0; k < 2; ++k)
                if (set[k])
                    fftw_destroy_plan(set[k]);
    }
};

double PaddedFft::bytesNeeded(int nx, int ny) {
    const double mx = 2.0 * nx, my = 2.0 * ny;
    return mx * my * sizeof(double) + mx * (ny + 1.0) * sizeof(Complex);
}

PaddedFft::PaddedFft(int nx, int ny, int threads)
    : m_nx(nx), m_ny(ny), m_threads(threads == 2 ? 2 : 1), m_plans(std::make_unique<Plans>()) {
    const int mx = 2 * nx, my = 2 * ny, cy = ny + 1;
    m_real.reset(static_cast<double*>(fftw_malloc(sizeof(double) * static_cast<std::size_t>(mx) * my)));
    m_work.reset(static_cast<Complex*>(fftw_malloc(sizeof(Complex) * static_cast<std::size_t>(mx) * cy)));
    if (!m_real || !m_work)
        throw std::bad_alloc();
    Plans& p = *m_plans;
    auto split = [&](int n, int* at) {
        at[0] = 0;
        at[1] = m_threads == 2 ? n / 2 : n;
        at[2] = n;
    };
    split(nx, p.fieldRow0);
    split(mx, p.allRow0);
    split(cy, p.col0);
    {
        std::lock_guard<std::mutex> lock(plannerMutex());
        // Plans chosen by FFTW's estimate, not by timing: the same grid then gets the same plan, and so
        // the same answer to the last bit, in every run and every process (calvoro-cli, the module).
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
            const int cols = p.col0[k + 1] - p.col0[k];
            fftw_complex* c0 = asFftw(m_work.get()) + p.col0[k];
            p.colFwd[k] = fftw_plan_many_dft(1, m, cols, c0, nullptr, cy, 1, c0, nullptr, cy, 1, FFTW_FORWARD, flags);
            p.colInv[k] = fftw_plan_many_dft(1, m, cols, c0, nullptr, cy, 1, c0, nullptr, cy, 1, FFTW_BACKWARD, flags);
        }
        bool ok = true;
        for (int k = 0; k < m_threads; ++k)
            ok = ok && p.rowField[k] && p.rowAll[k] && p.rowInv[k] && p.colFwd[k] && p.colInv[k];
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

void PaddedFft::forwardPadded(const double* padded, Complex* spectrum) {
    const std::size_t n = static_cast<std::size_t>(2 * m_nx) * (2 * m_ny);
    std::memcpy(m_real.get(), padded, n * sizeof(double));
    parts([this](int k) { fftw_execute(m_plans->rowAll[k]); });
    parts([this](int k) { fftw_execute(m_plans->colFwd[k]); });
    // The kernel carries the 1 / (2nx 2ny) of the inverse transform, so that a convolution needs
    // no scaling pass of its own.
    const double scale = 1.0 / (4.0 * m_nx * m_ny);
    const std::size_t ns = spectrumSize();
    for (std::size_t i = 0; i < ns; ++i)
        spectrum[i] = m_work[i] * scale;
}

void PaddedFft::forwardField(const double* field, Complex* spectrum) {
    const int my = 2 * m_ny, cy = m_ny + 1;
    parts([&](int k) {
        const Plans& p = *m_plans;
        for (int i = p.fieldRow0[k]; i < p.fieldRow0[k + 1]; ++i) {
            double* row = m_real.get() + static_cast<std::size_t>(i) * my;
            std::memcpy(row, field + static_cast<std::size_t>(i) * m_ny, sizeof(double) * m_ny);
            std::fill(row + m_ny, row + my, 0.0);
        }
        // The padding rows transform to zeros.
        const std::size_t zero0 = static_cast<std::size_t>(m_nx + p.fieldRow0[k]) * cy;
        const std::size_t zero1 = static_cast<std::size_t>(m_nx + p.fieldRow0[k + 1]) * cy;
        std::fill(m_work.get() + zero0, m_work.get() + zero1, Complex(0.0, 0.0));
        fftw_execute(p.rowField[k]);
    });
    parts([this](int k) { fftw_execute(m_plans->colFwd[k]); });
    if (spectrum != m_work.get())
        std::memcpy(static_cast<void*>(spectrum), m_work.get(), spectrumSize() * sizeof(Complex));
}

void PaddedFft::inverseField(Complex* spectrum, double* field) {
    if (spectrum != m_work.get())
        std::memcpy(static_cast<void*>(m_work.get()), spectrum, spectrumSize() * sizeof(Complex));
    parts([this](int k) { fftw_execute(m_plans->colInv[k]); });
    const int my = 2 * m_ny;
    parts([&](int k) {
        const Plans& p = *m_plans;
        fftw_execute(p.rowInv[k]);
        for (int i = p.fieldRow0[k]; i < p.fieldRow0[k + 1]; ++i)
            std::memcpy(field + static_cast<std::size_t>(i) * m_ny, m_real.get() + static_cast<std::size_t>(i) * my,
                        sizeof(double) * m_ny);
    });
}

void PaddedFft::convolve(const Complex* kernelSpectrum, const double* field, double* result) {
    forwardField(field, m_work.get());
    const std::size_t ns = spectrumSize();
    parts([&](int k) {
        const std::size_t a = m_threads == 2 ? (k == 0 ? 0 : ns / 2) : 0;
        const std::size_t b = m_threads == 2 ? (k == 0 ? ns / 2 : ns) : ns;
        Complex* w = m_work.get();
        for (std::size_t i = a; i < b; ++i)
            w[i] *= kernelSpectrum[i];
    });
    inverseField(m_work.get(), result);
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
