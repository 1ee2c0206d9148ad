// Reading the engines' depth and hardness texts and the error log's entries (SI units).
#include "run/enginetexts.h"

#include "engine/textformat.h"

#include <sstream>

namespace calvoro {

namespace {

// Splits with getline. An empty text yields no fields, a trailing separator adds no empty last
// field, and two adjacent separators yield an empty field between them.
std::vector<std::string> fields(const std::string& text, char separator) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string field;
    while (std::getline(in, field, separator))
        out.push_back(field);
    return out;
}

} // namespace

// Exactly four fields or nothing. On false, z is left untouched; each field is read by vbVal.
bool depthCoordinatesOf(const std::string& text, std::array<double, 4>& z) {
    const std::vector<std::string> f = fields(text, ';');
    if (f.size() != 4)
        return false;
    for (std::size_t i = 0; i < 4; ++i)
        z[i] = vbVal(f[i]);
    return true;
}

// Classifies the text in order: empty, the exact word "Unrealistic", then six comma-separated
// numbers. Any other field count also gives NoValue.
Hardness hardnessOf(const std::string& text) {
    Hardness h;
    if (text.empty()) {
        h.state = HardnessState::NoValue;
        return h;
    }
    if (text == "Unrealistic") {
        h.state = HardnessState::Unrealistic;
        return h;
    }
    const std::vector<std::string> f = fields(text, ',');
    if (f.size() != 6) {
        h.state = HardnessState::NoValue;
        return h;
    }
    // Whole numbers within the 16-bit range, exact as doubles.
    auto whole = [&f](std::size_t i) { return static_cast<int>(vbVal(f[i])); };
    // Fields 0 to 2 fill body 1 and fields 3 to 5 fill body 2, each in the order HB, HV, HRC.
    for (std::size_t body = 0; body < 2; ++body)
        h.body[body] = {whole(3 * body), whole(3 * body + 1), whole(3 * body + 2)};
    h.state = HardnessState::Values;
    return h;
}

// Reads the lines in order, discarding the first line (the stamp). Lines missing from the entry
// leave procedure or description empty, and the whole entry is kept unchanged in e.entry.
TrappedError trappedErrorOf(const std::string& entry) {
    TrappedError e;
    e.entry = entry;
    std::istringstream lines(entry);
    std::string stamp;
    std::getline(lines, stamp);
    std::getline(lines, e.procedure);
    std::getline(lines, e.description);
    // getline splits on LF only, so each CR of a CR LF line end is stripped here.
    for (std::string* s : {&e.procedure, &e.description})
        if (!s->empty() && s->back() == '\r')
            s->pop_back();
    const std::string prefix = "Sub-procedure: ";
    // The prefix is removed only if the procedure line starts with it; otherwise the line is kept
    // as it stands.
    if (e.procedure.compare(0, prefix.size(), prefix) == 0)
        e.procedure.erase(0, prefix.size());
    return e;
}

} // namespace calvoro
