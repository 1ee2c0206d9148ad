#include "support/shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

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

bool isSingleMailAddress(const QString& text) {
    static const QRegularExpression address(
        QStringLiteral("^[A-Za-z0-9_+-]+(\\.[A-Za-z0-9_+-]+)*@[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?"
                       "(\\.[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?)+$"));
    return text.size() <= 254 && address.match(text).hasMatch();
}

QString mailLink(const QString& address, const QString& subject, const QString& body) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address);
    // Encoded here already: QUrlQuery leaves "+" as it is, which some mail programs read as a blank.
    QUrlQuery query;
    if (!subject.isEmpty())
        query.addQueryItem(QStringLiteral("subject"), QString::fromLatin1(QUrl::toPercentEncoding(subject)));
    if (!body.isEmpty())
        query.addQueryItem(QStringLiteral("body"), QString::fromLatin1(QUrl::toPercentEncoding(body)));
    if (!query.isEmpty())
        url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

ShellOpenHook setShellOpenHook(ShellOpenHook hook) {
    ShellOpenHook previous = shellHook();
    shellHook() = std::move(hook);
    return previous;
}

} // namespace calvoro
