// The results of one calculation as the JSON object calvoro-cli writes, under the program's own
// names or under those of the Python module.
#include "cli/resultoutput.h"

#include "engine/textformat.h"

#include <cmath>
#include <limits>
#include <sstream>
#include <utility>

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

// The four depth coordinates of the engine's depth text (negative below the surface) as
// depths: shear 1, shear 2, von Mises 1, von Mises 2; NaN when the text has no four numbers.
std::vector<double> depthsFromText(const std::string& text) {
    std::vector<double> depth;
    std::istringstream fields(text);
    std::string field;
    while (std::getline(fields, field, ';')) {
        const double v = vbVal(field);
        depth.push_back(v == 0 ? 0.0 : -v);
    }
    if (depth.size() != 4)
        depth.assign(4, kNaN);
    return depth;
}

// Free rolling: the engine gives the largest orthogonal shear stresses per unit of p0, the
// first across the ellipse's b axis, the second across its a axis (the depths in m). The window
// shows them in Pa along the x and y of the bodies, and so does the tool; a circular contact
// has the same value in both directions.
void putFreeRolling(Json& o, const CalculationResults& r, bool aAlongX) {
    const double p0 = r.dblSigmaMax;
    double tzx = r.dStressTzx * p0, tzy = r.dStressTzy * p0, zx = r.dTzxZ, zy = r.dTzyZ;
    if (r.bCircular) {
        tzy = tzx;
        zy = zx;
    } else if (aAlongX) {
        std::swap(tzx, tzy);
        std::swap(zx, zy);
    }
    o["dStressTzx"] = num(tzx);
    o["dTzxZ"] = num(zx);
    o["dStressTzy"] = num(tzy);
    o["dTzyZ"] = num(zy);
}

Json pointResults(const CalculationResults& r, bool aAlongX) {
    Json o = Json::object();
    o["dblRadiusA"] = num(r.dblRadiusA);
    o["dblRadiusB"] = num(r.dblRadiusB);
    o["dblSigmaMax"] = num(r.dblSigmaMax);
    o["dShearMax1"] = num(r.dShearMax1);
    o["dShearMax2"] = num(r.dShearMax2);
    o["dMisesMax1"] = num(r.dMisesMax1);
    o["dMisesMax2"] = num(r.dMisesMax2);
    o["dblTresca1"] = num(r.dblTresca1);
    o["dblTresca2"] = num(r.dblTresca2);
    o["sDepth"] = r.sDepth;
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
    putFreeRolling(o, r, aAlongX);
    o["bCircular"] = r.bCircular;
    o["bBadRadii"] = r.bBadRadii;
    return o;
}

// The same under the Python module's names, with its conventions: the tangential stiffness
// along the bodies' x and y (the engine gives the compliances along a and b), none under
// sliding friction; depths positive.
Json friendlyPointResults(const CalculationResults& r, const CalculationInputs& in, double pMean, bool aAlongX) {
    Json o = Json::object();
    o["a"] = num(r.dblRadiusA);
    o["b"] = num(r.dblRadiusB);
    o["b_over_a"] = num(r.dblRadiusB / r.dblRadiusA);
    o["p0"] = num(r.dblSigmaMax);
    o["p_mean"] = num(pMean);
    o["approach"] = num(r.dblDelta);
    o["stiffness"] = num(r.dblCz);
    o["energy"] = num(r.dblEnergy);
    double cx = r.dblComplX, cy = r.dblComplY;
    if (!aAlongX)
        std::swap(cx, cy);
    const bool sliding = in.uFric != 0;
    o["tangential_stiffness"] = pair(!sliding && cx > 0 ? 1 / cx : kNaN, !sliding && cy > 0 ? 1 / cy : kNaN);
    o["shear_max"] = pair(r.dShearMax1, r.dShearMax2);
    o["mises_max"] = pair(r.dMisesMax1, r.dMisesMax2);
    const std::vector<double> depth = depthsFromText(r.sDepth);
    o["shear_depth"] = pair(depth[0], depth[1]);
    o["mises_depth"] = pair(depth[2], depth[3]);
    o["tensile"] = Json::array({pair(r.dblTensA1, r.dblTensB1), pair(r.dblTensA2, r.dblTensB2)});
    // Of the designed members only those the module has no attribute for: the free-rolling
    // shear (and strHardness, added by the caller). Tresca's maxima are twice shear_max, a
    // circular contact has b_over_a 1, bad radii make "valid" false, dblCtX and dblCtY are
    // never set: those stay in the designed set.
    putFreeRolling(o, r, aAlongX);
    return o;
}

Json lineResults(const CalculationResults& r) {
    Json o = Json::object();
    o["dblContactWidth"] = num(r.dblContactWidth);
    o["dblSigmaMax"] = num(r.dblSigmaMax);
    o["sStressMaxLine"] = r.sStressMaxLine;
    o["sDepth"] = r.sDepth;
    o["dblDelta"] = num(r.dblDelta);
    o["dblCz"] = num(r.dblCz);
    o["dblEnergy"] = num(r.dblEnergy);
    o["dblTensLine"] = num(r.dblTensLine);
    o["dStressTzxLine"] = num(r.dStressTzxLine);
    o["dTzxZLine"] = num(r.dTzxZLine);
    o["bBadRadii"] = r.bBadRadii;
    return o;
}

// The line results under the Python module's names; the maxima and their depths (negative
// coordinates) from the engine's result list, as sStressMaxLine and sDepth show them.
Json friendlyLineResults(const CalculationResults& r, const std::array<double, 11>& lr) {
    Json o = Json::object();
    o["b"] = num(r.dblContactWidth);
    o["p0"] = num(r.dblSigmaMax);
    o["approach"] = num(r.dblDelta);
    o["stiffness"] = num(r.dblCz);
    o["energy"] = num(r.dblEnergy);
    o["shear_max"] = pair(lr[0], lr[1]);
    o["mises_max"] = pair(lr[2], lr[3]);
    auto depth = [&lr](int i) { return lr[i] == 0 ? 0.0 : -lr[i]; };
    o["shear_depth"] = pair(depth(4), depth(5));
    o["mises_depth"] = pair(depth(6), depth(7));
    o["tensile"] = num(r.dblTensLine);
    o["dStressTzxLine"] = num(r.dStressTzxLine);
    o["dTzxZLine"] = num(r.dTzxZLine);
    return o;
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
