// The strip of validity warnings in the main window: light red like the inputs it warns about,
// one line per warning, none of its controls reachable by Tab or taking the focus on a click.
#include "mainwindow/warningstrip.h"

#include "mainwindow/validity.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace calvoro {

// Starts hidden, and render() shows it only while it holds a warning. The line layout is made
// without a parent and takes its place once added to the column below.
WarningStrip::WarningStrip(QWidget* parent)
    : QFrame(parent), m_lines(new QVBoxLayout), m_dontShowAgain(new QCheckBox(this)), m_close(new QToolButton(this)) {
    setObjectName(QStringLiteral("warningStrip"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, invalidColour());
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    setFocusPolicy(Qt::NoFocus);

    m_dontShowAgain->setObjectName(QStringLiteral("chkWarningDontShowAgain"));
    m_dontShowAgain->setText(QStringLiteral("Don't show again"));
    m_dontShowAgain->setFocusPolicy(Qt::NoFocus);
    m_close->setObjectName(QStringLiteral("cmdWarningClose"));
    m_close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this));
    m_close->setAutoRaise(true);
    m_close->setFocusPolicy(Qt::NoFocus);

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(6, 4, 4, 4);
    auto* column = new QVBoxLayout;
    m_lines->setSpacing(2);
    column->addLayout(m_lines);
    column->addWidget(m_dontShowAgain);
    outer->addLayout(column, 1);
    outer->addWidget(m_close, 0, Qt::AlignTop);

    connect(m_close, &QToolButton::clicked, this, &WarningStrip::dismiss);
    // The clicked signal comes only from the user. Ticking the box emits; unticking does nothing.
    // render() unticks it again each time.
    connect(m_dontShowAgain, &QCheckBox::clicked, this, [this](bool checked) {
        if (checked)
            emit dontShowAgainTicked();
    });
    hide();
}

// Keeps at most one warning per group. An older one of the same group is dropped and its shown
// flag cleared, so its owner may show it again later. For example, warning A of group 2 is showing
// and B of group 2 is added: A goes, its flag turns false, and B is appended last.
void WarningStrip::add(const Warning& warning) {
    for (qsizetype i = m_warnings.size() - 1; i >= 0; --i) {
        Warning& old = m_warnings[i];
        if (old.group != warning.group)
            continue;
        // A warning that re-adds under the same flag keeps that flag set, since the new entry
        // takes the place of the old.
        if (old.shown && old.shown != warning.shown)
            *old.shown = false;
        m_warnings.removeAt(i);
    }
    m_warnings.append(warning);
    render();
    emit warningShown(warning.text);
}

// Drops every warning whose owner has cleared its flag, and repaints only when one was dropped.
// Entries with no flag are kept.
void WarningStrip::sweep() {
    const qsizetype before = m_warnings.size();
    m_warnings.erase(
        std::remove_if(m_warnings.begin(), m_warnings.end(), [](const Warning& w) { return w.shown && !*w.shown; }),
        m_warnings.end());
    if (m_warnings.size() != before)
        render();
}

// The flags stay set, so showWarning only calls update() for them, which finds no entry. A
// dismissed warning stays away until its condition clears.
void WarningStrip::dismiss() {
    m_warnings.clear();
    render();
}

// Finds the entries by the address of their flag, and repaints only when a text really changed.
void WarningStrip::update(const bool* shown, const QString& text, int line) {
    bool changed = false;
    for (Warning& w : m_warnings)
        if (w.shown == shown && w.text != text) {
            w.text = text;
            w.line = line;
            changed = true;
        }
    if (changed)
        render();
}

// Only warnings made from a language line get a new text; one given as text, with line -1, keeps
// its own.
void WarningStrip::retranslate(const std::function<QString(int line)>& lineText) {
    for (Warning& w : m_warnings)
        if (w.line >= 0)
            w.text = lineText(w.line);
    render();
}

QStringList WarningStrip::texts() const {
    QStringList out;
    for (const Warning& w : m_warnings)
        out << w.text;
    return out;
}

void WarningStrip::setCaptions(const QString& dontShowAgain, const QString& closeTip) {
    // Without its "&": a shortcut key would let a keystroke meant for a box tick it.
    QString caption = dontShowAgain;
    caption.remove(QLatin1Char('&'));
    if (!caption.isEmpty())
        m_dontShowAgain->setText(caption);
    m_close->setToolTip(closeTip);
}

void WarningStrip::render() {
    // The pool of labels only grows. Labels past the warnings are hidden, not deleted.
    while (m_labels.size() < m_warnings.size()) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblWarning_%1").arg(m_labels.size()));
        label->setWordWrap(true);
        label->setFocusPolicy(Qt::NoFocus);
        const int index = static_cast<int>(m_labels.size());
        // The index is looked up when the link is clicked, so label i runs the action of whatever
        // warning is i then. The bound check covers a list that has shrunk since.
        connect(label, &QLabel::linkActivated, this, [this, index] {
            if (index < m_warnings.size() && m_warnings.at(index).action)
                m_warnings.at(index).action();
        });
        m_lines->addWidget(label);
        m_labels.append(label);
    }
    for (qsizetype i = 0; i < m_labels.size(); ++i) {
        QLabel* label = m_labels.at(i);
        if (i >= m_warnings.size()) {
            label->hide();
            continue;
        }
        const Warning& w = m_warnings.at(i);
        // Only the first occurrence of the link text becomes a link. Without one, the warning is
        // shown as plain text.
        const qsizetype at = w.linkText.isEmpty() ? -1 : w.text.indexOf(w.linkText);
        if (at < 0) {
            label->setTextFormat(Qt::PlainText);
            label->setText(w.text);
        } else {
            label->setTextFormat(Qt::RichText);
            QString html = w.text.left(at).toHtmlEscaped() + QStringLiteral("<a href=\"action\">") +
                           w.linkText.toHtmlEscaped() + QStringLiteral("</a>") +
                           w.text.mid(at + w.linkText.size()).toHtmlEscaped();
            // Rich text ignores line breaks, so they become explicit breaks.
            html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
            label->setText(html);
            label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
            // The flags above give a label the focus on a click; it must never take it.
            label->setFocusPolicy(Qt::NoFocus);
        }
        label->show();
    }
    m_dontShowAgain->setChecked(false);
    setVisible(!m_warnings.isEmpty());
}

} // namespace calvoro
