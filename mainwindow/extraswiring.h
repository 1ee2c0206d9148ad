#pragma once
// Connects the main window to the material editor, the release check, the maker's links and
// the context help, which live in modules that know nothing of the main window.
namespace calvoro {

class MainCalvoro;

// Run once while the window loads, after the settings were applied: lets cmdMaterial open the
// material editor, gives the window its release check (updateCheck; a release found earlier is
// applied), wires the link and release-notes controls, and gives the window its context help
// (the "?" label and the help pointer). All of them use the window's services.
void SetupExtras(MainCalvoro& w);

// The automatic release check of the start-up, when chkAutoUpdateCheck is checked. Only the
// program itself runs it (tests and tools create windows without touching the network).
void StartupUpdateCheck(MainCalvoro& w);

} // namespace calvoro
