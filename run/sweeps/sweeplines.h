#pragma once
// The language lines of the sweeps, named from kSweepFirstLine on: lines added to the tables
// before them move all of them by this one number.
namespace calvoro {

constexpr int kSweepFirstLine = 448;

enum SweepLanguageLine : int {
    kSweepTitleLine = kSweepFirstLine, // window caption after "Calvoro - "
    kSweepButtonTipLine,               // the main window's button
    kSweepVaryLine,
    kSweepFromLine,
    kSweepToLine,
    kSweepPointsLine,
    kSweepLogLine,
    kSweepResultsLine,
    kSweepCancelLine,
    kSweepCalculateLine,
    kSweepTableLine,
    kSweepExportLine, // "Export &table", its tooltip on the next line
    kSweepExportTipLine,
    kSweepCurrentValueLine, // legend of the mark at the main window's value
    kSweepProgressLine,     // %1 of %2 points
    kSweepCancelledLine,    // %1 of %2 points
    kSweepGapsLine,         // %1 of %2 points
    kSweepNotCalculatedLine,
    kSweepPendingLine, // a point not calculated yet
    kSweepNotPointLine,
    kSweepNotLineLine,
    kSweepNotAnInputLine, // %1: the input
    kSweepCountRangeLine, // %1 .. %2
    kSweepEqualEndsLine,
    kSweepLogSignLine,
    kSweepNotNumberLine,
    kSweepThirdUnitLine, // %1: the result
    kSweepMessageLine,   // the table's column of the reasons
    kSweepReportLine,    // report heading, %1: the input
    kSweepChooseResultLine,
    kSweepReadOutLine,  // read-out of a gap: %1 the input's value, %2 the reason
    kSweepNotSavedLine, // followed by a line break and the reason
    // Captions of inputs and results that no line of the designed table names.
    kSweepModulus1Line,
    kSweepModulus2Line,
    kSweepPoisson1Line,
    kSweepPoisson2Line,
    kSweepD1Line,
    kSweepD2Line,
    kSweepAxisRatioLine,
    kSweepTresca1Line,
    kSweepTresca2Line,
    kSweepShearDepth1Line,
    kSweepShearDepth2Line,
    kSweepMisesDepth1Line,
    kSweepMisesDepth2Line,
    kSweepStickRatioLine,
    kSweepLastLine = kSweepStickRatioLine
};

// Added after the case files' and the film's lines. %1: a film result chosen while the film panel
// is closed.
constexpr int kSweepFilmClosedLine = 544;

} // namespace calvoro
