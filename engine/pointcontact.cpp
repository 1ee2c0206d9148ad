// The point-contact pipeline: entry checks, shape, size, pressure, energy, stress maxima,
// compliance, tensile and free-rolling stresses and hardness, in that order (SI units).
#include "engine/pointcontact.h"

#include "engine/common.h"
#include "engine/constants.h"
#include "engine/engineerror.h"
#include "engine/freerolelliptic.h"
#include "engine/fullslip.h"
#include "engine/functions.h"
#include "engine/pointgeometry.h"
#include "engine/pointsize.h"
#include "engine/pointstress.h"
#include "engine/textformat.h"

#include <cmath>
#include <limits>

namespace calvoro {

namespace {
// Language lines of the messages.
constexpr int kNoValidResults = 39; // "No valid results.": a force too small to integrate the energy over
constexpr int kNegativeRadiusTooSmall = 149;
constexpr int kWrongCombination = 150;
constexpr int kRadiusZero = 153;
constexpr int kRoughnessTooHigh = 229;
constexpr int kEllipseTooSlender = 441; // the axis-ratio search could not resolve the ellipse
// Relative size of the smaller relative curvature below which the shape stage's failure is a
// line contact (within rounding), not a geometry without a point contact.
constexpr double kLineContactCurvature = 1e-9;
} // namespace

bool PointContactEngine::calcHertz(const CalculationInputs& in, const CalculationOptions& opt,
                                   CalculationResults& out) {
    PointContactState& s = m_state;
    const EngineHost& h = host;
    const double R11 = in.dblR11, R12 = in.dblR12, R21 = in.dblR21, R22 = in.dblR22;
    const double Fn = in.dblFn;
    // Steps as the error log numbers them.
    enum Step {
        kMaterials = 10,
        kTheta = 20,
        kR0 = 30,
        kR1 = 40,
        kR2 = 50,
        kShape = 60,
        kAxisRatio = 70,
        kCoefficientsFG = 80,
        kSizeAndRoughness = 90,
        kEnergy = 95,
        kApproach = 100,
        kPressure = 110,
        kMaxima = 120,
        kSlidingDepths = 125,
        kCompliance = 130,
        kShearMisesEstimate = 140,
        kShearMisesFit = 150,
        kHardness = 155,
        kResults = 160
    };
    int marker = 0;
    const int trappedBefore = h.trappedErrorCount;
    const int capsBefore = h.loopCapCount;
    try {
        std::string message = out.strErrorMessage;
        if (!checkRadii(R11, R12, R21, R22, message, h)) {
            out.strErrorMessage = message;
            out.bBadRadii = true;
            return false;
        }
        out.strErrorMessage = message;
        marker = kMaterials;
        if (!checkEmodNu(in.dblE1, in.dblE2, in.dblNu1, in.dblNu2, out.strErrorMessage, h))
            return false;
        marker = kTheta;
        if (!calcTheta(s, in.dblE1, in.dblNu1, in.dblE2, in.dblNu2, h))
            return false;
        marker = kR0;
        if (!calcR0(s, R11, R12, R21, R22, h))
            return false;
        marker = kR1;
        if (R11 != R12) {
            if (!calcR1(s, R11, R12, h))
                return false;
        } else {
            s.dblR1 = 0.0;
        }
        marker = kR2;
        if (R21 != R22) {
            if (!calcR2(s, R21, R22, h))
                return false;
        } else {
            s.dblR2 = 0.0;
        }
        marker = kShape;
        const double effective[2] = {cdiv(1.0, cadd(cdiv(1.0, R11), cdiv(1.0, R21))),
                                     cdiv(1.0, cadd(cdiv(1.0, R12), cdiv(1.0, R22)))};
        s.dblRadiusMax = MaxValue(effective, 2);
        if (!calcOmega(s, in.dblAngle, h)) {
            // A relative curvature of 0 in one direction (crossed cylinders turned parallel) is a
            // line contact, the slenderest ellipse of all. A negative one is no point contact and
            // keeps the caller's message.
            const double c2 = std::cos(kDesignPi * in.dblAngle / 90);
            const double S = std::sqrt(std::fabs(s.dblR1 * s.dblR1 + s.dblR2 * s.dblR2 + 2 * s.dblR1 * s.dblR2 * c2));
            if (std::fabs(S - s.dblR0) <= kLineContactCurvature * std::fabs(s.dblR0)) {
                out.strErrorMessage = h.text(kEllipseTooSlender);
            }
            return false;
        }
        marker = kAxisRatio;

        if (!opt.bFnOnly) {
            s.dBeta = 0.0;
            double beta = 0.0;
            // The estimate fails only on a zero radius, which the checks above refused, or on a
            // trapped error, which fails the run; the searches start from what it leaves.
            (void)Estimate_BA_ratioK(R11, R12, R21, R22, in.dblAngle, Fn, beta, h);
            s.dBeta = beta;
            // The shape angle of a slender ellipse is the arccosine of a number near 1, whose last
            // bit moves omega by about eps / (2 omega) and B/A by eps / omega^2 relative: beyond the
            // accuracy the check below accepts, no b/a found from it would stand.
            if (in.dblAngle != 0.0 && (s.dblR1 != 0.0 || s.dblR2 != 0.0) &&
                std::numeric_limits<double>::epsilon() > kAxisRatioCheckTolerance * s.dblOmega * s.dblOmega) {
                out.strErrorMessage = h.text(kEllipseTooSlender);
                return false;
            }
            if (s.dblR1 != 0.0 || s.dblR2 != 0.0) {
                const bool ok =
                    in.dblAngle != 0.0 ? calcBAratio(s, beta, h) : calcBA_CarlRd(R11, R12, R21, R22, beta, h);
                s.dBeta = beta;
                // A b/a that does not satisfy Hertz's equation of the ellipse would be wrong by any
                // amount, so no result stands.
                // Omega 0 is the line contact itself, which the search cannot start on.
                const bool unresolved =
                    ok ? beta < 1.0 && axisRatioDeviation(s.dblOmega, beta) > kAxisRatioCheckTolerance
                       : s.dblOmega == 0.0;
                if (unresolved) {
                    out.strErrorMessage = h.text(kEllipseTooSlender);
                }
                if (!ok || unresolved)
                    return false;
            } else {
                s.dBeta = 1.0;
            }
            marker = kCoefficientsFG;
            if (s.dBeta == 1.0) {
                s.dbl_F = 1.0;
                s.dbl_G = 1.0;
            } else if (in.dblAngle != 0.0) {
                // False only for omega = 0 or pi, which the omega stage does not give, or on a
                // trapped error, which fails the run.
                (void)calcCoefficientFG(s, h);
            }
            marker = kSizeAndRoughness;
        }

        // No force, no contact ellipse: fail cleanly instead of trapping the 0/0 of a
        // zero-size ellipse as a run-time error (and mailing it) while the user retypes
        // the force. The axis ratio above is kept for the next force-only run.
        if (Fn == 0.0)
            return false;

        s.dRcorrAB = 1.0;
        const bool useFG = in.dblAngle != 0.0;
        double approach = 0.0;
        // The smooth size and approach only serve the roughness stage, whose ratio refuses what
        // they leave on a failure; the curvature sum they need was checked above.
        (void)calcRadiusAB(s, Fn, useFG, out.bCircular, h);
        (void)calc_dZ12(s, Fn, useFG, false, approach, out.bCircular, h);
        if (!calcRoughness(s, in.dblRa1, in.dblRa2, Fn, h)) {
            out.bResultsValid = false;
            out.strErrorMessage = h.text(kRoughnessTooHigh);
            return false;
        }
        marker = kEnergy;
        bool forceTooSmall = false;
        if (!calEnergy(s, Fn, out.dblEnergy, useFG, out.bCircular, h, &forceTooSmall)) {
            if (forceTooSmall)
                out.strErrorMessage = h.text(kNoValidResults);
            return false;
        }
        // Both ran for this force inside the energy stage and succeeded there.
        (void)calcRadiusAB(s, Fn, useFG, out.bCircular, h);
        marker = kApproach;
        (void)calc_dZ12(s, Fn, useFG, false, approach, out.bCircular, h);
        marker = kPressure;
        if (s.dblPointResults[12] != 0.0)
            s.dblPointResults[13] = cdiv(1.5 * Fn, s.dblPointResults[12]);
        if (!calcSigma(s, Fn, h))
            return false;
        s.dblSigmaMaxRef = s.dblSigmaMax;
        marker = kMaxima;

        auto& pr = s.dblPointResults;
        if (!opt.subsurfaceMaxima) {
            // Geometry only: no maxima, and none of an earlier run left standing.
            for (int k = 0; k < 8; ++k)
                pr[static_cast<std::size_t>(k)] = 0.0;
            clearDepths(out);
        }
        // A rolling contact takes no tangential force (the window hides it), and a friction
        // coefficient of 0 slides without traction: both give the results without the force.
        const bool traction = opt.traction && !opt.rolling && !(opt.fullSlip && in.uFric == 0);
        const double mu = traction ? in.uFric : 0.0;
        if (traction) {
            // The sliding field gives nothing but the maxima: a geometry-only run skips it.
            if (opt.fullSlip && opt.subsurfaceMaxima) {
                FieldExtremes extremes1, extremes2;
                // The pipeline goes on whatever the outcome; a failed field keeps the graph
                // window's previous extremes.
                // With the graph window closed the maxima need no grid: a keystroke then costs no
                // more than scaling a kept field's extremes.
                auto body = [&](int n, double nu, int at, FieldExtremes& extremes) {
                    return opt.bGraphsOpen
                               ? calcFullSlipCirc(s, nu, in.uFric, pr[at], pr[at + 1], pr[at + 4], pr[at + 5], true, n,
                                                  extremes, opt.iResol, out.bCircular, h)
                               : fullSlipMaxima(s, nu, in.uFric, pr[at], pr[at + 1], pr[at + 4], pr[at + 5], extremes,
                                                out.bCircular, h);
                };
                const bool body1 = body(1, in.dblNu1, 0, extremes1);
                const bool body2 = body(2, in.dblNu2, 2, extremes2);
                if (opt.bGraphsOpen && body1)
                    out.contourExtremes1 = extremes1;
                if (opt.bGraphsOpen && body2)
                    out.contourExtremes2 = extremes2;
                marker = kSlidingDepths;
                setDepths(out, pr[1], pr[3], pr[5], pr[7], true);
                marker = kCompliance;
            }
            // Partial and no slip compute no stress maxima: the previous ones stay.
        } else {
            marker = kShearMisesEstimate;
            // The estimates only place the sampling window of the next stage, whose flag counts.
            if (opt.subsurfaceMaxima) {
                (void)calcShearMisesMax(s, in.dblNu1, in.dblNu2, h);
                marker = kShearMisesFit;
                std::array<double, 4> z{};
                if (!calcShearMisesMaxFit(s, in.dblNu1, in.dblNu2, z, h))
                    return false;
                setDepths(out, z[0], z[1], z[2], z[3], true);
            }
        }
        // The compliances depend on the contact alone: computed under a sliding force too, so
        // that no run hands back those of an earlier contact.
        if (out.bCircular) {
            out.dblComplX = ShearCompliance(in.dblE1, in.dblNu1, in.dblE2, in.dblNu2, s.dblRadiusA);
            out.dblComplY = out.dblComplX;
        } else {
            double cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
            EllipticCompliance(s, in.dblE1, in.dblNu1, in.dblE2, in.dblNu2, cx1, cy1, cx2, cy2, &h);
            out.dblComplX = cx1 + cx2;
            out.dblComplY = cy1 + cy2;
        }

        double tensA1 = 0, tensB1 = 0, tensA2 = 0, tensB2 = 0;
        const int trappedAtTension = h.trappedErrorCount, capsAtTension = h.loopCapCount;
        // Body 1's flag is not tested: it fails only on a trapped error, which fails the run below.
        const bool tension1 = calcTensileStress(s, in.dblNu1, mu, tensA1, tensB1, h);
        bool flag = true;
        // The edge stresses depend on the contact and the body's Poisson's ratio alone: a body 2 of
        // body 1's ratio has body 1's, unless body 1's reported an error or a capped loop, which
        // body 2's would report again.
        if (tension1 && in.dblNu2 == in.dblNu1 && std::signbit(in.dblNu2) == std::signbit(in.dblNu1) &&
            h.trappedErrorCount == trappedAtTension && h.loopCapCount == capsAtTension) {
            tensA2 = tensA1;
            tensB2 = tensB1;
        } else {
            flag = calcTensileStress(s, in.dblNu2, mu, tensA2, tensB2, h);
        }
        if (opt.rolling && opt.freeRolling) {
            flag = calcFreeRolElliptic(s, out, h);
            marker = kHardness;
        }
        if (!flag)
            return false;

        const double tcorr = s.dblRadiusA != 0.0 ? cdiv(0.5 * cadd(pr[0], pr[2]), s.dblSigmaMax) : 0.0;
        HardnessFigures hardness = s.hardness;
        // The hardness follows from the maxima: without them there is none.
        bool result = true;
        if (opt.subsurfaceMaxima)
            result = calcMinHardness(pr[4], pr[6], tcorr, opt.dblLoadFactor1, opt.dblLoadFactor2, hardness, h);
        else
            hardness = HardnessFigures();
        s.hardness = hardness;
        marker = kResults;
        // A stage whose flag the pipeline does not test (tensile stresses, a point of a stress
        // field) may have trapped an error: its value is missing or stale, so no result is valid.
        if (h.trappedErrorCount != trappedBefore)
            return false;

        out.dblRadiusA = s.dblRadiusA;
        out.dblRadiusB = s.dblRadiusB;
        out.dblSigmaMax = s.dblSigmaMax;
        out.dShearMax1 = pr[0];
        out.dShearMax2 = pr[2];
        out.dblTresca1 = 2.0 * pr[0];
        out.dblTresca2 = 2.0 * pr[2];
        out.dMisesMax1 = pr[4];
        out.dMisesMax2 = pr[6];
        out.dblDelta = pr[12];
        out.dblCz = pr[13];
        out.dblTensA1 = tensA1;
        out.dblTensB1 = tensB1;
        out.dblTensA2 = tensA2;
        out.dblTensB2 = tensB2;
        setHardness(out, s.hardness);
        out.bResultsValid = !(cdiv(s.dblSigmaMax, s.dblSigmaMaxRef) < kValidPressureRatio);
        out.bLoopsConverged = h.loopCapCount == capsBefore;
        return result;
    } catch (const EngineError& e) {
        host.logError("calcExactBas.calcHertz", e.what(),
                      {"Positie=" + vbStr(marker), "dblR11= " + vbStr(R11), "dblR12= " + vbStr(R12),
                       "dblR21= " + vbStr(R21), "dblR22= " + vbStr(R22), "dblE1= " + vbStr(in.dblE1),
                       "dblE2= " + vbStr(in.dblE2), "dblNu1= " + vbStr(in.dblNu1), "dblNu2= " + vbStr(in.dblNu2),
                       "dblFn= " + vbStr(Fn)});
        return false;
    }
}

bool checkRadii(double dblR11, double dblR12, double dblR21, double dblR22, std::string& message,
                const EngineHost& host) {
    if (dblR11 == 0.0 || dblR12 == 0.0 || dblR21 == 0.0 || dblR22 == 0.0) {
        message = host.text(kRadiusZero);
        return false;
    }
    const int code = (dblR11 < 0.0 ? 8 : 0) + (dblR12 < 0.0 ? 4 : 0) + (dblR21 < 0.0 ? 2 : 0) + (dblR22 < 0.0 ? 1 : 0);
    // Both bodies convex: nothing to say, so no text to load.
    if (code == 0)
        return true;
    const std::string tooSmall = host.text(kNegativeRadiusTooSmall);
    const std::string wrong = host.text(kWrongCombination);
    const double a11 = std::fabs(dblR11), a12 = std::fabs(dblR12), a21 = std::fabs(dblR21), a22 = std::fabs(dblR22);
    switch (code) {
    case 0:
        return true;
    case 1:
        if (dblR12 < a22)
            return true;
        message = tooSmall + ": | R2y | < R1y";
        return false;
    case 2:
        if (dblR11 < a21)
            return true;
        message = tooSmall + ": | R2x | < R1x";
        return false;
    case 3:
        if (dblR12 < a22 && dblR11 < a21)
            return true;
        message = wrong + ": | R2x | < R1x And | R2y | < R1y.";
        return false;
    case 4:
        if (dblR22 < a12)
            return true;
        message = tooSmall + ": | R1y | < R2y";
        return false;
    case 6:
        if (dblR22 < a12 && dblR11 < a21)
            return true;
        if (a12 < dblR22 && a21 < dblR11)
            message = wrong + ": | R2x | < R1x And | R1y | < R2y.";
        else if (dblR11 > a21)
            message = tooSmall + ": | R2x | < R1x";
        else if (dblR22 > a12)
            message = tooSmall + ": | R1y | < R2y";
        return false;
    case 8:
        if (dblR21 < a11)
            return true;
        message = tooSmall + ": | R1x | < R2x";
        return false;
    case 9:
        if (dblR21 < a11 && dblR12 < a22)
            return true;
        if (a11 < dblR21 && a22 < dblR12)
            message = wrong + ": | R1x | < R2x And | R2y | < R1y.";
        else if (dblR21 > a11)
            message = tooSmall + ": | R1x | < R2x";
        else if (dblR12 > a22)
            message = tooSmall + ": | R2y | < R1y";
        return false;
    case 12:
        if (dblR21 < a11 && dblR22 < a12)
            return true;
        if (a11 < dblR21 && a12 < dblR22)
            message = wrong + ": | R1x | < R2x And | R1y | < R2y.";
        else if (dblR21 > a11)
            message = tooSmall + ": | R1x | < R2x.";
        else if (dblR22 > a12)
            message = tooSmall + ": | R1y | < R2y.";
        return false;
    default:
        // Both radii of one direction concave, or three or four concave radii: no contact.
        return false;
    }
}

} // namespace calvoro
