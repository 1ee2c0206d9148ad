// Axis rounding, scale and grid labels of the line graphs (SI values, pixel coordinates).
#include "graphs/axis.h"

#include <QLocale>
#include <algorithm>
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

void fitAxisRange(double& lo, double& hi, double vMin, double vMax, bool headroom) {
    if (!(vMin <= vMax) || !std::isfinite(vMin) || !std::isfinite(vMax) || !(lo < hi))
        return;
    const double span = std::max(hi, vMax) - std::min(lo, vMin);
    const double near = headroom ? 0.005 * span : 0;
    const double room = headroom ? 0.02 * span : 0;
    if (vMax > hi || (vMax > hi - near && !(hi == 0 && vMax <= 0))) {
        const double end = vMax + room;
        hi = headroom ? RoundAxis(end, 2, true, false) : vMax;
    }
    if (vMin < lo || (vMin < lo + near && !(lo == 0 && vMin >= 0))) {
        const double end = vMin - room;
        lo = headroom ? RoundAxis(end, 2, false, false) : vMin;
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
QString exponentText(double v, bool plusSign, int decimals = 1) {
    const QLocale loc;
    if (v == 0)
        return loc.toString(0.0, 'f', decimals) + (plusSign ? QStringLiteral("E+00") : QStringLiteral("E00"));
    int e = static_cast<int>(std::floor(std::log10(std::fabs(v))));
    double m = v / std::pow(10.0, e);
    const double unit = std::pow(10.0, decimals);
    if (std::fabs(std::round(m * unit) / unit) >= 10) {
        m /= 10;
        ++e;
    }
    QString exp = QString::number(std::abs(e)).rightJustified(2, QLatin1Char('0'));
    if (e < 0)
        exp.prepend(QLatin1Char('-'));
    else if (plusSign)
        exp.prepend(QLatin1Char('+'));
    return loc.toString(m, 'f', decimals) + QLatin1Char('E') + exp;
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

namespace {

// The label in the format of grid step c with `extra` more decimals than it has.
QString labelText(double v, double c, bool xAxis, int extra) {
    if (c < 0.01)
        return exponentText(v, false, 1 + extra);
    if (c < 0.1)
        return fixedText(v, 2 + extra);
    if (c < 1)
        return fixedText(v, 1 + extra);
    if (!xAxis || c < 10000)
        return extra == 0 ? fixedText(v, 0) : fixedText(v, extra);
    return exponentText(v, true, 1 + extra);
}

} // namespace

QString axisLabelText(double v, double c, bool xAxis) {
    return labelText(v, c, xAxis, 0);
}

namespace {

// Grid lines from the first step multiple at or below `lo` onwards (`count` of them) with their
// labels; `div` turns SI values into the shown unit, `extent` is the plot's size along the axis.
std::vector<GridMark> gridMarks(double lo, double hi, double gridStep, double scale, double offset, double div,
                                int gridDiv, int count, int extent, bool xAxis, bool distinct) {
    std::vector<GridMark> marks;
    if (div == 0)
        return marks;
    const double c = std::fabs(RoundAxis((hi - lo) / gridDiv / div, 1, true, true));
    const double d = gridStep == 0 || c == 0 ? 0 : std::round(lo / (c * div));
    for (int i = 0; i < count; ++i) {
        GridMark m;
        m.pixel = scale * (i + d) * c * div + offset;
        m.text = axisLabelText(c * (d + i), c, xAxis);
        m.inside = std::isfinite(m.pixel) && m.pixel >= 0 && m.pixel <= extent;
        m.step = std::fabs(d) < 1e15 ? static_cast<long long>(d) + i : i;
        marks.push_back(m);
    }
    // A narrow range far from 0 (0.2000 to 0.2225 um) in steps the format cannot tell apart:
    // more decimals until neighbouring lines read differently.
    auto alike = [&marks] {
        for (std::size_t i = 1; i < marks.size(); ++i)
            if (marks[i].text == marks[i - 1].text)
                return true;
        return false;
    };
    for (int extra = 1; distinct && c > 0 && extra <= 6 && alike(); ++extra)
        for (int i = 0; i < count; ++i)
            marks[std::size_t(i)].text = labelText(c * (d + i), c, xAxis, extra);
    return marks;
}

} // namespace

int labelStride(const std::vector<GridMark>& marks, double longest, double gap) {
    if (marks.size() < 2)
        return 1;
    const double spacing = std::fabs(marks[1].pixel - marks[0].pixel);
    if (!(spacing > 0) || !std::isfinite(spacing))
        return 1;
    // Far beyond any real axis; a label per line or a few at most.
    return static_cast<int>(std::clamp(std::ceil((longest + gap) / spacing), 1.0, 1000.0));
}

namespace {

// Label of a logarithmic axis: the number itself, in the exponent form only far from 1.
QString logLabelText(double v) {
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    const double m = std::fabs(v);
    return m >= 1e-3 && m < 1e6 ? loc.toString(v, 'g', 6) : loc.toString(v, 'g', 2);
}

// Grid of a logarithmic x axis whose coordinates are log10 of SI values; `div` turns SI values
// into the shown unit.
std::vector<GridMark> logGridMarks(const AxisScale& s, double div) {
    std::vector<GridMark> marks;
    if (!(div > 0) || !(s.xMax > s.xMin) || !std::isfinite(s.xMax - s.xMin))
        return marks;
    const double shift = std::log10(div);
    const double lo = s.xMin - shift, hi = s.xMax - shift; // logarithms of shown values
    auto add = [&](double shown, int rank) {
        GridMark m;
        m.pixel = s.pixelX(std::log10(shown) + shift);
        m.text = logLabelText(shown);
        m.rank = rank;
        m.inside = std::isfinite(m.pixel) && m.pixel >= -0.5 && m.pixel <= s.width + 0.5;
        if (m.inside)
            marks.push_back(m);
    };
    const double decades = hi - lo;
    if (decades < 0.7) {
        // Less than a decade: steps of equal size between round numbers, as a linear axis has.
        const double a = std::pow(10.0, lo), b = std::pow(10.0, hi);
        const double step = std::fabs(RoundAxis((b - a) / s.gridDiv, 1, true, true));
        if (!(step > 0))
            return marks;
        for (double k = std::ceil(a / step); k * step <= b * (1 + 1e-12) && marks.size() < 200; ++k)
            add(k * step, 0);
        return marks;
    }
    // Every decade a line; with room, at 2 and 5 (or at every digit) too.
    const std::vector<double> mantissas = decades > 6   ? std::vector<double>{1}
                                          : decades > 2 ? std::vector<double>{1, 2, 5}
                                                        : std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9};
    const int stride = std::max(1, int(std::ceil(decades / 12)));
    for (double e = std::floor(lo); e <= std::ceil(hi) && marks.size() < 400; e += stride)
        for (double m : mantissas)
            add(m * std::pow(10.0, e), m == 1 ? 0 : m == 5 ? 1 : m == 2 ? 2 : 3);
    return marks;
}

} // namespace

std::vector<GridMark> gridMarksX(const AxisScale& s, double a, bool distinct) {
    if (s.logX)
        return logGridMarks(s, a);
    return gridMarks(s.xMin, s.xMax, s.gridStepX, s.scaleX, s.offsetX, a, s.gridDiv, s.gridDiv + 2, s.width, true,
                     distinct);
}

std::vector<GridMark> gridMarksY(const AxisScale& s, double b, bool distinct) {
    return gridMarks(s.yMin, s.yMax, s.gridStepY, s.scaleY, s.offsetY, b, s.gridDiv, s.gridDiv + 1, s.height, false,
                     distinct);
}

} // namespace calvoro
