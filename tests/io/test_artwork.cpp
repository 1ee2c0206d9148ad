// The compiled-in pictures: every contact type the classification can name, and every
// button, legend and icon picture the windows load by name, must exist in the resources,
// parse as SVG and actually paint something inside its own frame.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

namespace {

struct Painted {
    int pixels = 0;     // pixels that are not fully transparent
    int edgePixels = 0; // of those, pixels on the outermost rows and columns
};

// Renders the picture at its natural size onto a transparent image and counts the painted
// pixels; a drawing that runs off the canvas leaves paint all along the outer border.
Painted renderAtNaturalSize(QSvgRenderer& renderer) {
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    Painted result;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) == 0)
                continue;
            ++result.pixels;
            if (x == 0 || y == 0 || x == image.width() - 1 || y == image.height() - 1)
                ++result.edgePixels;
        }
    }
    return result;
}

void expectDrawable(const QString& path, const QSize& expectedSize = QSize()) {
    SCOPED_TRACE(path.toStdString());
    QSvgRenderer renderer(path);
    ASSERT_TRUE(renderer.isValid()) << "missing from the resources or not valid SVG";
    const QSize size = renderer.defaultSize();
    ASSERT_FALSE(size.isEmpty());
    if (expectedSize.isValid()) {
        EXPECT_EQ(size, expectedSize);
    }
    const Painted painted = renderAtNaturalSize(renderer);
    const int area = size.width() * size.height();
    EXPECT_GT(painted.pixels, area / 20) << "picture paints almost nothing";
    const int border = 2 * (size.width() + size.height());
    EXPECT_LE(painted.edgePixels, border / 20) << "picture runs off its canvas";
}

} // namespace

// Every type name of the contact classification, point and line, has its sketch; all sketches
// share one natural size so the contact picture box does not change shape between types.
TEST(Artwork, EveryContactTypeHasASketchOfTheSameSize) {
    const char* const typeNames[] = {"BolBol",   "BolZadel", "BolHol",      "ZadelOring", "BolCil",  "BolPijp",
                                     "CilZadel", "BolPlat",  "CilCilHaaks", "CilCil",     "CilPijp", "CilPlat"};
    const QSize sketchSize = QSvgRenderer(QStringLiteral(":/sketches/BolBol.svg")).defaultSize();
    ASSERT_FALSE(sketchSize.isEmpty());
    for (const char* name : typeNames)
        expectDrawable(QStringLiteral(":/sketches/%1.svg").arg(QLatin1String(name)), sketchSize);
}

// Legends, slip sketches and the graph window's pictures, loaded by their resource names.
TEST(Artwork, LegendAndButtonPicturesAreDrawable) {
    const char* const legends[] = {
        "CircularContact", "EllipticContactXA", "EllipticContactYA", "LineContact", "SLIPX", "ELLIPTICSLIPX",
        "ELLIPTICSLIPY",   "XY-Coord",          "ArrowUp",           "ArrowRight",  "Angle"};
    for (const char* name : legends)
        expectDrawable(QStringLiteral(":/legends/%1.svg").arg(QLatin1String(name)));

    const char* const icons[] = {"calvoro",  "help",      "copy",        "exit",    "graphs", "mail",     "www",
                                 "relnotes", "copyright", "information", "warning", "error",  "question", "helpcursor"};
    for (const char* name : icons)
        expectDrawable(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name)));
}
