"""Calvoro's flat pictures: button icons, message icons, legends and the angle picture.

Plain SVG Tiny written by hand (gradients, paths, text; no markers or filters), in the
colours of the contact sketches.
"""

import math

from scene import FONT, OUTLINE, TEXT, X_COLOUR, Y_COLOUR, Z_COLOUR, arrow_head

BRASS = "#ecc484"
BRASS_DARK = "#a8742c"
STEEL = "#b2becc"
STEEL_DARK = "#56687e"
PRESSURE = "#f6d9a8"
BLUE = "#2a63c4"


def svg(width, height, title, body):
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="%d" height="%d" '
        'viewBox="0 0 %d %d">\n<title>%s</title>\n%s\n</svg>\n' % (width, height, width, height, title, body)
    )


def text(x, y, s, fill=TEXT, size=11, anchor="middle", weight="bold", italic=False):
    style = ' font-style="italic"' if italic else ""
    return '<text x="%g" y="%g" font-family="%s" font-size="%g" font-weight="%s" text-anchor="%s" fill="%s"%s>%s</text>' % (
        x,
        y,
        FONT,
        size,
        weight,
        anchor,
        fill,
        style,
        s,
    )


def line(p, q, stroke=TEXT, width=1.0, dash=None):
    extra = ' stroke-dasharray="%s"' % dash if dash else ""
    return '<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="%g" stroke-linecap="round"%s/>' % (
        p[0],
        p[1],
        q[0],
        q[1],
        stroke,
        width,
        extra,
    )


def arrow(p, q, stroke=TEXT, width=1.2, head=6.0, both=False):
    parts = [line(p, q, stroke, width), arrow_head(p, q, stroke, head)]
    if both:
        parts.append(arrow_head(q, p, stroke, head))
    return "\n".join(parts)


def gradient(ident, top, bottom, x2="0", y2="1"):
    return (
        '<defs><linearGradient id="%s" x1="0" y1="0" x2="%s" y2="%s">'
        '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient></defs>'
        % (ident, x2, y2, top, bottom)
    )


def radial(ident, inner, outer, cx="0.35", cy="0.3", r="0.75"):
    return (
        '<defs><radialGradient id="%s" cx="%s" cy="%s" r="%s">'
        '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></radialGradient></defs>'
        % (ident, cx, cy, r, inner, outer)
    )


# ------------------------------------------------------------------ legends


def contact_legend(kind):
    """Top view of the contact area with its semi-axes: x to the right, y upwards."""
    w, h = 110, 72
    cx, cy = 50.0, 38.0
    parts = [gradient("p", "#fbe6c2", "#efc88a")]
    # Axes through the centre.
    parts.append(arrow((6, cy), (98, cy), X_COLOUR, 1.1, 6))
    parts.append(text(103, cy + 4, "x", X_COLOUR, 12, "middle", "bold", True))
    parts.append(arrow((cx, 70), (cx, 2), Y_COLOUR, 1.1, 6))
    parts.append(text(cx + 10, 10, "y", Y_COLOUR, 12, "middle", "bold", True))
    if kind == "line":
        half, length = 8.0, 52.0
        parts.insert(
            1,
            '<rect x="%g" y="%g" width="%g" height="%g" fill="url(#p)" stroke="%s" stroke-width="1.1"/>'
            % (cx - half, cy - length / 2, 2 * half, length, OUTLINE),
        )
        y = cy - length / 2 + 8
        parts.append(arrow((cx, y), (cx + half, y), Z_COLOUR, 1.0, 4, both=False))
        parts.append(text(cx + half + 7, y + 4, "b", Z_COLOUR, 12, "middle", "bold", True))
        # Length L beside the strip.
        x = cx - half - 10
        parts.append(arrow((x, cy - length / 2), (x, cy + length / 2), Z_COLOUR, 1.0, 5, both=True))
        parts.append(line((x - 4, cy - length / 2), (cx - half - 2, cy - length / 2), Z_COLOUR, 0.7))
        parts.append(line((x - 4, cy + length / 2), (cx - half - 2, cy + length / 2), Z_COLOUR, 0.7))
        parts.append(text(x - 8, cy + 14, "L", Z_COLOUR, 12, "middle", "bold", True))
        return svg(w, h, "Line contact: half width b, length L", "\n".join(parts))
    if kind == "circle":
        rx = ry = 24.0
    elif kind == "xa":
        rx, ry = 36.0, 20.0
    else:
        rx, ry = 18.0, 27.0
    parts.insert(
        1,
        '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="url(#p)" stroke="%s" stroke-width="1.1"/>'
        % (cx, cy, rx, ry, OUTLINE),
    )
    if kind == "circle":
        d = rx / math.sqrt(2)
        parts.append(arrow((cx, cy), (cx + d, cy - d), TEXT, 1.1, 5))
        parts.append(text(cx + d * 0.5 - 7, cy - d * 0.5 - 4, "a", TEXT, 12, "middle", "bold", True))
        title = "Circular contact: radius a"
    elif kind == "xa":
        parts.append(arrow((cx, cy + 1), (cx + rx, cy + 1), TEXT, 1.1, 5))
        parts.append(text(cx + rx / 2 + 2, cy + 14, "a", TEXT, 12, "middle", "bold", True))
        parts.append(arrow((cx - 1, cy), (cx - 1, cy - ry), TEXT, 1.1, 5))
        parts.append(text(cx - 8, cy - ry / 2 + 4, "b", TEXT, 12, "middle", "bold", True))
        title = "Elliptic contact: semi-axis a along x, b along y"
    else:
        parts.append(arrow((cx - 1, cy), (cx - 1, cy - ry), TEXT, 1.1, 5))
        parts.append(text(cx - 8, cy - ry / 2 + 4, "a", TEXT, 12, "middle", "bold", True))
        parts.append(arrow((cx, cy + 1), (cx + rx, cy + 1), TEXT, 1.1, 5))
        parts.append(text(cx + rx / 2 + 1, cy + 14, "b", TEXT, 12, "middle", "bold", True))
        title = "Elliptic contact: semi-axis a along y, b along x"
    return svg(w, h, title, "\n".join(parts))


def slip_legend(kind):
    """Contact area with the direction of the sliding traction (thick arrow)."""
    w = h = 60
    cx, cy = 30.0, 30.0
    rx, ry = {"circle": (17, 17), "x": (12, 21), "y": (21, 12)}[kind]
    parts = [
        gradient("p", "#fbe6c2", "#efc88a"),
        '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="url(#p)" stroke="%s" stroke-width="1"/>' % (cx, cy, rx, ry, OUTLINE),
    ]
    red = "#c0302a"
    if kind == "y":
        parts.append(arrow((cx, cy + 24), (cx, cy - 25), red, 3.0, 10))
        title = "Sliding traction along y"
    else:
        parts.append(arrow((cx - 25, cy), (cx + 25, cy), red, 3.0, 10))
        title = "Sliding traction along x"
    return svg(w, h, title, "\n".join(parts))


def xy_coord():
    """Coordinate legend: x to the right, y upwards, z out of the paper towards body 1."""
    w, h = 64, 64
    o = (18.0, 46.0)
    parts = [
        arrow(o, (56, o[1]), X_COLOUR, 1.4, 7),
        text(57, o[1] + 14, "x", X_COLOUR, 12, "middle", "bold", True),
        arrow(o, (o[0], 7), Y_COLOUR, 1.4, 7),
        text(o[0] + 10, 12, "y", Y_COLOUR, 12, "middle", "bold", True),
        '<circle cx="%g" cy="%g" r="5" fill="#ffffff" stroke="%s" stroke-width="1.3"/>' % (o[0], o[1], Z_COLOUR),
        '<circle cx="%g" cy="%g" r="1.8" fill="%s"/>' % (o[0], o[1], Z_COLOUR),
        text(o[0] - 9, o[1] + 15, "z", Z_COLOUR, 12, "middle", "bold", True),
    ]
    return svg(w, h, "Coordinates: x, y in the contact plane, z towards body 1", "\n".join(parts))


def axis_arrow(direction):
    if direction == "up":
        return svg(10, 22, "Arrow up", arrow((5, 20), (5, 2.5), TEXT, 1.4, 7))
    return svg(22, 10, "Arrow right", arrow((2, 5), (19.5, 5), TEXT, 1.4, 7))


def angle_picture():
    """Top view of the principal x directions of body 1 and body 2 and the angle between them."""
    w, h = 64, 40
    o = (5.0, 33.0)
    phi = math.radians(32)
    l1, l2 = 50.0, 45.0
    p1 = (o[0] + l1, o[1])
    p2 = (o[0] + l2 * math.cos(phi), o[1] - l2 * math.sin(phi))
    r = 27.0
    a = (o[0] + r, o[1])
    b = (o[0] + r * math.cos(phi), o[1] - r * math.sin(phi))
    parts = [
        arrow(o, p2, BRASS_DARK, 1.6, 7),
        text(p2[0] + 3, p2[1] + 5, "x1", BRASS_DARK, 10, "start"),
        arrow(o, p1, STEEL_DARK, 1.6, 7),
        text(p1[0] + 3, p1[1] - 4, "x2", STEEL_DARK, 10, "end"),
        '<path d="M%g,%g A%g,%g 0 0 0 %g,%g" fill="none" stroke="%s" stroke-width="1.1"/>'
        % (a[0], a[1], r, r, b[0], b[1], TEXT),
        text(o[0] + 18, o[1] - 3, "\u03c6", TEXT, 12, "middle", "bold", True),
        '<circle cx="%g" cy="%g" r="2" fill="%s"/>' % (o[0], o[1], TEXT),
    ]
    return svg(w, h, "Angle between the principal x directions of body 1 and body 2", "\n".join(parts))


# ------------------------------------------------------------------ icons (32 x 32)


def icon_calvoro():
    # Two balls pressed together, the contact ellipse between them in red.
    parts = [
        gradient("bg", "#4f86e0", "#1f4ea8"),
        radial("b1", "#fff4dc", "#c98f3e"),
        radial("b2", "#f4f7fb", "#7f8fa6"),
        '<rect x="1" y="1" width="30" height="30" rx="6" ry="6" fill="url(#bg)"/>',
        '<circle cx="20.4" cy="20.4" r="9" fill="url(#b2)" stroke="%s" stroke-width="0.8"/>' % OUTLINE,
        '<circle cx="9.5" cy="9.5" r="6.5" fill="url(#b1)" stroke="%s" stroke-width="0.8"/>' % OUTLINE,
        '<ellipse cx="0" cy="0" rx="4.4" ry="1.5" transform="translate(14.1,14.1) rotate(-45)" '
        'fill="#e0463c" stroke="#8c1f18" stroke-width="0.6"/>',
    ]
    return svg(32, 32, "Calvoro", "\n".join(parts))


def round_icon(title, top, bottom, glyph, glyph_size=20, glyph_y=23):
    parts = [
        gradient("g", top, bottom),
        '<circle cx="16" cy="16" r="14.5" fill="url(#g)" stroke="%s" stroke-width="1"/>' % bottom,
        text(16, glyph_y, glyph, "#ffffff", glyph_size, "middle", "bold"),
    ]
    return svg(32, 32, title, "\n".join(parts))


def icon_help():
    return round_icon("Help", "#5c95ea", "#1f4ea8", "?")


def icon_question():
    return round_icon("Question", "#6fb1e8", "#2a6fb0", "?")


def icon_information():
    return round_icon("Information", "#5c95ea", "#1f4ea8", "i", 20, 23)


def icon_error():
    parts = [
        gradient("g", "#f0655a", "#b21f16"),
        '<circle cx="16" cy="16" r="14.5" fill="url(#g)" stroke="#8c1710" stroke-width="1"/>',
        line((10.5, 10.5), (21.5, 21.5), "#ffffff", 3.4),
        line((21.5, 10.5), (10.5, 21.5), "#ffffff", 3.4),
    ]
    return svg(32, 32, "Error", "\n".join(parts))


def icon_warning():
    parts = [
        gradient("g", "#ffe27a", "#f0b41c"),
        '<path d="M16,2.5 L30,28.5 L2,28.5 Z" fill="url(#g)" stroke="#9a6c00" stroke-width="1.2" stroke-linejoin="round"/>',
        '<rect x="14.4" y="10" width="3.2" height="11" rx="1.2" fill="%s"/>' % TEXT,
        '<circle cx="16" cy="24.6" r="1.8" fill="%s"/>' % TEXT,
    ]
    return svg(32, 32, "Warning", "\n".join(parts))


def icon_copy():
    def sheet(x, y):
        return (
            '<path d="M%g,%g h12 l5,5 v16 h-17 Z" fill="#ffffff" stroke="%s" stroke-width="1.1" stroke-linejoin="round"/>'
            '<path d="M%g,%g v5 h5" fill="none" stroke="%s" stroke-width="1"/>'
            % (x, y, STEEL_DARK, x + 12, y, STEEL_DARK)
            + "".join(line((x + 3, y + 8 + 3.5 * k), (x + 14, y + 8 + 3.5 * k), "#8aa0bf", 1.1) for k in range(3))
        )

    return svg(32, 32, "Copy", sheet(3.5, 2.5) + "\n" + sheet(11.5, 8.5))


def icon_exit():
    parts = [
        gradient("door", "#b98a55", "#7c5429", "1", "0"),
        '<rect x="4" y="3" width="14" height="26" fill="#f3efe6" stroke="%s" stroke-width="1.1"/>' % OUTLINE,
        '<path d="M4,3 L13,6 L13,30 L4,29 Z" fill="url(#door)" stroke="%s" stroke-width="1" stroke-linejoin="round"/>'
        % OUTLINE,
        '<circle cx="11" cy="17.5" r="1.1" fill="#f2d48a"/>',
        line((17, 16), (28, 16), "#c0302a", 3.0),
        '<path d="M24,10.5 L30.5,16 L24,21.5 Z" fill="#c0302a"/>',
    ]
    return svg(32, 32, "Exit", "\n".join(parts))


def icon_graphs():
    parts = [
        '<rect x="2.5" y="2.5" width="27" height="27" rx="2" fill="#ffffff" stroke="%s" stroke-width="1"/>' % STEEL_DARK,
    ]
    for k in range(1, 4):
        parts.append(line((2.5 + 6.75 * k, 4), (2.5 + 6.75 * k, 28), "#8fcf8f", 0.6, "1,1.5"))
        parts.append(line((4, 2.5 + 6.75 * k), (28, 2.5 + 6.75 * k), "#8fcf8f", 0.6, "1,1.5"))
    parts.append(
        '<path d="M4,8 C9,8 10,24 16,25 C21,26 24,17 28,15" fill="none" stroke="#c0302a" stroke-width="1.8"/>'
    )
    parts.append('<path d="M4,22 C10,21 12,9 17,8 C22,7 25,12 28,11" fill="none" stroke="#2a55b0" stroke-width="1.8"/>')
    return svg(32, 32, "Show detailed stresses", "\n".join(parts))


def icon_sweeps():
    """A result over a range of an input: a curve through its points above a two-headed arrow."""
    parts = [
        '<rect x="2.5" y="2.5" width="27" height="27" rx="2" fill="#ffffff" stroke="%s" stroke-width="1"/>' % STEEL_DARK,
        '<path d="M5,20 C10,19 13,11 18,9 C22,7.5 25,7 27,6.5" fill="none" stroke="#c0302a" stroke-width="1.6"/>',
    ]
    for x, y in ((5, 20), (10.5, 17.3), (16, 10.2), (21.5, 7.9), (27, 6.5)):
        parts.append('<circle cx="%g" cy="%g" r="1.7" fill="#c0302a"/>' % (x, y))
    parts.append(line((7, 25.5), (25, 25.5), BLUE, 1.3))
    parts.append('<path d="M4.5,25.5 L8.5,23 L8.5,28 Z M27.5,25.5 L23.5,23 L23.5,28 Z" fill="%s"/>' % BLUE)
    return svg(32, 32, "Parameter sweep", "\n".join(parts))


def icon_profile():
    """A crowned roller seen from the side on a flat, the pressure along it drawn above."""
    parts = [
        '<rect x="2.5" y="2.5" width="27" height="27" rx="2" fill="#ffffff" stroke="%s" stroke-width="1"/>' % STEEL_DARK,
        '<path d="M6,17 Q16,15.2 26,17 L26,24 Q16,25.8 6,24 Z" fill="#c9d3df" stroke="%s" stroke-width="1"/>'
        % STEEL_DARK,
        line((4, 27.5), (28, 27.5), STEEL_DARK, 1.2),
        '<path d="M6,12 C8,7 10,7.5 16,7.5 C22,7.5 24,7 26,12" fill="none" stroke="#c0302a" stroke-width="1.6"/>',
        line((6, 13.5), (26, 13.5), BLUE, 0.9, "1.5,1.2"),
    ]
    return svg(32, 32, "Profiled contact", "\n".join(parts))


def icon_mail():
    parts = [
        gradient("env", "#ffffff", "#dfe6f2"),
        '<rect x="2.5" y="7" width="27" height="19" rx="1.5" fill="url(#env)" stroke="%s" stroke-width="1.1"/>'
        % STEEL_DARK,
        '<path d="M3,8 L16,18 L29,8" fill="none" stroke="%s" stroke-width="1.1" stroke-linejoin="round"/>' % STEEL_DARK,
        '<path d="M3,25.5 L12.5,15.5 M29,25.5 L19.5,15.5" fill="none" stroke="%s" stroke-width="0.8"/>' % STEEL_DARK,
    ]
    return svg(32, 32, "E-mail", "\n".join(parts))


def icon_www():
    parts = [
        radial("globe", "#bfe0ff", "#2a6fc4"),
        '<circle cx="16" cy="16" r="13.5" fill="url(#globe)" stroke="#1d4c8c" stroke-width="1.1"/>',
        '<ellipse cx="16" cy="16" rx="6" ry="13.5" fill="none" stroke="#ffffff" stroke-width="0.9"/>',
        line((16, 2.5), (16, 29.5), "#ffffff", 0.9),
        line((2.5, 16), (29.5, 16), "#ffffff", 0.9),
        '<path d="M5,9.5 Q16,13 27,9.5 M5,22.5 Q16,19 27,22.5" fill="none" stroke="#ffffff" stroke-width="0.9"/>',
    ]
    return svg(32, 32, "Website", "\n".join(parts))


def icon_relnotes():
    parts = [
        '<rect x="6" y="3.5" width="20" height="26" rx="1.5" fill="#fffbe8" stroke="%s" stroke-width="1.1"/>' % STEEL_DARK,
        '<rect x="11" y="1.5" width="10" height="4" rx="1" fill="%s"/>' % STEEL_DARK,
    ]
    for k in range(5):
        parts.append(line((10, 10 + 3.8 * k), (22 - (5 if k == 4 else 0), 10 + 3.8 * k), "#6f86a8", 1.2))
    parts.append('<circle cx="23.5" cy="24.5" r="5.5" fill="#2e9a48" stroke="#ffffff" stroke-width="1"/>')
    parts.append(text(23.5, 28.3, "!", "#ffffff", 10, "middle", "bold"))
    return svg(32, 32, "Release notes", "\n".join(parts))


def icon_copyright():
    parts = [
        '<circle cx="16" cy="16" r="13" fill="none" stroke="%s" stroke-width="2.2"/>' % STEEL_DARK,
        '<path d="M21,12 A6.5,6.5 0 1 0 21,20" fill="none" stroke="%s" stroke-width="2.6" stroke-linecap="round"/>'
        % STEEL_DARK,
    ]
    return svg(32, 32, "Copyright", "\n".join(parts))


def icon_helpcursor():
    """Help pointer: an arrow with a question mark; its hot spot is the arrow tip at (2, 2)."""
    parts = [
        '<path d="M2,2 L2,22 L7,17 L10.5,25 L14,23.5 L10.5,15.8 L17,15.8 Z" fill="#ffffff" stroke="#000000" '
        'stroke-width="1.2" stroke-linejoin="round"/>',
        '<circle cx="23" cy="10" r="7.5" fill="%s" stroke="#ffffff" stroke-width="1"/>' % BLUE,
        text(23, 14.2, "?", "#ffffff", 12, "middle", "bold"),
    ]
    return svg(32, 32, "Help pointer", "\n".join(parts))


LEGENDS = {
    "CircularContact": lambda: contact_legend("circle"),
    "EllipticContactXA": lambda: contact_legend("xa"),
    "EllipticContactYA": lambda: contact_legend("ya"),
    "LineContact": lambda: contact_legend("line"),
    "SLIPX": lambda: slip_legend("circle"),
    "ELLIPTICSLIPX": lambda: slip_legend("x"),
    "ELLIPTICSLIPY": lambda: slip_legend("y"),
    "XY-Coord": xy_coord,
    "ArrowUp": lambda: axis_arrow("up"),
    "ArrowRight": lambda: axis_arrow("right"),
    "Angle": angle_picture,
}

ICONS = {
    "calvoro": icon_calvoro,
    "help": icon_help,
    "copy": icon_copy,
    "exit": icon_exit,
    "graphs": icon_graphs,
    "sweeps": icon_sweeps,
    "profile": icon_profile,
    "mail": icon_mail,
    "www": icon_www,
    "relnotes": icon_relnotes,
    "copyright": icon_copyright,
    "information": icon_information,
    "warning": icon_warning,
    "error": icon_error,
    "question": icon_question,
    "helpcursor": icon_helpcursor,
}
