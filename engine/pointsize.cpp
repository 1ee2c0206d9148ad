// Contact size, approach, roughness, pressure, energy and tangential compliance of a point
// contact (SI units: m, N, Pa, J).
#include "engine/pointsize.h"

#include "engine/common.h"
#include "engine/constants.h"
#include "engine/engineerror.h"
#include "engine/functions.h"
#include "engine/numerical.h"
#include "engine/simpson.h"
#include "engine/textformat.h"

#include <cmath>
#include <limits>
#include <mutex>
#include <vector>

namespace calvoro {

namespace {

constexpr const char* kModule = "calcExactBas.";
// Halvings of the energy integration: it normally stops after 8 or 9.
constexpr int kMaxEnergyHalvings = 20;
// a / b below this: the contact counts as nearly circular, where the energy has a closed form.
constexpr double kNearlyCircularRatio = 1.00005;

void logStage(const EngineHost& host, const char* procedure, const EngineError& e,
              const std::vector<std::string>& lines) {
    host.logError(std::string(kModule) + procedure, e.what(), lines);
}

// CarlsonRD3(0, dBeta^2, 1) of the semi-axis formula of aligned principal planes. With z = 1 it
// fails only on a trapped run-time error, which fails the run, so callers go on with the 0 it
// leaves.
bool alignedAxesRD3(const PointContactState& s, const EngineHost& host, double& d) {
    return CarlsonRD3(0.0, cmul(s.dBeta, s.dBeta), 1.0, d, &host);
}

// Simpson estimates of the integral of u^(2/3) over [0, 1] (end values 0 and 1) at each halving
// of the energy integration, formed as the step-halving rule forms them. Constants, shared by every
// engine: the first levels (a smooth contact stops at the eighth) are formed once when first
// needed, the later ones, which only a cap far beyond normal use reaches, one by one under a lock.
class TwoThirdsPowerEstimates {
public:
    static double at(int halving) {
        static const TwoThirdsPowerEstimates first(kEagerLevels);
        if (halving <= kEagerLevels)
            return first.m_values[static_cast<std::size_t>(halving) - 1];
        static std::mutex mutex;
        static TwoThirdsPowerEstimates later(kEagerLevels);
        std::lock_guard<std::mutex> lock(mutex);
        while (static_cast<int>(later.m_values.size()) < halving)
            later.extend();
        return later.m_values[static_cast<std::size_t>(halving) - 1];
    }

private:
    static constexpr int kEagerLevels = 12;
    explicit TwoThirdsPowerEstimates(int levels) {
        while (static_cast<int>(m_values.size()) < levels)
            extend();
    }
    void extend() {
        const int halving = static_cast<int>(m_values.size()) + 1;
        const long long points = 1LL << (halving - 1);
        m_h /= 2.0;
        double odd = 0.0;
        for (long long j = 0; j < points; ++j)
            odd += 2.0 * std::pow(static_cast<double>(2 * j + 1) * m_h, 2.0 / 3.0);
        m_values.push_back((m_sum0 + 2.0 * odd) * m_h / 3.0);
        m_sum0 += odd;
    }
    std::vector<double> m_values;
    double m_sum0 = 1.0; // the end values 0 and 1
    double m_h = 1.0;
};

// The step-halving Simpson integration of the approach over the force, with the estimate of
// halving n written as Fn (delta S_n + roughness); its tests and ends are those of the rule.
SimpsonResult scaledForceIntegration(double Fn, double delta, double roughness) {
    const SimpsonRule rule = forceIntegrationRule(Fn, 0.0, kMaxEnergyHalvings);
    double oldValue = rule.firstComparison;
    double h = rule.upper;
    for (int halving = 1;; ++halving) {
        h /= 2.0;
        if (rule.normalStepOnly && h < std::numeric_limits<double>::min())
            return {0.0, SimpsonEnd::StepUnderflow, halving};
        const double newValue = cmul(Fn, cadd(cmul(delta, TwoThirdsPowerEstimates::at(halving)), roughness));
        const double change = rule.zeroEstimateConverged && newValue == 0.0
                                  ? 0.0
                                  : cdiv(cdiv(std::fabs(oldValue - newValue), 15.0), newValue);
        if (!(change > rule.tolerance))
            return {newValue, SimpsonEnd::Converged, halving};
        if (halving >= rule.maxHalvings)
            return {newValue, SimpsonEnd::HalvingCap, halving};
        oldValue = newValue;
    }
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
                (void)alignedAxesRD3(s, host, d);
            temp = d;
            const double base =
                cdiv(cmul(cmul(3.0 * Fn, cadd(s.dblTheta1, s.dblTheta2)), cmul(s.dblRadiusMax, d)), kDesignFourPi);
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
    // Steps as the error log numbers them.
    enum Step { kCarlsonF = 10, kApproach = 20, kStore = 30 };
    int marker = 0;
    double delta1 = 0.0;
    try {
        // The radii stage fails only for a zero curvature sum, which the pipeline has
        // refused before; the approach below then fails on the zero semi-axes.
        if (RecomputeRadii)
            (void)calcRadiusAB(s, Fn, UseFG, bCircular, host, knownRD3);
        marker = kCarlsonF;
        double f = 0.0;
        if (!CarlsonF(0.0, cmul(s.dblRadiusA, s.dblRadiusA), cmul(s.dblRadiusB, s.dblRadiusB), f, &host))
            return false;
        marker = kApproach;
        const double common = cmul(cmul(f, Fn), 3.0) / kDesignEightPi;
        delta1 = cmul(s.dblTheta1, common);
        const double delta = cadd(delta1, cmul(s.dblTheta2, common));
        marker = kStore;
        s.dblPointResults[14] = delta;
        s.dblPointResults[12] = cadd(delta, s.dblRoughness);
        s.dblPointResults[16] = cadd(delta, 2.0 * s.dblRoughness);
        Approach = s.dblPointResults[12];
        return true;
    } catch (const EngineError& e) {
        logStage(host, "calc_dZ12", e,
                 {"Positie= " + vbStr(marker), "dblRadiusA= " + vbStr(s.dblRadiusA), "dBeta= " + vbStr(s.dBeta),
                  "dblTheta1= " + vbStr(s.dblTheta1), "dblTheta2= " + vbStr(s.dblTheta2),
                  "dblDelta1= " + vbStr(delta1)});
        return false;
    }
}

bool calcRoughness(PointContactState& s, double Ra1, double Ra2, double Fn, const EngineHost& host) {
    // Steps as the error log numbers them.
    enum Step { kCorrections = 10, kCheck = 20 };
    int marker = 0;
    try {
        if (s.dblRadiusA < s.dblRadiusB)
            std::swap(s.dblRadiusA, s.dblRadiusB);
        marker = kCorrections;
        s.dblRoughness = combinedRoughness(Ra1, Ra2);
        const double smooth = s.dblPointResults[14];
        const double ratio = roughnessShare(s.dblRoughness, smooth);
        if (ratio < 0.0 || ratio > 1.0)
            return false;
        // Element 12 still holds the approach with the previous run's roughness; only its sign matters.
        if (s.dblPointResults[12] > 0.0 && s.dblRoughness > 0.0)
            s.dRcorrSigma = cdiv(cadd(smooth, s.dblRoughness), smooth);
        else
            s.dRcorrSigma = 1.0;
        s.dRcorrAB = roughnessSizeFactor(ratio);
        marker = kCheck;
        return s.dRcorrAB > 0.0;
    } catch (const EngineError& e) {
        logStage(
            host, "calcRoughness", e,
            {"dblRa1= " + vbStr(Ra1), "dblRa2= " + vbStr(Ra2), "dblFn= " + vbStr(Fn), "Position= " + vbStr(marker)});
        return false;
    }
}

bool calcSigma(PointContactState& s, double Fn, const EngineHost& host) {
    try {
        const double ab = cmul(s.dblRadiusA, s.dblRadiusB);
        if (ab == 0.0)
            return false;
        s.dblSigmaGem = cdiv(cmul(Fn, cmul(s.dRcorrAB, s.dRcorrAB)), cmul(cmul(kDesignPi, ab), s.dRcorrSigma));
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
    // Steps as the error log numbers them.
    enum Step {
        kApproach = 0,
        kNearlyCircular = 10,
        kFullWork = 20,
        kIntegral = 30,
        kCheckIntegral = 60,
        kEnergy = 70,
        kDone = 90
    };
    int marker = kApproach;
    try {
        Energy = 0.0;
        s.bNearlyCircular = cdiv(s.dblRadiusA, s.dblRadiusB) < kNearlyCircularRatio;
        double scratch = 0.0;
        const bool ok = calc_dZ12(s, Fn, UseFG, true, scratch, bCircular, host);
        const double full = s.dblPointResults[16]; // delta(Fn) + 2 roughness
        if (s.bNearlyCircular) {
            marker = kNearlyCircular;
            if (cmul(cmul(s.dblTheta1, s.dblTheta2), s.dblR0) == 0.0)
                return false;
            Energy = cdiv(
                cmul(cmul(8.0 * cdiv(4.0, cadd(s.dblTheta1, s.dblTheta2)), csqrt(cdiv(2.0, s.dblR0))), cpow(full, 2.5)),
                15.0);
            return true;
        }
        marker = kFullWork;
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
        // The approach at an intermediate force is delta(f) + roughness, at f = 0 it is taken as
        // 0 and at Fn as delta(Fn) + 2 roughness. For a fixed shape and roughness factor a and b
        // grow as f^(1/3) and the Carlson integral of the approach falls as 1/a, so delta(f) =
        // delta(Fn) (f / Fn)^(2/3) exactly: every Simpson estimate of the rule is Fn (delta(Fn) S +
        // roughness), with S the same rule's estimate for u^(2/3) over [0, 1] (the roughness, 1
        // inside and 0 and 2 at the ends, it integrates exactly to 1). S is the same for every
        // contact, so the halvings cost no evaluations of the approach.
        const double delta = s.dblPointResults[14];
        marker = kIntegral;
        const SimpsonResult integral = scaledForceIntegration(Fn, delta, s.dblRoughness);
        marker = kCheckIntegral;
        if (integral.end == SimpsonEnd::StepUnderflow) {
            // Below the normal range the step loses its digits: such a force cannot be integrated.
            if (forceTooSmall)
                *forceTooSmall = true;
            return false;
        }
        if (integral.end == SimpsonEnd::HalvingCap)
            host.reportLoopCap(std::string(kModule) + "calEnergy");
        marker = kEnergy;
        Energy = csub(cmul(Fn, full), integral.value);
        marker = kDone;
        return true;
    } catch (const EngineError& e) {
        logStage(host, "calEnergy", e, {"Positie = " + vbStr(marker)});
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
    double K = 0.0, E = 0.0;
    if (!completeEllipticIntegrals(kQuadratureTolerance, e, K, E, host)) {
        K = ElliptIntegralFirstK(kQuadratureTolerance, kDesignHalfPi, e, host);
        E = ElliptIntegralSecondK(kQuadratureTolerance, kDesignHalfPi, e, host);
    }
    const double A = kDesignFourPi * csub(cmul(cdiv(2.0, e) - e, K), cdiv(2.0 * E, e));
    const double C = 2.0 * K / kDesignPi;
    auto body = [&](double nu, double g, double& cx, double& cy) {
        const double t = cdiv(cmul(nu, A), kDesignTwoPiSquared * (2.0 - nu) * e);
        cx = cdiv((2.0 - nu) * cadd(C, t), cmul(8.0 * g, a));
        // Also over a: Mindlin's traction along b displaces the contact by
        // [K - (nu/e^2)(K - E)] Q / (2 pi G a), which stays finite as b goes to 0.
        cy = cdiv((2.0 - nu) * csub(C, t), cmul(8.0 * g, a));
    };
    body(nu1, g1, Cx1, Cy1);
    body(nu2, g2, Cx2, Cy2);
}

} // namespace calvoro
