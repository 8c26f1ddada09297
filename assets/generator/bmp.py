"""Writes 24-bit uncompressed Windows bitmap files, every header field spelled out."""

import struct

FILE_HEADER_SIZE = 14
INFO_HEADER_SIZE = 40
PIXEL_OFFSET = FILE_HEADER_SIZE + INFO_HEADER_SIZE


def row_stride(width, bits_per_pixel):
    """Bytes per stored row: whole 32-bit words."""
    return (width * bits_per_pixel + 31) // 32 * 4


def info_header(width, height, bits_per_pixel, image_size):
    """The 40-byte information header; resolutions and colour counts stay 0."""
    return struct.pack("<IiiHHIIiiII", INFO_HEADER_SIZE, width, height, 1, bits_per_pixel, 0,
                       image_size, 0, 0, 0, 0)


def bitmap_file(image):
    """The whole file image of an RGB picture: rows bottom-up, blue-green-red, zero padded."""
    image = image.convert("RGB")
    width, height = image.size
    stride = row_stride(width, 24)
    pixels = image.tobytes("raw", "BGR")
    padding = bytes(stride - width * 3)
    rows = [pixels[y * width * 3:(y + 1) * width * 3] + padding for y in reversed(range(height))]
    image_size = stride * height
    file_header = struct.pack("<2sIHHI", b"BM", PIXEL_OFFSET + image_size, 0, 0, PIXEL_OFFSET)
    return file_header + info_header(width, height, 24, image_size) + b"".join(rows)
