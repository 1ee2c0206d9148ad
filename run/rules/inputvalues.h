#pragma once
// The values an input may hold before any calculation is tried: a finite number, and not a
// negative one where the window's box refuses the minus key and the engine has no check of its
// own (a negative force or roughness would run into the engine's run-time errors). The window
// applies them to the settings file and to case files, calvoro-cli to its lines, and the Python
// module checks the same. Inputs are named by their case members (dblFn, uFric, dblSigmaMax1).
#include <string_view>

namespace calvoro {

enum class ValueFault { None, NotFinite, Negative };

// The fault of a value of the input `member`; an unknown member only has to be finite.
ValueFault checkInputValue(std::string_view member, double value);

// What the value must be, in English, for calvoro-cli's messages: "must be finite", "must not be
// negative"; empty for None.
const char* valueFaultText(ValueFault fault);

} // namespace calvoro
