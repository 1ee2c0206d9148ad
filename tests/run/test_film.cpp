// The lubricant film: the published fits against the independent table of
// tools/filmreference (a ball on a race, a circular contact, crossed bodies, rollers), the same
// film from a whole run with the engine's ellipse, the identities of the geometry, the regimes
// of the film parameter, the Walther line against a grade's data sheet, and the refusals.
#include "tests/reference_table.h"
#include "run/calculationrun.h"
#include "run/film.h"
#include "run/lubricant.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace calvoro;
using namespace calvoro::test;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

ReferenceTable filmReference() {
    return ReferenceTable(CALVORO_TEST_DATA_DIR "/film_reference.csv");
}

const char* const kRowNames[] = {"ball on inner race", "ball on inner race along a", "steel ball on glass disc",
                                 "crossed ellipsoids", "roller on inner race",       "roller in outer race"};

FilmInputs filmInputsOf(const ReferenceTable::Row& row) {
    FilmInputs f;
    f.speed1 = row["u1"];
    f.speed2 = row["u2"];
    f.entrainment = row["along_a"] != 0 ? Entrainment::AlongA : Entrainment::AlongB;
    f.eta0 = row["eta0"];
    f.alpha = row["alpha"];
    f.Ra1 = row["Ra1"];
    f.Ra2 = row["Ra2"];
    return f;
}

RunInputs runInputsOf(const ReferenceTable::Row& row) {
    RunInputs in;
    in.contact = row["line"] != 0 ? ContactKind::Line : ContactKind::Point;
    in.R1x = row["R1x"];
    in.R1y = row["R1y"];
    in.R2x = row["R2x"];
    in.R2y = row["R2y"];
    in.angle = row["angle"];
    in.E1 = row["E1"];
    in.nu1 = row["nu1"];
    in.E2 = row["E2"];
    in.nu2 = row["nu2"];
    in.Fn = row["Fn"];
    in.length = row["L"];
    in.film = filmInputsOf(row);
    return in;
}

FilmContact contactOf(const ReferenceTable::Row& row) {
    FilmContact c;
    c.line = row["line"] != 0;
    principalRelativeCurvatures(row["R1x"], row["R1y"], row["R2x"], row["R2y"], row["angle"], c.A, c.B);
    c.aOverB = row["a_over_b"];
    c.E1 = row["E1"];
    c.nu1 = row["nu1"];
    c.E2 = row["E2"];
    c.nu2 = row["nu2"];
    c.Fn = row["Fn"];
    c.length = row["L"];
    return c;
}

void expectRelative(double expected, double actual, double tol, const char* what) {
    EXPECT_NEAR(actual, expected, tol * std::fabs(expected)) << what;
}

} // namespace

TEST(FilmThickness, PublishedFitsAgreeWithTheIndependentTable) {
    const ReferenceTable t = filmReference();
    ASSERT_TRUE(t.ok()) << t.error();
    ASSERT_EQ(t.size(), std::size(kRowNames));
    for (std::size_t i = 0; i < t.size(); ++i) {
        SCOPED_TRACE(kRowNames[i]);
        const auto row = t[i];
        const FilmResults f = filmThickness(filmInputsOf(row), contactOf(row));
        ASSERT_TRUE(f.computed);
        // Closed forms in double precision against 30 digits: a few units in the last place of
        // each power.
        const double tol = 1e-13;
        expectRelative(row["Rx"], f.radius, tol, "Rx");
        expectRelative(row["h_central"], f.central, tol, "central film");
        expectRelative(row["h_min"], f.minimum, tol, "minimum film");
        if (row["line"] != 0)
            expectRelative(row["h_min_dh"], f.minimumDowsonHigginson, tol, "Dowson-Higginson");
        else
            EXPECT_EQ(f.minimumDowsonHigginson, 0);
        expectRelative(row["lambda"], f.lambda, tol, "lambda");
        EXPECT_EQ(f.suggested, regimeOfLambda(row["lambda"]));
    }
}

TEST(FilmThickness, AWholeRunGivesTheFilmOfItsOwnEllipse) {
    // The engine's ellipse: its larger semi-axis lies across the larger relative curvature B,
    // so entrainment along b uses Rx = 1/(2B) and k = a/b. Its axis ratio is the engine's
    // search result, good to about 1e-7, and the film depends on k weakly.
    const ReferenceTable t = filmReference();
    ASSERT_TRUE(t.ok()) << t.error();
    for (std::size_t i = 0; i < t.size(); ++i) {
        SCOPED_TRACE(kRowNames[i]);
        const auto row = t[i];
        const RunResults r = runCalculation(runInputsOf(row));
        ASSERT_TRUE(r.succeeded()) << r.message;
        ASSERT_TRUE(r.film.computed);
        const double tol = 1e-6;
        if (row["line"] == 0)
            expectRelative(row["a_over_b"], r.a / r.b, tol, "a/b");
        expectRelative(row["Rx"], r.film.radius, 1e-13, "Rx");
        expectRelative(row["h_central"], r.film.central, tol, "central film");
        expectRelative(row["h_min"], r.film.minimum, tol, "minimum film");
        expectRelative(row["lambda"], r.film.lambda, tol, "lambda");
        // The fit's range: k = 6.27 along b; along a the same contact has k = 1/6.27.
        const bool inRange = row["along_a"] == 0;
        EXPECT_EQ(r.film.ellipticityInRange, inRange);
        bool warned = false;
        for (const RunWarning& w : r.warnings)
            warned = warned || w.kind == WarningKind::FilmEllipticity;
        EXPECT_EQ(warned, !inRange);
    }
}

TEST(FilmThickness, GeometryIdentities) {
    const ReferenceTable t = filmReference();
    ASSERT_TRUE(t.ok()) << t.error();
    for (std::size_t i = 0; i < t.size(); ++i) {
        SCOPED_TRACE(kRowNames[i]);
        const auto row = t[i];
        const RunInputs in = runInputsOf(row);
        const RunResults r = runCalculation(in);
        ASSERT_TRUE(r.film.computed);

        // Swapping the bodies, their speeds and roughness changes nothing.
        RunInputs swapped = in;
        std::swap(swapped.R1x, swapped.R2x);
        std::swap(swapped.R1y, swapped.R2y);
        std::swap(swapped.E1, swapped.E2);
        std::swap(swapped.nu1, swapped.nu2);
        FilmInputs film = *in.film;
        std::swap(film.speed1, film.speed2);
        std::swap(film.Ra1, film.Ra2);
        swapped.film = film;
        const RunResults s = runCalculation(swapped);
        // A concave radius belongs to body 2 in a line contact; the film only sees the sum.
        if (!s.succeeded())
            continue;
        ASSERT_TRUE(s.film.computed);
        expectRelative(r.film.central, s.film.central, 1e-6, "central film");
        expectRelative(r.film.minimum, s.film.minimum, 1e-6, "minimum film");
        expectRelative(r.film.lambda, s.film.lambda, 1e-6, "lambda");
    }

    // A circle is entrained alike in both directions: k = 1 and one radius.
    const auto circle = t[2];
    FilmContact c = contactOf(circle);
    FilmInputs along = filmInputsOf(circle);
    along.entrainment = Entrainment::AlongA;
    const FilmResults a = filmThickness(along, c);
    along.entrainment = Entrainment::AlongB;
    const FilmResults b = filmThickness(along, c);
    EXPECT_EQ(a.ellipticity, 1);
    EXPECT_TRUE(a.ellipticityInRange);
    EXPECT_EQ(a.central, b.central);
    EXPECT_EQ(a.minimum, b.minimum);

    // The principal relative curvatures of crossed cylinders at 90 degrees: each body's one
    // curvature along its own axis, A = B for equal radii.
    double A = 0, B = 0;
    principalRelativeCurvatures(0.01, kInf, 0.01, kInf, 90, A, B);
    EXPECT_NEAR(A, 50, 1e-12);
    EXPECT_NEAR(B, 50, 1e-12);
    principalRelativeCurvatures(0.01, kInf, 0.01, kInf, 0, A, B);
    EXPECT_NEAR(A, 0, 1e-12);
    EXPECT_NEAR(B, 100, 1e-12);
}

TEST(FilmThickness, FilmFollowsItsPowersOfSpeedAndLoad) {
    // Doubling the entrainment speed multiplies the point contact's central film by 2^0.67 and
    // the line contact's minimum film by 2^0.694; doubling the load divides them by 2^0.067
    // and 2^0.128.
    const ReferenceTable t = filmReference();
    ASSERT_TRUE(t.ok()) << t.error();
    struct Case {
        std::size_t row;
        double speedPower, loadPower;
        bool central;
    } cases[] = {
        {0, 0.67, -0.067, true}, {0, 0.68, -0.073, false}, {4, 0.694, -0.128, false}, {4, 0.692, -0.166, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(kRowNames[k.row]);
        const auto row = t[k.row];
        const FilmContact c = contactOf(row);
        const FilmInputs f = filmInputsOf(row);
        auto film = [&](const FilmResults& r) { return k.central ? r.central : r.minimum; };
        const double base = film(filmThickness(f, c));
        FilmInputs fast = f;
        fast.speed1 *= 2;
        fast.speed2 *= 2;
        FilmContact heavy = c;
        heavy.Fn *= 2;
        expectRelative(base * std::pow(2.0, k.speedPower), film(filmThickness(fast, c)), 1e-13, "speed");
        expectRelative(base * std::pow(2.0, k.loadPower), film(filmThickness(f, heavy)), 1e-13, "load");
    }
}

TEST(FilmThickness, FilmParameterSuggestsTheRegime) {
    struct Case {
        const char* name;
        double lambda;
        LubricationRegime regime;
    } cases[] = {
        {"thin film", 0.2, LubricationRegime::Boundary}, {"just below 1", 0.999, LubricationRegime::Boundary},
        {"1 is mixed", 1.0, LubricationRegime::Mixed},   {"3 is mixed", 3.0, LubricationRegime::Mixed},
        {"above 3", 3.001, LubricationRegime::FullFilm},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(regimeOfLambda(c.lambda), c.regime);
    }

    // Two smooth surfaces have no film parameter and suggest nothing; a film without
    // entrainment is none, whatever the roughness.
    const ReferenceTable t = filmReference();
    ASSERT_TRUE(t.ok()) << t.error();
    FilmInputs smooth = filmInputsOf(t[0]);
    smooth.Ra1 = smooth.Ra2 = 0;
    const FilmResults s = filmThickness(smooth, contactOf(t[0]));
    ASSERT_TRUE(s.computed);
    EXPECT_FALSE(s.lambdaDefined);
    EXPECT_EQ(s.suggested, LubricationRegime::None);
    FilmInputs still = filmInputsOf(t[0]);
    still.speed1 = still.speed2 = 0;
    const FilmResults z = filmThickness(still, contactOf(t[0]));
    ASSERT_TRUE(z.computed);
    EXPECT_EQ(z.minimum, 0);
    EXPECT_EQ(z.lambda, 0);
    EXPECT_EQ(z.suggested, LubricationRegime::Boundary);
}

TEST(FilmThickness, InputsOutsideTheirDomainGiveTheirProblem) {
    const ReferenceTable t = filmReference();
    ASSERT_TRUE(t.ok()) << t.error();
    const FilmContact c = contactOf(t[0]);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        void (*change)(FilmInputs&, double);
        FilmProblem problem;
    } cases[] = {
        {"eta0 0", [](FilmInputs& f, double) { f.eta0 = 0; }, FilmProblem::Viscosity},
        {"eta0 negative", [](FilmInputs& f, double) { f.eta0 = -0.04; }, FilmProblem::Viscosity},
        {"alpha 0", [](FilmInputs& f, double) { f.alpha = 0; }, FilmProblem::PressureViscosity},
        {"alpha negative", [](FilmInputs& f, double) { f.alpha = -1e-8; }, FilmProblem::PressureViscosity},
        {"speed negative", [](FilmInputs& f, double) { f.speed2 = -1; }, FilmProblem::Speed},
        {"roughness negative", [](FilmInputs& f, double) { f.Ra1 = -1e-7; }, FilmProblem::Roughness},
        // No finite number: said as such, not as a value below its range.
        {"eta0 not a number", [](FilmInputs& f, double n) { f.eta0 = n; }, FilmProblem::ViscosityNotFinite},
        {"eta0 infinite", [](FilmInputs& f, double) { f.eta0 = kInf; }, FilmProblem::ViscosityNotFinite},
        {"alpha not a number", [](FilmInputs& f, double n) { f.alpha = n; }, FilmProblem::PressureViscosityNotFinite},
        {"speed infinite", [](FilmInputs& f, double) { f.speed1 = kInf; }, FilmProblem::SpeedNotFinite},
        {"speed not a number", [](FilmInputs& f, double n) { f.speed2 = n; }, FilmProblem::SpeedNotFinite},
        {"roughness not a number", [](FilmInputs& f, double n) { f.Ra2 = n; }, FilmProblem::RoughnessNotFinite},
        {"roughness minus infinity", [](FilmInputs& f, double) { f.Ra1 = -kInf; }, FilmProblem::RoughnessNotFinite},
        // Subnormal numbers, whose products underflow to a film of 0: too small, and named.
        {"eta0 subnormal", [](FilmInputs& f, double) { f.eta0 = 5e-324; }, FilmProblem::ViscosityTooSmall},
        {"alpha subnormal", [](FilmInputs& f, double) { f.alpha = 1e-310; }, FilmProblem::PressureViscosityTooSmall},
        {"speed subnormal", [](FilmInputs& f, double) { f.speed1 = 5e-324; }, FilmProblem::SpeedTooSmall},
        {"roughness subnormal", [](FilmInputs& f, double) { f.Ra2 = 2e-310; }, FilmProblem::RoughnessTooSmall},
        // Normal numbers whose speed parameter underflows: no film of 0 as if nothing moved.
        {"eta0 and speed far below any bearing",
         [](FilmInputs& f, double) {
             f.eta0 = 1e-200;
             f.speed1 = f.speed2 = 1e-150;
         },
         FilmProblem::OutOfRange},
        {"grade with nu40 below nu100",
         [](FilmInputs& f, double) {
             f.grade = LubricantGrade{"x", 5, 10, 870, 2e-8};
         },
         FilmProblem::GradeViscosities},
        {"grade too thin for the Walther line",
         [](FilmInputs& f, double) {
             f.grade = LubricantGrade{"x", 1, 0.2, 870, 2e-8};
         },
         FilmProblem::GradeViscosities},
        {"grade without density",
         [](FilmInputs& f, double) {
             f.grade = LubricantGrade{"x", 46, 6.8, 0, 2e-8};
         },
         FilmProblem::GradeDensity},
        {"grade without alpha",
         [](FilmInputs& f, double) {
             f.grade = LubricantGrade{"x", 46, 6.8, 879, 0};
         },
         FilmProblem::PressureViscosity},
        {"grade far too hot",
         [](FilmInputs& f, double) {
             f.grade = LubricantGrade{"x", 46, 6.8, 879, 2e-8};
             f.temperature = 400;
         },
         FilmProblem::TemperatureOutOfRange},
        // Numbers a double cannot hold: said as such, not as a contact without results.
        {"alpha far beyond any oil", [](FilmInputs& f, double) { f.alpha = 1e300; }, FilmProblem::OutOfRange},
        {"speeds whose sum overflows", [](FilmInputs& f, double) { f.speed1 = f.speed2 = 1e308; },
         FilmProblem::OutOfRange},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        FilmInputs f = filmInputsOf(t[0]);
        k.change(f, nan);
        const FilmResults r = filmThickness(f, c);
        EXPECT_FALSE(r.computed);
        EXPECT_EQ(r.problem, k.problem);
        EXPECT_EQ(r.central, 0);
        EXPECT_EQ(r.minimum, 0);
    }
}

TEST(Lubricant, WaltherLineThroughTheDataSheet) {
    // A mineral hydraulic oil of ISO VG 46 (Shell Tellus S2 M 46, typical values of the maker's
    // data sheet): 46 mm2/s at 40 C, 6.8 at 100 C, 580 at 0 C, 879 kg/m3 at 15 C.
    const LubricantGrade g{"ISO VG 46", 46, 6.8, 879, 2e-8};
    EXPECT_NEAR(waltherViscosity(g.nu40, g.nu100, 40), 46, 46 * 1e-12);
    EXPECT_NEAR(waltherViscosity(g.nu40, g.nu100, 100), 6.8, 6.8 * 1e-12);
    // The sheet's values are rounded to two figures (6.8 for 6.75 .. 6.85), which moves the line
    // at 0 C by about 2 %: 3 % is the accuracy the data allow.
    EXPECT_NEAR(waltherViscosity(g.nu40, g.nu100, 0), 580, 580 * 0.03);
    // Between the points the line falls steadily.
    double last = waltherViscosity(g.nu40, g.nu100, -50);
    for (double T = -40; T <= 250; T += 10) {
        const double nu = waltherViscosity(g.nu40, g.nu100, T);
        EXPECT_LT(nu, last) << T;
        last = nu;
    }

    // eta0 = nu rho with the density at the temperature.
    const LubricantState at40 = lubricantAt(g, 40);
    ASSERT_TRUE(at40.ok());
    const double rho40 = 879 * (1 - kLubricantExpansion * 25);
    EXPECT_NEAR(at40.rho, rho40, 1e-9);
    EXPECT_NEAR(at40.eta0, 46e-6 * rho40, 46e-6 * rho40 * 1e-12);
    EXPECT_EQ(at40.alpha, 2e-8);

    // The same film from the grade as from its eta0 typed.
    const ReferenceTable t = filmReference();
    ASSERT_TRUE(t.ok()) << t.error();
    FilmInputs byGrade = filmInputsOf(t[0]);
    byGrade.grade = g;
    byGrade.temperature = 40;
    FilmInputs typed = filmInputsOf(t[0]);
    typed.eta0 = at40.eta0;
    typed.alpha = at40.alpha;
    const FilmResults a = filmThickness(byGrade, contactOf(t[0]));
    const FilmResults b = filmThickness(typed, contactOf(t[0]));
    ASSERT_TRUE(a.computed && b.computed);
    EXPECT_TRUE(a.fromGrade);
    EXPECT_EQ(a.minimum, b.minimum);
    EXPECT_EQ(a.lubricant.nu, at40.nu);
}
