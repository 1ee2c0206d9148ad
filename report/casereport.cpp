// The printed report: page layout in millimetres on the device's resolution; the tables come
// from the clipboard report (the same texts and number formats as the window), the plots
// from the graph window's sampling, axes, curves and contour painting.
#include "report/casereport.h"

#include "language/english/linenames.h"
#include "run/filmlanguagelines.h"

#include "calvoro_version.h"
#include "graphs/axis.h"
#include "graphs/contourplot.h"
#include "graphs/figure.h"
#include "graphs/graphsource.h"
#include "graphs/lineplot.h"
#include "graphs/sampling/linesampling.h"
#include "graphs/sampling/pointsampling.h"
#include "graphs/tractionfigure.h"
#include "language/languagetable.h"
#include "session/calculationsession.h"
#include "session/reporttext.h"
#include "session/resulttext.h"
#include "run/rules/tangentialload.h"
#include "session/sessiontexts.h"
#include "session/units.h"
#include "sweeps/model/sweeplines.h"
#include "sweeps/sessionsweep.h"
#include "sweeps/sweepfigure.h"
#include "sweeps/sweepexport.h"
#include "sweeps/sweeptexts.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace calvoro {

namespace {

constexpr double kPageWidthMm = 210, kPageHeightMm = 297;
constexpr double kMarginMm = 15;
constexpr double kFooterMm = 8;
// The size of a pixel of the graph window's figures on paper.
constexpr double kFigurePixelMm = 0.21;

const QString kFontFamily = QStringLiteral("DejaVu Sans");

struct DepthData {
    const StressGrid* grid = nullptr;
    double depth = 0; // m, the sampled range
    double p0 = 0;
    bool line = false;
    bool superposed = false; // the field of normal and tangential force (partial and no slip)
};

// Lays the report out twice: once to count the pages, once to paint them with "page n of m".
class ReportWriter {
public:
    ReportWriter(QPagedPaintDevice& device, const CalculationSession& session, const ReportHeader& header, int pages,
                 const SweepData& sweep)
        : m_device(device), s(session), h(header), m_sweep(sweep), m_pages(pages), m_dry(pages == 0) {
        m_dpi = device.logicalDpiY() > 0 ? device.logicalDpiY() : 600;
        if (!m_dry) {
            m_painter.begin(&device);
            m_painter.setRenderHint(QPainter::Antialiasing, true);
        }
        startPage();
    }
    ~ReportWriter() {
        if (m_painter.isActive())
            m_painter.end();
    }

    int run();

private:
    double mm(double v) const { return v * m_dpi / 25.4; }
    QString L(int n) const { return s.line(n); }
    QFont font(double points, bool bold = false) const {
        QFont f(kFontFamily);
        f.setPointSizeF(points);
        f.setBold(bold);
        // Without ligatures: "ff" stays two letters in the PDF's text, so a search or a copy of
        // "stiffness" finds it.
        f.setStyleStrategy(QFont::PreferNoShaping);
        return f;
    }
    double lineHeight(const QFont& f) const { return QFontMetricsF(f, &m_device).lineSpacing(); }
    double left() const { return mm(kMarginMm); }
    double right() const { return mm(kPageWidthMm - kMarginMm); }
    double bottom() const { return mm(kPageHeightMm - kMarginMm - kFooterMm); }

    void startPage();
    void newPage();
    // Makes room for a block of the given height: a new page when it does not fit.
    void room(double height) {
        if (m_y + height > bottom())
            newPage();
    }
    void text(const QRectF& r, const QFont& f, const QString& t, int flags = Qt::AlignLeft | Qt::AlignTop,
              const QColor& colour = Qt::black) {
        if (m_dry)
            return;
        m_painter.setFont(f);
        m_painter.setPen(colour);
        m_painter.drawText(r, flags, t);
    }
    // Wrapped text over the full width; returns its height.
    double paragraph(const QFont& f, const QString& t, double indent = 0);
    void heading(const QString& t);
    void rule(double thickness = 0.2);

    bool hasResults() const { return h.noResultsReason.isEmpty() && s.resultsCurrent(); }
    void noResults();
    void freeRollingRows(double lineHeight);
    void titleBlock();
    void notes();
    void reportTable();
    void warnings();
    void film();
    void stressDepthPlots();
    void stressDepthPlot(const QRectF& box, int body, const DepthData& d);
    // Paints a figure of the graph window into `area` of the page (figure pixels scaled).
    void paintFigure(const QRectF& area, const std::function<void(QPainter&, QSizeF)>& paint);
    void contours();
    // Partial and no slip: the traction along x with the stick zone, as the graph window shows it.
    void surfaceTraction(const SlipSolution& slip);
    // The case's parameter sweep, as the sweep window plots it.
    void sweepPlot();

    QPagedPaintDevice& m_device;
    const CalculationSession& s;
    const ReportHeader& h;
    const SweepData& m_sweep; // the case's sweep computed; no points when it has none
    const int m_pages;
    const bool m_dry;
    QPainter m_painter;
    double m_dpi = 600;
    double m_y = 0;
    int m_page = 1;
};

void ReportWriter::startPage() {
    m_y = mm(kMarginMm);
    // Every page names the program and the case, and counts itself at its foot.
    const QFont small = font(7.5);
    const QString program = QStringLiteral("Calvoro %1 %2")
                                .arg(QStringLiteral(CALVORO_VERSION_TEXT), QStringLiteral(CALVORO_VERSION_COMMENTS));
    const QString name = h.caseName.isEmpty() ? L(unsavedCaseNameLine) : oneLineText(h.caseName);
    const double lh = lineHeight(small);
    text(QRectF(left(), mm(kPageHeightMm - kMarginMm) - lh, right() - left(), lh), small,
         program + QStringLiteral(" \u2013 ") + name, Qt::AlignLeft | Qt::AlignVCenter, QColor(90, 90, 90));
    if (m_pages > 0)
        text(QRectF(left(), mm(kPageHeightMm - kMarginMm) - lh, right() - left(), lh), small,
             L(reportPageLine).arg(m_page).arg(m_pages), Qt::AlignRight | Qt::AlignVCenter, QColor(90, 90, 90));
}

void ReportWriter::newPage() {
    if (!m_dry)
        m_device.newPage();
    ++m_page;
    startPage();
}

double ReportWriter::paragraph(const QFont& f, const QString& t, double indent) {
    // Line by line, so that a note of any length runs on over the pages: each paragraph is laid
    // out once and its lines are placed one after the other, a new page where one does not fit.
    // A word longer than the width breaks where it must.
    const double width = right() - left() - indent;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    double total = 0;
    for (const QString& l : t.split(QLatin1Char('\n'))) {
        QTextLayout layout(l.isEmpty() ? QStringLiteral(" ") : l, f, &m_device);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(width);
        layout.endLayout();
        if (!m_dry)
            m_painter.setPen(Qt::black);
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            room(line.height());
            if (!m_dry)
                line.draw(&m_painter, QPointF(left() + indent, m_y - line.y()));
            m_y += line.height();
            total += line.height();
        }
    }
    return total;
}

void ReportWriter::heading(const QString& t) {
    const QFont f = font(11, true);
    const double lh = lineHeight(f);
    room(lh * 3); // a heading never stands alone at the foot of a page
    m_y += mm(3);
    text(QRectF(left(), m_y, right() - left(), lh), f, t, Qt::AlignLeft | Qt::AlignVCenter, QColor(30, 50, 110));
    m_y += lh;
    rule(0.3);
    m_y += mm(1.5);
}

void ReportWriter::rule(double thickness) {
    if (!m_dry) {
        m_painter.setPen(QPen(QColor(120, 130, 150), mm(thickness)));
        m_painter.drawLine(QPointF(left(), m_y), QPointF(right(), m_y));
    }
    m_y += mm(thickness);
}

void ReportWriter::titleBlock() {
    const QFont title = font(18, true);
    const QFont normal = font(9.5);
    const double top = m_y;
    double lh = lineHeight(title);
    text(QRectF(left(), m_y, right() - left(), lh), title, L(reportTitleLine));
    m_y += lh + mm(2);
    lh = lineHeight(normal);
    // The date in the report's language, whatever the system's.
    const QLocale locale(s.languageIndex() == LanguageNederlands ? QLocale(QLocale::Dutch, QLocale::Netherlands)
                                                                 : QLocale(QLocale::English, QLocale::UnitedKingdom));
    const QString program = QStringLiteral("Calvoro %1 %2")
                                .arg(QStringLiteral(CALVORO_VERSION_TEXT), QStringLiteral(CALVORO_VERSION_COMMENTS));
    const QString rows[][2] = {
        {QStringLiteral("Program"), program},
        {L(reportDateLine), locale.toString(h.printed.date(), QLocale::LongFormat) + QLatin1Char(' ') +
                                locale.toString(h.printed.time(), QStringLiteral("HH:mm"))},
        {L(reportCaseLine), h.caseName.isEmpty() ? L(unsavedCaseNameLine) : oneLineText(h.caseName)},
    };
    for (const auto& r : rows) {
        if (r[0] == QLatin1String("Program")) {
            text(QRectF(left(), m_y, mm(110), lh), font(9.5, true), r[1]);
        } else {
            text(QRectF(left(), m_y, mm(25), lh), normal, r[0] + QLatin1Char(':'));
            text(QRectF(left() + mm(25), m_y, mm(85), lh), font(9.5, true), r[1]);
        }
        m_y += lh;
    }
    // The contact sketch to the right of the title, as the window shows it.
    const QString type = s.contactType();
    QSvgRenderer sketch(QStringLiteral(":/sketches/%1.svg").arg(type));
    const QRectF box(right() - mm(55), top, mm(55), mm(38));
    if (!type.isEmpty() && sketch.isValid() && !m_dry) {
        QSizeF size = sketch.defaultSize();
        size.scale(box.size(), Qt::KeepAspectRatio);
        sketch.render(&m_painter, QRectF(box.topLeft() + QPointF((box.width() - size.width()) / 2, 0), size));
    }
    m_y = std::max(m_y, box.bottom()) + mm(2);
}

void ReportWriter::notes() {
    if (s.notes().trimmed().isEmpty())
        return;
    heading(L(notesLine));
    paragraph(font(9.5), s.notes());
}

void ReportWriter::noResults() {
    heading(L(lines::kResults_5));
    paragraph(font(9, true), L(lines::kNoValidResults_39) +
                                 (h.noResultsReason.isEmpty() ? QString() : QLatin1Char('\n') + h.noResultsReason));
}

void ReportWriter::reportTable() {
    // The clipboard report's lines: headings, label and value rows, separators. Its second
    // empty line ends the inputs (the first one parts the two materials).
    const QStringList lines = MakeTextString(s).split(QStringLiteral("\r\n"));
    const bool results = hasResults();
    const QFont normal = font(9);
    const QFont bold = font(9, true);
    const QFont sub = font(9.5, true);
    const double lh = lineHeight(normal) * 1.08;
    heading(L(reportInputsLine));
    int emptyLines = 0;
    bool shade = false;
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() && line.isEmpty() && &line != &lines.constLast()) {
            if (++emptyLines == 2) {
                if (!results) {
                    noResults();
                    return;
                }
                heading(L(lines::kResults_5));
            } else {
                m_y += mm(1.5);
            }
            continue;
        }
        // The designed banner lines and the leading quote: the report has its own headings.
        if (trimmed.isEmpty() || trimmed == QLatin1String("'") || trimmed.startsWith(QLatin1String("---  ---  ---")))
            continue;
        if (trimmed == QLatin1String("---  ---")) {
            m_y += mm(1);
            continue;
        }
        const int tab = int(line.indexOf(QLatin1Char('\t')));
        if (tab < 0) {
            if (emptyLines >= 2) {
                // "Results:" stands under the report's own results heading; the other lines
                // there are the notes the window shows under its results.
                if (trimmed != L(lines::kResults_106).trimmed()) {
                    m_y += mm(0.5);
                    paragraph(normal, withMicroSign(trimmed), mm(2));
                    m_y += mm(0.5);
                }
                continue;
            }
            room(lh * 2);
            m_y += mm(1);
            text(QRectF(left(), m_y, right() - left(), lh), sub, trimmed, Qt::AlignLeft | Qt::AlignVCenter);
            m_y += lh;
            continue;
        }
        const QString label = withMicroSign(line.left(tab).trimmed());
        // A material's name stands as the user gave it; units take the micro sign.
        const bool name = label == L(lines::kMaterial1).trimmed() || label == L(lines::kMaterial2).trimmed();
        const QString value = name ? line.mid(tab + 1).trimmed() : withMicroSign(line.mid(tab + 1).trimmed());
        // Under a sliding friction the window hides the tangential stiffness rows: the engine
        // computes none then, and the numbers kept are those of an earlier calculation.
        if (s.inputs().uFric != 0 && (label == L(lines::kTangentialStiffnessCx_346).trimmed() ||
                                      label == L(lines::kTangentialStiffnessCy_347).trimmed()))
            continue;
        const double labelWidth = mm(95);
        const double valueWidth = right() - left() - labelWidth;
        // A value too long for its cell (a long material name) runs on in the cell, broken
        // between words where it can be.
        QTextLayout layout(value, bold, &m_device);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        double valueHeight = 0;
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
            l.setLineWidth(valueWidth);
            l.setPosition(QPointF(0, valueHeight));
            valueHeight += l.height();
        }
        layout.endLayout();
        const bool runsOn = layout.lineCount() > 1;
        const double rowHeight = runsOn ? valueHeight + (lh - lineHeight(bold)) : lh;
        room(rowHeight);
        if (!m_dry) {
            // Light bands every other row keep a label with its value.
            shade = !shade;
            m_painter.fillRect(QRectF(left(), m_y, right() - left(), rowHeight),
                               shade ? QColor(244, 247, 252) : QColor(Qt::white));
        }
        text(QRectF(left() + mm(2), m_y, labelWidth, lh), normal, label, Qt::AlignLeft | Qt::AlignVCenter);
        if (!runsOn) {
            text(QRectF(left() + labelWidth, m_y, valueWidth, lh), bold, value, Qt::AlignLeft | Qt::AlignVCenter);
        } else if (!m_dry) {
            m_painter.setPen(Qt::black);
            layout.draw(&m_painter, QPointF(left() + labelWidth, m_y + (lh - lineHeight(bold)) / 2));
        }
        m_y += rowHeight;
    }
    if (!results && emptyLines < 2)
        noResults();
    if (results)
        freeRollingRows(lh);
}

void ReportWriter::freeRollingRows(double lh) {
    // The window's free-rolling rows, which the clipboard report does not hold.
    const SessionOptions& o = s.options();
    if (!(o.rolling && o.freeRolling))
        return;
    const bool line = o.lineContact;
    const RunResults& r = s.shownResults(line);
    const FreeRollingShear& tzx = line ? r.lineFreeRolling : r.freeRollingAlongX();
    const FreeRollingShear& tzy = r.freeRollingAlongY();
    const bool si = s.unitsSI();
    auto shown = [si](double v, const char* key) {
        const ShownValue sv = formatResult(si, v, QString::fromLatin1(key));
        return sv.number + QLatin1Char(' ') + withMicroSign(sv.unit);
    };
    QVector<QPair<QString, QString>> rows;
    rows.append({L(lines::kStressTzx), QStringLiteral("+/- ") + shown(tzx.stress / 1e6, "MPa")});
    rows.append({L(lines::kDepthTzx), QStringLiteral("-") + shown(tzx.depth / 1e-6, "um")});
    if (!line && !s.circular()) {
        rows.append({L(lines::kStressTzy), QStringLiteral("+/- ") + shown(tzy.stress / 1e6, "MPa")});
        rows.append({L(lines::kDepthTzy), QStringLiteral("-") + shown(tzy.depth / 1e-6, "um")});
    }
    room(lh * 3);
    m_y += mm(1);
    text(QRectF(left(), m_y, right() - left(), lh), font(9.5, true), L(lines::kOrthogonalShearStress).trimmed(),
         Qt::AlignLeft | Qt::AlignVCenter);
    m_y += lh;
    bool shade = false;
    for (const auto& row : rows) {
        room(lh);
        if (!m_dry) {
            shade = !shade;
            m_painter.fillRect(QRectF(left(), m_y, right() - left(), lh),
                               shade ? QColor(244, 247, 252) : QColor(Qt::white));
        }
        text(QRectF(left() + mm(2), m_y, mm(95), lh), font(9), row.first.trimmed(), Qt::AlignLeft | Qt::AlignVCenter);
        text(QRectF(left() + mm(95), m_y, right() - left() - mm(95), lh), font(9, true), row.second,
             Qt::AlignLeft | Qt::AlignVCenter);
        m_y += lh;
    }
}

void ReportWriter::warnings() {
    if (!hasResults())
        return;
    heading(L(reportWarningsLine));
    const bool line = s.options().lineContact;
    // The warnings of the shown results, in the order the window shows them.
    std::vector<int> lines;
    for (const RunWarning& w : s.shownResults(line).warnings)
        if (const int n = warningLanguageLine(w, s.unitsSI()); n >= 0)
            lines.push_back(n);
    const QStringList texts = messageTexts(lines, s.languageIndex());
    if (texts.isEmpty()) {
        paragraph(font(9), L(reportNoWarningsLine));
        return;
    }
    for (const QString& t : texts)
        paragraph(font(9), QStringLiteral("\u2022 ") + withMicroSign(t), 0);
}

void ReportWriter::film() {
    if (h.film.isEmpty())
        return;
    heading(L(kFilmReportTitleLine));
    const QFont normal = font(9);
    const QFont bold = font(9, true);
    const double lh = lineHeight(normal) * 1.08;
    const double labelWidth = mm(95);
    bool shade = false;
    for (const auto& row : h.film) {
        // A row without a label (the grade at its temperature, the suggested regime, a message) is
        // a sentence: it takes the whole width and runs on over as many lines as it needs.
        if (row.first.isEmpty()) {
            paragraph(bold, row.second, mm(2));
            continue;
        }
        room(lh);
        if (!m_dry) {
            shade = !shade;
            m_painter.fillRect(QRectF(left(), m_y, right() - left(), lh),
                               shade ? QColor(244, 247, 252) : QColor(Qt::white));
        }
        text(QRectF(left() + mm(2), m_y, labelWidth, lh), normal, row.first, Qt::AlignLeft | Qt::AlignVCenter);
        text(QRectF(left() + labelWidth, m_y, right() - left() - labelWidth, lh), bold, row.second,
             Qt::AlignLeft | Qt::AlignVCenter);
        m_y += lh;
    }
}

void ReportWriter::stressDepthPlot(const QRectF& box, int body, const DepthData& d) {
    const bool si = s.unitsSI();
    const QFont title = font(9, true);
    const double tl = lineHeight(title);
    QString heading = L(reportDepthPlotLine).arg(body);
    if (d.superposed)
        heading += QLatin1Char(' ') + L(depthWithTangentialForceLine);
    // Two plots share the width: the longer title wraps onto a second line.
    const double titleHeight = d.superposed ? 2 * tl : tl;
    text(QRectF(box.left(), box.top(), box.width(), titleHeight), title, heading,
         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    // The graph window's figure of the stresses along the depth: the same painter as its
    // pictures, on figure pixels scaled onto the page.
    const StressGrid& g = *d.grid;
    auto rowOf = [&g](int row) {
        std::vector<double> v;
        for (int i = 0; i < g.cols; ++i)
            v.push_back(g.at(row, i));
        return v;
    };
    namespace cc = curvecolour;
    struct Row {
        int row;
        QColor colour;
        CurvePattern pattern;
        const char* name;
    };
    // Always the four curves: an array, which also spares GCC a false null-pointer warning about
    // assigning a braced list to a vector.
    std::array<Row, 4> rows;
    if (d.line) {
        rows = {{{LZSx, cc::red, CurvePattern::Dashed, "\u03c3x"},
                 {body == 1 ? LZSy1 : LZSy2, cc::blue, CurvePattern::Solid, "\u03c3y"},
                 {LZSz, cc::black, CurvePattern::Solid, "\u03c3z"},
                 {body == 1 ? LZMises1 : LZMises2, cc::green, CurvePattern::Solid, "von Mises"}}};
    } else {
        const int b = body == 2 ? ZBody2 : 0;
        rows = {{{ZSx1 + b, cc::red, CurvePattern::Dashed, "\u03c3x"},
                 {ZSy1 + b, cc::blue, CurvePattern::Solid, "\u03c3y"},
                 {ZSz + b, cc::black, CurvePattern::Solid, "\u03c3z"},
                 {ZMises1 + b, cc::green, CurvePattern::Solid, "von Mises"}}};
    }
    LineFigure f;
    double top = 0;
    for (const Row& r : rows) {
        PlotCurve c;
        c.x = rowOf(r.row);
        c.y = rowOf(d.line ? int(LZCoord) : int(ZCoord)); // depth coordinates
        c.colour = r.colour;
        c.pattern = r.pattern;
        c.name = QString::fromUtf8(r.name);
        for (double v : c.x)
            if (std::isfinite(v))
                top = std::max(top, v);
        f.curves.push_back(std::move(c));
    }
    f.axis.gridDiv = 8;
    f.axis.setScale(-1.01 * RoundAxis(d.p0, 2, true, false), top > 0 ? RoundAxis(top, 2, true, false) : 0, -d.depth, 0);
    f.divX = si ? 1e6 : kPascalsPerPsi;
    f.divY = si ? 1e-6 : kMetresPerMil;
    f.xTitle = unitCaption(Quantity::Stress, si);
    f.yTitle = L(reportDepthAxisLine) + QStringLiteral(" (") + (si ? QStringLiteral("um") : QStringLiteral("mil")) +
               QLatin1Char(')');
    paintFigure(QRectF(box.left(), box.top() + titleHeight, box.width(), box.bottom() - box.top() - titleHeight),
                [&f](QPainter& p, QSizeF size) { paintLineFigure(p, f, size); });
}

void ReportWriter::paintFigure(const QRectF& area, const std::function<void(QPainter&, QSizeF)>& paint) {
    if (m_dry)
        return;
    // A figure pixel on paper: the figures' 12-pixel text then prints at about 7 points.
    const double pixel = mm(kFigurePixelMm);
    m_painter.save();
    m_painter.translate(area.topLeft());
    m_painter.scale(pixel, pixel);
    paint(m_painter, area.size() / pixel);
    m_painter.restore();
}

void ReportWriter::stressDepthPlots() {
    if (!hasResults())
        return;
    const SessionOptions& o = s.options();
    const bool line = o.lineContact;
    const RunResults& res = s.shownResults(line);
    const CalculationInputs& in = s.inputs();
    GraphData g;
    DepthData d;
    d.line = line;
    d.p0 = res.p0;
    // Partial and no slip: the superposed field below the centre, as the graph window shows it.
    const TangentialLoad& tangential = s.tangentialLoad(line);
    const SlipSolution* slip = o.tangentialLoad && tangential.computed ? &tangential.solution : nullptr;
    d.superposed = slip != nullptr;
    bool ok;
    if (line) {
        ok = calcStressLine(g, res.b, res.p0, in.dblNu1, in.dblNu2, s.engineHost(), slip);
        d.grid = &g.StressesLineZ;
    } else {
        ok = calcStressesZ(g, pointContactSize(res), in.dblNu1, in.dblNu2, s.engineHost(), slip);
        d.grid = &g.StressesZ;
    }
    d.depth = g.dZmax;
    if (!ok || !(d.depth > 0))
        return;
    const double height = mm(95);
    room(height + mm(8));
    m_y += mm(4);
    const double gap = mm(8);
    const double width = (right() - left() - gap) / 2;
    stressDepthPlot(QRectF(left(), m_y, width, height), 1, d);
    stressDepthPlot(QRectF(left() + width + gap, m_y, width, height), 2, d);
    m_y += height + mm(2);
}

void ReportWriter::contours() {
    const SessionOptions& o = s.options();
    const CalculationInputs& in = s.inputs();
    if (!hasResults() || !o.tangentialLoad)
        return;
    const bool line = o.lineContact;
    // Partial and no slip: the superposed field of the slip solution (partial slip under a force
    // of mu P or more slides, and its field is the sliding one).
    const TangentialLoad& tangential = s.tangentialLoad(line);
    const SlipSolution* slip = o.slipMode != kSlipFull && tangential.computed ? &tangential.solution : nullptr;
    if (!slip && (o.slipMode != kSlipFull || in.uFric <= 0))
        return;
    const SlipVerdict verdict = slip ? slip->verdict : SlipVerdict::FullSlip;
    const int titleLine = verdict == SlipVerdict::PartialSlip ? reportContourPartialSlipLine
                          : verdict == SlipVerdict::NoSlip    ? reportContourNoSlipLine
                                                              : reportContourLine;
    const double halfWidth = s.shownResults(line).b;
    constexpr int kMises = 7;
    constexpr int kResolution = 2;
    for (int body = 1; body <= 2; ++body) {
        GraphData g;
        bool ok;
        const double nu = body == 1 ? in.dblNu1 : in.dblNu2;
        if (slip) {
            SlipField field;
            ok = calcSlipField(*slip, nu, true, kResolution, field, s.engineHost());
            if (ok) {
                (body == 1 ? g.CombiNT1 : g.CombiNT2) = std::move(field.grid);
                (body == 1 ? g.sMinMaxContour1 : g.sMinMaxContour2) = field.extremes;
            }
        } else if (line) {
            int resolution = kResolution;
            ok = calcBodyLine(g, s.lineEngine().state(), nu, in.uFric, body, resolution, s.engineHost());
        } else {
            ok = calcBodyI(g, s.pointEngine().state(), nu, in.uFric, body, kResolution, s.circular(), s.engineHost());
        }
        ContourExtremes ext;
        const std::string& extremes = body == 1 ? g.sMinMaxContour1 : g.sMinMaxContour2;
        if (!ok || !GetMinMaxVal(extremes, kMises, ext.minimum, ext.maximum, ext.maxPoint, ext.minPoint))
            continue;
        const StressGrid& field = body == 1 ? g.CombiNT1 : g.CombiNT2;
        // The graph window's contour figure: value axes, the colour scale valued at its band
        // edges and the place of the maximum, painted as shapes.
        ContourFigure f;
        f.field = &field;
        f.component = kMises;
        f.ext = ext;
        f.s = halfWidth;
        f.view = ContourView::whole(halfWidth);
        f.units = ContourUnits::forSystem(s.unitsSI());
        f.xTitle = L(lines::kXPosition);
        f.zTitle = QStringLiteral("Z");
        f.location = contourLabels(field, ext, f.units).location;
        const QFont title = font(9, true);
        const double tl = lineHeight(title);
        const double width = right() - left();
        const double pixel = mm(kFigurePixelMm);
        // As tall as the figure is at the page's width.
        const double height = layoutContourFigure(f, QSizeF(width / pixel, 1e5)).height * pixel;
        room(tl + height + mm(6));
        m_y += mm(4);
        text(QRectF(left(), m_y, right() - left(), tl), title, L(titleLine).arg(body));
        m_y += tl + mm(1);
        paintFigure(QRectF(left(), m_y, width, height),
                    [&f](QPainter& p, QSizeF size) { paintContourFigure(p, f, size, true); });
        m_y += height + mm(1);
    }
    if (slip && verdict != SlipVerdict::FullSlip)
        surfaceTraction(*slip);
}

void ReportWriter::surfaceTraction(const SlipSolution& slip) {
    SurfaceTraction traction;
    if (!surfaceTractionCurves(slip, traction, s.engineHost()))
        return;
    const bool si = s.unitsSI();
    TractionFigureTexts texts;
    texts.xTitle = L(lines::kXPosition) + QStringLiteral(" (") + (si ? QStringLiteral("um") : QStringLiteral("mil")) +
                   QLatin1Char(')');
    texts.yTitle = unitCaption(Quantity::Stress, si);
    const ShownValue stick = formatResult(si, traction.stickEnd / 1e-6, QStringLiteral("um"));
    texts.stickName = QStringLiteral("\u00b1c = ") + stick.number + QLatin1Char(' ') + stick.unit;
    const LineFigure f = surfaceTractionFigure(traction, si, 8, texts);
    const QFont title = font(9, true);
    const double tl = lineHeight(title);
    const double height = mm(80);
    room(tl + height + mm(14));
    m_y += mm(4);
    text(QRectF(left(), m_y, right() - left(), tl), title, L(kSurfaceTractionLine));
    m_y += tl + mm(1);
    paintFigure(QRectF(left(), m_y, right() - left(), height),
                [&f](QPainter& p, QSizeF size) { paintLineFigure(p, f, size); });
    m_y += height + mm(1);
    paragraph(font(8.5), L(surfaceTractionLegendLine(slip)));
}

void ReportWriter::sweepPlot() {
    const SweepInput* input = findSweepInput(m_sweep.settings.input);
    // A sweep of an input this calculation does not use has no points to show.
    if (!hasResults() || !input || m_sweep.size() == 0 || sweepInputProblemLine(*input, m_sweep.base) >= 0)
        return;
    const QStringList lines = s.languageLines();
    const bool si = s.unitsSI();
    const LineFigure f = sweepFigure(m_sweep, lines, si, input->value(m_sweep.base));
    if (f.curves.empty())
        return;
    const QFont title = font(9, true);
    const double tl = lineHeight(title);
    const double height = mm(95);
    room(tl + height + mm(6));
    m_y += mm(4);
    text(QRectF(left(), m_y, right() - left(), tl), title, L(kSweepReportLine).arg(sweepCaption(*input, lines)));
    m_y += tl + mm(1);
    paintFigure(QRectF(left(), m_y, right() - left(), height),
                [&f](QPainter& p, QSizeF size) { paintLineFigure(p, f, size); });
    m_y += height + mm(1);
    // The range and, when there are any, the points without values and why.
    QStringList notes{sweepFigureCaption(m_sweep, ExportDescription{}, lines, si).constLast()};
    if (const std::size_t failed = m_sweep.failedCount(); failed > 0) {
        for (std::size_t i = 0; i < m_sweep.size(); ++i)
            if (m_sweep.computed[i] && !m_sweep.results[i].succeeded()) {
                notes << L(kSweepGapsLine).arg(failed).arg(m_sweep.size()) + QStringLiteral(": ") +
                             sweepPointReason(m_sweep, i, lines);
                break;
            }
    }
    paragraph(font(8.5), notes.join(QLatin1Char('\n')));
}

int ReportWriter::run() {
    titleBlock();
    notes();
    reportTable();
    warnings();
    film();
    stressDepthPlots();
    contours();
    sweepPlot();
    return m_page;
}

} // namespace

int paintCaseReport(QPagedPaintDevice& device, const CalculationSession& session, const ReportHeader& header) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    int pages = 0;
    // The sweep's points once, for both passes.
    const SweepData sweep = computeSessionSweep(session, header.filmInputs);
    {
        ReportWriter count(device, session, header, 0, sweep);
        pages = count.run();
    }
    ReportWriter paint(device, session, header, pages, sweep);
    return paint.run();
}

bool writeCaseReportPdf(const QString& path, const CalculationSession& session, const ReportHeader& header,
                        QString& error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    {
        QPdfWriter pdf(&file);
        pdf.setResolution(600);
        pdf.setCreator(QStringLiteral("Calvoro %1").arg(QStringLiteral(CALVORO_VERSION_TEXT)));
        pdf.setTitle(languageLine(session.languageIndex(), reportTitleLine) +
                     (header.caseName.isEmpty() ? QString() : QStringLiteral(" \u2013 ") + header.caseName));
        paintCaseReport(pdf, session, header);
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

} // namespace calvoro
