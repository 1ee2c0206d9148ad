// Numbers as a typist writes them: a new text typed over a selection (Ctrl+A, Tab into the
// box, a part selected with the mouse) or pasted over it, exponent notation, the decimal
// comma of a Dutch locale, and the contact type judged by the sign of the value read.
#include "test_mainwindow_fixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QRadioButton>

using namespace calvoro;
using namespace calvoro::testing;

namespace {

// How the old text is selected before the new one is typed.
enum class Selection {
    CtrlA,  // the keyboard's select all
    TabIn,  // the focus arrives with Tab, which selects the whole text
    Partial // characters [from, from + length) selected, as with the mouse
};

class TypingTest : public MainWindowTest {
protected:
    void select(QLineEdit* e, Selection how, int from = 0, int length = 0) {
        switch (how) {
        case Selection::CtrlA:
            sendKey(e, Qt::Key_A, QString(QChar(1)), Qt::ControlModifier);
            break;
        case Selection::TabIn: {
            w->show();
            QApplication::setActiveWindow(w.get());
            QLineEdit* other = box(e->objectName() == QLatin1String("txtFn") ? "txtR11" : "txtFn");
            other->setFocus(Qt::MouseFocusReason);
            e->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            ASSERT_TRUE(e->hasFocus());
            break;
        }
        case Selection::Partial:
            e->setSelection(from, length);
            break;
        }
        ASSERT_TRUE(e->hasSelectedText());
    }
    QString contactType() { return get<QLabel>("picContact")->accessibleName(); }
    bool resultsShown() { return get<QWidget>("prmCircular")->isVisibleTo(w.get()); }
};

// What a typist types over a selection gives what the same keys give in an empty box.
TEST_F(TypingTest, TypingOverASelectionReplacesItAsInAnEmptyBox) {
    struct Case {
        const char* name;
        const char* box;
        const char* before;
        Selection how;
        int from, length; // Partial only
        const char* typed;
        const char* after;
        InputField field;
        double value; // SI
    } cases[] = {
        {"minus over all of a concave radius (Ctrl+A)", "txtR22", "-22", Selection::CtrlA, 0, 0, "-30", "-30",
         InputField::R22, -0.030},
        {"minus over all of a concave radius (Tab in)", "txtR22", "-22", Selection::TabIn, 0, 0, "-30", "-30",
         InputField::R22, -0.030},
        {"leading point over the friction (Ctrl+A)", "txtFriction", "0.2", Selection::CtrlA, 0, 0, ".3", ".3",
         InputField::Friction, 0.3},
        {"leading point over the friction (Tab in)", "txtFriction", "0.2", Selection::TabIn, 0, 0, ".3", ".3",
         InputField::Friction, 0.3},
        {"plus over a selected force", "txtFn", "6", Selection::CtrlA, 0, 0, "+7", "+7", InputField::Fn, 7},
        {"minus over a selected angle", "txtAngle", "-5", Selection::CtrlA, 0, 0, "-12", "-12", InputField::Angle, -12},
        {"exponent over a selected modulus", "txtE1", "210", Selection::CtrlA, 0, 0, "2.1e2", "2.1e2", InputField::E1,
         210e9},
        {"a kept sign still refuses a second one", "txtR22", "-22", Selection::Partial, 1, 2, "-25", "-25",
         InputField::R22, -0.025},
        {"a kept separator still refuses a second one", "txtFn", "1.25", Selection::Partial, 2, 2, ".5", "1.5",
         InputField::Fn, 1.5},
        {"separator over the selected separator", "txtFn", "1.25", Selection::Partial, 1, 1, ".", "1.25",
         InputField::Fn, 1.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w = std::make_unique<MainCalvoro>(services);
        get<QCheckBox>("chkTraction")->click(); // the friction counts with the tangential load on
        QLineEdit* e = box(c.box);
        e->setText(QString::fromLatin1(c.before));
        select(e, c.how, c.from, c.length);
        typeText(e, QString::fromLatin1(c.typed));
        EXPECT_EQ(e->text(), QString::fromLatin1(c.after));
        EXPECT_DOUBLE_EQ(w->session().value(c.field), c.value);
        EXPECT_TRUE(resultsShown()) << get<QLabel>("lblErrorMessage")->text().toStdString();
    }
}

// Exponents are typed as in calvoro-cli and the case files; the key filter still refuses a
// minus that would make a value negative where the box refuses negatives.
TEST_F(TypingTest, ExponentNotationIsTypedAndRead) {
    struct Case {
        const char* name;
        const char* box;
        const char* typed;
        const char* after;
        InputField field;
        double value; // SI
    } cases[] = {
        {"capital E in the force", "txtFn", "1E3", "1E3", InputField::Fn, 1000},
        {"negative exponent in a radius", "txtR11", "2e-2", "2e-2", InputField::R11, 2e-5},
        {"negative exponent where negatives are refused", "txtFn", "5e-1", "5e-1", InputField::Fn, 0.5},
        {"signed positive exponent", "txtLength", "1.5e+1", "1.5e+1", InputField::Length, 0.015},
        {"negative mantissa and exponent in a radius", "txtR22", "-3e-1", "-3e-1", InputField::R22, -3e-4},
        {"minus refused in the mantissa of the force", "txtFn", "-5e1", "5e1", InputField::Fn, 50},
        {"second exponent refused", "txtFn", "1e3e", "1e3", InputField::Fn, 1000},
        {"exponent refused before any digit", "txtFn", "e5", "5", InputField::Fn, 5},
        {"separator refused in the exponent", "txtFn", "2e0.5", "2e05", InputField::Fn, 2e5},
        {"exponent sign only right after the letter", "txtFn", "1e3-", "1e3", InputField::Fn, 1000},
        {"letters other than the exponent refused", "txtFn", "1x2", "12", InputField::Fn, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w = std::make_unique<MainCalvoro>(services);
        if (std::string(c.box) == "txtLength")
            get<QRadioButton>("optLine")->click();
        QLineEdit* e = box(c.box);
        e->clear();
        typeText(e, QString::fromLatin1(c.typed));
        EXPECT_EQ(e->text(), QString::fromLatin1(c.after));
        EXPECT_DOUBLE_EQ(w->session().value(c.field), c.value);
    }
}

// While the exponent is being typed ("1E", "1E-") the box holds the mantissa's value: no
// calculation with 0 between the keystrokes, and no failure shown for a moment.
TEST_F(TypingTest, AnUnfinishedExponentKeepsTheMantissa) {
    QLineEdit* fn = box("txtFn");
    retype(fn, QStringLiteral("2"));
    const int runs = w->session().calculationCount();
    typeText(fn, QStringLiteral("E"));
    EXPECT_DOUBLE_EQ(w->session().inputs().dblFn, 2);
    typeText(fn, QStringLiteral("-"));
    EXPECT_DOUBLE_EQ(w->session().inputs().dblFn, 2);
    EXPECT_EQ(w->session().calculationCount(), runs);
    EXPECT_TRUE(resultsShown());
    typeText(fn, QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(w->session().inputs().dblFn, 0.2);
    EXPECT_EQ(w->session().calculationCount(), runs + 1);
}

// A pasted text is read by the same parser; its contact type follows the sign of its value,
// as in calvoro-cli and the module, not a "-" anywhere in the text.
TEST_F(TypingTest, PastedTextIsClassifiedByTheSignOfItsValue) {
    struct Case {
        const char* name;
        const char* box;
        const char* before; // selected, then pasted over
        QString pasted;
        InputField field;
        double value; // SI
        const char* type;
    } cases[] = {
        {"concave radius pasted over a concave one", "txtR22", "-22", QStringLiteral("-30"), InputField::R22, -0.030,
         "BolZadel"},
        {"positive radius with a negative exponent", "txtR11", "15", QStringLiteral("2e-2"), InputField::R11, 2e-5,
         "BolZadel"},
        {"convex radius with a negative exponent in R2y", "txtR22", "-22", QStringLiteral("2e-2"), InputField::R22,
         2e-5, "BolBol"},
        {"typographic minus", "txtR22", "22", QString::fromUtf8("\u221230"), InputField::R22, -0.030, "BolZadel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w = std::make_unique<MainCalvoro>(services);
        retype(box("txtR21"), QStringLiteral("20"));
        QLineEdit* e = box(c.box);
        e->setText(QString::fromLatin1(c.before));
        e->selectAll();
        QApplication::clipboard()->setText(c.pasted);
        e->paste();
        EXPECT_EQ(e->text(), c.pasted);
        EXPECT_DOUBLE_EQ(w->session().value(c.field), c.value);
        EXPECT_EQ(contactType(), QString::fromLatin1(c.type));
        EXPECT_TRUE(resultsShown()) << get<QLabel>("lblErrorMessage")->text().toStdString();
    }
}

class DutchTypingTest : public TypingTest {
protected:
    QString locale() const override { return QStringLiteral("nl_NL"); }
};

TEST_F(DutchTypingTest, ExponentWithADecimalComma) {
    const struct {
        const char* name;
        const char* box;
        const char* typed;
        const char* after;
        InputField field;
        double value;
    } cases[] = {
        {"point key types the comma before an exponent", "txtFn", "1.5e3", "1,5e3", InputField::Fn, 1500},
        {"comma and negative exponent in a radius", "txtR11", "2,5E-1", "2,5E-1", InputField::R11, 2.5e-4},
        {"leading comma over a selected ratio", "txtNu1", ",25", ",25", InputField::Nu1, 0.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit* e = box(c.box);
        e->setText(QStringLiteral("0,29"));
        sendKey(e, Qt::Key_A, QString(QChar(1)), Qt::ControlModifier);
        typeText(e, QString::fromLatin1(c.typed));
        EXPECT_EQ(e->text(), QString::fromLatin1(c.after));
        EXPECT_DOUBLE_EQ(w->session().value(c.field), c.value);
    }
}

} // namespace
