#pragma once
// The two material combo boxes of the main window: filling them from MatList.csv,
// copying a picked material into the body's input fields in the selected unit system.
#include <QStringList>

namespace calvoro {

class MainCalvoro;

// Connects cboMatList1/2 and cmdMaterial. The boxes are filled by LoadMaterialLists
// when the language is applied.
void SetupMaterialBoxes(MainCalvoro& w);

// Fills both boxes from the file and selects iSelectedMaterial1/2 (a position beyond
// the list selects the last entry). Runs after every language application.
void LoadMaterialLists(MainCalvoro& w);

// Refills both boxes from the file keeping the selected positions (after the
// material editor closed).
void FillMatProperties(MainCalvoro& w);

// Selection handler of cboMatList1 (body 1) or cboMatList2 (body 2): copies the
// material's modulus, ratio and maximum stress into the body's fields and stores them.
void cboMatList_Click(MainCalvoro& w, int body);

// The sorted material lines behind the entries of both boxes (strMatListM).
QStringList materialLines(const MainCalvoro& w);

// The material line behind an entry of a box; empty for " Select material" and
// for positions outside the box.
QString materialLineOfEntry(const MainCalvoro& w, int body, int entry);

// cmdMaterial_Click: stores both selected positions. The editor itself is opened by the
// button's next handler (see SetupExtras), which runs after this one.
void cmdMaterial_Click(MainCalvoro& w);

} // namespace calvoro
