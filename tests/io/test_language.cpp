// Language tables: file format of the compiled-in tables, known lines in both languages
// (blanks and quotes kept), the choice of table by index, name and locale.
#include "engine/enginehost.h"
#include "language/languagetable.h"
#include "language/programaddresses.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace calvoro;

namespace {

// Reads the compiled-in resource ":/language/<name>.txt" as raw bytes, with no splitting or
// decoding. A failed open is only a nonfatal expectation tagged with the name. readAll then
// returns an empty array, which the caller's ASSERT_FALSE(raw.isEmpty()) stops on.
QByteArray rawTable(const char* name) {
    QFile f(QStringLiteral(":/language/%1.txt").arg(QLatin1String(name)));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

} // namespace

TEST(LanguageTable, FilesAreCrLfTextWithFixedLineCount) {
    for (const char* name : {"English", "Nederlands"}) {
        SCOPED_TRACE(name);
        const QByteArray raw = rawTable(name);
        ASSERT_FALSE(raw.isEmpty());
        // Every line ends in CR LF: no bare CR or LF anywhere.
        EXPECT_EQ(raw.count("\r\n"), raw.count('\n'));
        EXPECT_EQ(raw.count("\r\n"), raw.count('\r'));
        // A table of N lines holds N - 1 separators, so it does not end in CR LF. Splitting it
        // gives languageLineCount entries, and the last one is empty. The second loop checks
        // exactly that shape: all lines before the last hold text.
        EXPECT_EQ(raw.count("\r\n"), languageLineCount - 1);
    }
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        // The int overload loads by index. Both tables must have the same length, because every
        // caller addresses lines by the same number.
        const QStringList table = LoadLanguageText(index);
        ASSERT_EQ(table.size(), languageLineCount);
        EXPECT_TRUE(table.at(languageLineCount - 1).isEmpty());
        for (int i = 0; i < languageLineCount - 1; ++i)
            EXPECT_FALSE(table.at(i).isEmpty()) << "line " << i;
    }
}

TEST(LanguageTable, KnownLinesInBothLanguages) {
    struct Case {
        int line;
        const char* english;
        const char* dutch;
    };
    const Case cases[] = {
        {0, "Edit &material...", "Bewerk &materiaal..."},
        {1, "Angle", "Hoek"},
        {59, "Between \"D1\" and \"D2\" of the cylinders. See help text.",
         "Tussen \"D1\" en \"D2\" van de cilinders. Zie de helptekst."},
        {93, "'", "'"},
        {95, "    Materials:", "    Materialen:"},
        {146, "Invalid Young's modulus", "Ongeldige E-modulus"},
        {148, "Invalid Poisson's ratio", "Ongeldige constante van Poisson"},
        {149, "Negative radius too small", "Negatieve radius te klein"},
        {150, "Wrong combination", "Verkeerde combinatie"},
        {151, "Invalid combination", "Ongeldige combinatie"},
        {152, "Invalid combination of radii.", "Ongeldige combinatie van radii."},
        {153, "Error, radius = 0", "Fout, radius = 0"},
        {163, "Max. shear stress: Z1= ", "Max. schuifspanning: Z1= "},
        {164, "Max. Von Mises stress: Z1= ", "Max. Von Mises spanning: Z1= "},
        {208, " Select material or add new", " Kies materiaal of voeg nieuw toe"},
        {229, "Surface roughness too high.", "Oppervlakteruwheid te hoog."},
        {288, "Deflection dZ(r) ", "Indrukking dZ(r)"},
        {289, "Stress   MPa", "Spanning   MPa"},
        {356, "Release ", "Release "},
        {358, "Results for body:", "Resultaten voor lichaam:"},
        {365, "direction)", "richting)"},
    };
    const QStringList english = LoadLanguageText(LanguageEnglish);
    const QStringList dutch = LoadLanguageText(LanguageNederlands);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(languageLine(english, c.line), QString::fromLatin1(c.english));
        EXPECT_EQ(languageLine(dutch, c.line), QString::fromLatin1(c.dutch));
        // The index overload of languageLine loads the table itself and must give the same text as
        // looking the line up in an already loaded list.
        EXPECT_EQ(languageLine(LanguageNederlands, c.line), QString::fromLatin1(c.dutch));
    }
    // Lines that end in one of the maker's addresses.
    const QString mail = QString::fromLatin1(supportMailAddress);
    const QString web = QString::fromLatin1(makerWebsite);
    const QString domain = QString::fromLatin1(makerWebDomain);
    // The expected text is built from the constants in programaddresses.h, so the table and those
    // constants must stay in step.
    EXPECT_EQ(english.at(90), QStringLiteral("E-mail to ") + mail);
    EXPECT_EQ(dutch.at(90), QStringLiteral("E-mail naar ") + mail);
    EXPECT_EQ(english.at(91), QStringLiteral("Visit the website ") + web);
    EXPECT_EQ(dutch.at(91), QStringLiteral("Bezoek de website ") + web);
    EXPECT_EQ(english.at(357), QStringLiteral(" is available for download at ") + domain);
    EXPECT_EQ(dutch.at(357), QStringLiteral(" is beschikbaar voor download op ") + domain);
}

TEST(LanguageTable, SplitsLatin1CrLfText) {
    struct Case {
        const char* name;
        QByteArray raw;
        QStringList expected;
    };
    // "Stra\xdf" and "e" are separate literals because a hex escape takes every following hex
    // digit, so "\xdfe" would be one escape. Latin-1 maps each byte to the code point of the same
    // value, e.g. 0xB5 to U+00B5. Only CR LF splits a line, so a trailing CR LF yields a final
    // empty entry.
    const Case cases[] = {
        {"Latin-1 characters",
         QByteArray("\xb5m\r\n\xe9\xe8n \r\n  Stra\xdf"
                    "e"),
         {QStringLiteral("\u00b5m"), QStringLiteral("\u00e9\u00e8n "), QStringLiteral("  Stra\u00dfe")}},
        {"empty last line kept", QByteArray("a\r\nb\r\n"), {QStringLiteral("a"), QStringLiteral("b"), QString()}},
        {"bare LF stays inside a line", QByteArray("a\nb\r\nc"), {QStringLiteral("a\nb"), QStringLiteral("c")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(splitLanguageTable(c.raw), c.expected);
    }
}

// The engines carry their own English copies of the lines they show; they must not drift.
TEST(LanguageTable, EngineBuiltinTextsMatchEnglishTable) {
    const QStringList english = LoadLanguageText(LanguageEnglish);
    // Counts the lines that have an engine copy, so the final EXPECT_GT fails if builtinEngineText
    // returns empty for every index and the loop checks nothing.
    int compared = 0;
    for (int i = 0; i < english.size(); ++i) {
        const std::string builtin = builtinEngineText(i);
        // An empty result means the engines carry no copy of that line, so it is skipped.
        if (builtin.empty())
            continue;
        ++compared;
        // The comparison is on std::string, and toStdString gives UTF-8. Any non-ASCII character
        // in the table must therefore match the engine's bytes in UTF-8.
        EXPECT_EQ(english.at(i).toStdString(), builtin) << "line " << i;
    }
    EXPECT_GT(compared, 0);
}

TEST(LanguageTable, ChoiceOfTable) {
    const QString dutch229 = QStringLiteral("Oppervlakteruwheid te hoog.");
    const QString english229 = QStringLiteral("Surface roughness too high.");
    struct ByIndex {
        int index;
        QString expected;
    };
    // No selection (-1) and values outside the box give English.
    for (const ByIndex& c : {ByIndex{0, english229}, ByIndex{1, dutch229}, ByIndex{-1, english229},
                             ByIndex{2, english229}, ByIndex{5, english229}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(languageLine(c.index, 229), c.expected);
    }
    struct ByName {
        const char* name;
        QString expected;
    };
    // Only the exact entry text selects Dutch.
    for (const ByName& c : {ByName{"Nederlands", dutch229}, ByName{"English", english229}, ByName{"", english229},
                            ByName{"nederlands", english229}, ByName{"Nederlands ", english229}}) {
        SCOPED_TRACE(c.name);
        // The QString overload selects by entry text. A lowercase name or one with a trailing
        // blank both fall back to English.
        EXPECT_EQ(languageLine(LoadLanguageText(QString::fromLatin1(c.name)), 229), c.expected);
    }
    EXPECT_EQ(languageName(0), QStringLiteral("English"));
    EXPECT_EQ(languageName(1), QStringLiteral("Nederlands"));
    EXPECT_EQ(languageName(-1), QStringLiteral("English"));
    // Line numbers below zero or at or past languageLineCount give a null QString. The isNull
    // check separates these from the last line, which is present but empty.
    for (int line : {-1, languageLineCount, 1000})
        EXPECT_TRUE(languageLine(LanguageEnglish, line).isNull()) << line;
}

TEST(LanguageTable, StartLanguageFromLocale) {
    struct Case {
        const char* name;
        QLocale locale;
        int expected;
    };
    // Both language and country decide the result. Dutch gives Nederlands only in the Netherlands
    // and Belgium, while French in Belgium and Dutch in Suriname stay English.
    const Case cases[] = {
        {"Dutch, Netherlands", QLocale(QLocale::Dutch, QLocale::Netherlands), LanguageNederlands},
        {"Dutch, Belgium", QLocale(QLocale::Dutch, QLocale::Belgium), LanguageNederlands},
        {"Dutch, Suriname", QLocale(QLocale::Dutch, QLocale::Suriname), LanguageEnglish},
        {"French, Belgium", QLocale(QLocale::French, QLocale::Belgium), LanguageEnglish},
        {"English, US", QLocale(QLocale::English, QLocale::UnitedStates), LanguageEnglish},
        {"German", QLocale(QLocale::German, QLocale::Germany), LanguageEnglish},
        {"C", QLocale::c(), LanguageEnglish},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(languageIndexForLocale(c.locale), c.expected);
    }
    struct Id {
        int id;
        int expected;
    };
    // Of these numeric ids, only 1043 and 2067 give index 1. Every other id, zero included, falls
    // back to 0.
    for (const Id& c : {Id{1043, 1}, Id{2067, 1}, Id{1033, 0}, Id{2057, 0}, Id{1031, 0}, Id{0, 0}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(languageIndexForLocaleId(c.id), c.expected);
    }
}
