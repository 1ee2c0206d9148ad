// One contact case at a time for the Python module, on the calculation run, and the stress field
// at single points (SI base units).
#include "python/contactbatch.h"

#include "engine/enginehost.h"
#include "engine/linestress.h"
#include "engine/stressfield.h"
#include "language/english/englishtexts.h"
#include "run/calculationrun.h"
#include "run/quantitytable.h"
#include "run/resulttexts.h"
#include "run/rules/tangentialload.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <exception>
#include <optional>
#include <thread>

namespace calvoro {

namespace {

// Language line "No valid results.": what the window shows when a failed run left no message
// of its own.
constexpr int kNoValidResultsLine = 39;

constexpr double kInf = std::numeric_limits<double>::infinity();

std::string noValidResults() {
    return englishLine(kNoValidResultsLine);
}

bool allFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// 0, or a number of at least the smallest normal double (2.2e-308) in size: below it, the
// calculation's products and quotients underflow or overflow. NaN and infinity pass (checked on
// their own).
bool normalOrZero(double v) {
    return v == 0 || !(std::fabs(v) < std::numeric_limits<double>::min());
}

std::string tooSmall(const char* name, double v) {
    char text[96];
    std::snprintf(text, sizeof text, " is too small to calculate with: %.6g lies between 0 and %.6g", v,
                  std::numeric_limits<double>::min());
    return std::string(name) + text + ", the smallest normal number";
}

// A number: not NaN, finite, not negative where the window's box refuses the minus key and the
// engine has no check of its own, and not subnormal. Empty when acceptable.
std::string numberProblem(const char* name, double v, bool mayBeNegative) {
    if (std::isnan(v))
        return std::string(name) + " is not a number";
    if (std::isinf(v))
        return std::string(name) + " must be finite";
    if (!mayBeNegative && v < 0)
        return std::string(name) + " must not be negative";
    if (!normalOrZero(v))
        return tooSmall(name, v);
    return {};
}

std::string radiusProblem(const char* name, double r) {
    if (std::isnan(r))
        return std::string(name) + " is not a number";
    if (std::isinf(r) && r < 0)
        return std::string(name) + " must be finite, or +inf for a flat surface";
    if (!normalOrZero(r))
        return tooSmall(name, r);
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

// An allowed stress is optional (NaN: none given); 0 is none given as well, as in the window.
std::string allowedStressProblem(const char* name, double v) {
    if (std::isnan(v))
        return {};
    return numberProblem(name, v, false);
}

std::string slipProblem(int slip, double force) {
    if (slip < kSlipFull || slip > kSlipNone)
        return "slip must be \"full\", \"partial\" or \"none\"";
    return numberProblem("tangential_force", force, false);
}

// The numbers of a case; the window's rules on them (the angle range, a contact type for the
// radii, a length, no roughness in a concave line contact) are the run's, with its texts.
std::string pointInputProblem(const PointCase& c) {
    // Nearly every case has none: tell so without forming the texts of sixteen checks.
    const std::initializer_list<double> numbers = {
        c.R1x, c.R1y,   c.R2x, c.R2y, c.E1,       c.nu1,       c.E2,        c.nu2,
        c.Fn,  c.angle, c.Ra1, c.Ra2, c.friction, c.sigmaMax1, c.sigmaMax2, c.tangentialForce};
    const bool plain = !std::isnan(c.R1x) && !std::isnan(c.R1y) && !std::isnan(c.R2x) && !std::isnan(c.R2y) &&
                       c.R1x != -kInf && c.R1y != -kInf && c.R2x != -kInf && c.R2y != -kInf &&
                       allFinite({c.E1, c.nu1, c.E2, c.nu2, c.Fn, c.angle, c.Ra1, c.Ra2, c.friction}) && c.Fn >= 0 &&
                       c.Ra1 >= 0 && c.Ra2 >= 0 && c.friction >= 0 && (std::isnan(c.sigmaMax1) || c.sigmaMax1 >= 0) &&
                       (std::isnan(c.sigmaMax2) || c.sigmaMax2 >= 0) && c.sigmaMax1 != kInf && c.sigmaMax2 != kInf &&
                       c.slip >= kSlipFull && c.slip <= kSlipNone && std::isfinite(c.tangentialForce) &&
                       c.tangentialForce >= 0 &&
                       std::all_of(numbers.begin(), numbers.end(), [](double v) { return normalOrZero(v); });
    if (plain)
        return {};
    return firstProblem(
        {radiusProblem("R1x", c.R1x), radiusProblem("R1y", c.R1y), radiusProblem("R2x", c.R2x),
         radiusProblem("R2y", c.R2y), numberProblem("E1", c.E1, true), numberProblem("nu1", c.nu1, true),
         numberProblem("E2", c.E2, true), numberProblem("nu2", c.nu2, true), numberProblem("Fn", c.Fn, false),
         numberProblem("angle", c.angle, true), numberProblem("Ra1", c.Ra1, false), numberProblem("Ra2", c.Ra2, false),
         numberProblem("friction", c.friction, false), allowedStressProblem("sigma_max1", c.sigmaMax1),
         allowedStressProblem("sigma_max2", c.sigmaMax2), slipProblem(c.slip, c.tangentialForce)});
}

std::string lineInputProblem(const LineCase& c) {
    return firstProblem(
        {radiusProblem("R1", c.R1), radiusProblem("R2", c.R2), numberProblem("E1", c.E1, true),
         numberProblem("nu1", c.nu1, true), numberProblem("E2", c.E2, true), numberProblem("nu2", c.nu2, true),
         numberProblem("Fn", c.Fn, false), numberProblem("length", c.length, true), optionalLengthProblem("D1", c.D1),
         optionalLengthProblem("D2", c.D2), numberProblem("Ra1", c.Ra1, false), numberProblem("Ra2", c.Ra2, false),
         numberProblem("friction", c.friction, false), allowedStressProblem("sigma_max1", c.sigmaMax1),
         allowedStressProblem("sigma_max2", c.sigmaMax2), slipProblem(c.slip, c.tangentialForce)});
}

std::optional<double> givenValue(double v) {
    return std::isnan(v) ? std::nullopt : std::optional<double>(v);
}

std::optional<FilmInputs> filmInputsOf(const FilmCase& film) {
    if (!film.wanted)
        return std::nullopt;
    FilmInputs f;
    f.speed1 = film.speed1;
    f.speed2 = film.speed2;
    f.eta0 = film.eta0;
    f.alpha = film.alpha;
    f.Ra1 = film.Ra1;
    f.Ra2 = film.Ra2;
    f.entrainment = film.atAngle ? Entrainment::AtAngle : film.alongA ? Entrainment::AlongA : Entrainment::AlongB;
    f.entrainmentAngle = film.entrainmentAngle;
    f.beta = film.beta;
    f.oilConductivity = film.oilConductivity;
    if (film.flash) {
        FlashInputs fl;
        fl.friction = film.flashFriction;
        fl.bulkTemperature = film.bulkTemperature;
        if (!std::isnan(film.temperatureLimit))
            fl.limit = film.temperatureLimit;
        fl.body1 = {film.conductivity[0], film.density[0], film.specificHeat[0]};
        fl.body2 = {film.conductivity[1], film.density[1], film.specificHeat[1]};
        f.flash = fl;
    }
    return f;
}

// What point and line cases share, as inputs of a run: static, without load cycles (so no
// hardness, which the module does not give, and no modulus warning for it).
template <class Case> RunInputs commonInputs(const Case& c, ContactKind contact) {
    RunInputs in;
    in.contact = contact;
    in.E1 = c.E1;
    in.E2 = c.E2;
    in.nu1 = c.nu1;
    in.nu2 = c.nu2;
    in.Fn = c.Fn;
    in.Ra1 = c.Ra1;
    in.Ra2 = c.Ra2;
    // A static contact whose tangential load is the friction (full slip) or the tangential force.
    in.slip = slipOptionOf(true, false, c.slip, c.friction);
    in.friction = frictionActing(in.slip, c.friction);
    in.tangentialForce = tangentialForceActing(in.slip, c.tangentialForce);
    in.allowedStress1 = givenValue(c.sigmaMax1);
    in.allowedStress2 = givenValue(c.sigmaMax2);
    in.maximaWanted = c.maxima;
    in.film = filmInputsOf(c.film);
    return in;
}

RunInputs runInputsOf(const PointCase& c) {
    RunInputs in = commonInputs(c, ContactKind::Point);
    in.R1x = c.R1x;
    in.R1y = c.R1y;
    in.R2x = c.R2x;
    in.R2y = c.R2y;
    in.angle = c.angle;
    return in;
}

// A flat body 2 is +inf, as the window's "Infinite" box of R2x. D1 and D2 count only together:
// without both there is no approach model.
RunInputs runInputsOf(const LineCase& c) {
    RunInputs in = commonInputs(c, ContactKind::Line);
    in.R1x = c.R1;
    in.R2x = c.R2;
    in.R1y = in.R2y = kFlatRadius;
    in.length = c.length;
    if (!std::isnan(c.D1) && !std::isnan(c.D2)) {
        in.D1 = c.D1;
        in.D2 = c.D2;
    }
    return in;
}

// Why a run failed: its message, and after "No valid results." the trapped run-time error, if
// any, so that a script can tell what happened.
std::string failureMessage(const RunResults& r) {
    std::string message = r.message.empty() ? noValidResults() : r.message;
    if (r.outcome == CalculationOutcome::TrappedError && message == noValidResults() && !r.errors.empty())
        message += " (" + r.errors.front().procedure + ": " + r.errors.front().description + ")";
    return message;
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

// The film (when asked for) and the strength margins of a calculated case.
FilmOutcome filmOutcome(const RunResults& r, bool wanted) {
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
    } else if (wanted) {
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
    return o;
}

// The subsurface maxima of both bodies, depths positive below the surface; NaN without them.
template <class Outcome> void putMaxima(const RunResults& r, Outcome& o) {
    if (!r.maximaComputed)
        return;
    for (int body = 0; body < 2; ++body) {
        const BodyMaxima& m = r.maxima[body];
        o.shearMax[body] = m.shear.stress;
        o.shearDepth[body] = m.shear.depth();
        o.misesMax[body] = m.mises.stress;
        o.misesDepth[body] = m.mises.depth();
    }
}

// The values of the quantities written straight from the table, element after element.
std::vector<double> tableValues(const RunResults& r) {
    std::vector<double> values;
    for (const OutputQuantity* q : moduleTableWritten(r.contact))
        for (int e = 0; e < q->elements; ++e)
            values.push_back(q->value(r, e));
    return values;
}

// A case that cannot be calculated: its message, NaN in every number (the outcome's defaults).
template <class Outcome> Outcome failedOutcome(std::string message) {
    Outcome o;
    o.message = std::move(message);
    return o;
}

PointOutcome pointOutcome(const RunResults& r, bool filmWanted) {
    PointOutcome o;
    // The window shows the warnings with a failed run as well, and so do we.
    o.warnings = englishWarningTexts(r);
    if (!r.succeeded()) {
        o.message = failureMessage(r);
        return o;
    }
    o.valid = true;
    o.circular = r.circular;
    o.a = r.a;
    o.b = r.b;
    o.bOverA = r.bOverA;
    o.p0 = r.p0;
    o.pMean = r.pMean;
    o.approach = r.approach;
    o.stiffness = r.stiffness;
    o.energy = r.energy;
    // Along the x and y of the bodies; none where friction acts.
    const TangentialStiffness& t = r.tangential;
    if (t.defined) {
        o.tangentialStiffness[0] = t.complianceX > 0 ? t.stiffnessX : kNaN;
        o.tangentialStiffness[1] = t.complianceY > 0 ? t.stiffnessY : kNaN;
    }
    putMaxima(r, o);
    // Without slip the stresses at the ends of b have no finite value; the end of a keeps its
    // normal-load value.
    for (int body = 0; body < 2; ++body) {
        o.tensile[body][0] = r.edgeTension[body].atA;
        o.tensile[body][1] = r.slip.edgeUnbounded ? kNaN : r.edgeTension[body].atB;
    }
    if (!allFinite({o.tensile[0][0], o.tensile[1][0]}))
        return failedOutcome<PointOutcome>(noValidResults());
    o.slipRows = slipRows(r.slip);
    o.film = filmOutcome(r, filmWanted);
    o.tableValues = tableValues(r);
    return o;
}

LineOutcome lineOutcome(const RunResults& r, bool filmWanted) {
    LineOutcome o;
    o.warnings = englishWarningTexts(r);
    if (!r.succeeded()) {
        o.message = failureMessage(r);
        return o;
    }
    o.valid = true;
    o.b = r.b;
    o.p0 = r.p0;
    // Without D1 and D2, or with a concave body, there is no approach model.
    if (r.approachDefined) {
        o.approach = r.approach;
        o.stiffness = r.stiffness;
        o.energy = r.energy;
    }
    putMaxima(r, o);
    o.tensile = r.slip.edgeUnbounded ? kNaN : r.lineTension;
    o.slipRows = slipRows(r.slip);
    o.film = filmOutcome(r, filmWanted);
    o.tableValues = tableValues(r);
    return o;
}

// Runs a case: the run's refusals and failures become the outcome's message.
template <class Outcome, class Case>
Outcome solveCase(const Case& c, std::string (*inputProblem)(const Case&),
                  Outcome (*outcome)(const RunResults&, bool)) {
    try {
        const std::string problem = inputProblem(c);
        if (!problem.empty())
            return failedOutcome<Outcome>(problem);
        // A fresh run for every case: nothing of an earlier case (the previous axis ratio, kept
        // maxima, the verdicts) can reach this one, whichever worker runs it.
        return outcome(runCalculation(runInputsOf(c)), c.film.wanted);
    } catch (const std::exception& e) {
        return failedOutcome<Outcome>(noValidResults() + " (" + e.what() + ")");
    } catch (...) {
        return failedOutcome<Outcome>(noValidResults());
    }
}

} // namespace

PointOutcome solvePointContact(const PointCase& c) {
    return solveCase(c, pointInputProblem, pointOutcome);
}

LineOutcome solveLineContact(const LineCase& c) {
    return solveCase(c, lineInputProblem, lineOutcome);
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
        calcSubSurfT(st, 1, 1, x, x, z, z, nu, mu, TractionMode::Full, host);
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
