// Writes the fit-coefficient table of the subsurface stress maxima on the axis of
// symmetry of an elliptical Hertz contact: for nu = 0.025 ... 0.5 and r = b/a in
// [0, 1] it finds the largest von Mises and shear stress (divided by p0) and their
// depths (divided by b) from the closed-form stress field, fits each quantity by a
// quartic in r and writes the table: 83 lines, CR LF, "c4;c3;c2;c1;c0".
//
// Usage: misestrescafits <output file>   (no argument: the table goes to stdout)
// On stderr it reports, per Poisson's ratio and quantity, the largest deviation of
// the table's quartic from the computed maxima over r (run.txt keeps the last run).
#include "engine/stressfield.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace calvoro;

namespace {

// Rows whose coefficients are fixed by the program's history; they stay verbatim.
const std::map<int, std::string> kGivenRows = {
    {0, "-12.925339854;33.9139093955;-31.8726295194;12.3918038763;-1.1496315181"},
    {11, "-0.3733820067;1.0701282804;-1.051331041;0.1204668142;0.7152720858"},
    {32, "-0.3098311238;0.8084586774;-0.6472076114;-0.1654648576;0.7950422217"},
    {53, "-0.0153042619;0.0977113537;-0.212950342;0.1958307332;0.5548020394"},
    {74, "-0.0942899463;0.2881557001;-0.3406134021;0.1545918854;0.3018762754"},
    {82, "-0.0118235891;0.0516298942;-0.078693206;0.0051107243;0.3000345844"},
};

const char* const kQuantity[4] = {"von Mises depth/b", "shear depth/b", "von Mises/p0", "shear/p0"};

struct AxisStress {
    double mises, shear;
};

// Stresses on the axis at depth zeta = z/b, divided by p0. r = 0 is the plane-strain
// line contact; otherwise the elliptical field with its x axis along b (Beta = a/b).
AxisStress axisStress(double nu, double r, double zeta, const EngineHost& host) {
    double sx, sy, sz;
    if (r == 0) {
        const double q = std::sqrt(1 + zeta * zeta);
        sz = -1 / q;
        sx = -((1 + 2 * zeta * zeta) / q - 2 * zeta);
        sy = nu * (sx + sz);
    } else {
        StressComponents s;
        STRESS(nu, 1 / r, 0, 0, zeta, s, host);
        sx = s.SXn;
        sy = s.SYn;
        sz = s.SZn;
    }
    const double mises = std::sqrt(((sx - sy) * (sx - sy) + (sy - sz) * (sy - sz) + (sz - sx) * (sz - sx)) / 2);
    const double shear = std::fmax(std::fabs(sz - sx), std::fabs(sz - sy)) / 2;
    return {mises, shear};
}

struct Maximum {
    double value, depth;
};

// Largest value over 0 <= zeta <= 3: dense sampling, then golden-section refinement
// between the neighbours of the best sample (the surface sample may be the maximum).
template <class F> Maximum maximise(F f) {
    const int n = 1500;
    const double h = 3.0 / n;
    int best = 0;
    double bestValue = f(0.0);
    for (int i = 1; i <= n; ++i) {
        const double v = f(i * h);
        if (v > bestValue) {
            bestValue = v;
            best = i;
        }
    }
    double lo = std::fmax(0.0, (best - 1) * h), hi = (best + 1) * h;
    const double g = (std::sqrt(5.0) - 1) / 2;
    double x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
    double f1 = f(x1), f2 = f(x2);
    for (int it = 0; it < 80 && hi - lo > 1e-12; ++it) {
        if (f1 < f2) {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + g * (hi - lo);
            f2 = f(x2);
        } else {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - g * (hi - lo);
            f1 = f(x1);
        }
    }
    const double x = (lo + hi) / 2, v = f(x);
    return v >= bestValue ? Maximum{v, x} : Maximum{bestValue, best * h};
}

// Least-squares quartic through (r_i, y_i); returns c4..c0.
std::array<double, 5> fitQuartic(const std::vector<double>& r, const std::vector<double>& y) {
    double m[5][6] = {};
    for (std::size_t i = 0; i < r.size(); ++i) {
        double p[5];
        p[0] = 1;
        for (int k = 1; k < 5; ++k)
            p[k] = p[k - 1] * r[i];
        for (int a = 0; a < 5; ++a) {
            for (int b = 0; b < 5; ++b)
                m[a][b] += p[a] * p[b];
            m[a][5] += p[a] * y[i];
        }
    }
    for (int c = 0; c < 5; ++c) { // Gauss-Jordan with partial pivoting
        int piv = c;
        for (int a = c + 1; a < 5; ++a)
            if (std::fabs(m[a][c]) > std::fabs(m[piv][c]))
                piv = a;
        for (int b = 0; b < 6; ++b)
            std::swap(m[c][b], m[piv][b]);
        for (int a = 0; a < 5; ++a) {
            if (a == c)
                continue;
            const double f = m[a][c] / m[c][c];
            for (int b = c; b < 6; ++b)
                m[a][b] -= f * m[c][b];
        }
    }
    std::array<double, 5> coef; // c0..c4
    for (int a = 0; a < 5; ++a)
        coef[a] = m[a][5] / m[a][a];
    return {coef[4], coef[3], coef[2], coef[1], coef[0]};
}

// Ten decimals, trailing zeros dropped, as in the historic rows.
std::string number(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.10f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    if (s == "-0" || s.empty())
        s = "0";
    return s;
}

} // namespace

int main(int argc, char** argv) {
    EngineHost host;
    const int nR = 101;
    std::vector<double> rs(nR);
    for (int i = 0; i < nR; ++i)
        rs[i] = i / double(nR - 1);

    // block k: 0 von Mises depth, 1 shear depth, 2 von Mises max, 3 shear max
    std::vector<std::string> lines(83, "0;0;0;0;0");
    for (int j = 0; j < 20; ++j) {
        const double nu = 0.025 * (j + 1);
        std::vector<double> misesDepth(nR), shearDepth(nR), misesMax(nR), shearMax(nR);
        for (int i = 0; i < nR; ++i) {
            const Maximum vm = maximise([&](double z) { return axisStress(nu, rs[i], z, host).mises; });
            const Maximum sh = maximise([&](double z) { return axisStress(nu, rs[i], z, host).shear; });
            misesDepth[i] = vm.depth;
            misesMax[i] = vm.value;
            shearDepth[i] = sh.depth;
            shearMax[i] = sh.value;
        }
        const std::vector<double>* data[4] = {&misesDepth, &shearDepth, &misesMax, &shearMax};
        std::fprintf(stderr, "nu=%.3f", nu);
        for (int k = 0; k < 4; ++k) {
            const int line = 21 * k + j;
            auto it = kGivenRows.find(line);
            std::array<double, 5> c;
            if (it != kGivenRows.end()) {
                lines[line] = it->second;
                std::stringstream ss(it->second);
                std::string field;
                for (double& v : c) {
                    std::getline(ss, field, ';');
                    v = std::stod(field);
                }
            } else {
                c = fitQuartic(rs, *data[k]);
                lines[line] =
                    number(c[0]) + ";" + number(c[1]) + ";" + number(c[2]) + ";" + number(c[3]) + ";" + number(c[4]);
            }
            // Largest deviation of the row's quartic from the computed maxima over r.
            double worst = 0;
            for (int i = 0; i < nR; ++i) {
                const double r = rs[i];
                const double p = (((c[0] * r + c[1]) * r + c[2]) * r + c[3]) * r + c[4];
                worst = std::fmax(worst, std::fabs(p - (*data[k])[i]));
            }
            std::fprintf(stderr, "  %s %.4f%s", kQuantity[k], worst, it != kGivenRows.end() ? " (given)" : "");
        }
        std::fprintf(stderr, "\n");
    }
    std::ostringstream out;
    for (const std::string& l : lines)
        out << l << "\r\n";
    if (argc > 1) {
        std::ofstream f(argv[1], std::ios::binary);
        f << out.str();
        if (!f) {
            std::cerr << "cannot write " << argv[1] << "\n";
            return 1;
        }
    } else {
        std::cout << out.str();
    }
    return 0;
}
