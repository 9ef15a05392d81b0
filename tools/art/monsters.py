"""Thirty monster portraits, from a harmless slime to an ancient dragon.

Each creature has its own function; the shared parts (eyes, fangs, horns, the backdrop)
grow fiercer with the creature's place in the campaign."""

import math

from .svg import OUTLINE, Svg, dark, light, mix, star_points

SW = 3.0


def backdrop(s, n):
    t = (n - 1) / 29.0
    # meadow green, through dusk violet, to a hellish red-black
    if t < 0.5:
        col = mix("#5aa86a", "#5a4a9a", t * 2)
    else:
        col = mix("#5a4a9a", "#8a1a1a", (t - 0.5) * 2)
    s.rect(0, 0, 200, 200, fill=s.rad([(0, light(col, .35)), (0.65, col), (1, dark(col, .6 + t * .25))], 0.5, 0.4, 0.8))
    if t > 0.6:
        for i in range(9):
            x = 10 + i * 23
            s.path(f"M{x} 200 Q{x + 6} {170 - (i % 3) * 14} {x + 2} {150 - (i % 2) * 20} Q{x + 12} 176 {x + 16} 200 Z",
                   fill="#ff7a1a", opacity=0.18 + 0.2 * (t - 0.6))
    s.ellipse(100, 192, 70, 12, fill="#000000", opacity=0.25)


def shine(s, cx, cy, rx, ry, rot=-30, op=0.4):
    s.open(f"rotate({rot} {cx} {cy})")
    s.ellipse(cx, cy, rx, ry, fill="#ffffff", opacity=op)
    s.close()


def eye(s, x, y, r, style="cute", col="#2a1a12", slant=0):
    if style == "cute":
        s.ellipse(x, y, r, r * 1.15, fill="#ffffff", stroke=OUTLINE, sw=2)
        s.circle(x + r * 0.1, y + r * 0.2, r * 0.62, fill=col)
        s.circle(x - r * 0.2, y - r * 0.15, r * 0.26, fill="#ffffff")
        s.circle(x + r * 0.3, y + r * 0.45, r * 0.12, fill="#ffffff")
    elif style == "angry":
        ry = r * 0.8
        s.ellipse(x, y, r, ry, fill="#fff6d8", stroke=OUTLINE, sw=2)
        s.circle(x, y + r * 0.1, r * 0.45, fill=col)
        s.circle(x, y + r * 0.1, r * 0.2, fill="#100806")
        # a heavy lid: the part of the eye above a slanted line, so it never leaves the eye
        y0, y1 = y - r * 0.25 - slant * 0.6, y - r * 0.25 + slant * 0.6

        def line_y(px):
            return y0 + (y1 - y0) * (px - (x - r)) / (2 * r)

        lid = []
        for k in range(33):
            a = math.radians(180 + k * 180 / 32)
            px, py = x + r * math.cos(a), y + ry * math.sin(a)
            lid.append((px, min(py, line_y(px))))
        s.poly(lid, fill=dark(s.cur_skin, .15))
        s.line(x - r * 1.25, line_y(x - r * 1.25), x + r * 1.25, line_y(x + r * 1.25), OUTLINE, 3)
    elif style == "glow":
        s.circle(x, y, r * 2.2, fill=s.glow(col, 0.55))
        s.ellipse(x, y, r, r * 0.7, fill=s.rad([(0, "#ffffff"), (0.4, light(col, .4)), (1, col)]), stroke=OUTLINE, sw=1.6)
    elif style == "slit":
        s.ellipse(x, y, r, r * 0.8, fill=s.rad([(0, "#fff6a0"), (1, col)]), stroke=OUTLINE, sw=2)
        s.ellipse(x, y, r * 0.18, r * 0.7, fill="#100806")
        s.line(x - r * 1.2, y - r * 0.9 - slant, x + r * 1.2, y - r * 0.9 + slant, OUTLINE, 3)


def eyes2(s, y, dx, r, style, col="#2a1a12", slant=6):
    eye(s, 100 - dx, y, r, style, col, slant)
    eye(s, 100 + dx, y, r, style, col, -slant)


def fang(s, x, y, w, h, down=True):
    k = 1 if down else -1
    s.poly([(x - w / 2, y), (x + w / 2, y), (x, y + k * h)], fill="#fffbe8", stroke=OUTLINE, sw=1.6)


def horn(s, x, y, side, length, col="#e8dcc0", curl=0.5, width=12):
    """A horn rooted at (x, y), sweeping outward (side -1 left, 1 right) and up."""
    tip = (x + side * length * (0.45 + curl * 0.35), y - length)
    inner = (x - side * width / 2, y)
    outer = (x + side * width / 2, y)
    c_in = (x + side * length * (0.1 + curl * 0.35), y - length * 0.55)
    c_out = (x + side * length * (0.45 + curl * 0.6), y - length * 0.35)
    d = (f"M{inner[0]} {inner[1]} Q{c_in[0]} {c_in[1]} {tip[0]} {tip[1]} "
         f"Q{c_out[0]} {c_out[1]} {outer[0]} {outer[1]} Z")
    s.path(d, fill=s.lin([(0, light(col, .45)), (1, dark(col, .35))], 0, 1, 1, 0), stroke=OUTLINE, sw=SW * 0.9)
    for k in (0.25, 0.5):
        ax = x + (tip[0] - x) * k * 0.8
        ay = y + (tip[1] - y) * k
        s.path(f"M{ax - width * (1 - k) * 0.45} {ay} L{ax + width * (1 - k) * 0.45} {ay - 2}",
               stroke=dark(col, .45), sw=1.4, opacity=0.8)


def body(s, d, col, lo=0.35, hi=0.45):
    s.path(d, fill=s.shade(col, lo, hi), stroke=OUTLINE, sw=SW)


def blob(cx, cy, rx, ry, top=None):
    top = top if top is not None else cy - ry * 1.3
    return (f"M{cx - rx} {cy + ry * 0.6} C{cx - rx * 1.1} {cy - ry * 0.3} {cx - rx * 0.5} {top} {cx} {top} "
            f"C{cx + rx * 0.5} {top} {cx + rx * 1.1} {cy - ry * 0.3} {cx + rx} {cy + ry * 0.6} "
            f"C{cx + rx} {cy + ry * 1.05} {cx - rx} {cy + ry * 1.05} {cx - rx} {cy + ry * 0.6} Z")


def head_round(cx, cy, rx, ry):
    return (f"M{cx - rx} {cy} C{cx - rx} {cy - ry * 1.1} {cx + rx} {cy - ry * 1.1} {cx + rx} {cy} "
            f"C{cx + rx} {cy + ry * 1.1} {cx - rx} {cy + ry * 1.1} {cx - rx} {cy} Z")


def wide_head(cx, cy, w, h, jaw=1.0):
    return (f"M{cx - w * 0.42} {cy - h * 0.5} C{cx - w * 0.2} {cy - h * 0.65} {cx + w * 0.2} {cy - h * 0.65} "
            f"{cx + w * 0.42} {cy - h * 0.5} C{cx + w * 0.55} {cy - h * 0.1} {cx + w * 0.5 * jaw} {cy + h * 0.35} "
            f"{cx + w * 0.3 * jaw} {cy + h * 0.5} C{cx + w * 0.1} {cy + h * 0.6} {cx - w * 0.1} {cy + h * 0.6} "
            f"{cx - w * 0.3 * jaw} {cy + h * 0.5} C{cx - w * 0.5 * jaw} {cy + h * 0.35} {cx - w * 0.55} {cy - h * 0.1} "
            f"{cx - w * 0.42} {cy - h * 0.5} Z")


def maw(s, y, w, h, teeth=5, col="#5a0e14", fangs_at=None):
    s.path(f"M{100 - w / 2} {y} Q100 {y - h * 0.25} {100 + w / 2} {y} Q100 {y + h * 1.3} {100 - w / 2} {y} Z",
           fill=s.rad([(0, "#2a0406"), (1, col)], 0.5, 0.4, 0.6), stroke=OUTLINE, sw=SW * 0.8)
    for i in range(teeth):
        x = 100 - w / 2 + w * (i + 0.5) / teeth
        fang(s, x, y - h * 0.1 + abs(x - 100) / w * h * 0.1, w / teeth * 0.8, h * 0.45)
    for x in (fangs_at or []):
        fang(s, x, y - 2, w * 0.12, h * 0.9)


# ------------------------------------------------------------------- 1-10: the early road

def m01(s):  # green slime
    s.cur_skin = "#6ad86a"
    body(s, blob(100, 130, 64, 50, 56), "#6ad86a", .5, .35)
    shine(s, 70, 96, 14, 7, -30, 0.6)
    eyes2(s, 122, 20, 11, "cute")
    s.path("M90 146 Q100 154 110 146", stroke=OUTLINE, sw=2.6)
    s.ellipse(64, 138, 7, 4, fill="#ff9a9a", opacity=0.4)
    s.ellipse(136, 138, 7, 4, fill="#ff9a9a", opacity=0.4)


def m02(s):  # mushroom folk
    s.cur_skin = "#f4e2c0"
    s.path("M62 200 L68 120 L132 120 L138 200 Z", fill=s.shade("#f4e2c0", .3), stroke=OUTLINE, sw=SW)
    eyes2(s, 148, 16, 9, "cute", "#3a2a1a")
    s.path("M92 170 Q100 176 108 170", stroke=OUTLINE, sw=2.4)
    body(s, "M22 126 C22 60 70 34 100 34 C130 34 178 60 178 126 C150 116 50 116 22 126 Z", "#d8342a", .45, .4)
    for x, y, r in ((70, 70, 10), (112, 56, 8), (140, 90, 11), (96, 94, 7), (48, 104, 6)):
        s.circle(x, y, r, fill="#fff6e8", stroke=OUTLINE, sw=1.4)


def m03(s):  # big-eared rat
    s.cur_skin = "#9a9aa8"
    for side in (-1, 1):
        s.circle(100 + side * 50, 72, 28, fill=s.shade("#9a9aa8"), stroke=OUTLINE, sw=SW)
        s.circle(100 + side * 50, 74, 17, fill="#f0a8b8")
    body(s, head_round(100, 118, 56, 52), "#a8a8b6")
    s.ellipse(100, 146, 26, 18, fill=s.shade("#d8d8e0", .3), stroke=OUTLINE, sw=2.4)
    s.ellipse(100, 134, 8, 6, fill="#e86a8a", stroke=OUTLINE, sw=1.6)
    s.rect(93, 150, 7, 10, 1.5, fill="#fffbe8", stroke=OUTLINE, sw=1.4)
    s.rect(100, 150, 7, 10, 1.5, fill="#fffbe8", stroke=OUTLINE, sw=1.4)
    for side in (-1, 1):
        for k in (-6, 2, 10):
            s.line(100 + side * 22, 140 + k * 0.3, 100 + side * 52, 134 + k, OUTLINE, 1.4)
    eyes2(s, 108, 24, 9, "cute")


def m04(s):  # little bat
    s.cur_skin = "#6a4a7a"
    for side in (-1, 1):
        pts = [(100 + side * 30, 110), (100 + side * 94, 70), (100 + side * 86, 110), (100 + side * 96, 130),
               (100 + side * 74, 132), (100 + side * 72, 156), (100 + side * 40, 140)]
        s.poly(pts, fill=s.shade("#4a3458", .3), stroke=OUTLINE, sw=SW)
        s.poly([(100 + side * 22, 86), (100 + side * 46, 40), (100 + side * 46, 96)], fill=s.shade("#6a4a7a"), stroke=OUTLINE, sw=SW)
    body(s, head_round(100, 118, 40, 40), "#6a4a7a")
    s.ellipse(100, 136, 22, 14, fill="#8a6a9a", opacity=0.6)
    eyes2(s, 110, 15, 9, "cute", "#c8324a")
    s.path("M90 134 Q100 140 110 134", stroke=OUTLINE, sw=2.2)
    fang(s, 94, 136, 5, 7)
    fang(s, 106, 136, 5, 7)


def m05(s):  # shiny beetle
    s.cur_skin = "#2aa8a0"
    for side in (-1, 1):
        for k in range(3):
            s.path(f"M{100 + side * 44} {120 + k * 22} L{100 + side * 78} {110 + k * 26} L{100 + side * 86} {130 + k * 28}",
                   stroke=OUTLINE, sw=5)
        s.path(f"M{100 + side * 14} 70 Q{100 + side * 30} 30 {100 + side * 54} 30", stroke=OUTLINE, sw=4)
        s.circle(100 + side * 56, 30, 6, fill=s.shade("#2aa8a0"), stroke=OUTLINE, sw=2)
    body(s, "M50 110 C50 70 150 70 150 110 L150 150 C150 196 50 196 50 150 Z", "#1a8a90", .5, .45)
    s.line(100, 100, 100, 188, OUTLINE, 2.6)
    body(s, head_round(100, 86, 32, 22), "#1a4a5a")
    shine(s, 72, 120, 6, 18, 10, 0.45)
    shine(s, 124, 118, 5, 14, 10, 0.3)
    eyes2(s, 84, 14, 7, "cute", "#1a1a1a")
    for side in (-1, 1):
        s.path(f"M{100 + side * 8} 104 Q{100 + side * 18} 118 {100 + side * 4} 124", stroke=OUTLINE, sw=4)


def m06(s):  # goblin
    skin = "#7ab83a"
    s.cur_skin = skin
    for side in (-1, 1):
        s.poly([(100 + side * 40, 96), (100 + side * 94, 70), (100 + side * 44, 124)], fill=s.shade(skin), stroke=OUTLINE, sw=SW)
        s.poly([(100 + side * 46, 100), (100 + side * 80, 82), (100 + side * 48, 116)], fill="#c87a6a", opacity=0.6)
    s.path("M44 200 C48 168 70 156 100 156 C130 156 152 168 156 200 Z", fill=s.shade("#7a5a3a"), stroke=OUTLINE, sw=SW)
    body(s, wide_head(100, 112, 96, 100, 0.8), skin)
    eyes2(s, 100, 20, 10, "angry", "#e8c82a", 3)
    s.path("M96 106 Q100 128 114 126 Q108 116 104 106 Z", fill=s.shade(dark(skin, .1)), stroke=OUTLINE, sw=2)
    s.path("M80 138 Q100 150 122 136", stroke=OUTLINE, sw=3)
    fang(s, 88, 140, 6, 8)
    fang(s, 112, 140, 6, 8)
    s.path("M70 60 Q80 40 92 56 Q98 36 108 54", stroke=OUTLINE, sw=3)


def m07(s):  # grey wolf
    fur = "#8a8a96"
    s.cur_skin = fur
    for side in (-1, 1):
        s.poly([(100 + side * 22, 70), (100 + side * 54, 22), (100 + side * 62, 84)], fill=s.shade(fur), stroke=OUTLINE, sw=SW)
        s.poly([(100 + side * 32, 70), (100 + side * 52, 38), (100 + side * 54, 78)], fill="#d8a8a8", opacity=0.7)
    body(s, "M40 96 C40 60 70 54 100 54 C130 54 160 60 160 96 C166 120 150 150 130 160 L70 160 C50 150 34 120 40 96 Z", fur)
    s.path("M72 120 C70 150 86 176 100 178 C114 176 130 150 128 120 C118 112 82 112 72 120 Z",
           fill=s.shade("#d8d8e0", .3), stroke=OUTLINE, sw=SW)
    s.ellipse(100, 130, 11, 8, fill=s.shade("#2a1a1a", .3), stroke=OUTLINE, sw=1.6)
    s.path("M84 160 Q100 168 116 160", stroke=OUTLINE, sw=2.6)
    fang(s, 90, 160, 5, 10)
    fang(s, 110, 160, 5, 10)
    eyes2(s, 100, 24, 9, "slit", "#e8b82a", 4)


def m08(s):  # cave spider
    s.cur_skin = "#2a2430"
    for side in (-1, 1):
        for k in range(4):
            y0 = 110 + k * 16
            s.path(f"M{100 + side * 40} {y0} L{100 + side * (76 + k * 4)} {y0 - 40 + k * 8} L{100 + side * 96} {y0 + 30 + k * 10}",
                   stroke=OUTLINE, sw=8)
            s.path(f"M{100 + side * 40} {y0} L{100 + side * (76 + k * 4)} {y0 - 40 + k * 8} L{100 + side * 96} {y0 + 30 + k * 10}",
                   stroke="#4a3a52", sw=4)
    body(s, head_round(100, 124, 52, 48), "#3a3040")
    s.path("M76 90 Q100 80 124 90", stroke="#c8324a", sw=3, opacity=0.8)
    for x, y, r in ((84, 112, 8), (116, 112, 8), (70, 100, 5), (130, 100, 5), (92, 96, 4.5), (108, 96, 4.5)):
        eye(s, x, y, r, "glow", "#ff3a4a")
    for side in (-1, 1):
        s.path(f"M{100 + side * 10} 140 Q{100 + side * 16} 162 {100 + side * 4} 170", stroke=OUTLINE, sw=7)
        s.path(f"M{100 + side * 10} 140 Q{100 + side * 16} 162 {100 + side * 4} 170", stroke="#c8c0a8", sw=3.5)


def m09(s):  # imp
    skin = "#d8443a"
    s.cur_skin = skin
    for side in (-1, 1):
        s.poly([(100 + side * 34, 130), (100 + side * 96, 96), (100 + side * 84, 128), (100 + side * 98, 150),
                (100 + side * 60, 160)], fill=s.shade("#8a2a3a", .3), stroke=OUTLINE, sw=SW)
    s.path("M36 200 C40 168 68 154 100 154 C132 154 160 168 164 200 Z", fill=s.shade(dark(skin, .2)), stroke=OUTLINE, sw=SW)
    s.path("M84 200 Q100 176 116 200", fill=s.shade(light(skin, .2)), stroke=OUTLINE, sw=2)
    for side in (-1, 1):
        horn(s, 100 + side * 24, 76, side, 30, "#f4e8c8", 0.2, 12)
        s.poly([(100 + side * 40, 100), (100 + side * 68, 84), (100 + side * 44, 118)], fill=s.shade(skin), stroke=OUTLINE, sw=SW)
    body(s, head_round(100, 114, 44, 44), skin)
    eyes2(s, 106, 17, 9, "angry", "#ffd82a", 4)
    s.path("M78 132 Q100 150 122 132 Q100 140 78 132 Z", fill="#4a0a0a", stroke=OUTLINE, sw=2.4)
    fang(s, 90, 134, 5, 7)
    fang(s, 110, 134, 5, 7)


def m10(s):  # skeleton
    bone = "#ece4cc"
    s.cur_skin = bone
    for k in range(3):
        s.path(f"M60 {166 + k * 12} Q100 {158 + k * 12} 140 {166 + k * 12}", stroke=OUTLINE, sw=8)
        s.path(f"M60 {166 + k * 12} Q100 {158 + k * 12} 140 {166 + k * 12}", stroke=bone, sw=4)
    s.rect(94, 150, 12, 50, 3, fill=s.shade(bone), stroke=OUTLINE, sw=2.4)
    body(s, "M56 96 C56 50 144 50 144 96 C144 116 134 124 130 130 L128 150 L72 150 L70 130 C66 124 56 116 56 96 Z", bone, .3, .4)
    for side in (-1, 1):
        s.path(f"M{100 + side * 8} 94 C{100 + side * 12} 80 {100 + side * 38} 80 {100 + side * 36} 100 "
               f"C{100 + side * 34} 112 {100 + side * 14} 114 {100 + side * 8} 94 Z", fill="#1a1216", stroke=OUTLINE, sw=2)
        s.circle(100 + side * 22, 100, 4, fill="#ff8a2a")
        s.circle(100 + side * 22, 100, 9, fill=s.glow("#ff8a2a", 0.6))
    s.poly([(100, 112), (94, 124), (106, 124)], fill="#1a1216")
    for k in range(6):
        s.rect(78 + k * 7.5, 134, 6, 12, 1.5, fill="#fffbe8", stroke=OUTLINE, sw=1.2)
    s.path("M118 66 L110 80 L116 86", stroke=dark(bone, .4), sw=2)


# ------------------------------------------------------------------- 11-20: the wild lands

def m11(s):  # bog toad
    skin = "#7a8a3a"
    s.cur_skin = skin
    body(s, "M20 150 C20 100 50 84 100 84 C150 84 180 100 180 150 C180 186 20 186 20 150 Z", skin)
    for side in (-1, 1):
        body(s, head_round(100 + side * 40, 80, 24, 22), skin)
        eye(s, 100 + side * 40, 78, 12, "slit", "#e8a82a", 0)
    s.path("M30 140 Q100 168 170 140", stroke=OUTLINE, sw=3.5)
    for x, y, r in ((56, 118, 5), (144, 122, 6), (100, 106, 4), (76, 160, 4), (130, 164, 5)):
        s.circle(x, y, r, fill=dark(skin, .25), stroke=OUTLINE, sw=1.2)
    s.ellipse(100, 170, 46, 10, fill="#c8c88a", opacity=0.5)


def m12(s):  # orc brute
    skin = "#5a8a4a"
    s.cur_skin = skin
    s.path("M20 200 C24 160 60 146 100 146 C140 146 176 160 180 200 Z", fill=s.shade("#6a5a4a"), stroke=OUTLINE, sw=SW)
    for x in (50, 150):
        s.circle(x, 170, 16, fill=s.shade("#9aa4ae", .5), stroke=OUTLINE, sw=SW)
        s.poly([(x, 142), (x + 6, 160), (x - 6, 160)], fill="#d8dce0", stroke=OUTLINE, sw=2)
    body(s, wide_head(100, 108, 110, 108, 1.1), skin)
    s.path("M52 84 Q100 60 148 84 L148 70 Q100 44 52 70 Z", fill=s.shade("#7a848e", .5), stroke=OUTLINE, sw=SW)
    eyes2(s, 100, 22, 9, "angry", "#e83a2a", 6)
    s.path("M90 110 Q100 122 110 110", stroke=dark(skin, .4), sw=3)
    s.path("M72 136 Q100 146 128 136", stroke=OUTLINE, sw=3.5)
    fang(s, 78, 140, 10, 22, down=False)
    fang(s, 122, 140, 10, 22, down=False)


def m13(s):  # wailing ghost
    s.cur_skin = "#d8e8f4"
    d = ("M46 190 L46 100 C46 50 154 50 154 100 L154 190 L138 172 L124 192 L110 172 L100 194 L90 172 "
         "L76 192 L62 172 Z")
    s.path(d, fill=s.lin([(0, "#ffffff", 0.95), (1, "#a8c8e8", 0.7)], 0, 0, 0, 1), stroke=OUTLINE, sw=SW)
    for side in (-1, 1):
        s.ellipse(100 + side * 20, 102, 10, 15, fill="#1a2a3a")
        s.circle(100 + side * 20, 104, 3, fill="#8ae8ff")
    s.ellipse(100, 140, 12, 18, fill="#1a2a3a")
    s.path("M40 110 Q20 130 30 150", stroke="#ffffff", sw=3, opacity=0.5)
    s.path("M160 110 Q180 130 170 150", stroke="#ffffff", sw=3, opacity=0.5)


def m14(s):  # zombie
    skin = "#8aa07a"
    s.cur_skin = skin
    s.path("M30 200 C34 166 64 152 100 152 C136 152 166 166 170 200 Z", fill=s.shade("#5a4a6a"), stroke=OUTLINE, sw=SW)
    s.path("M60 172 L74 190 M132 168 L118 188", stroke=OUTLINE, sw=2)
    body(s, wide_head(100, 104, 92, 104, 0.85), skin)
    s.path("M58 70 Q72 50 84 64 Q92 44 104 60 Q118 46 126 66 Q138 60 144 74", stroke="#3a3a2a", sw=5)
    eye(s, 80, 98, 10, "cute", "#a8b83a")
    s.circle(122, 100, 7, fill="#f0f0d8", stroke=OUTLINE, sw=2)
    s.circle(123, 102, 2, fill="#1a1a1a")
    s.line(112, 92, 134, 98, OUTLINE, 3)
    for k in range(4):
        s.line(70 + k * 8, 76 + k * 2, 76 + k * 8, 86 + k * 2, OUTLINE, 1.6)
    s.line(66, 80, 98, 86, OUTLINE, 1.6)
    s.path("M80 134 Q94 128 104 136 Q116 130 124 138", stroke=OUTLINE, sw=3)
    s.rect(92, 132, 6, 7, 1, fill="#e8e0a0", stroke=OUTLINE, sw=1)


def m15(s):  # hooded cobra
    skin = "#2a9a8a"
    s.cur_skin = skin
    body(s, "M100 40 C40 50 20 120 40 170 C60 190 140 190 160 170 C180 120 160 50 100 40 Z", dark(skin, .2))
    for k in range(3):
        s.path(f"M{70 - k * 10} {90 + k * 24} Q100 {80 + k * 24} {130 + k * 10} {90 + k * 24}", stroke="#e8d85a", sw=3, opacity=0.7)
    body(s, "M70 90 C70 64 130 64 130 90 C134 120 120 150 100 156 C80 150 66 120 70 90 Z", skin)
    s.path("M86 200 L86 150 L114 150 L114 200 Z", fill=s.shade("#e8d8a0"), stroke=OUTLINE, sw=SW)
    eyes2(s, 96, 16, 8, "slit", "#e8e82a", 5)
    s.path("M86 132 Q100 138 114 132", stroke=OUTLINE, sw=2.6)
    fang(s, 92, 134, 4, 12)
    fang(s, 108, 134, 4, 12)
    s.path("M100 138 L100 152 L94 160 M100 152 L106 160", stroke="#d82a4a", sw=2.4)


def m16(s):  # mountain troll
    skin = "#7a8ea8"
    s.cur_skin = skin
    s.path("M10 200 C14 150 56 138 100 138 C144 138 186 150 190 200 Z", fill=s.shade(skin), stroke=OUTLINE, sw=SW)
    for side in (-1, 1):
        s.poly([(100 + side * 50, 92), (100 + side * 86, 80), (100 + side * 56, 118)], fill=s.shade(skin), stroke=OUTLINE, sw=SW)
    body(s, wide_head(100, 104, 116, 112, 1.15), skin)
    s.path("M70 58 Q100 20 132 58 Q118 44 100 42 Q84 44 70 58 Z", fill=s.shade("#3a5a2a"), stroke=OUTLINE, sw=2.4)
    eyes2(s, 92, 22, 7, "angry", "#e8582a", 5)
    s.path("M88 96 C82 120 86 128 100 128 C114 128 118 120 112 96 Z", fill=s.shade(dark(skin, .1)), stroke=OUTLINE, sw=2.4)
    s.path("M66 140 Q100 152 134 140", stroke=OUTLINE, sw=3.5)
    fang(s, 74, 143, 9, 16, down=False)
    fang(s, 126, 143, 9, 16, down=False)


def m17(s):  # stone golem
    rock = "#8a8478"
    s.cur_skin = rock
    for side in (-1, 1):
        s.poly([(100 + side * 40, 140), (100 + side * 96, 130), (100 + side * 98, 196), (100 + side * 44, 200)],
               fill=s.shade(rock), stroke=OUTLINE, sw=SW)
    s.poly([(60, 60), (140, 56), (156, 110), (138, 162), (62, 164), (44, 112)], fill=s.shade(rock, .35, .45), stroke=OUTLINE, sw=SW)
    s.path("M76 66 L86 90 L80 110 M132 70 L120 96 M70 140 L92 130 L110 146", stroke=dark(rock, .45), sw=2)
    s.path("M50 100 Q60 92 74 98", stroke="#5aa84a", sw=6, opacity=0.8)
    s.poly([(62, 96), (94, 92), (92, 106), (64, 108)], fill="#1a1a1a")
    s.poly([(106, 92), (138, 96), (136, 108), (108, 106)], fill="#1a1a1a")
    for x in (78, 122):
        s.circle(x, 100, 14, fill=s.glow("#3ae8ff", 0.7))
        s.circle(x, 100, 4.5, fill="#e8ffff")
    s.poly([(80, 130), (120, 130), (116, 142), (84, 142)], fill="#1a1a1a")
    s.circle(100, 136, 16, fill=s.glow("#3ae8ff", 0.35))


def m18(s):  # werewolf
    fur = "#5a3a2a"
    s.cur_skin = fur
    s.path("M14 200 C20 150 60 136 100 136 C140 136 180 150 186 200 Z", fill=s.shade(fur), stroke=OUTLINE, sw=SW)
    for side in (-1, 1):
        s.poly([(100 + side * 24, 64), (100 + side * 62, 10), (100 + side * 66, 80)], fill=s.shade(fur), stroke=OUTLINE, sw=SW)
        for k in range(3):
            s.poly([(100 + side * (50 + k * 6), 100 + k * 20), (100 + side * (84 + k * 4), 96 + k * 24),
                    (100 + side * (56 + k * 6), 120 + k * 20)], fill=s.shade(fur), stroke=OUTLINE, sw=2)
    body(s, "M44 90 C44 56 72 46 100 46 C128 46 156 56 156 90 C160 120 142 148 100 150 C58 148 40 120 44 90 Z", fur)
    s.path("M70 110 C68 150 84 176 100 176 C116 176 132 150 130 110 C120 100 80 100 70 110 Z",
           fill=s.shade("#8a6a4a"), stroke=OUTLINE, sw=SW)
    s.ellipse(100, 116, 12, 8, fill="#1a0a0a", stroke=OUTLINE, sw=1.6)
    maw(s, 150, 44, 22, 6, fangs_at=[84, 116])
    eyes2(s, 92, 26, 9, "slit", "#ffb82a", 7)


def m19(s):  # minotaur
    hide = "#7a4a2a"
    s.cur_skin = hide
    s.path("M10 200 C16 150 60 140 100 140 C140 140 184 150 190 200 Z", fill=s.shade(hide), stroke=OUTLINE, sw=SW)
    for side in (-1, 1):
        horn(s, 100 + side * 40, 74, side, 66, "#f0e4c8", 0.9, 18)
        s.ellipse(100 + side * 60, 90, 16, 8, fill=s.shade(hide), stroke=OUTLINE, sw=SW)
    body(s, "M56 70 C56 44 144 44 144 70 C150 100 140 120 132 130 L68 130 C60 120 50 100 56 70 Z", hide)
    body(s, "M64 118 C60 150 80 170 100 170 C120 170 140 150 136 118 C124 110 76 110 64 118 Z", "#c89a7a")
    for x in (86, 114):
        s.ellipse(x, 136, 6, 8, fill="#2a0a0a")
    s.path("M84 150 C84 166 116 166 116 150", stroke="#e8c82a", sw=5)
    s.path("M84 150 C84 166 116 166 116 150", stroke=OUTLINE, sw=1.2)
    eyes2(s, 88, 22, 8, "angry", "#e82a2a", 7)


def m20(s):  # cyclops
    skin = "#c8926a"
    s.cur_skin = skin
    # a great club over the shoulder
    s.path("M150 200 L172 60 C176 40 198 40 196 62 L176 200 Z", fill=s.shade("#8a5a2a"), stroke=OUTLINE, sw=SW)
    for x, y in ((178, 70), (186, 96), (176, 120)):
        fang(s, x, y, 6, 8, down=False)
    s.path("M10 200 C16 156 60 142 100 142 C140 142 184 156 190 200 Z", fill=s.shade("#6a7a3a"), stroke=OUTLINE, sw=SW)
    body(s, wide_head(100, 104, 124, 116, 1.1), skin)
    horn(s, 100, 52, 1, 26, "#e8dcc0", 0.0, 14)
    s.ellipse(100, 92, 30, 24, fill="#ffffff", stroke=OUTLINE, sw=SW)
    s.circle(100, 94, 15, fill=s.rad([(0, "#ffd84a"), (1, "#c85a1a")]))
    s.circle(100, 94, 7, fill="#100806")
    s.circle(94, 88, 4, fill="#ffffff")
    s.path("M64 70 L100 80 L136 70", stroke=OUTLINE, sw=5)
    maw(s, 136, 60, 22, 6, fangs_at=[78, 122])


# ------------------------------------------------------------------- 21-30: the dark realm

def m21(s):  # wraith
    s.cur_skin = "#2a2040"
    s.path("M20 200 C30 140 40 60 100 30 C160 60 170 140 180 200 Z", fill=s.shade("#3a2a5a", .25, .5), stroke=OUTLINE, sw=SW)
    s.path("M56 200 C60 140 64 80 100 60 C136 80 140 140 144 200 Z", fill="#0a0610")
    s.path("M70 200 Q60 170 80 150 M130 200 Q140 170 120 150", stroke="#6a5a9a", sw=3, opacity=0.6)
    eyes2(s, 110, 18, 8, "glow", "#7affd8", 0)
    s.path("M84 140 Q100 132 116 140", stroke="#7affd8", sw=2, opacity=0.6)
    for x, y in ((40, 60), (160, 70), (30, 130), (172, 140)):
        s.circle(x, y, 6, fill=s.glow("#7affd8", 0.5))


def m22(s):  # basilisk
    scale = "#4a8a3a"
    s.cur_skin = scale
    for k in range(6):
        s.poly([(50 + k * 20, 66 - (k % 2) * 6), (60 + k * 20, 24 + (k % 3) * 6), (70 + k * 20, 66)], fill=s.shade("#c83a2a"), stroke=OUTLINE, sw=2.4)
    body(s, "M30 100 C30 60 170 60 170 100 C176 140 150 176 100 186 C50 176 24 140 30 100 Z", scale)
    for k in range(5):
        for j in range(3):
            s.path(f"M{50 + k * 24 + j * 6} {90 + j * 20} q6 6 12 0", stroke=dark(scale, .35), sw=1.6)
    eyes2(s, 100, 36, 12, "slit", "#ffd82a", 6)
    maw(s, 150, 70, 24, 8, fangs_at=[74, 126])
    for side in (-1, 1):
        s.circle(100 + side * 10, 124, 3, fill="#1a1a1a")


def m23(s):  # ogre shaman
    skin = "#8a9a5a"
    s.cur_skin = skin
    s.path("M10 200 C16 150 60 140 100 140 C140 140 184 150 190 200 Z", fill=s.shade("#5a3a5a"), stroke=OUTLINE, sw=SW)
    for k in range(7):
        x = 46 + k * 18
        s.path(f"M{x} {160 + abs(k - 3) * -4} l4 12 l-8 0 Z", fill="#f0e8d0", stroke=OUTLINE, sw=1.4)
    body(s, wide_head(100, 110, 116, 104, 1.1), skin)
    # skull headdress with feathers
    for side in (-1, 1):
        for k in range(3):
            s.path(f"M{100 + side * (20 + k * 12)} 64 Q{100 + side * (34 + k * 18)} {20 - k * 4} {100 + side * (24 + k * 16)} 10",
                   stroke=OUTLINE, sw=9)
            s.path(f"M{100 + side * (20 + k * 12)} 64 Q{100 + side * (34 + k * 18)} {20 - k * 4} {100 + side * (24 + k * 16)} 10",
                   stroke=["#e83a2a", "#2a8ae8", "#e8c82a"][k], sw=5)
    s.path("M72 66 C72 36 128 36 128 66 L124 78 L76 78 Z", fill=s.shade("#ece4cc", .3), stroke=OUTLINE, sw=SW)
    s.ellipse(88, 60, 7, 8, fill="#1a1216")
    s.ellipse(112, 60, 7, 8, fill="#1a1216")
    eyes2(s, 104, 22, 8, "glow", "#c84aff", 0)
    s.path("M74 140 Q100 152 126 140", stroke=OUTLINE, sw=3.5)
    fang(s, 80, 143, 9, 16, down=False)
    fang(s, 120, 143, 9, 16, down=False)
    for y in (120, 128):
        s.path(f"M60 {y} l10 -4 M140 {y} l-10 -4", stroke="#e8e8ff", sw=2.6)


def m24(s):  # gargoyle
    stone = "#6a6a80"
    s.cur_skin = stone
    for side in (-1, 1):
        s.poly([(100 + side * 40, 120), (100 + side * 98, 30), (100 + side * 92, 80), (100 + side * 100, 110),
                (100 + side * 80, 130), (100 + side * 86, 170), (100 + side * 50, 160)], fill=s.shade("#4a4a60", .3), stroke=OUTLINE, sw=SW)
        horn(s, 100 + side * 30, 70, side, 42, "#9a9ab0", 0.3, 14)
    s.path("M40 200 C44 166 70 150 100 150 C130 150 156 166 160 200 Z", fill=s.shade(stone), stroke=OUTLINE, sw=SW)
    body(s, wide_head(100, 110, 100, 100, 0.9), stone)
    s.path("M74 90 L92 96 M126 90 L108 96", stroke=OUTLINE, sw=4)
    eyes2(s, 104, 18, 8, "glow", "#ffb82a", 0)
    maw(s, 134, 46, 18, 6, fangs_at=[80, 120])
    s.path("M60 120 L72 132 M140 120 L128 132", stroke=dark(stone, .4), sw=2)


def m25(s):  # crimson demon
    skin = "#b8202a"
    s.cur_skin = skin
    s.circle(100, 100, 96, fill=s.glow("#ff6a1a", 0.45))
    s.path("M10 200 C16 150 60 140 100 140 C140 140 184 150 190 200 Z", fill=s.shade("#3a0a0a"), stroke=OUTLINE, sw=SW)
    for side in (-1, 1):
        horn(s, 100 + side * 28, 70, side, 70, "#2a1a1a", 1.0, 18)
        s.poly([(100 + side * 44, 96), (100 + side * 80, 80), (100 + side * 48, 120)], fill=s.shade(skin), stroke=OUTLINE, sw=SW)
    body(s, wide_head(100, 108, 100, 110, 0.85), skin)
    s.path("M66 84 L92 96 L66 92 Z M134 84 L108 96 L134 92 Z", fill=OUTLINE)
    eyes2(s, 100, 18, 8, "glow", "#ffd82a", 0)
    maw(s, 134, 54, 26, 7, fangs_at=[78, 122])
    s.path("M100 60 L100 76", stroke=dark(skin, .4), sw=3)


def m26(s):  # lich king
    bone = "#d8d0b8"
    s.cur_skin = bone
    s.path("M14 200 C20 110 50 40 100 32 C150 40 180 110 186 200 Z", fill=s.shade("#3a1a5a", .25, .5), stroke=OUTLINE, sw=SW)
    s.path("M48 200 C52 150 60 100 100 90 C140 100 148 150 152 200 Z", fill="#0a0612")
    s.rect(66, 150, 68, 50, 0, fill=s.shade("#5a2a8a"), stroke=OUTLINE, sw=SW)
    s.circle(100, 172, 10, fill=s.shade("#3ae87a", .5), stroke=OUTLINE, sw=2)
    body(s, "M64 100 C64 62 136 62 136 100 C136 118 128 126 124 132 L122 150 L78 150 L76 132 C72 126 64 118 64 100 Z", bone, .3, .45)
    s.path("M60 74 L66 44 L80 62 L92 36 L100 58 L108 36 L120 62 L134 44 L140 74 Z", fill=s.shade("#e8b63a", .5), stroke=OUTLINE, sw=SW)
    for x, y in ((92, 50), (108, 50), (100, 64)):
        s.circle(x, y, 3.2, fill="#3ae87a", stroke=OUTLINE, sw=1)
    for side in (-1, 1):
        s.ellipse(100 + side * 16, 100, 10, 9, fill="#0a0a0a")
        eye(s, 100 + side * 16, 101, 4, "glow", "#3ae87a")
    s.poly([(100, 112), (95, 122), (105, 122)], fill="#0a0a0a")
    for k in range(5):
        s.rect(83 + k * 7, 134, 5.5, 10, 1, fill="#fffbe8", stroke=OUTLINE, sw=1.1)


def m27(s):  # three-headed hydra
    scale = "#2a7a6a"
    s.cur_skin = scale
    s.path("M20 200 C30 160 170 160 180 200 Z", fill=s.shade(scale), stroke=OUTLINE, sw=SW)
    for cx, cy, sc, ang in ((52, 80, 0.62, -14), (148, 80, 0.62, 14), (100, 64, 0.78, 0)):
        s.path(f"M{cx - 14} 200 Q{cx - 10} {cy + 60} {cx} {cy + 10} L{cx + 16} {cy + 14} Q{cx + 14} {cy + 70} {cx + 18} 200 Z",
               fill=s.shade(dark(scale, .1)), stroke=OUTLINE, sw=SW)
        s.open(f"translate({cx} {cy}) rotate({ang}) scale({sc}) translate(-100 -100)")
        s.cur_skin = scale
        for k in range(3):
            s.poly([(70 + k * 20, 60), (80 + k * 20, 26), (90 + k * 20, 60)], fill=s.shade("#e8c82a"), stroke=OUTLINE, sw=3)
        body(s, "M50 90 C50 50 150 50 150 90 C156 130 130 160 100 166 C70 160 44 130 50 90 Z", scale)
        eyes2(s, 94, 26, 11, "slit", "#ff4a2a", 8)
        maw(s, 130, 56, 26, 6, fangs_at=[80, 120])
        s.close()


def dragon_head(s, scale, horn_col, eye_col, fire=False):
    for side in (-1, 1):
        horn(s, 100 + side * 34, 66, side, 74, horn_col, 1.2, 20)
        horn(s, 100 + side * 52, 92, side, 36, horn_col, 0.8, 12)
        for k in range(3):
            s.poly([(100 + side * (60 + k * 4), 110 + k * 18), (100 + side * (96 - k * 4), 104 + k * 22),
                    (100 + side * (62 + k * 4), 128 + k * 18)], fill=s.shade(dark(scale, .15)), stroke=OUTLINE, sw=2.4)
    body(s, "M42 92 C42 48 158 48 158 92 C164 124 150 146 140 156 C130 186 70 186 60 156 C50 146 36 124 42 92 Z", scale)
    body(s, "M64 132 C64 180 136 180 136 132 C126 124 74 124 64 132 Z", light(scale, .15))
    for x in (84, 116):
        s.ellipse(x, 140, 5, 7, fill="#1a0a0a")
    for k in range(4):
        s.path(f"M{60 + k * 27} 74 q7 6 14 0", stroke=dark(scale, .35), sw=2)
    s.path("M58 82 L90 96 L60 94 Z M142 82 L110 96 L140 94 Z", fill=OUTLINE)
    eyes2(s, 100, 24, 10, "slit", eye_col, 7)
    s.path("M70 162 Q100 176 130 162", stroke=OUTLINE, sw=3.5)
    for x in (76, 90, 110, 124):
        fang(s, x, 163 + abs(x - 100) * -0.1, 7, 12)
    if fire:
        for x, y, r in ((54, 176, 16), (146, 176, 16), (100, 194, 20)):
            s.circle(x, y, r * 1.6, fill=s.glow("#ff8a1a", 0.7))


def m28(s):  # young dragon
    s.cur_skin = "#3a8a3a"
    dragon_head(s, "#3a8a3a", "#e8dcc0", "#ffd82a")


def m29(s):  # dread knight
    steel = "#3a3a4a"
    s.cur_skin = steel
    s.path("M10 200 C16 150 60 138 100 138 C140 138 184 150 190 200 Z", fill=s.shade("#2a2a36", .3), stroke=OUTLINE, sw=SW)
    for side in (-1, 1):
        s.path(f"M{100 + side * 30} 150 C{100 + side * 40} 130 {100 + side * 96} 132 {100 + side * 96} 170 L{100 + side * 40} 176 Z",
               fill=s.shade(steel, .4), stroke=OUTLINE, sw=SW)
        for k in range(3):
            s.poly([(100 + side * (50 + k * 16), 142 - k * 2), (100 + side * (56 + k * 16), 116 - k * 4),
                    (100 + side * (62 + k * 16), 144 - k * 2)], fill=s.shade("#5a5a6a"), stroke=OUTLINE, sw=2)
        horn(s, 100 + side * 34, 60, side, 56, "#1a1a1a", 0.9, 16)
    body(s, "M56 70 C56 30 144 30 144 70 L144 120 C144 150 120 160 100 166 C80 160 56 150 56 120 Z", steel, .45, .5)
    s.path("M100 30 L100 166", stroke=light(steel, .3), sw=2, opacity=0.6)
    s.rect(62, 88, 76, 12, 3, fill="#0a0404", stroke=OUTLINE, sw=2)
    s.rect(40, 76, 120, 36, 0, fill=s.glow("#ff2a1a", 0.5))
    s.rect(68, 91, 24, 6, 3, fill="#ff4a2a")
    s.rect(108, 91, 24, 6, 3, fill="#ff4a2a")
    for k in range(5):
        s.line(80 + k * 10, 114, 80 + k * 10, 140, "#0a0404", 3)


def m30(s):  # ancient dragon
    s.cur_skin = "#3a1a1a"
    s.circle(100, 90, 100, fill=s.glow("#ff3a0a", 0.55))
    for side in (-1, 1):
        s.poly([(100 + side * 60, 140), (100 + side * 100, 10), (100 + side * 96, 70), (100 + side * 100, 120),
                (100 + side * 84, 160)], fill=s.shade("#2a0a0a", .3), stroke=OUTLINE, sw=SW)
    dragon_head(s, "#4a1414", "#1a1010", "#ff3a1a", fire=True)
    s.poly(star_points(100, 62, 10, 4, 4), fill="#ff8a2a", stroke=OUTLINE, sw=1.6)


MONSTERS = [m01, m02, m03, m04, m05, m06, m07, m08, m09, m10, m11, m12, m13, m14, m15, m16, m17, m18,
            m19, m20, m21, m22, m23, m24, m25, m26, m27, m28, m29, m30]


def make(root):
    out = []
    for n, draw in enumerate(MONSTERS, 1):
        s = Svg(200, 200)
        backdrop(s, n)
        draw(s)
        s.rect(1.5, 1.5, 197, 197, 0, stroke=OUTLINE, sw=3)
        out.append(s.save(root, f"images/monsters/monster_{n:02d}"))
    return out
