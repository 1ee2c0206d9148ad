// The English language table without Qt: the generated array of lines and lookups in it.
#include "language/english/englishtexts.h"

namespace calvoro {

// Defined in the file generated from the table.
extern const char* const kEnglishLines[];
extern const int kEnglishLinesCount;

const char* const kIterationLimitText = "Maximum number of iterations exeeded. Results are not reliable!";

std::string englishLine(int line) {
    if (line < 0 || line >= kEnglishLinesCount)
        return {};
    return kEnglishLines[line];
}

std::vector<std::string> englishLines(const std::vector<int>& lines) {
    std::vector<std::string> texts;
    texts.reserve(lines.size());
    for (int line : lines)
        texts.push_back(englishLine(line));
    return texts;
}

int englishLineCount() {
    return kEnglishLinesCount;
}

} // namespace calvoro
