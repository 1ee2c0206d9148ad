#pragma once
// The graph window's pictures from the resources (contact sketches, axis arrows, the x-y
// legend), drawn from their SVG at the size of their box and kept for the next use.
#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace calvoro {

class LegendPictures {
public:
    // The picture of `resource` (":/legends/....svg") fitted into `size` with its proportions
    // kept, for a screen of the given pixel ratio; a missing picture gives a neutral frame with
    // its name rather than an empty hole.
    QPixmap picture(const QString& resource, const QSize& size, qreal pixelRatio);

private:
    QHash<QString, QPixmap> m_pictures;
};

} // namespace calvoro
