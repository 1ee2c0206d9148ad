// One contact case at a time for the Python module, as calvoro-cli computes it, and the
// stress field at single points (SI base units).
#include "python/contactbatch.h"

#include "engine/calculation.h"
#include "engine/enginehost.h"
#include "engine/linecontact.h"
#include "engine/linestress.h"
#include "engine/pointcontact.h"
#include "engine/stressfield.h"
#include "engine/textformat.h"
#include "language/english/englishtexts.h"
#include "run/filmstrength.h"
#include "run/rules/contactrules.h"
#include "run/rules/tangentialload.h"
#include "run/rules/validityverdicts.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <exception>
#include <sstream>
#include <thread>

namespace calvoro {

namespace {

// Language line "No valid results.": what the window shows when a failed run left no message
// of its own.
constexpr int kNoValidResultsLine = 39;
// Language line "Roughness calculation not possible with a negative radius in line contact."
constexpr int kRoughnessConcaveLineLine = 224;

std::string noValidResults() {
    return englishLine(kNoValidResultsLine);
}

// The window's message for inputs its rules reject: a language line or a fixed text.
std::string inputRuleText(InputRule rule) {
    const int line = inputRuleMessageLine(rule);
    return line >= 0 ? englishLine(line) : inputRuleFixedText(rule);
}

bool isFlat(double r) {
    return std::isinf(r) && r > 0;
}

// The window stores its "Infinite" radius as a very large number; the engines expect that.
double engineRadius(double r) {
    return isFlat(r) ? kInfiniteRadius : r;
}

// The message of a failed run: the engine's own text, else the window's "No valid results."
// with the trapped run-time error, if any, so that a script can tell what happened.
std::string failureMessage(const std::string& engineText, bool badRadii, const MemoryErrorLog& log) {
    if (!engineText.empty())
        return engineText;
    // The engines' radius checks reject some sign combinations without a text; the window's
    // rules refuse those before a run, with this message.
    if (badRadii)
        return inputRuleText(InputRule::InvalidCombination);
    std::string message = noValidResults();
    if (!log.entries.empty()) {
        // An entry is date and time, "Sub-procedure: <name>", the description, then
        // diagnostic lines, separated by CR LF.
        std::istringstream lines(log.entries.front());
        std::string stamp, procedure, description;
        std::getline(lines, stamp);
        std::getline(lines, procedure);
        std::getline(lines, description);
        for (std::string* s : {&procedure, &description})
            if (!s->empty() && s->back() == '\r')
                s->pop_back();
        const std::string prefix = "Sub-procedure: ";
        if (procedure.compare(0, prefix.size(), prefix) == 0)
            procedure.erase(0, prefix.size());
        message += " (" + procedure + ": " + description + ")";
    }
    return message;
}

// The four depth coordinates of the engine's depth text (negative below the surface) as
// depths, m. The refined point-contact depths exist only in this text.
bool depthsFromText(const std::string& text, double depth[4]) {
    std::istringstream fields(text);
    std::string field;
    int n = 0;
    while (std::getline(fields, field, ';')) {
        if (n == 4)
            return false;
        const double v = vbVal(field);
        depth[n++] = v == 0 ? 0.0 : -v;
    }
    return n == 4;
}

bool allFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// A number: not NaN, finite, and not negative where the window's box refuses the minus key
// and the engine has no check of its own. Empty when acceptable.
std::string numberProblem(const char* name, double v, bool mayBeNegative) {
    if (std::isnan(v))
        return std::string(name) + " is not a number";
    if (std::isinf(v))
        return std::string(name) + " must be finite";
    if (!mayBeNegative && v < 0)
        return std::string(name) + " must not be negative";
    return {};
}

std::string radiusProblem(const char* name, double r) {
    if (std::isnan(r))
        return std::string(name) + " is not a number";
    if (std::isinf(r) && r < 0)
        return std::string(name) + " must be finite, or +inf for a flat surface";
    return {};
}

// An optional length (D1, D2): NaN means not given.
std::string optionalLengthProblem(const char* name, double v) {
    if (std::isnan(v))
        return {};
    return numberProblem(name, v, false);
}

std::string firstProblem(std::initializer_list<std::string> problems) {
    for (const std::string& p : problems)
        if (!p.empty())
            return p;
    return {};
}

// An allowed stress is optional; when given it must be a positive number.
std::string allowedStressProblem(const char* name, double v) {
    if (std::isnan(v))
        return {};
    if (!std::isfinite(v) || v <= 0)
        return std::string(name) + " must be a positive number of Pa";
    return {};
}

// The options of every case: no load-cycle factors, as the window without a lubrication
// regime, so no hardness (which the module does not give) and no modulus warning for it.
CalculationOptions caseOptions() {
    CalculationOptions opt;
    opt.dblLoadFactor1 = 0;
    opt.dblLoadFactor2 = 0;
    return opt;
}

// The slip option of a case: sliding with a friction coefficient (none without), or partial
// slip or no slip, which take the tangential force.
void slipOptions(int slip, double friction, double force, CalculationInputs& in, CalculationOptions& opt) {
    opt.traction = slip != kSlipFull || friction > 0;
    opt.fullSlip = slip == kSlipFull;
    in.uFric = opt.traction ? friction : 0.0;
    in.dblFtan = force;
}

std::string slipProblem(int slip, double force) {
    if (slip < kSlipFull || slip > kSlipNone)
        return "slip must be \"full\", \"partial\" or \"none\"";
    return numberProblem("tangential_force", force, false);
}

// The rows of the tangential-force stage.
SlipRows slipRows(const TangentialLoad& t) {
    SlipRows r;
    if (!t.computed)
        return r;
    const SlipSolution& sol = t.solution;
    if (sol.line) {
        r.stickHalfWidth = sol.dblStickHalfWidth;
    } else {
        r.stickA = sol.dblStickA;
        r.stickB = sol.dblStickB;
    }
    if (sol.displacementDefined) {
        r.tangentialDisplacement = sol.dblDeltaT;
        r.tangentialStiffnessAtLoad = sol.dblCtLoad;
    }
    r.frettingEnergy = sol.dblFrettingEnergy;
    return r;
}

// The engine's inputs of a point case, as the window stores them.
CalculationInputs pointInputs(const PointCase& c, CalculationOptions& opt) {
    CalculationInputs in;
    in.dblR11 = engineRadius(c.R1x);
    in.dblR12 = engineRadius(c.R1y);
    in.dblR21 = engineRadius(c.R2x);
    in.dblR22 = engineRadius(c.R2y);
    in.dblE1 = c.E1;
    in.dblNu1 = c.nu1;
    in.dblE2 = c.E2;
    in.dblNu2 = c.nu2;
    in.dblFn = c.Fn;
    in.dblAngle = c.angle;
    in.dblRa1 = c.Ra1;
    in.dblRa2 = c.Ra2;
    slipOptions(c.slip, c.friction, c.tangentialForce, in, opt);
    return in;
}

// The same for a line case; a flat body 2 is the window's "Infinite" box of R2x. Without
// both distances the approach is not asked for and D1, D2 stay 0.
CalculationInputs lineInputs(const LineCase& c, CalculationOptions& opt) {
    const bool haveD = !std::isnan(c.D1) && !std::isnan(c.D2);
    CalculationInputs in;
    in.dblR11 = engineRadius(c.R1);
    in.dblR21 = engineRadius(c.R2);
    opt.chkInf21 = isFlat(c.R2);
    in.dblE1 = c.E1;
    in.dblNu1 = c.nu1;
    in.dblE2 = c.E2;
    in.dblNu2 = c.nu2;
    in.dblFn = c.Fn;
    in.dblLength = c.length;
    in.dblD1 = haveD ? c.D1 : 0.0;
    in.dblD2 = haveD ? c.D2 : 0.0;
    in.dblRa1 = c.Ra1;
    in.dblRa2 = c.Ra2;
    slipOptions(c.slip, c.friction, c.tangentialForce, in, opt);
    return in;
}

// The window's rule for the larger semi-axis of a point contact, on the stored radii.
bool aAlongX(const CalculationInputs& in) {
    const RadiusPattern p = radiusPattern(false, in.dblR11, in.dblR12, in.dblR21, in.dblR22, false);
    return semiAxisAlongX(in.dblR11, in.dblR12, in.dblR21, in.dblR22, p.infinite12, p.infinite21, p.infinite22);
}

// The window's validity texts after an engine run, as calvoro-cli lists them; none after a
// failed radius check, where the window shows no marks. judgeDatums false leaves out D1 and
// D2, which were not given.
std::vector<std::string> validityWarnings(const CalculationInputs& in, const CalculationResults& res,
                                          ValidityContext ctx, bool judgeDatums) {
    if (res.bBadRadii)
        return {};
    ctx.semiAxisAlongX = ctx.lineContact || aAlongX(in);
    ValidityVerdicts verdicts = checkValidityVerdicts(in, res, ctx, ValidityVerdicts());
    if (!judgeDatums)
        verdicts.d1OK = verdicts.d2OK = true;
    return englishLines(validityMessageLines(in, res, ctx, verdicts, true));
}

// The film and the strength margins of a calculated case: the run's closed forms on the
// engine's results and the roughness correction it applied, as calvoro-cli adds them. The
// film's warning (an ellipticity outside the fitted range) joins the case's warnings.
FilmOutcome filmOutcome(const CalculationInputs& in, bool haveDatums, const FilmCase& film, double sigmaMax1,
                        double sigmaMax2, RunResults& r, const PointContactState& point, const LineContactState& line,
                        std::vector<std::string>& warnings) {
    const bool isLine = r.contact == ContactKind::Line;
    RunInputs ri;
    ri.contact = r.contact;
    ri.R1x = in.dblR11;
    ri.R1y = isLine ? kFlatRadius : in.dblR12;
    ri.R2x = in.dblR21;
    ri.R2y = isLine ? kFlatRadius : in.dblR22;
    ri.angle = in.dblAngle;
    ri.E1 = in.dblE1;
    ri.E2 = in.dblE2;
    ri.nu1 = in.dblNu1;
    ri.nu2 = in.dblNu2;
    ri.Fn = in.dblFn;
    ri.length = in.dblLength;
    if (isLine && haveDatums) {
        ri.D1 = in.dblD1;
        ri.D2 = in.dblD2;
    }
    ri.Ra1 = in.dblRa1;
    ri.Ra2 = in.dblRa2;
    if (!std::isnan(sigmaMax1))
        ri.allowedStress1 = sigmaMax1;
    if (!std::isnan(sigmaMax2))
        ri.allowedStress2 = sigmaMax2;
    if (film.wanted) {
        FilmInputs f;
        f.speed1 = film.speed1;
        f.speed2 = film.speed2;
        f.eta0 = film.eta0;
        f.alpha = film.alpha;
        f.Ra1 = film.Ra1;
        f.Ra2 = film.Ra2;
        f.entrainment = film.alongA ? Entrainment::AlongA : Entrainment::AlongB;
        ri.film = f;
    }
    r.outcome = CalculationOutcome::Succeeded;
    r.maximaComputed = true;
    addFilmAndMargins(ri, point, line, r);

    FilmOutcome o;
    const FilmResults& fr = r.film;
    if (fr.computed) {
        o.central = fr.central;
        o.minimum = fr.minimum;
        if (fr.lineContact)
            o.minimumDowsonHigginson = fr.minimumDowsonHigginson;
        if (fr.lambdaDefined)
            o.lambda = fr.lambda;
        o.regime = lubricationRegimeName(fr.suggested);
    } else if (film.wanted) {
        const int problem = filmProblemLanguageLine(fr.problem);
        if (problem >= 0)
            o.message = englishLine(problem);
    }
    for (int body = 0; body < 2; ++body) {
        const BodyMargins& m = r.margins.body[body];
        if (m.vonMises.defined)
            o.safetyFactor[body] = m.vonMises.safetyFactor;
        if (m.vonMises.forceDefined)
            o.forceAtAllowed[body] = m.vonMises.forceAtAllowed;
        if (m.tresca.defined)
            o.safetyFactorTresca[body] = m.tresca.safetyFactor;
        if (m.tresca.forceDefined)
            o.forceAtAllowedTresca[body] = m.tresca.forceAtAllowed;
    }
    for (const RunWarning& w : r.warnings)
        if (w.kind == WarningKind::FilmEllipticity)
            warnings.push_back(englishLine(warningLanguageLine(w, true)));
    return o;
}

} // namespace

std::string pointInputProblem(const PointCase& c) {
    std::string p = firstProblem(
        {radiusProblem("R1x", c.R1x), radiusProblem("R1y", c.R1y), radiusProblem("R2x", c.R2x),
         radiusProblem("R2y", c.R2y), numberProblem("E1", c.E1, true), numberProblem("nu1", c.nu1, true),
         numberProblem("E2", c.E2, true), numberProblem("nu2", c.nu2, true), numberProblem("Fn", c.Fn, false),
         numberProblem("angle", c.angle, true), numberProblem("Ra1", c.Ra1, false), numberProblem("Ra2", c.Ra2, false),
         numberProblem("friction", c.friction, false), allowedStressProblem("sigma_max1", c.sigmaMax1),
         allowedStressProblem("sigma_max2", c.sigmaMax2), slipProblem(c.slip, c.tangentialForce)});
    if (!p.empty())
        return p;
    // The window's rules: the angle range, then a contact type for the radii.
    CalculationOptions opt = caseOptions();
    const InputRule rule = checkInputRules(false, pointInputs(c, opt), false);
    return rule == InputRule::Accepted ? std::string() : inputRuleText(rule);
}

std::string lineInputProblem(const LineCase& c) {
    std::string p = firstProblem(
        {radiusProblem("R1", c.R1), radiusProblem("R2", c.R2), numberProblem("E1", c.E1, true),
         numberProblem("nu1", c.nu1, true), numberProblem("E2", c.E2, true), numberProblem("nu2", c.nu2, true),
         numberProblem("Fn", c.Fn, false), numberProblem("length", c.length, true), optionalLengthProblem("D1", c.D1),
         optionalLengthProblem("D2", c.D2), numberProblem("Ra1", c.Ra1, false), numberProblem("Ra2", c.Ra2, false),
         numberProblem("friction", c.friction, false), allowedStressProblem("sigma_max1", c.sigmaMax1),
         allowedStressProblem("sigma_max2", c.sigmaMax2), slipProblem(c.slip, c.tangentialForce)});
    if (!p.empty())
        return p;
    CalculationOptions opt = caseOptions();
    const CalculationInputs in = lineInputs(c, opt);
    const InputRule rule = checkInputRules(true, in, opt.chkInf21);
    if (rule != InputRule::Accepted)
        return inputRuleText(rule);
    // The window's length box (a fixed text) and its roughness boxes of a concave line contact.
    if (c.length <= 0)
        return "Length must be >0.";
    if ((c.Ra1 > 0 || c.Ra2 > 0) && (c.R1 < 0 || c.R2 < 0))
        return englishLine(kRoughnessConcaveLineLine);
    return {};
}

PointOutcome solvePointContact(const PointCase& c) {
    PointOutcome o;
    try {
        o.message = pointInputProblem(c);
        if (!o.message.empty())
            return o;

        CalculationOptions opt = caseOptions();
        CalculationInputs in = pointInputs(c, opt);
        opt.subsurfaceMaxima = c.maxima;
        // Partial slip and no slip: the engine runs the normal load (or full slip, when the
        // force makes partial slip slide) and the tangential-force stage follows.
        const bool slipStage = c.slip != kSlipFull;
        if (slipStage)
            prepareEngineRun(c.slip, c.tangentialForce, in, opt);
        // A fresh engine for every case, as calvoro-cli uses: nothing of an earlier case (the
        // previous axis ratio, kept maxima) can reach this one, whichever worker runs it.
        PointContactEngine engine;
        MemoryErrorLog log;
        engine.host.errorLog = &log;
        engine.host.languageLine = englishLine;
        bool iterationLimit = false;
        engine.host.iterationLimitExceeded = [&iterationLimit] { iterationLimit = true; };
        CalculationResults res;
        bool ok = engine.calcHertz(in, opt, res);
        TangentialLoad load;
        std::string stageMessage;
        if (ok && slipStage &&
            !applyTangentialLoadPoint(engine, in, opt, c.slip, c.tangentialForce, res, load, stageMessage,
                                      engine.host)) {
            ok = false;
            res.strErrorMessage = stageMessage;
        }

        ValidityContext ctx;
        // The allowed stresses are judged against the maxima: not without them.
        ctx.hasSigmaMax1 = c.maxima && !std::isnan(c.sigmaMax1);
        ctx.hasSigmaMax2 = c.maxima && !std::isnan(c.sigmaMax2);
        ctx.sigmaMax1 = c.sigmaMax1;
        ctx.sigmaMax2 = c.sigmaMax2;
        ctx.misesMax1 = res.dMisesMax1;
        ctx.misesMax2 = res.dMisesMax2;
        ctx.partialSlipSlides =
            load.computed && c.slip == kSlipPartial && load.solution.verdict == SlipVerdict::FullSlip;
        o.warnings = validityWarnings(in, res, ctx, true);
        if (iterationLimit)
            o.warnings.insert(o.warnings.begin(), kIterationLimitText);
        // The window shows the warnings with a failed run as well, and so do we.
        auto failed = [&o](std::string message) {
            o.message = std::move(message);
            return o;
        };
        // A run-time error trapped in a stage whose flag the pipeline does not test leaves
        // that stage's numbers unfinished: such a case is not valid either. Results that the
        // roughness makes unreliable are shown by the window, with its warning; so here.
        if (!ok || !log.entries.empty())
            return failed(failureMessage(res.strErrorMessage, res.bBadRadii, log));

        // Without the maxima their numbers stay NaN and the depth text is empty.
        double depth[4] = {kNaN, kNaN, kNaN, kNaN};
        if (c.maxima && !depthsFromText(res.sDepth, depth))
            return failed(noValidResults());
        PointOutcome r;
        r.warnings = o.warnings;
        r.circular = res.bCircular;
        r.a = res.dblRadiusA;
        r.b = res.dblRadiusB;
        r.bOverA = res.dblRadiusB / res.dblRadiusA;
        r.p0 = res.dblSigmaMax;
        r.pMean = engine.state().dblSigmaGem;
        r.approach = res.dblDelta;
        r.stiffness = res.dblCz;
        r.energy = res.dblEnergy;
        if (!opt.traction && in.uFric == 0) {
            // The engine gives the compliances along a and b; the window shows them along the
            // x and y directions of the bodies.
            double cx = res.dblComplX, cy = res.dblComplY;
            if (!aAlongX(in))
                std::swap(cx, cy);
            r.tangentialStiffness[0] = cx > 0 ? 1 / cx : kNaN;
            r.tangentialStiffness[1] = cy > 0 ? 1 / cy : kNaN;
            if (!allFinite({r.tangentialStiffness[0], r.tangentialStiffness[1]}))
                return failed(noValidResults());
        }
        if (c.maxima) {
            r.shearMax[0] = res.dShearMax1;
            r.shearMax[1] = res.dShearMax2;
            r.misesMax[0] = res.dMisesMax1;
            r.misesMax[1] = res.dMisesMax2;
            // The depth text lists shear 1, shear 2, von Mises 1, von Mises 2.
            r.shearDepth[0] = depth[0];
            r.shearDepth[1] = depth[1];
            r.misesDepth[0] = depth[2];
            r.misesDepth[1] = depth[3];
        }
        // Without slip the stresses at the ends of b have no finite value; the end of a keeps
        // its normal-load value.
        const double unbounded = load.edgeUnbounded ? kNaN : 1.0;
        r.tensile[0][0] = res.dblTensA1;
        r.tensile[0][1] = res.dblTensB1 * unbounded;
        r.tensile[1][0] = res.dblTensA2;
        r.tensile[1][1] = res.dblTensB2 * unbounded;
        r.slipRows = slipRows(load);
        if (!allFinite({r.tensile[0][0], r.tensile[1][0]}) ||
            (!load.edgeUnbounded && !allFinite({r.tensile[0][1], r.tensile[1][1]})))
            return failed(noValidResults());
        if (!allFinite({r.a, r.b, r.bOverA, r.p0, r.pMean, r.approach, r.stiffness, r.energy}) ||
            (c.maxima && !allFinite({r.shearMax[0], r.shearMax[1], r.misesMax[0], r.misesMax[1], depth[0], depth[1],
                                     depth[2], depth[3]})))
            return failed(noValidResults());
        RunResults run;
        run.contact = ContactKind::Point;
        run.a = r.a;
        run.b = r.b;
        run.circular = r.circular;
        run.maxima[0] = {{r.shearMax[0], r.shearDepth[0]}, {r.misesMax[0], r.misesDepth[0]}};
        run.maxima[1] = {{r.shearMax[1], r.shearDepth[1]}, {r.misesMax[1], r.misesDepth[1]}};
        r.film = filmOutcome(in, false, c.film, c.sigmaMax1, c.sigmaMax2, run, engine.state(), LineContactState(),
                             r.warnings);
        r.valid = true;
        return r;
    } catch (const std::exception& e) {
        PointOutcome failed;
        failed.message = noValidResults() + " (" + e.what() + ")";
        return failed;
    } catch (...) {
        PointOutcome failed;
        failed.message = noValidResults();
        return failed;
    }
}

LineOutcome solveLineContact(const LineCase& c) {
    LineOutcome o;
    try {
        o.message = lineInputProblem(c);
        if (!o.message.empty())
            return o;

        const bool haveD = !std::isnan(c.D1) && !std::isnan(c.D2);
        CalculationOptions opt = caseOptions();
        CalculationInputs in = lineInputs(c, opt);
        const bool slipStage = c.slip != kSlipFull;
        if (slipStage)
            prepareEngineRun(c.slip, c.tangentialForce, in, opt);
        LineContactEngine engine;
        MemoryErrorLog log;
        engine.host.errorLog = &log;
        engine.host.languageLine = englishLine;
        CalculationResults res;
        bool ok = engine.calcLineHertz(in, opt, res);
        TangentialLoad load;
        std::string stageMessage;
        if (ok && slipStage &&
            !applyTangentialLoadLine(engine, in, opt, c.slip, c.tangentialForce, res, load, stageMessage,
                                     engine.host)) {
            ok = false;
            res.strErrorMessage = stageMessage;
        }

        std::array<double, 11> lr = engine.state().dblLineResults;
        // The stage's maxima and depths stand in the result texts.
        if (load.computed) {
            double stress[4], depth[4];
            if (depthsFromText(res.sStressMaxLine, stress) && depthsFromText(res.sDepth, depth))
                for (int i = 0; i < 4; ++i) {
                    lr[i] = -stress[i];
                    lr[4 + i] = -depth[i];
                }
        }
        ValidityContext ctx;
        ctx.lineContact = true;
        ctx.hasSigmaMax1 = c.maxima && !std::isnan(c.sigmaMax1);
        ctx.hasSigmaMax2 = c.maxima && !std::isnan(c.sigmaMax2);
        ctx.sigmaMax1 = c.sigmaMax1;
        ctx.sigmaMax2 = c.sigmaMax2;
        ctx.misesMax1 = lr[2];
        ctx.misesMax2 = lr[3];
        ctx.partialSlipSlides =
            load.computed && c.slip == kSlipPartial && load.solution.verdict == SlipVerdict::FullSlip;
        o.warnings = validityWarnings(in, res, ctx, haveD);
        auto failed = [&o](std::string message) {
            o.message = std::move(message);
            return o;
        };
        if (!ok || !log.entries.empty())
            return failed(failureMessage(res.strErrorMessage, res.bBadRadii, log));

        LineOutcome r;
        r.warnings = o.warnings;
        r.b = res.dblContactWidth;
        r.p0 = res.dblSigmaMax;
        // The stiffness model needs both distances; the driver does not apply it to a concave
        // body. (Body 1 is never flat: the window's rules refuse that.)
        const bool approachModel = haveD && c.R1 > 0 && c.R2 > 0;
        if (approachModel) {
            r.approach = res.dblDelta;
            r.stiffness = res.dblCz;
            r.energy = res.dblEnergy;
        }
        for (int body = 0; c.maxima && body < 2; ++body) {
            r.shearMax[body] = lr[body];
            r.misesMax[body] = lr[2 + body];
            r.shearDepth[body] = lr[4 + body] == 0 ? 0.0 : -lr[4 + body];
            r.misesDepth[body] = lr[6 + body] == 0 ? 0.0 : -lr[6 + body];
        }
        r.tensile = load.edgeUnbounded ? kNaN : res.dblTensLine;
        r.slipRows = slipRows(load);
        if (!allFinite({r.b, r.p0, load.edgeUnbounded ? 0.0 : r.tensile}) ||
            (c.maxima && !allFinite({r.shearMax[0], r.shearMax[1], r.misesMax[0], r.misesMax[1], r.shearDepth[0],
                                     r.shearDepth[1], r.misesDepth[0], r.misesDepth[1]})) ||
            (approachModel && !allFinite({r.approach, r.stiffness, r.energy})))
            return failed(noValidResults());
        RunResults run;
        run.contact = ContactKind::Line;
        run.b = r.b;
        for (int body = 0; body < 2; ++body)
            run.maxima[body] = {{r.shearMax[body], r.shearDepth[body]}, {r.misesMax[body], r.misesDepth[body]}};
        r.film = filmOutcome(in, haveD, c.film, c.sigmaMax1, c.sigmaMax2, run, PointContactState(), engine.state(),
                             r.warnings);
        r.valid = true;
        return r;
    } catch (const std::exception& e) {
        LineOutcome failed;
        failed.message = noValidResults() + " (" + e.what() + ")";
        return failed;
    } catch (...) {
        LineOutcome failed;
        failed.message = noValidResults();
        return failed;
    }
}

bool pointStressAt(double a, double b, double p0, double nu, double mu, bool circular, double x, double y, double z,
                   double out[6]) {
    std::fill(out, out + 6, kNaN);
    try {
        if (!allFinite({a, b, p0, nu, mu, x, y, z}) || z < 0 || !(b > 0) || !(a >= b))
            return false;
        // The engine's field is normalised on the semi-axis along its x, which it lays along b
        // (as the full-slip stage does), so its x is our y and its y our x.
        MemoryErrorLog log;
        EngineHost host;
        host.errorLog = &log;
        StressComponents s;
        const double beta = circular ? 1.0 : a / b;
        // At the depth asked, also within the first thousandth of b, which the engine's own grids
        // take as the surface.
        if (!stressAtDepth(nu, beta, y / b, x / b, z / b, s, host) || !log.entries.empty())
            return false;
        const double v[6] = {(s.SYn + mu * s.SYt) * p0,   (s.SXn + mu * s.SXt) * p0,   (s.SZn + mu * s.SZt) * p0,
                             (s.TXYn + mu * s.TXYt) * p0, (s.TXZn + mu * s.TXZt) * p0, (s.TYZn + mu * s.TYZt) * p0};
        for (double c : v)
            if (!std::isfinite(c))
                return false;
        std::copy(v, v + 6, out);
        return true;
    } catch (...) {
        std::fill(out, out + 6, kNaN);
        return false;
    }
}

bool lineStressAt(double b, double p0, double nu, double mu, double x, double z, double out[6]) {
    std::fill(out, out + 6, kNaN);
    try {
        if (!allFinite({b, p0, nu, mu, x, z}) || z < 0 || !(b > 0))
            return false;
        // The engine's field routines fill grids; a grid of one interval whose corners all lie
        // on the point gives the point's stresses with the engine's own formulas.
        LineContactState st;
        st.dblSigmaMaxLine = p0;
        st.dblB = b;
        MemoryErrorLog log;
        EngineHost host;
        host.errorLog = &log;
        calcSubSurfN(st, 1, 1, x, x, z, z, nu, host);
        calcSubSurfT(st, 1, 1, x, x, z, z, nu, mu, "Full", host);
        if (!log.entries.empty() || st.StressesN.cols == 0 || st.StressesT.cols == 0)
            return false;
        // Grid rows: x, z, sigma_x, sigma_z, sigma_y, tau_xz.
        auto sum = [&](int row) { return st.StressesN.at(row, 0) + st.StressesT.at(row, 0); };
        const double v[6] = {sum(2), sum(4), sum(3), 0.0, 0.0, sum(5)};
        for (double c : v)
            if (!std::isfinite(c))
                return false;
        std::copy(v, v + 6, out);
        return true;
    } catch (...) {
        std::fill(out, out + 6, kNaN);
        return false;
    }
}

void forEachIndex(std::size_t count, std::size_t chunk, const std::function<void(std::size_t)>& work) {
    if (chunk == 0)
        chunk = 1;
    const std::size_t chunks = (count + chunk - 1) / chunk;
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t workers = std::min(cores, chunks);
    std::atomic<std::size_t> next{0};
    auto run = [&] {
        for (;;) {
            const std::size_t begin = next.fetch_add(chunk);
            if (begin >= count)
                return;
            const std::size_t end = std::min(count, begin + chunk);
            for (std::size_t i = begin; i < end; ++i)
                work(i);
        }
    };
    if (workers <= 1) {
        run();
        return;
    }
    std::vector<std::thread> threads;
    threads.reserve(workers - 1);
    try {
        for (std::size_t t = 1; t < workers; ++t)
            threads.emplace_back(run);
    } catch (const std::system_error&) {
        // No more threads to be had: the ones running and this one share the work.
    }
    run();
    for (std::thread& t : threads)
        t.join();
}

} // namespace calvoro
