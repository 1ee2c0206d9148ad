#pragma once
// The two compiled-in language tables (English, Nederlands): one user-visible text
// per line, addressed by a fixed zero-based line number that is the same in both.
#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace calvoro {

// Entries of the language box, in its order; the entry text is also the help file's name.
enum LanguageIndex { LanguageEnglish = 0, LanguageNederlands = 1 };

// Number of lines of every table. Line 366 is empty; the lines after it were added later.
constexpr int languageLineCount = 390;

// The added lines.
enum AddedLanguageLine {
    unstorableCharactersLine = 367,  // followed by the characters the material list cannot store
    exportFolderNotStoredLine = 368, // followed by a line break and the folder
    cannotOpenLine = 369,            // followed by a line break and what could not be opened
    downloadFromLine = 370,          // followed by the download's host
    dontShowAgainLine = 371,         // "Don't &show again" of the message window
    resetPopUpsLine = 372            // "Reset pop-ups"
};
// Lines 373 and 374, the von Mises stress of body 1 and 2 above its material's maximum stress,
// belong to the validity verdicts, which name them without Qt.

// The graph window's pictures and principal stresses.
enum GraphWindowLanguageLine {
    savePictureLine = 375,        // "&Save picture...", tooltip on the next line
    copyPictureLine = 377,        // "Cop&y picture", tooltip on the next line
    printPictureLine = 379,       // "&Print...", tooltip on the next line
    exportGridLine = 381,         // "Export &grid", tooltip on the next line
    maxShearTipLine = 383,        // tooltip of the maximum shear (S1 - S3)/2
    principalStressTipLine = 384, // tooltips of S1, S2, S3 on this and the next two lines
    zoomTipLine = 387,            // how to zoom, pan and reset a plot
    pictureNotSavedLine = 388,    // followed by a line break and the reason
    printingFailedLine = 389
};

// The table of the given language box index, split at CR LF into a zero-based list of
// languageLineCount lines, leading and trailing blanks kept. Index 1 gives the Dutch table;
// every other index (0, or -1 for "no entry selected") gives the English one.
// Nothing is cached: each call reads the resource again.
QStringList LoadLanguageText(int languageIndex);

// The same, chosen by the language box's entry text: exactly "Nederlands" gives the
// Dutch table, anything else (also an empty text) the English one.
QStringList LoadLanguageText(const QString& languageName);

// Splits a table's bytes (Latin-1, CR LF between lines) into its lines, blanks kept.
QStringList splitLanguageTable(const QByteArray& latin1Text);

// One line of a table; an empty text for a number outside 0..languageLineCount - 1.
QString languageLine(int languageIndex, int line);

// One line of an already loaded table; an empty text for a number outside the table.
QString languageLine(const QStringList& table, int line);

// "English" or "Nederlands" for index 0 or 1 (the language box entries and the help file
// names); "English" for any other index.
QString languageName(int languageIndex);

// The language box index for an entry text: 1 for exactly "Nederlands", 0 otherwise.
int languageIndexForName(const QString& languageName);

// Start-up language when the settings hold none: a Dutch (Netherlands) or Dutch (Belgium)
// locale, Windows identifiers 1043 and 2067, starts in Dutch; every other locale in English.
int languageIndexForLocale(const QLocale& locale);
int languageIndexForLocaleId(int windowsLocaleId);

} // namespace calvoro
