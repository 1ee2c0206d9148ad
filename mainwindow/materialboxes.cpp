// The two material boxes of the main window: filled from MatList.csv; a picked material is
// copied into the body's input boxes in the selected unit system.
#include "language/english/linenames.h"
#include "mainwindow/maincalvoro.h"
#include "mainwindow/materialpanel.h"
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

QComboBox* MainCalvoro::materialBox(int body) const {
    return m_materials->list(body);
}

int MainCalvoro::materialPosition(const QString& name) const {
    // Entry 0 is " Select material"; the list's positions count from the entry after it.
    const int entry = name.isEmpty() ? -1 : m_materials->list(1)->findText(name, Qt::MatchExactly);
    return entry > 0 ? entry - 1 : -1;
}

void MainCalvoro::setMaterialLines(const QString& strMatList) {
    m_materialLines = splitMaterialLines(strMatList);
}

void MainCalvoro::selectMaterialAndRun(int body, int index) {
    QComboBox* box = materialBox(body);
    {
        const QSignalBlocker block(box);
        box->setCurrentIndex(index);
    }
    session().setMaterial(body, box->currentIndex(), box->currentText());
    cboMatList_Click(body);
}

void MainCalvoro::reportMaterialError(const char* location, int position, const std::exception& e) {
    ReportError(services(), 1, QString::fromLocal8Bit(e.what()), QString::fromLatin1(location), position);
}

QStringList MainCalvoro::materialLines() const {
    return m_materialLines;
}

QString MainCalvoro::materialLineOfEntry(int body, int entry) const {
    const QComboBox* box = materialBox(body);
    if (entry <= 0 || entry >= box->count())
        return QString();
    bool ok = false;
    const int line = box->itemData(entry).toInt(&ok);
    const QStringList lines = materialLines();
    if (!ok || line < 0 || line >= lines.size())
        return QString();
    return lines.at(line);
}

void MainCalvoro::SetupMaterialBoxes() {
    for (int body = 1; body <= 2; ++body)
        QObject::connect(materialBox(body), qOverload<int>(&QComboBox::currentIndexChanged), this,
                         [this, body] { cboMatList_Click(body); });
    QObject::connect(cmdMaterial, &QPushButton::clicked, this, [this] { cmdMaterial_Click(); });
}

namespace {

// The entry of a refilled box that stands for a body's material: the same line, else the same
// name and code (the material was changed), else none (-1: it was removed or renamed).
int entryOfMaterial(const QComboBox* box, const QStringList& lines, const QString& line) {
    if (line.isEmpty())
        return -1;
    const QString text = materialDisplayText(line);
    int sameName = -1;
    for (int entry = 1; entry < box->count(); ++entry) {
        bool ok = false;
        const int index = box->itemData(entry).toInt(&ok);
        if (ok && index >= 0 && index < lines.size() && lines.at(index) == line)
            return entry;
        if (sameName < 0 && !text.isEmpty() && box->itemText(entry) == text)
            sameName = entry;
    }
    return sameName;
}

} // namespace

void MainCalvoro::LoadMaterialLists() {
    int position = 1;
    try {
        // A language switch while the editor is open may find another list: a body that has a
        // material keeps it by name. The first filling at start-up takes the stored positions.
        const QString kept[] = {materialLineOfEntry(1, m_materials->list(1)->currentIndex()),
                                materialLineOfEntry(2, m_materials->list(2)->currentIndex())};
        QString list;
        const QString first = line(lines::kSelectMaterial_225);
        calvoro::LoadMaterialLists(services(), m_materials->list(1), list, first, false, sMatListPath);
        position = 5;
        calvoro::LoadMaterialLists(services(), m_materials->list(2), list, first, true, QString());
        position = 6;
        setMaterialLines(list);
        position = 10;
        for (int body = 1; body <= 2; ++body) {
            QComboBox* box = materialBox(body);
            const int wanted = body == 1 ? iSelectedMaterial1 : iSelectedMaterial2;
            int index = wanted >= box->count() ? box->count() - 1 : std::max(wanted, 0);
            if (!kept[body - 1].isEmpty())
                index = std::max(entryOfMaterial(box, materialLines(), kept[body - 1]), 0);
            if (box->count() > 0)
                selectMaterialAndRun(body, index);
            position = 15;
        }
    } catch (const std::exception& e) {
        reportMaterialError("MainCalvoro.LoadMaterialLists", position, e);
    }
}

void MainCalvoro::FillMatProperties() {
    int position = 1;
    try {
        // Each body keeps its material by name, not its position in the list: the editor may have
        // added or removed lines above it. A body whose material is gone keeps its values as
        // manual input.
        const QString kept[] = {materialLineOfEntry(1, m_materials->list(1)->currentIndex()),
                                materialLineOfEntry(2, m_materials->list(2)->currentIndex())};
        for (int body = 1; body <= 2; ++body) {
            QComboBox* box = materialBox(body);
            // Each box reads the file again; the window's language text stays untouched.
            QString list;
            calvoro::LoadMaterialLists(services(), box, list, line(lines::kSelectMaterial_81), false, sMatListPath);
            setMaterialLines(list);
            position = 10 * body;
            if (box->count() > 0)
                selectMaterialAndRun(body, std::max(entryOfMaterial(box, materialLines(), kept[body - 1]), 0));
        }
    } catch (const std::exception& e) {
        reportMaterialError("MainCalvoro.FillMatProperties", position, e);
    }
}

void MainCalvoro::cboMatList_Click(int body) {
    const bool saved = bCalcEnabled;
    bCalcEnabled = false;
    int position = 1;
    const char* location = body == 1 ? "MainCalvoro.cboMatList1_Click" : "MainCalvoro.cboMatList2_Click";
    QComboBox* box = materialBox(body);
    const int k = box->currentIndex();
    try {
        const QString line = materialLineOfEntry(body, k);
        if (k <= 0 || line.isEmpty()) {
            bCalcEnabled = saved;
            if (materialLines().size() > 1 && box->count() > 0 && k != 0) {
                const QSignalBlocker block(box);
                box->setCurrentIndex(0);
                session().setMaterial(body, 0, box->currentText());
            }
        } else {
            position = 5;
            QLineEdit* e = body == 1 ? inputBox(InputField::E1) : inputBox(InputField::E2);
            QLineEdit* nu = body == 1 ? inputBox(InputField::Nu1) : inputBox(InputField::Nu2);
            QLineEdit* sigma = body == 1 ? inputBox(InputField::SigmaMax1) : inputBox(InputField::SigmaMax2);
            position = session().unitsSI() ? 10 : 15;
            // One modulus and one maximum stress whatever the unit system: shown in its units,
            // calculated with the material's own value, not with the rounded number shown.
            const MaterialValues values = materialValues(line);
            position = 25;
            const InputField eField = body == 1 ? InputField::E1 : InputField::E2;
            const InputField sigmaField = body == 1 ? InputField::SigmaMax1 : InputField::SigmaMax2;
            e->setText(session().textOfValue(eField, values.modulus));
            session().pinValue(eField, values.modulus);
            nu->setText(shortestNumberText(values.ratio));
            sigma->setText(session().textOfValue(sigmaField, values.maxStress));
            session().pinValue(sigmaField, values.maxStress);
            ChangeInput(e->text(), InputKind::EmodNu, eField);
            ChangeInput(nu->text(), InputKind::EmodNu, body == 1 ? InputField::Nu1 : InputField::Nu2);
            position = 30;
            bCalcEnabled = saved;
            if (saved)
                DoCalculations();
        }
        position = 40;
        int& selected = body == 1 ? iSelectedMaterial1 : iSelectedMaterial2;
        if (k != selected)
            (body == 1 ? bMat1Edited : bMat2Edited) = false;
        selected = k;
    } catch (const std::exception& e) {
        bCalcEnabled = saved;
        reportMaterialError(location, position, e);
    }
}

void MainCalvoro::cmdMaterial_Click() {
    iSelectedMaterial1 = m_materials->list(1)->currentIndex();
    iSelectedMaterial2 = m_materials->list(2)->currentIndex();
}

} // namespace calvoro
