// The settings file layer: key lookup, the written text, the save-box flip, the
// lenient number parse and whole-file reading and writing.
#include "settings/diskrw.h"
#include "settings/programpaths.h"
#include "settings/reportsink.h"
#include "session/numbertext.h"
#include "settings/settingsfile.h"

#include "tests/program_folders_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace calvoro;
using calvoro::testing::readBytes;

namespace {

// Errors of the file layer land in a log in a temporary folder; messages and mails
// are recorded instead of shown.
class FileLayer : public ::testing::Test {
protected:
    // Builds a path for the named file inside the fixture's temporary folder, so no test touches
    // the program's real settings or log.
    QString path(const char* name) const { return folders.path(name); }

    // Supplies the services handed to the file layer and records what the layer shows; tests read
    // messages.information and the log under docs() through it after each call.
    calvoro::testing::ProgramFolders folders;
};

// What the settings layer hands its sink, in order; it has no other way to tell.
struct RecordingSink : ReportSink {
    // Joins the five report fields with single blanks into one line, so a case compares a whole
    // report as one string; a details text that starts with a line break, as in the write failures
    // below, still follows a blank after the position.
    void reportError(int number, const QString& description, const QString& location, int position,
                     const QString& details) override {
        // Each arg call fills the lowest marker still open, so the chain must keep this order:
        // number into %1, description and location into %2 and %3, then position and details.
        errors << QStringLiteral("%1 %2 %3 %4 %5").arg(number).arg(description, location).arg(position).arg(details);
    }
    void showMessage(const QString& text) override { messages << text; }
    QStringList errors, messages;
};

} // namespace

TEST(GetSettingValue, LooksUpExactKeysOnly) {
    const QStringList lines =
        splitSettingsLines("MatList10=7\r\nMatList1=3\r\nFriction coef.=0.4\r\nsi=False\r\nGraphExportFolder=C:/a=b\r\n"
                           "Fn=12\r\nFn=99\r\n=5\r\nE1\r\n");
    struct Case {
        const char* name;
        const char* key;
        bool found;
        const char* value;
        int index;
    };
    // GraphExportFolder=C:/a=b shows that the value runs only to the next delimiter, giving C:/a;
    // of the two Fn lines the earlier one, at index 5, wins over 99.
    const Case cases[] = {
        {"a longer key containing the key is skipped", "MatList1", true, "3", 1},
        {"a key written with a blank is not found", "Frictioncoef.", false, "", -1},
        {"keys are case-sensitive", "SI", false, "", -1},
        {"value ends at the second delimiter", "GraphExportFolder", true, "C:/a", 4},
        {"the first of two lines counts", "Fn", true, "12", 5},
        {"a line without delimiter is no key", "E1", false, "", -1},
        {"empty key", "", false, "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from a non-empty value proves that a miss writes an empty value rather than
        // leaving the old one.
        QString value = "stale";
        int index = -1;
        EXPECT_EQ(GetSettingValue(lines, c.key, "=", value, index), c.found);
        EXPECT_EQ(value, QString(c.value));
        EXPECT_EQ(index, c.index);
    }
    QString value;
    int index = -1;
    // An empty delimiter or an empty list finds nothing, even for a key the lines hold.
    EXPECT_FALSE(GetSettingValue(lines, "Fn", "", value, index));
    EXPECT_FALSE(GetSettingValue(QStringList(), "Fn", "=", value, index));
}

TEST(GetSettingValue, FileOfMoreThan501LinesGivesNoKeyAtAll) {
    // The empty part after the final line break counts as a line.
    auto fileWithLines = [](int n) {
        QString text = "SI=False\r\n";
        for (int i = 1; i < n; ++i)
            text += QString("Dummy%1=0\r\n").arg(i);
        // n lines that each end in CRLF split into n + 1 entries, so 500 lines give the 501 that
        // are still read and 501 lines give 502.
        return splitSettingsLines(text);
    };
    QString value;
    int index = -1;
    const QStringList atLimit = fileWithLines(500);
    ASSERT_EQ(atLimit.size(), 501);
    EXPECT_TRUE(GetSettingValue(atLimit, "SI", "=", value, index));
    EXPECT_EQ(value, "False");

    // One entry over the limit hides every key, both SI on the first line and a key in the middle,
    // not just the lines past the limit.
    const QStringList beyond = fileWithLines(501);
    EXPECT_FALSE(GetSettingValue(beyond, "SI", "=", value, index));
    EXPECT_FALSE(GetSettingValue(beyond, "Dummy3", "=", value, index));
}

// Blanks are removed from keys and values and a comma in a value becomes a point, so 1 200 turns
// into 1200 and 0,15 into 0.15; only the GraphExportFolder value keeps its blank and comma. Pairs
// are joined by CRLF, with none after the last.
TEST(SettingsText, NormalisesEverythingButTheExportFolder) {
    const QString text = BuildSettingsText({{"Frictioncoef.", "0,15"},
                                            {"Window X-pos", "1 200"},
                                            {"GraphExportFolder", "/home/a user/My data,old"},
                                            {"SI", "True"}});
    EXPECT_EQ(text, "Frictioncoef.=0.15\r\nWindowX-pos=1200\r\nGraphExportFolder=/home/a user/My data,old\r\nSI=True");
}

TEST(SettingsText, SaveOffFlipsOnlyTheSaveKey) {
    const QString saved = "E1=210\r\nSaveSettings=True\r\nGraphExportFolder=/a b\r\nShowMsg4Updates=True\r\n";
    QString result;
    ASSERT_TRUE(SettingsTextWithSaveOff(saved, result));
    // The result has no final line break, so one is added before comparing; every other line stays
    // as it was.
    EXPECT_EQ(result + "\r\n", "E1=210\r\nSaveSettings=False\r\nGraphExportFolder=/a b\r\nShowMsg4Updates=True\r\n");

    // Already off, or never saved by this program: the file is left alone.
    EXPECT_FALSE(SettingsTextWithSaveOff("E1=210\r\nSaveSettings=False\r\n", result));

    // A hand-edited file without a final line break keeps its last characters.
    ASSERT_TRUE(SettingsTextWithSaveOff("SaveSettings=True\r\nSI=False", result));
    EXPECT_EQ(result, "SaveSettings=False\r\nSI=False");

    // Empty lines are dropped.
    ASSERT_TRUE(SettingsTextWithSaveOff("A=1\r\n\r\n\r\n\r\nSaveSettings=True\r\n", result));
    // Along with the empty lines, the final break of the input is also gone.
    EXPECT_EQ(result, "A=1\r\nSaveSettings=False");
}

TEST(LeadingNumber, ReadsTheLongestLeadingNumber) {
    struct Case {
        const char* text;
        double expected;
    };
    // 0,15 gives 0 because the comma ends the number; 1e keeps 1 because an exponent needs digits;
    // 1.2.3 stops at its second point; 1e999 overflows and gives 0, not infinity; leading blanks
    // are skipped.
    const Case cases[] = {{"0.15", 0.15},  {"0,15", 0.0},  {"  12abc", 12.0}, {"-3.5e2x", -350.0}, {"1e", 1.0},
                          {"2E-3", 0.002}, {"", 0.0},      {"abc", 0.0},      {".5", 0.5},         {"5.", 5.0},
                          {"+7", 7.0},     {"1.2.3", 1.2}, {"-", 0.0},        {"1e999", 0.0},      {"30460", 30460.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.expected);
    }
}

TEST(ShortestNumberText, UsesTheLocaleSeparatorWithoutGrouping) {
    const QLocale dutch(QLocale::Dutch, QLocale::Netherlands);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(shortestNumberText(0.15, dutch), "0,15");
    EXPECT_EQ(shortestNumberText(0.15, english), "0.15");
    EXPECT_EQ(shortestNumberText(30460, english), "30460");
    EXPECT_EQ(shortestNumberText(-22, dutch), "-22");
    // 0.1 + 0.2 is not exactly 0.3 as a double, yet the shortest text must still read back as the
    // very same value.
    EXPECT_EQ(leadingNumber(shortestNumberText(0.1 + 0.2, english)), 0.1 + 0.2);
}

TEST_F(FileLayer, WritesTheThreeModes) {
    const QString file = path("f.txt");
    ASSERT_TRUE(WriteFileToDisk(folders.services, file, "Append", "one"));
    // A character beyond ASCII is written as one Latin-1 byte, and Append adds a CRLF after each
    // text.
    ASSERT_TRUE(WriteFileToDisk(folders.services, file, "Append", QString::fromLatin1("tw\xe9")));
    EXPECT_EQ(readBytes(file), QByteArray("one\r\ntw\xe9\r\n"));

    // Binary writes its text at the start of the file with no break and overwrites only that many
    // bytes, so one becomes ONe and the rest stays.
    ASSERT_TRUE(WriteFileToDisk(folders.services, file, "Binary", "ON"));
    EXPECT_EQ(readBytes(file), QByteArray("ONe\r\ntw\xe9\r\n"));

    // Output replaces the whole file with the text and its CRLF.
    ASSERT_TRUE(WriteFileToDisk(folders.services, file, "Output", "new"));
    EXPECT_EQ(readBytes(file), QByteArray("new\r\n"));

    QString text;
    ASSERT_TRUE(ReadFileFromDisk(folders.services, file, text));
    EXPECT_EQ(text, "new\r\n");

    // A path ending in a slash names the folder itself, so writing and reading it both fail.
    EXPECT_FALSE(WriteFileToDisk(folders.services, folders.path() + "/", "Output", "x"));
    EXPECT_FALSE(ReadFileFromDisk(folders.services, folders.path() + "/", text));
    EXPECT_FALSE(ReadFileFromDisk(folders.services, path("missing.ini"), text));
    // text held new followed by CRLF before these failed reads and is empty after them.
    EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(ReadFileFromDisk(folders.services, QString(), text));
    EXPECT_TRUE(folders.messages.information.isEmpty()) << "a missing file is no error";
}

TEST_F(FileLayer, ReplacingAFileNeverRewritesItInPlace) {
    // A second name for the old file still shows the old text after the write:
    // the new text went to a new file that replaced the old one in one step.
    const QString file = path("settings.ini");
    const QString oldCopy = path("settings.old");
    ASSERT_TRUE(WriteSettingsFile(folders.services, file, "SI=True"));
    // ::link gives the old file a second name. A rewrite in place would change what both names
    // show, while replacing the file leaves the second name on the old content.
    ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(oldCopy).constData()), 0);
    ASSERT_TRUE(WriteSettingsFile(folders.services, file, "SI=False"));
    EXPECT_EQ(readBytes(file), QByteArray("SI=False\r\n"));
    EXPECT_EQ(readBytes(oldCopy), QByteArray("SI=True\r\n"));
}

TEST_F(FileLayer, FailedWriteIsReportedWithThePathAndKeepsNothingHalfWritten) {
    const QString file = path("missing-folder/settings.ini");
    EXPECT_FALSE(WriteSettingsFile(folders.services, file, "SI=True"));
    // No file is left under the target name after the failure.
    EXPECT_FALSE(QFile::exists(file));

    // The error lands in ErrorCalvoro.log in the documents folder, with the sub-procedure and the
    // target path each on its own CRLF-ended line.
    const QString log = QString::fromLatin1(readBytes(folders.docs() + "ErrorCalvoro.log"));
    EXPECT_NE(log.indexOf("Sub-procedure: DiskRWbas.WriteFileToDisk\r\n"), -1) << log.toStdString();
    EXPECT_NE(log.indexOf("\r\nstrPadEnBestand= " + file + "\r\n"), -1) << log.toStdString();
    // Exactly one information message is shown for the failure, and its link is set.
    ASSERT_EQ(folders.messages.information.size(), 1);
    EXPECT_TRUE(folders.messages.information[0].link);
}

TEST_F(FileLayer, SettingsFileFarBeyondItsSizeIsNotRead) {
    // A settings text padded with blank lines to the limit is read; one byte more is
    // no settings file at all, and the error log leaves it out of its entries.
    const QString file = path("settings.ini");
    QByteArray text = "SI=False\r\n";
    // Line feeds pad the text to exactly settingsFileSizeLimit bytes; the whole text comes back,
    // so its length equals the limit.
    text += QByteArray(int(settingsFileSizeLimit) - text.size(), '\n');
    calvoro::testing::writeBytes(file, text);
    bool read = false;
    EXPECT_EQ(ReadSettingsFile(folders.services, file, read).size(), settingsFileSizeLimit);
    EXPECT_TRUE(read);

    // One more byte makes the read return an empty text with read set to false, and nothing is
    // shown.
    calvoro::testing::writeBytes(file, text + "\n");
    EXPECT_EQ(ReadSettingsFile(folders.services, file, read), QString());
    EXPECT_FALSE(read);
    EXPECT_TRUE(folders.messages.information.isEmpty()) << "no message";

    // With the oversized file as settings path, the entry ends right at the settings banner, with
    // none of that file's text after it.
    folders.services.errorLog().settingsPath = file;
    EXPECT_TRUE(FormatErrorEntry(folders.services.errorLog(), "x")
                    .endsWith("= = = = = = = S = E = T = T = I = N = G = S = = = = = = =\r\n"));
}

// Without the program's services, the file and folder layer tells its sink exactly what went
// wrong, and nothing else: no window, no log of its own.
TEST(SettingsSink, FailuresReachOnlyTheSinkGiven) {
    QTemporaryDir dir;
    const QString root = dir.path();
    calvoro::testing::writeBytes(root + "/blocker", "x"); // a plain file: nothing can be created below it
    const QString missing = root + "/missing-folder/settings.ini";
    struct Case {
        const char* name;
        std::function<void(RecordingSink&)> act;
        QStringList errors, messages;
    };
    const Case cases[] = {
        {"settings file in a missing folder",
         [&](RecordingSink& sink) { EXPECT_FALSE(WriteSettingsFile(sink, missing, "SI=True")); },
         {"75 Path/File access error DiskRWbas.WriteFileToDisk 10 \r\nstrPadEnBestand= " + missing + "\r\n"},
         {}},
        {"appending in a missing folder",
         [&](RecordingSink& sink) { EXPECT_FALSE(WriteFileToDisk(sink, missing, "Append", "x")); },
         {"75 Path/File access error DiskRWbas.WriteFileToDisk 10 \r\nstrPadEnBestand= " + missing + "\r\n"},
         {}},
        {"a missing file is no error",
         [&](RecordingSink& sink) {
             // read starts as true, so the case shows that a missing file sets it to false.
             bool read = true;
             EXPECT_EQ(ReadSettingsFile(sink, missing, read), QString());
             EXPECT_FALSE(read);
         },
         {},
         {}},
        {"neither documents nor desktop can be had",
         [&](RecordingSink& sink) {
             // Both special folders point below a plain file, so neither can exist or be created;
             // the lookup returns empty, and the sink gets one message but no error.
             FolderLocator folders(sink);
             folders.setSpecialFolderOverride(FolderDocuments, root + "/blocker/Documents");
             folders.setSpecialFolderOverride(FolderDesktop, root + "/blocker/Desktop");
             EXPECT_EQ(folders.GetSpecialFolder(FolderDocuments), QString());
         },
         {},
         {"The folder does not exist"}},
        {"a help file that cannot be moved",
         [&](RecordingSink& sink) {
             // A folder already stands at help/English.html, so the file of that name beside it
             // cannot go there; the report's details hold that file's path.
             QDir().mkpath(root + "/program/help/English.html");
             calvoro::testing::writeBytes(root + "/program/English.html", "en");
             EXPECT_FALSE(CheckFileLocations(sink, root + "/program"));
         },
         {"75 Path/File access error MainCalvoro.CheckFileLocations 30 " + root + "/program/English.html"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh sink for each case keeps the reports of one case out of the next.
        RecordingSink sink;
        c.act(sink);
        EXPECT_EQ(sink.errors, c.errors);
        EXPECT_EQ(sink.messages, c.messages);
    }
    EXPECT_EQ(QApplication::topLevelWidgets().size(), 0) << "the settings layer opens no window";
}
