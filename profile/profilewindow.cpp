// The profile window: the settings its controls give, the worker's answers and what is kept of
// them (pictures, the CSV, the clipboard, the printer). Its controls are built in
// profilewindowcontrols.cpp.
#include "profile/profilewindow.h"

#include "engine/constants.h"
#include "graphs/figure.h"
#include "language/languagetable.h"
#include "profile/figureview.h"
#include "profile/profilelines.h"
#include "profile/profiletexts.h"
#include "profile/profilewindowboxes.h"
#include "run/displayunits.h"
#include "session/calculationsession.h"
#include "session/numbertext.h"
#include "settings/programpaths.h"
#include "support/helptopics.h"
#include "support/helpwindow.h"
#include "support/msgbox.h"
#include "support/services.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

namespace calvoro {

namespace {

using Kind = halfspace::AxialProfile::Kind;
using D = DisplayQuantity;

// The lines of the graph window's picture buttons, which this window shares.
constexpr int kPictureNotSavedLine = 435, kPrintingFailedLine = 436;

// Background of a box whose text is no number, as the main window marks its inputs.
const QColor kMarked(255, 204, 204);

// The proposal while a calculation has no profile of its own: a line contact's roller with sharp
// edges on an unbounded body, a point contact's unbounded pair (its Hertz check).
ProfileSettings proposal(const CalculationSession& s) {
    // Starts from the settings as ProfileSettings builds them and, for a line contact only, makes
    // body 1 a bounded body of the straight kind; a point contact keeps those settings unchanged.
    ProfileSettings p;
    if (s.options().lineContact) {
        p.body1.bounded = true;
        p.body1.profile.kind = Kind::Straight;
    }
    return p;
}

} // namespace

// The units and language are taken from the session before setTexts and showSettings run, because
// showSettings writes every box in the units of m_si. Clearing WA_DeleteOnClose means closing only
// hides the window, so its runner and its last answer stay for the next showProfile.
ProfileWindow::ProfileWindow(CalculationSession& session, Services& services, ProfileWindowHost host, QWidget* parent)
    : QWidget(parent, Qt::Window), m_session(session), m_services(services), m_host(std::move(host)),
      m_runner(new ProfileRunner(this)) {
    setObjectName(QStringLiteral("frmProfile"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    buildControls();
    connectControls();
    m_si = m_session.unitsSI();
    m_language = m_session.languageIndex();
    setTexts();
    showSettings();
    resize(1280, 720);
}

ProfileWindow::~ProfileWindow() = default;

// The text of line n of the language table in the session's language.
QString ProfileWindow::L(int n) const {
    return m_session.line(n);
}

// Writes the stored settings (or the proposal) into every box. m_filling stays set while the boxes
// change, so edited ignores the signals this raises; showKindBoxes runs only after it is cleared.
void ProfileWindow::showSettings() {
    const ProfileSettings s = settings();
    m_filling = true;
    const BodyProfile* bodies[] = {&s.body1, &s.body2};
    for (int b = 0; b < 2; ++b) {
        const BodyProfile& p = *bodies[b];
        BodyControls& c = m_body[static_cast<std::size_t>(b)];
        // Entry 0 of the kind box is the unbounded body; a bounded body's kind k sits at entry k +
        // 1.
        c.kind->setCurrentIndex(p.bounded ? 1 + static_cast<int>(p.profile.kind) : 0);
        c.length->setText(p.length ? profileBoxText(*p.length, D::Length, m_si) : QString());
        const halfspace::AxialProfile& a = p.profile;
        // A zero or negative size shows as an empty box rather than as a number.
        c.corner->setText(a.cornerRadius > 0 ? profileBoxText(a.cornerRadius, D::Length, m_si) : QString());
        c.chamfer->setText(a.chamfer > 0 ? profileBoxText(a.chamfer, D::Length, m_si) : QString());
        c.crown->setText(a.crownRadius > 0 ? profileBoxText(a.crownRadius, D::Length, m_si) : QString());
        c.straight->setText(profileBoxText(a.straightLength, D::Length, m_si));
        c.designForce->setText(a.designForce > 0 ? profileBoxText(a.designForce, D::Force, m_si) : QString());
        c.johnsGohar->setText(QLocale().toString(a.johnsGoharFactor, 'g', 8));
        c.fileLabel->setText(
            p.profileFile.empty() ? QString() : L(kProfileMeasuredLine).arg(QString::fromStdString(p.profileFile)));
        if (p.heightMap) {
            c.mapDx->setText(profileBoxText(p.heightMap->dx, D::SmallLength, m_si));
            c.mapDy->setText(profileBoxText(p.heightMap->dy, D::SmallLength, m_si));
        } else {
            // The spacing for a map still to be opened, in the units shown.
            QLocale loc;
            loc.setNumberOptions(QLocale::OmitGroupSeparator);
            const auto& sp = m_spacing[static_cast<std::size_t>(b)];
            c.mapDx->setText(loc.toString(displayValue(D::SmallLength, sp.first, m_si), 'g', 4));
            c.mapDy->setText(loc.toString(displayValue(D::SmallLength, sp.second, m_si), 'g', 4));
        }
        c.removeMap->setEnabled(p.heightMap.has_value());
        c.heightMap->setText(L(kProfileHeightMapLine));
        // The file's name shows as a tooltip only while a map from a file is loaded.
        if (p.heightMap && !p.heightMapFile.empty())
            c.heightMap->setToolTip(QString::fromStdString(p.heightMapFile));
        // Every box loses its fault mark, since the values now come from the stored settings.
        for (QLineEdit* e :
             {c.length, c.corner, c.chamfer, c.crown, c.straight, c.designForce, c.johnsGohar, c.mapDx, c.mapDy})
            e->setPalette(QPalette());
    }
    // The tilt is kept in radians and shown in degrees: a stored tilt of π/180 shows as 1.
    txtTilt->setText(QLocale().toString(s.tilt * 180 / kTruePi, 'g', 8));
    txtTilt->setPalette(QPalette());
    // A resolution beyond the three entries shows as the last entry: a stored value of 3 selects
    // entry 2.
    cboResolution->setCurrentIndex(std::clamp(static_cast<int>(s.resolution), 0, 2));
    cboStress->setCurrentIndex(static_cast<int>(s.measure));
    m_filling = false;
    showKindBoxes();
}

// Every reading of the boxes starts from these settings, so anything no box holds is carried over
// unchanged.
ProfileSettings ProfileWindow::settings() const {
    return m_session.profile() ? *m_session.profile() : proposal(m_session);
}

// Overwrites the stored settings with what the shown boxes hold, converted from display units to
// SI. Every box that holds no number is marked, and only the first such text is named in the
// status; then it returns false, and s may be partly updated.
bool ProfileWindow::readControls(ProfileSettings& s) {
    s = settings();
    QString bad;
    // An empty box that may stay empty leaves its target untouched and unmarked. A failed parse
    // also leaves the target as it was.
    auto read = [&](QLineEdit* e, D q, bool emptyOk, double& target) {
        const QString t = e->text().trimmed();
        if (t.isEmpty() && emptyOk) {
            e->setPalette(QPalette());
            return;
        }
        bool ok = false;
        const double v = parseLocaleNumber(t, &ok);
        QPalette pal;
        if (!ok) {
            pal.setColor(QPalette::Base, kMarked);
            if (bad.isEmpty())
                bad = L(kProfileNotANumberLine).arg(t);
        } else {
            target = siValueOfDisplayed(q, v, m_si);
        }
        e->setPalette(pal);
    };
    BodyProfile* bodies[] = {&s.body1, &s.body2};
    for (int b = 0; b < 2; ++b) {
        BodyProfile& p = *bodies[b];
        BodyControls& c = m_body[static_cast<std::size_t>(b)];
        // Index 0 (unbounded) and index 1 both give kind value 0; bounded then tells the two
        // apart.
        const int k = c.kind->currentIndex();
        p.bounded = k > 0;
        const Kind kind = static_cast<Kind>(std::max(0, k - 1));
        // Leaving the table kind drops the table's points and file name, so choosing the table
        // again needs a file to be opened.
        if (kind != Kind::Table && p.profile.kind == Kind::Table) {
            p.profile.tablePosition.clear();
            p.profile.tableDrop.clear();
            p.profileFile.clear();
        }
        p.profile.kind = kind;
        // An empty length box leaves the body's length unset rather than zero.
        if (c.length->text().trimmed().isEmpty()) {
            p.length.reset();
            c.length->setPalette(QPalette());
        } else {
            double v = 0;
            read(c.length, D::Length, false, v);
            p.length = v;
        }
        // Only the boxes the kind shows are read: a hidden box keeps its value for the next choice.
        halfspace::AxialProfile& a = p.profile;
        if (kind == Kind::CornerRadius)
            read(c.corner, D::Length, false, a.cornerRadius);
        if (kind == Kind::Chamfer)
            read(c.chamfer, D::Length, false, a.chamfer);
        if (kind == Kind::Crowned) {
            read(c.crown, D::Length, false, a.crownRadius);
            read(c.straight, D::Length, true, a.straightLength);
        }
        if (kind == Kind::Lundberg || kind == Kind::JohnsGohar)
            read(c.designForce, D::Force, false, a.designForce);
        if (kind == Kind::JohnsGohar)
            read(c.johnsGohar, D::Plain, false, a.johnsGoharFactor);
        // The spacing is read even when no map is loaded; m_spacing keeps it for a map opened
        // later.
        auto& spacing = m_spacing[static_cast<std::size_t>(b)];
        read(c.mapDx, D::SmallLength, false, spacing.first);
        read(c.mapDy, D::SmallLength, false, spacing.second);
        if (p.heightMap) {
            const double dx = spacing.first, dy = spacing.second;
            if (dx > 0 && dy > 0) {
                // The map stays centred on the contact.
                p.heightMap->dx = dx;
                p.heightMap->dy = dy;
                // A map of 5 columns at dx = 1 µm gets x0 = -2 µm, so its columns lie at -2, -1,
                // 0, 1 and 2 µm.
                p.heightMap->x0 = -(p.heightMap->columns - 1) * dx / 2;
                p.heightMap->y0 = -(p.heightMap->rows - 1) * dy / 2;
            }
        }
    }
    // The tilt is read in degrees, starting from the stored one. read leaves it untouched when the
    // box is empty, so the next line sets an empty box to no tilt.
    double tiltDegrees = s.tilt * 180 / kTruePi;
    read(txtTilt, D::Angle, true, tiltDegrees);
    s.tilt = txtTilt->text().trimmed().isEmpty() ? 0 : tiltDegrees * kTruePi / 180;
    // max(0, …) turns the -1 of a combo box with no current entry into the first value.
    s.resolution = static_cast<halfspace::Resolution>(std::max(0, cboResolution->currentIndex()));
    s.measure = static_cast<StressMeasure>(std::max(0, cboStress->currentIndex()));
    if (!bad.isEmpty()) {
        // The message is captured as fixed text, so a change of language leaves it as it is.
        showStatus([bad] { return bad; }, true);
        return false;
    }
    return true;
}

// The session owns the settings; the host is told only when it gave a callback.
void ProfileWindow::storeSettings(const ProfileSettings& s) {
    m_session.setProfile(s);
    if (m_host.profileChanged)
        m_host.profileChanged();
}

void ProfileWindow::edited() {
    if (m_filling)
        return;
    ProfileSettings s;
    if (!readControls(s)) {
        // No answer belongs to what the boxes show.
        m_requested.reset();
        return;
    }
    // Only settings that read without fault are stored and calculated.
    storeSettings(s);
    recalculate();
}

void ProfileWindow::presetChosen(int index) {
    // Entry 0 is no preset; entries 1 to 4 pick from the array below in that order.
    if (index < 1)
        return;
    const ProfilePreset presets[] = {ProfilePreset::CylindricalRoller, ProfilePreset::CrownedRoller,
                                     ProfilePreset::LogarithmicRoller, ProfilePreset::BallHertzCheck};
    // presetSettings gets the main calculation's inputs and the present settings, and its result
    // replaces the stored settings.
    storeSettings(presetSettings(presets[index - 1], m_session.runInputs(), settings()));
    showSettings();
    // The combo goes back to its first entry under m_filling, as showSettings sets its boxes, so
    // that the same preset can be chosen again.
    m_filling = true;
    cboPreset->setCurrentIndex(0);
    m_filling = false;
    recalculate();
}

// ---------------------------------------------------------------- answers

void ProfileWindow::showProfile() {
    // calculationChanged does nothing while the window is hidden, so the window must be shown
    // first.
    show();
    raise();
    activateWindow();
    calculationChanged();
}

// Runs only while the window is visible. A change of units or language rewrites the texts, refills
// the boxes in the new units, redraws the answer, and forms the kept status message again from its
// function.
void ProfileWindow::calculationChanged() {
    if (!isVisible())
        return;
    const bool si = m_session.unitsSI();
    const int language = m_session.languageIndex();
    if (si != m_si || language != m_language) {
        m_si = si;
        m_language = language;
        setTexts();
        showSettings();
        showAnswer();
        if (m_statusText)
            showStatus(m_statusText, m_statusFault);
    } else {
        // The length of a line contact shows as the boxes' proposal.
        for (BodyControls& c : m_body)
            c.length->setPlaceholderText(m_session.options().lineContact
                                             ? profileBoxText(m_session.runInputs().length, D::Length, m_si)
                                             : QString());
    }
    // A proposal follows the contact kind until the user chooses.
    if (!m_session.profile())
        showSettings();
    // recalculate starts no run when the inputs equal those already requested.
    recalculate();
}

void ProfileWindow::profileReplaced() {
    if (!isVisible())
        return;
    showSettings();
    // Forgetting the last request makes recalculate run again even if the new inputs equal the old
    // ones.
    m_requested.reset();
    recalculate();
}

// Reads the boxes, builds the solver's inputs and either shows why they cannot run or hands them
// to the runner. Each request gets a number, and answered accepts only the latest.
void ProfileWindow::recalculate() {
    if (!isVisible())
        return;
    ProfileSettings s;
    // A box that holds no number keeps its message; nothing is calculated.
    if (!readControls(s))
        return;
    ProfiledRunInputs in;
    const ProfileInputFault fault = profiledRunInputs(m_session.runInputs(), s, in);
    // The fault text is empty when the settings have no fault, and the loop below runs only then.
    QString problem = profileFaultText(fault, m_si, m_session.languageLines());
    for (int b = 0; b < 2 && problem.isEmpty(); ++b) {
        const BodyProfile& p = b == 0 ? s.body1 : s.body2;
        // A table profile needs at least two points; fewer are reported against that body's
        // number, 1 or 2.
        if (p.bounded && p.profile.kind == Kind::Table && p.profile.tablePosition.size() < 2)
            problem = L(kProfileNoTableLine).arg(b + 1);
    }
    // With a fault, the last request, the answer and the figures are all dropped and the worker is
    // stopped, so nothing stale stays on show.
    if (!problem.isEmpty()) {
        m_requested.reset();
        m_answer.reset();
        m_figures = ProfileFigures();
        m_runner->cancel();
        showAnswer();
        showStatus([problem] { return problem; }, true);
        return;
    }
    if (m_requested && sameProfiledInputs(*m_requested, in))
        return;
    m_requested = in;
    m_request = m_runner->request(in);
    picDrop->update();
    // Only the fine and cells resolutions show progress and can be cancelled.
    const bool fine = in.resolution == halfspace::Resolution::Fine || in.resolution == halfspace::Resolution::Cells;
    prgProfile->setValue(0);
    prgProfile->setVisible(fine);
    cmdCancel->setVisible(fine);
    const int cells = halfspace::ContactSolver::cellsFor(in.resolution);
    // The message names the grid as cells by cells, for example 128 by 128.
    showStatus([this, cells] { return L(kProfileCalculatingLine).arg(cells).arg(cells); }, false);
}

// An answer to any request but the latest is dropped.
void ProfileWindow::answered(int request, bool coarse, std::shared_ptr<const ProfiledRunResults> results,
                             double seconds) {
    if (request != m_request)
        return;
    m_answer = std::move(results);
    m_answerCoarse = coarse;
    m_answerSeconds = seconds;
    // Figures exist only for a solved answer; a failed one leaves them empty, which also empties
    // the picture.
    m_figures = m_answer->ok ? ProfileFigures(m_answer->solution) : ProfileFigures();
    // After a coarse answer, the progress bar and the cancel button stay, since the fine answer is
    // still being calculated.
    if (!coarse) {
        prgProfile->hide();
        cmdCancel->hide();
    }
    showAnswer();
    if (!m_answer->ok) {
        // The answer is captured as a shared pointer, so the error text can be formed again in
        // another language after m_answer changes.
        showStatus([this, a = m_answer] { return profileErrorText(*a, m_session.languageLines()); }, true);
    } else if (coarse) {
        showStatus([this] { return L(kProfileCoarseShownLine); }, false);
    } else {
        // The done message names the grid actually solved and the time in seconds to two decimals.
        const int nx = m_answer->solution.grid.nx, ny = m_answer->solution.grid.ny;
        showStatus([this, nx, ny,
                    seconds] { return L(kProfileDoneLine).arg(nx).arg(ny).arg(QLocale().toString(seconds, 'f', 2)); },
                   false);
    }
    emit answerShown(coarse);
}

// The read-out is cleared because it belongs to the map that was on show before.
void ProfileWindow::showAnswer() {
    lblReadOut->clear();
    showResultsTable();
    for (FigureView* v : {picDrop, picPressureMap, picAxial, picSectionAlong, picSectionAcross})
        v->update();
}

// Without a solved answer the list stays empty and the table loses all its rows.
void ProfileWindow::showResultsTable() {
    QList<ProfileResultRow> rows;
    if (m_answer && m_answer->ok) {
        const RunInputs main = m_session.runInputs();
        // The allowed stresses come from the main calculation's inputs; a marked row gets the same
        // background as a box that holds no number.
        rows = profileResultRows(*m_answer, figureTexts(false), main.allowedStress1, main.allowedStress2);
    }
    tblResults->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        auto* label = new QTableWidgetItem(rows[r].label);
        auto* value = new QTableWidgetItem(rows[r].value);
        if (rows[r].marked)
            value->setBackground(kMarked);
        // The table takes ownership of the items it is given.
        tblResults->setItem(r, 0, label);
        tblResults->setItem(r, 1, value);
    }
    tblResults->resizeColumnToContents(0);
}

void ProfileWindow::showStatus(const std::function<QString()>& text, bool fault) {
    // Kept as the function that forms it, so that a change of language or units forms it anew.
    m_statusText = text;
    m_status = text();
    m_statusFault = fault;
    lblStatus->setText(m_status);
    QPalette pal = lblStatus->palette();
    // A fault shows in its own colour; any other message takes the window's text colour.
    pal.setColor(QPalette::WindowText, fault ? QColor(180, 0, 0) : palette().color(QPalette::WindowText));
    lblStatus->setPalette(pal);
}

QString ProfileWindow::statusText() const {
    return m_status;
}

// The click's pixel and the map's size go to the figures; a click outside the map, or with no map,
// shows the outside message instead of values.
void ProfileWindow::mapClicked(QPointF pixel, QSizeF size) {
    double x = 0, y = 0, p = 0;
    if (!m_figures.mapValueAt(figureTexts(false), size, pixel, x, y, p)) {
        lblReadOut->setText(L(kProfileReadOutOutsideLine));
        return;
    }
    // Position and pressure are shown in the units in use.
    lblReadOut->setText(L(kProfileReadOutLine)
                            .arg(profileNumber(x, D::Length, m_si))
                            .arg(profileNumber(y, D::Length, m_si))
                            .arg(profileNumber(p, D::Stress, m_si)));
}

// Only a picture gets a caption: the host's description lines, when the host gives them, then the
// case line. The stress measure is read from its combo with -1 turned into the first measure.
ProfileFigureTexts ProfileWindow::figureTexts(bool forPicture) const {
    ProfileFigureTexts t;
    t.si = m_si;
    t.lines = m_session.languageLines();
    t.measure = static_cast<StressMeasure>(std::max(0, cboStress->currentIndex()));
    if (forPicture) {
        if (m_host.description)
            t.caption = exportDescriptionList(m_host.description());
        t.caption << caseLine();
    }
    return t;
}

// Empty until some inputs have been requested. It joins the requested inputs with the present
// settings, and adds the grid and the iteration count only for a solved answer.
QString ProfileWindow::caseLine() const {
    if (!m_requested)
        return QString();
    QString line = profileCaseLine(*m_requested, settings(), m_si, m_session.languageLines());
    if (m_answer && m_answer->ok)
        line += QStringLiteral("; ") + L(kProfileGridTextLine)
                                           .arg(m_answer->solution.grid.nx)
                                           .arg(m_answer->solution.grid.ny)
                                           .arg(m_answer->solution.iterations);
    return line;
}

// ---------------------------------------------------------------- files

bool ProfileWindow::openProfileFile(int body, const QString& path) {
    // Reads at most 16 << 20 bytes (16 MiB). The table goes into a copy of the body's profile, so
    // a bad table leaves the stored settings unchanged; its lengths and drops are read in the
    // units in use.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        showStatus([this, path] { return L(cannotOpenLine) + QLatin1Char(' ') + QDir::toNativeSeparators(path); },
                   true);
        return false;
    }
    const QByteArray bytes = f.read(16 << 20);
    ProfileSettings s = settings();
    // Body 1 selects the first body; any other number selects the second.
    BodyProfile& p = body == 1 ? s.body1 : s.body2;
    halfspace::AxialProfile profile = p.profile;
    try {
        halfspace::readProfileTable(bytes.toStdString(), displayDivisor(D::Length, m_si),
                                    displayDivisor(D::Roughness, m_si), profile);
    } catch (const halfspace::SolverError& e) {
        m_requested.reset();
        showStatus(
            [this, line = e.line(), column = e.column()] { return L(kProfileErrBadTableLine).arg(line).arg(column); },
            true);
        return false;
    }
    // Opening a table makes the body bounded, with the table's profile and the file's name without
    // its folder. The last request is forgotten, so the new table is always calculated.
    p.bounded = true;
    p.profile = profile;
    p.profileFile = QFileInfo(path).fileName().toStdString();
    storeSettings(s);
    showSettings();
    m_requested.reset();
    recalculate();
    return true;
}

// The map's spacing is taken from the dx and dy boxes, which must both hold numbers; at most 64 <<
// 20 bytes (64 MiB) are read. The map is read with its origin at zero and is then moved so that it
// is centred.
bool ProfileWindow::openHeightMapFile(int body, const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        showStatus([this, path] { return L(cannotOpenLine) + QLatin1Char(' ') + QDir::toNativeSeparators(path); },
                   true);
        return false;
    }
    const QByteArray bytes = f.read(64 << 20);
    BodyControls& c = m_body[static_cast<std::size_t>(body - 1)];
    bool okX = false, okY = false;
    const double dx = siValueOfDisplayed(D::SmallLength, parseLocaleNumber(c.mapDx->text(), &okX), m_si);
    const double dy = siValueOfDisplayed(D::SmallLength, parseLocaleNumber(c.mapDy->text(), &okY), m_si);
    if (!okX || !okY) {
        const QString wrong = okX ? c.mapDy->text() : c.mapDx->text();
        showStatus([this, wrong] { return L(kProfileNotANumberLine).arg(wrong); }, true);
        return false;
    }
    halfspace::HeightMap map;
    try {
        map = halfspace::readHeightMap(bytes.toStdString(), displayDivisor(D::Roughness, m_si), 0, 0, dx, dy);
    } catch (const halfspace::SolverError& e) {
        m_requested.reset();
        // A malformed table names its line and column; any other solver error gets the general
        // input message.
        const bool table = e.kind() == halfspace::SolverError::Kind::BadTable;
        showStatus(
            [this, table, line = e.line(), column = e.column()] {
                return table ? L(kProfileErrBadTableLine).arg(line).arg(column) : L(kProfileErrBadInputLine);
            },
            true);
        return false;
    }
    // Centred on the contact.
    map.x0 = -(map.columns - 1) * dx / 2;
    map.y0 = -(map.rows - 1) * dy / 2;
    ProfileSettings s = settings();
    BodyProfile& p = body == 1 ? s.body1 : s.body2;
    p.heightMap = std::move(map);
    p.heightMapFile = QFileInfo(path).fileName().toStdString();
    storeSettings(s);
    showSettings();
    m_requested.reset();
    recalculate();
    return true;
}

// When m_choosePath is set, it replaces the file dialog, and the filter it selects is discarded.
// The folder comes from the services and the host's data folder.
QString ProfileWindow::chooseOpenPath(const QString& title) {
    const QString folder = saveDialogFolder(m_services.folders(), m_host.dataFolder ? m_host.dataFolder() : QString());
    if (m_choosePath) {
        QString selected;
        return m_choosePath(folder, QString(), L(kProfileTableFilterLine), selected);
    }
    return QFileDialog::getOpenFileName(this, title, folder, L(kProfileTableFilterLine));
}

void ProfileWindow::openProfileClicked(int body) {
    const QString path = chooseOpenPath(L(kProfileOpenTableTitleLine));
    if (!path.isEmpty())
        openProfileFile(body, path);
}

void ProfileWindow::openHeightMapClicked(int body) {
    const QString path = chooseOpenPath(L(kProfileOpenMapTitleLine));
    if (!path.isEmpty())
        openHeightMapFile(body, path);
}

// ---------------------------------------------------------------- pictures and exports

QSize ProfileWindow::pictureSize() const {
    // An empty size means no picture; the copy, print and save actions test this.
    if (m_figures.empty())
        return QSize();
    return QSize(1400, 1000);
}

// Paints four panels in a 2 by 2 grid, with the caption below. For 1400 by 1000 with two caption
// lines of height 16, the caption takes 40, so each panel is 700 by 480. Each panel is clipped to
// its own cell.
void ProfileWindow::paintPicture(QPainter& p, QSizeF size, bool vector) const {
    p.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    if (m_figures.empty())
        return;
    const ProfileFigureTexts t = figureTexts(true);
    // The panels get the texts without the caption, which is drawn once below them.
    ProfileFigureTexts bare = t;
    bare.caption.clear();
    // The 8 leaves a margin of 4 on each side, matching the x of 4 where the lines are drawn.
    const QStringList caption = wrapCaption(t.caption, size.width() - 8);
    const double lineH = QFontMetricsF(figureFont()).height();
    const double captionH = static_cast<double>(caption.size()) * lineH + 8;
    const double w = size.width() / 2, h = (size.height() - captionH) / 2;
    // Both sections belong to the body chosen in its combo, entry 0 being body 1; true draws the
    // section along, false the one across.
    const int body = cboBody->currentIndex() + 1;
    auto at = [&](double x, double y, const std::function<void(QSizeF)>& paint) {
        p.save();
        p.translate(x, y);
        p.setClipRect(QRectF(0, 0, w, h));
        paint(QSizeF(w, h));
        p.restore();
    };
    at(0, 0, [&](QSizeF s) { m_figures.paintMap(p, s, vector, bare); });
    at(w, 0, [&](QSizeF s) { paintLineFigure(p, m_figures.axialFigure(bare), s); });
    at(0, h, [&](QSizeF s) { m_figures.paintSection(p, s, vector, bare, body, true); });
    at(w, h, [&](QSizeF s) { m_figures.paintSection(p, s, vector, bare, body, false); });
    p.save();
    p.setFont(figureFont());
    p.setPen(Qt::black);
    // Lines are placed by their baseline, so each one is moved down by the font's ascent.
    double y = 2 * h + 4;
    for (const QString& line : caption) {
        p.drawText(QPointF(4, y + QFontMetricsF(figureFont()).ascent()), line);
        y += lineH;
    }
    p.restore();
}

QString ProfileWindow::fileName() const {
    return fileNameOfTitle(L(kProfileTitleLine).trimmed());
}

// Gives three kinds of reason when it fails: with no picture, the status message; with a suffix of
// no known format, the path; otherwise, saveFigure's own error. A saved picture records its format
// and folder with the host, the folder ending in a separator.
bool ProfileWindow::savePicture(const QString& path) {
    FigureFormat format;
    const QSize size = pictureSize();
    QString error;
    if (size.isEmpty()) {
        error = m_status;
    } else if (!figureFormatForPath(path, format)) {
        error = QDir::toNativeSeparators(path);
    } else if (saveFigure(
                   path, format, size, [this](QPainter& p, QSizeF s, bool vector) { paintPicture(p, s, vector); },
                   windowTitle(), error)) {
        if (m_host.setPictureFormat)
            m_host.setPictureFormat(figureFormatName(format));
        if (m_host.setDataFolder)
            m_host.setDataFolder(QDir::toNativeSeparators(QFileInfo(path).absolutePath() + QLatin1Char('/')));
        return true;
    }
    DisplayMessageBox(m_services, L(kPictureNotSavedLine) + QLatin1Char('\n') + error, false, false, QString(),
                      QString(), false, false, this);
    return false;
}

void ProfileWindow::savePictureClicked() {
    const QString filters = QStringLiteral("PNG (*.png);;SVG (*.svg);;PDF (*.pdf)");
    // The host's last format chooses the filter offered first; PNG is used when the host keeps
    // none.
    const QString format = m_host.pictureFormat ? m_host.pictureFormat() : QStringLiteral("PNG");
    QString selected;
    for (const QString& f : filters.split(QStringLiteral(";;")))
        if (f.startsWith(format))
            selected = f;
    const QString folder = saveDialogFolder(m_services.folders(), m_host.dataFolder ? m_host.dataFolder() : QString());
    const QString path = m_choosePath ? m_choosePath(folder, fileName(), filters, selected)
                                      : askSavePath(this, L(kSavePictureLine).remove(QLatin1Char('&')), folder,
                                                    fileName(), filters, selected);
    if (!path.isEmpty())
        savePicture(picturePathWithSuffix(path, selected));
}

void ProfileWindow::copyPicture() {
    const QSize size = pictureSize();
    if (size.isEmpty())
        return;
    QApplication::clipboard()->setImage(
        figureImage(size, [this](QPainter& p, QSizeF s, bool vector) { paintPicture(p, s, vector); }));
}

// Nothing is printed without a picture or when the dialog is cancelled; the page is set to
// landscape, to fit the wide picture.
void ProfileWindow::printClicked() {
    const QSize size = pictureSize();
    if (size.isEmpty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!printFigure(printer, size, [this](QPainter& p, QSizeF s, bool vector) { paintPicture(p, s, vector); }))
        DisplayMessageBox(m_services, L(kPrintingFailedLine), false, false, QString(), QString(), false, false, this);
}

// Without any answer, the status message is given as the reason. The description from the host
// goes with the text to writeExportText, and a written file records its folder.
bool ProfileWindow::exportCsv(const QString& path, QString& error) {
    if (!m_answer) {
        error = m_status;
        return false;
    }
    const QString text = profileCsvText(*m_answer, caseLine(), m_si, m_session.languageLines(), QLocale());
    const ExportDescription d = m_host.description ? m_host.description() : ExportDescription();
    if (!writeExportText(path, text, d, error))
        return false;
    if (m_host.setDataFolder)
        m_host.setDataFolder(QDir::toNativeSeparators(QFileInfo(path).absolutePath() + QLatin1Char('/')));
    return true;
}

void ProfileWindow::exportClicked() {
    const QString filters = QStringLiteral("CSV (*.csv)");
    QString selected = filters;
    const QString folder = saveDialogFolder(m_services.folders(), m_host.dataFolder ? m_host.dataFolder() : QString());
    QString path = m_choosePath ? m_choosePath(folder, fileName(), filters, selected)
                                : askSavePath(this, L(kProfileExportCsvLine).remove(QLatin1Char('&')), folder,
                                              fileName(), filters, selected);
    if (path.isEmpty())
        return;
    // The check ignores case, so map.CSV keeps its name, while map gets .csv added.
    if (!path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        path += QStringLiteral(".csv");
    QString error;
    if (!exportCsv(path, error))
        DisplayMessageBox(m_services, L(kPictureNotSavedLine) + QLatin1Char('\n') + error, false, false, QString(),
                          QString(), false, false, this);
}

// ---------------------------------------------------------------- window

void ProfileWindow::closeEvent(QCloseEvent* event) {
    // The window is only hidden, so the worker is stopped to end a calculation nobody would see.
    m_runner->cancel();
    QWidget::closeEvent(event);
}

void ProfileWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
}

} // namespace calvoro
