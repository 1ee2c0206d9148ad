#pragma once
// calvoro-cli's bounded reading of its standard input: a line of any length costs no more memory
// than the limit, and one over the limit is refused with its length, in one message for JSON
// lines and CSV rows alike.
#include <cstddef>
#include <streambuf>
#include <string>

namespace calvoro::cli {

// The next line of a stream without its line break (LF), its first `limit` bytes kept; `length`
// is its whole length. False at the end of the input.
bool readLine(std::streambuf& in, std::string& line, std::size_t limit, std::size_t& length);

// Why a line or row of `length` bytes is not read: "<what> has <length> bytes, more than the
// limit of <limit> (see --help)".
std::string overLimit(const std::string& what, std::size_t length, std::size_t limit);

} // namespace calvoro::cli
