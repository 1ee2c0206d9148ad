#pragma once
// The one calculation run: typed inputs in, typed results out, for point and line contacts,
// every slip option and the hardness. It applies the window's input rules, runs the point or
// line engine, the tangential-force stage, the hardness and the validity verdicts, and fills
// RunResults. SI base units. No Qt.
#include "engine/enginehost.h"
#include "engine/linecontact.h"
#include "engine/pointcontact.h"
#include "run/filmstrength.h"
#include "run/runinputs.h"
#include "run/runresults.h"

#include <functional>
#include <string>
#include <vector>

namespace calvoro {

// What a run needs from the program around it.
struct RunServices {
    // Trapped run-time errors are also handed on here (the run keeps its own list); nullptr: nowhere.
    ErrorLogSink* errorLog = nullptr;
    // Language line by number for the engines' messages; empty: their built-in English texts.
    std::function<std::string(int)> languageLine;
    // Progress captions of a long run.
    std::function<void(const std::string&)> progress;
    // Called at once when the axis-ratio search runs out of steps (the window warns and offers
    // the mail there); the results carry WarningKind::IterationLimit as well.
    std::function<void()> iterationLimitExceeded;
};

// A run that keeps its two engines between calculations: the window's force-only changes reuse
// the axis ratio of the last point run, and the graph window samples the engines' states after
// a run. Not copyable: the engines' hosts refer to it.
class CalculationRun {
public:
    explicit CalculationRun(RunServices services = {});
    CalculationRun(const CalculationRun&) = delete;
    CalculationRun& operator=(const CalculationRun&) = delete;

    // One calculation. forceOnly: the caller changed only the normal force since the previous
    // run; the point engine then reuses the axis ratio of its last full run, as long as that run
    // succeeded and every input but the force is still the one it had.
    RunResults run(const RunInputs& inputs, bool forceOnly = false);

    const PointContactEngine& pointEngine() const { return m_point; }
    const LineContactEngine& lineEngine() const { return m_line; }
    const EngineHost& engineHost() const { return m_point.host; }
    // The results of the last run.
    const RunResults& results() const { return m_results; }
    // The film and margins of results this run delivered, again with the film inputs and the
    // allowed stresses of `inputs` (all else as in the run that made them): a change of the film's
    // inputs or of an allowed stress needs no new calculation of the contact.
    void refreshFilmAndMargins(const RunInputs& inputs, RunResults& results) const;

private:
    // Keeps the trapped errors and hands their entries on to the caller's log.
    class RunLog : public ErrorLogSink {
    public:
        ErrorLogSink* forward = nullptr;
        std::vector<TrappedError> errors;
        void writeErrorLog(const std::string& callerText) override;
        void errorTrapped(const std::string& procedure, const std::string& description,
                          const std::string& entry) override;
        std::string nowText() const override;
    };

    void configureHost(EngineHost& host);
    RunResults runOnce(const RunInputs& inputs, bool forceOnly);

    RunServices m_services;
    RunLog m_log;
    PointContactEngine m_point;
    LineContactEngine m_line;
    bool m_iterationLimit = false; // the axis-ratio search ran out of steps in this run
    // The last point run that solved the axis ratio: its engine inputs (force-only runs reuse
    // the ratio while all but the force are the same) and whether its loops were capped.
    bool m_axisRatioSolved = false;
    CalculationInputs m_axisRatioInputs;
    bool m_axisRatioCapped = false;
    bool m_axisRatioCapWarned = false;
    ValidityVerdicts m_verdicts; // kept for the verdicts that cannot be judged in a run
    RunResults m_results;
};

// A one-off calculation on fresh engines: nothing of an earlier case reaches this one (the tool
// and the module run each case so). Never throws.
RunResults runCalculation(const RunInputs& inputs, const RunServices& services = {});

// The maxima of the contact of `inputs` recalculated at another normal force, the tangential
// force in the same ratio, each on fresh engines: what the margins whose field changes its shape
// with the force need (see addFilmAndMargins).
MaximaAtForce maximaAtForceOf(const RunInputs& inputs);

} // namespace calvoro
