#pragma once
// The settings file settings.ini: one "key=value" line per setting, CR LF line
// ends, no sections. Keys are looked up exactly; numbers are written with "."
// and read back with a lenient leading-number parse.
#include <QLocale>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

namespace calvoro {

// The keys in the order they are written.
const QStringList& settingsKeys();

// Keys the program reads but never sets: an administrator writes them by hand ("UpdateServer",
// "SupportMail"). The program writes them back after the designed keys, so that saving at exit
// keeps them.
const QStringList& administratorKeys();
// The administrator keys found in the lines of a settings file, each with the whole rest of its
// line after the first "=", in the order of administratorKeys().
QVector<QPair<QString, QString>> administratorEntries(const QStringList& lines);

// True when the single-byte text of the program's files holds every character of text
// (Latin-1); any other character would be written as "?".
bool isLatin1Text(const QString& text);

// The graph export folder as the settings file can store it: the folder itself, or, when it
// holds characters the file cannot, the documents folder, or an empty value (which also means
// the documents folder) when that one cannot be stored either.
QString storableExportFolder(const QString& folder, const QString& documentsFolder);

// The lines of a settings text as the reader sees them: split at CR LF, the empty
// part after the final line break included.
QStringList splitSettingsLines(const QString& text);

// Finds the first line whose text before its first delimiter equals key exactly;
// value is the text between the first and second delimiter, index the line's index.
// False (value empty) for no match, an empty key or delimiter, and for a list of
// more than 501 lines.
bool GetSettingValue(const QStringList& lines, const QString& key, const QString& delimiter, QString& value,
                     int& index);
// The same without the index.
bool GetSettingValue(const QStringList& lines, const QString& key, QString& value);

// The file text for the given key/value lines, in the given order: lines joined by
// CR LF without a final one; every comma becomes a point and every blank is removed,
// except in the value of "GraphExportFolder" and of the administrator keys.
QString BuildSettingsText(const QVector<QPair<QString, QString>>& entries);

// The unchecked save box at exit: "SaveSettings=True" becomes "SaveSettings=False",
// empty lines are dropped and the final line break cut, ready for WriteSettingsFile.
// False when the text holds no "SaveSettings=True" (the file is then left alone).
bool SettingsTextWithSaveOff(const QString& existing, QString& result);

} // namespace calvoro
