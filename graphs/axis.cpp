// Axis rounding, scale and grid labels of the line graphs (SI values, pixel coordinates).
#include "graphs/axis.h"

#include <QLocale>
#include <cmath>

namespace calvoro {

double Log10(double v) {
    if (v == 0 || !std::isfinite(v))
        return 0;
    return std::log10(v);
}

double RoundAxis(double v, int digits, bool up, bool nice) {
    if (v == 0 || !std::isfinite(v))
        return 0;
    const double e = std::round(Log10(std::fabs(v)));
    const double p = std::pow(10.0, e);
    const double m = v / p;
    const int k = m < 1 ? digits : digits - 1;
    const double q = std::pow(10.0, k);
    // nearbyint rounds half to even in the default rounding mode.
    double r = std::nearbyint(m * q) / q;
    if (up && r < m)
        r = std::nearbyint(std::nearbyint(r * q) + 1) / q;
    else if (!up && r > m)
        r = std::nearbyint(std::nearbyint(r * q) - 1) / q;
    if (nice) {
        const double g = r < 1 ? 10 * r : r;
        double step;
        if (g < 3)
            step = 2;
        else if (g < 5)
            step = 4;
        else if (g < 6)
            step = 5;
        else
            step = 10;
        r = r < 1 ? 0.1 * step : step;
    }
    return r * p;
}

void AxisScale::setScale(double x0, double x1, double y0, double y1) {
    xMin = x0;
    xMax = x1;
    yMin = y0;
    yMax = y1;
    gridStepX = std::fabs(RoundAxis((x1 - x0) / gridDiv, 1, true, true));
    gridStepY = std::fabs(RoundAxis((y1 - y0) / gridDiv, 1, true, true));
    if (gridStepX != 0 && x1 - x0 != 0 && std::isfinite(x1 - x0)) {
        scaleX = width / (x1 - x0);
        offsetX = std::round(-x0 * scaleX);
    }
    if (gridStepY != 0 && y1 - y0 != 0 && std::isfinite(y1 - y0)) {
        scaleY = -height / (y1 - y0);
        offsetY = std::round(height - y0 * scaleY);
    }
}

double AxisScale::valueX(double px) const {
    return scaleX == 0 ? 0 : (px - offsetX) / scaleX;
}

double AxisScale::valueY(double py) const {
    return scaleY == 0 ? 0 : (py - offsetY) / scaleY;
}

namespace {

// Mantissa and exponent text such as "5.0E-03" (sign of the exponent always shown
// when `plusSign`, otherwise only when negative).
QString exponentText(double v, bool plusSign) {
    const QLocale loc;
    if (v == 0)
        return loc.toString(0.0, 'f', 1) + (plusSign ? QStringLiteral("E+00") : QStringLiteral("E00"));
    int e = static_cast<int>(std::floor(std::log10(std::fabs(v))));
    double m = v / std::pow(10.0, e);
    if (std::fabs(std::round(m * 10) / 10) >= 10) {
        m /= 10;
        ++e;
    }
    QString exp = QString::number(std::abs(e)).rightJustified(2, QLatin1Char('0'));
    if (e < 0)
        exp.prepend(QLatin1Char('-'));
    else if (plusSign)
        exp.prepend(QLatin1Char('+'));
    return loc.toString(m, 'f', 1) + QLatin1Char('E') + exp;
}

QString fixedText(double v, int decimals) {
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    QString t = loc.toString(v, 'f', decimals);
    // "-0" and "-0.0" of a value rounded to zero read as 0.
    bool allZero = true;
    for (QChar ch : t)
        if (ch.isDigit() && ch != QLatin1Char('0'))
            allZero = false;
    if (allZero && t.startsWith(QLatin1Char('-')))
        t.remove(0, 1);
    return t;
}

} // namespace

QString axisLabelText(double v, double c, bool xAxis) {
    if (c < 0.01)
        return exponentText(v, false);
    if (c < 0.1)
        return fixedText(v, 2);
    if (c < 1)
        return fixedText(v, 1);
    if (!xAxis || c < 10000)
        return fixedText(v, 0);
    return exponentText(v, true);
}

std::vector<GridMark> gridMarksX(const AxisScale& s, double a) {
    std::vector<GridMark> marks;
    if (a == 0)
        return marks;
    const double c = std::fabs(RoundAxis((s.xMax - s.xMin) / s.gridDiv / a, 1, true, true));
    const double d = s.gridStepX == 0 || c == 0 ? 0 : std::round(s.xMin / (c * a));
    for (int i = 0; i <= s.gridDiv + 1; ++i) {
        GridMark m;
        m.pixel = s.scaleX * (i + d) * c * a + s.offsetX;
        m.text = axisLabelText(c * (d + i), c, true);
        m.inside = std::isfinite(m.pixel) && m.pixel >= 0 && m.pixel <= s.width;
        marks.push_back(m);
    }
    return marks;
}

std::vector<GridMark> gridMarksY(const AxisScale& s, double b) {
    std::vector<GridMark> marks;
    if (b == 0)
        return marks;
    const double f = std::fabs(RoundAxis((s.yMax - s.yMin) / s.gridDiv / b, 1, true, true));
    const double d = s.gridStepY == 0 || f == 0 ? 0 : std::round(s.yMin / (f * b));
    for (int i = 0; i <= s.gridDiv; ++i) {
        GridMark m;
        m.pixel = s.scaleY * (i + d) * f * b + s.offsetY;
        m.text = axisLabelText(f * (d + i), f, false);
        m.inside = std::isfinite(m.pixel) && m.pixel >= 0 && m.pixel <= s.height;
        marks.push_back(m);
    }
    return marks;
}

} // namespace calvoro
