// The profiled contact's members of calvoro-cli's answers, its CSV columns and its pressure map
// file.
#include "cli/profileoutput.h"

#include "cli/resultoutput.h"
#include "run/profiledanswer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <unistd.h>

namespace calvoro::cli {

using halfspace::ContactSolution;
using halfspace::FieldMaximum;
using json::Json;

namespace {

// Stands for a value the contact does not have: under the designed names such a member is left
// out, under the friendly names num() writes it as null.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One number of the solution, under both sets of names.
struct NumberMember {
    const char* designed;
    const char* friendly;
    // Reads this member's value from a solved contact; a NaN result means the value does not exist
    // for this contact.
    std::function<double(const ContactSolution&)> value;
};

// Built once, on the first call, and walked in the same order by addProfiledOutput,
// addProfiledRefusal, profileMemberNames and appendProfileColumns, so that answers, member lists
// and CSV columns line up.
const std::vector<NumberMember>& numberMembers() {
    static const std::vector<NumberMember> members = {
        {"profilePressureMax", "profile_p_max", [](const ContactSolution& s) { return s.maxPressure; }},
        {"profilePressureMaxX", "profile_p_max_x", [](const ContactSolution& s) { return s.maxX; }},
        {"profilePressureMaxY", "profile_p_max_y", [](const ContactSolution& s) { return s.maxY; }},
        {"profileMiddlePressure", "profile_p_middle", [](const ContactSolution& s) { return s.middlePressure; }},
        // No ratio where the middle carries no pressure.
        {"profileEdgeToMiddle", "profile_edge_to_middle",
         [](const ContactSolution& s) { return s.edgeToMiddle > 0 ? s.edgeToMiddle : kNaN; }},
        // The Hertz line contact of the force over the roller's length; none for two unbounded bodies.
        {"profileLineP0", "profile_line_p0",
         [](const ContactSolution& s) { return s.hertz.point ? kNaN : s.hertz.lineP0; }},
        {"profileLineB", "profile_line_b",
         [](const ContactSolution& s) { return s.hertz.point ? kNaN : s.hertz.lineB; }},
        {"profileHalfWidthX", "profile_half_width_x", [](const ContactSolution& s) { return s.halfWidthX; }},
        {"profileHalfWidthY", "profile_half_width_y", [](const ContactSolution& s) { return s.halfWidthY; }},
        {"profileArea", "profile_area", [](const ContactSolution& s) { return s.area; }},
        {"profileApproach", "profile_approach", [](const ContactSolution& s) { return s.approach; }},
        {"profileStiffness", "profile_stiffness", [](const ContactSolution& s) { return s.stiffness; }},
        {"profileForce", "profile_force", [](const ContactSolution& s) { return s.force; }},
        {"profileIterations", "profile_iterations",
         [](const ContactSolution& s) { return static_cast<double>(s.iterations); }},
        {"profileResidual", "profile_residual", [](const ContactSolution& s) { return s.change; }},
        {"profileCellsX", "profile_cells_x", [](const ContactSolution& s) { return static_cast<double>(s.grid.nx); }},
        {"profileCellsY", "profile_cells_y", [](const ContactSolution& s) { return static_cast<double>(s.grid.ny); }},
    };
    return members;
}

// A subsurface maximum per body and its depth below the surface (positive, m).
struct StressMember {
    const char* designed; // + "Max1", "Depth1", ...
    const char* friendly; // + "_max", "_depth"
    // Passed to fieldMaximum for each of the two bodies.
    StressMeasure measure;
};
// Each entry gives four designed members (Max1, Max2, Depth1, Depth2) or two friendly pair members
// (_max, _depth).
constexpr StressMember kStressMembers[] = {
    {"profileMises", "profile_mises", StressMeasure::Mises},
    {"profileTresca", "profile_tresca", StressMeasure::Tresca},
    {"profileShear", "profile_shear", StressMeasure::Shear},
    {"profileOrthogonalShear", "profile_orthogonal_shear", StressMeasure::OrthogonalShear},
};

// The verdict, message, warnings and map members, each as {designed name, friendly name}.
const char* const kVerdict[2] = {"profileOk", "profile_valid"};
const char* const kMessage[2] = {"profileMessage", "profile_message"};
const char* const kWarnings[2] = {"profileWarnings", "profile_warnings"};
const char* const kMap[2] = {"profilePressureMap", "profile_pressure_map"};

// Index 1 under the friendly names, 0 under the designed ones.
const char* name(const char* const (&names)[2], bool friendly) {
    return names[friendly ? 1 : 0];
}

// Writes the pressure map, x and y of each cell's centre (m) and its pressure (Pa), whole or not
// at all: into a file of its own beside the target, renamed over the target at the end.
bool writePressureMap(const std::string& path, const ContactSolution& s, std::string& error) {
    // The process id in the name keeps two processes writing the same map from sharing one
    // temporary file; the target itself is only touched by the rename at the end.
    const std::string temporary = path + ".part-" + std::to_string(static_cast<long>(::getpid()));
    std::FILE* f = std::fopen(temporary.c_str(), "wb");
    if (!f) {
        error = std::strerror(errno);
        return false;
    }
    // The whole text is built in memory and written with one fwrite, so a failure leaves either
    // the old target or nothing.
    std::string text = "x,y,pressure\n";
    const int nx = s.grid.nx, ny = s.grid.ny;
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            // Pressures are stored with x outermost: cell (i, j) is at i * ny + j, e.g. ny = 3, i
            // = 2, j = 1 gives k = 7; the product is taken in size_t, not int.
            const std::size_t k =
                static_cast<std::size_t>(i) * static_cast<std::size_t>(ny) + static_cast<std::size_t>(j);
            text += csv::number(s.grid.x[static_cast<std::size_t>(i)]) + ',' +
                    csv::number(s.grid.y[static_cast<std::size_t>(j)]) + ',' + csv::number(s.pressure[k]) + '\n';
        }
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // Saved right away because fclose may change errno; a failed write is reported before a failed
    // close.
    const int writeError = errno;
    const bool closed = std::fclose(f) == 0;
    std::error_code ec;
    if (!written || !closed) {
        error = std::strerror(written ? errno : writeError);
        // The error_code overload keeps a failed removal from throwing; the error already set is
        // the one reported.
        std::filesystem::remove(temporary, ec);
        return false;
    }
    // Rename errors land in ec instead of throwing, and the temporary file is then removed.
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        error = ec.message();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

} // namespace

// Item 12 gives "pressure-map-12.csv"; the item is the line, row or case number carried in
// PressureMapTarget.
std::string pressureMapName(std::size_t item) {
    return "pressure-map-" + std::to_string(item) + ".csv";
}

void addProfiledOutput(Json& out, const RunInputs& in, const ProfileSettings& settings, bool friendly, bool maxima,
                       const PressureMapTarget& map) {
    // When the profiled contact is refused, only the refusal members are written and no map is
    // attempted.
    const ProfiledAnswer a = answerProfiled(in, settings, maxima);
    if (!a.ok) {
        addProfiledRefusal(out, a.message, friendly);
        return;
    }
    const ContactSolution& s = a.results.solution;
    // A copy, so that a failed map write can add its own warning.
    std::vector<std::string> warnings = a.warnings;
    out[name(kVerdict, friendly)] = true;
    out[name(kMessage, friendly)] = std::string();
    for (const NumberMember& m : numberMembers()) {
        const double v = m.value(s);
        // Under the designed names a value that does not exist is left out; null under the friendly ones.
        if (friendly)
            out[m.friendly] = num(v);
        else if (std::isfinite(v))
            out[m.designed] = num(v);
    }
    // Without --no-maxima and with both bodies' fields, the subsurface members are written;
    // otherwise they are absent under both sets of names.
    if (maxima && s.body1 && s.body2) {
        for (const StressMember& m : kStressMembers) {
            const FieldMaximum& b1 = fieldMaximum(*s.body1, m.measure);
            const FieldMaximum& b2 = fieldMaximum(*s.body2, m.measure);
            const std::string d = m.designed, f = m.friendly;
            if (friendly) {
                // Unlike the plain number members, a non-finite maximum here is written as null
                // under the designed names too, since num() is used without a finiteness check.
                out[f + "_max"] = pair(b1.value, b2.value);
                out[f + "_depth"] = pair(b1.z, b2.z);
            } else {
                out[d + "Max1"] = num(b1.value);
                out[d + "Max2"] = num(b2.value);
                out[d + "Depth1"] = num(b1.z);
                out[d + "Depth2"] = num(b2.z);
            }
        }
    }
    // An empty directory means no maps; a map that cannot be written becomes a warning, the answer
    // stays valid and the map member is then absent.
    if (!map.directory.empty()) {
        const std::string path = (std::filesystem::path(map.directory) / pressureMapName(map.item)).string();
        std::string error;
        if (writePressureMap(path, s, error))
            out[name(kMap, friendly)] = path;
        else
            warnings.push_back("The pressure map could not be written to " + path + ": " + error);
    }
    // Written last so that it includes the warning of a failed map write.
    out[name(kWarnings, friendly)] = texts(warnings);
}

void addProfiledRefusal(Json& out, const std::string& message, bool friendly) {
    out[name(kVerdict, friendly)] = false;
    out[name(kMessage, friendly)] = message;
    out[name(kWarnings, friendly)] = Json::array();
    // Under the friendly names every number member is present as null, as in a solved answer; the
    // designed names leave them out.
    if (friendly)
        for (const NumberMember& m : numberMembers())
            out[m.friendly] = Json();
}

// Same order as appendProfileColumns; there each friendly pair member becomes two columns.
std::vector<std::string> profileMemberNames(bool friendly) {
    std::vector<std::string> names = {name(kVerdict, friendly), name(kMessage, friendly), name(kWarnings, friendly)};
    for (const NumberMember& m : numberMembers())
        names.push_back(friendly ? m.friendly : m.designed);
    for (const StressMember& m : kStressMembers) {
        if (friendly) {
            names.push_back(std::string(m.friendly) + "_max");
            names.push_back(std::string(m.friendly) + "_depth");
        } else {
            for (const char* suffix : {"Max1", "Max2", "Depth1", "Depth2"})
                names.push_back(m.designed + std::string(suffix));
        }
    }
    names.push_back(name(kMap, friendly));
    return names;
}

void appendProfileColumns(std::vector<csv::OutputColumn>& columns, bool friendly) {
    // A plain member maps to one column of the same name, with -1 in the remaining fields.
    auto add = [&columns](const std::string& m) { columns.push_back({m, m, -1, -1}); };
    // The name arrays decay to pointers here; names[friendly ? 1 : 0] is the choice name() makes.
    for (const char* const* names : {kVerdict, kMessage, kWarnings})
        add(names[friendly ? 1 : 0]);
    for (const NumberMember& m : numberMembers())
        add(friendly ? m.friendly : m.designed);
    for (const StressMember& m : kStressMembers) {
        if (friendly) {
            // Per body, as the module's pairs: _1 and _2.
            for (const char* suffix : {"_max", "_depth"}) {
                const std::string member = m.friendly + std::string(suffix);
                // The _1 column takes element 0 and the _2 column element 1 of the same pair
                // member.
                columns.push_back({member + "_1", member, 0, -1});
                columns.push_back({member + "_2", member, 1, -1});
            }
        } else {
            for (const char* suffix : {"Max1", "Max2", "Depth1", "Depth2"})
                add(m.designed + std::string(suffix));
        }
    }
    // The map column comes last, as in profileMemberNames.
    add(name(kMap, friendly));
}

} // namespace calvoro::cli
