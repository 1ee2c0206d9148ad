#!/usr/bin/env python3
"""Writes tests/data/film_reference.csv: film thickness of lubricated contacts from the published
fits, computed here with mpmath at 30 digits and independently of the program's code.

For each case the geometry gives the principal relative curvatures A <= B; a point contact's
ellipticity k = a/b solves Hertz's condition B/A = ((a/b)^2 E(e) - K(e)) / (K(e) - E(e)),
e^2 = 1 - (b/a)^2, with the complete elliptic integrals K and E. Then
  Hamrock-Dowson (point, entrainment along a principal axis, 1 <= k <= 8, k the semi-axis
  across the entrainment over the one along it):
                           hc/Rx = 2.69 U^0.67 G^0.53 W^-0.067 (1 - 0.61 exp(-0.73 k))
                           hmin/Rx = 3.63 U^0.68 G^0.49 W^-0.073 (1 - exp(-0.68 k))
  Chittenden, Dowson, Dunn & Taylor 1985 (point, otherwise), Rx = Re the reduced radius along
  the entrainment and Rs the one across it:
                           hc/Rx = 4.31 U^0.68 G^0.49 W^-0.073 (1 - exp(-1.23 (Rs/Re)^(2/3)))
                           hmin/Rx = 3.68 U^0.68 G^0.49 W^-0.073 (1 - exp(-0.67 (Rs/Re)^(2/3)))
  Pan-Hamrock (line):      hmin/R = 1.714 W'^-0.128 U^0.694 G^0.568
                           hc/R = 2.922 W'^-0.166 U^0.692 G^0.470
  Dowson-Higginson (line): hmin/R = 2.65 U^0.70 G^0.54 W'^-0.13
with E' = 2 / ((1 - nu1^2)/E1 + (1 - nu2^2)/E2), u = (u1 + u2)/2, U = eta0 u / (E' Rx),
G = alpha E', W = Fn / (E' Rx^2) (either sign of speed, u > 0), W' = Fn / (E' R L), and the film parameter
lambda = hmin / sqrt(Rq1^2 + Rq2^2), Rq = 1.25 Ra.

Run: python3 tools/filmreference/film_reference.py > tests/data/film_reference.csv
"""
import mpmath as mp

mp.mp.dps = 30
INF = mp.inf

# name (comment only), line, R1x, R1y, R2x, R2y (m; inf flat), angle (deg), entrainment along a,
# E1, nu1, E2, nu2, Fn (N), L (m), eta0 (Pa s), alpha (1/Pa), u1, u2 (m/s), Ra1, Ra2 (m), and
# optionally the entrainment's angle from b toward a (degrees; along_a means 90)
CASES = [
    # 3/8 in steel ball on the inner race of a deep-groove bearing (groove radius 0.54 d).
    ("ball on inner race", 0, 4.7625e-3, 4.7625e-3, 18.2375e-3, -5.1435e-3, 0, 0,
     210e9, 0.3, 210e9, 0.3, 500, 0, 0.04, 2.0e-8, 6, 6, 0.1e-6, 0.2e-6),
    # The same contact entrained along the long axis: k below 1.
    ("ball on inner race along a", 0, 4.7625e-3, 4.7625e-3, 18.2375e-3, -5.1435e-3, 0, 1,
     210e9, 0.3, 210e9, 0.3, 500, 0, 0.04, 2.0e-8, 6, 6, 0.1e-6, 0.2e-6),
    # Steel ball on a glass disc, as in optical interferometry: a circular contact.
    ("steel ball on glass disc", 0, 9.525e-3, 9.525e-3, INF, INF, 0, 0,
     210e9, 0.3, 73e9, 0.17, 20, 0, 0.1, 2.2e-8, 0.5, 0.5, 0.02e-6, 0.01e-6),
    # Crossed bodies at 30 degrees, unequal speeds.
    ("crossed ellipsoids", 0, 10e-3, 20e-3, 15e-3, INF, 30, 0,
     200e9, 0.29, 210e9, 0.3, 300, 0, 0.02, 1.5e-8, 3, 1, 0.05e-6, 0.05e-6),
    # Cylindrical roller on the inner race.
    ("roller on inner race", 1, 5e-3, INF, 20e-3, INF, 0, 0,
     210e9, 0.3, 210e9, 0.3, 5000, 10e-3, 0.03, 1.8e-8, 8, 8, 0.15e-6, 0.15e-6),
    # Cylindrical roller in the outer race (concave).
    ("roller in outer race", 1, 5e-3, INF, -30e-3, INF, 0, 0,
     210e9, 0.3, 210e9, 0.3, 5000, 10e-3, 0.03, 1.8e-8, 8, 8, 0.15e-6, 0.15e-6),
    # Ball on the inner race of a deep-groove bearing with a close groove (0.515 d): k about 10,
    # beyond Hamrock and Dowson's fits.
    ("ball in close groove", 0, 4.7625e-3, 4.7625e-3, 18.2375e-3, -4.905375e-3, 0, 0,
     210e9, 0.3, 210e9, 0.3, 500, 0, 0.04, 2.0e-8, 6, 6, 0.1e-6, 0.2e-6),
    # The first ball entrained at 40 degrees from b, with surfaces moving in opposite directions.
    ("ball at 40 degrees, opposite speeds", 0, 4.7625e-3, 4.7625e-3, 18.2375e-3, -5.1435e-3, 0, 0,
     210e9, 0.3, 210e9, 0.3, 500, 0, 0.04, 2.0e-8, 3, -1, 0.1e-6, 0.2e-6, 40),
]


def curvature(r):
    return mp.mpf(0) if r == INF else 1 / mp.mpf(r)


def relative_curvatures(r1x, r1y, r2x, r2y, angle):
    k1x, k1y, k2x, k2y = map(curvature, (r1x, r1y, r2x, r2y))
    d1, d2 = k1x - k1y, k2x - k2y
    s = (k1x + k1y + k2x + k2y) / 2
    d = mp.sqrt(d1 ** 2 + d2 ** 2 + 2 * d1 * d2 * mp.cos(2 * mp.radians(angle))) / 2
    return (s - d) / 2, (s + d) / 2


def ellipticity(A, B):
    """a/b >= 1 of a Hertz contact with relative curvatures A <= B."""
    if B == A:
        return mp.mpf(1)
    target = B / A

    def f(ratio):
        m = 1 - 1 / ratio ** 2
        K, E = mp.ellipk(m), mp.ellipe(m)
        return (ratio ** 2 * E - K) / (K - E) - target

    return mp.findroot(f, (mp.mpf("1.0000001"), mp.mpf(1000)), solver="anderson")


def row(case):
    (_, line, r1x, r1y, r2x, r2y, angle, along_a, E1, nu1, E2, nu2, Fn, L, eta0, alpha, u1, u2, Ra1,
     Ra2) = case[:20]
    entrain = 90 if along_a else (case[20] if len(case) > 20 else 0)
    def mpf(x):
        # Inputs as their decimal texts, so that 0.1 is a tenth and not the nearest double.
        if isinstance(x, mp.mpf):
            return x
        return mp.mpf(x if isinstance(x, str) else repr(x))
    Ep = 2 / ((1 - mpf(nu1) ** 2) / mpf(E1) + (1 - mpf(nu2) ** 2) / mpf(E2))
    u = (mpf(u1) + mpf(u2)) / 2
    A, B = relative_curvatures(r1x, r1y, r2x, r2y, angle)
    k_ab = mpf(1) if line else ellipticity(A, B)
    th = mp.radians(mpf(entrain))
    Rx = 1 / (2 * (B * mp.cos(th) ** 2 + A * mp.sin(th) ** 2))
    side = B * mp.sin(th) ** 2 + A * mp.cos(th) ** 2
    Rs = 1 / (2 * side) if side > 0 else INF
    U = mpf(eta0) * u / (Ep * Rx)
    G = mpf(alpha) * Ep
    formula = 0
    if line:
        W = mpf(Fn) / (Ep * Rx * mpf(L))
        hmin = Rx * mpf("1.714") * W ** mpf("-0.128") * U ** mpf("0.694") * G ** mpf("0.568")
        hc = Rx * mpf("2.922") * W ** mpf("-0.166") * U ** mpf("0.692") * G ** mpf("0.470")
        hdh = Rx * mpf("2.65") * U ** mpf("0.70") * G ** mpf("0.54") * W ** mpf("-0.13")
        k = mpf(1)
    else:
        # The chords of the ellipse (b = 1, a = k_ab) along and across the entrainment.
        along = 1 / mp.sqrt(mp.sin(th) ** 2 / k_ab ** 2 + mp.cos(th) ** 2)
        across = 1 / mp.sqrt(mp.cos(th) ** 2 / k_ab ** 2 + mp.sin(th) ** 2)
        k = across / along
        W = mpf(Fn) / (Ep * Rx ** 2)
        if entrain in (0, 90) and 1 - mpf("1e-12") <= k <= 8:
            formula = 1
            hc = (Rx * mpf("2.69") * U ** mpf("0.67") * G ** mpf("0.53") * W ** mpf("-0.067")
                  * (1 - mpf("0.61") * mp.exp(mpf("-0.73") * k)))
            hmin = (Rx * mpf("3.63") * U ** mpf("0.68") * G ** mpf("0.49") * W ** mpf("-0.073")
                    * (1 - mp.exp(mpf("-0.68") * k)))
        else:
            formula = 2
            common = Rx * U ** mpf("0.68") * G ** mpf("0.49") * W ** mpf("-0.073")
            r = (Rs / Rx) ** (mpf(2) / 3)
            hc = mpf("4.31") * common * (1 - mp.exp(mpf("-1.23") * r))
            hmin = mpf("3.68") * common * (1 - mp.exp(mpf("-0.67") * r))
        hdh = mpf(0)
    rq = mp.sqrt((mpf("1.25") * mpf(Ra1)) ** 2 + (mpf("1.25") * mpf(Ra2)) ** 2)
    lam = hmin / rq
    fields = [line, r1x, r1y, r2x, r2y, angle, along_a, E1, nu1, E2, nu2, Fn, L, eta0, alpha, u1, u2,
              Ra1, Ra2, k_ab, Rx, hc, hmin, hdh, lam, entrain, k, formula]
    def text(f):
        if f == INF:
            return "inf"
        return repr(f) if not isinstance(f, mp.mpf) else mp.nstr(f, 17)
    return ",".join(text(f) for f in fields)


print("line,R1x,R1y,R2x,R2y,angle,along_a,E1,nu1,E2,nu2,Fn,L,eta0,alpha,u1,u2,Ra1,Ra2,"
      "a_over_b,Rx,h_central,h_min,h_min_dh,lambda,entrain_angle,k,formula")
for c in CASES:
    print(row(c))
