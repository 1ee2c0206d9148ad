#pragma once
// Desktop shell services: opening an address, a mail link or a folder with the
// user's default program. Tests install a hook in their services so nothing leaves the process.
#include <QString>
#include <functional>

namespace calvoro {

class Services;

// Opens a web address, a "mailto:" link or a folder path with the desktop shell.
// Returns false when the shell refused it (no browser, mail program or file manager), after a
// message that names what could not be opened; callers that do not care ignore it. The services'
// shell hook, when set, stands in for the desktop.
bool OpenDocument(Services& services, const QString& target);

// True when text is one plain mail address: a local part of letters, digits and "._+-", "@",
// and a domain of at least two dot-separated labels. Commas, "?", "&", "#", "%", blanks and the
// like, which a mail link would read as further recipients or headers, make it false.
bool isSingleMailAddress(const QString& text);

// The "mailto:" link to one address with the subject and the body as data: built with QUrl and
// QUrlQuery, and every character outside letters, digits and "-._~" percent-encoded, so that no
// text can add a recipient, a header or a fragment (line breaks become %0D%0A). An empty subject
// or body is left out.
QString mailLink(const QString& address, const QString& subject = QString(), const QString& body = QString());

// Stands in for the desktop shell of OpenDocument (see Services::setShellOpenHook); returns
// whether the target was opened.
using ShellOpenHook = std::function<bool(const QString& target)>;

} // namespace calvoro
