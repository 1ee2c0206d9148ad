/*
 * Writes ErrorCalvoro.log, shows it and prepares the error mail. WriteErrorLog builds the full
 * entry with FullErrorEntry, including the input dump from env.inputs. It appends the entry, tells
 * the user, and opens a mailto link that holds the same entry. ReportError frames a short entry
 * with FormatErrorEntry, then only appends it and tells the user. Both take everything from the
 * ErrorLogEnvironment kept in Services, falling back to the running program, the locale and
 * QSysInfo where its fields are empty. Both count their nesting in services.reportDepth(), so at
 * most three reports run nested in one another.
 */
#include "support/errorlog.h"

#include "calvoro_version.h"
#include "language/programaddresses.h"
#include "settings/diskrw.h"
#include "support/msgbox.h"
#include "support/services.h"
#include "support/shell.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QSysInfo>

namespace calvoro {

namespace {

const QString crlf = QStringLiteral("\r\n");

// A report can start another one (a message box handler failing); each is complete
// in itself, but a chain of them must end.
constexpr int maxReportDepth = 3;

// Raises the shared depth counter for one report and lowers it on every way out, including early
// returns and exceptions, so a failed report never leaves the counter high and blocks later ones.
struct DepthGuard {
    explicit DepthGuard(int& depth) : m_depth(depth) { ++m_depth; }
    ~DepthGuard() { --m_depth; }
    int& m_depth;
};

QString englishLine(int line) {
    switch (line) {
    case 144:
        return QStringLiteral("An error message (ErrorCalvoro.log) has been written in 'My Documents'.");
    case 145:
        return QStringLiteral("Could not write error message in 'My Documents'.");
    case 223:
        return QStringLiteral("Open folder with log-file");
    default:
        return QString();
    }
}

// Uses the environment's language line, or the English one when there is no function or it returns
// empty text; a missing translation of 145 still shows the English failure text.
QString line(const ErrorLogEnvironment& env, int number) {
    if (env.languageLine) {
        QString t = env.languageLine(number);
        if (!t.isEmpty())
            return t;
    }
    return englishLine(number);
}

QString programFolder(const ErrorLogEnvironment& env) {
    return env.programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : env.programFolder;
}

QString executableName(const ErrorLogEnvironment& env) {
    if (!env.executableName.isEmpty())
        return env.executableName;
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QString releaseText() {
    return QStringLiteral(CALVORO_VERSION_TEXT " " CALVORO_VERSION_COMMENTS);
}

// Returns the settings file as Latin-1 text for the short entry. An empty path, a file over
// settingsFileSizeLimit (size() is checked before opening) or one that cannot be opened gives
// empty text, so the entry then ends at the settings header.
QString readSettingsText(const ErrorLogEnvironment& env) {
    const QString path = env.settingsPath;
    if (path.isEmpty())
        return QString();
    QFile f(path);
    if (f.size() > settingsFileSizeLimit || !f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(f.readAll());
}

void showWritten(Services& services) {
    const ErrorLogEnvironment& env = services.errorLog();
    DisplayMessageBox(services, errorLogWrittenText(env), true, true, line(env, 223), env.myDocs);
}

} // namespace

QString defaultSupportMailAddress() {
    return QString::fromLatin1(makerSupportMail);
}

QString supportMailAddress(const ErrorLogEnvironment& env) {
    // A setting that is not one plain address (several, or with a query of its own) would let the
    // settings file add recipients to every mail: the built-in address is used instead.
    const QString a = env.supportMailAddress.trimmed();
    return isSingleMailAddress(a) ? a : defaultSupportMailAddress();
}

// Adds a separator only when the folder lacks one, so "D:/Docs" and "D:/Docs/" both give
// "D:/Docs/ErrorCalvoro.log"; an empty myDocs falls back to the system's documents location.
QString errorLogPath(const ErrorLogEnvironment& env) {
    QString docs = env.myDocs;
    if (docs.isEmpty())
        docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!docs.endsWith(QLatin1Char('/')) && !docs.endsWith(QLatin1Char('\\')))
        docs += QLatin1Char('/');
    return docs + QStringLiteral("ErrorCalvoro.log");
}

// The desktop case always gets the fixed English text; only the documents case goes through the
// language lines.
QString errorLogWrittenText(const ErrorLogEnvironment& env) {
    if (env.myDocsIsDesktop)
        return QStringLiteral("An error message (ErrorCalvoro.log) has been written at the desktop.");
    return line(env, 144);
}

// Each add appends its text and CR LF, and the last, empty add leaves one blank line after "Einde
// input". The int fields are widened to long by num before printing.
QString FormatInputDump(const ErrorLogInputs& in) {
    QString t;
    auto add = [&t](const QString& s) { t += s + crlf; };
    auto num = [](long v) { return QString::number(v); };
    add(QStringLiteral("Alle input:"));
    add(in.spherical ? QStringLiteral("==> Spherical contact") : QStringLiteral("==> Line contact"));
    if (in.staticContact)
        add(QStringLiteral("Static contact") +
            (in.traction ? QStringLiteral(" with traction.") + QStringLiteral(" Friction coeff.= ") + in.friction
                         : QStringLiteral("without traction")));
    else
        add(QStringLiteral("Rolling contact"));
    add(QStringLiteral("cboMatList1.ListIndex= ") + num(in.matList1));
    add(QStringLiteral("cboMatList2.ListIndex= ") + num(in.matList2));
    add(QStringLiteral("txtE1= ") + in.E1);
    add(QStringLiteral("txtE2= ") + in.E2);
    add(QStringLiteral("txtNu1= ") + in.Nu1);
    add(QStringLiteral("txtNu2= ") + in.Nu2);
    add(QStringLiteral("txtR11= ") + in.R11);
    add(QStringLiteral("txtR12= ") + in.R12);
    add(QStringLiteral("txtR21= ") + in.R21);
    add(QStringLiteral("txtR22= ") + in.R22);
    add(QStringLiteral("Fn= ") + in.Fn);
    add(QStringLiteral("txtSigmaMax1= ") + in.SigmaMax1);
    add(QStringLiteral("txtSigmaMax2= ") + in.SigmaMax2);
    add(QStringLiteral("chkInf12.Value= ") + num(in.inf12));
    add(QStringLiteral("chkInf21.Value= ") + num(in.inf21));
    add(QStringLiteral("chkInf22.Value= ") + num(in.inf22));
    add(QStringLiteral("txtLength.Text= ") + in.length);
    add(QStringLiteral("D1=") + in.D1);
    add(QStringLiteral("D2=") + in.D2);
    add(QStringLiteral("Angle=") + in.angle);
    add(QStringLiteral("SI=") + (in.si ? QStringLiteral("True") : QStringLiteral("False")));
    add(QStringLiteral("Screen Width=") + num(in.screenWidth));
    add(QStringLiteral("Screen Height=") + num(in.screenHeight));
    add(QStringLiteral("Ra1= ") + in.Ra1);
    add(QStringLiteral("Ra2= ") + in.Ra2);
    add(QStringLiteral("Lubrication type= ") + num(in.lubrication));
    add(QStringLiteral("Load cycles 1= ") + num(in.loadCycles1));
    add(QStringLiteral("Load cycles 2= ") + num(in.loadCycles2));
    add(QStringLiteral("Angle= ") + in.angle);
    add(QStringLiteral("WindowX-pos=") + num(in.windowX));
    add(QStringLiteral("WindowY-pos=") + num(in.windowY));
    add(QStringLiteral("Einde input"));
    add(QString());
    return t;
}

// The caller's text is inserted as given and followed by the separator. The dump follows only when
// env.inputs exists and returns true; otherwise the entry ends at the separator.
QString FullErrorEntry(const ErrorLogEnvironment& env, const QString& callerText) {
    QString entry = QStringLiteral("Calvoro-release: ") + releaseText() + QStringLiteral("Calvoro-path=") +
                    programFolder(env) + crlf + crlf + crlf;
    entry += callerText;
    entry += crlf + QStringLiteral("= = = = = = = = ") + crlf;
    ErrorLogInputs inputs;
    if (env.inputs && env.inputs(inputs))
        entry += FormatInputDump(inputs);
    return entry;
}

// Each line ends with CR LF: forty equals signs, the date, the text, "--- ---", program name and
// release, the operating system and the settings header. The settings file then follows verbatim
// with nothing added, and AppendToErrorLog ends it.
QString FormatErrorEntry(const ErrorLogEnvironment& env, const QString& text) {
    QString entry = QString(40, QLatin1Char('=')) + crlf;
    entry += (env.dateText ? env.dateText() : QLocale().toString(QDate::currentDate(), QLocale::LongFormat)) + crlf;
    entry += text + crlf;
    entry += QStringLiteral("--- ---") + crlf;
    entry += executableName(env) + QStringLiteral("  release: ") + releaseText() + crlf;
    entry += (env.osVersionText ? env.osVersionText() : QSysInfo::prettyProductName()) + crlf;
    entry += QStringLiteral("= = = = = = = S = E = T = T = I = N = G = S = = = = = = =") + crlf;
    entry += readSettingsText(env);
    return entry;
}

QString ErrorMailAddress(const ErrorLogEnvironment& env, const QString& entry) {
    return mailLink(supportMailAddress(env), QStringLiteral("Error in Calvoro " CALVORO_VERSION_TEXT),
                    QStringLiteral("Hoi Toven,\r\n\r\nAn error occurred in Calvoro. This is the error:\r\n\r\n") +
                        entry);
}

QString errorLogViewText(const ErrorLogEnvironment& env, const QString& noErrorsText) {
    const QString path = errorLogPath(env);
    const QString head = QDir::toNativeSeparators(path) + QStringLiteral("\n\n");
    // The log is never truncated: a long one shows its newest entries.
    constexpr qint64 kShownBytes = 1 << 20;
    QFile f(path);
    if (!f.exists() || f.size() == 0)
        return head + noErrorsText;
    if (!f.open(QIODevice::ReadOnly))
        return head + f.errorString();
    // Only the last kShownBytes are read. For a 3,000,000-byte log the read starts at 1,951,424,
    // so the first shown line can begin part-way through an entry. CR LF then becomes LF for
    // display.
    if (f.size() > kShownBytes)
        f.seek(f.size() - kShownBytes);
    QString text = QString::fromLatin1(f.read(kShownBytes));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return head + text;
}

// Append mode keeps the earlier entries. toLatin1 turns every character outside Latin-1 into "?".
bool AppendToErrorLog(const ErrorLogEnvironment& env, const QString& text) {
    const QString path = errorLogPath(env);
    // The documents folder is not made at start; the first entry makes it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray bytes = (text + crlf).toLatin1();
    // A short write counts as failure. close() flushes the buffer, so error() is read after it to
    // catch a failed flush.
    const bool ok = f.write(bytes) == bytes.size();
    f.close();
    return ok && f.error() == QFileDevice::NoError;
}

void WriteErrorLog(Services& services, const QString& callerText) {
    if (services.reportDepth() >= maxReportDepth)
        return;
    DepthGuard guard(services.reportDepth());
    const ErrorLogEnvironment& env = services.errorLog();
    const QString entry = FullErrorEntry(env, callerText);
    if (AppendToErrorLog(env, entry))
        showWritten(services);
    else
        DisplayMessageBox(services, entry + crlf + line(env, 145), true);
    OpenDocument(services, ErrorMailAddress(env, entry));
}

void ReportError(Services& services, int number, const QString& description, const QString& location, int iPos,
                 const QString& details) {
    // Unlike WriteErrorLog, this opens no mail and shows nothing when the append fails.
    if (number <= 0 || services.reportDepth() >= maxReportDepth)
        return;
    DepthGuard guard(services.reportDepth());
    // For number 5, location "Load" and iPos 2 this gives "Sub-procedure: Load", "Error: 5; " plus
    // the description, and "iPos = 2" on three lines, with details on a fourth when given.
    QString text = QStringLiteral("Sub-procedure: ") + location + crlf + QStringLiteral("Error: ") +
                   QString::number(number) + QStringLiteral("; ") + description + crlf + QStringLiteral("iPos = ") +
                   QString::number(iPos);
    if (!details.isEmpty())
        text += crlf + details;
    if (AppendToErrorLog(services.errorLog(), FormatErrorEntry(services.errorLog(), text)))
        showWritten(services);
}

QString ErrorCalvoroLogSink::generalDateText() {
    return QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
}

} // namespace calvoro
