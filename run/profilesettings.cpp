// The profile window's settings as the solver's inputs, and its presets.
#include "run/profilesettings.h"

#include "engine/calculation.h"
#include "engine/constants.h"

#include <cmath>

namespace calvoro {

namespace {

// The solver's radius of a run's radius: a flat surface as the Hertz engines take it.
double solverRadius(double r) {
    return isFlatRadius(r) ? kInfiniteRadius : r;
}

// The length of a line contact, else twice the roller's radius.
double rollerLength(const RunInputs& in) {
    if (in.contact == ContactKind::Line && in.length > 0)
        return in.length;
    return 2 * std::fabs(in.R1x);
}

// 1/E* of the pair, 1/Pa; 0 when a modulus is not positive.
double inverseEstar(const RunInputs& in) {
    if (!(in.E1 > 0) || !(in.E2 > 0))
        return 0;
    return (1 - in.nu1 * in.nu1) / in.E1 + (1 - in.nu2 * in.nu2) / in.E2;
}

bool sameHeightMap(const std::optional<halfspace::HeightMap>& a, const std::optional<halfspace::HeightMap>& b) {
    if (a.has_value() != b.has_value())
        return false;
    if (!a)
        return true;
    return a->columns == b->columns && a->rows == b->rows && a->x0 == b->x0 && a->y0 == b->y0 && a->dx == b->dx &&
           a->dy == b->dy && a->heights == b->heights;
}

bool sameProfile(const halfspace::AxialProfile& a, const halfspace::AxialProfile& b) {
    return a.kind == b.kind && a.cornerRadius == b.cornerRadius && a.chamfer == b.chamfer &&
           a.crownRadius == b.crownRadius && a.straightLength == b.straightLength && a.designForce == b.designForce &&
           a.johnsGoharFactor == b.johnsGoharFactor && a.tablePosition == b.tablePosition && a.tableDrop == b.tableDrop;
}

bool sameBody(const ProfiledBody& a, const ProfiledBody& b) {
    return a.Rx == b.Rx && a.Ry == b.Ry && a.E == b.E && a.nu == b.nu && a.length == b.length &&
           (!a.length || sameProfile(a.profile, b.profile)) && sameHeightMap(a.heightMap, b.heightMap);
}

} // namespace

ProfileSettings presetSettings(ProfilePreset preset, const RunInputs& in, const ProfileSettings& current) {
    ProfileSettings s;
    s.resolution = current.resolution;
    s.cellsX = current.cellsX;
    s.cellsY = current.cellsY;
    s.measure = current.measure;
    if (preset == ProfilePreset::BallHertzCheck)
        return s;
    const double L = rollerLength(in);
    BodyProfile& roller = s.body1;
    roller.bounded = true;
    // A line contact's roller keeps following the calculation's length.
    if (!(in.contact == ContactKind::Line && in.length > 0))
        roller.length = L;
    using K = halfspace::AxialProfile::Kind;
    switch (preset) {
    case ProfilePreset::CylindricalRoller:
        roller.profile.kind = K::CornerRadius;
        roller.profile.cornerRadius = L / 20;
        break;
    case ProfilePreset::CrownedRoller: {
        roller.profile.kind = K::Crowned;
        roller.profile.straightLength = L / 2;
        // The ends drop 1.5 times the approach of the roller: Palmgren's formula for steel rollers
        // (1959), delta = 3.84e-5 Q^0.9 / L^0.8 (mm, with Q in N and L in mm), for another pair of
        // materials in proportion to 1/E*. The crown then keeps the ends free of a peak.
        const double invE = inverseEstar(in);
        const double steel = 2 * (1 - 0.3 * 0.3) / 210e9; // 1/E* of steel on steel
        const double approach = L > 0 && in.Fn > 0 && invE > 0
                                    ? 3.84e-5 * std::pow(in.Fn, 0.9) / std::pow(L * 1e3, 0.8) * 1e-3 * invE / steel
                                    : 0;
        const double drop = 1.5 * approach;
        const double part = L / 4; // the crowned part at each end
        // The circle through the end of the straight part and the drop at the end.
        roller.profile.crownRadius = drop > 0 ? (part * part + drop * drop) / (2 * drop) : 100 * L;
        break;
    }
    case ProfilePreset::LogarithmicRoller:
        roller.profile.kind = K::Lundberg;
        roller.profile.designForce = in.Fn;
        break;
    case ProfilePreset::BallHertzCheck:
        break;
    }
    return s;
}

namespace {

// The checks of one bounded body's numbers, as the solver makes them.
ProfileInputFault checkProfile(const ProfiledBody& b, int body) {
    using F = ProfileInputFault;
    using K = halfspace::AxialProfile::Kind;
    const double L = *b.length;
    if (!(L > 0) || !std::isfinite(L))
        return {F::Length, body, 0};
    const halfspace::AxialProfile& p = b.profile;
    switch (p.kind) {
    case K::CornerRadius:
        if (!(p.cornerRadius > 0) || !(p.cornerRadius <= L / 2))
            return {F::CornerRadius, body, L / 2};
        break;
    case K::Chamfer:
        if (!(p.chamfer > 0) || !(p.chamfer <= L / 2))
            return {F::Chamfer, body, L / 2};
        break;
    case K::Crowned:
        if (!(p.straightLength >= 0) || !(p.straightLength < L))
            return {F::StraightLength, body, L};
        if (!(p.crownRadius >= (L - p.straightLength) / 2) || !std::isfinite(p.crownRadius))
            return {F::CrownRadius, body, (L - p.straightLength) / 2};
        break;
    case K::Lundberg:
    case K::JohnsGohar:
        if (!(p.designForce > 0) || !std::isfinite(p.designForce))
            return {F::DesignForce, body, 0};
        if (p.kind == K::JohnsGohar && !(p.johnsGoharFactor >= 0 && p.johnsGoharFactor < 10))
            return {F::JohnsGoharFactor, body, 10};
        break;
    case K::Straight:
    case K::Table: // the solver names the line of a table
        break;
    }
    return {};
}

} // namespace

ProfileInputFault profiledRunInputs(const RunInputs& in, const ProfileSettings& s, ProfiledRunInputs& out) {
    using F = ProfileInputFault;
    const bool line = in.contact == ContactKind::Line;
    ProfiledRunInputs r;
    // A bounded body without a length of its own takes the line contact's: the roller, and a
    // second roller of the same length; an unbounded body 2 is the usual longer raceway.
    auto body = [&](ProfiledBody& b, const BodyProfile& p, double Rx, double Ry, double E, double nu) -> bool {
        b.Rx = solverRadius(Rx);
        b.Ry = solverRadius(Ry);
        b.E = E;
        b.nu = nu;
        if (p.bounded) {
            if (p.length)
                b.length = *p.length;
            else if (line && in.length > 0)
                b.length = in.length;
            else
                return false;
            b.profile = p.profile;
        }
        b.heightMap = p.heightMap;
        return true;
    };
    if (!body(r.body1, s.body1, in.R1x, line ? kFlatRadius : in.R1y, in.E1, in.nu1))
        return {F::NoLength, 1, 0};
    if (!body(r.body2, s.body2, in.R2x, line ? kFlatRadius : in.R2y, in.E2, in.nu2))
        return {F::NoLength, 2, 0};
    if (line && !r.body1.length && !r.body2.length)
        return {F::LineNoRoller, 1, 0};
    for (const auto& [b, n] : {std::pair<const ProfiledBody*, int>{&r.body1, 1}, {&r.body2, 2}})
        if (b->length) {
            const F f = checkProfile(*b, n);
            if (!f.ok())
                return f;
        }
    if (!(std::fabs(s.tilt) <= kTruePi / 4))
        return {F::Tilt, 1, kTruePi / 4};
    r.dblFn = in.Fn;
    r.dblAngle = line ? 0 : in.angle;
    r.tilt = s.tilt;
    r.resolution = s.resolution;
    r.cellsX = s.cellsX;
    r.cellsY = s.cellsY;
    out = std::move(r);
    return {};
}

ProfiledRunInputs withResolution(const ProfiledRunInputs& in, halfspace::Resolution resolution, int levels) {
    ProfiledRunInputs r = in;
    r.resolution = resolution;
    r.depthLevels = levels;
    return r;
}

bool sameProfiledInputs(const ProfiledRunInputs& a, const ProfiledRunInputs& b) {
    return sameBody(a.body1, b.body1) && sameBody(a.body2, b.body2) && a.dblFn == b.dblFn && a.dblAngle == b.dblAngle &&
           a.tilt == b.tilt && a.resolution == b.resolution && a.cellsX == b.cellsX && a.cellsY == b.cellsY &&
           a.stresses == b.stresses && a.depthLevels == b.depthLevels && a.maxDepth == b.maxDepth &&
           a.friction == b.friction;
}

std::vector<double> sectionValues(const halfspace::StressSection& section, StressMeasure measure) {
    switch (measure) {
    case StressMeasure::Mises:
        return section.mises;
    case StressMeasure::Tresca:
        return section.tresca;
    case StressMeasure::Shear: {
        std::vector<double> v = section.tresca;
        for (double& x : v)
            x /= 2;
        return v;
    }
    case StressMeasure::OrthogonalShear:
        return section.tauXZ;
    }
    return section.mises;
}

const halfspace::FieldMaximum& fieldMaximum(const halfspace::BodyStressField& field, StressMeasure measure) {
    switch (measure) {
    case StressMeasure::Mises:
        return field.mises;
    case StressMeasure::Tresca:
        return field.tresca;
    case StressMeasure::Shear:
        return field.shear;
    case StressMeasure::OrthogonalShear:
        return field.tauXZ;
    }
    return field.mises;
}

} // namespace calvoro
