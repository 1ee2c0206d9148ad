// Pictures of the graph window drawn from the compiled-in SVG files, in device-independent pixels.
#include "graphs/legendpictures.h"

#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

namespace calvoro {

QPixmap LegendPictures::picture(const QString& resource, const QSize& size, qreal pixelRatio) {
    // Keyed by resource, box size and pixel ratio (a 40 by 20 box at ratio 2 gives "@40x20@2"), so
    // each combination is drawn once.
    const QString key = resource + QLatin1Char('@') + QString::number(size.width()) + QLatin1Char('x') +
                        QString::number(size.height()) + QLatin1Char('@') + QString::number(pixelRatio);
    auto it = m_pictures.constFind(key);
    if (it != m_pictures.constEnd())
        return *it;
    // Physical pixels are size times ratio, 80x40 there; the ratio lets painting use box units.
    QPixmap pm(size * pixelRatio);
    pm.setDevicePixelRatio(pixelRatio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    QSvgRenderer svg(resource);
    if (svg.isValid()) {
        // Keep the drawing's proportions, centred in the box.
        QSizeF s = svg.defaultSize();
        // A 100x50 drawing in a 40x40 box becomes 40x20, 10 units down.
        s.scale(QSizeF(size), Qt::KeepAspectRatio);
        const QRectF target(QPointF((size.width() - s.width()) / 2, (size.height() - s.height()) / 2), s);
        svg.render(&p, target);
    } else {
        p.setPen(QColor(150, 160, 180));
        // Minus one keeps the frame's far edges inside.
        p.drawRect(QRect(QPoint(0, 0), size - QSize(1, 1)));
        QFont f = p.font();
        f.setPointSizeF(7);
        p.setFont(f);
        p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter | Qt::TextWordWrap,
                   QFileInfo(resource).completeBaseName());
    }
    p.end();
    // The fallback frame is stored too, so it is not redrawn.
    m_pictures.insert(key, pm);
    return pm;
}

} // namespace calvoro
