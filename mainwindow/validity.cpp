// Validity checks, colour marks and shown-once warnings of the main window.
#include "mainwindow/validity.h"

namespace calvoro {

void CheckValidity(MainCalvoro&) {}
void ShowValidityMarks(MainCalvoro&) {}
void RecheckValidity(MainCalvoro& w) {
    CheckValidity(w);
    ShowValidityMarks(w);
}
void ColourResults(MainCalvoro&, const QString&) {}
void SetR1xyR2xy(MainCalvoro&) {}
void MarkRoughness(MainCalvoro&) {}
void SetD1D2(MainCalvoro&) {}
void SetHardness(MainCalvoro&) {}
void MarkMaxStress(MainCalvoro&) {}
void ClearModulusWarning(MainCalvoro&) {}

} // namespace calvoro
