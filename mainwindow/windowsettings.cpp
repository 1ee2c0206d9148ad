#include "mainwindow/windowsettings.h"

namespace calvoro {

void SetProgramPaths(MainCalvoro&) {}
void CheckFileLocations(MainCalvoro&) {}
bool ReadActivateAllSettingsPort(MainCalvoro&) {
    return false;
}
void Pre_FillTextBoxes(MainCalvoro&) {}
void SaveSettingsPort(MainCalvoro&) {}

} // namespace calvoro
