// calvoro-cli's calculation of one line or case: the window's rules first, fresh engines, the
// tangential-force stage, the validity warnings and the film and margins on the results.
#include "cli/answer.h"

#include "cli/filmoutput.h"
#include "cli/resultoutput.h"
#include "engine/calculation.h"
#include "engine/linecontact.h"
#include "engine/pointcontact.h"
#include "language/english/englishtexts.h"
#include "run/filmstrength.h"
#include "run/rules/contactrules.h"
#include "run/rules/tangentialload.h"
#include "run/rules/validityverdicts.h"

#include <array>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

namespace calvoro::cli {

using json::Json;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// What the window shows when the engine fails without a message of its own (language line).
constexpr int kNoValidResultsLine = 39;
// The window's fixed text for a length that is not above 0, and one in its manner for the force.
const char* const kLengthText = "Length must be >0.";
const char* const kForceText = "Normal force must be >0.";

// The value with every number in it (also within arrays) replaced by null.
Json withoutNumbers(const Json& v) {
    if (v.is_number())
        return Json();
    if (!v.is_array())
        return v;
    Json items = Json::array();
    for (const Json& item : v)
        items.push_back(withoutNumbers(item));
    return items;
}

} // namespace

Json calculate(const InputLine& input, MemoryErrorLog& log, bool friendly, bool maxima) {
    CalculationInputs in = input.inputs;
    const CalculationOptions opt = input.options;
    const int slipMode = input.slipMode;
    ValidityContext ctx;
    ctx.hasSigmaMax1 = input.hasSigmaMax1;
    ctx.hasSigmaMax2 = input.hasSigmaMax2;
    ctx.sigmaMax1 = input.sigmaMax1;
    ctx.sigmaMax2 = input.sigmaMax2;
    const bool line = input.lineContact;
    const std::string contact = line ? "line" : "point";

    Json out = Json::object();
    out["contact"] = contact;
    // The rules the window applies before it calculates: what it rejects is not calculated here
    // either. Then what no calculation can start from: the window's own message for the length,
    // and one in its manner for the force.
    const InputRule rule = checkInputRules(line, in, opt.chkInf21);
    std::string refused;
    if (rule != InputRule::Accepted) {
        const int messageLine = inputRuleMessageLine(rule);
        refused = messageLine >= 0 ? englishLine(messageLine) : std::string(inputRuleFixedText(rule));
    } else if (line && !(in.dblLength > 0)) {
        refused = kLengthText;
    } else if (!(in.dblFn > 0)) {
        refused = kForceText;
    }
    if (!refused.empty()) {
        out["ok"] = false;
        out["strErrorMessage"] = refused;
        out["warnings"] = Json::array();
        out["errors"] = Json::array();
        return out;
    }

    // Each line stands alone: fresh engines, so nothing of an earlier line (kept maxima of
    // partial slip, a previous axis ratio) can leak into this one.
    PointContactEngine point;
    LineContactEngine lineEngine;
    point.host.errorLog = &log;
    lineEngine.host.errorLog = &log;
    point.host.languageLine = englishLine;
    lineEngine.host.languageLine = englishLine;
    bool iterationLimit = false;
    point.host.iterationLimitExceeded = [&iterationLimit] { iterationLimit = true; };
    log.entries.clear();
    CalculationResults res;
    bool ok = false;
    std::array<BodyMaxima, 2> bodyMaxima{};
    const RadiusPattern p = radiusPattern(line, in.dblR11, in.dblR12, in.dblR21, in.dblR22, opt.chkInf21);
    const bool aAlongX =
        semiAxisAlongX(in.dblR11, in.dblR12, in.dblR21, in.dblR22, p.infinite12, p.infinite21, p.infinite22);
    // Partial slip and no slip: the engine runs the normal load (or full slip, when the force
    // makes partial slip slide) and the tangential-force stage follows, as in the window.
    const bool slipStage = slipMode != kSlipFull;
    CalculationInputs runIn = in;
    CalculationOptions runOpt = opt;
    runOpt.subsurfaceMaxima = maxima;
    if (slipStage)
        prepareEngineRun(slipMode, in.dblFtan, runIn, runOpt);
    TangentialLoad load;
    auto stage = [&](bool ran, bool lineKind) {
        if (!ran || !slipStage)
            return ran;
        std::string message;
        const bool staged = lineKind ? applyTangentialLoadLine(lineEngine, runIn, runOpt, slipMode, in.dblFtan, res,
                                                               load, message, lineEngine.host)
                                     : applyTangentialLoadPoint(point, runIn, runOpt, slipMode, in.dblFtan, res, load,
                                                                message, point.host);
        if (!staged)
            res.strErrorMessage = message;
        return staged;
    };
    if (!line) {
        ok = stage(point.calcHertz(runIn, runOpt, res), false);
        out = friendly ? friendlyPointResults(res, runIn, point.state().dblSigmaGem, aAlongX)
                       : pointResults(res, aAlongX);
        ctx.misesMax1 = res.dMisesMax1;
        ctx.misesMax2 = res.dMisesMax2;
        bodyMaxima[0] = {{res.dShearMax1, 0}, {res.dMisesMax1, 0}};
        bodyMaxima[1] = {{res.dShearMax2, 0}, {res.dMisesMax2, 0}};
    } else {
        ok = stage(lineEngine.calcLineHertz(runIn, runOpt, res), true);
        std::array<double, 11> lr = lineEngine.state().dblLineResults;
        // The stage's maxima and depths stand in the result texts.
        if (load.computed) {
            const std::vector<double> stress = depthsFromText(res.sStressMaxLine);
            const std::vector<double> depth = depthsFromText(res.sDepth);
            for (std::size_t i = 0; i < 4; ++i) {
                lr[i] = -stress[i];
                lr[4 + i] = -depth[i];
            }
        }
        out = friendly ? friendlyLineResults(res, lr) : lineResults(res);
        ctx.misesMax1 = lr[2];
        ctx.misesMax2 = lr[3];
        bodyMaxima[0] = {{lr[0], 0}, {lr[2], 0}};
        bodyMaxima[1] = {{lr[1], 0}, {lr[3], 0}};
    }
    addTangentialLoad(out, load, line, friendly);
    if (load.edgeUnbounded) {
        // No finite value at the edge of the band or the ends of b: left out, or null (NaN) in the
        // module's form. The end of a keeps its normal-load value.
        if (friendly)
            out["tensile"] = line ? Json() : Json::array({pair(res.dblTensA1, kNaN), pair(res.dblTensA2, kNaN)});
        else
            for (const char* k : {"dblTensLine", "dblTensB1", "dblTensB2"})
                out.erase(k);
    }
    ctx.partialSlipSlides = load.computed && slipMode == kSlipPartial && load.solution.verdict == SlipVerdict::FullSlip;
    out["contact"] = contact;
    out["strHardness"] = res.strHardness;
    // A trapped run-time error leaves some value missing or stale: never "ok" then.
    const bool calculated = ok && log.entries.empty();
    // A failed run always says why: the window shows "No valid results." where the engine gives
    // no message of its own.
    out["strErrorMessage"] =
        calculated || !res.strErrorMessage.empty() ? res.strErrorMessage : englishLine(kNoValidResultsLine);
    out["ok"] = calculated;
    // Results that were not calculated are not valid either; the module's set has "valid" alone.
    if (!friendly)
        out["bResultsValid"] = res.bResultsValid && calculated;
    out["errors"] = texts(log.entries);

    // The validity messages the window shows for this result; after a failed radius check it shows none.
    std::vector<std::string> warnings;
    if (iterationLimit)
        warnings.push_back(kIterationLimitText);
    if (!res.bBadRadii) {
        ctx.lineContact = line;
        ctx.semiAxisAlongX = aAlongX;
        ctx.hardnessRequested = maxima && opt.dblLoadFactor1 > 0 && opt.dblLoadFactor2 > 0;
        if (!maxima)
            ctx.hasSigmaMax1 = ctx.hasSigmaMax2 = false; // judged against the maxima
        const ValidityVerdicts verdicts = checkValidityVerdicts(runIn, res, ctx, ValidityVerdicts());
        for (const std::string& t : englishLines(validityMessageLines(runIn, res, ctx, verdicts, true)))
            warnings.push_back(t);
    }

    // The film and the strength margins: the run's closed forms on these results.
    RunInputs filmIn;
    filmIn.contact = line ? ContactKind::Line : ContactKind::Point;
    filmIn.R1x = in.dblR11;
    filmIn.R1y = line ? kFlatRadius : in.dblR12;
    filmIn.R2x = in.dblR21;
    filmIn.R2y = line ? kFlatRadius : in.dblR22;
    filmIn.angle = in.dblAngle;
    filmIn.E1 = in.dblE1;
    filmIn.E2 = in.dblE2;
    filmIn.nu1 = in.dblNu1;
    filmIn.nu2 = in.dblNu2;
    filmIn.Fn = in.dblFn;
    filmIn.length = in.dblLength;
    if (line && input.hasDiameters) {
        filmIn.D1 = in.dblD1;
        filmIn.D2 = in.dblD2;
    }
    filmIn.Ra1 = in.dblRa1;
    filmIn.Ra2 = in.dblRa2;
    if (ctx.hasSigmaMax1)
        filmIn.allowedStress1 = ctx.sigmaMax1;
    if (ctx.hasSigmaMax2)
        filmIn.allowedStress2 = ctx.sigmaMax2;
    filmIn.film = input.film;
    RunResults filmResults;
    filmResults.contact = filmIn.contact;
    if (calculated) {
        filmResults.outcome = CalculationOutcome::Succeeded;
        filmResults.a = line ? 0.0 : res.dblRadiusA;
        filmResults.b = line ? res.dblContactWidth : res.dblRadiusB;
        filmResults.circular = !line && res.bCircular;
        filmResults.maximaComputed = maxima;
        filmResults.maxima = bodyMaxima;
        addFilmAndMargins(filmIn, point.state(), lineEngine.state(), filmResults);
    }
    addFilmAndMarginsOutput(out, filmResults, friendly, warnings);
    out["warnings"] = texts(warnings);
    if (!maxima)
        dropMaxima(out, friendly);
    return out;
}

Json withFriendlyVerdict(Json o) {
    Json valid = std::move(o["ok"]);
    o.erase("ok");
    if (!(valid.is_boolean() && valid.get<bool>())) {
        Json cleared = Json::object();
        for (auto m = o.begin(); m != o.end(); ++m)
            cleared[m.key()] = withoutNumbers(m.value());
        o = std::move(cleared);
    }
    o["valid"] = std::move(valid);
    if (o.contains("strErrorMessage")) {
        Json message = std::move(o["strErrorMessage"]);
        o.erase("strErrorMessage");
        o["message"] = std::move(message);
    }
    return o;
}

Json answer(const std::string& readError, const InputLine& input, bool friendly, bool maxima) {
    if (!readError.empty())
        return failure(readError);
    MemoryErrorLog log;
    return calculate(input, log, friendly, maxima);
}

} // namespace calvoro::cli
