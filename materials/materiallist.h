#pragma once
// The material list MatList.csv: a header line, then one material per line with
// seven comma-separated fields (name, code, E [GPa], Poisson's ratio, maximum
// stress [MPa], E [ksi], maximum stress [psi]). Loading cleans, pads, sorts and
// presents it; the embedded default list stands in for a missing file.
#include <QString>
#include <QStringList>
#include <QVector>

class QComboBox;
class QListWidget;

namespace calvoro {

class Services;

// Field positions of a material line.
enum MaterialField {
    MatName = 0,
    MatCode = 1,
    MatEmodGPa = 2,
    MatNu = 3,
    MatSigmaMPa = 4,
    MatEmodKsi = 5,
    MatSigmaPsi = 6
};

// A file this large or larger is not used at all.
constexpr qint64 materialListSizeLimit = 50000;

// The fixed header line, without a line break.
QString materialListHeader();
// The embedded default list: the header and 19 materials, CR LF after each line.
QString defaultMaterialList();

// Number of occurrences of delimiter in text (each search starts one character
// after the previous hit). Always true.
bool CountDelimters(const QString& text, const QString& delimiter, int& count);

// True when every character is one of "0123456789." (also for an empty text).
bool IsDigitsOnly(const QString& text);

// Sorts lines[first..last] in place, ascending: Hoare partitions on the middle
// line (ordinal comparison) down to ranges of 51 lines or fewer, which are sorted
// by insertion ignoring letter case.
void SortLines(QStringList& lines, int first, int last);

// "Name, Code" of a material line, both trimmed; empty when either is empty
// (such a line is kept but never offered).
QString materialDisplayText(const QString& line);

// A field read with the lenient leading-number parse; 0 when missing or not a number.
double materialNumber(const QString& line, int field);

// A material's values in SI units: one Young's modulus and one maximum stress (Pa), whatever the
// unit system shown, and its Poisson's ratio. The SI pair of the line holds them; a field of the
// imperial pair counts only where its SI partner is empty or no positive number (a line that
// another program wrote in imperial units alone).
struct MaterialValues {
    double modulus = 0, ratio = 0, maxStress = 0;
};
MaterialValues materialValues(const QString& line);

// Whether a body's numbers, as shown in a unit system (GPa and MPa, or ksi and psi), are the
// material's: its values in that system to the five digits a converted number shows, or the
// line's own pair of that system (what older versions showed of it).
bool materialHasValues(const QString& line, bool si, double modulus, double ratio, double maxStress);

// One entry of a list control: its text and the index of its line in the sorted list.
struct MaterialEntry {
    QString text;
    int line = -1;
};

// Result of cleaning and sorting: whether the control gets its first entry at all,
// and the material entries that follow it.
struct MaterialListLoad {
    bool filled = false;
    QVector<MaterialEntry> entries;
};

// Reads (unless bSkipRead), cleans, pads and sorts the list; strMatList returns the
// sorted lines joined by CR LF without the header. The first line of the file is the header
// unless it is a material (a list saved without its header): then it is kept as one. A padded list that came from the
// file is written back with the fixed header.
MaterialListLoad loadMaterialList(Services& services, QString& strMatList, bool bSkipRead, const QString& sMatListPath);

// The loader with a list control as target: the control is cleared, then gets
// strFirstLine (item data -1) and one entry per named material (item data: the
// line's index in the sorted list). Signals of the control are blocked meanwhile.
void LoadMaterialLists(Services& services, QComboBox* target, QString& strMatList, const QString& strFirstLine,
                       bool bSkipRead, const QString& sMatListPath);
void LoadMaterialLists(Services& services, QListWidget* target, QString& strMatList, const QString& strFirstLine,
                       bool bSkipRead, const QString& sMatListPath);

// The text with every line end (CR LF, LF alone as Linux editors write it, CR alone) as CR LF.
QString withCrLfLineEnds(QString text);

// Whether the list file may be replaced by a list the program built from what it loaded: true
// for a missing file and for one that gave material lines or holds no more than the header;
// false for a file that is too large, unreadable, or holds text that gave no material line
// (replacing it would lose what the user stored there).
bool materialListFileReplaceable(const QString& sMatListPath);

// The sorted list text split into its lines (empty list for an empty text).
QStringList splitMaterialLines(const QString& strMatList);

} // namespace calvoro
