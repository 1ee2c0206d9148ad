// Saved cases read by the other programs: calvoro-cli answers a case the window saved with the
// window's numbers, and the printed report and calvoro --report hold the texts the window shows,
// with the field and traction of the case's slip option.
#include "case_window_fixture.h"
#include "run/resulttexts.h"

using namespace calvoro;
using namespace calvoro::testing;

TEST_F(CaseWindowTest, CalvoroCliReadsASavedCaseToTheWindowsNumbers) {
    const struct {
        const char* name;
        bool line;
        int slip;
    } kinds[] = {
        {"point sliding", false, 0}, {"point partial slip", false, 1}, {"point no slip", false, 2}, {"line", true, 0}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        const bool line = k.line;
        MainCalvoro& w = start();
        const QString path = casePath(QString::fromLatin1(k.name) + ".calvoro");
        makeCase(w, line, false, 0, k.slip, path);
        const RunResults& r = w.session().shownResults(line);
        const BodyMaxima& m1 = r.maxima[0];
        const BodyMaxima& m2 = r.maxima[1];

        const ProgramRun run = runProgram(CALVORO_CLI, {"--case", path});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const json::Json o = answer(run.out);
        EXPECT_TRUE(o.value("ok", false)) << run.out.toStdString();
        EXPECT_EQ(QString::fromStdString(o.value("case", "")), path);
        EXPECT_EQ(o.value("dblSigmaMax", 0.0), r.p0);
        EXPECT_EQ(o.value("sDepth", ""),
                  line ? lineListText(m1.shear.z, m2.shear.z, m1.mises.z, m2.mises.z) : pointDepthText(r));
        EXPECT_EQ(o.value("strHardness", ""), hardnessText(r.hardness));
        if (line) {
            EXPECT_EQ(o.value("dblContactWidth", 0.0), r.b);
        } else {
            EXPECT_EQ(o.value("dblRadiusA", 0.0), r.a);
            EXPECT_EQ(o.value("dblRadiusB", 0.0), r.b);
            EXPECT_EQ(o.value("dMisesMax1", 0.0), m1.mises.stress);
        }

        CaseData d;
        ASSERT_TRUE(readCaseFile(path, d).ok());
        const ProgramRun stdinRun = runProgram(CALVORO_CLI, {}, caseBytes(d, true));
        ASSERT_EQ(stdinRun.exitCode, 0);
        json::Json fromFile = o;
        fromFile.erase("case");
        EXPECT_EQ(json::write(answer(stdinRun.out)), json::write(fromFile));
        window.reset();
    }
    // A damaged file and a newer one: an error line each, in the order given.
    writeBytes(casePath("bad.calvoro"), "{\n  \"format\": \"calvoro-case\",\n  x\n}");
    writeBytes(casePath("new.calvoro"), "{\"format\": \"calvoro-case\", \"version\": 9}");
    const ProgramRun bad = runProgram(CALVORO_CLI, {"--case", casePath("bad.calvoro"), casePath("new.calvoro")});
    const QList<QByteArray> lines = bad.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_NE(answer(lines[0]).value("error", "").find("line 3, column 3"), std::string::npos)
        << lines[0].toStdString();
    EXPECT_NE(answer(lines[1]).value("error", "").find("version 9"), std::string::npos) << lines[1].toStdString();
}

// A case in imperial units whose values are not round there (written in SI by calvoro-cli or
// saved in SI and switched): the boxes, the report and calvoro --report show them with the five
// significant digits of a converted value, the window calculates with the exact values, and the
// case saved unchanged writes the same numbers back.

TEST_F(CaseWindowTest, ReportTextLayerHoldsTitleAndResultsAsTheWindowShowsThem) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language ? "Dutch" : "English");
        MainCalvoro& w = start();
        const QString path = casePath(QString("report %1.calvoro").arg(language));
        makeCase(w, false, true, language, 0, path);
        const QString title = languageLine(language, reportTitleLine);
        const QString p0 = w.findChild<QLabel*>(QStringLiteral("lblSigmaMax"))->text().trimmed() + " " +
                           w.findChild<QLabel*>(QStringLiteral("lblMaxStressUnit"))->text().trimmed();
        const QString a = w.findChild<QLabel*>(QStringLiteral("lblRadiusA"))->text().trimmed() + " " +
                          w.findChild<QLabel*>(QStringLiteral("lblContactRadUnitA"))->text().trimmed();
        const QString pressureLabel = languageLine(language, 110).trimmed();

        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString printed = casePath(QString("printed %1.pdf").arg(language));
        printer.setOutputFileName(printed);
        w.cases().print(printer);

        const QString reportPdf = casePath(QString("report %1.pdf").arg(language));
        const ProgramRun run = runProgram(CALVORO_APP, {"--report", reportPdf, path});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

        for (const QString& pdf : {printed, reportPdf}) {
            SCOPED_TRACE(pdf.toStdString());
            const QString text = pdfText(pdf);
            EXPECT_TRUE(text.contains(title)) << text.left(400).toStdString();
            EXPECT_TRUE(text.contains(pressureLabel));
            EXPECT_TRUE(text.contains(p0)) << p0.toStdString();
            // The printed report writes the micro sign of the unit.
            const QString printedA = QString(a).replace(QStringLiteral(" um"), QStringLiteral(" \u00b5m"));
            EXPECT_TRUE(text.contains(printedA)) << printedA.toStdString();
            EXPECT_TRUE(text.contains("Calvoro 1.0.0 beta"));
            EXPECT_TRUE(text.contains("Review 7"));
            // Plots are drawn, not pasted: a PDF with a picture holds an image object.
            EXPECT_FALSE(readBytes(pdf).contains("/Subtype /Image"));
        }
        window.reset();
    }
    // A line contact in imperial units, calculated by calvoro --report without the window: the
    // same half width and pressure as the window shows.
    {
        MainCalvoro& w = start();
        const QString path = casePath("line report.calvoro");
        makeCase(w, true, false, 0, 0, path);
        const QString p0 = w.findChild<QLabel*>(QStringLiteral("lblSigmaMaxLine"))->text().trimmed() + " " +
                           w.findChild<QLabel*>(QStringLiteral("lblSigmaMaxLineUnit"))->text().trimmed();
        const QString b = w.findChild<QLabel*>(QStringLiteral("lblContactWidth"))->text().trimmed() + " " +
                          w.findChild<QLabel*>(QStringLiteral("lblContactWidthUnit"))->text().trimmed();
        const QString pdf = casePath("line report.pdf");
        const ProgramRun run = runProgram(CALVORO_APP, {"--report", pdf, path});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QString text = pdfText(pdf);
        EXPECT_TRUE(text.contains(p0)) << p0.toStdString();
        EXPECT_TRUE(text.contains(b)) << b.toStdString();
        window.reset();
    }
    // A case that cannot be read: a message and no PDF.
    const ProgramRun bad = runProgram(CALVORO_APP, {"--report", casePath("none.pdf"), casePath("none.calvoro")});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_FALSE(QFile::exists(casePath("none.pdf")));
}

// Under partial slip and no slip the report draws the superposed contours of both bodies under a
// title of their own, the depth plots of the superposed field and the surface traction; sliding
// keeps its full-slip contours and has no traction figure. Everything stays drawn, not pasted.
TEST_F(CaseWindowTest, ReportDrawsTheFieldAndTractionOfItsSlipOption) {
    const struct {
        const char* name;
        int slip, language;
        bool si;
        int contourLine; // the title of the contours
    } cases[] = {{"sliding", 0, 0, true, reportContourLine},
                 {"partial slip, English, SI", 1, 0, true, reportContourPartialSlipLine},
                 {"partial slip, Dutch, imperial", 1, 1, false, reportContourPartialSlipLine},
                 {"no slip, Dutch, SI", 2, 1, true, reportContourNoSlipLine}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MainCalvoro& w = start();
        const QString path = casePath(QString("slip %1 %2.calvoro").arg(c.slip).arg(c.language));
        makeCase(w, false, c.si, c.language, c.slip, path);
        const QString pdf = casePath(QString("slip %1 %2.pdf").arg(c.slip).arg(c.language));
        const ProgramRun run = runProgram(CALVORO_APP, {"--report", pdf, path});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        // Titles may wrap in the text layer: compare with single blanks.
        const QString text = pdfText(pdf).simplified();
        auto line = [&c](int n) { return languageLine(c.language, n).simplified(); };
        for (int body : {1, 2})
            EXPECT_TRUE(text.contains(line(c.contourLine).arg(body))) << body;
        const bool superposed = c.slip != 0;
        for (int other : {reportContourLine, reportContourPartialSlipLine, reportContourNoSlipLine}) {
            if (other != c.contourLine) {
                EXPECT_FALSE(text.contains(line(other).arg(1))) << other;
            }
        }
        EXPECT_EQ(
            text.contains(line(reportDepthPlotLine).arg(1) + QLatin1Char(' ') + line(depthWithTangentialForceLine)),
            superposed);
        EXPECT_EQ(text.contains(line(kSurfaceTractionLine)), superposed);
        EXPECT_EQ(text.contains(QStringLiteral("q(x)")), superposed);
        // No slip has no friction limit: its traction figure shows q(x) alone.
        EXPECT_EQ(text.contains(QStringLiteral("\u03bc p(x)")), c.slip == 1);
        if (superposed) {
            EXPECT_TRUE(text.contains(line(c.slip == 2 ? kNoSlipTractionLegendLine : kSurfaceTractionLegendLine)));
        }
        EXPECT_FALSE(readBytes(pdf).contains("/Subtype /Image"));
        window.reset();
    }
}

// The case buttons and the notes speak the window's language, and in help mode each opens a
// topic that both help files have.
