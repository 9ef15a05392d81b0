"""The game's name drawn as strokes, since pictures carry no text: rounded, heavy letters in
gold with the house outline, slanted a little."""

# Centre lines of each letter on a cap height of 100: (advance width, path).
GLYPHS = {
    "V": (60, "M0 0 L30 100 L60 0"),
    "E": (48, "M48 0 L0 0 L0 100 L48 100 M0 50 L36 50"),
    "L": (46, "M0 0 L0 100 L46 100"),
    "O": (64, "M32 0 C75 0 75 100 32 100 C-11 100 -11 0 32 0 Z"),
    "D": (58, "M0 0 L0 100 L18 100 C76 100 76 0 18 0 Z"),
    "R": (56, "M0 100 L0 0 L26 0 C62 0 62 52 26 52 L0 52 M24 52 L56 100"),
    "I": (20, "M0 0 L20 0 M10 0 L10 100 M0 100 L20 100"),
    "M": (70, "M0 100 L0 0 L35 58 L70 0 L70 100"),
}
GAP = 26


def width(text, scale):
    return (sum(GLYPHS[c][0] for c in text) + GAP * (len(text) - 1)) * scale


def draw(s, text, cx, baseline, scale, outline="#2a1b12", top="#fff3b0", bottom="#d8901a"):
    x = cx - width(text, scale) / 2
    paint = s.lin([(0, top), (0.55, "#f4c84a"), (1, bottom)], 0, baseline - 100 * scale, 0, baseline, user=True)
    heavy = 26
    for layer, (col, w) in enumerate(((outline, heavy + 10), (paint, heavy), ("#ffffff", 5))):
        at = x
        for c in text:
            adv, d = GLYPHS[c]
            # a slant to the right, pivoting on the baseline
            s.open(f"translate({at} {baseline - 100 * scale}) scale({scale}) translate(18 0) skewX(-10)",
                   0.35 if layer == 2 else None)
            if layer == 2:
                s.open("translate(-6 -8)")
            s.path(d, stroke=col, sw=w)
            if layer == 2:
                s.close()
            s.close()
            at += (adv + GAP) * scale
