// A session's calculation as run inputs, and its sweep computed (SI units).
#include "sweeps/sessionsweep.h"

#include "session/calculationsession.h"
#include "run/sweeps/sweepjob.h"

#include <memory>

namespace calvoro {

namespace {

// The material's maximum stress as typed; none for an empty box or a text that is no number.
std::optional<double> allowedStress(const CalculationSession& s, InputField field) {
    const QString text = s.text(field).trimmed();
    bool ok = false;
    const double v = s.valueOfText(field, text, &ok);
    return ok && !text.isEmpty() ? std::optional<double>(v) : std::nullopt;
}

} // namespace

RunInputs sessionRunInputs(const CalculationSession& s) {
    const SessionOptions& o = s.options();
    WindowOptions w;
    w.lineContact = o.lineContact;
    w.infinite12 = o.infinite12;
    w.infinite21 = o.infinite21;
    w.infinite22 = o.infinite22;
    w.tangentialLoad = o.tangentialLoad;
    w.slipMode = o.slipMode;
    w.rolling = o.rolling;
    w.freeRolling = o.freeRolling;
    w.lubrication = o.lubrication;
    w.loadCycles1 = o.loadCycles1;
    w.loadCycles2 = o.loadCycles2;
    return runInputsFromWindow(s.inputs(), w, allowedStress(s, InputField::SigmaMax1),
                               allowedStress(s, InputField::SigmaMax2));
}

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

SweepData computeSessionSweep(const CalculationSession& s, const std::optional<FilmInputs>& film) {
    if (!s.sweep())
        return {};
    RunInputs base = sessionRunInputs(s);
    base.film = film;
    SweepData d = SweepData::start(*s.sweep(), base);
    const SweepInput* input = findSweepInput(d.settings.input);
    if (!input || sweepInputProblemLine(*input, base) >= 0 || d.size() == 0)
        return d;
    std::vector<RunResults> r =
        runSweepPoints(sweepPointInputs(*input, base, d.x), sweepRunServices(s.languageLines()));
    for (std::size_t i = 0; i < r.size(); ++i)
        d.setResult(i, std::move(r[i]));
    return d;
}

} // namespace calvoro
