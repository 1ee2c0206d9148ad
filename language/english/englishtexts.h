#pragma once
// English texts for the parts of the program that run without Qt (calvoro-cli, the Python
// module): the English language table, compiled in from resources/language/English.txt as
// UTF-8 at build time, and the window's one fixed English warning they report as well.
#include <string>
#include <vector>

namespace calvoro {

// Line `line` of the English language table (zero-based, as the window numbers them), UTF-8;
// an empty text for a number outside the table.
std::string englishLine(int line);

// The given lines, in order.
std::vector<std::string> englishLines(const std::vector<int>& lines);

// Number of lines of the table.
int englishLineCount();

// What the window says when the axis-ratio search ran out of steps; the window's own text,
// not a language line.
extern const char* const kIterationLimitText;

} // namespace calvoro
