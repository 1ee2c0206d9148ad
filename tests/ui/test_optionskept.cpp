// Options the user chose stay as chosen: the point contact's geometry through a line
// contact and back, exactly one of Static and Rolling selected whatever is clicked, and the
// free or tractive rolling choice through a restart; and the controls show the options the
// session holds, whoever changed them.
#include "engine/common.h"
#include "language/languagetable.h"
#include "test_mainwindow_fixture.h"
#include "tests/program_folders_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <functional>
#include <string>
#include <vector>

using namespace calvoro;
using namespace calvoro::testing;

namespace {

// Everything the point contact's geometry shows and calculates with.
QStringList geometryState(MainCalvoro& w) {
    QStringList s;
    for (const char* name : {"chkInf12", "chkInf21", "chkInf22"})
        s << QStringLiteral("%1=%2").arg(name).arg(w.findChild<QCheckBox*>(name)->isChecked());
    for (const char* name : {"txtR11", "txtR12", "txtR21", "txtR22"}) {
        const QLineEdit* e = w.findChild<QLineEdit*>(name);
        s << QStringLiteral("%1=%2 shown %3").arg(name, e->text()).arg(e->isVisibleTo(&w));
    }
    const CalculationInputs& in = w.session().inputs();
    for (double r : {in.dblR11, in.dblR12, in.dblR21, in.dblR22})
        s << QString::number(r, 'g', 17);
    for (const char* name : {"picContact", "lblRadiusA", "lblRadiusB", "lblSigmaMax", "lblMaxShear1", "lblCz"}) {
        const QLabel* l = w.findChild<QLabel*>(name);
        s << QStringLiteral("%1=%2 %3").arg(name, l->text(), l->accessibleName());
    }
    s << QStringLiteral("results shown %1").arg(w.findChild<QWidget*>("prmCircular")->isVisibleTo(&w));
    return s;
}

TEST_F(MainWindowTest, LineContactAndBackRestoresThePointGeometry) {
    struct Case {
        const char* name;
        const char *r11, *r12, *r21, *r22;
        bool inf12, inf21, inf22;
        const char* type;
        bool failInLine; // a failed line calculation in between
    } cases[] = {
        {"ball on a flat", "10", "10", "20", "30", false, true, true, "BolPlat", false},
        {"crossed cylinders", "10", "40", "20", "10", true, true, false, "CilCilHaaks", false},
        {"ball on a cylinder, R2y infinite", "10", "10", "20", "30", false, false, true, "BolCil", false},
        {"no radius infinite", "15", "10", "20", "-22", false, false, false, "BolZadel", false},
        {"ball on a flat, a failed line calculation between", "10", "10", "20", "30", false, true, true, "BolPlat",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w = std::make_unique<MainCalvoro>(services);
        retype(box("txtR11"), QString::fromLatin1(c.r11));
        retype(box("txtR12"), QString::fromLatin1(c.r12));
        retype(box("txtR21"), QString::fromLatin1(c.r21));
        retype(box("txtR22"), QString::fromLatin1(c.r22));
        for (const auto& [name, on] :
             {std::pair{"chkInf12", c.inf12}, std::pair{"chkInf21", c.inf21}, std::pair{"chkInf22", c.inf22}})
            if (get<QCheckBox>(name)->isChecked() != on)
                get<QCheckBox>(name)->click();
        ASSERT_EQ(get<QLabel>("picContact")->accessibleName(), QString::fromLatin1(c.type));
        const QStringList before = geometryState(*w);

        get<QRadioButton>("optLine")->click();
        ASSERT_TRUE(w->session().options().lineContact);
        if (c.failInLine) {
            retype(box("txtLength"), QStringLiteral("0"));
            ASSERT_FALSE(get<QWidget>("prmLine")->isVisibleTo(w.get()));
        }
        get<QRadioButton>("optSpherical")->click();
        EXPECT_EQ(geometryState(*w), before);

        // And once more: nothing drifts with repeated switching.
        get<QRadioButton>("optLine")->click();
        get<QRadioButton>("optSpherical")->click();
        EXPECT_EQ(geometryState(*w), before);
    }
}

// Static and Rolling are one choice: clicking the selected one keeps it, and neither choice
// touches the slip or the free-rolling options.
TEST_F(MainWindowTest, ExactlyOneOfStaticAndRollingIsSelected) {
    auto* staticOption = get<QRadioButton>("optStatic_0");
    auto* rolling = get<QRadioButton>("optStatic_1");
    auto exactlyOne = [&](bool rollingExpected) {
        EXPECT_NE(staticOption->isChecked(), rolling->isChecked());
        EXPECT_EQ(rolling->isChecked(), rollingExpected);
        EXPECT_EQ(w->session().options().rolling, rollingExpected);
        EXPECT_EQ(get<QWidget>("picRolling")->isVisibleTo(w.get()), rollingExpected)
            << "the rolling options are offered exactly while rolling is selected";
        EXPECT_TRUE(get<QRadioButton>("optSlip_0")->isChecked()) << "the slip option is kept";
        EXPECT_NE(get<QRadioButton>("optFree_0")->isChecked(), get<QRadioButton>("optFree_1")->isChecked());
    };
    SCOPED_TRACE("first start");
    exactlyOne(false);
    const struct {
        const char* name;
        QRadioButton* clicked;
        bool rolling;
    } steps[] = {
        {"static clicked while selected", staticOption, false}, {"rolling", rolling, true},
        {"rolling clicked while selected", rolling, true},      {"back to static", staticOption, false},
        {"static clicked again", staticOption, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.clicked->click();
        exactlyOne(step.rolling);
    }
    // The same with the tangential load on and tractive rolling chosen earlier.
    get<QCheckBox>("chkTraction")->click();
    rolling->click();
    get<QRadioButton>("optFree_1")->click();
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string("tractive: ") + step.name);
        step.clicked->click();
        exactlyOne(step.rolling);
        EXPECT_TRUE(get<QRadioButton>("optFree_1")->isChecked());
    }
}

// The texts of the point results the window shows.
QStringList shownResults(MainCalvoro& w) {
    QStringList s;
    auto* panel = w.findChild<QWidget*>("prmCircular");
    for (const QLabel* l : panel->findChildren<QLabel*>())
        if (l->isVisibleTo(panel))
            s << l->objectName() + QLatin1Char('=') + l->text();
    return s;
}

class RestartTest : public ::testing::Test {
protected:
    ProgramFolders folders;
};

TEST_F(RestartTest, TractiveRollingSurvivesARestart) {
    for (const bool tractive : {true, false}) {
        SCOPED_TRACE(tractive ? "tractive" : "free");
        auto w = std::make_unique<MainCalvoro>(folders.services);
        w->findChild<QRadioButton*>("optStatic_1")->click();
        w->findChild<QRadioButton*>(tractive ? "optFree_1" : "optFree_0")->click();
        ASSERT_EQ(w->session().options().freeRolling, !tractive);
        const QStringList results = shownResults(*w);
        w->close();
        w = std::make_unique<MainCalvoro>(folders.services);
        EXPECT_TRUE(w->findChild<QRadioButton*>("optStatic_1")->isChecked());
        EXPECT_EQ(w->findChild<QRadioButton*>("optFree_1")->isChecked(), tractive);
        EXPECT_EQ(w->findChild<QRadioButton*>("optFree_0")->isChecked(), !tractive);
        EXPECT_EQ(w->session().options().freeRolling, !tractive);
        EXPECT_EQ(shownResults(*w), results) << "calculated and shown as before the restart";
        w->close();
    }
}

// A line contact's tangential force acts across the cylinders, along x: its caption says so however
// the window came to the line contact.
TEST_F(RestartTest, ALineContactsTangentialLoadIsAlongXHoweverItWasReached) {
    const struct {
        const char* name;
        bool restart; // started in the line contact (the settings of the window before)
        int language; // chosen after the line contact
    } cases[] = {
        {"switched from a point contact", false, 0},
        {"a start in a line contact", true, 0},
        {"a start in a line contact, then Dutch", true, 1},
        {"switched from a point contact, then Dutch", false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = std::make_unique<MainCalvoro>(folders.services);
        w->findChild<QComboBox*>("cboTaal")->setCurrentIndex(0);
        w->findChild<QRadioButton*>("optSpherical")->click();
        w->findChild<QRadioButton*>("optLine")->click();
        if (c.restart) {
            w->close();
            w = std::make_unique<MainCalvoro>(folders.services);
            ASSERT_TRUE(w->session().options().lineContact);
        }
        w->findChild<QComboBox*>("cboTaal")->setCurrentIndex(c.language);
        const QString caption = w->findChild<QCheckBox*>("chkTraction")->text();
        EXPECT_TRUE(caption.endsWith(QLatin1String(" (Fx)"))) << caption.toStdString();
        EXPECT_TRUE(caption.startsWith(languageLine(c.language, 304))) << caption.toStdString();
        // Back to the point contact, and to the line contact again: the same caption.
        w->findChild<QRadioButton*>("optSpherical")->click();
        w->findChild<QRadioButton*>("optLine")->click();
        EXPECT_EQ(w->findChild<QCheckBox*>("chkTraction")->text(), caption);
        w->findChild<QRadioButton*>("optSpherical")->click();
        w->close();
    }
}

} // namespace

namespace {

// The options as the controls show them, in the session's terms.
SessionOptions optionsShown(MainCalvoro& w) {
    SessionOptions o;
    auto checked = [&w](const char* name) { return w.findChild<QAbstractButton*>(name)->isChecked(); };
    o.lineContact = checked("optLine");
    EXPECT_NE(checked("optSpherical"), o.lineContact) << "exactly one contact kind";
    o.infinite12 = checked("chkInf12");
    o.infinite21 = checked("chkInf21");
    o.infinite22 = checked("chkInf22");
    o.tangentialLoad = checked("chkTraction");
    o.slipMode = -1;
    for (int i = 0; i < 3; ++i)
        if (checked(qPrintable(QStringLiteral("optSlip_%1").arg(i)))) {
            EXPECT_EQ(o.slipMode, -1) << "two slip options";
            o.slipMode = i;
        }
    o.rolling = checked("optStatic_1");
    EXPECT_NE(checked("optStatic_0"), o.rolling);
    o.freeRolling = checked("optFree_0");
    EXPECT_NE(checked("optFree_1"), o.freeRolling);
    o.lubrication = w.findChild<QComboBox*>("cboLubrication")->currentIndex();
    return o;
}

// The options a control shows, as one text ("line 1 inf 0 1 1 ...").
std::string optionText(const SessionOptions& o) {
    return QStringLiteral("line %1 inf %2 %3 %4 tangential %5 slip %6 rolling %7 free %8 lubrication %9")
        .arg(o.lineContact)
        .arg(o.infinite12)
        .arg(o.infinite21)
        .arg(o.infinite22)
        .arg(o.tangentialLoad)
        .arg(o.slipMode)
        .arg(o.rolling)
        .arg(o.freeRolling)
        .arg(o.lubrication)
        .toStdString();
}

void expectShown(MainCalvoro& w) {
    EXPECT_EQ(optionText(optionsShown(w)), optionText(w.session().options()));
}

// An option the session takes from code (a case, a rule of another option) shows on its control
// at once and quietly: no handler runs, nothing is calculated. A click afterwards still hands
// the control's option to the session.
} // namespace

TEST_F(MainWindowTest, ControlsShowTheOptionsTheSessionTakes) {
    const struct {
        const char* name;
        std::function<void(CalculationSession&)> change;
        const char* clickBack; // a control whose click changes the option again
    } cases[] = {
        {"line contact", [](CalculationSession& s) { s.setLineContact(true); }, "optSpherical"},
        {"R1y infinite", [](CalculationSession& s) { s.setInfinite(InputField::R12, true); }, "chkInf12"},
        {"R2x infinite", [](CalculationSession& s) { s.setInfinite(InputField::R21, true); }, "chkInf21"},
        {"tangential load", [](CalculationSession& s) { s.setTangentialLoad(true); }, "chkTraction"},
        {"no slip", [](CalculationSession& s) { s.setSlipMode(kSlipNone); }, "optSlip_1"},
        {"no slip option at all", [](CalculationSession& s) { s.setSlipMode(-1); }, "optSlip_0"},
        {"rolling", [](CalculationSession& s) { s.setRolling(true); }, "optStatic_0"},
        {"tractive rolling", [](CalculationSession& s) { s.setFreeRolling(false); }, "optFree_0"},
        {"mixed lubrication", [](CalculationSession& s) { s.setLubrication(2); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w = std::make_unique<MainCalvoro>(services);
        const std::string before = optionText(w->session().options());
        const int runs = w->session().calculationCount();
        c.change(w->session());
        EXPECT_NE(optionText(w->session().options()), before) << "the case changes nothing";
        expectShown(*w);
        EXPECT_EQ(w->session().calculationCount(), runs) << "a handler ran";
        if (c.clickBack) {
            get<QAbstractButton>(c.clickBack)->click();
            expectShown(*w);
        }
    }
}

namespace {

// The force panel's controls that show, by name, and the free-rolling rows of the results.
QStringList forceControlsShown(MainCalvoro& w) {
    QStringList s;
    for (const char* name :
         {"picTractContainer", "chkTraction", "optSlip_0", "optSlip_1", "optSlip_2", "lblFrictionCoef", "txtFriction",
          "lblTractionForce", "txtFtan", "lblFtan", "picRolling", "picFreeRolling_0"})
        if (w.findChild<QWidget*>(QString::fromLatin1(name))->isVisibleTo(&w))
            s << QString::fromLatin1(name);
    return s;
}

} // namespace

// Which of the force panel's controls show follows from the options alone, however they were
// reached: by a click, from code through the session, or with other changes in between.
TEST_F(MainWindowTest, TheForcePanelShowsTheControlsOfItsOptionsHoweverTheyWereReached) {
    const QStringList sliding{"picTractContainer", "chkTraction",     "optSlip_0",  "optSlip_1",
                              "optSlip_2",         "lblFrictionCoef", "txtFriction"};
    const QStringList partial = sliding + QStringList{"lblTractionForce", "txtFtan", "lblFtan"};
    const QStringList noSlip{"picTractContainer", "chkTraction",      "optSlip_0", "optSlip_1",
                             "optSlip_2",         "lblTractionForce", "txtFtan",   "lblFtan"};
    const QStringList rolling{"picRolling", "picFreeRolling_0"};
    using Step = std::function<void()>;
    auto click = [this](const char* name) -> Step { return [this, name] { get<QAbstractButton>(name)->click(); }; };
    auto session = [this](std::function<void(CalculationSession&)> change) -> Step {
        return [this, change] { change(w->session()); };
    };
    const Step typeRadius = [this] { retype(box("txtR11"), QStringLiteral("16")); };
    const struct {
        const char* name;
        std::vector<Step> steps;
        QStringList shown;
    } cases[] = {
        {"tangential load clicked", {click("chkTraction")}, sliding},
        {"tangential load from the session",
         {session([](CalculationSession& s) { s.setTangentialLoad(true); })},
         sliding},
        {"partial slip clicked", {click("chkTraction"), click("optSlip_1")}, partial},
        {"no slip from the session",
         {click("chkTraction"), session([](CalculationSession& s) { s.setSlipMode(kSlipNone); })},
         noSlip},
        {"rolling clicked under partial slip",
         {click("chkTraction"), click("optSlip_1"), click("optStatic_1")},
         rolling},
        {"rolling, then a radius typed",
         {click("chkTraction"), click("optSlip_1"), click("optStatic_1"), typeRadius},
         rolling},
        {"rolling from the session", {session([](CalculationSession& s) { s.setRolling(true); })}, rolling},
        {"rolling and back to static",
         {click("chkTraction"), click("optSlip_2"), click("optStatic_1"), click("optStatic_0")},
         noSlip},
        {"line contact, rolling and back",
         {click("optLine"), click("chkTraction"), click("optStatic_1"), click("optStatic_0")},
         sliding},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w = std::make_unique<MainCalvoro>(services);
        for (const Step& step : c.steps)
            step();
        EXPECT_EQ(forceControlsShown(*w).join(QLatin1Char(' ')).toStdString(),
                  c.shown.join(QLatin1Char(' ')).toStdString());
    }
}

namespace {

// The dimensions panel's boxes that show, by name, and whether R1y's and R2y's "Infinite" boxes
// can be clicked.
QStringList dimensionControlsShown(MainCalvoro& w) {
    QStringList s;
    for (const char* name : {"txtR12", "lblR12_1", "txtR21", "lblR21_1", "txtR22", "lblR22_1", "lblLength", "txtLength",
                             "lblD1", "txtD1", "txtD2", "lblAngle", "txtAngle", "PicAngle"})
        if (w.findChild<QWidget*>(QString::fromLatin1(name))->isVisibleTo(&w))
            s << QString::fromLatin1(name);
    for (const char* name : {"chkInf12", "chkInf22"})
        if (!w.findChild<QWidget*>(QString::fromLatin1(name))->isEnabled())
            s << QStringLiteral("%1 disabled").arg(QLatin1String(name));
    return s;
}

} // namespace

// Which boxes of the dimensions panel show follows from the contact kind and the "Infinite" boxes
// alone, whether a click or code changed them.
TEST_F(MainWindowTest, TheDimensionsPanelShowsTheBoxesOfItsOptionsHoweverTheyWereReached) {
    const QStringList point{"txtR12",   "lblR12_1", "txtR21",   "lblR21_1", "txtR22",
                            "lblR22_1", "lblAngle", "txtAngle", "PicAngle"};
    const QStringList r1yInfinite{"txtR21", "lblR21_1", "txtR22", "lblR22_1", "lblAngle", "txtAngle", "PicAngle"};
    const QStringList line{"txtR21", "lblR21_1", "lblLength",         "txtLength",        "lblD1",
                           "txtD1",  "txtD2",    "chkInf12 disabled", "chkInf22 disabled"};
    const QStringList lineOnAFlat{"lblLength",         "txtLength",        "lblD1", "txtD1", "txtD2",
                                  "chkInf12 disabled", "chkInf22 disabled"};
    using Step = std::function<void()>;
    auto click = [this](const char* name) -> Step { return [this, name] { get<QAbstractButton>(name)->click(); }; };
    auto session = [this](std::function<void(CalculationSession&)> change) -> Step {
        return [this, change] { change(w->session()); };
    };
    const struct {
        const char* name;
        std::vector<Step> steps;
        QStringList shown;
    } cases[] = {
        {"first start", {}, point},
        {"R1y infinite clicked", {click("chkInf12")}, r1yInfinite},
        {"R1y infinite from the session",
         {session([](CalculationSession& s) { s.setInfinite(InputField::R12, true); })},
         r1yInfinite},
        {"line contact clicked", {click("optLine")}, line},
        {"line contact from the session", {session([](CalculationSession& s) { s.setLineContact(true); })}, line},
        {"line contact on a flat", {click("optLine"), click("chkInf21")}, lineOnAFlat},
        {"line contact on a flat from the session",
         {click("optLine"), session([](CalculationSession& s) { s.setInfinite(InputField::R21, true); })},
         lineOnAFlat},
        {"line contact and back", {click("optLine"), click("optSpherical")}, point},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w = std::make_unique<MainCalvoro>(services);
        for (const Step& step : c.steps)
            step();
        EXPECT_EQ(dimensionControlsShown(*w).join(QLatin1Char(' ')).toStdString(),
                  c.shown.join(QLatin1Char(' ')).toStdString());
    }
}

// The unit captions beside the inputs follow the session's unit system, whether the settings
// panel or code changed it.
TEST_F(MainWindowTest, UnitCaptionsFollowTheSessionsUnits) {
    auto captions = [this] {
        QStringList s;
        for (const char* name :
             {"lblForce", "lblFtan", "lblR11_1", "lblR22_1", "lblLen_mm_0", "lblRa1Unit", "lblMat_2", "lblMat_11"})
            s << get<QLabel>(name)->text();
        return s.join(QLatin1Char(' ')).toStdString();
    };
    const std::string si = captions();
    get<QAbstractButton>("OptImperial")->click();
    const std::string imperial = captions();
    ASSERT_NE(imperial, si);

    w = std::make_unique<MainCalvoro>(services);
    w->session().setUnitsSI(false);
    EXPECT_EQ(captions(), imperial);
    w->session().setUnitsSI(true);
    EXPECT_EQ(captions(), si);
}

// A text the session is given from code shows in its box, as an option does on its control; the
// value follows the text.
TEST_F(MainWindowTest, BoxesShowTheTextsTheSessionIsGiven) {
    const struct {
        const char* box;
        InputField field;
        const char* text;
    } cases[] = {
        {"txtFn", InputField::Fn, "125"},
        {"txtR21", InputField::R21, "7.5"},
        {"txtE2", InputField::E2, "70"},
        {"txtSigmaMax1", InputField::SigmaMax1, "1200"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        w->session().setText(c.field, QString::fromLatin1(c.text));
        EXPECT_EQ(box(c.box)->text().toStdString(), c.text);
        EXPECT_EQ(w->session().text(c.field).toStdString(), c.text);
    }
    // Typing keeps working on top of it.
    retype(box("txtFn"), QStringLiteral("60"));
    EXPECT_EQ(w->session().text(InputField::Fn), QStringLiteral("60"));
    EXPECT_DOUBLE_EQ(w->session().inputs().dblFn, 60);
}
