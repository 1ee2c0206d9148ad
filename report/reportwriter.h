#pragma once
// The report's page writer, shared by its text pages (casereport.cpp) and its figures
// (reportfigures.cpp); not for other callers.
#include "engine/stressgrid.h"
#include "report/casereport.h"
#include "run/profiledrun.h"
#include "run/profilesettings.h"
#include "run/sweeps/sweepdata.h"
#include "session/calculationsession.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>
#include <functional>

namespace calvoro {

struct SlipSolution;

namespace reportdetail {

// The profiled contact of the case, solved once for both passes of the report.
struct ReportProfile {
    ProfileSettings settings;
    ProfileInputFault fault;
    ProfiledRunInputs inputs;
    ProfiledRunResults results;
};
// The case's profiled contact at the resolution it chose; none when the case has none.
std::optional<ReportProfile> computeReportProfile(const CalculationSession& session);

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
    // The profiled contact this report draws (none: the case has none).
    void setProfile(const ReportProfile* profile) { m_profile = profile; }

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
    // The profiled contact: its results and the pressure map, the axial pressure and the
    // subsurface sections of body 1 (profilereport.cpp).
    void profiledContact();

    QPagedPaintDevice& m_device;
    const CalculationSession& s;
    const ReportHeader& h;
    const SweepData& m_sweep; // the case's sweep computed; no points when it has none
    const ReportProfile* m_profile = nullptr;
    const int m_pages;
    const bool m_dry;
    QPainter m_painter;
    double m_dpi = 600;
    double m_y = 0;
    int m_page = 1;
};

} // namespace reportdetail

} // namespace calvoro
