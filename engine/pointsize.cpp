// Contact size, approach, roughness, pressure, energy and tangential compliance of a point
// contact (SI units: m, N, Pa, J).
#include "engine/pointsize.h"

#include "engine/engineerror.h"
#include "engine/functions.h"
#include "engine/numerical.h"
#include "engine/textformat.h"

#include <cmath>
#include <limits>

namespace calvoro {

namespace {

constexpr const char* kModule = "calcExactBas.";
// Halvings of the energy integration: it normally stops after 8 or 9.
constexpr int kMaxEnergyHalvings = 20;

void logStage(const EngineHost& host, const char* procedure, const EngineError& e,
              const std::vector<std::string>& lines) {
    host.logError(std::string(kModule) + procedure, e.what(), lines);
}

} // namespace

bool calcRadiusAB(PointContactState& s, double Fn, bool UseFG, bool& bCircular, const EngineHost& host,
                  const double* knownRD3) {
    double temp = 0.0;
    try {
        if (s.dblR0 == 0.0) {
            s.dblRadiusA = 0.0;
            s.dblRadiusB = 0.0;
            bCircular = true;
            return false;
        }
        const double t = cdiv(3.0 * cmul(Fn, cadd(s.dblTheta1, s.dblTheta2)), 8.0 * s.dblR0);
        const double t3 = cpow(t, 1.0 / 3.0);
        temp = t3;
        if (UseFG) {
            s.dblRadiusA = cmul(cmul(s.dbl_F, t3), s.dRcorrAB);
            s.dblRadiusB = cmul(cmul(s.dbl_G, t3), s.dRcorrAB);
        } else {
            double d = 0.0;
            if (knownRD3)
                d = *knownRD3;
            else
                CarlsonRD3(0.0, cmul(s.dBeta, s.dBeta), 1.0, d, &host);
            temp = d;
            const double base =
                cdiv(cmul(cmul(3.0 * Fn, cadd(s.dblTheta1, s.dblTheta2)), cmul(s.dblRadiusMax, d)), 12.56637061435916);
            s.dblRadiusA = cmul(cpow(base, 1.0 / 3.0), s.dRcorrAB);
            s.dblRadiusB = cmul(s.dblRadiusA, s.dBeta);
        }
        bCircular = s.dblRadiusA == s.dblRadiusB;
        return true;
    } catch (const EngineError& e) {
        logStage(host, "calcRadiusAB", e,
                 {"dblFn= " + vbStr(Fn), "dblR0= " + vbStr(s.dblR0), "dblTheta1= " + vbStr(s.dblTheta1),
                  "dblTheta2= " + vbStr(s.dblTheta2), "dblTemp= " + vbStr(temp), "dbl_F= " + vbStr(s.dbl_F),
                  "dbl_G= " + vbStr(s.dbl_G)});
        return false;
    }
}

bool calc_dZ12(PointContactState& s, double Fn, bool UseFG, bool RecomputeRadii, double& Approach, bool& bCircular,
               const EngineHost& host, const double* knownRD3) {
    int pos = 0;
    double delta1 = 0.0;
    try {
        if (RecomputeRadii)
            calcRadiusAB(s, Fn, UseFG, bCircular, host, knownRD3);
        pos = 10;
        double f = 0.0;
        if (!CarlsonF(0.0, cmul(s.dblRadiusA, s.dblRadiusA), cmul(s.dblRadiusB, s.dblRadiusB), f, &host))
            return false;
        pos = 20;
        const double common = cmul(cmul(f, Fn), 3.0) / 25.13274122871832;
        delta1 = cmul(s.dblTheta1, common);
        const double delta = cadd(delta1, cmul(s.dblTheta2, common));
        pos = 30;
        s.dblPointResults[14] = delta;
        s.dblPointResults[12] = cadd(delta, s.dblRoughness);
        s.dblPointResults[16] = cadd(delta, 2.0 * s.dblRoughness);
        Approach = s.dblPointResults[12];
        return true;
    } catch (const EngineError& e) {
        logStage(host, "calc_dZ12", e,
                 {"Positie= " + vbStr(pos), "dblRadiusA= " + vbStr(s.dblRadiusA), "dBeta= " + vbStr(s.dBeta),
                  "dblTheta1= " + vbStr(s.dblTheta1), "dblTheta2= " + vbStr(s.dblTheta2),
                  "dblDelta1= " + vbStr(delta1)});
        return false;
    }
}

bool calcRoughness(PointContactState& s, double Ra1, double Ra2, double Fn, const EngineHost& host) {
    int pos = 0;
    try {
        if (s.dblRadiusA < s.dblRadiusB)
            std::swap(s.dblRadiusA, s.dblRadiusB);
        pos = 10;
        const double r1 = cmul(1.25, Ra1), r2 = cmul(1.25, Ra2);
        s.dblRoughness = csqrt(cadd(cmul(r1, r1), cmul(r2, r2)));
        const double smooth = s.dblPointResults[14];
        const double ratio = cmul(smooth, s.dblRoughness) == 0.0 ? 0.0 : cdiv(s.dblRoughness, smooth);
        if (ratio < 0.0 || ratio > 1.0)
            return false;
        if (s.dblPointResults[12] > 0.0 && s.dblRoughness > 0.0)
            s.dRcorrSigma = cdiv(cadd(smooth, s.dblRoughness), smooth);
        else
            s.dRcorrSigma = 1.0;
        s.dRcorrAB = ratio > 0.0 ? -0.167 * ratio * ratio + 0.616 * ratio + 1.0035 : 1.0;
        pos = 20;
        return s.dRcorrAB > 0.0;
    } catch (const EngineError& e) {
        logStage(host, "calcRoughness", e,
                 {"dblRa1= " + vbStr(Ra1), "dblRa2= " + vbStr(Ra2), "dblFn= " + vbStr(Fn), "Position= " + vbStr(pos)});
        return false;
    }
}

bool calcSigma(PointContactState& s, double Fn, const EngineHost& host) {
    try {
        const double ab = cmul(s.dblRadiusA, s.dblRadiusB);
        if (ab == 0.0)
            return false;
        s.dblSigmaGem = cdiv(cmul(Fn, cmul(s.dRcorrAB, s.dRcorrAB)), cmul(cmul(kPi, ab), s.dRcorrSigma));
        s.dblSigmaMax = cmul(1.5, s.dblSigmaGem);
        return true;
    } catch (const EngineError& e) {
        logStage(host, "calcSigma", e,
                 {"dblRadiusA= " + vbStr(s.dblRadiusA), "dblRadiusB= " + vbStr(s.dblRadiusB),
                  "dblSigmaGem= " + vbStr(s.dblSigmaGem)});
        return false;
    }
}

bool calEnergy(PointContactState& s, double Fn, double& Energy, bool UseFG, bool& bCircular, const EngineHost& host,
               bool* forceTooSmall) {
    int pos = 0;
    try {
        Energy = 0.0;
        s.bNearlyCircular = cdiv(s.dblRadiusA, s.dblRadiusB) < 1.00005;
        double scratch = 0.0;
        const bool ok = calc_dZ12(s, Fn, UseFG, true, scratch, bCircular, host);
        const double full = s.dblPointResults[16]; // delta(Fn) + 2 roughness
        if (s.bNearlyCircular) {
            pos = 10;
            if (cmul(cmul(s.dblTheta1, s.dblTheta2), s.dblR0) == 0.0)
                return false;
            Energy = cdiv(
                cmul(cmul(8.0 * cdiv(4.0, cadd(s.dblTheta1, s.dblTheta2)), csqrt(cdiv(2.0, s.dblR0))), cpow(full, 2.5)),
                15.0);
            return true;
        }
        pos = 20;
        Energy = cmul(Fn, full);
        if (!ok)
            return false;
        // The integral is of the order of Fn x approach: where that product is not a normal
        // number, the estimates underflow and their comparison has no meaning.
        if (Energy < std::numeric_limits<double>::min()) {
            if (forceTooSmall)
                *forceTooSmall = true;
            return false;
        }
        // Step-halving Simpson rule over the force; the approach at an intermediate force
        // is delta(f) + roughness, at f = 0 it is taken as 0 and at Fn as delta(Fn) + 2 roughness.
        // b/a stays the same for every force, so the Carlson integral of the aligned
        // semi-axis formula is computed once.
        double rd3 = 0.0;
        if (!UseFG)
            CarlsonRD3(0.0, cmul(s.dBeta, s.dBeta), 1.0, rd3, &host);
        const double* knownRD3 = UseFG ? nullptr : &rd3;
        auto approach = [&](double f) {
            double a = 0.0;
            calc_dZ12(s, f, UseFG, true, a, bCircular, host, knownRD3);
            s.dblPointResults[16] = a;
            return a;
        };
        pos = 30;
        double oldValue = 0.0;
        double h = Fn;
        double sum0 = full;
        double newValue = 0.0;
        long long points = 1; // new points of the next halving
        for (int halving = 1;; ++halving) {
            pos = 40;
            h /= 2.0;
            // Below the normal range the step loses its digits and soon becomes 0, where the
            // points i h would never reach Fn: such a force cannot be integrated.
            if (h < std::numeric_limits<double>::min()) {
                if (forceTooSmall)
                    *forceTooSmall = true;
                return false;
            }
            double odd = 0.0;
            // The new points are the odd multiples of h below Fn; counting them bounds the loop.
            for (long long j = 0; j < points; ++j) {
                const double f = static_cast<double>(2 * j + 1) * h;
                if (!(f < Fn))
                    break;
                odd += 2.0 * approach(f);
            }
            points *= 2;
            pos = 50;
            newValue = cmul(cadd(sum0, 2.0 * checked(odd)), h) / 3.0;
            sum0 = cadd(sum0, odd);
            pos = 60;
            if (!(cdiv(cdiv(std::fabs(oldValue - newValue), 15.0), newValue) > 2e-6))
                break;
            if (halving >= kMaxEnergyHalvings)
                break;
            oldValue = newValue;
        }
        pos = 70;
        Energy = csub(cmul(Fn, full), newValue);
        pos = 90;
        return true;
    } catch (const EngineError& e) {
        logStage(host, "calEnergy", e, {"Positie = " + vbStr(pos)});
        return false;
    }
}

double ShearCompliance(double E1, double nu1, double E2, double nu2, double a) {
    const double g1 = cdiv(E1, 2.0 * (1.0 + nu1));
    const double g2 = cdiv(E2, 2.0 * (1.0 + nu2));
    return cadd(cdiv(2.0 - nu1, cmul(g1, a)), cdiv(2.0 - nu2, cmul(g2, a))) / 8.0;
}

void EllipticCompliance(const PointContactState& s, double E1, double nu1, double E2, double nu2, double& Cx1,
                        double& Cy1, double& Cx2, double& Cy2, const EngineHost* host) {
    const double a = s.dblRadiusA, b = s.dblRadiusB;
    const double g1 = cdiv(E1, 2.0 * (1.0 + nu1));
    const double g2 = cdiv(E2, 2.0 * (1.0 + nu2));
    const double ratio = cdiv(b, a);
    const double e = csqrt(csub(1.0, ratio * ratio));
    const double K = ElliptIntegralFirstK(2e-6f, kHalfPi, e, host);
    const double E = ElliptIntegralSecondK(2e-6f, kHalfPi, e, host);
    const double A = 12.56637061435916 * csub(cmul(cdiv(2.0, e) - e, K), cdiv(2.0 * E, e));
    const double C = 2.0 * K / kPi;
    auto body = [&](double nu, double g, double& cx, double& cy) {
        const double t = cdiv(cmul(nu, A), 19.739208802178677 * (2.0 - nu) * e);
        cx = cdiv((2.0 - nu) * cadd(C, t), cmul(8.0 * g, a));
        cy = cdiv((2.0 - nu) * csub(C, t), cmul(8.0 * g, b));
    };
    body(nu1, g1, Cx1, Cy1);
    body(nu2, g2, Cx2, Cy2);
}

} // namespace calvoro
