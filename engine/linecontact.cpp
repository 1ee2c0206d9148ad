#include "engine/linecontact.h"

#include "engine/common.h"
#include "engine/constants.h"
#include "engine/engineerror.h"
#include "engine/functions.h"
#include "engine/linestress.h"
#include "engine/simpson.h"
#include "engine/textformat.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace calvoro {

namespace {

constexpr int kLineNegativeRadiusTooSmall = 149;
constexpr int kLineRoughnessTooHigh = 229;
// "No valid results.": the message of a force too small to integrate the energy over.
constexpr int kNoValidResults = 39;

// Halvings of the energy integration: each doubles the approach evaluations; the relative
// tolerance is met after about a dozen, so this cap only stops a pathological input.
constexpr int kMaxEnergyHalvings = 26;

std::string joinExact(const std::array<double, 11>& r, int first) {
    std::string s;
    for (int i = first; i < first + 4; ++i)
        s += (i > first ? ";" : "") + exactText(r[i]);
    return s;
}

} // namespace

bool CheckLineRadii(double R11, double R21, std::string& message, const EngineHost& host) {
    const int iSignR11 = R11 > 0 ? 0 : 1;
    const int iSignR21 = R21 > 0 ? 0 : 2;
    switch (iSignR11 + iSignR21) {
    case 0:
        return true;
    case 1:
        if (R21 < std::fabs(R11))
            return true;
        message = host.text(kLineNegativeRadiusTooSmall) + ": | R1x | < R2x";
        return false;
    case 2:
        if (R11 < std::fabs(R21))
            return true;
        message = host.text(kLineNegativeRadiusTooSmall) + ": | R2x | < R1x";
        return false;
    default:
        return false;
    }
}

bool LineContactEngine::calcTheta(double E1, double nu1, double E2, double nu2) {
    LineContactState& s = m_state;
    s.dblTheta1 = s.dblTheta2 = 0;
    if (!(E1 * E2 > 0 && nu1 * nu2 < 1))
        return false;
    try {
        const double t1 = cdiv(1 - nu1 * nu1, E1);
        const double t2 = cdiv(1 - nu2 * nu2, E2);
        if (t1 > 0 && t2 > 0) {
            s.dblTheta1 = t1;
            s.dblTheta2 = t2;
            return true;
        }
    } catch (const EngineError& e) {
        host.logError("calcLineExactBas.calcTheta", e.what(),
                      {"dblE1= " + vbStr(E1), "dblE2= " + vbStr(E2), "dblNu1= " + vbStr(nu1), "dblNu2= " + vbStr(nu2)});
    }
    return false;
}

bool LineContactEngine::calcR12(double R11, double R21) {
    if (R11 == 0 || R21 == 0) {
        m_state.dblR11R21 = 0;
        return false;
    }
    try {
        m_state.dblR11R21 = cadd(cdiv(1.0, R11), cdiv(1.0, R21));
        return true;
    } catch (const EngineError& e) {
        host.logError("calcLineExactBas.calcR12", e.what(), {"R11= " + vbStr(R11), "R21= " + vbStr(R21)});
        return false;
    }
}

bool LineContactEngine::calcB(double dblF, double dblLength, double& b) {
    LineContactState& s = m_state;
    if (dblLength == 0)
        return false;
    // Steps as the error log numbers them.
    enum Step { kLoadTerm = 10, kHalfWidth = 20, kNoContact = 30 };
    int marker = kLoadTerm;
    try {
        const double t = cmul(4 * cdiv(dblF, dblLength), s.dblTheta1 + s.dblTheta2);
        marker = kHalfWidth;
        if (t > 0 && s.dblR11R21 > 0) {
            s.dblBHertz = csqrt(cdiv(t, kDesignPi * s.dblR11R21));
            s.dblB = cmul(s.dblBHertz, s.dRcorrB);
            b = s.dblB;
            return true;
        }
        marker = kNoContact;
        s.dblBHertz = s.dblB = b = 0;
        return false;
    } catch (const EngineError& e) {
        host.logError("calcLineExactBas.calcB", e.what(),
                      {"Position= " + vbStr(marker), "dblF= " + vbStr(dblF), "dblLength= " + vbStr(dblLength),
                       "dblTheta1= " + vbStr(s.dblTheta1), "dblTheta2= " + vbStr(s.dblTheta2),
                       "dblR11R21= " + vbStr(s.dblR11R21)});
        return false;
    }
}

bool LineContactEngine::calcDeltaZ(double dblD1, double dblD2, double dblF, double dblLength, double dblNu2,
                                   bool body2Flat, double& delta) {
    LineContactState& s = m_state;
    double& approach = s.dblLineResults[9];
    double b = 0;
    // A failure leaves a half width of 0 (or, for L = 0, that of an earlier force), which the
    // test below refuses.
    (void)calcB(dblF, dblLength, b);
    // calcB leaves the half width of an earlier force when L = 0; the approach has no
    // meaning then and must not divide by the length.
    if (s.dblB <= 0 || dblLength == 0) {
        approach = delta = 0;
        return false;
    }
    s.approachClamped1 = s.approachClamped2 = false;
    try {
        const double piL = kDesignPi * dblLength;
        if (dblD1 > 0) {
            s.dblDeltaHertz = cdiv(dblF * s.dblTheta1 * (2 * clog(cdiv(4 * dblD1, s.dblBHertz)) - 1), piL);
            approach = cdiv(dblF * s.dblTheta1 * (2 * clog(cdiv(4 * dblD1, s.dblB)) - 1), piL);
            if (approach < 0) {
                approach = 0;
                s.approachClamped1 = true;
            }
        } else {
            s.dblDeltaHertz = 0;
            approach = 0;
        }
        if (dblD2 > 0) {
            double eH, e;
            if (body2Flat) {
                // A half-space: the term of the flat body may be negative for a small D2.
                const double c = cdiv(dblNu2, 1 - dblNu2);
                eH = cdiv(dblF * s.dblTheta2 * (2 * clog(cdiv(2 * dblD2, s.dblBHertz)) - c), piL);
                e = cdiv(dblF * s.dblTheta2 * (2 * clog(cdiv(2 * dblD2, s.dblB)) - c), piL);
            } else {
                eH = cdiv(dblF * s.dblTheta2 * (2 * clog(cdiv(4 * dblD2, s.dblBHertz)) - 1), piL);
                e = cdiv(dblF * s.dblTheta2 * (2 * clog(cdiv(4 * dblD2, s.dblB)) - 1), piL);
                if (eH < 0 || e < 0) {
                    eH = e = 0;
                    s.approachClamped2 = true;
                }
            }
            s.dblDeltaHertz = cadd(s.dblDeltaHertz, eH);
            approach = cadd(cadd(approach, e), s.dblDeltaRough);
        }
        delta = approach;
        return approach >= 0;
    } catch (const EngineError& e) {
        host.logError("calcLineExactBas.calcDeltaZ", e.what(),
                      {"dblR1=" + vbStr(dblD1), "dblR2=" + vbStr(dblD2), "dblLength=" + vbStr(dblLength),
                       "dblEmod=" + vbStr(s.dblTheta1)});
        delta = approach;
        return false;
    }
}

bool LineContactEngine::calcRoughnessAndTraction(double Ra1, double Ra2) {
    LineContactState& s = m_state;
    // Steps as the error log numbers them.
    enum Step { kPressureFactor = 0, kWidthFactor = 10, kDone = 30 };
    int marker = kPressureFactor;
    try {
        s.dblDeltaRough = combinedRoughness(Ra1, Ra2);
        const double r = roughnessShare(s.dblDeltaRough, s.dblDeltaHertz);
        if (r < 0 || r > 1)
            return false;
        s.dRcorrP =
            s.dblDeltaHertz > 0 && s.dblDeltaRough > 0 ? cdiv(s.dblDeltaHertz + s.dblDeltaRough, s.dblDeltaHertz) : 1.0;
        marker = kWidthFactor;
        s.dRcorrB = roughnessSizeFactor(r);
        marker = kDone;
        return true;
    } catch (const EngineError& e) {
        host.logError("calcLineExactBas.calcRoughnessAndTraction", e.what(),
                      {"dblRa1=" + vbStr(Ra1), "dblRa2=" + vbStr(Ra2), "dblB=" + vbStr(s.dblB),
                       "Location=" + vbStr(marker), "dRcorrB=" + vbStr(s.dRcorrB), "dRcorrP=" + vbStr(s.dRcorrP)});
        return false;
    }
}

bool LineContactEngine::calEnergyLine(double F, double L, double D1, double D2, double nu2, bool body2Flat,
                                      double& energy, bool& forceTooSmall) {
    LineContactState& s = m_state;
    double& scratch = s.dblLineResults[8];
    // Steps as the error log numbers them.
    enum Step {
        kApproach = 20,
        kFullWork = 30,
        kIntegral = 40,
        kCheckIntegral = 70,
        kIntegrandPoint = 80,
        kEnergy = 90
    };
    int marker = kApproach;
    try {
        const bool ok = calcDeltaZ(D1, D2, F, L, nu2, body2Flat, scratch);
        marker = kFullWork;
        double w = cmul(F, scratch);
        marker = kIntegral;
        double integral = 0;
        if (ok) {
            // W = F delta(F) - integral_0^F delta(f) df; delta(0) = 0.
            const SimpsonResult r = simpsonHalving(
                forceIntegrationRule(F, scratch, kMaxEnergyHalvings), [&](int, long long, double f, bool&) {
                    marker = kIntegrandPoint;
                    // A point at which the approach cannot be evaluated adds nothing.
                    return calcDeltaZ(D1, D2, f, L, nu2, body2Flat, scratch) ? scratch : 0.0;
                });
            marker = kCheckIntegral;
            if (r.end == SimpsonEnd::StepUnderflow) {
                // A step below the normal range has lost its digits: such a force cannot be integrated.
                forceTooSmall = true;
                return false;
            }
            if (r.end == SimpsonEnd::HalvingCap)
                host.reportLoopCap("calcLineExactBas.calEnergyLine");
            integral = r.value;
        }
        w = csub(w, integral);
        marker = kEnergy;
        // Where a distance is too small for the approach formula the approach falls with the
        // force instead of rising, and the difference comes out negative: no stored energy.
        energy = w < 0 ? 0.0 : w;
        return ok;
    } catch (const EngineError& e) {
        host.logError("calcLineExactBas.calEnergyLine", e.what(), {"Positie = " + vbStr(marker)});
        return false;
    }
}

bool LineContactEngine::calcMaxLineStress(double F, double L) {
    LineContactState& s = m_state;
    if (L == 0) {
        s.dblSigmaMaxLine = s.dblSigmaMaxLineRef = 0;
        return false;
    }
    bool ok = false;
    try {
        if (s.dblB > 0 && s.dRcorrP != 0) {
            s.dblSigmaMaxLine = cdiv(cdiv(F, L) * 2 * s.dRcorrB, kDesignPi * s.dblB * s.dRcorrP);
            ok = true;
        } else {
            s.dblSigmaMaxLine = 0;
        }
    } catch (const EngineError& e) {
        host.logError("calcLineExactBas.calcMaxLineStress", e.what(),
                      {"dblF= " + vbStr(F), "dblLength= " + vbStr(L), "dblB= " + vbStr(s.dblB)});
        s.dblSigmaMaxLine = 0;
    }
    s.dblSigmaMaxLineRef = s.dblSigmaMaxLine;
    return ok;
}

bool LineContactEngine::calcFullSlip(double nu, double mu, double& shearMax, double& shearDepth, double& misesMax,
                                     double& misesDepth, bool graphsOpen, FieldExtremes& extremes, int body,
                                     int& resolution) {
    return calvoro::calcFullSlip(m_state, nu, mu, shearMax, shearDepth, misesMax, misesDepth, graphsOpen, extremes,
                                 body, resolution, host);
}

bool LineContactEngine::calcLineHertz(const CalculationInputs& in, const CalculationOptions& opt,
                                      CalculationResults& out) {
    LineContactState& s = m_state;
    auto& r = s.dblLineResults;
    const double Fn = in.dblFn, L = in.dblLength;
    // Steps as the error log numbers them.
    enum Step {
        kMaterials = 1,
        kTheta = 3,
        kR12 = 5,
        kRoughness = 7,
        kApproach = 10,
        kStiffness = 15,
        kMaxima = 20,
        kHardness = 23,
        kResults = 25,
        kHardnessFigures = 27,
        kValidity = 29
    };
    int marker = 0;
    const int trappedBefore = host.trappedErrorCount;
    const int capsBefore = host.loopCapCount;
    try {
        if (!CheckLineRadii(in.dblR11, in.dblR21, out.strErrorMessage, host)) {
            out.bBadRadii = true;
            return false;
        }
        marker = kMaterials;
        if (!checkEmodNu(in.dblE1, in.dblE2, in.dblNu1, in.dblNu2, out.strErrorMessage, host))
            return false;
        marker = kTheta;
        if (!calcTheta(in.dblE1, in.dblNu1, in.dblE2, in.dblNu2))
            return false;
        marker = kR12;
        if (!calcR12(in.dblR11, in.dblR21))
            return false;
        marker = kRoughness;
        s.dRcorrB = 1;
        s.dRcorrP = 1;
        double delta = 0;
        // Only for the smooth approach the roughness share is measured against; the approach at
        // the force is tested below, where it counts.
        (void)calcDeltaZ(in.dblD1, in.dblD2, Fn, L, in.dblNu2, opt.chkInf21, delta);
        if (!calcRoughnessAndTraction(in.dblRa1, in.dblRa2)) {
            out.bResultsValid = false;
            out.strErrorMessage = host.text(kLineRoughnessTooHigh);
            return false;
        }
        // Stiffness from a forward difference of the approach over 0.1 % of the force.
        const double h = 0.001 * Fn;
        if (!calcDeltaZ(in.dblD1, in.dblD2, Fn + h, L, in.dblNu2, opt.chkInf21, delta))
            return false;
        const double deltaPlus = r[9];
        marker = kApproach;
        if (!calcDeltaZ(in.dblD1, in.dblD2, Fn, L, in.dblNu2, opt.chkInf21, delta))
            return false;
        const double delta0 = r[9];
        marker = kStiffness;
        r[10] = delta0 > 0 && deltaPlus > 0 && deltaPlus - delta0 > 0 ? cdiv(h, deltaPlus - delta0) : 0.0;

        bool forceTooSmall = false;
        // The energy's own flag repeats the approach test above; a trapped error fails the run below.
        (void)calEnergyLine(Fn, L, in.dblD1, in.dblD2, in.dblNu2, opt.chkInf21, out.dblEnergy, forceTooSmall);
        if (forceTooSmall) {
            out.strErrorMessage = host.text(kNoValidResults);
            return false;
        }
        // The integration left the half width and approach at another force; both succeeded
        // at this force above.
        double b = 0;
        (void)calcB(Fn, L, b);
        (void)calcDeltaZ(in.dblD1, in.dblD2, Fn, L, in.dblNu2, opt.chkInf21, delta);
        out.approachClamped1 = s.approachClamped1;
        out.approachClamped2 = s.approachClamped2;
        if (!calcMaxLineStress(Fn, L))
            return false;
        marker = kMaxima;
        const double p0 = s.dblSigmaMaxLine;

        // As in the point contact: no tangential force in a rolling contact, and none with a
        // friction coefficient of 0.
        const bool traction = opt.traction && !opt.rolling && !(opt.fullSlip && in.uFric == 0);
        if (traction && opt.fullSlip) {
            int resolution = opt.iResol;
            FieldExtremes extremes;
            if (calcFullSlip(in.dblNu1, in.uFric, r[0], r[4], r[2], r[6], opt.bGraphsOpen, extremes, 1, resolution) &&
                opt.bGraphsOpen)
                out.contourExtremes1 = extremes;
            const bool ok2 =
                calcFullSlip(in.dblNu2, in.uFric, r[1], r[5], r[3], r[7], opt.bGraphsOpen, extremes, 2, resolution);
            out.iResolOut = resolution;
            if (!ok2)
                return false;
            if (opt.bGraphsOpen)
                out.contourExtremes2 = extremes;
            out.dblTensLine = cmul(2 * in.uFric, p0);
        } else if (!traction) {
            out.dblTensLine = 0;
            calcLineMaxFit(in.dblNu1, r[2], r[0], r[6], r[4]);
            calcLineMaxFit(in.dblNu2, r[3], r[1], r[7], r[5]);
            r[0] *= p0;
            r[2] *= p0;
            r[4] *= s.dblB;
            r[6] *= s.dblB;
            r[1] *= p0;
            r[3] *= p0;
            r[5] *= s.dblB;
            r[7] *= s.dblB;
            // The fitted values stand where the axis search fails; it fails only on a trapped
            // error, which fails the run below.
            (void)calcShearMisesMaxLine(s, in.dblNu1, in.dblNu2, host);
        }
        // With traction but another slip mode the maxima are not computed here.

        double tau = 0, zRel = 0, xRel = 0;
        calcFreeRolling(FreeRollingFit::Line, tau, zRel, xRel, 0);
        marker = kHardness;
        // Fails only on a trapped error, which fails the run below.
        (void)calcMinHardness(r[2], r[3], 0.3, opt.dblLoadFactor1, opt.dblLoadFactor2, s.hardnessLine, host);
        marker = kResults;
        // Stages whose flags the pipeline does not test (the grids of the full-slip field, the
        // energy, the axis search) may have trapped an error: their values are then missing or
        // stale, so no result is valid.
        if (host.trappedErrorCount != trappedBefore)
            return false;

        out.dblSigmaMax = p0;
        out.dblContactWidth = s.dblB;
        out.dblDelta = r[9];
        out.dblCz = r[10];
        out.sStressMaxLine = joinExact(r, 0);
        setDepths(out, r[4], r[5], r[6], r[7], false);
        out.dStressTzxLine = tau * p0;
        out.dTzxZLine = zRel * s.dblB;
        marker = kHardnessFigures;
        setHardness(out, s.hardnessLine);
        marker = kValidity;
        if (s.dblSigmaMaxLineRef != 0)
            out.bResultsValid = !(p0 / s.dblSigmaMaxLineRef < kValidPressureRatio);
        out.bLoopsConverged = host.loopCapCount == capsBefore;
        return true;
    } catch (const EngineError& e) {
        host.logError("calcLineExactBas.calcLineHertz", e.what(),
                      {"Positie=" + std::string(marker < 10 ? "0" : "") + std::to_string(marker)});
        return false;
    }
}

} // namespace calvoro
