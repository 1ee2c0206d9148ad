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
constexpr int languageLineCount = 712;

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
// Lines 406 to 421 and 440, the texts of partial slip and no slip, belong to the tangential-force
// stage (run/rules/tangentialload.h), which names them without Qt as well. Line 441, the
// message of an ellipse too slender to resolve, belongs to the point engine; 442 to 445, the
// captions of the tangential stiffnesses along a and b, to run/rules/contactrules.h. The
// lines of the parameter sweeps are named in run/sweeps/sweeplines.h from kSweepFirstLine on;
// the lines of the lubricant film and the strength margins in run/filmlanguagelines.h from
// kFilmFirstLine on; 540 to 542, of cases too large or out of range, below; 549 to 556, film
// inputs that are no finite number or too small to calculate with, in run/filmlanguagelines.h; the
// lines of the profile window from kProfileFirstLine on in profile/profilelines.h; 670 and 671, a
// modulus stiffer than any material, in run/rules/validityverdicts.h; 676 on, the film and contact
// at operating temperature, in run/filmlanguagelines.h; 707, a contact
// too small for its grid, in profile/profilelines.h; 708 and 709, a refused normal force and the
// roughness of a concave point contact left out, in run/rules/inputrules.h; 710 and 711, an input
// too small or too large to calculate with, in run/calculationrun.cpp.

// Lines of the case files and the calculation report. 388 to 392, the messages of a case that
// cannot be opened, are named where the case files are read (session/casefile.cpp); the newer
// ones of a case too large or with a value out of range are named here.
enum CaseLanguageLine {
    openCaseTipLine = 375,
    saveCaseTipLine = 376,
    saveCaseAsTipLine = 377,
    recentCasesLine = 378,
    printReportTipLine = 379,
    notesLine = 380,
    caseFileFilterLine = 381,
    unsavedChangesLine = 382, // %1: the case name
    saveButtonLine = 383,
    discardButtonLine = 384,
    cancelButtonLine = 385,
    cannotOpenCaseLine = 386, // followed by a line break and the reason
    cannotSaveCaseLine = 387, // the same
    reportTitleLine = 393,
    reportDateLine = 394,
    reportCaseLine = 395,
    reportInputsLine = 396,
    reportWarningsLine = 397,
    reportDepthPlotLine = 398, // %1: the body
    reportContourLine = 399,   // %1: the body
    reportPageLine = 400,      // %1 of %2
    unsavedCaseNameLine = 401,
    noRecentCasesLine = 402,
    reportDepthAxisLine = 403,
    reportNoWarningsLine = 404,
    notesTipLine = 405,
    reportContourPartialSlipLine = 438, // %1: the body
    reportContourNoSlipLine = 439,      // %1: the body
    caseTooLargeLine = 540,             // %1: the limit in MB
    caseValueOutOfRangeLine = 541,      // %1: the member, %2: its value
    caseNotesTooLongLine = 542          // %1: the number of characters
};

// The main window's warning strip and its notes.
enum WindowLanguageLine {
    closeWarningTipLine = 446, // tooltip of the warning strip's close button
    unsavedNotesLine = 447     // the question before notes typed outside a case are lost
};

// The material editor: Change without a chosen material, and the question before it removes a
// material a body uses.
enum MaterialLanguageLine {
    changeNeedsMaterialLine = 546,
    removeMaterialOfBodyLine = 547,      // %1: the material, %2: the body (1 or 2)
    removeMaterialOfBothBodiesLine = 548 // %1: the material
};

// The error log seen from the main window: the button, its tooltip, and the text of an empty log.
enum ErrorLogLanguageLine { errorLogButtonLine = 672, errorLogTipLine = 673, noErrorsLoggedLine = 674 };

// The graph window's pictures and principal stresses.
enum GraphWindowLanguageLine {
    savePictureLine = 422,        // "&Save picture...", tooltip on the next line
    copyPictureLine = 424,        // "Cop&y picture", tooltip on the next line
    printPictureLine = 426,       // "&Print...", tooltip on the next line
    exportGridLine = 428,         // "Export &grid", tooltip on the next line
    maxShearTipLine = 430,        // tooltip of the maximum shear (S1 - S3)/2
    principalStressTipLine = 431, // tooltips of S1, S2, S3 on this and the next two lines
    zoomTipLine = 434,            // how to zoom, pan and reset a plot
    pictureNotSavedLine = 435,    // followed by a line break and the reason
    printingFailedLine = 436,
    depthWithTangentialForceLine = 437 // the depth views' stress caption under partial and no slip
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
