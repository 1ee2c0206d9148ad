#include "support/shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace calvoro {

namespace {
ShellOpenHook& shellHook() {
    static ShellOpenHook hook;
    return hook;
}
} // namespace

bool OpenDocument(const QString& target) {
    if (shellHook())
        return shellHook()(target);
    if (target.isEmpty())
        return false;
    QUrl url;
    if (QFileInfo(target).isAbsolute() && !target.contains(QLatin1String("://")) &&
        !target.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        url = QUrl::fromLocalFile(QDir::cleanPath(target));
    else
        url = QUrl(target, QUrl::TolerantMode);
    return QDesktopServices::openUrl(url);
}

ShellOpenHook setShellOpenHook(ShellOpenHook hook) {
    ShellOpenHook previous = shellHook();
    shellHook() = std::move(hook);
    return previous;
}

} // namespace calvoro
