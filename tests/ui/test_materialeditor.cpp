// The material editor frmMat: what adding, changing and removing write to MatList.csv in
// either unit system, when Add and Change are offered, and the round trip through the
// main window's cmdMaterial.
#include "materials/materialeditor.h"
#include "language/languagetable.h"
#include "materials/materiallist.h"
#include "support/helpwindow.h"
#include "support/msgbox.h"
#include "test_mainwindow_fixture.h"
#include "tests/program_folders_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace calvoro {
namespace {

const QString crlf = QStringLiteral("\r\n");

QStringList fileLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromLatin1(f.readAll());
    if (text.endsWith(crlf))
        text.chop(2);
    return text.split(crlf);
}

void writeList(const QString& path, const QStringList& materials) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write((QStringList{materialListHeader()} + materials).join(crlf).toLatin1() + "\r\n");
}

int entryOf(const QListWidget* list, const QString& text) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == text)
            return i;
    return -1;
}

class MaterialEditorTest : public ::testing::Test {
protected:
    void SetUp() override { path = dir.filePath(QStringLiteral("MatList.csv")); }

    // A fresh editor on the list file, SI unless imperial.
    MaterialEditor& open(bool imperial = false) {
        MaterialEditorHost host;
        host.matListPath = path;
        host.imperial = imperial;
        host.dontShowAgain = [this] { return dontShowAgain; };
        host.closed = [this] { ++closedCount; };
        editor = std::make_unique<MaterialEditor>(services, host);
        return *editor;
    }
    void select(const QString& entry) {
        const int row = entryOf(editor->listMat, entry);
        ASSERT_GT(row, 0) << entry.toStdString();
        // A click on the entry that is selected already runs the click handler again.
        if (editor->listMat->currentRow() == row)
            editor->listMat_Click();
        else
            editor->listMat->setCurrentRow(row);
    }
    void fill(const QString& name, const QString& code, const QString& e, const QString& nu, const QString& sigma) {
        editor->txtName->setText(name);
        editor->txtCode->setText(code);
        editor->txtE1->setText(e);
        editor->txtNu1->setText(nu);
        editor->txtSigmaMax1->setText(sigma);
    }
    QStringList messages() const {
        QStringList out;
        for (const InformationMessage& m : recorder.information)
            out.append(m.message);
        return out;
    }

    QTemporaryDir dir;
    QString path;
    Services services;
    ScopedMessageRecorder recorder{services};
    std::unique_ptr<MaterialEditor> editor;
    bool dontShowAgain = false;
    int closedCount = 0;
};

// Both column pairs of a new line: the typed pair as typed (commas become points), the other
// converted. The SI pair holds the material's value: typed in SI, the imperial pair follows it
// written "0.#" (its point kept); typed in imperial units, the SI pair gets all its digits, so
// that the material reads back in ksi and psi as typed.
TEST_F(MaterialEditorTest, AddWritesBothUnitSystems) {
    struct Case {
        const char* name;
        const char* locale;
        bool imperial;
        const char *matName, *code, *e, *nu, *sigma;
        const char* expectedLine;
    } cases[] = {
        {"SI, Dutch ratio with its decimal comma, comma in the name", "nl_NL", false, "Steel, hard", "X1", "210", "0,3",
         "500", "Steel. hard,X1,210,0.3,500,30457.9,72518.9"},
        {"SI without stress: psi field 0 with its point", "en_US", false, "Brass", "CuZn37", "100", "0.35", "",
         "Brass,CuZn37,100,0.35,,14503.8,0."},
        {"SI whole ksi value keeps the point", "en_US", false, "Exact", "E1", "6.894757293168361", "0.3", "1",
         "Exact,E1,6.894757293168361,0.3,1,1000.,145."},
        {"imperial 30000 ksi is 206.842718795051 GPa", "en_US", true, "Inch steel", "I1", "30000", "0.29", "100000",
         "Inch steel,I1,206.842718795051,0.29,689.475729316836,30000,100000"},
        {"semicolon in the code cannot split the line", "en_US", false, "Odd", "A;B", "70", "0.33", "200",
         "Odd,A.B,70,0.33,200,10152.6,29007.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QLocale saved;
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        writeList(path, {QStringLiteral("Zinc,Zn,108,0.25,100,15660,14500")});
        recorder.information.clear();
        open(c.imperial);
        fill(QString::fromUtf8(c.matName), QString::fromUtf8(c.code), QString::fromUtf8(c.e), QString::fromUtf8(c.nu),
             QString::fromUtf8(c.sigma));
        ASSERT_TRUE(editor->cmdAdd->isEnabled());
        editor->cmdAdd->click();
        const QStringList lines = fileLines(path);
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines.at(0), materialListHeader());
        EXPECT_TRUE(lines.contains(QString::fromUtf8(c.expectedLine))) << lines.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(lines.contains(QStringLiteral("Zinc,Zn,108,0.25,100,15660,14500")));
        ASSERT_EQ(recorder.information.size(), 1);
        EXPECT_EQ(recorder.information.at(0).message, QStringLiteral("New material has been added!"));
        EXPECT_TRUE(recorder.information.at(0).showDontShowAgain);
        QLocale::setDefault(saved);
    }
}

// The decimal comma typed on the keyboard reaches the file as a point (en_US: the key filter
// types the locale's point; a sign or letter is refused).
TEST_F(MaterialEditorTest, KeyFilterOfTheNumberFields) {
    open();
    testing::typeText(editor->txtNu1, QStringLiteral("-0,3x,5"));
    EXPECT_EQ(editor->txtNu1->text(), QStringLiteral("0.35"));
    testing::typeText(editor->txtE1, QStringLiteral("2.1.0"));
    EXPECT_EQ(editor->txtE1->text(), QStringLiteral("2.10"));
    // As in the main window: an exponent, and a text typed over a selection as in an empty box.
    editor->txtE1->clear();
    testing::typeText(editor->txtE1, QStringLiteral("2.1e-2"));
    EXPECT_EQ(editor->txtE1->text(), QStringLiteral("2.1e-2"));
    editor->txtNu1->selectAll();
    testing::typeText(editor->txtNu1, QStringLiteral(".3"));
    EXPECT_EQ(editor->txtNu1->text(), QStringLiteral(".3"));
}

// Add and Change need name, code, a positive modulus and 0 < ratio <= 0.5; the stress may be empty.
TEST_F(MaterialEditorTest, AddAndChangeOfferedOnlyForACompleteMaterial) {
    struct Case {
        const char* name;
        const char *matName, *code, *e, *nu, *sigma;
        bool enabled;
    } cases[] = {
        {"complete", "A", "B", "200", "0.3", "400", true},
        {"stress may be empty", "A", "B", "200", "0.3", "", true},
        {"ratio 0.5 is allowed", "A", "B", "200", "0.5", "", true},
        {"code empty", "A", "", "200", "0.3", "400", false},
        {"name of blanks only", "  ", "B", "200", "0.3", "400", false},
        {"ratio above 0.5", "A", "B", "200", "0.51", "400", false},
        {"ratio 0", "A", "B", "200", "0", "400", false},
        {"modulus 0", "A", "B", "0", "0.3", "400", false},
        {"modulus not a number", "A", "B", "2x", "0.3", "400", false},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fill(QString::fromUtf8(c.matName), QString::fromUtf8(c.code), QString::fromUtf8(c.e), QString::fromUtf8(c.nu),
             QString::fromUtf8(c.sigma));
        EXPECT_EQ(editor->cmdAdd->isEnabled(), c.enabled);
        EXPECT_EQ(editor->cmdChange->isEnabled(), c.enabled);
    }
}

// Leaving the ratio field with a ratio outside 0..0.5 warns; a text that is no number does not.
TEST_F(MaterialEditorTest, RatioCheckWhenLeavingTheField) {
    open();
    for (const char* text : {"0.7", "0.3", ""}) {
        editor->txtNu1->setText(QString::fromUtf8(text));
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(editor->txtNu1, &out);
    }
    EXPECT_EQ(messages(), QStringList{QStringLiteral("A Poisson's ratio <= 0 or >0.5 is not supported.")});
}

// Selecting fills the fields with the material's values in the unit system shown; switching the
// system shows the same values in the other units (210 GPa is 30458 ksi, whatever the list's
// rounded catalogue pair says).
TEST_F(MaterialEditorTest, UnitSwitchShowsTheMaterialsOneValueInEachSystem) {
    open(); // no file: the default list
    select(QStringLiteral("Steel S235, S235"));
    EXPECT_EQ(editor->txtName->text(), QStringLiteral("Steel S235"));
    EXPECT_EQ(editor->txtE1->text(), QStringLiteral("210"));
    EXPECT_EQ(editor->txtNu1->text(), QStringLiteral("0.3"));
    EXPECT_EQ(editor->txtSigmaMax1->text(), QStringLiteral("235"));
    EXPECT_TRUE(editor->cmdRemove->isEnabled());
    EXPECT_FALSE(editor->cmdChange->isEnabled());
    editor->optImperial->click();
    EXPECT_EQ(editor->txtE1->text(), QStringLiteral("30458"));
    EXPECT_EQ(editor->txtSigmaMax1->text(), QStringLiteral("34084"));
    EXPECT_EQ(editor->lblMatE->text(), QStringLiteral("ksi"));
    EXPECT_EQ(editor->lblMatStress->text(), QStringLiteral("psi"));
    EXPECT_EQ(editor->txtName->text(), QStringLiteral("Steel S235"));
}

// Changing rewrites the selected line with both pairs of each value; a line that merely ends
// with the selected one stays.
TEST_F(MaterialEditorTest, ChangeRewritesOnlyTheSelectedLine) {
    writeList(path, {QStringLiteral("AA,B,1,0.3,2,3,4"), QStringLiteral("A,B,1,0.3,2,3,4"),
                     QStringLiteral("Steel,S1,210,0.3,235,30460,34100")});
    open();
    select(QStringLiteral("Steel, S1"));
    editor->txtE1->setText(QStringLiteral("205"));
    editor->cmdChange->click();
    select(QStringLiteral("A, B"));
    editor->txtSigmaMax1->setText(QStringLiteral("9"));
    editor->cmdChange->click();
    const QStringList lines = fileLines(path);
    EXPECT_TRUE(lines.contains(QStringLiteral("Steel,S1,205,0.3,235,29732.7,34083.9")));
    EXPECT_TRUE(lines.contains(QStringLiteral("A,B,1,0.3,9,145.,1305.3")));
    EXPECT_TRUE(lines.contains(QStringLiteral("AA,B,1,0.3,2,3,4")));
    EXPECT_EQ(lines.size(), 4);
    EXPECT_EQ(messages(), (QStringList{QStringLiteral("Material changed!"), QStringLiteral("Material changed!")}));
    // The changed material stays selected.
    EXPECT_EQ(editor->listMat->currentItem()->text(), QStringLiteral("A, B"));

    // Pressing Change with the line as it was changes nothing.
    recorder.information.clear();
    editor->txtE1->setText(QStringLiteral("2"));
    editor->txtE1->setText(QStringLiteral("1"));
    editor->cmdChange->click();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Material not changed!")});
}

// A material has one modulus and one maximum stress, whatever the unit system it was typed in:
// a change in either system rewrites both pairs of a value typed anew, and a value left as shown
// keeps the material's own (not the rounded number the field shows), its imperial pair following
// it. The main window then shows the same material, and calculates the same, in both systems.
TEST_F(MaterialEditorTest, ChangeWritesBothPairsOfOneValue) {
    const double ksi = 6894757.293168361, psi = 6894.757293168362;
    struct Case {
        const char* name;
        bool imperial;
        const char *matName, *e, *sigma; // nullptr: left as shown
        const char* expectedLine;
        double modulus, maxStress; // Pa, read back from the line
    } cases[] = {
        {"SI", false, nullptr, "205", "240", "Steel,S1,205,0.3,240,29732.7,34809.1", 205e9, 240e6},
        {"imperial", true, nullptr, "29000", "35000", "Steel,S1,199.947961501882,0.3,241.316505260893,29000,35000",
         29000 * ksi, 35000 * psi},
        {"SI, only the name", false, "Steel new", nullptr, nullptr, "Steel new,S1,210,0.3,235,30457.9,34083.9", 210e9,
         235e6},
        {"imperial, only the name: 30458 shown, 210 GPa kept", true, "Steel new", nullptr, nullptr,
         "Steel new,S1,210,0.3,235,30457.9,34083.9", 210e9, 235e6},
        {"imperial, only the stress", true, nullptr, nullptr, "36000",
         "Steel,S1,210,0.3,248.211262554061,30457.9,36000", 210e9, 36000 * psi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeList(path, {QStringLiteral("Steel,S1,210,0.3,235,30460,34100")});
        open(c.imperial);
        select(QStringLiteral("Steel, S1"));
        if (c.matName)
            editor->txtName->setText(QString::fromLatin1(c.matName));
        if (c.e)
            editor->txtE1->setText(QString::fromLatin1(c.e));
        if (c.sigma)
            editor->txtSigmaMax1->setText(QString::fromLatin1(c.sigma));
        editor->cmdChange->click();
        const QStringList lines = fileLines(path);
        ASSERT_EQ(lines, (QStringList{materialListHeader(), QString::fromLatin1(c.expectedLine)}));
        const MaterialValues v = materialValues(lines.at(1));
        EXPECT_NEAR(v.modulus, c.modulus, 1e-12 * c.modulus);
        EXPECT_NEAR(v.maxStress, c.maxStress, 1e-12 * c.maxStress);
        EXPECT_NEAR(materialNumber(lines.at(1), MatEmodKsi) * ksi, c.modulus, 0.05 * ksi) << "the pairs agree";
        EXPECT_NEAR(materialNumber(lines.at(1), MatSigmaPsi) * psi, c.maxStress, 0.05 * psi) << "the pairs agree";
    }
}

// Change acts only on the material whose values were loaded into the fields: with the editor just
// opened (its fields empty, the entry that invites a choice selected) or after a removal, a new
// name and values typed in and Change pressed leave the list as it was and say why, instead of
// overwriting the first material of the list.
TEST_F(MaterialEditorTest, ChangeNeedsAMaterialLoadedIntoTheFields) {
    const QStringList materials{QStringLiteral("Aaa,A1,100,0.3,200,14503.8,29007.5"),
                                QStringLiteral("Steel,S1,210,0.3,235,30460,34100"),
                                QStringLiteral("Zinc,Zn,108,0.25,100,15660,14500")};
    const QString refused = languageLine(LanguageEnglish, changeNeedsMaterialLine);
    struct Case {
        const char* name;
        bool imperial;
        std::function<void(MaterialEditor&)> before; // what the user did after opening
    } cases[] = {
        {"just opened, SI", false, [](MaterialEditor&) {}},
        {"just opened, imperial", true, [](MaterialEditor&) {}},
        {"after a removal", false,
         [](MaterialEditor& e) {
             e.listMat->setCurrentRow(entryOf(e.listMat, QStringLiteral("Zinc, Zn")));
             e.cmdRemove->click();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeList(path, materials);
        open(c.imperial);
        EXPECT_EQ(editor->listMat->currentRow(), 0) << "the entry that invites a choice";
        EXPECT_TRUE(editor->txtName->text().isEmpty());
        EXPECT_FALSE(editor->cmdRemove->isEnabled());
        c.before(*editor);
        const QByteArray before = testing::readBytes(path);
        recorder.information.clear();
        fill(QStringLiteral("Brass"), QStringLiteral("CuZn37"), QStringLiteral("100"), QStringLiteral("0.35"),
             QStringLiteral("300"));
        ASSERT_TRUE(editor->cmdChange->isEnabled());
        editor->cmdChange->click();
        EXPECT_EQ(testing::readBytes(path), before);
        EXPECT_EQ(messages(), QStringList{refused});
        EXPECT_EQ(editor->txtName->text(), QStringLiteral("Brass")) << "what was typed stays";
        // Add keeps the fields as a new material.
        recorder.information.clear();
        editor->cmdAdd->click();
        EXPECT_EQ(messages(), QStringList{QStringLiteral("New material has been added!")});
        EXPECT_TRUE(fileLines(path).contains(QStringLiteral("Aaa,A1,100,0.3,200,14503.8,29007.5")));
        EXPECT_GT(entryOf(editor->listMat, QStringLiteral("Brass, CuZn37")), 0);
    }
}

// Removing keeps longer lines that end alike; removing the last material leaves the header.
TEST_F(MaterialEditorTest, RemoveDownToAnEmptyList) {
    writeList(path, {QStringLiteral("AA,B,1,0.3,2,3,4"), QStringLiteral("A,B,1,0.3,2,3,4")});
    dontShowAgain = true; // the success message is left out, the list is still written
    open();
    select(QStringLiteral("A, B"));
    editor->cmdRemove->click();
    EXPECT_EQ(fileLines(path), (QStringList{materialListHeader(), QStringLiteral("AA,B,1,0.3,2,3,4")}));
    EXPECT_TRUE(editor->txtName->text().isEmpty());
    select(QStringLiteral("AA, B"));
    editor->cmdRemove->click();
    EXPECT_EQ(fileLines(path), QStringList{materialListHeader()});
    EXPECT_TRUE(messages().isEmpty());

    open();
    EXPECT_EQ(editor->listMat->count(), 0);
    for (QPushButton* b : {editor->cmdAdd, editor->cmdChange, editor->cmdRemove})
        EXPECT_FALSE(b->isEnabled());
    // The first material of an empty list is written after the header alone.
    fill(QStringLiteral("New"), QStringLiteral("N1"), QStringLiteral("100"), QStringLiteral("0.3"), QString());
    editor->cmdAdd->click();
    EXPECT_EQ(fileLines(path), (QStringList{materialListHeader(), QStringLiteral("New,N1,100,0.3,,14503.8,0.")}));
}

// A list file written with LF or CR line ends keeps all its materials when one is added (after
// them), and the file is written with CR LF; one saved without its header line gains it. A file
// whose text gave no material line is never replaced.
TEST_F(MaterialEditorTest, AddKeepsEveryMaterialTheFileHeld) {
    const QByteArray header = materialListHeader().toLatin1();
    const QString added = QStringLiteral("Bronze,CuSn8,115,0.34,250,16679.3,36259.4");
    struct Case {
        const char* name;
        QByteArray content;
        QStringList expectedLines; // empty: the file must stay as it was
    } cases[] = {
        {"LF line ends",
         header + "\nSteel,S1,210,0.3,235,30460,34100\nAlu,A1,70,0.33,250,10150,36300\n",
         {materialListHeader(), QStringLiteral("Alu,A1,70,0.33,250,10150,36300"),
          QStringLiteral("Steel,S1,210,0.3,235,30460,34100"), added}},
        {"CR line ends",
         header + "\rSteel,S1,210,0.3,235,30460,34100\r",
         {materialListHeader(), QStringLiteral("Steel,S1,210,0.3,235,30460,34100"), added}},
        {"header alone", header + "\r\n", {materialListHeader(), added}},
        {"one material line without a header or line break",
         "Steel,S1,210,0.3,235,30460,34100",
         {materialListHeader(), QStringLiteral("Steel,S1,210,0.3,235,30460,34100"), added}},
        {"a line that is neither header nor material", "no list here", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::writeBytes(path, c.content);
        recorder.information.clear();
        open();
        fill(QStringLiteral("Bronze"), QStringLiteral("CuSn8"), QStringLiteral("115"), QStringLiteral("0.34"),
             QStringLiteral("250"));
        editor->cmdAdd->click();
        if (c.expectedLines.isEmpty()) {
            EXPECT_EQ(testing::readBytes(path), c.content);
            EXPECT_EQ(messages(), QStringList{QStringLiteral("Material change did not succeed!")});
            continue;
        }
        EXPECT_EQ(fileLines(path), c.expectedLines);
        EXPECT_FALSE(testing::readBytes(path).replace("\r\n", "").contains('\n'));
        EXPECT_EQ(messages(), QStringList{QStringLiteral("New material has been added!")});
        EXPECT_EQ(editor->listMat->count(), c.expectedLines.size());
    }
}

// Characters the single-byte list file cannot hold are refused with a message naming them;
// the fields keep what was typed and the file is left alone. Latin-1 characters are stored.
TEST_F(MaterialEditorTest, CharactersBeyondLatin1AreRefused) {
    struct Case {
        const char* name;
        const char *matName, *code;
        const char* refused; // empty: stored
    } cases[] = {
        {"CJK and emoji name", "\u92FC \U0001F529", "S1", "\u92FC\U0001F529"},
        {"Cyrillic code", "Steel", "\u0421\u04423", "\u0421\u0442"},
        {"euro sign", "Steel \u20AC", "E1", "\u20AC"},
        {"Latin-1 letters", "Stahl \u00DC", "\u00E9", ""},
    };
    for (const bool change : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(change ? "Change, " : "Add, ") + c.name);
            writeList(path, {QStringLiteral("Zinc,Zn,108,0.25,100,15660,14500")});
            const QByteArray before = testing::readBytes(path);
            recorder.information.clear();
            open();
            if (change)
                select(QStringLiteral("Zinc, Zn"));
            const QString name = QString::fromUtf8(c.matName), code = QString::fromUtf8(c.code);
            fill(name, code, QStringLiteral("108"), QStringLiteral("0.25"), QStringLiteral("100"));
            (change ? editor->cmdChange : editor->cmdAdd)->click();
            if (*c.refused) {
                EXPECT_EQ(messages(), QStringList{languageLine(LanguageEnglish, unstorableCharactersLine) +
                                                  QString::fromUtf8(c.refused)});
                EXPECT_EQ(testing::readBytes(path), before);
                EXPECT_EQ(editor->txtName->text(), name);
                EXPECT_EQ(editor->txtCode->text(), code);
            } else {
                EXPECT_TRUE(testing::readBytes(path).contains("Stahl \xDC,\xE9,108,0.25,100,"));
            }
        }
    }
}

// A list that cannot be written: the failure message, and the list shows the file as it is.
TEST_F(MaterialEditorTest, FailedWriteLeavesTheListAsItWas) {
    path = dir.filePath(QStringLiteral("missing/MatList.csv"));
    open();
    const int before = editor->listMat->count();
    fill(QStringLiteral("Ghost"), QStringLiteral("G1"), QStringLiteral("100"), QStringLiteral("0.3"), QString());
    editor->cmdAdd->click();
    EXPECT_TRUE(messages().contains(QStringLiteral("Material change did not succeed!")));
    EXPECT_FALSE(messages().contains(QStringLiteral("New material has been added!")));
    EXPECT_EQ(editor->listMat->count(), before);
    EXPECT_EQ(entryOf(editor->listMat, QStringLiteral("Ghost, G1")), -1);
    EXPECT_FALSE(QFile::exists(path));
}

// A list file at the size limit is not loaded, and one just below it cannot grow past it:
// adding then fails and leaves the file as it was, instead of replacing or hiding its materials.
TEST_F(MaterialEditorTest, AddNeverLosesAListAtTheSizeLimit) {
    struct Case {
        const char* name;
        qint64 fileBytes; // the exact size of the list file
        bool listShown;
    } cases[] = {
        {"file too large to load", materialListSizeLimit, false},
        {"file that the new line would push past the limit", materialListSizeLimit - 20, true},
    };
    const QString tail = QStringLiteral(",F,210,0.3,235,30460,34100");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList materials;
        qint64 bytes = materialListHeader().size() + 2;
        for (int i = 0; bytes < c.fileBytes; ++i) {
            QString line = QStringLiteral("Steel %1,S%1,210,0.3,235,30460,34100").arg(i, 5, 10, QLatin1Char('0'));
            // The last line fills the room that is left to the byte.
            const qint64 room = c.fileBytes - bytes - 2;
            if (room < 2 * line.size())
                line = QString(int(room - tail.size()), QLatin1Char('x')) + tail;
            materials.append(line);
            bytes += line.size() + 2;
        }
        writeList(path, materials);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray before = f.readAll();
        f.close();
        ASSERT_EQ(before.size(), c.fileBytes);
        recorder.information.clear();
        open();
        EXPECT_EQ(editor->listMat->count() > 0, c.listShown);
        fill(QStringLiteral("Bronze"), QStringLiteral("CuSn8"), QStringLiteral("115"), QStringLiteral("0.34"),
             QStringLiteral("250"));
        ASSERT_TRUE(editor->cmdAdd->isEnabled());
        editor->cmdAdd->click();
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before);
        f.close();
        EXPECT_EQ(messages(), QStringList{QStringLiteral("Material change did not succeed!")});
        EXPECT_EQ(editor->listMat->count() > 0, c.listShown);
    }
}

// Esc and cmdExit close the editor; the host hears of it once.
TEST_F(MaterialEditorTest, ClosingTellsTheMainWindowOnce) {
    open();
    editor->show();
    testing::sendKey(editor.get(), Qt::Key_Escape, QString(QChar(27)));
    EXPECT_FALSE(editor->isVisible());
    editor->cmdExit->click();
    EXPECT_EQ(closedCount, 1);
}

// Through the main window: cmdMaterial opens the editor in the window's unit system; closing
// it refills the material boxes, which then offer the new material.
class MaterialEditorMainWindowTest : public testing::MainWindowTest {
protected:
    // A fresh window on the shipped list with these materials chosen for the bodies.
    void freshWindowWith(const QString& material1, const QString& material2) {
        QFile::remove(w->materialListPath());
        w = std::make_unique<MainCalvoro>(services);
        auto* box1 = get<QComboBox>("cboMatList1");
        auto* box2 = get<QComboBox>("cboMatList2");
        box1->setCurrentIndex(box1->findText(material1));
        box2->setCurrentIndex(box2->findText(material2));
    }
};

TEST_F(MaterialEditorMainWindowTest, EditorOpensFromTheMainWindowAndRefillsItsBoxes) {
    ScopedMessageRecorder recorder(services);
    w->findChild<QRadioButton*>(QStringLiteral("OptImperial"))->click();
    w->findChild<QPushButton*>(QStringLiteral("cmdMaterial"))->click();
    auto* editor = testing::shownMaterialEditor(w.get());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->objectName(), QStringLiteral("frmMat"));
    EXPECT_TRUE(w->materialEditorOpen());
    EXPECT_TRUE(editor->optImperial->isChecked());
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Edit material list"));
    // One editor at a time: the button raises the open one.
    w->findChild<QPushButton*>(QStringLiteral("cmdMaterial"))->click();
    EXPECT_EQ(testing::shownMaterialEditor(w.get()), editor);
    EXPECT_EQ(w->findChildren<MaterialEditor*>().size(), 1);
    // The main window's unit switch and language reach the open editor.
    w->findChild<QRadioButton*>(QStringLiteral("OptSI"))->click();
    EXPECT_TRUE(editor->optSI->isChecked());
    w->findChild<QComboBox*>(QStringLiteral("cboTaal"))->setCurrentIndex(1);
    EXPECT_EQ(editor->windowTitle(), languageLine(1, 221));
    EXPECT_EQ(editor->listMat->item(0)->text(), languageLine(1, 222));
    w->findChild<QComboBox*>(QStringLiteral("cboTaal"))->setCurrentIndex(0);

    editor->txtName->setText(QStringLiteral("Bronze"));
    editor->txtCode->setText(QStringLiteral("CuSn8"));
    editor->txtE1->setText(QStringLiteral("115"));
    editor->txtNu1->setText(QStringLiteral("0.34"));
    editor->cmdAdd->click();
    const int before =
        w->findChild<QComboBox*>(QStringLiteral("cboMatList1"))->findText(QStringLiteral("Bronze, CuSn8"));
    EXPECT_EQ(before, -1); // the boxes are refilled when the editor closes
    w->setDontShowAgain(true);
    editor->cmdExit->click();
    EXPECT_FALSE(w->materialEditorOpen());
    EXPECT_FALSE(w->dontShowAgain());
    EXPECT_GT(w->findChild<QComboBox*>(QStringLiteral("cboMatList1"))->findText(QStringLiteral("Bronze, CuSn8")), 0);
    EXPECT_GT(w->findChild<QComboBox*>(QStringLiteral("cboMatList2"))->findText(QStringLiteral("Bronze, CuSn8")), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the closed editor deletes itself
    EXPECT_EQ(testing::shownMaterialEditor(w.get()), nullptr);
}

// Each body keeps its material by name whatever the editor does to the others, so neither its
// values nor the results change; a body whose own material is removed keeps its values as manual
// input. Body 1 holds Steel S355, body 2 a later entry; the list is the default one.
TEST_F(MaterialEditorMainWindowTest, BodiesKeepTheirMaterialsByNameWhenTheListChanges) {
    const QString steel = QStringLiteral("Steel S355, S355");
    const QString tool = QStringLiteral("Tool Steel, AISI 440C HV=620");
    const QString manual = QStringLiteral(" Select material");
    struct Case {
        const char* name;
        std::function<void(MaterialEditor&)> edit;
        QString material1, material2; // shown by the boxes afterwards
    };
    auto select = [](MaterialEditor& e, const QString& entry) {
        const int row = entryOf(e.listMat, entry);
        ASSERT_GT(row, 0) << entry.toStdString();
        e.listMat->setCurrentRow(row);
    };
    const Case cases[] = {
        {"an unused material above both removed",
         [&](MaterialEditor& e) {
             select(e, QStringLiteral("Aluminum, 5052-H32 HV=68"));
             e.cmdRemove->click();
         },
         steel, tool},
        {"a material sorting above both added",
         [](MaterialEditor& e) {
             e.txtName->setText(QStringLiteral("Aaa"));
             e.txtCode->setText(QStringLiteral("A1"));
             e.txtE1->setText(QStringLiteral("100"));
             e.txtNu1->setText(QStringLiteral("0.3"));
             e.cmdAdd->click();
         },
         steel, tool},
        {"another material renamed so that it sorts between them",
         [&](MaterialEditor& e) {
             select(e, QStringLiteral("Alum.Oxide, Al2O3 A-479SS Kyocera"));
             e.txtName->setText(QStringLiteral("Steel T"));
             e.cmdChange->click();
         },
         steel, tool},
        {"an unused material removed, then the language switched with the editor open",
         [&](MaterialEditor& e) {
             select(e, QStringLiteral("Aluminum, 5052-H32 HV=68"));
             e.cmdRemove->click();
             get<QComboBox>("cboTaal")->setCurrentIndex(1);
             EXPECT_EQ(get<QComboBox>("cboMatList1")->currentText(), steel);
             get<QComboBox>("cboTaal")->setCurrentIndex(0);
         },
         steel, tool},
        {"body 1's own material removed, after the question",
         [&](MaterialEditor& e) {
             select(e, steel);
             messages.questions.clear();
             messages.answers = {QuestionAnswer{1, false}};
             e.cmdRemove->click();
             EXPECT_EQ(messages.questions.size(), 1);
         },
         manual, tool},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshWindowWith(steel, tool);
        auto* box1 = get<QComboBox>("cboMatList1");
        auto* box2 = get<QComboBox>("cboMatList2");
        ASSERT_EQ(box1->currentText(), steel);
        ASSERT_EQ(box2->currentText(), tool);
        const QStringList boxes{"txtE1", "txtNu1", "txtSigmaMax1", "txtE2", "txtNu2", "txtSigmaMax2"};
        QStringList before;
        for (const QString& b : boxes)
            before << w->findChild<QLineEdit*>(b)->text();
        ASSERT_EQ(before, (QStringList{"210", "0.3", "355", "200", "0.29", "1900"}));
        const double p0 = w->session().results().p0;

        get<QPushButton>("cmdMaterial")->click();
        MaterialEditor* editor = testing::shownMaterialEditor(w.get());
        ASSERT_NE(editor, nullptr);
        c.edit(*editor);
        editor->cmdExit->click();

        EXPECT_EQ(box1->currentText(), c.material1);
        EXPECT_EQ(box2->currentText(), c.material2);
        QStringList after;
        for (const QString& b : boxes)
            after << w->findChild<QLineEdit*>(b)->text();
        EXPECT_EQ(after, before) << "the values stay";
        EXPECT_DOUBLE_EQ(w->session().inputs().dblE1, 210e9);
        EXPECT_DOUBLE_EQ(w->session().inputs().dblE2, 200e9);
        EXPECT_DOUBLE_EQ(w->session().results().p0, p0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A material changed in one unit system is the same material in the other: chosen for both
// bodies, changed in the editor in SI (or in imperial units), it shows its new values in either
// system and the calculation gets the same modulus and allowed stress in both.
TEST_F(MaterialEditorMainWindowTest, AChangedMaterialIsTheSameInBothUnitSystems) {
    const double ksi = 6894757.293168361, psi = 6894.757293168362;
    const QString steel = QStringLiteral("Steel S355, S355");
    struct Case {
        const char* name;
        bool changedInImperial;
        const char *e, *sigma;
        double modulus, maxStress; // Pa
        const char *siE, *siSigma, *imperialE, *imperialSigma;
    } cases[] = {
        {"changed in SI", false, "208", "1800", 208e9, 1800e6, "208", "1800", "30168", "261068"},
        {"changed in imperial units", true, "29000", "250000", 29000 * ksi, 250000 * psi, "199.95", "1723.7", "29000",
         "250000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshWindowWith(steel, steel);
        get<QRadioButton>(c.changedInImperial ? "OptImperial" : "OptSI")->click();
        get<QPushButton>("cmdMaterial")->click();
        MaterialEditor* editor = testing::shownMaterialEditor(w.get());
        ASSERT_NE(editor, nullptr);
        editor->listMat->setCurrentRow(entryOf(editor->listMat, steel));
        editor->txtE1->setText(QString::fromLatin1(c.e));
        editor->txtSigmaMax1->setText(QString::fromLatin1(c.sigma));
        editor->cmdChange->click();
        editor->cmdExit->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        struct System {
            const char* option;
            const char *e, *sigma;
        } systems[] = {
            {"OptSI", c.siE, c.siSigma}, {"OptImperial", c.imperialE, c.imperialSigma}, {"OptSI", c.siE, c.siSigma}};
        double p0 = 0;
        for (const System& sys : systems) {
            SCOPED_TRACE(sys.option);
            get<QRadioButton>(sys.option)->click();
            EXPECT_EQ(get<QComboBox>("cboMatList1")->currentText(), steel);
            for (const char* box : {"txtE1", "txtE2"})
                EXPECT_EQ(w->findChild<QLineEdit*>(box)->text(), QString::fromLatin1(sys.e)) << box;
            for (const char* box : {"txtSigmaMax1", "txtSigmaMax2"})
                EXPECT_EQ(w->findChild<QLineEdit*>(box)->text(), QString::fromLatin1(sys.sigma)) << box;
            EXPECT_NEAR(w->session().inputs().dblE1, c.modulus, 1e-12 * c.modulus);
            EXPECT_EQ(w->session().inputs().dblE2, w->session().inputs().dblE1);
            ASSERT_TRUE(w->session().runInputs().allowedStress1.has_value());
            EXPECT_NEAR(*w->session().runInputs().allowedStress1, c.maxStress, 1e-12 * c.maxStress);
            // The radii and the force are read in the units shown: SI again calculates as before.
            if (p0 == 0)
                p0 = w->session().results().p0;
            if (sys.option == std::string("OptSI")) {
                EXPECT_EQ(w->session().results().p0, p0);
            }
        }
    }
}

// Remove asks before it takes a material a body uses from the list, naming the material and the
// body: Cancel (or closing the question) keeps it in the list and on the body. A material no body
// uses goes without a question. Both bodies keep their values either way.
TEST_F(MaterialEditorMainWindowTest, RemovingAMaterialABodyUsesAsksFirst) {
    const QString steel = QStringLiteral("Steel S355, S355");
    const QString tool = QStringLiteral("Tool Steel, AISI 440C HV=620");
    const QString alu = QStringLiteral("Aluminum, 5052-H32 HV=68");
    const QString manual = QStringLiteral(" Select material");
    const QString ofBody = languageLine(LanguageEnglish, removeMaterialOfBodyLine);
    const QString ofBoth = languageLine(LanguageEnglish, removeMaterialOfBothBodiesLine);
    struct Case {
        const char* name;
        QString material1, material2, removed;
        int answer;       // button pressed: 1 Remove, 2 Cancel, 0 the question closed
        QString question; // empty: none asked
        bool gone;
        QString after1, after2; // the boxes once the editor closed
    } cases[] = {
        {"body 1's, cancelled", steel, tool, steel, 2, ofBody.arg(steel).arg(1), false, steel, tool},
        {"body 1's, the question closed", steel, tool, steel, 0, ofBody.arg(steel).arg(1), false, steel, tool},
        {"body 2's, removed", steel, tool, tool, 1, ofBody.arg(tool).arg(2), true, steel, manual},
        {"both bodies', cancelled", steel, steel, steel, 2, ofBoth.arg(steel), false, steel, steel},
        {"both bodies', removed", steel, steel, steel, 1, ofBoth.arg(steel), true, manual, manual},
        {"no body's: no question", steel, tool, alu, 2, QString(), true, steel, tool},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshWindowWith(c.material1, c.material2);
        auto* box1 = get<QComboBox>("cboMatList1");
        auto* box2 = get<QComboBox>("cboMatList2");
        const QStringList values{box("txtE1")->text(), box("txtSigmaMax1")->text(), box("txtE2")->text(),
                                 box("txtSigmaMax2")->text()};
        get<QPushButton>("cmdMaterial")->click();
        MaterialEditor* editor = testing::shownMaterialEditor(w.get());
        ASSERT_NE(editor, nullptr);
        editor->listMat->setCurrentRow(entryOf(editor->listMat, c.removed));
        messages.questions.clear();
        messages.answers = {QuestionAnswer{c.answer, false}};
        editor->cmdRemove->click();
        if (c.question.isEmpty()) {
            EXPECT_TRUE(messages.questions.isEmpty());
        } else {
            ASSERT_EQ(messages.questions.size(), 1);
            EXPECT_EQ(messages.questions.at(0).prompt, c.question);
            EXPECT_EQ(messages.questions.at(0).buttons,
                      (QStringList{QStringLiteral("&Remove"), QStringLiteral("&Cancel")}));
            EXPECT_EQ(messages.questions.at(0).defaultButton, 2) << "Cancel is the default";
        }
        EXPECT_EQ(entryOf(editor->listMat, c.removed) > 0, !c.gone);
        EXPECT_EQ(QFile::exists(w->materialListPath()), c.gone) << "the list file is written only on removal";
        editor->cmdExit->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(box1->currentText(), c.after1);
        EXPECT_EQ(box2->currentText(), c.after2);
        EXPECT_EQ((QStringList{box("txtE1")->text(), box("txtSigmaMax1")->text(), box("txtE2")->text(),
                               box("txtSigmaMax2")->text()}),
                  values);
    }
}

// The editor's help button opens topic 40 of the main window's help file without help mode,
// or says that the file is missing.
TEST_F(MaterialEditorMainWindowTest, HelpButtonOpensTheEditorsTopic) {
    ScopedMessageRecorder recorder(services);
    QTemporaryDir helpDir;
    const QString file = helpDir.filePath(QStringLiteral("English.html"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><body><a name=\"topic-40\"></a>Materials</body></html>");
    f.close();
    w->findChild<QPushButton*>(QStringLiteral("cmdMaterial"))->click();
    MaterialEditor* editor = testing::shownMaterialEditor(w.get());
    ASSERT_NE(editor, nullptr);

    w->setHelpFilePath(helpDir.filePath(QStringLiteral("English.chm")));
    editor->cmdHelp->click();
    ASSERT_NE(helpWindow(services), nullptr);
    EXPECT_EQ(helpWindow(services)->currentTopic(), 40);
    EXPECT_EQ(helpWindow(services)->currentFile(), QFileInfo(file).absoluteFilePath());
    EXPECT_TRUE(recorder.information.isEmpty());
    CloseAllHelpWindows(services);

    w->setHelpFilePath(helpDir.filePath(QStringLiteral("missing/English.chm")));
    editor->cmdHelp->click();
    ASSERT_EQ(recorder.information.size(), 1);
    EXPECT_EQ(recorder.information.at(0).message, w->missingHelpFileText());
    editor->close();
}

// Closing the main window closes an open editor with it.
TEST_F(MaterialEditorMainWindowTest, ClosingTheMainWindowClosesTheEditor) {
    w->show();
    w->findChild<QPushButton*>(QStringLiteral("cmdMaterial"))->click();
    QPointer<MaterialEditor> editor = testing::shownMaterialEditor(w.get());
    ASSERT_FALSE(editor.isNull());
    w->close();
    EXPECT_EQ(testing::shownMaterialEditor(w.get()), nullptr);
    EXPECT_FALSE(w->materialEditorOpen());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor.isNull());
}

} // namespace
} // namespace calvoro
