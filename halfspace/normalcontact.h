#pragma once
// Frictionless normal contact of two elastic half-spaces under a given force on a grid of cells:
// the constrained conjugate gradient of Polonsky & Keer (1999, Wear 231), with the surface
// displacements by zero-padded FFT convolution. Pressures in Pa, gaps and approach in m.
#include "halfspace/fftconvolution.h"

#include <functional>
#include <vector>

namespace calvoro::halfspace {

struct NormalContactControl {
    // Relative change of the pressure (sum of |p - p_previous| over sum of p) at which the
    // iteration has converged, and the cap of iterations; a solve stopped on the cap is an error.
    double tolerance = 0;
    int maxIterations = 0;
    // Called every few iterations with the iteration and the relative change; returns false to stop.
    std::function<bool(int, double)> keepGoing;
    // A first estimate of the pressure's shape (scaled to the force), or null.
    const std::vector<double>* start = nullptr;
    // Precondition the iteration by the inverse of the kernel's circulant: about ten iterations
    // instead of 25-50 on cells of about equal sides; on long thin cells (a roller's grid) the
    // plain iteration converges sooner.
    bool precondition = false;
};

struct NormalContactSolution {
    std::vector<double> pressure; // per cell, Pa
    double approach = 0;          // m, from the first touch of the undeformed gap's minimum
    int iterations = 0;
    double change = 0;               // relative pressure change of the last iteration
    double gapResidual = 0;          // largest |deformed gap| in contact / approach
    std::vector<double> deformedGap; // per cell, m: gap + displacement - approach (0 in contact)
};

// kernelSpectrum: the displacement kernel's real spectrum (PaddedFft::symmetricSpectrum of
// displacementQuadrant). The gap (m, +infinity where a body has ended) and its minimum 0. Throws SolverError
// (NotConverged, Cancelled) when the iteration stops without converging.
NormalContactSolution solveNormalContact(PaddedFft& fft, const std::vector<double>& kernelSpectrum,
                                         const std::vector<double>& gap, double cellArea, double force,
                                         const NormalContactControl& control);

// The normal stiffness dF/d(approach) (N/m) of the contact whose cells carry pressure: the
// stiffness of a rigid flat punch of the same contact area (Barber 1974), solved by conjugate
// gradients on the contact cells.
double contactStiffness(PaddedFft& fft, const std::vector<double>& kernelSpectrum, const std::vector<double>& pressure,
                        double cellArea);

} // namespace calvoro::halfspace
