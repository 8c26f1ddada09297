"""Smooth-edged shapes: drawn on a large mask and scaled down, then laid over a picture."""

from PIL import Image, ImageDraw

SUPERSAMPLE = 8


def soft_mask(size, paint):
    """A greyscale coverage mask of `size`; `paint(draw, scale)` draws on it in white with
    coordinates multiplied by `scale`."""
    width, height = size
    big = Image.new("L", (width * SUPERSAMPLE, height * SUPERSAMPLE), 0)
    paint(ImageDraw.Draw(big), SUPERSAMPLE)
    return big.resize(size, Image.BOX)


def rounded_box(box, radius):
    """A painter for a rounded rectangle; box edges are inclusive pixel columns and rows."""
    left, top, right, bottom = box

    def paint(draw, s):
        draw.rounded_rectangle((left * s, top * s, (right + 1) * s - 1, (bottom + 1) * s - 1),
                               radius * s, fill=255)
    return paint


def fill(picture, colour, mask):
    """Lays `colour` over the picture wherever the mask covers it."""
    picture.paste(colour, (0, 0), mask)
