// The one calculation run: input rules, the point or line engine, the tangential-force stage,
// the hardness, the validity verdicts and warnings, and the typed results (SI units).
#include "run/calculationrun.h"

#include "engine/common.h"
#include "engine/textformat.h"
#include "language/english/englishtexts.h"
#include "run/filmstrength.h"
#include "run/rules/contactrules.h"
#include "run/rules/inputrules.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <utility>

namespace calvoro {

namespace {

// Language lines of the run's own messages.
constexpr int kNoValidResultsLine = kNoValidResultsRuleLine;
constexpr int kInvalidCombinationLine = 152;
// An input whose size the calculation cannot take; %1: the input's caption.
constexpr int kInputTooSmallLine = 710;
constexpr int kInputTooLargeLine = 711;
// Captions of the inputs those messages name.
constexpr int kRadius1xCaption = 43;
constexpr int kRadius1yCaption = 44;
constexpr int kRadius2xCaption = 45;
constexpr int kRadius2yCaption = 46;
constexpr int kForceCaption = 102;
constexpr int kLengthCaption = 104;
constexpr int kFrictionCaption = 129;
constexpr int kTangentialForceCaption = 419;
constexpr int kModulus1Caption = 480;
constexpr int kModulus2Caption = 481;
constexpr int kRoughness1Caption = 506;
constexpr int kRoughness2Caption = 507;

// The sizes of the inputs the calculation's arithmetic holds, in SI base units. The semi-axes,
// pressure, approach and energy are powers of up to 5/3 of the force, the moduli and the radii
// (a^3 = 3 F R / 4 E*), and the stages multiply a few of those again: inputs within 1e-30 to 1e30
// keep every step far inside the range of doubles (1e-308 to 1e308), where a force or modulus of
// 1e300 or 1e-300, a radius of 1e-300 or a length of either overflows or leaves no contact.
constexpr double kSmallestSize = 1e-30;
constexpr double kLargestSize = 1e30;

// A language line with its "%1" replaced by `text`.
std::string withArgument(std::string line, const std::string& text) {
    const std::size_t at = line.find("%1");
    if (at != std::string::npos)
        line.replace(at, 2, text);
    return line;
}

// The caption of an input as its label reads, without a trailing " =".
std::string captionText(const EngineHost& host, int line) {
    std::string text = host.text(line);
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, " =") == 0)
        text.resize(text.size() - 2);
    return text;
}

// The first input whose size lies beyond what the calculation takes, as the message naming it;
// empty when all fit. 0 stays what it is (the engines and rules judge it), and so does a flat radius
// and an input the options do not use.
std::string inputSizeProblem(const RunInputs& ri, const EngineHost& host) {
    const bool line = ri.contact == ContactKind::Line;
    struct Size {
        double value;
        int caption;
        bool radius;     // a radius: flat from kInfiniteRadius on, so no bound above
        bool lowerBound; // a size below kSmallestSize is refused as well
    };
    const Size sizes[] = {
        {ri.R1x, kRadius1xCaption, true, true},
        {line ? 0.0 : ri.R1y, kRadius1yCaption, true, true},
        {ri.R2x, kRadius2xCaption, true, true},
        {line ? 0.0 : ri.R2y, kRadius2yCaption, true, true},
        {ri.E1, kModulus1Caption, false, true},
        {ri.E2, kModulus2Caption, false, true},
        {ri.Fn, kForceCaption, false, true},
        {line ? ri.length : 0.0, kLengthCaption, false, true},
        {frictionActing(ri.slip, ri.friction), kFrictionCaption, false, false},
        {tangentialForceActing(ri.slip, ri.tangentialForce), kTangentialForceCaption, false, false},
        {ri.Ra1, kRoughness1Caption, false, false},
        {ri.Ra2, kRoughness2Caption, false, false},
    };
    for (const Size& s : sizes) {
        const double size = std::fabs(s.value);
        if (size == 0 || !std::isfinite(size))
            continue;
        if (s.lowerBound && size < kSmallestSize)
            return withArgument(host.text(kInputTooSmallLine), captionText(host, s.caption));
        if (!s.radius && size > kLargestSize)
            return withArgument(host.text(kInputTooLargeLine), captionText(host, s.caption));
    }
    return {};
}

// What the engines are given for a run: their inputs and options, and the tangential-force stage.
struct EngineRun {
    CalculationInputs in;
    CalculationOptions opt;
    SlipOption slip = SlipOption::None; // the option as it acts
    int slipMode = kSlipFull;           // the stage's slip option (partial or none) when slipStage
    bool slipStage = false;
    double Q = 0; // the tangential force of the stage, N
};

double engineRadius(double r) {
    return isFlatRadius(r) ? kInfiniteRadius : r;
}

bool hasApproachModel(const RunInputs& ri) {
    return ri.D1.has_value() && ri.D2.has_value();
}

bool hardnessAsked(const RunInputs& ri) {
    return ri.maximaWanted && ri.loadCycles && ri.loadCycles->body1 > 0 && ri.loadCycles->body2 > 0;
}

EngineRun engineRunOf(const RunInputs& ri) {
    EngineRun e;
    const bool line = ri.contact == ContactKind::Line;
    CalculationInputs& in = e.in;
    CalculationOptions& opt = e.opt;
    in.dblR11 = engineRadius(ri.R1x);
    in.dblR21 = engineRadius(ri.R2x);
    // A line contact's cylinders are straight along y.
    in.dblR12 = line ? kInfiniteRadius : engineRadius(ri.R1y);
    in.dblR22 = line ? kInfiniteRadius : engineRadius(ri.R2y);
    in.dblE1 = ri.E1;
    in.dblE2 = ri.E2;
    in.dblNu1 = ri.nu1;
    in.dblNu2 = ri.nu2;
    in.dblFn = ri.Fn;
    // No roughness is calculated with a concave radius (a line contact is refused before).
    if (line || !roughnessLeftOut(false, in.dblR11, in.dblR12, in.dblR21, in.dblR22, ri.Ra1, ri.Ra2)) {
        in.dblRa1 = ri.Ra1;
        in.dblRa2 = ri.Ra2;
    }
    if (line) {
        in.dblLength = ri.length;
        // Without both distances there is no approach model: the engine measures nothing.
        if (hasApproachModel(ri)) {
            in.dblD1 = *ri.D1;
            in.dblD2 = *ri.D2;
        }
        opt.chkInf21 = isFlatRadius(ri.R2x);
    } else {
        in.dblAngle = ri.angle;
    }
    const SlipOption slip = slipActing(ri.slip, ri.motion == Motion::Rolling, ri.friction);
    e.slip = slip;
    in.uFric = frictionActing(slip, ri.friction);
    in.dblFtan = tangentialForceActing(slip, ri.tangentialForce);
    const bool force = slip == SlipOption::PartialSlip || slip == SlipOption::NoSlip;
    opt.traction = slip != SlipOption::None;
    opt.fullSlip = slip == SlipOption::Sliding;
    opt.rolling = ri.motion == Motion::Rolling;
    opt.freeRolling = ri.rolling == RollingKind::Free;
    // The results come from the results' grid; the graph window computes its own.
    opt.bGraphsOpen = false;
    opt.iResol = 0;
    // Without the maxima the engines skip them (and the hardness), not only the results.
    opt.subsurfaceMaxima = ri.maximaWanted;
    opt.dblLoadFactor1 = ri.loadCycles ? ri.loadCycles->body1 : 0.0;
    opt.dblLoadFactor2 = ri.loadCycles ? ri.loadCycles->body2 : 0.0;
    if (force) {
        // The engine runs the normal load (or full slip, when the force makes partial slip
        // slide) and the tangential-force stage follows.
        e.slipStage = true;
        e.slipMode = slipModeOf(slip);
        e.Q = ri.tangentialForce;
        prepareEngineRun(e.slipMode, e.Q, in, opt);
    }
    return e;
}

// Every input but the normal force is the same.
bool sameButForce(const CalculationInputs& a, const CalculationInputs& b) {
    CalculationInputs c = a;
    c.dblFn = b.dblFn;
    const double* pa[] = {&c.dblR11, &c.dblR12, &c.dblR21, &c.dblR22, &c.dblD1,    &c.dblD2,
                          &c.dblE1,  &c.dblE2,  &c.dblNu1, &c.dblNu2, &c.dblFn,    &c.dblLength,
                          &c.dQx,    &c.uFric,  &c.dblRa1, &c.dblRa2, &c.dblAngle, &c.dblFtan};
    const double* pb[] = {&b.dblR11, &b.dblR12, &b.dblR21, &b.dblR22, &b.dblD1,    &b.dblD2,
                          &b.dblE1,  &b.dblE2,  &b.dblNu1, &b.dblNu2, &b.dblFn,    &b.dblLength,
                          &b.dQx,    &b.uFric,  &b.dblRa1, &b.dblRa2, &b.dblAngle, &b.dblFtan};
    for (std::size_t i = 0; i < sizeof pa / sizeof pa[0]; ++i)
        if (*pa[i] != *pb[i])
            return false;
    return true;
}

bool allFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// The depth coordinates of the engine's or the stage's maxima, where it gave them.
void setDepthsOf(const CalculationResults& res, RunResults& r) {
    if (!res.depthsGiven)
        return;
    r.maxima[0].shear.z = res.depthZ[0];
    r.maxima[1].shear.z = res.depthZ[1];
    r.maxima[0].mises.z = res.depthZ[2];
    r.maxima[1].mises.z = res.depthZ[3];
}

// The hardness as the results carry it: asked for, so no figures is "no value".
Hardness hardnessOf(const HardnessFigures& figures) {
    Hardness h;
    switch (figures.state) {
    case HardnessFigures::State::None:
        h.state = HardnessState::NoValue;
        break;
    case HardnessFigures::State::Unrealistic:
        h.state = HardnessState::Unrealistic;
        break;
    case HardnessFigures::State::Values:
        h.state = HardnessState::Values;
        for (std::size_t body = 0; body < 2; ++body)
            h.body[body] = {figures.figures[3 * body], figures.figures[3 * body + 1], figures.figures[3 * body + 2]};
        break;
    }
    return h;
}

FreeRollingShear freeRollingShear(double relative, double depth, double p0) {
    FreeRollingShear f;
    f.computed = true;
    f.relative = relative;
    f.stress = relative * p0;
    f.depth = depth;
    return f;
}

// The point engine's results (and the stage's, which replaced some) as typed values.
void fillPoint(const EngineRun& e, const CalculationResults& res, const PointContactEngine& engine, RunResults& r) {
    const PointContactState& st = engine.state();
    r.a = res.dblRadiusA;
    r.b = res.dblRadiusB;
    r.bOverA = res.dblRadiusA != 0 ? res.dblRadiusB / res.dblRadiusA : 0.0;
    const CalculationInputs& in = e.in;
    // Circular by the engine (a = b), or by the curvatures at the angle.
    r.circular = res.bCircular || circularByCurvatures(in.dblR11, in.dblR12, in.dblR21, in.dblR22, in.dblAngle);
    r.p0 = res.dblSigmaMax;
    r.pMean = st.dblSigmaGem;
    r.approachDefined = true;
    r.approach = res.dblDelta;
    r.stiffness = res.dblCz;
    r.energy = res.dblEnergy;

    // The engine computes the contact's compliances along a and b in every run. They are its
    // tangential stiffness only while no friction acts: a stuck contact (no slip) or none sliding;
    // under a sliding or partially slipping friction the window hides them.
    TangentialStiffness& t = r.tangential;
    t.defined = tangentialStiffnessDefined(e.slip, in.uFric);
    t.complianceA = res.dblComplX;
    t.complianceB = res.dblComplY;
    t.complianceX = r.aAlongX ? res.dblComplX : res.dblComplY;
    t.complianceY = r.aAlongX ? res.dblComplY : res.dblComplX;
    t.stiffnessX = t.complianceX != 0 ? 1 / t.complianceX : 0.0;
    t.stiffnessY = t.complianceY != 0 ? 1 / t.complianceY : 0.0;
    if (!t.defined && !allFinite({t.complianceA, t.complianceB, t.stiffnessX, t.stiffnessY}))
        t = TangentialStiffness();

    r.maxima[0] = {{res.dShearMax1, 0}, {res.dMisesMax1, 0}};
    r.maxima[1] = {{res.dShearMax2, 0}, {res.dMisesMax2, 0}};
    setDepthsOf(res, r);
    r.edgeTension[0] = {res.dblTensA1, res.dblTensB1};
    r.edgeTension[1] = {res.dblTensA2, res.dblTensB2};

    // Free rolling: the engine gives the shear per unit of p0, along b (and along a unless the
    // contact is circular, which has the one value).
    if (e.opt.rolling && e.opt.freeRolling) {
        r.freeRolling.computed = true;
        r.freeRolling.alongB = freeRollingShear(res.dStressTzx, res.dTzxZ, r.p0);
        if (st.dBeta != 1)
            r.freeRolling.alongA = freeRollingShear(res.dStressTzy, res.dTzyZ, r.p0);
    }
}

void fillLine(const RunInputs& ri, const EngineRun& e, const CalculationResults& res, const LineContactEngine& engine,
              const TangentialLoad& load, RunResults& r) {
    const auto& lr = engine.state().dblLineResults;
    r.b = res.dblContactWidth;
    r.length = ri.length;
    r.p0 = res.dblSigmaMax;
    // The mean pressure of the elliptical pressure over the band.
    r.pMean = res.dblSigmaMax * 3.14159265358979 / 4;
    // The stiffness model needs both distances and convex (or flat) bodies.
    r.approachDefined = hasApproachModel(ri) && e.in.dblR11 > 0 && e.in.dblR21 > 0;
    if (r.approachDefined) {
        r.approach = res.dblDelta;
        r.stiffness = res.dblCz;
        r.energy = res.dblEnergy;
    }
    // The engine's own maxima, or those of the tangential-force stage that replaced them.
    if (load.computed && load.solution.verdict != SlipVerdict::FullSlip) {
        r.maxima[0] = {{res.dShearMax1, 0}, {res.dMisesMax1, 0}};
        r.maxima[1] = {{res.dShearMax2, 0}, {res.dMisesMax2, 0}};
        setDepthsOf(res, r);
    } else {
        r.maxima[0] = {{lr[0], lr[4]}, {lr[2], lr[6]}};
        r.maxima[1] = {{lr[1], lr[5]}, {lr[3], lr[7]}};
    }
    r.lineTension = res.dblTensLine;
    double tau = 0, zRel = 0, xRel = 0;
    calcFreeRolling(FreeRollingFit::Line, tau, zRel, xRel, 0);
    r.lineFreeRolling.computed = true;
    r.lineFreeRolling.relative = tau;
    r.lineFreeRolling.stress = res.dStressTzxLine;
    r.lineFreeRolling.depth = res.dTzxZLine;
}

// The validity messages as warning kinds, in their order.
std::vector<RunWarning> warningsOfLines(const std::vector<int>& lines) {
    std::vector<RunWarning> out;
    for (int line : lines) {
        RunWarning w;
        bool known = true;
        if (line == kRoughnessTooHighLine)
            w.kind = WarningKind::RoughnessTooHigh;
        else if (line == kLineRoughnessIgnoredLine)
            w.kind = WarningKind::LineRoughnessIgnored;
        else if (line == kRoughnessLeftOutLine)
            w.kind = WarningKind::RoughnessLeftOut;
        else if (line == datumMessageLine(1, DatumVerdict::TooLow))
            w.kind = WarningKind::D1TooLow;
        else if (line == datumMessageLine(1, DatumVerdict::TooHigh))
            w.kind = WarningKind::D1TooHigh;
        else if (line == datumMessageLine(2, DatumVerdict::TooLow))
            w.kind = WarningKind::D2TooLow;
        else if (line == datumMessageLine(2, DatumVerdict::TooHigh))
            w.kind = WarningKind::D2TooHigh;
        else if (line == modulusMessageLine(true))
            w.kind = WarningKind::ModulusTooLow;
        else if (line == modulusBeyondMaterialLine(true))
            w.kind = WarningKind::ModulusBeyondMaterial;
        else if (line == stressExceededMessageLine(1))
            w.kind = WarningKind::StressExceeded1;
        else if (line == stressExceededMessageLine(2))
            w.kind = WarningKind::StressExceeded2;
        else if (line == kFullSlipLine)
            w.kind = WarningKind::PartialSlipSlides;
        else
            known = false;
        for (int band = 0; !known && band < 5; ++band)
            if (line == contactSizeMessageLine(band)) {
                w.kind = WarningKind::ContactSize;
                w.band = band;
                known = true;
            }
        if (known)
            out.push_back(w);
    }
    return out;
}

// No number that is not finite reaches a successful result.
bool resultsFinite(const RunResults& r) {
    if (!allFinite({r.a, r.b, r.bOverA, r.p0, r.pMean, r.approach, r.stiffness, r.energy}))
        return false;
    const TangentialStiffness& t = r.tangential;
    if (t.defined && !allFinite({t.complianceA, t.complianceB, t.stiffnessX, t.stiffnessY}))
        return false;
    for (const BodyMaxima& m : r.maxima)
        if (!allFinite({m.shear.stress, m.shear.z, m.mises.stress, m.mises.z}))
            return false;
    if (!r.slip.edgeUnbounded) {
        for (const EdgeTension& e : r.edgeTension)
            if (!allFinite({e.atA, e.atB}))
                return false;
        if (!std::isfinite(r.lineTension))
            return false;
    }
    for (const FreeRollingShear* f : {&r.freeRolling.alongA, &r.freeRolling.alongB, &r.lineFreeRolling})
        if (!allFinite({f->relative, f->stress, f->depth}))
            return false;
    return true;
}

} // namespace

void CalculationRun::RunLog::writeErrorLog(const std::string& callerText) {
    if (forward)
        forward->writeErrorLog(callerText);
}

void CalculationRun::RunLog::errorTrapped(const std::string& procedure, const std::string& description,
                                          const std::string& entry) {
    errors.push_back({procedure, description, entry});
    writeErrorLog(entry);
}

std::string CalculationRun::RunLog::nowText() const {
    return forward ? forward->nowText() : ErrorLogSink::nowText();
}

CalculationRun::CalculationRun(RunServices services) : m_services(std::move(services)) {
    m_log.forward = m_services.errorLog;
    configureHost(m_point.host);
    configureHost(m_line.host);
}

void CalculationRun::configureHost(EngineHost& h) {
    h.errorLog = &m_log;
    if (m_services.languageLine)
        h.languageLine = m_services.languageLine;
    else
        h.languageLine = englishLine;
    h.progress = m_services.progress;
    h.iterationLimitExceeded = [this] {
        m_iterationLimit = true;
        if (m_services.iterationLimitExceeded)
            m_services.iterationLimitExceeded();
    };
}

RunResults CalculationRun::run(const RunInputs& inputs, bool forceOnly) {
    try {
        m_results = runOnce(inputs, forceOnly);
    } catch (const std::exception& e) {
        // Not an engine error (those are trapped where they happen): memory, a library.
        RunResults r;
        r.contact = inputs.contact;
        r.outcome = CalculationOutcome::TrappedError;
        r.message = m_point.host.text(kNoValidResultsLine);
        TrappedError t;
        t.procedure = "CalculationRun.run";
        t.description = e.what();
        t.entry = errorCallerText(m_log, t.procedure, t.description, {});
        m_log.errorTrapped(t.procedure, t.description, t.entry);
        r.errors.push_back(t);
        m_results = r;
    }
    return m_results;
}

RunResults CalculationRun::runOnce(const RunInputs& ri, bool forceOnly) {
    RunResults r;
    r.contact = ri.contact;
    const bool line = ri.contact == ContactKind::Line;
    EngineRun e = engineRunOf(ri);
    const EngineHost& host = line ? m_line.host : m_point.host;

    // The rules the window applies before it calculates, on the radii as numbers.
    const RadiusPattern pattern =
        radiusPattern(line, e.in.dblR11, e.in.dblR12, e.in.dblR21, e.in.dblR22, e.opt.chkInf21);
    r.contactType = contactTypeName(pattern);
    CalculationInputs asGiven = e.in;
    asGiven.dblRa1 = ri.Ra1;
    asGiven.dblRa2 = ri.Ra2;
    const Refusal refusal = refusalOf(line, asGiven, e.opt.chkInf21);
    if (refusal != Refusal::None) {
        r.outcome = refusal == Refusal::AngleOutOfRange      ? CalculationOutcome::AngleOutOfRange
                    : refusal == Refusal::InvalidCombination ? CalculationOutcome::InvalidCombination
                                                             : CalculationOutcome::Failed;
        r.message = refusalText(refusal, [&host](int n) { return host.text(n); });
        return r;
    }
    const std::string sizeProblem = inputSizeProblem(ri, host);
    if (!sizeProblem.empty()) {
        r.outcome = CalculationOutcome::Failed;
        r.message = sizeProblem;
        return r;
    }

    m_log.errors.clear();
    m_iterationLimit = false;
    bool limitWarned = false;
    CalculationResults res;
    TangentialLoad load;
    bool ok = false;
    std::string stageMessage;
    if (!line) {
        r.aAlongX = semiAxisAlongX(e.in.dblR11, e.in.dblR12, e.in.dblR21, e.in.dblR22, pattern.infinite12,
                                   pattern.infinite21, pattern.infinite22);
        // The axis ratio depends on all but the force: a force-only change reuses that of the
        // last run that solved it, as long as nothing else has changed since.
        e.opt.bFnOnly = forceOnly && m_axisRatioSolved && sameButForce(m_axisRatioInputs, e.in);
        ok = m_point.calcHertz(e.in, e.opt, res);
        if (!e.opt.bFnOnly) {
            m_axisRatioSolved = ok;
            m_axisRatioInputs = e.in;
            m_axisRatioCapped = ok && !res.bLoopsConverged;
            m_axisRatioCapWarned = m_iterationLimit;
        } else if (ok && m_axisRatioCapped) {
            // Results on a ratio whose loops stopped on their cap are no more reliable than it.
            res.bLoopsConverged = false;
            limitWarned = m_axisRatioCapWarned;
        }
        if (ok && e.slipStage &&
            !applyTangentialLoadPoint(m_point, e.in, e.opt, e.slipMode, e.Q, res, load, stageMessage, host)) {
            ok = false;
            res.strErrorMessage = stageMessage;
        }
        fillPoint(e, res, m_point, r);
    } else {
        ok = m_line.calcLineHertz(e.in, e.opt, res);
        if (ok && e.slipStage &&
            !applyTangentialLoadLine(m_line, e.in, e.opt, e.slipMode, e.Q, res, load, stageMessage, host)) {
            ok = false;
            res.strErrorMessage = stageMessage;
        }
        fillLine(ri, e, res, m_line, load, r);
    }
    r.slip = load;
    r.badRadii = res.bBadRadii;
    r.resultsValid = res.bResultsValid;
    r.loopsConverged = res.bLoopsConverged;
    r.maximaComputed = ri.maximaWanted;
    if (!ri.maximaWanted)
        r.maxima = {};
    if (hardnessAsked(ri))
        r.hardness = hardnessOf(res.hardness);

    if (m_iterationLimit)
        r.warnings.push_back({WarningKind::IterationLimit, -1});
    else if (ok && !res.bLoopsConverged && !limitWarned)
        r.warnings.push_back({WarningKind::LoopCap, -1});
    // The window shows no validity marks after a failed radius check.
    if (!res.bBadRadii) {
        ValidityContext ctx;
        ctx.lineContact = line;
        ctx.semiAxisAlongX = line || r.aAlongX;
        ctx.hardnessRequested = hardnessAsked(ri);
        ctx.hasSigmaMax1 = ri.allowedStress1.has_value();
        ctx.hasSigmaMax2 = ri.allowedStress2.has_value();
        ctx.sigmaMax1 = ri.allowedStress1.value_or(0.0);
        ctx.sigmaMax2 = ri.allowedStress2.value_or(0.0);
        ctx.misesMax1 = r.maxima[0].mises.stress;
        ctx.misesMax2 = r.maxima[1].mises.stress;
        ctx.partialSlipSlides =
            load.computed && e.slipMode == kSlipPartial && load.solution.verdict == SlipVerdict::FullSlip;
        // The line engine measures the roughness against the smooth approach of the D1, D2 model;
        // without one it leaves the roughness out.
        ctx.lineRoughnessIgnored = line && ok && (ri.Ra1 > 0 || ri.Ra2 > 0) && !(m_line.state().dblDeltaHertz > 0);
        ctx.roughnessLeftOut =
            !line && roughnessLeftOut(false, e.in.dblR11, e.in.dblR12, e.in.dblR21, e.in.dblR22, ri.Ra1, ri.Ra2);
        ValidityVerdicts v = checkValidityVerdicts(e.in, res, ctx, m_verdicts);
        // D1 and D2 not given: nothing to judge.
        if (line && !hasApproachModel(ri))
            v.d1OK = v.d2OK = true;
        for (const RunWarning& w : warningsOfLines(validityMessageLines(e.in, res, ctx, v, true)))
            r.warnings.push_back(w);
        r.verdicts = v;
        m_verdicts = std::move(v);
    }

    r.errors = m_log.errors;
    if (!r.errors.empty()) {
        r.outcome = CalculationOutcome::TrappedError;
        r.message = res.strErrorMessage.empty() ? host.text(kNoValidResultsLine) : res.strErrorMessage;
    } else if (!ok) {
        r.outcome = CalculationOutcome::Failed;
        // Some sign combinations fail the engine's radius check without a text; the rules
        // above refuse those as an invalid combination.
        r.message = !res.strErrorMessage.empty() ? res.strErrorMessage
                    : res.bBadRadii              ? host.text(kInvalidCombinationLine)
                                                 : host.text(kNoValidResultsLine);
    } else if (!resultsFinite(r)) {
        r.outcome = CalculationOutcome::Failed;
        r.message = host.text(kNoValidResultsLine);
    } else {
        r.outcome = CalculationOutcome::Succeeded;
        addFilmAndMargins(ri, m_point.state(), m_line.state(), r, maximaAtForceOf(ri));
    }
    return r;
}

void CalculationRun::refreshFilmAndMargins(const RunInputs& inputs, RunResults& results) const {
    // The film's warning is the run's last; it goes with the film it was given for.
    std::vector<RunWarning>& w = results.warnings;
    w.erase(
        std::remove_if(w.begin(), w.end(), [](const RunWarning& x) { return x.kind == WarningKind::FilmEllipticity; }),
        w.end());
    addFilmAndMargins(inputs, m_point.state(), m_line.state(), results, maximaAtForceOf(inputs));
}

RunResults runCalculation(const RunInputs& inputs, const RunServices& services) {
    CalculationRun run(services);
    return run.run(inputs);
}

MaximaAtForce maximaAtForceOf(const RunInputs& inputs) {
    // A fresh run at the force, without what the maxima do not need (and without allowed stresses,
    // so without margins of its own).
    return [inputs](double F, std::array<BodyMaxima, 2>& maxima) {
        RunInputs at = inputs;
        at.tangentialForce *= F / inputs.Fn;
        at.Fn = F;
        at.allowedStress1.reset();
        at.allowedStress2.reset();
        at.film.reset();
        at.loadCycles.reset();
        const RunResults again = runCalculation(at);
        if (!again.succeeded())
            return false;
        maxima = again.maxima;
        return true;
    };
}

} // namespace calvoro
