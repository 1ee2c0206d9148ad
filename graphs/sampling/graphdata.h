#pragma once
// The sampled data behind the graph window's plots: stresses along the depth axis and the
// surface axes, surface deflection, the force-approach curve and the per-body full-slip
// fields, with the maxima found while sampling. SI units (m, N, Pa); a point at depth z is
// stored with the coordinate -z, compressive stresses are negative.
#include "engine/fieldextremes.h"
#include "engine/stressgrid.h"

#include <optional>
#include <string>

namespace calvoro {

// Rows of StressesZ (point contact, 61 points).
enum StressesZRow {
    ZCoord = 0,
    ZSx1 = 1,     // sigma_x of body 1 (sigma_r for a circular contact)
    ZSy1 = 2,     // sigma_y of body 1
    ZSz = 3,      // sigma_z (both bodies)
    ZTauA1 = 4,   // (sigma_z - sigma_x) / 2 of body 1
    ZTauB1 = 5,   // (sigma_z - sigma_y) / 2 of body 1
    ZTresca1 = 6, // Tresca stress of body 1
    ZMises1 = 7,  // von Mises stress of body 1
    ZBody2 = 7,   // add to rows 1..7 for body 2 (rows 8..14, row 10 = row 3)
    // Principal stresses s1 >= s2 >= s3 of body 1 (the axis carries no shear: they are
    // sigma_x, sigma_y and sigma_z in order); body 2's follow at ZPrincipalBody2 further on.
    ZS1_1 = 15,
    ZS2_1 = 16,
    ZS3_1 = 17,
    ZPrincipalBody2 = 3,
    StressesZRows = 21
};

// Rows of StressesXY (point contact surface, 61 points; x = i a / 60, y = i b / 60).
enum StressesXYRow {
    XYx = 0,
    XYy = 1,
    XYSxAlongX1 = 2,
    XYSyAlongX1 = 3,
    XYSxAlongY1 = 4,
    XYSyAlongY1 = 5,
    XYBody2 = 4, // add to rows 2..5 for body 2 (rows 6..9)
    XYSzAlongX = 10,
    XYSzAlongY = 11,
    StressesXYRows = 12
};

// Rows of dDzOut (surface deflection, positive into the body, 61 points).
enum DeflectionRow { DzX = 0, DzY = 1, DzAlongX1 = 2, DzAlongY1 = 3, DzAlongX2 = 4, DzAlongY2 = 5, DeflectionRows = 6 };

// Rows of StressesLineZ (line contact, 181 points down to 3.9 b).
enum StressesLineZRow {
    LZCoord = 0,
    LZSx = 1, // both bodies
    LZSy1 = 2,
    LZSy2 = 3,
    LZSz = 4,     // both bodies
    LZTauXZ = 5,  // (sigma_z - sigma_x) / 2, both bodies
    LZTauYZ1 = 6, // (sigma_z - sigma_y) / 2 of body 1
    LZTauYZ2 = 7,
    LZTresca1 = 8,
    LZTresca2 = 9,
    LZMises1 = 10,
    LZMises2 = 11,
    // Principal stresses s1 >= s2 >= s3 of body 1, then of body 2 (LZPrincipalBody2 further on).
    LZS1_1 = 12,
    LZS2_1 = 13,
    LZS3_1 = 14,
    LZPrincipalBody2 = 3,
    StressesLineZRows = 18
};

// Rows of ForceDz: force (N) and approach (m).
enum ForceDzRow { FdzForce = 0, FdzApproach = 1, ForceDzRows = 2 };

// Maxima of a depth sampling (point or line), stresses in Pa, depths as negative coordinates in m.
struct ZMaxima {
    double dTrescaMaxZ1 = 0, dTrescaDepth1 = 0;
    double dTrescaMaxZ2 = 0, dTrescaDepth2 = 0;
    double dMisesMaxZ1 = 0, dMisesDepth1 = 0;
    double dMisesMaxZ2 = 0, dMisesDepth2 = 0;
    double dTauAMax1 = 0, dTauADepth1 = 0; // signed extreme of (sigma_z - sigma_x) / 2
    double dTauAMax2 = 0, dTauADepth2 = 0;
    double dTauBMax1 = 0, dTauBDepth1 = 0; // signed extreme of (sigma_z - sigma_y) / 2
    double dTauBMax2 = 0, dTauBDepth2 = 0;
    double dTensMaxZ = 0; // largest tensile normal stress along z, never below 0
};

// Full-slip results of one body, delivered by the full-slip sampling of either contact kind.
struct TractionMaxima {
    double dTractShearMax = 0, dTractShearDepth = 0;
    double dMisesMax = 0, dTractMisesDepth = 0;
};

// Everything the graph window samples. The graph window owns one and passes it to the
// sampling and export functions; the flags say which sets belong to the current calculation.
struct GraphData {
    int iNr = 0; // intervals of the curve sampled last (60, 120 or 180)

    // Point contact.
    StressGrid StressesZ; // StressesZRows x 61
    double dZmax = 0;     // depth range of the last depth sampling (point or line), m
    bool bCircularGraph = false;
    StressGrid StressesXY; // StressesXYRows x 61
    StressGrid dDzOut;     // DeflectionRows x 61
    StressGrid ForceDz;    // ForceDzRows x 121 (point) or x 61 (line)

    // Line contact.
    StressGrid StressesLineZ; // StressesLineZRows x 181

    // Maxima of the last depth sampling (shared by both contact kinds).
    ZMaxima maxima;

    // Full-slip fields per body, as the contour plots read them (rows x, z, sigma_x,
    // sigma_z, sigma_y, tau_xz, T1, von Mises, T2), their extremes (the numbers of the designed
    // extremes texts sMinMaxContour1/2; none before a field was computed) and maxima.
    StressGrid CombiNT1, CombiNT2;
    std::optional<FieldExtremes> contourExtremes1, contourExtremes2;
    TractionMaxima traction1, traction2;
    bool bBody1Done = false, bBody2Done = false;

    // Which sets belong to the current calculation.
    bool bStressesZCalc = false, bSxyZ0Calc = false, bDzCalc = false, bFdZCalc = false;
    bool bStressZline = false, bFdZCalcLine = false;

    // After every calculation: the curves no longer belong to it (the arrays stay until resampled).
    void clearSampleFlags() {
        bStressesZCalc = bSxyZ0Calc = bDzCalc = bFdZCalc = false;
        bStressZline = bFdZCalcLine = false;
    }
    // After a successful calculation or a change of resolution: the full-slip fields are stale.
    void clearBodyFlags() { bBody1Done = bBody2Done = false; }
};

} // namespace calvoro
