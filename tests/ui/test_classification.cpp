// Contact-type classification from the signs of the typed radii and the
// "Infinite" boxes, with its sketch and the invalid-combination display.
#include "test_mainwindow_fixture.h"

#include "language/languagetable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <array>

using namespace calvoro;
using namespace calvoro::testing;

namespace {

// One row of the parameterised test below: with line set, the row is typed as a line contact,
// where r12, r22, inf12 and inf22 are not used.
struct TypeCase {
    const char* name;
    bool line;
    const char *r11, *r12, *r21, *r22;
    bool inf12, inf21, inf22;
    const char* type; // empty: invalid combination
};

// Each row's expected sketch follows the radii's signs and the Infinite boxes. In
// "hollow_body_one", body one is concave in both directions and body two is convex, giving the
// same BolHol as "ball_in_hollow" with the bodies swapped. In "three_concave_invalid", only R2y
// stays positive, so no sketch fits.
const TypeCase typeCases[] = {
    {"ball_in_hollow", false, "15", "10", "-20", "-22", false, false, false, "BolHol"},
    {"ball_on_saddle", false, "15", "10", "-20", "22", false, false, false, "BolZadel"},
    {"saddle_on_saddle", false, "15", "-10", "-20", "22", false, false, false, "ZadelOring"},
    {"two_balls", false, "15", "10", "20", "22", false, false, false, "BolBol"},
    {"hollow_body_one", false, "-15", "-10", "20", "22", false, false, false, "BolHol"},
    {"three_concave_invalid", false, "-15", "-10", "-20", "22", false, false, false, ""},
    {"ball_on_plane", false, "15", "10", "20", "22", false, true, true, "BolPlat"},
    {"concave_on_plane_invalid", false, "-15", "10", "20", "22", false, true, true, ""},
    {"ball_on_cylinder_r2y_infinite", false, "15", "10", "20", "22", false, false, true, "BolCil"},
    {"ball_in_pipe_r2y_infinite", false, "15", "10", "-20", "22", false, false, true, "BolPijp"},
    {"cylinder_on_saddle_r2x_infinite", false, "15", "-10", "20", "22", false, true, false, "CilZadel"},
    {"ball_in_pipe_r1y_infinite", false, "-15", "10", "20", "22", true, false, false, "BolPijp"},
    {"crossed_cylinders", false, "15", "10", "20", "22", true, true, false, "CilCilHaaks"},
    {"line_parallel_cylinders", true, "15", "10", "20", "22", false, false, false, "CilCil"},
    {"line_cylinder_in_pipe", true, "15", "10", "-20", "22", false, false, false, "CilPijp"},
    {"line_cylinder_on_plane", true, "15", "10", "20", "22", false, true, false, "CilPlat"},
    {"line_both_concave_invalid", true, "-15", "10", "-20", "22", false, false, false, ""},
};

// Joins the MainWindowTest fixture, which gives w, with a TypeCase parameter that each test reads
// through GetParam().
class ClassificationTest : public MainWindowTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(ClassificationTest, SketchOrInvalidDisplay) {
    const TypeCase& c = GetParam();
    if (c.line)
        get<QRadioButton>("optLine")->click();
    // Type the radii that are visible; the line contact has no y radii.
    retype(box("txtR11"), QString::fromLatin1(c.r11));
    // R2x is typed in both contact types.
    retype(box("txtR21"), QString::fromLatin1(c.r21));
    if (!c.line) {
        retype(box("txtR12"), QString::fromLatin1(c.r12));
        retype(box("txtR22"), QString::fromLatin1(c.r22));
        // The Infinite boxes are set after the radii are typed. No row checks inf12 and inf22
        // together, because checking one clears the other (see InfiniteR1yAndR2yExcludeEachOther).
        get<QCheckBox>("chkInf12")->setChecked(c.inf12);
        get<QCheckBox>("chkInf22")->setChecked(c.inf22);
    }
    // Set outside the point-contact branch because a line contact uses an infinite R2x for its
    // plane, as in "line_cylinder_on_plane".
    get<QCheckBox>("chkInf21")->setChecked(c.inf21);

    QLabel* sketch = get<QLabel>("picContact");
    QLabel* missing = get<QLabel>("lblPictureNotPresent");
    // An empty type string marks a row that expects the invalid-combination display instead of a
    // sketch.
    if (*c.type) {
        // The sketch label's accessible name identifies which contact picture is shown.
        EXPECT_EQ(sketch->accessibleName(), QString::fromLatin1(c.type));
        EXPECT_TRUE(sketch->isVisibleTo(w.get()));
        EXPECT_FALSE(missing->isVisibleTo(w.get()));
    } else {
        EXPECT_FALSE(sketch->isVisibleTo(w.get()));
        EXPECT_TRUE(missing->isVisibleTo(w.get()));
        EXPECT_EQ(missing->text(), QStringLiteral("Invalid combination"));
        EXPECT_EQ(get<QLabel>("lblErrorMessage")->text(), QStringLiteral("Invalid combination of radii."));
        EXPECT_TRUE(get<QWidget>("prmNoValidResults")->isVisibleTo(w.get()));
        EXPECT_FALSE(get<QWidget>("prmCircular")->isVisibleTo(w.get()));
        EXPECT_FALSE(get<QWidget>("prmLine")->isVisibleTo(w.get()));
        // Another input changed meanwhile calculates nothing: the display stays.
        const int runs = w->session().calculationCount();
        retype(box("txtFn"), QStringLiteral("7"));
        EXPECT_EQ(w->session().calculationCount(), runs);
        EXPECT_EQ(get<QLabel>("lblErrorMessage")->text(), QStringLiteral("Invalid combination of radii."));
    }
}

// The row name becomes the test's name suffix, so each name must be unique and hold only letters,
// digits and underscores, as googletest requires.
INSTANTIATE_TEST_SUITE_P(Types, ClassificationTest, ::testing::ValuesIn(typeCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(MainWindowTest, InvalidCombinationSurvivesALanguageSwitch) {
    // The other radii keep the values the window starts with.
    retype(box("txtR12"), QStringLiteral("-10")); // three concave radii
    ASSERT_EQ(get<QLabel>("lblErrorMessage")->text(), QStringLiteral("Invalid combination of radii."));
    get<QComboBox>("cboTaal")->setCurrentIndex(1);
    const QStringList dutch = LoadLanguageText(1);
    // Entries 151 and 152 of the Dutch table must replace the two English messages checked above.
    EXPECT_EQ(get<QLabel>("lblPictureNotPresent")->text(), dutch[151]);
    EXPECT_EQ(get<QLabel>("lblErrorMessage")->text(), dutch[152]);
    EXPECT_FALSE(get<QLabel>("picContact")->isVisibleTo(w.get()));
}

TEST_F(MainWindowTest, InfiniteR1yAndR2yExcludeEachOther) {
    auto* inf12 = get<QCheckBox>("chkInf12");
    auto* inf22 = get<QCheckBox>("chkInf22");
    // R2y is made infinite first, so that checking R1y afterwards has to clear it.
    inf22->click();
    EXPECT_EQ(w->session().inputs().dblR22, kInfiniteRadius);
    inf12->click();
    EXPECT_TRUE(inf12->isChecked());
    EXPECT_FALSE(inf22->isChecked());
    EXPECT_EQ(w->session().inputs().dblR12, kInfiniteRadius);
    // Clearing chkInf22 puts the radius held in txtR22 back into the inputs.
    EXPECT_DOUBLE_EQ(w->session().inputs().dblR22, -0.022) << "unchecking reads the typed radius again";
    // The checked box stands in place of the radius box.
    EXPECT_FALSE(box("txtR12")->isVisibleTo(w.get()));
    EXPECT_TRUE(box("txtR22")->isVisibleTo(w.get()));
}

TEST_F(MainWindowTest, LineCylinderOnPlaneHidesR2xBox) {
    get<QRadioButton>("optLine")->click();
    // With a line contact, an infinite R2x turns the second body into a plane while the
    // line-contact results stay visible.
    get<QCheckBox>("chkInf21")->click();
    EXPECT_FALSE(box("txtR21")->isVisibleTo(w.get()));
    EXPECT_TRUE(get<QWidget>("prmLine")->isVisibleTo(w.get()));
    EXPECT_EQ(w->session().inputs().dblR21, kInfiniteRadius);
}

// Types R1x, R1y, R2x and R2y, in that order, as the user would.
void typeRadii(MainCalvoro& w, const std::array<const char*, 4>& radii) {
    // The four box names follow the same order as the radii array.
    const char* boxes[4] = {"txtR11", "txtR12", "txtR21", "txtR22"};
    for (int i = 0; i < 4; ++i)
        retype(w.findChild<QLineEdit*>(QString::fromLatin1(boxes[i])), QString::fromLatin1(radii[i]));
}

struct CircularCase {
    const char* name;
    const char *r11, *r12, *r21, *r22;
    bool circular;
};

// A contact is circular when the curvature sums match in x and y. For "crossed_equal_sums", x
// gives 1/10 + 1/20 = 0.15 and y gives 1/20 + 1/10 = 0.15, so it is circular. For "elliptic", x
// gives about 0.117 and y about 0.145, so it is not.
TEST_F(MainWindowTest, EqualCurvatureSumsAreCircular) {
    const CircularCase cases[] = {
        {"equal_radii", "10", "10", "20", "20", true},
        {"crossed_equal_sums", "10", "20", "20", "10", true},
        {"elliptic", "15", "10", "20", "22", false},
    };
    for (const CircularCase& c : cases) {
        SCOPED_TRACE(c.name);
        typeRadii(*w, {c.r11, c.r12, c.r21, c.r22});
        EXPECT_EQ(w->session().circular(), c.circular);
    }
}

// The larger semi-axis lies in the direction of the smaller gap between the surfaces.
TEST_F(MainWindowTest, AxisDirectionFollowsTheSmallerGap) {
    struct Case {
        const char* name;
        const char *r11, *r12, *r21, *r22;
        bool adirX;
    } cases[] = {
        {"flatter_in_x", "30", "10", "30", "10", true},
        {"flatter_in_y", "10", "30", "10", "30", false},
        {"conform_in_y", "15", "10", "20", "-11", false},
    };
    // For "conform_in_y", y gives 1/10 - 1/11 ≈ 0.009, against about 0.117 for x. The smaller sum,
    // and so the larger axis, lies along y, which makes adirX false.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        typeRadii(*w, {c.r11, c.r12, c.r21, c.r22});
        // The value is seeded with the opposite answer, so the check only passes if
        // GetDirectionABXY writes to it.
        bool adir = !c.adirX;
        w->GetDirectionABXY(adir);
        EXPECT_EQ(adir, c.adirX);
        EXPECT_EQ(w->session().largerAxisAlongX(), c.adirX) << "the driver sets it before each point run";
    }
}

} // namespace
