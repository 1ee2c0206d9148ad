#pragma once
// The language lines of the profile window and of its report section, named from
// kProfileFirstLine on: lines added to the tables before them move all of them by this one number.
namespace calvoro {

constexpr int kProfileFirstLine = 557;

enum ProfileLanguageLine : int {
    kProfileTitleLine = kProfileFirstLine, // window caption after "Calvoro - "
    kProfileButtonTipLine,                 // the main window's button
    kProfilePresetLine,
    kProfilePresetChooseLine,
    kProfilePresetCylindricalLine,
    kProfilePresetCrownedLine,
    kProfilePresetLogarithmicLine,
    kProfilePresetBallLine,
    kProfileBodyLine, // %1: 1 or 2
    kProfileKindLine,
    kProfileKindNoneLine, // the kinds of profile, in the order of the box
    kProfileKindStraightLine,
    kProfileKindCornerLine,
    kProfileKindChamferLine,
    kProfileKindCrownedLine,
    kProfileKindLundbergLine,
    kProfileKindJohnsGoharLine,
    kProfileKindTableLine,
    kProfileLengthLine,
    kProfileLengthTipLine,
    kProfileCornerRadiusLine,
    kProfileChamferLine,
    kProfileCrownRadiusLine,
    kProfileStraightLengthLine,
    kProfileDesignForceLine,
    kProfileJohnsGoharLine,
    kProfileOpenProfileLine,
    kProfileHeightMapLine,
    kProfileRemoveHeightMapLine,
    kProfileMapSpacingLine,
    kProfileTiltLine,
    kProfileResolutionLine,
    kProfileCoarseLine,
    kProfileNormalLine,
    kProfileFineLine,
    kProfileStressLine,
    kProfileMisesLine, // the stress measures, in the order of the box
    kProfileTrescaLine,
    kProfileShearLine,
    kProfileOrthogonalLine,
    kProfileDropTitleLine,
    kProfileMapTitleLine,
    kProfileAxialTitleLine,
    kProfileSectionTitleLine, // %1: the body
    kProfileAlongAxisLine,
    kProfileAcrossAxisLine,
    kProfileAxisPositionLine,
    kProfileAcrossPositionLine,
    kProfileDepthLine,
    kProfilePressureLine,
    kProfileLoadPerLengthLine,
    kProfileHertzP0Line,
    kProfileHertzQLine,
    kProfileReadOutLine, // %1, %2: the place, %3: the pressure, with units
    kProfileReadOutOutsideLine,
    kProfileQuantityLine,
    kProfileValueLine,
    kProfileMaxPressureLine,
    kProfileMaxPositionLine,
    kProfileEdgeRatioLine,
    kProfileMiddlePressureLine,
    kProfileLineP0Line,
    kProfileLineBLine,
    kProfilePointP0Line,
    kProfileApproachLine,
    kProfileStiffnessLine,
    kProfileMaxStressBodyLine, // %1: the stress measure, %2: the body
    kProfileDepthBodyLine,     // %1: the body
    kProfileGridLine,
    kProfileGridTextLine,
    kProfileForceLine,
    kProfileCalculatingLine,
    kProfileCancelLine,
    kProfileCancelledLine,
    kProfileCoarseShownLine,
    kProfileDoneLine,
    kProfileErrBadInputLine, // the solver's messages by kind
    kProfileErrBadTableLine,
    kProfileErrLiftOffLine,
    kProfileErrTruncatedLine,
    kProfileErrNotConvergedLine,
    kProfileErrMemoryLine,
    kProfileFaultNoLengthLine,
    kProfileFaultLineNoRollerLine,
    kProfileFaultLengthLine,
    kProfileFaultCornerLine,
    kProfileFaultChamferLine,
    kProfileFaultStraightLine,
    kProfileFaultCrownLine,
    kProfileFaultDesignForceLine,
    kProfileFaultJohnsGoharLine,
    kProfileFaultTiltLine,
    kProfileNotANumberLine,
    kProfileNoTableLine,
    kProfileExportCsvLine,
    kProfileExportCsvTipLine,
    kProfileReportLine,     // report heading
    kProfileReportNoneLine, // %1: why
    kProfileOpenTableTitleLine,
    kProfileOpenMapTitleLine,
    kProfileTableFilterLine,
    kProfileTableUnitsLine, // %1, %2: units
    kProfileMapUnitsLine,   // %1: unit
    kProfileAboveMaximumLine,
    kProfileOutlineLine,
    kProfileMeasuredLine, // %1: the file
    kProfileCsvMapLine,
    kProfileCsvAlongLine,
    kProfileCsvAcrossLine,
    kProfileCsvCaseLine, // %1: the profiles and the tilt
    kProfileShownBodyLine,
    kProfileCopyResultsLine,
    kProfileDropLine, // the drop axis's title
    kProfileLineEnd   // one past the last
};

// Added after the lines of other features: a contact that spans too few cells of its grid (%1: the
// cells it needs each way).
constexpr int kProfileErrUnresolvedLine = 707;

} // namespace calvoro
