// calvoro-cli: batch calculations. Reads JSON Lines on stdin, one calculation per
// line, and writes one JSON object per line with the results (SI base units).
#include "calvoro_version.h"
#include "engine/calculation.h"
#include "engine/enginehost.h"
#include "engine/linecontact.h"
#include "engine/pointcontact.h"
#include "language/languagetable.h"
#include "session/rules/contactrules.h"
#include "session/rules/validityverdicts.h"
#include "session/sessiontexts.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>

using namespace calvoro;

namespace {

const char* kHelp = R"(Usage: calvoro-cli [--help] [--version]

Reads JSON Lines on standard input, one calculation per line, and writes one
JSON object per line to standard output. All numbers are in SI base units
(m, N, Pa); the angle is in degrees.

Input members (missing numbers are 0, missing options take the default):
  "contact"        "point" (default) or "line"
  dblR11 dblR12 dblR21 dblR22   principal radii of body 1 and 2 in x and y, m
                                (negative: concave; 9.9e200: "Infinite")
  dblE1 dblE2      Young's moduli, Pa
  dblNu1 dblNu2    Poisson's ratios
  dblFn            normal force, N
  dblAngle         angle between the principal planes, degrees (point)
  dblLength        contact length, m (line)
  dblD1 dblD2      distances D1 and D2 for the approach, m (line)
  dblRa1 dblRa2    roughness Ra, m
  uFric            friction coefficient (used with "traction")
  traction         tangential force on (false)
  fullSlip         full slip (true)
  rolling          rolling instead of static contact (false)
  freeRolling      free rather than tractive rolling (true)
  chkInf21         line contact: body 2 is flat (false)
  dblLoadFactor1 dblLoadFactor2 load-cycle factors (1); both above 0 ask for
                   the hardness, as a lubrication regime with load cycles does
  dblSigmaMax1 dblSigmaMax2     maximum stress of the materials, Pa (optional)

Output: the results the engine delivers, e.g. for a point contact dblRadiusA,
dblRadiusB, dblSigmaMax, dShearMax1, dShearMax2, dMisesMax1, dMisesMax2,
dblTresca1, dblTresca2, sDepth, dblDelta, dblCz, dblEnergy, dblTensA1 ...
strHardness, strErrorMessage, bResultsValid; for a line contact
dblContactWidth, dblSigmaMax, sStressMaxLine, sDepth, dblDelta, dblCz,
dblEnergy, dblTensLine, dStressTzxLine, dTzxZLine, strHardness ...
"ok" is true only when the calculation ran through without a trapped run-time
error; the trapped errors are listed in "errors" (the texts of the error log).
The radii and the angle go through the main window's rules first: a
combination the window rejects ("Invalid combination of radii.", an angle
outside -360..360 degrees) gives "ok": false with that message in
"strErrorMessage" and no results. "warnings" lists the validity messages the
window would show for the result (contact too large against the radii,
roughness too high, D1/D2 out of range, Young's modulus too low for the
hardness, von Mises stress above a given maximum stress).
A line that cannot be read gives {"ok": false, "error": "..."} and the run
goes on with the next line.

Example:
  echo '{"contact":"point","dblR11":0.015,"dblR12":0.01,"dblR21":0.02,
         "dblR22":-0.022,"dblE1":210e9,"dblE2":200e9,"dblNu1":0.29,
         "dblNu2":0.3,"dblFn":6}' | calvoro-cli
)";

struct InputReader {
    const QJsonObject& obj;
    QString error;

    void number(const char* key, double& target) {
        if (!error.isEmpty() || !obj.contains(key))
            return;
        const QJsonValue v = obj.value(key);
        if (!v.isDouble()) {
            error = QString("member \"%1\" must be a number").arg(key);
            return;
        }
        target = v.toDouble();
    }
    void flag(const char* key, bool& target) {
        if (!error.isEmpty() || !obj.contains(key))
            return;
        const QJsonValue v = obj.value(key);
        if (!v.isBool()) {
            error = QString("member \"%1\" must be true or false").arg(key);
            return;
        }
        target = v.toBool();
    }
};

const QStringList kKnownKeys = {
    "contact",  "dblR11",         "dblR12",         "dblR21",       "dblR22",      "dblE1",   "dblE2",
    "dblNu1",   "dblNu2",         "dblFn",          "dblAngle",     "dblLength",   "dblD1",   "dblD2",
    "dblRa1",   "dblRa2",         "uFric",          "traction",     "fullSlip",    "rolling", "freeRolling",
    "chkInf21", "dblLoadFactor1", "dblLoadFactor2", "dblSigmaMax1", "dblSigmaMax2"};

// JSON has no NaN or infinity; an engine must not produce them, but never write invalid JSON.
QJsonValue num(double v) {
    return std::isfinite(v) ? QJsonValue(v) : QJsonValue();
}

QJsonObject pointResults(const CalculationResults& r) {
    QJsonObject o;
    o["dblRadiusA"] = num(r.dblRadiusA);
    o["dblRadiusB"] = num(r.dblRadiusB);
    o["dblSigmaMax"] = num(r.dblSigmaMax);
    o["dShearMax1"] = num(r.dShearMax1);
    o["dShearMax2"] = num(r.dShearMax2);
    o["dMisesMax1"] = num(r.dMisesMax1);
    o["dMisesMax2"] = num(r.dMisesMax2);
    o["dblTresca1"] = num(r.dblTresca1);
    o["dblTresca2"] = num(r.dblTresca2);
    o["sDepth"] = QString::fromStdString(r.sDepth);
    o["dblDelta"] = num(r.dblDelta);
    o["dblCz"] = num(r.dblCz);
    o["dblEnergy"] = num(r.dblEnergy);
    o["dblTensA1"] = num(r.dblTensA1);
    o["dblTensB1"] = num(r.dblTensB1);
    o["dblTensA2"] = num(r.dblTensA2);
    o["dblTensB2"] = num(r.dblTensB2);
    o["dblComplX"] = num(r.dblComplX);
    o["dblComplY"] = num(r.dblComplY);
    o["dblCtX"] = num(r.dblCtX);
    o["dblCtY"] = num(r.dblCtY);
    o["dStressTzx"] = num(r.dStressTzx);
    o["dTzxZ"] = num(r.dTzxZ);
    o["dStressTzy"] = num(r.dStressTzy);
    o["dTzyZ"] = num(r.dTzyZ);
    o["bCircular"] = r.bCircular;
    o["bBadRadii"] = r.bBadRadii;
    return o;
}

QJsonObject lineResults(const CalculationResults& r) {
    QJsonObject o;
    o["dblContactWidth"] = num(r.dblContactWidth);
    o["dblSigmaMax"] = num(r.dblSigmaMax);
    o["sStressMaxLine"] = QString::fromStdString(r.sStressMaxLine);
    o["sDepth"] = QString::fromStdString(r.sDepth);
    o["dblDelta"] = num(r.dblDelta);
    o["dblCz"] = num(r.dblCz);
    o["dblEnergy"] = num(r.dblEnergy);
    o["dblTensLine"] = num(r.dblTensLine);
    o["dStressTzxLine"] = num(r.dStressTzxLine);
    o["dTzxZLine"] = num(r.dTzxZLine);
    o["bBadRadii"] = r.bBadRadii;
    return o;
}

QJsonObject failure(const QString& message) {
    QJsonObject o;
    o["ok"] = false;
    o["error"] = message;
    return o;
}

QJsonObject calculate(const QByteArray& text, MemoryErrorLog& log) {
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return failure("not valid JSON: " + parseError.errorString());
    if (!doc.isObject())
        return failure("each line must be one JSON object");
    const QJsonObject obj = doc.object();
    for (const QString& key : obj.keys())
        if (!kKnownKeys.contains(key))
            return failure(QString("unknown member \"%1\" (see --help)").arg(key));

    QString contact = "point";
    if (obj.contains("contact")) {
        if (!obj.value("contact").isString())
            return failure("member \"contact\" must be \"point\" or \"line\"");
        contact = obj.value("contact").toString();
        if (contact != "point" && contact != "line")
            return failure("member \"contact\" must be \"point\" or \"line\", not \"" + contact + "\"");
    }

    CalculationInputs in;
    CalculationOptions opt;
    InputReader rd{obj, {}};
    rd.number("dblR11", in.dblR11);
    rd.number("dblR12", in.dblR12);
    rd.number("dblR21", in.dblR21);
    rd.number("dblR22", in.dblR22);
    rd.number("dblE1", in.dblE1);
    rd.number("dblE2", in.dblE2);
    rd.number("dblNu1", in.dblNu1);
    rd.number("dblNu2", in.dblNu2);
    rd.number("dblFn", in.dblFn);
    rd.number("dblAngle", in.dblAngle);
    rd.number("dblLength", in.dblLength);
    rd.number("dblD1", in.dblD1);
    rd.number("dblD2", in.dblD2);
    rd.number("dblRa1", in.dblRa1);
    rd.number("dblRa2", in.dblRa2);
    rd.number("uFric", in.uFric);
    rd.flag("traction", opt.traction);
    rd.flag("fullSlip", opt.fullSlip);
    rd.flag("rolling", opt.rolling);
    rd.flag("freeRolling", opt.freeRolling);
    rd.flag("chkInf21", opt.chkInf21);
    rd.number("dblLoadFactor1", opt.dblLoadFactor1);
    rd.number("dblLoadFactor2", opt.dblLoadFactor2);
    ValidityContext ctx;
    ctx.hasSigmaMax1 = obj.contains("dblSigmaMax1");
    ctx.hasSigmaMax2 = obj.contains("dblSigmaMax2");
    rd.number("dblSigmaMax1", ctx.sigmaMax1);
    rd.number("dblSigmaMax2", ctx.sigmaMax2);
    if (!rd.error.isEmpty())
        return failure(rd.error);
    // As in the window: the friction coefficient only counts with the tangential force on.
    if (!opt.traction)
        in.uFric = 0;
    const bool line = contact == "line";
    if (line && opt.chkInf21)
        in.dblR21 = kInfiniteRadius;

    QJsonObject out;
    out["contact"] = contact;
    // The rules the window applies before it calculates: what it rejects is not calculated here either.
    const InputRule rule = checkInputRules(line, in, opt.chkInf21);
    if (rule != InputRule::Accepted) {
        out["ok"] = false;
        out["strErrorMessage"] = inputRuleMessage(rule, LanguageEnglish);
        out["warnings"] = QJsonArray();
        out["errors"] = QJsonArray();
        return out;
    }

    // Each line stands alone: fresh engines, so nothing of an earlier line (kept maxima of
    // partial slip, a previous axis ratio) can leak into this one.
    PointContactEngine point;
    LineContactEngine lineEngine;
    point.host.errorLog = &log;
    lineEngine.host.errorLog = &log;
    log.entries.clear();
    CalculationResults res;
    bool ok = false;
    if (!line) {
        ok = point.calcHertz(in, opt, res);
        out = pointResults(res);
        ctx.misesMax1 = res.dMisesMax1;
        ctx.misesMax2 = res.dMisesMax2;
    } else {
        ok = lineEngine.calcLineHertz(in, opt, res);
        out = lineResults(res);
        ctx.misesMax1 = lineEngine.state().dblLineResults[2];
        ctx.misesMax2 = lineEngine.state().dblLineResults[3];
    }
    out["contact"] = contact;
    out["strHardness"] = QString::fromStdString(res.strHardness);
    out["strErrorMessage"] = QString::fromStdString(res.strErrorMessage);
    out["bResultsValid"] = res.bResultsValid;
    // A trapped run-time error leaves some value missing or stale: never "ok" then.
    out["ok"] = ok && log.entries.empty();
    QJsonArray errors;
    for (const std::string& e : log.entries)
        errors.append(QString::fromStdString(e));
    out["errors"] = errors;

    // The validity messages the window shows for this result; after a failed radius check it shows none.
    QJsonArray warnings;
    if (!res.bBadRadii) {
        const RadiusPattern p = radiusPattern(line, in.dblR11, in.dblR12, in.dblR21, in.dblR22, opt.chkInf21);
        ctx.lineContact = line;
        ctx.semiAxisAlongX =
            semiAxisAlongX(in.dblR11, in.dblR12, in.dblR21, in.dblR22, p.infinite12, p.infinite21, p.infinite22);
        ctx.hardnessRequested = opt.dblLoadFactor1 > 0 && opt.dblLoadFactor2 > 0;
        const ValidityVerdicts verdicts = checkValidityVerdicts(in, res, ctx, ValidityVerdicts());
        for (const QString& t : messageTexts(validityMessageLines(in, res, ctx, verdicts, true), LanguageEnglish))
            warnings.append(t);
    }
    out["warnings"] = warnings;
    return out;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (const QString& a : args) {
        if (a == "--help" || a == "-h") {
            std::fputs(kHelp, stdout);
            return 0;
        }
        if (a == "--version") {
            std::printf("calvoro-cli %s %s\n", CALVORO_VERSION_TEXT, CALVORO_VERSION_COMMENTS);
            return 0;
        }
        std::fprintf(stderr, "calvoro-cli: unknown option %s (see --help)\n", qPrintable(a));
        return 2;
    }

    MemoryErrorLog log;

    std::string text;
    while (std::getline(std::cin, text)) {
        const QByteArray bytes = QByteArray::fromStdString(text).trimmed();
        if (bytes.isEmpty())
            continue;
        const QJsonObject result = calculate(bytes, log);
        std::cout << QJsonDocument(result).toJson(QJsonDocument::Compact).toStdString() << '\n';
        std::cout.flush();
    }
    return 0;
}
