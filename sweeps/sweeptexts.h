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

} // namespace calvoro
