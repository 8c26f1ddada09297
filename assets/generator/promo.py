"""The promotional panel for the first product's mobile edition."""

from PIL import Image, ImageChops, ImageDraw

from . import devices
from .products import (GREY_TEXT, HEADING_GREEN, LINK_GREEN, MOBILE_FEATURE, PRODUCTS,
                       SLOGAN)
from .shapes import SUPERSAMPLE
from .texture import textured
from .typeface import (BOLD, BOLD_CONDENSED, ITALIC, REGULAR, draw_soft_text, draw_text, font,
                       wrap_soft)

SIZE = (444, 128)
# The photograph and the platform marks beside it stand on a flat, untextured backdrop.
BACKDROP = (251, 251, 251)
BACKDROP_BOX = (3, 40, 146, 114)
PHOTO_BOX = (3, 40, 132, 114)  # left, top, right, bottom, inclusive
RIBBON_RED = (170, 18, 18)
DARK_GREY_TEXT = (102, 102, 102)
HEADLINE = f"{SLOGAN} {MOBILE_FEATURE}"

TEXT_LEFT = 154
TEXT_RIGHT = 439
PARAGRAPH = (f"Take your week with you. {PRODUCTS[0]} {MOBILE_FEATURE} keeps tasks, notes and "
             "timesheets in step on your desktop, phone and tablet. What you change on "
             "the road is waiting at your desk. Works offline, too.")
PARAGRAPH_LINES = 3
NOTE = f"Free with every {PRODUCTS[0]} licence from version 6. No new account needed."
FOOTNOTE = "Also on your smartphone and tablet. "
FOOTNOTE_GREEN = "Try it free!"


def _ribbon(picture):
    """A red triangle folded over the corner, with tiny white lettering along its slope."""
    size = 14 * SUPERSAMPLE
    mask = Image.new("L", (size, size), 0)
    ImageDraw.Draw(mask).polygon([(0, 0), (size, 0), (0, size)], fill=255)
    picture.paste(RIBBON_RED, (3, 2), mask.resize((14, 14), Image.BOX))
    lettering = Image.new("L", (size, size // 2), 0)
    typeface = font(BOLD, 4 * SUPERSAMPLE)
    ImageDraw.Draw(lettering).text((size // 2, size // 4), "NEW", font=typeface, fill=255,
                                   anchor="mm")
    lettering = lettering.rotate(45, resample=Image.BICUBIC, expand=True)
    lettering = lettering.resize((lettering.width // SUPERSAMPLE, lettering.height // SUPERSAMPLE),
                                 Image.BOX)
    # Centre the word on the middle of the triangle's band, just inside the slope.
    centre = (3 + 5, 2 + 5)
    picture.paste((255, 255, 255), (centre[0] - lettering.width // 2,
                                    centre[1] - lettering.height // 2), lettering)


def _window_mark(mark, big):
    """A blue rounded square with a small white window in it."""
    d = ImageDraw.Draw(mark)
    d.rounded_rectangle((1 * big, 1 * big, 12 * big, 12 * big), 3 * big, fill=(0, 120, 215, 255))
    d.rectangle((3.5 * big, 4 * big, 9.5 * big, 9.5 * big), outline=(255, 255, 255, 255),
                width=big)
    d.rectangle((3.5 * big, 4 * big, 9.5 * big, 6 * big), fill=(255, 255, 255, 255))


def _leaf_mark(mark, big):
    """A green leaf, where two discs overlap, with a white vein along it."""
    side = mark.width
    first, second = Image.new("L", mark.size, 0), Image.new("L", mark.size, 0)
    ImageDraw.Draw(first).ellipse((-7 * big, 1 * big, 13 * big, 21 * big), fill=255)
    ImageDraw.Draw(second).ellipse((0, -7 * big, 20 * big, 13 * big), fill=255)
    leaf = ImageChops.multiply(first, second)
    mark.paste((120, 190, 32, 255), (0, 0, side, mark.height), leaf)
    ImageDraw.Draw(mark).line((3.5 * big, 4.3 * big, 10 * big, 10 * big),
                              fill=(255, 255, 255, 255), width=big)


def _ring_mark(mark, big):
    """A grey ring around a dot."""
    d = ImageDraw.Draw(mark)
    d.ellipse((1 * big, 1 * big, 12 * big, 12 * big), fill=(140, 140, 146, 255))
    d.ellipse((3.5 * big, 3.5 * big, 9.5 * big, 9.5 * big), fill=(0, 0, 0, 0))
    d.ellipse((5 * big, 5 * big, 8 * big, 8 * big), fill=(140, 140, 146, 255))


def _platform_marks(picture):
    """Three small marks for the platforms the mobile edition runs on: blue, green, grey."""
    big = SUPERSAMPLE
    left = 134
    for top, paint in ((50, _window_mark), (70, _leaf_mark), (90, _ring_mark)):
        mark = Image.new("RGBA", (13 * big, 14 * big), (0, 0, 0, 0))
        paint(mark, big)
        small = mark.resize((13, 14), Image.BOX)
        picture.paste(small.convert("RGB"), (left, top), small.getchannel("A"))


def _text_block(picture):
    draw_soft_text(picture, TEXT_LEFT, 40, HEADLINE, BOLD, 8, DARK_GREY_TEXT, reference="W")
    lines = wrap_soft(REGULAR, 9, PARAGRAPH, TEXT_RIGHT - TEXT_LEFT + 1)
    assert len(lines) == PARAGRAPH_LINES, lines
    for i, line in enumerate(lines):
        draw_soft_text(picture, TEXT_LEFT, 60 + 10 * i, line, REGULAR, 9, GREY_TEXT)
    draw_soft_text(picture, TEXT_LEFT, 100, NOTE, REGULAR, 9, GREY_TEXT)


def draw():
    picture = textured(*SIZE)
    left, top, right, bottom = BACKDROP_BOX
    picture.paste(BACKDROP, (left, top, right + 1, bottom + 1))
    left, top, right, bottom = PHOTO_BOX
    photo = devices.photograph((right - left + 1, bottom - top + 1), BACKDROP)
    picture.paste(photo, (left, top))
    _ribbon(picture)
    draw_text(ImageDraw.Draw(picture), 26, 7, HEADLINE, font(BOLD_CONDENSED, 12),
              HEADING_GREEN, reference="W")
    _platform_marks(picture)
    _text_block(picture)
    x = draw_soft_text(picture, 3, 115, FOOTNOTE, ITALIC, 10, GREY_TEXT)
    draw_soft_text(picture, x, 115, FOOTNOTE_GREEN, ITALIC, 10, LINK_GREEN)
    return picture
