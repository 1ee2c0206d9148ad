#pragma once
// The report of a case: every input as typed and every result as the result panels show it, in
// the session's language and unit system; as the clipboard's text, tab-separated label and value
// lines with CR LF line ends.
#include <QString>

#include <vector>

namespace calvoro {

class CalculationSession;

// One line of the report, built from the session's typed results: the clipboard report writes
// it as text, the printed report lays it out by its kind and role.
struct ReportLine {
    enum class Kind {
        Banner,       // the designed banner over the inputs (the printed report has its own)
        Heading,      // a title without a value: "Materials:", the contact's dimensions, "Results:"
        Row,          // a label and its value
        Note,         // a sentence under the results
        Gap,          // the empty line between the two materials
        ResultsStart, // the empty line that ends the inputs
        Separator,    // "---  ---"
    };
    enum class Role {
        Plain,
        MaterialName,     // the value is a material's name as the user gave it
        StiffnessAlongXY, // the tangential stiffness along the bodies' x or y
        ResultsCaption,   // "Results:" over the point contact's results
    };
    Kind kind = Kind::Row;
    QString label; // the text of a line without a value
    QString value;
    Role role = Role::Plain;
};

std::vector<ReportLine> reportLines(const CalculationSession& session);

// The lines as text: a row's label and value parted by a tab, CR LF after each line.
QString MakeTextString(const CalculationSession& session);

// A text from outside the program (a material name, a case name) as one line of a report:
// each run of line breaks, tabs and other control characters becomes one blank, so that it
// adds no row and no column.
QString oneLineText(const QString& text);

} // namespace calvoro
