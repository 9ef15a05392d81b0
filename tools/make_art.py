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
    print(f"{len(written)} SVG files written under {ROOT}")


if __name__ == "__main__":
    main()
