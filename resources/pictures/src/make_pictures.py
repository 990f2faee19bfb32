#!/usr/bin/env python3
"""Writes the program's pictures as SVG into this folder and renders them into
resources/pictures (PNG, or JPEG where the program expects a .jpg).

The tank overlays are patches of the full tank drawing rendered with the option
shown, so that each lies seamlessly over the base drawing at the place where the
program draws it.

Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert for the JPEGs:
    python3 make_pictures.py
"""
import os
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.dirname(HERE)
FONT = "Liberation Sans, Arial, Helvetica, sans-serif"

NAVY = "#173a5e"
BLUE = "#2a6fa8"
LIGHT = "#7fb3e0"


def svg(width, height, body, view=None, background=None):
    vb = view or (0, 0, width, height)
    bg = f'<rect x="{vb[0]}" y="{vb[1]}" width="{vb[2]}" height="{vb[3]}" fill="{background}"/>' if background else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{vb[0]} {vb[1]} {vb[2]} {vb[3]}" font-family="{FONT}">\n{bg}\n{body}\n</svg>\n')


def text(x, y, s, size, fill="#000", weight="normal", anchor="start", extra=""):
    s = s.replace("&", "&amp;")
    return (f'<text x="{x}" y="{y}" font-size="{size}" fill="{fill}" font-weight="{weight}" '
            f'text-anchor="{anchor}" {extra}>{s}</text>')


# ---------------------------------------------------------------- captions

def caption(width, height, label, size):
    # Reads from bottom to top, centred in the strip.
    cx, cy = width / 2, height / 2
    body = text(0, 0, label, size, fill="#000", anchor="middle",
                extra=f'transform="translate({cx + size * 0.36:.2f},{cy:.2f}) rotate(-90)"')
    return svg(width, height, body)


# ---------------------------------------------------------------- emblem and logos

def emblem(cx, cy, r):
    """The maker's mark: a drop over a lateral with three orifice jets, in a ring."""
    s = r / 100.0
    def p(x, y):
        return f"{cx + x * s:.1f},{cy + y * s:.1f}"
    return f'''
<defs>
  <linearGradient id="emb" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#3b86c6"/><stop offset="1" stop-color="{NAVY}"/>
  </linearGradient>
</defs>
<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#emb)"/>
<circle cx="{cx}" cy="{cy}" r="{r * 0.9:.1f}" fill="none" stroke="#ffffff" stroke-opacity="0.55" stroke-width="{max(1.0, 3 * s):.1f}"/>
<path d="M {p(0, -62)} C {p(22, -30)} {p(34, -14)} {p(34, 4)} C {p(34, 24)} {p(18, 36)} {p(0, 36)} C {p(-18, 36)} {p(-34, 24)} {p(-34, 4)} C {p(-34, -14)} {p(-22, -30)} {p(0, -62)} Z" fill="#ffffff"/>
<path d="M {p(-14, 6)} C {p(-14, 18)} {p(-6, 24)} {p(4, 24)}" fill="none" stroke="{LIGHT}" stroke-width="{max(1.0, 6 * s):.1f}" stroke-linecap="round"/>
<rect x="{cx - 62 * s:.1f}" y="{cy + 52 * s:.1f}" width="{124 * s:.1f}" height="{12 * s:.1f}" rx="{6 * s:.1f}" fill="#ffffff"/>
<path d="M {p(-40, 52)} L {p(-46, 42)} M {p(0, 52)} L {p(0, 41)} M {p(40, 52)} L {p(46, 42)}" stroke="{LIGHT}" stroke-width="{max(1.0, 5 * s):.1f}" stroke-linecap="round"/>
'''


def logo_small(width, height):
    cx = width / 2
    body = emblem(cx, 58, 46)
    body += text(cx, 130, "KAVREL", 23, fill=NAVY, weight="bold", anchor="middle", extra='letter-spacing="3"')
    body += text(cx, 145, "SYSTEMS, INC.", 9.5, fill="#4d6378", anchor="middle", extra='letter-spacing="1.5"')
    body += f'<rect x="{cx - 56}" y="156" width="112" height="1.5" fill="{LIGHT}"/>'
    body += text(cx, 182, "Duvaro Rozeze", 17.5, fill=BLUE, weight="bold", anchor="middle")
    body += text(cx, 200, "Pump package design", 10.5, fill="#4d6378", anchor="middle")
    return svg(width, height, body)


def logo_print(width, height):
    cx = width / 2
    body = emblem(cx, 205, 165)
    body += text(cx, 455, "KAVREL", 84, fill=NAVY, weight="bold", anchor="middle", extra='letter-spacing="10"')
    body += text(cx, 500, "SYSTEMS, INC.", 32, fill="#4d6378", anchor="middle", extra='letter-spacing="6"')
    body += f'<rect x="{cx - 200}" y="528" width="400" height="5" fill="{LIGHT}"/>'
    body += text(cx, 592, "Duvaro Rozeze", 58, fill=BLUE, weight="bold", anchor="middle")
    body += text(cx, 650, "Sized right, dosed right.", 33, fill="#4d6378", anchor="middle",
                 extra='font-style="italic"')
    return svg(width, height, body, background="#ffffff")


# ---------------------------------------------------------------- splash

def splash(width, height):
    body = f'''
<defs>
  <linearGradient id="sky" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="#0e2742"/><stop offset="1" stop-color="#1c5a78"/>
  </linearGradient>
</defs>
<rect width="{width}" height="{height}" fill="url(#sky)"/>
'''
    # A performance chart motif on the right: grid, system curve, pump curve, operating point.
    gx, gy, gw, gh = 420, 196, 190, 160
    body += f'<rect x="{gx}" y="{gy}" width="{gw}" height="{gh}" fill="#ffffff" fill-opacity="0.06" stroke="#9cc7ea" stroke-opacity="0.5"/>'
    for i in range(1, 4):
        body += f'<line x1="{gx + gw * i / 4}" y1="{gy}" x2="{gx + gw * i / 4}" y2="{gy + gh}" stroke="#9cc7ea" stroke-opacity="0.22"/>'
        body += f'<line x1="{gx}" y1="{gy + gh * i / 4}" x2="{gx + gw}" y2="{gy + gh * i / 4}" stroke="#9cc7ea" stroke-opacity="0.22"/>'
    body += f'<path d="M {gx} {gy + 118} Q {gx + 104} {gy + 108} {gx + gw} {gy + 30}" fill="none" stroke="#f2c46d" stroke-width="4" stroke-linecap="round"/>'
    body += f'<path d="M {gx} {gy + 22} Q {gx + 112} {gy + 30} {gx + gw - 14} {gy + gh - 8}" fill="none" stroke="#7fd1c0" stroke-width="4" stroke-linecap="round"/>'
    body += f'<circle cx="{gx + 110}" cy="{gy + 88}" r="7" fill="#ffffff"/>'
    body += text(gx + gw, gy + gh + 20, "Flow", 13, fill="#9cc7ea", anchor="end")
    body += text(gx - 8, gy + 12, "Head", 13, fill="#9cc7ea", anchor="end")
    # A lateral with orifice jets under the title.
    lx, ly = 40, 330
    body += f'<rect x="{lx}" y="{ly}" width="300" height="12" rx="6" fill="#d9e8f5"/>'
    for i in range(6):
        x = lx + 25 + i * 50
        body += f'<path d="M {x} {ly} q -6 -26 -16 -40" fill="none" stroke="#7fb3e0" stroke-width="3" stroke-linecap="round"/>'
        body += f'<path d="M {x} {ly} q 6 -26 16 -40" fill="none" stroke="#7fb3e0" stroke-width="3" stroke-linecap="round"/>'
    # Title.
    body += text(40, 110, "Duvaro Rozeze", 60, fill="#ffffff", weight="bold")
    body += text(42, 150, "Pump package and dosing tank design", 22, fill="#bcd9f2")
    body += text(42, 200, "for pressurized and", 16, fill="#9cc7ea")
    body += text(42, 221, "non-pressurized effluent", 16, fill="#9cc7ea")
    body += text(42, 242, "distribution systems", 16, fill="#9cc7ea")
    # Bottom band that carries the version lines the program writes in white
    # (program version from x 168, catalogue version at the lower right).
    body += f'<rect x="0" y="404" width="{width}" height="{height - 404}" fill="#081a2c" fill-opacity="0.85"/>'
    body += f'<rect x="0" y="404" width="{width}" height="2" fill="{LIGHT}"/>'
    body += emblem(88, 442, 26)
    body += text(560, 430, "KAVREL", 15, fill="#ffffff", weight="bold", anchor="end", extra='letter-spacing="2"')
    body += text(560, 446, "SYSTEMS, INC.", 8, fill="#bcd9f2", anchor="end", extra='letter-spacing="1"')
    return svg(width, height, body)


# ---------------------------------------------------------------- tank drawings

SOIL = "#efe6d2"
CONCRETE = "#d3d3d3"
EDGE = "#5f5f5f"
LIQUID = "#e2effa"
DOSE = "#bcd8f1"
SWATCH = {"freeboard": "#c3c9d0", "reserve": "#f2c46d", "dose": "#7fb3e0"}
DIM = "#303030"
STEEL = "#4f6d8a"
FLOAT = "#3d3d3d"


def defs(scale):
    return f'''
<defs>
  <pattern id="hatch" width="{24 * scale}" height="{24 * scale}" patternUnits="userSpaceOnUse" patternTransform="rotate(45)">
    <rect width="{24 * scale}" height="{24 * scale}" fill="{SOIL}"/>
    <line x1="0" y1="0" x2="0" y2="{24 * scale}" stroke="#dccba6" stroke-width="{3 * scale}"/>
  </pattern>
  <pattern id="insul" width="{30 * scale}" height="{30 * scale}" patternUnits="userSpaceOnUse">
    <rect width="{30 * scale}" height="{30 * scale}" fill="#fbe38a"/>
    <path d="M0 {15 * scale} q {7.5 * scale} {-12 * scale} {15 * scale} 0 t {15 * scale} 0" fill="none" stroke="#d9a91e" stroke-width="{2.5 * scale}"/>
  </pattern>
</defs>'''


def arrow(x, y, direction, size, color=DIM):
    """A filled arrowhead with its tip at (x, y), pointing 'up' or 'down'."""
    w = size * 0.45
    if direction == "up":
        pts = f"{x},{y} {x - w},{y + size} {x + w},{y + size}"
    else:
        pts = f"{x},{y} {x - w},{y - size} {x + w},{y - size}"
    return f'<polygon points="{pts}" fill="{color}"/>'


def vdim(x, y1, y2, breaks, lw, head, ticks=True):
    """Vertical dimension line from y1 (top) to y2 (bottom), broken where a figure goes."""
    out = ""
    pieces, start = [], y1
    for b1, b2 in sorted(breaks):
        pieces.append((start, b1))
        start = b2
    pieces.append((start, y2))
    for a, b in pieces:
        if b > a:
            out += f'<line x1="{x}" y1="{a}" x2="{x}" y2="{b}" stroke="{DIM}" stroke-width="{lw}"/>'
    out += arrow(x, y1, "up", head) + arrow(x, y2, "down", head)
    if ticks:
        t = head * 0.9
        out += f'<line x1="{x - t}" y1="{y1}" x2="{x + t}" y2="{y1}" stroke="{DIM}" stroke-width="{lw}"/>'
        out += f'<line x1="{x - t}" y1="{y2}" x2="{x + t}" y2="{y2}" stroke="{DIM}" stroke-width="{lw}"/>'
    return out


def float_body(cx, cy, w, h, color=FLOAT):
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="{w / 2}" ry="{h / 2}" fill="{color}" stroke="#111" stroke-width="{h / 14:.1f}"/>'
            f'<ellipse cx="{cx - w * 0.12:.1f}" cy="{cy - h * 0.18:.1f}" rx="{w * 0.22:.1f}" ry="{h * 0.12:.1f}" fill="#ffffff" fill-opacity="0.35"/>')


def big_tank(compartment="single", cold="none"):
    """2800 x 2155: the tank picture the program annotates with size-40 figures."""
    W, H = 2800, 2155
    ground, lid_top, lid_bot, floor_top, floor_bot = 300, 560, 660, 1960, 2020
    wl, wr = 312, 2320          # outer walls
    il, ir = 372, 2260          # inner faces
    vl, vr, v_bot = 1700, 2010, 1760   # pump vault
    rl, rr = 1690, 2020         # riser
    riser_top = 150 if cold == "kit" else 250
    invert, hwa, on, off, ro = 885, 985, 1065, 1195, 1275
    inlet_ports = 1640
    b = defs(1.0)
    b += f'<rect width="{W}" height="{H}" fill="#ffffff"/>'
    # Soil around the tank, a wider band near grade.
    b += (f'<polygon points="120,{ground} 2680,{ground} 2680,700 2370,700 2370,2032 190,2032 190,700 120,700" '
          f'fill="url(#hatch)"/>')
    b += f'<line x1="100" y1="{ground}" x2="2700" y2="{ground}" stroke="#5d8a32" stroke-width="8"/>'
    for gx in range(140, 2690, 90):
        if rl - 20 < gx < rr + 20:
            continue
        b += f'<path d="M {gx} {ground} l 10 -22 M {gx + 14} {ground} l 4 -26 M {gx + 26} {ground} l -6 -20" stroke="#5d8a32" stroke-width="5" stroke-linecap="round"/>'
    b += text(120, ground - 40, "Grade", 30, fill="#4a4a4a")
    # Tank shell: walls, floor and lid with the riser opening.
    b += f'<rect x="{wl}" y="{lid_top}" width="{wr - wl}" height="{floor_bot - lid_top}" fill="{CONCRETE}" stroke="{EDGE}" stroke-width="5"/>'
    b += f'<rect x="{il}" y="{lid_bot}" width="{ir - il}" height="{floor_top - lid_bot}" fill="#ffffff" stroke="{EDGE}" stroke-width="4"/>'
    # Liquid below the alarm level, the dose band between the on and off floats.
    b += f'<rect x="{il + 2}" y="{hwa}" width="{ir - il - 4}" height="{floor_top - hwa - 2}" fill="{LIQUID}"/>'
    b += f'<rect x="{il + 2}" y="{on}" width="{ir - il - 4}" height="{off - on}" fill="{DOSE}"/>'
    b += f'<line x1="{il + 2}" y1="{hwa}" x2="{ir - 2}" y2="{hwa}" stroke="{BLUE}" stroke-width="4"/>'
    # Zone gauge along the right wall, matching the legend under the drawing.
    gx1, gx2 = 2140, 2236
    for (y1, y2, key) in ((lid_bot, invert, "freeboard"), (invert, hwa, "reserve"), (on, off, "dose")):
        b += f'<rect x="{gx1}" y="{y1}" width="{gx2 - gx1}" height="{y2 - y1}" fill="{SWATCH[key]}" stroke="#6d6d6d" stroke-width="3"/>'
    # Inlet pipe through the left wall, its invert level dashed across the tank.
    b += f'<rect x="110" y="{invert - 58}" width="{il - 2 - 110}" height="58" fill="#9aa8b5" stroke="#55616c" stroke-width="4"/>'
    b += text(120, invert - 78, "Inlet", 30, fill="#4a4a4a")
    if compartment == "two":
        b += f'<line x1="1004" y1="{invert}" x2="{vl}" y2="{invert}" stroke="#6d6d6d" stroke-width="4" stroke-dasharray="22 14"/>'
    else:
        # Broken where it crosses the tank-height dimension.
        b += f'<line x1="{il + 4}" y1="{invert}" x2="868" y2="{invert}" stroke="#6d6d6d" stroke-width="4" stroke-dasharray="22 14"/>'
        b += f'<line x1="910" y1="{invert}" x2="{vl}" y2="{invert}" stroke="#6d6d6d" stroke-width="4" stroke-dasharray="22 14"/>'
    # Compartment wall or baffle.
    if compartment == "two":
        b += f'<rect x="975" y="{lid_bot}" width="25" height="{floor_top - lid_bot}" fill="{CONCRETE}" stroke="{EDGE}" stroke-width="4"/>'
        b += f'<rect x="966" y="1300" width="41" height="44" fill="#9aa8b5" stroke="#55616c" stroke-width="4"/>'
    elif compartment == "baffled":
        b += f'<rect x="975" y="{lid_bot}" width="25" height="1040" fill="{CONCRETE}" stroke="{EDGE}" stroke-width="4"/>'
    # Lid over the tank, open under the riser.
    b += f'<rect x="{wl}" y="{lid_top}" width="{rl - wl}" height="{lid_bot - lid_top}" fill="#dcdcdc" stroke="{EDGE}" stroke-width="5"/>'
    b += f'<rect x="{rr}" y="{lid_top}" width="{wr - rr}" height="{lid_bot - lid_top}" fill="#dcdcdc" stroke="{EDGE}" stroke-width="5"/>'
    # Riser from the lid to above grade, with its lid; open down into the tank.
    b += f'<rect x="{rl}" y="{riser_top}" width="{rr - rl}" height="{lid_bot - riser_top + 3}" fill="#ffffff"/>'
    b += f'<rect x="{rl}" y="{riser_top}" width="26" height="{lid_top - riser_top}" fill="#8895a1" stroke="#4f5a64" stroke-width="3"/>'
    b += f'<rect x="{rr - 26}" y="{riser_top}" width="26" height="{lid_top - riser_top}" fill="#8895a1" stroke="#4f5a64" stroke-width="3"/>'
    b += f'<rect x="{rl - 16}" y="{riser_top - 20}" width="{rr - rl + 32}" height="20" rx="6" fill="#44743f" stroke="#2d4f29" stroke-width="3"/>'
    if cold == "kit":
        b += f'<rect x="{rl + 26}" y="{riser_top}" width="{rr - rl - 52}" height="70" fill="url(#insul)" stroke="#b38a12" stroke-width="3"/>'
        b += text(120, 120, "Cold weather kit:", 38, fill="#1f3b57", weight="bold")
        b += text(120, 166, "insulated lid and taller riser", 34, fill="#1f3b57")
        b += f'<path d="M 700 150 C 1100 150 1400 170 {rl - 30} {riser_top + 20}" fill="none" stroke="#1f3b57" stroke-width="4"/>'
    # Pump vault hung in the riser: walls with inlet ports, open top.
    b += f'<rect x="{vl}" y="{riser_top + 10}" width="12" height="{v_bot - riser_top - 10}" fill="{STEEL}"/>'
    b += f'<rect x="{vr - 12}" y="{riser_top + 10}" width="12" height="{v_bot - riser_top - 10}" fill="{STEEL}"/>'
    b += f'<rect x="{vl}" y="{v_bot - 14}" width="{vr - vl}" height="14" fill="{STEEL}"/>'
    for px in (vl + 6, vr - 6):
        for dy in (-18, 0, 18):
            b += f'<circle cx="{px}" cy="{inlet_ports + dy}" r="6" fill="#ffffff"/>'
    # Pump on the vault floor and the discharge pipe that carries the floats.
    b += f'<rect x="1860" y="1470" width="120" height="260" rx="18" fill="{STEEL}" stroke="#263746" stroke-width="4"/>'
    b += f'<rect x="1868" y="1700" width="104" height="30" fill="#9fb2c4"/>'
    for gy in range(1480, 1700, 30):
        b += f'<line x1="1872" y1="{gy}" x2="1968" y2="{gy}" stroke="#3b5269" stroke-width="3"/>'
    pipe_x = 1932
    pipe_top = 420
    b += f'<rect x="{pipe_x - 14}" y="{pipe_top}" width="28" height="{1470 - pipe_top}" fill="#9aa8b5" stroke="#55616c" stroke-width="3"/>'
    for fy in (hwa, on, off, ro):
        b += f'<line x1="{pipe_x - 14}" y1="{fy - 50}" x2="1890" y2="{fy - 12}" stroke="#222" stroke-width="3"/>'
        b += float_body(1876, fy, 64, 34)
    # Discharge line leaving the riser towards the laterals.
    if cold == "drainback":
        b += f'<path d="M {pipe_x - 14} {pipe_top} L {pipe_x - 14} {pipe_top + 14}" stroke="none"/>'
        b += f'<polygon points="{pipe_x - 14},{pipe_top} {rr},{pipe_top} 2700,{pipe_top - 80} 2700,{pipe_top - 40} {rr},{pipe_top + 40} {pipe_x - 14},{pipe_top + 40}" fill="#9aa8b5" stroke="#55616c" stroke-width="3"/>'
        b += text(2110, 190, "Drain-back:", 38, fill="#1f3b57", weight="bold")
        b += text(2110, 236, "line slopes to the tank", 34, fill="#1f3b57")
        b += f'<circle cx="{pipe_x}" cy="{pipe_top + 60}" r="8" fill="#1f3b57"/>'
    else:
        b += f'<rect x="{pipe_x - 14}" y="{pipe_top}" width="{2700 - pipe_x + 14}" height="40" fill="#9aa8b5" stroke="#55616c" stroke-width="3"/>'
        b += text(2690, pipe_top - 24, "To distribution", 30, fill="#4a4a4a", anchor="end")
    # Dimension lines; the program writes the figures into their breaks.
    lw, head = 3, 26
    b += vdim(815, ground, lid_top, [(404, 468)], lw, head)                        # burial depth
    b += arrow(1529, lid_top, "down", head) + f'<line x1="1529" y1="{lid_top - 70}" x2="1529" y2="{lid_top}" stroke="{DIM}" stroke-width="{lw}"/>'
    b += arrow(1529, lid_bot, "up", head) + f'<line x1="1529" y1="{lid_bot}" x2="1529" y2="{lid_bot + 70}" stroke="{DIM}" stroke-width="{lw}"/>'
    b += vdim(889, lid_bot, floor_top, [(1352, 1416)], lw, head)                   # tank height
    top_break = (808, 874) if compartment == "two" else (784, 848)
    # A two-compartment tank has its figure lower, nearer the inlet level: smaller heads there.
    b += vdim(1045, lid_top, invert, [top_break], lw, 18 if compartment == "two" else head)  # inlet to top
    b += vdim(1045, invert, floor_top, [(1190, 1254)], lw, head)                    # inlet invert
    b += vdim(1645, off, floor_top, [(1532, 1596)], lw, head)                       # off-float level
    b += f'<line x1="1620" y1="{off}" x2="{vl}" y2="{off}" stroke="{DIM}" stroke-width="{lw}" stroke-dasharray="10 8"/>'
    b += vdim(1770, inlet_ports, floor_top, [(1664, 1728)], lw, head)               # inlet ports
    b += f'<line x1="{vl + 12}" y1="{inlet_ports}" x2="1800" y2="{inlet_ports}" stroke="{DIM}" stroke-width="{lw}" stroke-dasharray="10 8"/>'
    b += vdim(2060, v_bot, floor_top, [(1804, 1866)], lw, head)                     # vault gap
    b += f'<line x1="{vr}" y1="{v_bot}" x2="2090" y2="{v_bot}" stroke="{DIM}" stroke-width="{lw}"/>'
    # Leader from the inlet note to the vault's inlet ports.
    b += f'<line x1="2400" y1="{inlet_ports - 20}" x2="{vr + 8}" y2="{inlet_ports}" stroke="#6d6d6d" stroke-width="3" stroke-dasharray="12 8"/>'
    b += f'<circle cx="{vr + 8}" cy="{inlet_ports}" r="8" fill="#6d6d6d"/>'
    # Legend swatches beside the volume figures.
    for x, key in ((238, "freeboard"), (902, "reserve"), (1568, "dose")):
        b += f'<rect x="{x}" y="2053" width="44" height="36" fill="{SWATCH[key]}" stroke="#6d6d6d" stroke-width="3"/>'
    return svg(W, H, b)


def small_tank(cold="none"):
    """390 x 462: the cut-away on the Start tab, with size-10 figures beside the floats."""
    W, H = 390, 462
    ground, lid_top, lid_bot, floor_top, floor_bot = 45, 95, 110, 420, 432
    vl, vr, v_bot = 40, 230, 405
    riser_top = 22 if cold == "kit" else 34
    invert, hwa, on, off, ro = 150, 190, 216, 244, 268
    b = defs(0.25)
    b += f'<rect width="{W}" height="{H}" fill="#ffffff"/>'
    b += f'<polygon points="0,{ground} {W},{ground} {W},{floor_bot + 8} 0,{floor_bot + 8}" fill="url(#hatch)"/>'
    b += f'<line x1="0" y1="{ground}" x2="{W}" y2="{ground}" stroke="#5d8a32" stroke-width="2.5"/>'
    b += f'<rect x="8" y="{lid_top}" width="{W - 16}" height="{floor_bot - lid_top}" fill="{CONCRETE}" stroke="{EDGE}" stroke-width="1.5"/>'
    b += f'<rect x="20" y="{lid_bot}" width="{W - 40}" height="{floor_top - lid_bot}" fill="#ffffff" stroke="{EDGE}" stroke-width="1.2"/>'
    b += f'<rect x="21" y="{hwa}" width="{W - 42}" height="{floor_top - hwa - 1}" fill="{LIQUID}"/>'
    b += f'<rect x="21" y="{on}" width="{W - 42}" height="{off - on}" fill="{DOSE}"/>'
    b += f'<line x1="21" y1="{hwa}" x2="{W - 21}" y2="{hwa}" stroke="{BLUE}" stroke-width="1.2"/>'
    for (y1, y2, key) in ((lid_bot, invert, "freeboard"), (invert, hwa, "reserve"), (on, off, "dose")):
        b += f'<rect x="322" y="{y1}" width="30" height="{y2 - y1}" fill="{SWATCH[key]}" stroke="#6d6d6d" stroke-width="1"/>'
    b += f'<rect x="{W - 20}" y="{invert - 14}" width="20" height="14" fill="#9aa8b5" stroke="#55616c" stroke-width="1"/>'
    b += f'<line x1="{vr}" y1="{invert}" x2="322" y2="{invert}" stroke="#6d6d6d" stroke-width="1" stroke-dasharray="5 3"/>'
    b += f'<line x1="352" y1="{invert}" x2="{W - 21}" y2="{invert}" stroke="#6d6d6d" stroke-width="1" stroke-dasharray="5 3"/>'
    b += text(W - 6, invert - 20, "Inlet", 9, fill="#4a4a4a", anchor="end")
    # Lid with the riser opening, riser and its lid.
    b += f'<rect x="8" y="{lid_top}" width="{vl - 12}" height="{lid_bot - lid_top}" fill="#dcdcdc" stroke="{EDGE}" stroke-width="1.2"/>'
    b += f'<rect x="{vr + 4}" y="{lid_top}" width="{W - 8 - vr - 4}" height="{lid_bot - lid_top}" fill="#dcdcdc" stroke="{EDGE}" stroke-width="1.2"/>'
    b += f'<rect x="{vl - 4}" y="{riser_top}" width="{vr - vl + 8}" height="{lid_top - riser_top}" fill="#ffffff"/>'
    b += f'<rect x="{vl - 4}" y="{riser_top}" width="7" height="{lid_top - riser_top}" fill="#8895a1" stroke="#4f5a64" stroke-width="0.8"/>'
    b += f'<rect x="{vr - 3}" y="{riser_top}" width="7" height="{lid_top - riser_top}" fill="#8895a1" stroke="#4f5a64" stroke-width="0.8"/>'
    b += f'<rect x="{vl - 8}" y="{riser_top - 6}" width="{vr - vl + 16}" height="6" rx="2" fill="#44743f" stroke="#2d4f29" stroke-width="0.8"/>'
    if cold == "kit":
        b += f'<rect x="{vl + 3}" y="{riser_top}" width="{vr - vl - 6}" height="18" fill="url(#insul)" stroke="#b38a12" stroke-width="0.8"/>'
        b += text(W - 8, 18, "Cold weather kit", 11, fill="#1f3b57", weight="bold", anchor="end")
    # Vault with inlet ports.
    b += f'<rect x="{vl}" y="{riser_top + 3}" width="3" height="{v_bot - riser_top - 3}" fill="{STEEL}"/>'
    b += f'<rect x="{vr - 3}" y="{riser_top + 3}" width="3" height="{v_bot - riser_top - 3}" fill="{STEEL}"/>'
    b += f'<rect x="{vl}" y="{v_bot - 4}" width="{vr - vl}" height="4" fill="{STEEL}"/>'
    for px in (vl + 1.5, vr - 1.5):
        for dy in (-5, 0, 5):
            b += f'<circle cx="{px}" cy="{338 + dy}" r="1.5" fill="#ffffff"/>'
    # Pump and discharge pipe; the floats hang from a bracket on it.
    b += f'<rect x="178" y="300" width="40" height="98" rx="6" fill="{STEEL}" stroke="#263746" stroke-width="1"/>'
    for gy in range(306, 390, 9):
        b += f'<line x1="181" y1="{gy}" x2="215" y2="{gy}" stroke="#3b5269" stroke-width="1"/>'
    b += f'<rect x="206" y="52" width="8" height="248" fill="#9aa8b5" stroke="#55616c" stroke-width="0.8"/>'
    # Each float's cord is tied to the pipe above it and clears the figures to its left.
    for fx, fy in ((190, hwa - 4), (160, on - 4), (135, off - 4), (110, ro - 4)):
        b += f'<line x1="206" y1="{fy - 27}" x2="{fx + 8}" y2="{fy - 2}" stroke="#222" stroke-width="0.8"/>'
        b += f'<circle cx="206" cy="{fy - 27}" r="1.6" fill="#55616c"/>'
        b += float_body(fx, fy, 18, 9)
    # Discharge line out of the riser.
    if cold == "drainback":
        b += f'<polygon points="206,52 {vr},52 {W},34 {W},42 {vr},60 206,60" fill="#9aa8b5" stroke="#55616c" stroke-width="0.8"/>'
        b += text(W - 8, 18, "Drain-back", 11, fill="#1f3b57", weight="bold", anchor="end")
    else:
        b += f'<rect x="206" y="52" width="{W - 206}" height="8" fill="#9aa8b5" stroke="#55616c" stroke-width="0.8"/>'
    return svg(W, H, b)


def crop(svg_text, x, y, w, h):
    """The same drawing shown only over one rectangle of it."""
    head, rest = svg_text.split("\n", 1)
    W = head.split('width="')[1].split('"')[0]
    H = head.split('height="')[1].split('"')[0]
    head = head.replace(f'width="{W}" height="{H}" viewBox="0 0 {W} {H}"',
                        f'width="{w}" height="{h}" viewBox="{x} {y} {w} {h}"')
    return head + "\n" + rest


# ---------------------------------------------------------------- output

def write(name, content, out_name, fmt):
    src = os.path.join(HERE, name)
    with open(src, "w") as f:
        f.write(content)
    out = os.path.join(OUT, out_name)
    if fmt == "png":
        subprocess.run(["rsvg-convert", "-f", "png", "-o", out, src], check=True)
    else:
        tmp = out + ".tmp.png"
        subprocess.run(["rsvg-convert", "-f", "png", "-b", "white", "-o", tmp, src], check=True)
        subprocess.run(["/usr/bin/convert", tmp, "-background", "white", "-flatten", "-quality", "92",
                        "-sampling-factor", "1x1", out], check=True)
        os.remove(tmp)


def icon(size):
    return svg(size, size, emblem(size / 2, size / 2, size * 0.47))


def main():
    src = os.path.join(HERE, "duvaro-rozeze-icon.svg")
    with open(src, "w") as f:
        f.write(icon(128))
    subprocess.run(["rsvg-convert", "-f", "png", "-o",
                    os.path.join(OUT, "..", "linux", "duvaro-rozeze.png"), src], check=True)
    write("TDH_Mac_Feet.svg", caption(21, 210, "Total Dynamic Head (ft)", 12), "TDH_Mac_Feet.png", "png")
    write("TDH_Mac_Meters.svg", caption(21, 210, "Total Dynamic Head (m)", 12), "TDH_Mac_Meters.png", "png")
    write("Print_TDH_Feet.svg", caption(60, 600, "Total Dynamic Head (ft)", 34), "Print_TDH_Feet.png", "png")
    write("Print_TDH_Meters.svg", caption(60, 600, "Total Dynamic Head (m)", 34), "Print_TDH_Meters.png", "png")
    write("KVRLogoSmall.svg", logo_small(158, 218), "KVRLogoSmall.png", "png")
    write("KVRLogoSmall1.svg", logo_small(156, 218), "KVRLogoSmall1.png", "png")
    write("KVR2cslogan.svg", logo_print(500, 700), "KVR2cslogan.jpg", "jpg")
    write("Splash.svg", splash(643, 481), "Duvaro Rozeze Splash.jpg", "jpg")

    base = big_tank()
    write("Tank1.svg", base, "Tank1.jpg", "jpg")
    # Overlays: patches of the drawing with the option, where the program lays them.
    write("Two.svg", crop(big_tank(compartment="two"), 967, 0, 143, 1962), "Two.jpg", "jpg")
    write("Baffle.svg", crop(big_tank(compartment="baffled"), 967, 0, 143, 1962), "Baffle.jpg", "jpg")
    write("DrainBack.svg", crop(big_tank(cold="drainback"), 2024, 0, 776, 560), "DrainBack.jpg", "jpg")
    write("ColdWeather.svg", crop(big_tank(cold="kit"), 0, 0, 2046, 556), "ColdWeather.jpg", "jpg")

    write("TankCutaway.svg", small_tank(), "TankCutaway.jpg", "jpg")
    write("DrainBack1.svg", crop(small_tank(cold="drainback"), 0, 0, 390, 94), "DrainBack1.jpg", "jpg")
    write("ColdWeather1.svg", crop(small_tank(cold="kit"), 0, 0, 390, 94), "ColdWeather1.jpg", "jpg")


if __name__ == "__main__":
    main()
