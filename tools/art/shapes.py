"""Solids for the contact sketches, built from Scene.grid surfaces.

All solids are placed so that the contact point is the world origin; body 1 lies
above (z > 0 near the contact), body 2 below. Each builder returns the screen
points that the labels of that body hang on.
"""

import math

from scene import X_COLOUR, Y_COLOUR

TWO_PI = 2.0 * math.pi


def ellipsoid(scene, base, a, b, c, pole, nu=48, nv=24, reach=14):
    """Ellipsoid with semi-axes a (x), b (y), c (z) touching the origin with its bottom
    (pole = 'bottom', body 1) or top (pole = 'top', body 2) pole. The principal sections
    through the pole are painted `reach` grid steps long."""
    s = -1.0 if pole == "bottom" else 1.0
    cz = c if pole == "bottom" else -c

    def f(i, j):
        u = TWO_PI * i / nu
        v = math.pi * j / nv
        return (a * math.sin(v) * math.cos(u), b * math.sin(v) * math.sin(u), cz + s * c * math.cos(v))

    sections = [
        ("i", 0, X_COLOUR, 0, reach),
        ("i", nu // 2, X_COLOUR, 0, reach),
        ("i", nu // 4, Y_COLOUR, 0, reach),
        ("i", 3 * nu // 4, Y_COLOUR, 0, reach),
    ]
    scene.grid(f, nu, nv, base, wrap_u=True, sections=sections, outward=lambda p: (p[0], p[1], p[2] - cz))
    return {
        "x+": scene.view.screen(f(0, reach)),
        "x-": scene.view.screen(f(nu // 2, reach)),
        "y+": scene.view.screen(f(nu // 4, reach)),
        "y-": scene.view.screen(f(3 * nu // 4, reach)),
    }


def revolution(scene, base, axis, radius_of, s0, s1, side, nu=48, nv=24, reach=8, caps=True, ring_reach=None):
    """Body of revolution about an axis parallel to x or y through (0, 0, -r(0)) for
    side 'below' (body 2, contact at the top) or (0, 0, r(0)) for 'above' (body 1).
    radius_of(s) gives the radius at axial position s in [s0, s1]; s = 0 must be a grid line.
    Paints the axial profile through the contact and the circumferential section."""
    ax = (1.0, 0.0, 0.0) if axis == "x" else (0.0, 1.0, 0.0)
    sd = (0.0, 1.0, 0.0) if axis == "x" else (1.0, 0.0, 0.0)
    r0 = radius_of(0.0)
    up = (0.0, 0.0, 1.0) if side == "below" else (0.0, 0.0, -1.0)
    centre = (0.0, 0.0, -r0) if side == "below" else (0.0, 0.0, r0)

    def at(s, r, theta):
        ct, st = math.cos(theta), math.sin(theta)
        return tuple(centre[k] + s * ax[k] + r * (ct * up[k] + st * sd[k]) for k in range(3))

    def s_of(j):
        return s0 + (s1 - s0) * j / nv

    def f(i, j):
        theta = -math.pi + TWO_PI * i / nu
        s = s_of(j)
        return at(s, radius_of(s), theta)

    j0 = int(round(-s0 * nv / (s1 - s0)))
    mid = nu // 2
    profile = X_COLOUR if axis == "y" else Y_COLOUR  # circumference lies across the axis
    along = X_COLOUR if axis == "x" else Y_COLOUR
    ring_reach = ring_reach or nu // 6
    sections = [
        ("i", mid, along, max(0, j0 - reach), min(nv, j0 + reach)),
        ("j", j0, profile, mid - ring_reach, mid + ring_reach),
    ]
    def radial(p):
        return tuple((p[k] - centre[k]) * (1.0 - ax[k]) for k in range(3))

    scene.grid(f, nu, nv, base, wrap_u=True, sections=sections, outward=radial)
    if caps:
        for s, sign in ((s0, -1.0), (s1, 1.0)):
            rr = radius_of(s)
            rim = [at(s, rr, -math.pi + TWO_PI * i / nu) for i in range(nu)]
            scene.flat(rim, base, tuple(sign * c for c in ax))
    return {
        "along+": scene.view.screen(f(mid, min(nv, j0 + reach))),
        "along-": scene.view.screen(f(mid, max(0, j0 - reach))),
        "ring+": scene.view.screen(f(mid + ring_reach, j0)),
        "ring-": scene.view.screen(f(mid - ring_reach, j0)),
        "end0": lambda theta: scene.view.screen(at(s0, radius_of(s0), theta)),
        "end1": lambda theta: scene.view.screen(at(s1, radius_of(s1), theta)),
    }


def torus(scene, base, plane, ring, tube, side, nu=64, nv=24, reach_ring=8, reach_tube=7):
    """A ring (chain link) in the plane x-z (plane='xz') or y-z ('yz'). For side 'above' its
    inner bottom touches the origin (body 1); for 'below' its inner top (body 2)."""
    e1 = (1.0, 0.0, 0.0) if plane == "xz" else (0.0, 1.0, 0.0)
    en = (0.0, 1.0, 0.0) if plane == "xz" else (1.0, 0.0, 0.0)
    inner = ring - tube
    if side == "above":
        centre, down = (0.0, 0.0, inner), (0.0, 0.0, -1.0)
    else:
        centre, down = (0.0, 0.0, -inner), (0.0, 0.0, 1.0)

    def f(i, j):
        theta = -math.pi + TWO_PI * i / nu
        psi = TWO_PI * j / nv
        k = ring + tube * math.cos(psi)
        d = [math.cos(theta) * down[m] + math.sin(theta) * e1[m] for m in range(3)]
        return tuple(centre[m] + k * d[m] + tube * math.sin(psi) * en[m] for m in range(3))

    mid, jc = nu // 2, nv // 2
    ring_colour = X_COLOUR if plane == "xz" else Y_COLOUR
    tube_colour = Y_COLOUR if plane == "xz" else X_COLOUR
    sections = [
        ("j", jc, ring_colour, mid - reach_ring, mid + reach_ring),
        ("i", mid, tube_colour, jc - reach_tube, jc + reach_tube),
    ]
    def out(p):
        q = [p[m] - centre[m] for m in range(3)]
        along_n = sum(q[m] * en[m] for m in range(3))
        q = [q[m] - along_n * en[m] for m in range(3)]
        length = math.sqrt(sum(c * c for c in q)) or 1.0
        return tuple(p[m] - (centre[m] + ring * q[m] / length) for m in range(3))

    scene.grid(f, nu, nv, base, wrap_u=True, wrap_v=True, sections=sections, outward=out)
    return {
        "ring+": scene.view.screen(f(mid + reach_ring, jc)),
        "ring-": scene.view.screen(f(mid - reach_ring, jc)),
        "tube+": scene.view.screen(f(mid, jc + reach_tube)),
        "tube-": scene.view.screen(f(mid, jc - reach_tube)),
    }


def block(scene, base, xs, ys, height_of, bottom, cut_base=None, sections=(), creases=()):
    """A block over the rectangle xs x ys (sample lists, ascending) whose top is z = height_of(x, y)
    and whose bottom is z = bottom. The front wall (y = ys[0]) gets `cut_base` as colour when
    the block is shown cut open there. Returns the top-surface point function."""
    nx, ny = len(xs) - 1, len(ys) - 1

    def top(i, j):
        return (xs[i], ys[j], height_of(xs[i], ys[j]))

    scene.grid(top, nx, ny, base, sections=sections, creases=creases, outward=lambda p: (0.0, 0.0, 1.0))
    levels = 4

    def wall(points, colour, out):
        n = len(points) - 1

        def w(i, j):
            x, y = points[i]
            h = height_of(x, y)
            return (x, y, h + (bottom - h) * j / levels)

        scene.grid(w, n, levels, colour, outward=lambda p: out)

    wall([(x, ys[0]) for x in xs], cut_base or base, (0.0, -1.0, 0.0))
    wall([(x, ys[-1]) for x in xs], base, (0.0, 1.0, 0.0))
    wall([(xs[0], y) for y in ys], base, (-1.0, 0.0, 0.0))
    wall([(xs[-1], y) for y in ys], base, (1.0, 0.0, 0.0))
    return top


def dimpled_block(scene, base, cut_base, half_width, depth_below, rim, hollow, top_z, n_theta=36, n_in=10, n_out=6):
    """Block with a spherical hollow of radius `hollow` whose lowest point is the origin and whose
    rim (radius `rim`) lies at z = top_z. The quarter x > 0, y < 0 (the corner towards the viewer)
    is cut away, so the face y = 0 shows the hollow's x profile and the face x = 0 its y profile."""
    w = half_width
    sweep = 1.5 * math.pi  # the top surface runs from theta = 0 round to theta = 270 degrees

    def h(rho):
        if rho >= rim:
            return top_z
        return hollow - math.sqrt(max(0.0, hollow * hollow - rho * rho))

    def boundary(theta):
        c, s = math.cos(theta), math.sin(theta)
        d = []
        if abs(c) > 1e-9:
            d.append(w / abs(c))
        if abs(s) > 1e-9:
            d.append(w / abs(s))
        return min(d)

    n_r = n_in + n_out

    def top(i, j):
        theta = sweep * i / n_theta
        if j <= n_in:
            rho = rim * j / n_in
        else:
            rho = rim + (boundary(theta) - rim) * (j - n_in) / n_out
        return (rho * math.cos(theta), rho * math.sin(theta), h(rho))

    scene.grid(top, n_theta, n_r, base, creases=[("j", n_in)], outward=lambda p: (0.0, 0.0, 1.0))
    levels = 4
    radial = [rim * k / n_in for k in range(n_in + 1)] + [rim + (w - rim) * k / n_out for k in range(1, n_out + 1)]

    def cut_face(point_at, out, colour):
        def g(i, j):
            rho = radial[i]
            hz = h(rho)
            return point_at(rho, hz + (depth_below - hz) * j / levels)

        scene.grid(g, len(radial) - 1, levels, cut_base, sections=[("j", 0, colour, 1, n_in - 1)], outward=lambda p: out)

    cut_face(lambda rho, z: (rho, 0.0, z), (0.0, -1.0, 0.0), X_COLOUR)
    cut_face(lambda rho, z: (0.0, -rho, z), (1.0, 0.0, 0.0), Y_COLOUR)

    def side(points, out):
        def g(i, j):
            x, y = points[i]
            return (x, y, top_z + (depth_below - top_z) * j / levels)

        scene.grid(g, len(points) - 1, levels, base, outward=lambda p: out)

    full = [-w + 2 * w * k / 12 for k in range(13)]
    half = [w * k / 6 for k in range(7)]
    side([(-w, y) for y in full], (-1.0, 0.0, 0.0))
    side([(x, w) for x in full], (0.0, 1.0, 0.0))
    side([(x, -w) for x in [-v for v in reversed(half)]], (0.0, -1.0, 0.0))
    side([(w, y) for y in half], (1.0, 0.0, 0.0))
    r = rim * 0.8
    return {
        "x": scene.view.screen((r, 0.0, h(r))),
        "y": scene.view.screen((0.0, -r, h(r))),
    }
