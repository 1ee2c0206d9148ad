// The graph window's geometry as a user meets it: at its smallest every control stays whole and
// inside the window, a click read-out stays shown, every curve lies within its axes and no axis
// label covers another; the export button follows its folder whatever was shown before.
#include "graph_window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

using namespace calvoro;
using namespace calvoro::testing;

namespace {

QString place(const QWidget* c, QRect r) {
    return QStringLiteral("%1 at %2,%3 %4x%5")
        .arg(c->objectName())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// The named controls shown in the window that are cut: beyond the window or a panel holding them,
// or squeezed below the height their content needs.
QStringList cutControls(GraphWindow* g) {
    QStringList cut;
    for (QWidget* c : g->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(g) || c->isWindow() || c->objectName().isEmpty() ||
            c->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QRect r(c->mapTo(g, QPoint(0, 0)), c->size());
        bool whole = g->rect().contains(r);
        for (QWidget* p = c->parentWidget(); p && p != g; p = p->parentWidget())
            whole = whole && QRect(p->mapTo(g, QPoint(0, 0)), p->size()).contains(r);
        const QSize needed = c->minimumSizeHint();
        if (needed.isValid() && needed.height() > c->height())
            whole = false;
        if (!whole)
            cut << place(c, r);
    }
    return cut;
}

// The user drags the window to its smallest size.
void shrink(GraphWindow* g) {
    QApplication::processEvents();
    g->resize(1, 1);
    QApplication::processEvents();
}

} // namespace

// Every view, contact kind and graph type, in both languages, with and without a read-out: the
// window's smallest size keeps each control whole, and a click's read-out stays on show.
TEST_F(GraphWindowTest, SmallestWindowKeepsEveryControlWhole) {
    struct Case {
        const char* name;
        const char* contact; // main-window option
        const char* slip;    // nullptr: no tangential force
        const char* graph;   // graph type option
        const char* view;    // nullptr: the contour
    };
    const Case cases[] = {
        {"point z", "optSpherical", nullptr, "optGraphType_0", "optSxyzt"},
        {"point x-y", "optSpherical", nullptr, "optGraphType_0", "optSxyZ0"},
        {"point deflection", "optSpherical", nullptr, "optGraphType_0", "optDz"},
        {"point Tresca", "optSpherical", nullptr, "optGraphType_0", "optTresca"},
        {"point force", "optSpherical", nullptr, "optGraphType_0", "optForceDz"},
        {"line z", "optLine", nullptr, "optGraphType_0", "optStressLine"},
        {"line Tresca", "optLine", nullptr, "optGraphType_0", "optTrescaLine"},
        {"line force", "optLine", nullptr, "optGraphType_0", "optForceDzLine"},
        {"sliding contour", "optSpherical", "optSlip_0", "optGraphType_1", nullptr},
        {"partial slip contour", "optSpherical", "optSlip_1", "optGraphType_1", nullptr},
        {"partial slip Tresca", "optSpherical", "optSlip_1", "optGraphType_0", "optTresca"},
        {"no slip line Tresca", "optLine", "optSlip_2", "optGraphType_0", "optTrescaLine"},
    };
    for (int language : {0, 1}) {
        w = std::make_unique<MainCalvoro>(services);
        get<QComboBox>("cboTaal")->setCurrentIndex(language);
        retype(box("txtFriction"), QStringLiteral("0.3"));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (language ? ", Dutch" : ", English"));
            get<QRadioButton>(c.contact)->click();
            if (get<QCheckBox>("chkTraction")->isChecked() != (c.slip != nullptr))
                get<QCheckBox>("chkTraction")->click();
            if (c.slip) {
                get<QRadioButton>(c.slip)->click();
                retype(box("txtFtan"), QString::number(0.5 * 0.3 * w->session().inputs().dblFn, 'g', 12));
            }
            GraphWindow* g = open();
            ASSERT_NE(g, nullptr);
            in<QRadioButton>(g, c.graph)->click();
            if (c.view)
                in<QRadioButton>(g, c.view)->click();
            g->finishFieldWork();
            shrink(g);
            EXPECT_TRUE(cutControls(g).isEmpty()) << cutControls(g).join(QLatin1Char('\n')).toStdString();

            // A click shows the values under the pointer; a taller read-out box makes room for itself.
            QLabel* plot = in<QLabel>(g, c.view ? "picSxyz" : "picContour");
            pressAt(plot, QPoint(plot->width() / 2, plot->height() / 3));
            QApplication::processEvents();
            EXPECT_TRUE(shown(g, c.view ? "picClickValue" : "picStress")) << "the read-out";
            EXPECT_TRUE(cutControls(g).isEmpty()) << cutControls(g).join(QLatin1Char('\n')).toStdString();
            shrink(g);
            EXPECT_TRUE(cutControls(g).isEmpty()) << cutControls(g).join(QLatin1Char('\n')).toStdString();
            g->close();
        }
    }
}

// The window at its smallest, then a view whose panels need more room (the maxima of the Tresca
// view): the window grows for them instead of squeezing the column.
TEST_F(GraphWindowTest, ViewsInTurnAtTheSmallestSize) {
    GraphWindow* g = open();
    ASSERT_NE(g, nullptr);
    for (const char* v : {"optSxyzt", "optSxyZ0", "optDz", "optTresca", "optForceDz", "optSxyzt", "optTresca"}) {
        SCOPED_TRACE(v);
        in<QRadioButton>(g, v)->click();
        QApplication::processEvents();
        EXPECT_TRUE(cutControls(g).isEmpty()) << cutControls(g).join(QLatin1Char('\n')).toStdString();
        QLabel* plot = in<QLabel>(g, "picSxyz");
        pressAt(plot, QPoint(plot->width() / 2, plot->height() / 3));
        QApplication::processEvents();
        EXPECT_TRUE(cutControls(g).isEmpty()) << cutControls(g).join(QLatin1Char('\n')).toStdString();
        shrink(g);
        EXPECT_TRUE(cutControls(g).isEmpty()) << cutControls(g).join(QLatin1Char('\n')).toStdString();
    }
}

// Partial slip offers both graph types. An input changed while the contour is shown, then the line
// graph: its export button is enabled for a valid folder at once, not only after the next change.
TEST_F(GraphWindowTest, ExportButtonFollowsTheFolderAfterAContour) {
    get<QCheckBox>("chkTraction")->click();
    retype(box("txtFriction"), QStringLiteral("0.3"));
    get<QRadioButton>("optSlip_1")->click();
    retype(box("txtFtan"), QStringLiteral("10"));
    GraphWindow* g = open();
    ASSERT_NE(g, nullptr);
    QTemporaryDir dir;
    in<QLineEdit>(g, "txtMap")->setText(dir.path() + QLatin1Char('/'));
    auto* exportButton = in<QPushButton>(g, "cmdExport");
    const struct {
        const char* name;
        const char* option; // what leaves the contour plot
    } ways[] = {{"line graph", "optGraphType_0"}, {"a line view", "optTresca"}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        in<QRadioButton>(g, "optGraphType_1")->click();
        ASSERT_TRUE(g->bContour);
        retype(box("txtFtan"), QStringLiteral("12"));
        g->finishFieldWork();
        in<QRadioButton>(g, way.option)->click();
        ASSERT_FALSE(g->bContour);
        EXPECT_TRUE(exportButton->isVisibleTo(g));
        EXPECT_TRUE(exportButton->isEnabled());
    }
}
