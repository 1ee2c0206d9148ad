// The main window's case file and report. A case opens through the same steps that restore
// the settings at start-up (Pre_FillTextBoxes), so an opened case and a restored session
// cannot differ in how they set the window.
#include "mainwindow/casecontroller.h"

#include "calvoro_version.h"
#include "language/languagetable.h"
#include "mainwindow/casebar.h"
#include "mainwindow/filmpanel.h"
#include "mainwindow/maincalvoro.h"
#include "mainwindow/sweepsourceadapter.h"
#include "profile/profilewindow.h"
#include "report/casereport.h"
#include "session/numbertext.h"
#include "session/units.h"
#include "settings/diskrw.h"
#include "settings/programpaths.h"
#include "settings/settingsfile.h"
#include "support/errorlog.h"
#include "support/msgbox.h"
#include "support/services.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace calvoro {

namespace {

constexpr int kRecentCount = 6;
const QString kRecentKey = QStringLiteral("RecentCase");
// Notes up to this length are shown and edited in the notes box. Laying out one paragraph takes
// Qt seconds per megabyte, so longer notes stay in the case as they are and the box says so.
constexpr int kShownNotesLimit = 100000;
// A word longer than this is wrapped anywhere: at a word boundary Qt seeks the end of the word
// for every line it lays out, which takes minutes for a word of a megabyte.
constexpr int kLongWord = 10000;

bool hasLongWord(const QString& text) {
    int run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > kLongWord)
            return true;
    }
    return false;
}

} // namespace

CaseController::CaseController(MainCalvoro& window, CaseBar& bar) : QObject(&window), w(window), m_bar(bar) {
    chooseFile = [this](bool save) {
        const QString filter = w.line(caseFileFilterLine);
        // The folder of the case open, else of the case used last, else the documents folder: one
        // that exists, or the dialog would offer a missing folder's name as the file name.
        QString last = m_path;
        if (last.isEmpty() && !m_recent.isEmpty())
            last = m_recent.first();
        const QString folder =
            saveDialogFolder(w.services().folders(), last.isEmpty() ? QString() : QFileInfo(last).absolutePath());
        if (!save)
            return QFileDialog::getOpenFileName(&w, w.line(openCaseTipLine), folder, filter);
        // The dialog adds the extension itself, so that its question before replacing a file
        // is asked about the file that will be written.
        QFileDialog dialog(&w, w.line(saveCaseAsTipLine), folder, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("calvoro"));
        dialog.setDirectory(folder);
        dialog.selectFile(m_path.isEmpty() ? fileNameOfTitle(w.line(reportCaseLine).trimmed())
                                           : QFileInfo(m_path).fileName());
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                       : QString();
    };
    m_recentMenu = new QMenu(&w);
    m_recentMenu->setObjectName(QStringLiteral("recentCasesMenu"));
    connect(m_recentMenu, &QMenu::aboutToShow, this, [this] { fillRecentMenu(); });
    connect(&m_bar, &CaseBar::openRequested, this, &CaseController::openCaseDialog);
    connect(&m_bar, &CaseBar::saveRequested, this, [this] { save(); });
    connect(&m_bar, &CaseBar::saveAsRequested, this, [this] { saveAs(); });
    connect(&m_bar, &CaseBar::printRequested, this, &CaseController::printWithPreview);
    connect(&m_bar, &CaseBar::notesEdited, this, [this](const QString& notes) {
        w.session().setNotes(notes);
        scheduleModifiedCheck();
    });
}

void CaseController::windowLoaded() {
    m_baseTitle = w.windowTitle();
    m_recent.clear();
    for (int i = 1; i <= kRecentCount; ++i) {
        QString value;
        if (GetSettingValue(w.settingsLines(), kRecentKey + QString::number(i), value) && !value.isEmpty())
            m_recent << QUrl::fromPercentEncoding(value.toLatin1());
    }
    m_bar.setRecentMenu(m_recentMenu);
    fillRecentMenu();
    updateTitle();
}

// ---------------------------------------------------------------- the case of the window

CaseData CaseController::currentCase() {
    if (!m_notesHidden)
        w.session().setNotes(m_bar.notes());
    CaseData d = caseFromSession(w.session());
    // The film is part of a case while its panel is open, or when the case came with one; a case
    // without it (an older one) is saved as it was.
    const FilmPanelState film = w.filmPanel().state();
    if (film.open || m_filmInCase)
        d.film = FilmCase{film.open, film.inputs};
    d.unknown = m_unknown;
    return d;
}

QString CaseController::json(const CaseData& data) const {
    CaseData withoutNotes = data;
    withoutNotes.notes.clear();
    return QString::fromUtf8(caseBytes(withoutNotes, true));
}

void CaseController::setBaseline(const CaseData& data) {
    m_baseline = json(data);
    m_baselineNotes = data.notes;
}

void CaseController::showNotes(const QString& notes) {
    m_notesHidden = notes.size() > kShownNotesLimit;
    if (m_notesHidden)
        m_bar.showNotes(w.line(caseNotesTooLongLine).arg(QLocale().toString(notes.size())), true, false);
    else
        m_bar.showNotes(notes, false, hasLongWord(notes));
}

void CaseController::applyToWindow(const CaseData& d) {
    m_applying = true;
    // The case goes into the session as a stored calculation; the window's own state (its
    // position, the settings it keeps, the release check) is no part of it.
    const SessionOptions& o = d.options;
    StoredCalculation stored = storedCalculationOfCase(d);
    stored.material = {w.materialPosition(d.material1), w.materialPosition(d.material2)};
    stored.materialName = {d.material1, d.material2};
    w.showStoredCalculation(stored);

    // The "Infinite" boxes as the case has them: choosing the contact kind above checks the
    // boxes a line contact needs, which the user may have changed since.
    // The boxes follow the session.
    w.session().setInfinite(InputField::R12, o.infinite12);
    w.session().setInfinite(InputField::R21, o.infinite21);
    w.session().setInfinite(InputField::R22, o.infinite22);
    // Behind the short texts the case's own values: it calculates, and saves unchanged, with them.
    const CalculationInputs& in = d.inputs;
    const struct {
        InputField field;
        double value;
    } exact[] = {
        {InputField::E1, in.dblE1},           {InputField::Nu1, in.dblNu1},   {InputField::E2, in.dblE2},
        {InputField::Nu2, in.dblNu2},         {InputField::R11, in.dblR11},   {InputField::R12, in.dblR12},
        {InputField::R21, in.dblR21},         {InputField::R22, in.dblR22},   {InputField::Length, in.dblLength},
        {InputField::Angle, in.dblAngle},     {InputField::Fn, in.dblFn},     {InputField::Friction, in.uFric},
        {InputField::Ra1, in.dblRa1},         {InputField::Ra2, in.dblRa2},   {InputField::D1, in.dblD1},
        {InputField::D2, in.dblD2},           {InputField::Ftan, in.dblFtan}, {InputField::SigmaMax1, d.sigmaMax1},
        {InputField::SigmaMax2, d.sigmaMax2},
    };
    for (const auto& x : exact) {
        // A material box left empty means no maximum stress to check against: nothing behind it.
        if ((x.field == InputField::SigmaMax1 && !d.hasSigmaMax1) ||
            (x.field == InputField::SigmaMax2 && !d.hasSigmaMax2))
            continue;
        w.session().pinValue(x.field, x.value);
    }
    w.session().reconvertTexts();

    showNotes(d.notes);
    w.session().setNotes(d.notes);
    w.session().setSweep(d.sweep);
    w.session().setProfile(d.profile);
    m_unknown = d.unknown;
    m_filmInCase = d.film.has_value();
    // A case without a film (an older one) closes the panel: its film is no part of the case.
    if (d.film) {
        FilmPanelState film;
        film.open = d.film->open;
        film.inputs = d.film->inputs;
        if (film.inputs.grade)
            film.grade = QString::fromStdString(film.inputs.grade->name);
        w.filmPanel().setState(film);
    } else {
        w.filmPanel().setOpen(false);
    }
    w.recalculateAll();
    // An open sweep window shows the case's sweep (a proposed one when the case has none).
    if (SweepSourceAdapter* sweeps = w.sweeps())
        sweeps->sweepReplaced();
    if (ProfileWindow* profile = w.profileWindow())
        profile->profileReplaced();
    m_applying = false;
}

// ---------------------------------------------------------------- open and save

bool CaseController::openCase(const QString& path) {
    if (!maybeSave())
        return false;
    CaseData data;
    const CaseReadResult read = readCaseFile(path, data);
    if (!read.ok()) {
        DisplayMessageBox(w.services(),
                          w.line(cannotOpenCaseLine) + QLatin1Char('\n') + QDir::toNativeSeparators(path) +
                              QLatin1Char('\n') + caseProblemText(read, LoadLanguageText(w.session().languageIndex())),
                          false, false, QString(), QString(), false, false, &w);
        return false;
    }
    applyToWindow(data);
    m_path = QFileInfo(path).absoluteFilePath();
    setBaseline(currentCase());
    m_modified = false;
    addRecent(m_path);
    updateTitle();
    return true;
}

void CaseController::openCaseDialog() {
    const QString path = chooseFile ? chooseFile(false) : QString();
    if (!path.isEmpty())
        openCase(path);
}

bool CaseController::save() {
    return m_path.isEmpty() ? saveAs() : saveTo(m_path);
}

bool CaseController::saveAs() {
    QString path = chooseFile ? chooseFile(true) : QString();
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".calvoro");
    return saveTo(path);
}

bool CaseController::saveTo(const QString& path) {
    const CaseData data = currentCase();
    QString error;
    if (!writeCaseFile(path, data, error)) {
        DisplayMessageBox(w.services(),
                          w.line(cannotSaveCaseLine) + QLatin1Char('\n') + QDir::toNativeSeparators(path) +
                              QLatin1Char('\n') + error,
                          false, false, QString(), QString(), false, false, &w);
        return false;
    }
    m_path = QFileInfo(path).absoluteFilePath();
    setBaseline(data);
    m_modified = false;
    addRecent(m_path);
    updateTitle();
    return true;
}

bool CaseController::maybeSave() {
    checkModified();
    // Notes typed while no case is open are kept nowhere else (the settings keep the inputs, not
    // free text): they are not dropped without a question either.
    const bool unsavedNotes = m_path.isEmpty() && !m_bar.notes().trimmed().isEmpty();
    if (!m_modified && !unsavedNotes)
        return true;
    MsgBox box(w.services(), &w);
    const QString prompt = unsavedNotes ? w.line(unsavedNotesLine) : w.line(unsavedChangesLine).arg(caseName(m_path));
    const int answer = box.MsgCstm(prompt, QStringLiteral("Calvoro"), 4, 1, false,
                                   {w.line(saveButtonLine), w.line(discardButtonLine), w.line(cancelButtonLine)});
    if (answer == 1)
        return save();
    return answer == 2;
}

// ---------------------------------------------------------------- title and mark

void CaseController::scheduleModifiedCheck() {
    if (m_path.isEmpty() || m_applying || m_checkPending)
        return;
    // After the handlers of this change have run: the session is whole again then.
    m_checkPending = true;
    QTimer::singleShot(0, this, [this] {
        m_checkPending = false;
        checkModified();
    });
}

void CaseController::checkModified() {
    if (m_path.isEmpty() || m_applying)
        return;
    const CaseData now = currentCase();
    const bool modified = now.notes != m_baselineNotes || json(now) != m_baseline;
    if (modified != m_modified) {
        m_modified = modified;
        updateTitle();
    }
}

void CaseController::updateTitle() {
    if (m_baseTitle.isEmpty())
        return;
    if (m_path.isEmpty()) {
        w.setWindowTitle(m_baseTitle);
    } else {
        // "[*]" shows the mark while the window is modified.
        w.setWindowTitle(caseName(m_path) + QStringLiteral("[*] \u2013 ") + m_baseTitle);
    }
    w.setWindowModified(m_modified);
    m_bar.setSaveTip(w.line(saveCaseTipLine) +
                     (m_path.isEmpty() ? QString() : QStringLiteral("\n") + QDir::toNativeSeparators(m_path)));
}

// ---------------------------------------------------------------- recent cases

void CaseController::addRecent(const QString& path) {
    m_recent.removeAll(path);
    m_recent.prepend(path);
    while (m_recent.size() > kRecentCount)
        m_recent.removeLast();
    storeRecentList();
}

QVector<QPair<QString, QString>> CaseController::recentSettingsEntries() const {
    // Percent-encoded: the settings file is Latin-1 and drops blanks and commas from values.
    QVector<QPair<QString, QString>> e;
    for (int i = 0; i < m_recent.size(); ++i)
        e.append({kRecentKey + QString::number(i + 1), QString::fromLatin1(QUrl::toPercentEncoding(m_recent.at(i)))});
    return e;
}

void CaseController::storeRecentList() {
    // Only the recent-case lines of an existing settings file change now; without a file the
    // list waits for the settings written at exit (a file of recent cases alone would make the
    // next start take its defaults for a missing key instead of the first-start ones).
    bool read = false;
    const QString text = ReadSettingsFile(w.services(), w.settingsPath(), read);
    if (!read)
        return;
    QStringList lines = splitSettingsLines(text);
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const QString& l) { return l.startsWith(kRecentKey) || l.isEmpty(); }),
                lines.end());
    // In their place, as the settings at exit write them: after the program's keys, before the
    // ones an administrator wrote by hand; every line ends with CR LF.
    auto byHand = [](const QString& l) {
        for (const QString& key : administratorKeys())
            if (l.startsWith(key + QLatin1Char('=')))
                return true;
        return false;
    };
    int at = static_cast<int>(std::find_if(lines.begin(), lines.end(), byHand) - lines.begin());
    for (const auto& kv : recentSettingsEntries())
        lines.insert(at++, kv.first + QLatin1Char('=') + kv.second);
    WriteSettingsFile(w.services(), w.settingsPath(), lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

void CaseController::fillRecentMenu() {
    m_recentMenu->clear();
    // Cases since moved or deleted are left out.
    QStringList present;
    for (const QString& p : m_recent)
        if (QFileInfo::exists(p))
            present << p;
    if (present.isEmpty()) {
        QAction* none = m_recentMenu->addAction(w.line(noRecentCasesLine));
        none->setEnabled(false);
        return;
    }
    for (int i = 0; i < present.size(); ++i) {
        const QString path = present.at(i);
        QAction* a = m_recentMenu->addAction(QStringLiteral("&%1  %2").arg(i + 1).arg(caseName(path)));
        a->setObjectName(QStringLiteral("recentCase_%1").arg(i));
        a->setToolTip(QDir::toNativeSeparators(path));
        a->setStatusTip(QDir::toNativeSeparators(path));
        connect(a, &QAction::triggered, this, [this, path] { openCase(path); });
    }
}

// ---------------------------------------------------------------- report

void CaseController::print(QPrinter& printer) {
    if (!m_notesHidden)
        w.session().setNotes(m_bar.notes());
    ReportHeader header;
    header.caseName = m_path.isEmpty() ? QString() : caseName(m_path);
    header.printed = QDateTime::currentDateTime();
    if (!w.session().resultsCurrent())
        header.noResultsReason = w.noResultsMessage();
    header.film = w.filmPanel().reportRows();
    paintCaseReport(printer, w.session(), header);
}

void CaseController::printWithPreview() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_path.isEmpty() ? QStringLiteral("Calvoro") : caseName(m_path));
    QPrintPreviewDialog preview(&printer, &w);
    preview.setObjectName(QStringLiteral("reportPreview"));
    preview.setWindowTitle(w.line(reportTitleLine));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { print(*p); });
    preview.exec();
}

// ---------------------------------------------------------------- language

void CaseController::setLanguage() {
    m_bar.setTexts({w.line(openCaseTipLine), w.line(saveCaseTipLine), w.line(saveCaseAsTipLine),
                    w.line(recentCasesLine), w.line(printReportTipLine), w.line(notesTipLine), w.line(notesLine)});
    if (m_notesHidden)
        showNotes(w.session().notes());
    updateTitle();
}

} // namespace calvoro
