#pragma once
// Program folders and the settings file as seen from the main window: where the
// data files live, reading settings.ini at start-up and writing it on exit.

#include <QString>

namespace calvoro {

class MainCalvoro;

// Decides portable or normal mode and sets the window's sSettingsPath,
// sMatListPath, MyDocs and HTMLHelpFilePath. Called first of all at start-up.
void SetProgramPaths(MainCalvoro& w);

// Moves help files left in the program folder into its help sub-folder.
void CheckFileLocations(MainCalvoro& w);

// Reads settings.ini and applies every key (Pre_FillTextBoxes). Returns false
// when there is no settings file: the window then applies its first-start defaults.
bool ReadActivateAllSettingsPort(MainCalvoro& w);

// Applies the lines of the settings file kept in the window's strSettingsLines.
void Pre_FillTextBoxes(MainCalvoro& w);

// The text SaveSettingsPort writes when the save box is checked: every key in its
// order, numbers with ".", no blanks, without the final line break.
QString SettingsText(MainCalvoro& w);

// Writes every key when the save box is checked; otherwise only flips
// "SaveSettings=True" to "SaveSettings=False" in the existing file.
void SaveSettingsPort(MainCalvoro& w);

} // namespace calvoro
