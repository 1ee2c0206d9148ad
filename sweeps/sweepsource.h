#pragma once
// What the sweep window reads of the calculation it varies: the inputs and options as they stand
// (SI units), the unit system and the texts of the chosen language, the description of the
// inputs for exports and pictures, the folders, and the sweep kept with the calculation. The
// window reads through it and puts the sweep's settings back; the signals tell it when the
// calculation may have changed.
#include "graphs/graphexport.h"
#include "run/runinputs.h"
#include "run/sweeps/sweepsettings.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

namespace calvoro {

class SweepSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The calculation as it stands: what one run of the main window's inputs and options is.
    virtual RunInputs runInputs() const = 0;
    virtual bool unitsSI() const = 0;
    // The language table applied last, and line n of it (empty when out of range).
    virtual QStringList languageLines() const = 0;
    QString text(int line) const;
    // The inputs as typed, with their unit captions, for the description lines of an export.
    virtual ExportDescription exportDescription() const = 0;
    // The export folder used last; empty when there is none yet.
    virtual QString dataFolder() const = 0;
    virtual QString helpFilePath() const = 0;
    // The picture format saved last ("PNG", "SVG" or "PDF").
    virtual QString pictureFormat() const { return QStringLiteral("PNG"); }

    // The sweep kept with the calculation (its case); none until one is set.
    virtual std::optional<SweepSettings> sweepSettings() const = 0;
    virtual void setSweepSettings(const SweepSettings& settings) = 0;

signals:
    // An input, an option, the unit system or the language may have changed: the window
    // compares and follows.
    void calculationChanged();
    // The calculation's sweep was replaced from outside the window (a case was opened).
    void sweepSettingsReplaced();
};

} // namespace calvoro
