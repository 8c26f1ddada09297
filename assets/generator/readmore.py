"""The three "read more about <product>" links under the feature panel's columns."""

from PIL import ImageDraw

from .products import GREY_TEXT, LINK_GREEN, PRODUCTS
from .texture import textured
from .typeface import REGULAR, font

LEAD_IN = "read more about "

# Per product: picture size and font size. The first picture is two rows taller and its
# text one size larger, as on the vendor's page.
LAYOUTS = (((205, 20), 18), ((206, 18), 17), ((225, 18), 17))
TEXT_LEFT = 2  # the first letter's ink starts a pixel further right, on its bearing
RIGHT_MARGIN = 1


def _spread_positions(typeface, text, width):
    """Pen positions for each character so the line's ink is exactly `width` wide: the few
    missing pixels are shared out over the gaps between letters, at most one per gap."""
    natural = typeface.getbbox(text)[2] - typeface.getbbox(text)[0]
    gaps = len(text) - 1
    extra = width - natural
    assert 0 <= extra <= gaps, (text, natural, width)
    return [round(typeface.getlength(text[:i])) + extra * i // gaps for i in range(len(text))]


def draw_one(product, layout):
    (width, height), size = layout
    picture = textured(width, height)
    draw = ImageDraw.Draw(picture)
    typeface = font(REGULAR, size)
    text = LEAD_IN + product
    # None of the words reaches below the baseline: centre the tall letters' height.
    ink_left, ink_top, _, ink_bottom = typeface.getbbox(text)
    top = (height - (ink_bottom - ink_top)) // 2 - ink_top
    positions = _spread_positions(typeface, text, width - TEXT_LEFT - RIGHT_MARGIN)
    for i, (x, ch) in enumerate(zip(positions, text)):
        colour = GREY_TEXT if i < len(LEAD_IN) else LINK_GREEN
        draw.text((TEXT_LEFT - ink_left + x, top), ch, font=typeface, fill=colour)
    return picture


def draw_all():
    return [draw_one(product, layout) for product, layout in zip(PRODUCTS, LAYOUTS)]
