#pragma once
// A full-slip stress grid over the section through the contact: nine rows
// (x, z, sigma_x, sigma_z, sigma_y, tau_xz, T1, von Mises, T2), one column per
// grid point. Coordinates in m, stresses in Pa.
#include <vector>

namespace calvoro {

struct StressGrid {
    int rows = 0;
    int cols = 0;
    std::vector<double> data; // row-major: data[r * cols + c]

    void resize(int r, int c) {
        rows = r;
        cols = c;
        data.assign(static_cast<std::size_t>(r) * static_cast<std::size_t>(c), 0.0);
    }
    double& at(int r, int c) { return data[static_cast<std::size_t>(r) * cols + c]; }
    double at(int r, int c) const { return data[static_cast<std::size_t>(r) * cols + c]; }
    bool empty() const { return data.empty(); }
};

} // namespace calvoro
