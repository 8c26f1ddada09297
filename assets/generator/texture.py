"""The near-white 12 x 12 tile behind the page's panels, and pictures filled with it."""

from PIL import Image

TILE_SIZE = 12
LOWEST_LEVEL = 248
HIGHEST_LEVEL = 254


def _grain(x, y):
    """A fixed pseudo-random value 0..255 per tile pixel, so every run draws the same tile."""
    h = (x * 374761393 + y * 668265263) & 0xFFFFFFFF
    h = (h ^ (h >> 13)) * 1274126177 & 0xFFFFFFFF
    return (h ^ (h >> 16)) & 0xFF


def _level(x, y):
    # A faint diagonal weave with some grain, like a linen paper, centred near 250.
    weave = 1 if (x + y) % 4 == 0 else (-1 if (x - y) % 6 == 0 else 0)
    grain = _grain(x, y)
    speck = 3 if grain > 240 else (-2 if grain < 14 else (1 if grain > 170 else 0))
    return max(LOWEST_LEVEL, min(HIGHEST_LEVEL, 250 + weave + speck))


def tile():
    """The tile as a greyscale picture."""
    picture = Image.new("L", (TILE_SIZE, TILE_SIZE))
    picture.putdata([_level(x, y) for y in range(TILE_SIZE) for x in range(TILE_SIZE)])
    return picture


def textured(width, height):
    """An RGB picture covered with the tile, repeated from its top-left corner."""
    pattern = tile().convert("RGB")
    picture = Image.new("RGB", (width, height))
    for top in range(0, height, TILE_SIZE):
        for left in range(0, width, TILE_SIZE):
            picture.paste(pattern, (left, top))
    return picture
