// Program folders: portable and normal mode, the special folders on QStandardPaths,
// the documents folder falling back to the desktop, and moving stray help files.
#include "calvoro_version.h"
#include "settings/diskrw.h"
#include "settings/programpaths.h"
#include "support/helpwindow.h"
#include "tests/program_folders_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace calvoro;

namespace {

void touch(const QString& path, const QByteArray& content = "x") {
    calvoro::testing::writeBytes(path, content);
}

class ProgramPathsTest : public ::testing::Test {
protected:
    calvoro::testing::ProgramFolders folders;
    const QString program = folders.program();
    ScopedMessageRecorder& messages = folders.messages;
};

} // namespace

TEST_F(ProgramPathsTest, PortableModeKeepsTheDataBesideTheProgram) {
    touch(program + "/Portable.dat");
    const ProgramPaths p = computeProgramPaths(folders.services.folders(), program);
    EXPECT_TRUE(p.portable);
    EXPECT_EQ(p.sSettingsPath, program + "/data/settings.ini");
    EXPECT_EQ(p.sMatListPath, program + "/data/MatList.csv");
    EXPECT_TRUE(QDir(program + "/data").exists());
    EXPECT_FALSE(QDir(folders.path() + "/roaming/Calvoro").exists()) << "portable mode leaves the user's folders alone";

    ASSERT_TRUE(WriteSettingsFile(folders.services, p.sSettingsPath, "SI=True"));
    EXPECT_TRUE(QFile::exists(program + "/data/settings.ini"));
}

TEST_F(ProgramPathsTest, NormalModeCreatesTheProgramFolderInApplicationData) {
    const ProgramPaths p = computeProgramPaths(folders.services.folders(), program);
    EXPECT_FALSE(p.portable);
    EXPECT_EQ(p.sSettingsPath, folders.path() + "/roaming/Calvoro/settings.ini");
    EXPECT_EQ(p.sMatListPath, folders.path() + "/roaming/Calvoro/MatList.csv");
    EXPECT_TRUE(QDir(folders.path() + "/roaming/Calvoro").exists());
    EXPECT_FALSE(QDir(program + "/data").exists());
    EXPECT_EQ(p.MyDocs, folders.path() + "/docs/");
    EXPECT_FALSE(p.myDocsIsDesktop);
    EXPECT_EQ(p.HTMLHelpFilePath, program + "/help/");
    EXPECT_EQ(helpFilePath(program, "Nederlands"), program + "/help/Nederlands.html");
}

TEST_F(ProgramPathsTest, ApplicationDataMapsOntoTheStandardLocation) {
    // Without overrides: the data folder is Qt's application-data folder of "Calvoro".
    folders.services.folders().clearSpecialFolderOverrides();
    ASSERT_EQ(QCoreApplication::applicationName(), "Calvoro");
    bool portable = true;
    const QString data = SetCommonPath(folders.services.folders(), program, portable);
    EXPECT_FALSE(portable);
    EXPECT_EQ(QDir(data).canonicalPath(),
              QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).canonicalPath());
    EXPECT_TRUE(data.endsWith("/Calvoro/"));
    EXPECT_TRUE(data.startsWith(QDir::homePath())) << "tests keep out of the real home";

    // Qt's test mode leaves the documents and desktop folders alone; the program
    // keeps a test's error log and exports below the test data folder instead.
    const QString testRoot = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    EXPECT_EQ(folders.services.folders().GetSpecialFolder(FolderDocuments), testRoot + "/Documents");
    EXPECT_EQ(folders.services.folders().GetSpecialFolder(FolderDesktop), testRoot + "/Desktop");
}

TEST_F(ProgramPathsTest, MissingDocumentsFolderIsNotMadeAtStart) {
    // A user without a documents folder gets none from starting the program: it is the place
    // for the error log and exports, made when one is written.
    folders.services.folders().setSpecialFolderOverride(FolderDocuments, folders.path() + "/home/Documents");
    folders.services.folders().setSpecialFolderOverride(FolderDesktop, folders.path() + "/home/Desktop");
    const ProgramPaths p = computeProgramPaths(folders.services.folders(), program);
    EXPECT_EQ(p.MyDocs, folders.path() + "/home/Documents/");
    EXPECT_FALSE(p.myDocsIsDesktop);
    EXPECT_FALSE(QFileInfo::exists(folders.path() + "/home/Documents"));
    EXPECT_FALSE(QFileInfo::exists(folders.path() + "/home/Desktop"));
    EXPECT_TRUE(QDir(folders.path() + "/roaming/Calvoro").exists()) << "the data folder is made at start";
    EXPECT_TRUE(messages.information.isEmpty());
}

TEST_F(ProgramPathsTest, MissingDocumentsFolderFallsBackToTheDesktop) {
    // A documents path below a plain file can never be created.
    touch(folders.path() + "/blocker");
    folders.services.folders().setSpecialFolderOverride(FolderDocuments, folders.path() + "/blocker/Documents");
    const ProgramPaths p = computeProgramPaths(folders.services.folders(), program);
    EXPECT_EQ(p.MyDocs, folders.path() + "/desktop/");
    EXPECT_TRUE(p.myDocsIsDesktop);
    EXPECT_TRUE(messages.information.isEmpty());

    // Neither folder: an empty path and the shell's message.
    folders.services.folders().setSpecialFolderOverride(FolderDesktop, folders.path() + "/blocker/Desktop");
    bool fallback = false;
    EXPECT_EQ(folders.services.folders().GetSpecialFolder(FolderDocuments, &fallback), QString());
    ASSERT_EQ(messages.information.size(), 1);
    EXPECT_EQ(messages.information[0].message, "The folder does not exist");
}

// A save dialog opens in a folder that exists: the one used last while it is there, else the
// documents folder, made when missing (the user is about to write a file into it), else home.
TEST_F(ProgramPathsTest, SaveDialogsOpenInAFolderThatExists) {
    const QString docs = folders.path() + "/home/Documents";
    const QString used = folders.path() + "/cases";
    QDir().mkpath(used);
    touch(folders.path() + "/blocker");
    struct Case {
        const char* name;
        QString documents, desktop, lastUsed;
        QString expected;
    } cases[] = {
        {"the folder used last", docs, folders.path() + "/desktop", used, used},
        {"the same with a trailing separator", docs, folders.path() + "/desktop", used + "/", used},
        {"no folder used yet: documents, made", docs, folders.path() + "/desktop", QString(), docs},
        {"the folder used last is gone", docs, folders.path() + "/desktop", folders.path() + "/gone", docs},
        {"no documents folder to be had: the desktop", folders.path() + "/blocker/Documents",
         folders.path() + "/desktop", QString(), folders.path() + "/desktop"},
        {"neither: home", folders.path() + "/blocker/Documents", folders.path() + "/blocker/Desktop", QString(),
         QDir::cleanPath(QDir::homePath())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(docs).removeRecursively();
        folders.services.folders().setSpecialFolderOverride(FolderDocuments, c.documents);
        folders.services.folders().setSpecialFolderOverride(FolderDesktop, c.desktop);
        const QString folder = saveDialogFolder(folders.services.folders(), c.lastUsed);
        EXPECT_EQ(folder, c.expected);
        EXPECT_TRUE(QFileInfo(folder).isDir());
    }
}

TEST(FileNames, TitlesBecomeNamesEveryFileSystemTakes) {
    struct Case {
        const char* title;
        const char* name;
    } cases[] = {
        {"Stress along Z-axis", "Stress along Z-axis"},
        {"Parameter sweep: Force / Fn", "Parameter sweep Force Fn"},
        {"a*b?c\"d<e>f|g", "a b c d e f g"},
        {"  tabs\tand\nbreaks  ", "tabs and breaks"},
        {"ends with dots...", "ends with dots"},
        {"///", "Calvoro"},
        {"", "Calvoro"},
        {"Spannung \u00fcber Tiefe", "Spannung \u00fcber Tiefe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(fileNameOfTitle(QString::fromUtf8(c.title)), QString::fromUtf8(c.name));
    }
}

TEST_F(ProgramPathsTest, StrayHelpFilesMoveIntoTheHelpFolder) {
    touch(program + "/English.html", "en");
    touch(program + "/Nederlands.HTML", "nl");
    // Other pages of the program folder are not the program's help files.
    const QStringList others{"/readme.txt", "/index.html", "/licence.html", "/English.html.bak"};
    for (const QString& other : others)
        touch(program + other);
    ASSERT_TRUE(CheckFileLocations(folders.services, program));
    EXPECT_FALSE(QFile::exists(program + "/English.html"));
    EXPECT_FALSE(QFile::exists(program + "/Nederlands.HTML"));
    EXPECT_TRUE(QFile::exists(program + "/help/English.html"));
    EXPECT_TRUE(QFile::exists(program + "/help/Nederlands.HTML"));
    for (const QString& other : others) {
        EXPECT_TRUE(QFile::exists(program + other)) << other.toStdString();
        EXPECT_FALSE(QFile::exists(program + "/help" + other)) << other.toStdString();
    }

    // With a help file in place nothing more is moved.
    touch(program + "/Nederlands.html");
    QFile::remove(program + "/help/Nederlands.HTML");
    ASSERT_TRUE(CheckFileLocations(folders.services, program));
    EXPECT_TRUE(QFile::exists(program + "/Nederlands.html"));
}

TEST_F(ProgramPathsTest, WithoutStrayHelpFilesTheProgramFolderStaysAsItIs) {
    // An installed program's folder is bin/: no help folder may appear there at each start.
    ASSERT_TRUE(CheckFileLocations(folders.services, program));
    EXPECT_FALSE(QDir(program + "/help").exists());
    EXPECT_TRUE(folders.errorLog().isEmpty());
}

TEST_F(ProgramPathsTest, HelpFilesBesideTheProgramComeBeforeTheInstalledOnes) {
    // The program folder plays bin/ of an installed program; its help lies in the shared data folder.
    const QString installed = QDir::cleanPath(program + "/" CALVORO_INSTALLED_HELP_FOLDER) + "/";
    ASSERT_FALSE(installed.startsWith(program + "/")) << "installed help lies outside the program folder";
    const struct {
        const char* name;
        bool beside, inInstalled;
        QString expectedFolder;
    } cases[] = {
        {"build tree or portable copy", true, false, program + "/help/"},
        {"installed", false, true, installed},
        {"both: the copy beside the program wins", true, true, program + "/help/"},
        {"neither: the missing file is looked for beside the program", false, false, program + "/help/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(program + "/help").removeRecursively();
        QDir(installed).removeRecursively();
        if (c.beside)
            touch(program + "/help/English.html");
        if (c.inInstalled)
            touch(installed + "English.html");
        EXPECT_EQ(helpFolderFor(program), c.expectedFolder);
        EXPECT_EQ(computeProgramPaths(folders.services.folders(), program).HTMLHelpFilePath, c.expectedFolder);
        EXPECT_EQ(helpFilePath(program, "Nederlands"), c.expectedFolder + "Nederlands.html");
    }
}

TEST_F(ProgramPathsTest, AHelpFileThatCannotBeMovedIsReportedOnce) {
    // A folder of the same name in help/ blocks the copy; the move must give up
    // instead of finding the same file again and again.
    QDir().mkpath(program + "/help/English.html");
    touch(program + "/English.html");
    EXPECT_FALSE(CheckFileLocations(folders.services, program));
    EXPECT_TRUE(QFile::exists(program + "/English.html"));
    QFile log(folders.docs() + "ErrorCalvoro.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(log.readAll());
    EXPECT_EQ(text.count("Sub-procedure: MainCalvoro.CheckFileLocations"), 1);
}
