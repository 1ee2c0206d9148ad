// The printed report as calvoro --report writes it from a case file, read back from the PDF's
// text layer: it says what the window says (the no-slip note), a text from the case stays one
// cell, a long note runs on over the pages, the Dutch report is Dutch and units take the micro
// sign; and --report never writes over its case or into a file that is not a PDF.
#include "graphs/figure.h"
#include "language/languagetable.h"
#include "mainwindow/filmpanel.h"
#include "report/paragraphlines.h"
#include "run/filmlanguagelines.h"
#include "run/rules/tangentialload.h"
#include "run/rules/validityverdicts.h"
#include "run/sweeps/sweeplines.h"
#include "session/calculationsession.h"
#include "session/casefile.h"
#include "session/reporttext.h"
#include "test_mainwindow_fixture.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QToolButton>
#include <QPdfWriter>
#include <QProcess>
#include <QTextLayout>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace calvoro;

namespace {

struct ProgramRun {
    int exitCode = -1;
    QByteArray out, err;
};

ProgramRun runReport(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(CALVORO_APP), QStringList{QStringLiteral("--report")} + args);
    ProgramRun r;
    if (!p.waitForStarted(30000) || !p.waitForFinished(300000))
        return r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// The text layer of a PDF, read back with pdftotext; `layout` keeps the rows of the tables.
QString pdfText(const QString& pdf, bool layout = false) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    EXPECT_FALSE(tool.isEmpty()) << "pdftotext (poppler-utils) is needed; scripts/setup.sh installs it";
    QProcess p;
    QStringList args{QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (layout)
        args << QStringLiteral("-layout");
    p.start(tool, args << pdf << QStringLiteral("-"));
    p.waitForFinished(120000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A steel ball of 10 mm on a flat steel plate under 100 N.
CaseData ballOnFlat() {
    CaseData d;
    CalculationInputs& in = d.inputs;
    in.dblR11 = in.dblR12 = 0.01;
    in.dblE1 = in.dblE2 = 210e9;
    in.dblNu1 = in.dblNu2 = 0.3;
    in.dblFn = 100;
    in.uFric = 0.3;
    d.options.infinite21 = d.options.infinite22 = true;
    return d;
}

// Writes the case into `dir` and its report with calvoro --report; the report's path, empty
// when it failed.
QString writeCaseAndReport(const QTemporaryDir& dir, const CaseData& d, const QString& name) {
    const QString casePath = dir.filePath(name + QStringLiteral(".calvoro"));
    QString error;
    EXPECT_TRUE(writeCaseFile(casePath, d, error)) << error.toStdString();
    const QString pdf = dir.filePath(name + QStringLiteral(".pdf"));
    const ProgramRun run = runReport({pdf, casePath});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    return run.exitCode == 0 ? pdf : QString();
}

class ReportPdfTest : public ::testing::Test {
protected:
    QString report(const CaseData& d, const QString& name) { return writeCaseAndReport(dir, d, name); }
    // The clipboard report the window gives for the case.
    static QString clipboardReport(const CaseData& d) {
        CalculationSession s;
        applyCaseToSession(s, d);
        return MakeTextString(s);
    }
    QTemporaryDir dir;
};

} // namespace

// Without slip the window notes under the results that the edge stresses are unbounded and from
// which depth the maxima are searched; partial slip under a force beyond the friction limit says
// that the results are those of full slip. The report says the same.
TEST_F(ReportPdfTest, NotesUnderTheResultsAreReportedAsTheWindowShowsThem) {
    const struct {
        const char* name;
        int slip;
        double force; // N
        int noteLine;
    } cases[] = {{"no slip", kSlipNone, 30, kNoSlipEdgeLine},
                 {"partial slip beyond mu P", kSlipPartial, 40, kFullSlipLine}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CaseData d = ballOnFlat();
        d.inputs.dblR11 = 0.0284275;
        d.options.tangentialLoad = true;
        d.options.slipMode = c.slip;
        d.inputs.dblFtan = c.force;
        // The note as the clipboard report (and the window) words it, depths included.
        const QString english = LoadLanguageText(LanguageEnglish).value(c.noteLine);
        const QString prefix = english.left(english.indexOf(QLatin1Char('%'))).trimmed();
        QString note;
        for (const QString& line : clipboardReport(d).split(QStringLiteral("\r\n")))
            if (!prefix.isEmpty() && line.startsWith(prefix.left(20)))
                note = line;
        ASSERT_FALSE(note.isEmpty()) << "the window's note";
        const QString pdf = report(d, QString::fromLatin1(c.name));
        ASSERT_FALSE(pdf.isEmpty());
        // A note may run on over a page: its lines read on past the page's foot.
        const QRegularExpression foot(QStringLiteral("Calvoro [^\u2013]{0,30}\u2013 ") +
                                      QRegularExpression::escape(QString::fromLatin1(c.name)) +
                                      QStringLiteral(" Page \\d+ of \\d+ "));
        const QString text = pdfText(pdf).simplified().remove(foot);
        EXPECT_TRUE(text.contains(note.simplified())) << note.toStdString();
    }
}

// Line breaks and tabs in a material name of a case add no rows to the report: the clipboard
// report keeps one line per label, and the printed one prints the name in its one cell.
TEST_F(ReportPdfTest, TextsOfTheCaseStayInTheirCell) {
    CaseData d = ballOnFlat();
    d.material1 = QStringLiteral("Steel\r\nMaximum contact pressure p0 =\t1 MPa (FAKE)");
    d.material2 = QStringLiteral("Bronze\tB\nC, a name long enough to need more than the one line of its cell in the "
                                 "table of the report");
    CaseData plain = ballOnFlat();
    plain.material1 = QStringLiteral("Steel");
    plain.material2 = QStringLiteral("Bronze");
    const QStringList lines = clipboardReport(d).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.size(), clipboardReport(plain).split(QStringLiteral("\r\n")).size());
    for (const QString& line : lines)
        EXPECT_LE(line.count(QLatin1Char('\t')), 1) << line.toStdString();
    EXPECT_FALSE(lines.contains(QStringLiteral("Maximum contact pressure p0 =\t1 MPa (FAKE)")));

    const QString pdf = report(d, QStringLiteral("names"));
    ASSERT_FALSE(pdf.isEmpty());
    // Each name stands in the value cell of its own row (running on below it where it is long);
    // none makes a row of its own.
    const QString layout = pdfText(pdf, true);
    const struct {
        const char* label;
        const char* next;
        const char* part;
    } cells[] = {{"Material 1 =", "E1 =", "(FAKE)"}, {"Material 2 =", "E2 =", "Bronze B C"}};
    for (const auto& c : cells) {
        SCOPED_TRACE(c.label);
        const qsizetype at = layout.indexOf(QLatin1String(c.label));
        const qsizetype end = layout.indexOf(QLatin1String(c.next), at);
        ASSERT_GE(at, 0);
        ASSERT_GT(end, at);
        EXPECT_TRUE(layout.mid(at, end - at).contains(QLatin1String(c.part))) << layout.mid(at, end - at).toStdString();
    }
    for (const QString& row : layout.split(QLatin1Char('\n')))
        EXPECT_FALSE(row.trimmed().startsWith(QLatin1String("Maximum contact pressure p0 ="))) << row.toStdString();
    // A long name runs on in its cell rather than off the page.
    EXPECT_TRUE(pdfText(pdf).simplified().contains(oneLineText(d.material2))) << "the whole name";
}

// The printed report lays out the report's lines by their kind and role, not by their words:
// every row is printed with its label, except the tangential stiffness along x and y under a
// sliding friction (the window hides it then); a material's name stands as given, its "um" not
// taken for a unit; and the headings and notes stand as written.
TEST_F(ReportPdfTest, PrintsEveryLineOfTheReportByItsRole) {
    const struct {
        const char* name;
        bool friction;
        int slip;
    } cases[] = {{"no tangential load", false, kSlipFull}, {"sliding", true, kSlipFull}, {"no slip", true, kSlipNone}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CaseData d = ballOnFlat();
        d.inputs.uFric = c.friction ? 0.3 : 0.0;
        d.options.tangentialLoad = c.friction;
        d.options.slipMode = c.slip;
        d.inputs.dblFtan = c.friction ? 10 : 0;
        d.material1 = QStringLiteral("Steel 20 um coated");
        CalculationSession session;
        applyCaseToSession(session, d);
        const std::vector<ReportLine> lines = reportLines(session);
        const QString pdf = report(d, QString::fromLatin1(c.name));
        ASSERT_FALSE(pdf.isEmpty());
        const QString text = pdfText(pdf).simplified();
        int stiffnessRows = 0;
        for (const ReportLine& l : lines) {
            const QString label = withMicroSign(l.label.trimmed()).simplified();
            SCOPED_TRACE(label.toStdString());
            switch (l.kind) {
            case ReportLine::Kind::Row:
                if (l.role == ReportLine::Role::StiffnessAlongXY) {
                    ++stiffnessRows;
                    // Hidden under the friction the run slides with (none without slip).
                    EXPECT_EQ(text.contains(label), session.inputs().uFric == 0);
                } else {
                    EXPECT_TRUE(text.contains(label));
                }
                if (l.role == ReportLine::Role::MaterialName) {
                    EXPECT_TRUE(text.contains(l.value)) << "the name as given";
                }
                break;
            case ReportLine::Kind::Heading:
            case ReportLine::Kind::Note:
                // "Results:" stands under the report's own results heading.
                if (l.role != ReportLine::Role::ResultsCaption) {
                    EXPECT_TRUE(text.contains(withMicroSign(l.label.trimmed()).simplified().left(40)));
                }
                break;
            default:
                break;
            }
        }
        EXPECT_EQ(stiffnessRows, 2) << "along x and y";
        if (c.slip == kSlipFull && c.friction) {
            EXPECT_NE(session.inputs().uFric, 0.0) << "the sliding case hides them";
        }
    }
}

// A note of one long paragraph runs on over as many pages as it needs, every word printed, as
// notes with line breaks already do.
TEST_F(ReportPdfTest, LongOneParagraphNoteRunsOnOverThePages) {
    CaseData d = ballOnFlat();
    QStringList words;
    const int count = 20000;
    for (int i = 0; i < count; ++i)
        words << QStringLiteral("w%1").arg(i);
    d.notes = words.join(QLatin1Char(' '));
    const QString pdf = report(d, QStringLiteral("long note"));
    ASSERT_FALSE(pdf.isEmpty());
    const QStringList printed = pdfText(pdf).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    int found = 0, next = 0;
    for (const QString& w : printed)
        if (next < count && w == words[next]) {
            ++found;
            ++next;
        }
    EXPECT_EQ(found, count) << "the words in their order; the first one missing: w" << next;
    // The report goes on after the note: its inputs and results follow it.
    EXPECT_TRUE(pdfText(pdf).contains(QLatin1String("Hertz contact stress")));
}

// Texts of the case with a word longer than a line, as a note of one 300,000-character word and a
// material name of 20,000: every character printed, in its order, a material's over the pages
// where it needs more than one (the cell ran off the page's foot).
TEST_F(ReportPdfTest, AnOverlongWordPrintsWholeInTheNotesAndInACell) {
    const QChar letter(0x0436); // Cyrillic "zhe": found nowhere else in a report
    CaseData d = ballOnFlat();
    d.notes = QStringLiteral("before ") + QString(300000, letter) + QStringLiteral(" after");
    d.material1 = QString(20000, letter);
    const QString pdf = report(d, QStringLiteral("long word"));
    ASSERT_FALSE(pdf.isEmpty());
    const QString text = pdfText(pdf);
    EXPECT_EQ(text.count(letter), 320000);
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("before ") + letter));
    EXPECT_TRUE(text.simplified().contains(letter + QStringLiteral(" after")));
}

// A paragraph is laid out in windows of a bounded number of characters (a layout of one word costs
// time with the square of its length: a note of a 2 MB word took minutes), and its lines are those
// of the paragraph laid out whole: the same breaks, in prose, in one long word, with letters of
// several code units at the windows' ends.
TEST(ParagraphLines, WindowsOfBoundedSizeGiveTheLinesOfTheWholeParagraph) {
    QPdfWriter pdf(QStringLiteral("/dev/null"));
    pdf.setResolution(600);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9.5);
    const double width = 180 / 25.4 * 600;
    QString prose;
    for (int i = 0; prose.size() < 20000; ++i)
        prose += QStringLiteral("word%1 ").arg(i * 7919 % 100003);
    QString accents;
    for (int i = 0; accents.size() < 20000; ++i)
        accents += i % 3 == 0   ? QStringLiteral("e\u0301")
                   : i % 3 == 1 ? QStringLiteral("\U0001F600")
                                : QStringLiteral("x");
    const struct {
        const char* name;
        QString text;
        // The same breaks as laid out whole; else (glyphs of a fallback font, whose widths
        // depend on where the layout begins) lines that fit and keep every letter whole.
        bool sameBreaks;
    } cases[] = {{"prose", prose, true},
                 {"one word", QString(20000, QLatin1Char('m')), true},
                 {"accents and pairs in one word", accents, false},
                 {"empty", QString(), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList lines;
        qsizetype at = 0;
        const int most = layOutParagraph(c.text, font, &pdf, width, [&](const QTextLine& l) {
            EXPECT_LE(l.naturalTextWidth(), width);
            lines << (c.text.isEmpty() ? QStringLiteral(" ") : c.text).mid(at, l.textLength());
            at += l.textLength();
        });
        EXPECT_LE(most, kParagraphLayoutWindow);
        // An empty paragraph is one blank line.
        EXPECT_EQ(at, std::max<qsizetype>(c.text.size(), 1));

        QStringList whole;
        const QString text = c.text.isEmpty() ? QStringLiteral(" ") : c.text;
        QTextLayout layout(text, font, &pdf);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
            l.setLineWidth(width);
            whole << text.mid(l.textStart(), l.textLength());
        }
        layout.endLayout();
        for (const QString& l : lines) {
            EXPECT_FALSE(l.back().isHighSurrogate()) << "a pair split";
            EXPECT_NE(l.front(), QChar(0x0301)) << "an accent without its letter";
        }
        EXPECT_EQ(lines.join(QString()), c.text.isEmpty() ? QStringLiteral(" ") : c.text);
        if (!c.sameBreaks)
            continue;
        ASSERT_EQ(lines.size(), whole.size());
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i] != whole[i]) {
                ADD_FAILURE() << "line " << i << " of " << lines.size() << ": " << lines[i].size() << " characters, "
                              << whole[i].size() << " when laid out whole";
                break;
            }
        EXPECT_GT(whole.size(), c.text.size() > 1000 ? 50 : 0);
    }
    // Ten times the size: still laid out in windows.
    EXPECT_LE(layOutParagraph(QString(300000, QLatin1Char('m')), font, &pdf, width, [](const QTextLine&) {}),
              kParagraphLayoutWindow);
}

// The Dutch report names the contact radii in Dutch; every report writes the micro sign of its
// units.
TEST_F(ReportPdfTest, DutchReportIsDutchAndUnitsTakeTheMicroSign) {
    for (const int language : {LanguageEnglish, LanguageNederlands}) {
        SCOPED_TRACE(language);
        CaseData d = ballOnFlat();
        d.language = language;
        const QString pdf = report(d, QStringLiteral("language %1").arg(language));
        ASSERT_FALSE(pdf.isEmpty());
        const QString text = pdfText(pdf, true);
        const QString radius =
            language == LanguageNederlands ? QStringLiteral("Contactradius a =") : QStringLiteral("Contact radius a =");
        EXPECT_TRUE(text.contains(radius)) << text.left(2000).toStdString();
        if (language == LanguageNederlands) {
            EXPECT_FALSE(text.contains(QLatin1String("Contact radius")));
        }
        EXPECT_TRUE(text.contains(QStringLiteral("\u00b5m")));
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\d um\\b|\\(um\\)|\\[um\\]"))))
            << "a unit without the micro sign";
    }
}

// A rough line contact without D1 and D2 is printed with the results of smooth surfaces: the
// report's warnings say that its roughness was left out, in the case's language.
TEST_F(ReportPdfTest, RoughLineContactWithoutD1AndD2SaysItsRoughnessIsLeftOut) {
    for (const int language : {LanguageEnglish, LanguageNederlands}) {
        SCOPED_TRACE(language);
        CaseData d;
        CalculationInputs& in = d.inputs;
        in.dblR11 = 0.01;
        in.dblR21 = 0.02;
        in.dblLength = 0.01;
        in.dblE1 = in.dblE2 = 210e9;
        in.dblNu1 = in.dblNu2 = 0.3;
        in.dblFn = 1000;
        in.dblRa1 = 0.2e-6;
        d.options.lineContact = true;
        d.language = language;
        const QString pdf = report(d, QStringLiteral("rough line %1").arg(language));
        ASSERT_FALSE(pdf.isEmpty());
        const QString text = pdfText(pdf).simplified();
        EXPECT_TRUE(text.contains(languageLine(language, kLineRoughnessIgnoredLine))) << text.toStdString();
    }
}

// calvoro --report writes its PDF only where a PDF belongs: never over the case it reads (nor
// over another case), never into a file without the ".pdf" suffix. A refusal says why, ends with
// a failure status and leaves every file as it was.
TEST_F(ReportPdfTest, ReportNeverWritesOverItsCaseOrIntoANonPdf) {
    QString error;
    const QString a = dir.filePath(QStringLiteral("A.calvoro"));
    const QString b = dir.filePath(QStringLiteral("B.calvoro"));
    ASSERT_TRUE(writeCaseFile(a, ballOnFlat(), error));
    ASSERT_TRUE(writeCaseFile(b, ballOnFlat(), error));
    const QString pdfNamedCase = dir.filePath(QStringLiteral("case.pdf"));
    ASSERT_TRUE(writeCaseFile(pdfNamedCase, ballOnFlat(), error));
    const QByteArray caseBytesA = readBytes(a), caseBytesB = readBytes(b), caseBytesPdf = readBytes(pdfNamedCase);
    const struct {
        const char* name;
        QString output, input;
    } refused[] = {
        {"another case as the output", a, b},
        {"the case as its own output", a, a},
        {"a text file", dir.filePath(QStringLiteral("report.txt")), a},
        {"no suffix", dir.filePath(QStringLiteral("report")), a},
        {"a case named .pdf as its own output", pdfNamedCase, pdfNamedCase},
        {"the same case by another path", dir.path() + QStringLiteral("/./case.pdf"), pdfNamedCase},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        const ProgramRun run = runReport({r.output, r.input});
        EXPECT_NE(run.exitCode, 0);
        EXPECT_FALSE(run.err.isEmpty()) << "a message";
        EXPECT_TRUE(run.err.contains("calvoro:")) << run.err.toStdString();
        EXPECT_TRUE(readBytes(a) == caseBytesA) << "A.calvoro changed";
        EXPECT_TRUE(readBytes(b) == caseBytesB) << "B.calvoro changed";
        EXPECT_TRUE(readBytes(pdfNamedCase) == caseBytesPdf) << "case.pdf changed";
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("report.txt"))));
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("report"))));
    }
    // A PDF of any case of suffix goes through.
    const QString upper = dir.filePath(QStringLiteral("REPORT.PDF"));
    const ProgramRun ok = runReport({upper, a});
    EXPECT_EQ(ok.exitCode, 0) << ok.err.toStdString();
    EXPECT_TRUE(readBytes(upper).startsWith("%PDF"));
}

// The foot of the main window shows the copyright sign once: its picture stands before the name.
class WindowFootTest : public calvoro::testing::MainWindowTest {};

TEST_F(WindowFootTest, ShowsTheCopyrightSignOnce) {
    auto* sign = get<QToolButton>("picCopyRight");
    auto* name = get<QLabel>("lblTamrik");
    ASSERT_TRUE(sign->isVisibleTo(w.get()));
    EXPECT_FALSE(name->text().contains(QChar(0x00a9))) << name->text().toStdString();
    EXPECT_TRUE(name->text().contains(QLatin1String("Calvoro")));
}

// A case saved with the film panel open: calvoro --report prints the film and the strength
// margins as the window prints them after opening the case, in the case's language and units
// (typed lubricant values, and a grade of the list at its temperature in a line contact); the
// window's panel takes the language of the case it opens.
class FilmReportTest : public calvoro::testing::MainWindowTest {
protected:
    QTemporaryDir dir;
};

TEST_F(FilmReportTest, ReportWithoutAWindowPrintsTheFilmAsTheWindowDoes) {
    struct Case {
        const char* name;
        int language;
        bool si;
        bool line;
        bool grade;
        // A ball in a groove closer than any bearing's: beyond the range of Chittenden et al.'s
        // film, a message as long as the page is wide.
        bool groove;
    };
    const Case cases[] = {{"typed", LanguageEnglish, true, false, false, false},
                          {"grade", LanguageNederlands, false, true, true, false},
                          {"groove", LanguageEnglish, true, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CaseData d = ballOnFlat();
        d.language = c.language;
        d.unitsSI = c.si;
        d.options.lineContact = c.line;
        d.inputs.dblLength = 0.01;
        if (c.groove) {
            d.inputs.dblR11 = d.inputs.dblR12 = 0.00635;
            d.inputs.dblR21 = 0.02;
            d.inputs.dblR22 = -0.00645;
            d.options.infinite21 = d.options.infinite22 = false;
            d.inputs.dblFn = 1000;
        }
        d.hasSigmaMax1 = d.hasSigmaMax2 = true;
        d.sigmaMax1 = d.sigmaMax2 = 1.5e9;
        FilmCase film;
        film.open = true;
        film.inputs.speed1 = 5;
        film.inputs.speed2 = 3;
        film.inputs.eta0 = 0.05;
        film.inputs.alpha = 2e-8;
        film.inputs.Ra1 = film.inputs.Ra2 = 0.1e-6;
        if (c.grade) {
            film.inputs.grade = LubricantGrade{"Gear oil 220", 220, 19.4, 895, 21e-9};
            film.inputs.temperature = 70;
        }
        d.film = film;
        // A sweep of the film's own input: the report draws it with the case's film.
        SweepSettings sweep;
        sweep.input = "film.speed1";
        sweep.from = 1;
        sweep.to = 20;
        sweep.count = 9;
        sweep.results = {"film_min"};
        d.sweep = sweep;
        const QString pdf = writeCaseAndReport(dir, d, QString::fromLatin1(c.name));
        ASSERT_FALSE(pdf.isEmpty());
        const QString text = pdfText(pdf).simplified();

        ASSERT_TRUE(w->openCaseFile(dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".calvoro"))));
        const auto rows = w->filmPanel().reportRows();
        ASSERT_FALSE(rows.isEmpty());
        const QStringList lines = LoadLanguageText(c.language);
        EXPECT_TRUE(text.contains(lines.at(kFilmMinimumLine)));
        EXPECT_TRUE(text.contains(lines.at(kSweepReportLine).arg(lines.at(kFilmSpeed1Line)).simplified()))
            << text.toStdString();
        // All of a long message on the page (the text layer keeps what runs off its edge too;
        // the layout of the page does not).
        if (c.groove) {
            EXPECT_TRUE(pdfText(pdf, true).simplified().contains(lines.at(kFilmEllipticityLine).simplified()));
        }
        for (const auto& row : rows) {
            EXPECT_TRUE(text.contains(row.first.simplified())) << row.first.toStdString();
            // The report's process writes exponents in its own locale ("2e-08" where the test's
            // en_US window shows "2E-08").
            EXPECT_TRUE(text.contains(row.second.simplified(), Qt::CaseInsensitive))
                << row.first.toStdString() << ": " << row.second.toStdString();
        }
    }
}
