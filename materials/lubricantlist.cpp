// Reading the lubricant list and writing the shipped one for the user to edit.
#include "materials/lubricantlist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStringList>

namespace calvoro {

namespace {

constexpr int kLubricantFields = 5;
// The file holds alpha in 1/GPa, a number engineers quote (about 20 for mineral oils).
constexpr double kPerGPa = 1e-9;

QString withoutResourceLoss(QString text) {
    // A resource may have lost the CR of its CR LF on the way into the build.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

bool parseField(const QString& field, double& value) {
    bool ok = false;
    value = QLocale::c().toDouble(field.trimmed(), &ok);
    return ok;
}

bool parseGrade(const QString& line, LubricantGrade& grade) {
    const QStringList f = line.split(QLatin1Char(','));
    if (f.size() < kLubricantFields)
        return false;
    grade.name = f.at(0).trimmed().toStdString();
    double alphaPerGPa = 0;
    if (grade.name.empty() || !parseField(f.at(1), grade.nu40) || !parseField(f.at(2), grade.nu100) ||
        !parseField(f.at(3), grade.rho15) || !parseField(f.at(4), alphaPerGPa))
        return false;
    grade.alpha = alphaPerGPa * kPerGPa;
    // Columns added later, empty or missing in older lists: the oil class (alpha then follows the
    // viscosity at the temperature) and the oil's thermal conductivity.
    if (f.size() > kLubricantFields && !oilClassOfName(f.at(5).trimmed().toLatin1().constData(), grade.oilClass))
        return false;
    if (f.size() > kLubricantFields + 1 && !f.at(6).trimmed().isEmpty() && !parseField(f.at(6), grade.conductivity))
        return false;
    return lubricantGradeProblem(grade) == LubricantProblem::None;
}

LubricantListLoad shipped(LubricantListProblem problem, int line = 0) {
    LubricantListLoad load = parseLubricantList(defaultLubricantList());
    load.problem = problem;
    load.line = line;
    return load;
}

} // namespace

QString lubricantListHeader() {
    const QString text = defaultLubricantList();
    return text.left(int(text.indexOf(QStringLiteral("\r\n"))));
}

QString defaultLubricantList() {
    QFile f(QStringLiteral(":/lubricants/LUBLIST.csv"));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return withoutResourceLoss(QString::fromLatin1(f.readAll()));
}

QString lubricantListPath(const QString& materialListPath) {
    return QFileInfo(materialListPath).absoluteDir().filePath(QStringLiteral("LubList.csv"));
}

LubricantListLoad parseLubricantList(const QString& text) {
    LubricantListLoad load;
    QString t = text;
    // Editors on Linux write LF alone, old Macs CR alone.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = t.split(QLatin1Char('\n'));
    for (int i = 1; i < lines.size(); ++i) {
        if (lines.at(i).trimmed().isEmpty())
            continue;
        LubricantGrade g;
        if (parseGrade(lines.at(i), g)) {
            load.grades.append(g);
        } else if (load.problem == LubricantListProblem::None) {
            load.problem = LubricantListProblem::BadLine;
            load.line = i + 1;
        }
    }
    return load;
}

LubricantListLoad readLubricantList(const QString& path) {
    QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return shipped(LubricantListProblem::None);
    if (info.size() >= lubricantListSizeLimit)
        return shipped(LubricantListProblem::TooLarge);
    QFile f(path);
    if (!info.isFile() || !f.open(QIODevice::ReadOnly))
        return shipped(LubricantListProblem::Unreadable);
    LubricantListLoad load = parseLubricantList(QString::fromLatin1(f.readAll()));
    // A file of bad lines alone gives the shipped grades; one the user emptied stays empty.
    if (load.grades.isEmpty() && load.problem != LubricantListProblem::None)
        return shipped(load.problem, load.line);
    load.fromFile = true;
    return load;
}

bool createLubricantListFile(const QString& path, QString& error) {
    error.clear();
    if (QFileInfo::exists(path))
        return true;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        error = f.errorString();
        return false;
    }
    f.write(defaultLubricantList().toLatin1());
    if (!f.commit()) {
        error = f.errorString();
        return false;
    }
    return true;
}

} // namespace calvoro
