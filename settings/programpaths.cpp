#include "settings/programpaths.h"

#include "calvoro_version.h"

#include "settings/diskrw.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStandardPaths>

namespace calvoro {

namespace {

QString withSlash(QString folder) {
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return folder;
}

QString stripTrailingComponent(const QString& path, const QString& component) {
    if (component.isEmpty())
        return path;
    const QString tail = QLatin1Char('/') + component;
    return path.endsWith(tail) ? path.left(path.size() - tail.size()) : path;
}

enum class FolderStatus { Ok, DoesNotExist, InvalidId };

// The folder exists, or its nearest existing parent is a folder (so it can be made there).
bool canBecomeFolder(const QString& path) {
    QFileInfo info(path);
    while (!info.exists()) {
        const QString parent = info.absolutePath();
        if (parent == info.absoluteFilePath())
            return false;
        info = QFileInfo(parent);
    }
    return info.isDir();
}

// One shell lookup: the folder's path with "create if missing".
FolderStatus lookupFolder(const QMap<int, QString>& overrides, int folderId, QString& path) {
    path.clear();
    QString location;
    auto it = overrides.constFind(folderId);
    if (it != overrides.constEnd()) {
        location = it.value();
    } else {
        // Qt's test mode moves the data folders but not the user's documents and
        // desktop; tests get those below the test data folder as well.
        const bool testMode = QStandardPaths::isTestModeEnabled();
        const QString testRoot = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        switch (folderId) {
        case FolderDocuments:
            location = testMode ? testRoot + QStringLiteral("/Documents")
                                : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            break;
        case FolderDesktop:
            location = testMode ? testRoot + QStringLiteral("/Desktop")
                                : QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
            break;
        case FolderAppData: {
            // Qt appends the organisation and application names; the shell folder is above them.
            location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
            location = stripTrailingComponent(location, QCoreApplication::applicationName());
            location = stripTrailingComponent(location, QCoreApplication::organizationName());
            break;
        }
        default:
            return FolderStatus::InvalidId;
        }
    }
    if (location.isEmpty())
        return FolderStatus::DoesNotExist;
    location = QDir::cleanPath(location);
    // The application-data folder holds the program's own folder, made at every start. The
    // user's documents and desktop are only looked up: a missing one is made when a file is
    // written into it, so a start leaves no empty folder behind. It counts as missing for good
    // when a file stands where one of its folders should be.
    if (folderId == FolderAppData) {
        if (!QDir().mkpath(location) || !QFileInfo(location).isDir())
            return FolderStatus::DoesNotExist;
    } else if (!canBecomeFolder(location)) {
        return FolderStatus::DoesNotExist;
    }
    path = location;
    return FolderStatus::Ok;
}

void reportPathError(ReportSink& sink, const QString& location, int position, const QString& what) {
    sink.reportError(75, QStringLiteral("Path/File access error"), location, position, what);
}

} // namespace

QString FolderLocator::GetSpecialFolder(int folderId, bool* desktopFallback) const {
    if (desktopFallback)
        *desktopFallback = false;
    QString path;
    FolderStatus status = lookupFolder(m_overrides, folderId, path);
    if (status != FolderStatus::Ok) {
        status = lookupFolder(m_overrides, FolderDesktop, path);
        if (desktopFallback)
            *desktopFallback = true;
    }
    if (status == FolderStatus::Ok)
        return path;
    if (status == FolderStatus::DoesNotExist)
        m_sink.showMessage(QStringLiteral("The folder does not exist"));
    else
        m_sink.showMessage(QStringLiteral("An invalid folder ID was specified"));
    return QString();
}

QString saveDialogFolder(const FolderLocator& folders, const QString& lastUsed) {
    auto folder = [](const QString& path) { return QDir::cleanPath(QDir::fromNativeSeparators(path)); };
    if (!lastUsed.trimmed().isEmpty() && QFileInfo(folder(lastUsed)).isDir())
        return folder(lastUsed);
    const QString docs = folders.GetSpecialFolder(FolderDocuments);
    if (!docs.isEmpty() && (QFileInfo(folder(docs)).isDir() || QDir().mkpath(folder(docs))))
        return folder(docs);
    return folder(QDir::homePath());
}

QString fileNameOfTitle(const QString& title) {
    QString name;
    for (const QChar c : title) {
        const bool refused = c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c);
        name += refused ? QLatin1Char(' ') : c;
    }
    name = name.simplified();
    // A name of dots only is no file name; trailing dots and blanks are dropped by Windows.
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name.isEmpty() ? QStringLiteral("Calvoro") : name;
}

void FolderLocator::setSpecialFolderOverride(int folderId, const QString& path) {
    if (path.isEmpty())
        m_overrides.remove(folderId);
    else
        m_overrides.insert(folderId, path);
}

void FolderLocator::clearSpecialFolderOverrides() {
    m_overrides.clear();
}

QString FolderLocator::programFolder() const {
    if (!m_programFolder.isEmpty())
        return m_programFolder;
    return QCoreApplication::applicationDirPath();
}

void FolderLocator::setProgramFolderOverride(const QString& folder) {
    QString f = folder;
    while (f.size() > 1 && (f.endsWith(QLatin1Char('/')) || f.endsWith(QLatin1Char('\\'))))
        f.chop(1);
    m_programFolder = f;
}

QString SetCommonPath(const FolderLocator& folders, const QString& programFolder, bool& portable) {
    portable = false;
    if (QFileInfo(programFolder + QStringLiteral("/Portable.dat")).exists()) {
        portable = true;
        return programFolder + QLatin1Char('/');
    }
    const QString dataFolder = withSlash(folders.GetSpecialFolder(FolderAppData)) + QStringLiteral("Calvoro/");
    QDir dir(dataFolder);
    if (!dir.exists() && !QDir().mkdir(dataFolder))
        reportPathError(folders.sink(), QStringLiteral("frmMainCalvoro.SetCommonPath"), 20, dataFolder);
    return dataFolder;
}

static QString dataFilePath(ReportSink& sink, const QString& dataFolder, bool portable, const char* fileName,
                            const char* location) {
    QString folder = dataFolder;
    if (portable) {
        folder += QStringLiteral("data/");
        if (!QDir(folder).exists() && !QDir().mkdir(folder))
            reportPathError(sink, QString::fromLatin1(location), 10, folder);
    }
    return folder + QString::fromLatin1(fileName);
}

QString SetSettingsPath(ReportSink& sink, const QString& dataFolder, bool portable) {
    return dataFilePath(sink, dataFolder, portable, "settings.ini", "frmMainCalvoro.SetSettingsPath");
}

QString SetMatListPath(ReportSink& sink, const QString& dataFolder, bool portable) {
    return dataFilePath(sink, dataFolder, portable, "MatList.csv", "frmMainCalvoro.SetMatListPath");
}

ProgramPaths computeProgramPaths(const FolderLocator& folders, const QString& programFolder) {
    ProgramPaths p;
    const QString dataFolder = SetCommonPath(folders, programFolder, p.portable);
    p.sSettingsPath = SetSettingsPath(folders.sink(), dataFolder, p.portable);
    p.sMatListPath = SetMatListPath(folders.sink(), dataFolder, p.portable);
    p.HTMLHelpFilePath = helpFolderFor(programFolder);
    const QString docs = folders.GetSpecialFolder(FolderDocuments, &p.myDocsIsDesktop);
    p.MyDocs = docs.isEmpty() ? QString() : withSlash(docs);
    return p;
}

namespace {
bool holdsHelpFiles(const QString& folder) {
    return !QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files).isEmpty();
}
} // namespace

QString helpFolderFor(const QString& programFolder) {
    QString folder = programFolder;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QString beside = folder + QStringLiteral("help/");
    if (holdsHelpFiles(beside))
        return beside;
    // Installed under a prefix: the executable is in bin/, its help in the shared data folder.
    const QString installed =
        QDir::cleanPath(folder + QStringLiteral(CALVORO_INSTALLED_HELP_FOLDER)) + QLatin1Char('/');
    if (holdsHelpFiles(installed))
        return installed;
    return beside;
}

QString helpFilePath(const QString& programFolder, const QString& languageName) {
    return helpFolderFor(programFolder) + languageName + QStringLiteral(".html");
}

bool CheckFileLocations(ReportSink& sink, const QString& programFolder) {
    // The help files are HTML pages, one per language. Other pages of the program folder (a
    // read-me, a licence) are not the program's help and stay where they are.
    const QStringList helpFiles{QStringLiteral("English.html"), QStringLiteral("Nederlands.html")};
    const QString helpFolder = programFolder + QStringLiteral("/help");
    if (!QDir(helpFolder).entryList(helpFiles, QDir::Files).isEmpty())
        return true;
    const QDir program(programFolder);
    // Nothing to move: an installed program's folder (bin/) stays as it is, and a
    // folder the user may not write to gives no error at each start.
    if (program.entryList(helpFiles, QDir::Files).isEmpty())
        return true;
    if (!QDir(helpFolder).exists() && !QDir().mkdir(helpFolder)) {
        reportPathError(sink, QStringLiteral("MainCalvoro.CheckFileLocations"), 20, helpFolder);
        return false;
    }
    // Each pass moves one file; a failed move stops the loop so it cannot spin.
    for (int guard = 0; guard < 10000; ++guard) {
        const QStringList found = program.entryList(helpFiles, QDir::Files);
        if (found.isEmpty())
            return true;
        const QString source = program.filePath(found.first());
        const QString target = helpFolder + QLatin1Char('/') + found.first();
        QFile file(source);
        auto report = [&sink, &file, &source](int position) {
            const QFileDevice::FileError e =
                file.error() == QFileDevice::NoError ? QFileDevice::CopyError : file.error();
            sink.reportError(fileErrorNumber(e), fileErrorDescription(e),
                             QStringLiteral("MainCalvoro.CheckFileLocations"), position, source);
        };
        if (!file.copy(target)) {
            report(30);
            return false;
        }
        if (!file.remove()) {
            report(40);
            return false;
        }
    }
    return false;
}

} // namespace calvoro
