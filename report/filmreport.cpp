// Report rows of the lubricant film and the strength margins from typed values.
#include "report/filmreport.h"

#include "language/languagetable.h"
#include "run/filmlanguagelines.h"
#include "session/calculationsession.h"
#include "session/filmunits.h"
#include "session/numbertext.h"
#include "session/resulttext.h"

#include <QLocale>
#include <cmath>

namespace calvoro {

namespace {

// The entries of the window's lubrication list, regime 1 to 3.
constexpr int kRegimeLine = 85;
constexpr int kBody1Line = 9; // "Body 1", "Body 2" on the next line
// The text shown in place of a value that has not been computed or is not defined.
const QString kNone = QStringLiteral("-");

} // namespace

// While the session's results are not current, this returns default-constructed RunResults
// carrying only the contact kind. Otherwise it returns the session's shown results for that
// contact kind.
RunResults sessionFilmResults(const CalculationSession& s) {
    const bool line = s.options().lineContact;
    // The contact kind is set even on empty results, so a caller can still tell line contact from
    // point contact.
    if (!s.resultsCurrent()) {
        RunResults none;
        none.contact = line ? ContactKind::Line : ContactKind::Point;
        return none;
    }
    return s.shownResults(line);
}

// Magnitudes from 1e-3 up to, but not including, 1e6 go through convertedNumberText. All other
// values, zero among them, are written with 5 significant digits in the current locale.
QString filmBoxText(double shown) {
    // A round number of the unit as it would be typed; a converted one with five digits.
    return std::fabs(shown) >= 1e-3 && std::fabs(shown) < 1e6 ? convertedNumberText(shown)
                                                              : QLocale().toString(shown, 'g', 5);
}

// Rows are appended in a fixed order: the speeds and their derived values, the lubricant, the
// lubricant boxes, the film results, a message, then the optional contact-temperature block and
// the four margin rows. A row with an empty label is a note under the row before it. Each value is
// converted from SI into the shown unit system.
QList<QPair<QString, QString>> filmReportRows(const FilmReportInput& in, const RunResults& results) {
    // Looks up a numbered line in the language table passed in with the input.
    auto L = [&in](int n) { return languageLine(in.lines, n); };
    const bool si = in.si;
    const FilmInputs& f = in.inputs;
    const FilmResults& film = results.film;
    QList<QPair<QString, QString>> rows;
    // Appends the unit caption of the quantity in the chosen system, with one space between number
    // and unit.
    auto withUnit = [si](const QString& number, FilmQuantity q) {
        return number + QLatin1Char(' ') + filmUnitCaption(q, si);
    };
    struct Box {
        int caption;
        double value;
        FilmQuantity quantity;
    };
    // This order must match the enum below and the order of FilmReportInput::typedTexts, because
    // one index picks both a box and its typed text.
    const Box boxes[] = {{kFilmSpeed1Line, f.speed1, FilmQuantity::Speed},
                         {kFilmSpeed2Line, f.speed2, FilmQuantity::Speed},
                         {kFilmEta0Line, f.eta0, FilmQuantity::Viscosity},
                         {kFilmAlphaLine, f.alpha, FilmQuantity::PressureViscosity},
                         {kFilmTemperatureLine, f.temperature, FilmQuantity::Temperature},
                         {kFilmRa1Line, f.Ra1, FilmQuantity::Thickness},
                         {kFilmRa2Line, f.Ra2, FilmQuantity::Thickness}};
    // Indexes into `boxes`, and the same index picks the typed text.
    enum { Speed1, Speed2, Eta0, Alpha, Temperature, Ra1, Ra2 };
    const bool grade = f.grade.has_value();
    // A grade's state at the temperature, whether the contact has results or not.
    const LubricantState gradeState = grade ? lubricantAt(*f.grade, f.temperature) : LubricantState();
    // Appends the row of one box, taking the number from one of three sources. A chosen grade's
    // eta0 and alpha come first, even over typed text. Otherwise the text the user typed is used,
    // and failing that the stored value is formatted as an untyped box.
    auto boxText = [&](int b) {
        const Box& box = boxes[b];
        QString number;
        // When the grade's state at the temperature is not ok, alpha falls back to the grade's own
        // alpha, while eta0 shows "-".
        if (grade && (b == Eta0 || b == Alpha)) {
            // A grade's eta0 and alpha at the temperature, as the panel shows them in its boxes:
            // no eta0 where the grade has no viscosity.
            if (b == Alpha)
                number = QLocale().toString(
                    filmValueFromSI(box.quantity, gradeState.ok() ? gradeState.alpha : f.grade->alpha, si), 'g', 4);
            else
                number =
                    gradeState.ok() ? filmNumberText(filmValueFromSI(box.quantity, gradeState.eta0, si), 4) : kNone;
        } else if (in.typedTexts) {
            // The typed text is used as it stands, but the unit is still appended after it.
            number = (*in.typedTexts)[std::size_t(b)];
        } else {
            number = filmBoxText(filmValueFromSI(box.quantity, box.value, si));
        }
        // The row is appended when boxText is called, so the order of the calls below sets the
        // order of the rows.
        rows.append({L(box.caption), withUnit(number, box.quantity)});
    };
    boxText(Speed1);
    boxText(Speed2);
    // Writes the minus sign ahead of the magnitude's text, so negative numbers use the same digit
    // formatting as positive ones. For example, -0.5 becomes "-" followed by the text of 0.5.
    auto signedNumber = [](double v, int digits) {
        return v < 0 ? QStringLiteral("-") + filmNumberText(-v, digits) : filmNumberText(v, digits);
    };
    // The mean (entraining) speed. For example, speeds of 3 and 1 give u = 2.
    const double u = f.speed1 / 2 + f.speed2 / 2;
    rows.append({L(kFilmMeanSpeedLine),
                 withUnit(signedNumber(filmValueFromSI(FilmQuantity::Speed, u, si), 4), FilmQuantity::Speed)});
    // The signed sliding speed, speed 1 minus speed 2. For speeds of 3 and 1 this is 2.
    rows.append(
        {L(kFilmSlidingLine), withUnit(signedNumber(filmValueFromSI(FilmQuantity::Speed, f.speed1 - f.speed2, si), 4),
                                       FilmQuantity::Speed)});
    // The slide-to-roll ratio is |speed1 - speed2| / u. Speeds of 3 and 1 give 2 / 2 = 1. When u
    // is zero or negative the ratio is "-", so there is never a division by zero.
    rows.append({L(kFilmSlideToRollLine), u > 0 ? filmNumberText(std::fabs(f.speed1 - f.speed2) / u, 3) : kNone});
    // The entrainment direction exists only for point contacts.
    if (!in.lineContact) {
        // AlongA picks its own line and every other kind picks the AlongB line. AtAngle then
        // replaces that with its caption, the signed angle and a degree sign.
        QString entrain = L(f.entrainment == Entrainment::AlongA ? kFilmAlongALine : kFilmAlongBLine);
        if (f.entrainment == Entrainment::AtAngle)
            entrain = L(kFilmAtAngleLine) + QLatin1Char(' ') + signedNumber(f.entrainmentAngle, 4) +
                      QString::fromUtf8("\u00b0");
        rows.append({L(kFilmEntrainmentLine), entrain});
    }
    // A grade shows its name. Typed values show the trimmed typed-values line instead.
    rows.append({L(kFilmLubricantLine), grade ? in.gradeName : L(kFilmTypedValuesLine).trimmed()});
    // The temperature box and the grade's state row appear only for a grade. The state row shows
    // kinematic viscosity and density, and only when the state at the temperature is ok.
    if (grade) {
        boxText(Temperature);
        if (gradeState.ok())
            rows.append(
                {QString(),
                 L(kFilmGradeStateLine)
                     .arg(withUnit(
                              filmNumberText(filmValueFromSI(FilmQuantity::KinematicViscosity, gradeState.nu, si), 4),
                              FilmQuantity::KinematicViscosity),
                          withUnit(filmNumberText(filmValueFromSI(FilmQuantity::Density, gradeState.rho, si), 4),
                                   FilmQuantity::Density))});
    }
    // Eta0 and alpha come after the lubricant and temperature rows, whichever source supplies
    // their numbers.
    boxText(Eta0);
    boxText(Alpha);
    boxText(Ra1);
    boxText(Ra2);
    // A thickness that has not been computed still carries its unit, as "-" followed by the unit
    // caption.
    auto thickness = [&](double metres) {
        return withUnit(film.computed ? filmNumberText(filmValueFromSI(FilmQuantity::Thickness, metres, si)) : kNone,
                        FilmQuantity::Thickness);
    };
    // The temperature-viscosity coefficient and the oil conductivity are listed only for typed
    // values, and only when beta is positive.
    if (!grade && f.beta > 0) {
        rows.append({L(kFilmBetaLine), withUnit(filmBoxText(filmValueFromSI(FilmQuantity::PerTemperature, f.beta, si)),
                                                FilmQuantity::PerTemperature)});
        rows.append({L(kFilmOilConductivityLine),
                     withUnit(filmBoxText(filmValueFromSI(FilmQuantity::Conductivity, f.oilConductivity, si)),
                              FilmQuantity::Conductivity)});
    }
    // A note that the grade's alpha comes from its oil class. It needs a grade, a state that is ok
    // and the state's alphaOfClass flag.
    if (grade && gradeState.ok() && gradeState.alphaOfClass)
        rows.append({QString(), L(kFilmAlphaOfClassLine)
                                    .arg(withUnit(QLocale().toString(filmValueFromSI(FilmQuantity::PressureViscosity,
                                                                                     gradeState.alpha, si),
                                                                     'g', 4),
                                                  FilmQuantity::PressureViscosity),
                                         QString::fromLatin1(oilClassName(f.grade->oilClass)))});
    // The ellipticity k is listed only for point contacts.
    if (!in.lineContact)
        rows.append({QStringLiteral("k"), film.computed ? filmNumberText(film.ellipticity, 3) : kNone});
    rows.append({L(kFilmFormulaLine), film.computed ? QString::fromLatin1(filmFormulaName(film.formula)) : kNone});
    rows.append({L(kFilmCentralLine), thickness(film.central)});
    rows.append({L(kFilmMinimumLine), thickness(film.minimum)});
    // The Dowson-Higginson minimum is listed only for line contacts.
    if (in.lineContact)
        rows.append({L(kFilmMinimumDHLine), thickness(film.minimumDowsonHigginson)});
    // The thermal rows need both the film and its thermal correction to be computed. Otherwise
    // they are left out entirely rather than shown as "-".
    if (film.computed && film.thermalComputed) {
        rows.append({L(kFilmThermalFactorLine), filmNumberText(film.thermalFactor, 3)});
        rows.append({L(kFilmCentralThermalLine), thickness(film.centralThermal)});
        rows.append({L(kFilmMinimumThermalLine), thickness(film.minimumThermal)});
    }
    // Lambda shows "-" unless the film is computed and lambda is defined.
    rows.append({L(kFilmLambdaLine), film.computed && film.lambdaDefined ? filmNumberText(film.lambda, 3) : kNone});
    // Regime 0 adds no row. Regimes 1 to 3 select language lines kRegimeLine + 1 to kRegimeLine +
    // 3, the entries of the lubrication list.
    const int regime = int(film.suggested);
    if (film.computed && regime > 0)
        rows.append({QString(), L(kFilmSuggestedLine) + QLatin1Char(' ') + L(kRegimeLine + regime)});
    // Message precedence: a message passed in always wins. Next, a computed film adds a note when
    // its ellipticity is out of range. Last, an uncomputed film shows its problem's line, but only
    // when the problem maps to a line (index 0 or above) and the run itself succeeded.
    QString message;
    if (in.message) {
        message = *in.message;
    } else if (film.computed) {
        if (!film.ellipticityInRange)
            message = L(kFilmEllipticityLine);
    } else if (const int problem = filmProblemLanguageLine(film.problem); problem >= 0 && results.succeeded()) {
        message = L(problem);
    }
    // The message becomes a note row with an empty label.
    if (!message.isEmpty())
        rows.append({QString(), message});

    // The contact temperature.
    if (f.flash) {
        // The flash inputs are stored as given. Only the temperatures and the body properties go
        // through unit conversion.
        const FlashInputs& fl = *f.flash;
        auto temperature = [&](double c) {
            return withUnit(signedNumber(filmValueFromSI(FilmQuantity::Temperature, c, si), 4),
                            FilmQuantity::Temperature);
        };
        // Writes two values as "v1, v2 unit": only the second one carries the unit caption.
        auto pair = [&](double v1, double v2, FilmQuantity q) {
            return filmBoxText(filmValueFromSI(q, v1, si)) + QStringLiteral(", ") +
                   withUnit(filmBoxText(filmValueFromSI(q, v2, si)), q);
        };
        // A title row whose value is empty.
        rows.append({L(kFilmContactTemperatureTitleLine), QString()});
        // Friction is shown without unit conversion.
        rows.append({L(kFilmFrictionLine), filmBoxText(fl.friction)});
        rows.append({L(kFilmBulkTemperatureLine), temperature(fl.bulkTemperature)});
        if (fl.limit)
            rows.append({L(kFilmLimitLine), temperature(*fl.limit)});
        // Fills the body placeholder of each property caption, so one row covers both bodies.
        const QString both = QStringLiteral("1, 2");
        rows.append({L(kFilmConductivityLine).arg(both),
                     pair(fl.body1.conductivity, fl.body2.conductivity, FilmQuantity::Conductivity)});
        rows.append(
            {L(kFilmBodyDensityLine).arg(both), pair(fl.body1.density, fl.body2.density, FilmQuantity::Density)});
        rows.append({L(kFilmSpecificHeatLine).arg(both),
                     pair(fl.body1.specificHeat, fl.body2.specificHeat, FilmQuantity::SpecificHeat)});
        // The Peclet numbers, flash temperature and contact temperature need both the film and the
        // flash calculation to be computed. Otherwise each shows "-".
        const bool shown = film.computed && film.flashComputed;
        rows.append(
            {L(kFilmPecletLine),
             shown ? filmNumberText(film.peclet1, 3) + QStringLiteral(", ") + filmNumberText(film.peclet2, 3) : kNone});
        rows.append({L(kFilmFlashLine),
                     shown ? withUnit(filmNumberText(
                                          filmValueFromSI(FilmQuantity::TemperatureRise, film.flashTemperature, si), 4),
                                      FilmQuantity::TemperatureRise)
                           : kNone});
        rows.append({L(kFilmContactTemperatureLine), shown ? temperature(film.contactTemperature) : kNone});
        // The two warnings below are added only when the values they refer to are shown.
        if (shown && film.aboveLimit)
            rows.append({QString(), L(kFilmAboveLimitLine)});
        if (shown && !film.flashInRange)
            rows.append({QString(), L(kFilmPecletRangeLine)});
    }

    // The margins, body 1 and body 2 on one row.
    const StrengthMargins& m = results.margins;
    // The member pointer picks the von Mises or the Tresca margin of each body. With force false
    // the row shows the safety factor to 3 digits. With force true it shows the force at the
    // allowed stress, and that also needs forceDefined. Any other case shows "-".
    auto both = [&](int caption, const Margin BodyMargins::*which, bool force) {
        QStringList parts;
        for (int body = 0; body < 2; ++body) {
            const Margin& margin = m.body[std::size_t(body)].*which;
            QString v = kNone;
            if (margin.defined && !force) {
                v = filmNumberText(margin.safetyFactor, 3);
            } else if (margin.defined && margin.forceDefined) {
                // formatResult gives the number and the unit separately; they are joined with a
                // space.
                const ShownValue shown = formatResult(si, margin.forceAtAllowed, DisplayQuantity::Force);
                v = shown.number + QLatin1Char(' ') + shown.unit;
            }
            parts << L(kBody1Line + body) + QStringLiteral(": ") + v;
        }
        rows.append({L(caption), parts.join(QStringLiteral(", "))});
    };
    // The four margin rows: safety factors first, then the forces at the allowed stress.
    both(kFilmSafetyMisesLine, &BodyMargins::vonMises, false);
    both(kFilmSafetyTrescaLine, &BodyMargins::tresca, false);
    both(kFilmForceMisesLine, &BodyMargins::vonMises, true);
    both(kFilmForceTrescaLine, &BodyMargins::tresca, true);
    return rows;
}

} // namespace calvoro
