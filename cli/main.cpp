// calvoro-cli: batch calculations. Reads JSON Lines on stdin, one calculation per line, and
// writes one JSON object per line with the results (SI base units), under the program's own
// names or, with --names friendly, under those of the Python module.
#include "calvoro_version.h"
#include "cli/filmoutput.h"
#include "cli/resultoutput.h"
#include "session/codec/casecodec.h"
#include "session/codec/inputline.h"
#include "session/codec/jsoncodec.h"
#include "engine/calculation.h"
#include "engine/enginehost.h"
#include "engine/linecontact.h"
#include "engine/pointcontact.h"
#include "engine/textformat.h"
#include "language/english/englishtexts.h"
#include "run/filmstrength.h"
#include "session/rules/casemembers.h"
#include "session/rules/contactrules.h"
#include "session/rules/tangentialload.h"
#include "session/rules/validityverdicts.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace calvoro;
using json::Json;
using namespace calvoro::cli;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// What the window shows when the engine fails without a message of its own (language line).
constexpr int kNoValidResultsLine = 39;
// The window's fixed text for a length that is not above 0, and one in its manner for the force.
const char* const kLengthText = "Length must be >0.";
const char* const kForceText = "Normal force must be >0.";

const char* kHelp = R"(Usage: calvoro-cli [--names designed|friendly] [--no-maxima] [--version]
       calvoro-cli [--names designed|friendly] [--no-maxima] --case FILE...
       calvoro-cli --help

Reads JSON Lines on standard input, one calculation per line, and writes one
JSON object per line to standard output. All numbers are in SI base units
(m, N, Pa); the angle is in degrees.

With --case it reads the case files saved by the calculator window instead,
and writes one line per file, in the order given, with the file's name under
"case". A case written on one line is also a valid input line: a line with
"format": "calvoro-case" is read as a case (see Case files below).

Options:
  --names designed   write the results under the program's own names (default)
  --names friendly   write them under the attribute names of the Python module
                     calvoro (see Output below)
  --no-maxima        geometry only: leave out the subsurface maxima and their
                     depths, and the hardness, which follows from them
                     (dShearMax1 ... dblTresca2, sDepth, sStressMaxLine,
                     strHardness; friendly: shear_max, shear_depth, mises_max,
                     mises_depth); a point contact then skips computing them,
                     and no von Mises stress is judged against dblSigmaMax1/2

Input members, under either name (missing numbers are 0, missing options take
the default). A line that gives one input under two names with different
values is refused.
  designed        friendly      meaning
  contact                       "point" (default) or "line"
  dblR11          R1x, R1       radius of body 1 in x, m (line contact: R1)
  dblR12          R1y           radius of body 1 in y, m (point contact)
  dblR21          R2x, R2       radius of body 2 in x, m (line contact: R2)
  dblR22          R2y           radius of body 2 in y, m (point contact)
                                radii: negative for concave; 9.9e200 for
                                "Infinite" (JSON has no infinity)
  dblE1 dblE2     E1 E2         Young's moduli, Pa
  dblNu1 dblNu2   nu1 nu2       Poisson's ratios
  dblFn           Fn            normal force, N
  dblAngle        angle         angle between the principal planes, degrees
                                (point)
  dblLength       length        contact length, m (line)
  dblD1 dblD2     D1 D2         distances D1 and D2 for the approach, m (line)
  dblRa1 dblRa2   Ra1 Ra2       roughness Ra, m
  uFric           friction      friction coefficient; counts only with
                                "traction": true (the Python module turns the
                                sliding force on by itself)
  dblSigmaMax1    sigma_max1    maximum stress of material 1, Pa (optional)
  dblSigmaMax2    sigma_max2    maximum stress of material 2, Pa (optional)
  traction                      tangential force on (false)
  fullSlip                      full slip (true); false without "slip" is
                                partial slip
  slip            slip          "full" (sliding, the default), "partial" or
                                "none" (no slip); the latter two turn the
                                tangential force on and take dblFtan
  dblFtan         tangential_force
                                tangential force of partial slip and no
                                slip, N (line contact: on the whole length)
  rolling                       rolling instead of static contact (false)
  freeRolling                   free rather than tractive rolling (true)
  chkInf21                      line contact: body 2 is flat (false)
  dblLoadFactor1 dblLoadFactor2 load-cycle factors (1); both above 0 ask for
                                the hardness, as a lubrication regime with
                                load cycles does (the Python module asks none:
                                give 0 for the same warnings)
 Lubricant film (any of these asks for the film):
  speed           speed         mean entrainment speed u, m/s (both surfaces)
  dblSpeed1 dblSpeed2
                  speed1 speed2 or the surface speeds of body 1 and 2
                                relative to the contact, m/s; u = (u1+u2)/2
  dblEta0         eta0          dynamic viscosity at the inlet, Pa s
  dblAlpha        alpha         pressure-viscosity coefficient, 1/Pa
  entrainment     entrainment   point contact: "b" (across the long axis of
                                the ellipse, the default) or "a"
  dblFilmRa1 dblFilmRa2
                  film_Ra1 film_Ra2
                                roughness Ra for the film parameter, m

Output under both sets of names (SI base units; depths in m):
  contact          "point" or "line", as given
  ok               designed name; friendly: valid. True when the line was
                   calculated: false for inputs the window's rules refuse (the
                   radii must form one of its contact types, the angle lies
                   within -360..360 degrees), for a failed calculation and
                   after a trapped run-time error. With false the numbers are
                   no results (friendly: null, as the module's NaN).
  strErrorMessage  designed name; friendly: message. Why the line was not
                   calculated: the window's or the engine's message ("Invalid
                   combination of radii.", "Surface roughness too high.",
                   "No valid results." where the engine gives no reason);
                   empty otherwise
  error            only in the answer to a line that could not be read (not
                   JSON, a member named twice, an unknown member, a wrong
                   type, a value out of range, a line over the limit): where
                   and why; the run goes on with the next line
  errors           the trapped run-time errors (the texts of the error log)
  warnings         the validity messages the window shows for the result:
                   contact too large against the radii, roughness too high,
                   D1/D2 out of range, Young's modulus too low for the
                   hardness, von Mises stress above a given maximum stress,
                   partial slip that slides; first the window's iteration
                   text, "Maximum number of iterations exeeded. Results are
                   not reliable!" (sic), when the axis-ratio search ran out of
                   steps
  case             with --case: the file as named on the command line
  strHardness      minimum hardness of body 1 and body 2, "HB1, HV1, HRC1,
                   HB2, HV2, HRC2": whole Brinell, Vickers and Rockwell C
                   numbers; 0 where a value lies outside its scale (HB above
                   618, HRC below HV 230 or above HV 940); "Unrealistic"
                   beyond any scale; empty without load-cycle factors
  Free rolling ("rolling": true with "freeRolling" true; else 0):
  dStressTzx       point contact: the largest orthogonal shear stress in the
                   x-z plane of the bodies, +/- Pa
  dTzxZ            its depth below the surface (positive), m
  dStressTzy dTzyZ the same in the y-z plane (a circular contact: equal)
  dStressTzxLine dTzxZLine
                   line contact: the same across the contact band

Lubricant film (with its inputs; friendly: always) and strength margins; a
value that does not exist (no film, a body without a maximum stress, no
results) is left out under the designed names and null under the friendly
ones:
  dblFilmCentral  film_central  central film thickness, m (Hamrock-Dowson for
                                point contacts, Pan-Hamrock for lines)
  dblFilmMin      film_min      minimum film thickness, m
  dblFilmMinDH    film_min_dh   line contact: Dowson-Higginson minimum film, m
  dblFilmLambda   film_lambda   film parameter h_min / sqrt(Rq1^2 + Rq2^2),
                                Rq = 1.25 Ra (none for two smooth surfaces)
  strFilmRegime   film_regime   the regime lambda suggests: "boundary"
                                (below 1), "mixed" (1 to 3), "full film"
  strFilmMessage  film_message  why there is no film (a film input out of
                                its domain); empty otherwise. An ellipticity
                                k outside 1..8 adds a warning.
  dblSafetyFactor1 dblSafetyFactor2
                  safety_factor [body 1, body 2]: maximum stress of the
                                material / von Mises maximum
  dblForceAtAllowed1 dblForceAtAllowed2
                  force_at_allowed [body 1, body 2]: the normal force at
                                which the von Mises maximum reaches the
                                material's maximum stress, N (Fn S^3 point,
                                Fn S^2 line; a tangential force scaled with
                                it; from the roughness correction of a rough
                                dry contact, none where it refuses the force)
  dblSafetyFactorTresca1 dblSafetyFactorTresca2 dblForceAtAllowedTresca1
  dblForceAtAllowedTresca2
                  safety_factor_tresca force_at_allowed_tresca
                                the same by the Tresca stress (2 x shear)

Output, designed names (default): the result record of the calculation.
 Point contact:
  dblRadiusA dblRadiusB   semi-axes of the contact ellipse, a >= b, m
  dblSigmaMax             maximum contact pressure p0, Pa
  dShearMax1 dShearMax2   largest shear stress below the surface, body 1 and
                          body 2, Pa
  dMisesMax1 dMisesMax2   largest von Mises stress, Pa
  dblTresca1 dblTresca2   Tresca stress: twice the shear maximum, Pa
  sDepth                  the depths of those maxima as text, m, negative
                          below the surface: "shear 1; shear 2; von Mises 1;
                          von Mises 2"
  dblDelta                approach of the bodies, m
  dblCz                   normal contact stiffness, N/m
  dblEnergy               stored elastic energy, J
  dblTensA1 dblTensB1     tensile surface stress of body 1 at the end of the a
                          axis and of the b axis, Pa
  dblTensA2 dblTensB2     the same for body 2
  dblComplX dblComplY     tangential compliance along a and along b, m/N; the
                          window's tangential stiffnesses are their inverses
                          (not shown under sliding friction)
  dblCtX dblCtY           the traction stiffnesses of the result record; the
                          engine leaves them 0
  bCircular               true for a circular contact (a = b)
  bBadRadii               true when the engine's radius check refused the radii
  bResultsValid           false when the roughness makes the results
                          unreliable, and whenever "ok" is false
 Line contact:
  dblContactWidth         half width b of the contact band, m
  dblSigmaMax             maximum contact pressure p0, Pa
  sStressMaxLine          the maxima as text, Pa: "shear 1; shear 2; von
                          Mises 1; von Mises 2"
  sDepth                  their depths, m, negative below the surface
  dblDelta dblCz dblEnergy
                          approach between the points at D1 and D2, m, the
                          stiffness, N/m, and the energy, J (0 without D1, D2)
  dblTensLine             tensile stress at the trailing edge under a sliding
                          friction, Pa (0 without friction)
  bBadRadii bResultsValid as for a point contact
 With "slip": "partial" or "none" the maxima, depths, edge stresses and
 hardness are those of the superposed stress field, and these follow:
  dblStickA dblStickB     point: the stick zone's semi-axes along a and b, m
  dblStickHalfWidth       line: the stick band's half width, m
  dblDeltaT               tangential displacement, m
  dblCtLoad               tangential stiffness at that load, N/m (both left
                          out for a line contact without D1 and D2)
  dblFrettingEnergy       energy dissipated per cycle of a force oscillating
                          between -dblFtan and +dblFtan, J
  slipVerdict             "partial", "full" (the force reaches friction x
                          normal force: full-slip results, with the
                          displacement and energy at the onset of sliding) or
                          "none"
  edgeUnbounded           true without slip: the edge stresses at the ends of
                          b (dblTensB1, dblTensB2) or of the band
                          (dblTensLine) have no finite value and are left
                          out; those at the end of a keep their normal-load
                          values

Output, friendly names (--names friendly): the attributes of the Python
module's results, per body as [body 1, body 2], depths positive below the
surface; the members above that both sets share, with valid and message:
  point contact  a, b, b_over_a, p0, p_mean (mean contact pressure), approach,
                 stiffness, energy, tangential_stiffness [along x, along y]
                 (N/m; null with a friction coefficient: a sliding contact has
                 none), shear_max, shear_depth, mises_max, mises_depth,
                 tensile [[body 1 at a, at b], [body 2 at a, at b]]
  line contact   b, p0, approach, stiffness, energy, shear_max, shear_depth,
                 mises_max, mises_depth, tensile (at the trailing edge)
  tangential     stick_a, stick_b (point), stick_half_width (line),
  force          tangential_displacement, tangential_stiffness_at_load,
                 fretting_energy (null without partial or no slip, as the
                 module's NaN; the tensile stresses at b null without
                 slip), slip_verdict, edge_unbounded
The designed members that only repeat these (dblTresca1 and dblTresca2 are
twice shear_max, sDepth, sStressMaxLine, dblComplX, dblComplY, bCircular)
and the verdicts that "valid" holds (bBadRadii, bResultsValid) are not
written, nor dblCtX and dblCtY.

Limits: a line is read up to 1048576 bytes (1 MiB), a case file up to
16777216 bytes (16 MiB), arrays and objects nested up to 64 levels; a longer
line or file is refused with a message, and the run goes on. Numbers must be
finite; dblFn, dblD1, dblD2, dblRa1, dblRa2, uFric, dblFtan and the maximum
stresses must not be negative (the window's boxes take no minus sign there):
a line that gives one is refused with its name. A calculation needs dblFn > 0
and, in a line contact, dblLength > 0 ("ok": false with the window's message).

Case files: the window's .calvoro files hold the inputs under the designed
names above plus the window's options: chkInf12, chkInf21, chkInf22 (the
"Infinite" boxes: the radius counts as flat, in a point contact too),
slipMode (0 full slip), lubrication, loadCycles1, loadCycles2 (they give the
load-cycle factors, as the window's lists do), and the tangential force only
in a static contact, as in the window. Members for the window alone (units,
language, material names, notes) and members of other writers are ignored.
A case of a newer format version is refused, and so is one with a member of
the wrong kind or out of range, as the window refuses it.

Examples:
  echo '{"contact":"point","dblR11":0.015,"dblR12":0.01,"dblR21":0.02,
         "dblR22":-0.022,"dblE1":210e9,"dblE2":200e9,"dblNu1":0.29,
         "dblNu2":0.3,"dblFn":6}' | calvoro-cli
  echo '{"R1x":0.015,"R1y":0.01,"R2x":0.02,"R2y":-0.022,"E1":210e9,
         "E2":200e9,"nu1":0.29,"nu2":0.3,"Fn":6}' | calvoro-cli --names friendly
)";

// One calculation as the input line or case file gave it; maxima false: without the subsurface
// maxima (--no-maxima).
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

// The tool's own members under the Python module's names. A case that was not calculated has no
// numbers, as the module gives NaN for it.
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

// The line without the white space around it (space, tab, line breaks, form feed, vertical tab).
std::string trimmed(const std::string& line) {
    const char* space = " \t\n\v\f\r";
    const std::size_t first = line.find_first_not_of(space);
    if (first == std::string::npos)
        return {};
    return line.substr(first, line.find_last_not_of(space) - first + 1);
}

// The next line of a stream without its line break, its first `limit` bytes kept; `length` is its
// whole length. A line of any length costs no more memory than the limit. False at the end of
// the input.
bool nextLine(std::streambuf& in, std::string& line, std::size_t limit, std::size_t& length) {
    line.clear();
    length = 0;
    for (;;) {
        const int c = in.sbumpc();
        if (c == std::char_traits<char>::eof())
            return length > 0;
        if (c == '\n')
            return true;
        if (line.size() < limit)
            line.push_back(static_cast<char>(c));
        ++length;
    }
}

// The file, at most `limit` bytes of it and one more (so that a longer one shows as longer), or
// nothing with `error` saying why (a folder, too, cannot be read). A device without end, such as
// /dev/zero, ends there as well.
std::optional<std::string> readFile(const std::string& path, std::size_t limit, std::string& error) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    std::string text;
    char buffer[65536];
    std::size_t n = 0;
    while (text.size() <= limit && (n = std::fread(buffer, 1, std::min(sizeof buffer, limit + 1 - text.size()), f)) > 0)
        text.append(buffer, n);
    const bool failed = std::ferror(f) != 0;
    const int readError = errno;
    std::fclose(f);
    if (failed) {
        error = std::strerror(readError);
        return std::nullopt;
    }
    return text;
}

// One line or case file read and calculated; a fault of the reading is the answer.
Json answer(const std::string& readError, const InputLine& input, MemoryErrorLog& log, bool friendly, bool maxima) {
    return readError.empty() ? calculate(input, log, friendly, maxima) : failure(readError);
}

} // namespace

int main(int argc, char** argv) {
    // Standard input read through its own buffer: a line at a time, whatever its length.
    std::ios::sync_with_stdio(false);
    bool friendly = false;
    bool cases = false;
    bool maxima = true;
    std::vector<std::string> caseFiles;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::fputs(kHelp, stdout);
            return 0;
        }
        if (a == "--version") {
            std::printf("calvoro-cli %s %s\n", CALVORO_VERSION_TEXT, CALVORO_VERSION_COMMENTS);
            return 0;
        }
        if (a == "--names" || a.rfind("--names=", 0) == 0) {
            std::string value;
            if (a == "--names")
                value = i + 1 < argc ? argv[++i] : "";
            else
                value = a.substr(sizeof "--names=" - 1);
            if (value != "designed" && value != "friendly") {
                std::fprintf(stderr, "calvoro-cli: --names takes \"designed\" or \"friendly\" (see --help)\n");
                return 2;
            }
            friendly = value == "friendly";
            continue;
        }
        if (a == "--case") {
            cases = true;
            continue;
        }
        if (a == "--no-maxima") {
            maxima = false;
            continue;
        }
        if (cases && a.rfind("--", 0) != 0) {
            caseFiles.push_back(a);
            continue;
        }
        std::fprintf(stderr, "calvoro-cli: unknown option %s (see --help)\n", a.c_str());
        return 2;
    }

    MemoryErrorLog log;
    auto write = [friendly](Json result) {
        if (friendly)
            result = withFriendlyVerdict(std::move(result));
        std::cout << json::write(result) << '\n';
        std::cout.flush();
    };

    if (cases) {
        if (caseFiles.empty()) {
            std::fprintf(stderr, "calvoro-cli: --case needs at least one case file (see --help)\n");
            return 2;
        }
        // One line per file; a file that cannot be read or is no case gives its error line.
        for (const std::string& path : caseFiles) {
            std::string error;
            const std::optional<std::string> text = readFile(path, kMaxCaseBytes, error);
            InputLine input;
            Json result = text ? answer(readCaseInput(*text, input), input, log, friendly, maxima)
                               : failure("cannot read the file: " + error);
            result["case"] = path;
            write(std::move(result));
        }
        return 0;
    }

    std::string text;
    std::size_t length = 0;
    while (nextLine(*std::cin.rdbuf(), text, kMaxLineBytes, length)) {
        if (length > kMaxLineBytes) {
            write(failure("the line has " + std::to_string(length) + " bytes, more than the limit of " +
                          std::to_string(kMaxLineBytes) + " (see --help)"));
            continue;
        }
        const std::string line = trimmed(text);
        if (line.empty())
            continue;
        InputLine input;
        write(answer(readInputLine(line, input), input, log, friendly, maxima));
    }
    return 0;
}
