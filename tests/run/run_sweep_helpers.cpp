// The named and random cases of the equivalence tests, and the texts formed from typed results.
#include "run_sweep_helpers.h"

#include "engine/textformat.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <sstream>

namespace calvoro::test {

namespace {

// Inputs are in SI units: these factors turn millimetres, micrometres, gigapascals and megapascals
// into metres and pascals.
constexpr double mm = 1e-3, um = 1e-6, GPa = 1e9, MPa = 1e6;

// The materials every named row starts from; point() and line() overwrite only geometry and force.
RunInputs steel() {
    RunInputs in;
    in.E1 = 210 * GPa;
    in.E2 = 200 * GPa;
    in.nu1 = 0.29;
    in.nu2 = 0.3;
    return in;
}

// Radii are given in millimetres and converted; the force is taken as it is.
SweepRow point(const char* name, double r11, double r12, double r21, double r22, double fn) {
    SweepRow row;
    row.name = name;
    row.in = steel();
    row.in.R1x = r11 * mm;
    row.in.R1y = r12 * mm;
    row.in.R2x = r21 * mm;
    row.in.R2y = r22 * mm;
    row.in.Fn = fn;
    return row;
}

// Both y radii are kFlatRadius, so the bodies are flat along the cylinder axis; only the x radii
// and the length in millimetres vary.
SweepRow line(const char* name, double r1, double r2, double length, double fn) {
    SweepRow row;
    row.name = name;
    row.in = steel();
    row.in.contact = ContactKind::Line;
    row.in.R1x = r1 * mm;
    row.in.R2x = r2 * mm;
    row.in.R1y = row.in.R2y = kFlatRadius;
    row.in.length = length * mm;
    row.in.Fn = fn;
    return row;
}

// Keeps regime and cycle numbers in the row, which describe() prints, and stores the factors
// loadCycleFactorsOf derives from them in the inputs.
void lubricate(SweepRow& row, int regime, int c1, int c2) {
    row.regime = regime;
    row.cycles1 = c1;
    row.cycles2 = c2;
    row.in.loadCycles = loadCycleFactorsOf(regime, c1, c2);
}

// Named rows come in a fixed order: valid point contacts, valid line contacts, then inputs
// expected to be refused. Several rows are copies of an earlier row with one or two inputs
// changed.
std::vector<SweepRow> namedRows() {
    std::vector<SweepRow> rows;
    // The window's first start: an ellipsoid on a saddle.
    SweepRow first = point("first start", 15, 10, 20, -22, 6);
    first.in.allowedStress1 = 300 * MPa;
    first.in.allowedStress2 = 350 * MPa;
    rows.push_back(first);
    // point() multiplies by mm, so kFlatRadius / mm gives back exactly kFlatRadius after
    // conversion.
    rows.push_back(point("ball on flat", 10, 10, kFlatRadius / mm, kFlatRadius / mm, 100));
    SweepRow crossed = point("crossed cylinders at 90 degrees", 8, kFlatRadius / mm, kFlatRadius / mm, 12, 500);
    rows.push_back(crossed);
    SweepRow crossedEqual =
        point("crossed equal cylinders at 0 degrees", 10, kFlatRadius / mm, kFlatRadius / mm, 10, 50);
    rows.push_back(crossedEqual);
    SweepRow race = point("ball in a concave race", 6, 6, -6.3, 40, 2000);
    rows.push_back(race);
    rows.push_back(point("ball in a hollow", 10, 10, -20, -20, 300));
    SweepRow tilted = point("ellipsoid at 30 degrees", 15, 10, 20, 30, 80);
    tilted.in.angle = 30;
    rows.push_back(tilted);
    SweepRow rough = point("ball on flat with roughness", 10, 10, kFlatRadius / mm, kFlatRadius / mm, 100);
    rough.in.Ra1 = 0.2 * um;
    rough.in.Ra2 = 0.4 * um;
    rows.push_back(rough);
    // The copy keeps Ra2 at 0.4 um; only Ra1 rises to 50 um.
    SweepRow tooRough = rough;
    tooRough.name = "roughness too high";
    tooRough.in.Ra1 = 50 * um;
    rows.push_back(tooRough);
    SweepRow hard = point("first start with hardness", 15, 10, 20, -22, 600);
    lubricate(hard, 3, 2, 4);
    rows.push_back(hard);
    // Copies regime 3 with cycles 2 and 4 from the row above; only body 1's modulus drops.
    SweepRow softHard = hard;
    softHard.name = "hardness with a soft body 1";
    softHard.in.E1 = 70 * GPa;
    rows.push_back(softHard);
    // Three rows on the same geometry: friction 0.3 for sliding and partial slip, 0 for no slip,
    // with a name suffix per option.
    for (SlipOption slip : {SlipOption::Sliding, SlipOption::PartialSlip, SlipOption::NoSlip}) {
        SweepRow s = point("first start, tangential load", 15, 10, 20, -22, 60);
        s.in.slip = slip;
        s.in.friction = slip == SlipOption::NoSlip ? 0 : 0.3;
        s.in.tangentialForce = 10;
        s.name += slip == SlipOption::Sliding ? " sliding" : slip == SlipOption::PartialSlip ? " partial" : " no slip";
        rows.push_back(s);
    }
    // Friction is left as RunInputs sets it; only the slip option changes.
    SweepRow frictionless = point("sliding without friction", 15, 10, 20, -22, 60);
    frictionless.in.slip = SlipOption::Sliding;
    rows.push_back(frictionless);
    SweepRow slides = point("partial slip under a force beyond mu P", 10, 10, 20, 20, 100);
    slides.in.slip = SlipOption::PartialSlip;
    slides.in.friction = 0.2;
    // The tangential force of 30 exceeds mu P = 0.2 x 100 = 20.
    slides.in.tangentialForce = 30;
    rows.push_back(slides);
    SweepRow rolling = point("free rolling, ellipse", 15, 10, 20, -22, 60);
    rolling.in.motion = Motion::Rolling;
    rows.push_back(rolling);
    SweepRow rollingBall = point("free rolling, ball on ball", 10, 10, 20, 20, 60);
    rollingBall.in.motion = Motion::Rolling;
    rows.push_back(rollingBall);
    // Same ellipse and force as the free-rolling row; only the rolling kind changes.
    SweepRow tractive = rolling;
    tractive.name = "tractive rolling";
    tractive.in.rolling = RollingKind::Tractive;
    rows.push_back(tractive);

    SweepRow cyl = line("cylinder on cylinder with D1, D2", 10, 20, 15, 1000);
    cyl.in.D1 = 5 * mm;
    cyl.in.D2 = 5 * mm;
    rows.push_back(cyl);
    rows.push_back(line("cylinder on cylinder without D1, D2", 10, 20, 15, 1000));
    SweepRow plate = line("cylinder on a plane", 10, kFlatRadius / mm, 20, 500);
    plate.in.D1 = 5 * mm;
    plate.in.D2 = 8 * mm;
    rows.push_back(plate);
    SweepRow pipe = line("cylinder in a pipe", 10, -30, 20, 500);
    pipe.in.D1 = 5 * mm;
    pipe.in.D2 = 5 * mm;
    rows.push_back(pipe);
    // Keeps D2 at 5 mm from cyl; only D1 drops to 0.01 mm.
    SweepRow lowD = cyl;
    lowD.name = "line contact, D1 too low";
    lowD.in.D1 = 0.01 * mm;
    rows.push_back(lowD);
    for (SlipOption slip : {SlipOption::Sliding, SlipOption::PartialSlip, SlipOption::NoSlip}) {
        SweepRow s = cyl;
        s.in.slip = slip;
        s.in.friction = slip == SlipOption::NoSlip ? 0 : 0.25;
        s.in.tangentialForce = 100;
        s.name = slip == SlipOption::Sliding       ? "line sliding"
                 : slip == SlipOption::PartialSlip ? "line partial slip"
                                                   : "line no slip";
        rows.push_back(s);
    }
    SweepRow lineHard = cyl;
    lineHard.name = "line with hardness";
    lubricate(lineHard, 1, 1, 3);
    rows.push_back(lineHard);

    // Inputs the rules or the engines refuse.
    SweepRow angle = point("angle out of range", 15, 10, 20, -22, 6);
    angle.in.angle = 400;
    rows.push_back(angle);
    rows.push_back(point("invalid combination (two concave radii along x)", -15, 10, -20, 22, 6));
    rows.push_back(point("concave radius smaller than the convex one", 10, 10, -8, -8, 6));
    SweepRow badNu = point("invalid Poisson's ratio", 15, 10, 20, -22, 6);
    badNu.in.nu2 = 0.6;
    rows.push_back(badNu);
    rows.push_back(point("no force", 15, 10, 20, -22, 0));
    // A force of 1e7 on radii of 1 and 2 mm.
    SweepRow unrealistic = point("hardness beyond any scale", 1, 1, 2, 2, 1e7);
    lubricate(unrealistic, 2, 1, 1);
    rows.push_back(unrealistic);
    SweepRow unrealisticLine = line("line hardness beyond any scale", 1, 2, 1, 1e9);
    lubricate(unrealisticLine, 2, 1, 1);
    rows.push_back(unrealisticLine);
    SweepRow overflow = point("a modulus beyond the numbers: a trapped run-time error", 15, 10, 20, -22, 6);
    // 1e300 for a modulus, far past any real material.
    overflow.in.E1 = 1e300;
    rows.push_back(overflow);
    return rows;
}

// Uniform in the logarithm, so each decade is drawn equally often: between 0.5 and 5000 each of
// the four decades gets about a quarter of the draws. lo must be above zero.
double logUniform(std::mt19937& g, double lo, double hi) {
    return std::exp(std::uniform_real_distribution<double>(std::log(lo), std::log(hi))(g));
}

bool chance(std::mt19937& g, double p) {
    return std::uniform_real_distribution<double>(0, 1)(g) < p;
}

// An integer from 0 to n - 1; n must be at least 1.
int pick(std::mt19937& g, int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(g);
}

// Draws are taken in a fixed order, so adding, removing or reordering a draw changes this row and
// every random row after it for the same seed.
SweepRow randomRow(std::mt19937& g, int index) {
    SweepRow row;
    RunInputs& in = row.in;
    in.E1 = logUniform(g, 60, 230) * GPa;
    in.E2 = logUniform(g, 60, 230) * GPa;
    in.nu1 = std::uniform_real_distribution<double>(0.15, 0.45)(g);
    in.nu2 = std::uniform_real_distribution<double>(0.15, 0.45)(g);
    in.Fn = logUniform(g, 0.5, 5000);
    const double r1 = logUniform(g, 2, 60) * mm;
    // About three rows in ten are line contacts.
    if (chance(g, 0.3)) {
        in.contact = ContactKind::Line;
        in.R1x = r1;
        in.R1y = in.R2y = kFlatRadius;
        const int shape = pick(g, 4);
        // Shape 0 is a flat, 1 a pipe whose concave radius is 1.05 to 5 times r1, and 2 or 3 a
        // convex cylinder of 2 to 80 mm, which is therefore drawn twice as often as either of the
        // others.
        in.R2x = shape == 0 ? kFlatRadius : shape == 1 ? -r1 * logUniform(g, 1.05, 5) : logUniform(g, 2, 80) * mm;
        in.length = logUniform(g, 3, 40) * mm;
        if (chance(g, 0.7)) {
            in.D1 = logUniform(g, 0.05, 40) * mm;
            in.D2 = logUniform(g, 0.05, 40) * mm;
        }
    } else {
        in.R1x = r1;
        // About three times in ten body 1 is a ball, its y radius equal to r1.
        in.R1y = chance(g, 0.3) ? r1 : logUniform(g, 2, 60) * mm;
        const double r2 = logUniform(g, 2, 80) * mm;
        switch (pick(g, 6)) {
        case 0: // ball or ellipsoid on a ball or ellipsoid
            in.R2x = r2;
            in.R2y = chance(g, 0.3) ? r2 : logUniform(g, 2, 80) * mm;
            break;
        case 1: // on a flat
            in.R2x = in.R2y = kFlatRadius;
            break;
        case 2: // in a hollow: concave larger than convex, or not (the engine refuses)
            // Only the x factor reaches below 1 (0.9), so only along x can the concave radius come
            // out smaller than the convex one.
            in.R2x = -std::max(in.R1x, in.R1y) * logUniform(g, 0.9, 4);
            in.R2y = -std::max(in.R1x, in.R1y) * logUniform(g, 1.02, 4);
            break;
        case 3: // on a saddle
            in.R2x = r2;
            in.R2y = -std::max(in.R1x, in.R1y) * logUniform(g, 1.02, 4);
            break;
        case 4: // on a cylinder
            in.R2x = r2;
            in.R2y = kFlatRadius;
            break;
        default: // crossed cylinders
            in.R1y = kFlatRadius;
            in.R2x = kFlatRadius;
            in.R2y = r2;
            break;
        }
        // The angle is drawn for point contacts only: 0 in six draws of ten, otherwise between -90
        // and 90 degrees; 3 in 100 rows get 361, out of range.
        in.angle = chance(g, 0.6) ? 0.0 : std::uniform_real_distribution<double>(-90, 90)(g);
        if (chance(g, 0.03))
            in.angle = 361;
    }
    if (chance(g, 0.25)) {
        in.Ra1 = logUniform(g, 0.01, 3) * um;
        // When roughness is drawn, body 2 stays smooth half the time.
        in.Ra2 = chance(g, 0.5) ? logUniform(g, 0.01, 3) * um : 0.0;
    }
    if (chance(g, 0.3)) {
        in.motion = Motion::Rolling;
        in.rolling = chance(g, 0.7) ? RollingKind::Free : RollingKind::Tractive;
    } else {
        // Value 0 leaves the slip option unset, 1 gives sliding, 2 or 3 partial slip (twice as
        // likely), 4 no slip.
        const int slip = pick(g, 5);
        if (slip >= 1) {
            in.slip = slip == 1                ? SlipOption::Sliding
                      : slip == 2 || slip == 3 ? SlipOption::PartialSlip
                                               : SlipOption::NoSlip;
            in.friction = in.slip == SlipOption::NoSlip ? 0 : std::uniform_real_distribution<double>(0, 0.6)(g);
            // Partial slip under forces below and beyond mu P.
            const double mu = std::max(in.friction, 0.05);
            // The floor of 0.05 on mu keeps the force above zero when friction is drawn near 0.
            // The factor puts Q between 5% and 150% of mu Fn: with mu 0.2 and Fn 100, Q lies
            // between 1 and 30. Sliding always gets Q = 0.
            in.tangentialForce = in.slip == SlipOption::Sliding ? 0 : mu * in.Fn * logUniform(g, 0.05, 1.5);
        }
    }
    if (chance(g, 0.4)) {
        // Regime 1 to 3, each body's cycle number 1 to 4.
        const int regime = 1 + pick(g, 3);
        row.regime = regime;
        row.cycles1 = 1 + pick(g, 4);
        row.cycles2 = 1 + pick(g, 4);
        in.loadCycles = loadCycleFactorsOf(regime, row.cycles1, row.cycles2);
    }
    if (chance(g, 0.5)) {
        in.allowedStress1 = logUniform(g, 100, 3000) * MPa;
        in.allowedStress2 = logUniform(g, 100, 3000) * MPa;
    }
    // A few inputs the engines refuse.
    if (chance(g, 0.03))
        in.nu1 = 0.55;
    if (chance(g, 0.02))
        in.Fn = 0;
    row.name = "random " + std::to_string(index);
    return row;
}

} // namespace

// Named rows first, then count random rows from a generator seeded with seed; the same seed gives
// the same rows with the same standard library, whose distributions shape the draws.
std::vector<SweepRow> sweepRows(unsigned seed, int count) {
    std::vector<SweepRow> rows = namedRows();
    std::mt19937 g(seed);
    for (int i = 0; i < count; ++i)
        rows.push_back(randomRow(g, i));
    return rows;
}

// Compares bit patterns, so 0.0 and -0.0 differ while any two NaNs count as equal, whatever their
// payloads.
bool sameBits(double a, double b) {
    if (std::isnan(a) && std::isnan(b))
        return true;
    unsigned long long x, y;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
}

std::string describe(const SweepRow& row) {
    std::ostringstream s;
    const RunInputs& in = row.in;
    // 17 significant digits let every double printed here be read back to the same value.
    s.precision(17);
    s << row.name << ": " << (in.contact == ContactKind::Line ? "line" : "point") << " R " << in.R1x << " " << in.R1y
      << " " << in.R2x << " " << in.R2y << " E " << in.E1 << " " << in.E2 << " nu " << in.nu1 << " " << in.nu2 << " Fn "
      << in.Fn << " angle " << in.angle << " L " << in.length << " Ra " << in.Ra1 << " " << in.Ra2 << " slip "
      << int(in.slip) << " mu " << in.friction << " Q " << in.tangentialForce << " rolling " << int(in.motion)
      << int(in.rolling) << " regime " << row.regime << " " << row.cycles1 << " " << row.cycles2;
    // D1 and D2 appear only when D1 is set; an unset D2 then prints as 0.
    if (in.D1)
        s << " D " << *in.D1 << " " << in.D2.value_or(0);
    return s.str();
}

} // namespace calvoro::test
