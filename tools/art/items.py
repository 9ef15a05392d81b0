"""Board tiles: five families that differ by silhouette as well as by colour, five shapes each."""

from .svg import OUTLINE, Svg, dark, light, star_points, circle_points

SW = 3.2  # outline width in the 100-unit tile

STEEL = "#b9c6d2"
GOLD = "#e8b63a"
WOOD = "#9a5f2c"
FAMILY = {
    "damage": "#e0652a",   # steel blades, hot orange-red hilts
    "armor": "#2f78d0",    # blue shields
    "health": "#e02a48",   # red hearts and potions
    "magic": "#9a4fe0",    # violet orbs, crystals and stars
    "archer": "#4fa83a",   # green arrows and bows
}


def tile(asset_size=80):
    return Svg(asset_size, asset_size, 100, 100)


def ground(s, cx=50, cy=90, rx=30, ry=6):
    s.ellipse(cx, cy, rx, ry, fill=OUTLINE, opacity=0.22)


def shine(s, cx, cy, rx, ry, rot=-35, op=0.55):
    s.open(f"rotate({rot} {cx} {cy})")
    s.ellipse(cx, cy, rx, ry, fill="#ffffff", opacity=op)
    s.close()


# ---------------------------------------------------------------- blades

def sword(s, cx, cy, angle, length, width, hilt, guard_w=26, gem=None, curved=False, blade=STEEL):
    """A sword pointing up before rotation; (cx, cy) is the middle of the guard."""
    s.open(f"rotate({angle} {cx} {cy})")
    tip = cy - length
    if curved:
        d = (f"M{cx - width / 2} {cy} C{cx - width / 2} {cy - length * 0.5} {cx - width * 1.4} "
             f"{cy - length * 0.8} {cx - width * 0.2} {tip} C{cx + width * 0.9} {cy - length * 0.7} "
             f"{cx + width / 2} {cy - length * 0.45} {cx + width / 2} {cy} Z")
    else:
        d = (f"M{cx - width / 2} {cy} L{cx - width / 2} {tip + width * 1.2} L{cx} {tip} "
             f"L{cx + width / 2} {tip + width * 1.2} L{cx + width / 2} {cy} Z")
    s.path(d, fill=s.lin([(0, light(blade, 0.7)), (0.45, blade), (0.55, dark(blade, 0.25)),
                          (1, dark(blade, 0.45))], 0, 0, 1, 0), stroke=OUTLINE, sw=SW)
    if not curved:
        s.line(cx, cy - 3, cx, tip + width * 1.3, light(blade, 0.8), 1.6, opacity=0.8)
    # grip and pommel
    s.rect(cx - 4.5, cy + 2, 9, 15, 2, fill=s.lin([(0, light(WOOD, .2)), (1, dark(WOOD, .4))], 0, 0, 1, 0),
           stroke=OUTLINE, sw=SW * 0.8)
    for k in range(3):
        s.line(cx - 3.2, cy + 5 + k * 4, cx + 3.2, cy + 7 + k * 4, dark(WOOD, .5), 1.2)
    s.circle(cx, cy + 20, 6.2, fill=s.shade(hilt), stroke=OUTLINE, sw=SW * 0.8)
    # guard
    s.path(f"M{cx - guard_w / 2} {cy - 2} Q{cx} {cy - 8} {cx + guard_w / 2} {cy - 2} "
           f"L{cx + guard_w / 2 - 2} {cy + 5} Q{cx} {cy + 1} {cx - guard_w / 2 + 2} {cy + 5} Z",
           fill=s.shade(hilt), stroke=OUTLINE, sw=SW * 0.8)
    if gem:
        s.circle(cx, cy + 0.5, 3.4, fill=s.shade(gem, .5), stroke=OUTLINE, sw=1.4)
    s.close()


def damage_1(s):  # curved sabre
    ground(s, rx=24)
    sword(s, 46, 68, -32, 60, 20, "#e0652a", guard_w=30, curved=True)


def damage_2(s):  # long sword
    ground(s)
    sword(s, 48, 68, 40, 62, 19, "#d8452a", guard_w=36, gem="#ff3b3b")


def damage_3(s):  # double-bit battle axe
    ground(s)
    s.open("rotate(-30 50 50)")
    s.rect(46.5, 22, 7, 70, 3, fill=s.lin([(0, light(WOOD, .25)), (1, dark(WOOD, .45))], 0, 0, 1, 0),
           stroke=OUTLINE, sw=SW)
    bit = "M50 30 C38 20 24 18 16 22 C20 34 20 46 16 58 C26 60 38 56 50 46 Z"
    s.path(bit, fill=s.lin([(0, light(STEEL, .6)), (1, dark(STEEL, .35))], 0, 0, 1, 1), stroke=OUTLINE, sw=SW)
    s.path("M50 30 C62 20 76 18 84 22 C80 34 80 46 84 58 C74 60 62 56 50 46 Z",
           fill=s.lin([(0, light(STEEL, .4)), (1, dark(STEEL, .45))], 0, 0, 1, 1), stroke=OUTLINE, sw=SW)
    s.path("M19 25 C21 36 21 46 19 55", stroke="#ffffff", sw=2, opacity=0.7)
    s.rect(44, 28, 12, 20, 3, fill=s.shade("#d8452a"), stroke=OUTLINE, sw=SW * 0.8)
    s.circle(50, 22, 4, fill=s.shade("#d8452a"), stroke=OUTLINE, sw=SW * 0.8)
    s.close()


def damage_4(s):  # crossed swords
    ground(s)
    sword(s, 50, 62, -38, 52, 15, "#c9502a", guard_w=28)
    sword(s, 50, 62, 38, 52, 15, "#e0702a", guard_w=28, gem="#ffd24a")


def damage_5(s):  # legendary flame blade
    s.circle(50, 50, 40, fill=s.glow("#ff7a1a", 0.75))
    ground(s)
    for a in range(0, 360, 45):
        x, y = circle_points(50, 48, 38, 1, a)[0]
        s.poly(star_points(x, y, 4, 1.5, 4), fill="#ffe9a0", opacity=0.8)
    sword(s, 50, 68, 0, 60, 15, GOLD, guard_w=38, gem="#ff2a2a", blade="#ffb36a")
    s.path("M50 14 C44 26 47 34 50 40 C53 34 56 26 50 14 Z", fill="#fff3c0", opacity=0.8)


# ---------------------------------------------------------------- shields

def armor_1(s):  # eight-sided targe with a spiked boss: no other tile is this shape
    ground(s, rx=28)
    s.poly(circle_points(50, 50, 38, 8, 22.5), fill=s.shade("#8a96a3", .45), stroke=OUTLINE, sw=SW)
    s.poly(circle_points(50, 50, 30, 8, 22.5), fill=s.shade(FAMILY["armor"]), stroke=OUTLINE, sw=SW * 0.7)
    for x, y in circle_points(50, 50, 34, 8, 22.5):
        s.circle(x, y, 2.2, fill="#e8eef4", stroke=OUTLINE, sw=1)
    s.circle(50, 50, 12, fill=s.shade("#c9d3dc", .6), stroke=OUTLINE, sw=SW * 0.8)
    s.poly(star_points(50, 50, 9, 3.5, 4, -90), fill=s.shade("#eef2f6", .3), stroke=OUTLINE, sw=1.4)
    shine(s, 36, 34, 10, 4.5)


HEATER = "M50 12 C62 16 74 16 84 14 C86 44 78 72 50 90 C22 72 14 44 16 14 C26 16 38 16 50 12 Z"
HEATER_IN = "M50 20 C60 23 70 23 77 22 C78 46 71 66 50 81 C29 66 22 46 23 22 C30 23 40 23 50 20 Z"


def armor_2(s):  # heater shield with chevron
    ground(s)
    s.path(HEATER, fill=s.shade("#9aa6b2", .5), stroke=OUTLINE, sw=SW)
    s.path(HEATER_IN, fill=s.shade(FAMILY["armor"]), stroke=OUTLINE, sw=SW * 0.6)
    s.path("M26 48 L50 34 L74 48 L74 60 L50 46 L26 60 Z", fill=s.shade("#f2f4f6", .2, .25),
           stroke=OUTLINE, sw=SW * 0.6)
    shine(s, 34, 30, 9, 4)


def armor_3(s):  # kite shield with cross
    ground(s, rx=22)
    kite = "M50 8 C64 10 76 18 78 32 C78 52 66 74 50 94 C34 74 22 52 22 32 C24 18 36 10 50 8 Z"
    s.path(kite, fill=s.shade("#e7c25a", .5), stroke=OUTLINE, sw=SW)
    s.path("M50 15 C60 17 70 23 71 33 C71 50 62 68 50 85 C38 68 29 50 29 33 C30 23 40 17 50 15 Z",
           fill=s.shade("#2458b8"), stroke=OUTLINE, sw=SW * 0.6)
    s.path("M45 22 L55 22 L55 36 L66 36 L66 46 L55 46 L55 72 L45 72 L45 46 L34 46 L34 36 L45 36 Z",
           fill=s.shade("#f4f0e2", .2, .25), stroke=OUTLINE, sw=SW * 0.6)
    shine(s, 38, 24, 7, 3.5)


def armor_4(s):  # riveted tower shield
    ground(s, rx=30)
    s.rect(20, 10, 60, 80, 10, fill=s.shade("#7d8894", .5), stroke=OUTLINE, sw=SW)
    s.rect(27, 17, 46, 66, 6, fill=s.shade("#3f86d8"), stroke=OUTLINE, sw=SW * 0.6)
    for y in (24, 50, 76):
        s.rect(27, y - 3, 46, 6, 0, fill=s.shade("#aab4be", .5), stroke=OUTLINE, sw=1.4)
        for x in (31, 50, 69):
            s.circle(x, y, 2.2, fill="#eef2f6", stroke=OUTLINE, sw=1)
    shine(s, 36, 30, 8, 4)


def armor_5(s):  # royal shield with wings and a star
    s.circle(50, 50, 42, fill=s.glow("#7cc4ff", 0.6))
    ground(s)
    for side in (-1, 1):
        feathers = []
        for k in range(4):
            x0 = 50 + side * (24 + k * 6)
            feathers.append(f"M{50 + side * 20} {34 + k * 8} Q{x0 + side * 10} {20 + k * 9} "
                            f"{x0 + side * 12} {28 + k * 10} Q{x0} {40 + k * 8} {50 + side * 20} {42 + k * 8} Z")
        for f in feathers:
            s.path(f, fill=s.shade("#f4f6fa", .3, .3), stroke=OUTLINE, sw=1.8)
    s.path(HEATER, fill=s.shade(GOLD, .5), stroke=OUTLINE, sw=SW, transform="translate(12 8) scale(0.76)")
    s.path(HEATER_IN, fill=s.shade("#1f5fc0"), stroke=OUTLINE, sw=SW * 0.7,
           transform="translate(12 8) scale(0.76)")
    s.poly(star_points(50, 44, 13, 5.5, 5), fill=s.shade("#ffe27a", .5), stroke=OUTLINE, sw=1.6)
    shine(s, 38, 30, 6, 3)


# ---------------------------------------------------------------- hearts and potions

HEART = ("M50 86 C30 72 12 58 12 38 C12 24 22 14 34 14 C42 14 47 18 50 24 C53 18 58 14 66 14 "
         "C78 14 88 24 88 38 C88 58 70 72 50 86 Z")


def heart(s, base, transform=None, sw=SW):
    s.path(HEART, fill=s.shade(base, .45, .45), stroke=OUTLINE, sw=sw, transform=transform)
    s.open(transform)
    shine(s, 30, 30, 9, 5, -40, 0.6)
    s.close()


def health_1(s):
    ground(s, rx=24)
    heart(s, FAMILY["health"], "translate(10 10) scale(0.8)")


def flask_round(s, liquid, cx=50, cy=60, r=26):
    s.rect(cx - 8, cy - r - 16, 16, 20, 3, fill=s.lin([(0, "#f4fbff"), (1, "#a9c6d6")], 0, 0, 1, 0),
           stroke=OUTLINE, sw=SW)
    s.rect(cx - 10, cy - r - 22, 20, 9, 3, fill=s.shade("#a86a36"), stroke=OUTLINE, sw=SW * 0.8)
    s.circle(cx, cy, r, fill=s.lin([(0, "#eaf6ff"), (1, "#9ab8c8")]), stroke=OUTLINE, sw=SW)
    s.path(f"M{cx - r + 3} {cy} A{r - 3} {r - 3} 0 0 0 {cx + r - 3} {cy} "
           f"Q{cx + r * 0.4} {cy - 5} {cx} {cy} Q{cx - r * 0.4} {cy + 5} {cx - r + 3} {cy} Z",
           fill=s.shade(liquid, .35, .4))
    s.circle(cx - 6, cy + 10, 3, fill="#ffffff", opacity=0.5)
    s.circle(cx + 8, cy + 6, 2, fill="#ffffff", opacity=0.5)
    shine(s, cx - r * 0.45, cy - r * 0.45, r * 0.3, r * 0.15, -45, 0.75)


def health_2(s):  # round red potion
    ground(s, rx=26)
    flask_round(s, FAMILY["health"])


def health_3(s):  # heart with a white cross
    ground(s)
    heart(s, "#f0445e", "translate(6 4) scale(0.88)")
    s.path("M44 30 L56 30 L56 42 L68 42 L68 54 L56 54 L56 66 L44 66 L44 54 L32 54 L32 42 L44 42 Z",
           fill=s.shade("#ffffff", .0, .15), stroke=OUTLINE, sw=2.2)


def health_4(s):  # tall elixir bottle with a heart label
    ground(s, rx=20)
    body = "M40 30 L40 20 L60 20 L60 30 C72 36 74 46 74 56 L74 80 C74 86 70 90 64 90 L36 90 C30 90 26 86 26 80 L26 56 C26 46 28 36 40 30 Z"
    s.path(body, fill=s.lin([(0, "#f2fbff"), (1, "#98b6c6")]), stroke=OUTLINE, sw=SW)
    s.path("M29 50 Q50 44 71 50 L71 80 C71 84 68 87 64 87 L36 87 C32 87 29 84 29 80 Z",
           fill=s.shade("#c8203e", .35, .4))
    s.rect(37, 10, 26, 11, 3, fill=s.shade("#a86a36"), stroke=OUTLINE, sw=SW * 0.8)
    s.path(HEART, fill="#ffd6dc", stroke=OUTLINE, sw=4, transform="translate(38 58) scale(0.24)")
    shine(s, 34, 42, 4, 9, 10, 0.6)


def health_5(s):  # crowned golden-winged heart
    s.circle(50, 50, 42, fill=s.glow("#ff8aa0", 0.7))
    ground(s)
    for side in (-1, 1):
        for k in range(3):
            x = 50 + side * (30 + k * 5)
            s.path(f"M{50 + side * 22} {40 + k * 9} Q{x + side * 12} {22 + k * 10} {x + side * 14} {34 + k * 10} "
                   f"Q{x} {46 + k * 8} {50 + side * 22} {48 + k * 9} Z",
                   fill=s.shade("#ffe9a8", .3, .3), stroke=OUTLINE, sw=1.8)
    heart(s, "#ff2850", "translate(20 24) scale(0.6)")
    s.path("M36 26 L38 12 L44 20 L50 8 L56 20 L62 12 L64 26 Z", fill=s.shade(GOLD, .5),
           stroke=OUTLINE, sw=2)
    s.circle(50, 19, 2.2, fill="#ff4a6a")


# ---------------------------------------------------------------- orbs, crystals and stars

def magic_1(s):  # orb on a claw stand
    ground(s, rx=24)
    s.path("M32 84 L36 70 L64 70 L68 84 Z", fill=s.shade("#8a5a2a"), stroke=OUTLINE, sw=SW)
    s.circle(50, 46, 28, fill=s.rad([(0, "#f6e4ff"), (0.35, "#c28af4"), (0.8, "#7a2ed0"), (1, "#4a1490")],
                                    0.38, 0.35, 0.65), stroke=OUTLINE, sw=SW)
    s.path("M30 40 Q50 28 70 44", stroke="#ffffff", sw=1.5, opacity=0.45)
    s.path("M34 58 Q52 48 68 56", stroke="#ffffff", sw=1.5, opacity=0.35)
    for side in (-1, 1):
        s.path(f"M{50 + side * 14} 72 Q{50 + side * 24} 66 {50 + side * 22} 58", stroke=OUTLINE, sw=5)
        s.path(f"M{50 + side * 14} 72 Q{50 + side * 24} 66 {50 + side * 22} 58", stroke="#c8914e", sw=2.6)
    shine(s, 40, 34, 8, 4.5, -40, 0.7)


def crystal(s, cx, base_y, h, w, col, tilt=0):
    s.open(f"rotate({tilt} {cx} {base_y})")
    top = base_y - h
    left = [(cx - w / 2, base_y), (cx - w / 2, top + w * 0.7), (cx, top), (cx, base_y)]
    right = [(cx, base_y), (cx, top), (cx + w / 2, top + w * 0.7), (cx + w / 2, base_y)]
    s.poly(left, fill=s.lin([(0, light(col, .55)), (1, col)], 0, 0, 1, 1))
    s.poly(right, fill=s.lin([(0, col), (1, dark(col, .45))], 0, 0, 1, 1))
    s.poly([(cx - w / 2, base_y), (cx - w / 2, top + w * 0.7), (cx, top), (cx + w / 2, top + w * 0.7),
            (cx + w / 2, base_y)], stroke=OUTLINE, sw=SW * 0.85)
    s.line(cx, top + 2, cx, base_y - 2, light(col, .7), 1.2, opacity=0.7)
    s.close()


def magic_2(s):  # one big crystal shard
    ground(s, rx=22)
    s.circle(50, 48, 36, fill=s.glow("#c07cff", 0.45))
    crystal(s, 50, 88, 74, 30, "#a057ea", 8)


def magic_3(s):  # five-point star
    ground(s, rx=24)
    s.circle(50, 50, 40, fill=s.glow("#ffd7ff", 0.5))
    s.poly(star_points(50, 52, 40, 17, 5), fill=s.shade("#b65cf0", .5, .45), stroke=OUTLINE, sw=SW)
    s.poly(star_points(50, 52, 20, 8.5, 5), fill="#f6dcff", opacity=0.55)
    shine(s, 40, 34, 6, 3)


def magic_4(s):  # crescent moon with two small stars
    ground(s, rx=24)
    d = "M60 10 A40 40 0 1 0 88 66 A32 32 0 1 1 60 10 Z"
    s.path(d, fill=s.shade("#8d5ef0", .5, .45), stroke=OUTLINE, sw=SW)
    s.poly(star_points(66, 34, 10, 4, 4), fill=s.shade("#ffe27a", .5), stroke=OUTLINE, sw=1.8)
    s.poly(star_points(78, 52, 6, 2.4, 4), fill="#fff3b8", stroke=OUTLINE, sw=1.4)
    shine(s, 28, 38, 4, 10, 20, 0.5)


def magic_5(s):  # glowing crystal cluster
    s.circle(50, 50, 44, fill=s.glow("#e07cff", 0.75))
    ground(s)
    crystal(s, 34, 88, 44, 18, "#7b3fd8", -22)
    crystal(s, 66, 88, 46, 18, "#d05cf0", 22)
    crystal(s, 50, 90, 74, 24, "#b06cff", 0)
    for x, y in ((22, 22), (80, 28), (50, 8)):
        s.poly(star_points(x, y, 6, 2, 4), fill="#fff4ff")


# ---------------------------------------------------------------- arrows and bows

FLETCH = "#5fbf3f"


def arrow(s, cx, cy, angle, length, fletch=FLETCH, head=STEEL, sw=SW):
    """An arrow pointing up before rotation, centred on (cx, cy)."""
    s.open(f"rotate({angle} {cx} {cy})")
    top, bottom = cy - length / 2, cy + length / 2
    s.rect(cx - 3.5, top + 8, 7, length - 10, 2.5, fill=s.lin([(0, light(WOOD, .4)), (1, dark(WOOD, .3))], 0, 0, 1, 0),
           stroke=OUTLINE, sw=sw * 0.6)
    s.poly([(cx, top - 6), (cx + 11, top + 13), (cx, top + 8), (cx - 11, top + 13)],
           fill=s.shade(head, .6), stroke=OUTLINE, sw=sw * 0.8)
    for side in (-1, 1):
        s.poly([(cx, bottom - 20), (cx + side * 11, bottom - 13), (cx + side * 11, bottom + 3), (cx, bottom - 5)],
               fill=s.shade(fletch, .4), stroke=OUTLINE, sw=sw * 0.7)
    s.close()


def bow(s, cx, cy, angle, h, col=WOOD, string_col="#f4ead0", grip="#4a8a30"):
    s.open(f"rotate({angle} {cx} {cy})")
    top, bottom = cy - h / 2, cy + h / 2
    d = (f"M{cx - 4} {top} C{cx + 22} {top + h * 0.12} {cx + 24} {cy - 8} {cx + 16} {cy} "
         f"C{cx + 24} {cy + 8} {cx + 22} {bottom - h * 0.12} {cx - 4} {bottom}")
    s.path(d, stroke=OUTLINE, sw=15)
    s.path(d, stroke=s.lin([(0, light(col, .45)), (1, dark(col, .3))], 0, 0, 1, 1), sw=9)
    s.line(cx - 4, top + 1, cx - 4, bottom - 1, OUTLINE, 4)
    s.line(cx - 4, top + 1, cx - 4, bottom - 1, string_col, 2)
    s.rect(cx + 11, cy - 8, 12, 16, 2, fill=s.shade(grip), stroke=OUTLINE, sw=2)
    s.close()


def archer_1(s):
    ground(s, rx=24)
    arrow(s, 50, 50, 40, 78)


def archer_2(s):
    ground(s, rx=18)
    bow(s, 44, 50, 0, 80)


def archer_3(s):  # three arrows in a fan, tied
    ground(s)
    for a in (-28, 0, 28):
        arrow(s, 50, 52, a, 70, fletch=["#3f9a2c", FLETCH, "#8ad05a"][[-28, 0, 28].index(a)])
    s.rect(40, 60, 20, 7, 3, fill=s.shade("#c9a36a"), stroke=OUTLINE, sw=2)


def archer_4(s):  # quiver full of arrows
    ground(s, rx=22)
    for i, x in enumerate((40, 50, 60)):
        arrow(s, x, 36, -10 + i * 10, 46, fletch=["#8ad05a", FLETCH, "#3f9a2c"][i])
    s.path("M32 40 L68 40 L64 88 L36 88 Z", fill=s.shade("#8a4f24"), stroke=OUTLINE, sw=SW)
    s.rect(30, 38, 40, 9, 3, fill=s.shade("#4a9a34"), stroke=OUTLINE, sw=2.4)
    s.rect(35, 68, 30, 6, 2, fill=s.shade("#4a9a34"), stroke=OUTLINE, sw=2)
    s.circle(50, 58, 4, fill=s.shade(GOLD), stroke=OUTLINE, sw=1.5)


def archer_5(s):  # golden bow with an arrow nocked
    s.circle(50, 50, 42, fill=s.glow("#b6ff7a", 0.6))
    ground(s)
    bow(s, 38, 50, 0, 84, col="#e8b63a", grip="#2e7a22")
    s.open("rotate(90 50 50)")
    arrow(s, 50, 56, 0, 74, fletch="#6fd84a", head="#ffe9a0")
    s.close()


DRAW = {
    "damage": [damage_1, damage_2, damage_3, damage_4, damage_5],
    "armor": [armor_1, armor_2, armor_3, armor_4, armor_5],
    "health": [health_1, health_2, health_3, health_4, health_5],
    "magic": [magic_1, magic_2, magic_3, magic_4, magic_5],
    "archer": [archer_1, archer_2, archer_3, archer_4, archer_5],
}

ICONS = {"action_damage": damage_2, "action_magic": magic_3, "action_health": health_1,
         "action_armor": armor_2, "action_archer": archer_1}
ICON_BADGE = {"action_damage": FAMILY["damage"], "action_magic": FAMILY["magic"],
              "action_health": FAMILY["health"], "action_armor": FAMILY["armor"],
              "action_archer": FAMILY["archer"]}


def make(root):
    out = []
    for family, draws in DRAW.items():
        for i, draw in enumerate(draws, 1):
            s = tile()
            if i < 5:  # the fifth of each family brings its own stronger glow
                s.circle(50, 50, 46, fill=s.glow(light(FAMILY[family], .25), 0.4))
            draw(s)
            out.append(s.save(root, f"images/items/{family}_{i}"))
    for name, draw in ICONS.items():
        s = Svg(48, 48, 100, 100)
        col = ICON_BADGE[name]
        s.circle(50, 50, 47, fill=s.shade(dark(col, .35), .3, .4), stroke=OUTLINE, sw=4)
        s.circle(50, 50, 41, fill="none", stroke=light(col, .45), sw=2, opacity=0.8)
        s.open("translate(14 12) scale(0.72)")
        draw(s)
        s.close()
        out.append(s.save(root, f"images/icons/{name}"))
    return out
