#pragma once
// The numerical contact of two real bodies under a normal force: the grid laid out from the Hertz
// estimate and the lengths, grown while the contact reaches an edge it may pass, the pressure by the
// constrained conjugate gradient, the subsurface stresses of both bodies, and what an engineer reads
// from them. SI units (m, N, Pa); x the rolling direction, y the roller axis, z the depth.
#include "halfspace/contactgeometry.h"
#include "halfspace/fftconvolution.h"
#include "halfspace/subsurfacestresses.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace calvoro::halfspace {

enum class Resolution { Coarse, Normal, Fine, Cells };

// Cells a contact must span each way for its pressure to count as resolved; a solve lays its grid
// anew over a contact that spans fewer, and refuses when that does not help.
constexpr int kMinContactCells = 8;

struct ContactProblem {
    ContactGeometry geometry;
    double force = 0; // N
    Resolution resolution = Resolution::Normal;
    int cellsX = 0, cellsY = 0; // with Resolution::Cells
    bool stresses = true;
    int depthLevels = 32;
    double maxDepth = 0; // m; 0: 2.5 times the smaller half width of the contact
    double friction = 0; // sliding traction mu p, dragging body 1 in +x (body 2 in -x)
};

// The Hertz values beside the numerical ones: the point contact's for an unbounded pair, the line
// contact's of the same force and length for a roller.
struct HertzReference {
    bool point = false;
    double p0 = 0, a = 0, b = 0, approach = 0; // point contact: a along its larger axis
    double lineP0 = 0, lineB = 0;              // line contact of the force over the length
};

struct ContactOutline {
    std::vector<double> y, xMin, xMax; // per grid row in contact, m
};

struct ContactSolution {
    StressGrid grid;
    std::vector<double> pressure; // Pa, [i * ny + j]
    double maxPressure = 0, maxX = 0, maxY = 0;
    int maxI = 0, maxJ = 0;
    // Along the axis through the middle of the contact (row middleI) and the load per unit length.
    int middleI = 0;
    std::vector<double> axisPressure, loadPerLength; // Pa, N/m, per y
    double middlePressure = 0;                       // on that row at y = 0 (the middle of the length), Pa
    double edgeToMiddle = 0;                         // maxPressure / middlePressure; 0 when the middle carries none
    double middleLoad = 0;                           // q at y = 0, N/m
    double middleLineP0 = 0, middleLineB = 0;        // Hertz line contact of that load
    double halfWidthX = 0, halfWidthY = 0;           // half extents through the maximum, m
    double centreX = 0, centreY = 0;                 // their middles, m
    double area = 0;                                 // m^2
    ContactOutline outline;
    double approach = 0, stiffness = 0; // m, N/m
    int iterations = 0;
    double change = 0, gapResidual = 0;
    int growths = 0;
    double force = 0; // the sum of the cells' loads, N
    HertzReference hertz;
    std::optional<BodyStressField> body1, body2;
};

struct SolveControl {
    // stage: "grid", "pressure", "stresses 1", "stresses 2"; fraction 0..1. False stops the solve
    // (SolverError Cancelled).
    std::function<bool(const std::string& stage, double fraction)> progress;
};

// Owns the FFT plans of the grids it has solved, so that repeated solves of one size plan once.
// One object serves one thread at a time; objects are independent.
class ContactSolver {
public:
    ContactSolution solve(const ContactProblem& problem, const SolveControl& control = {});
    // Cells per direction of each resolution.
    static int cellsFor(Resolution r);
    // Largest memory a problem needs (bytes) before anything is allocated.
    static double bytesNeeded(int nx, int ny, bool stresses);

private:
    ContactSolution solveChecked(const ContactProblem& problem, const SolveControl& control);
    FftPlanCache m_plans;
};

// Memory the machine has free for a new grid (bytes).
double availableMemory();

} // namespace calvoro::halfspace
