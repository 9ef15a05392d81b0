"""Animated clips as numbered frames: the seven action effects, the help arrow, the three
promotional symbols, and the four star particles (one picture each)."""

import math

from . import items
from .svg import OUTLINE, Svg, dark, light, mix, star_points

GOLD = "#e8b63a"


def ease_out(t):
    return 1 - (1 - t) ** 3


def fade(t, start=0.65):
    """Full strength until `start`, then down to nothing at the clip's end."""
    return 1.0 if t < start else max(0.0, 1 - (t - start) / (1 - start))


def frame():
    return Svg(200, 200)


def burst(s, cx, cy, r, col, n=10, op=1.0, rot=0):
    s.open(None, op)
    s.circle(cx, cy, r * 1.3, fill=s.glow(col, 0.6))
    s.poly(star_points(cx, cy, r, r * 0.35, n, rot), fill=s.lin([(0, "#ffffff"), (1, col)]), stroke=OUTLINE, sw=1.5)
    s.close()


def sparks(s, cx, cy, t, col, n=8, reach=70, seed=0):
    for i in range(n):
        a = math.radians(i * 360 / n + seed * 17)
        r0, r1 = reach * ease_out(t) * 0.6, reach * ease_out(t)
        s.line(cx + r0 * math.cos(a), cy + r0 * math.sin(a), cx + r1 * math.cos(a), cy + r1 * math.sin(a),
               col, 4 * (1 - t) + 1, opacity=fade(t, 0.3))


def slash(s, t, angle, col, delay=0.0):
    """One blade stroke sweeping across the portrait."""
    k = min(1, max(0, (t - delay) / 0.35))
    if k <= 0:
        return
    op = fade(t, 0.5)
    s.open(f"rotate({angle} 100 100)", op)
    length = 170 * ease_out(k)
    x0 = 15
    s.path(f"M{x0} 100 Q{x0 + length / 2} 66 {x0 + length} 100 Q{x0 + length / 2} 88 {x0} 100 Z",
           fill=s.lin([(0, col, 0), (0.6, col), (1, "#ffffff")], 0, 0, 1, 0), stroke=OUTLINE, sw=1.5)
    s.path(f"M{x0 + 10} 97 Q{x0 + length / 2} 80 {x0 + length - 4} 99", stroke="#ffffff", sw=3.5)
    s.close()


def shield_glyph(s, t, col="#2f78d0", scale=1.0, op=1.0):
    s.open(f"translate(100 100) scale({scale}) translate(-50 -50)", op)
    s.path(items.HEATER, fill=s.shade("#b8c4d0", .5), stroke=OUTLINE, sw=3)
    s.path(items.HEATER_IN, fill=s.shade(col), stroke=OUTLINE, sw=2)
    s.close()


def clip_damage(n=16):
    for i in range(n):
        t = (i + 1) / n  # the first frame already shows the blow coming
        s = frame()
        slash(s, t, -35, "#ff4a3a")
        slash(s, t, 25, "#ffb84a", 0.15)
        if t > 0.2:
            k = (t - 0.2) / 0.8
            burst(s, 100, 100, 20 + 30 * ease_out(k), "#ff6a3a", 8, fade(k, 0.3))
            sparks(s, 100, 100, k, "#ffd84a", 10, 90)
        yield s


def clip_damage_armor(n=16):
    for i in range(n):
        t = (i + 1) / n  # the first frame already shows the blow coming
        s = frame()
        shield_glyph(s, t, scale=1.3 + 0.1 * math.sin(t * 20) * (1 - t), op=fade(t, 0.55))
        slash(s, t, -35, "#ff4a3a")
        if t > 0.2:
            k = (t - 0.2) / 0.8
            sparks(s, 100, 100, k, "#bfe6ff", 12, 95, 3)
            sparks(s, 100, 100, k * 0.8, "#ffffff", 6, 60, 1)
        yield s


def flying_arrow(s, t, hit_at=0.35, deflect=False, fade_at=None):
    k = min(1, t / hit_at)
    x = -30 + 130 * ease_out(k)
    y = 40 + 60 * ease_out(k)
    angle = 28
    if deflect and t > hit_at:
        d = (t - hit_at) / (1 - hit_at)
        x, y = 100 - 40 * d, 100 - 80 * d + 90 * d * d
        angle = 28 - 260 * d
    s.open(f"translate({x} {y}) rotate({angle + 90}) scale(1.5) translate(-50 -50)",
           fade(t if fade_at is None else fade_at, 0.6))
    items.arrow(s, 50, 50, 0, 90)
    s.close()


def clip_archer(n=14):
    for i in range(n):
        t = (i + 1) / n  # the first frame already shows the blow coming
        s = frame()
        if t < 0.4:
            for k in range(3):
                s.line(-40 + 140 * ease_out(t / 0.35) - 30 - k * 16, 40 + 60 * ease_out(t / 0.35) - 14 - k * 7,
                       -40 + 140 * ease_out(t / 0.35) - 60 - k * 16, 40 + 60 * ease_out(t / 0.35) - 28 - k * 7,
                       "#ffffff", 2, opacity=0.6)
        flying_arrow(s, min(t, 0.35), fade_at=t)
        if t > 0.35:
            k = (t - 0.35) / 0.65
            burst(s, 100, 100, 18 + 18 * ease_out(k), "#ff6a3a", 6, fade(k, 0.3))
            sparks(s, 100, 100, k, "#ffd84a", 8, 70, 5)
        yield s


def clip_archer_armor(n=14):
    for i in range(n):
        t = (i + 1) / n  # the first frame already shows the blow coming
        s = frame()
        shield_glyph(s, t, scale=1.2, op=fade(t, 0.6))
        flying_arrow(s, t, 0.35, deflect=True)
        if t > 0.35:
            k = (t - 0.35) / 0.65
            sparks(s, 100, 100, k, "#bfe6ff", 10, 80, 2)
        yield s


def clip_magic(n=18):
    for i in range(n):
        t = (i + 1) / n  # the first frame already shows the blow coming
        s = frame()
        op = fade(t, 0.7)
        r = 20 + 60 * ease_out(min(1, t / 0.6))
        s.circle(100, 100, r * 1.3, fill=s.glow("#c84aff", 0.7 * op))
        s.open(f"rotate({t * 240} 100 100)", op)
        s.circle(100, 100, r, stroke="#e8b8ff", sw=4)
        for k in range(6):
            a = math.radians(k * 60)
            s.poly(star_points(100 + r * math.cos(a), 100 + r * math.sin(a), 12, 4.5, 4),
                   fill="#ffffff", stroke=OUTLINE, sw=1.2)
        s.close()
        s.open(f"rotate({-t * 180} 100 100)", op)
        s.poly(star_points(100, 100, r * 0.55, r * 0.22, 5), fill=s.lin([(0, "#ffffff"), (1, "#9a4fe0")]),
               stroke=OUTLINE, sw=2)
        s.close()
        yield s


def clip_health(n=18):
    for i in range(n):
        t = (i + 1) / n  # the first frame already shows the blow coming
        s = frame()
        op = fade(t, 0.6)
        s.circle(100, 110, 90, fill=s.glow("#7aff8a", 0.5 * op * math.sin(math.pi * t)))
        for k, (x, delay, size) in enumerate(((70, 0.0, 0.5), (125, 0.12, 0.4), (100, 0.22, 0.6), (50, 0.3, 0.3),
                                               (150, 0.38, 0.35))):
            d = (t - delay) / (1 - delay)
            if d <= 0:
                continue
            y = 170 - 130 * ease_out(d)
            s.open(f"translate({x} {y}) scale({size}) translate(-50 -50)", fade(d, 0.5))
            if k % 2 == 0:
                s.path(items.HEART, fill=s.shade("#ff3a5a", .45), stroke=OUTLINE, sw=5)
            else:
                s.path("M38 14 L62 14 L62 38 L86 38 L86 62 L62 62 L62 86 L38 86 L38 62 L14 62 L14 38 L38 38 Z",
                       fill=s.shade("#5ae86a", .45), stroke=OUTLINE, sw=5)
            s.close()
        yield s


def clip_armor(n=16):
    for i in range(n):
        t = (i + 1) / n  # the first frame already shows the blow coming
        s = frame()
        op = fade(t, 0.65)
        grow = ease_out(min(1, t / 0.4))
        s.circle(100, 100, 95, fill=s.glow("#7ac4ff", 0.6 * op))
        shield_glyph(s, t, scale=0.6 + 0.9 * grow, op=op)
        s.open(None, op)
        s.circle(100, 100, 40 + 50 * t, stroke="#bfe6ff", sw=5 * (1 - t) + 1)
        s.close()
        for k in range(4):
            a = math.radians(k * 90 + t * 180)
            s.poly(star_points(100 + 70 * math.cos(a), 100 + 70 * math.sin(a), 10, 3.5, 4), fill="#ffffff", opacity=op)
        yield s


def help_arrow(n=24):
    for i in range(n):
        s = Svg(60, 60, 100, 100)
        dy = 10 * math.sin(2 * math.pi * i / n)
        s.ellipse(50, 94, 18 - dy * 0.6, 4, fill=OUTLINE, opacity=0.3)
        s.path(f"M50 {84 + dy} L18 {48 + dy} L36 {48 + dy} L36 {10 + dy} L64 {10 + dy} L64 {48 + dy} L82 {48 + dy} Z",
               fill=s.shade("#ffd23a", .5, .4), stroke=OUTLINE, sw=5)
        s.path(f"M42 {16 + dy} L42 {50 + dy}", stroke="#ffffff", sw=4, opacity=0.5)
        yield s


def promo_corvane(n=24):
    """A raven on a golden ring, beating its wings."""
    for i in range(n):
        s = Svg(120, 120, 100, 100)
        beat = math.sin(2 * math.pi * i / n)
        s.circle(50, 50, 47, fill=s.shade("#2a2448", .3, .45), stroke=GOLD, sw=4)
        for side in (-1, 1):
            tip_y = 28 - 20 * beat
            # a wing of four long feathers, tips fanning out as it beats
            for k in range(4):
                tx = 50 + side * (44 - k * 6)
                ty = tip_y + k * (10 + 3 * beat)
                s.path(f"M{50 + side * 8} {50 + k * 3} Q{50 + side * 26} {ty - 6} {tx} {ty} "
                       f"Q{50 + side * 24} {ty + 10} {50 + side * 10} {60 + k * 2} Z",
                       fill=s.shade(mix("#3a3a5a", "#5a5a8a", k / 3), .35), stroke=OUTLINE, sw=2)
        s.ellipse(50, 58, 12, 18, fill=s.shade("#2a2a3a", .3), stroke=OUTLINE, sw=2.5)
        s.circle(50, 38, 10, fill=s.shade("#2a2a3a", .3), stroke=OUTLINE, sw=2.5)
        s.poly([(50, 38), (62, 42), (50, 46)], fill=GOLD, stroke=OUTLINE, sw=1.5)
        s.circle(47, 36, 2.2, fill="#ffe27a")
        s.poly([(44, 74), (50, 86), (56, 74)], fill=s.shade("#2a2a3a"), stroke=OUTLINE, sw=2)
        yield s


def promo_android(n=24):
    """A hand-held slate with a star leaping out of it: our own mark for the phone store."""
    for i in range(n):
        s = Svg(120, 120, 100, 100)
        hop = abs(math.sin(math.pi * i / n))
        s.circle(50, 50, 47, fill=s.shade("#2f7a4a", .3, .45), stroke=GOLD, sw=4)
        s.rect(30, 30, 40, 56, 7, fill=s.shade("#3a3448", .3), stroke=OUTLINE, sw=3)
        s.rect(35, 37, 30, 40, 3, fill=s.lin([(0, "#9ae8ff"), (1, "#3a8ad8")], 0, 0, 0, 1))
        s.circle(50, 81, 2.5, fill="#f4e4c1")
        y = 56 - 30 * hop
        s.circle(50, y, 14, fill=s.glow("#fff0a0", 0.7))
        s.poly(star_points(50, y, 12, 5, 5, -90 + 72 * i / n), fill=s.shade("#ffd23a", .5), stroke=OUTLINE, sw=2)
        yield s


def quillfen_base():
    s = Svg(120, 120, 100, 100)
    s.circle(50, 50, 47, fill=s.shade("#7a2a4a", .3, .45), stroke=GOLD, sw=4)
    s.path("M30 82 Q40 40 76 18 Q70 48 38 76 Z", fill=s.shade("#f4f0e8", .2, .3), stroke=OUTLINE, sw=2.5)
    s.path("M30 82 Q48 52 72 24", stroke=dark("#f4f0e8", .35), sw=1.8)
    s.path("M26 88 L32 78", stroke=OUTLINE, sw=4)
    s.rect(22, 84, 40, 6, 3, fill=s.shade("#3a6ad8"), stroke=OUTLINE, sw=1.5)
    return s


def quillfen_anim(n=24):
    """Second child of the QuillfenAd symbol: sparkles writing along the quill's tip."""
    for i in range(n):
        s = Svg(120, 120, 100, 100)
        for k in range(3):
            ph = (i / n + k / 3) % 1.0
            x, y = 30 + 50 * ph, 84 - 60 * ph
            s.poly(star_points(x, y, 7 * math.sin(math.pi * ph) + 1, 2.5, 4), fill="#fff4a0",
                   stroke=OUTLINE, sw=1, opacity=math.sin(math.pi * ph))
        yield s


def star(col):
    s = Svg(64, 64, 100, 100)
    s.circle(50, 50, 48, fill=s.glow(light(col, .4), 0.6))
    s.poly(star_points(50, 52, 40, 17, 5), fill=s.shade(col, .55, .35), stroke=OUTLINE, sw=6)
    return s


CLIPS = {
    "clips/damage": clip_damage, "clips/damage_armor": clip_damage_armor, "clips/archer": clip_archer,
    "clips/archer_armor": clip_archer_armor, "clips/magic": clip_magic, "clips/health": clip_health,
    "clips/armor": clip_armor, "images/ui/help_arrow": help_arrow, "images/ui/promo_corvane": promo_corvane,
    "images/ui/promo_android": promo_android, "images/ui/promo_quillfen_anim": quillfen_anim,
}
STARS = {"clips/star_gold": "#ffd23a", "clips/star_green": "#4fd83a", "clips/star_red": "#ff3a3a",
         "clips/star_blue": "#3a8aff"}


def make(root):
    out = []
    for clip_id, frames in CLIPS.items():
        for i, s in enumerate(frames()):
            out.append(s.save(root, clip_id, i))
    out.append(quillfen_base().save(root, "images/ui/promo_quillfen"))
    for star_id, col in STARS.items():
        out.append(star(col).save(root, star_id))
    return out
