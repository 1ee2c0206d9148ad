// Export of the sampled graph data to semicolon-separated text files: one column per curve,
// one line per sample point, values divided by the divisor of their quantity in the chosen
// unit system (SI: µm, MPa, N; imperial: mil, psi, Lbf).
#include "graphs/graphexport.h"

#include "session/units.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <cmath>
#include <vector>

namespace calvoro {

namespace {

// Picks which display divisor a column's SI values are divided by before they are written.
enum class ExportQuantity { Length, Stress, Force };

// One column of the file: the grid row it reads across every sample, and the quantity whose
// divisor scales it.
struct Column {
    int row;
    ExportQuantity quantity;
};

// An enum value outside the switch falls through to 1.0, so its values would be written in SI.
double divisor(ExportQuantity q, bool si) {
    switch (q) {
    case ExportQuantity::Length:
        return displayDivisor(DisplayQuantity::SmallLength, si);
    case ExportQuantity::Stress:
        return displayDivisor(DisplayQuantity::Stress, si);
    case ExportQuantity::Force:
        return displayDivisor(DisplayQuantity::Force, si);
    }
    return 1.0;
}

// Some data sets share one grid and differ only in the rows written. StressZ and TrescaMises both
// read StressesZ, both force sets read ForceDz, and the line contact's two depth sets read
// StressesLineZ. columnsOf picks the rows.
const StressGrid& arrayOf(const GraphData& g, GraphDataSet set) {
    switch (set) {
    case GraphDataSet::StressZ:
    case GraphDataSet::TrescaMises:
        return g.StressesZ;
    case GraphDataSet::StressXY:
        return g.StressesXY;
    case GraphDataSet::Deflection:
        return g.dDzOut;
    case GraphDataSet::ForceImpression:
    case GraphDataSet::ForceImpressionLine:
        return g.ForceDz;
    case GraphDataSet::StressZLine:
    case GraphDataSet::TrescaMisesLine:
        return g.StressesLineZ;
    }
    return g.StressesZ;
}

// The columns must match, in count and order, the fields of dataSetHeader for the same set: 11,
// 12, 6, 5, 2, 8 and 5 for the sets in the order listed. Body 2's stress rows are body 1's rows
// shifted by ZBody2 or XYBody2. A change here needs the matching change there.
std::vector<Column> columnsOf(GraphDataSet set) {
    const ExportQuantity L = ExportQuantity::Length, S = ExportQuantity::Stress;
    switch (set) {
    case GraphDataSet::StressZ:
        return {{ZCoord, L},         {ZSx1, S},          {ZSy1, S},          {ZSz, S},          {ZTauA1, S},
                {ZTauB1, S},         {ZSx1 + ZBody2, S}, {ZSy1 + ZBody2, S}, {ZSz + ZBody2, S}, {ZTauA1 + ZBody2, S},
                {ZTauB1 + ZBody2, S}};
    case GraphDataSet::StressXY:
        return {{XYx, L},        {XYSxAlongX1, S},           {XYSyAlongX1, S},
                {XYSzAlongX, S}, {XYSxAlongX1 + XYBody2, S}, {XYSyAlongX1 + XYBody2, S},
                {XYy, L},        {XYSxAlongY1, S},           {XYSyAlongY1, S},
                {XYSzAlongY, S}, {XYSxAlongY1 + XYBody2, S}, {XYSyAlongY1 + XYBody2, S}};
    case GraphDataSet::Deflection:
        return {{DzX, L}, {DzAlongX1, L}, {DzAlongX2, L}, {DzY, L}, {DzAlongY1, L}, {DzAlongY2, L}};
    case GraphDataSet::TrescaMises:
        return {{ZCoord, L}, {ZTresca1, S}, {ZMises1, S}, {ZTresca1 + ZBody2, S}, {ZMises1 + ZBody2, S}};
    case GraphDataSet::ForceImpression:
    case GraphDataSet::ForceImpressionLine:
        return {{FdzForce, ExportQuantity::Force}, {FdzApproach, L}};
    case GraphDataSet::StressZLine:
        // The line contact keeps a single row for Sx, Sz and Shear-XZ, shared by both bodies, and
        // separate rows for Sy and Shear-YZ; the header mirrors this with "body 1&2".
        return {{LZCoord, L}, {LZSx, S}, {LZSy1, S}, {LZSy2, S}, {LZSz, S}, {LZTauXZ, S}, {LZTauYZ1, S}, {LZTauYZ2, S}};
    case GraphDataSet::TrescaMisesLine:
        return {{LZCoord, L}, {LZTresca1, S}, {LZMises1, S}, {LZTresca2, S}, {LZMises2, S}};
    }
    return {};
}

// General number format with up to 15 significant digits and the locale's decimal separator.
// Digits, sign and exponent stay ASCII so the Latin-1 file can hold every number.
QString numberText(double v, const QChar& decimalPoint) {
    if (v == 0 || !std::isfinite(v))
        v = 0; // no "-0"; a value that cannot be written is written as 0 rather than as text
    // The C locale gives ASCII digits and '.' with no group separators. Only the point is then
    // swapped, so 0.25 with a ',' separator becomes "0,25".
    QString text = QLocale::c().toString(v, 'g', 15);
    if (decimalPoint != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), decimalPoint);
    return text;
}

// Every line of an export, the description lines included, ends in CR LF; the data's last line has
// none.
constexpr const char* kCrLf = "\r\n";
// Far beyond any real folder: the numbering never searches for ever.
constexpr int kMaxFileNumber = 1000000;

} // namespace

// Maps an option name to its data set only when the option's contact kind matches `lineContact`.
// For example, "optDz" with a line contact is refused. On false, `set` is left unchanged.
bool dataSetForOption(bool lineContact, const QString& optionName, GraphDataSet& set) {
    struct Option {
        const char* name;
        bool line;
        GraphDataSet set;
    };
    static const Option options[] = {
        {"optSxyzt", false, GraphDataSet::StressZ},
        {"optSxyZ0", false, GraphDataSet::StressXY},
        {"optDz", false, GraphDataSet::Deflection},
        {"optTresca", false, GraphDataSet::TrescaMises},
        {"optForceDz", false, GraphDataSet::ForceImpression},
        {"optStressLine", true, GraphDataSet::StressZLine},
        {"optTrescaLine", true, GraphDataSet::TrescaMisesLine},
        {"optForceDzLine", true, GraphDataSet::ForceImpressionLine},
    };
    for (const Option& o : options)
        if (o.line == lineContact && optionName == QLatin1String(o.name)) {
            set = o.set;
            return true;
        }
    return false;
}

// These names are also the stems that numberedExportPath numbers, so two sets never share a file
// name.
QString dataSetName(GraphDataSet set) {
    switch (set) {
    case GraphDataSet::StressZ:
        return QStringLiteral("Stress along Z-axis.csv");
    case GraphDataSet::StressXY:
        return QStringLiteral("Stress along X- and Y-axis.csv");
    case GraphDataSet::Deflection:
        return QStringLiteral("Deflection.csv");
    case GraphDataSet::TrescaMises:
        return QStringLiteral("Tresca and von Mises yield stress.csv");
    case GraphDataSet::ForceImpression:
        return QStringLiteral("Force vs Impression.csv");
    case GraphDataSet::StressZLine:
        return QStringLiteral("Stress along Z-axis - Line.csv");
    case GraphDataSet::TrescaMisesLine:
        return QStringLiteral("Tresca and von Mises yield stress - Line.csv");
    case GraphDataSet::ForceImpressionLine:
        return QStringLiteral("Force vs Impression - Line.csv");
    }
    return {};
}

// Each template uses %L and %S for the length and stress units, filled in after the switch, so
// each unit text is built once. Each unit comes in brackets, such as "[MPa]". A set missing from
// the switch returns an empty header.
QString dataSetHeader(GraphDataSet set, bool si) {
    // The units as the window shows them (µm, which the Latin-1 file holds as one byte, and mil;
    // MPa and psi; N and Lbf), not the design's ASCII "um".
    auto unit = [si](DisplayQuantity q) {
        return QLatin1Char('[') + QString::fromStdString(displayCaption(q, si)) + QLatin1Char(']');
    };
    const QString len = unit(DisplayQuantity::SmallLength);
    const QString str = unit(DisplayQuantity::Stress);
    QString h;
    switch (set) {
    case GraphDataSet::StressZ:
        h = "Z %L body 1;Sx(z) %S body 1;Sy(z) %S body 1;Sz(z) %S body 1;Shear-XZ(z) %S body 1;Shear-YZ(z) %S body 1;"
            "Sx(z) %S body 2;Sy(z) %S body 2;Sz(z) %S body 2;Shear-XZ(z) %S body 2;Shear-YZ(z) %S body 2";
        break;
    case GraphDataSet::StressXY:
        h = "X %L;Sx(x) %S body 1;Sy(x) %S body 1;Sz(x) %S body 1&2;Sx(x) %S body 2;Sy(x) %S body 2;"
            "Y %L body 1;Sx(y) %S body 1;Sy(y) %S body 1;Sz(y) %S body 1&2;Sx(y) %S body 2;Sy(y) %S body 2";
        break;
    case GraphDataSet::Deflection:
        h = "X %L;dZ(x) %L body 1;dZ(x) %L body 2;Y %L;dZ(y) %L body 1;dZ(y) %L body 2";
        break;
    case GraphDataSet::TrescaMises:
    case GraphDataSet::TrescaMisesLine:
        h = "Z %L;Tresca(z) %S body 1;von Mises(z) %S body 1;Tresca(z) %S body 2;von Mises(z) %S body 2";
        break;
    case GraphDataSet::ForceImpression:
    case GraphDataSet::ForceImpressionLine:
        // The force unit has no placeholder of its own, so it is put in directly.
        h = "Force " + unit(DisplayQuantity::Force) + ";Impression %L";
        break;
    case GraphDataSet::StressZLine:
        h = "Z %L;Sx(z) %S body 1&2;Sy(z) %S body 1;Sy(z) %S body 2;Sz(z) %S body 1&2;"
            "Shear-XZ(z) %S body 1&2;Shear-YZ(z) %S body 1;Shear-YZ(z) %S body 2";
        break;
    }
    h.replace(QLatin1String("%L"), len);
    h.replace(QLatin1String("%S"), str);
    return h;
}

// Builds two semicolon-separated lines: the contact kind and the materials, then the radii, the
// force and, with a tangential load, the friction. Slip and Ftan are added only when a slip option
// is named.
QStringList exportDescriptionList(const ExportDescription& d) {
    auto valueWithUnit = [](const QString& value, const QString& unit) {
        return value + QStringLiteral(" [") + unit + QLatin1Char(']');
    };
    // An infinite radius is written as "inf" with no unit; R11 is always given as a finite value.
    auto radius = [&](const char* name, const QString& value, bool infinite) {
        return QLatin1String(name) + (infinite ? QStringLiteral("inf") : valueWithUnit(value, d.lengthUnit));
    };
    QStringList one{d.lineContact ? QStringLiteral("Line contact") : QStringLiteral("Elliptical contact"),
                    "E1=" + valueWithUnit(d.E1, d.modulusUnit), "E2=" + valueWithUnit(d.E2, d.modulusUnit),
                    "Nu1=" + d.Nu1, "Nu2=" + d.Nu2};
    QStringList two{radius("R11=", d.R11, false), radius("R12=", d.R12, d.inf12), radius("R21=", d.R21, d.inf21),
                    radius("R22=", d.R22, d.inf22), "Force=" + valueWithUnit(d.Fn, d.forceUnit)};
    // What the picture's caption states of the tangential force, after the designed fields.
    if (d.tangentialLoad) {
        two << "Friction=" + d.friction;
        if (!d.slipOption.isEmpty())
            two << "Slip=" + d.slipOption << "Ftan=" + valueWithUnit(d.Ftan, d.forceUnit);
    }
    return {one.join(QLatin1Char(';')), two.join(QLatin1Char(';'))};
}

// A line ending follows even the last description line, so the data's header starts a line of its
// own.
QString exportDescriptionLines(const ExportDescription& d) {
    return exportDescriptionList(d).join(QLatin1String(kCrLf)) + QLatin1String(kCrLf);
}

QString exportDataText(const GraphData& g, GraphDataSet set, bool si, const QLocale& locale) {
    const StressGrid& a = arrayOf(g, set);
    const std::vector<Column> columns = columnsOf(set);
    // needRows is the highest row any column reads, plus one. For example, a StressZ grid lacking
    // body 2's last shear row gives empty text, and writeExport reports that as no data.
    int needRows = 0;
    for (const Column& c : columns)
        needRows = std::max(needRows, c.row + 1);
    if (a.empty() || a.rows < needRows || a.cols < 1)
        return {};
    const QString dp = locale.decimalPoint();
    // A separator that is not a single Latin-1 character cannot be written to the file.
    const QChar decimalPoint = dp.size() == 1 && dp.at(0).unicode() < 256 ? dp.at(0) : QLatin1Char('.');
    // The line contact's depth curves carry one more separator at the end of each data line.
    const bool trailing = set == GraphDataSet::StressZLine;
    // The header comes first, then one line per grid column.
    QStringList lines{dataSetHeader(set, si)};
    // The array's own length, not the interval count of the curve sampled last.
    for (int i = 0; i < a.cols; ++i) {
        QStringList fields;
        // Each value is divided by its own quantity's divisor, so lengths and stresses in one line
        // use different scales.
        for (const Column& c : columns)
            fields << numberText(a.at(c.row, i) / divisor(c.quantity, si), decimalPoint);
        // Only StressZLine gets the extra ';' at the end of each line, not its header.
        lines << fields.join(QLatin1Char(';')) + (trailing ? QStringLiteral(";") : QString());
    }
    return lines.join(QLatin1String(kCrLf));
}

QString exportFilePath(const QString& folder, GraphDataSet set) {
    return numberedExportPath(folder, dataSetName(set));
}

// Numbering starts at 0 whenever the plain name is free, so "Deflection.csv" becomes "Deflection
// 0.csv". The test looks at the plain name only. When the plain name exists, the first free number
// from 1 is used: with " 1" taken, " 2". After kMaxFileNumber it returns empty.
QString numberedExportPath(const QString& folder, const QString& name) {
    QDir dir(QDir::fromNativeSeparators(folder));
    // Only the file name loses its ".csv": a folder whose name holds ".csv" stays as it is.
    const QString stem = name.endsWith(QLatin1String(".csv")) ? name.left(name.size() - 4) : name;
    auto numbered = [&](int n) { return dir.filePath(stem + QLatin1Char(' ') + QString::number(n) + ".csv"); };
    if (!QFileInfo::exists(dir.filePath(name)))
        return numbered(0);
    for (int n = 1; n <= kMaxFileNumber; ++n)
        if (!QFileInfo::exists(numbered(n)))
            return numbered(n);
    return {};
}

namespace {

// Writes the description lines and `data` to a numbered file of `name` in the folder.
ExportResult writeExport(const QString& folderText, const QString& name, const QString& data,
                         const ExportDescription& description) {
    // The folder is normalised to '/' with a trailing slash, and an empty entry falls back to
    // Documents. r.folder is set before any check, so every error message and the caller get it.
    ExportResult r;
    QString folder = QDir::fromNativeSeparators(folderText.trimmed());
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    r.folder = QDir::toNativeSeparators(folder);
    // Empty data is refused before the folder is made, so a failed export creates nothing.
    if (data.isEmpty()) {
        r.error = QStringLiteral("No sampled data to export");
        return r;
    }
    QDir dir(folder);
    // One level is created, as the user typed it; a missing parent is an error.
    if (!dir.exists() && !QDir().mkdir(folder)) {
        r.error = QStringLiteral("Could not create the folder ") + r.folder;
        return r;
    }
    const QString path = numberedExportPath(folder, name);
    if (path.isEmpty()) {
        r.error = QStringLiteral("No free file name in ") + r.folder;
        return r;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit. A failed write
    // leaves no partial file and no changed old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        r.error = file.errorString();
        return r;
    }
    // The whole text goes out as Latin-1, which is why numbers stay ASCII and units use only
    // Latin-1 characters.
    file.write((exportDescriptionLines(description) + data).toLatin1());
    if (!file.commit()) {
        r.error = file.errorString();
        return r;
    }
    r.filePath = QDir::toNativeSeparators(path);
    r.ok = true;
    return r;
}

// Uses the same rule as exportDataText's own separator choice, so every export writes decimals
// alike.
QChar fileDecimalPoint(const QLocale& locale) {
    const QString dp = locale.decimalPoint();
    // A separator that is not a single Latin-1 character cannot be written to the file.
    return dp.size() == 1 && dp.at(0).unicode() < 256 ? dp.at(0) : QLatin1Char('.');
}

} // namespace

ExportResult exportGraphData(const QString& folderText, const GraphData& g, GraphDataSet set, bool si,
                             const ExportDescription& description, const QLocale& locale) {
    return writeExport(folderText, dataSetName(set), exportDataText(g, set, si, locale), description);
}

// Rows 0 and 1 of the field hold x and depth, so a component must be row 2 or later. Each grid
// column gives one line of x, depth and value.
QString contourGridText(const StressGrid& field, int component, const QString& componentName, bool si,
                        const QLocale& locale) {
    if (component < 2 || component >= field.rows || field.cols < 1)
        return {};
    const QChar decimalPoint = fileDecimalPoint(locale);
    const double length = divisor(ExportQuantity::Length, si), stress = divisor(ExportQuantity::Stress, si);
    // A file of this program's own beyond the designed sets: the micro sign, which Latin-1 holds.
    const QString lu = si ? QStringLiteral("\u00b5m") : QStringLiteral("mil");
    const QString su = si ? QStringLiteral("MPa") : QStringLiteral("psi");
    QStringList lines{QStringLiteral("X [%1];Z [%1];%2 [%3]").arg(lu, componentName, su)};
    // Depths as coordinates below the surface (negative), as in the line-graph exports.
    for (int n = 0; n < field.cols; ++n)
        lines << numberText(field.at(0, n) / length, decimalPoint) + QLatin1Char(';') +
                     numberText(-field.at(1, n) / length, decimalPoint) + QLatin1Char(';') +
                     numberText(field.at(component, n) / stress, decimalPoint);
    return lines.join(QLatin1String(kCrLf));
}

// The file is "Contour <name>.csv", numbered like the data sets in the same folder.
ExportResult exportContourGrid(const QString& folderText, const StressGrid& field, int component,
                               const QString& componentName, bool si, const ExportDescription& description,
                               const QLocale& locale) {
    return writeExport(folderText, QStringLiteral("Contour ") + componentName + QStringLiteral(".csv"),
                       contourGridText(field, component, componentName, si, locale), description);
}

// Lets other writers format numbers exactly as the data files do: up to 15 significant digits, the
// file's decimal point, and 0 for non-finite values.
QString exportNumberText(double v, const QLocale& locale) {
    return numberText(v, fileDecimalPoint(locale));
}

// Writes to exactly `path`, with no numbering and no folder creation; the description lines still
// come first.
bool writeExportText(const QString& path, const QString& data, const ExportDescription& description, QString& error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    file.write((exportDescriptionLines(description) + data).toLatin1());
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

// The loop runs while a backslash pair starts at index 1 or later, and each pass halves every
// pair. Three backslashes therefore take two passes. A pair at the very start is halved only along
// with a later one. A leading backslash is then dropped, or else a backslash in second place.
QString normaliseFolderText(const QString& text) {
    QString t = text;
    const QString doubled = QStringLiteral("\\\\");
    while (t.indexOf(doubled, 1) >= 0)
        t.replace(doubled, QStringLiteral("\\"));
    if (t.startsWith(QLatin1Char('\\')))
        t.remove(0, 1);
    else if (t.size() >= 2 && t.at(1) == QLatin1Char('\\'))
        t.remove(t.indexOf(QLatin1Char('\\')), 1);
    return t;
}

// The accepted shape is one character, then ":\" at positions 1 and 2, as in a drive path. Text
// shorter than three characters never matches.
bool isValidFolderText(const QString& text) {
    if (text.mid(1, 2) == QLatin1String(":\\"))
        return true;
#ifndef Q_OS_WIN
    // Outside Windows a folder is absolute from the root.
    if (text.startsWith(QLatin1Char('/')))
        return true;
#endif
    return false;
}

// Codes 8, 9, 10 and 13 (backspace, tab, line feed, carriage return) always pass. Other control
// codes are refused. A colon is refused once a backslash stands at index 2 or later. The
// characters listed are refused, and '/' too on Windows.
bool folderKeyAccepted(const QString& text, int keyAscii) {
    switch (keyAscii) {
    case 8:
    case 9:
    case 10:
    case 13:
        return true;
    default:
        break;
    }
    if (keyAscii == ':' && text.indexOf(QLatin1Char('\\'), 2) >= 0)
        return false;
    if (keyAscii < 32)
        return false;
    switch (keyAscii) {
    case '*':
    case '<':
    case '>':
    case '?':
    case '|':
    case '~':
        return false;
#ifdef Q_OS_WIN
    case '/':
        return false;
#endif
    default:
        return true;
    }
}

} // namespace calvoro
