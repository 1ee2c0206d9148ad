// The range of each input's value: finite everywhere, and not negative where the window's box
// refuses the minus key and the engine has no check of its own.
#include "run/rules/inputvalues.h"

#include <cmath>

namespace calvoro {

namespace {

// The inputs that must not be negative. The radii and the angle take a sign; a negative modulus,
// Poisson's ratio or length gets the engine's or the window's own message.
constexpr std::string_view kNotNegative[] = {
    "dblFn", "dblD1", "dblD2", "dblRa1", "dblRa2", "uFric", "dblFtan", "dblSigmaMax1", "dblSigmaMax2",
};

} // namespace

ValueFault checkInputValue(std::string_view member, double value) {
    if (!std::isfinite(value))
        return ValueFault::NotFinite;
    if (value < 0)
        for (std::string_view m : kNotNegative)
            if (m == member)
                return ValueFault::Negative;
    return ValueFault::None;
}

const char* valueFaultText(ValueFault fault) {
    switch (fault) {
    case ValueFault::None:
        return "";
    case ValueFault::NotFinite:
        return "must be finite";
    case ValueFault::Negative:
        return "must not be negative";
    }
    return "";
}

} // namespace calvoro
