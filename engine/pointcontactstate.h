#pragma once
// State of the point-contact engine after a run. Every stage writes its own
// fields; a run that stops early leaves the later fields as the previous run left them.
#include "engine/calculation.h"
#include "engine/fullslipcache.h"
#include "engine/stressgrid.h"

#include <array>
#include <memory>
#include <string>

namespace calvoro {

struct PointContactState {
    double dblTheta1 = 0, dblTheta2 = 0;   // 4(1 - nu^2)/E of body 1 and 2, 1/Pa
    double dblR0 = 0;                      // curvature sum, 1/m
    double dblR1 = 0;                      // 1/R11 - 1/R12, 1/m
    double dblR2 = 0;                      // 1/R21 - 1/R22, 1/m
    double dblRadiusMax = 0;               // larger effective radius, m
    double dblOmega = 0;                   // auxiliary angle of the curvature combination, rad
    double dBeta = 0;                      // axis ratio b/a (1 for a circle)
    double dbl_F = 0, dbl_G = 0;           // coefficients of a and b for crossed axes
    double dblRoughness = 0;               // combined roughness, m
    double dRcorrAB = 1;                   // roughness factor on a and b
    double dRcorrSigma = 1;                // roughness divisor of the mean pressure
    double dblRadiusA = 0, dblRadiusB = 0; // semi-axes, m
    double dblSigmaGem = 0;                // mean contact pressure, Pa
    double dblSigmaMax = 0;                // maximum contact pressure, Pa
    double dblSigmaMaxRef = 0;             // dblSigmaMax right after the pressure stage, Pa
    // Result slots: 0..7 shear/von Mises maxima and depths per body, 12 approach with
    // roughness, 13 normal stiffness, 14 elastic approach, 16 work value of the energy stage.
    std::array<double, 20> dblPointResults{};
    bool bNearlyCircular = false;  // a/b below 1.00005
    int iIterCount = 0;            // bracketing steps of the axis-ratio search
    HardnessFigures hardness;      // of the last run that computed the maxima
    StressGrid CombiNT;            // working full-slip grid
    StressGrid CombiNT1, CombiNT2; // full-slip grid per body; empty after a run that needed no grid
    // Full-slip fields of earlier runs in units of p0, shared by every copy of this state.
    std::shared_ptr<FullSlipCache> fullSlipCache = std::make_shared<FullSlipCache>();
};

} // namespace calvoro
