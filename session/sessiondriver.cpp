// The calculation driver: hands the session's inputs and options to the one calculation run,
// with the force-only reuse of the axis ratio and the restart when an input changed during a
// run, and keeps the results of the last successful run of each contact kind for its panel.
#include "session/calculationsession.h"

#include "run/rules/contactrules.h"
#include "run/rules/inputrules.h"

#include <algorithm>

namespace calvoro {

namespace {

bool sameInputs(const CalculationInputs& a, const CalculationInputs& b) {
    const double* pa[] = {&a.dblR11, &a.dblR12, &a.dblR21,   &a.dblR22, &a.dblD1,  &a.dblD2,
                          &a.dblE1,  &a.dblE2,  &a.dblNu1,   &a.dblNu2, &a.dblFn,  &a.dblLength,
                          &a.dQx,    &a.uFric,  &a.dblAngle, &a.dblRa1, &a.dblRa2, &a.dblFtan};
    const double* pb[] = {&b.dblR11, &b.dblR12, &b.dblR21,   &b.dblR22, &b.dblD1,  &b.dblD2,
                          &b.dblE1,  &b.dblE2,  &b.dblNu1,   &b.dblNu2, &b.dblFn,  &b.dblLength,
                          &b.dQx,    &b.uFric,  &b.dblAngle, &b.dblRa1, &b.dblRa2, &b.dblFtan};
    for (std::size_t i = 0; i < sizeof pa / sizeof pa[0]; ++i)
        if (*pa[i] != *pb[i])
            return false;
    return true;
}

RunOutcome reportOutcome(CalculationOutcome o) {
    switch (o) {
    case CalculationOutcome::Succeeded:
        return RunOutcome::Succeeded;
    case CalculationOutcome::AngleOutOfRange:
        return RunOutcome::AngleOutOfRange;
    case CalculationOutcome::InvalidCombination:
        return RunOutcome::InvalidCombination;
    case CalculationOutcome::Failed:
    case CalculationOutcome::TrappedError:
        // A trapped error is logged where it happened; the panel shows the run's message.
        break;
    }
    return RunOutcome::Failed;
}

bool hasWarning(const RunResults& r, WarningKind kind) {
    return std::any_of(r.warnings.begin(), r.warnings.end(), [kind](const RunWarning& w) { return w.kind == kind; });
}

} // namespace

RunInputs CalculationSession::runInputs() const {
    // A maximum stress is judged by its value (the exact one behind a text shown for a value
    // held exactly); an empty or bad box judges nothing.
    auto allowed = [this](InputField f) -> std::optional<double> {
        bool ok = false;
        const double v = valueOfText(f, text(f).trimmed(), &ok);
        return ok ? std::optional<double>(v) : std::nullopt;
    };
    RunInputs r =
        runInputsFromWindow(m_inputs, m_options, allowed(InputField::SigmaMax1), allowed(InputField::SigmaMax2));
    r.film = film();
    return r;
}

void CalculationSession::setFilm(const FilmInputs& inputs, bool wanted) {
    // The film panel hands its inputs on after every calculation too: the same film needs nothing.
    const bool same = wanted == m_filmWanted && sameFilmInputs(inputs, m_film);
    m_film = inputs;
    m_filmWanted = wanted;
    if (!same)
        refreshFilm();
}

void CalculationSession::refreshFilm() {
    if (!m_resultsCurrent)
        return;
    const RunInputs in = runInputs();
    RunResults& shown = in.contact == ContactKind::Line ? m_shownLine : m_shownPoint;
    if (!shown.succeeded() || shown.contact != in.contact)
        return;
    m_run.refreshFilmAndMargins(in, shown);
    if (m_last.contact == shown.contact && m_last.succeeded()) {
        m_last.film = shown.film;
        m_last.margins = shown.margins;
        m_last.warnings = shown.warnings;
    }
}

RunReport CalculationSession::DoCalculations() {
    RunReport report;
    // An input changed during a run starts the run again; the limit only guards against
    // inputs that keep changing.
    for (int attempt = 0; attempt < 100; ++attempt) {
        report = RunReport();
        const bool line = m_options.lineContact;
        // A refused input produces no calculation: the graphs keep their samples until the
        // window clears them.
        const Refusal refusal = refusalOf(line, m_inputs, m_options.infinite21);
        const bool refused = refusal == Refusal::AngleOutOfRange || refusal == Refusal::InvalidCombination;
        if (!refused) {
            emit calculationStarting();
            ++m_calculationCount;
        }
        const CalculationInputs noted = m_inputs;
        const RunResults& r = m_run.run(runInputs(), m_bFnOnly);
        m_bFnOnly = false;
        m_last = r;
        report.outcome = reportOutcome(r.outcome);
        report.message = QString::fromStdString(r.message);
        if (report.outcome == RunOutcome::AngleOutOfRange) {
            m_resultsCurrent = false;
            return report;
        }
        if (report.outcome == RunOutcome::InvalidCombination) {
            m_bCalcOK = false;
            m_resultsCurrent = false;
            return report;
        }
        if (r.succeeded() && !sameInputs(noted, m_inputs))
            continue;
        if (!line) {
            m_bAdirX = r.aAlongX;
            m_bCircular = r.circular;
        }
        // The window shows no validity marks after a failed radius check: nothing was judged.
        if (!r.badRadii)
            m_verdicts = r.verdicts;
        const bool ok = r.succeeded();
        m_bCalcOK = ok;
        m_resultsCurrent = ok;
        report.badRadii = r.badRadii;
        // The axis-ratio search's own warning already says that the loops stopped on their cap.
        report.loopCapped = ok && hasWarning(r, WarningKind::LoopCap);
        if (ok) {
            (line ? m_shownLine : m_shownPoint) = r;
            emit resultsChanged(line);
        }
        return report;
    }
    return report;
}

void CalculationSession::judgeAllowedStresses() {
    const bool line = m_options.lineContact;
    RunResults& shown = line ? m_shownLine : m_shownPoint;
    const RunInputs in = runInputs();
    const BodyFlags exceeded = {allowedStressExceeded(in.allowedStress1, shown.maxima[0].mises.stress),
                                allowedStressExceeded(in.allowedStress2, shown.maxima[1].mises.stress)};
    for (ValidityVerdicts* v : {&m_verdicts, &shown.verdicts}) {
        v->sigmaExceeded = exceeded;
        v->stressOK = !anyFlag(exceeded);
    }
    // The messages keep their order: those of the maximum stresses come before the slip's and
    // the film's.
    std::vector<RunWarning>& w = shown.warnings;
    w.erase(std::remove_if(w.begin(), w.end(),
                           [](const RunWarning& x) {
                               return x.kind == WarningKind::StressExceeded1 || x.kind == WarningKind::StressExceeded2;
                           }),
            w.end());
    auto at = std::find_if(w.begin(), w.end(), [](const RunWarning& x) {
        return x.kind == WarningKind::PartialSlipSlides || x.kind == WarningKind::FilmEllipticity;
    });
    for (int body : {0, 1})
        if (exceeded[body]) {
            at = w.insert(at, {body == 0 ? WarningKind::StressExceeded1 : WarningKind::StressExceeded2, -1});
            ++at;
        }
    if (m_last.contact == shown.contact && m_last.succeeded()) {
        m_last.verdicts = shown.verdicts;
        m_last.warnings = shown.warnings;
    }
    // The margins are judged against the allowed stresses as typed now.
    refreshFilm();
}

void CalculationSession::adoptResults(const RunResults& results) {
    const bool line = results.contact == ContactKind::Line;
    m_last = results;
    if (!line) {
        m_bAdirX = results.aAlongX;
        m_bCircular = results.circular;
    }
    m_verdicts = results.verdicts;
    m_resultsCurrent = true;
    (line ? m_shownLine : m_shownPoint) = results;
    emit resultsChanged(line);
}

} // namespace calvoro
