// The results of one calculation as the JSON object calvoro-cli writes, under the program's own
// names or under those of the Python module.
#include "cli/resultoutput.h"

#include "run/quantitytable.h"
#include "run/resulttexts.h"

#include <cmath>
#include <limits>

namespace calvoro::cli {

using json::Json;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

// JSON has no NaN or infinity; an engine must not produce them, but never write invalid JSON.
Json num(double v) {
    return std::isfinite(v) ? Json(v) : Json();
}

Json pair(double body1, double body2) {
    return Json::array({num(body1), num(body2)});
}

Json texts(const std::vector<std::string>& list) {
    Json a = Json::array();
    for (const std::string& t : list)
        a.push_back(t);
    return a;
}

namespace {

// Free rolling: the largest orthogonal shear stresses in Pa along the x and y of the bodies, as
// the window shows them (a circular contact has one value for both); 0 without free rolling.
void putFreeRolling(Json& o, const RunResults& r) {
    const FreeRollingShear& x = r.freeRollingAlongX();
    const FreeRollingShear& y = r.freeRollingAlongY();
    o["dStressTzx"] = num(x.stress);
    o["dTzxZ"] = num(x.depth);
    o["dStressTzy"] = num(y.stress);
    o["dTzyZ"] = num(y.depth);
}

// A point contact's tensile surface stress at the end of b: none where the traction makes it
// unbounded (the end of a keeps its normal-load value).
double tensionAtB(const RunResults& r, int body) {
    return r.slip.edgeUnbounded ? kNaN : r.edgeTension[body].atB;
}

} // namespace

Json pointResults(const RunResults& r) {
    Json o = Json::object();
    const auto& m = r.maxima;
    o["dblRadiusA"] = num(r.a);
    o["dblRadiusB"] = num(r.b);
    o["dblSigmaMax"] = num(r.p0);
    o["dShearMax1"] = num(m[0].shear.stress);
    o["dShearMax2"] = num(m[1].shear.stress);
    o["dMisesMax1"] = num(m[0].mises.stress);
    o["dMisesMax2"] = num(m[1].mises.stress);
    o["dblTresca1"] = num(m[0].tresca());
    o["dblTresca2"] = num(m[1].tresca());
    // The texts hold the maxima of a calculation: none after a failed run.
    o["sDepth"] = r.succeeded() ? pointDepthText(r) : std::string();
    o["dblDelta"] = num(r.approach);
    o["dblCz"] = num(r.stiffness);
    o["dblEnergy"] = num(r.energy);
    o["dblTensA1"] = num(r.edgeTension[0].atA);
    o["dblTensA2"] = num(r.edgeTension[1].atA);
    // Left out where unbounded, as a row without a value is.
    if (!r.slip.edgeUnbounded) {
        o["dblTensB1"] = num(r.edgeTension[0].atB);
        o["dblTensB2"] = num(r.edgeTension[1].atB);
    }
    // The compliances along a and b, as the engine gives them (also where friction acts, when the
    // window hides them).
    o["dblComplX"] = num(r.tangential.complianceA);
    o["dblComplY"] = num(r.tangential.complianceB);
    // No stage computes a traction stiffness: always 0.
    o["dblCtX"] = 0.0;
    o["dblCtY"] = 0.0;
    putFreeRolling(o, r);
    o["bCircular"] = r.circular;
    o["bBadRadii"] = r.badRadii;
    return o;
}

// The same under the Python module's names, with its conventions: the tangential stiffness
// along the bodies' x and y, none where friction acts; depths positive.
Json friendlyPointResults(const RunResults& r) {
    Json o = Json::object();
    const auto& m = r.maxima;
    const TangentialStiffness& t = r.tangential;
    o["a"] = num(r.a);
    o["b"] = num(r.b);
    o["b_over_a"] = num(r.bOverA);
    o["p0"] = num(r.p0);
    o["p_mean"] = num(r.pMean);
    o["approach"] = num(r.approach);
    o["stiffness"] = num(r.stiffness);
    o["energy"] = num(r.energy);
    o["tangential_stiffness"] = pair(t.defined && t.complianceX > 0 ? t.stiffnessX : kNaN,
                                     t.defined && t.complianceY > 0 ? t.stiffnessY : kNaN);
    o["shear_max"] = pair(m[0].shear.stress, m[1].shear.stress);
    o["mises_max"] = pair(m[0].mises.stress, m[1].mises.stress);
    o["shear_depth"] = pair(m[0].shear.depth(), m[1].shear.depth());
    o["mises_depth"] = pair(m[0].mises.depth(), m[1].mises.depth());
    o["tensile"] =
        Json::array({pair(r.edgeTension[0].atA, tensionAtB(r, 0)), pair(r.edgeTension[1].atA, tensionAtB(r, 1))});
    // Of the designed members only those the module has no attribute for: the free-rolling
    // shear (and strHardness, added by the caller). Tresca's maxima are twice shear_max, a
    // circular contact has b_over_a 1, bad radii make "valid" false, dblCtX and dblCtY are
    // never set: those stay in the designed set.
    putFreeRolling(o, r);
    return o;
}

Json lineResults(const RunResults& r) {
    Json o = Json::object();
    const auto& m = r.maxima;
    o["dblContactWidth"] = num(r.b);
    o["dblSigmaMax"] = num(r.p0);
    if (r.succeeded()) {
        o["sStressMaxLine"] = lineListText(m[0].shear.stress, m[1].shear.stress, m[0].mises.stress, m[1].mises.stress);
        o["sDepth"] = lineListText(m[0].shear.z, m[1].shear.z, m[0].mises.z, m[1].mises.z);
    } else {
        o["sStressMaxLine"] = o["sDepth"] = std::string();
    }
    // 0 without an approach model (no D1 and D2, or a concave body).
    o["dblDelta"] = num(r.approach);
    o["dblCz"] = num(r.stiffness);
    o["dblEnergy"] = num(r.energy);
    if (!r.slip.edgeUnbounded)
        o["dblTensLine"] = num(r.lineTension);
    o["dStressTzxLine"] = num(r.lineFreeRolling.stress);
    o["dTzxZLine"] = num(r.lineFreeRolling.depth);
    o["bBadRadii"] = r.badRadii;
    return o;
}

// The line results under the Python module's names: no approach, stiffness or energy without
// an approach model (NaN, written null), depths positive.
Json friendlyLineResults(const RunResults& r) {
    Json o = Json::object();
    const auto& m = r.maxima;
    o["b"] = num(r.b);
    o["p0"] = num(r.p0);
    o["approach"] = num(r.approachDefined ? r.approach : kNaN);
    o["stiffness"] = num(r.approachDefined ? r.stiffness : kNaN);
    o["energy"] = num(r.approachDefined ? r.energy : kNaN);
    o["shear_max"] = pair(m[0].shear.stress, m[1].shear.stress);
    o["mises_max"] = pair(m[0].mises.stress, m[1].mises.stress);
    o["shear_depth"] = pair(m[0].shear.depth(), m[1].shear.depth());
    o["mises_depth"] = pair(m[0].mises.depth(), m[1].mises.depth());
    o["tensile"] = num(r.slip.edgeUnbounded ? kNaN : r.lineTension);
    o["dStressTzxLine"] = num(r.lineFreeRolling.stress);
    o["dTzxZLine"] = num(r.lineFreeRolling.depth);
    return o;
}

void addTableQuantities(Json& o, const RunResults& r, bool friendly) {
    const bool point = r.contact == ContactKind::Point;
    for (const OutputQuantity* q : tableWritten(r.contact)) {
        if (friendly) {
            o[q->name] = q->elements == 1 ? num(q->value(r, 0)) : pair(q->value(r, 0), q->value(r, 1));
            continue;
        }
        for (int e = 0; e < q->elements; ++e) {
            const char* name = point ? q->designedPoint[e] : q->designedLine[e];
            const double v = q->value(r, e);
            if (name && std::isfinite(v))
                o[name] = num(v);
        }
    }
}

// The rows of the tangential force with partial or no slip. Under the designed names a row
// without a value is left out; under the Python module's names every row is there, null (the
// module's NaN) where it has no value, as the module's results are.
void addTangentialLoad(Json& o, const TangentialLoad& t, bool line, bool friendly) {
    if (!t.computed && !friendly)
        return;
    const SlipSolution& sol = t.solution;
    auto put = [&](const char* designed, const char* friendlyName, bool has, double v) {
        if (friendly)
            o[friendlyName] = num(t.computed && has ? v : kNaN);
        else if (has)
            o[designed] = num(v);
    };
    if (line) {
        put("dblStickHalfWidth", "stick_half_width", true, sol.dblStickHalfWidth);
    } else {
        put("dblStickA", "stick_a", true, sol.dblStickA);
        put("dblStickB", "stick_b", true, sol.dblStickB);
    }
    // A line contact without its datum distances has no displacement.
    put("dblDeltaT", "tangential_displacement", sol.displacementDefined, sol.dblDeltaT);
    put("dblCtLoad", "tangential_stiffness_at_load", sol.displacementDefined, sol.dblCtLoad);
    put("dblFrettingEnergy", "fretting_energy", true, sol.dblFrettingEnergy);
    if (!t.computed)
        return;
    const char* verdict = sol.verdict == SlipVerdict::FullSlip ? "full"
                          : sol.verdict == SlipVerdict::NoSlip ? "none"
                                                               : "partial";
    o[friendly ? "slip_verdict" : "slipVerdict"] = verdict;
    o[friendly ? "edge_unbounded" : "edgeUnbounded"] = t.edgeUnbounded;
}

void dropMaxima(Json& o, bool friendly) {
    static const char* const designed[] = {"dShearMax1", "dShearMax2", "dMisesMax1",     "dMisesMax2", "dblTresca1",
                                           "dblTresca2", "sDepth",     "sStressMaxLine", "strHardness"};
    static const char* const module[] = {"shear_max",  "shear_depth", "mises_max",  "mises_depth",
                                         "dblTresca1", "dblTresca2",  "strHardness"};
    if (friendly)
        for (const char* k : module)
            o.erase(k);
    else
        for (const char* k : designed)
            o.erase(k);
}

Json failure(const std::string& message) {
    Json o = Json::object();
    o["ok"] = false;
    o["error"] = message;
    return o;
}

} // namespace calvoro::cli
