#pragma once
// A result value of the main window's panels: a label whose number changes on every keystroke.
// It keeps its size (a new number lays out no part of the window) and grows once for a text
// that needs more room. A number is drawn from glyphs kept per character, so that a new text
// costs no text layout, neither for its size nor for its painting; any other text is drawn as
// a label draws it.
#include <QGlyphRun>
#include <QHash>
#include <QLabel>
#include <QRawFont>

namespace calvoro {

class ValueLabel : public QLabel {
public:
    explicit ValueLabel(QWidget* parent);

    // Shows `text`, and `colour` behind it; only what changed is repainted.
    void setValue(const QString& text, const QColor& colour);
    // Shows `text` at the kept size, growing once for a text that needs more room; false when
    // the text was shown already.
    bool setKeptSizeText(const QString& text);
    // Draws what the label shows, on `colour`, with `painter` placed at the label's top left:
    // for a widget that draws the values of a panel at once.
    void drawValue(QPainter& painter, const QColor& colour) const;
    // A label's size hint, from the kept glyphs for a number.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Lays the label's text out from the kept glyphs; false for a text they cannot give.
    bool layOut() const;
    // Paints its own background while it has a solid one (opaque paint events).
    void keepOwnBackground();
    // Draws the laid-out number in the pen of the label's text.
    void drawRun(QPainter& painter) const;

    struct Glyph {
        quint32 index = 0;
        qreal advance = 0;
    };
    // What the text was laid out to, kept until the text or the font changes.
    mutable QRawFont m_font;
    mutable QHash<char16_t, Glyph> m_glyphs;
    mutable QString m_laidOut; // the text m_run holds
    mutable bool m_simple = false;
    mutable QGlyphRun m_run;
    mutable qreal m_width = 0; // with the blanks on both sides, as a label aligns it
};

} // namespace calvoro
