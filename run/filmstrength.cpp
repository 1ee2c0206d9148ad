// The film and the strength margins of a run's contact (SI units).
#include "run/filmstrength.h"

#include "run/film.h"

#include <cmath>
#include <map>
#include <memory>
#include <optional>

namespace calvoro {

namespace {

constexpr double kDesignPi = 3.14159265358979;

// The line engine's smooth approach at the force F (m), the approach its roughness share is
// measured against: each body's term over its datum distance with the half width of the
// smooth contact at F; a curved body 2 whose term comes out negative adds nothing.
double lineSmoothApproach(const LineContactState& s, double F, double L, double D1, double D2, double nu2,
                          bool body2Flat) {
    const double t = 4 * (F / L) * (s.dblTheta1 + s.dblTheta2);
    if (!(t > 0) || !(s.dblR11R21 > 0))
        return 0;
    const double bH = std::sqrt(t / (kDesignPi * s.dblR11R21));
    const double piL = kDesignPi * L;
    double delta = D1 > 0 ? F * s.dblTheta1 * (2 * std::log(4 * D1 / bH) - 1) / piL : 0.0;
    if (D2 > 0) {
        double e;
        if (body2Flat) {
            const double c = nu2 / (1 - nu2);
            e = F * s.dblTheta2 * (2 * std::log(2 * D2 / bH) - c) / piL;
        } else {
            e = F * s.dblTheta2 * (2 * std::log(4 * D2 / bH) - 1) / piL;
            if (e < 0)
                e = 0;
        }
        delta += e;
    }
    return delta;
}

FilmContact filmContactOf(const RunInputs& in, const RunResults& r) {
    FilmContact c;
    c.line = in.contact == ContactKind::Line;
    c.E1 = in.E1;
    c.nu1 = in.nu1;
    c.E2 = in.E2;
    c.nu2 = in.nu2;
    c.Fn = in.Fn;
    c.p0 = r.p0;
    c.pMean = r.pMean;
    c.a = r.a;
    c.b = r.b;
    if (c.line) {
        // Straight cylinders: no curvature along their axes.
        principalRelativeCurvatures(in.R1x, kFlatRadius, in.R2x, kFlatRadius, 0, c.A, c.B);
        c.length = in.length;
    } else {
        principalRelativeCurvatures(in.R1x, in.R1y, in.R2x, in.R2y, in.angle, c.A, c.B);
        c.aOverB = r.circular || r.b <= 0 ? 1.0 : r.a / r.b;
    }
    return c;
}

} // namespace

ForceScaling forceScalingOf(const RunInputs& in, const PointContactState& point, const LineContactState& line) {
    ForceScaling s;
    const double Fn = in.Fn;
    if (in.contact == ContactKind::Point) {
        s.exponent = 1.0 / 3;
        // The pressure is divided by 1 + r, r the roughness over the smooth approach, which grows
        // as F^(2/3) at a fixed axis ratio.
        const double r0 = point.dRcorrSigma - 1;
        if (r0 > 0 && std::isfinite(r0)) {
            auto share = [r0, Fn](double F) { return r0 * std::pow(Fn / F, 2.0 / 3); };
            s.pressureDivisor = [share](double F) { return 1 + share(F); };
            s.calculable = [share](double F) { return share(F) <= 1; };
        }
        return s;
    }
    s.exponent = 0.5;
    const double rough = line.dblDeltaRough;
    const bool approachModel = in.D1.has_value() && in.D2.has_value();
    if (rough > 0 && approachModel && line.dRcorrP > 1) {
        const LineContactState st = line;
        const double L = in.length, D1 = *in.D1, D2 = *in.D2, nu2 = in.nu2;
        const bool flat = isFlatRadius(in.R2x);
        auto share = [st, L, D1, D2, nu2, flat, rough](double F) {
            const double smooth = lineSmoothApproach(st, F, L, D1, D2, nu2, flat);
            return smooth == 0 ? 0.0 : rough / smooth;
        };
        s.pressureDivisor = [share](double F) {
            const double r = share(F);
            return r > 0 ? 1 + r : 1.0;
        };
        s.calculable = [share](double F) {
            const double r = share(F);
            return r >= 0 && r <= 1;
        };
    }
    return s;
}

void addFilmAndMargins(const RunInputs& in, const PointContactState& point, const LineContactState& line, RunResults& r,
                       const MaximaAtForce& recalculate) {
    r.film = FilmResults();
    r.margins = StrengthMargins();
    if (!r.succeeded())
        return;
    if (in.film) {
        r.film = filmThickness(*in.film, filmContactOf(in, r));
        if (r.film.computed && !r.film.ellipticityInRange)
            r.warnings.push_back({WarningKind::FilmEllipticity, -1});
    }
    if (!r.maximaComputed)
        return;
    r.margins.computed = true;
    const ForceScaling scaling = forceScalingOf(in, point, line);
    // The traction without slip, Q / (2 pi a b), does not follow the pressure's roughness
    // correction: the field changes its shape with the force, and the maxima are recalculated.
    // The searches of both bodies and both stresses share the runs they make.
    const bool shapeChanges = in.slip == SlipOption::NoSlip && scaling.pressureDivisor && recalculate;
    auto runs = std::make_shared<std::map<double, std::optional<std::array<BodyMaxima, 2>>>>();
    auto scalingOf = [&](int body, bool tresca) {
        ForceScaling s = scaling;
        if (shapeChanges)
            s.maximumAt = [runs, recalculate, body, tresca](double F, double& maximum) {
                auto it = runs->find(F);
                if (it == runs->end()) {
                    std::array<BodyMaxima, 2> m{};
                    it = runs->emplace(F, recalculate(F, m) ? std::optional(m) : std::nullopt).first;
                }
                if (!it->second)
                    return false;
                const BodyMaxima& m = (*it->second)[static_cast<std::size_t>(body)];
                maximum = tresca ? m.tresca() : m.mises.stress;
                return true;
            };
        return s;
    };
    for (int body = 0; body < 2; ++body) {
        const std::optional<double> allowed = allowedStressGiven(body == 0 ? in.allowedStress1 : in.allowedStress2);
        const BodyMaxima& m = r.maxima[body];
        r.margins.body[body].vonMises = marginOf(in.Fn, m.mises.stress, allowed, scalingOf(body, false));
        r.margins.body[body].tresca = marginOf(in.Fn, m.tresca(), allowed, scalingOf(body, true));
    }
}

} // namespace calvoro
