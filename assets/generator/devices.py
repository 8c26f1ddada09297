"""The promotion's photograph: a tablet and a smartphone showing colourful tiled screens."""

from PIL import Image, ImageDraw, ImageFilter

SCALE = 4  # drawn four times larger, then scaled down like a photo

TILE_COLOURS = (
    (0, 150, 226), (120, 184, 0), (240, 86, 36), (255, 180, 0),
    (134, 62, 176), (0, 168, 154), (226, 56, 118), (38, 98, 204),
)
SCREEN_GROUND = (22, 38, 72)
BEZEL_DARK = (28, 29, 32)
BEZEL_EDGE = (112, 114, 120)


def _box(box):
    return tuple(v * SCALE for v in box)


def _tiles(draw, screen, columns, rows, layout, gap):
    """Fills a screen with tiles. `layout` lists (column, row, width, height, colour index)
    on a grid of `columns` x `rows` cells."""
    left, top, right, bottom = screen
    cell_w = (right - left - gap * (columns + 1)) / columns
    cell_h = (bottom - top - gap * (rows + 1)) / rows
    for col, row, w, h, colour in layout:
        x0 = left + gap + col * (cell_w + gap)
        y0 = top + gap + row * (cell_h + gap)
        x1 = x0 + w * cell_w + (w - 1) * gap
        y1 = y0 + h * cell_h + (h - 1) * gap
        draw.rectangle((x0, y0, x1, y1), fill=TILE_COLOURS[colour])
        # A small white pictogram in each tile, as the apps' symbols.
        s = min(x1 - x0, y1 - y0) * 0.28
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        if colour % 3 == 0:
            draw.ellipse((cx - s / 2, cy - s / 2, cx + s / 2, cy + s / 2), outline="white",
                         width=max(1, round(s / 5)))
        elif colour % 3 == 1:
            draw.rectangle((cx - s / 2, cy - s / 3, cx + s / 2, cy + s / 3), fill="white")
        else:
            draw.polygon([(cx - s / 2, cy + s / 2), (cx, cy - s / 2), (cx + s / 2, cy + s / 2)],
                         fill="white")


def _glare(layer, screen):
    """A faint diagonal reflection across a screen, as glass under a studio light."""
    left, top, right, bottom = screen
    shine = Image.new("L", layer.size, 0)
    d = ImageDraw.Draw(shine)
    w = right - left
    d.polygon([(left + w * 0.35, top), (left + w * 0.75, top), (left + w * 0.35, bottom),
               (left - w * 0.05, bottom)], fill=46)
    clip = Image.new("L", layer.size, 0)
    ImageDraw.Draw(clip).rectangle(screen, fill=255)
    shine = Image.composite(shine, Image.new("L", layer.size, 0), clip)
    white = Image.new("RGBA", layer.size, (255, 255, 255, 255))
    layer.paste(white, (0, 0), shine)


def _device(layer, body, radius, screen, columns, rows, layout, gap):
    draw = ImageDraw.Draw(layer)
    draw.rounded_rectangle(body, radius, fill=BEZEL_EDGE)
    inner = (body[0] + SCALE // 2, body[1] + SCALE // 2, body[2] - SCALE // 2, body[3] - SCALE // 2)
    draw.rounded_rectangle(inner, radius - SCALE // 2, fill=BEZEL_DARK)
    draw.rectangle(screen, fill=SCREEN_GROUND)
    _tiles(draw, screen, columns, rows, layout, gap)
    _glare(layer, screen)


def _shadow(size, boxes):
    """A soft contact shadow under the devices."""
    shadow = Image.new("L", size, 0)
    d = ImageDraw.Draw(shadow)
    for box in boxes:
        d.rounded_rectangle(box, 6 * SCALE, fill=110)
    return shadow.filter(ImageFilter.GaussianBlur(3 * SCALE))


TABLET_TILES = (
    (0, 0, 2, 1, 0), (2, 0, 1, 1, 3), (3, 0, 1, 1, 5), (4, 0, 1, 2, 2),
    (0, 1, 1, 1, 1), (1, 1, 1, 1, 4), (2, 1, 2, 1, 7),
    (0, 2, 1, 1, 6), (1, 2, 2, 1, 1), (3, 2, 1, 1, 0), (4, 2, 1, 1, 3),
)
PHONE_TILES = (
    (0, 0, 2, 1, 2), (0, 1, 1, 1, 0), (1, 1, 1, 1, 5), (0, 2, 1, 1, 3), (1, 2, 1, 1, 6),
    (0, 3, 2, 1, 1), (0, 4, 1, 1, 7), (1, 4, 1, 1, 4),
)


def photograph(size, backdrop):
    """The photograph at `size` (width, height), on a flat backdrop colour."""
    width, height = size
    big = (width * SCALE, height * SCALE)
    picture = Image.new("RGBA", big, backdrop + (255,))
    tablet = _box((6, 2, 104, 66))
    phone = _box((86, 18, 124, 73))
    shadow = _shadow(big, [_box((10, 60, 104, 70)), _box((88, 66, 126, 76))])
    picture.paste((150, 150, 150, 255), (0, 0), shadow)

    layer = Image.new("RGBA", big, (0, 0, 0, 0))
    _device(layer, tablet, 5 * SCALE, _box((13, 8, 97, 60)), 5, 3, TABLET_TILES, 1.2 * SCALE)
    ImageDraw.Draw(layer).ellipse(_box((8.6, 32.6, 10.6, 34.6)), fill=(70, 72, 78))  # camera
    picture.alpha_composite(layer)

    layer = Image.new("RGBA", big, (0, 0, 0, 0))
    _device(layer, phone, 5 * SCALE, _box((89, 25, 121, 66)), 2, 5, PHONE_TILES, 1.0 * SCALE)
    d = ImageDraw.Draw(layer)
    d.rounded_rectangle(_box((100, 21, 110, 22)), SCALE // 2, fill=(70, 72, 78))  # speaker
    d.ellipse(_box((103.5, 68, 106.5, 71)), outline=(90, 92, 98), width=SCALE // 2)  # button
    picture.alpha_composite(layer)
    return picture.convert("RGB").resize(size, Image.BOX)
