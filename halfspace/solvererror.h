#pragma once
// The one error type of the contact solver: what was wrong, in words for the user, and its kind,
// so that a caller can tell bad input from a solve that could not finish.
#include <stdexcept>
#include <string>

namespace calvoro::halfspace {

class SolverError : public std::runtime_error {
public:
    enum class Kind {
        BadInput,     // a value outside its domain (a length of 0, a negative radius, ...)
        BadTable,     // a profile table or height map that cannot be read
        LiftOff,      // the tilt lifts the roller off the other body: it rests on its end
        Truncated,    // the contact kept reaching the edge of the grid
        NotConverged, // the conjugate gradient stopped on its cap
        OutOfMemory,  // the grid needs more memory than the machine has
        Cancelled,    // the caller asked to stop
    };
    SolverError(Kind kind, const std::string& message) : std::runtime_error(message), m_kind(kind) {}
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

} // namespace calvoro::halfspace
