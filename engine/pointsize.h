#pragma once
// Stages of the point-contact pipeline that size the contact: semi-axes (m), approach (m),
// roughness corrections, pressure (Pa), stored elastic energy (J) and the tangential
// compliance (m/N). They read and write PointContactState; run-time errors are logged
// through the host and give false, except in the two compliance functions, which let them
// propagate (EngineError).
#include "engine/enginehost.h"
#include "engine/pointcontactstate.h"

namespace calvoro {

// Semi-axes a, b for the force Fn (N); UseFG when the principal planes are crossed.
// bCircular becomes true when a equals b exactly. knownRD3, when given, is
// CarlsonRD3(0, dBeta^2, 1) already computed for the current dBeta (aligned planes only).
[[nodiscard]] bool calcRadiusAB(PointContactState& s, double Fn, bool UseFG, bool& bCircular, const EngineHost& host,
                                const double* knownRD3 = nullptr);
// Approach of the bodies for Fn into elements 12, 14, 16 of dblPointResults; Approach = delta + roughness.
[[nodiscard]] bool calc_dZ12(PointContactState& s, double Fn, bool UseFG, bool RecomputeRadii, double& Approach,
                             bool& bCircular, const EngineHost& host, const double* knownRD3 = nullptr);
// Combined roughness of Ra1, Ra2 (m) and the correction factors; orders a >= b.
[[nodiscard]] bool calcRoughness(PointContactState& s, double Ra1, double Ra2, double Fn, const EngineHost& host);
// Mean and maximum contact pressure.
[[nodiscard]] bool calcSigma(PointContactState& s, double Fn, const EngineHost& host);
// Elastic energy stored in the contact at the force Fn. A force too small for the
// integration's steps to stay in the normal double range fails and sets *forceTooSmall.
// An integration that stops on its cap of halvings reports it through the host.
[[nodiscard]] bool calEnergy(PointContactState& s, double Fn, double& Energy, bool UseFG, bool& bCircular,
                             const EngineHost& host, bool* forceTooSmall = nullptr);

// Tangential compliance of a circular contact of radius a (m), m/N.
double ShearCompliance(double E1, double nu1, double E2, double nu2, double a);
// Tangential compliances of an elliptical contact per body, along a (x) and along b (y).
void EllipticCompliance(const PointContactState& s, double E1, double nu1, double E2, double nu2, double& Cx1,
                        double& Cy1, double& Cx2, double& Cy2, const EngineHost* host = nullptr);

} // namespace calvoro
