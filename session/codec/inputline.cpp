// calvoro-cli's input lines and case files read into one calculation: member names, kinds and
// ranges checked in the order a reader expects the first fault named.
#include "session/codec/inputline.h"

#include "session/codec/casecodec.h"
#include "session/codec/jsoncodec.h"
#include "session/codec/profilecodec.h"
#include "run/rules/casemembers.h"
#include "run/rules/inputvalues.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>
#include <vector>

namespace calvoro {

namespace {

using json::Json;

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
    // Added later: the entrainment's angle, the typed oil's thermal data and the contact
    // temperature's inputs.
    {"dblEntrainAngle", {"entrainment_angle"}},
    {"dblBeta", {"film_beta"}},
    {"dblOilConductivity", {"oil_conductivity"}},
    {"dblFlashFriction", {"flash_friction"}},
    {"dblBulkTemp", {"bulk_temperature"}},
    {"dblTempLimit", {"temperature_limit"}},
    {"dblBodyConductivity1", {"conductivity1"}},
    {"dblBodyConductivity2", {"conductivity2"}},
    {"dblBodyDensity1", {"density1"}},
    {"dblBodyDensity2", {"density2"}},
    {"dblSpecificHeat1", {"specific_heat1"}},
    {"dblSpecificHeat2", {"specific_heat2"}},
    // The rest of a case's members: on a line they mean what they mean in a case.
    {casefile::kFormatMember, {}},
    {casefile::kVersionMember, {}},
    {casefile::kInfinite12, {}},
    {casefile::kInfinite22, {}},
    {casefile::kSlipMode, {}},
    {casefile::kLubrication, {}},
    {casefile::kLoadCycles1, {}},
    {casefile::kLoadCycles2, {}},
    {casefile::kUnits, {}},
    {casefile::kLanguage, {}},
    {casefile::kMaterial1, {}},
    {casefile::kMaterial2, {}},
    {casefile::kNotes, {}},
    {casefile::kSweep, {}},
    {kFilmMember, {}},
    {kProfileMember, {}},
};

// The members a line shares with a case that the case reader checks, by kind and by range, and
// what each must be.
struct CaseOnlyMember {
    const char* name;
    const char* rule;
};
const CaseOnlyMember kCaseOnlyMembers[] = {
    {casefile::kInfinite12, "must be true or false"},
    {casefile::kInfinite22, "must be true or false"},
    {casefile::kSlipMode, "must be -1 (none chosen), 0 (full slip), 1 (partial slip) or 2 (no slip)"},
    {casefile::kLubrication, "must be 0 (none), 1, 2 or 3"},
    {casefile::kLoadCycles1, "must be a whole number from -1 to 5"},
    {casefile::kLoadCycles2, "must be a whole number from -1 to 5"},
    {casefile::kUnits, "must be \"SI\" or \"imperial\""},
    {casefile::kLanguage, "must be \"English\" or \"Nederlands\""},
    {casefile::kMaterial1, "must be a text"},
    {casefile::kMaterial2, "must be a text"},
    {casefile::kNotes, "must be a text"},
    {casefile::kSweep, "must be an object with \"input\", \"from\" and \"to\" (see the README)"},
    {kFilmMember, "must be an object of the film panel's inputs (see the README)"},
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

} // namespace

std::optional<InputMemberKind> inputMemberKind(const std::string& name) {
    const auto known = designedNames().find(name);
    if (known == designedNames().end())
        return std::nullopt;
    const std::string& designed = known->second;
    using namespace casefile;
    for (const char* text :
         {"contact", "slip", "entrainment", kFormatMember, kUnits, kLanguage, kMaterial1, kMaterial2, kNotes})
        if (designed == text)
            return InputMemberKind::Text;
    for (const char* flag : {"traction", "fullSlip", "rolling", "freeRolling", kInfinite12, "chkInf21", kInfinite22})
        if (designed == flag)
            return InputMemberKind::Flag;
    for (const char* object : {kSweep, kFilmMember, kProfileMember})
        if (designed == object)
            return InputMemberKind::Json;
    return InputMemberKind::Number;
}

namespace {

// The members of a line under their designed names, and the name each was given under (for
// the messages). Empty when acceptable, else why not.
std::string toDesignedNames(const Json& obj, Json& designed, std::map<std::string, std::string>& givenAs) {
    for (auto m = obj.begin(); m != obj.end(); ++m) {
        const auto known = designedNames().find(m.key());
        if (known == designedNames().end())
            return "unknown member \"" + m.key() + "\" (see --help)";
        const std::string& name = known->second;
        const auto earlier = designed.find(name);
        if (earlier != designed.end()) {
            // Two names of one input: the same value is harmless, different values a contradiction.
            if (*earlier != m.value())
                return "members \"" + givenAs[name] + "\" and \"" + m.key() +
                       "\" are names of one input but give different values";
            continue;
        }
        designed[name] = m.value();
        givenAs[name] = m.key();
    }
    return {};
}

// Above 0 in size but below the smallest normal double (2.2e-308): a number the calculation's
// products and quotients underflow or overflow on.
bool subnormal(double v) {
    return v != 0 && std::fabs(v) < std::numeric_limits<double>::min();
}

// Reads members by their designed names; the first fault is kept.
struct InputReader {
    const Json& obj;                                   // under the designed names
    const std::map<std::string, std::string>& givenAs; // the name the user wrote
    std::string error;
    // The film's inputs say a subnormal number in the film's own message; the contact's are refused.
    bool refuseSubnormal = true;

    const Json* find(const char* key) const {
        if (!error.empty())
            return nullptr;
        const auto it = obj.find(key);
        return it == obj.end() ? nullptr : &*it;
    }
    void number(const char* key, double& target) {
        const Json* v = find(key);
        if (!v)
            return;
        if (!v->is_number()) {
            error = "member \"" + givenAs.at(key) + "\" must be a number";
            return;
        }
        const double value = v->get<double>();
        const ValueFault fault = checkInputValue(key, value);
        if (fault != ValueFault::None) {
            error = "member \"" + givenAs.at(key) + "\" " + valueFaultText(fault);
            return;
        }
        if (refuseSubnormal && subnormal(value)) {
            error = "member \"" + givenAs.at(key) + "\" is too small to calculate with: " + json::writeNumber(value) +
                    " lies between 0 and " + json::writeNumber(std::numeric_limits<double>::min()) +
                    ", the smallest normal number";
            return;
        }
        target = value;
    }
    void flag(const char* key, bool& target) {
        const Json* v = find(key);
        if (!v)
            return;
        if (!v->is_boolean()) {
            error = "member \"" + givenAs.at(key) + "\" must be true or false";
            return;
        }
        target = v->get<bool>();
    }
};

// A case of the window as an input line: its inputs under the designed names, its options turned
// into what the window hands the engines.
Json caseAsInput(const CaseRecord& c) {
    using namespace casefile;
    Json in = Json::object();
    for (const NumberMember& m : kNumberMembers)
        in[m.name] = c.inputs.*m.member;
    if (c.hasSigmaMax1)
        in[kSigmaMax1] = c.sigmaMax1;
    if (c.hasSigmaMax2)
        in[kSigmaMax2] = c.sigmaMax2;
    const SessionOptions& o = c.options;
    in[kContact] = o.lineContact ? kContactLine : kContactPoint;
    in[kRolling] = o.rolling;
    in[kFreeRolling] = o.freeRolling;
    // The radius behind a checked "Infinite" box is the typed one; the window calculates with a flat surface.
    if (o.infinite12)
        in["dblR12"] = kInfiniteRadius;
    if (o.infinite21)
        in["dblR21"] = kInfiniteRadius;
    if (o.infinite22)
        in["dblR22"] = kInfiniteRadius;
    // The window offers the tangential force only in a static contact; there it calculates full
    // slip, partial slip (friction and tangential force) or no slip (tangential force only).
    const bool traction = o.tangentialLoad && !o.rolling;
    in["traction"] = traction;
    if (traction && o.slipMode == kSlipPartial) {
        in["slip"] = "partial";
    } else if (traction && o.slipMode == kSlipNone) {
        in["slip"] = "none";
        in["uFric"] = 0.0;
    } else {
        in["fullSlip"] = true;
    }
    const bool lubricated = o.lubrication > 0;
    in["dblLoadFactor1"] = lubricated ? loadCycleFactor(o.lubrication, o.loadCycles1) : 0.0;
    in["dblLoadFactor2"] = lubricated ? loadCycleFactor(o.lubrication, o.loadCycles2) : 0.0;
    return in;
}

// Why a case cannot be read, in the tool's words.
std::string caseFaultText(const CaseFault& f) {
    switch (f.problem) {
    case CaseProblem::None:
        return {};
    case CaseProblem::Unreadable:
        return "cannot read the file: " + f.detail;
    case CaseProblem::TooLarge:
        return "the file has more than " + std::to_string(kMaxCaseBytes) +
               " bytes, the largest case this program reads";
    case CaseProblem::Damaged:
        return "not valid JSON at line " + std::to_string(f.line) + ", column " + std::to_string(f.column) + ": " +
               f.detail;
    case CaseProblem::NotACase:
        return "not a Calvoro case";
    case CaseProblem::NewerVersion:
        return "the case has format version " + f.detail + "; this program reads version " +
               std::to_string(casefile::kVersion) + " and older";
    case CaseProblem::BadValue:
        if (f.detail == casefile::kVersionMember)
            return "the case has no version number";
        return "member \"" + f.detail + "\" of the case has a value of the wrong kind";
    case CaseProblem::OutOfRange:
        return "member \"" + f.detail + "\" of the case " + valueFaultText(f.valueFault);
    }
    return {};
}

// The film's members (under their designed names: speed or dblSpeed1 and dblSpeed2, dblEta0,
// dblAlpha, entrainment, dblFilmRa1, dblFilmRa2; dblEntrainAngle with entrainment "angle", dblBeta
// and dblOilConductivity for the thermal reduction; the contact temperature when dblFlashFriction
// is given, with dblBulkTemp, dblTempLimit and the bodies' dblBodyConductivity1/2,
// dblBodyDensity1/2, dblSpecificHeat1/2 or their defaults). `film` stays empty when the line asks
// for no film. Empty when read, else why not.
std::string readFilmMembers(const Json& obj, const std::map<std::string, std::string>& givenAs,
                            std::optional<FilmInputs>& film) {
    const char* members[] = {"speed",    "dblSpeed1",   "dblSpeed2",  "dblEta0",
                             "dblAlpha", "entrainment", "dblFilmRa1", "dblFilmRa2"};
    bool asked = false;
    for (const char* m : members)
        asked = asked || obj.contains(m);
    if (!asked)
        return {};
    FilmInputs f;
    InputReader rd{obj, givenAs, {}, false};
    if (obj.contains("speed")) {
        if (obj.contains("dblSpeed1") || obj.contains("dblSpeed2"))
            return "give either \"speed\" (the mean entrainment speed) or the surface speeds \"dblSpeed1\" and "
                   "\"dblSpeed2\"";
        double speed = 0;
        rd.number("speed", speed);
        f.speed1 = f.speed2 = speed;
    }
    rd.number("dblSpeed1", f.speed1);
    rd.number("dblSpeed2", f.speed2);
    rd.number("dblEta0", f.eta0);
    rd.number("dblAlpha", f.alpha);
    rd.number("dblFilmRa1", f.Ra1);
    rd.number("dblFilmRa2", f.Ra2);
    rd.number("dblEntrainAngle", f.entrainmentAngle);
    rd.number("dblBeta", f.beta);
    rd.number("dblOilConductivity", f.oilConductivity);
    if (obj.contains("dblFlashFriction")) {
        FlashInputs fl;
        rd.number("dblFlashFriction", fl.friction);
        rd.number("dblBulkTemp", fl.bulkTemperature);
        if (obj.contains("dblTempLimit")) {
            double limit = 0;
            rd.number("dblTempLimit", limit);
            fl.limit = limit;
        }
        rd.number("dblBodyConductivity1", fl.body1.conductivity);
        rd.number("dblBodyConductivity2", fl.body2.conductivity);
        rd.number("dblBodyDensity1", fl.body1.density);
        rd.number("dblBodyDensity2", fl.body2.density);
        rd.number("dblSpecificHeat1", fl.body1.specificHeat);
        rd.number("dblSpecificHeat2", fl.body2.specificHeat);
        f.flash = fl;
    }
    if (!rd.error.empty())
        return rd.error;
    if (const auto e = obj.find("entrainment"); e != obj.end()) {
        const std::string along = e->is_string() ? e->get<std::string>() : std::string();
        if (along != "a" && along != "b" && along != "angle")
            return "member \"entrainment\" must be \"b\" (across the long axis, the default), \"a\" or \"angle\" "
                   "(with \"dblEntrainAngle\", degrees from b toward a)";
        f.entrainment = along == "a"       ? Entrainment::AlongA
                        : along == "angle" ? Entrainment::AtAngle
                                           : Entrainment::AlongB;
    }
    // A film needs its speeds and its lubricant, as in the module: a left-out member is not taken
    // for a stationary surface or a viscosity of 0.
    std::vector<std::string> missing;
    const bool speed1 = obj.contains("dblSpeed1"), speed2 = obj.contains("dblSpeed2");
    if (!obj.contains("speed") && !(speed1 && speed2))
        missing.push_back(speed1   ? "\"dblSpeed2\" (\"speed2\")"
                          : speed2 ? "\"dblSpeed1\" (\"speed1\")"
                                   : "\"speed\" (or \"dblSpeed1\" and \"dblSpeed2\")");
    if (!obj.contains("dblEta0"))
        missing.push_back("\"dblEta0\" (\"eta0\")");
    if (!obj.contains("dblAlpha"))
        missing.push_back("\"dblAlpha\" (\"alpha\")");
    if (!missing.empty()) {
        std::string list;
        for (std::size_t i = 0; i < missing.size(); ++i)
            list += (i == 0 ? "" : i + 1 == missing.size() ? " and " : ", ") + missing[i];
        return "the lubricant film needs " + list + " as well";
    }
    film = f;
    return {};
}

// The members a line shares with a case beyond its inputs, read by the case reader as a case holds
// them: `c` gets them. Empty when acceptable, else why not.
std::string readCaseOnlyMembers(const Json& obj, CaseRecord& c) {
    using namespace casefile;
    bool any = obj.contains(kVersionMember);
    for (const CaseOnlyMember& m : kCaseOnlyMembers)
        any = any || obj.contains(m.name);
    if (!any)
        return {};
    Json document = Json::object();
    document[kFormatMember] = kFormatValue;
    document[kVersionMember] = obj.contains(kVersionMember) ? obj[kVersionMember] : Json(kVersion);
    for (const CaseOnlyMember& m : kCaseOnlyMembers)
        if (const auto v = obj.find(m.name); v != obj.end())
            document[m.name] = *v;
    const CaseFault fault = readCaseDocument(document, c);
    switch (fault.problem) {
    case CaseProblem::None:
        return {};
    case CaseProblem::NewerVersion:
        return "member \"version\" is " + fault.detail + ": this program reads version " + std::to_string(kVersion) +
               " and older";
    case CaseProblem::BadValue:
        if (fault.detail == kVersionMember)
            return "member \"version\" must be a whole number from 1 (the version of the case format)";
        for (const CaseOnlyMember& m : kCaseOnlyMembers)
            if (fault.detail == m.name)
                return "member \"" + fault.detail + "\" " + m.rule;
        // A member within the sweep or the film ("film.eta0").
        return "member \"" + fault.detail + "\" has a value of the wrong kind";
    default:
        return caseFaultText(fault);
    }
}

// The slip option that "slip" or "fullSlip" of a line names, when it names one.
std::optional<int> slipOfMembers(const Json& obj) {
    if (const auto slip = obj.find("slip"); slip != obj.end() && slip->is_string()) {
        const std::string& option = slip->get_ref<const std::string&>();
        return option == "partial" ? kSlipPartial : option == "none" ? kSlipNone : kSlipFull;
    }
    if (const auto full = obj.find("fullSlip"); full != obj.end() && full->is_boolean())
        return full->get<bool>() ? kSlipFull : kSlipPartial;
    return std::nullopt;
}

// The members of a line under their designed names read into a calculation.
std::string readMembers(const Json& input, InputLine& out) {
    Json obj = Json::object();
    std::map<std::string, std::string> givenAs;
    const std::string nameError = toDesignedNames(input, obj, givenAs);
    if (!nameError.empty())
        return nameError;

    // A line marked as a case is read as one before it comes here.
    if (obj.contains(casefile::kFormatMember))
        return "member \"format\" must be \"calvoro-case\", which makes the line a case";
    CaseRecord caseMembers;
    const std::string caseError = readCaseOnlyMembers(obj, caseMembers);
    if (!caseError.empty())
        return caseError;
    const SessionOptions& caseOptions = caseMembers.options;

    InputLine r;
    if (const auto given = obj.find("contact"); given != obj.end()) {
        if (!given->is_string())
            return "member \"contact\" must be \"point\" or \"line\"";
        const std::string& contact = given->get_ref<const std::string&>();
        if (contact != "point" && contact != "line")
            return "member \"contact\" must be \"point\" or \"line\", not \"" + contact + "\"";
        r.lineContact = contact == "line";
    }

    CalculationInputs& in = r.inputs;
    CalculationOptions& opt = r.options;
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
    r.hasSigmaMax1 = obj.contains("dblSigmaMax1");
    r.hasSigmaMax2 = obj.contains("dblSigmaMax2");
    rd.number("dblSigmaMax1", r.sigmaMax1);
    rd.number("dblSigmaMax2", r.sigmaMax2);
    // Every member of the wrong kind or range is named before the options are judged together:
    // a misspelt number must not read as a contradiction of the options.
    if (!rd.error.empty())
        return rd.error;

    if (const auto slip = obj.find("slip"); slip != obj.end()) {
        const std::string option = slip->is_string() ? slip->get<std::string>() : std::string();
        if (option == "partial")
            r.slipMode = kSlipPartial;
        else if (option == "none")
            r.slipMode = kSlipNone;
        else if (option != "full")
            return "member \"slip\" must be \"full\", \"partial\" or \"none\"";
    } else if (opt.traction && !opt.fullSlip) {
        r.slipMode = kSlipPartial;
    }
    if (obj.contains(casefile::kSlipMode)) {
        // The window's slip option, as a case holds it: it counts while the tangential force is on
        // in a static contact ("none chosen" is full slip there).
        const int chosen = caseOptions.slipMode == kSlipPartial || caseOptions.slipMode == kSlipNone
                               ? caseOptions.slipMode
                               : kSlipFull;
        const std::optional<int> named = slipOfMembers(obj);
        if (named && *named != chosen)
            return "members \"" + givenAs[obj.contains("slip") ? "slip" : "fullSlip"] +
                   "\" and \"slipMode\" are names of one input but give different values";
        if (!named && opt.traction && !opt.rolling)
            r.slipMode = chosen;
    }
    if (r.slipMode != kSlipFull) {
        if (obj.contains("traction") && !opt.traction)
            return "member \"slip\" with partial or no slip needs the tangential force (\"traction\")";
        if (opt.rolling)
            return "member \"slip\" with partial or no slip needs a static contact (\"rolling\")";
        opt.traction = true;
    }
    opt.fullSlip = r.slipMode == kSlipFull;
    // As in the window: the friction coefficient only counts with the tangential force on.
    if (!opt.traction)
        in.uFric = 0;
    // A checked "Infinite" box makes its surface flat, whatever radius the line gives beside it.
    if (opt.chkInf21)
        in.dblR21 = kInfiniteRadius;
    if (caseOptions.infinite12)
        in.dblR12 = kInfiniteRadius;
    if (caseOptions.infinite22)
        in.dblR22 = kInfiniteRadius;
    // The lubrication regime and the positions in the load-cycle lists give the load-cycle
    // factors, as in a case; factors given beside them must be theirs.
    using casefile::kLoadCycles1, casefile::kLoadCycles2, casefile::kLubrication;
    if (obj.contains(kLubrication) || obj.contains(kLoadCycles1) || obj.contains(kLoadCycles2)) {
        const bool lubricated = caseOptions.lubrication > 0;
        const struct {
            const char* factor;
            const char* position;
            int listIndex;
            double& target;
        } bodies[] = {{"dblLoadFactor1", kLoadCycles1, caseOptions.loadCycles1, opt.dblLoadFactor1},
                      {"dblLoadFactor2", kLoadCycles2, caseOptions.loadCycles2, opt.dblLoadFactor2}};
        for (const auto& b : bodies) {
            const double factor = lubricated ? casefile::loadCycleFactor(caseOptions.lubrication, b.listIndex) : 0.0;
            if (obj.contains(b.factor) && b.target != factor)
                return "members \"" + givenAs[b.factor] + "\" and \"" + kLubrication + "\", \"" + b.position +
                       "\" give different load-cycle factors";
            b.target = factor;
        }
    }
    r.hasDiameters = obj.contains("dblD1") && obj.contains("dblD2");
    const std::string filmError = readFilmMembers(obj, givenAs, r.film);
    if (!filmError.empty())
        return filmError;
    // The film panel of a case: its film counts while the panel is open.
    if (caseMembers.film && caseMembers.film->open) {
        if (r.film)
            return "give the lubricant film either as \"film\" (the film panel of a case) or as its members "
                   "(\"speed\", \"dblEta0\", ...), not both";
        r.film = caseMembers.film->inputs;
    }
    if (const auto profile = obj.find(kProfileMember); profile != obj.end()) {
        ProfileSettings settings;
        const std::string bad = readProfileObject(*profile, settings);
        if (!bad.empty())
            return "member \"" + bad + "\" has a value of the wrong kind (see --help)";
        r.profile = std::move(settings);
    }
    out = r;
    return {};
}

// A case read as a calculation: its inputs and options, and the film while its panel is open (the
// window calculates and prints that film; a closed panel only keeps its inputs in the case).
std::string readCase(const CaseRecord& c, InputLine& out) {
    const std::string error = readMembers(caseAsInput(c), out);
    if (error.empty() && c.film && c.film->open)
        out.film = c.film->inputs;
    if (error.empty())
        out.profile = c.profile;
    return error;
}

// A parsed line or case file read as a case.
std::string readCaseMembers(const Json& document, InputLine& out) {
    CaseRecord c;
    const CaseFault fault = readCaseDocument(document, c);
    if (!fault.ok())
        return caseFaultText(fault);
    return readCase(c, out);
}

} // namespace

std::string readInputLine(std::string_view text, InputLine& out) {
    json::ParseError error;
    json::Limits limits;
    limits.maxBytes = kMaxLineBytes;
    const std::optional<Json> doc = json::parse(text, error, limits);
    if (!doc)
        return (error.line > 0 ? "not valid JSON at " : "not valid JSON: ") + error.text();
    if (!doc->is_object())
        return "each line must be one JSON object";
    if (isCaseDocument(*doc))
        return readCaseMembers(*doc, out);
    return readMembers(*doc, out);
}

std::string readCaseInput(std::string_view text, InputLine& out) {
    CaseRecord c;
    const CaseFault fault = readCaseText(text, c);
    if (!fault.ok())
        return caseFaultText(fault);
    return readCase(c, out);
}

} // namespace calvoro
