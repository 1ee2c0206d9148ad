// The graph window's geometry as a user meets it: at its smallest every control stays whole and
// inside the window, a click read-out stays shown, every curve lies within its axes and no axis
// label covers another; the export button follows its folder whatever was shown before.
#include "graph_window_fixture.h"
#include "run/rules/tangentialload.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>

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
    retype(box("txtFtan"), QStringLiteral("1"));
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
        ASSERT_TRUE(g->contourShown());
        retype(box("txtFtan"), QStringLiteral("1.2"));
        g->finishFieldWork();
        in<QRadioButton>(g, way.option)->click();
        ASSERT_FALSE(g->contourShown());
        EXPECT_TRUE(exportButton->isVisibleTo(g));
        EXPECT_TRUE(exportButton->isEnabled());
    }
    // The file states the friction, the slip option and the tangential force, as the picture's
    // caption does, after the designed fields of its second line.
    in<QRadioButton>(g, "optSxyzt")->click();
    exportButton->click();
    const QStringList files = QDir(dir.path()).entryList({QStringLiteral("*.csv")});
    ASSERT_EQ(files.size(), 1);
    QFile file(dir.filePath(files.first()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[1].startsWith("R11=")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith(";Force=6 [Newton];Friction=0.3;Slip=Partial slip;Ftan=1.2 [Newton]\r"))
        << lines[1].toStdString();
    // The header stays the third line; its micro sign is Latin-1's one byte, as the file's other text.
    EXPECT_TRUE(lines[2].startsWith("Z [\xb5m] body 1;")) << lines[2].toStdString();
}

namespace {

// Points of the shown curves that lie beyond the plot area (beyond a pixel's rounding), and values
// drawn on the frame of their axis (`valuesAlongX`: the depth views), where a peak cannot be seen;
// only an axis that ends at 0 may be met by its values (curves that fall to zero).
QStringList pointsOutside(const GraphWindow* g, bool valuesAlongX) {
    QStringList out;
    const AxisScale& a = g->lineAxis();
    for (const PlotCurve& c : g->shownCurves())
        for (std::size_t i = 0; i < c.x.size() && i < c.y.size(); ++i) {
            if (!std::isfinite(c.x[i]) || !std::isfinite(c.y[i]))
                continue;
            const double px = a.pixelX(c.x[i]), py = a.pixelY(c.y[i]);
            bool off = px < -1 || px > a.width + 1 || py < -1 || py > a.height + 1;
            const double lo = valuesAlongX ? a.xMin : a.yMin, hi = valuesAlongX ? a.xMax : a.yMax;
            const double pixel = valuesAlongX ? px : a.height - py; // from the low end
            const double extent = valuesAlongX ? a.width : a.height;
            off = off || (pixel < 2 && lo != 0) || (pixel > extent - 2 && hi != 0);
            if (off) {
                out << QStringLiteral("%1 point %2 (%3, %4) at pixel %5, %6")
                           .arg(c.name)
                           .arg(i)
                           .arg(c.x[i])
                           .arg(c.y[i])
                           .arg(px)
                           .arg(py);
                break;
            }
        }
    return out;
}

// Texts round the plot that are cut or covered: a label narrower than its text, or two labels,
// captions or arrows that overlap.
QStringList coveredLabels(GraphWindow* g) {
    struct Shown {
        QString name;
        QRect rect; // where its text or picture stands in the window
    };
    std::vector<Shown> shown;
    QStringList out;
    for (QLabel* l : g->findChildren<QLabel*>()) {
        const QString n = l->objectName();
        const bool axisText = n.startsWith(QLatin1String("lblTop_")) || n.startsWith(QLatin1String("lblLeft_")) ||
                              n == QLatin1String("lblXunit") || n == QLatin1String("lblYunit");
        const bool arrow = n == QLatin1String("picArrowUp") || n == QLatin1String("picArrowRight");
        if (!(axisText || arrow) || !l->isVisibleTo(g))
            continue;
        QRect r = l->geometry();
        if (axisText) {
            const QRect box = l->contentsRect();
            const QRect text = l->fontMetrics().boundingRect(box, int(l->alignment()), l->text());
            if (!box.contains(text))
                out << n + QStringLiteral(" cuts \"") + l->text() + QLatin1Char('"');
            r = text.translated(l->pos());
        }
        shown.push_back({n, r});
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            if (shown[i].rect.intersects(shown[j].rect))
                out << shown[i].name + QStringLiteral(" covers ") + shown[j].name;
    return out;
}

} // namespace

// Every line view of both contact kinds, both bodies and both unit systems: each curve lies within
// its axes (a peak between the sampled ends too) and no number or caption round the plot is cut
// or covered by another.
TEST_F(GraphWindowTest, EveryCurveFitsItsAxesAndNoLabelCoversAnother) {
    struct Case {
        const char* contact;
        const char* view;
    };
    const Case cases[] = {{"optSpherical", "optSxyzt"},  {"optSpherical", "optSxyZ0"},   {"optSpherical", "optDz"},
                          {"optSpherical", "optTresca"}, {"optSpherical", "optForceDz"}, {"optLine", "optStressLine"},
                          {"optLine", "optTrescaLine"},  {"optLine", "optForceDzLine"}};
    GraphWindow* g = open();
    ASSERT_NE(g, nullptr);
    for (const char* units : {"OptSI", "OptImperial"}) {
        get<QRadioButton>(units)->click();
        // An ellipse, then a circle (the x-y view's Sr curve has its tensile peak at the edge) under
        // a force whose stresses in psi take labels in exponent form.
        const std::pair<const char*, const char*> shapes[] = {{"15", "100"}, {"10", "2000"}};
        for (const auto& [r12, force] : shapes) {
            retype(box("txtR12"), QString::fromLatin1(r12));
            retype(box("txtFn"), QString::fromLatin1(force));
            for (const Case& c : cases) {
                get<QRadioButton>(c.contact)->click();
                in<QRadioButton>(g, c.view)->click();
                for (const char* body : {"optBody1", "optBody2"}) {
                    SCOPED_TRACE(std::string(units) + ", R1y " + r12 + ", Fn " + force + ", " + c.view + ", " + body);
                    in<QRadioButton>(g, body)->click();
                    ASSERT_FALSE(g->shownCurves().empty());
                    const bool depth = QLatin1String(c.view).contains(QLatin1String("Tresca")) ||
                                       QLatin1String(c.view) == QLatin1String("optSxyzt") ||
                                       QLatin1String(c.view) == QLatin1String("optStressLine");
                    EXPECT_TRUE(pointsOutside(g, depth).isEmpty())
                        << pointsOutside(g, depth).join(QLatin1Char('\n')).toStdString();
                    EXPECT_TRUE(coveredLabels(g).isEmpty()) << coveredLabels(g).join(QLatin1Char('\n')).toStdString();
                }
            }
        }
    }
}

// The first line of a kept picture's caption names the contact the window shows.
TEST_F(GraphWindowTest, PictureCaptionNamesTheContactShown) {
    GraphWindow* g = open();
    ASSERT_NE(g, nullptr);
    // Equal radii in both directions of each body make a circle (R1x 15 and R2x 20 at the start).
    const struct {
        const char* contact;
        const char *r12, *r22;
        const char* kind;
    } cases[] = {{"optSpherical", "10", "20", "Elliptical contact;"},
                 {"optSpherical", "15", "20", "Circular contact;"},
                 {"optLine", "15", "20", "Line contact;"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        get<QRadioButton>(c.contact)->click();
        retype(box("txtR12"), QString::fromLatin1(c.r12));
        retype(box("txtR22"), QString::fromLatin1(c.r22));
        ASSERT_FALSE(g->figureCaption().isEmpty());
        EXPECT_TRUE(g->figureCaption().first().startsWith(QLatin1String(c.kind)))
            << g->figureCaption().first().toStdString();
    }
}

// The contour plot uses the room the window gives it: the section, more than twice as wide as deep,
// is drawn with its depth stretched (at most kContourStretch times) so that the field takes most
// of the picture, from the window's smallest size to a grown one; before, it filled about 40 % of
// the picture and left the rest white. The traction plot's legend under it is whole, on as many
// lines as it needs (it was cut with "..."), in both languages and at the smallest size.
TEST_F(GraphWindowTest, ContourFillsItsPictureAndTheTractionLegendIsWhole) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language ? "Dutch" : "English");
        w = std::make_unique<MainCalvoro>(services);
        get<QComboBox>("cboTaal")->setCurrentIndex(language);
        choosePartialSlip();
        GraphWindow* g = open();
        ASSERT_NE(g, nullptr);
        g->finishFieldWork();
        QLabel* picture = in<QLabel>(g, "picContour");
        QLabel* legend = in<QLabel>(g, "lblMaxPosition");
        for (const bool smallest : {true, false}) {
            SCOPED_TRACE(smallest ? "smallest window" : "grown window");
            if (smallest)
                shrink(g);
            else
                g->resize(g->width() + 250, g->height() + 120);
            QApplication::processEvents();
            const ContourLayout l = g->contourLayout();
            const double fill = l.field.width() * l.field.height() / (double(picture->width()) * picture->height());
            EXPECT_GT(fill, 0.5) << "field " << l.field.width() << " x " << l.field.height() << " in "
                                 << picture->width() << " x " << picture->height();
            EXPECT_LE(l.pixelsPerMetreZ, kContourStretch * l.pixelsPerMetreX * (1 + 1e-12));
            EXPECT_LE(l.pixelsPerMetreX, kContourStretch * l.pixelsPerMetreZ * (1 + 1e-12));
            EXPECT_TRUE(QRect(QPoint(0, 0), picture->size()).contains(l.field.toAlignedRect()));

            // The legend of the traction plot, whole and with room for its lines, inside the window.
            auto* traction = in<QCheckBox>(g, "chkSurfaceTraction");
            traction->click();
            QApplication::processEvents();
            const QString whole = w->line(kSurfaceTractionLegendLine);
            EXPECT_EQ(legend->text(), whole);
            EXPECT_GE(legend->height(), legend->heightForWidth(legend->width()));
            EXPECT_TRUE(g->rect().contains(QRect(legend->mapTo(g, QPoint(0, 0)), legend->size())));
            EXPECT_LE(picture->geometry().bottom(), legend->geometry().top()) << "the plot stays above it";
            EXPECT_TRUE(cutControls(g).isEmpty()) << cutControls(g).join(QLatin1Char('\n')).toStdString();
            traction->click();
            QApplication::processEvents();
            EXPECT_TRUE(legend->text().startsWith(QStringLiteral("Maximum"))) << legend->text().toStdString();
            EXPECT_EQ(legend->height(),
                      std::max(legend->fontMetrics().height() + 4, legend->heightForWidth(legend->width())))
                << "one line again for the contour's maximum";
        }
        g->close();
    }
}
