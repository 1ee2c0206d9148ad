// A switch between point and line contact through the real window: what the checks said of one
// contact kind never stays with the other, in the warning strip, the marks, the results' warnings
// (the printed report lists those) or the validity members.
#include "mainwindow/validity.h"
#include "mainwindow/warningstrip.h"
#include "test_mainwindow_fixture.h"

#include <QRadioButton>
#include <algorithm>
#include <vector>

using namespace calvoro;
using namespace calvoro::testing;

namespace {

struct Typed {
    const char* box;
    const char* text;
};

class KindSwitch : public MainWindowTest {
protected:
    void typeAll(const std::vector<Typed>& typed) {
        for (const Typed& t : typed)
            retype(box(t.box), QString::fromLatin1(t.text));
    }
    QStringList stripTexts() { return get<WarningStrip>("warningStrip")->texts(); }
    bool warned(bool line, WarningKind kind) const {
        const std::vector<RunWarning>& list = w->session().shownResults(line).warnings;
        return std::any_of(list.begin(), list.end(), [kind](const RunWarning& x) { return x.kind == kind; });
    }
};

// Each row puts the window into a state where a check of one kind holds (seen in the strip and
// the results' warnings), then switches to the other kind with inputs that break no limit.
TEST_F(KindSwitch, VerdictsOfOneContactKindAreClearedInTheOther) {
    const std::vector<Typed> quietLine = {{"txtR11", "20"}, {"txtR21", "35"}, {"txtLength", "20"},
                                          {"txtD1", "20"},  {"txtD2", "35"},  {"txtFn", "5000"}};
    const std::vector<Typed> quietPoint = {
        {"txtR11", "15"}, {"txtR12", "10"}, {"txtR21", "20"}, {"txtR22", "-22"}, {"txtFn", "6"}};
    struct Case {
        const char* name;
        bool fromLine;            // the state is a line contact's (else a point contact's)
        std::vector<Typed> state; // typed after the switch to that kind
        WarningKind kind;         // the warning the state gives
        std::vector<Typed> quiet; // typed after the switch to the other kind
        const char* markedBox;    // a box the state marks
    } cases[] = {
        // The steps of a ball in its race, then the cylinders of a gear-like line contact.
        {"point contact too large for its radii, then a line contact",
         false,
         {{"txtR11", "4"}, {"txtR12", "4"}, {"txtR21", "15"}, {"txtR22", "-4.2"}, {"txtFn", "20000"}},
         WarningKind::ContactSize,
         quietLine,
         "txtFn"},
        {"line contact too large for its radii, then a point contact",
         true,
         {{"txtR11", "2"}, {"txtR21", "3"}, {"txtLength", "2"}, {"txtD1", "1.9"}, {"txtD2", "2.9"}, {"txtFn", "3e6"}},
         WarningKind::ContactSize,
         quietPoint,
         "txtFn"},
        {"D1 too low, then a point contact",
         true,
         {{"txtR11", "20"},
          {"txtR21", "35"},
          {"txtLength", "20"},
          {"txtD1", "0.01"},
          {"txtD2", "35"},
          {"txtFn", "5000"}},
         WarningKind::D1TooLow,
         quietPoint,
         "txtD1"},
        {"D2 too high, then a point contact",
         true,
         {{"txtR11", "20"}, {"txtR21", "35"}, {"txtLength", "20"}, {"txtD1", "20"}, {"txtD2", "40"}, {"txtFn", "5000"}},
         WarningKind::D2TooHigh,
         quietPoint,
         "txtD2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w = std::make_unique<MainCalvoro>(services);
        strip.watch(w.get());
        // Materials that bear every stress here: only the checks of the contact remain.
        typeAll({{"txtSigmaMax1", "9000"}, {"txtSigmaMax2", "9000"}});
        get<QRadioButton>(c.fromLine ? "optLine" : "optSpherical")->click();
        typeAll(c.state);
        ASSERT_TRUE(w->session().calcOK());
        ASSERT_TRUE(warned(c.fromLine, c.kind)) << "the state gives its warning";
        ASSERT_FALSE(stripTexts().isEmpty());
        ASSERT_EQ(background(box(c.markedBox)), invalidColour());

        get<QRadioButton>(c.fromLine ? "optSpherical" : "optLine")->click();
        typeAll(c.quiet);
        ASSERT_TRUE(w->session().calcOK());
        const bool line = !c.fromLine;
        EXPECT_TRUE(w->session().shownResults(line).warnings.empty())
            << "warnings of the other kind: " << w->session().shownResults(line).warnings.size();
        EXPECT_TRUE(stripTexts().isEmpty()) << stripTexts().join(QLatin1Char('|')).toStdString();
        const ValidityState& v = w->validity();
        EXPECT_TRUE(v.bPointRadiiOK && v.bLineRadiiOK && v.bD1OK && v.bD2OK);
        EXPECT_FALSE(v.radiiTooSmall.any());
        for (const char* name : {"txtFn", "txtR11", "txtR21"})
            EXPECT_EQ(background(box(name)), inputColour()) << name;
        EXPECT_EQ(background(get<QWidget>(line ? "lblContactWidth" : "lblRadiusA")), validResultColour());
        // The point contact hides D1 and D2; back to the line contact, they show unmarked.
        if (!line) {
            get<QRadioButton>("optLine")->click();
            typeAll(quietLine);
            EXPECT_TRUE(stripTexts().isEmpty()) << stripTexts().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(background(box("txtD1")), inputColour());
            EXPECT_EQ(background(box("txtD2")), inputColour());
        }
    }
}

} // namespace
