#!/usr/bin/python3
"""What the tests expect of the showcase window, whichever program shows it:
its client size, the places of its pictures, their files and their links."""

from collections import namedtuple
from pathlib import Path

from PIL import Image, ImageChops
from PIL.IcoImagePlugin import IcoFile

import harness

CAPTION = "Demo"
CLIENT_SIZE = (800, 653)
BACKGROUND = (255, 255, 255)
SITE = "http://www.quorvell.example"
HOT_SPOT = (5, 0)

Element = namedtuple("Element", "index left top width height picture url")

# The shown elements of img, in client pixels.
ELEMENTS = [
    Element(0, 8, 8, 200, 60, "logo.bmp", SITE),
    Element(1, 8, 72, 779, 424, "features.bmp", None),
    Element(2, 16, 496, 205, 20, "readmore1.bmp", SITE + "/zurbel.htm"),
    Element(3, 296, 496, 206, 18, "readmore2.bmp", SITE + "/calvenor.htm"),
    Element(4, 568, 496, 225, 18, "readmore3.bmp", SITE + "/temorVask.htm"),
    Element(5, 344, 8, 447, 56, "banner.bmp", SITE + "/order.htm"),
    Element(6, 16, 520, 444, 128, "promo.bmp", None),
]
LINKS = [element for element in ELEMENTS if element.url]
NOT_LINKS = [element for element in ELEMENTS if not element.url]

# Places that show the background, (name, x, y) in client pixels.
BACKGROUND_POINTS = [
    ("gap between logo and banner", 220, 30),
    ("imgMouseIconBMP's place", 240, 28),
    ("imgMouseIcon's place", 265, 25),
    ("strip right of img 4", 796, 505),
    ("strip below img 6", 200, 650),
    ("right of the promo panel", 600, 580),
]


def looks_like_the_hand(cursor):
    """The hand by its size and hot spot (the pointer tests compare its pixels)."""
    return (cursor["width"], cursor["height"], cursor["xhot"], cursor["yhot"]) == (
        20, 20, *HOT_SPOT)


def centre(element):
    return element.left + element.width // 2, element.top + element.height // 2


def link_under(window, screen_point):
    """The link element of `window` (a dict with x and y) under a point of the
    screen, or None."""
    x, y = screen_point[0] - window["x"], screen_point[1] - window["y"]
    return next((link for link in LINKS if link.left <= x < link.left + link.width
                 and link.top <= y < link.top + link.height), None)


def picture_path(name):
    return harness.source_dir() / "assets" / "pictures" / name


def picture(name):
    """A stored picture as RGB."""
    with Image.open(picture_path(name)) as image:
        return image.convert("RGB")


def expected_client_area():
    """The client area as it must look: background with every shown picture at its place."""
    area = Image.new("RGB", CLIENT_SIZE, BACKGROUND)
    for element in ELEMENTS:
        image = picture(element.picture)
        assert image.size == (element.width, element.height), element
        area.paste(image, (element.left, element.top))
    return area


def icon_images(name):
    """The images of an icon file as RGBA, in stored order."""
    with open(picture_path(name), "rb") as stream:
        icon = IcoFile(stream)
        return [icon.frame(number).convert("RGBA") for number in range(len(icon.entry))]


def differences(actual, expected):
    """Pixels where two RGB images differ: (count, bounding box or None)."""
    diff = ImageChops.difference(actual, expected).convert("L").point(lambda v: 255 if v else 0)
    return diff.histogram()[255], diff.getbbox()


def describe_differences(actual, expected):
    """Where a client area differs from the expected one, element by element;
    empty when they are the same."""
    places = [(f"img {e.index} ({e.picture})", (e.left, e.top, e.left + e.width, e.top + e.height))
              for e in ELEMENTS]
    found = []
    for name, box in places:
        count, bbox = differences(actual.crop(box), expected.crop(box))
        if count:
            found.append(f"{name}: {count} pixels in {bbox}")
    count, bbox = differences(actual, expected)
    inside = sum(int(text.split(": ")[1].split()[0]) for text in found)
    if count > inside:
        found.append(f"background: {count - inside} pixels (all differences within {bbox})")
    return "; ".join(found)
