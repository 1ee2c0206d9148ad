// calvoro-cli's calculation of one line or case: the tool's refusals first, then one calculation
// run, whose typed results are written under either set of names.
#include "cli/answer.h"

#include "cli/filmoutput.h"
#include "cli/resultoutput.h"
#include "language/english/englishtexts.h"
#include "run/calculationrun.h"
#include "run/resulttexts.h"
#include "run/rules/inputrules.h"

#include <utility>
#include <vector>

namespace calvoro::cli {

using json::Json;

namespace {

// An error-log entry without the date and time at its head: the answer to a line is the same
// whenever it is calculated and on whichever thread; the time belongs to the log alone.
std::string withoutTime(const std::string& entry) {
    const std::string head = "\r\nSub-procedure: ";
    const std::size_t at = entry.find(head);
    return at == std::string::npos ? entry : entry.substr(at + 2);
}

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

// The line's inputs and options as the inputs of a run. D1 and D2 count only when both are given;
// a flat body 2 of a line contact is the "Infinite" box of R2x. The slip option is the window's.
RunInputs runInputsOf(const InputLine& input, bool maxima) {
    const CalculationInputs& in = input.inputs;
    const CalculationOptions& opt = input.options;
    const bool line = input.lineContact;
    RunInputs r;
    r.contact = line ? ContactKind::Line : ContactKind::Point;
    r.R1x = in.dblR11;
    if (line) {
        r.R1y = r.R2y = kFlatRadius;
        r.R2x = opt.chkInf21 ? kFlatRadius : in.dblR21;
        r.length = in.dblLength;
        if (input.hasDiameters) {
            r.D1 = in.dblD1;
            r.D2 = in.dblD2;
        }
    } else {
        r.R1y = in.dblR12;
        r.R2x = in.dblR21;
        r.R2y = in.dblR22;
        r.angle = in.dblAngle;
    }
    r.E1 = in.dblE1;
    r.E2 = in.dblE2;
    r.nu1 = in.dblNu1;
    r.nu2 = in.dblNu2;
    r.Fn = in.dblFn;
    r.Ra1 = in.dblRa1;
    r.Ra2 = in.dblRa2;
    r.slip = slipOptionOf(opt.traction, opt.rolling, input.slipMode, in.uFric);
    r.friction = frictionActing(r.slip, in.uFric);
    r.tangentialForce = tangentialForceActing(r.slip, in.dblFtan);
    r.motion = opt.rolling ? Motion::Rolling : Motion::Static;
    r.rolling = opt.freeRolling ? RollingKind::Free : RollingKind::Tractive;
    if (opt.dblLoadFactor1 != 0 || opt.dblLoadFactor2 != 0)
        r.loadCycles = LoadCycleFactors{opt.dblLoadFactor1, opt.dblLoadFactor2};
    if (input.hasSigmaMax1)
        r.allowedStress1 = input.sigmaMax1;
    if (input.hasSigmaMax2)
        r.allowedStress2 = input.sigmaMax2;
    r.maximaWanted = maxima;
    r.film = input.film;
    return r;
}

// Why the tool does not calculate a line: the refusals every front end shares, before a run, so
// that a refused line has no numbers at all. Empty when it calculates.
std::string refusal(const InputLine& input) {
    return refusalText(refusalOf(input.lineContact, input.inputs, input.options.chkInf21), englishLine);
}

} // namespace

Json calculate(const InputLine& input, MemoryErrorLog& log, bool friendly, bool maxima, const PressureMapTarget& map) {
    const bool line = input.lineContact;
    const std::string contact = line ? "line" : "point";
    Json out = Json::object();
    const std::string refused = refusal(input);
    if (!refused.empty()) {
        out["contact"] = contact;
        out["ok"] = false;
        out["strErrorMessage"] = refused;
        out["warnings"] = Json::array();
        out["errors"] = Json::array();
        if (input.profile)
            addProfiledRefusal(out, refused, friendly);
        return out;
    }

    // Each line stands alone: a fresh run, so nothing of an earlier line (kept maxima of
    // partial slip, a previous axis ratio, the verdicts) can leak into this one.
    log.entries.clear();
    RunServices services;
    services.errorLog = &log;
    services.languageLine = englishLine;
    const RunResults r = runCalculation(runInputsOf(input, maxima), services);

    if (!line)
        out = friendly ? friendlyPointResults(r) : pointResults(r);
    else
        out = friendly ? friendlyLineResults(r) : lineResults(r);
    addTangentialLoad(out, r.slip, line, friendly);
    // The line engine works out the free-rolling shear in every run; like a point contact's it is
    // a result only while the contact rolls freely.
    if (line && !(input.options.rolling && input.options.freeRolling)) {
        out["dStressTzxLine"] = num(0.0);
        out["dTzxZLine"] = num(0.0);
    }
    out["contact"] = contact;
    out["strHardness"] = hardnessText(r.hardness);
    out["ok"] = r.succeeded();
    // A failed run always says why: the window shows "No valid results." where the engine gives
    // no message of its own.
    out["strErrorMessage"] = r.succeeded() ? std::string() : r.message;
    // Results that were not calculated are not valid either; the module's set has "valid" alone.
    if (!friendly)
        out["bResultsValid"] = r.resultsValid && r.succeeded();
    std::vector<std::string> errors;
    for (const TrappedError& e : r.errors)
        errors.push_back(withoutTime(e.entry));
    out["errors"] = texts(errors);
    addFilmAndMarginsOutput(out, r, friendly);
    addTableQuantities(out, r, friendly);
    out["warnings"] = texts(englishWarningTexts(r));
    if (!maxima)
        dropMaxima(out, friendly);
    if (input.profile)
        addProfiledOutput(out, runInputsOf(input, maxima), *input.profile, friendly, maxima, map);
    return out;
}

Json withFriendlyVerdict(Json o) {
    Json valid = std::move(o["ok"]);
    o.erase("ok");
    if (!(valid.is_boolean() && valid.get<bool>())) {
        Json cleared = Json::object();
        // The profiled contact has its own verdict (profile_valid) and keeps its numbers.
        for (auto m = o.begin(); m != o.end(); ++m)
            cleared[m.key()] = m.key().rfind("profile_", 0) == 0 ? m.value() : withoutNumbers(m.value());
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

Json answer(const std::string& readError, const InputLine& input, bool friendly, bool maxima,
            const PressureMapTarget& map) {
    if (!readError.empty())
        return failure(readError);
    MemoryErrorLog log;
    return calculate(input, log, friendly, maxima, map);
}

} // namespace calvoro::cli
