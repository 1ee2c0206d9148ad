// calvoro-cli: batch calculations. Reads JSON Lines on stdin, one calculation per line, and
// writes one JSON object per line with the results (SI base units), under the program's own
// names or, with --names friendly, under those of the Python module.
#include "calvoro_version.h"
#include "cli/batch.h"
#include "cli/filmoutput.h"
#include "cli/json.h"
#include "cli/parallel.h"
#include "cli/resultoutput.h"
#include "engine/calculation.h"
#include "engine/enginehost.h"
#include "engine/linecontact.h"
#include "engine/pointcontact.h"
#include "engine/textformat.h"
#include "language/english/englishtexts.h"
#include "run/filmstrength.h"
#include "session/rules/casemembers.h"
#include "session/rules/contactrules.h"
#include "session/rules/tangentialload.h"
#include "session/rules/validityverdicts.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace calvoro;
using json::Array;
using json::Value;
using namespace calvoro::cli;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// A case file may carry long notes, which the window reads whatever their length; the limit only
// keeps a file that is no case from filling the memory.
constexpr std::size_t kCaseFileBytes = std::size_t{64} << 20;

const char* kHelp = R"(Usage: calvoro-cli [--names designed|friendly] [--no-maxima] [--jobs N]
                   [--format json|csv]
       calvoro-cli [--names designed|friendly] [--no-maxima] [--jobs N]
                   [--format json|csv] --case FILE...
       calvoro-cli --help | --version

Reads JSON Lines on standard input, one calculation per line, and writes one
JSON object per line to standard output. All numbers are in SI base units
(m, N, Pa); the angle is in degrees.

With --case it reads the case files saved by the calculator window instead,
and writes one line per file, in the order given, with the file's name under
"case". A case written on one line is also a valid input line: a line with
"format": "calvoro-case" is read as a case (see Case files below).

Options:
  --names designed   write the results under the program's own names (default)
  --names friendly   write them under the attribute names of the Python module
                     calvoro (see Output below)
  --no-maxima        geometry only: leave out the subsurface maxima and their
                     depths, and the hardness, which follows from them
                     (dShearMax1 ... dblTresca2, sDepth, sStressMaxLine,
                     strHardness; friendly: shear_max, shear_depth, mises_max,
                     mises_depth); a point contact then skips computing them,
                     and no von Mises stress is judged against dblSigmaMax1/2
  --jobs N           calculate N lines at once (default: all cores); the
                     answers are written in the order of the input, the same
                     whatever N
  --format json      read JSON Lines, write one JSON object per line (default)
  --format csv       read a CSV whose header names the inputs and write a CSV
                     of the results (see CSV below)

Input members, under either name (missing numbers are 0, missing options take
the default). A line that gives one input under two names with different
values is refused.
  designed        friendly      meaning
  contact                       "point" (default) or "line"
  dblR11          R1x, R1       radius of body 1 in x, m (line contact: R1)
  dblR12          R1y           radius of body 1 in y, m (point contact)
  dblR21          R2x, R2       radius of body 2 in x, m (line contact: R2)
  dblR22          R2y           radius of body 2 in y, m (point contact)
                                radii: negative for concave; 9.9e200 for
                                "Infinite" (JSON has no infinity)
  dblE1 dblE2     E1 E2         Young's moduli, Pa
  dblNu1 dblNu2   nu1 nu2       Poisson's ratios
  dblFn           Fn            normal force, N
  dblAngle        angle         angle between the principal planes, degrees
                                (point)
  dblLength       length        contact length, m (line)
  dblD1 dblD2     D1 D2         distances D1 and D2 for the approach, m (line)
  dblRa1 dblRa2   Ra1 Ra2       roughness Ra, m
  uFric           friction      friction coefficient; counts only with
                                "traction": true (the Python module turns the
                                sliding force on by itself)
  dblSigmaMax1    sigma_max1    maximum stress of material 1, Pa (optional)
  dblSigmaMax2    sigma_max2    maximum stress of material 2, Pa (optional)
  traction                      tangential force on (false)
  fullSlip                      full slip (true); false without "slip" is
                                partial slip
  slip            slip          "full" (sliding, the default), "partial" or
                                "none" (no slip); the latter two turn the
                                tangential force on and take dblFtan
  dblFtan         tangential_force
                                tangential force of partial slip and no
                                slip, N (line contact: on the whole length)
  rolling                       rolling instead of static contact (false)
  freeRolling                   free rather than tractive rolling (true)
  chkInf21                      line contact: body 2 is flat (false)
  dblLoadFactor1 dblLoadFactor2 load-cycle factors (1); both above 0 ask for
                                the hardness, as a lubrication regime with
                                load cycles does (the Python module asks none:
                                give 0 for the same warnings)
 Lubricant film (any of these asks for the film):
  speed           speed         mean entrainment speed u, m/s (both surfaces)
  dblSpeed1 dblSpeed2
                  speed1 speed2 or the surface speeds of body 1 and 2
                                relative to the contact, m/s; u = (u1+u2)/2
  dblEta0         eta0          dynamic viscosity at the inlet, Pa s
  dblAlpha        alpha         pressure-viscosity coefficient, 1/Pa
  entrainment     entrainment   point contact: "b" (across the long axis of
                                the ellipse, the default) or "a"
  dblFilmRa1 dblFilmRa2
                  film_Ra1 film_Ra2
                                roughness Ra for the film parameter, m

Output under both sets of names (SI base units; depths in m):
  contact          "point" or "line", as given
  ok               designed name; friendly: valid. True when the line was
                   calculated: false for inputs the window's rules refuse (the
                   radii must form one of its contact types, the angle lies
                   within -360..360 degrees), for a failed calculation and
                   after a trapped run-time error. With false the numbers are
                   no results (friendly: null, as the module's NaN).
  strErrorMessage  designed name; friendly: message. Why the line was not
                   calculated: the window's or the engine's message ("Invalid
                   combination of radii.", "Surface roughness too high.");
                   empty otherwise
  error            only in the answer to a line that could not be read (not
                   JSON, a member named twice, an unknown member, a wrong
                   type): where and why; the run goes on with the next line
  errors           the trapped run-time errors (the texts of the error log)
  warnings         the validity messages the window shows for the result:
                   contact too large against the radii, roughness too high,
                   D1/D2 out of range, Young's modulus too low for the
                   hardness, von Mises stress above a given maximum stress,
                   partial slip that slides; first the window's iteration
                   text, "Maximum number of iterations exeeded. Results are
                   not reliable!" (sic), when the axis-ratio search ran out of
                   steps
  case             with --case: the file as named on the command line
  strHardness      minimum hardness of body 1 and body 2, "HB1, HV1, HRC1,
                   HB2, HV2, HRC2": whole Brinell, Vickers and Rockwell C
                   numbers; 0 where a value lies outside its scale (HB above
                   618, HRC below HV 230 or above HV 940); "Unrealistic"
                   beyond any scale; empty without load-cycle factors
  Free rolling ("rolling": true with "freeRolling" true; else 0):
  dStressTzx       point contact: the largest orthogonal shear stress in the
                   x-z plane of the bodies, +/- Pa
  dTzxZ            its depth below the surface (positive), m
  dStressTzy dTzyZ the same in the y-z plane (a circular contact: equal)
  dStressTzxLine dTzxZLine
                   line contact: the same across the contact band

Lubricant film (with its inputs; friendly: always) and strength margins; a
value that does not exist (no film, a body without a maximum stress, no
results) is left out under the designed names and null under the friendly
ones:
  dblFilmCentral  film_central  central film thickness, m (Hamrock-Dowson for
                                point contacts, Pan-Hamrock for lines)
  dblFilmMin      film_min      minimum film thickness, m
  dblFilmMinDH    film_min_dh   line contact: Dowson-Higginson minimum film, m
  dblFilmLambda   film_lambda   film parameter h_min / sqrt(Rq1^2 + Rq2^2),
                                Rq = 1.25 Ra (none for two smooth surfaces)
  strFilmRegime   film_regime   the regime lambda suggests: "boundary"
                                (below 1), "mixed" (1 to 3), "full film"
  strFilmMessage  film_message  why there is no film (a film input out of
                                its domain); empty otherwise. An ellipticity
                                k outside 1..8 adds a warning.
  dblSafetyFactor1 dblSafetyFactor2
                  safety_factor [body 1, body 2]: maximum stress of the
                                material / von Mises maximum
  dblForceAtAllowed1 dblForceAtAllowed2
                  force_at_allowed [body 1, body 2]: the normal force at
                                which the von Mises maximum reaches the
                                material's maximum stress, N (Fn S^3 point,
                                Fn S^2 line; a tangential force scaled with
                                it; from the roughness correction of a rough
                                dry contact, none where it refuses the force)
  dblSafetyFactorTresca1 dblSafetyFactorTresca2 dblForceAtAllowedTresca1
  dblForceAtAllowedTresca2
                  safety_factor_tresca force_at_allowed_tresca
                                the same by the Tresca stress (2 x shear)

Output, designed names (default): the result record of the calculation.
 Point contact:
  dblRadiusA dblRadiusB   semi-axes of the contact ellipse, a >= b, m
  dblSigmaMax             maximum contact pressure p0, Pa
  dShearMax1 dShearMax2   largest shear stress below the surface, body 1 and
                          body 2, Pa
  dMisesMax1 dMisesMax2   largest von Mises stress, Pa
  dblTresca1 dblTresca2   Tresca stress: twice the shear maximum, Pa
  sDepth                  the depths of those maxima as text, m, negative
                          below the surface: "shear 1; shear 2; von Mises 1;
                          von Mises 2"
  dblDelta                approach of the bodies, m
  dblCz                   normal contact stiffness, N/m
  dblEnergy               stored elastic energy, J
  dblTensA1 dblTensB1     tensile surface stress of body 1 at the end of the a
                          axis and of the b axis, Pa
  dblTensA2 dblTensB2     the same for body 2
  dblComplX dblComplY     tangential compliance along a and along b, m/N; the
                          window's tangential stiffnesses are their inverses
                          (not shown under sliding friction)
  dblCtX dblCtY           the traction stiffnesses of the result record; the
                          engine leaves them 0
  bCircular               true for a circular contact (a = b)
  bBadRadii               true when the engine's radius check refused the radii
  bResultsValid           false when the roughness makes the results
                          unreliable, and whenever "ok" is false
 Line contact:
  dblContactWidth         half width b of the contact band, m
  dblSigmaMax             maximum contact pressure p0, Pa
  sStressMaxLine          the maxima as text, Pa: "shear 1; shear 2; von
                          Mises 1; von Mises 2"
  sDepth                  their depths, m, negative below the surface
  dblDelta dblCz dblEnergy
                          approach between the points at D1 and D2, m, the
                          stiffness, N/m, and the energy, J (0 without D1, D2)
  dblTensLine             tensile stress at the trailing edge under a sliding
                          friction, Pa (0 without friction)
  bBadRadii bResultsValid as for a point contact
 With "slip": "partial" or "none" the maxima, depths, edge stresses and
 hardness are those of the superposed stress field, and these follow:
  dblStickA dblStickB     point: the stick zone's semi-axes along a and b, m
  dblStickHalfWidth       line: the stick band's half width, m
  dblDeltaT               tangential displacement, m
  dblCtLoad               tangential stiffness at that load, N/m (both left
                          out for a line contact without D1 and D2)
  dblFrettingEnergy       energy dissipated per cycle of a force oscillating
                          between -dblFtan and +dblFtan, J
  slipVerdict             "partial", "full" (the force reaches friction x
                          normal force: full-slip results, with the
                          displacement and energy at the onset of sliding) or
                          "none"
  edgeUnbounded           true without slip: the edge stresses at the ends of
                          b (dblTensB1, dblTensB2) or of the band
                          (dblTensLine) have no finite value and are left
                          out; those at the end of a keep their normal-load
                          values

Output, friendly names (--names friendly): the attributes of the Python
module's results, per body as [body 1, body 2], depths positive below the
surface; the members above that both sets share, with valid and message:
  point contact  a, b, b_over_a, p0, p_mean (mean contact pressure), approach,
                 stiffness, energy, tangential_stiffness [along x, along y]
                 (N/m; null with a friction coefficient: a sliding contact has
                 none), shear_max, shear_depth, mises_max, mises_depth,
                 tensile [[body 1 at a, at b], [body 2 at a, at b]]
  line contact   b, p0, approach, stiffness, energy, shear_max, shear_depth,
                 mises_max, mises_depth, tensile (at the trailing edge)
  tangential     stick_a, stick_b (point), stick_half_width (line),
  force          tangential_displacement, tangential_stiffness_at_load,
                 fretting_energy (null without partial or no slip, as the
                 module's NaN; the tensile stresses at b null without
                 slip), slip_verdict, edge_unbounded
The designed members that only repeat these (dblTresca1 and dblTresca2 are
twice shear_max, sDepth, sStressMaxLine, dblComplX, dblComplY, bCircular)
and the verdicts that "valid" holds (bBadRadii, bResultsValid) are not
written, nor dblCtX and dblCtY.

Case files: the window's .calvoro files hold the inputs under the designed
names above plus the window's options: chkInf12, chkInf21, chkInf22 (the
"Infinite" boxes: the radius counts as flat, in a point contact too),
slipMode (0 full slip), lubrication, loadCycles1, loadCycles2 (they give the
load-cycle factors, as the window's lists do), and the tangential force only
in a static contact, as in the window. Members for the window alone (units,
language, material names, notes) and members of other writers are ignored.
A case of a newer format version is refused.

CSV (--format csv): the first row names the inputs, one per column, under
either set of names above; every further row is one calculation. An empty
cell leaves its input out; numbers take "." as the decimal separator, flags
true or false (or 1 and 0), "contact" and "slip" their words. A header that
cannot be read stops the run; a row that cannot be read is answered with its
row and column in "error" (rows are counted as a spreadsheet counts them, the
header is row 1), and the run goes on. The output starts with a header row
and has one row per input row, in the same order:
  row              the number of the input row
  then one column per output member of the chosen names, as above; values
  per body in columns ending in _1 and _2 (friendly: shear_max_1,
  shear_max_2, shear_depth_1, ... mises_depth_2, and a point contact's
  tensile_a_1, tensile_b_1, tensile_a_2, tensile_b_2, at the ends of a and
  b), tangential_stiffness_x and tangential_stiffness_y; texts of a list
  (warnings, errors) joined by "; ", true and false, numbers in their
  shortest exact form, an empty cell where there is no value.
With --case the rows answer the files in the order given, "case" first.

Examples:
  echo '{"contact":"point","dblR11":0.015,"dblR12":0.01,"dblR21":0.02,
         "dblR22":-0.022,"dblE1":210e9,"dblE2":200e9,"dblNu1":0.29,
         "dblNu2":0.3,"dblFn":6}' | calvoro-cli
  echo '{"R1x":0.015,"R1y":0.01,"R2x":0.02,"R2y":-0.022,"E1":210e9,
         "E2":200e9,"nu1":0.29,"nu2":0.3,"Fn":6}' | calvoro-cli --names friendly
  calvoro-cli --format csv --names friendly < sweep.csv > results.csv
)";

// Every input member: its designed name and the Python module's names for it.
struct InputName {
    const char* designed;
    std::vector<const char*> friendly;
};

const std::vector<InputName> kInputNames = {
    {"contact", {}},
    {"dblR11", {"R1x", "R1"}},
    {"dblR12", {"R1y"}},
    {"dblR21", {"R2x", "R2"}},
    {"dblR22", {"R2y"}},
    {"dblE1", {"E1"}},
    {"dblE2", {"E2"}},
    {"dblNu1", {"nu1"}},
    {"dblNu2", {"nu2"}},
    {"dblFn", {"Fn"}},
    {"dblAngle", {"angle"}},
    {"dblLength", {"length"}},
    {"dblD1", {"D1"}},
    {"dblD2", {"D2"}},
    {"dblRa1", {"Ra1"}},
    {"dblRa2", {"Ra2"}},
    {"uFric", {"friction"}},
    {"traction", {}},
    {"fullSlip", {}},
    {"slip", {}},
    {"dblFtan", {"tangential_force"}},
    {"rolling", {}},
    {"freeRolling", {}},
    {"chkInf21", {}},
    {"dblLoadFactor1", {}},
    {"dblLoadFactor2", {}},
    {"dblSigmaMax1", {"sigma_max1"}},
    {"dblSigmaMax2", {"sigma_max2"}},
    {"speed", {}},
    {"dblSpeed1", {"speed1"}},
    {"dblSpeed2", {"speed2"}},
    {"dblEta0", {"eta0"}},
    {"dblAlpha", {"alpha"}},
    {"entrainment", {}},
    {"dblFilmRa1", {"film_Ra1"}},
    {"dblFilmRa2", {"film_Ra2"}},
};

// Any accepted member name -> its designed name.
const std::map<std::string, std::string>& designedNames() {
    static const std::map<std::string, std::string> names = [] {
        std::map<std::string, std::string> m;
        for (const InputName& n : kInputNames) {
            m.emplace(n.designed, n.designed);
            for (const char* f : n.friendly)
                m.emplace(f, n.designed);
        }
        return m;
    }();
    return names;
}

// What a CSV column of an input holds; nothing for a name that is no input.
std::optional<csv::CellKind> inputKind(const std::string& name) {
    const auto known = designedNames().find(name);
    if (known == designedNames().end())
        return std::nullopt;
    const std::string& designed = known->second;
    if (designed == "contact" || designed == "slip")
        return csv::CellKind::Text;
    for (const char* flag : {"traction", "fullSlip", "rolling", "freeRolling", "chkInf21"})
        if (designed == flag)
            return csv::CellKind::Flag;
    return csv::CellKind::Number;
}

// The members of a line under their designed names, and the name each was given under (for
// the messages). Empty when acceptable, else why not.
std::string toDesignedNames(const Value& obj, Value& designed, std::map<std::string, std::string>& givenAs) {
    for (const json::Member& m : obj.members()) {
        const auto known = designedNames().find(m.name);
        if (known == designedNames().end())
            return "unknown member \"" + m.name + "\" (see --help)";
        const std::string& name = known->second;
        if (const Value* earlier = designed.find(name)) {
            // Two names of one input: the same value is harmless, different values a contradiction.
            if (*earlier != m.value)
                return "members \"" + givenAs[name] + "\" and \"" + m.name +
                       "\" are names of one input but give different values";
            continue;
        }
        designed[name] = m.value;
        givenAs[name] = m.name;
    }
    return {};
}

struct InputReader {
    const Value& obj;                                  // under the designed names
    const std::map<std::string, std::string>& givenAs; // the name the user wrote
    std::string error;

    void number(const char* key, double& target) {
        const Value* v = obj.find(key);
        if (!error.empty() || !v)
            return;
        if (!v->isNumber()) {
            error = "member \"" + givenAs.at(key) + "\" must be a number";
            return;
        }
        target = v->toNumber();
    }
    void flag(const char* key, bool& target) {
        const Value* v = obj.find(key);
        if (!error.empty() || !v)
            return;
        if (!v->isBool()) {
            error = "member \"" + givenAs.at(key) + "\" must be true or false";
            return;
        }
        target = v->toBool();
    }
};

bool isCase(const Value& o) {
    const Value* format = o.find(casefile::kFormatMember);
    return format && format->isString() && format->toString() == casefile::kFormatValue;
}

// A case of the window as an input line: its inputs under the designed names, its options turned
// into what the window hands the engines. Empty when acceptable, else why not.
std::string caseAsInput(const Value& c, Value& in) {
    using namespace casefile;
    const Value* version = c.find(kVersionMember);
    if (!version || !version->isNumber())
        return "the case has no version number";
    if (version->toNumber() > kVersion) {
        char text[160];
        std::snprintf(text, sizeof text, "the case has format version %g; this program reads version %d and older",
                      version->toNumber(), kVersion);
        return text;
    }
    auto copy = [&c, &in](const char* name) {
        if (const Value* v = c.find(name))
            in[name] = *v;
    };
    for (const NumberMember& m : kNumberMembers)
        copy(m.name);
    for (const char* name : {kSigmaMax1, kSigmaMax2, kContact, kRolling, kFreeRolling})
        copy(name);
    // An option of another type counts as not given, as the window reads its cases.
    auto flag = [&c](const char* name) {
        const Value* v = c.find(name);
        return v && v->isBool() && v->toBool();
    };
    auto whole = [&c](const char* name, int missing) {
        const Value* v = c.find(name);
        if (!v || !v->isNumber())
            return missing;
        const double d = v->toNumber();
        const bool isWhole =
            d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max() && std::floor(d) == d;
        return isWhole ? static_cast<int>(d) : missing;
    };
    // The radius behind a checked "Infinite" box is the typed one; the window calculates with a flat surface.
    const struct {
        const char* box;
        const char* radius;
    } infinite[] = {{kInfinite12, "dblR12"}, {kInfinite21, "dblR21"}, {kInfinite22, "dblR22"}};
    for (const auto& i : infinite)
        if (flag(i.box))
            in[i.radius] = kInfiniteRadius;
    // The window offers the tangential force only in a static contact; there it calculates full
    // slip, partial slip (friction and tangential force) or no slip (tangential force only).
    const int slip = whole(kSlipMode, 0);
    const bool traction = flag(kTraction) && !flag(kRolling);
    in["traction"] = traction;
    if (traction && slip == 1) {
        in["slip"] = "partial";
    } else if (traction && slip == 2) {
        in["slip"] = "none";
        in["uFric"] = 0.0;
    } else {
        in["fullSlip"] = true;
    }
    const int regime = whole(kLubrication, 0);
    const bool lubricated = regime > 0;
    in["dblLoadFactor1"] = lubricated ? loadCycleFactor(regime, whole(kLoadCycles1, 0)) : 0.0;
    in["dblLoadFactor2"] = lubricated ? loadCycleFactor(regime, whole(kLoadCycles2, 0)) : 0.0;
    return {};
}

// One input line, or with caseOnly the whole text of a case file; maxima false: without the
// subsurface maxima (--no-maxima).
Value calculate(const std::string& text, MemoryErrorLog& log, bool friendly, bool caseOnly = false,
                bool maxima = true) {
    json::ParseError parseError;
    json::Limits limits;
    if (caseOnly)
        limits.maxBytes = kCaseFileBytes;
    const std::optional<Value> doc = json::parse(text, parseError, limits);
    if (!doc)
        return failure((parseError.line > 0 ? "not valid JSON at " : "not valid JSON: ") + parseError.text());
    if (!doc->isObject() || (caseOnly && !isCase(*doc)))
        return failure(caseOnly ? "not a Calvoro case" : "each line must be one JSON object");
    Value input = *doc;
    if (isCase(input)) {
        Value converted = Value::object();
        const std::string caseError = caseAsInput(input, converted);
        if (!caseError.empty())
            return failure(caseError);
        input = std::move(converted);
    }
    Value obj = Value::object();
    std::map<std::string, std::string> givenAs;
    const std::string nameError = toDesignedNames(input, obj, givenAs);
    if (!nameError.empty())
        return failure(nameError);

    std::string contact = "point";
    if (const Value* given = obj.find("contact")) {
        if (!given->isString())
            return failure("member \"contact\" must be \"point\" or \"line\"");
        contact = given->toString();
        if (contact != "point" && contact != "line")
            return failure("member \"contact\" must be \"point\" or \"line\", not \"" + contact + "\"");
    }

    CalculationInputs in;
    CalculationOptions opt;
    InputReader rd{obj, givenAs, {}};
    rd.number("dblR11", in.dblR11);
    rd.number("dblR12", in.dblR12);
    rd.number("dblR21", in.dblR21);
    rd.number("dblR22", in.dblR22);
    rd.number("dblE1", in.dblE1);
    rd.number("dblE2", in.dblE2);
    rd.number("dblNu1", in.dblNu1);
    rd.number("dblNu2", in.dblNu2);
    rd.number("dblFn", in.dblFn);
    rd.number("dblAngle", in.dblAngle);
    rd.number("dblLength", in.dblLength);
    rd.number("dblD1", in.dblD1);
    rd.number("dblD2", in.dblD2);
    rd.number("dblRa1", in.dblRa1);
    rd.number("dblRa2", in.dblRa2);
    rd.number("uFric", in.uFric);
    rd.flag("traction", opt.traction);
    rd.flag("fullSlip", opt.fullSlip);
    rd.flag("rolling", opt.rolling);
    rd.flag("freeRolling", opt.freeRolling);
    rd.flag("chkInf21", opt.chkInf21);
    rd.number("dblLoadFactor1", opt.dblLoadFactor1);
    rd.number("dblLoadFactor2", opt.dblLoadFactor2);
    rd.number("dblFtan", in.dblFtan);
    int slipMode = kSlipFull;
    if (const Value* slip = obj.find("slip")) {
        const std::string option = slip->isString() ? slip->toString() : std::string();
        if (option == "partial")
            slipMode = kSlipPartial;
        else if (option == "none")
            slipMode = kSlipNone;
        else if (option != "full")
            return failure("member \"slip\" must be \"full\", \"partial\" or \"none\"");
    } else if (opt.traction && !opt.fullSlip) {
        slipMode = kSlipPartial;
    }
    if (slipMode != kSlipFull) {
        if (obj.contains("traction") && !opt.traction)
            return failure("member \"slip\" with partial or no slip needs the tangential force (\"traction\")");
        if (opt.rolling)
            return failure("member \"slip\" with partial or no slip needs a static contact (\"rolling\")");
        opt.traction = true;
    }
    opt.fullSlip = slipMode == kSlipFull;
    ValidityContext ctx;
    ctx.hasSigmaMax1 = obj.contains("dblSigmaMax1");
    ctx.hasSigmaMax2 = obj.contains("dblSigmaMax2");
    rd.number("dblSigmaMax1", ctx.sigmaMax1);
    rd.number("dblSigmaMax2", ctx.sigmaMax2);
    if (!rd.error.empty())
        return failure(rd.error);
    std::optional<FilmInputs> film;
    const std::string filmError = readFilmInputs(obj, film);
    if (!filmError.empty())
        return failure(filmError);
    // As in the window: the friction coefficient only counts with the tangential force on.
    if (!opt.traction)
        in.uFric = 0;
    const bool line = contact == "line";
    if (line && opt.chkInf21)
        in.dblR21 = kInfiniteRadius;

    Value out = Value::object();
    out["contact"] = contact;
    // The rules the window applies before it calculates: what it rejects is not calculated here either.
    const InputRule rule = checkInputRules(line, in, opt.chkInf21);
    if (rule != InputRule::Accepted) {
        const int messageLine = inputRuleMessageLine(rule);
        out["ok"] = false;
        out["strErrorMessage"] = messageLine >= 0 ? englishLine(messageLine) : std::string(inputRuleFixedText(rule));
        out["warnings"] = Array();
        out["errors"] = Array();
        return out;
    }

    // Each line stands alone: fresh engines, so nothing of an earlier line (kept maxima of
    // partial slip, a previous axis ratio) can leak into this one.
    PointContactEngine point;
    LineContactEngine lineEngine;
    point.host.errorLog = &log;
    lineEngine.host.errorLog = &log;
    point.host.languageLine = englishLine;
    lineEngine.host.languageLine = englishLine;
    bool iterationLimit = false;
    point.host.iterationLimitExceeded = [&iterationLimit] { iterationLimit = true; };
    log.entries.clear();
    CalculationResults res;
    bool ok = false;
    std::array<BodyMaxima, 2> bodyMaxima{};
    const RadiusPattern p = radiusPattern(line, in.dblR11, in.dblR12, in.dblR21, in.dblR22, opt.chkInf21);
    const bool aAlongX =
        semiAxisAlongX(in.dblR11, in.dblR12, in.dblR21, in.dblR22, p.infinite12, p.infinite21, p.infinite22);
    // Partial slip and no slip: the engine runs the normal load (or full slip, when the force
    // makes partial slip slide) and the tangential-force stage follows, as in the window.
    const bool slipStage = slipMode != kSlipFull;
    CalculationInputs runIn = in;
    CalculationOptions runOpt = opt;
    runOpt.subsurfaceMaxima = maxima;
    if (slipStage)
        prepareEngineRun(slipMode, in.dblFtan, runIn, runOpt);
    TangentialLoad load;
    auto stage = [&](bool ran, bool lineKind) {
        if (!ran || !slipStage)
            return ran;
        std::string message;
        const bool staged = lineKind ? applyTangentialLoadLine(lineEngine, runIn, runOpt, slipMode, in.dblFtan, res,
                                                               load, message, lineEngine.host)
                                     : applyTangentialLoadPoint(point, runIn, runOpt, slipMode, in.dblFtan, res, load,
                                                                message, point.host);
        if (!staged)
            res.strErrorMessage = message;
        return staged;
    };
    if (!line) {
        ok = stage(point.calcHertz(runIn, runOpt, res), false);
        out = friendly ? friendlyPointResults(res, runIn, point.state().dblSigmaGem, aAlongX)
                       : pointResults(res, aAlongX);
        ctx.misesMax1 = res.dMisesMax1;
        ctx.misesMax2 = res.dMisesMax2;
        bodyMaxima[0] = {{res.dShearMax1, 0}, {res.dMisesMax1, 0}};
        bodyMaxima[1] = {{res.dShearMax2, 0}, {res.dMisesMax2, 0}};
    } else {
        ok = stage(lineEngine.calcLineHertz(runIn, runOpt, res), true);
        std::array<double, 11> lr = lineEngine.state().dblLineResults;
        // The stage's maxima and depths stand in the result texts.
        if (load.computed) {
            const std::vector<double> stress = depthsFromText(res.sStressMaxLine);
            const std::vector<double> depth = depthsFromText(res.sDepth);
            for (std::size_t i = 0; i < 4; ++i) {
                lr[i] = -stress[i];
                lr[4 + i] = -depth[i];
            }
        }
        out = friendly ? friendlyLineResults(res, lr) : lineResults(res);
        ctx.misesMax1 = lr[2];
        ctx.misesMax2 = lr[3];
        bodyMaxima[0] = {{lr[0], 0}, {lr[2], 0}};
        bodyMaxima[1] = {{lr[1], 0}, {lr[3], 0}};
    }
    addTangentialLoad(out, load, line, friendly);
    if (load.edgeUnbounded) {
        // No finite value at the edge of the band or the ends of b: left out, or null (NaN) in the
        // module's form. The end of a keeps its normal-load value.
        if (friendly)
            out["tensile"] = line ? Value() : Value(Array{pair(res.dblTensA1, kNaN), pair(res.dblTensA2, kNaN)});
        else
            for (const char* k : {"dblTensLine", "dblTensB1", "dblTensB2"})
                out.take(k);
    }
    ctx.partialSlipSlides = load.computed && slipMode == kSlipPartial && load.solution.verdict == SlipVerdict::FullSlip;
    out["contact"] = contact;
    out["strHardness"] = res.strHardness;
    out["strErrorMessage"] = res.strErrorMessage;
    // A trapped run-time error leaves some value missing or stale: never "ok" then.
    const bool calculated = ok && log.entries.empty();
    out["ok"] = calculated;
    // Results that were not calculated are not valid either; the module's set has "valid" alone.
    if (!friendly)
        out["bResultsValid"] = res.bResultsValid && calculated;
    out["errors"] = texts(log.entries);

    // The validity messages the window shows for this result; after a failed radius check it shows none.
    std::vector<std::string> warnings;
    if (iterationLimit)
        warnings.push_back(kIterationLimitText);
    if (!res.bBadRadii) {
        ctx.lineContact = line;
        ctx.semiAxisAlongX = aAlongX;
        ctx.hardnessRequested = maxima && opt.dblLoadFactor1 > 0 && opt.dblLoadFactor2 > 0;
        if (!maxima)
            ctx.hasSigmaMax1 = ctx.hasSigmaMax2 = false; // judged against the maxima
        const ValidityVerdicts verdicts = checkValidityVerdicts(runIn, res, ctx, ValidityVerdicts());
        for (const std::string& t : englishLines(validityMessageLines(runIn, res, ctx, verdicts, true)))
            warnings.push_back(t);
    }

    // The film and the strength margins: the run's closed forms on these results.
    RunInputs filmIn;
    filmIn.contact = line ? ContactKind::Line : ContactKind::Point;
    filmIn.R1x = in.dblR11;
    filmIn.R1y = line ? kFlatRadius : in.dblR12;
    filmIn.R2x = in.dblR21;
    filmIn.R2y = line ? kFlatRadius : in.dblR22;
    filmIn.angle = in.dblAngle;
    filmIn.E1 = in.dblE1;
    filmIn.E2 = in.dblE2;
    filmIn.nu1 = in.dblNu1;
    filmIn.nu2 = in.dblNu2;
    filmIn.Fn = in.dblFn;
    filmIn.length = in.dblLength;
    if (line && obj.contains("dblD1") && obj.contains("dblD2")) {
        filmIn.D1 = in.dblD1;
        filmIn.D2 = in.dblD2;
    }
    filmIn.Ra1 = in.dblRa1;
    filmIn.Ra2 = in.dblRa2;
    if (ctx.hasSigmaMax1)
        filmIn.allowedStress1 = ctx.sigmaMax1;
    if (ctx.hasSigmaMax2)
        filmIn.allowedStress2 = ctx.sigmaMax2;
    filmIn.film = film;
    RunResults filmResults;
    filmResults.contact = filmIn.contact;
    if (calculated) {
        filmResults.outcome = CalculationOutcome::Succeeded;
        filmResults.a = line ? 0.0 : res.dblRadiusA;
        filmResults.b = line ? res.dblContactWidth : res.dblRadiusB;
        filmResults.circular = !line && res.bCircular;
        filmResults.maximaComputed = maxima;
        filmResults.maxima = bodyMaxima;
        addFilmAndMargins(filmIn, point.state(), lineEngine.state(), filmResults);
    }
    addFilmAndMarginsOutput(out, filmResults, friendly, warnings);
    out["warnings"] = texts(warnings);
    if (!maxima)
        dropMaxima(out, friendly);
    return out;
}

// The value with every number in it (also within arrays) replaced by null.
Value withoutNumbers(const Value& v) {
    if (v.isNumber())
        return Value();
    if (!v.isArray())
        return v;
    Array items;
    for (const Value& item : v.items())
        items.push_back(withoutNumbers(item));
    return items;
}

// The tool's own members under the Python module's names. A case that was not calculated has no
// numbers, as the module gives NaN for it.
Value withFriendlyVerdict(Value o) {
    Value valid = o.take("ok");
    if (!(valid.isBool() && valid.toBool())) {
        Value cleared = Value::object();
        for (const json::Member& m : o.members())
            cleared[m.name] = withoutNumbers(m.value);
        o = std::move(cleared);
    }
    o["valid"] = std::move(valid);
    if (o.contains("strErrorMessage")) {
        Value message = o.take("strErrorMessage");
        o["message"] = std::move(message);
    }
    return o;
}

// The whole file, or nothing with `error` saying why (a folder, too, cannot be read).
std::optional<std::string> readFile(const std::string& path, std::string& error) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    std::string text;
    char buffer[65536];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        text.append(buffer, n);
    const bool failed = std::ferror(f) != 0;
    const int readError = errno;
    std::fclose(f);
    if (failed) {
        error = std::strerror(readError);
        return std::nullopt;
    }
    return text;
}

} // namespace

int main(int argc, char** argv) {
    bool friendly = false;
    bool cases = false;
    bool maxima = true;
    std::vector<std::string> caseFiles;
    BatchOptions batch;
    batch.jobs = allCores();
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::fputs(kHelp, stdout);
            return 0;
        }
        if (a == "--version") {
            std::printf("calvoro-cli %s %s\n", CALVORO_VERSION_TEXT, CALVORO_VERSION_COMMENTS);
            return 0;
        }
        if (a == "--names" || a.rfind("--names=", 0) == 0) {
            std::string value;
            if (a == "--names")
                value = i + 1 < argc ? argv[++i] : "";
            else
                value = a.substr(sizeof "--names=" - 1);
            if (value != "designed" && value != "friendly") {
                std::fprintf(stderr, "calvoro-cli: --names takes \"designed\" or \"friendly\" (see --help)\n");
                return 2;
            }
            friendly = value == "friendly";
            continue;
        }
        if (a == "--case") {
            cases = true;
            continue;
        }
        if (a == "--no-maxima") {
            maxima = false;
            continue;
        }
        if (a == "--jobs" || a.rfind("--jobs=", 0) == 0 || a == "--format" || a.rfind("--format=", 0) == 0) {
            const bool jobsOption = a.rfind("--jobs", 0) == 0;
            const std::string option = jobsOption ? "--jobs" : "--format";
            std::string value;
            if (a == option)
                value = i + 1 < argc ? argv[++i] : "";
            else
                value = a.substr(option.size() + 1);
            if (jobsOption && !parseJobs(value, batch.jobs)) {
                std::fprintf(stderr, "calvoro-cli: --jobs takes a whole number from 1 to %u (see --help)\n", kMaxJobs);
                return 2;
            }
            if (!jobsOption && value != "json" && value != "csv") {
                std::fprintf(stderr, "calvoro-cli: --format takes \"json\" or \"csv\" (see --help)\n");
                return 2;
            }
            if (!jobsOption)
                batch.csv = value == "csv";
            continue;
        }
        if (cases && a.rfind("--", 0) != 0) {
            caseFiles.push_back(a);
            continue;
        }
        std::fprintf(stderr, "calvoro-cli: unknown option %s (see --help)\n", a.c_str());
        return 2;
    }

    batch.friendly = friendly;
    if (cases && caseFiles.empty()) {
        std::fprintf(stderr, "calvoro-cli: --case needs at least one case file (see --help)\n");
        return 2;
    }
    // Each answer stands alone (its own error log), so the lines can be answered on several threads.
    auto finish = [friendly](Value result) { return friendly ? withFriendlyVerdict(std::move(result)) : result; };
    Answers answers;
    answers.failure = [finish](const std::string& message) { return finish(failure(message)); };
    if (cases) {
        // One line per file; a file that cannot be read or is no case gives its error line.
        answers.answer = [finish, friendly, maxima](const std::string& path) {
            MemoryErrorLog log;
            std::string error;
            const std::optional<std::string> text = readFile(path, error);
            Value result =
                text ? calculate(*text, log, friendly, true, maxima) : failure("cannot read the file: " + error);
            result["case"] = path;
            return finish(std::move(result));
        };
        return answerCases(batch, caseFiles, std::cout, answers);
    }
    answers.answer = [finish, friendly, maxima](const std::string& line) {
        MemoryErrorLog log;
        return finish(calculate(line, log, friendly, false, maxima));
    };
    return answerLines(batch, std::cin, std::cout, std::cerr, inputKind, answers);
}
