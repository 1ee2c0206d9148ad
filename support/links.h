#pragma once
// The maker's links of the main window's bottom strip (website, donation page, support mail)
// and the release notes, all opened through the desktop shell or the program's message window.
#include <QString>

class QWidget;

namespace calvoro {

// The maker's website: the home page in Dutch, its English page (path "en-2/") otherwise.
QString websiteAddress(bool dutch);
// The donation section of the calculator's page, Dutch or English.
QString donationAddress(bool dutch);
// "mailto:" + the support mail address (a setting, see support/errorlog.h).
QString supportMailLink();

// picWWW_Click, cmdDonate_Click, picMail_Click / lblTamrik_Click.
bool picWWW_Click(bool dutch);
bool cmdDonate_Click(bool dutch);
bool picMail_Click();

// The release notes (resource notes/RELNOTES.txt, Latin-1 text).
QString releaseNotesText();
// picRelNotes_Click: the notes in the message window's release-notes view, modally.
void picRelNotes_Click(QWidget* owner);

// Connects picWWW, picMail, lblTamrik, cmdDonate and picRelNotes of the window (found by
// objectName; the language follows its cboTaal) and gives the three links the hand cursor.
void SetupLinks(QWidget& w);

} // namespace calvoro
