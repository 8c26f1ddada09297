"""The program's icon: a document window with a clock, a pie chart and a pencil.

The same drawing is made at 48, 32 and 16 pixels: once with flat colours and hard edges
for the 8-bit images, once with shading and soft, partly transparent edges for the 32-bit
images. The drawing is laid out on a 48-unit grid and scaled to each size.
"""

import io
import math

from PIL import Image, ImageDraw

from .ico import icon_file as build_icon_file, indexed_image, true_colour_image

SIZES = (48, 32, 16)
GRID = 48
SUPERSAMPLE = 8
OPAQUE_FROM = 128


class _Canvas:
    """Draws in grid units on a large RGBA picture that is scaled down afterwards."""

    def __init__(self, size):
        self.scale = size * SUPERSAMPLE / GRID
        self.pixel = GRID / size  # grid units per final pixel
        self.detailed = size >= 32  # the smallest size leaves out what would only blur
        self.picture = Image.new("RGBA", (size * SUPERSAMPLE,) * 2, (0, 0, 0, 0))
        self.draw = ImageDraw.Draw(self.picture)

    def box(self, left, top, right, bottom):
        s = self.scale
        return (left * s, top * s, right * s - 1, bottom * s - 1)

    def points(self, points):
        return [(x * self.scale, y * self.scale) for x, y in points]

    def width(self, units, thinnest=1.0):
        """A line width in grid units, never thinner than `thinnest` final pixels."""
        return max(1, round(max(units, thinnest * self.pixel) * self.scale))


def _blend(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def _vertical_gradient(canvas, box, top_colour, bottom_colour, radius=0):
    """Fills a box with a top-to-bottom gradient, clipped to a (rounded) rectangle."""
    left, top, right, bottom = canvas.box(*box)
    height = max(1, round(bottom - top))
    strip = Image.new("RGBA", canvas.picture.size, (0, 0, 0, 0))
    lines = ImageDraw.Draw(strip)
    for i in range(height + 1):
        colour = _blend(top_colour, bottom_colour, i / height) + (255,)
        lines.line((left, top + i, right, top + i), fill=colour)
    clip = Image.new("L", canvas.picture.size, 0)
    ImageDraw.Draw(clip).rounded_rectangle((left, top, right, bottom), radius * canvas.scale,
                                           fill=255)
    canvas.picture.paste(strip, (0, 0), clip)


def _document(canvas, rich):
    outline = (70, 84, 110)
    left, top, right, bottom = 15, 10, 46, 44
    e = max(1, canvas.pixel)  # the frame is at least one pixel wide
    canvas.draw.rounded_rectangle(canvas.box(left, top, right, bottom), canvas.width(2),
                                  fill=outline)
    body = (left + e, top + e, right - e, bottom - e)
    title = (left + e, top + e, right - e, top + 8)
    if rich:
        _vertical_gradient(canvas, body, (252, 252, 252), (204, 208, 214), 1.5)
        _vertical_gradient(canvas, title, (96, 158, 240), (22, 84, 196), 1.5)
    else:
        canvas.draw.rectangle(canvas.box(*body), fill=(224, 224, 224))
        canvas.draw.rectangle(canvas.box(*title), fill=(0, 80, 200))
    # Buttons in the title bar and a few lines of content.
    canvas.draw.rectangle(canvas.box(40, 13, 43, 16), fill=(236, 240, 250))
    for y in (23, 27, 31) if canvas.detailed else ():
        canvas.draw.rectangle(canvas.box(27, y, 42, y + 1.4), fill=(150, 158, 172))


def _clock(canvas, rich):
    cx, cy, r = 13, 13, 11.5
    canvas.draw.ellipse(canvas.box(cx - r, cy - r, cx + r, cy + r), fill=(64, 64, 72))
    face = r - max(2.2, canvas.pixel)
    if rich:
        for i in range(12, -1, -1):  # a pale face, a little brighter towards the upper left
            k = face * i / 12
            shift = (face - k) * 0.35
            colour = _blend((226, 240, 255), (170, 206, 240), i / 12)
            canvas.draw.ellipse(canvas.box(cx - k - shift, cy - k - shift, cx + k - shift,
                                           cy + k - shift), fill=colour)
    else:
        canvas.draw.ellipse(canvas.box(cx - face, cy - face, cx + face, cy + face),
                            fill=(200, 224, 248))
    for hour in range(0, 12, 3) if canvas.detailed else ():
        a = math.radians(hour * 30)
        x, y = cx + math.sin(a) * (face - 1.3), cy - math.cos(a) * (face - 1.3)
        canvas.draw.ellipse(canvas.box(x - 0.8, y - 0.8, x + 0.8, y + 0.8), fill=(60, 60, 70))

    def hand(angle, length, width, colour):
        a = math.radians(angle)
        end = (cx + math.sin(a) * length, cy - math.cos(a) * length)
        canvas.draw.line(canvas.points([(cx, cy), end]), fill=colour,
                         width=canvas.width(width, thinnest=0.7))

    hand(300, face - 3.5, 2.0, (30, 30, 36))   # hour hand towards ten
    hand(60, face - 1.5, 1.6, (30, 30, 36))    # minute hand towards ten past
    hand(170, face - 1.0, 1.0, (220, 30, 30))  # second hand
    canvas.draw.ellipse(canvas.box(cx - 1.2, cy - 1.2, cx + 1.2, cy + 1.2), fill=(220, 30, 30))


def _pie(canvas, rich):
    cx, cy, r = 12, 36, 10.5
    if rich:  # a soft drop shadow under the chart
        shadow = canvas.box(cx - r + 0.8, cy - r + 1.4, cx + r + 0.8, cy + r + 1.4)
        canvas.draw.ellipse(shadow, fill=(0, 0, 0, 60))
    slices = ((-90, 40, (210, 34, 28), (255, 110, 90)),
              (40, 160, (246, 170, 0), (255, 222, 90)),
              (160, 270, (34, 150, 48), (120, 214, 100)))
    steps = 10 if rich else 1
    for start, end, dark, light in slices:
        # From the rim inwards, lighter towards a highlight up and to the left of centre.
        for i in range(steps):
            k = r * (1 - i / steps * 0.75)
            shift = (r - k) * 0.3
            colour = _blend(dark, light, i / max(1, steps - 1)) if rich else dark
            canvas.draw.pieslice(canvas.box(cx - k - shift, cy - k - shift, cx + k - shift,
                                            cy + k - shift), start, end, fill=colour)
    for angle in (-90, 40, 160):
        a = math.radians(angle)
        canvas.draw.line(canvas.points([(cx, cy), (cx + math.cos(a) * r, cy + math.sin(a) * r)]),
                         fill=(255, 255, 255), width=canvas.width(0.9, thinnest=0.4))


def _pencil(canvas, rich):
    # Along the diagonal from the eraser (upper right) to the point (lower left).
    ux, uy = -1 / math.sqrt(2), 1 / math.sqrt(2)
    nx, ny = uy, -ux
    start, half = (45.5, 24.5), 3.2

    def at(along, across):
        return (start[0] + ux * along + nx * across, start[1] + uy * along + ny * across)

    def band(a, b, colour, taper=False):
        if taper:
            pts = [at(a, -half), at(a, half), at(b, 0)]
        else:
            pts = [at(a, -half), at(a, half), at(b, half), at(b, -half)]
        canvas.draw.polygon(canvas.points(pts), fill=colour)

    band(0, 4, (214, 40, 40))                 # red end
    band(4, 5.6, (170, 170, 178))             # metal ring
    band(5.6, 21, (250, 176, 20))             # body
    if rich:
        canvas.draw.polygon(canvas.points([at(5.6, -half), at(5.6, -1), at(21, -1), at(21, -half)]),
                            fill=(255, 212, 90))
        canvas.draw.polygon(canvas.points([at(5.6, 1.4), at(5.6, half), at(21, half), at(21, 1.4)]),
                            fill=(214, 132, 0))
    band(21, 27, (246, 214, 160), taper=True)  # wood
    canvas.draw.polygon(canvas.points([at(25, -0.7), at(25, 0.7), at(27, 0)]), fill=(40, 40, 40))


def drawing(size, rich):
    """The icon as RGBA at `size`: scaled down from the large canvas."""
    canvas = _Canvas(size)
    for part in (_document, _pie, _pencil, _clock):
        part(canvas, rich)
    small = canvas.picture.convert("RGBa").resize((size, size), Image.BOX).convert("RGBA")
    return small


def eight_bit_image(size):
    """The flat drawing with hard edges: pixels at least half covered are opaque and take
    the nearest of up to 255 colours picked from the drawing; entry 0 stays black for the
    transparent ones."""
    picture = drawing(size, rich=False)
    opaque = [a >= OPAQUE_FROM for a in picture.getchannel("A").getdata()]
    quantized = picture.convert("RGB").quantize(colors=255, method=Image.Quantize.MEDIANCUT,
                                                dither=Image.Dither.NONE)
    flat = quantized.getpalette()[:255 * 3]
    palette = [(0, 0, 0)] + [tuple(flat[i:i + 3]) for i in range(0, len(flat), 3)]
    indices = [index + 1 if keep else None for index, keep in zip(quantized.getdata(), opaque)]
    return indexed_image(size, indices, palette)


def true_colour(size):
    return drawing(size, rich=True)


def icon_file():
    images = [(size, 8, eight_bit_image(size)) for size in SIZES]
    images += [(size, 32, true_colour_image(true_colour(size))) for size in SIZES]
    return build_icon_file(images)


def desktop_pngs():
    """The 32-bit images as PNG files, for the desktop's icon theme."""
    for size in SIZES:
        out = io.BytesIO()
        true_colour(size).save(out, "PNG", optimize=False)
        yield size, out.getvalue()
