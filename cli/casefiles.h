#pragma once
// calvoro-cli's case files (--case): each file read within the case-size limit, also a device
// without end, and answered as the window would calculate it, with its name under "case".
#include "cli/profileoutput.h"
#include "session/codec/jsoncodec.h"

#include <cstddef>
#include <optional>
#include <string>

namespace calvoro::cli {

// The file, at most `limit` bytes of it and one more (so that a longer one shows as longer), or
// nothing with `error` saying why (a folder, too, cannot be read).
std::optional<std::string> readFile(const std::string& path, std::size_t limit, std::string& error);

// The answer to one case file, under the designed names; a file that cannot be read or is no
// case gives its error.
json::Json answerCaseFile(const std::string& path, bool friendly, bool maxima, const PressureMapTarget& map = {});

} // namespace calvoro::cli
