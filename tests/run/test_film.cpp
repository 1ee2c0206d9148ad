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

const char* const kRowNames[] = {"ball on inner race",       "ball on inner race along a",
                                 "steel ball on glass disc", "crossed ellipsoids",
                                 "roller on inner race",     "roller in outer race",
                                 "ball in close groove",     "ball at 40 degrees, opposite speeds"};

FilmInputs filmInputsOf(const ReferenceTable::Row& row) {
    FilmInputs f;
    f.speed1 = row["u1"];
    f.speed2 = row["u2"];
    f.entrainment = row["along_a"] != 0 ? Entrainment::AlongA : Entrainment::AlongB;
    if (row["along_a"] == 0 && row["entrain_angle"] != 0) {
        f.entrainment = Entrainment::AtAngle;
        f.entrainmentAngle = row["entrain_angle"];
    }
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
        expectRelative(row["k"], f.ellipticity, tol, "k across over along");
        const FilmFormula formulas[] = {FilmFormula::PanHamrock, FilmFormula::HamrockDowson, FilmFormula::Chittenden};
        EXPECT_EQ(f.formula, formulas[int(row["formula"])]);
        // Speeds of either sign: the mean entrains, the difference slides.
        expectRelative((row["u1"] + row["u2"]) / 2, f.speed, 1e-15, "u");
        EXPECT_EQ(f.sliding, row["u1"] - row["u2"]);
        expectRelative(std::fabs(row["u1"] - row["u2"]) / f.speed, f.slideToRoll, 1e-15, "slide-to-roll");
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
        // Every row lies inside the range of the formula it uses: Hamrock-Dowson for k = 6.27
        // along b, Chittenden et al. along a (k = 1/6.27), for k = 11 and at 40 degrees.
        EXPECT_TRUE(r.film.ellipticityInRange);
        bool warned = false;
        for (const RunWarning& w : r.warnings)
            warned = warned || w.kind == WarningKind::FilmEllipticity;
        EXPECT_FALSE(warned);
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

    // Two smooth surfaces have no film parameter and suggest nothing; without entrainment
    // (u <= 0) no film is built.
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
    EXPECT_FALSE(z.computed);
    EXPECT_EQ(z.problem, FilmProblem::Speed);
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
        {"speeds cancel", [](FilmInputs& f, double) { f.speed2 = -f.speed1; }, FilmProblem::Speed},
        {"entrainment backwards", [](FilmInputs& f, double) { f.speed2 = -1.01 * f.speed1; }, FilmProblem::Speed},
        {"angle not a number",
         [](FilmInputs& f, double n) {
             f.entrainment = Entrainment::AtAngle;
             f.entrainmentAngle = n;
         },
         FilmProblem::EntrainmentAngle},
        {"negative friction",
         [](FilmInputs& f, double) {
             f.flash = FlashInputs{-0.1, 40, {}, {}, {}};
         },
         FilmProblem::Flash},
        {"body without conductivity",
         [](FilmInputs& f, double) {
             f.flash = FlashInputs();
             f.flash->body2.conductivity = 0;
         },
         FilmProblem::Flash},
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
        {"speed parameter that overflows",
         [](FilmInputs& f, double) {
             f.eta0 = 1e300;
             f.speed1 = f.speed2 = 1e300;
         },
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

TEST(Lubricant, PressureViscosityOfTheOilClassAtItsTemperature) {
    // Gold et al. (2001), alpha = s nu^t (1/GPa, mm2/s), by hand: a mineral oil of 46 mm2/s has
    // 9.904 x 46^0.139 = 16.863 / GPa; a PAO of 46 mm2/s 7.382 x 46^0.1335 = 12.307; a
    // polyglycol 4.386 x 46^0.1862 = 8.947.
    struct Case {
        OilClass oil;
        double nu, alphaPerGPa;
    } cases[] = {{OilClass::Mineral, 46, 16.86297},
                 {OilClass::Polyalphaolefin, 46, 12.30700},
                 {OilClass::Polyglycol, 46, 8.94693},
                 {OilClass::Mineral, 6.8, 12.92794},
                 {OilClass::None, 46, 0},
                 {OilClass::Mineral, 0, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(goldPressureViscosity(c.oil, c.nu) * 1e9, c.alphaPerGPa, 2e-4) << oilClassName(c.oil) << c.nu;

    // The shipped mineral grades inside the range published for mineral oils: 15 to 19 / GPa at
    // 40 C (Gold et al.'s measurements scatter about 10 % around the fit, 18-25 in other
    // sources) and 11 to 15 / GPa at 100 C; alpha falls with the temperature.
    const LubricantGrade grades[] = {{"VG 22", 22, 4.3, 866, 2e-8, OilClass::Mineral},
                                     {"VG 100", 100, 11.1, 891, 2e-8, OilClass::Mineral}};
    for (const LubricantGrade& g : grades) {
        SCOPED_TRACE(g.name);
        const LubricantState at40 = lubricantAt(g, 40), at100 = lubricantAt(g, 100);
        ASSERT_TRUE(at40.ok() && at100.ok());
        EXPECT_TRUE(at40.alphaOfClass);
        EXPECT_GE(at40.alpha, 15e-9);
        EXPECT_LE(at40.alpha, 19e-9);
        EXPECT_GE(at100.alpha, 11e-9);
        EXPECT_LE(at100.alpha, 15e-9);
        EXPECT_NEAR(at100.alpha, goldPressureViscosity(OilClass::Mineral, g.nu100), at100.alpha * 1e-8);
    }
    // Without a class the list's alpha stays, at every temperature.
    const LubricantState plain = lubricantAt(LubricantGrade{"x", 46, 6.8, 879, 2e-8}, 90);
    EXPECT_EQ(plain.alpha, 2e-8);
    EXPECT_FALSE(plain.alphaOfClass);

    OilClass c = OilClass::None;
    EXPECT_TRUE(oilClassOfName("Mineral", c));
    EXPECT_EQ(c, OilClass::Mineral);
    EXPECT_TRUE(oilClassOfName("pao", c));
    EXPECT_EQ(c, OilClass::Polyalphaolefin);
    EXPECT_TRUE(oilClassOfName("", c));
    EXPECT_EQ(c, OilClass::None);
    EXPECT_FALSE(oilClassOfName("whale oil", c));
}

TEST(Lubricant, TemperatureViscosityCoefficientOfTheWaltherLine) {
    // beta = -d ln(nu rho)/dT. Independently of the program's difference: the Walther line
    // loglog(nu + 0.7) = A - B log T (its small correction is below 1e-9 at these viscosities)
    // gives d ln nu / dT = -B ln(nu + 0.7) / (T ln 10) (nu + 0.7) / nu... with
    // B = (loglog Z40 - loglog Z100) / (log T100 - log T40), and the density adds
    // beta_rho / (1 - beta_rho (T - 15)).
    const LubricantGrade g{"VG 68", 68, 8.6, 886, 2e-8};
    for (double T : {20.0, 40.0, 70.0, 100.0, 150.0}) {
        SCOPED_TRACE(T);
        auto ll = [](double nu) { return std::log10(std::log10(nu + 0.7)); };
        const double B = (ll(68) - ll(8.6)) / (std::log10(373.15) - std::log10(313.15));
        const double nu = waltherViscosity(68, 8.6, T);
        const double z = nu + 0.7;
        // d/dT of log10 log10 z = -B / (T ln 10); d log10 log10 z = dz / (z ln z ln 10).
        const double dzdT = -B / ((T + 273.15) * std::log(10.0)) * z * std::log(z) * std::log(10.0);
        const double expected = -dzdT / nu + kLubricantExpansion / (1 - kLubricantExpansion * (T - 15));
        const LubricantState s = lubricantAt(g, T);
        ASSERT_TRUE(s.ok());
        EXPECT_NEAR(s.beta, expected, expected * 2e-4);
    }
}

TEST(FilmThermal, GuptaFactorAgainstTheHandComputedFormula) {
    // phi_T = (1 - 13.2 (p0/E') L^0.42) / (1 + 0.213 (1 + 2.23 SRR^0.83) L^0.64), by hand:
    // p0/E' = 0.005, L = 1, SRR = 0: 0.934 / 1.213 = 0.769992; SRR = 1: 0.934 / 1.68799 =
    // 0.553321; L = 0.1, SRR = 0.5: 1 - 0.066 x 0.380189 = 0.974907 over
    // 1 + 0.213 x 2.254440 x 0.229087 = 1.110006, giving 0.878290. Without heating it is 1.
    struct Case {
        double pOverE, L, srr, factor;
    } cases[] = {{0.005, 1, 0, 0.769992}, {0.005, 1, 1, 0.553321}, {0.005, 0.1, 0.5, 0.878290}, {0.005, 0, 2, 1}};
    for (const Case& c : cases)
        EXPECT_NEAR(guptaThermalFactor(c.pOverE, c.L, c.srr), c.factor, 2e-6) << c.L << " " << c.srr;
    // Beyond the fit the numerator is not above 0: no negative film.
    EXPECT_EQ(guptaThermalFactor(0.02, 1e4, 0), 0);
    // L = beta eta0 u^2 / K.
    EXPECT_NEAR(thermalLoading(0.03, 0.02, 10, 0.14), 0.03 * 0.02 * 100 / 0.14, 1e-15);
}

TEST(FilmThermal, BallBearingAt70CWithTheGradesAlphaAndTheThermalFactor) {
    // The ball of the reference table in an ISO VG 68 mineral oil at 70 C: the film with the
    // fixed 20 / GPa, with alpha(T) of the oil class, and thermally reduced. alpha(70 C) =
    // 9.904 nu^0.139 with nu(70 C) about 20.0 mm2/s: 15.0 / GPa, which thins the minimum film by
    // (15.0 / 20)^0.49, about 13 %; the factor then takes about 11 % more at 6 m/s.
    const ReferenceTable t = filmReference();
    ASSERT_TRUE(t.ok()) << t.error();
    FilmContact c = contactOf(t[0]);
    c.p0 = 2.0e9;
    FilmInputs f = filmInputsOf(t[0]);
    f.temperature = 70;
    f.grade = LubricantGrade{"VG 68", 68, 8.6, 886, 2e-8};
    const FilmResults fixed = filmThickness(f, c);
    f.grade->oilClass = OilClass::Mineral;
    const FilmResults byClass = filmThickness(f, c);
    ASSERT_TRUE(fixed.computed && byClass.computed);
    const double nu = waltherViscosity(68, 8.6, 70);
    EXPECT_NEAR(nu, 20.0, 0.1);
    const double alpha = 9.904e-9 * std::pow(nu, 0.139);
    EXPECT_NEAR(byClass.lubricant.alpha, alpha, alpha * 1e-12);
    expectRelative(fixed.minimum * std::pow(alpha / 2e-8, 0.49), byClass.minimum, 1e-12, "alpha(T)");
    EXPECT_LT(byClass.minimum / fixed.minimum, 0.9);
    // The thermal factor from the grade's own beta and conductivity, and lambda from the
    // corrected film.
    ASSERT_TRUE(byClass.thermalComputed);
    const double Ep = reducedModulus(c.E1, c.nu1, c.E2, c.nu2);
    const double L = byClass.lubricant.beta * byClass.lubricant.eta0 * 36 / kOilConductivityDefault;
    EXPECT_NEAR(byClass.thermalLoading, L, L * 1e-12);
    const double phi = guptaThermalFactor(2.0e9 / Ep, L, 0);
    EXPECT_NEAR(byClass.thermalFactor, phi, 1e-15);
    EXPECT_LT(phi, 1);
    EXPECT_EQ(byClass.minimumThermal, byClass.minimum * phi);
    EXPECT_EQ(byClass.centralThermal, byClass.central * phi);
    expectRelative(byClass.minimumThermal / byClass.combinedRoughness, byClass.lambda, 1e-15, "lambda");
    std::printf("ball at 70 C: h_min %.4g m at 20/GPa, %.4g m at alpha(T) = %.4g/GPa, %.4g m with phi_T = %.4f "
                "(L = %.4g)\n",
                fixed.minimum, byClass.minimum, byClass.lubricant.alpha * 1e9, byClass.minimumThermal, phi, L);
}

namespace {

// Jaeger's fast-moving source: a point of the surface under the semi-elliptical flux
// q0 sqrt(1 - s^2) (s in semi-widths) reaches (q0 / K) sqrt(kappa l / (pi V)) I(x),
// I(x) = integral from -1 to x of sqrt(1 - s^2) / sqrt(x - s) ds; its largest value, by the
// midpoint rule in t = sqrt(x - s) over a fine grid of x.
double largestJaegerIntegral() {
    double best = 0;
    for (int i = 0; i <= 2000; ++i) {
        const double x = -1 + 2.0 * i / 2000;
        const double T = std::sqrt(x + 1);
        const int n = 4000;
        double sum = 0;
        for (int k = 0; k < n; ++k) {
            const double tt = (k + 0.5) * T / n, s = x - tt * tt;
            sum += 2 * std::sqrt(std::max(0.0, 1 - s * s)) * T / n;
        }
        best = std::max(best, sum);
    }
    return best;
}

} // namespace

TEST(FlashTemperature, SourcesAgainstJaegerBlokAndTianKennedy) {
    const double pi = 3.14159265358979;
    const double I = largestJaegerIntegral();
    EXPECT_NEAR(I, 2.1883, 2e-4);
    // A circular Hertzian source at rest: the centre of the disc reaches the integral of q(r) dr
    // / K = (pi / 4) q0 a / K = (3 pi / 8) q_mean a / K; Tian & Kennedy's 2.32 / sqrt(1.234 pi).
    EXPECT_NEAR(flashFactor(HeatSource::Spot, 0), 3 * pi / 8, 3 * pi / 8 * 1e-3);
    // Fast: q0 = 1.5 q_mean and l / sqrt(2 Pe) = sqrt(kappa l / V): F sqrt(pi Pe) = 1.5 I / sqrt 2.
    EXPECT_NEAR(flashFactor(HeatSource::Spot, 1e5) * std::sqrt(pi * 1e5), 1.5 * I / std::sqrt(2.0), 2e-3);
    EXPECT_NEAR(flashFactor(HeatSource::Band, 20) * std::sqrt(pi * 20), 1.5 * I / std::sqrt(2.0), 2e-3);

    // Blok's line contact: equal temperatures share the heat so that
    // theta = (1.5 I / sqrt(pi)) mu p_mean |u1 - u2| sqrt(l) / (B1 sqrt(u1) + B2 sqrt(u2)),
    // B = sqrt(K rho c); a gear mesh, steel on steel, 10 and 4 m/s, 1.2 GPa mean, l = 0.3 mm.
    const BodyThermal steel;
    BodyThermal bronze{60, 8800, 380};
    struct Case {
        double u1, u2;
        BodyThermal b2;
    } cases[] = {{10, 4, steel}, {10, 4, bronze}, {25, 20, steel}};
    for (const Case& k : cases) {
        const double mu = 0.05, p = 1.2e9, l = 3e-4;
        const FlashResult r = flashTemperature(HeatSource::Band, l, p, mu, k.u1, k.u2, steel, k.b2);
        const double B1 = std::sqrt(steel.conductivity * steel.density * steel.specificHeat);
        const double B2 = std::sqrt(k.b2.conductivity * k.b2.density * k.b2.specificHeat);
        const double theta = 1.5 * I / std::sqrt(pi) * mu * p * std::fabs(k.u1 - k.u2) * std::sqrt(l) /
                             (B1 * std::sqrt(k.u1) + B2 * std::sqrt(k.u2));
        EXPECT_NEAR(r.rise, theta, theta * 2e-3) << k.u1 << " " << k.u2;
        EXPECT_TRUE(r.inRange);
        std::printf("Blok band %g/%g m/s: %.2f K here, %.2f K closed form (Pe %.0f, %.0f)\n", k.u1, k.u2, r.rise, theta,
                    r.peclet1, r.peclet2);
    }
    // A surface that stands still under a band takes no share, and a slow one leaves the form's
    // range; pure rolling makes no heat.
    const FlashResult still = flashTemperature(HeatSource::Band, 3e-4, 1e9, 0.05, 1e-4, 0, steel, steel);
    EXPECT_FALSE(still.inRange);
    EXPECT_EQ(flashTemperature(HeatSource::Band, 3e-4, 1e9, 0.05, 5, 5, steel, steel).rise, 0);
    // A circular spot on two equal bodies at rest and very slow: both at the stationary value,
    // each taking half the heat: theta = (3 pi / 8) (q / 2) a / K.
    const FlashResult slow = flashTemperature(HeatSource::Spot, 1e-4, 1e9, 0.1, 1e-7, -1e-7, steel, steel);
    const double q = 0.1 * 1e9 * 2e-7;
    EXPECT_NEAR(slow.rise, 3 * pi / 8 * q / 2 * 1e-4 / steel.conductivity, 1e-3 * slow.rise);
}
