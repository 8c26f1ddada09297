"""The navigation banner: a row of four rounded buttons, the first one highlighted."""

from PIL import Image, ImageDraw, ImageFilter

from .products import HEADING_GREEN
from .shapes import fill, rounded_box, soft_mask
from .texture import textured
from .typeface import BOLD_CONDENSED, font, ink_box, text_width

SIZE = (447, 56)
FACE_TOP, FACE_BOTTOM = 3, 50
SHADOW_DEPTH, SHADOW_WIDTH = 2, 1
CORNER_RADIUS = 6
LABEL_TOP, LABEL_BOTTOM = 19, 36

SHADOW_GREY = (187, 187, 187)
PLAIN_FACE = (239, 239, 239)
PLAIN_LABEL = (102, 102, 102)
HIGHLIGHT_LABEL = (255, 255, 255)
HIGHLIGHT_EDGE = (74, 90, 0)

# Label, left and right column of the face, highlighted.
BUTTONS = (
    ("HOME", 3, 91, True),
    ("PURCHASE", 97, 217, False),
    ("DOWNLOAD", 224, 347, False),
    ("TERMS", 353, 443, False),
)
LABEL_SIZE = 22


def _lighter(colour, amount):
    """The colour moved the given fraction of the way to white."""
    return tuple(round(c + (255 - c) * amount) for c in colour)


def _face(picture, left, right, colour):
    face = (left, FACE_TOP, right, FACE_BOTTOM)
    shadow = (left + SHADOW_WIDTH, FACE_TOP + SHADOW_DEPTH, right + SHADOW_WIDTH,
              FACE_BOTTOM + SHADOW_DEPTH)
    fill(picture, SHADOW_GREY, soft_mask(picture.size, rounded_box(shadow, CORNER_RADIUS)))
    fill(picture, colour, soft_mask(picture.size, rounded_box(face, CORNER_RADIUS)))
    # A lighter line just inside the top edge catches the light.
    highlight = (left + CORNER_RADIUS, FACE_TOP + 1, right - CORNER_RADIUS, FACE_TOP + 1)
    ImageDraw.Draw(picture).line(highlight, fill=_lighter(colour, 0.45))


def _label(picture, text, left, right, colour, edged):
    """A label of capitals centred on its face, across and within the label rows."""
    typeface = font(BOLD_CONDENSED, LABEL_SIZE)
    _, cap_top, _, cap_bottom = ink_box(typeface, "H")
    x = left + (right - left + 1 - text_width(typeface, text)) // 2
    y = LABEL_TOP + (LABEL_BOTTOM - LABEL_TOP - (cap_bottom - cap_top)) // 2
    origin = (x - ink_box(typeface, text)[0], y - cap_top)
    if edged:
        # The white label sits on a dark, slightly blurred copy of itself, one pixel down-right.
        glow = Image.new("L", picture.size, 0)
        ImageDraw.Draw(glow).text((origin[0] + 1, origin[1] + 1), text, font=typeface, fill=255)
        glow = glow.filter(ImageFilter.MaxFilter(3)).filter(ImageFilter.GaussianBlur(0.6))
        fill(picture, HIGHLIGHT_EDGE, glow)
    ImageDraw.Draw(picture).text(origin, text, font=typeface, fill=colour)


def draw():
    picture = textured(*SIZE)
    for text, left, right, highlighted in BUTTONS:
        _face(picture, left, right, HEADING_GREEN if highlighted else PLAIN_FACE)
        _label(picture, text, left, right, HIGHLIGHT_LABEL if highlighted else PLAIN_LABEL,
               highlighted)
    return picture
