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
        Unresolved,   // the contact spans too few cells of the grid to resolve its pressure
        NotConverged, // the conjugate gradient stopped on its cap
        OutOfMemory,  // the grid needs more memory than the machine has
        Cancelled,    // the caller asked to stop
    };
    SolverError(Kind kind, const std::string& message) : std::runtime_error(message), m_kind(kind) {}
    // A table refused at a place: its line and column (from 1; 0 where the fault has none), so
    // that a window can say where in its own words.
    SolverError(Kind kind, const std::string& message, int line, int column)
        : std::runtime_error(message), m_kind(kind), m_line(line), m_column(column) {}
    Kind kind() const { return m_kind; }
    int line() const { return m_line; }
    int column() const { return m_column; }

private:
    Kind m_kind;
    int m_line = 0, m_column = 0;
};

} // namespace calvoro::halfspace
