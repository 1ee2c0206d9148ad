#pragma once
// The table of a sweep: its columns (the input, then each chosen result of the contact) and its
// export as a semicolon-separated text file in the graph exports' number format, with a header
// naming the input and the results with their units and a last column saying why a point has
// no values. SI values, shown in the units of the chosen unit system.
#include "graphs/graphexport.h"
#include "run/sweeps/sweepdata.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <vector>

namespace calvoro {

// The results a table shows: the chosen ones of the sweep's contact, in their order.
std::vector<const SweepResult*> sweepTableResults(const SweepData& data);

// Why point i has no values (its run failed, or it is not calculated yet); empty when it has.
QString sweepPointReason(const SweepData& data, std::size_t i, const QStringList& lines);

// The header and the data lines, separated by CR LF (no line end after the last one). A value a
// point does not have is an empty field.
QString sweepTableText(const SweepData& data, const QStringList& lines, bool si, const QLocale& locale);

// Writes the description lines, the film computed at the points (when they have one, see
// sweepFilmDescription) and the table to `path` atomically.
bool writeSweepTable(const QString& path, const SweepData& data, const ExportDescription& description,
                     const QStringList& lines, bool si, const QLocale& locale, QString& error);

} // namespace calvoro
