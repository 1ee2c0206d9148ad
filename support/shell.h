#pragma once
// Desktop shell services: opening an address, a mail link or a folder with the
// user's default program. Tests install a hook so nothing leaves the process.
#include <QString>
#include <functional>

namespace calvoro {

// Opens a web address, a "mailto:" link or a folder path with the desktop shell.
// Returns false when the shell refused it; callers that do not care ignore it.
bool OpenDocument(const QString& target);

// Replaces the shell for OpenDocument (nullptr-like empty function restores it).
// Returns the previous hook.
using ShellOpenHook = std::function<bool(const QString& target)>;
ShellOpenHook setShellOpenHook(ShellOpenHook hook);

} // namespace calvoro
