#include "mainwindow/materialboxes.h"

#include "mainwindow/maincalvoro.h"
#include "materials/materiallist.h"
#include "session/numbertext.h"
#include "settings/settingsfile.h"
#include "support/errorlog.h"
#include "support/services.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <exception>

namespace calvoro {

namespace {

// The material lines live on the window as a property until it has a member for them.
const char* const propMatListM = "strMatListM";

QComboBox* boxOf(const MainCalvoro& w, int body) {
    return body == 1 ? w.cboMatList1 : w.cboMatList2;
}

void setMaterialLines(MainCalvoro& w, const QString& strMatList) {
    w.setProperty(propMatListM, splitMaterialLines(strMatList));
}

void selectAndRun(MainCalvoro& w, int body, int index) {
    QComboBox* box = boxOf(w, body);
    {
        const QSignalBlocker block(box);
        box->setCurrentIndex(index);
    }
    cboMatList_Click(w, body);
}

void report(MainCalvoro& w, const char* location, int position, const std::exception& e) {
    ReportError(w.services(), 1, QString::fromLocal8Bit(e.what()), QString::fromLatin1(location), position);
}

} // namespace

QStringList materialLines(const MainCalvoro& w) {
    return w.property(propMatListM).toStringList();
}

QString materialLineOfEntry(const MainCalvoro& w, int body, int entry) {
    const QComboBox* box = boxOf(w, body);
    if (entry <= 0 || entry >= box->count())
        return QString();
    bool ok = false;
    const int line = box->itemData(entry).toInt(&ok);
    const QStringList lines = materialLines(w);
    if (!ok || line < 0 || line >= lines.size())
        return QString();
    return lines.at(line);
}

void SetupMaterialBoxes(MainCalvoro& w) {
    for (int body = 1; body <= 2; ++body)
        QObject::connect(boxOf(w, body), qOverload<int>(&QComboBox::currentIndexChanged), &w,
                         [&w, body] { cboMatList_Click(w, body); });
    QObject::connect(w.cmdMaterial, &QPushButton::clicked, &w, [&w] { cmdMaterial_Click(w); });
}

void LoadMaterialLists(MainCalvoro& w) {
    int position = 1;
    try {
        QString list;
        const QString first = w.line(225);
        calvoro::LoadMaterialLists(w.services(), w.cboMatList1, list, first, false, w.sMatListPath);
        position = 5;
        calvoro::LoadMaterialLists(w.services(), w.cboMatList2, list, first, true, QString());
        position = 6;
        setMaterialLines(w, list);
        position = 10;
        for (int body = 1; body <= 2; ++body) {
            QComboBox* box = boxOf(w, body);
            const int wanted = body == 1 ? w.iSelectedMaterial1 : w.iSelectedMaterial2;
            const int index = wanted >= box->count() ? box->count() - 1 : std::max(wanted, 0);
            if (box->count() > 0)
                selectAndRun(w, body, index);
            position = 15;
        }
    } catch (const std::exception& e) {
        report(w, "MainCalvoro.LoadMaterialLists", position, e);
    }
}

void FillMatProperties(MainCalvoro& w) {
    int position = 1;
    try {
        for (int body = 1; body <= 2; ++body) {
            QComboBox* box = boxOf(w, body);
            const int remembered = box->currentIndex();
            // Each box reads the file again; the window's language text stays untouched.
            QString list;
            calvoro::LoadMaterialLists(w.services(), box, list, w.line(81), false, w.sMatListPath);
            setMaterialLines(w, list);
            position = 10 * body;
            if (box->count() > 0)
                selectAndRun(w, body, remembered > 0 && remembered < box->count() ? remembered : 0);
        }
    } catch (const std::exception& e) {
        report(w, "MainCalvoro.FillMatProperties", position, e);
    }
}

void cboMatList_Click(MainCalvoro& w, int body) {
    const bool saved = w.bCalcEnabled;
    w.bCalcEnabled = false;
    int position = 1;
    const char* location = body == 1 ? "MainCalvoro.cboMatList1_Click" : "MainCalvoro.cboMatList2_Click";
    QComboBox* box = boxOf(w, body);
    const int k = box->currentIndex();
    try {
        const QString line = materialLineOfEntry(w, body, k);
        if (k <= 0 || line.isEmpty()) {
            w.bCalcEnabled = saved;
            if (materialLines(w).size() > 1 && box->count() > 0 && k != 0) {
                const QSignalBlocker block(box);
                box->setCurrentIndex(0);
            }
        } else {
            position = 5;
            QLineEdit* e = body == 1 ? w.txtE1 : w.txtE2;
            QLineEdit* nu = body == 1 ? w.txtNu1 : w.txtNu2;
            QLineEdit* sigma = body == 1 ? w.txtSigmaMax1 : w.txtSigmaMax2;
            position = w.session().unitsSI() ? 10 : 15;
            const double modulus = materialNumber(line, w.session().unitsSI() ? MatEmodGPa : MatEmodKsi);
            const double maxStress = materialNumber(line, w.session().unitsSI() ? MatSigmaMPa : MatSigmaPsi);
            position = 20;
            const double ratio = materialNumber(line, MatNu);
            position = 25;
            e->setText(shortestNumberText(modulus));
            nu->setText(shortestNumberText(ratio));
            sigma->setText(shortestNumberText(maxStress));
            w.ChangeInput(e->text(), InputKind::EmodNu, body == 1 ? InputField::E1 : InputField::E2);
            w.ChangeInput(nu->text(), InputKind::EmodNu, body == 1 ? InputField::Nu1 : InputField::Nu2);
            position = 30;
            w.bCalcEnabled = saved;
            if (saved)
                w.DoCalculations();
        }
        position = 40;
        int& selected = body == 1 ? w.iSelectedMaterial1 : w.iSelectedMaterial2;
        if (k != selected)
            (body == 1 ? w.bMat1Edited : w.bMat2Edited) = false;
        selected = k;
    } catch (const std::exception& e) {
        w.bCalcEnabled = saved;
        report(w, location, position, e);
    }
}

void cmdMaterial_Click(MainCalvoro& w) {
    w.iSelectedMaterial1 = w.cboMatList1->currentIndex();
    w.iSelectedMaterial2 = w.cboMatList2->currentIndex();
}

} // namespace calvoro
