// The pictures kept of the graphs (line, traction and contour figures) as geometry: every text
// painted stands inside the picture, none covers another, and a long caption wraps onto lines of
// the picture's width instead of running off its edge. The texts are recorded from the painter,
// not read back from pixels.
#include "graphs/axis.h"
#include "graphs/contourplot.h"
#include "graphs/figure.h"
#include "graphs/lineplot.h"
#include "session/units.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace calvoro;

namespace {

struct PaintedText {
    QString text;
    QRectF rect; // in the picture's pixels
};

// A paint device that keeps where each text goes and draws nothing.
class TextRecorder : public QPaintDevice {
public:
    explicit TextRecorder(QSize size) : m_size(size) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    const std::vector<PaintedText>& texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            return m_size.width() * 254 / 960;
        case PdmHeightMM:
            return m_size.height() * 254 / 960;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& changed) override {
            if (changed.state() & QPaintEngine::DirtyTransform)
                m_transform = changed.transform();
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override {
            const QRectF r(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent());
            texts.push_back({item.text(), m_transform.mapRect(r)});
        }
        Type type() const override { return QPaintEngine::User; }
        std::vector<PaintedText> texts;

    private:
        QTransform m_transform;
    };
    QSize m_size;
    mutable Engine m_engine;
};

// What is wrong with the texts painted in a picture of `size`: outside it, or covering another.
QStringList textFaults(const std::vector<PaintedText>& texts, QSizeF size) {
    QStringList faults;
    const QRectF picture(QPointF(0, 0), size);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const PaintedText& t = texts[i];
        // Glyphs may reach half a pixel past their advance.
        if (!picture.adjusted(-0.5, -0.5, 0.5, 0.5).contains(t.rect))
            faults << QStringLiteral("\"%1\" leaves the picture").arg(t.text);
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (t.rect.adjusted(0.5, 0.5, -0.5, -0.5).intersects(texts[j].rect.adjusted(0.5, 0.5, -0.5, -0.5)))
                faults << QStringLiteral("\"%1\" covers \"%2\"").arg(t.text, texts[j].text);
    }
    return faults;
}

// The texts of a line figure painted at `size`.
std::vector<PaintedText> paintedTexts(const LineFigure& f, QSize size) {
    TextRecorder device(size);
    QPainter p(&device);
    paintLineFigure(p, f, QSizeF(size));
    p.end();
    return device.texts();
}

QString allText(const std::vector<PaintedText>& texts) {
    QStringList all;
    for (const PaintedText& t : texts)
        all << t.text;
    return all.join(QLatin1Char(' '));
}

const QStringList kLongCaption = {
    QStringLiteral("Elliptical contact;E1=210 [GPa];E2=210 [GPa];Nu1=0.3;Nu2=0.3"),
    QStringLiteral("R11=10 [mm];R12=inf;R21=10 [mm];R22=inf;Force=1000 [Newton]"),
    QStringLiteral("Material 1 = Steel S355 quenched and tempered;  Material 2 = Bearing steel 100Cr6 "
                   "through-hardened;  Coefficient of friction = 0.3;  Slip option = Partial slip;  "
                   "Tangential force = 150 Newton"),
    QStringLiteral("Body 1: Stress along radius a and b")};

// A depth view in psi: wide numbers on the vertical axis.
LineFigure depthFigure() {
    LineFigure f;
    f.axis.setScale(-1.01 * 198800 * kPascalsPerPsi, 30000 * kPascalsPerPsi, -450e-6, 0);
    f.divX = kPascalsPerPsi;
    f.divY = 2.54e-5;
    PlotCurve c;
    for (int i = 0; i <= 60; ++i) {
        c.y.push_back(-450e-6 * i / 60);
        c.x.push_back(-198800 * kPascalsPerPsi * std::exp(-i / 20.0));
    }
    c.colour = curvecolour::black;
    c.name = QStringLiteral("Sz(z)");
    f.curves = {c};
    f.xTitle = QStringLiteral("Stress   psi");
    f.yTitle = QStringLiteral("mil Z");
    return f;
}

} // namespace

// Line figures of any plot size and contour figures of any width keep every text inside the
// picture and apart; the long caption line wraps and keeps every word.
TEST(Figures, TextsStayInsideThePictureAndApart) {
    for (const QSize plot : {QSize(452, 500), QSize(300, 260), QSize(900, 500)}) {
        for (const bool caption : {false, true}) {
            SCOPED_TRACE(QStringLiteral("line figure, plot %1 x %2, caption %3")
                             .arg(plot.width())
                             .arg(plot.height())
                             .arg(caption)
                             .toStdString());
            LineFigure f = depthFigure();
            if (caption)
                f.caption = kLongCaption;
            const QSize size = lineFigureSize(f, plot);
            const std::vector<PaintedText> texts = paintedTexts(f, size);
            const QStringList faults = textFaults(texts, QSizeF(size));
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
            if (caption) {
                const QString painted = allText(texts);
                for (const QString& word :
                     kLongCaption.join(QLatin1Char(' ')).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    EXPECT_TRUE(painted.contains(word)) << word.toStdString();
            }
        }
    }

    // A contour figure at the width the window shows it; as tall as its content.
    StressGrid field;
    field.resize(9, 4);
    const double s = 100e-6;
    const double xs[] = {-1.1 * s, -1.1 * s, 1.1 * s, 1.1 * s}, zs[] = {0, s, 0, s};
    for (int n = 0; n < 4; ++n) {
        field.at(0, n) = xs[n];
        field.at(1, n) = zs[n];
        field.at(7, n) = 1e8 * (n + 1);
    }
    for (const int width : {451, 700}) {
        SCOPED_TRACE(width);
        ContourFigure f;
        f.field = &field;
        f.component = 7;
        f.ext = {1e8, 4e8, 0, 3};
        f.s = s;
        f.view = ContourView::whole(s);
        f.units = ContourUnits::forSystem(true);
        f.xTitle = QStringLiteral("X-position");
        f.zTitle = QStringLiteral("Z");
        f.location = QStringLiteral("Maximum: +400.00 MPa ;  X = +110.0 um ;  Z = -100.0 um ");
        f.caption = kLongCaption;
        const ContourLayout l = layoutContourFigure(f, QSizeF(width, 1e5));
        const QSize size(width, static_cast<int>(std::ceil(l.height)));
        TextRecorder device(size);
        QPainter p(&device);
        paintContourFigure(p, f, QSizeF(size), true);
        p.end();
        const QStringList faults = textFaults(device.texts(), QSizeF(size));
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        const QString painted = allText(device.texts());
        EXPECT_TRUE(painted.contains(QStringLiteral("Tangential"))) << painted.toStdString();
    }
}

// A sweep's figure over a logarithmic axis, from `from` to `to` (shown numbers), with a second
// axis of plain numbers on the right when asked for.
LineFigure sweepLikeFigure(double from, double to, bool logarithmic, bool rightAxis) {
    LineFigure f;
    f.axis.logX = logarithmic;
    const double x0 = logarithmic ? std::log10(from) : from, x1 = logarithmic ? std::log10(to) : to;
    f.axis.setScale(x0, x1, 1200e6, 5600e6);
    f.divX = 1;
    f.divY = 1e6;
    f.distinctLabels = true;
    PlotCurve c;
    for (int i = 0; i <= 50; ++i) {
        c.x.push_back(x0 + (x1 - x0) * i / 50);
        c.y.push_back((1200 + 88 * i) * 1e6);
    }
    c.colour = curvecolour::red;
    c.name = QStringLiteral("Hertz contact stress [MPa]");
    f.curves = {c};
    f.xTitle = QStringLiteral("Force Fn [N]");
    f.yTitle = QStringLiteral("MPa");
    if (rightAxis) {
        f.rightAxis = true;
        f.y2Min = 0.68;
        f.y2Max = 0.84;
        f.divY2 = 1;
        f.y2Title = QStringLiteral("Film parameter lambda");
        PlotCurve lambda = c;
        lambda.rightAxis = true;
        lambda.name = f.y2Title;
        for (std::size_t i = 0; i < lambda.y.size(); ++i)
            lambda.y[i] = 0.84 - 0.16 * double(i) / 50;
        f.curves.push_back(lambda);
    }
    return f;
}

// The axis labels of a sweep's figure, logarithmic or linear, over ranges of a part of a decade to
// many decades and at any plot width: no label covers another (700, 800, 900 and 1000 once ran
// together), none is cut at the picture's edge (10000 was), the powers of ten keep their labels,
// and the second axis's title is painted beside the others.
TEST(Figures, SweepAxisLabelsStayApartAndInsideThePicture) {
    struct Case {
        const char* name;
        double from, to;
        bool logarithmic;
        std::vector<const char*> labelled; // labels that must be shown (at every width)
    } cases[] = {
        {"700 to 10000, logarithmic", 700, 10000, true, {"1000", "10000"}},
        {"1 to 1e6, logarithmic", 1, 1e6, true, {"1", "100", "10000", "1E+06"}},
        {"0.5 to 2, logarithmic", 0.5, 2, true, {"1"}},
        {"100 to 150, logarithmic (part of a decade)", 100, 150, true, {}},
        {"0.001 to 1000, logarithmic", 1e-3, 1e3, true, {"0.001", "1", "1000"}},
        {"2e-7 to 5e-6, logarithmic", 2e-7, 5e-6, true, {"1E-06"}},
        {"30 to 99000, logarithmic", 30, 99000, true, {"100", "1000", "10000"}},
        {"3 to 12, linear", 3, 12, false, {}},
        {"700 to 10000, linear", 700, 10000, false, {}},
    };
    for (const Case& c : cases) {
        for (const bool right : {false, true}) {
            for (const int plotWidth : {280, 452, 530, 900}) {
                SCOPED_TRACE(QStringLiteral("%1, plot %2 wide%3")
                                 .arg(QLatin1String(c.name))
                                 .arg(plotWidth)
                                 .arg(right ? QStringLiteral(", second axis") : QString())
                                 .toStdString());
                const LineFigure f = sweepLikeFigure(c.from, c.to, c.logarithmic, right);
                const QSize size = lineFigureSize(f, QSize(plotWidth, 400));
                const std::vector<PaintedText> texts = paintedTexts(f, size);
                const QStringList faults = textFaults(texts, QSizeF(size));
                EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
                QStringList labels;
                for (const AxisLabel& l : lineFigureXLabels(f, QSizeF(size)))
                    labels << l.text;
                EXPECT_GE(labels.size(), 2) << labels.join(QLatin1Char(' ')).toStdString();
                for (const char* text : c.labelled)
                    EXPECT_TRUE(labels.contains(QLatin1String(text)))
                        << text << " in " << labels.join(QLatin1Char(' ')).toStdString();
                if (right) {
                    EXPECT_TRUE(allText(texts).contains(QStringLiteral("Film parameter lambda")));
                }
            }
        }
    }
}

TEST(Figures, MicroSignOnlyForTheUnitPrefix) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"3.5 um", "3.5 \u00b5m"},
        {"Z [um]", "Z [\u00b5m]"},
        {"Depth (uin)", "Depth (\u00b5in)"},
        {"Energy = 115.318 uJ", "Energy = 115.318 \u00b5J"},
        {"Force 12 uN", "Force 12 \u00b5N"},
        {"um\n\nZ", "\u00b5m\n\nZ"},
        {"Maximum sum of umbrella units", "Maximum sum of umbrella units"},
        {"Radius a, b   X, Y   mil", "Radius a, b   X, Y   mil"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withMicroSign(QString::fromUtf8(c.text)).toStdString(), c.expected);
}
