// Input side of the main window: the key filter of the numeric boxes, storing a
// typed text as an SI value (ChangeInput), the unit switch, the contact-type
// classification with its sketch and the "Infinite" and contact-kind handlers.
#include "engine/common.h"
#include "mainwindow/filmpanel.h"
#include "mainwindow/forcepanel.h"
#include "mainwindow/maincalvoro.h"
#include "mainwindow/contactsketch.h"
#include "mainwindow/dimensionspanel.h"
#include "mainwindow/lifetimepanel.h"
#include "mainwindow/materialpanel.h"
#include "mainwindow/resultpanels.h"
#include "mainwindow/panelframe.h"
#include "session/numbertext.h"
#include "run/rules/contactrules.h"
#include "run/rules/inputrules.h"
#include "session/units.h"
#include "support/msgbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

namespace calvoro {

// Replaces keyAscii with the key numberKey allows for the box's current text, where the key would
// replace the selection (from its start, over its length) or land at the cursor with nothing
// replaced; with no box it judges the key against an empty text at position 0, and noMinus is
// passed on unchanged.
void CheckInputNumeric(const QLineEdit* box, int& keyAscii, bool noMinus) {
    if (!box) {
        keyAscii = numberKey(QString(), 0, 0, keyAscii, noMinus);
        return;
    }
    const bool selected = box->hasSelectedText();
    keyAscii = numberKey(box->text(), selected ? box->selectionStart() : box->cursorPosition(),
                         selected ? box->selectionLength() : 0, keyAscii, noMinus);
}

// ---------------------------------------------------------------- key events

bool MainCalvoro::eventFilter(QObject* watched, QEvent* event) {
    // Only the numeric boxes listed by buildControls are filtered; any other watched object or
    // event goes to the default handling.
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box || !m_numericBoxes.contains(box))
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        // Escape in a numeric box closes the window instead of reaching the box.
        if (ke->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        const QString t = ke->text();
        // Only typed characters pass the filter; editing keys and shortcuts (paste) do not.
        if (t.isEmpty() || (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        const int code = t.at(0).unicode();
        // Backspace (8) and Tab (9) still go through keyPressFor; every other control code and
        // Delete (127) reach the box unfiltered.
        if ((code < 32 && code != 8 && code != 9) || code == 127)
            return false;
        int key = code;
        keyPressFor(box, key);
        // A key turned into 0 is swallowed. A key turned into another character is inserted in its
        // place, and the original is consumed. Returning false lets the box take the typed
        // character as it is.
        if (key == 0)
            return true;
        if (key != code) {
            box->insert(QString(QChar(key)));
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::KeyRelease) {
        // The box handles the key first; the stored value follows its new text.
        const bool handled = QWidget::eventFilter(watched, event);
        keyUpFor(box);
        return handled;
    }
    return QWidget::eventFilter(watched, event);
}

void MainCalvoro::keyPressFor(QLineEdit* box, int& key) {
    // The radii and the angle accept a minus sign (noMinus false); the roughness boxes and every
    // other numeric box pass noMinus true.
    if (box == inputBox(InputField::R11) || box == inputBox(InputField::R12) || box == inputBox(InputField::R21) ||
        box == inputBox(InputField::R22) || box == inputBox(InputField::Angle)) {
        CheckInputNumeric(box, key, false);
    } else if (box == inputBox(InputField::Ra1) || box == inputBox(InputField::Ra2)) {
        CheckInputNumeric(box, key, true);
        // In a line contact a negative R11 or R21 rules out roughness: any allowed key in Ra1 or
        // Ra2 is rejected, and the warning is shown once per box through its own flag and warning
        // group.
        if (key != 0 && m_session.options().lineContact) {
            const bool negative = parseLocaleNumber(inputBox(InputField::R11)->text()) < 0 ||
                                  parseLocaleNumber(inputBox(InputField::R21)->text()) < 0;
            if (negative) {
                key = 0;
                const bool first = box == inputBox(InputField::Ra1);
                showWarningOnce(first ? bRoughLineMsgShown1 : bRoughLineMsgShown2, sNoRoughnessLine,
                                first ? WarningGroup::RoughnessLine1 : WarningGroup::RoughnessLine2);
            }
        }
    } else {
        CheckInputNumeric(box, key, true);
    }
}

void MainCalvoro::keyUpFor(QLineEdit* box) {
    struct Handler {
        QLineEdit* box;
        InputKind kind;
        InputField field;
    };
    // Maps each numeric box to the kind of check ChangeInput runs and the session field it stores
    // into; a box not found here (and not Traction) is ignored.
    const Handler handlers[] = {
        {inputBox(InputField::R11), InputKind::Radius, InputField::R11},
        {inputBox(InputField::R12), InputKind::Radius, InputField::R12},
        {inputBox(InputField::R21), InputKind::Radius, InputField::R21},
        {inputBox(InputField::R22), InputKind::Radius, InputField::R22},
        {inputBox(InputField::D1), InputKind::D1D2Ang, InputField::D1},
        {inputBox(InputField::D2), InputKind::D1D2Ang, InputField::D2},
        {inputBox(InputField::Length), InputKind::Length, InputField::Length},
        {inputBox(InputField::Angle), InputKind::D1D2Ang, InputField::Angle},
        {inputBox(InputField::Fn), InputKind::Force, InputField::Fn},
        {inputBox(InputField::E1), InputKind::EmodNu, InputField::E1},
        {inputBox(InputField::E2), InputKind::EmodNu, InputField::E2},
        {inputBox(InputField::Nu1), InputKind::EmodNu, InputField::Nu1},
        {inputBox(InputField::Nu2), InputKind::EmodNu, InputField::Nu2},
        {inputBox(InputField::Ra1), InputKind::Rough, InputField::Ra1},
        {inputBox(InputField::Ra2), InputKind::Rough, InputField::Ra2},
        {inputBox(InputField::Friction), InputKind::Friction, InputField::Friction},
        {inputBox(InputField::Ftan), InputKind::Other, InputField::Ftan},
    };
    // Whatever is typed into the Traction box is replaced by 0 before it is stored.
    if (box == inputBox(InputField::Traction)) {
        // The tangential force is not offered: the box always holds 0.
        inputBox(InputField::Traction)->setText(QStringLiteral("0"));
        ChangeInput(inputBox(InputField::Traction)->text(), InputKind::Traction, InputField::Traction);
        return;
    }
    for (const Handler& h : handlers) {
        if (h.box != box)
            continue;
        const double before = m_session.value(h.field);
        const bool ok = ChangeInput(box->text(), h.kind, h.field);
        // Exact comparison: retyping an equal value (for example "2.0" over "2") stores it but
        // starts no calculation.
        const bool changed = m_session.value(h.field) != before;
        if (h.kind == InputKind::Friction)
            showTangentialStiffnessRows();
        // A rejected modulus, length or radius combination produces no calculation: its
        // message stays until a valid input follows (the engine would replace it).
        if ((h.kind == InputKind::EmodNu || h.kind == InputKind::Radius || h.kind == InputKind::Length) && !ok)
            return;
        // Nothing is recalculated while calculations are disabled (unitSwitch and the contact-kind
        // handlers do this) or when the stored value did not change; a force-only change is noted
        // to the session before the run.
        if (bCalcEnabled && changed) {
            if (h.kind == InputKind::Force)
                m_session.noteForceOnly();
            DoCalculations();
        }
        return;
    }
}

void MainCalvoro::sigmaMaxChanged() {
    // Nothing is done while calculations are disabled; otherwise the session's allowed stresses
    // are judged again and the result is sent to validity and the sweeps.
    if (!bCalcEnabled)
        return;
    // Judged against the results shown, without a calculation.
    m_session.judgeAllowedStresses();
    RecheckValidity();
    notifySweeps();
}

// ---------------------------------------------------------------- ChangeInput

void MainCalvoro::showNoValidResults(const QString& message, bool judged) {
    // Invalidates the session's results and shows the message in their place; verdict marks are
    // cleared unless the results were already judged, and the film panel and the sweeps are
    // updated.
    m_session.invalidateResults();
    if (!judged)
        clearVerdictMarks();
    m_results->showMessage(message);
    m_filmPanel->refresh();
    notifySweeps();
}

bool MainCalvoro::ChangeInput(const QString& text, InputKind kind, InputField field) {
    bool result = false;
    // The text is converted and stored first, whatever the kind, so a rejected value stays in the
    // session; the switch only decides whether it can be calculated.
    m_session.setValue(field, m_session.valueOfText(field, text));
    const CalculationInputs& in = m_session.inputs();
    switch (kind) {
    case InputKind::Force:
    case InputKind::D1D2Ang:
        result = true;
        break;
    case InputKind::Radius: {
        // Roughness is not computed with a concave radius. A line contact ignores the y radii
        // (their boxes are hidden and "Infinite"), so their typed values must not reset it.
        if (hasConcaveRadius(m_session.options().lineContact, in.dblR11, in.dblR12, in.dblR21, in.dblR22)) {
            // Both boxes and both stored values are set to 0, so box and session agree.
            inputBox(InputField::Ra1)->setText(QStringLiteral("0"));
            inputBox(InputField::Ra2)->setText(QStringLiteral("0"));
            m_session.setValue(InputField::Ra1, 0);
            m_session.setValue(InputField::Ra2, 0);
        }
        result = true;
        // Classification waits while calculations are disabled; the caller classifies afterwards
        // (see SetInput2SI_Imperial and the contact-kind handlers).
        if (bCalcEnabled) {
            QString type;
            if (DetermineContactType(type)) {
                ShuffleTextBoxesEtc(type);
            } else {
                showInvalidCombination();
                result = false;
            }
        }
        break;
    }
    case InputKind::Length:
        // A length of 0 or below fails, shows the message in the results and clears an open graph.
        result = m_session.value(field) > 0;
        if (!result) {
            showNoValidResults(QStringLiteral("Length must be >0."));
            if (m_session.graphsOpen() && graphs)
                graphs->clearGraph();
        }
        break;
    case InputKind::Rough:
        // When both roughnesses are above 0, a regime above 0 is reset to regime 0.
        if (in.dblRa1 > 0 && in.dblRa2 > 0 && m_lifetime->regime() > 0)
            m_lifetime->chooseRegime(0);
        result = true;
        break;
    case InputKind::EmodNu: {
        // A modulus or ratio edited by the user moves its material list to entry 0, which
        // unitSwitch treats as the typed values; the flag is cleared once this is done.
        if (bMat1Edited && m_materials->list(1)->count() > 0) {
            m_materials->list(1)->setCurrentIndex(0);
            bMat1Edited = false;
        }
        if (bMat2Edited && m_materials->list(2)->count() > 0) {
            m_materials->list(2)->setCurrentIndex(0);
            bMat2Edited = false;
        }
        // strErrorMessage receives the reason when checkModuli rejects the moduli.
        result = m_session.checkModuli(strErrorMessage);
        if (!result) {
            showNoValidResults(strErrorMessage);
            if (m_session.graphsOpen() && graphs)
                graphs->clearGraph();
        }
        break;
    }
    default:
        result = false;
        break;
    }
    return result;
}

// ---------------------------------------------------------------- units

void MainCalvoro::SetUnitCaptions(UnitSystem units) {
    // The panels show the captions of the session's units.
    m_session.setUnitsSI(units == UnitSystem::SI);
}

// After the unit flag is set, the session converts its texts again, and the boxes are reclassified
// when the combination is valid.
void MainCalvoro::SetInput2SI_Imperial(UnitSystem units) {
    m_session.setUnitsSI(units == UnitSystem::SI);
    m_session.reconvertTexts();
    QString type;
    if (DetermineContactType(type))
        ShuffleTextBoxesEtc(type);
}

QString MainCalvoro::convertedUnitText(QLineEdit* box, UnitSwitchText& memory, double factor, bool emptyIsZero) {
    const QString typed = box->text();
    QString text;
    // Example: 200 typed in GPa becomes text X in the other system, and the memory holds {200, X}.
    // Switching back while the box still reads X gives "200" exactly, not a reconverted number.
    if (!memory.after.isNull() && typed == memory.after) {
        // Untouched since the last switch: back in its own system it reads as typed.
        text = memory.before;
    } else if (typed.trimmed().isEmpty()) {
        // An empty modulus becomes "0"; an empty allowed stress stays empty.
        text = emptyIsZero ? QStringLiteral("0") : typed;
    } else {
        text = convertedNumberText(parseLocaleNumber(typed) * factor);
    }
    // The memory holds the text as found and the text given back, for the next switch.
    memory = {typed, text};
    return text;
}

void MainCalvoro::unitSwitch(bool toSI) {
    m_session.setUnitsSI(toSI);
    const bool saved = bCalcEnabled;
    // Calculations stay off during the loop, so the ChangeInput calls below neither classify nor
    // calculate. The flag is restored at the end, and at most one calculation follows.
    bCalcEnabled = false;
    const double ksi = kPascalsPerKsi, psi = kPascalsPerPsi;
    for (int body = 1; body <= 2; ++body) {
        QComboBox* cbo = body == 1 ? m_materials->list(1) : m_materials->list(2);
        QLineEdit* e = body == 1 ? inputBox(InputField::E1) : inputBox(InputField::E2);
        QLineEdit* sm = body == 1 ? inputBox(InputField::SigmaMax1) : inputBox(InputField::SigmaMax2);
        const InputField member = body == 1 ? InputField::E1 : InputField::E2;
        // m_unitSwitchTexts: index 0 and 1 hold the moduli of bodies 1 and 2, index 2 and 3 their
        // allowed stresses.
        UnitSwitchText& eMemory = m_unitSwitchTexts[body - 1];
        UnitSwitchText& smMemory = m_unitSwitchTexts[body + 1];
        // Entry 0, or no entry, means typed values; these are converted in the box. A material
        // from the list is reloaded from the list instead.
        if (cbo->currentIndex() <= 0) {
            // To SI the factor multiplies ksi by kPascalsPerKsi and divides by 1e9, giving GPa;
            // the other way is its inverse. The allowed stresses use psi and 1e6 (MPa) in the same
            // way.
            e->setText(convertedUnitText(e, eMemory, toSI ? ksi / 1e9 : 1e9 / ksi, true));
            ChangeInput(e->text(), InputKind::EmodNu, member);
            sm->setText(convertedUnitText(sm, smMemory, toSI ? psi / 1e6 : 1e6 / psi, false));
        } else {
            // The list's own values: nothing typed to come back to.
            eMemory = smMemory = UnitSwitchText();
            cboMatList_Click(body);
        }
    }
    SetUnitCaptions(toSI ? UnitSystem::SI : UnitSystem::Imperial);
    SetInput2SI_Imperial(toSI ? UnitSystem::SI : UnitSystem::Imperial);
    bCalcEnabled = saved;
    if (saved)
        DoCalculations();
}

// ---------------------------------------------------------------- classification

bool MainCalvoro::DetermineContactType(QString& type) {
    // An empty name from the session marks an invalid combination of radii.
    type = m_session.contactType();
    return !type.isEmpty();
}

void MainCalvoro::showInvalidCombination() {
    m_sketch->showNoContact(sInvalCombi);
    showNoValidResults(sInvalCombiRadii);
    if (m_session.graphsOpen() && graphs)
        graphs->clearGraph();
}

void MainCalvoro::ShuffleTextBoxesEtc(const QString& type) {
    // An empty type shows the invalid-combination sketch and message instead of a contact.
    if (!type.isEmpty()) {
        m_sketch->showContact(type);
    } else {
        showInvalidCombination();
    }
    // The dimensions panel shows the boxes of the kind and the "Infinite" boxes itself.
    m_session.noteCircularGeometry();
    // The log button is hidden again on every reclassification.
    cmdWriteLog->hide();
    // The kind decides the axis of the tangential force, also before a calculation ran.
    setTangentialLoadCaption();
}

void MainCalvoro::GetDirectionABXY(bool& adirX) {
    adirX = m_session.semiAxisAlongXNow();
}

// ---------------------------------------------------------------- "Infinite" and contact kind

namespace {
double readRadius(const CalculationSession& session, InputField field, const QLineEdit* box) {
    return session.valueOfText(field, box->text());
}
} // namespace

void MainCalvoro::uncheckWithoutCalculation(InputField radius) {
    // Calculations are disabled around the uncheck, so any handler the change runs does not
    // calculate.
    const bool saved = bCalcEnabled;
    bCalcEnabled = false;
    m_dims->chooseInfinite(radius, false);
    bCalcEnabled = saved;
}

// The calculation runs only for a valid combination; an invalid one shows the invalid-combination
// sketch and message.
void MainCalvoro::classifyAfterInfiniteClick() {
    QString type;
    if (DetermineContactType(type)) {
        ShuffleTextBoxesEtc(type);
        DoCalculations();
    } else {
        ShuffleTextBoxesEtc(QString());
    }
}

// R1y and R2y: in a point contact at most one of them is infinite.
void MainCalvoro::yRadiusInfiniteClick(InputField radius, InputField other) {
    // In a line contact the stored y radii are left as they are; only the classification runs.
    if (!m_session.options().lineContact) {
        if (m_session.infinite(radius)) {
            // Checking one y radius unchecks the other if it is checked, so at most one of them
            // stays infinite.
            if (m_session.infinite(other))
                uncheckWithoutCalculation(other);
            m_session.setValue(radius, kInfiniteRadius);
        } else {
            // Unchecked: the radius comes back from the text still in its box.
            m_session.setValue(radius, readRadius(m_session, radius, inputBox(radius)));
        }
    }
    classifyAfterInfiniteClick();
}

void MainCalvoro::chkInf12_Click() {
    yRadiusInfiniteClick(InputField::R12, InputField::R22);
}

void MainCalvoro::chkInf22_Click() {
    yRadiusInfiniteClick(InputField::R22, InputField::R12);
}

void MainCalvoro::chkInf21_Click() {
    // After R21 is set infinite with R12 and R22 already infinite, R22 is unchecked, so the three
    // are never all infinite together.
    if (m_session.options().infinite12 && m_session.options().infinite21 && m_session.options().infinite22)
        uncheckWithoutCalculation(InputField::R22);
    m_session.setValue(InputField::R21, m_session.options().infinite21
                                            ? kInfiniteRadius
                                            : readRadius(m_session, InputField::R21, inputBox(InputField::R21)));
    classifyAfterInfiniteClick();
}

void MainCalvoro::storeRoughnessTexts() {
    // Kind Other only stores the values: no regime reset and no classification.
    ChangeInput(inputBox(InputField::Ra1)->text(), InputKind::Other, InputField::Ra1);
    ChangeInput(inputBox(InputField::Ra2)->text(), InputKind::Other, InputField::Ra2);
}

void MainCalvoro::optLine_Click() {
    ShowTractionControls(true);
    // The point contact's roughness texts are kept, and the line contact's kept texts are put in
    // the boxes and stored.
    m_session.keepRoughnessTexts(false, inputBox(InputField::Ra1)->text(), inputBox(InputField::Ra2)->text());
    inputBox(InputField::Ra1)->setText(m_session.roughnessTextOf(true, 1));
    inputBox(InputField::Ra2)->setText(m_session.roughnessTextOf(true, 2));
    storeRoughnessTexts();
    m_session.setLineContact(true);
    ShuffleTextBoxesEtc(QString());
    m_sketch->showLegend();
    const bool saved = bCalcEnabled;
    bCalcEnabled = false;
    // The point contact's own R1y and R2y boxes come back when it is chosen again.
    m_pointInf12 = m_session.options().infinite12;
    m_pointInf22 = m_session.options().infinite22;
    // Setting a box that is already checked runs no handler: classify here as well.
    m_dims->chooseInfinite(InputField::R12, true);
    m_dims->chooseInfinite(InputField::R22, true);
    QString type;
    DetermineContactType(type); // an invalid combination leaves the name empty
    ShuffleTextBoxesEtc(type);
    bCalcEnabled = saved;
    if (bCalcEnabled)
        DoCalculations();
}

// The reverse of optLine_Click: the line contact's roughness is kept, and the point contact's
// texts come back.
void MainCalvoro::optSpherical_Click() {
    m_session.keepRoughnessTexts(true, inputBox(InputField::Ra1)->text(), inputBox(InputField::Ra2)->text());
    inputBox(InputField::Ra1)->setText(m_session.roughnessTextOf(false, 1));
    inputBox(InputField::Ra2)->setText(m_session.roughnessTextOf(false, 2));
    storeRoughnessTexts();
    ShuffleTextBoxesEtc(QString());
    const bool saved = bCalcEnabled;
    bCalcEnabled = false;
    m_session.setLineContact(false);
    // Both y boxes are unchecked first, so the restore below starts from a known state.
    m_dims->chooseInfinite(InputField::R12, false);
    m_dims->chooseInfinite(InputField::R22, false);
    // The boxes as the point contact had them before the line contact checked both.
    m_dims->chooseInfinite(InputField::R12, m_pointInf12);
    // R22 returns infinite only if R12 does not, keeping at most one y radius infinite.
    m_dims->chooseInfinite(InputField::R22, m_pointInf22 && !m_pointInf12);
    // The stored y radii follow the restored boxes: infinite, or the value of the box's text.
    m_session.setValue(InputField::R12, m_session.options().infinite12
                                            ? kInfiniteRadius
                                            : readRadius(m_session, InputField::R12, inputBox(InputField::R12)));
    m_session.setValue(InputField::R22, m_session.options().infinite22
                                            ? kInfiniteRadius
                                            : readRadius(m_session, InputField::R22, inputBox(InputField::R22)));
    if (m_session.options().infinite21)
        m_session.setValue(InputField::R21, kInfiniteRadius);
    ShowTractionControls(true);
    QString type;
    DetermineContactType(type); // an invalid combination leaves the name empty
    ShuffleTextBoxesEtc(type);
    bCalcEnabled = saved;
    // Unlike optLine_Click, DoCalculations is called here whatever bCalcEnabled was.
    DoCalculations();
}

} // namespace calvoro
