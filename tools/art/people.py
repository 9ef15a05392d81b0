"""The six hero portraits: warrior, mage and archer, each as a man and as a woman."""

import math

from . import items
from .svg import OUTLINE, Svg, dark, light, star_points

SW = 3.0
SKIN = {"fair": "#f3c9a4", "warm": "#dca273", "tan": "#b8794a"}
EYES = {"brown": "#6a3e1e", "blue": "#3a78c8", "green": "#3f8a3a", "violet": "#7a48c8", "grey": "#6c7c88"}


def ray(origin, a0, a1, size=200):
    """A light ray from `origin` between two angles, ending on the picture's edge, so that the
    portrait stays inside its square when it is drawn into a larger picture."""
    ox, oy = origin

    def hit(a):
        dx, dy = math.cos(math.radians(a)), math.sin(math.radians(a))
        ts = []
        if dx > 1e-9:
            ts.append(((size - ox) / dx, "r"))
        if dx < -1e-9:
            ts.append(((0 - ox) / dx, "l"))
        if dy > 1e-9:
            ts.append(((size - oy) / dy, "b"))
        if dy < -1e-9:
            ts.append(((0 - oy) / dy, "t"))
        t, side = min(ts)
        return (ox + dx * t, oy + dy * t), side

    (p1, s1), (p2, s2) = hit(a0), hit(a1)
    corners = {frozenset("rb"): (size, size), frozenset("rt"): (size, 0), frozenset("lb"): (0, size),
               frozenset("lt"): (0, 0)}
    mid = [corners[frozenset(s1 + s2)]] if s1 != s2 and frozenset(s1 + s2) in corners else []
    return [origin, p1] + mid + [p2]


def backdrop(s, col, rays="#ffffff"):
    s.rect(0, 0, 200, 200, fill=s.rad([(0, light(col, .45)), (0.6, col), (1, dark(col, .55))], 0.35, 0.3, 0.85))
    for i in range(7):
        a = -60 + i * 20
        s.poly(ray((60, 40), a, a + 8), fill=rays, opacity=0.06)


def shoulders(s, col, trim=None):
    d = "M14 200 C18 164 56 148 100 148 C144 148 182 164 186 200 Z"
    s.path(d, fill=s.shade(col, .3, .45), stroke=OUTLINE, sw=SW)
    if trim:
        s.path("M66 152 Q100 176 134 152", stroke=OUTLINE, sw=9)
        s.path("M66 152 Q100 176 134 152", stroke=trim, sw=5)


def neck(s, skin):
    s.path("M86 118 L86 150 Q100 160 114 150 L114 118 Z", fill=s.lin([(0, dark(skin, .12)), (1, dark(skin, .3))], 0, 0, 0, 1),
           stroke=OUTLINE, sw=SW)


def head(s, skin, female=False):
    chin = 130 if female else 134
    cheek = 31 if female else 34
    s.ellipse(100 - cheek - 1, 96, 6.5, 10, fill=s.shade(skin, .2, .25), stroke=OUTLINE, sw=SW * 0.8)
    s.ellipse(100 + cheek + 1, 96, 6.5, 10, fill=s.shade(skin, .2, .25), stroke=OUTLINE, sw=SW * 0.8)
    jaw = 14 if female else 20
    d = (f"M{100 - cheek} 86 C{100 - cheek} 58 {100 - cheek + 14} 50 100 50 C{100 + cheek - 14} 50 "
         f"{100 + cheek} 58 {100 + cheek} 86 C{100 + cheek} 110 {100 + jaw} {chin - 2} 100 {chin} "
         f"C{100 - jaw} {chin - 2} {100 - cheek} 110 {100 - cheek} 86 Z")
    s.path(d, fill=s.rad([(0, light(skin, .25)), (0.7, skin), (1, dark(skin, .18))], 0.4, 0.35, 0.75),
           stroke=OUTLINE, sw=SW)
    s.ellipse(100 - 19, 110, 7, 4, fill="#ff7a7a", opacity=0.22 if female else 0.12)
    s.ellipse(100 + 19, 110, 7, 4, fill="#ff7a7a", opacity=0.22 if female else 0.12)


def eyes(s, iris, brow, female=False, stern=False, y=95):
    for side in (-1, 1):
        x = 100 + side * 14
        s.ellipse(x, y, 7.5, 5, fill="#ffffff", stroke=OUTLINE, sw=1.6)
        s.circle(x + 0.5, y + 0.3, 3.8, fill=s.rad([(0, light(iris, .35)), (1, dark(iris, .3))]))
        s.circle(x + 0.5, y + 0.3, 1.8, fill="#140c08")
        s.circle(x - 1, y - 1.4, 1.3, fill="#ffffff")
        s.path(f"M{x - 8} {y - 1} Q{x} {y - 7.5} {x + 8} {y - 1}", stroke=OUTLINE, sw=2.6 if female else 2)
        if female:
            outer = x + side * 8
            s.path(f"M{outer} {y - 1} L{outer + side * 4} {y - 4}", stroke=OUTLINE, sw=2)
        by = y - 11 + (2 if stern else 0)
        inner_y = by + (3 if stern else 0)
        s.path(f"M{100 + side * 5} {inner_y} Q{x} {by - 4} {x + side * 10} {by + 1}", stroke=brow,
               sw=2.4 if female else 4)


def nose_mouth(s, skin, female=False, smile=0.0, mouth_y=118):
    s.path("M100 98 Q95 109 98 112 Q101 113.5 104 111", stroke=dark(skin, .4), sw=2)
    if female:
        s.path(f"M91 {mouth_y} Q100 {mouth_y - 3} 109 {mouth_y} Q100 {mouth_y + 6 + smile} 91 {mouth_y} Z",
               fill="#c4505a", stroke=dark("#c4505a", .4), sw=1.2)
        s.path(f"M95 {mouth_y + 1.5} Q100 {mouth_y + 3} 104 {mouth_y + 1.5}", stroke="#ffb0b0", sw=1, opacity=0.7)
    else:
        s.path(f"M91 {mouth_y} Q100 {mouth_y + 3 + smile} 109 {mouth_y}", stroke="#6a2a22", sw=2.4)


def shine(s, cx, cy, rx, ry, rot=-30, op=0.35):
    s.open(f"rotate({rot} {cx} {cy})")
    s.ellipse(cx, cy, rx, ry, fill="#ffffff", opacity=op)
    s.close()


STEEL = "#aebccb"
GOLD = "#e8b63a"


def pauldrons(s, col=STEEL, trim=GOLD):
    for side in (-1, 1):
        cx = 100 + side * 62
        s.path(f"M{cx - 40} 190 C{cx - 40} 160 {cx - 20} 150 {cx} 150 C{cx + 20} 150 {cx + 40} 160 {cx + 40} 190 Z",
               fill=s.shade(col, .5, .45), stroke=OUTLINE, sw=SW)
        s.path(f"M{cx - 32} 176 C{cx - 26} 164 {cx + 26} 164 {cx + 32} 176", stroke=trim, sw=3.5)
        shine(s, cx - 14, 160, 10, 4, -15, 0.5)


def warrior_man(s):
    skin, hair = SKIN["warm"], "#5a3418"
    backdrop(s, "#a8322a")
    items.sword(s, 150, 92, 200, 90, 20, GOLD, guard_w=40, gem="#3a8ad8")
    s.path("M10 200 L30 150 L170 150 L190 200 Z", fill=s.shade("#b0242a"), stroke=OUTLINE, sw=SW)
    shoulders(s, "#6c7884")
    s.path("M60 200 L66 160 Q100 150 134 160 L140 200 Z", fill=s.shade("#c2ccd6", .5), stroke=OUTLINE, sw=SW)
    s.poly([(100, 168), (112, 180), (100, 196), (88, 180)], fill=s.shade("#d8342a"), stroke=OUTLINE, sw=2)
    neck(s, skin)
    pauldrons(s)
    head(s, skin)
    # short spiky hair
    s.path("M66 88 C62 56 80 40 100 40 C122 40 140 54 134 88 C130 74 126 66 122 62 L118 70 L110 60 "
           "L104 68 L96 58 L90 68 L82 60 L78 70 C72 72 68 78 66 88 Z",
           fill=s.shade(hair, .25, .4), stroke=OUTLINE, sw=SW)
    eyes(s, EYES["brown"], dark(hair, .2), stern=True)
    # beard and moustache
    s.path("M68 96 C68 124 84 146 100 146 C116 146 132 124 132 96 C128 108 122 114 114 116 "
           "Q100 110 86 116 C78 114 72 108 68 96 Z", fill=s.shade(hair, .25, .4), stroke=OUTLINE, sw=SW)
    s.path("M86 117 Q100 110 114 117 Q108 121 100 118 Q92 121 86 117 Z", fill=dark(hair, .3))
    s.path("M92 126 Q100 129 108 126", stroke="#3a1e0c", sw=2.4)
    s.path("M100 98 Q95 109 98 112 Q101 113.5 104 111", stroke=dark(skin, .4), sw=2)
    s.path("M118 70 L124 84", stroke="#ffffff", sw=2, opacity=0.5)
    s.path("M112 84 L122 102", stroke=dark(skin, .35), sw=1.6, opacity=0.8)  # an old scar


def warrior_woman(s):
    skin, hair = SKIN["fair"], "#c8461e"
    backdrop(s, "#b0402a")
    s.open("rotate(-24 44 120)")
    s.rect(39, 40, 10, 140, 4, fill=s.shade("#8a5526"), stroke=OUTLINE, sw=2.5)
    s.path("M44 44 C24 36 8 50 10 76 C22 70 34 72 44 80 Z", fill=s.shade("#c8d2dc", .5), stroke=OUTLINE, sw=2.5)
    s.path("M44 44 C64 36 80 50 78 76 C66 70 54 72 44 80 Z", fill=s.shade("#aab6c2", .4), stroke=OUTLINE, sw=2.5)
    s.close()
    s.path("M30 200 C26 150 46 112 62 92 L138 92 C154 112 174 150 170 200 Z", fill=s.shade(hair, .25, .4),
           stroke=OUTLINE, sw=SW)
    shoulders(s, "#7a8694")
    s.path("M62 200 L68 160 Q100 150 132 160 L138 200 Z", fill=s.shade("#c8d2dc", .5), stroke=OUTLINE, sw=SW)
    s.path("M74 172 Q100 184 126 172", stroke=GOLD, sw=4)
    neck(s, skin)
    pauldrons(s, trim="#d8342a")
    head(s, skin, female=True)
    s.path("M68 92 C62 58 80 42 100 42 C122 42 140 56 132 94 C128 74 118 62 104 58 C96 70 82 78 68 92 Z",
           fill=s.shade(hair, .3, .35), stroke=OUTLINE, sw=SW)
    s.path("M70 72 Q100 58 130 72", stroke=OUTLINE, sw=7)
    s.path("M70 72 Q100 58 130 72", stroke=GOLD, sw=4)
    s.circle(100, 63, 4.5, fill=s.shade("#e83a3a", .5), stroke=OUTLINE, sw=1.5)
    # braid over the left shoulder
    for k in range(4):
        s.ellipse(140 + k * 3, 122 + k * 14, 9, 9, fill=s.shade(hair, .3, .35), stroke=OUTLINE, sw=2.4)
    eyes(s, EYES["green"], dark(hair, .3), female=True, stern=True)
    nose_mouth(s, skin, female=True)


def mage_man(s):
    skin, hair = SKIN["fair"], "#e8e8f0"
    backdrop(s, "#4a3aa8", "#e8d8ff")
    s.path("M34 200 L40 70", stroke=OUTLINE, sw=11)
    s.path("M34 200 L40 70", stroke=s.lin([(0, "#c8904a"), (1, "#6a3a16")], 0, 0, 1, 0), sw=6)
    s.path("M40 74 C26 60 30 40 42 36 C36 48 44 56 52 52 C54 64 48 72 40 74 Z", fill=s.shade("#8a5526"), stroke=OUTLINE, sw=2)
    s.circle(42, 50, 24, fill=s.glow("#9ae8ff", 0.8))
    s.circle(42, 50, 9, fill=s.rad([(0, "#ffffff"), (0.6, "#9ae8ff"), (1, "#3a8ad8")], 0.35, 0.35, 0.7),
             stroke=OUTLINE, sw=2)
    shoulders(s, "#3050b8", trim=GOLD)
    for x, y in ((40, 182), (156, 176), (62, 196)):
        s.poly(star_points(x, y, 7, 3, 5), fill="#ffe27a", opacity=0.9)
    neck(s, skin)
    head(s, skin)
    # long white beard
    s.path("M68 100 C66 138 84 186 100 196 C116 186 134 138 132 100 C126 112 118 118 110 118 "
           "Q100 112 90 118 C82 118 74 112 68 100 Z", fill=s.shade(hair, .5, .3), stroke=OUTLINE, sw=SW)
    for x in (88, 100, 112):
        s.path(f"M{x} 130 Q{x + 2} 150 {x - 1} 172", stroke="#b8b8c8", sw=1.6)
    s.path("M84 120 Q100 110 116 120 Q108 126 100 121 Q92 126 84 120 Z", fill="#d0d0dc", stroke=OUTLINE, sw=1.6)
    eyes(s, EYES["blue"], "#d8d8e4")
    s.path("M100 98 Q95 109 98 112 Q101 113.5 104 111", stroke=dark(skin, .4), sw=2)
    # pointed hat
    s.path("M52 78 Q100 90 148 78 Q150 70 138 66 L112 8 Q104 4 100 12 L66 66 Q50 70 52 78 Z",
           fill=s.shade("#5a3ab8", .35, .45), stroke=OUTLINE, sw=SW)
    s.path("M56 76 Q100 88 144 76", stroke=OUTLINE, sw=9)
    s.path("M56 76 Q100 88 144 76", stroke=GOLD, sw=5)
    s.poly(star_points(100, 50, 9, 3.8, 5), fill=s.shade("#ffe27a", .5), stroke=OUTLINE, sw=1.5)
    s.poly(star_points(118, 30, 5, 2, 5), fill="#ffe27a")
    shine(s, 86, 46, 4, 14, 25, 0.25)


def mage_woman(s):
    skin, hair = SKIN["warm"], "#2a1a3a"
    backdrop(s, "#5a2a9a", "#f0d8ff")
    s.path("M22 200 C20 120 50 40 100 36 C150 40 180 120 178 200 Z", fill=s.shade("#6a2ab0", .3, .45),
           stroke=OUTLINE, sw=SW)
    s.path("M40 200 C40 130 64 68 100 64 C136 68 160 130 160 200 Z", fill=dark("#3a1a5a", .3))
    shoulders(s, "#7a3ac8", trim=GOLD)
    s.path("M66 104 C60 140 64 170 70 190 L82 170 C78 140 78 120 80 104 Z", fill=s.shade(hair, .3, .3), stroke=OUTLINE, sw=2.4)
    s.path("M134 104 C140 140 136 170 130 190 L118 170 C122 140 122 120 120 104 Z", fill=s.shade(hair, .3, .3), stroke=OUTLINE, sw=2.4)
    neck(s, skin)
    s.poly([(100, 160), (108, 170), (100, 182), (92, 170)], fill=s.shade("#3ad8e8", .5), stroke=OUTLINE, sw=2)
    head(s, skin, female=True)
    s.path("M68 96 C64 60 82 48 100 48 C120 48 138 60 132 96 C126 76 116 66 100 64 C86 66 74 76 68 96 Z",
           fill=s.shade(hair, .3, .3), stroke=OUTLINE, sw=SW)
    s.path("M72 68 Q100 56 128 68", stroke=GOLD, sw=3)
    s.poly([(100, 60), (105, 67), (100, 75), (95, 67)], fill=s.shade("#3ad8e8", .6), stroke=OUTLINE, sw=1.5)
    eyes(s, EYES["violet"], hair, female=True)
    nose_mouth(s, skin, female=True, smile=1)
    # a floating orb of light
    s.circle(160, 150, 22, fill=s.glow("#b8f4ff", 0.9))
    s.circle(160, 150, 11, fill=s.rad([(0, "#ffffff"), (0.5, "#9ae8ff"), (1, "#3a8ad8")], 0.35, 0.35, 0.7),
             stroke=OUTLINE, sw=2)


def bow_behind(s, x):
    s.path(f"M{x} 40 C{x - 40} 80 {x - 40} 150 {x} 196", stroke=OUTLINE, sw=11)
    s.path(f"M{x} 40 C{x - 40} 80 {x - 40} 150 {x} 196", stroke="#b07a3a", sw=6)
    s.line(x, 42, x, 194, "#f4ead0", 1.6)


def quiver_behind(s, x0):
    for x in (x0, x0 + 12, x0 + 22):
        s.line(x, 160, x + 6, 112, OUTLINE, 5)
        s.line(x, 160, x + 6, 112, "#c89a5a", 2.5)
        s.poly([(x + 6, 104), (x + 12, 120), (x + 6, 116), (x, 120)], fill=s.shade("#6fd84a", .4), stroke=OUTLINE, sw=1.5)


def archer_man(s):
    skin, hair = SKIN["tan"], "#3a2612"
    hood = "#3a8a2a"
    backdrop(s, "#3a8a3a", "#f0ffd8")
    bow_behind(s, 52)
    quiver_behind(s, 148)
    shoulders(s, "#8a5a2a")
    s.path("M150 150 L60 200 L76 200 L158 160 Z", fill=s.shade("#5a3414"), stroke=OUTLINE, sw=2)  # quiver strap
    neck(s, skin)
    # the hood's back, falling onto the shoulders as a cowl
    s.path("M56 120 C46 70 70 28 100 28 C130 28 154 70 144 120 C150 140 146 156 134 166 Q100 180 66 166 "
           "C54 156 50 140 56 120 Z", fill=s.shade(hood, .3, .45), stroke=OUTLINE, sw=SW)
    s.path("M70 130 C66 90 80 60 100 60 C120 60 134 90 130 130 Q100 152 70 130 Z", fill=dark(hood, .55))
    head(s, skin)
    s.path("M70 88 C72 66 86 60 100 60 C116 60 128 66 130 88 C122 76 110 72 100 74 C90 72 78 76 70 88 Z",
           fill=s.shade(hair, .3, .3), stroke=OUTLINE, sw=2.4)
    eyes(s, EYES["brown"], hair, stern=True)
    nose_mouth(s, skin, smile=2)
    for x, y in ((84, 124), (92, 130), (100, 132), (108, 130), (116, 124), (90, 122), (110, 122)):
        s.circle(x, y, 1.1, fill=dark(skin, .45), opacity=0.7)
    # the hood's rim framing the face
    s.path("M56 150 C46 74 72 30 100 30 C128 30 154 74 144 150 L132 146 C136 92 122 58 100 58 "
           "C78 58 64 92 68 146 Z", fill=s.shade(light(hood, .1), .35, .4), stroke=OUTLINE, sw=SW)
    s.path("M60 120 C56 80 74 40 100 36", stroke="#ffffff", sw=2.5, opacity=0.3)
    s.path("M100 58 L100 30", stroke=dark(hood, .4), sw=1.6, opacity=0.6)


def archer_woman(s):
    skin, hair = SKIN["fair"], "#e8c45a"
    backdrop(s, "#2f7a4a", "#f0ffe0")
    bow_behind(s, 56)
    quiver_behind(s, 150)
    s.path("M122 70 C160 72 168 122 152 178 C144 152 136 122 126 100 Z", fill=s.shade(hair, .3, .35),
           stroke=OUTLINE, sw=SW)  # ponytail
    shoulders(s, "#2f7a3a")
    s.path("M150 154 L64 200 L80 200 L160 164 Z", fill=s.shade("#8a5a2a"), stroke=OUTLINE, sw=2)  # quiver strap
    s.path("M72 156 Q100 178 128 156", stroke=OUTLINE, sw=8)
    s.path("M72 156 Q100 178 128 156", stroke="#e8b63a", sw=4)
    s.circle(100, 170, 5, fill=s.shade("#3ad86a", .5), stroke=OUTLINE, sw=1.5)
    neck(s, skin)
    head(s, skin, female=True)
    s.path("M68 94 C62 56 82 42 102 42 C124 42 140 58 132 92 C126 72 118 62 108 60 C100 70 84 74 68 94 Z",
           fill=s.shade(hair, .35, .35), stroke=OUTLINE, sw=SW)
    s.path("M68 94 C64 110 66 124 72 134 C74 118 72 104 76 90 Z", fill=s.shade(hair, .35, .35), stroke=OUTLINE, sw=2)
    s.ellipse(126, 62, 8, 6, fill=s.shade("#2f7a3a"), stroke=OUTLINE, sw=2)
    # feather at the hair tie
    s.path("M130 60 Q150 30 168 26 Q156 46 134 64 Z", fill=s.shade("#e84a3a", .4), stroke=OUTLINE, sw=2)
    s.path("M133 61 Q150 40 164 30", stroke="#ffffff", sw=1, opacity=0.6)
    eyes(s, EYES["blue"], dark(hair, .35), female=True)
    nose_mouth(s, skin, female=True, smile=2)


HEROES = {"warrior_man": warrior_man, "warrior_woman": warrior_woman, "mage_man": mage_man,
          "mage_woman": mage_woman, "archer_man": archer_man, "archer_woman": archer_woman}


def make(root):
    out = []
    for name, draw in HEROES.items():
        s = Svg(200, 200)
        draw(s)
        s.rect(1.5, 1.5, 197, 197, 0, stroke=OUTLINE, sw=3)
        out.append(s.save(root, f"images/personages/{name}"))
    return out
