#pragma once
// Shared set-up of the file, settings and error-log tests: services of the test's own with
// every folder the program uses (program folder, application data, documents, desktop)
// inside one temporary folder, the error log written there, messages recorded instead of
// shown and the desktop shell replaced by a recorder, so that no test touches the real home
// or opens a mail program. Nothing outlives the object.
#include "settings/programpaths.h"
#include "support/errorlog.h"
#include "support/msgbox.h"
#include "support/services.h"
#include "support/shell.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

// Readable texts in failure messages, line breaks shown as escapes.
inline void PrintTo(const QString& s, std::ostream* os) {
    QString t = s;
    t.replace("\r", "\\r").replace("\n", "\\n");
    *os << '"' << t.toStdString() << '"';
}

namespace calvoro::testing {

inline QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QString readLatin1(const QString& path) {
    return QString::fromLatin1(readBytes(path));
}

// Writes a whole file, creating its folder when missing.
inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// A file of the test data folder.
inline QByteArray testData(const char* name) {
    return readBytes(QStringLiteral(CALVORO_TEST_DATA_DIR "/") + QLatin1String(name));
}

class ProgramFolders {
public:
    ProgramFolders() {
        EXPECT_TRUE(m_dir.isValid());
        QDir().mkpath(program());
        QDir().mkpath(docs());
        FolderLocator& folders = services.folders();
        folders.setProgramFolderOverride(program());
        folders.setSpecialFolderOverride(FolderAppData, path("roaming"));
        folders.setSpecialFolderOverride(FolderDocuments, path("docs"));
        folders.setSpecialFolderOverride(FolderDesktop, path("desktop"));
        services.errorLog().myDocs = docs();
        services.setShellOpenHook([this](const QString& target) {
            opened << target;
            return true;
        });
    }
    ProgramFolders(const ProgramFolders&) = delete;
    ProgramFolders& operator=(const ProgramFolders&) = delete;

    // A path inside the temporary folder (the folder itself for an empty name).
    QString path(const QString& name = QString()) const {
        return name.isEmpty() ? m_dir.path() : m_dir.path() + QLatin1Char('/') + name;
    }
    // The folder of the executable, without a trailing separator.
    QString program() const { return path(QStringLiteral("program")); }
    // The documents folder, ending with "/": the error log lies here.
    QString docs() const { return path(QStringLiteral("docs/")); }
    // The normal-mode data folder, ending with "/" (created by the program when it starts).
    QString dataFolder() const { return path(QStringLiteral("roaming/Calvoro/")); }
    QString errorLog() const { return readLatin1(services.errorLog().myDocs + QStringLiteral("ErrorCalvoro.log")); }

    Services services;
    ScopedMessageRecorder messages{services};
    QStringList opened; // addresses handed to the desktop shell

private:
    QTemporaryDir m_dir;
};

} // namespace calvoro::testing
