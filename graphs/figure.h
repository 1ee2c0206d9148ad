#pragma once
// The graph window's plots as pictures to keep: a line graph with its value axes, titles and
// legend, and the saving of any figure as PNG (pixels), SVG or PDF (vectors: lines, rectangles
// and text), its printing, all with a caption under the picture that states the case.
#include "graphs/axis.h"
#include "graphs/lineplot.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QPainter;
class QPrinter;

class QWidget;

namespace calvoro {

struct LineFigure {
    AxisScale axis;            // ranges of the graph shown; its size is replaced by the figure's
    double divX = 1, divY = 1; // label divisors (SI value / divisor = shown number)
    std::vector<PlotCurve> curves;
    // Vertical lines across the plot at these x values (SI), dashed in markColour, with one
    // legend entry markName after the curves' (none when it is empty).
    std::vector<double> markX;
    QColor markColour;
    QString markName;
    QString xTitle, yTitle;
    QStringList caption;
    // A second value axis along the right edge for the curves marked rightAxis: its range (SI),
    // label divisor and title.
    bool rightAxis = false;
    double y2Min = 0, y2Max = 0, divY2 = 1;
    QString y2Title;
    // Labels that tell every grid line apart, with more decimals than the step's format where
    // needed (the graph window's figures keep its format).
    bool distinctLabels = false;
};

// Height of the figure for a plot area of `plotSize` pixels: margins for the axes, the legend
// and the caption added.
// The font of the figures' texts (labels, titles, captions), in pixels so that a picture
// looks the same on every screen and page.
QFont figureFont(bool bold = false);

QSize lineFigureSize(const LineFigure& f, QSize plotSize);
// The lines of a caption wrapped at word boundaries (within a word where one is longer) to
// `width` pixels of the figure font.
QStringList wrapCaption(const QStringList& lines, double width);
// The texts of a picture or report with the micro sign for the prefix "u" of its units
// ("um" becomes "\u00b5m"): outputs that can hold any character write the sign itself.
QString withMicroSign(const QString& text);
// Where the plot area lies in a figure of `size` (what a click or a zoom on it refers to).
QRectF lineFigurePlotRect(const LineFigure& f, QSizeF size);
// Paints the figure filling `size`.
void paintLineFigure(QPainter& p, const LineFigure& f, QSizeF size);

// One label of an axis as a figure paints it: its text and the box the text takes.
struct AxisLabel {
    QString text;
    QRectF rect;
};
// The labels of the horizontal axis in a figure of `size`: each centred over its grid line but kept
// within the figure, none touching another. Where two would touch, the one of the lower rank (a
// power of ten before 5, 2 and the other digits of a logarithmic axis) keeps its label.
std::vector<AxisLabel> lineFigureXLabels(const LineFigure& f, QSizeF size);
// Where the titles of the figure stand (their baselines' start): the vertical axis's at the left,
// the horizontal one's over the plot, the second axis's at the right; a second title row when
// they cannot share one.
struct FigureTitles {
    QString x, y, y2;
    QPointF xAt, yAt, y2At;
    int rows = 1;
};
FigureTitles lineFigureTitles(const LineFigure& f, QSizeF size);

enum class FigureFormat { Png, Svg, Pdf };
// The format named by a file's suffix (".png", ".svg", ".pdf", any case); false for another.
bool figureFormatForPath(const QString& path, FigureFormat& format);
QString figureFormatName(FigureFormat format); // "PNG", "SVG", "PDF"
bool figureFormatFromName(const QString& name, FigureFormat& format);
// A chosen picture path: a name without a known suffix takes the one of the save dialog's filter
// chosen ("PNG (*.png)"...).
QString picturePathWithSuffix(const QString& path, const QString& selectedFilter);
// Asks for a file to write with a save dialog that adds the suffix of the chosen filter ("PNG
// (*.png)" gives ".png") to a name typed without one, so that its question before replacing a
// file is about the file that will be written. It opens in `folder` (see saveDialogFolder) with
// `fileName` offered. `selected`: the filter chosen first, and then the one chosen. Empty when
// the user cancels.
QString askSavePath(QWidget* parent, const QString& title, const QString& folder, const QString& fileName,
                    const QString& filters, QString& selected);

// Paints a figure of the given size; `vector` is true for SVG, PDF and print.
using FigurePainter = std::function<void(QPainter&, QSizeF size, bool vector)>;

// Writes the figure of `size` pixels to `path` atomically. `title` names the picture in SVG and
// PDF. False with the reason in `error` when the file cannot be written.
bool saveFigure(const QString& path, FigureFormat format, QSize size, const FigurePainter& paint, const QString& title,
                QString& error);
// The figure as an image of `size` pixels (for PNG and the clipboard).
QImage figureImage(QSize size, const FigurePainter& paint);
// Prints the figure on one page of `printer`, scaled to fit its page with its shape kept.
bool printFigure(QPrinter& printer, QSize size, const FigurePainter& paint);

} // namespace calvoro
