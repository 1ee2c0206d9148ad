// Painting of the full-slip contour pictures (pixels; field values in Pa, coordinates in m).
#include "graphs/contourplot.h"

#include "graphs/colourscale.h"
#include "session/units.h"

#include <QPainter>
#include <cmath>

namespace calvoro {

ContourUnits ContourUnits::forSystem(bool bSI) {
    ContourUnits u;
    if (!bSI) {
        u.lengthDivisor = kMetresPerMil;
        u.stressDivisor = kPascalsPerPsi;
        u.lengthUnit = QStringLiteral(" mil");
        u.stressUnit = QStringLiteral(" psi");
    }
    return u;
}

namespace {

void drawMarker(QPainter& p, int X, int Y) {
    p.drawLine(X - 3, Y, X + 4, Y);
    p.drawLine(X, Y - 3, X, Y + 4);
}

int pixelX(double x, double s) {
    return static_cast<int>(std::lround(448 * (x + 1.1 * s) / (2.2 * s)));
}

int pixelY(double z, double s) {
    return static_cast<int>(std::lround(224 * z / s));
}

} // namespace

ContourPicture DrawContour(const StressGrid& field, int component, const ContourExtremes& ext, double s, int dotSize,
                           const ContourUnits& units) {
    ContourPicture pic;
    pic.image = QImage(kContourWidth, kContourHeight, QImage::Format_RGB32);
    pic.image.fill(Qt::white);
    const double mn = ext.minimum, mx = ext.maximum;
    pic.mainlyNegative = mx >= mn && std::fabs(mn) >= std::fabs(mx);
    const double sd = units.stressDivisor;
    const double mid = (mx + mn) / 2;
    auto label = [&](double v) { return ContourFormat(v / sd, false) + units.stressUnit; };
    if (pic.mainlyNegative) {
        pic.topLabel = label(mx);
        pic.bottomLabel = label(mn);
    } else {
        pic.topLabel = label(mn);
        pic.bottomLabel = label(mx);
    }
    pic.midLabel = label(mid);
    if (component < 2 || component >= field.rows || field.cols <= 0 || !(s > 0))
        return pic;

    QPainter p(&pic.image);
    paintContour(p, field, component, ext, s, dotSize);
    p.end();
    const bool minOk = ext.minPoint >= 0 && ext.minPoint < field.cols;
    const bool maxOk = ext.maxPoint >= 0 && ext.maxPoint < field.cols;

    // The extreme of larger magnitude (the maximum unless the minimum's is larger).
    const bool useMin = std::fabs(mn) > std::fabs(mx);
    const int point = useMin ? ext.minPoint : ext.maxPoint;
    if (useMin ? minOk : maxOk) {
        const double ld = units.lengthDivisor;
        pic.location = QStringLiteral("Maximum: ") + ContourFormat((useMin ? mn : mx) / sd, true) + units.stressUnit +
                       QStringLiteral(" ;  X = ") + ContourFormat(field.at(0, point) / ld, false) + units.lengthUnit +
                       QStringLiteral(" ;  Z = ") + ContourFormat(-field.at(1, point) / ld, false) + units.lengthUnit +
                       QLatin1Char(' ');
    }
    return pic;
}

void paintContour(QPainter& p, const StressGrid& field, int component, const ContourExtremes& ext, double s,
                  int dotSize) {
    if (component < 2 || component >= field.rows || field.cols <= 0 || !(s > 0))
        return;
    const double mn = ext.minimum, mx = ext.maximum;
    const bool mainlyNegative = mx >= mn && std::fabs(mn) >= std::fabs(mx);
    const auto& colours = contourColours();
    p.save();
    p.setPen(Qt::NoPen);
    const double span = 2.2 * s * s * (mx - mn);
    const bool scaled = span != 0 && std::isfinite(span);
    const int d = std::max(1, dotSize);
    // A field without spread keeps painting the first dot: the picture's origin in colour 0.
    int X = 0, Y = 0, u = 0;
    for (int i = 0; i < field.cols; ++i) {
        if (scaled) {
            X = pixelX(field.at(0, i), s);
            Y = pixelY(field.at(1, i), s);
            const double v = field.at(component, i);
            const double t = std::isfinite(v) ? 20 * (v - mn) / (mx - mn) : 0;
            u = static_cast<int>(std::lround(std::max(0.0, std::min(20.0, t))));
        }
        const int index = mainlyNegative ? u : 20 - u;
        p.fillRect(QRect(X - (d - 1) / 2, Y - (d - 1) / 2, d, d), colours[index]);
    }

    p.setPen(QPen(Qt::black, 1));
    const bool minOk = ext.minPoint >= 0 && ext.minPoint < field.cols;
    const bool maxOk = ext.maxPoint >= 0 && ext.maxPoint < field.cols;
    if (minOk)
        drawMarker(p, pixelX(field.at(0, ext.minPoint), s), pixelY(field.at(1, ext.minPoint), s));
    if (maxOk)
        drawMarker(p, pixelX(field.at(0, ext.maxPoint), s) + 1, pixelY(field.at(1, ext.maxPoint), s));

    p.restore();
}

ContourPoint contourPointAt(const StressGrid& field, int component, int px, int py, double s, int resol) {
    ContourPoint pt;
    if (component < 2 || component >= field.rows || resol <= 0)
        return pt;
    const double x = (2.2 * px / kContourWidth - 1.1) * s;
    const double z = static_cast<double>(py) / kContourHeight * s;
    const long start = std::lround(static_cast<double>(px) * 228 / (resol * resol));
    for (long i = std::max(0L, start); i < field.cols; ++i) {
        if (field.at(0, static_cast<int>(i)) >= x && field.at(1, static_cast<int>(i)) >= z) {
            pt.found = true;
            pt.value = field.at(component, static_cast<int>(i));
            pt.x = field.at(0, static_cast<int>(i));
            pt.z = field.at(1, static_cast<int>(i));
            break;
        }
    }
    return pt;
}

} // namespace calvoro
