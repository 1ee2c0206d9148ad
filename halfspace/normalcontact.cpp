// Polonsky & Keer's constrained conjugate gradient (1999) for the pressure under a given force, and
// the contact stiffness from a flat punch of the contact's shape (Barber 1974), both preconditioned
// by the inverse of the kernel's padded circulant.
#include "halfspace/normalcontact.h"

#include "halfspace/solvererror.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace calvoro::halfspace {

namespace {

std::string num(double v) {
    std::ostringstream s;
    s.precision(3);
    s << v;
    return s.str();
}

// The preconditioner of both iterations: the padded circulant's inverse, its spectrum inverted. The
// displacement kernel acts as 1/|k| on a wave of number k, its inverse as |k|, so that the two
// together are nearly the identity on the contact cells, whatever the grid (operator
// preconditioning, Steinbach & Wendland 1998; an FFT preconditioner for this problem as in
// Vollebregt 2014): the iterations fall from 25-50 to about 10 on grids of 64 to 512 cells. The
// spectrum is positive; the floor only keeps a degenerate one from dividing by zero.
std::vector<double> inverseSpectrum(const PaddedFft& fft, const std::vector<double>& kernelSpectrum) {
    double largest = 0.0;
    for (double v : kernelSpectrum)
        largest = std::max(largest, std::fabs(v));
    const double floor = largest * std::numeric_limits<double>::epsilon();
    // Both spectra carry the 1 / (2nx 2ny) of the inverse transform.
    const double scale = 1.0 / (4.0 * fft.nx() * fft.ny());
    std::vector<double> inverse(kernelSpectrum.size());
    for (std::size_t k = 0; k < inverse.size(); ++k)
        inverse[k] = scale * scale / std::max(std::fabs(kernelSpectrum[k]), floor);
    return inverse;
}

} // namespace

NormalContactSolution solveNormalContact(PaddedFft& fft, const std::vector<double>& kernelSpectrum,
                                         const std::vector<double>& gap, double cellArea, double force,
                                         const NormalContactControl& control) {
    const std::size_t n = gap.size();
    std::vector<char> body(n);
    std::size_t cells = 0;
    for (std::size_t i = 0; i < n; ++i) {
        body[i] = std::isfinite(gap[i]) ? 1 : 0;
        cells += static_cast<std::size_t>(body[i]);
    }
    if (cells == 0)
        throw SolverError(SolverError::Kind::BadInput, "No cell of the grid lies on both bodies");
    // The first estimate: the caller's start, else the force spread evenly over the bodies' cells.
    std::vector<double> p(n, 0.0), u(n), t(n, 0.0), r(n), g(n);
    double startSum = 0.0;
    if (control.start && control.start->size() == n)
        for (std::size_t i = 0; i < n; ++i)
            if (body[i] && (*control.start)[i] > 0)
                startSum += (*control.start)[i];
    if (startSum > 0) {
        for (std::size_t i = 0; i < n; ++i)
            p[i] = body[i] ? std::max(0.0, (*control.start)[i]) * force / (cellArea * startSum) : 0.0;
    } else {
        const double p0 = force / (cellArea * static_cast<double>(cells));
        for (std::size_t i = 0; i < n; ++i)
            p[i] = body[i] ? p0 : 0.0;
    }
    const std::vector<double> first = p;
    const std::vector<double> inverse = inverseSpectrum(fft, kernelSpectrum);
    std::vector<double> gc(n), z(n);
    double gOld = 1.0;
    bool conjugate = false;
    NormalContactSolution out;
    // u = K p is carried from one iteration to the next as u - tau K t while no cell leaves or
    // enters the contact (then the step is linear); it is formed anew after a change of the contact
    // set and every kRefresh iterations, so that rounding cannot build up.
    constexpr int kRefresh = 16;
    // Preconditioned iterations before the plain ones take over; a solve takes about ten.
    constexpr int kPreconditioned = 50;
    bool preconditioned = control.precondition, restart = false;
    bool uCurrent = false;
    int sinceRefresh = 0;
    std::vector<double> pOld(n);
    for (int it = 1;; ++it) {
        // On cells far longer than wide (a long roller's grid) and a contact set that keeps
        // changing, the preconditioned steps can wander for hundreds of iterations where the plain
        // ones take about a hundred: past kPreconditioned iterations, or when a step has lifted
        // every cell, the iteration starts again from the first estimate without it.
        if (preconditioned && (it > kPreconditioned || restart)) {
            preconditioned = false;
            conjugate = false;
            uCurrent = false;
            p = first;
        }
        if (!uCurrent || sinceRefresh >= kRefresh) {
            fft.convolveSymmetric(kernelSpectrum.data(), p.data(), u.data());
            sinceRefresh = 0;
        }
        ++sinceRefresh;
        double gSum = 0.0;
        std::size_t inContact = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (!body[i])
                continue;
            g[i] = u[i] + gap[i];
            if (p[i] > 0) {
                gSum += g[i];
                ++inContact;
            }
        }
        const double gMean = inContact ? gSum / static_cast<double>(inContact) : 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            if (body[i])
                g[i] -= gMean;
            gc[i] = body[i] && p[i] > 0 ? g[i] : 0.0;
        }
        // The preconditioned gradient on the contact cells, its mean removed so that a step keeps
        // the force: the projection makes the preconditioner symmetric on the steps the force allows.
        if (preconditioned)
            fft.convolveSymmetric(inverse.data(), gc.data(), z.data());
        else
            std::copy(gc.begin(), gc.end(), z.begin());
        double zSum = 0.0;
        for (std::size_t i = 0; i < n; ++i)
            if (body[i] && p[i] > 0)
                zSum += z[i];
        const double zMean = inContact ? zSum / static_cast<double>(inContact) : 0.0;
        double G = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            z[i] = body[i] && p[i] > 0 ? z[i] - zMean : 0.0;
            G += gc[i] * z[i];
        }
        const double beta = conjugate && gOld > 0 ? G / gOld : 0.0;
        for (std::size_t i = 0; i < n; ++i)
            t[i] = body[i] && p[i] > 0 ? z[i] + beta * t[i] : 0.0;
        gOld = G;
        fft.convolveSymmetric(kernelSpectrum.data(), t.data(), r.data());
        double rSum = 0.0, gt = 0.0;
        for (std::size_t i = 0; i < n; ++i)
            if (p[i] > 0) {
                rSum += r[i];
                gt += g[i] * t[i];
            }
        const double rMean = inContact ? rSum / static_cast<double>(inContact) : 0.0;
        double rt = 0.0;
        for (std::size_t i = 0; i < n; ++i)
            if (p[i] > 0)
                rt += (r[i] - rMean) * t[i];
        const double tau = rt != 0.0 ? gt / rt : 0.0;
        double changeSum = 0.0, total = 0.0;
        bool overlap = false, clipped = false;
        for (std::size_t i = 0; i < n; ++i) {
            if (!body[i])
                continue;
            const double old = p[i];
            double v = old;
            if (old > 0) {
                v = old - tau * t[i];
                if (v <= 0) {
                    v = 0;
                    clipped = true;
                }
            } else if (g[i] < 0) {
                // A cell out of contact that the bodies overlap on: it enters with pressure.
                v = -tau * g[i];
                overlap = true;
            }
            pOld[i] = old;
            p[i] = v;
            total += v;
        }
        conjugate = !overlap;
        if (!(total > 0) && preconditioned) {
            restart = true;
            continue;
        }
        if (!(total > 0))
            throw SolverError(SolverError::Kind::NotConverged,
                              "The contact iteration lost all contact at iteration " + std::to_string(it));
        const double scale = force / (cellArea * total);
        // The step p - tau t on an unchanged contact set moved u by -tau K t; the force's scaling
        // scales it too. One pass for both.
        uCurrent = !overlap && !clipped;
        for (std::size_t i = 0; i < n; ++i) {
            if (body[i]) {
                p[i] *= scale;
                changeSum += std::fabs(p[i] - pOld[i]);
            }
            if (uCurrent)
                u[i] = scale * (u[i] - tau * r[i]);
        }
        const double change = changeSum / (force / cellArea);
        out.iterations = it;
        out.change = change;
        if (!std::isfinite(change))
            throw SolverError(SolverError::Kind::NotConverged,
                              "The contact iteration gave no finite pressure at iteration " + std::to_string(it));
        if ((it % 8 == 0 || change < control.tolerance) && control.keepGoing && !control.keepGoing(it, change))
            throw SolverError(SolverError::Kind::Cancelled, "Cancelled");
        if (change < control.tolerance)
            break;
        if (it >= control.maxIterations)
            throw SolverError(SolverError::Kind::NotConverged, "The contact iteration did not converge in " +
                                                                   std::to_string(it) +
                                                                   " iterations (relative change " + num(change) +
                                                                   ", tolerance " + num(control.tolerance) + ")");
    }
    // The approach: the deformed gap closes on the contact cells, u + gap = approach there.
    fft.convolveSymmetric(kernelSpectrum.data(), p.data(), u.data());
    double sum = 0.0;
    std::size_t inContact = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (p[i] > 0) {
            sum += u[i] + gap[i];
            ++inContact;
        }
    out.approach = sum / static_cast<double>(inContact);
    double worst = 0.0;
    for (std::size_t i = 0; i < n; ++i)
        if (p[i] > 0)
            worst = std::max(worst, std::fabs(u[i] + gap[i] - out.approach));
    out.gapResidual = out.approach != 0.0 ? worst / std::fabs(out.approach) : worst;
    out.deformedGap.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        out.deformedGap[i] = p[i] > 0 ? 0.0 : u[i] + gap[i] - out.approach;
    out.pressure = std::move(p);
    return out;
}

double contactStiffness(PaddedFft& fft, const std::vector<double>& kernelSpectrum, const std::vector<double>& pressure,
                        double cellArea) {
    // Preconditioned conjugate gradients for K q = 1 on the contact cells (K symmetric positive
    // definite there; the preconditioner too, restricted to them).
    const std::size_t n = pressure.size();
    std::vector<double> q(n, 0.0), res(n, 0.0), z(n), d(n), kd(n);
    std::size_t cells = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (pressure[i] > 0) {
            res[i] = 1.0;
            ++cells;
        }
    if (cells == 0)
        return 0.0;
    const std::vector<double> inverse = inverseSpectrum(fft, kernelSpectrum);
    auto precondition = [&] {
        fft.convolveSymmetric(inverse.data(), res.data(), z.data());
        double rz = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            if (!(pressure[i] > 0))
                z[i] = 0.0;
            rz += res[i] * z[i];
        }
        return rz;
    };
    double rz = precondition();
    std::copy(z.begin(), z.end(), d.begin());
    double rr = static_cast<double>(cells);
    const double rr0 = rr;
    // The stiffness 1' K^-1 1 converges with the square of the residual (it is the minimum of the
    // energy): a residual norm fallen by 1e-5 gives it to about 1e-10.
    const double target = rr0 * 1e-10;
    const int cap = 2000;
    for (int it = 0; it < cap && rr > target; ++it) {
        fft.convolveSymmetric(kernelSpectrum.data(), d.data(), kd.data());
        double dkd = 0.0;
        for (std::size_t i = 0; i < n; ++i)
            if (pressure[i] > 0)
                dkd += d[i] * kd[i];
        if (!(dkd > 0) || !(rz > 0))
            break;
        const double alpha = rz / dkd;
        double rrNew = 0.0;
        for (std::size_t i = 0; i < n; ++i)
            if (pressure[i] > 0) {
                q[i] += alpha * d[i];
                res[i] -= alpha * kd[i];
                rrNew += res[i] * res[i];
            }
        rr = rrNew;
        const double rzNew = precondition();
        const double beta = rzNew / rz;
        rz = rzNew;
        for (std::size_t i = 0; i < n; ++i)
            d[i] = pressure[i] > 0 ? z[i] + beta * d[i] : 0.0;
    }
    if (rr > rr0 * 1e-8)
        throw SolverError(SolverError::Kind::NotConverged, "The contact stiffness did not converge");
    double sum = 0.0;
    for (double v : q)
        sum += v;
    return sum * cellArea;
}

} // namespace calvoro::halfspace
