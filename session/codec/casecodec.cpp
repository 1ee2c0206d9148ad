// Reading and writing case files: the members of this version checked by kind and by range,
// every other member kept.
#include "session/codec/casecodec.h"

#include "run/rules/casemembers.h"
#include "session/codec/profilecodec.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace calvoro {

namespace {

using namespace casefile;
using json::Json;

// Decides which top-level members readCaseDocument copies into `unknown`: anything not matched
// here is kept as it stands and written back by caseDocument.
bool isKnownMember(const std::string& name) {
    for (const NumberMember& m : kNumberMembers)
        if (name == m.name)
            return true;
    for (const char* m : kOtherMembers)
        if (name == m)
            return true;
    return name == kFilmMember || name == kProfileMember;
}

// The numbers of the film and of its lubricant's grade.
struct FilmNumber {
    const char* name;
    double FilmInputs::*member;
};
// Read and written in this order; a member absent from the file leaves its FilmInputs default,
// which is how the three later numbers read in an older case.
const FilmNumber kFilmNumbers[] = {{"speed1", &FilmInputs::speed1},
                                   {"speed2", &FilmInputs::speed2},
                                   {"eta0", &FilmInputs::eta0},
                                   {"alpha", &FilmInputs::alpha},
                                   {"temperature", &FilmInputs::temperature},
                                   {"Ra1", &FilmInputs::Ra1},
                                   {"Ra2", &FilmInputs::Ra2},
                                   // Added later; older cases read them as their defaults.
                                   {"entrainmentAngle", &FilmInputs::entrainmentAngle},
                                   {"beta", &FilmInputs::beta},
                                   {"oilConductivity", &FilmInputs::oilConductivity}};
// The contact temperature's numbers ("flash" within the film), per body with 1 and 2.
struct FlashNumber {
    const char* name;
    double FlashInputs::*member;
};
const FlashNumber kFlashNumbers[] = {{"friction", &FlashInputs::friction},
                                     {"bulkTemperature", &FlashInputs::bulkTemperature}};
struct BodyNumber {
    const char* name;
    double BodyThermal::*member;
};
// Each name is written and read twice, with "1" and "2" appended for the two bodies, e.g.
// "conductivity1" and "conductivity2".
const BodyNumber kBodyNumbers[] = {{"conductivity", &BodyThermal::conductivity},
                                   {"density", &BodyThermal::density},
                                   {"specificHeat", &BodyThermal::specificHeat}};
struct GradeNumber {
    const char* name;
    double LubricantGrade::*member;
};
const GradeNumber kGradeNumbers[] = {{"nu40", &LubricantGrade::nu40},
                                     {"nu100", &LubricantGrade::nu100},
                                     {"rho15", &LubricantGrade::rho15},
                                     {"alpha", &LubricantGrade::alpha},
                                     {"conductivity", &LubricantGrade::conductivity}};

// Entrainment is written as "a", "angle" or "b", and MemberReader::film reads back exactly those
// three words. The lubricant object appears only with a grade. The flash object appears only when
// the contact temperature is set, and its limit only when it has one.
Json filmObject(const FilmCase& f) {
    Json o = Json::object();
    o["open"] = f.open;
    for (const FilmNumber& n : kFilmNumbers)
        o[n.name] = f.inputs.*n.member;
    o["entrainment"] = f.inputs.entrainment == Entrainment::AlongA    ? "a"
                       : f.inputs.entrainment == Entrainment::AtAngle ? "angle"
                                                                      : "b";
    if (f.inputs.grade) {
        Json g = Json::object();
        g["name"] = f.inputs.grade->name;
        for (const GradeNumber& n : kGradeNumbers)
            g[n.name] = (*f.inputs.grade).*n.member;
        g["oilClass"] = oilClassName(f.inputs.grade->oilClass);
        o["lubricant"] = g;
    }
    if (f.inputs.flash) {
        const FlashInputs& fl = *f.inputs.flash;
        Json t = Json::object();
        for (const FlashNumber& n : kFlashNumbers)
            t[n.name] = fl.*n.member;
        if (fl.limit)
            t["limit"] = *fl.limit;
        for (const BodyNumber& n : kBodyNumbers) {
            t[std::string(n.name) + "1"] = fl.body1.*n.member;
            t[std::string(n.name) + "2"] = fl.body2.*n.member;
        }
        o["flash"] = t;
    }
    return o;
}

// Reads the members of a case; the first member of the wrong kind names the fault.
class MemberReader {
public:
    // Keeps a reference to `o`, so the JSON value must outlive the reader; every nested reader
    // below is built on a value inside the caller's document.
    explicit MemberReader(const Json& o) : m_o(o) {}

    // An absent member leaves `target` unchanged, so a field keeps its default. A value of the
    // wrong kind records the member's name and leaves `target` unchanged too.
    void number(const char* name, double& target) {
        const Json* v = find(name);
        if (!v)
            return;
        // The reader admits only finite numbers.
        if (!v->is_number()) {
            m_bad = name;
            return;
        }
        target = v->get<double>();
    }
    void flag(const char* name, bool& target) {
        const Json* v = find(name);
        if (!v)
            return;
        if (!v->is_boolean()) {
            m_bad = name;
            return;
        }
        target = v->get<bool>();
    }
    // Reads through number() into a double seeded with the current target, then refuses fractions
    // and values outside [lowest, highest]; e.g. slipMode 1.5, or 3 against the range -1..2, makes
    // "slipMode" the fault.
    void whole(const char* name, int& target, int lowest, int highest) {
        double v = target;
        number(name, v);
        // After an earlier fault or a wrong kind there is nothing to check.
        if (!m_bad.empty())
            return;
        if (v != std::floor(v) || v < lowest || v > highest) {
            m_bad = name;
            return;
        }
        target = static_cast<int>(v);
    }
    void text(const char* name, std::string& target) {
        const Json* v = find(name);
        if (!v)
            return;
        if (!v->is_string()) {
            m_bad = name;
            return;
        }
        target = v->get<std::string>();
    }
    // One of the given words.
    void choice(const char* name, std::initializer_list<const char*> words, int& target) {
        // On a match, `target` becomes the word's index in `words`; e.g. "line" among {point,
        // line} gives 1. `present` is needed because text() leaves `t` empty both when the member
        // is absent and when it holds an empty text.
        std::string t;
        const bool present = find(name) != nullptr;
        text(name, t);
        if (!m_bad.empty() || !present)
            return;
        int i = 0;
        for (const char* w : words) {
            if (t == w) {
                target = i;
                return;
            }
            ++i;
        }
        m_bad = name;
    }
    // The parameter sweep: an object whose members are all of their kind. An input or result
    // this version does not know is kept, and the window says it cannot use it.
    void sweep(std::optional<SweepSettings>& target) {
        // Inner members are read by a nested reader, but any fault in the sweep names only the
        // sweep member itself. "input", "from" and "to" are required.
        const Json* v = find(kSweep);
        if (!v)
            return;
        SweepSettings s;
        bool ok = v->is_object();
        if (ok) {
            MemberReader r(*v);
            r.text(kSweepInput, s.input);
            r.number(kSweepFrom, s.from);
            r.number(kSweepTo, s.to);
            // A number of points the window refuses is kept, and the window says why.
            r.whole(kSweepPoints, s.count, -1000000000, 1000000000);
            r.flag(kSweepLogarithmic, s.logarithmic);
            ok = r.bad().empty() && v->contains(kSweepInput) && v->contains(kSweepFrom) && v->contains(kSweepTo);
            const auto results = v->find(kSweepResults);
            if (ok && results != v->end()) {
                ok = results->is_array();
                // Clears the default list so that a file's "results" replaces it rather than adds
                // to it.
                s.results.clear();
                // Duplicate names are dropped and the first order is kept. A non-string entry
                // spoils `ok` for the whole sweep, and the loop still runs to the end.
                for (const Json& k : *results) {
                    ok = ok && k.is_string();
                    if (k.is_string() && std::find(s.results.begin(), s.results.end(),
                                                   k.get_ref<const std::string&>()) == s.results.end())
                        s.results.push_back(k.get<std::string>());
                }
            }
        }
        if (!ok) {
            m_bad = kSweep;
            return;
        }
        target = s;
    }
    // The film panel's inputs; a fault names the member within the film ("film.eta0").
    void film(std::optional<FilmCase>& target) {
        // A nested reader `r` collects faults inside the film; on return they are prefixed with
        // the film member, e.g. "film.flash.limit".
        const Json* v = find(kFilmMember);
        if (!v)
            return;
        if (!v->is_object()) {
            m_bad = kFilmMember;
            return;
        }
        FilmCase f;
        MemberReader r(*v);
        r.flag("open", f.open);
        for (const FilmNumber& n : kFilmNumbers)
            r.number(n.name, f.inputs.*n.member);
        std::string along;
        // Presence is taken before text(), which leaves `along` empty both for an absent member
        // and for an empty text.
        const bool hasAlong = v->contains("entrainment");
        r.text("entrainment", along);
        if (r.bad().empty() && hasAlong) {
            if (along != "a" && along != "b" && along != "angle")
                r.m_bad = "entrainment";
            else
                f.inputs.entrainment = along == "a"       ? Entrainment::AlongA
                                       : along == "angle" ? Entrainment::AtAngle
                                                          : Entrainment::AlongB;
        }
        const auto flash = v->find("flash");
        // A case from before the contact temperature: the panel's defaults, as the window opens it.
        if (flash == v->end()) {
            f.inputs.flash = FlashInputs();
            f.inputs.flash->friction = 0.05; // the panel's first value: a lubricated steel contact
        }
        // A present flash object replaces those defaults entirely; its own absent numbers keep
        // FlashInputs' defaults instead of 0.05.
        if (r.bad().empty() && flash != v->end()) {
            if (!flash->is_object()) {
                r.m_bad = "flash";
            } else {
                FlashInputs fl;
                MemberReader t(*flash);
                for (const FlashNumber& n : kFlashNumbers)
                    t.number(n.name, fl.*n.member);
                // The limit is set only when present, so an absent limit stays empty rather than
                // 0.
                if (flash->contains("limit")) {
                    double limit = 0;
                    t.number("limit", limit);
                    fl.limit = limit;
                }
                for (const BodyNumber& n : kBodyNumbers) {
                    t.number((std::string(n.name) + "1").c_str(), fl.body1.*n.member);
                    t.number((std::string(n.name) + "2").c_str(), fl.body2.*n.member);
                }
                // The flash's first fault moves up to `r`, e.g. "flash.density2"; on a fault `fl`
                // is discarded, along with any limit read into it.
                if (!t.bad().empty())
                    r.m_bad = "flash." + t.bad();
                else
                    f.inputs.flash = fl;
            }
        }
        const auto grade = v->find("lubricant");
        if (r.bad().empty() && grade != v->end()) {
            // The grade needs a name as a string with at least one non-whitespace character;
            // anything else makes the whole "lubricant" member the fault.
            const auto name = grade->is_object() ? grade->find("name") : grade->end();
            bool named = grade->is_object() && name != grade->end() && name->is_string();
            if (named) {
                const std::string& n = name->get_ref<const std::string&>();
                named = n.find_first_not_of(" \t\r\n\f\v") != std::string::npos;
            }
            if (!named) {
                r.m_bad = "lubricant";
            } else {
                LubricantGrade lg;
                lg.name = name->get<std::string>();
                MemberReader g(*grade);
                for (const GradeNumber& n : kGradeNumbers)
                    g.number(n.name, lg.*n.member);
                std::string oil;
                g.text("oilClass", oil);
                // An oil class name that oilClassOfName refuses makes "oilClass" the fault within
                // the lubricant.
                if (g.bad().empty() && !oilClassOfName(oil.c_str(), lg.oilClass))
                    g.m_bad = "oilClass";
                if (!g.bad().empty())
                    r.m_bad = "lubricant." + g.bad();
                else
                    f.inputs.grade = lg;
            }
        }
        // Only a film read without any fault reaches `target`; otherwise `target` keeps what it
        // held.
        if (!r.bad().empty()) {
            m_bad = std::string(kFilmMember) + "." + r.bad();
            return;
        }
        target = f;
    }
    const std::string& bad() const { return m_bad; }

private:
    // The member, when present and no earlier member was bad.
    const Json* find(const char* name) const {
        // Returns null once any fault is recorded, which turns every later read into a no-op and
        // keeps the first fault as the one reported.
        if (!m_bad.empty())
            return nullptr;
        const auto it = m_o.find(name);
        return it == m_o.end() ? nullptr : &*it;
    }

    const Json& m_o;
    std::string m_bad;
};

} // namespace

// A JSON object counts as a case only when its format member is a string equal to kFormatValue;
// the version is judged later.
bool isCaseDocument(const Json& document) {
    if (!document.is_object())
        return false;
    const auto format = document.find(kFormatMember);
    return format != document.end() && format->is_string() && format->get_ref<const std::string&>() == kFormatValue;
}

// The size is refused before parsing, and the parser gets the same byte limit, so no text beyond
// kMaxCaseBytes is ever parsed.
CaseFault readCaseText(std::string_view text, CaseRecord& out) {
    CaseFault f;
    if (text.size() > kMaxCaseBytes) {
        f.problem = CaseProblem::TooLarge;
        return f;
    }
    json::ParseError error;
    json::Limits limits;
    limits.maxBytes = kMaxCaseBytes;
    const std::optional<Json> document = json::parse(text, error, limits);
    // A parse failure becomes Damaged, carrying the parser's position and message.
    if (!document) {
        f.problem = CaseProblem::Damaged;
        f.line = static_cast<int>(error.line);
        f.column = static_cast<int>(error.column);
        f.detail = error.message;
        return f;
    }
    return readCaseDocument(*document, out);
}

// Checks run in this order: the format mark, then the version, then kinds, then ranges. The first
// failing stage returns, so each fault is reported alone.
CaseFault readCaseDocument(const Json& o, CaseRecord& out) {
    CaseFault f;
    if (!isCaseDocument(o)) {
        f.problem = CaseProblem::NotACase;
        return f;
    }
    const auto version = o.find(kVersionMember);
    // A missing or non-numeric version reads as 0 and so fails as BadValue on the version member,
    // the same as 0.5 or -1 would.
    const double v = version != o.end() && version->is_number() ? version->get<double>() : 0;
    if (v < 1 || v != std::floor(v)) {
        f.problem = CaseProblem::BadValue;
        f.detail = kVersionMember;
        return f;
    }
    if (v > kVersion) {
        f.problem = CaseProblem::NewerVersion;
        char text[32];
        // "%.15g" prints a whole version without a fraction, e.g. 2.0 as "2".
        std::snprintf(text, sizeof text, "%.15g", v);
        f.detail = text;
        return f;
    }

    // Everything is read into `d`; `out` is assigned only at the end, so a failing case leaves it
    // as it was.
    CaseRecord d;
    MemberReader m(o);
    for (const NumberMember& n : kNumberMembers)
        m.number(n.name, d.inputs.*n.member);
    // Presence is recorded separately because 0 is a valid stored value; the range check below and
    // caseDocument use these flags.
    d.hasSigmaMax1 = o.contains(kSigmaMax1);
    d.hasSigmaMax2 = o.contains(kSigmaMax2);
    m.number(kSigmaMax1, d.sigmaMax1);
    m.number(kSigmaMax2, d.sigmaMax2);
    // An absent contact leaves index 0, the first word, so the case reads as a point contact.
    int contact = 0;
    m.choice(kContact, {kContactPoint, kContactLine}, contact);
    d.options.lineContact = contact == 1;
    m.flag(kInfinite12, d.options.infinite12);
    m.flag(kInfinite21, d.options.infinite21);
    m.flag(kInfinite22, d.options.infinite22);
    m.flag(kTraction, d.options.tangentialLoad);
    m.whole(kSlipMode, d.options.slipMode, -1, 2);
    m.flag(kRolling, d.options.rolling);
    m.flag(kFreeRolling, d.options.freeRolling);
    m.whole(kLubrication, d.options.lubrication, 0, 3);
    m.whole(kLoadCycles1, d.options.loadCycles1, -1, 5);
    m.whole(kLoadCycles2, d.options.loadCycles2, -1, 5);
    int units = 0;
    m.choice(kUnits, {kUnitsSI, kUnitsImperial}, units);
    // Index 0 is the first word given, so an absent units member means SI.
    d.unitsSI = units == 0;
    m.choice(kLanguage, {kLanguageNames[0], kLanguageNames[1]}, d.language);
    m.text(kMaterial1, d.material1);
    m.text(kMaterial2, d.material2);
    m.text(kNotes, d.notes);
    m.sweep(d.sweep);
    m.film(d.film);
    // The profile is read only when every earlier member was good, and its own fault detail is
    // returned unchanged.
    if (m.bad().empty()) {
        const auto profile = o.find(kProfileMember);
        if (profile != o.end()) {
            ProfileSettings p;
            const std::string bad = readProfileObject(*profile, p);
            if (!bad.empty()) {
                f.problem = CaseProblem::BadValue;
                f.detail = bad;
                return f;
            }
            d.profile = std::move(p);
        }
    }
    if (!m.bad().empty()) {
        f.problem = CaseProblem::BadValue;
        f.detail = m.bad();
        return f;
    }

    // Values no box of the window can hold, which would only lead to failing calculations.
    auto outOfRange = [&f](const char* name, double value) {
        const ValueFault fault = checkInputValue(name, value);
        if (fault == ValueFault::None || f.problem != CaseProblem::None)
            return;
        f.problem = CaseProblem::OutOfRange;
        f.detail = name;
        f.valueFault = fault;
        f.value = value;
    };
    for (const NumberMember& n : kNumberMembers)
        outOfRange(n.name, d.inputs.*n.member);
    if (d.hasSigmaMax1)
        outOfRange(kSigmaMax1, d.sigmaMax1);
    if (d.hasSigmaMax2)
        outOfRange(kSigmaMax2, d.sigmaMax2);
    if (!f.ok())
        return f;

    // Stores every member this version does not know, so caseDocument can write it back.
    for (auto it = o.begin(); it != o.end(); ++it)
        if (!isKnownMember(it.key()))
            d.unknown[it.key()] = it.value();
    out = std::move(d);
    return f;
}

Json caseDocument(const CaseRecord& d) {
    // Starts from the kept unknown members, so a newer writer's members survive a round trip;
    // every known member is then written over them.
    Json o = d.unknown.is_object() ? d.unknown : Json::object();
    o[kFormatMember] = kFormatValue;
    o[kVersionMember] = kVersion;
    for (const NumberMember& n : kNumberMembers)
        o[n.name] = d.inputs.*n.member;
    if (d.hasSigmaMax1)
        o[kSigmaMax1] = d.sigmaMax1;
    if (d.hasSigmaMax2)
        o[kSigmaMax2] = d.sigmaMax2;
    const SessionOptions& op = d.options;
    o[kContact] = op.lineContact ? kContactLine : kContactPoint;
    o[kInfinite12] = op.infinite12;
    o[kInfinite21] = op.infinite21;
    o[kInfinite22] = op.infinite22;
    o[kTraction] = op.tangentialLoad;
    o[kSlipMode] = op.slipMode;
    o[kRolling] = op.rolling;
    o[kFreeRolling] = op.freeRolling;
    o[kLubrication] = op.lubrication;
    o[kLoadCycles1] = op.loadCycles1;
    o[kLoadCycles2] = op.loadCycles2;
    o[kUnits] = d.unitsSI ? kUnitsSI : kUnitsImperial;
    // Any language other than 1 is written as the first name.
    o[kLanguage] = kLanguageNames[d.language == 1 ? 1 : 0];
    // A material name is written only when one was shown; an empty name leaves the member out, and
    // reading it back gives an empty name again.
    if (!d.material1.empty())
        o[kMaterial1] = d.material1;
    if (!d.material2.empty())
        o[kMaterial2] = d.material2;
    // Notes are always written, even when empty, which caseText relies on.
    o[kNotes] = d.notes;
    if (d.sweep) {
        const SweepSettings& s = *d.sweep;
        Json results = Json::array();
        for (const std::string& r : s.results)
            results.push_back(r);
        o[kSweep] = Json{{kSweepInput, s.input},
                         {kSweepFrom, s.from},
                         {kSweepTo, s.to},
                         {kSweepPoints, s.count},
                         {kSweepLogarithmic, s.logarithmic},
                         {kSweepResults, results}};
    }
    if (d.film)
        o[kFilmMember] = filmObject(*d.film);
    if (d.profile)
        o[kProfileMember] = profileObject(*d.profile);
    return o;
}

// Builds the whole document, then takes out the format and version and writes them by hand in
// front of the rest.
std::string caseText(const CaseRecord& record, bool oneLine) {
    // The format and the version first, where a reader looks for them; the other members in name
    // order.
    Json rest = caseDocument(record);
    rest.erase(kFormatMember);
    rest.erase(kVersionMember);
    // The rest is written in one piece. substr(1) drops its opening brace, so the hand-written
    // members and the comma after the version join onto its first member.
    const std::string body = oneLine ? json::write(rest) : json::writeIndented(rest);
    const std::string space = oneLine ? "" : " ";
    // The indent puts the two leading members on lines of their own in the indented form; the
    // final "\n" ends the text with a line break in both forms.
    const std::string indent = oneLine ? "" : "\n    ";
    // The body opens with "{" and is never empty (the notes are always written).
    return "{" + indent + '"' + kFormatMember + "\":" + space + '"' + kFormatValue + "\"," + indent + '"' +
           kVersionMember + "\":" + space + std::to_string(kVersion) + "," + body.substr(1) + "\n";
}

} // namespace calvoro
