#pragma once
// The maker's links of the main window's bottom strip (website, donation page, support mail)
// and the release notes, all opened through the desktop shell or the program's message window.
#include <QString>
#include <functional>

class QAbstractButton;
class QLabel;
class QWidget;

namespace calvoro {

class Services;
struct ErrorLogEnvironment;

// The maker's website: the home page in Dutch, its English page (path "en-2/") otherwise.
QString websiteAddress(bool dutch);
// The donation section of the calculator's page, Dutch or English.
QString donationAddress(bool dutch);
// "mailto:" + the support mail address (a setting, see support/errorlog.h).
QString supportMailLink(const ErrorLogEnvironment& env);

// picWWW_Click, cmdDonate_Click, picMail_Click / lblTamrik_Click.
bool picWWW_Click(Services& services, bool dutch);
bool cmdDonate_Click(Services& services, bool dutch);
bool picMail_Click(Services& services);

// The release notes (resource notes/RELNOTES.txt, Latin-1 text).
QString releaseNotesText();
// picRelNotes_Click: the notes in the message window's release-notes view, modally.
void picRelNotes_Click(Services& services, QWidget* owner);

// The link controls of the main window's bottom strip; any may be missing.
struct LinkControls {
    QWidget* window = nullptr; // owner of the release notes
    QAbstractButton* picWWW = nullptr;
    QAbstractButton* picMail = nullptr;
    QAbstractButton* cmdDonate = nullptr;
    QAbstractButton* picRelNotes = nullptr;
    QLabel* lblTamrik = nullptr;
    std::function<bool()> dutch; // the window shows Dutch (the website's language); empty: English
};

// Connects the controls and gives the three links the hand cursor.
void SetupLinks(Services& services, const LinkControls& controls);

} // namespace calvoro
