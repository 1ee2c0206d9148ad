#pragma once
// What the profile window adds to a calculation: the axial profile, length and height map of each
// body, the tilt, the grid's resolution and the stress measure shown; the presets an engineer
// starts from; and the solver's inputs made of them and of a calculation's bodies, materials and
// force. SI units (m, N, Pa; the tilt in rad). No Qt.
#include "halfspace/contactgeometry.h"
#include "halfspace/profiledcontact.h"
#include "run/profiledrun.h"
#include "run/runinputs.h"

#include <optional>
#include <string>

namespace calvoro {

// The stress below the surface a section shows.
enum class StressMeasure { Mises, Tresca, Shear, OrthogonalShear };

struct BodyProfile {
    // A body with a length along the roller axis and the axial profile below; without one it is
    // unbounded, as the Hertz engines take it.
    bool bounded = false;
    // The length typed for the body, m; none: the line contact's length of the calculation.
    std::optional<double> length;
    halfspace::AxialProfile profile;
    std::string profileFile; // the file a measured profile was read from (its name, as shown)
    std::optional<halfspace::HeightMap> heightMap;
    std::string heightMapFile;
};

struct ProfileSettings {
    BodyProfile body1, body2;
    double tilt = 0; // of body 1's axis in the plane of the load, rad
    halfspace::Resolution resolution = halfspace::Resolution::Normal;
    int cellsX = 0, cellsY = 0; // with Resolution::Cells
    StressMeasure measure = StressMeasure::Mises;
};

enum class ProfilePreset { CylindricalRoller, CrownedRoller, LogarithmicRoller, BallHertzCheck };

// The settings of a preset for the calculation `in`: body 1 is the roller of the length of a line
// contact (twice its radius R1x for a point contact) on an unbounded body 2, without tilt; the
// resolution and the stress measure of `current` stay. A cylindrical roller has corner radii of a
// twentieth of its length; a crowned one a crown beyond a straight middle half whose drop at the
// ends is 1.5 times the roller's approach by Palmgren's formula; a logarithmic one Lundberg's
// profile for the force. The Hertz check leaves both bodies unbounded.
ProfileSettings presetSettings(ProfilePreset preset, const RunInputs& in, const ProfileSettings& current);

// Why the settings and a calculation make no solver input: the fault and its body (1 or 2).
struct ProfileInputFault {
    enum Kind {
        None,
        NoLength,         // a bounded body without a length typed or a line contact's length
        LineNoRoller,     // a line contact whose bodies are both unbounded: the contact has no end
        Length,           // not > 0
        CornerRadius,     // outside (0, L/2]
        Chamfer,          // outside (0, L/2]
        StraightLength,   // outside [0, L)
        CrownRadius,      // below the crowned part's half length (L - straight) / 2
        DesignForce,      // not > 0
        JohnsGoharFactor, // outside [0, 10)
        Tilt,             // not within +-45 degrees
    };
    Kind kind = None;
    int body = 0;
    double limit = 0; // the bound the value broke (m), where it has one
    bool ok() const { return kind == None; }
};

// The solver's inputs of the settings for the calculation `in`: the radii (flat ones as the
// solver takes them), materials, force and, for a point contact, the angle of `in`, with the
// profiles, lengths, height maps, tilt and resolution of the settings. The profile's numbers are
// checked here, so that a window can name each fault in its own words. A fault leaves `out` as
// it was.
ProfileInputFault profiledRunInputs(const RunInputs& in, const ProfileSettings& settings, ProfiledRunInputs& out);

// The same inputs on another resolution (the coarse grid of a first answer), with `levels`
// depth levels of the stresses.
ProfiledRunInputs withResolution(const ProfiledRunInputs& in, halfspace::Resolution resolution, int levels);

// The solver's inputs compared member by member: the same inputs give the same answer.
bool sameProfiledInputs(const ProfiledRunInputs& a, const ProfiledRunInputs& b);

// The stress measure's values of a section (the largest shear is half Tresca's; the orthogonal
// shear is tau_xz, x the rolling direction) and its global maximum.
std::vector<double> sectionValues(const halfspace::StressSection& section, StressMeasure measure);
const halfspace::FieldMaximum& fieldMaximum(const halfspace::BodyStressField& field, StressMeasure measure);

} // namespace calvoro
