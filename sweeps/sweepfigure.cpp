// The figure of a sweep: curves, value axes, gaps and the mark of the current value (SI values).
#include "sweeps/sweepfigure.h"

#include "graphs/lineplot.h"
#include "language/languagetable.h"
#include "run/sweeps/sweeplines.h"
#include "sweeps/sweeptexts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace calvoro {

namespace {

const QColor kCurveColours[] = {curvecolour::red,    curvecolour::blue,   curvecolour::green,     curvecolour::orange,
                                curvecolour::black,  QColor(148, 0, 211), curvecolour::lightBlue, curvecolour::grey,
                                QColor(139, 69, 19), QColor(255, 0, 160)};

// The range of the values with 5 % of their span on each side; an end that would cross 0 from
// values of one sign stops at 0. Without values, or with only zeros, one unit of the axis
// (`unit`, SI) above 0: round numbers where a pascal's range would read 1.0E-06 MPa.
void paddedRange(double lo, double hi, double unit, double& from, double& to) {
    if (!(lo <= hi)) {
        from = 0;
        to = unit;
        return;
    }
    double pad = (hi - lo) * 0.05;
    if (!(pad > 0) || !std::isfinite(pad))
        pad = lo == 0 ? unit : std::fabs(lo) * 0.05;
    from = lo - pad;
    to = hi + pad;
    if (lo >= 0 && from < 0)
        from = 0;
    if (hi <= 0 && to > 0)
        to = 0;
}

SweepUnit inputUnit(const SweepData& d) {
    const SweepInput* input = findSweepInput(d.settings.input);
    return input ? input->unit : SweepUnit::Plain;
}

} // namespace

double sweepFigureX(const SweepData& d, double siValue, bool si) {
    const double x = displayValue(inputUnit(d), siValue, si);
    if (!sweepLogAxis(d.settings))
        return x;
    return x > 0 ? std::log10(x) : std::numeric_limits<double>::quiet_NaN();
}

double sweepValueAtFigureX(const SweepData& d, double figureX, bool si) {
    const double shown = sweepLogAxis(d.settings) ? std::pow(10.0, figureX) : figureX;
    return siValueOfDisplayed(inputUnit(d), shown, si);
}

SweepCurveChoice sweepCurveChoice(const SweepSettings& settings, ContactKind contact) {
    SweepCurveChoice c;
    for (const std::string& key : settings.results) {
        const SweepResult* r = findSweepResult(key);
        if (!r || !appliesTo(r->contacts, contact))
            continue;
        const auto unit = std::find(c.axisUnits.begin(), c.axisUnits.end(), r->unit);
        if (unit == c.axisUnits.end() && c.axisUnits.size() == 2) {
            c.thirdUnit.push_back(r);
            continue;
        }
        if (unit == c.axisUnits.end())
            c.axisUnits.push_back(r->unit);
        c.drawn.push_back(r);
    }
    return c;
}

bool sweepLogAxis(const SweepSettings& s) {
    return s.logarithmic && s.from > 0 && s.to > 0;
}

SweepRanges sweepRanges(const SweepData& d, const SweepCurveChoice& choice, bool si) {
    SweepRanges r;
    if (!d.x.empty()) {
        const auto [lo, hi] = std::minmax_element(d.x.begin(), d.x.end());
        r.x0 = sweepFigureX(d, *lo, si);
        r.x1 = sweepFigureX(d, *hi, si);
    }
    const double inf = std::numeric_limits<double>::infinity();
    double lo[2] = {inf, inf}, hi[2] = {-inf, -inf};
    for (const SweepResult* res : choice.drawn) {
        const int axis = res->unit == choice.axisUnits.front() ? 0 : 1;
        for (std::size_t i = 0; i < d.size(); ++i) {
            const SweepValue v = d.valueAt(*res, i);
            if (!v.ok)
                continue;
            lo[axis] = std::min(lo[axis], v.value);
            hi[axis] = std::max(hi[axis], v.value);
        }
    }
    auto unit = [&choice](std::size_t axis) {
        return axis < choice.axisUnits.size() ? displayDivisor(choice.axisUnits[axis], true) : 1.0;
    };
    paddedRange(lo[0], hi[0], unit(0), r.y0, r.y1);
    paddedRange(lo[1], hi[1], unit(1), r.y20, r.y21);
    return r;
}

LineFigure sweepFigure(const SweepData& d, const QStringList& lines, bool si, std::optional<double> current,
                       const PlotZoom& zoom) {
    LineFigure f;
    const SweepInput* input = findSweepInput(d.settings.input);
    if (!input)
        return f;
    const SweepCurveChoice choice = sweepCurveChoice(d.settings, d.base.contact);
    const SweepRanges whole = sweepRanges(d, choice, si);
    f.axis.logX = sweepLogAxis(d.settings);
    f.axis.setScale(zoom.uAt(whole.x0, whole.x1, zoom.u0), zoom.uAt(whole.x0, whole.x1, zoom.u1),
                    zoom.uAt(whole.y0, whole.y1, zoom.v0), zoom.uAt(whole.y0, whole.y1, zoom.v1));
    f.divX = 1; // the x values are shown numbers already
    // A sweep's results often change by a few percent over the range: every line its own label.
    f.distinctLabels = true;
    f.xTitle = withUnit(sweepCaption(*input, lines), input->unit, si);
    // A value axis is titled by its unit; an axis of plain numbers (the film parameter, a safety
    // factor, a hardness) by the captions of its curves, which have no unit to name them.
    auto axisTitle = [&](SweepUnit unit) {
        const QString text = sweepUnitText(unit, si);
        if (!text.isEmpty())
            return text;
        QStringList captions;
        for (const SweepResult* res : choice.drawn)
            if (res->unit == unit)
                captions << sweepCaption(*res, lines);
        return captions.join(QStringLiteral(", "));
    };
    if (!choice.axisUnits.empty()) {
        f.divY = displayDivisor(choice.axisUnits[0], si);
        f.yTitle = axisTitle(choice.axisUnits[0]);
    }
    if (choice.axisUnits.size() == 2) {
        f.rightAxis = true;
        f.y2Min = zoom.uAt(whole.y20, whole.y21, zoom.v0);
        f.y2Max = zoom.uAt(whole.y20, whole.y21, zoom.v1);
        f.divY2 = displayDivisor(choice.axisUnits[1], si);
        f.y2Title = axisTitle(choice.axisUnits[1]);
    }
    std::size_t colour = 0;
    for (const SweepResult* res : choice.drawn) {
        PlotCurve c;
        c.colour = kCurveColours[colour++ % std::size(kCurveColours)];
        c.name = withUnit(sweepCaption(*res, lines), res->unit, si);
        c.rightAxis = choice.axisUnits.size() == 2 && res->unit == choice.axisUnits[1];
        for (std::size_t i = 0; i < d.size(); ++i) {
            const SweepValue v = d.valueAt(*res, i);
            c.x.push_back(sweepFigureX(d, d.x[i], si));
            c.y.push_back(v.ok ? v.value : std::numeric_limits<double>::quiet_NaN());
        }
        f.curves.push_back(std::move(c));
    }
    if (current && std::isfinite(*current) && !isFlatRadius(std::fabs(*current))) {
        const double x = sweepFigureX(d, *current, si);
        if (std::isfinite(x)) {
            f.markX = {x};
            f.markColour = curvecolour::grey;
            f.markName = languageLine(lines, kSweepCurrentValueLine).trimmed();
        }
    }
    return f;
}

QStringList sweepFigureCaption(const SweepData& d, const ExportDescription& description, const QStringList& lines,
                               bool si) {
    QStringList out = exportDescriptionList(description);
    // The film computed at the points: its lubricant, speeds and roughness belong to the case.
    if (d.base.film)
        out << sweepFilmDescription(*d.base.film, d.base.contact == ContactKind::Line, si);
    const SweepInput* input = findSweepInput(d.settings.input);
    if (!input)
        return out;
    QString sweep = sweepCaption(*input, lines) + QStringLiteral(": ") +
                    sweepNumberText(d.settings.from, input->unit, si) + QStringLiteral(" .. ") +
                    sweepNumberText(d.settings.to, input->unit, si);
    const QString unit = sweepUnitText(input->unit, si);
    if (!unit.isEmpty())
        sweep += QLatin1Char(' ') + unit;
    sweep += QStringLiteral(";  ") + languageLine(lines, kSweepPointsLine).remove(QLatin1Char('&')).trimmed() +
             QStringLiteral(" ") + QString::number(d.settings.count);
    if (d.settings.logarithmic)
        sweep += QStringLiteral(";  ") + languageLine(lines, kSweepLogLine).remove(QLatin1Char('&')).trimmed();
    out << sweep;
    return out;
}

} // namespace calvoro
