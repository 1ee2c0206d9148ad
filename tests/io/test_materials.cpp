// The material list file: default list, cleaning, padding with write-back, the
// size limit, hidden lines, and the line sort.
#include "materials/materiallist.h"
#include "tests/program_folders_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QRandomGenerator>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace calvoro;

namespace {

const QByteArray header = "Name,Code,Youngs modulus [Gpa],Poisson's ratio,Maximum static stress [MPa],Youngs modulus "
                          "[ksi],Maximum static stress [psi],Do not remove this line!";

QStringList itemTexts(const QComboBox& box) {
    QStringList t;
    for (int i = 0; i < box.count(); ++i)
        t << box.itemText(i);
    return t;
}

class MatListFile : public ::testing::Test {
protected:
    void writeFile(const QByteArray& bytes) { calvoro::testing::writeBytes(path, bytes); }
    QByteArray fileBytes() const { return calvoro::testing::readBytes(path); }
    // Fills a box from the file as the main window does for body 1.
    QString load(QComboBox& box) {
        QString list;
        LoadMaterialLists(folders.services, &box, list, " Select material", false, path);
        return list;
    }

    calvoro::testing::ProgramFolders folders;
    const QString path = folders.path("MatList.csv");
};

} // namespace

TEST_F(MatListFile, MissingFileGivesTheSortedDefaultList) {
    QComboBox box1, box2;
    QString list = load(box1);
    const QStringList lines = splitMaterialLines(list);
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines.first(), "Alum.Oxide,Al2O3 A-479SS Kyocera,370,0.23,360,53665,52210");
    EXPECT_EQ(lines.last(), "Zirconia,ZrO2 Z-201N Kyocera,200,0.31,1000,29000,145030");
    for (int i = 1; i < lines.size(); ++i)
        EXPECT_LT(QString::compare(lines[i - 1], lines[i], Qt::CaseInsensitive), 0) << i;
    // The bearing steel of the shipped list: 210 GPa and 0.3, both pairs one value.
    EXPECT_EQ(lines.at(7), "Bearing steel,100Cr6 / AISI 52100 HRC 62,210,0.3,2000,30458,290075");
    EXPECT_NEAR(materialNumber(lines.at(7), MatEmodKsi) * 6894757.293168361, 210e9, 0.5 * 6894757.293168361);
    EXPECT_NEAR(materialNumber(lines.at(7), MatSigmaPsi) * 6894.757293168362, 2000e6, 0.5 * 6894.757293168362);

    ASSERT_EQ(box1.count(), 21);
    EXPECT_EQ(box1.itemText(0), " Select material");
    EXPECT_EQ(box1.itemText(8), "Bearing steel, 100Cr6 / AISI 52100 HRC 62");
    EXPECT_EQ(box1.itemText(15), "Steel S235, S235");
    EXPECT_EQ(box1.itemData(15).toInt(), 14);
    EXPECT_FALSE(QFile::exists(path)) << "the default list is never written by the loader";

    // The second box is filled from the returned text without reading again.
    LoadMaterialLists(folders.services, &box2, list, " Select material", true, QString());
    EXPECT_EQ(itemTexts(box2), itemTexts(box1));
    EXPECT_EQ(splitMaterialLines(list), lines);
}

TEST_F(MatListFile, FilesThatHoldNoMaterialGiveAnEmptyBox) {
    struct Case {
        const char* name;
        QByteArray content;
    };
    const Case cases[] = {
        {"header only", header + "\r\n"},
        {"the header without a line break", header},
        {"only line breaks after the header", header + "\r\n\r\n\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(c.content);
        QComboBox box;
        box.addItem("stale");
        EXPECT_EQ(load(box), QString());
        EXPECT_EQ(box.count(), 0) << "not even the first entry";
        EXPECT_EQ(fileBytes(), c.content);
    }
}

// Lists written by editors that end lines with LF alone (Linux) or CR alone (old Mac) read like
// CR LF lists; only the program's own writes give CR LF.
TEST_F(MatListFile, AnyLineEndEndsALine) {
    struct Case {
        const char* name;
        QByteArray eol;
    };
    const Case cases[] = {{"LF", "\n"}, {"CR", "\r"}, {"CR LF", "\r\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray content = header + c.eol + "Steel,S1,210,0.3,235,30460,34100" + c.eol + c.eol +
                                   "Alu,A1,70,0.33,250,10150,36300" + c.eol;
        writeFile(content);
        QComboBox box;
        EXPECT_EQ(load(box), "Alu,A1,70,0.33,250,10150,36300\r\nSteel,S1,210,0.3,235,30460,34100");
        EXPECT_EQ(itemTexts(box), QStringList({" Select material", "Alu, A1", "Steel, S1"}));
        EXPECT_EQ(fileBytes(), content) << "a complete list is not rewritten";
    }
    // A padded LF list is written back with CR LF.
    writeFile(header + "\nSteel,X1,210,0.3,235\n");
    QComboBox box;
    load(box);
    EXPECT_EQ(fileBytes(), header + "\r\nSteel,X1,210,0.3,235,30458,34084\r\n");
}

// A list saved without its header line (by hand, by another program) starts with a material:
// that line is a material like the others, in the boxes and in every rewrite of the file, which
// then gains the header. A first line that is no material is the header, whatever it says.
TEST_F(MatListFile, ListWithoutHeaderLineKeepsItsFirstMaterial) {
    struct Case {
        const char* name;
        QByteArray content;
        QString list;           // the sorted lines
        QByteArray writtenBack; // empty: the file stays as it was
    };
    const Case cases[] = {
        {"complete lines", "Steel,S1,210,0.3,235,30460,34100\r\nAlu,A1,70,0.33,250,10150,36300\r\n",
         "Alu,A1,70,0.33,250,10150,36300\r\nSteel,S1,210,0.3,235,30460,34100", QByteArray()},
        {"five-field lines, padded and written back", "Steel,X1,210,0.3,235\r\nAlu,A1,70,0.33,250\r\n",
         "Alu,A1,70,0.33,250,10153,36259\r\nSteel,X1,210,0.3,235,30458,34084",
         header + "\r\nAlu,A1,70,0.33,250,10153,36259\r\nSteel,X1,210,0.3,235,30458,34084\r\n"},
        {"a material alone without a line break", "Steel,S235,210,0.3,235,30460,34100",
         "Steel,S235,210,0.3,235,30460,34100", QByteArray()},
        {"a material without a modulus", "Steel,S9,,0.3,235,,34100\r\nAlu,A1,70,0.33,250,10150,36300\r\n",
         "Alu,A1,70,0.33,250,10150,36300\r\nSteel,S9,,0.3,235,,34100", QByteArray()},
        {"an older header of five fields", "Name,Code,E [GPa],nu,Stress [MPa]\r\nAlu,A1,70,0.33,250\r\n",
         "Alu,A1,70,0.33,250,10153,36259", header + "\r\nAlu,A1,70,0.33,250,10153,36259\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(c.content);
        QComboBox box;
        EXPECT_EQ(load(box), c.list);
        EXPECT_EQ(box.count(), splitMaterialLines(c.list).size() + 1) << "every material offered";
        EXPECT_EQ(fileBytes(), c.writtenBack.isEmpty() ? c.content : c.writtenBack);
        EXPECT_TRUE(materialListFileReplaceable(path));
    }
}

TEST_F(MatListFile, FileOfFiftyThousandBytesIsIgnored) {
    QByteArray content = header + "\r\nFiller,F,1,0.3,1,1,1\r\n";
    content += QByteArray(50000 - content.size() - 2, 'x') + "\r\n";
    ASSERT_EQ(content.size(), 50000);
    writeFile(content);
    QComboBox box;
    EXPECT_EQ(load(box), QString());
    EXPECT_EQ(box.count(), 0);

    // One byte less is read.
    content.remove(content.indexOf("xx"), 1);
    writeFile(content);
    load(box);
    EXPECT_EQ(box.itemText(1), "Filler, F");
}

TEST_F(MatListFile, FiveFieldLinesArePaddedAndWrittenBackWithTheHeader) {
    writeFile("old header\r\n"
              "Steel,X1,210,0.3,235\r\n"
              "Alu,A1,70,0.33,1e3\r\n"
              "Glass,G1,,0.2,55,\r\n");
    QComboBox box;
    const QString list = load(box);
    // 210e9 / 6894757.293168361 = 30457.9 ksi, 235e6 / 6894.757293168362 = 34083.8 psi,
    // 70e9 Pa = 10152.6 ksi; "1e3" is not plain digits, so its psi field becomes "1".
    const QString expected = "Alu,A1,70,0.33,1e3,10153,1\r\n"
                             "Glass,G1,,0.2,55,,7977\r\n"
                             "Steel,X1,210,0.3,235,30458,34084";
    EXPECT_EQ(list, expected);
    EXPECT_EQ(fileBytes(), header + "\r\n" + expected.toLatin1() + "\r\n");
    EXPECT_EQ(itemTexts(box), QStringList({" Select material", "Alu, A1", "Glass, G1", "Steel, X1"}));

    // A complete list is not rewritten, not even to sort it.
    const QByteArray complete = header + "\r\nB,2,1,0.3,1,1,1\r\nA,1,1,0.3,1,1,1\r\n";
    writeFile(complete);
    load(box);
    EXPECT_EQ(fileBytes(), complete);
}

TEST_F(MatListFile, PaddedListThatWouldReachTheSizeLimitIsNotWrittenBack) {
    // Five-field lines just under the limit: padded, the file would pass 50,000
    // bytes and be ignored at the next start.
    QByteArray content = header + "\r\n";
    for (int i = 0; content.size() < 49000; ++i)
        content += QByteArray("Steel ") + QByteArray::number(i) + ",X,210,0.3,235\r\n";
    writeFile(content);
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        QComboBox box;
        const QStringList lines = splitMaterialLines(load(box));
        ASSERT_GT(box.count(), 1000);
        EXPECT_TRUE(lines.first().endsWith(",30458,34084")) << "padded in memory";
        EXPECT_EQ(fileBytes(), content) << "the file is kept as it was";
    }
}

TEST_F(MatListFile, UnreadableOrEmptyFilesGiveTheDefaultList) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
    };
    const Case cases[] = {
        {"empty file", [this] { writeFile(QByteArray()); }},
        {"a folder in place of the file", [this] { QDir().mkpath(path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        QComboBox box;
        EXPECT_EQ(splitMaterialLines(load(box)).size(), 20);
        EXPECT_EQ(box.count(), 21);
        EXPECT_TRUE(folders.messages.information.isEmpty()) << "no message";
        QDir(path).removeRecursively();
        QFile::remove(path);
    }
}

TEST_F(MatListFile, CleaningRulesForEmptyAndCommaRows) {
    writeFile(header + "\r\n"
                       ",,,,,,\r\n" // directly under the header: stays, hidden
                       "Steel,S1,210,0.3,235,30460,34100\r\n"
                       ",,,,,,\r\n"                         // between materials: disappears
                       "Steel,,210,0.3,235,30460,34100\r\n" // no code: kept, not offered
                       "\r\n\r\n\r\n"
                       "Alu,A1,70,0.33,250,10150,36300,extra,fields\r\n"
                       "\r\n\r\n");
    QComboBox box;
    const QStringList lines = splitMaterialLines(load(box));
    EXPECT_EQ(lines, QStringList({" ,,,,,,", " ,,,,,,", "Alu,A1,70,0.33,250,10150,36300,extra,fields",
                                  "Steel,,210,0.3,235,30460,34100", "Steel,S1,210,0.3,235,30460,34100"}));
    ASSERT_EQ(itemTexts(box), QStringList({" Select material", "Alu, A1", "Steel, S1"}));
    // Each entry is bound to its own line, whatever hidden lines lie between.
    EXPECT_EQ(lines.at(box.itemData(2).toInt()), "Steel,S1,210,0.3,235,30460,34100");
    EXPECT_DOUBLE_EQ(materialNumber(lines.at(box.itemData(1).toInt()), MatSigmaPsi), 36300);
}

TEST_F(MatListFile, EditorListGetsTheSameEntries) {
    QListWidget list;
    QString text;
    LoadMaterialLists(folders.services, &list, text, "(new material)", false, path);
    ASSERT_EQ(list.count(), 21);
    EXPECT_EQ(list.item(0)->text(), "(new material)");
    EXPECT_EQ(list.item(20)->data(Qt::UserRole).toInt(), 19);
}

TEST(MaterialHelpers, CountsDelimitersAndDigits) {
    int n = -1;
    EXPECT_TRUE(CountDelimters("a,b,,c", ",", n));
    EXPECT_EQ(n, 3);
    CountDelimters(",,,", ",,", n); // each search starts one past the previous hit
    EXPECT_EQ(n, 2);
    CountDelimters("", ",", n);
    EXPECT_EQ(n, 0);

    struct Case {
        const char* text;
        bool digits;
    };
    for (const Case& c : {Case{"210", true}, Case{"70.3", true}, Case{"", true}, Case{"1.2.3", true}, Case{"-1", false},
                          Case{"1e3", false}, Case{" 1", false}, Case{"1,5", false}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsDigitsOnly(c.text), c.digits);
    }
    EXPECT_EQ(materialDisplayText("  Steel , S235 ,1"), "Steel, S235");
    EXPECT_EQ(materialDisplayText("Steel, ,1"), "");
    EXPECT_EQ(materialNumber("Steel,S235,abc", MatEmodGPa), 0.0);
    EXPECT_EQ(materialNumber("Steel,S235,210", MatEmodKsi), 0.0);
}

// A material has one modulus and one maximum stress whatever the unit system: the SI pair's,
// the imperial pair's only where the SI field holds no positive number.
TEST(MaterialHelpers, OneModulusAndOneStressPerLine) {
    const double ksi = 6894757.293168361, psi = 6894.757293168362;
    struct Case {
        const char* name;
        const char* line;
        double modulus, ratio, maxStress; // Pa
    } cases[] = {
        {"both pairs: the SI pair, not the rounded catalogue ksi", "Steel,S1,210,0.3,235,30460,34100", 210e9, 0.3,
         235e6},
        {"imperial pair alone", "Inch,I1,,0.29,,30000,100000", 30000 * ksi, 0.29, 100000 * psi},
        {"SI fields 0", "Inch,I1,0,0.29,0,29000,35000", 29000 * ksi, 0.29, 35000 * psi},
        {"SI field not a number", "Odd,O1,abc,0.3,x,29000,35000", 29000 * ksi, 0.3, 35000 * psi},
        {"SI modulus with an exponent", "Exp,E1,2.1e2,0.3,235,1,34100", 210e9, 0.3, 235e6},
        {"an old line of five fields", "Steel,X1,210,0.3,235", 210e9, 0.3, 235e6},
        {"no stress in either pair", "Glass,G1,70,0.2,,10152,", 70e9, 0.2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MaterialValues v = materialValues(c.line);
        EXPECT_NEAR(v.modulus, c.modulus, 1e-12 * c.modulus);
        EXPECT_DOUBLE_EQ(v.ratio, c.ratio);
        EXPECT_NEAR(v.maxStress, c.maxStress, 1e-12 * c.maxStress);
    }

    // The numbers a body kept are the material's: as shown now, or as the line's own pair of
    // that system (what an older version showed); another material's are not.
    const QString s235 = "Steel S235,S235,210,0.3,235,30460,34100";
    struct Kept {
        const char* name;
        bool si;
        double modulus, ratio, maxStress;
        bool agrees;
    } kept[] = {
        {"SI", true, 210, 0.3, 235, true},
        {"imperial as shown now", false, 30458, 0.3, 34084, true},
        {"imperial as the list's own pair", false, 30460, 0.3, 34100, true},
        {"S275's stress", true, 210, 0.3, 275, false},
        {"another modulus", true, 200, 0.3, 235, false},
        {"another ratio", true, 210, 0.29, 235, false},
        {"SI numbers read in imperial units", false, 210, 0.3, 235, false},
    };
    for (const Kept& k : kept) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(materialHasValues(s235, k.si, k.modulus, k.ratio, k.maxStress), k.agrees);
    }
}

TEST(SortLines, SmallRangesIgnoreCaseAndPutEqualLinesInReverseOrder) {
    QStringList lines{"steel", "Alu", "STEEL", "brass", "Steel"};
    SortLines(lines, 0, static_cast<int>(lines.size()) - 1);
    EXPECT_EQ(lines, QStringList({"Alu", "brass", "Steel", "STEEL", "steel"}));

    // Only the given range moves.
    QStringList part{"z", "c", "b", "a", "y"};
    SortLines(part, 1, 3);
    EXPECT_EQ(part, QStringList({"z", "a", "b", "c", "y"}));
}

TEST(SortLines, LargeListsWithDuplicatesAreSorted) {
    for (int n : {52, 53, 200, 2000}) {
        SCOPED_TRACE(n);
        QRandomGenerator rng(n);
        QStringList lines;
        for (int i = 0; i < n; ++i)
            lines << QString("m%1").arg(rng.bounded(n / 3 + 1)); // many duplicates
        QStringList expected = lines;
        std::sort(expected.begin(), expected.end());
        SortLines(lines, 0, static_cast<int>(lines.size()) - 1);
        EXPECT_EQ(lines, expected);
    }
    // Already sorted and reversed input.
    QStringList sorted;
    for (int i = 0; i < 500; ++i)
        sorted << QString("line%1").arg(i, 4, 10, QChar('0'));
    QStringList reversed(sorted.rbegin(), sorted.rend());
    SortLines(reversed, 0, static_cast<int>(reversed.size()) - 1);
    EXPECT_EQ(reversed, sorted);
}
