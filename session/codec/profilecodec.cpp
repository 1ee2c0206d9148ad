// The "profile" member of a case: the profile window's settings to JSON and back.
#include "session/codec/profilecodec.h"

#include <array>
#include <cmath>
#include <utility>

namespace calvoro {

namespace {

using json::Json;
using Kind = halfspace::AxialProfile::Kind;

// The kind words; "none" is an unbounded body.
constexpr std::array<std::pair<const char*, Kind>, 7> kKinds = {{{"straight", Kind::Straight},
                                                                 {"cornerRadius", Kind::CornerRadius},
                                                                 {"chamfer", Kind::Chamfer},
                                                                 {"crowned", Kind::Crowned},
                                                                 {"lundberg", Kind::Lundberg},
                                                                 {"johnsGohar", Kind::JohnsGohar},
                                                                 {"table", Kind::Table}}};
// Turns the profile settings into a JSON object and back. profileObject writes both bodies through
// bodyObject, then tilt, the resolution and stress words, and the cell counts only for the "cells"
// resolution. readProfileObject reads the bodies through readBody and the rest through a Reader;
// each stops at the first member of the wrong kind and returns its dotted path, such as the member
// name followed by ".body1.kind". Results are built in fresh values and moved into `out` only when
// nothing failed, so a refused object leaves `out` untouched, and absent members keep the defaults
// of a fresh value.
constexpr const char* kNone = "none";

constexpr std::array<std::pair<const char*, halfspace::Resolution>, 4> kResolutions = {
    {{"coarse", halfspace::Resolution::Coarse},
     {"normal", halfspace::Resolution::Normal},
     {"fine", halfspace::Resolution::Fine},
     {"cells", halfspace::Resolution::Cells}}};

constexpr std::array<std::pair<const char*, StressMeasure>, 4> kMeasures = {
    {{"mises", StressMeasure::Mises},
     {"tresca", StressMeasure::Tresca},
     {"shear", StressMeasure::Shear},
     {"orthogonalShear", StressMeasure::OrthogonalShear}}};

// Linear search of a word table; a value missing from it is written as the table's first word, so
// writing always yields some word.
template <class T, std::size_t N> const char* wordOf(const std::array<std::pair<const char*, T>, N>& words, T v) {
    for (const auto& w : words)
        if (w.second == v)
            return w.first;
    return words[0].first;
}

// An unbounded body is written as kind "none" with no profile parameters; a bounded one gets only
// the parameters its kind uses, while the height map is written in either case.
Json bodyObject(const BodyProfile& b) {
    Json o = Json::object();
    const halfspace::AxialProfile& p = b.profile;
    o["kind"] = b.bounded ? wordOf(kKinds, p.kind) : kNone;
    if (b.bounded) {
        if (b.length)
            o["length"] = *b.length;
        switch (p.kind) {
        case Kind::Straight:
            break;
        case Kind::CornerRadius:
            o["cornerRadius"] = p.cornerRadius;
            break;
        case Kind::Chamfer:
            o["chamfer"] = p.chamfer;
            break;
        case Kind::Crowned:
            o["crownRadius"] = p.crownRadius;
            o["straightLength"] = p.straightLength;
            break;
        case Kind::Lundberg:
            o["designForce"] = p.designForce;
            break;
        case Kind::JohnsGohar:
            o["designForce"] = p.designForce;
            o["johnsGoharFactor"] = p.johnsGoharFactor;
            break;
        case Kind::Table: {
            Json t = Json::array();
            // Pairs are taken up to the shorter of the two vectors, so unmatched positions or
            // drops are not written.
            for (std::size_t i = 0; i < p.tablePosition.size() && i < p.tableDrop.size(); ++i)
                t.push_back(Json::array({p.tablePosition[i], p.tableDrop[i]}));
            o["table"] = t;
            if (!b.profileFile.empty())
                o["tableFile"] = b.profileFile;
            break;
        }
        }
    }
    if (b.heightMap) {
        const halfspace::HeightMap& m = *b.heightMap;
        Json rows = Json::array();
        // Heights are stored row by row, so with 3 columns row 1, column 2 is index 1 * 3 + 2 = 5;
        // the product is taken in std::size_t, not int.
        for (int r = 0; r < m.rows; ++r) {
            Json row = Json::array();
            for (int c = 0; c < m.columns; ++c)
                row.push_back(m.heights[static_cast<std::size_t>(r) * static_cast<std::size_t>(m.columns) +
                                        static_cast<std::size_t>(c)]);
            rows.push_back(row);
        }
        o["heightMap"] = Json{{"x0", m.x0}, {"y0", m.y0}, {"dx", m.dx}, {"dy", m.dy}, {"heights", rows}};
        if (!b.heightMapFile.empty())
            o["heightMapFile"] = b.heightMapFile;
    }
    return o;
}

// Reads members of one object; the first one of the wrong kind names the fault.
class Reader {
public:
    // Keeps a reference to `o`, so the object must outlive the reader.
    Reader(const Json& o, std::string prefix) : m_o(o), m_prefix(std::move(prefix)) {}

    // Once a fault is recorded, every lookup finds nothing, so later calls leave their targets
    // alone and the first fault stays the one named.
    const Json* find(const char* name) const {
        if (!m_bad.empty())
            return nullptr;
        const auto it = m_o.find(name);
        return it == m_o.end() ? nullptr : &*it;
    }
    void number(const char* name, double& target) {
        if (const Json* v = find(name)) {
            if (v->is_number())
                target = v->get<double>();
            else
                fail(name);
        }
    }
    void optionalNumber(const char* name, std::optional<double>& target) {
        if (const Json* v = find(name)) {
            if (v->is_number())
                target = v->get<double>();
            else
                fail(name);
        }
    }
    void text(const char* name, std::string& target) {
        if (const Json* v = find(name)) {
            if (v->is_string())
                target = v->get<std::string>();
            else
                fail(name);
        }
    }
    // A non-string, or a string that is in no pair of the table, is a fault; an absent member
    // leaves `target` as it was.
    template <class T, std::size_t N>
    void word(const char* name, const std::array<std::pair<const char*, T>, N>& words, T& target) {
        const Json* v = find(name);
        if (!v)
            return;
        if (v->is_string())
            for (const auto& w : words)
                if (v->get_ref<const std::string&>() == w.first) {
                    target = w.second;
                    return;
                }
        fail(name);
    }
    // Starts from the current target so an absent member keeps it; with bounds 0 and 1 << 20, the
    // values 2.5, -1 and 1048577 are each refused.
    void whole(const char* name, int& target, int lowest, int highest) {
        double v = target;
        number(name, v);
        if (m_bad.empty() && (v != std::floor(v) || v < lowest || v > highest))
            fail(name);
        else if (m_bad.empty())
            target = static_cast<int>(v);
    }
    // Only the first fault is kept, prefixed with the path of the object being read.
    void fail(const std::string& name) {
        if (m_bad.empty())
            m_bad = m_prefix + name;
    }
    const std::string& bad() const { return m_bad; }

private:
    const Json& m_o;
    std::string m_prefix;
    std::string m_bad;
};

// A rectangular array of rows of numbers: false for anything else, or for no rows.
bool numberRows(const Json& v, std::size_t width, std::vector<std::vector<double>>& rows) {
    if (!v.is_array() || v.empty())
        return false;
    for (const Json& row : v) {
        if (!row.is_array() || row.empty() || (width > 0 && row.size() != width) ||
            (!rows.empty() && row.size() != rows.front().size()))
            return false;
        std::vector<double> r;
        for (const Json& x : row) {
            if (!x.is_number())
                return false;
            r.push_back(x.get<double>());
        }
        rows.push_back(std::move(r));
    }
    return true;
}

// Returns an empty string on success, otherwise the path of the first bad member; `out` changes
// only on success.
std::string readBody(const Json& v, const std::string& name, BodyProfile& out) {
    if (!v.is_object())
        return name;
    Reader r(v, name + ".");
    BodyProfile b;
    // A missing kind means an unbounded body.
    std::string kind = kNone;
    r.text("kind", kind);
    if (!r.bad().empty())
        return r.bad();
    b.bounded = kind != kNone;
    // Any word other than "none" must be one of the kind words, else the fault is named ".kind"
    // even though it is a string.
    if (b.bounded) {
        bool known = false;
        for (const auto& w : kKinds)
            if (kind == w.first) {
                b.profile.kind = w.second;
                known = true;
            }
        if (!known)
            return name + ".kind";
    }
    // All parameters are read whatever the kind, so members of other kinds are still checked for
    // type and kept.
    r.optionalNumber("length", b.length);
    r.number("cornerRadius", b.profile.cornerRadius);
    r.number("chamfer", b.profile.chamfer);
    r.number("crownRadius", b.profile.crownRadius);
    r.number("straightLength", b.profile.straightLength);
    r.number("designForce", b.profile.designForce);
    r.number("johnsGoharFactor", b.profile.johnsGoharFactor);
    r.text("tableFile", b.profileFile);
    r.text("heightMapFile", b.heightMapFile);
    // Table rows must be pairs of numbers; a bounded body of the table kind must have a table.
    if (const Json* t = r.find("table")) {
        std::vector<std::vector<double>> rows;
        if (!numberRows(*t, 2, rows))
            r.fail("table");
        for (const auto& row : rows) {
            b.profile.tablePosition.push_back(row[0]);
            b.profile.tableDrop.push_back(row[1]);
        }
    } else if (b.bounded && b.profile.kind == Kind::Table) {
        r.fail("table");
    }
    if (const Json* m = r.find("heightMap")) {
        halfspace::HeightMap map;
        std::vector<std::vector<double>> rows;
        // "heights" is only looked up in an object, so a non-object height map fails without a
        // lookup.
        const auto heights = m->is_object() ? m->find("heights") : m->end();
        if (!m->is_object() || heights == m->end() || !numberRows(*heights, 0, rows)) {
            r.fail("heightMap");
        } else {
            // A separate reader names the height map's own members, such as ".heightMap.dx", and
            // its fault is returned at once.
            Reader g(*m, name + ".heightMap.");
            g.number("x0", map.x0);
            g.number("y0", map.y0);
            g.number("dx", map.dx);
            g.number("dy", map.dy);
            if (!g.bad().empty())
                return g.bad();
            // Written as !(x > 0) so that a NaN spacing is refused as well; when both spacings are
            // bad, dx is named.
            if (!(map.dx > 0) || !(map.dy > 0))
                return name + ".heightMap." + (map.dx > 0 ? "dy" : "dx");
            // numberRows refused an empty array, so front() has a row to read.
            map.rows = static_cast<int>(rows.size());
            map.columns = static_cast<int>(rows.front().size());
            for (const auto& row : rows)
                map.heights.insert(map.heights.end(), row.begin(), row.end());
            b.heightMap = std::move(map);
        }
    }
    if (!r.bad().empty())
        return r.bad();
    out = std::move(b);
    return {};
}

} // namespace

json::Json profileObject(const ProfileSettings& s) {
    Json o = Json::object();
    o["body1"] = bodyObject(s.body1);
    o["body2"] = bodyObject(s.body2);
    o["tilt"] = s.tilt;
    o["resolution"] = wordOf(kResolutions, s.resolution);
    if (s.resolution == halfspace::Resolution::Cells) {
        o["cellsX"] = s.cellsX;
        o["cellsY"] = s.cellsY;
    }
    o["stress"] = wordOf(kMeasures, s.measure);
    return o;
}

// Returns an empty string on success, otherwise the dotted path of the first bad member.
std::string readProfileObject(const json::Json& v, ProfileSettings& out) {
    const std::string member = kProfileMember;
    if (!v.is_object())
        return member;
    ProfileSettings s;
    // body1 is read before body2, so a fault in body1 is the one named; an absent body keeps its
    // default.
    for (const auto& [name, body] : {std::pair<const char*, BodyProfile*>{"body1", &s.body1}, {"body2", &s.body2}}) {
        const auto it = v.find(name);
        if (it == v.end())
            continue;
        const std::string bad = readBody(*it, member + "." + name, *body);
        if (!bad.empty())
            return bad;
    }
    // The bodies are checked first, so a fault in them wins over one in these members.
    Reader r(v, member + ".");
    r.number("tilt", s.tilt);
    r.word("resolution", kResolutions, s.resolution);
    // Cell counts run from 0 to 1 << 20 (1048576) and are read even when the resolution is not
    // "cells".
    r.whole("cellsX", s.cellsX, 0, 1 << 20);
    r.whole("cellsY", s.cellsY, 0, 1 << 20);
    r.word("stress", kMeasures, s.measure);
    if (!r.bad().empty())
        return r.bad();
    out = std::move(s);
    return {};
}

} // namespace calvoro
