// Reading the compiled-in language tables (Latin-1 text, CR LF line ends).
#include "language/languagetable.h"

#include <QFile>

namespace calvoro {

namespace {

// Any index but LanguageNederlands, including -1, falls back to the English resource.
QString resourcePath(int languageIndex) {
    return languageIndex == LanguageNederlands ? QStringLiteral(":/language/Nederlands.txt")
                                               : QStringLiteral(":/language/English.txt");
}

} // namespace

QStringList LoadLanguageText(int languageIndex) {
    QFile file(resourcePath(languageIndex));
    // A resource that cannot be opened gives an empty list, so every lookup in it then yields an
    // empty text.
    if (!file.open(QIODevice::ReadOnly))
        return QStringList();
    return splitLanguageTable(file.readAll());
}

QStringList splitLanguageTable(const QByteArray& latin1Text) {
    // Splitting only at CR LF leaves a lone LF or CR inside a line.
    QStringList lines = QString::fromLatin1(latin1Text).split(QStringLiteral("\r\n"));
    // A table that ends in CR LF would otherwise give one extra empty line.
    while (lines.size() > languageLineCount && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList LoadLanguageText(const QString& languageName) {
    return LoadLanguageText(languageIndexForName(languageName));
}

QString languageLine(int languageIndex, int line) {
    // Reads and splits the whole resource for one line; for many lines, load once and use the list
    // overload.
    return languageLine(LoadLanguageText(languageIndex), line);
}

QString languageLine(const QStringList& table, int line) {
    if (line < 0 || line >= table.size())
        return QString();
    return table.at(line);
}

QString languageName(int languageIndex) {
    return languageIndex == LanguageNederlands ? QStringLiteral("Nederlands") : QStringLiteral("English");
}

int languageIndexForName(const QString& languageName) {
    return languageName == QLatin1String("Nederlands") ? LanguageNederlands : LanguageEnglish;
}

int languageIndexForLocale(const QLocale& locale) {
    // A non-Dutch language in Belgium starts in English, since the language is checked before the
    // territory.
    if (locale.language() != QLocale::Dutch)
        return LanguageEnglish;
    const QLocale::Territory t = locale.territory();
    return (t == QLocale::Netherlands || t == QLocale::Belgium) ? LanguageNederlands : LanguageEnglish;
}

int languageIndexForLocaleId(int windowsLocaleId) {
    return (windowsLocaleId == 1043 || windowsLocaleId == 2067) ? LanguageNederlands : LanguageEnglish;
}

} // namespace calvoro
