#pragma once
// Stresses below the surface of a computed pressure (Pa; depth z in m, positive into the body): the
// closed-form stresses of uniform pressure and shear traction on each cell (Love 1929; Cerruti) as
// influence coefficients, convolved by zero-padded FFT one depth level at a time. Von Mises, Tresca
// (sigma1 - sigma3), the largest shear ((sigma1 - sigma3) / 2) and the orthogonal shears tau_xz and
// tau_yz, on the sections through a chosen cell and as maxima over the whole field.
#include "halfspace/fftconvolution.h"

#include <functional>
#include <vector>

namespace calvoro::halfspace {

// A maximum over the field and where it is (m).
struct FieldMaximum {
    double value = 0; // Pa
    double x = 0, y = 0, z = 0;
};

// One stress measure on a section: values[level * positions + k].
struct StressSection {
    std::vector<double> position; // m, along the section
    std::vector<double> mises, tresca, tauXZ, tauYZ;
};

struct BodyStressField {
    double nu = 0;
    std::vector<double> depth;                       // m, the levels
    FieldMaximum mises, tresca, shear, tauXZ, tauYZ; // tau: largest |tau|
    StressSection acrossAxis;                        // along x through the chosen cell
    StressSection alongAxis;                         // along y through the chosen cell
};

struct StressGrid {
    int nx = 0, ny = 0;
    double dx = 0, dy = 0;
    std::vector<double> x, y; // cell centres, m
};

// The stresses of `pressure` (nx by ny, y fastest) with the traction tractionFactor p in +x, on
// `levels` depths from 0 to maxDepth, for a body of Poisson's ratio nu; sections through cell
// (sectionI, sectionJ). keepGoing(fraction done) returns false to stop (SolverError Cancelled).
BodyStressField subsurfaceStresses(FftPlanCache& cache, const StressGrid& grid, const std::vector<double>& pressure,
                                   double nu, double tractionFactor, int levels, double maxDepth, int sectionI,
                                   int sectionJ, const std::function<bool(double)>& keepGoing);

// Bytes the stresses of an nx by ny grid hold at once (both threads).
double subsurfaceBytes(int nx, int ny);

// Von Mises and Tresca of one stress state (xx, yy, zz, xy, xz, yz), Pa.
double vonMises(const double* s);
double tresca(const double* s);

} // namespace calvoro::halfspace
