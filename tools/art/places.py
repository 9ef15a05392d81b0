"""The nine battle backgrounds (480 x 800) and the level-map background (800 x 1200)."""

import math
import random

from .svg import OUTLINE, Svg, dark, light, star_points

W, H = 480, 800


def sky(s, top, bottom, horizon=None):
    stops = [(0, top), (1, bottom)] if horizon is None else [(0, top), (0.6, bottom), (1, horizon)]
    s.rect(0, 0, W, H, fill=s.lin(stops, 0, 0, 0, 1))


def ridge(rng, y, amp, n, smooth=True):
    xs = [i * W / n for i in range(n + 1)]
    ys = [y - rng.random() * amp for _ in xs]
    d = f"M-10 {H + 10} L-10 {ys[0]:.1f}"
    for i in range(1, len(xs)):
        if smooth:
            mx = (xs[i - 1] + xs[i]) / 2
            d += f" C{mx:.1f} {ys[i - 1]:.1f} {mx:.1f} {ys[i]:.1f} {xs[i]:.1f} {ys[i]:.1f}"
        else:
            d += f" L{xs[i]:.1f} {ys[i]:.1f}"
    return d + f" L{W + 10} {ys[-1]:.1f} L{W + 10} {H + 10} Z"


def layer(s, d, col, outline=True):
    s.path(d, fill=s.lin([(0, light(col, .15)), (1, dark(col, .35))], 0, 0, 0, 1),
           stroke=OUTLINE if outline else None, sw=2.5 if outline else None)


def sun(s, x, y, r, col):
    s.circle(x, y, r * 3, fill=s.glow(col, 0.45))
    s.circle(x, y, r, fill=s.rad([(0, "#ffffff"), (1, col)]))


def cloud(s, x, y, k, col="#ffffff", op=0.85):
    s.open(f"translate({x} {y}) scale({k})", op)
    s.path("M-60 10 C-60 -8 -40 -14 -30 -8 C-26 -30 6 -34 14 -14 C24 -26 52 -20 50 2 C66 2 68 20 52 22 L-50 22 "
           "C-66 22 -70 12 -60 10 Z", fill=s.lin([(0, col), (1, dark(col, .18))], 0, 0, 0, 1))
    s.close()


def pine(s, x, y, h, col):
    w = h * 0.42
    s.rect(x - h * 0.04, y - h * 0.12, h * 0.08, h * 0.14, 0, fill="#4a2e18")
    for k in range(3):
        top = y - h + k * h * 0.25
        s.poly([(x, top), (x + w * (0.55 + k * 0.2), top + h * 0.45), (x - w * (0.55 + k * 0.2), top + h * 0.45)],
               fill=s.lin([(0, light(col, .2)), (1, dark(col, .3))], 0, 0, 1, 1), stroke=OUTLINE, sw=1.8)


def round_tree(s, x, y, h, col):
    s.rect(x - h * 0.06, y - h * 0.45, h * 0.12, h * 0.47, 2, fill=s.shade("#6a4224"), stroke=OUTLINE, sw=1.8)
    s.circle(x, y - h * 0.62, h * 0.34, fill=s.shade(col, .35, .4), stroke=OUTLINE, sw=2)
    s.circle(x - h * 0.1, y - h * 0.72, h * 0.1, fill="#ffffff", opacity=0.15)


def dead_tree(s, x, y, h, col="#2a2024"):
    d = (f"M{x - 8} {y} L{x - 4} {y - h * 0.6} L{x - 30} {y - h * 0.85} L{x - 2} {y - h * 0.68} L{x + 2} {y - h} "
         f"L{x + 6} {y - h * 0.62} L{x + 30} {y - h * 0.8} L{x + 8} {y - h * 0.5} L{x + 10} {y} Z")
    s.path(d, fill=col, stroke=OUTLINE, sw=2)


def ground_band(s, y, col):
    s.rect(0, y, W, H - y, fill=s.lin([(0, col), (1, dark(col, .45))], 0, 0, 0, 1))


def meadow(s, rng):
    sky(s, "#5aa8e8", "#bfe6ff")
    sun(s, 370, 120, 40, "#ffe27a")
    cloud(s, 110, 130, 1.1)
    cloud(s, 300, 220, 0.8)
    peaks(s, rng, 400, 120, "#8aa8d8", snow=True, n=4)
    layer(s, ridge(rng, 420, 60, 4), "#7ac86a")
    for x in (60, 150, 400):
        round_tree(s, x, 440 + rng.random() * 20, 80, "#4aa83a")
    layer(s, ridge(rng, 520, 50, 3), "#5ab84a")
    ground_band(s, 600, "#4a9a3a")
    s.path("M300 520 C260 560 340 600 240 660 C160 710 260 760 200 810", stroke="#d8c08a", sw=40)
    s.path("M300 520 C260 560 340 600 240 660 C160 710 260 760 200 810", stroke="#c8a86a", sw=3, opacity=0.6)
    for x in range(20, 480, 60):
        s.rect(x, 610 + (x % 7), 6, 34, 1, fill=s.shade("#8a5a2a"), stroke=OUTLINE, sw=1.5)
    s.path("M0 622 L480 628 M0 636 L480 642", stroke="#8a5a2a", sw=4)
    for x, y in ((120, 330), (380, 300)):
        s.path(f"M{x} {y} q-10 -12 -14 0 q4 10 14 0 q10 -12 14 0 q-4 10 -14 0 Z", fill="#ffb8d8", stroke=OUTLINE, sw=1.2)
    for _ in range(40):
        x, y = rng.random() * W, 540 + rng.random() * 250
        s.circle(x, y, 4, fill=rng.choice(["#ffe27a", "#ff8aa8", "#ffffff", "#c89aff"]), stroke=OUTLINE, sw=1)


def forest(s, rng):
    sky(s, "#2a6a6a", "#a8d8b8")
    sun(s, 120, 150, 30, "#fff0c0")
    for row, (y, col, h) in enumerate(((360, "#3a7a5a", 110), (460, "#2a6a3a", 140), (580, "#1a5a2a", 180))):
        layer(s, ridge(rng, y + 20, 20, 5), col, outline=row == 2)
        for k in range(8 - row * 2):
            pine(s, k * W / (7 - row * 2) + rng.random() * 30, y + 30 + rng.random() * 20, h, col)
    for x in (90, 220, 360):
        s.poly([(x, 0), (x + 50, 0), (x + 140, 700), (x + 60, 700)], fill="#fff8c0", opacity=0.07)
    ground_band(s, 660, "#2a4a1a")
    for _ in range(7):
        x, y = rng.random() * W, 690 + rng.random() * 90
        s.rect(x - 3, y - 12, 6, 12, 2, fill="#f4e4c1", stroke=OUTLINE, sw=1.2)
        s.path(f"M{x - 12} {y - 10} Q{x} {y - 28} {x + 12} {y - 10} Z", fill=s.shade("#d8342a"), stroke=OUTLINE, sw=1.5)
    for _ in range(14):
        s.circle(rng.random() * W, 300 + rng.random() * 400, 2.5, fill="#ffff9a", opacity=0.8)


def swamp(s, rng):
    sky(s, "#3a4a2a", "#a8b87a")
    sun(s, 340, 200, 36, "#e8e8a0")
    layer(s, ridge(rng, 420, 40, 6), "#4a5a2a")
    for x in (80, 250, 420):
        dead_tree(s, x, 470, 200 + rng.random() * 60, "#2a2a1a")
    s.rect(0, 500, W, 300, fill=s.lin([(0, "#4a6a4a"), (1, "#1a2a1a")], 0, 0, 0, 1))
    for k in range(10):
        y = 520 + k * 28
        s.path(f"M{rng.random() * 200} {y} q60 -6 120 0", stroke="#a8c8a0", sw=2, opacity=0.25)
    for _ in range(8):
        x = rng.random() * W
        y = 560 + rng.random() * 200
        s.ellipse(x, y, 26, 8, fill=s.shade("#4a8a3a"), stroke=OUTLINE, sw=1.5)
    for y in (470, 540, 640):
        s.ellipse(240, y, 320, 24, fill="#e8f0d8", opacity=0.12)
    for _ in range(10):
        x, y = rng.random() * W, 520 + rng.random() * 260
        for k in range(3):
            s.path(f"M{x + k * 5} {y} Q{x + k * 5 + 4} {y - 30} {x + k * 7} {y - 50}", stroke="#4a5a2a", sw=2.5)
        s.ellipse(x + 7, y - 44, 3, 9, fill=s.shade("#6a4a2a"), stroke=OUTLINE, sw=1)
    for _ in range(12):
        s.circle(rng.random() * W, 300 + rng.random() * 300, 3, fill="#d8ff8a", opacity=0.7)


def peaks(s, rng, y, amp, col, snow=True, n=5):
    xs = [i * W / n for i in range(n + 1)]
    pts_ = [(-20, H)]
    for i, x in enumerate(xs):
        pts_.append((x - W / n / 2, y))
        pts_.append((x, y - amp * (0.6 + rng.random() * 0.4)))
    pts_ += [(W + 20, y), (W + 20, H)]
    s.poly(pts_, fill=s.lin([(0, light(col, .15)), (1, dark(col, .4))], 0, 0, 1, 1), stroke=OUTLINE, sw=2.5)
    if snow:
        # caps follow the real slopes: a third of the way down each side, a ragged lower edge
        for i in range(2, len(pts_) - 2, 2):
            (lx, ly), (px, py), (rx, ry) = pts_[i - 1], pts_[i], pts_[i + 1]
            f = 0.32
            a = (px + (lx - px) * f, py + (ly - py) * f)
            c = (px + (rx - px) * f, py + (ry - py) * f)
            mid = ((a[0] + c[0]) / 2, (a[1] + c[1]) / 2)
            s.poly([(px, py), c, (mid[0] + (c[0] - a[0]) * 0.2, mid[1] - 6), (mid[0], mid[1] + 8),
                    (mid[0] - (c[0] - a[0]) * 0.2, mid[1] - 6), a], fill="#f4f8ff", stroke=OUTLINE, sw=1.5)


def snow_pass(s, rng):
    sky(s, "#6a9ad8", "#e8f4ff")
    sun(s, 100, 110, 28, "#ffffff")
    peaks(s, rng, 480, 260, "#7a8aa8", n=3)
    peaks(s, rng, 580, 170, "#5a6a8a", n=4)
    ground_band(s, 640, "#e8f0f8")
    for x in (30, 110, 380, 450):
        pine(s, x, 680 + (x % 3) * 6, 140, "#2a5a4a")
        s.path(f"M{x - 24} {620 + (x % 3) * 6} Q{x} {606 + (x % 3) * 6} {x + 24} {620 + (x % 3) * 6}", stroke="#ffffff", sw=5)
    for _ in range(60):
        s.circle(rng.random() * W, rng.random() * H, 1.5 + rng.random() * 2, fill="#ffffff", opacity=0.8)


def desert(s, rng):
    sky(s, "#e8843a", "#ffe0a0")
    sun(s, 240, 260, 60, "#fff0a0")
    layer(s, ridge(rng, 460, 40, 3), "#d8a05a")
    for x, h in ((90, 140), (150, 90), (370, 170)):
        s.rect(x - 16, 480 - h, 32, h, 0, fill=s.shade("#e8c88a"), stroke=OUTLINE, sw=2.2)
        s.rect(x - 22, 470 - h, 44, 12, 0, fill=s.shade("#f0d8a0"), stroke=OUTLINE, sw=2.2)
        for k in range(3):
            s.line(x - 8 + k * 8, 486 - h, x - 8 + k * 8, 474, dark("#e8c88a", .25), 1.5)
    s.poly([(220, 480), (260, 380), (300, 480)], fill=s.shade("#c88a4a"), stroke=OUTLINE, sw=2.2)
    layer(s, ridge(rng, 560, 50, 3), "#e8b86a")
    ground_band(s, 640, "#d8a05a")
    for k in range(4):
        s.path(f"M0 {670 + k * 34} Q240 {650 + k * 34} 480 {676 + k * 34}", stroke="#f0c888", sw=2, opacity=0.5)
    s.path("M70 700 C70 684 100 684 100 700 L96 712 L74 712 Z", fill=s.shade("#f4ead8"), stroke=OUTLINE, sw=1.8)
    s.path("M74 690 Q56 680 60 664 M96 690 Q114 680 110 664", stroke=OUTLINE, sw=5)
    s.path("M74 690 Q56 680 60 664 M96 690 Q114 680 110 664", stroke="#f4ead8", sw=2.5)


def cave(s, rng):
    s.rect(0, 0, W, H, fill=s.rad([(0, "#5a3a8a"), (1, "#140a24")], 0.5, 0.45, 0.7))
    top = [(-10, -10)]
    for i in range(13):
        x = i * W / 12
        top += [(x - 14, 40 + rng.random() * 30), (x, 90 + rng.random() * 140)]
    top += [(W + 10, 40), (W + 10, -10)]
    s.poly(top, fill=s.lin([(0, "#3a2a4a"), (1, "#1a1024")], 0, 0, 0, 1), stroke=OUTLINE, sw=2.5)
    layer(s, ridge(rng, 560, 80, 6, smooth=False), "#2a1a3a")
    for _ in range(9):
        x, y = 30 + rng.random() * 420, 560 + rng.random() * 180
        col = rng.choice(["#3ae8ff", "#c84aff", "#ff5ad8"])
        s.circle(x, y - 20, 50, fill=s.glow(col, 0.35))
        h = 40 + rng.random() * 40
        s.poly([(x - 12, y), (x - 10, y - h * 0.8), (x, y - h), (x + 10, y - h * 0.8), (x + 12, y)],
               fill=s.lin([(0, light(col, .5)), (1, dark(col, .3))], 0, 0, 1, 1), stroke=OUTLINE, sw=1.8)
    ground_band(s, 700, "#1a1024")
    for x in (40, 150, 330, 440):
        h = 60 + (x % 5) * 12
        s.poly([(x - 18, 720), (x, 720 - h), (x + 18, 720)], fill=s.shade("#3a2a4a"), stroke=OUTLINE, sw=2)
    for _ in range(8):
        x, y = rng.random() * W, 730 + rng.random() * 50
        s.circle(x, y - 8, 16, fill=s.glow("#5affc8", 0.4))
        s.rect(x - 2, y - 8, 4, 8, 1, fill="#c8fff0")
        s.path(f"M{x - 8} {y - 6} Q{x} {y - 18} {x + 8} {y - 6} Z", fill="#5affc8", stroke=OUTLINE, sw=1.2)


def graveyard(s, rng):
    sky(s, "#0a0a2a", "#3a3a6a")
    for _ in range(50):
        s.circle(rng.random() * W, rng.random() * 400, 1 + rng.random() * 1.5, fill="#ffffff", opacity=0.8)
    s.circle(340, 140, 120, fill=s.glow("#e8e8ff", 0.35))
    s.circle(340, 140, 50, fill=s.rad([(0, "#ffffff"), (1, "#c8c8e8")]))
    s.circle(322, 128, 9, fill="#a8a8c8", opacity=0.5)
    layer(s, ridge(rng, 470, 40, 4), "#2a2a4a")
    dead_tree(s, 90, 500, 260, "#14141f")
    layer(s, ridge(rng, 560, 30, 3), "#3a3a4a")
    for x in (60, 170, 280, 400):
        y = 580 + rng.random() * 30
        s.path(f"M{x - 22} {y} L{x - 22} {y - 44} C{x - 22} {y - 70} {x + 22} {y - 70} {x + 22} {y - 44} L{x + 22} {y} Z",
               fill=s.shade("#8a8a9a"), stroke=OUTLINE, sw=2.2)
        s.line(x, y - 50, x, y - 30, "#4a4a5a", 3)
        s.line(x - 8, y - 42, x + 8, y - 42, "#4a4a5a", 3)
    ground_band(s, 640, "#2a2a3a")
    for x in range(0, 480, 22):
        s.path(f"M{x} 700 L{x} 652 L{x + 4} 644 L{x + 8} 652 L{x + 8} 700", fill="#14141f", stroke=OUTLINE, sw=1)
    s.rect(0, 662, 480, 5, 0, fill="#14141f")
    s.rect(0, 688, 480, 5, 0, fill="#14141f")
    for x, y in ((200, 250), (236, 270), (170, 290)):
        s.path(f"M{x - 12} {y} Q{x - 6} {y - 8} {x} {y} Q{x + 6} {y - 8} {x + 12} {y}", stroke="#0a0a14", sw=3)
    for _ in range(5):
        s.ellipse(rng.random() * W, 620 + rng.random() * 100, 80, 10, fill="#c8c8ff", opacity=0.12)


def volcano(s, rng):
    sky(s, "#2a0a0a", "#c84a1a", "#ffb84a")
    s.poly([(60, 560), (200, 250), (280, 250), (420, 560)], fill=s.lin([(0, "#5a2a1a"), (1, "#1a0a0a")], 0, 0, 1, 1),
           stroke=OUTLINE, sw=2.5)
    s.circle(240, 240, 90, fill=s.glow("#ffb81a", 0.7))
    s.path("M210 252 Q230 300 214 360 Q240 400 230 480 L250 480 Q262 400 244 350 Q262 300 270 252 Z",
           fill=s.lin([(0, "#fff08a"), (1, "#ff4a1a")], 0, 0, 0, 1))
    for _ in range(16):
        a = math.radians(-150 + rng.random() * 120)
        r = 40 + rng.random() * 160
        s.circle(240 + r * math.cos(a), 240 + r * math.sin(a), 3 + rng.random() * 4, fill="#ffd84a", opacity=0.8)
    for k in range(5):
        cloud(s, 80 + k * 90, 120 + (k % 2) * 40, 1.0, "#3a2a2a", 0.7)
    layer(s, ridge(rng, 600, 50, 5, smooth=False), "#2a1414")
    ground_band(s, 660, "#1a0a0a")
    for x, h in ((30, 200), (80, 130), (410, 180), (460, 240)):
        s.poly([(x - 26, 800), (x - 8, 800 - h), (x + 6, 800 - h * 0.9), (x + 26, 800)], fill=s.shade("#2a1410", .2, .4),
               stroke=OUTLINE, sw=2)
        s.path(f"M{x - 4} {800 - h * 0.8} L{x + 2} {800 - h * 0.4}", stroke="#ff6a1a", sw=2, opacity=0.7)
    s.path("M0 720 Q120 690 240 730 Q360 770 480 720", stroke="#ff6a1a", sw=8, opacity=0.8)


def castle(s, rng):
    sky(s, "#1a0a2a", "#5a2a5a", "#8a3a4a")
    for k in range(4):
        cloud(s, 60 + k * 120, 80 + (k % 2) * 60, 1.3, "#2a1a3a", 0.8)
    s.path("M330 40 L300 150 L326 150 L290 270", stroke="#e8e8ff", sw=4)
    s.path("M330 40 L300 150 L326 150 L290 270", stroke="#a8a8ff", sw=10, opacity=0.3)
    layer(s, ridge(rng, 560, 60, 4, smooth=False), "#1a1024")
    base = 560
    for x, w, h in ((120, 50, 260), (200, 80, 200), (300, 50, 300), (370, 40, 200)):
        s.rect(x - w / 2, base - h, w, h, 0, fill=s.shade("#2a2434", .2, .4), stroke=OUTLINE, sw=2)
        s.poly([(x - w / 2 - 8, base - h), (x, base - h - w * 1.2), (x + w / 2 + 8, base - h)],
               fill=s.shade("#3a1a2a"), stroke=OUTLINE, sw=2)
        for k in range(2):
            s.rect(x - 5, base - h + 30 + k * 50, 10, 18, 3, fill="#ffb84a")
    s.rect(110, base - 120, 280, 120, 0, fill=s.shade("#2a2434", .2, .4), stroke=OUTLINE, sw=2)
    for k in range(12):
        s.rect(110 + k * 24, base - 134, 14, 14, 0, fill="#2a2434", stroke=OUTLINE, sw=1.5)
    s.path("M220 560 L220 500 C220 470 260 470 260 500 L260 560 Z", fill="#0a0410")
    ground_band(s, 620, "#140a1a")
    s.path("M240 560 C220 620 300 680 240 800 L300 800 C340 690 270 620 260 560 Z", fill="#2a1e30")
    for x, y in ((90, 230), (130, 200), (400, 260)):
        s.path(f"M{x} {y} q-8 -10 -18 -4 q6 2 4 8 q6 -4 14 -4 q8 0 14 4 q-2 -6 4 -8 q-10 -6 -18 4 Z", fill="#0a0410")


PLACES = [meadow, forest, swamp, snow_pass, desert, cave, graveyard, volcano, castle]


def map_background(root):
    mw, mh = 800, 1200
    rng = random.Random(1200)
    s = Svg(mw, mh)
    s.rect(0, 0, mw, mh, fill=s.lin([(0, "#8ac86a"), (0.5, "#6ab04a"), (1, "#4a8a3a")], 0, 0, 1, 1))
    for _ in range(60):
        s.ellipse(rng.random() * mw, rng.random() * mh, 30 + rng.random() * 60, 14 + rng.random() * 20,
                  fill=rng.choice(["#9ad87a", "#5a9a3a"]), opacity=0.35)
    # a sea in the top corner, a lake, and the river between them
    s.path("M800 0 L480 0 C520 80 600 120 620 200 C640 260 720 280 800 260 Z", fill=s.lin([(0, "#3a8ad8"), (1, "#2a5ab8")]),
           stroke="#e8f0c8", sw=6)
    s.path("M600 150 C500 260 560 380 420 460 C300 530 360 660 260 760 C180 840 240 980 140 1200",
           stroke="#e8f0c8", sw=34)
    s.path("M600 150 C500 260 560 380 420 460 C300 530 360 660 260 760 C180 840 240 980 140 1200",
           stroke=s.lin([(0, "#5aa8e8"), (1, "#2a6ac8")], 0, 0, 1, 1), sw=24)
    s.ellipse(620, 900, 110, 70, fill=s.rad([(0, "#6ab8f0"), (1, "#2a6ac8")]), stroke="#e8f0c8", sw=6)
    # mountains along the left edge
    for k in range(9):
        x, y = 40 + (k % 3) * 70 + rng.random() * 20, 80 + k * 60
        s.poly([(x - 50, y + 40), (x, y - 40), (x + 50, y + 40)], fill=s.lin([(0, "#b8a890"), (1, "#6a5a48")], 0, 0, 1, 1),
               stroke=OUTLINE, sw=2.5)
        s.poly([(x - 14, y - 12), (x, y - 40), (x + 14, y - 12), (x + 4, y - 16), (x - 4, y - 8)], fill="#ffffff",
               stroke=OUTLINE, sw=1.5)
    # forests
    for cx, cy in ((560, 520), (680, 640), (420, 1000), (660, 1120), (120, 900), (300, 300)):
        for _ in range(9):
            x, y = cx + rng.uniform(-70, 70), cy + rng.uniform(-50, 50)
            s.circle(x, y + 4, 16, fill=OUTLINE, opacity=0.25)
            s.circle(x, y, 16, fill=s.shade(rng.choice(["#2a7a2a", "#3a8a2a", "#1a6a2a"]), .3, .4), stroke=OUTLINE, sw=2)
    # a castle and a village
    for x, y, roof in ((700, 420, "#c83a2a"), (200, 640, "#3a5ab8"), (520, 760, "#c8842a")):
        s.rect(x - 26, y - 20, 52, 40, 0, fill=s.shade("#e8d8b8"), stroke=OUTLINE, sw=2.5)
        s.poly([(x - 32, y - 20), (x, y - 52), (x + 32, y - 20)], fill=s.shade(roof), stroke=OUTLINE, sw=2.5)
        s.rect(x - 6, y, 12, 20, 0, fill="#4a2e18")
    # the dotted road of the campaign, bottom to top
    road = "M400 1180 C300 1100 500 1020 380 940 C260 860 420 780 340 700 C260 620 480 560 400 460 C320 360 260 260 380 160 C440 110 420 60 400 20"
    s.path(road, stroke="#f4e4c1", sw=14, opacity=0.9)
    s.path(road, stroke="#9a6a3a", sw=4, stroke_dasharray="10 12")
    # bridges where the road meets the river
    for x, y, a in ((392, 452, 30), (262, 760, 40)):
        s.open(f"rotate({a} {x} {y})")
        s.rect(x - 26, y - 10, 52, 20, 3, fill=s.shade("#a8743a"), stroke=OUTLINE, sw=2.5)
        for k in range(5):
            s.line(x - 20 + k * 10, y - 10, x - 20 + k * 10, y + 10, "#6a4220", 1.5)
        s.close()
    # the dark tower at the end of the road
    s.circle(430, 90, 70, fill=s.glow("#8a2a6a", 0.45))
    s.rect(414, 50, 32, 80, 0, fill=s.shade("#3a2a4a", .2, .4), stroke=OUTLINE, sw=2.5)
    s.poly([(408, 50), (430, 10), (452, 50)], fill=s.shade("#6a1a3a"), stroke=OUTLINE, sw=2.5)
    s.rect(425, 70, 10, 16, 4, fill="#ffb84a")
    s.poly(star_points(400, 24, 20, 8, 5), fill=s.shade("#ffd84a", .5), stroke=OUTLINE, sw=2)
    # a compass rose, and a border so the map reads as a map
    s.open("translate(680 1060)")
    s.circle(0, 0, 54, fill="#f4e4c1", stroke=OUTLINE, sw=3, opacity=0.85)
    s.poly(star_points(0, 0, 48, 10, 4), fill=s.shade("#c83a2a"), stroke=OUTLINE, sw=2)
    s.close()
    s.rect(6, 6, mw - 12, mh - 12, 0, stroke="#4a2e18", sw=12)
    s.rect(18, 18, mw - 36, mh - 36, 0, stroke="#e8c88a", sw=3)
    return s.save(root, "images/ui/map_background")


def make(root):
    out = []
    for n, draw in enumerate(PLACES, 1):
        s = Svg(W, H)
        draw(s, random.Random(n * 7919))
        out.append(s.save(root, f"images/backgrounds/background_{n}"))
    out.append(map_background(root))
    return out
