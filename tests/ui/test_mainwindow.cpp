// The main window as a whole: start-up with exactly one calculation, the point
// panel showing the engine's numbers, the load options, the angle check, the
// language switch and closing.
#include "test_mainwindow_fixture.h"

#include "engine/pointcontact.h"
#include "language/languagetable.h"
#include "mainwindow/validity.h"
#include "run/rules/tangentialload.h"
#include "run/resulttexts.h"
#include "mainwindow/showresults.h"
#include "support/errorlog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

using namespace calvoro;
using namespace calvoro::testing;

namespace {

QString shown(double siValue, DisplayQuantity q) {
    return QLatin1Char(' ') + formatResult(true, siValue, q).number + QLatin1Char(' ');
}

TEST_F(MainWindowTest, StartUpCalculatesOnceWithTheFirstStartDefaults) {
    EXPECT_EQ(w->session().calculationCount(), 1);
    EXPECT_TRUE(w->calcEnabled());
    EXPECT_FALSE(w->formLoading());
    EXPECT_TRUE(w->session().unitsSI());
    EXPECT_EQ(get<QComboBox>("cboTaal")->currentText(), QStringLiteral("English"));

    // The same geometry through an engine of our own.
    CalculationInputs in;
    in.dblR11 = 0.015, in.dblR12 = 0.010, in.dblR21 = 0.020, in.dblR22 = -0.022;
    in.dblE1 = 210e9, in.dblE2 = 200e9, in.dblNu1 = 0.29, in.dblNu2 = 0.3;
    in.dblFn = 6, in.dblLength = 0.015, in.dblD1 = in.dblD2 = 0.005;
    CalculationOptions opt;
    opt.dblLoadFactor1 = opt.dblLoadFactor2 = 0;
    CalculationResults r;
    PointContactEngine engine;
    ASSERT_TRUE(engine.calcHertz(in, opt, r));
    ASSERT_GT(r.dblRadiusA, r.dblRadiusB);

    ASSERT_TRUE(get<QWidget>("prmCircular")->isVisibleTo(w.get()));
    EXPECT_EQ(get<QLabel>("lblRadiusA")->text(), shown(r.dblRadiusA, DisplayQuantity::SmallLength));
    EXPECT_EQ(get<QLabel>("lblRadiusB")->text(), shown(r.dblRadiusB, DisplayQuantity::SmallLength));
    EXPECT_EQ(get<QLabel>("lblContactRadUnitA")->text(),
              formatResult(true, r.dblRadiusA, DisplayQuantity::SmallLength).unit);
    EXPECT_EQ(get<QLabel>("lblSigmaMax")->text(), shown(r.dblSigmaMax, DisplayQuantity::Stress));
    EXPECT_EQ(get<QLabel>("lblMaxShear1")->text(), shown(r.dShearMax1, DisplayQuantity::Stress));
    EXPECT_EQ(get<QLabel>("lblMaxVonMises1")->text(), shown(r.dMisesMax1, DisplayQuantity::Stress));
    EXPECT_EQ(get<QLabel>("lblTensileA1")->text(), shown(r.dblTensA1, DisplayQuantity::Stress));
    EXPECT_EQ(get<QLabel>("lblCxyzResult_0")->text(), shown(r.dblDelta, DisplayQuantity::SmallLength));
    EXPECT_EQ(get<QLabel>("lblCz")->text(), shown(r.dblCz, DisplayQuantity::Stiffness));
    EXPECT_EQ(get<QLabel>("lblEn")->text(), shown(r.dblEnergy, DisplayQuantity::Energy));
    // Tooltips: the mean pressure p0 / 1.5, and the Tresca stress as twice the shown shear stress.
    const ShownValue mean = formatMeanPressure(true, r.dblSigmaMax);
    EXPECT_EQ(get<QLabel>("lblSigmaMax")->toolTip(),
              QStringLiteral("Average stress = ") + mean.number + QStringLiteral("  ") + mean.unit);
    const double shear = formatResult(true, r.dShearMax1, DisplayQuantity::Stress).number.toDouble();
    EXPECT_EQ(get<QLabel>("lblMaxShear1")->toolTip(),
              QStringLiteral("Tresca: ") + QString::number(2 * shear, 'g', 15) + QStringLiteral(" MPa"));
    EXPECT_TRUE(get<QLabel>("lblDepthShear")->text().startsWith(QStringLiteral("Max. shear stress: Z1= ")));

    // Body 2: its own rows, its depths and bold titles.
    get<QRadioButton>("optBody12_2")->click();
    EXPECT_FALSE(get<QLabel>("lblMaxShear1")->isVisibleTo(w.get()));
    EXPECT_TRUE(get<QLabel>("lblMaxShear2")->isVisibleTo(w.get()));
    EXPECT_EQ(get<QLabel>("lblMaxShear2")->text(), shown(r.dShearMax2, DisplayQuantity::Stress));
    EXPECT_TRUE(get<QLabel>("lblDepthShear")->text().startsWith(QStringLiteral("Max. shear stress: Z2= ")));
    EXPECT_TRUE(get<QLabel>("lblPic_12")->font().bold());
    EXPECT_FALSE(get<QLabel>("lblPic_11")->font().bold());
}

// A force typed while other inputs changed without a point run (an angle out of range, a
// line contact) must not reuse the axis ratio of the older geometry: the results are those
// of a fresh engine.
TEST_F(MainWindowTest, ForceChangeAfterOtherChangesSolvesTheGeometryAgain) {
    const struct {
        const char* name;
        std::function<void()> steps;
    } cases[] = {
        {"angle_out_of_range_in_between",
         [this] {
             QLineEdit* angle = box("txtAngle");
             retype(angle, QStringLiteral("45"));
             typeText(angle, QStringLiteral("1")); // 451 degrees: no engine run
             retype(box("txtFn"), QStringLiteral("7"));
             sendKey(angle, Qt::Key_Home, QString());
             sendKey(angle, Qt::Key_Delete, QString()); // 51 degrees in one stroke
         }},
        {"radius_changed_in_a_line_contact",
         [this] {
             get<QRadioButton>("optLine")->click();
             retype(box("txtFn"), QStringLiteral("7"));
             retype(box("txtR11"), QStringLiteral("40"));
             get<QRadioButton>("optSpherical")->click();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w = std::make_unique<MainCalvoro>(services);
        c.steps();
        ASSERT_TRUE(w->session().calcOK());
        CalculationOptions opt;
        opt.dblLoadFactor1 = opt.dblLoadFactor2 = 0;
        CalculationResults r;
        PointContactEngine engine;
        ASSERT_TRUE(engine.calcHertz(w->session().inputs(), opt, r));
        EXPECT_DOUBLE_EQ(w->session().results().a, r.dblRadiusA);
        EXPECT_DOUBLE_EQ(w->session().results().b, r.dblRadiusB);
        EXPECT_DOUBLE_EQ(w->session().results().p0, r.dblSigmaMax);
    }
}

TEST_F(MainWindowTest, AngleOutOfRange) {
    retype(box("txtAngle"), QStringLiteral("361"));
    EXPECT_EQ(get<QLabel>("lblErrorMessage")->text(), QStringLiteral("-360 > Angle > 360 degrees"));
    EXPECT_FALSE(get<QWidget>("prmCircular")->isVisibleTo(w.get()));
    EXPECT_TRUE(w->calcEnabled()) << "the angle check switches recalculation off for one run only";
    retype(box("txtAngle"), QStringLiteral("-360"));
    EXPECT_TRUE(get<QWidget>("prmCircular")->isVisibleTo(w.get()));
    EXPECT_TRUE(w->session().calcOK());
}

// A radius too small for the calculation's arithmetic is named in the results, and a language
// switch says it again in the new language, where the captions once put "No valid results." over
// it; a valid radius again brings the results back.
TEST_F(MainWindowTest, AnInputTooSmallToCalculateWithIsNamedInEitherLanguage) {
    retype(box("txtR11"), QStringLiteral("0.00000000000000000000000000001"));
    EXPECT_FALSE(w->session().calcOK());
    EXPECT_EQ(
        get<QLabel>("lblErrorMessage")->text(),
        QStringLiteral("Radius 1x is too small to calculate with: its size is below 1E-30 in SI units (m, N, Pa)."));
    get<QComboBox>("cboTaal")->setCurrentIndex(1);
    EXPECT_EQ(get<QLabel>("lblErrorMessage")->text(),
              QStringLiteral("Radius 1x is te klein om mee te rekenen: kleiner dan 1E-30 in SI-eenheden (m, N, Pa)."));
    get<QComboBox>("cboTaal")->setCurrentIndex(0);
    EXPECT_TRUE(get<QLabel>("lblErrorMessage")->text().startsWith(QStringLiteral("Radius 1x is too small")));
    retype(box("txtR11"), QStringLiteral("15"));
    EXPECT_TRUE(w->session().calcOK());
    EXPECT_TRUE(get<QWidget>("prmCircular")->isVisibleTo(w.get()));
}

// The first-start ellipse (a along y) turned against the bodies' axes: the two tangential
// stiffnesses are named after a and b, in both languages; aligned again they are x and y.
TEST_F(MainWindowTest, StiffnessCaptionsOfATurnedEllipseNameTheSemiAxes) {
    ASSERT_FALSE(w->session().largerAxisAlongX());
    auto caption = [this](const char* name) { return get<QLabel>(name)->text(); };
    retype(box("txtAngle"), QStringLiteral("30"));
    ASSERT_TRUE(w->session().calcOK());
    EXPECT_EQ(caption("lblCxyz_1"), QStringLiteral("Tangential stiffness Cb"));
    EXPECT_EQ(caption("lblCxyz_2"), QStringLiteral("Tangential stiffness Ca"));
    get<QComboBox>("cboTaal")->setCurrentIndex(1);
    EXPECT_EQ(caption("lblCxyz_1"), QStringLiteral("Tangentiele stijfheid Cb"));
    get<QComboBox>("cboTaal")->setCurrentIndex(0);
    EXPECT_EQ(caption("lblCxyz_1"), QStringLiteral("Tangential stiffness Cb"));
    retype(box("txtAngle"), QStringLiteral("0"));
    EXPECT_EQ(caption("lblCxyz_1"), QStringLiteral("Tangential stiffness Cx"));
    EXPECT_EQ(caption("lblCxyz_2"), QStringLiteral("Tangential stiffness Cy"));
}

TEST_F(MainWindowTest, TangentialForceOffersTheSlipOptionsWithFriction) {
    // The first-start ellipse has a along y: the shown stiffnesses are the engine's exchanged.
    ASSERT_FALSE(w->session().largerAxisAlongX());
    auto text = [this](const char* name) { return get<QLabel>(name)->text().toStdString(); };
    const std::string cx = text("lblCxyzResult_1");
    const std::string cy = text("lblCxyzResult_2");
    ASSERT_NE(cx, cy);
    auto* traction = get<QCheckBox>("chkTraction");
    traction->click();
    // Without friction the tangential force leaves the stiffness rows, and their values, as they were.
    EXPECT_EQ(text("lblCxyzResult_1"), cx);
    EXPECT_EQ(text("lblCxyzResult_2"), cy);
    // Friction 0 carries no traction: a second run under the tangential force shows the
    // stiffnesses of its force, in the same rows as without the force.
    retype(box("txtFn"), QStringLiteral("7"));
    const std::string cx7 = text("lblCxyzResult_1");
    EXPECT_NE(cx7, cx);
    traction->click();
    EXPECT_EQ(text("lblCxyzResult_1"), cx7) << "a second run under the tangential force";
    traction->click();
    retype(box("txtFn"), QStringLiteral("6"));
    // Sliding is chosen at first; all three options are offered.
    EXPECT_TRUE(get<QRadioButton>("optSlip_0")->isChecked());
    for (const char* option : {"optSlip_0", "optSlip_1", "optSlip_2"})
        EXPECT_TRUE(get<QRadioButton>(option)->isVisibleTo(w.get())) << option;
    EXPECT_TRUE(box("txtFriction")->isVisibleTo(w.get()));
    EXPECT_FALSE(box("txtFtan")->isVisibleTo(w.get())) << "sliding takes no force";
    EXPECT_TRUE(get<QLabel>("lblCxyzResult_1")->isVisibleTo(w.get()));
    retype(box("txtFriction"), QStringLiteral("0.3"));
    EXPECT_DOUBLE_EQ(w->session().inputs().uFric, 0.3);
    EXPECT_FALSE(get<QLabel>("lblCxyzResult_1")->isVisibleTo(w.get())) << "horizontal stiffness hidden with friction";
    traction->click();
    EXPECT_EQ(w->session().inputs().uFric, 0.0);
    EXPECT_TRUE(get<QLabel>("lblCxyzResult_1")->isVisibleTo(w.get()));
}

// Each option reaches the session the moment its control changes, not only when a run, the
// report or the settings file asks for it: also while recalculation is off.
TEST_F(MainWindowTest, OptionsReachTheSessionAtOnce) {
    const SessionOptions& o = w->session().options();
    struct Step {
        const char* name;
        std::function<void()> act;
        std::function<bool()> holds;
    };
    const Step steps[] = {
        {"tangential load on", [this] { get<QCheckBox>("chkTraction")->click(); }, [&o] { return o.tangentialLoad; }},
        {"full slip chosen", [] {}, [&o] { return o.slipMode == 0; }},
        {"tangential load off", [this] { get<QCheckBox>("chkTraction")->click(); }, [&o] { return !o.tangentialLoad; }},
        {"R1y infinite", [this] { get<QCheckBox>("chkInf12")->click(); }, [&o] { return o.infinite12; }},
        {"R1y finite again", [this] { get<QCheckBox>("chkInf12")->click(); }, [&o] { return !o.infinite12; }},
        {"rolling", [this] { get<QRadioButton>("optStatic_1")->click(); }, [&o] { return o.rolling; }},
        {"tractive rolling", [this] { get<QRadioButton>("optFree_1")->click(); }, [&o] { return !o.freeRolling; }},
        {"free rolling", [this] { get<QRadioButton>("optFree_0")->click(); }, [&o] { return o.freeRolling; }},
        {"static", [this] { get<QRadioButton>("optStatic_0")->click(); }, [&o] { return !o.rolling; }},
        {"lubrication regime", [this] { get<QComboBox>("cboLubrication")->setCurrentIndex(2); },
         [&o] { return o.lubrication == 2; }},
        {"material of body 2", [this] { get<QComboBox>("cboMatList2")->setCurrentIndex(3); },
         [this] { return w->session().materialIndex(2) == 3; }},
        {"line contact", [this] { get<QRadioButton>("optLine")->click(); }, [&o] { return o.lineContact; }},
        {"point contact", [this] { get<QRadioButton>("optSpherical")->click(); }, [&o] { return !o.lineContact; }},
    };
    for (bool calculating : {true, false}) {
        w->setCalcEnabled(calculating);
        for (const Step& step : steps) {
            SCOPED_TRACE(std::string(step.name) + (calculating ? "" : ", recalculation off"));
            step.act();
            EXPECT_TRUE(step.holds());
        }
    }
    w->setCalcEnabled(true);
}

TEST_F(MainWindowTest, RollingHidesTractionAndZeroesFriction) {
    get<QCheckBox>("chkTraction")->click();
    retype(box("txtFriction"), QStringLiteral("0.2"));
    ASSERT_DOUBLE_EQ(w->session().inputs().uFric, 0.2);
    get<QRadioButton>("optStatic_1")->click();
    EXPECT_FALSE(get<QCheckBox>("chkTraction")->isVisibleTo(w.get()));
    EXPECT_EQ(w->session().inputs().uFric, 0.0);
    EXPECT_TRUE(get<QWidget>("picFreeRolling_0")->isVisibleTo(w.get()));
    EXPECT_TRUE(w->session().calcOK());
    // The free-rolling stresses are shown in Pa and stay so when the panel is refilled.
    const double tzx = w->session().results().freeRollingAlongX().stress;
    EXPECT_GT(std::fabs(tzx), 1e6);
    const QString shownTzx = get<QLabel>("lblTzxMax")->text();
    w->FillResults(ContactKind::Point);
    EXPECT_EQ(get<QLabel>("lblTzxMax")->text(), shownTzx);
    get<QRadioButton>("optStatic_0")->click();
    EXPECT_TRUE(get<QCheckBox>("chkTraction")->isVisibleTo(w.get()));
    EXPECT_FALSE(get<QWidget>("picFreeRolling_0")->isVisibleTo(w.get()));
}

// The orthogonal shear rows stand while the contact rolls freely, in a point and in a line
// contact alike: tractive rolling has no free-rolling shear (the printed report and calvoro-cli
// leave it out as well), whichever option is switched first.
TEST_F(MainWindowTest, FreeRollingRowsOnlyWhileRollingFreely) {
    for (const char* contact : {"optSpherical", "optLine"}) {
        SCOPED_TRACE(contact);
        get<QRadioButton>(contact)->click();
        const char* rows = std::string(contact) == "optLine" ? "picFreeRolling_1" : "picFreeRolling_0";
        const struct {
            const char* option;
            bool shown;
        } steps[] = {{"optStatic_1", true},  {"optFree_1", false}, {"optStatic_0", false},
                     {"optStatic_1", false}, {"optFree_0", true},  {"optStatic_0", false}};
        for (const auto& step : steps) {
            SCOPED_TRACE(step.option);
            get<QRadioButton>(step.option)->click();
            ASSERT_TRUE(w->session().calcOK());
            EXPECT_EQ(get<QWidget>(rows)->isVisibleTo(w.get()), step.shown);
        }
    }
}

// Free rolling: the engine gives the orthogonal shear maxima divided by p0 in its own
// axes; the panel shows them in Pa, exchanged for x and y when a lies along x.
TEST_F(MainWindowTest, FreeRollingStressesFollowTheAxisOfA) {
    const struct {
        const char* name;
        double r11, r12, r21, r22; // mm
        bool adirX;
    } cases[] = {
        {"a_along_y", 15, 10, 20, -22, false},
        {"a_along_x", 30, 10, 30, 10, true},
    };
    get<QRadioButton>("optStatic_1")->click();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const char* boxes[4] = {"txtR11", "txtR12", "txtR21", "txtR22"};
        const double radii[4] = {c.r11, c.r12, c.r21, c.r22};
        for (int i = 0; i < 4; ++i)
            retype(box(boxes[i]), QString::number(radii[i]));
        ASSERT_EQ(w->session().largerAxisAlongX(), c.adirX);
        ASSERT_TRUE(w->session().calcOK());

        CalculationInputs in = w->session().inputs();
        CalculationOptions opt;
        opt.rolling = true;
        opt.freeRolling = true;
        opt.dblLoadFactor1 = opt.dblLoadFactor2 = 0;
        CalculationResults r;
        PointContactEngine engine;
        ASSERT_TRUE(engine.calcHertz(in, opt, r));
        const double p0 = r.dblSigmaMax;
        const double tzx = c.adirX ? r.dStressTzy * p0 : r.dStressTzx * p0;
        const double tzy = c.adirX ? r.dStressTzx * p0 : r.dStressTzy * p0;
        const double zx = c.adirX ? r.dTzyZ : r.dTzxZ;
        EXPECT_DOUBLE_EQ(w->session().results().freeRollingAlongX().stress, tzx);
        EXPECT_DOUBLE_EQ(w->session().results().freeRollingAlongY().stress, tzy);
        EXPECT_DOUBLE_EQ(w->session().results().freeRollingAlongX().depth, zx);
        EXPECT_EQ(get<QLabel>("lblTzxMax")->text(),
                  QStringLiteral(" +/- ") + formatResult(true, tzx, DisplayQuantity::Stress).number + QLatin1Char(' '));
    }
}

// Only free rolling computes the orthogonal shear stresses: tractive rolling shows none of
// an earlier run, and each free-rolling run is scaled by its own p0 exactly once.
TEST_F(MainWindowTest, FreeRollingStressesBelongToTheCurrentRun) {
    auto* rows = get<QWidget>("picFreeRolling_0");
    auto expectFreshFreeRolling = [this] {
        CalculationOptions opt;
        opt.rolling = true;
        opt.freeRolling = true;
        opt.dblLoadFactor1 = opt.dblLoadFactor2 = 0;
        CalculationResults r;
        PointContactEngine engine;
        ASSERT_TRUE(engine.calcHertz(w->session().inputs(), opt, r));
        ASSERT_FALSE(w->session().largerAxisAlongX()) << "first-start geometry: a along y, no exchange";
        EXPECT_DOUBLE_EQ(w->session().results().freeRollingAlongX().stress, r.dStressTzx * r.dblSigmaMax);
        EXPECT_DOUBLE_EQ(w->session().results().freeRollingAlongY().stress, r.dStressTzy * r.dblSigmaMax);
        EXPECT_DOUBLE_EQ(w->session().results().freeRollingAlongX().depth, r.dTzxZ);
        EXPECT_EQ(get<QLabel>("lblTzxMax")->text(),
                  QStringLiteral(" +/- ") +
                      formatResult(true, r.dStressTzx * r.dblSigmaMax, DisplayQuantity::Stress).number +
                      QLatin1Char(' '));
        EXPECT_EQ(get<QLabel>("lblTzyDepthRes")->text(),
                  QStringLiteral(" -") + formatResult(true, r.dTzyZ, DisplayQuantity::SmallLength).number +
                      QLatin1Char(' '));
    };
    get<QRadioButton>("optStatic_1")->click();
    ASSERT_TRUE(rows->isVisibleTo(w.get()));
    expectFreshFreeRolling();

    get<QRadioButton>("optFree_1")->click();
    for (const char* force : {"7", "8"}) {
        SCOPED_TRACE(force);
        retype(box("txtFn"), QString::fromLatin1(force));
        ASSERT_TRUE(w->session().calcOK());
        EXPECT_FALSE(rows->isVisibleTo(w.get())) << "tractive rolling computes no free-rolling stresses";
    }
    get<QRadioButton>("optFree_0")->click();
    EXPECT_TRUE(rows->isVisibleTo(w.get()));
    expectFreshFreeRolling();
    retype(box("txtFn"), QStringLiteral("9"));
    expectFreshFreeRolling();
}

// The results a slip option gives for the inputs, from engines of the test's own: sliding is
// the full-slip pipeline; partial slip and no slip are the tangential-force stage after it.
CalculationResults slipReference(const CalculationInputs& inputs, int slip, TangentialLoad& load) {
    CalculationInputs in = inputs;
    CalculationOptions opt;
    opt.dblLoadFactor1 = opt.dblLoadFactor2 = 0;
    opt.traction = true;
    opt.fullSlip = true;
    if (slip != kSlipFull)
        prepareEngineRun(slip, in.dblFtan, in, opt);
    CalculationResults r;
    PointContactEngine engine;
    EXPECT_TRUE(engine.calcHertz(in, opt, r));
    load = TangentialLoad();
    std::string message;
    if (slip != kSlipFull) {
        EXPECT_TRUE(applyTangentialLoadPoint(engine, in, opt, slip, in.dblFtan, r, load, message, EngineHost()))
            << message;
    }
    return r;
}

// Whatever the clicks (contact kind, tangential load off and on, rolling and static, units and
// language), the controls of the chosen slip option are the ones shown and the results are
// those of a fresh run of that option on the current inputs: none of another option stays.
TEST_F(MainWindowTest, TangentialLoadComputesTheChosenSlipOption) {
    const struct {
        const char* name;
        int slip; // the option chosen before the steps
        std::function<void()> steps;
    } cases[] = {
        {"sliding, line contact and back", kSlipFull,
         [this] {
             get<QRadioButton>("optLine")->click();
             EXPECT_TRUE(get<QWidget>("optSlip_1")->isVisibleTo(w.get())) << "in the line contact";
             EXPECT_FALSE(get<QWidget>("txtFtan")->isVisibleTo(w.get())) << "sliding takes no force";
             get<QRadioButton>("optSpherical")->click();
         }},
        {"partial slip, line contact and back", kSlipPartial,
         [this] {
             get<QRadioButton>("optLine")->click();
             EXPECT_TRUE(get<QWidget>("picSlipResultsLine")->isVisibleTo(w.get())) << "in the line contact";
             get<QRadioButton>("optSpherical")->click();
         }},
        {"partial slip selected, then a new force", kSlipFull,
         [this] {
             get<QRadioButton>("optSlip_1")->click();
             retype(box("txtFn"), QStringLiteral("8"));
         }},
        {"no slip selected, tangential load off and on", kSlipFull,
         [this] {
             get<QRadioButton>("optSlip_2")->click();
             get<QCheckBox>("chkTraction")->click();
             EXPECT_FALSE(get<QWidget>("picSlipResults")->isVisibleTo(w.get())) << "tangential load off";
             get<QCheckBox>("chkTraction")->click();
         }},
        {"no slip, then partial slip, then sliding", kSlipNone,
         [this] {
             get<QRadioButton>("optSlip_1")->click();
             get<QRadioButton>("optSlip_0")->click();
         }},
        {"partial slip, rolling and static", kSlipPartial,
         [this] {
             get<QRadioButton>("optStatic_1")->click();
             EXPECT_FALSE(get<QWidget>("txtFtan")->isVisibleTo(w.get())) << "rolling";
             EXPECT_FALSE(get<QWidget>("picSlipResults")->isVisibleTo(w.get())) << "rolling";
             get<QRadioButton>("optStatic_0")->click();
         }},
        {"no slip, imperial, Dutch and back", kSlipNone,
         [this] {
             get<QRadioButton>("OptImperial")->click();
             get<QComboBox>("cboTaal")->setCurrentIndex(1);
             get<QRadioButton>("OptSI")->click();
             get<QComboBox>("cboTaal")->setCurrentIndex(0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w = std::make_unique<MainCalvoro>(services);
        get<QCheckBox>("chkTraction")->click();
        retype(box("txtFriction"), QStringLiteral("0.3"));
        get<QRadioButton>(c.slip == kSlipFull      ? "optSlip_0"
                          : c.slip == kSlipPartial ? "optSlip_1"
                                                   : "optSlip_2")
            ->click();
        retype(box("txtFtan"), QStringLiteral("1"));
        c.steps();
        ASSERT_TRUE(get<QCheckBox>("chkTraction")->isChecked());
        // The session holds the option the buttons show.
        const int slip = w->session().options().slipMode;
        ASSERT_GE(slip, 0);
        ASSERT_LE(slip, 2);
        const char* const slipOptions[] = {"optSlip_0", "optSlip_1", "optSlip_2"};
        EXPECT_TRUE(get<QRadioButton>(slipOptions[slip])->isChecked());
        for (const char* option : {"optSlip_0", "optSlip_1", "optSlip_2"})
            EXPECT_TRUE(get<QWidget>(option)->isVisibleTo(w.get())) << option;
        EXPECT_EQ(box("txtFriction")->isVisibleTo(w.get()), slip != kSlipNone);
        EXPECT_EQ(box("txtFtan")->isVisibleTo(w.get()), slip != kSlipFull);
        EXPECT_EQ(get<QWidget>("picSlipResults")->isVisibleTo(w.get()), slip != kSlipFull);
        EXPECT_DOUBLE_EQ(w->session().inputs().uFric, slip == kSlipNone ? 0.0 : 0.3);

        TangentialLoad load;
        const CalculationResults r = slipReference(w->session().inputs(), slip, load);
        ASSERT_TRUE(w->session().calcOK());
        const RunResults& shownRes = w->session().results();
        EXPECT_DOUBLE_EQ(shownRes.p0, r.dblSigmaMax);
        EXPECT_DOUBLE_EQ(shownRes.maxima[0].shear.stress, r.dShearMax1);
        EXPECT_DOUBLE_EQ(shownRes.maxima[1].mises.stress, r.dMisesMax2);
        EXPECT_DOUBLE_EQ(shownRes.edgeTension[0].atB, r.dblTensB1);
        EXPECT_EQ(pointDepthText(shownRes), r.sDepth);
        EXPECT_EQ(get<QLabel>("lblMaxVonMises1")->text(), shown(r.dMisesMax1, DisplayQuantity::Stress));
        if (slip != kSlipFull) {
            EXPECT_EQ(get<QLabel>("lblStickA")->text(), shown(load.solution.dblStickA, DisplayQuantity::SmallLength));
            EXPECT_EQ(get<QLabel>("lblDeltaT")->text(), shown(load.solution.dblDeltaT, DisplayQuantity::SmallLength));
            EXPECT_EQ(get<QLabel>("lblCtLoad")->text(), shown(load.solution.dblCtLoad, DisplayQuantity::Stiffness));
        }
        // Without slip the edge stresses at the ends of b have no value to show; the end of a
        // keeps its normal-load value.
        EXPECT_EQ(get<QLabel>("lblTensileB1")->text() == QStringLiteral(" unbounded "), slip == kSlipNone);
        EXPECT_EQ(get<QLabel>("lblTensileA1")->text(), shown(r.dblTensA1, DisplayQuantity::Stress));
        EXPECT_NE(r.dblTensA1, 0);
    }
}

// Partial slip under a force of mu P or more slides: full-slip results, the force marked and
// the user told once; a force below mu P clears the mark and the message may come again.
TEST_F(MainWindowTest, PartialSlipBeyondTheFrictionLimitShowsFullSlip) {
    get<QCheckBox>("chkTraction")->click();
    retype(box("txtFriction"), QStringLiteral("0.3"));
    get<QRadioButton>("optSlip_1")->click();
    auto messagesShown = [&] {
        int n = 0;
        for (const QString& m : strip.shown)
            n += m.contains(QStringLiteral("Full slip:"));
        return n;
    };
    retype(box("txtFtan"), QStringLiteral("2")); // mu P = 1.8 N
    EXPECT_EQ(background(box("txtFtan")), invalidColour());
    EXPECT_EQ(messagesShown(), 1);
    EXPECT_TRUE(get<QLabel>("lblSlipNote")->text().startsWith(QStringLiteral("Full slip:")));
    EXPECT_EQ(get<QLabel>("lblStickA")->text(), QStringLiteral(" 0 "));
    EXPECT_TRUE(get<QLabel>("lblTangentialDisplacement")->text().endsWith(QStringLiteral("(at the onset of sliding)")));
    TangentialLoad load;
    EXPECT_EQ(pointDepthText(w->session().results()), slipReference(w->session().inputs(), kSlipFull, load).sDepth);

    // Typed over the selected text: the force never passes below mu P on the way.
    sendKey(box("txtFtan"), Qt::Key_A, QString(QChar(1)), Qt::ControlModifier);
    typeText(box("txtFtan"), QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(w->session().inputs().dblFtan, 3);
    EXPECT_EQ(messagesShown(), 1) << "shown once while the force stays beyond mu P";
    retype(box("txtFtan"), QStringLiteral("1"));
    EXPECT_EQ(background(box("txtFtan")), inputColour());
    EXPECT_FALSE(get<QLabel>("lblSlipNote")->isVisibleTo(w.get()));
    retype(box("txtFtan"), QStringLiteral("2"));
    EXPECT_EQ(messagesShown(), 2);
}

TEST_F(MainWindowTest, LubricationExcludesRoughness) {
    retype(box("txtRa1"), QStringLiteral("0.4"));
    retype(box("txtRa2"), QStringLiteral("0.3"));
    ASSERT_DOUBLE_EQ(w->session().inputs().dblRa1, 0.4e-6);
    auto* lub = get<QComboBox>("cboLubrication");
    lub->setCurrentIndex(1);
    EXPECT_EQ(box("txtRa1")->text(), QStringLiteral("0"));
    EXPECT_EQ(box("txtRa2")->text(), QStringLiteral("0"));
    EXPECT_EQ(w->session().inputs().dblRa1, 0.0);
    EXPECT_EQ(w->session().inputs().dblRa2, 0.0);
    // Roughness typed for both bodies resets the regime.
    retype(box("txtRa1"), QStringLiteral("0.4"));
    retype(box("txtRa2"), QStringLiteral("0.3"));
    EXPECT_EQ(lub->currentIndex(), 0);
}

TEST_F(MainWindowTest, LoadCyclesNeedRegimeAndBothCounts) {
    auto* lub = get<QComboBox>("cboLubrication");
    auto* c1 = get<QComboBox>("cboLoadCycles1");
    auto* c2 = get<QComboBox>("cboLoadCycles2");
    lub->setCurrentIndex(1);
    ASSERT_EQ(c1->count(), 5);
    const int runs = w->session().calculationCount();
    c1->setCurrentIndex(2);
    EXPECT_EQ(w->session().calculationCount(), runs) << "body 2 still at 0: no calculation";
    EXPECT_GT(w->session().loadFactor(1), 0.0);
    EXPECT_FALSE(get<QWidget>("prmHardnessResult")->isVisibleTo(w.get()));
    c1->setCurrentIndex(1);
    EXPECT_EQ(w->session().calculationCount(), runs);
    c2->setCurrentIndex(1);
    EXPECT_EQ(w->session().calculationCount(), runs + 1);
    EXPECT_TRUE(get<QWidget>("prmHardnessResult")->isVisibleTo(w.get()));

    // Another regime keeps the selected count where the new list has it.
    c1->setCurrentIndex(2); // "1E6" in boundary lubrication
    const double boundaryFactor = w->session().loadFactor(1);
    lub->setCurrentIndex(2); // mixed: "1E6" is entry 1
    EXPECT_EQ(c1->currentText(), QStringLiteral("1E6"));
    EXPECT_EQ(c1->currentIndex(), 1);
    EXPECT_EQ(c1->count(), 5);
    EXPECT_NE(w->session().loadFactor(1), boundaryFactor);

    lub->setCurrentIndex(0);
    EXPECT_EQ(c1->count(), 1);
    EXPECT_EQ(w->session().loadFactor(1), 0.0);
    EXPECT_FALSE(get<QWidget>("prmHardnessResult")->isVisibleTo(w.get()));
}

// The hardness: six numbers (0 where a scale does not apply), beyond every scale, or none.
TEST_F(MainWindowTest, HardnessFillsOrHidesThePanels) {
    auto* panel = get<QWidget>("prmHardnessResult");
    auto* linePanel = get<QWidget>("prmHardnessResultLine");
    // Results with a hardness, shown as the driver shows a run's results.
    auto showHardness = [this](HardnessState state, bool line) {
        RunResults r = w->session().results();
        r.contact = line ? ContactKind::Line : ContactKind::Point;
        r.hardness.state = state;
        r.hardness.body = {BodyHardness{100, 105, 0}, BodyHardness{120, 126, 20}};
        w->session().adoptResults(r);
    };
    showHardness(HardnessState::Values, false);
    EXPECT_TRUE(panel->isVisibleTo(w.get()));
    EXPECT_EQ(get<QLabel>("lblMinHardnessHB1")->text(), QStringLiteral(" 100 "));
    EXPECT_FALSE(get<QLabel>("lblMinHardnessHRC1")->isVisibleTo(panel)) << "a zero field is hidden";
    EXPECT_FALSE(get<QLabel>("lblHardnessHRC1")->isVisibleTo(panel));
    EXPECT_EQ(get<QLabel>("lblMinHardnessHRC2")->text(), QStringLiteral(" 20 "));
    EXPECT_TRUE(get<QLabel>("lblMinHardnessHRC2")->isVisibleTo(get<QWidget>("picHard2")));

    showHardness(HardnessState::Unrealistic, false);
    for (const char* name : {"lblMinHardnessHB1", "lblMinHardnessHV1", "lblMinHardnessHRC1", "lblMinHardnessHB2",
                             "lblMinHardnessHV2", "lblMinHardnessHRC2"})
        EXPECT_EQ(get<QLabel>(name)->text(), QStringLiteral(" 0 ")) << name;

    get<QRadioButton>("optLine")->click();
    showHardness(HardnessState::Values, true);
    EXPECT_TRUE(linePanel->isVisibleTo(w.get()));
    EXPECT_EQ(get<QLabel>("lblHV2Line")->text(), QStringLiteral(" 126 "));
    showHardness(HardnessState::Unrealistic, true);
    EXPECT_FALSE(linePanel->isVisibleTo(w.get()));
    for (const HardnessState none : {HardnessState::NotAsked, HardnessState::NoValue}) {
        showHardness(HardnessState::Values, false);
        showHardness(none, false);
        EXPECT_FALSE(panel->isVisibleTo(w.get()));
    }
}

TEST_F(MainWindowTest, LineContactShowsLineResults) {
    get<QRadioButton>("optLine")->click();
    EXPECT_TRUE(w->session().options().lineContact);
    EXPECT_TRUE(get<QWidget>("prmLine")->isVisibleTo(w.get()));
    EXPECT_FALSE(get<QWidget>("prmCircular")->isVisibleTo(w.get()));
    EXPECT_TRUE(box("txtLength")->isVisibleTo(w.get()));
    EXPECT_FALSE(box("txtAngle")->isVisibleTo(w.get()));
    EXPECT_GT(w->session().results().b, 0.0);
    EXPECT_EQ(get<QLabel>("lblContactWidth")->text(), shown(w->session().results().b, DisplayQuantity::SmallLength));
    EXPECT_EQ(get<QLabel>("lblMaxShearLine1")->text(),
              shown(w->session().results().maxima[0].shear.stress, DisplayQuantity::Stress));
    // Roughness texts belong to the contact kind.
    retype(box("txtRa1"), QStringLiteral("2"));
    get<QRadioButton>("optSpherical")->click();
    EXPECT_EQ(box("txtRa1")->text(), QStringLiteral("0"));
    EXPECT_TRUE(get<QWidget>("prmCircular")->isVisibleTo(w.get()));
    get<QRadioButton>("optLine")->click();
    EXPECT_EQ(box("txtRa1")->text(), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(w->session().inputs().dblRa1, 2e-6);
    // The hidden concave R2y of the point contact does not count in a line contact...
    retype(box("txtR11"), QStringLiteral("16"));
    EXPECT_DOUBLE_EQ(w->session().inputs().dblRa1, 2e-6);
    // ...a concave R2x does.
    retype(box("txtR21"), QStringLiteral("-40"));
    EXPECT_EQ(box("txtRa1")->text(), QStringLiteral("0"));
    EXPECT_EQ(w->session().inputs().dblRa1, 0.0);
    // The stiffness model needs convex bodies: approach, stiffness and energy become 0.
    ASSERT_TRUE(w->session().calcOK());
    EXPECT_EQ(w->session().results().stiffness, 0.0);
    EXPECT_EQ(w->session().results().energy, 0.0);
    EXPECT_EQ(get<QLabel>("lblCzLine")->text(), QStringLiteral(" 0 "));
    EXPECT_EQ(get<QLabel>("lblCzLine")->toolTip(), LoadLanguageText(0)[228]);
    retype(box("txtR21"), QStringLiteral("40"));
    EXPECT_GT(w->session().results().stiffness, 0.0);
    EXPECT_EQ(get<QLabel>("lblDeltaLine")->toolTip(), LoadLanguageText(0)[227]);
}

// Half-typed numbers on the way to a new value: a message in place of the results, and
// the results back once the number is complete; never a trapped run-time error.
TEST_F(MainWindowTest, HalfTypedNumbersShowAMessageInsteadOfResults) {
    const struct {
        const char* name;
        bool line;
        const char* box;
        const char* text;
    } cases[] = {
        {"empty_force", false, "txtFn", ""},
        {"lone_minus_radius", false, "txtR11", "-"},
        {"lone_point_radius", false, "txtR22", "."},
        {"empty_modulus", false, "txtE1", ""},
        {"lone_point_ratio", false, "txtNu2", "."},
        {"empty_force_line", true, "txtFn", ""},
        {"lone_minus_radius_line", true, "txtR21", "-"},
        {"lone_point_length", true, "txtLength", "."},
    };
    QFile::remove(errorLogPath(services.errorLog()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w = std::make_unique<MainCalvoro>(services);
        if (c.line)
            get<QRadioButton>("optLine")->click();
        QWidget* results = get<QWidget>(c.line ? "prmLine" : "prmCircular");
        ASSERT_TRUE(results->isVisibleTo(w.get()));
        QLineEdit* e = box(c.box);
        const QString complete = e->text();
        retype(e, QString::fromLatin1(c.text));
        EXPECT_FALSE(results->isVisibleTo(w.get()));
        EXPECT_TRUE(get<QWidget>("prmNoValidResults")->isVisibleTo(w.get()));
        const QString message = get<QLabel>("lblErrorMessage")->text().trimmed();
        EXPECT_FALSE(message.isEmpty());
        EXPECT_FALSE(message.startsWith(QStringLiteral("C A L C"))) << "the busy banner stayed";
        retype(e, complete);
        EXPECT_TRUE(results->isVisibleTo(w.get()));
    }
    // (The validity warnings of a line contact may speak up; they are recorded, not shown.)
    EXPECT_FALSE(QFile::exists(errorLogPath(services.errorLog()))) << "a trapped run-time error was logged";
}

TEST_F(MainWindowTest, DutchRelabelsEveryCaptionAndKeepsTheNumbers) {
    const QStringList english = LoadLanguageText(0);
    const QStringList dutch = LoadLanguageText(1);
    // Captions that show an English line now.
    QList<QPair<QWidget*, int>> captions;
    const auto widgets = w->findChildren<QWidget*>();
    for (QWidget* c : widgets) {
        QString text;
        if (auto* l = qobject_cast<QLabel*>(c))
            text = l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(c))
            text = b->text();
        text = text.trimmed();
        if (text.isEmpty())
            continue;
        for (int n = 0; n < english.size(); ++n)
            if (english[n].trimmed() == text && dutch[n].trimmed() != text) {
                captions.append({c, n});
                break;
            }
    }
    ASSERT_GT(captions.size(), 40);
    const QString radius = get<QLabel>("lblRadiusA")->text();
    const QString depth = get<QLabel>("lblDepthShear")->text();
    const int runs = w->session().calculationCount();

    get<QComboBox>("cboTaal")->setCurrentIndex(1);
    for (const auto& c : captions) {
        QString text;
        if (auto* l = qobject_cast<QLabel*>(c.first))
            text = l->text();
        else
            text = static_cast<QAbstractButton*>(c.first)->text();
        EXPECT_NE(text.trimmed(), english[c.second].trimmed()) << c.first->objectName().toStdString();
    }
    EXPECT_EQ(get<QLabel>("lblPic_13")->text(), QLatin1Char(' ') + dutch[14] + QLatin1Char(' '));
    EXPECT_EQ(get<QLabel>("lblRadiusA")->text(), radius);
    const QString number = depth.mid(english[163].size());
    EXPECT_EQ(get<QLabel>("lblDepthShear")->text(), dutch[163] + number);
    EXPECT_EQ(get<QComboBox>("cboLubrication")->itemText(1), dutch[86]);
    EXPECT_EQ(w->session().calculationCount(), runs) << "a language switch does not calculate";
}

class DutchStartTest : public MainWindowTest {
protected:
    QString locale() const override { return QStringLiteral("nl_BE"); }
};

TEST_F(DutchStartTest, DutchLocaleStartsInDutch) {
    EXPECT_EQ(get<QComboBox>("cboTaal")->currentText(), QStringLiteral("Nederlands"));
    EXPECT_EQ(get<QLabel>("lblContactRadiusA")->text(), LoadLanguageText(1)[16]);
    EXPECT_EQ(w->session().calculationCount(), 1);
    EXPECT_TRUE(w->session().calcOK());
}

TEST_F(MainWindowTest, RestartCalculatesOnceWithTheRestoredInputs) {
    get<QRadioButton>("optLine")->click();
    retype(box("txtFn"), QStringLiteral("12"));
    get<QRadioButton>("OptImperial")->click();
    ASSERT_TRUE(get<QCheckBox>("chkSaveSettingsOnExit")->isChecked());
    w->close();
    w = std::make_unique<MainCalvoro>(services);
    EXPECT_EQ(w->session().calculationCount(), 1);
    EXPECT_TRUE(w->session().options().lineContact);
    EXPECT_FALSE(w->session().unitsSI());
    EXPECT_DOUBLE_EQ(w->session().inputs().dblFn, 12 * 4.4482216152605);
    EXPECT_TRUE(w->session().calcOK());
    EXPECT_TRUE(get<QWidget>("prmLine")->isVisibleTo(w.get()));
    EXPECT_EQ(get<QLabel>("lblSigmaMaxLineUnit")->text(), QStringLiteral("psi"));
}

TEST_F(MainWindowTest, EscapeAndTheExitPictureCloseTheWindow) {
    const struct {
        const char* name;
        std::function<void()> close;
    } ways[] = {
        {"escape_in_a_box", [this] { sendKey(box("txtFn"), Qt::Key_Escape, QStringLiteral("\x1b")); }},
        {"escape_on_an_option",
         [this] { sendKey(get<QRadioButton>("optStatic_0"), Qt::Key_Escape, QStringLiteral("\x1b")); }},
        {"exit_picture", [this] { get<QAbstractButton>("picExit")->click(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        w = std::make_unique<MainCalvoro>(services);
        get<QCheckBox>("chkSaveSettingsOnExit")->setChecked(false);
        w->show();
        ASSERT_TRUE(w->isVisible());
        way.close();
        EXPECT_FALSE(w->isVisible());
    }
}

// A small energy dissipated per fretting cycle keeps its digits on the panel and in the report,
// in both unit systems (joules in SI, inch-pounds in imperial units).
TEST_F(MainWindowTest, SmallFrettingEnergyKeepsItsDigits) {
    get<QCheckBox>("chkTraction")->click();
    retype(box("txtFriction"), QStringLiteral("0.2"));
    get<QRadioButton>("optSlip_1")->click();
    retype(box("txtFn"), QStringLiteral("1000"));
    retype(box("txtFtan"), QStringLiteral("1"));
    for (const char* units : {"OptSI", "OptImperial"}) {
        SCOPED_TRACE(units);
        get<QRadioButton>(units)->click();
        // The force in the unit of the system: 1000 N and 1 N in both.
        const bool si = std::string(units) == "OptSI";
        retype(box("txtFn"), si ? QStringLiteral("1000") : QString::number(1000 / 4.4482216152605, 'g', 17));
        retype(box("txtFtan"), si ? QStringLiteral("1") : QString::number(1 / 4.4482216152605, 'g', 17));
        const TangentialLoad& load = w->session().tangentialLoad(false);
        ASSERT_TRUE(load.computed);
        const double energy = load.solution.dblFrettingEnergy;
        ASSERT_GT(energy, 0);
        ASSERT_LT(energy, 1e-9) << "a real partial slip far below a microjoule";
        const QString number = get<QLabel>("lblFrettingEnergy")->text().trimmed();
        const QString unit = get<QLabel>("lblFrettingEnergyUnit")->text();
        bool ok = false;
        const double read = QLocale().toDouble(number, &ok);
        ASSERT_TRUE(ok) << number.toStdString();
        const double perUnit = si ? 1.0 : 0.0254 * 4.4482216152605; // J per in·lbf
        EXPECT_EQ(unit, si ? QStringLiteral("J") : QStringLiteral("in\u00b7lbf"));
        EXPECT_NEAR(read * perUnit, energy, 0.005 * energy) << "three significant digits";
        EXPECT_TRUE(w->MakeTextString().contains(number + QLatin1Char(' ') + unit))
            << w->MakeTextString().toStdString();
    }
}

} // namespace

namespace {

// The direction sketch of the tangential force shows while a force acts along the contact, whatever
// the slip option: without slip the friction does not count, but the force still acts.
TEST_F(MainWindowTest, TheForceDirectionSketchShowsForEverySlipOption) {
    auto* sketch = get<QLabel>("picSlipDir");
    EXPECT_FALSE(sketch->isVisibleTo(w.get())) << "no tangential force";
    get<QCheckBox>("chkTraction")->click();
    retype(box("txtFriction"), QStringLiteral("0.3"));
    retype(box("txtFtan"), QStringLiteral("1"));
    const struct {
        const char* option;
        bool line;
    } cases[] = {{"optSlip_0", false}, {"optSlip_1", false}, {"optSlip_2", false},
                 {"optSlip_2", true},  {"optSlip_1", true},  {"optSlip_0", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.option) + (c.line ? " line" : " point"));
        get<QRadioButton>(c.line ? "optLine" : "optSpherical")->click();
        get<QRadioButton>(c.option)->click();
        ASSERT_TRUE(w->session().resultsCurrent());
        EXPECT_TRUE(sketch->isVisibleTo(w.get()));
    }
    get<QRadioButton>("optStatic_1")->click();
    EXPECT_FALSE(sketch->isVisibleTo(w.get())) << "rolling takes no tangential force";
}

// Without slip the surface stress at the end of b is unbounded: the value at the end of a stays in
// line with its unit and with the text below it.
TEST_F(MainWindowTest, TheUnboundedEdgeKeepsTheTensileRowsInLine) {
    w->show();
    get<QCheckBox>("chkTraction")->click();
    get<QRadioButton>("optSlip_2")->click();
    retype(box("txtFtan"), QStringLiteral("1"));
    QApplication::processEvents();
    for (const auto& [a, b] : {std::pair{"lblTensileA1", "lblTensileB1"}, std::pair{"lblTensileA2", "lblTensileB2"}}) {
        SCOPED_TRACE(a);
        ASSERT_EQ(get<QLabel>(b)->text().trimmed(), w->line(kUnboundedLine));
        EXPECT_EQ(get<QLabel>(a)->width(), get<QLabel>(b)->width());
    }
    const QRect value = get<QLabel>("lblTensileA1")->geometry(), b = get<QLabel>("lblTensileB1")->geometry();
    EXPECT_EQ(value.right(), b.right());
    EXPECT_LE(get<QLabel>("lblTensileA1_unit")->geometry().left() - value.right(), 12) << "the unit beside its value";
}

// Every button that shows only an icon says what it does, in both languages.
TEST_F(MainWindowTest, EveryIconButtonHasATooltip) {
    for (int language : {1, 0}) {
        SCOPED_TRACE(language);
        get<QComboBox>("cboTaal")->setCurrentIndex(language);
        int icons = 0;
        for (const QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            if (b->icon().isNull() || !b->text().trimmed().isEmpty())
                continue;
            ++icons;
            EXPECT_FALSE(b->toolTip().trimmed().isEmpty()) << b->objectName().toStdString();
        }
        EXPECT_GT(icons, 0);
    }
}

// The error log can be read from the window: its entries, or that there are none.
TEST_F(MainWindowTest, TheErrorLogIsShownReadOnly) {
    auto* button = get<QPushButton>("cmdErrorLog");
    ASSERT_TRUE(button->isVisibleTo(w.get()));
    EXPECT_FALSE(button->toolTip().isEmpty());
    QFile::remove(errorLogPath(services.errorLog()));
    button->click();
    ASSERT_EQ(messages.releaseNotes.size(), 1);
    EXPECT_TRUE(messages.releaseNotes.last().endsWith(QStringLiteral("No errors logged.")))
        << messages.releaseNotes.last().toStdString();

    ASSERT_TRUE(AppendToErrorLog(services.errorLog(), QStringLiteral("Sub-procedure: MainCalvoro.Test")));
    get<QComboBox>("cboTaal")->setCurrentIndex(1);
    EXPECT_EQ(button->text(), languageLine(1, errorLogButtonLine));
    button->click();
    ASSERT_EQ(messages.releaseNotes.size(), 2);
    EXPECT_TRUE(messages.releaseNotes.last().contains(QStringLiteral("Sub-procedure: MainCalvoro.Test")));
    EXPECT_TRUE(messages.releaseNotes.last().startsWith(QDir::toNativeSeparators(errorLogPath(services.errorLog()))));
    QFile::remove(errorLogPath(services.errorLog()));
}

} // namespace
