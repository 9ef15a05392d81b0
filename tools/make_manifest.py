#!/usr/bin/env python3
"""Writes assets/manifest.json: every asset id with its kind and files (standard library only).

Run it after adding, removing or renaming an asset: python3 tools/make_manifest.py.
An asset id is the path under assets/ without its extension; a folder of numbered frames
(00.svg, 01.svg, ...) is one clip. Locale bundles belong to the texts, not to the art."""

import json
import os
import re

ROOT = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "assets")
FRAME = re.compile(r"^\d{2}\.svg$")
SKIPPED = ("locale",)

FONTS = [
    {"id": "fonts/display", "kind": "font", "family": "DejaVu Sans Bold", "package": "fonts-dejavu-core",
     "setting": "VELLODRIM_FONT_DISPLAY", "files": []},
    {"id": "fonts/text", "kind": "font", "family": "DejaVu Sans", "package": "fonts-dejavu-core",
     "setting": "VELLODRIM_FONT_TEXT", "files": []},
]

NOTES = {
    "images/ui/promo_quillfen": "first child of the QuillfenAd symbol: the still picture",
    "images/ui/promo_quillfen_anim": "second child of the QuillfenAd symbol: the clip that may be stopped",
    "images/ui/help_arrow": "the help arrow's moving clip, 60 x 60",
    "images/ui/map_background": "level-map background, larger than the map viewport so that it pans",
}


def main():
    entries = []
    for folder, dirs, files in os.walk(ROOT):
        rel = os.path.relpath(folder, ROOT).replace(os.sep, "/")
        if rel.split("/")[0] in SKIPPED:
            dirs[:] = []
            continue
        dirs.sort()
        frames = sorted(f for f in files if FRAME.match(f))
        if frames and len(frames) == len(files) and not dirs:
            entries.append({"id": rel, "kind": "clip", "frames": len(frames),
                            "files": [f"{rel}/{f}" for f in frames]})
            continue
        for f in sorted(files):
            if rel == "." and f == "manifest.json":
                continue
            path = f if rel == "." else f"{rel}/{f}"
            stem, ext = os.path.splitext(path)
            if ext in (".svg", ".png"):
                kind = "picture"
            elif ext == ".wav":
                kind = "music" if stem.startswith("music/") else "sound"
            else:
                raise SystemExit(f"unknown kind of asset: {path}")
            entries.append({"id": stem, "kind": kind, "files": [path]})
    entries.sort(key=lambda e: e["id"])
    for e in entries:
        if e["id"] in NOTES:
            e["note"] = NOTES[e["id"]]
    with open(os.path.join(ROOT, "manifest.json"), "w", encoding="utf-8") as out:
        # One asset a line keeps the file short and its diffs readable.
        lines = [json.dumps(e, ensure_ascii=False) for e in entries + FONTS]
        out.write('{"assets": [\n ' + ",\n ".join(lines) + "\n]}\n")
    print(f"{len(entries)} assets and {len(FONTS)} fonts in assets/manifest.json")


if __name__ == "__main__":
    main()
