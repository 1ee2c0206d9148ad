// Reading calvoro-cli's case files.
#include "cli/casefiles.h"

#include "cli/answer.h"
#include "cli/resultoutput.h"
#include "session/codec/casecodec.h"
#include "session/codec/inputline.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace calvoro::cli {

// Reads in chunks of up to 64 KiB and stops once the text holds more than `limit` bytes, so a
// device without end is cut off rather than read forever; a file open error and a read error both
// give `std::nullopt` with `error` set from `errno`.
std::optional<std::string> readFile(const std::string& path, std::size_t limit, std::string& error) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    std::string text;
    char buffer[65536];
    std::size_t n = 0;
    // The `min` keeps the total at `limit + 1` bytes at most: with a limit of 100 and 100 bytes
    // read, one more byte is asked for, the size becomes 101 and the loop ends.
    while (text.size() <= limit && (n = std::fread(buffer, 1, std::min(sizeof buffer, limit + 1 - text.size()), f)) > 0)
        text.append(buffer, n);
    const bool failed = std::ferror(f) != 0;
    // Taken before `fclose`, which may change `errno`.
    const int readError = errno;
    std::fclose(f);
    if (failed) {
        error = std::strerror(readError);
        return std::nullopt;
    }
    return text;
}

json::Json answerCaseFile(const std::string& path, bool friendly, bool maxima, const PressureMapTarget& map) {
    std::string error;
    const std::optional<std::string> text = readFile(path, kMaxCaseBytes, error);
    InputLine input;
    json::Json result = text ? answer(readCaseInput(*text, input), input, friendly, maxima, map)
                             : failure("cannot read the file: " + error);
    // Set after answering, so a readable file and an unreadable one both carry their path under
    // "case".
    result["case"] = path;
    return result;
}

} // namespace calvoro::cli
