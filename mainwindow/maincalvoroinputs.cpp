// Input side of the main window: the key filter of the numeric boxes, storing a
// typed text as an SI value (ChangeInput), the unit switch, the contact-type
// classification with its sketch and the "Infinite" and contact-kind handlers.
#include "engine/common.h"
#include "mainwindow/maincalvoro.h"
#include "mainwindow/materialboxes.h"
#include "mainwindow/panelframe.h"
#include "session/rules/contactrules.h"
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

double parseLocaleNumber(const QString& text, bool* ok) {
    QLocale loc;
    // "1,5" must not read as fifteen in an English locale.
    loc.setNumberOptions(QLocale::RejectGroupSeparator);
    bool good = false;
    const QString t = text.trimmed();
    double v = t.isEmpty() ? 0.0 : loc.toDouble(t, &good);
    if (!good || !std::isfinite(v))
        v = 0.0, good = false;
    if (ok)
        *ok = good;
    return v;
}

void CheckInputNumeric(const QLineEdit* box, int& keyAscii, bool noMinus) {
    const QString text = box ? box->text() : QString();
    if (keyAscii == 43 || keyAscii == 45) {
        if (text.contains(QLatin1Char('+')) || text.contains(QLatin1Char('-')))
            keyAscii = 0;
    }
    if (keyAscii == 44 || keyAscii == 46) {
        if (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('.')))
            keyAscii = 0;
    }
    // Either separator key types the locale's decimal separator.
    const QString sample = QLocale().toString(1.1);
    if (keyAscii == 44 && !sample.contains(QLatin1Char(',')))
        keyAscii = 46;
    else if (keyAscii == 46 && !sample.contains(QLatin1Char('.')))
        keyAscii = 44;
    const bool accepted = keyAscii == 8 || keyAscii == 9 || keyAscii == 43 || keyAscii == 44 || keyAscii == 45 ||
                          keyAscii == 46 || (keyAscii >= 48 && keyAscii <= 57);
    if (!accepted)
        keyAscii = 0;
    if (noMinus && keyAscii == 45)
        keyAscii = 0;
}

// ---------------------------------------------------------------- key events

namespace {
// Marks the box whose keystroke is being handled while it has the focus: warnings that
// arise meanwhile wait for the end of the edit.
class TypingScope {
public:
    TypingScope(QLineEdit*& typing, QLineEdit* box) : m_typing(typing), m_saved(typing) {
        if (box->hasFocus())
            m_typing = box;
    }
    ~TypingScope() { m_typing = m_saved; }
    TypingScope(const TypingScope&) = delete;
    TypingScope& operator=(const TypingScope&) = delete;

private:
    QLineEdit*& m_typing;
    QLineEdit* m_saved;
};
} // namespace

bool MainCalvoro::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box || !m_numericBoxes.contains(box))
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) {
        // The edit has settled. A window switch or a context menu is no end of the edit: the
        // focus comes back to the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (!m_pendingWarnings.isEmpty() && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            QTimer::singleShot(0, this, [this] { showPendingWarnings(); });
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        if (ke->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        if ((ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) && !m_pendingWarnings.isEmpty())
            QTimer::singleShot(0, this, [this] { showPendingWarnings(); });
        TypingScope typing(m_typingBox, box);
        const QString t = ke->text();
        // Only typed characters pass the filter; editing keys and shortcuts (paste) do not.
        if (t.isEmpty() || (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        const int code = t.at(0).unicode();
        if ((code < 32 && code != 8 && code != 9) || code == 127)
            return false;
        int key = code;
        keyPressFor(box, key);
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
    if (box == txtR11 || box == txtR12 || box == txtR21 || box == txtR22 || box == txtAngle) {
        CheckInputNumeric(box, key, false);
    } else if (box == txtRa1 || box == txtRa2) {
        CheckInputNumeric(box, key, true);
        if (key != 0 && optLine->isChecked()) {
            const bool negative = parseLocaleNumber(txtR11->text()) < 0 || parseLocaleNumber(txtR21->text()) < 0;
            if (negative) {
                key = 0;
                const bool first = box == txtRa1;
                showWarningOnce(first ? bRoughLineMsgShown1 : bRoughLineMsgShown2, sNoRoughnessLine, true,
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
        double* member;
        double factor;
    };
    const Handler handlers[] = {
        {txtR11, InputKind::Radius, &in.dblR11, lengthFactor()},
        {txtR12, InputKind::Radius, &in.dblR12, lengthFactor()},
        {txtR21, InputKind::Radius, &in.dblR21, lengthFactor()},
        {txtR22, InputKind::Radius, &in.dblR22, lengthFactor()},
        {txtD1, InputKind::D1D2Ang, &in.dblD1, lengthFactor()},
        {txtD2, InputKind::D1D2Ang, &in.dblD2, lengthFactor()},
        {txtLength, InputKind::Length, &in.dblLength, lengthFactor()},
        {txtAngle, InputKind::D1D2Ang, &in.dblAngle, 1.0},
        {txtFn, InputKind::Force, &in.dblFn, forceFactor()},
        {txtE1, InputKind::EmodNu, &in.dblE1, modulusFactor()},
        {txtE2, InputKind::EmodNu, &in.dblE2, modulusFactor()},
        {txtNu1, InputKind::EmodNu, &in.dblNu1, 1.0},
        {txtNu2, InputKind::EmodNu, &in.dblNu2, 1.0},
        {txtRa1, InputKind::Rough, &in.dblRa1, roughFactor()},
        {txtRa2, InputKind::Rough, &in.dblRa2, roughFactor()},
        {txtFriction, InputKind::Friction, &in.uFric, 1.0},
    };
    TypingScope typing(m_typingBox, box);
    if (box == txtTraction) {
        // The tangential force is not offered: the box always holds 0.
        txtTraction->setText(QStringLiteral("0"));
        ChangeInput(txtTraction->text(), InputKind::Traction, in.dQx, forceFactor());
        return;
    }
    for (const Handler& h : handlers) {
        if (h.box != box)
            continue;
        const double before = *h.member;
        const bool ok = ChangeInput(box->text(), h.kind, *h.member, h.factor);
        const bool changed = *h.member != before;
        if (h.kind == InputKind::Friction)
            showHorizontalStiffnessRows(in.uFric == 0);
        // A rejected modulus, length or radius combination produces no calculation: its
        // message stays until a valid input follows (the engine would replace it).
        if ((h.kind == InputKind::EmodNu || h.kind == InputKind::Radius || h.kind == InputKind::Length) && !ok)
            return;
        if (bCalcEnabled && changed) {
            if (h.kind == InputKind::Force)
                bFnOnly = true;
            DoCalculations();
        }
        return;
    }
}

void MainCalvoro::sigmaMaxChanged(QLineEdit* box) {
    if (!bCalcEnabled)
        return;
    TypingScope typing(m_typingBox, box);
    RecheckValidity(*this);
}

// ---------------------------------------------------------------- warnings

void MainCalvoro::showWarningOnce(bool& shown, const QString& text, bool split, WarningGroup group) {
    if (shown || bDontShowAgain)
        return;
    shown = true;
    // A warning of the same group that still waits belongs to an earlier state: it was never
    // shown, so it may come again.
    for (qsizetype i = m_pendingWarnings.size() - 1; i >= 0; --i) {
        if (m_pendingWarnings[i].group != group)
            continue;
        if (m_pendingWarnings[i].shown != &shown)
            *m_pendingWarnings[i].shown = false;
        m_pendingWarnings.removeAt(i);
    }
    if (m_typingBox)
        m_pendingWarnings.append({&shown, text, split, group});
    else
        DisplayMessageBox(m_services, text, split, false, QString(), QString(), true, false, this);
}

void MainCalvoro::showPendingWarnings() {
    const QList<PendingWarning> pending = std::exchange(m_pendingWarnings, {});
    for (const PendingWarning& p : pending) {
        // A condition that cleared meanwhile cleared its flag: nothing to tell.
        if (!*p.shown || m_closing)
            continue;
        // "Don't show again" ticked in an earlier message of this row: this one was never shown.
        if (bDontShowAgain) {
            *p.shown = false;
            continue;
        }
        DisplayMessageBox(m_services, p.text, p.split, false, QString(), QString(), true, false, this);
    }
}

void MainCalvoro::setDontShowAgain(bool dontShowAgain) {
    bDontShowAgain = dontShowAgain;
    cmdReset->setVisible(dontShowAgain);
}

void MainCalvoro::showHorizontalStiffnessRows(bool show) {
    for (int i = 1; i <= 2; ++i) {
        lblCxyz[i]->setVisible(show);
        lblCxyzResult[i]->setVisible(show);
        lblCxyzUnit[i]->setVisible(show);
    }
}

// ---------------------------------------------------------------- ChangeInput

void MainCalvoro::showNoValidResults(const QString& message) {
    prmLine->hide();
    prmCircular->hide();
    lblErrorMessage->setText(message);
    prmNoValidResults->show();
}

bool MainCalvoro::ChangeInput(const QString& text, InputKind kind, double& target, double factor) {
    bool result = false;
    bool ok = false;
    const double v = parseLocaleNumber(text, &ok);
    target = ok ? v * factor : 0.0;
    switch (kind) {
    case InputKind::Force:
    case InputKind::D1D2Ang:
        result = true;
        break;
    case InputKind::Radius: {
        // Roughness is not computed with a concave radius. A line contact ignores the y radii
        // (their boxes are hidden and "Infinite"), so their typed values must not reset it.
        const bool concave = bLineContact ? in.dblR11 < 0 || in.dblR21 < 0
                                          : in.dblR11 < 0 || in.dblR12 < 0 || in.dblR21 < 0 || in.dblR22 < 0;
        if (concave) {
            txtRa1->setText(QStringLiteral("0"));
            txtRa2->setText(QStringLiteral("0"));
            in.dblRa1 = 0;
            in.dblRa2 = 0;
        }
        result = true;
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
        result = target > 0;
        if (!result) {
            showNoValidResults(QStringLiteral("Length must be >0."));
            if (bGraphsOpen && graphs)
                graphs->clearGraph();
        }
        break;
    case InputKind::Rough:
        if (in.dblRa1 > 0 && in.dblRa2 > 0 && cboLubrication->currentIndex() > 0)
            cboLubrication->setCurrentIndex(0);
        result = true;
        break;
    case InputKind::EmodNu: {
        if (bMat1Edited && cboMatList1->count() > 0) {
            cboMatList1->setCurrentIndex(0);
            bMat1Edited = false;
        }
        if (bMat2Edited && cboMatList2->count() > 0) {
            cboMatList2->setCurrentIndex(0);
            bMat2Edited = false;
        }
        std::string message;
        result = checkEmodNu(in.dblE1, in.dblE2, in.dblNu1, in.dblNu2, message, pointEngine.host);
        strErrorMessage = QString::fromStdString(message);
        if (!result) {
            showNoValidResults(strErrorMessage);
            if (bGraphsOpen && graphs)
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

void MainCalvoro::SetUnitCaptions(const QString& units) {
    bool si;
    if (units == QLatin1String("SI"))
        si = true;
    else if (units == QLatin1String("Imperial"))
        si = false;
    else
        return;
    bSI = si;
    lblMat[2]->setText(si ? QStringLiteral("GPa") : QStringLiteral("ksi"));
    lblMat[5]->setText(si ? QStringLiteral("GPa") : QStringLiteral("ksi"));
    lblMat[10]->setText(si ? QStringLiteral("MPa") : QStringLiteral("psi"));
    lblMat[11]->setText(si ? QStringLiteral("MPa") : QStringLiteral("psi"));
    lblForce->setText(si ? QStringLiteral("Newton") : QStringLiteral("Lbf"));
    for (QLabel* l : {lblR11[1], lblR12[1], lblR21[1], lblR22[1], lblLen_mm[0], lblLen_mm[1], lblLen_mm[2]})
        l->setText(si ? QStringLiteral("mm") : QStringLiteral("in"));
    lblRa1Unit->setText(si ? QStringLiteral("um") : QStringLiteral("uin"));
    lblRa2Unit->setText(si ? QStringLiteral("um") : QStringLiteral("uin"));
}

void MainCalvoro::SetInput2SI_Imperial(const QString& units) {
    if (units == QLatin1String("SI"))
        bSI = true;
    else if (units == QLatin1String("Imperial"))
        bSI = false;
    struct Item {
        QLineEdit* box;
        double* member;
        double factor;
    };
    const Item items[] = {
        {txtE1, &in.dblE1, modulusFactor()},        {txtE2, &in.dblE2, modulusFactor()},
        {txtFn, &in.dblFn, forceFactor()},          {txtTraction, &in.dQx, forceFactor()},
        {txtLength, &in.dblLength, lengthFactor()}, {txtR11, &in.dblR11, lengthFactor()},
        {txtR12, &in.dblR12, lengthFactor()},       {txtR21, &in.dblR21, lengthFactor()},
        {txtR22, &in.dblR22, lengthFactor()},       {txtD1, &in.dblD1, lengthFactor()},
        {txtD2, &in.dblD2, lengthFactor()},         {txtRa1, &in.dblRa1, roughFactor()},
        {txtRa2, &in.dblRa2, roughFactor()},
    };
    for (const Item& it : items) {
        bool ok = false;
        const double v = parseLocaleNumber(it.box->text(), &ok);
        if (ok)
            *it.member = v * it.factor;
    }
    if (chkInf12->isChecked())
        in.dblR12 = kInfiniteRadius;
    if (chkInf21->isChecked())
        in.dblR21 = kInfiniteRadius;
    if (chkInf22->isChecked())
        in.dblR22 = kInfiniteRadius;
    QString type;
    if (DetermineContactType(type))
        ShuffleTextBoxesEtc(type);
}

namespace {
// A converted modulus or stress as text in the locale: a whole number (halves to the even
// neighbour) from 10000 on, else five significant digits, so that a small value does not
// round to 0 and a GPa value keeps its decimals.
QString convertedText(double v) {
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    if (v == 0 || !std::isfinite(v))
        return QStringLiteral("0");
    if (std::fabs(v) >= 10000)
        return loc.toString(std::nearbyint(v), 'f', 0);
    const int integerDigits = int(std::floor(std::log10(std::fabs(v)))) + 1;
    const int decimals = std::clamp(5 - integerDigits, 0, 12);
    QString text = loc.toString(v, 'f', decimals);
    const QChar point = loc.decimalPoint().at(0);
    if (text.contains(point)) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(1);
    }
    return text;
}
} // namespace

QString MainCalvoro::convertedUnitText(QLineEdit* box, UnitSwitchText& memory, double factor, bool emptyIsZero) {
    const QString typed = box->text();
    QString text;
    if (!memory.after.isNull() && typed == memory.after) {
        // Untouched since the last switch: back in its own system it reads as typed.
        text = memory.before;
    } else if (typed.trimmed().isEmpty()) {
        text = emptyIsZero ? QStringLiteral("0") : typed;
    } else {
        text = convertedText(parseLocaleNumber(typed) * factor);
    }
    memory = {typed, text};
    return text;
}

void MainCalvoro::unitSwitch(bool toSI) {
    bSI = toSI;
    const bool saved = bCalcEnabled;
    bCalcEnabled = false;
    const double ksi = 6894757.293168361, psi = 6894.757293168362;
    for (int body = 1; body <= 2; ++body) {
        QComboBox* cbo = body == 1 ? cboMatList1 : cboMatList2;
        QLineEdit* e = body == 1 ? txtE1 : txtE2;
        QLineEdit* sm = body == 1 ? txtSigmaMax1 : txtSigmaMax2;
        double& member = body == 1 ? in.dblE1 : in.dblE2;
        UnitSwitchText& eMemory = m_unitSwitchTexts[body - 1];
        UnitSwitchText& smMemory = m_unitSwitchTexts[body + 1];
        if (cbo->currentIndex() <= 0) {
            e->setText(convertedUnitText(e, eMemory, toSI ? ksi / 1e9 : 1e9 / ksi, true));
            ChangeInput(e->text(), InputKind::EmodNu, member, modulusFactor());
            sm->setText(convertedUnitText(sm, smMemory, toSI ? psi / 1e6 : 1e6 / psi, false));
        } else {
            // The list's own values: nothing typed to come back to.
            eMemory = smMemory = UnitSwitchText();
            cboMatList_Click(*this, body);
        }
    }
    SetUnitCaptions(toSI ? QStringLiteral("SI") : QStringLiteral("Imperial"));
    lblFtan->setText(lblForce->text());
    SetInput2SI_Imperial(toSI ? QStringLiteral("SI") : QStringLiteral("Imperial"));
    bCalcEnabled = saved;
    if (saved)
        DoCalculations();
}

// ---------------------------------------------------------------- classification

bool MainCalvoro::DetermineContactType(QString& type) {
    // A radius counts as negative when its text holds a minus sign; the rule itself is shared
    // with the command-line tool.
    RadiusPattern p;
    p.lineContact = bLineContact;
    p.negative11 = txtR11->text().contains(QLatin1Char('-'));
    p.negative12 = txtR12->text().contains(QLatin1Char('-'));
    p.negative21 = txtR21->text().contains(QLatin1Char('-'));
    p.negative22 = txtR22->text().contains(QLatin1Char('-'));
    p.infinite12 = chkInf12->isChecked();
    p.infinite21 = chkInf21->isChecked();
    p.infinite22 = chkInf22->isChecked();
    if (!bLineContact) {
        for (QWidget* w :
             {static_cast<QWidget*>(lblLength), static_cast<QWidget*>(txtLength), static_cast<QWidget*>(lblLen_mm[0]),
              static_cast<QWidget*>(lblLen_mm[1]), static_cast<QWidget*>(lblLen_mm[2])})
            w->hide();
    }
    type = QString::fromStdString(contactTypeName(p));
    return !type.isEmpty();
}

void MainCalvoro::showInvalidCombination() {
    lblPictureNotPresent->setText(sInvalCombi);
    lblPictureNotPresent->show();
    picContact->hide();
    picContact->setAccessibleName(QString());
    showNoValidResults(sInvalCombiRadii);
    if (bGraphsOpen && graphs)
        graphs->clearGraph();
}

namespace {
// Moves a widget to another cell of its grid.
void placeAt(QGridLayout* g, QWidget* w, int row, int col, int colSpan = 1) {
    g->removeWidget(w);
    g->addWidget(w, row, col, 1, colSpan);
}
} // namespace

void MainCalvoro::ShuffleTextBoxesEtc(const QString& type) {
    if (!type.isEmpty()) {
        picContact->setPixmap(picture(QStringLiteral(":/sketches/%1.svg").arg(type), picContact->size()));
        picContact->setAccessibleName(type);
        lblPictureNotPresent->hide();
        picContact->show();
    } else {
        showInvalidCombination();
    }
    const bool point = !bLineContact;
    for (QWidget* w : {static_cast<QWidget*>(txtR12), static_cast<QWidget*>(txtR22), static_cast<QWidget*>(lblR12[1]),
                       static_cast<QWidget*>(lblR22[1])})
        w->setVisible(point);
    for (QWidget* w :
         {static_cast<QWidget*>(lblLength), static_cast<QWidget*>(txtLength), static_cast<QWidget*>(lblLen_mm[0]),
          static_cast<QWidget*>(lblD1), static_cast<QWidget*>(txtD1), static_cast<QWidget*>(lblLen_mm[1]),
          static_cast<QWidget*>(lblD2), static_cast<QWidget*>(txtD2), static_cast<QWidget*>(lblLen_mm[2])})
        w->setVisible(!point);
    for (QWidget* w :
         {static_cast<QWidget*>(lblAngle), static_cast<QWidget*>(txtAngle), static_cast<QWidget*>(lblAngleUnit)})
        w->setVisible(point);

    // "Infinite" boxes: beside the unit (column 3) or in place of the hidden box (column 1).
    auto* g1 = static_cast<QGridLayout*>(prmBody1->layout());
    auto* g2 = static_cast<QGridLayout*>(prmBody2->layout());
    auto beside = [](QGridLayout* g, QCheckBox* c, int row) { placeAt(g, c, row, 3); };
    auto inPlace = [](QGridLayout* g, QCheckBox* c, int row, QLineEdit* box, QLabel* unit) {
        box->hide();
        unit->hide();
        placeAt(g, c, row, 1, 2);
    };
    auto showBox = [](QLineEdit* box, QLabel* unit) {
        box->show();
        unit->show();
    };
    if (bLineContact) {
        inPlace(g1, chkInf12, 1, txtR12, lblR12[1]);
        inPlace(g2, chkInf22, 1, txtR22, lblR22[1]);
        if (type == QLatin1String("CilPlat")) {
            txtR21->hide();
            lblR21[1]->hide();
            placeAt(g2, chkInf21, 0, 1, 2);
        } else if (chkInf21->isChecked()) {
            inPlace(g2, chkInf21, 0, txtR21, lblR21[1]);
        } else {
            showBox(txtR21, lblR21[1]);
            beside(g2, chkInf21, 0);
        }
    } else {
        const int inf =
            (chkInf12->isChecked() ? 4 : 0) + (chkInf21->isChecked() ? 2 : 0) + (chkInf22->isChecked() ? 1 : 0);
        if (inf != 5 && inf != 7) {
            showBox(txtR11, lblR11[1]);
            if (inf & 4)
                inPlace(g1, chkInf12, 1, txtR12, lblR12[1]);
            else {
                showBox(txtR12, lblR12[1]);
                beside(g1, chkInf12, 1);
            }
            if (inf & 2)
                inPlace(g2, chkInf21, 0, txtR21, lblR21[1]);
            else {
                showBox(txtR21, lblR21[1]);
                beside(g2, chkInf21, 0);
            }
            if (inf & 1)
                inPlace(g2, chkInf22, 1, txtR22, lblR22[1]);
            else {
                showBox(txtR22, lblR22[1]);
                beside(g2, chkInf22, 1);
            }
        }
    }

    if (in.dblR11 != 0 && in.dblR12 != 0 && in.dblR21 != 0 && in.dblR22 != 0) {
        bCircular = 1 / in.dblR12 + 1 / in.dblR22 == 1 / in.dblR11 + 1 / in.dblR21;
        picTractContainer->setVisible(optStatic[0]->isChecked());
        chkTraction->show();
    }
    cmdWriteLog->hide();
}

void MainCalvoro::GetDirectionABXY(bool& adirX) {
    adirX = semiAxisAlongX(in.dblR11, in.dblR12, in.dblR21, in.dblR22, chkInf12->isChecked(), chkInf21->isChecked(),
                           chkInf22->isChecked());
}

// ---------------------------------------------------------------- "Infinite" and contact kind

namespace {
double readRadius(const QLineEdit* box, double factor) {
    bool ok = false;
    const double v = parseLocaleNumber(box->text(), &ok);
    return ok ? v * factor : 0.0;
}
} // namespace

void MainCalvoro::uncheckWithoutCalculation(QCheckBox* box) {
    const bool saved = bCalcEnabled;
    bCalcEnabled = false;
    box->setChecked(false);
    bCalcEnabled = saved;
}

void MainCalvoro::classifyAfterInfiniteClick() {
    QString type;
    if (DetermineContactType(type)) {
        ShuffleTextBoxesEtc(type);
        lblPictureNotPresent->hide();
        picContact->show();
        DoCalculations();
    } else {
        ShuffleTextBoxesEtc(QString());
    }
}

// R1y and R2y: in a point contact at most one of them is infinite.
void MainCalvoro::yRadiusInfiniteClick(QCheckBox* box, QCheckBox* other, QLineEdit* text, double& member) {
    if (!bLineContact) {
        if (box->isChecked()) {
            if (other->isChecked())
                uncheckWithoutCalculation(other);
            member = kInfiniteRadius;
        } else {
            member = readRadius(text, lengthFactor());
        }
    }
    classifyAfterInfiniteClick();
}

void MainCalvoro::chkInf12_Click() {
    yRadiusInfiniteClick(chkInf12, chkInf22, txtR12, in.dblR12);
}

void MainCalvoro::chkInf22_Click() {
    yRadiusInfiniteClick(chkInf22, chkInf12, txtR22, in.dblR22);
}

void MainCalvoro::chkInf21_Click() {
    if (chkInf12->isChecked() && chkInf21->isChecked() && chkInf22->isChecked())
        uncheckWithoutCalculation(chkInf22);
    in.dblR21 = chkInf21->isChecked() ? kInfiniteRadius : readRadius(txtR21, lengthFactor());
    classifyAfterInfiniteClick();
}

void MainCalvoro::storeRoughnessTexts() {
    ChangeInput(txtRa1->text(), InputKind::Other, in.dblRa1, roughFactor());
    ChangeInput(txtRa2->text(), InputKind::Other, in.dblRa2, roughFactor());
}

void MainCalvoro::optLine_Click() {
    ShowTractionControls(true);
    sRaPoint1 = txtRa1->text();
    sRaPoint2 = txtRa2->text();
    txtRa1->setText(sRaLine1.isEmpty() ? QStringLiteral("0") : sRaLine1);
    txtRa2->setText(sRaLine2.isEmpty() ? QStringLiteral("0") : sRaLine2);
    storeRoughnessTexts();
    bLineContact = true;
    ShuffleTextBoxesEtc(QString());
    PicAngle->hide();
    picLegend->setPixmap(picture(QStringLiteral(":/legends/LineContact.svg"), picLegend->size()));
    lblPictureNotPresent->hide();
    picLegend->show();
    const bool saved = bCalcEnabled;
    bCalcEnabled = false;
    // Setting a box that is already checked runs no handler: classify here as well.
    chkInf12->setChecked(true);
    chkInf22->setChecked(true);
    chkInf12->setEnabled(false);
    chkInf22->setEnabled(false);
    QString type;
    DetermineContactType(type); // an invalid combination leaves the name empty
    ShuffleTextBoxesEtc(type);
    bCalcEnabled = saved;
    if (bCalcEnabled)
        DoCalculations();
}

void MainCalvoro::optSpherical_Click() {
    PicAngle->show();
    sRaLine1 = txtRa1->text();
    sRaLine2 = txtRa2->text();
    txtRa1->setText(sRaPoint1.isEmpty() ? QStringLiteral("0") : sRaPoint1);
    txtRa2->setText(sRaPoint2.isEmpty() ? QStringLiteral("0") : sRaPoint2);
    storeRoughnessTexts();
    lblPictureNotPresent->hide();
    picLegend->show();
    ShuffleTextBoxesEtc(QString());
    const bool saved = bCalcEnabled;
    bCalcEnabled = false;
    bLineContact = false;
    chkInf12->setChecked(false);
    chkInf22->setChecked(false);
    chkInf12->setEnabled(true);
    chkInf22->setEnabled(true);
    in.dblR12 = readRadius(txtR12, lengthFactor());
    in.dblR22 = readRadius(txtR22, lengthFactor());
    if (chkInf21->isChecked())
        in.dblR21 = kInfiniteRadius;
    ShowTractionControls(true);
    for (QWidget* w : {static_cast<QWidget*>(txtR12), static_cast<QWidget*>(txtR22), static_cast<QWidget*>(lblR12[1]),
                       static_cast<QWidget*>(lblR22[1])})
        w->show();
    QString type;
    DetermineContactType(type); // an invalid combination leaves the name empty
    ShuffleTextBoxesEtc(type);
    bCalcEnabled = saved;
    DoCalculations();
}

} // namespace calvoro
