/*
 * Writes bitmap and icon files byte by byte in little-endian order. Both formats share the 40-byte
 * info header and the rule that pads each row to a 4-byte boundary. Rows go out bottom-up, the
 * last y first.
 */
#include "picture_files.h"

#include <algorithm>

namespace test {
namespace {

void put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(value & 0xFF);
  out.push_back(value >> 8 & 0xFF);
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}
// Width 4 at 1 bit gives (4+31)/32*4 = 4 bytes; width 3 at 24 bits gives (72+31)/32*4 = 12.
std::size_t stride(int width, int bits) {
  return (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
}

void info_header(std::vector<std::uint8_t>& out, int width, int height, int bits,
                 std::uint32_t image_size) {
  put32(out, 40);
  put32(out, width);
  put32(out, height);
  put16(out, 1);
  put16(out, bits);
  put32(out, 0);
  put32(out, image_size);
  put32(out, 0);
  put32(out, 0);
  put32(out, 0);
  put32(out, 0);
}

}  // namespace

std::vector<std::uint8_t> bitmap_file(int width, int height, const PixelAt& pixel) {
  const std::size_t row = stride(width, 24);
  std::vector<std::uint8_t> out{'B', 'M'};
  // 54 is the 14-byte file header plus the 40-byte info header, so the pixels start right after
  // them.
  put32(out, 54 + row * height);
  put32(out, 0);
  put32(out, 54);
  info_header(out, width, height, 24, row * height);
  for (int y = height - 1; y >= 0; --y) {
    const std::size_t start = out.size();
    for (int x = 0; x < width; ++x) {
      const Rgba c = pixel(x, y);
      out.insert(out.end(), {c.b, c.g, c.r});
    }
    out.resize(start + row, 0);
  }
  return out;
}

std::vector<std::uint8_t> icon_file(int size, int bits, const PixelAt& pixel) {
  std::vector<std::uint32_t> palette{0};
  // Index 0 is kept for transparent pixels and the search starts at 1. So opaque colours, black
  // included, get indexes from 1 upward in order of first appearance.
  auto index_of = [&](Rgba c) -> std::uint8_t {
    if (c.a == 0) return 0;
    const std::uint32_t bgr = c.b | c.g << 8 | c.r << 16;
    auto found = std::find(palette.begin() + 1, palette.end(), bgr);
    if (found == palette.end()) found = palette.insert(palette.end(), bgr);
    return static_cast<std::uint8_t>(found - palette.begin());
  };
  std::vector<std::uint8_t> colour, mask;
  const std::size_t mask_row = stride(size, 1);
  for (int y = size - 1; y >= 0; --y) {
    const std::size_t colour_start = colour.size(), mask_start = mask.size();
    mask.resize(mask_start + mask_row, 0);
    for (int x = 0; x < size; ++x) {
      const Rgba c = pixel(x, y);
      if (bits == 8)
        colour.push_back(index_of(c));
      else
        colour.insert(colour.end(), {c.b, c.g, c.r, c.a});
      // Mask bits run from the high bit: x=0 sets 0x80 of the row's first byte, and x=9 sets 0x40
      // of its second.
      if (c.a == 0) mask[mask_start + x / 8] |= 0x80 >> (x % 8);
    }
    colour.resize(colour_start + stride(size, bits), 0);
  }
  std::vector<std::uint8_t> image;
  // The height is doubled because the image holds the colour rows followed by the mask rows.
  info_header(image, size, size * 2, bits, 0);
  if (bits == 8) {
    palette.resize(256, 0);
    for (std::uint32_t entry : palette) put32(image, entry);
  }
  image.insert(image.end(), colour.begin(), colour.end());
  image.insert(image.end(), mask.begin(), mask.end());

  std::vector<std::uint8_t> out;
  put16(out, 0);
  put16(out, 1);
  put16(out, 1);
  out.insert(out.end(), {static_cast<std::uint8_t>(size), static_cast<std::uint8_t>(size), 0, 0});
  put16(out, 1);
  put16(out, bits);
  put32(out, image.size());
  // 22 is the 6-byte directory header plus its one 16-byte entry, so the image follows the entry
  // directly.
  put32(out, 22);
  out.insert(out.end(), image.begin(), image.end());
  return out;
}

}  // namespace test
