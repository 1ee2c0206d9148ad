/*
 * A non-modal dialog for editing the material list: the list widget shows the materials, choosing
 * one fills five boxes, and Add, Change and Remove rewrite the list text strMatList, write it with
 * writeList and then reload everything with LoadMaterialList. The state they share is strMatList
 * (the list without its header), strSelectedLine (the line of the chosen material), m_entryLines
 * (lines indexed by each list item's UserRole data) and m_loaded (the chosen line with the five
 * box texts it produced). Change works only while m_loaded still matches strSelectedLine, so each
 * step that forgets the choice clears both. Each material line carries one modulus and one stress
 * in both an SI and an imperial pair of fields, and the unit buttons pick which pair the boxes
 * show and edit. ShowMaterialEditor brings a visible editor to the front or makes a new one that
 * deletes itself on closing.
 */
#include "materials/materialeditor.h"

#include "language/english/linenames.h"
#include "language/languagetable.h"
#include "language/linegroups.h"
#include "materials/materiallist.h"
#include "session/numbertext.h"
#include "session/units.h"
#include "settings/diskrw.h"
#include "support/errorlog.h"
#include "support/helptopics.h"
#include "support/helpwindow.h"
#include "support/msgbox.h"
#include "support/services.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cmath>
#include <exception>

namespace calvoro {

namespace {

// The boxes also show numbers taken from the file, written with ".".
double parseTyped(const QString& text, bool* ok) {
    // Every check of a typed number goes through here, so the validity check, the ratio warning,
    // Add and Change all read a box the same way.
    return parseLocaleNumber(text, ok, true);
}

// Separator of the list's lines and of the lines of an error log entry.
const QString crlf = QStringLiteral("\r\n");

// Current locale without group separators and with the fewest digits that read back to the same
// double: 0.3 stays "0.3", or "0,3" in a locale with a decimal comma.
QString shortestNumber(double v) {
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return loc.toString(v, 'g', QLocale::FloatingPointShortest);
}

// A field of the file can hold neither the field separator nor a line break; a comma (also a
// locale's decimal comma) becomes a point, and so does a semicolon, which would otherwise end
// up as a separator.
QString fileField(QString field) {
    field.replace(QLatin1Char(','), QLatin1Char('.'));
    field.replace(QLatin1Char(';'), QLatin1Char('.'));
    // Line breaks become spaces so that one field can never split its material line in two.
    field.replace(QLatin1Char('\r'), QLatin1Char(' '));
    field.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return field;
}

// Each field is cleaned first and then joined with commas, so a name typed as "Steel, hard" is
// stored as "Steel. hard" and the line keeps its field count.
QString joinFields(const QStringList& fields) {
    QStringList out;
    out.reserve(fields.size());
    for (const QString& f : fields)
        out.append(fileField(f));
    return out.join(QLatin1Char(','));
}

QLineEdit* makeBox(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text = QString()) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QPushButton* makeButton(QWidget* parent, const char* name) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    // Not auto-default, so Enter pressed in a box does not press whichever button last had focus.
    b->setAutoDefault(false);
    return b;
}

} // namespace

// Rounds to one decimal and drops a trailing ".0": 30458.04 gives "30458." when dropPoint is false
// and "30458" when it is true, while 30457.26 gives "30457.3". A non-finite value counts as 0, and
// comparing with 0.0 turns a rounded -0.0 into "0.0" before the chop.
QString formatOneDecimal(double value, bool dropPoint) {
    if (!std::isfinite(value))
        value = 0.0;
    const double rounded = std::round(value * 10.0) / 10.0;
    QString text = QString::number(rounded == 0.0 ? 0.0 : rounded, 'f', 1);
    if (text.endsWith(QLatin1String(".0")))
        text.chop(dropPoint ? 2 : 1);
    return text;
}

// Up to 15 significant digits in 'g' form, enough for a converted value to read back as typed; a
// non-finite value is written as "0".
QString siFieldText(double value) {
    if (!std::isfinite(value))
        value = 0.0;
    return QString::number(value, 'g', 15);
}

MaterialEditor::MaterialEditor(Services& services, MaterialEditorHost host, QWidget* owner)
    : QDialog(owner), m_services(services), m_host(std::move(host)) {
    setObjectName(QStringLiteral("frmMat"));
    setModal(false);

    listMat = new QListWidget(this);
    listMat->setObjectName(QStringLiteral("listMat"));
    listMat->setMinimumSize(360, 200);
    txtName = makeBox(this, "txtName");
    txtCode = makeBox(this, "txtCode");
    txtE1 = makeBox(this, "txtE1");
    txtNu1 = makeBox(this, "txtNu1");
    txtSigmaMax1 = makeBox(this, "txtSigmaMax1");
    // Five captions; SetLanguage fills each from the language table, and the rows table below
    // decides where each one stands.
    for (int i = 0; i < 5; ++i)
        lblTekst[i] = makeLabel(this, QStringLiteral("lblTekst_%1").arg(i));
    lblMatE = makeLabel(this, QStringLiteral("lblMatE"), QStringLiteral("GPa"));
    lblMatStress = makeLabel(this, QStringLiteral("lblMatStress"), QStringLiteral("MPa"));
    optSI = new QRadioButton(QStringLiteral("&SI-units"), this);
    optSI->setObjectName(QStringLiteral("optSI"));
    optImperial = new QRadioButton(QStringLiteral("&Imperial"), this);
    optImperial->setObjectName(QStringLiteral("optImperial"));
    cmdAdd = makeButton(this, "cmdAdd");
    cmdChange = makeButton(this, "cmdChange");
    cmdRemove = makeButton(this, "cmdRemove");
    cmdHelp = makeButton(this, "cmdHelp");
    cmdHelp->setText(QStringLiteral("?"));
    cmdExit = makeButton(this, "cmdExit");

    auto* grid = new QGridLayout;
    // Name and code first, as the list shows them; the captions keep their designed numbers.
    const struct {
        QLabel* caption;
        QLineEdit* box;
        QLabel* unit;
    } rows[] = {{lblTekst[1], txtName, nullptr},
                {lblTekst[0], txtCode, nullptr},
                {lblTekst[2], txtE1, lblMatE},
                {lblTekst[3], txtNu1, nullptr},
                {lblTekst[4], txtSigmaMax1, lblMatStress}};
    int r = 0;
    for (const auto& row : rows) {
        grid->addWidget(row.caption, r, 0);
        grid->addWidget(row.box, r, 1);
        if (row.unit)
            grid->addWidget(row.unit, r, 2);
        ++r;
    }
    auto* units = new QHBoxLayout;
    units->addWidget(optSI);
    units->addWidget(optImperial);
    units->addStretch();
    // The unit buttons span all three columns on the row after the five value rows.
    grid->addLayout(units, r, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdChange, cmdRemove})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(cmdHelp);
    buttons->addWidget(cmdExit);
    auto* top = new QVBoxLayout(this);
    // Stretch factor 1: the list takes every extra pixel of height when the dialog grows.
    top->addWidget(listMat, 1);
    top->addLayout(grid);
    top->addLayout(buttons);

    // Any edit in any box reruns the validity check that enables Add and Change.
    for (QLineEdit* e : {txtName, txtCode, txtE1, txtNu1, txtSigmaMax1})
        connect(e, &QLineEdit::textChanged, this, [this] { textChanged(); });
    // Only the three number boxes are filtered: keys are screened there, and leaving txtNu1 checks
    // the ratio.
    for (QLineEdit* e : {txtE1, txtNu1, txtSigmaMax1})
        e->installEventFilter(this);
    connect(listMat, &QListWidget::currentRowChanged, this, [this] { listMat_Click(); });
    // A click on the entry that is already selected selects it again (and offers Remove).
    connect(listMat, &QListWidget::itemClicked, this, [this] { listMat_Click(); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdChange, &QPushButton::clicked, this, [this] { cmdChange_Click(); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    // The Esc key rejects the dialog, which closes it like cmdExit and the close box.
    connect(cmdExit, &QPushButton::clicked, this, [this] { close(); });
    // finished comes once for each way of closing; unload itself runs only the first time.
    connect(this, &QDialog::finished, this, [this] {
        unload();
        // Esc only hides a dialog; the window opened from the main window goes away on closing.
        if (testAttribute(Qt::WA_DeleteOnClose))
            deleteLater();
    });
    // toggled fires for the button that goes off as well, so acting only on the one that goes on
    // gives one refill per switch.
    connect(optSI, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optUnits_Click();
    });
    connect(optImperial, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optUnits_Click();
    });

    // Form_Load: colours, unit system of the main window, texts, list, empty fields.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(216, 228, 248));
    setPalette(pal);
    setAutoFillBackground(true);
    // Texts come first because LoadMaterialList passes a language line to the loader.
    SetLanguage();
    {
        // The unit labels follow at once; the list is loaded just below.
        const QSignalBlocker b1(optSI), b2(optImperial);
        (m_host.imperial ? optImperial : optSI)->setChecked(true);
    }
    lblMatE->setText(m_host.imperial ? QStringLiteral("ksi") : QStringLiteral("GPa"));
    lblMatStress->setText(m_host.imperial ? QStringLiteral("psi") : QStringLiteral("MPa"));
    // LoadMaterialList also shows the first material and fills m_loaded, which the steps below
    // undo.
    LoadMaterialList();
    // The fields start empty: the entry that invites a choice is the one shown selected, so that
    // Change and Remove act on no material until one is chosen.
    {
        const QSignalBlocker block(listMat);
        listMat->setCurrentRow(listMat->count() > 0 ? 0 : -1);
    }
    strSelectedLine.clear();
    clearFields();
    // With the fields empty there is nothing to remove; Add and Change are already off because
    // clearing left the name empty.
    cmdRemove->setEnabled(false);
}

MaterialEditor::~MaterialEditor() = default;

// The host's language table when it gives one, otherwise the English table.
QString MaterialEditor::line(int n) const {
    return m_host.languageLine ? m_host.languageLine(n) : languageLine(LanguageEnglish, n);
}

void MaterialEditor::SetLanguage() {
    setWindowTitle(line(lines::kEditMaterialList));
    cmdExit->setText(line(lines::kExit));
    cmdChange->setText(line(lines::kChange));
    cmdRemove->setText(line(lines::kRemove));
    cmdAdd->setText(line(lines::kAdd));
    for (int i = 0; i < int(lines::kMaterialColumns.size()); ++i)
        lblTekst[i]->setText(line(lines::kMaterialColumns[i]));
    cmdChange->setToolTip(line(lines::kChangeMaterialProperties));
    cmdRemove->setToolTip(line(lines::kRemoveMaterialProperties));
    cmdAdd->setToolTip(line(lines::kAddMaterialProperties));
}

// One log entry: date, location, message and position on separate CR LF lines, with the details
// last when there are any; the position tells how far the failing method got.
void MaterialEditor::logError(const char* location, int position, const QString& what, const QString& details) {
    QString entry = ErrorCalvoroLogSink::generalDateText() + crlf + QStringLiteral("Sub-procedure: ") +
                    QLatin1String(location) + crlf + what + crlf + QStringLiteral("Position=") +
                    QString::number(position);
    if (!details.isEmpty())
        entry += crlf + details;
    WriteErrorLog(m_services, entry);
}

// Rebuilds the list widget and strMatList from the file. m_entryLines is split before the blank
// lines are removed, because each item's UserRole index points into the lines as the loader
// produced them.
void MaterialEditor::LoadMaterialList() {
    int position = 1;
    try {
        strHeaderLine = materialListHeader();
        listMat->clear();
        strMatList.clear();
        position = 2;
        LoadMaterialLists(m_services, listMat, strMatList, line(lines::kSelectMaterialOrAddChangeData), false,
                          m_host.matListPath);
        m_entryLines = splitMaterialLines(strMatList);
        position = 5;
        // Removes each CR LF followed by six commas, the start of a line of seven empty fields,
        // from the text the editor writes back.
        strMatList.remove(crlf + QStringLiteral(",,,,,,"));
        position = 7;
        strMatListM = splitMaterialLines(strMatList);
        position = 10;
        // Not even the first entry: nothing can be chosen, so all three buttons stay off.
        if (listMat->count() == 0) {
            strSelectedLine.clear();
            for (QPushButton* b : {cmdAdd, cmdChange, cmdRemove})
                b->setEnabled(false);
        } else {
            {
                const QSignalBlocker block(listMat);
                // Row 0 is chosen without a signal; listMat_Click then moves on to row 1, the
                // first material, when there is one.
                listMat->setCurrentRow(0);
            }
            listMat_Click();
            // The recursive listMat_Click enabled Remove; after a reload nothing counts as chosen
            // for removal yet.
            cmdRemove->setEnabled(false);
        }
    } catch (const std::exception& e) {
        logError("frmMat.LoadMaterialList", position, QString::fromLocal8Bit(e.what()));
    }
}

// The item's UserRole data is an index into m_entryLines; a missing item, data that is not an
// integer, or an index out of range gives an empty line.
QString MaterialEditor::lineOfEntry(int entry) const {
    const QListWidgetItem* item = listMat->item(entry);
    if (!item)
        return QString();
    bool ok = false;
    const int index = item->data(Qt::UserRole).toInt(&ok);
    return ok && index >= 0 && index < m_entryLines.size() ? m_entryLines.at(index) : QString();
}

// Row 0, the entry that invites a choice, or no row at all moves the selection to row 1 and shows
// that material instead; with no material the fields stay as they are.
void MaterialEditor::listMat_Click() {
    int position = 0;
    const int k = listMat->currentRow();
    try {
        if (k <= 0) {
            if (listMat->count() > 1) {
                {
                    const QSignalBlocker block(listMat);
                    listMat->setCurrentRow(1);
                }
                listMat_Click();
                return;
            }
        } else {
            strSelectedLine = lineOfEntry(k);
            const QStringList f = strSelectedLine.split(QLatin1Char(','));
            // A field beyond the end of a short line reads as empty instead of failing.
            auto field = [&f](int i) { return i < f.size() ? f.at(i) : QString(); };
            const bool imperial = optImperial->isChecked();
            // One modulus and one stress, shown in the unit system chosen (as the main window
            // shows them); a value neither pair holds leaves its field empty.
            const MaterialValues values = materialValues(strSelectedLine);
            // Values come in pascals and are divided by the unit shown: a modulus of 210e9 Pa
            // shows as 210 in GPa.
            auto shown = [&](double siValue, int siField, int imperialField, double imperialUnit, double siUnit) {
                if (field(siField).isEmpty() && field(imperialField).isEmpty())
                    return QString();
                return shownValueText(siValue / (imperial ? imperialUnit : siUnit));
            };
            position = 1;
            txtName->setText(field(MatName));
            position = 10;
            txtCode->setText(field(MatCode));
            position = 20;
            txtE1->setText(shown(values.modulus, MatEmodGPa, MatEmodKsi, kPascalsPerKsi, 1e9));
            position = 30;
            txtNu1->setText(field(MatNu).isEmpty() ? QString() : shortestNumber(values.ratio));
            position = 40;
            QString stress = shown(values.maxStress, MatSigmaMPa, MatSigmaPsi, kPascalsPerPsi, 1e6);
            // A stress of zero leaves the box empty; the validity check does not ask for a stress.
            if (stress == QLatin1String("0"))
                stress.clear();
            txtSigmaMax1->setText(stress);
            // The snapshot holds the texts in the order name, code, modulus, ratio, stress;
            // changedLine reads entries 2 and 4, and Change compares all five.
            m_loaded =
                LoadedMaterial{strSelectedLine,
                               {txtName->text(), txtCode->text(), txtE1->text(), txtNu1->text(), txtSigmaMax1->text()}};
            cmdRemove->setEnabled(true);
        }
    } catch (const std::exception& e) {
        logError("frmMat.listMat_Click", position, QString::fromLocal8Bit(e.what()),
                 QStringLiteral("iNr= ") + QString::number(k));
    }
    // The setText calls above fired textChanged, which may have enabled Add and Change; a material
    // just shown can be added or changed only after an edit.
    cmdAdd->setEnabled(false);
    cmdChange->setEnabled(false);
}

// Add and Change need a name and a code that are not blank, a modulus above 0 and a ratio above 0
// and at most 0.5; the stress is not checked.
void MaterialEditor::textChanged() {
    bool eOk = false, nuOk = false;
    const double e = parseTyped(txtE1->text(), &eOk);
    const double nu = parseTyped(txtNu1->text(), &nuOk);
    // A name or code of blanks only would give a line the lists never offer, so it counts as empty.
    const bool valid = !txtName->text().trimmed().isEmpty() && !txtCode->text().trimmed().isEmpty() && eOk && e > 0 &&
                       nuOk && nu > 0 && nu <= 0.5;
    cmdAdd->setEnabled(valid);
    cmdChange->setEnabled(valid);
}

// Called when txtNu1 loses focus; text that does not parse gives no message.
void MaterialEditor::checkRatio() {
    bool ok = false;
    const double nu = parseTyped(txtNu1->text(), &ok);
    if (ok && (nu > 0.5 || nu < 0))
        DisplayMessageBox(m_services, line(lines::kAPoissonSRatio0Or), false, false, QString(), QString(), false, false,
                          this);
}

// Returning true swallows the key. numberKey gives 0 for a key to refuse and a different code for
// one to replace.
bool MaterialEditor::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && event->type() == QEvent::FocusOut && box == txtNu1)
        checkRatio();
    if (box && event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        const QString t = ke->text();
        // Editing keys and shortcuts pass; typed characters go through the numeric filter.
        if (t.isEmpty() || (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return QDialog::eventFilter(watched, event);
        const int code = t.at(0).unicode();
        // Control characters such as Backspace or Enter are passed on unfiltered.
        if (code < 32)
            return QDialog::eventFilter(watched, event);
        // The main window's filter: exponents, a minus only in an exponent, a key typed over a
        // selection judged as in an empty box.
        const bool selected = box->hasSelectedText();
        const int key = numberKey(box->text(), selected ? box->selectionStart() : box->cursorPosition(),
                                  selected ? box->selectionLength() : 0, code, true);
        if (key == 0)
            return true;
        if (key != code) {
            box->insert(QString(QChar(key))); // either separator key types the locale's
            return true;
        }
        return QDialog::eventFilter(watched, event);
    }
    return QDialog::eventFilter(watched, event);
}

// False when nothing was written: the file cannot be replaced, the text is too long, or the write
// failed.
bool MaterialEditor::writeList() {
    // A file the loader left unread (for its size, or a form it does not know) holds materials the
    // editor never saw: writing the editor's list would replace them all.
    if (!materialListFileReplaceable(m_host.matListPath))
        return false;
    // A list with no materials is written as the header line alone.
    const QString text = strMatList.isEmpty() ? strHeaderLine : strHeaderLine + crlf + strMatList;
    // A list written at or beyond the size limit would not load any more, in no window.
    if (text.size() + crlf.size() >= materialListSizeLimit)
        return false;
    return WriteMatListFile(m_services, m_host.matListPath, text);
}

// A failure is always reported; success only when the host gives no dontShowAgain or it returns
// false.
void MaterialEditor::showResult(bool written, int successLine) {
    if (!written)
        DisplayMessageBox(m_services, line(lines::kMaterialChangeDidNotSucceed), false, false, QString(), QString(),
                          false, false, this);
    else if (!(m_host.dontShowAgain && m_host.dontShowAgain()))
        DisplayMessageBox(m_services, line(successLine), false, false, QString(), QString(), true, false, this);
}

// Collects each distinct character above U+00FF from all five boxes, so "Stahl€" is refused with
// "€" named once; false stops the calling button.
bool MaterialEditor::storableInList() {
    // The list file is single-byte text: any other character would be stored as "?".
    QString refused;
    for (const QLineEdit* e : {txtName, txtCode, txtE1, txtNu1, txtSigmaMax1})
        for (const char32_t c : e->text().toUcs4())
            if (c > 0xFF) {
                const QString ch = QString::fromUcs4(&c, 1);
                if (!refused.contains(ch))
                    refused += ch;
            }
    if (refused.isEmpty())
        return true;
    DisplayMessageBox(m_services, line(unstorableCharactersLine) + refused, false, false, QString(), QString(), false,
                      false, this);
    return false;
}

void MaterialEditor::cmdAdd_Click() {
    if (!storableInList())
        return;
    int position = 5;
    try {
        // Seven empty fields; any field not set below stays empty on the line.
        QStringList f(7);
        f[MatName] = txtName->text();
        f[MatCode] = txtCode->text();
        f[MatNu] = txtNu1->text();
        bool ok = false;
        if (optSI->isChecked()) {
            position = 10;
            f[MatEmodGPa] = txtE1->text();
            // The modulus goes through single precision, as the list always did.
            const double e = static_cast<float>(parseTyped(txtE1->text(), &ok));
            f[MatEmodKsi] = formatOneDecimal(e * 1e9 / kPascalsPerKsi, false);
            position = 20;
            f[MatSigmaMPa] = txtSigmaMax1->text();
            const double s = parseTyped(txtSigmaMax1->text(), &ok);
            // A stress that does not parse gives "0." in the psi field.
            f[MatSigmaPsi] = formatOneDecimal(ok ? s * 1e6 / kPascalsPerPsi : 0.0, false);
        } else {
            position = 40;
            // The SI pair holds the material's values: with all their digits, so that the material
            // reads back in ksi and psi as it was typed.
            f[MatEmodKsi] = txtE1->text();
            f[MatEmodGPa] = siFieldText(parseTyped(txtE1->text(), &ok) * kPascalsPerKsi / 1e9);
            position = 60;
            f[MatSigmaPsi] = txtSigmaMax1->text();
            position = 70;
            const double s = parseTyped(txtSigmaMax1->text(), &ok);
            // A stress that does not parse gives "0" in the MPa field.
            f[MatSigmaMPa] = ok ? siFieldText(s * kPascalsPerPsi / 1e6) : formatOneDecimal(0.0, true);
        }
        position = 80;
        const QString newLine = joinFields(f);
        position = 100;
        // The first material of an empty list needs no CR LF before it.
        strMatList += strMatList.isEmpty() ? newLine : crlf + newLine;
        position = 110;
        const bool written = writeList();
        position = 120;
        // The reload rebuilds the widget, strMatList and the selection from the loader after every
        // write attempt.
        LoadMaterialList();
        showResult(written, lines::kNewMaterialHasBeenAdded);
    } catch (const std::exception& e) {
        logError("frmMat.AddMat", position, QString::fromLocal8Bit(e.what()));
    }
}

// Starts from the selected line's own fields, padded to seven, so fields after the seventh are
// carried along unchanged.
QString MaterialEditor::changedLine() const {
    QStringList f = strSelectedLine.split(QLatin1Char(','));
    while (f.size() < 7)
        f.append(QString());
    f[MatName] = txtName->text();
    f[MatCode] = txtCode->text();
    f[MatNu] = txtNu1->text();
    const bool si = optSI->isChecked();
    const MaterialValues old = materialValues(strSelectedLine);
    // One value in both pairs of the line: the SI pair holds it, the imperial pair follows it
    // rounded as Add writes it, whichever system the fields show.
    auto writePair = [&](int siField, int imperialField, const QString& typed, const QString& loaded, double oldValue,
                         double siUnit, double imperialUnit) {
        if (typed == loaded) {
            // Untouched: the material's own value, not the rounded number the field shows.
            if (oldValue > 0) {
                // Only a line whose SI field holds no positive number, for example one that held
                // only the imperial pair, gets its SI value filled from the old value.
                if (!(materialNumber(strSelectedLine, siField) > 0))
                    f[siField] = siFieldText(oldValue / siUnit);
                f[imperialField] = formatOneDecimal(oldValue / imperialUnit, false);
            }
            return;
        }
        bool ok = false;
        const double v = parseTyped(typed, &ok);
        // The pair the boxes show takes the typed text; the other is derived, "0." or "0" when the
        // text does not parse.
        if (si) {
            f[siField] = typed;
            f[imperialField] = formatOneDecimal(ok ? v * siUnit / imperialUnit : 0.0, false);
        } else {
            f[imperialField] = typed;
            f[siField] = ok ? siFieldText(v * imperialUnit / siUnit) : formatOneDecimal(0.0, true);
        }
    };
    // Without a snapshot the loaded text is empty, so an empty box counts as untouched.
    writePair(MatEmodGPa, MatEmodKsi, txtE1->text(), m_loaded ? m_loaded->texts[2] : QString(), old.modulus, 1e9,
              kPascalsPerKsi);
    writePair(MatSigmaMPa, MatSigmaPsi, txtSigmaMax1->text(), m_loaded ? m_loaded->texts[4] : QString(), old.maxStress,
              1e6, kPascalsPerPsi);
    return joinFields(f);
}

void MaterialEditor::cmdChange_Click() {
    // Change rewrites the material whose values the fields were filled with; without one (the
    // editor just opened, the material removed) it would overwrite a line nobody chose.
    if (!m_loaded || strSelectedLine.isEmpty() || m_loaded->line != strSelectedLine || listMat->currentRow() <= 0) {
        DisplayMessageBox(m_services, line(changeNeedsMaterialLine), false, false, QString(), QString(), false, false,
                          this);
        return;
    }
    if (!storableInList())
        return;
    int position = 20;
    QString newLine;
    try {
        const std::array<QString, 5> now{txtName->text(), txtCode->text(), txtE1->text(), txtNu1->text(),
                                         txtSigmaMax1->text()};
        // Five texts equal to those shown on choosing: nothing to write.
        if (now == m_loaded->texts) {
            DisplayMessageBox(m_services, line(lines::kMaterialNotChanged), false, false, QString(), QString(), false,
                              false, this);
            return;
        }
        newLine = changedLine();
        position = 40;
        // Whole lines only: the selected line can also be the tail of a longer one
        // ("A,..." inside "AA,..."), which must stay as it is.
        const QString before = strMatList;
        QStringList lines = splitMaterialLines(strMatList);
        for (QString& l : lines)
            if (!strSelectedLine.isEmpty() && l.compare(strSelectedLine, Qt::CaseInsensitive) == 0)
                l = newLine;
        strMatList = lines.join(crlf);
        // An unchanged text means either the new line equals the old one or no line matched; the
        // message tells which.
        if (strMatList != before) {
            const bool written = writeList();
            // Read before the reload, which moves the selection back to the first material.
            const int remembered = listMat->currentRow();
            LoadMaterialList();
            position = 6;
            if (remembered > 0 && remembered < listMat->count()) {
                {
                    const QSignalBlocker block(listMat);
                    listMat->setCurrentRow(remembered);
                }
                listMat_Click();
            }
            showResult(written, lines::kMaterialChanged);
        } else {
            position = 20;
            DisplayMessageBox(
                m_services,
                line(newLine == strSelectedLine ? lines::kMaterialNotChanged : lines::kMaterialChangeDidNotSucceed),
                false, false, QString(), QString(), false, false, this);
        }
    } catch (const std::exception& e) {
        logError("frmMat.cmdChange_Click", position, QString::fromLocal8Bit(e.what()),
                 QStringLiteral("strMatList=") + strMatList + crlf + QStringLiteral("Einde strMatList") + crlf +
                     QStringLiteral("strTemp=") + newLine);
    }
}

void MaterialEditor::cmdRemove_Click() {
    // A material a body uses leaves the list only when the user says so; the body keeps its values.
    const QString entry = materialDisplayText(strSelectedLine);
    // The host names the bodies that use the entry; a list of more than one picks the text for
    // both bodies, otherwise the body number goes into the text.
    const QList<int> bodies = m_host.bodiesUsing && !entry.isEmpty() ? m_host.bodiesUsing(entry) : QList<int>();
    if (!bodies.isEmpty()) {
        const QString prompt = bodies.size() > 1 ? line(removeMaterialOfBothBodiesLine).arg(entry)
                                                 : line(removeMaterialOfBodyLine).arg(entry).arg(bodies.first());
        MsgBox box(m_services, this);
        const QStringList buttons{line(lines::kRemove), line(cancelButtonLine)};
        // 1 is the Remove button; Cancel or closing the box keeps the material.
        if (box.MsgCstm(prompt, QStringLiteral("Calvoro"), 1, 2, false, buttons) != 1)
            return;
    }
    int position = 10;
    try {
        const QString before = strMatList;
        QStringList kept;
        for (const QString& l : splitMaterialLines(strMatList)) {
            // Removes every line equal to the selected one regardless of case, and blank lines
            // with them; with nothing selected only blank lines go.
            if (!strSelectedLine.isEmpty() && l.compare(strSelectedLine, Qt::CaseInsensitive) == 0)
                continue;
            if (!l.trimmed().isEmpty())
                kept.append(l);
        }
        strMatList = kept.join(crlf);
        // An unchanged text means no line matched, so nothing is written.
        if (strMatList != before) {
            position = 20;
            const bool written = writeList();
            LoadMaterialList();
            position = 30;
            strSelectedLine.clear();
            {
                const QSignalBlocker block(listMat);
                // The entry that invites a choice is selected and the fields cleared, so no
                // material counts as chosen after a removal.
                listMat->setCurrentRow(listMat->count() > 0 ? 0 : -1);
            }
            clearFields();
            cmdRemove->setEnabled(false);
            showResult(written, lines::kMaterialRemoved);
        } else {
            position = 40;
            DisplayMessageBox(m_services, line(lines::kMaterialRemovalDidNotSucceed), false, false, QString(),
                              QString(), false, false, this);
        }
    } catch (const std::exception& e) {
        logError("frmMat.cmdRemove_Click", position, QString::fromLocal8Bit(e.what()),
                 QStringLiteral("strMatList=") + strMatList + crlf + QStringLiteral("Einde strMatList"));
    }
}

// Clearing fires textChanged, which turns Add and Change off; dropping the snapshot makes Change
// refuse until a material is chosen again.
void MaterialEditor::clearFields() {
    for (QLineEdit* e : {txtName, txtCode, txtE1, txtNu1, txtSigmaMax1})
        e->clear();
    m_loaded.reset();
}

// Called once the new button is already checked, so listMat_Click reads the new unit system.
void MaterialEditor::optUnits_Click() {
    // The fields are filled again from the other pair of columns of the selected line.
    if (listMat->currentRow() <= 0)
        LoadMaterialList();
    else
        listMat_Click();
    const bool si = optSI->isChecked();
    lblMatE->setText(si ? QStringLiteral("GPa") : QStringLiteral("ksi"));
    lblMatStress->setText(si ? QStringLiteral("MPa") : QStringLiteral("psi"));
}

// Checking the button that is already checked fires no toggled signal and so changes nothing.
void MaterialEditor::setImperial(bool imperial) {
    (imperial ? optImperial : optSI)->setChecked(true);
}

// The host's help when it gives one, otherwise the English help file at the materials topic.
void MaterialEditor::cmdHelp_Click() {
    if (m_host.showHelp)
        m_host.showHelp(kHelpMaterials);
    else
        ShowHelpFile(m_services, helpFilePathForLanguage(languageName(LanguageEnglish)), kHelpMaterials, this,
                     line(lines::kCouldNotFindTheHelpFile));
}

// Guarded so that the host's closed callback runs once, whichever signal closes the dialog.
void MaterialEditor::unload() {
    if (m_unloaded)
        return;
    m_unloaded = true;
    if (m_host.closed)
        m_host.closed();
}

// A visible editor is brought to the front and the host passed in is not used; otherwise a new
// editor is made, deleted when closed.
MaterialEditor* ShowMaterialEditor(Services& services, MaterialEditor* open, MaterialEditorHost host, QWidget* owner) {
    MaterialEditor* editor = open && open->isVisible() ? open : nullptr; // a closed one waits to be deleted
    if (!editor) {
        editor = new MaterialEditor(services, std::move(host), owner);
        editor->setAttribute(Qt::WA_DeleteOnClose);
        editor->adjustSize();
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            // Centred in the primary screen's available area; an editor larger than that area is
            // placed at its top-left corner.
            const QRect a = s->availableGeometry();
            editor->move(a.left() + std::max(0, (a.width() - editor->width()) / 2),
                         a.top() + std::max(0, (a.height() - editor->height()) / 2));
        }
    }
    editor->show();
    editor->raise();
    editor->activateWindow();
    return editor;
}

} // namespace calvoro
