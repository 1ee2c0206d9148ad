/*
 * Builds and reads the key=value lines of settings.ini, separated by CR LF. splitSettingsLines
 * turns the text into lines and GetSettingValue finds a key in them. BuildSettingsText joins (key,
 * value) pairs back into text, with commas turned to dots and blanks removed everywhere except in
 * the export folder and the administrator's keys. administratorEntries returns those keys with
 * their whole line text, so they can be written back unchanged. SettingsTextWithSaveOff edits
 * existing text when saving is switched off.
 */
#include "settings/settingsfile.h"

#include <cmath>
#include <string>

namespace calvoro {

namespace {
const QString crlf = QStringLiteral("\r\n");
const QString graphExportKey = QStringLiteral("GraphExportFolder=");
// A list of more than 501 lines is not searched, and GetSettingValue then finds no key.
constexpr int maxSettingsUpperBound = 500;
} // namespace

const QStringList& settingsKeys() {
    static const QStringList keys{QStringLiteral("MatList1"),
                                  QStringLiteral("MatList2"),
                                  QStringLiteral("E1"),
                                  QStringLiteral("E2"),
                                  QStringLiteral("Nu1"),
                                  QStringLiteral("Nu2"),
                                  QStringLiteral("R11"),
                                  QStringLiteral("R12"),
                                  QStringLiteral("R21"),
                                  QStringLiteral("R22"),
                                  QStringLiteral("Fn"),
                                  QStringLiteral("SigmaMax1"),
                                  QStringLiteral("SigmaMax2"),
                                  QStringLiteral("chkInf1"),
                                  QStringLiteral("chkInf2"),
                                  QStringLiteral("chkInf3"),
                                  QStringLiteral("Length"),
                                  QStringLiteral("Angle"),
                                  QStringLiteral("Contact"),
                                  QStringLiteral("SaveSettings"),
                                  QStringLiteral("Language"),
                                  QStringLiteral("Ftraction"),
                                  QStringLiteral("Frictioncoef."),
                                  QStringLiteral("Slip"),
                                  QStringLiteral("Traction"),
                                  QStringLiteral("Rolling"),
                                  QStringLiteral("RoughnessRa1"),
                                  QStringLiteral("RoughnessRa2"),
                                  QStringLiteral("Lubricationtype"),
                                  QStringLiteral("LoadCycles1"),
                                  QStringLiteral("LoadCycles2"),
                                  QStringLiteral("WindowX-pos"),
                                  QStringLiteral("WindowY-pos"),
                                  QStringLiteral("SI"),
                                  QStringLiteral("D1"),
                                  QStringLiteral("D2"),
                                  QStringLiteral("GraphExportFolder"),
                                  QStringLiteral("AutoCheckUpdates"),
                                  QStringLiteral("UpdatePresent"),
                                  QStringLiteral("LatestRelNr"),
                                  QStringLiteral("ShowMsg4Updates"),
                                  QStringLiteral("Ftan"),
                                  QStringLiteral("GraphPictureFormat")};
    return keys;
}

const QStringList& administratorKeys() {
    static const QStringList keys{QStringLiteral("UpdateServer"), QStringLiteral("SupportMail")};
    return keys;
}

QVector<QPair<QString, QString>> administratorEntries(const QStringList& lines) {
    QVector<QPair<QString, QString>> entries;
    for (const QString& key : administratorKeys()) {
        QString value;
        int index = -1;
        // The whole rest of the line: the reader stops at a second "=", the file keeps it all.
        if (GetSettingValue(lines, key, QStringLiteral("="), value, index))
            entries.append({key, lines.at(index).mid(key.size() + 1)});
    }
    return entries;
}

// Empty text gives true; one character above U+00FF gives false, since the file is written as
// Latin-1.
bool isLatin1Text(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

// A folder that Latin-1 cannot hold falls back to the documents folder, or to an empty text when
// that cannot be held either.
QString storableExportFolder(const QString& folder, const QString& documentsFolder) {
    if (isLatin1Text(folder))
        return folder;
    return isLatin1Text(documentsFolder) ? documentsFolder : QString();
}

QStringList splitSettingsLines(const QString& text) {
    // Only CR LF breaks a line; text ending with CR LF gives an empty last line.
    return text.split(crlf);
}

bool GetSettingValue(const QStringList& lines, const QString& key, const QString& delimiter, QString& value,
                     int& index) {
    value.clear();
    const int upper = int(lines.size()) - 1;
    if (upper < 0 || upper > maxSettingsUpperBound)
        return false;
    if (key.isEmpty() || delimiter.isEmpty())
        return false;
    for (int i = 0; i <= upper; ++i) {
        const QString& line = lines.at(i);
        // contains is only a quick filter. A line such as "MatList12=3" contains the key
        // "MatList1" but fails the equality below and is skipped.
        if (!line.contains(key) || !line.contains(delimiter))
            continue;
        const QStringList parts = line.split(delimiter);
        if (parts.at(0) == key) {
            // The value runs only up to a second delimiter; the rest of the line is dropped. index
            // is set only when the key is found.
            value = parts.at(1);
            index = i;
            return true;
        }
    }
    return false;
}

bool GetSettingValue(const QStringList& lines, const QString& key, QString& value) {
    int index = -1;
    return GetSettingValue(lines, key, QStringLiteral("="), value, index);
}

QString BuildSettingsText(const QVector<QPair<QString, QString>>& entries) {
    QStringList lines;
    lines.reserve(entries.size());
    for (const auto& e : entries) {
        QString line = e.first + QLatin1Char('=') + e.second;
        // The export folder is a path, and an administrator's keys are kept as they were written.
        if (!line.startsWith(graphExportKey) && !administratorKeys().contains(e.first)) {
            // For example, "Fn=1 234,5" is written as "Fn=1234.5".
            line.replace(QLatin1Char(','), QLatin1Char('.'));
            line.remove(QLatin1Char(' '));
        }
        lines << line;
    }
    return lines.join(crlf);
}

bool SettingsTextWithSaveOff(const QString& existing, QString& result) {
    result.clear();
    // Without "SaveSettings=True" there is nothing to switch off: false, with an empty result.
    if (!existing.contains(QLatin1String("SaveSettings=True")))
        return false;
    result = existing;
    result.replace(QStringLiteral("SaveSettings=True"), QStringLiteral("SaveSettings=False"));
    const QString twoBreaks = crlf + crlf;
    // Each pass halves a run of line breaks, so two passes turn up to four breaks in a row into
    // one (4 to 2 to 1). A longer run keeps more than one.
    result.replace(twoBreaks, crlf);
    result.replace(twoBreaks, crlf);
    // The writer adds the final line break again; only a real one is cut, so a
    // hand-edited file without it keeps its last characters.
    if (result.endsWith(crlf))
        result.chop(2);
    return true;
}

} // namespace calvoro
