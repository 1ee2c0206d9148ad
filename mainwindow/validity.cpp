// Validity checks, colour marks and shown-once warnings of the main window.
// Inputs and results are read in SI units from the window's members; the
// maximum-stress check compares the numbers as shown, in the shown units.
#include "mainwindow/validity.h"

#include "language/english/linenames.h"
#include "mainwindow/maincalvoro.h"
#include "mainwindow/resultpanels.h"
#include "run/rules/inputrules.h"
#include "run/rules/validityverdicts.h"
#include "support/errorlog.h"
#include "support/services.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <utility>

namespace calvoro {

namespace {

// Two overloads: one takes a braced list of boxes written at the call site, the other a QList from
// the result panels. Null entries fall through setBackground.
void paint(std::initializer_list<QWidget*> widgets, const QColor& colour) {
    for (QWidget* widget : widgets)
        setBackground(widget, colour);
}

void paint(const QList<QWidget*>& widgets, const QColor& colour) {
    for (QWidget* widget : widgets)
        setBackground(widget, colour);
}

} // namespace

// Light red marks an invalid input or result. The other three colours are the normal states that a
// cleared mark returns to.
QColor invalidColour() {
    return QColor(255, 204, 204);
}
QColor validResultColour() {
    return QColor(255, 255, 225);
}
QColor lineModelColour() {
    return QColor(225, 225, 225);
}
QColor inputColour() {
    return QColor(Qt::white);
}

// A line edit draws its text area from the Base role; other widgets draw from Window, which shows
// only once autoFillBackground is on. A null widget is ignored.
void setBackground(QWidget* widget, const QColor& colour) {
    if (!widget)
        return;
    QPalette pal = widget->palette();
    if (qobject_cast<QLineEdit*>(widget)) {
        pal.setColor(QPalette::Base, colour);
    } else {
        widget->setAutoFillBackground(true);
        pal.setColor(QPalette::Window, colour);
    }
    widget->setPalette(pal);
}

// Reads back the same role that setBackground writes, so background(w) after setBackground(w, c)
// gives c. Unlike setBackground, it needs a non-null widget.
QColor background(const QWidget* widget) {
    if (qobject_cast<const QLineEdit*>(widget))
        return widget->palette().color(QPalette::Base);
    return widget->palette().color(QPalette::Window);
}

namespace {

// Why a datum distance of a line contact failed, as the run's warnings name it.
DatumVerdict datumVerdictOf(int body, const CalculationInputs& in, const RunResults& r, const ValidityVerdicts& v) {
    // The checks are ordered. A passing verdict wins, then the run's warnings are searched, with
    // too low before too high, so a run that warned both counts as too low. Without either
    // warning, a radius that is not positive (or NaN) gives NegativeRadius; otherwise the result
    // is NoWidth. Example: d1OK false, only D1TooHigh warned, R11 5 and R21 10 gives TooHigh.
    if (body == 1 ? v.d1OK : v.d2OK)
        return DatumVerdict::Acceptable;
    auto warned = [&r](WarningKind kind) {
        return std::any_of(r.warnings.begin(), r.warnings.end(),
                           [kind](const RunWarning& w) { return w.kind == kind; });
    };
    if (warned(body == 1 ? WarningKind::D1TooLow : WarningKind::D2TooLow))
        return DatumVerdict::TooLow;
    if (warned(body == 1 ? WarningKind::D1TooHigh : WarningKind::D2TooHigh))
        return DatumVerdict::TooHigh;
    if (!(in.dblR11 > 0 && in.dblR21 > 0))
        return DatumVerdict::NegativeRadius;
    return DatumVerdict::NoWidth;
}

} // namespace

// Only verdict fields are copied; the ...Shown flags stay, so a warning already shown is not
// repeated by a recheck.
void MainCalvoro::CheckValidityChecked() {
    ValidityState& v = m_validity;
    // The run judged; the window keeps the verdicts it paints.
    const ValidityVerdicts& verdicts = session().verdicts();
    v.radiiTooSmall = verdicts.radiusTooSmall;
    v.dblMinRadiusRatio = verdicts.minRadiusRatio;
    v.bPointRadiiOK = verdicts.pointRadiiOK;
    v.bLineRadiiOK = verdicts.lineRadiiOK;
    v.bD1OK = verdicts.d1OK;
    v.bD2OK = verdicts.d2OK;
    v.emodTooLow = verdicts.emodTooLow;
    v.sigmaExceeded = verdicts.sigmaExceeded;
    v.bStressOK = verdicts.stressOK;
    v.bTangentialForceOK = verdicts.tangentialForceOK;
    v.bLineRoughnessIgnored = verdicts.lineRoughnessIgnored;
    v.bRoughnessLeftOut = verdicts.roughnessLeftOut;
    v.emodBeyond = verdicts.emodBeyondMaterial;
}

void MainCalvoro::MarkModulusBeyondMaterial() {
    ValidityState& v = m_validity;
    // With no modulus beyond its material, the shown flag resets so that a later case warns again.
    // The box colours are left to the earlier steps of ShowValidityMarks.
    if (!anyFlag(v.emodBeyond)) {
        v.bEmodBeyondShown = false;
        return;
    }
    showWarningOnce(v.bEmodBeyondShown, modulusBeyondMaterialLine(session().unitsSI()),
                    WarningGroup::ModulusBeyondMaterial);
    // Index 0 is body 1 (E1), index 1 body 2 (E2). Only flagged boxes are painted; an unflagged
    // one keeps the colour it already has.
    for (const auto& [body, field] : {std::pair{0, InputField::E1}, std::pair{1, InputField::E2}})
        if (v.emodBeyond[body])
            setBackground(inputBox(field), invalidColour());
}

void MainCalvoro::clearVerdictMarks() {
    ValidityState& v = m_validity;
    // The session's verdicts are cleared along with the window's state. Only the minimum radius
    // ratio survives the reset of m_validity.
    m_session.clearVerdicts();
    const ValidityState cleared;
    const double ratio = v.dblMinRadiusRatio;
    v = cleared;
    v.dblMinRadiusRatio = ratio;
    // Every box a verdict may mark goes back to white, including Ftan, which ColourResults leaves
    // alone.
    paint({inputBox(InputField::Ra1), inputBox(InputField::Ra2), inputBox(InputField::R11), inputBox(InputField::R12),
           inputBox(InputField::R21), inputBox(InputField::R22), inputBox(InputField::D1), inputBox(InputField::D2),
           inputBox(InputField::Fn), inputBox(InputField::E1), inputBox(InputField::E2),
           inputBox(InputField::SigmaMax1), inputBox(InputField::SigmaMax2), inputBox(InputField::Ftan)},
          inputColour());
    // Dereferences directly, so both roughness boxes must exist.
    for (InputField f : {InputField::Ra1, InputField::Ra2})
        inputBox(f)->setToolTip(QString());
    if (m_warningStrip)
        sweepWarnings();
}

// Partial slip asked for under a force that makes the contact slide: the force is marked and
// the user told once that full slip is shown.
void MainCalvoro::MarkTangentialForce() {
    ValidityState& v = m_validity;
    if (v.bTangentialForceOK) {
        setBackground(inputBox(InputField::Ftan), inputColour());
        v.bFullSlipShown = false;
        return;
    }
    // The shown flag resets only on the OK path above, so the message repeats only after the force
    // has once been acceptable.
    setBackground(inputBox(InputField::Ftan), invalidColour());
    showWarningOnce(v.bFullSlipShown, kFullSlipLine, WarningGroup::TangentialForce);
}

void MainCalvoro::ShowValidityMarksChecked() {
    ValidityState& v = m_validity;
    // The busy pointer of the calculation ends here, whatever set it.
    for (int i = 0; i < 100 && QApplication::overrideCursor(); ++i)
        QApplication::restoreOverrideCursor();
    unsetCursor();

    // The Valid branch of ColourResults whitens most input boxes, so it must run before the marks
    // below that repaint boxes red.
    ColourResults(session().results().resultsValid && v.bLineRadiiOK && v.bPointRadiiOK ? ResultsVerdict::Valid
                                                                                        : ResultsVerdict::Invalid);
    SetR1xyR2xy();
    MarkRoughness();
    // The line-contact checks run only for a line contact. The once flags and the D boxes are
    // reset otherwise, so that returning to a line contact warns afresh.
    if (m_session.options().lineContact) {
        SetD1D2();
    } else {
        // D1, D2 and the roughness rule of a concave cylinder belong to the line contact: what
        // they said must not stay with a point contact.
        v.bD1LowShown = v.bD1HighShown = v.bD2LowShown = v.bD2HighShown = false;
        bRoughLineMsgShown1 = bRoughLineMsgShown2 = false;
        paint({inputBox(InputField::D1), inputBox(InputField::D2)}, inputColour());
    }
    // E boxes are judged only when hardness is requested; otherwise they are simply whitened.
    if (m_session.hardnessRequested()) {
        SetHardness();
    } else {
        paint({inputBox(InputField::E1), inputBox(InputField::E2)}, inputColour());
    }
    if (v.bStressOK)
        paint({inputBox(InputField::SigmaMax1), inputBox(InputField::SigmaMax2)}, inputColour());
    else
        MarkMaxStress();
    // These two run last, on every path: an E box beyond its material stays red even after the
    // hardness step whitened it.
    MarkModulusBeyondMaterial();
    MarkTangentialForce();
    sweepWarnings();
}

// Both calls are guarded separately, so a throw inside CheckValidity is logged and the marks are
// still shown from the state left before it.
void MainCalvoro::RecheckValidity() {
    CheckValidity();
    ShowValidityMarks();
}

void MainCalvoro::ColourResultsChecked(ResultsVerdict state) {
    const QList<QLabel*> values = m_results->valueLabels();
    // Valid: results get the pale colour, line-model labels grey, and all inputs but Ftan white;
    // the roughness tooltips and the roughness-beside-line once flags are reset too. Invalid
    // paints only the result and line-model labels red and leaves inputs as they were.
    if (state == ResultsVerdict::Valid) {
        for (QLabel* label : values)
            setBackground(label, validResultColour());
        paint(m_results->lineModelLabels(), lineModelColour());
        paint({inputBox(InputField::Ra1), inputBox(InputField::Ra2), inputBox(InputField::R11),
               inputBox(InputField::R12), inputBox(InputField::R21), inputBox(InputField::R22),
               inputBox(InputField::D1), inputBox(InputField::D2), inputBox(InputField::Fn), inputBox(InputField::E1),
               inputBox(InputField::E2), inputBox(InputField::SigmaMax1), inputBox(InputField::SigmaMax2)},
              inputColour());
        inputBox(InputField::Ra1)->setToolTip(QString());
        inputBox(InputField::Ra2)->setToolTip(QString());
        bRoughLineMsgShown1 = false;
        bRoughLineMsgShown2 = false;
    } else {
        for (QLabel* label : values)
            setBackground(label, invalidColour());
        paint(m_results->lineModelLabels(), invalidColour());
    }
}

void MainCalvoro::SetR1xyR2xyChecked() {
    ValidityState& v = m_validity;
    if (v.bLineRadiiOK && v.bPointRadiiOK) {
        setBackground(inputBox(InputField::Fn), inputColour());
        for (bool& shown : v.bSizeShown)
            shown = false;
    } else {
        // One message per band of the smallest radius-to-size ratio.
        const int band = contactSizeBand(v.dblMinRadiusRatio);
        if (band >= 0)
            showWarningOnce(v.bSizeShown[band], contactSizeMessageLine(band), WarningGroup::ContactSize);
        setBackground(inputBox(InputField::Fn), invalidColour());
    }
    const RadiusFlags& tooSmall = v.radiiTooSmall;
    // Pairs each radius box with its flag: R11 with R1x, R12 with R1y, R21 with R2x, R22 with R2y.
    const struct {
        QLineEdit* box;
        bool tooSmall;
    } radii[] = {{inputBox(InputField::R11), tooSmall.R1x},
                 {inputBox(InputField::R12), tooSmall.R1y},
                 {inputBox(InputField::R21), tooSmall.R2x},
                 {inputBox(InputField::R22), tooSmall.R2y}};
    for (const auto& r : radii)
        setBackground(r.box, r.tooSmall ? invalidColour() : inputColour());
}

void MainCalvoro::MarkRoughnessChecked() {
    ValidityState& v = m_validity;
    // A line contact without D1 and D2, or a point contact with a concave radius (a case opened
    // with a roughness beside one), shows smooth results for a rough contact: said once, and at
    // the roughness boxes for as long as it holds.
    const struct {
        bool holds;
        bool& shown;
        int line;
    } leftOut[] = {{v.bLineRoughnessIgnored, v.bLineRoughnessIgnoredShown, kLineRoughnessIgnoredLine},
                   {v.bRoughnessLeftOut, v.bRoughnessLeftOutShown, kRoughnessLeftOutLine}};
    // Both conditions share one warning group but keep separate once flags. The tooltips are
    // cleared only when neither holds, so ending one condition cannot wipe the tooltip of the
    // other.
    for (const auto& l : leftOut) {
        if (l.holds) {
            showWarningOnce(l.shown, l.line, WarningGroup::LineRoughnessIgnored);
            for (InputField f : {InputField::Ra1, InputField::Ra2})
                inputBox(f)->setToolTip(line(l.line));
        } else if (l.shown) {
            l.shown = false;
            if (!v.bLineRoughnessIgnored && !v.bRoughnessLeftOut)
                for (InputField f : {InputField::Ra1, InputField::Ra2})
                    inputBox(f)->setToolTip(QString());
        }
    }
    // Valid results whiten the roughness boxes and re-arm the too-rough message, but keep any
    // tooltip set just above.
    if (session().results().resultsValid) {
        paint({inputBox(InputField::Ra1), inputBox(InputField::Ra2)}, inputColour());
        v.bRoughnessShown = false;
        return;
    }
    paint(m_results->lineModelLabels(), invalidColour());
    showWarningOnce(v.bRoughnessShown, lines::kSurfaceRoughnessTooHigh, WarningGroup::Roughness);
    // Mark the rougher surface, or both when they are equal.
    const double ra1 = session().inputs().dblRa1, ra2 = session().inputs().dblRa2;
    const QString arrows = QStringLiteral(">>>>>>>>>>>>>>");
    // Example: Ra1 0.8 and Ra2 0.4 turns Ra1 red with the arrow tooltip naming Ra1, and Ra2 white.
    // With equal values both are red, each naming both.
    if (ra1 > ra2) {
        setBackground(inputBox(InputField::Ra1), invalidColour());
        inputBox(InputField::Ra1)->setToolTip(arrows + "Ra1");
        setBackground(inputBox(InputField::Ra2), inputColour());
    } else if (ra1 < ra2) {
        setBackground(inputBox(InputField::Ra2), invalidColour());
        inputBox(InputField::Ra2)->setToolTip(arrows + "Ra2");
        setBackground(inputBox(InputField::Ra1), inputColour());
    } else {
        paint({inputBox(InputField::Ra1), inputBox(InputField::Ra2)}, invalidColour());
        inputBox(InputField::Ra1)->setToolTip(arrows + "Ra1, Ra2");
        inputBox(InputField::Ra2)->setToolTip(arrows + "Ra1, Ra2");
    }
}

void MainCalvoro::SetD1D2Checked() {
    ValidityState& v = m_validity;
    // Both distances pass: boxes white, all four once flags re-armed, and the tooltips restored to
    // the plain descriptions.
    if (v.bD1OK && v.bD2OK) {
        paint({inputBox(InputField::D1), inputBox(InputField::D2)}, inputColour());
        v.bD1LowShown = v.bD1HighShown = v.bD2LowShown = v.bD2HighShown = false;
        inputBox(InputField::D1)->setToolTip(line(lines::kDistanceFromDatumToContactArea_181));
        inputBox(InputField::D2)->setToolTip(line(lines::kDistanceFromDatumToContactArea_182));
        return;
    }
    // Outside the line stiffness model: approach, stiffness and energy have no meaning (the
    // session no longer counts them).
    paint(m_results->lineModelLabels(), invalidColour());

    // datumVerdictOf reads only d1OK and d2OK from this struct, so these two fields are all it
    // needs.
    ValidityVerdicts verdicts;
    verdicts.d1OK = v.bD1OK;
    verdicts.d2OK = v.bD2OK;
    struct Datum {
        int body;
        QLineEdit* box;
        bool& lowShown;
        bool& highShown;
        bool setsTooltip;   // the D2 messages leave the tooltip of its box alone
        bool highClearsLow; // so does only D2's "too high" case clear its "too low" flag
        WarningGroup group;
    } datums[] = {{1, inputBox(InputField::D1), v.bD1LowShown, v.bD1HighShown, true, false, WarningGroup::D1},
                  {2, inputBox(InputField::D2), v.bD2LowShown, v.bD2HighShown, false, true, WarningGroup::D2}};
    for (Datum& d : datums) {
        // A distance too small for the approach formula is "too low" also beside a concave radius.
        const DatumVerdict verdict = datumVerdictOf(d.body, session().inputs(), session().results(), verdicts);
        switch (verdict) {
        // NoWidth is treated like an acceptable distance: white box and the once flags re-armed.
        case DatumVerdict::Acceptable:
        case DatumVerdict::NoWidth:
            setBackground(d.box, inputColour());
            d.lowShown = d.highShown = false;
            break;
        case DatumVerdict::TooLow:
        case DatumVerdict::TooHigh: {
            setBackground(d.box, invalidColour());
            const int n = datumMessageLine(d.body, verdict);
            // Too low and too high have separate once flags, so switching between them shows the
            // other message.
            if (verdict == DatumVerdict::TooLow) {
                showWarningOnce(d.lowShown, n, d.group);
            } else {
                if (d.highClearsLow)
                    d.lowShown = false;
                showWarningOnce(d.highShown, n, d.group);
            }
            if (d.setsTooltip)
                d.box->setToolTip(line(n));
            break;
        }
        // A negative radius shows a fixed text on the box and on the line-stiffness result. No
        // message pops up, and the once flags are kept.
        case DatumVerdict::NegativeRadius:
            setBackground(d.box, invalidColour());
            d.box->setToolTip(sNegRadiusLineStiff);
            m_results->setLineStiffnessTip(sNegRadiusLineStiff);
            break;
        }
    }
}

void MainCalvoro::SetHardnessChecked() {
    ValidityState& v = m_validity;
    // No modulus too low: the message is re-armed and both E boxes whitened.
    if (!anyFlag(v.emodTooLow)) {
        v.bEmodShown = false;
        paint({inputBox(InputField::E1), inputBox(InputField::E2)}, inputColour());
        return;
    }
    showWarningOnce(v.bEmodShown, modulusMessageLine(session().unitsSI()), WarningGroup::Modulus);
    if (v.emodTooLow[0]) {
        // A modulus too low also marks that body's hardness result labels.
        paint(QList<QWidget*>{inputBox(InputField::E1)} + m_results->hardnessLabels(1), invalidColour());
    } else {
        setBackground(inputBox(InputField::E1), inputColour());
    }
    if (v.emodTooLow[1]) {
        paint(QList<QWidget*>{inputBox(InputField::E2)} + m_results->hardnessLabels(2), invalidColour());
    } else {
        setBackground(inputBox(InputField::E2), inputColour());
    }
}

// Reached only when the stress verdict failed; each box is red or white by its own body's flag.
void MainCalvoro::MarkMaxStressChecked() {
    const BodyFlags& exceeded = m_validity.sigmaExceeded;
    setBackground(inputBox(InputField::SigmaMax1), exceeded[0] ? invalidColour() : inputColour());
    setBackground(inputBox(InputField::SigmaMax2), exceeded[1] ? invalidColour() : inputColour());
}

// A trapped error is reported with the procedure's name and leaves the window as far as it got.
template <class F> void MainCalvoro::guarded(const char* location, F&& body) {
    // Only exceptions derived from std::exception are caught; the location string names the step
    // in the error report.
    try {
        body();
    } catch (const std::exception& e) {
        ReportError(services(), 1, QString::fromLocal8Bit(e.what()), QLatin1String(location), 0);
    }
}

// Each wrapper catches for its own step, so a throw in one step does not stop its caller's
// following steps.
void MainCalvoro::CheckValidity() {
    guarded("MainCalvoro.CheckValidity", [&] { CheckValidityChecked(); });
}
void MainCalvoro::ShowValidityMarks() {
    guarded("MainCalvoro.ShowValidityMarks", [&] { ShowValidityMarksChecked(); });
}
void MainCalvoro::SetR1xyR2xy() {
    guarded("MainCalvoro.SetR1xyR2xy", [&] { SetR1xyR2xyChecked(); });
}
void MainCalvoro::MarkRoughness() {
    guarded("MainCalvoro.MarkRoughness", [&] { MarkRoughnessChecked(); });
}
void MainCalvoro::SetD1D2() {
    guarded("MainCalvoro.SetD1D2", [&] { SetD1D2Checked(); });
}
void MainCalvoro::SetHardness() {
    guarded("MainCalvoro.SetHardness", [&] { SetHardnessChecked(); });
}
void MainCalvoro::MarkMaxStress() {
    guarded("MainCalvoro.MarkMaxStress", [&] { MarkMaxStressChecked(); });
}
void MainCalvoro::ColourResults(ResultsVerdict state) {
    guarded("MainCalvoro.ColourResults", [&] { ColourResultsChecked(state); });
}

// Re-arms only the too-low modulus message; the beyond-material flag is left as it is.
void MainCalvoro::ClearModulusWarning() {
    m_validity.bEmodShown = false;
    sweepWarnings();
}

} // namespace calvoro
