// The sweep window's controls and texts, its plot and read-out, the table view, and the
// pictures and table it keeps.
#include "language/languagetable.h"
#include "run/sweeps/sweeplines.h"
#include "session/numbertext.h"
#include "support/helptopics.h"
#include "support/helpwindow.h"
#include "support/msgbox.h"
#include "support/services.h"
#include "sweeps/sweepexport.h"
#include "sweeps/sweepfigure.h"
#include "sweeps/sweepsource.h"
#include "sweeps/sweeptablemodel.h"
#include "sweeps/sweeptexts.h"
#include "sweeps/sweepwindow.h"

#include "settings/programpaths.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>

namespace calvoro {

namespace {

// Language lines of the graph window's that the sweep window shares.
constexpr int kCloseLine = 265;        // "&Close"
// Each picture button uses two consecutive language lines, the caption at the constant and its
// tooltip at the constant plus one, as setLanguage reads them.
constexpr int kSavePictureLine = 422;  // "&Save picture...", tooltip on the next line
constexpr int kCopyPictureLine = 424;  // "Cop&y picture", tooltip on the next line
constexpr int kPrintPictureLine = 426; // "&Print...", tooltip on the next line
constexpr int kZoomTipLine = 434;      // how to zoom, pan and reset a plot
// Heads the message shown when saveFigureAs fails; the error text follows on a new line.
constexpr int kPictureNotSavedLine = 435;
// Shown by printClicked when the printer accepted the dialog but printFigure returned false.
constexpr int kPrintingFailedLine = 436;
// The help topic of the sweeps.

const QColor kWindowColour(216, 228, 248);

// Creates a widget owned by its Qt parent and names it, so the controls can be found by object
// name.
template <class T> T* make(QWidget* parent, const char* name) {
    auto* w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

} // namespace

// Creates every control as a child of the window and arranges them in four rows: range, result
// list beside the view, progress, buttons; texts come later from setLanguage.
void SweepWindow::buildControls() {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kWindowColour);
    setPalette(pal);
    setAutoFillBackground(true);
    resize(980, 640);

    lblVary = make<QLabel>(this, "lblVary");
    cboInput = make<QComboBox>(this, "cboInput");
    lblFrom = make<QLabel>(this, "lblFrom");
    txtFrom = make<QLineEdit>(this, "txtFrom");
    lblFromUnit = make<QLabel>(this, "lblFromUnit");
    lblTo = make<QLabel>(this, "lblTo");
    txtTo = make<QLineEdit>(this, "txtTo");
    lblToUnit = make<QLabel>(this, "lblToUnit");
    lblPoints = make<QLabel>(this, "lblPoints");
    txtPoints = make<QLineEdit>(this, "txtPoints");
    chkLogarithmic = make<QCheckBox>(this, "chkLogarithmic");
    // The three number boxes share the same key filter (see eventFilter) and a common width cap.
    for (QLineEdit* e : {txtFrom, txtTo, txtPoints}) {
        e->setMaximumWidth(110);
        e->installEventFilter(this);
    }
    // Runs after the loop on purpose: the points box ends up narrower than the two range boxes.
    txtPoints->setMaximumWidth(70);
    lblResults = make<QLabel>(this, "lblResults");
    lstResults = make<QListWidget>(this, "lstResults");
    lstResults->setMinimumWidth(250);

    // The plot is page 0 and the table page 1 of the stack; showTable switches between them.
    stkView = make<QStackedWidget>(this, "stkView");
    picSweep = make<SweepPlot>(stkView, "picSweep");
    tblSweep = make<QTableView>(stkView, "tblSweep");
    // The model is owned by the window, not by the view, and stays the same object for the
    // window's life.
    m_tableModel = new SweepTableModel(this);
    tblSweep->setModel(m_tableModel);
    tblSweep->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tblSweep->verticalHeader()->setDefaultSectionSize(20);
    stkView->addWidget(picSweep);
    stkView->addWidget(tblSweep);
    // The read-out sits under the stack and is hidden while the table is shown.
    lblReadOut = make<QLabel>(this, "lblReadOut");
    lblReadOut->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblReadOut->setWordWrap(true);

    prgSweep = make<QProgressBar>(this, "prgSweep");
    cmdCancel = make<QPushButton>(this, "cmdCancel");
    cmdCalculate = make<QPushButton>(this, "cmdCalculate");
    lblStatus = make<QLabel>(this, "lblStatus");
    lblStatus->setWordWrap(true);
    chkTable = make<QCheckBox>(this, "chkTable");
    cmdSavePicture = make<QPushButton>(this, "cmdSavePicture");
    cmdCopyPicture = make<QPushButton>(this, "cmdCopyPicture");
    cmdPrint = make<QPushButton>(this, "cmdPrint");
    cmdExport = make<QPushButton>(this, "cmdExport");
    cmdHelp = make<QPushButton>(this, "cmdHelp");
    cmdHelp->setIcon(QIcon(QStringLiteral(":/icons/help.svg")));
    cmdHelp->setText(QStringLiteral("Help"));
    cmdClose = make<QPushButton>(this, "cmdClose");
    cmdClose->setIcon(QIcon(QStringLiteral(":/icons/exit.svg")));

    auto* range = new QHBoxLayout;
    range->addWidget(lblVary);
    range->addWidget(cboInput, 1);
    range->addSpacing(12);
    for (QWidget* w : std::initializer_list<QWidget*>{lblFrom, txtFrom, lblFromUnit, lblTo, txtTo, lblToUnit})
        range->addWidget(w);
    range->addSpacing(12);
    range->addWidget(lblPoints);
    range->addWidget(txtPoints);
    range->addWidget(chkLogarithmic);

    auto* left = new QVBoxLayout;
    left->addWidget(lblResults);
    left->addWidget(lstResults, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(stkView, 1);
    right->addWidget(lblReadOut);
    auto* middle = new QHBoxLayout;
    middle->addLayout(left);
    middle->addLayout(right, 1);

    auto* progress = new QHBoxLayout;
    progress->addWidget(prgSweep);
    progress->addWidget(cmdCancel);
    progress->addWidget(cmdCalculate);
    progress->addWidget(lblStatus, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkTable);
    buttons->addStretch(1);
    for (QPushButton* b : {cmdSavePicture, cmdCopyPicture, cmdPrint, cmdExport, cmdHelp, cmdClose})
        buttons->addWidget(b);

    // Passing this makes the vertical layout the window's layout; the nested layouts and their
    // widgets are reparented to the window through it.
    auto* v = new QVBoxLayout(this);
    v->addLayout(range);
    v->addLayout(middle, 1);
    v->addLayout(progress);
    v->addLayout(buttons);
}

// Routes each control's signal to its handler; must run after buildControls, since it uses the
// widgets it created.
void SweepWindow::connectHandlers() {
    connect(cboInput, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { inputChosen(); });
    for (QLineEdit* e : {txtFrom, txtTo, txtPoints})
        connect(e, &QLineEdit::editingFinished, this, [this] { rangeEdited(); });
    connect(chkLogarithmic, &QCheckBox::toggled, this, [this] { rangeEdited(); });
    connect(lstResults, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) { resultToggled(item); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cancelClicked(); });
    connect(cmdCalculate, &QPushButton::clicked, this, [this] { restart(); });
    connect(chkTable, &QCheckBox::toggled, this, [this](bool on) { showTable(on); });
    // A zoom changes what each pixel stands for, so an earlier read-out no longer matches the plot
    // and is cleared before redrawing.
    connect(picSweep, &SweepPlot::zoomChanged, this, [this] {
        lblReadOut->clear();
        updatePlot();
    });
    connect(picSweep, &SweepPlot::clicked, this, [this](QPointF at) { plotClicked(at); });
    connect(cmdSavePicture, &QPushButton::clicked, this, [this] { savePictureClicked(); });
    connect(cmdCopyPicture, &QPushButton::clicked, this, [this] { copyFigure(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { printClicked(); });
    connect(cmdExport, &QPushButton::clicked, this, [this] { exportClicked(); });
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { ShowHelpFile(m_services, m_source.helpFilePath(), kHelpSweeps, this); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { close(); });
}

// Filters key presses of the number boxes only; any other event or object goes to the base filter.
bool SweepWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        const QString t = ke->text();
        // Typed characters go through the number boxes' filter; editing keys and shortcuts pass.
        if (t.isEmpty() || (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        // Control characters below 32 pass unchanged, except backspace (8) and tab (9), which go
        // on to numberKey like typed characters; delete (127) also passes.
        const int code = t.at(0).unicode();
        if ((code < 32 && code != 8 && code != 9) || code == 127)
            return false;
        const SweepInput* input = findSweepInput(m_data.settings.input);
        // The points box never takes a minus; the range boxes take one only when the chosen input
        // allows negative values, and not when no input is found.
        const bool noMinus = box == txtPoints || !input || !input->negativeAllowed;
        const bool selected = box->hasSelectedText();
        // With a selection, the typed key replaces the selected span, so numberKey judges it at
        // the selection start and length; otherwise at the cursor with length 0.
        const int key = numberKey(box->text(), selected ? box->selectionStart() : box->cursorPosition(),
                                  selected ? box->selectionLength() : 0, code, noMinus);
        // numberKey gives 0 to refuse the key, which is swallowed; the same code lets Qt insert it
        // normally.
        if (key == 0)
            return true;
        // A different code is inserted in place of the typed one and the original key is consumed.
        if (key != code) {
            box->insert(QString(QChar(key)));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------- texts

void SweepWindow::setLanguage() {
    setWindowTitle(QStringLiteral("Calvoro - ") + L(kSweepTitleLine));
    lblVary->setText(L(kSweepVaryLine));
    lblFrom->setText(L(kSweepFromLine));
    lblTo->setText(L(kSweepToLine));
    lblPoints->setText(L(kSweepPointsLine));
    chkLogarithmic->setText(L(kSweepLogLine));
    lblResults->setText(L(kSweepResultsLine));
    cmdCancel->setText(L(kSweepCancelLine));
    cmdCalculate->setText(L(kSweepCalculateLine));
    chkTable->setText(L(kSweepTableLine));
    cmdExport->setText(L(kSweepExportLine));
    cmdExport->setToolTip(L(kSweepExportTipLine));
    cmdSavePicture->setText(L(kSavePictureLine));
    cmdSavePicture->setToolTip(L(kSavePictureLine + 1));
    cmdCopyPicture->setText(L(kCopyPictureLine));
    cmdCopyPicture->setToolTip(L(kCopyPictureLine + 1));
    cmdPrint->setText(L(kPrintPictureLine));
    cmdPrint->setToolTip(L(kPrintPictureLine + 1));
    cmdClose->setText(L(kCloseLine));
    picSweep->setToolTip(L(kZoomTipLine));
    // Clearing and refilling the combo box emits index changes; m_showing is raised around
    // programmatic changes like this, so they can be told from the user's.
    m_showing = true;
    cboInput->clear();
    for (const SweepInput& i : sweepInputs())
        cboInput->addItem(sweepCaption(i, m_lines), QString::fromLatin1(i.key));
    m_showing = false;
    // Order matters: the result list is rebuilt first, then showSettings selects the input by key
    // in the refilled combo and ticks results.
    fillResultList();
    showSettings();
}

// Rebuilds one checkable item per known result, keyed by Qt::UserRole; texts and ticks come from
// updateResultList.
void SweepWindow::fillResultList() {
    m_showing = true;
    lstResults->clear();
    for (const SweepResult& r : sweepResults()) {
        auto* item = new QListWidgetItem(lstResults);
        item->setData(Qt::UserRole, QString::fromLatin1(r.key));
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(Qt::Unchecked);
    }
    m_showing = false;
    updateResultList();
}

// Sets each item's caption with unit, its tick from the chosen result keys and its enabled state
// from the base contact; items whose key has no result are left as they are.
void SweepWindow::updateResultList() {
    m_showing = true;
    const std::vector<std::string>& chosen = m_data.settings.results;
    for (int row = 0; row < lstResults->count(); ++row) {
        QListWidgetItem* item = lstResults->item(row);
        const SweepResult* r = findSweepResult(item->data(Qt::UserRole).toString().toStdString());
        if (!r)
            continue;
        item->setText(withUnit(sweepCaption(*r, m_lines), r->unit, m_si));
        item->setCheckState(std::find(chosen.begin(), chosen.end(), r->key) != chosen.end() ? Qt::Checked
                                                                                            : Qt::Unchecked);
        // A result of the other contact keeps its tick for when that contact comes back.
        const bool ofContact = appliesTo(r->contacts, m_data.base.contact);
        item->setFlags(ofContact ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
    }
    m_showing = false;
}

// Puts the stored settings into the controls; findData gives -1 for an unknown input key, which
// leaves the combo with no selection.
void SweepWindow::showSettings() {
    m_showing = true;
    const int index = cboInput->findData(QString::fromStdString(m_data.settings.input));
    cboInput->setCurrentIndex(index);
    txtPoints->setText(QLocale().toString(m_data.settings.count));
    chkLogarithmic->setChecked(m_data.settings.logarithmic);
    m_showing = false;
    showRangeTexts();
    updateResultList();
}

// m_fromShown and m_toShown hold exactly the texts put in the boxes, converted into the unit
// shown; without a found input the values are shown as plain numbers.
void SweepWindow::showRangeTexts() {
    const SweepInput* input = findSweepInput(m_data.settings.input);
    const SweepUnit unit = input ? input->unit : SweepUnit::Plain;
    m_showing = true;
    m_fromShown = shownValueText(displayValue(unit, m_data.settings.from, m_si));
    m_toShown = shownValueText(displayValue(unit, m_data.settings.to, m_si));
    txtFrom->setText(m_fromShown);
    txtTo->setText(m_toShown);
    m_showing = false;
    lblFromUnit->setText(sweepUnitText(unit, m_si));
    lblToUnit->setText(sweepUnitText(unit, m_si));
}

// Shows the progress bar and Cancel only while a job runs, and Calculate only after a cancelled
// run; the status text is built from a message, a problem, or the run's details, in that order of
// precedence.
void SweepWindow::updateStatus() {
    const bool running = m_job != nullptr;
    prgSweep->setVisible(running);
    cmdCancel->setVisible(running);
    cmdCalculate->setVisible(!running && m_cancelled);
    const int n = int(m_data.size());
    const int done = int(m_data.computedCount);
    // A range of 0 to 0 would turn the bar into a busy indicator, so an empty sweep still gets a
    // maximum of 1.
    prgSweep->setRange(0, std::max(1, n));
    prgSweep->setValue(done);
    QStringList parts;
    const QString problem = problemText();
    if (!m_message.isEmpty())
        parts << m_message;
    else if (!problem.isEmpty())
        parts << problem;
    // Progress, gaps and result notes appear only when there is neither a message nor a problem;
    // e.g. running with 20 of 50 points done gives the progress line with 20 and 50.
    if (problem.isEmpty() && m_message.isEmpty()) {
        if (running)
            parts << L(kSweepProgressLine).arg(done).arg(n);
        else if (m_cancelled)
            parts << L(kSweepCancelledLine).arg(done).arg(n);
        const std::size_t failed = m_data.failedCount();
        if (failed > 0) {
            // The reason of the first gap; the read-out tells that of each.
            QString reason;
            // Only computed points that failed are searched, and the loop stops at the first
            // reason found.
            for (std::size_t i = 0; i < m_data.size() && reason.isEmpty(); ++i)
                if (m_data.computed[i] && !m_data.results[i].succeeded())
                    reason = sweepPointReason(m_data, i, m_lines);
            parts << L(kSweepGapsLine).arg(failed).arg(n) + QStringLiteral(": ") + reason;
        }
        const SweepCurveChoice choice = sweepCurveChoice(m_data.settings, m_data.base.contact);
        if (choice.drawn.empty())
            parts << L(kSweepChooseResultLine);
        // A chosen result that no calculated point has draws nothing: the status says why.
        for (const SweepResult* r : choice.drawn) {
            // Scans successful computed points until one gives a value for this result; it is
            // reported only when some point succeeded yet none of them gave a value.
            bool calculated = false, found = false;
            for (std::size_t i = 0; i < m_data.size() && !found; ++i)
                if (m_data.computed[i] && m_data.results[i].succeeded()) {
                    calculated = true;
                    found = m_data.valueAt(*r, i).ok;
                }
            if (!calculated || found)
                continue;
            const QString caption = sweepCaption(*r, m_lines);
            // A film result with no film in the base gets the film line; any other gets "not
            // calculated" after its caption.
            parts << (isFilmResult(*r) && !m_data.base.film
                          ? L(kSweepFilmClosedLine).arg(caption)
                          : caption + QStringLiteral(": ") + L(kSweepNotCalculatedLine));
        }
        for (const SweepResult* r : choice.thirdUnit)
            parts << L(kSweepThirdUnitLine).arg(sweepCaption(*r, m_lines));
    }
    lblStatus->setText(parts.join(QStringLiteral("  ")));
}

// ---------------------------------------------------------------- plot and read-out

void SweepWindow::updatePlot() {
    // The current value of the input is passed to the figure only when the input is found and the
    // problem check for the base returns a negative line, meaning no problem.
    const SweepInput* input = findSweepInput(m_data.settings.input);
    std::optional<double> current;
    if (input && sweepInputProblemLine(*input, m_data.base) < 0)
        current = input->value(m_data.base);
    picSweep->setFigure(sweepFigure(m_data, m_lines, m_si, current, picSweep->zoom()));
}

void SweepWindow::showTable(bool table) {
    stkView->setCurrentWidget(table ? static_cast<QWidget*>(tblSweep) : picSweep);
    lblReadOut->setVisible(!table);
}

// An empty read-out also removes the plot's read-out marker; otherwise the marker goes to the
// clicked x in pixels.
void SweepWindow::plotClicked(QPointF at) {
    const QString text = readOutAt(at);
    lblReadOut->setText(text);
    picSweep->setReadOutAt(text.isEmpty() ? std::nullopt : std::optional<double>(at.x()));
}

// Turns a click in the plot area into text: the input value at the click, then one line per drawn
// curve, or one line with the nearest point's reason.
QString SweepWindow::readOutAt(QPointF at) {
    const QRectF r = picSweep->plotRect();
    const SweepInput* input = findSweepInput(m_data.settings.input);
    if (!input || m_data.size() == 0 || !r.contains(at))
        return {};
    const LineFigure& f = picSweep->figure();
    // The copied axis is given the plot area's pixel size and the figure's own limits, so valueX
    // maps a pixel offset from the plot's left edge to the figure's x.
    AxisScale axis = f.axis;
    axis.width = int(r.width());
    axis.height = int(r.height());
    axis.setScale(f.axis.xMin, f.axis.xMax, f.axis.yMin, f.axis.yMax);
    const double u = axis.valueX(at.x() - r.left());
    // u is in figure coordinates, which may differ from the input's own values (for example on a
    // logarithmic axis); x is the input value converted back for display.
    const double x = sweepValueAtFigureX(m_data, u, m_si);
    // The point nearest to the pointer along the axis.
    std::size_t nearest = 0;
    // Nearness is measured in figure coordinates, so on a stretched axis the nearest point is the
    // one closest on screen, not in input units.
    double best = INFINITY;
    for (std::size_t i = 0; i < m_data.size(); ++i) {
        const double d = std::fabs(sweepFigureX(m_data, m_data.x[i], m_si) - u);
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    QStringList lines{sweepCaption(*input, m_lines) + QStringLiteral(" = ") + sweepNumberText(x, input->unit, m_si) +
                      QLatin1Char(' ') + sweepUnitText(input->unit, m_si)};
    const QString pointReason = sweepPointReason(m_data, nearest, m_lines);
    const SweepCurveChoice choice = sweepCurveChoice(m_data.settings, m_data.base.contact);
    bool anyValue = false;
    QStringList values;
    // Curves are taken to be in the same order as choice.drawn; the bound on both sizes keeps the
    // index within both.
    for (std::size_t c = 0; c < choice.drawn.size() && c < f.curves.size(); ++c) {
        const SweepResult& res = *choice.drawn[c];
        const QString name = sweepCaption(res, m_lines) + QStringLiteral(": ");
        double v = 0;
        // When the curve gives no value at u, the nearest point's own value or its reason is shown
        // instead.
        if (curveValueAt(f.curves[c], u, false, v)) {
            anyValue = true;
            values << name + sweepNumberText(v, res.unit, m_si, 4) + QLatin1Char(' ') + sweepUnitText(res.unit, m_si);
        } else {
            const SweepValue sv = m_data.valueAt(res, nearest);
            values << name + (sv.ok ? sweepNumberText(sv.value, res.unit, m_si, 4) + QLatin1Char(' ') +
                                          sweepUnitText(res.unit, m_si)
                                    : sweepReason(sv, m_lines));
        }
    }
    // Only when no curve had a value and the nearest point has a reason is a single gap line
    // shown; otherwise each curve's line is listed.
    if (!anyValue && !pointReason.isEmpty()) {
        // A gap: the point's run says why, once for all its results.
        lines << L(kSweepReadOutLine)
                     .arg(sweepNumberText(m_data.x[nearest], input->unit, m_si) + QLatin1Char(' ') +
                              sweepUnitText(input->unit, m_si),
                          pointReason);
    } else {
        lines << values;
    }
    return lines.join(QLatin1Char('\n'));
}

// ---------------------------------------------------------------- pictures and export

QStringList SweepWindow::figureCaption() const {
    return sweepFigureCaption(m_data, m_source.exportDescription(), m_lines, m_si);
}

// An empty size means there is nothing to output; the save, copy and print paths all check it
// first.
QSize SweepWindow::figureSize() const {
    if (m_data.size() == 0 || picSweep->figure().curves.empty())
        return {};
    LineFigure f = picSweep->figure();
    // The caption is added only to the copy used for output; the figure shown on screen is left
    // without it.
    f.caption = figureCaption();
    return lineFigureSize(f, picSweep->plotRect().size().toSize());
}

void SweepWindow::paintFigure(QPainter& p, QSizeF size) const {
    LineFigure f = picSweep->figure();
    f.caption = figureCaption();
    paintLineFigure(p, f, size);
}

// Tries, in order: a shown plot, a format known from the path's suffix, then the write; any
// failure leads to the message box with its reason.
bool SweepWindow::saveFigureAs(const QString& path) {
    FigureFormat format;
    const QSize size = figureSize();
    QString error;
    if (size.isEmpty()) {
        error = QStringLiteral("No plot is shown.");
    } else if (!figureFormatForPath(path, format)) {
        error = QStringLiteral("Unknown picture format: ") + path;
    } else if (saveFigure(
                   path, format, size, [this](QPainter& p, QSizeF s, bool) { paintFigure(p, s); }, windowTitle(),
                   error)) {
        // On success the format name is kept for the next save dialog, and the folder with a
        // trailing separator is announced.
        m_pictureFormat = figureFormatName(format);
        emit pictureFormatChanged(m_pictureFormat);
        emit exportFolderChanged(QDir::toNativeSeparators(QFileInfo(path).absolutePath() + QLatin1Char('/')));
        return true;
    }
    DisplayMessageBox(m_services, L(kPictureNotSavedLine) + QLatin1Char('\n') + error, false, false, QString(),
                      QString(), false, false, this);
    return false;
}

void SweepWindow::copyFigure() {
    const QSize size = figureSize();
    if (size.isEmpty())
        return;
    // The image is drawn at the same size as a saved picture, caption included.
    QApplication::clipboard()->setImage(figureImage(size, [this](QPainter& p, QSizeF s, bool) { paintFigure(p, s); }));
}

bool SweepWindow::printFigure(QPrinter& printer) {
    const QSize size = figureSize();
    if (size.isEmpty())
        return false;
    return calvoro::printFigure(printer, size, [this](QPainter& p, QSizeF s, bool) { paintFigure(p, s); });
}

QString SweepWindow::fileName() const {
    // "Parameter sweep Normal force": the window's title and the input varied.
    QString title = L(kSweepTitleLine).trimmed();
    if (const SweepInput* input = findSweepInput(m_data.settings.input))
        title += QLatin1Char(' ') + sweepCaption(*input, m_lines);
    return fileNameOfTitle(title);
}

void SweepWindow::savePictureClicked() {
    const QString filters = QStringLiteral("PNG (*.png);;SVG (*.svg);;PDF (*.pdf)");
    QString selected;
    // Preselects the filter whose text starts with the last format, e.g. "PNG" picks "PNG
    // (*.png)"; with no match selected stays empty.
    for (const QString& f : filters.split(QStringLiteral(";;")))
        if (f.startsWith(m_pictureFormat))
            selected = f;
    const QString folder = saveDialogFolder(m_services.folders(), m_source.dataFolder());
    // m_choosePath, when set, replaces the dialog; both take the folder, proposed file name,
    // filters and the filter to preselect.
    QString path = m_choosePath ? m_choosePath(folder, fileName(), filters, selected)
                                : askSavePath(this, L(kSavePictureLine).remove(QLatin1Char('&')), folder, fileName(),
                                              filters, selected);
    if (path.isEmpty())
        return;
    // The suffix is derived from the path and the chosen filter, and saveFigureAs picks the format
    // from the resulting path.
    saveFigureAs(picturePathWithSuffix(path, selected));
}

void SweepWindow::printClicked() {
    // Checked before the dialog, so no print dialog opens when there is no plot to print.
    if (figureSize().isEmpty())
        return;
    // The printer lives only for this call; printing happens after the user accepts the dialog.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!printFigure(printer))
        DisplayMessageBox(m_services, L(kPrintingFailedLine), false, false, QString(), QString(), false, false, this);
}

bool SweepWindow::exportTableTo(const QString& path) {
    QString error;
    // With no points the problem text serves as the error, so the message box still opens.
    if (m_data.size() == 0) {
        error = problemText();
    } else if (writeSweepTable(path, m_data, m_source.exportDescription(), m_lines, m_si, QLocale(), error)) {
        emit exportFolderChanged(QDir::toNativeSeparators(QFileInfo(path).absolutePath() + QLatin1Char('/')));
        return true;
    }
    DisplayMessageBox(m_services, L(kSweepNotSavedLine) + QLatin1Char('\n') + error, false, false, QString(), QString(),
                      false, false, this);
    return false;
}

void SweepWindow::exportClicked() {
    const QString filters = QStringLiteral("CSV (*.csv)");
    QString selected = filters;
    const QString folder = saveDialogFolder(m_services.folders(), m_source.dataFolder());
    QString path = m_choosePath ? m_choosePath(folder, fileName(), filters, selected)
                                : askSavePath(this, L(kSweepExportLine).remove(QLatin1Char('&')), folder, fileName(),
                                              filters, selected);
    if (path.isEmpty())
        return;
    // A ".csv" suffix in any case is kept; any other name gets ".csv" appended, e.g. "data"
    // becomes "data.csv".
    if (!path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        path += QStringLiteral(".csv");
    exportTableTo(path);
}

} // namespace calvoro
