#pragma once
// What the graph window reads of the calculation it shows: the inputs and results (SI units),
// the engines as they stand after the last run, the contact kind and the options that shape
// the graphs, the unit system and the texts of the chosen language, and the help file. The
// window only reads through it; what it gives back (open or closed, resolution, export
// folder) leaves as the window's own signals. The signals here tell the window when the
// calculation changes.
#include "engine/calculation.h"
#include "engine/enginehost.h"
#include "engine/linecontact.h"
#include "engine/partialslip.h"
#include "engine/pointcontactstate.h"
#include "graphs/graphexport.h"
#include "graphs/sampling/pointsampling.h"
#include "run/displayunits.h"
#include "run/runresults.h"

#include <QObject>
#include <QString>
#include <algorithm>
#include <cmath>

namespace calvoro {

// A value as the result panels show it: the number text in the user's locale and its unit.
struct ValueText {
    QString number;
    QString unit;
};

// What the point sampling reads of typed results: the deepest of the four maxima by its depth.
inline PointContactSize pointContactSize(const RunResults& r) {
    PointContactSize c;
    c.a = r.a;
    c.b = r.b;
    c.p0 = r.p0;
    for (const BodyMaxima& m : r.maxima)
        for (double z : {m.shear.z, m.mises.z})
            if (std::isfinite(z))
                c.deepest = std::max(c.deepest, std::abs(z));
    return c;
}

class GraphSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // ---- the calculation (SI units) ----
    virtual const CalculationInputs& inputs() const = 0;
    virtual const RunResults& results() const = 0;
    // The point engine's state after its last run: the sampling and full-slip fields start from it.
    virtual const PointContactState& pointContactState() const = 0;
    // The line engine after its last run: its state, and its stages for the force-approach curve.
    virtual const LineContactEngine& lineContactEngine() const = 0;
    // Error log and language lines for the sampling routines and the window's own errors.
    virtual const EngineHost& engineHost() const = 0;
    // The tangential force with partial or no slip of the results: its stress fields and
    // surface traction replace the full-slip ones. nullptr for sliding and without the force.
    virtual const SlipSolution* slipSolution() const { return nullptr; }

    // ---- contact kind and options ----
    virtual bool lineContact() const = 0;
    virtual bool circular() const = 0;         // the point engine found a circular contact
    virtual bool largerAxisAlongX() const = 0; // the larger semi-axis a lies along x
    virtual bool tangentialLoad() const = 0;   // the tangential force is on
    virtual bool body2Flat() const = 0;        // the "Infinite" box of R2x (line-contact approach)
    // The results belong to the inputs as they stand: false while an input gives no valid
    // calculation, even when the results of an earlier run are still held.
    virtual bool resultsValid() const = 0;

    // ---- units and texts ----
    virtual bool unitsSI() const = 0;
    // Line n of the language table applied last (empty when out of range).
    virtual QString text(int line) const = 0;
    // A value in SI base units as the result panels show it: prefix and pattern by magnitude,
    // imperial units when those are chosen.
    virtual ValueText formatValue(double siValue, DisplayQuantity q) const = 0;
    // A length in metres for the contour read-out and the depths of the maxima, brought to um by
    // multiplying as those read-outs always did, so that they keep their last digit.
    virtual ValueText formatReadOutLength(double metres) const = 0;
    // The inputs as typed, with their unit captions, for the description lines of an export.
    virtual ExportDescription exportDescription() const = 0;

    // ---- folders ----
    // The export folder used last; empty when there is none yet.
    virtual QString dataFolder() const = 0;
    // The help file of the chosen language.
    virtual QString helpFilePath() const = 0;
    // The picture format saved last ("PNG", "SVG" or "PDF").
    virtual QString pictureFormat() const { return QStringLiteral("PNG"); }

signals:
    // A calculation starts: the samples no longer belong to the results.
    void calculationStarting();
    // A calculation succeeded: the results and engine states are new.
    void resultsChanged();
    // There are no valid results to show.
    void resultsCleared();
    // Another language was chosen.
    void languageChanged();
};

} // namespace calvoro
