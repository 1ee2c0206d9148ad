// The film panel's results: the run's film and margins on the session's results, shown with
// their units and marks.
#include "mainwindow/filmpanel.h"

#include "mainwindow/panelframe.h"
#include "mainwindow/filmvalues.h"
#include "mainwindow/validity.h"
#include "mainwindow/widgetmaking.h"
#include "report/filmreport.h"
#include "run/filmlanguagelines.h"
#include "session/calculationsession.h"
#include "session/resulttext.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

namespace calvoro {

namespace {

// The entries of the window's lubrication list, regime 1 to 3.
constexpr int kRegimeLine = 85;
// Shown where a value cannot be computed; setValue pads it with a space on each side like every
// other value.
const QString kNone = QStringLiteral(" - ");

} // namespace

// Only what changes is set: every keystroke comes here.
void FilmPanel::setValue(QLabel* label, const QString& text, const QColor& colour, const QString& tip) {
    // FilmValues compares text and colour and repaints only on a change, and the tooltip is set
    // only when it differs.
    m_values->setValue(label, QLatin1Char(' ') + text + QLatin1Char(' '), colour);
    if (label->toolTip() != tip)
        label->setToolTip(tip);
}

// Read from the session, so this gives what compute last handed to it, not the boxes as they are
// while setState is filling them.
std::optional<FilmInputs> FilmPanel::filmInputs() const {
    return m_session.film();
}

void FilmPanel::refresh() {
    // Refreshing is a full compute: the inputs are handed to the session, then the results are
    // read back.
    compute();
}

void FilmPanel::compute() {
    // setState sets m_filling while it fills the boxes one by one and calls compute once at the
    // end, so half-filled states are never computed.
    if (m_filling)
        return;
    // The session owns the film; the panel's boxes are its view. Closed, the panel shows
    // nothing (and the film is no part of the calculation): opening it computes.
    m_session.setFilm(state().inputs, m_open);
    if (!m_open)
        return;
    // Kept in m_results so that paintMargins, reportRows and useSuggestedRegime all work on the
    // results painted here.
    m_results = sessionFilmResults(m_session);
    paintResults();
}

void FilmPanel::paintResults() {
    for (BoxInfo& b : m_boxes)
        b.unit->setText(filmUnitCaption(b.quantity, m_si));
    const bool lineContact = m_session.options().lineContact;
    // A line contact is entrained across its line.
    lblEntrainment->setVisible(!lineContact);
    for (QRadioButton* o : optEntrain)
        o->setVisible(!lineContact);
    for (QWidget* w : {static_cast<QWidget*>(m_boxes[Angle].edit), static_cast<QWidget*>(m_boxes[Angle].unit)})
        w->setVisible(!lineContact);
    for (QWidget* w : {static_cast<QWidget*>(lblFilmKCaption), static_cast<QWidget*>(lblFilmK)})
        w->setVisible(!lineContact);
    // The Dowson-Higginson minimum is shown only for a line contact, the ellipticity only for a
    // point contact.
    for (QWidget* w : {lblFilmMinDHCaption, lblFilmMinDH, lblFilmMinDHUnit})
        w->setVisible(lineContact);

    const double u1 = m_boxes[Speed1].value, u2 = m_boxes[Speed2].value;
    // Halving before adding keeps the sum from overflowing; with u1 = 2 and u2 = 1, u = 1.5, the
    // sliding speed is 1 and the slide-to-roll ratio is 1 / 1.5, about 0.667.
    const double u = u1 / 2 + u2 / 2;
    auto speedText = [this](double v) {
        // The magnitude is converted and formatted, and the minus sign is then added here, so
        // negative speeds and sliding keep their sign.
        const QString t = filmNumberText(std::fabs(filmValueFromSI(FilmQuantity::Speed, v, m_si)), 4);
        return v < 0 ? QStringLiteral("-") + t : t;
    };
    // No entrainment (u <= 0) is no valid film: the mean shows so.
    setValue(lblMeanSpeed, speedText(u), u > 0 ? validResultColour() : invalidColour());
    lblMeanSpeedUnit->setText(filmUnitCaption(FilmQuantity::Speed, m_si));
    setValue(lblSliding, speedText(u1 - u2), validResultColour());
    lblSlidingUnit->setText(filmUnitCaption(FilmQuantity::Speed, m_si));
    // Only with a positive mean speed; otherwise the ratio would divide by zero or a negative
    // speed.
    setValue(lblSlideToRoll, u > 0 ? filmNumberText(std::fabs(u1 - u2) / u, 3) : kNone, validResultColour());
    const QString thicknessUnit = filmUnitCaption(FilmQuantity::Thickness, m_si);
    for (QLabel* l :
         {lblFilmCentralUnit, lblFilmMinUnit, lblFilmMinDHUnit, lblFilmCentralThermalUnit, lblFilmMinThermalUnit})
        l->setText(thicknessUnit);

    const FilmResults& f = m_results.film;
    auto thickness = [this](double metres) {
        return filmNumberText(filmValueFromSI(FilmQuantity::Thickness, metres, m_si));
    };
    QString message;
    lblGradeState->clear();
    // The grade's state is rebuilt on every paint, so a grade chosen since or a new temperature
    // never shows stale viscosities.
    m_gradeShown.reset();
    if (!chosenGrade())
        m_boxes[Alpha].edit->setToolTip(QString());
    if (const LubricantGrade* grade = chosenGrade()) {
        // The grade's eta0 and alpha at the temperature, shown in their boxes whether the contact
        // has results or not; at a temperature it has no viscosity for, none.
        const LubricantState& g = m_gradeShown.emplace(lubricantAt(*grade, m_boxes[Temperature].value));
        m_boxes[Eta0].edit->setText(g.ok() ? filmNumberText(filmValueFromSI(FilmQuantity::Viscosity, g.eta0, m_si), 4)
                                           : QString());
        // alpha at the temperature for a grade with an oil class, the list's otherwise.
        const double alpha = g.ok() ? g.alpha : grade->alpha;
        m_boxes[Alpha].edit->setText(
            QLocale().toString(filmValueFromSI(FilmQuantity::PressureViscosity, alpha, m_si), 'g', 4));
        m_boxes[Beta].edit->setText(
            g.ok() ? QLocale().toString(filmValueFromSI(FilmQuantity::PerTemperature, g.beta, m_si), 'g', 4)
                   : QString());
        m_boxes[OilConductivity].edit->setText(
            filmBoxText(filmValueFromSI(FilmQuantity::Conductivity, grade->conductivity, m_si)));
        if (g.ok()) {
            QString state = line(kFilmGradeStateLine)
                                .arg(filmNumberText(filmValueFromSI(FilmQuantity::KinematicViscosity, g.nu, m_si), 4) +
                                         QLatin1Char(' ') + filmUnitCaption(FilmQuantity::KinematicViscosity, m_si),
                                     filmNumberText(filmValueFromSI(FilmQuantity::Density, g.rho, m_si), 4) +
                                         QLatin1Char(' ') + filmUnitCaption(FilmQuantity::Density, m_si));
            // alpha of the oil class: said where it is shown, in the alpha box's tooltip.
            m_boxes[Alpha].edit->setToolTip(
                g.alphaOfClass ? line(kFilmAlphaOfClassLine)
                                     .arg(QLocale().toString(
                                              filmValueFromSI(FilmQuantity::PressureViscosity, g.alpha, m_si), 'g', 4) +
                                              QLatin1Char(' ') + filmUnitCaption(FilmQuantity::PressureViscosity, m_si),
                                          QString::fromLatin1(oilClassName(grade->oilClass)))
                               : QString());
            lblGradeState->setText(state);
        }
    }
    // Only a grade whose state is ok fills the label, so without one it takes no room in the
    // panel.
    lblGradeState->setVisible(!lblGradeState->text().isEmpty());
    if (f.computed) {
        // An ellipticity out of range marks every value that depends on it; the Dowson-Higginson
        // minimum and the formula name keep the valid colour.
        const QColor colour = f.ellipticityInRange ? validResultColour() : invalidColour();
        setValue(lblFilmK, filmNumberText(f.ellipticity, 3), colour);
        setValue(lblFilmCentral, thickness(f.central), colour);
        setValue(lblFilmMin, thickness(f.minimum), colour);
        setValue(lblFilmMinDH, thickness(f.minimumDowsonHigginson), validResultColour());
        setValue(lblFilmFormula, QString::fromLatin1(filmFormulaName(f.formula)), validResultColour());
        if (f.thermalComputed) {
            setValue(lblThermalFactor, filmNumberText(f.thermalFactor, 3), colour);
            setValue(lblFilmCentralThermal, thickness(f.centralThermal), colour);
            setValue(lblFilmMinThermal, thickness(f.minimumThermal), colour);
        } else {
            for (QLabel* l : {lblThermalFactor, lblFilmCentralThermal, lblFilmMinThermal})
                setValue(l, kNone, validResultColour());
        }
        if (f.lambdaDefined)
            setValue(lblLambda, filmNumberText(f.lambda, 3), colour);
        else
            setValue(lblLambda, kNone, validResultColour());
        if (!f.ellipticityInRange)
            message = line(kFilmEllipticityLine);
    } else {
        for (QLabel* l : {lblFilmK, lblFilmCentral, lblFilmMin, lblFilmMinDH, lblLambda, lblFilmFormula,
                          lblThermalFactor, lblFilmCentralThermal, lblFilmMinThermal})
            setValue(l, kNone, validResultColour());
        // A negative line means the problem has no text, and a problem is reported only when the
        // contact results succeeded, since otherwise the window already says why.
        const int problemLine = filmProblemLanguageLine(f.problem);
        // Without contact results the window says why; the film adds nothing to it.
        if (problemLine >= 0 && m_results.succeeded())
            message = line(problemLine);
    }
    const int regime = int(f.suggested);
    // Sized for every suggestion of the language: a new one lays nothing out anew.
    m_values->setText(lblRegimeSuggested, f.computed && regime > 0 ? suggestionText(regime) : QString());
    // The button is enabled only when a suggested regime differs from the lubrication the options
    // already use.
    cmdUseRegime->setEnabled(f.computed && regime > 0 && m_session.options().lubrication != regime);
    if (m_list.problem != LubricantListProblem::None) {
        const QString list =
            m_list.problem == LubricantListProblem::TooLarge ? line(kFilmListTooLargeLine)
            : m_list.problem == LubricantListProblem::BadLine
                ? line(kFilmListLineProblemLine).arg(m_list.line)
                : line(kFilmListProblemLine) + QLatin1Char(' ') + (m_listPath ? m_listPath() : QString());
        // Problems with the lubricant list come after the film's own message, one per line, so
        // both stay visible.
        message = message.isEmpty() ? list : message + QLatin1Char('\n') + list;
    }
    lblFilmMessage->setText(message);
    lblFilmMessage->setVisible(!message.isEmpty());
    // The contact temperature and the margins are painted after the film values, from the same
    // m_results.
    paintContactTemperature();
    paintMargins();
}

QString FilmPanel::suggestionText(int regime) const {
    return line(kFilmSuggestedLine) + QLatin1Char(' ') + line(kRegimeLine + regime);
}

void FilmPanel::paintMargins() {
    const StrengthMargins& m = m_results.margins;
    for (int body = 0; body < 2; ++body) {
        const BodyMargins& b = m.body[body];
        // Each body has two rows, von Mises and Tresca, each pairing one margin with its labels.
        const struct {
            const Margin& margin;
            QLabel* safety;
            QLabel* force;
            QLabel* unit;
        } rows[] = {{b.vonMises, lblSafetyMises[body], lblForceMises[body], lblForceMisesUnit[body]},
                    {b.tresca, lblSafetyTresca[body], lblForceTresca[body], lblForceTrescaUnit[body]}};
        for (const auto& r : rows) {
            if (!r.margin.defined) {
                // The tooltip explains the missing value only when the margins were computed;
                // otherwise the row is just empty.
                const QString tip = m.computed ? line(kFilmNoAllowedLine) : QString();
                setValue(r.safety, kNone, validResultColour(), tip);
                setValue(r.force, kNone, validResultColour(), tip);
                r.unit->clear();
                continue;
            }
            // A safety factor below 1 marks both the factor and the force at the allowed stress as
            // invalid.
            const QColor colour = r.margin.safetyFactor < 1 ? invalidColour() : validResultColour();
            setValue(r.safety, filmNumberText(r.margin.safetyFactor, 3), colour);
            if (r.margin.forceDefined) {
                // formatResult gives the number and its unit together, and the unit goes to the
                // row's unit label.
                const ShownValue v = formatResult(m_si, r.margin.forceAtAllowed, DisplayQuantity::Force);
                setValue(r.force, v.number, colour);
                r.unit->setText(v.unit);
            } else {
                setValue(r.force, kNone, colour, line(kFilmNoForceLine));
                r.unit->clear();
            }
        }
    }
}

QList<QPair<QString, QString>> FilmPanel::reportRows() const {
    // A closed panel gives no report rows, just as it takes no part in the calculation.
    if (!m_open)
        return {};
    FilmReportInput in;
    const FilmPanelState s = state();
    in.inputs = s.inputs;
    in.gradeName = s.grade;
    in.lineContact = m_session.options().lineContact;
    in.si = m_si;
    in.lines = m_lines;
    std::array<QString, 7> typed;
    // The first seven boxes are reported with their texts as typed, alongside the values in SI.
    for (int b = 0; b < int(typed.size()); ++b)
        typed[std::size_t(b)] = m_boxes[b].edit->text();
    in.typedTexts = typed;
    // The message is the one last painted, so the report matches what the panel shows.
    in.message = lblFilmMessage->text();
    return filmReportRows(in, m_results);
}

void FilmPanel::useSuggestedRegime() {
    const int regime = int(m_results.film.suggested);
    // Reads the suggestion of the last compute; with no suggestion or no callback set, nothing
    // happens.
    if (regime > 0 && m_chooseRegime)
        m_chooseRegime(regime);
}

} // namespace calvoro
