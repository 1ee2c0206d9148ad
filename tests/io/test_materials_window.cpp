// The material boxes of the main window: what the list file gives the boxes at
// start-up, refilling after the editor closed, and the editor button.
#include "mainwindow/maincalvoro.h"
#include "materials/materialeditor.h"
#include "tests/program_folders_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <memory>

using namespace calvoro;

namespace {

// Header row of the list file, ending in CRLF like every data row written below. Rows follow it in
// the same column order: name, code, modulus in GPa, Poisson's ratio, stress in MPa, then ksi and
// psi.
const QByteArray header = "Name,Code,Youngs modulus [Gpa],Poisson's ratio,Maximum static stress [MPa],Youngs modulus "
                          "[ksi],Maximum static stress [psi],Do not remove this line!\r\n";

// Each test writes the list file before calling start(), because the window is built in start()
// and the tests expect the boxes to show that file's contents from start-up.
class MaterialBoxesTest : public ::testing::Test {
protected:
    // Destroys the window explicitly, before the folders it was built on are torn down.
    void TearDown() override { window.reset(); }
    void writeMatList(const QByteArray& bytes) { calvoro::testing::writeBytes(matList, bytes); }
    MainCalvoro& start() {
        window = std::make_unique<MainCalvoro>(folders.services);
        return *window;
    }
    template <class T> T* get(const char* name) {
        // A missing child records a failure naming it but still returns null, so the caller sees
        // the failure reported first.
        T* c = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    calvoro::testing::ProgramFolders folders;
    // Built from folders, which is declared first and so is already constructed when this
    // initializer runs.
    const QString matList = folders.dataFolder() + "MatList.csv";
    std::unique_ptr<MainCalvoro> window;
};

} // namespace

// A material put in front of both bodies' materials moves them down the list: each body keeps
// its own material, and so its values.
TEST_F(MaterialBoxesTest, RefillAfterTheEditorKeepsMaterialsNotPositions) {
    writeMatList(header + "B-steel,B1,210,0.3,300,30460,43500\r\nC-steel,C1,205,0.29,400,29700,58000\r\n");
    MainCalvoro& w = start();
    QComboBox* box1 = get<QComboBox>("cboMatList1");
    QComboBox* box2 = get<QComboBox>("cboMatList2");
    ASSERT_EQ(box1->count(), 3);
    // Index 2 is C-steel (modulus 205) and index 1 is B-steel, since item 0 is not a material.
    box1->setCurrentIndex(2);
    box2->setCurrentIndex(1);
    EXPECT_EQ(get<QLineEdit>("txtE1")->text(), "205");

    // The editor put a material in front of them and then closed.
    writeMatList(header +
                 "A-steel,A1,190,0.27,250,27560,36260\r\nB-steel,B1,210,0.3,300,30460,43500\r\nC-steel,C1,205,0.29,"
                 "400,29700,58000\r\n");
    // Refills both boxes from the new file; each selection follows its material's name, so C-steel
    // moves from index 2 to 3.
    w.FillMatProperties();
    ASSERT_EQ(box1->count(), 4);
    EXPECT_EQ(box1->itemText(0), w.line(81));
    EXPECT_EQ(box1->currentText(), "C-steel, C1");
    EXPECT_EQ(box2->currentText(), "B-steel, B1");
    EXPECT_EQ(get<QLineEdit>("txtE1")->text(), "205");
    EXPECT_EQ(get<QLineEdit>("txtSigmaMax2")->text(), "300");
    // Stored in Pa: 210 GPa becomes 210e9.
    EXPECT_DOUBLE_EQ(w.session().inputs().dblE2, 210e9);
}

TEST_F(MaterialBoxesTest, ListsThatGiveNoMaterial) {
    struct Case {
        const char* name;
        QByteArray file;
        int entries;
    };
    QByteArray big = header + "Steel,S1,210,0.3,235,30460,34100\r\n";
    // Spaces pad the file to exactly 50,000 bytes after its one material row.
    big += QByteArray(50000 - big.size(), ' ');
    const Case cases[] = {
        {"header only: first entry alone", header, 0},
        {"50,000 bytes: not even the first entry", big, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeMatList(c.file);
        MainCalvoro& w = start();
        QComboBox* box1 = get<QComboBox>("cboMatList1");
        EXPECT_EQ(box1->count(), c.entries);
        // The start-up still has a body 1 to calculate with.
        EXPECT_DOUBLE_EQ(w.session().inputs().dblE1, 210e9);
        EXPECT_TRUE(w.session().calcOK());
        window.reset();
    }
}

TEST_F(MaterialBoxesTest, MaterialWithoutModulusIsReportedByTheModulusCheck) {
    // Foam leaves both modulus columns empty.
    writeMatList(header + "Foam,F1,,0.3,5,,725\r\nSteel,S1,210,0.3,235,30460,34100\r\n");
    MainCalvoro& w = start();
    QComboBox* box1 = get<QComboBox>("cboMatList1");
    box1->setCurrentIndex(box1->findText("Foam, F1"));
    // The empty modulus reaches the box and the session as 0, which the modulus check then
    // reports.
    EXPECT_EQ(get<QLineEdit>("txtE1")->text(), "0");
    EXPECT_EQ(w.session().inputs().dblE1, 0.0);
    EXPECT_EQ(get<QLabel>("lblErrorMessage")->text(), w.line(146) + " 1") << "named for body 1";
}

TEST_F(MaterialBoxesTest, EditorButtonStoresBothPositionsAndOpensTheEditor) {
    start();
    {
        // Chosen without their handlers, which store the positions too: the button must.
        const QSignalBlocker block1(get<QComboBox>("cboMatList1"));
        const QSignalBlocker block2(get<QComboBox>("cboMatList2"));
        get<QComboBox>("cboMatList1")->setCurrentIndex(4);
        get<QComboBox>("cboMatList2")->setCurrentIndex(7);
    }
    // Proves the blocked handlers stored nothing, so only the button click can set 4 and 7.
    ASSERT_NE(window->selectedMaterial(1), 4);
    ASSERT_NE(window->selectedMaterial(2), 7);
    get<QPushButton>("cmdMaterial")->click();
    EXPECT_EQ(window->selectedMaterial(1), 4);
    EXPECT_EQ(window->selectedMaterial(2), 7);
    EXPECT_TRUE(window->materialEditorOpen());
    const auto editors = window->findChildren<MaterialEditor*>();
    ASSERT_EQ(editors.size(), 1);
    EXPECT_TRUE(editors.at(0)->isVisible());
    EXPECT_EQ(editors.at(0)->objectName(), "frmMat");
    editors.at(0)->close();
    // Closing the editor clears the open flag that the click set.
    EXPECT_FALSE(window->materialEditorOpen());
}
