#!/usr/bin/env python3
"""Derives the closed-form stresses of an elastic half-space under a uniform pressure and under a
uniform shear traction in +x on a rectangle, and writes them as C++ (halfspace/rectanglestresses_gen.inc).

Method: the displacements of surface loads from the potential Omega = z ln(rho + z) - rho
(Love 1929; Johnson, Contact Mechanics, 1985, eq. 3.7), the stresses by Hooke's law. Each stress
of a point load is a sum of z^k d^(a,b,c) Omega / dx^a dy^b dz^c; integrated over a rectangle
it becomes the double difference of a corner function G with d2G/dX dY equal to that term,
taken from the primitives below. Run with python3 (sympy); the check compares the corner sums
with a numerical quadrature of the point-load stresses.
"""
import sys
import sympy as sp

X, Y, z, nu, G = sp.symbols('X Y z nu G', real=True)


class Rho(sp.Function):
    """rho = sqrt(X^2 + Y^2 + z^2)."""
    def fdiff(self, i=1):
        a = self.args
        return a[i - 1] / Rho(*a)


class Yp(sp.Function):
    """Y + rho, formed without cancellation in C++ for Y < 0."""
    def fdiff(self, i=1):
        a = self.args
        return [a[0] / Rho(*a), Yp(*a) / Rho(*a), a[2] / Rho(*a)][i - 1]


class Xp(sp.Function):
    """X + rho."""
    def fdiff(self, i=1):
        a = self.args
        return [Xp(*a) / Rho(*a), a[1] / Rho(*a), a[2] / Rho(*a)][i - 1]


class Zm(sp.Function):
    """rho - z = (X^2 + Y^2) / (rho + z), formed without cancellation."""
    def fdiff(self, i=1):
        a = self.args
        return [a[0] / Rho(*a), a[1] / Rho(*a), -Zm(*a) / Rho(*a)][i - 1]


class Tx(sp.Function):
    """atan(Y/X) - atan(z Y / (X rho)) = atan(X Y (rho - z) / (X^2 rho + z Y^2))."""
    def fdiff(self, i=1):
        x_, y_, z_ = self.args
        r = Rho(*self.args)
        e = sp.atan(y_ / x_) - sp.atan(z_ * y_ / (x_ * r))
        return sp.diff(e, [x_, y_, z_][i - 1])


class Ty(sp.Function):
    """atan(X/Y) - atan(z X / (Y rho))."""
    def fdiff(self, i=1):
        x_, y_, z_ = self.args
        r = Rho(*self.args)
        e = sp.atan(x_ / y_) - sp.atan(z_ * x_ / (y_ * r))
        return sp.diff(e, [x_, y_, z_][i - 1])


class Sa(sp.Function):
    """atan(X Y / (z rho)), pi/2 sign(X Y) at z = 0."""
    def fdiff(self, i=1):
        x_, y_, z_ = self.args
        r = Rho(*self.args)
        return sp.diff(sp.atan(x_ * y_ / (z_ * r)), [x_, y_, z_][i - 1])


A = (X, Y, z)
r = Rho(*A)
Om = z * sp.log(r + z) - r  # Omega, with rho + z formed directly (z >= 0, no cancellation)
W = sp.Function('W')(X, Y, z)  # Omega as an abstract function, to read off the derivative orders


def displacements(loadF, loadH):
    """Johnson eq. 3.7 for a point traction in x (F1 = Omega) or a point pressure (H1 = Omega)."""
    F1 = W if loadF else 0
    H1 = W if loadH else 0
    F = sp.diff(F1, z)
    H = sp.diff(H1, z)
    psi1 = sp.diff(F1, X) + sp.diff(H1, z)
    psi = sp.diff(psi1, z)
    c = 1 / (4 * sp.pi * G)
    ux = c * (2 * sp.diff(F, z) - sp.diff(H, X) + 2 * nu * sp.diff(psi1, X) - z * sp.diff(psi, X))
    uy = c * (-sp.diff(H, Y) + 2 * nu * sp.diff(psi1, Y) - z * sp.diff(psi, Y))
    uz = c * (sp.diff(H, z) + (1 - 2 * nu) * psi - z * sp.diff(psi, z))
    return [ux, uy, uz]


def stresses(u):
    V = [X, Y, z]
    lam = 2 * G * nu / (1 - 2 * nu)
    e = [[(sp.diff(u[i], V[j]) + sp.diff(u[j], V[i])) / 2 for j in range(3)] for i in range(3)]
    tr = e[0][0] + e[1][1] + e[2][2]
    s = [[2 * G * e[i][j] + (lam * tr if i == j else 0) for j in range(3)] for i in range(3)]
    # xx, yy, zz, xy, xz, yz
    return [s[0][0], s[1][1], s[2][2], s[0][1], s[0][2], s[1][2]]


def orders(d):
    if isinstance(d, sp.Derivative):
        cnt = {X: 0, Y: 0, z: 0}
        for v, n in d.variable_count:
            cnt[v] += n
        return cnt[X], cnt[Y], cnt[z]
    return 0, 0, 0


def zderiv_omega(c):
    """d^c Omega / dz^c in closed form."""
    e = Om
    for _ in range(c):
        e = sp.diff(e, z)
    return e


def corner(a, b, c):
    """G with d2G/dXdY = d^(a,b,c) Omega."""
    if a >= 1 and b >= 1:
        return sp.diff(Om, *([X] * (a - 1) + [Y] * (b - 1) + [z] * c)) if (a - 1 + b - 1 + c) else Om
    if a >= 2 and b == 0:
        prim = -X * sp.log(Yp(*A)) + z * Tx(*A)  # integral of dOmega/dX over Y
        return sp.diff(prim, *([X] * (a - 2) + [z] * c)) if (a - 2 + c) else prim
    if a == 0 and b >= 2:
        prim = -Y * sp.log(Xp(*A)) + z * Ty(*A)
        return sp.diff(prim, *([Y] * (b - 2) + [z] * c)) if (b - 2 + c) else prim
    if a == 1 and b == 0:
        assert c >= 2
        prim = sp.log(Yp(*A))  # integral over Y of d2Omega/dz2 = 1/rho
        return sp.diff(prim, *([z] * (c - 2))) if c > 2 else prim
    if a == 0 and b == 1:
        assert c >= 2
        prim = sp.log(Xp(*A))
        return sp.diff(prim, *([z] * (c - 2))) if c > 2 else prim
    assert a == 0 and b == 0 and c >= 3
    prim = -Sa(*A)  # double integral of d3Omega/dz3 = -z/rho^3
    return sp.diff(prim, *([z] * (c - 3))) if c > 3 else prim


def dW(a, b, c):
    v = [X] * a + [Y] * b + [z] * c
    return sp.Derivative(W, *v) if v else W


def reduced(a, b, c):
    """d^(a,b,c) W with the x order brought to 0 or 1 by Laplace's equation (Omega is harmonic)."""
    if a < 2:
        return dW(a, b, c)
    return -reduced(a - 2, b + 2, c) - reduced(a - 2, b, c + 2)


def canonical(e):
    rep = {d: reduced(*orders(d)) for d in e.atoms(sp.Derivative)}
    return e.xreplace(rep)


def corner_functions(loadF, loadH):
    out = []
    for s in stresses(displacements(loadF, loadH)):
        s = sp.expand(canonical(s))
        derivs = sorted(s.atoms(sp.Derivative), key=str)
        coeffs = sp.collect(s, derivs, evaluate=False)
        total = 0
        for d, coef in coeffs.items():
            assert d in derivs, (d, coef)
            coef = sp.cancel(sp.together(coef.subs(G, 1)))
            assert not coef.has(X) and not coef.has(Y), coef
            total += coef * corner(*orders(d))
        total = sp.expand(total)
        # per unit load: the stresses do not depend on G
        total = sp.simplify(total.subs(G, 1)) if False else total
        poly = sp.Poly(sp.expand(total), nu)
        assert poly.degree() <= 1, poly.degree()
        out.append((sp.expand(poly.coeff_monomial(1)), sp.expand(poly.coeff_monomial(nu))))
    return out


def point_stresses(loadF, loadH):
    sub = {W: Om}
    res = []
    for s in stresses(displacements(loadF, loadH)):
        res.append(s.subs(W, Om).doit())
    return res


NAMES = ['sxx', 'syy', 'szz', 'sxy', 'sxz', 'syz']


def to_plain(e):
    rr = sp.sqrt(X**2 + Y**2 + z**2)
    return e.replace(Rho, lambda *a: rr).replace(Yp, lambda *a: Y + rr).replace(Xp, lambda *a: X + rr).replace(
        Zm, lambda *a: rr - z).replace(Tx, lambda *a: sp.atan(Y / X) - sp.atan(z * Y / (X * rr))).replace(
        Ty, lambda *a: sp.atan(X / Y) - sp.atan(z * X / (Y * rr))).replace(Sa, lambda *a: sp.atan(X * Y / (z * rr)))


def check():
    """Corner sums against a numerical quadrature of the point-load stresses."""
    import numpy as np
    from scipy import integrate
    for loadF, loadH, label in [(False, True, 'pressure'), (True, False, 'traction')]:
        cf = corner_functions(loadF, loadH)
        ps = point_stresses(loadF, loadH)
        nuv = 0.27
        for (x0, y0, z0) in [(0.3, -0.2, 0.4), (1.7, 0.9, 0.25), (-0.6, 1.4, 1.1)]:
            hx, hy = 0.5, 0.35
            for k, name in enumerate(NAMES):
                g = sp.lambdify(A, to_plain(cf[k][0] + nuv * cf[k][1]).subs(G, 1), 'numpy')
                val = (g(x0 + hx, y0 + hy, z0) - g(x0 - hx, y0 + hy, z0) - g(x0 + hx, y0 - hy, z0)
                       + g(x0 - hx, y0 - hy, z0))
                f = sp.lambdify(A, to_plain(ps[k]).subs({G: 1, nu: nuv}), "numpy")
                q, err = integrate.dblquad(lambda yy, xx: f(x0 - xx, y0 - yy, z0), -hx, hx, -hy, hy,
                                           epsabs=1e-12, epsrel=1e-11)
                print(f'{label:9s} {name} ({x0},{y0},{z0}) corners {val:+.12e} quadrature {q:+.12e}')
                assert abs(val - q) < 1e-9 * max(1, abs(q)), (val, q)


def cc(e):
    # The library's own value of pi; no M_PI, which strict C++17 does not promise. Whole powers as
    # products: pow() of the C library costs more than all the rest of a corner.
    import re
    code = sp.ccode(e).replace('M_1_PI', '(1.0 / kTruePi)').replace('M_PI', 'kTruePi')
    return re.sub(r'pow\((\w+), (\d+)\)', lambda m: '(' + '*'.join([m.group(1)] * int(m.group(2))) + ')', code)


def emit(path):
    lines = ['// Generated by tools/halfspace_kernels/derive_kernels.py; do not edit.',
             '// Corner functions of the stresses under a uniform unit load on a rectangle: the stress at',
             '// (x, y, z) is G(x - x1, y - y1) - G(x - x2, y - y1) - G(x - x1, y - y2) + G(x - x2, y - y2)',
             '// summed over the rectangle [x1, x2] x [y1, y2]; out[2k] is the part independent of nu,',
             '// out[2k + 1] the part proportional to nu, for k = xx, yy, zz, xy, xz, yz.']
    for loadF, loadH, fname in [(False, True, 'pressureCorner'), (True, False, 'tractionCorner')]:
        cf = corner_functions(loadF, loadH)
        exprs = []
        for a0, a1 in cf:
            exprs += [a0.subs(G, 1), a1.subs(G, 1)]
        rr, yp, xp, zm, tx, ty, sa = sp.symbols('r yp xp zm tx ty sa')
        rep = [(Rho(*A), rr), (Yp(*A), yp), (Xp(*A), xp), (Zm(*A), zm), (Tx(*A), tx), (Ty(*A), ty), (Sa(*A), sa)]
        exprs = [e.subs(rep) for e in exprs]
        repl, red = sp.cse(exprs, symbols=sp.numbered_symbols('t'))
        lines.append(f'inline void {fname}(const CornerTerms& c, double* out) {{')
        lines.append('    const double X = c.X, Y = c.Y, z = c.z, r = c.r, yp = c.yp, xp = c.xp, zm = c.zm, tx = c.tx, '
                     'ty = c.ty, sa = c.sa;')
        lines.append('    (void)X; (void)Y; (void)z; (void)r; (void)yp; (void)xp; (void)zm; (void)tx; (void)ty; (void)sa;')
        for s, e in repl:
            lines.append(f'    const double {s} = {cc(e)};')
        for i, e in enumerate(red):
            lines.append(f'    out[{i}] = {cc(e)};')
        lines.append('}')
    open(path, 'w').write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    if len(sys.argv) > 1 and sys.argv[1] == '--check':
        check()
    else:
        emit(sys.argv[1] if len(sys.argv) > 1 else 'halfspace/rectanglestresses_gen.inc')
