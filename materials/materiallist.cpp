#include "materials/materiallist.h"

#include "settings/diskrw.h"
#include "session/numbertext.h"
#include "session/units.h"
#include "settings/settingsfile.h"
#include "support/errorlog.h"
#include "support/services.h"

#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QLocale>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <cmath>
#include <exception>

namespace calvoro {

namespace {

const QString crlf = QStringLiteral("\r\n");
const QString sixCommas = QStringLiteral(",,,,,,");

// Resource texts may have lost their CR of CR LF on the way into the build.
QString resourceText(const QString& name) {
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    QString text = QString::fromLatin1(f.readAll());
    text.replace(crlf, QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), crlf);
    return text;
}

// A field that begins with a number ("210", "0.3", "-1", ".5"), as a material's values do and
// the header's captions do not.
bool beginsWithNumber(const QString& field) {
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d|\\.\\d)"));
    return number.match(field).hasMatch();
}

// A line that is a material: a name, a code and one of the values the list keeps in SI units.
// A list saved without its header starts with such a line; it must not be taken for the header
// (it would be lost from the boxes and from every rewrite of the file).
bool isMaterialLine(const QString& line) {
    const QStringList f = line.split(QLatin1Char(','));
    if (f.size() <= MatSigmaMPa || f.at(MatName).trimmed().isEmpty() || f.at(MatCode).trimmed().isEmpty())
        return false;
    return beginsWithNumber(f.at(MatEmodGPa)) || beginsWithNumber(f.at(MatNu)) || beginsWithNumber(f.at(MatSigmaMPa));
}

// The text after the header line: everything after the first CR LF (a text without one is all
// header), unless the first line is a material.
QString withoutHeaderLine(const QString& text) {
    const int firstBreak = int(text.indexOf(crlf));
    const QString first = firstBreak < 0 ? text : text.left(firstBreak);
    if (isMaterialLine(first))
        return text;
    return firstBreak < 0 ? QString() : text.mid(firstBreak + 2);
}

// Steps 4 to 6 of loading: the header line goes, empty and six-comma rows go, and so do the
// line breaks around the list.
QString cleanedMaterialText(QString text) {
    text = withoutHeaderLine(text);
    text.replace(crlf + crlf, crlf);
    text.remove(crlf + sixCommas);
    while (text.startsWith(crlf))
        text.remove(0, 2);
    while (text.endsWith(crlf))
        text.chop(2);
    return text;
}

QString wholeNumberText(double v) {
    return QString::number(std::round(v), 'f', 0);
}

// Pads a line of five or fewer commas to seven fields; a missing imperial value
// is derived from its SI partner. Returns true when the line was padded.
bool padLine(QString& line) {
    int commas = 0;
    CountDelimters(line, QStringLiteral(","), commas);
    if (commas > 5)
        return false;
    line += QString(6 - commas, QLatin1Char(','));
    QStringList f = line.split(QLatin1Char(','));
    if (f.at(MatEmodKsi).isEmpty() && !f.at(MatEmodGPa).isEmpty())
        f[MatEmodKsi] = IsDigitsOnly(f.at(MatEmodGPa))
                            ? wholeNumberText(leadingNumber(f.at(MatEmodGPa)) * 1e9 / kPascalsPerKsi)
                            : QStringLiteral("1");
    if (f.at(MatSigmaPsi).isEmpty() && !f.at(MatSigmaMPa).isEmpty())
        f[MatSigmaPsi] = IsDigitsOnly(f.at(MatSigmaMPa))
                             ? wholeNumberText(leadingNumber(f.at(MatSigmaMPa)) * 1e6 / kPascalsPerPsi)
                             : QStringLiteral("1");
    line = f.join(QLatin1Char(','));
    return true;
}

void insertionSort(QStringList& lines, int first, int last) {
    for (int i = first + 1; i <= last; ++i) {
        const QString line = lines.at(i);
        int j = i - 1;
        // ">=": a line goes before earlier lines that compare equal to it.
        while (j >= first && QString::compare(lines.at(j), line, Qt::CaseInsensitive) >= 0) {
            lines[j + 1] = lines.at(j);
            --j;
        }
        lines[j + 1] = line;
    }
}

int hoarePartition(QStringList& lines, int first, int last) {
    const QString pivot = lines.at((first + last) / 2);
    int i = first - 1;
    int j = last + 1;
    for (;;) {
        do {
            ++i;
        } while (QString::compare(lines.at(i), pivot, Qt::CaseSensitive) < 0);
        do {
            --j;
        } while (QString::compare(lines.at(j), pivot, Qt::CaseSensitive) > 0);
        if (i >= j)
            return j;
        lines.swapItemsAt(i, j);
    }
}

void logLoaderError(Services& services, const QString& description, int position, const QString& line,
                    const QString& strMatList) {
    QString text = ErrorCalvoroLogSink::generalDateText() + crlf;
    text += QStringLiteral("Sub-procedure: basLoadMaterialProperties.LoadMaterialLists") + crlf;
    text += description + crlf;
    text += QStringLiteral("Positie=") + QString::number(position) + crlf;
    text += QStringLiteral("sMatListM(i)") + line + crlf;
    const QStringList fields = line.split(QLatin1Char(','));
    if (fields.size() > 2)
        text += QStringLiteral("sMatM(2)") + fields.at(2) + crlf;
    text += QStringLiteral("strMatList=") + strMatList + crlf;
    text += QStringLiteral("Einde strMatList") + crlf;
    text += crlf;
    WriteErrorLog(services, text);
}

// The first entry (bound to no line) and one entry per named material, unless the
// list gave no text at all; add(text, line) adds one entry to the control.
template <class AddEntry> void addEntries(const MaterialListLoad& load, const QString& strFirstLine, AddEntry add) {
    if (!load.filled)
        return;
    add(strFirstLine, -1);
    for (const MaterialEntry& e : load.entries)
        add(e.text, e.line);
}

} // namespace

QString materialListHeader() {
    QString h = resourceText(QStringLiteral(":/materials/1STMATREGEL.txt"));
    while (h.endsWith(crlf))
        h.chop(2);
    return h;
}

QString defaultMaterialList() {
    return resourceText(QStringLiteral(":/materials/MATLIST.csv"));
}

bool CountDelimters(const QString& text, const QString& delimiter, int& count) {
    count = 0;
    if (delimiter.isEmpty())
        return true;
    int from = 0;
    for (;;) {
        const int hit = int(text.indexOf(delimiter, from));
        if (hit < 0)
            break;
        ++count;
        from = hit + 1;
    }
    return true;
}

bool IsDigitsOnly(const QString& text) {
    for (QChar c : text)
        if (!(c.unicode() >= '0' && c.unicode() <= '9') && c != QLatin1Char('.'))
            return false;
    return true;
}

void SortLines(QStringList& lines, int first, int last) {
    if (first < 0 || last >= lines.size())
        return;
    // The smaller part is sorted by recursion, the larger one by the loop, so the
    // recursion stays shallow.
    while (last > first) {
        if (last - first <= 50) {
            insertionSort(lines, first, last);
            return;
        }
        const int split = hoarePartition(lines, first, last);
        if (split - first < last - split) {
            SortLines(lines, first, split);
            first = split + 1;
        } else {
            SortLines(lines, split + 1, last);
            last = split;
        }
    }
}

QString materialDisplayText(const QString& line) {
    const QStringList f = line.split(QLatin1Char(','));
    if (f.size() < 2)
        return QString();
    const QString name = f.at(MatName).trimmed();
    const QString code = f.at(MatCode).trimmed();
    if (name.isEmpty() || code.isEmpty())
        return QString();
    return name + QStringLiteral(", ") + code;
}

double materialNumber(const QString& line, int field) {
    const QStringList f = line.split(QLatin1Char(','));
    if (field < 0 || field >= f.size())
        return 0.0;
    return leadingNumber(f.at(field));
}

MaterialValues materialValues(const QString& line) {
    auto value = [&line](int siField, int imperialField, double siUnit, double imperialUnit) {
        const double si = materialNumber(line, siField);
        if (si > 0)
            return si * siUnit;
        const double imperial = materialNumber(line, imperialField);
        return imperial > 0 ? imperial * imperialUnit : si * siUnit;
    };
    MaterialValues v;
    v.modulus = value(MatEmodGPa, MatEmodKsi, 1e9, kPascalsPerKsi);
    v.ratio = materialNumber(line, MatNu);
    v.maxStress = value(MatSigmaMPa, MatSigmaPsi, 1e6, kPascalsPerPsi);
    return v;
}

bool materialHasValues(const QString& line, bool si, double modulus, double ratio, double maxStress) {
    // Materials of a list differ by far more than the rounding of a shown number.
    auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-4 * std::max(std::fabs(a), std::fabs(b)); };
    const MaterialValues v = materialValues(line);
    const double modulusUnit = si ? 1e9 : kPascalsPerKsi, stressUnit = si ? 1e6 : kPascalsPerPsi;
    const bool modulusAgrees =
        near(modulus, v.modulus / modulusUnit) || near(modulus, materialNumber(line, si ? MatEmodGPa : MatEmodKsi));
    const bool stressAgrees = near(maxStress, v.maxStress / stressUnit) ||
                              near(maxStress, materialNumber(line, si ? MatSigmaMPa : MatSigmaPsi));
    return modulusAgrees && near(ratio, v.ratio) && stressAgrees;
}

QString withCrLfLineEnds(QString text) {
    text.replace(crlf, QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), crlf);
    return text;
}

bool materialListFileReplaceable(const QString& sMatListPath) {
    const QFileInfo info(sMatListPath);
    if (!info.exists())
        return true;
    if (!info.isFile() || info.size() >= materialListSizeLimit)
        return false;
    QFile f(sMatListPath);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QString text = withCrLfLineEnds(QString::fromLatin1(f.readAll()));
    if (f.error() != QFileDevice::NoError)
        return false;
    if (!cleanedMaterialText(text).isEmpty())
        return true;
    // No material line: an empty file or the header alone holds nothing to lose; any other text
    // is a list the loader could not read.
    const QString firstLine = text.left(int(text.indexOf(crlf))).trimmed();
    return firstLine.isEmpty() || firstLine == materialListHeader();
}

QStringList splitMaterialLines(const QString& strMatList) {
    if (strMatList.isEmpty())
        return QStringList();
    return strMatList.split(crlf);
}

MaterialListLoad loadMaterialList(Services& services, QString& strMatList, bool bSkipRead,
                                  const QString& sMatListPath) {
    MaterialListLoad result;
    int position = 1;
    QString currentLine;
    try {
        bool fromFile = false;
        if (!bSkipRead) {
            strMatList.clear();
            position = 10;
            const QFileInfo info(sMatListPath);
            if (!sMatListPath.isEmpty() && info.isFile()) {
                if (info.size() >= materialListSizeLimit)
                    return result;
                bool read = false;
                strMatList = ReadMatListFile(services, sMatListPath, read);
                fromFile = read && !strMatList.isEmpty();
            }
            position = 20;
            if (strMatList.isEmpty())
                strMatList = defaultMaterialList();
            strMatList = withCrLfLineEnds(strMatList);
            // The first line is the header, whatever it holds, unless it is a material.
            position = 30;
            strMatList = withoutHeaderLine(strMatList);
            position = 40;
            strMatList.replace(crlf + crlf, crlf);
            strMatList.remove(crlf + sixCommas);
        }
        position = 50;
        while (strMatList.startsWith(crlf))
            strMatList.remove(0, 2);
        position = 60;
        while (strMatList.endsWith(crlf))
            strMatList.chop(2);
        position = 70;
        if (strMatList.isEmpty())
            return result;
        result.filled = true;
        QStringList lines = strMatList.split(crlf);
        bool padded = false;
        for (QString& line : lines) {
            currentLine = line;
            position = 80;
            if (padLine(line))
                padded = true;
            position = 110;
            if (line.startsWith(QLatin1Char(',')))
                line.prepend(QLatin1Char(' '));
        }
        position = 130;
        SortLines(lines, 0, int(lines.size()) - 1);
        position = 135;
        strMatList = lines.join(crlf);
        strMatList.remove(crlf + sixCommas);
        position = 140;
        if (strMatList.startsWith(crlf))
            strMatList.remove(0, 2);
        // Entries follow the sorted lines so that each one knows its line.
        position = 120;
        const QStringList sorted = splitMaterialLines(strMatList);
        for (int i = 0; i < sorted.size(); ++i) {
            const QString text = materialDisplayText(sorted.at(i));
            if (!text.isEmpty())
                result.entries.append(MaterialEntry{text, i});
        }
        if (padded && fromFile) {
            // The padding makes the file longer; written back at or beyond the size
            // limit, the whole list would be ignored from the next start on. The old
            // file is kept then: it still loads, and is padded again each time.
            const QString text = materialListHeader() + crlf + strMatList;
            if (text.size() + crlf.size() < materialListSizeLimit)
                WriteMatListFile(services, sMatListPath, text);
        }
    } catch (const std::exception& e) {
        logLoaderError(services, QString::fromLocal8Bit(e.what()), position, currentLine, strMatList);
    }
    return result;
}

void LoadMaterialLists(Services& services, QComboBox* target, QString& strMatList, const QString& strFirstLine,
                       bool bSkipRead, const QString& sMatListPath) {
    const QSignalBlocker blocker(target);
    target->clear();
    addEntries(loadMaterialList(services, strMatList, bSkipRead, sMatListPath), strFirstLine,
               [target](const QString& text, int line) { target->addItem(text, line); });
    target->setCurrentIndex(-1);
}

void LoadMaterialLists(Services& services, QListWidget* target, QString& strMatList, const QString& strFirstLine,
                       bool bSkipRead, const QString& sMatListPath) {
    const QSignalBlocker blocker(target);
    target->clear();
    addEntries(loadMaterialList(services, strMatList, bSkipRead, sMatListPath), strFirstLine,
               [target](const QString& text, int line) {
                   auto* item = new QListWidgetItem(text, target);
                   item->setData(Qt::UserRole, line);
               });
}

} // namespace calvoro
