// Texts of the session's messages from the compiled-in language tables.
#include "session/sessiontexts.h"

#include "language/languagetable.h"

namespace calvoro {

QStringList messageTexts(const std::vector<int>& lines, int languageIndex) {
    // The table is loaded once and each line is looked up in it, so the texts keep the order of
    // lines, duplicates included.
    const QStringList table = LoadLanguageText(languageIndex);
    QStringList texts;
    for (int line : lines)
        texts << languageLine(table, line);
    return texts;
}

QString inputRuleMessage(InputRule rule, int languageIndex) {
    // A negative line means the rule has no language line; its fixed text, which takes no language
    // index, is returned instead.
    const int line = inputRuleMessageLine(rule);
    if (line >= 0)
        return languageLine(languageIndex, line);
    return QString::fromStdString(inputRuleFixedText(rule));
}

} // namespace calvoro
