// The film panel's controls, its inputs in both unit systems and languages, the lubricant list
// it offers. Its results: filmpanelresults.cpp; its contact temperature: filmpanelcontacttemp.cpp;
// what it keeps in the settings and case files: filmpanelsettings.cpp.
#include "mainwindow/filmpanel.h"

#include "language/languagetable.h"
#include "language/linegroups.h"
#include "mainwindow/filmvalues.h"
#include "mainwindow/maincalvoro.h"
#include "mainwindow/panelframe.h"
#include "mainwindow/validity.h"
#include "mainwindow/widgetmaking.h"
#include "report/filmreport.h"
#include "run/filmlanguagelines.h"
#include "session/calculationsession.h"
#include "session/numbertext.h"
#include "settings/settingsfile.h"
#include "support/msgbox.h"
#include "support/services.h"
#include "support/shell.h"

#include <QCoreApplication>
#include <QEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace calvoro {

// The film's language lines occupy the indices up to kFilmLastLine, and the next index must be
// caseTooLargeLine; a shift in either list stops the build here.
static_assert(kFilmLastLine + 1 == caseTooLargeLine, "the film's lines end where the lines of a case too large begin");

using namespace widgetmaking;

// The order matters: lines are loaded before build, build before FilmValues takes its labels, and
// the defaults are shown before setLanguage and the fixed sizes.
FilmPanel::FilmPanel(CalculationSession& session, Services& services, QWidget& window,
                     std::function<QString()> listPath, QWidget* parent)
    : QWidget(parent), m_session(session), m_services(services), m_window(window), m_listPath(std::move(listPath)) {
    setObjectName(QStringLiteral("filmPanel"));
    // Index 0 lines give line() some text until setLanguage loads the session's language.
    m_lines = LoadLanguageText(0);
    build();
    // One widget draws the changing values, over the frames: a keystroke repaints that one.
    m_values = new FilmValues(this);
    for (QLabel* v : {lblMeanSpeed, lblFilmK, lblFilmCentral, lblFilmMin, lblFilmMinDH, lblLambda, lblSliding,
                      lblSlideToRoll, lblFilmFormula, lblThermalFactor, lblFilmCentralThermal, lblFilmMinThermal,
                      lblFlash, lblContactTemp, lblPeclet})
        m_values->addValue(static_cast<ValueLabel*>(v), validResultColour());
    for (const auto* row : {&lblSafetyMises, &lblSafetyTresca, &lblForceMises, &lblForceTresca})
        for (QLabel* v : *row)
            m_values->addValue(static_cast<ValueLabel*>(v), validResultColour());
    m_values->addText(lblRegimeSuggested);
    connectWindow();
    // First use: a ball bearing's mineral oil typed, smooth enough surfaces for a mixed film; no
    // temperature-viscosity coefficient typed (no thermal reduction), a typical oil's
    // conductivity, a lubricated steel contact's friction, bearing steel for both bodies and no
    // temperature limit.
    const BodyThermal steel;
    // Indexed by the Box value, so the order must follow the Box enum, the same order as the table
    // in build. The values are SI, as showValue expects; a shorter list would leave the remaining
    // boxes at 0.
    const double defaults[BoxCount] = {1,
                                       1,
                                       0.04,
                                       2e-8,
                                       40,
                                       0.1e-6,
                                       0.1e-6,
                                       0,
                                       0,
                                       kOilConductivityDefault,
                                       0.05,
                                       40,
                                       0,
                                       steel.conductivity,
                                       steel.conductivity,
                                       steel.density,
                                       steel.density,
                                       steel.specificHeat,
                                       steel.specificHeat};
    for (int b = 0; b < BoxCount; ++b)
        showValue(Box(b), defaults[b]);
    // Overrides the limit's 0 from the loop with an empty box, the panel's "no limit".
    showNoLimit();
    // This runs the radio's handler: along B, angle box disabled, a compute, and a
    // filmInputsChanged that nothing can have connected to yet.
    optEntrain[0]->setChecked(true);
    // No grade is chosen yet (the combo is still empty), so the property boxes are editable and
    // the temperature box is disabled.
    updateLubricantControls();
    setLanguage();
    // The values change on every keystroke: a fixed size spares the window a new layout each time.
    std::vector<QLabel*> values{lblMeanSpeed,      lblFilmK,   lblFilmCentral, lblFilmMin,       lblFilmMinDH,
                                lblLambda,         lblSliding, lblSlideToRoll, lblThermalFactor, lblFilmCentralThermal,
                                lblFilmMinThermal, lblFlash,   lblContactTemp, lblPeclet};
    for (const auto* row : {&lblSafetyMises, &lblSafetyTresca, &lblForceMises, &lblForceTresca})
        values.insert(values.end(), row->begin(), row->end());
    for (QLabel* v : values)
        v->setFixedSize(v->minimumWidth(), v->sizeHint().height());
    // The panel starts closed; only setOpen shows it and widens the window.
    QWidget::hide();
}

QString FilmPanel::line(int n) const {
    // An index outside the loaded lines gives an empty string, so a missing language line leaves a
    // blank caption instead of failing.
    return n >= 0 && n < m_lines.size() ? m_lines.at(n) : QString();
}

// Stacks three frames: the film frame, the contact temperature frame and the strength margins,
// with a stretch under them; the toggle button is a child of the panel but is added to no layout
// here.
void FilmPanel::build() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(4);
    prmFilm = new PanelFrame(QStringLiteral("prmFilm"), 15, QStringLiteral("Lubricant film"), false, this);
    // Rows 2 px apart rather than 3: with the contact temperature below it the column keeps to the
    // window's designed height.
    QGridLayout* g = grid(prmFilm, 6, 2);
    // From each entry's name the code derives the box's caption and unit: "txtSpeed1" gives
    // "lblSpeed1" and "lblSpeed1Unit", mid(3) dropping "txt". noMinus makes the key filter refuse
    // a minus sign in that box.
    const struct {
        Box box;
        const char* name;
        FilmQuantity quantity;
        bool noMinus;
    } boxes[] = {
        {Speed1, "txtSpeed1", FilmQuantity::Speed, false},
        {Speed2, "txtSpeed2", FilmQuantity::Speed, false},
        {Eta0, "txtEta0", FilmQuantity::Viscosity, true},
        {Alpha, "txtAlpha", FilmQuantity::PressureViscosity, true},
        {Temperature, "txtFilmTemp", FilmQuantity::Temperature, false},
        {Ra1, "txtFilmRa1", FilmQuantity::Thickness, true},
        {Ra2, "txtFilmRa2", FilmQuantity::Thickness, true},
        {Angle, "txtEntrainAngle", FilmQuantity::Angle, false},
        {Beta, "txtBeta", FilmQuantity::PerTemperature, true},
        {OilConductivity, "txtOilConductivity", FilmQuantity::Conductivity, true},
        {Friction, "txtFlashFriction", FilmQuantity::Plain, true},
        {BulkTemperature, "txtBulkTemp", FilmQuantity::Temperature, false},
        {TemperatureLimit, "txtTempLimit", FilmQuantity::Temperature, false},
        {Conductivity1, "txtBodyConductivity1", FilmQuantity::Conductivity, true},
        {Conductivity2, "txtBodyConductivity2", FilmQuantity::Conductivity, true},
        {Density1, "txtBodyDensity1", FilmQuantity::Density, true},
        {Density2, "txtBodyDensity2", FilmQuantity::Density, true},
        {SpecificHeat1, "txtSpecificHeat1", FilmQuantity::SpecificHeat, true},
        {SpecificHeat2, "txtSpecificHeat2", FilmQuantity::SpecificHeat, true},
    };
    for (const auto& d : boxes) {
        // m_boxes is indexed by the Box value, so each entry fills its own slot whatever its place
        // in the table.
        BoxInfo& b = m_boxes[d.box];
        const QString name = QString::fromLatin1(d.name);
        b.edit = makeEdit(prmFilm, d.name, 9);
        b.caption = makeLabel(prmFilm, qPrintable(QStringLiteral("lbl") + name.mid(3)));
        b.unit = makeLabel(prmFilm, qPrintable(QStringLiteral("lbl") + name.mid(3) + QStringLiteral("Unit")));
        b.quantity = d.quantity;
        b.noMinus = d.noMinus;
        b.edit->installEventFilter(this);
        const Box box = d.box;
        // textEdited fires for the user's edits and not for setText, so showValue writing a box
        // never loops back into boxEdited.
        connect(b.edit, &QLineEdit::textEdited, this, [this, box] { boxEdited(box); });
    }
    auto addBox = [&](Box b, int row) {
        g->addWidget(m_boxes[b].caption, row, 0);
        g->addWidget(m_boxes[b].edit, row, 1);
        g->addWidget(m_boxes[b].unit, row, 2);
    };
    // Two boxes of one quantity on a row: the second stands where the unit would, the unit after
    // it (its own caption hidden; the first caption names both).
    auto addPair = [&](Box first, Box second, int row) {
        // For example, the speeds: the caption in column 0, Speed1's box in column 1, Speed2's box
        // in column 2 and Speed2's unit in column 3, Speed1's unit hidden.
        addBox(first, row);
        g->removeWidget(m_boxes[first].unit);
        m_boxes[first].unit->hide();
        g->addWidget(m_boxes[second].edit, row, 2);
        g->addWidget(m_boxes[second].unit, row, 3);
        m_boxes[second].caption->hide();
    };
    int row = 0;
    addPair(Speed1, Speed2, row++);
    lblEntrainment = makeLabel(prmFilm, "lblEntrainment");
    auto* entrain = new QHBoxLayout;
    // Only the first two radios join the entrainment row; the third stands on the next row in the
    // angle caption's place.
    for (int i = 0; i < 3; ++i) {
        optEntrain[i] = makeRadio(prmFilm, arrayName("optEntrain", i));
        if (i < 2)
            entrain->addWidget(optEntrain[i]);
        connect(optEntrain[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // Ignoring the radio that turns off keeps one change of entrainment to one compute and
            // one filmInputsChanged.
            if (!on)
                return;
            m_entrainment = i == 0 ? Entrainment::AlongB : i == 1 ? Entrainment::AlongA : Entrainment::AtAngle;
            // The angle box is enabled only while "at an angle" is chosen.
            m_boxes[Angle].edit->setEnabled(i == 2);
            compute();
            emit filmInputsChanged();
        });
    }
    entrain->addStretch(1);
    g->addWidget(lblEntrainment, row, 0);
    g->addLayout(entrain, row++, 1, 1, 3);
    // "at an angle" stands where the angle's caption would: the caption is its tooltip.
    g->addWidget(optEntrain[2], row, 0);
    m_boxes[Angle].caption->hide();
    g->addWidget(m_boxes[Angle].edit, row, 1);
    g->addWidget(m_boxes[Angle].unit, row++, 2);
    auto valueRow = [&](QLabel*& caption, const char* captionName, QLabel*& value, const char* valueName, QLabel** unit,
                        const char* unitName) {
        caption = makeLabel(prmFilm, captionName);
        value = makeValue(prmFilm, valueName);
        g->addWidget(caption, row, 0);
        g->addWidget(value, row, 1, Qt::AlignRight);
        if (unit) {
            *unit = makeLabel(prmFilm, unitName);
            g->addWidget(*unit, row, 2);
        }
        ++row;
    };
    // The mean entrainment speed and the sliding speed on one row.
    valueRow(lblMeanSpeedCaption, "lblMeanSpeedCaption", lblMeanSpeed, "lblMeanSpeed", &lblMeanSpeedUnit,
             "lblMeanSpeedUnit");
    // The sliding speed has no caption of its own: it shares the mean speed's row and caption,
    // which setLanguage gives both names.
    lblSlidingCaption = makeLabel(prmFilm, "lblSlidingCaption");
    lblSlidingCaption->hide();
    lblSliding = makeValue(prmFilm, "lblSliding");
    lblSlidingUnit = makeLabel(prmFilm, "lblSlidingUnit");
    g->removeWidget(lblMeanSpeedUnit);
    lblMeanSpeedUnit->hide();
    // row - 1 because valueRow has already stepped past the mean speed's row; the sliding value
    // and unit take columns 2 and 3 there.
    g->addWidget(lblSliding, row - 1, 2, Qt::AlignRight);
    g->addWidget(lblSlidingUnit, row - 1, 3);
    valueRow(lblSlideToRollCaption, "lblSlideToRollCaption", lblSlideToRoll, "lblSlideToRoll", nullptr, nullptr);

    lblLubricant = makeLabel(prmFilm, "lblLubricant");
    cboLubricant = makeCombo(prmFilm, "cboLubricant");
    cboLubricant->setMinimumContentsLength(18);
    cboLubricant->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // fillLubricantBox blocks the combo's signals, so a refill of the list does not reach this
    // handler.
    connect(cboLubricant, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { lubricantChosen(); });
    cmdEditLubricants = new QPushButton(prmFilm);
    cmdEditLubricants->setObjectName(QStringLiteral("cmdEditLubricants"));
    connect(cmdEditLubricants, &QPushButton::clicked, this, [this] { editLubricantList(); });
    g->addWidget(lblLubricant, row, 0);
    g->addWidget(cboLubricant, row++, 1, 1, 2);
    g->addWidget(cmdEditLubricants, row++, 1, 1, 2, Qt::AlignLeft);
    addBox(Temperature, row++);
    addBox(Eta0, row++);
    addBox(Alpha, row++);
    addBox(Beta, row++);
    addBox(OilConductivity, row++);
    lblGradeState = makeLabel(prmFilm, "lblGradeState");
    lblGradeState->setWordWrap(true);
    g->addWidget(lblGradeState, row++, 0, 1, 3);
    addPair(Ra1, Ra2, row++);
    // The result rows continue directly under the roughness row.
    buildResults(g, row);
    g->setColumnStretch(3, 1);
    outer->addWidget(prmFilm);

    buildContactTemperature(outer);

    // Row 0 heads each body over two columns, body 1 over columns 1 and 2, body 2 over 3 and 4; in
    // the rows below, a body's value goes to column 1 + 2 * body and its unit to the next column.
    prmMargins = new PanelFrame(QStringLiteral("prmMargins"), 16, QStringLiteral("Strength margins"), false, this);
    QGridLayout* m = grid(prmMargins);
    for (int body = 0; body < 2; ++body) {
        lblMarginBody[body] = makeLabel(prmMargins, qPrintable(arrayName("lblMarginBody", body + 1)));
        m->addWidget(lblMarginBody[body], 0, 1 + 2 * body, 1, 2, Qt::AlignCenter);
    }
    const struct {
        QLabel** caption;
        const char* captionName;
        std::array<QLabel*, 2>* values;
        const char* valueName;
        std::array<QLabel*, 2>* units;
    } rows[] = {
        {&lblSafetyMisesCaption, "lblSafetyMisesCaption", &lblSafetyMises, "lblSafetyMises", nullptr},
        {&lblSafetyTrescaCaption, "lblSafetyTrescaCaption", &lblSafetyTresca, "lblSafetyTresca", nullptr},
        {&lblForceMisesCaption, "lblForceMisesCaption", &lblForceMises, "lblForceMises", &lblForceMisesUnit},
        {&lblForceTrescaCaption, "lblForceTrescaCaption", &lblForceTresca, "lblForceTresca", &lblForceTrescaUnit},
    };
    // Row 0 holds the body headings, so the margin rows start at 1.
    row = 1;
    for (const auto& r : rows) {
        *r.caption = makeLabel(prmMargins, r.captionName);
        m->addWidget(*r.caption, row, 0);
        for (int body = 0; body < 2; ++body) {
            // For example, body 2 of the Mises force row gets "lblForceMises2", value in column 3,
            // and unit "lblForceMises2Unit" in column 4.
            const QString name = QString::fromLatin1(r.valueName) + QString::number(body + 1);
            (*r.values)[body] = makeValue(prmMargins, qPrintable(name));
            m->addWidget((*r.values)[body], row, 1 + 2 * body, Qt::AlignRight);
            if (r.units) {
                (*r.units)[body] = makeLabel(prmMargins, qPrintable(name + QStringLiteral("Unit")));
                m->addWidget((*r.units)[body], row, 2 + 2 * body);
            }
        }
        ++row;
    }
    m->setColumnStretch(5, 1);
    outer->addWidget(prmMargins);
    outer->addStretch(1);

    m_toggle = new QPushButton(this);
    m_toggle->setObjectName(QStringLiteral("cmdFilm"));
    m_toggle->setCheckable(true);
    // Each click goes through setOpen, which also keeps the button's check in step when code opens
    // or closes the panel.
    connect(m_toggle, &QPushButton::toggled, this, [this](bool on) { setOpen(on); });
}

// row is taken by value: the rows added here do not advance build's count, and build adds nothing
// to this grid after the call except a column stretch.
void FilmPanel::buildResults(QGridLayout* g, int row) {
    auto resultRow = [&](QLabel*& caption, const char* captionName, QLabel*& value, const char* valueName,
                         QLabel** unit, const char* unitName) {
        caption = makeLabel(prmFilm, captionName);
        value = makeValue(prmFilm, valueName);
        g->addWidget(caption, row, 0);
        g->addWidget(value, row, 1, Qt::AlignRight);
        if (unit) {
            *unit = makeLabel(prmFilm, unitName);
            g->addWidget(*unit, row, 2);
        }
        ++row;
    };
    // The ellipticity ratio is named by its symbol in both languages.
    resultRow(lblFilmKCaption, "lblFilmKCaption", lblFilmK, "lblFilmK", nullptr, nullptr);
    // The "k" caption is set once here and no language line overwrites it later.
    lblFilmKCaption->setText(QStringLiteral("k"));
    // The formula's name beside k (its caption is its tooltip).
    lblFilmFormulaCaption = makeLabel(prmFilm, "lblFilmFormulaCaption");
    lblFilmFormulaCaption->hide();
    lblFilmFormula = makeValue(prmFilm, "lblFilmFormula");
    // The formula's name stands on k's row, spanning columns 2 and 3.
    g->addWidget(lblFilmFormula, row - 1, 2, 1, 2, Qt::AlignLeft);
    resultRow(lblThermalFactorCaption, "lblThermalFactorCaption", lblThermalFactor, "lblThermalFactor", nullptr,
              nullptr);
    // Kept before the central and minimum rows are added so the thermal values can later be placed
    // beside them.
    const int centralRow = row;
    resultRow(lblFilmCentralCaption, "lblFilmCentralCaption", lblFilmCentral, "lblFilmCentral", &lblFilmCentralUnit,
              "lblFilmCentralUnit");
    resultRow(lblFilmMinCaption, "lblFilmMinCaption", lblFilmMin, "lblFilmMin", &lblFilmMinUnit, "lblFilmMinUnit");
    resultRow(lblFilmMinDHCaption, "lblFilmMinDHCaption", lblFilmMinDH, "lblFilmMinDH", &lblFilmMinDHUnit,
              "lblFilmMinDHUnit");
    // The thermally reduced films beside the isothermal ones (their captions are tooltips).
    lblFilmCentralThermalCaption = makeLabel(prmFilm, "lblFilmCentralThermalCaption");
    lblFilmMinThermalCaption = makeLabel(prmFilm, "lblFilmMinThermalCaption");
    lblFilmCentralThermalCaption->hide();
    lblFilmMinThermalCaption->hide();
    lblFilmCentralThermal = makeValue(prmFilm, "lblFilmCentralThermal");
    lblFilmMinThermal = makeValue(prmFilm, "lblFilmMinThermal");
    lblFilmCentralThermalUnit = makeLabel(prmFilm, "lblFilmCentralThermalUnit");
    lblFilmMinThermalUnit = makeLabel(prmFilm, "lblFilmMinThermalUnit");
    // The isothermal central and minimum films lose their units to make room: each row then reads
    // isothermal value, thermal value, thermal unit. The minimum from the other formula keeps its
    // own unit.
    for (QLabel* u : {lblFilmCentralUnit, lblFilmMinUnit})
        g->removeWidget(u);
    g->addWidget(lblFilmCentralThermal, centralRow, 2, Qt::AlignRight);
    g->addWidget(lblFilmCentralThermalUnit, centralRow, 3);
    g->addWidget(lblFilmMinThermal, centralRow + 1, 2, Qt::AlignRight);
    g->addWidget(lblFilmMinThermalUnit, centralRow + 1, 3);
    lblFilmCentralUnit->hide();
    lblFilmMinUnit->hide();
    resultRow(lblLambdaCaption, "lblLambdaCaption", lblLambda, "lblLambda", nullptr, nullptr);
    lblRegimeSuggested = makeLabel(prmFilm, "lblRegimeSuggested");
    // Opaque in the frame's colour: a new suggestion repaints itself, not the frame beneath it.
    lblRegimeSuggested->setAutoFillBackground(true);
    cmdUseRegime = new QPushButton(prmFilm);
    cmdUseRegime->setObjectName(QStringLiteral("cmdUseRegime"));
    connect(cmdUseRegime, &QPushButton::clicked, this, [this] { useSuggestedRegime(); });
    auto* suggestion = new QHBoxLayout;
    suggestion->addWidget(lblRegimeSuggested);
    suggestion->addStretch(1);
    suggestion->addWidget(cmdUseRegime);
    // The suggestion and its button share one row across the first three columns.
    g->addLayout(suggestion, row++, 0, 1, 3);
    lblFilmMessage = makeLabel(prmFilm, "lblFilmMessage");
    lblFilmMessage->setWordWrap(true);
    // The message text is drawn in dark red through the palette's WindowText role.
    QPalette pal = lblFilmMessage->palette();
    pal.setColor(QPalette::WindowText, QColor(170, 0, 0));
    lblFilmMessage->setPalette(pal);
    g->addWidget(lblFilmMessage, row, 0, 1, 3);
}

void FilmPanel::connectWindow() {
    // The filter on the window catches its Show and Resize for keepWindowOnScreen, and eventFilter
    // returns false for both so the window still handles them.
    m_window.installEventFilter(this);
    // The panel follows the session: its unit system, the allowed stresses as typed (they start
    // no calculation of their own) and the lubrication regime beside the suggested one.
    connect(&m_session, &CalculationSession::unitsChanged, this, [this](bool si) { setUnits(si); });
    connect(&m_session, &CalculationSession::inputTextChanged, this, [this](InputField field) {
        // Deferred to the event loop: refresh runs after the current handling of the typed stress
        // has finished, not in the middle of it.
        if (field == InputField::SigmaMax1 || field == InputField::SigmaMax2)
            QTimer::singleShot(0, this, [this] { refresh(); });
    });
    connect(&m_session, &CalculationSession::optionChanged, this, [this](SessionOption option) {
        if (option == SessionOption::Lubrication)
            paintResults();
    });
}

void FilmPanel::setOpen(bool open) {
    // Opening an open panel or closing a closed one does nothing, so a second call does not widen
    // the window twice.
    if (open == m_open)
        return;
    m_open = open;
    {
        // Blocked so that setting the check from code does not call setOpen again through the
        // button's toggled signal.
        const QSignalBlocker block(m_toggle);
        m_toggle->setChecked(open);
    }
    // The list is read on the first opening only: the refill always adds the typed-values entry,
    // so the count never returns to 0.
    if (open && cboLubricant->count() == 0)
        reloadLubricantList();
    // The window grows by the panel and gives that width back when it closes; its designed
    // columns keep their widths.
    const int before = m_window.width();
    const int spacing = m_window.layout() ? m_window.layout()->spacing() : 0;
    const int shown = width() + spacing;
    setVisible(open);
    setLanguage();
    refresh();
    // The layouts take the panel's change now, and with it the window's limits (ScreenFit).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (m_window.layout())
        m_window.layout()->activate();
    const int minimum = m_window.minimumSizeHint().width();
    if (open)
        m_window.resize(std::max(before + sizeHint().width() + spacing, minimum), m_window.height());
    else
        m_window.resize(std::max(before - shown, minimum), m_window.height());
    // A window not yet shown is moved when its Show arrives, through the event filter.
    if (open && m_window.isVisible())
        keepWindowOnScreen();
    emit openChanged(open);
}

void FilmPanel::keepWindowOnScreen() {
    // A window that reaches past the right of its screen moves left, as far as it can.
    QScreen* screen = m_window.screen();
    if (!screen)
        return;
    // For example, with the area's right edge at 1919 and the frame's at 2100, the window moves
    // 181 to the left, but never past the area's left edge.
    const QRect area = screen->availableGeometry();
    const QRect frame = m_window.frameGeometry();
    if (frame.right() > area.right())
        m_window.move(std::max(area.left(), m_window.x() - (frame.right() - area.right())), m_window.y());
}

void FilmPanel::setLanguage() {
    // Any language other than Dutch uses the English lines.
    const int index = m_session.languageIndex() == LanguageNederlands ? LanguageNederlands : LanguageEnglish;
    m_lines = LoadLanguageText(index);
    // The arrows follow m_open, which is why setOpen calls setLanguage after changing it.
    m_toggle->setText(line(kFilmTitleLine) + (m_open ? QStringLiteral(" <<") : QStringLiteral(" >>")));
    m_toggle->setToolTip(line(kFilmReportTitleLine));
    // The titles get a space on each side, and adjustSize fits the label to the new text.
    prmFilm->titleLabel()->setText(QStringLiteral(" %1 ").arg(line(kFilmFilmLine)));
    prmFilm->titleLabel()->adjustSize();
    prmMargins->titleLabel()->setText(QStringLiteral(" %1 ").arg(line(kFilmMarginsLine)));
    prmMargins->titleLabel()->adjustSize();
    prmContactTemp->titleLabel()->setText(QStringLiteral(" %1 ").arg(line(kFilmContactTemperatureTitleLine)));
    prmContactTemp->titleLabel()->adjustSize();
    prmContactTemp->setToolTip(line(kFilmFlashTipLine));
    // Indexed by Box like the defaults; the two bodies' conductivity, density and specific heat
    // share one line each.
    const int captions[BoxCount] = {kFilmSpeed1Line,       kFilmSpeed2Line,
                                    kFilmEta0Line,         kFilmAlphaLine,
                                    kFilmTemperatureLine,  kFilmRa1Line,
                                    kFilmRa2Line,          kFilmAngleLine,
                                    kFilmBetaLine,         kFilmOilConductivityLine,
                                    kFilmFrictionLine,     kFilmBulkTemperatureLine,
                                    kFilmLimitLine,        kFilmConductivityLine,
                                    kFilmConductivityLine, kFilmBodyDensityLine,
                                    kFilmBodyDensityLine,  kFilmSpecificHeatLine,
                                    kFilmSpecificHeatLine};
    for (int b = 0; b < BoxCount; ++b)
        m_boxes[b].caption->setText(line(captions[b]));
    // One row for both bodies: "Thermal conductivity 1, 2"; both speeds and roughnesses, "1, 2"
    // in place of the first one's number.
    for (Box b : {Conductivity1, Density1, SpecificHeat1})
        m_boxes[b].caption->setText(line(captions[b]).arg(QStringLiteral("1, 2")));
    // For example, a caption "Speed 1" becomes "Speed 1, 2"; a caption that does not end in '1'
    // stays as it is.
    for (Box b : {Speed1, Ra1}) {
        QString caption = line(captions[b]);
        if (caption.endsWith(QLatin1Char('1')))
            caption = caption.left(caption.size() - 1) + QStringLiteral("1, 2");
        m_boxes[b].caption->setText(caption);
    }
    // Replaces the bulk temperature's own caption set in the loop above with the combined
    // bulk-and-limit line.
    m_boxes[BulkTemperature].caption->setText(line(kFilmBulkAndLimitLine));
    lblFilmFormula->setToolTip(line(kFilmFormulaLine));
    lblEntrainment->setText(line(kFilmEntrainmentLine));
    optEntrain[0]->setText(line(kFilmAlongBLine));
    optEntrain[1]->setText(line(kFilmAlongALine));
    optEntrain[2]->setText(line(kFilmAtAngleLine));
    optEntrain[2]->setToolTip(line(kFilmAngleLine));
    m_boxes[Angle].edit->setToolTip(line(kFilmAngleLine));
    lblMeanSpeedCaption->setText(line(kFilmMeanSpeedLine));
    lblSlidingCaption->setText(line(kFilmSlidingLine));
    // The combined line replaces the mean-speed caption set just above; the tooltip names both
    // quantities.
    lblMeanSpeedCaption->setText(line(kFilmMeanAndSlidingLine));
    lblMeanSpeedCaption->setToolTip(line(kFilmMeanSpeedLine) + QStringLiteral(", ") + line(kFilmSlidingLine));
    lblSlideToRollCaption->setText(line(kFilmSlideToRollLine));
    lblFilmFormulaCaption->setText(line(kFilmFormulaLine));
    lblThermalFactorCaption->setText(line(kFilmThermalFactorLine));
    for (QLabel* l : {lblThermalFactorCaption, lblFilmCentralThermalCaption, lblFilmMinThermalCaption})
        l->setToolTip(line(kFilmThermalTipLine));
    lblFilmCentralThermalCaption->setText(line(kFilmCentralThermalLine));
    lblFilmMinThermalCaption->setText(line(kFilmMinimumThermalLine));
    lblFlashCaption->setText(line(kFilmFlashLine));
    lblContactTempCaption->setText(line(kFilmContactTemperatureLine));
    lblPecletCaption->setText(line(kFilmPecletLine));
    lblLubricant->setText(line(kFilmLubricantLine));
    cmdEditLubricants->setText(line(kFilmEditListLine));
    cmdEditLubricants->setToolTip(line(kFilmEditListTipLine));
    lblFilmCentralCaption->setText(line(kFilmCentralLine));
    lblFilmMinCaption->setText(line(kFilmMinimumLine));
    lblFilmMinDHCaption->setText(line(kFilmMinimumDHLine));
    lblLambdaCaption->setText(line(kFilmLambdaLine));
    lblLambdaCaption->setToolTip(line(kFilmLambdaTipLine));
    // The suggestion keeps a size that holds each regime's text.
    for (int regime = 1; regime <= 3; ++regime)
        widgetmaking::setKeptSizeText(lblRegimeSuggested, suggestionText(regime));
    cmdUseRegime->setText(line(kFilmUseRegimeLine));
    cmdUseRegime->setToolTip(line(kFilmUseRegimeTipLine));
    for (int body = 0; body < 2; ++body)
        lblMarginBody[body]->setText(line(lines::kBodies[body]));
    lblSafetyMisesCaption->setText(line(kFilmSafetyMisesLine));
    lblSafetyTrescaCaption->setText(line(kFilmSafetyTrescaLine));
    lblForceMisesCaption->setText(line(kFilmForceMisesLine));
    lblForceTrescaCaption->setText(line(kFilmForceTrescaLine));
    for (QLabel* l : {lblForceMisesCaption, lblForceTrescaCaption})
        l->setToolTip(line(kFilmMarginsTipLine));
    if (cboLubricant->count() > 0) {
        // Item 0 is the typed-values entry; renaming it with the signals blocked reaches no
        // handler of the combo.
        const QSignalBlocker block(cboLubricant);
        cboLubricant->setItemText(0, line(kFilmTypedValuesLine));
    }
    // Repainted last so the results take the new language's texts.
    paintResults();
}

// ---------------------------------------------------------------- inputs

bool FilmPanel::eventFilter(QObject* watched, QEvent* event) {
    // Opened with a case or the settings before the window is shown, the panel has widened a
    // window that was not on the screen yet: it is kept on the screen when it comes there.
    if (watched == &m_window && event->type() == QEvent::Show && m_open) {
        // Deferred to the event loop, after the Show has been handled and the window's frame
        // geometry is known.
        QTimer::singleShot(0, this, [this] { keepWindowOnScreen(); });
        return false;
    }
    // Wider captions (another language, a line contact's rows) widen the open panel and with it
    // the window: its right part, with the panel, must not grow off the screen.
    if (watched == &m_window && event->type() == QEvent::Resize && m_open && m_window.isVisible()) {
        keepWindowOnScreen();
        return false;
    }
    // Only key presses in line edits are filtered; any other event goes to the base class.
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    // The same key filter as the window's boxes: digits, one sign, one separator, an exponent.
    auto* ke = static_cast<QKeyEvent*>(event);
    const QString t = ke->text();
    // Keys without text (arrows, function keys) and shortcuts with Ctrl, Alt or Meta pass through
    // unfiltered.
    if (t.isEmpty() || (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const int code = t.at(0).unicode();
    // Control characters other than backspace (8) and tab (9), and delete (127), pass through;
    // backspace and tab go to the numeric check.
    if ((code < 32 && code != 8 && code != 9) || code == 127)
        return false;
    // A line edit that is not one of the boxes keeps noMinus true.
    bool noMinus = true;
    for (const BoxInfo& b : m_boxes)
        if (b.edit == box)
            noMinus = b.noMinus;
    int key = code;
    CheckInputNumeric(box, key, noMinus);
    // CheckInputNumeric sets key to 0 to refuse it: returning true drops the key press.
    if (key == 0)
        return true;
    // A changed key means a substitute character: it is inserted here, the key press is dropped,
    // and boxEdited is called directly. A box not in m_boxes would give index BoxCount, which
    // boxEdited rejects.
    if (key != code) {
        box->insert(QString(QChar(key)));
        boxEdited(Box(std::find_if(m_boxes.begin(), m_boxes.end(), [box](const BoxInfo& b) { return b.edit == box; }) -
                      m_boxes.begin()));
        return true;
    }
    return false;
}

void FilmPanel::boxEdited(Box b) {
    // The range check guards the index computed in eventFilter.
    if (b < 0 || b >= BoxCount)
        return;
    BoxInfo& info = m_boxes[b];
    info.typed = info.edit->text();
    // The text and its unit system are kept so setUnits can show this text again when the user
    // switches back.
    info.typedSI = m_si;
    bool ok = false;
    const double typed = parseLocaleNumber(info.typed.trimmed(), &ok);
    // An empty or unparsable box counts as 0 in SI; for the temperature limit, 0 is its "no
    // limit".
    const double v = ok ? filmValueToSI(info.quantity, typed, m_si) : 0.0;
    // A parsed value equal to the stored one (typing "1.0" after "1") computes nothing; unparsable
    // text always recomputes, even when the value was already 0.
    if (v == info.value && ok)
        return;
    info.value = v;
    compute();
    emit filmInputsChanged();
}

void FilmPanel::showValue(Box b, double siValue) {
    BoxInfo& info = m_boxes[b];
    info.value = siValue;
    // Converts the SI value to the panel's current system; the shown text then counts as typed in
    // that system.
    const double shown = filmValueFromSI(info.quantity, siValue, m_si);
    const QString text = filmBoxText(shown);
    info.edit->setText(text);
    info.typed = text;
    info.typedSI = m_si;
}

void FilmPanel::showNoLimit() {
    // Value 0 and an empty box, recorded as typed in the current system, so setUnits keeps it
    // empty.
    BoxInfo& info = m_boxes[TemperatureLimit];
    info.value = 0;
    info.edit->clear();
    info.typed.clear();
    info.typedSI = m_si;
}

void FilmPanel::setUnits(bool si) {
    // Only a real change of system reworks the boxes.
    if (si == m_si)
        return;
    m_si = si;
    for (int b = 0; b < BoxCount; ++b) {
        BoxInfo& info = m_boxes[b];
        // An empty limit stays empty (none) in either system.
        if (b == TemperatureLimit && info.edit->text().trimmed().isEmpty()) {
            info.typed.clear();
            continue;
        }
        // Switching back shows the text as typed; the value stays the one typed.
        if (info.typedSI == si && !info.typed.isEmpty()) {
            info.edit->setText(info.typed);
        } else {
            const QString typed = info.typed;
            const bool typedSI = info.typedSI;
            const double value = info.value;
            // showValue overwrites the typed text and its system; restoring them afterwards keeps
            // the text as the user typed it for a later switch back.
            showValue(Box(b), value);
            info.typed = typed;
            info.typedSI = typedSI;
        }
    }
    paintResults();
}

// ---------------------------------------------------------------- lubricant list

const LubricantGrade* FilmPanel::chosenGrade() const {
    // Item 0 is "typed values", so grade i sits at combo index i + 1; an empty combo (index -1)
    // gives -2 and nullptr.
    const int i = cboLubricant->currentIndex() - 1;
    return i >= 0 && i < m_list.grades.size() ? &m_list.grades.at(i) : nullptr;
}

void FilmPanel::fillLubricantBox(const QString& keep) {
    // Blocked so the refill does not run lubricantChosen; callers handle a vanished grade
    // themselves.
    const QSignalBlocker block(cboLubricant);
    cboLubricant->clear();
    cboLubricant->addItem(line(kFilmTypedValuesLine));
    int select = 0;
    for (int i = 0; i < m_list.grades.size(); ++i) {
        const QString name = QString::fromStdString(m_list.grades.at(i).name);
        cboLubricant->addItem(name);
        // With duplicate names the first match is kept; with no match the combo falls back to
        // typed values at index 0.
        if (name == keep && select == 0)
            select = i + 1;
    }
    cboLubricant->setCurrentIndex(select);
}

void FilmPanel::reloadLubricantList() {
    const QString path = m_listPath ? m_listPath() : QString();
    // The chosen grade is found again by name after the list is reread.
    const LubricantGrade* chosen = chosenGrade();
    const QString keep = chosen ? QString::fromStdString(chosen->name) : QString();
    m_list = readLubricantList(path);
    fillLubricantBox(keep);
    // The blocked refill ran no handler, so lubricantChosen is called here to turn the vanished
    // grade's values into typed ones.
    if (!keep.isEmpty() && !chosenGrade()) {
        // The grade left the list: its values at the temperature stay as typed ones.
        lubricantChosen();
    }
    watchLubricantList();
    compute();
}

void FilmPanel::watchLubricantList() {
    const QString path = m_listPath ? m_listPath() : QString();
    // Created only on the first call, watching the folder and the file as named at that call.
    if (!m_watcher && !path.isEmpty()) {
        m_watcher = new QFileSystemWatcher(this);
        // Editors replace the file as often as they rewrite it: the folder tells of both.
        m_watcher->addPath(QFileInfo(path).absolutePath());
        if (QFileInfo::exists(path))
            m_watcher->addPath(path);
        auto changed = [this, path] {
            // A file that was replaced stops being watched; it is added again when it reappears.
            if (QFileInfo::exists(path) && !m_watcher->files().contains(path))
                m_watcher->addPath(path);
            // The reload is queued to the event loop instead of running inside the watcher's
            // signal.
            QTimer::singleShot(0, this, [this] { reloadLubricantList(); });
        };
        connect(m_watcher, &QFileSystemWatcher::fileChanged, this, changed);
        connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, changed);
    }
}

void FilmPanel::lubricantChosen() {
    // Only on the way back to typed values from a grade that was shown; m_gradeShown is what the
    // boxes showed for that grade.
    if (!chosenGrade() && m_gradeShown) {
        // Back to typed values: those of the grade at its temperature to start from; without a
        // viscosity there (a temperature out of its range), the values typed before.
        const bool ok = m_gradeShown->ok();
        showValue(Eta0, ok ? m_gradeShown->eta0 : m_boxes[Eta0].value);
        showValue(Alpha, ok ? m_gradeShown->alpha : m_boxes[Alpha].value);
        showValue(Beta, ok ? m_gradeShown->beta : m_boxes[Beta].value);
        showValue(OilConductivity, ok ? m_gradeShown->conductivity : m_boxes[OilConductivity].value);
    }
    updateLubricantControls();
    compute();
    emit filmInputsChanged();
}

void FilmPanel::updateLubricantControls() {
    // A grade gives eta0 and alpha at its temperature; typed values need no temperature.
    const bool grade = chosenGrade() != nullptr;
    // Read-only rather than disabled: a grade's values stay readable in the boxes, but only typed
    // values can be changed.
    for (Box b : {Eta0, Alpha, Beta, OilConductivity})
        m_boxes[b].edit->setReadOnly(grade);
    m_boxes[Temperature].edit->setEnabled(grade);
}

void FilmPanel::editLubricantList() {
    const QString path = m_listPath ? m_listPath() : QString();
    QString error;
    // Without a path, or when createLubricantListFile fails, the message shows the path and any
    // error text, and nothing is opened.
    if (path.isEmpty() || !createLubricantListFile(path, error)) {
        DisplayMessageBox(m_services, line(kFilmListProblemLine) + QStringLiteral("\n") + path +
                                          (error.isEmpty() ? QString() : QStringLiteral("\n") + error));
        return;
    }
    OpenDocument(m_services, path);
    // Reloaded at once; later edits saved in the editor reach the panel through the watcher.
    reloadLubricantList();
}

} // namespace calvoro
