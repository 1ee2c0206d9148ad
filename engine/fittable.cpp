/*
 * Turns the compiled-in table text into rows of five numbers and returns one row by index.
 * parseTable splits the text at '\n', drops a trailing '\r' and reads up to five ';'-separated
 * fields with vbVal. Fields missing from a short line stay 0. misesTrescaFitLine parses the text
 * once, on its first call, into a function-local static.
 */
#include "engine/fittable.h"

#include "engine/textformat.h"

#include <vector>

namespace calvoro {

extern const char* const kMisesTrescaFitsText;

const std::string& misesTrescaFitsText() {
    static const std::string text(kMisesTrescaFitsText);
    return text;
}

namespace {

// Read once: the table is constant for the life of the program.
std::vector<std::array<double, 5>> parseTable() {
    std::vector<std::array<double, 5>> rows;
    const std::string& text = misesTrescaFitsText();
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::array<double, 5> c{};
        std::size_t fieldStart = 0;
        for (int k = 0; k < 5; ++k) {
            const std::size_t sep = line.find(';', fieldStart);
            // With no separator left, npos as the length takes the rest of the line as the last
            // field.
            c[k] = vbVal(line.substr(fieldStart, sep == std::string::npos ? std::string::npos : sep - fieldStart));
            if (sep == std::string::npos)
                break;
            fieldStart = sep + 1;
        }
        rows.push_back(c);
        // After a final '\n', pos equals the text's size and the loop ends, so no empty row is
        // added.
        pos = end + 1;
    }
    return rows;
}

} // namespace

std::array<double, 5> misesTrescaFitLine(int i) {
    static const std::vector<std::array<double, 5>> rows = parseTable();
    if (i < 0 || i >= static_cast<int>(rows.size()))
        return {};
    return rows[static_cast<std::size_t>(i)];
}

} // namespace calvoro
