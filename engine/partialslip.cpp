// Tangential force on a point or line contact: the slip verdict, the stick zone, the
// tangential displacement (m) and stiffness (N/m), the energy dissipated per cycle (J) and
// the surface traction (Pa). The stress fields are in partialslipfield.cpp.
#include "engine/partialslip.h"

#include "engine/common.h"
#include "engine/constants.h"
#include "engine/engineerror.h"
#include "engine/functions.h"
#include "engine/linecontact.h"
#include "engine/partialslipdetail.h"
#include "engine/pointcontactstate.h"
#include "engine/pointsize.h"
#include "engine/textformat.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace calvoro {

namespace {

// Below this load ratio the line energy is summed as its series: the closed form loses
// all digits to cancellation as the ratio goes to 0. Terms fall by at least 4 per step.
constexpr double kLineSeriesBelow = 0.25;
constexpr int kMaxSeriesTerms = 200;

std::string mustBe(const std::string& quantity, const std::string& rule, double value) {
    return quantity + " must be " + rule + ", but got" + vbStr(value);
}

// Checks shared by both contact kinds; true when the load can be solved.
bool checkLoad(SlipMode mode, double Q, double mu, std::string& message) {
    if (!std::isfinite(Q) || Q < 0) {
        message = mustBe("Tangential force", "0 or more", Q);
        return false;
    }
    if (mode != SlipMode::None && (!std::isfinite(mu) || mu < 0)) {
        message = mustBe("Friction coefficient", "0 or more", mu);
        return false;
    }
    if (mode != SlipMode::Full && mode != SlipMode::Partial && mode != SlipMode::None) {
        message = mustBe("Slip option", "0, 1 or 2", static_cast<double>(static_cast<int>(mode)));
        return false;
    }
    return true;
}

// The moduli and Poisson's ratios as the engines accept them; the engines' message otherwise.
bool checkMaterials(const CalculationInputs& in, std::string& message, const EngineHost& host) {
    std::string emodMessage;
    if (checkEmodNu(in.dblE1, in.dblE2, in.dblNu1, in.dblNu2, emodMessage, host))
        return true;
    message = emodMessage;
    return false;
}

// A solution holding the load of either contact kind: the option, the forces and the friction
// (no slip knows no friction limit).
SlipSolution loadOf(const CalculationInputs& in, bool line, SlipMode mode, double Q, double mu) {
    SlipSolution s;
    s.line = line;
    s.mode = mode;
    s.Q = Q;
    s.mu = mode == SlipMode::None ? 0.0 : mu;
    s.P = in.dblFn;
    return s;
}

bool checkPositive(const std::string& quantity, double v, std::string& message) {
    if (std::isfinite(v) && v > 0)
        return true;
    message = mustBe(quantity, "more than 0", v);
    return false;
}

// The load ratio Q / (mu P) and the verdict. A force of 0 leaves the whole contact stuck,
// also without friction; any other force at or above mu P slides.
void classify(SlipSolution& s) {
    if (s.mode == SlipMode::None) {
        s.verdict = SlipVerdict::NoSlip;
        s.loadRatio = 0;
        return;
    }
    const double limit = s.mu * s.P;
    if (s.mode == SlipMode::Full || (s.Q > 0 && s.Q >= limit)) {
        s.verdict = SlipVerdict::FullSlip;
        s.loadRatio = 1;
    } else {
        s.verdict = SlipVerdict::PartialSlip;
        s.loadRatio = s.Q > 0 ? s.Q / limit : 0.0;
    }
}

// Point contact. With s = (1 - x)^(1/3) = c/a the Mindlin curves are written without the
// differences of nearly equal powers, which lose every digit for small x:
//   1 - (1 - x)^(2/3) = x (1 + s) / (1 + s + s^2),
//   the loop area factor 1 - (1 - x)^(5/3) - (5x/6)(1 + (1 - x)^(2/3))
//     = x^3 (1 + 3s + s^2) / (6 (1 + s + s^2)^3).
double pointDisplacement(double muP, double Ct, double x) {
    const double s = std::cbrt(1 - x);
    return cdiv(1.5 * muP, Ct) * x * (1 + s) / (1 + s + s * s);
}
double pointEnergy(double muP, double Ct, double x) {
    const double s = std::cbrt(1 - x);
    const double d = 1 + s + s * s;
    return cdiv(6 * muP * muP, 5 * Ct) * x * x * x * (1 + 3 * s + s * s) / (d * d * d);
}

// Line contact, per unit length: the loop area is (2 theta mu^2 P'^2 / pi) h(x) with
// h(x) = 2 (1 - x) ln(1 - x) + 2x - x^2 = sum over n >= 3 of 2 x^n / (n (n - 1)).
double lineEnergyFactor(double x) {
    if (x >= 1)
        return 1;
    if (x >= kLineSeriesBelow)
        return 2 * (1 - x) * std::log1p(-x) + 2 * x - x * x;
    double term = x * x, sum = 0;
    for (int n = 3; n < kMaxSeriesTerms; ++n) {
        term *= x;
        const double add = 2 * term / (n * (n - 1.0));
        sum += add;
        if (add <= sum * std::numeric_limits<double>::epsilon())
            break;
    }
    return sum;
}

// (1 - x) ln(1 - x), 0 at x = 1.
double xLogX(double x) {
    return x >= 1 ? 0.0 : (1 - x) * std::log1p(-x);
}

} // namespace

namespace slipdetail {

double lineCompliance(const SlipSolution& s, int body, double x) {
    // Relative tangential displacement of the stick band and the point at depth D below the
    // centre, per unit force and length: (2 theta / pi)(ln(2D/b) + 1/(2(1 - nu)) - ln(c/b)).
    const double theta = body == 1 ? s.theta1 : s.theta2;
    const double nu = body == 1 ? s.nu1 : s.nu2;
    const double D = body == 1 ? s.D1 : s.D2;
    const double stickLog = x >= 1 ? std::numeric_limits<double>::infinity() : -0.5 * std::log1p(-x);
    return 2 * theta / kTruePi * (std::log(2 * D / s.b) + 0.5 / (1 - nu) + stickLog);
}

} // namespace slipdetail

bool calcSlipPoint(const PointContactState& st, const CalculationInputs& in, bool bCircular, SlipMode mode, double Q,
                   double mu, SlipSolution& out, std::string& message, const EngineHost& host) {
    if (!checkLoad(mode, Q, mu, message))
        return false;
    if (!checkPositive("Normal force", in.dblFn, message) || !checkPositive("Semi-axis a", st.dblRadiusA, message) ||
        !checkPositive("Semi-axis b", st.dblRadiusB, message) ||
        !checkPositive("Maximum contact pressure", st.dblSigmaMax, message))
        return false;
    if (!checkMaterials(in, message, host))
        return false;
    // Steps as the error log numbers them.
    enum Step { kLoad = 0, kCompliance = 10, kSlipState = 20, kStickZone = 30 };
    int marker = kLoad;
    try {
        SlipSolution s = loadOf(in, false, mode, Q, mu);
        s.a = st.dblRadiusA;
        s.b = st.dblRadiusB;
        s.p0 = st.dblSigmaMax;
        s.circular = bCircular || s.a == s.b;
        s.nu1 = in.dblNu1;
        s.nu2 = in.dblNu2;
        classify(s);
        marker = kCompliance;
        // The no-slip stiffness along b, the direction of the force.
        double compliance;
        if (s.circular) {
            compliance = ShearCompliance(in.dblE1, in.dblNu1, in.dblE2, in.dblNu2, s.a);
        } else {
            double cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
            EllipticCompliance(st, in.dblE1, in.dblNu1, in.dblE2, in.dblNu2, cx1, cy1, cx2, cy2);
            compliance = cadd(cy1, cy2);
        }
        marker = kSlipState;
        if (!(compliance > 0))
            throw EngineError::invalidArgument();
        s.dblCtNoSlip = cdiv(1, compliance);
        const double Ct = s.dblCtNoSlip;
        const double muP = cmul(s.mu, s.P);
        switch (s.verdict) {
        case SlipVerdict::NoSlip:
            s.stickRatio = 1;
            s.dblDeltaT = cdiv(Q, Ct);
            s.dblCtLoad = Ct;
            s.dblFrettingEnergy = 0;
            break;
        case SlipVerdict::FullSlip:
            s.stickRatio = 0;
            s.onsetValues = true;
            s.dblDeltaT = cdiv(1.5 * muP, Ct);
            s.dblCtLoad = 0;
            s.dblFrettingEnergy = pointEnergy(muP, Ct, 1);
            break;
        case SlipVerdict::PartialSlip:
            s.stickRatio = std::cbrt(1 - s.loadRatio);
            s.dblDeltaT = muP > 0 ? pointDisplacement(muP, Ct, s.loadRatio) : 0.0;
            // dQ/d(delta t) = Ct (1 - x)^(1/3): the stiffness falls with the stick zone.
            s.dblCtLoad = Ct * s.stickRatio;
            s.dblFrettingEnergy = muP > 0 ? pointEnergy(muP, Ct, s.loadRatio) : 0.0;
            break;
        }
        marker = kStickZone;
        s.dblStickA = s.stickRatio * s.a;
        s.dblStickB = s.stickRatio * s.b;
        checked(s.dblDeltaT);
        checked(s.dblCtLoad);
        checked(s.dblFrettingEnergy);
        out = s;
        return true;
    } catch (const EngineError& e) {
        host.logError("partialslip.calcSlipPoint", e.what(),
                      {"Position= " + vbStr(marker), "dblFtan= " + vbStr(Q), "uFric= " + vbStr(mu),
                       "dblFn= " + vbStr(in.dblFn), "dblRadiusA= " + vbStr(st.dblRadiusA),
                       "dblRadiusB= " + vbStr(st.dblRadiusB)});
        return false;
    }
}

bool calcSlipLine(const LineContactState& st, const CalculationInputs& in, SlipMode mode, double Q, double mu,
                  SlipSolution& out, std::string& message, const EngineHost& host) {
    if (!checkLoad(mode, Q, mu, message))
        return false;
    if (!checkPositive("Normal force", in.dblFn, message) || !checkPositive("Contact length", in.dblLength, message) ||
        !checkPositive("Half width b", st.dblB, message) ||
        !checkPositive("Maximum contact pressure", st.dblSigmaMaxLine, message))
        return false;
    if (!checkMaterials(in, message, host))
        return false;
    // Steps as the error log numbers them.
    enum Step { kLoad = 0, kCompliance = 10, kDisplacement = 20, kStickBand = 30 };
    int marker = kLoad;
    try {
        SlipSolution s = loadOf(in, true, mode, Q, mu);
        s.length = in.dblLength;
        s.b = st.dblB;
        s.p0 = st.dblSigmaMaxLine;
        s.nu1 = in.dblNu1;
        s.nu2 = in.dblNu2;
        s.theta1 = cdiv(1 - in.dblNu1 * in.dblNu1, in.dblE1);
        s.theta2 = cdiv(1 - in.dblNu2 * in.dblNu2, in.dblE2);
        s.D1 = in.dblD1;
        s.D2 = in.dblD2;
        classify(s);
        marker = kCompliance;
        const double L = s.length;
        const double Qp = cdiv(Q, L);            // N/m
        const double muPp = cdiv(s.mu * s.P, L); // N/m
        const double x = s.loadRatio;

        // The displacement needs a datum in each body; with D too small for the band the
        // half-space compliance is not positive and means nothing.
        const bool datum = s.D1 > 0 && s.D2 > 0 && std::isfinite(s.D1) && std::isfinite(s.D2);
        double cNoSlip = 0, cLoad = 0;
        if (datum) {
            cNoSlip = cadd(slipdetail::lineCompliance(s, 1, 0), slipdetail::lineCompliance(s, 2, 0));
            if (s.verdict == SlipVerdict::PartialSlip)
                cLoad = cadd(slipdetail::lineCompliance(s, 1, x), slipdetail::lineCompliance(s, 2, x));
            else if (s.verdict == SlipVerdict::NoSlip)
                cLoad = cNoSlip;
        }
        s.displacementDefined = datum && cNoSlip > 0;
        marker = kDisplacement;
        if (s.displacementDefined) {
            s.dblCtNoSlip = cdiv(L, cNoSlip);
            // Displacement of the stick band: the no-slip part of the force, the extra
            // compliance of the Hertz-shaped traction (the 1/2), and the stick band's share
            // (1/2)(1 - x) ln(1 - x), which vanishes at both ends.
            double displacement = 0;
            for (int body = 1; body <= 2; ++body) {
                const double base = slipdetail::lineCompliance(s, body, 0);
                const double g = 2 * (body == 1 ? s.theta1 : s.theta2) / kTruePi;
                if (s.verdict == SlipVerdict::NoSlip)
                    displacement += base * Qp;
                else if (s.verdict == SlipVerdict::FullSlip)
                    displacement += (base + 0.5 * g) * muPp;
                else
                    displacement += (base + 0.5 * g) * Qp + 0.5 * g * muPp * xLogX(x);
            }
            s.dblDeltaT = checked(displacement);
            s.dblCtLoad = cLoad > 0 ? cdiv(L, cLoad) : 0.0;
        }
        marker = kStickBand;
        switch (s.verdict) {
        case SlipVerdict::NoSlip:
            s.stickRatio = 1;
            break;
        case SlipVerdict::FullSlip:
            s.stickRatio = 0;
            s.onsetValues = true;
            break;
        case SlipVerdict::PartialSlip:
            s.stickRatio = std::sqrt(1 - x);
            break;
        }
        s.dblStickHalfWidth = s.stickRatio * s.b;
        s.dblFrettingEnergy = frettingEnergy(s, s.verdict == SlipVerdict::FullSlip ? muPp * L : Q);
        checked(s.dblFrettingEnergy);
        out = s;
        return true;
    } catch (const EngineError& e) {
        host.logError("partialslip.calcSlipLine", e.what(),
                      {"Position= " + vbStr(marker), "dblFtan= " + vbStr(Q), "uFric= " + vbStr(mu),
                       "dblFn= " + vbStr(in.dblFn), "dblLength= " + vbStr(in.dblLength), "dblB= " + vbStr(st.dblB)});
        return false;
    }
}

double frettingEnergy(const SlipSolution& sol, double Qamp) {
    const double muP = sol.mu * sol.P;
    if (sol.mode == SlipMode::None || !(muP > 0) || !(Qamp > 0) || !std::isfinite(Qamp))
        return 0;
    const double x = std::min(1.0, Qamp / muP);
    double energy = 0;
    if (!sol.line) {
        if (!(sol.dblCtNoSlip > 0))
            return 0;
        energy = pointEnergy(muP, sol.dblCtNoSlip, x);
    } else {
        const double muPp = muP / sol.length;
        energy = sol.length * 2 * (sol.theta1 + sol.theta2) * muPp * muPp / kTruePi * lineEnergyFactor(x);
    }
    return std::isfinite(energy) ? energy : 0.0;
}

TractionSample surfaceTraction(const SlipSolution& sol, double x, double y) {
    TractionSample t;
    t.x = x;
    if (!(sol.b > 0) || !std::isfinite(x) || !std::isfinite(y))
        return t;
    // rho^2: the point's place in the contact, 1 on its edge.
    const double u = x / sol.b;
    const double w = sol.line || !(sol.a > 0) ? 0.0 : y / sol.a;
    const double rho2 = u * u + w * w;
    const double inside = std::max(0.0, 1 - rho2);
    t.muP = sol.mu * sol.p0 * std::sqrt(inside);
    switch (sol.verdict) {
    case SlipVerdict::FullSlip:
        t.q = t.muP;
        break;
    case SlipVerdict::PartialSlip: {
        const double k = sol.stickRatio;
        const double stick = k > 0 ? std::max(0.0, k * k - rho2) : 0.0;
        t.inStick = stick > 0;
        // mu p of the contact minus that of the stick zone scaled to it: k mu p0 sqrt(1 - rho^2/k^2).
        t.q = sol.mu * sol.p0 * (std::sqrt(inside) - std::sqrt(stick));
        break;
    }
    case SlipVerdict::NoSlip:
        t.inStick = rho2 < 1;
        // The closed form holds up to the edge itself; only a point on it, within rounding,
        // has no value.
        if (std::fabs(1 - rho2) <= 4 * std::numeric_limits<double>::epsilon()) {
            t.unbounded = true;
        } else if (rho2 < 1) {
            // The traction of a rigid shift: Q / (2 pi a b) / sqrt(1 - rho^2) on an ellipse,
            // Q' / (pi b) / sqrt(1 - (x/b)^2) on a band.
            const double amplitude =
                sol.line ? sol.Q / sol.length / (kTruePi * sol.b) : sol.Q / (2 * kTruePi * sol.a * sol.b);
            t.q = amplitude / std::sqrt(inside);
        }
        break;
    }
    if (!std::isfinite(t.q) || !std::isfinite(t.muP)) {
        t.q = 0;
        t.muP = 0;
        t.unbounded = true;
    }
    return t;
}

bool surfaceTractionProfile(const SlipSolution& sol, double xFrom, double xTo, int intervals, TractionProfile& out,
                            const EngineHost& host) {
    try {
        if (intervals < 1 || intervals > 100000 || !std::isfinite(xFrom) || !std::isfinite(xTo) || !(sol.b > 0))
            return false;
        TractionProfile p;
        p.samples.reserve(static_cast<std::size_t>(intervals) + 1);
        const double step = cdiv(csub(xTo, xFrom), intervals);
        for (int i = 0; i <= intervals; ++i)
            p.samples.push_back(surfaceTraction(sol, i == intervals ? xTo : xFrom + i * step));
        p.stickEnd = sol.verdict == SlipVerdict::NoSlip ? sol.b : sol.stickRatio * sol.b;
        out = std::move(p);
        return true;
    } catch (const EngineError& e) {
        host.logError("partialslip.surfaceTractionProfile", e.what(),
                      {"xFrom= " + vbStr(xFrom), "xTo= " + vbStr(xTo), "intervals= " + vbStr(intervals)});
        return false;
    }
}

} // namespace calvoro
