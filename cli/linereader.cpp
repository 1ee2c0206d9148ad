// Reading standard input a line at a time, whatever the length of the line.
#include "cli/linereader.h"

namespace calvoro::cli {

bool readLine(std::streambuf& in, std::string& line, std::size_t limit, std::size_t& length) {
    using Traits = std::char_traits<char>;
    line.clear();
    length = 0;
    for (;;) {
        const Traits::int_type c = in.sbumpc();
        if (Traits::eq_int_type(c, Traits::eof()))
            return length > 0;
        const char ch = Traits::to_char_type(c);
        if (ch == '\n')
            return true;
        if (line.size() < limit)
            line.push_back(ch);
        ++length;
    }
}

std::string overLimit(const std::string& what, std::size_t length, std::size_t limit) {
    return what + " has " + std::to_string(length) + " bytes, more than the limit of " + std::to_string(limit) +
           " (see --help)";
}

} // namespace calvoro::cli
