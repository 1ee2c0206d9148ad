#pragma once
// The texts of a profiled contact in the language and unit system chosen: the rows of its results
// table with their validity marks, the solver's messages and the input faults in words, the line
// that names the profiles in captions and exports, and the CSV of the pressure map and sections.
#include "graphs/graphexport.h"
#include "profile/profilefigures.h"
#include "run/profilesettings.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

namespace calvoro {

struct ProfileResultRow {
    QString label, value;
    bool marked = false; // beyond the material's maximum stress
};

// The results an engineer reads: the largest pressure and its place, the middle pressure and the
// edge-to-middle ratio, the Hertz values beside them, approach, stiffness, the force of the
// pressure, the von Mises (and the chosen measure's) maxima of each body with their places, the
// grid. `allowed1`, `allowed2`: the materials' maximum stresses, against which von Mises is marked.
QList<ProfileResultRow> profileResultRows(const ProfiledRunResults& results, const ProfileFigureTexts& t,
                                          std::optional<double> allowed1, std::optional<double> allowed2);

// Why there is no answer, in words: the solver's message by its kind (a table's line and column),
// and an input fault of the settings.
QString profileErrorText(const ProfiledRunResults& results, const QStringList& lines);
QString profileFaultText(const ProfileInputFault& fault, bool si, const QStringList& lines);

// "Body 1: circular crown, L = 10 mm, ...; body 2: none (unbounded); tilt = 0.02°; 128 x 128":
// the profiled contact in one line.
QString profileCaseLine(const ProfiledRunInputs& inputs, const ProfileSettings& settings, bool si,
                        const QStringList& lines);

// The CSV of an answer: the case (description lines, the profile line, the units and the grid),
// then the pressure map (x; y; p) and the sections of each body through the pressure maximum
// (position; depth; von Mises; Tresca; largest shear; orthogonal shear), each block under its
// title and header, numbers in `locale` as the graph exports write them, CR LF line ends.
QString profileCsvText(const ProfiledRunResults& results, const QString& caseLine, bool si, const QStringList& lines,
                       const QLocale& locale);

} // namespace calvoro
