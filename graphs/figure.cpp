// Line-graph figures and the saving and printing of figures (pixels of the figure; values SI).
#include "graphs/figure.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace calvoro {

namespace {

constexpr double kLeft = 70, kRight = 16, kLegendRowGap = 4, kSampleWidth = 30;
// Gaps between a label and the plot's frame.
constexpr double kLabelGap = 5, kTopLabelGap = 8;

// Gap between two titles of the top row.
constexpr double kTitleGap = 12;

double leftMargin(const LineFigure& f);
double rightMargin(const LineFigure& f);

FigureTitles titleLayout(const LineFigure& f, double width) {
    FigureTitles t;
    t.x = withMicroSign(f.xTitle);
    t.y = withMicroSign(f.yTitle);
    t.y2 = f.rightAxis ? withMicroSign(f.y2Title) : QString();
    const QFontMetricsF bold(figureFont(true));
    const double row = QFontMetricsF(figureFont()).height();
    const double base = bold.ascent() + 2;
    const double left = leftMargin(f);
    const double plotW = std::max(10.0, width - left - rightMargin(f));
    const double xWidth = bold.horizontalAdvance(t.x);
    // The horizontal axis's title over the middle of the plot, moved right where it would meet
    // the vertical one's and left where it would meet the second axis's.
    const double leftmost = t.y.isEmpty() ? 4 : 4 + bold.horizontalAdvance(t.y) + kTitleGap;
    double xLeft = std::max(left + plotW / 2 - xWidth / 2, leftmost);
    if (!t.y2.isEmpty()) {
        const double y2Left = std::max(4.0, width - 4 - bold.horizontalAdvance(t.y2));
        if (xLeft + xWidth + kTitleGap > y2Left)
            xLeft = std::max(leftmost, y2Left - kTitleGap - xWidth);
        // Still no room: the second axis's title takes a row of its own.
        if (xLeft + xWidth + kTitleGap > y2Left)
            t.rows = 2;
        t.y2At = QPointF(y2Left, base + (t.rows - 1) * row);
    }
    t.xAt = QPointF(xLeft, base);
    t.yAt = QPointF(4, base);
    return t;
}

// Room above the plot: the title rows, then the row of the horizontal axis's labels.
double topMargin(const LineFigure& f, double width) {
    const double row = QFontMetricsF(figureFont()).height();
    return (titleLayout(f, width).rows + 1) * row + 14;
}

// Room left of the plot for the vertical axis's labels: wide numbers widen it.
double leftMargin(const LineFigure& f) {
    const QFontMetricsF fm(figureFont());
    double widest = 0;
    for (const GridMark& m : gridMarksY(f.axis, f.divY, f.distinctLabels))
        widest = std::max(widest, fm.boundingRect(m.text).width() + 1);
    return std::max(kLeft, std::ceil(widest + kLabelGap + 4));
}

// Room right of the plot: the second value axis's labels when there is one.
double rightMargin(const LineFigure& f) {
    return f.rightAxis ? kLeft : kRight;
}

// The scale of the second value axis: the plot's x and the figure's second range.
AxisScale secondAxis(const AxisScale& axis, const LineFigure& f) {
    AxisScale a = axis;
    a.setScale(axis.xMin, axis.xMax, f.y2Min, f.y2Max);
    return a;
}

// One entry of the legend: a line sample and its name.
struct LegendEntry {
    QColor colour;
    bool solid = true;
    QString name;
};

std::vector<LegendEntry> legendEntries(const LineFigure& f) {
    std::vector<LegendEntry> e;
    for (const PlotCurve& c : f.curves)
        e.push_back({c.colour, c.pattern == CurvePattern::Solid, withMicroSign(c.name)});
    if (!f.markX.empty() && !f.markName.isEmpty())
        e.push_back({f.markColour, false, withMicroSign(f.markName)});
    return e;
}

// Rows of the legend: entries laid out left to right, wrapping at the plot's width.
int legendRows(const LineFigure& f, double width) {
    const QFontMetricsF fm(figureFont());
    const std::vector<LegendEntry> entries = legendEntries(f);
    int rows = entries.empty() ? 0 : 1;
    double x = 0;
    for (const LegendEntry& c : entries) {
        const double w = kSampleWidth + 6 + fm.horizontalAdvance(c.name) + 18;
        if (x > 0 && x + w > width) {
            ++rows;
            x = 0;
        }
        x += w;
    }
    return rows;
}

// The caption's lines as painted in a figure `figureWidth` pixels wide.
QStringList captionLines(const QStringList& caption, double figureWidth) {
    QStringList lines;
    for (const QString& line : caption)
        lines << withMicroSign(line);
    return wrapCaption(lines, figureWidth - 8);
}

double bottomMargin(const LineFigure& f, double plotWidth) {
    const double lineH = QFontMetricsF(figureFont()).height();
    const double figureWidth = leftMargin(f) + plotWidth + kRight;
    const qsizetype lines = captionLines(f.caption, figureWidth).size();
    return 8 + legendRows(f, plotWidth) * (lineH + kLegendRowGap) + (lines == 0 ? 0 : 6) +
           static_cast<double>(lines) * lineH + 6;
}

} // namespace

QFont figureFont(bool bold) {
    QFont f;
    f.setPixelSize(12);
    f.setBold(bold);
    return f;
}

QStringList wrapCaption(const QStringList& lines, double width) {
    QStringList out;
    for (const QString& line : lines) {
        if (line.isEmpty() || QFontMetricsF(figureFont()).horizontalAdvance(line) <= width) {
            out << line;
            continue;
        }
        QTextLayout layout(line, figureFont());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
            l.setLineWidth(std::max(1.0, width));
            out << line.mid(l.textStart(), l.textLength()).trimmed();
        }
        layout.endLayout();
    }
    return out;
}

QString withMicroSign(const QString& text) {
    // Only a unit: the prefix stands alone before m, in, J or N, after a blank, a digit or a
    // bracket ("3.5 um", "[um]", "(uin)"), never inside a word.
    static const QRegularExpression unit(QStringLiteral("(^|[\\s\\d\\[(])u(m|in|J|N)(?![A-Za-z])"));
    QString t = text;
    t.replace(unit, QStringLiteral("\\1\u00b5\\2"));
    return t;
}

QSize lineFigureSize(const LineFigure& f, QSize plotSize) {
    const double w = leftMargin(f) + plotSize.width() + rightMargin(f);
    const double h = topMargin(f, w) + plotSize.height() + bottomMargin(f, plotSize.width());
    return QSize(static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(h)));
}

QRectF lineFigurePlotRect(const LineFigure& f, QSizeF size) {
    const double left = leftMargin(f);
    const double plotW = std::max(10.0, size.width() - left - rightMargin(f));
    const double top = topMargin(f, size.width());
    const double plotH = std::max(10.0, size.height() - top - bottomMargin(f, plotW));
    return QRectF(left, top, std::round(plotW), std::round(plotH));
}

namespace {

// The figure's axis on the pixels of its plot area.
AxisScale plotAxis(const LineFigure& f, const QRectF& plot) {
    AxisScale axis = f.axis;
    axis.width = static_cast<int>(plot.width());
    axis.height = static_cast<int>(plot.height());
    axis.setScale(f.axis.xMin, f.axis.xMax, f.axis.yMin, f.axis.yMax);
    return axis;
}

} // namespace

std::vector<AxisLabel> lineFigureXLabels(const LineFigure& f, QSizeF size) {
    const QFontMetricsF fm(figureFont());
    const QRectF plot = lineFigurePlotRect(f, size);
    const std::vector<GridMark> xs = gridMarksX(plotAxis(f, plot), f.divX, f.distinctLabels);
    // A linear axis labels every n-th line, so that its labels of equal spacing have room; a
    // logarithmic one offers every line and keeps the labels that have room, rounder values first.
    int stride = 1;
    if (!f.axis.logX) {
        double widest = 0;
        for (const GridMark& m : xs)
            widest = std::max(widest, fm.horizontalAdvance(m.text));
        stride = labelStride(xs, widest, 6);
    }
    struct Candidate {
        AxisLabel label;
        int rank;
    };
    std::vector<Candidate> candidates;
    const double baseline = plot.top() - kTopLabelGap - fm.descent();
    for (const GridMark& m : xs) {
        if (!m.inside || m.step % stride != 0)
            continue;
        const double w = fm.horizontalAdvance(m.text);
        // Centred over its line, but never beyond the figure's edges (the end labels of a plot
        // reaching the edge would be cut in a saved picture).
        const double left = std::max(0.0, std::min(plot.left() + m.pixel - w / 2, size.width() - w));
        candidates.push_back({{m.text, QRectF(left, baseline - fm.ascent(), w, fm.ascent() + fm.descent())}, m.rank});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.rank < b.rank; });
    std::vector<AxisLabel> shown;
    constexpr double halfGap = 3;
    for (const Candidate& c : candidates) {
        const QRectF r = c.label.rect.adjusted(-halfGap, 0, halfGap, 0);
        const bool free = std::none_of(shown.begin(), shown.end(), [&r](const AxisLabel& l) {
            return l.rect.adjusted(-halfGap, 0, halfGap, 0).intersects(r);
        });
        if (free)
            shown.push_back(c.label);
    }
    std::sort(shown.begin(), shown.end(),
              [](const AxisLabel& a, const AxisLabel& b) { return a.rect.left() < b.rect.left(); });
    return shown;
}

FigureTitles lineFigureTitles(const LineFigure& f, QSizeF size) {
    return titleLayout(f, size.width());
}

void paintLineFigure(QPainter& p, const LineFigure& f, QSizeF size) {
    const QFont font = figureFont();
    const QFontMetricsF fm(font);
    p.save();
    p.setFont(font);
    p.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    const QRectF plot = lineFigurePlotRect(f, size);
    const AxisScale axis = plotAxis(f, plot);
    const QPointF origin = plot.topLeft();
    p.save();
    p.translate(origin);
    std::vector<PlotCurve> left, right;
    for (const PlotCurve& c : f.curves)
        (f.rightAxis && c.rightAxis ? right : left).push_back(c);
    paintLinePlot(p, axis, f.divX, f.divY, left);
    if (f.rightAxis)
        paintCurves(p, secondAxis(axis, f), right);
    if (!f.markX.empty()) {
        p.setClipRect(QRectF(0, 0, axis.width, axis.height), Qt::IntersectClip);
        p.setPen(QPen(f.markColour, 2, Qt::DashLine, Qt::FlatCap));
        for (double x : f.markX) {
            const double px = axis.pixelX(x);
            if (std::isfinite(px) && px >= 0 && px <= axis.width) // no clip region in an SVG file
                p.drawLine(QPointF(px, 0), QPointF(px, axis.height));
        }
    }
    p.restore();
    p.setPen(QPen(QColor(120, 130, 150), 1));
    p.drawRect(QRectF(origin, QSizeF(axis.width, axis.height)));

    // Labels: the horizontal axis along the top, the vertical one down the left, as on screen;
    // numbers too wide for the grid's spacing label every second (third...) line.
    p.setPen(Qt::black);
    const std::vector<GridMark> ys = gridMarksY(axis, f.divY, f.distinctLabels);
    const int strideY = labelStride(ys, fm.height(), 2);
    for (const AxisLabel& l : lineFigureXLabels(f, size))
        p.drawText(QPointF(l.rect.left(), l.rect.top() + fm.ascent()), l.text);
    for (const GridMark& m : ys) {
        if (!m.inside || m.step % strideY != 0)
            continue;
        const double y = origin.y() + m.pixel;
        p.drawText(QPointF(origin.x() - kLabelGap - fm.horizontalAdvance(m.text), y + fm.ascent() / 2 - 1), m.text);
    }
    if (f.rightAxis) {
        // The second axis: ticks inside the frame and labels beside it, no grid of its own.
        const AxisScale axis2 = secondAxis(axis, f);
        const double edge = origin.x() + axis.width;
        for (const GridMark& m : gridMarksY(axis2, f.divY2, f.distinctLabels)) {
            if (!m.inside)
                continue;
            const double y = origin.y() + m.pixel;
            p.drawLine(QPointF(edge - 4, y), QPointF(edge, y));
            p.drawText(QPointF(edge + 5, y + fm.ascent() / 2 - 1), m.text);
        }
    }
    // The titles on the top row: the vertical axis's at the left, the horizontal one's over the
    // plot, the second axis's at the right.
    p.setFont(figureFont(true));
    const FigureTitles titles = titleLayout(f, size.width());
    p.drawText(titles.xAt, titles.x);
    p.drawText(titles.yAt, titles.y);
    if (!titles.y2.isEmpty())
        p.drawText(titles.y2At, titles.y2);
    p.setFont(font);

    // Legend, then the caption.
    double y = origin.y() + axis.height + 8;
    double x = origin.x();
    const std::vector<LegendEntry> entries = legendEntries(f);
    for (const LegendEntry& c : entries) {
        const double w = kSampleWidth + 6 + fm.horizontalAdvance(c.name) + 18;
        if (x > origin.x() && x + w > origin.x() + axis.width) {
            x = origin.x();
            y += fm.height() + kLegendRowGap;
        }
        const double mid = y + fm.height() / 2;
        p.setPen(QPen(c.colour, 2, Qt::SolidLine, Qt::FlatCap));
        if (c.solid) {
            p.drawLine(QPointF(x, mid), QPointF(x + kSampleWidth, mid));
        } else {
            p.drawLine(QPointF(x, mid), QPointF(x + 12, mid));
            p.drawLine(QPointF(x + 18, mid), QPointF(x + kSampleWidth, mid));
        }
        p.setPen(Qt::black);
        p.drawText(QPointF(x + kSampleWidth + 6, y + fm.ascent()), c.name);
        x += w;
    }
    if (!entries.empty())
        y += fm.height() + kLegendRowGap;
    y += 6;
    for (const QString& line : captionLines(f.caption, size.width())) {
        p.drawText(QPointF(4, y + fm.ascent()), line);
        y += fm.height();
    }
    p.restore();
}

bool figureFormatForPath(const QString& path, FigureFormat& format) {
    return figureFormatFromName(QFileInfo(path).suffix(), format);
}

QString figureFormatName(FigureFormat format) {
    switch (format) {
    case FigureFormat::Svg:
        return QStringLiteral("SVG");
    case FigureFormat::Pdf:
        return QStringLiteral("PDF");
    case FigureFormat::Png:
        break;
    }
    return QStringLiteral("PNG");
}

bool figureFormatFromName(const QString& name, FigureFormat& format) {
    const QString n = name.trimmed().toUpper();
    if (n == QLatin1String("PNG"))
        format = FigureFormat::Png;
    else if (n == QLatin1String("SVG"))
        format = FigureFormat::Svg;
    else if (n == QLatin1String("PDF"))
        format = FigureFormat::Pdf;
    else
        return false;
    return true;
}

QString picturePathWithSuffix(const QString& path, const QString& selectedFilter) {
    FigureFormat format = FigureFormat::Png;
    if (figureFormatForPath(path, format))
        return path;
    figureFormatFromName(selectedFilter.left(3), format);
    return path + QLatin1Char('.') + figureFormatName(format).toLower();
}

QString askSavePath(QWidget* parent, const QString& title, const QString& folder, const QString& fileName,
                    const QString& filters, QString& selected) {
    QFileDialog dialog(parent, title, folder, filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDirectory(folder);
    if (!fileName.isEmpty())
        dialog.selectFile(fileName);
    auto suffixOf = [](const QString& filter) {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
        return m.hasMatch() ? m.captured(1) : QString();
    };
    if (!selected.isEmpty())
        dialog.selectNameFilter(selected);
    dialog.setDefaultSuffix(suffixOf(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, suffixOf](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    selected = dialog.selectedNameFilter();
    return dialog.selectedFiles().first();
}

QImage figureImage(QSize size, const FigurePainter& paint) {
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    paint(p, QSizeF(image.size()), false);
    return image;
}

bool saveFigure(const QString& path, FigureFormat format, QSize size, const FigurePainter& paint, const QString& title,
                QString& error) {
    size = size.expandedTo(QSize(1, 1));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    bool painted = false;
    switch (format) {
    case FigureFormat::Png:
        painted = figureImage(size, paint).save(&file, "PNG");
        break;
    case FigureFormat::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setResolution(96);
        svg.setTitle(title);
        QPainter p;
        painted = p.begin(&svg);
        if (painted) {
            paint(p, QSizeF(size), true);
            painted = p.end();
        }
        break;
    }
    case FigureFormat::Pdf: {
        QPdfWriter pdf(&file);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Calvoro"));
        pdf.setResolution(96);
        // One page the size of the figure (96 pixels to the inch).
        pdf.setPageSize(QPageSize(QSizeF(size.width() * 72.0 / 96, size.height() * 72.0 / 96), QPageSize::Point));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter p;
        painted = p.begin(&pdf);
        if (painted) {
            const double scale = std::min(pdf.width() / double(size.width()), pdf.height() / double(size.height()));
            p.scale(scale, scale);
            paint(p, QSizeF(size), true);
            painted = p.end();
        }
        break;
    }
    }
    if (!painted) {
        file.cancelWriting();
        error = QStringLiteral("The picture could not be drawn.");
        return false;
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

bool printFigure(QPrinter& printer, QSize size, const FigurePainter& paint) {
    size = size.expandedTo(QSize(1, 1));
    QPainter p;
    if (!p.begin(&printer))
        return false;
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double scale = std::min(page.width() / size.width(), page.height() / size.height());
    p.scale(scale, scale);
    paint(p, QSizeF(size), true);
    return p.end();
}

} // namespace calvoro
