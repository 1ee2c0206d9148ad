// Language lines of the warnings and the free-rolling values along the bodies' axes.
#include "run/runresults.h"

#include "run/filmlanguagelines.h"
#include "run/rules/inputrules.h"

namespace calvoro {

int warningLanguageLine(const RunWarning& w, bool siUnits) {
    // Each kind maps to one language line. The two loop kinds give -1 because the window shows its
    // own fixed text for them.
    switch (w.kind) {
    case WarningKind::IterationLimit:
    case WarningKind::LoopCap:
        return -1;
    case WarningKind::ContactSize:
        // A band outside 0..4, such as -1, gives -1 through contactSizeMessageLine.
        return contactSizeMessageLine(w.band);
    case WarningKind::RoughnessTooHigh:
        return kRoughnessTooHighLine;
    case WarningKind::D1TooLow:
        // Each datum kind passes a fixed verdict, so D1TooLow gives 193 and D2TooHigh gives 210.
        return datumMessageLine(1, DatumVerdict::TooLow);
    case WarningKind::D1TooHigh:
        return datumMessageLine(1, DatumVerdict::TooHigh);
    case WarningKind::D2TooLow:
        return datumMessageLine(2, DatumVerdict::TooLow);
    case WarningKind::D2TooHigh:
        return datumMessageLine(2, DatumVerdict::TooHigh);
    case WarningKind::ModulusTooLow:
        return modulusMessageLine(siUnits);
    case WarningKind::StressExceeded1:
        return stressExceededMessageLine(1);
    case WarningKind::StressExceeded2:
        return stressExceededMessageLine(2);
    case WarningKind::PartialSlipSlides:
        return kFullSlipLine;
    case WarningKind::FilmEllipticity:
        return kFilmEllipticityLine;
    case WarningKind::LineRoughnessIgnored:
        return kLineRoughnessIgnoredLine;
    case WarningKind::ModulusBeyondMaterial:
        return modulusBeyondMaterialLine(siUnits);
    case WarningKind::RoughnessLeftOut:
        return kRoughnessLeftOutLine;
    }
    // Reached only for a value outside the listed kinds.
    return -1;
}

const FreeRollingShear& RunResults::freeRollingAlongX() const {
    // The engine searches along b first; a circular contact has only that value.
    if (circular || !aAlongX)
        return freeRolling.alongB;
    return freeRolling.alongA;
}

const FreeRollingShear& RunResults::freeRollingAlongY() const {
    if (circular)
        return freeRolling.alongB;
    // The opposite of the x choice: with a along x, the y direction runs along b.
    return aAlongX ? freeRolling.alongB : freeRolling.alongA;
}

} // namespace calvoro
