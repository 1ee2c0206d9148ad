#pragma once
// The texts of the rules' and verdicts' messages in a language table: the session's rules
// name their messages by language-line number, and this turns them into what the user reads.
#include "run/rules/contactrules.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace calvoro {

// The texts of the given language lines, in order, from the table of the language box index
// (0 English, 1 Nederlands).
QStringList messageTexts(const std::vector<int>& lines, int languageIndex);

// The message the window shows in place of the results for a rejected input; empty for an
// accepted one.
QString inputRuleMessage(InputRule rule, int languageIndex);

} // namespace calvoro
