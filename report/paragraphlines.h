#pragma once
// One paragraph of the report's text broken into lines of a width (device units): words wrap at
// their boundaries, a word longer than the line breaks where it must. The paragraph is laid out
// in windows of a bounded number of characters, so that its cost grows with its length, not with
// the square of its longest word.
#include <QFont>
#include <QPaintDevice>
#include <QString>
#include <QTextLine>
#include <functional>

namespace calvoro {

// The characters one layout holds at most, besides the line carried over from the window before.
constexpr int kParagraphLayoutWindow = 2048;

// Hands the lines of `text` (one paragraph, without line breaks; an empty one is one blank line)
// to `place` in order; each line belongs to a layout that lives until `place` returns. Returns
// the most characters laid out at once.
int layOutParagraph(const QString& text, const QFont& font, QPaintDevice* device, double width,
                    const std::function<void(const QTextLine&)>& place);

} // namespace calvoro
