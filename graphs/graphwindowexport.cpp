// Export of the graph window's data: the folder box and its rules, and the data set of the
// selected view written with the description of the inputs.
#include "graphs/graphexport.h"
#include "graphs/graphsource.h"
#include "graphs/graphwindow.h"
#include "settings/programpaths.h"
#include "language/english/linenames.h"
#include "language/languagetable.h"
#include "run/rules/tangentialload.h"
#include "support/msgbox.h"
#include "support/services.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <cmath>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <vector>

namespace calvoro {

void GraphWindow::txtMap_Change() {
    if (m_editingFolder)
        return;
    m_editingFolder = true;
    // If the setText below re-enters this handler, the flag makes that nested call return at once,
    // so the text is normalised only once per change.
    const QString normal = normaliseFolderText(txtMap->text());
    if (normal != txtMap->text()) {
        // The cursor is clamped because normalising can shorten the text: a cursor at 10 in text
        // that becomes 8 characters long ends up at 8.
        const int cursor = txtMap->cursorPosition();
        txtMap->setText(normal);
        txtMap->setCursorPosition(std::min(cursor, static_cast<int>(normal.size())));
    }
    m_editingFolder = false;
    // Validity is judged on the normalised text, which is what the box holds from here on.
    const bool valid = isValidFolderText(normal);
    // Export is offered only for a valid folder and never while a contour is shown.
    cmdExport->setEnabled(valid && !bContour);
    // One tooltip text serves both the button and the box when the folder is invalid; a valid
    // folder gets each widget's own translated tip.
    const QString tip = valid ? QString() : QStringLiteral("No valid directory");
    cmdExport->setToolTip(valid ? L(lines::kExportDataFromThisPlotTo) : tip);
    txtMap->setToolTip(valid ? L(lines::kFolderWhereTheExportedDataFile) : tip);
}

QRadioButton* GraphWindow::shownViewOption() const {
    // The view option that is selected for the contact kind.
    const std::vector<QRadioButton*> options =
        lineContact() ? std::vector<QRadioButton*>{optStressLine, optTrescaLine, optForceDzLine}
                      : std::vector<QRadioButton*>{optSxyzt, optSxyZ0, optDz, optTresca, optForceDz};
    // The first checked option of the list wins; with none checked the result is nullptr.
    const auto selected = std::find_if(options.begin(), options.end(), [](QRadioButton* b) { return b->isChecked(); });
    return selected != options.end() ? *selected : nullptr;
}

bool GraphWindow::shownDataSet(GraphDataSet& set) const {
    const QRadioButton* option = shownViewOption();
    // False when no view option is checked or when dataSetForOption yields no data set for it, so
    // callers can simply stop.
    return option && dataSetForOption(lineContact(), option->objectName(), set);
}

QString GraphWindow::pictureName() const {
    // Checked in this order: the traction plot first, then the contour, then the line-plot option,
    // with "Calvoro" when no option is checked.
    if (tractionShown())
        return L(kSurfaceTractionLine).remove(QLatin1Char('&')).trimmed();
    if (bContour) {
        const auto it = m_contourBuffers.constFind(m_shownElement);
        // With no buffer for the shown element, the component selected in the window names the
        // contour instead.
        const int component = it != m_contourBuffers.constEnd() ? it->component : selectedComponent();
        return QStringLiteral("Contour ") + componentName(component);
    }
    // The view as its option names it, in the window's language.
    const QRadioButton* option = shownViewOption();
    // The '&' is the widget's mnemonic marker, so it is removed from the name.
    return option ? option->text().remove(QLatin1Char('&')) : QStringLiteral("Calvoro");
}

void GraphWindow::cmdExport_Click() {
    if (chkOnTop->isChecked())
        chkOnTop->setChecked(false);
    GraphDataSet set;
    if (!shownDataSet(set))
        return;
    // Exports the selected view's data set with the input description, using the folder as typed
    // and the current locale.
    const ExportResult r = exportGraphData(txtMap->text(), data, set, si(), m_source.exportDescription(), QLocale());
    if (!r.ok) {
        logError(QStringLiteral("frmGraphs.cmdExport_Click"), r.error);
        return;
    }
    // The folder is announced only after a successful export; failures are logged and produce no
    // message box.
    emit exportFolderChanged(r.folder);
    QString shown = r.folder;
    // Trailing separators are chopped, but never below three characters, so "C:\" survives while
    // "C:\data\\" becomes "C:\data".
    while (shown.size() > 3 && (shown.endsWith(QLatin1Char('/')) || shown.endsWith(QLatin1Char('\\'))))
        shown.chop(1);
    DisplayMessageBox(m_services, L(lines::kDataSavedIn) + QLatin1Char('\n') + shown, false, true,
                      L(lines::kOpenFolder), shown, false, false, this);
}

} // namespace calvoro

// ---------------------------------------------------------------- pictures to keep

namespace calvoro {

QString GraphWindow::componentName(int component) const {
    // Only components 2 up to kLastComponent have a contour option to take a name from; any other
    // value gives an empty string.
    return component >= 2 && component <= kLastComponent ? optContour[component]->text().remove(QLatin1Char('&'))
                                                         : QString();
}

QStringList GraphWindow::figureCaption() const {
    const ExportDescription d = m_source.exportDescription();
    // The tangential force has a line of its own below.
    ExportDescription designed = d;
    // Clearing the flag keeps the tangential force out of the generic description; it is added as
    // its own line further down.
    designed.tangentialLoad = false;
    QStringList lines = exportDescriptionList(designed);
    // The export keeps its one name for every point contact; the picture names the circle.
    const QString elliptical = QStringLiteral("Elliptical contact");
    // Only the leading "Elliptical contact" phrase of the first line is replaced; the rest of that
    // line stays as exported.
    if (!lineContact() && m_source.circular() && !lines.isEmpty() && lines[0].startsWith(elliptical))
        lines[0].replace(0, elliptical.size(), QStringLiteral("Circular contact"));
    // Without a tangential force the friction plays no part.
    const QString friction = tractionOn() ? d.friction : QStringLiteral("0");
    // Materials typed in by hand have no name: their moduli stand in the first line.
    QStringList parts;
    if (!d.material1.isEmpty())
        parts << L(lines::kMaterial1).trimmed() + QLatin1Char(' ') + d.material1;
    if (!d.material2.isEmpty())
        parts << L(lines::kMaterial2).trimmed() + QLatin1Char(' ') + d.material2;
    parts << L(lines::kCoefficientOfFriction_129).trimmed() + QLatin1Char(' ') + friction;
    // Partial and no slip: the slip option and the tangential force.
    if (tractionOn() && !d.slip.isEmpty())
        parts << d.slip;
    // All parts form one caption line joined by ";  ", for example "Material 1 A;  Material 2 B;
    // friction label 0".
    lines << parts.join(QStringLiteral(";  "));
    if (tractionShown()) {
        // The traction of the contact surface belongs to neither body alone.
        lines << L(kSurfaceTractionLine) + QStringLiteral(": ") +
                     L(surfaceTractionLegendLine(*m_source.slipSolution()));
        return lines;
    }
    // Any body other than 2 is captioned as body 1.
    QString shown = (selectedBody() == 2 ? L(lines::kBody2_239) : L(lines::kBody1_240)).remove(QLatin1Char('&')) +
                    QStringLiteral(": ");
    if (bContour) {
        shown += componentName(selectedComponent());
        // Only resolution options 1 to 3 are looked at; each checked one adds its text in
        // parentheses after the component name.
        for (int i = 1; i <= 3; ++i)
            if (optResolution[i]->isChecked())
                shown += QStringLiteral(" (") + optResolution[i]->text().remove(QLatin1Char('&')) + QLatin1Char(')');
    } else {
        // An option counts only while its group is visible, so a checked option in the hidden
        // group of the other contact kind adds nothing.
        for (QRadioButton* b :
             {optSxyzt, optSxyZ0, optDz, optTresca, optForceDz, optStressLine, optTrescaLine, optForceDzLine})
            if (b->isChecked() && b->parentWidget()->isVisibleTo(this))
                shown += b->text().remove(QLatin1Char('&'));
    }
    lines << shown;
    return lines;
}

LineFigure GraphWindow::lineFigure(bool withCaption) const {
    // Copies the window's current axis, divisions, curves and titles, so the figure is unaffected
    // by later changes to the window.
    LineFigure f;
    f.axis = axis;
    f.divX = m_divX;
    f.divY = m_divY;
    f.curves = m_curves;
    f.xTitle = m_titleX;
    f.yTitle = m_titleY;
    if (withCaption)
        f.caption = figureCaption();
    return f;
}

QSize GraphWindow::figureSize() const {
    // An empty size means nothing can be saved, copied or printed; those callers check for it.
    if (tractionShown()) {
        // The shown plot area, with the caption under it.
        const QSizeF plot = lineFigurePlotRect(tractionFigure(false), QSizeF(picContour->size())).size();
        return lineFigureSize(tractionFigure(true), plot.toSize());
    }
    if (bContour) {
        const auto it = m_contourBuffers.constFind(m_shownElement);
        if (it == m_contourBuffers.constEnd())
            return {};
        // The shown picture's width and field; as tall as its content with the caption under it.
        const QSize shown = picContour->size();
        const ContourLayout bare = layoutContourFigure(contourFigure(*it, false), QSizeF(shown));
        const ContourLayout captioned = layoutContourFigure(contourFigure(*it, true), QSizeF(shown));
        // This equals the field height at the shown size plus the room the captioned layout needs
        // outside its field: bare 400 with field 360 and captioned 460 with field 340 give 400 +
        // 120 - 40 = 480.
        const double content =
            bare.height + (captioned.height - captioned.field.height()) - (bare.height - bare.field.height());
        // Rounding up keeps a fractional content height from being cut off.
        return QSize(shown.width(), static_cast<int>(std::ceil(content)));
    }
    // A line plot needs a made graph, a chosen view and at least one curve.
    if (!bGraphMade || currentView == GraphView::None || m_curves.empty())
        return {};
    return lineFigureSize(lineFigure(true), picSxyz->size());
}

void GraphWindow::paintFigure(QPainter& p, QSizeF size, bool vector) const {
    // The branches follow figureSize; only the contour painter receives the vector flag.
    if (tractionShown()) {
        paintLineFigure(p, tractionFigure(true), size);
        return;
    }
    if (bContour) {
        const auto it = m_contourBuffers.constFind(m_shownElement);
        if (it != m_contourBuffers.constEnd()) {
            // The field keeps the shown picture's size; the caption takes the room below.
            ContourFigure f = contourFigure(*it, true);
            // A shown contour without a buffer paints nothing, matching the empty size figureSize
            // returns for it.
            paintContourFigure(p, f, size, vector);
        }
        return;
    }
    paintLineFigure(p, lineFigure(true), size);
}

bool GraphWindow::saveFigureAs(const QString& path) {
    FigureFormat format;
    const QSize size = figureSize();
    QString error;
    // The checks run in order: nothing shown, unknown suffix, then the save itself, and each
    // failure ends in the same message box.
    if (size.isEmpty()) {
        error = QStringLiteral("No plot is shown.");
    } else if (!figureFormatForPath(path, format)) {
        error = QStringLiteral("Unknown picture format: ") + path;
    } else if (saveFigure(
                   path, format, size, [this](QPainter& p, QSizeF s, bool vector) { paintFigure(p, s, vector); },
                   windowTitle(), error)) {
        // Only on success is the format kept for the next save dialog and the file's folder, with
        // a trailing separator, announced.
        m_pictureFormat = figureFormatName(format);
        emit pictureFormatChanged(m_pictureFormat);
        emit exportFolderChanged(QDir::toNativeSeparators(QFileInfo(path).absolutePath() + QLatin1Char('/')));
        return true;
    }
    DisplayMessageBox(m_services, L(pictureNotSavedLine) + QLatin1Char('\n') + error, false, false, QString(),
                      QString(), false, false, this);
    return false;
}

void GraphWindow::copyFigure() {
    const QSize size = figureSize();
    if (size.isEmpty())
        return;
    // Without a shown figure nothing is copied and the clipboard keeps its content.
    QApplication::clipboard()->setImage(
        figureImage(size, [this](QPainter& p, QSizeF s, bool vector) { paintFigure(p, s, vector); }));
}

bool GraphWindow::printFigure(QPrinter& printer) {
    const QSize size = figureSize();
    if (size.isEmpty())
        return false;
    return calvoro::printFigure(printer, size,
                                [this](QPainter& p, QSizeF s, bool vector) { paintFigure(p, s, vector); });
}

void GraphWindow::savePictureClicked() {
    if (chkOnTop->isChecked())
        chkOnTop->setChecked(false);
    const QString filters = QStringLiteral("PNG (*.png);;SVG (*.svg);;PDF (*.pdf)");
    QString selected;
    // The last filter starting with the stored format name is preselected, e.g. "SVG" picks "SVG
    // (*.svg)"; with no match none is preselected.
    for (const QString& f : filters.split(QStringLiteral(";;")))
        if (f.startsWith(m_pictureFormat))
            selected = f;
    const QString folder = saveDialogFolder(m_services.folders(), m_source.dataFolder());
    const QString name = fileNameOfTitle(pictureName());
    QString path;
    // When m_chooseSavePath is set it replaces the dialog and receives the same folder, name and
    // filters.
    if (m_chooseSavePath) {
        path = m_chooseSavePath(folder, name, filters, selected);
    } else {
        path = askSavePath(this, L(savePictureLine).remove(QLatin1Char('&')), folder, name, filters, selected);
    }
    // An empty path means the choice was cancelled.
    if (path.isEmpty())
        return;
    // The path gets the suffix that belongs to the selected filter before it is saved.
    saveFigureAs(picturePathWithSuffix(path, selected));
}

void GraphWindow::printClicked() {
    // Checked before the dialog opens, so no print dialog appears when there is nothing to print.
    if (figureSize().isEmpty())
        return;
    if (chkOnTop->isChecked())
        chkOnTop->setChecked(false);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A cancelled dialog returns silently; only a failed print reports an error.
    if (!printFigure(printer))
        DisplayMessageBox(m_services, L(printingFailedLine), false, false, QString(), QString(), false, false, this);
}

QString GraphWindow::exportContourGrid() {
    const auto it = m_contourBuffers.constFind(m_shownElement);
    // Empty unless a contour is shown and its buffer holds a field; callers treat an empty path as
    // nothing exported.
    if (!bContour || it == m_contourBuffers.constEnd() || !it->field)
        return {};
    const ExportResult r =
        calvoro::exportContourGrid(txtMap->text(), *it->field, it->component, componentName(it->component), si(),
                                   m_source.exportDescription(), QLocale());
    if (!r.ok) {
        logError(QStringLiteral("frmGraphs.exportContourGrid"), r.error);
        return {};
    }
    emit exportFolderChanged(r.folder);
    return r.filePath;
}

void GraphWindow::exportGridClicked() {
    if (chkOnTop->isChecked())
        chkOnTop->setChecked(false);
    const QString path = exportContourGrid();
    if (path.isEmpty())
        return;
    // Separators are made uniform before QFileInfo takes the containing folder, then turned back
    // to native form for display.
    QString shown = QFileInfo(QDir::fromNativeSeparators(path)).absolutePath();
    shown = QDir::toNativeSeparators(shown);
    DisplayMessageBox(m_services, L(lines::kDataSavedIn) + QLatin1Char('\n') + shown, false, true,
                      L(lines::kOpenFolder), shown, false, false, this);
}

} // namespace calvoro
