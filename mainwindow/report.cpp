// Clipboard report of the main window's inputs and results. It copies the texts
// the window shows (boxes, result labels, unit labels), so it always matches the
// screen, whatever unit system and language are selected.
#include "mainwindow/report.h"

#include "engine/textformat.h"
#include "mainwindow/maincalvoro.h"
#include "mainwindow/showresults.h"
#include "support/msgbox.h"
#include "support/services.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>

namespace calvoro {

namespace {

const QString kTab = QStringLiteral("\t");
const QString kSeparator = QStringLiteral("---  ---");

class ReportBuilder {
public:
    explicit ReportBuilder(MainCalvoro& w) : w(w) {}

    void add(const QString& line) { m_text += line + QStringLiteral("\r\n"); }
    // Label, tab, the value as shown (trimmed), blank, its unit.
    void result(const QString& label, const QLabel* value, const QLabel* unit, const QString& tail = QString()) {
        add(label + kTab + value->text().trimmed() + QLatin1Char(' ') + unit->text() + tail);
    }
    void result(int labelLine, const QLabel* value, const QLabel* unit, const QString& tail = QString()) {
        result(w.line(labelLine), value, unit, tail);
    }
    // Label, tab, the text as typed, blank, its unit.
    void input(const QString& label, const QLineEdit* box, const QLabel* unit) {
        add(label + kTab + box->text() + QLatin1Char(' ') + unit->text());
    }
    void radius(const QString& label, const QCheckBox* infinite, const QLineEdit* box, const QLabel* unit) {
        if (infinite && infinite->isChecked())
            add(label + kTab + w.line(119));
        else
            input(label, box, unit);
    }
    void material(int labelLine, const QComboBox* list) {
        const QString name = list->currentIndex() > 0 ? list->currentText() : w.line(118);
        add(w.line(labelLine) + kTab + name);
    }
    void roughness() {
        add(kSeparator);
        input(w.line(135), w.txtRa1, w.lblRa1Unit);
        input(w.line(136), w.txtRa2, w.lblRa2Unit);
        add(kSeparator);
    }
    void slip(bool withDirection) {
        if (!w.chkTraction->isChecked()) {
            add(w.line(126) + kTab + w.line(128));
            return;
        }
        QString yes = w.line(127);
        if (withDirection)
            yes += (w.bAdirX ? QStringLiteral(" (Y-") : QStringLiteral(" (X-")) + w.line(365);
        add(w.line(126) + kTab + yes);
        add(w.line(129) + kTab + w.txtFriction->text());
    }
    bool lubricated() const { return w.cboLubrication->currentIndex() > 0; }
    void lubrication() {
        if (!lubricated())
            return;
        add(kSeparator);
        add(w.line(130) + kTab + w.cboLubrication->currentText());
        add(w.line(131) + kTab + w.cboLoadCycles1->currentText());
        add(w.line(132) + kTab + w.cboLoadCycles2->currentText());
    }
    // Depth number `index` (0..3) of the result depths, m, as a length with its unit.
    void depth(int labelLine, const QStringList& depths, int index) {
        const double metres = index < depths.size() ? vbVal(depths[index].toStdString()) : 0;
        QString unit;
        const QString number = ShowResults(w.bSI, metres / 1e-6, QStringLiteral("um"), nullptr, &unit);
        add(w.line(labelLine) + kTab + number + unit);
    }
    void force() { add(w.line(102) + kTab + w.txtFn->text() + QLatin1Char(' ') + w.lblForce->text()); }
    // The shear maxima of both bodies with their depths, then the von Mises maxima
    // with theirs; the depths only when the engine gave all four.
    void subsurface(const QLabel* shear1, const QLabel* shear1Unit, const QLabel* shear2, const QLabel* shear2Unit,
                    const QLabel* mises1, const QLabel* mises1Unit, const QLabel* mises2, const QLabel* mises2Unit,
                    const QString& shearTail) {
        const QString sDepth = QString::fromStdString(w.res.sDepth);
        const bool depths = sDepth.contains(QLatin1Char(';'));
        const QStringList z = sDepth.split(QLatin1Char(';'));
        result(112, shear1, shear1Unit, shearTail);
        result(154, shear2, shear2Unit, shearTail);
        if (depths) {
            depth(170, z, 0);
            depth(171, z, 1);
        }
        result(168, mises1, mises1Unit);
        result(169, mises2, mises2Unit);
        if (depths) {
            depth(172, z, 2);
            depth(173, z, 3);
        }
    }
    // The minimum hardness of both bodies, only with a lubrication regime.
    void hardness(const QLabel* hb1, const QLabel* hv1, const QLabel* hrc1, const QLabel* hb2, const QLabel* hv2,
                  const QLabel* hrc2) {
        if (!lubricated())
            return;
        // Body 1 keeps one blank of a trailing separator, body 2 loses all of it.
        QString line1 = w.line(133) + kTab + hardnessText(hb1, hv1, hrc1);
        if (line1.endsWith(QLatin1String("  ")))
            line1.chop(3);
        QString line2 = w.line(134) + kTab + hardnessText(hb2, hv2, hrc2);
        if (line2.endsWith(QLatin1String("  ")))
            line2.chop(4);
        add(line1);
        add(line2);
    }

    QString text() const { return m_text; }
    MainCalvoro& w;

private:
    QString m_text;
};

void pointPart(ReportBuilder& r) {
    MainCalvoro& w = r.w;
    r.add(w.line(100));
    r.input(QStringLiteral("R11 ="), w.txtR11, w.lblR11[1]);
    r.radius(QStringLiteral("R12 ="), w.chkInf12, w.txtR12, w.lblR12[1]);
    r.radius(QStringLiteral("R21 ="), w.chkInf21, w.txtR21, w.lblR21[1]);
    r.radius(QStringLiteral("R22 ="), w.chkInf22, w.txtR22, w.lblR22[1]);
    r.add(w.line(101) + kTab + w.txtAngle->text() + w.line(120));
    r.roughness();
    r.force();
    r.slip(true);
    r.lubrication();
    r.add(QString());
    r.add(w.line(106));
    r.result(107, w.lblRadiusA, w.lblContactRadUnitA);
    r.result(108, w.lblRadiusB, w.lblContactRadUnitB);
    r.result(110, w.lblSigmaMax, w.lblMaxStressUnit);
    r.subsurface(w.lblMaxShear1, w.lblShear1Unit, w.lblMaxShear2, w.lblShear2Unit, w.lblMaxVonMises1,
                 w.lblMaxVonMises1Unit, w.lblMaxVonMises2, w.lblMaxVonMises2Unit, QStringLiteral(" "));
    r.result(113, w.lblTensileA1, w.lblTensileA1_unit);
    r.result(114, w.lblTensileB1, w.lblTensileB1_unit);
    // Body 2's tensile lines are body 1's labels with every "1" made "2".
    const QString body2 = QStringLiteral("2");
    r.result(w.line(113).replace(QLatin1Char('1'), body2), w.lblTensileA2, w.lblTensileA2_unit);
    r.result(w.line(114).replace(QLatin1Char('1'), body2), w.lblTensileB2, w.lblTensileB2_unit);
    r.result(116, w.lblCxyzResult[0], w.lbl_dZUnit);
    r.result(117, w.lblCz, w.lblCxyzUnit[0]);
    r.result(346, w.lblCxyzResult[1], w.lblCxyzUnit[1]);
    r.result(347, w.lblCxyzResult[2], w.lblCxyzUnit[2]);
    r.result(166, w.lblEn, w.lblEnUnit);
    r.hardness(w.lblMinHardnessHB1, w.lblMinHardnessHV1, w.lblMinHardnessHRC1, w.lblMinHardnessHB2, w.lblMinHardnessHV2,
               w.lblMinHardnessHRC2);
}

void linePart(ReportBuilder& r) {
    MainCalvoro& w = r.w;
    r.add(w.line(103));
    r.input(QStringLiteral("R11 ="), w.txtR11, w.lblR11[1]);
    r.radius(QStringLiteral("R21 ="), w.chkInf21, w.txtR21, w.lblR21[1]);
    r.input(w.line(104), w.txtLength, w.lblLen_mm[0]);
    r.input(QStringLiteral("D1 ="), w.txtD1, w.lblLen_mm[1]);
    r.input(QStringLiteral("D2 ="), w.txtD2, w.lblLen_mm[2]);
    r.roughness();
    r.force();
    r.slip(false);
    r.lubrication();
    r.add(QString());
    r.result(109, w.lblContactWidth, w.lblContactWidthUnit);
    r.result(110, w.lblSigmaMaxLine, w.lblSigmaMaxLineUnit);
    r.subsurface(w.lblMaxShearLine1, w.lblMaxShearLineUnit1, w.lblMaxShearLine2, w.lblMaxShearLineUnit2,
                 w.lblMaxMisesLine1, w.lblMaxMisesLineUnit1, w.lblMaxMisesLine2, w.lblMaxMisesLineUnit2, QString());
    r.result(308, w.lblTensileLine, w.lblTensLineUnit);
    r.result(116, w.lblDeltaLine, w.lbl_dZLineUnit);
    r.result(117, w.lblCzLine, w.lblStiffnessLineUnit);
    r.result(166, w.lblEnLine, w.lblEnUnitLine);
    r.hardness(w.lblHB1Line, w.lblHV1Line, w.lblHRC1Line, w.lblHB2Line, w.lblHV2Line, w.lblHRC2Line);
}

QString withoutBlanks(const QLabel* label) {
    QString text = label->text();
    text.remove(QLatin1Char(' '));
    return text;
}

} // namespace

QString hardnessText(const QLabel* hb, const QLabel* hv, const QLabel* hrc) {
    // A value label the result fill hid has no value (its field was 0).
    const QString separator = QStringLiteral(" ;  ");
    QString text;
    if (!hb->isHidden())
        text += QStringLiteral("HB") + withoutBlanks(hb) + separator;
    if (!hv->isHidden())
        text += QStringLiteral("HV") + withoutBlanks(hv) + separator;
    if (!hrc->isHidden())
        text += QStringLiteral("HRC") + withoutBlanks(hrc);
    return text;
}

QString MakeTextString(MainCalvoro& w) {
    ReportBuilder r(w);
    r.add(w.line(94));
    r.add(w.line(95));
    r.material(96, w.cboMatList1);
    r.input(QStringLiteral("E1 ="), w.txtE1, w.lblMat[2]);
    r.add(QStringLiteral("Nu1 =") + kTab + w.txtNu1->text());
    r.input(w.line(97), w.txtSigmaMax1, w.lblMat[10]);
    r.add(QString());
    r.material(98, w.cboMatList2);
    r.input(QStringLiteral("E2 ="), w.txtE2, w.lblMat[5]);
    r.add(QStringLiteral("Nu2 =") + kTab + w.txtNu2->text());
    r.input(w.line(99), w.txtSigmaMax2, w.lblMat[11]);
    r.add(kSeparator);
    if (w.optSpherical->isChecked())
        pointPart(r);
    else if (w.optLine->isChecked())
        linePart(r);
    return r.text();
}

void picCopy_Click(MainCalvoro& w) {
    const QString report = MakeTextString(w);
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(report);
    DisplayMessageBox(w.services(), w.line(123), false, false, QString(), QString(), false, false, &w);
}

} // namespace calvoro
