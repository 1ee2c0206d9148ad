// The graph window on a source of the test's own, without the main window: it draws what the
// source holds in the source's units and texts, follows the source's signals only while it is
// open, and gives back its open state, resolution and export folder through its signals.
#include "engine/linecontact.h"
#include "engine/pointcontact.h"
#include "graphs/graphsource.h"
#include "graphs/graphwindow.h"
#include "graphs/lineplot.h"
#include "language/languagetable.h"
#include "support/msgbox.h"
#include "support/services.h"
#include "tests/engine/engine_test_helpers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace calvoro;

namespace {

// A calculation held in plain members, as a session would hold it. Values are formatted in a
// way of its own ("<value> <key>", "psi" and "mil" in imperial units) so that the window's
// texts show whose formatter they came from.
class TestSource : public GraphSource {
public:
    CalculationInputs in = test::firstStartInputs(0);
    CalculationResults res;
    PointContactEngine point;
    LineContactEngine line;
    MemoryErrorLog log;
    bool isLine = false, traction = false, si = true, valid = false;
    QString folder;
    QStringList table = LoadLanguageText(0);

    TestSource() { point.host.errorLog = &log; }

    // The driver's part: tell the window that a run starts, run, and tell how it ended.
    bool calculate() {
        emit calculationStarting();
        CalculationOptions opt;
        opt.traction = traction;
        const bool ok = isLine ? line.calcLineHertz(in, opt, res) : point.calcHertz(in, opt, res);
        valid = ok;
        if (ok)
            emit resultsChanged();
        else
            emit resultsCleared();
        return ok;
    }

    const CalculationInputs& inputs() const override { return in; }
    const CalculationResults& results() const override { return res; }
    const PointContactState& pointContactState() const override { return point.state(); }
    const LineContactEngine& lineContactEngine() const override { return line; }
    const EngineHost& engineHost() const override { return point.host; }
    bool lineContact() const override { return isLine; }
    bool circular() const override { return res.bCircular; }
    bool largerAxisAlongX() const override { return true; }
    bool tangentialLoad() const override { return traction; }
    bool body2Flat() const override { return false; }
    bool resultsValid() const override { return valid; }
    bool unitsSI() const override { return si; }
    QString text(int n) const override { return languageLine(table, n); }
    ValueText formatValue(double value, const QString& unitKey) const override {
        QString unit = unitKey;
        if (!si)
            unit = unitKey == QLatin1String("MPa") ? QStringLiteral("psi") : QStringLiteral("mil");
        return {QString::number(value, 'g', 4), unit};
    }
    ExportDescription exportDescription() const override {
        ExportDescription d;
        d.lineContact = isLine;
        d.E1 = QStringLiteral("210");
        d.E2 = QStringLiteral("200");
        d.Nu1 = QStringLiteral("0.29");
        d.Nu2 = QStringLiteral("0.3");
        d.R11 = QStringLiteral("15");
        d.R12 = QStringLiteral("10");
        d.R21 = QStringLiteral("20");
        d.R22 = QStringLiteral("-22");
        d.Fn = QStringLiteral("6");
        d.modulusUnit = QStringLiteral("GPa");
        d.lengthUnit = QStringLiteral("mm");
        d.forceUnit = QStringLiteral("Newton");
        return d;
    }
    QString dataFolder() const override { return folder; }
    QString helpFilePath() const override { return QString(); }
};

// What the window gave back, in the order it did.
struct Answers {
    QStringList events;
    QList<int> resolutions;
    QStringList folders;
};

int pixelsOf(const QImage& image, const QColor& colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += QColor(image.pixel(x, y)).rgb() == colour.rgb() ? 1 : 0;
    return n;
}

void pressAt(QWidget* w, QPoint at) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

class GraphWindowSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(source.calculate());
        window = std::make_unique<GraphWindow>(services, source, &owner);
        QObject::connect(window.get(), &GraphWindow::openChanged,
                         [this](bool open) { answers.events << (open ? "open" : "closed"); });
        QObject::connect(window.get(), &GraphWindow::resolutionChanged, [this](int r) { answers.resolutions << r; });
        QObject::connect(window.get(), &GraphWindow::exportFolderChanged, [this](const QString& f) {
            answers.events << "folder";
            answers.folders << f;
        });
    }
    template <class T> T* get(const char* name) {
        T* c = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QString text(const char* name) { return get<QLabel>(name)->text(); }
    bool shown(const char* name) { return get<QWidget>(name)->isVisibleTo(window.get()); }

    Services services;
    ScopedMessageRecorder messages{services};
    TestSource source;
    QWidget owner;
    std::unique_ptr<GraphWindow> window;
    Answers answers;
};

} // namespace

// Each contact kind: the view panel, the default view and its curve, all from the source.
TEST_F(GraphWindowSourceTest, OpensOnTheSourceAndAnswersThroughItsSignals) {
    struct Case {
        const char* name;
        bool line;
        const char* viewPanel;
        const char* otherPanel;
        const char* view;
    };
    const Case cases[] = {{"point contact", false, "picViewPoint", "picViewLine", "Zellipt"},
                          {"line contact", true, "picViewLine", "picViewPoint", "StressesZline"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        source.isLine = c.line;
        source.in = c.line ? test::steelCylinders() : test::firstStartInputs(0);
        ASSERT_TRUE(source.calculate());
        answers = Answers{};
        source.folder = QStringLiteral("/kept/by/the/source/");
        window->showGraphs();
        ASSERT_TRUE(window->isVisible());
        EXPECT_EQ(answers.events, QStringList{"open"});
        ASSERT_FALSE(answers.resolutions.isEmpty());
        EXPECT_EQ(answers.resolutions.last(), 2);
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Calvoro - ") + source.text(275));
        EXPECT_EQ(get<QLineEdit>("txtMap")->text(), source.folder);
        EXPECT_TRUE(shown(c.viewPanel));
        EXPECT_FALSE(shown(c.otherPanel));
        EXPECT_EQ(window->currentView, QLatin1String(c.view));
        EXPECT_GT(pixelsOf(window->plotImage(), curvecolour::black), 200);

        // Closing hands the folder box's text back before saying that the window is closed.
        get<QLineEdit>("txtMap")->setText(QStringLiteral("/typed/"));
        get<QPushButton>("cmdClose")->click();
        EXPECT_EQ(answers.events, (QStringList{"open", "folder", "closed"}));
        EXPECT_EQ(answers.folders, QStringList{"/typed/"});
    }
    EXPECT_TRUE(source.log.entries.empty());
}

TEST_F(GraphWindowSourceTest, FollowsTheSourceOnlyWhileOpen) {
    window->showGraphs();
    const QString before = text("LabMaxValue2");
    // The maxima are in the source's own number format.
    EXPECT_TRUE(before.contains(QStringLiteral(" MPa,  -"))) << before.toStdString();
    source.in.dblFn = 600;
    ASSERT_TRUE(source.calculate());
    EXPECT_TRUE(window->data.bStressesZCalc);
    EXPECT_TRUE(window->bGraphMade);
    EXPECT_NE(text("LabMaxValue2"), before);

    // Imperial units: captions and read-out follow at the next calculation.
    source.si = false;
    ASSERT_TRUE(source.calculate());
    EXPECT_EQ(text("lblXunit"), source.text(292));
    pressAt(get<QLabel>("picSxyz"), QPoint(226, 250));
    EXPECT_TRUE(text("lblHorValue").endsWith(QStringLiteral(" psi"))) << text("lblHorValue").toStdString();
    EXPECT_TRUE(text("lblVertValue").endsWith(QStringLiteral(" mil"))) << text("lblVertValue").toStdString();

    // No valid results: nothing drawn, the views disabled.
    source.in.dblNu1 = 0.6;
    ASSERT_FALSE(source.calculate());
    EXPECT_FALSE(window->bGraphMade);
    EXPECT_FALSE(get<QWidget>("picViewPoint")->isEnabled());
    EXPECT_EQ(pixelsOf(window->plotImage(), curvecolour::black), 0);

    // Closed, the window leaves the calculations alone; opened again it draws the latest.
    window->close();
    source.in.dblNu1 = 0.29;
    source.si = true;
    ASSERT_TRUE(source.calculate());
    source.table = LoadLanguageText(1);
    emit source.languageChanged();
    EXPECT_FALSE(window->bGraphMade);
    EXPECT_FALSE(window->data.bStressesZCalc);
    EXPECT_NE(window->windowTitle(), QStringLiteral("Calvoro - ") + source.text(275));
    window->showGraphs();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Calvoro - ") + source.text(275));
    EXPECT_TRUE(window->data.bStressesZCalc);
    EXPECT_GT(pixelsOf(window->plotImage(), curvecolour::black), 200);
}

TEST_F(GraphWindowSourceTest, ContourResolutionGoesBackThroughItsSignal) {
    source.traction = true;
    source.in.uFric = 0.3;
    ASSERT_TRUE(source.calculate());
    window->showGraphs();
    ASSERT_TRUE(window->bContour);
    EXPECT_TRUE(window->hasContourBuffer(127));
    answers.resolutions.clear();
    get<QRadioButton>("optResolution_3")->click();
    ASSERT_FALSE(answers.resolutions.isEmpty());
    EXPECT_EQ(answers.resolutions.last(), 3);
    EXPECT_TRUE(window->hasContourBuffer(137));
    EXPECT_TRUE(source.log.entries.empty());
}

TEST_F(GraphWindowSourceTest, ExportWritesTheSourceDescriptionAndHandsBackTheFolder) {
    window->showGraphs();
    QTemporaryDir dir;
    get<QLineEdit>("txtMap")->setText(dir.path() + QLatin1Char('/'));
    answers = Answers{};
    get<QPushButton>("cmdExport")->click();
    QFile file(dir.path() + QStringLiteral("/Stress along Z-axis 0.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QString head = QString::fromLatin1(file.readLine());
    EXPECT_EQ(head, QStringLiteral("Elliptical contact;E1=210 [GPa];E2=200 [GPa];Nu1=0.29;Nu2=0.3\r\n"));
    ASSERT_EQ(answers.folders.size(), 1);
    EXPECT_TRUE(answers.folders[0].startsWith(dir.path()));
    ASSERT_FALSE(messages.information.isEmpty());
    EXPECT_TRUE(messages.information.last().message.startsWith(source.text(291)));
}
