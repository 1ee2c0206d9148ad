#pragma once
// Whole-file text input and output shared by the settings file, the material list
// and other writers: Latin-1 text read and written at once. Replacing a file goes
// through a temporary file, so a crash never leaves a half-written one.
#include <QFileDevice>
#include <QString>

#include "settings/reportsink.h"

namespace calvoro {

// Reads the whole file into text (emptied first). False without a message for an
// empty path, a path ending with a folder separator and a missing file; other
// failures are reported to the sink as "DiskRWbas.ReadFileFromDisk". The attribute filter is
// kept for the callers' sake: 0 asks for a normal file.
bool ReadFileFromDisk(ReportSink& sink, const QString& path, QString& text, int attributes = 0);

// mode "Append": text + CR LF appended (the file is created when missing);
// "Output": the file replaced by text + CR LF; "Binary": text written over the
// start of the file without a line break. True when written; failures are reported
// as "DiskRWbas.WriteFileToDisk". A path ending with a folder separator gives false.
bool WriteFileToDisk(ReportSink& sink, const QString& path, const QString& mode, const QString& text);

// settings.ini holds a few hundred bytes. A file beyond this size cannot be one the
// program wrote, and reading it whole could exhaust memory: it counts as unreadable.
constexpr qint64 settingsFileSizeLimit = 1024 * 1024;

// The settings file and the material list at their paths. The out flag is true
// only when the file was read.
QString ReadSettingsFile(ReportSink& sink, const QString& sSettingsPath, bool& bRead);
QString ReadMatListFile(ReportSink& sink, const QString& sMatListPath, bool& bRead);
bool WriteSettingsFile(ReportSink& sink, const QString& sSettingsPath, const QString& text);
bool WriteMatListFile(ReportSink& sink, const QString& sMatListPath, const QString& text);

// The classic run-time error number and text for a failed file operation
// (53 file not found, 70 permission denied, 75 path/file access error, 57 device I/O error).
int fileErrorNumber(QFileDevice::FileError error);
QString fileErrorDescription(QFileDevice::FileError error);

} // namespace calvoro
