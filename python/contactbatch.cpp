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

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <sstream>
#include <thread>

namespace calvoro {

namespace {

// Language line 39: what the window shows when a failed run left no message of its own.
const char* const kNoValidResults = "No valid results.";
// Language line 152: the window's text for radii that form no contact type. The engines'
// radius checks reject some sign combinations without a text, which the window never sends.
const char* const kInvalidCombinationOfRadii = "Invalid combination of radii.";
// What the window tells when the axis-ratio search ran out of steps; the results it then
// shows come from the final root search.
const char* const kIterationLimit = "Maximum number of iterations exeeded. Results are not reliable!";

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
    if (badRadii)
        return kInvalidCombinationOfRadii;
    std::string message = kNoValidResults;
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

// The driver's rule for the direction of the larger semi-axis: a lies where the gap between
// the undeformed surfaces, at a small distance h from the contact point, is smaller. h is 5 %
// of the smallest radius of a curved surface; a flat surface (+inf) adds no gap.
bool largerAxisAlongX(double r11, double r12, double r21, double r22) {
    const double hx = 0.05 * std::min(std::fabs(r11), std::fabs(r21));
    const double hy = 0.05 * std::min(std::fabs(r12), std::fabs(r22));
    const double h = std::min(hx, hy);
    auto sagitta = [h](double r) {
        const double d = r * r - h * h;
        if (std::isinf(r) || d < 0)
            return 0.0;
        return (r < 0 ? -1.0 : r > 0 ? 1.0 : 0.0) * (std::fabs(r) - std::sqrt(d));
    };
    return sagitta(r12) + sagitta(r22) > sagitta(r11) + sagitta(r21);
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

} // namespace

std::string pointInputProblem(const PointCase& c) {
    std::string p = firstProblem(
        {radiusProblem("R1x", c.R1x), radiusProblem("R1y", c.R1y), radiusProblem("R2x", c.R2x),
         radiusProblem("R2y", c.R2y), numberProblem("E1", c.E1, true), numberProblem("nu1", c.nu1, true),
         numberProblem("E2", c.E2, true), numberProblem("nu2", c.nu2, true), numberProblem("Fn", c.Fn, false),
         numberProblem("angle", c.angle, true), numberProblem("Ra1", c.Ra1, false), numberProblem("Ra2", c.Ra2, false),
         numberProblem("friction", c.friction, false), allowedStressProblem("sigma_max1", c.sigmaMax1),
         allowedStressProblem("sigma_max2", c.sigmaMax2)});
    if (!p.empty())
        return p;
    // Two flat bodies touch everywhere or nowhere; the engine would size a "contact" of them.
    if (isFlat(c.R1x) && isFlat(c.R1y) && isFlat(c.R2x) && isFlat(c.R2y))
        return kInvalidCombinationOfRadii;
    // The driver's range of the angle, with its text.
    if (std::fabs(c.angle) > 360)
        return "-360 > Angle > 360 degrees";
    return {};
}

std::string lineInputProblem(const LineCase& c) {
    std::string p = firstProblem({radiusProblem("R1", c.R1), radiusProblem("R2", c.R2), numberProblem("E1", c.E1, true),
                                  numberProblem("nu1", c.nu1, true), numberProblem("E2", c.E2, true),
                                  numberProblem("nu2", c.nu2, true), numberProblem("Fn", c.Fn, false),
                                  numberProblem("length", c.length, true), optionalLengthProblem("D1", c.D1),
                                  optionalLengthProblem("D2", c.D2), numberProblem("Ra1", c.Ra1, false),
                                  numberProblem("Ra2", c.Ra2, false), numberProblem("friction", c.friction, false)});
    if (!p.empty())
        return p;
    if (isFlat(c.R1) && isFlat(c.R2))
        return kInvalidCombinationOfRadii;
    // The window's texts: the length box and the roughness boxes of a concave line contact.
    if (c.length <= 0)
        return "Length must be >0.";
    if ((c.Ra1 > 0 || c.Ra2 > 0) && (c.R1 < 0 || c.R2 < 0))
        return "Roughness calculation not possible with a negative radius in line contact.";
    return {};
}

std::vector<std::string> pointValidityWarnings(const PointCase&, const PointOutcome&) {
    return {};
}

std::vector<std::string> lineValidityWarnings(const LineCase&, const LineOutcome&) {
    return {};
}

PointOutcome solvePointContact(const PointCase& c) {
    PointOutcome o;
    try {
        o.message = pointInputProblem(c);
        if (!o.message.empty())
            return o;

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
        // A friction coefficient means a sliding tangential force, the only slip the window offers.
        CalculationOptions opt;
        opt.traction = c.friction > 0;
        opt.fullSlip = true;
        in.uFric = opt.traction ? c.friction : 0.0;

        // A fresh engine for every case, as calvoro-cli uses: nothing of an earlier case (the
        // previous axis ratio, kept maxima) can reach this one, whichever worker runs it.
        PointContactEngine engine;
        MemoryErrorLog log;
        engine.host.errorLog = &log;
        bool iterationLimit = false;
        engine.host.iterationLimitExceeded = [&iterationLimit] { iterationLimit = true; };
        CalculationResults res;
        const bool ok = engine.calcHertz(in, opt, res);
        // A run-time error trapped in a stage whose flag the pipeline does not test leaves
        // that stage's numbers unfinished: such a case is not valid either.
        if (!ok || !res.bResultsValid || !log.entries.empty()) {
            o.message = failureMessage(res.strErrorMessage, res.bBadRadii, log);
            return o;
        }

        double depth[4];
        if (!depthsFromText(res.sDepth, depth)) {
            o.message = kNoValidResults;
            return o;
        }
        PointOutcome r;
        r.circular = res.bCircular;
        r.a = res.dblRadiusA;
        r.b = res.dblRadiusB;
        r.bOverA = res.dblRadiusB / res.dblRadiusA;
        r.p0 = res.dblSigmaMax;
        r.pMean = engine.state().dblSigmaGem;
        r.approach = res.dblDelta;
        r.stiffness = res.dblCz;
        r.energy = res.dblEnergy;
        if (!opt.traction) {
            // The engine gives the compliances along a and b; the window shows them along the
            // x and y directions of the bodies.
            double cx = res.dblComplX, cy = res.dblComplY;
            if (!largerAxisAlongX(c.R1x, c.R1y, c.R2x, c.R2y))
                std::swap(cx, cy);
            r.tangentialStiffness[0] = cx > 0 ? 1 / cx : kNaN;
            r.tangentialStiffness[1] = cy > 0 ? 1 / cy : kNaN;
            if (!allFinite({r.tangentialStiffness[0], r.tangentialStiffness[1]})) {
                o.message = kNoValidResults;
                return o;
            }
        }
        r.shearMax[0] = res.dShearMax1;
        r.shearMax[1] = res.dShearMax2;
        r.misesMax[0] = res.dMisesMax1;
        r.misesMax[1] = res.dMisesMax2;
        // The depth text lists shear 1, shear 2, von Mises 1, von Mises 2.
        r.shearDepth[0] = depth[0];
        r.shearDepth[1] = depth[1];
        r.misesDepth[0] = depth[2];
        r.misesDepth[1] = depth[3];
        r.tensile[0][0] = res.dblTensA1;
        r.tensile[0][1] = res.dblTensB1;
        r.tensile[1][0] = res.dblTensA2;
        r.tensile[1][1] = res.dblTensB2;
        if (!allFinite({r.a,
                        r.b,
                        r.bOverA,
                        r.p0,
                        r.pMean,
                        r.approach,
                        r.stiffness,
                        r.energy,
                        r.shearMax[0],
                        r.shearMax[1],
                        r.misesMax[0],
                        r.misesMax[1],
                        depth[0],
                        depth[1],
                        depth[2],
                        depth[3],
                        r.tensile[0][0],
                        r.tensile[0][1],
                        r.tensile[1][0],
                        r.tensile[1][1]})) {
            o.message = kNoValidResults;
            return o;
        }
        r.valid = true;
        r.warnings = pointValidityWarnings(c, r);
        if (iterationLimit)
            r.warnings.insert(r.warnings.begin(), kIterationLimit);
        return r;
    } catch (const std::exception& e) {
        PointOutcome failed;
        failed.message = std::string(kNoValidResults) + " (" + e.what() + ")";
        return failed;
    } catch (...) {
        PointOutcome failed;
        failed.message = kNoValidResults;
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
        CalculationInputs in;
        CalculationOptions opt;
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
        opt.traction = c.friction > 0;
        opt.fullSlip = true;
        in.uFric = opt.traction ? c.friction : 0.0;

        LineContactEngine engine;
        MemoryErrorLog log;
        engine.host.errorLog = &log;
        CalculationResults res;
        const bool ok = engine.calcLineHertz(in, opt, res);
        if (!ok || !res.bResultsValid || !log.entries.empty()) {
            o.message = failureMessage(res.strErrorMessage, res.bBadRadii, log);
            return o;
        }

        const auto& lr = engine.state().dblLineResults;
        LineOutcome r;
        r.b = res.dblContactWidth;
        r.p0 = res.dblSigmaMax;
        // The stiffness model needs both distances; the driver does not apply it to a concave
        // body, and its flat-body approach is that of body 2 only.
        const bool approachModel = haveD && c.R1 > 0 && c.R2 > 0 && !isFlat(c.R1);
        if (approachModel) {
            r.approach = res.dblDelta;
            r.stiffness = res.dblCz;
            r.energy = res.dblEnergy;
        }
        for (int body = 0; body < 2; ++body) {
            r.shearMax[body] = lr[body];
            r.misesMax[body] = lr[2 + body];
            r.shearDepth[body] = lr[4 + body] == 0 ? 0.0 : -lr[4 + body];
            r.misesDepth[body] = lr[6 + body] == 0 ? 0.0 : -lr[6 + body];
        }
        r.tensile = res.dblTensLine;
        if (!allFinite({r.b, r.p0, r.shearMax[0], r.shearMax[1], r.misesMax[0], r.misesMax[1], r.shearDepth[0],
                        r.shearDepth[1], r.misesDepth[0], r.misesDepth[1], r.tensile}) ||
            (approachModel && !allFinite({r.approach, r.stiffness, r.energy}))) {
            o.message = kNoValidResults;
            return o;
        }
        r.valid = true;
        r.warnings = lineValidityWarnings(c, r);
        return r;
    } catch (const std::exception& e) {
        LineOutcome failed;
        failed.message = std::string(kNoValidResults) + " (" + e.what() + ")";
        return failed;
    } catch (...) {
        LineOutcome failed;
        failed.message = kNoValidResults;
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
        if (!STRESS(nu, beta, y / b, x / b, z / b, s, host) || !log.entries.empty())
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
