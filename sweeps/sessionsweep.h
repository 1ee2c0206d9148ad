#pragma once
// A session's sweep computed: what the sweep window and the report vary (the session's own
// inputs of a run are CalculationSession::runInputs). SI units.
#include "run/calculationrun.h"
#include "run/runinputs.h"
#include "run/sweeps/sweepdata.h"

#include <QStringList>

namespace calvoro {

class CalculationSession;

// What the runs of a sweep's points need: the messages of the language table given (copied, so
// that the workers read it while the window may change its own).
RunServices sweepRunServices(const QStringList& languageLines);

// The session's sweep with every point computed (on worker threads, in the session's language),
// each point with the session's film while it is wanted (the film panel is open); no points
// when the session has no sweep or its sweep cannot run.
SweepData computeSessionSweep(const CalculationSession& session);

} // namespace calvoro
