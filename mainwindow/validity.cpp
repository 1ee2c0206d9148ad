// Validity checks, colour marks and shown-once warnings of the main window.
// Inputs and results are read in SI units from the window's members; the
// maximum-stress check compares the numbers as shown, in the shown units.
#include "mainwindow/validity.h"

#include "mainwindow/maincalvoro.h"
#include "session/rules/validityverdicts.h"
#include "support/errorlog.h"
#include "support/msgbox.h"
#include "support/services.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QStringList>
#include <cmath>
#include <exception>
#include <initializer_list>

namespace calvoro {

namespace {

void paint(std::initializer_list<QWidget*> widgets, const QColor& colour) {
    for (QWidget* widget : widgets)
        setBackground(widget, colour);
}

QList<QLabel*> resultValueLabels(MainCalvoro& w) {
    return {w.lblRadiusA,
            w.lblRadiusB,
            w.lblSigmaMax,
            w.lblCxyzResult[0],
            w.lblMaxShear1,
            w.lblMaxShear2,
            w.lblCz,
            w.lblCtX,
            w.lblCtY,
            w.lblMaxVonMises1,
            w.lblMaxVonMises2,
            w.lblTensileA1,
            w.lblTensileB1,
            w.lblTensileA2,
            w.lblTensileB2,
            w.lblEn,
            w.lblContactWidth,
            w.lblSigmaMaxLine,
            w.lblMaxShearLine1,
            w.lblMaxShearLine2,
            w.lblMaxMisesLine1,
            w.lblMaxMisesLine2,
            w.lblMinHardnessHB1,
            w.lblMinHardnessHB2,
            w.lblMinHardnessHV1,
            w.lblMinHardnessHV2,
            w.lblMinHardnessHRC1,
            w.lblMinHardnessHRC2,
            w.lblHB1Line,
            w.lblHB2Line,
            w.lblHV1Line,
            w.lblHV2Line,
            w.lblHRC1Line,
            w.lblHRC2Line,
            w.lblStickA,
            w.lblStickB,
            w.lblDeltaT,
            w.lblCtLoad,
            w.lblFrettingEnergy,
            w.lblStickHalfWidth,
            w.lblFrettingEnergyLine};
}

bool hardnessRequested(const MainCalvoro& w) {
    return w.cboLubrication->currentIndex() > 0 && w.cboLoadCycles1->currentIndex() > 0 &&
           w.cboLoadCycles2->currentIndex() > 0;
}

// A warning shown once until its flag is cleared; "Don't show again" silences all of them.
void warnOnce(MainCalvoro& w, bool& shown, const QString& text, bool split, WarningGroup group) {
    w.showWarningOnce(shown, text, split, group);
}

} // namespace

ValidityState& validityState(MainCalvoro& w) {
    return w.validity;
}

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

QColor background(const QWidget* widget) {
    if (qobject_cast<const QLineEdit*>(widget))
        return widget->palette().color(QPalette::Base);
    return widget->palette().color(QPalette::Window);
}

static void CheckValidityChecked(MainCalvoro& w) {
    ValidityState& v = validityState(w);
    // The session judges; the window keeps the verdicts it paints.
    w.syncSession();
    w.session().checkValidity();
    const ValidityVerdicts& verdicts = w.session().verdicts();
    auto joined = [](const std::vector<std::string>& names) {
        QStringList list;
        for (const std::string& n : names)
            list << QString::fromStdString(n);
        return list.join(QLatin1Char(','));
    };
    v.sRadiiTooSmall = joined(verdicts.radiiTooSmall);
    v.dblMinRadiusRatio = verdicts.minRadiusRatio;
    v.bPointRadiiOK = verdicts.pointRadiiOK;
    v.bLineRadiiOK = verdicts.lineRadiiOK;
    v.bD1OK = verdicts.d1OK;
    v.bD2OK = verdicts.d2OK;
    v.sEmodTooLow = joined(verdicts.emodTooLow);
    v.sSigmaExceeded = joined(verdicts.sigmaExceeded);
    v.bStressOK = verdicts.stressOK;
    v.bTangentialForceOK = verdicts.tangentialForceOK;
}

// Partial slip asked for under a force that makes the contact slide: the force is marked and
// the user told once that full slip is shown.
static void MarkTangentialForce(MainCalvoro& w) {
    ValidityState& v = validityState(w);
    if (v.bTangentialForceOK) {
        setBackground(w.txtFtan, inputColour());
        v.bFullSlipShown = false;
        return;
    }
    setBackground(w.txtFtan, invalidColour());
    warnOnce(w, v.bFullSlipShown, w.line(kFullSlipLine), true, WarningGroup::TangentialForce);
}

static void ShowValidityMarksChecked(MainCalvoro& w) {
    ValidityState& v = validityState(w);
    // The busy pointer of the calculation ends here, whatever set it.
    for (int i = 0; i < 100 && QApplication::overrideCursor(); ++i)
        QApplication::restoreOverrideCursor();
    w.unsetCursor();

    ColourResults(w, w.session().results().bResultsValid && v.bLineRadiiOK && v.bPointRadiiOK
                         ? QStringLiteral("Valid")
                         : QStringLiteral("Invalid"));
    SetR1xyR2xy(w);
    MarkRoughness(w);
    if (w.optLine->isChecked())
        SetD1D2(w);
    if (hardnessRequested(w)) {
        SetHardness(w);
    } else {
        paint({w.txtE1, w.txtE2}, inputColour());
    }
    if (v.bStressOK)
        paint({w.txtSigmaMax1, w.txtSigmaMax2}, inputColour());
    else
        MarkMaxStress(w);
    MarkTangentialForce(w);
}

void RecheckValidity(MainCalvoro& w) {
    CheckValidity(w);
    ShowValidityMarks(w);
}

static void ColourResultsChecked(MainCalvoro& w, const QString& state) {
    const QList<QLabel*> values = resultValueLabels(w);
    if (state == QLatin1String("Valid")) {
        for (QLabel* label : values)
            setBackground(label, validResultColour());
        paint({w.lblDeltaLine, w.lblCzLine, w.lblEnLine, w.lblDeltaTLine, w.lblCtLoadLine}, lineModelColour());
        paint({w.txtRa1, w.txtRa2, w.txtR11, w.txtR12, w.txtR21, w.txtR22, w.txtD1, w.txtD2, w.txtFn, w.txtE1, w.txtE2,
               w.txtSigmaMax1, w.txtSigmaMax2},
              inputColour());
        w.txtRa1->setToolTip(QString());
        w.txtRa2->setToolTip(QString());
        w.bRoughLineMsgShown1 = false;
        w.bRoughLineMsgShown2 = false;
    } else {
        for (QLabel* label : values)
            setBackground(label, invalidColour());
        paint({w.lblDeltaLine, w.lblCzLine, w.lblEnLine, w.lblDeltaTLine, w.lblCtLoadLine}, invalidColour());
    }
}

static void SetR1xyR2xyChecked(MainCalvoro& w) {
    ValidityState& v = validityState(w);
    if (v.bLineRadiiOK && v.bPointRadiiOK) {
        setBackground(w.txtFn, inputColour());
        for (bool& shown : v.bSizeShown)
            shown = false;
    } else {
        // One message per band of the smallest radius-to-size ratio.
        const int band = contactSizeBand(v.dblMinRadiusRatio);
        if (band >= 0)
            warnOnce(w, v.bSizeShown[band], w.line(contactSizeMessageLine(band)), true, WarningGroup::ContactSize);
        setBackground(w.txtFn, invalidColour());
    }
    const QStringList tooSmall = v.sRadiiTooSmall.split(QLatin1Char(','), Qt::SkipEmptyParts);
    const struct {
        QLineEdit* box;
        const char* name;
    } radii[] = {{w.txtR11, "R1x"}, {w.txtR12, "R1y"}, {w.txtR21, "R2x"}, {w.txtR22, "R2y"}};
    for (const auto& r : radii)
        setBackground(r.box, tooSmall.contains(QLatin1String(r.name)) ? invalidColour() : inputColour());
}

static void MarkRoughnessChecked(MainCalvoro& w) {
    ValidityState& v = validityState(w);
    if (w.session().results().bResultsValid) {
        paint({w.txtRa1, w.txtRa2}, inputColour());
        v.bRoughnessShown = false;
        return;
    }
    paint({w.lblDeltaLine, w.lblCzLine, w.lblEnLine, w.lblDeltaTLine, w.lblCtLoadLine}, invalidColour());
    warnOnce(w, v.bRoughnessShown, w.line(229), false, WarningGroup::Roughness);
    // Mark the rougher surface, or both when they are equal.
    const double ra1 = w.session().inputs().dblRa1, ra2 = w.session().inputs().dblRa2;
    const QString arrows = QStringLiteral(">>>>>>>>>>>>>>");
    if (ra1 > ra2) {
        setBackground(w.txtRa1, invalidColour());
        w.txtRa1->setToolTip(arrows + "Ra1");
        setBackground(w.txtRa2, inputColour());
    } else if (ra1 < ra2) {
        setBackground(w.txtRa2, invalidColour());
        w.txtRa2->setToolTip(arrows + "Ra2");
        setBackground(w.txtRa1, inputColour());
    } else {
        paint({w.txtRa1, w.txtRa2}, invalidColour());
        w.txtRa1->setToolTip(arrows + "Ra1, Ra2");
        w.txtRa2->setToolTip(arrows + "Ra1, Ra2");
    }
}

static void SetD1D2Checked(MainCalvoro& w) {
    ValidityState& v = validityState(w);
    if (v.bD1OK && v.bD2OK) {
        paint({w.txtD1, w.txtD2}, inputColour());
        v.bD1LowShown = v.bD1HighShown = v.bD2LowShown = v.bD2HighShown = false;
        w.txtD1->setToolTip(w.line(181));
        w.txtD2->setToolTip(w.line(182));
        return;
    }
    // Outside the line stiffness model: approach, stiffness and energy have no meaning (the
    // session no longer counts them).
    paint({w.lblDeltaLine, w.lblCzLine, w.lblEnLine, w.lblDeltaTLine, w.lblCtLoadLine}, invalidColour());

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
    } data[] = {{1, w.txtD1, v.bD1LowShown, v.bD1HighShown, true, false, WarningGroup::D1},
                {2, w.txtD2, v.bD2LowShown, v.bD2HighShown, false, true, WarningGroup::D2}};
    for (Datum& d : data) {
        // A distance too small for the approach formula is "too low" also beside a concave radius.
        const DatumVerdict verdict = datumVerdict(d.body, w.session().inputs(), w.session().results(), verdicts);
        switch (verdict) {
        case DatumVerdict::Acceptable:
        case DatumVerdict::NoWidth:
            setBackground(d.box, inputColour());
            d.lowShown = d.highShown = false;
            break;
        case DatumVerdict::TooLow:
        case DatumVerdict::TooHigh: {
            setBackground(d.box, invalidColour());
            const int line = datumMessageLine(d.body, verdict);
            if (verdict == DatumVerdict::TooLow) {
                warnOnce(w, d.lowShown, w.line(line), false, d.group);
            } else {
                if (d.highClearsLow)
                    d.lowShown = false;
                warnOnce(w, d.highShown, w.line(line), false, d.group);
            }
            if (d.setsTooltip)
                d.box->setToolTip(w.line(line));
            break;
        }
        case DatumVerdict::NegativeRadius:
            setBackground(d.box, invalidColour());
            d.box->setToolTip(w.sNegRadiusLineStiff);
            w.lblDeltaLine->setToolTip(w.sNegRadiusLineStiff);
            w.lblCzLine->setToolTip(w.sNegRadiusLineStiff);
            break;
        }
    }
}

static void SetHardnessChecked(MainCalvoro& w) {
    ValidityState& v = validityState(w);
    if (v.sEmodTooLow.isEmpty()) {
        v.bEmodShown = false;
        paint({w.txtE1, w.txtE2}, inputColour());
        return;
    }
    warnOnce(w, v.bEmodShown, w.line(modulusMessageLine(w.session().unitsSI())), false, WarningGroup::Modulus);
    const QStringList low = v.sEmodTooLow.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (low.contains(QLatin1String("E1"))) {
        paint({w.txtE1, w.lblMinHardnessHB1, w.lblMinHardnessHV1, w.lblMinHardnessHRC1, w.lblHB1Line, w.lblHV1Line,
               w.lblHRC1Line},
              invalidColour());
    } else {
        setBackground(w.txtE1, inputColour());
    }
    if (low.contains(QLatin1String("E2"))) {
        paint({w.txtE2, w.lblMinHardnessHB2, w.lblMinHardnessHV2, w.lblMinHardnessHRC2, w.lblHB2Line, w.lblHV2Line,
               w.lblHRC2Line},
              invalidColour());
    } else {
        setBackground(w.txtE2, inputColour());
    }
}

static void MarkMaxStressChecked(MainCalvoro& w) {
    const QStringList exceeded = validityState(w).sSigmaExceeded.split(QLatin1Char(','), Qt::SkipEmptyParts);
    setBackground(w.txtSigmaMax1, exceeded.contains(QLatin1String("Sigma1")) ? invalidColour() : inputColour());
    setBackground(w.txtSigmaMax2, exceeded.contains(QLatin1String("Sigma2")) ? invalidColour() : inputColour());
}

// A trapped error is reported with the procedure's name and leaves the window as far as it got.
template <class F> void guarded(MainCalvoro& w, const char* location, F&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        ReportError(w.services(), 1, QString::fromLocal8Bit(e.what()), QLatin1String(location), 0);
    }
}

void CheckValidity(MainCalvoro& w) {
    guarded(w, "MainCalvoro.CheckValidity", [&] { CheckValidityChecked(w); });
}
void ShowValidityMarks(MainCalvoro& w) {
    guarded(w, "MainCalvoro.ShowValidityMarks", [&] { ShowValidityMarksChecked(w); });
}
void SetR1xyR2xy(MainCalvoro& w) {
    guarded(w, "MainCalvoro.SetR1xyR2xy", [&] { SetR1xyR2xyChecked(w); });
}
void MarkRoughness(MainCalvoro& w) {
    guarded(w, "MainCalvoro.MarkRoughness", [&] { MarkRoughnessChecked(w); });
}
void SetD1D2(MainCalvoro& w) {
    guarded(w, "MainCalvoro.SetD1D2", [&] { SetD1D2Checked(w); });
}
void SetHardness(MainCalvoro& w) {
    guarded(w, "MainCalvoro.SetHardness", [&] { SetHardnessChecked(w); });
}
void MarkMaxStress(MainCalvoro& w) {
    guarded(w, "MainCalvoro.MarkMaxStress", [&] { MarkMaxStressChecked(w); });
}
void ColourResults(MainCalvoro& w, const QString& state) {
    guarded(w, "MainCalvoro.ColourResults", [&] { ColourResultsChecked(w, state); });
}

void ClearModulusWarning(MainCalvoro& w) {
    validityState(w).bEmodShown = false;
}

} // namespace calvoro
