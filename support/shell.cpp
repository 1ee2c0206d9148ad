#include "support/shell.h"

#include "language/languagetable.h"
#include "support/msgbox.h"
#include "support/services.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace calvoro {

namespace {
bool isLocalPath(const QString& target) {
    return QFileInfo(target).isAbsolute() && !target.contains(QLatin1String("://")) &&
           !target.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
}

bool openWithDesktop(const QString& target) {
    if (target.isEmpty())
        return false;
    if (isLocalPath(target))
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::cleanPath(target)));
    return QDesktopServices::openUrl(QUrl(target, QUrl::TolerantMode));
}

// What the user can open by hand: the folder, the web address, or the mail address without the
// prepared subject and body (an error report would fill the screen).
QString shownTarget(const QString& target) {
    if (isLocalPath(target))
        return QDir::toNativeSeparators(target);
    const QUrl url(target, QUrl::TolerantMode);
    if (url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0)
        return url.path(QUrl::FullyDecoded);
    return target;
}

} // namespace

bool OpenDocument(Services& services, const QString& target) {
    const ShellOpenHook& hook = services.shellOpenHook();
    const bool opened = hook ? hook(target) : openWithDesktop(target);
    // Without a browser, mail program or file manager the desktop opens nothing and says nothing.
    if (!opened && !target.isEmpty()) {
        const MessageBoxServices& box = services.messageBox();
        const int language = box.languageIndex ? box.languageIndex() : LanguageEnglish;
        DisplayMessageBox(services, languageLine(language, cannotOpenLine) + QLatin1Char('\n') + shownTarget(target));
    }
    return opened;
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

} // namespace calvoro
