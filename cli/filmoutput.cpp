// The film's members of calvoro-cli: reading them and writing the film and the margins.
#include "cli/filmoutput.h"

#include "cli/resultoutput.h"
#include "language/english/englishtexts.h"
#include "run/filmlanguagelines.h"

#include <limits>

namespace calvoro::cli {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The film's problems in the order of FilmProblem, as their English texts.
std::string problemText(FilmProblem p) {
    switch (p) {
    case FilmProblem::None:
    case FilmProblem::NoContact:
        return {};
    case FilmProblem::Viscosity:
        return englishLine(kFilmViscosityProblemLine);
    case FilmProblem::PressureViscosity:
        return englishLine(kFilmPressureViscosityProblemLine);
    case FilmProblem::Speed:
        return englishLine(kFilmSpeedProblemLine);
    case FilmProblem::Roughness:
        return englishLine(kFilmRoughnessProblemLine);
    case FilmProblem::GradeViscosities:
        return englishLine(kFilmGradeViscositiesProblemLine);
    case FilmProblem::GradeDensity:
        return englishLine(kFilmGradeDensityProblemLine);
    case FilmProblem::TemperatureOutOfRange:
        return englishLine(kFilmTemperatureProblemLine);
    }
    return {};
}

const char* regimeName(LubricationRegime r) {
    switch (r) {
    case LubricationRegime::Boundary:
        return "boundary";
    case LubricationRegime::Mixed:
        return "mixed";
    case LubricationRegime::FullFilm:
        return "full film";
    case LubricationRegime::None:
        break;
    }
    return "";
}

bool readNumber(const json::Value& obj, const char* key, double& target, std::string& error) {
    const json::Value* v = obj.find(key);
    if (!v || !error.empty())
        return false;
    if (!v->isNumber()) {
        error = std::string("member \"") + key + "\" must be a number";
        return false;
    }
    target = v->toNumber();
    return true;
}

double forceOf(const Margin& m) {
    return m.forceDefined ? m.forceAtAllowed : kNaN;
}

double factorOf(const Margin& m) {
    return m.defined ? m.safetyFactor : kNaN;
}

} // namespace

std::string readFilmInputs(const json::Value& obj, std::optional<FilmInputs>& film) {
    film.reset();
    const char* members[] = {"speed",    "dblSpeed1",   "dblSpeed2",  "dblEta0",
                             "dblAlpha", "entrainment", "dblFilmRa1", "dblFilmRa2"};
    bool asked = false;
    for (const char* m : members)
        asked = asked || obj.contains(m);
    if (!asked)
        return {};
    FilmInputs f;
    std::string error;
    double speed = 0;
    if (readNumber(obj, "speed", speed, error)) {
        if (obj.contains("dblSpeed1") || obj.contains("dblSpeed2"))
            return "give either \"speed\" (the mean entrainment speed) or the surface speeds \"dblSpeed1\" and "
                   "\"dblSpeed2\"";
        f.speed1 = f.speed2 = speed;
    }
    readNumber(obj, "dblSpeed1", f.speed1, error);
    readNumber(obj, "dblSpeed2", f.speed2, error);
    readNumber(obj, "dblEta0", f.eta0, error);
    readNumber(obj, "dblAlpha", f.alpha, error);
    readNumber(obj, "dblFilmRa1", f.Ra1, error);
    readNumber(obj, "dblFilmRa2", f.Ra2, error);
    if (!error.empty())
        return error;
    if (const json::Value* e = obj.find("entrainment")) {
        const std::string along = e->isString() ? e->toString() : std::string();
        if (along != "a" && along != "b")
            return "member \"entrainment\" must be \"b\" (across the long axis, the default) or \"a\"";
        f.entrainment = along == "a" ? Entrainment::AlongA : Entrainment::AlongB;
    }
    film = f;
    return {};
}

void addFilmAndMarginsOutput(json::Value& out, const RunResults& r, bool friendly, std::vector<std::string>& warnings) {
    const FilmResults& f = r.film;
    const bool film = f.computed || (f.problem != FilmProblem::NoContact && f.problem != FilmProblem::None);
    const StrengthMargins& m = r.margins;
    const auto& b = m.body;
    if (friendly) {
        if (film) {
            out["film_central"] = num(f.computed ? f.central : kNaN);
            out["film_min"] = num(f.computed ? f.minimum : kNaN);
            out["film_min_dh"] = num(f.computed && f.lineContact ? f.minimumDowsonHigginson : kNaN);
            out["film_lambda"] = num(f.computed && f.lambdaDefined ? f.lambda : kNaN);
            out["film_regime"] = std::string(regimeName(f.suggested));
            out["film_message"] = problemText(f.problem);
        }
        out["safety_factor"] = pair(factorOf(b[0].vonMises), factorOf(b[1].vonMises));
        out["force_at_allowed"] = pair(forceOf(b[0].vonMises), forceOf(b[1].vonMises));
        out["safety_factor_tresca"] = pair(factorOf(b[0].tresca), factorOf(b[1].tresca));
        out["force_at_allowed_tresca"] = pair(forceOf(b[0].tresca), forceOf(b[1].tresca));
    } else {
        if (film) {
            out["dblFilmCentral"] = num(f.computed ? f.central : kNaN);
            out["dblFilmMin"] = num(f.computed ? f.minimum : kNaN);
            out["dblFilmMinDH"] = num(f.computed && f.lineContact ? f.minimumDowsonHigginson : kNaN);
            out["dblFilmLambda"] = num(f.computed && f.lambdaDefined ? f.lambda : kNaN);
            out["strFilmRegime"] = std::string(regimeName(f.suggested));
            out["strFilmMessage"] = problemText(f.problem);
        }
        for (int body = 0; body < 2; ++body) {
            const std::string n = std::to_string(body + 1);
            out["dblSafetyFactor" + n] = num(factorOf(b[body].vonMises));
            out["dblForceAtAllowed" + n] = num(forceOf(b[body].vonMises));
            out["dblSafetyFactorTresca" + n] = num(factorOf(b[body].tresca));
            out["dblForceAtAllowedTresca" + n] = num(forceOf(b[body].tresca));
        }
    }
    for (const RunWarning& w : r.warnings)
        if (w.kind == WarningKind::FilmEllipticity)
            warnings.push_back(englishLine(warningLanguageLine(w, true)));
}

} // namespace calvoro::cli
