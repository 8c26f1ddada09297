"""Writes Windows icon files: a directory, then each image as header, colours and mask."""

import struct

from .bmp import info_header, row_stride

ICON_HEADER_SIZE = 6
DIRECTORY_ENTRY_SIZE = 16
PALETTE_ENTRIES = 256


def _mask_rows(transparent, size):
    """The 1-bit AND mask, bottom-up: a set bit lets the screen show through."""
    stride = row_stride(size, 1)
    rows = []
    for y in reversed(range(size)):
        row = bytearray(stride)
        for x in range(size):
            if transparent[y * size + x]:
                row[x // 8] |= 0x80 >> (x % 8)
        rows.append(bytes(row))
    return b"".join(rows)


def indexed_image(size, indices, palette):
    """An 8-bit image. `indices` is row-major from the top, `palette` up to 256 RGB
    triples; pixels whose index is None are transparent and stored as index 0."""
    table = bytearray(PALETTE_ENTRIES * 4)
    for i, (r, g, b) in enumerate(palette):
        table[i * 4:i * 4 + 4] = bytes((b, g, r, 0))
    stride = row_stride(size, 8)
    rows = []
    for y in reversed(range(size)):
        row = bytes(0 if i is None else i for i in indices[y * size:(y + 1) * size])
        rows.append(row + bytes(stride - size))
    transparent = [i is None for i in indices]
    return (info_header(size, size * 2, 8, 0) + bytes(table) + b"".join(rows) +
            _mask_rows(transparent, size))


def true_colour_image(image):
    """A 32-bit image with its alpha, and the mask set exactly where alpha is 0."""
    size = image.width
    rgba = image.convert("RGBA")
    bgra = rgba.tobytes("raw", "BGRA")
    rows = [bgra[y * size * 4:(y + 1) * size * 4] for y in reversed(range(size))]
    transparent = [a == 0 for a in rgba.getchannel("A").tobytes()]
    return info_header(size, size * 2, 32, 0) + b"".join(rows) + _mask_rows(transparent, size)


def icon_file(images):
    """An icon file (type 1) of `(size, bits_per_pixel, image_bytes)`, stored without gaps."""
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = ICON_HEADER_SIZE + DIRECTORY_ENTRY_SIZE * len(images)
    directory = b""
    for size, bits, data in images:
        side = size % 256  # 256 pixels is written as 0
        directory += struct.pack("<BBBBHHII", side, side, 0, 0, 1, bits, len(data), offset)
        offset += len(data)
    return header + directory + b"".join(data for _, _, data in images)
