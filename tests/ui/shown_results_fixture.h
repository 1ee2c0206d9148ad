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
    // Shows results as the calculation driver does after a "Point" or "Line" run. adirX, when
    // set, says where the larger semi-axis lies; else the window's last run decides, as it does
    // whether the contact is circular. judged: the results get the verdicts and datum warnings
    // the run's rules give them under the window's inputs; else they keep their own.
    void show(RunResults r, const char* kind, bool judged = true) {
        const bool line = QLatin1String(kind) == QLatin1String("Line");
        r.outcome = CalculationOutcome::Succeeded;
        r.contact = line ? ContactKind::Line : ContactKind::Point;
        r.maximaComputed = true;
        if (!line) {
            r.aAlongX = adirX.value_or(window.session().largerAxisAlongX());
            r.circular = window.session().circular();
        }
        if (judged)
            judge(r, line);
        window.session().adoptResults(r);
    }
    void judge(RunResults& r, bool line) const {
        const CalculationSession& s = window.session();
        CalculationResults sizes;
        sizes.dblRadiusA = line ? 0.0 : r.a;
        sizes.dblRadiusB = line ? 0.0 : r.b;
        sizes.dblContactWidth = line ? r.b : 0.0;
        sizes.bResultsValid = r.resultsValid;
        const RunInputs in = s.runInputs();
        ValidityContext ctx;
        ctx.lineContact = line;
        ctx.semiAxisAlongX = line || r.aAlongX;
        ctx.hardnessRequested = s.hardnessRequested();
        ctx.hasSigmaMax1 = in.allowedStress1.has_value();
        ctx.hasSigmaMax2 = in.allowedStress2.has_value();
        ctx.sigmaMax1 = in.allowedStress1.value_or(0.0);
        ctx.sigmaMax2 = in.allowedStress2.value_or(0.0);
        ctx.misesMax1 = r.maxima[0].mises.stress;
        ctx.misesMax2 = r.maxima[1].mises.stress;
        r.verdicts = checkValidityVerdicts(s.inputs(), sizes, ctx, s.verdicts());
        r.warnings.clear();
        for (int body = 1; line && body <= 2; ++body) {
            const DatumVerdict v = datumVerdict(body, s.inputs(), sizes, r.verdicts);
            if (v == DatumVerdict::TooLow)
                r.warnings.push_back({body == 1 ? WarningKind::D1TooLow : WarningKind::D2TooLow, -1});
            else if (v == DatumVerdict::TooHigh)
                r.warnings.push_back({body == 1 ? WarningKind::D1TooHigh : WarningKind::D2TooHigh, -1});
        }
    }
    std::optional<bool> adirX;

    Services services;
    ScopedMessageRecorder messages{services}; // before the window: start-up messages are recorded too
    MainCalvoro window{services};
    StripRecorder strip; // the warnings the window's strip showed
};

} // namespace calvoro::testing
