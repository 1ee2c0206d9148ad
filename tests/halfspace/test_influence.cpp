// Influence coefficients of the contact solver: the FFT convolution against a direct sum, the
// stress kernels' symmetries against the closed forms themselves, and the closed-form stresses of
// rectangles summed over a Hertz pressure against the independent reference table of the Hertz
// field (numerical integration of Boussinesq's and Cerruti's solutions).
#include "halfspace/fftconvolution.h"
#include "halfspace/influencecoefficients.h"
#include "halfspace/subsurfacestresses.h"

#include "engine/constants.h"

#include "tests/reference_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace calvoro::halfspace;

namespace {

std::size_t wrapped(int k, int m) {
    return static_cast<std::size_t>(k < 0 ? k + m : k);
}

} // namespace

TEST(Influence, FftConvolutionIsTheDirectSum) {
    // Odd sizes and both thread counts: the padding, the blocks of columns (less than one, a full one
    // and a short one, three shared by two threads) and the split passes must not show.
    struct Case {
        const char* name;
        int nx, ny, threads;
    };
    const Case cases[] = {
        {"7 by 5, one thread", 7, 5, 1}, {"12 by 9, two threads", 12, 9, 2}, {"20 by 17, two threads", 20, 17, 2}};
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaddedFft fft(c.nx, c.ny, c.threads);
        const std::vector<double> k = displacementKernel(c.nx, c.ny, 1e-5, 2e-5, 1e11);
        std::vector<Complex> kernelSpectrum(fft.spectrumSize());
        fft.forwardPadded(k.data(), kernelSpectrum.data());
        std::vector<double> p(static_cast<std::size_t>(c.nx * c.ny)), out(p.size());
        for (double& v : p)
            v = u(rng) * 1e9;
        fft.convolve(kernelSpectrum.data(), p.data(), out.data());
        // The same kernel by its symmetric spectrum, as the contact iteration takes it.
        const std::vector<double> quadrant = displacementQuadrant(c.nx, c.ny, 1e-5, 2e-5, 1e11);
        std::vector<double> even(quadrant.size()), outEven(p.size());
        fft.symmetricSpectrum(quadrant.data(), 1, 1, even.data());
        fft.convolveSymmetric(even.data(), p.data(), outEven.data());
        double scale = 0;
        for (int i = 0; i < c.nx; ++i)
            for (int j = 0; j < c.ny; ++j) {
                double sum = 0;
                for (int a = 0; a < c.nx; ++a)
                    for (int b = 0; b < c.ny; ++b)
                        sum += k[wrapped(i - a, 2 * c.nx) * static_cast<std::size_t>(2 * c.ny) +
                                 wrapped(j - b, 2 * c.ny)] *
                               p[static_cast<std::size_t>(a * c.ny + b)];
                scale = std::max(scale, std::fabs(sum));
                EXPECT_NEAR(out[static_cast<std::size_t>(i * c.ny + j)], sum, 1e-12 * scale + 1e-300);
                EXPECT_NEAR(outEven[static_cast<std::size_t>(i * c.ny + j)], sum, 1e-12 * scale + 1e-300);
            }
    }
}

TEST(Influence, SymmetricSpectrumIsThePaddedKernelsTransform) {
    // A kernel of each parity given on its quadrant, against the full transform of the same kernel
    // mirrored onto the padded grid: the cosine and sine transforms, their phases and the mirror
    // above nx must all agree, on odd and even sizes.
    struct Case {
        int nx, ny;
    };
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    for (const Case c : {Case{7, 5}, Case{8, 12}}) {
        PaddedFft fft(c.nx, c.ny, 1);
        const int mx = 2 * c.nx, my = 2 * c.ny, wx = c.nx + 1;
        for (int px : {1, -1})
            for (int py : {1, -1}) {
                SCOPED_TRACE(std::to_string(c.nx) + " by " + std::to_string(c.ny) + ", parities " + std::to_string(px) +
                             " " + std::to_string(py));
                std::vector<double> quadrant(static_cast<std::size_t>(wx) * (c.ny + 1), 0.0);
                std::vector<double> padded(static_cast<std::size_t>(mx) * my, 0.0);
                for (int i = 0; i < c.nx; ++i)
                    for (int j = 0; j < c.ny; ++j) {
                        // An odd kernel is zero on its own axis.
                        if ((px < 0 && i == 0) || (py < 0 && j == 0))
                            continue;
                        const double v = u(rng);
                        quadrant[static_cast<std::size_t>(j) * wx + i] = v;
                        for (int si : {1, -1})
                            for (int sj : {1, -1})
                                padded[wrapped(si * i, mx) * my + wrapped(sj * j, my)] =
                                    (si < 0 ? px : 1) * (sj < 0 ? py : 1) * v;
                    }
                std::vector<Complex> want(fft.spectrumSize());
                fft.forwardPadded(padded.data(), want.data());
                std::vector<double> real(quadrant.size());
                fft.symmetricSpectrum(quadrant.data(), px, py, real.data());
                const int odd = (px < 0) + (py < 0);
                const Complex phase = odd == 0 ? Complex(1, 0) : odd == 1 ? Complex(0, -1) : Complex(-1, 0);
                double scale = 0;
                for (const Complex& w : want)
                    scale = std::max(scale, std::abs(w));
                for (int v = 0; v <= c.ny; ++v)
                    for (int f = 0; f < mx; ++f) {
                        const int g = f > c.nx ? mx - f : f;
                        const double r = (f > c.nx ? px : 1) * real[static_cast<std::size_t>(v) * wx + g];
                        const Complex w = want[static_cast<std::size_t>(v) * mx + f];
                        EXPECT_NEAR(std::abs(phase * r - w), 0.0, 1e-13 * scale) << "frequency " << f << ", " << v;
                    }
            }
    }
}

TEST(Influence, DisplacementOfOneCellIsLovesClosedForm) {
    // The centre of a square of side 2c under pressure p sinks by 8 c p ln(1 + sqrt 2) / (pi E*)
    // (Love 1929): with the compliance of both bodies in E*.
    const double c = 1e-4, Estar = 1.1e11;
    const std::vector<double> k = displacementKernel(4, 4, 2 * c, 2 * c, Estar);
    EXPECT_NEAR(k[0], 8 * c * std::log(1 + std::sqrt(2.0)) / (calvoro::kTruePi * Estar), 1e-14 * k[0]);
}

TEST(Influence, StressKernelsHoldTheClosedFormsAtEveryOffset) {
    // The kernels are filled from one quadrant by the parity of each component; every offset must
    // still be the closed form of its own cell, with the traction's share.
    const int nx = 6, ny = 5;
    const double dx = 1.0, dy = 0.7, z = 0.4, nu = 0.27, mu = 0.3;
    std::array<std::vector<double>, 6> kernels;
    stressKernels(nx, ny, dx, dy, z, nu, mu, kernels);
    for (int i = -(nx - 1); i < nx; ++i)
        for (int j = -(ny - 1); j < ny; ++j) {
            const auto s = rectangleStresses(i * dx, j * dy, z, dx, dy, nu);
            for (int c = 0; c < 6; ++c) {
                const double want = s[static_cast<std::size_t>(c)] + mu * s[static_cast<std::size_t>(6 + c)];
                const double got =
                    kernels[static_cast<std::size_t>(c)][wrapped(i, 2 * nx) * (2 * ny) + wrapped(j, 2 * ny)];
                EXPECT_NEAR(got, want, 1e-12) << "offset " << i << ", " << j << " component " << c;
            }
        }
}

TEST(Influence, RectanglesOverAHertzPressureGiveTheReferenceField) {
    // The Hertz pressure p0 sqrt(1 - x^2 - (y/Beta)^2) on 161 by 161 cells over its ellipse, each cell
    // loaded with the pressure at its centre; the stresses at the table's points below the surface
    // (z >= 0.25, where the cells' steps have faded) by summing the closed forms of all cells.
    calvoro::test::ReferenceTable table(std::string(CALVORO_TEST_DATA_DIR) + "/stress_field_points.csv");
    ASSERT_TRUE(table.ok()) << table.error();
    // An odd count keeps the table's points off the cell corners, where the closed forms lose their
    // digits (the solver's own points always lie half a cell off them).
    const int n = 161;
    const char* normal[6] = {"SXn", "SYn", "SZn", "TXYn", "TXZn", "TYZn"};
    const char* tangential[6] = {"SXt", "SYt", "SZt", "TXYt", "TXZt", "TYZt"};
    int compared = 0;
    for (std::size_t r = 0; r < table.size(); ++r) {
        const auto row = table[r];
        const double z = row["z"];
        if (z < 0.25)
            continue;
        const double beta = row["Beta"], nu = row["nu"], x = row["x"], y = row["y"];
        const double dx = 2.0 / n, dy = 2.0 * beta / n;
        std::array<double, 12> sum{};
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                const double xc = -1 + (i + 0.5) * dx, yc = -beta + (j + 0.5) * dy;
                const double f = 1 - xc * xc - yc * yc / (beta * beta);
                if (f <= 0)
                    continue;
                const double p = std::sqrt(f);
                const auto s = rectangleStresses(x - xc, y - yc, z, dx, dy, nu);
                for (std::size_t k = 0; k < 12; ++k)
                    sum[k] += p * s[k];
            }
        for (std::size_t k = 0; k < 6; ++k) {
            // The table gives the stresses of the traction in +x; tension positive in both.
            EXPECT_NEAR(sum[k], row[normal[k]], 2e-3) << "row " << r << " " << normal[k];
            EXPECT_NEAR(sum[6 + k], row[tangential[k]], 2e-3) << "row " << r << " " << tangential[k];
        }
        ++compared;
    }
    EXPECT_GT(compared, 0);
}

TEST(Influence, VonMisesAndTrescaOfKnownStates) {
    struct Case {
        const char* name;
        double s[6];
        double mises, tresca;
    };
    const Case cases[] = {
        {"uniaxial", {-2, 0, 0, 0, 0, 0}, 2, 2},
        {"pure shear xy", {0, 0, 0, 1, 0, 0}, std::sqrt(3.0), 2},
        {"hydrostatic", {-5, -5, -5, 0, 0, 0}, 0, 0},
        // Principal stresses 3, 1, -1 of a tensor turned about z.
        {"turned", {2, 2, -1, 1, 0, 0}, std::sqrt(12.0), 4},
        {"shear yz and xz", {0, 0, 0, 0, 1, 1}, std::sqrt(6.0), 2 * std::sqrt(2.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(vonMises(c.s), c.mises, 1e-12);
        EXPECT_NEAR(tresca(c.s), c.tresca, 1e-12);
    }
}
