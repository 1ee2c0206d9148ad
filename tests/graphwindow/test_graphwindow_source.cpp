// The graph window on a source of the test's own, without the main window: it draws what the
// source holds in the source's units and texts, follows the source's signals only while it is
// open, and gives back its open state, resolution and export folder through its signals.
#include "engine/linecontact.h"
#include "run/calculationrun.h"
#include "engine/pointcontact.h"
#include "graphs/graphsource.h"
#include "graphs/graphwindow.h"
#include "graphs/colourscale.h"
#include "graphs/contourplot.h"
#include "graphs/lineplot.h"
#include "graphs/sampling/pointsampling.h"
#include "language/languagetable.h"
#include "support/msgbox.h"
#include "support/services.h"
#include "tests/engine/engine_test_helpers.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace calvoro;

namespace {

// A calculation held in plain members, as a session would hold it. Values are formatted in a
// way of its own ("<value> <base unit>", "psi" and "mil" in imperial units) so that the window's
// texts show whose formatter they came from. It counts what the window asks of the engines and
// their host, which it does only to sample or to compute a field.
class TestSource : public GraphSource {
public:
    CalculationInputs in = test::firstStartInputs(0);
    MemoryErrorLog log;
    CalculationRun run{RunServices{&log, {}, {}, {}}};
    RunResults res;
    bool isLine = false, traction = false, si = true, valid = false;
    QString folder;
    QStringList table = LoadLanguageText(0);

    // The driver's part: tell the window that a run starts, run, and tell how it ended.
    bool calculate() {
        emit calculationStarting();
        SessionOptions options;
        options.lineContact = isLine;
        options.tangentialLoad = traction;
        res = run.run(runInputsFromWindow(in, options, std::nullopt, std::nullopt));
        const bool ok = res.succeeded();
        valid = ok;
        if (ok)
            emit resultsChanged();
        else
            emit resultsCleared();
        return ok;
    }

    const CalculationInputs& inputs() const override { return in; }
    const RunResults& results() const override { return res; }
    const PointContactState& pointContactState() const override {
        ++engineReads;
        return run.pointEngine().state();
    }
    const LineContactEngine& lineContactEngine() const override {
        ++engineReads;
        return run.lineEngine();
    }
    const EngineHost& engineHost() const override {
        ++engineReads;
        return run.engineHost();
    }
    mutable int engineReads = 0;
    bool lineContact() const override { return isLine; }
    bool circular() const override { return res.circular; }
    bool largerAxisAlongX() const override { return true; }
    bool tangentialLoad() const override { return traction; }
    bool body2Flat() const override { return false; }
    bool resultsValid() const override { return valid; }
    bool unitsSI() const override { return si; }
    QString text(int n) const override { return languageLine(table, n); }
    ValueText formatValue(double siValue, DisplayQuantity q) const override {
        const ResultBaseUnit base = resultBaseUnit(q, true);
        QString unit = QString::fromStdString(base.caption);
        if (!si)
            unit = q == DisplayQuantity::Stress ? QStringLiteral("psi") : QStringLiteral("mil");
        return {QString::number(siValue / base.divisor, 'g', 4), unit};
    }
    // Marked, so that a test sees which lengths take this path.
    ValueText formatReadOutLength(double metres) const override {
        ValueText v = formatValue(metres, DisplayQuantity::SmallLength);
        v.unit += QStringLiteral(" (read-out)");
        return v;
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
        d.material1 = QStringLiteral("Steel A");
        d.material2 = QStringLiteral("Bronze B");
        d.friction = QStringLiteral("0.3");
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
        GraphView view;
    };
    const Case cases[] = {{"point contact", false, "picViewPoint", "picViewLine", GraphView::Zellipt},
                          {"line contact", true, "picViewLine", "picViewPoint", GraphView::StressesZline}};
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
        EXPECT_EQ(window->shownView(), c.view);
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
    int reads = source.engineReads;
    source.in.dblFn = 600;
    ASSERT_TRUE(source.calculate());
    EXPECT_GT(source.engineReads, reads) << "sampled for the new calculation";
    EXPECT_TRUE(window->graphMade());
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
    EXPECT_FALSE(window->graphMade());
    EXPECT_FALSE(get<QWidget>("picViewPoint")->isEnabled());
    EXPECT_EQ(pixelsOf(window->plotImage(), curvecolour::black), 0);

    // Closed, the window leaves the calculations alone; opened again it draws the latest.
    window->close();
    reads = source.engineReads;
    source.in.dblNu1 = 0.29;
    source.si = true;
    ASSERT_TRUE(source.calculate());
    source.table = LoadLanguageText(1);
    emit source.languageChanged();
    EXPECT_FALSE(window->graphMade());
    EXPECT_EQ(source.engineReads, reads) << "nothing sampled while closed";
    EXPECT_NE(window->windowTitle(), QStringLiteral("Calvoro - ") + source.text(275));
    window->showGraphs();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Calvoro - ") + source.text(275));
    EXPECT_GT(source.engineReads, reads) << "the latest calculation sampled on opening";
    EXPECT_GT(pixelsOf(window->plotImage(), curvecolour::black), 200);
}

TEST_F(GraphWindowSourceTest, ContourResolutionGoesBackThroughItsSignal) {
    source.traction = true;
    source.in.uFric = 0.3;
    ASSERT_TRUE(source.calculate());
    window->showGraphs();
    ASSERT_TRUE(window->contourShown());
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

namespace {

// The text layer and page count of a PDF through poppler's tools; empty when they are missing.
QString pdfTool(const char* tool, const QString& path) {
    const QString exe = QStandardPaths::findExecutable(QLatin1String(tool));
    if (exe.isEmpty())
        return {};
    QProcess p;
    QStringList args{path};
    if (QLatin1String(tool) == QLatin1String("pdftotext"))
        args << QStringLiteral("-"); // the text to standard output
    p.start(exe, args);
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// The shown plot saved as PNG (its pixels), SVG and PDF (vectors with the caption as text),
// for a contour and a line graph; the caption states the case.
TEST_F(GraphWindowSourceTest, SavesTheShownPlotAsPngSvgAndPdfWithItsCaption) {
    QTemporaryDir dir;
    struct Case {
        const char* name;
        bool traction;
    };
    const Case cases[] = {{"contour", true}, {"line graph", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        source.traction = c.traction;
        source.in.uFric = c.traction ? 0.3 : 0;
        ASSERT_TRUE(source.calculate());
        window->showGraphs();
        ASSERT_EQ(window->contourShown(), c.traction);
        const QStringList caption = window->figureCaption();
        ASSERT_EQ(caption.size(), 4);
        EXPECT_EQ(caption[0], QStringLiteral("Elliptical contact;E1=210 [GPa];E2=200 [GPa];Nu1=0.29;Nu2=0.3"));
        EXPECT_TRUE(caption[2].contains(QStringLiteral("Steel A")) && caption[2].contains(QStringLiteral("Bronze B")));
        EXPECT_TRUE(caption[2].endsWith(c.traction ? QStringLiteral(" 0.3") : QStringLiteral(" 0")));
        EXPECT_TRUE(caption[3].endsWith(c.traction ? QStringLiteral("von Mises (") + source.text(328) + ")"
                                                   : source.text(272).remove('&')))
            << caption[3].toStdString();

        const QString base = dir.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(window->saveFigureAs(base + ".png"));
        const QImage png(base + ".png");
        ASSERT_FALSE(png.isNull());
        const QSize plot = c.traction ? get<QLabel>("picContour")->size() : get<QLabel>("picSxyz")->size();
        EXPECT_EQ(png.width(), c.traction ? plot.width() : window->figureSize().width());
        EXPECT_EQ(png.size(), window->figureSize());
        if (c.traction) {
            // A grid cell in the middle of the field has the colour of its value, as on screen.
            const ContourLayout l = window->contourLayout();
            const QPointF at = l.field.topLeft() + QPointF(0.37 * l.field.width(), 0.55 * l.field.height());
            const ContourPoint pt = window->contourPointAtPixel(at);
            ASSERT_TRUE(pt.found);
            ASSERT_NE(window->shownField(), nullptr);
            ContourExtremes ext;
            ASSERT_TRUE(gridRowExtremes(*window->shownField(), 7, ext));
            const QColor expected = contourColours()[contourColourIndex(pt.value, ext)];
            EXPECT_EQ(QColor(png.pixel(at.toPoint())).rgb(), expected.rgb());
            EXPECT_EQ(QColor(window->contourImage().pixel(at.toPoint())).rgb(), expected.rgb());
        } else {
            EXPECT_GE(png.height(), plot.height());
            EXPECT_GT(pixelsOf(png, curvecolour::black), 200);
        }

        ASSERT_TRUE(window->saveFigureAs(base + ".svg"));
        QSvgRenderer svg(base + ".svg");
        EXPECT_TRUE(svg.isValid());
        QFile svgFile(base + ".svg");
        ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
        const QByteArray svgText = svgFile.readAll();
        EXPECT_FALSE(svgText.contains("<image")) << "vectors, not a pasted bitmap";
        EXPECT_TRUE(svgText.contains("Steel A"));

        ASSERT_TRUE(window->saveFigureAs(base + ".pdf"));
        const QString info = pdfTool("pdfinfo", base + ".pdf");
        if (info.isEmpty())
            continue; // poppler-utils missing: the PDF itself was written
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
        const QString pdfText = pdfTool("pdftotext", base + ".pdf");
        EXPECT_TRUE(pdfText.contains(QStringLiteral("Steel A"))) << pdfText.toStdString();
        EXPECT_TRUE(pdfText.contains(QStringLiteral("R11=15 [mm]"))) << pdfText.toStdString();
    }
    // A name without a known picture suffix is refused with a message, nothing written.
    EXPECT_FALSE(window->saveFigureAs(dir.filePath(QStringLiteral("plot.bmp"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("plot.bmp"))));
    ASSERT_FALSE(messages.information.isEmpty());
    EXPECT_TRUE(messages.information.last().message.startsWith(source.text(pictureNotSavedLine)));
    EXPECT_TRUE(source.log.entries.empty());
}

// The save button asks for a file through its dialog; a name without suffix takes the format of
// the filter chosen, which, with the folder, goes back to be remembered. Copy and print need no file.
TEST_F(GraphWindowSourceTest, SaveButtonCopyAndPrintToAPdfPrinter) {
    source.traction = true;
    source.in.uFric = 0.3;
    ASSERT_TRUE(source.calculate());
    QTemporaryDir dir;
    source.folder = dir.path();
    window->showGraphs();
    QStringList formats;
    QObject::connect(window.get(), &GraphWindow::pictureFormatChanged, [&](const QString& f) { formats << f; });
    QString offeredFilter;
    window->setSavePathChooser([&](const QString& folder, const QString&, const QString&, QString& selected) {
        EXPECT_EQ(folder, dir.path());
        offeredFilter = selected;
        selected = QStringLiteral("SVG (*.svg)");
        return dir.filePath(QStringLiteral("picture"));
    });
    answers = Answers{};
    get<QPushButton>("cmdSavePicture")->click();
    EXPECT_TRUE(offeredFilter.startsWith(QStringLiteral("PNG"))) << "the format of the source first";
    EXPECT_TRUE(QSvgRenderer(dir.filePath(QStringLiteral("picture.svg"))).isValid());
    EXPECT_EQ(formats, QStringList{QStringLiteral("SVG")});
    ASSERT_EQ(answers.folders.size(), 1);
    EXPECT_TRUE(QDir(answers.folders[0]) == QDir(dir.path()));

    get<QPushButton>("cmdCopyPicture")->click();
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), window->figureSize());

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
    ASSERT_TRUE(window->printFigure(printer));
    QFile printed(dir.filePath(QStringLiteral("printed.pdf")));
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.readAll().startsWith("%PDF"));
    const QString info = pdfTool("pdfinfo", printed.fileName());
    if (!info.isEmpty()) {
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    }
}

// The grid of the contour shown, one line per grid point in the number format of the exports.
TEST_F(GraphWindowSourceTest, ContourGridExportWritesTheGridShown) {
    source.traction = true;
    source.in.uFric = 0.3;
    ASSERT_TRUE(source.calculate());
    window->showGraphs();
    QTemporaryDir dir;
    get<QLineEdit>("txtMap")->setText(dir.path() + QLatin1Char('/'));
    EXPECT_TRUE(shown("cmdExportGrid"));
    EXPECT_FALSE(shown("cmdExport"));
    get<QRadioButton>("optContour_9")->click(); // the maximum shear (S1 - S3)/2
    get<QPushButton>("cmdExportGrid")->click();
    QFile file(dir.path() + QStringLiteral("/Contour Tmax 0.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_NE(window->shownField(), nullptr);
    const StressGrid& g = *window->shownField();
    ASSERT_EQ(lines.size(), 3 + g.cols);
    EXPECT_EQ(lines[2], QStringLiteral("X [\u00b5m];Z [\u00b5m];Tmax [MPa]")); // a new export: the micro sign
    const int n = g.cols / 3;
    const QStringList f = lines[3 + n].split(QLatin1Char(';'));
    ASSERT_EQ(f.size(), 3);
    EXPECT_NEAR(f[0].toDouble(), g.at(0, n) * 1e6, 1e-9 * std::fabs(g.at(0, n) * 1e6) + 1e-12);
    EXPECT_NEAR(f[1].toDouble(), -g.at(1, n) * 1e6, 1e-9 * std::fabs(g.at(1, n) * 1e6) + 1e-12);
    EXPECT_NEAR(f[2].toDouble(), g.at(9, n) / 1e6, 1e-9 * g.at(9, n) / 1e6);
    // The maximum shear is never below the in-plane shear T1.
    for (int k = 0; k < g.cols; ++k)
        ASSERT_GE(g.at(9, k), g.at(6, k) * (1 - 1e-12));
    EXPECT_TRUE(source.log.entries.empty());
}

// The read-out names each curve's value at the cursor: on the depth view at the cursor's depth.
TEST_F(GraphWindowSourceTest, LineReadOutGivesTheCurvesAtTheCursor) {
    window->showGraphs();
    ASSERT_EQ(window->shownView(), GraphView::Zellipt);
    const AxisScale& a = window->lineAxis();
    // The sigma_z curve drawn: stress across, depth down.
    const QString szName = get<QCheckBox>("chkSz")->text().remove(QLatin1Char('&'));
    const std::vector<PlotCurve>& curves = window->shownCurves();
    const auto s = std::find_if(curves.begin(), curves.end(), [&](const PlotCurve& c) { return c.name == szName; });
    ASSERT_NE(s, curves.end());
    ASSERT_GT(s->y.size(), 21u);
    // The depth of the 20th sample: the curves' values there are the samples themselves.
    const double z = s->y[20];
    const int row = static_cast<int>(std::lround(a.pixelY(z)));
    pressAt(get<QLabel>("picSxyz"), QPoint(200, row));
    const double atRow = a.valueY(row);
    const QStringList lines = text("lblCurveValues").split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2); // Sz(z) and Tbz(z) are checked at the start
    // sigma_z interpolated at the row's depth, in the source's own format.
    std::size_t i = 0;
    while (i + 1 < s->y.size() && !(s->y[i + 1] <= atRow && atRow <= s->y[i]))
        ++i;
    const double t = (atRow - s->y[i]) / (s->y[i + 1] - s->y[i]);
    const double sz = s->x[i] + t * (s->x[i + 1] - s->x[i]);
    EXPECT_EQ(lines[0], get<QCheckBox>("chkSz")->text() + QStringLiteral(": ") + QString::number(sz / 1e6, 'g', 4) +
                            QStringLiteral(" MPa"));
}

// The depths of the maxima and the contour read-out's X and Z take the source's read-out lengths
// (scaled as those texts always were, for their last digit); the line read-out keeps the source's
// formatter.
TEST_F(GraphWindowSourceTest, MaximaDepthsAndContourPositionsTakeTheReadOutLengths) {
    window->showGraphs();
    const QString maxima = text("LabMaxValue2");
    EXPECT_TRUE(maxima.contains(QStringLiteral(" MPa,  -")) && maxima.endsWith(QStringLiteral(" \u00b5m (read-out)")))
        << maxima.toStdString();
    pressAt(get<QLabel>("picSxyz"), QPoint(226, 250));
    EXPECT_TRUE(text("lblVertValue").endsWith(QStringLiteral(" \u00b5m"))) << text("lblVertValue").toStdString();

    source.traction = true;
    source.in.uFric = 0.3;
    ASSERT_TRUE(source.calculate());
    ASSERT_TRUE(window->contourShown());
    const QPointF centre = window->contourLayout().field.center();
    pressAt(get<QLabel>("picContour"), QPoint(static_cast<int>(centre.x()) + 40, static_cast<int>(centre.y()) + 30));
    const QStringList lines = text("picStress").split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3) << text("picStress").toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" MPa"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].trimmed().startsWith(QStringLiteral("X = ")) &&
                lines[1].endsWith(QStringLiteral(" \u00b5m (read-out)")))
        << lines[1].toStdString();
    EXPECT_TRUE(lines[2].trimmed().startsWith(QStringLiteral("Z = ")) &&
                lines[2].endsWith(QStringLiteral(" \u00b5m (read-out)")))
        << lines[2].toStdString();
}

// Zoom about the cursor, drag to pan, double-click for the whole plot; a contour keeps one
// scale in x and z. The window grows and the plots with it.
TEST_F(GraphWindowSourceTest, ZoomPanResetAndResize) {
    window->showGraphs();
    const AxisScale whole = window->lineAxis();
    window->zoomAt(QPointF(whole.width / 2.0, whole.height / 2.0), 2);
    EXPECT_NEAR(window->lineAxis().xMax - window->lineAxis().xMin, (whole.xMax - whole.xMin) / 2, 1e-9 * whole.xMax);
    EXPECT_NEAR(window->lineAxis().yMax - window->lineAxis().yMin, (whole.yMax - whole.yMin) / 2,
                1e-9 * std::fabs(whole.yMin));
    const double xMin = window->lineAxis().xMin;
    QLabel* plot = get<QLabel>("picSxyz");
    auto mouse = [plot](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(at), plot->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(plot, &e);
    };
    mouse(QEvent::MouseButtonPress, QPoint(200, 200), Qt::LeftButton);
    mouse(QEvent::MouseMove, QPoint(150, 200), Qt::LeftButton);
    EXPECT_GT(window->lineAxis().xMin, xMin) << "dragged left shows what lies to the right";
    mouse(QEvent::MouseButtonDblClick, QPoint(150, 200), Qt::LeftButton);
    EXPECT_EQ(window->lineAxis().xMin, whole.xMin);
    EXPECT_EQ(window->lineAxis().xMax, whole.xMax);

    window->resize(window->width() + 300, window->height() + 200);
    EXPECT_EQ(plot->width(), whole.width + 300);
    EXPECT_EQ(window->plotImage().size(), plot->size());
    EXPECT_GT(pixelsOf(window->plotImage(), curvecolour::black), 200);

    source.traction = true;
    source.in.uFric = 0.3;
    ASSERT_TRUE(source.calculate());
    ASSERT_TRUE(window->contourShown());
    const ContourLayout l = window->contourLayout();
    // The section's depth drawn at up to kContourStretch times the scale across, to fill the room.
    EXPECT_GE(l.pixelsPerMetreZ, l.pixelsPerMetreX);
    EXPECT_LE(l.pixelsPerMetreZ, kContourStretch * l.pixelsPerMetreX * (1 + 1e-12));
    EXPECT_EQ(window->contourImage().size(), get<QLabel>("picContour")->size());
    const ContourView before = window->contourView();
    window->zoomAt(l.field.center(), 4);
    const ContourView zoomed = window->contourView();
    EXPECT_NEAR((zoomed.x1 - zoomed.x0) / (zoomed.z1 - zoomed.z0), 2.2, 1e-9);
    EXPECT_NEAR(zoomed.x1 - zoomed.x0, (before.x1 - before.x0) / 4, 1e-12);
    EXPECT_NEAR((zoomed.x0 + zoomed.x1) / 2, (before.x0 + before.x1) / 2, 1e-12);
    window->resetZoom();
    EXPECT_EQ(window->contourView().x0, before.x0);
}
