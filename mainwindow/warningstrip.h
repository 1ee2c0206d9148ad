#pragma once
// The main window's strip of validity warnings: the warnings the result checks raise, shown in
// the window itself instead of a message box, so that no keystroke ever lands in a window the
// user did not see coming. Nothing in it takes the keyboard focus; it offers "Don't show again"
// and a button that closes it.
#include <QFrame>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QCheckBox;
class QLabel;
class QToolButton;
class QVBoxLayout;

namespace calvoro {

class WarningStrip : public QFrame {
    Q_OBJECT
public:
    explicit WarningStrip(QWidget* parent = nullptr);

    struct Warning {
        bool* shown = nullptr; // its shown-once flag: cleared when the condition clears
        int group = -1;        // warnings of one group exclude each other
        int line = -1;         // the language line of its text, -1 for a text of its own
        QString text;
        // Optional: a part of the text offered as a link, and what a click on it does.
        QString linkText;
        std::function<void()> action;
    };

    // Shows a warning. One of the same group still shown describes an earlier state: it gives way,
    // and its flag is cleared so that it may come again when its state returns.
    void add(const Warning& warning);
    // Drops the warnings whose condition cleared (their flag is false); hides an empty strip.
    void sweep();
    // The user closed the strip: its warnings were seen and stay shown once.
    void dismiss();
    // The text of the warning shown for a flag, as it reads now (a language or unit switch).
    void update(const bool* shown, const QString& text, int line);
    // Every warning of a language line in the window's new language.
    void retranslate(const std::function<QString(int line)>& lineText);

    // The texts shown, in order; empty while the strip is hidden.
    QStringList texts() const;
    // Captions in the window's language: "Don't show again", the close button's tooltip.
    void setCaptions(const QString& dontShowAgain, const QString& closeTip);

signals:
    // A warning was added (each time it appears).
    void warningShown(const QString& text);
    // "Don't show again" was ticked.
    void dontShowAgainTicked();

private:
    void render();

    QList<Warning> m_warnings;
    QList<QLabel*> m_labels; // lblWarning_0, lblWarning_1, ...
    QVBoxLayout* m_lines;
    QCheckBox* m_dontShowAgain;
    QToolButton* m_close;
};

} // namespace calvoro
