// Key filter of the numeric boxes, typed with real key events: one sign, one
// decimal separator typed as the locale's, minus only where a value may be negative,
// and the stored value recalculating only when it changed.
#include "test_mainwindow_fixture.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <cstring>

using namespace calvoro;
using namespace calvoro::testing;

namespace {

// One row of the parameterised key test; `name` also becomes the test's suffix, so each name must
// be unique and made only of letters, digits and underscores.
struct KeyCase {
    const char* name;
    const char* box;
    const char* before; // text put into the box first (as if pasted)
    const char* typed;  // characters typed
    const char* after;  // expected text
};

// `GetParam` gives each instantiation of this fixture one row of `keyCases`, on the window the
// `MainWindowTest` fixture provides.
class KeyFilterTest : public MainWindowTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyFilterTest, TypedKeysGiveText) {
    const KeyCase& c = GetParam();
    QLineEdit* e = box(c.box);
    ASSERT_NE(e, nullptr);
    // `setText` goes around the key filter, so `before` may hold text the filter would refuse when
    // typed; only `typed` passes through the filter. Example: "-5" and then "-" stays "-5",
    // because a second sign is refused.
    e->setText(QString::fromLatin1(c.before));
    // Puts the cursor at the end so the typed characters land after the preset text. A sign test
    // such as "-5" plus "+" depends on this, since a sign is accepted only at the start.
    e->setCursorPosition(static_cast<int>(e->text().size()));
    typeText(e, QString::fromLatin1(c.typed));
    EXPECT_EQ(e->text(), QString::fromLatin1(c.after));
}

// Rows with an empty `before` start from an empty box. In `comma_types_point_in_english`, "1" plus
// ",5" gives "1.5", because the comma key types the locale's point. `traction_box_always_zero`
// expects "0" to stay whatever digit is typed.
const KeyCase keyCases[] = {
    {"second_minus_refused", "txtR11", "-5", "-", "-5"},
    {"minus_after_plus_refused", "txtR11", "+5", "-", "+5"},
    {"plus_after_minus_refused", "txtAngle", "-5", "+", "-5"},
    {"second_point_refused", "txtR11", "1.5", ".", "1.5"},
    {"comma_after_point_refused", "txtR11", "1.5", ",", "1.5"},
    {"comma_types_point_in_english", "txtFn", "1", ",5", "1.5"},
    {"letters_refused_exponent_typed", "txtFn", "", "1e3x", "1e3"},
    {"minus_refused_in_force", "txtFn", "", "-6", "6"},
    {"minus_refused_in_modulus", "txtE1", "", "-2", "2"},
    {"minus_refused_in_ratio", "txtNu1", "", "-0.3", "0.3"},
    {"minus_refused_in_length", "txtLength", "", "-1", "1"},
    {"minus_refused_in_datum", "txtD1", "", "-1", "1"},
    {"minus_refused_in_roughness", "txtRa1", "", "-1", "1"},
    {"minus_refused_in_friction", "txtFriction", "", "-1", "1"},
    {"minus_accepted_in_radius", "txtR11", "", "-15", "-15"},
    {"minus_accepted_in_angle", "txtAngle", "", "-30", "-30"},
    {"traction_box_always_zero", "txtTraction", "0", "5", "0"},
};

// Names each instantiation after `KeyCase::name` instead of a running index.
INSTANTIATE_TEST_SUITE_P(Keys, KeyFilterTest, ::testing::ValuesIn(keyCases),
                         [](const auto& test) { return std::string(test.param.name); });

class DutchKeyFilterTest : public MainWindowTest {
protected:
    // The nl_NL locale makes the comma the decimal separator for both the typed and the shown
    // text.
    QString locale() const override { return QStringLiteral("nl_NL"); }
};

TEST_F(DutchKeyFilterTest, PointTypesCommaAndValueIsReadWithComma) {
    QLineEdit* fn = box("txtFn");
    // "7.5" is shown as "7,5" yet stored as 7.5. The point key is turned into the locale's comma,
    // and the text is read back with that locale.
    retype(fn, QStringLiteral("7.5"));
    EXPECT_EQ(fn->text(), QStringLiteral("7,5"));
    EXPECT_DOUBLE_EQ(w->session().inputs().dblFn, 7.5);
    // The defaults are shown with the locale's separator too.
    EXPECT_EQ(box("txtNu1")->text(), QStringLiteral("0,29"));
    EXPECT_DOUBLE_EQ(w->session().inputs().dblNu1, 0.29);
}

TEST_F(MainWindowTest, RetypingTheSameValueDoesNotRecalculate) {
    QLineEdit* r = box("txtR11");
    r->setCursorPosition(static_cast<int>(r->text().size()));
    const int runs = w->session().calculationCount();
    // "15" and "15.0" give the same stored radius, so the count of runs must not move.
    typeText(r, QStringLiteral(".0"));
    EXPECT_EQ(r->text(), QStringLiteral("15.0"));
    EXPECT_EQ(w->session().calculationCount(), runs) << "15 and 15.0 store the same radius";
    typeText(r, QStringLiteral("1"));
    // "15.01" in the box is stored as 0.01501, a factor of 1/1000 from the shown value to the
    // stored one; the changed value gives exactly one run.
    EXPECT_DOUBLE_EQ(w->session().inputs().dblR11, 0.01501);
    EXPECT_EQ(w->session().calculationCount(), runs + 1);
}

TEST_F(MainWindowTest, ForceKeystrokeStoresNewtonsAndRecalculatesOnce) {
    QLineEdit* fn = box("txtFn");
    const QString before = get<QLabel>("lblSigmaMax")->text();
    const int runs = w->session().calculationCount();
    // Appending "0" to the shown "6" makes "60", stored as 60 N with one run, and the shown stress
    // label changes.
    typeText(fn, QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(w->session().inputs().dblFn, 60.0);
    EXPECT_EQ(w->session().calculationCount(), runs + 1);
    EXPECT_NE(get<QLabel>("lblSigmaMax")->text(), before);
    // An editing key that changes nothing stores nothing new.
    sendKey(fn, Qt::Key_Left, QString());
    EXPECT_EQ(w->session().calculationCount(), runs + 1);
}

// A text pasted through the box's menu (no key release) is stored and calculated at once.
TEST_F(MainWindowTest, PastedTextIsStoredAndCalculated) {
    QLineEdit* fn = box("txtFn");
    const int runs = w->session().calculationCount();
    QApplication::clipboard()->setText(QStringLiteral("12"));
    fn->selectAll();
    fn->paste();
    EXPECT_DOUBLE_EQ(w->session().inputs().dblFn, 12.0);
    EXPECT_EQ(w->session().calculationCount(), runs + 1);
    // Pasted text bypasses the key filter and is read like typed text.
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    fn->selectAll();
    fn->paste();
    // "abc" cannot be read as a number: the stored force becomes 0.0 and the point results panel
    // is hidden.
    EXPECT_EQ(w->session().inputs().dblFn, 0.0);
    EXPECT_FALSE(get<QWidget>("prmCircular")->isVisibleTo(w.get()));
}

// Only a change of a material's modulus or ratio turns its box back to " Select material":
// moving through the boxes or a refused key keeps the material.
TEST_F(MainWindowTest, OnlyAChangedModulusOrRatioReleasesTheMaterial) {
    const struct {
        const char* name;
        const char* box;
        const char* next; // the box that has the focus when the key is released
        int key;
        const char* text;
        bool releases;
    } cases[] = {
        {"tab out of the modulus", "txtE1", "txtNu1", Qt::Key_Tab, "\t", false},
        {"tab out of the ratio", "txtNu1", "txtSigmaMax1", Qt::Key_Tab, "\t", false},
        {"back tab out of body 2's ratio", "txtNu2", "txtE2", Qt::Key_Backtab, "", false},
        {"arrow key in the modulus", "txtE1", "txtE1", Qt::Key_Left, "", false},
        {"home key in body 2's modulus", "txtE2", "txtE2", Qt::Key_Home, "", false},
        {"refused letter in the modulus", "txtE1", "txtE1", Qt::Key_X, "x", false},
        {"refused letter in the ratio", "txtNu1", "txtNu1", Qt::Key_X, "x", false},
        {"digit in the modulus", "txtE1", "txtE1", Qt::Key_1, "1", true},
        {"digit in body 2's ratio", "txtNu2", "txtNu2", Qt::Key_5, "5", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh window for each row, so a material released by an earlier row does not carry
        // over.
        w = std::make_unique<MainCalvoro>(services);
        // The last character of the box name picks the body, for example "txtNu2" gives
        // `cboMatList2`; any other ending picks body 1.
        auto* mat = get<QComboBox>(c.box[std::strlen(c.box) - 1] == '2' ? "cboMatList2" : "cboMatList1");
        const int steel = mat->findText(QStringLiteral("Steel S235, S235"));
        // Index 0 is the entry the box falls back to, so steel must lie above it for a release to
        // show.
        ASSERT_GT(steel, 0);
        mat->setCurrentIndex(steel);
        const QString modulus = box(c.box[std::strlen(c.box) - 1] == '2' ? "txtE2" : "txtE1")->text();
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, QString::fromLatin1(c.text));
        QApplication::sendEvent(box(c.box), &press);
        QKeyEvent release(QEvent::KeyRelease, c.key, Qt::NoModifier, QString::fromLatin1(c.text));
        // The release goes to `next`, as when a Tab has already moved the focus. The check must
        // therefore rest on a changed text, not on which box gets the release.
        QApplication::sendEvent(box(c.next), &release);
        EXPECT_EQ(mat->currentIndex(), c.releases ? 0 : steel);
        if (!c.releases) {
            EXPECT_EQ(box(c.box[std::strlen(c.box) - 1] == '2' ? "txtE2" : "txtE1")->text(), modulus);
        }
        // Neither body may stay flagged as edited, whether or not its box fell back.
        EXPECT_FALSE(w->materialEdited(1) || w->materialEdited(2)) << "cleared once the box fell back";
    }
}

TEST_F(MainWindowTest, RoughnessRefusedInLineContactWithConcaveRadius) {
    get<QRadioButton>("optLine")->click();
    // A negative R2x makes the line contact concave, where roughness is refused.
    retype(box("txtR21"), QStringLiteral("-40"));
    QLineEdit* ra = box("txtRa1");
    ra->setText(QStringLiteral("0"));
    // The box still shows "0" after a digit is typed, and the refusal is reported in the warning
    // strip.
    typeText(ra, QStringLiteral("5"));
    EXPECT_EQ(ra->text(), QStringLiteral("0"));
    ASSERT_EQ(strip.shown.size(), 1);
    EXPECT_TRUE(strip.shown[0].contains(QStringLiteral("negative radius")));
    // A second refused key adds no second strip message.
    typeText(ra, QStringLiteral("5"));
    EXPECT_EQ(strip.shown.size(), 1) << "the message is shown once";
    EXPECT_TRUE(messages.information.isEmpty()) << "in the window's strip, not a message box";
}

} // namespace
