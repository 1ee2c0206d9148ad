// The report's section of the profiled contact: the case's profiles, the results table and the
// window's figures (pressure map, pressure along the axis, the sections below the surface).
#include "report/reportwriter.h"

#include "profile/profilefigures.h"
#include "profile/profilelines.h"
#include "profile/profiletexts.h"

namespace calvoro {

namespace reportdetail {

// Returns nullopt when the session has no profile. Otherwise the settings are copied and
// profiledRunInputs fills the inputs and reports a fault. The profiled contact runs only when the
// fault is ok, so on a fault the results stay default. The fault is kept so the section can say
// why nothing was computed.
std::optional<ReportProfile> computeReportProfile(const CalculationSession& session) {
    if (!session.profile())
        return std::nullopt;
    ReportProfile p;
    p.settings = *session.profile();
    p.fault = profiledRunInputs(session.runInputs(), p.settings, p.inputs);
    if (p.fault.ok())
        p.results = runProfiledContact(p.inputs);
    return p;
}

// The section is left out without a profile or without results. A fault or a failed run gives a
// heading and one explaining paragraph, with no table or figures.
void ReportWriter::profiledContact() {
    if (!m_profile || !hasResults())
        return;
    const ReportProfile& pr = *m_profile;
    const QStringList lines = s.languageLines();
    const bool si = s.unitsSI();
    heading(L(kProfileReportLine));
    if (!pr.fault.ok()) {
        paragraph(font(9), L(kProfileReportNoneLine).arg(profileFaultText(pr.fault, si, lines)));
        return;
    }
    paragraph(font(8.5), profileCaseLine(pr.inputs, pr.settings, si, lines));
    if (!pr.results.ok) {
        paragraph(font(9), L(kProfileReportNoneLine).arg(profileErrorText(pr.results, lines)));
        return;
    }
    ProfileFigureTexts t;
    t.si = si;
    t.lines = lines;
    t.measure = pr.settings.measure;
    const RunInputs main = s.runInputs();
    const QFont normal = font(9);
    const QFont bold = font(9, true);
    // Each table row is 8% taller than the normal font's line height.
    const double lh = lineHeight(normal) * 1.08;
    const double labelWidth = mm(95);
    bool shade = false;
    // The allowed stresses of both bodies from the main inputs are passed so the result rows can
    // compare against them and mark a row.
    for (const ProfileResultRow& row : profileResultRows(pr.results, t, main.allowedStress1, main.allowedStress2)) {
        room(lh);
        // A dry pass paints no background but still advances m_y, so the measured height matches
        // the painted one. A marked row is red. Other rows alternate between light blue and white,
        // and the alternation counts marked rows too.
        if (!m_dry) {
            shade = !shade;
            m_painter.fillRect(QRectF(left(), m_y, right() - left(), lh), row.marked ? QColor(255, 204, 204)
                                                                          : shade    ? QColor(244, 247, 252)
                                                                                     : QColor(Qt::white));
        }
        text(QRectF(left() + mm(2), m_y, labelWidth, lh), normal, row.label, Qt::AlignLeft | Qt::AlignVCenter);
        text(QRectF(left() + labelWidth, m_y, right() - left() - labelWidth, lh), bold, row.value,
             Qt::AlignLeft | Qt::AlignVCenter);
        m_y += lh;
    }
    const ProfileFigures figures(pr.results.solution);
    const QFont title = font(9, true);
    const double tl = lineHeight(title);
    // Each figure needs the title height plus the figure height plus 6 mm of room: 4 mm above the
    // title, 1 mm below it and 1 mm below the figure.
    auto figure = [&](const QString& name, double height, const std::function<void(QPainter&, QSizeF)>& paint) {
        room(tl + height + mm(6));
        m_y += mm(4);
        text(QRectF(left(), m_y, right() - left(), tl), title, name);
        m_y += tl + mm(1);
        paintFigure(QRectF(left(), m_y, right() - left(), height), paint);
        m_y += height + mm(1);
    };
    figure(L(kProfileMapTitleLine), mm(90), [&](QPainter& p, QSizeF size) { figures.paintMap(p, size, true, t); });
    figure(L(kProfileAxialTitleLine), mm(80),
           [&](QPainter& p, QSizeF size) { paintLineFigure(p, figures.axialFigure(t), size); });
    // Both sections are of section 1, one along the axis and one across it.
    const QString section = L(kProfileSectionTitleLine).arg(1);
    figure(section + QStringLiteral(", ") + L(kProfileAlongAxisLine), mm(70),
           [&](QPainter& p, QSizeF size) { figures.paintSection(p, size, true, t, 1, true); });
    figure(section + QStringLiteral(", ") + L(kProfileAcrossAxisLine), mm(70),
           [&](QPainter& p, QSizeF size) { figures.paintSection(p, size, true, t, 1, false); });
}

} // namespace reportdetail

} // namespace calvoro
