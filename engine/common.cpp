#include "engine/common.h"

#include "engine/engineerror.h"
#include "engine/enginehost.h"
#include "engine/textformat.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace calvoro {

namespace {

constexpr int kLineInvalidYoungsMod = 146;
constexpr int kLineInvalidPoisson = 148;

// Nearest whole number, halves to the even one, as the classic integer conversion rounds;
// false when the result leaves the 16-bit range or the value is not finite.
bool roundToInt16(double v, long long& result) {
    if (!std::isfinite(v))
        return false;
    const double fl = std::floor(v);
    const double diff = v - fl;
    double r = fl;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(fl, 2.0) != 0.0))
        r = fl + 1.0;
    if (r < -32768.0 || r > 32767.0)
        return false;
    result = static_cast<long long>(r);
    return true;
}

// Rockwell C from Vickers over its range 230..940 HV; 0 outside it.
bool rockwellC(double hv, long long& hrc) {
    hrc = 0;
    if (hv < 230.0 || hv > 940.0)
        return true;
    long long r = 0;
    if (!roundToInt16(hv * (0.2663 + hv * (1.074e-7 * hv - 2.744e-4)) - 28.74, r))
        return false;
    hrc = r + 1;
    return true;
}

} // namespace

bool checkEmodNu(double dblE1, double dblE2, double dblNu1, double dblNu2, std::string& message,
                 const EngineHost& host) {
    // The negated forms also reject NaN.
    if (!(dblE1 > 0)) {
        message = host.text(kLineInvalidYoungsMod) + " 1";
        return false;
    }
    message.clear();
    if (!(dblE2 > 0)) {
        message = host.text(kLineInvalidYoungsMod) + " 2";
        return false;
    }
    if (!(dblNu1 > 0 && dblNu1 <= 0.5)) {
        message = host.text(kLineInvalidPoisson) + " 1";
        return false;
    }
    if (!(dblNu2 > 0 && dblNu2 <= 0.5)) {
        message = host.text(kLineInvalidPoisson) + " 2";
        return false;
    }
    return true;
}

bool LoadCycleFactor(int regime, int cycleKey, double& factor) {
    // Rows: regime 1..3; columns: list index + 4 = 5..9 (the lists start at 1E5 for
    // boundary lubrication and at 1E6 for the other two regimes). 0 marks no entry.
    static const double table[3][5] = {
        {0.72, 0.51, 0.36, 0.25, 0},
        {0.59, 0.48, 0.39, 0.32, 0},
        {0.59, 0.51, 0.45, 0.39, 0.34},
    };
    if (regime >= 1 && regime <= 3 && cycleKey >= 5 && cycleKey <= 9) {
        const double f = table[regime - 1][cycleKey - 5];
        if (f > 0)
            factor = f;
    }
    return factor > 0;
}

bool calcMinHardness(double dblTresca1, double dblTresca2, double dblTcorr, double dblCvalue1, double dblCvalue2,
                     HardnessFigures& hardness, const EngineHost& host) {
    // Steps as the error log numbers them.
    enum Step { kCheckInputs = 2, kHardness = 4, kCheckHardness = 6, kRound = 8 };
    int marker = 0;
    try {
        marker = kCheckInputs;
        if (dblCvalue1 == 0 || dblCvalue2 == 0 || dblTcorr == 0) {
            hardness = HardnessFigures();
            return true;
        }
        marker = kHardness;
        // A load-cycle factor so small (or a stress so large) that the Brinell number leaves the
        // range of numbers is a hardness beyond every scale, as one beyond the 16-bit figures.
        auto beyondEveryScale = [dblTcorr](double tresca, double factor) {
            return std::isfinite(tresca) && std::isfinite(factor) && std::isfinite(dblTcorr) &&
                   tresca / (2 * dblTcorr) / 0.5 / factor / 10000000.0 == std::numeric_limits<double>::infinity();
        };
        if (beyondEveryScale(dblTresca1, dblCvalue1) || beyondEveryScale(dblTresca2, dblCvalue2)) {
            hardness = HardnessFigures();
            hardness.state = HardnessFigures::State::Unrealistic;
            return true;
        }
        // Brinell from the allowed shear stress: S / (2 T) is the shear the body must carry,
        // / 0.5 the tensile strength, / C the load-cycle reduction, Pa -> kgf/mm^2 scale 1e7.
        const double hb1 = cdiv(cdiv(cdiv(cdiv(dblTresca1, 2 * dblTcorr), 0.5), dblCvalue1), 10000000.0);
        const double hv1 = hb1 / 0.95;
        const double hb2 = cdiv(cdiv(cdiv(cdiv(dblTresca2, 2 * dblTcorr), 0.5), dblCvalue2), 10000000.0);
        const double hv2 = hb2 / 0.95;
        marker = kCheckHardness;
        if (hv1 <= 0 || hv2 <= 0) {
            hardness = HardnessFigures();
            return true;
        }
        marker = kRound;
        long long v[6] = {};
        const bool ok = roundToInt16(hb1 > 618 ? 0.0 : hb1, v[0]) && roundToInt16(hv1, v[1]) && rockwellC(hv1, v[2]) &&
                        roundToInt16(hb2 > 618 ? 0.0 : hb2, v[3]) && roundToInt16(hv2, v[4]) && rockwellC(hv2, v[5]);
        HardnessFigures h;
        if (ok) {
            h.state = HardnessFigures::State::Values;
            for (std::size_t i = 0; i < 6; ++i)
                h.figures[i] = static_cast<int>(v[i]);
        } else {
            h.state = HardnessFigures::State::Unrealistic;
        }
        hardness = h;
        return true;
    } catch (const EngineError& e) {
        host.logError("calcCommonPartsBas.calcMinHardness", e.what(),
                      {"Pos=" + std::to_string(marker), "dblTresca1= " + vbStr(dblTresca1),
                       "dblTresca2= " + vbStr(dblTresca2), "dblTcorr= " + vbStr(dblTcorr),
                       "dblCvalue1= " + vbStr(dblCvalue1), "dblCvalue2= " + vbStr(dblCvalue2)});
        return false;
    }
}

SimpsonRule forceIntegrationRule(double force, double endValue, int maxHalvings) {
    SimpsonRule rule;
    rule.upper = force;
    rule.endValues = endValue;
    rule.firstComparison = 0.0;
    rule.tolerance = 2e-6;
    rule.agreementsNeeded = 1;
    rule.zeroEstimateConverged = true;
    rule.normalStepOnly = true;
    rule.maxHalvings = maxHalvings;
    return rule;
}

double combinedRoughness(double Ra1, double Ra2) {
    const double r1 = cmul(1.25, Ra1), r2 = cmul(1.25, Ra2);
    return csqrt(cadd(cmul(r1, r1), cmul(r2, r2)));
}

double roughnessShare(double sigma, double smoothApproach) {
    return smoothApproach == 0.0 || sigma == 0.0 ? 0.0 : cdiv(sigma, smoothApproach);
}

double roughnessSizeFactor(double share) {
    return share > 0.0 ? -0.167 * share * share + 0.616 * share + 1.0035 : 1.0;
}

namespace {

// The largest orthogonal shear stress tau_zx under free rolling, per p0, with its depth per
// semi-axis: 1/4 at half the half width below a line contact, 0.213891 at 0.35086 times the
// radius below a circle.
constexpr double kLineTau = 0.25, kLineDepth = 0.5;
constexpr double kCircularTau = 0.213891, kCircularDepth = 0.35086;

} // namespace

void calcFreeRolling(FreeRollingFit fit, double& tau, double& zRel, double& /*xRel*/, double /*beta*/) {
    switch (fit) {
    case FreeRollingFit::Line:
        tau = kLineTau;
        zRel = kLineDepth;
        break;
    case FreeRollingFit::Circular:
        tau = kCircularTau;
        zRel = kCircularDepth;
        break;
    }
}

std::string HardnessFigures::text() const {
    if (state == State::Unrealistic)
        return "Unrealistic";
    if (state != State::Values)
        return {};
    std::string text;
    for (std::size_t i = 0; i < figures.size(); ++i)
        text += (i ? "," : "") + vbStr(figures[i]);
    return text;
}

void setDepths(CalculationResults& results, double shear1, double shear2, double mises1, double mises2, bool quoted) {
    const double z[4] = {shear1, shear2, mises1, mises2};
    std::string text;
    for (std::size_t i = 0; i < 4; ++i) {
        if (quoted) {
            const std::string field = vbStr(z[i]);
            text += (i ? "; " : " ") + field;
            results.depthZ[i] = fifteenDigits(z[i]); // the digits the text holds
        } else {
            text += (i ? ";" : "") + exactText(z[i]);
            results.depthZ[i] = z[i];
        }
    }
    results.sDepth = text;
    results.depthsGiven = true;
}

void clearDepths(CalculationResults& results) {
    results.sDepth.clear();
    results.depthZ = {};
    results.depthsGiven = false;
}

void setHardness(CalculationResults& results, const HardnessFigures& hardness) {
    results.hardness = hardness;
    results.strHardness = hardness.text();
}

} // namespace calvoro
