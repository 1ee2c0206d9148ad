#pragma once
// Export of the sampled graph data to semicolon-separated text files: the data sets, their
// file names and column headers in SI (µm, MPa, N) or imperial (mil, psi, Lbf) units, the
// two description lines, the numbering of the file name, and the rules of the folder box.
#include "graphs/sampling/graphdata.h"

#include <QLocale>
#include <QString>
#include <QStringList>

namespace calvoro {

// The eight exportable data sets: five of a point contact, three of a line contact.
enum class GraphDataSet {
    StressZ,             // point, stresses along z
    StressXY,            // point, surface stresses along x and y
    Deflection,          // point, surface deflection
    TrescaMises,         // point, Tresca and von Mises along z
    ForceImpression,     // point, force-approach curve
    StressZLine,         // line, stresses along z
    TrescaMisesLine,     // line, Tresca and von Mises along z
    ForceImpressionLine, // line, force-approach curve
};

// The data set of the line graph shown, from the objectName of the selected graph option
// ("optSxyzt", "optSxyZ0", "optDz", "optTresca", "optForceDz" for a point contact;
// "optStressLine", "optTrescaLine", "optForceDzLine" for a line contact). False for any other
// option (a contour plot) or an option of the other contact kind.
bool dataSetForOption(bool lineContact, const QString& optionName, GraphDataSet& set);

// The data set's file name, e.g. "Stress along Z-axis.csv".
QString dataSetName(GraphDataSet set);
// The column header line of the data set in SI or imperial units.
QString dataSetHeader(GraphDataSet set, bool si);

// The main window's inputs as the user typed them (current units), with the captions of
// its unit labels, for the two description lines of an export.
struct ExportDescription {
    bool lineContact = false;
    QString E1, E2, Nu1, Nu2;
    QString R11, R12, R21, R22;
    bool inf12 = false, inf21 = false, inf22 = false;
    QString Fn;
    QString modulusUnit, lengthUnit, forceUnit; // e.g. "GPa", "mm", "Newton"
    // For the caption of a kept picture: the materials chosen and the friction coefficient.
    QString material1, material2, friction;
    // Partial and no slip: the slip option and the tangential force as the report states them
    // ("Slip option = Partial slip;  Tangential force = 1.5 N"); empty for sliding.
    QString slip;
    // The same for the export's description: the tangential force on, and with partial or no
    // slip the option's name and the force as typed (empty for sliding).
    bool tangentialLoad = false;
    QString slipOption, Ftan;
};

// The two description lines, each ending with CR LF. With the tangential force on, the second
// line goes on with "Friction=" and, for partial and no slip, "Slip=" and "Ftan=" with its unit.
QString exportDescriptionLines(const ExportDescription& d);
// The same two lines without their line ends, for a picture's caption.
QStringList exportDescriptionList(const ExportDescription& d);

// The header line and the data lines of the set (values divided by the unit divisors and
// written in `locale`), lines separated by CR LF, no line end after the last one. Empty when
// the set's array holds no samples.
QString exportDataText(const GraphData& g, GraphDataSet set, bool si, const QLocale& locale);

// Path of the file an export into `folder` writes: the set's name with " 0" before ".csv"
// when no file of the plain name exists, else the first free number from 1 on.
QString exportFilePath(const QString& folder, GraphDataSet set);
// The same for any file name ending in ".csv".
QString numberedExportPath(const QString& folder, const QString& name);

struct ExportResult {
    bool ok = false;
    QString folder;   // the folder used, with a trailing separator (to keep as sDataFolder)
    QString filePath; // the file written
    QString error;    // why nothing was written
};

// Writes the set into `folderText` (the documents folder when empty; created when missing,
// one level) atomically, in Latin-1 with CR LF line ends.
ExportResult exportGraphData(const QString& folderText, const GraphData& g, GraphDataSet set, bool si,
                             const ExportDescription& description, const QLocale& locale);

// The grid of a contour: a header "X [µm];Z [µm];<name> [MPa]" (mil and psi in imperial units)
// and one line per grid point with x, the depth coordinate -z and the component's value, in the
// number format of the other exports. Empty when the field has no such component.
QString contourGridText(const StressGrid& field, int component, const QString& componentName, bool si,
                        const QLocale& locale);
// Writes it with the description lines to "Contour <name> <n>.csv" in the folder, as the
// data sets are written.
ExportResult exportContourGrid(const QString& folderText, const StressGrid& field, int component,
                               const QString& componentName, bool si, const ExportDescription& description,
                               const QLocale& locale);

// A number as the exports write it: up to 15 significant digits, the locale's decimal separator
// (a Latin-1 one), no group separators.
QString exportNumberText(double v, const QLocale& locale);
// Writes the description lines and `data` atomically to `path` in Latin-1, as the exports are
// written. False, with the reason, when it cannot.
bool writeExportText(const QString& path, const QString& data, const ExportDescription& description, QString& error);

// The folder box's text rules: doubled backslashes reduced, a leading stray backslash removed.
QString normaliseFolderText(const QString& text);
// True when the folder text names an absolute folder (a drive "X:\" or, outside Windows, "/").
bool isValidFolderText(const QString& text);
// The folder box's key filter: false when the character code typed into `text` is refused.
bool folderKeyAccepted(const QString& text, int keyAscii);

} // namespace calvoro
