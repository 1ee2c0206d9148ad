#pragma once
// The values of calvoro-cli's answers as plain types, for the tests that read them.
#include "session/codec/jsoncodec.h"

#include <string>

namespace calvoro::test {

// A value of an answer as a flag, a number or a text: false, 0 or "" for a value of another kind.
bool asBool(const json::Json& v);
double asNumber(const json::Json& v);
std::string asText(const json::Json& v);

} // namespace calvoro::test
