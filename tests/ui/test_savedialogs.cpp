// Every save dialog of the program as a user meets it on a fresh account without a documents
// folder: it opens in a folder that exists (the documents folder, made for it) with a file name of
// its own, so that pressing Enter writes a file of that name there, never "Documents.png" beside
// the missing folder; the next time it opens in the folder used last.
#include "graph_window_fixture.h"
#include "save_dialog_driver.h"
#include "settings/programpaths.h"
#include "sweeps/sweepwindow.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>

using namespace calvoro;
using namespace calvoro::testing;

namespace {

class SaveDialogTest : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        docs = QDir::cleanPath(services.folders().GetSpecialFolder(FolderDocuments));
        ASSERT_FALSE(docs.isEmpty());
        QDir(docs).removeRecursively();
        // A window that starts without a documents folder: its export folder names the missing one.
        w = std::make_unique<MainCalvoro>(services);
        ASSERT_FALSE(QFileInfo::exists(docs));
    }
    void TearDown() override {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* sw = qobject_cast<SweepWindow*>(top))
                sw->close();
        GraphWindowTest::TearDown();
    }
    SweepWindow& sweeps() {
        get<QToolButton>("picSweeps")->click();
        auto* sw = w->findChild<SweepWindow*>(QStringLiteral("frmSweeps"));
        EXPECT_NE(sw, nullptr);
        sw->finishSweep();
        return *sw;
    }
    QString docs;
};

TEST_F(SaveDialogTest, EverySaveDialogOpensInAFolderThatExistsWithANameOfItsOwn) {
    struct Case {
        const char* name;
        std::function<void()> save; // presses the window's button
        QString fileName;           // offered
        QString written;            // the file Enter writes
    };
    const Case cases[] = {
        {"sweep picture", [this] { sweeps().cmdSavePicture->click(); }, "Parameter sweep Force Fn",
         "Parameter sweep Force Fn.png"},
        {"sweep table", [this] { sweeps().cmdExport->click(); }, "Parameter sweep Force Fn",
         "Parameter sweep Force Fn.csv"},
        {"graph picture",
         [this] {
             GraphWindow* g = open();
             ASSERT_NE(g, nullptr);
             in<QPushButton>(g, "cmdSavePicture")->click();
         },
         "Stress along Z-axis", "Stress along Z-axis.png"},
        {"case", [this] { get<QToolButton>("saveCaseAsButton")->click(); }, "Case", "Case.calvoro"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(docs).removeRecursively();
        const OfferedSave offered = saveAsOffered(c.save);
        ASSERT_TRUE(offered.opened);
        EXPECT_EQ(QDir(offered.folder), QDir(docs)) << offered.folder.toStdString();
        EXPECT_EQ(offered.fileName, c.fileName);
        EXPECT_TRUE(QFileInfo(docs + QLatin1Char('/') + c.written).isFile()) << "Enter writes the offered name";
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(docs).absolutePath() + QStringLiteral("/Documents.png")));
    }

    // Saved elsewhere, each dialog opens there the next time.
    QTemporaryDir elsewhere;
    const struct {
        const char* name;
        std::function<void()> save;
        QString file;
    } again[] = {
        {"sweep picture", [this] { sweeps().cmdSavePicture->click(); }, "plot.png"},
        {"graph picture", [this] { in<QPushButton>(open(), "cmdSavePicture")->click(); }, "graph.png"},
        {"case", [this] { get<QToolButton>("saveCaseAsButton")->click(); }, "bearing.calvoro"},
    };
    for (const auto& c : again) {
        SCOPED_TRACE(c.name);
        saveAnsweringNoToReplace(c.save, elsewhere.filePath(c.file));
        ASSERT_TRUE(QFileInfo(elsewhere.filePath(c.file)).isFile());
        const OfferedSave offered = saveAsOffered(c.save, false);
        EXPECT_EQ(QDir(offered.folder), QDir(elsewhere.path())) << offered.folder.toStdString();
    }
}

} // namespace
