#pragma once
// Parts shared by the point and the line contact engines: the check of the elastic
// constants, the load-cycle factor, the minimum hardness (HB, HV, HRC) a body needs for
// its von Mises stress (Pa), and the free-rolling coefficients of the orthogonal shear stress.
#include <string>

namespace calvoro {

struct EngineHost;

// True when E1 > 0, E2 > 0, 0 < nu1 <= 0.5 and 0 < nu2 <= 0.5 (moduli in Pa). The first
// failing test sets `message` to "Invalid Young's modulus 1" (language lines 146 and 148
// with the body number); a passed check leaves it empty.
bool checkEmodNu(double dblE1, double dblE2, double dblNu1, double dblNu2, std::string& message,
                 const EngineHost& host);

// Load-cycle factor of a lubrication regime (1 boundary, 2 mixed, 3 full film) and a
// cycle-list entry, keyed by the list index + 4 (5 for the first real entry, up to 9).
// An unlisted pair leaves `factor` as it is. True when the factor is positive.
bool LoadCycleFactor(int regime, int cycleKey, double& factor);

// Minimum hardness text "HB1, HV1, HRC1, HB2, HV2, HRC2" for the two von Mises maxima
// dblTresca1/2 (Pa), the shear correction dblTcorr and the load-cycle factors dblCvalue1/2.
// Empty when a factor or the correction is 0, "Unrealistic" when a value leaves the
// 16-bit range. False only after a trapped run-time error (logged, text unchanged).
bool calcMinHardness(double dblTresca1, double dblTresca2, double dblTcorr, double dblCvalue1, double dblCvalue2,
                     std::string& strHardness, const EngineHost& host);

// Free-rolling coefficients: the maximum orthogonal shear stress / p0 (tau), its depth / the
// semi-axis (zRel) and its distance from the centre / the semi-axis (xRel), for the contact
// type "Line", "Circular" or "Elliptic" (axis "A" or "B", axis ratio beta). Only the values
// the type defines are written. False for "Elliptic" with another axis text.
bool calcFreeRolling(const std::string& type, double& tau, const std::string& axis, double& zRel, double& xRel,
                     double beta, const EngineHost& host);

} // namespace calvoro
