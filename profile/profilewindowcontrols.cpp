// The profile window's controls: built, connected to the window, given the texts of the language
// and units shown, and shown or hidden by the kind of each body's profile.
#include "profile/profilewindow.h"

#include "language/languagetable.h"
#include "profile/figureview.h"
#include "profile/profilelines.h"
#include "profile/profilewindowboxes.h"
#include "session/calculationsession.h"
#include "support/helptopics.h"
#include "support/helpwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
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

// The units of a body's boxes: length, corner radius, chamfer, crown radius, straight part, design
// force, map spacing.
constexpr std::array<D, 7> kBoxUnits = {D::Length, D::Length, D::Length,     D::Length,
                                        D::Length, D::Force,  D::SmallLength};

// The object name stays the same whatever language is shown, since the visible texts are only set
// later by setTexts.
QLabel* makeLabel(QWidget* parent, const QString& name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    return l;
}

// Boxes are capped at 110 px wide. The map spacing boxes narrow this further to 60 px after they
// are made.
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

// Builds one body's group box. The body must be 1 or 2: it indexes m_body as body - 1, and its
// number ends every object name, so body 2 gives "cboProfile_2", "txtLength_2" and so on.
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
    // Eight blank kinds, worded later by setTexts from consecutive language lines. Index 0 is the
    // unbounded choice; showKindBoxes maps indices 1 to 7 onto Kind values 0 to 6.
    for (int k = 0; k < 8; ++k)
        c.kind->addItem(QString());
    c.title = makeLabel(box, QStringLiteral("lblKind_") + n);
    g->addWidget(c.title, 0, 0);
    g->addWidget(c.kind, 0, 1, 1, 2);
    // Pointers to the members let one loop create, name and place every label and box pair.
    struct Row {
        QLabel** label;
        QLineEdit** edit;
        const char* name;
    };
    // The first six rows follow the order of kBoxUnits, so the running unit index pairs each row
    // with its quantity. The Johns-Gohar row has no unit.
    const Row rows[] = {{&c.lengthLabel, &c.length, "txtLength_"},
                        {&c.cornerLabel, &c.corner, "txtCornerRadius_"},
                        {&c.chamferLabel, &c.chamfer, "txtChamfer_"},
                        {&c.crownLabel, &c.crown, "txtCrownRadius_"},
                        {&c.straightLabel, &c.straight, "txtStraightLength_"},
                        {&c.designForceLabel, &c.designForce, "txtDesignForce_"},
                        {&c.johnsGoharLabel, &c.johnsGohar, "txtJohnsGohar_"}};
    // Row 0 holds the kind combo, so the boxes start at row 1.
    int r = 1;
    // Counted apart from r because the Johns-Gohar row adds no unit label. The six box rows get
    // units[0] to units[5], and units[6] is left for the map spacing.
    std::size_t unit = 0;
    // The label name drops the first three letters of the box name. For example, "txtLength_" with
    // body 1 gives the box "txtLength_1" and the label "lblLength_1".
    for (const Row& row : rows) {
        *row.label = makeLabel(box, QStringLiteral("lbl") + QLatin1String(row.name + 3) + n);
        *row.edit = makeBox(box, QLatin1String(row.name) + n);
        g->addWidget(*row.label, r, 0);
        g->addWidget(*row.edit, r, 1);
        // Comparing the member's address picks out the Johns-Gohar row without a flag in Row.
        if (row.edit != &c.johnsGohar) {
            c.units[unit] = makeLabel(box, QStringLiteral("lblUnit_%1_%2").arg(body).arg(unit));
            g->addWidget(c.units[unit], r, 2);
            ++unit;
        }
        ++r;
    }
    // The file label spans both remaining columns and wraps, so a long path does not widen the
    // fixed-width column.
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
    // Both spacing boxes and their unit share one row, hence the narrower 60 px width.
    c.mapDx->setMaximumWidth(60);
    c.mapDy->setMaximumWidth(60);
    auto* spacing = new QHBoxLayout;
    spacing->addWidget(c.mapDx);
    spacing->addWidget(c.mapDy);
    // The last unit slot is the map spacing, shown as a small length according to kBoxUnits[6].
    c.units[6] = makeLabel(box, QStringLiteral("lblUnit_%1_6").arg(body));
    spacing->addWidget(c.units[6]);
    g->addWidget(c.mapLabel, r, 0);
    g->addLayout(spacing, r, 1, 1, 2);
    // Column 1 takes the spare width, so the boxes grow and the labels and units keep their size.
    g->setColumnStretch(1, 1);
    return box;
}

// Lays out a scrolling input column, 390 to 430 px wide, on the left, and the figures, status and
// buttons on the right, which takes all further width.
void ProfileWindow::buildControls() {
    auto* top = new QHBoxLayout(this);
    top->setContentsMargins(6, 6, 6, 6);

    // The inputs, the drop and the results in one column that scrolls on a small screen.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrProfileInputs"));
    // The inner widget follows the scroll area's width. With the horizontal bar off, the column
    // can only scroll vertically.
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
    // Five blank presets, worded by setTexts; index 0 is the "choose" entry.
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
    // The tilt is always in degrees, so setTexts never changes this caption with the unit system.
    lblTiltUnit->setText(QStringLiteral("\u00b0"));
    options->addWidget(lblTilt, 0, 0);
    options->addWidget(txtTilt, 0, 1);
    options->addWidget(lblTiltUnit, 0, 2);
    lblResolution = makeLabel(left, QStringLiteral("lblResolution"));
    cboResolution = new QComboBox(left);
    cboResolution->setObjectName(QStringLiteral("cboResolution"));
    // Three resolutions, coarsest first, worded from consecutive lines starting at
    // kProfileCoarseLine.
    for (int k = 0; k < 3; ++k)
        cboResolution->addItem(QString());
    options->addWidget(lblResolution, 1, 0);
    options->addWidget(cboResolution, 1, 1, 1, 2);
    lblStress = makeLabel(left, QStringLiteral("lblStress"));
    cboStress = new QComboBox(left);
    cboStress->setObjectName(QStringLiteral("cboStress"));
    // Four stress choices, worded from consecutive lines starting at kProfileMisesLine.
    for (int k = 0; k < 4; ++k)
        cboStress->addItem(QString());
    options->addWidget(lblStress, 2, 0);
    options->addWidget(cboStress, 2, 1, 1, 2);
    lblBody = makeLabel(left, QStringLiteral("lblShownBody"));
    cboBody = new QComboBox(left);
    cboBody->setObjectName(QStringLiteral("cboBody"));
    // The index plus one is the body number that the section painters pass on.
    cboBody->addItem(QString());
    cboBody->addItem(QString());
    options->addWidget(lblBody, 3, 0);
    options->addWidget(cboBody, 3, 1, 1, 2);
    options->setColumnStretch(1, 1);
    lv->addLayout(options);

    // The drop figure is bounded in height so the results table below it stays in view.
    picDrop = new FigureView(QStringLiteral("picDrop"), left);
    picDrop->setMinimumHeight(170);
    picDrop->setMaximumHeight(200);
    lv->addWidget(picDrop);
    // Starts with no rows. The copy-results button reads both cells of every row, so each row
    // needs an item in both columns.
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
    // A 2 × 2 grid: the pressure map top left, the axial pressure top right, and the two sections
    // below.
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
    // The 0 to 100 range matches the progress handler, which rounds 100 × fraction. For example,
    // 0.374 becomes 37.
    prgProfile->setRange(0, 100);
    prgProfile->setMaximumWidth(200);
    // The bar and the cancel button start hidden. The cancelled handler hides them again when the
    // current request is cancelled.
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
    // "?" needs no translation, so setTexts leaves it alone.
    cmdHelp->setText(QStringLiteral("?"));
    // The stretch after these five buttons pushes help to the far right.
    for (QPushButton* b : {cmdSavePicture, cmdCopyPicture, cmdPrint, cmdExportCsv, cmdCopyResults})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(cmdHelp);
    right->addLayout(buttons);
    top->addLayout(right, 1);
}

// Needs the controls built by buildControls and m_runner set, since both are connected here.
void ProfileWindow::connectControls() {
    for (int b = 0; b < 2; ++b) {
        BodyControls& c = m_body[static_cast<std::size_t>(b)];
        // The boxes are shown for the new kind before edited reads the controls.
        connect(c.kind, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
            showKindBoxes();
            edited();
        });
        // textEdited fires only on the user's typing, not on setText, so filling the boxes from
        // the settings does not count as an edit.
        for (QLineEdit* e :
             {c.length, c.corner, c.chamfer, c.crown, c.straight, c.designForce, c.johnsGohar, c.mapDx, c.mapDy})
            connect(e, &QLineEdit::textEdited, this, [this] { edited(); });
        // b is captured by value; b + 1 is the body number 1 or 2.
        connect(c.openProfile, &QPushButton::clicked, this, [this, b] { openProfileClicked(b + 1); });
        connect(c.heightMap, &QPushButton::clicked, this, [this, b] { openHeightMapClicked(b + 1); });
        // Drops this body's height map and its file name. The settings are stored first, so that
        // showSettings then shows the map gone and recalculate sends the inputs without it.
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
    // The stress choice is kept in the settings, and the answer already held is repainted at once
    // for the new choice.
    connect(cboStress, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        edited();
        showAnswer();
    });
    // The body shown is not part of the settings, so only the figures are repainted.
    connect(cboBody, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { showAnswer(); });
    // activated fires only on the user's choice, even when the same preset is picked again, and
    // never when setCurrentIndex changes the index from code.
    connect(cboPreset, qOverload<int>(&QComboBox::activated), this, [this](int index) { presetChosen(index); });
    connect(m_runner, &ProfileRunner::answered, this, &ProfileWindow::answered);
    // Progress from a request other than the latest one is ignored, and so is progress while the
    // bar is hidden.
    connect(m_runner, &ProfileRunner::progressed, this, [this](int request, double fraction) {
        if (request == m_request && prgProfile->isVisible())
            prgProfile->setValue(static_cast<int>(std::lround(100 * fraction)));
    });
    // Only the cancelling of the latest request hides the bar and the button and reports it.
    connect(m_runner, &ProfileRunner::cancelled, this, [this](int request) {
        if (request != m_request)
            return;
        prgProfile->hide();
        cmdCancel->hide();
        showStatus([this] { return L(kProfileCancelledLine); }, false);
    });
    // The window's state changes only when the runner emits cancelled, not here.
    connect(cmdCancel, &QPushButton::clicked, this, [this] { m_runner->cancel(); });
    // Clicks on the pressure map arrive with the pixel and the figure size.
    connect(picPressureMap, &FigureView::clicked, this, &ProfileWindow::mapClicked);
    connect(cmdSavePicture, &QPushButton::clicked, this, [this] { savePictureClicked(); });
    connect(cmdCopyPicture, &QPushButton::clicked, this, [this] { copyPicture(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { printClicked(); });
    connect(cmdExportCsv, &QPushButton::clicked, this, [this] { exportClicked(); });
    // Each row is copied as quantity, tab, value, with rows joined by CR LF. An empty table copies
    // an empty string.
    connect(cmdCopyResults, &QPushButton::clicked, this, [this] {
        QStringList rows;
        for (int r = 0; r < tblResults->rowCount(); ++r)
            rows << tblResults->item(r, 0)->text() + QLatin1Char('\t') + tblResults->item(r, 1)->text();
        QApplication::clipboard()->setText(rows.join(QStringLiteral("\r\n")));
    });
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        // When the host gives no help path, an empty path is passed on.
        ShowHelpFile(m_services, m_host.helpFilePath ? m_host.helpFilePath() : QString(), kHelpProfile, this);
    });

    // The drop is drawn from the requested inputs, not the answer, so it appears before the solver
    // answers. It is blank while an input is wrong or the figure has no curves.
    picDrop->setPainter([this](QPainter& p, QSizeF size) {
        if (!m_requested)
            return;
        const LineFigure f = dropFigure(*m_requested, figureTexts(false));
        if (!f.curves.empty())
            paintLineFigure(p, f, size);
    });
    // The other four figures paint nothing until m_figures holds an answer.
    picPressureMap->setPainter([this](QPainter& p, QSizeF size) {
        if (!m_figures.empty())
            m_figures.paintMap(p, size, false, figureTexts(false));
    });
    picAxial->setPainter([this](QPainter& p, QSizeF size) {
        if (!m_figures.empty())
            paintLineFigure(p, m_figures.axialFigure(figureTexts(false)), size);
    });
    // The two section painters differ only in the last argument: true is the section along the
    // axis, false the one across it.
    picSectionAlong->setPainter([this](QPainter& p, QSizeF size) {
        if (!m_figures.empty())
            m_figures.paintSection(p, size, false, figureTexts(false), cboBody->currentIndex() + 1, true);
    });
    picSectionAcross->setPainter([this](QPainter& p, QSizeF size) {
        if (!m_figures.empty())
            m_figures.paintSection(p, size, false, figureTexts(false), cboBody->currentIndex() + 1, false);
    });
}

// Rewrites every text in the language and unit system shown. Several combos take consecutive
// language lines from a first line plus an offset.
void ProfileWindow::setTexts() {
    setWindowTitle(QStringLiteral("Calvoro - ") + L(kProfileTitleLine));
    lblPreset->setText(L(kProfilePresetLine));
    const int presets[] = {kProfilePresetChooseLine, kProfilePresetCylindricalLine, kProfilePresetCrownedLine,
                           kProfilePresetLogarithmicLine, kProfilePresetBallLine};
    for (int k = 0; k < 5; ++k)
        cboPreset->setItemText(k, L(presets[k]));
    for (int b = 0; b < 2; ++b) {
        BodyControls& c = m_body[static_cast<std::size_t>(b)];
        // The group box is found as the parent of the kind combo, which buildBody created inside
        // it.
        static_cast<QGroupBox*>(c.kind->parentWidget())->setTitle(L(kProfileBodyLine).arg(b + 1));
        c.title->setText(L(kProfileKindLine));
        for (int k = 0; k < 8; ++k)
            c.kind->setItemText(k, L(kProfileKindNoneLine + k));
        c.lengthLabel->setText(L(kProfileLengthLine));
        c.length->setToolTip(L(kProfileLengthTipLine));
        // For a line contact, the empty length box shows the session's length in the units shown;
        // otherwise it shows nothing.
        c.length->setPlaceholderText(m_session.options().lineContact
                                         ? profileBoxText(m_session.runInputs().length, D::Length, m_si)
                                         : QString());
        c.cornerLabel->setText(L(kProfileCornerRadiusLine));
        c.chamferLabel->setText(L(kProfileChamferLine));
        c.crownLabel->setText(L(kProfileCrownRadiusLine));
        c.straightLabel->setText(L(kProfileStraightLengthLine));
        c.designForceLabel->setText(L(kProfileDesignForceLine));
        c.johnsGoharLabel->setText(L(kProfileJohnsGoharLine));
        c.openProfile->setText(L(kProfileOpenProfileLine));
        // The tooltip names the units of the profile table's two columns, a length and a
        // roughness.
        c.openProfile->setToolTip(L(kProfileTableUnitsLine)
                                      .arg(profileUnitCaption(D::Length, m_si))
                                      .arg(profileUnitCaption(D::Roughness, m_si)));
        c.heightMap->setText(L(kProfileHeightMapLine));
        c.heightMap->setToolTip(L(kProfileMapUnitsLine).arg(profileUnitCaption(D::Roughness, m_si)));
        c.removeMap->setText(L(kProfileRemoveHeightMapLine));
        c.mapLabel->setText(L(kProfileMapSpacingLine));
        // Each unit caption follows kBoxUnits in the current unit system, with the micro sign
        // where there is one.
        for (std::size_t u = 0; u < c.units.size(); ++u)
            c.units[u]->setText(profileUnitCaption(kBoxUnits[u], m_si));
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
    // The picture buttons use the graph window's lines; each tooltip is the line after its
    // caption.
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

// Index 0 shows only the kind row. Any other index k gives Kind(k - 1), so index 3 gives Kind(2).
// The map buttons and spacing boxes are never hidden here, so they stay visible for every kind.
void ProfileWindow::showKindBoxes() {
    for (BodyControls& c : m_body) {
        const int k = c.kind->currentIndex();
        const bool bounded = k > 0;
        // The clamp keeps the cast valid for index 0, where bounded is false and the kind goes
        // unused.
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
        // Both the Lundberg and the Johns-Gohar kinds take a design force; only Johns-Gohar also
        // shows its own box.
        show(bounded && (kind == Kind::Lundberg || kind == Kind::JohnsGohar),
             {c.designForceLabel, c.designForce, c.units[5]});
        show(bounded && kind == Kind::JohnsGohar, {c.johnsGoharLabel, c.johnsGohar});
        show(bounded && kind == Kind::Table, {c.openProfile, c.fileLabel});
    }
}

} // namespace calvoro
