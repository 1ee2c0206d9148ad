// The English table that calvoro-cli and the Python module use without Qt is the window's
// English language table, line for line.
#include "language/english/englishtexts.h"
#include "language/languagetable.h"

#include <gtest/gtest.h>

using namespace calvoro;

TEST(EnglishTexts, AreTheWindowsEnglishTable) {
    const QStringList table = LoadLanguageText(LanguageEnglish);
    ASSERT_EQ(table.size(), languageLineCount);
    ASSERT_EQ(englishLineCount(), languageLineCount);
    for (int line = 0; line < languageLineCount; ++line)
        EXPECT_EQ(englishLine(line), table[line].toStdString()) << "line " << line;
    // Quotes and blanks survive the compiled-in form.
    EXPECT_EQ(englishLine(59), "Between \"D1\" and \"D2\" of the cylinders. See help text.");
    EXPECT_EQ(englishLines({152, 39}),
              (std::vector<std::string>{"Invalid combination of radii.", "No valid results."}));
    EXPECT_EQ(englishLine(-1), "");
    EXPECT_EQ(englishLine(languageLineCount), "");
}
