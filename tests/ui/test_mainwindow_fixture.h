#pragma once
// Shared set-up of the main-window tests: a fresh window with the first-start
// defaults (no settings file) on services of the test's own, messages recorded instead
// of shown, and real key events typed into the boxes found by objectName.
#include "mainwindow/maincalvoro.h"
#include "materials/materialeditor.h"
#include "support/msgbox.h"
#include "support/services.h"
#include "warning_strip_recorder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QStandardPaths>
#include <QStringList>
#include <gtest/gtest.h>
#include <cstddef>
#include <memory>
#include <string>

namespace calvoro::testing {

inline int keyFor(QChar c) {
    if (c.isDigit())
        return Qt::Key_0 + c.digitValue();
    if (c.isLetter())
        return Qt::Key_A + (c.toUpper().unicode() - 'A');
    switch (c.unicode()) {
    case '-':
        return Qt::Key_Minus;
    case '+':
        return Qt::Key_Plus;
    case '.':
        return Qt::Key_Period;
    case ',':
        return Qt::Key_Comma;
    case ' ':
        return Qt::Key_Space;
    default:
        return Qt::Key_unknown;
    }
}

// One key stroke: press and release, as the keyboard delivers them.
inline void sendKey(QWidget* w, int key, const QString& text, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mod, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mod, text);
    QApplication::sendEvent(w, &release);
}

inline void typeText(QWidget* w, const QString& s) {
    for (QChar c : s)
        sendKey(w, keyFor(c), QString(c));
}

// Select all and delete, with the keyboard.
inline void clearBox(QLineEdit* e) {
    sendKey(e, Qt::Key_A, QString(QChar(1)), Qt::ControlModifier);
    sendKey(e, Qt::Key_Backspace, QStringLiteral("\b"));
}

// The named controls as a user sees them, a "name=value" line each, to compare one window with
// another: the boxes' texts, the check boxes and option buttons, the lists' positions and texts.
template <std::size_t T, std::size_t C, std::size_t O, std::size_t L>
QStringList controlStates(const QWidget& w, const char* const (&texts)[T], const char* const (&checks)[C],
                          const char* const (&options)[O], const char* const (&lists)[L]) {
    QStringList s;
    for (const char* n : texts)
        s << QString("%1=%2").arg(n, w.findChild<QLineEdit*>(n)->text());
    for (const char* n : checks)
        s << QString("%1=%2").arg(n).arg(w.findChild<QCheckBox*>(n)->isChecked());
    for (const char* n : options)
        s << QString("%1=%2").arg(n).arg(w.findChild<QRadioButton*>(n)->isChecked());
    for (const char* n : lists)
        s << QString("%1=%2 %3")
                 .arg(n)
                 .arg(w.findChild<QComboBox*>(n)->currentIndex())
                 .arg(w.findChild<QComboBox*>(n)->currentText());
    return s;
}

// The visible one-line labels under `root` narrower than their text, each with its widths; empty
// when every text shows whole.
inline std::string labelsNarrowerThanTheirText(const QWidget* root) {
    QStringList labels;
    for (QLabel* l : root->findChildren<QLabel*>())
        if (l->isVisible() && !l->wordWrap() && !l->text().isEmpty() && l->width() < l->sizeHint().width())
            labels << QStringLiteral("%1 '%2' (%3 < %4)")
                          .arg(l->objectName(), l->text())
                          .arg(l->width())
                          .arg(l->sizeHint().width());
    return labels.join(QStringLiteral("; ")).toStdString();
}

inline void retype(QLineEdit* e, const QString& s) {
    clearBox(e);
    typeText(e, s);
}

// The material editor a window has open (the editor is the window's child), or nullptr.
inline MaterialEditor* shownMaterialEditor(const QWidget* window) {
    for (MaterialEditor* e : window->findChildren<MaterialEditor*>())
        if (e->isVisible())
            return e;
    return nullptr;
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // No settings file: every window starts with the first-start defaults.
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
        m_savedLocale = QLocale();
        if (!locale().isEmpty())
            QLocale::setDefault(QLocale(locale()));
        w = std::make_unique<MainCalvoro>(services);
        strip.watch(w.get());
    }
    void TearDown() override {
        w.reset();
        QLocale::setDefault(m_savedLocale);
    }
    // Locale name the window starts under; empty keeps the test program's (en_US).
    virtual QString locale() const { return QString(); }

    template <class T> T* get(const char* name) {
        T* c = w->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QLineEdit* box(const char* name) { return get<QLineEdit>(name); }

    Services services;
    ScopedMessageRecorder messages{services};
    std::unique_ptr<MainCalvoro> w;
    StripRecorder strip; // the warnings the window's strip showed

private:
    QLocale m_savedLocale;
};

} // namespace calvoro::testing
