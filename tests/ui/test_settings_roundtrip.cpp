// The settings file through the real main window: every kind of input survives a
// close and a new start, the written file matches a hand-written golden file, and
// the start-up rules for missing, odd and unsaved settings hold.
#include "engine/pointcontact.h"
#include "mainwindow/maincalvoro.h"
#include "language/languagetable.h"
#include "support/updatecheck.h"
#include "test_mainwindow_fixture.h"
#include "tests/program_folders_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace calvoro;
using calvoro::testing::readBytes;
using calvoro::testing::sendKey;
using calvoro::testing::typeText;
using calvoro::testing::writeBytes;

// Select all, then type: the new text replaces the old one without the box ever
// being empty (an empty force would be a calculation of its own).
void retype(QLineEdit* e, const QString& text) {
    sendKey(e, Qt::Key_A, QString(QChar(1)), Qt::ControlModifier);
    typeText(e, text);
}

namespace {

// The real main window, started and closed with every folder of the program in a
// temporary folder.
class SettingsWindowTest : public ::testing::Test {
public:
    void SetUp() override { savedLocale = QLocale(); }
    void TearDown() override {
        window.reset();
        QLocale::setDefault(savedLocale);
    }

    MainCalvoro& start() {
        window = std::make_unique<MainCalvoro>(folders.services);
        return *window;
    }
    void closeWindow() {
        window->close();
        window.reset();
    }
    template <class T> T* get(const char* name) {
        T* c = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QLineEdit* box(const char* name) { return get<QLineEdit>(name); }
    QComboBox* combo(const char* name) { return get<QComboBox>(name); }
    QCheckBox* check(const char* name) { return get<QCheckBox>(name); }
    QRadioButton* option(const char* name) { return get<QRadioButton>(name); }

    calvoro::testing::ProgramFolders folders;
    const QString program = folders.program();
    const QString settingsPath = folders.dataFolder() + "settings.ini";
    ScopedMessageRecorder& messages = folders.messages;
    QLocale savedLocale;
    std::unique_ptr<MainCalvoro> window;
};

const char* const textBoxes[] = {"txtE1",  "txtE2",  "txtNu1", "txtNu2", "txtSigmaMax1", "txtSigmaMax2", "txtR11",
                                 "txtR12", "txtR21", "txtR22", "txtFn",  "txtLength",    "txtAngle",     "txtFriction",
                                 "txtRa1", "txtRa2", "txtD1",  "txtD2",  "txtTraction",  "txtFtan"};
const char* const checkBoxes[] = {"chkInf12",          "chkInf21", "chkInf22", "chkTraction", "chkSaveSettingsOnExit",
                                  "chkAutoUpdateCheck"};
const char* const options[] = {"optSpherical", "optLine",   "optStatic_0", "optStatic_1", "optSlip_0",
                               "optSlip_1",    "optSlip_2", "OptSI",       "OptImperial"};
const char* const combos[] = {"cboMatList1",    "cboMatList2",    "cboLubrication",
                              "cboLoadCycles1", "cboLoadCycles2", "cboTaal"};

// What the user sees, to compare one start with the next.
QStringList visibleState(QWidget& w) {
    return calvoro::testing::controlStates(w, textBoxes, checkBoxes, options, combos);
}

} // namespace

TEST_F(SettingsWindowTest, EveryKindOfInputSurvivesARestart) {
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    MainCalvoro& w = start();
    ASSERT_FALSE(QFile::exists(settingsPath)) << "first start";
    ASSERT_EQ(combo("cboTaal")->currentIndex(), 1) << "a Dutch locale starts in Dutch";

    combo("cboTaal")->setCurrentIndex(0);
    combo("cboMatList1")->setCurrentIndex(combo("cboMatList1")->findText("Steel S235, S235"));
    retype(box("txtE2"), "195");
    retype(box("txtNu2"), "0,28");
    retype(box("txtSigmaMax2"), "400");
    retype(box("txtR11"), "12,5");
    retype(box("txtR12"), "8");
    retype(box("txtR21"), "-30");
    check("chkInf22")->click();
    retype(box("txtFn"), "25");
    retype(box("txtAngle"), "30");
    check("chkTraction")->click();
    retype(box("txtFriction"), "0,15");
    option("optSlip_1")->click();
    retype(box("txtFtan"), "1,5");
    combo("cboLubrication")->setCurrentIndex(2);
    combo("cboLoadCycles1")->setCurrentIndex(3);
    combo("cboLoadCycles2")->setCurrentIndex(1);
    box("txtD1")->setText("7");
    box("txtD2")->setText("9");
    option("OptImperial")->click();
    w.move(300, 200);
    w.setGraphExportFolder("C:\\Data\\My exports, old");
    const QStringList before = visibleState(w);
    ASSERT_EQ(w.session().inputs().uFric, 0.15);
    closeWindow();

    EXPECT_EQ(readBytes(settingsPath), calvoro::testing::testData("settings_roundtrip.ini"));

    MainCalvoro& again = start();
    EXPECT_EQ(visibleState(again), before);
    EXPECT_EQ(again.x(), 300);
    EXPECT_EQ(again.y(), 200);
    EXPECT_EQ(again.graphExportFolder(), "C:\\Data\\My exports, old");
    EXPECT_FALSE(again.session().unitsSI());
    EXPECT_DOUBLE_EQ(again.session().inputs().uFric, 0.15);
    EXPECT_DOUBLE_EQ(again.session().inputs().dblR11, 12.5 * 0.0254);
    // The material's one modulus, shown as 30458 ksi.
    EXPECT_DOUBLE_EQ(again.session().inputs().dblE1, 210e9);
    for (const InformationMessage& m : messages.information)
        ADD_FAILURE() << "unexpected message: " << m.message.toStdString() << "\n"
                      << readBytes(folders.path() + "/docs/ErrorCalvoro.log").toStdString();
}

TEST_F(SettingsWindowTest, LineContactRollingAndRoughnessSurviveARestart) {
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    MainCalvoro& w = start();
    option("optLine")->click();
    option("optStatic_1")->click();
    retype(box("txtLength"), "22,5");
    retype(box("txtRa1"), "0,8");
    retype(box("txtRa2"), "1,6");
    retype(box("txtD1"), "12");
    w.move(40, 60);
    const QStringList before = visibleState(w);
    ASSERT_TRUE(w.session().options().lineContact);
    closeWindow();

    const QString saved = QString::fromLatin1(readBytes(settingsPath));
    EXPECT_TRUE(saved.contains("\r\nContact=Line\r\n"));
    EXPECT_TRUE(saved.contains("\r\nRolling=False\r\n"));
    EXPECT_TRUE(saved.contains("\r\nRoughnessRa1=0.8\r\nRoughnessRa2=1.6\r\n"));

    MainCalvoro& again = start();
    EXPECT_EQ(visibleState(again), before);
    EXPECT_TRUE(again.session().options().lineContact);
    EXPECT_DOUBLE_EQ(again.session().inputs().dblRa2, 1.6e-6);
    EXPECT_DOUBLE_EQ(again.session().inputs().dblLength, 0.0225);
    EXPECT_EQ(again.pos(), QPoint(40, 60));
}

TEST_F(SettingsWindowTest, LineContactRollingFileIsReadAndWrittenUnchanged) {
    const QByteArray file = calvoro::testing::testData("settings_line_rolling.ini");
    writeBytes(settingsPath, file);
    MainCalvoro& w = start();
    EXPECT_TRUE(option("optLine")->isChecked());
    EXPECT_TRUE(option("optStatic_1")->isChecked());
    EXPECT_FALSE(check("chkTraction")->isChecked());
    EXPECT_TRUE(check("chkInf12")->isChecked());
    EXPECT_FALSE(check("chkAutoUpdateCheck")->isChecked());
    EXPECT_EQ(combo("cboTaal")->currentText(), "Nederlands");
    EXPECT_EQ(combo("cboMatList1")->currentIndex(), 0);
    EXPECT_EQ(combo("cboMatList2")->currentText(), "Aluminum, 5083-H32 HV=98");
    EXPECT_EQ(box("txtE2")->text(), "72") << "the saved modulus wins over the list";
    EXPECT_EQ(box("txtLength")->text(), "22.5");
    EXPECT_EQ(box("txtRa2")->text(), "1.6");
    EXPECT_DOUBLE_EQ(w.session().inputs().dblRa2, 1.6e-6);
    EXPECT_DOUBLE_EQ(w.session().inputs().dblLength, 0.0225);
    EXPECT_EQ(w.graphExportFolder(), "") << "an empty export folder stays empty";
    closeWindow();
    EXPECT_EQ(readBytes(settingsPath), file);
}

// A body's material survives a restart by its name, whatever the list gained or lost. A position
// that an older version saved without the name (in a list without the bearing steel that now
// sorts above the steels) finds the material whose values the body kept; a body whose values are
// no material's keeps the saved position, as before.
TEST_F(SettingsWindowTest, TheMaterialOfABodyIsFoundAfterTheListChanged) {
    struct Case {
        const char* name;
        QByteArray file;
        const char* material;
        const char* modulus; // the box after the start
    } cases[] = {
        {"older SI settings: position 13 held Steel S235", "MatList1=13\r\nE1=210\r\nNu1=0.3\r\nSigmaMax1=235\r\n",
         "Steel S235, S235", "210"},
        {"older imperial settings with the list's own pair",
         "SI=False\r\nMatList1=13\r\nE1=30460\r\nNu1=0.3\r\n"
         "SigmaMax1=34100\r\n",
         "Steel S235, S235", "30460"},
        {"older settings whose position still holds the material",
         "MatList1=2\r\nE1=70.3\r\nNu1=0.33\r\n"
         "SigmaMax1=250\r\n",
         "Aluminum, 5083-H32 HV=98", "70.3"},
        {"older settings with values of no material", "MatList1=13\r\nE1=205\r\nNu1=0.3\r\nSigmaMax1=235\r\n",
         "Stainless steel, AISI 314 HV=180", "205"},
        {"the name saved",
         "MatList1=3\r\nMatName1=Tool%20Steel%2C%20AISI%20440C%20HV%3D620\r\nE1=200\r\n"
         "Nu1=0.29\r\nSigmaMax1=1900\r\n",
         "Tool Steel, AISI 440C HV=620", "200"},
        {"a name no longer in the list: the position",
         "MatList1=0\r\nMatName1=Gone%2C%20G1\r\nE1=370\r\n"
         "Nu1=0.23\r\nSigmaMax1=360\r\n",
         "Alum.Oxide, Al2O3 A-479SS Kyocera", "370"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(settingsPath, c.file);
        start();
        EXPECT_EQ(combo("cboMatList1")->currentText(), QString::fromLatin1(c.material));
        EXPECT_EQ(box("txtE1")->text(), QString::fromLatin1(c.modulus)) << "the values kept";
        closeWindow();
        const QByteArray written = readBytes(settingsPath);
        EXPECT_TRUE(
            written.contains("\r\nMatName1=" + QUrl::toPercentEncoding(QString::fromLatin1(c.material)) + "\r\n"))
            << written.toStdString();
        start();
        EXPECT_EQ(combo("cboMatList1")->currentText(), QString::fromLatin1(c.material)) << "and after the next start";
        closeWindow();
    }
}

// Keys an administrator wrote by hand are read at start-up and written back at exit, after the
// designed keys; without them the release check and the mails would fall back to the built-in
// addresses from the next start on.
TEST_F(SettingsWindowTest, AdministratorKeysSurviveTheSaveAtExit) {
    const QByteArray file = calvoro::testing::testData("settings_line_rolling.ini") +
                            "UpdateServer=https://updates.example.org/calvoro/\r\n"
                            "SupportMail=help@example.org, x@evil.example?cc=y@evil.example\r\n";
    writeBytes(settingsPath, file);
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        start();
        EXPECT_EQ(folders.services.releaseCheck().serverBase, "https://updates.example.org/calvoro/");
        // Not one plain address: the mails go to the built-in one, the file keeps what was written.
        EXPECT_EQ(supportMailAddress(folders.services.errorLog()), defaultSupportMailAddress());
        closeWindow();
        EXPECT_EQ(readBytes(settingsPath), file);
    }
}

// An export folder the single-byte settings file cannot hold is never written as "?": the
// documents folder is stored instead (or an empty value, when that cannot be stored either),
// and a folder the user chose is reported once at exit.
TEST_F(SettingsWindowTest, ExportFolderBeyondLatin1FallsBackToTheDocumentsFolder) {
    struct Case {
        const char* name;
        QString documents; // MyDocs; empty: the test's own
        QString folder;    // the export folder in use at exit
        QString stored;    // the value written; "docs": the documents folder
        bool told;
    };
    const QString userFolder = QString::fromUtf8("/data/\u0436\u20AC exports/");
    const QString homeDocs = QString::fromUtf8("/home/\u0436\u20AC/Documents/");
    const Case cases[] = {
        {"chosen folder with Cyrillic and euro", QString(), userFolder, "docs", true},
        {"documents folder itself beyond Latin-1", homeDocs, homeDocs, "", false},
        {"chosen folder and documents folder both beyond Latin-1", homeDocs, userFolder, "", true},
        {"Latin-1 folder with blanks and accents", QString(), QString::fromUtf8("/data/caf\u00E9 exports/"),
         QString::fromUtf8("/data/caf\u00E9 exports/"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(settingsPath);
        messages.information.clear();
        MainCalvoro& w = start();
        if (!c.documents.isEmpty())
            w.setDocumentsFolder(c.documents);
        const QString docs = w.documentsFolder();
        w.setGraphExportFolder(c.folder);
        closeWindow();
        const QString expected = c.stored == "docs" ? docs : c.stored;
        const QString text = QString::fromLatin1(readBytes(settingsPath));
        EXPECT_TRUE(text.contains("\r\nGraphExportFolder=" + expected + "\r\n")) << text.toStdString();
        if (c.told) {
            ASSERT_EQ(messages.information.size(), 1);
            EXPECT_EQ(messages.information.at(0).message,
                      languageLine(LanguageEnglish, exportFolderNotStoredLine) + "\n" + c.folder);
        } else {
            EXPECT_TRUE(messages.information.isEmpty());
        }
        EXPECT_EQ(start().graphExportFolder(), expected);
        window.reset();
    }
}

TEST_F(SettingsWindowTest, StartUpRulesForOddFiles) {
    QString many = "Fn=99\r\nRolling=False\r\n";
    for (int i = 0; i < 500; ++i)
        many += "Filler=0\r\n";
    struct Case {
        const char* name;
        QString file; // empty: no settings file at all
        std::function<void(SettingsWindowTest&, MainCalvoro&)> check;
    };
    const Case cases[] = {
        {"no file: first-start defaults", QString(),
         [](SettingsWindowTest& t, MainCalvoro& w) {
             EXPECT_EQ(t.box("txtR21")->text(), "20");
             EXPECT_EQ(t.box("txtFn")->text(), "6");
             EXPECT_EQ(t.box("txtSigmaMax1")->text(), "300");
             EXPECT_TRUE(t.option("OptSI")->isChecked());
             EXPECT_TRUE(t.check("chkSaveSettingsOnExit")->isChecked());
             EXPECT_TRUE(w.calcEnabled());
         }},
        {"more than 501 lines: no key is found, the missing-key values apply", many,
         [](SettingsWindowTest& t, MainCalvoro&) {
             EXPECT_EQ(t.box("txtFn")->text(), "10");
             EXPECT_EQ(t.box("txtR21")->text(), "-20");
             EXPECT_EQ(t.box("txtE1")->text(), "210");
             EXPECT_EQ(t.box("txtSigmaMax2")->text(), "520");
             EXPECT_EQ(t.box("txtD1")->text(), "15");
             EXPECT_TRUE(t.option("optStatic_0")->isChecked());
         }},
        {"Rolling=False starts rolling", "Rolling=False\r\n",
         [](SettingsWindowTest& t, MainCalvoro&) { EXPECT_TRUE(t.option("optStatic_1")->isChecked()); }},
        {"a key written with a blank is not found", "Traction=1\r\nSlip=Full\r\nFriction coef.=0.4\r\n",
         [](SettingsWindowTest& t, MainCalvoro& w) {
             EXPECT_TRUE(t.check("chkTraction")->isChecked());
             EXPECT_EQ(t.box("txtFriction")->text(), "0");
             EXPECT_EQ(w.session().inputs().uFric, 0.0);
         }},
        {"a saved index beyond the list selects the last material", "MatList1=25\r\nMatList2=-7\r\n",
         [](SettingsWindowTest& t, MainCalvoro& w) {
             EXPECT_EQ(t.combo("cboMatList1")->count(), 21);
             EXPECT_EQ(t.combo("cboMatList1")->currentIndex(), 20);
             EXPECT_EQ(t.combo("cboMatList1")->currentText(), "Zirconia, ZrO2 Z-201N Kyocera");
             EXPECT_EQ(w.selectedMaterial(1), 20);
             EXPECT_EQ(t.combo("cboMatList2")->currentIndex(), 0);
         }},
        {"the support address of the error mail can be set", "SupportMail=help@calvoro.example\r\n",
         [](SettingsWindowTest& t, MainCalvoro&) {
             EXPECT_EQ(supportMailAddress(t.folders.services.errorLog()), "help@calvoro.example");
         }},
        {"values that are not numbers read as 0; out-of-range lists fall back",
         "Fn=abc\r\nLubricationtype=9\r\nLanguage=5\r\nSI=yes\r\nchkInf1=7\r\nchkInf2=1\r\n",
         [](SettingsWindowTest& t, MainCalvoro&) {
             EXPECT_EQ(t.box("txtFn")->text(), "0");
             EXPECT_EQ(t.combo("cboLubrication")->currentIndex(), 0);
             EXPECT_EQ(t.combo("cboTaal")->currentIndex(), -1);
             EXPECT_TRUE(t.option("OptImperial")->isChecked());
             EXPECT_FALSE(t.check("chkInf12")->isChecked()) << "only 1 checks a box";
             EXPECT_TRUE(t.check("chkInf21")->isChecked());
         }},
        {"odd words and positions in the option keys",
         "Contact=Round\r\nRolling=False\r\nTraction=1\r\nSlip=Sideways\r\n"
         "Lubricationtype=1\r\nLoadCycles1=99\r\nLoadCycles2=99\r\nSaveSettings=yes\r\nAutoCheckUpdates=True\r\n",
         [](SettingsWindowTest& t, MainCalvoro&) {
             EXPECT_TRUE(t.option("optLine")->isChecked()) << "any value but Point is a line contact";
             EXPECT_TRUE(t.option("optStatic_1")->isChecked());
             EXPECT_FALSE(t.check("chkTraction")->isChecked()) << "no tangential force while rolling";
             EXPECT_EQ(t.combo("cboLubrication")->currentIndex(), 1);
             EXPECT_EQ(t.combo("cboLoadCycles1")->currentIndex(), -1) << "beyond the list: no entry";
             EXPECT_EQ(t.combo("cboLoadCycles2")->currentIndex(), 0) << "beyond the list: the first entry";
             EXPECT_FALSE(t.check("chkSaveSettingsOnExit")->isChecked());
             EXPECT_FALSE(t.check("chkAutoUpdateCheck")->isChecked());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(settingsPath);
        if (!c.file.isEmpty())
            writeBytes(settingsPath, c.file.toLatin1());
        MainCalvoro& w = start();
        c.check(*this, w);
        window.reset();
    }
}

TEST_F(SettingsWindowTest, UnusableFilesStartWithDefaultsAndAreReplacedCleanly) {
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage.append(char((i * 7919) & 0xff)); // every byte value, NUL and CR LF included
    struct Case {
        const char* name;
        QByteArray file;
        const char* fn; // force and R2x shown after the start
        const char* r21;
    };
    const Case cases[] = {
        {"empty file: every key missing", QByteArray(), "10", "-20"},
        {"binary garbage: no key found", garbage, "10", "-20"},
        {"several megabytes: no settings file, first-start defaults", QByteArray(4 * 1024 * 1024, 'E'), "6", "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(settingsPath, c.file);
        start();
        EXPECT_EQ(box("txtFn")->text(), c.fn);
        EXPECT_EQ(box("txtR21")->text(), c.r21);
        EXPECT_TRUE(option("OptSI")->isChecked());
        closeWindow();
        const QByteArray saved = readBytes(settingsPath);
        EXPECT_TRUE(saved.startsWith("MatList1=-1\r\n")) << "replaced by a complete file";
        // The added keys follow the last designed one, in their order.
        EXPECT_TRUE(saved.endsWith(
            "\r\nShowMsg4Updates=True\r\nFtan=0\r\nFreeRolling=True\r\nGraphPictureFormat=PNG\r\n"
            "MatName1=\r\nMatName2=\r\nFilmOpen=False\r\nFilmSpeed1=1\r\nFilmSpeed2=1\r\nFilmEta0=0.04\r\nFilmAlpha=2E-"
            "08\r\n"
            "FilmTemperature=40\r\nFilmRa1=0.1\r\nFilmRa2=0.1\r\nFilmEntrainment=b\r\nFilmLubricant=\r\n"
            "FilmAngle=0\r\nFilmBeta=0\r\nFilmOilConductivity=0.14\r\nFilmFriction=0.05\r\n"
            "FilmBulkTemperature=40\r\nFilmTemperatureLimit=\r\nFilmConductivity1=46\r\nFilmConductivity2=46\r\n"
            "FilmDensity1=7850\r\nFilmDensity2=7850\r\nFilmSpecificHeat1=475\r\nFilmSpecificHeat2=475\r\n"));
    }
    EXPECT_TRUE(messages.information.isEmpty());

    // A folder in place of the file: first-start defaults, and the failed save at
    // exit is reported instead of removing the folder.
    QFile::remove(settingsPath);
    QDir().mkpath(settingsPath + "/kept");
    start();
    EXPECT_EQ(box("txtFn")->text(), "6");
    closeWindow();
    EXPECT_TRUE(QDir(settingsPath + "/kept").exists());
    ASSERT_EQ(messages.information.size(), 1);
    EXPECT_TRUE(folders.errorLog().contains("Sub-procedure: DiskRWbas.WriteFileToDisk\r\n"));
    EXPECT_EQ(QDir(folders.dataFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList("settings.ini"))
        << "no temporary file left behind";
}

TEST_F(SettingsWindowTest, WindowPositionOffEveryScreenIsCentred) {
    struct Case {
        const char* name;
        const char* file;
    };
    const Case cases[] = {
        {"far right and above", "WindowX-pos=999999999\r\nWindowY-pos=-999999999\r\n"},
        {"far below", "WindowX-pos=1500\r\nWindowY-pos=1e30\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(settingsPath, c.file);
        MainCalvoro& w = start();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        EXPECT_TRUE(screen.intersects(w.frameGeometry())) << w.x() << "," << w.y();
        EXPECT_GE(w.x(), 0);
        EXPECT_GE(w.y(), 0);
        window.reset();
    }
    // A position on the screen is kept as saved.
    writeBytes(settingsPath, "WindowX-pos=1500\r\nWindowY-pos=750\r\n");
    EXPECT_EQ(start().pos(), QPoint(100, 50));
}

// A restart with the tangential force off keeps the friction box hidden (selecting the
// stored slip option must not bring it back) and shows the results of body 1.
TEST_F(SettingsWindowTest, RestartKeepsTractionControlsAndBodySelection) {
    start();
    closeWindow();
    MainCalvoro& w = start();
    EXPECT_FALSE(get<QCheckBox>("chkTraction")->isChecked());
    EXPECT_TRUE(get<QLineEdit>("txtFriction")->isHidden());
    EXPECT_TRUE(get<QWidget>("lblFrictionCoef")->isHidden());
    EXPECT_TRUE(get<QRadioButton>("optBody12_1")->isChecked());
    EXPECT_EQ(w.session().inputs().uFric, 0.0);

    // With the tangential force on, the friction box is offered again after a restart.
    get<QCheckBox>("chkTraction")->click();
    closeWindow();
    start();
    EXPECT_TRUE(get<QCheckBox>("chkTraction")->isChecked());
    EXPECT_FALSE(get<QLineEdit>("txtFriction")->isHidden());

    // The horizontal-stiffness rows follow the friction after a restart as they did before
    // it: hidden with a friction for sliding and partial slip, shown for no slip (which
    // knows no friction).
    retype(box("txtFriction"), "0.3");
    for (const char* slip : {"optSlip_0", "optSlip_1", "optSlip_2"}) {
        SCOPED_TRACE(slip);
        get<QRadioButton>(slip)->click();
        const bool shownBefore = get<QLabel>("lblCxyzResult_1")->isVisibleTo(window.get());
        EXPECT_EQ(shownBefore, std::string(slip) == "optSlip_2");
        closeWindow();
        MainCalvoro& again = start();
        EXPECT_TRUE(get<QRadioButton>(slip)->isChecked());
        EXPECT_EQ(get<QLabel>("lblCxyzResult_1")->isVisibleTo(&again), shownBefore);
        EXPECT_EQ(get<QLabel>("lblCxyzResult_2")->isVisibleTo(&again), shownBefore);
    }
}

TEST_F(SettingsWindowTest, UncheckedSaveBoxOnlyTurnsSavingOff) {
    const QByteArray file = calvoro::testing::testData("settings_roundtrip.ini");
    writeBytes(settingsPath, file);
    start();
    retype(box("txtFn"), "77");
    check("chkSaveSettingsOnExit")->click();
    ASSERT_FALSE(check("chkSaveSettingsOnExit")->isChecked());
    closeWindow();
    QByteArray expected = file;
    expected.replace("SaveSettings=True", "SaveSettings=False");
    EXPECT_EQ(readBytes(settingsPath), expected);

    // The next start shows the values of the last save and an unchecked box; closing
    // again leaves the file as it is.
    start();
    EXPECT_EQ(box("txtFn")->text(), "25");
    EXPECT_FALSE(check("chkSaveSettingsOnExit")->isChecked());
    closeWindow();
    EXPECT_EQ(readBytes(settingsPath), expected);
}

TEST_F(SettingsWindowTest, PortableModeWritesBesideTheProgram) {
    writeBytes(program + "/Portable.dat", "");
    start();
    EXPECT_EQ(window->settingsPath(), program + "/data/settings.ini");
    EXPECT_EQ(window->materialListPath(), program + "/data/MatList.csv");
    closeWindow();
    EXPECT_TRUE(QFile::exists(program + "/data/settings.ini"));
    EXPECT_FALSE(QDir(folders.path() + "/roaming/Calvoro").exists());
}

TEST_F(SettingsWindowTest, MaterialPickFillsTheBodyInTheSelectedUnits) {
    MainCalvoro& w = start();
    QComboBox* mat2 = combo("cboMatList2");
    mat2->setCurrentIndex(mat2->findText("Tool Steel, AISI 440C HV=620"));
    EXPECT_EQ(box("txtE2")->text(), "200");
    EXPECT_EQ(box("txtNu2")->text(), "0.29");
    EXPECT_EQ(box("txtSigmaMax2")->text(), "1900");
    EXPECT_DOUBLE_EQ(w.session().inputs().dblE2, 200e9);
    EXPECT_DOUBLE_EQ(w.session().inputs().dblNu2, 0.29);

    // Imperial units show the material's one modulus and stress converted, not the list's own
    // rounded imperial columns (29000 ksi, 275570 psi), and calculate with them unchanged.
    option("OptImperial")->click();
    EXPECT_EQ(box("txtE2")->text(), "29008");
    EXPECT_EQ(box("txtSigmaMax2")->text(), "275572");
    EXPECT_DOUBLE_EQ(w.session().inputs().dblE2, 200e9);

    // Typing an own modulus returns the box to " Select material".
    retype(box("txtE2"), "150");
    EXPECT_EQ(mat2->currentIndex(), 0);
    EXPECT_EQ(box("txtE2")->text(), "150");
    EXPECT_FALSE(w.materialEdited(2));

    // Picking " Select material" leaves the fields alone.
    const QString e1 = box("txtE1")->text();
    combo("cboMatList1")->setCurrentIndex(0);
    EXPECT_EQ(box("txtE1")->text(), e1);
}

// A saved slip mode other than full slip starts with full slip, the only one offered, and
// the results of a full-slip run; the other slip controls stay hidden.
// Each saved slip option comes back with its boxes and is what the results are computed with;
// a file without the key starts with sliding.
TEST_F(SettingsWindowTest, SavedSlipModeIsRestoredWithItsForce) {
    const struct {
        const char* slip; // nullptr: no Slip line
        const char* option;
        bool friction, force;
        const char* written;
    } cases[] = {
        {"Full", "optSlip_0", true, false, "Slip=Full"},
        {"Part", "optSlip_1", true, true, "Slip=Part"},
        {"Stick", "optSlip_2", false, true, "Slip=Stick"},
        {nullptr, "optSlip_0", true, false, "Slip=Full"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slip ? c.slip : "no slip key");
        QByteArray file = "Traction=1\r\nFrictioncoef.=0.25\r\nRolling=True\r\nFn=10\r\nFtan=1.5\r\n";
        if (c.slip)
            file += QByteArray("Slip=") + c.slip + "\r\n";
        writeBytes(settingsPath, file);
        MainCalvoro& w = start();
        ASSERT_TRUE(check("chkTraction")->isChecked());
        EXPECT_TRUE(option(c.option)->isChecked());
        EXPECT_EQ(box("txtFriction")->isVisibleTo(&w), c.friction);
        EXPECT_EQ(box("txtFtan")->isVisibleTo(&w), c.force);
        EXPECT_EQ(box("txtFtan")->text(), QStringLiteral("1.5"));
        EXPECT_DOUBLE_EQ(w.session().inputs().dblFtan, 1.5);
        EXPECT_DOUBLE_EQ(w.session().inputs().uFric, c.friction ? 0.25 : 0.0);
        const TangentialLoad& load = w.session().tangentialLoad(false);
        EXPECT_EQ(load.computed, c.force);
        if (c.force) {
            EXPECT_DOUBLE_EQ(load.solution.Q, 1.5);
        }
        closeWindow();
        const QByteArray saved = readBytes(settingsPath);
        EXPECT_TRUE(saved.contains(QByteArray("\r\n") + c.written + "\r\n")) << saved.toStdString();
        EXPECT_TRUE(saved.contains("\r\nFtan=1.5\r\n"));
    }
}
