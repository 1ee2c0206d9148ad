// The main window on a laptop's screen of 1366 x 768 (this program's offscreen screen): in its
// largest states (the film panel open, partial slip with its rows, a warning in the strip, Dutch
// captions, imperial units, a line contact) the window stays on the screen, its panels scroll,
// and the warning strip is in view.
#include "mainwindow/warningstrip.h"
#include "test_mainwindow_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>

using namespace calvoro;
using namespace calvoro::testing;

namespace {

class SmallScreenTest : public MainWindowTest {
protected:
    // Film panel, partial slip under a tangential force, and the roughness warning.
    void largestState() {
        auto* film = get<QPushButton>("cmdFilm");
        if (!film->isChecked())
            film->click();
        get<QCheckBox>("chkTraction")->click();
        retype(box("txtFriction"), QStringLiteral("0.3"));
        get<QRadioButton>("optSlip_1")->click();
        retype(box("txtFtan"), QStringLiteral("1"));
        retype(box("txtRa1"), QStringLiteral("200")); // too rough in um and in uin
    }
};

TEST_F(SmallScreenTest, TheWindowFitsTheScreenInItsLargestStates) {
    const QRect area = w->screen()->availableGeometry();
    ASSERT_EQ(area.size(), QSize(1366, 768)) << "the program's screen";
    const struct {
        const char* name;
        const char* option; // clicked first; nullptr: none
        int language;
    } cases[] = {
        {"point contact", nullptr, 0},
        {"line contact", "optLine", 0},
        {"Dutch", nullptr, 1},
        {"imperial units", "OptImperial", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w = std::make_unique<MainCalvoro>(services);
        strip.watch(w.get());
        w->show();
        QApplication::processEvents();
        if (c.option)
            get<QRadioButton>(c.option)->click();
        get<QComboBox>("cboTaal")->setCurrentIndex(c.language);
        largestState();
        QApplication::processEvents();
        QApplication::processEvents();

        auto* scroll = get<QScrollArea>("scrPanels");
        const QSize panels = scroll->widget()->sizeHint();
        // What makes this the case to test: the panels alone are larger than the screen.
        ASSERT_TRUE(panels.height() > area.height() || panels.width() > area.width())
            << panels.width() << " x " << panels.height();
        EXPECT_TRUE(area.contains(w->frameGeometry()))
            << w->frameGeometry().width() << " x " << w->frameGeometry().height() << " at " << w->x() << ", " << w->y();
        EXPECT_LE(w->sizeHint().width(), area.width());
        EXPECT_LE(w->sizeHint().height(), area.height());
        // The panels keep their size and scroll.
        EXPECT_GE(scroll->widget()->height(), scroll->widget()->minimumSizeHint().height());

        auto* warnings = get<WarningStrip>("warningStrip");
        ASSERT_FALSE(warnings->texts().isEmpty());
        const QRect inView(warnings->mapTo(scroll->viewport(), QPoint(0, 0)), warnings->size());
        EXPECT_TRUE(scroll->viewport()->rect().contains(inView))
            << "strip at " << inView.top() << ".." << inView.bottom() << " in a view of "
            << scroll->viewport()->height();
    }
}

} // namespace
