"""Tiny 2.5D sketch renderer: parametric solids -> flat-shaded SVG polygons.

Every surface is a grid of quads in world coordinates (x right, y away from the
viewer, z up; one unit = one pixel before projection). The scene is projected
orthographically from above-front, shaded with one light, and painted back to
front. Outlines (silhouettes, surface borders, creases) and the coloured
principal section lines are grid edges painted right after the nearest face next
to them, so the painter's order hides them where another body is in front.
Only SVG Tiny features are written (no markers, patterns or clip paths), so the
pictures render the same in QSvgRenderer and in librsvg.
"""

import math

OUTLINE = "#26303c"
X_COLOUR = "#c0302a"  # x direction and x radii
Y_COLOUR = "#23843a"  # y direction and y radii
Z_COLOUR = "#2a55b0"  # z direction, lengths
TEXT = "#1b2536"
FONT = "DejaVu Sans, Arial, Helvetica, sans-serif"

BODY1 = (236, 196, 132)  # warm brass for body 1
BODY2 = (178, 190, 204)  # cool steel for body 2
CUT2 = (214, 221, 230)  # section face of a cut-open body 2


def norm(v):
    length = math.sqrt(v[0] ** 2 + v[1] ** 2 + v[2] ** 2)
    if length < 1e-12:
        return (0.0, 0.0, 0.0)
    return (v[0] / length, v[1] / length, v[2] / length)


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def fmt(v):
    s = "%.1f" % v
    return "0.0" if s == "-0.0" else s


def colour(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(c)))) for c in rgb)


class View:
    """Orthographic view: turn about z by `azimuth`, then look down by `elevation` (degrees)."""

    def __init__(self, azimuth=-28.0, elevation=22.0, origin=(120.0, 95.0)):
        self.ca = math.cos(math.radians(azimuth))
        self.sa = math.sin(math.radians(azimuth))
        self.ce = math.cos(math.radians(elevation))
        self.se = math.sin(math.radians(elevation))
        self.ox, self.oy = origin
        # Unit vector from the scene towards the viewer, in world coordinates.
        self.to_viewer = norm(self.unproject_dir((0.0, -1.0, 0.0)))

    def rotate(self, p):
        x = p[0] * self.ca - p[1] * self.sa
        y = p[0] * self.sa + p[1] * self.ca
        return x, y, p[2]

    def unproject_dir(self, d):
        # Inverse of rotate + tilt for a direction given in view coordinates (x, depth, up).
        x, depth, up = d
        y = depth * self.ce + up * self.se
        z = -depth * self.se + up * self.ce
        return (x * self.ca + y * self.sa, -x * self.sa + y * self.ca, z)

    def project(self, p):
        """Screen x, screen y (down) and depth (larger = farther) of a world point."""
        x, y, z = self.rotate(p)
        up = z * self.ce + y * self.se
        depth = y * self.ce - z * self.se
        return self.ox + x, self.oy - up, depth

    def screen(self, p):
        sx, sy, _ = self.project(p)
        return sx, sy


LIGHT = norm((-0.45, -0.55, 0.85))


class Scene:
    def __init__(self, view, width, height):
        self.view = view
        self.width = width
        self.height = height
        self.items = []  # (depth, order, svg text)
        self.overlay = []  # svg text painted last, in order
        self.counter = 0

    def _add(self, depth, svg):
        self.counter += 1
        self.items.append((depth, self.counter, svg))

    def shade(self, base, normal):
        v = self.view.to_viewer
        if dot(normal, v) < 0:
            normal = (-normal[0], -normal[1], -normal[2])
        diffuse = max(0.0, dot(normal, LIGHT))
        half = norm((LIGHT[0] + v[0], LIGHT[1] + v[1], LIGHT[2] + v[2]))
        specular = max(0.0, dot(normal, half)) ** 24
        k = 0.66 + 0.42 * diffuse
        rgb = [c * k for c in base]
        rgb = [c + (255 - c) * 0.55 * specular for c in rgb]
        return colour(rgb)

    def grid(self, f, nu, nv, base, wrap_u=False, wrap_v=False, sections=(), creases=(), border=True, outward=None):
        """Add the surface f(i, j) -> world point on an (nu+1) x (nv+1) grid of indices.

        sections: (axis, index, colour, lo, hi): paint grid line `axis` == index (axis 'i' or 'j')
                  between the other index lo..hi in the colour (a principal section line).
        creases:  (axis, index): grid lines painted as outlines (sharp edges inside the grid).
        outward:  function(point) -> a direction out of the solid there; faces turned away
                  from the viewer are then left out (they are hidden by the solid itself).
        """
        pts = [[f(i, j) for j in range(nv + 1)] for i in range(nu + 1)]
        proj = [[self.view.project(p) for p in row] for row in pts]
        v = self.view.to_viewer
        face_depth = {}
        face_side = {}
        for i in range(nu):
            for j in range(nv):
                a, b, c, d = pts[i][j], pts[i + 1][j], pts[i + 1][j + 1], pts[i][j + 1]
                n = norm(cross(sub(c, a), sub(d, b)))
                quad = [proj[i][j], proj[i + 1][j], proj[i + 1][j + 1], proj[i][j + 1]]
                depth = sum(q[2] for q in quad) / 4.0
                face_depth[(i, j)] = depth
                face_side[(i, j)] = dot(n, v)
                if n == (0.0, 0.0, 0.0):
                    continue
                if outward is not None:
                    centre = tuple((a[k] + b[k] + c[k] + d[k]) / 4.0 for k in range(3))
                    if dot(n, outward(centre)) < 0:
                        n = (-n[0], -n[1], -n[2])
                    if dot(n, v) < -0.02:
                        continue
                fill = self.shade(base, n)
                # Each face grows by a fraction of a pixel so that neighbours overlap and no
                # background shines through the anti-aliased seams.
                mx = sum(q[0] for q in quad) / 4.0
                my = sum(q[1] for q in quad) / 4.0
                grown = []
                for q in quad:
                    dx, dy = q[0] - mx, q[1] - my
                    gx = 0.0 if abs(dx) < 1e-6 else math.copysign(0.4, dx)
                    gy = 0.0 if abs(dy) < 1e-6 else math.copysign(0.4, dy)
                    grown.append((q[0] + gx, q[1] + gy))
                coords = " ".join("%s,%s" % (fmt(q[0]), fmt(q[1])) for q in grown)
                self._add(depth, '<polygon points="%s" fill="%s"/>' % (coords, fill))

        def faces_of_edge(axis, i, j):
            # Edge along j at fixed i (axis 'i'): between j and j+1; neighbours (i-1, j) and (i, j).
            if axis == "i":
                cand = [(i - 1, j), (i, j)]
                if wrap_u:
                    cand = [((i - 1) % nu, j), (i % nu, j)]
            else:
                cand = [(i, j - 1), (i, j)]
                if wrap_v:
                    cand = [(i, (j - 1) % nv), (i, j % nv)]
            return [c for c in cand if c in face_depth]

        def edge(axis, i, j, stroke, width, kind):
            if axis == "i":
                p, q = proj[i][j], proj[i][j + 1]
            else:
                p, q = proj[i][j], proj[i + 1][j]
            if abs(p[0] - q[0]) + abs(p[1] - q[1]) < 1e-6:
                return
            faces = faces_of_edge(axis, i, j)
            if not faces:
                return
            if kind == "silhouette":
                sides = [face_side[c] for c in faces]
                if len(sides) == 2 and (sides[0] > 0) == (sides[1] > 0):
                    return
            # Painted after every face of this surface that touches either end of the edge, so
            # that the neighbours' overlap does not nibble gaps into the line.
            ends = [(i, j), (i, j + 1)] if axis == "i" else [(i, j), (i + 1, j)]
            touching = set(faces)
            for a, b in ends:
                for da in (-1, 0):
                    for db in (-1, 0):
                        fa, fb = a + da, b + db
                        if wrap_u:
                            fa %= nu
                        if wrap_v:
                            fb %= nv
                        if (fa, fb) in face_depth:
                            touching.add((fa, fb))
            depth = min(face_depth[c] for c in touching) - 1e-3
            self._add(
                depth,
                '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
                % (fmt(p[0]), fmt(p[1]), fmt(q[0]), fmt(q[1]), stroke, width),
            )

        # Silhouettes and borders.
        for i in range(nu if wrap_u else nu + 1):
            for j in range(nv):
                on_border = (i == 0 or i == nu) and not wrap_u
                if on_border and border:
                    edge("i", i, j, OUTLINE, 0.9, "border")
                elif not on_border:
                    edge("i", i, j, OUTLINE, 0.9, "silhouette")
        for j in range(nv if wrap_v else nv + 1):
            for i in range(nu):
                on_border = (j == 0 or j == nv) and not wrap_v
                if on_border and border:
                    edge("j", i, j, OUTLINE, 0.9, "border")
                elif not on_border:
                    edge("j", i, j, OUTLINE, 0.9, "silhouette")
        for axis, index in creases:
            count = nv if axis == "i" else nu
            for k in range(count):
                if axis == "i":
                    edge("i", index, k, OUTLINE, 0.9, "border")
                else:
                    edge("j", k, index, OUTLINE, 0.9, "border")
        for axis, index, stroke, lo, hi in sections:
            for k in range(lo, hi):
                if axis == "i":
                    edge("i", index, k, stroke, 1.6, "border")
                else:
                    edge("j", k, index, stroke, 1.6, "border")
        return pts

    def flat(self, points, base, outward):
        """A plane face (a cylinder's end) as one polygon with its outline, left out when it
        faces away from the viewer."""
        v = self.view.to_viewer
        if dot(outward, v) < -0.02:
            return
        proj = [self.view.project(p) for p in points]
        depth = sum(q[2] for q in proj) / len(proj)
        fill = self.shade(base, outward)
        coords = " ".join("%s,%s" % (fmt(q[0]), fmt(q[1])) for q in proj)
        self._add(depth, '<polygon points="%s" fill="%s" stroke="%s" stroke-width="0.9" stroke-linejoin="round"/>'
                  % (coords, fill, OUTLINE))

    # ---- overlay drawing (2D, painted after all bodies) ----

    def line(self, p, q, stroke=TEXT, width=0.9, dash=None):
        extra = ' stroke-dasharray="%s"' % dash if dash else ""
        self.overlay.append(
            '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="round"%s/>'
            % (fmt(p[0]), fmt(p[1]), fmt(q[0]), fmt(q[1]), stroke, width, extra)
        )

    def arrow(self, p, q, stroke=TEXT, width=1.0, head=5.0, both=False):
        """Straight arrow from p to q (screen points) with a filled head at q."""
        self.line(p, q, stroke, width)
        self.overlay.append(arrow_head(p, q, stroke, head))
        if both:
            self.overlay.append(arrow_head(q, p, stroke, head))

    def text(self, p, s, fill=TEXT, size=11, anchor="middle", weight="normal", italic=False):
        style = ' font-style="italic"' if italic else ""
        self.overlay.append(
            '<text x="%s" y="%s" font-family="%s" font-size="%s" font-weight="%s" text-anchor="%s" fill="%s"%s>%s</text>'
            % (fmt(p[0]), fmt(p[1]), FONT, size, weight, anchor, fill, style, s)
        )

    def label(self, target, at, s, fill, size=13, anchor="middle"):
        """A text at `at` with a thin leader line to the screen point `target`."""
        ty = at[1] - size * 0.35
        # Leader ends a little short of the text so the two never touch.
        dx, dy = target[0] - at[0], target[1] - ty
        length = math.hypot(dx, dy)
        if length > size:
            start = (at[0] + dx * (size * 0.9) / length, ty + dy * (size * 0.9) / length)
            self.line(start, target, fill, 0.8)
        self.overlay.append(
            '<circle cx="%s" cy="%s" r="1.6" fill="%s"/>' % (fmt(target[0]), fmt(target[1]), fill)
        )
        self.text(at, s, fill, size, anchor, "bold")

    def triad(self, origin_world, length=18.0, at=None, labels=True):
        """x, y, z direction arrows drawn at screen point `at` (directions from the view)."""
        o = self.view.screen((0, 0, 0))
        for axis, stroke, name in (((1, 0, 0), X_COLOUR, "x"), ((0, 1, 0), Y_COLOUR, "y"), ((0, 0, 1), Z_COLOUR, "z")):
            tip = self.view.screen(tuple(length * c for c in axis))
            d = (tip[0] - o[0], tip[1] - o[1])
            q = (at[0] + d[0], at[1] + d[1])
            self.arrow(at, q, stroke, 1.3, 4.5)
            if labels:
                ln = math.hypot(d[0], d[1])
                lp = (q[0] + d[0] / ln * 7, q[1] + d[1] / ln * 7 + 4)
                self.text(lp, name, stroke, 12, "middle", "bold", True)

    def svg(self, title):
        body = [svg for _, _, svg in sorted(self.items, key=lambda t: (-t[0], t[1]))]
        head = (
            '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="%d" height="%d" '
            'viewBox="0 0 %d %d">\n<title>%s</title>\n' % (self.width, self.height, self.width, self.height, title)
        )
        return head + "\n".join(body + self.overlay) + "\n</svg>\n"


def arrow_head(p, q, fill, size=5.0):
    dx, dy = q[0] - p[0], q[1] - p[1]
    length = math.hypot(dx, dy)
    if length < 1e-9:
        return ""
    ux, uy = dx / length, dy / length
    bx, by = q[0] - ux * size, q[1] - uy * size
    w = size * 0.42
    pts = [(q[0], q[1]), (bx - uy * w, by + ux * w), (bx + uy * w, by - ux * w)]
    return '<polygon points="%s" fill="%s"/>' % (" ".join("%s,%s" % (fmt(a), fmt(b)) for a, b in pts), fill)
