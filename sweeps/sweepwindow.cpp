// The sweep window's sweep: its settings kept with the calculation, the points computed on
// worker threads and taken in as they finish, and a new sweep whenever the calculation changes.
#include "sweeps/sweepwindow.h"

#include "language/languagetable.h"
#include "run/sweeps/sweeplines.h"
#include "session/numbertext.h"
#include "support/errorlog.h"
#include "support/services.h"
#include "sweeps/sessionsweep.h"
#include "sweeps/sweepfigure.h"
#include "sweeps/sweepsource.h"
#include "sweeps/sweeptablemodel.h"
#include "sweeps/sweeptexts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <cmath>

namespace calvoro {

namespace {

// The points taken in between two looks at the workers: often enough for a smooth progress bar,
// seldom enough that painting the curves costs the main window nothing it would notice.
constexpr int kPollMilliseconds = 50;

} // namespace

SweepWindow::SweepWindow(Services& services, SweepSource& source, QWidget* owner)
    : QWidget(owner, Qt::Window), m_services(services), m_source(source), m_owner(owner) {
    setObjectName(QStringLiteral("frmSweeps"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_pollTimer = new QTimer(this);
    m_pollTimer->setInterval(kPollMilliseconds);
    connect(m_pollTimer, &QTimer::timeout, this, [this] { poll(); });
    buildControls();
    connectHandlers();
    // Every change the source tells of is looked at once, after the handler that made it.
    connect(&source, &SweepSource::calculationChanged, this, [this] {
        if (!m_loaded || m_checkQueued)
            return;
        m_checkQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_checkQueued = false;
            if (m_loaded)
                calculationChanged();
        });
    });
    connect(&source, &SweepSource::sweepSettingsReplaced, this, [this] {
        if (m_loaded)
            adoptSettings(m_source.sweepSettings().value_or(proposedSettings(m_source.runInputs())));
    });
}

SweepWindow::~SweepWindow() {
    stopJob();
    // The destructors wait for the workers' last points.
    m_retired.clear();
}

QString SweepWindow::L(int line) const {
    return languageLine(m_lines, line);
}

void SweepWindow::showSweep() {
    if (!m_loaded) {
        m_loaded = true;
        m_si = m_source.unitsSI();
        m_lines = m_source.languageLines();
        m_pictureFormat = m_source.pictureFormat();
        setLanguage();
        const std::optional<SweepSettings> kept = m_source.sweepSettings();
        const SweepSettings s = kept ? *kept : proposedSettings(m_source.runInputs());
        // Opened, the sweep belongs to the calculation: its case keeps it, its report shows it.
        if (!kept)
            m_source.setSweepSettings(s);
        adoptSettings(s);
        if (m_owner && !isVisible()) {
            const QRect o = m_owner->frameGeometry();
            move(o.left() + 40, o.top() + 40);
        }
    }
    show();
    raise();
    activateWindow();
}

void SweepWindow::closeEvent(QCloseEvent* event) {
    // Nothing is computed for a window nobody sees; it starts afresh when it opens.
    stopJob();
    m_loaded = false;
    event->accept();
}

SweepSettings SweepWindow::proposedSettings(const RunInputs& base) const {
    SweepSettings s;
    s.input = "dblFn";
    proposedRange(*findSweepInput(s.input), base, s.from, s.to);
    s.results = {"p0", "mises_max_1"};
    return s;
}

void SweepWindow::adoptSettings(const SweepSettings& settings) {
    m_data.settings = settings;
    picSweep->resetZoom();
    showSettings();
    restart();
}

void SweepWindow::storeSettings(const SweepSettings& settings) {
    m_data.settings = settings;
    m_source.setSweepSettings(settings);
}

QString SweepWindow::problemText() const {
    const SweepSettings& s = m_data.settings;
    const SweepInput* input = findSweepInput(s.input);
    if (!input)
        return L(kSweepNotAnInputLine).arg(QString::fromStdString(s.input));
    if (const int line = sweepInputProblemLine(*input, m_data.base); line >= 0)
        return L(line).arg(sweepCaption(*input, m_lines));
    const int line = sweepRangeProblemLine(sweepRangeProblem(s));
    if (line == kSweepCountRangeLine)
        return L(line).arg(kSweepMinPoints).arg(kSweepMaxPoints);
    return line >= 0 ? L(line) : QString();
}

void SweepWindow::restart() {
    stopJob();
    m_cancelled = false;
    m_errorLogged = false;
    m_message.clear();
    const RunInputs base = m_source.runInputs();
    const ContactKind contactBefore = m_data.base.contact;
    m_data = SweepData::start(m_data.settings, base);
    const SweepInput* input = findSweepInput(m_data.settings.input);
    if (!problemText().isEmpty() || !input) {
        // Nothing to compute: no points, and the status says why.
        m_data.x.clear();
        m_data.results.clear();
        m_data.computed.clear();
    } else if (m_data.size() > 0) {
        try {
            m_job = std::make_unique<SweepJob>(sweepPointInputs(*input, base, m_data.x), sweepRunServices(m_lines), 0,
                                               true);
            m_pollTimer->start();
        } catch (const std::exception& e) {
            AppendToErrorLog(
                m_services.errorLog(),
                FullErrorEntry(m_services.errorLog(), QStringLiteral("Sub-procedure: frmSweeps.restart\r\n") +
                                                          QString::fromLocal8Bit(e.what())));
            m_job.reset();
        }
    }
    picSweep->setReadOutAt(std::nullopt);
    lblReadOut->clear();
    // The results of the other contact kind are greyed out (only then: a keystroke in the main
    // window restarts the sweep, and relabelling the list costs it more than the restart).
    if (m_data.base.contact != contactBefore)
        updateResultList();
    m_tableModel->setSweep(&m_data, m_lines, m_si);
    updateStatus();
    updatePlot();
}

void SweepWindow::stopJob() {
    if (!m_job)
        return;
    m_job->cancel();
    if (!m_job->finished())
        m_retired.push_back(std::move(m_job));
    m_job.reset();
}

void SweepWindow::poll() {
    // Jobs of earlier sweeps go once their workers are done; their points are never looked at.
    for (auto it = m_retired.begin(); it != m_retired.end();)
        it = (*it)->finished() ? m_retired.erase(it) : it + 1;
    if (m_job) {
        auto finished = m_job->takeFinished();
        for (auto& [i, r] : finished)
            m_data.setResult(i, std::move(r));
        if (m_job->finished()) {
            jobFinished();
        } else if (!finished.empty()) {
            m_tableModel->pointsChanged();
            updatePlot();
            updateStatus();
        }
    }
    if (!m_job && m_retired.empty())
        m_pollTimer->stop();
}

void SweepWindow::jobFinished() {
    for (auto& [i, r] : m_job->takeFinished())
        m_data.setResult(i, std::move(r));
    m_job.reset();
    // A run-time error trapped at a point goes to the error log once per sweep; the read-out
    // says at which points.
    for (std::size_t i = 0; i < m_data.size() && !m_errorLogged; ++i)
        if (m_data.computed[i] && !m_data.results[i].errors.empty()) {
            AppendToErrorLog(
                m_services.errorLog(),
                FullErrorEntry(m_services.errorLog(), QString::fromStdString(m_data.results[i].errors.front().entry)));
            m_errorLogged = true;
        }
    m_tableModel->pointsChanged();
    updatePlot();
    updateStatus();
}

void SweepWindow::finishSweep() {
    if (m_job) {
        m_job->wait();
        jobFinished();
    }
    m_retired.clear();
    m_pollTimer->stop();
}

void SweepWindow::cancelClicked() {
    if (!m_job)
        return;
    for (auto& [i, r] : m_job->takeFinished())
        m_data.setResult(i, std::move(r));
    stopJob();
    m_cancelled = true;
    m_tableModel->pointsChanged();
    updatePlot();
    updateStatus();
}

void SweepWindow::calculationChanged() {
    const QStringList lines = m_source.languageLines();
    const bool si = m_source.unitsSI();
    const bool relabel = lines != m_lines || si != m_si;
    if (lines != m_lines) {
        m_lines = lines;
        setLanguage();
    }
    if (si != m_si) {
        m_si = si;
        showRangeTexts();
    }
    // The list of results names their units: it follows a switch of units with the other texts.
    if (relabel)
        updateResultList();
    // The latest calculation wins: the points of another one are never shown.
    if (!sameRunInputs(m_source.runInputs(), m_data.base)) {
        restart();
    } else if (relabel) {
        m_tableModel->setSweep(&m_data, m_lines, m_si);
        updateStatus();
        updatePlot();
    }
}

void SweepWindow::inputChosen() {
    if (m_showing)
        return;
    const std::string key = cboInput->currentData().toString().toStdString();
    const SweepInput* input = findSweepInput(key);
    if (!input || key == m_data.settings.input)
        return;
    SweepSettings s = m_data.settings;
    s.input = key;
    proposedRange(*input, m_source.runInputs(), s.from, s.to);
    if (s.logarithmic && (s.from <= 0 || s.to <= 0))
        s.logarithmic = false;
    storeSettings(s);
    picSweep->resetZoom();
    showSettings();
    restart();
}

void SweepWindow::rangeEdited() {
    if (m_showing)
        return;
    const SweepInput* input = findSweepInput(m_data.settings.input);
    const SweepUnit unit = input ? input->unit : SweepUnit::Plain;
    SweepSettings s = m_data.settings;
    bool okFrom = true, okTo = true, okCount = true;
    // A text as it was shown stands for the exact value behind it.
    if (txtFrom->text() != m_fromShown)
        s.from = siValueOfDisplayed(unit, parseLocaleNumber(txtFrom->text(), &okFrom), m_si);
    if (txtTo->text() != m_toShown)
        s.to = siValueOfDisplayed(unit, parseLocaleNumber(txtTo->text(), &okTo), m_si);
    // A value beyond the doubles (1e999) is no number either: a case could not keep it.
    okFrom = okFrom && std::isfinite(s.from);
    okTo = okTo && std::isfinite(s.to);
    const double count = parseLocaleNumber(txtPoints->text(), &okCount);
    okCount = okCount && count == std::floor(count) && std::fabs(count) < 1e9;
    if (okCount)
        s.count = int(count);
    s.logarithmic = chkLogarithmic->isChecked();
    if (!okFrom || !okTo || !okCount) {
        // Not numbers: nothing is computed until they are; the calculation keeps its last sweep.
        stopJob();
        m_data.x.clear();
        m_data.results.clear();
        m_data.computed.clear();
        m_data.computedCount = 0;
        m_tableModel->setSweep(&m_data, m_lines, m_si);
        m_message =
            okCount ? L(kSweepNotNumberLine) : L(kSweepCountRangeLine).arg(kSweepMinPoints).arg(kSweepMaxPoints);
        updatePlot();
        updateStatus();
        return;
    }
    m_fromShown = txtFrom->text();
    m_toShown = txtTo->text();
    const bool rangeChanged = s.from != m_data.settings.from || s.to != m_data.settings.to ||
                              s.count != m_data.settings.count || s.logarithmic != m_data.settings.logarithmic;
    if (!rangeChanged && m_data.size() > 0 && m_message.isEmpty())
        return;
    storeSettings(s);
    picSweep->resetZoom();
    restart();
}

void SweepWindow::resultToggled(QListWidgetItem* item) {
    if (m_showing || !item)
        return;
    const std::string key = item->data(Qt::UserRole).toString().toStdString();
    SweepSettings s = m_data.settings;
    std::vector<std::string>& r = s.results;
    const auto at = std::find(r.begin(), r.end(), key);
    m_message.clear();
    if (item->checkState() == Qt::Checked) {
        if (at != r.end())
            return;
        r.push_back(key);
        // A third unit has no axis: the result is not taken.
        const SweepCurveChoice choice = sweepCurveChoice(s, m_data.base.contact);
        const SweepResult* result = findSweepResult(key);
        if (result && std::find(choice.thirdUnit.begin(), choice.thirdUnit.end(), result) != choice.thirdUnit.end()) {
            m_showing = true;
            item->setCheckState(Qt::Unchecked);
            m_showing = false;
            m_message = L(kSweepThirdUnitLine).arg(sweepCaption(*result, m_lines));
            updateStatus();
            return;
        }
    } else {
        if (at == r.end())
            return;
        r.erase(at);
    }
    storeSettings(s);
    // The points hold every result: a choice of results needs no new sweep.
    m_tableModel->setSweep(&m_data, m_lines, m_si);
    updatePlot();
    updateStatus();
}

} // namespace calvoro
