// Calvoro: Hertzian contact stress calculator.
#include "calvoro_version.h"
#include "language/english/linenames.h"
#include "language/languagetable.h"
#include "mainwindow/programrun.h"
#include "report/casereport.h"
#include "report/filmreport.h"
#include "session/casefile.h"
#include "session/sessiontexts.h"
#include "support/services.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <cstdio>
#include <cstring>

namespace {

const char* kUsage = R"(Usage: calvoro [--help] [--version] [CASE.calvoro]
       calvoro --report OUT.pdf CASE.calvoro

Calvoro calculates the contact stresses between two elastic bodies after Hertz.
Without options it opens the calculator window.

  --help       show this text and exit
  --version    show the program name and version and exit
  --report OUT.pdf CASE.calvoro
               write the calculation report of the case as an A4 PDF and
               exit, without showing a window (no display needed)

A case file (.calvoro) given as an argument opens in the window; without one
the window opens with the inputs of the last session. The usual Qt options
(such as -platform or -style) are passed on to Qt; any other option is refused
with this text and the exit status 2. For batch calculations, also of case
files, see calvoro-cli.
)";

// Answered before any window system is needed, so both work without a display.
bool answersWithoutWindow(int argc, char** argv, int& exitCode) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("Calvoro %s %s\n", CALVORO_VERSION_TEXT, CALVORO_VERSION_COMMENTS);
            exitCode = 0;
            return true;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            exitCode = 0;
            return true;
        }
    }
    return false;
}

// The options Qt reads itself (the application, the widgets, the X11 platform); those taking a
// value consume the next argument unless given as "-name=value". Qt accepts them with one or
// two dashes.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},      {"platformpluginpath", true},
    {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true},
    {"geometry", true},      {"qwindowicon", true},
    {"icon", true},          {"qwindowtitle", true},
    {"title", true},         {"session", true},
    {"display", true},       {"name", true},
    {"style", true},         {"stylesheet", true},
    {"reverse", false},      {"widgetcount", false},
    {"nograb", false},       {"dograb", false},
    {"sync", false},
};

// The first argument that is neither one of the program's options, nor Qt's, nor a file
// (an argument after "--" is always a file); null when there is none. Checked before any
// window system is needed, so that a typing error gives the usage text, also without a display.
const char* unknownOption(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strcmp(a, "--") == 0)
            return nullptr;
        if (a[0] != '-' || a[1] == '\0')
            continue;
        if (std::strcmp(a, "--report") == 0) {
            i += 2; // the PDF and the case, whatever their names
            continue;
        }
        const char* name = a + (a[1] == '-' ? 2 : 1);
        const char* equals = std::strchr(name, '=');
        const std::size_t length = equals ? static_cast<std::size_t>(equals - name) : std::strlen(name);
        const QtOption* qt = nullptr;
        for (const QtOption& o : kQtOptions)
            if (std::strlen(o.name) == length && std::strncmp(o.name, name, length) == 0)
                qt = &o;
        if (!qt || (equals && !qt->takesValue))
            return a;
        if (qt->takesValue && !equals)
            ++i;
    }
    return nullptr;
}

// calvoro --report OUT.pdf CASE: the case calculated in a session of its own and printed to
// a PDF; nothing is shown and the settings are not touched.
int writeReport(int argc, char** argv, int at) {
    if (at + 2 >= argc) {
        std::fputs("calvoro: --report needs the PDF to write and the case file (see --help)\n", stderr);
        return 2;
    }
    // The report goes into a PDF of its own: never over the case it reads (the same file by
    // another path included), never into a file that does not say it is a PDF.
    const QFileInfo output(QString::fromLocal8Bit(argv[at + 1])), input(QString::fromLocal8Bit(argv[at + 2]));
    if (output.suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0) {
        std::fprintf(stderr, "calvoro: the report is written as a PDF, and %s does not end in .pdf\n",
                     qPrintable(output.filePath()));
        return 2;
    }
#ifdef Q_OS_WIN
    const Qt::CaseSensitivity pathCase = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity pathCase = Qt::CaseSensitive;
#endif
    const bool sameFile =
        QDir::cleanPath(output.absoluteFilePath()).compare(QDir::cleanPath(input.absoluteFilePath()), pathCase) == 0 ||
        (output.exists() && input.exists() && output.canonicalFilePath() == input.canonicalFilePath());
    if (sameFile) {
        std::fprintf(stderr, "calvoro: the report would replace the case %s; name another PDF\n",
                     qPrintable(input.filePath()));
        return 2;
    }
    // No window is shown: without a display the offscreen platform serves.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName("Calvoro");
    const QString pdf = QString::fromLocal8Bit(argv[at + 1]);
    const QString casePath = QString::fromLocal8Bit(argv[at + 2]);
    calvoro::CaseData data;
    const calvoro::CaseReadResult read = calvoro::readCaseFile(casePath, data);
    if (!read.ok()) {
        const QStringList english = calvoro::LoadLanguageText(calvoro::LanguageEnglish);
        std::fprintf(stderr, "calvoro: %s\n%s\n", qPrintable(casePath),
                     qPrintable(calvoro::caseProblemText(read, english)));
        return 1;
    }
    calvoro::CalculationSession session;
    const calvoro::RunReport run = calvoro::applyCaseToSession(session, data);
    calvoro::ReportHeader header;
    header.caseName = calvoro::caseName(casePath);
    header.printed = QDateTime::currentDateTime();
    switch (run.outcome) {
    case calvoro::RunOutcome::Succeeded:
        break;
    case calvoro::RunOutcome::InvalidCombination:
        header.noResultsReason =
            calvoro::inputRuleMessage(calvoro::InputRule::InvalidCombination, session.languageIndex());
        break;
    default:
        header.noResultsReason = run.message.isEmpty() ? session.line(calvoro::lines::kNoValidResults_39) : run.message;
        break;
    }
    // The film panel's section, as the window prints it while its panel is open.
    if (data.film && data.film->open) {
        calvoro::FilmReportInput film;
        film.inputs = data.film->inputs;
        if (film.inputs.grade)
            film.gradeName = QString::fromStdString(film.inputs.grade->name);
        film.lineContact = session.options().lineContact;
        film.si = session.unitsSI();
        film.lines = session.languageLines();
        header.film = calvoro::filmReportRows(film, calvoro::sessionFilmResults(session));
    }
    QString error;
    if (!calvoro::writeCaseReportPdf(pdf, session, header, error)) {
        std::fprintf(stderr, "calvoro: cannot write %s: %s\n", qPrintable(pdf), qPrintable(error));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    if (answersWithoutWindow(argc, argv, exitCode))
        return exitCode;
    if (const char* unknown = unknownOption(argc, argv)) {
        std::fprintf(stderr, "calvoro: unknown option %s\n\n%s", unknown, kUsage);
        return 2;
    }
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--report") == 0)
            return writeReport(argc, argv, i);

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("Calvoro");
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(CALVORO_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/calvoro.svg")));
    // The program's one set of services, handed to every window; it outlives them all.
    calvoro::Services services;
    return calvoro::runMainWindow(services, QCoreApplication::arguments());
}
