#include "engine/freerolelliptic.h"

#include "engine/calculation.h"
#include "engine/common.h"
#include "engine/engineerror.h"
#include "engine/enginehost.h"
#include "engine/pointcontactstate.h"
#include "engine/textformat.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace calvoro {

bool calcFreeRolElliptic(PointContactState& state, CalculationResults& out, const EngineHost& host) {
    // Steps as the error log numbers them.
    enum Step { kCircular = 10, kFitAlongB = 30, kPeakAlongB = 60, kFitAlongA = 70, kPeakAlongA = 110 };
    int marker = 0;
    try {
        const double a = state.dblRadiusA;
        const double b = state.dblRadiusB;
        const double beta = state.dBeta;
        double tau = 0, zRel = 0, xRel = 0;
        if (beta == 1) {
            marker = kCircular;
            calcFreeRolling(FreeRollingFit::Circular, tau, zRel, xRel, beta);
            out.dStressTzx = tau;
            out.dTzxZ = zRel * b;
            return true;
        }
        // Search along b: a square of 0.02 b around the fitted position.
        marker = kFitAlongB;
        calcFreeRolling(FreeRollingFit::EllipseAlongB, tau, zRel, xRel, beta);
        int m = 0;
        StressGrid& gb = state.FreeRolGridB;
        if (calcFreeRolEllStress(b, cdiv(1.0, beta), 50, 50, (xRel - 0.01) * b, (xRel + 0.01) * b, (zRel - 0.01) * b,
                                 (zRel + 0.01) * b, m, gb, host)) {
            marker = kPeakAlongB;
            out.dStressTzx = -gb.at(2, m);
            out.dTzxZ = gb.at(1, m);
        }
        // Search along a; very slender ellipses need a wider window in x.
        marker = kFitAlongA;
        calcFreeRolling(FreeRollingFit::EllipseAlongA, tau, zRel, xRel, beta);
        const double h = beta > 0.007 ? 0.01 : (beta > 0.002 ? 0.02 : 0.03);
        const double x0 = std::max(0.0, (xRel - h) * a);
        const double x1 = std::min(a, (xRel + h) * a);
        const double z0 = std::max(0.0, (zRel - 0.01) * a);
        const double z1 = std::min(a, (zRel + 0.01) * a);
        StressGrid& ga = state.FreeRolGridA;
        if (calcFreeRolEllStress(a, beta, 50, 50, x0, x1, z0, z1, m, ga, host)) {
            marker = kPeakAlongA;
            out.dStressTzy = -ga.at(2, m);
            out.dTzyZ = ga.at(1, m);
        }
    } catch (const EngineError& e) {
        host.logError("calcExactBas.calcFreeRolElliptic", e.what(), {"Positie = " + std::to_string(marker)});
    }
    return true;
}

bool calcFreeRolEllStress(double A, double k, int Nx, int Nz, double X0, double X1, double Z0, double Z1, int& indexMax,
                          StressGrid& grid, const EngineHost& host) {
    // Steps as the error log numbers them.
    enum Step { kGrid = 10, kEllipsoidal = 20, kNumerator = 40, kDenominator = 60, kStore = 80, kDone = 100 };
    int marker = kGrid;
    int j = 0;
    indexMax = 0;
    try {
        if (Nx < 1 || Nz < 1)
            throw EngineError::invalidArgument();
        grid.resize(3, (Nx + 1) * (Nz + 1));
        const double w = A * A;
        double largest = 0;
        for (j = 0; j <= Nx; ++j) {
            const double x = X0 + j * (X1 - X0) / Nx;
            for (int i = 0; i <= Nz; ++i) {
                const int t = i + (Nz + 1) * j;
                const double z = Z0 + i * (Z1 - Z0) / Nz;
                grid.at(0, t) = x;
                grid.at(1, t) = z;
                marker = kEllipsoidal;
                const double r2 = x * x + z * z;
                const double s = csqrt(cmul(w - 2 * A * x + r2, w + 2 * A * x + r2));
                // lambda: the ellipsoidal coordinate of the point, 0 on the contact itself.
                const double lambda = 0.5 * (s - w + r2);
                double stress = 0;
                if (lambda != 0) {
                    marker = kNumerator;
                    const double c = cdiv(lambda, w);
                    const double d = (1 + c) * c;
                    double p = d >= 0 ? cpow(d, -1.5) : 0.0;
                    p = k * k + c >= 0 ? cdiv(p, csqrt(k * k + c)) : 0.0;
                    p = cdiv(-p * k * x * z * z, w * A);
                    marker = kDenominator;
                    const double u = cdiv(A * x, w + lambda);
                    const double e = u * u + std::pow(cdiv(A * z, lambda), 2);
                    if (e != 0)
                        stress = cdiv(p, e);
                }
                marker = kStore;
                grid.at(2, t) = stress;
                if (std::fabs(stress) > largest) {
                    largest = std::fabs(stress);
                    indexMax = t;
                }
            }
        }
        marker = kDone;
        return true;
    } catch (const EngineError& e) {
        host.logError("calcExactBas.calcFreeRolEllStress", e.what(),
                      {"Positie = " + std::to_string(marker), "i = " + vbStr(j)});
        return false;
    }
}

} // namespace calvoro
