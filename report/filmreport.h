#pragma once
// The lubricant film and the strength margins of a calculation as rows of its report (label,
// value with its unit), in the language and unit system of the calculation: the film panel's
// inputs and results as the panel shows them, formed from typed values, so that a report
// written without a window (calvoro --report) has them as well.
#include "run/runresults.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace calvoro {

class CalculationSession;

// The session's shown results with the film (while it is wanted) and the margins the run gave
// them; empty results while the inputs give no valid calculation.
RunResults sessionFilmResults(const CalculationSession& session);

struct FilmReportInput {
    FilmInputs inputs; // SI; a grade's data when one is chosen
    QString gradeName; // empty: eta0 and alpha as typed
    bool lineContact = false;
    bool si = true;
    QStringList lines; // the language table
    // The inputs' texts as the user typed them (speed 1, speed 2, eta0, alpha, temperature, Ra 1,
    // Ra 2), where a window has them; otherwise the values are written as the panel shows a
    // value it did not get typed.
    std::optional<std::array<QString, 7>> typedTexts;
    // The message under the film as the panel shows it; otherwise the film's own message.
    std::optional<QString> message;
};

QList<QPair<QString, QString>> filmReportRows(const FilmReportInput& input, const RunResults& results);

// The text a film panel box shows for a value it did not get typed (a case opened, the other
// unit system), in the unit of the system.
QString filmBoxText(double shownValue);

} // namespace calvoro
