/*
 * One widget laid over the whole panel paints the texts of the labels registered with it, while
 * those labels keep their place in the layout but paint nothing: each has its updates off and its
 * paint events swallowed by the filter. setValue and setText record the text and colour to show
 * and repaint only that label's rectangle. place keeps the widget's geometry equal to the panel
 * and its mask equal to the visible labels. It runs on moves, resizes, show, hide and font changes
 * of the labels, their parents up to the panel, and the panel itself.
 */
#include "mainwindow/filmvalues.h"

#include "mainwindow/valuelabel.h"

#include <QEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

namespace calvoro {

// The filter on the panel brings its resizes here, so place keeps the widget as large as the
// panel.
FilmValues::FilmValues(QWidget* panel) : QWidget(panel), m_panel(panel) {
    setObjectName(QStringLiteral("filmValues"));
    // It paints every pixel of the labels it covers and covers nothing else (its mask): Qt then
    // repaints it alone, nothing beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Clicks, hovers and tooltips go through to the labels underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    m_panel->installEventFilter(this);
    raise();
}

void FilmValues::addValue(ValueLabel* label, const QColor& colour) {
    add(label, label, colour);
}

void FilmValues::addText(QLabel* label) {
    add(label, nullptr, QColor());
}

void FilmValues::add(QLabel* label, ValueLabel* value, const QColor& colour) {
    Entry e;
    e.label = label;
    e.value = value;
    // The label's current text is taken as shown, so a first setValue with the same text and
    // colour repaints nothing.
    e.shown = label->text();
    e.colour = colour;
    m_entries.push_back(e);
    // A new text repaints nothing of the label's own: this widget repaints its place.
    label->setUpdatesEnabled(false);
    label->installEventFilter(this);
    // Moves, resizes and visibility changes of any parent between the label and the panel also
    // change the label's place in panel coordinates, so they re-place the mask too.
    for (QWidget* w = label->parentWidget(); w && w != m_panel; w = w->parentWidget())
        w->installEventFilter(this);
    place();
}

// A linear search by pointer; null for a label that was never added, which setValue and setText
// then ignore.
FilmValues::Entry* FilmValues::entry(const QLabel* label) {
    const auto it =
        std::find_if(m_entries.begin(), m_entries.end(), [label](const Entry& e) { return e.label == label; });
    return it == m_entries.end() ? nullptr : &*it;
}

QColor FilmValues::colour(const QLabel* label) const {
    const auto it =
        std::find_if(m_entries.begin(), m_entries.end(), [label](const Entry& e) { return e.label == label; });
    if (it == m_entries.end())
        return QColor();
    // A value label's background is the colour kept for it, since its own palette is never
    // painted; a one-line label's is its palette's background.
    return it->value ? it->colour : label->palette().color(label->backgroundRole());
}

void FilmValues::setValue(QLabel* label, const QString& text, const QColor& colour) {
    Entry* e = entry(label);
    // Only value labels take a colour; a one-line label passed here is left as it is.
    if (!e || !e->value)
        return;
    // A label that grows moves this widget's mask, which repaints what it covers.
    e->value->setKeptSizeText(text);
    if (e->shown == text && e->colour == colour)
        return;
    e->shown = text;
    e->colour = colour;
    // Repaints only this label's area of the widget; the label itself stays unpainted.
    update(rectOf(label));
}

void FilmValues::setText(QLabel* label, const QString& text) {
    Entry* e = entry(label);
    if (!e)
        return;
    // The label keeps the text too, since drawText reads label.text() and not e.shown.
    if (label->text() != text)
        label->setText(text);
    if (e->shown == text)
        return;
    e->shown = text;
    update(rectOf(label));
}

QRect FilmValues::rectOf(const QLabel* label) const {
    // The widget's geometry equals the panel's rect, so panel coordinates are also this widget's
    // coordinates.
    return QRect(label->mapTo(m_panel, QPoint(0, 0)), label->size());
}

void FilmValues::place() {
    if (geometry() != m_panel->rect())
        setGeometry(m_panel->rect());
    QRegion covered;
    // isVisibleTo drops labels hidden by the film panel, such as the rows of the other contact
    // kind, from the mask.
    for (const Entry& e : m_entries)
        if (e.label->isVisibleTo(m_panel))
            covered += rectOf(e.label);
    // An empty mask would be no mask, the whole panel.
    if (covered.isEmpty()) {
        // setMask with an empty region would remove the mask and cover the whole panel, so with
        // nothing to cover the widget hides instead.
        hide();
        return;
    }
    if (covered != mask())
        setMask(covered);
    if (isHidden())
        show();
    update();
}

bool FilmValues::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    // Returning true for a registered label stops it from painting itself; its parents get false
    // and paint as usual.
    case QEvent::Paint:
        // The label's pixels are this widget's.
        return std::any_of(m_entries.begin(), m_entries.end(),
                           [watched](const Entry& e) { return e.label == watched; });
    case QEvent::FontChange:
        // Texts laid out with the old font would draw at the wrong size, so the label's cache is
        // emptied.
        for (Entry& e : m_entries)
            if (e.label == watched)
                e.laidOut.clear();
        // A new font can also change the label's size, so it places again like a resize.
        [[fallthrough]];
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        place();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void FilmValues::drawText(QPainter& p, Entry& e) const {
    // As a label draws one plain line, on its own background.
    const QLabel& label = *e.label;
    // The whole label is filled first, since WA_OpaquePaintEvent promises that every covered pixel
    // is painted.
    p.fillRect(label.rect(), label.palette().brush(label.backgroundRole()));
    const QString text = label.text();
    if (text.isEmpty())
        return;
    p.setFont(label.font());
    const int m = label.margin();
    const QRect r = label.contentsRect().adjusted(m, m, -m, -m);
    // The cached fast path covers only plain left-aligned, left-to-right, enabled labels without
    // an indent; any other label is drawn through the style.
    if (label.alignment() == (Qt::AlignLeft | Qt::AlignVCenter) && !text.isRightToLeft() && label.isEnabled() &&
        label.indent() <= 0) {
        // Left and centred on the line's height, from the text laid out the first time it showed.
        auto it = e.laidOut.find(text);
        if (it == e.laidOut.end()) {
            // More than 16 cached texts empties the cache, which bounds its size for labels whose
            // texts keep changing.
            if (e.laidOut.size() > 16)
                e.laidOut.clear();
            QStaticText laid(text);
            laid.setTextFormat(Qt::PlainText);
            laid.prepare(QTransform(), label.font());
            it = e.laidOut.insert(text, laid);
        }
        p.setPen(label.palette().color(label.foregroundRole()));
        // Centred vertically: with r 20 pixels high and a text 14 pixels high, the text starts 3
        // pixels below r's top.
        p.drawStaticText(QPointF(r.x(), r.y() + (r.height() - it->size().height()) / 2), *it);
        return;
    }
    QStyleOption option;
    option.initFrom(&label);
    const bool rightToLeft = text.isRightToLeft();
    // The alignment is mirrored for right-to-left text, and the direction is forced so the style
    // follows the text and not the widget.
    const int flags = int(QStyle::visualAlignment(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight, label.alignment())) |
                      (rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    label.style()->drawItemText(&p, r, flags, option.palette, label.isEnabled(), text, label.foregroundRole());
}

void FilmValues::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    for (Entry& e : m_entries) {
        const QRect r = rectOf(e.label);
        // Labels that are hidden or outside the region being repainted are skipped.
        if (!e.label->isVisibleTo(m_panel) || !event->region().intersects(r))
            continue;
        // The painter moves to the label's top-left so drawValue and drawText paint in the label's
        // coordinates; it moves back before the next one.
        p.translate(r.topLeft());
        if (e.value)
            e.value->drawValue(p, e.colour);
        else
            drawText(p, e);
        p.translate(-r.topLeft());
    }
}

} // namespace calvoro
