#pragma once
// Small makers of the main window's controls: each child gets its objectName, and the panels
// their layouts inside frame and title. Used by the files that build the window.
#include "mainwindow/valuelabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QSignalBlocker>
#include <QWidget>
#include <array>

namespace calvoro::widgetmaking {

inline QLabel* makeLabel(QWidget* parent, const char* name, const QString& text = QString()) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// Value labels of the result panels: the number is followed directly by its unit label.
inline QLabel* makeValue(QWidget* parent, const char* name) {
    QLabel* l = new ValueLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setText(QStringLiteral(" 0 "));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral(" -0.00000 ")));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// Sets a result label's text. The label keeps a fixed size, so that a new number lays out no
// part of the window anew on each keystroke; a text that needs more room widens it once.
inline void setKeptSizeText(QLabel* l, const QString& text) {
    l->setText(text);
    const bool fixed = l->minimumSize() == l->maximumSize();
    const QSize need = l->sizeHint().expandedTo(l->minimumSize());
    if (!fixed || need.width() > l->maximumWidth() || need.height() > l->maximumHeight())
        l->setFixedSize(fixed ? need.expandedTo(l->maximumSize()) : need);
}

// A result row: caption, bold value and its unit label in three neighbouring cells.
inline void addResultRow(QGridLayout* g, int row, int column, QWidget* parent, QLabel*& caption,
                         const QString& captionName, const QString& text, QLabel*& value, const QString& valueName,
                         QLabel*& unit, const QString& unitName) {
    caption = makeLabel(parent, qPrintable(captionName), text);
    value = makeValue(parent, qPrintable(valueName));
    unit = makeLabel(parent, qPrintable(unitName));
    g->addWidget(caption, row, column);
    g->addWidget(value, row, column + 1);
    g->addWidget(unit, row, column + 2);
}

inline QLineEdit* makeEdit(QWidget* parent, const char* name, int chars = 7) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('0')) * chars + 12);
    e->setAlignment(Qt::AlignRight);
    return e;
}

inline QCheckBox* makeCheck(QWidget* parent, const char* name, const QString& text = QString()) {
    auto* c = new QCheckBox(text, parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

inline QRadioButton* makeRadio(QWidget* parent, const QString& name, const QString& text = QString()) {
    auto* r = new QRadioButton(text, parent);
    r->setObjectName(name);
    return r;
}

inline QComboBox* makeCombo(QWidget* parent, const char* name) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

inline QWidget* makePlain(QWidget* parent, const char* name) {
    auto* w = new QWidget(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

inline QToolButton* makePicButton(QWidget* parent, const char* name) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoRaise(true);
    b->setIconSize(QSize(32, 32));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

inline QGridLayout* grid(QWidget* w, int hspacing = 6, int vspacing = 3) {
    auto* g = new QGridLayout(w);
    g->setContentsMargins(w->contentsMargins());
    g->setHorizontalSpacing(hspacing);
    g->setVerticalSpacing(vspacing);
    return g;
}

// Vertical layout of a framed panel: inside its frame and title, rows `spacing` apart
// (-1: the style's spacing).
inline QVBoxLayout* column(QWidget* panel, int spacing = 3) {
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(panel->contentsMargins());
    v->setSpacing(spacing);
    return v;
}

inline QString arrayName(const char* name, int i) {
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i);
}

// Checks the one button of an exclusive group that shows `index` (none for an index outside
// the group) without the signals of any of them: the session already holds the option.
template <std::size_t N> void showChoice(const std::array<QRadioButton*, N>& group, int index) {
    for (std::size_t i = 0; i < N; ++i) {
        QRadioButton* b = group[i];
        if (!b || b->isChecked() == (int(i) == index))
            continue;
        // Without exclusivity, so that unchecking the others needs no signal of theirs either.
        const QSignalBlocker quiet(b);
        const bool exclusive = b->autoExclusive();
        b->setAutoExclusive(false);
        b->setChecked(int(i) == index);
        b->setAutoExclusive(exclusive);
    }
}

// Shows a box's option without its signals.
inline void showCheck(QCheckBox* box, bool on) {
    if (box->isChecked() == on)
        return;
    const QSignalBlocker quiet(box);
    box->setChecked(on);
}

} // namespace calvoro::widgetmaking
