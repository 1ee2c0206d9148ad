#pragma once
// Linear convolution of a field of nx by ny cells with an influence kernel by a zero-padded FFT of
// 2nx by 2ny points (discrete-convolution FFT, Liu, Wang & Liu 2000, Wear 243), on FFTW 3 in double
// precision. The 2-D transforms run as a pass over the rows and a pass over blocks of columns, each
// split over two threads when the grid is large enough to gain from it. A block of columns is copied
// into a small contiguous buffer, where the forward transform, the product with the kernel and the
// inverse transform run while it stays in the cache.
#include <array>
#include <complex>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace calvoro::halfspace {

using Complex = std::complex<double>;

// Runs two jobs at once: one on a thread it keeps, one on the caller's. A job is a plain function
// of the part (0 or 1) it does.
class TwoWayRunner {
public:
    TwoWayRunner();
    ~TwoWayRunner();
    TwoWayRunner(const TwoWayRunner&) = delete;
    TwoWayRunner& operator=(const TwoWayRunner&) = delete;
    void run(const std::function<void(int)>& job);

private:
    void loop();
    std::mutex m_mutex;
    std::condition_variable m_wake, m_done;
    const std::function<void(int)>* m_job = nullptr;
    bool m_pending = false, m_quit = false;
    std::thread m_thread;
};

// Memory of FFTW's own allocator (aligned for its vector instructions), freed with it.
struct FftwFree {
    void operator()(void* p) const;
};
template <class T> using FftwArray = std::unique_ptr<T[], FftwFree>;

// The transforms of one padded size with their buffers. Plans are made once, at construction:
// FFTW's planner is not re-entrant, so every plan of the program is made under one mutex.
class PaddedFft {
public:
    // nx, ny: cells of the field; threads 1 or 2.
    PaddedFft(int nx, int ny, int threads);
    ~PaddedFft();
    PaddedFft(const PaddedFft&) = delete;
    PaddedFft& operator=(const PaddedFft&) = delete;

    int nx() const { return m_nx; }
    int ny() const { return m_ny; }
    int paddedX() const { return 2 * m_nx; }
    int paddedY() const { return 2 * m_ny; }
    // Complex values of a spectrum: ny + 1 columns (y frequencies) of 2nx (x frequencies, fastest).
    std::size_t spectrumSize() const { return static_cast<std::size_t>(2 * m_nx) * static_cast<std::size_t>(m_ny + 1); }

    // Spectrum of a kernel given on the whole padded grid (2nx by 2ny, y fastest), with the offset
    // -k stored at 2n - k (wrapped).
    void forwardPadded(const double* padded, Complex* spectrum);
    // Spectrum of a field of nx by ny cells (y fastest), zero beyond it.
    void forwardField(const double* field, Complex* spectrum);
    // The spectrum of a kernel of parities parityX and parityY (+1 even, -1 odd), given on its first
    // quadrant of offsets ((nx + 1) by (ny + 1), x fastest, zero at the offsets nx and ny), by the
    // cosine or sine transform each direction's symmetry allows, on a quarter of forwardPadded's
    // points. The spectrum at (u, v) is (-i)^(number of odd directions) times the real value
    // out[v (nx + 1) + u] for u <= nx, parityX times that of 2nx - u above; scaled like
    // forwardPadded's.
    void symmetricSpectrum(const double* quadrant, int parityX, int parityY, double* out);
    // The nx by ny cells of the convolution whose spectrum is `spectrum` (the product of a field's
    // and a kernel's spectra).
    void inverseField(const Complex* spectrum, double* field);
    // field -> kernel (*) field, with kernelSpectrum from forwardPadded.
    void convolve(const Complex* kernelSpectrum, const double* field, double* result);
    // The same for a kernel even in x and y, with evenSpectrum from symmetricSpectrum (parities +1,
    // +1): a real spectrum of a quarter of the size, so a quarter of the memory read per product.
    void convolveSymmetric(const double* evenSpectrum, const double* field, double* result);

    // Bytes the object holds for nx by ny cells (before it is made).
    static double bytesNeeded(int nx, int ny);

private:
    // Columns per block: 8 columns of 2nx values stay in the second-level cache up to large grids.
    static constexpr int kBlock = 8;
    void parts(const std::function<void(int)>& job);
    // The product of a block of transformed columns (count columns of 2nx values from column c0)
    // with a kernel's spectrum, in place.
    using BlockProduct = std::function<void(Complex* block, int c0, int count)>;
    // field -> inverse(product(forward(field))): the row pass, the column blocks with the product,
    // and the inverse row pass.
    void convolveBlocks(const double* field, double* result, const BlockProduct& product);
    // The field's nx rows into m_real (zero-padded) and their row transforms into m_work.
    void fieldRows(int part, const double* field);
    // The inverse row transforms of m_work's nx rows and the field's cells out of m_real.
    void resultRows(int part, double* field);
    // Columns [c0, c0 + count) of m_work's first `rows` rows into the block buffer, zero below.
    void gather(int part, int c0, int count, int rows);
    void scatter(int part, int c0, int count);
    void columnTransform(int part, int count, bool forward);
    int blocks() const { return (m_ny + 1 + kBlock - 1) / kBlock; }
    // Blocks [from, to) of a part.
    void blockRange(int part, int& from, int& to) const;
    // The symmetric transform of parities (index: 2 (parityX < 0) + (parityY < 0)), planned on first use.
    void* symmetricPlan(int parityX, int parityY);

    int m_nx, m_ny, m_threads;
    FftwArray<double> m_real;      // 2nx by 2ny
    FftwArray<Complex> m_work;     // 2nx rows of ny + 1
    FftwArray<Complex> m_block[2]; // per part: kBlock columns of 2nx
    FftwArray<double> m_quadrant;  // (nx + 1) by (ny + 1), made on the first symmetric transform
    // Plans per part (two halves when threads = 2): rows of the field, all rows, inverse rows, and
    // the column blocks (a full block and the last, shorter one).
    struct Plans;
    std::unique_ptr<Plans> m_plans;
    std::unique_ptr<TwoWayRunner> m_runner;
};

// The transforms a solver keeps, one per padded size and thread count.
class FftPlanCache {
public:
    // slot: a second transform of the same size for a second thread (0 or 1).
    PaddedFft& get(int nx, int ny, int threads, int slot = 0);

private:
    std::map<std::array<int, 4>, std::unique_ptr<PaddedFft>> m_cache;
};

// Threads a grid of nx by ny cells gains from (1 for small grids, where waking a thread costs more
// than half a transform saves).
int usefulThreads(int nx, int ny);

} // namespace calvoro::halfspace
