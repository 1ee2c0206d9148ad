// The film and the margins of calvoro-cli's answers.
#include "cli/filmoutput.h"

#include "cli/resultoutput.h"
#include "language/english/englishtexts.h"
#include "run/quantitytable.h"

#include <cmath>
#include <limits>

namespace calvoro::cli {

namespace {

// Stands for a missing value in the friendly output, which shows it as null.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// An empty text when the problem has no language line (a negative index).
std::string problemText(FilmProblem p) {
    const int line = filmProblemLanguageLine(p);
    return line >= 0 ? englishLine(line) : std::string();
}

// A margin's values are NaN unless their own defined flags are set, so a missing force or factor
// shows as null.
double forceOf(const Margin& m) {
    return m.forceDefined ? m.forceAtAllowed : kNaN;
}

double factorOf(const Margin& m) {
    return m.defined ? m.safetyFactor : kNaN;
}

} // namespace

void addFilmAndMarginsOutput(json::Json& out, const RunResults& r, bool friendly) {
    const FilmResults& f = r.film;
    // A film counts when it was computed, or when it failed with a problem other than NoContact or
    // None, so that its message is still written.
    const bool film = f.computed || (f.problem != FilmProblem::NoContact && f.problem != FilmProblem::None);
    const StrengthMargins& m = r.margins;
    const auto& b = m.body;
    if (friendly) {
        // The Python module's attributes, always there: null (NaN) and "" without a film.
        out["film_central"] = num(f.computed ? f.central : kNaN);
        out["film_min"] = num(f.computed ? f.minimum : kNaN);
        // Only a line contact gets this member.
        if (r.contact == ContactKind::Line)
            out["film_min_dh"] = num(f.computed ? f.minimumDowsonHigginson : kNaN);
        out["film_lambda"] = num(f.computed && f.lambdaDefined ? f.lambda : kNaN);
        out["film_regime"] = std::string(f.computed ? lubricationRegimeName(f.suggested) : "");
        out["film_message"] = film ? problemText(f.problem) : std::string();
        // The film at operating conditions: the module's attributes from the table, always
        // there (null, and false for a flag, where the case has no value); the formula's name
        // with a film.
        for (const OutputQuantity* q : moduleTableWritten(r.contact)) {
            // Only quantities marked as module attributes from the table are written here; the
            // others are skipped.
            if (!q->moduleFromTable)
                continue;
            // The flag is true only when the value is exactly 1.0.
            if (q->kind == QuantityKind::Flag)
                out[q->name] = q->value(r, 0) == 1.0;
            else if (q->elements == 2)
                out[q->name] = pair(q->value(r, 0), q->value(r, 1));
            else
                out[q->name] = num(q->value(r, 0));
        }
        if (f.computed)
            out["film_formula"] = std::string(filmFormulaName(f.formula));
        // Without the maxima (--no-maxima) the margins are left out with them.
        if (!(r.succeeded() && !r.maximaComputed)) {
            out["safety_factor"] = pair(factorOf(b[0].vonMises), factorOf(b[1].vonMises));
            out["force_at_allowed"] = pair(forceOf(b[0].vonMises), forceOf(b[1].vonMises));
            out["safety_factor_tresca"] = pair(factorOf(b[0].tresca), factorOf(b[1].tresca));
            out["force_at_allowed_tresca"] = pair(forceOf(b[0].tresca), forceOf(b[1].tresca));
        }
    } else {
        // Under the designed names a value that does not exist is left out, as the tool's other
        // members are (no null in a record).
        auto put = [&out](const std::string& name, bool defined, double v) {
            // Skips a value that is undefined or not finite, so no member is written for it.
            if (defined && std::isfinite(v))
                out[name] = num(v);
        };
        if (film) {
            put("dblFilmCentral", f.computed, f.central);
            put("dblFilmMin", f.computed, f.minimum);
            // Under these names the film's own `lineContact` decides, not the run's contact kind.
            put("dblFilmMinDH", f.computed && f.lineContact, f.minimumDowsonHigginson);
            put("dblFilmLambda", f.computed && f.lambdaDefined, f.lambda);
            put("dblFilmSliding", f.computed, f.sliding);
            put("dblFilmSlideToRoll", f.computed, f.slideToRoll);
            if (f.computed)
                out["strFilmFormula"] = std::string(filmFormulaName(f.formula));
            put("dblFilmThermalFactor", f.computed && f.thermalComputed, f.thermalFactor);
            put("dblFilmCentralThermal", f.computed && f.thermalComputed, f.centralThermal);
            put("dblFilmMinThermal", f.computed && f.thermalComputed, f.minimumThermal);
            put("dblFlashTemp", f.computed && f.flashComputed, f.flashTemperature);
            put("dblContactTemp", f.computed && f.flashComputed, f.contactTemperature);
            put("dblPeclet1", f.computed && f.flashComputed, f.peclet1);
            put("dblPeclet2", f.computed && f.flashComputed, f.peclet2);
            if (f.computed && f.flashComputed)
                out["bolAboveLimit"] = f.aboveLimit;
            // The regime and message are written for every film, computed or not, so a failed film
            // still reports its problem.
            out["strFilmRegime"] = std::string(lubricationRegimeName(f.suggested));
            out["strFilmMessage"] = problemText(f.problem);
        }
        // Body indices 0 and 1 become the suffixes 1 and 2.
        for (int body = 0; body < 2; ++body) {
            const std::string n = std::to_string(body + 1);
            put("dblSafetyFactor" + n, b[body].vonMises.defined, b[body].vonMises.safetyFactor);
            put("dblForceAtAllowed" + n, b[body].vonMises.forceDefined, b[body].vonMises.forceAtAllowed);
            put("dblSafetyFactorTresca" + n, b[body].tresca.defined, b[body].tresca.safetyFactor);
            put("dblForceAtAllowedTresca" + n, b[body].tresca.forceDefined, b[body].tresca.forceAtAllowed);
        }
    }
}

} // namespace calvoro::cli
