#pragma once
// Run-time error trapping for the engines: checked arithmetic that throws one
// small exception type, so a procedure with a handler can log the failure and
// return its failure value, and NaN or infinity never reaches a result.
#include <cmath>
#include <stdexcept>
#include <string>

namespace calvoro {

// Descriptions follow the classic run-time error texts the error log shows.
class EngineError : public std::runtime_error {
public:
    enum class Kind { DivisionByZero, Overflow, InvalidArgument };
    EngineError(Kind kind, const std::string& description) : std::runtime_error(description), m_kind(kind) {}
    Kind kind() const { return m_kind; }
    // The classic error numbers: 11 division by zero, 6 overflow, 5 invalid argument.
    int number() const;

    static EngineError divisionByZero();
    static EngineError overflow();
    static EngineError invalidArgument();

private:
    Kind m_kind;
};

// Throws Overflow when v is not finite; returns v otherwise.
double checked(double v);

// a / b: division by zero (or 0/0, reported as overflow) and overflow throw.
double cdiv(double a, double b);
// sqrt(x) for x >= 0; a negative argument throws InvalidArgument.
double csqrt(double x);
// ln(x) for x > 0; otherwise InvalidArgument.
double clog(double x);
// exp(x); overflow throws.
double cexp(double x);
// pow(a, b) with the checks of the classic "^" operator.
double cpow(double a, double b);
// a * b, a + b, a - b with overflow checks.
double cmul(double a, double b);
double cadd(double a, double b);
double csub(double a, double b);

} // namespace calvoro
