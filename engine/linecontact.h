#pragma once
// The line contact engine: the Hertz solution of two parallel cylinders (or a cylinder on
// a plane or in a concave cylinder) pressed together along a contact of length L, with
// roughness corrections, approach, stiffness, energy, subsurface maxima, full-slip stress
// fields, free rolling and hardness. SI units throughout (m, N, Pa, J, N/m).
#include "engine/calculation.h"
#include "engine/enginehost.h"
#include "engine/stressgrid.h"

#include <array>
#include <string>

namespace calvoro {

struct LineContactState {
    double dblTheta1 = 0, dblTheta2 = 0; // (1 - nu^2)/E of body 1 and 2, 1/Pa
    double dblR11R21 = 0;                // curvature sum 1/R11 + 1/R21, 1/m
    double dblBHertz = 0;                // half width without roughness correction, m
    double dblB = 0;                     // half width b = dblBHertz * dRcorrB, m
    double dRcorrB = 1;                  // roughness factor of the half width (1 when smooth)
    double dRcorrP = 1;                  // roughness divisor of the pressure (1 when smooth)
    double dblDeltaHertz = 0;            // elastic approach with dblBHertz, no roughness share, m
    double dblDeltaRough = 0;            // roughness share of the approach, m
    double dblSigmaMaxLine = 0;          // maximum contact pressure p0, Pa
    double dblSigmaMaxLineRef = 0;       // p0 as the pressure stage stored it, Pa
    // 0, 1 shear maxima of body 1, 2 (Pa); 2, 3 von Mises maxima (Pa); 4..7 their depth
    // coordinates (m, negative below the surface); 8 approach of the energy integration
    // (scratch, m); 9 approach at the force of the last calcDeltaZ (m); 10 stiffness Cz (N/m).
    std::array<double, 11> dblLineResults{};
    // The approach term of body 1 (2) at the force of the last calcDeltaZ came out negative and
    // was taken as 0: its distance D1 (D2) is too small for the approach formula.
    bool approachClamped1 = false, approachClamped2 = false;
    HardnessFigures hardnessLine; // of the last run that reached the hardness stage
    // Full-slip fields; one column per grid point, z running fastest.
    StressGrid StressesN;    // normal load: x, z, sigma_x, sigma_z, sigma_y, tau_xz, von Mises (no shear term)
    StressGrid StressesT;    // tangential load: x, z, sigma_x, sigma_z, sigma_y, tau_xz
    StressGrid CombiNTline;  // combined: x, z, sigma_x, sigma_z, sigma_y, tau_xz, T1, von Mises, T2
    StressGrid CombiNTline1; // CombiNTline after the last successful field of body 1
    StressGrid CombiNTline2; // the same for body 2
};

class LineContactEngine {
public:
    EngineHost host; // error log, progress, language lines

    // Runs the whole line-contact pipeline with dblR11, dblR21, dblE1/2, dblNu1/2, dblFn,
    // dblLength, dblRa1/2, uFric, dblD1, dblD2 of `in` and traction, fullSlip, bGraphsOpen,
    // iResol, chkInf21 and the load factors of `opt`. `out` is in/out: members the run does
    // not reach keep what the caller passed in. The resolution written back by a full-slip
    // field (0 becomes 2 with the graph window open) is returned in out.iResolOut.
    [[nodiscard]] bool calcLineHertz(const CalculationInputs& in, const CalculationOptions& opt,
                                     CalculationResults& out);
    const LineContactState& state() const { return m_state; }

    // Stages the graph window calls again after a calculation.
    // Half width at force F (N) and length L (m): writes dblBHertz and dblB. False for L = 0
    // or a non-positive half width.
    [[nodiscard]] bool calcB(double dblF, double dblLength, double& b);
    // Approach (m) at force F between the points at D1 in body 1 and D2 in body 2; body2Flat
    // is the "Infinite" box of R21. Writes dblDeltaHertz and index 9. True when it is >= 0.
    [[nodiscard]] bool calcDeltaZ(double dblD1, double dblD2, double dblF, double dblLength, double dblNu2,
                                  bool body2Flat, double& delta);
    // Full-slip field of one body (1 or 2) with Poisson's ratio nu and friction mu. The grid
    // follows the graph window: open, the resolution (0 becomes 2, written back); closed,
    // 140 x 70 intervals. Fills the grids, copies the combined field to CombiNTline1 or 2 on
    // success and gives the extremes of that grid and the body's shear and von Mises
    // maxima (Pa) with their depth coordinates (m), always those of the 140 x 70 grid.
    [[nodiscard]] bool calcFullSlip(double nu, double mu, double& shearMax, double& shearDepth, double& misesMax,
                                    double& misesDepth, bool graphsOpen, FieldExtremes& extremes, int body,
                                    int& resolution);

private:
    [[nodiscard]] bool calcTheta(double E1, double nu1, double E2, double nu2);
    [[nodiscard]] bool calcR12(double R11, double R21);
    [[nodiscard]] bool calcRoughnessAndTraction(double Ra1, double Ra2);
    // Stored energy W = F delta(F) - integral of delta over the force; forceTooSmall is set
    // when the integration's steps would leave the normal double range.
    [[nodiscard]] bool calEnergyLine(double F, double L, double D1, double D2, double nu2, bool body2Flat,
                                     double& energy, bool& forceTooSmall);
    [[nodiscard]] bool calcMaxLineStress(double F, double L);

    LineContactState m_state;
};

// Admissible sign combination of the radii R11 and R21 (m) of a line contact: both convex,
// or a convex one inside a larger concave one. Two of the failures set `message`.
[[nodiscard]] bool CheckLineRadii(double R11, double R21, std::string& message, const EngineHost& host);

} // namespace calvoro
