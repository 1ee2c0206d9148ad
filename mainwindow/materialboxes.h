#pragma once
// The two material combo boxes of the main window: filling them from MatList.csv,
// copying a picked material into the body's input fields, the edited-by-hand flags.

namespace calvoro {

class MainCalvoro;

// Connects cboMatList1/2 and cmdMaterial and fills both boxes (LoadMaterialLists).
void SetupMaterialBoxes(MainCalvoro& w);

// Fills both boxes from the file and restores iSelectedMaterial1/2. Runs after
// every language application.
void LoadMaterialLists(MainCalvoro& w);

// Refills both boxes from the file keeping the selected positions (after the
// material editor closed).
void FillMatProperties(MainCalvoro& w);

// Selection handlers of the two boxes (body 1 and body 2).
void cboMatList_Click(MainCalvoro& w, int body);

// Called by the input conversion for a modulus or ratio: when the user typed own
// values since the last pick, the box falls back to " Select material".
void MaterialEditedByHand(MainCalvoro& w, int body);

} // namespace calvoro
