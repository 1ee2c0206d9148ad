// The run of the numerical contact solver: inputs to the solver's problem, its errors to a message,
// and a last check that no number of the results is anything but finite.
#include "run/profiledrun.h"

#include "engine/engineerror.h"

#include <cmath>

namespace calvoro {

namespace {

// The brace order must follow the members of BodyShape, so a change to either must match the
// other.
halfspace::BodyShape shape(const ProfiledBody& b) {
    return halfspace::BodyShape{b.Rx, b.Ry, b.E, b.nu, b.length, b.profile, b.heightMap};
}

// The summary numbers a caller shows or writes: each must be finite.
void checkFinite(const halfspace::ContactSolution& s) {
    // An EngineError from any of these checks is caught in runProfiledContact and turns the run
    // into a failure.
    for (double v : {s.maxPressure, s.maxX, s.maxY, s.middlePressure, s.edgeToMiddle, s.middleLoad, s.middleLineP0,
                     s.middleLineB, s.halfWidthX, s.halfWidthY, s.area, s.approach, s.stiffness, s.force})
        checked(v);
    for (double v : s.pressure)
        checked(v);
    for (const auto* f : {&s.body1, &s.body2})
        if (*f)
            for (const halfspace::FieldMaximum* m :
                 {&(*f)->mises, &(*f)->tresca, &(*f)->shear, &(*f)->tauXZ, &(*f)->tauYZ})
                checked(m->value + m->x + m->y + m->z);
}

} // namespace

ProfiledRunResults runProfiledContact(const ProfiledRunInputs& in, const ProfiledRunControl& control) {
    // A fresh solver per call, so nothing is shared between calls.
    halfspace::ContactSolver solver;
    return runProfiledContact(in, control, solver);
}

ProfiledRunResults runProfiledContact(const ProfiledRunInputs& in, const ProfiledRunControl& control,
                                      halfspace::ContactSolver& solver) {
    ProfiledRunResults out;
    halfspace::ContactProblem pb;
    pb.geometry.body1 = shape(in.body1);
    pb.geometry.body2 = shape(in.body2);
    pb.geometry.angle = in.dblAngle;
    pb.geometry.tilt = in.tilt;
    pb.force = in.dblFn;
    pb.resolution = in.resolution;
    pb.cellsX = in.cellsX;
    pb.cellsY = in.cellsY;
    pb.stresses = in.stresses;
    pb.depthLevels = in.depthLevels;
    pb.maxDepth = in.maxDepth;
    pb.friction = in.friction;
    halfspace::SolveControl sc;
    // Returning false stops the solver; cancellation is polled before progress is reported, so a
    // cancelled run reports no further stage, and an empty callback is never called.
    sc.progress = [&](const std::string& stage, double fraction) {
        if (control.cancelled && control.cancelled())
            return false;
        if (control.progress)
            control.progress(stage, fraction);
        return true;
    };
    try {
        out.solution = solver.solve(pb, sc);
        checkFinite(out.solution);
        // ok is set only after the finiteness check passes.
        out.ok = true;
    } catch (const halfspace::SolverError& e) {
        out.message = e.what();
        out.errorKind = e.kind();
        out.errorLine = e.line();
        out.errorColumn = e.column();
        // The solution is cleared so that no part of a failed run reaches the caller.
        out.solution = {};
    } catch (const EngineError& e) {
        out.message = std::string("The solution has a number out of range: ") + e.what();
        // A number out of range is reported as NotConverged, with line and column left at 0;
        // exceptions of any other type are not caught here.
        out.errorKind = halfspace::SolverError::Kind::NotConverged;
        out.solution = {};
    }
    return out;
}

} // namespace calvoro
