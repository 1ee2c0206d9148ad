#pragma once
// The run of the numerical contact solver for finite, profiled and misaligned bodies: typed inputs
// (the two bodies as the Hertz engines take them, with lengths, axial profiles, tilt and height
// maps, and the grid's resolution) in, typed results out. The one function calvoro-cli, the Python
// module and a window call; safe to call from any thread, each call with its own state. SI units.
#include "halfspace/contactgeometry.h"
#include "halfspace/profiledcontact.h"
#include "halfspace/solvererror.h"

#include <functional>
#include <optional>
#include <string>

namespace calvoro {

struct ProfiledBody {
    double Rx = 0, Ry = 0;                         // principal radii, m (kInfiniteRadius: flat)
    double E = 0, nu = 0;                          // Pa, -
    std::optional<double> length;                  // along the roller axis, m; none: unbounded
    halfspace::AxialProfile profile;               // with a length
    std::optional<halfspace::HeightMap> heightMap; // added to the surface, m
};

struct ProfiledRunInputs {
    ProfiledBody body1, body2;
    double dblFn = 0;    // normal force, N
    double dblAngle = 0; // between the principal planes, degrees
    double tilt = 0;     // of body 1's axis in the plane of the load, rad
    halfspace::Resolution resolution = halfspace::Resolution::Normal;
    int cellsX = 0, cellsY = 0; // with Resolution::Cells
    bool stresses = true;
    int depthLevels = 32;
    double maxDepth = 0; // m; 0: 2.5 times the smaller half width
    double friction = 0; // sliding traction mu p on body 1 in +x
};

struct ProfiledRunResults {
    bool ok = false;
    // Why there are no results: the solver's message and its kind.
    std::string message;
    halfspace::SolverError::Kind errorKind = halfspace::SolverError::Kind::BadInput;
    int errorLine = 0, errorColumn = 0; // a table refused: where (from 1; 0 without a place)
    halfspace::ContactSolution solution;
};

struct ProfiledRunControl {
    // Stage ("grid", "pressure", "stiffness", "stresses 1", "stresses 2", "done") and its share done.
    std::function<void(const std::string& stage, double fraction)> progress;
    // Polled during the run; true stops it (results not ok, errorKind Cancelled): a worker thread's
    // newer input wins this way.
    std::function<bool()> cancelled;
};

// One run with a solver of its own (its FFT plans made for this run).
ProfiledRunResults runProfiledContact(const ProfiledRunInputs& inputs, const ProfiledRunControl& control = {});
// One run with a solver the caller keeps, so that its plans serve the next run of the same grid
// (one thread at a time per solver).
ProfiledRunResults runProfiledContact(const ProfiledRunInputs& inputs, const ProfiledRunControl& control,
                                      halfspace::ContactSolver& solver);

} // namespace calvoro
