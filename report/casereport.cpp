// The printed report: page layout in millimetres on the device's resolution; the tables come
// from the report's lines (the same texts and number formats as the window and the clipboard
// report). The plots are in reportfigures.cpp.
#include "report/casereport.h"
#include "report/paragraphlines.h"
#include "report/reportwriter.h"

#include "calvoro_version.h"
#include "language/english/linenames.h"
#include "language/languagetable.h"
#include "run/filmlanguagelines.h"
#include "session/reporttext.h"
#include "session/resulttext.h"
#include "session/sessiontexts.h"
#include "sweeps/sessionsweep.h"
#include "sweeps/sweepfigure.h"

#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextLayout>
#include <algorithm>

namespace calvoro {

namespace reportdetail {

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
    double total = 0;
    if (!m_dry)
        m_painter.setPen(Qt::black);
    for (const QString& l : t.split(QLatin1Char('\n'))) {
        layOutParagraph(l, f, &m_device, width, [&](const QTextLine& line) {
            room(line.height());
            if (!m_dry)
                line.draw(&m_painter, QPointF(left() + indent, m_y - line.y()));
            m_y += line.height();
            total += line.height();
        });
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
    // The report's lines: headings, label and value rows, separators; the end of the inputs
    // opens the results.
    const std::vector<ReportLine> lines = reportLines(s);
    const bool results = hasResults();
    const QFont normal = font(9);
    const QFont bold = font(9, true);
    const QFont sub = font(9.5, true);
    const double lh = lineHeight(normal) * 1.08;
    heading(L(reportInputsLine));
    bool inResults = false;
    bool shade = false;
    for (const ReportLine& line : lines) {
        using Kind = ReportLine::Kind;
        switch (line.kind) {
        case Kind::ResultsStart:
            if (!results) {
                noResults();
                return;
            }
            inResults = true;
            heading(L(lines::kResults_5));
            continue;
        case Kind::Gap:
            m_y += mm(1.5);
            continue;
        case Kind::Banner: // the report has its own headings
            continue;
        case Kind::Separator:
            m_y += mm(1);
            continue;
        case Kind::Heading:
        case Kind::Note: {
            const QString trimmed = line.label.trimmed();
            if (trimmed.isEmpty())
                continue;
            if (inResults) {
                // "Results:" stands under the report's own results heading; the other lines
                // there are the notes the window shows under its results.
                if (line.role != ReportLine::Role::ResultsCaption) {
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
        case Kind::Row:
            break;
        }
        const QString label = withMicroSign(line.label.trimmed());
        // A material's name stands as the user gave it; units take the micro sign.
        const bool name = line.role == ReportLine::Role::MaterialName;
        const QString value = name ? line.value.trimmed() : withMicroSign(line.value.trimmed());
        // Under a sliding friction the window hides the tangential stiffness rows: the engine
        // computes none then, and the numbers kept are those of an earlier calculation.
        if (!s.shownResults(s.options().lineContact).tangential.defined &&
            line.role == ReportLine::Role::StiffnessAlongXY)
            continue;
        const double labelWidth = mm(95);
        const double valueWidth = right() - left() - labelWidth;
        // A value too long for its cell (a long material name) runs on in the cell, broken
        // between words where it can be: kept on one page where it fits, over the pages where it
        // does not.
        double valueHeight = 0;
        int valueLines = 0;
        layOutParagraph(value, bold, &m_device, valueWidth, [&](const QTextLine& l) {
            valueHeight += l.height();
            ++valueLines;
        });
        const double pad = (lh - lineHeight(bold)) / 2;
        const double rowHeight = valueLines > 1 ? valueHeight + 2 * pad : lh;
        const bool together = rowHeight <= bottom() - mm(kMarginMm);
        room(together ? rowHeight : lh);
        // Light bands every other row keep a label with its value.
        shade = !shade;
        const QColor band = shade ? QColor(244, 247, 252) : QColor(Qt::white);
        if (valueLines <= 1) {
            if (!m_dry)
                m_painter.fillRect(QRectF(left(), m_y, right() - left(), rowHeight), band);
            text(QRectF(left() + mm(2), m_y, labelWidth, lh), normal, label, Qt::AlignLeft | Qt::AlignVCenter);
            text(QRectF(left() + labelWidth, m_y, valueWidth, lh), bold, value, Qt::AlignLeft | Qt::AlignVCenter);
            m_y += rowHeight;
            continue;
        }
        m_y += pad;
        bool first = true;
        layOutParagraph(value, bold, &m_device, valueWidth, [&](const QTextLine& l) {
            if (!together && !first)
                room(l.height());
            if (!m_dry) {
                const double top = first ? m_y - pad : m_y;
                m_painter.fillRect(QRectF(left(), top, right() - left(), m_y + l.height() - top), band);
                if (first)
                    text(QRectF(left() + mm(2), top, labelWidth, lh), normal, label, Qt::AlignLeft | Qt::AlignVCenter);
                m_painter.setPen(Qt::black);
                l.draw(&m_painter, QPointF(left() + labelWidth, m_y - l.y()));
            }
            m_y += l.height();
            first = false;
        });
        if (!m_dry)
            m_painter.fillRect(QRectF(left(), m_y, right() - left(), pad), band);
        m_y += pad;
    }
    if (!results && !inResults)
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
    auto shown = [si](double v, DisplayQuantity q) {
        const ShownValue sv = formatResult(si, v, q);
        return sv.number + QLatin1Char(' ') + withMicroSign(sv.unit);
    };
    QVector<QPair<QString, QString>> rows;
    rows.append({L(lines::kStressTzx), QStringLiteral("+/- ") + shown(tzx.stress, DisplayQuantity::Stress)});
    rows.append({L(lines::kDepthTzx), QStringLiteral("-") + shown(tzx.depth, DisplayQuantity::SmallLength)});
    if (!line && !s.circular()) {
        rows.append({L(lines::kStressTzy), QStringLiteral("+/- ") + shown(tzy.stress, DisplayQuantity::Stress)});
        rows.append({L(lines::kDepthTzy), QStringLiteral("-") + shown(tzy.depth, DisplayQuantity::SmallLength)});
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
    for (const RunWarning& w : s.shownResults(line).warnings) {
        // The film's range warning is said in the film's own section.
        if (w.kind == WarningKind::FilmEllipticity)
            continue;
        if (const int n = warningLanguageLine(w, s.unitsSI()); n >= 0)
            lines.push_back(n);
    }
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

int ReportWriter::run() {
    titleBlock();
    notes();
    reportTable();
    warnings();
    film();
    stressDepthPlots();
    contours();
    sweepPlot();
    profiledContact();
    return m_page;
}

} // namespace reportdetail

using reportdetail::ReportWriter;

int paintCaseReport(QPagedPaintDevice& device, const CalculationSession& session, const ReportHeader& header) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    int pages = 0;
    // The sweep's points once, for both passes.
    const SweepData sweep = computeSessionSweep(session);
    const std::optional<reportdetail::ReportProfile> profile = reportdetail::computeReportProfile(session);
    {
        ReportWriter count(device, session, header, 0, sweep);
        count.setProfile(profile ? &*profile : nullptr);
        pages = count.run();
    }
    ReportWriter paint(device, session, header, pages, sweep);
    paint.setProfile(profile ? &*profile : nullptr);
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
