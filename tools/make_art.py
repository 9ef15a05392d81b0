#!/usr/bin/env python3
"""Writes every picture and clip frame of the game under assets/ (standard library only).

Run from anywhere: python3 tools/make_art.py. The output is deterministic, so running it
again on an unchanged tree changes no file."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from art import clips, items, monsters, people, places, ui  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "assets")


def main():
    written = []
    for module in (items, people, monsters, places, ui, clips):
        written += module.make(ROOT)
    # A picture or frame this run did not write is left over from an earlier one: remove it,
    # so the tree holds exactly what the generator makes.
    keep = {os.path.abspath(p) for p in written}
    removed = 0
    for folder, _, files in os.walk(ROOT, topdown=False):
        for f in files:
            path = os.path.abspath(os.path.join(folder, f))
            if f.endswith(".svg") and path not in keep:
                os.remove(path)
                removed += 1
        if folder != ROOT and not os.listdir(folder):
            os.rmdir(folder)
    print(f"{len(written)} SVG files written under {ROOT}, {removed} stale ones removed")


if __name__ == "__main__":
    main()
