#!/usr/bin/python3
"""Draws the pictures Mirelta carries inside itself and writes them to assets/pictures.

Run with Debian's Python, which has Pillow:  /usr/bin/python3 assets/generate.py
Every run writes the same bytes.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from generator import banner, features, hand, logo, program_icon, promo, readmore  # noqa: E402
from generator.bmp import bitmap_file  # noqa: E402

PICTURE_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pictures")


def write(name, data):
    path = os.path.join(PICTURE_DIR, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)


def main():
    write("program.ico", program_icon.icon_file())
    for size, png in program_icon.desktop_pngs():
        write(f"hicolor/{size}/mirelta.png", png)
    write("hand.ico", hand.icon_file())
    write("hand.bmp", bitmap_file(hand.bitmap()))
    write("logo.bmp", bitmap_file(logo.draw()))
    write("features.bmp", bitmap_file(features.draw()))
    for number, picture in enumerate(readmore.draw_all(), start=1):
        write(f"readmore{number}.bmp", bitmap_file(picture))
    write("banner.bmp", bitmap_file(banner.draw()))
    write("promo.bmp", bitmap_file(promo.draw()))


if __name__ == "__main__":
    main()
