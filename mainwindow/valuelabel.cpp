#include "mainwindow/valuelabel.h"

#include "mainwindow/validity.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QVector>
#include <cmath>

namespace calvoro {

ValueLabel::ValueLabel(QWidget* parent) : QLabel(parent) {}

void ValueLabel::setValue(const QString& text, const QColor& colour) {
    // A new palette repaints the label and tells its children: only a colour that changed is set.
    if (!autoFillBackground() || background(this) != colour)
        setBackground(this, colour);
    setKeptSizeText(text);
}

bool ValueLabel::setKeptSizeText(const QString& text) {
    if (text == QLabel::text())
        return false;
    setText(text);
    const bool fixed = minimumSize() == maximumSize();
    const QSize need = sizeHint().expandedTo(minimumSize());
    if (!fixed || need.width() > maximumWidth() || need.height() > maximumHeight())
        setFixedSize(fixed ? need.expandedTo(maximumSize()) : need);
    return true;
}

QSize ValueLabel::sizeHint() const {
    ensurePolished();
    if (!layOut() || frameWidth() > 0)
        return QLabel::sizeHint();
    // As a label sizes one line of plain text: its advance and the font's line height, rounded
    // up, inside margin and contents margins, and no smaller than the minimum size.
    const QMargins m = contentsMargins();
    const int width = int(std::ceil(m_width)) + 2 * margin() + m.left() + m.right();
    const int height = int(std::ceil(m_font.ascent() + m_font.descent())) + 2 * margin() + m.top() + m.bottom();
    return QSize(width, height).expandedTo(minimumSize());
}

bool ValueLabel::layOut() const {
    const QString t = text();
    if (t == m_laidOut && !m_laidOut.isNull())
        return m_simple;
    m_laidOut = t;
    m_simple = false;
    // A right-aligned plain line, left to right: what a label draws as one row of glyphs.
    if (textFormat() == Qt::RichText || wordWrap() || indent() > 0 || layoutDirection() != Qt::LeftToRight ||
        alignment() != (Qt::AlignRight | Qt::AlignVCenter) || t.isEmpty())
        return false;
    if (!m_font.isValid())
        m_font = QRawFont::fromFont(font());
    if (!m_font.isValid())
        return false;
    QVector<quint32> indexes;
    QVector<QPointF> positions;
    indexes.reserve(t.size());
    positions.reserve(t.size());
    qreal x = 0;
    for (const QChar c : t) {
        // Digits, signs ("+/-" too), separators and the exponent: characters that shape one
        // glyph each, as they stand, without kerning. Any other text is laid out by the label.
        const char16_t u = c.unicode();
        const bool plain = (u >= '0' && u <= '9') || u == ' ' || u == '.' || u == ',' || u == '-' || u == '+' ||
                           u == '/' || u == 'e' || u == 'E';
        if (!plain)
            return false;
        auto it = m_glyphs.find(u);
        if (it == m_glyphs.end()) {
            const QVector<quint32> g = m_font.glyphIndexesForString(QString(c));
            if (g.size() != 1 || g.front() == 0)
                return false;
            Glyph glyph;
            glyph.index = g.front();
            const QVector<QPointF> a = m_font.advancesForGlyphIndexes(g);
            glyph.advance = a.isEmpty() ? 0 : a.front().x();
            it = m_glyphs.insert(u, glyph);
        }
        indexes.append(it->index);
        positions.append(QPointF(x, 0));
        x += it->advance;
    }
    m_width = x;
    m_run = QGlyphRun();
    m_run.setRawFont(m_font);
    m_run.setGlyphIndexes(indexes);
    m_run.setPositions(positions);
    m_simple = true;
    return true;
}

void ValueLabel::paintEvent(QPaintEvent* event) {
    // Once the label has a solid background of its own, it fills it here, with the painter of
    // its text: the window then spares it a painter for the background alone.
    const bool ownBackground = testAttribute(Qt::WA_OpaquePaintEvent);
    if (!isEnabled() || frameShape() != QFrame::NoFrame || !layOut()) {
        if (ownBackground) {
            QPainter p(this);
            p.fillRect(rect(), palette().brush(backgroundRole()));
        }
        QLabel::paintEvent(event);
    } else {
        QPainter p(this);
        if (ownBackground)
            p.fillRect(rect(), palette().brush(backgroundRole()));
        drawRun(p);
    }
    keepOwnBackground();
}

void ValueLabel::drawRun(QPainter& p) const {
    // Placed as a label places its line: right-aligned with its trailing blanks, centred on the
    // height of the font's line.
    QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const qreal height = m_font.ascent() + m_font.descent();
    const qreal x = r.x() + r.width() - m_width;
    const qreal y = r.y() + (r.height() - height) / 2 + m_font.ascent();
    p.setPen(palette().color(foregroundRole()));
    p.drawGlyphRun(QPointF(x, y), m_run);
}

void ValueLabel::drawValue(QPainter& p, const QColor& colour) const {
    p.fillRect(rect(), colour);
    if (isEnabled() && frameShape() == QFrame::NoFrame && layOut()) {
        drawRun(p);
        return;
    }
    // Any other text as a label draws a plain line of it, in the label's font.
    p.setFont(font());
    QStyleOption option;
    option.initFrom(this);
    const QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) |
                      (layoutDirection() == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    style()->drawItemText(&p, r, flags, option.palette, isEnabled(), text(), foregroundRole());
}

void ValueLabel::keepOwnBackground() {
    const bool own = autoFillBackground() && palette().brush(backgroundRole()).isOpaque();
    if (own != testAttribute(Qt::WA_OpaquePaintEvent))
        setAttribute(Qt::WA_OpaquePaintEvent, own);
}

void ValueLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange)
        keepOwnBackground();
    if (event->type() == QEvent::FontChange) {
        m_font = QRawFont();
        m_glyphs.clear();
        m_laidOut = QString();
    }
    QLabel::changeEvent(event);
}

} // namespace calvoro
