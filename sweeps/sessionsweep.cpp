// A session's sweep computed (SI units).
#include "sweeps/sessionsweep.h"

#include "run/sweeps/sweepjob.h"
#include "session/calculationsession.h"

#include <memory>

namespace calvoro {

// The table lives in one shared vector that the lambda holds, so copies of the services handed to
// workers share it instead of copying every line; a number outside the table gives an empty text.
RunServices sweepRunServices(const QStringList& languageLines) {
    auto table = std::make_shared<std::vector<std::string>>();
    for (const QString& l : languageLines)
        table->push_back(l.toStdString());
    RunServices services;
    services.languageLine = [table](int n) {
        return n >= 0 && n < int(table->size()) ? (*table)[std::size_t(n)] : std::string();
    };
    return services;
}

// A session without a sweep gives an empty SweepData with no points.
SweepData computeSessionSweep(const CalculationSession& s) {
    if (!s.sweep())
        return {};
    const RunInputs base = s.runInputs();
    SweepData d = SweepData::start(*s.sweep(), base);
    const SweepInput* input = findSweepInput(d.settings.input);
    // An unknown input, a problem with its value in base (a line number of 0 or more) or no points
    // returns the started data, every point still not computed.
    if (!input || sweepInputProblemLine(*input, base) >= 0 || d.size() == 0)
        return d;
    std::vector<RunResults> r =
        runSweepPoints(sweepPointInputs(*input, base, d.x), sweepRunServices(s.languageLines()));
    // Results are set by index, so result i goes to the point of x[i] that sweepPointInputs built
    // in that order.
    for (std::size_t i = 0; i < r.size(); ++i)
        d.setResult(i, std::move(r[i]));
    return d;
}

} // namespace calvoro
