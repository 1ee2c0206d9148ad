#pragma once
// Shared set-up of the tests that read what the main window shows for a result:
// a real window (messages recorded, start-up ones too), inputs typed key by key
// without a calculation, and results set by hand and shown through the result
// fill, so that only the results of the test are on the screen.
#include "mainwindow/maincalvoro.h"
#include "support/msgbox.h"
#include "support/services.h"
#include "warning_strip_recorder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLatin1String>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <optional>

namespace calvoro::testing {

// Types text into a box key by key, through the window's key filter and key-up handler.
inline void typeInto(QLineEdit* box, const QString& text) {
    box->clear();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, c.unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &release);
    }
}

class ShownResultsTest : public ::testing::Test {
protected:
    ShownResultsTest() { strip.watch(&window); }
    template <class T> T* child(const char* name) {
        T* widget = window.findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // Stores typed inputs without calculating, so that only the results set by hand are shown.
    void typeQuietly(const char* box, const QString& text) {
        const bool enabled = window.calcEnabled();
        window.setCalcEnabled(false);
        typeInto(child<QLineEdit>(box), text);
        window.setCalcEnabled(enabled);
    }
    // Shows results as the calculation driver does after a "Point" or "Line" run.
    // adirX, when set, says where the larger semi-axis lies; else the window's last run decides.
    void show(const CalculationResults& r, const char* kind) {
        const bool line = QLatin1String(kind) == QLatin1String("Line");
        window.session().adoptResults(r, line, adirX.value_or(window.session().largerAxisAlongX()));
    }
    std::optional<bool> adirX;

    Services services;
    ScopedMessageRecorder messages{services}; // before the window: start-up messages are recorded too
    MainCalvoro window{services};
    StripRecorder strip; // the warnings the window's strip showed
};

} // namespace calvoro::testing
