// The "film" member of a case file.
#include "session/casefilm.h"

#include <cmath>

namespace calvoro {

namespace {

// Pairs a member's name in the file with the FilmInputs field it fills, so one loop both writes
// and reads every number.
struct Number {
    const char* name;
    double FilmInputs::*member;
};
// filmCaseObject and readFilmCase both walk this one table, so a number added here is written and
// read alike; a number absent from a file keeps its FilmInputs default.
const Number kNumbers[] = {
    {"speed1", &FilmInputs::speed1}, {"speed2", &FilmInputs::speed2},           {"eta0", &FilmInputs::eta0},
    {"alpha", &FilmInputs::alpha},   {"temperature", &FilmInputs::temperature}, {"Ra1", &FilmInputs::Ra1},
    {"Ra2", &FilmInputs::Ra2}};
struct GradeNumber {
    const char* name;
    double LubricantGrade::*member;
};
const GradeNumber kGradeNumbers[] = {{"nu40", &LubricantGrade::nu40},
                                     {"nu100", &LubricantGrade::nu100},
                                     {"rho15", &LubricantGrade::rho15},
                                     {"alpha", &LubricantGrade::alpha}};

// An absent member leaves `target` as it was and succeeds; a present one that is not a finite
// number fails and is named with its path, e.g. "film." and "eta0" give "film.eta0".
bool number(const QJsonObject& o, const char* name, double& target, QString& bad, const QString& path) {
    if (!o.contains(QLatin1String(name)))
        return true;
    const QJsonValue v = o.value(QLatin1String(name));
    if (!v.isDouble() || !std::isfinite(v.toDouble())) {
        bad = path + QLatin1String(name);
        return false;
    }
    target = v.toDouble();
    return true;
}

} // namespace

// The lubricant object is written only when a grade is chosen, so a film with typed oil values has
// no "lubricant" member.
QJsonObject filmCaseObject(const FilmCase& f) {
    QJsonObject o;
    o.insert(QStringLiteral("open"), f.open);
    for (const Number& n : kNumbers)
        o.insert(QLatin1String(n.name), f.inputs.*n.member);
    o.insert(QStringLiteral("entrainment"),
             f.inputs.entrainment == Entrainment::AlongA ? QStringLiteral("a") : QStringLiteral("b"));
    if (f.inputs.grade) {
        QJsonObject g;
        g.insert(QStringLiteral("name"), QString::fromStdString(f.inputs.grade->name));
        for (const GradeNumber& n : kGradeNumbers)
            g.insert(QLatin1String(n.name), (*f.inputs.grade).*n.member);
        o.insert(QStringLiteral("lubricant"), g);
    }
    return o;
}

// Builds the film in a local copy and assigns `film` only at the end, so any fault leaves the
// caller's film untouched.
bool readFilmCase(const QJsonValue& value, FilmCase& film, QString& bad) {
    const QString path = QStringLiteral("film.");
    if (!value.isObject()) {
        bad = QLatin1String(kFilmMember);
        return false;
    }
    const QJsonObject o = value.toObject();
    FilmCase f;
    const QJsonValue open = o.value(QStringLiteral("open"));
    if (!open.isUndefined() && !open.isBool()) {
        bad = path + QStringLiteral("open");
        return false;
    }
    f.open = open.toBool(false);
    for (const Number& n : kNumbers)
        if (!number(o, n.name, f.inputs.*n.member, bad, path))
            return false;
    const QJsonValue along = o.value(QStringLiteral("entrainment"));
    if (!along.isUndefined()) {
        // A value that is not text converts to an empty text here, so it fails this check just as
        // an unknown word does.
        if (along.toString() != QLatin1String("a") && along.toString() != QLatin1String("b")) {
            bad = path + QStringLiteral("entrainment");
            return false;
        }
        f.inputs.entrainment = along.toString() == QLatin1String("a") ? Entrainment::AlongA : Entrainment::AlongB;
    }
    const QJsonValue grade = o.value(QStringLiteral("lubricant"));
    if (!grade.isUndefined()) {
        // toObject gives an empty object for a non-object, so the name lookup is harmless before
        // the isObject check refuses it; a name of only spaces is refused as well.
        const QJsonObject g = grade.toObject();
        const QJsonValue name = g.value(QStringLiteral("name"));
        if (!grade.isObject() || !name.isString() || name.toString().trimmed().isEmpty()) {
            bad = path + QStringLiteral("lubricant");
            return false;
        }
        LubricantGrade lg;
        lg.name = name.toString().toStdString();
        for (const GradeNumber& n : kGradeNumbers)
            if (!number(g, n.name, lg.*n.member, bad, path + QStringLiteral("lubricant.")))
                return false;
        f.inputs.grade = lg;
    }
    film = f;
    return true;
}

} // namespace calvoro
