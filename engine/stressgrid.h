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
    // The shape r x c without clearing what the storage holds: for callers that write every element.
    void reshape(int r, int c) {
        rows = r;
        cols = c;
        data.resize(static_cast<std::size_t>(r) * static_cast<std::size_t>(c));
    }
    double& at(int r, int c) { return data[static_cast<std::size_t>(r) * cols + c]; }
    double at(int r, int c) const { return data[static_cast<std::size_t>(r) * cols + c]; }
    const double* row(int r) const { return data.data() + static_cast<std::size_t>(r) * cols; }
    bool empty() const { return data.empty(); }
};

// Keeps a full-slip field as the copy of its body (1 or 2), which the contour plots read; any
// other body number keeps none.
inline void keepBodyField(const StressGrid& field, int body, StressGrid& body1, StressGrid& body2) {
    if (body == 1)
        body1 = field;
    else if (body == 2)
        body2 = field;
}

} // namespace calvoro
