// The main window: construction, start-up, window events and shutdown. The controls are built
// in maincalvorocontrols.cpp and maincalvororesultpanels.cpp, the texts in maincalvorolanguage.cpp,
// the input handling in maincalvoroinputs.cpp, the driver and the result panels' filling in
// maincalvororesults.cpp.
#include "mainwindow/maincalvoro.h"

#include "calvoro_version.h"
#include "language/english/linenames.h"
#include "language/languagetable.h"
#include "mainwindow/captions.h"
#include "mainwindow/casebar.h"
#include "mainwindow/casecontroller.h"
#include "mainwindow/contactsketch.h"
#include "mainwindow/dimensionspanel.h"
#include "mainwindow/forcepanel.h"
#include "mainwindow/graphsourceadapter.h"
#include "mainwindow/lifetimepanel.h"
#include "mainwindow/resultpanels.h"
#include "mainwindow/settingspanel.h"
#include "mainwindow/sweepsourceadapter.h"
#include "mainwindow/panelframe.h"
#include "profile/profilewindow.h"
#include "materials/materialeditor.h"
#include "support/errorlog.h"
#include "support/helptopics.h"
#include "support/helpwindow.h"
#include "support/msgbox.h"
#include "support/services.h"
#include "support/shell.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QRegularExpression>
#include <QFileInfo>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

namespace calvoro {

MainCalvoro::MainCalvoro(Services& services, QWidget* parent) : QWidget(parent), m_services(services) {
    setObjectName(QStringLiteral("frmMainCalvoro"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_errorSink = std::make_unique<ErrorCalvoroLogSink>(m_services);
    m_session.setErrorLog(m_errorSink.get());
    buildControls();
    buildWarningStrip();
    m_cases = new CaseController(*this, *m_caseBar);
    connectSession();
    // The message windows follow this window's language and warning switch.
    MessageBoxServices& box = m_services.messageBox();
    box.owner = this;
    box.languageIndex = [this] { return m_settingsPanel->language(); };
    box.dontShowAgainChanged = [this](bool dontShow) { setDontShowAgain(dontShow); };
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QWidget::close);
    connectHandlers();
    Form_Load();
    m_cases->windowLoaded();
    setAcceptDrops(true);
}

MainCalvoro::~MainCalvoro() {
    // The graph window reads this window: let it go while this window is whole, not among the
    // children deleted after this destructor.
    delete graphs;
    graphs = nullptr;
    delete m_sweeps;
    m_sweeps = nullptr;
    delete m_profile;
    MessageBoxServices& box = m_services.messageBox();
    if (box.owner != this)
        return;
    box.owner = nullptr;
    box.languageIndex = nullptr;
    box.dontShowAgainChanged = nullptr;
}

QString MainCalvoro::line(int n) const {
    return m_session.line(n);
}

QPixmap MainCalvoro::picture(const QString& resource, const QSize& size) {
    return m_pictures.picture(resource, size, devicePixelRatioF());
}

void MainCalvoro::connectHandlers() {
    connect(m_dims, &DimensionsPanel::infiniteToggled, this, [this](InputField radius) {
        if (radius == InputField::R12)
            chkInf12_Click();
        else if (radius == InputField::R21)
            chkInf21_Click();
        else
            chkInf22_Click();
    });
    connect(m_dims, &DimensionsPanel::contactKindChosen, this, [this](bool line) {
        if (line)
            optLine_Click();
        else
            optSpherical_Click();
    });
    connect(m_force, &ForcePanel::tangentialLoadToggled, this, [this] { chkTraction_Click(); });
    connect(m_force, &ForcePanel::rollingChosen, this, [this](int index) { optStatic_Click(index); });
    connect(m_force, &ForcePanel::slipChosen, this, [this](int mode) { optSlip_Click(mode); });
    // The point engine reads the free/tractive rolling choice: the results must follow it.
    connect(m_force, &ForcePanel::freeRollingToggled, this, [this] {
        if (bCalcEnabled)
            DoCalculations();
    });
    connect(m_results, &ResultPanels::bodyChosen, this, [this](int body) { showBodyInTitles(body); });
    connect(m_settingsPanel, &SettingsPanel::unitsChosen, this, [this](bool si) { unitSwitch(si); });
    connect(m_lifetime, &LifetimePanel::regimeChosen, this, [this] { cboLubrication_Click(); });
    connect(m_lifetime, &LifetimePanel::loadCyclesChosen, this, [this](int body) { loadCycleClick(body); });
    connect(m_settingsPanel, &SettingsPanel::languageChosen, this, [this] { cboTaal_Click(); });
    connect(inputBox(InputField::SigmaMax1), &QLineEdit::textChanged, this, [this] { sigmaMaxChanged(); });
    connect(inputBox(InputField::SigmaMax2), &QLineEdit::textChanged, this, [this] { sigmaMaxChanged(); });
    connect(m_settingsPanel, &SettingsPanel::resetPopUpsClicked, this, [this] { setDontShowAgain(false); });
    connect(picExit, &QToolButton::clicked, this, [this] { picExit_Click(); });
    connect(picGraphs, &QToolButton::clicked, this, [this] { picGraphs_Click(); });
    connect(picSweeps, &QToolButton::clicked, this, [this] { picSweeps_Click(); });
    connect(picProfile, &QToolButton::clicked, this, [this] { picProfile_Click(); });
    connect(picCopy, &QToolButton::clicked, this, [this] { picCopy_Click(); });
    connect(picHelp, &QToolButton::clicked, this,
            [this] { ShowHelpFile(m_services, HTMLHelpFilePath, kHelpContents, this, strCouldNotFindHelpFile); });
    const struct {
        QKeySequence keys;
        std::function<void()> action;
    } shortcuts[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_O), [this] { m_cases->openCaseDialog(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_S), [this] { m_cases->save(); }},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { m_cases->saveAs(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_P), [this] { m_cases->printWithPreview(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_R), [this] { picSweeps_Click(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_L), [this] { picProfile_Click(); }},
    };
    for (const auto& sc : shortcuts) {
        auto* shortcut = new QShortcut(sc.keys, this);
        connect(shortcut, &QShortcut::activated, this, sc.action);
    }
    // Any change of what the case holds may set or clear the unsaved-changes mark.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        connect(e, &QLineEdit::textChanged, m_cases, &CaseController::scheduleModifiedCheck);
    for (QAbstractButton* b : findChildren<QAbstractButton*>())
        if (b->isCheckable())
            connect(b, &QAbstractButton::toggled, m_cases, &CaseController::scheduleModifiedCheck);
    for (QComboBox* c : findChildren<QComboBox*>())
        connect(c, qOverload<int>(&QComboBox::currentIndexChanged), m_cases, &CaseController::scheduleModifiedCheck);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this,
            [this] { ShowHelpFile(m_services, HTMLHelpFilePath, kHelpContents, this, strCouldNotFindHelpFile); });
}

void MainCalvoro::Form_Load() {
    bFormLoading = true;
    QString type;
    try {
        // The copyright picture stands before the name: the sign once.
        lblTamrik->setText(QStringLiteral("Calvoro"));
        bCalcEnabled = false;
        setDontShowAgain(false);
        setWindowTitle(QStringLiteral("Calvoro %1.%2.%3 %4")
                           .arg(CALVORO_VERSION_MAJOR)
                           .arg(CALVORO_VERSION_MINOR)
                           .arg(CALVORO_VERSION_REVISION)
                           .arg(QStringLiteral(CALVORO_VERSION_COMMENTS)));
        ColourWindow(this);
        m_dims->angleSketch()->setPixmap(picture(QStringLiteral(":/legends/Angle.svg"), m_dims->angleSketch()->size()));
        m_sketch->showAxes();
        const struct {
            QToolButton* b;
            const char* name;
        } icons[] = {{picHelp, "help"},         {picMail, "mail"},           {picCopy, "copy"},
                     {picExit, "exit"},         {picGraphs, "graphs"},       {picSweeps, "sweeps"},
                     {picRelNotes, "relnotes"}, {picCopyRight, "copyright"}, {picWWW, "www"},
                     {picProfile, "profile"}};
        for (const auto& i : icons)
            i.b->setIcon(QIcon(picture(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(i.name)), i.b->iconSize())));
        // The case bar's buttons, in its order.
        const char* const caseIcons[] = {"open", "save", "saveas", "recent", "print"};
        const QList<QToolButton*> caseButtons = m_caseBar->buttons();
        for (int i = 0; i < caseButtons.size(); ++i)
            caseButtons[i]->setIcon(QIcon(picture(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(caseIcons[i])),
                                                  caseButtons[i]->iconSize())));

        SetProgramPaths();
        CheckFileLocations();
        SetupMaterialBoxes();
        if (!ReadActivateAllSettingsPort())
            FirstStartDefaults();
        SetupExtras();

        DetermineContactType(type);
        ShuffleTextBoxesEtc(type);
        bCalcEnabled = true;
        DoCalculations();
        move(lWindowLeft, lWindowTop);
    } catch (const std::exception& e) {
        reportError(QStringLiteral("MainCalvoro.Form_Load"), QStringLiteral("strType= ") + type);
        bCalcEnabled = true;
    }
    bFormLoading = false;
}

// ---------------------------------------------------------------- window events

void MainCalvoro::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MainCalvoro::picExit_Click() {
    close();
}

void MainCalvoro::picGraphs_Click() {
    picGraphs->setToolTip(line(lines::kClickToShowDetailedStressesIn));
    if (!graphs)
        graphs = new GraphSourceAdapter(m_services, *this); // deleted by this window's destructor
    m_session.setGraphs(true, m_session.graphResolution());
    inputBox(InputField::Traction)->setEnabled(false);
    graphs->showGraphs();
}

void MainCalvoro::graphWindowOpenChanged(bool open) {
    m_session.setGraphs(open, m_session.graphResolution());
    inputBox(InputField::Traction)->setEnabled(!open);
    if (!open)
        inputBox(InputField::Friction)->setEnabled(true);
}

void MainCalvoro::closeEvent(QCloseEvent* event) {
    // Unsaved changes of a case: Save, Discard or Cancel, before anything of the closing runs.
    if (!m_closing && !m_cases->maybeSave()) {
        event->ignore();
        return;
    }
    // The editor goes first, while this window can still take its refill of the material boxes.
    if (MaterialEditor* editor = openMaterialEditor())
        editor->close();
    if (!m_closing) {
        m_closing = true;
        CloseAllHelpWindows(m_services);
        SaveSettingsPort();
        if (graphs)
            graphs->closeGraphs();
        m_session.setGraphs(false, m_session.graphResolution());
    }
    event->accept();
}

void MainCalvoro::nativeWindowDestroyed() {
    // A message open at that moment (the release check's, the error log's) may have no owner to
    // close with: the program ends with its window all the same.
    if (close()) {
        QCoreApplication::quit();
        return;
    }
    if (QWindow* handle = windowHandle())
        handle->destroy();
    show();
}

bool MainCalvoro::openCaseFile(const QString& path) {
    return m_cases->openCase(path);
}

QString MainCalvoro::noResultsMessage() const {
    return m_results->message();
}

void MainCalvoro::applyCalculationSettings(const QStringList& lines) {
    bCalcEnabled = false;
    strSettingsLines = lines;
    Pre_FillTextBoxes();
}

void MainCalvoro::recalculateAll() {
    QString type;
    DetermineContactType(type);
    ShuffleTextBoxesEtc(type);
    bCalcEnabled = true;
    DoCalculations();
}

namespace {

// The case file of a drag: the first local file with the ".calvoro" suffix.
QString droppedCase(const QMimeData* mime) {
    if (!mime || !mime->hasUrls())
        return QString();
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile() &&
            QFileInfo(url.toLocalFile()).suffix().compare(QLatin1String("calvoro"), Qt::CaseInsensitive) == 0)
            return url.toLocalFile();
    return QString();
}

} // namespace

void MainCalvoro::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedCase(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainCalvoro::dropEvent(QDropEvent* event) {
    const QString path = droppedCase(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // Opened after the drop has finished: the question about unsaved changes is modal.
    QTimer::singleShot(0, this, [this, path] { openCaseFile(path); });
}

QString MainCalvoro::iterationLimitText() const {
    return QStringLiteral("Maximum number of iterations exeeded. Results are not reliable!\n\nPlease send the "
                          "input to ") +
           supportMailAddress(m_services.errorLog()) + QLatin1Char('.');
}

void MainCalvoro::mailIterationLimit() {
    OpenDocument(m_services, mailLink(supportMailAddress(m_services.errorLog()),
                                      QStringLiteral("Maximum number of iterations exeeded in Calvoro %1.%2.%3")
                                          .arg(CALVORO_VERSION_MAJOR)
                                          .arg(CALVORO_VERSION_MINOR)
                                          .arg(CALVORO_VERSION_REVISION),
                                      MakeTextString()));
}

void MainCalvoro::iterationLimitWarning() {
    // Raised in the middle of a run, maybe between two keystrokes: in the strip, with the mail a
    // click on the support address away, once until a run's loops converge again.
    showWarningOnce(m_loopCapShown, iterationLimitText(), WarningGroup::LoopCap,
                    supportMailAddress(m_services.errorLog()), [this] { mailIterationLimit(); });
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void MainCalvoro::loopCapWarning(const RunReport& run) {
    // Shown with the results it warns about: the report in the mail holds them.
    if (!run.loopCapped) {
        if (m_session.results().loopsConverged) {
            m_loopCapShown = false;
            sweepWarnings();
        }
        return;
    }
    // The mail goes when the user clicks the address: a mail program opened by itself would take
    // the keys typed next.
    showWarningOnce(m_loopCapShown, iterationLimitText(), WarningGroup::LoopCap,
                    supportMailAddress(m_services.errorLog()), [this] { mailIterationLimit(); });
}

void MainCalvoro::reportError(const QString& location, const QString& detail) {
    ReportError(m_services, 1, QStringLiteral("Run-time error"), location, 0, detail);
}

} // namespace calvoro
