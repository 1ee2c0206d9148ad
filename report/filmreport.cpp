// Report rows of the lubricant film and the strength margins from typed values.
#include "report/filmreport.h"

#include "language/languagetable.h"
#include "run/filmlanguagelines.h"
#include "run/calculationrun.h"
#include "run/filmstrength.h"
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
const QString kNone = QStringLiteral("-");

} // namespace

RunResults sessionFilmResults(const CalculationSession& s, const std::optional<FilmInputs>& film) {
    RunInputs inputs = s.runInputs();
    inputs.film = film;
    if (!s.resultsCurrent()) {
        RunResults none;
        none.contact = inputs.contact;
        return none;
    }
    // The shown results with the film of these inputs and the margins of their maxima.
    RunResults r = s.shownResults(s.options().lineContact);
    r.film = FilmResults();
    r.margins = StrengthMargins();
    addFilmAndMargins(inputs, s.pointEngine().state(), s.lineEngine().state(), r, maximaAtForceOf(inputs));
    return r;
}

QString filmBoxText(double shown) {
    // A round number of the unit as it would be typed; a converted one with five digits.
    return std::fabs(shown) >= 1e-3 && std::fabs(shown) < 1e6 ? convertedNumberText(shown)
                                                              : QLocale().toString(shown, 'g', 5);
}

QList<QPair<QString, QString>> filmReportRows(const FilmReportInput& in, const RunResults& results) {
    auto L = [&in](int n) { return languageLine(in.lines, n); };
    const bool si = in.si;
    const FilmInputs& f = in.inputs;
    const FilmResults& film = results.film;
    QList<QPair<QString, QString>> rows;
    auto withUnit = [si](const QString& number, FilmQuantity q) {
        return number + QLatin1Char(' ') + filmUnitCaption(q, si);
    };
    struct Box {
        int caption;
        double value;
        FilmQuantity quantity;
    };
    const Box boxes[] = {{kFilmSpeed1Line, f.speed1, FilmQuantity::Speed},
                         {kFilmSpeed2Line, f.speed2, FilmQuantity::Speed},
                         {kFilmEta0Line, f.eta0, FilmQuantity::Viscosity},
                         {kFilmAlphaLine, f.alpha, FilmQuantity::PressureViscosity},
                         {kFilmTemperatureLine, f.temperature, FilmQuantity::Temperature},
                         {kFilmRa1Line, f.Ra1, FilmQuantity::Thickness},
                         {kFilmRa2Line, f.Ra2, FilmQuantity::Thickness}};
    enum { Speed1, Speed2, Eta0, Alpha, Temperature, Ra1, Ra2 };
    const bool grade = f.grade.has_value();
    // A grade's state at the temperature, whether the contact has results or not.
    const LubricantState gradeState = grade ? lubricantAt(*f.grade, f.temperature) : LubricantState();
    auto boxText = [&](int b) {
        const Box& box = boxes[b];
        QString number;
        if (grade && (b == Eta0 || b == Alpha)) {
            // A grade's eta0 and alpha at the temperature, as the panel shows them in its boxes:
            // no eta0 where the grade has no viscosity.
            if (b == Alpha)
                number = QLocale().toString(filmValueFromSI(box.quantity, f.grade->alpha, si), 'g', 4);
            else
                number =
                    gradeState.ok() ? filmNumberText(filmValueFromSI(box.quantity, gradeState.eta0, si), 4) : kNone;
        } else if (in.typedTexts) {
            number = (*in.typedTexts)[std::size_t(b)];
        } else {
            number = filmBoxText(filmValueFromSI(box.quantity, box.value, si));
        }
        rows.append({L(box.caption), withUnit(number, box.quantity)});
    };
    boxText(Speed1);
    boxText(Speed2);
    rows.append({L(kFilmMeanSpeedLine),
                 withUnit(filmNumberText(filmValueFromSI(FilmQuantity::Speed, (f.speed1 + f.speed2) / 2, si), 4),
                          FilmQuantity::Speed)});
    if (!in.lineContact)
        rows.append(
            {L(kFilmEntrainmentLine), L(f.entrainment == Entrainment::AlongA ? kFilmAlongALine : kFilmAlongBLine)});
    rows.append({L(kFilmLubricantLine), grade ? in.gradeName : L(kFilmTypedValuesLine).trimmed()});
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
    boxText(Eta0);
    boxText(Alpha);
    boxText(Ra1);
    boxText(Ra2);
    auto thickness = [&](double metres) {
        return withUnit(film.computed ? filmNumberText(filmValueFromSI(FilmQuantity::Thickness, metres, si)) : kNone,
                        FilmQuantity::Thickness);
    };
    if (!in.lineContact)
        rows.append({QStringLiteral("k"), film.computed ? filmNumberText(film.ellipticity, 3) : kNone});
    rows.append({L(kFilmCentralLine), thickness(film.central)});
    rows.append({L(kFilmMinimumLine), thickness(film.minimum)});
    if (in.lineContact)
        rows.append({L(kFilmMinimumDHLine), thickness(film.minimumDowsonHigginson)});
    rows.append({L(kFilmLambdaLine), film.computed && film.lambdaDefined ? filmNumberText(film.lambda, 3) : kNone});
    const int regime = int(film.suggested);
    if (film.computed && regime > 0)
        rows.append({QString(), L(kFilmSuggestedLine) + QLatin1Char(' ') + L(kRegimeLine + regime)});
    QString message;
    if (in.message) {
        message = *in.message;
    } else if (film.computed) {
        if (!film.ellipticityInRange)
            message = L(kFilmEllipticityLine);
    } else if (const int problem = filmProblemLanguageLine(film.problem); problem >= 0 && results.succeeded()) {
        message = L(problem);
    }
    if (!message.isEmpty())
        rows.append({QString(), message});

    // The margins, body 1 and body 2 on one row.
    const StrengthMargins& m = results.margins;
    auto both = [&](int caption, const Margin BodyMargins::*which, bool force) {
        QStringList parts;
        for (int body = 0; body < 2; ++body) {
            const Margin& margin = m.body[std::size_t(body)].*which;
            QString v = kNone;
            if (margin.defined && !force) {
                v = filmNumberText(margin.safetyFactor, 3);
            } else if (margin.defined && margin.forceDefined) {
                const ShownValue shown = formatResult(si, margin.forceAtAllowed, DisplayQuantity::Force);
                v = shown.number + QLatin1Char(' ') + shown.unit;
            }
            parts << L(kBody1Line + body) + QStringLiteral(": ") + v;
        }
        rows.append({L(caption), parts.join(QStringLiteral(", "))});
    };
    both(kFilmSafetyMisesLine, &BodyMargins::vonMises, false);
    both(kFilmSafetyTrescaLine, &BodyMargins::tresca, false);
    both(kFilmForceMisesLine, &BodyMargins::vonMises, true);
    both(kFilmForceTrescaLine, &BodyMargins::tresca, true);
    return rows;
}

} // namespace calvoro
