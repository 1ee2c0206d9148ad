// The texts of the session's messages in both language tables.
#include "language/languagetable.h"
#include "run/rules/validityverdicts.h"
#include "session/sessiontexts.h"

#include <gtest/gtest.h>

using namespace calvoro;

// messageTexts maps each entry to one text, in order, from the chosen language table. Entry 193 is
// checked against the D1/b text, and stressExceededMessageLine gives each body's stress entry.
TEST(SessionTexts, MessagesInBothLanguages) {
    const QStringList english =
        messageTexts({193, stressExceededMessageLine(1), stressExceededMessageLine(2)}, LanguageEnglish);
    ASSERT_EQ(english.size(), 3);
    EXPECT_EQ(english[0], QStringLiteral("D1 too low. Requirement: D1/b > 2.5"));
    EXPECT_EQ(english[1], QStringLiteral("Von Mises stress in body 1 is above the maximum stress of its material."));
    EXPECT_EQ(english[2], QStringLiteral("Von Mises stress in body 2 is above the maximum stress of its material."));
    // The Dutch table returns the same entries in the same order; only the text differs.
    const QStringList dutch = messageTexts({193, stressExceededMessageLine(2)}, LanguageNederlands);
    ASSERT_EQ(dutch.size(), 2);
    EXPECT_EQ(dutch[0], QStringLiteral("D1 te klein. Eis: D1/b > 2.5"));
    EXPECT_EQ(dutch[1],
              QStringLiteral("Von Mises spanning in lichaam 2 is hoger dan de maximale spanning van het materiaal."));

    // inputRuleMessage gives the text of one input rule in the chosen language.
    EXPECT_EQ(inputRuleMessage(InputRule::InvalidCombination, LanguageEnglish),
              QStringLiteral("Invalid combination of radii."));
    EXPECT_EQ(inputRuleMessage(InputRule::InvalidCombination, LanguageNederlands),
              QStringLiteral("Ongeldige combinatie van radii."));
    // The window shows the angle message untranslated.
    EXPECT_EQ(inputRuleMessage(InputRule::AngleOutOfRange, LanguageNederlands),
              QStringLiteral("-360 > Angle > 360 degrees"));
    // An accepted input gives an empty text, so no message is shown.
    EXPECT_TRUE(inputRuleMessage(InputRule::Accepted, LanguageEnglish).isEmpty());
}
