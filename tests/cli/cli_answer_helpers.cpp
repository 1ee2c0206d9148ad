// The values of calvoro-cli's answers as plain types.
#include "cli_answer_helpers.h"

namespace calvoro::test {

bool asBool(const json::Json& v) {
    return v.is_boolean() && v.get<bool>();
}

double asNumber(const json::Json& v) {
    return json::toNumber(v);
}

std::string asText(const json::Json& v) {
    return v.is_string() ? v.get<std::string>() : std::string();
}

} // namespace calvoro::test
