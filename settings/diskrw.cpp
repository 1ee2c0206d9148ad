/*
 * Reads and writes whole files as Latin-1 text and turns Qt's file errors into the classic error
 * numbers and texts that go to the sink. ReadFileFromDisk and WriteFileToDisk do the work; the
 * settings and material-list functions only choose the path and the "Output" mode, and the
 * settings file is refused unread above settingsFileSizeLimit. Each reported failure carries the
 * procedure name, a position (10 open, 20 read or write, 30 commit, 40 close) and the path, so a
 * log entry shows which step failed. An empty path, a path ending with a separator, a missing file
 * and an unknown mode give false without a report.
 */
#include "settings/diskrw.h"

#include "settings/reportsink.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace calvoro {

namespace {

// CR LF ends the text that "Output" and "Append" write, and it frames the path in an error's
// details.
const QString crlf = QStringLiteral("\r\n");

bool endsWithSeparator(const QString& path) {
    return path.endsWith(QLatin1Char('\\')) || path.endsWith(QLatin1Char('/'));
}

// The details of a log entry: the path behind a fixed label, on its own line.
QString pathDetails(const QString& path) {
    return crlf + QStringLiteral("strPadEnBestand= ") + path + crlf;
}

void reportFileError(ReportSink& sink, const char* procedure, QFileDevice::FileError error, int position,
                     const QString& path) {
    sink.reportError(fileErrorNumber(error), fileErrorDescription(error), QString::fromLatin1(procedure), position,
                     pathDetails(path));
}

} // namespace

// NoError gives 0, permission 70, read, write and resource errors 57; every other kind (open,
// copy, rename, timeout and so on) falls to 75.
int fileErrorNumber(QFileDevice::FileError error) {
    switch (error) {
    case QFileDevice::NoError:
        return 0;
    case QFileDevice::PermissionsError:
        return 70;
    case QFileDevice::ReadError:
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError:
        return 57;
    default:
        return 75;
    }
}

QString fileErrorDescription(QFileDevice::FileError error) {
    switch (fileErrorNumber(error)) {
    case 70:
        return QStringLiteral("Permission denied");
    case 57:
        return QStringLiteral("Device I/O error");
    default:
        return QStringLiteral("Path/File access error");
    }
}

bool ReadFileFromDisk(ReportSink& sink, const QString& path, QString& text, int attributes) {
    Q_UNUSED(attributes);
    text.clear();
    // These cases are checked before opening, so an expected absence returns false quietly; only
    // open and read failures reach the sink.
    if (path.isEmpty() || endsWithSeparator(path))
        return false;
    if (!QFileInfo(path).isFile())
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        reportFileError(sink, "DiskRWbas.ReadFileFromDisk", f.error(), 10, path);
        return false;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        // The error is kept before close, so closing cannot change what is reported.
        const QFileDevice::FileError error = f.error();
        f.close();
        reportFileError(sink, "DiskRWbas.ReadFileFromDisk", error, 20, path);
        return false;
    }
    f.close();
    // Each byte becomes one character from U+0000 to U+00FF, so any file decodes without failure.
    text = QString::fromLatin1(bytes);
    return true;
}

bool WriteFileToDisk(ReportSink& sink, const QString& path, const QString& mode, const QString& text) {
    if (endsWithSeparator(path))
        return false;
    if (mode == QLatin1String("Output")) {
        // The old file stays until the new one is complete.
        QSaveFile f(path);
        if (!f.open(QIODevice::WriteOnly)) {
            // A failed open can leave error() at NoError; OpenError is then reported, giving 75
            // rather than 0.
            reportFileError(sink, "DiskRWbas.WriteFileToDisk",
                            f.error() == QFileDevice::NoError ? QFileDevice::OpenError : f.error(), 10, path);
            return false;
        }
        // toLatin1 turns every character above U+00FF into '?'.
        const QByteArray bytes = (text + crlf).toLatin1();
        if (f.write(bytes) != bytes.size()) {
            const QFileDevice::FileError error = f.error();
            // cancelWriting drops the temporary file, so the old file stays unchanged.
            f.cancelWriting();
            reportFileError(sink, "DiskRWbas.WriteFileToDisk", error, 20, path);
            return false;
        }
        // commit replaces the old file with the finished one; a failure there is position 30.
        if (!f.commit()) {
            reportFileError(sink, "DiskRWbas.WriteFileToDisk",
                            f.error() == QFileDevice::NoError ? QFileDevice::WriteError : f.error(), 30, path);
            return false;
        }
        return true;
    }
    QIODevice::OpenMode openMode;
    QByteArray bytes;
    if (mode == QLatin1String("Append")) {
        openMode = QIODevice::WriteOnly | QIODevice::Append;
        bytes = (text + crlf).toLatin1();
    } else if (mode == QLatin1String("Binary")) {
        // ReadWrite without Truncate writes over the start and keeps the rest: "abcdef" written
        // with "XY" becomes "XYcdef".
        openMode = QIODevice::ReadWrite;
        bytes = text.toLatin1();
    } else {
        return false;
    }
    QFile f(path);
    if (!f.open(openMode)) {
        reportFileError(sink, "DiskRWbas.WriteFileToDisk",
                        f.error() == QFileDevice::NoError ? QFileDevice::OpenError : f.error(), 10, path);
        return false;
    }
    if (f.write(bytes) != bytes.size()) {
        const QFileDevice::FileError error = f.error();
        f.close();
        reportFileError(sink, "DiskRWbas.WriteFileToDisk", error, 20, path);
        return false;
    }
    f.close();
    // close flushes buffered bytes, so a write error can appear only here, at position 40.
    if (f.error() != QFileDevice::NoError) {
        reportFileError(sink, "DiskRWbas.WriteFileToDisk", f.error(), 40, path);
        return false;
    }
    return true;
}

QString ReadSettingsFile(ReportSink& sink, const QString& sSettingsPath, bool& bRead) {
    QString text;
    // A missing file has size 0 and passes this check; ReadFileFromDisk then returns false without
    // a report.
    if (QFileInfo(sSettingsPath).size() > settingsFileSizeLimit) {
        bRead = false;
        return text;
    }
    bRead = ReadFileFromDisk(sink, sSettingsPath, text, 0);
    return text;
}

QString ReadMatListFile(ReportSink& sink, const QString& sMatListPath, bool& bRead) {
    QString text;
    bRead = ReadFileFromDisk(sink, sMatListPath, text, 0);
    return text;
}

bool WriteSettingsFile(ReportSink& sink, const QString& sSettingsPath, const QString& text) {
    return WriteFileToDisk(sink, sSettingsPath, QStringLiteral("Output"), text);
}

bool WriteMatListFile(ReportSink& sink, const QString& sMatListPath, const QString& text) {
    return WriteFileToDisk(sink, sMatListPath, QStringLiteral("Output"), text);
}

} // namespace calvoro
