#pragma once
// The calculation report of a session on A4 pages, in the session's language and units: the
// program and version, the date, the case name and notes, the contact sketch, the inputs with
// their units and every result as the result panels show it, the validity warnings, the
// stress-depth plot of both bodies and, under a tangential force with friction, the von Mises
// contour of both bodies. Drawn with QPainter on a PDF writer or a printer.
#include "run/film.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class QPagedPaintDevice;

namespace calvoro {

class CalculationSession;

struct ReportHeader {
    QString caseName;        // empty: a calculation not saved as a case
    QDateTime printed;       // the date printed on the report
    QString noResultsReason; // the message the window shows in place of the results; empty when it shows results
    // The lubricant film and strength margins as the film panel shows them (label, value with its
    // unit); empty while the panel is closed.
    QList<QPair<QString, QString>> film;
};

// Paints the report on the device, from its first page on; the device's page layout is set
// to A4 portrait. Returns the number of pages.
int paintCaseReport(QPagedPaintDevice& device, const CalculationSession& session, const ReportHeader& header);

// Writes the report as a PDF file, atomically. False, with the reason, when it cannot.
bool writeCaseReportPdf(const QString& path, const CalculationSession& session, const ReportHeader& header,
                        QString& error);

} // namespace calvoro
