"""The pointing hand shown over links: a 20 x 20 icon and its 19 x 24 bitmap cousin."""

from PIL import Image

from .ico import icon_file as build_icon_file, indexed_image

# Greys of the drawing, by the letters used in the pixel maps below.
LEVELS = {"k": 0, "d": 56, "G": 96, "g": 150, "l": 208, "W": 255}
TRANSPARENT = "."
HAND_GREYS = 91  # colour table entries 1..91 hold an even ramp from black to white

ICON_PIXELS = (
    "....gkkg............",
    "....kWWk............",
    "....kWWk............",
    "....kWWk............",
    "....kWWkkkg.........",
    "....kWWkWWkkkg......",
    "....kWWkWWkWWkkg....",
    "gkg.kWWkWWkWWkWWk...",
    "kWWkkWWgWWgWWgWWk...",
    "kWWWGWWWWWWWWWWWk...",
    ".kWWWWWWWWWWWWWWk...",
    "..GWWWWWWWWWWWWlk...",
    "....GWWWWWWWWWWWk...",
    "....GWWWWWWWWWWk....",
    "....GWWWWWWWWWlk....",
    "....gGWWWWWWWWlk....",
    ".....GWWWWWWWlk.....",
    ".....gGWWWWWlk......",
    ".....ddddddddd......",
    ".....kdddddddk......",
)

BITMAP_PIXELS = (
    ".....gkkkg.........",
    ".....kWWWk.........",
    ".....kWWWk.........",
    ".....kWWWk.........",
    ".....kWWWk.........",
    ".....kWWWkkkg......",
    ".....kWWWkWWkkkg...",
    ".....kWWWkWWkWWkkg.",
    ".gkg.kWWWkWWkWWkWk.",
    "gkWWkkWWWkWWkWWkWk.",
    "kWWWWGWWWgWWgWWgWk.",
    "kWWWWWGWWWWWWWWWWk.",
    "gkWWWWWWWWWWWWWWWk.",
    ".GkWWWWWWWWWWWWWWk.",
    "..gGWWWWWWWWWWWWlk.",
    "....GWWWWWWWWWWWWk.",
    "....GWWWWWWWWWWWlk.",
    "....gGWWWWWWWWWWlk.",
    ".....GWWWWWWWWWWWk.",
    ".....GWWWWWWWWWWWk.",
    ".....GWWWWWWWWWWlk.",
    ".....GWWWWWWWWWWlk.",
    ".....ddddddddddddd.",
    ".....kkddddddddddk.",
)


def _ramp_index(level):
    """The colour table entry of the ramp closest to a grey level."""
    return 1 + round(level * (HAND_GREYS - 1) / 255)


def palette():
    """Entry 0 black for the transparent pixels, then the ramp; the rest stays zero."""
    ramp = [round(i * 255 / (HAND_GREYS - 1)) for i in range(HAND_GREYS)]
    return [(0, 0, 0)] + [(v, v, v) for v in ramp]


def icon_file():
    size = len(ICON_PIXELS)
    indices = [None if ch == TRANSPARENT else _ramp_index(LEVELS[ch])
               for row in ICON_PIXELS for ch in row]
    return build_icon_file([(size, 8, indexed_image(size, indices, palette()))])


def bitmap():
    """The bitmap has no transparency: the ground around the hand is white, like its palm."""
    height, width = len(BITMAP_PIXELS), len(BITMAP_PIXELS[0])
    picture = Image.new("L", (width, height))
    picture.putdata([LEVELS["W"] if ch == TRANSPARENT else LEVELS[ch]
                     for row in BITMAP_PIXELS for ch in row])
    return picture.convert("RGB")
