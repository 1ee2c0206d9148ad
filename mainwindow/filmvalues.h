#pragma once
// The film panel's changing values drawn by one widget that lies over the panel. The labels stay
// in their layout with their names, texts, sizes, tooltips and help, but paint nothing; this
// widget paints what they show, in the background colour it keeps for each, so that a keystroke
// repaints one widget, and of it only the values whose text or colour changed.
#include <QColor>
#include <QHash>
#include <QStaticText>
#include <QString>
#include <QWidget>
#include <vector>

class QLabel;

namespace calvoro {

class ValueLabel;

class FilmValues : public QWidget {
public:
    // Over all of `panel`, above the panel's frames; the mouse reaches the labels beneath.
    explicit FilmValues(QWidget* panel);

    // A value label of the panel that this widget draws from now on, on `colour`.
    void addValue(ValueLabel* label, const QColor& colour);
    // A one-line label of the panel that this widget draws from now on, on its own background.
    void addText(QLabel* label);

    // Shows `text` in a value label on `colour` (the label keeps its size, growing once for a
    // wider text); repaints it only when one of them changed.
    void setValue(QLabel* label, const QString& text, const QColor& colour);
    // Shows `text` in a one-line label; repaints it only when it changed.
    void setText(QLabel* label, const QString& text);
    // The background a label is shown on.
    QColor colour(const QLabel* label) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QLabel* label = nullptr;
        ValueLabel* value = nullptr; // none: a one-line label on its own background
        QString shown;               // the text last asked for, drawn at the next paint
        QColor colour;
        // A one-line label's texts as laid out once: a suggestion flips between a few.
        QHash<QString, QStaticText> laidOut;
    };
    void add(QLabel* label, ValueLabel* value, const QColor& colour);
    Entry* entry(const QLabel* label);
    QRect rectOf(const QLabel* label) const;
    void drawText(QPainter& painter, Entry& entry) const;
    // Follows the labels' places: this widget covers exactly the labels shown.
    void place();

    std::vector<Entry> m_entries;
    QWidget* m_panel;
};

} // namespace calvoro
