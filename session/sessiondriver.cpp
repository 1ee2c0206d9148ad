// The calculation driver: runs the point or line engine on the session's inputs, with the
// force-only reuse of the axis ratio, and brings the engines' results into the form the
// result panels, the report and the graphs read (rolling shear scaled once per run, line
// stresses unpacked, compliances in the window's axes).
#include "session/calculationsession.h"

#include "session/numbertext.h"
#include "run/rules/contactrules.h"

#include <exception>
#include <utility>

namespace calvoro {

namespace {

// withForce false: every input but the normal force.
bool sameInputs(const CalculationInputs& a, const CalculationInputs& b, bool withForce = true) {
    const double* pa[] = {&a.dblR11, &a.dblR12, &a.dblR21,   &a.dblR22, &a.dblD1,  &a.dblD2,
                          &a.dblE1,  &a.dblE2,  &a.dblNu1,   &a.dblNu2, &a.dblFn,  &a.dblLength,
                          &a.dQx,    &a.uFric,  &a.dblAngle, &a.dblRa1, &a.dblRa2, &a.dblFtan};
    const double* pb[] = {&b.dblR11, &b.dblR12, &b.dblR21,   &b.dblR22, &b.dblD1,  &b.dblD2,
                          &b.dblE1,  &b.dblE2,  &b.dblNu1,   &b.dblNu2, &b.dblFn,  &b.dblLength,
                          &b.dQx,    &b.uFric,  &b.dblAngle, &b.dblRa1, &b.dblRa2, &b.dblFtan};
    for (size_t i = 0; i < sizeof pa / sizeof pa[0]; ++i)
        if (*pa[i] != *pb[i] && (withForce || pa[i] != &a.dblFn))
            return false;
    return true;
}

} // namespace

CalculationOptions CalculationSession::engineOptions() const {
    CalculationOptions o;
    o.traction = m_options.tangentialLoad;
    o.fullSlip = m_options.slipMode == 0;
    o.rolling = m_options.rolling;
    o.freeRolling = m_options.freeRolling;
    // The results come from the results' grid whether the graph window is open or not; the
    // window computes the grid of its resolution itself, off the user-interface thread, so a
    // run never waits for it.
    o.bGraphsOpen = false;
    o.iResol = m_iResol;
    o.chkInf21 = m_options.infinite21;
    o.dblLoadFactor1 = m_loadFactor1;
    o.dblLoadFactor2 = m_loadFactor2;
    o.bFnOnly = m_bFnOnly;
    return o;
}

RunReport CalculationSession::DoCalculations() {
    RunReport report;
    // An input changed during a run starts the run again; the limit only guards against
    // inputs that keep changing.
    for (int run = 0; run < 100; ++run) {
        m_results.strHardness.clear();
        m_results.bBadRadii = false;
        // The radius check of this run alone decides whether the validity marks are skipped.
        report = RunReport();
        bool again = false;
        try {
            if (!m_options.lineContact && angleOutOfRange(m_inputs.dblAngle)) {
                m_resultsCurrent = false;
                report.outcome = RunOutcome::AngleOutOfRange;
                report.message = QStringLiteral("-360 > Angle > 360 degrees");
                return report;
            }
            // An invalid combination of radii produces no calculation, also when another
            // input (the force, a material) changes while it is shown.
            if (contactType().isEmpty()) {
                m_bCalcOK = false;
                m_resultsCurrent = false;
                report.outcome = RunOutcome::InvalidCombination;
                return report;
            }
            emit calculationStarting();

            bool ok;
            const CalculationInputs noted = m_inputs;
            // A failing stage that sets no message must not show the message of an older run.
            m_results.strErrorMessage.clear();
            m_axisRatioWarned = false;
            ++m_calculationCount;
            // Partial slip and no slip: the engine runs the normal load (or full slip, when the
            // force makes partial slip slide) and the tangential-force stage follows.
            const bool slipStage = slipStageRequested();
            CalculationInputs runInputs = m_inputs;
            CalculationOptions runOptions = engineOptions();
            if (slipStage)
                prepareEngineRun(m_options.slipMode, m_inputs.dblFtan, runInputs, runOptions);
            m_tangential = TangentialLoad();
            auto tangentialStage = [&](bool line) {
                std::string message;
                const bool staged =
                    line ? applyTangentialLoadLine(m_lineEngine, runInputs, runOptions, m_options.slipMode,
                                                   m_inputs.dblFtan, m_results, m_tangential, message, engineHost())
                         : applyTangentialLoadPoint(m_pointEngine, runInputs, runOptions, m_options.slipMode,
                                                    m_inputs.dblFtan, m_results, m_tangential, message, engineHost());
                if (!staged)
                    m_results.strErrorMessage = message;
                return staged;
            };
            if (m_options.lineContact) {
                ok = m_lineEngine.calcLineHertz(runInputs, runOptions, m_results);
                if (m_results.iResolOut >= 0)
                    m_iResol = m_results.iResolOut;
                if (ok && !sameInputs(noted, m_inputs))
                    again = true;
                if (!again) {
                    // A concave radius is outside the line stiffness model.
                    if (m_inputs.dblR11 <= 0 || m_inputs.dblR21 <= 0) {
                        m_results.dblCz = 0;
                        m_results.dblDelta = 0;
                        m_results.dblEnergy = 0;
                    }
                    if (ok && slipStage)
                        ok = tangentialStage(true);
                    if (ok)
                        finishLineResults(m_results);
                }
            } else {
                m_bAdirX = semiAxisAlongXNow();
                // Under a tangential force the engine keeps the compliances of an earlier run:
                // hand them back in its own axes, or every such run would exchange them again.
                if (m_complExchanged) {
                    std::swap(m_results.dblComplX, m_results.dblComplY);
                    m_complExchanged = false;
                }
                // The engine keeps the axis ratio of its last full run when only the force
                // changed. That holds only while every other input is still the one of that
                // run: inputs also change in a line contact or while the angle is out of range.
                CalculationOptions& opt = runOptions;
                opt.bFnOnly = m_bFnOnly && m_axisRatioSolved && sameInputs(m_axisRatioInputs, m_inputs, false);
                ok = m_pointEngine.calcHertz(runInputs, opt, m_results);
                if (!opt.bFnOnly) {
                    m_axisRatioSolved = ok;
                    m_axisRatioInputs = noted;
                    m_axisRatioCapped = ok && !m_results.bLoopsConverged;
                    m_axisRatioCapWarned = m_axisRatioWarned;
                } else if (ok && m_axisRatioCapped) {
                    // The reused axis ratio comes from a run whose loops stopped on their cap:
                    // these results are no more reliable than that run's.
                    m_results.bLoopsConverged = false;
                    m_axisRatioWarned = m_axisRatioCapWarned;
                }
                m_bFnOnly = false;
                m_bCircular = m_results.bCircular;
                // Only a free-rolling run writes the orthogonal shear stresses (divided by p0).
                m_tzFresh = ok && opt.rolling && opt.freeRolling;
                if (ok && !sameInputs(noted, m_inputs))
                    again = true;
                if (!again && ok && slipStage)
                    ok = tangentialStage(false);
                if (!again && ok) {
                    if (!m_bAdirX) {
                        std::swap(m_results.dblComplX, m_results.dblComplY);
                        m_complExchanged = true;
                    }
                    finishPointResults(m_results);
                }
            }
            m_bCalcOK = ok;
            m_resultsCurrent = ok;
            report.badRadii = m_results.bBadRadii;
            report.loopCapped = ok && !m_results.bLoopsConverged && !m_axisRatioWarned;
            report.outcome = ok ? RunOutcome::Succeeded : RunOutcome::Failed;
            if (!ok) {
                report.message = QString::fromStdString(m_results.strErrorMessage);
                if (report.message.isEmpty())
                    report.message = line(39);
            }
        } catch (const std::exception& e) {
            emit runtimeError(QStringLiteral("MainCalvoro.DoCalculations"), QString::fromLocal8Bit(e.what()));
            report.outcome = RunOutcome::Error;
            again = false;
        }
        if (!again) {
            if (report.outcome == RunOutcome::Succeeded)
                emit resultsChanged(m_options.lineContact);
            return report;
        }
    }
    return report;
}

void CalculationSession::adoptResults(const CalculationResults& results, bool line, bool adirX) {
    m_results = results;
    m_tangential = TangentialLoad();
    m_bAdirX = adirX;
    m_tzFresh = false;
    m_resultsCurrent = true;
    if (line)
        finishLineResults(m_results);
    else
        finishPointResults(m_results);
    emit resultsChanged(line);
}

void CalculationSession::finishPointResults(CalculationResults& r) {
    // A fresh point result is judged against the radii anew.
    m_verdicts.pointRadiiOK = true;
    m_verdicts.lineRadiiOK = true;
    const CalculationInputs& in = m_inputs;
    if ((in.dblR11 == in.dblR12 && in.dblR21 == in.dblR22) ||
        (m_options.infinite12 && m_options.infinite21 && in.dblR11 == in.dblR22 && in.dblAngle == 0))
        m_bCircular = true;
    // Free rolling: the engine delivers the stresses divided by p0 at every free-rolling run;
    // scale them once per run so a refill never scales twice. Tractive rolling computes none.
    const double p0 = r.dblSigmaMax;
    if (m_tzFresh) {
        if (m_bCircular) {
            r.dStressTzx *= p0;
        } else if (m_bAdirX) {
            const double tzx = r.dStressTzx;
            r.dStressTzx = r.dStressTzy * p0;
            r.dStressTzy = tzx * p0;
            std::swap(r.dTzxZ, r.dTzyZ);
        } else {
            r.dStressTzx *= p0;
            r.dStressTzy *= p0;
        }
    }
    m_tzFresh = false;
    m_shownPoint = r;
    m_tangentialPoint = m_tangential;
    updateHardness(false, r);
}

void CalculationSession::finishLineResults(CalculationResults& r) {
    if (!r.sStressMaxLine.empty()) {
        bool ok = false;
        const QList<double> s = splitNumbers(r.sStressMaxLine, &ok);
        if (ok && s.size() >= 4) {
            r.dShearMax1 = s[0];
            r.dShearMax2 = s[1];
            r.dMisesMax1 = s[2];
            r.dMisesMax2 = s[3];
        }
    }
    m_shownLine = r;
    m_tangentialLine = m_tangential;
    updateHardness(true, r);
}

void CalculationSession::updateHardness(bool line, const CalculationResults& r) {
    // As the result panel keeps it: an unrealistic point result shows zeros in the rows shown
    // before; no hardness, or an unrealistic line result, leaves the rows as they were.
    HardnessShown& h = line ? m_hardnessLine : m_hardnessPoint;
    const QString hardness = QString::fromStdString(r.strHardness);
    if (!line && hardness == QLatin1String("Unrealistic")) {
        h.values.fill(QStringLiteral("0"));
        return;
    }
    if (hardness.isEmpty() || (line && hardness.contains(QLatin1String("Unrealistic"))))
        return;
    const QStringList fields = hardness.split(QLatin1Char(','));
    for (int i = 0; i < 6; ++i) {
        const QString f = i < fields.size() ? fields[i].trimmed() : QString();
        bool ok = false;
        const double v = f.toDouble(&ok);
        h.shown[i] = ok && v > 0;
        if (h.shown[i])
            h.values[i] = f;
    }
}

} // namespace calvoro
