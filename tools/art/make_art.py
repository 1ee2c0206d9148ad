#!/usr/bin/env python3
"""Writes Calvoro's pictures as SVG into resources/sketches, resources/icons and
resources/legends. Run from anywhere: python3 tools/art/make_art.py

The contact sketches are 2.5D scenes (see scene.py); body 1 is drawn above body 2,
x radii and the x direction in red, y radii and the y direction in green.
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import flat  # noqa: E402
import shapes  # noqa: E402
from scene import (  # noqa: E402
    BODY1,
    BODY2,
    CUT2,
    OUTLINE,
    TEXT,
    X_COLOUR,
    Y_COLOUR,
    Z_COLOUR,
    Scene,
    View,
)

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RES = os.path.join(ROOT, "resources")

# Natural size of a contact sketch in pixels (the picture box scales it).
SKETCH_W, SKETCH_H = 240, 180


def write(folder, name, text):
    path = os.path.join(RES, folder, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def new_sketch(origin=(118.0, 100.0), azimuth=-28.0, elevation=22.0):
    return Scene(View(azimuth, elevation, origin), SKETCH_W, SKETCH_H)


def finish(scene, name, title):
    scene.triad(None, 18.0, at=(22.0, 160.0))
    write("sketches", name + ".svg", scene.svg(title))


def offset(p, dx, dy):
    return (p[0] + dx, p[1] + dy)


# ---------------------------------------------------------------- point contacts


def groove_height(radius, top):
    """Profile of a cylindrical groove of `radius` whose bottom is z = 0, cut off at z = top."""
    half = math.sqrt(radius * radius - (radius - top) ** 2)

    def h(x, y):
        if abs(x) >= half:
            return top
        return radius - math.sqrt(radius * radius - x * x)

    return h, half


def samples(lo, hi, n, extra=()):
    xs = {round(lo + (hi - lo) * k / n, 6) for k in range(n + 1)}
    xs.update(round(e, 6) for e in extra)
    return sorted(xs)


def ball(s, radius, reach=9):
    return shapes.ellipsoid(s, BODY1, radius, radius, radius, "bottom", nu=48, nv=24, reach=round(reach * 4 / 3))


def sketch_bolbol():
    s = new_sketch(origin=(120.0, 92.0))
    lo = shapes.ellipsoid(s, BODY2, 58.0, 46.0, 40.0, "top", nu=56, nv=28, reach=10)
    up = shapes.ellipsoid(s, BODY1, 36.0, 30.0, 34.0, "bottom", nu=48, nv=24, reach=9)
    s.label(up["x+"], offset(up["x+"], 42, -24), "R1x", X_COLOUR)
    s.label(up["y-"], offset(up["y-"], -50, -30), "R1y", Y_COLOUR)
    s.label(lo["x+"], offset(lo["x+"], 34, 14), "R2x", X_COLOUR)
    s.label(lo["y-"], offset(lo["y-"], -34, 26), "R2y", Y_COLOUR)
    finish(s, "BolBol", "Convex body on convex body")


def sketch_bolzadel():
    # Seen more from the side than the other sketches, so that the groove along y shows.
    s = new_sketch(origin=(122.0, 88.0), azimuth=-62.0, elevation=26.0)
    rc, rg = 28.0, 62.0

    def r(x):
        return rc + rg - math.sqrt(rg * rg - x * x)

    # A roller with a groove along y: concave in y (R2y < 0), convex around its axis (R2x).
    lo = shapes.revolution(s, BODY2, "y", r, -40.0, 40.0, "below", nu=40, nv=20, reach=9)
    up = ball(s, 26.0, reach=7)
    s.label(up["x+"], offset(up["x+"], 40, -26), "R1x", X_COLOUR)
    s.label(up["y-"], offset(up["y-"], -48, -30), "R1y", Y_COLOUR)
    s.label(lo["ring+"], offset(lo["ring+"], 36, 18), "R2x", X_COLOUR)
    s.label(lo["along-"], offset(lo["along-"], -58, -8), "R2y", Y_COLOUR)
    finish(s, "BolZadel", "Convex body on a saddle")


def sketch_bolhol():
    s = new_sketch(origin=(130.0, 100.0))
    hollow, top = 46.0, 20.0
    lo = shapes.dimpled_block(s, BODY2, CUT2, 66.0, -30.0, math.sqrt(hollow**2 - (hollow - top) ** 2), hollow, top)
    up = ball(s, 18.0, reach=7)
    s.label(up["x+"], offset(up["x+"], 50, -44), "R1x", X_COLOUR)
    s.label(up["y-"], offset(up["y-"], -56, -50), "R1y", Y_COLOUR)
    s.label(lo["x"], offset(lo["x"], 44, 34), "R2x", X_COLOUR)
    s.label(lo["y"], offset(lo["y"], -62, 40), "R2y", Y_COLOUR)
    finish(s, "BolHol", "Convex body in a hollow")


def sketch_zadeloring():
    s = new_sketch(origin=(120.0, 90.0))
    lo = shapes.torus(s, BODY2, "xz", 34.0, 9.0, "below")
    up = shapes.torus(s, BODY1, "yz", 34.0, 9.0, "above")
    s.label(up["ring-"], offset(up["ring-"], -62, -30), "R1y", Y_COLOUR)
    s.label(up["tube+"], offset(up["tube+"], 62, -44), "R1x", X_COLOUR)
    s.label(lo["ring+"], offset(lo["ring+"], 60, 10), "R2x", X_COLOUR)
    s.label(lo["tube-"], offset(lo["tube-"], -64, 34), "R2y", Y_COLOUR)
    finish(s, "ZadelOring", "Saddle on saddle")


def sketch_bolcil():
    s = new_sketch(origin=(120.0, 86.0))

    lo = shapes.revolution(s, BODY2, "y", lambda y: 32.0, -70.0, 70.0, "below", nu=40, nv=20, reach=0)
    up = ball(s, 30.0, reach=7)
    s.label(up["x+"], offset(up["x+"], 44, -28), "R1x", X_COLOUR)
    s.label(up["y-"], offset(up["y-"], -50, -30), "R1y", Y_COLOUR)
    s.label(lo["ring+"], offset(lo["ring+"], 34, 22), "R2x", X_COLOUR)
    finish(s, "BolCil", "Ball on a cylinder")


def groove_block(s, radius, top, half_width, length, depth, y0=0.0):
    h, half = groove_height(radius, top)
    xs = samples(-half_width, half_width, 12, [-half, half] + [half * k / 8 for k in range(-8, 9)])
    ys = samples(y0, y0 + length, 8)
    i_lo, i_hi = xs.index(round(-half, 6)), xs.index(round(half, 6))
    shapes.block(
        s,
        BODY2,
        xs,
        ys,
        h,
        depth,
        cut_base=CUT2,
        sections=[("j", 0, X_COLOUR, i_lo + 1, i_hi - 1)],
        creases=[("i", i_lo), ("i", i_hi)],
    )
    return h, half


def sketch_bolpijp():
    s = new_sketch(origin=(122.0, 104.0))
    h, half = groove_block(s, 46.0, 20.0, 66.0, 80.0, -32.0)
    up = ball(s, 30.0, reach=7)
    s.label(up["x+"], offset(up["x+"], 44, -34), "R1x", X_COLOUR)
    s.label(up["y-"], offset(up["y-"], -52, -40), "R1y", Y_COLOUR)
    p = s.view.screen((half * 0.8, 0.0, h(half * 0.8, 0.0)))
    s.label(p, offset(p, 40, 40), "R2x", X_COLOUR)
    finish(s, "BolPijp", "Ball in a pipe")


def sketch_cilzadel():
    s = new_sketch(origin=(120.0, 90.0))
    rc, rg = 26.0, 46.0

    def r(x):
        return rc - rg + math.sqrt(rg * rg - x * x)

    lo = shapes.revolution(s, BODY2, "y", lambda y: 24.0, -70.0, 70.0, "below", nu=36, nv=20, reach=0)
    # Body 1: a grooved wheel on its axis along x; the groove is concave in x.
    up = shapes.revolution(s, BODY1, "x", lambda x: rc + rg - math.sqrt(rg * rg - x * x), -24.0, 24.0, "above", nu=40, nv=14, reach=6)
    s.label(up["along+"], offset(up["along+"], 46, -30), "R1x", X_COLOUR)
    s.label(up["ring-"], offset(up["ring-"], -44, -36), "R1y", Y_COLOUR)
    s.label(lo["ring+"], offset(lo["ring+"], 34, 24), "R2x", X_COLOUR)
    finish(s, "CilZadel", "Cylinder on a saddle")


def sketch_bolplat():
    s = new_sketch(origin=(120.0, 88.0))
    xs = samples(-72.0, 72.0, 16)
    ys = samples(-60.0, 70.0, 14)
    shapes.block(s, BODY2, xs, ys, lambda x, y: 0.0, -18.0)
    up = ball(s, 34.0, reach=7)
    s.label(up["x+"], offset(up["x+"], 44, -30), "R1x", X_COLOUR)
    s.label(up["y-"], offset(up["y-"], -52, -34), "R1y", Y_COLOUR)
    finish(s, "BolPlat", "Ball on a plane")


def sketch_cilcilhaaks():
    s = new_sketch(origin=(120.0, 92.0))
    lo = shapes.revolution(s, BODY2, "x", lambda x: 26.0, -78.0, 78.0, "below", nu=36, nv=20, reach=0)
    up = shapes.revolution(s, BODY1, "y", lambda y: 24.0, -60.0, 60.0, "above", nu=36, nv=20, reach=0)
    s.label(up["ring+"], offset(up["ring+"], 44, -28), "R1x", X_COLOUR)
    s.label(lo["ring-"], offset(lo["ring-"], -46, 32), "R2y", Y_COLOUR)
    finish(s, "CilCilHaaks", "Crossed cylinders")


# ---------------------------------------------------------------- line contacts


def length_dimension(s, x, z, length, text_dx=10, text_dy=4):
    """Dimension line for the contact length L along y, drawn beside the bodies at (x, z)."""
    a = s.view.screen((x, 0.0, z))
    b = s.view.screen((x, length, z))
    s.arrow(a, b, Z_COLOUR, 1.0, 5.0, both=True)
    for p in (a, b):
        s.line((p[0] - 3, p[1] + 3), (p[0] + 3, p[1] - 3), Z_COLOUR, 1.0)
    mid = ((a[0] + b[0]) / 2 + text_dx, (a[1] + b[1]) / 2 + text_dy)
    s.text(mid, "L", Z_COLOUR, 13, "start", "bold", True)


def contact_inset(s, centre, radius, k_upper, k_lower, target):
    """Magnified view of the contact strip at the front end: the two profiles meet over
    the width 2b; a dimension marks the half width b."""
    cx, cy = centre
    b = radius * 0.34
    n = 48

    def zu(x):
        return k_upper * (x * x - b * b) if abs(x) > b else 0.0

    def zl(x):
        return -k_lower * (x * x - b * b) if abs(x) > b else 0.0

    def clip(h, x):
        top = math.sqrt(max(0.0, radius * radius - x * x))
        return max(-top, min(top, h))

    xs = [-radius + 2 * radius * k / n for k in range(n + 1)]
    upper = [(x, clip(zu(x), x)) for x in xs] + [
        (radius * math.cos(t), radius * math.sin(t)) for t in [math.pi * k / n for k in range(n + 1)]
    ]
    lower = [(x, clip(zl(x), x)) for x in xs] + [
        (radius * math.cos(t), -radius * math.sin(t)) for t in [math.pi * k / n for k in range(n + 1)]
    ]

    def poly(points, fill):
        pts = " ".join("%.1f,%.1f" % (cx + x, cy - z) for x, z in points)
        s.overlay.append('<polygon points="%s" fill="%s" stroke="%s" stroke-width="0.9"/>' % (pts, fill, OUTLINE))

    s.line(target, (cx + radius * 0.55, cy + radius * 0.83), OUTLINE, 0.8, "3,2")
    s.overlay.append(
        '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#ffffff" stroke="%s" stroke-width="1"/>' % (cx, cy, radius, OUTLINE)
    )
    poly(upper, "#f0d3a4")
    poly(lower, "#cbd4df")
    s.overlay.append(
        '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="none" stroke="%s" stroke-width="1.2"/>' % (cx, cy, radius, OUTLINE)
    )
    s.line((cx, cy - 9), (cx, cy + radius * 0.55), Z_COLOUR, 0.8, "2,2")
    s.line((cx + b, cy - 4), (cx + b, cy + radius * 0.55), Z_COLOUR, 0.8)
    y = cy + radius * 0.45
    s.arrow((cx, y), (cx + b, y), Z_COLOUR, 1.0, 4.0, both=True)
    s.text((cx + b / 2, y - 3), "b", Z_COLOUR, 13, "middle", "bold", True)
    s.overlay.append(
        '<circle cx="%.1f" cy="%.1f" r="1.8" fill="%s"/>' % (target[0], target[1], Z_COLOUR)
    )


def sketch_line(name, title, lower):
    s = new_sketch(origin=(96.0, 102.0))
    length = 80.0
    if lower == "cylinder":
        lo = shapes.revolution(s, BODY2, "y", lambda y: 28.0, 0.0, length, "below", nu=40, nv=12, reach=0)
        p = lo["end0"](math.radians(-60))
        s.label(p, offset(p, -40, 10), "R2x", X_COLOUR)
        k_lower = 0.015
        length_dimension(s, 40.0, -28.0, length)
    elif lower == "pipe":
        h, half = groove_block(s, 36.0, 20.0, 52.0, length, -24.0)
        p = s.view.screen((half * 0.8, 0.0, h(half * 0.8, 0.0)))
        s.label(p, offset(p, 24, 50), "R2x", X_COLOUR)
        k_lower = -0.008
        length_dimension(s, 60.0, -24.0, length)
    else:
        shapes.block(s, BODY2, samples(-58.0, 58.0, 14), samples(0.0, length, 10), lambda x, y: 0.0, -18.0)
        k_lower = 0.0
        length_dimension(s, 64.0, -18.0, length)
    up = shapes.revolution(s, BODY1, "y", lambda y: 21.0, 0.0, length, "above", nu=36, nv=12, reach=0)
    p = up["end0"](math.radians(-50))
    s.label(p, offset(p, -32, -30), "R1x", X_COLOUR)
    contact_inset(s, (204.0, 36.0), 33.0, 0.018, k_lower, s.view.screen((0.0, 0.0, 0.0)))
    finish(s, name, title)


def sketch_cilcil():
    sketch_line("CilCil", "Parallel cylinders", "cylinder")


def sketch_cilpijp():
    sketch_line("CilPijp", "Cylinder in a pipe", "pipe")


def sketch_cilplat():
    sketch_line("CilPlat", "Cylinder on a plane", "plane")


SKETCHES = [
    sketch_bolbol,
    sketch_bolzadel,
    sketch_bolhol,
    sketch_zadeloring,
    sketch_bolcil,
    sketch_bolpijp,
    sketch_cilzadel,
    sketch_bolplat,
    sketch_cilcilhaaks,
    sketch_cilcil,
    sketch_cilpijp,
    sketch_cilplat,
]


def main():
    for make in SKETCHES:
        make()
    for name, make in flat.LEGENDS.items():
        write("legends", name + ".svg", make())
    for name, make in flat.ICONS.items():
        write("icons", name + ".svg", make())


if __name__ == "__main__":
    main()
