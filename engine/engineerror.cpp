/*
 * Builds the engine's error values and holds the out-of-line halves of the checked arithmetic. The
 * inline checks in the header fall through to these only when a result is not an ordinary finite
 * number. Each then throws the error kind the classic runtime raises for that case.
 */
#include "engine/engineerror.h"

namespace calvoro {

int EngineError::number() const {
    switch (m_kind) {
    case Kind::DivisionByZero:
        return 11;
    case Kind::Overflow:
        return 6;
    case Kind::InvalidArgument:
        return 5;
    }
    // Reached only if m_kind holds a value outside the three listed kinds; it then reports as an
    // invalid argument.
    return 5;
}

EngineError EngineError::divisionByZero() {
    return EngineError(Kind::DivisionByZero, "Division by zero");
}
EngineError EngineError::overflow() {
    return EngineError(Kind::Overflow, "Overflow");
}
EngineError EngineError::invalidArgument() {
    return EngineError(Kind::InvalidArgument, "Invalid procedure call or argument");
}
EngineError EngineError::domainError(const std::string& description) {
    return EngineError(Kind::InvalidArgument, description);
}

namespace detail {

void throwNotFinite() {
    throw EngineError::overflow();
}

// Called once the inline a / b has failed, so b is zero or the quotient is not finite: 0/0 or
// NaN/0 throws Overflow, 1/0 DivisionByZero, and 1e308/1e-10 passes the zero test and fails in
// checked as Overflow.
double checkedDivSlow(double a, double b) {
    if (b == 0.0) {
        // 0/0 is an overflow in the classic runtime, anything else over 0 a division by zero.
        if (a == 0.0 || std::isnan(a))
            throw EngineError::overflow();
        throw EngineError::divisionByZero();
    }
    return checked(a / b);
}

double checkedSqrtSlow(double x) {
    if (std::isnan(x) || x < 0.0)
        throw EngineError::invalidArgument();
    return checked(std::sqrt(x));
}

double checkedLogSlow(double x) {
    if (std::isnan(x) || x <= 0.0)
        throw EngineError::invalidArgument();
    return checked(std::log(x));
}

} // namespace detail

double cexp(double x) {
    return checked(std::exp(checked(x)));
}

// Both arguments are checked first, so an infinite or NaN argument is an Overflow before the
// domain tests run; (-8)^(1/3), a negative base with a fractional exponent, is an invalid
// argument.
double cpow(double a, double b) {
    checked(a);
    checked(b);
    if (a == 0.0 && b < 0.0)
        throw EngineError::divisionByZero();
    if (a < 0.0 && b != std::floor(b))
        throw EngineError::invalidArgument();
    return checked(std::pow(a, b));
}

} // namespace calvoro
