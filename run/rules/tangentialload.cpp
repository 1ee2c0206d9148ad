// The tangential-force stage after an engine run: slip solution, superposed maxima, tensile
// edge stresses and hardness (SI units).
#include "run/rules/tangentialload.h"

#include "engine/common.h"
#include "engine/engineerror.h"
#include "engine/linecontact.h"
#include "engine/pointcontact.h"
#include "engine/textformat.h"

#include <array>
#include <charconv>
#include <cmath>

namespace calvoro {

namespace {

SlipMode modeOf(int slipMode) {
    return slipMode == kSlipNone ? SlipMode::None : SlipMode::Partial;
}

// The maxima and depths of both bodies: shear, von Mises (Pa) and their depth coordinates (m).
struct BodyMaxima {
    std::array<double, 2> shear{}, shearDepth{}, mises{}, misesDepth{};
};

bool superposedMaxima(const SlipSolution& sol, const CalculationInputs& in, BodyMaxima& m, TangentialLoad& out,
                      const EngineHost& host, const std::shared_ptr<FullSlipCache>& cache = nullptr) {
    for (int body = 0; body < 2; ++body) {
        SlipField f;
        // The results' grid, without the grid itself: the graph window computes its own picture.
        if (!slipFieldMaxima(sol, body == 0 ? in.dblNu1 : in.dblNu2, f, host, cache))
            return false;
        m.shear[body] = f.shearMax;
        m.shearDepth[body] = f.shearDepth;
        m.mises[body] = f.misesMax;
        m.misesDepth[body] = f.misesDepth;
        out.depthFrom = f.depthFrom;
        out.depthTo = f.depthTo;
    }
    return true;
}

// sigma_x at the trailing end of the contact along the force, where the traction pulls the
// surface behind it (Pa); false when it has no finite value.
bool trailingEdgeStress(const SlipSolution& sol, double nu, double& sx, const EngineHost& host) {
    SlipStress s;
    if (!slipStressAt(sol, nu, -sol.b, 0, 0, s, host) || s.unbounded)
        return false;
    sx = s.sx;
    return true;
}

std::string joined(double a, double b, double c, double d) {
    return exactText(a) + ";" + exactText(b) + ";" + exactText(c) + ";" + exactText(d);
}

// Solves the load on the engine's contact; false with the message of a bad input.
bool checkForce(double Q, std::string& message, const EngineHost& host) {
    if (std::isfinite(Q) && Q >= 0)
        return true;
    message = host.text(kNegativeForceLine);
    return false;
}

} // namespace

bool partialSlipSlides(int slipMode, double Q, double mu, double P) {
    return slipMode == kSlipPartial && Q > 0 && Q >= mu * P;
}

void prepareEngineRun(int slipMode, double Q, CalculationInputs& in, CalculationOptions& opt) {
    if (slipMode == kSlipNone)
        in.uFric = 0;
    const bool slides = partialSlipSlides(slipMode, Q, in.uFric, in.dblFn);
    opt.traction = slides;
    opt.fullSlip = slides;
}

bool applyTangentialLoadPoint(const PointContactEngine& engine, const CalculationInputs& in,
                              const CalculationOptions& opt, int slipMode, double Q, CalculationResults& res,
                              TangentialLoad& out, std::string& message, const EngineHost& host) {
    out = TangentialLoad();
    if (!checkForce(Q, message, host))
        return false;
    SlipSolution sol;
    if (!calcSlipPoint(engine.state(), in, res.bCircular, modeOf(slipMode), Q, in.uFric, sol, message, host))
        return false;
    out.solution = sol;
    out.computed = true;
    // Sliding: the engine's full-slip results stand. Without a force there is no traction: the
    // engine's normal-load results stand, its maxima refined between the depths of the grid.
    if (sol.verdict == SlipVerdict::FullSlip || Q == 0)
        return true;
    try {
        BodyMaxima m;
        // Geometry only: no superposed field, and the maxima stay 0 as the engine left them.
        if (opt.subsurfaceMaxima && !superposedMaxima(sol, in, m, out, host, engine.state().fullSlipCache))
            return false;
        res.dShearMax1 = m.shear[0];
        res.dShearMax2 = m.shear[1];
        res.dMisesMax1 = m.mises[0];
        res.dMisesMax2 = m.mises[1];
        res.dblTresca1 = 2 * m.shear[0];
        res.dblTresca2 = 2 * m.shear[1];
        setDepths(res, m.shearDepth[0], m.shearDepth[1], m.misesDepth[0], m.misesDepth[1], true);
        if (sol.verdict == SlipVerdict::NoSlip) {
            // The unbounded traction makes the stress along the force unbounded at the ends of b.
            // On the a axis the two halves of the contact pull the stress along a opposite ways,
            // so the end of a keeps its normal-load value, which the engine gave.
            out.edgeUnbounded = true;
            res.dblTensB1 = res.dblTensB2 = 0;
        } else {
            // The traction along b leaves the end of a (x = 0) alone: its normal-load value stands.
            if (!trailingEdgeStress(sol, in.dblNu1, res.dblTensB1, host) ||
                !trailingEdgeStress(sol, in.dblNu2, res.dblTensB2, host))
                return false;
        }
        if (!opt.subsurfaceMaxima) {
            clearDepths(res);
            setHardness(res, HardnessFigures());
            return true;
        }
        // The hardness of the superposed maxima, as the full-slip pipeline takes it.
        const double tcorr = cdiv(0.5 * cadd(m.shear[0], m.shear[1]), sol.p0);
        HardnessFigures hardness;
        if (!calcMinHardness(m.mises[0], m.mises[1], tcorr, opt.dblLoadFactor1, opt.dblLoadFactor2, hardness, host))
            return false;
        setHardness(res, hardness);
        return true;
    } catch (const EngineError& e) {
        host.logError("tangentialload.applyTangentialLoadPoint", e.what(),
                      {"dblFtan= " + vbStr(Q), "uFric= " + vbStr(in.uFric)});
        return false;
    }
}

bool applyTangentialLoadLine(const LineContactEngine& engine, const CalculationInputs& in,
                             const CalculationOptions& opt, int slipMode, double Q, CalculationResults& res,
                             TangentialLoad& out, std::string& message, const EngineHost& host) {
    out = TangentialLoad();
    if (!checkForce(Q, message, host))
        return false;
    SlipSolution sol;
    if (!calcSlipLine(engine.state(), in, modeOf(slipMode), Q, in.uFric, sol, message, host))
        return false;
    out.solution = sol;
    out.computed = true;
    if (sol.verdict == SlipVerdict::FullSlip)
        return true;
    if (Q == 0) {
        // No traction: the maxima are the normal load's, which the line engine keeps in its
        // list only; the stage hands them on as it does its own.
        const auto& lr = engine.state().dblLineResults;
        res.dShearMax1 = lr[0];
        res.dShearMax2 = lr[1];
        res.dMisesMax1 = lr[2];
        res.dMisesMax2 = lr[3];
        return true;
    }
    try {
        BodyMaxima m;
        if (!superposedMaxima(sol, in, m, out, host))
            return false;
        res.dShearMax1 = m.shear[0];
        res.dShearMax2 = m.shear[1];
        res.dMisesMax1 = m.mises[0];
        res.dMisesMax2 = m.mises[1];
        res.sStressMaxLine = joined(m.shear[0], m.shear[1], m.mises[0], m.mises[1]);
        setDepths(res, m.shearDepth[0], m.shearDepth[1], m.misesDepth[0], m.misesDepth[1], false);
        if (sol.verdict == SlipVerdict::NoSlip) {
            out.edgeUnbounded = true;
            res.dblTensLine = 0;
        } else if (!trailingEdgeStress(sol, in.dblNu1, res.dblTensLine, host)) {
            return false;
        }
        HardnessFigures hardness;
        if (!calcMinHardness(m.mises[0], m.mises[1], 0.3, opt.dblLoadFactor1, opt.dblLoadFactor2, hardness, host))
            return false;
        setHardness(res, hardness);
        return true;
    } catch (const EngineError& e) {
        host.logError("tangentialload.applyTangentialLoadLine", e.what(),
                      {"dblFtan= " + vbStr(Q), "uFric= " + vbStr(in.uFric)});
        return false;
    }
}

} // namespace calvoro
