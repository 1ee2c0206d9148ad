// The profile window: its controls, the settings they give, the worker's answers and what is kept
// of them (pictures, the CSV, the clipboard, the printer).
#include "profile/profilewindow.h"

#include "engine/constants.h"
#include "graphs/figure.h"
#include "language/languagetable.h"
#include "profile/figureview.h"
#include "profile/profilelines.h"
#include "profile/profiletexts.h"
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
constexpr int kSavePictureLine = 422, kCopyPictureLine = 424, kPrintPictureLine = 426, kPictureNotSavedLine = 435,
              kPrintingFailedLine = 436;

// Background of a box whose text is no number, as the main window marks its inputs.
const QColor kMarked(255, 204, 204);

// The units of a body's boxes: length, corner radius, chamfer, crown radius, straight part, design
// force, map spacing.
constexpr std::array<D, 7> kBoxUnits = {D::Length, D::Length, D::Length,     D::Length,
                                        D::Length, D::Force,  D::SmallLength};

QString unitCaption(D q, bool si) {
    return withMicroSign(QString::fromStdString(displayCaption(q, si)));
}

QString shown(double si, D q, bool siUnits) {
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return loc.toString(displayValue(q, si, siUnits), 'g', 8);
}

// The proposal while a calculation has no profile of its own: a line contact's roller with sharp
// edges on an unbounded body, a point contact's unbounded pair (its Hertz check).
ProfileSettings proposal(const CalculationSession& s) {
    ProfileSettings p;
    if (s.options().lineContact) {
        p.body1.bounded = true;
        p.body1.profile.kind = Kind::Straight;
    }
    return p;
}

QLabel* makeLabel(QWidget* parent, const QString& name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    return l;
}

QLineEdit* makeBox(QWidget* parent, const QString& name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaximumWidth(110);
    return e;
}

QPushButton* makeButton(QWidget* parent, const QString& name) {
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    return b;
}

} // namespace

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

QString ProfileWindow::L(int n) const {
    return m_session.line(n);
}

// ---------------------------------------------------------------- controls

QWidget* ProfileWindow::buildBody(int body) {
    BodyControls& c = m_body[static_cast<std::size_t>(body - 1)];
    auto* box = new QGroupBox(this);
    box->setObjectName(QStringLiteral("prmBody_%1").arg(body));
    auto* g = new QGridLayout(box);
    g->setContentsMargins(6, 4, 6, 4);
    g->setVerticalSpacing(2);
    const QString n = QString::number(body);
    c.kind = new QComboBox(box);
    c.kind->setObjectName(QStringLiteral("cboProfile_") + n);
    for (int k = 0; k < 8; ++k)
        c.kind->addItem(QString());
    c.title = makeLabel(box, QStringLiteral("lblKind_") + n);
    g->addWidget(c.title, 0, 0);
    g->addWidget(c.kind, 0, 1, 1, 2);
    struct Row {
        QLabel** label;
        QLineEdit** edit;
        const char* name;
    };
    const Row rows[] = {{&c.lengthLabel, &c.length, "txtLength_"},
                        {&c.cornerLabel, &c.corner, "txtCornerRadius_"},
                        {&c.chamferLabel, &c.chamfer, "txtChamfer_"},
                        {&c.crownLabel, &c.crown, "txtCrownRadius_"},
                        {&c.straightLabel, &c.straight, "txtStraightLength_"},
                        {&c.designForceLabel, &c.designForce, "txtDesignForce_"},
                        {&c.johnsGoharLabel, &c.johnsGohar, "txtJohnsGohar_"}};
    int r = 1;
    std::size_t unit = 0;
    for (const Row& row : rows) {
        *row.label = makeLabel(box, QStringLiteral("lbl") + QLatin1String(row.name + 3) + n);
        *row.edit = makeBox(box, QLatin1String(row.name) + n);
        g->addWidget(*row.label, r, 0);
        g->addWidget(*row.edit, r, 1);
        if (row.edit != &c.johnsGohar) {
            c.units[unit] = makeLabel(box, QStringLiteral("lblUnit_%1_%2").arg(body).arg(unit));
            g->addWidget(c.units[unit], r, 2);
            ++unit;
        }
        ++r;
    }
    c.openProfile = makeButton(box, QStringLiteral("cmdOpenProfile_") + n);
    c.fileLabel = makeLabel(box, QStringLiteral("lblProfileFile_") + n);
    c.fileLabel->setWordWrap(true);
    g->addWidget(c.openProfile, r, 0);
    g->addWidget(c.fileLabel, r, 1, 1, 2);
    ++r;
    c.heightMap = makeButton(box, QStringLiteral("cmdHeightMap_") + n);
    c.removeMap = makeButton(box, QStringLiteral("cmdRemoveHeightMap_") + n);
    g->addWidget(c.heightMap, r, 0);
    g->addWidget(c.removeMap, r, 1);
    ++r;
    c.mapLabel = makeLabel(box, QStringLiteral("lblMapSpacing_") + n);
    c.mapDx = makeBox(box, QStringLiteral("txtMapDx_") + n);
    c.mapDy = makeBox(box, QStringLiteral("txtMapDy_") + n);
    c.mapDx->setMaximumWidth(60);
    c.mapDy->setMaximumWidth(60);
    auto* spacing = new QHBoxLayout;
    spacing->addWidget(c.mapDx);
    spacing->addWidget(c.mapDy);
    c.units[6] = makeLabel(box, QStringLiteral("lblUnit_%1_6").arg(body));
    spacing->addWidget(c.units[6]);
    g->addWidget(c.mapLabel, r, 0);
    g->addLayout(spacing, r, 1, 1, 2);
    g->setColumnStretch(1, 1);
    return box;
}

void ProfileWindow::buildControls() {
    auto* top = new QHBoxLayout(this);
    top->setContentsMargins(6, 6, 6, 6);

    // The inputs, the drop and the results in one column that scrolls on a small screen.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrProfileInputs"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* left = new QWidget(scroll);
    auto* lv = new QVBoxLayout(left);
    lv->setContentsMargins(0, 0, 4, 0);
    lv->setSpacing(4);
    auto* preset = new QHBoxLayout;
    lblPreset = makeLabel(left, QStringLiteral("lblPreset"));
    cboPreset = new QComboBox(left);
    cboPreset->setObjectName(QStringLiteral("cboPreset"));
    for (int k = 0; k < 5; ++k)
        cboPreset->addItem(QString());
    preset->addWidget(lblPreset);
    preset->addWidget(cboPreset, 1);
    lv->addLayout(preset);
    lv->addWidget(buildBody(1));
    lv->addWidget(buildBody(2));

    auto* options = new QGridLayout;
    lblTilt = makeLabel(left, QStringLiteral("lblTilt"));
    txtTilt = makeBox(left, QStringLiteral("txtTilt"));
    lblTiltUnit = makeLabel(left, QStringLiteral("lblTiltUnit"));
    lblTiltUnit->setText(QStringLiteral("\u00b0"));
    options->addWidget(lblTilt, 0, 0);
    options->addWidget(txtTilt, 0, 1);
    options->addWidget(lblTiltUnit, 0, 2);
    lblResolution = makeLabel(left, QStringLiteral("lblResolution"));
    cboResolution = new QComboBox(left);
    cboResolution->setObjectName(QStringLiteral("cboResolution"));
    for (int k = 0; k < 3; ++k)
        cboResolution->addItem(QString());
    options->addWidget(lblResolution, 1, 0);
    options->addWidget(cboResolution, 1, 1, 1, 2);
    lblStress = makeLabel(left, QStringLiteral("lblStress"));
    cboStress = new QComboBox(left);
    cboStress->setObjectName(QStringLiteral("cboStress"));
    for (int k = 0; k < 4; ++k)
        cboStress->addItem(QString());
    options->addWidget(lblStress, 2, 0);
    options->addWidget(cboStress, 2, 1, 1, 2);
    lblBody = makeLabel(left, QStringLiteral("lblShownBody"));
    cboBody = new QComboBox(left);
    cboBody->setObjectName(QStringLiteral("cboBody"));
    cboBody->addItem(QString());
    cboBody->addItem(QString());
    options->addWidget(lblBody, 3, 0);
    options->addWidget(cboBody, 3, 1, 1, 2);
    options->setColumnStretch(1, 1);
    lv->addLayout(options);

    picDrop = new FigureView(QStringLiteral("picDrop"), left);
    picDrop->setMinimumHeight(170);
    picDrop->setMaximumHeight(200);
    lv->addWidget(picDrop);
    tblResults = new QTableWidget(0, 2, left);
    tblResults->setObjectName(QStringLiteral("tblResults"));
    tblResults->verticalHeader()->hide();
    tblResults->horizontalHeader()->setStretchLastSection(true);
    tblResults->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblResults->setMinimumHeight(300);
    lv->addWidget(tblResults);
    lv->addStretch(1);
    scroll->setWidget(left);
    scroll->setMinimumWidth(390);
    scroll->setMaximumWidth(430);
    top->addWidget(scroll);

    // The figures, the status and the buttons.
    auto* right = new QVBoxLayout;
    auto* figures = new QGridLayout;
    picPressureMap = new FigureView(QStringLiteral("picPressureMap"), this);
    picAxial = new FigureView(QStringLiteral("picAxial"), this);
    picSectionAlong = new FigureView(QStringLiteral("picSectionAlong"), this);
    picSectionAcross = new FigureView(QStringLiteral("picSectionAcross"), this);
    figures->addWidget(picPressureMap, 0, 0);
    figures->addWidget(picAxial, 0, 1);
    figures->addWidget(picSectionAlong, 1, 0);
    figures->addWidget(picSectionAcross, 1, 1);
    right->addLayout(figures, 1);
    lblReadOut = makeLabel(this, QStringLiteral("lblReadOut"));
    right->addWidget(lblReadOut);
    auto* status = new QHBoxLayout;
    lblStatus = makeLabel(this, QStringLiteral("lblStatus"));
    lblStatus->setWordWrap(true);
    prgProfile = new QProgressBar(this);
    prgProfile->setObjectName(QStringLiteral("prgProfile"));
    prgProfile->setRange(0, 100);
    prgProfile->setMaximumWidth(200);
    prgProfile->hide();
    cmdCancel = makeButton(this, QStringLiteral("cmdCancel"));
    cmdCancel->hide();
    status->addWidget(lblStatus, 1);
    status->addWidget(prgProfile);
    status->addWidget(cmdCancel);
    right->addLayout(status);
    auto* buttons = new QHBoxLayout;
    cmdSavePicture = makeButton(this, QStringLiteral("cmdSavePicture"));
    cmdCopyPicture = makeButton(this, QStringLiteral("cmdCopyPicture"));
    cmdPrint = makeButton(this, QStringLiteral("cmdPrint"));
    cmdExportCsv = makeButton(this, QStringLiteral("cmdExportCsv"));
    cmdCopyResults = makeButton(this, QStringLiteral("cmdCopyResults"));
    cmdHelp = makeButton(this, QStringLiteral("cmdHelp"));
    cmdHelp->setText(QStringLiteral("?"));
    for (QPushButton* b : {cmdSavePicture, cmdCopyPicture, cmdPrint, cmdExportCsv, cmdCopyResults})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(cmdHelp);
    right->addLayout(buttons);
    top->addLayout(right, 1);
}

void ProfileWindow::connectControls() {
    for (int b = 0; b < 2; ++b) {
        BodyControls& c = m_body[static_cast<std::size_t>(b)];
        connect(c.kind, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
            showKindBoxes();
            edited();
        });
        for (QLineEdit* e :
             {c.length, c.corner, c.chamfer, c.crown, c.straight, c.designForce, c.johnsGohar, c.mapDx, c.mapDy})
            connect(e, &QLineEdit::textEdited, this, [this] { edited(); });
        connect(c.openProfile, &QPushButton::clicked, this, [this, b] { openProfileClicked(b + 1); });
        connect(c.heightMap, &QPushButton::clicked, this, [this, b] { openHeightMapClicked(b + 1); });
        connect(c.removeMap, &QPushButton::clicked, this, [this, b] {
            ProfileSettings s = settings();
            (b == 0 ? s.body1 : s.body2).heightMap.reset();
            (b == 0 ? s.body1 : s.body2).heightMapFile.clear();
            storeSettings(s);
            showSettings();
            recalculate();
        });
    }
    connect(txtTilt, &QLineEdit::textEdited, this, [this] { edited(); });
    connect(cboResolution, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { edited(); });
    connect(cboStress, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        edited();
        showAnswer();
    });
    connect(cboBody, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { showAnswer(); });
    connect(cboPreset, qOverload<int>(&QComboBox::activated), this, [this](int index) { presetChosen(index); });
    connect(m_runner, &ProfileRunner::answered, this, &ProfileWindow::answered);
    connect(m_runner, &ProfileRunner::progressed, this, [this](int request, double fraction) {
        if (request == m_request && prgProfile->isVisible())
            prgProfile->setValue(static_cast<int>(std::lround(100 * fraction)));
    });
    connect(m_runner, &ProfileRunner::cancelled, this, [this](int request) {
        if (request != m_request)
            return;
        prgProfile->hide();
        cmdCancel->hide();
        showStatus(L(kProfileCancelledLine), false);
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { m_runner->cancel(); });
    connect(picPressureMap, &FigureView::clicked, this, &ProfileWindow::mapClicked);
    connect(cmdSavePicture, &QPushButton::clicked, this, [this] { savePictureClicked(); });
    connect(cmdCopyPicture, &QPushButton::clicked, this, [this] { copyPicture(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { printClicked(); });
    connect(cmdExportCsv, &QPushButton::clicked, this, [this] { exportClicked(); });
    connect(cmdCopyResults, &QPushButton::clicked, this, [this] {
        QStringList rows;
        for (int r = 0; r < tblResults->rowCount(); ++r)
            rows << tblResults->item(r, 0)->text() + QLatin1Char('\t') + tblResults->item(r, 1)->text();
        QApplication::clipboard()->setText(rows.join(QStringLiteral("\r\n")));
    });
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        ShowHelpFile(m_services, m_host.helpFilePath ? m_host.helpFilePath() : QString(), kHelpProfile, this);
    });

    picDrop->setPainter([this](QPainter& p, QSizeF size) {
        if (!m_requested)
            return;
        const LineFigure f = dropFigure(*m_requested, figureTexts(false));
        if (!f.curves.empty())
            paintLineFigure(p, f, size);
    });
    picPressureMap->setPainter([this](QPainter& p, QSizeF size) {
        if (!m_figures.empty())
            m_figures.paintMap(p, size, false, figureTexts(false));
    });
    picAxial->setPainter([this](QPainter& p, QSizeF size) {
        if (!m_figures.empty())
            paintLineFigure(p, m_figures.axialFigure(figureTexts(false)), size);
    });
    picSectionAlong->setPainter([this](QPainter& p, QSizeF size) {
        if (!m_figures.empty())
            m_figures.paintSection(p, size, false, figureTexts(false), cboBody->currentIndex() + 1, true);
    });
    picSectionAcross->setPainter([this](QPainter& p, QSizeF size) {
        if (!m_figures.empty())
            m_figures.paintSection(p, size, false, figureTexts(false), cboBody->currentIndex() + 1, false);
    });
}

void ProfileWindow::setTexts() {
    setWindowTitle(QStringLiteral("Calvoro - ") + L(kProfileTitleLine));
    lblPreset->setText(L(kProfilePresetLine));
    const int presets[] = {kProfilePresetChooseLine, kProfilePresetCylindricalLine, kProfilePresetCrownedLine,
                           kProfilePresetLogarithmicLine, kProfilePresetBallLine};
    for (int k = 0; k < 5; ++k)
        cboPreset->setItemText(k, L(presets[k]));
    for (int b = 0; b < 2; ++b) {
        BodyControls& c = m_body[static_cast<std::size_t>(b)];
        static_cast<QGroupBox*>(c.kind->parentWidget())->setTitle(L(kProfileBodyLine).arg(b + 1));
        c.title->setText(L(kProfileKindLine));
        for (int k = 0; k < 8; ++k)
            c.kind->setItemText(k, L(kProfileKindNoneLine + k));
        c.lengthLabel->setText(L(kProfileLengthLine));
        c.length->setToolTip(L(kProfileLengthTipLine));
        c.length->setPlaceholderText(
            m_session.options().lineContact ? shown(m_session.runInputs().length, D::Length, m_si) : QString());
        c.cornerLabel->setText(L(kProfileCornerRadiusLine));
        c.chamferLabel->setText(L(kProfileChamferLine));
        c.crownLabel->setText(L(kProfileCrownRadiusLine));
        c.straightLabel->setText(L(kProfileStraightLengthLine));
        c.designForceLabel->setText(L(kProfileDesignForceLine));
        c.johnsGoharLabel->setText(L(kProfileJohnsGoharLine));
        c.openProfile->setText(L(kProfileOpenProfileLine));
        c.openProfile->setToolTip(
            L(kProfileTableUnitsLine).arg(unitCaption(D::Length, m_si)).arg(unitCaption(D::Roughness, m_si)));
        c.heightMap->setText(L(kProfileHeightMapLine));
        c.heightMap->setToolTip(L(kProfileMapUnitsLine).arg(unitCaption(D::Roughness, m_si)));
        c.removeMap->setText(L(kProfileRemoveHeightMapLine));
        c.mapLabel->setText(L(kProfileMapSpacingLine));
        for (std::size_t u = 0; u < c.units.size(); ++u)
            c.units[u]->setText(unitCaption(kBoxUnits[u], m_si));
    }
    lblTilt->setText(L(kProfileTiltLine));
    lblResolution->setText(L(kProfileResolutionLine));
    for (int k = 0; k < 3; ++k)
        cboResolution->setItemText(k, L(kProfileCoarseLine + k));
    lblStress->setText(L(kProfileStressLine));
    for (int k = 0; k < 4; ++k)
        cboStress->setItemText(k, L(kProfileMisesLine + k));
    lblBody->setText(L(kProfileShownBodyLine));
    cboBody->setItemText(0, L(kProfileBodyLine).arg(1));
    cboBody->setItemText(1, L(kProfileBodyLine).arg(2));
    tblResults->setHorizontalHeaderLabels({L(kProfileQuantityLine), L(kProfileValueLine)});
    cmdCancel->setText(L(kProfileCancelLine));
    cmdSavePicture->setText(L(kSavePictureLine));
    cmdSavePicture->setToolTip(L(kSavePictureLine + 1));
    cmdCopyPicture->setText(L(kCopyPictureLine));
    cmdCopyPicture->setToolTip(L(kCopyPictureLine + 1));
    cmdPrint->setText(L(kPrintPictureLine));
    cmdPrint->setToolTip(L(kPrintPictureLine + 1));
    cmdExportCsv->setText(L(kProfileExportCsvLine));
    cmdExportCsv->setToolTip(L(kProfileExportCsvTipLine));
    cmdCopyResults->setText(L(kProfileCopyResultsLine));
}

void ProfileWindow::showKindBoxes() {
    for (BodyControls& c : m_body) {
        const int k = c.kind->currentIndex();
        const bool bounded = k > 0;
        const Kind kind = static_cast<Kind>(std::max(0, k - 1));
        auto show = [](bool on, std::initializer_list<QWidget*> widgets) {
            for (QWidget* w : widgets)
                w->setVisible(on);
        };
        show(bounded, {c.lengthLabel, c.length, c.units[0]});
        show(bounded && kind == Kind::CornerRadius, {c.cornerLabel, c.corner, c.units[1]});
        show(bounded && kind == Kind::Chamfer, {c.chamferLabel, c.chamfer, c.units[2]});
        show(bounded && kind == Kind::Crowned,
             {c.crownLabel, c.crown, c.units[3], c.straightLabel, c.straight, c.units[4]});
        show(bounded && (kind == Kind::Lundberg || kind == Kind::JohnsGohar),
             {c.designForceLabel, c.designForce, c.units[5]});
        show(bounded && kind == Kind::JohnsGohar, {c.johnsGoharLabel, c.johnsGohar});
        show(bounded && kind == Kind::Table, {c.openProfile, c.fileLabel});
    }
}

void ProfileWindow::showSettings() {
    const ProfileSettings s = settings();
    m_filling = true;
    const BodyProfile* bodies[] = {&s.body1, &s.body2};
    for (int b = 0; b < 2; ++b) {
        const BodyProfile& p = *bodies[b];
        BodyControls& c = m_body[static_cast<std::size_t>(b)];
        c.kind->setCurrentIndex(p.bounded ? 1 + static_cast<int>(p.profile.kind) : 0);
        c.length->setText(p.length ? shown(*p.length, D::Length, m_si) : QString());
        const halfspace::AxialProfile& a = p.profile;
        c.corner->setText(a.cornerRadius > 0 ? shown(a.cornerRadius, D::Length, m_si) : QString());
        c.chamfer->setText(a.chamfer > 0 ? shown(a.chamfer, D::Length, m_si) : QString());
        c.crown->setText(a.crownRadius > 0 ? shown(a.crownRadius, D::Length, m_si) : QString());
        c.straight->setText(shown(a.straightLength, D::Length, m_si));
        c.designForce->setText(a.designForce > 0 ? shown(a.designForce, D::Force, m_si) : QString());
        c.johnsGohar->setText(QLocale().toString(a.johnsGoharFactor, 'g', 8));
        c.fileLabel->setText(
            p.profileFile.empty() ? QString() : L(kProfileMeasuredLine).arg(QString::fromStdString(p.profileFile)));
        if (p.heightMap) {
            c.mapDx->setText(shown(p.heightMap->dx, D::SmallLength, m_si));
            c.mapDy->setText(shown(p.heightMap->dy, D::SmallLength, m_si));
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
        if (p.heightMap && !p.heightMapFile.empty())
            c.heightMap->setToolTip(QString::fromStdString(p.heightMapFile));
        for (QLineEdit* e :
             {c.length, c.corner, c.chamfer, c.crown, c.straight, c.designForce, c.johnsGohar, c.mapDx, c.mapDy})
            e->setPalette(QPalette());
    }
    txtTilt->setText(QLocale().toString(s.tilt * 180 / kTruePi, 'g', 8));
    txtTilt->setPalette(QPalette());
    cboResolution->setCurrentIndex(std::clamp(static_cast<int>(s.resolution), 0, 2));
    cboStress->setCurrentIndex(static_cast<int>(s.measure));
    m_filling = false;
    showKindBoxes();
}

ProfileSettings ProfileWindow::settings() const {
    return m_session.profile() ? *m_session.profile() : proposal(m_session);
}

bool ProfileWindow::readControls(ProfileSettings& s) {
    s = settings();
    QString bad;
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
        const int k = c.kind->currentIndex();
        p.bounded = k > 0;
        const Kind kind = static_cast<Kind>(std::max(0, k - 1));
        if (kind != Kind::Table && p.profile.kind == Kind::Table) {
            p.profile.tablePosition.clear();
            p.profile.tableDrop.clear();
            p.profileFile.clear();
        }
        p.profile.kind = kind;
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
        auto& spacing = m_spacing[static_cast<std::size_t>(b)];
        read(c.mapDx, D::SmallLength, false, spacing.first);
        read(c.mapDy, D::SmallLength, false, spacing.second);
        if (p.heightMap) {
            const double dx = spacing.first, dy = spacing.second;
            if (dx > 0 && dy > 0) {
                // The map stays centred on the contact.
                p.heightMap->dx = dx;
                p.heightMap->dy = dy;
                p.heightMap->x0 = -(p.heightMap->columns - 1) * dx / 2;
                p.heightMap->y0 = -(p.heightMap->rows - 1) * dy / 2;
            }
        }
    }
    double tiltDegrees = s.tilt * 180 / kTruePi;
    read(txtTilt, D::Angle, true, tiltDegrees);
    s.tilt = txtTilt->text().trimmed().isEmpty() ? 0 : tiltDegrees * kTruePi / 180;
    s.resolution = static_cast<halfspace::Resolution>(std::max(0, cboResolution->currentIndex()));
    s.measure = static_cast<StressMeasure>(std::max(0, cboStress->currentIndex()));
    if (!bad.isEmpty()) {
        showStatus(bad, true);
        return false;
    }
    return true;
}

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
    storeSettings(s);
    recalculate();
}

void ProfileWindow::presetChosen(int index) {
    if (index < 1)
        return;
    const ProfilePreset presets[] = {ProfilePreset::CylindricalRoller, ProfilePreset::CrownedRoller,
                                     ProfilePreset::LogarithmicRoller, ProfilePreset::BallHertzCheck};
    storeSettings(presetSettings(presets[index - 1], m_session.runInputs(), settings()));
    showSettings();
    m_filling = true;
    cboPreset->setCurrentIndex(0);
    m_filling = false;
    recalculate();
}

// ---------------------------------------------------------------- answers

void ProfileWindow::showProfile() {
    show();
    raise();
    activateWindow();
    calculationChanged();
}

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
    } else {
        // The length of a line contact shows as the boxes' proposal.
        for (BodyControls& c : m_body)
            c.length->setPlaceholderText(
                m_session.options().lineContact ? shown(m_session.runInputs().length, D::Length, m_si) : QString());
    }
    // A proposal follows the contact kind until the user chooses.
    if (!m_session.profile())
        showSettings();
    recalculate();
}

void ProfileWindow::profileReplaced() {
    if (!isVisible())
        return;
    showSettings();
    m_requested.reset();
    recalculate();
}

void ProfileWindow::recalculate() {
    if (!isVisible())
        return;
    ProfileSettings s;
    // A box that holds no number keeps its message; nothing is calculated.
    if (!readControls(s))
        return;
    ProfiledRunInputs in;
    const ProfileInputFault fault = profiledRunInputs(m_session.runInputs(), s, in);
    QString problem = profileFaultText(fault, m_si, m_session.languageLines());
    for (int b = 0; b < 2 && problem.isEmpty(); ++b) {
        const BodyProfile& p = b == 0 ? s.body1 : s.body2;
        if (p.bounded && p.profile.kind == Kind::Table && p.profile.tablePosition.size() < 2)
            problem = L(kProfileNoTableLine).arg(b + 1);
    }
    if (!problem.isEmpty()) {
        m_requested.reset();
        m_answer.reset();
        m_figures = ProfileFigures();
        m_runner->cancel();
        showAnswer();
        showStatus(problem, true);
        return;
    }
    if (m_requested && sameProfiledInputs(*m_requested, in))
        return;
    m_requested = in;
    m_request = m_runner->request(in);
    picDrop->update();
    const bool fine = in.resolution == halfspace::Resolution::Fine || in.resolution == halfspace::Resolution::Cells;
    prgProfile->setValue(0);
    prgProfile->setVisible(fine);
    cmdCancel->setVisible(fine);
    showStatus(L(kProfileCalculatingLine)
                   .arg(halfspace::ContactSolver::cellsFor(in.resolution))
                   .arg(halfspace::ContactSolver::cellsFor(in.resolution)),
               false);
}

void ProfileWindow::answered(int request, bool coarse, std::shared_ptr<const ProfiledRunResults> results,
                             double seconds) {
    if (request != m_request)
        return;
    m_answer = std::move(results);
    m_answerCoarse = coarse;
    m_answerSeconds = seconds;
    m_figures = m_answer->ok ? ProfileFigures(m_answer->solution) : ProfileFigures();
    if (!coarse) {
        prgProfile->hide();
        cmdCancel->hide();
    }
    showAnswer();
    if (!m_answer->ok) {
        showStatus(profileErrorText(*m_answer, m_session.languageLines()), true);
    } else if (coarse) {
        showStatus(L(kProfileCoarseShownLine), false);
    } else {
        QLocale loc;
        showStatus(L(kProfileDoneLine)
                       .arg(m_answer->solution.grid.nx)
                       .arg(m_answer->solution.grid.ny)
                       .arg(loc.toString(seconds, 'f', 2)),
                   false);
    }
    emit answerShown(coarse);
}

void ProfileWindow::showAnswer() {
    lblReadOut->clear();
    showResultsTable();
    for (FigureView* v : {picDrop, picPressureMap, picAxial, picSectionAlong, picSectionAcross})
        v->update();
}

void ProfileWindow::showResultsTable() {
    QList<ProfileResultRow> rows;
    if (m_answer && m_answer->ok) {
        const RunInputs main = m_session.runInputs();
        rows = profileResultRows(*m_answer, figureTexts(false), main.allowedStress1, main.allowedStress2);
    }
    tblResults->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        auto* label = new QTableWidgetItem(rows[r].label);
        auto* value = new QTableWidgetItem(rows[r].value);
        if (rows[r].marked)
            value->setBackground(kMarked);
        tblResults->setItem(r, 0, label);
        tblResults->setItem(r, 1, value);
    }
    tblResults->resizeColumnToContents(0);
}

void ProfileWindow::showStatus(const QString& text, bool fault) {
    m_status = text;
    m_statusFault = fault;
    lblStatus->setText(text);
    QPalette pal = lblStatus->palette();
    pal.setColor(QPalette::WindowText, fault ? QColor(180, 0, 0) : palette().color(QPalette::WindowText));
    lblStatus->setPalette(pal);
}

QString ProfileWindow::statusText() const {
    return m_status;
}

void ProfileWindow::mapClicked(QPointF pixel, QSizeF size) {
    double x = 0, y = 0, p = 0;
    if (!m_figures.mapValueAt(figureTexts(false), size, pixel, x, y, p)) {
        lblReadOut->setText(L(kProfileReadOutOutsideLine));
        return;
    }
    lblReadOut->setText(L(kProfileReadOutLine)
                            .arg(profileNumber(x, D::Length, m_si))
                            .arg(profileNumber(y, D::Length, m_si))
                            .arg(profileNumber(p, D::Stress, m_si)));
}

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
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        showStatus(L(cannotOpenLine) + QLatin1Char(' ') + QDir::toNativeSeparators(path), true);
        return false;
    }
    const QByteArray bytes = f.read(16 << 20);
    ProfileSettings s = settings();
    BodyProfile& p = body == 1 ? s.body1 : s.body2;
    halfspace::AxialProfile profile = p.profile;
    try {
        halfspace::readProfileTable(bytes.toStdString(), displayDivisor(D::Length, m_si),
                                    displayDivisor(D::Roughness, m_si), profile);
    } catch (const halfspace::SolverError& e) {
        m_requested.reset();
        showStatus(L(kProfileErrBadTableLine).arg(e.line()).arg(e.column()), true);
        return false;
    }
    p.bounded = true;
    p.profile = profile;
    p.profileFile = QFileInfo(path).fileName().toStdString();
    storeSettings(s);
    showSettings();
    m_requested.reset();
    recalculate();
    return true;
}

bool ProfileWindow::openHeightMapFile(int body, const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        showStatus(L(cannotOpenLine) + QLatin1Char(' ') + QDir::toNativeSeparators(path), true);
        return false;
    }
    const QByteArray bytes = f.read(64 << 20);
    BodyControls& c = m_body[static_cast<std::size_t>(body - 1)];
    bool okX = false, okY = false;
    const double dx = siValueOfDisplayed(D::SmallLength, parseLocaleNumber(c.mapDx->text(), &okX), m_si);
    const double dy = siValueOfDisplayed(D::SmallLength, parseLocaleNumber(c.mapDy->text(), &okY), m_si);
    if (!okX || !okY) {
        showStatus(L(kProfileNotANumberLine).arg(okX ? c.mapDy->text() : c.mapDx->text()), true);
        return false;
    }
    halfspace::HeightMap map;
    try {
        map = halfspace::readHeightMap(bytes.toStdString(), displayDivisor(D::Roughness, m_si), 0, 0, dx, dy);
    } catch (const halfspace::SolverError& e) {
        m_requested.reset();
        showStatus(e.kind() == halfspace::SolverError::Kind::BadTable
                       ? L(kProfileErrBadTableLine).arg(e.line()).arg(e.column())
                       : L(kProfileErrBadInputLine),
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
    if (m_figures.empty())
        return QSize();
    return QSize(1400, 1000);
}

void ProfileWindow::paintPicture(QPainter& p, QSizeF size, bool vector) const {
    p.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    if (m_figures.empty())
        return;
    const ProfileFigureTexts t = figureTexts(true);
    ProfileFigureTexts bare = t;
    bare.caption.clear();
    const QStringList caption = wrapCaption(t.caption, size.width() - 8);
    const double lineH = QFontMetricsF(figureFont()).height();
    const double captionH = static_cast<double>(caption.size()) * lineH + 8;
    const double w = size.width() / 2, h = (size.height() - captionH) / 2;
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
    if (!path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        path += QStringLiteral(".csv");
    QString error;
    if (!exportCsv(path, error))
        DisplayMessageBox(m_services, L(kPictureNotSavedLine) + QLatin1Char('\n') + error, false, false, QString(),
                          QString(), false, false, this);
}

// ---------------------------------------------------------------- window

void ProfileWindow::closeEvent(QCloseEvent* event) {
    m_runner->cancel();
    QWidget::closeEvent(event);
}

void ProfileWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
}

} // namespace calvoro
