#pragma once
// Run-time error trapping for the engines: checked arithmetic that throws one
// small exception type, so a procedure with a handler can log the failure and
// return its failure value, and NaN or infinity never reaches a result.
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace calvoro {

// Descriptions follow the classic run-time error texts the error log shows; a domain
// error carries its own text naming the argument, the rule and the value.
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
    // An argument outside a function's domain, e.g. "CarlsonF: argument x must be >= 0, but got -1".
    static EngineError domainError(const std::string& description);

private:
    Kind m_kind;
};

// The checked operations. Each computes the plain operation and returns it when the result
// is an ordinary finite number; anything else goes to the out-of-line check, which throws the
// error the classic runtime raises for it. The plain path is inline because the stress fields
// and the Carlson duplications run these operations millions of times per calculation.
//
//   checked(v)    v itself; Overflow when v is not finite
//   cdiv(a, b)    a / b; DivisionByZero for b = 0 (Overflow for 0/0), Overflow when not finite
//   csqrt(x)      sqrt(x); InvalidArgument for x < 0 or NaN
//   clog(x)       ln(x); InvalidArgument for x <= 0 or NaN
//   catan(x)      arctan(x); Overflow for an argument that is not finite
//   cmul, cadd, csub   a * b, a + b, a - b; Overflow when not finite
//   cexp(x), cpow(a, b)   exp and the classic "^" operator with its checks (out of line)
namespace detail {
[[noreturn]] void throwNotFinite();
double checkedDivSlow(double a, double b);
double checkedSqrtSlow(double x);
double checkedLogSlow(double x);
} // namespace detail

inline double checked(double v) {
    if (!std::isfinite(v))
        detail::throwNotFinite();
    return v;
}
inline double cdiv(double a, double b) {
    const double r = a / b;
    return b != 0.0 && std::isfinite(r) ? r : detail::checkedDivSlow(a, b);
}
inline double csqrt(double x) {
    return x >= 0.0 && x <= std::numeric_limits<double>::max() ? std::sqrt(x) : detail::checkedSqrtSlow(x);
}
inline double clog(double x) {
    return x > 0.0 && x <= std::numeric_limits<double>::max() ? std::log(x) : detail::checkedLogSlow(x);
}
inline double catan(double x) {
    return std::atan(checked(x));
}
inline double cmul(double a, double b) {
    return checked(a * b);
}
inline double cadd(double a, double b) {
    return checked(a + b);
}
inline double csub(double a, double b) {
    return checked(a - b);
}
double cexp(double x);
double cpow(double a, double b);

} // namespace calvoro
