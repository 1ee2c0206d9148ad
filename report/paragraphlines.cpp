// The report's paragraphs in lines, laid out window by window: a layout of one long word costs
// time with the square of its length, so a note of one 300,000-character word took seconds and one
// of 2 MB minutes. Breaking is greedy (each line takes what fits from where the last one ended),
// so the lines of a window but its last one are those of the whole paragraph; the last one, which
// may run on past the window, starts the next window.
#include "report/paragraphlines.h"

#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

namespace calvoro {

namespace {

// The end of the window from `start`: at most kParagraphLayoutWindow characters, never inside a
// character of several code units (a surrogate pair, a letter with its accents).
qsizetype windowEnd(QTextBoundaryFinder& graphemes, qsizetype start, qsizetype length) {
    qsizetype end = std::min(length, start + kParagraphLayoutWindow);
    if (end == length)
        return end;
    graphemes.setPosition(end);
    if (!graphemes.isAtBoundary()) {
        const qsizetype before = graphemes.toPreviousBoundary();
        end = before > start ? before : graphemes.toNextBoundary();
    }
    return end < 0 ? length : end;
}

} // namespace

int layOutParagraph(const QString& text, const QFont& font, QPaintDevice* device, double width,
                    const std::function<void(const QTextLine&)>& place) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const QString blank = QStringLiteral(" ");
    const QString& whole = text.isEmpty() ? blank : text;
    const qsizetype length = whole.size();
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, whole);
    int most = 0;
    qsizetype start = 0;
    // Every window places at least one line and moves on by at least one character, so the
    // loop ends.
    while (start < length) {
        const qsizetype end = windowEnd(graphemes, start, length);
        QTextLayout layout(whole.mid(start, end - start), font, device);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(width);
        layout.endLayout();
        most = std::max(most, static_cast<int>(end - start));
        const int lines = layout.lineCount();
        // The window's last line may go on in the next window, unless the paragraph ends here or
        // the window holds that one line alone.
        const bool carry = end < length && lines > 1;
        const int placed = carry ? lines - 1 : lines;
        for (int i = 0; i < placed; ++i)
            place(layout.lineAt(i));
        if (lines == 0)
            break;
        start += carry ? layout.lineAt(lines - 1).textStart() : end - start;
    }
    return most;
}

} // namespace calvoro
