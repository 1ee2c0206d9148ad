// Unit switch between SI and imperial: captions, the conversion of the user's own
// material values, and the inputs stored in SI whatever the units shown.
#include "session/numbertext.h"
#include "test_mainwindow_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <cstring>
#include <functional>
#include <optional>

using namespace calvoro;
using namespace calvoro::testing;

namespace {

TEST_F(MainWindowTest, ModulusRoundTripThroughImperial) {
    get<QRadioButton>("OptImperial")->click();
    // 210 GPa in ksi, rounded to a whole number.
    EXPECT_EQ(box("txtE1")->text(), QStringLiteral("30458"));
    EXPECT_DOUBLE_EQ(w->session().inputs().dblE1, 30458 * 6894757.293168361);
    EXPECT_EQ(box("txtSigmaMax1")->text(), QStringLiteral("43511")); // 300 MPa in psi
    EXPECT_EQ(box("txtNu1")->text(), QStringLiteral("0.29"));
    get<QRadioButton>("OptSI")->click();
    EXPECT_EQ(box("txtE1")->text(), QStringLiteral("210"));
    EXPECT_DOUBLE_EQ(w->session().inputs().dblE1, 210e9);
    EXPECT_EQ(box("txtSigmaMax1")->text(), QStringLiteral("300"));
}

// A round trip through the other unit system gives back exactly what was typed, and the
// other system shows the value with its significant digits (30 ksi is not 0 GPa).
TEST_F(MainWindowTest, UnitRoundTripKeepsTypedModuliAndStresses) {
    const struct {
        const char* name;
        bool startImperial;
        const char* box;
        const char* typed;
        const char* other; // the text in the other system
        double stored;     // SI value stored after the round trip (Pa), 0: not a modulus
    } cases[] = {
        {"modulus with a decimal", false, "txtE1", "72.5", "10515", 72.5e9},
        {"modulus with three decimals", false, "txtE2", "123.456", "17906", 123.456e9},
        {"maximum stress with a decimal", false, "txtSigmaMax1", "250.7", "36361", 0},
        {"small modulus in ksi", true, "txtE1", "30", "0.20684", 30 * 6894757.293168361},
        {"maximum stress in psi", true, "txtSigmaMax2", "1234", "8.5081", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w = std::make_unique<MainCalvoro>(services);
        QRadioButton* own = get<QRadioButton>(c.startImperial ? "OptImperial" : "OptSI");
        QRadioButton* other = get<QRadioButton>(c.startImperial ? "OptSI" : "OptImperial");
        own->click();
        retype(box(c.box), QString::fromLatin1(c.typed));
        other->click();
        EXPECT_EQ(box(c.box)->text(), QString::fromLatin1(c.other));
        own->click();
        EXPECT_EQ(box(c.box)->text(), QString::fromLatin1(c.typed));
        if (c.stored != 0) {
            EXPECT_DOUBLE_EQ(
                std::strcmp(c.box, "txtE1") == 0 ? w->session().inputs().dblE1 : w->session().inputs().dblE2, c.stored);
        }
        other->click();
        EXPECT_EQ(box(c.box)->text(), QString::fromLatin1(c.other)) << "and the same the other way round";
    }
    // A value typed in the other system is converted again.
    w = std::make_unique<MainCalvoro>(services);
    get<QRadioButton>("OptImperial")->click();
    retype(box("txtE1"), QStringLiteral("10000"));
    get<QRadioButton>("OptSI")->click();
    EXPECT_EQ(box("txtE1")->text(), QStringLiteral("68.948"));
    EXPECT_DOUBLE_EQ(w->session().inputs().dblE1, 68.948e9);
}

// A material has one modulus and one maximum stress, whatever the unit system shown: for every
// material of the shipped list (on body 1, another on body 2) the boxes show its values in the
// units of each system and the calculation gets the same moduli, ratios and allowed stresses
// (the radii and the force keep their numbers and are read in the new units, as designed). The
// list's rounded catalogue pair (10200 ksi for 70.3 GPa) would give other values.
TEST_F(MainWindowTest, SelectedMaterialIsTheSameMaterialInEachSystem) {
    const double ksi = 6894757.293168361, psi = 6894.757293168362;
    auto* mat1 = get<QComboBox>("cboMatList1");
    auto* mat2 = get<QComboBox>("cboMatList2");
    ASSERT_GT(mat1->count(), 2);
    struct Material {
        double E1, E2, nu1, nu2;
        std::optional<double> allowed1, allowed2;
    };
    auto material = [this] {
        const RunInputs run = w->session().runInputs();
        return Material{run.E1, run.E2, run.nu1, run.nu2, run.allowedStress1, run.allowedStress2};
    };
    for (int i = 1; i < mat1->count(); ++i) {
        SCOPED_TRACE(mat1->itemText(i).toStdString());
        get<QRadioButton>("OptSI")->click();
        mat1->setCurrentIndex(i);
        mat2->setCurrentIndex(mat2->count() - i);
        const Material si = material();
        const QString siE1 = box("txtE1")->text(), siSigma1 = box("txtSigmaMax1")->text();
        ASSERT_TRUE(w->session().results().succeeded());
        const double p0 = w->session().results().p0;
        get<QRadioButton>("OptImperial")->click();
        EXPECT_EQ(mat1->currentIndex(), i);
        const Material imperial = material();
        EXPECT_EQ(imperial.E1, si.E1);
        EXPECT_EQ(imperial.E2, si.E2);
        EXPECT_EQ(imperial.nu1, si.nu1);
        EXPECT_EQ(imperial.nu2, si.nu2);
        EXPECT_EQ(imperial.allowed1, si.allowed1);
        EXPECT_EQ(imperial.allowed2, si.allowed2);
        // The boxes show the same values in ksi and psi, to the digits a converted number has.
        EXPECT_NEAR(parseLocaleNumber(box("txtE1")->text()) * ksi, si.E1, 5e-5 * si.E1);
        if (si.allowed1) {
            EXPECT_NEAR(parseLocaleNumber(box("txtSigmaMax1")->text()) * psi, *si.allowed1, 5e-5 * *si.allowed1);
        }
        get<QRadioButton>("OptSI")->click();
        EXPECT_EQ(box("txtE1")->text(), siE1);
        EXPECT_EQ(box("txtSigmaMax1")->text(), siSigma1);
        EXPECT_EQ(w->session().results().p0, p0);
    }
    // Aluminium 5052-H32: 70.3 GPa is 10196 ksi, whatever the list's catalogue pair (10200) says.
    mat1->setCurrentIndex(mat1->findText(QStringLiteral("Aluminum, 5052-H32 HV=68")));
    get<QRadioButton>("OptImperial")->click();
    EXPECT_EQ(box("txtE1")->text(), QStringLiteral("10196"));
    EXPECT_EQ(box("txtSigmaMax1")->text(), QStringLiteral("27992"));
    EXPECT_DOUBLE_EQ(w->session().inputs().dblE1, 70.3e9);
}

TEST_F(MainWindowTest, ImperialCaptionsAndStoredValues) {
    get<QRadioButton>("OptImperial")->click();
    EXPECT_FALSE(w->session().unitsSI());
    const struct {
        const char* label;
        const char* text;
    } captions[] = {{"lblMat_2", "ksi"},      {"lblMat_5", "ksi"},   {"lblMat_10", "psi"}, {"lblMat_11", "psi"},
                    {"lblForce", "Lbf"},      {"lblR11_1", "in"},    {"lblR22_1", "in"},   {"lblRa1Unit", "\xb5in"},
                    {"lblRa2Unit", "\xb5in"}, {"lblLen_mm_0", "in"}, {"lblLen_mm_2", "in"}};
    for (const auto& c : captions)
        EXPECT_EQ(get<QLabel>(c.label)->text(), QString::fromLatin1(c.text)) << c.label;
    // The same texts now mean inches and pounds.
    EXPECT_DOUBLE_EQ(w->session().inputs().dblR11, 15 * 0.0254);
    EXPECT_DOUBLE_EQ(w->session().inputs().dblR22, -22 * 0.0254);
    EXPECT_DOUBLE_EQ(w->session().inputs().dblFn, 6 * 4.4482216152605);
    retype(box("txtRa1"), QStringLiteral("8"));
    EXPECT_DOUBLE_EQ(w->session().inputs().dblRa1, 8 * 2.54e-8);
    // Results follow the unit system.
    const QString unit = get<QLabel>("lblContactRadUnitA")->text();
    EXPECT_TRUE(unit == QLatin1String("mil") || unit == QLatin1String("in") || unit == QLatin1String("uin"))
        << unit.toStdString();
    EXPECT_EQ(get<QLabel>("lblMaxStressUnit")->text(), QStringLiteral("psi"));
}

TEST_F(MainWindowTest, LengthMustBePositive) {
    get<QRadioButton>("optLine")->click();
    ASSERT_TRUE(get<QWidget>("prmLine")->isVisibleTo(w.get()));
    const int runs = w->session().calculationCount();
    clearBox(box("txtLength"));
    EXPECT_EQ(w->session().inputs().dblLength, 0.0);
    EXPECT_EQ(get<QLabel>("lblErrorMessage")->text(), QStringLiteral("Length must be >0."));
    EXPECT_TRUE(get<QWidget>("prmNoValidResults")->isVisibleTo(w.get()));
    EXPECT_FALSE(get<QWidget>("prmLine")->isVisibleTo(w.get()));
    typeText(box("txtLength"), QStringLiteral("20"));
    EXPECT_DOUBLE_EQ(w->session().inputs().dblLength, 0.020);
    EXPECT_TRUE(get<QWidget>("prmLine")->isVisibleTo(w.get()));
    EXPECT_GT(w->session().calculationCount(), runs);
}

TEST_F(MainWindowTest, InvalidModulusShowsTheCheckMessage) {
    retype(box("txtNu2"), QStringLiteral("0.7"));
    EXPECT_EQ(get<QLabel>("lblErrorMessage")->text(), QStringLiteral("Invalid Poisson's ratio 2"));
    EXPECT_FALSE(get<QWidget>("prmCircular")->isVisibleTo(w.get()));
    retype(box("txtNu2"), QStringLiteral("0.3"));
    EXPECT_TRUE(get<QWidget>("prmCircular")->isVisibleTo(w.get()));
}

} // namespace

// The result labels keep their size between keystrokes, so that a new number lays out nothing
// anew: whatever a step writes into them (another language, unit system, contact kind or slip
// option, a larger number), each still shows its whole text.
TEST_F(MainWindowTest, ResultLabelsShowTheirWholeTextAfterEveryChange) {
    w->show();
    auto cut = [this] {
        QApplication::processEvents();
        return labelsNarrowerThanTheirText(w.get());
    };
    const struct {
        const char* step;
        std::function<void()> act;
    } steps[] = {
        {"first start", [] {}},
        {"a large force", [this] { retype(box("txtFn"), QStringLiteral("1e5")); }},
        {"line contact", [this] { get<QRadioButton>("optLine")->click(); }},
        {"partial slip",
         [this] {
             get<QCheckBox>("chkTraction")->click();
             get<QRadioButton>("optSlip_1")->click();
             retype(box("txtFriction"), QStringLiteral("0.3"));
             retype(box("txtFtan"), QStringLiteral("1e4"));
         }},
        {"Dutch", [this] { get<QComboBox>("cboTaal")->setCurrentIndex(1); }},
        {"imperial", [this] { get<QRadioButton>("OptImperial")->click(); }},
        {"point contact", [this] { get<QRadioButton>("optSpherical")->click(); }},
        {"no slip", [this] { get<QRadioButton>("optSlip_2")->click(); }},
        {"English", [this] { get<QComboBox>("cboTaal")->setCurrentIndex(0); }},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.act();
        EXPECT_EQ(cut(), "");
    }
}

namespace {

// A unit written with "u" for micro ("um", "uin", "uJ", "uN", "N/um"), as a caption or inside a text.
bool asciiMicro(const QString& text) {
    static const QRegularExpression unit(QStringLiteral("(^|[\\s\\d\\[(/])u(m|in|J|N)(?![A-Za-z])"));
    return unit.match(text).hasMatch();
}

QStringList shownTexts(const QWidget* root) {
    QStringList texts;
    for (const QLabel* l : root->findChildren<QLabel*>())
        if (l->isVisibleTo(root))
            texts << l->objectName() + QStringLiteral(": ") + l->text();
    return texts;
}

} // namespace

// Every unit shown has the micro sign, as the film panel and the graphs write it, and the
// energies follow the unit system (in·lbf in imperial units), in every state of the results.
TEST_F(MainWindowTest, UnitsAreShownWithTheMicroSignAndEnergiesInTheUnitSystem) {
    w->show();
    const struct {
        const char* step;
        std::function<void()> act;
        const char* energyLabel;
        bool si;
    } steps[] = {
        {"first start", [] {}, "lblEnUnit", true},
        {"partial slip",
         [this] {
             get<QCheckBox>("chkTraction")->click();
             retype(box("txtFriction"), QStringLiteral("0.3"));
             get<QRadioButton>("optSlip_1")->click();
             retype(box("txtFtan"), QStringLiteral("1"));
         },
         "lblFrettingEnergyUnit", true},
        {"imperial", [this] { get<QRadioButton>("OptImperial")->click(); }, "lblFrettingEnergyUnit", false},
        {"imperial, line contact", [this] { get<QRadioButton>("optLine")->click(); }, "lblEnUnitLine", false},
        {"SI, line contact", [this] { get<QRadioButton>("OptSI")->click(); }, "lblEnUnitLine", true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.act();
        QApplication::processEvents();
        for (const QString& t : shownTexts(w.get()))
            EXPECT_FALSE(asciiMicro(t)) << t.toStdString();
        const QString energy = get<QLabel>(s.energyLabel)->text();
        if (s.si)
            EXPECT_TRUE(energy.endsWith(QLatin1Char('J'))) << energy.toStdString();
        else
            EXPECT_EQ(energy, QStringLiteral("in\u00b7lbf"));
    }
    EXPECT_EQ(get<QLabel>("lblRa1Unit")->text(), QStringLiteral("\u00b5m"));
    get<QRadioButton>("OptImperial")->click();
    EXPECT_EQ(get<QLabel>("lblRa1Unit")->text(), QStringLiteral("\u00b5in"));
}
