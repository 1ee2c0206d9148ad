#include "mainwindow/materialboxes.h"

namespace calvoro {

void SetupMaterialBoxes(MainCalvoro&) {}
void LoadMaterialLists(MainCalvoro&) {}
void FillMatProperties(MainCalvoro&) {}
void cboMatList_Click(MainCalvoro&, int) {}
void MaterialEditedByHand(MainCalvoro&, int) {}

} // namespace calvoro
