// The figures of a profiled contact: grids of the contour plots made from the solver's pressure
// and sections, line figures of the axial pressure and of the profiles' drop.
#include "profile/profilefigures.h"

#include "engine/constants.h"
#include "graphs/axis.h"
#include "graphs/lineplot.h"
#include "language/languagetable.h"
#include "profile/profilelines.h"
#include "run/displayunits.h"

#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

namespace calvoro {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

QString L(const ProfileFigureTexts& t, int n) {
    return languageLine(t.lines, n);
}

QString unitText(DisplayQuantity q, bool si) {
    return withMicroSign(QString::fromStdString(displayCaption(q, si)));
}

// The units of a contour figure: lengths of `length`, stresses in MPa or psi.
ContourUnits unitsOf(DisplayQuantity length, bool si) {
    ContourUnits u = ContourUnits::forSystem(si);
    u.lengthDivisor = displayDivisor(length, si);
    u.lengthUnit = QLatin1Char(' ') + QString::fromStdString(displayCaption(length, si));
    return u;
}

// The load per unit length: N/mm or lbf/in.
double loadDivisor(bool si) {
    return si ? 1000.0 : kNewtonsPerMetrePerLbfPerInch;
}
QString loadUnit(bool si) {
    return si ? QStringLiteral("N/mm") : QStringLiteral("lbf/in");
}

QString stressName(const ProfileFigureTexts& t) {
    return L(t, kProfileMisesLine + static_cast<int>(t.measure));
}

// The least of 1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6, 8 times a power of ten at or above v (> 0): the end
// of a value axis.
double niceAbove(double v) {
    if (!(v > 0) || !std::isfinite(v))
        return 1;
    const double step = std::pow(10.0, std::floor(std::log10(v)));
    for (double m : {1.0, 1.2, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0})
        if (m * step >= v * (1 - 1e-12))
            return m * step;
    return 10 * step;
}

// The rows of a section grid after x and z: the measures in the order of StressMeasure.
constexpr int kSectionRows = 6;

void fillSection(StressGrid& g, const halfspace::StressSection& s, const std::vector<double>& depth,
                 ContourView& view) {
    const int n = static_cast<int>(s.position.size());
    const int levels = static_cast<int>(depth.size());
    if (n < 2 || levels < 2 || s.mises.size() != static_cast<std::size_t>(n) * static_cast<std::size_t>(levels))
        return;
    g.resize(kSectionRows, n * levels);
    const StressMeasure measures[] = {StressMeasure::Mises, StressMeasure::Tresca, StressMeasure::Shear,
                                      StressMeasure::OrthogonalShear};
    for (int m = 0; m < 4; ++m) {
        const std::vector<double> v = sectionValues(s, measures[m]);
        for (int k = 0; k < n; ++k)
            for (int l = 0; l < levels; ++l)
                g.at(2 + m, k * levels + l) =
                    v[static_cast<std::size_t>(l) * static_cast<std::size_t>(n) + static_cast<std::size_t>(k)];
    }
    for (int k = 0; k < n; ++k)
        for (int l = 0; l < levels; ++l) {
            g.at(0, k * levels + l) = s.position[static_cast<std::size_t>(k)];
            g.at(1, k * levels + l) = depth[static_cast<std::size_t>(l)];
        }
    const double half = (s.position[1] - s.position[0]) / 2;
    view = {s.position.front() - half, s.position.back() + half, 0, depth.back()};
}

// The part of a section where its stress is: the positions whose largest value is at least a
// hundredth of the section's largest, with a margin, so that a long grid does not hide it.
ContourView trimmedView(const StressGrid& g, int row, const ContourView& whole) {
    if (g.empty())
        return whole;
    double top = 0;
    for (int n = 0; n < g.cols; ++n)
        top = std::max(top, std::fabs(g.at(row, n)));
    double lo = whole.x1, hi = whole.x0;
    for (int n = 0; n < g.cols; ++n)
        if (std::fabs(g.at(row, n)) >= 0.01 * top) {
            lo = std::min(lo, g.at(0, n));
            hi = std::max(hi, g.at(0, n));
        }
    if (!(hi > lo))
        return whole;
    const double margin = 0.15 * (hi - lo);
    return {std::max(whole.x0, lo - margin), std::min(whole.x1, hi + margin), whole.z0, whole.z1};
}

} // namespace

QString profileNumber(double v, DisplayQuantity q, bool si, int digits) {
    QLocale loc;
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    // A place a hair from 0 (the middle of a symmetric contact) is 0: no cell is a nanometre wide.
    if ((q == DisplayQuantity::Length || q == DisplayQuantity::SmallLength) && std::fabs(v) < 1e-9)
        v = 0;
    const double shown = displayValue(q, v, si);
    if (!std::isfinite(shown))
        return QStringLiteral("-");
    const QString unit = unitText(q, si);
    // Large numbers (stresses in psi) in whole units rather than with an exponent.
    const QString number = std::fabs(shown) >= 1e4 && std::fabs(shown) < 1e10 ? loc.toString(shown, 'f', 0)
                                                                              : loc.toString(shown, 'g', digits);
    return unit.isEmpty() ? number : number + QLatin1Char(' ') + unit;
}

ProfileFigures::ProfileFigures(const halfspace::ContactSolution& s) : m_solution(s) {
    const int nx = s.grid.nx, ny = s.grid.ny;
    if (nx < 2 || ny < 2 || s.pressure.size() != static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny))
        return;
    // Rows x, z = -y (so that the contour's depth labels read y, growing upwards), p; z runs
    // fastest and increasing, so y from its largest down.
    m_map.resize(3, nx * ny);
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            const int jy = ny - 1 - j;
            const int n = i * ny + j;
            m_map.at(0, n) = s.grid.x[static_cast<std::size_t>(i)];
            m_map.at(1, n) = -s.grid.y[static_cast<std::size_t>(jy)];
            m_map.at(2, n) =
                s.pressure[static_cast<std::size_t>(i) * static_cast<std::size_t>(ny) + static_cast<std::size_t>(jy)];
        }
    const double hx = s.grid.dx / 2, hy = s.grid.dy / 2;
    m_mapView = {s.grid.x.front() - hx, s.grid.x.back() + hx, -s.grid.y.back() - hy, -s.grid.y.front() + hy};
    const std::optional<halfspace::BodyStressField>* fields[] = {&s.body1, &s.body2};
    for (int b = 0; b < 2; ++b)
        if (*fields[b]) {
            const halfspace::BodyStressField& f = **fields[b];
            fillSection(m_sections[b][1], f.alongAxis, f.depth, m_sectionView[b][1]);
            fillSection(m_sections[b][0], f.acrossAxis, f.depth, m_sectionView[b][0]);
        }
}

ContourFigure ProfileFigures::mapFigure(const ProfileFigureTexts& t) const {
    ContourFigure f;
    if (m_map.empty())
        return f;
    f.field = &m_map;
    f.component = 2;
    gridRowExtremes(m_map, 2, f.ext);
    // Zero pressure outside the contact is the bottom of the scale, whatever the least value.
    f.ext.minimum = std::min(0.0, f.ext.minimum);
    f.s = std::max(m_solution.halfWidthX, m_solution.grid.dx);
    f.view = m_mapView;
    f.units = unitsOf(DisplayQuantity::Length, t.si);
    f.xTitle = L(t, kProfileAcrossPositionLine);
    f.zTitle = L(t, kProfileAxisPositionLine);
    // The maximum's line goes with the caption, which wraps in a narrow figure.
    f.caption = QStringList{L(t, kProfileMaxPressureLine) + QStringLiteral(": ") +
                            profileNumber(m_solution.maxPressure, DisplayQuantity::Stress, t.si) +
                            QStringLiteral(";  x = ") + profileNumber(m_solution.maxX, DisplayQuantity::Length, t.si) +
                            QStringLiteral(";  y = ") + profileNumber(m_solution.maxY, DisplayQuantity::Length, t.si)} +
                t.caption;
    // A roller's map is long and narrow: its width is drawn at a larger scale than its length.
    f.maxStretch = 1e6;
    return f;
}

void ProfileFigures::paintMap(QPainter& p, QSizeF size, bool vector, const ProfileFigureTexts& t) const {
    const ContourFigure f = mapFigure(t);
    paintContourFigure(p, f, size, vector);
    if (m_map.empty())
        return;
    // The contact outline: the edges of each row in contact, as one closed line.
    const ContourLayout l = layoutContourFigure(f, size);
    const halfspace::ContactOutline& o = m_solution.outline;
    if (o.y.size() >= 2 && o.xMin.size() == o.y.size() && o.xMax.size() == o.y.size()) {
        QPolygonF line;
        for (std::size_t k = 0; k < o.y.size(); ++k)
            line << l.toPixel(f.view, o.xMax[k], -o.y[k]);
        for (std::size_t k = o.y.size(); k-- > 0;)
            line << l.toPixel(f.view, o.xMin[k], -o.y[k]);
        p.save();
        p.setClipRect(l.field);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(line);
        // The largest pressure: a white ring around its cell.
        p.setPen(QPen(Qt::white, 2));
        p.drawEllipse(l.toPixel(f.view, m_solution.maxX, -m_solution.maxY), 5, 5);
        p.restore();
    }
}

bool ProfileFigures::mapValueAt(const ProfileFigureTexts& t, QSizeF size, QPointF pixel, double& x, double& y,
                                double& pressure) const {
    if (m_map.empty())
        return false;
    const ContourFigure f = mapFigure(t);
    const ContourLayout l = layoutContourFigure(f, size);
    if (!l.field.contains(pixel))
        return false;
    double fx = 0, fz = 0;
    l.toField(f.view, pixel, fx, fz);
    const ContourPoint pt = contourPointNear(m_map, 2, fx, fz);
    if (!pt.found)
        return false;
    x = pt.x;
    y = -pt.z;
    pressure = pt.value;
    return true;
}

LineFigure ProfileFigures::axialFigure(const ProfileFigureTexts& t) const {
    LineFigure f;
    const halfspace::ContactSolution& s = m_solution;
    const std::size_t ny = s.grid.y.size();
    if (ny < 2 || s.axisPressure.size() != ny || s.loadPerLength.size() != ny)
        return f;
    PlotCurve p, q;
    p.colour = curvecolour::red;
    p.name = L(t, kProfilePressureLine);
    q.colour = curvecolour::blue;
    q.name = L(t, kProfileLoadPerLengthLine);
    q.rightAxis = true;
    double pMax = 0, qMax = 0, yLo = s.grid.y.front(), yHi = s.grid.y.back();
    // The axis as far as the pressure reaches, with a margin: a long grid would squeeze the roller.
    double reachLo = yHi, reachHi = yLo;
    for (std::size_t j = 0; j < ny; ++j) {
        p.x.push_back(s.grid.y[j]);
        p.y.push_back(s.axisPressure[j]);
        q.x.push_back(s.grid.y[j]);
        q.y.push_back(s.loadPerLength[j]);
        pMax = std::max(pMax, s.axisPressure[j]);
        qMax = std::max(qMax, s.loadPerLength[j]);
        if (s.loadPerLength[j] > 0) {
            reachLo = std::min(reachLo, s.grid.y[j]);
            reachHi = std::max(reachHi, s.grid.y[j]);
        }
    }
    if (reachHi > reachLo) {
        const double margin = 0.08 * (reachHi - reachLo) + s.grid.dy;
        yLo = std::max(yLo, reachLo - margin);
        yHi = std::min(yHi, reachHi + margin);
    }
    f.curves.push_back(p);
    f.curves.push_back(q);
    // The Hertz line contact of the same force over the same length: its p0 and q = F/L.
    if (s.hertz.lineP0 > 0 && s.hertz.lineB > 0) {
        PlotCurve hp, hq;
        hp.colour = curvecolour::red;
        hp.pattern = CurvePattern::Dashed;
        hp.name = L(t, kProfileHertzP0Line);
        hq.colour = curvecolour::blue;
        hq.pattern = CurvePattern::Dashed;
        hq.name = L(t, kProfileHertzQLine);
        hq.rightAxis = true;
        // q = pi b p0 / 2 of the line contact; over the range the load reaches.
        const double qLine = kTruePi * s.hertz.lineB * s.hertz.lineP0 / 2;
        const double ends[] = {reachHi > reachLo ? reachLo - s.grid.dy / 2 : yLo,
                               reachHi > reachLo ? reachHi + s.grid.dy / 2 : yHi};
        // Many points, so that the dashes show.
        for (int k = 0; k <= 40; ++k) {
            const double y = ends[0] + (ends[1] - ends[0]) * k / 40;
            hp.x.push_back(y);
            hp.y.push_back(s.hertz.lineP0);
            hq.x.push_back(y);
            hq.y.push_back(qLine);
        }
        pMax = std::max(pMax, s.hertz.lineP0);
        qMax = std::max(qMax, qLine);
        f.curves.push_back(hp);
        f.curves.push_back(hq);
    }
    // Ends rounded up to nice numbers with a little room above the peak.
    const double p1 = niceAbove(1.05 * pMax);
    const double q1 = niceAbove(1.05 * qMax);
    // One grid for both axes: q's range scaled as p's.
    f.axis.setScale(yLo, yHi, 0, p1);
    f.divX = displayDivisor(DisplayQuantity::Length, t.si);
    f.divY = displayDivisor(DisplayQuantity::Stress, t.si);
    f.xTitle = L(t, kProfileAxisPositionLine) + QStringLiteral(" [") + unitText(DisplayQuantity::Length, t.si) +
               QLatin1Char(']');
    f.yTitle =
        L(t, kProfilePressureLine) + QStringLiteral(" [") + unitText(DisplayQuantity::Stress, t.si) + QLatin1Char(']');
    f.rightAxis = true;
    f.y2Min = 0;
    f.y2Max = q1;
    f.divY2 = loadDivisor(t.si);
    f.y2Title = L(t, kProfileLoadPerLengthLine) + QStringLiteral(" [") + loadUnit(t.si) + QLatin1Char(']');
    f.caption = t.caption;
    return f;
}

bool ProfileFigures::sectionFigure(const ProfileFigureTexts& t, int body, bool alongAxis, ContourFigure& f) const {
    if (body < 1 || body > 2)
        return false;
    const StressGrid& g = m_sections[body - 1][alongAxis ? 1 : 0];
    if (g.empty())
        return false;
    const int row = 2 + static_cast<int>(t.measure);
    f = ContourFigure();
    f.field = &g;
    f.component = row;
    gridRowExtremes(g, row, f.ext);
    f.s = std::max(m_solution.halfWidthX, m_solution.grid.dx);
    f.view = trimmedView(g, row, m_sectionView[body - 1][alongAxis ? 1 : 0]);
    // Along a roller lengths in mm (in); across the contact and down in um (mil).
    f.units = unitsOf(alongAxis ? DisplayQuantity::Length : DisplayQuantity::SmallLength, t.si);
    f.xTitle = alongAxis ? L(t, kProfileAxisPositionLine) : L(t, kProfileAcrossPositionLine);
    f.zTitle = L(t, kProfileDepthLine);
    // The maximum of the field (over all sections) and where it lies.
    const std::optional<halfspace::BodyStressField>& field = body == 1 ? m_solution.body1 : m_solution.body2;
    f.caption = t.caption;
    if (field) {
        const halfspace::FieldMaximum& m = fieldMaximum(*field, t.measure);
        f.caption.prepend(L(t, kProfileMaxStressBodyLine).arg(stressName(t)).arg(body) + QStringLiteral(": ") +
                          profileNumber(m.value, DisplayQuantity::Stress, t.si) + QStringLiteral(";  x = ") +
                          profileNumber(m.x, DisplayQuantity::SmallLength, t.si) + QStringLiteral(";  y = ") +
                          profileNumber(m.y, DisplayQuantity::Length, t.si) + QStringLiteral(";  z = ") +
                          profileNumber(m.z, DisplayQuantity::SmallLength, t.si));
    }
    f.maxStretch = 1e6;
    return true;
}

void ProfileFigures::paintSection(QPainter& p, QSizeF size, bool vector, const ProfileFigureTexts& t, int body,
                                  bool alongAxis) const {
    ContourFigure f;
    if (!sectionFigure(t, body, alongAxis, f)) {
        p.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
        return;
    }
    paintContourFigure(p, f, size, vector);
}

LineFigure dropFigure(const ProfiledRunInputs& in, const ProfileFigureTexts& t) {
    LineFigure f;
    const ProfiledBody* bodies[] = {&in.body1, &in.body2};
    double half = 0;
    for (const ProfiledBody* b : bodies)
        if (b->length && *b->length > 0 && std::isfinite(*b->length))
            half = std::max(half, *b->length / 2);
    if (!(half > 0))
        return f;
    // E* and the curvature across the axis, which the logarithmic profiles need.
    halfspace::ContactGeometry g;
    g.body1 = {in.body1.Rx, in.body1.Ry, in.body1.E, in.body1.nu, in.body1.length, in.body1.profile, {}};
    g.body2 = {in.body2.Rx, in.body2.Ry, in.body2.E, in.body2.nu, in.body2.length, in.body2.profile, {}};
    g.angle = in.dblAngle;
    halfspace::QuadraticGap q;
    try {
        q = halfspace::quadraticGap(g);
    } catch (const std::exception&) {
        return f;
    }
    const int n = 400;
    double lo = 0, hi = 0;
    const QColor colours[] = {curvecolour::red, curvecolour::blue};
    for (int b = 0; b < 2; ++b) {
        const ProfiledBody& body = *bodies[b];
        if (!body.length)
            continue;
        PlotCurve c;
        c.colour = colours[b];
        c.name = L(t, kProfileBodyLine).arg(b + 1);
        for (int k = 0; k <= n; ++k) {
            const double y = -half + 2 * half * k / n;
            double d = kNaN;
            try {
                d = halfspace::profileDrop(body.profile, *body.length, q.Estar, q.cxx, y);
            } catch (const std::exception&) {
            }
            c.x.push_back(y);
            c.y.push_back(std::isfinite(d) ? -d : kNaN);
            if (std::isfinite(d)) {
                lo = std::min(lo, -d);
                hi = std::max(hi, -d);
            }
        }
        f.curves.push_back(std::move(c));
    }
    if (in.tilt != 0) {
        PlotCurve c;
        c.colour = curvecolour::grey;
        c.pattern = CurvePattern::Dashed;
        c.name = L(t, kProfileTiltLine);
        for (int k = 0; k <= 40; ++k) {
            const double y = -half + 2 * half * k / 40;
            c.x.push_back(y);
            // The tilt brings the +y end of body 1 down: body 1's axis against body 2's.
            c.y.push_back(-std::tan(in.tilt) * y);
            lo = std::min(lo, c.y.back());
            hi = std::max(hi, c.y.back());
        }
        f.curves.push_back(std::move(c));
    }
    const double span = std::max(hi - lo, 1e-9);
    double y0 = lo < 0 ? -niceAbove(-lo + 0.05 * span) : 0;
    double y1 = hi > 0 ? niceAbove(hi + 0.05 * span) : 0;
    if (!(y1 > y0))
        y0 = -1e-6;
    f.axis.setScale(-half * 1.05, half * 1.05, y0, y1);
    f.divX = displayDivisor(DisplayQuantity::Length, t.si);
    f.divY = displayDivisor(DisplayQuantity::Roughness, t.si);
    f.xTitle = L(t, kProfileAxisPositionLine) + QStringLiteral(" [") + unitText(DisplayQuantity::Length, t.si) +
               QLatin1Char(']');
    f.yTitle =
        L(t, kProfileDropLine) + QStringLiteral(" [") + unitText(DisplayQuantity::Roughness, t.si) + QLatin1Char(']');
    f.caption = t.caption;
    return f;
}

} // namespace calvoro
