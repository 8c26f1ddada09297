"""The vendor's logo: an emblem, the name in two colours and the slogan, on pure white."""

from PIL import Image, ImageDraw

from .products import SLOGAN, VENDOR, VENDOR_BLUE, VENDOR_ORANGE
from .typeface import HEAVY, REGULAR_WIDE, font

SIZE = (200, 60)
WHITE = (255, 255, 255)
EMBLEM_BOX = (2, 7, 33, 38)  # left, top, right, bottom, inclusive
NAME_BOX = (38, 15, 198, 30)
SLOGAN_BOX = (54, 42, 173, 53)
NAME_SPLIT = 4  # "QUOR" in blue, "VELL" in orange
SCALE = 8  # lettering and emblem are drawn large and scaled down into their boxes


def _lettering(box, text, face, tracking, colours):
    """The text drawn large with extra letter spacing (in ems), then scaled to fill the box
    exactly; returns a colour layer and its coverage mask. Each letter's colour fills its
    own band of columns, so the scaled-down edges keep the pure colour."""
    left, top, right, bottom = box
    width, height = right - left + 1, bottom - top + 1
    size = height * SCALE * 2
    typeface = font(face, size)
    pen, placed = size / 4, []
    for ch in text:
        placed.append(pen)
        pen += typeface.getlength(ch) + tracking * size
    canvas = (round(pen) + size, size * 2)
    mask = Image.new("L", canvas, 0)
    draw = ImageDraw.Draw(mask)
    for x, ch in zip(placed, text):
        draw.text((x, size // 2), ch, font=typeface, fill=255)
    ink = mask.getbbox()
    layer = Image.new("RGB", canvas, colours[0])
    for x, ch, colour in zip(placed, text, colours):
        if ch != " ":
            layer.paste(colour, (round(x), 0, canvas[0], canvas[1]))
    return (layer.crop(ink).resize((width, height), Image.NEAREST),
            mask.crop(ink).resize((width, height), Image.LANCZOS))


def _emblem():
    """A blue ring around an orange sun, with an orange tail across the ring's lower right
    that makes the ring a Q. Drawn large and scaled down."""
    left, top, right, bottom = EMBLEM_BOX
    side = right - left + 1
    big = side * SCALE
    layer = Image.new("RGB", (big, big), WHITE)
    mask = Image.new("L", (big, big), 0)
    d, m = ImageDraw.Draw(layer), ImageDraw.Draw(mask)
    c = big / 2

    def disc(radius, colour):
        box = (c - radius * SCALE, c - radius * SCALE, c + radius * SCALE, c + radius * SCALE)
        d.ellipse(box, fill=colour)
        m.ellipse(box, fill=255)

    disc(side / 2, VENDOR_BLUE)
    disc(side / 2 - 4, WHITE)
    disc(side / 2 - 7, VENDOR_ORANGE)
    # A light band across the sun, like a horizon.
    d.line([(c - side * SCALE, c + 2.2 * SCALE), (c + side * SCALE, c + 0.2 * SCALE)], fill=WHITE,
           width=round(1.6 * SCALE))
    tail = [(c + 0.2 * big, c + 0.2 * big), (c + 0.42 * big, c + 0.42 * big)]
    d.line(tail, fill=WHITE, width=round(6.5 * SCALE))
    d.line(tail, fill=VENDOR_ORANGE, width=round(3.6 * SCALE))
    m.line(tail, fill=255, width=round(3.6 * SCALE))
    return layer.resize((side, side), Image.LANCZOS), mask.resize((side, side), Image.LANCZOS)


def draw():
    picture = Image.new("RGB", SIZE, WHITE)
    emblem, emblem_mask = _emblem()
    picture.paste(emblem, EMBLEM_BOX[:2], emblem_mask)
    name = VENDOR.upper()
    colours = [VENDOR_BLUE] * NAME_SPLIT + [VENDOR_ORANGE] * (len(name) - NAME_SPLIT)
    layer, mask = _lettering(NAME_BOX, name, HEAVY, 0.06, colours)
    picture.paste(layer, NAME_BOX[:2], mask)
    layer, mask = _lettering(SLOGAN_BOX, SLOGAN, REGULAR_WIDE, 0.04, [(0, 0, 0)] * len(SLOGAN))
    picture.paste(layer, SLOGAN_BOX[:2], mask)
    return picture
