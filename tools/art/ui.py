"""Menu and battle pictures: buttons and their states, toggles, icons, stars, flags, frames."""

import math
import random

from . import items, lettering, places
from .svg import OUTLINE, Svg, dark, light, star_points

GOLD = "#e8b63a"
WOOD = "#8a5526"


def round_button(s, col, r=46, cx=50, cy=50):
    s.circle(cx, cy + 3, r, fill=OUTLINE, opacity=0.35)
    s.circle(cx, cy, r, fill=s.shade(GOLD, .45, .45), stroke=OUTLINE, sw=3.5)
    s.circle(cx, cy, r - 7, fill=s.rad([(0, light(col, .35)), (0.7, col), (1, dark(col, .35))], 0.35, 0.3, 0.75),
             stroke=OUTLINE, sw=2)
    s.open(f"rotate(-30 {cx - r * 0.35} {cy - r * 0.45})")
    s.ellipse(cx - r * 0.35, cy - r * 0.45, r * 0.38, r * 0.16, fill="#ffffff", opacity=0.35)
    s.close()


def glyph(s, d, sw=0):
    """A white glyph with the house outline."""
    s.path(d, fill="#fff8e8", stroke=OUTLINE, sw=2.5 if not sw else sw)


def icon_button(name, col, draw):
    s = Svg(64, 64, 100, 100)
    round_button(s, col)
    draw(s)
    return name, s


ARROW_LEFT = "M26 50 L50 28 L50 41 L74 41 L74 59 L50 59 L50 72 Z"
PLAY = "M38 28 L74 50 L38 72 Z"


def g_back(s):
    glyph(s, ARROW_LEFT)


def g_pause(s):
    glyph(s, "M33 30 L45 30 L45 70 L33 70 Z M55 30 L67 30 L67 70 L55 70 Z")


def g_share(s):
    glyph(s, "M30 46 L30 72 L70 72 L70 46 L62 46 L62 64 L38 64 L38 46 Z")
    glyph(s, "M50 22 L66 38 L56 38 L56 56 L44 56 L44 38 L34 38 Z")


def g_replay(s):
    s.path("M68 54 A19 19 0 1 1 60 34", stroke=OUTLINE, sw=13)
    s.path("M68 54 A19 19 0 1 1 60 34", stroke="#fff8e8", sw=7.5)
    glyph(s, "M52 22 L74 30 L58 46 Z")


def g_next(s):
    glyph(s, "M26 30 L50 50 L26 70 Z M50 30 L74 50 L50 70 Z")


def g_level_menu(s):
    for k in range(3):
        for j in range(3):
            s.rect(29 + j * 15, 29 + k * 15, 12, 12, 2.5, fill="#fff8e8", stroke=OUTLINE, sw=2)


def g_character(s):
    glyph(s, "M50 24 C36 24 30 34 30 46 L30 58 L40 62 L40 52 L60 52 L60 62 L70 58 L70 46 C70 34 64 24 50 24 Z")
    s.rect(38, 40, 24, 6, 2, fill=OUTLINE)
    glyph(s, "M28 76 C30 66 40 62 50 62 C60 62 70 66 72 76 Z")


def g_fight(s):
    s.open("translate(50 50) scale(0.62) translate(-50 -50)")
    items.damage_4(s)
    s.close()


def g_map(s):
    glyph(s, "M26 32 L42 26 L58 32 L74 26 L74 68 L58 74 L42 68 L26 74 Z")
    s.path("M42 26 L42 68 M58 32 L58 74", stroke=OUTLINE, sw=2)
    s.path("M32 60 Q44 44 52 54 T68 40", stroke="#c83a2a", sw=2.5, stroke_dasharray="4 3")


def g_score(s):
    glyph(s, "M34 26 L66 26 L64 48 C62 58 56 62 50 62 C44 62 38 58 36 48 Z")
    s.path("M34 32 C22 32 24 48 36 48 M66 32 C78 32 76 48 64 48", stroke=OUTLINE, sw=7)
    s.path("M34 32 C22 32 24 48 36 48 M66 32 C78 32 76 48 64 48", stroke="#fff8e8", sw=3)
    glyph(s, "M46 62 L54 62 L56 70 L64 70 L64 76 L36 76 L36 70 L44 70 Z")
    s.poly(star_points(50, 42, 8, 3.5, 5), fill=GOLD, stroke=OUTLINE, sw=1.2)


def g_resume(s):
    glyph(s, PLAY)


def g_close(s):
    glyph(s, "M34 28 L50 44 L66 28 L72 34 L56 50 L72 66 L66 72 L50 56 L34 72 L28 66 L44 50 L28 34 Z")


def g_plus(s):
    glyph(s, "M44 26 L56 26 L56 44 L74 44 L74 56 L56 56 L56 74 L44 74 L44 56 L26 56 L26 44 L44 44 Z")


def g_minus(s):
    glyph(s, "M26 44 L74 44 L74 56 L26 56 Z")


def g_save(s):
    glyph(s, "M28 26 L64 26 L74 36 L74 74 L28 74 Z")
    s.rect(38, 26, 22, 16, 1, fill=OUTLINE)
    s.rect(36, 52, 30, 16, 2, fill=s.shade("#c8d8e8", .3), stroke=OUTLINE, sw=1.5)


def g_speaker(s, on):
    glyph(s, "M26 42 L38 42 L54 28 L54 72 L38 58 L26 58 Z")
    if on:
        for r in (12, 22):
            s.path(f"M{58 + r * 0.3} {50 - r * 0.8} Q{58 + r * 1.1} 50 {58 + r * 0.3} {50 + r * 0.8}", stroke=OUTLINE, sw=8)
            s.path(f"M{58 + r * 0.3} {50 - r * 0.8} Q{58 + r * 1.1} 50 {58 + r * 0.3} {50 + r * 0.8}", stroke="#fff8e8", sw=4)


def g_note(s, on):
    glyph(s, "M40 30 L72 22 L72 64 C72 72 60 74 56 68 C52 62 60 56 66 58 L66 36 L46 41 L46 70 C46 78 34 80 30 74 "
             "C26 68 34 62 40 64 Z")


def cross_out(s):
    s.line(24, 24, 76, 76, OUTLINE, 11)
    s.line(24, 24, 76, 76, "#e0283a", 6)


def toggles():
    out = []
    for name, draw in (("sound_button", g_speaker), ("music_button", g_note)):
        for selected in (False, True):
            s = Svg(64, 64, 100, 100)
            round_button(s, "#3a9a4a" if selected else "#6a6a78")
            draw(s, selected)
            if not selected:
                cross_out(s)
            out.append((name + ("_select" if selected else ""), s))
    return out


def button_bg():
    s = Svg(240, 64)
    s.rect(4, 7, 232, 54, 27, fill=OUTLINE, opacity=0.35)
    s.rect(3, 3, 234, 54, 27, fill=s.shade(GOLD, .45, .45), stroke=OUTLINE, sw=3)
    s.rect(10, 9, 220, 42, 21, fill=s.lin([(0, "#e8823a"), (0.5, "#c8501a"), (1, "#8a2a0a")], 0, 0, 0, 1),
           stroke=OUTLINE, sw=2)
    s.rect(20, 12, 200, 14, 7, fill="#ffffff", opacity=0.25)
    for x in (20, 220):
        s.circle(x, 30, 4, fill=s.shade(GOLD), stroke=OUTLINE, sw=1.5)
    return s


def play_button():
    s = Svg(128, 128, 100, 100)
    s.circle(50, 50, 49, fill=s.glow("#ffe27a", 0.6))
    round_button(s, "#3aa83a", r=42)
    glyph(s, "M40 30 L72 50 L40 70 Z", sw=3)
    return s


def small(draw, size=48):
    s = Svg(size, size, 100, 100)
    draw(s)
    return s


def p_star(s, disabled=False):
    col = "#8a8478" if disabled else "#ffd23a"
    if not disabled:
        s.circle(50, 52, 48, fill=s.glow("#fff0a0", 0.5))
    s.poly(star_points(50, 54, 44, 20, 5), fill=s.shade(col, .5, .4), stroke=OUTLINE, sw=4)
    s.poly(star_points(50, 54, 24, 10, 5), fill="#ffffff", opacity=0.25 if not disabled else 0.1)


def p_level_play(s):
    round_button(s, "#3aa83a")
    glyph(s, PLAY)


def p_complete(s):
    round_button(s, "#2f78d0")
    glyph(s, "M26 50 L36 40 L46 52 L68 28 L78 38 L46 72 Z")


def p_lock(s):
    s.path("M32 46 L32 34 C32 14 68 14 68 34 L68 46", stroke=OUTLINE, sw=13)
    s.path("M32 46 L32 34 C32 14 68 14 68 34 L68 46", stroke=s.shade("#b8c4d0"), sw=7)
    s.rect(22, 44, 56, 46, 8, fill=s.shade(GOLD, .45, .45), stroke=OUTLINE, sw=3.5)
    s.circle(50, 62, 7, fill=OUTLINE)
    s.rect(47, 62, 6, 16, 2, fill=OUTLINE)


def p_thumbs_up(s):
    s.path("M30 46 L44 46 L52 20 C58 16 66 20 64 30 L60 44 L78 44 C86 44 88 54 82 58 C88 62 86 70 80 72 "
           "C84 76 80 84 74 84 L44 84 L30 84 Z", fill=s.shade("#f3c9a4", .3, .35), stroke=OUTLINE, sw=3.5)
    s.rect(16, 44, 18, 44, 4, fill=s.shade("#2f78d0"), stroke=OUTLINE, sw=3.5)
    s.path("M62 58 L80 58 M64 71 L78 71", stroke=dark("#f3c9a4", .4), sw=2.5)


def p_armor_icon(s):
    items.armor_2(s)


def flag_en():
    s = Svg(48, 32)
    for k in range(7):
        s.rect(0, k * 32 / 7, 48, 32 / 7 + 0.2, 0, fill="#c8283a" if k % 2 == 0 else "#ffffff")
    s.rect(0, 0, 21, 32 * 4 / 7, 0, fill="#2a3a8a")
    for j in range(3):
        for i in range(4):
            s.circle(3 + i * 5 + (j % 2) * 2.5, 3 + j * 6, 1, fill="#ffffff")
    s.rect(0, 0, 48, 32, fill=s.lin([(0, "#ffffff", 0.3), (0.5, "#ffffff", 0), (1, "#000000", 0.25)]))
    s.rect(1, 1, 46, 30, 2, stroke=OUTLINE, sw=2)
    return s


def flag_ru():
    s = Svg(48, 32)
    for k, col in enumerate(("#ffffff", "#1c50b8", "#d8283a")):
        s.rect(0, k * 32 / 3, 48, 32 / 3 + 0.2, 0, fill=col)
    s.rect(0, 0, 48, 32, fill=s.lin([(0, "#ffffff", 0.3), (0.5, "#ffffff", 0), (1, "#000000", 0.25)]))
    s.rect(1, 1, 46, 30, 2, stroke=OUTLINE, sw=2)
    return s


def banner(s, x, y, w, h, col):
    for side in (-1, 1):
        ex = x + w / 2 + side * (w / 2 + 18)
        s.poly([(x + w / 2 + side * (w / 2 - 10), y + 10), (ex, y + 10), (ex - side * 12, y + h / 2 + 10),
                (ex, y + h + 10), (x + w / 2 + side * (w / 2 - 10), y + h + 10)], fill=s.shade(dark(col, .25)),
               stroke=OUTLINE, sw=3)
    s.rect(x, y, w, h, 4, fill=s.lin([(0, light(col, .2)), (1, dark(col, .2))], 0, 0, 0, 1), stroke=OUTLINE, sw=3)


def logo():
    s = Svg(400, 220)
    draw_logo(s)
    return s


def draw_logo(s):
    s.circle(200, 90, 110, fill=s.glow("#ffe27a", 0.45))
    for side in (-1, 1):
        for k in range(5):
            x = 200 + side * (60 + k * 18)
            s.path(f"M{200 + side * 50} {60 + k * 14} Q{x + side * 30} {20 + k * 16} {x + side * 36} {44 + k * 16} "
                   f"Q{x} {70 + k * 12} {200 + side * 50} {74 + k * 14} Z", fill=s.shade("#f4f6fa", .3, .3),
                   stroke=OUTLINE, sw=2.5)
    draw_crest(s)
    banner(s, 40, 128, 320, 70, "#2f58b8")
    lettering.draw(s, "VELLODRIM", 200, 180, 0.38)


def draw_crest(s):
    """The shield, the crossed swords and the star of the logo, around (200, 68)."""
    s.open("translate(140 10) scale(1.2)")
    s.path(items.HEATER, fill=s.shade(GOLD, .5), stroke=OUTLINE, sw=3)
    s.path(items.HEATER_IN, fill=s.shade("#b8202a"), stroke=OUTLINE, sw=2)
    s.close()
    s.open("translate(150 18) scale(1.0)")
    items.sword(s, 50, 70, -35, 52, 12, GOLD, guard_w=24)
    items.sword(s, 50, 70, 35, 52, 12, GOLD, guard_w=24)
    s.close()
    s.poly(star_points(200, 60, 14, 6, 5), fill=s.shade("#ffe27a", .5), stroke=OUTLINE, sw=2)


def app_icon():
    """The desktop's icon of the game: the logo's crest on a board tile, without lettering, so
    that it still reads at 16 pixels."""
    s = Svg(256, 256, 100, 100)
    s.rect(5, 7, 90, 90, 18, fill=OUTLINE, opacity=0.35)
    s.rect(5, 4, 90, 90, 18, fill=s.rad([(0, "#6a5a9a"), (0.7, "#2f2446"), (1, "#1a1226")], 0.35, 0.3, 0.8),
           stroke=GOLD, sw=4)
    s.circle(50, 46, 38, fill=s.glow("#ffe27a", 0.5))
    s.open("translate(-96 -4) scale(0.73)")
    draw_crest(s)
    s.close()
    return s


def result_picture(kind):
    s = Svg(200, 160, 100, 80)
    if kind == "win":
        s.circle(50, 40, 44, fill=s.glow("#ffe27a", 0.7))
        for side in (-1, 1):
            for k in range(6):
                a = math.radians(200 - k * 22) if side < 0 else math.radians(-20 + k * 22)
                x, y = 50 + 30 * math.cos(a), 44 - 26 * math.sin(a) * -1
                s.open(f"rotate({math.degrees(a) + 90 * side} {x} {y})")
                s.ellipse(x, y, 4, 8, fill=s.shade("#4fa83a"), stroke=OUTLINE, sw=1.2)
                s.close()
        s.path("M34 16 L66 16 L64 38 C62 48 56 52 50 52 C44 52 38 48 36 38 Z", fill=s.shade(GOLD, .5, .4), stroke=OUTLINE, sw=2.5)
        s.path("M34 22 C24 22 26 36 36 36 M66 22 C76 22 74 36 64 36", stroke=OUTLINE, sw=5)
        s.path("M34 22 C24 22 26 36 36 36 M66 22 C76 22 74 36 64 36", stroke=GOLD, sw=2.5)
        s.path("M46 52 L54 52 L56 60 L64 60 L64 66 L36 66 L36 60 L44 60 Z", fill=s.shade(GOLD, .5, .4), stroke=OUTLINE, sw=2)
        s.poly(star_points(50, 32, 8, 3.5, 5), fill="#fff4c0", stroke=OUTLINE, sw=1)
    elif kind == "lose":
        s.circle(50, 40, 40, fill=s.glow("#6a2a3a", 0.6))
        # a heart broken along one crack, its halves falling apart
        s.open("rotate(-8 34 60) translate(-5 0)")
        s.path("M50 72 C34 62 18 50 18 34 C18 24 26 16 35 16 C42 16 47 19 48 22 L54 32 L46 42 L53 52 Z",
               fill=s.shade("#7a6a78", .4, .4), stroke=OUTLINE, sw=2.5)
        s.close()
        s.open("rotate(8 66 60) translate(5 0)")
        s.path("M50 72 C66 62 82 50 82 34 C82 24 74 16 65 16 C58 16 53 19 48 22 L54 32 L46 42 L53 52 Z",
               fill=s.shade("#6a5a68", .4, .4), stroke=OUTLINE, sw=2.5)
        s.close()
    else:  # level up
        s.circle(50, 40, 44, fill=s.glow("#9aff7a", 0.6))
        s.path("M50 6 L78 36 L62 36 L62 70 L38 70 L38 36 L22 36 Z", fill=s.shade("#4fc83a", .5, .4), stroke=OUTLINE, sw=3)
        s.path("M50 14 L68 32 L56 32", stroke="#ffffff", sw=2, opacity=0.5)
        for x, y in ((20, 20), (82, 18), (84, 58), (16, 60)):
            s.poly(star_points(x, y, 7, 2.8, 4), fill="#fff4a0", stroke=OUTLINE, sw=1)
    return s


def store_badge():
    s = Svg(240, 72)
    s.rect(3, 3, 234, 66, 14, fill=s.lin([(0, "#3a3448"), (1, "#14101c")], 0, 0, 0, 1), stroke=GOLD, sw=3)
    s.rect(10, 8, 220, 18, 9, fill="#ffffff", opacity=0.08)
    # a market bag with a star: our own neutral store mark
    s.path("M24 28 L60 28 L64 62 L20 62 Z", fill=s.shade("#e8823a", .4), stroke=OUTLINE, sw=2.5)
    s.path("M32 30 C32 14 52 14 52 30", stroke=OUTLINE, sw=5)
    s.path("M32 30 C32 14 52 14 52 30", stroke="#f4e4c1", sw=2)
    s.poly(star_points(42, 46, 10, 4, 5), fill="#ffe27a", stroke=OUTLINE, sw=1.5)
    # five stars of praise instead of any lettering
    for k in range(5):
        s.poly(star_points(92 + k * 24, 36, 10, 4.2, 5), fill=s.shade("#ffd23a", .5), stroke=OUTLINE, sw=1.5)
    s.path("M212 24 L226 36 L212 48", stroke="#f4e4c1", sw=5)
    return s


def grid_background():
    s = Svg(800, 800)
    s.rect(0, 0, 800, 800, 24, fill=s.lin([(0, "#2a2438"), (1, "#14101c")], 0, 0, 1, 1))
    for r in range(10):
        for c in range(10):
            col = "#4a4060" if (r + c) % 2 == 0 else "#3a3250"
            s.rect(c * 80 + 3, r * 80 + 3, 74, 74, 10, fill=s.lin([(0, light(col, .12)), (1, dark(col, .15))], 0, 0, 1, 1))
    s.rect(2, 2, 796, 796, 24, stroke=GOLD, sw=4)
    return s


def frame(w, h, fill_top, fill_bottom, border=GOLD):
    s = Svg(w, h)
    s.rect(4, 6, w - 8, h - 8, 18, fill=OUTLINE, opacity=0.35)
    s.rect(3, 3, w - 6, h - 8, 18, fill=s.lin([(0, fill_top), (1, fill_bottom)], 0, 0, 0, 1), stroke=OUTLINE, sw=3)
    s.rect(9, 9, w - 18, h - 20, 13, stroke=border, sw=3)
    for x, y in ((16, 16), (w - 16, 16), (16, h - 21), (w - 16, h - 21)):
        s.poly([(x, y - 7), (x + 7, y), (x, y + 7), (x - 7, y)], fill=s.shade(border), stroke=OUTLINE, sw=1.5)
    return s


def menu_background():
    s = Svg(480, 800)
    s.rect(0, 0, 480, 800, fill=s.rad([(0, "#4a3a6a"), (0.7, "#2a1e3e"), (1, "#120c1c")], 0.5, 0.35, 0.8))
    rng = random.Random(11)
    for _ in range(70):
        s.circle(rng.random() * 480, rng.random() * 800, 1 + rng.random() * 2, fill="#fff4c0", opacity=0.2 + rng.random() * 0.4)
    for k in range(6):
        s.path(f"M0 {620 + k * 30} Q240 {560 + k * 30} 480 {620 + k * 30}", stroke="#6a5a8a", sw=2, opacity=0.25)
    # a faint crest in the middle and gilded scrolls in the corners
    s.open("translate(240 400) scale(2.2) translate(-50 -50)", 0.08)
    s.path(items.HEATER, fill="#e8d8ff")
    s.close()
    for sx, sy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        s.open(f"translate({240 - sx * 240} {400 - sy * 400}) scale({sx} {sy})")
        s.path("M20 90 C20 40 40 20 90 20 M20 60 C30 60 34 50 30 44 C26 38 18 42 20 50 "
               "M60 20 C60 30 50 34 44 30 C38 26 42 18 50 20", stroke=OUTLINE, sw=7)
        s.path("M20 90 C20 40 40 20 90 20 M20 60 C30 60 34 50 30 44 C26 38 18 42 20 50 "
               "M60 20 C60 30 50 34 44 30 C38 26 42 18 50 20", stroke=GOLD, sw=3.5)
        s.poly(star_points(34, 34, 7, 3, 4, -45), fill=GOLD, stroke=OUTLINE, sw=1.2)
        s.close()
    s.rect(8, 8, 464, 784, 16, stroke=GOLD, sw=3, opacity=0.6)
    return s


def start_background():
    s = Svg(480, 800)
    rng = random.Random(4242)
    places.sky(s, "#2a1a5a", "#e8845a", "#ffd89a")
    places.sun(s, 240, 420, 70, "#fff0b0")
    for k in range(4):
        places.cloud(s, 60 + k * 120, 200 + (k % 2) * 70, 1.1, "#f4b8c8", 0.5)
    places.layer(s, places.ridge(rng, 470, 90, 4, smooth=False), "#5a3a7a")
    # the castle on its hill
    s.path("M120 520 C160 440 320 440 360 520 Z", fill=s.shade("#3a2a5a"), stroke=OUTLINE, sw=2.5)
    for x, w, h in ((180, 30, 120), (240, 46, 170), (300, 30, 120)):
        s.rect(x - w / 2, 480 - h, w, h, 0, fill=s.shade("#4a3a6a", .25, .4), stroke=OUTLINE, sw=2)
        s.poly([(x - w / 2 - 6, 480 - h), (x, 480 - h - w * 1.3), (x + w / 2 + 6, 480 - h)], fill=s.shade("#c83a4a"),
               stroke=OUTLINE, sw=2)
        s.rect(x - 4, 500 - h, 8, 14, 3, fill="#ffd84a")
    s.line(240, 310 - 60, 240, 280 - 60, OUTLINE, 2.5)
    s.path("M240 222 L262 228 L240 236 Z", fill="#e8b63a", stroke=OUTLINE, sw=1.5)
    places.layer(s, places.ridge(rng, 600, 60, 3), "#3a5a3a")
    for x in range(10, 480, 46):
        places.pine(s, x + rng.random() * 14, 650 + rng.random() * 20, 100 + rng.random() * 40, "#2a4a2a")
    places.ground_band(s, 680, "#1a2a1a")
    return s


def launch():
    """Shown while the game starts: the start page's scene with the crest over it."""
    s = start_background()
    s.open("translate(40 14)")
    draw_logo(s)
    s.close()
    return s


def make(root):
    out = []
    buttons = [icon_button(n, c, d) for n, c, d in (
        ("back_button", "#8a5526", g_back), ("pause_button", "#2f78d0", g_pause),
        ("share_button", "#2f9aa8", g_share), ("replay_level", "#c8501a", g_replay),
        ("play_next_level", "#3aa83a", g_next), ("back_to_level_menu", "#8a5526", g_level_menu),
        ("character_icon", "#6a3aa8", g_character), ("fight_icon", "#b8202a", g_fight),
        ("map_icon", "#3a8a5a", g_map), ("score_icon", "#c88a1a", g_score),
        ("resume_button", "#3aa83a", g_resume), ("close_button", "#b8202a", g_close),
        ("plus_button", "#3aa83a", g_plus), ("minus_button", "#b8202a", g_minus),
        ("save_icon", "#2f78d0", g_save))]
    buttons += toggles()
    buttons += [("button_bg", button_bg()), ("play_button", play_button()),
                ("star", small(p_star)), ("star_disable", small(lambda s: p_star(s, True))),
                ("level_play", small(p_level_play)), ("level_complete", small(p_complete)),
                ("lock", small(p_lock)), ("thumbs_up", small(p_thumbs_up)),
                ("armor_icon", small(p_armor_icon, 32)), ("flag_en", flag_en()), ("flag_ru", flag_ru()),
                ("logo", logo()), ("app_icon", app_icon()),
                ("win", result_picture("win")), ("lose", result_picture("lose")),
                ("level_up", result_picture("level_up")), ("store_badge", store_badge()),
                ("grid_background", grid_background()),
                ("popup_frame", frame(400, 300, "#4a3a5a", "#221a2e")),
                ("app_background", menu_background()), ("start_page_background", start_background()),
                ("launch", launch()), ("level_cell", level_cell()), ("title_banner", title_banner()),
                ("house_ad_banner", house_banner()), ("house_ad_card_1", house_card(1)),
                ("house_ad_card_2", house_card(2))]
    for name, s in buttons:
        out.append(s.save(root, f"images/ui/{name}"))
    return out


# ------------------------------------------------------------------ house advertisements

def level_cell():
    """The plaque of one level on the map's list: parchment on a wooden board."""
    s = Svg(440, 90)
    s.rect(4, 8, 432, 80, 16, fill=OUTLINE, opacity=0.3)
    s.rect(3, 3, 434, 80, 16, fill=s.shade(WOOD, .3, .4), stroke=OUTLINE, sw=3)
    s.rect(12, 11, 416, 64, 10, fill=s.lin([(0, "#fbf0d4"), (1, "#e0c890")], 0, 0, 0, 1), stroke=OUTLINE, sw=2)
    for x, y in ((20, 19), (420, 19), (20, 67), (420, 67)):
        s.circle(x, y, 3.5, fill=s.shade("#c8d2dc", .5), stroke=OUTLINE, sw=1.2)
    s.path("M24 66 Q220 58 416 66", stroke="#c8a86a", sw=2, opacity=0.6)
    return s


def title_banner():
    """A ribbon for a screen's title; the title itself is drawn over it with the display font."""
    s = Svg(360, 80)
    s.open("translate(0 -120)")
    banner(s, 30, 128, 300, 56, "#b8202a")
    s.close()
    for x in (54, 306):
        s.poly(star_points(x, 36, 8, 3.5, 5), fill=GOLD, stroke=OUTLINE, sw=1.5)
    return s


def house_banner():
    from . import monsters
    s = Svg(480, 75)
    s.rect(1.5, 1.5, 477, 72, 10, fill=s.lin([(0, "#4a3a6a"), (1, "#1a1226")], 0, 0, 0, 1), stroke=GOLD, sw=3)
    s.open("translate(8 6) scale(0.315)")
    monsters.backdrop(s, 28)
    monsters.m28(s)
    s.close()
    for k, draw in enumerate((items.damage_2, items.armor_2, items.health_1, items.magic_3, items.archer_2)):
        s.open(f"translate({90 + k * 62} 10) scale(0.55)")
        s.circle(50, 50, 48, fill=s.shade("#3a3250", .2, .3), stroke="#6a6088", sw=3)
        draw(s)
        s.close()
    s.open("translate(402 4) scale(0.67)")
    round_button(s, "#3aa83a")
    glyph(s, PLAY)
    s.close()
    return s


def house_card(kind):
    """A full-screen card; portraits drawn into it are trimmed to their window by painting the
    card's own background (the same gradient in card coordinates) over whatever spills out."""
    from . import monsters, people
    s = Svg(480, 800)
    paint = s.rad([(0, "#5a4a8a"), (0.7, "#2a1e3e"), (1, "#120c1c")], 240, 280, 640, user=True)
    s.rect(0, 0, 480, 800, fill=paint)
    windows = []
    if kind == 1:
        for name, x, y, sc in (("mage_woman", 24, 300, 1.05), ("archer_man", 246, 300, 1.05),
                               ("warrior_man", 120, 420, 1.2)):
            s.open(f"translate({x} {y}) scale({sc})")
            people.HEROES[name](s)
            s.rect(1.5, 1.5, 197, 197, 0, stroke=GOLD, sw=4 / sc)
            s.close()
            windows.append((x, y, 200 * sc, 200 * sc))
    else:
        s.open("translate(60 250) scale(1.8)")
        monsters.backdrop(s, 30)
        monsters.m30(s)
        s.close()
        windows.append((60, 250, 360, 360))
    left = min(w[0] for w in windows)
    top = min(w[1] for w in windows)
    right = max(w[0] + w[2] for w in windows)
    bottom = max(w[1] + w[3] for w in windows)
    for x, y, w, h in ((0, 0, 480, top), (0, bottom, 480, 800 - bottom), (0, top, left, bottom - top),
                       (right, top, 480 - right, bottom - top)):
        if w > 0 and h > 0:
            s.rect(x, y, w, h, 0, fill=paint)
    if kind != 1:
        s.rect(60, 250, 360, 360, 0, stroke=GOLD, sw=4)
    s.rect(8, 8, 464, 784, 18, stroke=GOLD, sw=4)
    s.open("translate(40 24)")
    draw_logo(s)
    s.close()
    for k, draw in enumerate((items.damage_5, items.armor_5, items.health_5, items.magic_5, items.archer_5)):
        s.open(f"translate({20 + k * 90} 660) scale(0.8)")
        draw(s)
        s.close()
    return s
