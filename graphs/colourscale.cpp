// Colour table and scale strip of the contour plots (pixels), and their label format.
#include "graphs/colourscale.h"

#include <QLocale>
#include <QPainter>
#include <cmath>

namespace calvoro {

// The table is built once, on the first call, and every later call returns a reference to that
// same array; index 0 is the dark red end and index 20 the violet end.
const std::array<QColor, 21>& contourColours() {
    static const std::array<QColor, 21> colours = {
        QColor(204, 0, 0),   QColor(223, 64, 0),  QColor(255, 128, 0), QColor(255, 191, 0), QColor(255, 255, 0),
        QColor(212, 234, 0), QColor(170, 212, 0), QColor(127, 191, 0), QColor(85, 170, 0),  QColor(43, 149, 0),
        QColor(0, 128, 0),   QColor(0, 159, 26),  QColor(0, 191, 51),  QColor(0, 223, 77),  QColor(0, 255, 102),
        QColor(0, 191, 128), QColor(0, 128, 153), QColor(0, 64, 178),  QColor(0, 0, 204),   QColor(65, 0, 229),
        QColor(128, 0, 255)};
    return colours;
}

QImage colourScaleStrip() {
    QImage image(13, 171, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // Band k covers rows 8k to 8k + 9, and the next band paints over its last two rows, so each
    // band shows 8 rows. Band 20 ends at row 169, which leaves row 170 white. Colour 20 - k puts
    // colour 20 at the top.
    for (int k = 0; k <= 20; ++k) {
        // Five lines 2 pixels wide per band: a band of 8 pixels with the last line
        // overlapping the next band's first.
        p.fillRect(QRect(0, 8 * k, 13, 10), contourColours()[20 - k]);
    }
    return image;
}

// With a 171-row strip the rows are 1, 169 and (1 + 169) / 2 = 85.
std::array<int, 3> colourScaleTickRows() {
    const int top = 1;
    const int bottom = 171 - 2;
    return {top, (top + bottom) / 2, bottom};
}

QImage colourScaleWithTicks() {
    QImage image(19, 171, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.drawImage(0, 0, colourScaleStrip());
    p.setPen(QPen(Qt::black, 1));
    for (int y : colourScaleTickRows())
        p.drawLine(13, y, 18, y);
    return image;
}

namespace {

// v must not be 0, because log10 of 0 gives no usable exponent; ContourFormat filters 0 out before
// calling. If rounding the mantissa reaches 10, as 9.996 does at 2 decimals, it shifts to 1.00 and
// the exponent goes up by one. For example, 0.000123 with 2 decimals gives "1.23E-04".
QString exponentForm(double v, int decimals) {
    const QLocale loc;
    int e = static_cast<int>(std::floor(std::log10(std::fabs(v))));
    double m = v / std::pow(10.0, e);
    const double q = std::pow(10.0, decimals);
    if (std::fabs(std::round(m * q) / q) >= 10) {
        m /= 10;
        ++e;
    }
    QString exp = QString::number(std::abs(e)).rightJustified(2, QLatin1Char('0'));
    exp.prepend(e < 0 ? QLatin1Char('-') : QLatin1Char('+'));
    return loc.toString(m, 'f', decimals) + QLatin1Char('E') + exp;
}

} // namespace

// For example, 0.05 gives "+0.050", 12.34 gives "+12.3" and -0.0002 gives "-2.00E-04". Non-finite
// values print as "0", like zero.
QString ContourFormat(double v, bool longer) {
    if (v == 0 || !std::isfinite(v))
        return QStringLiteral("0");
    const double a = std::fabs(v);
    const int extra = longer ? 1 : 0;
    QString text;
    if (a < 0.001) {
        text = exponentForm(v, 2 + extra);
    } else {
        int decimals;
        if (a < 0.1)
            decimals = 3;
        else if (a < 10)
            decimals = 2;
        else if (a < 1000)
            decimals = 1;
        else
            decimals = 0;
        QLocale loc;
        // Without this option, values of 1000 and above would get a group separator, such as
        // "12,345".
        loc.setNumberOptions(QLocale::OmitGroupSeparator);
        text = loc.toString(v, 'f', decimals + extra);
    }
    if (v > 0)
        text.prepend(QLatin1Char('+'));
    return text;
}

} // namespace calvoro
