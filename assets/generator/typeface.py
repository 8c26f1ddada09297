"""The page's typefaces and a way to place text by where its letters actually land."""

from PIL import Image, ImageDraw, ImageFont

_FONT_DIR = "/usr/share/fonts/truetype/"

REGULAR = "liberation/LiberationSans-Regular.ttf"
BOLD = "liberation/LiberationSans-Bold.ttf"
ITALIC = "liberation/LiberationSans-Italic.ttf"
BOLD_CONDENSED = "liberation/LiberationSansNarrow-Bold.ttf"
HEAVY = "dejavu/DejaVuSans-Bold.ttf"
REGULAR_WIDE = "dejavu/DejaVuSans.ttf"


def font(face, size):
    # The basic layout engine keeps the output the same whether or not raqm is present.
    return ImageFont.truetype(_FONT_DIR + face, size, layout_engine=ImageFont.Layout.BASIC)


def ink_box(typeface, text):
    """Left, top, right, bottom of the pixels `text` inks when drawn at (0, 0); right and
    bottom inclusive."""
    left, top, right, bottom = typeface.getbbox(text)
    return left, top, right - 1, bottom - 1


def draw_text(draw, left, top, text, typeface, colour, reference="Hd"):
    """Draws `text` so that the tops of the letters in `reference` land on row `top` and
    the first letter's ink starts at column `left`. Returns the last inked column."""
    ink_left = ink_box(typeface, text)[0]
    ink_top = ink_box(typeface, reference)[1]
    draw.text((left - ink_left, top - ink_top), text, font=typeface, fill=colour)
    return left + ink_box(typeface, text)[2] - ink_left


def text_width(typeface, text):
    left, _, right, _ = ink_box(typeface, text)
    return right - left + 1


SOFT_SCALE = 4


def soft_text_mask(face, size, text, reference="Hd"):
    """Small text drawn four times larger and scaled down, which gives the soft edges of a
    photographed or resampled label. Returns the mask and the offset, in small pixels, of
    the text's first ink column and of the top of the `reference` letters inside it."""
    big = font(face, size * SOFT_SCALE)
    left, top, right, bottom = big.getbbox(text)
    ref_top = big.getbbox(reference)[1]
    top = min(top, ref_top)
    pad = SOFT_SCALE
    width = (right - left + 2 * pad + SOFT_SCALE - 1) // SOFT_SCALE * SOFT_SCALE
    height = (bottom - top + 2 * pad + SOFT_SCALE - 1) // SOFT_SCALE * SOFT_SCALE
    mask = Image.new("L", (width, height), 0)
    ImageDraw.Draw(mask).text((pad - left, pad - top), text, font=big, fill=255)
    small = mask.resize((width // SOFT_SCALE, height // SOFT_SCALE), Image.BOX)
    origin = (pad / SOFT_SCALE, (pad + ref_top - top) / SOFT_SCALE)
    return small, origin


def draw_soft_text(picture, left, top, text, face, size, colour, reference="Hd"):
    """Lays soft text over the picture with its ink starting near (left, top). Returns the
    column just right of the text's advance, for text that continues on the same line."""
    mask, (ox, oy) = soft_text_mask(face, size, text, reference)
    picture.paste(colour, (round(left - ox), round(top - oy)), mask)
    return left + font(face, size * SOFT_SCALE).getlength(text) / SOFT_SCALE


def wrap_soft(face, size, text, width):
    """Breaks `text` into lines whose soft-drawn advance fits `width` pixels."""
    typeface = font(face, size * SOFT_SCALE)
    lines, line = [], ""
    for word in text.split():
        candidate = f"{line} {word}" if line else word
        if line and typeface.getlength(candidate) / SOFT_SCALE > width:
            lines.append(line)
            candidate = word
        line = candidate
    return lines + [line]
