#pragma once
// The lubricant list LubList.csv beside the material list: a header line, then one lubricant
// per line with five comma-separated fields (name, kinematic viscosity at 40 and at 100 degrees C
// in mm2/s, density at 15 degrees C in kg/m3, pressure-viscosity coefficient in 1/GPa) and two
// optional ones (the oil class "mineral", "PAO" or "polyglycol", empty for none; the oil's
// thermal conductivity in W/(m K), empty for kOilConductivityDefault), Latin-1
// text with CR LF, "." as the decimal separator. The shipped list stands in for a missing or
// unusable file; the program writes the file only when the user asks to edit a list that is
// not there yet, so a list the user keeps survives every update.
#include "run/lubricant.h"

#include <QString>
#include <QVector>

namespace calvoro {

// A file this large or larger is not read.
constexpr qint64 lubricantListSizeLimit = 50000;

// The fixed header line, without a line break.
QString lubricantListHeader();
// The shipped list: the header and one line per grade, CR LF after each line.
QString defaultLubricantList();

// Where the list lives: beside the material list.
QString lubricantListPath(const QString& materialListPath);

enum class LubricantListProblem {
    None,
    Unreadable, // the file is there but cannot be read: the shipped list is used
    TooLarge,   // lubricantListSizeLimit bytes or more: the shipped list is used
    BadLine,    // a line is not a lubricant (`line` names it) and is left out
};

struct LubricantListLoad {
    QVector<LubricantGrade> grades; // in the order of the file
    bool fromFile = false;          // false: the shipped list
    LubricantListProblem problem = LubricantListProblem::None;
    int line = 0; // BadLine: the first such line, 1 for the header
};

// The grades of a list text (its first line is the header, whatever it holds). Lines that are
// empty are skipped; a line without a name, with fewer than five fields, a field that is not a
// number, an oil class that is not one, or values outside a lubricant's domain is left out and
// the first one is named. Fields after the seventh are carried along unread.
LubricantListLoad parseLubricantList(const QString& text);

// Reads the file at `path`: missing, the shipped list without a problem; unreadable or too
// large, the shipped list with the problem; a file of bad lines alone, the shipped list with the
// problem of its first bad line. A file of the header alone is an empty list.
LubricantListLoad readLubricantList(const QString& path);

// Writes the shipped list to `path` when no file is there, atomically; an existing file is
// never replaced. False with the reason in `error` when it could not be written.
bool createLubricantListFile(const QString& path, QString& error);

} // namespace calvoro
