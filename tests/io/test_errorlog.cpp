// The error log: short and full entries against hand-written golden texts, the
// message after writing, the error mail, appending, and a log that cannot be written.
#include "calvoro_version.h"
#include "engine/enginehost.h"
#include "support/errorlog.h"
#include "tests/program_folders_fixture.h"

#include <QFile>
#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace calvoro;
using calvoro::testing::readLatin1;

namespace {

// Reads a hand-written expected log from the test data folder as Latin-1 and replaces the
// @RELEASE@ marker with the version text and comments, so the golden files hold no release number
// of their own.
QString golden(const char* name) {
    QString t = readLatin1(QString(CALVORO_TEST_DATA_DIR) + "/" + name);
    t.replace("@RELEASE@", CALVORO_VERSION_TEXT " " CALVORO_VERSION_COMMENTS);
    return t;
}

// The caller's part of a full entry, as WriteErrorLog receives it: lines separated by CR LF and
// ending in an empty line.
const char* const engineCallerText = "13-12-2026 01:30\r\nSub-procedure: frmGraphs.DrawGraph\r\nDivision by zero\r\n"
                                     "Position=5\r\ndblFn= 6\r\n\r\n";

// Fixed values for the inputs a full entry reports. SetUp's inputs callback copies them in and
// returns true, so every full entry written here comes from the same values and can be compared
// with one golden file.
ErrorLogInputs sampleInputs() {
    ErrorLogInputs in;
    in.spherical = true;
    in.staticContact = true;
    in.traction = true;
    in.friction = "0.15";
    in.matList1 = 14;
    in.matList2 = 0;
    in.E1 = "210";
    in.E2 = "200";
    in.Nu1 = "0.3";
    in.Nu2 = "0.3";
    in.R11 = "15";
    in.R12 = "10";
    in.R21 = "-20";
    in.R22 = "-22";
    in.Fn = "10";
    in.SigmaMax1 = "235";
    in.SigmaMax2 = "520";
    in.inf21 = 1;
    in.length = "15";
    in.D1 = "15";
    in.D2 = "-20";
    in.angle = "0";
    in.si = true;
    in.screenWidth = 19200;
    in.screenHeight = 10800;
    in.Ra1 = "0.4";
    in.Ra2 = "0";
    in.lubrication = 0;
    in.loadCycles1 = 2;
    in.loadCycles2 = -1;
    in.windowX = 1500;
    in.windowY = 900;
    return in;
}

// A mail link taken apart the way a mail program reads it.
struct MailParts {
    QString to;
    QList<QPair<QString, QString>> items;
};

// Parses in strict mode, so a link holding characters that should have been escaped fails the
// validity check. The address is the path and the headers are the query items, both fully decoded.
// An unescaped '#' would start a fragment and cut the body short, so a fragment must be absent.
MailParts parseMail(const QString& link) {
    const QUrl url(link, QUrl::StrictMode);
    EXPECT_TRUE(url.isValid()) << link.toStdString();
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_TRUE(url.fragment().isNull()) << "no fragment";
    return {url.path(QUrl::FullyDecoded), QUrlQuery(url).queryItems(QUrl::FullyDecoded)};
}

class ErrorLogTest : public ::testing::Test {
protected:
    // Writes a small settings file and points the error-log environment at it. It also fixes the
    // program folder, the date text, the OS text and the inputs, so each entry depends only on
    // what a test reports and can match the golden files on any machine.
    void SetUp() override {
        docs = folders.docs();
        settings = folders.path("settings.ini");
        calvoro::testing::writeBytes(settings, "SI=True\r\nSaveSettings=True\r\n");

        ErrorLogEnvironment& env = services.errorLog();
        env.programFolder = "/opt/calvoro";
        env.executableName = "calvoro";
        env.settingsPath = settings;
        env.dateText = [] { return QString("Sunday, 13 December 2026"); };
        env.osVersionText = [] { return QString("Debian GNU/Linux 13"); };
        env.inputs = [](ErrorLogInputs& in) {
            in = sampleInputs();
            return true;
        };
    }
    // The file name is appended directly to docs, so docs has to end in a separator, as the myDocs
    // values set by the tests below do.
    QString log() const { return readLatin1(docs + "ErrorCalvoro.log"); }
    // Error number 70 from the disk-read routine with the settings path as extra text. This is the
    // short entry that errorlog_short.txt holds.
    void reportReadError() {
        ReportError(services, 70, "Permission denied", "DiskRWbas.ReadFileFromDisk", 10,
                    "\r\nstrPadEnBestand= /x/settings.ini\r\n");
    }

    // Must be declared before the references below: members are initialised in declaration order,
    // and services, messages and opened alias members of folders.
    calvoro::testing::ProgramFolders folders;
    Services& services = folders.services;
    QString docs, settings;
    ScopedMessageRecorder& messages = folders.messages;
    QStringList& opened = folders.opened;
};

} // namespace

TEST_F(ErrorLogTest, ShortEntryMatchesTheGoldenTextAndTellsWhereTheLogIs) {
    reportReadError();
    EXPECT_EQ(log(), golden("errorlog_short.txt"));
    ASSERT_EQ(messages.information.size(), 1);
    const InformationMessage& m = messages.information[0];
    EXPECT_EQ(m.message, "An error message (ErrorCalvoro.log) has been written in 'My Documents'.");
    EXPECT_TRUE(m.split);
    EXPECT_TRUE(m.link);
    EXPECT_EQ(m.linkText, "Open folder with log-file");
    EXPECT_EQ(m.folder, docs);
    EXPECT_FALSE(m.showDontShowAgain);
    EXPECT_FALSE(m.help);
    EXPECT_TRUE(opened.isEmpty()) << "the short report sends no mail";
}

// The support address is set before writing, because the mail is prepared in the same call that
// writes the entry.
TEST_F(ErrorLogTest, FullEntryMatchesTheGoldenTextAndPreparesTheMail) {
    services.errorLog().supportMailAddress = "help@calvoro.example";
    WriteErrorLog(services, engineCallerText);
    const QString expected = golden("errorlog_full.txt");
    EXPECT_EQ(log(), expected);
    ASSERT_EQ(messages.information.size(), 1);
    EXPECT_TRUE(messages.information[0].link);

    // opened collects the links the program asked to open; the full entry opens exactly one, the
    // mail link.
    ASSERT_EQ(opened.size(), 1);
    const MailParts mail = parseMail(opened[0]);
    EXPECT_EQ(mail.to, "help@calvoro.example");
    const QString entry = expected.chopped(2); // the appended line break is not part of the entry
    EXPECT_EQ(mail.items,
              (QList<QPair<QString, QString>>{
                  {"subject", "Error in Calvoro " CALVORO_VERSION_TEXT},
                  {"body", "Hoi Toven,\r\n\r\nAn error occurred in Calvoro. This is the error:\r\n\r\n" + entry}}));
    EXPECT_TRUE(opened[0].contains("%0D%0A")) << "line breaks are encoded";
}

// Whatever the entry or the support-mail setting holds stays data: the mail goes to one address,
// the configured one only when it is a single plain address, and carries exactly a subject and a
// body, the body holding the hostile text unchanged.
TEST_F(ErrorLogTest, ErrorMailKeepsEveryTextAsData) {
    // Contains '&', '=', '#', '%', '+', '?' and a non-ASCII letter. If any of these were put into
    // the link unescaped, it would start a new query item, a fragment or an escape sequence.
    const QString hostile = QString::fromUtf8("Steel&cc=x@evil.example&body=owned #cut 100%+1 ?to=y@evil \u00e9");
    struct Case {
        const char* name;
        const char* setting;
        QString to;
    };
    // Only a single plain address is taken as it is. A second address with either separator, an
    // added query or header, or an empty setting all fall back to defaultSupportMailAddress().
    const Case cases[] = {
        {"single address", "help@calvoro.example", "help@calvoro.example"},
        {"two recipients and a query", "a@b.example,x@evil.example?cc=y@evil.example", defaultSupportMailAddress()},
        {"query added to an address", "a@b.example?cc=y@evil.example", defaultSupportMailAddress()},
        {"header in the address", "a@b.example&body=x", defaultSupportMailAddress()},
        {"two addresses separated by a semicolon", "a@b.example;c@d.example", defaultSupportMailAddress()},
        {"no address", "", defaultSupportMailAddress()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.errorLog().supportMailAddress = c.setting;
        EXPECT_EQ(supportMailAddress(services.errorLog()), c.to);
        const MailParts mail = parseMail(ErrorMailAddress(services.errorLog(), "Material: " + hostile));
        EXPECT_EQ(mail.to, c.to);
        // Exactly two items: a cc or a second body smuggled in through the text would show up here
        // as extra items.
        ASSERT_EQ(mail.items.size(), 2);
        EXPECT_EQ(mail.items[0].first, "subject");
        EXPECT_EQ(mail.items[1].first, "body");
        EXPECT_TRUE(mail.items[1].second.endsWith("Material: " + hostile));
    }
}

// Each golden text ends with the line break the log appends after an entry, so two entries written
// in a row must equal the two golden texts joined.
TEST_F(ErrorLogTest, TwoErrorsAppendTwoEntries) {
    reportReadError();
    WriteErrorLog(services, engineCallerText);
    EXPECT_EQ(log(), golden("errorlog_short.txt") + golden("errorlog_full.txt"));
    EXPECT_EQ(messages.information.size(), 2);
}

// Error number 0 means no error: no log file is made and no message is shown.
TEST_F(ErrorLogTest, ErrorNumberZeroIsNoError) {
    ReportError(services, 0, "", "MainCalvoro.DoCalculations", 5);
    EXPECT_FALSE(QFile::exists(docs + "ErrorCalvoro.log"));
    EXPECT_TRUE(messages.information.isEmpty());
}

TEST_F(ErrorLogTest, UnwritableLogShowsTheEntryInsteadAndTheShortReportStaysSilent) {
    // A plain file put where the documents folder's parent should be, so the folder cannot be made
    // beneath it and the log cannot be written.
    QFile blocker(folders.path("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    services.errorLog().myDocs = folders.path("blocker/docs/");

    // The short report shows nothing when the log cannot be written. The full report instead puts
    // the entry itself into the message, without the folder link, and still prepares the mail.
    reportReadError();
    EXPECT_TRUE(messages.information.isEmpty());

    WriteErrorLog(services, engineCallerText);
    ASSERT_EQ(messages.information.size(), 1);
    const InformationMessage& m = messages.information[0];
    EXPECT_EQ(m.message,
              golden("errorlog_full.txt").chopped(2) + "\r\nCould not write error message in 'My Documents'.");
    EXPECT_TRUE(m.split);
    EXPECT_FALSE(m.link);
    EXPECT_EQ(opened.size(), 1) << "the mail still carries the report";
}

TEST_F(ErrorLogTest, MissingDocumentsFolderIsMadeWhenTheLogIsWritten) {
    // The program does not make the documents folder at start: the first log entry does.
    services.errorLog().myDocs = folders.path("home/Documents/");
    reportReadError();
    EXPECT_EQ(readLatin1(folders.path("home/Documents/ErrorCalvoro.log")), golden("errorlog_short.txt"));
    ASSERT_EQ(messages.information.size(), 1);
    EXPECT_EQ(messages.information[0].message,
              "An error message (ErrorCalvoro.log) has been written in 'My Documents'.");
}

// myDocsIsDesktop changes only the place named in the message; the entry is still written.
TEST_F(ErrorLogTest, LogOnTheDesktopSaysSo) {
    services.errorLog().myDocsIsDesktop = true;
    reportReadError();
    ASSERT_EQ(messages.information.size(), 1);
    EXPECT_EQ(messages.information[0].message, "An error message (ErrorCalvoro.log) has been written at the desktop.");
}

// EngineHost passes its errors through the sink into a full entry. The test checks that the
// routine name, the message and each extra line appear as CR LF-separated lines, and that the
// inputs section follows.
TEST_F(ErrorLogTest, EngineErrorsReachTheLogThroughTheSink) {
    ErrorCalvoroLogSink sink(services);
    EngineHost host;
    host.errorLog = &sink;
    host.logError("calcExactBas.calcHertz", "Overflow", {"Positie=20", "dblFn= 6"});
    const QString text = log();
    EXPECT_TRUE(text.startsWith("Calvoro-release: ")) << text.toStdString();
    EXPECT_NE(text.indexOf("\r\nSub-procedure: calcExactBas.calcHertz\r\nOverflow\r\nPositie=20\r\ndblFn= 6\r\n"), -1);
    EXPECT_NE(text.indexOf("Alle input:"), -1);
}
