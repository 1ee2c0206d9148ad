#!/usr/bin/env python3
"""A plain numpy implementation of the contact solver's algorithm, for the speed comparison only.

The same problem as bench_halfspace's BM_HalfspaceSolve (a steel sphere of 10 mm on a steel flat,
1 kN), the same grid (1.25 times the Hertz radius each way), the same closed-form displacement
kernel (Love 1929), zero-padded FFT convolution (Liu, Wang & Liu 2000) by numpy's FFT, Polonsky &
Keer's constrained conjugate gradient to the same tolerance, and the contact stiffness by
conjugate gradients on the contact cells, both preconditioned by the inverse of the kernel's
circulant as the solver's are (--plain: without it, as the solver was before). Prints one line per
grid: cells, seconds, p0 error and the processor seconds (numpy's FFT runs on one thread).

    python3 bench/numpy_halfspace.py [--plain] 64 128 256 512
"""
import sys
import time

import numpy as np

E, NU, R, F = 210e9, 0.3, 0.01, 1000.0
ESTAR = 1.0 / (2 * (1 - NU * NU) / E)
A_HERTZ = (3 * F * R / (4 * ESTAR)) ** (1 / 3)
P0_HERTZ = 3 * F / (2 * np.pi * A_HERTZ ** 2)
TOL = np.sqrt(np.finfo(float).eps)


def kernel(n, d):
    """Displacement of unit pressure on a cell, both bodies, wrapped for the padded FFT."""
    def corner(x, y):
        r = np.sqrt(x * x + y * y)
        return x * np.log(y + r) + y * np.log(x + r)
    i = np.arange(-n, n)
    X, Y = np.meshgrid(i * d, i * d, indexing='ij')
    h = d / 2
    k = corner(X + h, Y + h) - corner(X - h, Y + h) - corner(X + h, Y - h) + corner(X - h, Y - h)
    k /= np.pi * ESTAR
    k[0, :] = k[:, 0] = 0  # offset -n, not used
    return np.fft.rfft2(np.fft.ifftshift(k))


def convolve(ks, p, n):
    return np.fft.irfft2(np.fft.rfft2(p, s=(2 * n, 2 * n)) * ks)[:n, :n]


def solve(n, plain=False):
    half = 1.25 * A_HERTZ
    d = 2 * half / n
    x = -half + (np.arange(n) + 0.5) * d
    X, Y = np.meshgrid(x, x, indexing='ij')
    gap = (X * X + Y * Y) / (2 * R)
    ks = kernel(n, d)
    # The preconditioner: the kernel's spectrum inverted (real and positive for an even kernel).
    spectrum = np.abs(ks.real)
    inv = 1.0 / np.maximum(spectrum, spectrum.max() * np.finfo(float).eps)

    def precondition(v, c):
        if plain:
            return np.where(c, v, 0.0)
        return np.where(c, convolve(inv, np.where(c, v, 0.0), n), 0.0)
    area = d * d
    # The first estimate from the Hertz pressure's shape over the gap (edge gap half the approach).
    edge = 0.5 * A_HERTZ ** 2 / R
    p = np.sqrt(np.clip(1 - gap / edge, 0, None))
    p *= F / (area * p.sum())
    t = np.zeros((n, n))
    g_old, conj = 1.0, False
    u, since = None, 0
    for it in range(1, 4000):
        # K p carried as u - tau K t while the contact set stays, formed anew every 16 iterations.
        if u is None or since >= 16:
            u, since = convolve(ks, p, n), 0
        since += 1
        g = u + gap
        c = p > 0
        g -= g[c].mean()
        z = precondition(g, c)
        z = np.where(c, z - z[c].mean(), 0.0)
        G = np.sum(g[c] * z[c])
        t = np.where(c, z + (G / g_old if conj else 0.0) * t, 0.0)
        g_old = G
        kt = convolve(ks, t, n)
        r = kt - kt[c].mean()
        tau = np.sum(g[c] * t[c]) / np.sum(r[c] * t[c])
        old = p.copy()
        step = p - tau * t
        clipped = np.any(c & (step <= 0))
        p = np.where(c, np.maximum(0.0, step), 0.0)
        over = (~c) & (g < 0)
        conj = not over.any()
        p[over] = -tau * g[over]
        scale = F / (area * p.sum())
        p *= scale
        u = scale * (u - tau * kt) if conj and not clipped else None
        if np.abs(p - old).sum() / (F / area) < TOL:
            break
    # The stiffness: a flat punch of the contact's shape.
    c = p > 0
    q = np.zeros((n, n))
    res = np.where(c, 1.0, 0.0)
    z = precondition(res, c)
    dd = z.copy()
    rz = np.sum(res * z)
    rr = rr0 = res.sum()
    for _ in range(2000):
        if rr <= rr0 * 1e-10:
            break
        kd = convolve(ks, dd, n)
        alpha = rz / np.sum(dd[c] * kd[c])
        q[c] += alpha * dd[c]
        res[c] -= alpha * kd[c]
        rr = np.sum(res[c] ** 2)
        z = precondition(res, c)
        rz_new = np.sum(res * z)
        dd = np.where(c, z + rz_new / rz * dd, 0.0)
        rz = rz_new
    return p.max(), it, q.sum() * area


def main():
    plain = '--plain' in sys.argv[1:]
    for n in [int(a) for a in sys.argv[1:] if a != '--plain'] or [64, 128, 256, 512]:
        solve(n, plain)  # warm up
        times, cpu = [], []
        for _ in range(3 if n <= 256 else 1):
            t0, c0 = time.perf_counter(), time.process_time()
            pmax, it, _ = solve(n, plain)
            times.append(time.perf_counter() - t0)
            cpu.append(time.process_time() - c0)
        print(f'numpy {n}x{n}: {sorted(times)[len(times) // 2]:.4f} s, {it} iterations, '
              f'p0 error {abs(pmax / P0_HERTZ - 1):.2e}, processor {sorted(cpu)[len(cpu) // 2]:.4f} s')


if __name__ == '__main__':
    main()
