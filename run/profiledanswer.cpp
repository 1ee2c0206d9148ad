// The profiled contact of a calculation answered in English words: the settings' faults, the
// solver's messages and a remark where a stress maximum lies on the deepest level computed.
#include "run/profiledanswer.h"

#include "engine/constants.h"
#include "run/calculationrun.h"

#include <cstdio>
#include <exception>

namespace calvoro {

namespace {

// Six significant digits in %g form, which always fits the 32-character buffer for any double.
std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

// Bodies are numbered from 1 in every message.
std::string bodyName(int body) {
    return "body " + std::to_string(body);
}

// A maximum on the last level may lie deeper than the levels reach.
void addDepthWarnings(const halfspace::ContactSolution& s, std::vector<std::string>& warnings) {
    // Pointers to both optional fields let one loop serve each body; a body without stresses or
    // without any depth level is skipped.
    const std::optional<halfspace::BodyStressField>* fields[] = {&s.body1, &s.body2};
    for (int b = 0; b < 2; ++b) {
        if (!*fields[b] || (*fields[b])->depth.empty())
            continue;
        const halfspace::BodyStressField& f = **fields[b];
        // The last entry of depth is taken as the deepest level; only the von Mises maximum is
        // checked, and >= also catches a maximum lying exactly on that level.
        const double deepest = f.depth.back();
        if (f.mises.z >= deepest)
            warnings.push_back("The von Mises maximum of " + bodyName(b + 1) + " lies on the deepest level computed (" +
                               number(deepest) + " m): it may lie deeper.");
    }
}

} // namespace

// None gives an empty message; the limit is formatted for every kind but appears only in the
// messages that name a bound.
std::string profileFaultMessage(const ProfileInputFault& f) {
    using F = ProfileInputFault;
    const std::string body = bodyName(f.body);
    const std::string limit = number(f.limit) + " m";
    switch (f.kind) {
    case F::None:
        return {};
    case F::NoLength:
        return "The profile of " + body +
               " needs a length: give \"length\" in its profile (a line contact's length "
               "serves where none is given).";
    case F::LineNoRoller:
        return "A line contact needs a roller of finite length: give body 1 or body 2 a profile.";
    case F::Length:
        return "The length of " + body + " must be > 0.";
    case F::CornerRadius:
        return "The corner radius of " + body + " must be > 0 and at most half the length, " + limit + ".";
    case F::Chamfer:
        return "The chamfer of " + body + " must be > 0 and at most half the length, " + limit + ".";
    case F::StraightLength:
        return "The straight middle part of " + body + " must be >= 0 and shorter than the length, " + limit + ".";
    case F::CrownRadius:
        return "The crown radius of " + body + " must be at least half the crowned length, " + limit + ".";
    case F::DesignForce:
        return "The design force of the logarithmic profile of " + body + " must be > 0.";
    case F::JohnsGoharFactor:
        return "The Johns-Gohar factor of " + body + " must be >= 0 and below 10.";
    case F::Tilt:
        // The bound is shown in radians next to the degrees, since the tilt is given in rad.
        return "The tilt must lie within -45 and 45 degrees (" + number(kTruePi / 4) + " rad).";
    }
    // Reached only for a kind value outside the named cases.
    return {};
}

ProfiledAnswer answerProfiled(const RunInputs& in, const ProfileSettings& settings, bool stresses) {
    ProfiledAnswer a;
    try {
        // The window's rules on the radii and the angle first, as the Hertz run applies them.
        RunInputs hertz = in;
        hertz.slip = SlipOption::None;
        hertz.Ra1 = hertz.Ra2 = 0;
        hertz.loadCycles.reset();
        hertz.film.reset();
        hertz.maximaWanted = false;
        const RunResults rules = runCalculation(hertz);
        // Only these two outcomes stop the answer; any other outcome of the Hertz run is ignored
        // here.
        if (rules.outcome == CalculationOutcome::AngleOutOfRange ||
            rules.outcome == CalculationOutcome::InvalidCombination) {
            a.message = rules.message;
            return a;
        }
        ProfiledRunInputs run;
        // On a fault `run` stays default-built and is not used.
        const ProfileInputFault fault = profiledRunInputs(in, settings, run);
        if (!fault.ok()) {
            a.message = profileFaultMessage(fault);
            return a;
        }
        // The stresses and the depth levels are set here because profiledRunInputs leaves them at
        // their defaults.
        run.stresses = stresses;
        run.depthLevels = kProfiledAnswerDepthLevels;
        a.results = runProfiledContact(run);
        // On failure the results are kept next to the message, with the solver's error kind and
        // place.
        a.ok = a.results.ok;
        if (!a.ok) {
            a.message = a.results.message;
            return a;
        }
        // Warnings are added only to an answer that succeeded.
        addDepthWarnings(a.results.solution, a.warnings);
    } catch (const std::exception& e) {
        // Memory, a library: no answer rather than a part of one.
        a = ProfiledAnswer{};
        a.message = std::string("The profiled contact could not be solved: ") + e.what();
    }
    return a;
}

} // namespace calvoro
