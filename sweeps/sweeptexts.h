#pragma once
// The texts of a sweep in the language and unit system chosen: captions of inputs and results
// from the language table, their units, the reasons of gaps, and a curve's name with its unit.
#include "run/sweeps/sweepdata.h"
#include "run/sweeps/sweeptables.h"

#include <QString>
#include <QStringList>

namespace calvoro {

// The caption of an input or a result: its language line without a trailing " =" (the report's
// labels), made the body-2 caption where the entry says so, with its suffix.
QString sweepCaption(const SweepInput& input, const QStringList& lines);
QString sweepCaption(const SweepResult& result, const QStringList& lines);
// "mm", "MPa", ... (empty for plain numbers).
QString sweepUnitText(SweepUnit unit, bool si);
// "Force Fn [N]": the caption with its unit in brackets (the caption alone for plain numbers).
QString withUnit(const QString& caption, SweepUnit unit, bool si);
// Why a value is missing: the run's message, or the language line of the reason.
QString sweepReason(const SweepValue& value, const QStringList& lines);
// A value in the unit shown, in the user's locale, with up to `digits` significant digits.
QString sweepNumberText(double siValue, SweepUnit unit, bool si, int digits = 6);
// The lubricant film a sweep computes at its points, as one description line of its exports and
// pictures: "Lubricant=ISO VG 68;Temperature=40 [°C];Speed1=2 [m/s];Speed2=2 [m/s];
// Entrainment=b;Ra1=0.2 [um];Ra2=0.2 [um]" (a lubricant typed as Eta0= and Alpha=; no
// entrainment for a line contact). Numbers in the unit system chosen and the user's locale.
QString sweepFilmDescription(const FilmInputs& film, bool lineContact, bool si);

} // namespace calvoro
